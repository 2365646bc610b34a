#pragma once

#include "forms/framework/carryover.h"
#include "forms/framework/fieldtable.h"
#include "forms/framework/labelset.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"
#include "forms/framework/sentence.h"

namespace vesk::forms {

// T.M.Y.10 "Kayıttan Düşme Teklif ve Onay Tutanağı", the write-off proposal and approval record:
// the goods to be written off, the reason and the disposal marked in their boxes, the commission
// and the approval. The footer shows on every page: "Ara Yekûn" while numbered rows continue,
// "Toplam Yekûn" on the last page.
class TfrmTMY10 : public ReportForm
{
public:
    explicit TfrmTMY10(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTMY10BeforePrint();
    void QRTMY10NeedData(bool &moreData);
    void DetayCAfterPrint();
    void EdTutarPrint(QString &value);
    void AraTopPrint(QString &value);
    void Q5Print(QString &value);

private:
    void markBoxes();

    RowCursor m_rows;
    CarryOver m_carry;
    FieldTable m_header;
    FieldTable m_detail;
    LabelSet m_reasons;
    LabelSet m_disposals;
    RowFetchSteps m_fetch;
    SentenceInWords m_sentence;

    engine::Label &m_edSira;
    engine::Label &m_edTutar;
    engine::Label &m_edKontrol;
    engine::Label &m_edKontrolUnvan;
    engine::Label &m_edKontrol1;
    engine::Label &m_edKontrolUnvan1;
    engine::Label &m_edFisNo;
    engine::Label &m_edYil3;
    engine::Label &m_ed5iseizah;
    engine::Label &m_edDiseizah;

    double m_runningQuantity = 0;
    double m_lastSequence = 0;
};

} // namespace vesk::forms
