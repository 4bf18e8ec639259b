// The data-store kinds, the program-wide current kind, and the two physical
// forms of the code lists as the forest elements reach them: the Paradox
// holder `tciselnik_TB` and the SQLite holder `tciselnikVCL`.
//
// The holders carry no lists yet; the forest elements find them in the tree
// by class, and fall back on the program-wide instances below.
#pragma once

#include "framework/Elements.h"

#include <cstdint>

// Kind of data store. Code across the system tests the ordinals, so the
// order is fixed.
enum TTypDatLHP : uint8_t {
    LHP160 = 0,
    rid97 = 1,
    dir98 = 2,
    IsHvozd98 = 3,
    IsHvozd99a = 4,
    OraQPX = 5,
    ror99 = 6,
    NeniLHP = 7,
    isHvozd2000 = 8,
    OraQRD = 9,
    DBlite = 10,
};
inline constexpr const char* TTypDatLHPNames[] = {
    "LHP160", "rid97", "dir98", "IsHvozd98", "IsHvozd99a", "OraQPX",
    "ror99",  "NeniLHP", "isHvozd2000", "OraQRD", "DBlite",
};
inline constexpr TTypeInfo TypeInfo_TTypDatLHP = EnumTypeInfo("TTypDatLHP", TTypDatLHPNames);

// The program-wide current kind; only DBlite switches the code lists to the
// SQLite queries. Distinct from the kind each forest element carries.
extern TTypDatLHP GlobTypDatLHP;

// The Paradox form of the code lists.
class tciselnik_TB : public TOwnerEntity {
    LHP_CLASS(tciselnik_TB, TOwnerEntity)
};

// The SQLite form of the code lists.
class tciselnikVCL : public TOwnerEntity {
    LHP_CLASS(tciselnikVCL, TOwnerEntity)
};

// The program's one Paradox holder (none until the forest-unit context
// creates it) and the program's SQLite holder (none until the SQLite data
// module fills one).
extern tciselnik_TB* GlobCiselnik_TB;
extern tciselnikVCL* GlobCiselnikVCL;

// GlobCiselnik_TB; under DBlite it first warns that the Paradox form must not
// be asked for, and answers all the same.
tciselnik_TB* cislenikP();
