// The print form of table 3: the painters of its pages and the routines
// around them.
#include "reports/Uquib3.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/MalirTabulky.h"
#include "reports/ObrazkyTabulek.h"
#include "reports/SouctyTabulek.h"
#include "reports/Tabulka3Data.h"
#include "reports/TiskFormulare.h"

#include <cmath>

namespace {

const QString kTrida = QStringLiteral("TFQuib3");
// The species-group work table; `SpocitejDreviny` switches `Pracovni` between this name and
// `kDetail`.
const QString kSlhp = QStringLiteral("TABULKA3.DB");
const QString kDetail = QStringLiteral("TABDETA3.DB");

// Rows per printed sheet: a setting of 0 or less would break before the
// first row or never, and a long list would run off the sheet.
int RadkuNaList()
{
    return PocetRadkuNaStranceA3 > 0 ? PocetRadkuNaStranceA3 : 38;
}

double Cislo(lhp::Dataset& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec)).AsFloat();
}

}  // namespace

// What both painters share: the start of a page, the sheet number and the
// work table open while painting.
class TFQuib3::Malir : public TMalirTabulky {
public:
    // Each page is prepared in a fixed order: the canvas is filled over its clip rectangle, the
    // font is set, the scale is taken from the canvas (row height cut to 0.8 for the detailed
    // list), and only then are the margins laid.
    Malir(TFQuib3& f, lhp::Canvas& c) : TMalirTabulky(f, c, QuibGlo().NemeckeTexty), f_(f), glo_(QuibGlo())
    {
        c.FillRect(c.ClipRect());
        Pismo("Courier New", 10, false);
        f.NastavMiru(c);
        if (f.FDetail)
            f.Mira.KoefVysky *= 0.8;
        f.NastavOkraj(c, 1.0, 0.75);
    }
    // Runs on unwinding too, so a painter that stops between `Otevri` and its own `Close` does not
    // leave the work table open.
    ~Malir()
    {
        if (f_.Pracovni->Active())
            f_.Pracovni->Close();
    }

    QString Jazyk3(const TTextTab3& t) const { return Jazyk(t.cesky, t.nemecky); }
    // Arial bold of 1.2 times the current size.
    void Titulek() { Arial(int(std::nearbyint(Platno().font.size * 1.2)), true); }
    // No number is printed for a unit with selection forest; `SestBonita` follows the same rule
    // when it numbers sheet 1 late.
    void CisloListu()
    {
        Arial(10, false);
        if (!glo_.VybernyLes)
            Text(65.5, 2, QString::fromUtf8(kListTab3) + QString::number(n));
    }
    void NovyList()
    {
        if (lhp::Printer* tiskarna = lhp::CurrentPrinter())
            tiskarna->NewPage();
    }
    // The open work table after its first row.
    lhp::Dataset& Otevri()
    {
        // The cursor stands on the first row, which holds the bare-land areas; each painter steps
        // past it before its loop.
        lhp::Dataset& t = *f_.Pracovni;
        t.Open();
        t.First();
        return t;
    }

    TFQuib3& f_;
    TFQuibGlo& glo_;
    // The painters increment this at each sheet break, before `CisloListu` prints it.
    int n = 1;  // the sheet
};

TFQuib3::TFQuib3() : TFormular(kTrida)
{
    SetCaption(QString::fromUtf8("LHP - Základní údaje podle dřevin"));
    for (const char* s : kStrankyTab3)
        TabbedNotebook1 << QString::fromUtf8(s);
    // Starts on the species groups; `SpocitejDreviny` may rename it to the detailed list.
    Pracovni = lhp::NewTable(kSlhp, kQuibPracovni);
}

TFQuib3::~TFQuib3() = default;

void TFQuib3::FormShow()
{
    // Puts the scale corrections back to neutral each time the form is shown.
    Mira.KoefSirky = 1;
    Mira.AbsCastSirky = 0;
    Mira.KoefVysky = 1;
    Mira.AbsCastVysky = 0;
}

void TFQuib3::SpocitejDreviny(bool detail, bool sVyberem)
{
    FDetail = detail;
    NZpracDrev = 0;
    // Without `sVyberem`, the selection count from the last showing is kept, so a print-all pass
    // leaves the form's 3d count alone.
    if (sVyberem)
        NZpracDrevVyb = 0;
    lhp::Dataset& t = *Pracovni;
    if (t.Active())
        t.Close();
    t.SetTableName(detail ? kDetail : kSlhp);
    t.Open();
    // `soucty` serves the summed values of row `r`, so `r` must stay in step with the cursor; this
    // is why every `Next` goes with `++r`.
    const TSouctyTab3 soucty(t, detail);
    int r = 0;
    // The first row (bare land) is skipped and never counted, so `r` starts the loop at 1.
    if (!t.Eof()) {
        t.Next();
        ++r;
    }
    for (; !t.Eof(); t.Next(), ++r) {
        if (soucty.Hodnota(t, r, "Celk") > 0)
            ++NZpracDrev;
        // With selection forest, every row after the first counts, whatever its area; this matches
        // 3d, which prints all rows.
        if (sVyberem && QuibGlo().VybernyLes)
            ++NZpracDrevVyb;
    }
    t.Close();
}

void TFQuib3::SestPlocha(lhp::Canvas& canvas, int p, bool strankovat)
{
    Malir m(*this, canvas);
    // The right edge of the frame is 77 cells on 3a and 78 on 3b, where it meets the shifted right
    // line of the "Celkem" column (7 * 9 + 14 + 1).
    const double R = 77 + p;
    const bool slhp = !FDetail;
    // The first age-class column of the total is one column wider.
    const auto posun = [p](int i) { return p == 1 && i == 9 ? 1 : 0; };

    const auto hlavicka = [&] {
        m.Titulek();
        m.Text(0.5, 0, m.Jazyk3(kTabulkaTab3) + QLatin1Char(p == 0 ? 'a' : 'b'));
        m.Text(0.5, 2, m.Jazyk3(kNadpisPlochaTab3));
        if (m.glo_.VybernyLes && !m.Nemecky())
            m.Text(60, 2, QString::fromUtf8(kPasecnyLes));
        m.Text(20.5, 0, m.glo_.VypLHC_NAZ);
        m.PeroZakladni();
        m.Arial(10, false);
        m.Text(65.5, 0, m.glo_.VypLHC_OD + QLatin1Char('-') + m.glo_.VypLHC_DO);
        m.Cara(0, 4.5, 14.5, 10.5);
        m.Arial(10, true);
        m.Text(0.5, 9, m.Jazyk3(kDrevinaTab3));
        m.Text(5.5, 4.8, m.Jazyk3(kVekovyTab3));
        m.Text(6.5, 6, m.Jazyk3(kStupenTab3));
        for (int i = 1; i <= 9; ++i) {
            // On 3a, `vek` runs 1 to 9; on 3b it runs 10 to 18, and 18 (i = 9, p = 1) heads the
            // total column instead of an age class.
            const int vek = i + 9 * p;
            if (vek != 18)
                m.Text(7 * i + 8.5, 6, FormatMaskD(QStringLiteral("4"), vek));
            else if (m.Nemecky()) {
                m.Arial(8, true);
                m.Text(70, 6, QStringLiteral("Zusammen"));
            } else
                m.Text(70.5, 6, QStringLiteral("Celkem"));
        }
        m.Text(45.5, 9, QStringLiteral("ha"));
        for (int i = 0; i <= 9; ++i)
            m.Svisle(7 * i + 14 + posun(i), 4.5, 8.5);
        m.Svisle(14, 8.5, 10.5);
        m.Vodorovne(14, R, 8.5);
        m.PeroOkraje();
        m.Lomena({{0, 10.5}, {0, 4.5}, {R, 4.5}, {R, 10.5}});
        m.PeroZakladni();
    };
    // Closes the frame under the last of `k` rows; with k = 3 the line lies at 16.5, three double
    // rows below the head bottom at 10.5.
    const auto zaver = [&](int k) {
        m.PeroOkraje();
        m.Vodorovne(0, R, 2 * k + 10.5);
    };

    hlavicka();
    m.CisloListu();
    m.Arial(10, true);
    lhp::Dataset& t = m.Otevri();
    const TSouctyTab3 soucty(t, FDetail);
    int r = 0;
    if (!t.Eof()) {
        t.Next();
        ++r;
    }
    int k = 0;
    for (; !t.Eof(); t.Next(), ++r) {
        // Rows without total area are left out, so `k` counts only printed rows. This is the same
        // test that sets `NZpracDrev`, which sized the screen picture.
        if (!(soucty.Hodnota(t, r, "Celk") > 0))
            continue;
        // A full sheet is closed before the row that would overflow it; with 38 rows per sheet,
        // the 39th printed row is the first row of sheet 2.
        if (strankovat && k == RadkuNaList()) {
            zaver(k);
            m.NovyList();
            hlavicka();
            ++m.n;
            m.CisloListu();
            k = 0;
        }
        ++k;
        // Row `k` spans `y` to `y + 2`, with its text half a row lower: row 1 runs from 10.5 to
        // 12.5 and has its text at 11.
        const double y = 2 * k + 8.5;
        const double radek = 2 * k + 9;
        m.Arial(8, false);
        m.Vodorovne(0, R, y);
        // Only the species groups have a code column (cells 11 to 14). The group name then prints
        // in Arial 10 bold, while a detailed name stays in Arial 8.
        if (slhp)
            m.Text(11.5, radek, FormatMaskD(QStringLiteral("2"), t.FieldByName(QStringLiteral("CDr")).AsInteger()));
        if (slhp)
            m.Arial(10, true);
        m.Text(0.5, radek, t.FieldByName(QStringLiteral("Drevina")).AsString());
        m.Arial(10, true);
        m.Svisle(14, y, y + 2);
        for (int i = 1; i <= 9; ++i) {
            const int vek = i + 9 * p;
            // Column 9 of 3b shows the row total `Celk`; every other column shows its age class.
            // Zero or negative values leave the cell empty.
            const double v = vek == 18 ? soucty.Hodnota(t, r, "Celk") : soucty.Trida(t, r, vek);
            if (v > 0)
                m.TextVpravo(7 * i + 13.5 + posun(i), radek, FormatMaskF(QStringLiteral("9.2"), v));
            m.Svisle(7 * i + 14 + posun(i), y, y + 2);
        }
        if (slhp)
            m.Svisle(11, y, y + 2);
        m.PeroOkraje();
        m.Svisle(0, y, y + 2);
        m.Svisle(R, y, y + 2);
        m.PeroZakladni();
    }
    t.Close();
    zaver(k);
    m.PeroZakladni();
}

void TFQuib3::SestBonita(lhp::Canvas& canvas, bool strankovat, bool vyber)
{
    Malir m(*this, canvas);
    const bool slhp = !FDetail;
    // `vyber` picks the column names: index 1 holds those of the selection forest, index 0 those
    // of 3c.
    const TSloupceBonity& s = kSloupceBonity[vyber ? 1 : 0];

    const auto hlavicka = [&] {
        m.Titulek();
        m.Text(0.5, 0, m.Jazyk3(kTabulkaTab3) + QLatin1Char(vyber ? 'd' : 'c'));
        m.Text(0.5, 2, m.Jazyk3(kNadpisBonitaTab3));
        if (m.glo_.VybernyLes && !m.Nemecky())
            m.Text(60, 2, QString::fromUtf8(vyber ? kVybernyLes : kPasecnyLes));
        m.Text(20.5, 0, m.glo_.VypLHC_NAZ);
        m.PeroZakladni();
        m.Arial(10, false);
        m.Text(65.5, 0, m.glo_.VypLHC_OD + QLatin1Char('-') + m.glo_.VypLHC_DO);
        m.Arial(8, false);
        for (int c = 0; c < 5; ++c)
            m.Text(kCislaSloupcuTab3[c], 9, QString::number(c + 1));
        m.Arial(10, true);
        for (const TNadpisTab3& n : kNadpisyBonitaTab3)
            m.Text(m.Nemecky() ? n.xNemecky : n.xCesky, n.y, m.Jazyk3(n.text));
        m.PeroOkraje();
        m.Lomena({{0, 10.5}, {0, 4.5}, {64, 4.5}, {64, 10.5}});
        m.PeroSilne();
        m.Svisle(36, 6.5, 10.5);
        m.Lomena({{14, 10.5}, {14, 4.5}, {36, 4.5}});
        m.PeroZakladni();
        m.Vodorovne(14, 64, 6.5);
        m.Vodorovne(14, 64, 8.5);
        for (double x : {14, 24, 44})
            m.Svisle(x, 4.5, 10.5);
        m.Svisle(56, 6.5, 10.5);
    };
    const auto zaver = [&](int k) {
        const double y = 2 * k + 10.5;
        m.PeroOkraje();
        m.Vodorovne(0, 64, y);
        m.PeroSilne();
        m.Vodorovne(14, 36, y);
        m.PeroZakladni();
    };

    hlavicka();
    // `N` is the count of the last counting for this page; `j` must reach the same count, which
    // only holds if the list has not changed since.
    const int N = vyber ? NZpracDrevVyb : NZpracDrev;
    int j = 0;
    int k = 0;
    lhp::Dataset& t = m.Otevri();
    const TSouctyTab3 soucty(t, FDetail);
    // The bare-land area is read from the first row before the cursor leaves it; an empty table
    // gives 0.
    const double holina = t.Eof() ? 0 : Cislo(t, s.holina);
    int r = 0;
    if (!t.Eof()) {
        t.Next();
        ++r;
    }
    for (; !t.Eof(); t.Next(), ++r) {
        const double plocha = soucty.Hodnota(t, r, s.plocha);
        // 3d keeps every row and 3c only rows with area, the same tests the two counts in
        // `SpocitejDreviny` use.
        if (!(plocha > 0 || vyber))
            continue;
        ++j;
        if (strankovat && k == RadkuNaList()) {
            zaver(k);
            m.Arial(10, false);
            // Sheet 1 is numbered only when it breaks, because this painter prints no number at
            // its start, so a page that fits on one sheet carries none.
            if (m.n == 1 && !m.glo_.VybernyLes)
                m.Text(65.5, 2, QString::fromUtf8(kListTab3) + QStringLiteral("1"));
            m.NovyList();
            hlavicka();
            ++m.n;
            m.CisloListu();
            k = 0;
        }
        ++k;
        const double y = 2 * k + 8.5;
        const double radek = 2 * k + 9;
        const int cdr = t.FieldByName(QStringLiteral("CDr")).AsInteger();
        m.Arial(8, false);
        m.PeroZakladni();
        m.Vodorovne(0, 64, y);
        m.PeroOkraje();
        m.Svisle(0, y, y + 2);
        m.Svisle(64, y, y + 2);
        m.PeroSilne();
        m.Svisle(14, y, y + 2);
        m.Svisle(36, y, y + 2);
        m.PeroZakladni();
        m.Svisle(14, y, y + 2);
        // The row with code 99 has no inner lines at 24, 44 and 56, so its bare-land text and
        // figure run across them.
        if (cdr != 99)
            for (double x : {24, 44, 56})
                m.Svisle(x, y, y + 2);
        if (slhp) {
            m.Svisle(11, y, y + 2);
            m.Text(11.5, radek, FormatMaskD(QStringLiteral("2"), cdr));
        }
        m.Arial(10, true);
        // Species figures print only for rows before the N-th. With N = 10, rows 1 to 9 print them
        // (row 9 without a site class), and row 10 prints nothing here.
        if (j < N) {
            if (!slhp)
                m.Arial(8, false);
            m.Text(0.5, radek, t.FieldByName(QStringLiteral("Drevina")).AsString());
            m.Arial(10, true);
            // The totals row before the normal-area row has no site class.
            const double bonita = Cislo(t, s.bonita);
            if (j < N - 1 && bonita > 0)
                m.TextVpravo(21.5, radek, FormatMaskF(QStringLiteral("6.2"), bonita));
            const double zasoba = soucty.Hodnota(t, r, s.zasoba);
            // Stock and its share print only together, and only for positive stock.
            if (zasoba > 0) {
                m.TextVpravo(33.5, radek, FormatMaskF(QStringLiteral("10.0"), zasoba));
                m.TextVpravo(42.5, radek, FormatMaskF(QStringLiteral("7.2"), Cislo(t, s.zasProc)));
            }
            if (plocha > 0 || vyber) {
                m.TextVpravo(53.5, radek, FormatMaskF(QStringLiteral("10.2"), plocha));
                m.TextVpravo(62.5, radek, FormatMaskF(QStringLiteral("7.2"), Cislo(t, s.ploProc)));
            }
        }
        // The row with code 99 gets the bare-land caption and the area read from the first row.
        if (cdr == 99) {
            if (!slhp)
                m.Arial(8, false);
            m.Text(0.5, radek, m.Jazyk3(kHolinaTab3));
            m.Arial(10, true);
            m.Text(20.5, radek, FormatMaskF(QStringLiteral("9.2"), holina));
        }
    }
    t.Close();
    zaver(k);
}

void TFQuib3::TiskClick()
{
    int index = PageIndex;
    // An active tab out of range falls back to page 3a.
    if (index < 0 || index >= TabbedNotebook1.size())
        index = 0;
    TPraceFormulare prace(*this);
    TVolbyTisku volby;
    volby.orientace = lhp::PageOrientation::Portrait;
    TiskniTabulku(volby, [this, index](lhp::Canvas& c) {
        // Tabs 0 and 1 are 3a and 3b, tab 2 is 3c, and tab 3 is the selection-forest page 3d.
        if (index <= 1)
            SestPlocha(c, index, true);
        else
            SestBonita(c, true, index == 3);
    });
}

namespace {

// A page picture as tall as the rows counted.
void PripravObrazek(std::unique_ptr<lhp::PagePicture>& obrazek, int radku)
{
    const TPismoFormulare p = PismoFormulare();
    // The picture is 8.25 inch wide. Its height is the 0.75-inch top margin plus 2 * rows + 12
    // font heights; for 10 rows that is 32 heights.
    PripravObrazekTabulky(obrazek, int(std::nearbyint(p.ppi * 8.25)),
                          int(std::nearbyint(p.ppi * 0.75)) + (2 * radku + 12) * p.vyska);
}

}  // namespace

namespace {

// The window's pages, each on a new picture.
void NamalujTab3(TFQuib3& f, bool detail)
{
    // Both counts are taken first so the pictures can be sized from them. A zero count is raised
    // to 1, so each picture keeps room for one row.
    f.SpocitejDreviny(detail, true);
    if (f.NZpracDrev == 0)
        f.NZpracDrev = 1;
    PripravObrazek(f.Image1, f.NZpracDrev);
    PripravObrazek(f.Image2, f.NZpracDrev);
    PripravObrazek(f.Image3, f.NZpracDrev);
    if (f.Image1)
        f.SestPlocha(f.Image1->PictureCanvas(), 0, false);
    if (f.Image2)
        f.SestPlocha(f.Image2->PictureCanvas(), 1, false);
    if (f.Image3)
        f.SestBonita(f.Image3->PictureCanvas(), false, false);
    if (QuibGlo().VybernyLes) {
        f.NadpisVyb = QString::fromUtf8(kStrankaVyberTab3);
        // The selection tab is added once; a repaint finds its caption already present.
        if (!f.TabbedNotebook1.contains(f.NadpisVyb))
            f.TabbedNotebook1 << f.NadpisVyb;
        // The 3d picture is sized from the selection count, which is not raised to 1 when zero.
        PripravObrazek(f.ImageVyb, f.NZpracDrevVyb);
        if (f.ImageVyb)
            f.SestBonita(f.ImageVyb->PictureCanvas(), false, true);
    }
}

}  // namespace

void ZobrazTab3(bool detail)
{
    if (!CtiIniTab3()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    TFQuib3* otevreny = NajdiFormular<TFQuib3>(kTrida);
    // An open form is painted again in place, otherwise a new one is made; `!otevreny` tells the
    // show routine which of the two happened.
    TFQuib3& f = otevreny ? *otevreny : VytvorFormular<TFQuib3>();
    ZobrazNamalovanyFormular(f, !otevreny, [&] { NamalujTab3(f, detail); });
}

void PrekresliTab3()
{
    TFQuib3* f = NajdiFormular<TFQuib3>(kTrida);
    // Nothing happens when no window is open, its first picture was never made, or the gate fails.
    // The repaint uses the list the window last counted (`FDetail`).
    if (f && f->Image1 && CtiIniTab3())
        PrekresliFormular(*f, [f] { NamalujTab3(*f, f->FDetail); });
}

void TiskniTab3(bool detail, bool& pokracovat)
{
    // Counts without `sVyberem`, then prints 3a, 3b and 3c, each on a new sheet with the print
    // font set again. Page 3d is not part of this step.
    KrokHromadnehoTisku<TFQuib3>(pokracovat, CtiIniTab3, kTrida, [detail](TFQuib3& f, lhp::Canvas& c) {
        f.SpocitejDreviny(detail, false);
        lhp::Printer* tiskarna = lhp::CurrentPrinter();
        NastavTiskovePismo(c);
        f.SestPlocha(c, 0, true);
        tiskarna->NewPage();
        NastavTiskovePismo(c);
        f.SestPlocha(c, 1, true);
        tiskarna->NewPage();
        NastavTiskovePismo(c);
        f.SestBonita(c, true, false);
    });
}

void ZavriTab3()
{
    ZavriFormular(kTrida);
    ZavriFormular(QStringLiteral("TFQuib3d"));
    ZavriFormular(QStringLiteral("TFQuib3dDet"));
}
