/*
 * Reads a delimited text file into FileTable rows. FilePath resolves the table name against the
 * database folder, and LoadRows decodes the whole file through DecodeTextFile and splits each line
 * with the quote-aware SplitLine. LoadRows then infers each column's type and width from every
 * data row, assigns the field definitions and adds the converted rows. The types come from a first
 * pass over all rows, so the rows are held as text until that pass ends.
 */
#include "platform/TextTable.h"

#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lhp {

namespace {

// A quote switches quoted mode on or off anywhere in a field and is itself dropped. Inside quotes
// a doubled quote gives one quote character, and separators are kept as text. For example, with
// ',' the line a,"b,""c""",d gives the fields a, then b,"c", then d. An empty line gives one empty
// field.
QStringList SplitLine(const QString& line, QChar sep)
{
    QStringList out;
    QString cur;
    bool quoted = false;
    for (int i = 0; i < line.size(); ++i) {
        const QChar c = line[i];
        if (quoted) {
            if (c == QLatin1Char('"')) {
                if (i + 1 < line.size() && line[i + 1] == QLatin1Char('"')) {
                    cur += c;
                    ++i;
                } else {
                    quoted = false;
                }
            } else {
                cur += c;
            }
        } else if (c == QLatin1Char('"')) {
            quoted = true;
        } else if (c == sep) {
            out << cur;
            cur.clear();
        } else {
            cur += c;
        }
    }
    out << cur;
    return out;
}

}  // namespace

TextTable::TextTable() : FileTable(QString(), QString(), QStringLiteral("Textové tabulky lze jen číst")) {}

TextTable::~TextTable()
{
    CloseOnDestroy();
}

QString TextTable::FilePath() const
{
    QString path = ToNativeForm(TableName());
    // A relative table name is joined to the database folder, made absolute against the current
    // directory, and then cleaned and resolved for letter case.
    if (!IsAbsolutePath(path))
        path = QDir::current().absoluteFilePath(ToNativeForm(DatabaseName())) + QLatin1Char('/') + path;
    return ResolveCase(QDir::cleanPath(path));
}

void TextTable::LoadRows()
{
    ClearRows();
    const QString path = FilePath();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw EDatabaseError(QStringLiteral("Textový soubor '%1' nelze otevřít").arg(path));
    QString text = DecodeTextFile(file.readAll()).text;
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    QStringList lines = text.split(QLatin1Char('\n'));
    // Trailing blank lines are dropped, so a final newline adds no empty row. Blank lines in the
    // middle stay and become rows with every value empty.
    while (!lines.isEmpty() && lines.last().trimmed().isEmpty())
        lines.removeLast();
    if (lines.isEmpty())
        throw EDatabaseError(QStringLiteral("Textový soubor '%1' nemá řádek s názvy sloupců").arg(path));
    // The separator is a comma unless the header has a semicolon and no comma: "a;b" gives ';',
    // while "a;b,c" gives ','.
    const QChar sep = lines[0].contains(QLatin1Char(',')) || !lines[0].contains(QLatin1Char(';')) ? QLatin1Char(',')
                                                                                                  : QLatin1Char(';');
    const QStringList names = SplitLine(lines[0], sep);
    const size_t n = size_t(names.size());
    std::vector<std::vector<QString>> cells;
    std::vector<bool> allInt(n, true), allNum(n, true);
    std::vector<int> width(n, 1);
    for (int l = 1; l < lines.size(); ++l) {
        QStringList parts = SplitLine(lines[l], sep);
        std::vector<QString> row(n);
        // Fields beyond the header's count are ignored, and missing fields stay empty.
        for (size_t i = 0; i < n && i < size_t(parts.size()); ++i) {
            row[i] = parts[int(i)];
            const QString v = row[i].trimmed();
            // Width counts the untrimmed text and starts at 1, so a string column never gets size
            // 0.
            width[i] = std::max(width[i], int(row[i].size()));
            // Empty values leave the type flags untouched, so a column with no values at all reads
            // as Integer.
            if (v.isEmpty())
                continue;
            bool ok = false;
            v.toInt(&ok);
            allInt[i] = allInt[i] && ok;
            v.toDouble(&ok);
            allNum[i] = allNum[i] && ok;
        }
        cells.push_back(std::move(row));
    }
    std::vector<FieldDef> defs;
    for (size_t i = 0; i < n; ++i) {
        FieldDef d;
        d.Name = names[int(i)].trimmed();
        d.DataType = allInt[i] ? FieldType::Integer : (allNum[i] ? FieldType::Float : FieldType::String);
        d.Size = d.DataType == FieldType::String ? width[i] : 0;
        defs.push_back(d);
    }
    fieldDefs_.Assign(defs);
    for (const auto& row : cells) {
        std::vector<QVariant> values(n);
        for (size_t i = 0; i < n; ++i) {
            const QString v = row[i].trimmed();
            if (v.isEmpty())
                continue;
            switch (defs[i].DataType) {
            case FieldType::Integer: values[i] = v.toInt(); break;
            case FieldType::Float: values[i] = v.toDouble(); break;
            // Text columns keep the untrimmed value. Empty cells of any type stay as null
            // QVariants because the loop skips them.
            default: values[i] = row[i]; break;
            }
        }
        AddLoadedRow(std::move(values));
    }
}

}  // namespace lhp
