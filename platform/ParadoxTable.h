// A Paradox table (.DB with its .PX primary index) as a dataset.
//
// The whole table is read on open and held in memory in the file's order
// (the key order of the engine that wrote it); posted
// changes are written back on FlushBuffers (the engine's save call after a
// post) and on Close, always into new files that replace the old ones (see
// ParadoxFile.h). The file is found without regard to letter case, with or
// without ".DB" in the name, by full path or below the folder its
// DatabaseName stands for; TableName reads back as it was given.
//
// Encrypted tables: the session knows the passwords in use; a table is
// opened when its password is among them and written back encrypted with
// the same password.
#pragma once

#include "platform/ParadoxFile.h"
#include "platform/RowSetDataset.h"

namespace lhp {

// Passwords and named databases of the Paradox engine, program-wide.
class ParadoxSession {
public:
    void AddPassword(const QString& password);
    void RemovePassword(const QString& password);
    const QStringList& Passwords() const { return passwords_; }
    // The password among the known ones whose checksum is `encryption`.
    QString PasswordFor(quint32 encryption) const;
    // A named database bound to a folder ("DB_CIS98" -> ".../CISELNIK").
    void SetDatabaseFolder(const QString& name, const QString& folder);
    // The folder of a named database; a name that is no database is a folder.
    QString DatabaseFolder(const QString& name) const;
    // Tables in a read-only folder open read-only: posts are refused.
    void SetFolderReadOnly(const QString& folder, bool readOnly);
    bool FolderReadOnly(const QString& folder) const;
    void Reset();

private:
    QStringList passwords_;
    QStringList readOnlyFolders_;  // cleaned absolute paths
    std::vector<std::pair<QString, QString>> databases_;
};

ParadoxSession& Session();

// The file of a table named as the engine names it: relative names lie in the
// named database's folder (or the current folder), a name without extension
// gets `defaultSuffix`, and the file is found without regard to case.
QString SessionTablePath(const QString& tableName, const QString& databaseName, const QString& defaultSuffix);

// How the text keys of a table with this header compare: sort order 0 by
// the bytes of the code page, the others by Czech collation.
TextOrder ParadoxTextOrder(const ParadoxHeader& header);

class ParadoxTable : public RowSetDataset {
public:
    ParadoxTable() = default;
    explicit ParadoxTable(const QString& tableName, const QString& databaseName = QString())
        : tableName_(tableName), databaseName_(databaseName) {}
    ~ParadoxTable() override;

    DatasetKind Kind() const override { return DatasetKind::Table; }

    QString TableName() const override { return tableName_; }
    void SetTableName(const QString& name) override;
    QString DatabaseName() const override { return databaseName_; }
    void SetDatabaseName(const QString& name) override;
    // The native path of the .DB file the names stand for.
    QString FilePath() const;

    void CreateTable() override;
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    void EmptyTable() override;
    void DeleteTable() override;

    // The header as read (code page, sort order, key count, encryption).
    const ParadoxHeader& Header() const { return header_; }

protected:
    void LoadRows() override;
    void StoreRows() override;
    void ReleaseStore() override;
    int PrimaryKeyCount() const override { return header_.keyFields; }
    // Sort order 0 compares texts as the bytes of the code page; the
    // others by Czech collation.
    TextOrder KeyTextOrder() const override;
    // Texts are held as the code page's bytes, as the file holds them.
    std::optional<Codepage> RowTextCodepage() const override;

private:
    void Write(const QString& path);

    QString tableName_, databaseName_;
    QString openPath_;
    ParadoxHeader header_;
    QString password_;
};

}  // namespace lhp
