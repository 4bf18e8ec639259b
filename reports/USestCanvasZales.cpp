// The afforestation reports: openers, variants and painters.
#include "reports/USestCanvasZales.h"

#include "app/StavHlavnihoOkna.h"
#include "platform/UserInteraction.h"

#include <cmath>
#include <iterator>

namespace {

const QString kTBZalDre = QStringLiteral("TBZalDre.DB");
const QString kTBHolina = QStringLiteral("TBHolina.DB");

constexpr double kPrvniRadek = 15.0;
constexpr double kVyskaRadku = 1.5;
// The right end, in inches, of every rule in both reports. It does not depend on the column table.
constexpr double kKonecCary = 7.4;

// VariantaZales returns the first entry with a matching druh. A non-empty filter is appended to
// the select as its second line.
constexpr TVariantaZales kVarianty[] = {
    {cel, kSCZales, "LHP - Plánované zalesnění", "", "Plánované zalesnění"},
    {hol, kSCZalesHol, "LHP - Zalesnění holin ", "where Zp_zal in (1,4,6)", "Zalesnění holin"},
    {vyl, kSCZalesVyl, "LHP - Plánované vylepšení", "where Zp_zal in (2)", "Plánované vylepšení"},
    {tez, kSCZalesTez, "LHP - Zalesnění z umístěné těžby", "where Zp_zal in (3,5)", "Zalesnění z umístěné těžby"},
    // The kinds 1 to 6: caption and title from the main menu's item.
    {zal1, kSCZales1az6[0], nullptr, "where Zp_zal in (1)", nullptr},
    {zal2, kSCZales1az6[1], nullptr, "where Zp_zal in (2)", nullptr},
    {zal3, kSCZales1az6[2], nullptr, "where Zp_zal in (3)", nullptr},
    {zal4, kSCZales1az6[3], nullptr, "where Zp_zal in (4)", nullptr},
    {zal5, kSCZales1az6[4], nullptr, "where Zp_zal in (5)", nullptr},
    {zal6, kSCZales1az6[5], nullptr, "where Zp_zal in (6)", nullptr},
};

// ---- afforestation by species ----
constexpr double kSloupceDre[6] = {1.0, 2.0, 3.0, 4.0, 5.0, 6.0};
// Five headings for six columns: the sixth column's "%" is drawn separately by HlavickaZalDre.
constexpr const char* kNadpisyDre[5] = {"Dřevina", "Holina [ha]", "Vylepšení [ha]", "Z těžby [ha]", "Celkem [ha]"};
// The five values in the order of the running record: column, mask and the
// heading whose width places the value's end (0.8 of it right of the column).
struct HodnotaDre {
    const char* pole;
    int sloupec;
    const char* maska;
    int nadpis;
};
// The share ProcPloCel sits in column 5 but borrows heading 4's width and has one decimal. Its end
// therefore falls at Px(6.0) + 0.8 × the width of "Celkem [ha]".
constexpr HodnotaDre kHodnotyDre[5] = {
    {"PlochHol", 1, "7.2", 1}, {"PlochVyl", 2, "7.2", 2}, {"PlochTez", 3, "7.2", 3},
    {"PlochCel", 4, "7.2", 4}, {"ProcPloCel", 5, "7.1", 4},
};

// ---- planned afforestation ----
constexpr double kSloupceZal[10] = {1.0, 1.4, 1.8, 2.1, 2.8, 3.5, 4.6, 5.9, 6.6, 7.2};
constexpr const char* kNadpisyZal[10] = {"Odd",      "Díl",     "Por", "Skup", "Staré ozn.", "Druh zalesnění",
                                         "Plocha zalesnění", "Dřevina", "v %", "ha"};

// The whole font is reset first, so the title's bold and size do not carry over into the headings.
void Arial10(lhp::Canvas& Cv)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
}

// The common top of both headers: the unit and validity of the current
// record, the title, the column headings with the rule under them.
void Hlavicka(TFSestCanvas& f, lhp::Canvas& Cv, const QString& nadpis, const double* sloupce, int pocet,
              const char* const* nadpisy, int nadpisu)
{
    Arial10(Cv);
    // The measure is set on this canvas before any Px or Ry below uses it.
    f.OMira->NastavMiru(Cv);
    const TOMira& m = *f.OMira;
    lhp::Dataset& q = *f.Query1;
    // The unit name and validity are read from the cursor's current record, whatever row the page
    // starts on.
    Cv.TextOut(m.Px(1.0), m.Ry(6), q.FieldByName(QStringLiteral("LHC_NAZ")).AsString());
    Cv.TextOut(m.Px(5.0), m.Ry(6), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(5.7), m.Ry(6), q.FieldByName(QStringLiteral("Platnost")).AsString());
    Cv.font.size = 14;
    Cv.font.bold = true;
    Cv.TextOut(m.Px(2.5), m.Ry(7.5), nadpis);
    Arial10(Cv);
    // The positions go into ppol from index 1, where the bodies and CaraSouctu read them.
    for (int i = 0; i < pocet; ++i)
        f.ppol[size_t(i) + 1] = sloupce[i];
    for (int i = 0; i < nadpisu; ++i)
        Cv.TextOut(m.Px(sloupce[i]), m.Py(1.6), QString::fromUtf8(nadpisy[i]));
    const int puvodniPero = Cv.pen.width;
    Cv.pen.width = m.MPx(kPeroTenke);
    Cv.MoveTo(m.Px(sloupce[0]), m.Ry(13));
    Cv.LineTo(m.Px(kKonecCary), m.Ry(13));
    Cv.pen.width = puvodniPero;
}

// Draws the rule above a totals block, from the first column to kKonecCary, and restores the pen.
void CaraSouctu(TFSestCanvas& f, lhp::Canvas& Cv, double y)
{
    const TOMira& m = *f.OMira;
    const int puvodniPero = Cv.pen.width;
    Cv.pen.width = m.MPx(kPeroTenke);
    Cv.MoveTo(m.Px(f.ppol[1]), m.Ry(y));
    Cv.LineTo(m.Px(kKonecCary), m.Ry(y));
    Cv.pen.width = puvodniPero;
}

// Where a value ends: the column's x plus a share of a heading's width.
int KonecHodnoty(TFSestCanvas& f, lhp::Canvas& Cv, int sloupec, double podil, const char* nadpis)
{
    // The share of the width is rounded to the nearest pixel. For example, a heading 50 pixels
    // wide at share 0.7 adds 35.
    return f.OMira->Px(f.ppol[size_t(sloupec) + 1]) +
           int(std::nearbyint(podil * Cv.TextWidth(QString::fromUtf8(nadpis))));
}

}  // namespace

// A druh missing from the table falls back to the first variant, the whole planned afforestation.
const TVariantaZales& VariantaZales(TDruhZal druh)
{
    for (const TVariantaZales& v : kVarianty)
        if (v.druh == druh)
            return v;
    return kVarianty[0];
}

void HlavickaZalDre(TFSestCanvas& f, lhp::Canvas& Cv)
{
    Hlavicka(f, Cv, QString::fromUtf8("Zalesnění po dřevinách"), kSloupceDre, int(std::size(kSloupceDre)), kNadpisyDre,
             int(std::size(kNadpisyDre)));
    const TOMira& m = *f.OMira;
    // The "%" heading ends 0.7 of the width of "Celkem [ha]" past column 5, left of where the
    // values end at 0.8.
    Cv.TextOut(KonecHodnoty(f, Cv, 5, 0.7, "Celkem [ha]"), m.Py(1.6), QStringLiteral("%"));
}

void VypisZalDre(TFSestCanvas& f, lhp::Canvas& Cv)
{
    const TOMira& m = *f.OMira;
    lhp::Dataset& q = *f.Query1;
    // od skips the leading values. The conifer and broadleaf rows start at 3, so they show only
    // the total and its share.
    const auto hodnoty = [&](double y, const std::array<double, 5>& v, int od) {
        for (int i = od; i < 5; ++i) {
            const HodnotaDre& h = kHodnotyDre[i];
            TextOutRealVpravo(Cv, KonecHodnoty(f, Cv, h.sloupec, 0.8, kNadpisyDre[h.nadpis]), m.Ry(y),
                              QLatin1String(h.maska), v[size_t(i)]);
        }
    };
    double y = kPrvniRadek;
    while (!q.IsEmpty() && !q.Eof() && y <= kMezStranky) {
        Cv.TextOut(m.Px(f.ppol[1]), m.Ry(y), q.FieldByName(QStringLiteral("DREV")).AsString());
        std::array<double, 5> v{};
        for (int i = 0; i < 5; ++i)
            v[size_t(i)] = q.FieldByName(QLatin1String(kHodnotyDre[i].pole)).AsFloat();
        hodnoty(y, v, 0);
        // The sums grow only in the layout pass, so painting pages again does not count rows
        // twice.
        if (f.StrankaSePlni) {
            // A true Jehl adds the row to row 1, conifers, and anything else to row 2,
            // broadleaves. Row 0 gets every row.
            const size_t skupina = q.FieldByName(QStringLiteral("Jehl")).AsBoolean() ? 1 : 2;
            for (size_t i = 0; i < 5; ++i) {
                f.SoucetZalDre[0][i] += v[i];
                f.SoucetZalDre[skupina][i] += v[i];
            }
        }
        y += kVyskaRadku;
        q.Next();
    }
    if (q.IsEmpty()) {
        f.KonecSestavy = true;
        return;
    }
    // The block needs room for four rows: rule with total, then the two group rows. If it does not
    // fit, KonecSestavy stays false. On the next page the loop finds the cursor at the end and y
    // back at kPrvniRadek, so the block is drawn there.
    if (q.Eof() && !f.KonecSestavy && y + 3 * kVyskaRadku < kMezStranky) {
        CaraSouctu(f, Cv, y);
        y += kVyskaRadku;
        Cv.TextOut(m.Px(f.ppol[1]), m.Ry(y), QStringLiteral("Celkem"));
        hodnoty(y, f.SoucetZalDre[0], 0);
        const char* radky[2] = {"Jehličnaté", "Listnaté"};
        for (size_t r = 1; r <= 2; ++r) {
            y += kVyskaRadku;
            Cv.TextOut(m.Px(f.ppol[4]), m.Ry(y), QString::fromUtf8(radky[r - 1]));
            hodnoty(y, f.SoucetZalDre[r], 3);
        }
        y += kVyskaRadku;
        f.KonecSestavy = true;
    }
}

void HlavickaZales(TFSestCanvas& f, lhp::Canvas& Cv, const QString& nadpis)
{
    Hlavicka(f, Cv, nadpis, kSloupceZal, int(std::size(kSloupceZal)), kNadpisyZal, int(std::size(kNadpisyZal)));
}

void VypisZales(TFSestCanvas& f, lhp::Canvas& Cv)
{
    const TOMira& m = *f.OMira;
    lhp::Dataset& q = *f.Query1;
    const auto pole = [&q](const char* jmeno) -> lhp::Field& { return q.FieldByName(QLatin1String(jmeno)); };
    const auto X = [&](int sloupec) { return m.Px(f.ppol[size_t(sloupec) + 1]); };
    const auto sirka = [&Cv](const char* text) { return Cv.TextWidth(QString::fromUtf8(text)); };
    const QString maskaPlochy = QStringLiteral("7.2");
    double y = kPrvniRadek;
    while (!q.IsEmpty() && !q.Eof() && y <= kMezStranky) {
        const int r = m.Ry(y);
        // A group row: its area is summed and drawn, but y stays, so its first species prints on
        // the same line.
        if (!pole("Odd").IsNull()) {
            TextOutCeleVpravo(Cv, X(0) + sirka("Odd"), r, QStringLiteral("4"), pole("Odd").AsInteger());
            Cv.TextOut(X(1), r, pole("Dil").AsString());
            Cv.TextOut(X(2), r, pole("Por").AsString());
            Cv.TextOut(X(3), r, pole("Skup").AsString());
            const double plocha = pole("PlochZal").AsFloat();
            TextOutRealVpravo(Cv, KonecHodnoty(f, Cv, 6, 0.7, "Plocha zalesnění"), r, maskaPlochy, plocha);
            // The total area grows only in the layout pass and only from group rows.
            if (f.StrankaSePlni)
                f.SoucetZales += plocha;
            if (!pole("StareOzn").IsNull())
                Cv.TextOut(X(4), r, pole("StareOzn").AsString());
            TextOutCeleNaStred(Cv, X(5) + sirka("Druh zalesnění") / 2, r, QStringLiteral("2"), pole("Zp_zal").AsInteger());
        }
        // A species row advances the line. A row with both fields null draws nothing and does not
        // move y.
        if (!pole("Drev").IsNull()) {
            TextOutNaStred(Cv, X(7) + sirka("Drevina") / 2, r, pole("Drev").AsString().trimmed());
            TextOutCeleVpravo(Cv, X(8) + sirka("v %"), r, QStringLiteral("4"), pole("Procento").AsInteger());
            TextOutRealVpravo(Cv, X(9) + sirka("ha"), r, maskaPlochy, pole("PlochDrev").AsFloat());
            y += kVyskaRadku;
        }
        q.Next();
        if (!q.Eof() && !pole("Odd").IsNull()) {
            // A new stand group: does it fit on the rest of the page? Its
            // rows are counted ahead, then the cursor returns to its first.
            const lhp::Bookmark zacatek = q.GetBookmark();
            int pocet = 0;
            // The count includes the group row itself and each species row up to the next group or
            // the end. Three species, for example, give 4 and ask for 6.0 of height.
            do {
                ++pocet;
                q.Next();
            } while (!q.Eof() && pole("Odd").IsNull());
            q.GotoBookmark(zacatek);
            if (y + kVyskaRadku * pocet > kMezStranky)
                y = 80;
        }
    }
    if (q.IsEmpty()) {
        f.KonecSestavy = true;
        return;
    }
    // The totals need one row below the rule. Otherwise they wait, as in VypisZalDre, for a page
    // of their own.
    if (q.Eof() && !f.KonecSestavy && y + kVyskaRadku < kMezStranky) {
        CaraSouctu(f, Cv, y);
        y += kVyskaRadku;
        Cv.font.bold = true;
        Cv.TextOut(X(4), m.Ry(y), QStringLiteral("Celkem"));
        TextOutRealVpravo(Cv, KonecHodnoty(f, Cv, 6, 0.7, "Plocha zalesnění"), m.Ry(y), maskaPlochy, f.SoucetZales);
        Cv.font.bold = false;
        f.KonecSestavy = true;
    }
}

void ZobrazSestavuZalDre()
{
    OtevriSestavu(kTBZalDre, QLatin1String(kSCZalDre), [](TFSestCanvas& f) {
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { HlavickaZalDre(f, Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { VypisZalDre(f, Cv); };
        f.SetCaption(QString::fromUtf8("LHP - Zalesnění po dřevinách "));
        f.OtevriDotaz({QStringLiteral("select * from TBZalDre.DB order by kod")});
        // The sums are cleared before Strankuj because the layout pass adds to them.
        for (auto& radek : f.SoucetZalDre)
            radek.fill(0);
        f.orientation = lhp::PageOrientation::Portrait;
        f.Strankuj();
    });
}

void ZobrazSestavuZales(TDruhZal druh)
{
    const TVariantaZales& v = VariantaZales(druh);
    // The kinds 1 to 6 take the main menu's caption, the title from its
    // fifth character on.
    const int poradi = int(druh) - int(zal1);
    // Kinds before zal1 give a negative index and an empty menu text. Their variants carry their
    // own caption and title.
    const QString polozka = poradi >= 0 ? QString::fromUtf8(kDruhyZalesneni[size_t(poradi)]) : QString();
    const QString titulekOkna = v.titulekOkna ? QString::fromUtf8(v.titulekOkna) : polozka;
    const QString nadpis = v.nadpis ? QString::fromUtf8(v.nadpis) : polozka.mid(4);
    const QString filtr = QLatin1String(v.filtr);
    OtevriSestavu(kTBHolina, QLatin1String(v.klic), [&](TFSestCanvas& f) {
        // nadpis is copied into the stored header callback, so the callback keeps its own title.
        f.SestHlavicka = [&f, nadpis](lhp::Canvas& Cv) { HlavickaZales(f, Cv, nadpis); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { VypisZales(f, Cv); };
        f.SetCaption(titulekOkna);
        QStringList sql{QStringLiteral("select * from TBHolina.DB")};
        // Without a filter the select lists every row of TBHolina.DB.
        if (!filtr.isEmpty())
            sql << filtr;
        f.OtevriDotaz(sql);
        f.SoucetZales = 0;
        f.orientation = lhp::PageOrientation::Portrait;
        f.Strankuj();
    });
}
