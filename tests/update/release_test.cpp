/*
 * Runs the release tool at RELEASE_TOOL as a child process and checks its subcommands against the
 * library the program uses. "anahtar" writes a secret key file and prints the public key, "paket"
 * compresses and signs a file into a package plus a ".sig" file, and "dogrula" checks a package
 * against a hex public key. Each output is cross-checked with PublicKeyOf, Inflate and
 * VerifyPackage, and the failure cases must exit non-zero and leave no output behind.
 */
#include "text/compress.h"
#include "update/packagesignature.h"
#include "update/releasepackage.h"

#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace vesk::update;

namespace {

struct ToolRun
{
    // -1 marks a run that never finished, so any expectation of exit code 0 fails.
    int code = -1;
    QByteArray out;
};

ToolRun Release(const QStringList &arguments)
{
    QProcess process;
    process.start(QStringLiteral(RELEASE_TOOL), arguments);
    // After 30 seconds without an exit, the default ToolRun with code -1 is returned.
    if (!process.waitForFinished(30000))
        return {};
    // Only standard output is kept; standard error is not compared anywhere.
    return {process.exitCode(), process.readAllStandardOutput()};
}

QByteArray ReadAll(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

} // namespace

TEST(ReleaseTool, KeyPackageAndCheckMatchWhatTheProgramAccepts)
{
    QTemporaryDir dir;
    const QString secret = dir.filePath(QStringLiteral("gizli.key"));
    const ToolRun key = Release({QStringLiteral("anahtar"), secret});
    ASSERT_EQ(key.code, 0);
    const QByteArray publicHex = key.out.trimmed();
    // 64 hex digits are 32 bytes of public key.
    ASSERT_EQ(publicHex.size(), 64);
    // Only the public half is printed; the secret stays in its file.
    EXPECT_FALSE(key.out.contains(ReadAll(secret).trimmed()));
    // The public key derived from the written secret file must equal the printed one.
    EXPECT_EQ(PublicKeyOf(ReadSecretKeyFile(secret)).toHex(), publicHex);
    // An existing key is never overwritten.
    EXPECT_NE(Release({QStringLiteral("anahtar"), secret}).code, 0);

    const QString package = dir.filePath(QStringLiteral("VeskWEBPro.gz"));
    ASSERT_EQ(Release({QStringLiteral("paket"), QStringLiteral(PROBE_NEW), secret, package}).code, 0);
    EXPECT_EQ(vesk::Inflate(ReadAll(package)), ReadAll(QStringLiteral(PROBE_NEW)));
    EXPECT_TRUE(VerifyPackage(ReadAll(package), ReadAll(package + QStringLiteral(".sig")),
                              QByteArray::fromHex(publicHex)));
    // Checking with the matching public key exits 0, and a freshly generated unrelated key must
    // fail.
    EXPECT_EQ(Release({QStringLiteral("dogrula"), package, QString::fromLatin1(publicHex)}).code, 0);
    EXPECT_NE(Release({QStringLiteral("dogrula"), package,
                       QString::fromLatin1(GenerateKeyPair().publicKey.toHex())})
                  .code,
              0);

    // A key file that holds no key makes no package.
    QFile broken(dir.filePath(QStringLiteral("bozuk.key")));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Five bytes that are not a hex key of the right length.
    broken.write("1234\n");
    broken.close();
    EXPECT_NE(Release({QStringLiteral("paket"), QStringLiteral(PROBE_NEW), broken.fileName(),
                       dir.filePath(QStringLiteral("x.gz"))})
                  .code,
              0);
    // A failed "paket" run leaves no package file behind.
    EXPECT_FALSE(QFile::exists(dir.filePath(QStringLiteral("x.gz"))));
}
