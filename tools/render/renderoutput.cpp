#include "renderoutput.h"

#include "engine/export.h"
#include "engine/render.h"
#include "text/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QImage>
#include <filesystem>
#include <system_error>

namespace vesk::render {

namespace {

bool IsPng(const QString &path)
{
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

// The name a file is written under before it is renamed to `target`: beside it, so the rename
// stays on one file system, and unique to this process.
QString TemporaryBeside(const QString &target)
{
    return QStringLiteral("%1.%2.tmp").arg(target).arg(QCoreApplication::applicationPid());
}

void Rename(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    if (error) {
        QFile::remove(from);
        throw FileFormatError(QStringLiteral("Çıktı dosyası yazılamadı: \"%1\".").arg(to));
    }
}

} // namespace

QStringList OutputFiles(const QString &path, int pageCount)
{
    if (!IsPng(path))
        return {path};
    QString pattern = path;
    if (!pattern.contains(QStringLiteral("%d"))) {
        if (pageCount <= 1)
            return {path};
        pattern.insert(pattern.size() - 4, QStringLiteral("-%d"));
    }
    QStringList files;
    for (int page = 1; page <= pageCount; ++page)
        files << QString(pattern).replace(QStringLiteral("%d"), QString::number(page));
    return files;
}

void WriteOutput(const engine::PageStore &store, const QString &path, int dpi)
{
    if (!IsPng(path)) {
        // PDF and the preview's exports, chosen by extension and written atomically.
        engine::ExportByExtension(store, path);
        return;
    }

    const QStringList targets = OutputFiles(path, store.pageCount());
    QStringList temporaries;
    try {
        for (int i = 0; i < targets.size(); ++i) {
            temporaries << TemporaryBeside(targets[i]);
            const QImage image = engine::RenderPageImage(store, i, dpi);
            if (!image.save(temporaries.last(), "PNG"))
                throw FileFormatError(QStringLiteral("Çıktı dosyası yazılamadı: \"%1\".").arg(targets[i]));
        }
        for (int i = 0; i < targets.size(); ++i)
            Rename(temporaries[i], targets[i]);
    } catch (...) {
        for (const QString &temporary : temporaries)
            QFile::remove(temporary);
        throw;
    }
}

} // namespace vesk::render
