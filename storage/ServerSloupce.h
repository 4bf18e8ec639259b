// Shared by the loaders of the SQL-server store and the enterprise source:
// a row's columns moved into published properties by a table of columns,
// and the rebuild of a child query.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/Dataset.h"

#include <QString>

#include <span>

namespace lhp::serverCteni {

enum class Cteni : uint8_t {
    Cele,         // integer
    Realne,       // floating-point number
    Text,         // text as stored
    TextNaCislo,  // the digits of the text as a whole number, 0 without any
};

struct Sloupec {
    const char* sloupec;
    const char* vlastnost;
    Cteni cteni;
};

// The columns of the current row into the element's properties, in order.
// A missing column raises the dataset error.
void CtiSloupce(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Sloupec> sloupce);
int CteneCele(lhp::Dataset& t, const char* sloupec, Cteni cteni);

// Closes the query, sets its database name when one is given, replaces its
// statement by `hlava` and the condition line, and opens it.
void Otevri(lhp::Dataset& q, const QString& hlava, const QString& podminka, const QString& databaze = QString());

}  // namespace lhp::serverCteni
