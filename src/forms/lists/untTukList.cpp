/*
 * Prints consumption per unit with a page total and a cumulative total. After each printed detail
 * band, its quantity (column 3) and amount (column 4) are added to both the page sums and the
 * cumulative sums. At each page end the page sums are zeroed. ShowTotal binds the four total
 * labels to these sums, and BeforePrint zeroes all four sums and supplies default firm and heading
 * captions.
 */
#include "forms/lists/untTukList.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmTukList::TfrmTukList(const Envelope &envelope)
    : ListForm(
          envelope, u":/forms/lists/untTukList.json"_s, 1, {{1, u"EdFirma"_s}, {2, u"EdBaslik"_s}},
          {{1, u"EdSira"_s}, {2, u"EdUrunAdi"_s}, {3, u"EdAdet"_s, F::Money}, {4, u"EdTopFiyat"_s, F::Money}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTukListBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTukListNeedData(moreData); };
    // Only a band reported as printed adds its values to the sums.
    r.band(u"QRSubDetail5"_s).afterPrint = [this](bool printed) {
        if (printed)
            QRSubDetail5AfterPrint();
    };
    r.onEndPage = [this] { QRTukListEndPage(); };
    // Drawn at each page end, before the page sums are cleared.
    ShowTotal(r.label(u"EdKumAd"_s), m_totalQuantity, CurrencyIfPositive);
    ShowTotal(r.label(u"EdKumFiyat"_s), m_totalAmount, CurrencyIfPositive);
    ShowTotal(r.label(u"EdYekAd"_s), m_pageQuantity, CurrencyIfPositive);
    ShowTotal(r.label(u"EdYekFiyat"_s), m_pageAmount, CurrencyIfPositive);
}

QStringList TfrmTukList::elementNames() const
{
    return ListForm::elementNames() +
           QStringList{u"EdKumAd"_s, u"EdKumFiyat"_s, u"EdYekAd"_s, u"EdYekFiyat"_s};
}

void TfrmTukList::QRTukListBeforePrint()
{
    startList();
    m_pageQuantity = m_pageAmount = m_totalQuantity = m_totalAmount = 0;
    // The default text applies only when the fixed field leaves the caption without its own text.
    DefaultCaption(m_report->label(u"EdFirma"_s), u"Tüm Birimler"_s);
    DefaultCaption(m_report->label(u"EdBaslik"_s), u"BİRİMLERDEKİ TAŞINIR LİSTESİ"_s);
}

void TfrmTukList::QRTukListNeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmTukList::QRSubDetail5AfterPrint()
{
    // Column 3 holds the quantity and column 4 the amount, matching the EdAdet and EdTopFiyat
    // columns.
    const double quantity = m_rows.printingAmount(3);
    const double amount = m_rows.printingAmount(4);
    m_pageQuantity += quantity;
    m_totalQuantity += quantity;
    m_pageAmount += amount;
    m_totalAmount += amount;
}

void TfrmTukList::QRTukListEndPage()
{
    // Example: bands of 3 and 5 on page one give a page quantity and a cumulative quantity of 8.
    // After this reset the page quantity restarts at 0, while the cumulative quantity stays 8 and
    // grows on the next page.
    m_pageQuantity = 0;
    m_pageAmount = 0;
}

} // namespace vesk::forms
