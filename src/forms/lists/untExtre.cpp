/*
 * Lists item movements in the units through ListForm, with fixed fields 1 and 2 as unit and title
 * and six columns. BeforePrint starts the list and gives both labels their defaults through
 * DefaultCaption. QRSysData4 prints the page number through the default handler.
 */
#include "forms/lists/untExtre.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmExtre::TfrmExtre(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untExtre.json"_s, 1, {{1, u"EdFirma"_s}, {2, u"EdBaslik"_s}},
               {{1, u"EdTarih"_s},
                {2, u"EdFisNo"_s},
                {3, u"EdUrunAdi"_s},
                {4, u"EdMiktar"_s},
                {5, u"Edmemur"_s},
                {6, u"Edoda"_s}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRExtreBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRExtreNeedData(moreData); };
    UsePageNumberHandler(static_cast<engine::PageNumber &>(r.element(u"QRSysData4"_s)));
}

void TfrmExtre::QRExtreBeforePrint()
{
    startList();
    DefaultCaption(m_report->label(u"EdFirma"_s), u"Tüm Birimler"_s);
    DefaultCaption(m_report->label(u"EdBaslik"_s), u"BİRİMLERDEKİ TAŞINIR EKSTRESİ"_s);
}

void TfrmExtre::QRExtreNeedData(bool &moreData)
{
    fetchRow(moreData);
}

} // namespace vesk::forms
