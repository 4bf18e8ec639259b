// The report of phenotypically valuable stands ("TBGenKL.DB"): one line per
// species row of a stand group with a phenotype class, in the table's key
// order, on landscape pages without totals. A work table written by an older
// computation lacks columns; the database error that follows is reported as
// such and no window stays open.
#include "reports/USestCanvas.h"

#include "platform/Exception.h"
#include "platform/UserInteraction.h"

#include <cmath>

namespace {

// One column: position in inches, heading, field, and how the value is
// written: text from the column (shifted by `posun` inches), or a number in
// the mask ending at the column plus `podil` × the heading's width.
struct TSloupecGenKl {
    double x;
    const char* nadpis;
    const char* pole;
    enum Druh { Text, Cele, Realne } druh;
    const char* maska;
    double podil;
    double posun;
};

constexpr TSloupecGenKl kSloupceGenKl[18] = {
    {1.0, "L.úřad", "Okres", TSloupecGenKl::Text, "", 0, 0},
    {1.5, "Majetek", "Majetek", TSloupecGenKl::Text, "", 0, 0},
    {2.0, "Les.obl.", "LesObl", TSloupecGenKl::Text, "", 0, 0},
    {2.5, "Odd", "Odd", TSloupecGenKl::Cele, "4", 1.0, 0},
    {2.8, "Díl", "Dil", TSloupecGenKl::Text, "", 0, 0},
    {3.1, "Por.", "Por", TSloupecGenKl::Text, "", 0, 0},
    {3.4, "Skup.", "Skup", TSloupecGenKl::Text, "", 0, 0},
    {4.0, "St. označení", "StareOzn", TSloupecGenKl::Text, "", 0, 0},
    {5.0, "Dřev", "Drev", TSloupecGenKl::Text, "", 0, 0},
    {5.4, "Fenot.tř.", "Genkl", TSloupecGenKl::Text, "", 0, 0.1},
    {6.0, "Věk", "Vek", TSloupecGenKl::Cele, "3", 0.8, 0},
    {6.4, "Pl. skup", "Plocha", TSloupecGenKl::Realne, "10.2", 0.8, 0},
    {7.0, "Pl. dřev", "PlDrev", TSloupecGenKl::Realne, "10.2", 0.8, 0},
    {7.6, "LVS", "LVS", TSloupecGenKl::Cele, "3", 0.8, 0},
    {8.1, "LT", "LT", TSloupecGenKl::Text, "", 0, 0},
    {8.6, "HS", "HospSoub", TSloupecGenKl::Text, "", 0, 0},
    {9.5, "Zásoba", "ZasobaDrev", TSloupecGenKl::Realne, "10.0", 0.8, 0},
    {10.3, "OT", "ObnTez", TSloupecGenKl::Realne, "10.0", 0.8, 0},
};

constexpr double kPrvniRadek = 15.0;
constexpr double kVyskaRadku = 1.5;
constexpr double kMezStrankyGenKl = 50;

const char* const kNoveSloupce = "Sestava vyžaduje nové položky. \r\nJe nutno znovu provést výpočet.";

}  // namespace

void TFSestCanvas::HlavickaGenKl(lhp::Canvas& Cv)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
    OMira->NastavMiru(Cv);
    const TOMira& m = *OMira;
    Cv.TextOut(m.Px(1.0), m.Ry(6), Query1->FieldByName(QStringLiteral("LHC_NAZ")).AsString());
    Cv.TextOut(m.Px(6.5), m.Ry(6), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(7.2), m.Ry(6), Query1->FieldByName(QStringLiteral("Platnost")).AsString());

    Cv.font.size = 14;
    Cv.font.bold = true;
    Cv.TextOut(m.Px(4.25), m.Py(1.15), QString::fromUtf8("Fenotypově hodnotné porosty"));
    // Arial 8 stays set for the body.
    Cv.font.size = 8;
    Cv.font.bold = false;
    for (size_t i = 0; i < 18; ++i) {
        ppol[i + 1] = kSloupceGenKl[i].x;
        Cv.TextOut(m.Px(ppol[i + 1]), m.Py(1.6), QString::fromUtf8(kSloupceGenKl[i].nadpis));
    }
    const int puvodni = Cv.pen.width;
    Cv.pen.width = m.MPx(kPeroTenke);
    Cv.MoveTo(m.Px(ppol[1]), m.Ry(13));
    Cv.LineTo(m.Px(10.7), m.Ry(13));
    Cv.pen.width = puvodni;
}

void TFSestCanvas::VypisGenKl(lhp::Canvas& Cv)
{
    const TOMira& m = *OMira;
    lhp::Dataset& q = *Query1;
    double y = kPrvniRadek;
    // An empty table paints no row: there is no stand to show.
    while (!q.IsEmpty() && !q.Eof()) {
        for (size_t i = 0; i < 18; ++i) {
            const TSloupecGenKl& s = kSloupceGenKl[i];
            lhp::Field& pole = q.FieldByName(QLatin1String(s.pole));
            const int x = m.Px(ppol[i + 1] + s.posun);
            if (s.druh == TSloupecGenKl::Text) {
                Cv.TextOut(x, m.Ry(y), pole.AsString());
                continue;
            }
            const int konec = x + int(std::nearbyint(s.podil * Cv.TextWidth(QString::fromUtf8(s.nadpis))));
            if (s.druh == TSloupecGenKl::Cele)
                TextOutCeleVpravo(Cv, konec, m.Ry(y), QLatin1String(s.maska), pole.AsInteger());
            else
                TextOutRealVpravo(Cv, konec, m.Ry(y), QLatin1String(s.maska), pole.AsFloat());
        }
        q.Next();
        if (q.Eof())
            break;
        y += kVyskaRadku;
        if (y > kMezStrankyGenKl)
            break;
    }
    if (q.Eof() || q.IsEmpty())
        KonecSestavy = true;
}

void ZobrazSestavuGenKl()
{
    OtevriSestavu(QStringLiteral("TBGenKL.DB"), QLatin1String(kSCGenKl), [](TFSestCanvas& f) {
        TPraceSestavy prace(f);
        f.SestHlavicka = [&f](lhp::Canvas& Cv) { f.HlavickaGenKl(Cv); };
        f.SestVypis = [&f](lhp::Canvas& Cv) { f.VypisGenKl(Cv); };
        lhp::UI().ProcessPendingMessages();
        if (f.Closed())
            return;
        f.SetCaption(QString::fromUtf8("LHP - Fenotypové třídy"));
        try {
            f.OtevriDotaz({QStringLiteral("select * from TBGenKL.DB")});
            f.orientation = lhp::PageOrientation::Landscape;
            f.Strankuj();
            // Page 1 is painted here too, so that a column missing from an
            // empty table's header is caught as well; the engine then
            // paints the same page again.
            if (!f.Closed())
                f.ZobrazStranku();
        } catch (const EDatabaseError&) {
            lhp::UI().ShowMessage(QString::fromUtf8(kNoveSloupce));
            f.Close();
        }
    });
}
