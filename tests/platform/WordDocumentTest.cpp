// Word documents over .docx: cells, rows, pastes, breaks and sections on the
// test template (table 1: one row of three cells; a paragraph; table 2: seven
// rows, row 5 the data row of four cells, row 6 a sum row with borders of its
// own). Every document a test writes is checked as a zip whose XML parses and
// reopened in the layer; one is converted by LibreOffice.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include <pugixml.hpp>
#include <zip.h>

#include "platform/office/WordDocument.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

using namespace lhp;
using namespace lhp::office;

namespace {

// Each test works on a copy of this file in the scratch folder. The saving test compares the
// template's bytes before and after, to show it is never written.
const QString Template = QStringLiteral(LHP_TEST_TEMPLATES "/TwoTables.docx");

// The parts of a saved package, read apart from the layer: a zip that passes
// libzip's consistency check, every XML part parsing.
::testing::AssertionResult IsValidPackage(const QString& file)
{
    // zip_open fills this only when it fails, and the failure message reports it.
    int error = 0;
    // ZIP_CHECKCONS makes libzip check the archive's consistency on open, so a damaged zip fails
    // here rather than while its parts are read.
    zip_t* zip = zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY | ZIP_CHECKCONS, &error);
    if (!zip)
        return ::testing::AssertionFailure() << file.toStdString() << " is not a zip (error " << error << ")";
    // Set while every entry is walked, not only the parsed ones. It is checked after the loop, so
    // a package whose parts all parse still fails without its main document part.
    bool hasDocument = false;
    for (zip_int64_t i = 0; i < zip_get_num_entries(zip, 0); ++i) {
        zip_stat_t stat;
        zip_stat_index(zip, zip_uint64_t(i), 0, &stat);
        const QString name = QString::fromUtf8(stat.name);
        hasDocument = hasDocument || name == QLatin1String("word/document.xml");
        // Only XML and relationship parts are parsed; images and other binary parts are skipped.
        if (!name.endsWith(QLatin1String(".xml")) && !name.endsWith(QLatin1String(".rels")))
            continue;
        // The buffer is sized from the uncompressed size in the stat. A read that returns fewer
        // bytes counts as a failure, the same as a parse error.
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* part = zip_fopen_index(zip, zip_uint64_t(i), 0);
        const bool read = part && zip_fread(part, bytes.data(), stat.size) == zip_int64_t(stat.size);
        // The part is closed whether or not the read succeeded, before the outcome is checked.
        if (part)
            zip_fclose(part);
        pugi::xml_document xml;
        if (!read || !xml.load_buffer(bytes.constData(), size_t(bytes.size()))) {
            // The archive is closed before the early return, so a failing part does not leave the
            // handle open.
            zip_close(zip);
            return ::testing::AssertionFailure() << name.toStdString() << " of " << file.toStdString()
                                                 << " does not parse";
        }
    }
    zip_close(zip);
    if (!hasDocument)
        return ::testing::AssertionFailure() << file.toStdString() << " has no word/document.xml";
    return ::testing::AssertionSuccess();
}

// gtest builds a new fixture for each test, so every test gets its own tmp_ and saves under fixed
// names without meeting another test's files.
class WordDocumentTest : public ::testing::Test {
protected:
    // Saves under a new name in the scratch folder, checks the package and
    // opens the saved file again.
    std::unique_ptr<WordDocument> SaveAndReopen(WordDocument& document, const QString& name)
    {
        // Tests that loop save under the same name each time, so each pass overwrites the previous
        // pass's file.
        const QString file = tmp_.File(name);
        document.SaveAs(file);
        // EXPECT rather than ASSERT, so a bad package is reported and the reopen below still runs.
        EXPECT_TRUE(IsValidPackage(file));
        // The document is read back from disk, so the checks see what was written, not what the
        // layer holds in memory.
        return Documents::Open(file);
    }
    // The save comes first, so a later Save on the returned document writes the copy in the
    // scratch folder, never the template.
    std::unique_ptr<WordDocument> OpenTemplateAs(const QString& name)
    {
        auto document = Documents::Open(Template);
        document->SaveAs(tmp_.File(name));
        return document;
    }
    // A document of one paragraph on a page of the given size (twips).
    QString PageDocument(const QString& name, int width, int height)
    {
        const QString file = tmp_.File(name);
        // Width and height go into w:pgSz in twips, and every margin is 1000, which the join test
        // checks. The file name becomes the paragraph's text. For example, 16838 by 11906 gets
        // w:orient="landscape", while 11906 by 16838 gets no orient attribute.
        PackWordTemplate(QStringLiteral("<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/"
                                        "2006/main\"><w:body><w:p><w:r><w:t>%1</w:t></w:r></w:p><w:sectPr>"
                                        "<w:pgSz w:w=\"%2\" w:h=\"%3\"%4/><w:pgMar w:top=\"1000\" w:right=\"1000\" "
                                        "w:bottom=\"1000\" w:left=\"1000\" w:header=\"0\" w:footer=\"0\" "
                                        "w:gutter=\"0\"/></w:sectPr></w:body></w:document>")
                             .arg(name)
                             .arg(width)
                             .arg(height)
                             .arg(width > height ? QStringLiteral(" w:orient=\"landscape\"") : QString())
                             .toUtf8(),
                         file);
        return file;
    }
    // A portrait and a landscape page joined as the join of tables does:
    // a new document, each one pasted, a section break between them.
    std::unique_ptr<WordDocument> Joined(const QStringList& files)
    {
        // A break goes in before every file but the first, so n files give n − 1 section breaks
        // and, as the page test expects, n sections.
        auto joined = Documents::Add();
        for (int i = 0; i < files.size(); ++i) {
            auto part = Documents::Open(files[i]);
            if (i > 0)
                joined->InsertBreak(wdSectionBreakNextPage);
            joined->PasteContent(*part);
            // Each source is closed only after its content has been pasted into the joined
            // document.
            part->Close();
        }
        return joined;
    }

    test::TempDir tmp_;
};

QString CellText(const QString& text)
{
    // Text() returns every cell's text with this end-of-cell mark, so a cell holding "5a" reads
    // back as "5a\r\a".
    return text + QStringLiteral("\r\a");
}

TEST_F(WordDocumentTest, CellTextsReadBackWithTheEndOfCellMark)
{
    // Each case gives the text written, the text expected back (without the end mark) and how many
    // paragraphs the cell then holds. For example, "a\r\nb" reads back as "a\rb" in two
    // paragraphs, because "\r\n" counts as a single break. A trailing "\r\a" is dropped, a lone
    // "\a" and the controls \x01 and \x02 are removed, tab and \x0b stay, and the empty string
    // leaves one empty paragraph.
    const struct {
        const char* written;
        const char* readBack;
        int paragraphs;
    } cases[] = {
        {"Les A", "Les A", 1},
        {"a\r\nb", "a\rb", 2},
        {"a\rb", "a\rb", 2},
        {"Nadpis\r\a", "Nadpis", 1},
        {"x\ay", "xy", 1},
        {"   2,00", "   2,00", 1},
        {"      2,00 ", "      2,00 ", 1},
        {"", "", 1},
        {"a\tb\x0b" "c", "a\tb\x0b" "c", 1},
        {"bez\x01\x02 znaků", "bez znaků", 1},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.written);
        // Every case starts again from a fresh copy of the template, so earlier cases' text never
        // carries over.
        auto document = OpenTemplateAs(QStringLiteral("Vystup.docx"));
        WordCell cell = document->Tables().Item(1).Cell(1, 2);
        cell.SetText(QString::fromUtf8(c.written));
        auto reopened = SaveAndReopen(*document, QStringLiteral("Vystup.docx"));
        WordCell read = reopened->Tables().Item(1).Cell(1, 2);
        EXPECT_EQ(read.Text(), CellText(QString::fromUtf8(c.readBack)));
        const std::vector<WordParagraph> paragraphs = read.Paragraphs();
        ASSERT_EQ(int(paragraphs.size()), c.paragraphs);
        // The first paragraph's and first run's properties stay.
        for (const WordParagraph& paragraph : paragraphs) {
            // The template's cell is centred and bold. In the two-paragraph cases, this also
            // checks that the second paragraph and its runs were given the first one's properties.
            EXPECT_EQ(paragraph.alignment, QStringLiteral("center"));
            for (const WordRun& run : paragraph.runs)
                EXPECT_TRUE(run.bold);
        }
    }
}

TEST_F(WordDocumentTest, TextReadFromACellWritesBackUnchanged)
{
    auto document = OpenTemplateAs(QStringLiteral("Vystup.docx"));
    WordCell cell = document->Tables().Item(1).Cell(1, 2);
    // The written text already ends with the end-of-cell mark, which SetText drops. The read text
    // therefore equals the written string and can be written back unchanged.
    cell.SetText(QStringLiteral("Seznam jednotek\rmel. a zpev. dřevin\r\a"));
    const QString read = cell.Text();
    EXPECT_EQ(read, QStringLiteral("Seznam jednotek\rmel. a zpev. dřevin\r\a"));
    cell.SetText(read);
    EXPECT_EQ(cell.Text(), read);
    // The rewrite leaves two paragraphs, not three, because the trailing mark is not taken as a
    // break.
    EXPECT_EQ(cell.Paragraphs().size(), 2u);
}

TEST_F(WordDocumentTest, CellsCountMergedCellsAsTheRowHoldsThem)
{
    auto document = Documents::Open(Template);
    WordTables tables = document->Tables();
    ASSERT_EQ(tables.Count(), 2);
    WordTable table = tables.Item(2);
    // Rows are counted from 1, and table 2 has seven of them.
    EXPECT_EQ(table.RowsCount(), 7);
    const struct {
        int row, cell;
        const char* text;
    } cases[] = {
        {1, 1, "Hlava"}, {1, 2, "Svisle"}, {1, 3, "X"},  // a cell over two columns counts once
        {2, 3, ""},      {2, 4, "Y"},                    // the continuation of "Svisle" is a cell of row 2
        {5, 4, "5d"},
    };
    // Cells are numbered as each row holds them, not by grid column. Row 1 has three cells and row
    // 2 has four, as the two counts below confirm.
    for (const auto& c : cases)
        EXPECT_EQ(table.Cell(c.row, c.cell).Text(), CellText(QString::fromUtf8(c.text))) << c.row << "," << c.cell;
    EXPECT_EQ(table.CellsCount(1), 3);
    EXPECT_EQ(table.CellsCount(2), 4);

    // What is not there raises the layer's error.
    EXPECT_THROW(table.Cell(1, 4), EOleException);
    // Both indexes are 1-based. Row 0, a row past the seventh, a fourth cell in a three-cell row,
    // table 0 or table 3, and an insert above a row that does not exist all throw.
    EXPECT_THROW(table.Cell(8, 1), EOleException);
    EXPECT_THROW(table.Cell(0, 1), EOleException);
    EXPECT_THROW(tables.Item(3), EOleException);
    EXPECT_THROW(tables.Item(0), EOleException);
    EXPECT_THROW(table.InsertRows(9, 1), EOleException);
}

TEST_F(WordDocumentTest, RowsInsertedAboveARowAreEmptyCopiesAndDeletingMovesTheRestUp)
{
    const struct {
        int count;
        int rows;
        int oldRow5At;
    } cases[] = {{2, 9, 7}, {1, 8, 6}, {0, 7, 5}, {-1, 7, 5}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.count);
        auto document = OpenTemplateAs(QStringLiteral("Radky.docx"));
        WordTable table = document->Tables().Item(2);
        table.InsertRows(5, c.count);
        auto reopened = SaveAndReopen(*document, QStringLiteral("Radky.docx"));
        WordTable read = reopened->Tables().Item(2);
        ASSERT_EQ(read.RowsCount(), c.rows);
        // Only the inserted rows are checked. The loop is empty when nothing was inserted.
        for (int row = 5; row < c.oldRow5At; ++row) {
            ASSERT_EQ(read.CellsCount(row), 4);
            for (int cell = 1; cell <= 4; ++cell)
                EXPECT_EQ(read.Cell(row, cell).Text(), CellText(QString())) << row << "," << cell;
        }
        EXPECT_EQ(read.Cell(c.oldRow5At, 1).Text(), CellText(QStringLiteral("5a")));
    }

    auto document = OpenTemplateAs(QStringLiteral("Radky.docx"));
    WordTable table = document->Tables().Item(2);
    // Two rows are inserted and one is deleted, so 9 − 1 = 8 rows remain. The old row 5 moves from
    // row 7 up to row 6.
    table.InsertRows(5, 2);
    table.DeleteRow(5);
    auto reopened = SaveAndReopen(*document, QStringLiteral("Radky.docx"));
    EXPECT_EQ(reopened->Tables().Item(2).RowsCount(), 8);
    EXPECT_EQ(reopened->Tables().Item(2).Cell(6, 1).Text(), CellText(QStringLiteral("5a")));

    // Deleting a table's last row deletes the table.
    reopened->Tables().Item(1).DeleteRow(1);
    // Table 1 had a single row, so after the delete the remaining table is Item(1) and keeps its 8
    // rows.
    EXPECT_EQ(reopened->Tables().Count(), 1);
    EXPECT_EQ(reopened->Tables().Item(1).RowsCount(), 8);
}

TEST_F(WordDocumentTest, RowsAndTablesCopiedBetweenDocuments)
{
    auto source = Documents::Open(Template);
    WordTable sourceTable = source->Tables().Item(2);

    // Rows 5 to the end of the template's table 2 join table 2 of another document.
    auto other = OpenTemplateAs(QStringLiteral("Jiny.docx"));
    // AppendRows copies rows 5 to 7 of the source onto the end, so 7 + 3 = 10 rows. The old row 5
    // lands at 8, the sum row at 9 and row 7 at 10.
    other->Tables().Item(2).AppendRows(sourceTable, 5);
    auto reopened = SaveAndReopen(*other, QStringLiteral("Jiny.docx"));
    ASSERT_EQ(reopened->Tables().Count(), 2);
    WordTable joined = reopened->Tables().Item(2);
    ASSERT_EQ(joined.RowsCount(), 10);
    EXPECT_EQ(joined.Cell(8, 1).Text(), CellText(QStringLiteral("5a")));
    EXPECT_EQ(joined.Cell(9, 1).Text(), CellText(QStringLiteral("Součet")));
    EXPECT_EQ(joined.Cell(10, 4).Text(), CellText(QStringLiteral("7d")));

    // Table 2 pasted alone into a new document; a second paste stays a table
    // of its own; one row appended joins the last table.
    auto added = Documents::Add();
    // The paste goes into an empty new document, which then holds just the one table with all 7
    // rows.
    added->PasteTable(sourceTable);
    auto single = SaveAndReopen(*added, QStringLiteral("Tabulka.docx"));
    ASSERT_EQ(single->Tables().Count(), 1);
    EXPECT_EQ(single->Tables().Item(1).RowsCount(), 7);

    added->PasteTable(sourceTable);
    WordTables tables = added->Tables();
    ASSERT_EQ(tables.Count(), 2);
    // AppendRow copies only row 5, so the last table grows from 7 to 8 rows, and its row 8 holds
    // "5b" in cell 2. Item(Count()) picks the last table.
    tables.Item(tables.Count()).AppendRow(sourceTable, 5);
    auto twice = SaveAndReopen(*added, QStringLiteral("Tabulka.docx"));
    ASSERT_EQ(twice->Tables().Count(), 2);
    EXPECT_EQ(twice->Tables().Item(1).RowsCount(), 7);
    EXPECT_EQ(twice->Tables().Item(2).RowsCount(), 8);
    EXPECT_EQ(twice->Tables().Item(2).Cell(8, 2).Text(), CellText(QStringLiteral("5b")));
    // A paragraph stays between the two pasted tables: side by side they
    // would show as one.
    EXPECT_TRUE(twice->ContentText().contains(QStringLiteral("7d\r\a\r\a\rHlava\r\a"))) << twice->ContentText().toStdString();
}

TEST_F(WordDocumentTest, ContentPastedAfterAPageBreakKeepsAParagraphBetweenTheCopies)
{
    auto source = Documents::Open(Template);
    auto document = OpenTemplateAs(QStringLiteral("Stranky.docx"));
    // The break goes at the end of the copy's content, so the pasted template follows it. That
    // gives 2 + 2 = 4 tables.
    document->InsertBreak(wdPageBreak);
    document->PasteContent(*source);
    auto reopened = SaveAndReopen(*document, QStringLiteral("Stranky.docx"));
    EXPECT_EQ(reopened->Tables().Count(), 4);
    // Table 2 of the first copy, the page-break paragraph, table 1 of the second.
    const QString text = reopened->ContentText();
    const QString end = QStringLiteral("7d\r\a\r\a");
    const qsizetype firstEnd = text.indexOf(end);
    ASSERT_GE(firstEnd, 0);
    // Taking 10 characters covers exactly "\f" (the page break), "\r" (its paragraph's end),
    // "Celek:" and the end-of-cell mark, which is 1 + 1 + 6 + 2 = 10.
    EXPECT_EQ(text.mid(firstEnd + end.size(), 10), QStringLiteral("\f\rCelek:\r\a"));
    // Table 3 is table 1 of the pasted copy, whose second heading cell is intact.
    EXPECT_EQ(reopened->Tables().Item(3).Cell(1, 2).Text(), CellText(QStringLiteral("Název celku")));
}

TEST_F(WordDocumentTest, PagesOfNewAndJoinedDocuments)
{
    auto added = Documents::Add();
    auto blank = SaveAndReopen(*added, QStringLiteral("Novy.docx"));
    ASSERT_EQ(blank->Sections().size(), 1u);
    const WordPageSetup a4 = blank->Sections()[0];
    // A new document gets a portrait page of 11906 by 16838 twips, with margins of 1417 on all
    // four sides.
    EXPECT_EQ(a4.width, 11906);
    EXPECT_EQ(a4.height, 16838);
    EXPECT_FALSE(a4.landscape);
    EXPECT_EQ(std::vector<int>({a4.top, a4.bottom, a4.left, a4.right}), std::vector<int>(4, 1417));

    const QString portrait = PageDocument(QStringLiteral("Na-vysku.docx"), 11906, 16838);
    const QString landscape = PageDocument(QStringLiteral("Na-sirku.docx"), 16838, 11906);
    const struct {
        QStringList files;
        std::vector<bool> landscape;
    } cases[] = {
        {{portrait, landscape}, {false, true}},
        {{landscape, portrait}, {true, false}},
        {{landscape, portrait, landscape}, {true, false, true}},
    };
    // Each joined document keeps one section per file, in file order. Each section also keeps its
    // file's margin of 1000 rather than the new document's 1417.
    for (const auto& c : cases) {
        auto joined = Joined(c.files);
        auto reopened = SaveAndReopen(*joined, QStringLiteral("Tabulky.docx"));
        const std::vector<WordPageSetup> sections = reopened->Sections();
        ASSERT_EQ(sections.size(), c.landscape.size());
        for (size_t i = 0; i < sections.size(); ++i) {
            EXPECT_EQ(sections[i].landscape, c.landscape[i]) << i;
            EXPECT_EQ(sections[i].top, 1000) << i;
        }
    }
}

TEST_F(WordDocumentTest, CellFormatsAndBorders)
{
    auto source = Documents::Open(Template);
    auto document = OpenTemplateAs(QStringLiteral("Formaty.docx"));
    WordTable table = document->Tables().Item(2);

    // A whole cell in 8 pt, aligned left; a run of its own added at the end.
    WordCell note = table.Cell(5, 2);
    // The "\r" makes two paragraphs. The font size and alignment set next must reach both of them,
    // as the checks after reopening require.
    note.SetText(QStringLiteral("Důvod\rdruhý řádek"));
    note.SetFontSize(8);
    note.AlignLeft();
    WordCell heading = document->Tables().Item(1).Cell(1, 2);
    // The run is appended to the cell's single paragraph, not bold and at size 10. The template's
    // bold run before it keeps its own format.
    heading.AppendRun(QStringLiteral(" (včetně neumístěných těžeb)"), false, 10);

    // Borders: the sum row's onto row 3, no top line on row 5.
    table.CopyBorders(source->Tables().Item(2), 6, 3);
    table.SetTopBorderNone(5);

    auto reopened = SaveAndReopen(*document, QStringLiteral("Formaty.docx"));
    WordTable read = reopened->Tables().Item(2);
    const std::vector<WordParagraph> paragraphs = read.Cell(5, 2).Paragraphs();
    ASSERT_EQ(paragraphs.size(), 2u);
    for (const WordParagraph& paragraph : paragraphs) {
        EXPECT_EQ(paragraph.alignment, QStringLiteral("left"));
        ASSERT_EQ(paragraph.runs.size(), 1u);
        EXPECT_EQ(paragraph.runs[0].size, 8);
    }

    const std::vector<WordParagraph> headingRead = reopened->Tables().Item(1).Cell(1, 2).Paragraphs();
    ASSERT_EQ(headingRead.size(), 1u);
    ASSERT_EQ(headingRead[0].runs.size(), 2u);
    EXPECT_TRUE(headingRead[0].runs[0].bold);
    EXPECT_EQ(headingRead[0].runs[1].text, QStringLiteral(" (včetně neumístěných těžeb)"));
    EXPECT_FALSE(headingRead[0].runs[1].bold);
    EXPECT_EQ(headingRead[0].runs[1].size, 10);
    EXPECT_EQ(reopened->Tables().Item(1).Cell(1, 2).Text(),
              CellText(QStringLiteral("Název celku (včetně neumístěných těžeb)")));

    // Each border is a style name and a size. The source's sum row has a double line of size 6 on
    // top and a single line of size 12 below.
    const WordBorder sumTop{QStringLiteral("double"), 6};
    const WordBorder sumBottom{QStringLiteral("single"), 12};
    const WordBorder none{QStringLiteral("nil"), 0};
    const WordBorder grid{QStringLiteral("single"), 4};  // the table style's lines
    // The copied border values are taken from the untouched source, and this check confirms that
    // they are the ones expected below.
    EXPECT_EQ(source->Tables().Item(2).TopBorder(6), sumTop);
    const struct {
        int row;
        WordBorder top, bottom;
    } cases[] = {
        {2, grid, sumTop},   // the line above row 3 is shared with row 2
        {3, sumTop, sumBottom},
        {4, sumBottom, none},
        {5, none, grid},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(read.TopBorder(c.row), c.top) << c.row;
        EXPECT_EQ(read.BottomBorder(c.row), c.bottom) << c.row;
    }
}

TEST_F(WordDocumentTest, TextAppendedToTheContentEndsTheDocument)
{
    auto document = OpenTemplateAs(QStringLiteral("Nedokoncena.docx"));
    // The text becomes a paragraph after table 2, so the content ends right after the last row's
    // marks with one closing "\r".
    document->InsertAfter(QStringLiteral("Sestava je nedokončená."));
    auto reopened = SaveAndReopen(*document, QStringLiteral("Nedokoncena.docx"));
    EXPECT_TRUE(reopened->ContentText().endsWith(QStringLiteral("7d\r\a\r\aSestava je nedokončená.\r")));
    // The reopened document is changed in memory only. The leading "\r\n" of the new text leaves
    // no empty paragraph: a single "\r" separates the two texts.
    reopened->InsertAfter(QStringLiteral("\r\ndruhý"));
    EXPECT_TRUE(reopened->ContentText().endsWith(QStringLiteral("nedokončená.\rdruhý\r")));
}

TEST_F(WordDocumentTest, SavingReplacesTheFileWholeAndLeavesTheTemplateAlone)
{
    QFile templateFile(Template);
    ASSERT_TRUE(templateFile.open(QIODevice::ReadOnly));
    // The template's bytes are read now, so it can be checked at the end that neither the save nor
    // the copy changed them.
    const QByteArray templateBytes = templateFile.readAll();

    auto document = OpenTemplateAs(QStringLiteral("Vystup.docx"));
    const QString output = tmp_.File(QStringLiteral("Vystup.docx"));
    QFile savedFile(output);
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    const QByteArray saved = savedFile.readAll();
    savedFile.close();

    // A crash after the new file is written but before it replaces the old
    // one leaves the old file as it was and no other file behind.
    document->Tables().Item(1).Cell(1, 2).SetText(QStringLiteral("Nový text"));
    {
        // The guard clears the hook when the block ends, even though the throw leaves the Save
        // early. The later successful Save therefore runs without it.
        test::AtScopeExit resetHook([] { SetWordBeforeReplaceHook(nullptr); });
        // The hook gets the target path and runs after the new content is written but before it
        // replaces the old file. Throwing from it stands in for a crash at that moment.
        SetWordBeforeReplaceHook([](const QString&) { throw EOleException(QStringLiteral("pád")); });
        EXPECT_THROW(document->Save(), EOleException);
    }
    ASSERT_TRUE(savedFile.open(QIODevice::ReadOnly));
    EXPECT_EQ(savedFile.readAll(), saved);
    savedFile.close();
    // Hidden files are listed too, so any leftover temporary file from the failed save would make
    // the list longer than the one name.
    EXPECT_EQ(QDir(tmp_.Path()).entryList(QDir::Files | QDir::Hidden), QStringList{QStringLiteral("Vystup.docx")});

    document->Save();
    document->Close();
    // Saving a closed document throws, while the earlier Save has already written the new text
    // that the next line reads back.
    EXPECT_THROW(document->Save(), EOleException);
    EXPECT_EQ(Documents::Open(output)->Tables().Item(1).Cell(1, 2).Text(), CellText(QStringLiteral("Nový text")));
    // The template file was read to its end above, so it is rewound before being compared again.
    ASSERT_TRUE(templateFile.seek(0));
    EXPECT_EQ(templateFile.readAll(), templateBytes);

    // A new document has no file until it is saved under a name.
    EXPECT_THROW(Documents::Add()->Save(), EOleException);
}

TEST_F(WordDocumentTest, FilesThatAreNoWordDocumentsAreRefused)
{
    const QString notZip = tmp_.Write(QStringLiteral("text.docx"), "not a zip");
    const QString emptyDir = tmp_.MakeDir(QStringLiteral("slozka.docx"));
    // A zip without a document part, and one whose document does not parse.
    const auto zipWith = [&](const QString& name, const char* part, const QByteArray& bytes) {
        const QString file = tmp_.File(name);
        // ZIP_CREATE with ZIP_TRUNCATE always starts a new, empty archive. The buffer source is
        // given 0 for freep, so libzip does not take ownership of the bytes. They must stay alive
        // until zip_close writes them, which happens inside this call.
        zip_t* zip = zip_open(QFile::encodeName(file).constData(), ZIP_CREATE | ZIP_TRUNCATE, nullptr);
        zip_source_t* source = zip_source_buffer(zip, bytes.constData(), zip_uint64_t(bytes.size()), 0);
        zip_file_add(zip, part, source, 0);
        zip_close(zip);
        return file;
    };
    // The first zip has no document part, the second has an unterminated start tag, and the third
    // has a document element with no body.
    const QString noDocument = zipWith(QStringLiteral("bez.docx"), "word/other.xml", "<a/>");
    const QString badXml = zipWith(QStringLiteral("vadny.docx"), "word/document.xml", "<w:document");
    const QString noBody = zipWith(QStringLiteral("bez-tela.docx"), "word/document.xml", "<w:document/>");
    // A path that does not exist and a directory named like a document are refused just as the
    // broken zips are.
    for (const QString& file : {tmp_.File(QStringLiteral("chybi.docx")), notZip, emptyDir, noDocument, badXml, noBody}) {
        SCOPED_TRACE(file.toStdString());
        EXPECT_THROW(Documents::Open(file), EOleException);
    }

    // A template body must be a document and refer to no other part.
    EXPECT_THROW(PackWordTemplate("<html/>", tmp_.File(QStringLiteral("a.docx"))), EOleException);
    // The drawing refers to rId9, but a packed template carries no other part, so the reference
    // cannot be resolved and packing is refused.
    EXPECT_THROW(PackWordTemplate("<w:document xmlns:w=\"x\" xmlns:r=\"y\"><w:body><w:p><w:r><w:drawing>"
                                  "<a r:embed=\"rId9\"/></w:drawing></w:r></w:p></w:body></w:document>",
                                  tmp_.File(QStringLiteral("b.docx"))),
                 EOleException);
    // A refused template leaves no file behind.
    EXPECT_FALSE(QFile::exists(tmp_.File(QStringLiteral("a.docx"))));
    EXPECT_FALSE(QFile::exists(tmp_.File(QStringLiteral("b.docx"))));
}

TEST_F(WordDocumentTest, DeeplyNestedMarkupOpensSavesAndCopiesWithoutExhaustingTheStack)
{
    const int depth = 200000;
    // The nesting is 200000 smartTag elements deep, inside the cell's paragraph after the text
    // run. The test needs opening, reading the cell, pasting and saving to handle that depth
    // without running out of stack.
    const QByteArray body = "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\">"
                            "<w:body><w:tbl><w:tr><w:tc><w:p><w:r><w:t>hloubka</w:t></w:r>"
        + QByteArray("<w:smartTag>").repeated(depth) + QByteArray("</w:smartTag>").repeated(depth)
        + "</w:p></w:tc></w:tr></w:tbl><w:p/></w:body></w:document>";
    PackWordTemplate(body, tmp_.File(QStringLiteral("Hluboky.docx")));
    auto document = Documents::Open(tmp_.File(QStringLiteral("Hluboky.docx")));
    EXPECT_EQ(document->Tables().Item(1).Cell(1, 1).Text(), CellText(QStringLiteral("hloubka")));
    auto added = Documents::Add();
    added->PasteContent(*document);
    auto reopened = SaveAndReopen(*added, QStringLiteral("Kopie.docx"));
    // After the copy, the cell still holds a single paragraph.
    EXPECT_EQ(reopened->Tables().Item(1).Cell(1, 1).Paragraphs().size(), 1u);
}

TEST_F(WordDocumentTest, AJoinedDocumentOpensInLibreOfficeWithItsPages)
{
    LHP_SKIP_WITHOUT_LIBREOFFICE();
    // Every kind of change in one document: cells, rows, pastes, a page
    // break, a section break to a landscape page, formats and borders.
    auto source = Documents::Open(Template);
    // With a single file, Joined inserts no break and only pastes the portrait page. The
    // template's two tables follow it.
    auto document = Joined({PageDocument(QStringLiteral("Na-vysku.docx"), 11906, 16838)});
    document->PasteContent(*source);
    WordTable table = document->Tables().Item(2);
    // 7 + 2 = 9 rows. Deleting row 7 (the old row 5) leaves 8, and appending source rows 5 to 7
    // makes 11.
    table.InsertRows(5, 2);
    table.Cell(5, 1).SetText(QStringLiteral("   2,00"));
    table.Cell(6, 2).SetText(QStringLiteral("Důvod\r\npoznámka"));
    table.Cell(6, 2).SetFontSize(8);
    table.Cell(6, 2).AlignLeft();
    table.DeleteRow(7);
    table.AppendRows(source->Tables().Item(2), 5);
    table.CopyBorders(source->Tables().Item(2), 6, 5);
    table.SetTopBorderNone(6);
    document->Tables().Item(1).Cell(1, 2).AppendRun(QStringLiteral(" (doplněk)"), false, 10);
    document->InsertBreak(wdPageBreak);
    // The pasted table 1 is the document's third table, which matches the count checked after
    // reopening.
    document->PasteTable(source->Tables().Item(1));
    document->InsertBreak(wdSectionBreakNextPage);
    document->PasteContent(*Documents::Open(PageDocument(QStringLiteral("Na-sirku.docx"), 16838, 11906)));
    document->InsertAfter(QStringLiteral("Sestava je nedokončená."));
    auto reopened = SaveAndReopen(*document, QStringLiteral("Spojeny.docx"));
    EXPECT_EQ(reopened->Tables().Count(), 3);

    QStringList pages;
    ASSERT_TRUE(test::ConvertsToPdf(tmp_.File(QStringLiteral("Spojeny.docx")), tmp_.Path(), &pages));
    // Page sizes are in points, which are twips divided by 20. The portrait width is 11906 / 20 ≈
    // 595, and the landscape width is 16838 / 20 ≈ 841. The checks are skipped when the conversion
    // reports no pages.
    if (!pages.isEmpty()) {
        // Portrait pages up to the section break, then the landscape one.
        ASSERT_GE(pages.size(), 3);
        EXPECT_TRUE(pages.first().startsWith(QStringLiteral("595"))) << pages.first().toStdString();
        EXPECT_TRUE(pages.last().startsWith(QStringLiteral("841"))) << pages.last().toStdString();
    }
}

}  // namespace
