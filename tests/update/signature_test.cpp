/*
 * Checks package signatures and secret key files. A signature is 64 bytes and holds only for the
 * exact package bytes, the same signature bytes and the matching public key; empty inputs verify
 * as false. Written key files round-trip, are readable by neither group nor others, and any
 * malformed or missing file makes ReadSecretKeyFile throw FileFormatError.
 */
#include "text/errors.h"
#include "update/packagesignature.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk::update;

TEST(PackageSignature, HoldsOnlyForTheSamePackageAndKey)
{
    const KeyPair key = GenerateKeyPair();
    const KeyPair other = GenerateKeyPair();
    // A 5003-byte package: 5000 'x' followed by "son".
    const QByteArray package = QByteArray(5000, 'x') + "son";
    const QByteArray signature = SignPackage(package, key.secretKey);
    EXPECT_EQ(signature.size(), 64);
    EXPECT_TRUE(VerifyPackage(package, signature, key.publicKey));

    QByteArray changed = package;
    // A single changed byte in the middle must break the signature.
    changed[100] = 'y';
    EXPECT_FALSE(VerifyPackage(changed, signature, key.publicKey));
    // Dropping only the last byte must break it as well.
    EXPECT_FALSE(VerifyPackage(package.left(package.size() - 1), signature, key.publicKey));
    EXPECT_FALSE(VerifyPackage(package, signature, other.publicKey));
    EXPECT_FALSE(VerifyPackage(package, signature.left(63), key.publicKey));
    // An empty signature or an empty public key gives false rather than throwing.
    EXPECT_FALSE(VerifyPackage(package, {}, key.publicKey));
    EXPECT_FALSE(VerifyPackage(package, signature, {}));
}

TEST(PackageSignature, SecretKeyFileRoundTripAndRefusals)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("anahtar"));
    const KeyPair key = GenerateKeyPair();
    ASSERT_TRUE(WriteSecretKeyFile(path, key.secretKey));
    EXPECT_EQ(ReadSecretKeyFile(path), key.secretKey);
    // The key file is written without read permission for group or others.
    EXPECT_EQ(QFile(path).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), 0);

    // Each entry is rejected: empty, not hex, 127 of the 128 hex digits, 130 digits, and the right
    // length starting with non-hex "zz".
    const QByteArray bad[] = {"", "abc", key.secretKey.toHex().left(127), key.secretKey.toHex() + "00",
                              "zz" + key.secretKey.toHex().mid(2)};
    for (const QByteArray &content : bad) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(content);
        file.close();
        EXPECT_THROW(ReadSecretKeyFile(path), vesk::FileFormatError) << content.constData();
    }
    // A file that does not exist throws the same FileFormatError instead of returning an empty
    // key.
    EXPECT_THROW(ReadSecretKeyFile(dir.filePath(QStringLiteral("yok"))), vesk::FileFormatError);
}
