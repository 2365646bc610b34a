#pragma once

#include "forms/framework/reportform.h"
#include "report/routetable.h"
#include "text/envelope.h"

#include <QString>
#include <memory>
#include <optional>

namespace vesk::report {

// An envelope made ready for the preview: its route, the form made for it, and the report of the
// form to show, with the title, tag and label captions of the route applied.
struct PreparedReport
{
    enum class Outcome {
        Ready,         // `form` and `report` are set
        NoData,        // the envelope has no data rows: `message` is "Raporlanacak data mevcut değil..."
        UnknownCode,   // the code is in no row of the table: nothing opens, nothing is said
        NotAvailable,  // a known form this version does not have: `message` says so
        SpecialWindow, // the route opens a window of its own (labels, scanner, handheld terminal)
    };
    Outcome outcome = Outcome::NoData;
    std::optional<Route> route;
    std::unique_ptr<forms::ReportForm> form;
    engine::Report *report = nullptr;
    QString message;
};

// Route -> form -> settings, the one way both the program and the renderer prepare a report. The
// form keeps a reference to `envelope`, which must outlive it. A layout or a setting that does
// not fit its form throws FileFormatError.
PreparedReport PrepareReport(const Envelope &envelope);

// Makes the form of `route` and applies the route's title, tag and captions to it; nullptr when
// this version has no such form.
std::unique_ptr<forms::ReportForm> CreateReportForm(const Route &route, const Envelope &envelope);

// The report of `form` that `route` shows: the one named by the route, else the form's main one.
engine::Report &ReportOfRoute(forms::ReportForm &form, const Route &route);

QString NoDataMessage();

} // namespace vesk::report
