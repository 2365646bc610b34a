#pragma once

#include <QString>

namespace vesk::peer {

class Peer;

// A small pretend web application for the demo and the browser tests: a start page whose buttons
// send title commands, an inner page, a page for a new window and the vendor's directory list. The pages are
// the files of `folder` (by default the demo folder beside this source file, or $VESK_PEER_DEMO_DIR).
void registerDemoRoutes(Peer &peer, const QString &folder = QString());

// The folder the pages are read from when none is given.
QString DefaultDemoFolder();

} // namespace vesk::peer
