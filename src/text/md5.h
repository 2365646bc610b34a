#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vesk {

// RFC 1321 MD5 of exactly these bytes, as 32 upper-case hexadecimal digits.
QByteArray MD5Hex(QByteArrayView bytes);

} // namespace vesk
