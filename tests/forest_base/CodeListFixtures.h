// Small code lists for the tests, described once and written as Paradox
// tables into a "ciselnik" folder beside a test program folder (and, from
// the same descriptions, into an SQLite code-list file).
#pragma once

#include "forest_base/Lescisel.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <vector>

namespace lhp::test {

struct CiselnikFixture {
    QString soubor;  // file name in the "ciselnik" folder, as the program names it
    QString tabulka; // table name in the SQLite code-list file
    ParadoxFixture obsah;
};

// Forest types, growth table, cadastral areas with their ORP, cadastral
// areas and municipalities.
CiselnikFixture LesniTypy();
CiselnikFixture RustovaTabulka();
CiselnikFixture KatastryOrp();
CiselnikFixture Katastry();
CiselnikFixture Obce();

// Writes a list into the folder as its Paradox file, its name upper-cased
// (the lists come from Windows in any letter case).
QString ZapisParadox(const QString& slozka, const CiselnikFixture& c);

// Restores the program-wide data-store kind.
struct ScopedTypDat {
    explicit ScopedTypDat(TTypDatLHP kind) : saved(GlobTypDatLHP) { GlobTypDatLHP = kind; }
    ~ScopedTypDat() { GlobTypDatLHP = saved; }
    ScopedTypDat(const ScopedTypDat&) = delete;
    ScopedTypDat& operator=(const ScopedTypDat&) = delete;
    TTypDatLHP saved;
};

// A test program folder with an empty "CISELNIK" folder, a fresh Paradox
// holder as the program-wide one (as the forest-unit context makes it) and
// no SQLite holder; everything restored afterwards.
class ProgramSCiselniky {
public:
    ProgramSCiselniky();
    ~ProgramSCiselniky();
    ProgramSCiselniky(const ProgramSCiselniky&) = delete;
    ProgramSCiselniky& operator=(const ProgramSCiselniky&) = delete;

    QString Ciselnik() const { return ciselnik_; }
    QString Zapis(const CiselnikFixture& c) const { return ZapisParadox(ciselnik_, c); }
    const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;
    QString ciselnik_;
    QString savedFolder_;
    tciselnik_TB* savedTB_;
    tciselnikVCL* savedVCL_;
    ScopedTypDat kind_{dir98};
};

}  // namespace lhp::test
