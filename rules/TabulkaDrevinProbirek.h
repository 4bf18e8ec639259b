// The species table of the stand rules: 82 species codes in a fixed order,
// each with its species group 0 to 13. A code's position, from 1, is its
// species index; index 83 and group 14 stand for a code not in the table.
// Two-character codes carry a trailing blank.
//
// This is not the species table of the growth index (forest_base/
// SpeciesTables.h): that one has 84 codes, puts JX among the conifers and
// knows SOL, which this table does not.
#pragma once

#include <cstdint>

namespace lhp::pravidla {

struct RadekDrevinyProbirek {
    const char16_t* kod;
    int8_t skupina;
};

inline constexpr RadekDrevinyProbirek kDrevinyProbirek[] = {
    {u"SM ", 0},  // 1
    {u"SMP", 0},  // 2
    {u"SMC", 0},  // 3
    {u"SMS", 0},  // 4
    {u"SMO", 0},  // 5
    {u"SME", 0},  // 6
    {u"SMX", 0},  // 7
    {u"JD ", 3},  // 8
    {u"JDO", 3},  // 9
    {u"JDJ", 3},  // 10
    {u"JDK", 3},  // 11
    {u"JDV", 3},  // 12
    {u"JDX", 3},  // 13
    {u"DG ", 12},  // 14
    {u"BO ", 1},  // 15
    {u"BOC", 1},  // 16
    {u"BKS", 1},  // 17
    {u"VJ ", 1},  // 18
    {u"LMB", 1},  // 19
    {u"BOP", 1},  // 20
    {u"BOX", 1},  // 21
    {u"KOS", 13},  // 22
    {u"BL ", 1},  // 23
    {u"MD ", 2},  // 24
    {u"MDX", 2},  // 25
    {u"TS ", 13},  // 26
    {u"JAL", 13},  // 27
    {u"JX ", 13},  // 28
    {u"DB ", 4},  // 29
    {u"DBS", 4},  // 30
    {u"DBZ", 4},  // 31
    {u"DBC", 4},  // 32
    {u"DBP", 4},  // 33
    {u"DBB", 4},  // 34
    {u"DBX", 4},  // 35
    {u"CER", 4},  // 36
    {u"BK ", 5},  // 37
    {u"HB ", 10},  // 38
    {u"JV ", 5},  // 39
    {u"KL ", 5},  // 40
    {u"BB ", 5},  // 41
    {u"JVJ", 5},  // 42
    {u"JVX", 5},  // 43
    {u"JS ", 6},  // 44
    {u"JSA", 6},  // 45
    {u"JSU", 6},  // 46
    {u"JL ", 4},  // 47
    {u"JLH", 4},  // 48
    {u"JLV", 4},  // 49
    {u"AK ", 11},  // 50
    {u"BR ", 7},  // 51
    {u"BRP", 7},  // 52
    {u"JR ", 7},  // 53
    {u"BRK", 7},  // 54
    {u"MK ", 7},  // 55
    {u"OR ", 4},  // 56
    {u"ORC", 4},  // 57
    {u"PL ", 4},  // 58
    {u"TR ", 5},  // 59
    {u"STR", 5},  // 60
    {u"HR ", 5},  // 61
    {u"JB ", 5},  // 62
    {u"LTX", 5},  // 63
    {u"LP ", 5},  // 64
    {u"LPV", 5},  // 65
    {u"LPS", 5},  // 66
    {u"OL ", 8},  // 67
    {u"OLS", 8},  // 68
    {u"OLZ", 8},  // 69
    {u"OS ", 9},  // 70
    {u"TP ", 9},  // 71
    {u"TPC", 9},  // 72
    {u"TPX", 9},  // 73
    {u"TPS", 9},  // 74
    {u"JIV", 9},  // 75
    {u"VR ", 9},  // 76
    {u"KS ", 5},  // 77
    {u"KJ ", 13},  // 78
    {u"PJ ", 9},  // 79
    {u"LMX", 9},  // 80
    {u"KR ", 13},  // 81
    {u"SOU", 0},  // 82
};

static_assert(sizeof(kDrevinyProbirek) / sizeof(kDrevinyProbirek[0]) == 82);

}  // namespace lhp::pravidla
