#include "text/envelope.h"

#include "text/fields.h"

namespace vesk {

Envelope Envelope::Cut(const QByteArray &reply)
{
    Envelope envelope;
    envelope.reply = reply;
    SectionToList(reply, envelope.rows, "<DATA>");
    SectionText(reply, "<SAYFA>", envelope.code);
    SectionText(reply, "<SABIT>", envelope.fixedFields);
    SectionText(reply, "<TIP>", envelope.variant);
    return envelope;
}

bool Envelope::hasData() const
{
    // The joined text trimmed of bytes 0..32 is non-empty exactly when some row holds a byte above 32;
    // looking for one avoids building the joined copy of a large report.
    for (const QByteArray &row : rows) {
        for (const char c : row) {
            if (static_cast<unsigned char>(c) > 32)
                return true;
        }
    }
    return false;
}

QByteArray Envelope::fixedField(int n) const
{
    return FieldAt(fixedFields, "|", n);
}

QByteArray Envelope::field(int row, int n) const
{
    if (row < 0 || row >= rows.size())
        return {};
    return FieldAt(rows.at(row), "|", n);
}

} // namespace vesk
