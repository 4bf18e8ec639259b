// The fixed texts of table 3 in Czech and German and the places of the
// headings of its site-class page. The markers of the paged and selection
// forest and the tab captions are Czech only.
#pragma once

struct TTextTab3 {
    const char* cesky;  // UTF-8
    const char* nemecky;
};

inline constexpr TTextTab3 kTabulkaTab3 = {"Tabulka: 3", "Tabelle: 3"};
inline constexpr TTextTab3 kNadpisPlochaTab3 = {"Porostní plocha podle dřevin a věkových stupňů",
                                                "Bestandesfläche nach den Holzarten und Altesstufen"};
inline constexpr TTextTab3 kNadpisBonitaTab3 = {"Základní údaje podle dřevin", "Bestandesfläche nach den Holzarten"};
inline constexpr TTextTab3 kDrevinaTab3 = {"Dřevina", "Holzart"};
inline constexpr TTextTab3 kVekovyTab3 = {"Věkový", "Altes-"};
inline constexpr TTextTab3 kStupenTab3 = {"stupeň", "stufe"};
inline constexpr TTextTab3 kHolinaTab3 = {"Holina[ha]", "Blösse[ha]"};

inline constexpr const char* kPasecnyLes = "pasečný les";
inline constexpr const char* kVybernyLes = "výběrný les";
inline constexpr const char* kListTab3 = "List ";

// The notebook pages of the print form and the page added for a unit with
// selection forest.
inline constexpr const char* kStrankyTab3[3] = {"Porostní plocha - str. 1", "Porostní plocha - str. 2",
                                                "Bonita a zásoba"};
inline constexpr const char* kStrankaVyberTab3 = "Výběrný les";

// A heading of page 3c or 3d: its text, column and row in each language,
// Arial 10 bold.
struct TNadpisTab3 {
    TTextTab3 text;
    double xCesky, xNemecky, y;
};

inline constexpr TNadpisTab3 kNadpisyBonitaTab3[] = {
    {{"Dřevina", "Holzart"}, 2.5, 2.5, 7},
    {{"bonita", "Bonität"}, 15.5, 15.5, 5},
    {{"zásoba", "Vorrat"}, 32.5, 32.5, 5},
    {{"plocha", "Fläche"}, 52.5, 52.5, 5},
    {{"m3 b.k.", "m3 rindenlos"}, 26.5, 24.5, 7},
    {{"%", "%"}, 39.5, 39.5, 7},
    {{"ha", "ha"}, 48.5, 48.5, 7},
    {{"%", "%"}, 59.5, 59.5, 7},
};

// The column numbers of page 3c or 3d, Arial 8, on row 9.
inline constexpr double kCislaSloupcuTab3[5] = {18.5, 29.5, 39.5, 49.5, 59.5};

// The columns of pages 3c and 3d: the whole unit, and the selection forest.
struct TSloupceBonity {
    const char* holina;
    const char* plocha;
    const char* bonita;
    const char* zasoba;
    const char* zasProc;
    const char* ploProc;
};
inline constexpr TSloupceBonity kSloupceBonity[2] = {
    {"Holina", "Celk", "Bonita", "Zasoba", "ZasProc", "PloProc"},
    {"Holina_vyb", "Plocha_vyb", "Bonita_vyb", "Zasoba_vyb", "ZasProc_vyb", "PloProc_vyb"},
};
