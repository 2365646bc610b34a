/*
 * Supplies ShowReport in one of two forms chosen at compile time. When the preview header is
 * available, it passes the report straight to PreviewReport. Otherwise it generates the report's
 * pages into a page store, renders each page to an image and stacks the images in a scrollable
 * modal dialog.
 */
#include "report/reportviewer.h"

#if __has_include("lists/preview.h")
#include "lists/preview.h"
#define VESK_HAVE_PREVIEW 1
#else
#include "engine/generator.h"
#include "engine/pagestore.h"
#include "engine/render.h"
#include "engine/report.h"

#include <QDialog>
#include <QDialogButtonBox>
#include <QLabel>
#include <QPixmap>
#include <QScrollArea>
#include <QVBoxLayout>
#endif

namespace vesk::report {

#ifdef VESK_HAVE_PREVIEW
void ShowReport(engine::Report &report, QWidget *parent)
{
    PreviewReport(report, parent);
}
#else
// A page viewer for builds without the preview window: every page one below the other.
void ShowReport(engine::Report &report, QWidget *parent)
{
    engine::PageStore store;
    store.setTitle(report.title);
    // The pages are generated into the store before any widget is built, and the loop below reads
    // the page count from that store afterwards.
    engine::ReportGenerator generator(report, store);
    generator.run();

    QDialog dialog(parent);
    dialog.setWindowTitle(report.title);
    auto *layout = new QVBoxLayout(&dialog);
    auto *scroll = new QScrollArea(&dialog);
    // The page column has no parent at first; setWidget later hands it to the scroll area, which
    // then owns it.
    auto *pages = new QWidget;
    auto *pagesLayout = new QVBoxLayout(pages);
    for (int i = 0; i < store.pageCount(); ++i) {
        auto *page = new QLabel(pages);
        // Labels are numbered from one, so the page at index 0 is named page1.
        page->setObjectName(QStringLiteral("page%1").arg(i + 1));
        page->setPixmap(QPixmap::fromImage(engine::RenderPageImage(store, i, 72)));
        pagesLayout->addWidget(page);
    }
    scroll->setWidget(pages);
    layout->addWidget(scroll);
    auto *buttons = new QDialogButtonBox(QDialogButtonBox::Close, &dialog);
    QObject::connect(buttons, &QDialogButtonBox::rejected, &dialog, &QDialog::reject);
    layout->addWidget(buttons);
    dialog.resize(700, 800);
    // exec blocks until Close rejects the dialog; the dialog lives on the stack, so it deletes its
    // child widgets when the function returns.
    dialog.exec();
}
#endif

} // namespace vesk::report
