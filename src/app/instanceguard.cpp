/*
 * Detects a second running copy through a named lock held until destruction: a named mutex on
 * Windows, elsewhere an flock on a file in the runtime folder or, failing that, the temporary
 * folder. The first copy takes the file lock exclusively and then downgrades it to shared. Later
 * copies fail the exclusive try, mark themselves as already running and join as shared holders.
 * SecondCopyMessage and ContinueStart build the question for the user and turn the answer into a
 * decision.
 */
#include "app/instanceguard.h"

#include "app/programinfo.h"

#include <QDir>
#include <QStandardPaths>
#include <QThread>

#ifdef Q_OS_WIN
#include <windows.h>
#else
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>
#endif

namespace vesk {

InstanceGuard::InstanceGuard(const QByteArray &name, const QString &folder)
{
#ifdef Q_OS_WIN
    Q_UNUSED(folder);
    m_handle = CreateMutexW(nullptr, TRUE, reinterpret_cast<LPCWSTR>(QString::fromLatin1(name).utf16()));
    // GetLastError is read straight after CreateMutexW; a failed creation counts as no other copy.
    m_alreadyRunning = m_handle != nullptr && GetLastError() == ERROR_ALREADY_EXISTS;
#else
    QString dir =
        folder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation) : folder;
    if (dir.isEmpty())
        dir = QDir::tempPath();
    QDir().mkpath(dir);
    const QByteArray path =
        QFile::encodeName(QDir(dir).filePath(QString::fromLatin1(name) + QStringLiteral(".lock")));
    // O_CLOEXEC keeps child processes from inheriting the descriptor, and with it the lock.
    m_fd = ::open(path.constData(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
    if (m_fd < 0)
        return; // no lock to be had: behave as the only copy rather than refuse to start
    if (::flock(m_fd, LOCK_EX | LOCK_NB) == 0) {
        ::flock(m_fd, LOCK_SH);
        return;
    }
    m_alreadyRunning = true;
    // Join the other holders; a copy that is just converting its exclusive lock lets go at once.
    for (int attempt = 0; attempt < 50; ++attempt) {
        if (::flock(m_fd, LOCK_SH | LOCK_NB) == 0)
            return;
        QThread::msleep(10);
    }
#endif
}

InstanceGuard::~InstanceGuard()
{
#ifdef Q_OS_WIN
    if (m_handle)
        CloseHandle(m_handle);
#else
    if (m_fd >= 0)
        ::close(m_fd);
#endif
}

UserInterface::Message SecondCopyMessage()
{
    UserInterface::Message message;
    message.text =
        QStringLiteral("Vesk WEB Gezgini şu an çalışıyor durumda.\r\r"
                       "Bir bilgisayarda aynı anda birden fazla Vesk WEB Gezgini çalıştırılamaz. "
                       "\rGörev Çubuğunda saatin yanındaki programın simgesini tıklayıp açabilirsiniz."
                       "\r\r") +
        MakerContactLines();
    message.caption = QString();
    message.buttons = int(UserInterface::Button::Yes) | int(UserInterface::Button::No);
    message.icon = UserInterface::Icon::None;
    return message;
}

bool ContinueStart(bool alreadyRunning, UserInterface::Button answer)
{
    // When alreadyRunning is false the result is true whatever the answer; when it is true, only
    // Yes gives true.
    return !alreadyRunning || answer == UserInterface::Button::Yes;
}

} // namespace vesk
