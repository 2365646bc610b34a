#pragma once

#include "notify/notice.h"
#include "notify/pollschedule.h"

#include <QByteArray>
#include <QList>
#include <functional>
#include <optional>

namespace vesk {
struct MessageIdentifiers;
}

namespace vesk::notify {

// What one poll reply brings: the notices to show, and whether it carried news that was not
// shown (a changed marker whose count was too long), which makes the next poll come quickly.
struct PollOutcome
{
    QList<Notice> notices;
    bool unshownNews = false;
};

// Reads poll replies: one "|"-ended line, fields 2 and 3 the waiting vouchers' headings and texts,
// 4 their marker, 5 their count; 6 to 9 the same for messages; 10, 11 and 13 the period duty.
// Remembers the marker of the last notice shown of each kind, so that the same news is shown once.
class PollReplyReader
{
public:
    // `ids` gives the period-notice flag, which a reported period duty clears.
    PollOutcome read(const QByteArray &reply, MessageIdentifiers &ids);

    const QByteArray &lastTifMarker() const { return m_lastTif; }
    const QByteArray &lastMessageMarker() const { return m_lastMessage; }

private:
    QByteArray m_lastTif;
    QByteArray m_lastMessage;
};

// The message poll of the run: the tick rules of the poll timer and the poll itself, with the
// window-free parts behind hooks so that tests drive it reply by reply.
class MessagePoll
{
public:
    struct Hooks
    {
        // The application address: the main window's address box text (code page 1254).
        std::function<QByteArray()> applicationAddress;
        // GET of a ready (percent-encoded) address; nullopt when it failed. Defaults to the shared
        // client, without a message.
        std::function<std::optional<QByteArray>(const QByteArray &address)> fetch;
        // Shows a notice window.
        std::function<void(const Notice &notice)> show;
        // Tells the user, without stopping the work, that the server could not be asked.
        std::function<void()> reportFailure;
    };

    explicit MessagePoll(Hooks hooks, MessageIdentifiers &ids);

    Hooks &hooks() { return m_hooks; }
    int interval() const { return m_schedule.interval(); }
    const PollReplyReader &reader() const { return m_reader; }

    // A tick of the poll timer: the interval rule, then whether a poll is due, which it is when
    // there is a user, the shared client holds a connection to the application and no poll is
    // under way (a report request that ran during a poll's fetch switches the timer on again).
    bool tick(bool connected);

    // The poll request for the current address and identifiers (contains "mesajal").
    QByteArray request() const;

    // The poll: fetch, notices, interval. A failed fetch is reported once, then not again until a
    // poll has succeeded. Never throws.
    void run();

    bool isRunning() const { return m_running; }
    // Between a failed poll and the next one that succeeds.
    bool isFailing() const { return m_failing; }

    static QString FailureTitle();
    static QString FailureText();

private:
    Hooks m_hooks;
    MessageIdentifiers &m_ids;
    PollSchedule m_schedule;
    PollReplyReader m_reader;
    bool m_failing = false;
    bool m_running = false;
};

} // namespace vesk::notify
