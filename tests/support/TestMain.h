// The main of every test executable: a QCoreApplication, the start-up of the
// subsystems the executable links, then the tests.
#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>

#include <functional>
#include <initializer_list>

namespace lhp::test {

int RunTests(int argc, char** argv, std::initializer_list<std::function<void()>> startups);
// The same with a QApplication, for tests of windows (offscreen).
int RunGuiTests(int argc, char** argv, std::initializer_list<std::function<void()>> startups);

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
