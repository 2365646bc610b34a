#pragma once

#include <QByteArray>
#include <QDateTime>
#include <QString>

class QCoreApplication;

namespace vesk {

// The maker's web address, shown in the application title, the first caption and the tray hint.
inline constexpr char16_t MakerWebAddress[] = u"www.veskweb.com.tr";
// "Vesk WEB - " + the maker's web address.
QString ApplicationTitle();
// The contact lines at the end of the second-copy question.
QString MakerContactLines();

struct MemoryStatus
{
    quint64 totalBytes = 0;
    quint64 availableBytes = 0;
};
// The machine's physical memory; zeros when the system does not say.
MemoryStatus QueryMemory();

// The last-write time of `path` in universal time as the file system stores it, at the
// two-second resolution of a DOS date and time; invalid when the file cannot be read.
QDateTime ProgramFileTime(const QString &path);

// The five lines of the address panel's information label, separated by single carriage returns:
// version, file date, file time, total and available memory in megabytes.
QString InformationText(const QByteArray &versionText, const QDateTime &fileTimeUtc,
                        const MemoryStatus &memory);

// Qt's own texts (message box buttons, file dialogs, edit menus) in Turkish, from the catalogue in
// the "translations" folder beside the program, else the one installed with Qt. Whether one was found.
bool InstallQtTurkishTexts(QCoreApplication &application);

} // namespace vesk
