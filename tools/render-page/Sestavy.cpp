// Drawing a report: the unit is loaded and computed as the headless
// computation tool does, then the report's opener builds its window, whose
// previewed page is saved, or whose "Tisk" prints the page through the PDF
// printer.
#include "tools/render-page/Sestavy.h"

#include "app/Formulare.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/Startup.h"
#include "platform/UserInteraction.h"
#include "platform/paint/PainterCanvas.h"
#include "tools/render-page/Jednotka.h"
#include "reports/USestCanvas.h"
#include "reports/USestCanvasPloTab.h"
#include "reports/USestCanvasPloTabA.h"
#include "reports/USestCanvasPloTabSum.h"
#include "reports/USestCanvasRekap.h"
#include "reports/USestCanvasZales.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <functional>
#include <vector>

namespace {

// One drawable report, where each entry sets exactly one of zobraz and zobrazDruh. KresliSestavu
// calls zobrazDruh when it is set and zobraz otherwise, and a report whose tiskniVse is empty is
// refused with --print-all.
struct TSestava {
    const char* klic;
    std::function<void()> zobraz;          // the opener of the preview
    std::function<void(bool&)> tiskniVse;  // the print-all step, if any
    std::function<void(TSpecOfArea)> zobrazDruh;  // instead of zobraz: by the area kind
};

// The fixed list s serves only as the starting copy for sZales, and sZales is what every caller
// sees: the fourteen fixed reports in order, then the ten afforestation variants, 24 entries in
// all. Both vectors are built once, on the first call.
const std::vector<TSestava>& Sestavy()
{
    static const std::vector<TSestava> s = {
        {kSCQuib6, ZobrazSestavuTab6, TiskniSestavuTab6, {}},
        {kSCRekap, ZobrazSestavuRekap, {}, {}},
        {kSCRekVych, ZobrazSestavuRekVych, {}, {}},
        {kSCPloTabLeva, {}, {}, [](TSpecOfArea druh) { ZobrazSestavuPloTab(true, druh); }},
        {kSCPloTabPrava, {}, {}, [](TSpecOfArea druh) { ZobrazSestavuPloTab(false, druh); }},
        // The special reports of single storeys, phenotype classes and
        // tending (no print-all step).
        {kSCMelDrN, [] { ZobrazSestavuMelDr(false); }, {}, {}},
        {kSCMelDrP, [] { ZobrazSestavuMelDr(true); }, {}, {}},
        {kSCDuvTO, [] { ZobrazSestavuDuvTO(false); }, {}, {}},
        {kSCDuvTON, [] { ZobrazSestavuDuvTO(true); }, {}, {}},
        {kSCGenKl, ZobrazSestavuGenKl, {}, {}},
        {kSCVych, ZobrazSestavuVychova, {}, {}},
        {kSCPloTabSum, {}, {}, ZobrazSestavuPloTabSum},
        {kSCPloTabSirka, {}, {}, ZobrazSestavuPloTabVerzeA},
        {kSCZalDre, ZobrazSestavuZalDre, {}, {}},
    };
    static const std::vector<TSestava> sZales = [] {
        // The ten variants of planned afforestation, by their keys.
        std::vector<TSestava> v = s;
        // Each lambda captures druh by value, so every appended entry opens its own variant, and
        // its key is whatever VariantaZales gives for that kind.
        for (TDruhZal druh : {cel, hol, vyl, tez, zal1, zal2, zal3, zal4, zal5, zal6})
            v.push_back({VariantaZales(druh).klic, [druh] { ZobrazSestavuZales(druh); }, {}, {}});
        return v;
    }();
    return sZales;
}

}  // namespace

// The keys come in table order; main checks the command-line key against this list before it calls
// KresliSestavu.
QStringList KliceSestav()
{
    QStringList k;
    for (const TSestava& s : Sestavy())
        k << QLatin1String(s.klic);
    return k;
}

int KresliSestavu(const QString& klic, const TVolbySestavy& volby)
{
    const TSestava* sestava = nullptr;
    // The loop does not stop at a match, so if a key appeared twice, the last entry with it would
    // be drawn.
    for (const TSestava& s : Sestavy())
        if (klic == QLatin1String(s.klic))
            sestava = &s;
    if (!sestava)
        return ChybaKresleni(QStringLiteral("no report %1").arg(klic));
    // Declared before the try block, so the object lives through every return path and through the
    // catch.
    TUklidKresleni uklid;
    try {
        // A failed preparation returns 1 directly, without going through ChybaKresleni.
        if (!PripravKresleni(volby.slozkaDat, volby.vystup))
            return 1;
        std::shared_ptr<lhp::PdfPrinter> tiskarna;
        // A printer is installed only with --pdf, and before the report is opened; with --png the
        // run has no printer of its own.
        if (!volby.pdf.isEmpty()) {
            tiskarna = std::make_shared<lhp::PdfPrinter>(volby.pdf);
            tiskarna->SetTitle(klic);
            lhp::SetPrinter(tiskarna);
        }
        // Print-all needs both a step and a printer, and is checked in that order. A report
        // without a step is refused for that reason even when --pdf is missing.
        if (volby.tiskVse) {
            if (!sestava->tiskniVse)
                return ChybaKresleni(QStringLiteral("%1 has no print-all step").arg(klic));
            if (!tiskarna)
                return ChybaKresleni(QStringLiteral("--print-all prints through --pdf"));
            return TiskniJakoTiskVse(*tiskarna, sestava->tiskniVse);
        }
        if (sestava->zobrazDruh)
            sestava->zobrazDruh(volby.vymery ? soaVymera : soaPlocha);
        else
            sestava->zobraz();
        // The opened form is looked up by its report name, and the last match wins. A form with
        // that name that is not a TFSestCanvas casts to null and is reported as not opened.
        TFSestCanvas* f = nullptr;
        for (TFormular* o : OtevreneFormulare())
            if (o->JmenoSestavy() == klic)
                f = dynamic_cast<TFSestCanvas*>(o);
        if (!f)
            return ChybaKresleni(QStringLiteral("the report was not opened"));
        const int pocet = int(f->CBStranka.Items.size());
        // A report with an empty page combo counts as one page and accepts only page 1. For
        // example, with 3 pages, --page 4 fails with "the report has 3 page(s)"; with 0 pages,
        // page 1 passes and the combo is left alone.
        if (volby.stranka < 1 || volby.stranka > std::max(pocet, 1))
            return ChybaKresleni(QStringLiteral("the report has %1 page(s)").arg(std::max(pocet, 1)));
        if (pocet > 0) {
            // The 1-based page becomes the combo index, and the combo's change handler is then run
            // for it by hand.
            f->CBStranka.ItemIndex = volby.stranka - 1;
            f->CBStrankaChange();
        }
        if (!volby.png.isEmpty()) {
            // With --png, the preview's page picture Image1 is saved, and it must be an
            // image-backed picture.
            const auto* obrazek = dynamic_cast<const lhp::ImagePagePicture*>(f->Image1.get());
            if (!obrazek)
                return ChybaKresleni(QStringLiteral("the report was not drawn"));
            if (!obrazek->Image().save(volby.png, "PNG"))
                return ChybaKresleni(QStringLiteral("cannot write %1").arg(volby.png));
            return 0;
        }
        // "Tisk" with the page as the range.
        f->CBTiskOd.ItemIndex = volby.stranka - 1;
        f->CBTiskDo.ItemIndex = volby.stranka - 1;
        f->Tiskni();
        return QFileInfo(volby.pdf).isFile() ? 0 : ChybaKresleni(QStringLiteral("no PDF written"));
    } catch (const Exception& e) {
        return ChybaKresleni(e.Message);
    }
}
