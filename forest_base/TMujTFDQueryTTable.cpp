/*
 * Implements the handle over the dataset it wraps: each operation either forwards unchanged or,
 * when the dataset reports the Query capability, takes a query branch instead. Every method
 * dereferences dataSet_ without a check, so the handle must hold a dataset before any call.
 * IsQuery is asked anew on each call rather than stored.
 */
#include "forest_base/TMujTFDQueryTTable.h"

#include "platform/UserInteraction.h"

QString TMujTFDQueryTTable::TableName() const
{
    return IsQuery() ? dataSet_->Name() : dataSet_->TableName();
}

void TMujTFDQueryTTable::SetTableName(const QString& name)
{
    // For a query, the name is left unchanged.
    if (!IsQuery())
        dataSet_->SetTableName(name);
}

bool TMujTFDQueryTTable::Exclusive() const
{
    // A query always reports false for both the exclusive flag and the read-only flag.
    return IsQuery() ? false : dataSet_->Exclusive();
}

void TMujTFDQueryTTable::SetExclusive(bool value)
{
    if (!IsQuery())
        dataSet_->SetExclusive(value);
}

bool TMujTFDQueryTTable::ReadOnly() const
{
    return IsQuery() ? false : dataSet_->ReadOnly();
}

void TMujTFDQueryTTable::SetReadOnly(bool value)
{
    if (!IsQuery())
        dataSet_->SetReadOnly(value);
}

void TMujTFDQueryTTable::FindNearest(const QVariantList& values)
{
    dataSet_->FindNearest(values);
}

void TMujTFDQueryTTable::editkey()
{
    dataSet_->EditKey();
}

void TMujTFDQueryTTable::setkey()
{
    dataSet_->SetKey();
}

void TMujTFDQueryTTable::GotoNearest()
{
    dataSet_->GotoNearest();
}

bool TMujTFDQueryTTable::gotokey()
{
    return dataSet_->GotoKey();
}

void TMujTFDQueryTTable::Delete()
{
    dataSet_->Delete();
}

void TMujTFDQueryTTable::post()
{
    if (IsQuery()) {
        const lhp::DataSetState s = dataSet_->State();
        // In any other state a query's post does nothing, whereas a table's Post is called
        // regardless.
        if (s == lhp::DataSetState::Edit || s == lhp::DataSetState::Insert)
            dataSet_->Post();
        return;
    }
    dataSet_->Post();
}

void TMujTFDQueryTTable::emptytable()
{
    if (IsQuery()) {
        // Closing and reopening reruns the query, so every row it selects is present before
        // deleting.
        dataSet_->Close();
        dataSet_->Open();
        dataSet_->First();
        // The loop ends only when the cursor is at Eof after a Delete; an empty result never
        // enters it.
        while (!dataSet_->Eof())
            dataSet_->Delete();
        return;
    }
    dataSet_->EmptyTable();
}

void TMujTFDQueryTTable::deletetable()
{
    if (IsQuery()) {
        // Shows the message and returns; no files are touched.
        lhp::UI().ShowMessage(QStringLiteral("při lite nejde deletetable"));
        return;
    }
    dataSet_->DeleteTable();
}

void TMujTFDQueryTTable::AddIndex(const QString& name, const QString& fields, const QString& descFields,
                                  lhp::IndexOptions options)
{
    // A client index of a query takes no options besides its descending fields.
    dataSet_->AddIndex(name, fields, IsQuery() ? 0 : options, descFields);
}

void TMujTFDQueryTTable::createTable()
{
    dataSet_->CreateTable();
}

void TMujTFDQueryTTable::SetRangeStart()
{
    dataSet_->SetRangeStart();
}

void TMujTFDQueryTTable::SetRangeEnd()
{
    dataSet_->SetRangeEnd();
}

void TMujTFDQueryTTable::ApplyRange()
{
    dataSet_->ApplyRange();
}

void TMujTFDQueryTTable::CancelRange()
{
    dataSet_->CancelRange();
}

lhp::DataSetState TMujTFDQueryTTable::State() const
{
    return dataSet_->State();
}
