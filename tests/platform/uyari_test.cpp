/*
 * These tests cover the TfrmUYARI warning dialog and its pure helpers: UyariLines builds the shown
 * lines, UyariHeight sizes the dialog from the line count, and UyariPosition places it over the
 * owner. Answer starts a zero timer on the dialog and then calls exec, so each action runs inside
 * the dialog's own modal loop, and exec's return code is the answer. main picks the offscreen
 * platform unless one is already set, and builds the one QApplication the widget tests need.
 */
#include "platform/qt/untUYARI.h"

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTimer>
#include <gtest/gtest.h>

using namespace vesk;
using namespace Qt::StringLiterals;

namespace {

// Shows the dialog, runs `act` once it is up and returns the answer.
int Answer(TfrmUYARI &dialog, const std::function<void()> &act)
{
    // With the dialog as the context object, the action runs only while the dialog exists, and it
    // starts once exec has entered its loop.
    QTimer::singleShot(0, &dialog, act);
    return dialog.exec();
}

void Press(QWidget *target, int key)
{
    // sendEvent delivers the key at once to the target widget itself, so no focus or visible
    // window is needed.
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier);
    QApplication::sendEvent(target, &press);
}

} // namespace

TEST(Uyari, TextStartsWithAnEmptyLineAndSetsTheHeight)
{
    struct Case
    {
        const char *name;
        QString message;
        bool confirmation;
        QStringList lines;
    };
    // Lines are split on CRLF or a lone LF and trimmed, and an empty first line is added; the
    // final CRLF in the first case adds no trailing entry. A confirmation adds two empty lines and
    // the tick prompt.
    const Case cases[] = {
        {"two lines",
         u"  Birinci satır\r\nİkinci satır \r\n"_s,
         false,
         {QString(), u"Birinci satır"_s, u"İkinci satır"_s}},
        {"lone line feeds", u"a\nb"_s, false, {QString(), u"a"_s, u"b"_s}},
        {"confirmation",
         u"Sayım silinecek."_s,
         true,
         {QString(), u"Sayım silinecek."_s, QString(), QString(),
          u"Lütfen aşağıdaki onay seceneğini işaretleyiniz."_s}},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(UyariLines(c.message, c.confirmation), c.lines);
    }
    // 14 pixels per line plus 136: three lines (the empty one and two text lines) give 178.
    EXPECT_EQ(UyariHeight(3), 3 * 14 + 136);
    // The second argument makes this a question and the third asks for no confirmation, so there
    // are Evet/Hayır buttons and the tick box stays hidden.
    TfrmUYARI dialog(u"Birinci satır\r\nİkinci satır"_s, true, false);
    EXPECT_EQ(dialog.height(), 3 * 14 + 136);
    EXPECT_EQ(dialog.width(), 368);
    EXPECT_EQ(dialog.BtnTamam->text(), u"Evet"_s);
    EXPECT_EQ(dialog.BtnIptal->text(), u"Hayır"_s);
    EXPECT_FALSE(dialog.BtnIptal->isHidden());
    EXPECT_TRUE(dialog.chUyari->isHidden());
    // The memo shows the same lines joined with \n, so the leading empty line becomes a leading
    // newline.
    EXPECT_EQ(dialog.memMESAJ->toPlainText(), u"\nBirinci satır\nİkinci satır"_s);
}

TEST(Uyari, PlacedOnTheOwnerWithinTheWorkArea)
{
    const QRect work(0, 0, 1280, 1000);
    const QSize size(368, 178);
    // Centred on the owner: 100 + (800 - 368) / 2 = 316 and 100 + (600 - 178) / 2 = 311. The next
    // two cases would overflow the work area and are pushed back to its bottom-right and top-left
    // corners.
    EXPECT_EQ(UyariPosition(QRect(100, 100, 800, 600), size, work), QPoint(100 + 216, 100 + 211));
    EXPECT_EQ(UyariPosition(QRect(1100, 900, 400, 300), size, work), QPoint(1280 - 368, 1000 - 178));
    EXPECT_EQ(UyariPosition(QRect(-500, -400, 200, 100), size, work), QPoint(0, 0));
}

TEST(Uyari, KeysAndButtonsAnswer)
{
    struct Case
    {
        const char *name;
        bool question, confirmation;
        std::function<void(TfrmUYARI &)> act;
        int answer;
    };
    // The expected answers are the return codes of exec for each way of closing; the number alone
    // does not show which button pressed it.
    const Case cases[] = {
        {"Tamam", false, false, [](TfrmUYARI &d) { d.BtnTamam->click(); }, 6},
        {"Esc without a question is Tamam", false, false, [](TfrmUYARI &d) { Press(&d, Qt::Key_Escape); }, 6},
        {"Esc on a question is Hayır", true, false, [](TfrmUYARI &d) { Press(&d, Qt::Key_Escape); }, 7},
        {"Enter on a question is Evet", true, false, [](TfrmUYARI &d) { Press(&d, Qt::Key_Return); }, 6},
        {"Hayır", true, false, [](TfrmUYARI &d) { d.BtnIptal->click(); }, 7},
        {"Enter before the tick is no answer", true, true, [](TfrmUYARI &d) { Press(&d, Qt::Key_Return); },
         2},
        {"ticked, then Enter", true, true,
         [](TfrmUYARI &d) {
             d.chUyari->setChecked(true);
             Press(&d, Qt::Key_Return);
         },
         6},
    };
    for (const Case &c : cases) {
        SCOPED_TRACE(c.name);
        // With a confirmation, Tamam starts disabled, so Enter gives the third code until the box
        // is ticked.
        TfrmUYARI dialog(u"İşlem yapılsın mı?"_s, c.question, c.confirmation);
        EXPECT_EQ(dialog.BtnTamam->isEnabled(), !c.confirmation);
        EXPECT_EQ(Answer(dialog, [&] { c.act(dialog); }), c.answer);
    }
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Only fill in the platform when none is set, so a run can still choose a real display; it
    // must be set before QApplication is constructed.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Created before RUN_ALL_TESTS, so every widget test in this run has an application object.
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
