#pragma once

#include <QByteArray>
#include <QByteArrayView>

namespace vesk::peer {

// The three wrappers a server may put around deflate data of a "ZIP" reply.
enum class DeflateWrapper { Zlib, Gzip, Raw };

QByteArray Deflate(QByteArrayView data, DeflateWrapper wrapper);

} // namespace vesk::peer
