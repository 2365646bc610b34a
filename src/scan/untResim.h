#pragma once

#include "scan/picturedocument.h"
#include "scan/zoomcontrol.h"

#include <QByteArray>
#include <QDialog>
#include <QImage>
#include <QTemporaryDir>

class QButtonGroup;
class QComboBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QSlider;
class QStackedWidget;
class QToolButton;

namespace vesk::scan {

class PictureView;
class SendController;

// "Belge ve Resim Tarayıcısı": scans a page or opens a picture, adjusts it and sends it to the
// server for one record. The logic lives in ZoomControl, PictureDocument and SendController; the
// window wires them to its widgets.
class TfrmResim : public QDialog
{
    Q_OBJECT
public:
    // `uploadTarget` is the address the picture is posted to (code page 1254).
    TfrmResim(const QByteArray &pictureId, const QByteArray &recordId, const QByteArray &uploadTarget,
              QWidget *parent = nullptr);
    ~TfrmResim() override;

    // The picture already stored for the record.
    void setPicture(const QImage &image);
    const PictureDocument &document() const { return m_document; }

    // The window's parts, for tests.
    PictureView *view() const { return m_view; }
    QComboBox *zoomList() const { return m_zoomList; }
    QSlider *zoomSlider() const { return m_slider; }
    QProgressBar *gauge() const { return m_gauge; }
    QProgressBar *uploadBar() const { return m_uploadBar; }
    QStackedWidget *barPlace() const { return m_barPlace; }
    SendController &sender() const { return *m_sender; }
    QPushButton *button(const QString &objectName) const;
    QToolButton *toolButton(const QString &objectName) const;

    // The handlers of the buttons, callable from tests.
    void RzBitBtn3Click();    // "Tarayıcı Seç"
    void btnTaraClick();      // "Taramaya Başla"
    void RzBitBtn5Click();    // "Dosyaya Kaydet"
    void RzBitBtn6Click();    // "Dosyadan Aç.."
    void btnKaydetClick();    // "Sunucuya Kaydet"
    void SpeedButton2Click(); // effects
    void SpeedButton3Click(); // undo
    void SpeedButton4Click(); // colour

    // The remembered scanner ("" when none was chosen).
    static QString ChosenScanner();
    static void setChosenScanner(const QString &device);

protected:
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void buildWindow();
    QWidget *buildToolbar();
    QWidget *buildZoomBar();
    void SpeedButton5Click(QToolButton *pressed);
    void TrackBar1Change(int position);
    void ComboBox1Change(const QString &text);
    void ImageEnView1ZoomIn(double zoom);
    void showZoom(const ZoomControl::State &state);
    void showPicture();
    void applyMouseMode();
    void setBusy(bool busy);
    bool savePicture(const QString &path, QString *error) const;

    QByteArray m_pictureId, m_recordId;
    PictureDocument m_document;
    ZoomControl m_zoom;
    QTemporaryDir m_workFolder; // the working file lives here, private to the user
    SendController *m_sender = nullptr;
    PictureView *m_view = nullptr;
    QComboBox *m_zoomList = nullptr;
    QSlider *m_slider = nullptr;
    QProgressBar *m_gauge = nullptr;
    QProgressBar *m_uploadBar = nullptr;
    QStackedWidget *m_barPlace = nullptr;
    QButtonGroup *m_modeButtons = nullptr;
    QToolButton *m_undo = nullptr;
    bool m_scanning = false;
    bool m_stopScan = false;
    bool m_closeAfterScan = false;
};

} // namespace vesk::scan
