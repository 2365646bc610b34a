/*
 * Prints the real-property determination minutes, with the front layout followed by the back
 * layout. Each row read builds the location captions from several server fields, formats the
 * borders text and clears the blank labels. The report and its detail band share one fetch
 * handler, so the first fetched row is overwritten.
 */
#include "forms/property/untTTesbit.h"

#include "forms/framework/formats.h"
#include "text/cp1254.h"
#include "text/fields.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

namespace {

QByteArray Field(const QByteArray &row, int n)
{
    // This helper only fixes the separator, so the calls below need just a field number.
    return FieldAt(row, "|", n);
}

// "a / b / c", the slashes standing also between empty parts, as the minutes are filled in.
QByteArray Slashed(const QByteArray &row, std::initializer_list<int> fields)
{
    QByteArrayList parts;
    for (int n : fields)
        parts << Field(row, n);
    // Empty parts keep their place. For example, field 11 empty between "12" and "3" gives "12 /
    // / 3".
    return parts.join(" / ");
}

} // namespace

TfrmTTesbit::TfrmTTesbit(const Envelope &envelope)
    : ReportForm(envelope, {u":/forms/property/untTTesbit.json"_s, u":/forms/property/untTTesbitArka.json"_s})
    , m_rows(envelope)
    , m_detail(*m_report, {{21, u"EdTTarih"_s}, {17, u"EdHisse"_s}})
    , m_blank(*m_report, {u"EdAlan"_s, u"EdSinif"_s, u"EdDurum"_s})
    , m_edilce(m_report->label(u"Edilce"_s))
    , m_edTNo(m_report->label(u"EdTNo"_s))
    , m_edKoy(m_report->label(u"EdKoy"_s))
    , m_edPafta(m_report->label(u"EdPafta"_s))
    , m_edCilt(m_report->label(u"EdCilt"_s))
    , m_edCinsi(m_report->label(u"EdCinsi"_s))
    , m_edMevki(m_report->label(u"EdMevki"_s))
    , m_edSinir(m_report->label(u"EdSinir"_s))
    , m_edCinsNitMik(m_report->label(u"EdCinsNitMik"_s))
{
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { readRow(row, place); };

    engine::Report &r = *m_report;
    r.beforePrint = [this] { QRTesbitBeforePrint(); };
    // The report asks first and the detail band then asks for each page: the first row is read
    // and overwritten, so the pages start with row 1.
    r.onNeedData = [this](bool &moreData) { QRTesbitNeedData(moreData); };
    r.band(u"QRSubDetail1"_s).onNeedData = [this](bool &moreData) { QRTesbitNeedData(moreData); };
}

QStringList TfrmTTesbit::elementNames() const
{
    return m_detail.labelNames() + m_blank.names()
           << u"EdHarcamaBirim"_s << u"EdT"_s << u"Edilce"_s << u"EdTNo"_s << u"EdKoy"_s << u"EdPafta"_s
           << u"EdCilt"_s << u"EdCinsi"_s << u"EdMevki"_s << u"EdSinir"_s << u"EdCinsNitMik"_s;
}

void TfrmTTesbit::QRTesbitBeforePrint()
{
    m_rows.reset();
    // Fixed field 1 holds the spending unit, and the caption is set once per run.
    SetCaption(m_report->label(u"EdHarcamaBirim"_s), m_envelope.fixedField(1));
}

void TfrmTTesbit::QRTesbitNeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

QByteArray TfrmTTesbit::Borders(const QByteArray &row)
{
    QByteArray text;
    // The east label is the only one written without a leading space, since east can only open the
    // text.
    if (const QByteArray east = Field(row, 33); !east.isEmpty())
        text = ToCp1254(u"Doğu: ") + east;
    const auto append = [&text](const QByteArray &part, QStringView label) {
        if (part.isEmpty())
            return;
        // A part that opens the text goes in bare. For example, west "A" and north "B" with east
        // empty give "A Kuzey: B".
        text += text.isEmpty() ? part : ToCp1254(label) + part;
    };
    append(Field(row, 32), u" Batı: ");
    append(Field(row, 34), u" Kuzey: ");
    append(Field(row, 35), u" Güney: ");
    return text;
}

void TfrmTTesbit::readRow(const QByteArray &row, const FieldPlace &place)
{
    m_detail.fill(row, place);
    SetCaption(m_edilce, ToCp1254(u"İLÇE: ") + Field(row, 5));
    SetCaption(m_edTNo, ToCp1254(u"TAŞINMAZ NO: ") + Field(row, 9));
    // Field 8 is used when set; otherwise field 7 fills the cell.
    SetCaption(m_edKoy, Field(row, 8).isEmpty() ? Field(row, 7) : Field(row, 8));
    SetCaption(m_edPafta, Slashed(row, {10, 11, 12}));
    SetCaption(m_edCilt, Slashed(row, {13, 14, 15}));
    SetCaption(m_edCinsi, Slashed(row, {3, 16}));
    // Unlike Slashed, JoinSlash leaves out the slash when one of the two parts is empty.
    SetCaption(m_edMevki, JoinSlash(Field(row, 36), Field(row, 38)));
    SetCaption(m_edSinir, Borders(row));
    SetCaption(m_edCinsNitMik, Slashed(row, {3, 6}));
    // Clearing the blank labels for each row keeps them empty on every front page.
    m_blank.clear();
}

} // namespace vesk::forms
