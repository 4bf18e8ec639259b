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
#include "platform/UserInteraction.h"

const char* const kZatimNeniKDispozici = "Tato funkce zatím není k dispozici.";

void TSluzbySestav::Zatim()
{
    lhp::UI().ShowMessage(QString::fromUtf8(kZatimNeniKDispozici));
}

namespace {

void Zavri(std::initializer_list<const char*> tridy)
{
    for (const char* trida : tridy)
        ZavriFormular(QLatin1String(trida));
}

}  // namespace

void TSluzbySestav::ZavriSestavyCanvas()
{
    ZavriFormulareTridy(QStringLiteral("TFSestCanvas"));
}

void TSluzbySestav::ZobrazTab0() { ::ZobrazTab0(); }
void TSluzbySestav::ZobrazTab1() { ::ZobrazTab1(); }
void TSluzbySestav::ZobrazTab1D() { ::ZobrazTab1D(); }
void TSluzbySestav::ZavriTab1() { ::ZavriTab1(); }
void TSluzbySestav::ZavriTab2() { ::ZavriTab2(); }
void TSluzbySestav::ZavriTab3() { ::ZavriTab3(); }
void TSluzbySestav::ZavriTab4() { Zavri({"TFQuib4", "TFQuib4D"}); }
void TSluzbySestav::ZavriTab5() { Zavri({"TFQuib5", "TFQuib5D"}); }
void TSluzbySestav::ZavriTab6() { Zavri({"TFQuib6", "TFQuib6D"}); }
void TSluzbySestav::ZavriTVychod() { Zavri({"TFTVychod"}); }
void TSluzbySestav::ZavriTab1D() { Zavri({"TFQuib1D"}); }

// Tables 2 and 3.
void TSluzbySestav::ZobrazTab2() { ::ZobrazTab2(); }
void TSluzbySestav::ZobrazTab2D() { ::ZobrazTab2D(); }
void TSluzbySestav::ZobrazTab3(bool detail) { ::ZobrazTab3(detail); }
void TSluzbySestav::ZobrazTab3D(bool detail) { ::ZobrazTab3D(detail); }

void TSluzbySestav::ZobrazHlTisk()
{
    lhp::UI().ShowPrintNotice();
}

void TSluzbySestav::ZavriHlTisk()
{
    lhp::UI().ClosePrintNotice();
}

namespace {

void Brana(bool (*brana)(), bool& pokracovat)
{
    if (!brana())
        pokracovat = false;
}

}  // namespace

void TSluzbySestav::TiskniTab0(bool& pokracovat) { ::TiskniTab0(pokracovat); }
void TSluzbySestav::TiskniTab1(bool& pokracovat) { ::TiskniTab1(pokracovat); }
void TSluzbySestav::TiskniTab2(bool& pokracovat) { ::TiskniTab2(pokracovat); }
void TSluzbySestav::TiskniTab3(bool detail, bool& pokracovat) { ::TiskniTab3(detail, pokracovat); }
void TSluzbySestav::TiskniTab4(bool& pokracovat) { Brana(CtiIniTab4, pokracovat); }
void TSluzbySestav::TiskniTab5(bool& pokracovat) { Brana(CtiIniTab5, pokracovat); }
void TSluzbySestav::TiskniEtat(bool vyclenitRezervace, bool vyclenitNPR, bool& pokracovat)
{
    ::TiskniEtat(vyclenitRezervace, vyclenitNPR, pokracovat);
}
void TSluzbySestav::ZobrazEtat(bool vyclenitRezervace, bool vyclenitNPR) { ::ZobrazEtat(vyclenitRezervace, vyclenitNPR); }

void TSluzbySestav::ZobrazSestavuTab6() { ::ZobrazSestavuTab6(); }
void TSluzbySestav::TiskniSestavuTab6(bool& pokracovat) { ::TiskniSestavuTab6(pokracovat); }

void TSluzbySestav::ZobrazSestavuRekap() { ::ZobrazSestavuRekap(); }
void TSluzbySestav::ZobrazSestavuRekVych() { ::ZobrazSestavuRekVych(); }
void TSluzbySestav::ZobrazSestavuPloTab(bool levaStrana, TSpecOfArea druhPlochy)
{
    ::ZobrazSestavuPloTab(levaStrana, druhPlochy);
}

// The area table's summary and version A.
void TSluzbySestav::ZobrazSestavuPloTabSum(TSpecOfArea druhPlochy) { ::ZobrazSestavuPloTabSum(druhPlochy); }
void TSluzbySestav::ZobrazSestavuPloTabVerzeA(TSpecOfArea druhPlochy) { ::ZobrazSestavuPloTabVerzeA(druhPlochy); }

// The afforestation reports.
void TSluzbySestav::ZobrazSestavuZales(TDruhZal druh) { ::ZobrazSestavuZales(druh); }
void TSluzbySestav::ZobrazSestavuZalDre() { ::ZobrazSestavuZalDre(); }
