// A store of the older plan layout for one test: written from a
// description into a temporary folder, the program folder pointed at it, a
// recording user-interaction service; the program folder and the drive
// table put back afterwards.
#pragma once

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/TempDir.h"

#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "storage/Sp_ovr.h"

#include <memory>

namespace lhp::test {

class Rid97Prostredi {
public:
    explicit Rid97Prostredi(const fixtures::Rid97Description& d = {}) : savedProgram_(ProgramFolder())
    {
        env_ = fixtures::WriteRid97Store(dir_.Path(), d);
        SetProgramFolder(env_.program);
    }
    ~Rid97Prostredi()
    {
        modul_.reset();
        SetProgramFolder(savedProgram_);
        ClearDriveMappings();
    }
    Rid97Prostredi(const Rid97Prostredi&) = delete;
    Rid97Prostredi& operator=(const Rid97Prostredi&) = delete;

    TOvr& Novy()
    {
        modul_ = std::make_unique<TOvr>();
        return *modul_;
    }
    TOvr& Vytvor()
    {
        Novy().FormCreate();
        return *modul_;
    }
    TOvr& Modul() { return *modul_; }
    const fixtures::StoreEnvironment& Env() const { return env_; }
    const TempDir& Dir() const { return dir_; }
    RecordingUserInteraction& Ui() { return *ui_; }

private:
    TempDir dir_;
    fixtures::StoreEnvironment env_;
    ScopedRecordingUI ui_;
    QString savedProgram_;
    std::unique_ptr<TOvr> modul_;
};

}  // namespace lhp::test
