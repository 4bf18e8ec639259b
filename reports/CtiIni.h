// The computed-unit gates of the table views: before a table is shown or
// printed, its work table must exist and "Quib.ini" of the work folder must
// name the forest unit loaded now as the one it was computed for.
//
// Rules the callers rely on:
// - Every gate first reads its keys of section "Vypoctene LHC" (empty when
//   the file or a key is missing) into the computed-unit texts of the
//   settings (`VypLHC_KOD` ... `VypLHC_DO`, for table 1 also the data kind,
//   office and region lines), whatever its outcome: the painters read what
//   the last gate read. The gates of tables 1 to 4 also set `VybernyLes`
//   ("Vyberny_Les" exactly "Ano"); that of table 3 reads the rows per sheet.
// - Then the work table(s) must exist (names without regard to letter
//   case), and the loaded unit's code, name, first and last year, each
//   trimmed, must equal the texts read, which are not trimmed.
#pragma once

#include <QString>

enum class TBranaTabulky { Tab1, Tab2, Tab3, Tab4, Tab5, Tab6, Vychova };

// The gate of a table; true when it may be shown or printed.
bool CtiIni(TBranaTabulky brana);

// The gates under their names: tables 0, 1 and 7 share the first.
bool CtiIniTab1();
bool CtiIniTab2();
bool CtiIniTab3();
bool CtiIniTab4();
bool CtiIniTab5();
bool CtiIniTab6();
bool CtiIniVychova();

// Rows per sheet of table 3: [Sestavy] "PocetRadkuNaStranceA3", 38 when
// empty or not a number; set by the table-3 gate.
extern int PocetRadkuNaStranceA3;

// A file of the work folder, found without regard to letter case; its
// plain path when no such file exists. Without a work folder: the current
// folder.
QString SouborPracovni(const QString& jmeno);
// The file exists in the work folder (letter case aside).
bool ExistujeSouborPracovni(const QString& jmeno);
