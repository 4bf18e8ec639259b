// The print form of table 1: the painter and the routines around it.
#include "reports/Uquib1.h"

#include "app/Uquibglo.h"
#include "app/ZaznamyVypoctu.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/LesniCelekSestav.h"
#include "reports/SouctyTabulek.h"
#include "reports/Tabulka1Data.h"
#include "reports/TiskFormulare.h"

#include <cmath>
#include <numbers>

namespace {

const QString kTrida = QStringLiteral("TFQuib1");

// The rows of a table-1 page as the painter walks them.
class Malir {
public:
    // The language is read once, when the painter is made, so a single paint never mixes Czech and
    // German. All positions are given in character cells and pass through the form's Rx and Ry and
    // the turning canvas.
    Malir(TFQuib1& f, lhp::Canvas& c) : f_(f), c_(c), nemecky_(QuibGlo().NemeckeTexty) {}

    // Every font attribute is set, not just the name and size, so italics or underline left on the
    // canvas by earlier drawing never carry over. The charset is the same on every call.
    void Pismo(const char* jmeno, int velikost, bool tucne = false)
    {
        c_.font.name = QLatin1String(jmeno);
        c_.font.size = velikost;
        c_.font.bold = tucne;
        c_.font.italic = false;
        c_.font.underline = false;
        c_.font.strikeOut = false;
        c_.font.charset = 238;
    }
    void Text(double x, double y, const QString& text) { f_.RCanvas->TextOut(f_.Rx(x), f_.Ry(y), text); }
    void TextOtoceny(double x, double y, const QString& text)
    {
        TextOutOtocenyRC(*f_.RCanvas, f_.Rx(x), f_.Ry(y), text, 900);
    }
    // Ends at column x.
    void TextVpravo(double x, double y, const QString& text)
    {
        // The width is measured on the plain canvas with the font just set and subtracted from the
        // converted x, so the text's right edge lands on column x.
        f_.RCanvas->TextOut(f_.Rx(x) - c_.TextWidth(text), f_.Ry(y), text);
    }
    void Cara(double x1, double y1, double x2, double y2)
    {
        f_.RCanvas->MoveTo(f_.Rx(x1), f_.Ry(y1));
        f_.RCanvas->LineTo(f_.Rx(x2), f_.Ry(y2));
    }
    void Tenke(lhp::PenStyle styl = lhp::PenStyle::Solid)
    {
        NastavPeroTenke(c_.pen);
        c_.pen.style = styl;
    }
    void Silne()
    {
        NastavPeroSilne(c_.pen);
        c_.pen.style = lhp::PenStyle::Solid;
    }
    bool Nemecky() const { return nemecky_; }
    QString Jazyk(const char* cesky, const char* nemecky) const
    {
        return QString::fromUtf8(nemecky_ ? nemecky : cesky);
    }

private:
    TFQuib1& f_;
    lhp::Canvas& c_;
    bool nemecky_;
};

// For example, columns 2 to 5 take the mask 9.0, while column 1 or 6 takes 9.2 and so shows two
// decimals.
QString Cislo(int sloupec, double hodnota)
{
    // Stock and fellings in whole cubic metres, areas in hectares.
    return FormatMaskF(sloupec >= 2 && sloupec <= 5 ? QStringLiteral("9.0") : QStringLiteral("9.2"), hodnota);
}

}  // namespace

TFQuib1::TFQuib1() : TFormular(kTrida)
{
    SetCaption(QString::fromUtf8("Základní údaje podle kategorií lesa"));
    Pracovni = lhp::NewTable(QStringLiteral("TABULKA1.DB"), kQuibPracovni);
    Pracovni->SetExclusive(true);
    TabEtat = lhp::NewTable(QStringLiteral("TabulkaE.DB"), kQuibPracovni);
    Query1 = lhp::NewQuery(kQuibPracovni);
    Query1->SetSQL(QStringLiteral(
        "SELECT Kateg, Stat, Obec, Prav_os, Fyz_os, LesniP, Plocha, Zasoba, Tez_Celk, Tez_Mytni, Tez_Predmyt, "
        "Plo_Prob, Plo_Pro_40, Plo_Pror, Plo_Prob_N, Plo_Pro_40_N, Plo_Sku_Pro_40N, Plo_Pror_N, Plo_Sku_Pror_N, "
        "Zal_hol, Zal_tez\nFROM TABULKA1.DB\nWHERE Kateg = 'Cel'"));
}

TFQuib1::~TFQuib1() = default;

// Returns the scale to identity whenever the window is shown, before any paint sets it up from a
// canvas.
void TFQuib1::FormShow()
{
    Mira.KoefSirky = 1;
    Mira.AbsCastSirky = 0;
    Mira.KoefVysky = 1;
    Mira.AbsCastVysky = 0;
}

void TFQuib1::SestTab1(lhp::Canvas& canvas)
{
    Malir m(*this, canvas);
    TFQuibGlo& glo = QuibGlo();
    m.Pismo("Courier New", 10);

    // The page turns about the centre of the canvas; for a quarter turn the
    // centre of the unturned page has its axes exchanged.
    const QRect klip = canvas.ClipRect();
    RCenterOut = TRPoint{klip.x() + klip.width() / 2.0, klip.y() + klip.height() / 2.0};
    RCenterIn = RCenterOut;
    // The check is done on the angle as a fraction of pi. For RAngle = pi/2, |0.5 − 0.5| = 0 <
    // 0.1, so the centre's axes are swapped. For RAngle = 0, |0 − 0.5| = 0.5, so the centre stays
    // as it is. For −pi/2 the axes are swapped as well.
    if (std::abs(std::abs(RAngle / std::numbers::pi) - 0.5) < 0.1)
        RCenterIn = TRPoint{RCenterOut.y, RCenterOut.x};
    RCanvas = std::make_unique<TRCanvas>(canvas, RAngle, RCenterIn, RCenterOut);
    // The destructor runs on every exit, including an exception, so the turning canvas, which
    // refers to this paint's canvas, is dropped and the work table is left closed.
    struct Uvolni {
        TFQuib1& f;
        ~Uvolni()
        {
            f.RCanvas.reset();
            if (f.Pracovni->Active())
                f.Pracovni->Close();
        }
    } uvolni{*this};

    NastavMiru(canvas);
    // This is a tenth of a cell in device units, measured after NastavMiru so that it follows the
    // scale of this canvas.
    ZakladniSirkaCary() = Rx(0.1) - Rx(0);
    NastavPeroZakladni(canvas.pen);
    NastavOkraj(canvas, 0.9, 1.0);
    // Shrinks the height of every row to 0.9 of what NastavMiru set, after the margins are in
    // place.
    Mira.KoefVysky *= 0.9;

    // Title.
    m.Pismo("Arial", 12, true);
    m.Text(0.5, 0, m.Jazyk("Tabulka: 1", "Tabelle: 1"));
    m.Text(0.5, 2, m.Jazyk("Základní údaje podle kategorií lesa", "Grundangaben nach den Waldkategorien"));
    m.Text(20.5, 0, glo.VypLHC_NAZ);
    m.Pismo("Arial", 10);
    m.Text(110.5, 2, glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO);
    m.TextOtoceny(0.5, 12, QStringLiteral("Kategorie"));
    m.Text(6.5, 9, QStringLiteral("Subkategorie"));

    // Column headings and group labels.
    for (const TNadpisTab1& n : kNadpisyTab1) {
        // A heading that has no text in the current language is skipped entirely, including its
        // font change.
        const char* text = m.Nemecky() ? n.nemecky : n.cesky;
        if (!text)
            continue;
        m.Pismo("Arial", m.Nemecky() ? n.velikostNemecky : n.velikostCesky, n.tucne);
        const double x = m.Nemecky() ? n.xNemecky : n.xCesky;
        const double y = m.Nemecky() ? n.yNemecky : n.yCesky;
        if (n.otoceny)
            m.TextOtoceny(x, y, QString::fromUtf8(text));
        else
            m.Text(x, y, QString::fromUtf8(text));
    }
    m.Pismo("Arial", 8);
    // The column numbers go at x = 26.5, 36.5 … 116.5, which is 5.5 cells right of each column's
    // left line at 21, 31 … 111.
    for (int c = 1; c <= 10; ++c)
        m.Text(26.5 + 10 * (c - 1), 13.2, QString::number(c));

    // Body: sixteen records after the first, with the totals of the
    // protection and special-purpose forests after rows 4 and 16.
    const QStringList nazvy = glo.NazvyKategorii.value_or(QStringList());
    // This resets the font to Arial 10 bold after the row number is drawn, so the figures that
    // follow are bold.
    const auto cisloRadku = [&m](int i, double y) {
        m.Pismo("Arial", 8);
        m.Text(18.5, y, FormatMaskD(QStringLiteral("2"), i));
        m.Pismo("Arial", 10, true);
    };
    // Each category row shows the stored records of its code; the whole
    // unit is what they add up to (SouctyTabulek.h).
    const TSouctyTab1 radky(*Pracovni);
    int i = 0;
    double soucty[10] = {};
    // i counts printed rows and r counts records. Records 1–4 fill rows 1–4, and row 5 holds the
    // sum of records 2–4. Records 5–15 fill rows 6–16, and row 17 holds the sum of records 5–15.
    // Record 16 fills row 18 with the whole-unit figures. Each row sits at y = 2i + 13, so it runs
    // from 15 to 49.
    for (int r = 1; r <= 16; ++r) {
        ++i;
        const double y = 2 * i + 13;
        if (r >= 2 && r <= 15) {
            m.Pismo("Arial", 10);
            m.Text(3.5, y, nazvy.value(i - 1).left(23));
        }
        cisloRadku(i, y);
        for (int c = 1; c <= 10; ++c) {
            const char* sloupec = kSloupceTab1[c - 1];
            // Records 1 to 15 read the stored rows whose code is kKodyKategorii[r]. Record 16
            // reads the unit total, which is computed from the records rather than taken from a
            // stored row.
            const double v = r < 16 ? radky.Kategorie(QLatin1String(kKodyKategorii[r]), sloupec)
                                    : radky.Celkem(sloupec);
            soucty[c - 1] += v;
            const double x = 19.5 + 10 * c;
            // Zero and negative figures are left blank, but they are still added to the group
            // sums.
            if (v > 0)
                m.TextVpravo(x, y, Cislo(c, v));
            // A group sum is drawn one row lower, in the total row that the block below then
            // labels and numbers.
            if ((r == 4 || r == 15) && soucty[c - 1] > 0)
                m.TextVpravo(x, y + 2, Cislo(c, soucty[c - 1]));
        }
        // Clearing after record 1 keeps it out of the first group, and clearing after record 4
        // starts the second group at record 5.
        if (r == 1 || r == 4)
            std::fill(std::begin(soucty), std::end(soucty), 0.0);
        // The total row takes a row number of its own, which is why 16 records use 18 printed
        // rows.
        if (r == 4 || r == 15) {
            ++i;
            m.Text(3.5, 2 * i + 13, nazvy.value(i - 1));
            cisloRadku(i, 2 * i + 13);
        }
    }

    // Rules under the rows.
    for (int radek = 1; radek <= 18; ++radek) {
        const TCaraPodRadkem& cara = kCaryPodRadky[radek - 1];
        switch (cara.cara) {
        case TCaraRadku::Silna: m.Silne(); break;
        case TCaraRadku::TenkaTeckovana: m.Tenke(lhp::PenStyle::Dot); break;
        case TCaraRadku::Tenka: m.Tenke(); break;
        }
        // The rules run from y = 16.5 to 50.5, each 1.5 below the text of its row.
        const double y = 2 * radek + 14.5;
        m.Cara(cara.odX, y, cara.doX, y);
    }
    m.Tenke();

    // Maximum felling from the unit header as last saved.
    TLesniCelek* celek = LesniCelekVzdy();
    // The unit header is reloaded from the store on every paint, so the maximum felling matches
    // what was last saved. FETAT, FETAT_TO and FETAT_TV go into columns 3, 4 and 5, and only if
    // they are positive.
    celek->nactiSE();
    const TLHC* lhc = celek->GetLHC();
    const int etat[3] = {lhc->FETAT, lhc->FETAT_TO, lhc->FETAT_TV};
    for (int c = 3; c <= 5; ++c)
        if (etat[c - 3] > 0)
            m.TextVpravo(19.5 + 10 * c, 51.5, FormatMaskF(QStringLiteral("9.0"), etat[c - 3]));
    m.Text(13.5, 51.5, m.Jazyk("Maximální výše těžeb", "Maxim. Nutzungshöhe"));

    // Frame.
    m.Silne();
    m.Cara(0, 5.5, 121, 5.5);
    m.Cara(0, 14.5, 121, 14.5);
    m.Cara(0, 5.5, 0, 50.5);
    m.Tenke();
    m.Cara(51, 7.5, 121, 7.5);
    m.Cara(51, 9.5, 91, 9.5);
    m.Cara(21, 11.5, 121, 11.5);
    m.Cara(21, 13, 121, 13);
    m.Cara(3, 5.5, 3, 14.5);
    m.Cara(3, 16.5, 3, 48.5);
    m.Cara(18, 14.5, 18, 50.5);
    // Heading dividers, from their top down to row 11.5.
    struct Delici {
        double x, od;
        bool silna;
    };
    constexpr Delici kDelici[] = {{41, 5.5, false}, {51, 7.5, false}, {91, 7.5, false}, {111, 7.5, false},
                                  {61, 9.5, false}, {81, 9.5, false}, {101, 5.5, true}};
    for (const Delici& d : kDelici) {
        d.silna ? m.Silne() : m.Tenke();
        m.Cara(d.x, d.od, d.x, 11.5);
    }
    // The vertical lines are at x = 21, 31 … 121. Those at 21, 31, 71 and 121 start at the top of
    // the heading (5.5), the rest at 13, and those at 21, 71, 101 and 121 are drawn heavy.
    for (int k = 0; k <= 10; ++k) {
        const int x = 21 + 10 * k;
        const bool shora = x == 21 || x == 31 || x == 71 || x == 121;
        const bool silna = x == 21 || x == 71 || x == 101 || x == 121;
        silna ? m.Silne() : m.Tenke();
        m.Cara(x, shora ? 5.5 : 13, x, 50.5);
    }
    // The maximum-felling box.
    m.Silne();
    m.Cara(11.5, 51, 71, 51);
    m.Cara(11.5, 53, 71, 53);
    m.Cara(11.5, 51, 11.5, 53);
    m.Cara(41, 51, 41, 53);
    m.Tenke();
    m.Cara(51, 51, 51, 53);
    m.Cara(61, 51, 61, 53);
    m.Silne();
    m.Cara(71, 51, 71, 53);
    // Around the caption, area and stock block.
    NastavPeroNejsilnejsi(canvas.pen);
    canvas.pen.style = lhp::PenStyle::Solid;
    const double cesta[][2] = {{41, 11.5}, {41, 5.5}, {0, 5.5}, {0, 48.5}, {41, 48.5}, {41, 13}};
    std::vector<QPoint> body;
    for (const auto& b : cesta)
        body.emplace_back(Rx(b[0]), Ry(b[1]));
    RCanvas->PolyLine(body);
}

void TFQuib1::BTiskClick()
{
    // The notice lets messages run before the paint: the form stays
    // alive even if it is closed meanwhile.
    TPraceFormulare prace(*this);
    TVolbyTisku volby;
    volby.orientace = lhp::PageOrientation::Landscape;
    volby.zpracovatZpravy = true;
    // The angle is set inside the callback, so the print job paints the page unturned no matter
    // how the window or the print-all step left it.
    TiskniTabulku(volby, [this](lhp::Canvas& c) {
        RAngle = 0;
        SestTab1(c);
    });
}

namespace {

// The window's page: a new landscape picture, painted unturned.
void NamalujTab1(TFQuib1& f)
{
    // The category names are filled before the paint, since the painter reads them from the global
    // settings.
    NaplnNazvyKategorii();
    NovyObrazekStranky(f.Image1, true);
    f.RAngle = 0;
    // If no picture could be made, nothing is painted, and Image1 stays empty.
    if (f.Image1)
        f.SestTab1(f.Image1->PictureCanvas());
}

}  // namespace

void ZobrazTab1()
{
    if (!CtiIniTab1()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    TFQuib1* otevreny = NajdiFormular<TFQuib1>(kTrida);
    TFQuib1& f = otevreny ? *otevreny : VytvorFormular<TFQuib1>();
    // The last argument tells the helper whether the form was made just now rather than found
    // open.
    ZobrazNamalovanyFormular(f, !otevreny, [&] { NamalujTab1(f); });
}

void PrekresliTab1()
{
    TFQuib1* f = NajdiFormular<TFQuib1>(kTrida);
    // An empty Image1 means the window has never been painted, so there is nothing to redraw.
    if (f && f->Image1 && CtiIniTab1())
        PrekresliFormular(*f, [f] { NamalujTab1(*f); });
}

void TiskniTab1(bool& pokracovat)
{
    KrokHromadnehoTisku<TFQuib1>(pokracovat, CtiIniTab1, kTrida, [](TFQuib1& f, lhp::Canvas& c) {
        NaplnNazvyKategorii();
        // A quarter turn, so the landscape layout fits on the portrait paper of the print-all job;
        // the names are refilled for every step.
        f.RAngle = std::numbers::pi / 2;
        f.SestTab1(c);
    });
}

void ZavriTab1()
{
    // The grid viewer of the table is closed as well.
    ZavriFormular(kTrida);
    ZavriFormular(QStringLiteral("TFQuib1D"));
}
