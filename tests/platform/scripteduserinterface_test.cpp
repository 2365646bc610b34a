/*
 * These tests check that a ScriptedUserInterface becomes vesk::ui() while it lives and that nested
 * instances restore the one before them in reverse order. They also check that it answers from its
 * queues in order and records what was asked. Once a queue is empty, messages get the button Enter
 * would press, while text and file prompts get std::nullopt. The last test drives the real
 * QtInterface message box, using a zero timer that clicks a button once the box is showing.
 */
#include "platform/qt/qtuserinterface.h"
#include "platform/scripteduserinterface.h"

#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTimer>
#include <gtest/gtest.h>

using vesk::ScriptedUserInterface;
using vesk::UserInterface;
using Button = UserInterface::Button;

TEST(ScriptedUserInterface, InstallsItselfAndRestoresThePreviousOneWhenNested)
{
    // Remember whatever interface was installed before this test, so the end can check it comes
    // back after both scoped instances are destroyed.
    UserInterface *before = &vesk::ui();
    {
        ScriptedUserInterface outer;
        EXPECT_EQ(&vesk::ui(), &outer);
        {
            ScriptedUserInterface inner;
            EXPECT_EQ(&vesk::ui(), &inner);
            // Only the innermost instance records this; the outer one stays empty, as checked
            // after the inner scope closes.
            vesk::ui().inform(QStringLiteral("iç"));
            EXPECT_EQ(inner.messageTexts(), QStringList{QStringLiteral("iç")});
        }
        EXPECT_EQ(&vesk::ui(), &outer);
        EXPECT_TRUE(outer.messages.isEmpty());
    }
    EXPECT_EQ(&vesk::ui(), before);
}

TEST(ScriptedUserInterface, UnscriptedMessagesTakeTheButtonEnterWouldPress)
{
    struct Case
    {
        const char *name;
        int buttons;
        Button expected;
    };
    // Each case's expected button is the default Enter would press: Ok when offered or when no
    // buttons are given (0), otherwise Yes before No and No before Cancel.
    const Case cases[] = {
        {"plain message", int(Button::Ok), Button::Ok},
        {"no buttons given", 0, Button::Ok},
        {"ok or cancel", int(Button::Ok) | int(Button::Cancel), Button::Ok},
        {"yes or no", int(Button::Yes) | int(Button::No), Button::Yes},
        {"no or cancel", int(Button::No) | int(Button::Cancel), Button::No},
    };
    for (const Case &c : cases) {
        // A fresh instance per case, so no recorded message or queued answer carries over to the
        // next case.
        ScriptedUserInterface scripted;
        EXPECT_EQ(vesk::ui().message({QStringLiteral("?"), {}, c.buttons, UserInterface::Icon::Question}),
                  c.expected)
            << c.name;
    }
}

TEST(ScriptedUserInterface, AnswersFromItsQueuesInOrderThenCancels)
{
    ScriptedUserInterface scripted;
    // Only two button answers are queued, so the third message finds the queue empty and gets the
    // default Yes for a Yes|No question.
    scripted.buttonAnswers = {Button::No, Button::Cancel};
    // A std::nullopt entry answers like a cancelled prompt; after both entries are used, a third
    // askText also returns std::nullopt.
    scripted.textAnswers = {QStringLiteral("Ayşe"), std::nullopt};
    // The filter index 1 picks the second filter of the request below, the HTML one.
    scripted.fileAnswers = {UserInterface::FileAnswer{QStringLiteral("/tmp/a.HTM"), 1}};
    int seen = 0;
    // The callback runs for every message, including the one answered by default, so the counter
    // reaches 3.
    scripted.onMessage = [&seen](const UserInterface::Message &) { ++seen; };

    const UserInterface::Message question{QStringLiteral("Silinsin mi?"), QStringLiteral("Onay"),
                                          int(Button::Yes) | int(Button::No), UserInterface::Icon::Question};
    EXPECT_EQ(vesk::ui().message(question), Button::No);
    EXPECT_EQ(vesk::ui().message(question), Button::Cancel);
    EXPECT_EQ(vesk::ui().message(question), Button::Yes);
    EXPECT_EQ(seen, 3);
    ASSERT_EQ(scripted.messages.size(), 3);
    EXPECT_EQ(scripted.messages[0].caption, QStringLiteral("Onay"));
    EXPECT_EQ(scripted.messages[0].icon, UserInterface::Icon::Question);

    EXPECT_EQ(vesk::ui().askText(QStringLiteral("Başlık"), QStringLiteral("Adı"), QStringLiteral("x")),
              QStringLiteral("Ayşe"));
    EXPECT_EQ(vesk::ui().askText({}, {}, {}), std::nullopt);
    EXPECT_EQ(vesk::ui().askText({}, {}, {}), std::nullopt);
    // Every askText call is recorded, including the one made after the queue ran out.
    ASSERT_EQ(scripted.questions.size(), 3);
    EXPECT_EQ(scripted.questions[0].prompt, QStringLiteral("Adı"));
    EXPECT_EQ(scripted.questions[0].initial, QStringLiteral("x"));

    const UserInterface::FileRequest request{
        QStringLiteral("Kaydet"),
        {QStringLiteral("Metin (*.TXT)"), QStringLiteral("HTML (*.HTM)")},
        QStringLiteral("TXT"),
        QStringLiteral("Belge1"),
        QString()};
    const auto saved = vesk::ui().saveFile(request);
    ASSERT_TRUE(saved.has_value());
    EXPECT_EQ(saved->path, QStringLiteral("/tmp/a.HTM"));
    EXPECT_EQ(saved->filterIndex, 1);
    // The single file answer was used by saveFile, so openFile gets std::nullopt, yet both
    // requests are recorded.
    EXPECT_EQ(vesk::ui().openFile(request), std::nullopt);
    ASSERT_EQ(scripted.fileRequests.size(), 2);
    EXPECT_EQ(scripted.fileRequests[1].initialName, QStringLiteral("Belge1"));
}

// The real message box: CR line breaks become lines and the pressed button maps back.
TEST(QtUserInterface, MessageBoxShowsLinesAndReportsThePressedButton)
{
    // QApplication keeps references to argc and argv, so they are locals that live at least as
    // long as app.
    int argc = 1;
    char name[] = "platform_test";
    char *argv[] = {name, nullptr};
    QApplication app(argc, argv);
    QString shownText;
    // A zero timer fires only once an event loop runs, which here is the modal loop of the message
    // box, so the box is already visible among the top-level widgets.
    QTimer::singleShot(0, [&shownText] {
        for (QWidget *widget : QApplication::topLevelWidgets()) {
            if (auto *box = qobject_cast<QMessageBox *>(widget); box && box->isVisible()) {
                shownText = box->text();
                box->button(QMessageBox::No)->click();
            }
        }
    });
    // The text mixes a lone CR and a CRLF; the shown text is expected with each one turned into a
    // single \n.
    const Button pressed =
        vesk::QtInterface().message({QStringLiteral("birinci\rikinci\r\nüçüncü"), QStringLiteral("Soru"),
                                     int(Button::Yes) | int(Button::No), UserInterface::Icon::Question});
    EXPECT_EQ(pressed, Button::No);
    EXPECT_EQ(shownText, QStringLiteral("birinci\nikinci\nüçüncü"));
}
