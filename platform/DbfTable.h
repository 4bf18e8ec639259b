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

#include "platform/FileTable.h"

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

class DbfTable : public FileTable {
public:
    explicit DbfTable(const QString& tableName = QString(), const QString& databaseName = QString());
    ~DbfTable() override;

    QString FilePath() const override;

protected:
    void LoadRows() override;
};

}  // namespace lhp
