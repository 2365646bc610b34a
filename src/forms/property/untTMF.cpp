/*
 * Sets the four real-property forms on the shared PropertyForm base. Each one gives only its
 * layout resource and a field map, and the base does the fetching, the province grouping and the
 * village cell. The village field number varies by form, and its next field always holds the
 * quarter. The mapped cells therefore skip that pair. Only the annex 6 form adds a handler of its
 * own, which names the coming province on the page-number label.
 */
#include "forms/property/untTMF.h"

#include "text/cp1254.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

// The field maps: which field of a row each cell shows. The village cell is built from the village
// field and the quarter after it.

TfrmTMF2::TfrmTMF2(const Envelope &envelope)
    : PropertyForm(envelope, u":/forms/property/untTMF2.json"_s,
                   {.village = 5,
                    .cells = {{3, u"EdSira"_s},
                              {4, u"Edilce"_s},
                              {7, u"EdTXNo"_s},
                              {8, u"EdCinsi"_s},
                              {9, u"EdPafta"_s},
                              {10, u"EdAda"_s},
                              {11, u"EdParsel"_s},
                              {12, u"EdCilt"_s},
                              {13, u"EdSayfa"_s},
                              {14, u"EdSiran"_s},
                              {15, u"EdAlan"_s},
                              {16, u"EdHisse"_s},
                              {17, u"EdEdinme"_s},
                              {18, u"EdTescil"_s},
                              {19, u"EdNeden"_s},
                              {20, u"EdCikisT"_s},
                              {21, u"EdTarihA"_s},
                              {22, u"EdANo"_s},
                              {23, u"EdAciklama"_s}}})
{}

// This form has the same village pair as annex 2. Fields 13 to 20 hold the borders and the address
// instead of the volume, page and entry cells.
TfrmTMF3::TfrmTMF3(const Envelope &envelope)
    : PropertyForm(envelope, u":/forms/property/untTMF3.json"_s,
                   {.village = 5, .cells = {{3, u"EdSira"_s},    {4, u"Edilce"_s},   {7, u"EdTXNo"_s},
                                            {8, u"EdCinsi"_s},   {9, u"EdPafta"_s},  {10, u"EdAda"_s},
                                            {11, u"EdParsel"_s}, {12, u"EdAlan"_s},  {13, u"EdDogu"_s},
                                            {14, u"EdBati"_s},   {15, u"EdKuzey"_s}, {16, u"EdGuney"_s},
                                            {17, u"EdMevki"_s},  {18, u"EdCadde"_s}, {19, u"EdSokak"_s},
                                            {20, u"Edilgisi"_s}, {21, u"EdNeden"_s}, {22, u"EdCikisT"_s},
                                            {23, u"EdTarihA"_s}, {24, u"EdANo"_s},   {25, u"EdAciklama"_s}}})
{}

// Every field here sits one place later than in annex 2, so village 6 reads fields 6 and 7.
TfrmTMF4::TfrmTMF4(const Envelope &envelope)
    : PropertyForm(
          envelope, u":/forms/property/untTMF4.json"_s,
          {.village = 6,
           .cells = {{4, u"EdSira"_s},    {5, u"Edilce"_s},     {8, u"EdTXNo"_s},    {9, u"EdCinsi"_s},
                     {10, u"EdPafta"_s},  {11, u"EdAda"_s},     {12, u"EdParsel"_s}, {13, u"EdCilt"_s},
                     {14, u"EdSayfa"_s},  {15, u"EdSiran"_s},   {16, u"EdAlan"_s},   {17, u"EdHisse"_s},
                     {18, u"EdMevki"_s},  {19, u"EdCadde"_s},   {20, u"EdSokak"_s},  {21, u"EdEdinme"_s},
                     {22, u"EdTescil"_s}, {23, u"EdNeden"_s},   {24, u"EdCikisT"_s}, {25, u"EdTarihA"_s},
                     {26, u"EdANo"_s},    {27, u"EdAciklama"_s}}})
{}

// Village 4 reads fields 4 and 5. The acquisition spans three cells, at fields 16, 17 and 18.
TfrmTMF6::TfrmTMF6(const Envelope &envelope)
    : PropertyForm(
          envelope, u":/forms/property/untTMF6.json"_s,
          {.village = 4,
           .cells = {{2, u"EdSira"_s},     {3, u"Edilce"_s},     {6, u"EdTXNo"_s},     {7, u"EdCinsi"_s},
                     {8, u"EdPafta"_s},    {9, u"EdAda"_s},      {10, u"EdParsel"_s},  {11, u"EdCilt"_s},
                     {12, u"EdSayfa"_s},   {13, u"EdSiran"_s},   {14, u"EdAlan"_s},    {15, u"EdHisse"_s},
                     {16, u"EdEdinme"_s},  {17, u"EdEdinmeT"_s}, {18, u"EdEdinmeS"_s}, {19, u"EdTescil"_s},
                     {20, u"EdNeden"_s},   {21, u"EdCikisT"_s},  {22, u"EdTarihA"_s},  {23, u"EdANo"_s},
                     {24, u"EdAciklama"_s}}})
{
    // This handler is set after the base constructor, so the base's report handlers are left as
    // they were.
    m_report->label(u"QRSysData3"_s).onPrint = [this](QString &value) { QRSysData3Print(value); };
}

QStringList TfrmTMF6::elementNames() const
{
    // The base's names are kept and the page-number label is added, because this form also writes
    // to QRSysData3.
    return PropertyForm::elementNames() << u"QRSysData3"_s;
}

void TfrmTMF6::QRSysData3Print(QString &value)
{
    const QByteArray province = comingProvince();
    // When no province is coming, the page-number text is left unchanged. Otherwise "2" becomes "2
    // / " followed by the decoded name.
    if (!province.isEmpty())
        value += u" / "_s + FromCp1254(province);
}

} // namespace vesk::forms
