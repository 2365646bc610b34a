/*
 * Drives the scanner window end to end and in parts. ScannerHookTest starts a local peer server
 * with fixture and picture routes and installs a scanner hook that opens the window for the
 * dispatched envelope. Its run helper dispatches one request while a polling timer finds the modal
 * window, records its title and picture size, and closes it; the polling switches the dispatcher
 * makes are recorded as well. ResimWindowTest builds a TfrmResim directly to exercise the zoom
 * controls, mode buttons, sending, SANE scanning and opening and saving files, while
 * ScannerRequest and AdjustDialog are checked without a window. A scripted user interface stands
 * in for real dialogs, so each test queues its answers before the action that asks.
 */
#include "fixtureroutes.h"
#include "peer.h"
#include "pictureroutes.h"
#include "platform/sane/sanescanner.h"
#include "platform/scripteduserinterface.h"
#include "report/dispatcher.h"
#include "report/windowhooks.h"
#include "scan/adjustdialogs.h"
#include "scan/pictureview.h"
#include "scan/scannerwindow.h"
#include "scan/sendcontroller.h"
#include "scan/untResim.h"
#include "scantestsupport.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QImageReader>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <QToolButton>
#include <gtest/gtest.h>

using namespace vesk;
using namespace vesk::scan;
using Button = UserInterface::Button;

namespace {

// Calls `act` with the scanner window once it is shown modally.
void WhenWindowOpens(const std::function<void(TfrmResim *)> &act)
{
    // The timer lives on the heap and deletes itself once the window appears, because
    // WhenWindowOpens returns before the modal loop runs, and a timer on the stack would already
    // be gone by then.
    auto *poll = new QTimer;
    poll->setInterval(20);
    QObject::connect(poll, &QTimer::timeout, [poll, act] {
        // Polling every 20 ms is needed because the window runs its own modal loop and blocks the
        // caller; only activeModalWidget reaches it from inside that loop.
        if (auto *window = qobject_cast<TfrmResim *>(QApplication::activeModalWidget())) {
            // The timer stops before act runs, so a click inside act that ends the modal loop
            // cannot lead to a second call for the same window.
            poll->stop();
            poll->deleteLater();
            act(window);
        }
    });
    poll->start();
}

// What run saw of the window: shown stays false and picture stays an empty QSize when no window
// opened.
struct Opened
{
    bool shown = false;
    QString title;
    QSize picture;
    QByteArray target;
};

// The dispatcher of the program with the scanner window installed, against the demo server.
class ScannerHookTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Both route sets read the files under VESK_FIXTURES, and the server must be listening
        // before run takes its address.
        peer::registerFixtureRoutes(server, QStringLiteral(VESK_FIXTURES));
        peer::registerPictureRoutes(server, QStringLiteral(VESK_FIXTURES));
        ASSERT_TRUE(server.listen());
        // The hook makes the dispatcher open the real scanner window for a scanner route; TearDown
        // clears it so later tests in the process do not inherit it.
        report::InstalledWindows().scanner = [](const report::Route &, const Envelope &envelope,
                                                QWidget *parent) {
            OpenScannerForCurrentRequest(envelope, parent);
        };
    }
    void TearDown() override { report::InstalledWindows().scanner = nullptr; }

    // Runs one request; the window, when it opens, is looked at and closed.
    Opened run(const QByteArray &request)
    {
        Opened opened;
        WhenWindowOpens([&opened](TfrmResim *window) {
            opened.shown = true;
            opened.title = window->windowTitle();
            opened.picture = window->document().image().size();
            // Clicking RzBitBtn2 closes the window, which ends the modal loop and lets
            // dispatcher.run return.
            window->button(QStringLiteral("RzBitBtn2"))->click();
        });
        report::Dispatcher dispatcher;
        // Each call appends the polling state and notes whether the window had already been seen
        // at that moment, which the failed-download test checks.
        dispatcher.hooks().setPolling = [this, &opened](bool on) {
            polling << on;
            shownWhenPollingCameBack = opened.shown;
        };
        // Blocks for as long as the request is handled, modal window included; opened is filled by
        // the timer callback during that time.
        dispatcher.run(server.address(), request);
        return opened;
    }

    // Only requests under /resimler/ count as picture downloads, so this list shows whether the
    // window fetched a stored picture.
    QList<QByteArray> picturePaths() const
    {
        QList<QByteArray> paths;
        for (const auto &request : server.requests()) {
            if (request.path.startsWith("/resimler/"))
                paths << request.path;
        }
        return paths;
    }

    scantest::SettingsScope settings;
    peer::Peer server;
    ScriptedUserInterface ui;
    QList<bool> polling;
    bool shownWhenPollingCameBack = false;
};

} // namespace

TEST_F(ScannerHookTest, StoredPictureIsShownInTheWindow)
{
    // The resim-envo record names a stored picture, which is fetched once as /resimler/masa.jpg
    // and shown at 640 x 440; polling is switched on exactly once.
    const Opened opened = run("resim-envo");
    EXPECT_TRUE(opened.shown);
    EXPECT_EQ(opened.title, QStringLiteral("Belge ve Resim Tarayıcısı"));
    EXPECT_EQ(opened.picture, QSize(640, 440));
    EXPECT_EQ(picturePaths(), QList<QByteArray>{"/resimler/masa.jpg"});
    EXPECT_TRUE(ui.messages.isEmpty());
    EXPECT_EQ(polling, QList<bool>{true});
}

TEST_F(ScannerHookTest, RecordWithoutPictureFetchesNothing)
{
    // The resim-tasinmaz record has no picture: the window still opens, empty, and no /resimler/
    // path is requested.
    const Opened opened = run("resim-tasinmaz");
    EXPECT_TRUE(opened.shown);
    EXPECT_TRUE(opened.picture.isEmpty());
    EXPECT_TRUE(picturePaths().isEmpty());
    EXPECT_TRUE(ui.messages.isEmpty());
}

// The window opens all the same; the failure is told once it has closed, and the poll runs again.
TEST_F(ScannerHookTest, FailedPictureDownloadIsToldAfterTheWindowAndThePollRunsAgain)
{
    bool windowClosedFirst = false;
    // The callback runs while the failure is shown; no modal widget at that moment means the
    // window had already closed.
    ui.onMessage = [&windowClosedFirst](const UserInterface::Message &) {
        windowClosedFirst = QApplication::activeModalWidget() == nullptr;
    };
    const Opened opened = run("resim-kayip-envo");
    EXPECT_TRUE(opened.shown);
    EXPECT_TRUE(opened.picture.isEmpty());
    EXPECT_EQ(picturePaths(), QList<QByteArray>{"/resimler/kayip.jpg"});
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Kayıtlı resim indirilemedi.")));
    EXPECT_TRUE(windowClosedFirst);
    EXPECT_EQ(polling, QList<bool>{true});
    // Polling came back only after the window had been seen, so a failed download does not stop
    // the poll.
    EXPECT_TRUE(shownWhenPollingCameBack);
}

TEST(ScannerRequest, IdsPictureAddressAndTarget)
{
    // The DATA section holds the picture path padded with spaces and CRLFs, and SABIT holds
    // pipe-separated fields that give 41 as the picture id and 1207 as the record id.
    const Envelope envelope =
        Envelope::Cut("<DATA>\r\n  resimler/12.jpg \r\n\r\n<DATA><SABIT>41|1207|<SABIT>");
    // The trimmed path is joined to the base with one slash; because the request names an envo
    // page, the upload target is rgonder.php directly under the base.
    const ScannerRequest request = ScannerRequest::From(envelope, "http://127.0.0.1:5/app", "resim.php?envo");
    EXPECT_EQ(request.pictureId, "41");
    EXPECT_EQ(request.recordId, "1207");
    EXPECT_EQ(request.pictureAddress, "http://127.0.0.1:5/app/resimler/12.jpg");
    EXPECT_EQ(request.uploadTarget, "http://127.0.0.1:5/app/rgonder.php");
}

namespace {

class ResimWindowTest : public ::testing::Test
{
protected:
    scantest::SettingsScope settings;
    ScriptedUserInterface ui;
    // Built with picture id 41, record id 1207 and the same port-1 target that the upload tests
    // use for their case with no server.
    TfrmResim window{"41", "1207", "http://127.0.0.1:1/rgonder.php"};
};

} // namespace

TEST_F(ResimWindowTest, ZoomListSliderAndMouseKeepInStep)
{
    QImage picture(400, 300, QImage::Format_ARGB32);
    picture.fill(Qt::transparent);
    window.setPicture(picture);
    window.resize(900, 680);
    window.show();

    // Typing 200 sets the slider to tenths of a percent (2000) and the view to 200 %.
    window.zoomList()->setCurrentText(QStringLiteral("200"));
    // editingFinished is emitted directly, as leaving the edit would do it, because the test does
    // no real typing.
    window.zoomList()->lineEdit()->editingFinished();
    EXPECT_EQ(window.zoomSlider()->value(), 2000);
    EXPECT_DOUBLE_EQ(window.view()->zoom(), 200);

    // Text that is not a number falls back to 10 %, so the slider goes to 100 and the list
    // rewrites its text to 10.
    window.zoomList()->setCurrentText(QStringLiteral("yüz"));
    window.zoomList()->lineEdit()->editingFinished();
    EXPECT_EQ(window.zoomSlider()->value(), 100);
    EXPECT_DOUBLE_EQ(window.view()->zoom(), 10);
    EXPECT_EQ(window.zoomList()->currentText(), QStringLiteral("10"));

    // The slider works in tenths, so 1234 is 123.4 %, and the list shows it with a decimal comma.
    window.zoomSlider()->setValue(1234);
    EXPECT_DOUBLE_EQ(window.view()->zoom(), 123.4);
    EXPECT_EQ(window.zoomList()->currentText(), QStringLiteral("123,4"));

    // A mouse zoom of 150.5 is rounded half to even to 150, and the slider then takes 1500.
    window.view()->zoomedByMouse(150.5);
    EXPECT_EQ(window.zoomSlider()->value(), 1500);
    EXPECT_DOUBLE_EQ(window.view()->zoom(), 150);

    // Choosing the fit entry zooms to the view's fitZoom, and the slider takes its tenths cut down
    // by the int cast; for example, 37.58 gives 375.
    window.zoomList()->textActivated(QStringLiteral("Sığdır"));
    EXPECT_DOUBLE_EQ(window.view()->zoom(), window.view()->fitZoom());
    EXPECT_EQ(window.zoomSlider()->value(), int(window.view()->fitZoom() * 10));
    window.close();
}

TEST_F(ResimWindowTest, ModeButtonsAtMostOneDown)
{
    // Select is down when the window is built, and it gives a cross cursor.
    QToolButton *select = window.toolButton(QStringLiteral("SpeedButton5"));
    QToolButton *move = window.toolButton(QStringLiteral("SpeedButton6"));
    QToolButton *zoom = window.toolButton(QStringLiteral("SpeedButton7"));
    EXPECT_TRUE(select->isChecked());
    EXPECT_EQ(window.view()->mouseMode(), PictureView::MouseMode::Select);
    EXPECT_EQ(window.view()->viewport()->cursor().shape(), Qt::CrossCursor);
    // A hint is kept in a property as a short text and a long text separated by a pipe.
    EXPECT_EQ(select->property("hint").toString(), QStringLiteral("Seç|Bir Bölge seçebilirsiniz"));
    EXPECT_EQ(window.toolButton(QStringLiteral("SpeedButton2"))->property("hint").toString(),
              QStringLiteral("Etkiler|Çeşitli etkiler uygulayabilirsiniz"));

    // Pressing another mode button raises the one that was down, so at most one stays down.
    move->click();
    EXPECT_FALSE(select->isChecked());
    EXPECT_EQ(window.view()->mouseMode(), PictureView::MouseMode::Move);
    EXPECT_EQ(window.view()->viewport()->cursor().shape(), Qt::OpenHandCursor);
    zoom->click();
    EXPECT_FALSE(move->isChecked());
    EXPECT_EQ(window.view()->mouseMode(), PictureView::MouseMode::Zoom);
    EXPECT_EQ(window.view()->viewport()->cursor().shape(), Qt::BitmapCursor);
    // Raising the down button leaves none down: the selection is hidden, the mode stays.
    zoom->click();
    EXPECT_FALSE(select->isChecked() || move->isChecked() || zoom->isChecked());
    EXPECT_FALSE(window.view()->selectionShown());
    EXPECT_EQ(window.view()->mouseMode(), PictureView::MouseMode::Zoom);
}

// A window without a picture has nothing to send: the error is shown and nothing is posted.
TEST_F(ResimWindowTest, SendingWithoutAPictureStopsWithTheButtonEnabled)
{
    // The Yes answers the send question, which is the first of the two messages; the second is the
    // error.
    ui.buttonAnswers.push_back(Button::Yes);
    window.button(QStringLiteral("btnKaydet"))->click();
    EXPECT_TRUE(window.button(QStringLiteral("btnKaydet"))->isEnabled());
    EXPECT_FALSE(window.sender().sending());
    ASSERT_EQ(ui.messages.size(), 2);
    EXPECT_TRUE(ui.messages[1].text.contains(QStringLiteral("Gönderilecek bir resim yok")));
    // The bar place still shows the scan gauge, because no upload began.
    EXPECT_EQ(window.barPlace()->currentWidget(), window.gauge());
}

TEST_F(ResimWindowTest, ScanningFromTheSaneTestDevice)
{
    // The SANE test backend is set up once per process, and the previous scanner is restored right
    // after the scan, before any assertion can return early.
    scantest::UseSaneConfig(true);
    SaneScanner sane;
    Scanner *previous = setScanner(&sane);
    // test:1 is the second of the two devices the test configuration provides.
    TfrmResim::setChosenScanner(QStringLiteral("test:1"));
    QList<int> gauge;
    // Every gauge value is collected, to show that progress reached 100 during the scan.
    QObject::connect(window.gauge(), &QProgressBar::valueChanged, [&gauge](int v) { gauge << v; });
    ui.buttonAnswers.push_back(Button::Yes);
    window.btnTaraClick();
    setScanner(previous);
    // The question is the only message expected; if the check fails, the last message is printed
    // to show the scan error.
    ASSERT_EQ(ui.messages.size(), 1) << ui.messages.last().text.toStdString();
    EXPECT_EQ(ui.messages[0].text, QStringLiteral("Tarayıcıdan dosya taratmak istiyor musunuz?"));
    EXPECT_EQ(ui.messages[0].caption, QStringLiteral("Taramaya Başla"));
    // 314 x 393 follows from an 80 x 100 mm page at 100 dpi: 80 / 25.4 x 100 is about 314.96 and
    // 100 / 25.4 x 100 is about 393.7, both cut down.
    EXPECT_EQ(window.document().image().size(), QSize(314, 393));
    EXPECT_TRUE(gauge.contains(100));
    EXPECT_EQ(window.gauge()->value(), 0); // back to 0 with the new picture
    EXPECT_TRUE(window.button(QStringLiteral("btnTara"))->isEnabled());
}

TEST(AdjustDialog, CropToTheSelectionAndTurn)
{
    // A white 100 x 60 picture with a 30 x 20 selection at (10, 10).
    QImage picture(100, 60, QImage::Format_RGB32);
    picture.fill(Qt::white);
    std::unique_ptr<AdjustDialog> effects(AdjustDialog::Effects(picture, QRect(10, 10, 30, 20), nullptr));
    // Cropping gives the selection's size, and turn(1) then swaps width and height.
    effects->cropToSelection();
    EXPECT_EQ(effects->result().size(), QSize(30, 20));
    effects->turn(1);
    EXPECT_EQ(effects->result().size(), QSize(20, 30));

    std::unique_ptr<AdjustDialog> colour(AdjustDialog::Colour(picture, nullptr));
    // Brightness at -100 takes a white pixel to black.
    colour->brightness()->setValue(-100);
    EXPECT_EQ(QColor(colour->result().pixel(0, 0)), QColor(Qt::black));
}

// Files: the picture opened is the one worked on; a file that is no picture says so and keeps
// the picture; saving writes the format of the chosen name.
TEST_F(ResimWindowTest, OpenAndSaveFiles)
{
    // A half-transparent PNG shows that opening keeps the alpha channel, and a .jpg file that
    // holds plain text shows that a file is judged by its content rather than its name.
    QTemporaryDir folder;
    QImage picture(64, 48, QImage::Format_ARGB32);
    picture.fill(QColor(0, 128, 0, 128));
    const QString png = folder.filePath(QStringLiteral("yari saydam.png"));
    ASSERT_TRUE(picture.save(png));
    const QString text = folder.filePath(QStringLiteral("not.jpg"));
    {
        QFile file(text);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("resim değil");
    }

    // Each queued file answer is taken by the next file dialog.
    ui.fileAnswers.push_back(UserInterface::FileAnswer{png, 0});
    window.RzBitBtn6Click();
    EXPECT_EQ(window.document().image().size(), QSize(64, 48));
    EXPECT_TRUE(window.document().image().hasAlphaChannel());
    EXPECT_TRUE(ui.messages.isEmpty());

    ui.fileAnswers.push_back(UserInterface::FileAnswer{text, 0});
    window.RzBitBtn6Click();
    ASSERT_EQ(ui.messages.size(), 1);
    EXPECT_TRUE(ui.messages[0].text.startsWith(QStringLiteral("Resim dosyası açılamadı:")));
    // A failed open leaves the 64 x 48 picture in place.
    EXPECT_EQ(window.document().image().size(), QSize(64, 48));

    // QImageReader tells the format from the written bytes, so each check proves that the chosen
    // extension alone decided between jpeg, png and bmp.
    const struct
    {
        const char *name;
        QByteArray format;
    } saves[] = {{"kopya.jpg", "jpeg"}, {"kopya.png", "png"}, {"kopya.bmp", "bmp"}};
    for (const auto &save : saves) {
        const QString path = folder.filePath(QString::fromLatin1(save.name));
        // Each save first asks a question, answered Yes, and then asks for the file name.
        ui.buttonAnswers.push_back(Button::Yes);
        ui.fileAnswers.push_back(UserInterface::FileAnswer{path, 0});
        window.RzBitBtn5Click();
        QImageReader reader(path);
        EXPECT_EQ(reader.format(), save.format) << save.name;
        EXPECT_EQ(reader.size(), QSize(64, 48)) << save.name;
    }
    // The save prompt goes through messages with buttons, so the questions list stays empty.
    EXPECT_EQ(ui.questions.size(), 0);
    EXPECT_EQ(ui.messages.last().text,
              QStringLiteral("Resim dosyasını kendi bilgisayarınıza kaydetmek istiyor musunuz?"));
    EXPECT_EQ(ui.messages.last().caption, QStringLiteral("Dosyaya Kaydet"));
    // JPEG is the first filter offered by the save dialog.
    EXPECT_EQ(ui.fileRequests.last().filters.first(), QStringLiteral("JPEG resmi (*.jpg *.jpeg)"));
}
