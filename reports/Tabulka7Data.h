// The fixed captions of table 7 (the figures for setting the allowable cut)
// in Czech and German, with their places in character cells and text rows.
#pragma once

// A column heading, Arial bold italic 10. `vpravo`: the text ends at x;
// otherwise it starts there. An empty text draws nothing.
struct TNadpisTab7 {
    const char* cesky;  // UTF-8
    const char* nemecky;
    double x, y;
    bool vpravo;
};

inline constexpr TNadpisTab7 kNadpisyTab7[] = {
    {"Plocha", "Fläche", 29, 8, true},
    {"Těžba předm.", "Vornutzung", 45, 8, true},
    {"umíst.", "angeführte", 39, 9, true},
    {"dle %", "nach %", 49, 9, true},
    {"Těžba mýtní", "Endnutzung", 57, 8, false},
    {"umíst.", "angeführte", 59, 9, true},
    {"dle %", "nach %", 69, 9, true},
    {"Těžba dle", "Nutzung", 82, 8, true},
    {"norm.pas.", "nach normal.", 82, 9, true},
    {"", "Schlagfläche", 82, 10, true},
    {"plocha", "Fläche", 92, 9, true},
    {"zásoba", "Vorrat", 102, 9, true},
    {"Mýtní porosty", "Bestände im Abtriebsalter", 103, 8, true},
};

// The row labels; items 3, 4 and 8 get the suffix of the inductively
// derived subcategories in Czech.
struct TPopisRadkuTab7 {
    const char* cesky;
    const char* nemecky;
};

inline constexpr TPopisRadkuTab7 kPopisyRadkuTab7[11] = {
    {"Les hospodářský", "Wirtschaftswald"},
    {"Les zvl. určení", "Wald mit der Wohlfahrtwir-"},
    {"Celkem", "Gesamt"},
    {" mimo §8 odst.12", " ausser §8 abs.12"},
    {" mimo §8 odst.12", " kungen ausser §8 abs.12"},
    {"Dolní mez", "Niedergrenze"},
    {"Horní mez", "Ordergrenze"},
    {"Les Ochranný", "Schutzwald"},
    {" NP a CHKO (§8 odst.12)", " kungen - nur §8 odst.12"},
    {"NPR, PR a 1.zóny", "Wald mit der Wohlfahrtwir-"},
    {"Celkem", "Gesamt"},
};
inline constexpr bool kPopisSPriponou[11] = {false, false, false, true, true, false, false, false, true, false, false};

// The labels of the averages, from column 35.
struct TPrumerTab7 {
    const char* cesky;
    const char* nemecky;
    double y;
};

inline constexpr TPrumerTab7 kPrumeryTab7[] = {
    {"Průměrné obmýtí", "Durchschnittl. Umtriebsalter", 32},
    {"Průměrná obnovní doba", "Durchschnittl. Verjüngzeit", 33},
    {"Průměrná zásoba mýtních porostů", "Durchschnittl. Vorrat der umtriebsreifen Beständen", 35},
    {"Plocha z normální paseky", "Entstandene Fläche von der normal. Schlagfläche", 36},
};
