#include "forms/framework/reportform.h"

#include "engine/layout.h"

namespace vesk::forms {

ReportForm::ReportForm(const Envelope &envelope, const QString &layoutPath)
    : m_envelope(envelope)
    , m_report(engine::LoadLayout(layoutPath))
{}

ReportForm::~ReportForm() = default;

} // namespace vesk::forms
