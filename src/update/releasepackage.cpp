/*
 * Builds a signed release: the executable is gzip-deflated, and those compressed bytes, not the
 * executable, are signed. The package and its signature are written as two files.
 */
#include "update/releasepackage.h"

#include "text/compress.h"
#include "text/errors.h"
#include "update/packagesignature.h"

#include <QFile>
#include <QSaveFile>
#include <sodium.h>

namespace vesk::update {

ReleasePackage MakeReleasePackage(QByteArrayView executable, QByteArrayView secretKey)
{
    ReleasePackage release;
    release.package = GzipDeflate(executable);
    release.signature = SignPackage(release.package, secretKey);
    return release;
}

QByteArray PublicKeyOf(QByteArrayView secretKey)
{
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        throw VeskError(QStringLiteral("İmza anahtarı geçersiz."));
    QByteArray publicKey(crypto_sign_PUBLICKEYBYTES, '\0');
    crypto_sign_ed25519_sk_to_pk(reinterpret_cast<unsigned char *>(publicKey.data()),
                                 reinterpret_cast<const unsigned char *>(secretKey.data()));
    return publicKey;
}

bool WriteReleasePackage(const ReleasePackage &release, const QString &path)
{
    const auto write = [](const QString &target, const QByteArray &bytes) {
        QSaveFile file(target);
        // QSaveFile replaces the target only on commit, so a short or failed write leaves any
        // earlier file untouched.
        return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size() && file.commit();
    };
    // The package is committed first; the .sig file is attempted only if that succeeded.
    return write(path, release.package) && write(path + QStringLiteral(".sig"), release.signature);
}

} // namespace vesk::update
