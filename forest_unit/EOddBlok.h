// The map blocks of a forest unit: which block folder of the unit's map
// folder draws each stand group.
//
// - An element is named "OddSkBlMap " + the compartment with leading zeros
//   to 4 digits + DIL + POR + PSK; "*" in all three parts stands for the
//   whole compartment, so a compartment drawn wholly in one block is one
//   element ending in "***".
// - `SDirKruu` is the block in the program's own map format; a leading "*"
//   stands for the map folder of the unit's catalogue item.
#pragma once

#include "forest_base/ELesObec.h"

class TOddDilPorSkABlokMapy : public TObecnyLesniPrvek {
    LHP_CLASS(TOddDilPorSkABlokMapy, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FSOdd = 0;
    QString FSDil;
    QString FSPor;
    QString FSPsk;
    QString FSDirTopolu;
    QString FSDirKruu;

    // The element's name from its designation.
    QString JmenoDleOznaceni() const;
};

// The name of the element of a designation.
QString JmenoOddDilPorSkABlokMapy(int32_t odd, const QString& dil, const QString& por, const QString& psk);

class TOddDilPorSkABlokMapyMN : public TLesniMnozina {
    LHP_CLASS(TOddDilPorSkABlokMapyMN, TLesniMnozina)
public:
    TOddDilPorSkABlokMapyMN();
};

void RegisterOddBlokClasses();
