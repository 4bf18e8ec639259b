// WordprocessingML helpers: element orders, rows and cells by number, the
// text of paragraphs and cells, and insertion in front of the final paragraph.
#include "platform/office/WordXml.h"

#include <cstring>

namespace lhp::office::xml {

// A name's rank is its position here: w:rStyle ranks 0, w:b ranks 2 and w:color ranks 18, so
// OrderedChild puts a new w:b in front of an existing w:color.
const std::initializer_list<const char*> RunPropertiesOrder = {
    "w:rStyle", "w:rFonts", "w:b", "w:bCs", "w:i", "w:iCs", "w:caps", "w:smallCaps", "w:strike", "w:dstrike",
    "w:outline", "w:shadow", "w:emboss", "w:imprint", "w:noProof", "w:snapToGrid", "w:vanish", "w:webHidden",
    "w:color", "w:spacing", "w:w", "w:kern", "w:position", "w:sz", "w:szCs", "w:highlight", "w:u", "w:effect",
    "w:bdr", "w:shd", "w:fitText", "w:vertAlign", "w:rtl", "w:cs", "w:em", "w:lang", "w:eastAsianLayout",
    "w:specVanish", "w:oMath", "w:rPrChange"};

// w:rPr and w:sectPr rank just before w:pPrChange, so a w:jc or w:spacing added later still lands
// in front of an existing paragraph-mark w:rPr.
const std::initializer_list<const char*> ParagraphPropertiesOrder = {
    "w:pStyle", "w:keepNext", "w:keepLines", "w:pageBreakBefore", "w:framePr", "w:widowControl", "w:numPr",
    "w:suppressLineNumbers", "w:pBdr", "w:shd", "w:tabs", "w:suppressAutoHyphens", "w:kinsoku", "w:wordWrap",
    "w:overflowPunct", "w:topLinePunct", "w:autoSpaceDE", "w:autoSpaceDN", "w:bidi", "w:adjustRightInd",
    "w:snapToGrid", "w:spacing", "w:ind", "w:contextualSpacing", "w:mirrorIndents", "w:suppressOverlap", "w:jc",
    "w:textDirection", "w:textAlignment", "w:textboxTightWrap", "w:outlineLvl", "w:divId", "w:cnfStyle", "w:rPr",
    "w:sectPr", "w:pPrChange"};

// w:tcW ranks ahead of w:gridSpan and w:vMerge, so a width added to a merged cell goes in front of
// its merge marks.
const std::initializer_list<const char*> CellPropertiesOrder = {
    "w:cnfStyle", "w:tcW", "w:gridSpan", "w:hMerge", "w:vMerge", "w:tcBorders", "w:shd", "w:noWrap", "w:tcMar",
    "w:textDirection", "w:tcFitText", "w:vAlign", "w:hideMark", "w:headers", "w:cellIns", "w:cellDel",
    "w:cellMerge", "w:tcPrChange"};

// Both w:start/w:left and w:end/w:right are listed, so either spelling of a side finds a rank.
const std::initializer_list<const char*> BorderOrder = {
    "w:top", "w:start", "w:left", "w:bottom", "w:end", "w:right", "w:insideH", "w:insideV", "w:tl2br", "w:tr2bl"};

// w:headerReference and w:footerReference rank first, so a page size or margin added later goes
// after any header and footer references.
const std::initializer_list<const char*> SectionOrder = {
    "w:headerReference", "w:footerReference", "w:footnotePr", "w:endnotePr", "w:type", "w:pgSz", "w:pgMar",
    "w:paperSrc", "w:pgBorders", "w:lnNumType", "w:pgNumType", "w:cols", "w:formProt", "w:vAlign", "w:noEndnote",
    "w:titlePg", "w:textDirection", "w:bidi", "w:rtlGutter", "w:docGrid", "w:printerSettings", "w:sectPrChange"};

namespace {

// Linear search by string comparison; the result is the name's position in `order`, or -1 when it
// is absent, which OrderedChild treats as lower than every listed name.
int Rank(const char* name, std::initializer_list<const char*> order)
{
    int i = 0;
    for (const char* n : order) {
        if (std::strcmp(n, name) == 0)
            return i;
        ++i;
    }
    return -1;
}

// Declared noreturn so Row and Cell may end after the call without a return statement.
[[noreturn]] void Missing(const QString& what)
{
    throw EOleException(what);
}

// The Char production of XML 1.0: tab, LF, CR and the listed ranges pass; other control
// characters, lone surrogates and U+FFFE/U+FFFF fail.
bool IsXmlChar(char32_t c)
{
    return c == 0x9 || c == 0xA || c == 0xD || (c >= 0x20 && c <= 0xD7FF) || (c >= 0xE000 && c <= 0xFFFD)
        || (c >= 0x10000 && c <= 0x10FFFF);
}

}  // namespace

// An existing child is returned as it stands, even when it sits out of order. Otherwise the new
// child goes before the first sibling that ranks higher; siblings absent from the order rank -1
// and are passed over. Example with the run order: adding w:sz (rank 23) to a w:rPr holding w:b
// (2) and w:u (26) puts it between them. A name missing from the order ranks -1 and goes before
// the first listed sibling, and with no higher sibling the child is appended.
pugi::xml_node OrderedChild(pugi::xml_node parent, const char* name, std::initializer_list<const char*> order)
{
    if (pugi::xml_node existing = parent.child(name))
        return existing;
    const int rank = Rank(name, order);
    for (pugi::xml_node sibling = parent.first_child(); sibling; sibling = sibling.next_sibling()) {
        const int other = Rank(sibling.name(), order);
        if (other > rank)
            return parent.insert_child_before(name, sibling);
    }
    return parent.append_child(name);
}

// No ranking is done: an existing child is returned wherever it is, and a new one is always
// prepended.
pugi::xml_node FirstChild(pugi::xml_node parent, const char* name)
{
    if (pugi::xml_node existing = parent.child(name))
        return existing;
    return parent.prepend_child(name);
}

// Only direct w:tr children, in document order; rows of nested tables are not counted.
std::vector<pugi::xml_node> Rows(pugi::xml_node table)
{
    std::vector<pugi::xml_node> rows;
    for (pugi::xml_node row : table.children("w:tr"))
        rows.push_back(row);
    return rows;
}

// The counter is incremented before the comparison, so row 1 is the first w:tr. Zero, negative or
// too large values run the loop out and throw; tableIndex is used only in the message.
pugi::xml_node Row(pugi::xml_node table, int tableIndex, int row)
{
    int i = 0;
    for (pugi::xml_node node : table.children("w:tr"))
        if (++i == row)
            return node;
    Missing(QStringLiteral("Tabulka %1 nemá řádek %2").arg(tableIndex).arg(row));
}

// Only direct w:tc children of the row, in document order.
std::vector<pugi::xml_node> Cells(pugi::xml_node row)
{
    std::vector<pugi::xml_node> cells;
    for (pugi::xml_node cell : row.children("w:tc"))
        cells.push_back(cell);
    return cells;
}

// Same 1-based count as Row; tableIndex and rowIndex serve only the exception text.
pugi::xml_node Cell(pugi::xml_node row, int tableIndex, int rowIndex, int cell)
{
    int i = 0;
    for (pugi::xml_node node : row.children("w:tc"))
        if (++i == cell)
            return node;
    Missing(QStringLiteral("Řádek %2 tabulky %1 nemá buňku %3").arg(tableIndex).arg(rowIndex).arg(cell));
}

// All descendants are walked, so text inside hyperlinks, fields and other wrappers counts too. A
// w:tab under w:tabs is a tab-stop definition in the paragraph properties and adds nothing. A w:br
// with w:type="page" gives chr 12; any other w:br, and every w:cr, gives chr 11.
QString ParagraphText(pugi::xml_node paragraph)
{
    QString text;
    ForEachDescendant(paragraph, [&](pugi::xml_node node) {
        const char* name = node.name();
        if (std::strcmp(name, "w:t") == 0)
            text += QString::fromUtf8(node.text().get());
        else if (std::strcmp(name, "w:tab") == 0 && std::strcmp(node.parent().name(), "w:tabs") != 0)
            text += u'\t';
        else if (std::strcmp(name, "w:br") == 0)
            text += std::strcmp(node.attribute("w:type").value(), "page") == 0 ? QChar(12) : QChar(11);
        else if (std::strcmp(name, "w:cr") == 0)
            text += QChar(11);
    });
    return text;
}

// Two paragraphs "a" and "b" give "a\rb\r\a"; a cell without any w:p gives just "\r\a".
QString CellText(pugi::xml_node cell)
{
    QStringList paragraphs;
    for (pugi::xml_node p : cell.children("w:p"))
        paragraphs << ParagraphText(p);
    return paragraphs.join(u'\r') + QStringLiteral("\r\a");
}

// CR LF is folded first so it counts as one break, then a bare LF becomes CR. Example: "a\r\nb\nc"
// gives ["a", "b", "c"]; a trailing break adds a final empty paragraph, and empty input gives one
// empty paragraph.
QStringList SplitParagraphs(QString text)
{
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\r"));
    text.replace(u'\n', u'\r');
    return text.split(u'\r');
}

// Ordinary characters gather in `pending` and are written as one w:t per stretch; each tab or
// break flushes first, so the elements keep the text's order. Example: "a\tb" gives w:t "a",
// w:tab, w:t "b". CR and LF are dropped here, so paragraphs must be split before the call; chr 11
// and chr 12 map back to the breaks that ParagraphText reads.
void AppendRunText(pugi::xml_node run, const QString& text)
{
    QString pending;
    auto flush = [&] {
        if (pending.isEmpty())
            return;
        pugi::xml_node t = run.append_child("w:t");
        // xml:space="preserve" keeps the stretch's leading and trailing blanks.
        t.append_attribute("xml:space") = "preserve";
        t.text().set(pending.toUtf8().constData());
        pending.clear();
    };
    // UCS-4 iteration keeps a surrogate pair together as one code point for the IsXmlChar test.
    for (char32_t c : text.toUcs4()) {
        if (c == 9) {
            flush();
            run.append_child("w:tab");
        } else if (c == 11) {
            flush();
            run.append_child("w:br");
        } else if (c == 12) {
            flush();
            run.append_child("w:br").append_attribute("w:type") = "page";
        } else if (IsXmlChar(c) && c != 0xA && c != 0xD) {
            pending += QString::fromUcs4(&c, 1);
        }
    }
    flush();
}

void SetCellParagraphs(pugi::xml_node cell, const QStringList& paragraphs)
{
    // The kept properties are copied aside before the old paragraphs go.
    pugi::xml_document kept;
    // A cell without w:p gives a null firstParagraph, whose children are null too, so no
    // properties are kept.
    const pugi::xml_node firstParagraph = cell.child("w:p");
    const pugi::xml_node paragraphProperties = kept.append_copy(firstParagraph.child("w:pPr"));
    pugi::xml_node runProperties;
    // Takes the w:rPr of the first direct run that has one; runs without properties are passed
    // over.
    for (pugi::xml_node run = firstParagraph.child("w:r"); run && !runProperties; run = run.next_sibling("w:r"))
        runProperties = run.child("w:rPr");
    // The deeper search is made only when the paragraph has no direct run; find_node yields the
    // first w:r in document order, whose w:rPr may itself be null.
    if (!firstParagraph.child("w:r")) {
        // A run inside a hyperlink or field of the first paragraph.
        if (pugi::xml_node run = firstParagraph.find_node([](pugi::xml_node n) {
                return std::strcmp(n.name(), "w:r") == 0;
            }))
            runProperties = run.child("w:rPr");
    }
    // The copies go into the scratch document because the loop below removes the originals.
    const pugi::xml_node keptRun = runProperties ? kept.append_copy(runProperties) : pugi::xml_node();

    // `next` is taken before the removal, because a removed node no longer has a sibling to ask
    // for; only w:tcPr stays.
    for (pugi::xml_node child = cell.first_child(); child;) {
        pugi::xml_node next = child.next_sibling();
        if (std::strcmp(child.name(), "w:tcPr") != 0)
            cell.remove_child(child);
        child = next;
    }
    // Each text gets its own w:p with a copy of the kept w:pPr. An empty text gives a paragraph
    // without a run, and an empty list leaves the cell without any paragraph.
    for (const QString& text : paragraphs) {
        pugi::xml_node p = cell.append_child("w:p");
        if (paragraphProperties)
            p.append_copy(paragraphProperties);
        if (text.isEmpty())
            continue;
        // One run per paragraph, carrying the kept w:rPr, so every new paragraph takes the
        // formatting of the old first run.
        pugi::xml_node run = p.append_child("w:r");
        if (keptRun)
            run.append_copy(keptRun);
        AppendRunText(run, text);
    }
}

// Tests the attributes of the descendants below `node` by the "r:" prefix alone.
void RequireNoRelationships(pugi::xml_node node)
{
    const pugi::xml_node found = node.find_node([](pugi::xml_node n) {
        for (pugi::xml_attribute a : n.attributes())
            if (std::strncmp(a.name(), "r:", 2) == 0)
                return true;
        return false;
    });
    if (found)
        throw EOleException(QStringLiteral(
            "Obsah dokumentu odkazuje na další části balíku (obrázky, odkazy) a nelze jej přenést do jiného dokumentu"));
}

// A trailing w:sectPr is skipped, and the w:p before it is returned. Failing that, an empty w:p is
// made in front of a w:sectPr that ends the body, or appended when none does.
pugi::xml_node FinalParagraph(pugi::xml_node body)
{
    pugi::xml_node last = body.last_child();
    if (last && std::strcmp(last.name(), "w:sectPr") == 0)
        last = last.previous_sibling();
    if (last && std::strcmp(last.name(), "w:p") == 0)
        return last;
    // A body must end with a paragraph; one that does not gets an empty one.
    if (pugi::xml_node section = body.child("w:sectPr"); section && section == body.last_child())
        return body.insert_child_before("w:p", section);
    return body.append_child("w:p");
}

// `final` stays fixed, so the nodes land in their given order, each right before it. They are
// copies, and the source nodes stay where they were. Example: inserting [tbl, tbl] where a
// paragraph precedes `final` gives p, tbl, new empty p, tbl, final.
void InsertBeforeFinalParagraph(pugi::xml_node body, const std::vector<pugi::xml_node>& nodes)
{
    const pugi::xml_node final = FinalParagraph(body);
    for (const pugi::xml_node& node : nodes) {
        const pugi::xml_node previous = final.previous_sibling();
        if (previous && std::strcmp(previous.name(), "w:tbl") == 0 && std::strcmp(node.name(), "w:tbl") == 0)
            body.insert_child_before("w:p", final);
        body.insert_copy_before(node, final);
    }
}

// An absent element is off, and one without w:val is on. Only the values "0", "false" and "off"
// switch it off, so <w:b w:val="false"/> is off while "1", "true", "on" or any other value count
// as on.
bool IsOn(pugi::xml_node toggle)
{
    if (!toggle)
        return false;
    const pugi::xml_attribute value = toggle.attribute("w:val");
    if (!value)
        return true;
    const char* v = value.value();
    return !(std::strcmp(v, "0") == 0 || std::strcmp(v, "false") == 0 || std::strcmp(v, "off") == 0);
}

}  // namespace lhp::office::xml
