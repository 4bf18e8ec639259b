// The .xlsx package under a workbook: parts held in memory, the workbook's
// structure (sheets, relationships, content types, styles, shared strings)
// as XML trees, and the sheets that are read or changed as cell models.
#include "platform/office/XlsxWorkbook.h"

#include <QDir>
#include <QRegularExpression>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <cstring>
#include <set>
#include <sstream>

#include "platform/NumberFormat.h"
#include "platform/office/WordPackage.h"

namespace lhp::office {

namespace {

// Content and relationship types that NewSheet and Save write when they add a sheet, a styles part
// or a shared-string part.
const char* const kWorksheetType = "application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml";
const char* const kSharedStringsType = "application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml";
const char* const kStylesType = "application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml";
const char* const kRelWorksheet = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet";
const char* const kRelSharedStrings = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings";
const char* const kRelStyles = "http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles";
const char* const kMainNs = "http://schemas.openxmlformats.org/spreadsheetml/2006/main";
const char* const kRelNs = "http://schemas.openxmlformats.org/officeDocument/2006/relationships";

// A minimal package that the default constructor loads like any file: one sheet, styles and an
// empty shared-string table, with the sheet reached through workbook relationship rId1.
const char* const kNewContentTypes =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Types xmlns="http://schemas.openxmlformats.org/package/2006/content-types"><Default Extension="rels" ContentType="application/vnd.openxmlformats-package.relationships+xml"/><Default Extension="xml" ContentType="application/xml"/><Override PartName="/xl/workbook.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sheet.main+xml"/><Override PartName="/xl/worksheets/sheet1.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.worksheet+xml"/><Override PartName="/xl/styles.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.styles+xml"/><Override PartName="/xl/sharedStrings.xml" ContentType="application/vnd.openxmlformats-officedocument.spreadsheetml.sharedStrings+xml"/></Types>)";
const char* const kNewRootRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/officeDocument" Target="xl/workbook.xml"/></Relationships>)";
const char* const kNewWorkbook =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<workbook xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><bookViews><workbookView activeTab="0"/></bookViews><sheets><sheet name="List1" sheetId="1" r:id="rId1"/></sheets><calcPr calcId="191029"/></workbook>)";
const char* const kNewWorkbookRels =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<Relationships xmlns="http://schemas.openxmlformats.org/package/2006/relationships"><Relationship Id="rId1" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/worksheet" Target="worksheets/sheet1.xml"/><Relationship Id="rId2" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/styles" Target="styles.xml"/><Relationship Id="rId3" Type="http://schemas.openxmlformats.org/officeDocument/2006/relationships/sharedStrings" Target="sharedStrings.xml"/></Relationships>)";
// The single cellXfs entry is style 0, the one used by cells without an s attribute; Put's
// XfWith(0, …) starts from it.
const char* const kNewStyles =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<styleSheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"><fonts count="1"><font><sz val="11"/><name val="Calibri"/><family val="2"/></font></fonts><fills count="2"><fill><patternFill patternType="none"/></fill><fill><patternFill patternType="gray125"/></fill></fills><borders count="1"><border><left/><right/><top/><bottom/><diagonal/></border></borders><cellStyleXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0"/></cellStyleXfs><cellXfs count="1"><xf numFmtId="0" fontId="0" fillId="0" borderId="0" xfId="0"/></cellXfs><cellStyles count="1"><cellStyle name="Normal" xfId="0" builtinId="0"/></cellStyles></styleSheet>)";
const char* const kNewSharedStrings =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<sst xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" count="0" uniqueCount="0"/>)";
// An empty sheetData that WriteSheet fills; NewSheet starts each added sheet from it.
const char* const kNewSheet =
    R"(<?xml version="1.0" encoding="UTF-8" standalone="yes"?>
<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main" xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships"><sheetData/></worksheet>)";

// Declared noreturn so PartBytes, Entry and other value-returning functions may end after it.
[[noreturn]] void Fail(const QString& text)
{
    throw EOleException(text);
}

std::string Std(const QString& s)
{
    return s.toStdString();
}

QString Q(const char* s)
{
    return QString::fromUtf8(s);
}

// The local name of an element or attribute, without its prefix.
const char* Local(const char* name)
{
    // strrchr takes the last colon, so "x:sheet" gives "sheet" and an unprefixed name comes back
    // as it is.
    const char* colon = std::strrchr(name, ':');
    return colon ? colon + 1 : name;
}

// Matching by local name lets the code read files that bind the main namespace to any prefix or to
// none.
pugi::xml_node Child(pugi::xml_node node, const char* local)
{
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && std::strcmp(Local(c.name()), local) == 0)
            return c;
    return {};
}

std::vector<pugi::xml_node> Children(pugi::xml_node node, const char* local)
{
    std::vector<pugi::xml_node> result;
    for (pugi::xml_node c : node.children())
        if (c.type() == pugi::node_element && std::strcmp(Local(c.name()), local) == 0)
            result.push_back(c);
    return result;
}

// The element's name with the parent's prefix, for elements the layer adds.
std::string Named(pugi::xml_node parent, const char* local)
{
    // Parent "x:row" and local "c" give "x:c", and an unprefixed parent gives "c", so added
    // elements use the same prefix as the parent they go into.
    const char* colon = std::strrchr(parent.name(), ':');
    if (!colon)
        return local;
    return std::string(parent.name(), colon + 1) + local;
}

// A missing child is appended at the end, without regard to schema order.
pugi::xml_node Ensure(pugi::xml_node parent, const char* local)
{
    pugi::xml_node c = Child(parent, local);
    return c ? c : parent.append_child(Named(parent, local).c_str());
}

// The relationship id attribute of a <sheet> (r:id under whatever prefix).
pugi::xml_attribute RelId(pugi::xml_node sheet)
{
    // Only a prefixed attribute whose local name is "id" matches; the namespace bound to that
    // prefix is not checked.
    for (pugi::xml_attribute a : sheet.attributes())
        if (std::strcmp(Local(a.name()), "id") == 0 && std::strchr(a.name(), ':'))
            return a;
    return {};
}

// All text of <t> elements below the node, phonetic runs left out.
QString TextOf(pugi::xml_node node)
{
    // Recurses into every element except rPh, so rich-text runs are joined: an si holding t "a"
    // and a run with t "b" gives "ab". A null node gives an empty string.
    QString text;
    for (pugi::xml_node c : node.children()) {
        if (c.type() != pugi::node_element)
            continue;
        const char* local = Local(c.name());
        if (std::strcmp(local, "t") == 0)
            text += QString::fromUtf8(c.text().get());
        else if (std::strcmp(local, "rPh") != 0)
            text += TextOf(c);
    }
    return text;
}

// format_raw with an empty indent writes the tree without added whitespace.
QByteArray Serialize(const pugi::xml_document& doc)
{
    std::ostringstream out;
    doc.save(out, "", pugi::format_raw);
    const std::string s = out.str();
    return QByteArray(s.data(), qsizetype(s.size()));
}

// A parse failure ends in an EOleException that names both the file and the part.
void Parse(pugi::xml_document& doc, const QByteArray& bytes, const QString& file, const QString& part)
{
    if (!doc.load_buffer(bytes.constData(), size_t(bytes.size())))
        Fail(QStringLiteral("Sešit %1 nelze otevřít: část %2 není platné XML").arg(file, part));
}

// "worksheets/sheet1.xml" from "xl/workbook.xml" is "xl/worksheets/sheet1.xml".
QString ResolveTarget(const QString& sourcePart, const QString& target)
{
    // A leading slash marks a package-rooted target, and the slash is dropped; otherwise the
    // target is taken relative to the source part's folder. "." segments vanish and ".." drops the
    // segment before it: "../media/a.png" from "xl/worksheets/sheet1.xml" gives "xl/media/a.png".
    // With an empty source part, as Load and DeleteSheet pass, a relative target stays as written.
    QString path;
    if (target.startsWith(u'/')) {
        path = target.mid(1);
    } else {
        const int slash = sourcePart.lastIndexOf(u'/');
        path = (slash >= 0 ? sourcePart.left(slash + 1) : QString()) + target;
    }
    QStringList out;
    for (const QString& seg : path.split(u'/', Qt::SkipEmptyParts)) {
        if (seg == QStringLiteral(".."))
            out.removeLast();
        else if (seg != QStringLiteral("."))
            out << seg;
    }
    return out.join(u'/');
}

// "xl/workbook.xml" gives "xl/_rels/workbook.xml.rels"; a part without a slash (slash = -1) gives
// "_rels/<name>.rels".
QString RelsPartOf(const QString& part)
{
    const int slash = part.lastIndexOf(u'/');
    return part.left(slash + 1) + QStringLiteral("_rels/") + part.mid(slash + 1) + QStringLiteral(".rels");
}

// Leading letters are read as bijective base 26 and the rest as the row: "AB12" gives column 1·26
// + 2 = 28 and row 12. A reference without letters gives column 0, and a remainder that is not a
// number gives row 0.
int ColumnOf(const QString& ref, int& row)
{
    int column = 0;
    int i = 0;
    for (; i < ref.size() && ref[i].isLetter(); ++i)
        column = column * 26 + (ref[i].toUpper().unicode() - 'A' + 1);
    row = ref.mid(i).toInt();
    return column;
}

// Inverse of ColumnOf: 28 gives (27 % 26) → 'B', then column (27 / 26) = 1 gives 'A', so "AB". A
// column of 0 or less gives an empty string.
QString ColumnName(int column)
{
    QString name;
    for (; column > 0; column = (column - 1) / 26)
        name.prepend(QChar('A' + (column - 1) % 26));
    return name;
}

QString NumberText(double value)
{
    return QString::number(value, 'g', QLocale::FloatingPointShortest);
}

// Built-in number formats that the layer maps by text.
const std::map<int, QString>& BuiltInFormats()
{
    // Only these ids are mapped: FormatText reads any other built-in id as "General", and FormatId
    // reuses one of these ids only on an exact text match.
    static const std::map<int, QString> formats{{0, QStringLiteral("General")}, {1, QStringLiteral("0")},
                                                {2, QStringLiteral("0.00")},    {3, QStringLiteral("#,##0")},
                                                {4, QStringLiteral("#,##0.00")}, {9, QStringLiteral("0%")},
                                                {10, QStringLiteral("0.00%")},   {49, QStringLiteral("@")}};
    return formats;
}

// The user's number format made locale-free: the decimal separator becomes
// ".", quoted literals stay as they are.
QString LocaleFreeFormat(const QString& format)
{
    // With "," as decimal separator, "0,00" gives "0.00", which FormatId maps to built-in id 2;
    // inside quotes the comma stays. Only the decimal separator is changed.
    const QChar decimal = GlobalFormatSettings().DecimalSeparator;
    QString out;
    bool quoted = false;
    for (QChar c : format) {
        if (c == u'"')
            quoted = !quoted;
        out += (!quoted && c == decimal) ? QChar(u'.') : c;
    }
    return out;
}

// Upper case outside quoted texts, as the spreadsheet program stores names.
QString NormalizeFormula(QString formula)
{
    // A leading "=" is dropped and only ASCII a–z are raised: "=sum(b1:b3)" gives "SUM(B1:B3)",
    // which the upper-case SUM pattern in SumOfCells can match, while "a" in double quotes stays
    // as written.
    if (formula.startsWith(u'='))
        formula.remove(0, 1);
    bool quoted = false;
    for (QChar& c : formula) {
        if (c == u'"')
            quoted = !quoted;
        else if (!quoted && c.unicode() >= 'a' && c.unicode() <= 'z')
            c = QChar(c.unicode() - 32);
    }
    return formula;
}

// One to 31 characters, none of [ ] : * ? / \, and no apostrophe at the start or end.
bool ValidSheetName(const QString& name)
{
    static const QRegularExpression bad(QStringLiteral(R"([\[\]:*?/\\])"));
    return !name.isEmpty() && name.size() <= 31 && !name.contains(bad) && !name.startsWith(u'\'')
        && !name.endsWith(u'\'');
}

}  // namespace

// A sheet's state: its <sheet> node in the workbook, its part, and, once loaded, the cells and
// column widths that WriteSheet turns back into XML.
struct SheetEntry {
    // A number that XlsxSheet handles hold; it stays with the sheet when the order changes, unlike
    // its index.
    int key = 0;
    pugi::xml_node node;  // <sheet> in workbook.xml
    QString part;         // "xl/worksheets/sheet1.xml"
    // Set by LoadSheet on first use through Loaded; before that only node and part are filled.
    bool loaded = false;
    // Save rewrites the XML of dirty sheets only; the bytes of the others are written as they were
    // read.
    bool dirty = false;
    bool deleted = false;
    // Kept after loading: WriteSheet rebuilds sheetData and cols and drops dimension, and every
    // other child of the worksheet stays.
    pugi::xml_document doc;
    // Keyed by (row, column), so the map's order is row by row and column by column, which
    // WriteSheet walks one row at a time.
    std::map<std::pair<int, int>, XlsxCell> cells;
    std::map<std::pair<int, int>, std::string> rawCells;  // Other cells' XML
    // Every row attribute except r and spans, written back as text.
    std::map<int, std::vector<std::pair<std::string, std::string>>> rowAttributes;
    // One entry per column number that has a width.
    std::map<int, double> widths;
    // -1 when no sheet font is set; Put gives it to every cell it newly makes.
    int sheetFont = -1;  // font index every cell of the sheet takes
};

// Loads the package parts, keeps the workbook's XML trees and the sheets in memory, and writes
// them back as one package when saved.
class XlsxWorkbookData {
public:
    QString file;
    // The package as last loaded or saved; Save replaces the changed parts and keeps the rest byte
    // for byte.
    std::vector<PackagePart> parts;
    QString workbookPart;
    pugi::xml_document contentTypes, workbook, workbookRels, styles, strings;
    QString stylesPart, stringsPart;
    // The *New flags mark trees made from templates because the file had no such part; Save adds
    // their relationship and content-type override only when it writes them.
    bool stylesChanged = false, stringsChanged = false, stringsNew = false, stylesNew = false;
    // `sharedStrings` maps index to text, and `stringIndex` maps text to the first index holding
    // it.
    std::vector<QString> sharedStrings;
    std::map<QString, int> stringIndex;
    std::vector<std::unique_ptr<SheetEntry>> sheets;  // in the workbook's order
    // Deleted entries are moved here rather than destroyed.
    std::vector<std::unique_ptr<SheetEntry>> removed;
    // Parts that Save leaves out; NewSheet won't reuse these names until a save clears the set.
    std::set<QString> deletedParts;
    // Keys are only ever incremented, so a key is never reused within one workbook object.
    int nextKey = 1;

    // Reaches the workbook through the root relationship whose type ends in /officeDocument (the
    // last one wins), then its .rels, then styles and shared strings through the workbook's
    // relationships. Missing styles or strings are replaced by template trees flagged New. Each
    // <sheet> becomes an unloaded entry, and a sheet whose relationship or part is missing fails
    // the whole load.
    void Load(const QString& name)
    {
        // Part names are matched regardless of case; the returned pointer stays valid while
        // `parts` is not changed during the load.
        auto find = [&](const QString& part) -> const QByteArray* {
            for (const PackagePart& p : parts)
                if (p.name.compare(part, Qt::CaseInsensitive) == 0)
                    return &p.bytes;
            return nullptr;
        };
        const QByteArray* ct = find(QStringLiteral("[Content_Types].xml"));
        const QByteArray* rootRels = find(QStringLiteral("_rels/.rels"));
        if (!ct || !rootRels)
            Fail(QStringLiteral("Sešit %1 nelze otevřít: soubor není sešit").arg(name));
        Parse(contentTypes, *ct, name, QStringLiteral("[Content_Types].xml"));
        pugi::xml_document root;
        Parse(root, *rootRels, name, QStringLiteral("_rels/.rels"));
        for (pugi::xml_node rel : Children(root.document_element(), "Relationship"))
            if (QString::fromUtf8(rel.attribute("Type").value()).endsWith(QStringLiteral("/officeDocument")))
                workbookPart = ResolveTarget(QString(), Q(rel.attribute("Target").value()));
        const QByteArray* wb = workbookPart.isEmpty() ? nullptr : find(workbookPart);
        if (!wb)
            Fail(QStringLiteral("Sešit %1 nelze otevřít: soubor není sešit").arg(name));
        Parse(workbook, *wb, name, workbookPart);
        if (std::strcmp(Local(workbook.document_element().name()), "workbook") != 0)
            Fail(QStringLiteral("Sešit %1 nelze otevřít: soubor není sešit").arg(name));
        const QString relsPart = RelsPartOf(workbookPart);
        const QByteArray* rels = find(relsPart);
        if (!rels)
            Fail(QStringLiteral("Sešit %1 nelze otevřít: chybí vazby sešitu").arg(name));
        Parse(workbookRels, *rels, name, relsPart);

        // Relationship id to resolved part name, used below to find each sheet's part.
        std::map<QString, QString> targets;
        for (pugi::xml_node rel : Children(workbookRels.document_element(), "Relationship")) {
            const QString type = Q(rel.attribute("Type").value());
            const QString target = ResolveTarget(workbookPart, Q(rel.attribute("Target").value()));
            targets[Q(rel.attribute("Id").value())] = target;
            if (type.endsWith(QStringLiteral("/styles")))
                stylesPart = target;
            else if (type.endsWith(QStringLiteral("/sharedStrings")))
                stringsPart = target;
        }
        if (!stylesPart.isEmpty() && find(stylesPart)) {
            Parse(styles, *find(stylesPart), name, stylesPart);
        } else {
            styles.load_string(kNewStyles);
            stylesPart = ResolveTarget(workbookPart, QStringLiteral("styles.xml"));
            stylesNew = true;
        }
        if (!stringsPart.isEmpty() && find(stringsPart)) {
            Parse(strings, *find(stringsPart), name, stringsPart);
            // An si's index is its position, and emplace keeps the first index for a repeated
            // text; `sharedStrings` holds every entry, so a lookup by index still finds the right
            // text.
            for (pugi::xml_node si : Children(strings.document_element(), "si")) {
                const QString text = TextOf(si);
                stringIndex.emplace(text, int(sharedStrings.size()));
                sharedStrings.push_back(text);
            }
        } else {
            strings.load_string(kNewSharedStrings);
            stringsPart = ResolveTarget(workbookPart, QStringLiteral("sharedStrings.xml"));
            stringsNew = true;
        }
        for (pugi::xml_node sheet : Children(Child(workbook.document_element(), "sheets"), "sheet")) {
            auto entry = std::make_unique<SheetEntry>();
            entry->key = nextKey++;
            entry->node = sheet;
            // operator[] on an unknown id inserts an empty string, which the check below rejects.
            entry->part = targets[Q(RelId(sheet).value())];
            if (entry->part.isEmpty() || !find(entry->part))
                Fail(QStringLiteral("Sešit %1 nelze otevřít: chybí list %2").arg(name, Q(sheet.attribute("name").value())));
            sheets.push_back(std::move(entry));
        }
        if (sheets.empty())
            Fail(QStringLiteral("Sešit %1 nelze otevřít: sešit nemá žádný list").arg(name));
    }

    // Reads from `parts`; a sheet made by NewSheet has no part yet, but it is marked loaded, so
    // Loaded never asks for it.
    const QByteArray& PartBytes(const QString& name)
    {
        for (const PackagePart& p : parts)
            if (p.name.compare(name, Qt::CaseInsensitive) == 0)
                return p.bytes;
        Fail(QStringLiteral("Sešit neobsahuje část %1").arg(name));
    }

    // Only current sheets are searched, so a deleted sheet's key throws.
    SheetEntry& Entry(int key)
    {
        for (auto& e : sheets)
            if (e->key == key)
                return *e;
        Fail(QStringLiteral("List sešitu byl odstraněn"));
    }

    // Parses the sheet only on the first access; later calls return the same entry.
    SheetEntry& Loaded(int key)
    {
        SheetEntry& e = Entry(key);
        if (!e.loaded)
            LoadSheet(e);
        return e;
    }

    void LoadSheet(SheetEntry& e)
    {
        Parse(e.doc, PartBytes(e.part), file, e.part);
        pugi::xml_node ws = e.doc.document_element();
        // A col spanning min..max gives one map entry per column, capped at the 16384-column
        // limit; col elements without a width are skipped.
        for (pugi::xml_node cols : Children(ws, "cols"))
            for (pugi::xml_node col : Children(cols, "col")) {
                if (!col.attribute("width"))
                    continue;
                for (int c = col.attribute("min").as_int(); c <= col.attribute("max").as_int() && c <= 16384; ++c)
                    e.widths[c] = col.attribute("width").as_double();
            }
        // A row without r follows the previous one: a row with r="3" and then one without it give
        // rows 3 and 4.
        int row = 0;
        for (pugi::xml_node r : Children(Child(ws, "sheetData"), "row")) {
            row = r.attribute("r") ? r.attribute("r").as_int() : row + 1;
            // operator[] creates an entry even for a row without attributes, so WriteSheet writes
            // that row back too.
            auto& attrs = e.rowAttributes[row];
            for (pugi::xml_attribute a : r.attributes())
                if (std::strcmp(a.name(), "r") != 0 && std::strcmp(a.name(), "spans") != 0)
                    attrs.emplace_back(a.name(), a.value());
            int column = 0;
            for (pugi::xml_node c : Children(r, "c")) {
                int rr = row;
                // A cell without r takes the next column; ColumnOf also writes the reference's row
                // into rr, so a cell's own reference wins over its row's number.
                column = c.attribute("r") ? ColumnOf(Q(c.attribute("r").value()), rr) : column + 1;
                XlsxCell cell;
                // A missing s reads as 0, the default style.
                cell.style = c.attribute("s").as_int();
                const std::string type = c.attribute("t").value();
                pugi::xml_node v = Child(c, "v");
                pugi::xml_node f = Child(c, "f");
                // A formula counts only when it has text and no t attribute; shared and array
                // formulas, and cells referring to a shared formula, fall to Other. `cached` tells
                // whether a numeric cached value exists.
                if (f && f.text().get()[0] && !f.attribute("t")) {
                    cell.kind = XlsxCellKind::Formula;
                    cell.formula = Q(f.text().get());
                    cell.cached = v && (type.empty() || type == "n");
                    cell.number = v.text().as_double();
                } else if (!f && (type.empty() || type == "n")) {
                    if (v) {
                        cell.kind = XlsxCellKind::Number;
                        cell.number = v.text().as_double();
                    }
                } else if (!f && type == "s") {
                    // A missing or out-of-range index leaves the cell Empty.
                    const int index = v.text().as_int(-1);
                    if (index >= 0 && index < int(sharedStrings.size())) {
                        cell.kind = XlsxCellKind::Text;
                        cell.text = sharedStrings[size_t(index)];
                    }
                } else if (!f && type == "inlineStr") {
                    cell.kind = XlsxCellKind::Text;
                    cell.text = TextOf(Child(c, "is"));
                } else if (!f && type == "str") {
                    cell.kind = XlsxCellKind::Text;
                    cell.text = Q(v.text().get());
                } else {
                    // Booleans, errors, shared formulas: kept as they stand.
                    cell.kind = XlsxCellKind::Other;
                    cell.rawType = Q(type.c_str());
                    cell.text = Q(v.text().get());
                    // The whole <c> is kept; WriteSheet parses it back and updates only its r and
                    // s.
                    std::ostringstream out;
                    c.print(out, "", pugi::format_raw);
                    e.rawCells[{rr, column}] = out.str();
                }
                // Cells with neither a value nor a style are left out of the model.
                if (cell.kind != XlsxCellKind::Empty || cell.style != 0)
                    e.cells[{rr, column}] = cell;
            }
        }
        e.loaded = true;
    }

    // ---- styles ----
    pugi::xml_node StyleRoot() { return styles.document_element(); }

    // Custom numFmts are searched first, then the built-in map; any other id reads as "General".
    QString FormatText(int id)
    {
        for (pugi::xml_node nf : Children(Child(StyleRoot(), "numFmts"), "numFmt"))
            if (nf.attribute("numFmtId").as_int() == id)
                return Q(nf.attribute("formatCode").value());
        auto it = BuiltInFormats().find(id);
        return it != BuiltInFormats().end() ? it->second : QStringLiteral("General");
    }

    // Built-in formats match first by exact text, then an existing custom format with the same
    // code. Otherwise a new id one past the highest defined, at least 164, is added: custom ids
    // 164 and 170 give 171. A new numFmts is prepended to the stylesheet, and count is rewritten
    // as its first attribute.
    int FormatId(const QString& code)
    {
        for (const auto& [id, text] : BuiltInFormats())
            if (text == code)
                return id;
        int next = 164;
        pugi::xml_node numFmts = Child(StyleRoot(), "numFmts");
        for (pugi::xml_node nf : Children(numFmts, "numFmt")) {
            if (Q(nf.attribute("formatCode").value()) == code)
                return nf.attribute("numFmtId").as_int();
            next = std::max(next, nf.attribute("numFmtId").as_int() + 1);
        }
        if (!numFmts)
            numFmts = StyleRoot().prepend_child(Named(StyleRoot(), "numFmts").c_str());
        pugi::xml_node nf = numFmts.append_child(Named(numFmts, "numFmt").c_str());
        nf.append_attribute("numFmtId") = next;
        nf.append_attribute("formatCode") = Std(code).c_str();
        numFmts.remove_attribute("count");
        numFmts.prepend_attribute("count") = int(Children(numFmts, "numFmt").size());
        stylesChanged = true;
        return next;
    }

    std::vector<pugi::xml_node> Xfs() { return Children(Child(StyleRoot(), "cellXfs"), "xf"); }
    std::vector<pugi::xml_node> Fonts() { return Children(Child(StyleRoot(), "fonts"), "font"); }

    // An out-of-range index falls back to xf 0, and the result is null only when cellXfs is empty
    // or missing.
    pugi::xml_node Xf(int index)
    {
        const auto xfs = Xfs();
        return index >= 0 && index < int(xfs.size()) ? xfs[size_t(index)] : (xfs.empty() ? pugi::xml_node() : xfs[0]);
    }

    pugi::xml_node Font(int index)
    {
        const auto fonts = Fonts();
        return index >= 0 && index < int(fonts.size()) ? fonts[size_t(index)]
                                                        : (fonts.empty() ? pugi::xml_node() : fonts[0]);
    }

    // Index of a node equal to `candidate` among `list`, or appends it.
    static int FindOrAppend(pugi::xml_node list, const char* local, pugi::xml_node candidate, bool& changed)
    {
        // Equality is by serialized text, so a node that differs only in attribute order is
        // appended as new. On append, the returned index equals the old count, count is rewritten,
        // and `changed` is set; a match leaves `changed` untouched.
        std::ostringstream want;
        candidate.print(want, "", pugi::format_raw);
        int index = 0;
        for (pugi::xml_node n : Children(list, local)) {
            std::ostringstream have;
            n.print(have, "", pugi::format_raw);
            if (have.str() == want.str())
                return index;
            ++index;
        }
        list.append_copy(candidate);
        list.remove_attribute("count");
        list.prepend_attribute("count") = index + 1;
        changed = true;
        return index;
    }

    // The base font is copied into a scratch document so the stored one stays unchanged; a new sz
    // is prepended and a new name appended, and the result is deduplicated. Example: base font 0
    // with sz 11 and size 12 gives a copy with sz 12, which becomes an existing font's index or
    // the new last one. A null pointer leaves that property as in the base.
    int FontWith(int base, const QString* name, const double* size)
    {
        pugi::xml_document scratch;
        pugi::xml_node font = Font(base);
        pugi::xml_node copy = font ? scratch.append_copy(font) : scratch.append_child("font");
        if (size) {
            pugi::xml_node sz = Child(copy, "sz");
            if (!sz)
                sz = copy.prepend_child(Named(copy, "sz").c_str());
            sz.remove_attribute("val");
            sz.append_attribute("val") = Std(NumberText(*size)).c_str();
        }
        if (name) {
            pugi::xml_node n = Ensure(copy, "name");
            n.remove_attribute("val");
            n.append_attribute("val") = Std(*name).c_str();
        }
        pugi::xml_node fonts = Child(StyleRoot(), "fonts");
        if (!fonts)
            Fail(QStringLiteral("Styly sešitu nemají písma"));
        return FindOrAppend(fonts, "font", copy, stylesChanged);
    }

    // A negative value leaves that attribute as in the base; any other sets it with its apply flag
    // at 1. Example: XfWith(3, 164, -1) copies xf 3, sets numFmtId="164" and
    // applyNumberFormat="1", and returns the index of an equal xf or of the appended one.
    int XfWith(int base, int numFmtId, int fontId)
    {
        pugi::xml_document scratch;
        pugi::xml_node xf = Xf(base);
        pugi::xml_node copy = xf ? scratch.append_copy(xf) : scratch.append_child("xf");
        auto set = [&](const char* attr, int value, const char* apply) {
            if (value < 0)
                return;
            copy.remove_attribute(attr);
            copy.append_attribute(attr) = value;
            copy.remove_attribute(apply);
            copy.append_attribute(apply) = 1;
        };
        set("numFmtId", numFmtId, "applyNumberFormat");
        set("fontId", fontId, "applyFont");
        pugi::xml_node xfs = Child(StyleRoot(), "cellXfs");
        if (!xfs)
            Fail(QStringLiteral("Styly sešitu nemají formáty buněk"));
        return FindOrAppend(xfs, "xf", copy, stylesChanged);
    }

    // A text already known returns its first index. A new text gets an si with a preserved t, and
    // count and uniqueCount are both set to the new number of entries.
    int StringIndex(const QString& text)
    {
        auto it = stringIndex.find(text);
        if (it != stringIndex.end())
            return it->second;
        pugi::xml_node sst = strings.document_element();
        pugi::xml_node t = sst.append_child(Named(sst, "si").c_str()).append_child(Named(sst, "t").c_str());
        t.append_attribute("xml:space") = "preserve";
        t.text() = Std(text).c_str();
        const int index = int(sharedStrings.size());
        sharedStrings.push_back(text);
        stringIndex.emplace(text, index);
        sst.remove_attribute("uniqueCount");
        sst.remove_attribute("count");
        sst.append_attribute("count") = index + 1;
        sst.append_attribute("uniqueCount") = index + 1;
        stringsChanged = true;
        return index;
    }

    // ---- workbook structure ----
    pugi::xml_node WorkbookView()
    {
        // A missing bookViews is made in front of <sheets>, and a missing workbookView is appended
        // to it.
        pugi::xml_node wb = workbook.document_element();
        pugi::xml_node views = Child(wb, "bookViews");
        if (!views) {
            views = wb.insert_child_before(Named(wb, "bookViews").c_str(), Child(wb, "sheets"));
        }
        return Ensure(views, "workbookView");
    }

    int Active()
    {
        // A missing activeTab reads as 0, and the clamp turns a stale value into an existing
        // index.
        const int active = WorkbookView().attribute("activeTab").as_int();
        return std::clamp(active, 0, int(sheets.size()) - 1);
    }

    void SetActive(int index)
    {
        // firstSheet is lowered to the active index when it lies beyond it.
        pugi::xml_node view = WorkbookView();
        view.remove_attribute("activeTab");
        view.append_attribute("activeTab") = index;
        if (view.attribute("firstSheet").as_int() > index)
            view.attribute("firstSheet") = index;
    }

    // After the sheets changed order or one left: the <sheets> element in
    // that order, defined names bound to a sheet and the active sheet follow.
    void Reindex(const std::vector<int>& oldKeys, int activeKey)
    {
        // Maps an old position to the new one through the sheet's key; a removed sheet or a
        // position out of range gives -1.
        auto newIndex = [&](int oldIndex) {
            if (oldIndex < 0 || oldIndex >= int(oldKeys.size()))
                return -1;
            for (size_t i = 0; i < sheets.size(); ++i)
                if (sheets[i]->key == oldKeys[size_t(oldIndex)])
                    return int(i);
            return -1;
        };
        pugi::xml_node wb = workbook.document_element();
        pugi::xml_node list = Child(wb, "sheets");
        // Moving each node to the end in entry order rewrites <sheets> to match `sheets`.
        for (auto& e : sheets)
            list.append_move(e->node);
        // Names bound to a sheet follow it, and names of a removed sheet go: with A, B, C and B
        // deleted, localSheetId 2 becomes 1 and a name on 1 is removed. Children() collects the
        // names first, so removing during the loop is fine.
        for (pugi::xml_node dn : Children(Child(wb, "definedNames"), "definedName")) {
            if (!dn.attribute("localSheetId"))
                continue;
            const int index = newIndex(dn.attribute("localSheetId").as_int());
            if (index < 0)
                dn.parent().remove_child(dn);
            else
                dn.attribute("localSheetId") = index;
        }
        // An activeKey no longer present leaves sheet 0 active.
        int active = 0;
        for (size_t i = 0; i < sheets.size(); ++i)
            if (sheets[i]->key == activeKey)
                active = int(i);
        SetActive(active);
    }

    // A snapshot of the order, taken before a change so Reindex can map the old positions.
    std::vector<int> Keys() const
    {
        std::vector<int> keys;
        for (auto& e : sheets)
            keys.push_back(e->key);
        return keys;
    }

    // Names are compared in upper case; `self` is excluded, so renaming a sheet to its own name in
    // another case passes.
    void CheckName(const QString& name, const SheetEntry* self)
    {
        if (!ValidSheetName(name))
            Fail(QStringLiteral("Název listu „%1“ není platný").arg(name));
        for (auto& e : sheets)
            if (e.get() != self && Q(e->node.attribute("name").value()).toUpper() == name.toUpper())
                Fail(QStringLiteral("List s názvem „%1“ už v sešitu je").arg(name));
    }

    SheetEntry& NewSheet(const QString& name, int position)
    {
        CheckName(name, nullptr);
        const std::vector<int> oldKeys = Keys();
        // A part name and a relationship id that are not taken.
        const QString folder = workbookPart.left(workbookPart.lastIndexOf(u'/') + 1);
        // The first sheetN.xml that no part, current sheet or unsaved deletion uses: with sheet1
        // and sheet2 present and sheet3 deleted since the last save, the new part is sheet4.
        QString part;
        for (int n = 1;; ++n) {
            part = folder + QStringLiteral("worksheets/sheet%1.xml").arg(n);
            bool taken = deletedParts.count(part) > 0;
            for (const PackagePart& p : parts)
                taken = taken || p.name.compare(part, Qt::CaseInsensitive) == 0;
            for (auto& e : sheets)
                taken = taken || e->part.compare(part, Qt::CaseInsensitive) == 0;
            if (!taken)
                break;
        }
        // The first free rIdN in the workbook relationships.
        std::set<QString> ids;
        for (pugi::xml_node rel : Children(workbookRels.document_element(), "Relationship"))
            ids.insert(Q(rel.attribute("Id").value()));
        QString rid;
        for (int n = 1; ids.count(rid = QStringLiteral("rId%1").arg(n)); ++n) {
        }
        // One more than the highest sheetId; existing ids are never renumbered.
        unsigned sheetId = 0;
        for (auto& e : sheets)
            sheetId = std::max(sheetId, e->node.attribute("sheetId").as_uint());
        pugi::xml_node relRoot = workbookRels.document_element();
        pugi::xml_node rel = relRoot.append_child(Named(relRoot, "Relationship").c_str());
        rel.append_attribute("Id") = Std(rid).c_str();
        rel.append_attribute("Type") = kRelWorksheet;
        // The package-rooted target is resolved by ResolveTarget by dropping its slash.
        rel.append_attribute("Target") = Std(QStringLiteral("/") + part).c_str();
        pugi::xml_node types = contentTypes.document_element();
        pugi::xml_node over = types.append_child(Named(types, "Override").c_str());
        over.append_attribute("PartName") = Std(QStringLiteral("/") + part).c_str();
        over.append_attribute("ContentType") = kWorksheetType;

        // The prefix the workbook already binds to the relationship namespace is reused; with
        // none, xmlns:r is declared.
        pugi::xml_node list = Child(workbook.document_element(), "sheets");
        std::string relPrefix;
        for (pugi::xml_attribute a : workbook.document_element().attributes())
            if (std::strcmp(a.value(), kRelNs) == 0 && std::strncmp(a.name(), "xmlns:", 6) == 0)
                relPrefix = a.name() + 6;
        if (relPrefix.empty()) {
            relPrefix = "r";
            workbook.document_element().append_attribute("xmlns:r") = kRelNs;
        }
        auto entry = std::make_unique<SheetEntry>();
        entry->key = nextKey++;
        entry->node = list.append_child(Named(list, "sheet").c_str());
        entry->node.append_attribute("name") = Std(name).c_str();
        entry->node.append_attribute("sheetId") = sheetId + 1;
        entry->node.append_attribute((relPrefix + ":id").c_str()) = Std(rid).c_str();
        entry->part = part;
        // Loaded and dirty from the start: the part exists only in memory until Save writes it.
        entry->doc.load_string(kNewSheet);
        entry->loaded = entry->dirty = true;
        SheetEntry& result = *entry;
        // The position is clamped to 0..count, and Reindex makes the new sheet the active one.
        sheets.insert(sheets.begin() + std::clamp(position, 0, int(sheets.size())), std::move(entry));
        Reindex(oldKeys, result.key);
        return result;
    }

    // Removes the sheet's relationship, override and <sheet>; the part and its .rels go into
    // deletedParts, and the entry moves to `removed`.
    void DeleteSheet(SheetEntry& e)
    {
        if (sheets.size() <= 1)
            Fail(QStringLiteral("Poslední list sešitu nelze odstranit"));
        const std::vector<int> oldKeys = Keys();
        const int activeKey = sheets[size_t(Active())]->key;
        const QString rid = Q(RelId(e.node).value());
        for (pugi::xml_node rel : Children(workbookRels.document_element(), "Relationship"))
            if (Q(rel.attribute("Id").value()) == rid)
                workbookRels.document_element().remove_child(rel);
        for (pugi::xml_node over : Children(contentTypes.document_element(), "Override"))
            if (ResolveTarget(QString(), Q(over.attribute("PartName").value())).compare(e.part, Qt::CaseInsensitive) == 0)
                contentTypes.document_element().remove_child(over);
        e.node.parent().remove_child(e.node);
        deletedParts.insert(e.part);
        deletedParts.insert(RelsPartOf(e.part));
        e.deleted = true;
        auto it = std::find_if(sheets.begin(), sheets.end(), [&](auto& p) { return p.get() == &e; });
        const int index = int(it - sheets.begin());
        removed.push_back(std::move(*it));
        sheets.erase(it);
        // The active sheet deleted: its neighbour takes over.
        int newActive = activeKey;
        // When the active sheet leaves, the one now at its index takes over, or the last when it
        // was last: with A, B, C and B active, deleting B activates C; with C active, deleting C
        // activates B.
        if (activeKey == e.key)
            newActive = sheets[size_t(std::min(index, int(sheets.size()) - 1))]->key;
        Reindex(oldKeys, newActive);
    }

    // ---- saving ----
    void WriteSheet(SheetEntry& e)
    {
        // sheetData is rebuilt from the model. Rows are the union of cell rows and rowAttributes
        // keys, written in ascending order.
        pugi::xml_node ws = e.doc.document_element();
        pugi::xml_node data = Child(ws, "sheetData");
        if (!data)
            Fail(QStringLiteral("List %1 nemá data buněk").arg(e.part));
        while (data.first_child())
            data.remove_child(data.first_child());
        std::set<int> rows;
        for (auto& [pos, cell] : e.cells)
            rows.insert(pos.first);
        for (auto& [row, attrs] : e.rowAttributes)
            rows.insert(row);
        for (int row : rows) {
            pugi::xml_node r = data.append_child(Named(data, "row").c_str());
            r.append_attribute("r") = row;
            for (auto& [name, value] : e.rowAttributes[row])
                r.append_attribute(name.c_str()) = value.c_str();
            // Columns start at 1, so lower_bound({row, 0}) lands on the row's first cell, and the
            // map yields its cells left to right.
            for (auto it = e.cells.lower_bound({row, 0}); it != e.cells.end() && it->first.first == row; ++it) {
                const XlsxCell& cell = it->second;
                const std::string ref = Std(ColumnName(it->first.second) + QString::number(row));
                // A kept cell is parsed back, its r is set to its current place, and its s is
                // replaced by the model's style.
                if (cell.kind == XlsxCellKind::Other) {
                    pugi::xml_document raw;
                    raw.load_string(e.rawCells[it->first].c_str());
                    pugi::xml_node c = r.append_copy(raw.document_element());
                    // r is overwritten when present and prepended when missing.
                    c.attribute("r") ? void(c.attribute("r") = ref.c_str()) : void(c.prepend_attribute("r") = ref.c_str());
                    c.remove_attribute("s");
                    if (cell.style)
                        c.append_attribute("s") = cell.style;
                    continue;
                }
                pugi::xml_node c = r.append_child(Named(data, "c").c_str());
                c.append_attribute("r") = ref.c_str();
                if (cell.style)
                    c.append_attribute("s") = cell.style;
                switch (cell.kind) {
                case XlsxCellKind::Number:
                    // A number is written as a bare v with no t attribute.
                    c.append_child(Named(data, "v").c_str()).text() = Std(NumberText(cell.number)).c_str();
                    break;
                case XlsxCellKind::Text:
                    // Text always goes through the shared-string table, so writing a sheet can add
                    // strings.
                    c.append_attribute("t") = "s";
                    c.append_child(Named(data, "v").c_str()).text() = StringIndex(cell.text);
                    break;
                case XlsxCellKind::Formula: {
                    c.append_child(Named(data, "f").c_str()).text() = Std(cell.formula).c_str();
                    // A simple SUM is computed again; otherwise the earlier cached value is
                    // written, and without one the cell has no v.
                    double value = 0;
                    if (SumOfCells(e, cell.formula, value))
                        c.append_child(Named(data, "v").c_str()).text() = Std(NumberText(value)).c_str();
                    else if (cell.cached)
                        c.append_child(Named(data, "v").c_str()).text() = Std(NumberText(cell.number)).c_str();
                    break;
                }
                // An Empty cell is written with only r and s.
                default:
                    break;
                }
            }
        }
        // cols is rebuilt as one col per column with customWidth="1", in front of sheetData.
        pugi::xml_node cols = Child(ws, "cols");
        if (cols)
            ws.remove_child(cols);
        if (!e.widths.empty()) {
            cols = ws.insert_child_before(Named(ws, "cols").c_str(), data);
            for (auto& [column, width] : e.widths) {
                pugi::xml_node col = cols.append_child(Named(ws, "col").c_str());
                col.append_attribute("min") = column;
                col.append_attribute("max") = column;
                col.append_attribute("width") = Std(NumberText(width)).c_str();
                col.append_attribute("customWidth") = 1;
            }
        }
        // The dimension would no longer tell the truth; viewers compute it.
        if (pugi::xml_node dim = Child(ws, "dimension"))
            ws.remove_child(dim);
    }

    // A sum over number cells of the same sheet: "SUM(B1:B8)".
    static bool SumOfCells(const SheetEntry& e, const QString& formula, double& value)
    {
        // Anchored on both ends; $ is allowed before letters and digits, and only upper-case
        // letters match, as NormalizeFormula produces.
        static const QRegularExpression sum(QStringLiteral(R"(^SUM\(\$?([A-Z]+)\$?(\d+):\$?([A-Z]+)\$?(\d+)\)$)"));
        const QRegularExpressionMatch m = sum.match(formula);
        if (!m.hasMatch())
            return false;
        int r1 = 0, r2 = 0;
        const int c1 = ColumnOf(m.captured(1) + m.captured(2), r1);
        const int c2 = ColumnOf(m.captured(3) + m.captured(4), r2);
        value = 0;
        // Ranges work in either direction through min/max. Styled Empty cells are skipped, and any
        // text, formula or kept cell in range fails the sum. Example: B1 = 2, B2 = 3 and B3 Empty
        // give SUM(B1:B3) = 5.
        for (auto& [pos, cell] : e.cells) {
            if (pos.first < std::min(r1, r2) || pos.first > std::max(r1, r2) || pos.second < std::min(c1, c2)
                || pos.second > std::max(c1, c2))
                continue;
            if (cell.kind == XlsxCellKind::Number)
                value += cell.number;
            else if (cell.kind != XlsxCellKind::Empty)
                return false;
        }
        return true;
    }

    // Sets fullCalcOnLoad, writes the dirty sheets before the strings are serialized because
    // WriteSheet may add strings, then rebuilds the part list in its old order with new parts
    // appended.
    void Save(const QString& target)
    {
        pugi::xml_node wb = workbook.document_element();
        pugi::xml_node calc = Ensure(wb, "calcPr");
        calc.remove_attribute("fullCalcOnLoad");
        calc.append_attribute("fullCalcOnLoad") = 1;
        for (auto& e : sheets)
            if (e->dirty)
                WriteSheet(*e);  // may add shared strings
        // Nothing is added when a relationship of that type already exists.
        auto addRel = [&](const char* type, const QString& part) {
            pugi::xml_node root = workbookRels.document_element();
            for (pugi::xml_node rel : Children(root, "Relationship"))
                if (std::strcmp(rel.attribute("Type").value(), type) == 0)
                    return;
            std::set<QString> ids;
            for (pugi::xml_node rel : Children(root, "Relationship"))
                ids.insert(Q(rel.attribute("Id").value()));
            QString rid;
            for (int n = 1; ids.count(rid = QStringLiteral("rId%1").arg(n)); ++n) {
            }
            pugi::xml_node rel = root.append_child(Named(root, "Relationship").c_str());
            rel.append_attribute("Id") = Std(rid).c_str();
            rel.append_attribute("Type") = type;
            rel.append_attribute("Target") = Std(QStringLiteral("/") + part).c_str();
        };
        // Nothing is added when an override already names the part.
        auto addType = [&](const QString& part, const char* type) {
            pugi::xml_node root = contentTypes.document_element();
            for (pugi::xml_node over : Children(root, "Override"))
                if (ResolveTarget(QString(), Q(over.attribute("PartName").value())) == part)
                    return;
            pugi::xml_node over = root.append_child(Named(root, "Override").c_str());
            over.append_attribute("PartName") = Std(QStringLiteral("/") + part).c_str();
            over.append_attribute("ContentType") = type;
        };
        // A template string table is written only once it holds strings, and template styles are
        // always written.
        const bool writeStrings = stringsChanged || (stringsNew && !sharedStrings.empty());
        const bool writeStyles = stylesChanged || stylesNew;
        if (writeStrings && stringsNew) {
            addRel(kRelSharedStrings, stringsPart);
            addType(stringsPart, kSharedStringsType);
        }
        if (writeStyles && stylesNew) {
            addRel(kRelStyles, stylesPart);
            addType(stylesPart, kStylesType);
        }
        std::map<QString, QByteArray> replaced;
        replaced[QStringLiteral("[Content_Types].xml")] = Serialize(contentTypes);
        replaced[workbookPart] = Serialize(workbook);
        replaced[RelsPartOf(workbookPart)] = Serialize(workbookRels);
        if (writeStyles)
            replaced[stylesPart] = Serialize(styles);
        if (writeStrings)
            replaced[stringsPart] = Serialize(strings);
        for (auto& e : sheets)
            if (e->dirty)
                replaced[e->part] = Serialize(e->doc);
        // Changed parts replace their old bytes in place; deleted names are dropped by exact name.
        std::vector<PackagePart> out;
        for (const PackagePart& p : parts) {
            if (deletedParts.count(p.name))
                continue;
            auto it = replaced.find(p.name);
            if (it != replaced.end()) {
                out.push_back({p.name, it->second});
                replaced.erase(it);
            } else {
                out.push_back(p);
            }
        }
        // Parts new to the package, such as added sheets, come last.
        for (auto& [name, bytes] : replaced)
            out.push_back({name, bytes});
        WritePackage(target, out);
        // After writing, the in-memory package becomes what was saved and `file` becomes the
        // target, so a later Save writes there.
        parts = std::move(out);
        deletedParts.clear();
        stringsNew = stylesNew = stringsChanged = stylesChanged = false;
        for (auto& e : sheets)
            e->dirty = false;
        file = target;
    }
};

// ---- XlsxSheet ----

QString XlsxSheet::Name() const
{
    // Goes through Entry, so a deleted sheet throws.
    return Q(book_->Entry(key_).node.attribute("name").value());
}

// A sheet counts as deleted once its key is missing from the current sheets.
bool XlsxSheet::Deleted() const
{
    for (auto& e : book_->sheets)
        if (e->key == key_)
            return false;
    return true;
}

// The sheet limits are 1048576 rows and 16384 columns.
static void CheckCell(int row, int column)
{
    if (row < 1 || row > 1048576 || column < 1 || column > 16384)
        throw EOleException(QStringLiteral("Buňka %1, %2 neleží v listu").arg(row).arg(column));
}

// Returns a copy; a cell absent from the model gives a default XlsxCell.
XlsxCell XlsxSheet::Cell(int row, int column) const
{
    CheckCell(row, column);
    SheetEntry& e = book_->Loaded(key_);
    auto it = e.cells.find({row, column});
    return it == e.cells.end() ? XlsxCell{} : it->second;
}

namespace {
// Marks the sheet dirty. A newly made cell gets the sheet font through XfWith(0, -1, sheetFont),
// while existing cells keep their style; a kept cell's raw XML is erased.
XlsxCell& Put(XlsxWorkbookData* book, SheetEntry& e, int row, int column)
{
    CheckCell(row, column);
    e.dirty = true;
    auto [it, inserted] = e.cells.try_emplace({row, column});
    if (inserted && e.sheetFont >= 0)
        it->second.style = book->XfWith(0, -1, e.sheetFont);
    if (it->second.kind == XlsxCellKind::Other)
        e.rawCells.erase({row, column});
    return it->second;
}
}  // namespace

void XlsxSheet::SetNumber(int row, int column, double value)
{
    XlsxCell& cell = Put(book_, book_->Loaded(key_), row, column);
    cell.kind = XlsxCellKind::Number;
    cell.number = value;
}

// An empty text makes the cell Empty and keeps its style.
void XlsxSheet::SetText(int row, int column, const QString& text)
{
    XlsxCell& cell = Put(book_, book_->Loaded(key_), row, column);
    cell.kind = text.isEmpty() ? XlsxCellKind::Empty : XlsxCellKind::Text;
    cell.text = text;
}

// `cached` is true only when SumOfCells can compute the value now.
void XlsxSheet::SetFormula(int row, int column, const QString& formula)
{
    XlsxCell& cell = Put(book_, book_->Loaded(key_), row, column);
    cell.kind = XlsxCellKind::Formula;
    cell.formula = NormalizeFormula(formula);
    cell.cached = false;
    SheetEntry& e = book_->Loaded(key_);
    double value = 0;
    if (XlsxWorkbookData::SumOfCells(e, cell.formula, value)) {
        cell.cached = true;
        cell.number = value;
    }
}

// Example: with "," as decimal separator, "0,00" becomes "0.00", id 2, and the cell's xf is copied
// with that number format.
void XlsxSheet::SetNumberFormat(int row, int column, const QString& format)
{
    XlsxCell& cell = Put(book_, book_->Loaded(key_), row, column);
    cell.style = book_->XfWith(cell.style, book_->FormatId(LocaleFreeFormat(format)), -1);
}

QString XlsxSheet::NumberFormat(int row, int column) const
{
    return book_->FormatText(NumberFormatId(row, column));
}

int XlsxSheet::NumberFormatId(int row, int column) const
{
    // A cell without a style reads from xf 0.
    return book_->Xf(Cell(row, column).style).attribute("numFmtId").as_int();
}

void XlsxSheet::SetFontSize(int row, int column, double size)
{
    XlsxCell& cell = Put(book_, book_->Loaded(key_), row, column);
    // The font is changed first and then the xf that points to it, each deduplicated.
    const int font = book_->FontWith(book_->Xf(cell.style).attribute("fontId").as_int(), nullptr, &size);
    cell.style = book_->XfWith(cell.style, -1, font);
}

double XlsxSheet::FontSize(int row, int column) const
{
    const int font = book_->Xf(Cell(row, column).style).attribute("fontId").as_int();
    // A font without sz reads as 0.
    return Child(book_->Font(font), "sz").attribute("val").as_double();
}

QString XlsxSheet::FontName(int row, int column) const
{
    const int font = book_->Xf(Cell(row, column).style).attribute("fontId").as_int();
    return Q(Child(book_->Font(font), "name").attribute("val").value());
}

void XlsxSheet::SetSheetFont(const QString& name, double size)
{
    SheetEntry& e = book_->Loaded(key_);
    e.dirty = true;
    // New cells take font 0 with this name and size. Each existing cell keeps its own font's other
    // properties and changes only name and size.
    e.sheetFont = book_->FontWith(0, &name, &size);
    for (auto& [pos, cell] : e.cells) {
        const int font =
            book_->FontWith(book_->Xf(cell.style).attribute("fontId").as_int(), &name, &size);
        cell.style = book_->XfWith(cell.style, -1, font);
    }
}

// Column widths and the sheet font stay.
void XlsxSheet::Clear()
{
    SheetEntry& e = book_->Loaded(key_);
    e.dirty = true;
    e.cells.clear();
    e.rawCells.clear();
    e.rowAttributes.clear();
}

double XlsxSheet::ColumnWidth(int column) const
{
    SheetEntry& e = book_->Loaded(key_);
    auto it = e.widths.find(column);
    // A column without a width reads as 0.
    return it == e.widths.end() ? 0 : it->second;
}

void XlsxSheet::SetColumnWidth(int column, double width)
{
    // Row 1 is passed only to have the column checked.
    CheckCell(1, column);
    SheetEntry& e = book_->Loaded(key_);
    e.dirty = true;
    e.widths[column] = width;
}

// Width is the character count of the longest text or number in the column plus 2, at most 80:
// "Total" gives 7. A firstRow of 0 or less measures the whole column, and with nothing to measure
// the width stays unchanged.
void XlsxSheet::AutoFitColumn(int column, int firstRow, int lastRow)
{
    SheetEntry& e = book_->Loaded(key_);
    qsizetype longest = -1;
    for (auto& [pos, cell] : e.cells) {
        if (pos.second != column || (firstRow > 0 && (pos.first < firstRow || pos.first > lastRow)))
            continue;
        if (cell.kind == XlsxCellKind::Text)
            longest = std::max(longest, cell.text.size());
        else if (cell.kind == XlsxCellKind::Number || (cell.kind == XlsxCellKind::Formula && cell.cached))
            longest = std::max(longest, NumberText(cell.number).size());
    }
    if (longest >= 0)
        SetColumnWidth(column, double(std::min<qsizetype>(longest + 2, 80)));
}

// ---- XlsxWorkbook ----

XlsxWorkbook::XlsxWorkbook() : d_(std::make_unique<XlsxWorkbookData>())
{
    // The template package is loaded like a file; `file` stays empty, so Save fails until SaveAs
    // gives it a name.
    d_->parts = {{QStringLiteral("[Content_Types].xml"), QByteArray(kNewContentTypes)},
                 {QStringLiteral("_rels/.rels"), QByteArray(kNewRootRels)},
                 {QStringLiteral("xl/workbook.xml"), QByteArray(kNewWorkbook)},
                 {QStringLiteral("xl/_rels/workbook.xml.rels"), QByteArray(kNewWorkbookRels)},
                 {QStringLiteral("xl/styles.xml"), QByteArray(kNewStyles)},
                 {QStringLiteral("xl/sharedStrings.xml"), QByteArray(kNewSharedStrings)},
                 {QStringLiteral("xl/worksheets/sheet1.xml"), QByteArray(kNewSheet)}};
    // The name appears only in error messages.
    d_->Load(QStringLiteral("Sešit1"));
}

XlsxWorkbook::XlsxWorkbook(const QString& file) : d_(std::make_unique<XlsxWorkbookData>())
{
    d_->parts = ReadPackage(file);
    d_->file = file;
    // Native separators are only for the messages; `file` keeps the path as given.
    d_->Load(QDir::toNativeSeparators(file));
}

XlsxWorkbook::~XlsxWorkbook() = default;

QString XlsxWorkbook::FileName() const
{
    return d_->file;
}

void XlsxWorkbook::Save()
{
    // A workbook made without a file must use SaveAs first.
    if (d_->file.isEmpty())
        Fail(QStringLiteral("Sešit ještě nemá název souboru"));
    d_->Save(d_->file);
}

void XlsxWorkbook::SaveAs(const QString& file)
{
    d_->Save(file);
}

int XlsxWorkbook::SheetCount() const
{
    return int(d_->sheets.size());
}

std::shared_ptr<XlsxSheet> XlsxWorkbook::Sheet(int index) const
{
    if (index < 1 || index > SheetCount())
        Fail(QStringLiteral("List číslo %1 v sešitu není").arg(index));
    // 1-based; the handle holds the sheet's key, so it follows the sheet through moves.
    return std::shared_ptr<XlsxSheet>(new XlsxSheet(d_.get(), d_->sheets[size_t(index - 1)]->key));
}

std::shared_ptr<XlsxSheet> XlsxWorkbook::SheetByName(const QString& name) const
{
    // Exact, case-sensitive match; an unknown name gives nullptr, where Sheet throws.
    for (auto& e : d_->sheets)
        if (Q(e->node.attribute("name").value()) == name)
            return std::shared_ptr<XlsxSheet>(new XlsxSheet(d_.get(), e->key));
    return nullptr;
}

int XlsxWorkbook::IndexOf(const XlsxSheet& sheet) const
{
    for (size_t i = 0; i < d_->sheets.size(); ++i)
        if (d_->sheets[i]->key == sheet.key_)
            return int(i) + 1;
    Fail(QStringLiteral("List sešitu byl odstraněn"));
}

int XlsxWorkbook::ActiveIndex() const
{
    return d_->Active() + 1;
}

std::shared_ptr<XlsxSheet> XlsxWorkbook::AddSheetBeforeActive(const QString& name)
{
    // Inserted at the active index, so the old active sheet moves one place right and the new one
    // becomes active.
    SheetEntry& e = d_->NewSheet(name, d_->Active());
    return std::shared_ptr<XlsxSheet>(new XlsxSheet(d_.get(), e.key));
}

std::shared_ptr<XlsxSheet> XlsxWorkbook::AddSheetAfter(const XlsxSheet& after, const QString& name)
{
    // IndexOf is 1-based, which as a 0-based insert position lies right after `after`.
    SheetEntry& e = d_->NewSheet(name, IndexOf(after));
    return std::shared_ptr<XlsxSheet>(new XlsxSheet(d_.get(), e.key));
}

void XlsxWorkbook::Rename(XlsxSheet& sheet, const QString& name)
{
    SheetEntry& e = d_->Entry(sheet.key_);
    d_->CheckName(name, &e);
    // Only the name attribute changes.
    e.node.attribute("name") = Std(name).c_str();
}

void XlsxWorkbook::MoveAfter(const XlsxSheet& sheet, const XlsxSheet& target)
{
    const int from = IndexOf(sheet) - 1;
    // Checks that the target still exists before anything moves.
    IndexOf(target);
    if (sheet.key_ == target.key_)
        return;
    const std::vector<int> oldKeys = d_->Keys();
    const int activeKey = d_->sheets[size_t(d_->Active())]->key;
    auto moving = std::move(d_->sheets[size_t(from)]);
    d_->sheets.erase(d_->sheets.begin() + from);
    // IndexOf is taken after the erase: with A, B, C, moving A after C gives B, C, then insert at
    // 2 gives B, C, A. The active sheet is kept by its key.
    d_->sheets.insert(d_->sheets.begin() + IndexOf(target), std::move(moving));
    d_->Reindex(oldKeys, activeKey);
}

void XlsxWorkbook::Delete(XlsxSheet& sheet)
{
    d_->DeleteSheet(d_->Entry(sheet.key_));
}

}  // namespace lhp::office
