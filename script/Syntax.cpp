// Keywords, character classes, scanning routines and operator scanners of the
// expression language.
#include "script/Syntax.h"

#include <string>

const char* const Keywords[KeywordCount] = {
    "",        "MATCH",     "CONTAINSTEXT", "STARTSTEXT", "ENDSTEXT", "FINDTOLEVEL", "CLASS",
    "ANCESTOR", "EXISTSPROP", "ROUND",      "TRUNC",      "COS",      "SIN",         "ARCTAN",
    "EXP",     "FRAC",      "LN",           "SQR",        "SQRT",     "ODD",         "ABS",
    "NOT",     "AND",       "OR",           "MOD",        "DIV",      "<",           ">",
    "=",       "<=",        ">=",           "<>",         "+",        "-",           "*",
    "/",       "TOBOOLEAN", "TOCHAR",       "TOBYTE",     "TOFLOAT",  "TOSTRING",    "TOINTEGER",
    "IS",      "NIL",       "",
};

namespace {

constexpr char16_t kBlank = u' ';
constexpr char16_t kQuote = u'\'';

int32_t Len(const QString& text)
{
    return static_cast<int32_t>(text.size());
}

char16_t At(const QString& text, int32_t pos)  // 1-based, pos within the text
{
    return text[pos - 1].unicode();
}

char16_t Upper(char16_t c)
{
    return c >= u'a' && c <= u'z' ? static_cast<char16_t>(c - 32) : c;
}

// Letters of the word-start rule: the at sign, A-Z and a-z.
bool IsLetter(char16_t c)
{
    return (c >= 64 && c <= 90) || (c >= 97 && c <= 122);
}

bool IsDigit(char16_t c)
{
    return c >= u'0' && c <= u'9';
}

// Whether the characters from pos, upper-cased, spell `word` and are not
// followed directly by a letter (the end of the text is no letter).
bool WordAt(const QString& text, int32_t pos, const char* word)
{
    const int32_t n = static_cast<int32_t>(std::char_traits<char>::length(word));
    if (pos + n - 1 > Len(text))
        return false;
    for (int32_t k = 0; k < n; ++k)
        if (Upper(At(text, pos + k)) != static_cast<char16_t>(word[k]))
            return false;
    return pos + n > Len(text) || !IsLetter(At(text, pos + n));
}

// A quoted text or a bracketed group starting at i: the position after it,
// or 0 when the scan ends there; -1 when no group starts at i.
int32_t SkipGroup(const QString& text, int32_t i)
{
    const char16_t c = At(text, i);
    if (c == kQuote) {
        const qsizetype q = text.indexOf(QChar(kQuote), i);  // 0-based search after i
        return q < 0 ? 0 : static_cast<int32_t>(q) + 2;
    }
    if (c == u'(') {
        int32_t p = i;
        ReadBracket(text, p);
        return p;
    }
    return -1;
}

struct Found {
    QString op;
    int32_t last = 0;  // position of the operator's last character
    void Record(const QString& text, int32_t start, int32_t length)
    {
        op = text.mid(start - 1, length);
        last = start + length - 1;
    }
};

bool Report(const QString& text, const Found& f, int32_t& pos, QString& op)
{
    if (f.last == 0)
        return false;
    op = f.op;
    pos = f.last + 1 > Len(text) ? 0 : f.last + 1;
    return true;
}

}  // namespace

QString AsciiUpperCase(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        c = QChar(Upper(c.unicode()));
    return r;
}

int32_t KeywordNumber(const QString& text)
{
    const QString upper = AsciiUpperCase(text);
    for (int32_t k = 1; k <= 43; ++k)
        if (upper == QLatin1String(Keywords[k]))
            return k;
    return 0;
}

bool IsNameChar(QChar c)
{
    const char16_t u = c.unicode();
    return u == u'.' || IsDigit(u) || (u >= 64 && u <= 90) || u == u'_' || (u >= u'a' && u <= u'z');
}

void SkipBlanks(const QString& text, int32_t& pos)
{
    if (pos <= 0 || pos > Len(text)) {
        pos = 0;
        return;
    }
    while (pos <= Len(text) && At(text, pos) == kBlank)
        ++pos;
    if (pos > Len(text))
        pos = 0;
}

bool RestIsBlank(const QString& text, int32_t pos)
{
    SkipBlanks(text, pos);
    return pos == 0;
}

namespace {

template <class Pred>
QString ReadRun(const QString& text, int32_t& pos, Pred belongs)
{
    SkipBlanks(text, pos);
    if (pos == 0)
        return QString();
    const int32_t start = pos;
    while (pos <= Len(text) && belongs(text[pos - 1]))
        ++pos;
    const QString run = text.mid(start - 1, pos - start);
    if (pos > Len(text))
        pos = 0;
    return run;
}

}  // namespace

QString ReadName(const QString& text, int32_t& pos)
{
    return ReadRun(text, pos, [](QChar c) { return IsNameChar(c); });
}

QString ReadNumber(const QString& text, int32_t& pos)
{
    return ReadRun(text, pos, [](QChar c) { return IsDigit(c.unicode()) || c == QLatin1Char('.'); });
}

QString ReadQuoted(const QString& text, int32_t& pos)
{
    SkipBlanks(text, pos);
    if (pos == 0)
        return QString();
    const int32_t start = pos + 1;
    const qsizetype q = text.indexOf(QChar(kQuote), start - 1);
    if (q < 0) {
        pos = 0;
        return text.mid(start - 1);
    }
    const int32_t close = static_cast<int32_t>(q) + 1;
    pos = close + 1 > Len(text) ? 0 : close + 1;
    return text.mid(start - 1, close - start);
}

QString ReadBracket(const QString& text, int32_t& pos)
{
    const int32_t p0 = pos == 0 ? Len(text) + 1 : pos;
    SkipBlanks(text, pos);
    if (pos == 0)
        throw SyntaxExcept(QStringLiteral("Ocekavam: ("), p0);
    if (At(text, pos) != u'(')
        throw SyntaxExcept(QStringLiteral("Ocekavam: ("), pos);
    int32_t depth = 1;
    int32_t i = pos + 1;
    while (i <= Len(text) && depth > 0) {
        if (At(text, i) == u'(')
            ++depth;
        else if (At(text, i) == u')')
            --depth;
        ++i;
    }
    if (depth != 0)
        throw SyntaxExcept(QStringLiteral("Ocekavam: )"), Len(text) + 1);
    // i is one past the closing bracket.
    const QString inner = text.mid(pos, i - 1 - pos - 1);
    pos = i > Len(text) ? 0 : i;
    return inner;
}

bool FindLogicalOperator(const QString& text, int32_t& pos, QString& op)
{
    Found f;
    bool wordStart = true;
    int32_t i = 1;
    while (i <= Len(text) - 1) {
        const int32_t after = SkipGroup(text, i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            wordStart = true;
            continue;
        }
        const char16_t c = At(text, i);
        if (!IsLetter(c)) {
            wordStart = true;
            ++i;
            continue;
        }
        if (wordStart) {
            if ((c == u'A' || c == u'a') && WordAt(text, i, "AND")) {
                f.Record(text, i, 3);
                i += 3;
                wordStart = false;
                continue;
            }
            if ((c == u'O' || c == u'o') && WordAt(text, i, "OR")) {
                f.Record(text, i, 2);
                i += 2;
                wordStart = false;
                continue;
            }
        }
        wordStart = false;
        ++i;
    }
    return Report(text, f, pos, op);
}

bool FindComparison(const QString& text, int32_t& pos, QString& op)
{
    Found f;
    int32_t i = 1;
    while (i <= Len(text)) {
        const int32_t after = SkipGroup(text, i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            continue;
        }
        const char16_t c = At(text, i);
        const char16_t next = i < Len(text) ? At(text, i + 1) : u'\0';
        int32_t length = 0;
        if (c == u'<')
            length = next == u'=' || next == u'>' ? 2 : 1;
        else if (c == u'=')
            length = 1;
        else if (c == u'>')
            length = next == u'=' ? 2 : 1;
        if (length > 0) {
            f.Record(text, i, length);
            i += length;
        } else {
            ++i;
        }
    }
    return Report(text, f, pos, op);
}

bool FindWordOperator(const QString& text, int32_t& pos, QString& op)
{
    Found f;
    bool wordStart = true;
    int32_t i = 1;
    while (i <= Len(text) - 1) {
        const int32_t after = SkipGroup(text, i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            wordStart = true;
            continue;
        }
        const char16_t c = At(text, i);
        if (!IsLetter(c)) {
            wordStart = true;
            ++i;
            continue;
        }
        int32_t length = 0;
        if (wordStart) {
            const char16_t u = Upper(c);
            if (u == u'C' && WordAt(text, i, "CONTAINSTEXT"))
                length = 12;
            else if (u == u'E' && WordAt(text, i, "ENDSTEXT"))
                length = 8;
            else if (u == u'S' && WordAt(text, i, "STARTSTEXT"))
                length = 10;
            else if (u == u'M' || u == u'D') {
                if (i < Len(text) && Upper(At(text, i + 1)) == u'A') {
                    if (WordAt(text, i, "MATCH"))
                        length = 5;
                } else if (WordAt(text, i, "MOD") || WordAt(text, i, "DIV")) {
                    length = 3;
                }
            } else if (u == u'I' && i < Len(text) && Upper(At(text, i + 1)) == u'S') {
                const char16_t n = i + 2 <= Len(text) ? At(text, i + 2) : u'\0';
                if (!(IsLetter(n) || IsDigit(n) || n == u'_'))
                    length = 2;
            }
        }
        if (length > 0) {
            f.Record(text, i, length);
            i += length;
        } else {
            ++i;
        }
        wordStart = false;
    }
    return Report(text, f, pos, op);
}

bool FindAdditive(const QString& text, int32_t& pos, QString& op)
{
    Found f;
    bool operandBefore = false;
    int32_t i = 1;
    while (i <= Len(text)) {
        const int32_t after = SkipGroup(text, i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            operandBefore = true;
            continue;
        }
        const char16_t c = At(text, i);
        if (c == u'*' || c == u'/')
            operandBefore = false;
        else if (c == u'+' || c == u'-') {
            if (operandBefore) {
                f.Record(text, i, 1);
                operandBefore = false;
            }
        } else if (c != kBlank)
            operandBefore = true;
        ++i;
    }
    return Report(text, f, pos, op);
}

bool FindMultiplicative(const QString& text, int32_t& pos, QString& op)
{
    Found f;
    int32_t i = 1;
    while (i <= Len(text)) {
        const int32_t after = SkipGroup(text, i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            continue;
        }
        const char16_t c = At(text, i);
        if (c == u'*' || c == u'/')
            f.Record(text, i, 1);
        ++i;
    }
    return Report(text, f, pos, op);
}

bool FindMainOperator(const QString& text, int32_t& pos, QString& op)
{
    return FindLogicalOperator(text, pos, op) || FindComparison(text, pos, op)
           || FindWordOperator(text, pos, op) || FindAdditive(text, pos, op)
           || FindMultiplicative(text, pos, op);
}
