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
#include "platform/DatabaseSession.h"
#include "platform/FileTable.h"

namespace lhp {

// How the text keys of a table with this header compare: sort order 0 by
// the bytes of the code page, the others by Czech collation.
TextOrder ParadoxTextOrder(const ParadoxHeader& header);

class ParadoxTable : public FileTable {
public:
    explicit ParadoxTable(const QString& tableName = QString(), const QString& databaseName = QString())
        : FileTable(tableName, databaseName) {}
    ~ParadoxTable() override;

    QString FilePath() const override;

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
    void WriteRowThrough(quint64 seq, bool inserted, std::vector<QVariant>& values) override;
    int PrimaryKeyCount() const override { return header_.keyFields; }
    // Sort order 0 compares texts as the bytes of the code page; the
    // others by Czech collation.
    TextOrder KeyTextOrder() const override;
    // Texts are held as the code page's bytes, as the file holds them.
    std::optional<Codepage> RowTextCodepage() const override;

private:
    void Write(const QString& path);

    QString openPath_;
    ParadoxHeader header_;
    QString password_;
};

}  // namespace lhp
