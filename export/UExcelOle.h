// The spreadsheet automation layer: free routines that start the spreadsheet
// program, open, add, save and close workbooks, find, add, delete, move and
// clear sheets, and write numbers, texts and formulas into single cells.
// The program is our own: an application object over the office layer's
// .xlsx workbooks.
//
// Rules the callers rely on:
// - Every object (application, workbook, sheet) is held in a reference
//   (`TExcelVariant`) that is empty until assigned; any call on an empty
//   reference, or on a reference to another kind of object, raises
//   EVariantInvalidOpError.
// - The application answers `Version` "16.0", starts invisible and keeps
//   `Visible`, `DisplayAlerts` and its open workbooks; closing the last open
//   workbook hides it. Nothing calls Quit: the application lives as long as
//   its references.
// - `ExcelVytvor` and `ExcelOtevriSesit` catch their failures, show the
//   error's text through the user-interaction service and leave the
//   reference empty. Every other routine lets the office layer's
//   EOleException pass (deleting the last sheet, a sheet name taken, a file
//   that cannot be written).
// - Arguments that mean nothing here (the file format of SaveAs) are accepted
//   and ignored; workbooks are always written as .xlsx.
// - `ExcelZapisText` stores a text that the Czech setting reads as a number
//   (blanks around it allowed) as that number, as the spreadsheet program does
//   with a string given as a cell's value; any other text stays text.
#pragma once

#include <QString>
#include <QVariant>

#include <memory>
#include <vector>

#include "app/KancelarskeVystupy.h"
#include "platform/Exception.h"
#include "platform/office/XlsxWorkbook.h"

// A call on an empty reference or on an object that has no such member.
LHP_DECLARE_EXCEPTION(EVariantInvalidOpError, Exception)

namespace UExcelOle {

class TExcelSesit;

// The application object ("Excel.Application").
class TExcelAplikace : public TExcelObjekt {
public:
    QString Version = QStringLiteral("16.0");
    bool Visible = false;
    bool DisplayAlerts = true;
    std::vector<std::shared_ptr<TExcelSesit>> Workbooks;
};

class TExcelSesit : public TExcelObjekt {
public:
    std::unique_ptr<lhp::office::XlsxWorkbook> Kniha;
    std::weak_ptr<TExcelAplikace> Application;
};

class TExcelList : public TExcelObjekt {
public:
    std::shared_ptr<TExcelSesit> Parent;
    std::shared_ptr<lhp::office::XlsxSheet> List;
};

// Makes `ExcelVytvor` fail as when the spreadsheet program cannot start (tests).
void NastavSelhaniVytvoreni(bool selhat);

bool ExcelJePrirazen(const TExcelVariant& aplikace);
void ExcelVytvor(TExcelVariant& aplikace);
void ExcelOtevriSesit(const TExcelVariant& aplikace, const QString& soubor, TExcelVariant& sesit);
void ExcelPridejSesit(const TExcelVariant& aplikace, TExcelVariant& sesit);
void ExcelUlozSesitJako(const TExcelVariant& sesit, const QString& soubor);
void ExcelUlozSesitJakoFormat(const TExcelVariant& sesit, const QString& soubor, const QVariant& format);
void ExcelUlozSesit(const TExcelVariant& sesit);
void ExcelZavriSesit(const TExcelVariant& aplikace, TExcelVariant& sesit);
void ExcelNajdiList(const TExcelVariant& sesit, const QString& nazev, TExcelVariant& list);
void ExcelZapisReal(const TExcelVariant& list, int radek, int sloupec, double hodnota);
void ExcelZapisRealFormat(const TExcelVariant& list, int radek, int sloupec, double hodnota, const QString& format);
void ExcelZapisText(const TExcelVariant& list, int radek, int sloupec, const QString& text);
void ExcelZapisInt(const TExcelVariant& list, int radek, int sloupec, int hodnota);
void ExcelZapisVzorec(const TExcelVariant& list, int radek, int sloupec, const QString& vzorec);
void ExcelPridejList(const TExcelVariant& sesit, const QString& nazev, TExcelVariant& list);
void ExcelPridejListNaKonec(const TExcelVariant& sesit, const QString& nazev, TExcelVariant& list);
void ExcelSmazList(TExcelVariant& list);
void ExcelPresunList(const TExcelVariant& list, const TExcelVariant& cil, TExcelVariant& vysledek);
void ExcelPresunListNaKonec(const TExcelVariant& list, TExcelVariant& vysledek);
void ExcelVymazList(const TExcelVariant& list);

// The members the table workbooks reach directly on the objects.
TExcelAplikace& Aplikace(const TExcelVariant& aplikace);
TExcelSesit& Sesit(const TExcelVariant& sesit);
TExcelList& List(const TExcelVariant& list);
// Cells.Font.Name and Cells.Font.Size of a sheet.
void PismoBunek(const TExcelVariant& list, const QString& nazev, double velikost);
// Cells(radek, sloupec).Font.Size.
void VelikostPismaBunky(const TExcelVariant& list, int radek, int sloupec, double velikost);
// Columns(sloupec).AutoFit.
void PrizpusobSloupec(const TExcelVariant& list, int sloupec);
// Range(Cells(r1, sloupec), Cells(r2, …)).Columns(1).AutoFit.
void PrizpusobSloupecRozsahu(const TExcelVariant& list, int sloupec, int prvniRadek, int posledniRadek);

}  // namespace UExcelOle
