#pragma once

#include "engine/pagestore.h"
#include "engine/report.h"

#include <QObject>
#include <QStringList>
#include <functional>

namespace vesk::engine {

// Runs a report into a page store, raising the report's events in the documented order:
// BeforePrint; OnNeedData; page start (OnStartPage, page header, column header); detail bands
// with their labels' OnPrint, each followed by OnNeedData; summary; page end (page footer,
// page-level elements, OnEndPage). A band that does not fit ends the page first.
class ReportGenerator : public QObject
{
    Q_OBJECT
public:
    ReportGenerator(Report &report, PageStore &store, QObject *parent = nullptr);
    ~ReportGenerator() override;

    // Whole report at once. Exceptions from handlers propagate; the store is left unfinished.
    void run();

    // Same pages, yielding to the event loop after each finished page so a viewer stays live.
    // Errors end the run and are reported through failed().
    void start();
    void cancel();
    bool isRunning() const;

    // What the last generation had to do that the reader should know of (a row cut at the page's
    // bottom), in Turkish, one text each; emptied when a generation begins.
    const QStringList &warnings() const;

signals:
    void pageFinished(int pageCount);
    void progress(int percent);
    void finished();
    void failed(const QString &message);

private:
    friend class Report;
    // For Report's own operations (report.cpp).
    void reportDestroyed();
    void forcePageBreak();
    void setProgressFromReport(int percent);
    int currentPageNumber() const;

    struct Private;
    std::unique_ptr<Private> d;
};

} // namespace vesk::engine
