// The print form of table 5: reading the work table into the sums, the
// painter and the routines around it.
#include "reports/Uquib5.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/MalirTabulky45.h"
#include "reports/SouctyTabulek.h"
#include "reports/Tabulka5Data.h"
#include "reports/TiskFormulare.h"
#include "reports/Uquib4.h"

namespace {

// The class name under which the print form is found, shown and closed.
const QString kTrida = QStringLiteral("TFQuib5");

void Nadpisy(TMalirTabulky45& m, const TNadpisTab5* od, const TNadpisTab5* po)
{
    // Walks the half-open range [od, po); an entry with no text in the current language is
    // skipped.
    for (const TNadpisTab5* n = od; n != po; ++n) {
        const char* text = m.Nemecky() ? n->nemecky : n->cesky;
        if (!text)
            continue;
        // Czech headings are always 10 pt; German ones take their own size.
        const int velikost = m.Nemecky() ? n->velikostNemecky : 10;
        m.Pismo("Arial", velikost, true);
        const double x = m.Nemecky() ? n->xNemecky : n->xCesky;
        const double y = m.Nemecky() ? n->yNemecky : n->yCesky;
        if (n->otoceny)
            m.TextOtoceny(x, y, QString::fromUtf8(text));
        else
            m.Text(x, y, QString::fromUtf8(text));
        // After another size the font goes back to Arial 10 bold, which the next heading and the
        // caller expect.
        if (velikost != 10)
            m.Pismo("Arial", 10, true);
    }
}

// The area and the three stocks of a row, each only when above 0.
void Hodnoty(TMalirTabulky45& m, double y, const double (&radek)[5])
{
    // Element 1 of the row is never printed: the area goes in column 40 and elements 2 to 4 in
    // columns 52, 64 and 76 (for example, i = 4 gives 52 + 24 = 76).
    if (radek[0] > 0)
        m.TextVpravo(40, y, FormatMaskF(QStringLiteral("10.2"), radek[0]));
    for (int i = 2; i < 5; ++i)
        if (radek[i] > 0)
            m.TextVpravo(52 + 12 * (i - 2), y, FormatMaskF(QStringLiteral("10.0"), radek[i]));
}

}  // namespace

TFQuib5::TFQuib5() : TFormular(kTrida)
{
    SetCaption(QString::fromUtf8("LHP -  Zákl. údaje dle hosp. způsobů, kategorií a tvarů lesa"));
    Pracovni = lhp::NewTable(QStringLiteral("TABULKA5.DB"), kQuibPracovni);
}

TFQuib5::~TFQuib5() = default;

void TFQuib5::CtiTabulku()
{
    // `SumTab` is replaced whole on every paint, so sums from an earlier paint never add up.
    SumTab = SouctyTab5(*Pracovni);
}

void TFQuib5::SestTab5(lhp::Canvas& canvas)
{
    TMalirTabulky45 m(*this, canvas);
    TFQuibGlo& glo = QuibGlo();

    m.Pismo("Courier New", 10, false);
    const int ppi = canvas.PixelsPerInch();
    NastavMiru(canvas);
    NastavOkraj(canvas, 0.75, 1);

    m.Pismo("Arial", 12, true);
    m.Text(5, 1, m.Jazyk("Tabulka: 5", "Tabelle: 5"));
    m.Text(5, 3, m.Jazyk("Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa",
                         "Grundangaben nach den Wirtschaftsformen, Kategorien und Waldformen"));
    m.Text(25, 1, glo.VypLHC_NAZ);
    m.UrciZakladniPero(ppi);
    m.Zakladni();
    m.Pismo("Arial", 10, false);
    m.Text(70, 1, glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO);

    // The sums are read before any figure is painted.
    CtiTabulku();

    // The fixed rules: `svisla` picks a vertical at x = `u` from `od` to `po`, otherwise a
    // horizontal at y = `u`.
    for (const TCaraTab5& c : kCaryTab5)
        c.svisla ? m.Svisla(c.u, c.od, c.po) : m.Vodorovna(c.u, c.od, c.po);
    // Category boundaries run from the category column, form boundaries
    // from the form column.
    for (int k = 1; k <= 12; ++k)
        m.Vodorovna(2 * k + 16.5, k % 3 == 0 ? 7.5 : 14.5, 78.5);

    m.Pismo("Arial", 10, true);
    Nadpisy(m, std::begin(kNadpisyBloku1), std::end(kNadpisyBloku1));
    // Four groups of three form labels, six rows apart from row 17: g = 0 gives rows 17, 19, 21
    // and g = 3 gives rows 35, 37, 39. The German labels start one cell further left.
    for (int g = 0; g <= 3; ++g) {
        const double x = m.Nemecky() ? 17 : 18;
        m.Text(x, 6 * g + 17, m.Jazyk("vysoký", "Hochwald"));
        m.Text(x, 6 * g + 19, m.Jazyk("nízký", "Niederwald"));
        m.Text(x, 6 * g + 21, m.Jazyk("střední", "Mittelwald"));
    }

    m.Pismo("Arial", 8, false);
    for (int i = 0; i < 3; ++i)
        m.Text(36 + 12 * i, 15, QString::number(i + 1));
    // Only nine numbers, rows 17 to 33 (n = 9 gives 2·9 + 15), so the fourth group, the category
    // totals, stays unnumbered.
    for (int n = 1; n <= 9; ++n)
        m.Text(29, 2 * n + 15, QString::number(n));

    m.Pismo("Arial", 10, true);
    // Category h and form f go to row 2·((h−1)·3 + f−1) + 17: h = 1, f = 1 gives 17 and h = 4, f =
    // 3 gives 39. The form totals (index 3) are not read.
    for (int h = 1; h <= 4; ++h)
        for (int f = 1; f <= 3; ++f)
            Hodnoty(m, 2 * ((h - 1) * 3 + f - 1) + 17, SumTab.kat[h - 1][f - 1]);

    Nadpisy(m, std::begin(kNadpisyBloku2), std::end(kNadpisyBloku2));

    m.Pismo("Arial", 8, false);
    for (int i = 0; i < 3; ++i)
        m.Text(36 + 12 * i, 51, QString::number(i + 4));
    // Rows 10 to 12 are numbered at rows 53, 55 and 57; the totals row at 59 gets no number.
    for (int n = 10; n <= 12; ++n)
        m.Text(28, 2 * (n - 10) + 53, QString::number(n));

    m.Pismo("Arial", 10, true);
    // h = 1 to 4 lands on rows 53, 55, 57 and 59, the last being the totals of the selection
    // block.
    for (int h = 1; h <= 4; ++h)
        Hodnoty(m, 2 * (h - 1) + 53, SumTab.katv[h - 1]);

    // Thick frames round the area, conifer and broadleaf columns of the
    // categories and their header, open where the stock heading spans.
    m.Silne();
    m.Cesta({{66.5, 14.5}, {66.5, 34.5}, {30.5, 34.5}, {30.5, 8.5}, {66.5, 8.5}, {66.5, 12.5}});
    m.Cesta({{66.5, 50.5}, {66.5, 58.5}, {30.5, 58.5}, {30.5, 44.5}, {66.5, 44.5}, {66.5, 48.5}});
    // Back to the base pen so that a later paint on the canvas starts from it.
    m.Zakladni();
}

void TFQuib5::BitBtn1Click()
{
    TPraceFormulare prace(*this);
    TVolbyTisku volby;
    volby.orientace = lhp::PageOrientation::Portrait;
    TiskniTabulku(volby, [this](lhp::Canvas& c) { SestTab5(c); });
}

// No extra height is passed, since the layout of table 5 never grows.
void ZobrazTab5() { ZobrazTabulkuNaStranu<TFQuib5>(CtiIniTab5, kTrida, 66, &TFQuib5::SestTab5); }

void PrekresliTab5() { PrekresliTabulkuNaStranu<TFQuib5>(CtiIniTab5, kTrida, 66, &TFQuib5::SestTab5); }

void TiskniTab5(bool& pokracovat)
{
    KrokHromadnehoTisku<TFQuib5>(pokracovat, CtiIniTab5, kTrida, [](TFQuib5& f, lhp::Canvas& c) { f.SestTab5(c); });
}

void ZavriTab5()
{
    // Closing table 5 also closes its grid viewer.
    ZavriFormular(kTrida);
    ZavriFormular(QStringLiteral("TFQuib5D"));
}
