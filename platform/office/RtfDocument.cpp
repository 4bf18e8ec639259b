// The RTF writer: paragraphs and runs into the file's control words, text
// into escapes of code page 1250 or Unicode.
#include "platform/office/RtfDocument.h"

#include "platform/Exception.h"
#include "platform/TextCodec.h"

#include <QSaveFile>

#include <cmath>

namespace lhp::office {

namespace {

// Points into whole units of 1/`per` point (half-points, twips).
int Units(double points, int per)
{
    // std::lround rounds half away from zero before the cast. So 10 pt at per 2 gives 20 (\fs20),
    // 200 pt at per 20 gives 4000 (\tx4000), and 10.25 pt at per 2 gives 21.
    return int(std::lround(points * per));
}

// Writes one byte as an RTF hex escape with lowercase digits, high nibble first: 0x9A becomes
// \'9a.
void AppendHex(QByteArray& out, unsigned char b)
{
    static const char digits[] = "0123456789abcdef";
    out += "\\'";
    out += digits[b >> 4];
    out += digits[b & 15];
}

// One UTF-16 unit of text: itself when printable ASCII, `\'hh` when code
// page 1250 holds it, `\uN?` otherwise (N as a signed 16-bit number).
void AppendChar(QByteArray& out, QChar c)
{
    const char16_t u = c.unicode();
    // Backslash and braces are escaped before anything else, since RTF would otherwise read them
    // as a control word or a group.
    if (u == '\\' || u == '{' || u == '}') {
        out += '\\';
        out += char(u);
        return;
    }
    if (u == '\t') {
        out += "\\tab ";
        return;
    }
    if (u == '\n') {
        out += "\\line ";
        return;
    }
    // Printable ASCII passes through only after the specials are handled; a plain space stays a
    // space.
    if (u >= 0x20 && u < 0x7f) {
        out += char(u);
        return;
    }
    if (!c.isSurrogate()) {
        const QString one(c);
        const QByteArray b = Encode(one, Codepage::Windows1250);
        if (b.size() == 1 && Decode(b, Codepage::Windows1250) == one) {
            AppendHex(out, static_cast<unsigned char>(b[0]));
            return;
        }
    }
    out += "\\u";
    out += QByteArray::number(int(int16_t(u)));
    out += '?';
}

}  // namespace

void RtfDocument::Clear()
{
    open_.clear();
    paragraphs_.clear();
}

void RtfDocument::AddText(const QString& text)
{
    // A run with the same size, bold, underline and colour as the open paragraph's last run is
    // extended instead of starting a new one. So AddText("a") then AddText("b"), with no setting
    // changed in between, yields one run "ab".
    if (!open_.empty()) {
        RtfRun& last = open_.back();
        if (last.size == run_.size && last.bold == run_.bold && last.underline == run_.underline &&
            last.color == run_.color) {
            last.text += text;
            return;
        }
    }
    RtfRun r = run_;
    r.text = text;
    open_.push_back(std::move(r));
}

void RtfDocument::EndParagraph()
{
    RtfParagraph p;
    p.alignment = alignment_;
    p.tabStops = tabStops_;
    // open_ is moved out and then cleared, so the next paragraph starts empty. end keeps run_ so
    // that an empty paragraph still knows its height.
    p.runs = std::move(open_);
    p.end = run_;
    open_.clear();
    paragraphs_.push_back(std::move(p));
}

void RtfDocument::AddLine(const QString& text)
{
    AddText(text);
    EndParagraph();
}

QByteArray RtfDocument::ToRtf() const
{
    // The colours of the runs, numbered from 1 in order of first use.
    std::vector<int32_t> colors;
    // Index 0 is the empty first entry that "{\colortbl;" writes, the reader's default, and a
    // negative colour maps to it. A new colour is appended, so the first distinct colour is 1 and
    // the next is 2.
    auto colorIndex = [&colors](int32_t c) -> int {
        if (c < 0)
            return 0;
        for (size_t i = 0; i < colors.size(); ++i)
            if (colors[i] == c)
                return static_cast<int>(i) + 1;
        colors.push_back(c);
        return static_cast<int>(colors.size());
    };
    auto collect = [&](const std::vector<RtfRun>& runs) {
        for (const RtfRun& r : runs)
            colorIndex(r.color);
    };
    // All colours, the open paragraph's included, are gathered before anything is written, because
    // the table must come before the text. After this, colorIndex in runStart only finds existing
    // entries.
    for (const RtfParagraph& p : paragraphs_)
        collect(p.runs);
    collect(open_);

    QByteArray out;
    out += "{\\rtf1\\ansi\\ansicpg1250\\deff0\\uc1\r\n";
    out += "{\\fonttbl{\\f0\\fswiss\\fcharset238 ";
    for (QChar c : fontName_)
        AppendChar(out, c);
    out += ";}}\r\n";
    if (!colors.empty()) {
        out += "{\\colortbl;";
        for (int32_t c : colors) {
            // The value is 0x00BBGGRR with red in the low byte, so 0x0000FF is written
            // \red255\green0\blue0.
            out += "\\red" + QByteArray::number(c & 0xFF) + "\\green" + QByteArray::number((c >> 8) & 0xFF) +
                   "\\blue" + QByteArray::number((c >> 16) & 0xFF) + ";";
        }
        out += "}\r\n";
    }
    out += "\\paperw" + QByteArray::number(page_.width) + "\\paperh" + QByteArray::number(page_.height) +
           "\\margl" + QByteArray::number(page_.marginLeft) + "\\margr" + QByteArray::number(page_.marginRight) +
           "\\margt" + QByteArray::number(page_.marginTop) + "\\margb" + QByteArray::number(page_.marginBottom);
    if (page_.landscape)
        out += "\\landscape";
    out += "\r\n";
    // Every run starts with \plain and then restates font, size, bold, underline and colour, so no
    // setting carries over from the previous run.
    auto runStart = [&out, &colorIndex](double size, bool bold, bool underline, int32_t color) {
        out += "\\plain\\f0\\fs";
        out += QByteArray::number(Units(size, 2));
        if (bold)
            out += "\\b";
        if (underline)
            out += "\\ul";
        if (color >= 0)
            out += "\\cf" + QByteArray::number(colorIndex(color));
        out += ' ';
    };
    auto paragraph = [&](const RtfParagraph& p) {
        out += "\\pard";
        out += p.alignment == RtfAlignment::Centre ? "\\qc" : "\\ql";
        for (double t : p.tabStops) {
            out += "\\tx";
            out += QByteArray::number(Units(t, 20));
        }
        // An empty paragraph gets one run start with its closing settings and no colour, so the
        // empty line has the height of the size in force.
        if (p.runs.empty())
            runStart(p.end.size, p.end.bold, p.end.underline, -1);
        for (const RtfRun& r : p.runs) {
            runStart(r.size, r.bold, r.underline, r.color);
            for (QChar c : r.text)
                AppendChar(out, c);
        }
        out += "\\par\r\n";
    };
    for (const RtfParagraph& p : paragraphs_)
        paragraph(p);
    // The open paragraph is written from a copy, so ToRtf stays const and the document still holds
    // it open afterwards.
    if (!open_.empty()) {
        RtfParagraph p;
        p.alignment = alignment_;
        p.tabStops = tabStops_;
        p.runs = open_;
        p.end = run_;
        paragraph(p);
    }
    out += "}\r\n";
    return out;
}

void RtfDocument::Save(const QString& path) const
{
    // Every byte reaches the new file before it replaces the old one.
    const QByteArray bytes = ToRtf();
    QSaveFile f(path);
    // QSaveFile writes to a temporary file, and only commit replaces the target. A failed open,
    // short write, flush or commit throws, and the uncommitted temporary is discarded.
    if (!f.open(QIODevice::WriteOnly) || f.write(bytes) != bytes.size() || !f.flush() || !f.commit())
        throw EInOutError(QString::fromUtf8("Soubor %1 nelze zapsat.").arg(path));
}

}  // namespace lhp::office
