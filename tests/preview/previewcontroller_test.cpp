/*
 * Tests PreviewController without any window: page indicator and navigation bounds, progress
 * texts, parsing of go-to-page answers, the key table, search result lines, and the save filters
 * with the format each filter index writes. Most cases use the three-page sample store. The
 * controller reads the store it was built on, so after the store is filled, resetPage is called
 * before the indicator is checked.
 */
#include "engine/export.h"
#include "preview/previewcontroller.h"
#include "samplestore.h"
#include "text/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using vesk::PreviewController;
using vesk::engine::PageStore;
using Key = PreviewController::KeyAction;

TEST(PreviewController, PageIndicatorFollowsNavigationAndIgnoresPagesOutside)
{
    PageStore store;
    PreviewController controller(store);
    // On an empty store the indicator reads "Sayfa 0 / 0".
    EXPECT_EQ(controller.pageIndicator(), QStringLiteral("Sayfa 0 / 0"));
    FillSampleStore(store);
    // Filling the store does not move the current page; resetPage sets it to 1.
    controller.resetPage();
    EXPECT_EQ(controller.pageIndicator(), QStringLiteral("Sayfa 1 / 3"));
    // goToPage returns false for pages outside 1..count and leaves the current page unchanged.
    EXPECT_FALSE(controller.goToPage(0)); // previous on page 1
    EXPECT_EQ(controller.currentPage(), 1);
    EXPECT_TRUE(controller.goToPage(3));
    EXPECT_FALSE(controller.goToPage(4)); // next on the last page
    EXPECT_EQ(controller.pageIndicator(), QStringLiteral("Sayfa 3 / 3"));
}

TEST(PreviewController, ProgressShowsInStepsOfFiveAndClearsAtTheEnds)
{
    // Each value is fed in order; the expectation is the panel's text afterwards ("-": unchanged).
    struct Step
    {
        int percent;
        const char *panel;
    };
    // Steps are fed in order to one controller, so an expectation may depend on the values before
    // it. Here 0 gives an empty text, 3 and 4 change nothing, 5 shows "5%", 44 after 40 changes
    // nothing, 99 is shown, and 100 clears the panel.
    const Step steps[] = {{0, ""},     {3, "-"},    {4, "-"},  {5, "5%"},   {7, "-"}, {9, "-"},
                          {10, "10%"}, {40, "40%"}, {44, "-"}, {99, "99%"}, {100, ""}};
    PageStore store;
    PreviewController controller(store);
    for (const Step &step : steps) {
        const auto text = controller.progress(step.percent);
        // "-" marks a step where progress returns no text (nullopt).
        if (QByteArrayView(step.panel) == "-")
            EXPECT_FALSE(text.has_value()) << step.percent;
        else
            EXPECT_EQ(text.value_or(QStringLiteral("<none>")), QString::fromUtf8(step.panel)) << step.percent;
    }
}

TEST(PreviewController, GoToPageReadsUnusableAnswersAsPageOne)
{
    struct Case
    {
        const char *text;
        int page;
    };
    // With 12 pages, surrounding spaces are trimmed. Zero, negative, too-large, non-integer, empty
    // and overflowing answers all give page 1.
    const Case cases[] = {{"2", 2},  {"12", 12}, {" 5 ", 5}, {"0", 1},   {"-3", 1},
                          {"13", 1}, {"abc", 1}, {"", 1},    {"2.5", 1}, {"99999999999", 1}};
    for (const Case &c : cases)
        EXPECT_EQ(PreviewController::parseGoToPage(QString::fromUtf8(c.text), 12), c.page) << c.text;

    PageStore store;
    FillSampleStore(store);
    // The caption states the range 1 to the store's page count.
    EXPECT_EQ(PreviewController(store).goToPageCaption(), QStringLiteral("Sayfa numarası seçin 1 - 3"));
}

TEST(PreviewController, KeyTableTakesCtrlOnlyWhenAlone)
{
    struct Case
    {
        const char *name;
        int key;
        Qt::KeyboardModifiers modifiers;
        Key action;
    };
    // Ctrl switches Page Up/Down to first/last page only when it is alone or with the keypad flag.
    // With Shift or Alt added, the keys keep their plain meaning.
    const Case cases[] = {
        {"Esc", Qt::Key_Escape, {}, Key::Close},
        {"Page Up", Qt::Key_PageUp, {}, Key::PreviousPage},
        {"Ctrl+Page Up", Qt::Key_PageUp, Qt::ControlModifier, Key::FirstPage},
        {"Page Down", Qt::Key_PageDown, {}, Key::NextPage},
        {"Ctrl+Page Down", Qt::Key_PageDown, Qt::ControlModifier, Key::LastPage},
        {"Ctrl+Shift+Page Down", Qt::Key_PageDown, Qt::ControlModifier | Qt::ShiftModifier, Key::NextPage},
        {"Ctrl+Alt+Page Up", Qt::Key_PageUp, Qt::ControlModifier | Qt::AltModifier, Key::PreviousPage},
        {"Ctrl+keypad Page Down", Qt::Key_PageDown, Qt::ControlModifier | Qt::KeypadModifier, Key::LastPage},
        {"Home", Qt::Key_Home, {}, Key::FirstPage},
        {"End", Qt::Key_End, {}, Key::LastPage},
        {"letter", Qt::Key_A, {}, Key::None},
    };
    for (const Case &c : cases)
        EXPECT_EQ(PreviewController::keyAction(c.key, c.modifiers), c.action) << c.name;
}

TEST(PreviewController, SearchListsPagesInOrderOrSaysNothingFound)
{
    PageStore store;
    FillSampleStore(store);
    const PreviewController controller(store);
    struct Case
    {
        const char *text;
        bool matchCase;
        QStringList lines;
        bool found;
    };
    // Without match case, "Kağıt" finds pages 1 and 3 in page order. With match case, "kağıt"
    // finds nothing. A phrase of two words is matched as a whole.
    const Case cases[] = {
        {"Kağıt", false, {QStringLiteral("Sayfa: 1"), QStringLiteral("Sayfa: 3")}, true},
        {"kağıt", true, {QStringLiteral("Aranan metin yok")}, false},
        {"ara toplam", false, {QStringLiteral("Sayfa: 2")}, true},
        {"yok böyle bir şey", false, {QStringLiteral("Aranan metin yok")}, false},
    };
    for (const Case &c : cases) {
        const auto result = controller.search(QString::fromUtf8(c.text), c.matchCase);
        EXPECT_EQ(result.lines, c.lines) << c.text;
        EXPECT_EQ(result.found, c.found) << c.text;
    }
}

TEST(PreviewController, SaveDialogListsTheProgramFileThenTheFiveExports)
{
    const QString program = QFileInfo(QCoreApplication::applicationFilePath()).completeBaseName();
    // The first filter's label begins with the running program's base name, followed by the five
    // export formats.
    EXPECT_EQ(PreviewController::saveFilters(),
              QStringList({program + QStringLiteral(" Rapor Dosyası (*.QRP)"),
                           QStringLiteral("İnternet Sayfası (*.HTM)"),
                           QStringLiteral("Excel Dosyası (*.XLS)"), QStringLiteral("Word Dosyası (*.DOC)"),
                           QStringLiteral("Virgülle Ayrılmış Dosya (*.CSV)"),
                           QStringLiteral("Adobe Acrobat Reader Dosyası (*.PDF)")}));

    // Whatever name the user types, the chosen filter decides what is written.
    QTemporaryDir dir;
    PageStore store;
    FillSampleStore(store);
    const PreviewController controller(store);
    // The bytes each file must begin with, indexed by filter.
    const QByteArray starts[] = {"VESKQRP", "<!DOCTYPE", QByteArray::fromHex("D0CF11E0"),
                                 "{\\rtf1", ";",         "%PDF"};
    for (int filter = 0; filter < 6; ++filter) {
        // Every file gets the extension ".dat", so only the filter index can decide the format
        // that is written.
        const QString file = dir.filePath(QStringLiteral("kayit%1.dat").arg(filter));
        controller.saveAs(file, filter);
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << filter;
        EXPECT_TRUE(f.readAll().startsWith(starts[filter])) << filter;
    }
}
