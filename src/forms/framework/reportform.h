#pragma once

#include "engine/report.h"
#include "text/envelope.h"

#include <QString>
#include <QStringList>
#include <initializer_list>
#include <memory>
#include <vector>

namespace vesk::forms {

// A report form: one or more report definitions (layout files) plus the handlers that fill them
// from the envelope. Never shown itself; only one of its reports is previewed. Most forms hold one
// report; the real-property determination minutes hold a front and a back page.
class ReportForm
{
public:
    // `layoutPaths`: one layout resource per report, the first is the form's main report.
    ReportForm(const Envelope &envelope, std::initializer_list<QString> layoutPaths);
    ReportForm(const Envelope &envelope, const QString &layoutPath)
        : ReportForm(envelope, {layoutPath})
    {}
    virtual ~ReportForm();
    ReportForm(const ReportForm &) = delete;
    ReportForm &operator=(const ReportForm &) = delete;

    // The main report.
    engine::Report &report() { return *m_reports.front(); }
    // The report of that name (the layout's "name"); throws FileFormatError naming it when missing.
    engine::Report &report(const QString &name);
    const std::vector<std::unique_ptr<engine::Report>> &reports() const { return m_reports; }

    const Envelope &envelope() const { return m_envelope; }

    // The form's Tag: voucher direction (1 entry, 2 exit) or list kind (1 entry list, 2 exit list).
    int tag() const { return m_tag; }
    void setTag(int tag) { m_tag = tag; }

    // Every element name the handlers use; a test checks each exists in one of the form's reports.
    // Names looked up in the constructor are checked anyway (a missing one throws there).
    virtual QStringList elementNames() const { return {}; }

protected:
    const Envelope &m_envelope;
    std::vector<std::unique_ptr<engine::Report>> m_reports;
    // The main report, for handlers written against one report.
    engine::Report *m_report = nullptr;
    int m_tag = 0;
};

} // namespace vesk::forms
