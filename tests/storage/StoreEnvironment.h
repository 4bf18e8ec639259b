// A DB98 environment for one test: the store written from a description,
// the program folder pointed at it, a recording user-interaction service,
// and the program-wide state put back afterwards.
#pragma once

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/TempDir.h"

#include "platform/UserInteraction.h"
#include "storage/Sp_ovr98.h"

#include <memory>

namespace lhp::test {

class Db98Prostredi {
public:
    explicit Db98Prostredi(const fixtures::StoreDescription& d = {});
    ~Db98Prostredi();
    Db98Prostredi(const Db98Prostredi&) = delete;
    Db98Prostredi& operator=(const Db98Prostredi&) = delete;

    // A new data module, not yet created / created (FormCreate).
    TOvr98& Novy();
    TOvr98& Vytvor();
    TOvr98& Modul() { return *modul_; }

    const fixtures::StoreEnvironment& Env() const { return env_; }
    RecordingUserInteraction& Ui() { return *ui_; }
    const TempDir& Dir() const { return dir_; }

private:
    TempDir dir_;
    fixtures::StoreEnvironment env_;
    ScopedRecordingUI ui_;
    QString savedProgram_;
    bool savedUrcen_;
    std::unique_ptr<TOvr98> modul_;
};

// The designations shown by a plan component, in view order.
QStringList Radky(Dataset& t, const QString& pole);

}  // namespace lhp::test
