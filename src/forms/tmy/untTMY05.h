#pragma once

#include "forms/framework/carryover.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/labelset.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"
#include "forms/framework/sentence.h"

namespace vesk::forms {

// T.M.Y.5 "Taşınır İşlem Fişi", the transaction voucher. Tag 1 prints an entry voucher, 2 an exit
// voucher: the signers and the closing sentence go to the matching half of the bottom box.
class TfrmTMY5 : public ReportForm
{
public:
    explicit TfrmTMY5(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY5BeforePrint();
    void QRTMY5NeedData(bool &moreData);
    void QRTMY5EndPage();
    void EdTutarPrint(QString &value);
    void AraTopPrint(QString &value);
    void Q5Print(QString &value);
    void EdKodPrint(QString &value);

private:
    bool isEntry() const { return tag() == 1; }
    void readRow(const QByteArray &row, const FieldPlace &place);
    // The sentence label that does not belong to the voucher's direction.
    engine::Label &otherSentence() { return isEntry() ? m_qc : m_q5; }

    RowCursor m_rows;
    CarryOver m_carry;
    FieldTable m_header;
    FieldTable m_entrySigners;
    FieldTable m_exitSigners;
    LabelSet m_signatureLabels;
    FieldTable m_detail;
    RowFetchSteps m_fetch;
    SentenceInWords m_sentence;

    engine::Label &m_q5;
    engine::Label &m_qc;
    engine::Label &m_edOda;
    engine::Label &m_edSira;
    engine::Label &m_edSicilNo;
    engine::Label &m_edAdi;
    engine::Label &m_edTutar;

    double m_runningQuantity = 0;
    double m_lastSequence = 0;
};

} // namespace vesk::forms
