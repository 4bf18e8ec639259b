// The reports of the report engine that the tool draws: each by its key on
// the command line ("report:SCQuib6"), over the work tables of a unit
// computed just before.
#pragma once

#include <QString>
#include <QStringList>

struct TVolbySestavy {
    QString png;            // the previewed page at 96 pixels per inch
    QString pdf;            // the page through the PDF printer ("Tisk")
    int stranka = 1;        // the page, from 1
    bool tiskVse = false;   // the print-all step's pages instead of "Tisk"
    QString slozkaDat;      // the unit; empty: the bundled demo unit
    QString vystup;         // where the demo unit is written
    bool vymery = false;    // the area table of measured areas ("--kind vymera")
};

// The keys of the reports that can be drawn.
QStringList KliceSestav();

// Loads and computes the unit, opens the report and draws the page; 0 on
// success, else the error is on standard error.
int KresliSestavu(const QString& klic, const TVolbySestavy& volby);
