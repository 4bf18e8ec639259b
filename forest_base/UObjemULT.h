// Stem volume tables ("ULT" tables): the volume of one mean stem by species,
// age, diameter and height.
//
// The tables are tab-separated text files in the folder "ObjULT" beside the
// program: the species map "ULT_Dreviny.txt", the form heights with the list
// of tables "HT_VV.txt" and one "HT_<table>.txt" per table. They are read once
// at start-up (NactiTabulkyULT) and stay unchanged for the run. A table holds
// the volume of one stem on a grid of diameters (rows) and heights (columns);
// a lookup interpolates bilinearly in volume / (diameter² · height) and above
// the largest diameter uses the form height instead.
//
// A missing folder or file does not stop the program: the tables concerned
// stay empty, lookups in them answer 0 with the failure status, and one
// message names what is missing.
#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <vector>

// One diameter row of a table.
struct TTloustka {
    double d = 0;        // the row's diameter
    int32_t ihmin = 0;   // column index of the first filled cell
    int32_t ihmax = 0;   // column index of the last filled cell
    double hmin = 0;     // height heading of the first filled cell
    double hmax = 0;     // height heading of the last filled cell
    double hdif = 0;     // next heading after the first filled cell minus hmin; 0 without one
    // Cell values (the file's number / 100); an empty cell before the first
    // filled one holds -1, one after it -2.
    std::vector<double> v;
};

// One stem volume table.
class TDrevinaULT {
public:
    QString drevina;             // table name, the key of the lookup ("SM", "JD_41")
    int32_t drIndex = 0;
    QString fname;               // "HT_" + name + ".txt"
    int32_t tmin = 0;            // the age range the table stands for
    int32_t tmax = 2147483647;
    double dmin = 0;             // diameter of the first row
    double dmax = 0;             // diameter of the last row
    double ddif = 0;             // second row's diameter minus the first's; 0 with one row
    double dr_hmin = 0;          // the first row's hmin
    double dr_hmax = 0;          // the last row's hmax
    double dr_hdif = 0;          // the first row's hdif
    std::vector<TTloustka> Tloustky;
    // The form heights: v holds those of the filled cells, packed from 0.
    TTloustka VytV;

    // Fills the table from the lines of its file.
    void NaplnTab(const QStringList& Vstup);
    void ClearTl();
    ~TDrevinaULT() { ClearTl(); }
};

// The loaded tables in the order of the table list, and the species map
// (lines "species=table").
extern std::vector<std::unique_ptr<TDrevinaULT>> TabulkyULT;
extern QStringList DrevinyULT;

// Volume of a mean stem of the species at the age, diameter D (cm) and height
// H (m), in m³. `stav` is -1 when no table, an empty table or a non-positive
// diameter or height stopped the lookup, else 0. The species is found in the
// map without regard to case or trailing blanks.
double ObjemDleULT(const QString& drevina, int32_t vek, int32_t& stav, double D, double H);

// Loads the species map, the table list, the form heights and every table;
// shows one message when files are missing.
void NactiTabulkyULT();

// The folder of the tables, with a trailing separator.
QString AdresarULT();
void NactiSeznamTabulekULT();
void NactiVytvarnicoveVyskyULT();
void UvolniTabulkyULT();
// Index of the first table named exactly (letter case counts); -1 when none.
int32_t IndexTabulkyULT(const QString& name);
// InterpolaceULT scaled back to a volume by D² · H / 10000.
double ObjemZTabulkyULT(const QString& name, int32_t& stav, double D, double H);
// The interpolated volume / (D² · H) · 10000 of the named table.
double InterpolaceULT(const QString& name, int32_t& stav, double D, double H);
// The quantity volume / (d² · h) · 10000 carried by the grid point (dd, hh).
double HodnotaBunkyULT(const TDrevinaULT& T, double dd, double hh);
