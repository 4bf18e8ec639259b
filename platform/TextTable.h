// A delimited text file as a read-only table: what the program read through
// the ODBC text driver. The first line names the columns; values are
// separated by commas (or semicolons, when the first line has no comma) and
// may be quoted with double quotes. A column whose values are all whole
// numbers reads as Integer, all numbers as Float, otherwise as text. The
// file is UTF-8, or Windows-1250 when it is not valid UTF-8.
#pragma once

#include "platform/RowSetDataset.h"

namespace lhp {

class TextTable : public RowSetDataset {
public:
    TextTable() { RowSetDataset::SetReadOnly(true); }
    ~TextTable() override;

    DatasetKind Kind() const override { return DatasetKind::Table; }

    // The folder of the file.
    QString DatabaseName() const override { return databaseName_; }
    void SetDatabaseName(const QString& name) override;
    // The file's name (or path).
    QString TableName() const override { return tableName_; }
    void SetTableName(const QString& name) override;
    QString FilePath() const;

    void SetReadOnly(bool) override {}
    void CreateTable() override;
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    void EmptyTable() override;
    void DeleteTable() override;

protected:
    void LoadRows() override;
    void ReleaseStore() override { ClearRows(); }

private:
    QString databaseName_, tableName_;
};

}  // namespace lhp
