#pragma once

#include <QByteArray>
#include <QString>

namespace vesk::barcode {

// The address of the request that stores a label design on the server, ready to send as it
// stands: application address +
// "/yazdire/barkod.php?sifre=" + digest + "&barkod=kaydet&DizinID=" + directory id + "&VERI=" +
// design, the digest being MD5Hex(design + key + directory id). The values are percent-encoded
// byte by byte (code page 1254), so an "&", "=" or "#" in a heading or a font name stays inside
// its value.
QByteArray DesignStoreAddress(const QByteArray &applicationAddress, const QByteArray &design,
                              const QByteArray &directoryId, const QByteArray &key);

struct StoreOutcome
{
    bool stored = false; // the server answered; `reply` is its text, shown as it stands
    QString reply;
    QString failure; // the message for a request that did not reach the server or was refused
};

// Sends the request through the program's shared client. A transfer that fails is not taken for a
// stored design: the outcome says so in Turkish, with the reason.
StoreOutcome StoreDesign(const QByteArray &applicationAddress, const QByteArray &design,
                         const QByteArray &directoryId, const QByteArray &key);

} // namespace vesk::barcode
