#pragma once

#include <QByteArray>
#include <QByteArrayList>

namespace vesk {

// A report envelope cut into its sections. Bytes in code page 1254, as they came from the server.
struct Envelope
{
    QByteArray reply;       // the whole reply text
    QByteArrayList rows;    // "<DATA>" lines, untrimmed, indexed from 0
    QByteArray code;        // "<SAYFA>", trimmed
    QByteArray fixedFields; // "<SABIT>", trimmed, "|"-ended fields numbered from 1
    QByteArray variant;     // "<TIP>", trimmed; "G" marks an entry voucher

    // Cuts the sections in the order data rows, code, fixed fields, variant.
    static Envelope Cut(const QByteArray &reply);

    // Whether the data rows' text (each row followed by CR LF), trimmed, is non-empty.
    bool hasData() const;
    // Fixed field n (from 1), FieldAt with "|".
    QByteArray fixedField(int n) const;
    // Field n (from 1) of row `row` (from 0); empty when the row does not exist.
    QByteArray field(int row, int n) const;
};

} // namespace vesk
