#pragma once

#include <QByteArrayView>
#include <optional>
#include <vector>

namespace vesk::barcode {

// 2 of 5 COOP: each digit is three bars and two spaces, two of the five wide, with a narrow space
// after each digit; a start of wide bar, narrow space, wide bar before the first digit and a stop
// of narrow bar, wide space, wide bar after the last. No check digit: the number read back is the
// number printed beside it.
//
// The elements from the first bar to the last, alternately bar and space, each as 1 (narrow) or
// `wide` modules; nullopt when the text is not all digits or is empty.
std::optional<std::vector<int>> EncodeCoop2of5(QByteArrayView digits, int wide = 3);

} // namespace vesk::barcode
