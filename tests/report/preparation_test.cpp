/*
 * Tests PrepareReport and ReportOfRoute. PrepareReport turns a cut Envelope into an outcome, a
 * message and, only when the outcome is Ready, a built report and form. ReportOfRoute picks one of
 * a form's named reports by the route's report name. With builds tagged envelopes from a code,
 * rows and variant, and App supplies the GUI application the forms need.
 */
#include "report/preparation.h"

#include "forms/formregistry.h"
#include "text/errors.h"

#include <QGuiApplication>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::report;
using namespace Qt::StringLiterals;
using Outcome = PreparedReport::Outcome;

namespace {

QGuiApplication &App()
{
    static int argc = 1;
    static char name[] = "report_preparation_test";
    static char *argv[] = {name, nullptr};
    // The application is created on the first call and never deleted, so every test can call App()
    // and share it.
    static auto *app = new QGuiApplication(argc, argv);
    return *app;
}

Envelope With(const QByteArray &code, const QByteArray &rows = "1|Masa|\r\n", const QByteArray &variant = {})
{
    // The pieces are wrapped in their tags so that Envelope::Cut reads them back as code, variant
    // and rows. By default there is one row and no variant.
    return Envelope::Cut("<SAYFA>" + code + "<SAYFA><TIP>" + variant + "<TIP><DATA>" + rows + "<DATA>");
}

// A form with a front and a back page, as the determination minutes have.
class TwoPageForm : public forms::ReportForm
{
public:
    explicit TwoPageForm(const Envelope &envelope)
        : ReportForm(envelope, {QStringLiteral(VESK_TEST_DATA "/fixtures/layouts/front.json"),
                                QStringLiteral(VESK_TEST_DATA "/fixtures/layouts/back.json")})
    {}
};

TEST(PrepareReport, OneOutcomePerKindOfEnvelope)
{
    App();
    // The first form of the table that this version lacks, whatever that is by now.
    QByteArray missingCode;
    // Finds the first ReportForm route whose form class FindForm cannot find. If every form
    // exists, missingCode stays empty and the last check is skipped.
    for (const RouteRow &row : RouteTable()) {
        if (row.kind == Route::Kind::ReportForm && !forms::FindForm(row.formClass)) {
            missingCode = row.code;
            break;
        }
    }
    // Rows made only of blanks and line breaks, or an empty reply, count as no data and give the
    // same message. Codes match case by case, so "tmy5" is unknown. BARKOD, RESIM and BARKODOKU
    // lead to special windows without a report.
    struct Case
    {
        const char *name;
        Envelope envelope;
        Outcome outcome;
        QString message;
    } cases[] = {
        {"rows and a built form", With("TMY5"), Outcome::Ready, {}},
        {"no rows", With("TMY5", ""), Outcome::NoData, u"Raporlanacak data mevcut değil..."_s},
        {"rows of blanks and line breaks", With("TMY5", " \r\n\r\n "), Outcome::NoData, NoDataMessage()},
        {"an empty reply", Envelope::Cut({}), Outcome::NoData, NoDataMessage()},
        {"a code in lower case", With("tmy5"), Outcome::UnknownCode, {}},
        {"the label window", With("BARKOD"), Outcome::SpecialWindow, {}},
        {"the scanner", With("RESIM"), Outcome::SpecialWindow, {}},
        {"the handheld terminal", With("BARKODOKU"), Outcome::SpecialWindow, {}},
    };
    for (Case &c : cases) {
        SCOPED_TRACE(c.name);
        const PreparedReport prepared = PrepareReport(c.envelope);
        EXPECT_EQ(prepared.outcome, c.outcome);
        EXPECT_EQ(prepared.message, c.message);
        // A report exists exactly when the outcome is Ready.
        EXPECT_EQ(prepared.report != nullptr, c.outcome == Outcome::Ready);
    }
    if (!missingCode.isEmpty()) {
        const PreparedReport prepared = PrepareReport(With(missingCode));
        EXPECT_EQ(prepared.outcome, Outcome::NotAvailable);
        EXPECT_TRUE(prepared.message.endsWith(u"» raporu bu sürümde henüz bulunmuyor."_s));
    }
}

// The route's title and tag are on the report the preview gets, set in one place.
TEST(PrepareReport, TitleAndTagAreApplied)
{
    App();
    // With variant "G" the TMY5 form gets tag 1, and without a variant it gets tag 2. The title
    // comes from the route.
    const Envelope entry = With("TMY5", "1|Masa|\r\n", "G");
    const PreparedReport prepared = PrepareReport(entry);
    ASSERT_EQ(prepared.outcome, Outcome::Ready);
    EXPECT_EQ(prepared.report->title, u"T.M.Y.5 - Taşınır İşlem Fişi"_s);
    EXPECT_EQ(prepared.form->tag(), 1);
    EXPECT_EQ(PrepareReport(With("TMY5")).form->tag(), 2);
}

// The route's report name picks the page shown; captions go to that report, not the other one.
TEST(PrepareReport, TheRouteChoosesAReportOfTheForm)
{
    App();
    const Envelope envelope = With("X");
    TwoPageForm form(envelope);
    // A route with no report name gives the form's first report, the front page named QRFront.
    Route route;
    route.title = u"Arka"_s;
    EXPECT_EQ(&ReportOfRoute(form, route), &form.report());
    EXPECT_EQ(form.report().name, u"QRFront"_s);

    // Naming QRBack returns that same report object, and an unknown name throws FileFormatError.
    route.reportName = "QRBack";
    engine::Report &back = ReportOfRoute(form, route);
    EXPECT_EQ(back.name, u"QRBack"_s);
    EXPECT_EQ(&back, &form.report(u"QRBack"_s));

    route.reportName = "QRYok";
    EXPECT_THROW(ReportOfRoute(form, route), FileFormatError);
}

} // namespace
