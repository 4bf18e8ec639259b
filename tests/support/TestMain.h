// The main of every test executable: a QCoreApplication, the start-up of the
// subsystems the executable links, then the tests, with the listener that
// checks that each test leaves program-wide state as it found it
// (StateProbes.h). A start-up in the list may also register state probes.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include <functional>
#include <initializer_list>

namespace lhp::test {

using Startups = std::initializer_list<std::function<void()>>;

int RunTests(int argc, char** argv, Startups startups);
// The same with a QApplication, for tests of windows (offscreen); in the
// library lhp_test_support_gui, which only test programs that open windows
// link.
int RunGuiTests(int argc, char** argv, Startups startups);
// What both run once their application object exists.
int RunWithApplication(int& argc, char** argv, Startups startups);

// Starts this test program again as `child`, running the tests `filter`
// names, disabled ones included. The child runs all of them whichever shard
// of the program its parent runs in: the shard settings are not passed on.
void StartThisProgram(QProcess& child, const QString& filter);

}  // namespace lhp::test

// Defines main() with the given start-up functions, called in order.
#define LHP_TEST_MAIN(...)                                                   \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        return ::lhp::test::RunTests(argc, argv, {__VA_ARGS__});             \
    }

#define LHP_GUI_TEST_MAIN(...)                                               \
    int main(int argc, char** argv)                                          \
    {                                                                        \
        return ::lhp::test::RunGuiTests(argc, argv, {__VA_ARGS__});          \
    }
