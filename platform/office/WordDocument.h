// Word documents over .docx packages: the office layer's stand-in for driving
// the word processor. The exports open a template, save it under the output
// name, write text into table cells, grow tables by rows and join documents;
// here that is done on the package itself, with no process, window or
// clipboard. Operations carry the names of the word processor's members the
// exports call (Documents.Open, SaveAs, Tables.Item, Cell, Range.Text, ...).
//
// Rules callers rely on:
// - A document holds every part of its package in memory and changes only
//   word/document.xml. Save writes a whole new file beside the old one and
//   renames it over it: a failure leaves the old file as it was.
// - Tables are the top-level tables of the body, in body order, counted from
//   1 as rows and cells are. Cell(r, c) is the c-th cell of row r: a
//   horizontally merged cell counts once, a vertically merged continuation
//   cell counts as a cell of its row.
// - Everything inserted into the body (pastes, breaks) goes in front of the
//   body's final paragraph, the word processor's "end - 1"; the final
//   paragraph is never removed. The body's own section properties are the
//   page set-up of the last section.
// - A paste never leaves two tables side by side (they would render as one):
//   a paragraph is kept between them. Only AppendRows/AppendRow join rows to
//   a table on purpose.
// - Bodies copy between documents without merging relationships: documents
//   share one style set and carry no images, headers, footers or numbering.
//   A body that refers to a relationship of its package is not pasted.
// - A table, row or cell that does not exist, a damaged package and a file
//   that cannot be written raise EOleException with a Czech message; the
//   document and the files stay as they were.
// - WordTable and WordCell name a table, row and cell by number: they stay
//   usable while the document is open and address whatever is at that place.
#pragma once

#include <QByteArray>
#include <QString>

#include <functional>
#include <memory>
#include <vector>

#include "platform/Exception.h"

// An error of the word-processing layer, as automation errors reach callers.
LHP_DECLARE_EXCEPTION(EOleException, Exception)

namespace lhp::office {

class WordDocument;

// The break kinds of InsertBreak, by the word processor's numbers.
enum WordBreakType { wdSectionBreakNextPage = 2, wdPageBreak = 7 };

// A border line: its style ("single", "double", "nil" for none) and its width
// in eighths of a point.
struct WordBorder {
    QString style;
    int width = 0;
    bool operator==(const WordBorder&) const = default;
};

// A section's page: size and margins in twentieths of a point.
struct WordPageSetup {
    int width = 0;
    int height = 0;
    bool landscape = false;
    int top = 0, bottom = 0, left = 0, right = 0;
};

// A run of text as shown: bold and size (points) resolved from the run's own
// properties over the document defaults.
struct WordRun {
    QString text;
    bool bold = false;
    double size = 0;
};

// A paragraph of a cell: alignment ("left", "center", "right", "both"; empty
// when not set) and its runs.
struct WordParagraph {
    QString alignment;
    std::vector<WordRun> runs;
    QString Text() const;
};

// One cell of a table (see the rules above for the counting).
class WordCell {
public:
    // Range.Text: the paragraphs joined by CR, then CR and chr 7, the
    // end-of-cell mark.
    QString Text() const;
    // Range.Text := text: replaces the cell's paragraphs, keeping the first
    // paragraph's and the first run's properties. CR or CR LF starts a new
    // paragraph; a trailing CR + chr 7 (the end-of-cell mark) is dropped, and
    // so is chr 7 anywhere else.
    void SetText(const QString& text);
    // Range.Font.Size over the whole cell, paragraph marks included.
    void SetFontSize(double points);
    // Range.ParagraphFormat.Alignment := left (right), for every paragraph.
    void AlignLeft();
    void AlignRight();
    // Text inserted at the end of the cell's text (before the end-of-cell
    // mark) in a run of its own with the given boldness and size.
    void AppendRun(const QString& text, bool bold, double points);
    std::vector<WordParagraph> Paragraphs() const;

private:
    friend class WordTable;
    WordCell(WordDocument* document, int table, int row, int cell)
        : document_(document), table_(table), row_(row), cell_(cell) {}
    WordDocument* document_;
    int table_, row_, cell_;
};

// One top-level table of a document.
class WordTable {
public:
    int RowsCount() const;
    // Cells of a row (Rows.Item(r).Cells.Count).
    int CellsCount(int row) const;
    WordCell Cell(int row, int cell) const;

    // Selection.InsertRows(count) with row `row` selected: `count` copies of
    // the row, their texts empty, inserted above it; nothing when count <= 0.
    void InsertRows(int row, int count);
    // Cell(row, 1).Delete(entire row). Deleting the last row deletes the table.
    void DeleteRow(int row);
    // Rows.Item(row).Borders(top).LineStyle := none; the line between this
    // row and the one above goes.
    void SetTopBorderNone(int row);
    // The borders a row shows at its top and bottom edge: its first cell's
    // own border, else the table's.
    WordBorder TopBorder(int row) const;
    WordBorder BottomBorder(int row) const;
    // Copies the bottom and then the top border (style and width) of
    // `sourceRow` of `source` onto `row`.
    void CopyBorders(const WordTable& source, int sourceRow, int row);
    // Rows `firstRow` to the end of `source` (of any document) pasted after
    // the last row: they join this table.
    void AppendRows(const WordTable& source, int firstRow);
    // One row of `source` pasted after the last row.
    void AppendRow(const WordTable& source, int row);

    WordDocument& Document() const { return *document_; }
    int Index() const { return index_; }

private:
    friend class WordDocument;
    friend class WordCell;
    friend class WordTables;
    WordTable(WordDocument* document, int index) : document_(document), index_(index) {}
    WordDocument* document_;
    int index_;
};

// Tables of a document (Tables.Count, Tables.Item(t)).
class WordTables {
public:
    int Count() const;
    WordTable Item(int t) const;

private:
    friend class WordDocument;
    explicit WordTables(WordDocument* document) : document_(document) {}
    WordDocument* document_;
};

class WordDocument {
public:
    ~WordDocument();
    WordDocument(const WordDocument&) = delete;
    WordDocument& operator=(const WordDocument&) = delete;

    // Documents.Open(file).
    static std::unique_ptr<WordDocument> Open(const QString& file);
    // Documents.Add(): a blank document of one section, A4 portrait, margins
    // of 2.5 cm, with the shared style set; it has no file until SaveAs.
    static std::unique_ptr<WordDocument> Add();

    // SaveAs(file): writes the document under `file`, which it then belongs to.
    void SaveAs(const QString& file);
    // Save: writes the document to its file.
    void Save();
    // Close: lets the document go; nothing is written.
    void Close();
    const QString& FullName() const { return file_; }

    WordTables Tables() { return WordTables(this); }

    // Content.Text: paragraphs ended by CR, tables as rows of cell texts each
    // ended by CR + chr 7.
    QString ContentText() const;
    // Content.InsertAfter(text): the text goes at the end of the final
    // paragraph; CR or CR LF starts a new paragraph.
    void InsertAfter(const QString& text);
    // InsertBreak(type) before the final paragraph: wdPageBreak, or
    // wdSectionBreakNextPage, which closes the current section with its page
    // set-up and starts a new one on a new page.
    void InsertBreak(int type);
    // Copy of `source`'s whole content and Paste before the final paragraph.
    // The section it lands in takes the source's page set-up.
    void PasteContent(const WordDocument& source);
    // Copy of one table alone and Paste before the final paragraph.
    void PasteTable(const WordTable& source);

    // Page set-up of each section, in order.
    std::vector<WordPageSetup> Sections() const;

    // The parsed package; the layer's own.
    struct Data;

private:
    friend class WordTable;
    friend class WordCell;
    friend class WordTables;
    explicit WordDocument(std::unique_ptr<Data> data);
    std::unique_ptr<Data> d_;
    QString file_;
};

// Documents, as the exports reach them: Documents::Open(file), Documents::Add().
struct Documents {
    static std::unique_ptr<WordDocument> Open(const QString& file) { return WordDocument::Open(file); }
    static std::unique_ptr<WordDocument> Add() { return WordDocument::Add(); }
};

// Makes a .docx template from a hand-written document.xml and the shared
// package parts. Raises EOleException when the XML is not a document body.
void PackWordTemplate(const QByteArray& documentXml, const QString& docxFile);

// Test seam: called with the target path once a saved document's new file
// is complete on the disk, before it replaces the old one. A test throws from
// it to simulate a crash at that step.
void SetWordBeforeReplaceHook(std::function<void(const QString& replacedPath)> hook);

}  // namespace lhp::office
