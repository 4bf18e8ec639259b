// Inside the Word document: the parsed body, and the WordprocessingML helpers
// that the document, table and cell operations share.
#pragma once

#include <QString>
#include <QStringList>

#include <pugixml.hpp>

#include <initializer_list>
#include <vector>

#include "platform/office/WordDocument.h"
#include "platform/office/WordPackage.h"

namespace lhp::office {

struct WordDocument::Data {
    std::vector<PackagePart> parts;
    pugi::xml_document xml;
    pugi::xml_document styles;
    double defaultSize = 10;
    bool defaultBold = false;
    bool closed = false;

    // The body; raises EOleException once the document is closed.
    pugi::xml_node Body() const;
    pugi::xml_node Table(int t) const;
    std::vector<pugi::xml_node> Tables() const;
};

namespace xml {

// Schema orders of the property elements the layer writes: a child goes in
// front of the first sibling that the order puts after it.
extern const std::initializer_list<const char*> RunPropertiesOrder;
extern const std::initializer_list<const char*> ParagraphPropertiesOrder;
extern const std::initializer_list<const char*> CellPropertiesOrder;
extern const std::initializer_list<const char*> BorderOrder;
extern const std::initializer_list<const char*> SectionOrder;

// The child `name` of `parent`, made at its place in `order` when missing.
pugi::xml_node OrderedChild(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order);
// The properties child (w:pPr, w:rPr, w:tcPr) of a paragraph, run or cell,
// made as its first child when missing.
pugi::xml_node FirstChild(pugi::xml_node parent, const char* name);

// Rows of a table and cells of a row, counted from 1; raise EOleException
// naming the table when they do not exist.
std::vector<pugi::xml_node> Rows(pugi::xml_node table);
pugi::xml_node Row(pugi::xml_node table, int tableIndex, int row);
std::vector<pugi::xml_node> Cells(pugi::xml_node row);
pugi::xml_node Cell(pugi::xml_node row, int tableIndex, int rowIndex, int cell);

// The text of a paragraph as the word processor reads it (tabs, line and
// page breaks as chr 9, 11, 12).
QString ParagraphText(pugi::xml_node paragraph);
// The text of a cell: paragraphs joined by CR, then CR + chr 7.
QString CellText(pugi::xml_node cell);
// Splits a text written into a document into paragraphs: CR, CR LF or LF
// starts a new one.
QStringList SplitParagraphs(QString text);
// Appends the text to a run as w:t (blanks preserved), w:tab and w:br;
// characters XML cannot carry are dropped.
void AppendRunText(pugi::xml_node run, const QString& text);
// Replaces the paragraphs of a cell by the given ones, keeping the first
// paragraph's and the first run's properties.
void SetCellParagraphs(pugi::xml_node cell, const QStringList& paragraphs);

// Raises EOleException when the node refers to a part of its package
// (relationship ids), which a copy into another document would break.
void RequireNoRelationships(pugi::xml_node node);

// Copies the nodes into the body in front of its final paragraph, keeping a
// paragraph between two tables.
void InsertBeforeFinalParagraph(pugi::xml_node body, const std::vector<pugi::xml_node>& nodes);
pugi::xml_node FinalParagraph(pugi::xml_node body);

bool IsOn(pugi::xml_node toggle);

// Calls `visit` for every node below `root` in document order, without
// recursion: a deeply nested file cannot exhaust the stack.
template <class Visit>
void ForEachDescendant(pugi::xml_node root, Visit visit)
{
    pugi::xml_node node = root.first_child();
    while (node) {
        visit(node);
        if (node.first_child()) {
            node = node.first_child();
            continue;
        }
        while (node != root && !node.next_sibling())
            node = node.parent();
        if (node == root)
            break;
        node = node.next_sibling();
    }
}

}  // namespace xml
}  // namespace lhp::office
