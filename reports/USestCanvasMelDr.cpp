// The two list reports of single storeys: the storeys whose share of
// ameliorating and stabilising species is below or above the share the
// management set requires ("TBMelDr1.DB"), and the storeys whose final
// felling needs the forest administration's permission ("TBDuvTO.DB",
// "TBDuvTO_N.DB"). One or two lines a storey, no sums; a page never holds
// two forest offices (`Okr_nazev`), nor, for deviations, two paragraphs.
#include "reports/USestCanvas.h"

#include "app/StavHlavnihoOkna.h"
#include "platform/UserInteraction.h"

#include <cmath>

namespace {

// Column positions in inches (`ppol`[1] to [10], resp. [1] to [9]).
constexpr double kSloupceMelDr[10] = {1.0, 1.4, 1.7, 2.0, 2.9, 3.5, 4.5, 5.5, 5.9, 6.7};
// The felling-deviation columns fill `ppol`[1] to [9]; the heading at [8] is the reason code and
// the one at [9] the felled area, whose text width also ends the header rule.
constexpr double kSloupceDuvTO[9] = {1.0, 1.4, 1.8, 2.2, 3.2, 3.9, 5.0, 5.6, 6.4};
// Each storey line advances `y` by this many text rows; a reason or remark line below it takes one
// more step of the same size.
constexpr double kVyskaRadku = 1.5;

// Leaves the character set alone, so the 238 set by `ZakladHlavicky` stays in force through every
// later switch between 14, 10 and 8 points.
void Pismo(lhp::Canvas& Cv, int velikost, bool tucne = false, bool podtrzene = false)
{
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = velikost;
    Cv.font.bold = tucne;
    Cv.font.underline = podtrzene;
    Cv.font.italic = false;
    Cv.font.strikeOut = false;
}

// The header's start: base font and scale, then the unit, its validity and
// the forest office of the page's first record.
void ZakladHlavicky(lhp::Canvas& Cv, TFSestCanvas& f)
{
    // Resetting the font first means the scale is never taken from the title's 14-point bold or a
    // remark's 8 points left over from the previous page; `NastavMiru` must come after the Arial
    // 10 font is set.
    Cv.font = lhp::CanvasFont{};
    Pismo(Cv, 10);
    Cv.font.charset = 238;
    f.OMira->NastavMiru(Cv);
    const TOMira& m = *f.OMira;
    lhp::Dataset& q = *f.Query1;
    Cv.TextOut(m.Px(1.0), m.Ry(6), q.FieldByName(QStringLiteral("LHC_NAZ")).AsString());
    Cv.TextOut(m.Px(3.5), m.Ry(6), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(4.2), m.Ry(6), q.FieldByName(QStringLiteral("Platnost")).AsString());
    // The office printed here holds for the whole page, because both body painters end a page when
    // `Okr_nazev` changes.
    Cv.TextOut(m.Px(5.5), m.Ry(6), QString::fromUtf8("Lesní úřad:"));
    Cv.TextOut(m.Px(6.3), m.Ry(6), q.FieldByName(QStringLiteral("Okr_nazev")).AsString());
}

void TenkaCara(lhp::Canvas& Cv, const TOMira& m, int x1, int x2, double radek)
{
    // The pen width is restored afterwards, so rules drawn later by the painter keep their own
    // width.
    const int puvodni = Cv.pen.width;
    Cv.pen.width = m.MPx(kPeroTenke);
    Cv.MoveTo(x1, m.Ry(radek));
    Cv.LineTo(x2, m.Ry(radek));
    Cv.pen.width = puvodni;
}

// A share in per cent, printed as a whole number (halves to even).
int CeleProcento(double v)
{
    // Rounds to the nearest whole number, with halves going to the even neighbour: 12.5 prints as
    // 12 and 13.5 as 14.
    return int(std::nearbyint(v));
}

}  // namespace

void TFSestCanvas::HlavickaMelDr(lhp::Canvas& Cv)
{
    ZakladHlavicky(Cv, *this);
    const TOMira& m = *OMira;
    // The window's key, set by `ZobrazSestavuMelDr`, chooses the title here and the reason label
    // in `VypisMelDr`.
    const bool prekrocen = JmenoSestavy() == QLatin1String(kSCMelDrP);
    Pismo(Cv, 14, true, true);
    Cv.TextOut(m.Px(1.3), m.Ry(7.5),
               QString::fromUtf8(prekrocen ? "Seznam jednotek rozdělení lesa ve kterých byl překročen podíl"
                                           : "Seznam jednotek rozdělení lesa ve kterých nebyl dodržen podíl"));
    Cv.TextOut(m.Px(1.6), m.Ry(9.5), QString::fromUtf8("mel. a zpev. dřevin dle přílohy č.2 vyhlášky č.298/2018 Sb."));
    Pismo(Cv, 10);

    // The header stores the column positions and `VypisMelDr` only reads them, so the body depends
    // on this header having run on the page.
    for (int i = 0; i < 10; ++i)
        ppol[size_t(i) + 1] = kSloupceMelDr[i];
    const auto c = [&](int i) { return m.Px(ppol[size_t(i) + 1]); };
    static const char* const nadpisy[10] = {"Odd", "Díl", "Por", "Skup", "Etáž", "plocha etáže", "HS", "LT",
                                            "% dle vyhl", "% dle LHP"};
    for (int i = 0; i < 10; ++i)
        Cv.TextOut(c(i), m.Ry(14.5), QString::fromUtf8(nadpisy[i]));
    Cv.TextOut(c(3), m.Ry(13.3), QString::fromUtf8("Označení"));
    Cv.TextOut(c(5), m.Ry(13.3), QString::fromUtf8("Skutečná"));
    Cv.TextOut(c(8), m.Ry(13.3), QString::fromUtf8("Meliorační a zpevňující dřev."));
    // The rule runs from the first column to the end of the last heading's text, at row 16, just
    // above the first storey line at 17.5.
    TenkaCara(Cv, m, c(0), c(9) + Cv.TextWidth(QStringLiteral("% dle LHP")), 16);
}

void TFSestCanvas::VypisMelDr(lhp::Canvas& Cv)
{
    // An empty query paints nothing but still ends the report below.
    if (!Query1->IsEmpty()) {
        const TOMira& m = *OMira;
        lhp::Dataset& q = *Query1;
        const auto c = [&](int i) { return m.Px(ppol[size_t(i) + 1]); };
        const auto text = [&](const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString(); };
        const QString duvod = QString::fromUtf8(JmenoSestavy() == QLatin1String(kSCMelDrP) ? "Důvod překročení:"
                                                                                            : "Důvod nedodržení:");
        double y = 17.5;
        while (!q.Eof()) {
            // Integers are right-aligned at the end of their heading's text, so the numbers line
            // up under "Odd" whatever their width.
            TextOutCeleVpravo(Cv, c(0) + Cv.TextWidth(QStringLiteral("Odd")), m.Ry(y), QStringLiteral("4"),
                              q.FieldByName(QStringLiteral("Odd")).AsInteger());
            Cv.TextOut(c(1), m.Ry(y), text("Dil"));
            Cv.TextOut(c(2), m.Ry(y), text("Por"));
            Cv.TextOut(c(3), m.Ry(y), text("Skup"));
            Cv.TextOut(c(4), m.Ry(y), text("Etaz"));
            TextOutRealVpravo(Cv, c(5) + Cv.TextWidth(QString::fromUtf8("plocha etáže")), m.Ry(y),
                              QStringLiteral("7.2"), q.FieldByName(QStringLiteral("ETAZ_PS")).AsFloat());
            Cv.TextOut(c(6), m.Ry(y), text("HS"));
            Cv.TextOut(c(7), m.Ry(y), text("LT"));
            // The share's right edge lies two thirds of the way across its heading: with a
            // 60-pixel heading the number ends at the column plus 40 pixels.
            TextOutCeleVpravo(Cv, c(8) + int(std::nearbyint(2.0 / 3.0 * Cv.TextWidth(QStringLiteral("% dle vyhl")))),
                              m.Ry(y), QStringLiteral("3"),
                              CeleProcento(q.FieldByName(QStringLiteral("MZDDleHS")).AsFloat()));
            // A share never filled in is stored as -1 and printed as nothing.
            const double mzd = q.FieldByName(QStringLiteral("MZD")).AsFloat();
            // A share of 0 is still printed; only negative values stay blank.
            if (mzd >= 0)
                TextOutCeleVpravo(Cv,
                                  c(9) + int(std::nearbyint(2.0 / 3.0 * Cv.TextWidth(QStringLiteral("% dle LHP")))),
                                  m.Ry(y), QStringLiteral("3"), CeleProcento(mzd));
            y += kVyskaRadku;
            // With the reason line each storey takes 3 rows instead of 1.5. Pagination and
            // painting read the same `MelDrDuvod`, so a page holds the same storeys in both.
            if (MelDrDuvod) {
                Pismo(Cv, 8);
                Cv.TextOut(m.Px(1.0), m.Ry(y), duvod);
                Cv.TextOut(m.Px(2.0), m.Ry(y), text("Poznamka"));
                y += kVyskaRadku;
                Pismo(Cv, 10);
            }
            // The office is read before `Next`, because afterwards the fields show the following
            // record; on a break the cursor stays on the new office's first storey, where the next
            // page starts.
            const QString urad = text("Okr_nazev");
            q.Next();
            // Starting at 17.5 rows, 38 storeys fill a page without reasons (17.5 + 38 × 1.5 =
            // 74.5 > 74) and 19 with them (17.5 + 19 × 3 = 74.5).
            if (q.Eof() || y > kMezStranky || text("Okr_nazev") != urad)
                break;
        }
    }
    // `KonecSestavy` tells the engine there is no further page to lay out.
    if (Query1->Eof() || Query1->IsEmpty())
        KonecSestavy = true;
}

void TFSestCanvas::HlavickaDuvTO(lhp::Canvas& Cv)
{
    ZakladHlavicky(Cv, *this);
    const TOMira& m = *OMira;
    Pismo(Cv, 14, true, true);
    Cv.TextOut(m.Px(1.6), m.Ry(7.5), QString::fromUtf8("Mýtní těžby vyžadující povolení orgánu státní správy lesů"));
    // The paragraph comes from the current record; since pages break on a new paragraph, it holds
    // for every storey on the page.
    Cv.TextOut(m.Px(2.0), m.Ry(9.5),
               QStringLiteral("podle ") + Query1->FieldByName(QStringLiteral("Paragraf")).AsString().trimmed()
                   + QString::fromUtf8(" lesního zákona"));
    Pismo(Cv, 10);
    // The extra subtitle appears only in the variant whose query includes fellings not yet
    // located.
    if (JmenoSestavy() == QLatin1String(kSCDuvTON))
        Cv.TextOut(m.Px(3.0), m.Ry(11.5), QString::fromUtf8("(včetně neumístěných těžeb)"));

    for (int i = 0; i < 9; ++i)
        ppol[size_t(i) + 1] = kSloupceDuvTO[i];
    const auto c = [&](int i) { return m.Px(ppol[size_t(i) + 1]); };
    static const char* const nadpisy[9] = {"Odd", "Díl", "Por", "Skup", "Etáž", "HS", "Věk", "důvod", "pl.těž.mýt"};
    for (int i = 0; i < 9; ++i)
        Cv.TextOut(c(i), m.Ry(13.5), QString::fromUtf8(nadpisy[i]));
    // The rule lies at row 15; the first storey line is drawn at 16.5.
    TenkaCara(Cv, m, c(0), c(8) + Cv.TextWidth(QString::fromUtf8("pl.těž.mýt")), 15);
}

void TFSestCanvas::VypisDuvTO(lhp::Canvas& Cv)
{
    if (!Query1->IsEmpty()) {
        const TOMira& m = *OMira;
        lhp::Dataset& q = *Query1;
        const auto c = [&](int i) { return m.Px(ppol[size_t(i) + 1]); };
        const auto text = [&](const char* pole) { return q.FieldByName(QLatin1String(pole)).AsString(); };
        // Each integer uses the mask "4" and is right-aligned at its column plus the width of the
        // given text.
        const auto cele = [&](int sloupec, const char* sirka, const char* pole, double y) {
            TextOutCeleVpravo(Cv, c(sloupec) + Cv.TextWidth(QLatin1String(sirka)), m.Ry(y), QStringLiteral("4"),
                              q.FieldByName(QLatin1String(pole)).AsInteger());
        };
        double y = 16.5;
        while (!q.Eof()) {
            cele(0, "Odd", "Odd", y);
            Cv.TextOut(c(1), m.Ry(y), text("Dil"));
            Cv.TextOut(c(2), m.Ry(y), text("Por"));
            Cv.TextOut(c(3), m.Ry(y), text("Skup"));
            Cv.TextOut(c(4), m.Ry(y), text("Etaz"));
            Cv.TextOut(c(5), m.Ry(y), text("HS"));
            // The widths are those of the headings written without
            // diacritics, as the columns have always been aligned.
            cele(6, "Vek", "VEK", y);
            cele(7, "duvod", "DuvTO", y);
            TextOutRealVpravo(Cv, c(8) + Cv.TextWidth(QString::fromUtf8("pl.těž.mýt")), m.Ry(y), QStringLiteral("7.2"),
                              q.FieldByName(QStringLiteral("PlochTO")).AsFloat());
            Pismo(Cv, 8);
            // The remark is always printed one step below the storey line, so every storey takes 3
            // rows: 20 storeys fill a page (16.5 + 20 × 3 = 76.5 > 74, while 19 give 73.5).
            Cv.TextOut(m.Px(1.0), m.Ry(y + kVyskaRadku), text("Poznamka"));
            Pismo(Cv, 10);
            y += 2 * kVyskaRadku;
            // The office and paragraph are both read before `Next`, so that a change in either
            // ends the page.
            const QString urad = text("Okr_nazev");
            const QString paragraf = text("Paragraf");
            q.Next();
            if (q.Eof() || y > kMezStranky || text("Okr_nazev") != urad || text("Paragraf") != paragraf)
                break;
        }
    }
    if (Query1->Eof() || Query1->IsEmpty())
        KonecSestavy = true;
}

void ZobrazSestavuMelDr(bool prekrocen)
{
    // The two variants have different keys, so both lists can be open at the same time.
    const QString klic = QLatin1String(prekrocen ? kSCMelDrP : kSCMelDrN);
    OtevriSestavu(QStringLiteral("TBMelDr1.DB"), klic, [prekrocen](TFSestCanvas& f) {
        // While this guard lives, a window closed during the pending messages is only marked
        // closed and keeps its query and scale.
        TPraceSestavy prace(f);
        // The reason line is decided once, when the window opens.
        f.MelDrDuvod = StavHlavnihoOkna().VypisovatDuvod;
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { f.HlavickaMelDr(Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { f.VypisMelDr(Cv); };
        // Pending messages may close the window here; the check stops the opener before it builds
        // the query.
        lhp::UI().ProcessPendingMessages();
        if (f.Closed())
            return;
        f.SetCaption(QString::fromUtf8("LHP - Meliorační dřeviny ")
                     + QString::fromUtf8(prekrocen ? "s překročeným podílem" : "s nedodrženým podílem"));
        // A storey whose two shares are equal appears in neither list. A share stored as -1 is
        // below any non-negative required share, so it lands in the not-met list with its LHP
        // column blank.
        f.OtevriDotaz({QStringLiteral("select * from TBMelDr1.DB"),
                       prekrocen ? QStringLiteral("where MZD>MZDDleHS") : QStringLiteral("where MZD<MZDDleHS"),
                       QStringLiteral("order by okres, odd, dil, por, skup, etaz")});
        f.orientation = lhp::PageOrientation::Portrait;
        // Pagination runs both painters once with `MelDrDuvod` already fixed above.
        f.Strankuj();
    });
}

void ZobrazSestavuDuvTO(bool neumistene)
{
    const QString klic = QLatin1String(neumistene ? kSCDuvTON : kSCDuvTO);
    // Both variants open only once the located fellings' table exists.
    OtevriSestavu(QStringLiteral("TBDuvTO.DB"), klic, [neumistene](TFSestCanvas& f) {
        TPraceSestavy prace(f);
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { f.HlavickaDuvTO(Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { f.VypisDuvTO(Cv); };
        lhp::UI().ProcessPendingMessages();
        if (f.Closed())
            return;
        f.SetCaption(QString::fromUtf8("LHP - Odchylky těžby obnovní")
                     + (neumistene ? QString::fromUtf8(" včetně neum. těžeb") : QString()));
        // The table read depends on the variant, although the existence check is made on
        // "TBDuvTO.DB" for both.
        f.OtevriDotaz({neumistene ? QStringLiteral("select * from TBDuvTO_N.DB") : QStringLiteral("select * from TBDuvTO.DB"),
                       QStringLiteral("order by paragraf, okres, odd, dil, por, skup, etaz")});
        f.orientation = lhp::PageOrientation::Portrait;
        f.Strankuj();
    });
}
