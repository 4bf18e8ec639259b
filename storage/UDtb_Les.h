// Loading one compartment of a DB98 store into a new plan tree: by number or
// as the compartment at the current row of `TB_ODD`, and the per-kind
// readers that copy the current row of a plan view into one element.
// The walk (UDtb_LesCteni.h) and the readers' shared parts
// (UDtb_LesSloupce.h) serve the SQLite loader (DTBLesVCL.h) too; the DB98
// store's own steps are its reading strategy: the proposal ranges before a
// storey, the completion of the compartment, the proposal views.
//
// Rules the callers rely on:
// - The data module is created and its plan tables open. A load moves the
//   module's shared views; loads through one module never interleave.
// - `NactiOddeleni_DB98` leaves `TB_ODD` on the next row, `TB_DL` and
//   `TB_Porost` on their first rows, the search components on `FromTop` and
//   the bark switch as it was. A pass over the unit moves `TB_ODD` to its
//   first row and loads until its end.
// - The compartment is returned owned; when an unguarded reader or the walk
//   raises, the part built so far is freed before the error reaches the
//   caller.
// - Bad rows are reported through the user-interaction service (duplicate
//   or invalid designations, failing guarded readers) and skipped with what
//   lies below them; the load goes on with the next row. The special-status
//   rows of a stand fail silently.
// - With `BezBarvy1` no colour companion is read and no element gets a set
//   of colour marks.
// - Once a storey table without PODIL_ET has been read, the module reads
//   every later storey in the older layout (`nutnoNacitatData2010aStarsi`).
#pragma once

#include "forest_base/ELesObec.h"
#include "framework/TypInfo.h"

#include <QString>

#include <functional>

namespace lhp {
class Dataset;
}

class TOvr98;
class TLHC;
class TCiselKruvo;
class tciselnik_TB;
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

// The compartment of that number (blanks ignored) of the current unit; none,
// without a message, when the unit has no such compartment.
Owned<TOddeleni> OddeleniDleCisla_DB98(const QString& cislo, TOvr98& modul, TVcetneBarev barvy);
// The compartment at the current row of `TB_ODD`.
Owned<TOddeleni> NactiOddeleni_DB98(TOvr98& modul, TVcetneBarev barvy);

// The per-kind readers: the current row of the kind's view into the element.
void NactiPolozkyOddeleni_DB98(TOddeleni* odd, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyDilce_DB98(TDilec* dil, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyPorostu_DB98(TPorost* por, TOvr98& modul, TVcetneBarev barvy);
// The site and protection columns of `tabulka` (the stand-group,
// non-stocked, other-land or other-area view) that it has.
void NactiStanovisteAOchranu_DB98(TLesniPlosnyPrvek* prvek, lhp::Dataset& tabulka, TOvr98& modul,
                                  TVcetneBarev barvy);
void NactiPolozkySkupiny_DB98(TPorostniSkupina* psk, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyEtaze_DB98(TEtaz* etaz, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyZalesneni_DB98(TZalesneni* zal, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyDreviny_DB98(TDrevina* dr, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyPoskozeni_DB98(TPoskozeni* posk, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyBezlesi_DB98(TBezlesi* bzl, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyJinehoPozemku_DB98(TJinyPozemek* jp, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyOstatniPlochy_DB98(TOstatni* ost, TOvr98& modul, TVcetneBarev barvy);
void NactiPolozkyKategorie_DB98(TKategorie1* kat, TOvr98& modul);
void NactiPolozkyZvlSt_DB98(TZvlSt* zvl, TOvr98& modul, TVcetneBarev barvy);

// The record writers (UDtb_LesZapis.h): one element into the current row of
// its table, posted, written to disk and left in edit mode.
void UlozPolozkyOddeleni_DB98(TOddeleni* odd, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyDilce_DB98(TDilec* dil, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyPorostu_DB98(TPorost* por, TOvr98& modul, TVcetneBarev barvy);
// The site and protection columns of `tabulka` (the stand-group,
// non-stocked, other-land or other-area table); neither posts nor changes
// `Puvodni_oznaceni`.
void UlozStanovisteAOchranu_DB98(TLesniPlosnyPrvek* prvek, lhp::Dataset& tabulka, TVcetneBarev barvy);
void UlozPolozkySkupiny_DB98(TPorostniSkupina* psk, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyEtaze_DB98(TEtaz* etaz, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyZalesneni_DB98(TZalesneni* zal, TOvr98& modul, TVcetneBarev barvy);
// The species row in `TB_DR` (left in edit by the caller) and its thinning
// and regeneration-felling rows in `TB_NAVRH` and `TB_TEZOB`, narrowed to
// the storey; a proposal row it appends gives its ID to `Id_TV` / `Id_TO`.
void UlozPolozkyDreviny_DB98(TDrevina* dr, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyPoskozeni_DB98(TPoskozeni* posk, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyBezlesi_DB98(TBezlesi* bzl, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyJinehoPozemku_DB98(TJinyPozemek* jp, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyOstatniPlochy_DB98(TOstatni* ost, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyKategorie_DB98(TKategorie1* kat, TOvr98& modul, TVcetneBarev barvy);
void UlozPolozkyZvlSt_DB98(TZvlSt* zvl, TOvr98& modul, TVcetneBarev barvy);

// Saving a changed compartment (UDtb_LesUlozeni.cpp; the SQLite twins in
// DTBLesVCL.h, the deletion pass `SmazPresunDoSmazOddeleni` of each module).
// Rules the callers rely on:
// - The deletion pass runs first; when it answers false the compartment is
//   not to be written. It empties every deleted twin set; a deleted element
//   that never had a row (`RId` -1) is nothing to delete; a stored one whose
//   row is not found is named in one message and fails the pass (the other
//   deletions stay done). A deleted special status marks its stand edited.
// - The write pass appends rows for new elements and rewrites edited ones
//   level by level; an edited storey marks all its species edited, a stand
//   group is rewritten whenever anything below it changed. `BylEditovan` is
//   never cleared. It answers false only when the compartment's row is not
//   found (with a message; nothing written); elements whose rows are not
//   found are passed over with what lies below them and named in one
//   message at the end. A species that fails shows its step trace ("caj",
//   its designation, "**", the steps reached) and the pass goes on.
// - A compartment without a row is written whole: every element gets a new
//   row and takes its ID and VAZBA (a species also those of the proposal
//   rows appended for it); the storey's species areas are recomputed first.
//   DB98 keeps the data-entry handlers of the species and proposal views off
//   through the whole write and binds them again on every way out.
// - Progress texts of the whole write go to `postup` (none: pending window
//   messages only).
using TPostupUlozeni = std::function<void(const QString&)>;
bool UlozZnovuOddeleni_DB98(TOddeleni* odd, TOvr98& modul, TVcetneBarev barvy, const TPostupUlozeni& postup = {});
void UlozOddeleni_DB98(TOddeleni* odd, TOvr98& modul, TVcetneBarev barvy, const TPostupUlozeni& postup = {});

// The unit header: the current row of `TB_LHC` into the unit and back.
// Reading: ID, LHC_KOD, LHC_NAZ, LHP_OD, LHP_DO, Puv_Dat, LHC_IND_TV,
// LHC_IND_TO and KU_DATUM must exist; the group from ETAT_TO to LHC_MAX ends
// silently at its first missing or unreadable column, keeping what the unit
// held for the rest; LHO reads "N" without its column; LHP_LIC, LHP_Z_LIC and
// MVYCH_DO40 are read when present; LHP_NEZDAR and LHC_KOD_ID are not read.
void NactiLHC_DB98(TLHC* lhc, TOvr98& modul);
// Writing: a table without LHO gains the column first (on a working copy in
// the program folder; a failure is shown and the header is written all the
// same); the group from ETAT_TO to LHO ends silently at its first failing
// column; the row is posted and written to disk at once.
void UlozLHC_DB98(TLHC* lhc, TOvr98& modul);

// Hands the module's code-list and management-set tables to the holder
// through its writers: the holder's handles are then the module's own table
// objects, open or not. Nothing is opened, copied or closed; the holder's
// other lists keep what they had.
void NaplnTciselnikTBzOvr98(tciselnik_TB* ciselnik, TOvr98& modul);

// Fills the container from the module's management-set folder (the tables
// of "DB_PHS98" and the optional ones beside them), once per unit load. When
// that adds SEST_DTO to TAB_HS.DB, the module's `TB_HS` is opened again so
// that it shows the column.
void NactiCiselKruvoZOvr98(TCiselKruvo* kontejner, TOvr98& modul);

// Asks for the folder of the owner-return table and remembers it in
// [DATABASE] NAVRAT of "qmv.ini" (the mapped "C:\qmz\qmv.ini" when it
// exists, else the program's): that folder + separator + "navrat.DBF", or ""
// when nothing was chosen (the ini then stays as it was).
void NajdiAdresarNavratu(QString& cesta);
