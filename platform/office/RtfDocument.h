// Rich-text documents written as RTF: tab-aligned report lines in Arial.
//
// Rules the callers rely on:
// - A document is a sequence of paragraphs appended in order. Text goes into
//   the open paragraph as runs; `EndParagraph` closes it (an empty one is an
//   empty line).
// - A setting holds until it is changed: character settings (size, bold,
//   underline) for every run added after them, paragraph settings
//   (alignment, tab stops) for every paragraph closed after them. Nothing is
//   reset between paragraphs, and the file repeats the settings in force for
//   every paragraph and run, so a reader needs no state across them.
// - Sizes and tab stops are given in points; the file holds half-points
//   (`\fs20` is 10 pt) and twips (`\tx4000` is 200 pt).
// - The one font is Arial (or the name set) in the Central European
//   character set (`\fcharset238`, code page 1250). Runs with a colour
//   take it from a colour table (`\colortbl`, `\cfN`), written only when
//   some run has one. Text outside ASCII is written as
//   `\'hh` of Windows-1250, or as `\uN?` where that code page has no such
//   character; backslash and braces are escaped, a tab is `\tab`.
// - The page is A4 portrait with margins of 1.25 cm unless set otherwise;
//   the file states paper size and margins in twips (`\paperw11906
//   \paperh16838\margl709...`, `\landscape` for a turned page), so
//   that a reader does not fall back to its own paper.
// - `Save` replaces the file whole or leaves it as it was; a file that
//   cannot be written raises EInOutError with a Czech message.
#pragma once

#include <QByteArray>
#include <QString>

#include <cstdint>
#include <vector>

namespace lhp::office {

enum class RtfAlignment { Left, Centre };

struct RtfRun {
    QString text;
    double size = 10;  // points
    bool bold = false;
    bool underline = false;
    int32_t color = -1;  // 0x00BBGGRR; -1: the reader's default colour
};

struct RtfParagraph {
    RtfAlignment alignment = RtfAlignment::Left;
    std::vector<double> tabStops;  // points
    std::vector<RtfRun> runs;
    RtfRun end;  // the character settings in force when it closed (an empty line's height)
};

// The paper and its margins, in twips (1/20 pt); A4 portrait by default.
struct RtfPage {
    int width = 11906;
    int height = 16838;
    int marginLeft = 709;
    int marginRight = 709;
    int marginTop = 709;
    int marginBottom = 709;
    bool landscape = false;  // width and height are those of the turned page
    bool operator==(const RtfPage&) const = default;
};

class RtfDocument {
public:
    // Empties the document; the settings in force stay.
    void Clear();

    void SetSize(double points) { run_.size = points; }
    void SetBold(bool on) { run_.bold = on; }
    void SetUnderline(bool on) { run_.underline = on; }
    void SetAlignment(RtfAlignment a) { alignment_ = a; }
    void SetTabStops(std::vector<double> points) { tabStops_ = std::move(points); }
    // The colour of the runs added after it (0x00BBGGRR, -1 the default).
    void SetColor(int32_t color) { run_.color = color; }
    // The document's one font (Arial unless set).
    void SetFontName(const QString& name) { fontName_ = name; }
    void SetPage(const RtfPage& page) { page_ = page; }
    const RtfPage& Page() const { return page_; }

    double Size() const { return run_.size; }
    const std::vector<double>& TabStops() const { return tabStops_; }

    // Appends text to the open paragraph with the character settings in force.
    void AddText(const QString& text);
    // Closes the open paragraph with the paragraph settings in force.
    void EndParagraph();
    // AddText and EndParagraph.
    void AddLine(const QString& text);

    const std::vector<RtfParagraph>& Paragraphs() const { return paragraphs_; }

    // The document as an RTF file's bytes; an open paragraph is closed in it.
    QByteArray ToRtf() const;
    void Save(const QString& path) const;

private:
    RtfRun run_;
    QString fontName_ = QStringLiteral("Arial");
    RtfPage page_;
    RtfAlignment alignment_ = RtfAlignment::Left;
    std::vector<double> tabStops_;
    std::vector<RtfRun> open_;
    std::vector<RtfParagraph> paragraphs_;
};

}  // namespace lhp::office
