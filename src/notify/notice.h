#pragma once

#include <QByteArray>
#include <QColor>
#include <QString>

namespace vesk::notify {

// The three kinds of news a poll can bring, by the page each one opens.
enum class NoticeKind {
    Mesaj,     // new messages: "mesaj"
    UrunDizin, // incoming transaction vouchers (TİF) waiting to be accepted: "urundizin"
    Liste8,    // unapproved exits of an earlier period: "liste8"
};

// One notice as the poll hands it to its window: title, the "~"-ended heading and text lists as
// the server sent them (code page 1254), and the item count. A period-duty notice holds its one
// heading and text whole.
struct Notice
{
    NoticeKind kind = NoticeKind::Mesaj;
    QString title;
    QByteArray headings;
    QByteArray texts;
    int count = 1;

    QByteArray kindName() const; // "mesaj", "urundizin", "liste8"
    QColor colour() const;       // the title strip's and the left strip's colour

    // What the notice shows for item `index` (from 1): heading and text, as the user reads them
    // (a carriage return is a line break).
    QString heading(int index) const;
    QString text(int index) const;

    static QString TifHint();
    // The period-duty text around the date the server sent.
    static QByteArray PeriodDutyText(const QByteArray &date);
};

// Where a click on a notice takes the main window's browser. `address` is ready to send (values
// percent-encoded); an incoming-voucher page is opened with the form post of going to an address.
struct NoticeTarget
{
    QByteArray address;
    bool withQuery = false;
};

// The page of `kind` for the application address (code page 1254, as typed), the user's and the
// unit's identifiers and a nonce that makes the address unique.
NoticeTarget TargetFor(NoticeKind kind, const QByteArray &applicationAddress, const QByteArray &kulId,
                       const QByteArray &did, const QByteArray &nonce);
// MD5 of the time of day as text: each address opened from a notice differs from the last.
QByteArray FreshNonce();

// The application address as the start of a request address: trimmed, and percent-encoded as the
// HTTP client would send it.
QByteArray EncodedBase(const QByteArray &applicationAddress);
// A query value percent-encoded byte by byte, so that no "&", "#" or "=" in it changes the query.
QByteArray QueryValue(const QByteArray &value);

} // namespace vesk::notify
