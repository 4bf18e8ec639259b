// The computed tables the tool draws: each by a name on the command line
// ("tab1"), over the work tables of a unit computed just before.
#pragma once

#include <QString>
#include <QStringList>

struct TVolbyTabulky {
    QString png;       // a page picture at 96 pixels per inch, as the print form shows it
    QString pdf;       // through the PDF printer
    bool tiskVse = false;  // the print-all step's page instead of "Tisk"
    QString slozkaDat;     // the unit; empty: the bundled demo unit
    QString vystup;        // where the demo unit is written
    int stranka = 1;       // the notebook page of tables 2 and 3 (1 to 4)
    bool detail = false;   // table 3 over the detailed species list
};

// The names of the tables that can be drawn.
QStringList NazvyTabulek();

// Loads and computes the unit, then draws the table; 0 on success, else
// the error is on standard error.
int KresliTabulku(const QString& nazev, const TVolbyTabulky& volby);

// The print-all run of the main window ("all"), tables 0 to 7 of the
// computed unit on one portrait print job through the PDF printer. Answers
// the tool's exit code: 1 when the run stopped and the job was aborted.
int TiskniVsechnyTabulky(const TVolbyTabulky& volby);
