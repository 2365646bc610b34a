/*
 * Checks every registered form and every layout file compiled into the program. Each form is made
 * over a small envelope. Its report names must be unique. Each element name the form lists must be
 * an element or band in one of its reports. Each route row for the form's class must create its
 * report form without throwing.
 */
#include "formtesting.h"

#include "engine/layout.h"
#include "forms/formregistry.h"
#include "report/preparation.h"
#include "report/routetable.h"

#include "text/errors.h"
#include <algorithm>

#include <QDirIterator>
#include <QSet>
#include <gtest/gtest.h>

using namespace vesk;
using namespace Qt::StringLiterals;

namespace {

class LayoutsTest : public ::testing::Test
{
protected:
    static void SetUpTestSuite() { forms::testing::EnsureApplication(); }
};

// Looks up elements first, then bands; a missing band shows up as FileFormatError, which becomes
// false.
bool HasName(engine::Report &report, const QString &name)
{
    if (report.hasElement(name))
        return true;
    try {
        report.band(name);
        return true;
    } catch (const FileFormatError &) {
        return false;
    }
}

// Every registered form, made for an envelope: its layouts load, every element its handlers name
// is in one of its reports, and every report a route asks of it exists. A new form cannot escape.
TEST_F(LayoutsTest, EveryRegisteredFormHasWhatItsHandlersAndRoutesName)
{
    const Envelope envelope = forms::testing::MakeEnvelope("X", "G", {}, {{u"1"_s}});
    ASSERT_FALSE(forms::RegisteredForms().empty());
    for (const forms::FormEntry &entry : forms::RegisteredForms()) {
        SCOPED_TRACE(entry.className);
        std::unique_ptr<forms::ReportForm> form;
        ASSERT_NO_THROW(form = entry.create(envelope));
        ASSERT_TRUE(form);
        QStringList reportNames;
        for (const auto &report : form->reports())
            reportNames << report->name;
        // A set of the names being smaller than the list means two reports share a name.
        EXPECT_EQ(reportNames.size(), QSet<QString>(reportNames.begin(), reportNames.end()).size())
            << reportNames.join(u", "_s).toStdString();
        for (const QString &name : form->elementNames()) {
            const bool found = std::any_of(form->reports().begin(), form->reports().end(),
                                           [&](const auto &report) { return HasName(*report, name); });
            EXPECT_TRUE(found) << name.toStdString();
        }
        for (const report::RouteRow &row : report::RouteTable()) {
            if (row.formClass != QByteArrayView(entry.className))
                continue;
            // Each route gets its own copy of the envelope carrying the row's code, since the
            // route is computed from the envelope.
            Envelope routed = envelope;
            routed.code = row.code;
            const report::Route route = row.route(routed);
            EXPECT_NO_THROW(report::CreateReportForm(route, routed)) << row.code;
        }
    }
}

// Every layout file compiled into the program reads without error.
TEST_F(LayoutsTest, EveryLayoutLoads)
{
    int layouts = 0;
    // Walks the :/forms resource tree, subfolders included, for JSON files.
    QDirIterator it(u":/forms"_s, {u"*.json"_s}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString path = it.next();
        EXPECT_NO_THROW(engine::LoadLayout(path)) << path.toStdString();
        ++layouts;
    }
    // Requiring at least one layout keeps the test from passing when no resources are found.
    EXPECT_GT(layouts, 0);
}

} // namespace
