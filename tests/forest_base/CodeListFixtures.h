// The code lists of the tests (described in tests/fixtures/codelists, where
// the store fixtures take them too) written as Paradox tables into a
// "ciselnik" folder beside a test program folder, and into an SQLite
// code-list file.
#pragma once

#include "forest_base/Lescisel.h"
#include "tests/fixtures/codelists/CodeLists.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <memory>
#include <vector>

namespace lhp {
class Dataset;
}

namespace lhp::test {

using fixtures::CiselnikFixture;
using fixtures::Katastry;
using fixtures::KatastryOrp;
using fixtures::LesniTypy;
using fixtures::Obce;
using fixtures::RustovaTabulka;

// Writes a list into the folder as its Paradox file, its name upper-cased
// (the lists come from Windows in any letter case).
QString ZapisParadox(const QString& slozka, const CiselnikFixture& c);

// Writes the lists as tables of one SQLite code-list file (replaced).
QString ZapisSqlite(const QString& soubor, const std::vector<CiselnikFixture>& seznamy);

// What the SQLite data module does for the code lists: one open query
// "Select * from <table>" per list over the code-list file, ordered on the
// list's key, set into a tciselnikVCL that becomes the program-wide one.
// Everything is released (and the previous holder restored) afterwards.
class SqliteCiselniky {
public:
    using Nastav = void (*)(tciselnikVCL&, Dataset*);
    struct Seznam {
        CiselnikFixture fixture;
        Nastav nastav;  // stores the query into its property
    };
    SqliteCiselniky(const QString& soubor, const std::vector<Seznam>& seznamy);
    ~SqliteCiselniky();
    SqliteCiselniky(const SqliteCiselniky&) = delete;
    SqliteCiselniky& operator=(const SqliteCiselniky&) = delete;

    tciselnikVCL* Holder() const { return vcl_; }

private:
    struct Data;
    std::unique_ptr<Data> d_;
    tciselnikVCL* vcl_ = nullptr;
    tciselnikVCL* saved_ = nullptr;
};

// Sets the program-wide data-store kind and restores it afterwards.
struct ScopedTypDat : ScopedValue<TTypDatLHP> {
    explicit ScopedTypDat(TTypDatLHP kind) : ScopedValue(GlobTypDatLHP, kind) {}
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
