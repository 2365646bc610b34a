#include "renderoutput.h"

#include "engine/export.h"
#include "engine/render.h"
#include "text/errors.h"

#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageWriter>
#include <algorithm>
#include <csignal>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <iterator>
#include <system_error>
#ifdef Q_OS_UNIX
#include <unistd.h>
#endif

namespace vesk::render {

namespace {

// QImageWriter's quality for PNG picks the deflate level: 85 is level 1.
constexpr int FastPngQuality = 85;

// Qt's English texts never reach the user.
QString FileErrorText(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::OpenError:
        return QStringLiteral("dosya açılamadı");
    case QFileDevice::PermissionsError:
        return QStringLiteral("yazma izni yok");
    case QFileDevice::ResourceError:
        return QStringLiteral("diskte yer kalmadı");
    default:
        return QStringLiteral("yazma hatası; disk dolu olabilir");
    }
}

void RemoveFile(const char *name)
{
#ifdef Q_OS_UNIX
    ::unlink(name); // safe in a signal handler
#else
    std::remove(name);
#endif
}

bool IsGreyOnly(const engine::Page &page)
{
    if (!page.images.empty())
        return false;
    return std::all_of(page.rects.begin(), page.rects.end(), [](const engine::RectItem &rect) {
        const QRgb rgb = rect.fillRgb;
        return !rect.filled || (qRed(rgb) == qGreen(rgb) && qGreen(rgb) == qBlue(rgb));
    });
}

bool IsPng(const QString &path)
{
    return path.endsWith(QStringLiteral(".png"), Qt::CaseInsensitive);
}

// PNG pages are written under short temporary names in the first page's folder and renamed once
// every page is complete: ".vr<pid>-<n>.tmp", so a legal output name of any length still leaves
// room for its temporary. The folder and the count are kept where a signal handler can reach them
// with nothing but unlink(), so a run stopped by a signal leaves no temporaries behind.
class PngTemporaries
{
public:
    explicit PngTemporaries(const QString &firstTarget)
    {
        const QByteArray folder = QFile::encodeName(QFileInfo(firstTarget).absolutePath()) + '/';
        std::memset(s_folder, 0, sizeof s_folder);
        if (std::size_t(folder.size()) >= sizeof s_folder - 32)
            throw FileFormatError(QStringLiteral("Çıktı klasörünün adı çok uzun: \"%1\".").arg(firstTarget));
        std::memcpy(s_folder, folder.constData(), std::size_t(folder.size()));
        s_pid = long(QCoreApplication::applicationPid());
        s_count = 0;
#ifdef Q_OS_UNIX
        struct sigaction action = {};
        action.sa_handler = &PngTemporaries::onSignal;
        sigemptyset(&action.sa_mask);
        for (std::size_t i = 0; i < std::size(Signals); ++i)
            sigaction(Signals[i], &action, &m_previous[i]);
#endif
    }
    ~PngTemporaries()
    {
#ifdef Q_OS_UNIX
        for (std::size_t i = 0; i < std::size(Signals); ++i)
            sigaction(Signals[i], &m_previous[i], nullptr);
#endif
        removeAll();
    }
    PngTemporaries(const PngTemporaries &) = delete;
    PngTemporaries &operator=(const PngTemporaries &) = delete;

    // The name of the next temporary; it counts as made from now on.
    QString next()
    {
        char name[sizeof s_folder];
        nameOf(s_count, name);
        s_count = s_count + 1;
        return QFile::decodeName(name);
    }
    // The temporaries have all been renamed: nothing is left to remove.
    void release()
    {
        s_count = 0;
    }

private:
    static void removeAll()
    {
        char name[sizeof s_folder];
        for (int n = 0; n < s_count; ++n) {
            nameOf(n, name);
            RemoveFile(name);
        }
        s_count = 0;
    }

    // Folder + ".vr" + pid + "-" + n + ".tmp", built without allocating (called from a handler).
    static void nameOf(int n, char *out)
    {
        std::size_t at = 0;
        while (s_folder[at] != 0) {
            out[at] = s_folder[at];
            ++at;
        }
        auto put = [&](const char *text) {
            while (*text)
                out[at++] = *text++;
        };
        auto number = [&](long value) {
            char digits[24];
            int length = 0;
            do {
                digits[length++] = char('0' + value % 10);
                value /= 10;
            } while (value > 0);
            while (length > 0)
                out[at++] = digits[--length];
        };
        put(".vr");
        number(s_pid);
        put("-");
        number(n);
        put(".tmp");
        out[at] = 0;
    }

    static void onSignal(int signal)
    {
        removeAll();
        std::signal(signal, SIG_DFL);
        std::raise(signal);
    }

    static inline char s_folder[4096 + 64] = {};
    static inline long s_pid = 0;
    static inline volatile std::sig_atomic_t s_count = 0;
#ifdef Q_OS_UNIX
    static constexpr int Signals[] = {SIGINT, SIGTERM, SIGHUP, SIGQUIT, SIGPIPE};
    struct sigaction m_previous[std::size(Signals)] = {};
#endif
};

void Rename(const QString &from, const QString &to)
{
    std::error_code error;
    std::filesystem::rename(from.toStdString(), to.toStdString(), error);
    if (error) {
        QFile::remove(from);
        throw FileFormatError(QStringLiteral("Çıktı dosyası yazılamadı: \"%1\".").arg(to));
    }
}

} // namespace

QStringList OutputFiles(const QString &path, int pageCount)
{
    if (!IsPng(path))
        return {path};
    QString pattern = path;
    if (!pattern.contains(QStringLiteral("%d"))) {
        if (pageCount <= 1)
            return {path};
        pattern.insert(pattern.size() - 4, QStringLiteral("-%d"));
    }
    QStringList files;
    for (int page = 1; page <= pageCount; ++page)
        files << QString(pattern).replace(QStringLiteral("%d"), QString::number(page));
    return files;
}

void WriteOutput(const engine::PageStore &store, const QString &path, int dpi)
{
    if (!IsPng(path)) {
        // PDF and the preview's exports, chosen by extension and written atomically.
        engine::ExportByExtension(store, path);
        return;
    }

    const QStringList targets = OutputFiles(path, store.pageCount());
    PngTemporaries temporaries(targets.first());
    QStringList written;
    for (int i = 0; i < targets.size(); ++i) {
        written << temporaries.next();
        QImage image = engine::RenderPageImage(store, i, dpi);
        // A page of black text and rules on grey fills is written as one byte a pixel rather
        // than three: a third of the data to compress, and the same picture.
        if (IsGreyOnly(store.page(i)))
            image = image.convertToFormat(QImage::Format_Grayscale8);
        QImageWriter writer(written.last(), "png");
        // The fastest deflate level: pages of text and rules compress almost as well with it, and
        // the default level spends most of a page's time in compression.
        writer.setQuality(FastPngQuality);
        if (!writer.write(image)) {
            const auto *file = qobject_cast<const QFileDevice *>(writer.device());
            throw FileFormatError(
                QStringLiteral("Çıktı dosyası yazılamadı: \"%1\" (%2).")
                    .arg(targets[i], FileErrorText(file ? file->error() : QFileDevice::WriteError)));
        }
    }
    for (int i = 0; i < targets.size(); ++i)
        Rename(written[i], targets[i]);
    temporaries.release();
}

} // namespace vesk::render
