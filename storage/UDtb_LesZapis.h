// The record writers shared by the DB98 and SQLite stores: one writer per
// record kind copies one plan element into the current row of its table.
// The two stores differ only in what `TCilZapisu` says of them, so a change
// of a writer is made once.
//
// Rules the callers rely on:
// - The element's row is the current row of the kind's table. The storey,
//   special-status and SQLite afforestation writers put it into edit mode
//   themselves; every other writer expects its caller to have done so.
// - A writer writes its columns, then (with `VcetneBarvy1`) the colour
//   companions of the columns it wrote, each `BarvaNaKod` of the element's
//   mark (-1 for an element without marks or without that mark); with
//   `BezBarvy1` no companion is touched. It then posts the row (DB98: and
//   writes it to disk at once) and puts it back into edit mode. The SQLite
//   storey row is left posted; the compartment's and sub-compartment's
//   companion is the DB98 row's pending edit, which the next move, insert
//   or close stores. The SQLite store posts that companion at once, so it
//   is not lost when the forest unit closes the plan queries after a save.
// - Every writer sets `Puvodni_oznaceni` to the designation it wrote (the
//   sub-compartment only after its post), so the row operations find the
//   row again after a rename.
// - Notes are stored in pieces of 255 characters, one row per piece with
//   the piece number as ID; rows of an earlier, longer note are deleted and
//   an empty note keeps one empty row.
// - Failures: the storey, afforestation, land, category and special-status
//   writers report theirs in Czech and return (what was posted stays, the
//   rest of the row stays pending); the species writer shows only the label
//   of the step it reached; the others let the dataset's error reach the
//   caller.
// - Volumes go in with bark: the species writer reads them with the bark
//   switch off and puts the switch back on every way out. In DB98 it keeps
//   one thinning and one regeneration-felling row per species (found by
//   `Id_TV` / `Id_TO`; a row it appends gives the species its ID) and puts
//   the storey's area into one carrier row.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/Dataset.h"

#include <functional>

class TOvr98;
class TFOVR98VCL;
class TOddeleni;
class TDilec;
class TPorost;
class TLesniPlosnyPrvek;
class TPorostniSkupina;
class TEtaz;
class TZalesneni;
class TDrevina;
class TPoskozeni;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TKategorie1;
class TZvlSt;

namespace lhp::zapis {

// The store a writer writes into: its tables and where it departs.
struct TCilZapisu {
    Dataset* odd = nullptr;
    Dataset* dl = nullptr;
    Dataset* porost = nullptr;
    Dataset* porPozn = nullptr;
    Dataset* sk = nullptr;
    Dataset* psPozn = nullptr;
    Dataset* etaz = nullptr;
    Dataset* dr = nullptr;
    Dataset* zal = nullptr;  // DB98: Tb_navrh1; SQLite: the afforestation query
    Dataset* poskoz = nullptr;
    Dataset* bzl = nullptr;
    Dataset* jine = nullptr;
    Dataset* ost = nullptr;
    Dataset* prekryv = nullptr;
    Dataset* zvlSt = nullptr;
    // SQLite: rows carry their ancestors' designations, the office code
    // goes through its property, the storey's proposals are its columns;
    // nothing is flushed and no layout is upgraded.
    bool lite = false;
    bool park = false;
    bool slp = false;
    bool velan = false;
    bool skalovec = false;
    // Appending a note row under the current stand / stand-group row.
    std::function<void()> pridejPorPozn;
    std::function<void()> pridejPsPozn;
    // The DB98 module (upgrades, proposal rows, ZvlSt.DB); null in SQLite.
    TOvr98* db98 = nullptr;
    // SQLite: opens the special-status query when it is closed.
    std::function<void()> otevriZvlSt;
};

TCilZapisu Cil(TOvr98& m);
TCilZapisu Cil(TFOVR98VCL& m);

void UlozOddeleni(TOddeleni* odd, const TCilZapisu& c, TVcetneBarev barvy);
void UlozDilec(TDilec* dil, const TCilZapisu& c, TVcetneBarev barvy);
void UlozPorost(TPorost* por, const TCilZapisu& c, TVcetneBarev barvy);
void UlozStanovisteAOchranu(TLesniPlosnyPrvek* p, Dataset& t, TVcetneBarev barvy);
void UlozSkupinu(TPorostniSkupina* psk, const TCilZapisu& c, TVcetneBarev barvy);
void UlozEtaz(TEtaz* etaz, const TCilZapisu& c, TVcetneBarev barvy);
void UlozZalesneni(TZalesneni* zal, const TCilZapisu& c, TVcetneBarev barvy);
// The species row; in DB98 also its thinning and regeneration-felling rows
// (UDtb_LesZapisDreviny.cpp). A failure shows the step label alone.
void UlozDrevinu(TDrevina* dr, const TCilZapisu& c, TVcetneBarev barvy);
void UlozPoskozeni(TPoskozeni* posk, const TCilZapisu& c, TVcetneBarev barvy);
void UlozBezlesi(TBezlesi* bzl, const TCilZapisu& c, TVcetneBarev barvy);
void UlozJinyPozemek(TJinyPozemek* jp, const TCilZapisu& c, TVcetneBarev barvy);
void UlozOstatni(TOstatni* ost, const TCilZapisu& c, TVcetneBarev barvy);
void UlozKategorii(TKategorie1* kat, const TCilZapisu& c, TVcetneBarev barvy);
void UlozZvlSt(TZvlSt* zvl, const TCilZapisu& c, TVcetneBarev barvy);

// The year of stock determination as the storey row holds it: y - 2000
// from 2000 on, y - 1900 from 1001 to 1999, y up to 1000; nothing (false)
// for 0 or less.
bool RokProUlozeni(int rok, int& ulozit);

// The parts of a note of n characters in 255-character pieces: at least one.
QStringList CastiPoznamky(const QString& text);

}  // namespace lhp::zapis
