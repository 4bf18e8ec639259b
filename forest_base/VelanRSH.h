// The national-park framework rules: for a development type, management codes
// and forest types, a rule row names up to four main species with their
// target shares and up to seven accompanying species. The stand-group rules
// pick the fitting row, clear its presence marks, offer the stand group's
// species with their shares and ask whether every main species was present.
#pragma once

#include "forest_base/ELesObec.h"

#include <array>

namespace lhp {
class Dataset;
}

// The arrays are numbered from 1 as the rule table's columns; [0] is unused.
// Texts hold at most three characters.
class TVelanRSH : public TObecnyLesniPrvek {
    LHP_CLASS(TVelanRSH, TObecnyLesniPrvek)
public:
    int32_t TVL = 0;
    std::array<QString, 11> SLT_LT;                // forest types 1 to 10
    std::array<int32_t, 5> MNG{};                  // management codes 1 to 4; all 0: any
    std::array<QString, 5> HL_DR;                  // main species 1 to 4
    std::array<int32_t, 5> ZAST_DR{};              // their target shares in per cent
    std::array<bool, 5> JePritomnaVeSK50{};        // offered with half the target or more
    std::array<bool, 5> JePritomnaVeSK75{};        // offered with three quarters or more
    std::array<QString, 9> V_DR;                   // accompanying species 1 to 8

    void VynulujJePritomnaVeSK();
    // Sets the presence marks of every main species equal to the species
    // whose share reaches the mark; a main species without a target share
    // gets no mark.
    void ZaradDoHL_DR(const QString& vHl_DR, double vZAST);
    bool JeV_DR(const QString& vV_DR) const;
    bool VsechnyHlDrBylyPritomny75() const;
    bool VsechnyHlDrBylyPritomny50() const;
    int32_t ZASTdleHl_DR(const QString& vHl_DR) const;
    int32_t SumZASTHl_DR() const;

    bool HlDrJeVyplnena(int i) const;
};

class TVelanRSHMN : public TLesniMnozina {
    LHP_CLASS(TVelanRSHMN, TLesniMnozina)
public:
    TVelanRSHMN();
    // Opens the table, adds a row per record in table order and closes it
    // (also when reading a record fails; the error then goes on to the caller).
    void Nactise(lhp::Dataset* Table1);
    // The last row of the development type whose management codes allow
    // vMNG and one of whose forest types begins as vLT; none when none fits.
    TVelanRSH* NajdiVhodnyRadek(int32_t vTVL, const QString& vLT, int32_t vMNG);
};

