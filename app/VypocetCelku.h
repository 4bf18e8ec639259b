// Loading a forest unit from a given data folder and computing its work
// tables without any window: the entry of the headless tools, in two steps.
//
// Rules the callers rely on:
// - The caller has run the library start-ups and installed a
//   user-interaction service; every message goes through it. No picker is
//   shown: the folder is given.
// - `NactiCelek` makes the program's forest unit anew, classifies the folder
//   with every flag of the detection off (so "qmv.ini" of the program folder
//   gets no `MANAGER` "NE" and old storey layouts are refused), then runs the
//   start-up load and the settings as the program's first showing does. The
//   unit computes into "Tabulky" under its own data folder, whatever kind
//   its store is.
// - `SpoctiCelek` runs the computation with the run options given (the
//   program's options are put back afterwards) and lists the work tables the
//   run created in its work folder, in the order of their creation, each
//   with its row count read back from the file.
// - A step that fails says why: `ok` false, and `chyba` holds the reason
//   unless the service has already shown it (the detection's "Nebyla
//   vybrána žádná databáze.", the settings' "Chybí adresář číselníků !  ",
//   the run's own message). Only a run that answers it went to its end
//   and recorded the unit as computed counts (`SpustVypocet`); keys that
//   "Quib.ini" holds from an earlier run never do.
#pragma once

#include "app/VolbyVypoctu.h"

#include <QString>
#include <QStringList>

#include <utility>
#include <vector>

struct TNacteniCelku {
    bool ok = false;
    QString chyba;
    QString LHC_KOD, LHC_NAZ, LHP_OD, LHP_DO;
    QString druh;        // the store kind's name ("dir98", "DBlite")
    QString slozkaDat;   // the data folder as the settings derived it
    // "<LHC_KOD> <LHC_NAZ> <LHP_OD>-<LHP_DO> <kind> <data folder>"
    QString Radek() const;
};

struct TVypocetCelku {
    bool ok = false;
    QString chyba;
    std::vector<std::pair<QString, int>> tabulky;  // file name and row count, in the order created
    QString pracovniSlozka;                        // without a trailing separator
    // One "<table file><TAB><row count>" line per table, then the work folder.
    QStringList Radky() const;
};

TNacteniCelku NactiCelek(const QString& slozkaDat);

// The run options of a computation without office outputs.
TVolbyVypoctu VolbyBezKancelare();
TVypocetCelku SpoctiCelek(const TVolbyVypoctu& volby = VolbyBezKancelare());
