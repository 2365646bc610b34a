#include "platform/sane/sanescanner.h"
#include "platform/scripteduserinterface.h"
#include "scan/untResim.h"
#include "scantestsupport.h"

#include <gtest/gtest.h>

using namespace vesk;

// SANE configured with no backend at all, as on a computer without a scanner: the window says so
// at once instead of waiting.
TEST(NoScanner, ListAndScanGiveTheMessage)
{
    scantest::UseSaneConfig(false);
    const scantest::SettingsScope settings;
    SaneScanner sane;
    EXPECT_TRUE(sane.devices().isEmpty());

    Scanner *previous = setScanner(&sane);
    ScriptedUserInterface ui;
    scan::TfrmResim window("", "3305", "http://127.0.0.1:1/tasinmaz/rgonder.php");
    ui.buttonAnswers.push_back(UserInterface::Button::Yes);
    window.btnTaraClick();
    window.RzBitBtn3Click();
    setScanner(previous);
    ASSERT_EQ(ui.messages.size(), 3);
    EXPECT_EQ(ui.messages[1].text, NoScannerMessage());
    EXPECT_EQ(ui.messages[1].caption, QStringLiteral("Taramaya Başla"));
    EXPECT_EQ(ui.messages[2].text, NoScannerMessage());
    EXPECT_EQ(ui.messages[2].caption, QStringLiteral("Tarayıcı Seç"));
    EXPECT_TRUE(window.document().isEmpty());
}
