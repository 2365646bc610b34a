/*
 * Looks up a report's elements and bands by name, and forwards handler calls to the generator that
 * is running the report. An element lookup searches each band's elements in band order and then
 * the page-level elements, and returns the first match. A missing name throws FileFormatError
 * naming the report. m_generator can only be set by the friend ReportGenerator. While it is null,
 * newPage and setProgress do nothing and pageNumber returns 0. The destructor tells an attached
 * generator that the report is gone.
 */
#include "engine/report.h"

#include "engine/generator.h"

#include "text/errors.h"

namespace vesk::engine {

namespace {

Element *FindIn(const std::vector<std::unique_ptr<Element>> &elements, const QString &name)
{
    for (const auto &element : elements) {
        if (element->name == name)
            return element.get();
    }
    return nullptr;
}

Element *FindElement(const Report &report, const QString &name)
{
    // An empty name never matches an element, even one whose name is empty, so element("") always
    // throws.
    if (name.isEmpty())
        return nullptr;
    // Bands are searched before page-level elements, and earlier bands before later ones, so when
    // two elements share a name the first found wins.
    for (const auto &band : report.bands) {
        if (Element *found = FindIn(band->elements, name))
            return found;
    }
    return FindIn(report.pageElements, name);
}

Band *FindBand(const Report &report, const QString &name)
{
    for (const auto &band : report.bands) {
        if (band->name == name)
            return band.get();
    }
    return nullptr;
}

} // namespace

const std::vector<QString> &BarcodeSymbologies()
{
    static const std::vector<QString> names = {
        QStringLiteral("code128"),  QStringLiteral("gs1-128"),       QStringLiteral("interleaved2of5"),
        QStringLiteral("coop2of5"), QStringLiteral("datalogic2of5"), QStringLiteral("matrix2of5"),
        QStringLiteral("code11"),   QStringLiteral("pdf417"),        QStringLiteral("code93ascii"),
        QStringLiteral("code93"),   QStringLiteral("codabar"),       QStringLiteral("ean13"),
        QStringLiteral("qr")};
    return names;
}

Report::Report() = default;

Report::~Report()
{
    if (m_generator)
        m_generator->reportDestroyed();
}

void Report::newPage()
{
    if (m_generator)
        m_generator->forcePageBreak();
}

void Report::setProgress(int percent)
{
    if (m_generator)
        m_generator->setProgressFromReport(percent);
}

int Report::pageNumber() const
{
    // Gives 0 when no generation is attached, the same value as before page 1.
    return m_generator ? m_generator->currentPageNumber() : 0;
}

Label &Report::label(const QString &elementName)
{
    Element &found = element(elementName);
    // PageNumber derives from Label, so both kinds are accepted and the static_cast is valid for
    // each; any other kind throws.
    if (found.kind() != Element::Kind::Label && found.kind() != Element::Kind::PageNumber) {
        throw FileFormatError(
            QStringLiteral("\"%1\" raporundaki \"%2\" öğesi bir etiket değil.").arg(name, elementName));
    }
    return static_cast<Label &>(found);
}

Element &Report::element(const QString &elementName)
{
    if (Element *found = FindElement(*this, elementName))
        return *found;
    throw FileFormatError(QStringLiteral("\"%1\" raporunda \"%2\" adlı öğe yok.").arg(name, elementName));
}

Band &Report::band(const QString &bandName)
{
    if (Band *found = FindBand(*this, bandName))
        return *found;
    throw FileFormatError(QStringLiteral("\"%1\" raporunda \"%2\" adlı bant yok.").arg(name, bandName));
}

bool Report::hasElement(const QString &elementName) const
{
    // Unlike element(), this also counts band names, so a band's name passes here while element()
    // throws for it; with an empty name only a band with an empty name can match.
    return FindElement(*this, elementName) != nullptr || FindBand(*this, elementName) != nullptr;
}

Band *Report::bandOfKind(BandKind kind)
{
    // Returns the first band of that kind in definition order, or nullptr when there is none.
    for (const auto &candidate : bands) {
        if (candidate->kind == kind)
            return candidate.get();
    }
    return nullptr;
}

} // namespace vesk::engine
