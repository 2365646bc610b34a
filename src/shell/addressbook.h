#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QUrl>

namespace vesk {

// The addresses the user has gone to, kept in the settings ("Adres", "Varsayilan" of the group
// "VeskWEB") with "Dizin.ini" in the program folder as the fallback for the last address.
class AddressBook
{
public:
    explicit AddressBook(QByteArray startMode = {});

    // Restores the book and returns the text for the address box: the default address, else
    // "http://"; when the settings cannot be used, the first line of "Dizin.ini" if it exists.
    QString restore();

    const QStringList &entries() const { return m_entries; }

    // "http://" put in front when the text has none, trimmed.
    static QString Complete(const QString &text);

    // What the browser opens for `address`: the query marker, or in start mode "BENIM" the login
    // page with the service user from the settings.
    QUrl navigationUrl(const QString &address) const;
    // The form body every navigation posts.
    static QByteArray PostBody();

    // After going to `address`: added once, book and default saved, "Dizin.ini" updated (except
    // in start mode "BENIM").
    void recordGo(const QString &address);
    // Removes `address` from the book and saves, with `current` as the default address.
    void remove(const QString &address, const QString &current);

    static QString DizinIniPath();
    // The vendor's directory server ("DirectoryServer" in the settings), without a trailing "/".
    static QString DirectoryServer();
    // The vendor's domain, from the directory server's host name without a leading "www.":
    // institutions hosted by the vendor live at its subdomains ("kurum.veskweb.com.tr").
    static QString DirectoryDomain();

private:
    void save(const QString &current);

    QByteArray m_startMode;
    QStringList m_entries;
};

} // namespace vesk
