#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

namespace vesk::update {

// Ed25519 signatures over release packages. The package is signed whole; the signature travels as
// its own file (the package's address + ".sig"), 64 bytes.
struct KeyPair
{
    QByteArray publicKey; // 32 bytes
    QByteArray secretKey; // 64 bytes
};

KeyPair GenerateKeyPair();
QByteArray SignPackage(QByteArrayView package, QByteArrayView secretKey);
bool VerifyPackage(QByteArrayView package, QByteArrayView signature, QByteArrayView publicKey);

// The key this build trusts; empty in a development build (every package is then refused).
QByteArray BuiltInPublicKey();

// A secret key file holds the 64-byte key as 128 hexadecimal digits on one line. Throws
// FileFormatError when the file cannot be read or does not hold a key.
QByteArray ReadSecretKeyFile(const QString &path);
// Writes the key readable by its owner only.
bool WriteSecretKeyFile(const QString &path, QByteArrayView secretKey);

} // namespace vesk::update
