/*
 * Lists durable items per unit through ListForm, with fixed field 5 as the unit name and six
 * columns. Field 5 of each row also fills Edmemur. BeforePrint starts the list and gives EdFirma
 * its default through DefaultCaption. QRSysData4 prints the page number with PageColonText.
 */
#include "forms/lists/untDayExtre.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmDayExtre::TfrmDayExtre(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untDayExtre.json"_s, 0, {{5, u"EdFirma"_s}},
               {{1, u"EdTarih"_s},
                {2, u"EdFisNo"_s},
                {3, u"EdUrunAdi"_s},
                {4, u"EdMiktar"_s},
                {5, u"Edmemur"_s},
                {6, u"Edoda"_s}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRDayExtreBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRDayExtreNeedData(moreData); };
    UsePageNumberHandler(static_cast<engine::PageNumber &>(r.element(u"QRSysData4"_s)), PageColonText);
}

void TfrmDayExtre::QRDayExtreBeforePrint()
{
    startList();
    DefaultCaption(m_report->label(u"EdFirma"_s), u"Tüm Birimler"_s);
}

void TfrmDayExtre::QRDayExtreNeedData(bool &moreData)
{
    fetchRow(moreData);
}

} // namespace vesk::forms
