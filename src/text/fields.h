#pragma once

#include <QByteArray>
#include <QByteArrayList>
#include <QByteArrayView>

namespace vesk {

// The n-th field (from 1) of a separator-ended text. A field counts only when a separator follows
// it: with k separators, field k + 1 and beyond are empty whatever stands there.
QByteArray FieldAt(QByteArrayView text, QByteArrayView separator, int n);

// Cuts the section written as tag, text, tag again. The second tag is searched from one character
// after the section's start. Empty when the tag is missing, occurs once, or the section is empty.
QByteArrayView SectionView(QByteArrayView reply, QByteArrayView tag);

// The section's lines (CR LF, lone CR or lone LF end a line; the text ends at the first NUL),
// untrimmed; a break right after the opening tag gives an empty first row, one right before the
// closing tag adds no row. Returns whether the lines' text (each followed by CR LF) is non-empty.
bool SectionToList(QByteArrayView reply, QByteArrayList &list, QByteArrayView tag);

// The section with leading and trailing bytes 0..32 removed. Returns whether it is non-empty.
bool SectionText(QByteArrayView reply, QByteArrayView tag, QByteArray &text);

// Leading and trailing bytes 0..32 removed (the platform's Trim).
QByteArray TrimBytes(QByteArrayView text);

// All lines joined, each followed by CR LF (the "text" of a string list).
QByteArray JoinLines(const QByteArrayList &lines);

} // namespace vesk
