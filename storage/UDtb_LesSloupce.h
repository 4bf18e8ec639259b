// Shared by the DB98 loaders: columns of a row moved into published
// properties of an element, and colour companions into its colour marks.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/Dataset.h"

#include <span>

namespace lhp::db98cteni {

enum class Druh : uint8_t {
    Cele,          // integer
    Text,          // text as stored
    Realne6,       // number rounded to 6 decimals
    Realne,        // number as stored
    CeleJakoText,  // integer, written as its decimal text
};

// A column and the property it fills; `jenKdyzJe`: skipped when the table
// lacks the column (any other missing column raises).
struct Pole {
    const char* sloupec;
    const char* vlastnost;
    Druh druh;
    bool jenKdyzJe = false;
};

// A colour companion and the mark it sets.
struct Barva {
    const char* sloupec;
    const char* znacka;
    bool jenKdyzJe = false;
};

// The field of a column; raises the dataset error when it is missing.
lhp::Field& Sloupec(lhp::Dataset& t, const char* jmeno);
bool MaSloupec(lhp::Dataset& t, const char* jmeno);

// Property writers by name; a name the element lacks raises Exception.
void NastavText(TObecnyLesniPrvek* p, const QString& vlastnost, const QString& hodnota);
void NastavCele(TObecnyLesniPrvek* p, const QString& vlastnost, int hodnota);
void NastavRealne(TObecnyLesniPrvek* p, const QString& vlastnost, double hodnota);

void CtiPole(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Pole> pole);
// The marks of the companions (the element's colour set made first).
void CtiBarvy(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Barva> barvy);
void CtiBarvu(TObecnyLesniPrvek* p, lhp::Dataset& t, const char* sloupec, const char* znacka);

}  // namespace lhp::db98cteni
