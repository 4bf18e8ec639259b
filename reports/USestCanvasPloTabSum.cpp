// The area-table summary's opener and painters on the report engine.
#include "reports/USestCanvasPloTabSum.h"

#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"

#include <iterator>

namespace {

// The work table that OtevriSestavu opens for this summary; the query in ZobrazSestavuPloTabSum
// reads the same table.
const QString kTabPloSu = QStringLiteral("TABPLOSU.DB");

// The row of the first body line. Kresli draws that line here, while Strankuj adds a row height
// before its limit check, so the layout counts the space each line takes.
constexpr double kPrvniRadek = 12.0;
constexpr double kRadekTitulku = 9.5;
// Two-line captions put their upper word on this row and their second word on kRadekTitulku.
constexpr double kHorniRadekTitulku = 8.6;
constexpr double kCaraTitulku = 11;
// Rows that move to the next page when an area ends below the page.
constexpr int kPrenesenychRadku = 3;

// The ten column edges in inches, copied by the header into `ppol`[1] to [10]. Edge 1 and edge 10
// also bound every horizontal line.
constexpr double kHrany[10] = {1.0, 1.7, 3.0, 3.6, 4.2, 4.8, 5.5, 6.2, 6.8, 7.5};

// The five areas: column names by the area kind, the edge they end at (and
// how far left of it), the caption.
struct Plocha {
    const char* pole;
    const char* poleVymer;
    // A 1-based index into `ppol`; the value is written right-aligned so that it ends at that
    // edge, minus `odsazeni`.
    int hrana;
    double odsazeni;
};
constexpr Plocha kPlochy[5] = {
    {"PorPlo", "PorVymera", 6, 0},
    {"Bezlesi", "BezlesiVymera", 7, 0},
    {"Celkem", "CelkemVymera", 8, 0},
    {"Jine", "JineVymera", 9, 0},
    {"Ostatni", "OstatniVymera", 10, 0.1},
};

// The column captions: left at their edge or right at it, on row 9.5
// unless said.
struct Titulek {
    const char* text;
    int hrana;
    double odsazeni;  // left of the edge
    bool vpravo;
    double radek;
};
constexpr Titulek kTitulky[10] = {
    {"Katastr", 1, 0, false, kRadekTitulku},
    {"Vlastník", 3, 0, false, kRadekTitulku},
    {"Kategorie", 4, 0, false, kRadekTitulku},
    {"Porostní plocha", 5, 0, false, kRadekTitulku},
    {"Bezlesí", 7, 0, true, kRadekTitulku},
    {"Celkem", 8, 0, true, kRadekTitulku},
    {"Jiné", 9, 0.2, true, kHorniRadekTitulku},
    {"pozemky", 9, 0, true, kRadekTitulku},
    {"Ostatní", 10, 0.1, true, kHorniRadekTitulku},
    {"pozemky", 10, 0, true, kRadekTitulku},
};

const QString kMaskaPlochy = QStringLiteral("8.2");

// Changes only size, bold and italic. The name and charset stay as HlavickaPloTabSum set them.
void Styl(lhp::Canvas& Cv, int velikost, bool tucne, bool kurziva)
{
    Cv.font.size = velikost;
    Cv.font.bold = tucne;
    Cv.font.italic = kurziva;
}

// A horizontal line across the whole table at row y, drawn with whatever pen width the caller has
// set.
void Cara(TFSestCanvas& f, lhp::Canvas& Cv, double y)
{
    const TOMira& m = *f.OMira;
    Cv.MoveTo(m.Px(f.ppol[1]), m.Ry(y));
    Cv.LineTo(m.Px(f.ppol[10]), m.Ry(y));
}

// The cadastral area of the current record; none past the end.
QString Katastr(lhp::Dataset& q)
{
    // Past the end the result is empty, so the last record's area compares unequal to it and that
    // record closes its area.
    if (q.Eof())
        return QString();
    return q.FieldByName(QStringLiteral("Katastr")).AsString().trimmed();
}

void Radek(TFSestCanvas& f, lhp::Canvas& Cv, double y)
{
    const TOMira& m = *f.OMira;
    lhp::Dataset& q = *f.Query1;
    const auto P = [&f](int h) { return f.ppol[size_t(h)]; };
    const auto pole = [&q](const char* jmeno) { return q.FieldByName(QLatin1String(jmeno)); };
    const int r = m.Ry(y);
    Styl(Cv, 8, false, false);
    // Centered between edges 1 and 2, shifted 0.1 in left. The untrimmed text is drawn, while the
    // grouping compares the trimmed value.
    TextOutNaStred(Cv, m.Px((P(1) + P(2)) / 2 - 0.1), r, pole("Katastr").AsString());
    Cv.TextOut(m.Px(P(2) - 0.1), r, pole("Katastr_jmeno").AsString());
    Cv.TextOut(m.Px(P(3) - 0.1), r, pole("Vlastnik").AsString());
    Styl(Cv, 10, false, false);
    Cv.TextOut(m.Px(P(4)), r, pole("Kateg").AsString());
    for (const Plocha& p : kPlochy) {
        // For `soaVymera` the measured-area column is read; for any other kind the plain area
        // column is read.
        const double v = pole(f.ptSpecOfArea == soaVymera ? p.poleVymer : p.pole).AsFloat();
        // Zero, negative and tiny values stay blank.
        if (v > 0.001)
            TextOutRealVpravo(Cv, m.Px(P(p.hrana) - p.odsazeni), r, kMaskaPlochy, v);
    }
}

void Strankuj(TFSestCanvas& f)
{
    lhp::Dataset& q = *f.Query1;
    double y = kPrvniRadek;
    // The count returned here moves the page's first line down by that many rows, leaving room for
    // the carried lines.
    const int neseno = f.ZacniStranku();
    if (neseno > 0)
        y += neseno * f.rowHeight;  // the carried rows
    bool plna = false;
    do {
        ++f.iDetailLine;
        y += f.rowHeight;
        if (y > f.maxRadStr)
            plna = true;
        const QString katastr = Katastr(q);
        q.Next();
        // The area is compared before and after Next, so an area's end is seen only once the
        // cursor stands on the following record; the cursor is left there for the next page.
        if (Katastr(q) != katastr) {
            // An area that ends below the limit sends the last three rows read to the next page
            // instead of getting a gap row.
            if (y > f.maxRadStr)
                f.nStrRecSum = kPrenesenychRadku;
            else
                y += f.rowHeight;  // the gap after the area
            f.iDetailLine = 0;
        }
    } while (!q.Eof() && y <= f.maxRadStr && !plna);
    TRecStr& s = f.AStranky.back();
    // Not at the end, RecNo is the record after the last one read. For example, RecNo 40 gives a
    // last row of 39; with three carried rows the page ends at 36.
    s.recOutlast = (q.Eof() ? q.RecNo() : q.RecNo() - 1) - f.nStrRecSum;
    if (q.Eof()) {
        // The rows carried from the last page get a page of their own, or
        // they would never be shown nor printed.
        if (f.nStrRecSum > 0) {
            TRecStr dalsi;
            dalsi.cisloStranky = s.cisloStranky + 1;
            dalsi.recfirst = s.recOutlast + 1;
            dalsi.recOutfirst = s.recOutlast + 1;
            dalsi.recOutlast = q.RecordCount();
            f.AStranky.push_back(dalsi);
        }
        f.KonecSestavy = true;
    }
}

// Draws page p from the page table built by Strankuj.
void Kresli(TFSestCanvas& f, lhp::Canvas& Cv, size_t p)
{
    lhp::Dataset& q = *f.Query1;
    const TRecStr& s = f.AStranky[p];
    // A page that starts past the last record draws nothing.
    if (q.RecordCount() < s.recfirst)
        return;
    double y = kPrvniRadek;
    q.First();
    q.MoveBy(s.recfirst - 1);
    f.iDetailLine = 0;
    do {
        // Rows before `recOutfirst` are read but not drawn, so the area comparison still sees
        // them.
        const bool vynechat = q.RecNo() < s.recOutfirst;
        ++f.iDetailLine;
        if (!vynechat) {
            Radek(f, Cv, y);
            y += f.rowHeight;
        }
        const QString katastr = Katastr(q);
        q.Next();
        if (Katastr(q) != katastr) {
            Cara(f, Cv, y);
            // The line under an area is drawn in any case, but the gap row is added only while the
            // page still has room.
            if (y <= f.maxRadStr)
                y += f.rowHeight;
            f.iDetailLine = 0;
        }
    } while (q.RecNo() <= s.recOutlast && !q.Eof());
}

}  // namespace

void HlavickaPloTabSum(TFSestCanvas& f, lhp::Canvas& Cv)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
    // Must run before any position is converted through `OMira`.
    f.OMira->NastavMiru(Cv);
    const TOMira& m = *f.OMira;

    Styl(Cv, 12, true, false);
    Cv.TextOut(m.Px(1.0), m.Ry(3), QStringLiteral("Tabulka 9"));
    Styl(Cv, 14, true, false);
    Cv.TextOut(m.Px(3.5), m.Ry(7), QString::fromUtf8("Sumář plochové tabulky"));
    Styl(Cv, 10, false, false);
    for (size_t h = 1; h <= std::size(kHrany); ++h)
        f.ppol[h] = kHrany[h - 1];
    Cv.TextOut(m.Px(1.0), m.Ry(5), f.LHC_Kod);
    Styl(Cv, 12, true, false);
    Cv.TextOut(m.Px(1.5), m.Ry(5), f.LHC_Nazev);
    Styl(Cv, 10, false, false);
    TextOutVpravo(Cv, m.Px(f.ppol[10]), m.Ry(5), QStringLiteral("Platnost:  ") + f.platnost);
    Styl(Cv, 10, false, true);
    // The page number stands four rows below the page limit, at row 79 with the limit of 75.
    Cv.TextOut(m.Px(6.5), m.Ry(f.maxRadStr + 4), QString::fromUtf8("Stránka číslo:  ") + QString::number(f.cisloStr));

    Styl(Cv, 8, false, false);
    for (const Titulek& t : kTitulky) {
        const int x = m.Px(f.ppol[size_t(t.hrana)] - t.odsazeni);
        if (t.vpravo)
            TextOutVpravo(Cv, x, m.Ry(t.radek), QString::fromUtf8(t.text));
        else
            Cv.TextOut(x, m.Ry(t.radek), QString::fromUtf8(t.text));
    }

    const int puvodniPero = Cv.pen.width;
    // The line under the captions uses the thicker pen, which is reset to its previous width
    // afterwards.
    Cv.pen.width = m.MPx(kPeroMezisouctu);
    Cara(f, Cv, kCaraTitulku);
    Styl(Cv, 10, false, false);
    Cv.pen.width = puvodniPero;
}

void VypisPloTabSum(TFSestCanvas& f, lhp::Canvas& Cv)
{
    const int puvodniPero = Cv.pen.width;
    // Body lines are drawn with the thin pen. VypisPolohovane receives the layout step and the
    // drawing of page p as callbacks.
    Cv.pen.width = f.OMira->MPx(kPeroTenke);
    f.VypisPolohovane(Cv, [&f] { Strankuj(f); }, [&](size_t p) { Kresli(f, Cv, p); });
    Cv.pen.width = puvodniPero;
}

void ZobrazSestavuPloTabSum(TSpecOfArea druh)
{
    OtevriSestavu(kTabPloSu, QLatin1String(kSCPloTabSum), [druh](TFSestCanvas& f) {
        // The user chooses the pages to print.
        f.TiskRozsahVisible = true;
        f.ptSpecOfArea = druh;
        // Called with the prefix "PlT_" before the query is opened and the pages are laid out.
        f.NactiVypoctenyCelek("PlT_");
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { HlavickaPloTabSum(f, Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { VypisPloTabSum(f, Cv); };
        f.SkupPolozka = QStringLiteral("Katastr");
        f.SetCaption(QString::fromUtf8("LHP - Plochová tabulka - sumář"));
        f.rowHeight = 1.5;
        f.maxRadStr = 75;
        f.OtevriDotaz({QStringLiteral("select * from TABPLOSU.DB")});
        f.orientation = lhp::PageOrientation::Portrait;
        f.iDetailLine = 0;
        f.nStrRecSum = 0;
        // Lays out the pages, so the row height, the page limit and the open query must already be
        // set; iDetailLine is reset afterwards because the layout changes it.
        f.Strankuj();
        f.iDetailLine = 0;
    });
}
