/*
 * Reads each work table once and sums its rows into maps or fixed arrays keyed by category, age
 * class or forest form. The readers of tables 1 to 4 are built on a dataset and then asked per row
 * while the caller walks the same dataset. Each query returns either the current row's stored
 * value or the precomputed sum. Table 5 is filled in one pass into a `TSumTab5` and totalled by
 * `SectiTab5`. Building a reader moves the cursor, and the `Cteni` guard restores it afterwards,
 * so a query is only meaningful once the caller has positioned `t` on the row it asks about.
 */
#include "reports/SouctyTabulek.h"

#include "platform/Dataset.h"
#include "reports/Tabulka2Data.h"

#include <algorithm>

namespace {

// Opens a closed table for the time of a reader and closes it again; an
// open one stays open.
class Cteni {
public:
    // Remembers whether it did the opening, so that the destructor undoes only its own open.
    explicit Cteni(lhp::Dataset& t) : t_(t), otevrel_(!t.Active())
    {
        if (otevrel_)
            t_.Open();
    }
    // A table that was already open is rewound to its first row rather than left at Eof, where the
    // constructor's loop ends.
    ~Cteni()
    {
        if (otevrel_ && t_.Active())
            t_.Close();
        else if (t_.Active())
            t_.First();
    }
    Cteni(const Cteni&) = delete;
    Cteni& operator=(const Cteni&) = delete;

private:
    lhp::Dataset& t_;
    bool otevrel_;
};

double Cislo(lhp::Dataset& t, const char* sloupec)
{
    return t.FieldByName(QLatin1String(sloupec)).AsFloat();
}

// A column that a table may lack (the actual-area and selection columns):
// 0 then.
double CisloNebo0(lhp::Dataset& t, const QString& sloupec)
{
    // `FindField` gives null for an absent column, which turns into 0 instead of failing the way
    // `FieldByName` would.
    lhp::Field* f = t.FindField(sloupec);
    return f ? f->AsFloat() : 0.0;
}

// Trimming lets " 2" parse. An empty or non-numeric text sets `ok` to false and returns 0.
int CeleCislo(const QString& text, bool* ok)
{
    return text.trimmed().toInt(ok);
}

}  // namespace

// ---- table 1 ----

TSouctyTab1::TSouctyTab1(lhp::Dataset& t)
{
    // Only Float and Currency columns are collected, once, by index. Text and integer columns are
    // never summed.
    Cteni cteni(t);
    std::vector<std::pair<QString, int>> sloupce;
    for (int i = 0; i < t.FieldCount(); ++i) {
        const lhp::Field& f = t.Fields(i);
        if (f.DataType() == lhp::FieldType::Float || f.DataType() == lhp::FieldType::Currency)
            sloupce.emplace_back(f.FieldName(), i);
    }
    for (t.First(); !t.Eof(); t.Next()) {
        const QString kod = t.FieldByName(QStringLiteral("Kateg")).AsString().trimmed();
        // The "Cel" record keeps its own entry but stays out of `celkem_`. Example: "10" Plocha 5,
        // "21a" Plocha 3 and "Cel" Plocha 9 give `celkem_` Plocha 8 and `kategorie_["Cel"]` Plocha
        // 9.
        const bool celek = kod == QLatin1String("Cel");
        // `operator[]` creates the entry on first sight, so records repeating a code add into one
        // entry.
        TRadek& radek = kategorie_[kod];
        for (const auto& [jmeno, i] : sloupce) {
            const double v = t.Fields(i).AsFloat();
            radek[jmeno] += v;
            if (!celek)
                celkem_[jmeno] += v;
        }
    }
}

double TSouctyTab1::Sloupec(const TRadek& r, const char* sloupec)
{
    const auto s = r.find(QLatin1String(sloupec));
    return s != r.end() ? s->second : 0.0;
}

double TSouctyTab1::Kategorie(const QString& kod, const char* sloupec) const
{
    const auto k = kategorie_.find(kod);
    return k != kategorie_.end() ? Sloupec(k->second, sloupec) : 0.0;
}

double TSouctyTab1::Celkem(const char* sloupec) const
{
    return Sloupec(celkem_, sloupec);
}

// Example: "Cel" has LesniP 12 and Plocha 9, so the non-stand part is 3; with summed Plocha 8 the
// title page shows 11. A "Cel" whose LesniP is below its Plocha adds 0.
double TSouctyTab1::TitulniList(const char* sloupec) const
{
    const auto cel = kategorie_.find(QStringLiteral("Cel"));
    const QLatin1String jmeno(sloupec);
    if (jmeno == QLatin1String("LesniP")) {
        const double mimoPorosty =
            cel != kategorie_.end() ? Sloupec(cel->second, "LesniP") - Sloupec(cel->second, "Plocha") : 0.0;
        return std::max(mimoPorosty, 0.0) + Celkem("Plocha");
    }
    const bool vlastnik = jmeno == QLatin1String("Stat") || jmeno == QLatin1String("Obec")
                          || jmeno == QLatin1String("Prav_os") || jmeno == QLatin1String("Fyz_os");
    if (vlastnik && cel != kategorie_.end())
        return Sloupec(cel->second, sloupec);
    return Celkem(sloupec);
}

// ---- table 2 ----

namespace {

// Indices into `THodnotyTab2`: 3 is the conifer area, 7 the broadleaf area and 9 the stocking.
constexpr size_t kPloJehl = 3, kPloList = 7, kZakm = 9;

}  // namespace

// Figures 0 to 8 add up. The stocking instead collects stocking × area, which `Hodnoty` divides
// back. Example: area 2 at 0.8 plus area 6 at 1.0 gives 7.6 / 8 = 0.95.
void TSouctyTab2::TSoucet::Pricti(const THodnotyTab2& r)
{
    for (size_t i = 0; i < kZakm; ++i)
        h[i] += r[i];
    zakmPlocha += r[kZakm] * (r[kPloJehl] + r[kPloList]);
}

THodnotyTab2 TSouctyTab2::TSoucet::Hodnoty() const
{
    THodnotyTab2 v = h;
    const double plocha = h[kPloJehl] + h[kPloList];
    v[kZakm] = plocha > 0 ? zakmPlocha / plocha : 0;
    return v;
}

// The actual-area variant swaps only the two areas and the stocking; every other figure keeps its
// `kRadkyTab2` column.
const char* TSouctyTab2::Sloupec(size_t i) const
{
    if (skutecna_) {
        if (i == kPloJehl)
            return "Plo_Skut_Jehl";
        if (i == kPloList)
            return "Plo_Skut_List";
        if (i == kZakm)
            return "ZakmSkut";
    }
    return kRadkyTab2[i].sloupec;
}

THodnotyTab2 TSouctyTab2::Ulozene(lhp::Dataset& t) const
{
    THodnotyTab2 v{};
    for (size_t i = 0; i < v.size(); ++i)
        v[i] = CisloNebo0(t, QLatin1String(Sloupec(i)));
    return v;
}

int TSouctyTab2::Kategorie(lhp::Dataset& t)
{
    bool ok = false;
    const int n = CeleCislo(t.FieldByName(QStringLiteral("Kateg")).AsString(), &ok);
    return ok ? n : 0;
}

// Anything that is neither "Cel" nor a number, the bare-land row, comes out as class 0.
int TSouctyTab2::TridaRadku(lhp::Dataset& t)
{
    const QString vek = t.FieldByName(QStringLiteral("Vek_st")).AsString();
    if (vek.trimmed() == QLatin1String("Cel"))
        return 18;
    bool ok = false;
    const int n = CeleCislo(vek, &ok);
    return ok ? n : 0;
}

TSouctyTab2::TSouctyTab2(lhp::Dataset& t, bool skutecna) : skutecna_(skutecna)
{
    Cteni cteni(t);
    for (t.First(); !t.Eof(); t.Next()) {
        const int k = Kategorie(t);
        const int a = TridaRadku(t);
        // Total-page rows (category 0) and "Cel" rows (class 18) are dropped here, so stored
        // totals never feed the sums. Class 0 is kept, but `Celkem` adds classes 1 to 17 only.
        if (k >= 1 && k <= 3 && a >= 0 && a <= 17)
            tridy_[size_t(k)][size_t(a)].Pricti(Ulozene(t));
    }
}

// Each class goes in through `Hodnoty`, which carries its averaged stocking. `Pricti` then weights
// that stocking by the class area again, so the category stocking stays area-weighted.
TSouctyTab2::TSoucet TSouctyTab2::Celkem(int kategorie) const
{
    TSoucet s;
    for (int a = 1; a <= 17; ++a)
        s.Pricti(tridy_[size_t(kategorie)][size_t(a)].Hodnoty());
    return s;
}

TSouctyTab2::TSoucet TSouctyTab2::Vsechny(int trida) const
{
    TSoucet s;
    for (int k = 1; k <= 3; ++k)
        s.Pricti(trida == 18 ? Celkem(k).Hodnoty() : tridy_[size_t(k)][size_t(trida)].Hodnoty());
    return s;
}

// Case order: a class outside 0 to 18 gives the stored row, and category 0 gives the three
// categories' sum. For class 18 that sum is of their totals. Class 18 of categories 1 to 3 gives
// that category's total, and any other row is shown as stored.
THodnotyTab2 TSouctyTab2::Radek(lhp::Dataset& t, int kategorie, int trida) const
{
    if (trida < 0 || trida > 18)
        return Ulozene(t);
    if (kategorie == 0)
        return Vsechny(trida).Hodnoty();
    if (trida == 18 && kategorie >= 1 && kategorie <= 3)
        return Celkem(kategorie).Hodnoty();
    return Ulozene(t);
}

// ---- table 3 ----

QString TSouctyTab3::SloupecTridy(int vek, bool skutecna)
{
    // Example: vek 3 with `skutecna` builds "VS03Skut".
    return QStringLiteral("VS%1%2").arg(vek, 2, 10, QLatin1Char('0')).arg(skutecna ? QStringLiteral("Skut") : QString());
}

// Rows are kept in reading order, so a later `radek` index matches the row's place. Row 0 is never
// summed and never taken for the totals row. Only the first `CDr` match counts as the totals row,
// and rows after it are kept as stored.
TSouctyTab3::TSouctyTab3(lhp::Dataset& t, bool detail)
{
    Cteni cteni(t);
    const int kodCelkem = detail ? 100 : 27;
    TRadek soucet;
    bool celkemNalezen = false;
    for (t.First(); !t.Eof(); t.Next()) {
        TRadek r;
        const bool prvni = radky_.empty();
        if (!prvni && !celkemNalezen && t.FieldByName(QStringLiteral("CDr")).AsInteger() == kodCelkem) {
            celkemNalezen = true;
            // The totals row takes the sums gathered so far and none of its own stored classes.
            r = soucet;
            r.celkem = true;
        } else {
            for (int k = 0; k < 17; ++k) {
                r.tridy[size_t(k)] = CisloNebo0(t, SloupecTridy(k + 1));
                r.tridySkut[size_t(k)] = CisloNebo0(t, SloupecTridy(k + 1, true));
            }
            if (!prvni && !celkemNalezen) {
                for (size_t k = 0; k < 17; ++k) {
                    soucet.tridy[k] += r.tridy[k];
                    soucet.tridySkut[k] += r.tridySkut[k];
                }
                soucet.zasoba += Cislo(t, "Zasoba");
                soucet.plochaVyb += CisloNebo0(t, QStringLiteral("Plocha_vyb"));
                soucet.zasobaVyb += CisloNebo0(t, QStringLiteral("Zasoba_vyb"));
            }
        }
        // `Celk` is rebuilt from the classes for every row, the first and the totals row included.
        r.celk = r.celkSkut = 0;
        for (double v : r.tridy)
            r.celk += v;
        for (double v : r.tridySkut)
            r.celkSkut += v;
        radky_.push_back(r);
    }
}

double TSouctyTab3::Hodnota(lhp::Dataset& t, int radek, const char* sloupec) const
{
    // Row 0 and any index past the rows read fall back to the current record.
    if (radek <= 0 || size_t(radek) >= radky_.size())
        return Cislo(t, sloupec);
    const TRadek& r = radky_[size_t(radek)];
    const QLatin1String s(sloupec);
    if (s == QLatin1String("Celk"))
        return r.celk;
    if (s == QLatin1String("CelkSkut"))
        return r.celkSkut;
    // For an ordinary row only the two class sums differ from what is stored.
    if (!r.celkem)
        return Cislo(t, sloupec);
    if (s == QLatin1String("Zasoba"))
        return r.zasoba;
    if (s == QLatin1String("Plocha_vyb"))
        return r.plochaVyb;
    if (s == QLatin1String("Zasoba_vyb"))
        return r.zasobaVyb;
    return Cislo(t, sloupec);
}

double TSouctyTab3::Trida(lhp::Dataset& t, int radek, int vek, bool skutecna) const
{
    if (radek <= 0 || size_t(radek) >= radky_.size())
        return CisloNebo0(t, SloupecTridy(vek, skutecna));
    const TRadek& r = radky_[size_t(radek)];
    // `vek` must be 1 to 17; it is used as an index without a check.
    return (skutecna ? r.tridySkut : r.tridy)[size_t(vek - 1)];
}

// ---- table 4 ----

namespace {

constexpr const char* kSloupceTab4[] = {"Por_Plo", "Skut_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"};

}  // namespace

bool TSouctyTab4::JeSoucet(lhp::Dataset& t)
{
    return t.FieldByName(QStringLiteral("Obmyti")).AsString().trimmed() == QLatin1String("Cel");
}

TSouctyTab4::TSouctyTab4(lhp::Dataset& t)
{
    Cteni cteni(t);
    // Only the five listed columns are summed, and totals rows are skipped so they don't feed
    // their own sum.
    for (t.First(); !t.Eof(); t.Next())
        if (!JeSoucet(t))
            for (const char* s : kSloupceTab4)
                soucty_[QLatin1String(s)] += CisloNebo0(t, QLatin1String(s));
}

double TSouctyTab4::Hodnota(lhp::Dataset& t, const char* sloupec) const
{
    if (!JeSoucet(t))
        return Cislo(t, sloupec);
    const auto s = soucty_.find(QLatin1String(sloupec));
    return s != soucty_.end() ? s->second : 0.0;
}

// ---- table 5 ----

void SectiTab5(TSumTab5& s)
{
    for (int h = 0; h < 4; ++h)
        for (int i = 0; i < 5; ++i)
            s.kat[h][3][i] = 0;
    for (int f = 0; f < 4; ++f)
        for (int i = 0; i < 5; ++i)
            s.kat[3][f][i] = 0;
    for (int i = 0; i < 5; ++i)
        s.katv[3][i] = 0;
    for (int h = 0; h < 3; ++h)
        for (int f = 0; f < 3; ++f)
            for (int i = 0; i < 5; ++i)
                s.kat[h][3][i] += s.kat[h][f][i];
    for (int h = 0; h < 3; ++h) {
        for (int f = 0; f < 4; ++f)
            for (int i = 0; i < 5; ++i)
                s.kat[3][f][i] += s.kat[h][f][i];
        for (int i = 0; i < 5; ++i)
            s.katv[3][i] += s.katv[h][i];
    }
}

TSumTab5 SouctyTab5(lhp::Dataset& t)
{
    Cteni cteni(t);
    TSumTab5 s;
    for (t.First(); !t.Eof(); t.Next()) {
        const QString kategorie = t.FieldByName(QStringLiteral("Kategorie")).AsString();
        // The total of the categories is added up below.
        if (kategorie == QLatin1String("C"))
            continue;
        bool cislo = false;
        // A category that is no number goes into category 1.
        int h = kategorie.toInt(&cislo);
        if (!cislo)
            h = 1;
        if (h < 1 || h > 3)
            continue;
        const QString tvar = t.FieldByName(QStringLiteral("Tvar_Zp")).AsString();
        if (tvar == QLatin1String("Cel"))
            continue;
        const char* tvary[] = {"Vys", "Niz", "Str"};
        int f = 0;
        for (int i = 0; i < 3; ++i)
            if (tvar == QLatin1String(tvary[i]))
                f = i + 1;
        // `f` stays 0 for any form not listed, which sends the row to the selection block.
        double* radek = f >= 1 ? s.kat[h - 1][f - 1] : s.katv[h - 1];
        radek[0] += Cislo(t, "Por_Plo");
        radek[1] += CisloNebo0(t, QStringLiteral("Skut_Plo"));
        radek[2] += Cislo(t, "Zas_Jehl");
        radek[3] += Cislo(t, "Zas_List");
        radek[4] += Cislo(t, "Zas_Cel");
    }
    SectiTab5(s);
    return s;
}
