// The one type every code list is handed out as, whether a Paradox table or
// an SQLite query stands behind it. Each operation asks the dataset's
// capabilities and does what that kind of dataset needs; the differences the
// code lists see (the table name, the exclusive and read-only flags, a post
// outside editing, emptying and deleting) are kept here in one place.
//
// The handle does not own the dataset; `->` reaches every other operation
// of the dataset interface.
#pragma once

#include "platform/Dataset.h"

class TMujTFDQueryTTable {
public:
    TMujTFDQueryTTable(lhp::Dataset* dataSet = nullptr) : dataSet_(dataSet) {}

    lhp::Dataset* DataSet() const { return dataSet_; }
    lhp::Dataset* operator->() const { return dataSet_; }
    explicit operator bool() const { return dataSet_ != nullptr; }

    // A query answers with its component name and ignores the flags.
    QString TableName() const;
    void SetTableName(const QString& name);
    bool Exclusive() const;
    void SetExclusive(bool value);
    bool ReadOnly() const;
    void SetReadOnly(bool value);

    void FindNearest(const QVariantList& values);
    void editkey();
    void setkey();
    void GotoNearest();
    bool gotokey();
    void Delete();
    // A query posts only in the edit or insert state; a table raises then.
    void post();
    // A query deletes its rows one by one; a table empties its file.
    void emptytable();
    // A query only says it cannot; a table deletes its files.
    void deletetable();
    void AddIndex(const QString& name, const QString& fields, const QString& descFields,
                  lhp::IndexOptions options);
    // A query creates its in-memory dataset; a table its file.
    void createTable();
    void SetRangeStart();
    void SetRangeEnd();
    void ApplyRange();
    void CancelRange();
    lhp::DataSetState State() const;

private:
    bool IsQuery() const { return dataSet_->Can(lhp::Capability::Query); }
    lhp::Dataset* dataSet_;
};
