#pragma once

#include "engine/pagestore.h"

#include <QImage>
#include <QString>

class QPainter;
class QPagedPaintDevice;

namespace vesk::engine {

// Paints page `index` (from 0) onto a painter whose coordinate system is millimetres scaled by
// `dotsPerMm` (origin at the paper's top-left corner).
void PaintPage(QPainter &painter, const PageStore &store, int index, double dotsPerMm);

QImage RenderPageImage(const PageStore &store, int index, double dpi);

// All pages (or first..last, from 1) to a vector PDF, fonts embedded, A4 in each page's
// orientation. Throws FileFormatError when the file cannot be written.
void WritePdf(const PageStore &store, const QString &path, int firstPage = 0, int lastPage = 0);

} // namespace vesk::engine
