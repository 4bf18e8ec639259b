// The fixed texts of table 2 in Czech and German: the page captions of the
// four category pages (which the painter prints), the row labels and the
// figures of a work-table row with the text row, relative to its block,
// where each stands.
#pragma once

struct TTextTab2 {
    const char* cesky;  // UTF-8
    const char* nemecky;
};

// The pages in notebook order: categories 1, 2, 3 and the total.
inline constexpr TTextTab2 kStrankyTab2[4] = {
    {"Les hospodářský", "Wirtschaftswald"},
    {"Les ochranný", "Schutzwald"},
    {"Les zvláštního určení", "Wald mit der Wohlfahrtswirkungen"},
    {"Celkem", "gesamt"},
};

// The ten rows of a block of age classes: the label, the work-table column
// and the mask of its figures; the row's text row within the block is
// 2 × (index + 3).
struct TRadekTab2 {
    TTextTab2 popis;
    const char* sloupec;
    const char* maska;
};

inline constexpr TRadekTab2 kRadkyTab2[10] = {
    {{"Zásoba", "Vorrat"}, "Zas_Jehl", "9.0"},
    {{"Těžba obnovní", "Verjüng.nutzung"}, "TO_Jehl", "9.0"},
    {{"Těžba výchovná", "Erziehungnutzung"}, "TV_Jehl", "9.0"},
    {{"Plocha porostní", "Bestandesfläche"}, "Plo_Por_Jehl", "9.2"},
    {{"Zásoba", "Vorrat"}, "Zas_List", "9.0"},
    {{"Těžba obnovní", "Verjüng.nutzung"}, "TO_List", "9.0"},
    {{"Těžba výchovná", "Erziehungsnutzung"}, "TV_List", "9.0"},
    {{"Plocha porostní", "Bestandesfläche"}, "Plo_Por_List", "9.2"},
    {{"Plocha těžební", "Nutzungsfläche"}, "Plo_Tez", "9.2"},
    {{"Zakmenění", "Bestockung"}, "Zakm", "9.2"},
};

inline constexpr TTextTab2 kTitulTab2[2] = {
    {"Tabulka: 2", "Tabelle: 2"},
    {"Základní údaje podle kategorií a věkových stupňů", "Grundangaben nach den Kategorien und Altesstufen"},
};
inline constexpr TTextTab2 kVekovyStupenTab2 = {"   Věkový stupeň", "   Altesstufe"};
inline constexpr TTextTab2 kJehlicnateTab2 = {"  jehličnaté", "  Nadelb.arten"};
inline constexpr TTextTab2 kListnateTab2 = {"  listnaté", "  Laubb.arten"};
inline constexpr TTextTab2 kObjemTab2 = {"m3 b.k.", "m3 rindenlos"};
inline constexpr TTextTab2 kHolinaTab2 = {"Holina", "Blösse"};
// Printed in Czech only.
inline constexpr const char* kBezVyberneho = "V tabulce nejsou zahrnuty údaje výběrného lesa";
