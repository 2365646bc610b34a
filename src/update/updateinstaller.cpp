/*
 * Turns a downloaded, signed release package into the running program's executable, or refuses it
 * without changing the folder. install checks the key and signature, inflates the package, checks
 * the file format, writes it beside the executable as "<name>_", runs it with --version and needs
 * a strictly newer four-part version before any rename. The swap renames the current executable to
 * a time-stamped backup and then moves the new one into place, undoing the first rename if the
 * second fails. rollBack and pruneBackups work on those same backup names afterwards.
 */
#include "update/updateinstaller.h"

#include "text/compress.h"
#include "text/errors.h"
#include "update/packagesignature.h"
#include "update/versioncheck.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>

namespace vesk::update {

namespace {

// Upper bound on the inflated size, 256 MiB, passed to Inflate.
constexpr qint64 UnpackLimit = qint64(256) * 1024 * 1024;
// Files shorter than 4096 bytes are refused before the header test.
constexpr qint64 SmallestProgram = 4096;

QString WithSlash(QString folder)
{
    if (!folder.endsWith(u'/'))
        folder += u'/';
    return folder;
}

UpdateInstaller::Result Refused(const QString &message)
{
    UpdateInstaller::Result result;
    result.message = message;
    return result;
}

// The executable format of this platform, so a package for another system is never swapped in.
bool LooksLikeProgram(const QByteArray &program)
{
    if (program.size() < SmallestProgram)
        return false;
#ifdef Q_OS_WIN
    return program.startsWith("MZ");
#else
    return program.startsWith("\x7F"
                              "ELF");
#endif
}

// Runs `program --version`; the first line of its output, or empty when it did not answer in time.
QByteArray AskVersion(const QString &program, int timeoutMs)
{
    QProcess process;
    process.setProgram(program);
    process.setArguments({QStringLiteral("--version")});
    process.setProcessChannelMode(QProcess::SeparateChannels);
    process.start(QIODevice::ReadOnly);
    // A program that hangs is killed and then given up to one more second to exit, so no child
    // process is left behind.
    if (!process.waitForFinished(timeoutMs)) {
        process.kill();
        process.waitForFinished(1000);
        return {};
    }
    // A crash or a nonzero exit code counts as no answer.
    if (process.exitStatus() != QProcess::NormalExit || process.exitCode() != 0)
        return {};
    return process.readAllStandardOutput().split('\n').value(0).trimmed();
}

} // namespace

std::optional<VersionNumbers> UpdateInstaller::ParseVersion(const QByteArray &text)
{
    static const QRegularExpression pattern(
        QStringLiteral("^(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})\\.(\\d{1,5})$"));
    const auto match = pattern.match(QString::fromLatin1(text));
    if (!match.hasMatch())
        return std::nullopt;
    return VersionNumbers{match.captured(1).toInt(), match.captured(2).toInt(), match.captured(3).toInt(),
                          match.captured(4).toInt()};
}

bool UpdateInstaller::Newer(const VersionNumbers &candidate, const VersionNumbers &running)
{
    const auto key = [](const VersionNumbers &v) { return std::tuple(v.major, v.minor, v.release, v.build); };
    return key(candidate) > key(running);
}

UpdateInstaller::Result UpdateInstaller::install(const Request &request)
{
    // The order is fixed: key, signature, inflate, format, and only then is anything written to
    // disk.
    if (request.publicKey.isEmpty())
        return Refused(NoKeyMessage());
    if (!VerifyPackage(request.package, request.signature, request.publicKey))
        return Refused(SignatureMessage());

    QByteArray program;
    try {
        program = Inflate(request.package, UnpackLimit);
    } catch (const VeskError &) {
        return Refused(UnpackMessage());
    }
    if (!LooksLikeProgram(program))
        return Refused(ProgramCheckMessage());

    const QString folder = WithSlash(request.folder);
    const QString current = folder + request.executableName;
    const QString fresh = current + u'_';
    // A stale "<name>_" from an earlier failed attempt is removed first.
    QFile::remove(fresh);
    {
        QFile out(fresh);
        // A short write or failed flush leaves no partial file behind.
        if (!out.open(QIODevice::WriteOnly) || out.write(program) != program.size() || !out.flush()) {
            out.close();
            QFile::remove(fresh);
            return Refused(SwapMessage());
        }
        // The current file's permissions plus owner read and execute, so the copy can be run for
        // --version below.
        out.setPermissions(QFileInfo(current).permissions() | QFileDevice::ExeOwner | QFileDevice::ReadOwner);
    }

    // The new program is run before the swap, so a file that does not start or reports an older
    // version never replaces the running one.
    const QByteArray version = AskVersion(fresh, request.versionTimeoutMs);
    const auto numbers = ParseVersion(version);
    if (!numbers || !Newer(*numbers, request.running)) {
        QFile::remove(fresh);
        return Refused(ProgramCheckMessage());
    }

    QString backup = BackupName(request.now);
    // Two updates in the same second must not overwrite the first backup.
    for (int n = 1; QFileInfo::exists(folder + backup); ++n)
        backup = BackupName(request.now) + u'_' + QString::number(n);
    if (!QFile::rename(current, folder + backup)) {
        QFile::remove(fresh);
        return Refused(SwapMessage());
    }
    // A rename does not overwrite, which is why the current file was moved away first; if this
    // step fails, the backup is renamed back.
    if (!QFile::rename(fresh, current)) {
        QFile::rename(folder + backup, current);
        QFile::remove(fresh);
        return Refused(SwapMessage());
    }
    // Runs after the swap, so the backup just made is the newest and is kept.
    pruneBackups(folder);

    Result result;
    result.installed = true;
    result.backupName = backup;
    result.newVersion = version;
    return result;
}

bool UpdateInstaller::rollBack(const QString &folder, const QString &executableName,
                               const QString &backupName)
{
    const QString dir = WithSlash(folder);
    // Without the backup nothing is deleted and false is returned.
    if (!QFileInfo::exists(dir + backupName))
        return false;
    // The failed new executable is removed first, since the rename does not overwrite an existing
    // file.
    QFile::remove(dir + executableName);
    return QFile::rename(dir + backupName, dir + executableName);
}

QStringList UpdateInstaller::pruneBackups(const QString &folder, int keep)
{
    // Matches BackupName's output, "VeskWEB." plus fourteen digits, optionally followed by "_n".
    static const QRegularExpression backupPattern(QStringLiteral("^VeskWEB\\.\\d{14}(_\\d+)?$"));
    QStringList backups;
    for (const QString &name : QDir(folder).entryList(QDir::Files)) {
        if (backupPattern.match(name).hasMatch())
            backups << name;
    }
    // The time stamp makes the names sort by age; "_n" marks a later one of the same second.
    std::sort(backups.begin(), backups.end(), [](const QString &a, const QString &b) {
        // The first 22 characters are "VeskWEB." and the stamp; mid(23) skips the '_', and for a
        // name without a suffix toInt gives 0, so "X" sorts before "X_1".
        const QString stampA = a.left(22), stampB = b.left(22);
        if (stampA != stampB)
            return stampA < stampB;
        return a.mid(23).toInt() < b.mid(23).toInt();
    });
    QStringList removed;
    // The oldest names are taken off first; a name whose removal fails still leaves the list but
    // is not reported.
    while (backups.size() > keep) {
        const QString oldest = backups.takeFirst();
        if (QFile::remove(WithSlash(folder) + oldest))
            removed << oldest;
    }
    return removed;
}

QString UpdateInstaller::NoKeyMessage()
{
    return QStringLiteral("Bu program kendini güncelleyemez: güncelleme imza anahtarı tanımlı değil. "
                          "Program değiştirilmedi.");
}

QString UpdateInstaller::SignatureMessage()
{
    return QStringLiteral("İndirilen güncelleme paketinin imzası doğrulanamadı. Paket kurulmadı, "
                          "program değiştirilmedi.");
}

QString UpdateInstaller::UnpackMessage()
{
    return QStringLiteral("İndirilen güncelleme paketi açılamadı. Paket kurulmadı, program değiştirilmedi.");
}

QString UpdateInstaller::ProgramCheckMessage()
{
    return QStringLiteral("Güncelleme paketindeki program denetimden geçmedi. Paket kurulmadı, "
                          "program değiştirilmedi.");
}

QString UpdateInstaller::SwapMessage()
{
    return QStringLiteral("Program dosyası değiştirilemedi. Güncelleme yapılmadı, program değiştirilmedi.");
}

QString UpdateInstaller::RolledBackMessage()
{
    return QStringLiteral("Yeni versiyon başlatılamadı. Önceki versiyon geri yüklendi ve kullanılmaya "
                          "devam ediyor.");
}

} // namespace vesk::update
