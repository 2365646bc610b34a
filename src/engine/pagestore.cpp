#include "engine/pagestore.h"

namespace vesk::engine {

namespace {

// Case folding for search in Turkish text: the four i letters (I, ı, İ, i) count as one, so
// "işlem" finds "İŞLEM" and a user without a Turkish keyboard finds "FİŞİ" with "fisi".
char16_t Fold(QChar c)
{
    switch (c.unicode()) {
    case u'I':
    case u'i':
    case u'\u0130':
    case u'\u0131':
        return u'i';
    default:
        return c.toCaseFolded().unicode();
    }
}

bool ContainsFolded(QStringView text, const std::u16string &needle)
{
    const qsizetype n = qsizetype(needle.size());
    for (qsizetype start = 0; start + n <= text.size(); ++start) {
        qsizetype i = 0;
        while (i < n && Fold(text[start + i]) == needle[std::size_t(i)])
            ++i;
        if (i == n)
            return true;
    }
    return false;
}

} // namespace

PageStore::PageStore(QObject *parent)
    : QObject(parent)
{}

std::uint16_t PageStore::fontIndex(const FontSpec &font)
{
    // A report uses a handful of fonts; a linear scan beats hashing the family name.
    for (std::size_t i = m_fonts.size(); i-- > 0;) {
        if (m_fonts[i] == font)
            return std::uint16_t(i);
    }
    m_fonts.push_back(font);
    return std::uint16_t(m_fonts.size() - 1);
}

void PageStore::clear()
{
    m_pages.clear();
    m_fonts.clear();
    m_finished = false;
    emit cleared();
}

void PageStore::addPage(Page page)
{
    m_pages.push_back(std::move(page));
    emit pageAdded(pageCount());
}

void PageStore::setFinished()
{
    m_finished = true;
    emit finished();
}

bool PageStore::pageContains(int index, const QString &text, Qt::CaseSensitivity cs) const
{
    if (index < 0 || index >= pageCount() || text.isEmpty())
        return false;
    const auto &texts = m_pages[std::size_t(index)].texts;
    if (cs == Qt::CaseSensitive) {
        for (const TextItem &item : texts) {
            if (item.text.contains(text))
                return true;
        }
        return false;
    }
    std::u16string needle;
    needle.reserve(std::size_t(text.size()));
    for (QChar c : text)
        needle.push_back(Fold(c));
    for (const TextItem &item : texts) {
        if (ContainsFolded(item.text, needle))
            return true;
    }
    return false;
}

std::size_t PageStore::approximateBytes() const
{
    std::size_t bytes = sizeof(*this) + m_pages.capacity() * sizeof(Page);
    for (const Page &page : m_pages) {
        bytes += page.rects.capacity() * sizeof(RectItem);
        bytes += page.images.capacity() * sizeof(ImageItem);
        bytes += page.bars.capacity() * sizeof(BarsItem);
        bytes += page.lines.capacity() * sizeof(LineItem);
        bytes += page.texts.capacity() * sizeof(TextItem);
        for (const ImageItem &image : page.images)
            bytes += std::size_t(image.image.sizeInBytes());
        for (const BarsItem &bars : page.bars)
            bytes += bars.barsMm.capacity() * sizeof(QRectF);
        // Texts from the layout share one buffer with the label's caption on every page; only
        // an unshared buffer is counted here, the shared ones are counted once by their owner.
        for (const TextItem &item : page.texts) {
            if (!item.text.isDetached())
                continue;
            bytes += 16 + std::size_t(item.text.capacity()) * sizeof(QChar);
        }
    }
    return bytes;
}

} // namespace vesk::engine
