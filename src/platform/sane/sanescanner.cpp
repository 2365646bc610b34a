/*
 * Implements Scanner with the SANE library: it lists devices and acquires one page as a QImage.
 * Every SANE call runs on a worker thread through RunAside while the caller's event loop keeps
 * running, and the progress callback is polled from that loop every 50 ms. start initialises SANE
 * once, and the process-wide SaneLibrary object calls sane_exit when it is destroyed. PageReader
 * pulls frames from an open handle; acquire surrounds it with open, cancel and close, and turns a
 * false answer from the progress callback into sane_cancel.
 */
#include "platform/sane/sanescanner.h"

#include "platform/systemscanner.h"

#include <QByteArray>
#include <QEventLoop>
#include <QThread>
#include <QTimer>
#include <algorithm>
#include <atomic>
#include <exception>
#include <memory>
#include <sane/sane.h>

namespace vesk {

namespace {

// Known statuses get Turkish texts; any other uses SANE's own status text.
QString StatusText(SANE_Status status)
{
    switch (status) {
    case SANE_STATUS_DEVICE_BUSY:
        return QStringLiteral("Tarayıcı meşgul.");
    case SANE_STATUS_JAMMED:
        return QStringLiteral("Tarayıcıda kağıt sıkıştı.");
    case SANE_STATUS_NO_DOCS:
        return QStringLiteral("Tarayıcıda belge yok.");
    case SANE_STATUS_COVER_OPEN:
        return QStringLiteral("Tarayıcının kapağı açık.");
    case SANE_STATUS_IO_ERROR:
        return QStringLiteral("Tarayıcıyla iletişim kurulamadı.");
    case SANE_STATUS_NO_MEM:
        return QStringLiteral("Tarama için yeterli bellek yok.");
    case SANE_STATUS_ACCESS_DENIED:
        return QStringLiteral("Tarayıcıya erişim izni yok.");
    case SANE_STATUS_CANCELLED:
        return QStringLiteral("Tarama durduruldu.");
    default:
        return QStringLiteral("Tarayıcı hatası: %1").arg(QString::fromLocal8Bit(sane_strstatus(status)));
    }
}

// Runs `work` on a worker thread; the calling thread's event loop goes on meanwhile and `tick` is
// called every 50 ms. An exception of `work` is thrown again here.
void RunAside(const std::function<void()> &work, const std::function<void()> &tick = {})
{
    std::exception_ptr failure;
    // work and failure are captured by reference, which holds because this function waits for the
    // thread before returning.
    std::unique_ptr<QThread> thread(QThread::create([&work, &failure] {
        try {
            work();
        } catch (...) {
            failure = std::current_exception();
        }
    }));
    QEventLoop loop;
    QObject::connect(thread.get(), &QThread::finished, &loop, &QEventLoop::quit);
    QTimer ticker;
    ticker.setInterval(50);
    if (tick)
        QObject::connect(&ticker, &QTimer::timeout, &loop, tick);
    thread->start();
    ticker.start();
    // The loop is skipped when the thread has already finished, since its finished signal would
    // then have fired before exec started.
    if (!thread->isFinished())
        loop.exec();
    // The thread has fully ended before failure is read and the thread object is destroyed.
    thread->wait();
    if (failure)
        std::rethrow_exception(failure);
}

// A page as the device sends it: frames of samples, put together once the last frame is in.
class PageReader
{
public:
    PageReader(SANE_Handle handle, std::atomic<int> &percent)
        : m_handle(handle)
        , m_percent(percent)
    {}

    QImage read()
    {
        QImage image;
        // Each pass starts one frame with sane_start; grey and RGB frames end after one pass,
        // while a three-pass device loops for red, green and blue.
        for (int frame = 0;; ++frame) {
            if (SANE_Status status = sane_start(m_handle); status != SANE_STATUS_GOOD)
                throw ScanError(StatusText(status));
            SANE_Parameters p{};
            if (SANE_Status status = sane_get_parameters(m_handle, &p); status != SANE_STATUS_GOOD)
                throw ScanError(StatusText(status));
            const QByteArray data = readFrame(p, frame);
            // Rows come from the bytes actually received, not from p.lines, which may be unknown.
            const int lines = p.bytes_per_line > 0 ? int(data.size() / p.bytes_per_line) : 0;
            if (lines <= 0 || p.pixels_per_line <= 0)
                throw ScanError(QStringLiteral("Tarayıcı boş bir sayfa gönderdi."));
            if (image.isNull()) {
                // The image's format follows the first frame: any format other than grey, RGB or a
                // single colour, gives RGB888.
                const bool colour = p.format != SANE_FRAME_GRAY;
                image = QImage(p.pixels_per_line, lines,
                               colour ? QImage::Format_RGB888 : QImage::Format_Grayscale8);
                // A colour image starts black, so channels not yet filled stay 0.
                image.fill(colour ? Qt::black : Qt::white);
            }
            put(image, p, data, lines);
            if (p.last_frame)
                return image;
        }
    }

private:
    QByteArray readFrame(const SANE_Parameters &p, int frame)
    {
        // Three-pass devices send red, green and blue one after the other.
        const int frames = p.format == SANE_FRAME_GRAY || p.format == SANE_FRAME_RGB ? 1 : 3;
        // For example, 1000 bytes per line × 200 lines expects 200000 bytes.
        const qint64 expected = p.lines > 0 ? qint64(p.bytes_per_line) * p.lines : 0;
        QByteArray data;
        if (expected > 0)
            data.reserve(expected);
        SANE_Byte buffer[32768];
        for (;;) {
            SANE_Int length = 0;
            const SANE_Status status = sane_read(m_handle, buffer, sizeof buffer, &length);
            if (status == SANE_STATUS_EOF)
                break;
            if (status != SANE_STATUS_GOOD)
                throw ScanError(StatusText(status));
            data.append(reinterpret_cast<const char *>(buffer), length);
            if (expected > 0)
                m_percent =
                    int(std::min<qint64>(99, (frame * expected + data.size()) * 100 / (frames * expected)));
        }
        return data;
    }

    // Samples into the picture: 1-bit grey is black on 1, 16-bit samples keep their high byte.
    static void put(QImage &image, const SANE_Parameters &p, const QByteArray &data, int lines)
    {
        const auto *bytes = reinterpret_cast<const unsigned char *>(data.constData());
        const int channels = p.format == SANE_FRAME_RGB ? 3 : 1;
        const int channel = p.format == SANE_FRAME_RED     ? 0
                            : p.format == SANE_FRAME_GREEN ? 1
                            : p.format == SANE_FRAME_BLUE  ? 2
                                                           : -1;
        const int rows = std::min(lines, image.height());
        const int width = std::min(p.pixels_per_line, image.width());
        for (int y = 0; y < rows; ++y) {
            // Each row starts at y × bytes_per_line, so any padding after a row's pixels is
            // skipped.
            const unsigned char *line = bytes + qint64(y) * p.bytes_per_line;
            unsigned char *out = image.scanLine(y);
            for (int x = 0; x < width; ++x) {
                for (int c = 0; c < channels; ++c) {
                    const int index = x * channels + c;
                    unsigned char value = 0;
                    if (p.depth == 1)
                        value = (line[index / 8] & (0x80 >> (index % 8))) ? 0 : 255;
                    else if (p.depth == 16)
                        value = reinterpret_cast<const quint16 *>(line)[index] >> 8;
                    else
                        value = line[index];
                    // A single-colour frame fills its channel of each RGB pixel. RGB and
                    // grey-into-grey copy directly. A grey frame in a colour image is spread over
                    // all three bytes.
                    if (channel >= 0)
                        out[x * 3 + channel] = value;
                    else if (channels == 3 || image.format() == QImage::Format_Grayscale8)
                        out[x * channels + c] = value;
                    else
                        out[x * 3] = out[x * 3 + 1] = out[x * 3 + 2] = value;
                }
            }
        }
    }

    SANE_Handle m_handle;
    std::atomic<int> &m_percent;
};

} // namespace

namespace {

// SANE is started once for the process and stopped when it ends: some backends do not come back
// whole from a second start in the same process.
struct SaneLibrary
{
    // Atomic because start runs on worker threads.
    std::atomic<bool> started = false;
    ~SaneLibrary()
    {
        if (started)
            sane_exit();
    }
};
SaneLibrary g_sane;

} // namespace

SaneScanner::SaneScanner() = default;

SaneScanner::~SaneScanner() = default;

void SaneScanner::start()
{
    // Returns at once after the first success; a failed sane_init leaves the flag false, so the
    // next call tries again.
    if (g_sane.started)
        return;
    SANE_Int version = 0;
    if (SANE_Status status = sane_init(&version, nullptr); status != SANE_STATUS_GOOD)
        throw ScanError(QStringLiteral("Tarayıcı hizmeti başlatılamadı.\r") + StatusText(status));
    g_sane.started = true;
}

QList<Scanner::Device> SaneScanner::devices()
{
    QList<Device> found;
    // The whole listing, init included, runs on the worker; a ScanError thrown there reaches the
    // caller through RunAside.
    RunAside([&found] {
        start();
        const SANE_Device **list = nullptr;
        if (SANE_Status status = sane_get_devices(&list, SANE_FALSE); status != SANE_STATUS_GOOD)
            throw ScanError(StatusText(status));
        // The list ends with a null entry; a null list gives no devices.
        for (const SANE_Device **device = list; device && *device; ++device) {
            const QString vendor = QString::fromLocal8Bit((*device)->vendor);
            const QString model = QString::fromLocal8Bit((*device)->model);
            // Vendor and model are trimmed together, so a missing part leaves no stray space.
            found.append(
                {QString::fromLocal8Bit((*device)->name), (vendor + QLatin1Char(' ') + model).trimmed()});
        }
    });
    return found;
}

QImage SaneScanner::acquire(const QString &device, const std::function<bool(int)> &progress)
{
    // Written by the worker's reader and read by the ticking event loop.
    std::atomic<int> percent = 0;
    // Set while the device is open, so tick can cancel it, and cleared before sane_close.
    std::atomic<SANE_Handle> handle = nullptr;
    bool stopped = false;
    QImage page;
    // Runs on the caller's thread at each tick; once progress returns false, it is not asked
    // again.
    const auto tick = [&] {
        if (!progress || stopped)
            return;
        if (!progress(percent)) {
            stopped = true;
            // sane_cancel is called from the caller's thread to stop the worker's pending read.
            if (SANE_Handle open = handle)
                sane_cancel(open);
        }
    };
    RunAside(
        [&] {
            start();
            SANE_Handle opened = nullptr;
            if (SANE_Status status = sane_open(device.toLocal8Bit().constData(), &opened);
                status != SANE_STATUS_GOOD)
                throw ScanError(QStringLiteral("Tarayıcı açılamadı: %1\r").arg(device) + StatusText(status));
            handle = opened;
            try {
                page = PageReader(opened, percent).read();
            } catch (...) {
                // Failures get the same cancel and close, then are rethrown so the caller sees the
                // ScanError.
                handle = nullptr;
                sane_cancel(opened);
                sane_close(opened);
                throw;
            }
            handle = nullptr;
            sane_cancel(opened);
            sane_close(opened);
        },
        tick);
    // Reached only when the worker ended without an error; a stop request still reports as
    // cancelled, even if the page was completed.
    if (stopped)
        throw ScanError(StatusText(SANE_STATUS_CANCELLED));
    // 100 is reported only here, since the reader stops at 99.
    if (progress)
        progress(100);
    return page;
}

void InstallSystemScanner()
{
    // One static scanner for the whole process, handed to setScanner.
    static SaneScanner system;
    setScanner(&system);
}

} // namespace vesk
