// The figures of tables 1 to 5 as every output shows them: the stored rows
// of the work tables, and the totals summed from those rows, not read from
// the total rows the computation stored. The print forms, their previews,
// the title page and the Word documents all take their figures from here,
// so that an edit, an added or a deleted row in a grid viewer reaches every
// output of a table alike and no two outputs disagree.
//
// Rules the callers rely on:
// - Each reader reads its table whole at its construction, opening it when
//   it is closed and closing it again then; an open table is left open and
//   put back on its first row.
// - Table 1: the records by category code (blanks around the code ignored;
//   several of one code added up, none: zeros). The whole unit is every
//   record but "Cel" added up, the record "  " of stands without a category
//   included; every numeric column is summed.
// - Table 1's sums cannot give what only the whole unit's record "Cel"
//   holds: the non-stocked and other land, which the computation adds into
//   "Cel" alone, with its split by owner. So the title page (`TitulniList`)
//   takes the four owner columns ("Stat", "Obec", "Prav_os", "Fyz_os") as
//   "Cel" stores them, and the forest land "LesniP" as the non-stand part of
//   "Cel" ("LesniP" less "Plocha", never below 0) plus the stand area of the
//   sums, so that it never falls below the stand area shown. Its other
//   figures (stand area, stock, tending, afforestation) are the sums, as
//   table 1 shows them. Without a record "Cel" the owner columns are the
//   sums (the stand land's split alone) and the forest land is the stand
//   area. On an unedited computation every figure equals the stored "Cel".
// - Table 2: the "Cel" class of categories 1 to 3 is their classes 1 to 17
//   added up; each class of the total page (its `Kateg` no number, "C") the
//   same class of the three categories, its "Cel" their totals. The
//   stocking of a total is the average weighted by the area of the rows
//   summed (stand or actual area, as asked), 0 without area.
// - Table 3: `Celk` of every row after the first is the sum of its age
//   classes; the totals row (`CDr` 27 in the species groups, 100 in the
//   detailed list) takes the sums of the rows between the first and itself
//   in each class, in its stock and in the selection forest's area and
//   stock; the same over the actual-area classes. Shares and site classes
//   stay as stored.
// - Table 4: a row whose `Obmyti` is "Cel" shows the sums of the other rows.
// - Table 5: the rows are placed by category and forest form, not by their
//   place in the table; the stored totals ("C", "Cel") are not read, the
//   totals are the sums of the rows.
#pragma once

#include "app/ZaznamyVypoctu.h"

#include <QString>

#include <array>
#include <map>
#include <vector>

namespace lhp {
class Dataset;
}

// ---- table 1 ----

class TSouctyTab1 {
public:
    explicit TSouctyTab1(lhp::Dataset& t);

    // A column of the records of category `kod` ("10", "21a" ...).
    double Kategorie(const QString& kod, const char* sloupec) const;
    // A column of the whole unit.
    double Celkem(const char* sloupec) const;
    // A column of the whole unit as the title page shows it (above).
    double TitulniList(const char* sloupec) const;

private:
    using TRadek = std::map<QString, double>;
    static double Sloupec(const TRadek& r, const char* sloupec);
    std::map<QString, TRadek> kategorie_;
    TRadek celkem_;
};

// ---- table 2 ----

// The ten figures of a table-2 row in the order the table prints them:
// stock, renewal and tending felling and area of conifers, the same of
// broadleaves, the felling area and the stocking.
using THodnotyTab2 = std::array<double, 10>;

class TSouctyTab2 {
public:
    // `skutecna`: the areas and the stocking over the actual area.
    TSouctyTab2(lhp::Dataset& t, bool skutecna = false);

    // The figures the outputs show for the current row of `t`, a row of
    // category `kategorie` (its `Kateg` read as a number, no number 0) and
    // age class `trida` (`TridaRadku`).
    THodnotyTab2 Radek(lhp::Dataset& t, int kategorie, int trida) const;

    // `Kateg` read as a number as the outputs place it: no number is 0.
    static int Kategorie(lhp::Dataset& t);
    // The age class of a row: 18 for "Cel", 0 for the bare land (no number).
    static int TridaRadku(lhp::Dataset& t);
    // The stored figures of the current row.
    THodnotyTab2 Ulozene(lhp::Dataset& t) const;

    // The column of figure `i` (0 to 9) for this area kind.
    const char* Sloupec(size_t i) const;

private:
    struct TSoucet {
        THodnotyTab2 h{};
        double zakmPlocha = 0;
        void Pricti(const THodnotyTab2& r);
        THodnotyTab2 Hodnoty() const;
    };
    TSoucet Celkem(int kategorie) const;
    TSoucet Vsechny(int trida) const;

    bool skutecna_;
    std::array<std::array<TSoucet, 18>, 4> tridy_{};
};

// ---- table 3 ----

class TSouctyTab3 {
public:
    // `detail`: the detailed list (totals row 100) instead of the groups.
    TSouctyTab3(lhp::Dataset& t, bool detail);

    // A figure of row `radek` (0 the first) of the table, the current row
    // of `t`: "Celk", "CelkSkut", "Zasoba", "Plocha_vyb" and "Zasoba_vyb" as
    // summed, any other column as stored.
    double Hodnota(lhp::Dataset& t, int radek, const char* sloupec) const;
    // Age class 1 to 17 of row `radek`, of the stand or the actual area.
    double Trida(lhp::Dataset& t, int radek, int vek, bool skutecna = false) const;

    static QString SloupecTridy(int vek, bool skutecna = false);

private:
    struct TRadek {
        std::array<double, 17> tridy{}, tridySkut{};
        double celk = 0, celkSkut = 0;
        bool celkem = false;
        double zasoba = 0, plochaVyb = 0, zasobaVyb = 0;
    };
    std::vector<TRadek> radky_;
};

// ---- table 4 ----

class TSouctyTab4 {
public:
    explicit TSouctyTab4(lhp::Dataset& t);

    // The row is a totals row ("Cel").
    static bool JeSoucet(lhp::Dataset& t);
    // A column of the current row: its sum over the other rows in a totals
    // row, else as stored. Columns: "Por_Plo", "Skut_Plo", "Zas_Jehl",
    // "Zas_List", "Zas_Cel".
    double Hodnota(lhp::Dataset& t, const char* sloupec) const;

private:
    std::map<QString, double> soucty_;
};

// ---- table 5 ----

// The rows of TABULKA5.DB summed by category and forest form, the totals
// added up from them. A category that is no number is 1, one outside 1 to
// 3 (and "C") is skipped; the forms "Vys", "Niz", "Str" are 1 to 3, "Cel"
// is skipped, any other form is the selection block. The areas go to
// places 0 (stand) and 1 (actual), the stocks to 2 to 4.
TSumTab5 SouctyTab5(lhp::Dataset& t);
// Forms the totals of `s` from its rows: the form totals of each category,
// then the category totals of each form and of the selection block.
void SectiTab5(TSumTab5& s);
