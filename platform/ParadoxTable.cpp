/*
 * Keeps a Paradox table's rows in memory through the row engine, filling them with ReadParadoxFile
 * and writing them back whole with WriteParadoxFile. LoadRows reuses the rows kept from the last
 * close when the file's stat stamp is unchanged, and ReleaseStore decides whether they are kept.
 * After each load, CheckOpened demands a known password for an encrypted table and, for a writable
 * one, has the primary index checked unless neither the .DB nor the .PX stamp changed since the
 * last check. Inserted rows advance the header's AutoInc counter before they are written. Create,
 * add-index and empty open the table around themselves and close it again when it was inactive.
 */
#include "platform/ParadoxTable.h"

#include "platform/Exception.h"
#include "platform/KeyViolation.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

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
    // Code page 852 gives Cp852 and 1250 gives Windows-1250; any other number is decoded as
    // Latin-1.
    return header.codepage == 852 ? Codepage::Cp852 : header.codepage == 1250 ? Codepage::Windows1250 : Codepage::Latin1;
}

}  // namespace

TextOrder ParadoxTextOrder(const ParadoxHeader& header)
{
    // Any sort order byte other than the binary one gives Czech ordering whatever the code page;
    // only the binary order compares the bytes of the header's code page.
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

ParadoxTable::FileStamp ParadoxTable::FileStamp::Of(const QString& path)
{
    struct stat st {};
    FileStamp s;
    // When stat fails, the stamp is returned with exists still false.
    if (::stat(QFile::encodeName(path).constData(), &st) != 0)
        return s;
    s.exists = true;
    s.device = quint64(st.st_dev);
    s.inode = quint64(st.st_ino);
    s.size = qint64(st.st_size);
    // Seconds and nanoseconds are folded into one count: 5 s and 200 ns give 5000000200.
    s.modified = qint64(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    s.changed = qint64(st.st_ctim.tv_sec) * 1000000000 + st.st_ctim.tv_nsec;
    return s;
}

void ParadoxTable::ForgetKeptRows()
{
    rowsKept_ = false;
    loadedPath_.clear();
    loadedStamp_ = FileStamp{};
    ClearRows();
}

void ParadoxTable::LoadRows()
{
    const QString path = FilePath();
    // Taken before the file is read: a change while it is read makes the
    // rows read count as older than the file.
    const FileStamp stamp = FileStamp::Of(path);
    // Kept rows are reused only for the same path and an equal stamp of an existing file; the flag
    // is cleared at once, so one release allows at most one reuse.
    const bool reuse = rowsKept_ && stamp.exists && path == loadedPath_ && stamp == loadedStamp_;
    rowsKept_ = false;
    if (!reuse)
        ForgetKeptRows();
    // Checked after stale rows were dropped, so a missing file leaves no rows behind.
    if (!QFileInfo(path).isFile())
        throw EDatabaseError(QStringLiteral("Tabulka '%1' neexistuje").arg(TableName()));
    // A read-only folder makes the table read-only, which also skips the index check in
    // CheckOpened.
    if (Session().FolderReadOnly(QFileInfo(path).absolutePath()))
        SetReadOnly(true);
    if (reuse) {
        RenumberRows();
        // The header goes back to the one read, dropping changes such as a raised AutoInc counter
        // made since then.
        header_ = loadedHeader_;
        CheckOpened(path, stamp, loadedHeader_);
        return;
    }
    ParadoxHeader header;
    ParadoxRowTarget target;
    // Runs before any row. The reservation is an upper bound: a 100000-byte file with 50-byte
    // records reserves 2000 rows.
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
    loadedPath_ = path;
    // The stamp was taken before reading, so a change during the read makes the next LoadRows read
    // the file again.
    loadedStamp_ = stamp;
    loadedHeader_ = header;
    header_ = std::move(header);
    CheckOpened(path, stamp, loadedHeader_);
}

void ParadoxTable::CheckOpened(const QString& path, const FileStamp& stamp, const ParadoxHeader& header)
{
    QString password;
    if (header.encryption) {
        password = Session().PasswordFor(header.encryption);
        if (password.isEmpty()) {
            // Kept rows are dropped so that a later open cannot reuse them without the password.
            ForgetKeptRows();
            throw EDatabaseError(QStringLiteral("Tabulka '%1' je chráněna heslem, které není zadáno").arg(TableName()));
        }
    }
    // Other programs find rows through the .PX: one left behind by a crash
    // between the two renames of a write is rebuilt before anything else.
    // An index found right is not read again while neither file changed.
    if (!ReadOnly()) {
        const QString pxPath = ParadoxCompanionFile(path, QStringLiteral(".PX"));
        if (!(stamp == checkedDb_ && FileStamp::Of(pxPath) == checkedPx_)) {
            // Cleared first, so if the repair throws, the next open checks the index again.
            checkedDb_ = FileStamp{};
            RepairParadoxPrimaryIndex(path, header);
            checkedDb_ = stamp;
            // The .PX is stamped after the repair, so an index just rewritten counts as checked.
            checkedPx_ = FileStamp::Of(pxPath);
        }
    }
    // Kept so that Write encrypts the table again with it.
    password_ = password;
    fieldDefs_.Assign(header_.fields);
    openPath_ = path;
}

void ParadoxTable::Write(const QString& path)
{
    // Field definitions are copied into the header first, so changed fields reach the file.
    header_.fields = fieldDefs_.Items();
    // The rows go in the table's own order: rows read keep their places in
    // the file, so a change rewrites only the rows it touched.
    WriteParadoxFile(path, header_, password_, Layout(), RowsInTableOrder());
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
        // With the counter at 7, a new row whose AutoInc is null or 3 gets 8; one with 12 keeps it
        // and the counter becomes 12.
        if (!values[i].isValid() || values[i].toInt() <= header_.autoInc)
            values[i] = header_.autoInc + 1;
        header_.autoInc = std::max(header_.autoInc, values[i].toInt());
    }
}

void ParadoxTable::StoreRows()
{
    // Written to the path it was opened from, the one CheckOpened recorded.
    Write(openPath_);
}

void ParadoxTable::ReleaseStore()
{
    // The rows stay while the file is still the one they were read from.
    if (!loadedPath_.isEmpty() && loadedPath_ == openPath_ && FileStamp::Of(loadedPath_) == loadedStamp_
        && loadedStamp_.exists)
        rowsKept_ = true;
    else
        ForgetKeptRows();
    openPath_.clear();
}

void ParadoxTable::CreateTable()
{
    CheckInactive();
    if (fieldDefs_.Count() == 0)
        throw EDatabaseError(QStringLiteral("Tabulka '%1' nemá žádná pole").arg(TableName()));
    ParadoxHeader header;
    header.fields = fieldDefs_.Items();
    // A new table always gets code page 1250, binary sort order, no key and no password.
    header.codepage = 1250;
    header.sortOrder = kAsciiSortOrder;
    const QString path = FilePath();
    if (Session().FolderReadOnly(QFileInfo(path).absolutePath()))
        throw EDatabaseError(QStringLiteral("Tabulku '%1' nelze vytvořit: složka je jen pro čtení").arg(TableName()));
    QDir().mkpath(QFileInfo(path).absolutePath());
    // An empty row list writes the header only.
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
            // The key must be the leading fields in table order: "A;B" naming fields 0 and 1
            // passes, while "B" alone naming field 1 is refused.
            for (size_t i = 0; i < idx.size(); ++i)
                if (idx[i] != int(i))
                    throw EDatabaseError(QStringLiteral("Primární klíč musí tvořit první pole tabulky"));
            QStringList shared;
            // Duplicates are checked before the header changes, so a refused key alters nothing.
            if (HasDuplicateKeys(idx, &shared))
                throw EKeyViolation(shared);
            const int oldKeys = header_.keyFields;
            header_.keyFields = int(idx.size());
            try {
                ReorderRows(true);
                Write(openPath_);
            } catch (...) {
                // The old key count and row order are restored, so the rows in memory match the
                // file, which was not replaced.
                header_.keyFields = oldKeys;
                ReorderRows();
                throw;
            }
            // The named index is recorded only after the file with the new key was written.
            AddNamedIndex(name, fields, options, descFields);
            ReorderRows();
        } else {
            AddNamedIndex(name, fields, options, descFields);
        }
    } catch (...) {
        // A table opened here is closed before the error goes on.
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
        // Flushing writes the emptied table to its file.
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
    // Removal is whole or nothing, so a failure leaves every file of the table in place.
    if (!RemoveParadoxTable(path))
        throw EDatabaseError(QStringLiteral("Tabulku '%1' nelze smazat").arg(TableName()));
}

}  // namespace lhp
