// The import tool that carries one data line of an exchange-standard file
// into the plan tree of a forest unit.
//
// Rules the callers rely on:
// - `DoIt` with a data reader as input walks the reader, its header carrier
//   and every field entry of the carrier in header order; each entry whose
//   upper-cased name is a known field runs that field's rule in the pass
//   chosen by `Nastavuj` (true: the unit header and the designation; false:
//   the values). Other entries are passed over.
// - The rules write into the current elements of the unit's plan root,
//   reached through the plan's always-reading shortcuts, so every missing
//   level on the way is created and made current. The species row is taken
//   as it is: a storey without a current species row skips the species and
//   damage rules of the line.
// - The designation fields act in header order, each below the current
//   element of the level above. DR_ZKR, JP and BZL always add a new row; DIL,
//   POR, PSK and ETAZ find their element or create it. An empty DR_ZKR
//   leaves the storey without a current species row.
// - A field converted as a whole number whose text is none raises
//   EConvertError to the caller; the other conversions never fail. A damage
//   extent that the damage rows refuse is reported and the line goes on.
// - An afforestation area holding several values joined by the separator
//   writes each value into its row when any of them exceeds 0.001.
#pragma once

#include "framework/Recursors.h"

#include <QString>

#include <vector>

class TObecnyLesniPrvek;
class TLHC;

class TImportStandardPP_FST : public TRecursor {
    LHP_CLASS(TImportStandardPP_FST, TRecursor)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    // The multi-value separator of the reader whose lines the tool maps.
    QString FOddelovac;
    // The file name of the reader ("PP.FST", "BZL.FST", "JP.FST", "LHC.FST").
    QString FJmenoTextFile;
    // The origin written into the unit's PUVOD_DAT with LHC_KOD.
    QString FPUVOD_DAT_PP;
    bool FNastavuj = false;
    bool FNevytvaretNoveOddeleni = false;
    // The forest unit whose plan root receives the values; not owned.
    TObecnyLesniPrvek* LesniCelek = nullptr;

    bool QGoInside(TElement*) override { return true; }
    bool QBefore(TElement*) override { return true; }
    void Process(TElement* Element) override;

    // The fields the tool maps, in table order: the field's name, the class
    // of the element that receives it (for a multi-valued field its rows'
    // class) and the property written there (empty for the description
    // lines of the stand, which are no property).
    struct PopisPole {
        QString pole;
        QString trida;
        QString vlastnost;
    };
    static std::vector<PopisPole> PopisPoli();

private:
    TLHC* Lhc();
};

// Registers the tool with the class registry.
void RegisterImportStandardClasses();
