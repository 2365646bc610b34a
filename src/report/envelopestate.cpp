/*
 * Keeps one process-wide envelope, cut from the latest reply, along with the address and request
 * that produced it. current() returns the single function-local static instance.
 */
#include "report/envelopestate.h"

namespace vesk::report {

EnvelopeState &EnvelopeState::current()
{
    static EnvelopeState state;
    return state;
}

void EnvelopeState::clearReply()
{
    m_envelope = Envelope();
}

void EnvelopeState::setReply(const QByteArray &reply)
{
    m_envelope = Envelope::Cut(reply);
}

void EnvelopeState::setRequest(const QByteArray &applicationAddress, const QByteArray &request)
{
    m_applicationAddress = applicationAddress;
    m_request = request;
}

QByteArray EnvelopeState::rowsText() const
{
    QByteArray text;
    for (const QByteArray &row : m_envelope.rows) {
        text += row;
        // The last row also gets CR LF, so rows "a" and "b" give "a\r\nb\r\n".
        text += "\r\n";
    }
    return text;
}

} // namespace vesk::report
