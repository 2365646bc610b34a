/*
 * Drives the TfrmBarkod label window from envelopes built by LabelEnvelope and PlainDesign. The
 * tests check what the window shows on opening, what it prints for all rows or for the current
 * row, how it applies a font, and how it stores the design on a server. The fixture points
 * Settings at a temporary file and starts a local peer with the label routes. It also replaces the
 * preview hook so that printing generates pages synchronously into m_printed, which the tests then
 * read. TearDown clears the hook and the settings file so that no later test reaches this fixture.
 */
#include "barcode/untBarkod.h"
#include "engine/generator.h"
#include "labelroutes.h"
#include "labeltesting.h"
#include "peer.h"
#include "platform/scripteduserinterface.h"
#include "platform/settings.h"
#include "report/windowhooks.h"
#include "text/md5.h"

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::barcode;
using namespace vesk::barcode::testing;
using namespace Qt::StringLiterals;

namespace {

// Three item rows with only a name and a number filled in, so each label prints exactly two texts.
const QStringList Items = {u"Masa|2550102|||||"_s, u"Sandalye|25501020304|||||"_s, u"Dolap|2550103|||||"_s};

class LabelWindow : public ::testing::Test
{
protected:
    void SetUp() override
    {
        Settings::setSettingsFile(m_dir.filePath(u"ayar.ini"_s));
        ASSERT_TRUE(m_peer.listen());
        peer::registerLabelRoutes(m_peer);
        // The preview makes the pages and closes at once; the test reads them.
        report::InstalledWindows().preview = [this](engine::Report &report, QWidget *) {
            engine::ReportGenerator generator(report, m_printed);
            generator.run();
        };
    }
    void TearDown() override
    {
        // The hook captures this fixture and must not outlive it.
        report::InstalledWindows().preview = nullptr;
        Settings::setSettingsFile(QString());
    }
    QByteArray address() const { return m_peer.address(); }

    QTemporaryDir m_dir;
    peer::Peer m_peer;
    engine::PageStore m_printed;
};

QStringList PrintedTexts(const engine::PageStore &store)
{
    QStringList texts;
    // Gathers texts page by page in store order, so a comparison also checks their sequence.
    for (int p = 0; p < store.pageCount(); ++p) {
        for (const engine::TextItem &text : store.page(p).texts)
            texts << text.text;
    }
    return texts;
}

} // namespace

TEST_F(LabelWindow, OpensWithTheItemsTheDesignAndTheGeometry)
{
    // According to the expectations below, the page line's third field appears in edEn (50), its
    // seventh in edYanyana (2) and its ninth in edSutun (7).
    const Envelope envelope = LabelEnvelope(PlainDesign(1, u"1|2|50|3|25|4|2|1|7|0|"_s), Items);
    TfrmBarkod window(envelope, [this] { return address(); });
    EXPECT_EQ(window.windowTitle(), u"Taşınır Barkod Basımı"_s);
    ASSERT_EQ(window.PageControl1->count(), 3);
    EXPECT_EQ(window.PageControl1->tabText(0), u"Taşınırlar"_s);
    EXPECT_EQ(window.PageControl1->tabText(1), u"Basılacaklar"_s);
    EXPECT_EQ(window.PageControl1->tabText(2), u"Etiket Ayarı"_s);
    EXPECT_EQ(window.PageControl1->currentIndex(), 0);
    EXPECT_EQ(window.GListe->rowCount(), 3);
    EXPECT_EQ(window.GListe->horizontalHeaderItem(6)->text(), u"Yeri/Odası"_s);
    EXPECT_EQ(window.GListe->item(1, 4)->text(), u"25501020304"_s);
    EXPECT_EQ(window.AyarG->rowCount(), 9);
    EXPECT_EQ(window.AyarG->horizontalHeaderItem(3)->text(), u"Başlığı Var mı?"_s);
    EXPECT_EQ(window.AyarG->item(7, 0)->text(), u"Yeri/Sicil No."_s);
    EXPECT_EQ(window.edEn->value(), 50);
    EXPECT_EQ(window.edYanyana->value(), 2);
    EXPECT_EQ(window.edSutun->value(), 7);
    EXPECT_EQ(window.ComboBox1->currentText(), u"Sürekli Form"_s);
    EXPECT_EQ(window.mockCaption(u"NL"_s)->text(), u"25501020304"_s);
    EXPECT_EQ(window.BL->text(), u"25501020304050000010800001"_s);
    EXPECT_EQ(window.SpeedButton1->text(), u" Yazı Tipi"_s);
}

TEST_F(LabelWindow, PrintsAllLabelsOrTheCurrentRowWithItsEdits)
{
    const Envelope envelope = LabelEnvelope(PlainDesign(1, u"0|0|60|2|20|2|1|1|0|0|"_s), Items);
    TfrmBarkod window(envelope, [this] { return address(); });
    // The edited grid text and the chosen current row both reach the printout; RzBitBtn1 prints
    // one label, with the name and number.
    window.GListe->item(2, 0)->setText(u"Dolap (arşiv)"_s);
    window.GListe->setCurrentCell(2, 0);
    window.RzBitBtn1->click();
    EXPECT_EQ(m_printed.pageCount(), 1);
    EXPECT_EQ(PrintedTexts(m_printed), (QStringList{u"Dolap (arşiv)"_s, u"2550103"_s}));

    // BitBtn1 prints every row: three labels, one per page, with two texts each.
    window.BitBtn1->click();
    EXPECT_EQ(m_printed.pageCount(), 3);
    EXPECT_EQ(PrintedTexts(m_printed).size(), 6);
}

TEST_F(LabelWindow, FontApplyWritesTheCurrentRow)
{
    TfrmBarkod window(LabelEnvelope(PlainDesign(), Items), [this] { return address(); });
    window.AyarG->setCurrentCell(0, 0);
    QFont font(u"Liberation Serif"_s);
    font.setPointSize(11);
    // Writes the family to column 4 and the size to column 5 of AyarG's current row, and the
    // layout element for that row takes size 11.
    window.FontDApply(font);
    EXPECT_EQ(window.AyarG->item(0, 4)->text(), u"Liberation Serif"_s);
    EXPECT_EQ(window.AyarG->item(0, 5)->text(), u"11"_s);
    EXPECT_EQ(window.layout().elements[0].font.sizePt, 11);
}

TEST_F(LabelWindow, StoresTheDesignSignedAndEncoded)
{
    QStringList lines = PlainDesign();
    // The font name holds characters that separate query parameters, so the stored VERI value must
    // come back unchanged.
    lines[0] = u"Eşya|1|2|Var|A&B=C#D²Font|8|"_s; // a font name full of separators
    TfrmBarkod window(LabelEnvelope(lines, Items), [this] { return address(); });
    ScriptedUserInterface ui;
    window.btnHKaydetClick();

    ASSERT_EQ(m_peer.requests().size(), 1);
    const peer::PeerRequest &request = m_peer.requests().front();
    EXPECT_EQ(request.path, "/yazdire/barkod.php");
    // The stored design is the design lines joined with '@'. The last line is left out; its first
    // field, 77, becomes DizinID.
    const QByteArray design =
        ToCp1254(u"Eşya|1|2|Var|A&B=C#D²Font|8|@Birim|-1|2|Yok|Arial|8|@Şahıs|-1|2|Yok|Arial|8|"
                 u"@Tarih|-1|2|Yok|Arial|8|@Numara|5|2|Yok|Arial|8|@Barkod|9|2|Yok|Arial|1|"
                 u"@Kurum|-1|2|Yok|Arial|8|@Yeri|-1|2|Yok|Arial|8|@Kare|-1|2|Yok|Arial|0|"
                 u"@0|0|60|2|20|2|1|1|0|0|"_s);
    EXPECT_EQ(request.queryValue("VERI"), design);
    EXPECT_EQ(request.queryValue("DizinID"), "77");
    EXPECT_EQ(request.queryValue("barkod"), "kaydet");
    // The signature is the MD5 hex of the encoded design followed by the fixed text and the
    // DizinID.
    EXPECT_EQ(request.queryValue("sifre"), MD5Hex(design + "VsKb" + "77"));
    EXPECT_TRUE(request.query.startsWith("sifre=")) << request.query.toStdString();
    // The reply, shown as it came.
    EXPECT_EQ(ui.messageTexts(), QStringList{u"Etiket ayarları kaydedildi."_s});
}

TEST_F(LabelWindow, AFailedStoreSaysSoAndKeepsTheSettings)
{
    // The address gets an extra path segment, so the store request fails.
    TfrmBarkod window(LabelEnvelope(PlainDesign(), Items), [this] { return address() + "/bozuk"; });
    window.PageControl1->setCurrentIndex(1);
    window.AyarG->item(0, 1)->setText(u"3"_s);
    window.edEn->setValue(70);
    ScriptedUserInterface ui;
    window.btnHKaydetClick();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages.front().text.startsWith(u"Etiket ayarları kaydedilemedi"_s))
        << ui.messages.front().text.toStdString();
    EXPECT_EQ(window.AyarG->item(0, 1)->text(), u"3"_s);
    EXPECT_EQ(window.edEn->value(), 70);
    EXPECT_EQ(window.layout().frame.width(), 266); // the layout pass ran with the edited settings
}

int main(int argc, char **argv)
{
    ::testing::InitGoogleTest(&argc, argv);
    // Without a display the widgets run on the offscreen platform, unless the environment already
    // chooses one.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RUN_ALL_TESTS();
}
