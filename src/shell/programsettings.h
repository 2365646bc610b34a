#pragma once

#include <QString>

namespace vesk {

// What the user sets in "Ayarlar": read from and written to the same settings the program reads
// elsewhere (the sender address where the mail window looks for it, the rest under "VeskWEB").
// Validation is here so the window only shows and stores.
struct ProgramSettings
{
    QString senderAddress;
    QString senderName;
    int fetchTimeoutSeconds = 60;
    QString mailHost;
    QString mailHostAlt;
    QString directoryServer;
    QString serviceUser;
    QString servicePassword;

    static ProgramSettings load();
    // Empty when every value is usable; otherwise the Turkish message naming the first bad one.
    QString validate() const;
    // Stores trimmed values; call only after validate() passed.
    void save() const;

    static constexpr int MinTimeoutSeconds = 5;
    static constexpr int MaxTimeoutSeconds = 600;
};

} // namespace vesk
