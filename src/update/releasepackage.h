#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vesk::update {

// A release as the update server serves it: the executable deflated in the gzip container (level 9,
// memory level 9) and the Ed25519 signature of those bytes, served beside it with ".sig" added.
struct ReleasePackage
{
    QByteArray package;
    QByteArray signature;
};

ReleasePackage MakeReleasePackage(QByteArrayView executable, QByteArrayView secretKey);

// The public half of a secret key, for printing and for checking a package just made.
QByteArray PublicKeyOf(QByteArrayView secretKey);

// Writes `path` and `path` + ".sig"; false when either cannot be written.
bool WriteReleasePackage(const ReleasePackage &release, const QString &path);

} // namespace vesk::update
