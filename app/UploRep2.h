// The area table by category rows ("TABPLOCHA.DB"): its creation and its
// filling from the area table with seven category columns ("TABPLOCH.DB").
// The object stands for the program's hidden area-table form: one for the
// whole program, `FPloRep2()`.
//
// Rules the run relies on:
// - Both tables share their columns but the categories: "TABPLOCH.DB" has
//   the seven groups `Kat`i, `Plo`i, `Vymera`i and `Vlastnik` of 11
//   characters, "TABPLOCHA.DB" the three columns `Kat`, `Plo`, `Vymera` in
//   their place and `Vlastnik` of 8 characters (a longer owner number is
//   cut, as every text is cut to its column).
// - The transformation reads the source in its row order. Consecutive rows
//   with the same texts of `Vlastnik`, `Katastr`, `Odd`, `Dil` and `Por` are
//   one group, but a row with `PorPlo` filled (a stand's first line) always
//   starts a new one, as the cut designations of two stands may read the
//   same; a group's first row's categories (those whose `Plo`i is not
//   empty) go one per row onto the group's rows, and rows are added after
//   the group for categories left over. Those added rows keep the owner and
//   territory only while the next source row is of the same compartment.
#pragma once

#include <QString>

#include <memory>

namespace lhp {
class Dataset;
class FieldDefs;
}  // namespace lhp

// The columns of "TABPLOCH.DB" (`poKategoriich` false) or of
// "TABPLOCHA.DB" (true), in order.
void DefinujPlochovouTabulku(lhp::FieldDefs& pole, bool poKategoriich);

class TFPloRep2 {
public:
    TFPloRep2();
    ~TFPloRep2();
    TFPloRep2(const TFPloRep2&) = delete;
    TFPloRep2& operator=(const TFPloRep2&) = delete;

    // Closes its table if open, deletes the file and creates the table of
    // the file's name on the work database with the columns of
    // "TABPLOCHA.DB"; the table is left closed.
    void CreatePloTab(const QString& cesta);
    // Appends the rows of `source` turned into category rows to `target`,
    // opening either when closed; closes `source` at the end.
    void TransfPloTab(lhp::Dataset& source, lhp::Dataset& target);

    std::unique_ptr<lhp::Dataset> TabPrac;
};

TFPloRep2& FPloRep2();
