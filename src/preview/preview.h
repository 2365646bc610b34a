#pragma once

#include "engine/pagestore.h"
#include "engine/report.h"

class QWidget;

namespace vesk {

class TQRStandardPreview;

// Makes the report's pages while the preview window shows them, and returns when the window is
// closed (a generation still running is cancelled first). When the report fails on its data, the
// user reads "Rapor hazırlanamadı:" and the reason, and the window closes: no partial document
// stays open to be printed.
void PreviewReport(engine::Report &report, QWidget *parent = nullptr);

// Shows an already prepared store modally.
void PreviewStore(engine::PageStore &store, QWidget *parent = nullptr);

// Called with each preview window just before it is shown (tests drive the window from here).
void setPreviewOpenedHook(void (*hook)(TQRStandardPreview &window));

} // namespace vesk
