// What the application asks of the office outputs: the Excel workbooks of
// the computed tables and the spreadsheet helpers, the RTF reports, and the
// Word documents.
//
// Rules the callers rely on:
// - One service in force, `KancelarskeVystupy()`; the program installs the
//   real one, and until it does the installed default does nothing: it
//   writes no file and shows no message. Its `ExcelVytvor` leaves the
//   application empty (without the failure message the real one shows when
//   the spreadsheet program cannot start), so callers take their "nothing
//   more happens" path; its Word probe answers no, so "Dokumenty Word"
//   stays disabled.
// - A spreadsheet object (application, workbook or sheet) is held in a
//   `TExcelVariant`; empty means none.
// - The RTF reports build one report at a time; `UlozRTF` saves the report
//   built last under its own file name `JmenoRTF` in the folder given.
#pragma once

#include "app/ZaznamyVypoctu.h"

#include <QString>

#include <map>
#include <memory>

// An object of the spreadsheet program; implementations derive from it.
class TExcelObjekt {
public:
    virtual ~TExcelObjekt() = default;
};
using TExcelVariant = std::shared_ptr<TExcelObjekt>;

// The cadastral territories of table 6 by their key, as the run keeps them.
using TSeznamKatastru = std::map<QString, std::unique_ptr<TZazKat>>;

class TKancelarskeVystupy {
public:
    virtual ~TKancelarskeVystupy() = default;

    // ---- Excel workbooks of the tables ("Tabulky.xlsx", "Tabulky_skutp.xlsx") ----
    // Table 1 into the sheets "Tabulka_1" of both workbooks in turn.
    virtual void ExcelTab1(const TSeznamKategorii& seznamKategorii) {}
    // The harvest indicators into the sheets "Tezebni ukazatele" of both workbooks.
    virtual void ExcelEtat(const TZaznEtat& zaznEtat) {}
    // Table 2 from its completed sums (the unit total in block 0).
    virtual void ExcelTab2(const TSumTab2& sumTab2) {}
    // Table 3 from its accumulators with the totals and the normal areas.
    virtual void ExcelTab3(const TUdaje& udaje) {}
    // Table 4 from the records by category group and rotation, each with
    // its total growing stock, before they are written and freed.
    virtual void ExcelTab4(const TSezKatU& sezKatU) {}
    // Table 5 into the sheets "Tabulka_5" of both workbooks in turn.
    virtual void ExcelTab5(TSumTab5 sumTab) {}
    // Table 6 into the sheets "Tabulka_6" of both workbooks in turn.
    virtual void ExcelTab6(const TSeznamKatastru& sezKat) {}
    // Keeps only the sheets "Tezebni ukazatele" and "Tabulka_1" to
    // "Tabulka_6" in that order, saves both workbooks and closes Excel.
    virtual void ExcelPripravSesity() {}

    // ---- the spreadsheet helpers ----
    // Starts the spreadsheet program into `aplikace`; on failure shows the
    // reason and leaves it empty.
    virtual void ExcelVytvor(TExcelVariant& aplikace) { aplikace.reset(); }
    virtual TExcelVariant ExcelPridejSesit(const TExcelVariant& aplikace) { return {}; }
    // A sheet named `nazev` after the workbook's last one.
    virtual TExcelVariant ExcelPridejListNaKonec(const TExcelVariant& sesit, const QString& nazev) { return {}; }
    virtual void ExcelZapisText(const TExcelVariant& list, int radek, int sloupec, const QString& text) {}
    virtual void ExcelZapisInt(const TExcelVariant& list, int radek, int sloupec, int hodnota) {}
    virtual void ExcelZapisReal(const TExcelVariant& list, int radek, int sloupec, double hodnota) {}
    // The value and the cell's number format.
    virtual void ExcelZapisRealFormat(const TExcelVariant& list, int radek, int sloupec, double hodnota,
                                      const QString& format)
    {
    }
    virtual void ExcelUlozSesitJako(const TExcelVariant& sesit, const QString& soubor) {}
    // The version the program reports, as its text ("16.0").
    virtual QString ExcelVerze(const TExcelVariant& aplikace) { return {}; }
    // The workbook's sheet by its number, from 1.
    virtual TExcelVariant ExcelList(const TExcelVariant& sesit, int cislo) { return {}; }
    virtual void ExcelPojmenujList(const TExcelVariant& list, const QString& nazev) {}
    // The font of all the sheet's cells.
    virtual void ExcelPismoListu(const TExcelVariant& list, const QString& pismo, int velikost) {}
    // Closes the workbook without saving and empties `sesit`; the program
    // is hidden when no workbook is left open.
    virtual void ExcelZavriSesit(const TExcelVariant& aplikace, TExcelVariant& sesit) { sesit.reset(); }

    // ---- RTF reports (`TFSestRTF`) ----
    virtual void MelDRTF() {}
    virtual void DuvTORTF(bool vcetneNeumistene) {}
    virtual void Zalesneni(TDruhZal druh) {}
    virtual void ZalDrevin() {}
    virtual void GenKl() {}
    // Prints `NazevLHC` and `PlatnostLHP`, which the caller sets first.
    virtual void vychova() {}
    // Saves the report built last as `JmenoRTF` in the folder.
    virtual void UlozRTF(const QString& slozka) {}
    QString NazevLHC;
    QString PlatnostLHP;
    QString JmenoRTF;

    // ---- Word documents (`TFWordOle`) ----
    // Probes Word; sets `isWordOle` when a usable one answered.
    virtual void TestWord() { isWordOle = false; }
    // The settings dialog "Nastavení výstupů do dokumentu MS Word", modal.
    virtual void NastaveniWord() {}
    // The chosen Word outputs of the loaded, computed unit.
    virtual void NaplnWord() {}
    bool isWordOle = false;
};

// The service in force (never null: the do-nothing default until one is installed).
TKancelarskeVystupy& KancelarskeVystupy();
// Installs a service; returns the previous one. Null restores the default.
std::shared_ptr<TKancelarskeVystupy> NastavKancelarskeVystupy(std::shared_ptr<TKancelarskeVystupy> vystupy);

// The helpers under the names the callers use.
inline void ExcelVytvor(TExcelVariant& aplikace)
{
    KancelarskeVystupy().ExcelVytvor(aplikace);
}
inline bool ExcelJePrirazen(const TExcelVariant& v)
{
    return v != nullptr;
}
inline TExcelVariant ExcelPridejSesit(const TExcelVariant& aplikace)
{
    return KancelarskeVystupy().ExcelPridejSesit(aplikace);
}
inline TExcelVariant ExcelPridejListNaKonec(const TExcelVariant& sesit, const QString& nazev)
{
    return KancelarskeVystupy().ExcelPridejListNaKonec(sesit, nazev);
}
inline void ExcelZapisText(const TExcelVariant& list, int radek, int sloupec, const QString& text)
{
    KancelarskeVystupy().ExcelZapisText(list, radek, sloupec, text);
}
inline void ExcelZapisInt(const TExcelVariant& list, int radek, int sloupec, int hodnota)
{
    KancelarskeVystupy().ExcelZapisInt(list, radek, sloupec, hodnota);
}
inline void ExcelZapisReal(const TExcelVariant& list, int radek, int sloupec, double hodnota)
{
    KancelarskeVystupy().ExcelZapisReal(list, radek, sloupec, hodnota);
}
inline void ExcelZapisRealFormat(const TExcelVariant& list, int radek, int sloupec, double hodnota,
                                 const QString& format)
{
    KancelarskeVystupy().ExcelZapisRealFormat(list, radek, sloupec, hodnota, format);
}
inline void ExcelUlozSesitJako(const TExcelVariant& sesit, const QString& soubor)
{
    KancelarskeVystupy().ExcelUlozSesitJako(sesit, soubor);
}
inline void ExcelZavriSesit(const TExcelVariant& aplikace, TExcelVariant& sesit)
{
    KancelarskeVystupy().ExcelZavriSesit(aplikace, sesit);
}
inline QString ExcelVerze(const TExcelVariant& aplikace)
{
    return KancelarskeVystupy().ExcelVerze(aplikace);
}
inline TExcelVariant ExcelList(const TExcelVariant& sesit, int cislo)
{
    return KancelarskeVystupy().ExcelList(sesit, cislo);
}
inline void ExcelPojmenujList(const TExcelVariant& list, const QString& nazev)
{
    KancelarskeVystupy().ExcelPojmenujList(list, nazev);
}
inline void ExcelPismoListu(const TExcelVariant& list, const QString& pismo, int velikost)
{
    KancelarskeVystupy().ExcelPismoListu(list, pismo, velikost);
}
