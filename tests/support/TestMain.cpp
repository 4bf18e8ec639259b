#include "tests/support/TestMain.h"

#include "platform/Startup.h"
#include "tests/support/StateProbes.h"

namespace lhp::test {

int RunTests(int argc, char** argv, Startups startups)
{
    QCoreApplication app(argc, argv);
    return RunWithApplication(argc, argv, startups);
}

int RunWithApplication(int& argc, char** argv, Startups startups)
{
    ::testing::InitGoogleTest(&argc, argv);
    StartupPlatform();
    InstallStateListener();
    for (const auto& s : startups)
        s();
    return RUN_ALL_TESTS();
}

}  // namespace lhp::test
