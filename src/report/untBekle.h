#pragma once

#include "report/dispatcher.h"

#include <QByteArray>
#include <QByteArrayList>
#include <QDialog>
#include <functional>

class QComboBox;
class QProgressBar;
class QTimer;

namespace vesk::report {

// The wait window: carries out one request at a time. A report request shows it modally while
// the envelope is fetched and the report previewed; a poll runs with the window hidden.
class TfrmBekle : public QDialog
{
    Q_OBJECT
public:
    // `applicationAddress` gives the main window's address box text (code page 1254, untrimmed);
    // `setPolling` switches the main window's message-polling timer.
    TfrmBekle(QWidget *parent, std::function<QByteArray()> applicationAddress,
              std::function<void(bool on)> setPolling);
    ~TfrmBekle() override;

    // Polling off, own timer on; a report request shows the window modally and returns when the
    // request and its preview are over; a request containing "mesajal" returns at once.
    void Start(const QByteArray &request);

    Dispatcher &dispatcher() { return m_dispatcher; }
    QProgressBar *progressBar() const { return m_progress; }

    // Progress of the fetch, from the shared client's transfer events.
    void transferBegan(qint64 expectedBytes);
    void dataReceived(qint64 bytesSoFar);

protected:
    // The window stays up until its request is over.
    void reject() override;
    void closeEvent(QCloseEvent *event) override;

private:
    void TmTimerTimer();

    std::function<QByteArray()> m_applicationAddress;
    std::function<void(bool)> m_setPolling;
    Dispatcher m_dispatcher;
    QByteArray m_request;
    bool m_running = false;
    QTimer *m_timer = nullptr;
    QProgressBar *m_progress = nullptr;
};

// Fills a combo box that keeps a value (item data) beside each entry: first `firstCaption` with
// the value "0", then one entry per line of `text` (trimmed as a whole), caption field 2 and
// value field 1 of the "|"-ended line. `lines` receives the lines.
void FillValueCombo(QByteArrayList &lines, QComboBox &combo, const QByteArray &text,
                    const QString &firstCaption);

} // namespace vesk::report
