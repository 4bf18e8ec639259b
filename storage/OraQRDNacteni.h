// Loading a unit from the enterprise source (store kind OraQRD) through the
// queries of its form `TFOraQRD`: the header, and one compartment at a time
// with everything below it, into new plan trees.
//
// Rules the callers and the loaders keep:
// - The source has no parent links: a row carries the unit identifier
//   `LHC_ID` and its ancestors' designations; a stand is also keyed by its
//   owner code and a damage row by its species' share. Every child query is
//   rebuilt on the database "QRD_ORAC" before use and left open after it.
// - Children are selected with the designations as read (`PSK_Nactene`,
//   `ETAZ_nactene`), not with the normalised ones. Designations go in
//   through the store's condition rule (storage/PodminkySQL.h), an empty
//   one matching null as well; an owner code that is a whole number stands
//   bare, any other code as a text literal.
// - Rows with the same designation update one element.
// - Nothing is caught: a missing column, a failed query or a lost
//   connection raises the dataset error; the compartment handed out holds
//   what was read. Null values read as 0 or "". No progress is shown.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/Dataset.h"

#include <QString>

class TFOraQRD;
class TLHC;
class TOddeleni;

// The header from T_LHC; a result without a row leaves it 0 and empty.
void NactiLHCzQRD(TLHC* lhc, lhp::Dataset& dotaz, const QString& LHC_KOD, const QString& LHC_ID);

// Builds the compartment of the current row of the form's `Qu_ODD`; `VOdd`
// gets the new compartment at once.
void NactiOddeleniZQRD(Owned<TOddeleni>& VOdd, TFOraQRD& forma, const QString& LHC_ID);

// Opens `Qu_ODD` on that compartment of the unit and builds it; none when
// the source has no such compartment. The unit code is not used.
void OddeleniDleCislaZQRD(const QString& LHC_KOD, const QString& LHC_ID, const QString& cislo, TFOraQRD& forma,
                          Owned<TOddeleni>& VOdd);

// The owner code as the stand's condition writes it.
QString MajKodSQL(const QString& majKod);
