// Shared by the loaders of the SQL-server store and the enterprise source:
// a row's columns moved into published properties by a table of columns,
// the rebuild of a child query, the key conditions it grows by and the
// element a row names.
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

// The next key of a condition built as "((..." + ")and(KEY" + ...: the
// designation column on the value, an empty one matching null as well
// (PodminkaTextuSQL).
QString Klic(const char* sloupec, const QString& oznaceni);

// The column's value as text; a missing column raises the dataset error.
QString Text(lhp::Dataset& t, const char* sloupec);

// The set's element of the designation, made when the set lacks it.
template <class T>
T* Aktualni(TLesniMnozina* mn, const QString& oznaceni)
{
    mn->SetNovyNeboAktualniPrvek(oznaceni);
    return dynamic_cast<T*>(mn->GetAktualniPrvek());
}

}  // namespace lhp::serverCteni
