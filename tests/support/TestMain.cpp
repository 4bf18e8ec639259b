#include "tests/support/TestMain.h"

#include <QApplication>

#include "platform/Startup.h"

namespace lhp::test {

int RunTests(int argc, char** argv, std::initializer_list<std::function<void()>> startups)
{
    QCoreApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    StartupPlatform();
    for (const auto& s : startups)
        s();
    return RUN_ALL_TESTS();
}

int RunGuiTests(int argc, char** argv, std::initializer_list<std::function<void()>> startups)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    StartupPlatform();
    for (const auto& s : startups)
        s();
    return RUN_ALL_TESTS();
}

}  // namespace lhp::test
