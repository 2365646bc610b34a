/*
 * Plays the notice side of the web application. A PollScript queue answers each poll of
 * "/mesajal.php", three pages echo the method and target that opened them, and a POST control
 * route lets tests and the demo refill the queue. The poll and control handlers capture one
 * shared_ptr to the script, so whatever the control route queues is what the next polls receive.
 * SampleReply builds pipe-separated poll replies from the script's news counters. The control
 * route raises a counter before building one, so each request adds to the news already shown.
 */
#include "notifyroutes.h"

#include "text/cp1254.h"

#include <QString>

namespace vesk::peer {

namespace {

// Decodes the raw code page 1254 bytes, HTML-escapes them and re-encodes them as UTF-8. A target
// containing '<' or '&' then shows literally on the UTF-8 page instead of becoming markup.
QByteArray Escaped(const QByteArray &bytes)
{
    return FromCp1254(bytes).toHtmlEscaped().toUtf8();
}

// The page a notice opens: what it was asked, so that the demo and the tests can see it.
PeerReply TargetPage(const QString &name, const PeerRequest &request)
{
    // The ids on the two code elements let a test find the echoed method and target in the page.
    QByteArray page =
        QByteArrayLiteral("<!DOCTYPE html><html lang=\"tr\"><head><meta charset=\"utf-8\"><title>") +
        QStringLiteral("EnvoProWEB - %1").arg(name).toUtf8() +
        QByteArrayLiteral("</title><style>body{font-family:\"Liberation Sans\",Arial,sans-serif;"
                          "margin:0;background:#eef3f9;color:#223}header{background:#1f5fa8;"
                          "color:white;padding:14px 22px}main{padding:16px 22px}code{background:"
                          "white;border:1px solid #c5d3e4;padding:2px 4px}</style></head><body><header>"
                          "<h1>") +
        name.toUtf8() + QByteArrayLiteral("</h1></header><main><p>Yöntem: <code id=\"yontem\">") +
        Escaped(request.method) + QByteArrayLiteral("</code></p><p>İstek: <code id=\"istek\">") +
        Escaped(request.target) + QByteArrayLiteral("</code></p>") +
        QByteArrayLiteral("<p><a href=\"/index.php\">Ana sayfaya dön</a></p></main></body></html>");
    // The charset is named explicitly because the page bytes are UTF-8, while the request text
    // arrived in code page 1254.
    return PeerReply::text(page, QByteArrayLiteral("text/html; charset=utf-8"));
}

} // namespace

void PollScript::enqueue(const PeerReply &reply)
{
    // Appends at the back while next() takes from the front, so replies come out in the order they
    // were queued.
    m_queue << reply;
}

void PollScript::enqueueText(const QByteArray &reply)
{
    enqueue(PeerReply::text(reply, QByteArrayLiteral("text/plain")));
}

void PollScript::enqueueLines(const QByteArray &lines)
{
    QByteArray text = lines;
    // CRLF is folded to LF first. Otherwise each line would keep a trailing '\r', "!kapat" would
    // not match, and text replies would carry the '\r'.
    text.replace("\r\n", "\n");
    for (const QByteArray &line : text.split('\n')) {
        if (line.isEmpty() || line.startsWith('#'))
            continue;
        if (line == "!kapat") {
            PeerReply reply;
            reply.behaviour = PeerReply::Behaviour::CloseWithoutAnswer;
            enqueue(reply);
        } else if (line == "!sessiz") {
            PeerReply reply;
            reply.behaviour = PeerReply::Behaviour::NeverAnswer;
            enqueue(reply);
        } else if (line.startsWith('!') && line.mid(1).toInt() >= 100) {
            enqueue(PeerReply::error(line.mid(1).toInt()));
        } else {
            enqueueText(line);
        }
    }
}

void PollScript::clear()
{
    m_queue.clear();
    // m_last is reset too, so after clear() a poll with nothing queued gets the empty text/plain
    // reply rather than the last reply from before.
    m_last = PeerReply::text({}, QByteArrayLiteral("text/plain"));
}

PeerReply PollScript::next()
{
    // Taking a reply also makes it the one that repeats: a queue [A, B] answers A, B, B, B...
    // until more is queued.
    if (!m_queue.isEmpty())
        m_last = m_queue.takeFirst();
    return m_last;
}

QByteArray PollScript::SampleReply(int tifNews, int messageNews, bool periodDuty)
{
    // There are thirteen slots, each followed by '|', so the reply always has 13 separators even
    // when every slot is empty. '~' separates entries inside a slot.
    QList<QByteArray> fields(13);
    if (tifNews > 0) {
        fields[1] = "12.12.2026~13.12.2026~";
        fields[2] = ToCp1254(u"Ankara İl Müdürlüğü 4 kalem dayanıklı taşınır gönderdi (Fiş No: 2026/118).~"
                             u"Merkez Ambarı 12 kalem kırtasiye malzemesi gönderdi (Fiş No: 2026/121).~");
        // The marker carries the count, so each added piece of news changes it (TIF-1, TIF-2, ...)
        // while the text fields stay the same.
        fields[3] = "TIF-" + QByteArray::number(tifNews);
        fields[4] = "2";
    }
    if (messageNews > 0) {
        const QString number = QString::number(messageNews);
        fields[5] = ToCp1254(QStringLiteral("Sayım komisyonu~Yıl sonu işlemleri~Yeni mesaj %1~").arg(number));
        fields[6] =
            ToCp1254(QStringLiteral("Sayım komisyonu 15 Aralık Pazartesi saat 10.00'da toplanacaktır.~"
                                    "Yıl sonu hesap cetvellerinin 31 Aralık'a kadar muhasebeye "
                                    "verilmesi gerekmektedir.~Birim yöneticinizden yeni bir mesajınız "
                                    "var (%1).~")
                         .arg(number));
        fields[7] = "MSJ-" + QByteArray::number(messageNews);
        fields[8] = "3";
    }
    if (periodDuty) {
        // Sets indexes 9, 10 and 12; index 11 stays empty.
        fields[9] = ToCp1254(u"Önceki Dönem Çıkışları");
        fields[10] = "01.01.2026";
        fields[12] = "1";
    }
    QByteArray reply;
    for (const QByteArray &field : std::as_const(fields))
        reply += field + '|';
    return reply;
}

void registerNotifyRoutes(Peer &peer, std::shared_ptr<PollScript> script)
{
    // Every GET poll pulls from the same shared script, so the order of polls decides which queued
    // reply each one gets, whatever connection it came on.
    peer.route("GET", "/mesajal.php", [script](const PeerRequest &) { return script->next(); });
    peer.route("*", "/mesaj.php",
               [](const PeerRequest &request) { return TargetPage(QStringLiteral("Mesajlarım"), request); });
    peer.route("*", "/urundizin.php", [](const PeerRequest &request) {
        return TargetPage(QStringLiteral("Gelen Taşınır İşlem Fişleri"), request);
    });
    peer.route("*", "/liste/liste8.php", [](const PeerRequest &request) {
        return TargetPage(QStringLiteral("Çıkan Taşınır Listesi"), request);
    });
    // Steps run in a fixed order: clear, count, sample, then body lines. "?temizle=1&ornek=mesaj"
    // with body "!sessiz" leaves the queue as [a sample with messageNews one higher, a
    // never-answer]. clear() empties only the queue, not the counters, so news keeps accumulating
    // across clears.
    peer.route("POST", "/_bildirim", [script](const PeerRequest &request) {
        if (request.queryValue("temizle") == "1")
            script->clear();
        const QByteArray sample = request.queryValue("ornek");
        if (sample == "tif")
            ++script->tifNews;
        else if (sample == "mesaj")
            ++script->messageNews;
        else if (sample == "donem")
            script->periodDuty = true;
        // "hata" raises no counter and queues a 500 instead of a sample. Any other non-empty
        // value, even an unknown one, queues a sample built from the counters as they now stand.
        if (sample == "hata")
            script->enqueue(PeerReply::error(500));
        else if (!sample.isEmpty())
            script->enqueueText(
                PollScript::SampleReply(script->tifNews, script->messageNews, script->periodDuty));
        // Body lines are queued after the sample, so a sample requested in the same POST is polled
        // first.
        script->enqueueLines(request.body);
        return PeerReply::text(QByteArrayLiteral("Tamam"), QByteArrayLiteral("text/plain"));
    });
}

} // namespace vesk::peer
