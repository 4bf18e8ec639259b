// The fixed captions of table 5 in Czech and German with their places in
// character cells and text rows.
#pragma once

struct TNadpisTab5 {
    const char* cesky;  // UTF-8; null: none in that language
    double xCesky, yCesky;
    const char* nemecky;
    double xNemecky, yNemecky;
    bool otoceny;         // reads upwards
    int velikostNemecky;  // Arial bold, points (Czech: always 10)
};

// The clear-felling block: its header and the category captions.
inline constexpr TNadpisTab5 kNadpisyBloku1[] = {
    {"Kategorie lesa", 10, 14, "Waldkategorie", 10, 14, true, 10},
    {"lesy", 9, 22, "Wirtschafts-", 9, 22, true, 10},
    {"hospodářské", 11, 22.5, "wälder", 11, 20, true, 10},
    {"lesy", 9, 28, "Schutz-", 9, 28, true, 10},
    {"ochranné", 11, 28, "wälder", 11, 28, true, 10},
    {"lesy zvlášt-", 9, 34, "Wälder mit der", 8, 34, true, 8},
    {"ního určení", 11, 34, "Wohlfahrts-", 10, 34, true, 8},
    {nullptr, 0, 0, "wirkungen", 12, 34, true, 8},
    {"Celkem", 11, 39, "Gesamt", 11, 39, true, 10},
    {"Tvar", 19, 8, nullptr, 0, 0, false, 10},
    {"lesa", 19, 10, "Waldform", 18, 10, false, 10},
    {"Hospodářský způsob holosečný, násečný a podrostní", 32, 6, nullptr, 0, 0, false, 10},
    {"Zásoba", 56, 9, "Vorrat", 56, 9, false, 10},
    {"Porostní", 33, 9, "Bestandes-", 32, 9, false, 10},
    {"plocha", 34, 10, "fläche", 34, 10, false, 10},
    {"jehl.", 47, 11, "Nadelb.arten", 44, 11, false, 10},
    {"list.", 59, 11, "Laubb.arten", 56, 11, false, 10},
    {"celkem", 70, 11, "Gesamt", 70, 11, false, 10},
    {"ha", 36, 13, "ha", 36, 13, false, 10},
    {"m3 b. k.", 56, 13, "m3 rindenlos", 54, 13, false, 10},
};

// The selection block.
inline constexpr TNadpisTab5 kNadpisyBloku2[] = {
    {"Kategorie lesa", 12, 46, "Waldkategorie", 12, 46, false, 10},
    {"Hospodářský způsob výběrný", 40, 43, "Plenterbetriebsform", 40, 43, false, 10},
    {"Zásoba", 56, 45, "Vorrat", 56, 45, false, 10},
    {"Porostní", 33, 45, "Bestandes-", 33, 45, false, 10},
    {"plocha", 34, 46, "fläche", 34, 46, false, 10},
    {"jehl.", 47, 47, "Nadelb.arten", 44, 47, false, 10},
    {"list.", 59, 47, "Laubb.arten", 56, 47, false, 10},
    {"celkem", 70, 47, "Gesamt", 70, 47, false, 10},
    {"ha", 36, 49, "ha", 36, 49, false, 10},
    {"m3 b. k.", 56, 49, "m3 rindenlos", 56, 49, false, 10},
    {"Lesy hospodářské", 8, 53, "Wirtschaftswälder", 8, 53, false, 10},
    {"Lesy ochranné", 8, 55, "Schutzwälder", 8, 55, false, 10},
    {"Lesy zvláštního určení", 8, 57, "Wälder mit der ", 8, 56.5, false, 8},
    {nullptr, 0, 0, "Wohlf.wirkungen", 8, 57.4, false, 8},
    {"Celkem", 8, 59, "Gesamt", 8, 59, false, 10},
};

// A rule: a horizontal at line `u` from column `od` to `po`, or a vertical
// at column `u` from line `od` to `po`.
struct TCaraTab5 {
    bool svisla;
    double u, od, po;
};

// The rules of both blocks apart from the form boundaries of block 1.
inline constexpr TCaraTab5 kCaryTab5[] = {
    // block 1
    {false, 5.5, 7.5, 78.5}, {false, 8.5, 30.5, 78.5}, {false, 10.5, 42.5, 78.5},
    {false, 12.5, 30.5, 78.5}, {false, 14.5, 30.5, 78.5}, {false, 16.5, 7.5, 78.5},
    {true, 54.5, 10.5, 12.5}, {true, 66.5, 10.5, 12.5}, {true, 7.5, 5.5, 40.5},
    {true, 14.5, 5.5, 40.5}, {true, 27.5, 16.5, 34.5}, {true, 30.5, 5.5, 40.5},
    {true, 42.5, 8.5, 40.5}, {true, 54.5, 14.5, 40.5}, {true, 66.5, 14.5, 40.5},
    {true, 78.5, 5.5, 40.5},
    // block 2
    {false, 42.5, 7.5, 78.5}, {false, 44.5, 30.5, 78.5}, {false, 46.5, 42.5, 78.5},
    {false, 48.5, 30.5, 78.5}, {false, 50.5, 30.5, 78.5}, {false, 52.5, 7.5, 78.5},
    {false, 54.5, 7.5, 78.5}, {false, 56.5, 7.5, 78.5}, {false, 58.5, 7.5, 78.5},
    {false, 60.5, 7.5, 78.5},
    {true, 54.5, 46.5, 48.5}, {true, 66.5, 46.5, 48.5}, {true, 7.5, 42.5, 60.5},
    {true, 27.5, 52.5, 58.5}, {true, 30.5, 42.5, 60.5}, {true, 42.5, 44.5, 60.5},
    {true, 54.5, 50.5, 60.5}, {true, 66.5, 50.5, 60.5}, {true, 78.5, 42.5, 60.5},
};
