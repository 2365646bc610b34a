#pragma once

#include <QByteArray>
#include <string>
#include <utility>
#include <vector>

namespace vesk::engine {

// An OLE2 compound document (the container of Excel 97-2003 workbooks) holding the given streams
// at its root. Throws FileFormatError when the container cannot be built.
QByteArray CompoundDocument(const std::vector<std::pair<std::string, QByteArray>> &streams);

} // namespace vesk::engine
