// The species numbers of the LHP 160 afforestation fields: 82 entries in
// their fixed order, each a number and an abbreviation of up to five
// characters; abbreviations are handed out three characters long.
#include "storage/Dtb_les160.h"

namespace {

struct DrevinaDleCisla {
    int32_t cislo;
    const char* zkratka;
};

// A species' position in this table fixes its index: entry i (counted from 0) is index i + 1, so
// number 10 has index 8.
constexpr DrevinaDleCisla kDreviny[] = {
    {1, "SM"},   {2, "SMP"},  {3, "SMC"},  {4, "SMS"},  {5, "SMO"},  {6, "SME"},  {9, "SMX"},  {10, "JD"},
    {11, "JDO"}, {12, "JDJ"}, {13, "JDK"}, {14, "JDV"}, {16, "JDX"}, {18, "DG"},  {20, "BO"},  {21, "BOC"},
    {22, "BKS"}, {23, "VJ"},  {24, "LMB"}, {25, "BOP"}, {27, "BOX"}, {28, "KOS"}, {29, "BL"},  {30, "MD"},
    {31, "MDX"}, {33, "TS"},  {35, "JAL"}, {39, "JX"},  {40, "DB"},  {41, "DBS"}, {42, "DBZ"}, {43, "DBC"},
    {44, "DBP"}, {45, "DBB"}, {47, "DBX"}, {48, "CER"}, {50, "BK"},  {51, "HB"},  {52, "JV"},  {53, "KL"},
    {54, "BB"},  {55, "JVJ"}, {56, "JVX"}, {57, "JS"},  {58, "JSA"}, {59, "JSU"}, {60, "JL"},  {61, "JLH"},
    {62, "JLV"}, {63, "AK"},  {64, "BR"},  {65, "BRP"}, {66, "JR"},  {67, "BRK"}, {68, "MK"},  {70, "OR"},
    {71, "ORC"}, {72, "PL"},  {74, "TR"},  {75, "STR"}, {76, "HR"},  {77, "JB"},  {79, "LTX"}, {80, "LP"},
    {81, "LPV"}, {82, "LPS"}, {83, "OL"},  {84, "OLS"}, {85, "OLZ"}, {86, "OS"},  {87, "TP"},  {88, "TPC"},
    {89, "TPX"}, {90, "TPS"}, {91, "JIV"}, {92, "VR"},  {93, "KS"},  {94, "KJ"},  {95, "PJ"},  {97, "LMX"},
    {98, "KR"},  {99, "SOU"},
};
constexpr int32_t kPocet = int32_t(std::size(kDreviny));
static_assert(kPocet == 82, "82 species numbers");

}  // namespace

// A linear search that takes the first match. A number not in the table, such as 7, gives 83, one
// past the last index.
int32_t IndexDrevinyDleCisla(int32_t cislo)
{
    for (int32_t i = 0; i < kPocet; ++i)
        if (kDreviny[i].cislo == cislo)
            return i + 1;
    return kPocet + 1;
}

int32_t CisloDrevinyDleIndexu(int32_t index)
{
    // Index 8 gives 10; index 0 or 83 gives 0.
    return index >= 1 && index <= kPocet ? kDreviny[index - 1].cislo : 0;
}

QString ZkratkaDrevinyDleCisla(int32_t cislo)
{
    const int32_t i = IndexDrevinyDleCisla(cislo);
    if (i > kPocet)
        return QStringLiteral("   ");
    // Pads and cuts the abbreviation to exactly three characters: "SM" becomes "SM ", and a longer
    // one keeps its first three.
    return QString::fromLatin1(kDreviny[i - 1].zkratka).leftJustified(3, QLatin1Char(' ')).left(3);
}
