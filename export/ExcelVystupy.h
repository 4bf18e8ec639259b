// The office outputs' spreadsheet side: the workbooks of the computed tables
// ("Tabulky.xlsx", "Tabulky_skutp.xlsx", UTabExc.h) and the helpers over the
// automation routines through which the recapitulation's workbook
// ("TRekap.xlsx") is written. The other office outputs keep the interface's
// do-nothing defaults here.
#pragma once

#include "app/KancelarskeVystupy.h"
#include "export/USestRTF.h"

class TExcelVystupy : public TKancelarskeVystupy {
public:
    void ExcelTab1(const TSeznamKategorii& seznamKategorii) override;
    void ExcelEtat(const TZaznEtat& zaznEtat) override;
    void ExcelTab2(const TSumTab2& sumTab2) override;
    void ExcelTab3(const TUdaje& udaje) override;
    void ExcelTab4(const TSezKatU& sezKatU) override;
    void ExcelTab5(TSumTab5 sumTab) override;
    void ExcelTab6(const TSeznamKatastru& sezKat) override;
    void ExcelPripravSesity() override;

    void ExcelVytvor(TExcelVariant& aplikace) override;
    TExcelVariant ExcelPridejSesit(const TExcelVariant& aplikace) override;
    TExcelVariant ExcelPridejListNaKonec(const TExcelVariant& sesit, const QString& nazev) override;
    void ExcelZapisText(const TExcelVariant& list, int radek, int sloupec, const QString& text) override;
    void ExcelZapisInt(const TExcelVariant& list, int radek, int sloupec, int hodnota) override;
    void ExcelZapisReal(const TExcelVariant& list, int radek, int sloupec, double hodnota) override;
    void ExcelZapisRealFormat(const TExcelVariant& list, int radek, int sloupec, double hodnota,
                              const QString& format) override;
    void ExcelUlozSesitJako(const TExcelVariant& sesit, const QString& soubor) override;
    QString ExcelVerze(const TExcelVariant& aplikace) override;
    TExcelVariant ExcelList(const TExcelVariant& sesit, int cislo) override;
    void ExcelPojmenujList(const TExcelVariant& list, const QString& nazev) override;
    void ExcelPismoListu(const TExcelVariant& list, const QString& pismo, int velikost) override;
    void ExcelZavriSesit(const TExcelVariant& aplikace, TExcelVariant& sesit) override;

    // The RTF reports of the special tables, composed and saved by the report
    // object `FSestRTF` (ExcelVystupyRtf.cpp).
    void MelDRTF() override;
    void DuvTORTF(bool vcetneNeumistene) override;
    void Zalesneni(TDruhZal druh) override;
    void ZalDrevin() override;
    void GenKl() override;
    void vychova() override;
    void UlozRTF(const QString& slozka) override;
    TFSestRTF FSestRTF;
};
