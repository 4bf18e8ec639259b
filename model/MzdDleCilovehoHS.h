// The regulation's base shares of soil-improving and stabilising species
// and the species that count towards them, by the odd target management
// set of a storey; the selection filter by the regulation reads them.
#pragma once

#include <QString>

#include <cstdint>

namespace lhp::mzdcilhs {

struct ZakladniPodil {
    int32_t cilovyHS;
    int32_t podil;  // -1: the storey's own share by its management set
};

inline constexpr ZakladniPodil kZakladniPodily[] = {
    {1, -1},
    {13, 15}, {19, 15}, {71, 15}, {73, 15}, {75, 15},
    {21, 30}, {31, 30}, {41, 30}, {51, 30},
    {23, 25}, {43, 25}, {45, 25}, {47, 25}, {53, 25}, {55, 25}, {57, 25},
    {25, 20}, {27, 20}, {59, 20},
    {29, 70}, {35, 70},
    {39, 10}, {77, 10},
    {79, 5},
};

struct DrevinyCilovehoHS {
    int32_t cilovyHS;
    const char* dreviny;  // codes joined with ","
};

inline constexpr DrevinyCilovehoHS kDrevinyMZD[] = {
    {1, "BK,DB,DBZ,LP,HB,JV,KL,JS,JL,JD,BRK,MK,BB,TS,JR,OL,OLS,KOS"},
    {2, "BK,JR,JV,KL"},
    {3, "JR"},
    {13, "BK,DB,DBZ,JR,JD,HB,LP"},
    {19, "LP,JV,KL,HB,BB,BRK,DB,DBZ,BK,JL,JLH,JLV,OL,VR,OS,JD"},
    {21, "BK,DB,DBZ,LP,HB,JS,JL,JLH,JLV,JD,JV,KL,BRK,BB,TS"},
    {23, "BK,DB,DBZ,LP,HB,JD"},
    {25, "BK,LP,HB,JV,KL,JS,JL,JLH,JLV,JD,TR,BRK,BB,DB,DBZ"},
    {27, "BK,DB,DBZ,JD,OS"},
    {29, "DB,OL,VR,JV,KL"},
    {31, "BK,DB,DBZ,LP,JD,HB,JV,KL,BRK,TR,JS,JL,JLH,JLV"},
    {35, "BK,DB,DBZ,JV,KL,JS,LP,JD,JL,JLH,JLV,HB,BRK,TR"},
    {39, "DB,JD,OS"},
    {41, "BK,JD,LP,DB,DBZ,JV,KL,JS,JL,JLH,JLV"},
    {43, "BK,JD,LP,DB,DBZ,HB"},
    {45, "BK,JD,LP,JV,KL,JS,JL,JLH,JLV,DB,DBZ,HB,TR"},
    {47, "BK,JD,DB,DBZ,LP,JV,KL,JS,JL,JLH,JLV,HB"},
    {51, "BK,JD,JV,KL,LP,JS,JL,JLH,JLV"},
    {53, "BK,JD,LP"},
    {55, "BK,JD,JV,KL,JL,JLH,JLV,LP,JS,TR"},
    {57, "BK,JD,JV,KL,JS,JL,JLH,JLV,LP,OS"},
    {59, "BK,JD,DB,DBZ,JV,KL,LP,OL,OS"},
    {71, "BK,JD,JV,KL,JR"},
    {73, "BK,JD,JR"},
    {75, "BK,JD,JV,KL,JR"},
    {77, "BK,JD,JV,KL,JR"},
    {79, "JD,JR"},
};

}  // namespace lhp::mzdcilhs

// The base share of the target set: -1 for set 1, 0 for a set the table
// does not list.
int32_t ZakladniMZDProCilovyHS(int32_t cilovyHS);
// Whether the species code (compared as given) counts for the target set;
// no species counts for a set the table does not list.
bool JeMZDDrevinaProCilovyHS(int32_t cilovyHS, const QString& drevina);
