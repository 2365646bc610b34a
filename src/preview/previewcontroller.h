#pragma once

#include "engine/pagestore.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace vesk {

// What the preview window does, without widgets: the page being shown and its indicator, the
// progress rule, the go-to-page prompt's reading, the keyboard table, the text search, and
// saving, exporting and loading the store.
class PreviewController
{
public:
    // Process-wide, shared by every preview of the run.
    static QString previewTitle();
    static void setPreviewTitle(const QString &title);
    static QString defaultRecipient();
    static void setDefaultRecipient(const QString &address);
    // Set once any preview has loaded a prepared-report file; never cleared during the run.
    static bool fileLoaded();
    static void setFileLoaded();
    static void resetFileLoadedForTests();

    explicit PreviewController(engine::PageStore &store);

    engine::PageStore &store() const { return m_store; }
    int pageCount() const { return m_store.pageCount(); }
    // From 1; 0 only while the store has no page.
    int currentPage() const;
    // Shows page n when 1 <= n <= page count, else leaves the page as it is; true when n was valid.
    bool goToPage(int n);
    // After the store was cleared or refilled.
    void resetPage();

    // "Sayfa 3 / 12"
    QString pageIndicator() const;

    // The progress panel's new text for percentage p, or nullopt when it stays as it is: p shows
    // once it is 5 above the last shown value; 0 and 100 clear the panel.
    std::optional<QString> progress(int percent);
    void resetProgress() { m_lastProgress = 0; }

    // The go-to-page prompt: its caption, and the page its answer means (1 for anything unusable).
    QString goToPageCaption() const;
    static int parseGoToPage(const QString &text, int pageCount);

    enum class KeyAction { None, Close, FirstPage, PreviousPage, NextPage, LastPage };
    // Keys the window takes before any control sees them; "Ctrl" means Ctrl and no other modifier.
    static KeyAction keyAction(int key, Qt::KeyboardModifiers modifiers);

    struct SearchResult
    {
        QStringList lines; // "Sayfa: n" per page with the text, or "Aranan metin yok"
        bool found = false;
    };
    SearchResult search(const QString &text, bool matchCase) const;

    // The five export types in the order of the toolbar and of the save dialog's list.
    struct ExportType
    {
        QString title;       // the save dialog's title
        QString description; // "İnternet Sayfası"
        QString extension;   // "HTM"
        void (*write)(const engine::PageStore &, const QString &);
        QString filter() const { return description + QStringLiteral(" (*.") + extension + QLatin1Char(')'); }
    };
    static const std::vector<ExportType> &exportTypes();
    enum class Export { Html, Xls, Doc, Csv, Pdf };
    static const ExportType &exportType(Export which);

    // The prepared-report entry of the save dialog: the program's name (the executable's name
    // without its extension) + " Rapor Dosyası (*.QRP)", then the five export types.
    static QStringList saveFilters();
    // Filter 0 saves the prepared report, filter k writes export type k - 1. Throws FileFormatError.
    void saveAs(const QString &path, int filterIndex) const;

    // Loads a prepared report into the store. Throws FileFormatError (the store is unchanged).
    void load(const QString &path);

private:
    engine::PageStore &m_store;
    int m_current = 0;
    int m_lastProgress = 0;
};

} // namespace vesk
