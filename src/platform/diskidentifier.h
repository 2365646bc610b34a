#pragma once

#include <QByteArray>
#include <QString>
#include <optional>

namespace vesk {

// Where the disk identifier is read from; tests point the folders at a fixture tree.
struct DiskSources
{
    QString sysBlock = QStringLiteral("/sys/block");     // one folder per block device
    QString udevData = QStringLiteral("/run/udev/data"); // "b<major>:<minor>" files of udev
    QString rootPath = QStringLiteral("/");              // the file system whose identifier is the fallback
    // The root file system's identifier; reads `rootPath` when not set.
    std::optional<std::optional<quint32>> volumeSerial;
};

// The installation's disk identifier, sent with every version check (code page 1254): the serial
// number of the first physical disk, else the system volume's serial as 8 upper-case hexadecimal
// digits, else "IDE sürücüsü bulunamadı". Needs no administrator rights.
QByteArray DiskIdentifier(const DiskSources &sources = {});

// "IDE sürücüsü bulunamadı" in code page 1254.
QByteArray NoDiskText();

} // namespace vesk
