/*
 * Runs the dialog that scans a page or opens a picture file, lets the user edit and zoom it, and
 * then saves it to disk or uploads it. Pictures from the scanner, from a file or from setPicture
 * go into m_document, and showPicture pushes them to the view with the current zoom and undo
 * state. The zoom list, the slider and the view are kept in step through ZoomControl. Uploads go
 * through SendController, which calls back into savePicture to write the working JPEG in the
 * temporary folder and sends back signals for button state, progress and closing. The flags
 * m_scanning, m_stopScan and m_closeAfterScan link the synchronous scan call to closeEvent, which
 * puts off closing until the scan has returned.
 */
#include "scan/untResim.h"

#include "platform/scanner.h"
#include "platform/settings.h"
#include "platform/userinterface.h"
#include "scan/adjustdialogs.h"
#include "scan/pictureview.h"
#include "scan/scannerchoice.h"
#include "scan/sendcontroller.h"

#include <QButtonGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QImageReader>
#include <QImageWriter>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QSlider>
#include <QStackedWidget>
#include <QToolButton>
#include <QVBoxLayout>
#include <memory>

namespace vesk::scan {

namespace {

using Button = UserInterface::Button;

// Settings group and key under which ChosenScanner and setChosenScanner keep the device name
// between runs.
const QString scannerGroup = QStringLiteral("VeskWEB");
const QString scannerKey = QStringLiteral("Scanner");

// The hourglass while a file is read or written, put back however it ends.
class BusyCursor
{
public:
    // Qt keeps override cursors on a stack, so each constructor must be matched by exactly one
    // restore; copying is deleted so that a copy's destructor cannot restore a second time.
    BusyCursor() { QGuiApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyCursor() { QGuiApplication::restoreOverrideCursor(); }
    BusyCursor(const BusyCursor &) = delete;
    BusyCursor &operator=(const BusyCursor &) = delete;
};

// Yes/No question box; any answer other than Yes returns false, so refusing and dismissing are
// treated alike.
bool Ask(const QString &text, const QString &caption, QWidget *parent)
{
    return ui().message({text, caption, int(Button::Yes) | int(Button::No), UserInterface::Icon::Question},
                        parent) == Button::Yes;
}

// Error box with only an Ok button; its result is ignored.
void ShowError(const QString &text, const QString &caption, QWidget *parent)
{
    ui().message({text, caption, int(Button::Ok), UserInterface::Icon::Critical}, parent);
}

// Builds a 0–100 bar, 12 px tall, with no percentage text and its filled part in `colour`; the
// scan gauge and the upload bar share this look and are told apart by object name and colour.
QProgressBar *Bar(const QString &name, const QString &colour, QWidget *parent)
{
    auto *bar = new QProgressBar(parent);
    bar->setObjectName(name);
    bar->setRange(0, 100);
    bar->setValue(0);
    bar->setTextVisible(false);
    bar->setFixedHeight(12);
    bar->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #b0b0b0; background: white; }"
                                      "QProgressBar::chunk { background: %1; }")
                           .arg(colour));
    return bar;
}

// The formats Qt can write here, JPEG first; TIFF and others only where their plug-ins exist.
QStringList SaveFilters()
{
    const QList<QByteArray> writable = QImageWriter::supportedImageFormats();
    QStringList filters;
    const struct
    {
        const char *format;
        const char *filter;
    } known[] = {{"jpg", "JPEG resmi (*.jpg *.jpeg)"},
                 {"png", "PNG resmi (*.png)"},
                 {"bmp", "Bit eşlem (*.bmp)"},
                 {"tiff", "TIFF resmi (*.tif *.tiff)"}};
    // The order of `known` is the order of the dialog's filters, so RzBitBtn5Click indexes this
    // list with filterIndex; a format Qt cannot write drops its entry and shifts the later ones
    // forward.
    for (const auto &entry : known) {
        if (writable.contains(entry.format))
            filters << QString::fromUtf8(entry.filter);
    }
    return filters;
}

// One filter naming every extension Qt can read, e.g. formats jpg and png give "Resim dosyaları
// (*.jpg *.png)"; the list depends on the installed image plug-ins.
QString OpenFilter()
{
    QStringList patterns;
    for (const QByteArray &format : QImageReader::supportedImageFormats())
        patterns << QStringLiteral("*.") + QString::fromLatin1(format);
    return QStringLiteral("Resim dosyaları (%1)").arg(patterns.join(QLatin1Char(' ')));
}

} // namespace

// SendController receives the working file's path inside m_workFolder and the savePicture
// callback, so it reads the picture through the document when it calls back, not from a copy taken
// here.
TfrmResim::TfrmResim(const QByteArray &pictureId, const QByteArray &recordId, const QByteArray &uploadTarget,
                     QWidget *parent)
    : QDialog(parent)
    , m_pictureId(pictureId)
    , m_recordId(recordId)
{
    setObjectName(QStringLiteral("frmResim"));
    setWindowTitle(QStringLiteral("Belge ve Resim Tarayıcısı"));
    setModal(true);
    setWindowFlag(Qt::WindowMaximizeButtonHint);
    m_sender = new SendController(
        m_workFolder.filePath(QString::fromLatin1(PictureUpload::FileName)),
        [this](const QString &path, QString *error) { return savePicture(path, error); }, this);
    m_sender->setRecord(uploadTarget, pictureId, recordId);
    // Must come after m_sender is created, because buildWindow connects to its signals.
    buildWindow();
    resize(900, 680);
}

TfrmResim::~TfrmResim() = default;

void TfrmResim::buildWindow()
{
    m_view = new PictureView(this);
    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->setSpacing(4);
    layout->addWidget(buildToolbar());
    layout->addWidget(m_view, 1);
    layout->addWidget(buildZoomBar());

    // The gauge and the upload bar share one place; the one in front is seen.
    m_barPlace = new QStackedWidget(this);
    // Red scan gauge and blue upload bar; both start at 0 and only one is visible at a time.
    m_gauge = Bar(QStringLiteral("GG"), QStringLiteral("#d01010"), m_barPlace);
    m_uploadBar = Bar(QStringLiteral("GGWeb"), QStringLiteral("#1f5fa8"), m_barPlace);
    m_barPlace->addWidget(m_gauge);
    m_barPlace->addWidget(m_uploadBar);
    m_barPlace->setFixedHeight(14);
    layout->addWidget(m_barPlace);

    connect(m_view, &PictureView::zoomedByMouse, this, &TfrmResim::ImageEnView1ZoomIn);
    // The save button is looked up by object name, so buildToolbar must already have run;
    // SendController decides when the button is enabled, and setBusy reads that decision back.
    connect(m_sender, &SendController::buttonEnabledChanged, button(QStringLiteral("btnKaydet")),
            &QPushButton::setEnabled);
    // Showing the upload bar hides the gauge and hiding it brings the gauge back, because both sit
    // in one stacked widget.
    connect(m_sender, &SendController::uploadBarShown, this,
            [this](bool shown) { m_barPlace->setCurrentWidget(shown ? m_uploadBar : m_gauge); });
    connect(m_sender, &SendController::uploadProgress, m_uploadBar, &QProgressBar::setValue);
    // A finished send ends the dialog as Accepted, while the close button and Escape end it as
    // Rejected through closeEvent.
    connect(m_sender, &SendController::closeRequested, this, &QDialog::accept);
}

QWidget *TfrmResim::buildToolbar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    // Creates one push button wired to a member handler; autoDefault is off so that pressing Enter
    // in the dialog, e.g. after typing a zoom, does not press a toolbar button.
    const auto add = [this, bar, row](const char *name, const QString &text, void (TfrmResim::*handler)()) {
        auto *b = new QPushButton(text, bar);
        b->setObjectName(QString::fromLatin1(name));
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, handler);
        row->addWidget(b);
        return b;
    };
    add("RzBitBtn3", QStringLiteral("Tarayıcı Seç"), &TfrmResim::RzBitBtn3Click);
    add("btnTara", QStringLiteral("Taramaya Başla"), &TfrmResim::btnTaraClick);
    add("btnKaydet", QStringLiteral("Sunucuya Kaydet"), &TfrmResim::btnKaydetClick);
    add("RzBitBtn6", QStringLiteral("Dosyadan Aç.."), &TfrmResim::RzBitBtn6Click);
    add("RzBitBtn5", QStringLiteral("Dosyaya Kaydet"), &TfrmResim::RzBitBtn5Click);
    row->addStretch();
    auto *close = new QPushButton(QStringLiteral("Kapat"), bar);
    close->setObjectName(QStringLiteral("RzBitBtn2"));
    close->setAutoDefault(false);
    // Kapat goes through close(), so closeEvent can keep the dialog open while a scan is running.
    connect(close, &QPushButton::clicked, this, &QDialog::close);
    row->addWidget(close);
    return bar;
}

QWidget *TfrmResim::buildZoomBar()
{
    auto *bar = new QWidget(this);
    auto *row = new QHBoxLayout(bar);
    row->setContentsMargins(0, 0, 0, 0);
    m_zoomList = new QComboBox(bar);
    m_zoomList->setObjectName(QStringLiteral("ComboBox1"));
    m_zoomList->setEditable(true);
    // Editable but NoInsert: a typed zoom is applied and never added to the list.
    m_zoomList->setInsertPolicy(QComboBox::NoInsert);
    m_zoomList->addItems({ZoomControl::FitText(), QStringLiteral("25"), QStringLiteral("33"),
                          QStringLiteral("50"), QStringLiteral("100"), QStringLiteral("200"),
                          QStringLiteral("300"), QStringLiteral("400"), QStringLiteral("600"),
                          QStringLiteral("1600")});
    m_zoomList->setMinimumWidth(90);
    m_zoomList->setCurrentText(m_zoom.state().text);
    connect(m_zoomList, &QComboBox::textActivated, this, &TfrmResim::ComboBox1Change);
    // Finishing an edit also applies the typed text, so the zoom changes even when no entry is
    // activated.
    connect(m_zoomList->lineEdit(), &QLineEdit::editingFinished, this,
            [this] { ComboBox1Change(m_zoomList->currentText()); });
    row->addWidget(m_zoomList);
    row->addWidget(new QLabel(QStringLiteral("%"), bar));

    m_slider = new QSlider(Qt::Horizontal, bar);
    m_slider->setObjectName(QStringLiteral("TrackBar1"));
    m_slider->setRange(ZoomControl::SliderMinimum, ZoomControl::SliderMaximum);
    // One page step is 100 tenths, i.e. 10 percent.
    m_slider->setPageStep(100);
    m_slider->setValue(m_zoom.state().slider);
    // valueChanged also fires on keyboard and programmatic moves; showZoom blocks it while setting
    // the value, so it cannot loop back.
    connect(m_slider, &QSlider::valueChanged, this, &TfrmResim::TrackBar1Change);
    row->addWidget(m_slider, 1);

    const struct
    {
        const char *name;
        QString text, hint;
    } tools[] = {
        {"SpeedButton2", QStringLiteral("Etkiler"),
         QStringLiteral("Etkiler|Çeşitli etkiler uygulayabilirsiniz")},
        {"SpeedButton3", QStringLiteral("Geri Al"), QStringLiteral("GeriAl|Yapılan işlemi geri almak için")},
        {"SpeedButton4", QStringLiteral("Renk"), QStringLiteral("Renk|Renk seçimi")},
        {"SpeedButton5", QStringLiteral("Seç"), QStringLiteral("Seç|Bir Bölge seçebilirsiniz")},
        {"SpeedButton6", QStringLiteral("Hareket"), QStringLiteral("Hareket|Resmin yerini değiştirmek için")},
        {"SpeedButton7", QStringLiteral("Zum"), QStringLiteral("Zum|Yakınlaşmak uzaklaşmak için")},
    };
    m_modeButtons = new QButtonGroup(this);
    m_modeButtons->setExclusive(false); // at most one down; all may be up
    for (const auto &tool : tools) {
        auto *b = new QToolButton(bar);
        b->setObjectName(QString::fromLatin1(tool.name));
        b->setText(tool.text);
        // The short hint shows on the button, the long one where the program shows hints.
        b->setToolTip(tool.hint.section(QLatin1Char('|'), 0, 0));
        b->setStatusTip(tool.hint.section(QLatin1Char('|'), 1));
        // The full "short|long" hint is also kept as a property on the button.
        b->setProperty("hint", tool.hint);
        b->setAutoRaise(false);
        row->addWidget(b);
    }
    m_undo = toolButton(QStringLiteral("SpeedButton3"));
    // Undo stays disabled until showPicture finds something the document can undo.
    m_undo->setEnabled(false);
    connect(toolButton(QStringLiteral("SpeedButton2")), &QToolButton::clicked, this,
            &TfrmResim::SpeedButton2Click);
    connect(m_undo, &QToolButton::clicked, this, &TfrmResim::SpeedButton3Click);
    connect(toolButton(QStringLiteral("SpeedButton4")), &QToolButton::clicked, this,
            &TfrmResim::SpeedButton4Click);
    // Only the three mouse-mode buttons are checkable and belong to the group; effects, undo and
    // colour are one-shot actions.
    for (const char *name : {"SpeedButton5", "SpeedButton6", "SpeedButton7"}) {
        QToolButton *b = toolButton(QString::fromLatin1(name));
        b->setCheckable(true);
        m_modeButtons->addButton(b);
        // Each button passes itself, so SpeedButton5Click knows which one to leave down.
        connect(b, &QToolButton::clicked, this, [this, b] { SpeedButton5Click(b); });
    }
    // Selection starts down; setChecked emits no clicked, so the view's mode is first applied on a
    // mode click or after a file is opened.
    toolButton(QStringLiteral("SpeedButton5"))->setChecked(true);
    return bar;
}

QPushButton *TfrmResim::button(const QString &objectName) const
{
    // Returns null when no push button has that name; callers use the result unchecked, so they
    // may only pass names that buildToolbar created.
    return findChild<QPushButton *>(objectName);
}

QToolButton *TfrmResim::toolButton(const QString &objectName) const
{
    return findChild<QToolButton *>(objectName);
}

void TfrmResim::setPicture(const QImage &image)
{
    m_document.setImage(image);
    showPicture();
}

// Shows the document's image at the current zoom, refreshes the undo button, and resets the gauge
// and brings it to the front, which also hides the upload bar.
void TfrmResim::showPicture()
{
    m_view->setImage(m_document.image());
    m_view->setZoom(m_zoom.state().zoom);
    m_undo->setEnabled(m_document.canUndo());
    m_gauge->setValue(0);
    m_barPlace->setCurrentWidget(m_gauge);
}

QString TfrmResim::ChosenScanner()
{
    return Settings::value(scannerGroup, scannerKey).toString();
}

void TfrmResim::setChosenScanner(const QString &device)
{
    Settings::setValue(scannerGroup, scannerKey, device);
}

// Listing devices may throw ScanError. A failure, an empty list or a cancelled choice each leaves
// the remembered scanner as it was.
void TfrmResim::RzBitBtn3Click()
{
    QList<Scanner::Device> devices;
    try {
        devices = scanner().devices();
    } catch (const ScanError &error) {
        ShowError(error.message(), QStringLiteral("Tarayıcı Seç"), this);
        return;
    }
    if (devices.isEmpty()) {
        ShowError(NoScannerMessage(), QStringLiteral("Tarayıcı Seç"), this);
        return;
    }
    if (const auto chosen = ScannerChoice::ask(devices, ChosenScanner(), this))
        setChosenScanner(*chosen);
}

void TfrmResim::btnTaraClick()
{
    // A press during a scan is ignored before any question is asked.
    if (m_scanning || !Ask(QStringLiteral("Tarayıcıdan dosya taratmak istiyor musunuz?"),
                           QStringLiteral("Taramaya Başla"), this))
        return;
    m_gauge->setValue(0);
    m_barPlace->setCurrentWidget(m_gauge);
    // Disables the toolbar and clears any earlier stop request.
    setBusy(true);
    QImage page;
    QString failure;
    try {
        QString device = ChosenScanner();
        const QList<Scanner::Device> devices = scanner().devices();
        const bool present = std::any_of(devices.begin(), devices.end(),
                                         [&device](const Scanner::Device &d) { return d.name == device; });
        // The remembered device is used only while it is still listed; otherwise the first listed
        // device is used without being remembered, e.g. remembered A with devices [B, C] scans
        // from B.
        if (!present)
            device = devices.isEmpty() ? QString() : devices.first().name;
        // Having no device at all is reported through the same path as a driver failure.
        if (device.isEmpty())
            throw ScanError(NoScannerMessage());
        // The callback moves the gauge and returns false once closeEvent has set m_stopScan, which
        // asks the scanner to stop.
        page = scanner().acquire(device, [this](int percent) {
            m_gauge->setValue(percent);
            return !m_stopScan;
        });
    } catch (const ScanError &error) {
        failure = error.message();
    }
    // The controls come back before the result is shown; a page that was delivered is shown even
    // if a close was requested.
    setBusy(false);
    if (!page.isNull())
        setPicture(page);
    // A close requested during the scan now goes through, because m_scanning is false again; any
    // error is then not shown.
    if (m_closeAfterScan) {
        close();
        return;
    }
    if (!failure.isEmpty())
        ShowError(failure, QStringLiteral("Taramaya Başla"), this);
}

// Every change of busy state clears m_stopScan, so a stop request from one scan cannot cut the
// next one short.
void TfrmResim::setBusy(bool busy)
{
    m_scanning = busy;
    m_stopScan = false;
    for (const char *name : {"RzBitBtn3", "btnTara", "btnKaydet", "RzBitBtn6", "RzBitBtn5"}) {
        QPushButton *b = button(QString::fromLatin1(name));
        // btnKaydet comes back only if SendController still allows it; the other buttons simply
        // follow `busy`.
        b->setEnabled(!busy && (b->objectName() != u"btnKaydet" || m_sender->buttonEnabled()));
    }
}

void TfrmResim::RzBitBtn5Click()
{
    if (!Ask(QStringLiteral("Resim dosyasını kendi bilgisayarınıza kaydetmek istiyor musunuz?"),
             QStringLiteral("Dosyaya Kaydet"), this))
        return;
    if (m_document.isEmpty()) {
        ShowError(QStringLiteral("Kaydedilecek bir resim yok."), QStringLiteral("Dosyaya Kaydet"), this);
        return;
    }
    const QStringList filters = SaveFilters();
    const auto answer = ui().saveFile({QStringLiteral("Dosyaya Kaydet"), filters, QStringLiteral("jpg"),
                                       QStringLiteral("resim"), QStringLiteral("Resim")},
                                      this);
    if (!answer)
        return;
    {
        const BusyCursor busy;
        // The name's extension decides the format; a name without a known one takes the filter's.
        QByteArray format = QFileInfo(answer->path).suffix().toLower().toLatin1();
        if (!QImageWriter::supportedImageFormats().contains(format)) {
            // A filterIndex outside the list falls back to the first filter; e.g. "PNG resmi
            // (*.png)" gives "png", the text after "*." up to the next space.
            const QString filter = filters.value(answer->filterIndex, filters.value(0));
            format = filter.section(QStringLiteral("*."), 1).section(QLatin1Char(' '), 0, 0).toLatin1();
        }
        QImageWriter writer(answer->path, format);
        writer.setQuality(90);
        QImage image = m_document.image();
        // JPEG stores no alpha, so the image is converted to RGB32 before it is written.
        if (writer.format() == "jpg" || writer.format() == "jpeg")
            image = image.convertToFormat(QImage::Format_RGB32);
        if (!writer.write(image)) {
            ShowError(QStringLiteral("Resim kaydedilemedi: %1\r%2").arg(answer->path, writer.errorString()),
                      QStringLiteral("Dosyaya Kaydet"), this);
        }
    }
    // Clears the gauge whether or not the write succeeded.
    m_gauge->setValue(0);
}

void TfrmResim::RzBitBtn6Click()
{
    const auto answer = ui().openFile({QStringLiteral("Dosyadan Aç"),
                                       {OpenFilter(), QStringLiteral("Tüm dosyalar (*)")},
                                       QString(),
                                       QString(),
                                       QStringLiteral("Resim")},
                                      this);
    if (!answer)
        return;
    QImage image;
    QString error;
    {
        const BusyCursor busy;
        QImageReader reader(answer->path);
        // Applies any orientation stored in the file, so photos open upright.
        reader.setAutoTransform(true);
        image = reader.read();
        // The error text is read while the reader still exists; it matters only when the image
        // came back null.
        error = reader.errorString();
    }
    if (image.isNull()) {
        ShowError(QStringLiteral("Resim dosyası açılamadı: %1\r%2").arg(answer->path, error),
                  QStringLiteral("Dosyadan Aç"), this);
        return;
    }
    setPicture(image);
    // The mode of whichever button is down is applied to the view after each load.
    applyMouseMode();
}

// Upload callback for SendController: it writes the document to `path` as JPEG at quality 90, or
// returns false and fills `error` with the path and the reason.
bool TfrmResim::savePicture(const QString &path, QString *error) const
{
    if (m_document.isEmpty()) {
        *error =
            QStringLiteral("Gönderilecek bir resim yok: önce bir sayfa taratınız ya da bir resim açınız.");
        return false;
    }
    // JPEG has no transparency: transparent parts become white, as the view shows them.
    QImage flat(m_document.image().size(), QImage::Format_RGB32);
    flat.fill(Qt::white);
    // The temporary QPainter is destroyed at the end of this statement, which finishes the drawing
    // before the write.
    QPainter(&flat).drawImage(0, 0, m_document.image());
    QImageWriter writer(path, "jpg");
    writer.setQuality(90);
    if (!writer.write(flat)) {
        *error = QStringLiteral("%1\r%2").arg(path, writer.errorString());
        return false;
    }
    return true;
}

void TfrmResim::btnKaydetClick()
{
    // SendController handles everything after the press, writing through savePicture and reporting
    // through the signals connected in buildWindow.
    m_sender->send(this);
}

// The group is non-exclusive, so clicking the button that is already down raises it and leaves
// none down.
void TfrmResim::SpeedButton5Click(QToolButton *pressed)
{
    // One of the three at most: pressing one raises the others.
    for (QAbstractButton *b : m_modeButtons->buttons()) {
        if (b != pressed)
            b->setChecked(false);
    }
    applyMouseMode();
}

void TfrmResim::applyMouseMode()
{
    QAbstractButton *down = m_modeButtons->checkedButton();
    for (QAbstractButton *b : m_modeButtons->buttons()) {
        if (b->isChecked())
            down = b;
    }
    // With no button down, the selection is hidden.
    m_view->setSelectionShown(down != nullptr);
    if (!down)
        return; // the view keeps its last mode
    // Matched by object name: SpeedButton5 selects, SpeedButton6 moves, and anything else
    // (SpeedButton7) zooms.
    if (down->objectName() == u"SpeedButton5")
        m_view->setMouseMode(PictureView::MouseMode::Select);
    else if (down->objectName() == u"SpeedButton6")
        m_view->setMouseMode(PictureView::MouseMode::Move);
    else
        m_view->setMouseMode(PictureView::MouseMode::Zoom);
}

// Sets both widgets under signal blockers, so their change handlers do not call back into
// ZoomControl and loop; the view receives the zoom directly.
void TfrmResim::showZoom(const ZoomControl::State &state)
{
    const QSignalBlocker blockSlider(m_slider);
    m_slider->setValue(state.slider);
    const QSignalBlocker blockList(m_zoomList);
    m_zoomList->setCurrentText(state.text);
    m_view->setZoom(state.zoom);
}

void TfrmResim::TrackBar1Change(int position)
{
    showZoom(m_zoom.sliderMoved(position));
}

void TfrmResim::ComboBox1Change(const QString &text)
{
    // fitZoom is asked from the view on every call, so "Sığdır" follows the current window size.
    showZoom(m_zoom.listChanged(text, m_view->fitZoom()));
}

void TfrmResim::ImageEnView1ZoomIn(double zoom)
{
    showZoom(m_zoom.mouseZoomed(zoom));
}

void TfrmResim::SpeedButton2Click()
{
    if (m_document.isEmpty())
        return;
    // Effects act on the current selection; the document changes only when the dialog is accepted,
    // and the unique_ptr deletes the dialog in either case.
    std::unique_ptr<AdjustDialog> dialog(
        AdjustDialog::Effects(m_document.image(), m_view->selection(), this));
    if (dialog->exec() == QDialog::Accepted) {
        m_document.apply(dialog->result());
        showPicture();
    }
    m_gauge->setValue(0);
}

void TfrmResim::SpeedButton3Click()
{
    // Reached only while undo is enabled, which showPicture bases on canUndo.
    m_document.undo();
    showPicture();
}

void TfrmResim::SpeedButton4Click()
{
    if (m_document.isEmpty())
        return;
    // Same flow as effects, but the colour dialog works on the whole image.
    std::unique_ptr<AdjustDialog> dialog(AdjustDialog::Colour(m_document.image(), this));
    if (dialog->exec() == QDialog::Accepted) {
        m_document.apply(dialog->result());
        showPicture();
    }
    m_gauge->setValue(0);
}

// Escape goes through close(), so closeEvent's handling of scans and uploads applies to it too.
void TfrmResim::reject()
{
    close();
}

void TfrmResim::closeEvent(QCloseEvent *event)
{
    if (m_scanning) {
        // The page being scanned is let go; the window closes once the device has stopped.
        m_stopScan = true;
        m_closeAfterScan = true;
        event->ignore();
        return;
    }
    // A running upload is stopped before the dialog ends with Rejected.
    if (m_sender->sending())
        m_sender->stop();
    event->accept();
    QDialog::done(QDialog::Rejected);
}

} // namespace vesk::scan
