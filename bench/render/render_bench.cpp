// The whole renderer as a user runs it: a T.M.Y.5 exit voucher of many rows, from envelope file to
// PDF, in a child process. Reports pages per second, the time to the first finished page and the
// child's peak memory.

#include "text/cp1254.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>
#include <chrono>
#include <fcntl.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

// The parent's environment, handed to posix_spawn so the renderer sees the same variables.
extern char **environ;

namespace {

// Builds one CRLF-ended row per item, each field ended by '|'. For i = 1 the quantity is 1 % 7 + 1
// = 2 and the price is 2.5 + 37 / 4 = 11.75, written as "11,75"; the line amount is written with a
// dot, as "23.50".
QByteArray VoucherEnvelope(int rows)
{
    QByteArray data;
    data.reserve(rows * 90);
    double total = 0;
    for (int i = 1; i <= rows; ++i) {
        const int quantity = i % 7 + 1;
        const double price = 2.5 + (i * 37 % 400) / 4.0;
        total += quantity * price;
        data += QByteArray::number(i) + '|' + QByteArray::number(quantity) + '|' +
                QByteArray::number(price, 'f', 2).replace('.', ',') + '|' +
                QByteArray::number(quantity * price, 'f', 2) + "|Adet|" +
                vesk::ToCp1254(u"Tükenmez Kalem, mavi — kutu ") + QByteArray::number(i % 50) + "||" +
                QByteArray::number(1500101010000LL + i) + "|\r\n";
    }
    // A last row carries the running total of all line amounts.
    data += "|||" + QByteArray::number(total, 'f', 2) + "||TOPLAM|||\r\n";
    return "<SAYFA>TMY5<SAYFA><TIP>C<TIP><SABIT>" +
           vesk::ToCp1254(
               u"|Tüketime Çıkış|Ali DEMİR|Şef|Ayşe KAYA|Taşınır Kayıt Yetkilisi|2026/145|12.12.2026|") +
           "<SABIT><DATA>" + data + "<DATA>";
}

struct Child
{
    // Stays -1 when the spawn fails or the child does not exit normally, and the benchmark then
    // skips with the error text.
    int exitCode = -1;
    long maxRssKb = 0;
    QByteArray errors;
};

// Runs the renderer with standard error in a file, and collects its resource use.
Child RunRenderer(const QByteArray &envelope, const QByteArray &output, const QByteArray &errorsFile)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // Descriptor 2 of the child goes to errorsFile, truncated on each run, so the file holds only
    // this run's messages and stats line.
    posix_spawn_file_actions_addopen(&actions, 2, errorsFile.constData(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    QByteArray tool = VESK_RENDER_TOOL;
    QByteArray dashO = "-o", stats = "--stats";
    // The renderer is called as "tool envelope -o output --stats"; posix_spawn takes non-const
    // char pointers, hence the casts.
    char *argv[] = {tool.data(),  const_cast<char *>(envelope.constData()),
                    dashO.data(), const_cast<char *>(output.constData()),
                    stats.data(), nullptr};
    pid_t pid = 0;
    Child child;
    if (posix_spawn(&pid, tool.constData(), &actions, nullptr, argv, environ) == 0) {
        int status = 0;
        rusage usage{};
        // wait4 blocks until the child ends and fills in its resource use; ru_maxrss is the peak
        // resident size, in kilobytes on Linux.
        if (wait4(pid, &status, 0, &usage) == pid && WIFEXITED(status)) {
            child.exitCode = WEXITSTATUS(status);
            child.maxRssKb = usage.ru_maxrss;
        }
    }
    posix_spawn_file_actions_destroy(&actions);
    // The file is read even after a failure, so its text can become the skip message.
    QFile file(QString::fromLocal8Bit(errorsFile));
    if (file.open(QIODevice::ReadOnly))
        child.errors = file.readAll();
    return child;
}

// "sayfa=N ilk_sayfa_ms=X uretim_ms=Y toplam_ms=Z" from the renderer's --stats line.
double Stat(const QByteArray &errors, const QByteArray &key)
{
    // The last occurrence wins, and only the digits after '=' are read, so "ilk_sayfa_ms=12.5"
    // gives 12 and a missing key gives -1. In "sayfa=606 ilk_sayfa_ms=40", the key "sayfa" yields
    // 606.
    const qsizetype at = errors.lastIndexOf(key + '=');
    if (at < 0)
        return -1;
    const qsizetype from = at + key.size() + 1;
    qsizetype to = from;
    while (to < errors.size() && errors[to] >= '0' && errors[to] <= '9')
        ++to;
    return errors.mid(from, to - from).toDouble();
}

void BM_RenderVoucherToPdf(benchmark::State &state)
{
    QTemporaryDir dir;
    const QByteArray envelope = QFile::encodeName(dir.filePath(QStringLiteral("zarf.txt")));
    const QByteArray output = QFile::encodeName(dir.filePath(QStringLiteral("fis.pdf")));
    const QByteArray errors = QFile::encodeName(dir.filePath(QStringLiteral("stderr.txt")));
    {
        QFile file(QString::fromLocal8Bit(envelope));
        if (!file.open(QIODevice::WriteOnly)) {
            state.SkipWithError("cannot write the envelope");
            return;
        }
        file.write(VoucherEnvelope(int(state.range(0))));
    }
    double pages = 0, firstPageMs = 0, generationMs = 0, wallSeconds = 0;
    int runs = 0;
    long peakKb = 0;
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        const Child child = RunRenderer(envelope, output, errors);
        const double seconds =
            std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
        // With UseManualTime, the wall time of the whole child process, start-up included, is the
        // iteration's time.
        state.SetIterationTime(seconds);
        if (child.exitCode != 0) {
            state.SkipWithError(child.errors.constData());
            return;
        }
        // These stats come from the last run only, while wall time and peak memory are gathered
        // over all runs.
        pages = Stat(child.errors, "sayfa");
        firstPageMs = Stat(child.errors, "ilk_sayfa_ms");
        generationMs = Stat(child.errors, "uretim_ms");
        wallSeconds += seconds;
        ++runs;
        peakKb = std::max(peakKb, child.maxRssKb);
    }
    state.counters["pages"] = pages;
    // Pages per second over all runs: pages × runs / total wall seconds.
    state.counters["pages_per_s"] = runs > 0 ? pages * runs / wallSeconds : 0;
    state.counters["first_page_ms"] = firstPageMs;
    state.counters["generation_ms"] = generationMs;
    state.counters["peak_rss_MB"] = double(peakKb) / 1024;
    state.counters["pdf_MB"] = double(QFile(QString::fromLocal8Bit(output)).size()) / (1024 * 1024);
}

BENCHMARK(BM_RenderVoucherToPdf)->Arg(20000)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

} // namespace

BENCHMARK_MAIN();
