// The PDF printer: documents, pages, orientation, aborted and failed jobs,
// and the file as poppler-utils reads it.
#include <gtest/gtest.h>

#include <QFile>
#include <QPrinter>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "platform/Exception.h"
#include "platform/paint/PainterCanvas.h"
#include "tests/platform_paint/PaintTestSupport.h"
#include "tests/support/TempDir.h"

using namespace lhp;

namespace {

// Every test in this suite gets its own temporary folder for its PDF files. The base fixture's
// SetUp fails the test before anything is drawn if the mapped font faces are missing.
class PdfPrinterTest : public lhp::test::WithMappedFonts {
protected:
    lhp::test::TempDir dir;
};

// pdfinfo and pdftotext check the file as a reader sees it. Without them the
// check skips, except under CI=true, where scripts/setup installed them.
bool PopplerAvailable()
{
    // Both tools are needed, because the tests read page counts with pdfinfo and page text with
    // pdftotext.
    if (!QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty() &&
        !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty())
        return true;
    // Under CI the missing tools are recorded as a failure, but the function still returns false,
    // so the caller's skip follows a failure that already counts.
    if (qEnvironmentVariable("CI") == QLatin1String("true"))
        ADD_FAILURE() << "poppler-utils is not installed, and CI=true asks for the PDF check";
    return false;
}

// Runs one poppler tool to completion, waiting at most 60 s. A non-zero exit code is recorded as a
// non-fatal failure together with the tool's stderr, and stdout is returned for the caller to
// search.
QString RunTool(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    process.waitForFinished(60000);
    EXPECT_EQ(process.exitCode(), 0) << program.toStdString() << ": "
                                     << QString::fromLocal8Bit(process.readAllStandardError()).toStdString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

// Draws in printer units, where 600 units are one inch at the 600 ppi checked below. The text sits
// 1 in from the printable area's top-left corner, and the line runs 1.5 in down from x 600 to
// 3000, which is 4 in long. The font is set on every call so that both pages draw alike.
void TextAndLine(Canvas& canvas, const QString& text)
{
    canvas.font.name = QStringLiteral("Arial");
    canvas.font.size = 12;
    canvas.TextOut(600, 600, text);
    canvas.MoveTo(600, 900);
    canvas.LineTo(3000, 900);
}

}  // namespace

TEST_F(PdfPrinterTest, TwoPageDocument)
{
    const QString file = dir.File(QStringLiteral("dve.pdf"));
    PdfPrinter printer(file);
    Canvas& canvas = printer.PrinterCanvas();
    EXPECT_TRUE(canvas.IsPrinter());
    EXPECT_EQ(canvas.PixelsPerInch(), 600);
    // Printing() stays false until BeginDoc starts the job.
    EXPECT_FALSE(printer.Printing());

    printer.SetTitle(QStringLiteral("Zkouška"));
    printer.BeginDoc();
    EXPECT_TRUE(printer.Printing());
    // BeginDoc opens page 1 and NewPage advances the count; after EndDoc the number of the last
    // page remains.
    EXPECT_EQ(printer.PageNumber(), 1);
    TextAndLine(canvas, QStringLiteral("Strana jedna"));
    printer.NewPage();
    EXPECT_EQ(printer.PageNumber(), 2);
    TextAndLine(canvas, QString::fromUtf8("Strana dvě"));
    printer.EndDoc();
    EXPECT_FALSE(printer.Printing());
    EXPECT_EQ(printer.PageNumber(), 2);

    QFile pdf(file);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // The PDF header is checked before the poppler check, so this part runs even where poppler is
    // absent.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    if (!PopplerAvailable())
        GTEST_SKIP() << "poppler-utils is not installed";
    const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)))
        << info.toStdString();
    EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Page size:.*\\(A4\\)"), QRegularExpression::MultilineOption)))
        << info.toStdString();
    // The options -f 2 -l 2 restrict extraction to page 2, and "-" sends the text to stdout.
    // Finding page 1's text here would mean NewPage did not start a new page.
    const QString second = RunTool(QStringLiteral("pdftotext"),
                               {QStringLiteral("-f"), QStringLiteral("2"), QStringLiteral("-l"), QStringLiteral("2"),
                                file, QStringLiteral("-")});
    EXPECT_TRUE(second.contains(QString::fromUtf8("Strana dvě"))) << second.toStdString();
    EXPECT_FALSE(second.contains(QStringLiteral("Strana jedna"))) << second.toStdString();
}

TEST_F(PdfPrinterTest, PrintableAreaOfTheSheetInEachOrientation)
{
    // A4 (595 × 842 points) at 600 pixels per inch less 0.25 in on each side.
    struct Case {
        PageOrientation orientation;
        int width, height;
    } cases[] = {
        {PageOrientation::Portrait, 4658, 6716},
        {PageOrientation::Landscape, 6716, 4658},
    };
    // Worked example: 595 pt / 72 × 600 ≈ 4958, less 2 × 0.25 in × 600 = 300, gives 4658. Likewise
    // 842 pt gives ≈ 7017 − 300 ≈ 6716. Landscape swaps the two, and EXPECT_NEAR allows one unit
    // of rounding.
    for (const Case& c : cases) {
        PdfPrinter printer(dir.File(QStringLiteral("list.pdf")));
        printer.SetOrientation(c.orientation);
        EXPECT_EQ(printer.Orientation(), c.orientation);
        EXPECT_NEAR(printer.PageWidth(), c.width, 1);
        EXPECT_NEAR(printer.PageHeight(), c.height, 1);
        // The canvas clip is the whole printable area, with its origin at that area's top-left
        // corner.
        EXPECT_EQ(printer.PrinterCanvas().ClipRect(), QRect(0, 0, printer.PageWidth(), printer.PageHeight()));
        // The orientation is the job's from its beginning to its end.
        printer.BeginDoc();
        const PageOrientation other =
            c.orientation == PageOrientation::Portrait ? PageOrientation::Landscape : PageOrientation::Portrait;
        // Changing the orientation while a job runs must leave the job's orientation unchanged.
        printer.SetOrientation(other);
        EXPECT_EQ(printer.Orientation(), c.orientation);
        printer.EndDoc();
    }
}

TEST_F(PdfPrinterTest, AbortedOrFailedJobLeavesNoDocument)
{
    const QString file = dir.File(QStringLiteral("zrusen.pdf"));
    {
        PdfPrinter printer(file);
        printer.BeginDoc();
        TextAndLine(printer.PrinterCanvas(), QStringLiteral("Strana jedna"));
        // Abort ends the job at once and writes no file, even though a page was drawn.
        printer.Abort();
        EXPECT_FALSE(printer.Printing());
        EXPECT_FALSE(QFile::exists(file));
        // Drawing outside a document is dropped.
        TextAndLine(printer.PrinterCanvas(), QStringLiteral("mimo"));
        // EndDoc after Abort must not create the file either.
        printer.EndDoc();
        EXPECT_FALSE(QFile::exists(file));
    }

    const QString unreachable = dir.File(QStringLiteral("chybi/slozka/x.pdf"));
    PdfPrinter printer(unreachable);
    try {
        // BeginDoc into a folder that does not exist must throw EInOutError naming the file.
        // Reaching the next line means it did not throw.
        printer.BeginDoc();
        ADD_FAILURE() << "a job into a missing folder began";
    } catch (const EInOutError& e) {
        EXPECT_TRUE(e.Message.contains(QStringLiteral("x.pdf"))) << e.what();
    }
    EXPECT_FALSE(printer.Printing());
    EXPECT_FALSE(QFile::exists(unreachable));
}

// The printer on paper, sent to a file as the print dialog's "print to
// file" sends it: an aborted job leaves nothing, an ended one every page.
TEST_F(PdfPrinterTest, APaperJobReachesTheDeviceOnlyWhenItEnds)
{
    const struct {
        const char* nazev;
        bool dokoncit;
    } pripady[] = {{"aborted", false}, {"ended", true}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        const QString file = dir.File(QLatin1String(p.nazev) + QStringLiteral(".pdf"));
        PaperPrinter printer;
        // Device() gives access to the underlying QPrinter, and its output file name sends the
        // paper job to a PDF.
        printer.Device().setOutputFileName(file);
        printer.SetTitle(QStringLiteral("Zkouška"));
        printer.BeginDoc();
        TextAndLine(printer.PrinterCanvas(), QStringLiteral("Strana jedna"));
        printer.NewPage();
        TextAndLine(printer.PrinterCanvas(), QString::fromUtf8("Strana dvě"));
        if (p.dokoncit)
            printer.EndDoc();
        else
            printer.Abort();
        EXPECT_FALSE(printer.Printing());
        // Only the ended job leaves a file, although both jobs drew two pages.
        EXPECT_EQ(QFile::exists(file), p.dokoncit);
        if (!p.dokoncit || !PopplerAvailable())
            continue;
        const QString info = RunTool(QStringLiteral("pdfinfo"), {file});
        EXPECT_TRUE(info.contains(QRegularExpression(QStringLiteral("^Pages:\\s+2$"), QRegularExpression::MultilineOption)))
            << info.toStdString();
        // Each page's extracted text must hold that page's own line.
        for (const char* strana : {"1", "2"}) {
            const QString text = RunTool(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QLatin1String(strana),
                                                                       QStringLiteral("-l"), QLatin1String(strana),
                                                                       file, QStringLiteral("-")});
            EXPECT_TRUE(text.contains(QString::fromUtf8(*strana == '1' ? "Strana jedna" : "Strana dvě")))
                << text.toStdString();
        }
    }
}
