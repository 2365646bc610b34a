/*
 * Builds the texts and figures the main window shows about the program: its title, total and
 * available physical memory taken from the platform, the program file's modification time, and a
 * carriage-return-separated block that joins them, with memory in thousands-grouped megabytes.
 * InstallQtTurkishTexts loads Qt's own translations so the standard dialog buttons appear in
 * Turkish.
 */
#include "app/programinfo.h"

#include "text/cp1254.h"
#include "text/formats.h"
#include "text/numbers.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QTranslator>

#ifdef Q_OS_WIN
#include <windows.h>
#elif defined(Q_OS_LINUX)
#include <sys/sysinfo.h>
#endif

namespace vesk {

QString ApplicationTitle()
{
    return QStringLiteral("Vesk WEB - ") + QString::fromUtf16(MakerWebAddress);
}

QString MakerContactLines()
{
    return QString::fromUtf16(MakerWebAddress);
}

MemoryStatus QueryMemory()
{
    // Both fields keep their defaults when the platform query fails or on other systems.
    MemoryStatus status;
#ifdef Q_OS_WIN
    MEMORYSTATUSEX info;
    info.dwLength = sizeof(info);
    if (GlobalMemoryStatusEx(&info)) {
        status.totalBytes = info.ullTotalPhys;
        status.availableBytes = info.ullAvailPhys;
    }
#elif defined(Q_OS_LINUX)
    struct sysinfo info;
    if (sysinfo(&info) == 0) {
        status.totalBytes = quint64(info.totalram) * info.mem_unit;
        // sysinfo counts in units of mem_unit bytes; free plus buffer memory is the fallback for
        // the available figure.
        status.availableBytes = quint64(info.freeram + info.bufferram) * info.mem_unit;
    }
    // The kernel's own estimate of memory available to programs, page cache included, is the
    // figure that matches Windows' "available"; free plus buffers stays the fallback.
    QFile meminfo(QStringLiteral("/proc/meminfo"));
    if (meminfo.open(QIODevice::ReadOnly)) {
        for (const QByteArray &line : meminfo.readAll().split('\n')) {
            if (!line.startsWith("MemAvailable:"))
                continue;
            bool ok = false;
            // For a line such as "MemAvailable:   123456 kB", mid(13) skips the 13-character key,
            // the first space-separated word is 123456, and that gives 126418944 bytes.
            const quint64 kib = line.mid(13).trimmed().split(' ').value(0).toULongLong(&ok);
            if (ok)
                status.availableBytes = kib * 1024;
        }
    }
#endif
    return status;
}

QDateTime ProgramFileTime(const QString &path)
{
    const QFileInfo info(path);
    if (!info.exists())
        return {};
    QDateTime time = info.fileTime(QFileDevice::FileModificationTime).toUTC();
    const QTime t = time.time();
    // Seconds are rounded down to an even number and milliseconds are dropped, so 10:15:37.400
    // becomes 10:15:36.
    time.setTime(QTime(t.hour(), t.minute(), t.second() - t.second() % 2));
    return time;
}

QString InformationText(const QByteArray &versionText, const QDateTime &fileTimeUtc,
                        const MemoryStatus &memory)
{
    auto megabytes = [](quint64 bytes) {
        // Bytes become megabytes before grouping; 8589934592 bytes gives 8192.
        return FromCp1254(FormatThousands(double(bytes) / 1024.0 / 1024.0)) + QStringLiteral(" MB");
    };
    // An invalid file time leaves the date line empty and formats midnight as the time.
    const QDate date = fileTimeUtc.isValid() ? fileTimeUtc.date() : QDate();
    const QTime time = fileTimeUtc.isValid() ? fileTimeUtc.time() : QTime(0, 0);
    return QStringLiteral("Versiyon: ") + FromCp1254(versionText) + u'\r' +
           QStringLiteral("Versiyon Günü: ") +
           (date.isValid() ? FromCp1254(FormatShortDate(date)) : QString()) + u'\r' +
           QStringLiteral("Versiyon Saati: ") + FromCp1254(FormatShortTime(time)) + u'\r' +
           QStringLiteral("Toplam Bellek: ") + megabytes(memory.totalBytes) + u'\r' +
           QStringLiteral("Kalan Bellek: ") + megabytes(memory.availableBytes);
}

bool InstallQtTurkishTexts(QCoreApplication &application)
{
    const QLocale turkish(QLocale::Turkish, QLocale::Turkey);
    // The application's own translations folder is tried before Qt's installed one, and the first
    // translator that both loads and installs wins.
    const QStringList folders = {
        QDir(QCoreApplication::applicationDirPath()).filePath(QStringLiteral("translations")),
        QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
    for (const QString &folder : folders) {
        // The translator is parented to the application, so a kept one lives as long as the
        // application does; one that fails is deleted at once.
        auto *translator = new QTranslator(&application);
        if (translator->load(turkish, QStringLiteral("qt"), QStringLiteral("_"), folder) &&
            QCoreApplication::installTranslator(translator))
            return true;
        delete translator;
    }
    return false;
}

} // namespace vesk
