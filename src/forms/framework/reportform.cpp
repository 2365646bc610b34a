/*
 * Loads each layout into its own report, keeps the first one as the main report and finds the
 * others by name.
 */
#include "forms/framework/reportform.h"

#include "engine/layout.h"
#include "text/errors.h"

namespace vesk::forms {

ReportForm::ReportForm(const Envelope &envelope, std::initializer_list<QString> layoutPaths)
    : m_envelope(envelope)
{
    for (const QString &path : layoutPaths)
        m_reports.push_back(engine::LoadLayout(path));
    m_report = m_reports.front().get();
}

ReportForm::~ReportForm() = default;

engine::Report &ReportForm::report(const QString &name)
{
    // Names are compared exactly and the first match wins; a name that is not found throws, with
    // that name in the message.
    for (const auto &report : m_reports) {
        if (report->name == name)
            return *report;
    }
    throw FileFormatError(QStringLiteral("Formda «%1» adlı rapor yok.").arg(name));
}

} // namespace vesk::forms
