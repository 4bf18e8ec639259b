/*
 * Passes the spreadsheet calls of the office-outputs interface on to two sets of routines: the
 * table workbooks go to UTabExc and the object-level calls go to UExcelOle. Where UExcelOle fills
 * an out-parameter, the result comes back as a returned reference instead. Only ExcelList and
 * ExcelPojmenujList work on the workbook objects themselves. They first check that the workbook
 * (and the sheet) are still open and raise EVariantInvalidOpError if not, then call the office
 * layer's workbook directly.
 */
#include "export/ExcelVystupy.h"

#include "export/UExcelOle.h"
#include "export/UTabExc.h"

void TExcelVystupy::ExcelTab1(const TSeznamKategorii& seznamKategorii)
{
    UTabExc::ExcelTab1(seznamKategorii);
}

void TExcelVystupy::ExcelEtat(const TZaznEtat& zaznEtat)
{
    UTabExc::ExcelEtat(zaznEtat);
}

void TExcelVystupy::ExcelTab2(const TSumTab2& sumTab2)
{
    UTabExc::ExcelTab2(sumTab2);
}

void TExcelVystupy::ExcelTab3(const TUdaje& udaje)
{
    UTabExc::ExcelTab3(udaje);
}

void TExcelVystupy::ExcelTab4(const TSezKatU& sezKatU)
{
    UTabExc::ExcelTab4(sezKatU);
}

void TExcelVystupy::ExcelTab5(TSumTab5 sumTab)
{
    UTabExc::ExcelTab5(sumTab);
}

void TExcelVystupy::ExcelTab6(const TSeznamKatastru& sezKat)
{
    UTabExc::ExcelTab6(sezKat);
}

void TExcelVystupy::ExcelPripravSesity()
{
    UTabExc::ExcelPripravSesity();
}

void TExcelVystupy::ExcelVytvor(TExcelVariant& aplikace)
{
    UExcelOle::ExcelVytvor(aplikace);
}

// The reference UExcelOle::ExcelPridejSesit fills is returned. An empty or non-application
// `aplikace` throws EVariantInvalidOpError there, so an empty reference never comes back silently.
TExcelVariant TExcelVystupy::ExcelPridejSesit(const TExcelVariant& aplikace)
{
    TExcelVariant sesit;
    UExcelOle::ExcelPridejSesit(aplikace, sesit);
    return sesit;
}

// The sheet is added after the workbook's current last sheet. A closed workbook throws before
// anything is added.
TExcelVariant TExcelVystupy::ExcelPridejListNaKonec(const TExcelVariant& sesit, const QString& nazev)
{
    TExcelVariant list;
    UExcelOle::ExcelPridejListNaKonec(sesit, nazev, list);
    return list;
}

void TExcelVystupy::ExcelZapisText(const TExcelVariant& list, int radek, int sloupec, const QString& text)
{
    UExcelOle::ExcelZapisText(list, radek, sloupec, text);
}

void TExcelVystupy::ExcelZapisInt(const TExcelVariant& list, int radek, int sloupec, int hodnota)
{
    UExcelOle::ExcelZapisInt(list, radek, sloupec, hodnota);
}

void TExcelVystupy::ExcelZapisReal(const TExcelVariant& list, int radek, int sloupec, double hodnota)
{
    UExcelOle::ExcelZapisReal(list, radek, sloupec, hodnota);
}

void TExcelVystupy::ExcelZapisRealFormat(const TExcelVariant& list, int radek, int sloupec, double hodnota,
                                         const QString& format)
{
    UExcelOle::ExcelZapisRealFormat(list, radek, sloupec, hodnota, format);
}

void TExcelVystupy::ExcelUlozSesitJako(const TExcelVariant& sesit, const QString& soubor)
{
    UExcelOle::ExcelUlozSesitJako(sesit, soubor);
}

// Reads the application object's Version field, which starts as "16.0". Aplikace throws if the
// reference holds no application.
QString TExcelVystupy::ExcelVerze(const TExcelVariant& aplikace)
{
    return UExcelOle::Aplikace(aplikace).Version;
}

// UExcelOle numbers sheets from 1 to SheetCount(), and `cislo` is handed to that lookup unchanged.
TExcelVariant TExcelVystupy::ExcelList(const TExcelVariant& sesit, int cislo)
{
    UExcelOle::TExcelSesit& s = UExcelOle::Sesit(sesit);
    // ExcelZavriSesit resets Kniha but leaves the workbook object alive, so this check is what
    // stops work on a closed workbook.
    if (!s.Kniha)
        throw EVariantInvalidOpError(QStringLiteral("Neplatná operace s variantou"));
    auto list = std::make_shared<UExcelOle::TExcelList>();
    // The sheet keeps a shared link to its workbook object, so later calls (Bunky in UExcelOle,
    // ExcelPojmenujList) can check that the workbook is still open.
    list->Parent = std::static_pointer_cast<UExcelOle::TExcelSesit>(sesit);
    list->List = s.Kniha->Sheet(cislo);
    return list;
}

void TExcelVystupy::ExcelPojmenujList(const TExcelVariant& list, const QString& nazev)
{
    UExcelOle::TExcelList& l = UExcelOle::List(list);
    // Same check as Bunky in UExcelOle. A sheet with no workbook object, with a closed workbook or
    // with no sheet is rejected before the rename.
    if (!l.Parent || !l.Parent->Kniha || !l.List)
        throw EVariantInvalidOpError(QStringLiteral("Neplatná operace s variantou"));
    l.Parent->Kniha->Rename(*l.List, nazev);
}

void TExcelVystupy::ExcelPismoListu(const TExcelVariant& list, const QString& pismo, int velikost)
{
    // The integer size widens to double; PismoBunek sets name and size for all cells of the sheet.
    UExcelOle::PismoBunek(list, pismo, velikost);
}

void TExcelVystupy::ExcelZavriSesit(const TExcelVariant& aplikace, TExcelVariant& sesit)
{
    // `sesit` is taken by reference because ExcelZavriSesit empties it.
    UExcelOle::ExcelZavriSesit(aplikace, sesit);
}
