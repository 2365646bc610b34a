/*
 * Turns an envelope into a prepared report by checking, in order, for data rows, a known route, a
 * form-opening route and an available form. It stops at the first check that fails and records
 * that outcome. CreateReportForm looks the class up in the form registry and applies the route
 * settings to the report ReportOfRoute picks.
 */
#include "report/preparation.h"

#include "forms/formregistry.h"

namespace vesk::report {

using namespace Qt::StringLiterals;

QString NoDataMessage()
{
    return u"Raporlanacak data mevcut değil..."_s;
}

engine::Report &ReportOfRoute(forms::ReportForm &form, const Route &route)
{
    if (route.reportName.isEmpty())
        return form.report();
    // A form holding two reports names the one to use; the name is read as Latin-1 bytes.
    return form.report(QString::fromLatin1(route.reportName));
}

std::unique_ptr<forms::ReportForm> CreateReportForm(const Route &route, const Envelope &envelope)
{
    if (route.kind != Route::Kind::ReportForm)
        return nullptr;
    const forms::FormEntry *entry = forms::FindForm(route.formClass);
    if (!entry)
        return nullptr;
    std::unique_ptr<forms::ReportForm> form = entry->create(envelope);
    engine::Report &report = ReportOfRoute(*form, route);
    if (!route.title.isEmpty())
        report.title = route.title;
    if (route.tag != 0)
        form->setTag(route.tag);
    for (const auto &[label, caption] : route.labelCaptions)
        report.label(label).caption = caption;
    return form;
}

PreparedReport PrepareReport(const Envelope &envelope)
{
    PreparedReport prepared;
    // Checked before the route, so an envelope without rows reports no data even when its code is
    // unknown.
    if (!envelope.hasData()) {
        prepared.outcome = PreparedReport::Outcome::NoData;
        prepared.message = NoDataMessage();
        return prepared;
    }
    prepared.route = RouteFor(envelope);
    if (!prepared.route) {
        prepared.outcome = PreparedReport::Outcome::UnknownCode;
        return prepared;
    }
    if (prepared.route->kind != Route::Kind::ReportForm) {
        prepared.outcome = PreparedReport::Outcome::SpecialWindow;
        return prepared;
    }
    prepared.form = CreateReportForm(*prepared.route, envelope);
    if (!prepared.form) {
        prepared.outcome = PreparedReport::Outcome::NotAvailable;
        prepared.message = NotAvailableMessage(*prepared.route);
        return prepared;
    }
    // CreateReportForm returns only the form, so the report is looked up again; the same route
    // picks the same report.
    prepared.report = &ReportOfRoute(*prepared.form, *prepared.route);
    prepared.outcome = PreparedReport::Outcome::Ready;
    return prepared;
}

} // namespace vesk::report
