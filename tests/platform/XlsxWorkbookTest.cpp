// Workbooks over .xlsx: a round trip through the layer, sheet operations with
// the workbook's structure checked as a viewer reads it, and packages written
// by other programs (hand-written, and converted by LibreOffice).
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "platform/NumberFormat.h"
#include "platform/office/WordPackage.h"
#include "platform/office/XlsxWorkbook.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/TempDir.h"

using namespace lhp;
using namespace lhp::office;

namespace {

// Reads the whole package on every call and returns the bytes of the part whose name matches
// exactly, or an empty array when none does, so a missing part makes the later contains and
// equality checks fail instead of stopping the test.
QByteArray PartOf(const QString& file, const QString& name)
{
    for (const PackagePart& p : ReadPackage(file))
        if (p.name == name)
            return p.bytes;
    return {};
}

// Indices run from 1 to SheetCount, so the list is in the workbook's tab order, which is what the
// move and delete checks compare.
QStringList SheetNames(const XlsxWorkbook& book)
{
    QStringList names;
    for (int i = 1; i <= book.SheetCount(); ++i)
        names << book.Sheet(i)->Name();
    return names;
}

// The round-trip workbook: sheet "X" with a text, a formatted number with its
// own font size, an integer, a sum and a long text.
void FillRoundTrip(XlsxWorkbook& book)
{
    // Held for the whole function, so the format "0,00" below is given with ',' as the decimal
    // separator; the round trip reads it back as "0.00".
    ScopedDecimalSeparator czech(QLatin1Char(','));
    auto sheet = book.Sheet(1);
    book.Rename(*sheet, QStringLiteral("X"));
    sheet->SetText(1, 1, QStringLiteral("Kód"));
    sheet->SetNumber(1, 2, 2.5);
    sheet->SetNumberFormat(1, 2, QStringLiteral("0,00"));
    sheet->SetFontSize(1, 2, 8);
    // The cached value read back after saving is 5.5 = 2.5 + 3, so it includes B2 although B2 is
    // set afterwards: the value is not fixed when the formula is set.
    sheet->SetFormula(3, 2, QStringLiteral("=sum(B1:B2)"));  // set before B2 on purpose
    sheet->SetNumber(2, 2, 3);
    sheet->SetText(5, 1, QString(30, QLatin1Char('x')));
    // Column 1 over rows 1 to 2: only A1 "Kód" falls in that range, so the width is its 3
    // characters plus 2, i.e. 5, and the 30-character A5 plays no part.
    sheet->AutoFitColumn(1, 1, 2);
}

// Builds a book, saves it, reopens it and checks each value, format, font size and width, then
// moves, renames and deletes sheets in the reopened book and saves it over the same file.
TEST(XlsxWorkbookTest, RoundTripKeepsValuesFormatsAndWidths)
{
    test::TempDir dir;
    const QString file = dir.File(QStringLiteral("a.xlsx"));
    {
        XlsxWorkbook book;
        EXPECT_EQ(SheetNames(book), QStringList{QStringLiteral("List1")});
        FillRoundTrip(book);
        // SaveAs runs inside the inner scope, so the writing book is gone before the file is
        // opened again below.
        book.SaveAs(file);
    }
    XlsxWorkbook book(file);
    auto x = book.SheetByName(QStringLiteral("X"));
    ASSERT_TRUE(x);
    EXPECT_EQ(x->Cell(1, 1).kind, XlsxCellKind::Text);
    EXPECT_EQ(x->Cell(1, 1).text, QStringLiteral("Kód"));
    EXPECT_EQ(x->Cell(1, 2).number, 2.5);
    // The comma format comes back with a point and is stored under built-in format id 2 rather
    // than as a custom format.
    EXPECT_EQ(x->NumberFormat(1, 2), QStringLiteral("0.00"));
    EXPECT_EQ(x->NumberFormatId(1, 2), 2);
    EXPECT_EQ(x->FontSize(1, 2), 8);
    EXPECT_EQ(x->Cell(2, 2).number, 3);
    EXPECT_EQ(x->Cell(3, 2).kind, XlsxCellKind::Formula);
    // The formula is stored in upper case without its leading '='; the cached value checked next
    // comes from the file, not from the test.
    EXPECT_EQ(x->Cell(3, 2).formula, QStringLiteral("SUM(B1:B2)"));
    EXPECT_TRUE(x->Cell(3, 2).cached);
    EXPECT_EQ(x->Cell(3, 2).number, 5.5);
    EXPECT_EQ(x->Cell(5, 1).text.size(), 30);
    EXPECT_EQ(x->ColumnWidth(1), 5);  // "Kód" + 2; A5's long text is outside the range

    // Rows and cells in ascending order, whatever order they were set in.
    pugi::xml_document sheet;
    const QByteArray xml = PartOf(file, QStringLiteral("xl/worksheets/sheet1.xml"));
    // The sheet part is parsed as XML, and //c selects every cell element in document order, so
    // the list shows the order the layer writes while B3 was set before B2.
    ASSERT_TRUE(sheet.load_buffer(xml.constData(), size_t(xml.size())));
    QStringList refs;
    for (pugi::xpath_node c : sheet.select_nodes("//c"))
        refs << QString::fromUtf8(c.node().attribute("r").value());
    EXPECT_EQ(refs, (QStringList{"A1", "B1", "B2", "B3", "A5"}));
    // The workbook asks viewers to recompute every formula when the file is opened instead of
    // showing only the cached values.
    EXPECT_TRUE(PartOf(file, QStringLiteral("xl/workbook.xml")).contains("fullCalcOnLoad=\"1\""));

    // Moved behind a second sheet, renamed, the other sheet deleted.
    auto second = book.AddSheetAfter(*x, QStringLiteral("Druhý"));
    // The new sheet is created right after X and X is then moved behind it, giving the order
    // Druhý, X.
    book.MoveAfter(*x, *second);
    EXPECT_EQ(SheetNames(book), (QStringList{"Druhý", "X"}));
    book.Rename(*x, QStringLiteral("Y"));
    book.Delete(*second);
    // Save writes back to the file the book was opened from; reopening it shows that the rename
    // and the deletion were kept and that X's contents went with the sheet.
    book.Save();
    XlsxWorkbook again(file);
    EXPECT_EQ(SheetNames(again), QStringList{QStringLiteral("Y")});
    EXPECT_EQ(again.Sheet(1)->Cell(1, 1).text, QStringLiteral("Kód"));
    // With one sheet left the active index can only be 1.
    EXPECT_EQ(again.ActiveIndex(), 1);
    // The PDF conversion runs only where LibreOffice is installed; otherwise this part is skipped
    // without failing.
    if (test::LibreOfficeAvailable()) {
        EXPECT_TRUE(test::ConvertsToPdf(file, dir.Path()));
    }
}

// Each case starts from its own file with sheets A, B, C whose A1 holds the lower-case name, makes
// B active and binds a print area to C by editing workbook.xml directly, runs one operation,
// saves, reopens and checks the order, the active sheet, the contents, the print area's index and
// the package's parts and content types.
TEST(XlsxWorkbookTest, SheetOperationsKeepTheStructureConsistent)
{
    struct Case {
        const char* what;
        std::function<void(XlsxWorkbook&)> act;
        QStringList names;
        int active;
    };
    // The cases dereference the result without a check, so each name they look up must exist in
    // the starting book.
    auto named = [](XlsxWorkbook& b, const char* n) { return b.SheetByName(QString::fromUtf8(n)); };
    // The expected active indices show the rules: a sheet added before the active one becomes
    // active (2), a sheet added last becomes active (4), moving A or deleting it leaves B active
    // at its new index (1), and deleting the active B makes C, which followed it, active (2).
    const std::vector<Case> cases{
        {"add in front of the active sheet",
         [](XlsxWorkbook& b) { b.AddSheetBeforeActive(QStringLiteral("N")); }, {"A", "N", "B", "C"}, 2},
        {"add behind the last whichever is active",
         [](XlsxWorkbook& b) { b.AddSheetAfter(*b.Sheet(b.SheetCount()), QStringLiteral("N")); },
         {"A", "B", "C", "N"}, 4},
        {"move the first behind the last",
         [&](XlsxWorkbook& b) { b.MoveAfter(*named(b, "A"), *named(b, "C")); }, {"B", "C", "A"}, 1},
        {"delete the active sheet",
         [&](XlsxWorkbook& b) { auto s = named(b, "B"); b.Delete(*s); }, {"A", "C"}, 2},
        {"delete a sheet in front of the active one",
         [&](XlsxWorkbook& b) { auto s = named(b, "A"); b.Delete(*s); }, {"B", "C"}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const QString file = dir.File(QStringLiteral("s.xlsx"));
        {
            XlsxWorkbook book;
            book.Rename(*book.Sheet(1), QStringLiteral("A"));
            book.AddSheetAfter(*book.Sheet(1), QStringLiteral("B"))->SetText(1, 1, QStringLiteral("b"));
            book.AddSheetAfter(*book.Sheet(2), QStringLiteral("C"))->SetText(1, 1, QStringLiteral("c"));
            book.Sheet(1)->SetText(1, 1, QStringLiteral("a"));
            book.SaveAs(file);
        }
        {
            // Active sheet B (index 2), a print area bound to C.
            auto parts = ReadPackage(file);
            // activeTab is zero-based, so replacing "2" by "1" makes the second sheet, B, active,
            // which the assertion below checks; localSheetId="2" likewise names C by its
            // zero-based position, and the defined names go in just before calcPr.
            for (PackagePart& p : parts)
                if (p.name == QStringLiteral("xl/workbook.xml"))
                    p.bytes.replace("activeTab=\"2\"", "activeTab=\"1\"")
                        .replace("<calcPr", "<definedNames><definedName name=\"_xlnm.Print_Area\" "
                                            "localSheetId=\"2\">C!$A$1:$B$2</definedName></definedNames><calcPr");
            // The patched parts are written back as the whole package, replacing the saved file.
            WritePackage(file, parts);
        }
        XlsxWorkbook book(file);
        ASSERT_EQ(book.ActiveIndex(), 2);
        // The operation runs on the reopened book, so it has to keep the patched active tab and
        // print area, not only state created in memory.
        c.act(book);
        book.Save();
        XlsxWorkbook again(file);
        QStringList want;
        for (const QString& n : c.names)
            want << n;
        EXPECT_EQ(SheetNames(again), want);
        EXPECT_EQ(again.ActiveIndex(), c.active);
        // Every original sheet still holds its own lower-case name in A1, so contents moved with
        // their sheets; the added N has no text and is skipped.
        for (int i = 1; i <= again.SheetCount(); ++i)
            if (again.Sheet(i)->Name() != QStringLiteral("N")) {
                EXPECT_EQ(again.Sheet(i)->Cell(1, 1).text, again.Sheet(i)->Name().toLower());
            }
        // The print area still names sheet C by its new index.
        const QByteArray wb = PartOf(file, QStringLiteral("xl/workbook.xml"));
        // want.indexOf gives C's zero-based position in the final order, e.g. 3 after N is added
        // before B and 1 after A is deleted, which localSheetId must match.
        EXPECT_TRUE(wb.contains(QStringLiteral("localSheetId=\"%1\"").arg(want.indexOf("C")).toUtf8())) << wb.constData();
        // Every worksheet relationship has its part and its content type, and no more.
        const QByteArray rels = PartOf(file, QStringLiteral("xl/_rels/workbook.xml.rels"));
        const QByteArray types = PartOf(file, QStringLiteral("[Content_Types].xml"));
        int sheetsInPackage = 0;
        for (const PackagePart& p : ReadPackage(file))
            if (p.name.startsWith(QStringLiteral("xl/worksheets/sheet"))) {
                ++sheetsInPackage;
                // Relationship targets are relative to xl/, so the first three characters of the
                // part name are dropped; content-type overrides use absolute part names, hence the
                // leading '/'.
                EXPECT_TRUE(rels.contains(p.name.mid(3).toUtf8())) << p.name.toStdString();
                EXPECT_TRUE(types.contains(("/" + p.name).toUtf8())) << p.name.toStdString();
            }
        // One worksheet part and one worksheet content type per sheet: a deleted sheet leaves no
        // part or override behind and an added one gets both.
        EXPECT_EQ(sheetsInPackage, want.size());
        EXPECT_EQ(types.count("worksheet+xml"), want.size());
    }
}

// Each refused change throws EOleException and leaves the book as it was.
TEST(XlsxWorkbookTest, RefusedChangesRaiseAndChangeNothing)
{
    XlsxWorkbook book;
    auto only = book.Sheet(1);
    // The last remaining sheet cannot be deleted, and the count stays 1.
    EXPECT_THROW(book.Delete(*only), EOleException);
    EXPECT_EQ(book.SheetCount(), 1);
    auto other = book.AddSheetBeforeActive(QStringLiteral("Tabulka_1"));
    // Rejected names: a duplicate of an existing name differing only in case, a name with '/', an
    // empty name and one of 34 characters.
    for (const char* bad : {"TABULKA_1", "a/b", "", "0123456789012345678901234567890123"})
        EXPECT_THROW(book.Rename(*only, QString::fromUtf8(bad)), EOleException) << bad;
    // All four renames failed, so the sheet keeps its original name.
    EXPECT_EQ(only->Name(), QStringLiteral("List1"));
    book.Delete(*other);
    // A handle to a deleted sheet throws on use; rows are numbered from 1, so row 0 throws too.
    EXPECT_THROW(other->Cell(1, 1), EOleException);
    EXPECT_THROW(only->Cell(0, 1), EOleException);
    test::TempDir dir;
    // Opening a missing file or a file that is not a zip archive throws instead of giving an empty
    // book.
    EXPECT_THROW(XlsxWorkbook(dir.File(QStringLiteral("missing.xlsx"))), EOleException);
    EXPECT_THROW(XlsxWorkbook(dir.Write(QStringLiteral("text.xlsx"), "not a zip")), EOleException);
}

// A package as another program may write it: prefixed elements, absolute
// targets, rich shared strings, inline strings, cells without references, a
// boolean, no styles, an unknown part and a second sheet never touched.
std::vector<PackagePart> ForeignPackage()
{
    // The workbook lists its sheets with relationship ids A and B and sheetIds 7 and 9, one target
    // relative and one absolute; the second shared string is two rich runs making "Zásoba" plus a
    // phonetic run "x" that must not join the text; the first row and its cells have no r
    // attribute, so their positions follow from order; the unknown part's odd spacing means only a
    // byte-for-byte copy passes the check below.
    return {
        {QStringLiteral("[Content_Types].xml"),
         R"(<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/wb.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/s/one.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/s/two.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/strings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)"},
        {QStringLiteral("_rels/.rels"),
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Target="/xl/wb.xml" Id="R1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument"/></Relationships>)"},
        {QStringLiteral("xl/wb.xml"),
         R"(<x:workbook xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:rel="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><x:sheets><x:sheet rel:id="A" sheetId="7" name="Data"/><x:sheet rel:id="B" sheetId="9" name="Jiný"/></x:sheets></x:workbook>)"},
        {QStringLiteral("xl/_rels/wb.xml.rels"),
         R"(<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="A" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="s/one.xml"/><Relationship Id="B" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="/xl/s/two.xml"/><Relationship Id="C" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="strings.xml"/></Relationships>)"},
        {QStringLiteral("xl/strings.xml"),
         R"(<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><si><t>Plocha</t></si><si><r><t>Zá</t></r><r><rPr><b/></rPr><t>soba</t></r><rPh><t>x</t></rPh></si></sst>)"},
        {QStringLiteral("xl/s/one.xml"),
         R"(<x:worksheet xmlns:x="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><x:sheetData><x:row><x:c t="s"><x:v>1</x:v></x:c><x:c t="inlineStr"><x:is><x:t>vložený</x:t></x:is></x:c><x:c t="b"><x:v>1</x:v></x:c></x:row><x:row r="3"><x:c r="B3" t="s"><x:v>0</x:v></x:c><x:c r="C3"><x:v>1.25</x:v></x:c></x:row></x:sheetData></x:worksheet>)"},
        {QStringLiteral("xl/s/two.xml"),
         R"(<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><sheetData><row r="1"><c r="A1"><v>7</v></c></row></sheetData></worksheet>)"},
        {QStringLiteral("docProps/custom.xml"), "<unknown  attr='kept'/>"},
    };
}

TEST(XlsxWorkbookTest, ReadsAndRewritesPackagesOfOtherPrograms)
{
    test::TempDir dir;
    const QString file = dir.File(QStringLiteral("foreign.xlsx"));
    WritePackage(file, ForeignPackage());
    {
        XlsxWorkbook book(file);
        // Names and order come from the workbook part's sheet list, not from the sheetIds 7 and 9.
        EXPECT_EQ(SheetNames(book), (QStringList{"Data", "Jiný"}));
        auto data = book.Sheet(1);
        // A1 is shared string 1, B1 the inline string, C1 the boolean, read as Other with text
        // "1", B3 shared string 0 and C3 a plain number with no type attribute.
        const std::vector<std::tuple<int, int, XlsxCellKind, QString, double>> cells{
            {1, 1, XlsxCellKind::Text, QStringLiteral("Zásoba"), 0},
            {1, 2, XlsxCellKind::Text, QStringLiteral("vložený"), 0},
            {1, 3, XlsxCellKind::Other, QStringLiteral("1"), 0},
            {3, 2, XlsxCellKind::Text, QStringLiteral("Plocha"), 0},
            {3, 3, XlsxCellKind::Number, QString(), 1.25},
        };
        for (const auto& [row, column, kind, text, number] : cells) {
            SCOPED_TRACE(QStringLiteral("%1,%2").arg(row).arg(column).toStdString());
            EXPECT_EQ(data->Cell(row, column).kind, kind);
            EXPECT_EQ(data->Cell(row, column).text, text);
            EXPECT_EQ(data->Cell(row, column).number, number);
        }
        // Clear empties the sheet before the new cells are written, so B3 reads back Empty after
        // the save.
        data->Clear();
        data->SetText(1, 1, QStringLiteral("Nový"));
        data->SetNumber(2, 1, 4);
        data->SetNumberFormat(2, 1, QStringLiteral("0,0"));
        book.Save();
    }
    // The untouched sheet and the unknown part must come back byte for byte as written, so saving
    // rewrites only what changed.
    for (const QString& kept : {QStringLiteral("docProps/custom.xml"), QStringLiteral("xl/s/two.xml")})
        for (const PackagePart& p : ForeignPackage())
            if (p.name == kept) {
                EXPECT_EQ(PartOf(file, kept), p.bytes) << kept.toStdString();
            }
    XlsxWorkbook book(file);
    auto data = book.Sheet(1);
    EXPECT_EQ(data->Cell(1, 1).text, QStringLiteral("Nový"));
    EXPECT_EQ(data->Cell(3, 2).kind, XlsxCellKind::Empty);
    EXPECT_EQ(data->NumberFormat(2, 1), QStringLiteral("0.0"));
    // A format with no built-in id gets 164, the first id for custom formats in SpreadsheetML.
    EXPECT_EQ(data->NumberFormatId(2, 1), 164);
    EXPECT_EQ(book.Sheet(2)->Cell(1, 1).number, 7);
    if (test::LibreOfficeAvailable()) {
        EXPECT_TRUE(test::ConvertsToPdf(file, dir.Path()));
    }
}

// Runs only where soffice is installed: LibreOffice converts the layer's file to its own .xlsx,
// the layer reads that, changes it, saves and reopens it, and LibreOffice must still convert the
// result to PDF.
TEST(XlsxWorkbookTest, WorkbookConvertedByLibreOfficeOpensAndIsRewritten)
{
    if (!test::LibreOfficeAvailable())
        GTEST_SKIP() << "soffice is not installed";
    test::TempDir dir;
    const QString file = dir.File(QStringLiteral("a.xlsx"));
    {
        XlsxWorkbook book;
        FillRoundTrip(book);
        book.SaveAs(file);
    }
    QString output;
    const QString converted = test::ConvertByLibreOffice(file, dir.Path(), QStringLiteral("xlsx"), &output);
    // An empty path means the conversion failed, and the captured output is printed to show why.
    ASSERT_FALSE(converted.isEmpty()) << output.toStdString();
    {
        XlsxWorkbook book(converted);
        auto x = book.SheetByName(QStringLiteral("X"));
        ASSERT_TRUE(x);
        EXPECT_EQ(x->Cell(1, 1).text, QStringLiteral("Kód"));
        EXPECT_EQ(x->Cell(1, 2).number, 2.5);
        EXPECT_EQ(x->NumberFormat(1, 2), QStringLiteral("0.00"));
        EXPECT_EQ(x->Cell(3, 2).formula, QStringLiteral("SUM(B1:B2)"));
        x->Clear();
        x->SetText(1, 1, QStringLiteral("Znovu"));
        x->SetFormula(2, 1, QStringLiteral("=sum(C1:C2)"));
        book.Save();
    }
    XlsxWorkbook book(converted);
    EXPECT_EQ(book.Sheet(1)->Cell(1, 1).text, QStringLiteral("Znovu"));
    // The new formula sums two empty cells, so its number reads back as 0.
    EXPECT_EQ(book.Sheet(1)->Cell(2, 1).number, 0);
    EXPECT_TRUE(test::ConvertsToPdf(converted, dir.Path()));
}

// SetSheetFont applies to cells written both before and after it, as rows 1 and 2 show.
TEST(XlsxWorkbookTest, SheetFontAndAutoFitOfWholeColumn)
{
    XlsxWorkbook book;
    auto sheet = book.Sheet(1);
    sheet->SetText(1, 1, QStringLiteral("před"));
    sheet->SetSheetFont(QStringLiteral("Arial"), 10);
    sheet->SetText(2, 1, QString(100, QLatin1Char('y')));
    for (int row : {1, 2}) {
        EXPECT_EQ(sheet->FontName(row, 1), QStringLiteral("Arial"));
        EXPECT_EQ(sheet->FontSize(row, 1), 10);
    }
    // With no rows given the whole column is measured, so the 100-character A2 decides the width
    // before the cap.
    sheet->AutoFitColumn(1);
    EXPECT_EQ(sheet->ColumnWidth(1), 80);  // at most 80 characters
    sheet->AutoFitColumn(2);               // an empty column keeps its width
    EXPECT_EQ(sheet->ColumnWidth(2), 0);
}

}  // namespace
