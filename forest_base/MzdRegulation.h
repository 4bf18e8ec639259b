// The regulation table of minimum shares of soil-improving and stabilising
// species ("MZD") and its search by forest type, main species and
// vegetation zone. The compiled table answers until a store loader copies
// the unit's own table into the run-time table; from then on only the
// run-time table answers. The search remembers its answers; the run-time
// table may be written through its rows at any time, and the next search
// answers from the table as written.
#pragma once

#include <QString>

#include <array>

// One row of the regulation table.
struct strlt_MZD {
    int oHS = 0;     // target management set (1 to 3 for rows of any set)
    QString LT;      // forest types and site-type groups, each followed by ","
    QString hdr;     // main species of the row; empty: any main species
    int p = 0;       // minimum share of MZD species in per cent
    QString Dr;      // the MZD species wrapped in commas: ",BK,BR,DB,"
    int LVS = 0;     // vegetation zone of the row; 0: any zone
};

inline constexpr int kPocetRadkuMZD = 116;

// The run-time table; rows 1 to 116 are at the indexes 0 to 115. While row 1's
// LT is "PRAZDNY" the table counts as empty.
std::array<strlt_MZD, kPocetRadkuMZD>& VVyhlLT_MZD();
// Marks the run-time table empty (row 1's LT becomes "PRAZDNY").
void OznacVVyhlLT_MZDPrazdnou();
// The run-time table as at start-up: rows 1 to 116 empty, row 1's LT
// "PRAZDNY". The stores call it before they load a unit's own table, so
// no row of an earlier unit stays behind.
void VyprazdniVVyhlLT_MZD();

// A copy of row 1 to 116, of the run-time table when it is filled, else of
// the compiled one. Another row number shows a message and gives an empty row.
strlt_MZD DejRadekMZD(int radek);
// Dr, p and oHS of the row that applies to the forest type, main species and
// vegetation zone; without one, Dr is empty, p is -1 and oHS keeps its value.
void DejMZDDleVyhlasky(const QString& LT, const QString& hlavniDrevina, int LVS, QString& Dr, int& p,
                       int& oHS);
// Whether the species is among the MZD species of the applying row.
bool JeMelioracniDrevina(const QString& drevina, const QString& LT, const QString& hlavniDrevina,
                         int LVS);
