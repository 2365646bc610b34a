#pragma once

#include "peer.h"

#include <QByteArray>
#include <QList>
#include <memory>

namespace vesk::peer {

// What "/mesajal.php" answers, poll by poll: a queue of replies that tests and the demo fill.
// Each poll takes the next one; with the queue empty the last reply is given again, as a server
// whose news has not changed would (at first the empty reply).
class PollScript
{
public:
    void enqueue(const PeerReply &reply);
    void enqueueText(const QByteArray &reply);
    // One reply a line (code page 1254): a poll reply as it stands, or "!500" (any status),
    // "!kapat" (the connection dropped without an answer), "!sessiz" (never answered); lines
    // starting with "#" are skipped.
    void enqueueLines(const QByteArray &lines);
    // Empties the queue; the next poll gets the empty reply.
    void clear();
    PeerReply next();
    int pending() const { return int(m_queue.size()); }

    // A reply of the demo's kind: `tifNews` and `messageNews` number the marker of each kind (no
    // news of a kind while 0), `periodDuty` sets field 13.
    static QByteArray SampleReply(int tifNews, int messageNews, bool periodDuty);

    // The demo's state: each request for more news adds one of that kind.
    int tifNews = 0;
    int messageNews = 0;
    bool periodDuty = false;

private:
    QList<PeerReply> m_queue;
    PeerReply m_last = PeerReply::text({}, QByteArrayLiteral("text/plain"));
};

// "/mesajal.php" answered from `script`; the pages notices open ("/mesaj.php", "/urundizin.php",
// "/liste/liste8.php"), which show what they were asked; and the control route "/_bildirim" (POST;
// never sent by the program): the body's lines are queued as replies; "?temizle=1" empties the
// queue first; "?ornek=tif|mesaj|donem|hata" queues one more piece of demo news of that kind.
void registerNotifyRoutes(Peer &peer, std::shared_ptr<PollScript> script);

} // namespace vesk::peer
