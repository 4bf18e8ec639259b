// The title page: its painter and the routines that show and print it.
#include "reports/UQuib0.h"

#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "platform/Exception.h"
#include "reports/CtiIni.h"
#include "reports/LesniCelekSestav.h"
#include "reports/SouctyTabulek.h"
#include "reports/TiskFormulare.h"
#include "reports/Uquib1.h"

#include <cmath>

namespace {

// Class names by which open forms are looked up.
const QString kTrida = QStringLiteral("TFQuib0");
const QString kTridaTab1 = QStringLiteral("TFQuib1");

// A form made for one piece of work is closed again after it.
struct ZavriPozdeji {
    // Null means nothing is to be closed.
    TFormular* f = nullptr;
    ~ZavriPozdeji()
    {
        if (f)
            f->Close();
    }
};

// Draws on one canvas with one page scale. Text in inches goes through `Px`/`Py`; text and lines
// in character cells and rows go through `Rx`/`Ry`.
class Malir {
public:
    Malir(TOMira& m, lhp::Canvas& c) : m_(m), c_(c) {}

    // Sets every font attribute, not only the changed ones, so a style left by an earlier call,
    // such as bold, never carries over.
    void Pismo(int velikost, bool tucne)
    {
        c_.font.name = QStringLiteral("Arial");
        c_.font.size = velikost;
        c_.font.bold = tucne;
        c_.font.italic = false;
        c_.font.underline = false;
        c_.font.strikeOut = false;
        c_.font.charset = 238;
    }
    // In inches.
    void TextP(double x, double y, const QString& t) { c_.TextOut(m_.Px(x), m_.Py(y), t); }
    // In cells and rows.
    void Text(double x, double y, const QString& t) { c_.TextOut(m_.Rx(x), m_.Ry(y), t); }
    void Cara(double x1, double y1, double x2, double y2)
    {
        c_.MoveTo(m_.Rx(x1), m_.Ry(y1));
        c_.LineTo(m_.Rx(x2), m_.Ry(y2));
    }
    // The first point moves the pen and each later point draws to it; an empty list draws nothing.
    // A closed box needs its first point repeated at the end.
    void Cesta(std::initializer_list<std::pair<double, double>> body)
    {
        bool prvni = true;
        for (const auto& [x, y] : body) {
            prvni ? c_.MoveTo(m_.Rx(x), m_.Ry(y)) : c_.LineTo(m_.Rx(x), m_.Ry(y));
            prvni = false;
        }
    }

private:
    TOMira& m_;
    lhp::Canvas& c_;
};

}  // namespace

TFQuib0::TFQuib0() : TFormular(kTrida) {}
TFQuib0::~TFQuib0() = default;

void TFQuib0::Sest(lhp::Canvas& canvas)
{
    TFQuibGlo& glo = QuibGlo();
    // The totals come from table 1's working dataset. When table 1's form is not open it is made
    // here, and `zavri1` closes it when Sest returns.
    TFQuib1* tab1 = NajdiFormular<TFQuib1>(kTridaTab1);
    ZavriPozdeji zavri1;
    if (!tab1) {
        tab1 = &VytvorFormular<TFQuib1>();
        zavri1.f = tab1;
    }

    Malir m(MiraA0, canvas);
    // Arial 10 is set before the scale, so the cells and rows are measured in that font.
    m.Pismo(10, false);
    MiraA0.NastavMiru(canvas);
    // The scale is set from this canvas before any position is converted, so the screen and the
    // printer get the same layout.
    MiraA0.NastavOkraj(canvas, -0.2, -0.2);

    TLesniCelek* celek = LesniCelekVzdy();
    // Reloaded on every paint, so the FETAT figures below come from the stored header.
    celek->nactiSE();
    const TLHC* lhc = celek->GetLHC();
    // The whole unit as the title page shows it (SouctyTabulek.h).
    const TSouctyTab1 radky(*tab1->Pracovni);

    // Heading.
    const bool nemecky = glo.NemeckeTexty;
    m.Pismo(12, true);
    m.TextP(1, 1, QStringLiteral("Tabulka: 0"));
    m.Pismo(10, false);
    m.TextP(1, 1.4, QString::fromUtf8("Název lesního hosp. celku:"));
    m.Pismo(10, true);
    m.TextP(2.8, 1.4, glo.VypLHC_NAZ);
    m.Pismo(14, true);
    // German texts take precedence over the plan kind; otherwise `JeOsnova` chooses the outline
    // heading instead of the plan heading.
    m.TextP(3, 1.8, nemecky        ? QStringLiteral("FORSTEINRICHTUNGSPLAN")
                    : glo.JeOsnova ? QString::fromUtf8("LESNÍ HOSPODÁŘSKÁ OSNOVA")
                                   : QString::fromUtf8("LESNÍ HOSPODÁŘSKÝ PLÁN"));
    m.Pismo(10, false);
    m.TextP(1, 2.3, nemecky        ? QString::fromUtf8("FEP-Gültigkeit:")
                    : glo.JeOsnova ? QStringLiteral("Platnost LHO:")
                                   : QStringLiteral("Platnost LHP:"));
    m.Pismo(10, true);
    m.TextP(2, 2.3, glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO);
    m.Pismo(10, false);
    m.TextP(1, 2.5, QString::fromUtf8("Lesní úřad:"));

    // Offices and regions; a blank second or third office takes no line.
    m.Pismo(8, false);
    // Line step of the office list: 1.2 times the height of an 8-point "A" on this canvas, in its
    // pixels. For example, a height of 25 gives 30.
    const int krok = static_cast<int>(std::lround(1.2 * canvas.TextHeight(QStringLiteral("A"))));
    // The list starts level with the "Lesní úřad:" label, placed in inches, and then moves in
    // pixel steps, so it does not follow the row grid.
    int y = MiraA0.Py(2.5);
    const int x2 = MiraA0.Px(2);
    canvas.TextOut(x2, y, glo.VypLES_URAD);
    // Only non-blank extra offices move y down; with both blank, the region line comes one step
    // below the first office.
    for (const QString* urad : {&glo.VypLES_URAD1, &glo.VypLES_URAD2})
        if (!urad->trimmed().isEmpty()) {
            y += krok;
            canvas.TextOut(x2, y, *urad);
        }
    y += krok;
    m.Pismo(10, false);
    canvas.TextOut(MiraA0.Px(1), y, QString::fromUtf8("Lesní oblast:"));
    m.Pismo(8, false);
    canvas.TextOut(x2, y, glo.VypLES_OBL);
    if (!glo.VypLES_OBL1.trimmed().isEmpty()) {
        y += krok;
        canvas.TextOut(x2, y, glo.VypLES_OBL1);
    }
    m.Pismo(10, false);

    // Ownership block.
    m.Text(55, 27, QString::fromUtf8("Výměra pozemků určených k plnění funkcí lesa"));
    // The x is in inches, like the labels above, but the y is row 29, level with the first
    // ownership row.
    canvas.TextOut(MiraA0.Px(1), MiraA0.Ry(29), QString::fromUtf8("Druh vlastnictví"));
    // Each kind pairs its printed name with the key that is passed to `TitulniList`.
    const std::pair<const char*, const char*> vlastnici[] = {
        {"stát", "Stat"}, {"obec", "Obec"}, {"jiná právnická osoba", "Prav_os"}, {"fyzická osoba", "Fyz_os"}};
    for (int i = 0; i < 4; ++i) {
        // Rows 29, 31, 33 and 35 sit between the thin rules at 28.5, 30.5, 32.5 and 34.5 and the
        // frame at 36.5.
        const double r = 29 + 2 * i;
        m.Pismo(10, false);
        m.Text(33, r, QString::fromUtf8(vlastnici[i].first));
        m.Text(76, r, QStringLiteral("ha"));
        m.Pismo(10, true);
        // Areas are right-aligned at column 74, left of the divider at 75; "ha" stands at 76.
        TextOutVpravo(canvas, MiraA0.Rx(74), MiraA0.Ry(r),
                      FormatMaskF(QStringLiteral("10.2"), radky.TitulniList(vlastnici[i].second)));
    }

    // Pixel width of a tenth of a cell; thick lines are three times this.
    const int w = MiraA0.Rx(0.1) - MiraA0.Rx(0);
    const auto tenke = [&canvas, w] {
        canvas.pen.width = w;
        canvas.pen.style = lhp::PenStyle::Solid;
    };
    const auto silne = [&canvas, w] {
        canvas.pen.width = 3 * w;
        canvas.pen.style = lhp::PenStyle::Solid;
    };
    tenke();
    for (double r : {28.5, 30.5, 32.5, 34.5})
        m.Cara(54, r, 96, r);
    m.Cara(75, 28.5, 75, 36.5);
    silne();
    // Closed outer frame; the first point is repeated to close it.
    m.Cesta({{54, 26.5}, {96, 26.5}, {96, 36.5}, {54, 36.5}, {54, 26.5}});

    // Summary row.
    m.Pismo(10, true);
    const auto desetiny = [](double v) { return FormatMaskF(QStringLiteral("10.2"), v); };
    // One value per summary column. The seventh and ninth columns each add up two records.
    const QString hodnoty[9] = {
        desetiny(radky.TitulniList("LesniP")),
        desetiny(radky.TitulniList("Plocha")),
        FormatMaskF(QStringLiteral("10.0"), radky.TitulniList("Zasoba")),
        FormatMaskD(QStringLiteral("10"), lhc->FETAT),
        FormatMaskD(QStringLiteral("10"), lhc->FETAT_TO),
        FormatMaskD(QStringLiteral("10"), lhc->FETAT_TV),
        desetiny(radky.TitulniList("Plo_Sku_Pro_40N") + radky.TitulniList("Plo_Sku_Pror_N")),
        desetiny(radky.TitulniList("Plo_Pror")),
        desetiny(radky.TitulniList("Zal_hol") + radky.TitulniList("Zal_tez")),
    };
    // Centres of the nine columns between the vertical rules drawn below. For example, (11+20.5)/2
    // = 15.75, and the last, narrower column gives (87+96)/2 = 91.5.
    const double stredy[9] = {15.75, 25.25, 34.75, 44.25, 53.75, 63.25, 72.75, 82.25, 91.5};
    // Row 51 lies between the rules at rows 50 and 53.
    for (int i = 0; i < 9; ++i)
        TextOutNaStred(canvas, MiraA0.Rx(stredy[i]), MiraA0.Ry(51), hodnoty[i]);

    // Summary table lines.
    tenke();
    m.Cara(11, 44, 30, 44);
    m.Cara(30, 40, 30, 53);
    m.Cara(20.5, 44, 20.5, 48);
    m.Cara(20.5, 50, 20.5, 53);
    m.Cara(11, 48, 96, 48);
    m.Cara(11, 50, 96, 50);
    for (double x : {39.5, 77.5, 87.0}) {
        m.Cara(x, 40, x, 48);
        m.Cara(x, 50, x, 53);
    }
    m.Cara(58.5, 44, 58.5, 48);
    m.Cara(58.5, 50, 58.5, 53);
    m.Cara(68, 42, 68, 53);
    m.Cara(96, 40, 96, 53);
    m.Cara(68, 40, 96, 40);
    m.Cara(49, 53, 96, 53);
    m.Cara(49, 44, 68, 44);
    silne();
    // One open thick path: from (49,48) up to row 42, along to column 68, up to row 40, left to
    // column 11, down to row 53 and back to (49,50).
    m.Cesta({{49, 48}, {49, 42}, {68, 42}, {68, 40}, {11, 40}, {11, 53}, {49, 53}, {49, 50}});

    // Summary headings.
    m.Pismo(10, false);
    // Fractional rows such as 45.4 shift a text within its row.
    const struct {
        const char* text;
        double x, y;
    } nadpisy[] = {
        {"Pozemky určené", 12, 41}, {"k plnění funkcí lesa", 12, 42}, {"Celkem", 12, 45.4},
        {"Z toho", 21, 44.3},       {"porostní", 21, 45.4},           {"půda", 21, 46.6},
        {"Zásoba", 31, 43.5},       {"ha", 20, 48.5},                 {"m3 b.k.", 46, 48.5},
        {"ha", 81, 48.5},           {"Maximální celková výše těžeb", 41, 40.5},
        {"z toho", 56, 42.5},       {"mýtní", 52, 45.5},              {"předmýtní", 59, 45.5},
        {"Minimální", 69, 41},      {"plošný", 69, 42},               {"rozsah", 69, 43},
        {"výchovy", 69, 44},        {"do 40 let", 69, 45},            {"Proře-", 79, 43},
        {"závky", 79, 44},          {"Zales-", 89, 43},               {"nění", 89, 44},
    };
    for (const auto& n : nadpisy)
        m.Text(n.x, n.y, QString::fromUtf8(n.text));

    // Author box.
    tenke();
    // Author box, split at column 81 between author and date.
    m.Cesta({{56, 62}, {96, 62}, {96, 65}, {56, 65}, {56, 62}});
    m.Cara(81, 62, 81, 65);
    m.Text(65, 60, QStringLiteral("Vyhotovil"));
    m.Text(85, 60, QStringLiteral("dne"));
}

void TFQuib0::BBTiskClick()
{
    // Guards the form while the job runs, so a close in the meantime does not free it under Sest.
    TPraceFormulare prace(*this);
    TVolbyTisku volby;
    volby.orientace = lhp::PageOrientation::Portrait;
    // Lets the print notice be drawn before the paint starts.
    volby.zpracovatZpravy = true;
    TiskniTabulku(volby, [this](lhp::Canvas& c) { Sest(c); });
}

void ZobrazTab0()
{
    // Without table 1's computed data there is nothing to total.
    if (!CtiIniTab1()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    // Table 1's form is kept open for the whole showing, so Sest finds it and does not make its
    // own.
    ZavriPozdeji zavri1;
    if (!NajdiFormular(kTridaTab1))
        zavri1.f = &VytvorFormular<TFQuib1>();
    TFQuib0* otevreny = NajdiFormular<TFQuib0>(kTrida);
    TFQuib0& f = otevreny ? *otevreny : VytvorFormular<TFQuib0>();
    // A fresh portrait picture on each showing, so nothing of an earlier paint remains.
    NovyObrazekStranky(f.Image1, false);
    ZobrazNamalovanyFormular(f, !otevreny, [&] {
        // When no picture exists, nothing is painted, but the form is still shown.
        if (f.Image1)
            f.Sest(f.Image1->PictureCanvas());
    });
}

void TiskniTab0(bool& pokracovat)
{
    // A failed gate clears the flag, which stops the rest of the print-all run.
    if (!CtiIniTab1()) {
        pokracovat = false;
        return;
    }
    lhp::Printer* tiskarna = lhp::CurrentPrinter();
    // With no printer the step is skipped, but the run goes on.
    if (!tiskarna)
        return;
    ZavriPozdeji zavri1;
    if (!NajdiFormular(kTridaTab1))
        zavri1.f = &VytvorFormular<TFQuib1>();
    TFQuib0* otevreny = NajdiFormular<TFQuib0>(kTrida);
    TFQuib0& f = otevreny ? *otevreny : VytvorFormular<TFQuib0>();
    TPraceFormulare prace(f);
    // Declared after `prace`, so a form made here is closed while the guard still holds it.
    ZavriPozdeji zavri0;
    if (!otevreny)
        zavri0.f = &f;
    lhp::UI().ProcessPendingMessages();
    // Paints onto the current page of the print-all job; this step neither begins nor ends the
    // job.
    f.Sest(tiskarna->PrinterCanvas());
}
