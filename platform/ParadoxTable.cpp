#include "platform/ParadoxTable.h"

#include "platform/Exception.h"
#include "platform/KeyViolation.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lhp {

// ---------------------------------------------------------------- table

namespace {

// The sort order byte of a binary ("ascii") table.
constexpr int kAsciiSortOrder = 0;

}  // namespace

ParadoxTable::~ParadoxTable()
{
    CloseOnDestroy();
}

QString ParadoxTable::FilePath() const
{
    return SessionTablePath(TableName(), DatabaseName(), QStringLiteral(".DB"));
}

namespace {

// The code page of the header's DOS code page number, as the reader decodes it.
Codepage CodepageOf(const ParadoxHeader& header)
{
    return header.codepage == 852 ? Codepage::Cp852 : header.codepage == 1250 ? Codepage::Windows1250 : Codepage::Latin1;
}

}  // namespace

TextOrder ParadoxTextOrder(const ParadoxHeader& header)
{
    if (header.sortOrder != kAsciiSortOrder)
        return TextOrder{TextOrder::Kind::Czech};
    return TextOrder{TextOrder::Kind::Bytes, CodepageOf(header)};
}

std::optional<Codepage> ParadoxTable::RowTextCodepage() const
{
    return CodepageOf(header_);
}

TextOrder ParadoxTable::KeyTextOrder() const
{
    return ParadoxTextOrder(header_);
}

void ParadoxTable::LoadRows()
{
    ClearRows();
    const QString path = FilePath();
    if (!QFileInfo(path).isFile())
        throw EDatabaseError(QStringLiteral("Tabulka '%1' neexistuje").arg(TableName()));
    if (Session().FolderReadOnly(QFileInfo(path).absolutePath()))
        SetReadOnly(true);
    ParadoxHeader header;
    ParadoxRowTarget target;
    target.header = [&](const ParadoxHeader& read) {
        header_ = read;
        fieldDefs_.Assign(header_.fields);
        // At most the file's size over the record's.
        int recordSize = 0;
        for (int length : read.pxLengths)
            recordSize += length;
        if (recordSize > 0)
            ReserveRows(size_t(QFileInfo(path).size() / recordSize));
    };
    target.start = [&]() -> RowBuilder& { return StartLoadedRow(); };
    target.add = [&](RowBuilder& row) { AddLoadedRow(row); };
    ReadParadoxFile(path, header, target);
    QString password;
    if (header.encryption) {
        password = Session().PasswordFor(header.encryption);
        if (password.isEmpty()) {
            ClearRows();
            throw EDatabaseError(QStringLiteral("Tabulka '%1' je chráněna heslem, které není zadáno").arg(TableName()));
        }
    }
    // Other programs find rows through the .PX: one left behind by a crash
    // between the two renames of a write is rebuilt before anything else.
    if (!ReadOnly())
        RepairParadoxPrimaryIndex(path, header);
    password_ = password;
    header_ = std::move(header);
    fieldDefs_.Assign(header_.fields);
    openPath_ = path;
}

void ParadoxTable::Write(const QString& path)
{
    header_.fields = fieldDefs_.Items();
    // The rows go in the table's own order: rows read keep their places in
    // the file, so a change rewrites only the rows it touched.
    const std::vector<Row*>& rows = RowsInTableOrder();
    std::vector<QVariant> values;
    WriteParadoxFile(path, header_, password_, rows.size(), [&](size_t i) -> const std::vector<QVariant>& {
        RowValues(*rows[i], values);
        return values;
    });
}

void ParadoxTable::WriteRowThrough(quint64, bool inserted, std::vector<QVariant>& values)
{
    // A new row's AutoInc field takes the next number of the header's
    // counter, so the numbers of deleted rows are never handed out again.
    if (!inserted)
        return;
    for (size_t i = 0; i < values.size() && i < header_.fields.size(); ++i) {
        if (header_.fields[i].DataType != FieldType::AutoInc)
            continue;
        if (!values[i].isValid() || values[i].toInt() <= header_.autoInc)
            values[i] = header_.autoInc + 1;
        header_.autoInc = std::max(header_.autoInc, values[i].toInt());
    }
}

void ParadoxTable::StoreRows()
{
    Write(openPath_);
}

void ParadoxTable::ReleaseStore()
{
    ClearRows();
    openPath_.clear();
}

void ParadoxTable::CreateTable()
{
    CheckInactive();
    if (fieldDefs_.Count() == 0)
        throw EDatabaseError(QStringLiteral("Tabulka '%1' nemá žádná pole").arg(TableName()));
    ParadoxHeader header;
    header.fields = fieldDefs_.Items();
    header.codepage = 1250;
    header.sortOrder = kAsciiSortOrder;
    const QString path = FilePath();
    if (Session().FolderReadOnly(QFileInfo(path).absolutePath()))
        throw EDatabaseError(QStringLiteral("Tabulku '%1' nelze vytvořit: složka je jen pro čtení").arg(TableName()));
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteParadoxFile(path, header, QString(), {});
    header_ = header;
    password_.clear();
    namedIndexes_.clear();
    Session().TableCreated(path);
}

void ParadoxTable::AddIndex(const QString& name, const QString& fields, IndexOptions options,
                            const QString& descFields)
{
    std::vector<int> idx;
    const bool wasActive = Active();
    if (!wasActive)
        Open();
    try {
        for (const QString& part : fields.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const int i = fieldDefs_.IndexOf(part.trimmed());
            if (i < 0)
                throw EDatabaseError(QStringLiteral("Pole indexu '%1' nebylo nalezeno").arg(part.trimmed()));
            idx.push_back(i);
        }
        if (options & ixPrimary) {
            CheckWritable();
            if (wasActive && !Exclusive())
                throw EDatabaseError(QStringLiteral("Primární index lze přidat jen do tabulky otevřené výhradně"));
            for (size_t i = 0; i < idx.size(); ++i)
                if (idx[i] != int(i))
                    throw EDatabaseError(QStringLiteral("Primární klíč musí tvořit první pole tabulky"));
            QStringList shared;
            if (HasDuplicateKeys(idx, &shared))
                throw EKeyViolation(shared);
            const int oldKeys = header_.keyFields;
            header_.keyFields = int(idx.size());
            try {
                ReorderRows(true);
                Write(openPath_);
            } catch (...) {
                header_.keyFields = oldKeys;
                ReorderRows();
                throw;
            }
            AddNamedIndex(name, fields, options, descFields);
            ReorderRows();
        } else {
            AddNamedIndex(name, fields, options, descFields);
        }
    } catch (...) {
        if (!wasActive)
            Close();
        throw;
    }
    if (!wasActive)
        Close();
}

void ParadoxTable::EmptyTable()
{
    const bool wasActive = Active();
    if (!wasActive)
        Open();
    try {
        CheckWritable();
        RemoveAllRows();
        FlushBuffers();
    } catch (...) {
        if (!wasActive)
            Close();
        throw;
    }
    if (!wasActive)
        Close();
}

void ParadoxTable::DeleteTable()
{
    CheckInactive();
    const QString path = FilePath();
    if (!QFileInfo(path).isFile())
        throw EDatabaseError(QStringLiteral("Tabulka '%1' neexistuje").arg(TableName()));
    QFile::remove(path);
    for (const char* ext : {".PX", ".MB", ".VAL"}) {
        const QString companion = ParadoxCompanionFile(path, QString::fromLatin1(ext));
        if (QFileInfo::exists(companion))
            QFile::remove(companion);
    }
    RemoveParadoxSecondaryIndexes(path);
}

}  // namespace lhp
