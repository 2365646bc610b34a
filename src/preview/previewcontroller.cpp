/*
 * Holds the preview window's logic without widgets, around one page store that it references but
 * does not own: the current page, throttled progress text, the go-to-page prompt, the key table,
 * text search, and saving, exporting or loading the store. A few process-wide values live in
 * file-level globals behind static accessors. The export table is built once and shared; its order
 * fixes both the Export enum mapping and the save dialog's filters, where filter 0 is the
 * prepared-report format.
 */
#include "preview/previewcontroller.h"

#include "engine/export.h"
#include "engine/prepared.h"
#include "engine/render.h"
#include "text/errors.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace vesk {

namespace {

// These outlive every controller and are never reset between previews; only the file-loaded flag
// can be cleared, and only through the test hook.
QString g_previewTitle;
QString g_defaultRecipient;
bool g_fileLoaded = false;

// Gives the PDF writer the same function-pointer form as the other entries of the export table
// below.
void writePdf(const engine::PageStore &store, const QString &path)
{
    engine::WritePdf(store, path);
}

} // namespace

QString PreviewController::previewTitle()
{
    return g_previewTitle;
}

void PreviewController::setPreviewTitle(const QString &title)
{
    g_previewTitle = title;
}

QString PreviewController::defaultRecipient()
{
    return g_defaultRecipient;
}

void PreviewController::setDefaultRecipient(const QString &address)
{
    g_defaultRecipient = address;
}

bool PreviewController::fileLoaded()
{
    return g_fileLoaded;
}

void PreviewController::setFileLoaded()
{
    g_fileLoaded = true;
}

void PreviewController::resetFileLoadedForTests()
{
    g_fileLoaded = false;
}

PreviewController::PreviewController(engine::PageStore &store)
    : m_store(store)
{
    resetPage();
}

int PreviewController::currentPage() const
{
    if (pageCount() == 0)
        return 0;
    // m_current can go stale when the store shrinks after it was set. Clamping keeps the answer
    // within 1..pageCount, so page 7 of a store that now holds 5 pages reads as 5.
    return std::clamp(m_current, 1, pageCount());
}

bool PreviewController::goToPage(int n)
{
    if (n < 1 || n > pageCount())
        return false;
    m_current = n;
    return true;
}

void PreviewController::resetPage()
{
    // 0 is the no-page marker, the same value currentPage returns for an empty store.
    m_current = pageCount() > 0 ? 1 : 0;
}

QString PreviewController::pageIndicator() const
{
    return QStringLiteral("Sayfa %1 / %2").arg(currentPage()).arg(pageCount());
}

std::optional<QString> PreviewController::progress(int percent)
{
    std::optional<QString> text;
    // Throttles updates. Starting from 0, a report of 3% gives nothing, 5% shows "5%", and nothing
    // more appears until 10%. m_lastProgress only rises here, so a new run needs resetProgress
    // first.
    if (percent >= m_lastProgress + 5) {
        text = QString::number(percent) + QLatin1Char('%');
        m_lastProgress = percent;
    }
    // 0 and 100 clear the panel even when the 5-point rule did not fire. An empty string means
    // "clear", which is different from nullopt, meaning "leave as is".
    if (percent == 0 || percent == 100)
        text = QString();
    return text;
}

QString PreviewController::goToPageCaption() const
{
    return QStringLiteral("Sayfa numarası seçin 1 - %1").arg(pageCount());
}

int PreviewController::parseGoToPage(const QString &text, int count)
{
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    // Text that is not a number, zero, a negative value or a page past count all give 1. For
    // example, "abc", "0" and "15" with 12 pages each yield page 1.
    if (!ok || n <= 0 || n > count)
        return 1;
    return n;
}

PreviewController::KeyAction PreviewController::keyAction(int key, Qt::KeyboardModifiers modifiers)
{
    // The keypad flag says where a key is, not what the user holds.
    const bool ctrlOnly = (modifiers & ~Qt::KeypadModifier) == Qt::ControlModifier;
    switch (key) {
    case Qt::Key_Escape:
        return KeyAction::Close;
    case Qt::Key_PageUp:
        // Ctrl alone with PageUp or PageDown jumps to the first or last page. Without Ctrl, or
        // with another modifier added, the key steps one page.
        return ctrlOnly ? KeyAction::FirstPage : KeyAction::PreviousPage;
    case Qt::Key_PageDown:
        return ctrlOnly ? KeyAction::LastPage : KeyAction::NextPage;
    case Qt::Key_Home:
        return KeyAction::FirstPage;
    case Qt::Key_End:
        return KeyAction::LastPage;
    default:
        return KeyAction::None;
    }
}

PreviewController::SearchResult PreviewController::search(const QString &text, bool matchCase) const
{
    SearchResult result;
    const Qt::CaseSensitivity cs = matchCase ? Qt::CaseSensitive : Qt::CaseInsensitive;
    for (int page = 1; page <= pageCount(); ++page) {
        if (m_store.pageContains(page - 1, text, cs))
            result.lines << QStringLiteral("Sayfa: ") + QString::number(page);
    }
    result.found = !result.lines.isEmpty();
    // The placeholder line is added only after found is computed, so it is never counted as a hit.
    if (!result.found)
        result.lines << QStringLiteral("Aranan metin yok");
    return result;
}

const std::vector<PreviewController::ExportType> &PreviewController::exportTypes()
{
    // The order must match the Export enum, because exportType indexes this vector by the enum's
    // value.
    static const std::vector<ExportType> types = {
        {QStringLiteral("Raporu internet sayfası olarak kaydet"), QStringLiteral("İnternet Sayfası"),
         QStringLiteral("HTM"), &engine::ExportHtml},
        {QStringLiteral("Raporu Excel sayfası olarak kaydet"), QStringLiteral("Excel Dosyası"),
         QStringLiteral("XLS"), &engine::ExportXls},
        {QStringLiteral("Raporu Word sayfası olarak kaydet"), QStringLiteral("Word Dosyası"),
         QStringLiteral("DOC"), &engine::ExportRtf},
        {QStringLiteral("Raporu başka programların kullanableceği şekilde kaydet"),
         QStringLiteral("Virgülle Ayrılmış Dosya"), QStringLiteral("CSV"), &engine::ExportCsv},
        {QStringLiteral("Raporu Adobe Acrobat Reader için kaydet"),
         QStringLiteral("Adobe Acrobat Reader Dosyası"), QStringLiteral("PDF"), &writePdf},
    };
    return types;
}

const PreviewController::ExportType &PreviewController::exportType(Export which)
{
    return exportTypes().at(std::size_t(which));
}

QStringList PreviewController::saveFilters()
{
    // "VeskWEBPro.exe" on Windows, "VeskWEBPro" elsewhere: the name without its extension.
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    QStringList filters{program + QStringLiteral(" Rapor Dosyası (*.QRP)")};
    for (const ExportType &type : exportTypes())
        filters << type.filter();
    return filters;
}

void PreviewController::saveAs(const QString &path, int filterIndex) const
{
    if (filterIndex <= 0) {
        engine::SavePreparedReport(m_store, path);
        return;
    }
    const auto &types = exportTypes();
    // Filter 1 maps to entry 0. An index past the five entries throws instead of choosing a
    // format.
    if (std::size_t(filterIndex - 1) >= types.size())
        throw FileFormatError(QStringLiteral("Bu dosya türüne kaydedilemez: %1").arg(path));
    types[std::size_t(filterIndex - 1)].write(m_store, path);
}

void PreviewController::load(const QString &path)
{
    engine::LoadPreparedReport(m_store, path);
    // The loaded store may have a different page count, so the page goes back to 1, or to 0 when
    // the store is empty.
    resetPage();
}

} // namespace vesk
