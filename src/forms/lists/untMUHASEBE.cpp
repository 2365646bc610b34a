/*
 * Prints the accounting summary of one entry voucher. Each fetched row fills the amount, code and
 * description columns and adds its amount (field 3) to a running total that EdYekun prints.
 * BeforePrint resets that total and writes the heading from the voucher number (fixed field 1) and
 * its date (fixed field 2).
 */
#include "forms/lists/untMUHASEBE.h"

#include "text/cp1254.h"
#include "text/fields.h"
#include "text/numbers.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;
using F = FieldFormat;

TfrmMUHASEBE::TfrmMUHASEBE(const Envelope &envelope)
    : ListForm(envelope, u":/forms/lists/untMUHASEBE.json"_s, 1, {},
               {{3, u"EdTutar"_s, F::Money}, {2, u"EdKod"_s}, {4, u"EdAciklama"_s}})
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) {
        m_detail.fill(row, place);
        // Field 3 is both the printed money column and the summed value, so the total matches the
        // listed amounts.
        m_runningAmount += ConvertAt(place, 3, [&] { return ParseAmount(FieldAt(row, "|", 3)); });
    };
    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRMUAYENEBeforePrint(); };
    r.onNeedData = [this](bool &moreData) { QRMUHASEBENeedData(moreData); };
    r.label(u"EdYekun"_s).onPrint = [this](QString &value) { EdYekunPrint(value); };
}

QStringList TfrmMUHASEBE::elementNames() const
{
    return ListForm::elementNames() << u"Baslik"_s << u"EdYekun"_s;
}

// The report's BeforePrint carries the inspection minutes' handler name.
void TfrmMUHASEBE::QRMUAYENEBeforePrint()
{
    startList();
    // Reset before the first fetch, so a reprint starts the sum from zero.
    m_runningAmount = 0;
    // The literal parts are converted to code page 1254 so that they join the raw fixed-field
    // bytes in one encoding.
    SetCaption(
        m_report->label(u"Baslik"_s),
        m_envelope.fixedField(1) + ToCp1254(u" numaralı ") + m_envelope.fixedField(2) +
            ToCp1254(u" tarihli giriş taşınır işlem fişinin muhasebede kullanılmak üzere çıkarılmış özeti"));
}

void TfrmMUHASEBE::QRMUHASEBENeedData(bool &moreData)
{
    fetchRow(moreData);
}

void TfrmMUHASEBE::EdYekunPrint(QString &value)
{
    // Prints the sum of every row fetched so far, formatted by RunningValue.
    value = FromCp1254(RunningValue(m_runningAmount));
}

} // namespace vesk::forms
