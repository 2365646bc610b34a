/*
 * Prints the durable-items listing, one row per detail line, and numbers each row by its place in
 * the list. The field table fills the entry and exit cells of a row, and after each advance the
 * sequence label takes the cursor's counter. The title and the registry column heading come from
 * the envelope's fixed fields, and page numbering goes to the shared handler.
 */
#include "forms/property/untDDok.h"

#include "forms/framework/pagelevel.h"
#include "text/cp1254.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmDDok::TfrmDDok(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/property/untDDok.json"_s)
    , m_rows(envelope)
    , m_detail(*m_report, {{1, u"EdGirisTarihi"_s},
                           {2, u"EdGirisNo"_s},
                           {3, u"EdSicilNo"_s},
                           {4, u"EdIslemCesidi"_s},
                           {5, u"EdGeldigi"_s},
                           {6, u"EdBirimFiyat"_s},
                           {7, u"EdIslemTipi"_s},
                           {8, u"EdFisTarih"_s},
                           {9, u"EdFisNo"_s},
                           {10, u"EdGittigi"_s},
                           {11, u"EdGittigiOda"_s},
                           {13, u"EdKisi"_s},
                           {12, u"EdUrunAdi"_s}})
    , m_edSira(m_report->label(u"EdSira"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
    // The sequence is the row's place in the list, whatever the server numbered.
    m_fetch.afterAdvance = [this] { m_edSira.caption = QString::number(m_rows.counter()); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTListBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTListNeedData(moreData); };
    r.label(u"EdBaslik"_s).onPrint = [this](QString &value) { EdBaslikPrint(value); };
    r.label(u"QRLabel513"_s).onPrint = [this](QString &value) { QRLabel513Print(value); };
    // The reference cast throws std::bad_cast if QRSysData1 is not a page-number element.
    UsePageNumberHandler(dynamic_cast<engine::PageNumber &>(r.element(u"QRSysData1"_s)));
}

QStringList TfrmDDok::elementNames() const
{
    return m_detail.labelNames() << u"EdSira"_s << u"EdBaslik"_s << u"QRLabel513"_s << u"QRSysData1"_s;
}

void TfrmDDok::QRTListBeforePrint()
{
    m_rows.reset();
    // Clearing the sequence keeps a reprint from showing the last number before the first row is
    // fetched.
    m_edSira.caption.clear();
}

void TfrmDDok::QRTListNeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmDDok::EdBaslikPrint(QString &value)
{
    // The title is fixed field 1 decoded from CP1254, followed by the fixed suffix.
    value = FromCp1254(m_envelope.fixedField(1)) + u" DEMİRBAŞ DÖKÜMÜ"_s;
}

void TfrmDDok::QRLabel513Print(QString &value)
{
    // The registry column is headed by the kind of number the unit keeps.
    const QByteArray kind = m_envelope.fixedField(2);
    // Fixed field 2 picks the heading. Any value other than "0", "1" or "2" leaves the label's
    // text as the layout gave it.
    if (kind == "0")
        value = u"Sicil Numarası"_s;
    else if (kind == "1")
        value = u"Erişim Numarası"_s;
    else if (kind == "2")
        value = u"Barkod Numarası"_s;
}

} // namespace vesk::forms
