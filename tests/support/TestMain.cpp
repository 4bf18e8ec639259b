/*
 * Runs a test program in a fixed order: the application object, then gtest's flag parsing, the
 * platform start-up, the state listener, the caller's start-ups in list order, and finally all
 * tests. RunTests and the GUI variant differ only in the application object they create.
 */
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

void StartThisProgram(QProcess& child, const QString& filter)
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    // Without these variables, the child does not run as a shard and runs every test that the
    // filter selects.
    for (const char* name : {"GTEST_TOTAL_SHARDS", "GTEST_SHARD_INDEX", "GTEST_SHARD_STATUS_FILE"})
        env.remove(QLatin1String(name));
    child.setProcessEnvironment(env);
    child.start(QCoreApplication::applicationFilePath(),
                {QStringLiteral("--gtest_also_run_disabled_tests"), QStringLiteral("--gtest_filter=") + filter});
}

}  // namespace lhp::test
