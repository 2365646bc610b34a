/*
 * Prints the hand-over document for fixtures, machines and devices. The header comes from fixed
 * fields, the detail labels from each row read through m_rows, and Q5 holds a closing sentence
 * with the piece count in digits and in words. QRTMY6ABeforePrint rewinds the cursor and fills the
 * header. QRTMY6ANeedData is asked for each row and fills the detail table through FetchRow and
 * m_fetch.read. Q5Print builds the sentence from fixed field 15.
 */
#include "forms/tmy/untTMY06A.h"

#include "forms/framework/formats.h"
#include "text/cp1254.h"
#include "text/errors.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

// The detail table takes row fields 1, 2, 4 and 5; field 3 fills no label.
TfrmTMY6A::TfrmTMY6A(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY06A.json"_s)
    , m_rows(envelope)
    , m_header(*m_report, {{1, u"EdIlce"_s},
                           {2, u"EdIlceKod"_s},
                           {3, u"EdHarcamaBirim"_s},
                           {4, u"EdHarcamaBirimKod"_s},
                           {5, u"EdKontrol"_s},
                           {6, u"EdKontrolUnvan"_s},
                           {8, u"edTeslimAlan"_s},
                           {9, u"edTeslimAlanUnvan"_s},
                           {10, u"EdFisSiraNo"_s},
                           {11, u"EdFisTarih"_s},
                           {12, u"EdVerildigi"_s},
                           {14, u"EdKime"_s}})
    , m_detail(*m_report, {{1, u"EdSira"_s}, {2, u"EdSicilNo"_s}, {4, u"EdAdi"_s}, {5, u"EdOzellik"_s}})
    , m_edKontrol(m_report->label(u"EdKontrol"_s))
    , m_edKontrol1(m_report->label(u"EdKontrol1"_s))
    , m_edYil1(m_report->label(u"EdYil1"_s))
    , m_edYil2(m_report->label(u"EdYil2"_s))
    , m_q5(m_report->label(u"Q5"_s))
{
    // FetchRow calls this for each row it reads, and only the detail labels change per row.
    m_fetch.read = [this](const QByteArray &row, const FieldPlace &place) { m_detail.fill(row, place); };
    m_report->beforePrint = [this] { QRTMY6ABeforePrint(); };
    // moreData takes FetchRow's result, and false ends the detail rows.
    m_report->onNeedData = [this](bool &moreData) { QRTMY6ANeedData(moreData); };
    m_q5.onPrint = [this](QString &value) { Q5Print(value); };
}

QStringList TfrmTMY6A::elementNames() const
{
    return m_header.labelNames() + m_detail.labelNames()
           << u"EdKontrol1"_s << u"EdYil1"_s << u"EdYil2"_s << u"Q5"_s;
}

void TfrmTMY6A::QRTMY6ABeforePrint()
{
    // Rewinding first lets a second print start again from the first row instead of at the end.
    m_rows.reset();
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
    m_edKontrol1.caption = m_edKontrol.caption;
    m_edYil1.caption = u"..../..../........"_s;
    m_edYil2.caption = m_edYil1.caption;
    m_q5.caption = u"0"_s;
}

void TfrmTMY6A::QRTMY6ANeedData(bool &moreData)
{
    moreData = FetchRow(*m_report, m_rows, m_fetch);
}

void TfrmTMY6A::Q5Print(QString &value)
{
    // Field 15 is the number of pieces. One that is empty or not a number prints as it stands, without
    // words, instead of stopping the report.
    const QByteArray pieces = m_envelope.fixedField(15);
    // words stays empty when conversion fails, and the sentence then drops both the words and
    // their trailing blank.
    QString words;
    try {
        // A ConversionError thrown anywhere in this chain is caught and leaves words empty.
        words = FromCp1254(CountInWords(ParseInteger(pieces)));
    } catch (const ConversionError &) {
    }
    // The digits in parentheses are field 15 as given. Example: "12" gives "(12) ", then the words
    // for 12 and a blank, then "adet …"; "abc" gives "(abc) adet …".
    value = u"Yukarıda sıra ve sicil numarası, adı, özellikleri nereye veya kime verildiği yazılı olan ("_s +
            FromCp1254(pieces) + u") "_s + (words.isEmpty() ? QString() : words + u' ') +
            u"adet demirbaş, makine ve cihaz teslim edilmiştir. Kullanıcı kendi kusuru sonucunda doğacak "
            u"zararları tazmin etmeyi kabul eder."_s;
}

} // namespace vesk::forms
