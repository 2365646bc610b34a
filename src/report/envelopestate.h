#pragma once

#include "text/envelope.h"

#include <QByteArray>
#include <QByteArrayList>

namespace vesk::report {

// The envelope of the last report request, shared by the dispatcher (the only writer) and the
// report form it opens (a reader). A request and its form run to the end before the next request
// starts, so the state never changes under an open form.
class EnvelopeState
{
public:
    // The process-wide state.
    static EnvelopeState &current();

    // Forgets the last reply and every section cut from it (start of a request).
    void clearReply();
    // Keeps `reply` and cuts its sections.
    void setReply(const QByteArray &reply);
    // The application address (untrimmed) and the request text the reply was asked with: windows
    // that talk to the server again (the scanner's picture and upload) start from them.
    void setRequest(const QByteArray &applicationAddress, const QByteArray &request);
    const QByteArray &applicationAddress() const { return m_applicationAddress; }
    const QByteArray &request() const { return m_request; }

    const Envelope &envelope() const { return m_envelope; }
    const QByteArray &reply() const { return m_envelope.reply; }
    const QByteArrayList &rows() const { return m_envelope.rows; }
    const QByteArray &fixedFields() const { return m_envelope.fixedFields; }
    const QByteArray &code() const { return m_envelope.code; }
    const QByteArray &variant() const { return m_envelope.variant; }

    // Every row followed by CR LF.
    QByteArray rowsText() const;
    bool hasData() const { return m_envelope.hasData(); }
    QByteArray fixedField(int n) const { return m_envelope.fixedField(n); }
    QByteArray field(int row, int n) const { return m_envelope.field(row, n); }

private:
    Envelope m_envelope;
    QByteArray m_applicationAddress;
    QByteArray m_request;
};

} // namespace vesk::report
