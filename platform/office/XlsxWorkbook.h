// Spreadsheet workbooks over .xlsx: a package opened, changed and saved again.
//
// Rules the callers rely on:
// - Parts the layer does not change are written back byte for byte: unknown
//   parts, and every sheet that was never read or changed through the layer.
//   A sheet's own XML keeps everything but its rows and column widths, which
//   the layer writes from its model (rows and cells in ascending order,
//   whatever order they were set in).
// - Any valid package is read, not only the layer's own output: shared or
//   inline strings, attributes in any order, relationship targets relative
//   or absolute. New texts are appended to the shared strings.
// - Number formats are stored locale-free: the caller gives the user's text
//   ("0,00" under the Czech setting) and the file holds "0.00". "0" and
//   "0.00" are the built-in formats 1 and 2; other formats get ids from 164.
// - A formula is stored without its "=" and with names in upper case; a sum
//   over number cells of its own sheet carries its value cached. A saved
//   workbook asks the viewer to recalculate on load.
// - Deleting, adding or moving a sheet keeps workbook.xml, its relationships,
//   the content types, the defined names bound to a sheet and the active
//   sheet consistent. The last sheet cannot be deleted; sheet names are
//   unique without regard to ASCII case, at most 31 characters and without
//   []:*?/\ . Violations raise EOleException with a Czech message and change
//   nothing.
// - A sheet handle (XlsxSheet) stays valid while its workbook lives; after
//   the sheet is deleted every call on it raises EOleException.
#pragma once

#include <QString>

#include <map>
#include <memory>
#include <vector>

#include "platform/office/WordDocument.h"  // EOleException

namespace lhp::office {

class XlsxWorkbookData;

// What a cell holds.
enum class XlsxCellKind { Empty, Number, Text, Formula, Other };

struct XlsxCell {
    XlsxCellKind kind = XlsxCellKind::Empty;
    double number = 0;   // Number; the cached value of a Formula
    bool cached = false; // a Formula carries a cached number
    QString text;        // Text; the raw value of Other
    QString formula;     // Formula, without "="
    QString rawType;     // Other: the cell's type attribute ("b", "e")
    int style = 0;       // the cell format's index in styles.xml
};

class XlsxSheet {
public:
    QString Name() const;
    // Cells counted from 1.
    XlsxCell Cell(int row, int column) const;
    void SetNumber(int row, int column, double value);
    void SetText(int row, int column, const QString& text);
    // `formula` as the user types it ("=sum(B1:B2)").
    void SetFormula(int row, int column, const QString& formula);
    // The number format in the user's locale ("0,00"); "General" for none.
    void SetNumberFormat(int row, int column, const QString& format);
    // The stored, locale-free number format of the cell and its id.
    QString NumberFormat(int row, int column) const;
    int NumberFormatId(int row, int column) const;
    void SetFontSize(int row, int column, double size);
    double FontSize(int row, int column) const;
    // Every cell of the sheet, present and written later, takes the font.
    void SetSheetFont(const QString& name, double size);
    QString FontName(int row, int column) const;
    // Removes every cell with its value, formula and format.
    void Clear();
    // Column width in characters; 0 when the column has no width of its own.
    double ColumnWidth(int column) const;
    void SetColumnWidth(int column, double width);
    // Width from the longest text among rows first..last of the column
    // (characters + 2, at most 80); all rows when first is 0.
    void AutoFitColumn(int column, int firstRow = 0, int lastRow = 0);
    bool Deleted() const;

private:
    friend class XlsxWorkbook;
    friend class XlsxWorkbookData;
    XlsxSheet(XlsxWorkbookData* book, int key) : book_(book), key_(key) {}
    XlsxWorkbookData* book_;
    int key_;
};

class XlsxWorkbook {
public:
    // A new workbook holding one empty sheet "List1".
    XlsxWorkbook();
    // Raises EOleException when the file is missing or not a workbook.
    explicit XlsxWorkbook(const QString& file);
    ~XlsxWorkbook();
    XlsxWorkbook(const XlsxWorkbook&) = delete;
    XlsxWorkbook& operator=(const XlsxWorkbook&) = delete;

    // The file the workbook was opened from or saved as last; empty when new.
    QString FileName() const;
    void Save();
    void SaveAs(const QString& file);

    int SheetCount() const;
    // Counted from 1 in the workbook's order.
    std::shared_ptr<XlsxSheet> Sheet(int index) const;
    std::shared_ptr<XlsxSheet> SheetByName(const QString& name) const;  // exact name; null when none
    int IndexOf(const XlsxSheet& sheet) const;
    int ActiveIndex() const;
    // A new empty sheet in front of the active one, or behind `after`; it
    // becomes the active sheet.
    std::shared_ptr<XlsxSheet> AddSheetBeforeActive(const QString& name);
    std::shared_ptr<XlsxSheet> AddSheetAfter(const XlsxSheet& after, const QString& name);
    void Rename(XlsxSheet& sheet, const QString& name);
    // Moves the sheet directly behind `target`.
    void MoveAfter(const XlsxSheet& sheet, const XlsxSheet& target);
    void Delete(XlsxSheet& sheet);

private:
    std::unique_ptr<XlsxWorkbookData> d_;
};

}  // namespace lhp::office
