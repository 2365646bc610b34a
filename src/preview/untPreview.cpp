/*
 * Runs the print-preview window for a PageStore that a report fills page by page: a toolbar, a tab
 * with page thumbnails and one with search results, the PageView, and a three-panel status bar.
 * Page navigation asks PreviewController first, then moves the view, updates the page indicator
 * and selects the thumbnail quietly so no signal loops back. Store signals drive the window:
 * pageAdded grows the thumbnails, cleared resets the view, and finished enables output. Printing
 * either runs the report again through PrintJob in the background or prints the stored pages at
 * once. Exports, e-mail, saving and loading run inside runReporting, which turns exceptions into
 * error messages. An application-wide event filter maps keys to navigation.
 */
#include "preview/untPreview.h"

#include "engine/export.h"
#include "engine/generator.h"
#include "engine/prepared.h"
#include "engine/report.h"
#include "platform/userinterface.h"
#include "preview/pageview.h"
#include "preview/previewicons.h"
#include "preview/print.h"
#include "preview/printjob.h"
#include "preview/thumbgrid.h"
#include "preview/unteMail.h"
#include "text/cp1254.h"
#include "text/errors.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCloseEvent>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QPrintDialog>
#include <QPrinter>
#include <QSplitter>
#include <QStatusBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QToolBar>
#include <QToolButton>
#include <QVBoxLayout>

namespace vesk {

namespace {

const QString PreviewCaption = QStringLiteral("Önizleme");
// File dialogs remember their last folder per kind: prepared reports apart from exports.
const QString ReportFolderKind = QStringLiteral("Rapor");
const QString ExportFolderKind = QStringLiteral("Aktarim");

// Used when no dialog was injected with setPrintDialog. A page range from 1 to pageCount is
// offered only when the count is positive, so an unfinished report (count 0) can only be printed
// whole. Returns true only when the user accepts.
bool defaultPrintDialog(QPrinter &printer, int pageCount, QWidget *parent)
{
    QPrintDialog dialog(&printer, parent);
    dialog.setOption(QAbstractPrintDialog::PrintPageRange, pageCount > 0);
    dialog.setOption(QAbstractPrintDialog::PrintCollateCopies, true);
    if (pageCount > 0)
        dialog.setMinMax(1, pageCount);
    return dialog.exec() == QDialog::Accepted;
}

} // namespace

TQRStandardPreview::TQRStandardPreview(engine::PageStore &store, engine::Report *report, QWidget *parent)
    : QDialog(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint)
    , m_store(store)
    , m_report(report)
    , m_controller(store)
{
    setObjectName(QStringLiteral("QRStandardPreview"));
    setWindowTitle(QStringLiteral("Print Preview"));
    setSizeGripEnabled(false);
    // Made first because updateEnabled, called at the end of the constructor and from store
    // signals, reads its running state.
    m_printJob = new PrintJob(this);
    connect(m_printJob, &PrintJob::progress, this, &TQRStandardPreview::QRPreviewProgressUpdate);
    connect(m_printJob, &PrintJob::done, this, &TQRStandardPreview::printJobDone);

    // With a report, its title (or the fallback caption) also becomes the store's title, and the
    // view opens fitted to width. A store shown without a report keeps its own title and opens as
    // a whole page.
    if (report) {
        const QString title = report->title.isEmpty() ? PreviewCaption : report->title;
        PreviewController::setPreviewTitle(title);
        PreviewController::setDefaultRecipient(QString());
        store.setTitle(title);
        m_zoomMode = ZoomMode::FitWidth;
    } else {
        PreviewController::setPreviewTitle(store.title().isEmpty() ? PreviewCaption : store.title());
        m_zoomMode = ZoomMode::FitPage;
    }
    setWindowTitle(PreviewController::previewTitle());
    // Settings used when Print runs the report again; PrintSetupClick replaces them only while no
    // prepared file is loaded.
    m_reportPrintSettings = store.printSettings();

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    auto *toolbar = new QToolBar(this);
    toolbar->setObjectName(QStringLiteral("ToolBar1"));
    toolbar->setIconSize(QSize(22, 22));
    toolbar->setMovable(false);
    // Must run before updateEnabled and applyZoomMode, which find buttons by object name in
    // m_buttons; applyZoomMode uses the button without checking for null.
    buildToolbar(toolbar);
    layout->addWidget(toolbar);

    auto *splitter = new QSplitter(Qt::Horizontal, this);
    m_tabs = new QTabWidget(splitter);
    m_tabs->setObjectName(QStringLiteral("Tabs"));
    m_thumbs = new ThumbGrid(m_tabs);
    m_tabs->addTab(m_thumbs, QStringLiteral("Sayfalar"));
    auto *searchTab = new QWidget(m_tabs);
    auto *searchLayout = new QVBoxLayout(searchTab);
    auto *group = new QGroupBox(QStringLiteral("Aranan Metin"), searchTab);
    auto *groupLayout = new QVBoxLayout(group);
    m_searchedText = new QLabel(group);
    m_searchedText->setObjectName(QStringLiteral("SearchText"));
    m_searchedText->setTextFormat(Qt::PlainText);
    m_searchedText->setWordWrap(true);
    groupLayout->addWidget(m_searchedText);
    searchLayout->addWidget(group);
    m_searchResults = new QListWidget(searchTab);
    m_searchResults->setObjectName(QStringLiteral("SearchResultBox"));
    m_searchResults->setEnabled(false);
    searchLayout->addWidget(m_searchResults, 1);
    m_tabs->addTab(searchTab, QStringLiteral("Arama Sonuçları"));
    m_view = new PageView(splitter);
    splitter->addWidget(m_tabs);
    splitter->addWidget(m_view);
    // Index 1 is the page view after the two addWidget calls, so extra width on resize goes to it
    // rather than the tabs.
    splitter->setStretchFactor(1, 1);
    // 193 pixels, or what the two tab titles need in the user's font.
    splitter->setSizes({std::max(193, m_tabs->tabBar()->sizeHint().width() + 6), 800});
    layout->addWidget(splitter, 1);

    auto *status = new QStatusBar(this);
    status->setSizeGripEnabled(false);
    // Panel 0 shows progress text, panel 1 the page indicator, and panel 2 the title. Only panel 2
    // stretches; the first two keep fixed widths.
    const int widths[3] = {40, 120, 50};
    const QString texts[3] = {QStringLiteral("0%"), QStringLiteral("Page"),
                              PreviewController::previewTitle()};
    for (int i = 0; i < 3; ++i) {
        m_panels[i] = new QLabel(texts[i], status);
        m_panels[i]->setMinimumWidth(widths[i]);
        m_panels[i]->setFrameShape(QFrame::Panel);
        m_panels[i]->setFrameShadow(QFrame::Sunken);
        if (i < 2)
            m_panels[i]->setFixedWidth(widths[i]);
        status->addWidget(m_panels[i], i == 2 ? 1 : 0);
    }
    m_panels[0]->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    layout->addWidget(status);

    m_view->setStore(&store);
    m_thumbs->setStore(&store);
    connect(m_thumbs, &ThumbGrid::pageChosen, this, [this](int row) { goToPage(row + 1); });
    connect(&store, &engine::PageStore::pageAdded, this, &TQRStandardPreview::QRPreviewPageAvailable);
    connect(&store, &engine::PageStore::cleared, this, &TQRStandardPreview::storeCleared);
    connect(&store, &engine::PageStore::finished, this, &TQRStandardPreview::updateEnabled);
    // Pages already in the store get their indicator and first-row selection now, since pageAdded
    // reports only pages added later.
    if (store.pageCount() > 0) {
        updatePageIndicator();
        m_thumbs->selectRowQuietly(0);
    }
    updateEnabled();

    // Keys reach the window before any of its controls.
    qApp->installEventFilter(this);
    setWindowState(windowState() | Qt::WindowMaximized);
    resize(1024, 768);
}

// The busy cursor set in PrintClick is normally restored by printJobDone; a job still running here
// would never report, so the cursor is restored here to keep the override stack balanced.
TQRStandardPreview::~TQRStandardPreview()
{
    qApp->removeEventFilter(this);
    if (m_printJob->isRunning()) {
        m_printJob->cancel();
        QApplication::restoreOverrideCursor();
    }
}

void TQRStandardPreview::buildToolbar(QToolBar *toolbar)
{
    // One toolbar button: object name, icon, hint used as both tooltip and text, click handler,
    // and whether a separator comes before it.
    struct Entry
    {
        const char *name;
        PreviewGlyph glyph;
        QString hint;
        void (TQRStandardPreview::*handler)();
        bool separatorBefore;
    };
    const Entry entries[] = {
        {"ZoomFit", PreviewGlyph::FitPage, QStringLiteral("Tam Sayfa"), &TQRStandardPreview::ZoomToFitClick,
         false},
        {"ZoomToWidth", PreviewGlyph::FitWidth, QStringLiteral("Enine Sığdır"),
         &TQRStandardPreview::ZoomToWidthClick, false},
        {"Zoom100", PreviewGlyph::Actual, QStringLiteral("Gerçek boyut"), &TQRStandardPreview::ZoomTo100Click,
         false},
        {"FirstPage", PreviewGlyph::First, QStringLiteral("İlk Sayfa"), &TQRStandardPreview::FirstPageClick,
         true},
        {"PreviousPage", PreviewGlyph::Previous, QStringLiteral("Önceki Sayfa"),
         &TQRStandardPreview::PrevPageClick, false},
        {"ToolButton2", PreviewGlyph::Next, QStringLiteral("Sonraki Sayfa"),
         &TQRStandardPreview::NextPageClick, false},
        {"LastPage", PreviewGlyph::Last, QStringLiteral("Son Sayfa"), &TQRStandardPreview::LastPageClick,
         false},
        {"GotoPageButton", PreviewGlyph::GoTo, QStringLiteral("Sayfa numarasına git"),
         &TQRStandardPreview::GotoPageButtonClick, false},
        {"FindButton", PreviewGlyph::Find, QStringLiteral("Metin Arama"),
         &TQRStandardPreview::FindButtonClick, true},
        {"Print", PreviewGlyph::Print, QStringLiteral("Yazdır"), &TQRStandardPreview::PrintClick, true},
        {"ToolButton7", PreviewGlyph::Mail, QStringLiteral("e-mail gönder"),
         &TQRStandardPreview::ToolButton7Click, false},
        {"ToolButton10", PreviewGlyph::Html,
         QStringLiteral("Bu basımı HTML formatında internet için dosyaya kaydet"),
         &TQRStandardPreview::ToolButton10Click, true},
        {"ToolButton4", PreviewGlyph::Xls,
         QStringLiteral("Bu basımı XLS formatında Excel için dosyaya kaydet"),
         &TQRStandardPreview::ToolButton4Click, false},
        {"ToolButton5", PreviewGlyph::Doc,
         QStringLiteral("Bu basımı DOC formatında Word için dosyaya kaydet"),
         &TQRStandardPreview::ToolButton5Click, false},
        {"ToolButton6", PreviewGlyph::Csv,
         QStringLiteral("Bu basımı CSV formatında diğer yazılımlar için dosyaya kaydet"),
         &TQRStandardPreview::ToolButton6Click, false},
        {"ToolButton3", PreviewGlyph::Pdf,
         QStringLiteral("Bu basımı PDF formatında Adobe için dosyaya kaydet"),
         &TQRStandardPreview::ToolButton3Click, false},
        {"SaveReport", PreviewGlyph::Save, QStringLiteral("Raporu Kaydet"), &TQRStandardPreview::SaveClick,
         true},
        {"LoadReport", PreviewGlyph::Load, QStringLiteral("Rapor Yükle"), &TQRStandardPreview::LoadClick,
         false},
        {"PrintSetup", PreviewGlyph::Setup, QStringLiteral("Yazıcı Ayarı"),
         &TQRStandardPreview::PrintSetupClick, false},
    };
    // Only the three zoom buttons join the group, so exactly one zoom choice shows as checked.
    auto *zoomGroup = new QButtonGroup(this);
    zoomGroup->setExclusive(true);
    for (const Entry &entry : entries) {
        if (entry.separatorBefore)
            toolbar->addSeparator();
        auto *button = new QToolButton(toolbar);
        const QString name = QString::fromLatin1(entry.name);
        button->setObjectName(name);
        button->setIcon(PreviewIcon(entry.glyph));
        button->setToolTip(entry.hint);
        // Only ToolButton2 gets a text other than its hint; the icon-only style keeps either text
        // hidden on the button.
        button->setText(name == u"ToolButton2" ? QStringLiteral("NextPage") : entry.hint);
        button->setToolButtonStyle(Qt::ToolButtonIconOnly);
        button->setAutoRaise(true);
        button->setFixedSize(29, 28);
        // Toolbar clicks never take keyboard focus from the view or the thumbnails.
        button->setFocusPolicy(Qt::NoFocus);
        toolbar->addWidget(button);
        // Keyed by object name; updateEnabled, applyZoomMode and the zoom handlers look buttons up
        // by these names, so renaming an entry means changing those lookups too.
        m_buttons.insert(name, button);
        connect(button, &QToolButton::clicked, this, entry.handler);
        if (entry.glyph == PreviewGlyph::FitPage || entry.glyph == PreviewGlyph::FitWidth ||
            entry.glyph == PreviewGlyph::Actual) {
            button->setCheckable(true);
            zoomGroup->addButton(button);
        }
    }
    toolbar->addSeparator();
    auto *exit = new QToolButton(toolbar);
    exit->setObjectName(QStringLiteral("ExitButton"));
    exit->setText(QStringLiteral("Kapat"));
    exit->setToolTip(QStringLiteral("Önizlemeyi kapatır"));
    QFont bold = exit->font();
    bold.setBold(true);
    exit->setFont(bold);
    exit->setToolButtonStyle(Qt::ToolButtonTextOnly);
    exit->setAutoRaise(true);
    exit->setMinimumSize(29, 28);
    exit->setFocusPolicy(Qt::NoFocus);
    toolbar->addWidget(exit);
    m_buttons.insert(exit->objectName(), exit);
    connect(exit, &QToolButton::clicked, this, &TQRStandardPreview::ExitClick);
}

void TQRStandardPreview::setGenerator(engine::ReportGenerator *generator)
{
    m_generator = generator;
}

// The factory is consulted only on the first call to printer(), so it must be set before the first
// print or print set-up.
void TQRStandardPreview::setPrinterFactory(std::function<std::unique_ptr<QPrinter>()> factory)
{
    m_printerFactory = std::move(factory);
}

void TQRStandardPreview::setPrintDialog(std::function<bool(QPrinter &, int)> dialog)
{
    m_printDialog = std::move(dialog);
}

void TQRStandardPreview::setSearchPrompt(std::function<std::optional<TSearchDlg::Query>()> prompt)
{
    m_searchPrompt = std::move(prompt);
}

TeMailF *TQRStandardPreview::mailWindow() const
{
    return m_mail;
}

// Any panel outside 0 to 2 gives an empty string.
QString TQRStandardPreview::statusText(int panel) const
{
    return panel >= 0 && panel < 3 ? m_panels[panel]->text() : QString();
}

void TQRStandardPreview::updatePageIndicator()
{
    m_panels[1]->setText(m_controller.pageIndicator());
    m_panels[2]->setText(PreviewController::previewTitle());
}

void TQRStandardPreview::updateEnabled()
{
    // Exports, e-mail and printing take the whole report: a half-made one is never handed out.
    const bool complete = m_store.isFinished();
    // Names missing from m_buttons are skipped by the null check rather than failing.
    for (const char *name : {"Print", "ToolButton7", "ToolButton10", "ToolButton4", "ToolButton5",
                             "ToolButton6", "ToolButton3", "SaveReport"}) {
        if (QToolButton *b = m_buttons.value(QString::fromLatin1(name)))
            b->setEnabled(complete && m_store.pageCount() > 0 &&
                          !(m_printJob->isRunning() && qstrcmp(name, "Print") == 0));
    }
}

// Brings the window back to its empty state. Dropping the thumbnail rows to zero also empties
// their picture cache, and output buttons are disabled until new pages exist and the store is
// finished.
void TQRStandardPreview::storeCleared()
{
    m_controller.resetPage();
    m_controller.resetProgress();
    m_thumbs->setPageCount(0);
    m_view->refresh();
    updateEnabled();
}

// Percent only re-checks its button and leaves the view's zoom as it is, unlike ZoomTo100Click,
// which sets 100.
void TQRStandardPreview::applyZoomMode()
{
    switch (m_zoomMode) {
    case ZoomMode::FitPage:
        m_buttons.value(QStringLiteral("ZoomFit"))->setChecked(true);
        m_view->fitPage();
        break;
    case ZoomMode::FitWidth:
        m_buttons.value(QStringLiteral("ZoomToWidth"))->setChecked(true);
        m_view->fitWidth();
        break;
    case ZoomMode::Percent:
        m_buttons.value(QStringLiteral("Zoom100"))->setChecked(true);
        break;
    }
}

void TQRStandardPreview::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Applied once, at the first show; m_zoomApplied then lets resizeEvent and
    // QRPreviewPageAvailable re-apply the mode.
    if (!m_zoomApplied) {
        m_zoomApplied = true;
        applyZoomMode();
    }
}

// The view moves only when the controller accepts n, but the indicator is refreshed either way.
// The thumbnail follows quietly so pageChosen does not call back here. For n outside 1 to
// pageCount, such as 0 from PrevPageClick on page 1, the selection is left unchanged.
void TQRStandardPreview::goToPage(int n)
{
    if (m_controller.goToPage(n))
        m_view->showPage(n - 1);
    updatePageIndicator();
    if (n >= 1 && n <= m_controller.pageCount())
        m_thumbs->selectRowQuietly(n - 1);
}

void TQRStandardPreview::resizeEvent(QResizeEvent *event)
{
    QDialog::resizeEvent(event);
    // The window reaches its maximised size only after it is shown: the opening zoom mode follows
    // it until the user chooses a zoom. A zoom the user chose stays at its percentage.
    if (m_zoomApplied && !m_userZoomed)
        applyZoomMode();
}

void TQRStandardPreview::ZoomToFitClick()
{
    // Marking a user choice stops resizeEvent from re-fitting, so later window resizes leave this
    // fit as it was.
    m_userZoomed = true;
    QCoreApplication::processEvents();
    m_zoomMode = ZoomMode::FitPage;
    m_buttons.value(QStringLiteral("ZoomFit"))->setChecked(true);
    m_view->fitPage();
}

void TQRStandardPreview::ZoomToWidthClick()
{
    m_userZoomed = true;
    QCoreApplication::processEvents();
    m_zoomMode = ZoomMode::FitWidth;
    m_buttons.value(QStringLiteral("ZoomToWidth"))->setChecked(true);
    m_view->fitWidth();
}

void TQRStandardPreview::ZoomTo100Click()
{
    // No processEvents here: a fixed 100 percent does not depend on the view's size.
    m_userZoomed = true;
    m_zoomMode = ZoomMode::Percent;
    m_buttons.value(QStringLiteral("Zoom100"))->setChecked(true);
    m_view->setZoom(100);
    m_view->refresh();
}

void TQRStandardPreview::FirstPageClick()
{
    goToPage(1);
}

void TQRStandardPreview::PrevPageClick()
{
    goToPage(m_controller.currentPage() - 1);
}

void TQRStandardPreview::NextPageClick()
{
    goToPage(m_controller.currentPage() + 1);
}

void TQRStandardPreview::LastPageClick()
{
    goToPage(m_controller.pageCount());
}

void TQRStandardPreview::GotoPageButtonClick()
{
    // The prompt starts with the current page number. PreviewController::parseGoToPage turns the
    // answer into a page number using the page count, and a cancelled prompt changes nothing.
    const auto answer = ui().askText(m_controller.goToPageCaption(), QStringLiteral("Gidilecek Sayfa >>"),
                                     QString::number(m_controller.currentPage()), this);
    if (answer)
        goToPage(PreviewController::parseGoToPage(*answer, m_controller.pageCount()));
}

void TQRStandardPreview::FindButtonClick()
{
    // An injected prompt takes the place of the search dialog when set.
    const auto query = m_searchPrompt ? m_searchPrompt() : TSearchDlg::ask(this);
    if (!query)
        return;
    m_searchResults->setEnabled(true);
    m_searchedText->setText(query->text);
    m_searchResults->clear();
    const auto result = m_controller.search(query->text, query->matchCase);
    m_searchResults->addItems(result.lines);
    // The list is left disabled when nothing was found; tab 1 is the search tab, added second in
    // the constructor.
    m_searchResults->setEnabled(result.found);
    m_tabs->setCurrentIndex(1);
}

// Every handled path restores the wait cursor before any message appears. A VeskError shows its
// own message, and another std::exception shows what() read as local 8-bit text. Returns true only
// when work finished without throwing.
bool TQRStandardPreview::runReporting(const std::function<void()> &work)
{
    QApplication::setOverrideCursor(Qt::WaitCursor);
    try {
        work();
        QApplication::restoreOverrideCursor();
        return true;
    } catch (const VeskError &error) {
        QApplication::restoreOverrideCursor();
        ui().message({error.message(), QStringLiteral("Hata"), int(UserInterface::Button::Ok),
                      UserInterface::Icon::Critical},
                     this);
    } catch (const std::exception &error) {
        QApplication::restoreOverrideCursor();
        ui().message({QString::fromLocal8Bit(error.what()), QStringLiteral("Hata"),
                      int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
                     this);
    }
    return false;
}

QPrinter &TQRStandardPreview::printer()
{
    // One printer for the window's life: what the set-up dialog chose (a printer, or a PDF file) is
    // what Print prints on.
    if (!m_printer)
        m_printer =
            m_printerFactory ? m_printerFactory() : std::make_unique<QPrinter>(QPrinter::HighResolution);
    return *m_printer;
}

void TQRStandardPreview::PrintClick()
{
    // A second click (a double click, say) while the report still runs for the printer is ignored:
    // the report can feed only one generation at a time.
    if (m_printJob->isRunning())
        return;
    // A report shown live, with no prepared file loaded, is run again for the printer in the
    // background using the report's own settings. The busy cursor lasts until printJobDone,
    // closeEvent or the destructor restores it, and updateEnabled disables Print meanwhile.
    if (!PreviewController::fileLoaded() && m_report) {
        ApplyPrintSettings(m_reportPrintSettings, printer());
        m_controller.resetProgress();
        QApplication::setOverrideCursor(Qt::BusyCursor);
        m_printJob->start(*m_report, m_store.title(), m_reportPrintSettings, printer());
        updateEnabled();
        return;
    }
    // Pages from a loaded file, or a store with no report, are printed straight from the store,
    // and errors appear as messages.
    runReporting([&] {
        ApplyPrintSettings(m_store.printSettings(), printer());
        PrintStore(m_store, printer());
    });
}

// An empty failure string means the job succeeded.
void TQRStandardPreview::printJobDone(const QString &failure)
{
    QApplication::restoreOverrideCursor();
    updateEnabled();
    if (!failure.isEmpty())
        ui().message(
            {failure, QStringLiteral("Hata"), int(UserInterface::Button::Ok), UserInterface::Icon::Critical},
            this);
}

void TQRStandardPreview::PrintSetupClick()
{
    if (m_printJob->isRunning())
        return;
    ApplyPrintSettings(m_store.printSettings(), printer());
    // While the report is unfinished the count is 0, so the dialog offers no page range and
    // accepting it does not print. Example: a finished store of 12 pages offers pages 1 to 12, and
    // accepting prints at once.
    const int count = m_store.isFinished() ? m_store.pageCount() : 0;
    if (count > 0)
        printer().setPrintRange(QPrinter::AllPages);
    const bool accepted =
        m_printDialog ? m_printDialog(printer(), count) : defaultPrintDialog(printer(), count, this);
    if (!accepted)
        return;
    // The dialog's choices become the store's settings, and also the report's unless a file was
    // loaded, so the next Print uses them.
    const engine::PrintSettings settings = ReadPrintSettings(printer());
    m_store.printSettings() = settings;
    if (!PreviewController::fileLoaded())
        m_reportPrintSettings = settings;
    // The dialog's button is "Yazdır": accepting it prints with the choices just made.
    if (count > 0)
        PrintClick();
}

void TQRStandardPreview::ToolButton7Click()
{
    // Starts from the default recipient; a cancelled prompt returns without sending.
    const auto address =
        ui().askText(QStringLiteral("Posta gönderilecek adres"), QStringLiteral("e-Posta adresini yazınız"),
                     PreviewController::defaultRecipient(), this);
    if (!address)
        return;
    if (address->isEmpty()) {
        ui().message({QStringLiteral("Gönderilecek e-Posta adresini yazmalısınız."),
                      QStringLiteral("e-mail adresi boş"), int(UserInterface::Button::Ok),
                      UserInterface::Icon::None},
                     this);
        if (m_mail)
            m_mail->close();
        return;
    }
    // The HTML goes to a private temporary folder, never to a shared fixed path, and is read back
    // as 8-bit lines, each ended with CR LF.
    QByteArray message;
    QTemporaryDir folder;
    if (!folder.isValid() ||
        !runReporting([&] { engine::ExportHtml(m_store, folder.filePath(QStringLiteral("Dosya.HTM"))); }))
        return;
    QFile file(folder.filePath(QStringLiteral("Dosya.HTM")));
    if (file.open(QIODevice::ReadOnly)) {
        while (!file.atEnd()) {
            QByteArray line = file.readLine();
            // Both line-end characters are chopped, so "x\n" and "x\r\n" both become "x\r\n" in
            // the message.
            while (line.endsWith('\n') || line.endsWith('\r'))
                line.chop(1);
            message += line + "\r\n";
        }
    }
    // Made once and owned by this window; later sends reuse it.
    if (!m_mail)
        m_mail = new TeMailF(this);
    // The subject is the report's title, also when the pages came from a prepared report (whose
    // preview title is the file's path).
    const QString subject = m_store.title().isEmpty() ? PreviewController::previewTitle() : m_store.title();
    // Address and subject go out as code page 1254 text; a confirmation appears only when the
    // result is Sent.
    if (m_mail->SendMail({}, {}, ToCp1254(*address), {}, ToCp1254(subject), message) ==
        TeMailF::Outcome::Sent)
        ui().message({QStringLiteral("Rapor %1 adresine e-posta ile gönderildi.").arg(address->trimmed()),
                      QStringLiteral("E-posta gönderildi"), int(UserInterface::Button::Ok),
                      UserInterface::Icon::Information},
                     this);
}

// Any export type: asks for a path in the export folder, starting from the name Belge1.
void TQRStandardPreview::exportAs(PreviewController::Export which)
{
    const auto &type = PreviewController::exportType(which);
    const auto answer = ui().saveFile(
        {type.title, {type.filter()}, type.extension, QStringLiteral("Belge1"), ExportFolderKind}, this);
    if (!answer)
        return;
    QString path = answer->path;
    // A name typed without a suffix gets the type's extension, for example Belge1 becomes Belge1
    // plus a dot and type.extension.
    if (QFileInfo(path).suffix().isEmpty())
        path += QLatin1Char('.') + type.extension;
    runReporting([&] { type.write(m_store, path); });
}

void TQRStandardPreview::ToolButton10Click()
{
    exportAs(PreviewController::Export::Html);
}

void TQRStandardPreview::ToolButton4Click()
{
    exportAs(PreviewController::Export::Xls);
}

void TQRStandardPreview::ToolButton5Click()
{
    exportAs(PreviewController::Export::Doc);
}

void TQRStandardPreview::ToolButton6Click()
{
    exportAs(PreviewController::Export::Csv);
}

void TQRStandardPreview::ToolButton3Click()
{
    exportAs(PreviewController::Export::Pdf);
}

void TQRStandardPreview::SaveClick()
{
    const QStringList filters = PreviewController::saveFilters();
    const auto answer = ui().saveFile({QStringLiteral("Raporu Kaydet"), filters, QStringLiteral("QRP"),
                                       QStringLiteral("Belge1"), ReportFolderKind},
                                      this);
    if (!answer)
        return;
    QString path = answer->path;
    // Filter index 0 or less means the QRP format; an index k of 1 or more picks exportTypes()[k −
    // 1]'s extension, so index 2 gives the second export type's extension.
    if (QFileInfo(path).suffix().isEmpty()) {
        const int index = answer->filterIndex;
        path += QLatin1Char('.') +
                (index <= 0 ? QStringLiteral("QRP")
                            : PreviewController::exportTypes().at(std::size_t(index - 1)).extension);
    }
    // The filter index goes with the path, so the controller can choose the format.
    runReporting([&] { m_controller.saveAs(path, answer->filterIndex); });
}

void TQRStandardPreview::LoadClick()
{
    const auto answer = ui().openFile({QStringLiteral("Raporu Yükle"),
                                       {QStringLiteral("Rapor Dosyası (*.QRP)")},
                                       QStringLiteral("QRP"),
                                       QString(),
                                       ReportFolderKind},
                                      this);
    if (!answer)
        return;
    const QFileInfo info(answer->path);
    if (!info.exists()) {
        ui().inform(QStringLiteral("File does not exist"), QString(), this);
        return;
    }
    // A report still being made would keep writing into the store the file is loaded into, so it
    // stops, but only once the file has proved readable: a damaged file changes nothing.
    if (m_generator && m_generator->isRunning()) {
        // A throwaway store receives the trial load; the real store is untouched if the file
        // fails.
        engine::PageStore trial;
        if (!runReporting([&] { engine::LoadPreparedReport(trial, info.absoluteFilePath()); }))
            return;
        m_generator->cancel();
    }
    if (!runReporting([&] { m_controller.load(info.absoluteFilePath()); }))
        return;
    // The window title and status panel show the file's full path from now on.
    PreviewController::setPreviewTitle(info.absoluteFilePath());
    setWindowTitle(PreviewController::previewTitle());
    m_view->refresh();
    m_view->showPage(0);
    // Reuses the page-arrival handler to size the thumbnails and indicator for all loaded pages at
    // once.
    QRPreviewPageAvailable(m_store.pageCount());
    m_thumbs->selectRowQuietly(0);
    // From now on Print prints stored pages instead of rerunning the report, and print set-up no
    // longer changes the report's settings.
    PreviewController::setFileLoaded();
    updateEnabled();
}

void TQRStandardPreview::ExitClick()
{
    close();
}

void TQRStandardPreview::QRPreviewPageAvailable(int pageCount)
{
    // Runs when no page is current yet or the view shows none, such as at the first page of a
    // report or after a clear.
    if (m_controller.currentPage() == 0 || m_view->page() < 0) {
        m_controller.resetPage();
        m_view->refresh();
        // The first page gives the size the zoom mode fits.
        if (m_zoomApplied && pageCount == 1 && m_zoomMode != ZoomMode::Percent)
            applyZoomMode();
    }
    updatePageIndicator();
    m_thumbs->setPageCount(pageCount);
    if (pageCount == 1)
        m_thumbs->selectRowQuietly(0);
}

void TQRStandardPreview::QRPreviewProgressUpdate(int percent)
{
    // The controller decides when the text changes; the panel is updated only when it returns
    // text.
    if (const auto text = m_controller.progress(percent))
        m_panels[0]->setText(*text);
}

bool TQRStandardPreview::eventFilter(QObject *watched, QEvent *event)
{
    // The filter sees events for every object in the application, so only key presses on widgets
    // inside this window are handled.
    if (event->type() != QEvent::KeyPress || !watched->isWidgetType())
        return QDialog::eventFilter(watched, event);
    const auto *widget = static_cast<QWidget *>(watched);
    if (widget->window() != this)
        return QDialog::eventFilter(watched, event);
    const auto *key = static_cast<QKeyEvent *>(event);
    switch (PreviewController::keyAction(key->key(), key->modifiers())) {
    case PreviewController::KeyAction::None:
        // Unmapped keys go on to their widget as usual.
        return QDialog::eventFilter(watched, event);
    case PreviewController::KeyAction::Close:
        close();
        break;
    case PreviewController::KeyAction::FirstPage:
        FirstPageClick();
        break;
    case PreviewController::KeyAction::PreviousPage:
        PrevPageClick();
        break;
    case PreviewController::KeyAction::NextPage:
        NextPageClick();
        break;
    case PreviewController::KeyAction::LastPage:
        LastPageClick();
        break;
    }
    // Mapped keys are consumed so the focused control does not act on them too.
    return true;
}

void TQRStandardPreview::closeEvent(QCloseEvent *event)
{
    if (m_mail)
        m_mail->stop();
    // Stopping here means the job never reports done, so the cursor and buttons are restored
    // directly.
    if (m_printJob->isRunning()) {
        // Closing the window while its report runs for the printer stops the run: nothing prints.
        m_printJob->cancel();
        QApplication::restoreOverrideCursor();
        updateEnabled();
    }
    QDialog::closeEvent(event);
}

} // namespace vesk
