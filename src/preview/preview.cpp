/*
 * Runs a report into a page store while a modal preview window shows it, or shows a store that is
 * already filled. Both paths call the optional opened hook just before exec(). In the report path
 * the store, generator and window are locals, so all three must stay alive for the whole of
 * exec().
 */
#include "preview/preview.h"

#include "engine/generator.h"
#include "platform/userinterface.h"
#include "preview/untPreview.h"

#include <QPointer>
#include <QTimer>

namespace vesk {

namespace {

// Null until setPreviewOpenedHook is called; there is one hook for the whole process, and each
// call replaces it.
void (*g_openedHook)(TQRStandardPreview &) = nullptr;

} // namespace

void setPreviewOpenedHook(void (*hook)(TQRStandardPreview &window))
{
    g_openedHook = hook;
}

void PreviewReport(engine::Report &report, QWidget *parent)
{
    engine::PageStore store;
    engine::ReportGenerator generator(report, store);
    TQRStandardPreview window(store, &report, parent);
    window.setGenerator(&generator);
    QObject::connect(&generator, &engine::ReportGenerator::progress, &window,
                     &TQRStandardPreview::QRPreviewProgressUpdate);
    QObject::connect(
        &generator, &engine::ReportGenerator::failed, &window, [&window](const QString &message) {
            ui().message({QStringLiteral("Rapor hazırlanamadı:\r") + message, QStringLiteral("Hata"),
                          int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
                         &window);
            window.close();
        });
    // Pages are made from the event loop of the modal window, so page 1 shows while the rest come.
    QTimer::singleShot(0, &generator, [&generator] { generator.start(); });
    if (g_openedHook)
        g_openedHook(window);
    window.exec();
    // exec() can return while pages are still being made, for example when the user closes the
    // window early, so the generator is stopped before it and the store are destroyed at the end
    // of this function.
    if (generator.isRunning())
        generator.cancel();
}

void PreviewStore(engine::PageStore &store, QWidget *parent)
{
    TQRStandardPreview window(store, nullptr, parent);
    if (g_openedHook)
        g_openedHook(window);
    window.exec();
}

} // namespace vesk
