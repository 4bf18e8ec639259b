// Whole-unit operations of the SQL-server store and the row copier below
// them: copying rows of a query into a table under a new unit code pair,
// renumbering, deleting and emptying a unit's rows, and positioning the unit
// list.
//
// Rules the callers rely on:
// - Rows are copied in the source's field order without a column list, so
//   the target table has the source's columns in the same order. Texts go
//   between apostrophes with apostrophes doubled, numbers with a decimal
//   point ("null" when empty), dates as the day-month-year literal.
// - A row the server refuses is logged "Nelze provést '<statement>'", the
//   computer beeps and the copy goes on; mode 1 tries such a row once more
//   with ODD_ID -1. Mode 2 commits every 100th row and after the last; mode
//   1 leaves everything in the caller's transaction.
// - Renumbering a unit runs in one transaction over every table, PARC_PL_JP
//   included, and is rolled back whole, with the error shown, when any
//   table fails: a unit is never left split over two code pairs.
// - Deleting a unit commits table by table (there is no rollback, as the
//   question before it says); PARC_PL_JP goes before JINE_POZ.
// - Progress texts go to the given edit (none: only pending messages run);
//   log lines to the given list (none: no log).
#pragma once

#include <QString>
#include <QStringList>

class QObject;

namespace lhp {
class Dataset;
class OdbcDatabase;
}  // namespace lhp

// The tables of a unit's rows in the order a unit is deleted and renumbered
// (children first, LHC not included).
const QStringList& TabulkyLHCProMazani();
// The tables copied after the unit row, parents first.
const QStringList& TabulkyLHCProKopii();

// Inserts the current row of `zdroj` into `tabulka` under the new code pair
// (and the new ODD_ID when not empty).
void zkopirujRadek(int mod, QStringList* log, lhp::Dataset& insert, const QString& tabulka,
                   const QString& noveLHC_KOD_ID, const QString& noveLHC_KOD, QString noveODD_ID,
                   lhp::Dataset& zdroj);

// Copies every row of `zdroj` (opened here, closed at the end) into
// `tabulka`; transactions on `db`.
void zkopirujCeleQuery(const QString& tabulka, int mod, QStringList* log, const QString& noveODD_ID,
                       const QString& noveLHC_KOD_ID, const QString& noveLHC_KOD, lhp::Dataset& zdroj,
                       lhp::Dataset& insert, QObject* edit, lhp::OdbcDatabase& db);

// Copies one table's rows of the unit stareLHC_KOD/stareLHC_KOD_ID under
// the new code pair, reading through `zdroj` and writing through `insert`.
void zkopirujTabulkuLHC(const QString& tabulka, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID,
                        QObject* edit, lhp::OdbcDatabase& db, QStringList* log, lhp::Dataset& zdroj,
                        lhp::Dataset& insert, const QString& stareLHC_KOD_ID, const QString& stareLHC_KOD);

// Moves one table's rows of the old unit to the new code pair, inside the
// caller's transaction.
void precislujTabulku(const QString& tabulka, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID,
                      QObject* edit, lhp::OdbcDatabase& db, lhp::Dataset& query, const QString& stareLHC_KOD_ID,
                      const QString& stareLHC_KOD);

// Renumbers every table of the unit in one transaction; false, with the
// error shown, when it was rolled back.
bool PrecislujCeleLHC(lhp::OdbcDatabase& db, lhp::Dataset& query, QObject* edit, const QString& stareLHC_KOD,
                      const QString& stareLHC_KOD_ID, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID);

// Deletes the unit's rows from every detail table, committing after each.
void VyprazdniTabulkyProLHC(lhp::OdbcDatabase& db, lhp::Dataset& query, QObject* edit, const QString& LHC_KOD,
                            int LHC_KOD_ID, const QString& LHC_NAZ);

// The unit row itself, after the detail tables; in a transaction of its
// own, committed.
void SmazRadekLHC(lhp::OdbcDatabase& db, lhp::Dataset& query, QObject* edit, const QString& LHC_KOD,
                  const QString& LHC_KOD_ID);

// True when the unit list already holds that code pair (counted through
// `query`).
bool ExistujeLHC(lhp::Dataset& query, const QString& LHC_KOD, const QString& LHC_KOD_ID);
// The message for an existing code pair, after the first piece
// ("Nelze zkopírovat. LHC_KOD " or "Nelze přejmenovat. LHC_KOD ").
QString ZpravaLHCExistuje(const QString& zacatek, const QString& LHC_KOD, const QString& LHC_KOD_ID);

// Copies the current row of `QuLHC` and every table of that unit to the new
// code pair through the copy connection `nova` (`insert` bound to it,
// `zdroj` to the main connection).
void ZkopirujLHC(lhp::Dataset& QuLHC, lhp::OdbcDatabase& nova, lhp::Dataset& insert, lhp::Dataset& zdroj,
                 QObject* edit, QStringList* log, const QString& noveLHC_KOD, const QString& noveLHC_KOD_ID);

// The diagnostic scan over stand-group texts: for the units 100000 to
// 1000099 with LHC_KOD_ID 0, in portions of a hundred codes, a line
// "or( LHC_KOD=... )" per stand group whose PSK_TEXT holds an apostrophe,
// its keys each between "and(" and ")" by the store's condition rule
// (storage/PodminkySQL.h: a designation as a literal, apostrophes doubled;
// an empty one, held as null or as the empty text, matching both), so each
// line names its own group when "OprČarka" runs it.
void VybCarka(lhp::Dataset& query, QObject* edit, QStringList& log);

// Reopens the unit list and moves to the first unit not below the code pair
// (the last row when every unit is below).
void nastavQuLHC(lhp::Dataset& QuLHC, int LHC_KOD, int LHC_KOD_ID);
