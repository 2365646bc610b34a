#pragma once

#include <QString>

namespace vesk::peer {

class Peer;

// GET /p<request text>: the report request. Serves a fixture file of `folder` chosen by the
// request text, shaped by leading "@modifier/" segments (see tools/peer/README.md).
void registerFixtureRoutes(Peer &peer, const QString &folder);

} // namespace vesk::peer
