/*
 * Prints the entry vouchers of one firm. The constructor maps fixed fields 1 and 2 to the firm and
 * total labels and row fields 2 to 9 to the detail columns, then hooks the report's before-print
 * and need-data events. Before printing, the firm caption gets a suffix and the total gets a
 * prefix, and each data request fetches one row.
 */
#include "forms/lists/untFirma.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmFirma::TfrmFirma(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untFirma.json"_s, 1, {{1, u"EdFirma"_s}, {2, u"EdYekun"_s}},
               {{2, u"EdFisNo"_s},
                {3, u"EdFisTarih"_s},
                {4, u"EdDayNo"_s},
                {5, u"EdDayTarih"_s},
                {6, u"EdMuaNo"_s},
                {7, u"EdMuaTarih"_s},
                {8, u"EdTeslimEden"_s},
                {9, u"EdUnvani"_s}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRFirmaBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRFirmaNeedData(moreData); };
    // The page number element takes its text from PageWordText instead of the default handler.
    UsePageNumberHandler(static_cast<engine::PageNumber &>(r.element(u"QRSysData1"_s)), PageWordText);
}

void TfrmFirma::QRFirmaBeforePrint()
{
    startList();
    engine::Label &firm = m_report->label(u"EdFirma"_s);
    // The caption is extended, not replaced, so it keeps the firm name it already holds from fixed
    // field 1; running this twice on one report would repeat the suffix.
    firm.caption += u" isimli firmadan girişi yapılan Taşınır İşlem Fişleri"_s;
    engine::Label &total = m_report->label(u"EdYekun"_s);
    total.caption = u"Toplam Ciro: "_s + total.caption;
}

void TfrmFirma::QRFirmaNeedData(bool &moreData)
{
    fetchRow(moreData);
}

} // namespace vesk::forms
