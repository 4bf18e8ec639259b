// The render tool's built-in test page, as a page picture and through the
// PDF printer.
#include <gtest/gtest.h>

#include <QFile>
#include <QImage>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include "tests/platform_paint/PaintTestSupport.h"
#include "tests/support/TempDir.h"

#ifdef LHP_RENDER_PAGE

namespace {

// The outcome of one tool run: the exit code, or −1 when the process did not exit normally, and
// its stderr text.
struct ToolRun {
    int exitCode = -1;
    QString error;
};

// Runs the tool at the path LHP_RENDER_PAGE with the given arguments and waits up to 120 s. A
// crash becomes −1, so it can never match the 0 or 2 the tests expect.
ToolRun RenderPage(const QStringList& arguments)
{
    QProcess process;
    process.start(QStringLiteral(LHP_RENDER_PAGE), arguments);
    process.waitForFinished(120000);
    return ToolRun{process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1,
                   QString::fromLocal8Bit(process.readAllStandardError())};
}

}  // namespace

// Both picture cases draw the built-in test page. Doubling the ppi from 96 to 192 doubles each
// side, from 816 × 1152 to 1632 × 2304, and the picture's dpi must match.
TEST(RenderTool, TestPageAsPictureAndThroughThePdfPrinter)
{
    lhp::test::TempDir dir;
    struct Case {
        QStringList arguments;
        QSize size;
        int dpi;
    } cases[] = {
        {{QStringLiteral("--png"), dir.File(QStringLiteral("t.png"))}, QSize(816, 1152), 96},
        {{QStringLiteral("--png"), dir.File(QStringLiteral("t2.png")), QStringLiteral("--ppi"), QStringLiteral("192")},
         QSize(1632, 2304), 192},
    };
    for (const Case& c : cases) {
        const ToolRun run = RenderPage(QStringList{QStringLiteral("--test-page")} + c.arguments);
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        // The output path is always the second argument, right after "--png".
        const QImage image(c.arguments[1]);
        EXPECT_EQ(image.size(), c.size);
        EXPECT_EQ(image.logicalDpiX(), c.dpi);
        // Drawn on, inside a frame 0.3 in from the corner.
        const QRect dark = lhp::test::DarkBounds(image);
        // At 96 ppi, 0.3 in is 28.8 and rounds to 29; at 192 ppi, 57.6 rounds to 58. The dark
        // bounds starting exactly there means nothing is drawn above or to the left of the frame.
        const int frame = qRound(0.3 * c.dpi);
        EXPECT_EQ(dark.topLeft(), QPoint(frame, frame));
    }

    const QString pdf = dir.File(QStringLiteral("t.pdf"));
    const ToolRun run = RenderPage({QStringLiteral("--test-page"), QStringLiteral("--pdf"), pdf});
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    QFile file(pdf);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.read(5) == "%PDF-");
    // Only pdfinfo is needed for this check. Under CI its absence is recorded as a failure before
    // the skip.
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            ADD_FAILURE() << "poppler-utils is not installed, and CI=true asks for the PDF check";
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // The test page through the PDF printer is a single page.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("^Pages:\\s+1$"), QRegularExpression::MultilineOption)))
        << out.toStdString();
}

TEST(RenderTool, RefusesWhatItCannotDraw)
{
    lhp::test::TempDir dir;
    const QString png = dir.File(QStringLiteral("x.png"));
    // Each case must end with exit code 2 and a message beginning "render-page: ". The cases are:
    // nothing named to draw, no output, page 2 of a one-page test page, zero ppi, a PDF into a
    // missing folder, and an empty --out value such as an unset shell variable gives.
    const QStringList cases[] = {
        {QStringLiteral("--png"), png},                                                   // nothing named
        {QStringLiteral("--test-page")},                                                  // no output
        {QStringLiteral("--test-page"), QStringLiteral("--png"), png, QStringLiteral("--page"), QStringLiteral("2")},
        {QStringLiteral("--test-page"), QStringLiteral("--png"), png, QStringLiteral("--ppi"), QStringLiteral("0")},
        {QStringLiteral("--test-page"), QStringLiteral("--pdf"), dir.File(QStringLiteral("chybi/x.pdf"))},
        {QStringLiteral("tab1"), QStringLiteral("--png"), png, QStringLiteral("--out"), QString()},  // an unset variable
    };
    for (const QStringList& arguments : cases) {
        const ToolRun run = RenderPage(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(QLatin1Char(' ')).toStdString();
        EXPECT_TRUE(run.error.contains(QStringLiteral("render-page: "))) << run.error.toStdString();
        // All cases share one png path, so this checks that no refused run wrote it.
        EXPECT_FALSE(QFile::exists(png));
    }
}

// Table 1 over the demo unit, computed first: the print form's landscape
// page, and through the PDF printer landscape from "Tisk" and portrait from
// the print-all step. A build without the demo unit draws no tables.
TEST(RenderTool, Table1OverTheDemoUnit)
{
    lhp::test::TempDir dir;
    const QString png = dir.File(QStringLiteral("tab1.png"));
    const QString demo = dir.File(QStringLiteral("demo"));
    ToolRun run = RenderPage({QStringLiteral("tab1"), QStringLiteral("--png"), png, QStringLiteral("--out"), demo});
    // A build without the demo unit refuses with code 2 and this text, which counts as a skip, not
    // a failure.
    if (run.exitCode == 2 && run.error.contains(QStringLiteral("draws no tables")))
        GTEST_SKIP() << run.error.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    // The landscape page at 96 ppi is 1152 × 816. A left margin of 0.9 in is 86.4 px, checked as
    // 86 within 2.
    const QImage image(png);
    EXPECT_EQ(image.size(), QSize(1152, 816));
    // The frame's left edge is the left margin of 0.9 inch.
    EXPECT_NEAR(lhp::test::DarkBounds(image).left(), 86, 2);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    // pdfinfo prints page sizes in points: 842 x 595 is landscape, for the "Tisk" print, and 595 x
    // 842 is portrait, for the run with --print-all.
    const struct {
        bool tiskVse;
        const char* velikost;
    } pripady[] = {{false, "842 x 595"}, {true, "595 x 842"}};
    for (const auto& p : pripady) {
        const QString pdf = dir.File(p.tiskVse ? QStringLiteral("vse.pdf") : QStringLiteral("tisk.pdf"));
        QStringList argumenty{QStringLiteral("tab1"), QStringLiteral("--pdf"), pdf, QStringLiteral("--out"), demo};
        if (p.tiskVse)
            argumenty << QStringLiteral("--print-all");
        run = RenderPage(argumenty);
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(60000);
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String(p.velikost))) << out.toStdString();
    }
}

// The title page (portrait) and table 7 (landscape) over the demo unit: the
// print form's page and the "Tisk" print through the PDF printer, whose
// text carries the table's heading.
TEST(RenderTool, TitlePageAndTable7OverTheDemoUnit)
{
    lhp::test::TempDir dir;
    const QString demo = dir.File(QStringLiteral("demo"));
    const struct {
        const char* tabulka;
        QSize obrazek;
        const char* velikost;
        const char* nadpis;
    } pripady[] = {
        {"tab0", QSize(816, 1152), "595 x 842", "Tabulka: 0"},
        {"tab7", QSize(1152, 816), "842 x 595", "Tabulka: 7"},
        {"tab7npr", QSize(1152, 816), "842 x 595", "Tabulka: 7"},
    };
    // Poppler is looked up once. Without it every table's picture is still checked, and the skip
    // waits until after the loop.
    const bool poppler = !QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
                         && !QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty();
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.tabulka);
        const QString nazev = QLatin1String(p.tabulka);
        const QString png = dir.File(nazev + QStringLiteral(".png"));
        ToolRun run = RenderPage({nazev, QStringLiteral("--png"), png, QStringLiteral("--out"), demo});
        // A refusal to draw tables skips the whole test at the first variant.
        if (run.exitCode == 2 && run.error.contains(QStringLiteral("draws no tables")))
            GTEST_SKIP() << run.error.toStdString();
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        // tab0 is portrait, while tab7 and tab7npr are landscape pictures.
        EXPECT_EQ(QImage(png).size(), p.obrazek);
        if (!poppler)
            continue;
        const QString pdf = dir.File(nazev + QStringLiteral(".pdf"));
        run = RenderPage({nazev, QStringLiteral("--pdf"), pdf, QStringLiteral("--out"), demo});
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(60000);
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String(p.velikost))) << out.toStdString();
        QProcess text;
        // Only page 1's text is searched for the table heading.
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QStringLiteral("1"), QStringLiteral("-l"),
                                                 QStringLiteral("1"), pdf, QStringLiteral("-")});
        text.waitForFinished(60000);
        const QString obsah = QString::fromUtf8(text.readAllStandardOutput());
        EXPECT_TRUE(obsah.contains(QLatin1String(p.nadpis))) << obsah.toStdString();
    }
    // Reached with every picture already checked; the test is marked skipped only because the PDF
    // checks did not run.
    if (!poppler)
        GTEST_SKIP() << "poppler-utils is not installed";
}

// Tables 2 and 3 over the demo unit: a notebook page of each print form
// (table 3 as tall as its rows), and the print-all steps' pages through the
// PDF printer: four for table 2, three for table 3.
TEST(RenderTool, Tables2And3OverTheDemoUnit)
{
    lhp::test::TempDir dir;
    const QString demo = dir.File(QStringLiteral("demo"));
    const struct {
        QStringList argumenty;
        int sirka;
    } obrazky[] = {
        {{"tab2", "--page", "4"}, 792},
        {{"tab3", "--page", "3"}, 792},
        {{"tab3", "--detail", "--page", "1"}, 792},
    };
    // All three notebook pages share t.png, and each run overwrites it.
    for (const auto& o : obrazky) {
        SCOPED_TRACE(o.argumenty.join(QLatin1Char(' ')).toStdString());
        const QString png = dir.File(QStringLiteral("t.png"));
        // The output and demo-unit arguments follow the table's own arguments.
        ToolRun run = RenderPage(o.argumenty + QStringList{"--png", png, "--out", demo});
        if (run.exitCode == 2 && run.error.contains(QStringLiteral("draws no tables")))
            GTEST_SKIP() << run.error.toStdString();
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        const QImage image(png);
        // 792 px at 96 ppi is 8.25 in.
        EXPECT_EQ(image.width(), o.sirka);
        // The frame's left edge is the left margin of 1 inch.
        EXPECT_NEAR(lhp::test::DarkBounds(image).left(), 96, 2);
    }
    // Table 2 has four pages, so asking for page 5 must be refused with code 2.
    EXPECT_EQ(RenderPage({"tab2", "--page", "5", "--png", dir.File(QStringLiteral("x.png"))}).exitCode, 2);
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty())
        GTEST_SKIP() << "poppler-utils is not installed";
    const struct {
        QStringList argumenty;
        const char* stran;
    } tisky[] = {{{"tab2"}, "Pages:           4"}, {{"tab3", "--detail"}, "Pages:           3"}};
    for (const auto& t : tisky) {
        SCOPED_TRACE(t.argumenty.join(QLatin1Char(' ')).toStdString());
        const QString pdf = dir.File(QStringLiteral("t.pdf"));
        // --print-all produces the print-all step's run of pages: four for table 2, and three for
        // table 3 with --detail.
        const ToolRun run = RenderPage(t.argumenty + QStringList{"--pdf", pdf, "--print-all", "--out", demo});
        ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
        QProcess info;
        info.start(QStringLiteral("pdfinfo"), {pdf});
        info.waitForFinished(60000);
        const QString out = QString::fromUtf8(info.readAllStandardOutput());
        EXPECT_TRUE(out.contains(QLatin1String(t.stran))) << out.toStdString();
    }
}

#endif

// The main window's print-all run over the demo unit through the PDF
// printer: one document (the title page, table 1, four pages of table 2,
// three of table 3, tables 4 and 5, the report of table 6 and table 7), the
// title page first with the unit's name, table 7 turned onto the last
// portrait page.
TEST(RenderTool, PrintAllRunOverTheDemoUnit)
{
    lhp::test::TempDir dir;
    const QString pdf = dir.File(QStringLiteral("vse.pdf"));
    // "all" renders the main window's print-all run into a single PDF, computing the demo unit in
    // the --out folder.
    const ToolRun run = RenderPage({QStringLiteral("all"), QStringLiteral("--pdf"), pdf, QStringLiteral("--out"),
                                    dir.File(QStringLiteral("demo"))});
    if (run.exitCode == 2 && run.error.contains(QStringLiteral("draws no tables")))
        GTEST_SKIP() << run.error.toStdString();
    ASSERT_EQ(run.exitCode, 0) << run.error.toStdString();
    if (QStandardPaths::findExecutable(QStringLiteral("pdfinfo")).isEmpty()
        || QStandardPaths::findExecutable(QStringLiteral("pdftotext")).isEmpty()) {
        if (qEnvironmentVariable("CI") == QLatin1String("true"))
            ADD_FAILURE() << "poppler-utils is not installed, and CI=true asks for the PDF check";
        GTEST_SKIP() << "poppler-utils is not installed";
    }
    QProcess info;
    info.start(QStringLiteral("pdfinfo"), {pdf});
    info.waitForFinished(60000);
    const QString out = QString::fromUtf8(info.readAllStandardOutput());
    // Worked count: title 1 + table 1 1 + table 2 4 + table 3 3 + tables 4 and 5 2 + table 6's
    // report 1 + table 7 1 = 13.
    EXPECT_TRUE(out.contains(QRegularExpression(QStringLiteral("^Pages:\\s+13$"), QRegularExpression::MultilineOption)))
        << out.toStdString();
    // The size reported for the run must be portrait A4 in points, 595 x 842.
    EXPECT_TRUE(out.contains(QLatin1String("595 x 842"))) << out.toStdString();
    // Extracts the text of page n only. The exit code is not checked here, so a failed run shows
    // up as missing text.
    const auto strana = [&](int n) {
        QProcess text;
        text.start(QStringLiteral("pdftotext"), {QStringLiteral("-f"), QString::number(n), QStringLiteral("-l"),
                                                 QString::number(n), pdf, QStringLiteral("-")});
        text.waitForFinished(60000);
        return QString::fromUtf8(text.readAllStandardOutput());
    };
    const QString prvni = strana(1);
    EXPECT_TRUE(prvni.contains(QStringLiteral("Tabulka: 0"))) << prvni.toStdString();
    EXPECT_TRUE(prvni.contains(QString::fromUtf8("Ukázkový lesní celek"))) << prvni.toStdString();
    // Table 7's heading on the last page, 13, shows it was printed there on a portrait page.
    EXPECT_TRUE(strana(13).contains(QStringLiteral("Tabulka: 7")));
}
