// Word documents: opening, the blank document, saving, the document-wide
// operations (content text, breaks, pastes, sections) and template packing.
#include "platform/office/WordDocument.h"

#include <QDir>

#include <cstring>
#include <sstream>

#include "platform/office/WordXml.h"

namespace lhp::office {

namespace {

// The main part's name in the package: Load looks it up, and SaveAs replaces its bytes with the
// edited tree.
constexpr const char* DocumentPart = "word/document.xml";

// The page of Documents.Add: A4 portrait, margins of 2.5 cm (1417 twips).
constexpr const char* BlankDocument =
    "<?xml version=\"1.0\" encoding=\"UTF-8\" standalone=\"yes\"?>\n"
    "<w:document xmlns:w=\"http://schemas.openxmlformats.org/wordprocessingml/2006/main\" "
    "xmlns:r=\"http://schemas.openxmlformats.org/officeDocument/2006/relationships\">"
    "<w:body><w:p/>"
    "<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/>"
    "<w:pgMar w:top=\"1417\" w:right=\"1417\" w:bottom=\"1417\" w:left=\"1417\" w:header=\"708\" "
    "w:footer=\"708\" w:gutter=\"0\"/><w:cols w:space=\"708\"/><w:docGrid w:linePitch=\"360\"/></w:sectPr>"
    "</w:body></w:document>";

// parse_declaration keeps the XML declaration as a node in the tree.
constexpr unsigned ParseOptions = pugi::parse_default | pugi::parse_declaration | pugi::parse_ws_pcdata_single;

// parse_ws_pcdata_single keeps the blanks of a w:t that holds only blanks;
// the same kind of node anywhere but in a text element is layout and goes.
void DropLayoutBlanks(pugi::xml_node root)
{
    // Blank nodes are gathered during the walk and removed afterwards, so the walk never meets a
    // node already taken out of the tree.
    std::vector<pugi::xml_node> blanks;
    xml::ForEachDescendant(root, [&](pugi::xml_node node) {
        if (node.type() != pugi::node_pcdata)
            return;
        const char* parent = node.parent().name();
        // Only whitespace-only text outside w:t, w:instrText and w:delText is removed; text with
        // any visible character stays wherever it is.
        if (std::strcmp(parent, "w:t") != 0 && std::strcmp(parent, "w:instrText") != 0
            && std::strcmp(parent, "w:delText") != 0 && QByteArray(node.value()).trimmed().isEmpty())
            blanks.push_back(node);
    });
    for (pugi::xml_node blank : blanks)
        blank.parent().remove_child(blank);
}

// Parses a document part; raises EOleException with `fail` when it is not
// a WordprocessingML document with a body.
void ParseDocument(pugi::xml_document& xml, const QByteArray& bytes, const QString& fail)
{
    // A parse error carries pugixml's description after the caller's message.
    const pugi::xml_parse_result parsed = xml.load_buffer(bytes.constData(), size_t(bytes.size()), ParseOptions);
    if (!parsed)
        throw EOleException(QStringLiteral("%1: %2").arg(fail, QString::fromUtf8(parsed.description())));
    // The root must be w:document with a w:body child; other well-formed XML is refused.
    if (!xml.child("w:document").child("w:body"))
        throw EOleException(QStringLiteral("%1: chybí tělo dokumentu").arg(fail));
    DropLayoutBlanks(xml);
}

QByteArray Serialize(const pugi::xml_document& xml)
{
    std::ostringstream out;
    // format_raw adds no indentation or line breaks, so saving puts no new blank text between
    // elements.
    xml.save(out, "", pugi::format_raw, pugi::encoding_utf8);
    return QByteArray::fromStdString(out.str());
}

int Twips(pugi::xml_node node, const char* attribute)
{
    // A missing attribute or node reads as 0.
    return node.attribute(attribute).as_int();
}

WordPageSetup PageSetup(pugi::xml_node section)
{
    WordPageSetup page;
    const pugi::xml_node size = section.child("w:pgSz");
    page.width = Twips(size, "w:w");
    page.height = Twips(size, "w:h");
    const pugi::xml_attribute orient = size.attribute("w:orient");
    // An explicit w:orient decides. Without one, a page wider than tall counts as landscape: 16838
    // by 11906 is landscape, and a missing w:pgSz gives 0 by 0 and portrait.
    page.landscape = orient ? std::strcmp(orient.value(), "landscape") == 0 : page.width > page.height;
    const pugi::xml_node margins = section.child("w:pgMar");
    page.top = Twips(margins, "w:top");
    page.bottom = Twips(margins, "w:bottom");
    page.left = Twips(margins, "w:left");
    page.right = Twips(margins, "w:right");
    return page;
}

std::unique_ptr<WordDocument::Data> Load(std::vector<PackagePart> parts, const QString& fail)
{
    auto data = std::make_unique<WordDocument::Data>();
    data->parts = std::move(parts);
    const PackagePart* document = nullptr;
    const PackagePart* styles = nullptr;
    // The pointers point into data->parts after the move. The vector is not changed again in this
    // function, so they stay valid.
    for (const PackagePart& part : data->parts) {
        if (part.name == QLatin1String(DocumentPart))
            document = &part;
        else if (part.name == QLatin1String("word/styles.xml"))
            styles = &part;
    }
    // A package without word/document.xml is refused; word/styles.xml is optional.
    if (!document)
        throw EOleException(QStringLiteral("%1: balík neobsahuje dokument Word").arg(fail));
    ParseDocument(data->xml, document->bytes, fail);
    // When the styles part fails to parse, Data's defaults stay as they are and no error is
    // raised. w:sz is in half-points, so 24 gives 12.0.
    if (styles && data->styles.load_buffer(styles->bytes.constData(), size_t(styles->bytes.size()))) {
        const pugi::xml_node defaults = data->styles.child("w:styles").child("w:docDefaults").child("w:rPrDefault").child("w:rPr");
        if (const pugi::xml_node size = defaults.child("w:sz"))
            data->defaultSize = size.attribute("w:val").as_int() / 2.0;
        data->defaultBold = xml::IsOn(defaults.child("w:b"));
    }
    return data;
}

}  // namespace

pugi::xml_node WordDocument::Data::Body() const
{
    // Once Close has set the flag, every operation that reaches the body through here raises; the
    // tree itself is kept.
    if (closed)
        throw EOleException(QStringLiteral("Dokument je zavřený"));
    return xml.child("w:document").child("w:body");
}

std::vector<pugi::xml_node> WordDocument::Data::Tables() const
{
    std::vector<pugi::xml_node> tables;
    for (pugi::xml_node table : Body().children("w:tbl"))
        tables.push_back(table);
    return tables;
}

// Numbering starts at 1 and counts only the body's direct w:tbl children, so tables nested in
// cells are not counted. Zero, a negative number or a number past the count raises.
pugi::xml_node WordDocument::Data::Table(int t) const
{
    int i = 0;
    for (pugi::xml_node table : Body().children("w:tbl"))
        if (++i == t)
            return table;
    throw EOleException(QStringLiteral("Dokument nemá tabulku %1").arg(t));
}

QString WordParagraph::Text() const
{
    QString text;
    for (const WordRun& run : runs)
        text += run.text;
    return text;
}

WordDocument::WordDocument(std::unique_ptr<Data> data) : d_(std::move(data)) {}
WordDocument::~WordDocument() = default;

std::unique_ptr<WordDocument> WordDocument::Open(const QString& file)
{
    const QString fail = QStringLiteral("Dokument %1 nelze otevřít").arg(QDir::toNativeSeparators(file));
    // file_ is set so that Save can write back to the same path.
    std::unique_ptr<WordDocument> document(new WordDocument(Load(ReadPackage(file), fail)));
    document->file_ = file;
    return document;
}

// A new document has no file, so Save raises until SaveAs gives it one.
std::unique_ptr<WordDocument> WordDocument::Add()
{
    std::vector<PackagePart> parts = SharedPackageParts();
    parts.push_back({QString::fromLatin1(DocumentPart), QByteArray(BlankDocument)});
    return std::unique_ptr<WordDocument>(new WordDocument(Load(std::move(parts), QStringLiteral("Nový dokument"))));
}

void WordDocument::SaveAs(const QString& file)
{
    // Called only for its check: a closed document raises before anything is written.
    d_->Body();
    // Only the document part is serialized again; every other part is written with the bytes it
    // was loaded with.
    for (PackagePart& part : d_->parts)
        if (part.name == QLatin1String(DocumentPart))
            part.bytes = Serialize(d_->xml);
    WritePackage(file, d_->parts);
    // The file name is taken over only after WritePackage returns.
    file_ = file;
}

void WordDocument::Save()
{
    if (file_.isEmpty())
        throw EOleException(QStringLiteral("Dokument ještě nemá soubor: nejprve je nutné jej uložit pod jménem"));
    SaveAs(file_);
}

void WordDocument::Close()
{
    d_->closed = true;
}

int WordTables::Count() const
{
    return int(document_->d_->Tables().size());
}

WordTable WordTables::Item(int t) const
{
    // The number is checked at once, so a bad one raises here. The WordTable keeps the document
    // and the number, not the node.
    document_->d_->Table(t);
    return WordTable(document_, t);
}

QString WordDocument::ContentText() const
{
    QString text;
    // Each paragraph's text ends with \r, and each table row ends with \r\a after its cells' text.
    // Other body children, such as w:sectPr, add nothing. A paragraph "A" followed by a one-row
    // table gives "A\r", then the cells, then "\r\a".
    for (pugi::xml_node node : d_->Body().children()) {
        if (std::strcmp(node.name(), "w:p") == 0) {
            text += xml::ParagraphText(node) + u'\r';
        } else if (std::strcmp(node.name(), "w:tbl") == 0) {
            for (pugi::xml_node row : node.children("w:tr")) {
                for (pugi::xml_node cell : row.children("w:tc"))
                    text += xml::CellText(cell);
                text += QStringLiteral("\r\a");
            }
        }
    }
    return text;
}

void WordDocument::InsertAfter(const QString& text)
{
    pugi::xml_node body = d_->Body();
    // Text continues the final paragraph. Each piece after the first opens a new paragraph right
    // after the current one and copies its w:pPr. So two pieces give the final paragraph's text
    // plus one new paragraph.
    pugi::xml_node paragraph = xml::FinalParagraph(body);
    const QStringList pieces = xml::SplitParagraphs(text);
    for (int i = 0; i < pieces.size(); ++i) {
        if (i > 0) {
            pugi::xml_node next = body.insert_child_after("w:p", paragraph);
            if (pugi::xml_node properties = paragraph.child("w:pPr"))
                next.append_copy(properties);
            paragraph = next;
        }
        // An empty piece still leaves its paragraph but adds no run.
        if (pieces[i].isEmpty())
            continue;
        pugi::xml_node lastRun = paragraph.last_child();
        pugi::xml_node run = paragraph.append_child("w:r");
        // The new run copies the run properties of the paragraph's last run. In a paragraph just
        // opened the last child is w:pPr, so its runs get none.
        if (std::strcmp(lastRun.name(), "w:r") == 0 && lastRun.child("w:rPr"))
            run.append_copy(lastRun.child("w:rPr"));
        xml::AppendRunText(run, pieces[i]);
    }
}

void WordDocument::InsertBreak(int type)
{
    pugi::xml_node body = d_->Body();
    pugi::xml_document piece;
    pugi::xml_node paragraph = piece.append_child("w:p");
    // A page break is a paragraph holding one run with a page-type w:br.
    if (type == wdPageBreak) {
        paragraph.append_child("w:r").append_child("w:br").append_attribute("w:type") = "page";
    } else if (type == wdSectionBreakNextPage) {
        // The paragraph closes the current section with its page set-up; the
        // body's own properties go on as the new section, started on a new page.
        pugi::xml_node section = xml::OrderedChild(body, "w:sectPr", {"w:sectPr"});
        // The copy is taken before w:type is changed. So the closed section keeps how it started,
        // and only the body's section is set to start on a new page.
        paragraph.append_child("w:pPr").append_copy(section);
        pugi::xml_node start = xml::OrderedChild(section, "w:type", xml::SectionOrder);
        (start.attribute("w:val") ? start.attribute("w:val") : start.append_attribute("w:val")).set_value("nextPage");
    } else {
        // Any other break type raises, and nothing is inserted.
        throw EOleException(QStringLiteral("Zlom druhu %1 nelze vložit").arg(type));
    }
    // The break paragraph goes before the final paragraph, so the final one stays last.
    xml::InsertBeforeFinalParagraph(body, {paragraph});
}

void WordDocument::PasteContent(const WordDocument& source)
{
    pugi::xml_node body = d_->Body();
    const pugi::xml_node sourceBody = source.d_->Body();
    std::vector<pugi::xml_node> nodes;
    // The source's own w:sectPr is left out here; its page is applied to the target section below.
    for (pugi::xml_node node : sourceBody.children())
        if (std::strcmp(node.name(), "w:sectPr") != 0)
            nodes.push_back(node);
    // Nodes from another document must each pass RequireNoRelationships; nodes from this same
    // document are not checked.
    if (&source != this)
        for (const pugi::xml_node& node : nodes)
            xml::RequireNoRelationships(node);
    // The copies are taken first: a document may be pasted into itself.
    pugi::xml_document copies;
    std::vector<pugi::xml_node> copied;
    for (const pugi::xml_node& node : nodes)
        copied.push_back(copies.append_copy(node));
    xml::InsertBeforeFinalParagraph(body, copied);

    // The section the content lands in takes the source's page: size,
    // margins and columns; how it starts stays.
    if (sourceBody.child("w:sectPr")) {
        // The source's section and the target's w:type are both copied into kept before the target
        // section is emptied. When source is this document, they are the very nodes that
        // remove_children would delete.
        pugi::xml_document kept;
        const pugi::xml_node from = kept.append_copy(sourceBody.child("w:sectPr"));
        const pugi::xml_node start = kept.append_copy(body.child("w:sectPr").child("w:type"));
        pugi::xml_node section = xml::OrderedChild(body, "w:sectPr", {"w:sectPr"});
        section.remove_children();
        for (pugi::xml_node child : from.children()) {
            const char* name = child.name();
            // w:type and the header and footer references are not taken from the source. The
            // section keeps its own start and gets no headers or footers from the source.
            if (std::strcmp(name, "w:type") != 0 && std::strcmp(name, "w:headerReference") != 0
                && std::strcmp(name, "w:footerReference") != 0)
                section.append_copy(child);
        }
        // If the target had no w:type, none is added.
        if (start) {
            pugi::xml_node type = xml::OrderedChild(section, "w:type", xml::SectionOrder);
            for (pugi::xml_attribute attribute : start.attributes())
                type.append_attribute(attribute.name()) = attribute.value();
        }
    }
}

void WordDocument::PasteTable(const WordTable& source)
{
    pugi::xml_node body = d_->Body();
    // The table is looked up by number at paste time, raising if it is gone, and a copy is
    // inserted before the final paragraph.
    pugi::xml_node table = source.document_->d_->Table(source.index_);
    if (source.document_ != this)
        xml::RequireNoRelationships(table);
    pugi::xml_document copy;
    xml::InsertBeforeFinalParagraph(body, {copy.append_copy(table)});
}

std::vector<WordPageSetup> WordDocument::Sections() const
{
    std::vector<WordPageSetup> sections;
    pugi::xml_node body = d_->Body();
    // A section break lives in a paragraph's w:pPr, so sections come in body order, and the body's
    // own w:sectPr comes last. So n breaks give n + 1 entries, and a body without w:sectPr gives a
    // last entry of zeros.
    for (pugi::xml_node paragraph : body.children("w:p"))
        if (const pugi::xml_node section = paragraph.child("w:pPr").child("w:sectPr"))
            sections.push_back(PageSetup(section));
    sections.push_back(PageSetup(body.child("w:sectPr")));
    return sections;
}

void PackWordTemplate(const QByteArray& documentXml, const QString& docxFile)
{
    const QString fail = QStringLiteral("Šablonu %1 nelze sestavit").arg(QDir::toNativeSeparators(docxFile));
    pugi::xml_document xml;
    // The XML gets the same checks as an opened document. The whole body must also pass
    // RequireNoRelationships, because the package written holds only the shared parts and this
    // document part.
    ParseDocument(xml, documentXml, fail);
    pugi::xml_node body = xml.child("w:document").child("w:body");
    xml::RequireNoRelationships(body);
    xml::FinalParagraph(body);
    if (!body.child("w:sectPr")) {
        // A body without a page set-up takes the page of Documents.Add.
        pugi::xml_document blank;
        blank.load_string(BlankDocument);
        body.append_copy(blank.child("w:document").child("w:body").child("w:sectPr"));
    }
    // The template is written with the same shared parts as a document made by Add.
    std::vector<PackagePart> parts = SharedPackageParts();
    parts.push_back({QString::fromLatin1(DocumentPart), Serialize(xml)});
    WritePackage(docxFile, parts);
}

}  // namespace lhp::office
