// Local SQL statements as tokens: the tokenizer, the tables a statement
// names, and the statement rewritten for the working copy.
#include "platform/LocalSqlInternal.h"

#include "platform/Exception.h"
#include "platform/SqliteValues.h"

namespace lhp::localsql {

namespace {

// Letters, digits, '_', '$' and '#' make up a word. A token starting with a digit is read as a
// number first, so "5and" splits into 5 and and.
bool IdentChar(QChar c)
{
    return c.isLetterOrNumber() || c == QLatin1Char('_') || c == QLatin1Char('$') || c == QLatin1Char('#');
}

bool IsClauseWord(const Token& t);

}  // namespace

std::vector<Token> Tokenize(const QString& s)
{
    std::vector<Token> out;
    int i = 0;
    const int n = int(s.size());
    while (i < n) {
        const int b = i;
        const QChar c = s[i];
        // A run of blanks becomes one Space token, which Significant later drops.
        if (c.isSpace()) {
            while (i < n && s[i].isSpace())
                ++i;
            out.push_back({Tok::Space, b, i, QString()});
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            QString text;
            ++i;
            for (;;) {
                if (i >= n)
                    throw EDatabaseError(QStringLiteral("Neukončený řetězec v příkazu SQL"));
                // A doubled quote inside the literal stands for one quote, so 'it''s' yields it's.
                // Single quotes give a Text token, double quotes an Ident.
                if (s[i] == c) {
                    if (i + 1 < n && s[i + 1] == c) {
                        text += c;
                        i += 2;
                        continue;
                    }
                    ++i;
                    break;
                }
                text += s[i++];
            }
            out.push_back({c == QLatin1Char('\'') ? Tok::Text : Tok::Ident, b, i, text});
        } else if (c.isDigit() || (c == QLatin1Char('.') && i + 1 < n && s[i + 1].isDigit())) {
            while (i < n && (s[i].isDigit() || s[i] == QLatin1Char('.')))
                ++i;
            out.push_back({Tok::Number, b, i, s.mid(b, i - b)});
        } else if (IdentChar(c)) {
            while (i < n && IdentChar(s[i]))
                ++i;
            out.push_back({Tok::Word, b, i, s.mid(b, i - b)});
        } else {
            ++i;
            // Any other character, such as an operator or a comma, becomes a one-character Punct
            // token.
            out.push_back({Tok::Punct, b, i, QString(c)});
        }
    }
    return out;
}

bool Is(const Token& t, const char* word)
{
    return t.kind == Tok::Word && t.text.compare(QLatin1String(word), Qt::CaseInsensitive) == 0;
}

std::vector<const Token*> Significant(const std::vector<Token>& all)
{
    std::vector<const Token*> out;
    for (const Token& t : all)
        if (t.kind != Tok::Space)
            out.push_back(&t);
    return out;
}

bool ReadTableName(const std::vector<const Token*>& t, size_t& k, TableRef& ref)
{
    if (k >= t.size())
        return false;
    const Token* a = t[k];
    if (a->kind == Tok::Text || a->kind == Tok::Ident) {
        ref = {a->begin, a->end, a->text};
        ++k;
        return true;
    }
    if (a->kind != Tok::Word)
        return false;
    ref = {a->begin, a->end, a->text};
    ++k;
    // A word joins a following ".ext" only when the dot and the word touch it with no blanks
    // between: "orders.db" gives the name orders.db, while "a . b" gives just a.
    if (k + 1 < t.size() && t[k]->kind == Tok::Punct && t[k]->text == QLatin1String(".") && t[k + 1]->kind == Tok::Word
        && t[k]->begin == a->end && t[k + 1]->begin == t[k]->end) {
        ref.name += QLatin1Char('.') + t[k + 1]->text;
        ref.end = t[k + 1]->end;
        k += 2;
    }
    return true;
}

namespace {

bool IsClauseWord(const Token& t)
{
    for (const char* w : {"WHERE", "ORDER", "GROUP", "HAVING", "JOIN", "INNER", "LEFT", "RIGHT", "OUTER", "CROSS",
                          "FULL", "ON", "UNION", "SET", "LIMIT"})
        if (Is(t, w))
            return true;
    return false;
}

}  // namespace

std::vector<TableRef> TableRefs(const std::vector<const Token*>& t)
{
    std::vector<TableRef> refs;
    for (size_t k = 0; k < t.size(); ++k) {
        const bool from = Is(*t[k], "FROM");
        // Besides FROM, a single table follows JOIN, UPDATE, ALTER TABLE, and a DELETE not
        // followed by FROM; DELETE FROM is caught at its FROM.
        const bool single = Is(*t[k], "JOIN") || Is(*t[k], "UPDATE")
                            || (Is(*t[k], "TABLE") && k > 0 && Is(*t[k - 1], "ALTER"))
                            || (Is(*t[k], "DELETE") && k + 1 < t.size() && !Is(*t[k + 1], "FROM"));
        if (!from && !single)
            continue;
        size_t j = k + 1;
        TableRef ref;
        if (!ReadTableName(t, j, ref))
            continue;
        refs.push_back(ref);
        if (from) {
            // "from a x, b y": further tables after commas.
            for (;;) {
                // An optional AS and one alias word are skipped, unless the word opens a clause.
                // In "from a x, b as y where" the refs are a and b, and WHERE ends the list.
                if (j < t.size() && Is(*t[j], "AS"))
                    ++j;
                if (j < t.size() && t[j]->kind == Tok::Word && !IsClauseWord(*t[j]))
                    ++j;  // an alias
                if (j < t.size() && t[j]->kind == Tok::Punct && t[j]->text == QLatin1String(",")) {
                    ++j;
                    if (!ReadTableName(t, j, ref))
                        break;
                    refs.push_back(ref);
                } else {
                    break;
                }
            }
        }
        // Scanning resumes at the first token not consumed, so the tokens of a table name are not
        // scanned again as keywords.
        k = j - 1;
    }
    return refs;
}

// A blank goes between a number and a word written against it ("5and"),
// which SQLite would not read as two tokens.
QString Rewrite(const QString& sql, const std::vector<Token>& all, const std::vector<TableRef>& refs,
                const std::vector<QString>& names)
{
    QString out;
    int at = 0;
    size_t r = 0;
    for (size_t k = 0; k < all.size(); ++k) {
        const Token& t = all[k];
        // Tokens inside a replaced table name, such as the "." and "db" of orders.db, start before
        // the end of the replacement and are dropped.
        if (t.begin < at)
            continue;
        // refs must be in statement order, as TableRefs gives them. Each ref is matched by the
        // start of its first token and replaced by the quoted SQL name at the same index in names.
        if (r < refs.size() && t.begin == refs[r].begin) {
            out += SqliteQuoted(names[r]);
            at = refs[r].end;
            ++r;
            continue;
        }
        out += sql.mid(t.begin, t.end - t.begin);
        at = t.end;
        if (t.kind == Tok::Number && k + 1 < all.size() && all[k + 1].kind == Tok::Word && all[k + 1].begin == t.end)
            out += QLatin1Char(' ');
    }
    return out;
}

QString FirstWord(const std::vector<const Token*>& sig)
{
    // The word is upper-cased so callers can compare it with literals like "UPDATE"; the result is
    // empty when the first significant token is not a word.
    return sig.empty() || sig[0]->kind != Tok::Word ? QString() : sig[0]->text.toUpper();
}

}  // namespace lhp::localsql
