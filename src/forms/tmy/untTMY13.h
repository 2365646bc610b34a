#pragma once

#include "forms/framework/reportform.h"
#include "forms/framework/schedule.h"
#include "forms/framework/sentence.h"

namespace vesk::forms {

// T.M.Y.13 "Taşınır Sayım ve Döküm Cetveli": one group of pages per first-level account, closed on
// every page by the count board's sentence with the group's items and amount in words.
class TfrmTMY13 : public ReportForm
{
public:
    explicit TfrmTMY13(const Envelope &envelope);

    QStringList elementNames() const override;

    void EdAlttakiYaziPrint(QString &value);

private:
    Schedule m_schedule;
    SentenceInWords m_sentence;
};

} // namespace vesk::forms
