/*
 * These tests check the exporters (HTML, XLS, RTF, CSV, PDF and the extension-based dispatcher) on
 * the sample three-page store. Each written file is read back as raw bytes or through an outside
 * program, such as python3 with xlrd for workbooks, unrtf for RTF and pdftotext for PDF. The
 * fixture gives each test a fresh temporary folder and a filled store. ParsePrintedNumber is
 * tested on its own because it decides which printed texts become numeric spreadsheet cells and
 * which stay text.
 */
#include "engine/export.h"
#include "engine/exportgrid.h"
#include "engine/render.h"
#include "samplestore.h"
#include "text/cp1254.h"
#include "text/errors.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QTemporaryDir>
#include <QTextDocument>
#include <gtest/gtest.h>

using namespace vesk::engine;

namespace {

class ExportTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        ASSERT_TRUE(dir.isValid());
        FillSampleStore(store);
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    // A failed open counts as a non-fatal test failure; readAll on the unopened file then gives
    // empty bytes, so the checks that follow fail too.
    static QByteArray read(const QString &file)
    {
        QFile f(file);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << file.toStdString();
        return f.readAll();
    }

    QTemporaryDir dir;
    PageStore store;
};

// One cell of a workbook as xlrd reads it: row, column, type (1 text, 2 number), value, format.
struct XlsCell
{
    int row = 0, column = 0, type = 0;
    QString text;
    double number = 0;
    QString format;
};

std::vector<XlsCell> ReadXls(const QString &file)
{
    // The script prints one JSON array holding [row, column, cell type, value, format string] for
    // every non-empty cell of every sheet; type 0 (empty) is skipped, and the sheet number is not
    // kept.
    const QString script =
        QStringLiteral("import sys, json, xlrd\n"
                       "b = xlrd.open_workbook(sys.argv[1], formatting_info=True)\n"
                       "out = []\n"
                       "for s in b.sheets():\n"
                       "  for r in range(s.nrows):\n"
                       "    for c in range(s.ncols):\n"
                       "      cell = s.cell(r, c)\n"
                       "      if cell.ctype == 0: continue\n"
                       "      fmt = b.format_map[b.xf_list[cell.xf_index].format_key].format_str\n"
                       "      out.append([r, c, cell.ctype, cell.value, fmt])\n"
                       "print(json.dumps(out))\n");
    const QByteArray json =
        RunProgram(QStringLiteral("/usr/bin/python3"), {QStringLiteral("-c"), script, file});
    std::vector<XlsCell> cells;
    // Output that is not a JSON array yields no cells, which the tests then catch with their size
    // and emptiness checks.
    for (const QJsonValue &v : QJsonDocument::fromJson(json).array()) {
        const QJsonArray a = v.toArray();
        XlsCell cell{a[0].toInt(), a[1].toInt(), a[2].toInt(), {}, 0, a[4].toString()};
        // Type 1 keeps the string; every other type is read as a double, which is what type 2
        // (number) needs.
        if (cell.type == 1)
            cell.text = a[3].toString();
        else
            cell.number = a[3].toDouble();
        cells.push_back(cell);
    }
    return cells;
}

// Returns the first text cell equal to the text, or nullptr. The pointer points into the vector
// and is valid only while the vector lives.
const XlsCell *FindCell(const std::vector<XlsCell> &cells, const QString &text)
{
    for (const XlsCell &cell : cells) {
        if (cell.type == 1 && cell.text == text)
            return &cell;
    }
    return nullptr;
}

} // namespace

TEST(PrintedNumber, AmountsBecomeNumbersCodesStayText)
{
    struct Case
    {
        const char *text;
        bool number;
        double value;
        const char *format;
    };
    // A comma is the decimal mark and dots group thousands; the Excel format keeps as many
    // decimals as were printed, and an ungrouped amount gets a format without grouping. Leading
    // zeros, dotted codes, dates, several commas, units, empty text and badly placed groups all
    // stay text.
    const Case cases[] = {
        {"1.234,50", true, 1234.5, "#,##0.00"},
        {"-3,00", true, -3, "#,##0.00"},
        {"12", true, 12, "#,##0"},
        {"0,5", true, 0.5, "#,##0.0"},
        {"1234,567", true, 1234.567, "0.000"}, // printed without grouping: shown the same way
        {"1.000.000", true, 1e6, "#,##0"},
        {"255.09.02.03.04.05", false, 0, ""}, // account code
        {"150.01", false, 0, ""},
        {"0012", false, 0, ""},        // leading zeros are part of a code
        {"12345678901", false, 0, ""}, // identity number
        {"01.02.2024", false, 0, ""},
        {"1,2,3", false, 0, ""},
        {"12 adet", false, 0, ""},
        {"", false, 0, ""},
        {"1.23,4", false, 0, ""},
    };
    for (const Case &c : cases) {
        const auto parsed = ParsePrintedNumber(QString::fromUtf8(c.text));
        // Asserting here stops the loop before an empty result could be dereferenced below.
        ASSERT_EQ(parsed.has_value(), c.number) << c.text;
        if (parsed) {
            EXPECT_DOUBLE_EQ(parsed->value, c.value) << c.text;
            EXPECT_EQ(parsed->excelFormat, QString::fromUtf8(c.format)) << c.text;
        }
    }
}

TEST_F(ExportTest, HtmlIsCodePage1254WithTextsInReadingOrder)
{
    ExportHtml(store, path(QStringLiteral("r.htm")));
    const QByteArray html = read(path(QStringLiteral("r.htm")));
    // The page declares windows-1254, so the expected texts are compared as bytes encoded with
    // ToCp1254.
    EXPECT_TRUE(html.contains("charset=windows-1254"));
    EXPECT_TRUE(html.contains(vesk::ToCp1254(u"TAŞINIR İŞLEM FİŞİ")));
    EXPECT_TRUE(html.contains(vesk::ToCp1254(u"Kalem &quot;kurşun&quot;")));
    // The euro sign is in the code page; the arrow is not and must not become "?".
    EXPECT_TRUE(html.contains(vesk::ToCp1254(u"ğüşöçıİ €")));
    // The arrow has no windows-1254 byte and is written as the numeric reference &#8594;.
    EXPECT_TRUE(html.contains("Ok &#8594; i"));
    // Read as a mail text, the header line comes before the rows, columns left to right.
    const qsizetype sira = html.indexOf(vesk::ToCp1254(u"Sıra"));
    const qsizetype tutar = html.indexOf(vesk::ToCp1254(u"Tutarı"));
    const qsizetype code = html.indexOf("255.09.02.03.04.05");
    const qsizetype amount = html.indexOf("1.234,50");
    const qsizetype secondPage = html.indexOf("Ara toplam");
    EXPECT_LT(sira, tutar);
    EXPECT_LT(tutar, code);
    EXPECT_LT(code, amount);
    EXPECT_LT(amount, secondPage);
    // Each of the three pages is one element with class "p".
    EXPECT_EQ(html.count("class=\"p\""), 3);
    // The landscape page is sized at 297 by 210 mm.
    EXPECT_TRUE(html.contains("width:297.00mm;height:210.00mm")); // the landscape page
    EXPECT_TRUE(html.contains("data:image/png;base64,"));
}

TEST_F(ExportTest, XlsCellsReadBackWithNumbersThatSum)
{
    ExportXls(store, path(QStringLiteral("r.xls")));
    const auto cells = ReadXls(path(QStringLiteral("r.xls")));
    ASSERT_FALSE(cells.empty());

    const XlsCell *title = FindCell(cells, QStringLiteral("TAŞINIR İŞLEM FİŞİ"));
    const XlsCell *sira = FindCell(cells, QStringLiteral("Sıra"));
    const XlsCell *tutar = FindCell(cells, QStringLiteral("Tutarı"));
    const XlsCell *code = FindCell(cells, QStringLiteral("255.09.02.03.04.05"));
    const XlsCell *zeros = FindCell(cells, QStringLiteral("0012"));
    const XlsCell *desk = FindCell(cells, QStringLiteral("Çalışma masası; ahşap"));
    const XlsCell *lastPage = FindCell(cells, QStringLiteral("Kağıt ve ğüşöçıİ €"));
    const XlsCell *arrow = FindCell(cells, QStringLiteral("Ok → işareti"));
    for (const XlsCell *cell : {title, sira, tutar, code, zeros, desk, lastPage, arrow})
        ASSERT_NE(cell, nullptr);
    EXPECT_LT(title->row, sira->row);
    EXPECT_EQ(sira->row, tutar->row);
    EXPECT_EQ(code->row, desk->row);
    // The first data row sits directly under the header row.
    EXPECT_EQ(code->row, sira->row + 1);

    std::vector<const XlsCell *> amounts;
    for (const XlsCell &cell : cells) {
        if (cell.type == 2 && cell.column == tutar->column)
            amounts.push_back(&cell);
    }
    // 1234.5 - 3 + 12 = 1231.5, so the subtotal read back equals the sum of the three amounts.
    ASSERT_EQ(amounts.size(), 4u); // three rows of page 1 and the page 2 subtotal
    EXPECT_DOUBLE_EQ(amounts[0]->number, 1234.5);
    EXPECT_EQ(amounts[0]->format, QStringLiteral("#,##0.00"));
    EXPECT_DOUBLE_EQ(amounts[1]->number, -3);
    EXPECT_DOUBLE_EQ(amounts[2]->number, 12);
    EXPECT_DOUBLE_EQ(amounts[3]->number, 1231.5);
    // Row numbers "1".."3" are numbers in the first column, under "Sıra".
    int numbersUnderSira = 0;
    for (const XlsCell &cell : cells)
        numbersUnderSira += cell.type == 2 && cell.column == sira->column;
    EXPECT_EQ(numbersUnderSira, 3);
    // Pages follow each other with an empty row between them.
    const XlsCell *second = FindCell(cells, QStringLiteral("Ara toplam sayfası"));
    ASSERT_NE(second, nullptr);
    // The code row is the first of three data rows; one empty row follows them, so page 2's first
    // line lands at code->row + 4.
    EXPECT_EQ(second->row, code->row + 3 + 1);
}

TEST_F(ExportTest, XlsWithManyLongTextsSplitsTheStringTable)
{
    // More text than one record holds forces continuation records, some inside a string.
    PageStore big;
    // Four pages of 30 lines, each line repeated 7 times, give 120 long strings. Together they are
    // more text than one string-table record holds.
    for (int p = 0; p < 4; ++p) {
        QStringList lines;
        for (int i = 0; i < 30; ++i)
            lines << QStringLiteral("Satır %1/%2 ğüşİ ").arg(p).arg(i).repeated(7);
        AddTextPage(big, lines);
    }
    ExportXls(big, path(QStringLiteral("big.xls")));
    const auto cells = ReadXls(path(QStringLiteral("big.xls")));
    ASSERT_EQ(cells.size(), 120u);
    for (int p = 0; p < 4; ++p) {
        for (int i = 0; i < 30; ++i) {
            // The expected cell text is trimmed, so the trailing space of the last repeat is not
            // in the cell.
            const QString expected = QStringLiteral("Satır %1/%2 ğüşİ ").arg(p).arg(i).repeated(7).trimmed();
            EXPECT_NE(FindCell(cells, expected), nullptr) << p << " " << i;
        }
    }
}

TEST_F(ExportTest, RtfReadsBackInAnOutsideReader)
{
    ExportRtf(store, path(QStringLiteral("r.doc")));
    const QByteArray rtf = read(path(QStringLiteral("r.doc")));
    EXPECT_TRUE(rtf.startsWith("{\\rtf1\\ansi\\ansicpg1254"));
    EXPECT_EQ(rtf.count("\\sbkpage"), 3);
    EXPECT_TRUE(rtf.contains("\\u8594?")); // the arrow, outside the code page
    // unrtf's HTML output keeps every letter (as character references); its text output does not.
    QTextDocument reader;
    reader.setHtml(QString::fromUtf8(
        RunProgram(QStringLiteral("unrtf"), {QStringLiteral("--html"), path(QStringLiteral("r.doc"))})));
    const QString text = reader.toPlainText();
    for (const char *expected : {"TAŞINIR İŞLEM FİŞİ", "Sıra", "255.09.02.03.04.05", "Çalışma masası; ahşap",
                                 "Kalem \"kurşun\"", "1.234,50", "Ara toplam sayfası", "ğüşöçıİ"}) {
        EXPECT_TRUE(text.contains(QString::fromUtf8(expected))) << expected << "\n" << text.toStdString();
    }
    EXPECT_LT(text.indexOf(QStringLiteral("Sıra")), text.indexOf(QStringLiteral("255.09")));
    EXPECT_LT(text.indexOf(QStringLiteral("255.09")), text.indexOf(QStringLiteral("Çalışma")));
}

TEST_F(ExportTest, CsvFieldsShareColumnsAndAreQuotedWhenNeeded)
{
    ExportCsv(store, path(QStringLiteral("r.csv")));
    const QByteArray bytes = read(path(QStringLiteral("r.csv")));
    // Decoding and then encoding again must give the same bytes, so every character is in the code
    // page; the arrow was already written as "?".
    const QString csv = vesk::FromCp1254(bytes);
    EXPECT_EQ(bytes, vesk::ToCp1254(csv)); // nothing outside the code page but the arrow ("?")
    const QStringList lines = csv.split(QStringLiteral("\r\n"));
    ASSERT_GE(lines.size(), 8);
    EXPECT_EQ(lines[1], QStringLiteral("Sıra;Kodu;Adı;Tutarı"));
    // Fields holding ';', '"' or a decimal comma are quoted, and an inner quote is doubled. Plain
    // codes and "12" stay unquoted.
    EXPECT_EQ(lines[2], QStringLiteral("1;255.09.02.03.04.05;\"Çalışma masası; ahşap\";\"1.234,50\""));
    EXPECT_EQ(lines[3], QStringLiteral("2;0012;\"Kalem \"\"kurşun\"\"\";\"-3,00\""));
    EXPECT_EQ(lines[4], QStringLiteral("3;150.01;Kağıt;12"));
    // An empty line separates page 1 from page 2.
    EXPECT_EQ(lines[5], QString());
    EXPECT_EQ(lines[6], QStringLiteral("Ara toplam sayfası;;;\"1.231,50\""));
}

TEST_F(ExportTest, ByExtensionChoosesTheWriterAndRefusesOthers)
{
    struct Case
    {
        const char *name;
        QByteArray start;
    };
    // The case is mixed in the extensions to show they match without regard to case. XLS files
    // begin with the compound-file signature, and the CSV begins with ';' because its first field
    // is empty.
    const Case cases[] = {
        {"a.HTM", "<!DOCTYPE html>"},
        {"a.html", "<!DOCTYPE html>"},
        {"a.XLS", QByteArray::fromHex("D0CF11E0A1B11AE1")},
        {"a.DOC", "{\\rtf1"},
        {"a.rtf", "{\\rtf1"},
        {"a.csv", ";"},
        {"a.PDF", "%PDF"},
        {"a.qrp", "VESKQRP"},
    };
    for (const Case &c : cases) {
        const QString file = path(QString::fromUtf8(c.name));
        ExportByExtension(store, file);
        EXPECT_TRUE(read(file).startsWith(c.start)) << c.name;
    }
    // An unknown extension throws before any file is created.
    EXPECT_THROW(ExportByExtension(store, path(QStringLiteral("a.txt"))), vesk::FileFormatError);
    EXPECT_FALSE(QFile::exists(path(QStringLiteral("a.txt"))));
}

TEST_F(ExportTest, PdfTextReadsBack)
{
    ExportByExtension(store, path(QStringLiteral("r.pdf")));
    const QString text = QString::fromUtf8(
        RunProgram(QStringLiteral("pdftotext"), {path(QStringLiteral("r.pdf")), QStringLiteral("-")}));
    EXPECT_TRUE(text.contains(QStringLiteral("TAŞINIR İŞLEM FİŞİ")));
    EXPECT_TRUE(text.contains(QStringLiteral("1.234,50")));
    // pdftotext ends each page with a form feed, so three form feeds mean three pages.
    EXPECT_EQ(text.count(QLatin1Char('\f')), 3);
}

TEST_F(ExportTest, AFailedExportThrowsAndLeavesTheOldFile)
{
    const QString file = path(QStringLiteral("old.htm"));
    {
        QFile f(file);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("eski");
    }
    // A missing folder and an unknown extension both throw; neither call touches the existing
    // file, which still holds "eski".
    EXPECT_THROW(ExportHtml(store, path(QStringLiteral("yok/klasör/r.htm"))), vesk::FileFormatError);
    EXPECT_THROW(ExportByExtension(store, file + QStringLiteral(".exe")), vesk::FileFormatError);
    EXPECT_EQ(read(file), "eski");
}
