/*
 * Returns one MessageIdentifiers object, created on first use and shared for the whole run.
 */
#include "report/sessionids.h"

namespace vesk {

MessageIdentifiers &CurrentMessageIdentifiers()
{
    static MessageIdentifiers ids;
    return ids;
}

} // namespace vesk
