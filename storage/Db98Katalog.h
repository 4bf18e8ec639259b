// The catalogue of the DB98 plan tables: for every table its file, columns
// (name, type, width, the edition that has it), the index that orders its
// details, its counter name in ID.DB and the map from colour companions to
// the marks they carry; for every component of the data module its table,
// index, master component and proposal kinds. The writers, the layout
// upgrades and the store fixtures read the layout from here; nothing else
// spells it.
//
// Rules the callers rely on:
// - The layout is the current one: every column of a table, the columns the
//   layout upgrades add included. A column of an edition exists only in a
//   store of that edition (`Vydani`); the store fixtures and the creation of
//   tables ask `PoleTabulky` with the editions in force.
// - The storey table has two layouts: the 2011 layout (PODIL_ET, ZAKM_ET)
//   and the older one (ZAKM, no PODIL_ET); `PoleTabulky` gives either.
// - Widths marked `zvolena` are chosen here (the stores' own definitions are
//   not known); the others are the declared ones.
// - Column names are matched without regard to case, as the engine does.
// - The SQLite plan store (`TabulkyLite`) has the tables of the DB98 store
//   with the designations of each row's ancestors, the storey's and the
//   species' proposals as columns of their own (no proposal table) and a
//   table of afforestation rows; its storey table is the 2011 layout with
//   the stocking in ZAKM. Its column types are free: the loaders read
//   integers, numbers and texts whatever a column is declared as.
#pragma once

#include "platform/Dataset.h"

#include <span>
#include <vector>

namespace lhp::db98 {

enum class TypSloupce : uint8_t { Integer, Number, Text, Date };

// Editions that have a column; 0: every edition.
enum Vydani : unsigned {
    VsechnaVydani = 0,
    VydaniPark = 1u << 0,       // VerzeProPark
    VydaniSLP = 1u << 1,        // VerzeProSLPSmrkovin
    VydaniVelan = 1u << 2,      // VerzeProVelan
    VydaniSkalovec = 1u << 3,   // VerzeProSkalovec
};

struct Sloupec {
    const char* jmeno;
    TypSloupce typ;
    int sirka = 0;          // characters of a text column
    unsigned vydani = 0;    // editions that have it (any of them); 0: all
    bool zvolena = false;   // the width is chosen here
};

// A colour companion and the mark it carries; `druhy` names the proposal
// kinds ("0-7", "10", "11", "12") where the mark depends on the row's kind.
struct Barva {
    const char* sloupec;
    const char* znacka;
    const char* druhy = nullptr;
};

struct Tabulka {
    const char* soubor;     // "ODDELENI.DB"
    const char* citac;      // counter name in ID.DB; null: no counter
    std::span<const Sloupec> sloupce;
    std::span<const Barva> barvy;
};

// A table component of the data module.
struct Komponenta {
    const char* jmeno;      // "TB_DL"
    const char* soubor;     // its table file, as the module names it
    const char* indexPole;  // IndexFieldNames; empty: file order
    const char* master;     // master component (its ID); null: none
    int druhOd = -1;        // proposal kinds of a keyed NAVRH view; -1: none
    int druhDo = -1;
};

// The seventeen tables (sixteen plan tables and ID.DB), in catalogue order.
std::span<const Tabulka> Tabulky();
// The table of a file name (letter case ignored); null when none.
const Tabulka* NajdiTabulku(const QString& soubor);
// The twenty-one plan components in the order the plan tables are opened.
std::span<const Komponenta> Komponenty();
const Komponenta* NajdiKomponentu(const QString& jmeno);

// The columns of the table in a store of the given editions; `etaz2010` gives
// the storey table's older layout.
std::vector<FieldDef> PoleTabulky(const Tabulka& tabulka, unsigned vydani, bool etaz2010 = false);
// The marks a colour companion carries (several where the Part gives more).
QStringList ZnackyBarvy(const Tabulka& tabulka, const QString& sloupec);

// The counters' name column is 8 characters wide: longer names are cut
// ("ZVL_STATUT" is kept as "ZVL_STAT").
QString JmenoCitace(const QString& jmeno);

// A table of the SQLite plan store: its name as the queries write it, its
// DB98 counterpart (null: none), the ancestor designations its rows also
// carry and the columns of its own.
struct TabulkaLite {
    const char* jmeno;
    const char* soubor;
    std::span<const char* const> predci;
    std::span<const Sloupec> vlastni;
};

// The seventeen tables of the SQLite plan store, in the order the data
// module opens them.
std::span<const TabulkaLite> TabulkyLite();
const TabulkaLite* NajdiTabulkuLite(const QString& jmeno);
// Its columns in a store of the given editions: the counterpart's (ZAKM_ET
// named ZAKM), its own, then the ancestors' (texts).
std::vector<FieldDef> PoleTabulkyLite(const TabulkaLite& tabulka, unsigned vydani);

// The keyed proposal views show the IDs from 0 to this one; proposal rows
// above it stay outside them.
inline constexpr int kMaxIdNavrhu = 900000;

}  // namespace lhp::db98

namespace lhp::db98 {

// A code list of the program's "CISELNIK" folder or a table of the
// management-set folder "PHS", with the columns the module declares for it
// ("Kod:S, POPIS:A30": A<n> text, S small integer, I integer, N number,
// D date, L logical) and the number of leading key columns.
struct TabulkaSeznamu {
    const char* komponenta;
    const char* soubor;
    const char* pole;
    int klice = 1;
};

// The code lists the module opens, in the order of its creation: the first
// group, the cadastral group (from `kSkupinaKatastru` up to, not including,
// `kPoKatastrech`; it may be missing) and, after the management-set tables,
// the last group.
std::span<const TabulkaSeznamu> Ciselniky();
inline constexpr int kSkupinaKatastru = 20;
inline constexpr int kPoKatastrech = 27;
// The alternatives the settings choose for two components.
extern const TabulkaSeznamu kZvlStBezOchrany;  // "ZVL_STBzOchr.DB" for Tb_Zvl_Stat
extern const TabulkaSeznamu kTechnTyp;         // "TechnTyp.db" for Tb_tety1
// The tables of the management-set folder that the module opens or empties.
std::span<const TabulkaSeznamu> TabulkyPHS();
const TabulkaSeznamu* NajdiTabulkuPHS(const QString& komponenta);

// Field definitions from a column text as above.
std::vector<FieldDef> PoleZPopisu(const QString& popis);

}  // namespace lhp::db98
