// The fixed captions of the seven sheets of the table workbooks: each a cell
// and its text, in the order the writers put them down. Texts are UTF-8;
// trailing blanks are part of the captions (they widen the merged-looking
// headings of the spreadsheet).
#pragma once

namespace UTabExc {

struct TPopisBunky {
    int radek;
    int sloupec;
    const char* text;
};

// The sheet names with their order keys.
struct TListTabulky {
    const char* nazev;
    int poradi;
};
inline constexpr TListTabulky kListy[] = {
    {"Tezebni ukazatele", 1}, {"Tabulka_1", 2}, {"Tabulka_2", 3}, {"Tabulka_3", 4},
    {"Tabulka_4", 5},         {"Tabulka_5", 6}, {"Tabulka_6", 7},
};
inline constexpr int kPoradiCiziho = 100;

inline constexpr const char* kBezVyberneho = "V tabulce nejsou zahrnuty údaje výběrného lesa";

// ---- "Tabulka_1" ----
inline constexpr TPopisBunky kHlavickaTab1[] = {
    {2, 1, "Kategorie"},
    {2, 2, "Plocha"},
    {2, 3, "Zásoba"},
    {2, 4, "Těžba umístěná          "},
    {3, 4, "Celková"},
    {3, 5, "Mýtní"},
    {3, 6, "Předmýtní"},
    {2, 7, "Probírky          "},
    {3, 7, "Celkem"},
    {3, 8, "naléh. do 40 let"},  // in size 8
    {2, 9, "Prořezávky"},
    {2, 10, "Zalesnění          "},
    {3, 10, "Holiny"},
    {3, 11, "Z těžby"},
};
// Rows of table 1 after the header: category entries 1 to 15 with the sum
// rows and the rows left for the group captions.
enum class TRadekTab1 { Kategorie, Soucet, Prazdny };
struct TRozvrhTab1 {
    TRadekTab1 druh;
    int pocetSectenych;  // sum rows: how many rows above it covers
};
inline constexpr TRozvrhTab1 kRozvrhTab1[] = {
    {TRadekTab1::Kategorie, 0},                                                            // 4: "10"
    {TRadekTab1::Prazdny, 0},                                                              // 5
    {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0},   // 6-8: "21a"-"21c"
    {TRadekTab1::Soucet, 3},                                                               // 9
    {TRadekTab1::Prazdny, 0},                                                              // 10
    {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0},   // 11-13: "31a"-"31c"
    {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0},   // 14-21: "32a"-"32h"
    {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0},
    {TRadekTab1::Kategorie, 0}, {TRadekTab1::Kategorie, 0},
    {TRadekTab1::Soucet, 11},  // 22
};
inline constexpr int kPrvniRadekTab1 = 4;
inline constexpr int kSloupceFitTab1[] = {1, 6, 8, 9};
inline constexpr TPopisBunky kPopisySkupinTab1[] = {
    {5, 1, "Les Ochranný"},
    {10, 1, "Les zvláštního určení"},
};
inline constexpr int kRadekCelkemTab1 = 25;
inline constexpr const char* kCelkemTab1 = "CELKEM";
inline constexpr int kRadekEtatu = 27;
inline constexpr const char* kMaximalniTezby = "Maximální výše těžeb";

// ---- "Tezebni ukazatele" ----
inline constexpr TPopisBunky kHlavickaEtat[] = {
    {2, 1, "Kategorie"},
    {2, 2, "Plocha"},
    {2, 3, "Těžba předmýtní"},
    {3, 3, "Umístěná"},
    {3, 4, "dle %"},
    {2, 5, "Těžba mýtní                  "},
    {3, 5, "Umístěná"},
    {3, 6, "dle %"},
    {3, 7, "dle norm. paseky"},
    {2, 8, "Mýtní porosty"},
    {3, 8, "Plocha"},
    {3, 9, "Zásoba"},
    {2, 10, "Norm. paseka"},
};
// The groups written, from row 4 on; the rest of the groups are left out.
struct TRadekEtatu {
    int skupina;  // a TEtKat
    const char* popis;
    bool vsechnySloupce;  // columns D and F to J as well
};
inline constexpr TRadekEtatu kRadkyEtatu[] = {
    {0 /*HospL*/, "Hospodářský", true}, {1 /*ZvUL*/, "Zvl_urč.", true}, {2 /*SHosp*/, "Hosp+ZU", true},
    {3 /*OchL*/, "Ochranný", false},    {4 /*ZvUP*/, "Zóny", false},    {5 /*SOchr*/, "Ochr+zóny", false},
    {6 /*Celk*/, "Celkem", false},
};
inline constexpr TPopisBunky kPrumeryEtatu[] = {
    {12, 1, "Průměrné obmýtí"},
    {13, 1, "Průměrná obnovní doba"},
    {14, 1, "Hektarová zásoba mýtních porostů"},
};
inline constexpr TPopisBunky kVybernyLesEtatu[] = {
    {16, 2, "Plocha"},
    {16, 3, "Zásoba"},
    {16, 4, "Těžba umístěná"},
    {17, 1, "Výběrný les"},
};

// ---- "Tabulka_2" ----
inline constexpr int kBlokyTab2[] = {1, 2, 3, 0};  // category indexes in block order
inline constexpr int kPrvniRadekBlokuTab2 = 3;
inline constexpr int kRadkuBlokuTab2 = 19;  // 18 rows and the empty one
// One row of a block: caption, source of columns B to S, format.
enum class TZdrojTab2 {
    Zadny,
    Hodnota,    // one value of the class
    Soucet,     // conifer plus broadleaf value
    Plocha,     // the area of the workbook's kind (conifer or broadleaf)
    SoucetPloch,
    Zakmeneni,
};
struct TRadekTab2 {
    const char* popis;       // null: the area caption of the workbook's kind
    TZdrojTab2 zdroj;
    int hodnota;             // TSloupecTab2 of the value (conifer one for sums)
    int hodnota2;            // the broadleaf one for sums
    bool dvaDesetinne;
};
inline constexpr TRadekTab2 kRadkyTab2[] = {
    {nullptr, TZdrojTab2::Zadny, 0, 0, false},  // "Kategorie n"
    {"Jehličnaté", TZdrojTab2::Zadny, 0, 0, false},
    {"Zásoba", TZdrojTab2::Hodnota, 0 /*st2ZasJehl*/, 0, false},
    {"Těžba obnovní", TZdrojTab2::Hodnota, 1 /*st2TOJehl*/, 0, false},
    {"Těžba výchovná", TZdrojTab2::Hodnota, 2 /*st2TVJehl*/, 0, false},
    {nullptr, TZdrojTab2::Plocha, 3 /*st2PloJehl*/, 4 /*st2PloSkutJehl*/, true},
    {"Listnaté", TZdrojTab2::Zadny, 0, 0, false},
    {"Zásoba", TZdrojTab2::Hodnota, 5 /*st2ZasList*/, 0, false},
    {"Těžba obnovní", TZdrojTab2::Hodnota, 6 /*st2TOList*/, 0, false},
    {"Těžba výchovná", TZdrojTab2::Hodnota, 7 /*st2TVList*/, 0, false},
    {nullptr, TZdrojTab2::Plocha, 8 /*st2PloList*/, 9 /*st2PloSkutList*/, true},
    {"Celkem", TZdrojTab2::Zadny, 0, 0, false},
    {"Zásoba", TZdrojTab2::Soucet, 0 /*st2ZasJehl*/, 5 /*st2ZasList*/, false},
    {"Těžba obnovní", TZdrojTab2::Soucet, 1 /*st2TOJehl*/, 6 /*st2TOList*/, false},
    {"Těžba výchovná", TZdrojTab2::Soucet, 2 /*st2TVJehl*/, 7 /*st2TVList*/, false},
    {nullptr, TZdrojTab2::SoucetPloch, 0, 0, true},
    {"Těžební plocha", TZdrojTab2::Hodnota, 10 /*st2PloTez*/, 0, true},
    {"Zakmenění", TZdrojTab2::Zakmeneni, 0, 0, true},
};
inline constexpr const char* kPlochaPorostni = "Plocha porostní";
inline constexpr const char* kPlochaSkutecna = "Plocha skutečná";

// ---- "Tabulka_3" ----
inline constexpr int kPrvniRadekTab3 = 5;
inline constexpr TPopisBunky kHlavickaTab3[] = {
    {2, 1, "Dřevina"},
    {2, 2, "Věkové stupně"},
    {3, 19, "Celkem"},
    {3, 20, "Zásoba"},
    {3, 21, "Průměrná bonita"},
    {4, 1, "Skupiny dřevin podle SLHP"},
};
inline constexpr const char* kNormalniPlocha = "Normální plocha";
inline constexpr const char* kHolina = "Holina";
inline constexpr const char* kDetailniDreviny = "Detailní dřeviny";

// ---- "Tabulka_4" ----
inline constexpr TPopisBunky kHlavickaTab4[] = {
    {2, 1, "Kategorie"},
    {2, 2, "Obmýtí"},
    {2, 3, "Plocha"},
    {2, 4, "              Zásoba              "},
    {3, 4, "jehličnaté"},
    {3, 5, "listnaté"},
    {3, 6, "celkem"},
};
inline constexpr const char* kSkutecna = "skutečná";  // C3 of tables 4 and 5 in the actual-area workbook

// ---- "Tabulka_5" ----
inline constexpr TPopisBunky kHlavickaTab5[] = {
    {2, 1, "Kategorie lesa"},
    {2, 2, "Tvar lesa"},
    {2, 3, "Plocha"},
    {2, 4, "              Zásoba              "},
    {3, 4, "jehličnatá"},
    {3, 5, "listnatá"},
    {3, 6, "celkem"},
    {4, 1, "Hospodářský způsob holosečný, násečný a podrostní"},
    {21, 1, "Hospodářský způsob výběrný"},
};
inline constexpr const char* kKategorieTab5[] = {"Hospodářský", "Ochranný", "Zvláštního určení", "Celkem"};
inline constexpr const char* kTvaryTab5[] = {"Vysoký", "Nízký", "Střední", "Celkem"};

// ---- "Tabulka_6" ----
inline constexpr TPopisBunky kHlavickaTab6[] = {
    {2, 1, "Katastr                    "},
    {3, 1, "Název"},
    {3, 2, "Kód"},
    {2, 3, "Plocha                              "},
    {3, 3, "porostní"},
    {3, 4, "bezlesí"},
    {3, 5, "jiné poz."},
    {2, 6, "Výměra                              "},
    {3, 6, "porostní"},
    {3, 7, "bezlesí"},
    {3, 8, "jiné poz."},
};

}  // namespace UTabExc
