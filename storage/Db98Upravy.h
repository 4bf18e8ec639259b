// The layout history of the DB98 plan tables as data: every upgrade step
// with its table, the column whose absence sets it off, the edition it
// needs, the columns it adds (named as the statement writes them), its
// route and what a failure does. The declared types come from the table
// catalogue (Db98Katalog.h), so a column's type is spelled once.
//
// Rules the callers rely on:
// - Steps are numbered as the module's opening, writers and colour upgrade
//   run them; numbers are unique and every step's columns are columns of
//   its table in the current layout (the store fixtures leave them out to
//   make an old layout).
// - A step with `skupina` set belongs to the group opened by that step: the
//   group's trigger is tested once, on the first table, and all its steps
//   run together.
#pragma once

#include "storage/Db98Katalog.h"

namespace lhp::db98 {

enum class Cesta : uint8_t {
    Primo,          // a statement on the table by name in the data folder
    PrimoPakKopie,  // the direct statement, then the working copy when it fails
    Kopie,          // a statement on the working copy in the program folder
    Rozsireni,      // the six statements that widen a text column to 70
    Zvlastni,       // the step has its own sequence (6, 11, 12, 14, 26, 50)
};

enum class Selhani : uint8_t {
    Vyjimka,    // the failure leaves the operation
    Ignorovat,  // swallowed; the table is opened again
    Zvlastni,   // as the step's own sequence says
};

struct KrokUpravy {
    int krok;
    const char* soubor;    // "PS.DB"
    const char* spoustec;  // the column whose absence sets the step off; null: the caller decides
    unsigned vydani;       // the edition switch it needs (Vydani); 0: none
    const char* sloupce;   // the columns added, "A,B,C" in statement order
    Cesta cesta;
    Selhani selhani;
    int skupina = 0;       // the step that opens its group; 0: none
    const char* prikaz = nullptr;  // the direct statement as written; null: built from the columns
};

std::span<const KrokUpravy> KrokyUprav();
const KrokUpravy* NajdiKrok(int krok);
// The columns a step adds, in statement order.
QStringList SloupceKroku(const KrokUpravy& k);
// The declared type of a column of a catalogue table in local SQL
// ("CHAR(80)", "INTEGER", "FLOAT", "DATE"); a colour companion that the
// catalogue does not list is INTEGER.
QString TypSloupceSql(const Tabulka& tabulka, const QString& sloupec);

}  // namespace lhp::db98
