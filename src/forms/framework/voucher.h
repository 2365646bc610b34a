#pragma once

#include "forms/framework/carryover.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/labelset.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"
#include "forms/framework/sentence.h"

namespace vesk::forms {

// The tables a transaction voucher is described by.
struct VoucherTables
{
    std::initializer_list<FieldBinding> header;       // fixed fields that print whatever the direction
    std::initializer_list<FieldBinding> entrySigners; // fixed fields for the entry half
    std::initializer_list<FieldBinding> exitSigners;  // the same fields for the exit half
    std::initializer_list<QString> signatureLabels;   // every signer label of both halves
    std::initializer_list<FieldBinding> detail;       // the row table
};

// The transaction voucher and its variants (museums and libraries, police): the rows with their
// bold total lines, the page subtotal carried to the next page, the signers of the voucher's
// direction and the closing sentence in words. Tag 1 prints an entry voucher, 2 an exit voucher:
// the signers and the sentence go to the matching half ("Q5" entry, "QC" exit), the other stays
// blank.
//
// Rows are numbered (field 1), with the quantity in field 2 and the amount in field 4; the name
// label "EdAdi" sets the bold style of "EdSicilNo" and "EdTutar" (unnumbered rows with an amount
// are the server's total lines).
class VoucherForm : public ReportForm
{
public:
    VoucherForm(const Envelope &envelope, const QString &layout, const VoucherTables &tables);

    QStringList elementNames() const override;

    void BeforePrint();
    void NeedData(bool &moreData);
    void EndPage();
    void EdTutarPrint(QString &value);
    void AraTopPrint(QString &value);
    void Q5Print(QString &value);

protected:
    // A variant's own rules after the header is filled and after a row's cells are filled.
    virtual void headerRules() {}
    virtual void rowRules(const QByteArray &row) { (void)row; }

    engine::Label &m_edSicilNo;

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
    engine::Label &m_edSira;
    engine::Label &m_edAdi;
    engine::Label &m_edTutar;

    double m_runningQuantity = 0;
    double m_lastSequence = 0;
};

} // namespace vesk::forms
