// The known sources of the source picker, the choice that the picker's
// "Vybrat" records, the filling of a new source folder from the templates,
// and the file routines for data folders: the first file of a kind in a
// folder, copying a folder's files, and the working copy of a Paradox table
// in the program folder on which the layout upgrades run their statements.
// The picker's window is storage/ui/Sp_vyhso.h.
//
// Rules of the known sources:
// - The list is the typed set `TZdrojeMN` kept whole in "ZdrojeAdr.Kru" of
//   the program folder, written without backups and without a sharing
//   record. It holds at most nine entries, in the order they were added.
// - An entry matches a choice when its `ZDROJ_ADR` equals the choice, blanks
//   at both ends and letter case ignored (Unicode case folding); the set's
//   current element is tried first, otherwise the last match in list order
//   wins. A new choice is added while the list holds fewer than nine entries
//   and otherwise takes over the entry with the oldest time (an entry never
//   stamped is older than any; on a tie the first in list order).
// - The entry keeps the choice as typed. Code, name and time change only
//   when the choice is a folder holding "LHC.DB"; a choice without one is
//   listed with what it had (0, "" and 0 when new).
// - While `PouzivatSeznamZdroju` is off the list file is neither read nor
//   written.
// - A list file that cannot be read, or holds something else than the list,
//   is reported and the list starts empty; the next save replaces the file.
//
// Rules of the file routines:
// - "The first file" is the first in name order, letter case ignored:
//   directory order on Linux is arbitrary, so name order makes the choice
//   repeatable. The extension matches without regard to case.
// - None of the routines reports a failure: a failed copy shows up only when
//   the statement that follows on the copy fails.
// - The working copy of "<folder>/ETAZ.DB" is "<program folder>/ETAZ.db";
//   its primary index travels with it as "ETAZ.px" (a table's index file is
//   its name with the last two characters replaced by "px").
#pragma once

#include "forest_base/ELesObec.h"

#include <QString>

#include <cstdint>

// ---- the known sources ----

// Whether the list of known sources is shown in the picker.
enum TUkazstGrmZdr : uint8_t { ukazZdroje, neukazZdroje };

// Whether the pickers read and write "ZdrojeAdr.Kru"; on from start-up.
extern bool PouzivatSeznamZdroju;

// One known source.
class TZdroje : public TObecnyLesniPrvek {
    LHP_CLASS(TZdroje, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FLHC_KOD = 0;
    QString FLHC_NAZ;
    QString FZDROJ_ADR;
    double FMDateTime = 0;  // days since 30.12.1899, the time as the fraction

    // The time of the last choice as the program's date-and-time text.
    QString GetSDateTime();
    // The time negated: the largest value belongs to the oldest entry.
    double GetDateTimeJakoMinusFloat() { return -FMDateTime; }
};

// The list of known sources.
class TZdrojeMN : public TLesniMnozina {
    LHP_CLASS(TZdrojeMN, TLesniMnozina)
public:
    TZdrojeMN();
    // The entry of the i-th element; none when it is no entry.
    TZdroje* Zdroj(int32_t i);
};

// Entries of the list at most.
inline constexpr int32_t kNejvicZdroju = 9;

// "ZdrojeAdr.Kru" in the program folder.
QString SouborZnamychZdroju();
// The list the picker starts with: the file's while `PouzivatSeznamZdroju`
// is on and the file exists, an empty one otherwise. Belongs to the caller.
TZdrojeMN* NactiZnameZdroje();
// Saves the list into its file when `PouzivatSeznamZdroju` is on.
void UlozZnameZdroje(TZdrojeMN* zdroje);

// The entry for a choice: the matching one, a new one or the oldest one
// taken over; its `ZDROJ_ADR` becomes the choice.
TZdroje* ZaznamZdroje(TZdrojeMN* zdroje, const QString& volba);

// What "Vybrat" does with the choice in the picker's edit line: a folder
// created in this showing gets the templates first, the choice is recorded,
// the code and name are read from the folder's "LHC.DB" and the entry
// stamped, and the list is saved. A "LHC.DB" that cannot be read is
// reported and the list is not saved.
void ZaznamenejVolbuZdroje(TZdrojeMN* zdroje, const QString& volba, bool novyAdresar);

// Fills a new source folder from the templates "PRAZDDATA/ZDROJ" of the
// program folder, after asking when it holds plan tables, and gives a
// missing "PHS" folder beside it the files of a folder the user picks.
void ZalozNovyZdroj(const QString& adresar);

// ---- file routines ----

// The name, without folder, of the first file of `adresar` with the
// extension `pripona`; "" when there is none.
QString NajdiPrvniSoubor(const QString& pripona, const QString& adresar);

// Copies every file of the source folder (not its subfolders) into the
// target folder, overwriting (a target's name found without regard to case);
// failures are ignored.
void ZkopirujObsahAdresare(const QString& zdroj, const QString& cil);

// Copies the table (and its primary index) into the program folder and
// returns the copy's path.
QString ZkopirujTabulkuDoAdresareProgramu(const QString& tabulka);

// Copies the working copy (and its primary index) back over the table and
// deletes it from the program folder.
void VratTabulkuZAdresareProgramu(const QString& tabulka);
