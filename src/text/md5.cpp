/*
 * Hashes the given bytes with Qt's MD5 and returns upper-case hexadecimal text.
 */
#include "text/md5.h"

#include <QCryptographicHash>

namespace vesk {

QByteArray MD5Hex(QByteArrayView bytes)
{
    return QCryptographicHash::hash(bytes, QCryptographicHash::Md5).toHex().toUpper();
}

} // namespace vesk
