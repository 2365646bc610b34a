/*
 * Checks PrintJob, which runs a report again and prints it in the background. Its done() signal
 * carries an empty text on success or a failure message. WaitDone spins the event loop until
 * done() arrives or a deadline passes. The tests then check the message, isRunning() and whether
 * the PDF exists. The second test shows that a report feeds one run at a time, that cancel() ends
 * a run with no done() and no file, and that the report can start again afterwards.
 */
#include "preview/printjob.h"
#include "samplestore.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QFile>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <optional>

using namespace vesk;

namespace {

// Waits for the job's done() and returns its failure text; nullopt when it never came.
std::optional<QString> WaitDone(PrintJob &job, int ms = 20000)
{
    // The optional stays empty until done() fires, so a signal that never came can be told apart
    // from one that carried an empty text.
    std::optional<QString> result;
    // The context object dies on return, which breaks the connection before result goes out of
    // scope.
    QObject context;
    QObject::connect(&job, &PrintJob::done, &context,
                     [&result](const QString &failure) { result = failure; });
    QDeadlineTimer deadline(ms);
    // Each processEvents call waits at most 20 ms, so the deadline is checked about that often.
    while (!result && !deadline.hasExpired())
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return result;
}

} // namespace

TEST(PrintJob, RunsTheReportAgainThenPrintsOrSaysWhyNot)
{
    struct Case
    {
        const char *name;
        int failAtRow;
        const char *file; // relative to the test folder
        const char *failureStart;
        bool printed;
    };
    // failAtRow 2 makes RowsReport throw on row 2. The third case points into a sub-folder that
    // does not exist, so the printer cannot open its file. Each failureStart is a prefix of the
    // message; a report failure's first line ends with a carriage return.
    const Case cases[] = {
        {"printed from the first row", 0, "ok.pdf", "", true},
        {"a handler fails on row 2", 2, "failed.pdf", "Rapor hazırlanamadı:\r", false},
        {"the file can not be written", 0, "yok/rapor.pdf", "Yazıcı başlatılamadı: \"", false},
    };
    QTemporaryDir dir;
    for (const Case &c : cases) {
        RowsReport rows(3, c.failAtRow);
        QPrinter printer(QPrinter::HighResolution);
        printer.setOutputFormat(QPrinter::PdfFormat);
        const QString file = dir.filePath(QString::fromLatin1(c.file));
        printer.setOutputFileName(file);
        engine::PrintSettings settings;
        settings.copies = 2;
        PrintJob job;
        // start() only says whether the run began; its outcome arrives later through done().
        ASSERT_TRUE(job.start(rows.report, QStringLiteral("Satır Listesi"), settings, printer)) << c.name;
        EXPECT_TRUE(job.isRunning());
        const auto failure = WaitDone(job);
        ASSERT_TRUE(failure.has_value()) << c.name;
        if (!c.printed) {
            // Carriage returns are shown as | so a mismatched message stays readable in the
            // failure output.
            EXPECT_TRUE(failure->startsWith(QString::fromUtf8(c.failureStart)))
                << c.name << ": " << QString(*failure).replace(u'\r', u'|').toStdString();
        }
        // An empty failure text means the run printed, and that must match the case.
        EXPECT_EQ(failure->isEmpty(), c.printed) << c.name;
        EXPECT_FALSE(job.isRunning()) << c.name;
        // A failed run leaves no file behind, not even a partial one.
        EXPECT_EQ(QFile::exists(file), c.printed) << c.name;
        if (c.printed) {
            const QString text =
                QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
            // settings.copies is 2, so each row's text appears twice in the PDF.
            EXPECT_EQ(text.count(QStringLiteral("Satır 1")), 2) << c.name; // the settings' two copies
            EXPECT_EQ(text.count(QStringLiteral("Satır 3")), 2) << c.name;
        }
    }
}

TEST(PrintJob, OneRunAtATimeAndACancelledRunPrintsNothing)
{
    QTemporaryDir dir;
    // With 300 rows, the run is still going when cancel() is called.
    RowsReport rows(300);
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    const QString file = dir.filePath(QStringLiteral("cancelled.pdf"));
    printer.setOutputFileName(file);
    PrintJob job;
    ASSERT_TRUE(job.start(rows.report, QString(), {}, printer));
    // A second start while the first run is active is refused and returns false.
    EXPECT_FALSE(job.start(rows.report, QString(), {}, printer)) << "the report feeds one run at a time";
    // One event pass lets the run get under way before it is cancelled.
    QCoreApplication::processEvents();
    job.cancel();
    EXPECT_FALSE(job.isRunning());
    // A short 300 ms wait is enough to catch a stray done() signal.
    EXPECT_FALSE(WaitDone(job, 300).has_value()) << "a cancelled run reports nothing";
    EXPECT_FALSE(QFile::exists(file));

    // The report can run again after a cancelled run.
    ASSERT_TRUE(job.start(rows.report, QString(), {}, printer));
    const auto failure = WaitDone(job);
    ASSERT_TRUE(failure.has_value());
    EXPECT_TRUE(failure->isEmpty()) << failure->toStdString();
    EXPECT_TRUE(QFile::exists(file));
}
