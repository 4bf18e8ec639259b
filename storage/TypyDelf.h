// The management-set overview report "PHS.POM" of the management-set folder
// and the program-wide records it is read into.
//
// The report is a text in code page 852 with three box-drawn tables: the
// list of management sets with a value and coded cells per set, the codes
// of the columns of a second table with the position of a set in the list
// for each of its rows and columns, and a third table that maps category
// entries and tree species to a row number. The reader works on the bytes:
// CR and LF are characters like any other, the box-drawing characters are
// recognised by their code page 852 values, and three marker lines (each a
// whole line, exactly) open the three tables.
//
// Invariants:
// - The records are plain value holders. Arrays keep the index ranges of
//   the report: an array "1..n" has n + 1 entries and its entry 0 stays 0.
// - Each creation of a data module (DB98, Rid97, SQLite) replaces the seven
//   records by zeroed ones (`VytvorZaznamyPrehleduPHS`); the category list
//   and the number of sets are not touched by it.
// - The set list always ends with 999: at most 199 sets are read, entry 200
//   stays 999, so a lookup that walks it until the number or 999 stops.
// - The reader never reads or writes outside its arrays. A value beyond
//   the limits of the records, a missing marker line or a file that ends
//   inside a table stops it with EInOutError naming the file and what was
//   reached; what it read up to there stays in the records. A missing file
//   raises EInOutError too.
// - Only a Paradox data module whose component name is exactly "OVR" reads
//   the report, and no module of the program is named so: nothing outside
//   the tests calls `NactiPHSPom`, and nothing reads the records.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <memory>

// The set list: a[0] = 0, a[1..k] the set numbers in the order of the
// report, every later entry 999.
class Tseznhs {
public:
    std::array<int32_t, 201> a{};  // 0..200
};

// The number in the second column of each set's row (0 when empty).
class typ_vt {
public:
    std::array<int32_t, 202> a{};  // 1..201
};

// A coded cell of a set's row: a small letter and a number.
struct TBunkaHS {
    char16_t znak = 0;
    uint8_t cislo = 0;
};

using TRadekBunekHS = std::array<TBunkaHS, 43>;  // 1..42

// The coded cells of the i-th set's row.
class typ_vv {
public:
    std::array<TRadekBunekHS, 201> a{};  // 1..200
};

// Of the size of the coded cells; the reader does not fill it.
class typ_hstext {
public:
    std::array<TRadekBunekHS, 201> a{};  // 1..200
};

// A column code of table 2 and its column number.
struct TPolSloup {
    QString ltyp;
    int8_t csl = 0;
};

// The column codes of table 2: the codes of 4 characters first, then those
// of 3 and of 2, each group in the order of the report.
class typ_polsloup {
public:
    std::array<TPolSloup, 151> a{};  // 1..150
};

// [row][column] of table 2: the position of a set in the set list, 0 when
// none.
class typ_polCisHS {
public:
    std::array<std::array<uint8_t, 31>, 31> a{};  // 1..30, 1..30
};

// [category entry][species index]: the row number of table 3, 0 when none.
class typ_polcisRad {
public:
    std::array<std::array<uint8_t, 86>, 21> a{};  // 1..20, 1..85
};

// A category entry: the category and its special status (at most two
// characters).
struct TRecKtg {
    QString ktg;
    QString ZvlSt;
};

// The program-wide state of the report.
struct TPrehledPHS {
    std::unique_ptr<Tseznhs> seznhs;
    std::unique_ptr<typ_vt> vt;
    std::unique_ptr<typ_vv> vv;
    std::unique_ptr<typ_hstext> hstext;
    std::unique_ptr<typ_polsloup> polsloup;
    std::unique_ptr<typ_polCisHS> polCisHS;
    std::unique_ptr<typ_polcisRad> polcisRad;
    int32_t pocetHS = 0;               // k, the number of sets
    std::array<TRecKtg, 21> kategorie;  // 1..20
};

namespace lhp {

// Limits of the records.
inline constexpr int kMaxHS = 199;
inline constexpr int kMaxBunekHS = 42;
inline constexpr int kMaxKoduSloupcu = 150;
inline constexpr int kMaxRadkuTab2 = 30;
inline constexpr int kMaxSloupcuTab2 = 30;
inline constexpr int kMaxKategorii = 20;
inline constexpr int kMaxKategoriiVRadku = 20;
inline constexpr int kMaxDrevinVRadku = 85;
inline constexpr int32_t kKonecSeznamuHS = 999;

}  // namespace lhp

TPrehledPHS& PrehledPHS();
// The seven records created anew, zeroed (each creation of a data module).
void VytvorZaznamyPrehleduPHS();
// The state of the program's start: no records, no sets, empty categories.
void ResetPrehleduPHS();

// a..z to A..Z in place; other characters unchanged.
void ZvetsiZnak(char& znak);

// Reads "PHS.POM" of the management-set folder into the program-wide
// records (creating them when none exist yet).
void NactiPHSPom(const QString& slozkaPHS);
