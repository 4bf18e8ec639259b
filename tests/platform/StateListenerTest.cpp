// The test mains' state listener: a test, or a test suite, that leaves
// program-wide state changed fails. The faulty tests below are disabled; the
// check runs each in a child process of this test program.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QProcess>

#include "platform/Paths.h"
#include "tests/support/TestMain.h"

using namespace lhp;

namespace {

TEST(LeavesState, DISABLED_DriveMapped)
{
    SetDriveMapping(QLatin1Char('Q'), QStringLiteral("/tmp/q"));
}

class LeavesSuiteState : public ::testing::Test {
protected:
    static void SetUpTestSuite() { SetDriveMapping(QLatin1Char('R'), QStringLiteral("/tmp/r")); }
};

TEST_F(LeavesSuiteState, DISABLED_Passes) {}

}  // namespace

TEST(StateListener, FailsWhatLeavesProgramWideStateChanged)
{
    struct Case {
        const char* filter;
        const char* report;
    } cases[] = {
        {"LeavesState.DISABLED_DriveMapped",
         "The test left program-wide state changed: drive table was no mappings, is Q:=/tmp/q"},
        {"LeavesSuiteState.DISABLED_Passes",
         "The test suite left program-wide state changed: drive table was no mappings, is R:=/tmp/r"},
    };
    for (const Case& c : cases) {
        QProcess child;
        child.setProcessChannelMode(QProcess::MergedChannels);
        lhp::test::StartThisProgram(child, QLatin1String(c.filter));
        ASSERT_TRUE(child.waitForFinished(120000)) << c.filter;
        const QString output = QString::fromUtf8(child.readAll());
        EXPECT_NE(child.exitCode(), 0) << c.filter;
        EXPECT_TRUE(output.contains(QLatin1String(c.report))) << c.filter << "\n" << output.toStdString();
    }
}
