/*
 * Prints the list of items that entered or left the stores. Each fetched row fills the detail
 * columns and is styled by its level code through ApplyLevelRule. A level-one row also adds to the
 * item count, quantity and amount. These running values feed the closing sentence in words and the
 * total label, so BeforePrint resets them before the first fetch. Fixed fields control the rest:
 * 11 the year line, 12 approval, 13 the signature block and 16 the column headings.
 */
#include "forms/lists/untListeGCTL.h"

#include "forms/framework/formats.h"
#include "forms/framework/levelrows.h"
#include "text/cp1254.h"
#include "text/fields.h"
#include "text/numbers.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmListeGCTL::TfrmListeGCTL(const Envelope &envelope)
    : ListForm(
          envelope, u":/forms/lists/untListeGCTL.json"_s, 0,
          {{3, u"EdHarcamaBirim"_s},
           {4, u"EdHarcamaBirimKod"_s},
           {5, u"EdMuhasebe"_s},
           {6, u"EdMuhasebeKod"_s},
           {7, u"EdAmbar"_s},
           {8, u"EdAmbarKod"_s},
           {9, u"edKontrol"_s},
           {10, u"edKontrolUnvan"_s},
           {13, u"EdHarcama"_s},
           {14, u"EdHarcamaUnvan"_s},
           {15, u"EdBaslik"_s}},
          {{2, u"EdAdi"_s}, {3, u"EdBirim"_s}, {4, u"EdMiktar"_s, F::Money}, {5, u"EdTutar"_s, F::Money}})
    , m_spendingAuthority(*m_report, {u"EdHarcama"_s, u"EdHarcamaUnvan"_s, u"QRLabel20"_s, u"QRLabel21"_s,
                                      u"QRLabel22"_s, u"QRLabel23"_s})
    , m_edKod(m_report->label(u"EdKod"_s))
    , m_edAdi(m_report->label(u"EdAdi"_s))
    , m_edBirim(m_report->label(u"EdBirim"_s))
    , m_edMiktar(m_report->label(u"EdMiktar"_s))
    , m_edTutar(m_report->label(u"EdTutar"_s))
    , m_edYil(m_report->label(u"edYil"_s))
    , m_rowRule(static_cast<engine::Rule &>(m_report->element(u"QRShape1"_s)))
{
    // Rows go through readRow so that the level styling and the counting see every fetched row.
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };

    // Tag 2 selects the exit wording and any other tag the entry wording. The last piece puts
    // fixed field 12, converted from code page 1254, on a new line.
    m_sentence.text(u"Yukarıda gösterilen "_s)
        .count(m_itemCount)
        .text(u" kalem, "_s)
        .count(m_runningQuantity)
        .text(u" adet, toplam "_s)
        .money(m_runningAmount)
        .text(u" değerindeki taşınırın "_s)
        .text([this] { return tag() == 2 ? u"çıkış kaydı yapılmıştır. "_s : u"giriş kaydı yapılmıştır."_s; })
        .text([this] { return u"\n"_s + FromCp1254(m_envelope.fixedField(12)); });

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRListeGCTLBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRListeGCTLNeedData(moreData); };
    r.label(u"QC"_s).onPrint = [this](QString &value) { QCPrint(value); };
    r.label(u"QRLabel7"_s).onPrint = [this](QString &value) { QRLabel7Print(value); };
}

QStringList TfrmListeGCTL::elementNames() const
{
    return ListForm::elementNames() + m_spendingAuthority.names() +
           QStringList{u"EdKod"_s,    u"edYil"_s,     u"QRShape1"_s,  u"QC"_s,
                       u"QRLabel7"_s, u"QRLabel14"_s, u"QRLabel15"_s, u"QRLabel16"_s};
}

void TfrmListeGCTL::QRListeGCTLBeforePrint()
{
    startList();
    // Reset at each print run; without this, a second run would add onto the first run's totals
    // and sentence.
    m_itemCount = 0;
    m_runningQuantity = 0;
    m_runningAmount = 0;

    const QByteArray year = m_envelope.fixedField(11);
    // An empty year leaves the label blank; otherwise BlankDateWithYear builds the caption from
    // the year bytes.
    SetCaption(m_edYil, year.isEmpty() ? QByteArray() : BlankDateWithYear(year));
    // Fixed field 13 is also mapped to EdHarcama, so the whole spending-authority block shows only
    // when that name is given.
    const bool signs = !m_envelope.fixedField(13).isEmpty();
    for (const QString &name : m_spendingAuthority.names())
        m_spendingAuthority.find(name)->enabled = signs;

    // Only the exact value "1" switches the headings; an empty or any other value keeps the unit,
    // quantity and amount headings.
    const bool differences = m_envelope.fixedField(16) == "1";
    m_report->label(u"QRLabel14"_s).caption = differences ? u"+/- FARKI"_s : u"ÖLÇÜ BİRİMİ"_s;
    m_report->label(u"QRLabel15"_s).caption = differences ? u"MUHASEBE"_s : u"MİKTARI"_s;
    m_report->label(u"QRLabel16"_s).caption = differences ? u"ENVANTER"_s : u"TUTARI"_s;
}

void TfrmListeGCTL::QRListeGCTLNeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmListeGCTL::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    const QByteArray code = FieldAt(row, "|", 1);
    // fill runs first, so the unit caption tested in the last argument belongs to this row and not
    // to the previous one.
    ApplyLevelRule(code, m_edKod, m_rowRule, {&m_edAdi, &m_edBirim, &m_edMiktar, &m_edTutar},
                   m_edBirim.caption.isEmpty());
    // Level-one rows are counted and summed when fetched.
    if (code.size() == 6) {
        // A level-one code is exactly 6 bytes long, for example 253010; codes of any other length
        // print but add nothing to the count or sums.
        m_itemCount += 1;
        m_runningQuantity += ConvertAt(place, 4, [&] { return ParseAmount(FieldAt(row, "|", 4)); });
        m_runningAmount += ConvertAt(place, 5, [&] { return ParseAmount(FieldAt(row, "|", 5)); });
    }
}

void TfrmListeGCTL::QCPrint(QString &value)
{
    // Without fixed field 12 the list counts as unapproved, and the spaced-out warning replaces
    // the whole sentence.
    if (m_envelope.fixedField(12).isEmpty())
        value = u"O N A Y L A N M A M I Ş    L İ S T E"_s;
    else
        value = m_sentence.build();
}

void TfrmListeGCTL::QRLabel7Print(QString &value)
{
    // Shows the amount summed over the level-one rows fetched so far, formatted by
    // CurrencyIfPositive.
    value = FromCp1254(CurrencyIfPositive(m_runningAmount));
}

} // namespace vesk::forms
