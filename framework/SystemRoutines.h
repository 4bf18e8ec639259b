// Routines that touch the world outside the program's data: a message with an
// audible alarm, removal of Paradox lock files left behind, the folder write
// test, the computer's name, one-value ini reads and writes, the set-up of a
// Paradox database for reading, a progress text that keeps the window alive,
// and the program's version text.
#pragma once

#include <QString>

class QObject;

void Pipej();                                   // 32 simple beeps
void HlaskaSPipnutim(const QString& text);      // beeps, then a message box
void SmazZamkyParadoxu(const QString& folder);
bool LzeZapisovat(const QString& folder);
QString DejJmenoPocitace();
// Writes one value; raises EInOutError when the file cannot be written.
void ZapisDoIni(const QString& file, const QString& section, const QString& key, const QString& value);
QString CtiZIni(const QString& file, const QString& section, const QString& key, const QString& def);
// Prepares a Paradox database (a named database of the session, or a folder)
// for reading: its tables open read-only from now on. No lock files are made.
void NastavDatabaziParadox(const QString& database);
// Shows the text in the edit box (any object with a "text" property; none
// allowed) and lets pending window messages run.
void ZobrazPostup(const QString& text, QObject* editBox);
QString DejVerziProgramu();
