/*
 * Prints the entry vouchers of every firm. Row field 2 fills the firm column, fixed field 2 fills
 * the total, and the page number uses PageWordText. BeforePrint puts "Toplam Ciro: " before the
 * total caption, and each data request fetches one row.
 */
#include "forms/lists/untTumFirma.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmTumFirma::TfrmTumFirma(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untTumFirma.json"_s, 1, {{2, u"EdYekun"_s}},
               {{2, u"EdFirma"_s},
                {3, u"EdFisNo"_s},
                {4, u"EdFisTarih"_s},
                {5, u"EdDayNo"_s},
                {6, u"EdDayTarih"_s},
                {7, u"EdMuaNo"_s},
                {8, u"EdMuaTarih"_s},
                {9, u"EdTeslimEden"_s}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTumFirmaBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTumFirmaNeedData(moreData); };
    UsePageNumberHandler(static_cast<engine::PageNumber &>(r.element(u"QRSysData1"_s)), PageWordText);
}

void TfrmTumFirma::QRTumFirmaBeforePrint()
{
    startList();
    engine::Label &total = m_report->label(u"EdYekun"_s);
    // Prefixing keeps the total already placed in the label from fixed field 2.
    total.caption = u"Toplam Ciro: "_s + total.caption;
}

void TfrmTumFirma::QRTumFirmaNeedData(bool &moreData)
{
    fetchRow(moreData);
}

} // namespace vesk::forms
