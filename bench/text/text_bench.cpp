/*
 * Benchmarks the text layer on a synthetic envelope built once per benchmark, outside the timed
 * loop: cutting it into rows, reading every field, a CP1254 round trip, inflating a gzip copy, and
 * formatting amounts. The envelope benchmarks report bytes processed against the envelope's size,
 * so throughput compares across the 5 MB and 50 MB arguments. The number benchmarks report items
 * per second instead.
 */
#include "text/compress.h"
#include "text/cp1254.h"
#include "text/envelope.h"
#include "text/fields.h"
#include "text/numbers.h"

#include <benchmark/benchmark.h>

namespace {

// Each row from MakeEnvelope carries exactly ten fields, each ended by '|', before its line break.
constexpr int FieldsPerRow = 10;

// An envelope of about `megabytes` MB whose rows look like a voucher's: ten "|"-ended fields.
QByteArray MakeEnvelope(qsizetype megabytes)
{
    // Whole rows are appended until the size reaches target, so the result overshoots it by up to
    // one row plus the closing tag; the 4096 extra reserved bytes cover that.
    const qsizetype target = megabytes * 1024 * 1024;
    QByteArray reply;
    reply.reserve(target + 4096);
    const QByteArray item = vesk::ToCp1254(u"|Çalışma Masası|Adet|");
    const QByteArray tail = vesk::ToCp1254(u"|05.01.2026|Şube Müdürlüğü|Açıklama|\r\n");
    reply += vesk::ToCp1254(u"<SAYFA>TMY5<SAYFA><SABIT>2026|Ankara Merkez|Taşınır Kaydı|G|<SABIT>");
    reply += "<TIP>G<TIP><DATA>\r\n";
    for (int i = 0; reply.size() < target; ++i) {
        reply += QByteArray::number(i + 1);
        reply += "|255.01.02.01.";
        // i % 97 and i % 50 vary the account code and the quantity, so rows differ in length.
        reply += QByteArray::number(i % 97);
        reply += item;
        reply += QByteArray::number(i % 50 + 1);
        reply += "|1250.75|";
        reply += QByteArray::number((i % 50 + 1) * 1250.75, 'f', 2);
        reply += tail;
    }
    reply += "<DATA>";
    return reply;
}

void BM_CutAndReadEveryField(benchmark::State &state)
{
    const QByteArray reply = MakeEnvelope(state.range(0));
    for (auto _ : state) {
        const vesk::Envelope envelope = vesk::Envelope::Cut(reply);
        qsizetype total = 0;
        for (const QByteArray &row : envelope.rows) {
            for (int n = 1; n <= FieldsPerRow; ++n)
                total += vesk::FieldAt(row, "|", n).size();
        }
        benchmark::DoNotOptimize(total);
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(BM_CutAndReadEveryField)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_CutOnly(benchmark::State &state)
{
    const QByteArray reply = MakeEnvelope(state.range(0));
    for (auto _ : state) {
        const vesk::Envelope envelope = vesk::Envelope::Cut(reply);
        benchmark::DoNotOptimize(envelope.rows.size());
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(BM_CutOnly)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_Cp1254RoundTrip(benchmark::State &state)
{
    const QByteArray reply = MakeEnvelope(state.range(0));
    for (auto _ : state) {
        const QByteArray back = vesk::ToCp1254(vesk::FromCp1254(reply));
        benchmark::DoNotOptimize(back.size());
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(BM_Cp1254RoundTrip)->Arg(5)->Unit(benchmark::kMillisecond);

void BM_Inflate(benchmark::State &state)
{
    const QByteArray reply = MakeEnvelope(state.range(0));
    // The envelope is packed once before the loop, so only inflation is timed; bytes are counted
    // at the unpacked size.
    const QByteArray packed = vesk::GzipDeflate(reply);
    for (auto _ : state) {
        const QByteArray text = vesk::Inflate(packed);
        benchmark::DoNotOptimize(text.size());
    }
    state.SetBytesProcessed(state.iterations() * reply.size());
}
BENCHMARK(BM_Inflate)->Arg(5)->Arg(50)->Unit(benchmark::kMillisecond);

void BM_FormatAmount(benchmark::State &state)
{
    const QByteArray amounts[] = {"1250.75", "-3", "0.005", "1234567.891", "12"};
    std::int64_t count = 0;
    for (auto _ : state) {
        for (const QByteArray &a : amounts)
            benchmark::DoNotOptimize(vesk::FormatAmount(a).size());
        count += 5;
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(BM_FormatAmount);

void BM_AmountInWords(benchmark::State &state)
{
    std::int64_t count = 0;
    double value = 1234567.89;
    for (auto _ : state) {
        benchmark::DoNotOptimize(vesk::AmountInWords(value, true).size());
        // The amount grows by 1.01 on each call, so successive calls see different inputs.
        value += 1.01;
        ++count;
    }
    state.SetItemsProcessed(count);
}
BENCHMARK(BM_AmountInWords);

} // namespace
