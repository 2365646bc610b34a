/*
 * Wraps libsodium's Ed25519 detached signatures for release packages: key generation, signing,
 * verification, and storing the secret key as hex text. Each call into libsodium first goes
 * through InitSodium, which runs sodium_init once per process. Lengths are checked before
 * libsodium sees a key or signature. A wrong length makes signing throw and makes verification
 * return false.
 */
#include "update/packagesignature.h"

#include "text/errors.h"
#include "update/releasekey.h"

#include <QFile>
#include <sodium.h>

namespace vesk::update {

namespace {

void InitSodium()
{
    // The static keeps the first result, so a failed initialisation throws again on every later
    // call and is never retried.
    static const bool ready = sodium_init() >= 0;
    if (!ready)
        throw VeskError(QStringLiteral("İmza kütüphanesi başlatılamadı."));
}

const unsigned char *Bytes(QByteArrayView data)
{
    return reinterpret_cast<const unsigned char *>(data.data());
}

} // namespace

KeyPair GenerateKeyPair()
{
    InitSodium();
    KeyPair pair;
    pair.publicKey.resize(crypto_sign_PUBLICKEYBYTES);
    pair.secretKey.resize(crypto_sign_SECRETKEYBYTES);
    crypto_sign_keypair(reinterpret_cast<unsigned char *>(pair.publicKey.data()),
                        reinterpret_cast<unsigned char *>(pair.secretKey.data()));
    return pair;
}

QByteArray SignPackage(QByteArrayView package, QByteArrayView secretKey)
{
    InitSodium();
    if (secretKey.size() != crypto_sign_SECRETKEYBYTES)
        throw VeskError(QStringLiteral("İmza anahtarı geçersiz."));
    QByteArray signature(crypto_sign_BYTES, '\0');
    crypto_sign_detached(reinterpret_cast<unsigned char *>(signature.data()), nullptr, Bytes(package),
                         quint64(package.size()), Bytes(secretKey));
    return signature;
}

bool VerifyPackage(QByteArrayView package, QByteArrayView signature, QByteArrayView publicKey)
{
    InitSodium();
    // A key or signature of the wrong length, an empty one included, is refused here without
    // calling libsodium.
    if (signature.size() != crypto_sign_BYTES || publicKey.size() != crypto_sign_PUBLICKEYBYTES)
        return false;
    return crypto_sign_verify_detached(Bytes(signature), Bytes(package), quint64(package.size()),
                                       Bytes(publicKey)) == 0;
}

QByteArray BuiltInPublicKey()
{
    return QByteArray::fromHex(VESK_RELEASE_PUBLIC_KEY);
}

QByteArray ReadSecretKeyFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileFormatError(QStringLiteral("İmza anahtarı dosyası okunamadı: ") + path);
    // Reading at most 1024 bytes and trimming whitespace accepts the trailing newline that
    // WriteSecretKeyFile adds.
    const QByteArray hex = file.read(1024).trimmed();
    const QByteArray key = QByteArray::fromHex(hex);
    // fromHex skips characters that are not hex digits, so the round-trip comparison rejects any
    // text that is not exactly 128 hex digits. Either letter case is accepted.
    if (hex.size() != 2 * crypto_sign_SECRETKEYBYTES || key.size() != crypto_sign_SECRETKEYBYTES ||
        key.toHex() != hex.toLower())
        throw FileFormatError(QStringLiteral("İmza anahtarı dosyasında geçerli bir anahtar yok: ") + path);
    return key;
}

bool WriteSecretKeyFile(const QString &path, QByteArrayView secretKey)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate))
        return false;
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    // Success needs a non-empty write and a successful flush. The file closes when it leaves
    // scope.
    return file.write(secretKey.toByteArray().toHex() + '\n') > 0 && file.flush();
}

} // namespace vesk::update
