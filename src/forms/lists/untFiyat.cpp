/*
 * Prints the price list. Each fetched row fills the mapped detail columns, and this form's own
 * reader then sets the code label from row field 3. elementNames adds EdKod, the one label this
 * form fills itself.
 */
#include "forms/lists/untFiyat.h"

#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

TfrmFiyat::TfrmFiyat(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untFiyat.json"_s, 0, {{1, u"EdHarcamaBirim"_s}, {2, u"EdHesap"_s}},
               {{1, u"EdSira"_s},
                {7, u"EdFisNo"_s},
                {2, u"EdTarih"_s},
                {4, u"EdAdi"_s},
                {5, u"EdBirim"_s},
                {6, u"EdFiyat"_s}})
    , m_edKod(m_report->label(u"EdKod"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) {
        m_detail.fill(row, place);
        // Consumables ("150...") print only the first 13 characters of their number.
        const QByteArray number = FieldAt(row, "|", 3);
        // For example, 1501234567890123 prints as 1501234567890, while 2551234567890123 prints
        // whole; a "150" number shorter than 13 characters also prints whole, because left(13)
        // returns all of it.
        SetCaption(m_edKod, number.startsWith("150") ? number.left(13) : number);
    };
    m_report->beforePrint = [this] { QRFiyatBeforePrint(); };
    m_report->onNeedData = [this](bool &moreData) { QRFiyatNeedData(moreData); };
}

QStringList TfrmFiyat::elementNames() const
{
    return ListForm::elementNames() << u"EdKod"_s;
}

void TfrmFiyat::QRFiyatBeforePrint()
{
    startList();
}

void TfrmFiyat::QRFiyatNeedData(bool &moreData)
{
    fetchRow(moreData);
}

} // namespace vesk::forms
