#include "barcode/coop2of5.h"

#include <array>
#include <string_view>

namespace vesk::barcode {

namespace {

// Wide (w) and narrow (n) elements of each digit, bar first; position weights 7, 4, 2, 1 and a
// parity element make every digit two wide elements out of five.
constexpr std::array<std::string_view, 10> Digits = {
    "wwnnn", // 0
    "nnnww", // 1
    "nnwnw", // 2
    "nnwwn", // 3
    "nwnnw", // 4
    "nwnwn", // 5
    "nwwnn", // 6
    "wnnnw", // 7
    "wnnwn", // 8
    "wnwnn", // 9
};
constexpr std::string_view Start = "wnw";
constexpr std::string_view Stop = "nww";

} // namespace

std::optional<std::vector<int>> EncodeCoop2of5(QByteArrayView digits, int wide)
{
    if (digits.isEmpty())
        return std::nullopt;
    std::string pattern(Start);
    for (char c : digits) {
        if (c < '0' || c > '9')
            return std::nullopt;
        pattern += 'n'; // the space between characters
        pattern += Digits[std::size_t(c - '0')];
    }
    pattern += 'n';
    pattern += Stop;

    std::vector<int> widths;
    widths.reserve(pattern.size());
    for (char element : pattern)
        widths.push_back(element == 'w' ? wide : 1);
    return widths;
}

} // namespace vesk::barcode
