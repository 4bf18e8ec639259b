// render-page: draws a page as the previews and the printer draw it, into a
// PNG page picture or through the PDF printer, so that a page can be looked
// at without the program's windows.
//
// Usage: render-page --test-page (--png FILE [--ppi N] | --pdf FILE) [--page N]
//        render-page TABLE (--png FILE | --pdf FILE [--print-all]) [--page N] [--detail] [--data FOLDER] [--out DIR]
//        render-page report:KEY (--png FILE | --pdf FILE [--print-all]) [--page N] [--data FOLDER] [--out DIR]
//                    [--kind plocha|vymera]
//        render-page all --pdf FILE [--data FOLDER] [--out DIR]
// The page picture is 8.5 × 12 inches at 96 pixels per inch unless --ppi
// says otherwise; the PDF printer prints A4 at 600 pixels per inch.
// A TABLE ("tab0" to "tab5", "tab7", "tab7rz", "tab7npr") is drawn over the
// unit of the data folder, or the bundled demo unit written into --out DIR,
// computed first: with --png as its print
// form shows it, with --pdf as its "Tisk" button prints it, with --print-all
// as the print-all run's step draws it on a portrait page. Tables 2 and 3
// draw the page N of their notebook (table 3 over the detailed species
// list with --detail).
// A report ("report:SCQuib6") is drawn likewise: with --png as its preview
// shows page N, with --pdf as its "Tisk" prints page N, with --print-all as
// the print-all run's step prints all its pages. The area-table pages
// ("report:SCPloTabLeva", "report:SCPloTabPrava", the summary
// "report:SCPloTabSum" and version A "report:SCPloTabSirka") show areas, or measured
// areas with --kind vymera.
// "all" prints tables 0 to 7 as the main window's print-all run does, on one
// print job through the PDF printer.
#include <QCommandLineParser>
#include <QGuiApplication>

#include <cmath>
#include <cstdio>

#include "platform/Exception.h"
#include "platform/paint/PainterCanvas.h"
#include "tools/render-page/TestPage.h"
#ifdef LHP_RENDER_TABLES
#include "tools/render-page/Sestavy.h"
#include "tools/render-page/Tabulky.h"
#endif

namespace {

int Fail(const QString& message)
{
    std::fprintf(stderr, "render-page: %s\n", qPrintable(message));
    return 2;
}

int RenderPng(const QString& file, int ppi)
{
    lhp::SetPagePictureFactory(std::make_shared<lhp::ImagePagePictureFactory>(ppi));
    const int width = static_cast<int>(std::lround(8.5 * ppi));
    const int height = static_cast<int>(std::lround(12.0 * ppi));
    std::unique_ptr<lhp::PagePicture> page = lhp::CurrentPagePictureFactory()->NewPicture(width, height);
    PaintTestPage(page->PictureCanvas());
    if (!static_cast<lhp::ImagePagePicture&>(*page).Image().save(file, "PNG"))
        return Fail(QStringLiteral("cannot write %1").arg(file));
    return 0;
}

// The program's printer and picture factory for one run; released while
// the application object still exists.
struct Installed {
    ~Installed()
    {
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
    }
};

int RenderPdf(const QString& file)
{
    auto printer = std::make_shared<lhp::PdfPrinter>(file);
    lhp::SetPrinter(printer);
    printer->SetTitle(QStringLiteral("Zkušební stránka"));
    printer->BeginDoc();
    PaintTestPage(printer->PrinterCanvas());
    printer->EndDoc();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Draws a page into a PNG page picture or a PDF file."));
    parser.addHelpOption();
    const QCommandLineOption testPage(QStringLiteral("test-page"), QStringLiteral("The built-in test page."));
    const QCommandLineOption png(QStringLiteral("png"), QStringLiteral("Write a page picture to FILE."), QStringLiteral("FILE"));
    const QCommandLineOption pdf(QStringLiteral("pdf"), QStringLiteral("Print through the PDF printer to FILE."),
                                 QStringLiteral("FILE"));
    const QCommandLineOption ppi(QStringLiteral("ppi"), QStringLiteral("Pixels per inch of the page picture (96)."),
                                 QStringLiteral("N"), QStringLiteral("96"));
    const QCommandLineOption page(QStringLiteral("page"), QStringLiteral("The page to draw (1)."), QStringLiteral("N"),
                                  QStringLiteral("1"));
    const QCommandLineOption printAll(QStringLiteral("print-all"),
                                      QStringLiteral("A table or report as the print-all run prints it."));
    const QCommandLineOption data(QStringLiteral("data"), QStringLiteral("The unit's data folder (the demo unit)."),
                                  QStringLiteral("FOLDER"));
    const QCommandLineOption out(QStringLiteral("out"), QStringLiteral("Where the demo unit is written."),
                                 QStringLiteral("DIR"));
    const QCommandLineOption detail(QStringLiteral("detail"),
                                    QStringLiteral("Table 3 over the detailed species list."));
    const QCommandLineOption kind(QStringLiteral("kind"),
                                  QStringLiteral("The area table's areas: plocha (areas) or vymera (measured areas)."),
                                  QStringLiteral("KIND"), QStringLiteral("plocha"));
    parser.addOptions({testPage, png, pdf, ppi, page, printAll, data, out, detail, kind});
    parser.addPositionalArgument(
        QStringLiteral("what"),
        QStringLiteral("A computed table (tab0, tab1, tab2, tab3, tab4, tab5, tab7, tab7rz, tab7npr), all of them "
                       "(all) or a report (report:SCQuib6, report:SCRekap, report:SCRekVych, report:SCPloTabLeva, "
                       "report:SCPloTabPrava, report:SCMelDrN, report:SCMelDrP, report:SCDuvTO, report:SCDuvTON, "
                       "report:SCGenKl, report:SCVych, report:SCPloTabSum, report:SCPloTabSirka, report:SCZalDre, "
                       "report:SCZales, report:SCZalesHol, report:SCZalesVyl, report:SCZalesTez, report:SCZales1 ... "
                       "report:SCZales6) to draw."));
    parser.process(app);

    if (parser.isSet(png) == parser.isSet(pdf))
        return Fail(QStringLiteral("give one of --png FILE and --pdf FILE"));
    if (!parser.isSet(testPage)) {
        const QStringList args = parser.positionalArguments();
        if (args.size() != 1)
            return Fail(QStringLiteral("nothing to draw: give --test-page, a table or report:KEY"));
        // An empty --out (a shell variable left unset) names no folder: the
        // demo does not go into the default folder instead.
        if (parser.isSet(out) && parser.value(out).isEmpty())
            return Fail(QString::fromUtf8("volba --out nemá hodnotu: zadejte složku, do které se zapíše ukázkový celek"));
#ifdef LHP_RENDER_TABLES
        const QString prefix = QStringLiteral("report:");
        const QStringList missingFonts = lhp::MissingMappedFonts();
        if (!missingFonts.isEmpty())
            return Fail(QStringLiteral("fonts not installed: %1 (package fonts-liberation)")
                            .arg(missingFonts.join(QStringLiteral(", "))));
        if (args.first().startsWith(prefix)) {
            const QString key = args.first().mid(prefix.size());
            if (!KliceSestav().contains(key))
                return Fail(QStringLiteral("reports: %1").arg(KliceSestav().join(QStringLiteral(", "))));
            TVolbySestavy volby;
            volby.png = parser.value(png);
            volby.pdf = parser.value(pdf);
            bool pageOk = false;
            volby.stranka = parser.value(page).toInt(&pageOk);
            if (!pageOk)
                return Fail(QStringLiteral("--page must be a whole number"));
            volby.tiskVse = parser.isSet(printAll);
            volby.slozkaDat = parser.value(data);
            volby.vystup = parser.value(out);
            const QString druh = parser.value(kind);
            if (druh != QLatin1String("plocha") && druh != QLatin1String("vymera"))
                return Fail(QStringLiteral("--kind must be plocha or vymera"));
            volby.vymery = druh == QLatin1String("vymera");
            return KresliSestavu(key, volby);
        }
        TVolbyTabulky volby;
        volby.png = parser.value(png);
        volby.pdf = parser.value(pdf);
        volby.tiskVse = parser.isSet(printAll);
        volby.slozkaDat = parser.value(data);
        volby.vystup = parser.value(out);
        if (args.first() == QLatin1String("all")) {
            if (volby.pdf.isEmpty())
                return Fail(QStringLiteral("all prints through the PDF printer: give --pdf FILE"));
            return TiskniVsechnyTabulky(volby);
        }
        volby.detail = parser.isSet(detail);
        bool stranaOk = false;
        volby.stranka = parser.value(page).toInt(&stranaOk);
        if (!stranaOk || volby.stranka < 1 || volby.stranka > 4)
            return Fail(QStringLiteral("--page of a table must be 1 to 4"));
        if (!NazvyTabulek().contains(args.first()))
            return Fail(QStringLiteral("tables: %1").arg(NazvyTabulek().join(QStringLiteral(", "))));
        return KresliTabulku(args.first(), volby);
#else
        return Fail(QStringLiteral("this build draws no tables or reports (configure with the tests)"));
#endif
    }
    bool ok = false;
    const int resolution = parser.value(ppi).toInt(&ok);
    if (!ok || resolution < 24 || resolution > 1200)
        return Fail(QStringLiteral("--ppi must be a whole number from 24 to 1200"));
    const int pageNumber = parser.value(page).toInt(&ok);
    if (!ok || pageNumber != 1)
        return Fail(QStringLiteral("the test page has page 1 only"));
    const QStringList missing = lhp::MissingMappedFonts();
    if (!missing.isEmpty())
        return Fail(QStringLiteral("fonts not installed: %1 (package fonts-liberation)").arg(missing.join(QStringLiteral(", "))));

    try {
        const Installed installed;
        return parser.isSet(png) ? RenderPng(parser.value(png), resolution) : RenderPdf(parser.value(pdf));
    } catch (const Exception& e) {
        return Fail(e.Message);
    }
}
