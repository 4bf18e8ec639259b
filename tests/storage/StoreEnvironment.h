// A DB98 environment for one test: the store written from a description,
// the program folder pointed at it, a recording user-interaction service,
// and the program-wide state put back afterwards.
#pragma once

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/TempDir.h"

#include "platform/UserInteraction.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr98.h"

#include <memory>

namespace lhp::test {

// The store written by `zapis` from a description into a temporary folder
// (into its subfolder `slozka` when one is given), the program folder
// pointed at it, a recording user-interaction service; the program folder,
// `AdresarDatUrcen`, the plan model's switches and the regulation table put
// back afterwards.
class ProstrediUloziste {
public:
    using Zapis = fixtures::StoreEnvironment (*)(const QString&, const fixtures::StoreDescription&);
    ProstrediUloziste(const fixtures::StoreDescription& d, Zapis zapis, const QString& slozka = QString());
    ~ProstrediUloziste();
    ProstrediUloziste(const ProstrediUloziste&) = delete;
    ProstrediUloziste& operator=(const ProstrediUloziste&) = delete;

    const fixtures::StoreEnvironment& Env() const { return env_; }
    RecordingUserInteraction& Ui() { return *ui_; }
    const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;
    fixtures::StoreEnvironment env_;
    ScopedRecordingUI ui_;
    QString savedProgram_;
    bool savedUrcen_;
};

// A DB98 store and its data module; `slozka` as for ProstrediUloziste.
class Db98Prostredi : public ProstrediUloziste {
public:
    explicit Db98Prostredi(const fixtures::StoreDescription& d = {}, const QString& slozka = QString());
    ~Db98Prostredi();

    // A new data module, not yet created / created (FormCreate).
    TOvr98& Novy();
    TOvr98& Vytvor();
    TOvr98& Modul() { return *modul_; }

private:
    std::unique_ptr<TOvr98> modul_;
};

// An SQLite store and its data module; `zvlStBezOchrany` is the switch
// CiselnikZvlStBezOchrPrir in force before "phs.ini" is read.
class LiteProstredi : public ProstrediUloziste {
public:
    explicit LiteProstredi(const fixtures::StoreDescription& d = {}, bool zvlStBezOchrany = false);
    ~LiteProstredi();

    // A created module over the unit's file (`soubor`; the store's own when empty).
    TFOVR98VCL& Vytvor(const QString& soubor = QString());
    TFOVR98VCL& Modul() { return *modul_; }

private:
    std::unique_ptr<TFOVR98VCL> modul_;
};

// The designations shown by a plan component, in view order.
QStringList Radky(Dataset& t, const QString& pole);

}  // namespace lhp::test
