/*
 * Maps a route to its report form. Only ReportForm routes whose class is TfrmTMY5 get a form, and
 * then the route's non-empty title, non-zero tag and label captions are applied to its main
 * report.
 */
#include "forms/framework/reportform.h"
#include "forms/tmy/untTMY05.h"
#include "report/dispatchtable.h"

namespace vesk::report {

using namespace Qt::StringLiterals;

std::unique_ptr<forms::ReportForm> CreateReportForm(const Route &route, const Envelope &envelope)
{
    if (route.kind != Route::Kind::ReportForm)
        return nullptr;
    std::unique_ptr<forms::ReportForm> form;
    if (route.formClass == "TfrmTMY5")
        form = std::make_unique<forms::TfrmTMY5>(envelope);
    if (!form)
        return nullptr;
    if (!route.title.isEmpty())
        form->report().title = route.title;
    if (route.tag != 0)
        form->setTag(route.tag);
    for (const auto &[label, caption] : route.labelCaptions)
        form->report().label(label).caption = caption;
    return form;
}

QString NotAvailableMessage(const Route &route)
{
    if (!route.title.isEmpty())
        return u"«%1» raporu bu sürümde henüz bulunmuyor."_s.arg(route.title);
    // Special windows have no title, so the message names the form class instead.
    return u"«%1» penceresi bu sürümde henüz bulunmuyor."_s.arg(QString::fromLatin1(route.formClass));
}

} // namespace vesk::report
