#pragma once

#include "engine/pagestore.h"

#include <QString>

namespace vesk::render {

// Writes finished pages to `path`, chosen by its extension: ".png" one image per page, "%d" in the
// name standing for the page number (from 1; without "%d" a page number is added before the
// extension when there is more than one page); ".pdf", ".htm", ".xls", ".doc", ".csv", ".qrp" as
// the preview exports them. Files appear only complete: each is written under a temporary name
// and renamed at the end. Throws FileFormatError when a file cannot be written or the
// extension is unknown. PNG temporaries have short names in the first page's folder and are
// removed when the run fails or is stopped by a signal.
void WriteOutput(const engine::PageStore &store, const QString &path, int dpi);

// The names WriteOutput writes for `pageCount` pages.
QStringList OutputFiles(const QString &path, int pageCount);

} // namespace vesk::render
