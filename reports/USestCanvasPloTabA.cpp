// Version A of the area table: opener and painters on the report engine.
#include "reports/USestCanvasPloTabA.h"

#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"

#include <iterator>

namespace {

// Table name for the window; the query reads the same table.
const QString kTabPlochA = QStringLiteral("TABPLOCHA.DB");

// Positions for m.Ry: the first body row, the column-number baseline, the caption row, the frame
// top, the line above the numbers, and the line under the group captions.
constexpr double kPrvniRadek = 19.5;
constexpr double kRadekCisel = 18.1;
constexpr double kRadekTitulku = 16.6;
constexpr double kHorniCara = 9.4;
constexpr double kCaraCisel = 17.9;
constexpr double kCaraSkupin = 10.9;

// Sixteen columns on one landscape page; column l lies between edges l and l + 1, from 1.0–1.7 up
// to 10.1–10.6.
constexpr double kHrany[17] = {1.0, 1.7, 2.4, 2.7, 2.9, 3.1, 3.5, 4.0, 4.5,
                               5.0, 6.6, 7.1, 7.6, 8.1, 8.6, 10.1, 10.6};
// 17, used both as the inclusive loop bound and as the rightmost edge number.
constexpr int kPosledniHrana = int(std::size(kHrany));

// No row lines between compartment, sub-compartment and stand.
constexpr bool CaraRadku(int hrana) { return hrana != 4 && hrana != 5; }
// The outer border lines are thick.
constexpr bool Vnejsi(int hrana) { return hrana == 1 || hrana == kPosledniHrana; }

enum class Druh {
    Plocha,    // an area with mask "7.2", 0.05 in left of the next edge; only above 0.001
    Kod,       // a whole number with mask "5", 0.1 in left of the next edge; only above 0
    Poznamka,  // a note in size 8, 0.05 in right of its edge
};
// The columns from the category area on (edges 7 to 15); the areas name
// their column by the area kind's prefix: `predpona` + prefix + `pripona`.
struct Sloupec {
    Druh druh;
    const char* predpona;  // the column itself for codes and notes
    const char* pripona;
    const char* titulek;   // row 16.6, size 8; "" for the area kind's word
};
// Column i sits between edges 7 + i and 8 + i. The area fields built from it are "Plo"/"Vymera"
// for column 0, "PloBe"/"VymeraBe" for column 2, "CelPlo"/"CelVymera" for column 4 and
// "PloJOP"/"VymeraJOP" for column 6. The stand area, i = 4, lies between edges 11 and 12, 6.6 to
// 7.1.
constexpr Sloupec kSloupce[9] = {
    {Druh::Plocha, "", "", ""},
    {Druh::Kod, "KodBe", "", "označení"},
    {Druh::Plocha, "", "Be", ""},
    {Druh::Poznamka, "PozBe", "", "poznámka"},
    {Druh::Plocha, "Cel", "", nullptr},  // the stand area: captions of its own
    {Druh::Kod, "KodJOP", "", "označení"},
    {Druh::Plocha, "", "JOP", ""},
    {Druh::Kod, "KultJOP", "", "kultura"},
    {Druh::Poznamka, "PozJOP", "", "poznámka"},
};
// With nine columns the last one ends at edge 16; the column from 16 to 17 holds "KodOP" and is
// written apart.
constexpr int kPrvniSloupec = 7;

const QString kMaskaPlochy = QStringLiteral("7.2");
const QString kMaskaKodu = QStringLiteral("5");

void Styl(lhp::Canvas& Cv, int velikost, bool tucne, bool kurziva)
{
    Cv.font.size = velikost;
    Cv.font.bold = tucne;
    Cv.font.italic = kurziva;
}

// Goes in the middle of area field names, between predpona and pripona.
QString Predpona(const TFSestCanvas& f)
{
    return f.ptSpecOfArea == soaVymera ? QStringLiteral("Vymera") : QStringLiteral("Plo");
}

// The lower-case word used in the captions, including the stand area's.
QString SlovoPlochy(const TFSestCanvas& f)
{
    return QString::fromUtf8(f.ptSpecOfArea == soaVymera ? "výměra" : "plocha");
}

bool JeSoucet(lhp::Dataset& q)
{
    return q.FieldByName(QStringLiteral("Katastr")).AsString().startsWith(QLatin1String("Sou"));
}

// After moving on from a row with compartment `odd`: did that row end a
// block?
bool KonecBloku(lhp::Dataset& q, int odd)
{
    // At the end of the data a block ends unless `odd` is −1.
    if (q.Eof())
        return odd != -1;
    // Otherwise a sum row or another Odd ends the block; Odd 5, 5, 6 ends one after the second
    // row.
    return JeSoucet(q) || q.FieldByName(QStringLiteral("Odd")).AsInteger() != odd;
}

// Paints body rows for the single page; it reads the edges the header painter wrote into f.ppol,
// so the header comes first.
struct Radky {
    TFSestCanvas& f;
    lhp::Canvas& Cv;
    const TOMira& m = *f.OMira;
    lhp::Dataset& q = *f.Query1;

    int X(double palce) const { return m.Px(palce); }
    double P(int hrana) const { return f.ppol[size_t(hrana)]; }
    void Cara(double x1, double y1, double x2, double y2)
    {
        Cv.MoveTo(X(x1), m.Ry(y1));
        Cv.LineTo(X(x2), m.Ry(y2));
    }
    // Each edge that takes row lines gets one row height of line from od. Edges 1 and 17 use the
    // thick pen and the rest the thin one; the caller's width is restored afterwards.
    void Svisle(double od)
    {
        const int puvodni = Cv.pen.width;
        for (int h = 1; h <= kPosledniHrana; ++h) {
            if (!CaraRadku(h))
                continue;
            Cv.pen.width = m.MPx(Vnejsi(h) ? kPeroMezisouctu : kPeroTenke);
            Cara(P(h), od, P(h), od + f.rowHeight);
        }
        Cv.pen.width = puvodni;
    }
    QString Text(const QString& pole) { return q.FieldByName(pole).AsString(); }

    // On a sum row Vlastnik is in the base size and ends 0.1 left of edge 3; otherwise it is in
    // size 8 and ends on edge 3. Styl then resets size 10 without bold or italic, the header's
    // base font.
    void Radek(double y)
    {
        const int r = m.Ry(y);
        TextOutVpravo(Cv, X(P(2) - 0.1), r, Text(QStringLiteral("Katastr")));
        if (JeSoucet(q)) {
            TextOutVpravo(Cv, X(P(3) - 0.1), r, Text(QStringLiteral("Vlastnik")));
        } else {
            Styl(Cv, 8, false, false);
            TextOutVpravo(Cv, X(P(3)), r, Text(QStringLiteral("Vlastnik")));
            Styl(Cv, 10, false, false);
        }
        TextOutVpravo(Cv, X(P(4)), r, Text(QStringLiteral("Odd")));
        TextOutVpravo(Cv, X(P(5)), r, Text(QStringLiteral("Dil")));
        TextOutVpravo(Cv, X(P(6) - 0.1), r, Text(QStringLiteral("Por")));
        // The category code is centred between edges 6 and 7.
        TextOutNaStred(Cv, X((P(6) + P(7)) / 2), r, Text(QStringLiteral("Kat")));
        for (int i = 0; i < int(std::size(kSloupce)); ++i) {
            const Sloupec& s = kSloupce[i];
            const int l = kPrvniSloupec + i;
            switch (s.druh) {
            case Druh::Plocha: {
                const QString pole = QLatin1String(s.predpona) + Predpona(f) + QLatin1String(s.pripona);
                const double v = q.FieldByName(pole).AsFloat();
                if (v > 0.001)
                    TextOutRealVpravo(Cv, X(P(l + 1) - 0.05), r, kMaskaPlochy, v);
                break;
            }
            case Druh::Kod: {
                const int v = q.FieldByName(QLatin1String(s.predpona)).AsInteger();
                if (v > 0)
                    TextOutCeleVpravo(Cv, X(P(l + 1) - 0.1), r, kMaskaKodu, v);
                break;
            }
            case Druh::Poznamka:
                Styl(Cv, 8, false, false);
                Cv.TextOut(X(P(l) + 0.05), r, Text(QLatin1String(s.predpona)));
                Styl(Cv, 10, false, false);
                break;
            }
        }
        // The last column, edges 16 to 17, starts 0.1 right of edge 16 and is always written.
        Cv.TextOut(X(P(16) + 0.1), r, Text(QStringLiteral("KodOP")));
        // The lines start 0.1 above the text row.
        Svisle(y - 0.1);
    }

    // Vertical lines start 0.2 above y, and a thick full-width line lies one row below that. At y
    // 40.5 with rowHeight 1.5 that line falls at 41.8.
    void Oddelovac(double y)
    {
        Svisle(y - 0.2);
        const int puvodni = Cv.pen.width;
        Cv.pen.width = m.MPx(kPeroMezisouctu);
        Cara(P(1), y - 0.2 + f.rowHeight, P(kPosledniHrana), y - 0.2 + f.rowHeight);
        Cv.pen.width = puvodni;
    }
};

// Pagination for one page: each row adds one row height, and each block end adds one more for the
// separator. ZacniStranku's result is not used, so every page starts at 19.5. With 1.5 and
// maxRadStr 50, y passes 50 on the 21st step, since (50 − 19.5) / 1.5 = 20.33.
void Strankuj(TFSestCanvas& f)
{
    lhp::Dataset& q = *f.Query1;
    double y = kPrvniRadek;
    f.ZacniStranku();
    bool plna = false;
    do {
        ++f.iDetailLine;
        y += f.rowHeight;
        if (y > f.maxRadStr)
            plna = true;
        const int odd = q.FieldByName(QStringLiteral("Odd")).AsInteger();
        q.Next();
        if (KonecBloku(q, odd)) {
            y += f.rowHeight;  // the separator row
            f.iDetailLine = 0;
        }
    } while (!q.Eof() && y <= f.maxRadStr && !plna);
    // At the end of the data the current record number is taken as is; otherwise one less, the
    // last row handled.
    f.AStranky.back().recOutlast = q.Eof() ? q.RecNo() : q.RecNo() - 1;
    if (q.Eof())
        f.KonecSestavy = true;
}

// Paints page p: starts at recfirst and draws rows only from recOutfirst on. A separator follows
// each block end met on the way, until recOutlast or the end of the data.
void Kresli(TFSestCanvas& f, lhp::Canvas& Cv, size_t p)
{
    lhp::Dataset& q = *f.Query1;
    const TRecStr& s = f.AStranky[p];
    if (q.RecordCount() < s.recfirst)
        return;
    Radky radky{f, Cv};
    double y = kPrvniRadek;
    q.First();
    q.MoveBy(s.recfirst - 1);
    f.iDetailLine = 0;
    do {
        ++f.iDetailLine;
        if (q.RecNo() >= s.recOutfirst) {
            radky.Radek(y);
            y += f.rowHeight;
        }
        // Odd is read before Next so KonecBloku compares it against the row just handled.
        const int odd = q.FieldByName(QStringLiteral("Odd")).AsInteger();
        q.Next();
        if (KonecBloku(q, odd)) {
            radky.Oddelovac(y);
            y += f.rowHeight;
            f.iDetailLine = 0;
        }
    } while (q.RecNo() <= s.recOutlast && !q.Eof());
}

}  // namespace

// Sets the base font (Arial 10) and the scale, writes the titles, and stores the 17 edges into
// f.ppol. It then draws captions and frame with thin and thick pens.
void HlavickaPloTabVerzeA(TFSestCanvas& f, lhp::Canvas& Cv)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
    f.OMira->NastavMiru(Cv);
    const TOMira& m = *f.OMira;
    const auto X = [&m](double palce) { return m.Px(palce); };

    Styl(Cv, 14, true, false);
    Cv.TextOut(X(1.0), m.Ry(5), QStringLiteral("Tabulka 8 a"));
    Styl(Cv, 18, true, false);
    Cv.TextOut(X(2.8), m.Ry(5), QString::fromUtf8("Plochová tabulka"));
    Styl(Cv, 10, false, false);
    Cv.TextOut(X(1.0), m.Ry(7.5), f.LHC_Kod);
    Styl(Cv, 12, true, false);
    Cv.TextOut(X(1.6), m.Ry(7.4), f.LHC_Nazev);
    Styl(Cv, 10, false, false);
    // Right-aligned at the last edge, 10.6, on the title row.
    TextOutVpravo(Cv, X(kHrany[kPosledniHrana - 1]), m.Ry(5), QStringLiteral("Platnost:  ") + f.platnost);

    for (int h = 1; h <= kPosledniHrana; ++h)
        f.ppol[size_t(h)] = kHrany[h - 1];
    const auto P = [&f](int h) { return f.ppol[size_t(h)]; };
    const auto stred = [&](double palce, double radek, const QString& text) {
        TextOutNaStred(Cv, X(palce), m.Ry(radek), text);
    };
    Styl(Cv, 8, false, false);
    // Column numbers 1 to 16, one per column.
    for (int l = 1; l < kPosledniHrana; ++l)
        TextOutCeleNaStred(Cv, X((P(l) + P(l + 1)) / 2), m.Ry(kRadekCisel), QStringLiteral("2"), l);

    Styl(Cv, 10, false, false);
    stred((P(1) + P(2)) / 2, 13, QStringLiteral("Katastr"));
    stred((P(2) + P(3)) / 2, 13, QString::fromUtf8("Vlastník"));
    stred((P(3) + P(6)) / 2, 9.5, QString::fromUtf8("Označení"));
    // Centred between edges 6 and 12, 3.1 and 7.1, i.e. at 5.1.
    stred((P(6) + P(12)) / 2, 9.5, QString::fromUtf8("Pozemky určené k plnění funkcí lesa"));
    stred((P(6) + P(8)) / 2, 11.5, QString::fromUtf8("Porostní půda"));
    stred((P(6) + P(8)) / 2, 14, QString::fromUtf8("(překryvy)"));
    const int r = m.Ry(17.3);
    TextOutOtoceny(Cv, X(P(3) + 0.03), r, QString::fromUtf8("Oddělení"), 900);
    TextOutOtoceny(Cv, X((2 * P(3) + P(6)) / 3 + 0.03), r, QString::fromUtf8("Dílec"), 900);
    TextOutOtoceny(Cv, X((2 * P(6) + P(3)) / 3 + 0.03), r, QStringLiteral("Porost"), 900);

    Styl(Cv, 10, false, true);
    Cv.TextOut(X(P(1)), m.Ry(f.maxRadStr + 4), QString::fromUtf8("Stránka číslo:  ") + QString::number(f.cisloStr));

    Styl(Cv, 8, false, false);
    // Heads the category column; the loop then captions columns 7 to 15. An empty titulek takes
    // the area word, and the stand area's null is skipped.
    stred((P(6) + P(7)) / 2, kRadekTitulku, QStringLiteral("Kateg."));
    for (int i = 0; i < int(std::size(kSloupce)); ++i) {
        const Sloupec& s = kSloupce[i];
        const int l = kPrvniSloupec + i;
        if (s.titulek)
            stred((P(l) + P(l + 1)) / 2, kRadekTitulku, *s.titulek ? QString::fromUtf8(s.titulek) : SlovoPlochy(f));
    }
    // Heads the last column, edges 16 to 17.
    stred((P(16) + P(17)) / 2, kRadekTitulku, QString::fromUtf8("ostatní"));
    Styl(Cv, 10, false, false);
    stred((P(6) + P(11)) / 2, 13, QString::fromUtf8("Bezlesí"));
    stred((P(12) + P(17)) / 2, 13, QString::fromUtf8("Jiné pozemky"));
    // The stand area column, edges 11 to 12, gets its caption on rows 12 and 15.
    stred((P(11) + P(12)) / 2, 12, SlovoPlochy(f));
    stred((P(11) + P(12)) / 2, 15, QStringLiteral("porostu"));

    const int puvodniPero = Cv.pen.width;
    const int tenke = m.MPx(kPeroTenke);
    const int silne = m.MPx(kPeroMezisouctu);
    // Each line sets its own width, so thin and thick lines can follow one another in any order.
    const auto cara = [&](double x1, double y1, double x2, double y2, int pero) {
        Cv.pen.width = pero;
        Cv.MoveTo(X(x1), m.Ry(y1));
        Cv.LineTo(X(x2), m.Ry(y2));
    };
    const auto svisla = [&](double x, double od, double po, int pero) { cara(x, od, x, po, pero); };
    const auto vodorovna = [&](double y, int od, int po, int pero) { cara(P(od), y, P(po), y, pero); };
    const double y0 = kCaraCisel;
    // The row of the column numbers.
    for (int h = 1; h <= kPosledniHrana; ++h)
        if (CaraRadku(h))
            svisla(P(h), y0, y0 + f.rowHeight, Vnejsi(h) ? silne : tenke);
    // The number row gets a thin line above and a thick one below, where the body starts; the
    // frame top and both outer sides are thick.
    vodorovna(y0, 1, kPosledniHrana, tenke);
    vodorovna(y0 + f.rowHeight, 1, kPosledniHrana, silne);
    vodorovna(kHorniCara, 1, kPosledniHrana, silne);
    svisla(P(1), kHorniCara, y0, silne);
    svisla(P(kPosledniHrana), kHorniCara, y0, silne);
    // The captions' frame.
    for (int h : {2, 3, 6})
        svisla(P(h), kHorniCara, y0, tenke);
    // The group line runs from edge 3 to 17 at 10.9; under it two thirds of 2.4–3.1 hold the
    // rotated designation captions.
    vodorovna(kCaraSkupin, 3, kPosledniHrana, tenke);
    svisla((2 * P(3) + P(6)) / 3, kCaraSkupin, y0, tenke);
    svisla((2 * P(6) + P(3)) / 3, kCaraSkupin, y0, tenke);
    // The caption line one row above the number row is broken between edges 11 and 12, so the
    // stand area cell stays open.
    vodorovna(y0 - f.rowHeight, 6, 11, tenke);
    vodorovna(y0 - f.rowHeight, 12, kPosledniHrana, tenke);
    // Edges 8, 11 and 12 rise to the group line; the other inner edges rise only to the caption
    // line.
    for (int h = 7; h <= 16; ++h) {
        const bool odSkupin = h == 8 || h == 11 || h == 12;
        svisla(P(h), odSkupin ? kCaraSkupin : y0 - f.rowHeight, y0, tenke);
    }
    Cv.pen.width = puvodniPero;
}

// The thick pen is the body's default; Svisle and Oddelovac set their own widths and put them
// back.
void VypisPloTabVerzeA(TFSestCanvas& f, lhp::Canvas& Cv)
{
    const int puvodniPero = Cv.pen.width;
    Cv.pen.width = f.OMira->MPx(kPeroMezisouctu);
    lhp::UI().ProcessPendingMessages();
    f.VypisPolohovane(Cv, [&f] { Strankuj(f); }, [&](size_t p) { Kresli(f, Cv, p); });
    Cv.pen.width = puvodniPero;
}

void ZobrazSestavuPloTabVerzeA(TSpecOfArea druh)
{
    // The key kSCPloTabSirka does not depend on druh.
    OtevriSestavu(kTabPlochA, QLatin1String(kSCPloTabSirka), [druh](TFSestCanvas& f) {
        f.ptSpecOfArea = druh;
        f.NactiVypoctenyCelek("PlT_");
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { HlavickaPloTabVerzeA(f, Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { VypisPloTabVerzeA(f, Cv); };
        f.SetCaption(QString::fromUtf8("LHP - Plochová tabulka - verze A"));
        f.rowHeight = 1.5;
        // Together with the row height this gives the 21 body steps per landscape page traced in
        // Strankuj.
        f.maxRadStr = 50;
        f.OtevriDotaz({QStringLiteral("select * from TABPLOCHA.DB")});
        f.orientation = lhp::PageOrientation::Landscape;
        // Reset before and after the pagination pass, which counts rows in it.
        f.iDetailLine = 0;
        f.Strankuj();
        f.iDetailLine = 0;
    });
}
