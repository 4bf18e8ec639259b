// The catalogue of the older plan layout ("DEZ 97"): its plan tables with the
// columns the data module declares for them, the module's table components
// with their indexes and masters, its code lists and the tables of the
// management-set folder. The module, its loaders and the store fixtures
// read the layout from here.
#pragma once

#include "storage/Db98Katalog.h"

#include <span>

namespace lhp::rid97 {

// A plan table and its columns in the notation of db98::PoleZPopisu.
struct Tabulka {
    const char* soubor;
    const char* pole;
};

// A table component of the data module over the data folder.
struct Komponenta {
    const char* jmeno;
    const char* soubor;
    const char* indexPole;  // IndexFieldNames; empty: file order
    const char* master;     // master component (its ID); null: none
    int druhOd = -1;        // proposal kinds of a keyed NAVRH view; -1: none
    int druhDo = -1;
};

// The eighteen tables of the data folder (KLIC.DB included), in file order.
std::span<const Tabulka> Tabulky();
const Tabulka* NajdiTabulku(const QString& soubor);
std::vector<FieldDef> PoleTabulky(const Tabulka& t);

// The plan components, LHC and ID included, in the order they are made.
std::span<const Komponenta> Komponenty();
const Komponenta* NajdiKomponentu(const QString& jmeno);

// A code list or management-set table the creation opens, in its order.
struct Seznam {
    db98::TabulkaSeznamu tabulka;
    bool phs;  // on the management-set database (else the code-list one)
};
std::span<const Seznam> Ciselniky();
// ORGUR1.DB and ORGUR2.DB (made when missing) and KATEGPOR.DB (never opened).
std::span<const db98::TabulkaSeznamu> TabulkyPHS();

// The password of the code lists and management-set tables.
inline constexpr const char* kHeslo = "qv";

}  // namespace lhp::rid97
