#pragma once

#include "platform/settings.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QTemporaryDir>
#include <QTimer>
#include <functional>
#include <gtest/gtest.h>

namespace scantest {

// Runs the event loop for `ms` milliseconds.
inline void Wait(int ms)
{
    QEventLoop loop;
    QTimer::singleShot(ms, &loop, &QEventLoop::quit);
    loop.exec();
}

// Runs the event loop until `done` holds or five seconds pass; false on time-out.
inline bool WaitFor(const std::function<bool()> &done, int ms = 5000)
{
    QDeadlineTimer deadline(ms);
    while (!done()) {
        if (deadline.hasExpired())
            return false;
        Wait(10);
    }
    return true;
}

// A private settings file for one test.
class SettingsScope
{
public:
    SettingsScope() { vesk::Settings::setSettingsFile(m_dir.filePath(QStringLiteral("ayar.ini"))); }
    ~SettingsScope() { vesk::Settings::setSettingsFile({}); }
    SettingsScope(const SettingsScope &) = delete;
    SettingsScope &operator=(const SettingsScope &) = delete;

private:
    QTemporaryDir m_dir;
};

// SANE reads its configuration from a private folder: the `test` backend only (or nothing), with
// a colour page slow enough to report progress on the way. /etc is never touched. SANE reads it
// once per process, so each test executable sets it up once (UseSaneConfig).
class SaneConfig
{
public:
    explicit SaneConfig(bool withTestDevice)
    {
        writeFile(QStringLiteral("dll.conf"), withTestDevice ? "test\n" : "");
        writeFile(QStringLiteral("test.conf"), "number_of_devices 2\n"
                                               "mode Color\n"
                                               "resolution 100.0\n"
                                               "test-picture \"Color pattern\"\n"
                                               "read-limit true\n"
                                               "read-limit-size 4096\n"
                                               "read-delay true\n"
                                               "read-delay-duration 20000\n");
        m_previous = qgetenv("SANE_CONFIG_DIR");
        qputenv("SANE_CONFIG_DIR", QFile::encodeName(m_dir.path()));
    }
    ~SaneConfig() { qputenv("SANE_CONFIG_DIR", m_previous); }
    SaneConfig(const SaneConfig &) = delete;
    SaneConfig &operator=(const SaneConfig &) = delete;

private:
    void writeFile(const QString &name, const char *text)
    {
        QFile file(QDir(m_dir.path()).filePath(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }

    QTemporaryDir m_dir;
    QByteArray m_previous;
};

// The process's SANE configuration, made on first use and kept to the end.
inline void UseSaneConfig(bool withTestDevice)
{
    static SaneConfig config(withTestDevice);
}

} // namespace scantest
