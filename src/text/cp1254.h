#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vesk {

// Windows code page 1254 (Turkish). Every text on the wire, in the envelope and in files is
// 8-bit in this code page; QString appears only at widget and painter boundaries.
//
// Bytes 0x81, 0x8D, 0x8E, 0x8F, 0x90, 0x9D, 0x9E are undefined in the code page; they map to
// U+0081 etc. (the C1 control of the same value) so that bytes -> text -> bytes is lossless.
QString FromCp1254(QByteArrayView bytes);
// Characters outside the code page become '?'.
QByteArray ToCp1254(QStringView text);
// The Unicode code point of one byte.
char16_t Cp1254ToUnicode(unsigned char byte);

} // namespace vesk
