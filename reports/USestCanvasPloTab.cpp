// The area table's opener and painters on the report engine.
#include "reports/USestCanvasPloTab.h"

#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"

namespace {

// Table name handed to OtevriSestavu; the opener's query reads the same table.
const QString kTabPloch = QStringLiteral("TABPLOCH.DB");

constexpr double kPrvniRadek = 19.5;
constexpr double kRadekCisel = 18.1;
constexpr double kHorniCara = 9.4;
constexpr double kCaraCisel = 17.9;

// ---- the left page: 13 edges, 12 columns ----
constexpr double kHranyLeve[13] = {1.0, 1.7, 2.4, 2.7, 2.9, 3.1, 3.7, 4.3, 4.9, 5.5, 6.1, 6.7, 7.3};
// Edges drawn in the rows: none between compartment, sub-compartment and
// stand; in the category row none under "Kategorie a subkategorie" either.
constexpr bool kCaryRadkuLeve[13] = {true, true, true, false, false, true, true,
                                     true, true, true, true,  true,  true};
// Indexed by edge number minus one, so edges 2 to 5 get no line in the category row and its
// caption spans from edge 1 to edge 6, 1.0 to 3.1.
constexpr bool kCaryKategorieLeve[13] = {true, false, false, false, false, true, true,
                                         true, true,  true,  true,  true,  true};
// The first edge of the seven category columns.
constexpr int kPrvniKategorie = 6;
constexpr int kKategorii = 7;

// ---- the right page: 10 edges, 9 columns ----
constexpr double kHranyPrave[10] = {1.0, 1.5, 2.0, 3.5, 4.0, 4.5, 5.0, 5.5, 7.0, 7.5};

enum class Druh {
    Kod,       // a whole number with mask "5", ending 0.1 in left of the next edge; only above 0
    Plocha,    // an area with mask "7.2", ending 0.1 in left of the next edge; only above 0.001
    Poznamka,  // a note in size 8, 0.05 in right of its edge
    Text,      // a code, 0.1 in right of its edge
};
struct SloupecPrave {
    Druh druh;
    const char* pole;        // with areas
    const char* poleVymer;   // with measured areas
    const char* titulek;     // row 16.6, size 8; none: the stand area's own
    const char* titulekVymer;
};
// Only the area columns name a different field per area kind; codes, notes and the "ostatní" code
// read the same field either way. The fourth column, the stand area, has no caption here because
// the header paints its two-line caption itself.
constexpr SloupecPrave kSloupcePrave[9] = {
    {Druh::Kod, "KodBe", "KodBe", "označení", "označení"},
    {Druh::Plocha, "PloBe", "VymeraBe", "plocha", "výměra"},
    {Druh::Poznamka, "PozBe", "PozBe", "poznámka", "poznámka"},
    {Druh::Plocha, "CelPlo", "CelVymera", nullptr, nullptr},
    {Druh::Kod, "KodJOP", "KodJOP", "označení", "označení"},
    {Druh::Plocha, "PloJOP", "VymeraJOP", "plocha", "výměra"},
    {Druh::Kod, "KultJOP", "KultJOP", "kultura", "kultura"},
    {Druh::Poznamka, "PozJOP", "PozJOP", "poznámka", "poznámka"},
    {Druh::Text, "KodOP", "KodOP", "ostatní", "ostatní"},
};

const QString kMaskaPlochy = QStringLiteral("7.2");
const QString kMaskaKodu = QStringLiteral("5");

// Changes only size, bold and italic, keeping the face and charset set at the top of the header
// painter.
void Styl(lhp::Canvas& Cv, int velikost, bool tucne, bool kurziva)
{
    Cv.font.size = velikost;
    Cv.font.bold = tucne;
    Cv.font.italic = kurziva;
}

// The count of edges, 13 or 10, serves both as the inclusive bound of the 1-based edge loops and
// as the number of the rightmost edge.
int PosledniHrana(bool leva)
{
    return leva ? int(std::size(kHranyLeve)) : int(std::size(kHranyPrave));
}

// `hrana` is 1-based; the right page draws every edge, while the left page looks up
// kCaryRadkuLeve, so edge 4 reads index 3 and is skipped.
bool CaraRadku(bool leva, int hrana)
{
    return !leva || kCaryRadkuLeve[hrana - 1];
}

// Joined with the category number to form the left page's category fields, "Plo1" to "Plo7" or
// "Vymera1" to "Vymera7".
QString PrefixPlochy(const TFSestCanvas& f)
{
    return f.ptSpecOfArea == soaVymera ? QStringLiteral("Vymera") : QStringLiteral("Plo");
}

QString Pole(const TFSestCanvas& f, const SloupecPrave& s)
{
    return QLatin1String(f.ptSpecOfArea == soaVymera ? s.poleVymer : s.pole);
}

// A row counts as a sum row by its "Katastr" text alone, checked on the record the dataset stands
// on now; the paginator and the painter both call it right after Next.
bool JeSoucet(lhp::Dataset& q)
{
    return q.FieldByName(QStringLiteral("Katastr")).AsString().startsWith(QLatin1String("Sou"));
}

// Painting rows of the body on one canvas.
struct Radky {
    TFSestCanvas& f;
    lhp::Canvas& Cv;
    bool leva;
    // These defaults read f, so f must stay declared before them; the aggregate initialisation {f,
    // Cv, leva} fills the three named members first.
    const TOMira& m = *f.OMira;
    lhp::Dataset& q = *f.Query1;

    int X(double palce) const { return m.Px(palce); }
    // Reads the edges the header painter stored in f.ppol for the same side, so body rows rely on
    // the header having run first.
    double P(int hrana) const { return f.ppol[size_t(hrana)]; }
    void Cara(double x1, double y1, double x2, double y2)
    {
        Cv.MoveTo(X(x1), m.Ry(y1));
        Cv.LineTo(X(x2), m.Ry(y2));
    }
    // Each chosen edge gets a line from 0.1 above the text row down one row height, e.g. from 19.4
    // to 20.9 for the first row at 19.5.
    void Svisle(double y, const std::function<bool(int)>& hrana)
    {
        for (int h = 1; h <= PosledniHrana(leva); ++h)
            if (hrana(h))
                Cara(P(h), y - 0.1, P(h), y - 0.1 + f.rowHeight);
    }
    // Spans from the first to the last edge of the current side.
    void Vodorovna(double y) { Cara(P(1), y, P(PosledniHrana(leva)), y); }

    // Zero, negative values and values up to 0.001 leave the cell blank.
    void Plocha(const QString& pole, double x, double y)
    {
        const double v = q.FieldByName(pole).AsFloat();
        if (v > 0.001)
            TextOutRealVpravo(Cv, X(x), m.Ry(y), kMaskaPlochy, v);
    }
    void Kategorie(double y)
    {
        for (int i = 1; i <= kKategorii; ++i)
            Plocha(PrefixPlochy(f) + QString::number(i), P(i + kPrvniKategorie) - 0.1, y);
    }
    // Only the size is saved and put back, so a callback that changed bold or italic would leave
    // that change on the canvas.
    void Maly(const std::function<void()>& kresli)
    {
        const int velikost = Cv.font.size;
        Cv.font.size = 8;
        kresli();
        Cv.font.size = velikost;
    }

    // The right page writes no text here, so its category row is an empty ruled row of the same
    // height as on the left page.
    void KategorieRadek(double y)
    {
        if (leva) {
            // Centred over edges 1 to 6, the span kCaryKategorieLeve leaves without inner lines.
            TextOutNaStred(Cv, X((P(1) + P(kPrvniKategorie)) / 2), m.Ry(y), QStringLiteral("Kategorie a subkategorie"));
            for (int i = 1; i <= kKategorii; ++i) {
                // Category i is centred between edges i + 5 and i + 6, the same column whose area
                // Kategorie writes in the stand rows.
                const int h = i + kPrvniKategorie - 1;
                TextOutNaStred(Cv, X((P(h) + P(h + 1)) / 2), m.Ry(y),
                               q.FieldByName(QStringLiteral("Kat") + QString::number(i)).AsString());
            }
        }
        Svisle(y, [this](int h) { return !leva || kCaryKategorieLeve[h - 1]; });
        // This bottom line closes the category row; the stand rows below draw no horizontal line
        // of their own.
        Vodorovna(y - 0.1 + f.rowHeight);
    }

    void Detail(double y)
    {
        const int r = m.Ry(y);
        if (leva) {
            // Katastr ends 0.1 left of edge 2. The owner (size 8), the compartment and the
            // sub-compartment end right on edges 3, 4 and 5. The stand ends 0.1 left of edge 6.
            TextOutVpravo(Cv, X(P(2) - 0.1), r, q.FieldByName(QStringLiteral("Katastr")).AsString());
            Maly([&] { TextOutVpravo(Cv, X(P(3)), r, q.FieldByName(QStringLiteral("Vlastnik")).AsString()); });
            TextOutVpravo(Cv, X(P(4)), r, q.FieldByName(QStringLiteral("Odd")).AsString());
            TextOutVpravo(Cv, X(P(5)), r, q.FieldByName(QStringLiteral("Dil")).AsString());
            TextOutVpravo(Cv, X(P(6) - 0.1), r, q.FieldByName(QStringLiteral("Por")).AsString());
            Kategorie(y);
        } else {
            for (int l = 1; l <= int(std::size(kSloupcePrave)); ++l) {
                const SloupecPrave& s = kSloupcePrave[l - 1];
                const QString pole = Pole(f, s);
                switch (s.druh) {
                case Druh::Kod: {
                    const int v = q.FieldByName(pole).AsInteger();
                    if (v > 0)
                        TextOutCeleVpravo(Cv, X(P(l + 1) - 0.1), r, kMaskaKodu, v);
                    break;
                }
                case Druh::Plocha: Plocha(pole, P(l + 1) - 0.1, y); break;
                case Druh::Poznamka:
                    // The lambda captures l and pole by reference; it runs at once inside Maly
                    // while both are still in scope.
                    Maly([&] { Cv.TextOut(X(P(l) + 0.05), r, q.FieldByName(pole).AsString()); });
                    break;
                case Druh::Text: Cv.TextOut(X(P(l) + 0.1), r, q.FieldByName(pole).AsString()); break;
                }
            }
        }
        // Stand rows draw only vertical lines; the horizontal lines come from the category and sum
        // rows around them.
        Svisle(y, [this](int h) { return CaraRadku(leva, h); });
    }

    // On the left the sum row centres Katastr and Vlastnik in their columns instead of
    // right-aligning them, and writes no sub-compartment or stand. On the right it writes only the
    // three area columns, 2, 4 and 6.
    void Soucet(double y)
    {
        const int r = m.Ry(y);
        if (leva) {
            TextOutNaStred(Cv, X((P(1) + P(2)) / 2), r, q.FieldByName(QStringLiteral("Katastr")).AsString());
            TextOutNaStred(Cv, X((P(2) + P(3)) / 2), r, q.FieldByName(QStringLiteral("Vlastnik")).AsString());
            TextOutVpravo(Cv, X(P(4)), r, q.FieldByName(QStringLiteral("Odd")).AsString());
            Kategorie(y);
        } else {
            for (int l = 1; l <= int(std::size(kSloupcePrave)); ++l)
                if (kSloupcePrave[l - 1].druh == Druh::Plocha)
                    Plocha(Pole(f, kSloupcePrave[l - 1]), P(l + 1) - 0.1, y);
        }
        Svisle(y, [this](int h) { return CaraRadku(leva, h); });
        // One line above and one below frame the sum row; with rowHeight 1.5 and y 40.5 they fall
        // at 40.4 and 41.9.
        Vodorovna(y - 0.1);
        Vodorovna(y - 0.1 + f.rowHeight);
    }
};

// Pagination pass for one page: walks the dataset from its current record, advancing y by one row
// height per category, stand and sum row. It records the last record shown in the last page entry.
// f.iDetailLine is not reset here, so a page that begins inside a compartment adds no category
// row.
void StrankujPloTab(TFSestCanvas& f)
{
    lhp::Dataset& q = *f.Query1;
    double y = kPrvniRadek;
    // Only a positive result moves the first row down, one row height per unit: 2 moves y from
    // 19.5 to 22.5.
    const int neseno = f.ZacniStranku();
    if (neseno > 0)
        y += neseno * f.rowHeight;  // the carried rows
    bool plna = false;
    do {
        if (f.iDetailLine == 0) {
            // A compartment starts on this page only when its category
            // row, its first stand and the row after that (the next stand
            // or the sum) all stand at or above the last row: else the
            // stand would run past it, or go over with its sum and leave
            // the category row behind.
            if (y + 2 * f.rowHeight > f.maxRadStr)
                break;
            // The category row counts in iDetailLine as well, so the count is non-zero for every
            // later row of the compartment. For the check above, with rowHeight 1.5, y 72 still
            // fits (72 + 3 = 75), while y 72.5 breaks off to a new page.
            ++f.iDetailLine;
            y += f.rowHeight;  // the category row
        }
        ++f.iDetailLine;
        y += f.rowHeight;
        // An overflowing stand row still counts; plna ends the loop only after the sum check
        // below.
        if (y > f.maxRadStr)
            plna = true;
        q.Next();
        // A sum row right behind the stand is consumed here, so the loop never meets it as a stand
        // row.
        if (!q.Eof() && JeSoucet(q)) {
            q.Next();
            // nStrRecSum 2 later takes both the stand and its sum off this page; otherwise the sum
            // row takes its own row height here.
            if (y > f.maxRadStr)
                f.nStrRecSum = 2;  // the last stand row goes with the sum row
            else
                y += f.rowHeight;
            f.iDetailLine = 0;
        }
    } while (!q.Eof() && y <= f.maxRadStr && !plna);
    TRecStr& s = f.AStranky.back();
    // At the end of the data the current record number is taken as is; otherwise the dataset
    // stands on the first record not handled, so one less is the last one handled. Example: with
    // stand 40 and sum 41 moved on and the dataset at 42, 41 − 2 = 39 ends this page.
    s.recOutlast = q.Eof() ? q.RecNo() : q.RecNo() - 1;
    s.recOutlast -= f.nStrRecSum;
    // When the data ended but rows were moved, a page entry for them is appended. With recOutlast
    // 39 and 41 records it covers 40 to 41; std::max keeps its end from lying before its start.
    if (q.Eof() && f.nStrRecSum > 0) {
        TRecStr dalsi;
        dalsi.cisloStranky = f.AStranky.back().cisloStranky + 1;
        dalsi.recOutfirst = f.AStranky.back().recOutlast + 1;
        dalsi.recOutlast = std::max(q.RecordCount(), dalsi.recOutfirst);
        f.AStranky.push_back(dalsi);
    }
    if (q.Eof())
        f.KonecSestavy = true;
}

// Paints page p from its page entry. It starts at recfirst and walks the earlier rows of the first
// compartment so iDetailLine matches pagination, but draws only from recOutfirst up to recOutlast.
void KresliPloTab(TFSestCanvas& f, lhp::Canvas& Cv, bool leva, size_t p)
{
    lhp::Dataset& q = *f.Query1;
    const TRecStr& s = f.AStranky[p];
    // A page whose first record lies past the data paints no body.
    if (q.RecordCount() < s.recfirst)
        return;
    Radky radky{f, Cv, leva};
    double y = kPrvniRadek;
    q.First();
    // First, then MoveBy(recfirst − 1) places the dataset on record recfirst, e.g. MoveBy(29) for
    // record 30.
    q.MoveBy(s.recfirst - 1);
    // Counting restarts at zero, so if recfirst lay inside a compartment its first row would be
    // treated as a compartment start.
    f.iDetailLine = 0;
    do {
        // The skip decision is taken once per stand and also governs the category row before it
        // and the sum row after it.
        const bool vynechat = q.RecNo() < s.recOutfirst;
        if (f.iDetailLine == 0) {
            ++f.iDetailLine;
            if (!vynechat) {
                radky.KategorieRadek(y);
                y += f.rowHeight;
            }
        }
        ++f.iDetailLine;
        if (!vynechat) {
            radky.Detail(y);
            y += f.rowHeight;
        }
        q.Next();
        if (!q.Eof() && JeSoucet(q)) {
            if (!vynechat) {
                radky.Soucet(y);
                y += f.rowHeight;
            }
            f.iDetailLine = 0;
            // Moves past the sum row so the next pass starts on the next compartment's first
            // stand.
            q.Next();
        }
    } while (q.RecNo() <= s.recOutlast && !q.Eof());
}

}  // namespace

// Sets the base font and the scale, writes the titles, and stores the side's edges into f.ppol for
// the body rows. It then draws the captions and the frame. Every m.Px and m.Ry call below follows
// NastavMiru.
void HlavickaPloTab(TFSestCanvas& f, lhp::Canvas& Cv, bool leva)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
    f.OMira->NastavMiru(Cv);
    const TOMira& m = *f.OMira;
    const bool vymery = f.ptSpecOfArea == soaVymera;

    Styl(Cv, 14, true, false);
    Cv.TextOut(m.Px(1.0), m.Ry(5.5), QStringLiteral("Tabulka 8"));
    Styl(Cv, 18, true, false);
    Cv.TextOut(m.Px(2.8), m.Ry(5), QString::fromUtf8("Plochová tabulka"));
    Styl(Cv, 12, false, true);
    Cv.TextOut(m.Px(5.0), m.Ry(5.5), QString::fromUtf8(leva ? "- levá strana" : "- pravá strana"));
    Styl(Cv, 10, false, false);
    Cv.TextOut(m.Px(1.0), m.Ry(8), f.LHC_Kod);
    Styl(Cv, 12, true, false);
    Cv.TextOut(m.Px(1.5), m.Ry(8), f.LHC_Nazev);
    Styl(Cv, 10, false, false);
    Cv.TextOut(m.Px(6.0), m.Ry(8), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(6.7), m.Ry(8), f.platnost);

    // Header lines use the thin pen; the old width is put back at the end.
    const int puvodniPero = Cv.pen.width;
    Cv.pen.width = m.MPx(kPeroTenke);
    const int posledni = PosledniHrana(leva);
    for (int h = 1; h <= posledni; ++h)
        f.ppol[size_t(h)] = leva ? kHranyLeve[h - 1] : kHranyPrave[h - 1];
    const auto P = [&f](int h) { return f.ppol[size_t(h)]; };
    const auto X = [&m](double palce) { return m.Px(palce); };
    const auto stred = [&](double palce, double radek, const QString& text) {
        TextOutNaStred(Cv, X(palce), m.Ry(radek), text);
    };

    Styl(Cv, 8, false, false);
    // The right page continues the left page's numbering: its nine columns carry 13 to 21 after
    // the left page's 1 to 12.
    const int prvniCislo = leva ? 1 : 13;
    for (int l = 1; l < posledni; ++l)
        TextOutCeleNaStred(Cv, X((P(l) + P(l + 1)) / 2), m.Ry(kRadekCisel), QStringLiteral("2"), prvniCislo + l - 1);

    const QString stranka = QStringLiteral("Stránka číslo:  ") + QString::number(f.cisloStr);
    if (leva) {
        Styl(Cv, 10, false, false);
        stred((P(1) + P(2)) / 2, 13, QStringLiteral("Katastr"));
        stred((P(2) + P(3)) / 2, 13, QString::fromUtf8("Vlastník"));
        stred((P(3) + P(6)) / 2, 9.5, QString::fromUtf8("Označení"));
        // k is the middle of the column between edges 8 and 9, 4.6 on the left page; the four
        // lines of the forest-land captions are centred there.
        const double k = (P(8) + P(9)) / 2;
        stred(k, 9.5, QString::fromUtf8("Pozemky určené k plnění funkcí lesa"));
        stred(k, 11.5, QString::fromUtf8("Porostní půda - ") + QString::fromUtf8(vymery ? "výměra" : "plocha"));
        stred(k, 14, QStringLiteral("Kategorie a subkategorie"));
        stred(k, 15.5, QString::fromUtf8("(překryvy)"));
        const int r = m.Ry(17.3);
        // Rotated captions at row 17.3 start 0.03 right of edge 3 and of the two lines that split
        // 2.4 to 3.1 into thirds, i.e. near 2.43, 2.66 and 2.90.
        TextOutOtoceny(Cv, X(P(3) + 0.03), r, QString::fromUtf8("Oddělení"), 900);
        TextOutOtoceny(Cv, X((2 * P(3) + P(6)) / 3 + 0.03), r, QString::fromUtf8("Dílec"), 900);
        TextOutOtoceny(Cv, X((2 * P(6) + P(3)) / 3 + 0.03), r, QStringLiteral("Porost"), 900);
        Styl(Cv, 10, false, true);
        // The page number sits 4 below the last row, at 79 with maxRadStr 75.
        Cv.TextOut(X(P(1)), m.Ry(f.maxRadStr + 4), stranka);
    } else {
        Styl(Cv, 10, false, false);
        stred(P(5), 9.5, QString::fromUtf8("Pozemky určené k plnění funkcí lesa"));
        Styl(Cv, 8, false, false);
        for (int l = 1; l <= int(std::size(kSloupcePrave)); ++l) {
            const SloupecPrave& s = kSloupcePrave[l - 1];
            // The stand area's null captions are skipped; the two-line caption further down covers
            // that column.
            if (s.titulek)
                stred((P(l) + P(l + 1)) / 2, 16.6, QString::fromUtf8(vymery ? s.titulekVymer : s.titulek));
        }
        Styl(Cv, 10, false, false);
        // Centred on edges 3 and 8 themselves, 2.0 and 5.5, rather than on a column middle.
        stred(P(3), 13, QString::fromUtf8("Bezlesí"));
        stred(P(8), 13, QString::fromUtf8("Jiné pozemky"));
        // The stand area column, edges 4 to 5 (3.5 to 4.0), gets its caption on rows 13 and 15.
        stred((P(4) + P(5)) / 2, 13, QString::fromUtf8(vymery ? "Výměra" : "Plocha"));
        stred((P(4) + P(5)) / 2, 15, QStringLiteral("porostu"));
        Styl(Cv, 10, false, true);
        Cv.TextOut(X(6.5), m.Ry(f.maxRadStr + 4), stranka);
    }

    const auto cara = [&](double x1, double y1, double x2, double y2) {
        Cv.MoveTo(X(x1), m.Ry(y1));
        Cv.LineTo(X(x2), m.Ry(y2));
    };
    const auto svisla = [&](double x, double od, double po) { cara(x, od, x, po); };
    const auto vodorovna = [&](double y, int od, int po) { cara(P(od), y, P(po), y); };
    for (int h = 1; h <= posledni; ++h)
        if (CaraRadku(leva, h))
            svisla(P(h), kCaraCisel, kCaraCisel + f.rowHeight);
    // Three full-width lines: above and below the column-number row, and along the top of the
    // frame.
    for (double y : {kCaraCisel, kCaraCisel + f.rowHeight, kHorniCara})
        vodorovna(y, 1, posledni);
    if (leva) {
        // Only these five edges cross the caption area from 9.4 to 17.9.
        for (int h : {1, 2, 3, 6, 13})
            svisla(P(h), kHorniCara, kCaraCisel);
        // The line at 10.9 runs under "Označení" and the forest-land caption from edge 3 to the
        // last; the category block gets a further line at 13.4.
        vodorovna(10.9, 3, 13);
        // The designation block in three equal parts.
        svisla((2 * P(3) + P(6)) / 3, 10.9, kCaraCisel);
        svisla((2 * P(6) + P(3)) / 3, 10.9, kCaraCisel);
        vodorovna(13.4, 6, 13);
    } else {
        vodorovna(10.9, 1, 10);
        for (int h = 1; h <= posledni; ++h) {
            // Edges 1 and 10 run from the frame's top and edges 4 and 5 from 10.9. Every other
            // edge starts one row above the number row, at 16.4 with rowHeight 1.5.
            const double od = h == 1 || h == 10 ? kHorniCara : h == 4 || h == 5 ? 10.9 : kCaraCisel - f.rowHeight;
            svisla(P(h), od, kCaraCisel);
        }
        // The line at 16.4 stops at edge 4 and resumes at edge 5, leaving the stand area caption's
        // cell open.
        vodorovna(kCaraCisel - f.rowHeight, 1, 4);
        vodorovna(kCaraCisel - f.rowHeight, 5, 10);
    }
    Cv.pen.width = puvodniPero;
}

void HlavickaPloTabLeva(TFSestCanvas& f, lhp::Canvas& Cv) { HlavickaPloTab(f, Cv, true); }
void HlavickaPloTabPrava(TFSestCanvas& f, lhp::Canvas& Cv) { HlavickaPloTab(f, Cv, false); }

// Sets the thin pen, lets pending window events run, and hands the engine this side's paginator
// and painter as callbacks; the pen width is put back afterwards.
void VypisPloTab(TFSestCanvas& f, lhp::Canvas& Cv, bool leva)
{
    const int puvodniPero = Cv.pen.width;
    Cv.pen.width = f.OMira->MPx(kPeroTenke);
    lhp::UI().ProcessPendingMessages();
    f.VypisPolohovane(Cv, [&f] { StrankujPloTab(f); }, [&](size_t p) { KresliPloTab(f, Cv, leva, p); });
    Cv.pen.width = puvodniPero;
}

void VypisPloTabLeva(TFSestCanvas& f, lhp::Canvas& Cv) { VypisPloTab(f, Cv, true); }
void VypisPloTabPrava(TFSestCanvas& f, lhp::Canvas& Cv) { VypisPloTab(f, Cv, false); }

void ZobrazSestavuPloTab(bool leva, TSpecOfArea druh)
{
    // The key depends only on the side, not on druh.
    const QString klic = QLatin1String(leva ? kSCPloTabLeva : kSCPloTabPrava);
    OtevriSestavu(kTabPloch, klic, [leva, druh](TFSestCanvas& f) {
        // The user chooses the pages to print.
        f.TiskRozsahVisible = true;
        // Set before pagination and painting read it through Pole and PrefixPlochy.
        f.ptSpecOfArea = druh;
        f.NactiVypoctenyCelek("PlT_");
        if (leva) {
            // These callbacks capture the window f by reference.
            f.SestHlavicka = [&f](lhp::Canvas& Cv) { HlavickaPloTabLeva(f, Cv); };
            f.SestVypis = [&f](lhp::Canvas& Cv) { VypisPloTabLeva(f, Cv); };
        } else {
            f.SestHlavicka = [&f](lhp::Canvas& Cv) { HlavickaPloTabPrava(f, Cv); };
            f.SestVypis = [&f](lhp::Canvas& Cv) { VypisPloTabPrava(f, Cv); };
        }
        f.SkupPolozka = QStringLiteral("TOdd");
        f.SetCaption(QString::fromUtf8(leva ? "LHP - Plochová tabulka - levá strana"
                                            : "LHP - Plochová tabulka - pravá strana"));
        // With 1.5 per row, the body from 19.5 to 75 holds (75 − 19.5) / 1.5 = 37 row heights.
        f.rowHeight = 1.5;
        f.maxRadStr = 75;
        f.OtevriDotaz({QStringLiteral("select * from TABPLOCH.DB")});
        f.orientation = lhp::PageOrientation::Portrait;
        // Reset before the pagination pass, which counts compartment rows in it, and again after
        // it, leaving zero for whatever runs next.
        f.iDetailLine = 0;
        f.Strankuj();
        f.iDetailLine = 0;
    });
}
