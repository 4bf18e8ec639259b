// File routines for data folders: the first file of a kind in a folder,
// copying a folder's files, and the working copy of a Paradox table in the
// program folder on which the layout upgrades run their statements.
//
// Rules the callers rely on:
// - "The first file" is the first in name order, letter case ignored:
//   directory order on Linux is arbitrary, so name order makes the choice
//   repeatable. The extension matches without regard to case.
// - None of the routines reports a failure: a failed copy shows up only when
//   the statement that follows on the copy fails.
// - The working copy of "<folder>/ETAZ.DB" is "<program folder>/ETAZ.db";
//   its primary index travels with it as "ETAZ.px" (a table's index file is
//   its name with the last two characters replaced by "px").
#pragma once

#include <QString>

// The name, without folder, of the first file of `adresar` with the
// extension `pripona`; "" when there is none.
QString NajdiPrvniSoubor(const QString& pripona, const QString& adresar);

// Copies every file of the source folder (not its subfolders) into the
// target folder, overwriting; failures are ignored.
void ZkopirujObsahAdresare(const QString& zdroj, const QString& cil);

// Copies the table (and its primary index) into the program folder and
// returns the copy's path.
QString ZkopirujTabulkuDoAdresareProgramu(const QString& tabulka);

// Copies the working copy (and its primary index) back over the table and
// deletes it from the program folder.
void VratTabulkuZAdresareProgramu(const QString& tabulka);
