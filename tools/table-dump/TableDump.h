// The text form of a table, for checking the work tables the computation
// writes: first a line of the columns, each as name, ":" and its type code
// with the size of a text column (the letters of the Paradox fixture
// descriptions: A<n> alpha, S short, I long integer, N number, $ currency,
// D date, L logical, + autoincrement, M<n> memo), then one line per row in
// the table's order. Fields are separated by a tab, lines end in "\n".
//
// Values are written so that no two different ones look alike and nothing
// depends on the locale:
// - an empty field is "NULL", apart from a stored 0 or empty text;
// - a float is the shortest text that reads back as the same double, with
//   "." for decimals ("24.75", "0.30000000000000004", "2", "-0");
// - a whole number in decimal; a logical "TRUE" or "FALSE"; a date as
//   yyyy-MM-dd;
// - a text as it stands, except that "\" is written "\\", a tab "\t", a
//   line feed "\n", a carriage return "\r", and a text that reads "NULL"
//   is written "\NULL".
#pragma once

#include <QString>
#include <QVariant>

namespace lhp {

class Dataset;

// The text form of the open dataset from its first row; leaves the cursor
// at the end.
QString VypisTabulky(Dataset& tabulka);

// The text form of a table file (.DB or .DBF), read through the dataset
// factory without changing it. Raises EDatabaseError when it cannot be read.
QString VypisTabulky(const QString& cesta);

// The text of one value as VypisTabulky writes it.
QString TextHodnoty(const QVariant& hodnota);

}  // namespace lhp
