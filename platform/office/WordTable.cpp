// Tables and cells of a Word document: cell texts and formats, rows inserted,
// deleted and appended, row borders.
#include "platform/office/WordDocument.h"

#include <cmath>
#include <cstring>

#include "platform/office/WordXml.h"

namespace lhp::office {

namespace {

// Empty, "nil" and "none" all become {"nil", 0}, so callers compare a single form of "no line".
// Any other style keeps w:sz, which is 0 when the attribute is missing.
WordBorder ReadBorder(pugi::xml_node edge)
{
    const QString style = QString::fromUtf8(edge.attribute("w:val").value());
    if (style.isEmpty() || style == QLatin1String("nil") || style == QLatin1String("none"))
        return {QStringLiteral("nil"), 0};
    return {style, edge.attribute("w:sz").as_int()};
}

// Sets one edge of every cell of a row.
void SetEdge(pugi::xml_node row, const char* edge, const WordBorder& border)
{
    // Every cell of the row gets the edge, because the row's look comes from its cells' own
    // borders.
    for (pugi::xml_node cell : row.children("w:tc")) {
        pugi::xml_node properties = xml::FirstChild(cell, "w:tcPr");
        pugi::xml_node borders = xml::OrderedChild(properties, "w:tcBorders", xml::CellPropertiesOrder);
        pugi::xml_node line = xml::OrderedChild(borders, edge, xml::BorderOrder);
        // The line's existing colour is kept, with "auto" when it has none.
        const QByteArray color = line.attribute("w:color") ? QByteArray(line.attribute("w:color").value())
                                                           : QByteArray("auto");
        // All old attributes go first, so no stale w:sz or w:space remains. A "nil" line keeps
        // only w:val.
        line.remove_attributes();
        line.append_attribute("w:val") = border.style.toUtf8().constData();
        if (border.style != QLatin1String("nil")) {
            line.append_attribute("w:sz") = border.width;
            line.append_attribute("w:space") = 0;
            line.append_attribute("w:color") = color.constData();
        }
    }
}

// The border a row shows at one edge: its first cell's own, else the
// table's (outer edge or inside line), else the table style's.
WordBorder RowBorder(const WordDocument::Data& data, pugi::xml_node table, pugi::xml_node row, bool top)
{
    // Only the first cell's own border speaks for the row; the other cells are not read.
    const pugi::xml_node own = row.child("w:tc").child("w:tcPr").child("w:tcBorders").child(top ? "w:top" : "w:bottom");
    if (own)
        return ReadBorder(own);
    // An edge on the outside of the table takes the table's top or bottom line, and an edge
    // between rows takes insideH. In a table of 3 rows, row 1's top reads "w:top", row 2's top and
    // bottom read "w:insideH", and row 3's bottom reads "w:bottom".
    const bool outer = top ? !row.previous_sibling("w:tr") : !row.next_sibling("w:tr");
    const char* edge = outer ? (top ? "w:top" : "w:bottom") : "w:insideH";
    const pugi::xml_node properties = table.child("w:tblPr");
    if (const pugi::xml_node line = properties.child("w:tblBorders").child(edge))
        return ReadBorder(line);
    // Without a line in the table's own properties, the table style named by w:tblStyle is looked
    // up in the styles part.
    const char* styleId = properties.child("w:tblStyle").attribute("w:val").value();
    for (pugi::xml_node style : data.styles.child("w:styles").children("w:style"))
        if (std::strcmp(style.attribute("w:styleId").value(), styleId) == 0)
            if (const pugi::xml_node line = style.child("w:tblPr").child("w:tblBorders").child(edge))
                return ReadBorder(line);
    return {QStringLiteral("nil"), 0};
}

// A row copied from another document must not carry references into its package.
void AppendRowCopies(pugi::xml_node table, const std::vector<pugi::xml_node>& rows, bool otherDocument)
{
    // All rows are checked and copied into a scratch document before the table changes. A row that
    // fails the relationship check therefore leaves the target table as it was.
    pugi::xml_document copies;
    std::vector<pugi::xml_node> copied;
    for (const pugi::xml_node& row : rows) {
        if (otherDocument)
            xml::RequireNoRelationships(row);
        copied.push_back(copies.append_copy(row));
    }
    const std::vector<pugi::xml_node> present = xml::Rows(table);
    pugi::xml_node last = present.empty() ? pugi::xml_node() : present.back();
    // Each copy goes right after the previous one, so the rows keep their order and follow the
    // last existing row. A table with no rows gets them appended.
    for (const pugi::xml_node& row : copied)
        last = last ? table.insert_copy_after(row, last) : table.append_copy(row);
}

void SetSize(pugi::xml_node properties, double points)
{
    // Sizes are stored in half-points. 10.5 pt becomes 21, and 11.3 pt rounds from 22.6 to 23,
    // which is 11.5 pt. w:szCs receives the same value.
    const int halfPoints = int(std::lround(points * 2));
    for (const char* name : {"w:sz", "w:szCs"}) {
        pugi::xml_node size = xml::OrderedChild(properties, name, xml::RunPropertiesOrder);
        size.remove_attributes();
        size.append_attribute("w:val") = halfPoints;
    }
}

void SetBold(pugi::xml_node properties, bool bold)
{
    // A w:b with no w:val means bold; w:val "0" turns it off. w:bCs mirrors w:b.
    for (const char* name : {"w:b", "w:bCs"}) {
        pugi::xml_node toggle = xml::OrderedChild(properties, name, xml::RunPropertiesOrder);
        toggle.remove_attributes();
        if (!bold)
            toggle.append_attribute("w:val") = "0";
    }
}

void ForEachRun(pugi::xml_node paragraph, const std::function<void(pugi::xml_node)>& action)
{
    // Runs are collected before any action, so an action may change the tree without disturbing
    // the walk. The descendant search also reaches runs nested inside other elements of the
    // paragraph.
    std::vector<pugi::xml_node> runs;
    xml::ForEachDescendant(paragraph, [&](pugi::xml_node node) {
        if (std::strcmp(node.name(), "w:r") == 0)
            runs.push_back(node);
    });
    for (pugi::xml_node run : runs)
        action(run);
}

}  // namespace

int WordTable::RowsCount() const
{
    return int(xml::Rows(document_->d_->Table(index_)).size());
}

int WordTable::CellsCount(int row) const
{
    // xml::Row raises for a row that does not exist; CellsCount never returns a count for one.
    return int(xml::Cells(xml::Row(document_->d_->Table(index_), index_, row)).size());
}

WordCell WordTable::Cell(int row, int cell) const
{
    // The address is checked here, so a bad one raises at Cell rather than at first use. The
    // WordCell keeps only the numbers and finds its node again on each call.
    xml::Cell(xml::Row(document_->d_->Table(index_), index_, row), index_, row, cell);
    return WordCell(document_, index_, row, cell);
}

void WordTable::InsertRows(int row, int count)
{
    pugi::xml_node table = document_->d_->Table(index_);
    const pugi::xml_node model = xml::Row(table, index_, row);
    for (int i = 0; i < count; ++i) {
        // Each copy goes directly before the model row. After InsertRows(2, 3) on 4 rows, the
        // copies are rows 2 to 4, the old row 2 is row 5, and the table has 7 rows. Copies keep
        // the row's cell properties and hold one empty paragraph each. The row is checked even
        // when count is 0.
        pugi::xml_node copy = table.insert_copy_before(model, model);
        for (pugi::xml_node cell : copy.children("w:tc"))
            xml::SetCellParagraphs(cell, {QString()});
    }
}

void WordTable::DeleteRow(int row)
{
    pugi::xml_node table = document_->d_->Table(index_);
    table.remove_child(xml::Row(table, index_, row));
    // Once the last row is gone, the table element itself is removed. Every table after it moves
    // down one number.
    if (!table.child("w:tr"))
        table.parent().remove_child(table);
}

void WordTable::SetTopBorderNone(int row)
{
    const pugi::xml_node node = xml::Row(document_->d_->Table(index_), index_, row);
    const WordBorder none{QStringLiteral("nil"), 0};
    SetEdge(node, "w:top", none);
    // The line between two rows is drawn from both sides, so the row above loses its bottom edge
    // as well. Row 1 has no row above and changes only its own top.
    if (const pugi::xml_node above = node.previous_sibling("w:tr"))
        SetEdge(above, "w:bottom", none);
}

WordBorder WordTable::TopBorder(int row) const
{
    pugi::xml_node table = document_->d_->Table(index_);
    return RowBorder(*document_->d_, table, xml::Row(table, index_, row), true);
}

WordBorder WordTable::BottomBorder(int row) const
{
    pugi::xml_node table = document_->d_->Table(index_);
    return RowBorder(*document_->d_, table, xml::Row(table, index_, row), false);
}

void WordTable::CopyBorders(const WordTable& source, int sourceRow, int row)
{
    // Both source borders are read before any write. With the same table as source, writes to
    // neighbouring rows cannot change what is read.
    const WordBorder bottom = source.BottomBorder(sourceRow);
    const WordBorder top = source.TopBorder(sourceRow);
    const pugi::xml_node node = xml::Row(document_->d_->Table(index_), index_, row);
    // Neighbouring rows share the line between them: both sides get it.
    SetEdge(node, "w:bottom", bottom);
    if (const pugi::xml_node below = node.next_sibling("w:tr"))
        SetEdge(below, "w:top", bottom);
    SetEdge(node, "w:top", top);
    if (const pugi::xml_node above = node.previous_sibling("w:tr"))
        SetEdge(above, "w:bottom", top);
}

void WordTable::AppendRows(const WordTable& source, int firstRow)
{
    const pugi::xml_node from = source.document_->d_->Table(source.index_);
    // This raises for a firstRow that does not exist, so the erase below stays in range. With 5
    // source rows and firstRow 3, rows 1 and 2 are erased and rows 3 to 5 are appended.
    xml::Row(from, source.index_, firstRow);
    std::vector<pugi::xml_node> rows = xml::Rows(from);
    rows.erase(rows.begin(), rows.begin() + (firstRow - 1));
    // Documents are compared by pointer. Rows from the same document skip the relationship check.
    AppendRowCopies(document_->d_->Table(index_), rows, source.document_ != document_);
}

void WordTable::AppendRow(const WordTable& source, int row)
{
    const pugi::xml_node node = xml::Row(source.document_->d_->Table(source.index_), source.index_, row);
    AppendRowCopies(document_->d_->Table(index_), {node}, source.document_ != document_);
}

namespace {

// The node is looked up from the numbers on every call. After rows are inserted or deleted, a
// WordCell addresses whatever now sits at its place.
pugi::xml_node CellNode(WordDocument::Data& data, int table, int row, int cell)
{
    return xml::Cell(xml::Row(data.Table(table), table, row), table, row, cell);
}

}  // namespace

QString WordCell::Text() const
{
    return xml::CellText(CellNode(*document_->d_, table_, row_, cell_));
}

void WordCell::SetText(const QString& text)
{
    QString cleaned = text;
    // "x\r\a" loses its end-of-cell mark and becomes "x". "a\ab" loses the stray chr 7 and becomes
    // "ab".
    if (cleaned.endsWith(QStringLiteral("\r\a")))
        cleaned.chop(2);
    cleaned.remove(QChar(7));
    xml::SetCellParagraphs(CellNode(*document_->d_, table_, row_, cell_), xml::SplitParagraphs(cleaned));
}

void WordCell::SetFontSize(double points)
{
    pugi::xml_node cell = CellNode(*document_->d_, table_, row_, cell_);
    for (pugi::xml_node paragraph : cell.children("w:p")) {
        pugi::xml_node properties = xml::FirstChild(paragraph, "w:pPr");
        // The paragraph mark's own run properties in w:pPr get the size too, so the mark matches
        // the text.
        SetSize(xml::OrderedChild(properties, "w:rPr", xml::ParagraphPropertiesOrder), points);
        ForEachRun(paragraph, [&](pugi::xml_node run) { SetSize(xml::FirstChild(run, "w:rPr"), points); });
    }
}

namespace {

void AlignCell(pugi::xml_node cell, const char* value)
{
    // Only the cell's direct paragraphs are aligned; w:jc is rewritten with the given value alone.
    for (pugi::xml_node paragraph : cell.children("w:p")) {
        pugi::xml_node properties = xml::FirstChild(paragraph, "w:pPr");
        pugi::xml_node alignment = xml::OrderedChild(properties, "w:jc", xml::ParagraphPropertiesOrder);
        alignment.remove_attributes();
        alignment.append_attribute("w:val") = value;
    }
}

}  // namespace

void WordCell::AlignLeft()
{
    AlignCell(CellNode(*document_->d_, table_, row_, cell_), "left");
}

void WordCell::AlignRight()
{
    AlignCell(CellNode(*document_->d_, table_, row_, cell_), "right");
}

void WordCell::AppendRun(const QString& text, bool bold, double points)
{
    pugi::xml_node cell = CellNode(*document_->d_, table_, row_, cell_);
    // The run joins the cell's last element when that is a paragraph. Otherwise a new paragraph is
    // appended for it.
    pugi::xml_node paragraph = cell.last_child();
    if (std::strcmp(paragraph.name(), "w:p") != 0)
        paragraph = cell.append_child("w:p");
    pugi::xml_node lastProperties;
    ForEachRun(paragraph, [&](pugi::xml_node run) {
        if (run.child("w:rPr"))
            lastProperties = run.child("w:rPr");
    });
    pugi::xml_node run = paragraph.append_child("w:r");
    // The new run copies the properties of the last run that has any, so font and other settings
    // carry over. Bold and size are then overwritten.
    pugi::xml_node properties = lastProperties ? run.append_copy(lastProperties) : run.append_child("w:rPr");
    SetBold(properties, bold);
    SetSize(properties, points);
    xml::AppendRunText(run, text);
}

std::vector<WordParagraph> WordCell::Paragraphs() const
{
    const WordDocument::Data& data = *document_->d_;
    pugi::xml_node cell = CellNode(*document_->d_, table_, row_, cell_);
    std::vector<WordParagraph> paragraphs;
    for (pugi::xml_node paragraph : cell.children("w:p")) {
        WordParagraph read;
        read.alignment = QString::fromUtf8(paragraph.child("w:pPr").child("w:jc").attribute("w:val").value());
        ForEachRun(paragraph, [&](pugi::xml_node run) {
            const pugi::xml_node properties = run.child("w:rPr");
            WordRun r;
            r.text = xml::ParagraphText(run);
            // A run without w:b takes the document's default boldness. A size is the half-point
            // w:sz over 2 (21 gives 10.5), or the default size when w:sz is missing.
            r.bold = properties.child("w:b") ? xml::IsOn(properties.child("w:b")) : data.defaultBold;
            r.size = properties.child("w:sz") ? properties.child("w:sz").attribute("w:val").as_int() / 2.0
                                              : data.defaultSize;
            read.runs.push_back(r);
        });
        paragraphs.push_back(read);
    }
    return paragraphs;
}

}  // namespace lhp::office
