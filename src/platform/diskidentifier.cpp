/*
 * Builds the installation's disk identifier from the serial of the first physical disk, else a
 * volume serial as eight hexadecimal digits, else a fixed Turkish text in code page 1254. On
 * Windows the disk serial comes from a SMART identify request to PhysicalDrive0 and the volume
 * serial from drive C:. Elsewhere the first sorted non-virtual entry under the sysBlock folder is
 * read through its sysfs serial file or its udev record, and the volume value is folded from
 * statvfs's file-system identifier. Outside Windows, the DiskSources fields redirect every folder;
 * on every platform an injected volumeSerial replaces the system's volume query.
 */
#include "platform/diskidentifier.h"

#include "text/cp1254.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#ifdef Q_OS_WIN
#include <windows.h>
#include <winioctl.h>
#else
#include <sys/statvfs.h>
#endif

namespace vesk {

namespace {

QByteArray VolumeText(quint32 serial)
{
    // Upper-case hexadecimal, padded on the left to eight digits: 0x1A2B3C becomes "001A2B3C".
    return QByteArray::number(serial, 16).toUpper().rightJustified(8, '0');
}

#ifdef Q_OS_WIN

// The IDENTIFY DEVICE data of the first physical disk through the SMART receive-drive-data
// control: the 20 characters of identify words 10 to 19, each word's two bytes swapped.
QByteArray FirstDiskSerial(DWORD &error)
{
    HANDLE disk = CreateFileW(L"\\\\.\\PhysicalDrive0", GENERIC_READ | GENERIC_WRITE,
                              FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr, OPEN_EXISTING, 0, nullptr);
    // The open error is recorded so DiskIdentifier can tell a failed query from a disk that
    // answered with an empty serial.
    if (disk == INVALID_HANDLE_VALUE) {
        error = GetLastError();
        return {};
    }
    SENDCMDINPARAMS in = {};
    in.cBufferSize = IDENTIFY_BUFFER_SIZE;
    in.irDriveRegs.bFeaturesReg = 0;
    in.irDriveRegs.bSectorCountReg = 1;
    in.irDriveRegs.bSectorNumberReg = 1;
    in.irDriveRegs.bDriveHeadReg = 0xA0;
    in.irDriveRegs.bCommandReg = ID_CMD;
    // The output holds the SENDCMDOUTPARAMS header followed by the identify block, which is read
    // through bBuffer below.
    QByteArray out(int(sizeof(SENDCMDOUTPARAMS) + IDENTIFY_BUFFER_SIZE), '\0');
    DWORD returned = 0;
    const BOOL ok = DeviceIoControl(disk, SMART_RCV_DRIVE_DATA, &in, sizeof(in) - 1, out.data(),
                                    DWORD(out.size()), &returned, nullptr);
    // The error is taken before CloseHandle, since that call could replace the thread's last
    // error.
    if (!ok)
        error = GetLastError();
    CloseHandle(disk);
    if (!ok)
        return {};
    const auto *answer = reinterpret_cast<const SENDCMDOUTPARAMS *>(out.constData());
    const auto *identify = reinterpret_cast<const unsigned char *>(answer->bBuffer);
    QByteArray serial;
    // Word 10 lies in bytes 20 and 21, and byte 21 is appended first, so a word stored as 'B','A'
    // reads "AB"; trimmed then drops the padding spaces.
    for (int word = 10; word < 20; ++word) {
        serial += char(identify[word * 2 + 1]);
        serial += char(identify[word * 2]);
    }
    return serial.trimmed();
}

// The path is ignored here; drive C: is asked, and a failed call gives nullopt.
std::optional<quint32> SystemVolumeSerial(const QString &)
{
    DWORD serial = 0;
    if (!GetVolumeInformationW(L"C:\\", nullptr, 0, &serial, nullptr, nullptr, nullptr, 0))
        return std::nullopt;
    return quint32(serial);
}

#else

QByteArray ReadTrimmed(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return {};
    // At most 4096 bytes are read, and trimmed drops the trailing newline of sysfs and udev files.
    return file.read(4096).trimmed();
}

// Devices that are no physical disk: loop and RAM disks, optical and floppy drives, mappers.
bool IsPhysicalDisk(const QString &sysBlock, const QString &name)
{
    // Matching is by prefix, so "md0" and "md127" are both skipped while "sda" and "nvme0n1" pass;
    // a passing name also needs a device entry in its folder.
    static const char *const virtualPrefixes[] = {"loop", "ram", "zram", "sr", "fd", "dm-", "md", "nbd"};
    for (const char *prefix : virtualPrefixes) {
        if (name.startsWith(QLatin1String(prefix)))
            return false;
    }
    return QFileInfo::exists(sysBlock + u'/' + name + QStringLiteral("/device"));
}

// The serial the kernel shows (NVMe, some SCSI) or the one udev noted for the device; both are
// readable without administrator rights.
QByteArray DiskSerial(const DiskSources &sources, const QString &name)
{
    const QString device = sources.sysBlock + u'/' + name;
    // The kernel's serial is preferred; an empty or unreadable file falls through to the udev
    // record.
    QByteArray serial = ReadTrimmed(device + QStringLiteral("/device/serial"));
    if (!serial.isEmpty())
        return serial;
    // The dev file holds "major:minor", for example "8:0", which names the udev file "b8:0".
    const QByteArray majorMinor = ReadTrimmed(device + QStringLiteral("/dev"));
    if (majorMinor.isEmpty())
        return {};
    QFile udev(sources.udevData + QStringLiteral("/b") + QString::fromLatin1(majorMinor));
    if (!udev.open(QIODevice::ReadOnly))
        return {};
    QByteArray full;
    // ID_SERIAL_SHORT returns as soon as it is seen; ID_SERIAL is only kept as a fallback, the
    // last one found. mid(18) skips the 18 characters of "E:ID_SERIAL_SHORT=".
    for (const QByteArray &line : udev.readAll().split('\n')) {
        if (line.startsWith("E:ID_SERIAL_SHORT="))
            return line.mid(18).trimmed();
        if (line.startsWith("E:ID_SERIAL="))
            full = line.mid(12).trimmed();
    }
    return full;
}

QByteArray FirstDiskSerial(const DiskSources &sources)
{
    QStringList names = QDir(sources.sysBlock).entryList(QDir::Dirs | QDir::NoDotAndDotDot | QDir::System);
    // Sorting by name makes the choice repeatable, for example "nvme0n1" before "sda". The first
    // physical entry decides even when its serial is empty, and DiskIdentifier then falls back to
    // the volume.
    names.sort();
    for (const QString &name : names) {
        if (IsPhysicalDisk(sources.sysBlock, name))
            return DiskSerial(sources, name); // the first disk only, as on Windows
    }
    return {};
}

// A failing statvfs or a zero identifier gives nullopt, so NoDiskText is used unless a volume
// serial was injected.
std::optional<quint32> SystemVolumeSerial(const QString &rootPath)
{
    struct statvfs info = {};
    if (statvfs(QFile::encodeName(rootPath).constData(), &info) != 0)
        return std::nullopt;
    const auto fsid = quint64(info.f_fsid);
    if (fsid == 0)
        return std::nullopt;
    // The 64-bit identifier is folded to 32 bits by XOR of its halves: 0x0000000100000002 becomes
    // 0x00000003.
    return quint32(fsid ^ (fsid >> 32));
}

#endif

} // namespace

QByteArray NoDiskText()
{
    return ToCp1254(u"IDE sürücüsü bulunamadı");
}

QByteArray DiskIdentifier(const DiskSources &sources)
{
#ifdef Q_OS_WIN
    // Stays 0 unless the open or the control call fails.
    DWORD error = 0;
    const QByteArray serial = FirstDiskSerial(error);
    if (!serial.isEmpty())
        return serial;
    // Without an error the disk answered but named no serial: the volume is not asked then.
    if (error == 0)
        return NoDiskText();
#else
    const QByteArray serial = FirstDiskSerial(sources);
    if (!serial.isEmpty())
        return serial;
#endif
    // An injected volumeSerial, even one that holds nullopt, replaces the system query, so a
    // caller can force the "no volume" case.
    const std::optional<quint32> volume =
        sources.volumeSerial ? *sources.volumeSerial : SystemVolumeSerial(sources.rootPath);
    // For example, volume 0xABCD gives "0000ABCD", and no volume gives the fixed text.
    return volume ? VolumeText(*volume) : NoDiskText();
}

} // namespace vesk
