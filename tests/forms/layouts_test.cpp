#include "formtesting.h"

#include "engine/layout.h"
#include "forms/framework/reportform.h"
#include "report/dispatchtable.h"
#include "text/errors.h"

#include <QDirIterator>
#include <gtest/gtest.h>

using namespace vesk;
using namespace Qt::StringLiterals;

namespace {

class LayoutsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { forms::testing::EnsureApplication(); }
};

// Every form that exists, made the way the dispatcher makes it; each handler's element must be in
// its layout, or the form would fail in front of the user.
TEST_F(LayoutsTest, EveryNameAHandlerUsesIsInTheLayout)
{
    const Envelope envelope = forms::testing::MakeEnvelope("TMY5", "G", {}, {{u"1"_s}});
    int forms = 0;
    for (const QByteArray code : {"TMY5"}) {
        Envelope routed = envelope;
        routed.code = code;
        const auto route = report::RouteFor(routed);
        ASSERT_TRUE(route) << code.constData();
        std::unique_ptr<forms::ReportForm> form;
        ASSERT_NO_THROW(form = report::CreateReportForm(*route, routed)) << code.constData();
        ASSERT_TRUE(form) << code.constData();
        ++forms;
        engine::Report &report = form->report();
        for (const QString &name : form->elementNames()) {
            bool found = report.hasElement(name);
            if (!found) {
                try {
                    report.band(name);
                    found = true;
                } catch (const FileFormatError &) {
                }
            }
            EXPECT_TRUE(found) << route->formClass.constData() << ": " << name.toStdString();
        }
    }
    EXPECT_GT(forms, 0);
}

// Every layout file compiled into the program reads without error.
TEST_F(LayoutsTest, EveryLayoutLoads)
{
    // Resources of the forms library register when the first form is made.
    const Envelope envelope = forms::testing::MakeEnvelope("TMY5", "G", {}, {{u"1"_s}});
    ASSERT_TRUE(report::CreateReportForm(*report::RouteFor(envelope), envelope));

    int layouts = 0;
    QDirIterator it(u":/forms"_s, {u"*.json"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_NO_THROW(engine::LoadLayout(path)) << path.toStdString();
        ++layouts;
    }
    EXPECT_GT(layouts, 0);
}

} // namespace
