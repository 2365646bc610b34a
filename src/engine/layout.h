#pragma once

#include "engine/report.h"

#include <QByteArray>
#include <QString>
#include <memory>

namespace vesk::engine {

// Reads a layout file (JSON, format in src/engine/README.md). Throws FileFormatError naming the
// file and the element on anything malformed.
std::unique_ptr<Report> LoadLayout(const QString &path);
std::unique_ptr<Report> LoadLayoutData(const QByteArray &json, const QString &nameForMessages);

} // namespace vesk::engine
