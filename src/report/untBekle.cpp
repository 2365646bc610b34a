/*
 * Implements the wait window, which runs one request through its Dispatcher, and a helper that
 * fills value-keyed combo boxes. Start stores the request, switches polling off and starts a 10 ms
 * single-shot timer; a request without "mesajal" then enters the modal loop. When the timer fires,
 * TmTimerTimer runs the dispatcher synchronously with the application address and closes the
 * window if it is shown. While the request is pending or running, reject and closeEvent refuse to
 * close the window, and transfer events drive the progress bar.
 */
#include "report/untBekle.h"

#include "text/cp1254.h"
#include "text/fields.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QLabel>
#include <QPainter>
#include <QProgressBar>
#include <QTimer>
#include <QVBoxLayout>
#include <limits>

namespace vesk::report {

namespace {

// A sheet travelling from one folder to the other while the data comes in.
class CopyAnimation : public QWidget
{
public:
    // Each 40 ms tick advances the step modulo Steps and repaints, so one pass of the sheet takes
    // 30 × 40 = 1200 ms before it jumps back.
    explicit CopyAnimation(QWidget *parent)
        : QWidget(parent)
    {
        setFixedSize(272, 60);
        m_timer.setInterval(40);
        connect(&m_timer, &QTimer::timeout, this, [this] {
            m_step = (m_step + 1) % Steps;
            update();
        });
    }
    // The animation timer runs only while the widget is shown.
    void showEvent(QShowEvent *) override { m_timer.start(); }
    void hideEvent(QHideEvent *) override { m_timer.stop(); }

protected:
    void paintEvent(QPaintEvent *) override
    {
        QPainter p(this);
        p.setRenderHint(QPainter::Antialiasing);
        auto folder = [&p](QRectF r) {
            p.setPen(QColor(0x9a, 0x7b, 0x1c));
            p.setBrush(QColor(0xf2, 0xc9, 0x4c));
            p.drawRoundedRect(r.adjusted(0, 6, 0, 0), 3, 3);
            p.drawRoundedRect(QRectF(r.left(), r.top(), r.width() * 0.4, 10), 2, 2);
        };
        folder(QRectF(8, 18, 48, 36));
        folder(QRectF(width() - 56, 18, 48, 36));
        // t runs from 0 to 1 over the steps. x moves the sheet from 40 to width() - 80 (192 at the
        // fixed width of 272). y follows a parabola whose top is at t = 0.5, where 4t(1 - t) = 1
        // lifts the sheet from 30 to 6.
        const double t = double(m_step) / (Steps - 1);
        const double x = 40 + t * (width() - 120);
        const double y = 30 - 24 * 4 * t * (1 - t);
        p.setPen(QColor(0x55, 0x55, 0x55));
        p.setBrush(Qt::white);
        p.drawRect(QRectF(x, y, 24, 30));
        for (int line = 0; line < 4; ++line)
            p.drawLine(QPointF(x + 4, y + 7 + line * 5), QPointF(x + 20, y + 7 + line * 5));
    }

private:
    static constexpr int Steps = 30;
    QTimer m_timer;
    int m_step = 0;
};

} // namespace

// CustomizeWindowHint with only WindowTitleHint keeps a title bar without the usual window
// buttons.
TfrmBekle::TfrmBekle(QWidget *parent, std::function<QByteArray()> applicationAddress,
                     std::function<void(bool)> setPolling)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
    , m_applicationAddress(std::move(applicationAddress))
    , m_setPolling(std::move(setPolling))
{
    setObjectName(QStringLiteral("frmBekle"));
    setWindowTitle(QStringLiteral("Veriler İndiriliyor."));
    setModal(true);

    auto *layout = new QVBoxLayout(this);
    layout->setContentsMargins(12, 12, 12, 4);
    layout->addWidget(new CopyAnimation(this), 0, Qt::AlignHCenter);
    auto *label = new QLabel(QStringLiteral("Lütfen Bekleyiniz..."), this);
    label->setAlignment(Qt::AlignCenter);
    layout->addWidget(label);
    m_progress = new QProgressBar(this);
    m_progress->setObjectName(QStringLiteral("pbIndir"));
    m_progress->setTextVisible(false);
    m_progress->setFixedHeight(6);
    // A range of 0 to 1 at value 0 shows an empty bar until transferBegan sets the real range.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_progress->setStyleSheet(QStringLiteral("QProgressBar { border: 1px solid #b0b0b0; background: white; }"
                                             "QProgressBar::chunk { background: #d01010; }"));
    layout->addWidget(m_progress);
    // The window is fixed at the height the layout asks for and at least 300 pixels wide.
    setFixedSize(sizeHint().expandedTo(QSize(300, 0)));

    m_timer = new QTimer(this);
    m_timer->setObjectName(QStringLiteral("TmTimer"));
    // The short single-shot delay lets Start reach exec, so a report request runs inside the modal
    // loop.
    m_timer->setSingleShot(true);
    m_timer->setInterval(10);
    connect(m_timer, &QTimer::timeout, this, &TfrmBekle::TmTimerTimer);

    // The dispatcher's own polling switches are forwarded to the main window's callback, which may
    // be empty.
    m_dispatcher.hooks().setPolling = [this](bool on) {
        if (m_setPolling)
            m_setPolling(on);
    };
}

TfrmBekle::~TfrmBekle() = default;

void TfrmBekle::Start(const QByteArray &request)
{
    m_request = request;
    if (m_setPolling)
        m_setPolling(false);
    // Resetting the bar clears the previous request's progress.
    m_progress->setRange(0, 1);
    m_progress->setValue(0);
    m_timer->start();
    // A mesajal request returns at once; the timer still fires later from the caller's event loop
    // and runs that request with the window hidden.
    if (!request.contains("mesajal"))
        exec();
}

void TfrmBekle::TmTimerTimer()
{
    m_timer->stop();
    // m_running covers the synchronous dispatch, so reject and closeEvent refuse to close the
    // window while it lasts.
    m_running = true;
    // The dispatcher switches the poll on again on every path; the window closes here.
    m_dispatcher.run(m_applicationAddress ? m_applicationAddress() : QByteArray(), m_request, this);
    m_running = false;
    // A hidden poll has no modal loop to end, so only a shown window is closed.
    if (isVisible())
        done(QDialog::Accepted);
}

void TfrmBekle::reject()
{
    // Escape and a rejected close both arrive here, and both are ignored while the timer is
    // pending or the dispatch is running.
    if (!m_running && !m_timer->isActive())
        QDialog::reject();
}

void TfrmBekle::closeEvent(QCloseEvent *event)
{
    if (m_running || m_timer->isActive())
        event->ignore();
    else
        QDialog::closeEvent(event);
}

// The expected length is clamped to 0 through INT_MAX to fit the bar's int range. A length of -1
// or 0 gives a range of 0 to 0, which Qt shows as a busy bar.
void TfrmBekle::transferBegan(qint64 expectedBytes)
{
    // An unknown length shows as a busy bar rather than a bar that never moves.
    m_progress->setRange(0, int(qBound<qint64>(0, expectedBytes, qint64(std::numeric_limits<int>::max()))));
    m_progress->setValue(0);
}

void TfrmBekle::dataReceived(qint64 bytesSoFar)
{
    // A busy bar (maximum 0) shows no value. Otherwise the value is capped at the maximum, so 5000
    // bytes against an expected 4096 shows 4096.
    if (m_progress->maximum() > 0)
        m_progress->setValue(int(qMin<qint64>(bytesSoFar, m_progress->maximum())));
}

void FillValueCombo(QByteArrayList &lines, QComboBox &combo, const QByteArray &text,
                    const QString &firstCaption)
{
    lines.clear();
    const QByteArray trimmed = TrimBytes(text);
    // Empty or blank text leaves lines empty, so the combo holds only the caption row.
    if (!trimmed.isEmpty()) {
        QByteArray normalised = trimmed;
        // CRLF is replaced before a lone CR, so "a\r\nb\rc" splits into three lines rather than
        // producing an empty line between a and b.
        normalised.replace("\r\n", "\n");
        normalised.replace('\r', '\n');
        lines = normalised.split('\n');
    }

    // Updates and signals are held off while the items are rebuilt, so listeners see no change for
    // each item; the selection is set after signals are restored, so that change is announced.
    combo.setUpdatesEnabled(false);
    combo.blockSignals(true);
    combo.clear();
    combo.addItem(firstCaption, QStringLiteral("0"));
    for (const QByteArray &line : std::as_const(lines))
        combo.addItem(FromCp1254(FieldAt(line, "|", 2)), FromCp1254(FieldAt(line, "|", 1)));
    combo.blockSignals(false);
    combo.setUpdatesEnabled(true);
    // With no lines nothing is selected (index -1). Otherwise the first item whose value is "0",
    // the caption row at index 0, is selected.
    combo.setCurrentIndex(lines.isEmpty() ? -1 : combo.findData(QStringLiteral("0")));
}

} // namespace vesk::report
