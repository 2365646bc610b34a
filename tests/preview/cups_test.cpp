// Printing through a real print system: a private CUPS daemon with a PDF printer as the default
// queue, and the preview's toolbar "Yazdır" printing a three-page voucher without a dialog.
#include "engine/pagestore.h"
#include "engine/render.h"
#include "platform/scripteduserinterface.h"
#include "preview/untPreview.h"
#include "samplestore.h"

#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QFileInfo>
#include <QImage>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QThread>
#include <QToolButton>
#include <QTransform>
#include <functional>
#include <gtest/gtest.h>
#include <iostream>
#include <sys/stat.h>
#include <unistd.h>

using namespace vesk;

namespace {

constexpr auto Queue = "VeskPDF";

QStringList SystemFolders()
{
    return {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")};
}

// cupsd in the foreground with its own configuration, spool and socket; stopped at the end.
class PrivateCups
{
public:
    ~PrivateCups()
    {
        if (m_daemon.state() != QProcess::NotRunning) {
            m_daemon.terminate();
            if (!m_daemon.waitForFinished(5000))
                m_daemon.kill();
            m_daemon.waitForFinished(2000);
        }
    }

    // Empty when the daemon runs with the PDF queue; otherwise why it can not.
    QString start()
    {
        const QString cupsd = QStandardPaths::findExecutable(QStringLiteral("cupsd"), SystemFolders());
        const QString lpadmin = QStandardPaths::findExecutable(QStringLiteral("lpadmin"), SystemFolders());
        const QString ppd = QStringLiteral("/usr/share/ppd/cups-pdf/CUPS-PDF_opt.ppd");
        if (cupsd.isEmpty() || lpadmin.isEmpty())
            return QStringLiteral("cupsd/lpadmin not installed (Debian: cups)");
        if (!QFileInfo::exists(QStringLiteral("/usr/lib/cups/backend/cups-pdf")) || !QFileInfo::exists(ppd))
            return QStringLiteral("the cups-pdf printer is not installed (Debian: printer-driver-cups-pdf)");
        // cups-pdf runs only as root and cupsd needs root to hand jobs to it.
        if (geteuid() != 0)
            return QStringLiteral("a private cupsd with the cups-pdf backend needs root");
        if (!m_dir.isValid())
            return QStringLiteral("no temporary folder");
        const QString root = m_dir.path();
        for (const char *sub : {"spool", "cache", "state", "log", "tmp", "ppd"})
            QDir(root).mkpath(QString::fromLatin1(sub));
        const auto everyone = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup |
                              QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
        QFile::setPermissions(root, everyone);
        // The filters run as the "lp" user and write their temporary files here.
        chmod(QFile::encodeName(root + QStringLiteral("/tmp")).constData(), 01777);
        m_socket = root + QStringLiteral("/cups.sock");
        write(QStringLiteral("cupsd.conf"),
              QStringLiteral("Listen %1\nLogLevel warn\nWebInterface No\nBrowsing No\n"
                             "<Location />\nOrder allow,deny\nAllow all\n</Location>\n"
                             "<Policy default>\n<Limit All>\nOrder deny,allow\n</Limit>\n</Policy>\n")
                  .arg(m_socket));
        write(QStringLiteral("cups-files.conf"),
              QStringLiteral("ServerRoot %1\nRequestRoot %1/spool\nCacheDir %1/cache\nStateDir %1/state\n"
                             "TempDir %1/tmp\nAccessLog %1/log/access_log\nErrorLog %1/log/error_log\n"
                             "PageLog %1/log/page_log\nFileDevice No\n")
                  .arg(root));
        m_daemon.setProcessChannelMode(QProcess::MergedChannels);
        m_daemon.start(cupsd,
                       {QStringLiteral("-f"), QStringLiteral("-c"), root + QStringLiteral("/cupsd.conf"),
                        QStringLiteral("-s"), root + QStringLiteral("/cups-files.conf")});
        if (!m_daemon.waitForStarted(5000))
            return QStringLiteral("cupsd did not start: ") + m_daemon.errorString();
        QDeadlineTimer deadline(10000);
        while (!QFileInfo::exists(m_socket) && m_daemon.state() == QProcess::Running &&
               !deadline.hasExpired())
            QThread::msleep(20);
        if (!QFileInfo::exists(m_socket))
            return QStringLiteral("cupsd did not open its socket: ") +
                   QString::fromLocal8Bit(m_daemon.readAll()) + log();
        // libcups reads the server from the environment; the printers of this process are ours.
        qputenv("CUPS_SERVER", m_socket.toLocal8Bit());
        QString output;
        if (!run(lpadmin,
                 {QStringLiteral("-p"), QString::fromLatin1(Queue), QStringLiteral("-E"),
                  QStringLiteral("-v"), QStringLiteral("cups-pdf:/"), QStringLiteral("-P"), ppd},
                 &output) ||
            !run(lpadmin, {QStringLiteral("-d"), QString::fromLatin1(Queue)}, &output) ||
            !run(lpadmin,
                 {QStringLiteral("-p"), QString::fromLatin1(Queue), QStringLiteral("-o"),
                  QString::fromLocal8Bit(qgetenv("VESK_RENDERER"))},
                 &output))
            return QStringLiteral("lpadmin could not add the PDF queue: ") + output + log();
        return QString();
    }

    // Waits until the queue has no job left.
    bool waitIdle(int ms)
    {
        QDeadlineTimer deadline(ms);
        while (!deadline.hasExpired()) {
            QString output;
            run(QStringLiteral("lpstat"), {QStringLiteral("-o"), QString::fromLatin1(Queue)}, &output);
            if (output.trimmed().isEmpty())
                return true;
            QThread::msleep(100);
        }
        return false;
    }

    QString log() const
    {
        QFile file(m_dir.filePath(QStringLiteral("log/error_log")));
        return file.open(QIODevice::ReadOnly)
                   ? QStringLiteral("\n") + QString::fromLocal8Bit(file.readAll().right(2000))
                   : QString();
    }

private:
    void write(const QString &name, const QString &text)
    {
        QFile file(m_dir.filePath(name));
        if (file.open(QIODevice::WriteOnly))
            file.write(text.toLocal8Bit());
    }
    bool run(const QString &program, const QStringList &arguments, QString *output)
    {
        QProcess process;
        process.setProcessChannelMode(QProcess::MergedChannels);
        process.start(program, arguments);
        const bool ok = process.waitForFinished(10000) && process.exitStatus() == QProcess::NormalExit &&
                        process.exitCode() == 0;
        *output = QString::fromLocal8Bit(process.readAll());
        return ok;
    }

    QTemporaryDir m_dir;
    QString m_socket;
    QProcess m_daemon;
};

// cups-pdf writes into the job owner's "PDF" folder (Debian's default configuration).
QString OutputFolder()
{
    return QDir::homePath() + QStringLiteral("/PDF");
}

QStringList PdfsIn(const QString &folder)
{
    return QDir(folder).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
}

constexpr int Dpi = 50;

// Which blocks of about 4 mm hold ink; the print path rasterises glyphs its own way, so pages are
// compared at the size of a word, not of a pixel.
QList<bool> InkedBlocks(const QImage &image, QSize blocks)
{
    const QImage gray = image.convertToFormat(QImage::Format_Grayscale8);
    QList<bool> inked(blocks.width() * blocks.height(), false);
    for (int y = 0; y < gray.height(); ++y) {
        const uchar *line = gray.constScanLine(y);
        for (int x = 0; x < gray.width(); ++x) {
            if (line[x] < 200)
                inked[(y * blocks.height() / gray.height()) * blocks.width() +
                      x * blocks.width() / gray.width()] = true;
        }
    }
    return inked;
}

// The share of inked blocks that only one of the two pages has. A landscape page comes out turned
// on portrait paper, so the expected page is tried turned either way as well.
double InkDifference(const QImage &paper, const QImage &expected)
{
    double best = 1;
    for (const int turn : {0, 90, 270}) {
        const QImage candidate = turn == 0 ? expected : expected.transformed(QTransform().rotate(turn));
        if (std::abs(candidate.width() - paper.width()) > 3 ||
            std::abs(candidate.height() - paper.height()) > 3)
            continue;
        const QSize blocks(paper.width() / 8, paper.height() / 8);
        const QList<bool> a = InkedBlocks(paper, blocks), b = InkedBlocks(candidate, blocks);
        // A rule on the border between two blocks may land in either: a neighbour's ink counts.
        auto near = [&blocks](const QList<bool> &inked, qsizetype i) {
            const int x = int(i % blocks.width()), y = int(i / blocks.width());
            for (int dy = -1; dy <= 1; ++dy)
                for (int dx = -1; dx <= 1; ++dx) {
                    const int nx = x + dx, ny = y + dy;
                    if (nx >= 0 && ny >= 0 && nx < blocks.width() && ny < blocks.height() &&
                        inked[ny * blocks.width() + nx])
                        return true;
                }
            return false;
        };
        int either = 0, one = 0;
        for (qsizetype i = 0; i < a.size(); ++i) {
            either += a[i] || b[i];
            one += (a[i] && !near(b, i)) || (b[i] && !near(a, i));
        }
        best = std::min(best, either == 0 ? 0.0 : double(one) / either);
    }
    return best;
}

} // namespace

// Prints with `print` and returns the file cups-pdf wrote for it (empty when none came).
QString PrintedBy(PrivateCups &cups, const std::function<void()> &print)
{
    const QStringList before = PdfsIn(OutputFolder());
    print();
    if (!cups.waitIdle(30000))
        return QString();
    QStringList fresh = PdfsIn(OutputFolder());
    for (const QString &old : before)
        fresh.removeAll(old);
    return fresh.size() == 1 ? QDir(OutputFolder()).filePath(fresh.constFirst()) : QString();
}

TEST(PrintThroughCups, ThreePageVoucherFromTheToolbarAndFromTheSetUpDialog)
{
    PrivateCups cups;
    const QString why = cups.start();
    if (!why.isEmpty())
        GTEST_SKIP() << "No private print system here: " << why.toStdString();

    ScriptedUserInterface ui;
    engine::PageStore store;
    FillSampleStore(store);
    TQRStandardPreview window(store);
    window.show();
    QApplication::processEvents();

    // No printer factory and no dialog: the toolbar prints on the system's default printer.
    const QString toolbar = PrintedBy(cups, [&window] { window.button(QStringLiteral("Print"))->click(); });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
    ASSERT_FALSE(toolbar.isEmpty()) << "cups-pdf wrote no file" << cups.log().toStdString();

    // The set-up dialog picks the queue by name; its own "Yazdır" prints at once.
    window.setPrintDialog([](QPrinter &printer, int pageCount) {
        EXPECT_EQ(pageCount, 3);
        printer.setPrinterName(QString::fromLatin1(Queue));
        return true;
    });
    const QString setUp = PrintedBy(cups, [&window] { window.PrintSetupClick(); });
    EXPECT_TRUE(ui.messages.isEmpty()) << ui.messageTexts().join(u'|').toStdString();
    ASSERT_FALSE(setUp.isEmpty()) << "the set-up dialog's Yazdır printed nothing" << cups.log().toStdString();

    for (const QString &printed : {toolbar, setUp}) {
        const QString info = QString::fromUtf8(RunProgram(QStringLiteral("pdfinfo"), {printed}));
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("Pages:\\s+3\\b"))))
            << info.toStdString();
    }
    // The print path turns the page into PostScript and back, which leaves no readable text in
    // the file; what is printed is compared as a picture with the engine's own page instead.
    QTemporaryDir pictures;
    RunProgram(QStringLiteral("pdftoppm"),
               {QStringLiteral("-r"), QString::number(Dpi), QStringLiteral("-gray"), QStringLiteral("-png"),
                setUp, pictures.filePath(QStringLiteral("p"))});
    for (int page = 0; page < 3; ++page) {
        const QImage paper(pictures.filePath(QStringLiteral("p-%1.png").arg(page + 1)));
        ASSERT_FALSE(paper.isNull()) << "page " << page + 1;
        double best = 1;
        int bestPage = -1;
        for (int candidate = 0; candidate < 3; ++candidate) {
            const double difference = InkDifference(paper, engine::RenderPageImage(store, candidate, Dpi));
            if (difference < best) {
                best = difference;
                bestPage = candidate;
            }
        }
        EXPECT_EQ(bestPage, page) << "printed page " << page + 1 << " looks like page " << bestPage + 1;
        EXPECT_LT(best, 0.1) << "printed page " << page + 1 << " differs from the preview; pictures in "
                             << pictures.path().toStdString();
        if (best >= 0.1) {
            pictures.setAutoRemove(false);
            engine::RenderPageImage(store, page, Dpi)
                .save(pictures.filePath(QStringLiteral("expected-%1.png").arg(page + 1)));
        }
    }
    if (HasFailure()) {
        std::cerr << "printed files kept: " << toolbar.toStdString() << ", " << setUp.toStdString() << '\n';
    } else {
        QFile::remove(toolbar);
        QFile::remove(setUp);
    }
}
