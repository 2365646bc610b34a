/*
 * Prints the real-property forms that arrive grouped by province, leaving the layout and the field
 * map to each subclass. The group tracker decides from each row whether it opens a province and,
 * when one does, sets the "Edili" caption to the province's name. Row reading, page starts and the
 * reset before printing all go through this shared tracker. Each detail row fills the mapped cells
 * and the village cell.
 */
#include "forms/property/propertyform.h"

#include "forms/framework/formats.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

namespace {

// A row opens a province when its field 1 is non-empty; the name comes from field 2.
bool IsProvince(const QByteArray &row)
{
    return !FieldAt(row, "|", 1).isEmpty();
}

} // namespace

PropertyForm::PropertyForm(const Envelope &envelope, const QString &layoutPath, const FieldMap &map)
    : ReportForm(envelope, layoutPath)
    , m_rows(envelope, 1)
    , m_groups(IsProvince, [this](const QByteArray &marker) { SetCaption(m_edili, FieldAt(marker, "|", 2)); })
    , m_detail(*m_report, map.cells)
    , m_villageField(map.village)
    , m_edili(m_report->label(u"Edili"_s))
    , m_edKoy(m_report->label(u"EdKoy"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };
    // FetchRow is given the grouping, so rows are read together with the province markers.
    m_fetch.groups = &m_groups;

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTMFBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTMFNeedData(moreData); };
    r.onStartPage = [this] { QRTMFStartPage(); };
}

QStringList PropertyForm::elementNames() const
{
    return m_detail.labelNames() << u"Edili"_s << u"EdKoy"_s;
}

void PropertyForm::QRTMFBeforePrint()
{
    // Resetting the cursor, the groups and the province caption lets the same form print again
    // from its first row.
    m_rows.reset();
    m_groups.reset();
    m_edili.caption.clear();
}

void PropertyForm::QRTMFNeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void PropertyForm::QRTMFStartPage()
{
    m_groups.startPage();
}

QByteArray PropertyForm::comingProvince() const
{
    const std::optional<QByteArray> &marker = m_groups.comingGroup();
    // With no coming group there is no province to name, and the result is an empty array.
    return marker ? FieldAt(*marker, "|", 2) : QByteArray();
}

void PropertyForm::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    // With village field 5, fields 5 and 6 give the cell, so "Merkez" and "Cami" print as "Merkez
    // / Cami".
    SetCaption(m_edKoy, JoinSlash(FieldAt(row, "|", m_villageField), FieldAt(row, "|", m_villageField + 1)));
}

} // namespace vesk::forms
