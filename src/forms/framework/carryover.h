#pragma once

#include "engine/report.h"

#include <QString>
#include <QStringList>

namespace vesk::forms {

// The bands and labels of a page subtotal and carry-over. The defaults are the voucher's.
struct CarryOverNames
{
    QString footerBand = QStringLiteral("DetayC");  // page footer: "Ara Yekûn" and the value
    QString carryBand = QStringLiteral("NakYekB");  // column header: "Naklî Yekûn" and the value
    QString footerValue = QStringLiteral("AraTop"); // prints the running amount
    QString carryValue = QStringLiteral("NakTop");  // prints the running amount
    // Empty: the footer shows only while numbered rows keep coming. A label's name: the footer shows
    // on every page and this label reads "Ara Yekûn" while numbered rows keep coming and "Toplam
    // Yekûn" otherwise, so the last page ends with the total.
    QString footerCaption;
};

// Page subtotal and carry-over of the vouchers, receipts and write-off lists. The footer prints the
// running amount at the foot of a page, the carry line the same amount at the top of the next page;
// the sum is never reset between pages, so both show the cumulative amount of the numbered rows
// printed so far.
//
// A page "continues" while the last fetched row is numbered (sequence number filled) and the rows
// have not run out. At each page end the next page's carry line is switched on exactly when the page
// continues: the row fetched last is the one that did not fit, so a numbered row carried to the next
// page opens it with "Naklî Yekûn", a total line the server inserted does not.
class CarryOver
{
public:
    explicit CarryOver(engine::Report &report, const CarryOverNames &names = {});

    // At the start of each generation: footer on ("Ara Yekûn"), carry line off, sum 0.
    void reset();
    // After each fetched row, whether it is numbered.
    void rowRead(bool numbered);
    // When the rows have run out: the footer goes off, or reads "Toplam Yekûn" when it always shows.
    void rowsEnded();
    // At each page end (the report's OnEndPage or the footer's AfterPrint): the next page's carry
    // line.
    void endPage();

    void add(double amount) { m_runningAmount += amount; }
    double runningAmount() const { return m_runningAmount; }

    // Whether the current page continues on the next (the closing sentences' continuation words).
    bool continues() const { return m_lastNumbered && !m_ended; }
    bool subtotalShown() const { return m_footer.enabled; }

    // The value printed by the footer's and the carry line's value labels (a running value).
    QString amountText() const;

    QStringList elementNames() const;

    static QString SubtotalCaption(); // "Ara Yekûn"
    static QString TotalCaption();    // "Toplam Yekûn"

private:
    void showState();

    CarryOverNames m_names;
    engine::Band &m_footer;
    engine::Band &m_carry;
    engine::Label *m_caption = nullptr;
    double m_runningAmount = 0;
    bool m_lastNumbered = true;
    bool m_ended = false;
};

} // namespace vesk::forms
