#include "text/fields.h"

#include <cstring>

namespace vesk {

QByteArray FieldAt(QByteArrayView text, QByteArrayView separator, int n)
{
    if (n < 1 || separator.isEmpty())
        return {};
    if (text.isEmpty())
        return {};
    if (separator.size() == 1) {
        // Most texts are rows with a one-byte separator; memchr directly, without the general search.
        const char sep = separator.front();
        const char *start = text.data();
        const char *const end = start + text.size();
        for (int i = 1;; ++i) {
            const auto *found = static_cast<const char *>(std::memchr(start, sep, std::size_t(end - start)));
            if (!found)
                return {};
            if (i == n)
                return QByteArray(start, found - start);
            start = found + 1;
        }
    }
    qsizetype start = 0;
    for (int i = 1;; ++i) {
        const qsizetype end = text.indexOf(separator, start);
        // Without a separator after it, a field does not count: the rest of the text is no field.
        if (end < 0)
            return {};
        if (i == n)
            return text.sliced(start, end - start).toByteArray();
        start = end + separator.size();
    }
}

QByteArrayView SectionView(QByteArrayView reply, QByteArrayView tag)
{
    if (tag.isEmpty())
        return {};
    const qsizetype open = reply.indexOf(tag);
    if (open < 0)
        return {};
    const qsizetype start = open + tag.size();
    // The closing tag is looked for from one character after the section's start, so a tag that
    // follows the opening one directly is not taken as its end.
    if (start + 1 > reply.size())
        return {};
    const qsizetype close = reply.indexOf(tag, start + 1);
    if (close < 0 || close - start <= 0)
        return {};
    return reply.sliced(start, close - start);
}

bool SectionToList(QByteArrayView reply, QByteArrayList &list, QByteArrayView tag)
{
    list.clear();
    QByteArrayView section = SectionView(reply, tag);
    const qsizetype nul = section.indexOf('\0');
    if (nul >= 0)
        section = section.first(nul);

    const char *data = section.data();
    const qsizetype size = section.size();
    qsizetype lineStart = 0;
    qsizetype i = 0;
    while (i < size) {
        const char c = data[i];
        if (c != '\r' && c != '\n') {
            ++i;
            continue;
        }
        list.append(QByteArray(data + lineStart, i - lineStart));
        ++i;
        if (c == '\r' && i < size && data[i] == '\n')
            ++i;
        lineStart = i;
    }
    if (lineStart < size)
        list.append(QByteArray(data + lineStart, size - lineStart));
    // Every row is followed by CR LF in the list's text, so the text is non-empty with any row.
    return !list.isEmpty();
}

bool SectionText(QByteArrayView reply, QByteArrayView tag, QByteArray &text)
{
    text = TrimBytes(SectionView(reply, tag));
    return !text.isEmpty();
}

QByteArray TrimBytes(QByteArrayView text)
{
    const auto *data = reinterpret_cast<const unsigned char *>(text.data());
    qsizetype begin = 0;
    qsizetype end = text.size();
    while (begin < end && data[begin] <= 32)
        ++begin;
    while (end > begin && data[end - 1] <= 32)
        --end;
    return text.sliced(begin, end - begin).toByteArray();
}

QByteArray JoinLines(const QByteArrayList &lines)
{
    qsizetype total = 0;
    for (const QByteArray &line : lines)
        total += line.size() + 2;
    QByteArray text;
    text.reserve(total);
    for (const QByteArray &line : lines) {
        text.append(line);
        text.append("\r\n", 2);
    }
    return text;
}

} // namespace vesk
