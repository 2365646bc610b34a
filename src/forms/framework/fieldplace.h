#pragma once

#include "text/errors.h"

#include <QString>

namespace vesk::forms {

// Where a field was read from, so that a malformed value can be named to the user: a data row
// (index from 0, shown from 1) or the fixed fields.
struct FieldPlace
{
    enum class Source { Row, FixedFields };
    Source source = Source::Row;
    int row = 0;

    static FieldPlace Row(int index) { return {Source::Row, index}; }
    static FieldPlace Fixed() { return {Source::FixedFields, 0}; }

    // "Satır 3, alan 4" / "Sabit alan 7"
    QString describe(int field) const;
};

// Rethrows a conversion error with the place of the field in front of its message.
[[noreturn]] void RethrowAt(const ConversionError &error, const FieldPlace &place, int field);

// Runs a conversion of field `field`; a ConversionError comes out naming the row and the field.
template<typename Convert>
auto ConvertAt(const FieldPlace &place, int field, Convert &&convert) -> decltype(convert())
{
    try {
        return convert();
    } catch (const ConversionError &error) {
        RethrowAt(error, place, field);
    }
}

// The platform's text-to-integer conversion: optional leading blanks, an optional sign, decimal
// digits, within 32 bits. Anything else throws ConversionError naming the text.
int ParseInteger(QByteArrayView text);

} // namespace vesk::forms
