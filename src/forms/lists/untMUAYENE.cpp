/*
 * Prints the inspection commission's minutes. Rows are fetched one per data request while a
 * counter tracks the requests, and the closing sentence turns that count, less one, into the
 * number of items in words. BeforePrint resets the counter, sets Q5 to 0 and drops the spending
 * unit name when it equals the store name. The QRLabel21 handler blanks that label when no
 * delivering person is given.
 */
#include "forms/lists/untMUAYENE.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmMUAYENE::TfrmMUAYENE(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untMUAYENE.json"_s, 1,
               {{1, u"EdHarcamaBirim"_s},
                {2, u"EdAmbar"_s},
                {3, u"EdGeldigi"_s},
                {4, u"EdDaySayisi"_s},
                {5, u"EdDayTarihi"_s},
                {6, u"EdMuaSayisi"_s},
                {7, u"EdMuaTarihi"_s},
                {8, u"EdKontrol"_s},
                {9, u"EdKontrolUnvan"_s},
                {10, u"edKontrol1"_s},
                {11, u"edKontrolUnvan1"_s},
                {12, u"edTeslimAlan"_s},
                {13, u"edTeslimAlanUnvan"_s},
                {14, u"EdTeslimEden"_s},
                {15, u"EdTeslimEdenUnvan"_s}},
               {{1, u"EdMiktar"_s, F::Money}, {2, u"EdBirim"_s}, {3, u"EdAdi"_s}})
    , m_edHarcamaBirim(m_report->label(u"EdHarcamaBirim"_s))
    , m_edAmbar(m_report->label(u"EdAmbar"_s))
    , m_edTeslimEden(m_report->label(u"EdTeslimEden"_s))
{
    // The count is m_fetchCount - 1 because the request that finds no row is counted too. After 5
    // rows and the final empty request, the counter is 6 and the sentence says 5.
    m_sentence.text(u"Yukarıda adı ve miktarı yazılı, "_s)
        .count([this] { return m_fetchCount - 1; })
        .text(u" kalem taşınır, komisyonumuzca kontrol edilerek dayanak belgeleriyle beraber niteliklerine "
              u"uygun olduğu belirlenmiştir."_s);

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRMUAYENEBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRMUAYENENeedData(moreData); };
    r.label(u"Q5"_s).onPrint = [this](QString &value) { Q5Print(value); };
    r.label(u"QRLabel21"_s).onPrint = [this](QString &value) { QRLabel21Print(value); };
}

QStringList TfrmMUAYENE::elementNames() const
{
    return ListForm::elementNames() + QStringList{u"Q5"_s, u"QRLabel21"_s};
}

void TfrmMUAYENE::QRMUAYENEBeforePrint()
{
    startList();
    m_fetchCount = 0;
    // Q5 starts at "0", and its print handler replaces this with the full sentence.
    m_report->label(u"Q5"_s).caption = u"0"_s;
    // A store named like its spending unit prints the name once.
    if (m_edAmbar.caption == m_edHarcamaBirim.caption)
        m_edHarcamaBirim.caption.clear();
}

void TfrmMUAYENE::QRMUAYENENeedData(bool &moreData)
{
    // Counted before fetching, so the request that ends the data is counted as well, which the
    // minus one in the sentence relies on.
    m_fetchCount += 1;
    fetchRow(moreData);
}

void TfrmMUAYENE::Q5Print(QString &value)
{
    // At a page end the overflowing row has been fetched, so the count is the rows printed so far.
    value = m_sentence.build();
}

void TfrmMUAYENE::QRLabel21Print(QString &value)
{
    // When there is no delivering person, QRLabel21 prints empty; otherwise its own text is left
    // unchanged.
    if (m_edTeslimEden.caption.isEmpty())
        value.clear();
}

} // namespace vesk::forms
