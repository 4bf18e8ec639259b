// Minimum shares of soil-improving and stabilising species ("MZD") by
// management set, forest type and species, derived from the regulation
// table: the row, its set with the expansion of "$"-joined lists, and the
// code-list container's three ways of building the rows from the table.
#pragma once

#include "forest_base/ELesObec.h"

class QObject;
class TCisHsMN;

class TMZDHospSoub : public TObecnyLesniPrvek {
    LHP_CLASS(TMZDHospSoub, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FCISLO_HS;
    int32_t FMZD = 0;
    QString FDR_ZKR;  // a species, or several joined with "$"
    QString FLT_SLT;  // a forest type, or several joined with "$"

    int32_t GetLHC_KOD() { return GetLHC_KODOwnEnt(); }
    // The set code filled with "0" to 8 characters on the left, then the
    // forest type filled with blanks to 5 characters: the rows' sort key.
    QString GetCISLOHS_LTSLT() const;
};

class TMZDHospSoubMN : public TLesniMnozina {
    LHP_CLASS(TMZDHospSoubMN, TLesniMnozina)
public:
    TMZDHospSoubMN();
    // Replaces every row, from the last to the first, by one row per pair of
    // a species and a forest type of its "$"-joined lists, named after it;
    // the new rows follow the old ones.
    void TransformujSe1();
};

// The species header of a management set: "BO", "DB" or "BK" for the tens
// digit 3, 5 or 6, otherwise empty.
QString HlavickaDrevinyHS(const QString& hs);

// The code-list container's operations on its sets; the container passes
// its management-set code list and its MZD set.
//
// Adds MZD rows for every management set from every base row of the
// regulation table (forest types and species of the set's species variant
// within eight rows, the share of the base row), showing progress in EdInfo.
void DoplnMZDHospSoub1(TCisHsMN* cisHsMN, TMZDHospSoubMN* MZDHospSoubMN, QObject* EdInfo);
// The older variant: only the base rows whose target set is the set's odd
// target set.
void DoplnMZDHospSoubPuv1(TCisHsMN* cisHsMN, TMZDHospSoubMN* MZDHospSoubMN);
// Replaces the rows of MZDHospSoubMN by rows expanded by species from the
// table row of each row's forest type: the old set is emptied and stays a
// child of the container; a new set takes its place in MZDHospSoubMN and
// becomes a child of the container.
void RozvinMZDHospSoub1(TOwnerEntity* kontejner, TMZDHospSoubMN*& MZDHospSoubMN);

