/*
 * Holds the writers for the report tables 0 to 6 and the allowable-cut table, and registers each
 * one in its slot of the writer table. Each writer keeps its report form alive through `Formular`,
 * opens its template under the output name and writes the unit name and validity from the base
 * class. It then walks the form's datasets and writes cells through the base-class helpers,
 * calling `Zpravy` between steps, and ends with `UlozAZavri`. Row and total figures come from the
 * `TSoucty…` helpers built on the same dataset, so they match the printed report. Table 2 differs:
 * it fills one template copy per category and pastes each into a new blank document.
 */
#include "export/ZapisTabulekWord.h"

#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "reports/CtiIni.h"
#include "reports/LesniCelekSestav.h"
#include "reports/SouctyTabulek.h"
#include "reports/Uquib1.h"
#include "reports/Uquib2.h"
#include "reports/Uquib3.h"
#include "reports/Uquib4.h"
#include "reports/Uquib5.h"
#include "reports/Uquib6.h"

#include <QFile>

#include <array>

namespace {

// Indices into `DokumentyWord`, passed as `polozka`; `kTab7` is the item of the allowable-cut
// table.
enum : int { kTab0 = 0, kTab1, kTab2, kTab3, kTab4, kTab5, kTab6, kTab7 };

const char* const kVyberny = "V tabulce nejsou zahrnuty údaje výběrného lesa";

void Zpravy()
{
    lhp::UI().ProcessPendingMessages();
}

// A table form for the time of one writer, made hidden when the writer
// starts and closed again when it ends, also when it fails. The work guard
// keeps the object until then, also past an earlier close.
template <class F>
class Formular {
public:
    // `f_` is declared before `prace_`, so the guard is built from a reference that is already
    // valid.
    Formular() : f_(VytvorFormular<F>()), prace_(f_) {}
    // `Close` runs in the body, before `prace_` is destroyed, so the guard still holds the form
    // during the close.
    ~Formular() { f_.Close(); }
    Formular(const Formular&) = delete;
    Formular& operator=(const Formular&) = delete;
    F* operator->() const { return &f_; }

private:
    F& f_;
    TPraceFormulare prace_;
};

// An open dataset, closed again when the block ends.
class Otevrena {
public:
    explicit Otevrena(lhp::Dataset& d) : d_(d)
    {
        // `First` puts each loop that follows at the first record, whatever position the dataset
        // had before.
        d_.Open();
        d_.First();
    }
    ~Otevrena()
    {
        // Another step may already have closed the dataset, so it is closed only while still
        // active.
        if (d_.Active())
            d_.Close();
    }
    Otevrena(const Otevrena&) = delete;
    Otevrena& operator=(const Otevrena&) = delete;

private:
    lhp::Dataset& d_;
};

double Cislo(lhp::Dataset& d, const char* pole)
{
    return d.FieldByName(QLatin1String(pole)).AsFloat();
}

QString Text(lhp::Dataset& d, const char* pole)
{
    return d.FieldByName(QLatin1String(pole)).AsString();
}

// The allowable cut figures of the loaded unit's header.
const TLHC& HlavickaCelku()
{
    // `nactiSE` runs before `GetLHC` so the header figures are loaded. The returned reference
    // lives as long as the unit object.
    TLesniCelek* celek = LesniCelekVzdy();
    celek->nactiSE();
    return *celek->GetLHC();
}

// ---- table 0 ----

struct TBunkaTab0 {
    int t, r, c;
    const char* pole;   // the first column of the sum
    const char* pole2;  // the second one, or null
    const char* vzor;
    bool netrimovat;
};

// Each entry names a target cell in the template and the sum to write there. With `pole2` set,
// both sums are added, so cell 5/5/7 gets "Plo_Sku_Pro_40N" plus "Plo_Sku_Pror_N". The table-4
// entries keep their padding.
constexpr std::array<TBunkaTab0, 10> kTab0Query = {{
    {4, 2, 3, "Stat", nullptr, "%10.2f", true},
    {4, 3, 3, "Obec", nullptr, "%10.2f", true},
    {4, 4, 3, "Prav_os", nullptr, "%10.2f", true},
    {4, 5, 3, "Fyz_os", nullptr, "%10.2f", true},
    {5, 5, 1, "LesniP", nullptr, "%10.2f", false},
    {5, 5, 2, "Plocha", nullptr, "%10.2f", false},
    {5, 5, 3, "Zasoba", nullptr, "%10.0f", false},
    {5, 5, 7, "Plo_Sku_Pro_40N", "Plo_Sku_Pror_N", "%10.2f", false},
    {5, 5, 8, "Plo_Pror", nullptr, "%10.2f", false},
    {5, 5, 9, "Zal_hol", "Zal_tez", "%10.2f", false},
}};

// ---- table 1 ----

struct TSloupecTab1 {
    const char* pole;
    const char* vzor;
};

// The position in this array gives the column offset: entry k goes to `ZakladTab1` + k + 1.
constexpr std::array<TSloupecTab1, 10> kSloupceTab1 = {{
    {"Plocha", "%9.2f"},
    {"Zasoba", "%9.0f"},
    {"Tez_Celk", "%9.0f"},
    {"Tez_Mytni", "%9.0f"},
    {"Tez_Predmyt", "%9.0f"},
    {"Plo_Prob", "%9.2f"},
    {"Plo_Pro_40_N", "%9.2f"},
    {"Plo_Pror", "%9.2f"},
    {"Zal_hol", "%9.2f"},
    {"Zal_tez", "%9.2f"},
}};

// The 16 category rows in table order: their row of T3, and the row of the
// subtotal written right after them (0: none).
struct TRadekTab1 {
    int r;
    int mezisoucet;
};

// For example, {9, 10} writes a category into row 9 and then the running sums into row 10.
constexpr std::array<TRadekTab1, 16> kRadkyTab1 = {{
    {6, 0},  {7, 0},  {8, 0},  {9, 10}, {11, 0}, {12, 0}, {13, 0}, {14, 0},
    {15, 0}, {16, 0}, {17, 0}, {18, 0}, {19, 0}, {20, 0}, {21, 22}, {23, 0},
}};

// The column before the first value of a row of T3.
int ZakladTab1(int r, bool osm)
{
    // Worked example: at level "9.0", row 6 has base 2, so "Plocha" goes to column 3, while row 7
    // has base 3, so it goes to column 4. At "8.0", rows 7 and 11 take base 3 and all other rows
    // base 2.
    if (osm)
        return r == 7 || r == 11 ? 3 : 2;
    return r == 6 || r == 23 ? 2 : 3;
}

// ---- table 2 ----

struct TRadekTab2 {
    int posun;  // row B + posun
    const char* pole;
    const char* poleSkut;  // the actual-area column
    const char* vzor;
    int sloupec9, sloupec8;  // column P + this at the levels "9.0" and "8.0"
};

// At level "8.0", "TO_Jehl" goes 2 columns left of `p`, while the same field stays at `p` at
// "9.0".
constexpr std::array<TRadekTab2, 10> kRadkyTab2 = {{
    {2, "Zas_Jehl", "Zas_Jehl", "%9.0f", 0, 0},
    {3, "TO_Jehl", "TO_Jehl", "%9.0f", 0, -2},
    {4, "TV_Jehl", "TV_Jehl", "%9.0f", 0, -2},
    {5, "Plo_Por_Jehl", "Plo_Skut_Jehl", "%9.2f", 0, -1},
    {6, "Zas_List", "Zas_List", "%9.0f", 0, 0},
    {7, "TO_List", "TO_List", "%9.0f", 0, -2},
    {8, "TV_List", "TV_List", "%9.0f", 0, -2},
    {9, "Plo_Por_List", "Plo_Skut_List", "%9.2f", 0, -1},
    {10, "Plo_Tez", "Plo_Tez", "%9.2f", -1, -1},
    {11, "Zakm", "ZakmSkut", "%9.2f", -1, -1},
}};

int CeleNebo(const QString& text, int jinak)
{
    bool ok = false;
    // Spaces are trimmed first, so " 12 " gives 12, while "Hol" or an empty text gives `jinak`.
    const int n = text.trimmed().toInt(&ok);
    return ok ? n : jinak;
}

// ---- table 5 ----

// A row of T3 and the figures it takes: category 0 to 3 (3 the total) of
// a forest form 0 to 2, or of the selection block (form -1).
struct TRadekTab5 {
    int kategorie, tvar;
    int r;  // of T3
    int zaklad9, zaklad8;
};

// `zaklad9`/`zaklad8` is the area column; the three volume columns follow it. For example, {0, 1,
// 7, 4, 3} writes row 7 from column 4 at "9.0" and from column 3 at "8.0".
constexpr std::array<TRadekTab5, 16> kRadkyTab5 = {{
    {0, 0, 6, 4, 4},   {0, 1, 7, 4, 3},   {0, 2, 8, 4, 3},   {1, 0, 9, 4, 4},
    {1, 1, 10, 4, 3},  {1, 2, 11, 4, 3},  {2, 0, 12, 4, 4},  {2, 1, 13, 4, 3},
    {2, 2, 14, 4, 3},  {3, 0, 15, 3, 3},  {3, 1, 16, 3, 2},  {3, 2, 17, 3, 2},
    {0, -1, 24, 3, 3}, {1, -1, 25, 3, 3}, {2, -1, 26, 3, 3}, {3, -1, 27, 2, 2},
}};

// ---- table 6 ----

constexpr std::array<const char*, 6> kSloupceTab6 = {"porostni_v", "bezlesi_v", "jine_poz_v",
                                                      "porostni",   "bezlesi",   "jine_poz"};

// ---- table 7 ----

// The columns of a row of "TabulkaE.DB".
struct TEtat {
    double Plocha = 0, PrumObm = 0, PrumObnD = 0, PloMytV = 0, ZasMytV = 0, TVzProcVEt = 0, TVUmis = 0,
           TOZProc = 0, TOUmis = 0, NPasHaV = 0, VybPlocha = 0, VybZasoba = 0, VybTvyb = 0;
};

// The rows of "TabulkaE.DB" that are kept. Only the first six (`kRadkyEtatu`) are printed row by
// row, and index 2 also feeds the extra rows and the footer.
constexpr int kRadkuEtatu = 11;

// The printed rows of the table and their row of T3.
constexpr std::array<int, 6> kRadkyEtatu = {4, 5, 6, 10, 11, 12};

}  // namespace

void WTab0(TFWordOle& w)
{
    Formular<TFQuib1> f;
    const TFQuibGlo& glo = QuibGlo();
    const TLHC& lhc = HlavickaCelku();
    // The form and the header figures are set up before the template opens, so a failure there
    // leaves no document open.
    w.OtevriSablonuJako(kTab0, false);
    // The whole unit as the title page shows it (SouctyTabulek.h).
    const TSouctyTab1 radky(*f->Pracovni);

    w.ZapisText(1, 1, 2, w.NazevLHC);
    w.ZapisText(2, 1, 1,
                QString::fromUtf8(glo.JeOsnova ? "LESNÍ HOSPODÁŘSKÁ OSNOVA" : "LESNÍ HOSPODÁŘSKÝ PLÁN"));
    w.ZapisText(3, 1, 2, w.PlatnostLHP);
    w.ZapisText(3, 2, 2, glo.VypLES_URAD + glo.VypLES_URAD1 + glo.VypLES_URAD2);
    w.ZapisText(3, 3, 2, glo.VypLES_OBL + glo.VypLES_OBL1);
    // `Zpravy` runs once, at the first table-5 entry, after the four table-4 cells.
    for (const TBunkaTab0& b : kTab0Query) {
        if (b.t == 5 && b.c == 1)
            Zpravy();  // after table 4
        const double v = radky.TitulniList(b.pole) + (b.pole2 ? radky.TitulniList(b.pole2) : 0.0);
        w.ZapisCislo(b.t, b.r, b.c, v, b.vzor, b.netrimovat);
    }
    // The allowable-cut figures come from the unit header, not from the working dataset.
    w.ZapisCislo(5, 5, 4, lhc.FETAT, "%10.0f");
    w.ZapisCislo(5, 5, 5, lhc.FETAT_TO, "%10.0f");
    w.ZapisCislo(5, 5, 6, lhc.FETAT_TV, "%10.0f");
    w.UlozAZavri();
}

void WTab1(TFWordOle& w)
{
    Formular<TFQuib1> f;
    const TLHC& lhc = HlavickaCelku();
    w.OtevriSablonuJako(kTab1, false);
    w.ZapisText(1, 1, 2, w.NazevLHC);
    w.ZapisText(2, 1, 2, w.PlatnostLHP);

    lhp::Dataset& t = *f->Pracovni;
    t.SetTableName(QStringLiteral("TABULKA1.DB"));
    const TSouctyTab1 radky(t);
    const bool osm = w.UrovenOsm();
    std::array<double, kSloupceTab1.size()> soucty{};
    for (size_t i = 0; i < kRadkyTab1.size(); ++i) {
        const TRadekTab1& radek = kRadkyTab1[i];
        for (size_t k = 0; k < kSloupceTab1.size(); ++k) {
            const char* pole = kSloupceTab1[k].pole;
            // The first fifteen rows take the category codes at index 1 to 15 of `kKodyKategorii`.
            // The sixteenth row takes the whole total.
            const double v = i + 1 < kRadkyTab1.size() ? radky.Kategorie(QLatin1String(kKodyKategorii[i + 1]), pole)
                                                       : radky.Celkem(pole);
            soucty[k] += v;
            // A sum of zero leaves the template's cell as it is, both here and in the subtotals.
            w.ZapisKladne(3, radek.r, ZakladTab1(radek.r, osm) + int(k) + 1, v, kSloupceTab1[k].vzor);
        }
        // Because the sums were cleared after the first row, row 10 gets the sum of rows 7 to 9.
        // Row 22 gets the sum of rows 11 to 21.
        if (radek.mezisoucet) {
            for (size_t k = 0; k < kSloupceTab1.size(); ++k)
                w.ZapisKladne(3, radek.mezisoucet, ZakladTab1(radek.mezisoucet, osm) + int(k) + 1, soucty[k],
                              kSloupceTab1[k].vzor);
        }
        // The sums start afresh after the row "10" and after the row "21c".
        if (i == 0 || radek.mezisoucet)
            soucty = {};
        Zpravy();
    }
    // Row 24 takes the header's allowable cut, written even when it is zero.
    w.ZapisCislo(3, 24, 2, lhc.FETAT, "%9.0f");
    w.ZapisCislo(3, 24, 3, lhc.FETAT_TO, "%9.0f");
    w.ZapisCislo(3, 24, 4, lhc.FETAT_TV, "%9.0f");
    w.UlozAZavri();
}

void WTab2(TFWordOle& w, bool SkutPlo)
{
    Formular<TFQuib2> f;
    const bool osm = w.UrovenOsm();
    // A fixed temporary name in the work folder; each page is saved there while it is filled.
    const QString docasny = SouborPracovni(QStringLiteral("SablonaTab2Temp.docx"));
    // The blank output document collects the pages, and `UlozAZavri` saves it even when no
    // category produced a page.
    w.NovyDokumentJako(kTab2, SkutPlo);

    lhp::Dataset& soucty = *f->QSoucty;
    lhp::Dataset& t = *f->Pracovni;
    t.SetTableName(QStringLiteral("TABULKA2.DB"));
    Otevrena otevrenySoucet(soucty);
    Otevrena otevrena(t);
    const TSouctyTab2 radky(t, SkutPlo);
    int stranek = 0;
    for (; !soucty.Eof(); soucty.Next()) {
        // Categories with no total area get no page.
        if (Cislo(soucty, "plocelk") <= 0)
            continue;
        const QString kategorie = Text(soucty, "kateg");
        // The page is written into a copy of the template: the assembled
        // document waits aside meanwhile.
        std::unique_ptr<lhp::office::WordDocument> stranka = w.OtevriSablonu(kTab2, SkutPlo);
        // Any older temporary file is removed before the page is saved under that name.
        if (QFile::exists(docasny))
            QFile::remove(docasny);
        Zpravy();
        stranka->SaveAs(docasny);
        ++stranek;
        // The assembled document must move aside before the page takes its place; moving in the
        // other order would release the assembled document.
        w.WordSablona = std::move(w.WordDocument);
        w.WordDocument = std::move(stranka);

        // A category text that is not a number counts as 4. A number outside the notebook's pages
        // writes no caption.
        const int k = CeleNebo(kategorie, 4);
        if (k >= 1 && k <= f->TabbedNotebook1.size())
            w.ZapisText(2, 2, 2, f->TabbedNotebook1.at(k - 1));
        w.ZapisText(1, 1, 2, w.NazevLHC);
        w.ZapisText(1, 1, 3, w.PlatnostLHP);
        // The figures as the print shows them: a total summed from the
        // rows of the categories now.
        const int cislo = CeleNebo(kategorie, 0);
        for (t.First(); !t.Eof(); t.Next()) {
            if (Text(t, "Kateg") != kategorie)
                continue;
            const QString vek = Text(t, "Vek_st");
            if (vek.trimmed() == QLatin1String("Hol")) {
                w.ZapisCislo(3, 34, 4, radky.Radek(t, cislo, 0)[3], "%9.2f");
                if (QuibGlo().VybernyLes)
                    w.ZapisText(3, 34, 5, QString::fromUtf8(kVyberny));
            } else {
                // Worked example: age class 8 gives block `b` 11 and `zbytek` 2, so `p` is 6 and
                // "TO_Jehl" lands in row 14, column 6 at "9.0". Classes 6 and 12 give `zbytek` 0
                // and column 10. A class text that is not a number counts as 18, so its block
                // starts at row 22.
                const int a = CeleNebo(vek, 18);
                const THodnotyTab2 v = radky.Radek(t, cislo, a);
                const int b = 11 * ((a - 1) / 6);
                const int zbytek = a % 6;
                const int p = 4 + (zbytek == 0 ? 6 : zbytek);
                for (size_t i = 0; i < kRadkyTab2.size(); ++i) {
                    const TRadekTab2& r = kRadkyTab2[i];
                    // The i-th value of `THodnotyTab2` belongs to the i-th entry of `kRadkyTab2`.
                    w.ZapisCislo(3, b + r.posun, p + (osm ? r.sloupec8 : r.sloupec9), v[i], r.vzor);
                }
            }
            Zpravy();
        }

        // Swaps back: the assembled document is written to again, and the filled page is
        // `WordSablona`.
        w.WordDocument.swap(w.WordSablona);
        // `stranek` counts the pages, so only the first page starts without a page break.
        if (stranek > 1)
            w.WordDocument->InsertBreak(lhp::office::wdPageBreak);
        // Only then is the page closed and released, and its temporary file deleted.
        w.WordDocument->PasteContent(*w.WordSablona);
        w.WordSablona->Close();
        Zpravy();
        w.WordSablona.reset();
        Zpravy();
        QFile::remove(docasny);
    }
    w.UlozAZavri();
}

void WTab3(TFWordOle& w, bool SkutPlo)
{
    Formular<TFQuib3> f;
    w.OtevriSablonuJako(kTab3, SkutPlo);
    lhp::Dataset& t = *f->Pracovni;
    t.SetTableName(QStringLiteral("TABULKA3.DB"));
    Otevrena otevrena(t);

    // Tables 1, 4 and 7 are the headers of the three parts of the template.
    for (int tab : {1, 4, 7}) {
        w.ZapisText(tab, 1, 2, w.NazevLHC);
        w.ZapisText(tab, 1, 3, w.PlatnostLHP);
    }
    if (QuibGlo().VybernyLes)
        for (int tab : {2, 5, 8})
            w.ZapisText(tab, 1, 2, QString::fromUtf8("Pasečný les"));

    // The figures as the print shows them: each row's total and the totals
    // row summed from the rows now.
    const TSouctyTab3 soucty(t, false);
    const char* const celkPlochy = SkutPlo ? "CelkSkut" : "Celk";
    // `Otevrena` left the dataset on its first record, so the clearing area is read from that
    // record, before the loop moves on.
    w.ZapisCislo(9, 5, 3, Cislo(t, SkutPlo ? "HolinaSkut" : "Holina"), "%9.2f");

    // `q` is the next row of tables 3 and 6. Table 9 has one more row above its data, so it uses
    // `q` + 1.
    int q = 3;
    for (int radek = 0; !t.Eof(); t.Next(), ++radek) {
        // Rows whose total is not above zero are skipped without advancing `q`.
        if (soucty.Hodnota(t, radek, "Celk") > 0) {
            const QString drevina = Text(t, "Drevina");
            const int cdr = t.FieldByName(QStringLiteral("CDr")).AsInteger();
            // The total and the normal area are known by their codes, so
            // that captions of any language fill the template's own rows.
            const bool normalni = cdr == 99;
            const bool celkem = cdr == 27;
            if (!normalni && !celkem) {
                // Inserting at `q` pushes the template's fixed rows down, so they follow the last
                // species.
                w.WordDocument->Tables().Item(3).InsertRows(q, 1);
                w.WordDocument->Tables().Item(6).InsertRows(q, 1);
                w.WordDocument->Tables().Item(9).InsertRows(q + 1, 1);
            }
            w.ZapisText(3, q, 1, drevina);
            w.ZapisText(6, q, 1, drevina);
            if (!normalni)
                w.ZapisText(9, q + 1, 1, drevina);
            for (int tab : {3, 6})
                w.ZapisText(tab, q, 2, QString::number(cdr));
            w.ZapisText(9, q + 1, 2, QString::number(cdr));
            // Classes 1 to 9 go to table 3, columns 3 to 11. Classes 10 to 17 go to table 6,
            // columns 3 to 10, and step 18 writes the area total into table 6, column 11.
            for (int i = 1; i <= 18; ++i) {
                const double v = i <= 17 ? soucty.Trida(t, radek, i, SkutPlo) : soucty.Hodnota(t, radek, celkPlochy);
                if (i <= 9)
                    w.ZapisKladne(3, q, i + 2, v, "%9.2f");
                else
                    w.ZapisKladne(6, q, i - 7, v, "%9.2f");
            }
            w.ZapisKladne(9, q + 1, 3, Cislo(t, SkutPlo ? "BonitaSkut" : "Bonita"), "%6.2f");
            // The normal-area row gets no name, stock or area share in table 9.
            if (!normalni) {
                const double zasoba = soucty.Hodnota(t, radek, "Zasoba");
                if (zasoba > 0) {
                    w.ZapisCislo(9, q + 1, 4, zasoba, "%10.0f");
                    w.ZapisCislo(9, q + 1, 5, Cislo(t, "ZasProc"), "%7.2f");
                }
                const double celk = soucty.Hodnota(t, radek, celkPlochy);
                if (celk > 0) {
                    w.ZapisCislo(9, q + 1, 6, celk, "%10.2f");
                    w.ZapisCislo(9, q + 1, 7, Cislo(t, SkutPlo ? "PloSkutProc" : "PloProc"), "%7.2f");
                }
            }
            ++q;
        }
        Zpravy();
    }
    w.UlozAZavri();
}

void WTab4(TFWordOle& w, bool SkutPlo)
{
    Formular<TFQuib4> f;
    w.OtevriSablonuJako(kTab4, SkutPlo);
    lhp::Dataset& t = *f->Pracovni;
    t.SetTableName(QStringLiteral("TABULKA4.DB"));
    Otevrena otevrena(t);
    // The count is taken once; it sizes the rows inserted below and places the note row.
    const int n = t.RecordCount();
    // A totals row as the print shows it: the sums of the other rows now.
    const TSouctyTab4 soucty(t);

    w.ZapisText(1, 1, 2, w.NazevLHC);
    w.ZapisText(1, 1, 3, w.PlatnostLHP);
    if (n > 0) {
        lhp::office::WordTable tab = w.WordDocument->Tables().Item(3);
        tab.InsertRows(5, n - 2);
        tab.DeleteRow(5);
    }
    QString predchozi = QStringLiteral(" ");
    QString popis;
    int k = 0;
    for (; !t.Eof(); t.Next()) {
        // Data rows start at row 5, so record k lands in row k + 4 and the note falls in row n +
        // 6.
        const int r = ++k + 4;
        const QString kategorie = Text(t, "Kategorie");
        w.ZapisText(3, r, 1, kategorie);
        const QString kat = kategorie.trimmed();
        // `predchozi` starts as a blank, which trims to empty, so the first non-empty category
        // always gets its caption. Later captions appear only where the category changes.
        if (!kat.isEmpty() && kat != predchozi.trimmed()) {
            if (kat == QLatin1String("1"))
                popis = QString::fromUtf8("Les hospodářský");
            else if (kat == QLatin1String("2"))
                popis = QString::fromUtf8("Les ochranný");
            else if (kat == QLatin1String("3"))
                popis = QString::fromUtf8("Les zvl. určení");
            w.ZapisText(3, r, 2, popis);
            predchozi = kategorie;
        }
        const QString obmyti = Text(t, "Obmyti");
        // A "Cel" row leaves the rotation cell empty.
        if (obmyti != QLatin1String("Cel"))
            w.ZapisCisloText(3, r, 3, obmyti);
        w.ZapisCislo(3, r, 4, soucty.Hodnota(t, SkutPlo ? "Skut_Plo" : "Por_Plo"), "%10.2f");
        w.ZapisCislo(3, r, 5, soucty.Hodnota(t, "Zas_Jehl"), "%10.0f");
        w.ZapisCislo(3, r, 6, soucty.Hodnota(t, "Zas_List"), "%10.0f");
        w.ZapisCislo(3, r, 7, soucty.Hodnota(t, "Zas_Cel"), "%10.0f");
        Zpravy();
    }
    if (QuibGlo().VybernyLes)
        w.ZapisText(3, n + 6, 1, QString::fromUtf8(kVyberny));
    w.UlozAZavri();
}

void WTab5(TFWordOle& w, bool SkutPlo)
{
    Formular<TFQuib5> f;
    w.OtevriSablonuJako(kTab5, SkutPlo);
    lhp::Dataset& t = *f->Pracovni;
    t.SetTableName(QStringLiteral("TABULKA5.DB"));
    Otevrena otevrena(t);
    w.ZapisText(1, 1, 2, w.NazevLHC);
    w.ZapisText(1, 1, 3, w.PlatnostLHP);
    const bool osm = w.UrovenOsm();
    // The rows by category and form, the totals summed from them, as the
    // print shows them.
    const TSumTab5 soucty = SouctyTab5(t);
    for (const TRadekTab5& m : kRadkyTab5) {
        // The categories of a forest form take `kat`, the selection rows `katv`. Element 0 or 1 is
        // the area (1 with `SkutPlo`), and 2 to 4 are the volumes in the next three columns.
        const double* v = m.tvar >= 0 ? soucty.kat[m.kategorie][m.tvar] : soucty.katv[m.kategorie];
        const int z = osm ? m.zaklad8 : m.zaklad9;
        w.ZapisCislo(3, m.r, z, v[SkutPlo ? 1 : 0], "%10.2f");
        w.ZapisCislo(3, m.r, z + 1, v[2], "%10.0f");
        w.ZapisCislo(3, m.r, z + 2, v[3], "%10.0f");
        w.ZapisCislo(3, m.r, z + 3, v[4], "%10.0f");
        Zpravy();
    }
    w.UlozAZavri();
}

void WTab6(TFWordOle& w)
{
    Formular<TFQuib6> f;
    w.OtevriSablonuJako(kTab6, false);
    w.ZapisText(1, 3, 1, w.NazevLHC);
    w.ZapisText(1, 3, 3, w.PlatnostLHP);
    {
        // The totals go to row 10 before any rows are inserted. The block closes `Qcelkem` before
        // `Pracovni` opens.
        lhp::Dataset& q = *f->Qcelkem;
        Otevrena otevrena(q);
        for (size_t i = 0; i < kSloupceTab6.size(); ++i)
            w.ZapisCislo(1, 10, 3 + int(i), Cislo(q, kSloupceTab6[i]), "%10.2f");
    }
    Zpravy();
    lhp::Dataset& t = *f->Pracovni;
    t.SetTableName(QStringLiteral("TABULKA6.DB"));
    Otevrena otevrena(t);
    const int n = t.RecordCount();
    if (n > 1) {
        lhp::office::WordTable tab = w.WordDocument->Tables().Item(1);
        tab.InsertRows(8, n - 1);
        tab.DeleteRow(8);
    }
    // `r` is raised before each write, so the first record lands in row 8, where the rows were
    // inserted.
    int r = 7;
    for (; !t.Eof(); t.Next()) {
        ++r;
        w.ZapisText(1, r, 1, Text(t, "nazev"));
        w.ZapisText(1, r, 2, Text(t, "kod"));
        for (size_t i = 0; i < kSloupceTab6.size(); ++i)
            w.ZapisCislo(1, r, 3 + int(i), Cislo(t, kSloupceTab6[i]), "%10.2f");
        Zpravy();
    }
    w.UlozAZavri();
}

void WEtat(TFWordOle& w, bool SkutPlo)
{
    Formular<TFQuib1> f;
    const TFQuibGlo& glo = QuibGlo();
    w.OtevriSablonuJako(kTab7, SkutPlo);
    w.ZapisText(1, 1, 2, w.NazevLHC);
    w.ZapisText(1, 1, 3, w.PlatnostLHP);

    // The rows start at zero, so rows missing from "TabulkaE.DB" print as zeros.
    std::array<TEtat, kRadkuEtatu> e{};
    {
        lhp::Dataset& t = *f->TabEtat;
        Otevrena otevrena(t);
        // The selection-forest columns may be missing from the table; a missing one reads as 0.
        const auto pole = [&t](const char* jmeno) {
            lhp::Field* p = t.FindField(QLatin1String(jmeno));
            return p ? p->AsFloat() : 0.0;
        };
        int i = 0;
        for (; !t.Eof(); t.Next()) {
            // A twelfth and later row overwrite the last place.
            TEtat& z = e[size_t(std::min(i, kRadkuEtatu - 1))];
            ++i;
            z.Plocha = Cislo(t, SkutPlo ? "PlochaSkut" : "Plocha");
            z.PrumObm = Cislo(t, SkutPlo ? "PrumObmSkut" : "PrumObm");
            z.PrumObnD = Cislo(t, SkutPlo ? "PrumObnDSkut" : "PrumObnD");
            z.PloMytV = Cislo(t, SkutPlo ? "PloSkutMytV" : "PloMytV");
            z.ZasMytV = Cislo(t, SkutPlo ? "ZasSkutMytV" : "ZasMytV");
            z.TVzProcVEt = Cislo(t, SkutPlo ? "TVzProcVEtSkut" : "TVzProcVEt");
            z.TVUmis = Cislo(t, "TVUmis");
            z.TOZProc = Cislo(t, "TOZProc");
            z.TOUmis = Cislo(t, "TOUmis");
            z.NPasHaV = Cislo(t, SkutPlo ? "NPasHaVSkut" : "NPasHaV");
            if (glo.VybernyLes) {
                z.VybPlocha = pole("VybPlocha");
                z.VybZasoba = pole("VybZasoba");
                z.VybTvyb = pole("VybTvyb");
            }
        }
    }

    // The row captions are replaced by the deductive and inductive wording; "\r\n" breaks a
    // caption onto a second line within its cell.
    if (glo.OdvozTezzHS) {
        const QString crlf = QStringLiteral("\r\n");
        w.ZapisText(3, 3, 1, QString::fromUtf8("Deduktivní etát"));
        w.ZapisText(3, 4, 1, QString::fromUtf8("Les hospodářský") + crlf);
        w.ZapisText(3, 5, 1, QString::fromUtf8("Les ochranný") + crlf + QString::fromUtf8("  a zvl. určení"));
        w.ZapisText(3, 9, 1, QString::fromUtf8("Induktivní etát"));
        w.ZapisText(3, 11, 1, QString::fromUtf8("Les zvl. určení") + crlf + QString::fromUtf8("  a hospodářský"));
    }

    // `k` is the stock per hectare of the mature stands, taken from row 2, or from row 6 when row
    // 2 gives 0, and 0 when neither has area. For example, 5000 m³ on 20 ha gives 250, and column
    // 7 of each of the first three rows is `NPasHaV` × 250.
    double k = 0;
    if (e[2].PloMytV > 0)
        k = e[2].ZasMytV / e[2].PloMytV;
    if (k == 0 && e[6].PloMytV > 0)
        k = e[6].ZasMytV / e[6].PloMytV;

    for (size_t i = 0; i < kRadkyEtatu.size(); ++i) {
        const TEtat& z = e[i];
        const int r = kRadkyEtatu[i];
        w.ZapisCislo(3, r, 2, z.Plocha, "%9.2f");
        w.ZapisCislo(3, r, 3, z.TVUmis, "%9.0f");
        w.ZapisCislo(3, r, 4, z.TVzProcVEt, "%9.0f");
        w.ZapisCislo(3, r, 5, z.TOUmis, "%9.0f");
        // Only the first three printed rows fill columns 6 to 9.
        if (i <= 2) {
            w.ZapisCislo(3, r, 6, z.TOZProc, "%9.0f");
            w.ZapisCislo(3, r, 7, z.NPasHaV * k, "%9.0f");
            w.ZapisCislo(3, r, 8, z.PloMytV, "%9.2f");
            w.ZapisCislo(3, r, 9, z.ZasMytV, "%9.0f");
        }
        // Rows 7 and 8 bound row 2's figures: final-felling figures times 1 and 1.2, thinning
        // times 0.9 and 1.1, and the stand figure times 0.8 and 1.2. A thinning of 1000 thus gives
        // 900 and 1100.
        if (i == 2) {
            w.ZapisCislo(3, 7, 3, z.TVUmis, "%9.0f");
            w.ZapisCislo(3, 8, 3, z.TVUmis * 1.2, "%9.0f");
            w.ZapisCislo(3, 7, 4, z.TVzProcVEt, "%9.0f");
            w.ZapisCislo(3, 8, 4, z.TVzProcVEt * 1.2, "%9.0f");
            w.ZapisCislo(3, 7, 6, z.TOZProc * 0.9, "%9.0f");
            w.ZapisCislo(3, 8, 6, z.TOZProc * 1.1, "%9.0f");
            w.ZapisCislo(3, 7, 7, z.NPasHaV * k * 0.8, "%9.0f");
            w.ZapisCislo(3, 8, 7, z.NPasHaV * k * 1.2, "%9.0f");
        }
        Zpravy();
    }

    // The footer takes its rotation, renewal, stock per hectare and selection figures from row 2
    // alone.
    const TEtat& hz = e[2];
    w.ZapisCislo(3, 14, 4, hz.PrumObm, "%9.2f");
    w.ZapisCislo(3, 15, 4, hz.PrumObnD, "%9.2f");
    w.ZapisCislo(3, 17, 4, k, "%9.0f");
    w.ZapisCislo(3, 18, 4, hz.NPasHaV, "%9.2f");
    if (glo.VybernyLes) {
        w.ZapisText(3, 20, 2, QStringLiteral("Plocha"));
        w.ZapisText(3, 20, 3, QString::fromUtf8("Zásoba"));
        w.ZapisText(3, 20, 4, QString::fromUtf8("Těžba umístěná"));
        w.ZapisText(3, 21, 1, QString::fromUtf8("Výběrný les"));
        w.ZapisCislo(3, 21, 2, hz.VybPlocha, "%9.2f");
        w.ZapisCislo(3, 21, 3, hz.VybZasoba, "%9.0f");
        w.ZapisCislo(3, 21, 4, hz.VybTvyb, "%9.0f");
    }
    // The form closes before saving; the `Formular` guard still keeps the object until the
    // function returns.
    f->Close();
    Zpravy();
    w.UlozAZavri();
}

void InstalujZapisovaceTabulek(TZapisovaceWord& zapisovace)
{
    // Each writer is stored under the index of its enum slot. A non-zero second argument chooses
    // the actual-area variant; tables 0, 1 and 6 ignore it.
    const auto pri = [&zapisovace](TZapisovacWord z, TZapisovacWordFn fn) { zapisovace[size_t(z)] = std::move(fn); };
    pri(TZapisovacWord::WTab0, [](TFWordOle& w, int) { WTab0(w); });
    pri(TZapisovacWord::WTab1, [](TFWordOle& w, int) { WTab1(w); });
    pri(TZapisovacWord::WTab2, [](TFWordOle& w, int skut) { WTab2(w, skut != 0); });
    pri(TZapisovacWord::WTab3, [](TFWordOle& w, int skut) { WTab3(w, skut != 0); });
    pri(TZapisovacWord::WTab4, [](TFWordOle& w, int skut) { WTab4(w, skut != 0); });
    pri(TZapisovacWord::WTab5, [](TFWordOle& w, int skut) { WTab5(w, skut != 0); });
    pri(TZapisovacWord::WTab6, [](TFWordOle& w, int) { WTab6(w); });
    pri(TZapisovacWord::WEtat, [](TFWordOle& w, int skut) { WEtat(w, skut != 0); });
}
