// veskweb-release: the release side of the self-update. Makes the signing key pair and signed
// release packages; the secret key is read from a file and never written anywhere else.

#include "text/errors.h"
#include "text/version.h"
#include "update/packagesignature.h"
#include "update/releasepackage.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <cstdio>

using namespace vesk;
using namespace vesk::update;

namespace {

// Exit codes from main: Failed follows a message printed by Fail, and Usage means the arguments
// matched no command and the usage text went to standard error.
enum Exit { Done = 0, Failed = 1, Usage = 2 };

const char UsageText[] =
    "Kullanim:\n"
    "  veskweb-release anahtar GIZLI_ANAHTAR_DOSYASI\n"
    "      yeni bir imza anahtari cifti uretir; gizli anahtar dosyaya (yalnizca sahibi okur),\n"
    "      acik anahtar standart ciktiya yazilir (VESK_RELEASE_PUBLIC_KEY icin)\n"
    "  veskweb-release paket PROGRAM GIZLI_ANAHTAR_DOSYASI PAKET\n"
    "      PROGRAM'i gzip ile sikistirip PAKET'e, imzasini PAKET.sig'e yazar\n"
    "  veskweb-release dogrula PAKET ACIK_ANAHTAR\n"
    "      PAKET.sig imzasini 64 haneli acik anahtarla denetler\n";

// An unopenable file throws FileFormatError instead of yielding an empty array, so a missing
// program or signature is never treated as empty content.
QByteArray ReadFile(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw FileFormatError(QStringLiteral("Dosya okunamadı: ") + path);
    return file.readAll();
}

// Returns Failed so that callers can end with "return Fail(...)" in one step.
int Fail(const QString &message)
{
    std::fprintf(stderr, "%s\n", message.toLocal8Bit().constData());
    return Failed;
}

// An existing file is refused rather than overwritten, so running this twice cannot destroy a
// secret key that packages were already signed with.
int MakeKey(const QString &secretPath)
{
    if (QFileInfo::exists(secretPath))
        return Fail(QStringLiteral("Dosya zaten var, üzerine yazılmadı: ") + secretPath);
    const KeyPair pair = GenerateKeyPair();
    if (!WriteSecretKeyFile(secretPath, pair.secretKey))
        return Fail(QStringLiteral("Gizli anahtar yazılamadı: ") + secretPath);
    // The public key is printed as hex, which is the form that Verify and the "dogrula" command
    // expect.
    std::printf("%s\n", pair.publicKey.toHex().constData());
    return Done;
}

int MakePackage(const QString &program, const QString &secretPath, const QString &packagePath)
{
    const QByteArray secretKey = ReadSecretKeyFile(secretPath);
    const ReleasePackage release = MakeReleasePackage(ReadFile(program), secretKey);
    // Checked as the program will check it before anything leaves this machine.
    if (!VerifyPackage(release.package, release.signature, PublicKeyOf(secretKey)))
        return Fail(QStringLiteral("Paket imzası doğrulanamadı."));
    // The package is written only after its signature has passed the same check the program makes.
    if (!WriteReleasePackage(release, packagePath))
        return Fail(QStringLiteral("Paket yazılamadı: ") + packagePath);
    std::printf("%s %lld bayt, imza %s.sig\n", packagePath.toLocal8Bit().constData(),
                static_cast<long long>(release.package.size()), packagePath.toLocal8Bit().constData());
    return Done;
}

int Verify(const QString &packagePath, const QByteArray &publicHex)
{
    // QByteArray::fromHex skips characters that are not hex, so both sizes are checked. For
    // example, 64 characters with one non-hex pair decode to 31 bytes and are rejected.
    const QByteArray publicKey = QByteArray::fromHex(publicHex);
    if (publicHex.size() != 64 || publicKey.size() != 32)
        return Fail(QStringLiteral("Açık anahtar 64 onaltılık hane olmalı."));
    // The signature is read from PACKAGE + ".sig", the name that MakePackage prints.
    if (!VerifyPackage(ReadFile(packagePath), ReadFile(packagePath + QStringLiteral(".sig")), publicKey))
        return Fail(QStringLiteral("İmza geçersiz."));
    std::printf("imza gecerli\n");
    return Done;
}

} // namespace

int main(int argc, char *argv[])
{
    QCoreApplication application(argc, argv);
    // Drops the program name. Each command below matches on both its word and an exact argument
    // count.
    const QStringList args = QCoreApplication::arguments().mid(1);
    try {
        if (args.size() == 1 && args[0] == u"--version") {
            std::printf("%s\n", VersionText().constData());
            return Done;
        }
        if (args.size() == 2 && args[0] == u"anahtar")
            return MakeKey(args[1]);
        if (args.size() == 4 && args[0] == u"paket")
            return MakePackage(args[1], args[2], args[3]);
        if (args.size() == 3 && args[0] == u"dogrula")
            return Verify(args[1], args[2].toLatin1());
    } catch (const VeskError &error) {
        // File read errors thrown inside the commands end here as a message and the Failed exit
        // code.
        return Fail(error.message());
    }
    // Reached with no arguments, an unknown command or a wrong argument count.
    std::fputs(UsageText, stderr);
    return Usage;
}
