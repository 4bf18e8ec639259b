// The thinning table: per species group, the thinning intensity in per cent
// for each five-year age class from 6 to 100 years, and its interpolation by
// age. The row's condition is kept as text; the storey rules evaluate it.
#pragma once

#include "forest_base/ELesObec.h"

#include <array>

inline constexpr int kPocetTridProbirky = 19;

class TProbirkaPhs : public TObecnyLesniPrvek {
    LHP_CLASS(TProbirkaPhs, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FDrevina;   // species abbreviations separated by commas
    QString FPodminka;  // empty, "VZDY" or a condition
    // Class i (1 to 19) covers the ages 5i + 1 to 5i + 5; [0] is unused.
    std::array<int32_t, kPocetTridProbirky + 1> FProcTV{};

    int32_t GetProcTVIndex(int32_t i) const { return FProcTV[i]; }
    void SetProcTVIndex(int32_t i, int32_t v) { FProcTV[i] = v; }

    // The value of a class, the index held within 1 to 19.
    int32_t GetProcTV(int32_t index) const;
    // Interpolated between the class values, each standing for the upper end
    // of its class; class 1 below 10 years, class 19 above 100.
    int32_t ProcTVPodleVeku(int32_t vVEK) const;
    // The older formula: continues the slope of the previous class.
    int32_t ProcTVPodleVekuPostaru(int32_t vVEK) const;
    bool obsahujeDrevinu(const QString& StDrev) const;
};

class TProbirkaPhsMN : public TLesniMnozina {
    LHP_CLASS(TProbirkaPhsMN, TLesniMnozina)
public:
    TProbirkaPhsMN();
};

