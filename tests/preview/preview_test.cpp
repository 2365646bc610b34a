/*
 * Tests the preview window by driving it through its buttons, slots, keys and wheel events, with
 * the fixture's ScriptedUserInterface supplying queued answers to file, text and message prompts
 * and recording what was asked. The fixture fills a three-page sample store and opens a non-modal
 * window whose printer factory writes numbered PDFs into a temporary directory. Tests check the
 * results through those PDFs, the recorded requests and the widgets the window exposes. Some tests
 * go through PreviewReport with an opened hook that listens to PageStore signals while the report
 * is still being made, and closes the window from those signals. PreviewController's file-loaded
 * flag is process-wide, so it is reset around every test.
 */
#include "engine/generator.h"
#include "engine/prepared.h"
#include "platform/scripteduserinterface.h"
#include "preview/pageview.h"
#include "preview/preview.h"
#include "preview/printjob.h"
#include "preview/thumbgrid.h"
#include "preview/untPreview.h"
#include "samplestore.h"

#include <QApplication>
#include <QCheckBox>
#include <QDeadlineTimer>
#include <QFile>
#include <QFileInfo>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPrinter>
#include <QPushButton>
#include <QScrollBar>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <QWheelEvent>
#include <gtest/gtest.h>

using namespace vesk;
using engine::PageStore;

namespace {

// Fixture shared by the window tests. FillSampleStore gives `store` three pages, as the "Sayfa 1 /
// 3" checks show, and `dir` receives every printed or exported file.
class PreviewWindowTest : public ::testing::Test
{
protected:
    // The static file-loaded flag is reset first, because a LoadClick in an earlier test would
    // leave it set and make Print reuse loaded pages instead of running the report. The ASSERT
    // stops the test when the temporary directory could not be made.
    void SetUp() override
    {
        PreviewController::resetFileLoadedForTests();
        FillSampleStore(store);
        ASSERT_TRUE(dir.isValid());
    }
    // Reset again so that no test leaves the flag set for whatever runs after it.
    void TearDown() override { PreviewController::resetFileLoadedForTests(); }

    // A window on `store`, shown without a modal loop so the test can drive it.
    std::unique_ptr<TQRStandardPreview> open(PageStore &pages, engine::Report *report = nullptr)
    {
        // The printer factory makes a new high-resolution PDF printer on each call. Its file name
        // carries the incremented counter, so `printed` counts the printers made and lastPrinted()
        // names the newest one; the first printer writes printed1.pdf.
        auto window = std::make_unique<TQRStandardPreview>(pages, report);
        window->setPrinterFactory([this] {
            auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
            printer->setOutputFormat(QPrinter::PdfFormat);
            printer->setOutputFileName(dir.filePath(QStringLiteral("printed%1.pdf").arg(++printed)));
            return printer;
        });
        window->show();
        // Processing events after show lets the first layout and the opening zoom settle before
        // the test reads any widget.
        QApplication::processEvents();
        return window;
    }
    // Print runs the report again in the background; this waits for the printed file.
    static void waitForPrint(TQRStandardPreview &window)
    {
        // Checks the job state while letting events run in slices of at most 50 ms. It gives up
        // after 20 seconds without failing, so a stuck job shows up in the later checks instead of
        // hanging the suite.
        QDeadlineTimer deadline(20000);
        while (window.printJob().isRunning() && !deadline.hasExpired())
            QApplication::processEvents(QEventLoop::AllEvents, 50);
    }
    // Uses the current counter, so before any printer has been made this names printed0.pdf, which
    // is never written.
    QString lastPrinted() const { return dir.filePath(QStringLiteral("printed%1.pdf").arg(printed)); }
    QString pdfText(const QString &file) const
    {
        // The "-" argument makes the converter write the text to standard output, whose bytes are
        // decoded as UTF-8 so the Turkish letters survive for contains() and count().
        return QString::fromUtf8(RunProgram(QStringLiteral("pdftotext"), {file, QStringLiteral("-")}));
    }
    // The filter index defaults to 0, the first entry of the dialog's list; for the save dialog
    // that is the prepared-report (.QRP) format.
    static UserInterface::FileAnswer answer(const QString &path, int filter = 0) { return {path, filter}; }

    // Answers queued by a test are consumed in order, one per prompt. fileRequests, questions and
    // messages record every prompt for the later checks.
    ScriptedUserInterface ui;
    PageStore store;
    QTemporaryDir dir;
    // Serves both as the count of printers made and as the number in the newest file's name.
    int printed = 0;
};

// sendEvent delivers synchronously, so the key's effect can be checked right after the call. Only
// the press is sent, never a release.
void PressKey(QWidget *target, int key, Qt::KeyboardModifiers modifiers = {})
{
    QKeyEvent press(QEvent::KeyPress, key, modifiers);
    QApplication::sendEvent(target, &press);
}

} // namespace

// Checks the first look of a window opened on a report: title, status panels, tooltips, the
// exclusive zoom buttons and the two tabs.
TEST_F(PreviewWindowTest, OpensWithItsTitleHintsAndOneZoomButtonDown)
{
    RowsReport rows(3);
    // With the report title cleared, both the window title and the third status panel fall back to
    // the fixed caption checked below.
    rows.report.title.clear();
    auto window = open(store, &rows.report);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Önizleme"));
    EXPECT_EQ(window->statusText(0), QStringLiteral("0%"));
    EXPECT_EQ(window->statusText(1), QStringLiteral("Sayfa 1 / 3"));
    EXPECT_EQ(window->statusText(2), QStringLiteral("Önizleme"));
    // The window opens maximised.
    EXPECT_TRUE(window->windowState() & Qt::WindowMaximized);

    // Buttons are looked up by object name, so renaming one breaks this table and every test that
    // clicks through button().
    const std::pair<const char *, const char *> hints[] = {
        {"ZoomFit", "Tam Sayfa"},
        {"ZoomToWidth", "Enine Sığdır"},
        {"Zoom100", "Gerçek boyut"},
        {"FirstPage", "İlk Sayfa"},
        {"PreviousPage", "Önceki Sayfa"},
        {"ToolButton2", "Sonraki Sayfa"},
        {"LastPage", "Son Sayfa"},
        {"GotoPageButton", "Sayfa numarasına git"},
        {"FindButton", "Metin Arama"},
        {"Print", "Yazdır"},
        {"ToolButton7", "e-mail gönder"},
        {"ToolButton10", "Bu basımı HTML formatında internet için dosyaya kaydet"},
        {"ToolButton4", "Bu basımı XLS formatında Excel için dosyaya kaydet"},
        {"ToolButton5", "Bu basımı DOC formatında Word için dosyaya kaydet"},
        {"ToolButton6", "Bu basımı CSV formatında diğer yazılımlar için dosyaya kaydet"},
        {"ToolButton3", "Bu basımı PDF formatında Adobe için dosyaya kaydet"},
        {"SaveReport", "Raporu Kaydet"},
        {"LoadReport", "Rapor Yükle"},
        {"PrintSetup", "Yazıcı Ayarı"},
        {"ExitButton", "Önizlemeyi kapatır"},
    };
    for (const auto &[name, hint] : hints) {
        const QToolButton *button = window->button(QString::fromLatin1(name));
        // ASSERT stops at the first missing button instead of dereferencing null on the next line.
        ASSERT_NE(button, nullptr) << name;
        EXPECT_EQ(button->toolTip(), QString::fromUtf8(hint)) << name;
    }
    EXPECT_EQ(window->button(QStringLiteral("ExitButton"))->text(), QStringLiteral("Kapat"));
    EXPECT_TRUE(window->button(QStringLiteral("ExitButton"))->font().bold());

    // Collects which of the three zoom buttons are checked, so each comparison proves that exactly
    // one is down.
    const auto down = [&window] {
        QStringList names;
        for (const char *name : {"ZoomFit", "ZoomToWidth", "Zoom100"}) {
            if (window->button(QString::fromLatin1(name))->isChecked())
                names << QString::fromLatin1(name);
        }
        return names;
    };
    EXPECT_EQ(down(), QStringList{QStringLiteral("ZoomToWidth")}); // a report opens fitting the width
    window->button(QStringLiteral("Zoom100"))->click();
    EXPECT_EQ(down(), QStringList{QStringLiteral("Zoom100")});
    // Zoom100 sets the zoom to exactly 100.
    EXPECT_EQ(window->pageView()->zoom(), 100);
    const int width = window->pageView()->width();
    window->button(QStringLiteral("ZoomFit"))->click();
    EXPECT_EQ(down(), QStringList{QStringLiteral("ZoomFit")});
    // The fit zoom must stay below 100 * width / 500, computed from the view width at 100%. A
    // 1000-pixel view, for example, bounds the fit zoom below 200.
    EXPECT_LT(window->pageView()->zoom(), 100 * width / 500);

    EXPECT_EQ(window->tabs()->tabText(0), QStringLiteral("Sayfalar"));
    EXPECT_EQ(window->tabs()->tabText(1), QStringLiteral("Arama Sonuçları"));
    EXPECT_EQ(window->thumbGrid()->pageCount(), 3);
    // The search results list stays disabled until a search has found something.
    EXPECT_FALSE(window->searchResults()->isEnabled());
}

// While the opening fit is in force, each resize recomputes the zoom; once the user picks a zoom,
// resizes leave it alone.
TEST_F(PreviewWindowTest, OpeningFitFollowsTheWindowUntilTheUserChoosesAZoom)
{
    RowsReport rows(3);
    auto window = open(store, &rows.report);
    // Leaving the maximised state is needed for the explicit resizes to take effect.
    window->showNormal();
    window->resize(800, 600);
    QApplication::processEvents();
    const int narrow = window->pageView()->zoom();
    window->resize(1400, 600); // the window manager maximises after showing
    QApplication::processEvents();
    const int wide = window->pageView()->zoom();
    EXPECT_GT(wide, narrow);
    // An explicit zoom choice ends the following of the window size, so the resize to 900 keeps
    // 100.
    window->ZoomTo100Click();
    window->resize(900, 600);
    QApplication::processEvents();
    EXPECT_EQ(window->pageView()->zoom(), 100);
}

// The thumbnail grid has focus and would handle Home, End and the Page keys itself, so the checks
// prove the window sees these keys first.
TEST_F(PreviewWindowTest, NavigationKeysReachTheWindowBeforeAnyControl)
{
    auto window = open(store);
    ThumbGrid *grid = window->thumbGrid(); // a control that would use these keys itself
    grid->setFocus();
    struct Step
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        int page;
    };
    // Steps run in order from page 1 of 3, each starting where the last one ended. Page Down on
    // page 3 and Page Up on page 1 stay put, and Ctrl+Shift+Page Down from page 1 acts as a plain
    // Page Down and goes to page 2.
    const Step steps[] = {
        {"End", Qt::Key_End, {}, 3},
        {"Page Down on the last page", Qt::Key_PageDown, {}, 3},
        {"Page Up", Qt::Key_PageUp, {}, 2},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, 1},
        {"Page Up on page 1", Qt::Key_PageUp, {}, 1},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, 3},
        {"Home", Qt::Key_Home, {}, 1},
        {"Ctrl+Shift+Page Down", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, 2},
        {"Page Down", Qt::Key_PageDown, {}, 3},
    };
    for (const Step &step : steps) {
        PressKey(grid, step.key, step.modifiers);
        EXPECT_EQ(window->controller().currentPage(), step.page) << step.name;
        // The page view counts pages from 0, while the controller and the indicator count from 1.
        EXPECT_EQ(window->pageView()->page(), step.page - 1) << step.name;
        EXPECT_EQ(window->statusText(1), QStringLiteral("Sayfa %1 / 3").arg(step.page)) << step.name;
        // The grid's current row follows each move, so the picture and the page stay in step.
        EXPECT_EQ(grid->currentIndex().row(), step.page - 1) << step.name;
    }
    // Choosing a picture shows its page.
    grid->selectRow(1);
    // Row 1 of the grid is page 2.
    EXPECT_EQ(window->controller().currentPage(), 2);
    // Escape closes the window, after which it is no longer visible.
    PressKey(grid, Qt::Key_Escape);
    EXPECT_FALSE(window->isVisible());
}

// One wheel notch scrolls 15 pixels, and with Ctrl it scrolls five times that, 75.
TEST_F(PreviewWindowTest, WheelScrollsFifteenPixelsAPageAndFiveTimesWithCtrl)
{
    EXPECT_EQ(PageView::wheelStep({}), 15);
    EXPECT_EQ(PageView::wheelStep(Qt::ControlModifier), 75);
    auto window = open(store);
    window->ZoomTo100Click();
    QApplication::processEvents();
    PageView *view = window->pageView();
    // Sends a wheel event with the given angle delta at the viewport point (50, 50), with no pixel
    // delta.
    const auto turn = [view](int delta, Qt::KeyboardModifiers modifiers) {
        QWheelEvent wheel(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(0, delta),
                          Qt::NoButton, modifiers, Qt::NoScrollPhase, false);
        QApplication::sendEvent(view->viewport(), &wheel);
    };
    const int top = view->verticalScrollBar()->value();
    // -120 is one notch; a negative delta scrolls down by 15.
    turn(-120, {}); // towards the user: down
    EXPECT_EQ(view->verticalScrollBar()->value(), top + 15);
    // Two notches with Ctrl: 2 × 75 = 150.
    turn(-240, Qt::ControlModifier);
    EXPECT_EQ(view->verticalScrollBar()->value(), top + 15 + 150);
    // One notch back up removes the first 15, leaving top + 150.
    turn(120, {});
    EXPECT_EQ(view->verticalScrollBar()->value(), top + 150);

    // Sideways with Shift, and with a wheel that turns sideways itself (tilt wheels, touchpads).
    window->showNormal();
    window->resize(700, 500);
    QApplication::processEvents();
    // At 100% zoom a 700×500 window must be narrower than the page, or there would be no room for
    // the two 15-pixel sideways steps.
    ASSERT_GT(view->horizontalScrollBar()->maximum(), 30);
    const int left = view->horizontalScrollBar()->value();
    const int down = view->verticalScrollBar()->value();
    // With Shift, a vertical delta scrolls horizontally.
    turn(-120, Qt::ShiftModifier);
    EXPECT_EQ(view->horizontalScrollBar()->value(), left + 15);
    // A purely horizontal delta of one notch moves another 15 pixels right and leaves the vertical
    // position untouched.
    QWheelEvent sideways(QPointF(50, 50), view->mapToGlobal(QPointF(50, 50)), QPoint(), QPoint(-120, 0),
                         Qt::NoButton, {}, Qt::NoScrollPhase, false);
    QApplication::sendEvent(view->viewport(), &sideways);
    EXPECT_EQ(view->horizontalScrollBar()->value(), left + 30);
    EXPECT_EQ(view->verticalScrollBar()->value(), down);
}

// The answers are used in order: "3" goes to page 3, "abc" gives page 1, "0" gives page 1, and the
// cancelled answer (nullopt) leaves the page where it is.
TEST_F(PreviewWindowTest, GoToPageAsksWithTheCountAndTakesPageOneForNonsense)
{
    auto window = open(store);
    ui.textAnswers = {QStringLiteral("3"), QStringLiteral("abc"), QStringLiteral("0"), std::nullopt};
    const int expected[] = {3, 1, 1, 1};
    for (int i = 0; i < 4; ++i) {
        // Jumping to the last page first makes the fallback of "0" to page one visible as a move.
        if (i == 2)
            window->LastPageClick();
        window->button(QStringLiteral("GotoPageButton"))->click();
        EXPECT_EQ(window->controller().currentPage(), expected[i]) << i;
    }
    // Each click asks once, including the cancelled one.
    ASSERT_EQ(ui.questions.size(), 4);
    EXPECT_EQ(ui.questions[0].caption, QStringLiteral("Sayfa numarası seçin 1 - 3"));
    EXPECT_EQ(ui.questions[0].prompt, QStringLiteral("Gidilecek Sayfa >>"));
    // The initial answer is the current page: "1" at first, then "3" after the jump to page 3 and
    // again after LastPageClick.
    EXPECT_EQ(ui.questions[0].initial, QStringLiteral("1"));
    EXPECT_EQ(ui.questions[1].initial, QStringLiteral("3"));
    EXPECT_EQ(ui.questions[2].initial, QStringLiteral("3"));
}

TEST_F(PreviewWindowTest, SearchListsTheHitsOrDisablesTheList)
{
    auto window = open(store);
    std::optional<TSearchDlg::Query> next;
    // The prompt function replaces the dialog; returning nullopt behaves as cancelling it.
    window->setSearchPrompt([&next] { return next; });

    // Without match case, "kağıt" is found on pages 1 and 3, and each page is one line in the
    // list.
    next = TSearchDlg::Query{QStringLiteral("kağıt"), false};
    window->FindButtonClick();
    EXPECT_EQ(window->searchedText()->text(), QStringLiteral("kağıt"));
    ASSERT_EQ(window->searchResults()->count(), 2);
    EXPECT_EQ(window->searchResults()->item(0)->text(), QStringLiteral("Sayfa: 1"));
    EXPECT_EQ(window->searchResults()->item(1)->text(), QStringLiteral("Sayfa: 3"));
    EXPECT_TRUE(window->searchResults()->isEnabled());

    // With match case there is no hit, so the list shows a single message line and is disabled.
    next = TSearchDlg::Query{QStringLiteral("kağıt"), true};
    window->FindButtonClick();
    ASSERT_EQ(window->searchResults()->count(), 1);
    EXPECT_EQ(window->searchResults()->item(0)->text(), QStringLiteral("Aranan metin yok"));
    EXPECT_FALSE(window->searchResults()->isEnabled());

    next.reset(); // "İptal": nothing changes
    window->FindButtonClick();
    // The cancelled search leaves the previous result list as it was.
    EXPECT_EQ(window->searchResults()->item(0)->text(), QStringLiteral("Aranan metin yok"));
}

// Uses the real search dialog: FindButtonClick blocks in the dialog's modal loop, and the
// zero-time timer fires inside that loop.
TEST_F(PreviewWindowTest, TheSearchDialogHasItsTextsAndNoCloseBox)
{
    auto window = open(store);
    bool seen = false;
    QTimer::singleShot(0, [&seen] {
        auto *dialog = qobject_cast<TSearchDlg *>(QApplication::activeModalWidget());
        // An ASSERT inside the lambda only returns from the lambda, so `seen` stays false and the
        // check after FindButtonClick reports the failure.
        ASSERT_NE(dialog, nullptr);
        seen = true;
        EXPECT_EQ(dialog->windowTitle(), QStringLiteral("Önizleme : Metin Arama"));
        EXPECT_FALSE(dialog->windowFlags() & Qt::WindowCloseButtonHint);
        EXPECT_EQ(dialog->matchCase()->text(), QStringLiteral("Büyüh/Küçük harf eşleştir"));
        EXPECT_EQ(dialog->cancelButton()->text(), QStringLiteral("İptal"));
        EXPECT_EQ(dialog->searchButton()->text(), QStringLiteral("Ara"));
        bool labelled = false;
        for (const QLabel *label : dialog->findChildren<QLabel *>())
            labelled |= label->text() == QStringLiteral("Aranacak metin :");
        EXPECT_TRUE(labelled);
        // Typing "toplam" and clicking the search button ends the modal loop, and the search then
        // runs on that text.
        dialog->edit()->setText(QStringLiteral("toplam"));
        dialog->searchButton()->click();
    });
    window->FindButtonClick();
    EXPECT_TRUE(seen);
    ASSERT_EQ(window->searchResults()->count(), 1);
    // "toplam" appears only on page 2.
    EXPECT_EQ(window->searchResults()->item(0)->text(), QStringLiteral("Sayfa: 2"));
}

// Saves the prepared pages with filter 0, loads the file into a window showing other pages, then
// checks that Print uses the loaded pages without running the report.
TEST_F(PreviewWindowTest, SavedReportLoadsIntoAnotherWindowAndPrintsAsLoaded)
{
    const QString file = dir.filePath(QStringLiteral("rapor.QRP"));
    {
        auto window = open(store);
        // Filter 0 selects the prepared-report format.
        ui.fileAnswers = {answer(file, 0)};
        window->button(QStringLiteral("SaveReport"))->click();
        ASSERT_EQ(ui.fileRequests.size(), 1);
        EXPECT_EQ(ui.fileRequests[0].title, QStringLiteral("Raporu Kaydet"));
        EXPECT_EQ(ui.fileRequests[0].filters, PreviewController::saveFilters());
        EXPECT_EQ(ui.fileRequests[0].defaultSuffix, QStringLiteral("QRP"));
        // The dialog suggests the name "Belge1" as its default.
        EXPECT_EQ(ui.fileRequests[0].initialName, QStringLiteral("Belge1"));
        ASSERT_TRUE(QFile::exists(file));
    }
    // A one-page store with distinct text, so a successful load shows up as the page count
    // changing from 1 to 3.
    PageStore other;
    AddTextPage(other, {QStringLiteral("eski rapor")});
    other.setFinished();
    RowsReport rows(2);
    auto window = open(other, &rows.report);
    ui.fileAnswers = {answer(file)};
    window->button(QStringLiteral("LoadReport"))->click();
    EXPECT_EQ(ui.fileRequests.last().title, QStringLiteral("Raporu Yükle"));
    EXPECT_EQ(ui.fileRequests.last().filters, QStringList{QStringLiteral("Rapor Dosyası (*.QRP)")});
    // On failure, all recorded message texts are printed, joined with '|'.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
    EXPECT_EQ(other.pageCount(), 3);
    const QString path = QFileInfo(file).absoluteFilePath();
    // After a load, both the title and the third panel show the absolute path of the file.
    EXPECT_EQ(window->windowTitle(), path);
    EXPECT_EQ(window->statusText(2), path);
    EXPECT_EQ(window->statusText(1), QStringLiteral("Sayfa 1 / 3"));
    EXPECT_EQ(window->thumbGrid()->pageCount(), 3);
    EXPECT_EQ(window->thumbGrid()->currentIndex().row(), 0);
    // A successful load sets the process-wide flag.
    EXPECT_TRUE(PreviewController::fileLoaded());
    ASSERT_TRUE(window->button(QStringLiteral("Print"))->isEnabled());

    // Once a file was loaded, Print prints the pages as they are instead of running the report.
    window->button(QStringLiteral("Print"))->click();
    // No run at all: the window opened on prepared pages, and Print used the loaded pages. The PDF
    // is read right after the click, without waitForPrint, so this print has to finish inside the
    // click.
    EXPECT_EQ(rows.runs, 0);
    const QString text = pdfText(lastPrinted());
    // The text comes from the loaded sample pages, and none of the replaced page's text remains.
    EXPECT_TRUE(text.contains(QStringLiteral("TAŞINIR İŞLEM FİŞİ")));
    EXPECT_FALSE(text.contains(QStringLiteral("eski rapor")));
}

TEST_F(PreviewWindowTest, LoadRefusesMissingAndDamagedFilesAndKeepsThePages)
{
    auto window = open(store);
    const QString damaged = dir.filePath(QStringLiteral("bozuk.QRP"));
    {
        // The serialised store with its last 7 bytes removed gives a truncated file.
        QByteArray data = engine::PreparedReportData(store);
        data.chop(7);
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(data);
    }
    // Two answers for the two clicks: first a file that does not exist, then the truncated one.
    ui.fileAnswers = {answer(dir.filePath(QStringLiteral("yok.QRP"))), answer(damaged)};
    window->LoadClick();
    window->LoadClick();
    ASSERT_EQ(ui.messages.size(), 2);
    // The missing file is reported in English and the damaged file in Turkish, under "Hata".
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("File does not exist"));
    EXPECT_EQ(ui.messages[1].caption, QStringLiteral("Hata"));
    EXPECT_TRUE(ui.messages[1].text.contains(QStringLiteral("bozuk ya da eksik")))
        << ui.messages[1].text.toStdString();
    // After both refusals the store, the title and the flag are unchanged.
    EXPECT_EQ(store.pageCount(), 3);
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Taşınır İşlem Fişi"));
    EXPECT_FALSE(PreviewController::fileLoaded());
}

TEST_F(PreviewWindowTest, EachExportButtonAsksItsOwnWayAndWritesItsFile)
{
    auto window = open(store);
    // `start` holds the bytes each exported file must begin with.
    struct Case
    {
        const char *button;
        const char *title;
        const char *filter;
        const char *extension;
        QByteArray start;
    };
    const Case cases[] = {
        {"ToolButton10", "Raporu internet sayfası olarak kaydet", "İnternet Sayfası (*.HTM)", "HTM",
         "<!DOCTYPE"},
        {"ToolButton4", "Raporu Excel sayfası olarak kaydet", "Excel Dosyası (*.XLS)", "XLS",
         QByteArray::fromHex("D0CF11E0")},
        {"ToolButton5", "Raporu Word sayfası olarak kaydet", "Word Dosyası (*.DOC)", "DOC", "{\\rtf1"},
        {"ToolButton6", "Raporu başka programların kullanableceği şekilde kaydet",
         "Virgülle Ayrılmış Dosya (*.CSV)", "CSV", ";"},
        {"ToolButton3", "Raporu Adobe Acrobat Reader için kaydet", "Adobe Acrobat Reader Dosyası (*.PDF)",
         "PDF", "%PDF"},
    };
    for (const Case &c : cases) {
        const QString base = dir.filePath(QString::fromLatin1(c.button));
        ui.fileAnswers = {answer(base)}; // typed without an extension
        window->button(QString::fromLatin1(c.button))->click();
        const auto &request = ui.fileRequests.last();
        EXPECT_EQ(request.title, QString::fromUtf8(c.title)) << c.button;
        EXPECT_EQ(request.filters, QStringList{QString::fromUtf8(c.filter)}) << c.button;
        EXPECT_EQ(request.defaultSuffix, QString::fromLatin1(c.extension)) << c.button;
        EXPECT_EQ(request.initialName, QStringLiteral("Belge1")) << c.button;
        // The dialog's default suffix is appended to the typed name, giving for example
        // "<dir>/ToolButton10.HTM".
        QFile file(base + QLatin1Char('.') + QString::fromLatin1(c.extension));
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << c.button;
        EXPECT_TRUE(file.readAll().startsWith(c.start)) << c.button;
    }
    // No export may raise a message.
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
}

TEST_F(PreviewWindowTest, PrintRunsTheReportAgainWithTheChosenPrinterSettings)
{
    RowsReport rows(3);
    PageStore pages;
    // The report runs once for the preview; rows.runs counts every run.
    engine::ReportGenerator(rows.report, pages).run();
    auto window = open(pages, &rows.report);
    // The set-up dialog's own "Yazdır" prints at once, on the printer it set up.
    window->setPrintDialog([](QPrinter &printer, int pageCount) {
        // Three rows fit on one page, so the dialog is told 1.
        EXPECT_EQ(pageCount, 1);
        // Two copies, not collated; these are the choices the later checks expect to be kept.
        printer.setCopyCount(2);
        printer.setCollateCopies(false);
        return true;
    });
    // The dialog callback returns true, so setup prints at once.
    window->PrintSetupClick();
    waitForPrint(*window);
    // The choices made in the dialog are stored in the page store's print settings.
    EXPECT_EQ(pages.printSettings().copies, 2);
    EXPECT_FALSE(pages.printSettings().collate);
    EXPECT_EQ(rows.runs, 2); // the preview's run and the printer's
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
    QString text = pdfText(lastPrinted());
    // Each row's text appears once per copy.
    EXPECT_EQ(text.count(QStringLiteral("Satır 1")), 2); // two copies, each from the first row
    EXPECT_EQ(text.count(QStringLiteral("Satır 3")), 2);

    // The toolbar's "Yazdır" prints again with the same choices.
    QFile::remove(lastPrinted());
    window->button(QStringLiteral("Print"))->click();
    waitForPrint(*window);
    EXPECT_EQ(rows.runs, 3);
    text = pdfText(lastPrinted());
    EXPECT_EQ(text.count(QStringLiteral("Satır 3")), 2);
    // The factory was called only once, so both prints used the same printer.
    EXPECT_EQ(printed, 1) << "one printer for the window's life";
}

TEST_F(PreviewWindowTest, PrintToAFileChosenInTheSetUpDialogWritesThatFile)
{
    // A PDF file chosen in the set-up dialog must reach the printer Print uses: the toolbar's
    // "Yazdır" once failed with "Yazıcı başlatılamadı:" because it printed on a fresh printer.
    struct Case
    {
        const char *name;
        bool loaded;
    };
    // Runs the same steps twice, once on freshly made pages and once after the pages have been
    // saved and loaded back.
    for (const Case c : {Case{"fresh report", false}, Case{"loaded prepared report", true}}) {
        // The loaded case sets the flag, so it is cleared at the start of each pass.
        PreviewController::resetFileLoadedForTests();
        RowsReport rows(3);
        PageStore pages;
        engine::ReportGenerator(rows.report, pages).run();
        // Built directly instead of through open(), so the fixture's printer factory is not
        // installed.
        auto window = std::make_unique<TQRStandardPreview>(pages, &rows.report);
        window->show();
        if (c.loaded) {
            const QString saved = dir.filePath(QStringLiteral("saved.QRP"));
            // The same path answers both the save prompt and the load prompt.
            ui.fileAnswers = {answer(saved), answer(saved)};
            window->SaveClick();
            window->LoadClick();
            ASSERT_TRUE(PreviewController::fileLoaded());
        }
        const QString file = dir.filePath(QString::fromUtf8(c.name) + QStringLiteral(".pdf"));
        // The dialog sets the output file but returns false, so setup must write nothing.
        window->setPrintDialog([&file](QPrinter &printer, int) {
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(file);
            return false; // set up, then closed without printing
        });
        window->PrintSetupClick();
        EXPECT_FALSE(QFile::exists(file)) << c.name;
        // Clicking Print afterwards must write to the file chosen during setup.
        window->setPrintDialog([](QPrinter &, int) { return true; });
        window->button(QStringLiteral("Print"))->click();
        waitForPrint(*window);
        EXPECT_TRUE(ui.messages.isEmpty()) << c.name << ui.messageTexts().join(u'|').toStdString();
        EXPECT_TRUE(pdfText(file).contains(QStringLiteral("Satır 3"))) << c.name;
        // Messages are cleared so that the next pass checks only its own.
        ui.messages.clear();
    }
}

TEST_F(PreviewWindowTest, APrinterThatCanNotStartIsNamedWithItsReason)
{
    auto window = open(store);
    // The output file lies in a subfolder "yok" that does not exist, so the printer cannot start.
    window->setPrintDialog([this](QPrinter &printer, int) {
        printer.setOutputFormat(QPrinter::PdfFormat);
        printer.setOutputFileName(dir.filePath(QStringLiteral("yok/rapor.pdf")));
        return true;
    });
    window->PrintSetupClick();
    // Exactly one message, beginning with the fixed prefix and the quoted name, followed by the
    // reason.
    ASSERT_EQ(ui.messages.size(), 1);
    const QString text = ui.messages.constFirst().text;
    EXPECT_TRUE(text.startsWith(QStringLiteral("Yazıcı başlatılamadı: \""))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("klasörü yok"))) << text.toStdString();
}

TEST_F(PreviewWindowTest, PrintClickedAgainWhileTheReportRunsForThePrinterIsIgnored)
{
    // 200 rows make enough pages that the printer's run is still going when the queued click
    // fires.
    RowsReport rows(200);
    PageStore pages;
    engine::ReportGenerator(rows.report, pages).run();
    auto window = open(pages, &rows.report);
    QToolButton *print = window->button(QStringLiteral("Print"));
    // A double click: the second click arrives while the first one is still making the pages.
    QTimer::singleShot(0, print, [print] { print->click(); });
    print->click();
    // The button is disabled for as long as the job runs.
    EXPECT_FALSE(print->isEnabled());
    waitForPrint(*window);
    EXPECT_EQ(rows.runs, 2); // the preview's run and one for the printer
    // Only one printer was made, so the second click started no second print.
    EXPECT_EQ(printed, 1);
    EXPECT_TRUE(QFile::exists(lastPrinted()));
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
    // The button is enabled again once the job has finished.
    EXPECT_TRUE(print->isEnabled());
}

namespace {

// Status texts captured at each added page. They are globals because the hook is given only the
// address of a free function, which carries no test state.
QStringList g_indicators;
// Records whether the store was still unfinished when its first page arrived.
bool g_runningAtFirstPage = false;

void WatchGeneration(TQRStandardPreview &window)
{
    g_indicators.clear();
    g_runningAtFirstPage = false;
    PageStore &pages = window.controller().store();
    // Using the window as the connection context disconnects the handler when the window is
    // destroyed.
    QObject::connect(&pages, &PageStore::pageAdded, &window, [&window](int count) {
        // On the first page, records that generation was still running, which proves pages are
        // shown before the report is done.
        if (count == 1)
            g_runningAtFirstPage = !window.controller().store().isFinished();
        g_indicators << window.statusText(1);
    });
    // The close is queued to the event loop instead of being done inside the store's signal;
    // PreviewReport returns once the window has closed.
    QObject::connect(&pages, &PageStore::finished, &window,
                     [&window] { QTimer::singleShot(0, &window, &QWidget::close); });
    // Never hang the suite if the window forgets to close.
    QTimer::singleShot(20000, &window, &QWidget::close);
}

} // namespace

TEST_F(PreviewWindowTest, PagesAppearWhileTheReportIsStillBeingMade)
{
    RowsReport rows(200); // 8 mm rows: several pages
    setPreviewOpenedHook(&WatchGeneration);
    // PreviewReport returns only after the window has closed, which the hook arranges once
    // generation finishes.
    PreviewReport(rows.report);
    setPreviewOpenedHook(nullptr);
    // At least three pages must have been added.
    ASSERT_GE(g_indicators.size(), 3);
    EXPECT_TRUE(g_runningAtFirstPage);
    // Each added page raises the total while the current page stays 1, so with 5 captures the last
    // one reads "Sayfa 1 / 5".
    EXPECT_EQ(g_indicators.first(), QStringLiteral("Sayfa 1 / 1"));
    EXPECT_EQ(g_indicators.last(), QStringLiteral("Sayfa 1 / %1").arg(g_indicators.size()));
    EXPECT_TRUE(ui.messages.isEmpty());
}

TEST_F(PreviewWindowTest, AReportThatFailsOnItsDataClosesThePreviewWithAMessage)
{
    RowsReport rows(200, 150);
    setPreviewOpenedHook(&WatchGeneration);
    PreviewReport(rows.report);
    setPreviewOpenedHook(nullptr);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Hata"));
    // The prefix and the reason are separated by "\r", and the reason quotes the value that
    // failed.
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Rapor hazırlanamadı:\r\"12a\" bir sayı değil."));
}

namespace {

// Set when the store's finished signal arrives.
bool g_generationFinished = false;

// Asks for a prepared report as soon as the first page is on screen, while the rest is being made.
void LoadWhileGenerating(TQRStandardPreview &window)
{
    // Reset on each call so that an earlier test cannot leave it true.
    g_generationFinished = false;
    PageStore &pages = window.controller().store();
    // When the first page arrives, LoadClick is queued to run outside the signal while generation
    // goes on.
    QObject::connect(&pages, &PageStore::pageAdded, &window, [&window](int count) {
        if (count == 1)
            QTimer::singleShot(0, &window, [&window] { window.LoadClick(); });
    });
    QObject::connect(&pages, &PageStore::finished, &window, [&window] {
        g_generationFinished = true;
        QTimer::singleShot(0, &window, &QWidget::close);
    });
    // A safety close after 10 seconds, so a window that never finishes cannot hang the suite.
    QTimer::singleShot(10000, &window, &QWidget::close);
}

} // namespace

TEST_F(PreviewWindowTest, ADamagedFileLoadedWhileTheReportIsMadeLetsTheReportFinish)
{
    const QString damaged = dir.filePath(QStringLiteral("bozuk.QRP"));
    {
        QFile f(damaged);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // Plain text in the file, not report data, so the load must fail.
        f.write("bu bir rapor dosyası değil");
    }
    ui.fileAnswers = {answer(damaged)};
    RowsReport rows(200);
    setPreviewOpenedHook(&LoadWhileGenerating);
    PreviewReport(rows.report);
    setPreviewOpenedHook(nullptr);
    // One request for the single queued LoadClick, and one error message for its failure.
    ASSERT_EQ(ui.fileRequests.size(), 1);
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Hata"));
    EXPECT_TRUE(g_generationFinished);
    // rows.next reaches 200 and generation finished despite the failed load.
    EXPECT_EQ(rows.next, 200);
    // The failed load must not set the flag.
    EXPECT_FALSE(PreviewController::fileLoaded());
}

TEST_F(PreviewWindowTest, GrabbedWindowShowsThePageOnItsBackground)
{
    auto window = open(store);
    window->showNormal();
    window->resize(1000, 700);
    window->ZoomToFitClick();
    QApplication::processEvents();
    const QImage image = window->grab().toImage();
    // The grab is saved into the build directory for inspection.
    image.save(QStringLiteral(VESK_BINARY_DIR "/preview-grab.png"));
    // The page (white) sits on the grey desk of the page area, with dark text on it.
    const QWidget *view = window->pageView()->viewport();
    // The viewport's rectangle in window coordinates, which is where it lies in the grabbed image.
    const QRect area(view->mapTo(window.get(), QPoint(0, 0)), view->size());
    // The pixel three in from the viewport's corner is the grey desk around the page.
    EXPECT_EQ(image.pixelColor(area.topLeft() + QPoint(3, 3)), QColor(0x80, 0x80, 0x80));
    int dark = 0, white = 0;
    // Scans the top half of the viewport, counting near-white pixels (gray above 250) and dark
    // ones (below 100). More than 10000 white pixels and more than 50 dark ones mean the page and
    // its text were drawn.
    for (int y = area.top(); y < area.center().y(); ++y) {
        for (int x = area.left(); x < area.right(); ++x) {
            const int grey = qGray(image.pixel(x, y));
            dark += grey < 100;
            white += grey > 250;
        }
    }
    EXPECT_GT(white, 10000);
    EXPECT_GT(dark, 50);
}
