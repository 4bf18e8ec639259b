// Paradox tables for tests, built straight through pxlib from a readable
// description, and read back the same way, so that the dataset layer is
// checked against files it did not write itself.
//
//   WriteParadoxFixture(dir.File("ODDELENI.DB"), {
//       .fields = "ID:N, ODD:A4, PLOCHA:N, KOD:S, POCET:I, DATUM:D",
//       .keyFields = 1,
//       .rows = {{1.0, "1a", 12.5, 3, 100, QDate(2020, 1, 31)}, ...}});
//
// Field types: A<n> alpha, S short, I long integer, N number, D date,
// L logical, $ currency, + autoincrement. A null QVariant is a blank field.
#pragma once

#include "tests/fixtures/codelists/CodeLists.h"

#include <QDate>
#include <QString>
#include <QVariant>

#include <vector>

namespace lhp::test {

// The description type is shared with the fixture builders (header only).
using ParadoxFixture = fixtures::TableDescription;

// Writes the table (the .DB only) and returns its path.
QString WriteParadoxFixture(const QString& path, const ParadoxFixture& table);

struct ParadoxRaw {
    QStringList fieldNames;
    std::vector<int> fieldTypes;   // pxlib type codes
    std::vector<int> fieldLengths;
    int keyFields = 0;
    int codepage = 0;
    unsigned long encryption = 0;
    long autoInc = 0;
    std::vector<QVariantList> rows;  // texts decoded from the code page
};

// Reads a table with pxlib alone; with `withIndex` through its .PX primary
// index (PX_read_primary_index + PX_add_primary_index). Fails the current
// test (and returns what it has) when pxlib refuses.
ParadoxRaw ReadParadoxRaw(const QString& path, bool withIndex = false);

}  // namespace lhp::test
