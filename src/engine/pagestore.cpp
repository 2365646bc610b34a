#include "engine/pagestore.h"

namespace vesk::engine {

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
    for (const TextItem &item : m_pages[std::size_t(index)].texts) {
        if (item.text.contains(text, cs))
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
