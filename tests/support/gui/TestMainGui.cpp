// The main of test programs that open windows: a QApplication on the
// offscreen platform.
#include "tests/support/TestMain.h"

#include <QApplication>

namespace lhp::test {

int RunGuiTests(int argc, char** argv, Startups startups)
{
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    return RunWithApplication(argc, argv, startups);
}

}  // namespace lhp::test
