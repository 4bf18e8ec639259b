// What every query shares, so that each query back end (local SQL and
// ODBC, SQLite) declares only what is its own: the statement's lines, the
// rows the last statement changed, client indexes as named orders over the
// fetched rows, and no table of its own to create, empty or delete (a
// statement does that).
#pragma once

#include "platform/RowSetDataset.h"

namespace lhp {

class QueryDataset : public RowSetDataset {
public:
    QStringList& SQL() override { return sql_; }
    int RowsAffected() const override { return rowsAffected_; }

    QString TableName() const override { return QString(); }
    void SetTableName(const QString&) override {}

    // A client index: a named order over the fetched rows.
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    void CreateTable() override;
    void EmptyTable() override;
    void DeleteTable() override;

protected:
    void ReleaseStore() override { ClearRows(); }

    QStringList sql_;
    int rowsAffected_ = 0;
};

}  // namespace lhp
