// The print form of table 2: the painter and the routines around it.
#include "reports/Uquib2.h"

#include "app/Uquibglo.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/MalirTabulky.h"
#include "reports/ObrazkyTabulek.h"
#include "reports/SouctyTabulek.h"
#include "reports/Tabulka2Data.h"
#include "reports/TiskFormulare.h"

#include <cmath>

namespace {

const QString kTrida = QStringLiteral("TFQuib2");

}  // namespace

TFQuib2::TFQuib2() : TFormular(kTrida)
{
    SetCaption(QString::fromUtf8("LHP -  Základní údaje podle kategorií a věkových stupňů"));
    const bool nemecky = QuibGlo().NemeckeTexty;
    // The page captions are added in the language chosen when the form is made; the painter reads
    // them back by page index for the category caption.
    for (const TTextTab2& s : kStrankyTab2)
        TabbedNotebook1 << QString::fromUtf8(nemecky ? s.nemecky : s.cesky);
    Pracovni = lhp::NewTable(QStringLiteral("TABULKA2.DB"), kQuibPracovni);
    QSoucty = lhp::NewQuery(kQuibPracovni);
    QSoucty->SetSQL(QStringLiteral("SELECT Kateg AS kateg, SUM(Plo_Por_Jehl + Plo_Por_List) AS plocelk\n"
                                   "FROM TABULKA2.DB\nWHERE Vek_st <> 'Cel'\nGROUP BY Kateg\n"
                                   "HAVING SUM(Plo_Por_Jehl + Plo_Por_List) > 0\nORDER BY Kateg"));
}

TFQuib2::~TFQuib2() = default;

// Pages 0 to 2 map to Image1 to Image3, and any other index maps to ImageC. A reference is
// returned so the caller can replace the picture itself.
std::unique_ptr<lhp::PagePicture>& TFQuib2::Obrazek(int stranka)
{
    switch (stranka) {
    case 0: return Image1;
    case 1: return Image2;
    case 2: return Image3;
    default: return ImageC;
    }
}

void TFQuib2::FormShow()
{
    // Returns the scale to identity whenever the window is shown.
    Mira.KoefSirky = 1;
    Mira.AbsCastSirky = 0;
    Mira.KoefVysky = 1;
    Mira.AbsCastVysky = 0;
}

void TFQuib2::SestTab2(lhp::Canvas& canvas, int kategorie)
{
    TFQuibGlo& glo = QuibGlo();
    TMalirTabulky m(*this, canvas, glo.NemeckeTexty);
    TMira& mira = Mira;
    const auto text = [&m](const TTextTab2& t) { return m.Jazyk(t.cesky, t.nemecky); };
    // The destructor closes the work table if it is still open, including after an exception
    // between the explicit open and close below.
    struct Uvolni {
        lhp::Dataset& d;
        ~Uvolni()
        {
            if (d.Active())
                d.Close();
        }
    } uvolni{*Pracovni};

    m.Pismo("Courier New", 10, false);
    NastavMiru(canvas);
    // This is saved before the margins are set and restored after the three blocks, which each
    // move it down.
    const double absCastVysky = mira.AbsCastVysky;
    NastavOkraj(canvas, 1.0, 0.75);
    m.PeroZakladni();

    // Title and the category caption.
    m.Arial(12, true);
    m.Text(0.5, 0, text(kTitulTab2[0]));
    m.Text(0.5, 2, text(kTitulTab2[1]));
    m.Text(20.5, 0, glo.VypLHC_NAZ);
    // For example, category 2 uses page 1; category 0 (the total) or any value outside 1 to 3 uses
    // page 3.
    const int stranka = kategorie >= 1 && kategorie <= 3 ? kategorie - 1 : 3;
    if (m.Nemecky())
        m.Arial(10, true);
    m.TextVpravo(80, 2, TabbedNotebook1.value(stranka));
    m.Arial(10, false);
    m.Text(65.5, 0, glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO);

    // Outline.
    m.PeroStredni();
    m.Lomena({{35, 69.5}, {35, 71.5}, {0, 71.5}, {0, 3.5}, {80, 3.5}, {80, 69.5}, {0, 69.5}});
    m.PeroZakladni();
    m.Svisle(23, 3.5, 71.5);
    m.Svisle(26, 3.5, 71.5);
    m.Svisle(20, 69.5, 71.5);

    // Three blocks of six age classes, each 22 rows below the one before.
    for (int k = 0; k < 3; ++k) {
        // Each later block shifts the vertical origin by 22 rows, so the same row coordinates draw
        // three stacked blocks; row 5.5 of the third block lands at 49.5.
        if (k > 0)
            mira.AbsCastVysky += 22 * mira.KoefVysky;
        m.PeroZakladni();
        m.Svisle(20, 5.5, 25.5);
        m.Svisle(4, 5.5, 21.5);
        if (k > 0) {
            m.Vodorovne(0, 80, 3.5);
            m.PeroStredni();
            // The heavier divider spans the full width above the second block, but starts at x =
            // 36 above the third.
            m.Vodorovne(k == 1 ? 0 : 36, 80, 3.5);
            m.PeroZakladni();
        }
        for (double y : {5.5, 13.5, 21.5})
            m.Vodorovne(0, 80, y);
        for (double y : {11.5, 19.5, 23.5})
            m.Vodorovne(20, 23, y);
        m.PeroSilne();
        for (double y : {5.5, 7.5, 11.5, 15.5, 19.5, 21.5, 23.5})
            m.Vodorovne(26, 80, y);
        // In the last block the bottom line starts at 35, leaving x = 26 to 35 for the frame of
        // the bare-land figure.
        m.Vodorovne(k == 2 ? 35 : 26, 80, 25.5);
        for (const auto& [od, po] : {std::pair{5.5, 7.5}, {11.5, 15.5}, {19.5, 21.5}, {23.5, 25.5}}) {
            m.Svisle(26, od, po);
            m.Svisle(80, od, po);
        }
        if (k == 2) {
            // The frame of the bare-land figure.
            m.Svisle(26, 25.5, 27.5);
            m.Svisle(35, 25.5, 27.5);
            m.Vodorovne(26, 35, 27.5);
        }
        m.PeroZakladni();

        m.Arial(10, true);
        m.Text(1.5, 4, text(kVekovyStupenTab2));
        m.TextOtoceny(1, 13, text(kJehlicnateTab2));
        m.TextOtoceny(1, 21, text(kListnateTab2));
        for (int i = 0; i < 8; ++i)
            m.Text(4.5, 6 + 2 * i, text(kRadkyTab2[i].popis));
        m.Text(0.5, 22, text(kRadkyTab2[8].popis));
        m.Text(0.5, 24, text(kRadkyTab2[9].popis));
        m.Arial(8, true);
        for (double y : {12, 20, 22})
            m.Text(20.5, y, QStringLiteral("ha"));
        m.TextOtoceny(20.5, 11, text(kObjemTab2));
        m.TextOtoceny(20.5, 19, text(kObjemTab2));
        m.Arial(8, false);
        // The row numbers are 10k + i, so 1–10, 11–20 and 21–30; the bare-land row is 31.
        for (int i = 1; i <= 10; ++i)
            m.Text(23.5, 4 + 2 * i, FormatMaskD(QStringLiteral("2"), 10 * k + i));
        m.Arial(10, true);
        // The age-class headings are 6k + j at x = 9j + 23.5: 1–6, 7–12 and 13–17, with the last
        // cell of the third block labelled as the total.
        for (int j = 1; j <= 6; ++j) {
            if (k == 2 && j == 6) {
                if (m.Nemecky())
                    m.Text(71, 4, QStringLiteral("gesamt"));
                else
                    m.Text(73.5, 4, QStringLiteral("Celkem"));
            } else {
                m.Text(9 * j + 23.5, 4, FormatMaskD(QStringLiteral("2"), 6 * k + j));
            }
        }
    }
    mira.AbsCastVysky = absCastVysky;

    // Bare land.
    m.Arial(10, true);
    m.Text(0.5, 70, text(kHolinaTab2));
    m.Text(20.5, 70, QStringLiteral("ha"));
    m.Arial(8, false);
    m.Text(23.5, 70, QStringLiteral("31"));
    m.Arial(10, true);
    if (glo.VybernyLes && !m.Nemecky())
        m.Text(37, 70, QString::fromUtf8(kBezVyberneho));

    // The figures, each row of the category into its cell; a total (the
    // "Cel" class, every row of the total page) as summed from the rows of
    // the categories now (SouctyTabulek.h).
    lhp::Dataset& t = *Pracovni;
    t.Open();
    const TSouctyTab2 soucty(t);
    // Only rows of the requested category are used, and rows whose class maps below 0 are skipped.
    for (t.First(); !t.Eof(); t.Next()) {
        if (TSouctyTab2::Kategorie(t) != kategorie)
            continue;
        const int a = TSouctyTab2::TridaRadku(t);
        if (a < 0)
            continue;
        const THodnotyTab2 v = soucty.Radek(t, kategorie, a);
        // Class 0 is bare land: only its fourth value is drawn, as an area in its own cell.
        if (a == 0) {
            m.TextVpravo(34.5, 70, FormatMaskF(QStringLiteral("9.2"), v[3]));
            continue;
        }
        // For example, a = 8 gives j = 2 and k = 1, the second column of the middle block, and a =
        // 18 gives j = 6 and k = 2, the total column.
        const int j = a % 6 == 0 ? 6 : a % 6;
        const int k = (a + 5) / 6 - 1;
        for (int i = 0; i < 10; ++i) {
            const TRadekTab2& r = kRadkyTab2[i];
            // x = 9j + 25.5 is the right edge of cell j, and y = 22k + 2(i + 3) puts the ten
            // values on rows 6 to 24, next to their labels.
            m.TextVpravo(9 * j + 25.5, 22 * k + 2 * (i + 3), FormatMaskF(QLatin1String(r.maska), v[size_t(i)]));
        }
    }
    // Closed explicitly after the loop; the guard then finds it inactive and does nothing.
    t.Close();
}

void TFQuib2::Button4Click()
{
    // Pages 0 to 2 print categories 1 to 3; the total page or any other index prints category 0.
    const int kategorie = PageIndex >= 0 && PageIndex < 3 ? PageIndex + 1 : 0;
    TPraceFormulare prace(*this);
    TVolbyTisku volby;
    volby.orientace = lhp::PageOrientation::Portrait;
    TiskniTabulku(volby, [this, kategorie](lhp::Canvas& c) { SestTab2(c, kategorie); });
}

namespace {

// The four pages of the window, each on a blank picture.
void NamalujTab2(TFQuib2& f)
{
    // The page order 1, 2, 3, 0 matches both the notebook pages and the picture indices of
    // Obrazek.
    constexpr int kKategorie[4] = {1, 2, 3, 0};
    for (int s = 0; s < 4; ++s) {
        std::unique_ptr<lhp::PagePicture>& obrazek = f.Obrazek(s);
        const TPismoFormulare p = PismoFormulare();
        // The picture is 8.25 by 12 inches at the form's ppi, so at 96 ppi it is 792 by 1152
        // pixels.
        PripravObrazekTabulky(obrazek, int(std::nearbyint(p.ppi * 8.25)), int(std::nearbyint(p.ppi * 12.0)));
        if (obrazek)
            f.SestTab2(obrazek->PictureCanvas(), kKategorie[s]);
    }
}

}  // namespace

void ZobrazTab2()
{
    if (!CtiIniTab2()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    TFQuib2* otevreny = NajdiFormular<TFQuib2>(kTrida);
    TFQuib2& f = otevreny ? *otevreny : VytvorFormular<TFQuib2>();
    ZobrazNamalovanyFormular(f, !otevreny, [&] { NamalujTab2(f); });
}

void PrekresliTab2()
{
    TFQuib2* f = NajdiFormular<TFQuib2>(kTrida);
    if (f && f->Image1 && CtiIniTab2())
        PrekresliFormular(*f, [f] { NamalujTab2(*f); });
}

void TiskniTab2(bool& pokracovat)
{
    KrokHromadnehoTisku<TFQuib2>(pokracovat, CtiIniTab2, kTrida, [](TFQuib2& f, lhp::Canvas& c) {
        constexpr int kKategorie[4] = {1, 2, 3, 0};
        for (int s = 0; s < 4; ++s) {
            // The print font is reset before each page because the painter leaves its own font
            // set, and a new page is started only between pages, so no blank sheet follows the
            // fourth.
            NastavTiskovePismo(c);
            f.SestTab2(c, kKategorie[s]);
            if (s < 3)
                if (lhp::Printer* tiskarna = lhp::CurrentPrinter())
                    tiskarna->NewPage();
        }
    });
}

void ZavriTab2()
{
    ZavriFormular(kTrida);
    // The grid viewer of table 2 is closed as well, under its own class name.
    ZavriFormular(QStringLiteral("TFQuib2d"));
}
