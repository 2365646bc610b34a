#include "notify/messagepoll.h"

#include "report/fetchtext.h"
#include "report/sessionids.h"
#include "text/cp1254.h"
#include "text/fields.h"

namespace vesk::notify {

namespace {

// Counts of four characters or more are not believed: their notice waits for a sensible reply.
constexpr int CountLengthLimit = 4;

// The count the server sends with a marker; nullopt when it is too long or no number.
std::optional<int> CountOf(const QByteArray &field)
{
    if (field.size() >= CountLengthLimit)
        return std::nullopt;
    bool ok = false;
    const int count = field.trimmed().toInt(&ok);
    if (!ok)
        return std::nullopt;
    return count;
}

// The title says the count as the server wrote it.
QString FromCountTitle(const QByteArray &count, QStringView rest)
{
    return FromCp1254(count) + rest.toString();
}

} // namespace

PollOutcome PollReplyReader::read(const QByteArray &reply, MessageIdentifiers &ids)
{
    PollOutcome outcome;
    const auto field = [&reply](int n) { return FieldAt(reply, "|", n); };
    const QByteArray tifMarker = field(4);
    const QByteArray messageMarker = field(8);

    if (!tifMarker.isEmpty() && tifMarker != m_lastTif) {
        const QByteArray countText = field(5);
        if (const std::optional<int> count = CountOf(countText)) {
            outcome.notices << Notice{NoticeKind::UrunDizin, FromCountTitle(countText, u" YENİ TİF'İNİZ VAR"),
                                      field(2), field(3), *count};
            m_lastTif = tifMarker;
        }
    }
    if (!messageMarker.isEmpty() && messageMarker != m_lastMessage) {
        const QByteArray countText = field(9);
        if (const std::optional<int> count = CountOf(countText)) {
            outcome.notices << Notice{NoticeKind::Mesaj, FromCountTitle(countText, u" YENİ MESAJINIZ VAR"),
                                      field(6), field(7), *count};
            m_lastMessage = messageMarker;
        }
    }
    if (field(13) == "1") {
        if (ids.periodNotice) {
            outcome.notices << Notice{NoticeKind::Liste8, QStringLiteral("DÖNEM ÖDEVİ"), field(10),
                                      Notice::PeriodDutyText(field(11)), 1};
        }
        ids.periodNotice = false;
    }
    // A marker still differing from the last shown one is news that could not be shown.
    outcome.unshownNews = (!tifMarker.isEmpty() && tifMarker != m_lastTif) ||
                          (!messageMarker.isEmpty() && messageMarker != m_lastMessage);
    return outcome;
}

MessagePoll::MessagePoll(Hooks hooks, MessageIdentifiers &ids)
    : m_hooks(std::move(hooks))
    , m_ids(ids)
{
    if (!m_hooks.applicationAddress)
        m_hooks.applicationAddress = [] { return QByteArray(); };
    if (!m_hooks.fetch) {
        m_hooks.fetch = [](const QByteArray &address) -> std::optional<QByteArray> {
            try {
                return report::FetchTextOrThrow(address, report::HttpClient::AddressForm::Encoded);
            } catch (const std::exception &) {
                return std::nullopt;
            }
        };
    }
    if (!m_hooks.show)
        m_hooks.show = [](const Notice &) {};
    if (!m_hooks.reportFailure)
        m_hooks.reportFailure = [] {};
}

bool MessagePoll::tick(bool connected)
{
    const bool hasUser = !m_ids.kulId.isEmpty();
    m_schedule.tick(hasUser);
    return hasUser && connected && !m_running;
}

QByteArray MessagePoll::request() const
{
    return EncodedBase(m_hooks.applicationAddress()) + "/mesajal.php?KulID=" + QueryValue(m_ids.kulId) +
           "&DID=" + QueryValue(m_ids.did);
}

void MessagePoll::run()
{
    if (m_running)
        return;
    m_running = true;
    PollOutcome outcome;
    try {
        // Rebuilt now: the address or the identifiers may have changed since the tick.
        const std::optional<QByteArray> reply = m_hooks.fetch(request());
        if (reply) {
            m_failing = false;
        } else if (!m_failing) {
            m_failing = true;
            m_hooks.reportFailure();
        }
        outcome = m_reader.read(reply.value_or(QByteArray()), m_ids);
        for (const Notice &notice : std::as_const(outcome.notices))
            m_hooks.show(notice);
    } catch (const std::exception &) {
        // A notice window that could not be made loses nothing the next reply cannot bring back;
        // the poll goes on.
    }
    m_schedule.replyHandled(outcome.unshownNews);
    m_running = false;
}

QString MessagePoll::FailureTitle()
{
    return QStringLiteral("Sunucuya ulaşılamıyor");
}

QString MessagePoll::FailureText()
{
    return QStringLiteral("Yeni mesaj ve fişler denetlenemiyor. Sunucuya yeniden ulaşılınca bildirimler "
                          "kendiliğinden gelecektir.");
}

} // namespace vesk::notify
