/*
 * Prints the payment order. 32 fixed fields fill the header and 16 row fields fill each account
 * line. Some row fields are placed out of label order: 5 and 4 go to Ed3 and Ed4; 7, 8, 9 and 6 go
 * to Ed5 through Ed8; and 16, 15 and 14 go to the debit, credit and detail columns. The
 * signature-row date lines get a blank day and month with the year from EdYil. The total and
 * in-words labels print fixed text, so no line is summed here.
 */
#include "forms/lists/untOdeme.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmOdeme::TfrmOdeme(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untOdeme.json"_s, 0,
               {{1, u"EdMuhasebeKodu"_s},
                {2, u"EdMuhasebeAdi"_s},
                {3, u"EdKurumKodu1"_s},
                {4, u"EdKurumKodu2"_s},
                {5, u"EdKurumKoduBirim"_s},
                {6, u"EdYil"_s},
                {7, u"EdYevmiyeTarihi"_s},
                {8, u"EdYevmiyeNo"_s},
                {9, u"EdKurumAdi"_s},
                {10, u"EdBirimAdi"_s},
                {11, u"EdBankaHesapNo"_s},
                {12, u"EdVergiDairesi"_s},
                {13, u"EdVergiNo"_s},
                {14, u"EdBankaSube"_s},
                {15, u"EdGeldigiYer"_s},
                {16, u"EdOdemeNo"_s},
                {17, u"EdTahakkuk"_s},
                {18, u"EdIndirim"_s},
                {19, u"EdOdenecek"_s},
                {20, u"EdKesinti"_s},
                {21, u"EdCekNo"_s},
                {22, u"EdMemur"_s},
                {23, u"EdSef"_s},
                {24, u"EdMuhasebeci"_s},
                {25, u"EdDayanakTuru"_s},
                {26, u"EdFatTarihi"_s},
                {27, u"EdFatTutar"_s},
                {28, u"EdFatNosu"_s},
                {29, u"EdKontrol"_s},
                {30, u"EdEkler"_s},
                {31, u"EdHarcamaYetkilisi"_s},
                {32, u"EdMuhasebeYetkilisi"_s}},
               {{1, u"EdHesapNo"_s},
                {2, u"Ed1"_s},
                {3, u"Ed2"_s},
                {5, u"Ed3"_s},
                {4, u"Ed4"_s},
                {7, u"Ed5"_s},
                {8, u"Ed6"_s},
                {9, u"Ed7"_s},
                {6, u"Ed8"_s},
                {10, u"Ed9"_s},
                {11, u"Ed10"_s},
                {12, u"Ed11"_s},
                {13, u"Ed12"_s},
                {16, u"EdBorc"_s, F::Money},
                {15, u"EdAlacak"_s},
                {14, u"EdAyrinti"_s}})
    , m_dateLines(*m_report, {u"EdYil1"_s, u"EdYil2"_s, u"EdYil3"_s})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTMY6ABeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QROdemeNeedData(moreData); };
    r.label(u"EdBorcYekun"_s).onPrint = [this](QString &value) { EdBorcYekunPrint(value); };
    // The credit total uses the debit handler, so both labels print the same word.
    r.label(u"EdAlacakYekun"_s).onPrint = [this](QString &value) { EdBorcYekunPrint(value); };
    r.label(u"EdYaziile"_s).onPrint = [this](QString &value) { EdYaziilePrint(value); };
    r.label(u"EdYaziileAldim"_s).onPrint = [this](QString &value) { EdYaziileAldimPrint(value); };
}

QStringList TfrmOdeme::elementNames() const
{
    return ListForm::elementNames() + m_dateLines.names() +
           QStringList{u"EdBorcYekun"_s, u"EdAlacakYekun"_s, u"EdYaziile"_s, u"EdYaziileAldim"_s};
}

// The report's BeforePrint carries the delivery certificate's handler name.
void TfrmOdeme::QRTMY6ABeforePrint()
{
    startList();
    // The three date lines of the signature row, with the budget year.
    const QString date = u"..../..../"_s + m_report->label(u"EdYil"_s).caption;
    for (const QString &name : m_dateLines.names())
        m_dateLines.mark(name, date);
}

void TfrmOdeme::QROdemeNeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmOdeme::EdBorcYekunPrint(QString &value)
{
    // Fixed text for both totals, since nothing here sums the lines.
    value = u"Yapılacak"_s;
}

void TfrmOdeme::EdYaziilePrint(QString &value)
{
    // Fixed sentence in place of an amount in words.
    value = u"Yukarıda Yazılı  gider tahakkuk ettirilmiştir. Ödenmesi / Mahsubu gerekir"_s;
}

void TfrmOdeme::EdYaziileAldimPrint(QString &value)
{
    // The amount itself is left blank between the two words, to be written by hand.
    value = u"Yalnız  aldım."_s;
}

} // namespace vesk::forms
