// The report of table 6: the cadastral areas of the unit with their
// official and actual areas of stocked land, non-stocked forest land and
// other land ("TABULKA6.DB"), as a preview window and as the print-all step.
#include "reports/USestCanvas.h"

#include "app/Uquibglo.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"

namespace {

const QString kTabulka6 = QStringLiteral("TABULKA6.DB");

// Column positions c0 to c8 in inches (`ppol`[1] to [9]).
constexpr double kSloupce[9] = {0.5, 2.3, 3.2, 3.9, 4.6, 5.3, 6.0, 6.7, 7.4};
// Vertical rules lie this far left of their column.
constexpr double kOdsazeniSvislych = 0.05;
// Rows of the body.
constexpr double kPrvniRadek = 18.0;
constexpr double kVyskaRadku = 1.5;
// The area columns in the order of the running record: each value ends 0.1
// in left of the next column (c3 ... c8).
constexpr const char* kPlochy[6] = {"Porostni_v", "Bezlesi_v", "Jine_poz_v", "Porostni", "Bezlesi", "Jine_poz"};

void Cara(lhp::Canvas& Cv, int x1, int y1, int x2, int y2, int sirka)
{
    Cv.pen.width = sirka;
    Cv.MoveTo(x1, y1);
    Cv.LineTo(x2, y2);
}

}  // namespace

void TFSestCanvas::NactiTab6()
{
    TPraceSestavy prace(*this);
    {
        const lhp::IniFile ini(SouborPracovni(QStringLiteral("Quib.ini")));
        const QString sekce = QStringLiteral("Vypoctene LHC");
        LHC_Nazev = ini.ReadString(sekce, QStringLiteral("A6_LHC_NAZ"), QString());
        QuibGlo().VypLHC_OD = ini.ReadString(sekce, QStringLiteral("A6_LHC_OD"), QString());
        QuibGlo().VypLHC_DO = ini.ReadString(sekce, QStringLiteral("A6_LHC_DO"), QString());
        platnost = QuibGlo().VypLHC_OD + QLatin1Char('-') + QuibGlo().VypLHC_DO;
    }
    SestHlavicka = [this](lhp::Canvas& Cv) { HlavickaTab6(Cv); };
    SestVypis = [this](lhp::Canvas& Cv) { VypisTab6(Cv); };
    lhp::UI().ProcessPendingMessages();
    if (Closed())
        return;
    SetCaption(QStringLiteral("LHP - Tabulka 6"));
    OtevriDotaz({QStringLiteral("select * from TABULKA6.DB order by kod")});
    SoucetTab6.fill(0);
    orientation = lhp::PageOrientation::Portrait;
    Strankuj();
}

void TFSestCanvas::HlavickaTab6(lhp::Canvas& Cv)
{
    Cv.font = lhp::CanvasFont{};
    Cv.font.name = QStringLiteral("Arial");
    Cv.font.size = 10;
    Cv.font.charset = 238;
    OMira->NastavMiru(Cv);
    OMira->NastavOkraj(Cv, 0.3, 0);
    const TOMira& m = *OMira;
    const int puvodniPero = Cv.pen.width;

    Cv.font.size = 12;
    Cv.font.bold = true;
    Cv.TextOut(m.Px(0.5), m.Ry(6), QStringLiteral("Tabulka 6"));
    Cv.TextOut(m.Px(0.5), m.Ry(9), LHC_Nazev);
    Cv.font.size = 10;
    Cv.TextOut(m.Px(5.9), m.Ry(9), QStringLiteral("Platnost:"));
    Cv.TextOut(m.Px(6.7), m.Ry(9), platnost);

    for (int i = 0; i < 9; ++i)
        ppol[size_t(i) + 1] = kSloupce[i];
    const auto c = [this](int i) { return ppol[size_t(i) + 1]; };
    // x of a column's rule, y of a rule above a row.
    const auto xs = [&](int i) { return m.Px(c(i) - kOdsazeniSvislych); };
    const int w = m.MPx(kPeroSilne);
    const int tenke = m.MPx(kPeroTenke);
    const auto yr = [&](double radek) { return m.Ry(radek) - w; };

    Cara(Cv, xs(0), yr(12), xs(5), yr(12), w);
    Cara(Cv, xs(5), yr(12), xs(8), yr(12), tenke);
    Cara(Cv, xs(0), yr(13.5), xs(8), yr(13.5), tenke);
    Cara(Cv, xs(2), yr(14.5), xs(8), yr(14.5), tenke);
    Cara(Cv, xs(0), yr(18), xs(8), yr(18), tenke);
    Cara(Cv, xs(0), yr(12), xs(0), yr(18), w);
    Cara(Cv, xs(5), yr(13.5), xs(5), yr(18), w);
    Cara(Cv, xs(8), yr(12), xs(8), yr(18), tenke);
    for (int i : {1, 2})
        Cara(Cv, xs(i), yr(13.5), xs(i), yr(18), tenke);
    for (int i : {3, 4, 6, 7})
        Cara(Cv, xs(i), m.Ry(14.5) + 2 * w, xs(i), m.Ry(18) + 2 * w, tenke);

    Cv.TextOut(m.Px(2.8), m.Ry(12), QString::fromUtf8("Výčet zaujatých katastrálních území"));
    Cv.TextOut(m.Px(c(3)), m.Ry(13.5), QString::fromUtf8("Výměra"));
    Cv.TextOut(m.Px(c(6)), m.Ry(13.5), QStringLiteral("Plocha"));
    Cv.TextOut(m.Px(1.2), m.Ry(15), QString::fromUtf8("Název"));
    Cv.TextOut(m.Px(2.7), m.Ry(15), QString::fromUtf8("Kód"));
    for (int i : {2, 5}) {
        Cv.TextOut(m.Px(c(i)), m.Ry(15), QString::fromUtf8("porostní"));
        Cv.TextOut(m.Px(c(i)), m.Ry(16.2), QString::fromUtf8("půda"));
        Cv.TextOut(m.Px(c(i + 1)), m.Ry(15.5), QString::fromUtf8("bezlesí"));
        Cv.TextOut(m.Px(c(i + 2)), m.Ry(15), QString::fromUtf8("jiné"));
        Cv.TextOut(m.Px(c(i + 2)), m.Ry(16.2), QStringLiteral("pozemky"));
    }
    Cv.pen.width = puvodniPero;
}

void TFSestCanvas::VypisTab6(lhp::Canvas& Cv)
{
    const TOMira& m = *OMira;
    const int puvodniPero = Cv.pen.width;
    const auto c = [this](int i) { return ppol[size_t(i) + 1]; };
    const auto xs = [&](int i) { return m.Px(c(i) - kOdsazeniSvislych); };
    const int w = m.MPx(kPeroSilne);
    const int tenke = m.MPx(kPeroTenke);
    const auto yr = [&](double radek) { return m.Ry(radek) - w; };
    // The frame of one row: verticals thick at c0 and c5, the rule under it.
    const auto ramecek = [&](double y, bool silneSvisle) {
        for (int i = 0; i <= 8; ++i)
            Cara(Cv, xs(i), yr(y), xs(i), yr(y + kVyskaRadku), silneSvisle && (i == 0 || i == 5) ? w : tenke);
        Cara(Cv, xs(0), yr(y + kVyskaRadku), xs(8), yr(y + kVyskaRadku), tenke);
    };
    const auto plochy = [&](double y, const std::array<double, 6>& hodnoty) {
        for (int i = 0; i < 6; ++i)
            TextOutRealVpravo(Cv, m.Px(c(i + 3) - 0.1), m.Ry(y), QStringLiteral("7.2"), hodnoty[size_t(i)]);
    };

    double y = kPrvniRadek;
    while (!Query1->IsEmpty() && !Query1->Eof() && y <= kMezStranky) {
        ramecek(y, true);
        Cv.TextOut(m.Px(c(0)), m.Ry(y), Query1->FieldByName(QStringLiteral("Nazev")).AsString());
        Cv.TextOut(m.Px(c(1)), m.Ry(y), Query1->FieldByName(QStringLiteral("Kod")).AsString());
        std::array<double, 6> hodnoty{};
        for (int i = 0; i < 6; ++i) {
            hodnoty[size_t(i)] = Query1->FieldByName(QLatin1String(kPlochy[i])).AsFloat();
            if (StrankaSePlni)
                SoucetTab6[size_t(i)] += hodnoty[size_t(i)];
        }
        plochy(y, hodnoty);
        Query1->Next();
        y += kVyskaRadku;
    }
    if (Query1->Eof() && !KonecSestavy && y + kVyskaRadku < kMezStranky) {
        Cara(Cv, xs(0), yr(y), xs(5), yr(y), w);
        ramecek(y, false);
        Cv.TextOut(m.Px(c(0)), m.Ry(y), QStringLiteral("Celkem"));
        plochy(y, SoucetTab6);
        y += kVyskaRadku;
        KonecSestavy = true;
    }
    Cv.pen.width = puvodniPero;
}

void ZobrazSestavuTab6()
{
    OtevriSestavu(kTabulka6, QLatin1String(kSCQuib6), [](TFSestCanvas& f) { f.NactiTab6(); });
}

void TiskniSestavuTab6(bool& pokracovat)
{
    if (!ExistujeSouborPracovni(kTabulka6)) {
        pokracovat = false;
        return;
    }
    lhp::Printer* tiskarna = lhp::CurrentPrinter();
    if (!tiskarna)
        return;
    // The step prints from a window of its own whether or not the preview
    // is open, and always closes it: it is never shown.
    TFSestCanvas& f = VytvorFormular<TFSestCanvas>();
    TPraceSestavy prace(f);
    // Closed before the guard ends, so the form is freed only after both.
    struct Zavri {
        TFSestCanvas& f;
        ~Zavri() { f.Close(); }
    } zavri{f};
    f.FormCreate();
    if (f.Closed())
        return;
    f.KonecSestavy = false;
    f.SetJmenoSestavy(QLatin1String(kSCQuib6));
    f.NactiTab6();
    if (f.Closed())
        return;
    f.StrankaSePlni = false;
    f.Query1->First();
    f.KonecSestavy = false;
    f.cisloStr = f.prvniStranka;
    do {
        if (f.cisloStr > f.prvniStranka)
            tiskarna->NewPage();
        lhp::Canvas& Cv = tiskarna->PrinterCanvas();
        f.HlavickaTab6(Cv);
        f.VypisTab6(Cv);
        ++f.cisloStr;
    } while (!f.KonecSestavy && !f.Closed());
}
