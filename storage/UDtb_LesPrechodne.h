// TEMPORARY stand-ins, to be deleted once the row operations of the data
// module, the stand-list writers and the compartment completion are merged:
// the loaders of the DB98 tables call these until the real members exist,
// and then call those members instead. Each does the least its real member
// does; nothing else may call them.
#pragma once

#include <QString>

class TOvr98;
class TDrevina;
class TOddeleni;
class TObecnyLesniPrvek;

// TOvr98::nastavOddeleni_dleCisla: `TB_ODD` on the first row of the current
// unit whose ODD equals the number with its blanks removed.
bool nastavOddeleni_dleCisla_Prechodne(TOvr98& m, const QString& cislo);
// TOvr98::nastavTezVychObj / nastavTezObnObj: the thinning (kind 11) or
// felling (kind 10) view on the first row of the species' code.
bool nastavTezVychObj_Prechodne(TOvr98& m, TDrevina* drevina);
bool nastavTezObnObj_Prechodne(TOvr98& m, TDrevina* drevina);
// TOddeleni::NastavNeboVytvorPrvniPorost and SmazNulyVNasOchrPrir.
void NastavNeboVytvorPrvniPorost_Prechodne(TOddeleni* odd);
void SmazNulyVNasOchrPrir_Prechodne(TOddeleni* odd);
// The writers of published properties the plan model does not have yet
// (the stand's `ZVL_STATUT`, the protection codes `EVL_KOD`, `NPP_KOD`,
// `NPR_KOD`, the owner numbers `CISLO_TEL_Lom` and `CISLO_TEL_XML`, the
// storey's `MZDs`); false for any other name.
bool NastavVlastnost_Prechodne(TObecnyLesniPrvek* prvek, const QString& jmeno, const QString& hodnota);
