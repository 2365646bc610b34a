#pragma once

#include "platform/settings.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

// Network tests run an event loop and read settings: one application object for the process and
// a private settings file per test.
class SettingsScope
{
public:
    SettingsScope() { vesk::Settings::setSettingsFile(m_dir.filePath(QStringLiteral("ayarlar.ini"))); }
    ~SettingsScope() { vesk::Settings::setSettingsFile({}); }
    SettingsScope(const SettingsScope &) = delete;
    SettingsScope &operator=(const SettingsScope &) = delete;

private:
    QTemporaryDir m_dir;
};
