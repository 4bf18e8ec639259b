// An in-memory dataset: the client dataset a query creates for itself, and
// a table for tests. Its rows live as long as the object, across Close and
// Open. It behaves as a query where the engines differ.
#pragma once

#include "platform/RowSetDataset.h"

namespace lhp {

class MemoryDataset : public RowSetDataset {
public:
    explicit MemoryDataset(DatasetKind kind = DatasetKind::Query) : kind_(kind) {}

    ~MemoryDataset() override;

    Capabilities GetCapabilities() const override;

    QString TableName() const override { return tableName_; }
    void SetTableName(const QString& name) override { tableName_ = name; }
    QString DatabaseName() const override { return QString(); }
    void SetDatabaseName(const QString&) override {}

    // Takes the structure from FieldDefs, drops every row and opens.
    void CreateTable() override;
    // A primary index orders by its fields and keeps them unique; any index
    // can be chosen afterwards through IndexName.
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    void EmptyTable() override;
    void DeleteTable() override;

protected:
    void LoadRows() override;

private:
    DatasetKind kind_;
    QString tableName_;
    bool created_ = false;
};

}  // namespace lhp
