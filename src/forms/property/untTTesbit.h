#pragma once

#include "forms/framework/fieldtable.h"
#include "forms/framework/labelset.h"
#include "forms/framework/reportform.h"
#include "forms/framework/rowfetch.h"

namespace vesk::forms {

// "Taşınmaz Tespit Tutanağı": the front page (QRTesbit), one property per page, and the back page
// (QRTespitArka), printed once with its captions for filling in by hand.
class TfrmTTesbit : public ReportForm
{
public:
    explicit TfrmTTesbit(const Envelope &envelope);

    QStringList elementNames() const override;

    void QRTesbitBeforePrint();
    // Answers both the report and its detail band.
    void QRTesbitNeedData(bool &moreData);

    // "Sınırları": east, west, north and south (fields 33, 32, 34 and 35), each set one with its
    // label; a part that opens the text, other than the east, prints without its label.
    static QByteArray Borders(const QByteArray &row);

private:
    void readRow(const QByteArray &row, const FieldPlace &place);

    RowCursor m_rows;
    FieldTable m_detail;
    LabelSet m_blank;
    RowFetchSteps m_fetch;
    engine::Label &m_edilce;
    engine::Label &m_edTNo;
    engine::Label &m_edKoy;
    engine::Label &m_edPafta;
    engine::Label &m_edCilt;
    engine::Label &m_edCinsi;
    engine::Label &m_edMevki;
    engine::Label &m_edSinir;
    engine::Label &m_edCinsNitMik;
};

} // namespace vesk::forms
