#pragma once

#include "platform/userinterface.h"

#include <QByteArray>
#include <QString>

namespace vesk {

// A lock named after the program's version, held for the life of the process, so that a second
// copy of the same version notices the first. Every copy holds it (the first alone, later ones
// shared), so a third copy notices the second even after the first has ended.
class InstanceGuard
{
public:
    // `folder` holds the lock files; empty means the user's runtime folder.
    explicit InstanceGuard(const QByteArray &name, const QString &folder = QString());
    ~InstanceGuard();
    InstanceGuard(const InstanceGuard &) = delete;
    InstanceGuard &operator=(const InstanceGuard &) = delete;

    // Whether another copy held the lock when this one was taken.
    bool alreadyRunning() const { return m_alreadyRunning; }

private:
    bool m_alreadyRunning = false;
#ifdef Q_OS_WIN
    void *m_handle = nullptr;
#else
    int m_fd = -1;
#endif
};

// The question a second copy asks; lines separated by single carriage returns.
UserInterface::Message SecondCopyMessage();

// Whether the start goes on: always when no other copy runs, else only when the user said Yes.
bool ContinueStart(bool alreadyRunning, UserInterface::Button answer);

} // namespace vesk
