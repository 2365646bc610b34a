// veskweb-render: renders a report envelope to PDF or PNG with the program's own report forms.

#include "consoleuserinterface.h"
#include "renderoutput.h"

#include "barcode/labelsheet.h"
#include "engine/generator.h"
#include "engine/pagestore.h"
#include "engine/prepared.h"
#include "report/fetchtext.h"
#include "report/preparation.h"
#include "text/cp1254.h"
#include "text/envelope.h"
#include "text/errors.h"

#include <QElapsedTimer>
#include <QFile>
#include <QGuiApplication>
#include <cstdio>

using namespace vesk;
using namespace Qt::StringLiterals;

namespace {

// Exit codes, so scripts can tell the failures apart.
enum Exit {
    // These numbers also appear in UsageText, so a change to one must be made in the other.
    Done = 0,
    NoData = 1,
    Usage = 2,
    NotPrintable = 3,
    BadData = 4,
    OutputFailed = 5,
    InputFailed = 6,
    FetchFailed = 7 // the server could not be reached or its reply was unusable
};

// Printed to standard output for --help and to standard error after an argument error.
const char16_t *const UsageText =
    u"Kullanım:\n"
    u"  veskweb-render ZARF -o ÇIKTI.pdf\n"
    u"  veskweb-render ZARF -o sayfa-%d.png [--dpi N]\n"
    u"  veskweb-render ZARF -o ÇIKTI.htm|.xls|.doc|.csv|.qrp\n"
    u"  veskweb-render RAPOR.qrp -o ÇIKTI.pdf|.png|.htm|.xls|.doc|.csv\n"
    u"  veskweb-render --address ADRES --request İSTEK -o ÇIKTI.pdf\n"
    u"\n"
    u"ZARF sunucunun gönderdiği rapor zarfıdır (<DATA>, <SAYFA>, <SABIT>, <TIP> bölümleri, 1254\n"
    u"kod sayfası). --address ve --request verilince zarf ADRES + \"/p\" + İSTEK adresinden alınır.\n"
    u"PNG çıktısında %d sayfa numarası yerine geçer; --dpi çözünürlüğü verir (varsayılan 150).\n"
    u"--stats üretim sürelerini standart hataya yazar.\n"
    u"\n"
    u"Çıkış kodları: 0 tamam, 1 raporlanacak veri yok, 2 hatalı kullanım, 3 rapor yazdırılamaz,\n"
    u"4 rapor oluşturulamadı, 5 çıktı yazılamadı, 6 zarf okunamadı, 7 zarf sunucudan alınamadı.\n";

// Holds either envelopePath, or address together with request. The dpi value is used only for PNG
// output.
struct Options
{
    QString envelopePath;
    QString address;
    QString request;
    QString output;
    int dpi = 150;
    bool stats = false;
    bool help = false;
};

// nullopt after printing what is wrong with the arguments.
std::optional<Options> ParseArguments(const QStringList &arguments)
{
    Options options;
    auto fail = [](const QString &text) -> std::optional<Options> {
        render::PrintError(text);
        render::PrintError(QString::fromUtf16(UsageText));
        return std::nullopt;
    };
    // Starts at index 1 because arguments still includes the program name.
    for (qsizetype i = 1; i < arguments.size(); ++i) {
        const QString &argument = arguments[i];
        // Takes the next argument by advancing i, so the loop skips it. Returns false when the
        // option is the last argument.
        auto value = [&](QString &into) {
            if (i + 1 >= arguments.size())
                return false;
            into = arguments[++i];
            return true;
        };
        if (argument == u"--help" || argument == u"-h") {
            options.help = true;
        } else if (argument == u"-o" || argument == u"--output") {
            if (!value(options.output))
                return fail(u"-o için bir dosya adı gerekli."_s);
        } else if (argument == u"--dpi") {
            QString text;
            bool ok = value(text);
            // toInt overwrites ok. When no value followed, text is empty and toInt sets ok to
            // false. "--dpi 5" parses but fails the 10–1200 range.
            options.dpi = text.toInt(&ok);
            if (!ok || options.dpi < 10 || options.dpi > 1200)
                return fail(u"--dpi 10 ile 1200 arasında bir sayı olmalı."_s);
        } else if (argument == u"--address") {
            if (!value(options.address))
                return fail(u"--address için bir adres gerekli."_s);
        } else if (argument == u"--request") {
            if (!value(options.request))
                return fail(u"--request için bir istek metni gerekli."_s);
        } else if (argument == u"--stats") {
            options.stats = true;
        } else if (argument.startsWith(u'-') && argument.size() > 1) {
            return fail(u"Bilinmeyen seçenek: %1"_s.arg(argument));
        } else if (options.envelopePath.isEmpty()) {
            options.envelopePath = argument;
        } else {
            return fail(u"Birden çok zarf dosyası verilmiş: %1"_s.arg(argument));
        }
    }
    // Help returns before the consistency checks, so "--help" alone is valid.
    if (options.help)
        return options;
    const bool fromServer = !options.address.isEmpty() || !options.request.isEmpty();
    if (fromServer && (options.address.isEmpty() || options.request.isEmpty()))
        return fail(u"--address ile --request birlikte verilmeli."_s);
    // Exactly one source is allowed. Giving both a file and --address/--request fails, and so does
    // giving neither.
    if (fromServer == !options.envelopePath.isEmpty())
        return fail(u"Ya bir zarf dosyası ya da --address ile --request verilmeli."_s);
    if (options.output.isEmpty())
        return fail(u"Çıktı dosyası (-o) verilmeli."_s);
    return options;
}

std::optional<QByteArray> ReadEnvelope(const Options &options)
{
    if (!options.envelopePath.isEmpty()) {
        QFile file(options.envelopePath);
        if (!file.open(QIODevice::ReadOnly)) {
            render::PrintError(u"Zarf dosyası açılamadı: \"%1\"."_s.arg(options.envelopePath));
            return std::nullopt;
        }
        return file.readAll();
    }
    // Request texts travel as code page 1254 bytes, like everything else on the wire.
    const QByteArray address = ToCp1254(options.address) + "/p" + ToCp1254(options.request);
    report::FetchResult fetched = report::FetchTextWithCause(address, false);
    if (fetched.failed) {
        // The message itself has been shown; the cause follows it.
        QString cause = fetched.cause;
        if (!cause.endsWith(u'.'))
            cause += u'.';
        render::PrintError(u"Neden: "_s + cause);
        return std::nullopt;
    }
    return std::move(fetched.text);
}

// A prepared report (.qrp) in place of an envelope: its pages are written out as they stand.
int RenderPrepared(const Options &options)
{
    engine::PageStore store;
    try {
        // A load error maps to InputFailed and a write error to OutputFailed, so scripts can tell
        // which side failed.
        engine::LoadPreparedReport(store, options.envelopePath);
    } catch (const VeskError &error) {
        render::PrintError(error.message());
        return InputFailed;
    }
    try {
        render::WriteOutput(store, options.output, options.dpi);
    } catch (const VeskError &error) {
        render::PrintError(error.message());
        return OutputFailed;
    }
    return Done;
}

int Render(const Options &options)
{
    // The case-insensitive match means "RAPOR.QRP" also skips envelope parsing and preparation
    // entirely.
    if (options.envelopePath.endsWith(u".qrp"_s, Qt::CaseInsensitive))
        return RenderPrepared(options);
    const std::optional<QByteArray> reply = ReadEnvelope(options);
    if (!reply)
        return options.envelopePath.isEmpty() ? FetchFailed : InputFailed;

    const Envelope envelope = Envelope::Cut(*reply);
    report::PreparedReport prepared;
    std::unique_ptr<barcode::LabelPrintJob> labels;
    try {
        // A thrown preparation error counts as not printable, not as bad data.
        prepared = report::PrepareReport(envelope);
    } catch (const VeskError &error) {
        render::PrintError(error.message());
        return NotPrintable;
    }
    // Only Ready and the label-window case continue to generation; every other outcome returns
    // with a message.
    switch (prepared.outcome) {
    case report::PreparedReport::Outcome::Ready:
        break;
    case report::PreparedReport::Outcome::NoData:
        render::PrintError(prepared.message);
        return NoData;
    case report::PreparedReport::Outcome::UnknownCode:
        render::PrintError(u"Bilinmeyen rapor kodu: «%1»."_s.arg(FromCp1254(envelope.code)));
        return NotPrintable;
    case report::PreparedReport::Outcome::NotAvailable:
        render::PrintError(prepared.message);
        return NotPrintable;
    case report::PreparedReport::Outcome::SpecialWindow:
        // Labels print without their window: the sheet as the window prints it with the design
        // as sent, every item on it. The other windows have nothing to print.
        if (prepared.route->kind != report::Route::Kind::LabelWindow) {
            render::PrintError(report::NotAvailableMessage(*prepared.route));
            return NotPrintable;
        }
        try {
            labels = std::make_unique<barcode::LabelPrintJob>(envelope);
        } catch (const VeskError &error) {
            render::PrintError(u"Etiket tasarımı okunamadı: %1"_s.arg(error.message()));
            return BadData;
        }
        break;
    }
    // labels is set only in the label-window case; otherwise the prepared report is generated.
    engine::Report &toPrint = labels ? labels->sheet.report() : *prepared.report;

    engine::PageStore store;
    store.setTitle(toPrint.title);
    QElapsedTimer clock;
    qint64 firstPageMs = -1;
    // Records the elapsed time at the first pageAdded signal only; later pages leave it unchanged.
    QObject::connect(&store, &engine::PageStore::pageAdded, [&](int) {
        if (firstPageMs < 0)
            firstPageMs = clock.elapsed();
    });
    // Started after the connect and before generation, so every timing is measured from here.
    clock.start();
    try {
        engine::ReportGenerator generator(toPrint, store);
        generator.run();
        // The pages are written all the same; what was cut is named so nobody takes it as whole.
        for (const QString &warning : generator.warnings())
            render::PrintError(u"Uyarı: "_s + warning);
    } catch (const VeskError &error) {
        render::PrintError(u"Rapor oluşturulamadı: %1"_s.arg(error.message()));
        return BadData;
    }
    const qint64 generatedMs = clock.elapsed();
    // A run with zero pages creates no output file at all.
    if (store.pageCount() == 0) {
        render::PrintError(u"Rapor hiç sayfa üretmedi; çıktı yazılmadı."_s);
        return BadData;
    }

    try {
        render::WriteOutput(store, options.output, options.dpi);
    } catch (const VeskError &error) {
        render::PrintError(error.message());
        return OutputFailed;
    }
    // Printed after the output is written, so toplam_ms includes the writing time and uretim_ms
    // does not.
    if (options.stats) {
        render::PrintError(u"sayfa=%1 ilk_sayfa_ms=%2 uretim_ms=%3 toplam_ms=%4"_s.arg(store.pageCount())
                               .arg(firstPageMs)
                               .arg(generatedMs)
                               .arg(clock.elapsed()));
    }
    return Done;
}

// Qt's notice about a missing XDG_RUNTIME_DIR (it then uses a private folder itself) would stand
// between the renderer's own messages; everything else passes through.
QtMessageHandler PreviousHandler = nullptr;

// Drops only the XDG_RUNTIME_DIR notice and forwards every other message to the previous handler,
// if one was installed.
void FilterMessages(QtMsgType type, const QMessageLogContext &context, const QString &message)
{
    if (message.startsWith(u"QStandardPaths: XDG_RUNTIME_DIR not set"))
        return;
    if (PreviousHandler)
        PreviousHandler(type, context, message);
}

} // namespace

int main(int argc, char *argv[])
{
    // Headless unless the caller chose a platform.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Installed before QGuiApplication is constructed, so messages from its startup also pass
    // through the filter.
    PreviousHandler = qInstallMessageHandler(FilterMessages);
    QGuiApplication app(argc, argv);
    render::ConsoleUserInterface console;
    // Registered globally and cleared again before console goes out of scope, so the stored
    // pointer never outlives the object.
    setUserInterface(&console);

    // Receives the full list, program name included, which ParseArguments skips.
    const std::optional<Options> options = ParseArguments(QCoreApplication::arguments());
    if (!options)
        return Usage;
    if (options->help) {
        std::fputs(QString::fromUtf16(UsageText).toUtf8().constData(), stdout);
        return Done;
    }
    const int result = Render(*options);
    setUserInterface(nullptr);
    return result;
}
