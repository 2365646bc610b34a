/*
 * Prints a single-page hand-over document for a vehicle or work machine, filled from the
 * envelope's fixed fields. QRTMY6ABeforePrint fills the header table, copies the check signer into
 * EdKontrol1 and blanks the dates. Q5's print hook then replaces Q5's text with the fixed
 * hand-over sentence. No onNeedData hook is set here.
 */
#include "forms/tmy/untTMY06.h"

namespace vesk::forms {

using namespace Qt::StringLiterals;

// Fixed fields 7 and 13 have no label. Field 5 fills EdKontrol, which QRTMY6ABeforePrint then
// copies to EdKontrol1.
TfrmTMY6::TfrmTMY6(const Envelope &envelope)
    : ReportForm(envelope, u":/forms/tmy/untTMY06.json"_s)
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
                           {12, u"EdSicilNo"_s},
                           {14, u"EdAdi"_s},
                           {15, u"EdMarka"_s},
                           {16, u"EdModel"_s},
                           {17, u"EdSaseNo"_s},
                           {18, u"EdMotorNo"_s},
                           {19, u"EdPlakaNo"_s},
                           {20, u"EdDiger"_s},
                           {21, u"EdDurumu"_s}})
    , m_edKontrol(m_report->label(u"EdKontrol"_s))
    , m_edKontrol1(m_report->label(u"EdKontrol1"_s))
    , m_edYil1(m_report->label(u"EdYil1"_s))
    , m_edYil2(m_report->label(u"EdYil2"_s))
    , m_q5(m_report->label(u"Q5"_s))
{
    // The before-print hook sets every caption again, so each print reflects the current fixed
    // fields.
    m_report->beforePrint = [this] { QRTMY6ABeforePrint(); };
    m_q5.onPrint = [this](QString &value) { Q5Print(value); };
}

QStringList TfrmTMY6::elementNames() const
{
    // The header label names plus the four labels this form sets by hand.
    return m_header.labelNames() << u"EdKontrol1"_s << u"EdYil1"_s << u"EdYil2"_s << u"Q5"_s;
}

void TfrmTMY6::QRTMY6ABeforePrint()
{
    m_header.fill(m_envelope.fixedFields, FieldPlace::Fixed());
    // Must follow the header fill, or EdKontrol1 would get an earlier or empty caption.
    m_edKontrol1.caption = m_edKontrol.caption;
    // Both dates print as dotted blanks to be written in by hand, and EdYil2 copies EdYil1 so they
    // match.
    m_edYil1.caption = u"..../..../........"_s;
    m_edYil2.caption = m_edYil1.caption;
    // Whatever Q5's caption holds, Q5Print overwrites the value at print time.
    m_q5.caption = u"0"_s;
}

void TfrmTMY6::Q5Print(QString &value)
{
    // The same sentence on every print; the incoming value is ignored.
    value =
        u"Yukarıda sicil numarası, adı, özellikleri, teslim edilme anındaki durumu yazılı olan taşıt/iş "
        u"makinesi teslim edilmiştir. Kullanıcı kendi kusuru sonucunda doğacak zararları tazmin etmeyi kabul "
        u"eder."_s;
}

} // namespace vesk::forms
