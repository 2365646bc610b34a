/*
 * Runs a report asynchronously into a page store owned by the job and prints it once generation
 * finishes, reporting the outcome through done. The generator's finished signal leads to generated
 * and then finish; its failed signal leads straight to finish. Both cancel and finish detach from
 * the generator and delete it and the store on a later turn of the event loop.
 */
#include "preview/printjob.h"

#include "engine/generator.h"
#include "engine/report.h"
#include "preview/print.h"
#include "text/errors.h"

#include <QTimer>

namespace vesk {

PrintJob::PrintJob(QObject *parent)
    : QObject(parent)
{}

PrintJob::~PrintJob()
{
    // Destroying a running job cancels it, so no done signal follows.
    cancel();
}

bool PrintJob::start(engine::Report &report, const QString &title, const engine::PrintSettings &settings,
                     QPrinter &printer)
{
    if (isRunning())
        return false;
    // The generator is given *m_pages, so the store is created first, and the two are later
    // released together.
    m_printer = &printer;
    m_pages = std::make_unique<engine::PageStore>();
    m_pages->setTitle(title);
    m_generator = std::make_unique<engine::ReportGenerator>(report, *m_pages);
    connect(m_generator.get(), &engine::ReportGenerator::progress, this, &PrintJob::progress);
    connect(m_generator.get(), &engine::ReportGenerator::finished, this, [this, title, settings] {
        // The generator's own pages carry the report's settings; the printer's choices win.
        m_pages->setTitle(title);
        m_pages->printSettings() = settings;
        generated();
    });
    connect(m_generator.get(), &engine::ReportGenerator::failed, this,
            [this](const QString &message) { finish(QStringLiteral("Rapor hazırlanamadı:\r") + message); });
    m_generator->start();
    return true;
}

void PrintJob::cancel()
{
    if (!m_generator)
        return;
    m_generator->disconnect(this);
    m_generator->cancel();
    // The generator may be inside its own signal; it goes once control is back in the event loop.
    QTimer::singleShot(0, [generator = m_generator.release(), pages = m_pages.release()] {
        delete generator;
        delete pages;
    });
    m_printer = nullptr;
}

void PrintJob::generated()
{
    QString failure;
    try {
        // A VeskError keeps its own message; any other standard exception gets the "Yazdırılamadı:
        // " prefix.
        PrintStore(*m_pages, *m_printer);
    } catch (const VeskError &error) {
        failure = error.message();
    } catch (const std::exception &error) {
        failure = QStringLiteral("Yazdırılamadı: ") + QString::fromLocal8Bit(error.what());
    }
    finish(failure);
}

void PrintJob::finish(const QString &failure)
{
    if (m_generator) {
        m_generator->disconnect(this);
        QTimer::singleShot(0, [generator = m_generator.release(), pages = m_pages.release()] {
            delete generator;
            delete pages;
        });
    }
    m_printer = nullptr;
    emit done(failure);
}

} // namespace vesk
