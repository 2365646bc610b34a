/*
 * Lists firms through ListForm with five columns (fields 2 to 6) and no header fields. BeforePrint
 * starts the list and NeedData fetches its rows. QRSysData1 prints the page number with
 * PageWordText.
 */
#include "forms/lists/untCiro.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmCiro::TfrmCiro(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untCiro.json"_s, 1, {},
               {{2, u"EdTutar"_s},
                {3, u"EdFirmaAdi"_s},
                {4, u"EdTelefon"_s},
                {5, u"EdVergiDairesi"_s},
                {6, u"EdVergiNo"_s}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRCiroBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRCiroNeedData(moreData); };
    UsePageNumberHandler(static_cast<engine::PageNumber &>(r.element(u"QRSysData1"_s)), PageWordText);
}

void TfrmCiro::QRCiroBeforePrint()
{
    startList();
}

void TfrmCiro::QRCiroNeedData(bool &moreData)
{
    fetchRow(moreData);
}

} // namespace vesk::forms
