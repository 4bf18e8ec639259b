// Table 7: the painter, its window and the routines around it.
#include "reports/Uquibet.h"

#include "app/Mira.h"
#include "app/TiskoveSluzby.h"
#include "app/Uquibglo.h"
#include "platform/Dataset.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "platform/canvas/Canvas.h"
#include "reports/CtiIni.h"
#include "reports/Tabulka7Data.h"
#include "reports/TiskFormulare.h"
#include "reports/Uquib1.h"
#include "reports/Uquibtez.h"

#include <cmath>
#include <numbers>

// The records of the last paint. They persist after the paint, so the maximum-felling dialog can
// read record 6 from any later click. Records past the eleventh are all written to slot 10 in
// turn.
TUdajEtatu UdajeEtatu[11];

namespace {

// The class names by which the open table-7 window and the table-1 form are found.
const QString kTrida = QStringLiteral("TFQuibEt");
const QString kTridaTab1 = QStringLiteral("TFQuib1");

// Both helpers pad to nine characters, so figures drawn with TextVpravo line up on their right
// edges; Dve keeps two decimals and Cele none.
QString Dve(double v) { return lhp::FormatFixedWidth(9, 2, v); }
QString Cele(double v) { return lhp::FormatFixedWidth(9, 0, v); }

class Malir {
public:
    // The language is read once, when the painter is made, so every text of one paint is in the
    // same language.
    Malir(TFQuib1& f, lhp::Canvas& c) : f_(f), c_(c), nemecky_(QuibGlo().NemeckeTexty) {}

    // Sets the face back to Arial each time, along with size and style, so nothing depends on the
    // face left by an earlier call.
    void Pismo(int velikost, bool tucne, bool kurziva)
    {
        c_.font.name = QStringLiteral("Arial");
        c_.font.size = velikost;
        c_.font.bold = tucne;
        c_.font.italic = kurziva;
    }
    // Goes through the form's turned canvas, with cell coordinates converted by Rx/Ry. RCanvas
    // must exist, so a painter is only used after SestEtat has created it.
    void Text(double x, double y, const QString& text) { f_.RCanvas->TextOut(f_.Rx(x), f_.Ry(y), text); }
    void TextVpravo(double x, double y, const QString& text)
    {
        // Measures the text on the plain canvas in the current font and moves the start left by
        // that width, so x becomes the right edge of the text.
        f_.RCanvas->TextOut(f_.Rx(x) - c_.TextWidth(text), f_.Ry(y), text);
    }
    // Picks the German text when German texts were set at construction, otherwise the Czech one.
    QString Jazyk(const char* cesky, const char* nemecky) const
    {
        return QString::fromUtf8(nemecky_ ? nemecky : cesky);
    }

private:
    TFQuib1& f_;
    lhp::Canvas& c_;
    bool nemecky_;
};

// Reads TABULKAE.DB into `UdajeEtatu`; the number of records read.
int NactiUdaje(lhp::Dataset& t)
{
    // The guard closes the table on every way out, including an exception from FieldByName for a
    // missing column.
    t.Open();
    struct Zavri {
        lhp::Dataset& t;
        ~Zavri()
        {
            if (t.Active())
                t.Close();
        }
    } zavri{t};
    // Looked up once. A table without the selection-forest columns gives zero for all three of
    // them.
    const bool vyberne = t.FindField(QStringLiteral("VybPlocha")) != nullptr;
    int n = 0;
    for (t.First(); !t.Eof(); t.Next()) {
        // The index is clamped to 10, so extra records never write past the array.
        TUdajEtatu& u = UdajeEtatu[std::min(n, 10)];
        const auto f = [&t](const char* jmeno) { return t.FieldByName(QLatin1String(jmeno)).AsFloat(); };
        u.Plocha = f("Plocha");
        u.PrumObm = f("PrumObm");
        u.PrumObnD = f("PrumObnD");
        u.PloMyt = f("PloMyt");
        u.ZasMyt = f("ZasMyt");
        u.PloMytV = f("PloMytV");
        u.ZasMytV = f("ZasMytV");
        u.TVzProcEt = f("TVzProcEt");
        u.TVzProcVEt = f("TVzProcVEt");
        u.TVUmis = f("TVUmis");
        u.TOZProc = f("TOZProc");
        u.TOUmis = f("TOUmis");
        u.NPasHa = f("NPasHa");
        u.NPasHaV = f("NPasHaV");
        u.VybPlocha = vyberne ? f("VybPlocha") : 0;
        u.VybZasoba = vyberne ? f("VybZasoba") : 0;
        u.VybTvyb = vyberne ? f("VybTvyb") : 0;
        // The count is not capped, so the caller's length checks see the true number of records.
        ++n;
    }
    return n;
}

}  // namespace

// With both flags set the result is ", subkateg. 32e, 32g"; with only g32 it is ", subkateg. 32g";
// with neither it is an empty string.
QString PriponaEtatu(bool e32, bool g32)
{
    QString s;
    if (e32 || g32)
        s = QStringLiteral(", subkateg.");
    if (e32)
        s += QStringLiteral(" 32e");
    if (e32 && g32)
        s += QLatin1Char(',');
    if (g32)
        s += QStringLiteral(" 32g");
    return s;
}

void SestEtat(TFQuib1& f, lhp::Canvas& canvas, bool OchBezRZ, bool OchBNpr)
{
    TFQuibGlo& glo = QuibGlo();
    // Each key counts as inductive only when its value under "Vypoctene LHC" is exactly
    // "induktivni".
    const lhp::IniFile quib(SouborPracovni(QStringLiteral("Quib.ini")));
    const auto induktivni = [&quib](const char* klic) {
        return quib.ReadString(QStringLiteral("Vypoctene LHC"), QLatin1String(klic), QString())
               == QLatin1String("induktivni");
    };
    const QString s = PriponaEtatu(induktivni("Etat_32e"), induktivni("Etat_32g"));

    // The without-reserves variant reads records up to index 10 and the without-zones variant up
    // to index 8. A shorter table returns here before the canvas or the form is touched.
    const int zaznamu = NactiUdaje(*f.TabEtat);
    if ((zaznamu < 10 && OchBNpr) || (zaznamu < 8 && OchBezRZ))
        return;

    canvas.font.size = 10;
    canvas.font.charset = 238;
    const QRect klip = canvas.ClipRect();
    // The page is centred on the clip rectangle. For a turn within 0.1π of a quarter (RAngle = π/2
    // gives |0.5 − 0.5| = 0), the inner centre swaps x and y so the turned page lands centred.
    f.RCenterOut = TRPoint{klip.x() + klip.width() / 2.0, klip.y() + klip.height() / 2.0};
    f.RCenterIn = f.RCenterOut;
    if (std::abs(std::abs(f.RAngle / std::numbers::pi) - 0.5) < 0.1)
        f.RCenterIn = TRPoint{f.RCenterOut.y, f.RCenterOut.x};
    f.RCanvas = std::make_unique<TRCanvas>(canvas, f.RAngle, f.RCenterIn, f.RCenterOut);
    // Drops the turned canvas on every exit, so the form never keeps one bound to this canvas
    // after the paint.
    struct Uvolni {
        TFQuib1& f;
        ~Uvolni() { f.RCanvas.reset(); }
    } uvolni{f};
    f.NastavMiru(canvas);
    NastavPeroTenke(canvas.pen);

    Malir m(f, canvas);
    // The first header line is drawn in Arial at the size 10 set above, before any Pismo call.
    canvas.font.name = QStringLiteral("Arial");
    m.Text(90, 0, glo.VypLHC_OD + QLatin1Char('-') + glo.VypLHC_DO);
    m.Pismo(12, true, false);
    m.Text(0, 0, m.Jazyk("Tabulka: 7", "Tabelle: 7"));
    m.Text(0, 2, m.Jazyk("Údaje potřebné pro stanovení etátu celkové těžby",
                         "Brauchbare Angaben für die Hiebsatzbestimmung der gesamten Nutzung"));
    m.Text(20, 0, glo.VypLHC_NAZ);

    m.Pismo(10, true, true);
    // A heading whose text is empty in the chosen language is skipped.
    for (const TNadpisTab7& n : kNadpisyTab7) {
        const QString text = m.Jazyk(n.cesky, n.nemecky);
        if (text.isEmpty())
            continue;
        n.vpravo ? m.TextVpravo(n.x, n.y, text) : m.Text(n.x, n.y, text);
    }

    // Mature stock per hectare, of both forests or else of the whole unit.
    double r = 0;
    // Takes record 2 (both forests) first. If that gives zero because of no mature area or no
    // stock, it falls back to record 6 (whole unit). For example, an area of 100 with a stock of
    // 25000 gives r = 250.
    for (int q : {2, 6}) {
        if (r != 0)
            break;
        const double a = UdajeEtatu[q].PloMytV;
        r = a > 0 ? UdajeEtatu[q].ZasMytV / a : 0;
    }

    m.Pismo(10, true, false);
    // One column of the grid: the figure it shows, its format, its right edge, the factors for the
    // two bound lines, and whether it is limited to rows 0–2 and multiplied by r.
    struct Sloupec {
        double TUdajEtatu::*hodnota;
        bool desetiny;
        double x;
        double dolni, horni;  // factors of the bounds; 0: none
        bool jenPrvniTri;      // only in the rows of the commercial and special-purpose forests
        bool krat_r;
    };
    const Sloupec sloupce[] = {
        {&TUdajEtatu::Plocha, true, 29, 0, 0, false, false},
        {&TUdajEtatu::TVUmis, false, 39, 1.0, 1.2, false, false},
        {&TUdajEtatu::TVzProcVEt, false, 49, 1.0, 1.2, false, false},
        {&TUdajEtatu::TOUmis, false, 59, 0, 0, false, false},
        {&TUdajEtatu::TOZProc, false, 69, 0.9, 1.1, true, false},
        {&TUdajEtatu::NPasHaV, false, 82, 0.8, 1.2, true, true},
        {&TUdajEtatu::PloMytV, true, 92, 0, 0, true, false},
        {&TUdajEtatu::ZasMytV, false, 102, 0, 0, true, false},
    };
    // These are the y positions of the six rows. Rows 0–2 and 4–5 read their own records; row 3
    // reads the protection record that fits the variant (9, 7 or 3).
    const int radky[6] = {12, 14, 16, 26, 28, 30};
    for (int F = 0; F <= 5; ++F) {
        int q = F;
        if (F == 3)
            q = OchBNpr ? 9 : OchBezRZ ? 7 : 3;
        const double y = radky[F];
        for (int c = 0; c < 8; ++c) {
            const Sloupec& s = sloupce[c];
            if (s.jenPrvniTri && F > 2)
                continue;
            double v = UdajeEtatu[q].*s.hodnota;
            // In the zones row, the first four columns also add the part inside protection that
            // the variant leaves out (record 10 or 8).
            if (F == 4 && c < 4) {
                if (OchBNpr)
                    v += UdajeEtatu[10].*s.hodnota;
                else if (OchBezRZ)
                    v += UdajeEtatu[8].*s.hodnota;
            }
            // Only the NPasHaV column, shown in rows 0–2, is scaled by the stock per hectare.
            if (s.krat_r)
                v *= r;
            const auto text = [&s](double h) { return s.desetiny ? Dve(h) : Cele(h); };
            m.TextVpravo(s.x, y, text(v));
            // Only the row of both forests gets bound lines, two and four units lower. For
            // example, a placed tending felling of 1000 shows 1000, then 1000 and 1200.
            if (q == 2 && s.dolni != 0) {
                m.TextVpravo(s.x, y + 2, text(v * s.dolni));
                m.TextVpravo(s.x, y + 4, text(v * s.horni));
            }
        }
    }

    // Averages.
    m.TextVpravo(83, 32, Dve(UdajeEtatu[2].PrumObm));
    m.TextVpravo(83, 33, Dve(UdajeEtatu[2].PrumObnD));
    // The stock per hectare is printed as a whole number.
    m.TextVpravo(83, 35, Cele(r));
    m.TextVpravo(83, 36, Dve(UdajeEtatu[2].NPasHaV));
    m.Pismo(10, true, true);
    for (const TPrumerTab7& p : kPrumeryTab7)
        m.Text(35, p.y, m.Jazyk(p.cesky, p.nemecky));

    // The selection-forest block shows the whole-unit record.
    if (glo.VybernyLes) {
        m.TextVpravo(29, 38, QStringLiteral("Plocha"));
        m.TextVpravo(39, 38, QString::fromUtf8("Zásoba"));
        m.TextVpravo(56, 38, QString::fromUtf8("Těžba umístěná"));
        m.Text(0, 40, QString::fromUtf8("Výběrný les"));
        m.TextVpravo(29, 40, Dve(UdajeEtatu[6].VybPlocha));
        m.TextVpravo(39, 40, Cele(UdajeEtatu[6].VybZasoba));
        m.TextVpravo(49, 40, Cele(UdajeEtatu[6].VybTvyb));
    }

    // Row labels.
    const auto popis = [&m, &s](int i) {
        const TPopisRadkuTab7& p = kPopisyRadkuTab7[i];
        QString text = m.Jazyk(p.cesky, p.nemecky);
        if (kPopisSPriponou[i] && !QuibGlo().NemeckeTexty)
            text += s;
        return text;
    };
    if (!glo.OdvozTezzHS) {
        // Pairs of label index and y position; indices 3 and 4 are the second lines of the labels
        // above them.
        const std::pair<int, double> polozky[] = {{0, 12}, {3, 13}, {1, 14}, {4, 15}, {2, 16},
                                                  {5, 18}, {6, 20}, {7, 26}};
        for (const auto& [i, y] : polozky)
            m.Text(0, y, popis(i));
        // The variant note goes at y 27, under the label of the protection row.
        if (OchBezRZ)
            m.Text(0, 27, QString::fromUtf8(" mimo §8 odst.12"));
        if (OchBNpr)
            m.Text(0, 27, QStringLiteral(" mimo NPR"));
        m.Text(0, 28, popis(9));
        m.Text(0, 29, popis(8));
        m.Text(0, 30, popis(10));
    } else {
        m.Text(0, 10, QString::fromUtf8("Deduktivní etát"));
        m.Text(2, 12, popis(0));
        m.Text(2, 14, QString::fromUtf8("Les ochranný"));
        m.Text(2, 15, QString::fromUtf8("   a zvl. určení"));
        m.Text(2, 16, popis(2));
        m.Text(2, 18, popis(5));
        m.Text(2, 20, popis(6));
        m.Text(0, 24, QString::fromUtf8("Induktivní etát"));
        m.Text(2, 26, popis(7));
        m.Text(2, 28, QString::fromUtf8("Les zvl. určení"));
        m.Text(2, 29, QString::fromUtf8("   a hospodářský"));
        m.Text(2, 30, popis(10));
    }
}

// The class name is the one ZobrazEtat searches for.
TFQuibEt::TFQuibEt() : TFormular(kTrida) {}
TFQuibEt::~TFQuibEt() = default;

void TFQuibEt::TiskClick()
{
    TVolbyTisku volby;
    volby.orientace = lhp::PageOrientation::Landscape;
    volby.pokracovatTisk = true;
    // The variant is copied when the button is clicked, so the job prints what the window shows
    // even if the flags change later.
    const bool rz = TabetOBRZ, npr = TabetOBNpr;
    // The canvas handed in is not used; TiskniEtat paints through the print-all step and its
    // continue flag.
    TiskniTabulku(volby, [rz, npr](lhp::Canvas&) { TiskniEtat(rz, npr, PokracovatTisk); });
}

void TFQuibEt::ZaznEtatClick()
{
    TFQuibTez dialog;
    // Record 6 is the whole unit from the last paint of any variant.
    dialog.TVUm = UdajeEtatu[6].TVUmis;
    dialog.FormShow();
    ZobrazDialogEtatu(dialog);
}

void ZobrazEtat(bool OchBezRZ, bool OchBNpr)
{
    // Without a computed table 1, the user is told and nothing is opened.
    if (!CtiIniTab1()) {
        HlaskaDosudNebylVypocet();
        return;
    }
    // An open table-1 form is reused. A form created here serves only for its scale and turn, and
    // the guard closes it on every exit.
    TFQuib1* tab1 = NajdiFormular<TFQuib1>(kTridaTab1);
    const bool vytvoren = tab1 == nullptr;
    TFQuib1& f1 = tab1 ? *tab1 : VytvorFormular<TFQuib1>();
    struct Uklid {
        TFQuib1& f;
        bool zavrit;
        ~Uklid()
        {
            if (zavrit)
                f.Close();
        }
    } uklid{f1, vytvoren};
    TFQuibEt* otevreny = NajdiFormular<TFQuibEt>(kTrida);
    TFQuibEt& okno = otevreny ? *otevreny : VytvorFormular<TFQuibEt>();
    okno.TabetOBRZ = OchBezRZ;
    okno.TabetOBNpr = OchBNpr;
    // Every show starts from a fresh page picture.
    NovyObrazekStranky(okno.Image1, true);
    // The screen page is never turned.
    f1.RAngle = 0;
    try {
        if (okno.Image1)
            SestEtat(f1, okno.Image1->PictureCanvas(), OchBezRZ, OchBNpr);
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
        // On an error, the window is closed only if it was created by this call; an already open
        // one stays as it was.
        if (!otevreny)
            okno.Close();
        return;
    }
    okno.SetCaption(QuibGlo().VypLHC_NAZ);
    okno.Show();
    okno.Obnov();
}

void TiskniEtat(bool OchBezRZ, bool OchBNpr, bool& pokracovat)
{
    KrokHromadnehoTisku<TFQuib1>(pokracovat, CtiIniTab1, kTridaTab1, [OchBezRZ, OchBNpr](TFQuib1& f, lhp::Canvas& c) {
        lhp::Printer* tiskarna = lhp::CurrentPrinter();
        // A portrait printer turns the landscape layout a quarter turn; landscape paper or no
        // printer leaves it unturned.
        f.RAngle = tiskarna && tiskarna->Orientation() == lhp::PageOrientation::Portrait ? std::numbers::pi / 2 : 0;
        SestEtat(f, c, OchBezRZ, OchBNpr);
    });
}
