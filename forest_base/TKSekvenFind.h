// Finding a row of any dataset by walking it and comparing one field with a
// wanted value; the code-list lookups and the store loaders use it where no
// key serves. Only the cursor and field values are used, so it works the
// same over Paradox tables, SQL and SQLite queries.
#pragma once

#include "platform/Dataset.h"

// Where a search starts.
enum TFindStyle { FromCurrent, FromTop, FromNext };

class TKSekvenFind {
public:
    lhp::DataSource* DataSource() const { return FDataSource; }
    void SetDataSource(lhp::DataSource* value) { FDataSource = value; }
    QString DataField() const { return FDataField; }
    void SetDataField(const QString& value) { FDataField = value; }
    TFindStyle FindStyle() const { return FFindStyle; }
    void SetFindStyle(TFindStyle value) { FFindStyle = value; }
    bool ToBack() const { return FToBack; }
    void SetToBack(bool value) { FToBack = value; }

    // Moves to the next row whose field text equals What; Rozlisovat false
    // compares both upper-cased. Not found: back where the walk started.
    bool FindText(const QString& What, bool Rozlisovat);
    // The same with trailing blanks of both texts left out: for codes that one
    // store pads to the field's width and another keeps short.
    bool FindTextBezKoncovychMezer(const QString& What, bool Rozlisovat);
    // The same with the field's numeric value.
    bool FindNumber(double What);
    // Rows whose field text equals What exactly; the current row stays.
    int FindTextCount(const QString& What);

private:
    lhp::Dataset* SearchedDataset() const;
    bool Find(const std::function<bool(lhp::Field&)>& matches);

    lhp::DataSource* FDataSource = nullptr;
    QString FDataField;
    TFindStyle FFindStyle = FromCurrent;
    bool FToBack = false;
};
