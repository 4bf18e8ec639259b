// The fixed captions of table 1 in Czech and German, with their places in
// character cells and text rows, and the rules under its rows.
#pragma once

// One heading text. A language without the text (null) draws nothing
// there: some headings take two lines in one language and one in the
// other.
struct TNadpisTab1 {
    const char* cesky;  // UTF-8
    const char* nemecky;
    double xCesky, xNemecky;
    double yCesky, yNemecky;
    int velikostCesky, velikostNemecky;  // Arial, points
    bool tucne;
    bool otoceny;  // reads upwards
};

inline constexpr TNadpisTab1 kNadpisyTab1[] = {
    {"Porostní", "Bestandes-", 22.5, 22.5, 7, 7, 10, 10, false, false},
    {" plocha", " fläche", 22.5, 22.5, 9, 9, 10, 10, false, false},
    {"Zásoba", "Vorrat", 32.5, 32.5, 8, 8, 10, 10, false, false},
    {"  Celková výše těžeb ", "  Gesamtnutzungshöhe", 41.5, 41.5, 6, 6, 10, 10, false, false},
    {"z toho", "davon", 58.5, 58.5, 8, 8, 10, 10, false, false},
    {"Výchova", "Erziehunsnutzung", 76.5, 76.5, 6, 6, 10, 10, false, false},
    {"probírky", "Durchforstungen", 73.5, 73.5, 8, 8, 10, 10, false, false},
    {"      ha", "      ha", 21.5, 21.5, 11.8, 11.8, 10, 8, false, false},
    {"m3 b.k.", "m3 rindenlos", 48.5, 48.5, 11.8, 11.8, 10, 8, false, false},
    {"celkem", "Gesamt", 72.5, 72.5, 10, 10, 8, 8, false, false},
    {"mýtní", "endnutzung", 52.5, 52.5, 10, 10, 8, 8, false, false},
    {"předmýtní", "Vornutzung", 62.5, 62.5, 10, 10, 8, 8, false, false},
    {"naléhavé", nullptr, 82.5, 82.5, 9.51, 9.51, 8, 8, false, false},
    {"do 40 let", "Bis 40 Jahre", 82.5, 82.5, 10.4, 10, 8, 8, false, false},
    {"ha", "ha", 91.5, 91.5, 11.8, 11.8, 10, 8, false, false},
    {"prořezávky", "Durchreise-", 91.5, 91.5, 9, 8, 10, 10, false, false},
    {nullptr, "   rungen", 91.5, 91.5, 10, 10, 10, 10, false, false},
    {"Zalesnění", "Aufforstung", 103.5, 103.5, 6, 6, 10, 10, false, false},
    {"holiny", "Blössen", 102.5, 102.5, 9, 9, 10, 10, false, false},
    {"z těžby", "von Nutzung", 112.5, 111.5, 9, 9, 10, 10, false, false},
    {"Les hospodářský", "Wirtschaftswald", 1.5, 1.5, 15, 15, 10, 10, true, false},
    {"Les ochranný", "Schutzwald", 0.5, 0.5, 24, 24, 10, 10, true, true},
    {"Les zvláštního určení", "Wald mit der Wohlfahrtswirkungen", 0.5, 0.5, 39, 45, 10, 10, true, true},
    {"Celkem (těžba umíst.)", "Gesamt (angef. Nutz.)", 0.5, 0.5, 49, 49, 10, 8, true, false},
};

// The rule under a printed row.
enum class TCaraRadku { Silna, TenkaTeckovana, Tenka };

struct TCaraPodRadkem {
    TCaraRadku cara;
    double odX, doX;
};

// Under rows 1 to 18 (index 0 is row 1).
inline constexpr TCaraPodRadkem kCaryPodRadky[18] = {
    {TCaraRadku::Silna, 0, 121},          // 1 "10"
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 2
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 3
    {TCaraRadku::Tenka, 3, 121},          // 4
    {TCaraRadku::Silna, 0, 121},          // 5 total of the protection forests
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 6
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 7
    {TCaraRadku::Tenka, 3, 121},          // 8
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 9
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 10
    {TCaraRadku::TenkaTeckovana, 3, 121}, // 11
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 12
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 13
    {TCaraRadku::TenkaTeckovana, 3, 121}, // 14
    {TCaraRadku::TenkaTeckovana, 3, 21},  // 15
    {TCaraRadku::Tenka, 3, 121},          // 16
    {TCaraRadku::Silna, 0, 121},          // 17 total of the special-purpose forests
    {TCaraRadku::Silna, 0, 121},          // 18 the whole unit
};

// The figures of a row: the work table's columns, in the order printed.
inline constexpr const char* kSloupceTab1[10] = {
    "Plocha", "Zasoba", "Tez_Celk", "Tez_Mytni", "Tez_Predmyt",
    "Plo_Prob", "Plo_Pro_40_N", "Plo_Pror", "Zal_hol", "Zal_tez",
};
