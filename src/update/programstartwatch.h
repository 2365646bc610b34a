#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>

namespace vesk::update {

// Starts the freshly installed program and waits for it to reach its main window: the new program
// touches the file named in VESKWEB_UPDATE_READY once its window shows. Not within the limit (or
// the process ended first) means it did not come up; it is then ended.
class ProgramStartWatch : public QObject
{
    Q_OBJECT
public:
    static constexpr char ReadyVariable[] = "VESKWEB_UPDATE_READY";

    explicit ProgramStartWatch(QObject *parent = nullptr);
    ~ProgramStartWatch() override;

    void start(const QString &program, const QStringList &arguments, int limitMs);

Q_SIGNALS:
    void cameUp();
    void failed();

private:
    void poll();
    bool processGone() const;
    void endProcess();

    QTimer m_poll;
    QElapsedTimer m_elapsed;
    QString m_readyFile;
    qint64 m_pid = 0;
    int m_limitMs = 0;
};

// The new program's side: called once the main window shows.
void ReportMainWindowShown();

} // namespace vesk::update
