// Every page listed in tests/forms/reference/references.txt is rendered again from its envelope by
// veskweb-render and compared pixel by pixel with its reference PNG. A moved rule or another font
// fails with the page and the region that differs; the new render and a difference image are left
// in the build folder (reference-check/) for review.
#include <QDir>
#include <QFile>
#include <QImage>
#include <QPainter>
#include <QProcess>
#include <QTextStream>
#include <gtest/gtest.h>

namespace {

constexpr int Dpi = 80;
// A pixel differs when its grey level is this far from the reference's: rounding and anti-aliasing
// stay far below it, a line or a glyph edge that moved goes above it.
constexpr int GreyTolerance = 64;
// A few isolated pixels may differ (a glyph's edge rasterised a shade differently); a rule moved by
// half a millimetre changes hundreds.
constexpr int AllowedPixels = 24;

struct Reference
{
    QString fixture; // from the repository's root
    int page = 0;    // from 1
    QString png;     // in tests/forms/reference/
    int line = 0;    // in the manifest
};

QString ReferenceDir()
{
    return QStringLiteral(VESK_SOURCE_DIR "/tests/forms/reference");
}

std::vector<Reference> ReadManifest()
{
    std::vector<Reference> references;
    QFile file(ReferenceDir() + QStringLiteral("/references.txt"));
    if (!file.open(QIODevice::ReadOnly | QIODevice::Text))
        return references;
    QTextStream in(&file);
    int number = 0;
    while (!in.atEnd()) {
        const QString line = in.readLine().trimmed();
        ++number;
        if (line.isEmpty() || line.startsWith(u'#'))
            continue;
        const QStringList parts = line.split(u' ', Qt::SkipEmptyParts);
        Reference reference{parts.value(0), parts.value(1).toInt(), parts.value(2), number};
        references.push_back(reference);
    }
    return references;
}

std::string Mm(int pixels)
{
    return QString::number(pixels * 25.4 / Dpi, 'f', 1).toStdString();
}

TEST(ReferenceRenders, ManifestListsEveryReferenceOnce)
{
    const auto references = ReadManifest();
    ASSERT_FALSE(references.empty()) << "tests/forms/reference/references.txt is missing or empty";
    QStringList listed;
    for (const Reference &reference : references) {
        EXPECT_EQ(reference.png.isEmpty() || reference.page < 1, false)
            << "references.txt line " << reference.line << ": \"envelope page png\" expected";
        EXPECT_TRUE(QFile::exists(QStringLiteral(VESK_SOURCE_DIR "/") + reference.fixture))
            << "references.txt line " << reference.line << ": no " << reference.fixture.toStdString();
        EXPECT_FALSE(listed.contains(reference.png)) << reference.png.toStdString() << " listed twice";
        listed << reference.png;
    }
    // A reference PNG nobody renders again would silently go stale.
    for (const QString &png : QDir(ReferenceDir()).entryList({QStringLiteral("*.png")}, QDir::Files))
        EXPECT_TRUE(listed.contains(png)) << png.toStdString() << " is not in references.txt";
}

TEST(ReferenceRenders, EveryPageLooksLikeItsReference)
{
    const QString outDir = QStringLiteral(VESK_BINARY_DIR "/reference-check");
    QDir(outDir).removeRecursively();
    ASSERT_TRUE(QDir().mkpath(outDir));

    QStringList rendered; // fixtures already rendered
    for (const Reference &reference : ReadManifest()) {
        SCOPED_TRACE(reference.png.toStdString());
        const QString stem = QFileInfo(reference.fixture).completeBaseName();
        if (!rendered.contains(reference.fixture)) {
            QProcess tool;
            tool.start(QStringLiteral(VESK_RENDER_TOOL),
                       {QStringLiteral(VESK_SOURCE_DIR "/") + reference.fixture, QStringLiteral("-o"),
                        outDir + u'/' + stem + QStringLiteral("-%d.png"), QStringLiteral("--dpi"),
                        QString::number(Dpi)});
            ASSERT_TRUE(tool.waitForFinished(120000));
            ASSERT_EQ(tool.exitCode(), 0) << tool.readAllStandardError().toStdString();
            rendered << reference.fixture;
        }
        const QString newPath = outDir + QStringLiteral("/%1-%2.png").arg(stem).arg(reference.page);
        const QImage actual = QImage(newPath).convertToFormat(QImage::Format_Grayscale8);
        const QImage expected =
            QImage(ReferenceDir() + u'/' + reference.png).convertToFormat(QImage::Format_Grayscale8);
        ASSERT_FALSE(expected.isNull()) << "cannot read the reference";
        ASSERT_FALSE(actual.isNull()) << reference.fixture.toStdString() << " has no page " << reference.page;
        ASSERT_EQ(actual.size(), expected.size())
            << "page " << reference.page << " of " << reference.fixture.toStdString()
            << " changed size; new render: " << newPath.toStdString();

        QImage diff(expected.size(), QImage::Format_RGB32);
        QRect region;
        int differing = 0;
        for (int y = 0; y < expected.height(); ++y) {
            const uchar *want = expected.constScanLine(y);
            const uchar *got = actual.constScanLine(y);
            auto *out = reinterpret_cast<QRgb *>(diff.scanLine(y));
            for (int x = 0; x < expected.width(); ++x) {
                // The reference faded, with the differing pixels in red.
                const int faded = 192 + want[x] / 4;
                out[x] = qRgb(faded, faded, faded);
                if (std::abs(int(want[x]) - int(got[x])) > GreyTolerance) {
                    ++differing;
                    region |= QRect(x, y, 1, 1);
                    out[x] = qRgb(230, 0, 0);
                }
            }
        }
        if (differing > AllowedPixels) {
            const QString diffPath =
                outDir + u'/' + QFileInfo(reference.png).completeBaseName() + QStringLiteral("-fark.png");
            diff.save(diffPath);
            ADD_FAILURE() << reference.png.toStdString() << ": page " << reference.page << " of "
                          << reference.fixture.toStdString() << " differs in " << differing
                          << " pixels, within x " << Mm(region.left()) << "–" << Mm(region.right() + 1)
                          << " mm, y " << Mm(region.top()) << "–" << Mm(region.bottom() + 1)
                          << " mm from the paper's top-left corner.\n  new render: " << newPath.toStdString()
                          << "\n  differences (red): " << diffPath.toStdString()
                          << "\n  if the change is intended: scripts/update-references.sh";
        }
    }
}

} // namespace
