#pragma once

#include "preview/previewcontroller.h"
#include "preview/untSearchDlg.h"

#include <QDialog>
#include <QHash>
#include <QPointer>
#include <functional>
#include <memory>
#include <optional>

class QLabel;
class QListWidget;
class QPrinter;
class QTabWidget;
class QToolBar;
class QToolButton;

namespace vesk::engine {
class Report;
class ReportGenerator;
} // namespace vesk::engine

namespace vesk {

class PageView;
class PrintJob;
class TeMailF;
class ThumbGrid;

// The preview window every report is shown in: pages at three zoom modes, navigation, page
// pictures, text search, printing, printer set-up, prepared reports, the five exports and e-mail.
// Pages may still be arriving while it is open; it follows the store's signals and stays live.
class TQRStandardPreview : public QDialog
{
    Q_OBJECT
public:
    // `report` is the report the store is made from (null for a store shown as it is); Print runs
    // it again unless a prepared report was loaded.
    TQRStandardPreview(engine::PageStore &store, engine::Report *report = nullptr, QWidget *parent = nullptr);
    ~TQRStandardPreview() override;

    PreviewController &controller() { return m_controller; }
    // The generation still filling the store, cancelled before a prepared report replaces it.
    void setGenerator(engine::ReportGenerator *generator);

    // Seams for the printer, the print dialog and the search dialog (tests use a PDF printer).
    // The factory is asked once, for the printer the window keeps.
    void setPrinterFactory(std::function<std::unique_ptr<QPrinter>()> factory);
    // The report's run for the printer, while Print waits for it.
    PrintJob &printJob() const { return *m_printJob; }
    void setPrintDialog(std::function<bool(QPrinter &, int pageCount)> dialog);
    void setSearchPrompt(std::function<std::optional<TSearchDlg::Query>()> prompt);

    QToolButton *button(const QString &name) const { return m_buttons.value(name); }
    QString statusText(int panel) const;
    PageView *pageView() const { return m_view; }
    ThumbGrid *thumbGrid() const { return m_thumbs; }
    QTabWidget *tabs() const { return m_tabs; }
    QLabel *searchedText() const { return m_searchedText; }
    QListWidget *searchResults() const { return m_searchResults; }
    TeMailF *mailWindow() const;

public slots:
    void ZoomToFitClick();
    void ZoomToWidthClick();
    void ZoomTo100Click();
    void FirstPageClick();
    void PrevPageClick();
    void NextPageClick();
    void LastPageClick();
    void GotoPageButtonClick();
    void FindButtonClick();
    void PrintClick();
    void ToolButton7Click();  // e-mail
    void ToolButton10Click(); // HTML
    void ToolButton4Click();  // XLS
    void ToolButton5Click();  // DOC
    void ToolButton6Click();  // CSV
    void ToolButton3Click();  // PDF
    void SaveClick();
    void LoadClick();
    void PrintSetupClick();
    void ExitClick();
    void QRPreviewPageAvailable(int pageCount);
    void QRPreviewProgressUpdate(int percent);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;
    void showEvent(QShowEvent *event) override;
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;

private:
    void buildToolbar(QToolBar *toolbar);
    void goToPage(int n);
    void updatePageIndicator();
    void updateEnabled();
    void storeCleared();
    void applyZoomMode();
    void exportAs(PreviewController::Export which);
    bool runReporting(const std::function<void()> &work);
    QPrinter &printer();
    void printJobDone(const QString &failure);

    engine::PageStore &m_store;
    engine::Report *m_report = nullptr;
    QPointer<engine::ReportGenerator> m_generator;
    PreviewController m_controller;
    engine::PrintSettings m_reportPrintSettings;

    QHash<QString, QToolButton *> m_buttons;
    PageView *m_view = nullptr;
    ThumbGrid *m_thumbs = nullptr;
    QTabWidget *m_tabs = nullptr;
    QLabel *m_searchedText = nullptr;
    QListWidget *m_searchResults = nullptr;
    QLabel *m_panels[3] = {};
    QPointer<TeMailF> m_mail;

    enum class ZoomMode { FitPage, FitWidth, Percent };
    ZoomMode m_zoomMode = ZoomMode::FitWidth;
    bool m_zoomApplied = false;
    bool m_userZoomed = false;
    std::unique_ptr<QPrinter> m_printer;
    PrintJob *m_printJob = nullptr;

    std::function<std::unique_ptr<QPrinter>()> m_printerFactory;
    std::function<bool(QPrinter &, int)> m_printDialog;
    std::function<std::optional<TSearchDlg::Query>()> m_searchPrompt;
};

} // namespace vesk
