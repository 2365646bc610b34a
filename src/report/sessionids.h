#pragma once

#include <QByteArray>

namespace vesk {

// The user's and the unit's identifiers carried by page titles, and the flag that asks the
// message poll for a period-duty notice. Written by the browser windows' title handling, read by
// the message poll; shared by every window for the whole run.
struct MessageIdentifiers
{
    QByteArray kulId; // code page 1254, at most 100 characters
    QByteArray did;   // code page 1254, at most 100 characters
    bool periodNotice = true;
};
MessageIdentifiers &CurrentMessageIdentifiers();

} // namespace vesk
