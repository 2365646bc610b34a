#pragma once

#include "text/envelope.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <functional>
#include <memory>
#include <optional>
#include <utility>

namespace vesk::forms {
class ReportForm;
}

namespace vesk::report {

// What a report code opens: a report form with its title and settings, or a special window.
struct Route
{
    enum class Kind { ReportForm, LabelWindow, Scanner, HandheldTerminal };
    Kind kind = Kind::ReportForm;
    QByteArray formClass; // "TfrmTMY5"
    QString title;        // "T.M.Y.5 - Taşınır İşlem Fişi"; empty for special windows
    int tag = 0;          // set on the form when non-zero
    QList<std::pair<QString, QString>> labelCaptions; // label name -> caption, applied before preview
    QByteArray reportName; // for forms holding two reports (TfrmTTesbit): which one; else empty
};

// The code table, compared exactly and case-sensitively in order; nullopt for an unknown code.
std::optional<Route> RouteFor(const Envelope &envelope);

// Creates the form class of a route; nullptr when that form is not available in this version.
std::unique_ptr<forms::ReportForm> CreateReportForm(const Route &route, const Envelope &envelope);

// Turkish text shown when a known code's form is not available in this version.
QString NotAvailableMessage(const Route &route);

} // namespace vesk::report
