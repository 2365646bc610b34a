#pragma once

#include "platform/scanner.h"

#include <QString>
#include <optional>

class QWidget;

namespace vesk::scan {

// The list of the system's scanners to choose from ("Tarayıcı Seç").
class ScannerChoice
{
public:
    // The chosen device's name; nullopt when cancelled. `current` starts selected when listed.
    static std::optional<QString> ask(const QList<Scanner::Device> &devices, const QString &current,
                                      QWidget *parent);
};

} // namespace vesk::scan
