/*
 * Forwards each report request of the service object to the free function of the same name in the
 * report units, passing its arguments unchanged. Only closing the detail form of table 1, closing
 * every form of the canvas report class, and showing or closing the print notice are done here.
 * The display, print and close calls do not depend on one another here, so any order of calls is
 * passed straight through.
 */
#include "reports/SluzbySestav.h"

#include "app/Formulare.h"
#include "reports/CtiIni.h"
#include "reports/UQuib0.h"
#include "reports/Uquib1.h"
#include "reports/Uquib2.h"
#include "reports/Uquib3.h"
#include "reports/USestCanvas.h"
#include "reports/USestCanvasPloTab.h"
#include "reports/USestCanvasPloTabA.h"
#include "reports/USestCanvasPloTabSum.h"
#include "reports/USestCanvasRekap.h"
#include "reports/USestCanvasZales.h"
#include "reports/Uquibet.h"
#include "reports/Umeldrev.h"
#include "reports/Uquib4.h"
#include "reports/Uquib5.h"
#include "reports/Uquib6d.h"
#include "reports/Utvychod.h"
#include "platform/UserInteraction.h"

namespace {

// Closes the forms of the given class names one after another, in list order.
void Zavri(std::initializer_list<const char*> tridy)
{
    for (const char* trida : tridy)
        ZavriFormular(QLatin1String(trida));
}

}  // namespace

// Uses the class-wide closer for "TFSestCanvas", unlike `Zavri`, which closes by each listed name.
void TSluzbySestav::ZavriSestavyCanvas()
{
    ZavriFormulareTridy(QStringLiteral("TFSestCanvas"));
}

// The `::` is needed because each member has the same name as the free function. Without it, the
// member would call itself endlessly.
void TSluzbySestav::ZobrazTab0() { ::ZobrazTab0(); }
void TSluzbySestav::ZobrazTab1() { ::ZobrazTab1(); }
void TSluzbySestav::ZobrazTab1D() { ::ZobrazTab1D(); }
void TSluzbySestav::ZavriTab1() { ::ZavriTab1(); }
void TSluzbySestav::ZavriTab2() { ::ZavriTab2(); }
void TSluzbySestav::ZavriTab3() { ::ZavriTab3(); }
// The one table closer handled here rather than forwarded, by the form class name.
void TSluzbySestav::ZavriTab1D() { Zavri({"TFQuib1D"}); }

// Tables 2 and 3.
void TSluzbySestav::ZobrazTab2() { ::ZobrazTab2(); }
// Same forwarding pattern for the detail viewer of table 2.
void TSluzbySestav::ZobrazTab2D() { ::ZobrazTab2D(); }
// `detail` is passed through unchanged; its meaning belongs to the called routine.
void TSluzbySestav::ZobrazTab3(bool detail) { ::ZobrazTab3(detail); }
// As above, for the detail viewer of table 3.
void TSluzbySestav::ZobrazTab3D(bool detail) { ::ZobrazTab3D(detail); }

// The notice comes from the user-interface service, not from a form of these units.
void TSluzbySestav::ZobrazHlTisk()
{
    lhp::UI().ShowPrintNotice();
}

// Closes the notice that `ZobrazHlTisk` showed.
void TSluzbySestav::ZavriHlTisk()
{
    lhp::UI().ClosePrintNotice();
}

// `pokracovat` is passed by reference, so whatever the print routine writes to it reaches this
// method's caller.
void TSluzbySestav::TiskniTab0(bool& pokracovat) { ::TiskniTab0(pokracovat); }
void TSluzbySestav::TiskniTab1(bool& pokracovat) { ::TiskniTab1(pokracovat); }
void TSluzbySestav::TiskniTab2(bool& pokracovat) { ::TiskniTab2(pokracovat); }
void TSluzbySestav::TiskniTab3(bool detail, bool& pokracovat) { ::TiskniTab3(detail, pokracovat); }
// Both separation flags are passed in order, then `pokracovat` by reference.
void TSluzbySestav::TiskniEtat(bool vyclenitRezervace, bool vyclenitNPR, bool& pokracovat)
{
    ::TiskniEtat(vyclenitRezervace, vyclenitNPR, pokracovat);
}
// The screen counterpart of `TiskniEtat`, with the same two flags.
void TSluzbySestav::ZobrazEtat(bool vyclenitRezervace, bool vyclenitNPR) { ::ZobrazEtat(vyclenitRezervace, vyclenitNPR); }

void TSluzbySestav::ZobrazSestavuTab6() { ::ZobrazSestavuTab6(); }
// `pokracovat` reaches the caller just as for the other print calls.
void TSluzbySestav::TiskniSestavuTab6(bool& pokracovat) { ::TiskniSestavuTab6(pokracovat); }

void TSluzbySestav::ZobrazSestavuRekap() { ::ZobrazSestavuRekap(); }
void TSluzbySestav::ZobrazSestavuRekVych() { ::ZobrazSestavuRekVych(); }
// Side and area kind are passed through in this order.
void TSluzbySestav::ZobrazSestavuPloTab(bool levaStrana, TSpecOfArea druhPlochy)
{
    ::ZobrazSestavuPloTab(levaStrana, druhPlochy);
}

// Tables 4 and 5, the viewer of table 6 and the viewers of the special
// reports.
void TSluzbySestav::ZobrazTab4() { ::ZobrazTab4(); }
// Forwarded unchanged like table 4.
void TSluzbySestav::ZobrazTab5() { ::ZobrazTab5(); }
void TSluzbySestav::ZobrazTab4D() { ::ZobrazTab4D(); }
void TSluzbySestav::ZobrazTab5D() { ::ZobrazTab5D(); }
// The table-6 viewer, which `ZavriTab6` closes through its own forwarded routine.
void TSluzbySestav::ZobrazTab6D() { ::ZobrazTab6D(); }
void TSluzbySestav::ZobrazTVychod() { ::ZobrazTVychod(); }
void TSluzbySestav::ZobrazMelDrevD() { ::ZobrazMelDrevD(); }
void TSluzbySestav::ZobrazDuvTez() { ::ZobrazDuvTez(); }
void TSluzbySestav::ZobrazDuvTezN() { ::ZobrazDuvTezN(); }
void TSluzbySestav::ZobrazHolina() { ::ZobrazHolina(); }
void TSluzbySestav::ZobrazGenKlas() { ::ZobrazGenKlas(); }
// Closers of tables 4 to 6 and tending, each forwarded to its own unit.
void TSluzbySestav::ZavriTab4() { ::ZavriTab4(); }
void TSluzbySestav::ZavriTab5() { ::ZavriTab5(); }
void TSluzbySestav::ZavriTab6() { ::ZavriTab6(); }
void TSluzbySestav::ZavriTVychod() { ::ZavriTVychod(); }
// Print calls of tables 4 and 5, with `pokracovat` by reference.
void TSluzbySestav::TiskniTab4(bool& pokracovat) { ::TiskniTab4(pokracovat); }
void TSluzbySestav::TiskniTab5(bool& pokracovat) { ::TiskniTab5(pokracovat); }

// The special reports of single storeys, phenotype classes and tending.
void TSluzbySestav::ZobrazSestavuMelDr(bool prekrocen) { ::ZobrazSestavuMelDr(prekrocen); }
// `neumistene` is passed through; its meaning belongs to the called routine.
void TSluzbySestav::ZobrazSestavuDuvTO(bool neumistene) { ::ZobrazSestavuDuvTO(neumistene); }
void TSluzbySestav::ZobrazSestavuGenKl() { ::ZobrazSestavuGenKl(); }
void TSluzbySestav::ZobrazSestavuVychova() { ::ZobrazSestavuVychova(); }

// The area table's summary and version A.
void TSluzbySestav::ZobrazSestavuPloTabSum(TSpecOfArea druhPlochy) { ::ZobrazSestavuPloTabSum(druhPlochy); }
// Version A of the area table, taking the same area kind as the summary.
void TSluzbySestav::ZobrazSestavuPloTabVerzeA(TSpecOfArea druhPlochy) { ::ZobrazSestavuPloTabVerzeA(druhPlochy); }

// The afforestation reports.
void TSluzbySestav::ZobrazSestavuZales(TDruhZal druh) { ::ZobrazSestavuZales(druh); }
// Takes no kind, unlike `ZobrazSestavuZales`.
void TSluzbySestav::ZobrazSestavuZalDre() { ::ZobrazSestavuZalDre(); }
