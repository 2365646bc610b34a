/*
 * Prints the value-determination minutes. Fixed fields fill the header and the commission's
 * signatures, rows fill the price columns, and Q5 prints the decision sentence built from the
 * meeting date (fixed field 4) and the decision number (fixed field 2). BeforePrint adds "Tutanak
 * No: " and "Tarih: " before the number and date captions.
 */
#include "forms/lists/untTesbit.h"

#include "text/cp1254.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmTesbit::TfrmTesbit(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untTesbit.json"_s, 0,
               {{1, u"EdHarcamaBirim"_s},
                {2, u"EdTutanakNo"_s},
                {4, u"EdTarih"_s},
                {5, u"EdBaskan"_s},
                {6, u"EdBaskanUnvan"_s},
                {7, u"EdUye1"_s},
                {8, u"EdUye1Unvan"_s},
                {9, u"EdUye2"_s},
                {10, u"EdUye2Unvan"_s},
                {11, u"EdKontrol"_s},
                {12, u"EdKontrolUnvan"_s}},
               {{1, u"EdSira"_s}, {2, u"EdKod"_s}, {3, u"EdAdi"_s}, {4, u"EdBirim"_s}, {5, u"EdFiyat"_s}})
{
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTesbitBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRTesbitNeedData(moreData); };
    r.label(u"Q5"_s).onPrint = [this](QString &value) { Q5Print(value); };
}

QStringList TfrmTesbit::elementNames() const
{
    return ListForm::elementNames() << u"Q5"_s;
}

void TfrmTesbit::QRTesbitBeforePrint()
{
    startList();
    engine::Label &number = m_report->label(u"EdTutanakNo"_s);
    // Prefixes are added to the captions already present. The Q5 sentence reads the raw fixed
    // fields instead, so these prefixes never appear in it.
    number.caption = u"Tutanak No: "_s + number.caption;
    engine::Label &date = m_report->label(u"EdTarih"_s);
    date.caption = u"Tarih: "_s + date.caption;
    // Q5 starts at "0", and its print handler replaces the whole text.
    m_report->label(u"Q5"_s).caption = u"0"_s;
}

void TfrmTesbit::QRTesbitNeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmTesbit::Q5Print(QString &value)
{
    // Both fixed fields are converted from code page 1254; if one is empty, only the surrounding
    // words remain.
    value = u"Değer Tespit Komisyonumuz, "_s + FromCp1254(m_envelope.fixedField(4)) +
            u" tarihli toplantısında, "_s + FromCp1254(m_envelope.fixedField(2)) +
            u" numaralı kararı ile, listede adı ve özellikleri gösterilen taşınırların birim fiyatlarını "
            u"yukarıdaki gibi tespit etmiştir."_s;
}

} // namespace vesk::forms
