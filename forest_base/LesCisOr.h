// Code lookup and conversion routines over the code lists: the name of a
// code in any code-list dataset (behind every "..._nazev" property), whether
// a code is listed, the number of a forest-category code, the natural forest
// type group (PLT) of a forest type, the target management set of a forest
// type, and the category codes, notes and special statuses of a stand from
// the stand-level categories table. The bark conversions of volumes are in
// BarkConversion.h and come with this header.
//
// Datasets arrive as the code-list handle; a lookup moves the dataset's
// cursor and leaves it where the search ended. A lookup that narrows a
// shared table to a key range lifts the range before it returns, so that
// the next reader of the table sees all of it.
//
// A name lookup remembers where it ended and what it found under the
// dataset's view serial (see Dataset.h): asked again while the view is
// unchanged, it moves the cursor to the same place without walking the list
// and answers alike. Any change of the list's rows, values, order, range or
// open state gives the view a new serial, so nothing remembered is used
// after it.
#pragma once

#include "forest_base/BarkConversion.h"
#include "forest_base/TMujTFDQueryTTable.h"

#include <QString>

#include <cstdint>

// How a code meets a list's key. Abbreviation codes (species) are padded to
// the field's width in the plan and in some lists and kept short in others:
// their trailing blanks carry nothing. Elsewhere a blank is part of the code.
enum class TPorovnaniKodu { Presne, BezKoncovychMezer };

// The result field of the first record whose key field equals the code
// (case-insensitive unless `rozlisovat`). Failures answer in the text: "*zz1*"
// + code without a dataset, "*zz2*" + code when no record holds it, a step
// mark + "*zz3*" + code when reading raised; the code stands as it was given.
// A dataset that cannot be opened raises to the caller.
QString DejNazevZCiselniku(TMujTFDQueryTTable ds, const QString& klicovePole, const QString& kod,
                           const QString& vyslednePole, bool rozlisovat,
                           TPorovnaniKodu porovnani = TPorovnaniKodu::Presne);
// Whether a record's field equals the code; `vychozi` for an empty code (the
// dataset is not touched) and when there is no dataset.
bool JeKodVCiselniku(TMujTFDQueryTTable ds, const QString& pole, const QString& kod, bool rozlisovat,
                     bool vychozi, TPorovnaniKodu porovnani = TPorovnaniKodu::Presne);
// "10" -> 100, "10a" -> 101, "32B" -> 322, "2" -> 20.
int32_t KategorieNaCislo(const QString& kod);

// The PLT of a forest type in a natural forest region and sub-region from
// the PLT-by-forest-type table ("LT", "PLO", "PLT", keyed on "LT" then
// "PLO"), the best-matching record winning. Without a match, the first two
// characters of the forest type + "-" ("3K-" for a type shorter than three
// characters); empty for an empty type or a table that cannot be opened.
QString DejPLTdleLT(const QString& LT, const QString& oblast, const QString& podoblast,
                    TMujTFDQueryTTable tabulka);
// DejPLTdleLT cut to three characters, with the PLT codes that stand for
// their site-type group replaced by the group ("3Kp" -> "3K-").
QString DejPLTdleLTNormalizovane(const QString& LT, const QString& oblast, const QString& podoblast,
                                 TMujTFDQueryTTable tabulka);
// The target management set the regulation table gives for the forest type
// and vegetation zone (any main species); 0 when no row applies.
int CilovyHSdleLT(const QString& LT, int LVS);

// From the stand-level categories table (keys "ODD", "DIL", "POR", "ID"):
// the rows of the stand, else of its sub-compartment, else of its
// compartment, else of the whole unit (compartment "0"); a compartment
// without any row goes straight to the unit rows.
// "/"-joined "Kategorie" codes without repeats; "10" when there are none.
QString KategorieDlePorostniTabulky(const QString& odd, const QString& dil, const QString& por,
                                    TMujTFDQueryTTable tabulka);
// The "Poznamka" texts, each followed by ";".
QString TextyDlePorostniTabulky(const QString& odd, const QString& dil, const QString& por,
                                TMujTFDQueryTTable tabulka);
// "/"-joined "Org_Uroven2" codes without repeats.
QString ZvlStDlePorostniTabulky(const QString& odd, const QString& dil, const QString& por,
                                TMujTFDQueryTTable tabulka);
