// A delimited text file as a read-only table: what the program read through
// the ODBC text driver. The first line names the columns; values are
// separated by commas (or semicolons, when the first line has no comma) and
// may be quoted with double quotes. A column whose values are all whole
// numbers reads as Integer, all numbers as Float, otherwise as text. The
// file is UTF-8, or Windows-1250 when it is not valid UTF-8.
#pragma once

#include "platform/FileTable.h"

namespace lhp {

// The database name is the file's folder, the table name the file's name
// (or path).
class TextTable : public FileTable {
public:
    TextTable();
    ~TextTable() override;

    QString FilePath() const override;

protected:
    void LoadRows() override;
};

}  // namespace lhp
