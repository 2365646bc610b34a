#pragma once

#include "engine/report.h"
#include "text/envelope.h"

#include <QString>
#include <memory>

namespace vesk::forms {

// A report form: one report definition (its layout file) plus the handlers that fill it from the
// envelope. Never shown itself; only its report is previewed.
class ReportForm
{
public:
    ReportForm(const Envelope &envelope, const QString &layoutPath);
    virtual ~ReportForm();
    ReportForm(const ReportForm &) = delete;
    ReportForm &operator=(const ReportForm &) = delete;

    engine::Report &report() { return *m_report; }
    const Envelope &envelope() const { return m_envelope; }

    // The form's Tag: voucher direction (1 entry, 2 exit) or list kind (1 entry list, 2 exit list).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Every element name the handlers use, checked against the layout by a test.
    virtual QStringList elementNames() const = 0;

protected:
    const Envelope &m_envelope;
    std::unique_ptr<engine::Report> m_report;
    int m_tag = 0;
};

} // namespace vesk::forms
