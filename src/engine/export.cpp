/*
 * Writes a page store to disk in the format its extension names. The HTML, XLS, RTF and CSV
 * exports build their bytes in memory and pass them to WriteFileAtomically. PDF and prepared
 * reports go through their own writers.
 */
#include "engine/export.h"

#include "engine/prepared.h"
#include "engine/render.h"
#include "text/errors.h"

#include <QFileInfo>
#include <QSaveFile>

namespace vesk::engine {

void WriteFileAtomically(const QString &path, const QByteArray &bytes)
{
    QSaveFile file(path);
    // The conditions short-circuit, so commit() runs only after a complete write; without a
    // commit, QSaveFile discards its temporary file. The message puts the path and the error text
    // on separate lines with a carriage return.
    if (!file.open(QIODevice::WriteOnly) || file.write(bytes) != bytes.size() || !file.commit()) {
        throw FileFormatError(QStringLiteral("Dosya yazılamadı: %1\r%2").arg(path, file.errorString()));
    }
}

void ExportHtml(const PageStore &store, const QString &path)
{
    WriteFileAtomically(path, HtmlDocument(store));
}

void ExportXls(const PageStore &store, const QString &path)
{
    WriteFileAtomically(path, XlsWorkbook(store));
}

void ExportRtf(const PageStore &store, const QString &path)
{
    WriteFileAtomically(path, RtfDocument(store));
}

void ExportCsv(const PageStore &store, const QString &path)
{
    WriteFileAtomically(path, CsvDocument(store));
}

void ExportByExtension(const PageStore &store, const QString &path)
{
    // The suffix is whatever follows the last dot, lowercased, so "Rapor.HTML" picks HTML, while a
    // name without a dot has no suffix and throws below.
    const QString suffix = QFileInfo(path).suffix().toLower();
    if (suffix == u"htm" || suffix == u"html")
        ExportHtml(store, path);
    else if (suffix == u"xls")
        ExportXls(store, path);
    else if (suffix == u"doc" || suffix == u"rtf")
        ExportRtf(store, path);
    else if (suffix == u"csv")
        ExportCsv(store, path);
    else if (suffix == u"pdf")
        WritePdf(store, path);
    else if (suffix == u"qrp")
        SavePreparedReport(store, path);
    else
        throw FileFormatError(QStringLiteral("Bu dosya türüne kaydedilemez: %1").arg(path));
}

} // namespace vesk::engine
