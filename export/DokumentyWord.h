// The Word outputs the user can choose: the 19 items of the settings list,
// in list order, each with the writer calls it makes, its template in the
// program folder and its document in the work folder. The item's index is
// its place here and its value under [Word seznam] of "Quib.ini".
#pragma once

#include <array>

// The writers of the documents (each later filled by its own writer).
enum class TZapisovacWord { WTab0, WTab1, WTab2, WTab3, WTab4, WTab5, WTab6, WEtat, WMeldr, WDuvTO, WZales, WZaldr, WGenKl, WVychova };
inline constexpr int kPocetZapisovacuWord = 14;

// How an item calls its writer: once with the argument, or twice, first for
// the total area (false) and then for the actual area (true).
enum class TVolaniWord { Jednou, DvakratPlochy };

struct TDokumentWord {
    const char* text;  // the item text of the list, blanks included
    TZapisovacWord zapisovac;
    TVolaniWord volani;
    int argument;         // of the single call (a flag as 0/1 or the afforestation kind)
    const char* Sablona;  // template in the program folder
    const char* Vystup;   // document in the work folder
};

inline constexpr int kPocetDokumentuWord = 19;
// The items up to this index are the statutory tables ("Tabulka ..."); only
// their total-area documents are joined.
inline constexpr int kPosledniTabulkaWord = 7;

inline constexpr std::array<TDokumentWord, kPocetDokumentuWord> DokumentyWord = {{
    {"Tabulka 0    Titulní list", TZapisovacWord::WTab0, TVolaniWord::Jednou, 0, "ftab0.docx", "Tabulka0.docx"},
    {"Tabulka 1    Základní údaje podle kategorií lesa", TZapisovacWord::WTab1, TVolaniWord::Jednou, 0, "ftab1.docx",
     "Tabulka1.docx"},
    {"Tabulka 2    Základní údaje podle kategorií a věkových stupňů", TZapisovacWord::WTab2,
     TVolaniWord::DvakratPlochy, 0, "ftab2.docx", "Tabulka2.docx"},
    {"Tabulka 3    Základní údaje podle dřevin", TZapisovacWord::WTab3, TVolaniWord::DvakratPlochy, 0, "ftab3.docx",
     "Tabulka3.docx"},
    {"Tabulka 4    Základní údaje dle kategorie lesa a obmýtí", TZapisovacWord::WTab4, TVolaniWord::DvakratPlochy, 0,
     "ftab4.docx", "Tabulka4.docx"},
    {"Tabulka 5    Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa", TZapisovacWord::WTab5,
     TVolaniWord::DvakratPlochy, 0, "ftab5.docx", "Tabulka5.docx"},
    {"Tabulka 6    Výčet zaujatých katastrálních území", TZapisovacWord::WTab6, TVolaniWord::Jednou, 0, "ftab6.docx",
     "Tabulka6.docx"},
    {"Tabulka 7    Těžební ukazatelé", TZapisovacWord::WEtat, TVolaniWord::DvakratPlochy, 0, "ftab7.docx",
     "Tabulka7.docx"},
    {"Sestava 8    Meliorační dřeviny - podíl MZD nedodržen", TZapisovacWord::WMeldr, TVolaniWord::Jednou, 0,
     "fMelDr.docx", "SMelDr.docx"},
    {"Sestava 9    Meliorační dřeviny - podíl MZD překročen", TZapisovacWord::WMeldr, TVolaniWord::Jednou, 1,
     "fMelDr.docx", "SMelDr_h.docx"},
    {"Sestava 10   Odchylky těžby obnovní - jen umístěná těžba", TZapisovacWord::WDuvTO, TVolaniWord::Jednou, 0,
     "fDuvTO.docx", "SDuvTO.docx"},
    {"Sestava 11  Odchylky těžby obnovní - včetně neumístěné těžby", TZapisovacWord::WDuvTO, TVolaniWord::Jednou, 1,
     "fDuvTO.docx", "SDuvTO_N.docx"},
    {"Sestava 12  Plánované zalesnění", TZapisovacWord::WZales, TVolaniWord::Jednou, 0, "fZales.docx", "SZales.docx"},
    {"Sestava 13  Zalesnění holin", TZapisovacWord::WZales, TVolaniWord::Jednou, 1, "fZales.docx", "SHolina.docx"},
    {"Sestava 14  Vylepšení", TZapisovacWord::WZales, TVolaniWord::Jednou, 2, "fZales.docx", "SVyleps.docx"},
    {"Sestava 15  Zalesnění z těžby", TZapisovacWord::WZales, TVolaniWord::Jednou, 3, "fZales.docx", "SZTezby.docx"},
    {"Sestava 16  Zalesnění po dřevinách", TZapisovacWord::WZaldr, TVolaniWord::Jednou, 0, "fZalDr.docx",
     "SZalDr.docx"},
    {"Sestava 17  Fenotypové třídy", TZapisovacWord::WGenKl, TVolaniWord::Jednou, 0, "fGenKl.docx", "SGenKl.docx"},
    {"Sestava 18  Minimální rozsah výchovy do 40 let", TZapisovacWord::WVychova, TVolaniWord::Jednou, 0,
     "fVychova.docx", "SVychova.docx"},
}};
