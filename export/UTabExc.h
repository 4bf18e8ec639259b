// The two workbooks of the computed tables in the work folder: "Tabulky.xlsx"
// with the figures over the stand area and "Tabulky_skutp.xlsx" with the same
// tables over the actual area, one sheet per table, written by the
// computation run through the spreadsheet automation routines.
//
// Rules the callers rely on:
// - Each entry routine (`ExcelTab1` ... `ExcelTab6`, `ExcelEtat`,
//   `ExcelPripravSesity`) writes the first workbook, then the second, through
//   the one `TFTabExc` object. The area kind follows the workbook being
//   written (`NazevSesitu`), never an argument: tables 2 to 5 take the stand
//   area in the first workbook and the actual area in the second; tables 1
//   and 6 and the harvest indicators are the same in both.
// - Every sheet writer starts the spreadsheet program anew, opens the
//   workbook (creating it first when the work folder has none), finds its
//   sheet by name without regard to ASCII case or adds it, clears it, sets
//   Arial 10, writes the computed unit's code into A1 and its name into B1
//   (from the run, `VypLHC_KOD` and `VypLHC_NAZ`), its content, saves and
//   closes. Between two calls no spreadsheet object is held.
// - A workbook that cannot be opened (damaged, not a workbook, the program
//   not available) is skipped after the layer's message, and skipped without
//   a further message by every later writer of the same run; the run goes
//   on. A run's exports begin with table 2, which forgets the failures of
//   the run before; the ordering at the end forgets them as well.
// - The ordering (`SeradListy`) deletes every sheet but the seven of the
//   workbook, recognising their names as the writers find them (ASCII
//   letters without regard to case), and puts them in the order
//   "Tezebni ukazatele", "Tabulka_1" ... "Tabulka_6".
// - The table-1 writer writes Czech captions whatever language the printed
//   tables use, and puts the language and the caption list back on every
//   exit, also when the spreadsheet raises midway. It loads the unit's first
//   compartment into the program-wide unit, and that stays loaded.
// - Any other failure of the spreadsheet (saving, a sheet name refused)
//   passes to the caller; the open workbook is then not closed here.
#pragma once

#include "app/KancelarskeVystupy.h"
#include "app/ZaznamyVypoctu.h"

#include <QSet>
#include <QString>

#include <vector>

namespace UTabExc {

// The two workbooks, first the stand area, then the actual area.
inline const QString kSesitPorostni = QStringLiteral("Tabulky.xlsx");
inline const QString kSesitSkutecna = QStringLiteral("Tabulky_skutp.xlsx");

// One worksheet while the sheets are ordered.
struct TRecSheet {
    int32_t id = 0;  // the order key; 100 for a sheet that is not the program's
    QString name;
    TExcelVariant Sheet;
};
using TARecSheet = std::vector<TRecSheet>;

// The order key of a sheet by its name (ASCII letters without regard to
// case); 100 for any other name.
int32_t PoradiListu(const QString& nazev);

// Sorts by `id`, ascending, by passes of neighbour swaps that end after a
// pass without a swap; entries of equal key keep their order.
void SeradBublinkou(TARecSheet& listy);

class TFTabExc {
public:
    TExcelVariant ExcelApp;    // the spreadsheet program while a writer runs
    TExcelVariant ExcelSesit;  // the open workbook while a writer runs

    // Starts the program and opens the workbook `NazevSesitu` of the work
    // folder, creating it when missing; true when the program started.
    bool OtevriSesit();
    // Closes the open workbook without saving and lets the program go.
    void ZavriExcel();
    // "0.00" with the system's decimal separator.
    static QString Format2des();
    // Deletes the foreign sheets of the workbook and orders the seven.
    void SeradListy();

    void Tabulka1(const TSeznamKategorii& seznamTab1);
    void TezebniUkazatele(TZaznEtat zaznEtat);
    void Tabulka2(const TSumTab2& dataTab2);
    void Tabulka3(const TUdaje& udaje);
    void Tabulka4(const TSezKatU& sezKatU);
    void Tabulka5(TSumTab5 sumTab);
    void Tabulka6(const TSeznamKatastru& sezKat);

    // Forgets the workbooks that failed to open in this run.
    void ZapomenSelhani() { neotevrene_.clear(); }

private:
    // The frame's opening: false (the workbook is skipped) when it did not
    // open now or failed before in this run.
    bool OtevriProZapis();
    // Finds or adds the sheet, clears it, sets the font and writes A1, B1.
    TExcelVariant PripravList(const QString& nazev);
    void UlozAZavri();
    // The actual-area workbook is being written.
    bool Skutecna() const;

    QSet<QString> neotevrene_;  // workbook names (as the entry set them) that failed this run
};

// The name of the workbook being written; entry routines set it.
extern QString NazevSesitu;

// The single object, living as long as the program.
TFTabExc& FTabExc();

void ExcelTab1(const TSeznamKategorii& seznamTab1);
void ExcelEtat(TZaznEtat zaznEtat);
void ExcelTab2(const TSumTab2& dataTab2);
void ExcelTab3(const TUdaje& udaje);
void ExcelTab4(const TSezKatU& sezKatU);
void ExcelTab5(TSumTab5 sumTab);
void ExcelTab6(const TSeznamKatastru& sezKat);
void ExcelPripravSesity();

}  // namespace UTabExc
