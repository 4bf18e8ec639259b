// An item of the catalogue of forest units found on the computer, as far as
// the forest unit that came from it needs it: the item's own folder of
// auxiliary data, where the unit caches its object files.
#pragma once

#include "forest_base/ELesObec.h"

#include <QString>

class TpolozkaSeznamuCelku : public TObecnyLesniPrvek {
    LHP_CLASS(TpolozkaSeznamuCelku, TObecnyLesniPrvek)
public:
    QString FAdresarPomDat_SC;  // the item's own auxiliary folder

    QString GetAdresarPomDat_SC() { return FAdresarPomDat_SC; }
    void SetAdresarPomDat_SC(const QString& v) { FAdresarPomDat_SC = v; }
};
