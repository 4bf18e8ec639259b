// Loading one compartment of an SQLite plan store into a new plan tree: by
// number or as the compartment at the current row of `FD_Odd`, and the
// per-kind readers that copy the current row of a plan query into one
// element. The walk and most readers are the DB98 loader's (UDtb_Les.h);
// these rules are where the SQLite store departs from it.
//
// Rules the callers rely on:
// - The data module is created and its plan queries open. A load moves the
//   module's detail queries; loads through one module never interleave.
// - `NactiOddeleni_DB98VCL` leaves `FD_Odd` on the loaded row: a pass over
//   the unit positions `FD_Odd` itself (or loads by number).
// - The compartment is returned owned and as stored: no "-" sub-compartment
//   or stand is made, no current element is set but the first species of
//   each storey, and the zero nature-protection codes stay. A failure that
//   reaches the caller frees the part built so far first.
// - Rows are met in the queries' index order (stands by POR, groups by PSK,
//   storeys by ETAZ, species by DR_ZKR, afforestation by ZAL_DR), each
//   designation's rows by ID; an ID or VAZBA stored as text links and
//   orders as its number.
// - Repeated stands, categories and special statuses are skipped without a
//   message; repeated stand groups, storeys, species, afforestation species
//   and damage are reported as in the DB98 store. The special-status step
//   and the storey reader are not guarded: a missing column there raises.
// - The office code LES_URAD of stand groups, non-stocked land, other land
//   and other areas goes through the property `LES_URAD`, whose writer
//   follows the program-wide cadastral mode.
// - A storey's and a species' proposals are columns of their own rows, read
//   as stored (no rounding); afforestation comes from its own table.
#pragma once

#include "forest_base/ELesObec.h"
#include "framework/TypInfo.h"

#include <QString>

#include <functional>

namespace lhp {
class Dataset;
}

class TFOVR98VCL;
class TLHC;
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

// The compartment of that number (blanks ignored, compared as text) of the
// unit; none, without a message, when there is no such compartment.
Owned<TOddeleni> OddeleniDleCisla_DB98VCL(const QString& cislo, TFOVR98VCL& modul, TVcetneBarev barvy);
// The compartment at the current row of `FD_Odd`.
Owned<TOddeleni> NactiOddeleni_DB98VCL(TFOVR98VCL& modul, TVcetneBarev barvy);

// The per-kind readers: the current row of the kind's query into the element.
void NactiPolozkyOddeleni_DB98VCL(TOddeleni* odd, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyDilce_DB98VCL(TDilec* dil, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyPorostu_DB98VCL(TPorost* por, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiStanovisteAOchranu_DB98VCL(TLesniPlosnyPrvek* prvek, lhp::Dataset& tabulka, TFOVR98VCL& modul,
                                     TVcetneBarev barvy);
void NactiPolozkySkupiny_DB98VCL(TPorostniSkupina* psk, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyEtaze_DB98VCL(TEtaz* etaz, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyZalesneni_DB98VCL(TZalesneni* zal, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyDreviny_DB98VCL(TDrevina* dr, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyPoskozeni_DB98VCL(TPoskozeni* posk, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyBezlesi_DB98VCL(TBezlesi* bzl, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyJinehoPozemku_DB98VCL(TJinyPozemek* jp, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyOstatniPlochy_DB98VCL(TOstatni* ost, TFOVR98VCL& modul, TVcetneBarev barvy);
void NactiPolozkyKategorie_DB98VCL(TKategorie1* kat, TFOVR98VCL& modul);
void NactiPolozkyZvlSt_DB98VCL(TZvlSt* zvl, TFOVR98VCL& modul, TVcetneBarev barvy);

// The record writers (UDtb_LesZapis.h), as in the DB98 store with the
// SQLite store's departures: ancestors' designations in every row, the
// office code through its property, the storey's proposals in its own row
// (left posted, not in edit), no flushes and no layout upgrades.
void UlozPolozkyOddeleni_DB98VCL(TOddeleni* odd, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyDilce_DB98VCL(TDilec* dil, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyPorostu_DB98VCL(TPorost* por, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozStanovisteAOchranu_DB98VCL(TLesniPlosnyPrvek* prvek, lhp::Dataset& tabulka, TVcetneBarev barvy);
void UlozPolozkySkupiny_DB98VCL(TPorostniSkupina* psk, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyEtaze_DB98VCL(TEtaz* etaz, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyZalesneni_DB98VCL(TZalesneni* zal, TFOVR98VCL& modul, TVcetneBarev barvy);
// The species row with its proposal columns in `FD_DR` (left in edit).
void UlozPolozkyDreviny_DB98VCL(TDrevina* dr, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyPoskozeni_DB98VCL(TPoskozeni* posk, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyBezlesi_DB98VCL(TBezlesi* bzl, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyJinehoPozemku_DB98VCL(TJinyPozemek* jp, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyOstatniPlochy_DB98VCL(TOstatni* ost, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyKategorie_DB98VCL(TKategorie1* kat, TFOVR98VCL& modul, TVcetneBarev barvy);
void UlozPolozkyZvlSt_DB98VCL(TZvlSt* zvl, TFOVR98VCL& modul, TVcetneBarev barvy);

// Saving a changed compartment, as in the DB98 store (UDtb_Les.h); the
// caller closes and reopens the plan queries afterwards.
using TPostupUlozeni = std::function<void(const QString&)>;
bool UlozZnovuOddeleni_DB98VCL(TOddeleni* odd, TFOVR98VCL& modul, TVcetneBarev barvy,
                               const TPostupUlozeni& postup = {});
void UlozOddeleni_DB98VCL(TOddeleni* odd, TFOVR98VCL& modul, TVcetneBarev barvy, const TPostupUlozeni& postup = {});

// The unit header from the current row of `FD_LHC`: every column must exist
// (a missing one raises); LHO goes through the unit's setter as stored and
// PUVOD_DAT is always "LITE".
void NactiLHC_DB98VCL(TLHC* lhc, TFOVR98VCL& modul);
