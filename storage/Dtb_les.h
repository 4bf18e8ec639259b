// The loaders of the older plan layout: the unit header, a compartment by
// number or at the current compartment row, the per-kind readers, and the
// code-table handles filled from the data module.
//
// Rules the callers rely on:
// - Values are taken as stored: no rounding of areas, no century rule, no
//   bark correction, no colour marks, no original designations (every
//   element loaded counts as newly created).
// - A compartment is built from whatever row `TB_ODD` stands on; the
//   builder never moves `TB_ODD` (the caller walks it), and leaves `TB_DL`
//   and `TB_Porost` on their first rows.
// - Duplicate and invalid rows are reported and passed over with their
//   children. The guarded readers (afforestation, species and their
//   proposals, damage, non-stocked land, other land, other areas,
//   categories) report "Chyba při načítání ... : " with the element's full
//   designation and keep what they set; a failure in the other readers ends
//   the load and reaches the caller, the built compartment freed.
// - A storey row whose designation the stand group holds already makes no
//   second storey; its afforestation and species rows are passed over.
// - Other land and other areas of a compartment go to its first stand (the
//   stand "-" of the sub-compartment "-" when it has none).
#pragma once

#include "framework/TypInfo.h"

#include <QString>

#include <functional>

class TOvr;
class TLHC;
class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TZalesneni;
class TDrevina;
class TPoskozeni;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TKategorie1;
class tciselnik_TB;

// The progress line of a load (none: nothing shown).
using TPostupNacteni = std::function<void(const QString&)>;

void NactiLHC_db(TLHC* lhc, TOvr& m);
Owned<TOddeleni> OddeleniDleCisla_db(const QString& cislo, TOvr& m, const TPostupNacteni& postup = {});
Owned<TOddeleni> NactiOddeleni_db(TOvr& m, const TPostupNacteni& postup = {});

void NactiPolozkyOddeleni_db(TOddeleni* odd, TOvr& m);
void NactiPolozkyDilce_db(TDilec* dil, TOvr& m);
void NactiPolozkyPorostu_db(TPorost* por, TOvr& m);
void NactiPolozkySkupiny_db(TPorostniSkupina* psk, TOvr& m);
void NactiPolozkyEtaze_db(TEtaz* etaz, TOvr& m);
void NactiPolozkyZalesneni_db(TZalesneni* zal, TOvr& m);
void NactiPolozkyDreviny_db(TDrevina* dr, TOvr& m);
void NactiPolozkyPoskozeni_db(TPoskozeni* posk, TOvr& m);
void NactiPolozkyBezlesi_db(TBezlesi* bzl, TOvr& m);
void NactiPolozkyJinehoPozemku_db(TJinyPozemek* jp, TOvr& m);
void NactiPolozkyOstatniPlochy_db(TOstatni* ost, TOvr& m);
void NactiPolozkyKategorie_db(TKategorie1* kat, TOvr& m);

// The module's code lists and management-set tables into the handle record.
void NaplnTciselnikTBzOvr(tciselnik_TB* ciselnik, TOvr& m);
