// The regulation table of minimum shares of soil-improving and stabilising
// species ("MZD") by forest type, as compiled into the program: rows 1 to
// 116 of (oHS, LT, hdr, p, Dr, LVS); no row names a main species.
#pragma once

namespace lhp::mzdtables {

// Compiled form of one row, with the same six fields in the same order as strlt_MZD in
// MzdRegulation.h. The fields are plain C strings so that the whole table can be a constexpr
// array, which QString fields would not allow.
struct RadekMZD {
    // Target management set of the row. Rows 1 to 85 hold two-digit set codes (13, 19, … 79). Rows
    // 86 to 116 hold 1, 2 or 3, the values that the run-time row comment describes as rows of any
    // set.
    int oHS;
    // Forest-type codes of two or three characters, each followed by a comma, e.g. "1L7,1L8,". A
    // three-character code such as "1L7" is listed apart from its two-character group "1L", which
    // has its own row (8 against 9).
    const char* LT;
    // Empty in every row of this table, so no compiled row is limited to one main species.
    const char* hdr;
    // Minimum MZD share in per cent. It runs from 1 to 90 here; the 1 % rows are the oHS 1 to 3
    // rows from 109 on.
    int p;
    // A leading and a trailing comma enclose every species code. Because of them, ",DB," cannot be
    // found inside ",DBZ," and ",BR," cannot be found inside ",BRK,".
    const char* Dr;
    // 0 for rows of any zone. Otherwise a single zone, which in this table is 1, 5, 8 or 9.
    int LVS;
};

// Row n sits at index n − 1, as the trailing numbers show. Many forest types come as a pair of
// rows with the same oHS, LT and p: one row for a given zone and one for LVS 0. For example, row 1
// (LVS 0) and row 2 (LVS 1) share "0M,0K,0N," and 5 %, but row 2 has no JD in Dr. Likewise rows 50
// and 51 pair LVS 5 with LVS 0, and the LVS 5 row lists DB and DBZ while the LVS 0 row does not.
inline constexpr RadekMZD cVyhlLT_MZD[] = {
    {13, "0M,0K,0N,", "", 5, ",BK,BR,DB,DBZ,DG,JD,JR,MD,OS,", 0},  // 1
    {13, "0M,0K,0N,", "", 5, ",BK,BR,DB,DBZ,DG,JR,MD,OS,", 1},  // 2
    {13, "0O,0P,0Q,", "", 10, ",BR,DB,DBZ,DG,JD,JR,OS,", 0},  // 3
    {13, "0O,0P,0Q,", "", 10, ",BR,DB,DBZ,DG,JR,OS,", 1},  // 4
    {13, "0C,", "", 5, ",BR,BK,DB,DBZ,DG,JD,OS,", 0},  // 5
    {13, "0C,", "", 5, ",BR,BK,DB,DBZ,DG,OS,", 1},  // 6
    {13, "1M,", "", 30, ",BR,BK,DBZ,DG,HB,JR,LP,MD,OS,", 0},  // 7
    {19, "1L,", "", 50, ",BB,DB,HB,JL,JLV,JV,JS,JSU,KL,LP,OL,TP,TPC,", 0},  // 8
    {19, "1L7,1L8,", "", 50, ",DB,JL,JLV,JS,JSU,JV,KL,LP,OL,TP,TPC,VR,", 0},  // 9
    {19, "1L5,2L,", "", 50, ",BB,DB,HB,JL,JLV,JS,JSU,JV,KL,LP,OL,", 0},  // 10
    {21, "1N,2N,1Ke,2Ke,2Me,", "", 50, ",BK,BR,DBZ,LP,MD,OS,", 0},  // 11
    {21, "1C,2C,1F,2F,1Se,2Se,", "", 50, ",BB,BK,BR,BRK,DB,DBZ,HB,JS,JV,KL,LP,MD,MK,OS,TR,", 0},  // 12
    {21, "1A,2A,1Be,1De,2D9,2De,2Be,2He,", "", 50, ",BB,BK,BRK,DB,DBZ,DG,HB,JD,JL,JLH,JS,JV,KL,LP,LPV,MD,MK,OS,TR,TS,", 0},  // 13
    {21, "1A,2A,1Be,1De,2D9,2De,2Be,2He,", "", 50, ",BB,BK,BRK,DB,DBZ,DG,HB,JL,JLH,JS,JV,KL,LP,LPV,MD,MK,OS,TR,TS,", 1},  // 14
    {21, "1C9,1C6,2C9,1A9,2A8,2A9,2We,", "", 50, ",BB,BK,BRK,DB,DBP,DBZ,DG,HB,JL,JLH,JS,JV,KL,LP,LPV,MD,MK,OS,TR,TS,", 1},  // 15
    {21, "1C9,1C6,2C9,1A9,2A8,2A9,2We,", "", 50, ",BB,BK,BRK,DB,DBP,DBZ,DG,HB,JD,JL,JLH,JS,JV,KL,LP,LPV,MD,MK,OS,TR,TS,", 0},  // 16
    {23, "1K,2K,1I,2I,2M,", "", 45, ",BK,BR,DBZ,DG,HB,JD,LP,MD,OS,", 0},  // 17
    {23, "1K,2K,1I,2I,2M,", "", 45, ",BK,BR,DBZ,DG,HB,LP,MD,OS,", 1},  // 18
    {23, "1S1,1S2,1S9,2S2,2S4,", "", 50, ",BK,BR,DB,DBZ,DG,HB,LP,MD,OS,CER,", 0},  // 19
    {25, "1S,2S,", "", 45, ",BB,BK,DBZ,HB,JV,KL,LP,OS,CER,", 0},  // 20
    {25, "1O,1H,1B,1D,2H,2B,2D,2W,1V,2V,2O,", "", 45, ",BB,BK,BRK,DB,DBZ,DG,HB,JL,JLH,JLV,JS,JV,KL,LP,LPV,MD,MK,OL,OS,TR,", 1},  // 21
    {25, "1O,1H,1B,1D,2H,2B,2D,2W,1V,2V,2O,", "", 45, ",BB,BK,BRK,DB,DBZ,DG,HB,JD,JL,JLH,JLV,JS,JV,KL,LP,LPV,MD,MK,OL,OS,TR,", 0},  // 22
    {27, "1P,1Q,2P,2Q,3Q,4Q,", "", 35, ",BK,BR,DB,DBZ,JD,LP,OL,OS,", 0},  // 23
    {29, "1G,", "", 80, ",DB,JS,OL,OLS,OS,TP,TPC,VR,", 0},  // 24
    {29, "1T,", "", 80, ",BR,BRP,DB,OL,OLS,OS,", 0},  // 25
    {29, "1R,", "", 80, ",BR,BRP,DB,OL,OS,VR,", 0},  // 26
    {29, "3L,", "", 80, ",DB,JLH,JLV,JS,JV,KL,OL,OS,VR,", 0},  // 27
    {29, "4L1,", "", 80, ",JLH,JLV,JS,JV,KL,LP,LPV,OLS,OS,", 0},  // 28
    {29, "5L,", "", 80, ",JLH,JS,KL,OL,OLS,OS,", 0},  // 29
    {29, "3U,", "", 80, ",BB,BK,DB,HB,JD,JL,JLH,JLV,JS,JV,KL,LP,LPV,OL,OS,", 0},  // 30
    {29, "5U5,", "", 80, ",BK,JD,JLH,JS,JV,KL,LP,LPV,OL,OLS,OS,", 0},  // 31
    {39, "0T,0G2,0G7,", "", 5, ",BR,BRP,DB,JD,OL,OLS,OS,", 0},  // 32
    {39, "2T,3T,4T,5T,", "", 25, ",BR,BRP,DB,JD,OL,OLS,OS,", 0},  // 33
    {39, "3R,5R,", "", 5, ",BR,BRP,OL,OLS,OS,", 0},  // 34
    {41, "3N,3Ke,3Me,4N,4Ke,4Me,", "", 40, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 0},  // 35
    {41, "3F,3Se,3He,4F,4Se,4He,", "", 40, ",BK,BR,DB,DBZ,DG,HB,JD,JL,JLH,JLV,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 0},  // 36
    {41, "3C,4C,5C,", "", 45, ",BK,BRK,DB,DBZ,DG,HB,JD,JR,JV,KL,LP,LPV,MD,OS,TR,", 0},  // 37
    {41, "3C9,4C9,5C9,", "", 45, ",BB,BK,BRK,DB,DBZ,DG,HB,JD,JR,JS,JV,KL,LP,LPV,MD,MK,OS,TR,", 0},  // 38
    {41, "3A,4A,3Be,4Be,3D9,3De,4D7,4D9,4De,", "", 45, ",BB,BK,BRK,DB,DBZ,DG,HB,JD,JL,JLH,JLV,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 0},  // 39
    {41, "3We,4We,3A9,4A9,5A9,", "", 45, ",BB,BK,BRK,DB,DBZ,HB,JD,JL,JLH,JLV,JR,JS,JV,KL,LP,LPV,MD,MK,OS,TR,TS,", 0},  // 40
    {41, "3U7,", "", 60, ",BB,DB,DBZ,HB,JD,JL,JLH,JLV,JR,JS,JV,KL,LP,LPV,OL,OS,", 0},  // 41
    {43, "3K,3I,3S2,4K,4I,4S2,", "", 35, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 0},  // 42
    {43, "3M,3K2,3I2,3I8,", "", 35, ",BK,BR,DB,DBZ,DG,JD,JR,MD,OS,", 0},  // 43
    {43, "4M,4K2,4I2,", "", 35, ",BK,BR,DB,DBZ,DG,JD,JR,OS,", 0},  // 44
    {45, "3S,3H,3B,3D,", "", 35, ",BB,BK,BR,DB,DBZ,DG,HB,JD,JL,JLH,JLV,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 0},  // 45
    {45, "4S,4H,4B,4D,", "", 35, ",BK,BR,DB,DBZ,DG,HB,JD,JL,JLH,JLV,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 0},  // 46
    {45, "3W,4W,", "", 35, ",BB,BK,BRK,DB,DBZ,HB,JD,JL,JLH,JLV,JS,JV,KL,LP,LPV,MD,MK,OS,TR,", 0},  // 47
    {47, "3V,4V,3O,4O,", "", 35, ",BB,BK,BR,DB,DBZ,HB,JD,JL,JLH,JLV,JR,JS,JV,KL,LP,LPV,MD,OL,OLS,OS,", 0},  // 48
    {47, "3P,4P,", "", 35, ",BK,BR,DB,DBZ,JD,JR,LP,MD,OL,OLS,OS,", 0},  // 49
    {51, "5N,5Ke,6N,6Ke,", "", 35, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 5},  // 50
    {51, "5N,5Ke,6N,6Ke,", "", 35, ",BK,BR,DG,JD,JR,KL,LP,MD,OS,", 0},  // 51
    {51, "5N,5Ke,6N,6Ke,", "", 35, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 5},  // 52
    {51, "5N,5Ke,6N,6Ke,", "", 35, ",BK,BR,DG,JD,JR,KL,LP,MD,OS,", 0},  // 53
    {51, "5N2,6N2,6N9,5Me,6Me,", "", 35, ",BK,DB,DBZ,BR,DG,JD,JR,MD,OS,", 5},  // 54
    {51, "5N2,6N2,6N9,5Me,6Me,", "", 35, ",BK,BR,DG,JD,JR,MD,OS,", 0},  // 55
    {51, "5F,5A,5Se,5Be,5D7,5D9,5De,5We,6F,6A,6Se,6Be,6De,", "", 40, ",BK,DB,DBZ,DG,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 5},  // 56
    {51, "5F,5A,5Se,5Be,5D7,5D9,5De,5We,6F,6A,6Se,6Be,6De,", "", 40, ",BK,DG,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 0},  // 57
    {51, "5U7,", "", 60, ",BK,DB,DBZ,JD,JLH,JR,JS,JV,KL,LP,LPV,OL,OLS,OS,", 0},  // 58
    {53, "5K,5I,5S2,6K,6I,6S2,", "", 30, ",BK,BR,DB,DBZ,DG,JD,JR,KL,LP,MD,OS,", 5},  // 59
    {53, "5K,5I,5S2,6K,6I,6S2,", "", 30, ",BK,BR,DG,JD,JR,KL,LP,MD,OS,", 0},  // 60
    {53, "5M,6M,5K2,6K2,5I2,", "", 30, ",BK,BR,DB,DBZ,DG,JD,JR,MD,OS,", 5},  // 61
    {53, "5M,6M,5K2,6K2,5I2,", "", 30, ",BK,BR,DG,JD,JR,MD,OS,", 0},  // 62
    {55, "5S,5H,5B,5D,5W,", "", 35, ",BK,DB,DBZ,DG,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 5},  // 63
    {55, "5S,5H,5B,5D,5W,", "", 35, ",BK,DG,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 0},  // 64
    {55, "6S,6H,6B,6D,", "", 30, ",BK,DB,DBZ,DG,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 5},  // 65
    {55, "6S,6H,6B,6D,", "", 30, ",BK,DG,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OS,TR,TS,", 0},  // 66
    {57, "5V,5O,", "", 35, ",BK,BR,DB,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OL,OLS,OS,", 5},  // 67
    {57, "5V,5O,", "", 35, ",BK,BR,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OL,OLS,OS,", 0},  // 68
    {57, "5U,", "", 45, ",BK,BR,DB,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OL,OLS,OS,", 5},  // 69
    {57, "5U,", "", 45, ",BK,BR,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OL,OLS,OS,", 0},  // 70
    {57, "6V,6O,", "", 35, ",BK,BR,DB,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OL,OLS,OS,", 5},  // 71
    {57, "6V,6O,", "", 35, ",BK,BR,JD,JLH,JR,JS,JV,KL,LP,LPV,MD,OL,OLS,OS,", 0},  // 72
    {57, "5P,6P,5Q,6Q,", "", 30, ",BK,BR,DB,JD,JR,MD,OL,OLS,OS,", 5},  // 73
    {57, "5P,6P,5Q,6Q,", "", 30, ",BK,BR,JD,JR,MD,OL,OLS,OS,", 0},  // 74
    {59, "2G,3G,4G,3V9,4V9,", "", 35, ",BK,DB,JD,JS,JV,KL,LP,LPV,OL,OS,", 0},  // 75
    {59, "5G,5V9,6V9,", "", 25, ",BK,DB,JD,JS,KL,OL,OLS,OS,", 0},  // 76
    {59, "0G,", "", 5, ",BR,BRP,DB,JD,JR,OL,OLS,OS,", 0},  // 77
    {59, "6T,6G,", "", 15, ",BR,BRP,JD,JR,OL,OLS,OS,", 0},  // 78
    {59, "4R,6R,", "", 10, ",BR,BRP,JD,JR,OL,OLS,OS,", 0},  // 79
    {71, "7N,7Me,7Ke,7Se,7F,7A,", "", 20, ",BK,BR,BRC,JD,JR,KL,MD,OS,", 0},  // 80
    {73, "7M,7K,", "", 20, ",BK,BR,BRC,JD,JR,KL,MD,OS,", 0},  // 81
    {75, "7S,", "", 20, ",BK,BR,BRC,JD,JR,KL,MD,OS,", 0},  // 82
    {77, "7V,7O,7P,7Q,", "", 15, ",BK,BR,BRP,JD,JR,KL,OLS,OS,", 0},  // 83
    {77, "8V,8O,8P,8Q,7L1,", "", 5, ",BK,BR,BRP,JD,JR,KL,OLS,OS,", 0},  // 84
    {79, "7T,7G,7V9,8G,8Q9,8V9,7R,", "", 10, ",BK,BR,BRP,JD,JR,KL,OLS,OS,", 0},  // 85
    {1, "0X,", "", 10, ",BB,BK,BRK,DBP,DBZ,HB,LP,MK,OS,", 0},  // 86
    {1, "0Z,", "", 5, ",BK,BR,DBZ,OS,", 0},  // 87
    {1, "0Y,", "", 5, ",BK,BR,BRC,DBZ,JD,OS,", 0},  // 88
    {1, "0M2,0M9,0N2,", "", 5, ",BK,BR,DBZ,OS,", 0},  // 89
    {1, "0Q4,", "", 5, ",BR,DB,DBZ,JD,OS,", 0},  // 90
    {1, "0C4,", "", 5, ",BK,BR,DBZ,OS,", 0},  // 91
    {1, "1X,", "", 90, ",BB,BRK,DBP,DBZ,HB,JL,JS,JV,LP,MK,OS,", 0},  // 92
    {1, "2X,", "", 90, ",BB,BK,BRK,DB,DBP,DBZ,HB,JL,JS,JV,LP,MK,OS,", 0},  // 93
    {1, "3X,4X,", "", 80, ",BB,BK,BRK,DB,DBZ,HB,JD,JL,JS,JV,KL,LP,LPV,MK,OS,TS,", 0},  // 94
    {1, "1Z,", "", 80, ",BR,BRK,DBZ,HB,LP,MK,OS,", 0},  // 95
    {1, "2Z,2Y,", "", 70, ",BK,BR,DBZ,HB,JV,LP,OS,", 0},  // 96
    {1, "3Z,4Z,3Y,4Y,", "", 60, ",BK,BR,DB,DBZ,HB,JD,JV,KL,LP,OS,", 0},  // 97
    {1, "5Z,5Y,", "", 50, ",BK,BR,JD,JR,JV,KL,LP,OS,", 0},  // 98
    {1, "6Z,6Y,", "", 50, ",BK,BR,BRC,JD,JR,KL,OS,", 0},  // 99
    {1, "7Z,7Y,", "", 20, ",BK,BR,BRC,JD,JR,KL,OS,", 0},  // 100
    {1, "1J,", "", 90, ",BB,BRK,DB,DBZ,HB,JL,JS,JV,KL,LP,MK,TR,OS,TS,", 0},  // 101
    {1, "3J,", "", 90, ",BK,BRK,DB,DBZ,HB,JD,JL,JLH,JS,JV,KL,LP,LPV,MK,OS,TS,", 0},  // 102
    {1, "5J,", "", 80, ",BK,JD,JLH,JS,JV,KL,LP,LPV,OS,TS,", 0},  // 103
    {1, "6J,", "", 70, ",BK,JD,JLH,JS,KL,OS,", 0},  // 104
    {1, "4L9,", "", 90, ",OLS,VR,VRE,VRH,VRN,", 0},  // 105
    {1, "6L,", "", 70, ",BR,BRP,JD,JIV,JR,JS,KL,OL,OLS,OS,", 0},  // 106
    {1, "7L9,", "", 5, ",BR,BRP,JD,JIV,JR,KL,OL,OLS,OS,", 0},  // 107
    {1, "0R,", "", 5, ",BL,BRP,JR,OS,", 0},  // 108
    {1, "0R4,0R5,", "", 1, ",BRP,KOS,OS,", 0},  // 109
    {1, "0R9,", "", 1, ",BRP,", 0},  // 110
    {1, "8T,8R,7R9,", "", 1, ",BRP,JR,KOS,", 0},  // 111
    {1, "9R,", "", 1, ",BRP,JR,", 0},  // 112
    {2, "8Z,8Y,8N,8F,8M,8K,8S,", "", 1, ",BK,BRC,JD,JR,KL,", 0},  // 113
    {2, "8V,8O,8P,8Q,8G,8T,8R,", "", 1, ",BK,BRP,JD,JR,KL,OLS,", 8},  // 114
    {3, "9K,9Z,", "", 1, ",BRC,JR,", 0},  // 115
    {3, "9R,", "", 1, ",BRC,JR,", 9},  // 116
};
// Holds the row count at 116, the size of the run-time table and the range of row numbers that
// DejRadekMZD accepts. Adding or removing a row stops the build here.
static_assert(sizeof(cVyhlLT_MZD) / sizeof(cVyhlLT_MZD[0]) == 116);

}  // namespace lhp::mzdtables
