#include "platform/ParadoxTable.h"

#include "platform/Exception.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lhp {

// ---------------------------------------------------------------- session

void ParadoxSession::AddPassword(const QString& password)
{
    if (!passwords_.contains(password))
        passwords_ << password;
}

void ParadoxSession::RemovePassword(const QString& password)
{
    passwords_.removeAll(password);
}

QString ParadoxSession::PasswordFor(quint32 encryption) const
{
    for (const QString& p : passwords_)
        if (ParadoxPasswordChecksum(p) == encryption)
            return p;
    return QString();
}

void ParadoxSession::SetDatabaseFolder(const QString& name, const QString& folder)
{
    for (auto& d : databases_)
        if (d.first.compare(name, Qt::CaseInsensitive) == 0) {
            d.second = folder;
            return;
        }
    databases_.emplace_back(name, folder);
}

QString ParadoxSession::DatabaseFolder(const QString& name) const
{
    for (const auto& d : databases_)
        if (d.first.compare(name, Qt::CaseInsensitive) == 0)
            return d.second;
    return name;
}

namespace {

QString CleanFolder(const QString& folder)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(ResolveCase(ToNativeForm(folder))));
}

}  // namespace

void ParadoxSession::SetFolderReadOnly(const QString& folder, bool readOnly)
{
    const QString clean = CleanFolder(folder);
    readOnlyFolders_.removeAll(clean);
    if (readOnly)
        readOnlyFolders_ << clean;
}

bool ParadoxSession::FolderReadOnly(const QString& folder) const
{
    return !readOnlyFolders_.isEmpty() && readOnlyFolders_.contains(CleanFolder(folder));
}

void ParadoxSession::Reset()
{
    passwords_.clear();
    databases_.clear();
    readOnlyFolders_.clear();
}

ParadoxSession& Session()
{
    static ParadoxSession session;
    return session;
}

// ---------------------------------------------------------------- table

namespace {

// The sort order byte of a binary ("ascii") table.
constexpr int kAsciiSortOrder = 0;

}  // namespace

ParadoxTable::~ParadoxTable()
{
    try {
        Close();
    } catch (const Exception& e) {
        qWarning("%s", qPrintable(e.Message));
    }
}

void ParadoxTable::SetTableName(const QString& name)
{
    CheckInactive();
    tableName_ = name;
}

void ParadoxTable::SetDatabaseName(const QString& name)
{
    CheckInactive();
    databaseName_ = name;
}

QString ParadoxTable::FilePath() const
{
    return SessionTablePath(tableName_, databaseName_, QStringLiteral(".DB"));
}

QString SessionTablePath(const QString& tableName, const QString& databaseName, const QString& defaultSuffix)
{
    QString path = ToNativeForm(tableName);
    if (!IsAbsolutePath(path)) {
        QString folder = databaseName.isEmpty() ? QString() : ToNativeForm(Session().DatabaseFolder(databaseName));
        folder = QDir::current().absoluteFilePath(folder);
        path = folder + QLatin1Char('/') + path;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += defaultSuffix;
    return ResolveCase(QDir::cleanPath(path));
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
        throw EDatabaseError(QStringLiteral("Tabulka '%1' neexistuje").arg(tableName_));
    if (Session().FolderReadOnly(QFileInfo(path).absolutePath()))
        SetReadOnly(true);
    ParadoxHeader header;
    bool started = false;
    ReadParadoxFile(path, header, [&](const std::vector<QVariant>& row) {
        if (!started) {
            header_ = header;
            fieldDefs_.Assign(header_.fields);
            started = true;
            // At most the file's size over the record's.
            int recordSize = 0;
            for (int length : header.pxLengths)
                recordSize += length;
            if (recordSize > 0)
                ReserveRows(size_t(QFileInfo(path).size() / recordSize));
        }
        AddLoadedRow(row);
    });
    QString password;
    if (header.encryption) {
        password = Session().PasswordFor(header.encryption);
        if (password.isEmpty()) {
            ClearRows();
            throw EDatabaseError(QStringLiteral("Tabulka '%1' je chráněna heslem, které není zadáno").arg(tableName_));
        }
    }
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
        throw EDatabaseError(QStringLiteral("Tabulka '%1' nemá žádná pole").arg(tableName_));
    ParadoxHeader header;
    header.fields = fieldDefs_.Items();
    header.codepage = 1250;
    header.sortOrder = kAsciiSortOrder;
    const QString path = FilePath();
    QDir().mkpath(QFileInfo(path).absolutePath());
    WriteParadoxFile(path, header, QString(), {});
    header_ = header;
    password_.clear();
    namedIndexes_.clear();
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
            if (HasDuplicateKeys(idx))
                throw EDatabaseError(QStringLiteral("Porušení klíče: záznam se stejným klíčem už v tabulce je"));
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
        throw EDatabaseError(QStringLiteral("Tabulka '%1' neexistuje").arg(tableName_));
    QFile::remove(path);
    for (const char* ext : {".PX", ".MB", ".VAL"}) {
        const QString companion = ParadoxCompanionFile(path, QString::fromLatin1(ext));
        if (QFileInfo::exists(companion))
            QFile::remove(companion);
    }
    RemoveParadoxSecondaryIndexes(path);
}

}  // namespace lhp
