// The recapitulation of the management book and the tending areas: their
// openers and painters on the report engine.
#include "reports/USestCanvasRekap.h"

#include "app/Uquibglo.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"

namespace {

const QString kTRekap = QStringLiteral("TREKAP.DB");
const QString kTRekVych = QStringLiteral("TREKVYCH.DB");

// ---- the recapitulation's columns ----

// Where a column's caption stands: left at its position (its width then
// aligns the body's values), or ending at the position (plus 0.1 in).
enum class Titulek { Vlevo, VpravoNa, VpravoZa };
// What the body writes in a column.
enum class Hodnota {
    Oddeleni,  // the compartment number, ending at the caption's end
    Pulka,     // a text, left at the middle of the caption
    Cislo,     // a number: ending at the caption's end when the caption is
               // left-aligned, else at the position
};

// One column of the recapitulation: its left position in inches, its caption and the caption's
// row, how the caption is placed, the source field and how the body writes it.
struct SloupecRekap {
    double ppol;
    const char* titulek;
    double radek;
    Titulek umisteni;
    const char* pole;  // the column of "TREKAP.DB"
    Hodnota hodnota;
    const char* maska;  // numbers only
};

// Captions on row 13.5 are the second line under the group captions that stand on row 12.5.
constexpr SloupecRekap kSloupceRekap[16] = {
    {1.0, "Oddělení", 13, Titulek::Vlevo, "ODD", Hodnota::Oddeleni, nullptr},
    {1.5, "Dílec", 13, Titulek::Vlevo, "DIL", Hodnota::Pulka, nullptr},
    {1.7, "Porost", 13, Titulek::Vlevo, "POR", Hodnota::Pulka, nullptr},
    {2.3, "Plocha", 13, Titulek::Vlevo, "Plocha", Hodnota::Cislo, "7.2"},
    {3.0, "Zásoba", 13, Titulek::Vlevo, "Zasoba", Hodnota::Cislo, "9.0"},
    {3.8, "objem", 13.5, Titulek::Vlevo, "ObjTV", Hodnota::Cislo, "9.0"},
    {4.4, "plocha", 13.5, Titulek::Vlevo, "PloTV", Hodnota::Cislo, "7.2"},
    {5.2, "objem", 13.5, Titulek::Vlevo, "ObjTO", Hodnota::Cislo, "9.0"},
    {5.8, "plocha", 13.5, Titulek::Vlevo, "PloTO", Hodnota::Cislo, "7.2"},
    {6.4, "Prořezávka", 13, Titulek::Vlevo, "ProRez", Hodnota::Cislo, "7.2"},
    {7.8, "holin", 13.5, Titulek::VpravoNa, "Zal1", Hodnota::Cislo, "7.2"},
    {8.4, "vylepšení", 13.5, Titulek::VpravoNa, "Zal2", Hodnota::Cislo, "7.2"},
    {9.0, "z těžby", 13.5, Titulek::VpravoNa, "Zal3", Hodnota::Cislo, "7.2"},
    {9.6, "z delimitace", 13.5, Titulek::VpravoZa, "Zal4", Hodnota::Cislo, "7.2"},
    {10.2, "podsadby", 13.5, Titulek::VpravoZa, "Zal5", Hodnota::Cislo, "7.2"},
    {10.8, "doplnění", 13.5, Titulek::VpravoNa, "Zal6", Hodnota::Cislo, "7.2"},
};
// The first numeric column; the thirteen sums follow the columns from it.
constexpr int kPrvniCislo = 4;
// Member pointers to the sums. Sum i belongs to column kPrvniCislo + i (1-based): plocha goes with
// column 4 "Plocha" and zal6 with column 16 "doplnění".
constexpr double TRecRekap::*kSoucty[13] = {
    &TRecRekap::plocha, &TRecRekap::zasoba, &TRecRekap::TV_Zas, &TRecRekap::TV_Plo, &TRecRekap::TO_Zas,
    &TRecRekap::TO_Plo, &TRecRekap::pror,   &TRecRekap::zal1,   &TRecRekap::zal2,   &TRecRekap::zal3,
    &TRecRekap::zal4,   &TRecRekap::zal5,   &TRecRekap::zal6,
};
// 3 leading text columns plus 13 sums must make up the 16 columns.
static_assert(kPrvniCislo - 1 + std::size(kSoucty) == std::size(kSloupceRekap));

struct SkupinaRekap {
    const char* titulek;
    // The 1-based column at whose position the group caption starts.
    int sloupec;
};
constexpr SkupinaRekap kSkupinyRekap[] = {{"Těžba výchovná", 6}, {"Těžba obnovní", 8}, {"Zalesnění", 11}};

// The body starts under the rule that the header draws on row 15.
constexpr double kPrvniRadekRekap = 16.5;
// Below this row a recapitulation page is full.
constexpr double kMezRekap = 50;

// ---- the tending areas ----

constexpr double kSloupceRekVych[5] = {1.0, 3.0, 4.0, 5.5, 7.0};
// The row of a block's title and the row of its column captions; the captions use the rows from
// one above to one below that row, with a rule three rows below.
struct BlokVychovy {
    const char* titulek;
    double radekTitulku;
    double radekZahlavi;
};
constexpr BlokVychovy kBlokyVychovy[3] = {
    {"Prořezávky", 10, 13}, {"Probírky celkem", 27, 30}, {"Probírky do 40 let", 44, 47}};
// The tending codes that start a block; code 140 (cleaning up to 40 years)
// is never printed.
constexpr int kKodyBloku[3] = {100, 200, 240};
// Code 140 is skipped after the block search, and it is not one of the block codes, so it changes
// no block.
constexpr int kKodNetisknuty = 140;

void PismoArial10(lhp::Canvas& Cv)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
}

// Resets italic unless it is asked for.
void Styl(lhp::Canvas& Cv, int velikost, bool tucne, bool kurziva = false)
{
    Cv.font.size = velikost;
    Cv.font.bold = tucne;
    Cv.font.italic = kurziva;
}

void Cara(lhp::Canvas& Cv, int x1, int y1, int x2, int y2)
{
    Cv.MoveTo(x1, y1);
    Cv.LineTo(x2, y2);
}

// The unit's validity years into the program's computed years; the text
// "from-to".
QString CtiPlatnostA6()
{
    // Reads Quib.ini in the working directory. Missing keys give empty strings, and the text is
    // then "-". The years are also stored in QuibGlo as a side effect.
    const lhp::IniFile ini(SouborPracovni(QStringLiteral("Quib.ini")));
    const QString sekce = QStringLiteral("Vypoctene LHC");
    QuibGlo().VypLHC_OD = ini.ReadString(sekce, QStringLiteral("A6_LHC_OD"), QString());
    QuibGlo().VypLHC_DO = ini.ReadString(sekce, QStringLiteral("A6_LHC_DO"), QString());
    return QuibGlo().VypLHC_OD + QLatin1Char('-') + QuibGlo().VypLHC_DO;
}

QString NazevJednotky(TFSestCanvas& f)
{
    // Reads the field from whatever record is current. It gives empty when the field is absent or
    // the query has no records.
    lhp::Field* pole = f.Query1->FindField(QStringLiteral("LHCNaz"));
    return pole && !f.Query1->IsEmpty() ? pole->AsString() : QString();
}

int Oddeleni(TFSestCanvas& f)
{
    return f.Query1->FieldByName(QStringLiteral("ODD")).AsInteger();
}

// The compartment of the record after the current one; -1 at the end.
int DalsiOddeleni(TFSestCanvas& f)
{
    // Advances the cursor, which drives the loops of StrankujRekap and KresliRekap. The -1 at the
    // end differs from every compartment number except -1.
    f.Query1->Next();
    return f.Query1->Eof() ? -1 : Oddeleni(f);
}

void Pricti(TFSestCanvas& f, TRecRekap& r)
{
    // The 13 numeric fields, columns 4 to 16, are read in the order of kSoucty.
    for (size_t i = 0; i < std::size(kSoucty); ++i)
        r.*kSoucty[i] += f.Query1->FieldByName(QLatin1String(kSloupceRekap[kPrvniCislo - 1 + i].pole)).AsFloat();
}

// The x where the body writes in column k (1-based).
int XHodnoty(const TFSestCanvas& f, int k)
{
    // Uses `wpol`, which HlavickaRekap sets only for left-aligned captions, so the header must
    // have been painted first.
    const SloupecRekap& s = kSloupceRekap[k - 1];
    const int x = f.OMira->Px(f.ppol[size_t(k)]);
    switch (s.hodnota) {
    // For example, "Dílec" writes at Px(1.5) plus half the width of its caption.
    case Hodnota::Pulka: return x + f.wpol[size_t(k)] / 2;
    case Hodnota::Oddeleni: return x + f.wpol[size_t(k)];
    // A number under a right-aligned caption ends at the column's position, for example 7.8 in for
    // "holin".
    case Hodnota::Cislo: return s.umisteni == Titulek::Vlevo ? x + f.wpol[size_t(k)] : x;
    }
    return x;
}

// The thirteen numbers of a line or a sum on row y.
void CislaRekap(TFSestCanvas& f, lhp::Canvas& Cv, double y, const std::function<double(size_t)>& hodnota)
{
    // Value i goes to column kPrvniCislo + i with that column's mask.
    for (size_t i = 0; i < std::size(kSoucty); ++i) {
        const int k = kPrvniCislo + int(i);
        TextOutRealVpravo(Cv, XHodnoty(f, k), f.OMira->Ry(y), QLatin1String(kSloupceRekap[k - 1].maska), hodnota(i));
    }
}

void CaraRekap(TFSestCanvas& f, lhp::Canvas& Cv, double y)
{
    const TOMira& m = *f.OMira;
    // Spans from the first to the sixteenth column position with the current pen.
    Cara(Cv, m.Px(f.ppol[1]), m.Ry(y), m.Px(f.ppol[16]), m.Ry(y));
}

void RadekCelkem(TFSestCanvas& f, lhp::Canvas& Cv, double& y)
{
    // Moves y down a row before writing, and the caller sees the new y because it is passed by
    // reference.
    y += f.rowHeight;
    Cv.font.bold = true;
    Cv.TextOut(f.OMira->Px(f.ppol[1]), f.OMira->Ry(y), QStringLiteral("Celkem"));
    CislaRekap(f, Cv, y, [&](size_t i) { return f.RekapCelkem.*kSoucty[i]; });
    Cv.font.bold = false;
}

// Lays the page out: which records it draws, where the next one begins,
// the grand total.
void StrankujRekap(TFSestCanvas& f)
{
    lhp::Dataset& q = *f.Query1;
    // The layout mirrors KresliRekap's row use: each line takes a row, and each compartment end
    // takes a subtotal row and a gap row.
    double y = kPrvniRadekRekap;
    // The carried lines, their subtotal and the gap under it.
    const int neseno = f.ZacniStranku();
    if (neseno > 0)
        y += 2 * f.rowHeight + neseno * f.rowHeight;
    bool plna = false;
    do {
        // Read before Pricti and DalsiOddeleni, because DalsiOddeleni moves the cursor to the next
        // record.
        const int oddeleni = Oddeleni(f);
        // Only this layout adds to the grand total, once per record, so RekapCelkem must be zeroed
        // before the layout starts.
        Pricti(f, f.RekapCelkem);
        ++f.iDetailLine;
        y += f.rowHeight;
        if (y > kMezRekap)
            plna = true;
        if (DalsiOddeleni(f) != oddeleni) {
            if (y > kMezRekap)
                f.nStrRecSum = 1;  // the last line goes with its subtotal
            else
                y += f.rowHeight;  // the subtotal
            y += f.rowHeight;      // the gap
            f.iDetailLine = 0;
        }
    } while (!q.Eof() && y <= kMezRekap && !plna);
    TRecStr& s = f.AStranky.back();
    // RecNo is one past the last record read unless the query is at its end; the carried lines are
    // then taken off.
    s.recOutlast = q.Eof() ? q.RecNo() : q.RecNo() - 1;
    s.recOutlast -= f.nStrRecSum;
    // The carried lines get a page of their own. y is reset to where that page's line and subtotal
    // end, so that the grand total's check below sees that page.
    if (q.Eof() && f.nStrRecSum > 0) {
        y = kPrvniRadekRekap;
        TRecStr dalsi;
        dalsi.cisloStranky = f.AStranky.back().cisloStranky + 1;
        dalsi.recOutfirst = f.AStranky.back().recOutlast + 1;
        dalsi.recOutlast = std::max(q.RecordCount(), dalsi.recOutfirst);
        f.AStranky.push_back(dalsi);
        y += 2 * f.rowHeight;
    }
    if (q.Eof()) {
        // The last page reaches the final record.
        f.AStranky.back().recOutlast = q.RecNo();
        // When no room is left for the total, a page is added whose page number follows the last
        // one. Its four other fields are RecordCount()+1, so KresliRekap sees a start past the end
        // and draws only the total.
        if (y > kMezRekap) {
            // The grand total alone on a page of its own.
            const int za = q.RecordCount() + 1;
            f.AStranky.push_back({f.AStranky.back().cisloStranky + 1, za, za, za, za});
        }
        f.KonecSestavy = true;
    }
}

// Draws page p from the page table.
void KresliRekap(TFSestCanvas& f, lhp::Canvas& Cv, size_t p)
{
    lhp::Dataset& q = *f.Query1;
    const TOMira& m = *f.OMira;
    const TRecStr& s = f.AStranky[p];
    double y = kPrvniRadekRekap;
    // The page that holds only the grand total.
    if (q.RecordCount() < s.recfirst) {
        RadekCelkem(f, Cv, y);
        return;
    }
    q.First();
    // MoveBy counts from the first record, so `recfirst` is 1-based.
    q.MoveBy(s.recfirst - 1);
    // Rebuilt on each drawn page from `recfirst`, so subtotals do not depend on which pages were
    // drawn before.
    NulujRekap(f.RekapOdd);
    f.iDetailLine = 0;
    do {
        const bool vynechat = q.RecNo() < s.recOutfirst;
        const int oddeleni = Oddeleni(f);
        if (!vynechat) {
            const int r = m.Ry(y);
            // iDetailLine is 0 on a compartment's first line; the second test covers the first
            // line drawn on a page.
            if (f.iDetailLine == 0 || q.RecNo() == s.recOutfirst)
                TextOutVpravo(Cv, XHodnoty(f, 1), r, q.FieldByName(QStringLiteral("ODD")).AsString());
            // Columns 2 and 3, the text columns, are written left at the middle of their captions.
            for (int k : {2, 3})
                Cv.TextOut(XHodnoty(f, k), r, q.FieldByName(QLatin1String(kSloupceRekap[k - 1].pole)).AsString());
            CislaRekap(f, Cv, y, [&](size_t i) {
                return q.FieldByName(QLatin1String(kSloupceRekap[kPrvniCislo - 1 + i].pole)).AsFloat();
            });
            y += f.rowHeight;
        }
        // Every record read is summed, including skipped ones, so the subtotal covers the whole
        // compartment.
        Pricti(f, f.RekapOdd);
        ++f.iDetailLine;
        if (DalsiOddeleni(f) != oddeleni) {
            // A compartment that ends among skipped rows gets no subtotal on this page.
            if (!vynechat) {
                f.RekapOdd.Odd = QString::number(oddeleni);
                const int puvodniPero = Cv.pen.width;
                Cv.TextOut(m.Px(f.ppol[1]), m.Ry(y), QStringLiteral("Oddělení: ") + f.RekapOdd.Odd);
                CislaRekap(f, Cv, y, [&](size_t i) { return f.RekapOdd.*kSoucty[i]; });
                // A thin rule at the subtotal's row, then a thick rule one row below it, then a
                // further row of gap.
                Cv.pen.width = m.MPx(kPeroTenke);
                CaraRekap(f, Cv, y);
                y += f.rowHeight;
                Cv.pen.width = m.MPx(kPeroMezisouctu);
                CaraRekap(f, Cv, y);
                Cv.pen.width = puvodniPero;
                y += f.rowHeight;
            }
            f.iDetailLine = 0;
            NulujRekap(f.RekapOdd);
        }
    } while (q.RecNo() <= s.recOutlast && !q.Eof());
    // The grand total appears only on the last page of the table and only when the cursor has
    // reached the end.
    if (p + 1 == f.AStranky.size() && q.Eof())
        RadekCelkem(f, Cv, y);
}

}  // namespace

void HlavickaRekap(TFSestCanvas& f, lhp::Canvas& Cv)
{
    PismoArial10(Cv);
    f.OMira->NastavMiru(Cv);
    const TOMira& m = *f.OMira;
    const QString nazev = NazevJednotky(f);
    // Called for its side effect on the program's years as well as for the text.
    const QString platnost = CtiPlatnostA6();
    Cv.TextOut(m.Px(1.0), m.Ry(6), nazev);
    Cv.TextOut(m.Px(9.0), m.Ry(6), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(9.7), m.Ry(6), platnost);
    Styl(Cv, 14, true);
    Cv.TextOut(m.Px(3.5), m.Ry(7.5), QString::fromUtf8("Rekapitulace hospodářské knihy"));

    Styl(Cv, 8, false);
    // Sets `ppol` and, for left-aligned captions only, `wpol`, measured in the 8-point font the
    // captions are drawn in. XHodnoty reads both values later.
    for (size_t k = 1; k <= std::size(kSloupceRekap); ++k) {
        const SloupecRekap& s = kSloupceRekap[k - 1];
        f.ppol[k] = s.ppol;
        const QString titulek = QString::fromUtf8(s.titulek);
        switch (s.umisteni) {
        case Titulek::Vlevo:
            f.wpol[k] = Cv.TextWidth(titulek);
            Cv.TextOut(m.Px(s.ppol), m.Ry(s.radek), titulek);
            break;
        case Titulek::VpravoNa: TextOutVpravo(Cv, m.Px(s.ppol), m.Ry(s.radek), titulek); break;
        case Titulek::VpravoZa: TextOutVpravo(Cv, m.Px(s.ppol + 0.1), m.Ry(s.radek), titulek); break;
        }
    }
    for (const SkupinaRekap& g : kSkupinyRekap)
        Cv.TextOut(m.Px(f.ppol[size_t(g.sloupec)]), m.Ry(12.5), QString::fromUtf8(g.titulek));

    const int puvodniPero = Cv.pen.width;
    Cv.pen.width = m.MPx(kPeroTenke);
    CaraRekap(f, Cv, 15);
    Cv.pen.width = puvodniPero;
    Styl(Cv, 10, false);
}

void VypisRekap(TFSestCanvas& f, lhp::Canvas& Cv)
{
    // Lets pending interface messages be handled before the pages are laid out or drawn.
    lhp::UI().ProcessPendingMessages();
    f.VypisPolohovane(Cv, [&f] { StrankujRekap(f); }, [&](size_t p) { KresliRekap(f, Cv, p); });
}

void HlavickaRekVych(TFSestCanvas& f, lhp::Canvas& Cv)
{
    PismoArial10(Cv);
    f.OMira->NastavMiru(Cv);
    const TOMira& m = *f.OMira;
    // Both fields are replaced on every header, from the current record and from Quib.ini.
    f.LHC_Nazev.clear();
    f.platnost.clear();
    f.LHC_Nazev = NazevJednotky(f);
    f.platnost = CtiPlatnostA6();
    Styl(Cv, 10, true);
    Cv.TextOut(m.Px(1.0), m.Ry(6), f.LHC_Nazev);
    Cv.TextOut(m.Px(6.0), m.Ry(6), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(6.7), m.Ry(6), f.platnost);
    Styl(Cv, 14, true);
    for (const BlokVychovy& b : kBlokyVychovy)
        Cv.TextOut(m.Px(3.5), m.Ry(b.radekTitulku), QString::fromUtf8(b.titulek));

    Styl(Cv, 10, false);
    for (size_t k = 1; k <= std::size(kSloupceRekVych); ++k)
        f.ppol[k] = kSloupceRekVych[k - 1];
    Cv.font.italic = true;
    const auto x = [&](double palce) { return m.Px(palce); };
    const int puvodniPero = Cv.pen.width;
    for (const BlokVychovy& b : kBlokyVychovy) {
        const double t = b.radekZahlavi;
        Cv.TextOut(x(f.ppol[1]), m.Ry(t), QStringLiteral("Kategorie"));
        // Right-aligned at the middle between the second and third columns, over both area
        // columns.
        TextOutVpravo(Cv, x((f.ppol[2] + f.ppol[3]) / 2), m.Ry(t), QStringLiteral("Plocha (ha)"));
        TextOutVpravo(Cv, x(f.ppol[4]), m.Ry(t), QString::fromUtf8("násobnost"));
        TextOutVpravo(Cv, x(f.ppol[2]), m.Ry(t + 1), QString::fromUtf8("násobná"));
        TextOutVpravo(Cv, x(f.ppol[3]), m.Ry(t + 1), QString::fromUtf8("manipulační"));
        TextOutVpravo(Cv, x(f.ppol[5]), m.Ry(t - 1), QString::fromUtf8("naléhavost 1"));
        TextOutVpravo(Cv, x(f.ppol[5]), m.Ry(t), QString::fromUtf8("manipulační"));
        TextOutVpravo(Cv, x(f.ppol[5]), m.Ry(t + 1), QStringLiteral("plocha (ha)"));
        Cv.pen.width = m.MPx(kPeroMezisouctu);
        Cara(Cv, x(f.ppol[1]), m.Ry(t + 3), x(f.ppol[5]), m.Ry(t + 3));
        Cv.pen.width = puvodniPero;
    }
}

void VypisRekVych(TFSestCanvas& f, lhp::Canvas& Cv)
{
    lhp::Dataset& q = *f.Query1;
    const TOMira& m = *f.OMira;
    const auto cislo = [&](const char* pole) { return q.FieldByName(QLatin1String(pole)).AsFloat(); };
    const QString maska = QStringLiteral("7.2");
    if (!q.IsEmpty()) {
        int blok = 0;
        for (; !q.Eof(); q.Next()) {
            const int kod = q.FieldByName(QStringLiteral("KodVychovy")).AsInteger();
            // Block 0 is used until a block code is read. Any other code keeps the last block, so
            // the rows depend on the order the query sorts them in.
            for (int b = 0; b < int(std::size(kKodyBloku)); ++b)
                if (kod == kKodyBloku[b])
                    blok = b;
            if (kod == kKodNetisknuty)
                continue;
            const int kategorie = q.FieldByName(QStringLiteral("Kategorie")).AsInteger();
            const bool celkem = kategorie == 0;
            Cv.font.bold = celkem;
            Cv.font.italic = false;
            // Each block is 17 rows long; categories step by 1.5 rows, and the total takes the
            // place of category 4. For example, code 200 and category 2 give 16 + 17 + 3 = 36,
            // which lies below that block's rule at 33.
            const int y = m.Ry(16 + 17 * blok + 1.5 * (celkem ? 4 : kategorie));
            Cv.TextOut(m.Px(f.ppol[1]), y, celkem ? QStringLiteral("Celkem") : QString::number(kategorie));
            const double nasobna = cislo("Nasobna");
            const double manipulacni = cislo("Manipulacni");
            TextOutRealVpravo(Cv, m.Px(f.ppol[2]), y, maska, nasobna);
            TextOutRealVpravo(Cv, m.Px(f.ppol[3]), y, maska, manipulacni);
            // Multiplicity is násobná divided by manipulační, or 0 when manipulační is 0 or less.
            TextOutRealVpravo(Cv, m.Px(f.ppol[4]), y, maska, manipulacni > 0 ? nasobna / manipulacni : 0.0);
            TextOutRealVpravo(Cv, m.Px(f.ppol[5]), y, maska, cislo("ManipulacniNalehava"));
        }
    }
    Cv.font.bold = false;
    Cv.font.italic = false;
    // The whole report fits on one page; no row checks a page limit.
    f.KonecSestavy = true;
}

void ZobrazSestavuRekap()
{
    OtevriSestavu(kTRekap, QLatin1String(kSCRekap), [](TFSestCanvas& f) {
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { HlavickaRekap(f, Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { VypisRekap(f, Cv); };
        // Zeroed before the layout, since StrankujRekap accumulates the grand total while it
        // builds the page table.
        NulujRekap(f.RekapCelkem);
        f.SkupPolozka = QStringLiteral("ODD");
        f.SetCaption(QStringLiteral("LHP - Rekapitulace HK"));
        // No page limit is set here; the recapitulation uses kMezRekap instead.
        f.rowHeight = 1.5;
        f.OtevriDotaz({QStringLiteral("select * from TREKAP.DB")});
        f.orientation = lhp::PageOrientation::Landscape;
        f.iDetailLine = 0;
        f.Strankuj();
        f.iDetailLine = 0;
    });
}

void ZobrazSestavuRekVych()
{
    OtevriSestavu(kTRekVych, QLatin1String(kSCRekVych), [](TFSestCanvas& f) {
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { HlavickaRekVych(f, Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { VypisRekVych(f, Cv); };
        f.SetCaption(QString::fromUtf8("LHP - Výchova - plochy"));
        // Sorting by code lets each block code come before the rows that follow it, and sorting by
        // category orders the rows inside a block.
        f.OtevriDotaz({QStringLiteral("select * from TREKVYCH.DB order by KodVychovy, Kategorie")});
        f.orientation = lhp::PageOrientation::Portrait;
        f.Strankuj();
    });
}
