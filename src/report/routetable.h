#pragma once

#include "text/envelope.h"

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringView>
#include <array>
#include <optional>
#include <span>
#include <utility>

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
    QByteArray reportName; // for forms holding several reports: the one previewed; else empty
};

// One row of the code table. Rows are compared in order; the first that matches decides.
struct RouteRow
{
    // How the form's tag is set.
    enum class Tag {
        None,
        Fixed,    // `tag`
        Direction // 1 (entry) when the report variant is "G", else 2 (exit)
    };
    struct Caption
    {
        QStringView label;
        QStringView caption;
    };

    const char *code = "";
    bool codePrefix = false; // the code matches every code that begins with it
    // The row applies only when fixed field `whenField` equals `whenValue` exactly (0: always).
    int whenField = 0;
    const char *whenValue = "";
    Route::Kind kind = Route::Kind::ReportForm;
    const char *formClass = "";
    QStringView title{};
    Tag tagRule = Tag::None;
    int tag = 0;
    const char *reportName = "";
    std::array<Caption, 4> captions{};

    bool matches(const Envelope &envelope) const;
    Route route(const Envelope &envelope) const;
};

// The code table, in the order of comparison.
std::span<const RouteRow> RouteTable();

// The route of the envelope's report code, compared exactly and case-sensitively in the table's
// order; nullopt for an unknown code.
std::optional<Route> RouteFor(const Envelope &envelope);

// Turkish text shown when a known code's form or window is not available in this version.
QString NotAvailableMessage(const Route &route);

} // namespace vesk::report
