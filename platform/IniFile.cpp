// Private-profile ini files that keep unchanged lines byte for byte.
#include "platform/IniFile.h"

#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

#include "platform/Paths.h"

#include <sys/stat.h>

#include <cerrno>

namespace lhp {

namespace {

// Takes the text between the leading '[' and the first ']', trimmed: "  [ Main ] ; x" gives
// "Main". A line that is no header gives an empty string, so callers test IsSectionLine first;
// "[]" is a header whose name is empty.
QString SectionName(const QString& line)
{
    const QString t = line.trimmed();
    if (t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']')))
        return t.mid(1, t.indexOf(QLatin1Char(']')) - 1).trimmed();
    return QString();
}

bool IsSectionLine(const QString& line)
{
    const QString t = line.trimmed();
    return t.startsWith(QLatin1Char('[')) && t.contains(QLatin1Char(']'));
}

// Only ';' as the first non-blank character marks a comment. Any other line without '=' is skipped
// by FindKey for lacking '=', not for being a comment.
bool IsComment(const QString& line)
{
    return line.trimmed().startsWith(QLatin1Char(';'));
}

// Value as the profile API hands it out: trimmed, one pair of enclosing quotes removed.
QString CleanValue(QString v)
{
    // ` "a b" ` gives `a b`. `"x'` is kept whole because the quotes differ, and a lone `"` is kept
    // because at least two characters are needed.
    v = v.trimmed();
    if (v.size() >= 2 && (v.front() == QLatin1Char('"') || v.front() == QLatin1Char('\''))
        && v.back() == v.front())
        v = v.mid(1, v.size() - 2);
    return v;
}

}  // namespace

// The resolved name is the one path that every Reload and Save uses.
IniFile::IniFile(const QString& fileName)
    : fileName_(ResolveCase(fileName))
{
    Reload();
}

void IniFile::Reload()
{
    // Every field is reset before opening. A missing file therefore leaves no lines, UTF-8 and no
    // BOM, and the first Save creates it in that form.
    lines_.clear();
    codepage_ = Codepage::Utf8;
    bom_ = false;
    pending_ = false;  // the file as it is now
    unreadable_ = false;
    QFile f(fileName_);
    if (!f.open(QIODevice::ReadOnly)) {
        // Only a file that is not there reads as empty.
        struct stat st;
        // If stat succeeds, the path exists but open failed, as with a folder or missing rights.
        // If stat fails for any reason except ENOENT, the path is also treated as unreadable. Only
        // a path that does not exist stays writable as a new file; when stat returns 0, errno is
        // not consulted.
        unreadable_ = ::stat(QFile::encodeName(fileName_).constData(), &st) == 0 || errno != ENOENT;
        return;
    }
    const QByteArray bytes = f.readAll();
    // Without this, a later Save could replace the whole file with only the part that was read.
    if (f.error() != QFileDevice::NoError) {
        unreadable_ = true;
        return;
    }
    // The codepage and BOM found here are kept so that Save encodes the file back the same way.
    const TextFileContent content = DecodeTextFile(bytes, Codepage::Windows1250);
    codepage_ = content.codepage;
    bom_ = content.bom;
    const QString& text = content.text;
    // Each line keeps its own ending: "a\r\nb\nc" gives {"a","\r\n"}, {"b","\n"}, {"c",""}. A text
    // that ends in "\n" adds no empty last line, because the loop stops when start reaches the
    // size. Joining text and end restores the input exactly.
    qsizetype start = 0;
    while (start < text.size()) {
        qsizetype nl = text.indexOf(QLatin1Char('\n'), start);
        if (nl < 0) {
            lines_.append({text.mid(start), QString()});
            break;
        }
        qsizetype endText = nl;
        QString end = QStringLiteral("\n");
        // The endText > start test keeps the look-back inside the current line, so an empty line
        // never reads the character before it.
        if (endText > start && text[endText - 1] == QLatin1Char('\r')) {
            --endText;
            end = QStringLiteral("\r\n");
        }
        lines_.append({text.mid(start, endText - start), end});
        start = nl + 1;
    }
}

// New lines copy the first ending found, so a file using "\n" keeps "\n". An empty file, or one
// with a single unterminated line, gets "\r\n".
QString IniFile::LineEnd() const
{
    for (const Line& l : lines_)
        if (!l.end.isEmpty())
            return l.end;
    return QStringLiteral("\r\n");
}

// Names are trimmed and compared without regard to case. The first matching header wins for reads
// and writes; later headers with the same name are still listed by ReadSections.
int IniFile::FindSection(const QString& section) const
{
    const QString want = section.trimmed();
    for (int i = 0; i < lines_.size(); ++i)
        if (IsSectionLine(lines_[i].text) && SectionName(lines_[i].text).compare(want, Qt::CaseInsensitive) == 0)
            return i;
    return -1;
}

// The section runs from sectionLine + 1 up to, but not including, the returned index: the next
// header, or lines_.size(). Blank and comment lines just before the next header therefore belong
// to this section.
int IniFile::SectionEnd(int sectionLine) const
{
    int i = sectionLine + 1;
    while (i < lines_.size() && !IsSectionLine(lines_[i].text))
        ++i;
    return i;
}

// The key is the text before the first '=', trimmed and compared without regard to case. The first
// match in the section wins.
int IniFile::FindKey(int sectionLine, const QString& key) const
{
    const QString want = key.trimmed();
    const int end = SectionEnd(sectionLine);
    for (int i = sectionLine + 1; i < end; ++i) {
        const QString& t = lines_[i].text;
        if (IsComment(t))
            continue;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq < 0)
            continue;
        if (t.left(eq).trimmed().compare(want, Qt::CaseInsensitive) == 0)
            return i;
    }
    return -1;
}

QString IniFile::ReadString(const QString& section, const QString& key, const QString& def) const
{
    const int s = FindSection(section);
    if (s < 0)
        return def;
    const int k = FindKey(s, key);
    if (k < 0)
        return def;
    const QString& t = lines_[k].text;
    // The value is everything after the first '=', so "a=b=c" reads as "b=c".
    return CleanValue(t.mid(t.indexOf(QLatin1Char('=')) + 1));
}

int IniFile::ReadInteger(const QString& section, const QString& key, int def) const
{
    const QString v = ReadString(section, key, QString());
    if (v.isEmpty())
        return def;
    bool ok = false;
    // Decimal is tried first, then a "0x"/"0X" prefix, then a '$' prefix, both parsed as hex.
    // "0x1F" gives 31, "$10" gives 16, and "12a" or a number outside the int range gives def.
    int n = v.toInt(&ok, 10);
    if (!ok && (v.startsWith(QLatin1String("0x")) || v.startsWith(QLatin1String("0X"))))
        n = v.mid(2).toInt(&ok, 16);
    if (!ok && v.startsWith(QLatin1Char('$')))
        n = v.mid(1).toInt(&ok, 16);
    return ok ? n : def;
}

bool IniFile::ReadBool(const QString& section, const QString& key, bool def) const
{
    // Any non-zero integer reads as true. A value that does not parse, such as "yes", gives def
    // through ReadInteger.
    return ReadInteger(section, key, def ? 1 : 0) != 0;
}

double IniFile::ReadFloat(const QString& section, const QString& key, double def) const
{
    const QString v = ReadString(section, key, QString());
    if (v.isEmpty())
        return def;
    bool ok = false;
    QString t = v;
    // The comma becomes a dot, so "1,5" reads as 1.5. "1.234,5" turns into "1.234.5", which fails
    // and gives def.
    t.replace(QLatin1Char(','), QLatin1Char('.'));
    const double d = t.toDouble(&ok);
    return ok ? d : def;
}

bool IniFile::WriteString(const QString& section, const QString& key, const QString& value)
{
    // The line end is taken before anything is inserted, so it reflects the file as loaded.
    const QString eol = LineEnd();
    int s = FindSection(section);
    if (s < 0) {
        // An unterminated last line gets an ending first; otherwise the new header would join that
        // line.
        if (!lines_.isEmpty() && lines_.back().end.isEmpty())
            lines_.back().end = eol;
        lines_.append({QLatin1Char('[') + section.trimmed() + QLatin1Char(']'), eol});
        lines_.append({key.trimmed() + QLatin1Char('=') + value, eol});
        return Changed();
    }
    const int k = FindKey(s, key);
    if (k >= 0) {
        const QString& t = lines_[k].text;
        // The text before '=' is kept as written, including its case and spaces. Everything after
        // '=' is replaced by value, which is written as given, with no trimming or quoting. An
        // identical line writes nothing.
        const QString newText = t.left(t.indexOf(QLatin1Char('='))) + QLatin1Char('=') + value;
        if (newText == t)
            return Unchanged();
        lines_[k].text = newText;
        return Changed();
    }
    // After the section's last non-empty line.
    int insertAt = SectionEnd(s);
    // Backs up over blank lines at the end of the section. With "[A]","x=1","","[B]", SectionEnd
    // gives 3 and the new key goes in at 2, before the blank line. The loop never goes above the
    // header.
    while (insertAt > s + 1 && lines_[insertAt - 1].text.trimmed().isEmpty())
        --insertAt;
    // The line before the insert point may be the file's unterminated last line.
    if (insertAt > 0 && lines_[insertAt - 1].end.isEmpty())
        lines_[insertAt - 1].end = eol;
    lines_.insert(insertAt, {key.trimmed() + QLatin1Char('=') + value, eol});
    return Changed();
}

bool IniFile::WriteInteger(const QString& section, const QString& key, int value)
{
    return WriteString(section, key, QString::number(value));
}

bool IniFile::WriteBool(const QString& section, const QString& key, bool value)
{
    return WriteString(section, key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

// Keys are returned in file order, duplicates included. A line without '=' appears as its whole
// trimmed text.
QStringList IniFile::ReadSection(const QString& section) const
{
    QStringList keys;
    const int s = FindSection(section);
    if (s < 0)
        return keys;
    const int end = SectionEnd(s);
    for (int i = s + 1; i < end; ++i) {
        const QString& t = lines_[i].text;
        if (IsComment(t) || t.trimmed().isEmpty())
            continue;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        keys << (eq < 0 ? t.trimmed() : t.left(eq).trimmed());
    }
    return keys;
}

QStringList IniFile::ReadSections() const
{
    QStringList names;
    for (const Line& l : lines_)
        if (IsSectionLine(l.text))
            names << SectionName(l.text);
    return names;
}

QStringList IniFile::ReadSectionValues(const QString& section) const
{
    QStringList values;
    const int s = FindSection(section);
    if (s < 0)
        return values;
    const int end = SectionEnd(s);
    for (int i = s + 1; i < end; ++i) {
        const QString& t = lines_[i].text;
        if (IsComment(t) || t.trimmed().isEmpty())
            continue;
        const qsizetype eq = t.indexOf(QLatin1Char('='));
        if (eq < 0)
            values << t.trimmed();
        else
            values << t.left(eq).trimmed() + QLatin1Char('=') + CleanValue(t.mid(eq + 1));
    }
    return values;
}

bool IniFile::SectionExists(const QString& section) const
{
    return FindSection(section) >= 0;
}

bool IniFile::ValueExists(const QString& section, const QString& key) const
{
    const int s = FindSection(section);
    return s >= 0 && FindKey(s, key) >= 0;
}

bool IniFile::EraseSection(const QString& section)
{
    const int s = FindSection(section);
    if (s < 0)
        return Unchanged();
    // Removes the header and every line up to the next header, including blanks and comments, but
    // only for the first section with that name.
    lines_.remove(s, SectionEnd(s) - s);
    return Changed();
}

bool IniFile::DeleteKey(const QString& section, const QString& key)
{
    const int s = FindSection(section);
    if (s < 0)
        return Unchanged();
    const int k = FindKey(s, key);
    if (k < 0)
        return Unchanged();
    // Only the first line carrying the key is removed; later duplicates stay and become the new
    // answer of ReadString.
    lines_.remove(k);
    return Changed();
}

bool IniFile::Unchanged() const
{
    // Inside a group the answer is always true; the group's own result reports failure.
    return together_ || !unreadable_;
}

bool IniFile::Changed()
{
    // Outside a group every change is saved at once. Inside one, the change is only noted, and
    // WriteTogether saves it later.
    if (!together_)
        return Save();
    pending_ = true;
    return true;
}

bool IniFile::WriteTogether(const std::function<void()>& writes)
{
    // Nested groups go to disk with the outermost one.
    if (together_) {
        // A nested group runs inside the outer one, and only the outer one saves.
        writes();
        return true;
    }
    together_ = true;
    // Clearing the flag makes only this group's changes count toward saving.
    pending_ = false;
    // together_ is cleared first, so writes made after the group save at once. An unreadable file
    // answers false even when nothing changed; an unchanged file answers true without writing.
    const auto finish = [this] {
        together_ = false;
        const bool changed = pending_;
        pending_ = false;
        return !unreadable_ && (!changed || Save());
    };
    try {
        writes();
    } catch (...) {
        // Changes made before the exception are still saved. finish's answer is dropped and the
        // exception goes on.
        finish();
        throw;
    }
    return finish();
}

bool IniFile::Save()
{
    // This test is what keeps an unreadable file's bytes untouched.
    if (unreadable_)
        return false;
    QString text;
    for (const Line& l : lines_) {
        text += l.text;
        text += l.end;
    }
    // QSaveFile writes to a temporary file and renames it over the target only on commit. An early
    // return discards the temporary file and leaves the old one in place.
    QSaveFile f(fileName_);
    if (!FileWriteAllowed(fileName_) || !f.open(QIODevice::WriteOnly))
        return false;
    // The bytes must reach the new file before it replaces the old one: a
    // write the system refuses on the way (a full disk, a size limit) would
    // otherwise leave the file shorter or empty.
    const QByteArray bytes = EncodeTextFile(text, codepage_, bom_);
    if (f.write(bytes) != bytes.size() || !f.flush())
        return false;
    return f.commit();
}

}  // namespace lhp
