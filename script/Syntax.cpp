// Keywords, character classes, scanning routines and operator scanners of the
// expression language.
#include "script/Syntax.h"

#include <string>

// Index 0 and the final entry are empty; KeywordNumber compares only indices 1 to 43, MATCH to
// NIL, so a keyword's number is its index here and the empty entries never match.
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

// Positions in this file count from 1, and a position of 0 means the text is used up; pos must lie
// between 1 and the text's length.
char16_t At(const QString& text, int32_t pos)  // 1-based, pos within the text
{
    return text[pos - 1].unicode();
}

char16_t Upper(char16_t c)
{
    // Only a to z change; any other character, accented letters included, comes back as it is.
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

// The next apostrophe after position pos, up to `to`: its position, or 0.
int32_t NextQuote(const QString& text, int32_t pos, int32_t to)
{
    const qsizetype q = text.indexOf(QChar(kQuote), pos);  // 0-based search after pos
    // Turns the 0-based hit into a position, and a quote past `to` counts as none. For "a'b'" with
    // pos 2 on its first apostrophe, the search begins at the b and returns 4.
    return q < 0 || q + 1 > to ? 0 : static_cast<int32_t>(q) + 1;
}

// A part of a text scanned in place: positions up to `to`.
struct Span {
    const QString& text;
    int32_t to;

    char16_t operator[](int32_t pos) const { return At(text, pos); }

    // Whether the characters from pos, upper-cased, spell `word` and are not
    // followed directly by a letter (the end of the span is no letter).
    bool WordAt(int32_t pos, const char* word) const
    {
        const int32_t n = static_cast<int32_t>(std::char_traits<char>::length(word));
        if (pos + n - 1 > to)
            return false;
        for (int32_t k = 0; k < n; ++k)
            if (Upper(At(text, pos + k)) != static_cast<char16_t>(word[k]))
                return false;
        // So "ANDY" holds no AND while "AND(" and "AND " do; a word ending exactly at `to` also
        // counts.
        return pos + n > to || !IsLetter(At(text, pos + n));
    }

    // A quoted text or a bracketed group starting at i: the position after
    // it, or 0 when the scan ends there; -1 when no group starts at i.
    int32_t SkipGroup(int32_t i) const
    {
        const char16_t c = At(text, i);
        if (c == kQuote) {
            const int32_t close = NextQuote(text, i, to);
            // An apostrophe with no closing one before `to` swallows the rest, so the scan stops
            // there.
            return close == 0 ? 0 : close + 1;
        }
        if (c == u'(') {
            int32_t p = i;
            int32_t open = 0;
            int32_t close = 0;
            // Raises SyntaxExcept when the brackets do not balance within `to`; p comes back 0
            // when the group closes at `to`, which the scanners also read as the end.
            ReadBracket(text, p, to, open, close);
            return p;
        }
        return -1;
    }
};

using Found = std::vector<OperatorAt>;

// The scanners of the five levels over positions from..to; each appends every
// operator of its level, in text order.

void ScanLogical(const Span& s, int32_t from, Found& found)
{
    // AND and OR are taken only at a word start and, through WordAt, only when no letter follows,
    // so neither "BAND" nor "ORDER" holds one.
    bool wordStart = true;
    int32_t i = from;
    while (i <= s.to - 1) {
        const int32_t after = s.SkipGroup(i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            wordStart = true;
            continue;
        }
        const char16_t c = s[i];
        if (!IsLetter(c)) {
            wordStart = true;
            ++i;
            continue;
        }
        if (wordStart) {
            if ((c == u'A' || c == u'a') && s.WordAt(i, "AND")) {
                found.push_back({i, 3});
                i += 3;
                wordStart = false;
                continue;
            }
            if ((c == u'O' || c == u'o') && s.WordAt(i, "OR")) {
                found.push_back({i, 2});
                i += 2;
                wordStart = false;
                continue;
            }
        }
        wordStart = false;
        ++i;
    }
}

void ScanComparison(const Span& s, int32_t from, Found& found)
{
    int32_t i = from;
    // Comparisons need no word boundary. Two-character forms are tried first, so "A<>B" gives one
    // operator at 2 of length 2, while "=<" gives "=" and then "<".
    while (i <= s.to) {
        const int32_t after = s.SkipGroup(i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            continue;
        }
        const char16_t c = s[i];
        const char16_t next = i < s.to ? s[i + 1] : u'\0';
        int32_t length = 0;
        if (c == u'<')
            length = next == u'=' || next == u'>' ? 2 : 1;
        else if (c == u'=')
            length = 1;
        else if (c == u'>')
            length = next == u'=' ? 2 : 1;
        if (length > 0) {
            found.push_back({i, length});
            i += length;
        } else {
            ++i;
        }
    }
}

void ScanWord(const Span& s, int32_t from, Found& found)
{
    bool wordStart = true;
    int32_t i = from;
    while (i <= s.to - 1) {
        const int32_t after = s.SkipGroup(i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            wordStart = true;
            continue;
        }
        const char16_t c = s[i];
        if (!IsLetter(c)) {
            wordStart = true;
            ++i;
            continue;
        }
        int32_t length = 0;
        if (wordStart) {
            const char16_t u = Upper(c);
            if (u == u'C' && s.WordAt(i, "CONTAINSTEXT"))
                length = 12;
            else if (u == u'E' && s.WordAt(i, "ENDSTEXT"))
                length = 8;
            else if (u == u'S' && s.WordAt(i, "STARTSTEXT"))
                length = 10;
            else if (u == u'M' || u == u'D') {
                // A second letter A leaves only MATCH possible, otherwise MOD and DIV are tried;
                // so "MAX" and "DATE" yield nothing.
                if (i < s.to && Upper(s[i + 1]) == u'A') {
                    if (s.WordAt(i, "MATCH"))
                        length = 5;
                } else if (s.WordAt(i, "MOD") || s.WordAt(i, "DIV")) {
                    length = 3;
                }
            } else if (u == u'I' && i < s.to && Upper(s[i + 1]) == u'S') {
                // IS asks more than WordAt: a digit or underscore after it also rules it out, so
                // "IS_X" and "IS2" are names while "IS NIL" gives IS.
                const char16_t n = i + 2 <= s.to ? s[i + 2] : u'\0';
                if (!(IsLetter(n) || IsDigit(n) || n == u'_'))
                    length = 2;
            }
        }
        if (length > 0) {
            found.push_back({i, length});
            i += length;
        } else {
            ++i;
        }
        wordStart = false;
    }
}

void ScanAdditive(const Span& s, int32_t from, Found& found)
{
    // operandBefore tells a binary plus or minus from a sign: a group or any non-blank character
    // other than the four arithmetic signs sets it, and "*", "/" and a recorded "+" or "-" clear
    // it. In "-A+B" only the plus at 3 is found; in "A--B" only the minus at 2.
    bool operandBefore = false;
    int32_t i = from;
    while (i <= s.to) {
        const int32_t after = s.SkipGroup(i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            operandBefore = true;
            continue;
        }
        const char16_t c = s[i];
        if (c == u'*' || c == u'/')
            operandBefore = false;
        else if (c == u'+' || c == u'-') {
            if (operandBefore) {
                found.push_back({i, 1});
                operandBefore = false;
            }
        } else if (c != kBlank)
            operandBefore = true;
        ++i;
    }
}

void ScanMultiplicative(const Span& s, int32_t from, Found& found)
{
    int32_t i = from;
    while (i <= s.to) {
        const int32_t after = s.SkipGroup(i);
        if (after == 0)
            break;
        if (after > 0) {
            i = after;
            continue;
        }
        const char16_t c = s[i];
        if (c == u'*' || c == u'/')
            found.push_back({i, 1});
        ++i;
    }
}

using Scanner = void (*)(const Span&, int32_t, Found&);
// Ordered from the loosest binding, logical, to the tightest, multiplicative; the finders below
// stop at the first level that yields anything.
constexpr Scanner kLevels[] = {&ScanLogical, &ScanComparison, &ScanWord, &ScanAdditive, &ScanMultiplicative};

// The last operator one scanner finds in the whole text.
bool ReportLast(Scanner scan, const QString& text, int32_t& pos, QString& op)
{
    Found found;
    scan(Span{text, Len(text)}, 1, found);
    // With no operator at this level, pos and op are left as they were.
    if (found.empty())
        return false;
    // Taking the last operator splits a chain at its right end: "A-B-C" parts at the minus at 4
    // into "A-B" and "C", grouping from the left.
    const OperatorAt last = found.back();
    op = text.mid(last.start - 1, last.length);
    const int32_t after = last.start + last.length;
    // pos becomes the position just after the operator, or 0 when the operator ends the text.
    pos = after > Len(text) ? 0 : after;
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
    // Compared after ASCII upper-casing, so "and" and "And" both give 22; any text that is no
    // keyword, the empty text included, gives 0.
    const QString upper = AsciiUpperCase(text);
    for (int32_t k = 1; k <= 43; ++k)
        if (upper == QLatin1String(Keywords[k]))
            return k;
    return 0;
}

bool IsNameChar(QChar c)
{
    const char16_t u = c.unicode();
    // Unlike IsLetter, a name also takes digits, the dot and the underscore, and 64 admits the at
    // sign, so "@A.B_1" reads as one name.
    return u == u'.' || IsDigit(u) || (u >= 64 && u <= 90) || u == u'_' || (u >= u'a' && u <= u'z');
}

void SkipBlanks(const QString& text, int32_t& pos, int32_t to)
{
    // A pos of 0 or past `to` stays the end-of-text 0.
    if (pos <= 0 || pos > to) {
        pos = 0;
        return;
    }
    // Only the space counts as blank; a tab stops the skip.
    while (pos <= to && At(text, pos) == kBlank)
        ++pos;
    if (pos > to)
        pos = 0;
}

bool RestIsBlank(const QString& text, int32_t pos, int32_t to)
{
    // pos is a copy, so the caller's position does not move.
    SkipBlanks(text, pos, to);
    return pos == 0;
}

namespace {

template <class Pred>
QString ReadRun(const QString& text, int32_t& pos, int32_t to, Pred belongs)
{
    SkipBlanks(text, pos, to);
    if (pos == 0)
        return QString();
    const int32_t start = pos;
    // A first non-blank that does not belong gives an empty run and leaves pos on that character.
    while (pos <= to && belongs(text[pos - 1]))
        ++pos;
    const QString run = text.mid(start - 1, pos - start);
    if (pos > to)
        pos = 0;
    return run;
}

}  // namespace

QString ReadName(const QString& text, int32_t& pos, int32_t to)
{
    return ReadRun(text, pos, to, [](QChar c) { return IsNameChar(c); });
}

QString ReadNumber(const QString& text, int32_t& pos, int32_t to)
{
    // Digits and dots only: a sign or exponent ends the run, and "1.2.3" is read whole.
    return ReadRun(text, pos, to, [](QChar c) { return IsDigit(c.unicode()) || c == QLatin1Char('.'); });
}

QString ReadQuoted(const QString& text, int32_t& pos, int32_t to)
{
    SkipBlanks(text, pos, to);
    if (pos == 0)
        return QString();
    const int32_t start = pos + 1;
    const int32_t close = NextQuote(text, pos, to);
    // Without a closing apostrophe the rest up to `to` is returned and pos becomes 0.
    if (close == 0) {
        pos = 0;
        return text.mid(start - 1, to - start + 1);
    }
    // A doubled apostrophe is no escape: the text ends at the first one after the opening. For
    // "'ab' x" from 1, close is 4, "ab" comes back and pos becomes 5.
    pos = close + 1 > to ? 0 : close + 1;
    return text.mid(start - 1, close - start);
}

void ReadBracket(const QString& text, int32_t& pos, int32_t to, int32_t& open, int32_t& close)
{
    // Where an error with nothing left is reported: one past `to` when pos is already 0, else the
    // pos given.
    const int32_t p0 = pos == 0 ? to + 1 : pos;
    SkipBlanks(text, pos, to);
    if (pos == 0)
        throw SyntaxExcept(QStringLiteral("Ocekavam: ("), p0);
    if (At(text, pos) != u'(')
        throw SyntaxExcept(QStringLiteral("Ocekavam: ("), pos);
    int32_t depth = 1;
    int32_t i = pos + 1;
    // Counts nesting depth; brackets inside quoted texts count like any others.
    while (i <= to && depth > 0) {
        if (At(text, i) == u'(')
            ++depth;
        else if (At(text, i) == u')')
            --depth;
        ++i;
    }
    if (depth != 0)
        throw SyntaxExcept(QStringLiteral("Ocekavam: )"), to + 1);
    // i is one past the closing bracket.
    open = pos;
    // For "(a(b))c" from 1, depth falls to 0 at 6, so open is 1, close is 6 and pos becomes 7.
    close = i - 1;
    pos = i > to ? 0 : i;
}

void SkipBlanks(const QString& text, int32_t& pos)
{
    SkipBlanks(text, pos, Len(text));
}

bool RestIsBlank(const QString& text, int32_t pos)
{
    return RestIsBlank(text, pos, Len(text));
}

QString ReadName(const QString& text, int32_t& pos)
{
    return ReadName(text, pos, Len(text));
}

QString ReadNumber(const QString& text, int32_t& pos)
{
    return ReadNumber(text, pos, Len(text));
}

QString ReadQuoted(const QString& text, int32_t& pos)
{
    return ReadQuoted(text, pos, Len(text));
}

QString ReadBracket(const QString& text, int32_t& pos)
{
    int32_t open = 0;
    int32_t close = 0;
    ReadBracket(text, pos, Len(text), open, close);
    // open is 1-based, so as a 0-based index it is the character after the opening bracket, and
    // the length drops both brackets: for "(a(b))c", mid(1, 4) gives "a(b)".
    return text.mid(open, close - open - 1);
}

bool FindLogicalOperator(const QString& text, int32_t& pos, QString& op)
{
    // Each single-level finder runs its scanner over the whole text through ReportLast.
    return ReportLast(&ScanLogical, text, pos, op);
}

bool FindComparison(const QString& text, int32_t& pos, QString& op)
{
    return ReportLast(&ScanComparison, text, pos, op);
}

bool FindWordOperator(const QString& text, int32_t& pos, QString& op)
{
    return ReportLast(&ScanWord, text, pos, op);
}

bool FindAdditive(const QString& text, int32_t& pos, QString& op)
{
    return ReportLast(&ScanAdditive, text, pos, op);
}

bool FindMultiplicative(const QString& text, int32_t& pos, QString& op)
{
    return ReportLast(&ScanMultiplicative, text, pos, op);
}

bool FindMainOperator(const QString& text, int32_t& pos, QString& op)
{
    // Stops at the first level with any operator, so in "A+B<C" the comparison is reported, not
    // the plus.
    for (Scanner scan : kLevels)
        if (ReportLast(scan, text, pos, op))
            return true;
    return false;
}

std::vector<OperatorAt> FindMainOperators(const QString& text, int32_t from, int32_t to)
{
    Found found;
    const Span s{text, to};
    for (Scanner scan : kLevels) {
        scan(s, from, found);
        // All scanners append to one list, so the break keeps only the first level that found
        // something; the result, in text order, is empty when from..to holds no operator.
        if (!found.empty())
            break;
    }
    return found;
}
