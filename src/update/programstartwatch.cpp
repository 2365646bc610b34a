/*
 * Starts a program detached and polls every 100 ms until that program creates a ready file. The
 * file's path reaches the child through an environment variable. start picks a fresh temp path and
 * starts the clock and timer. poll emits cameUp when the file appears. It kills the process and
 * emits failed once the limit passes or the process has ended. ReportMainWindowShown is the
 * child's side and writes the named file.
 */
#include "update/programstartwatch.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QProcessEnvironment>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <csignal>
#endif

namespace vesk::update {

ProgramStartWatch::ProgramStartWatch(QObject *parent)
    : QObject(parent)
{
    m_poll.setInterval(100);
    connect(&m_poll, &QTimer::timeout, this, &ProgramStartWatch::poll);
}

ProgramStartWatch::~ProgramStartWatch()
{
    if (!m_readyFile.isEmpty())
        QFile::remove(m_readyFile);
}

void ProgramStartWatch::start(const QString &program, const QStringList &arguments, int limitMs)
{
    m_readyFile = QDir::temp().filePath(QStringLiteral("veskweb-ready-%1-%2")
                                            .arg(QCoreApplication::applicationPid())
                                            .arg(QDateTime::currentMSecsSinceEpoch()));
    // Any leftover file of that name is removed, so only the child can make it appear.
    QFile::remove(m_readyFile);
    m_limitMs = limitMs;

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QString::fromLatin1(ReadyVariable), m_readyFile);
    process.setProcessEnvironment(environment);
    process.setProgram(program);
    process.setArguments(arguments);
    process.setWorkingDirectory(QFileInfo(program).absolutePath());
    m_pid = 0;
    if (!process.startDetached(&m_pid)) {
        // The signal is queued, so receivers connected after start returns still get failed.
        QMetaObject::invokeMethod(this, &ProgramStartWatch::failed, Qt::QueuedConnection);
        return;
    }
    m_elapsed.start();
    m_poll.start();
}

void ProgramStartWatch::poll()
{
    // The file is checked before the limit, so a program that reports just as time runs out still
    // counts as up.
    if (QFileInfo::exists(m_readyFile)) {
        m_poll.stop();
        QFile::remove(m_readyFile);
        Q_EMIT cameUp();
        return;
    }
    if (m_elapsed.elapsed() > m_limitMs || processGone()) {
        m_poll.stop();
        endProcess();
        Q_EMIT failed();
    }
}

bool ProgramStartWatch::processGone() const
{
#ifdef Q_OS_WIN
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, DWORD(m_pid));
    if (!process)
        return true;
    const bool gone = WaitForSingleObject(process, 0) == WAIT_OBJECT_0;
    CloseHandle(process);
    return gone;
#else
    // Signal 0 only probes the process. A failure with ESRCH means it no longer exists, and any
    // other failure, such as missing permission, counts as still running.
    if (::kill(pid_t(m_pid), 0) != 0)
        return errno == ESRCH;
    // An ended process nobody has reaped yet still answers; its state tells.
    QFile stat(QStringLiteral("/proc/%1/stat").arg(m_pid));
    if (stat.open(QIODevice::ReadOnly)) {
        const QByteArray text = stat.readAll();
        const qsizetype close = text.lastIndexOf(')');
        // The state letter follows ") " after the command name. Searching from the last ")" copes
        // with names that contain parentheses.
        return close > 0 && text.mid(close + 2, 1) == "Z";
    }
    return false;
#endif
}

void ProgramStartWatch::endProcess()
{
    if (m_pid <= 0)
        return;
#ifdef Q_OS_WIN
    if (HANDLE process = OpenProcess(PROCESS_TERMINATE, FALSE, DWORD(m_pid))) {
        TerminateProcess(process, 1);
        CloseHandle(process);
    }
#else
    ::kill(pid_t(m_pid), SIGKILL);
#endif
}

void ReportMainWindowShown()
{
    const QByteArray readyFile = qgetenv(ProgramStartWatch::ReadyVariable);
    if (readyFile.isEmpty())
        return;
    // Programs this one starts later must not report for it.
    qunsetenv(ProgramStartWatch::ReadyVariable);
    QFile file(QFile::decodeName(readyFile));
    if (file.open(QIODevice::WriteOnly))
        file.write("hazir\n");
}

} // namespace vesk::update
