// dBASE tables (.DBF), read through shapelib's DBF API: the LHP 160 sets in
// DBF form and the block files of the data-entry program. Read-only.
//
// Character fields keep their leading blanks (field texts of LHP 160 sets
// depend on them) and lose their trailing ones, which only pad the field to
// its width.
// Numeric fields without decimals read as whole numbers, others as floats;
// logical fields as Booleans, date fields as dates; blank fields are null.
// Deleted records are skipped. Texts are decoded from the table's code page
// (its language driver byte or .CPG file; Windows-1250 when neither says).
#pragma once

#include "platform/RowSetDataset.h"

namespace lhp {

struct DbfContent {
    std::vector<FieldDef> fields;
    std::vector<std::vector<QVariant>> rows;
};

// Reads the whole table at `path` (native). Raises EDatabaseError with a
// Czech message when it cannot be read.
DbfContent ReadDbfFile(const QString& path);

// True when a table name stands for a dBASE table (".DBF" in any case).
bool IsDbaseTableName(const QString& name);

class DbfTable : public RowSetDataset {
public:
    DbfTable();
    explicit DbfTable(const QString& tableName, const QString& databaseName = QString());
    ~DbfTable() override;

    DatasetKind Kind() const override { return DatasetKind::Table; }

    QString TableName() const override { return tableName_; }
    void SetTableName(const QString& name) override;
    QString DatabaseName() const override { return databaseName_; }
    void SetDatabaseName(const QString& name) override;
    // The native path of the file the names stand for.
    QString FilePath() const;

    // The table stays read-only.
    void SetReadOnly(bool) override {}

    void CreateTable() override;
    // A named order over the rows (no primary index: dBASE has none).
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    void EmptyTable() override;
    void DeleteTable() override;

protected:
    void LoadRows() override;
    void ReleaseStore() override { ClearRows(); }

private:
    QString tableName_, databaseName_;
};

}  // namespace lhp
