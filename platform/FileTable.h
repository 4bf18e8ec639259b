// What every table kept in a file shares, so that each file back end
// (Paradox, dBASE, delimited text) declares only what is its own: the
// table's name and the database (a folder or a named database) it lies in,
// fixed while the table is open; the native path they stand for; indexes
// added as named orders over the rows; and, for the tables that are only
// read, one refusal of every change.
#pragma once

#include "platform/RowSetDataset.h"

namespace lhp {

class FileTable : public RowSetDataset {
public:
    QString TableName() const override { return tableName_; }
    void SetTableName(const QString& name) override;
    QString DatabaseName() const override { return databaseName_; }
    void SetDatabaseName(const QString& name) override;
    // The native path of the file the names stand for.
    virtual QString FilePath() const = 0;

    Capabilities GetCapabilities() const override;
    // A table that is only read stays read-only.
    void SetReadOnly(bool value) override;
    // A named order over the rows; a primary index only where the table is written.
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    // A table that is only read refuses these with its message.
    void CreateTable() override;
    void EmptyTable() override;
    void DeleteTable() override;

protected:
    // `readOnlyMessage`: for a table that is only read, the Czech message
    // every change is refused with; empty for a table that is written.
    FileTable(const QString& tableName, const QString& databaseName, const QString& readOnlyMessage = QString());
    void ReleaseStore() override { ClearRows(); }
    bool OnlyRead() const { return !readOnlyMessage_.isEmpty(); }
    [[noreturn]] void RefuseChange() const;

private:
    QString tableName_, databaseName_;
    QString readOnlyMessage_;
};

}  // namespace lhp
