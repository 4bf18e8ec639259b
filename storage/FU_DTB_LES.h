// The SQL-server store: the connection "LHP_ORAC" over the data source
// "LHP", its queries, and the loaders that read one unit's header and its
// compartments, one at a time, into new plan trees.
//
// Rules the callers and the loaders keep:
// - The store has no record identifiers and no parent links: every row
//   carries the unit's code and identity and the designations of all its
//   ancestors, and the children of an element are selected by those keys.
//   Each child query is rebuilt before use ("select * from " + table on
//   one line, the condition on the next) and left open on its last
//   condition.
// - Designations go into conditions through the store's condition rule
//   (storage/PodminkySQL.h): a literal with its apostrophes doubled, and an
//   empty designation (a letterless sub-compartment, say) matches the null
//   a store may hold for it as well as the empty text.
// - Rows with the same designation update one element (the set's
//   new-or-current element). The rows of one compartment follow each other
//   in `QuPorost`; the first row of another compartment ends the load. A
//   compartment numbered 0 is stopped by that change as well, as soon as it
//   has taken its first row.
// - Nothing is caught: a missing column, a failed query or a lost
//   connection raises the dataset error; the compartment handed out holds
//   what was read up to then. Null values read as 0 or "".
// - The store is read only; nothing here writes to it. Auto-commit is off
//   and the loading runs inside the connection's open transaction.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/Dataset.h"
#include "platform/OdbcDatabase.h"

#include <QObject>
#include <QString>

#include <functional>
#include <memory>

class TLHC;
class TOddeleni;

// What the selection window for parts of a unit ("LHC výběry") is opened
// with: the unit's code pair and name, the alias and the login's user name
// and password lines.
struct VyberyLHCZadost {
    QString LHC_KOD, LHC_KOD_ID, LHC_NAZ;
    QString alias;
    QStringList prihlaseni;  // "USER NAME=...", "PASSWORD=..."
};
// Opens the window; false when its trial connection failed (it is then not
// shown). The program installs one at start-up; without one "LHC výběry"
// does nothing.
using OtevirackaVyberuLHC = std::function<bool(const VyberyLHCZadost&)>;
void NastavOtevirackuVyberuLHC(OtevirackaVyberuLHC oteviracka);

class TFU_DTB_LES;
// The window "Seznam LHC" over the form, shown modally; it returns once the
// user closed it, the list standing on the unit picked. The program installs
// one at start-up; without one a unit of the store is asked for as a code
// pair ("Zadej LHC").
using OknoSeznamuLHC = std::function<void(TFU_DTB_LES&)>;
void NastavOknoSeznamuLHC(OknoSeznamuLHC okno);
// Shows the installed window over the form; false when none is installed.
bool ZobrazOknoSeznamuLHC(TFU_DTB_LES& forma);

class TFU_DTB_LES {
public:
    TFU_DTB_LES();
    // Closes the tables, commits what is open and disconnects.
    ~TFU_DTB_LES();
    TFU_DTB_LES(const TFU_DTB_LES&) = delete;
    TFU_DTB_LES& operator=(const TFU_DTB_LES&) = delete;

    // Alias "LHP", database name "LHP_ORAC", no login prompt, pass-through
    // SQL shared, auto-commit off, user LHP.
    lhp::OdbcDatabase LHP_ORAC;

    using Dotaz = std::unique_ptr<lhp::Dataset>;
    // The list of units, the header, and one query per plan table.
    Dotaz QuLHC, QuNact, QuPorost, QuPorost_Skup, QuPrekryv, QuBezlesi, QuJine_Poz, QuEtaz, QuDrevina,
        QuDrev_Zales, QuSkody;
    // General queries (the compartment list uses Query1).
    Dotaz Query1, Query2;
    // The store's tables, each over all its rows, for the table links;
    // TU_LHC is never opened (the unit list QuLHC stands for it).
    Dotaz TU_LHC, TU_MAJETEK, TU_POROST, TU_PREKRYV, TU_POROST_SKUP, TU_ETAZ, TU_DREVINA, TU_SKODY, TU_DREV_ZALES,
        TU_BEZLESI, TU_JINE_POZ, TU_PARC_PL_JP;
    // The edit line that shows the loading's progress; none shows nothing.
    QObject* infoedit = nullptr;

    // The second connection "LHP_NOVA", the target of a unit copy; logged
    // in anew at the start of every copy.
    lhp::OdbcDatabase NOVA_DATABASE;
    // The copy's log (one line per entry).
    QStringList RichEdit1;

    // Logs in and opens the unit list, read anew also when it was open, on
    // the unit it stood on (on the next one when that unit is gone); false, with
    // "Databáze LHC nebude otevřena.", when the login was cancelled.
    bool OtevriLHC();
    // Closes the tables, commits open work and disconnects; the unit list
    // closes with the connection.
    void ZavriTabulky();
    // Logs in (twice, as the window always did) and opens the unit list and
    // every detail table; false, with "V datbázi LHC nebudou tabulky
    // otevřeny.", when the login was cancelled.
    bool OtevriTabulky();
    // The three link sets and their removal. Each closes everything (so the
    // login runs again), sets master, master fields and index fields of the
    // detail tables, reopens them and returns the unit list to its row:
    // the full tree, every table on the unit, and the unit with the species
    // rows, damage and afforestation under their storeys.
    void NastavVazbyVTabulkach();
    void NastavVazbyVTabulkachProLHC();
    void NastavVazbyVTabulkachProDreviny();
    void ZrusVazbyVTabulkach();
    // Empties every detail table of the store (the unit rows and PS_V_KU
    // stay); no button reaches it.
    void VyprazdniTabulky();
    // "OprČarka": opens and closes at once, read only, the stand groups that
    // the last "VybČárka" listed in RichEdit1; changes no data.
    void OprCarka();
    // "Kopíruj LHC": the current unit under a code pair asked for.
    void KopirujLHC();
    // "Zrus LHC": the current unit, after the question, from every table.
    void ZrusLHC();
    // "Přečísluj  LHC ": the current unit to a code pair asked for, in one
    // transaction.
    void PrecislujLHC();
    // "LHC výběry": the selection window for the current unit, through the
    // installed opener; false when none is installed or it refused.
    bool LHCVybery();
    // The working table of storey species of the current unit list row,
    // read through the unit-level links: `tabulka` becomes the Paradox table
    // "TBKoQPX1.DB" in the program folder, made anew, with one row per
    // species row of a storey and one row for a storey without species, ID
    // 1, 2, ... Storeys and species rows are walked together in the order
    // the tables hold them.
    void TabulkaDrevinychRad1(lhp::Dataset& tabulka);
    // "VybČárka": the scan over stand-group texts, into RichEdit1.
    void VybCarka();

    // Connects through the login routine (a failed attempt is reported and,
    // where the program installed one, the login dialog is offered); true
    // when connected.
    bool Pripoj();
};

// The unit header from LHC for that code and identity (numbers as texts).
// An empty result leaves the header's values 0 and empty.
void NactiLHCZDtbLes(TLHC* lhc, lhp::Dataset& dotaz, const QString& LHC_KOD, const QString& LHC_KOD_ID);

// Builds one compartment from the rows of `QuPorost`, which the caller has
// opened over POROST and placed on the compartment's first row; `VOdd` gets
// the new compartment at once, so that it holds what was read when an error
// ends the load. `edit` shows the progress (none: messages are only
// processed).
void NactiOddeleniZDtbLes(Owned<TOddeleni>& VOdd, TFU_DTB_LES& forma, QObject* edit, const QString& LHC_KOD_ID,
                          const QString& LHC_KOD);

// Opens `QuPorost` on the unit's rows of that compartment number and builds
// the compartment; none when the unit has no such compartment.
void OddeleniDleCislaZDtbLes(const QString& LHC_KOD, const QString& LHC_KOD_ID, const QString& cislo, QObject* edit,
                             TFU_DTB_LES& forma, Owned<TOddeleni>& VOdd);

// The code-pair dialog "Zadej LHC", preset with `kod` and `id`: both entries
// trimmed and integers, else "Zadání není v pořádku." and the dialog again;
// false on "Storno".
bool ZadejParLHC(QString& kod, QString& id);
