#pragma once

#include "barcode/labeldesign.h"
#include "barcode/labellayout.h"
#include "barcode/labelsheet.h"
#include "engine/generator.h"
#include "engine/pagestore.h"
#include "text/cp1254.h"
#include "text/envelope.h"

#include <QGuiApplication>
#include <QStringList>

namespace vesk::barcode::testing {

using namespace Qt::StringLiterals;

inline void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "barcode-test";
    static char *argv[] = {name, nullptr};
    if (!QGuiApplication::instance())
        new QGuiApplication(argc, argv);
}

// A "BARKOD" envelope as the server writes it: the design lines in the fixed fields, one line
// each, and the item rows.
inline Envelope LabelEnvelope(const QStringList &designLines, const QStringList &rows)
{
    const QByteArray reply = "<SAYFA>BARKOD<SAYFA><SABIT>" + ToCp1254(designLines.join(u"\r\n")) +
                             "<SABIT><DATA>" + ToCp1254(rows.join(u"\r\n")) + "\r\n<DATA>";
    return Envelope::Cut(reply);
}

// Every element on its own line, headings off, the barcode from 9 mm down to the frame.
inline QStringList PlainDesign(int symbologySize = 1, const QString &page = u"0|0|60|2|20|2|1|1|0|0|"_s)
{
    return {
        u"Eşya|1|2|Yok|Arial|8|"_s,   u"Birim|-1|2|Yok|Arial|8|"_s,
        u"Şahıs|-1|2|Yok|Arial|8|"_s, u"Tarih|-1|2|Yok|Arial|8|"_s,
        u"Numara|5|2|Yok|Arial|8|"_s, u"Barkod|9|2|Yok|Arial|"_s + QString::number(symbologySize) + u"|"_s,
        u"Kurum|-1|2|Yok|Arial|8|"_s, u"Yeri|-1|2|Yok|Arial|8|"_s,
        u"Kare|-1|2|Yok|Arial|0|"_s,  page,
        u"77|Ankara Valiliği|||||"_s};
}

// Lays the design out and generates the sheet for the items of `envelope`; tests may change the
// selection, the items or the layout before run().
struct SheetRun : LabelPrintJob
{
    engine::PageStore store;

    using LabelPrintJob::LabelPrintJob;
    void run()
    {
        sheet.apply(layout);
        engine::ReportGenerator generator(sheet.report(), store);
        generator.run();
    }
};

} // namespace vesk::barcode::testing
