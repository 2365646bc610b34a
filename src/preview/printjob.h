#pragma once

#include "engine/pagestore.h"

#include <QObject>
#include <memory>

class QPrinter;

namespace vesk {

namespace engine {
class Report;
class ReportGenerator;
} // namespace engine

// "Run the report again, then print": the report runs from its first row into pages of its own,
// yielding between pages so the preview stays live, and the fresh pages go to the printer once the
// last one is made. One job at a time; the printer must outlive the job.
class PrintJob : public QObject
{
    Q_OBJECT
public:
    explicit PrintJob(QObject *parent = nullptr);
    ~PrintJob() override;

    // Starts the run; false (and nothing starts) while another run is under way.
    bool start(engine::Report &report, const QString &title, const engine::PrintSettings &settings,
               QPrinter &printer);
    // Stops a run before anything is printed; done() is not raised.
    void cancel();
    bool isRunning() const { return m_generator != nullptr; }

signals:
    void progress(int percent);
    // The pages were printed (`failure` empty), or why not, as the Turkish text shown to the user.
    void done(const QString &failure);

private:
    void generated();
    void finish(const QString &failure);

    std::unique_ptr<engine::PageStore> m_pages;
    std::unique_ptr<engine::ReportGenerator> m_generator;
    QPrinter *m_printer = nullptr;
};

} // namespace vesk
