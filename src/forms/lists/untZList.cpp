/*
 * Prints an assignment list, either for one holder or for everyone. Fixed field 1 goes to EdFirma,
 * and each row fills the date, voucher, item, registry, person and unit columns. BeforePrint sets
 * two column headings depending on whether EdFirma has text, and elementNames adds those two
 * labels.
 */
#include "forms/lists/untZList.h"

#include "forms/framework/pagelevel.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmZList::TfrmZList(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untZList.json"_s, 1, {{1, u"EdFirma"_s}},
               {{2, u"EdTarih"_s},
                {3, u"EdFisNo"_s},
                {4, u"EdUrunAdi"_s},
                {5, u"Edsicilno"_s},
                {6, u"Edmemur"_s},
                {7, u"Edbirimadi"_s}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRZListBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRZListNeedData(moreData); };
    // Unlike the firm lists, no text handler is passed here, so the page number keeps its default
    // text.
    UsePageNumberHandler(static_cast<engine::PageNumber &>(r.element(u"QRSysData4"_s)));
}

QStringList TfrmZList::elementNames() const
{
    return ListForm::elementNames() << u"QRLabel5"_s << u"QRLabel6"_s;
}

void TfrmZList::QRZListBeforePrint()
{
    startList();
    // One holder's list shows where each item is; the full list shows who holds it.
    const bool holder = !m_report->label(u"EdFirma"_s).caption.isEmpty();
    // With a holder named, the headings read "Birim" and "Oda"; with EdFirma empty, they read
    // "Teslim Alan" and "Birim".
    m_report->label(u"QRLabel5"_s).caption = holder ? u"Birim"_s : u"Teslim Alan"_s;
    m_report->label(u"QRLabel6"_s).caption = holder ? u"Oda"_s : u"Birim"_s;
}

void TfrmZList::QRZListNeedData(bool &moreData)
{
    fetchRow(moreData);
}

} // namespace vesk::forms
