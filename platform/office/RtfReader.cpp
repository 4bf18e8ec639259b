#include "platform/office/RtfReader.h"

#include "platform/TextCodec.h"

#include <QFile>
#include <QStringList>

#include <cctype>

namespace lhp::office {

namespace {

enum class Destination { Text, FontTable, Skip };

// The settings of one brace group. Read saves a copy at each '{' and restores it at the matching
// '}'. Size 12 is the reader's default when no \fs is seen.
struct State {
    Destination dest = Destination::Text;
    double size = 12;
    bool bold = false;
    bool underline = false;
    int font = 0;
    int charset = 0;
};

class Reader {
public:
    explicit Reader(const QByteArray& rtf) : s_(rtf) {}

    RtfContent Read()
    {
        std::vector<State> stack;
        State st;
        while (i_ < s_.size()) {
            const char c = s_[i_++];
            if (c == '{') {
                stack.push_back(st);
            } else if (c == '}') {
                // A font entry with no closing ';' is completed when its group ends.
                if (st.dest == Destination::FontTable && !fontName_.isEmpty())
                    EndFont(st);
                // A '}' with no open group stops reading. The outermost group of a well-formed
                // file has its own saved state, so reading there goes on to the end of the bytes.
                if (stack.empty())
                    break;
                st = stack.back();
                stack.pop_back();
            } else if (c == '\\') {
                ControlWord(st);
            } else if (c == '\r' || c == '\n') {
            } else {
                Byte(st, static_cast<unsigned char>(c));
            }
        }
        // Runs left after the last \par still become a final paragraph.
        if (!runs_.empty())
            EndParagraph(st);
        return std::move(out_);
    }

private:
    void ControlWord(State& st)
    {
        if (i_ >= s_.size())
            return;
        const char c = s_[i_];
        if (c == '\\' || c == '{' || c == '}') {
            ++i_;
            Text(st, QString(QLatin1Char(c)));
            return;
        }
        if (c == '\'') {
            const int b = s_.mid(i_ + 1, 2).toInt(nullptr, 16);
            i_ += 3;
            Byte(st, static_cast<unsigned char>(b));
            return;
        }
        // \* marks an ignorable destination. Because dest is group state, the skipping ends at
        // that group's '}'.
        if (c == '*') {
            ++i_;
            st.dest = Destination::Skip;
            return;
        }
        // Any other control symbol, such as \~, is dropped together with its one character.
        if (!std::isalpha(static_cast<unsigned char>(c))) {
            ++i_;
            return;
        }
        QByteArray word;
        while (i_ < s_.size() && std::isalpha(static_cast<unsigned char>(s_[i_])))
            word += s_[i_++];
        bool hasParam = false;
        int param = 0;
        QByteArray digits;
        if (i_ < s_.size() && (s_[i_] == '-' || std::isdigit(static_cast<unsigned char>(s_[i_])))) {
            digits += s_[i_++];
            while (i_ < s_.size() && std::isdigit(static_cast<unsigned char>(s_[i_])))
                digits += s_[i_++];
            hasParam = true;
            param = digits.toInt();
        }
        // One space after a control word is its delimiter, not text.
        if (i_ < s_.size() && s_[i_] == ' ')
            ++i_;
        Apply(st, word, hasParam, param);
    }

    void Apply(State& st, const QByteArray& w, bool hasParam, int param)
    {
        using lhp::office::RtfAlignment;
        if (w == "fonttbl")
            st.dest = Destination::FontTable;
        else if (w == "colortbl" || w == "stylesheet" || w == "info" || w == "pict")
            st.dest = Destination::Skip;
        else if (w == "ansicpg")
            codepage1250_ = param == 1250;
        else if (w == "f")
            st.font = param;
        else if (w == "fcharset")
            st.charset = param;
        else if (w == "pard") {
            // \pard resets only paragraph settings, which live in the Reader. A paragraph
            // therefore takes the alignment and tabs in force when its \par arrives.
            alignment_ = RtfAlignment::Left;
            tabs_.clear();
        } else if (w == "plain") {
            // \plain returns to 12 pt, the reader's default, not the writer's 10.
            st.size = 12;
            st.bold = false;
            st.underline = false;
        } else if (w == "fs")
            st.size = param / 2.0;
        else if (w == "b")
            st.bold = !hasParam || param != 0;
        else if (w == "ul")
            st.underline = !hasParam || param != 0;
        else if (w == "ulnone")
            st.underline = false;
        else if (w == "qc")
            alignment_ = RtfAlignment::Centre;
        else if (w == "ql" || w == "qr" || w == "qj")
            alignment_ = RtfAlignment::Left;
        else if (w == "tx")
            tabs_.push_back(param / 20.0);
        else if (w == "tab")
            Text(st, QStringLiteral("\t"));
        else if (w == "line")
            Text(st, QStringLiteral("\n"));
        else if (w == "par")
            EndParagraph(st);
        else if (w == "u") {
            Text(st, QString(QChar(char16_t(param < 0 ? param + 65536 : param))));
            skip_ = 1;
        }
    }

    void Byte(State& st, unsigned char b)
    {
        if (skip_ > 0) {
            --skip_;
            return;
        }
        const QByteArray one(1, char(b));
        // Each byte is decoded on its own.
        const QString t = codepage1250_ ? Decode(one, Codepage::Windows1250) : QString::fromLatin1(one);
        if (st.dest == Destination::FontTable) {
            // Inside the font table ';' ends an entry, which takes the font number and charset
            // from the group's state at that moment.
            if (b == ';')
                EndFont(st);
            else
                fontName_ += t;
            return;
        }
        Text(st, t);
    }

    void Text(State& st, const QString& t)
    {
        // Text in any other destination, such as a skipped group, is dropped.
        if (st.dest != Destination::Text)
            return;
        // Runs merge when size, bold and underline match. Colour is not compared, since the reader
        // never sets one.
        if (!runs_.empty() && runs_.back().size == st.size && runs_.back().bold == st.bold &&
            runs_.back().underline == st.underline) {
            runs_.back().text += t;
            return;
        }
        runs_.push_back({t, st.size, st.bold, st.underline, -1});
    }

    void EndFont(const State& st)
    {
        out_.fonts.push_back({st.font, st.charset, fontName_.trimmed()});
        fontName_.clear();
    }

    void EndParagraph(const State& st)
    {
        lhp::office::RtfParagraph p;
        p.alignment = alignment_;
        p.tabStops = tabs_;
        p.runs = std::move(runs_);
        // end records the character settings at \par, so an empty paragraph keeps its size.
        p.end = {QString(), st.size, st.bold, st.underline};
        runs_.clear();
        out_.paragraphs.push_back(std::move(p));
    }

    const QByteArray& s_;
    qsizetype i_ = 0;
    int skip_ = 0;
    bool codepage1250_ = false;
    lhp::office::RtfAlignment alignment_ = lhp::office::RtfAlignment::Left;
    std::vector<double> tabs_;
    std::vector<lhp::office::RtfRun> runs_;
    QString fontName_;
    RtfContent out_;
};

}  // namespace

QString RtfContent::Text(size_t i) const
{
    QString t;
    // An index past the last paragraph gives an empty string.
    if (i < paragraphs.size())
        for (const auto& r : paragraphs[i].runs)
            t += r.text;
    return t;
}

QStringList RtfContent::Lines() const
{
    QStringList l;
    for (size_t i = 0; i < paragraphs.size(); ++i)
        l << Text(i);
    return l;
}

RtfContent ReadRtf(const QByteArray& rtf)
{
    return Reader(rtf).Read();
}

RtfContent ReadRtfFile(const QString& path)
{
    QFile f(path);
    // An unreadable file yields empty content, not an error.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return ReadRtf(f.readAll());
}

bool IsRtf(const QByteArray& bytes)
{
    // Only the prefix is tested.
    return bytes.startsWith("{\\rtf");
}

}  // namespace lhp::office
