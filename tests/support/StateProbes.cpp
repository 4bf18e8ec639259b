// The state probes' listener and the platform's probes: the framework
// message queue, the user-interaction service in force, the program folder
// and the drive table.
#include "tests/support/StateProbes.h"

#include "platform/AppMessages.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <set>
#include <vector>

namespace lhp::test {

namespace {

// One registered probe with the texts it read when the current test and the current suite started;
// OnTestEnd and OnTestSuiteEnd compare fresh reads against these two fields.
struct Probe {
    QString name;
    std::unique_ptr<StateProbe> probe;
    QString atTestStart;
    QString atSuiteStart;
};

// A function-local static, so the registry exists at the first AddStateProbe call whatever the
// order of static initialisation; probes are only appended, so the indexes that changedInSuite_
// keeps stay valid.
std::vector<Probe>& Probes()
{
    static std::vector<Probe> probes;
    return probes;
}

// Names that the running test may change; cleared at each OnTestStart, so an AllowStateChange call
// covers one test only.
std::set<QString>& AllowedChanges()
{
    static std::set<QString> allowed;
    return allowed;
}

// Wraps a reader function and keeps the base class's empty Remember and PutBack, so a change it
// sees is reported but never undone.
class ReadOnlyProbe : public StateProbe {
public:
    explicit ReadOnlyProbe(std::function<QString()> read) : read_(std::move(read)) {}
    QString Read() const override { return read_(); }

private:
    std::function<QString()> read_;
};

class StateListener : public ::testing::EmptyTestEventListener {
public:
    void OnTestSuiteStart(const ::testing::TestSuite&) override
    {
        // A new suite starts with no reported changes, and every probe's suite-start text is read
        // before its first test runs.
        changedInSuite_.clear();
        for (Probe& p : Probes())
            p.atSuiteStart = p.probe->Read();
    }

    void OnTestStart(const ::testing::TestInfo&) override
    {
        // Allowances of the previous test are dropped before any probe is read.
        AllowedChanges().clear();
        for (Probe& p : Probes()) {
            p.atTestStart = p.probe->Read();
            // Remember comes after Read, so a VariableProbe saves the very state whose text was
            // just stored in atTestStart.
            p.probe->Remember();
        }
    }

    void OnTestEnd(const ::testing::TestInfo&) override
    {
        for (size_t i = 0; i < Probes().size(); ++i) {
            Probe& p = Probes()[i];
            const QString now = p.probe->Read();
            if (now == p.atTestStart)
                continue;
            // An allowed change fails nothing and is not put back; recording its index keeps
            // OnTestSuiteEnd from reporting it a second time.
            if (AllowedChanges().count(p.name)) {
                changedInSuite_.insert(i);
                continue;
            }
            ADD_FAILURE() << "The test left program-wide state changed: " << p.name.toStdString()
                          << " was " << p.atTestStart.toStdString() << ", is " << now.toStdString();
            // For a VariableProbe this assigns the saved value back, so the next test starts from
            // the state this one found; for a ReadOnlyProbe it does nothing.
            p.probe->PutBack();
            changedInSuite_.insert(i);
        }
    }

    // Reported once: a change that a test made is not reported again for
    // its suite.
    void OnTestSuiteEnd(const ::testing::TestSuite&) override
    {
        for (size_t i = 0; i < Probes().size(); ++i) {
            Probe& p = Probes()[i];
            const QString now = p.probe->Read();
            // A probe is reported here only if no test in the suite already changed it, so changes
            // made in SetUpTestSuite or TearDownTestSuite are what this catches.
            if (now == p.atSuiteStart || changedInSuite_.count(i))
                continue;
            ADD_FAILURE() << "The test suite left program-wide state changed: " << p.name.toStdString()
                          << " was " << p.atSuiteStart.toStdString() << ", is " << now.toStdString();
        }
    }

private:
    // Indexes into Probes() of the probes that some test of the current suite changed, whether
    // allowed or reported.
    std::set<size_t> changedInSuite_;
};

// Builds one text for all 26 letters, such as "C:=/x D:=/y", leaving out each letter whose folder
// is "/"; with none left the text is "no mappings".
QString DriveTable()
{
    QString text;
    for (char letter = 'A'; letter <= 'Z'; ++letter) {
        const QString folder = DriveFolder(QLatin1Char(letter));
        if (folder != QStringLiteral("/"))
            text += (text.isEmpty() ? QString() : QStringLiteral(" ")) + QLatin1Char(letter)
                    + QStringLiteral(":=") + folder;
    }
    return text.isEmpty() ? QStringLiteral("no mappings") : text;
}

}  // namespace

void AddStateProbe(const QString& name, std::unique_ptr<StateProbe> probe)
{
    // Both start texts begin empty; OnTestSuiteStart and OnTestStart fill them before any
    // comparison.
    Probes().push_back(Probe{name, std::move(probe), {}, {}});
}

void AllowStateChange(const QString& name)
{
    AllowedChanges().insert(name);
}

void WatchState(const QString& name, std::function<QString()> read)
{
    AddStateProbe(name, std::make_unique<ReadOnlyProbe>(std::move(read)));
}

// The platform's probes are registered first, and the listener is appended after the listeners
// already installed.
void InstallStateListener()
{
    WatchState(QStringLiteral("queued framework messages"),
               [] { return QString::number(AppMessageQueue::Instance().Pending().size()); });
    WatchState(QStringLiteral("user-interaction service"), [] { return StateText(&UI()); });
    WatchState(QStringLiteral("program folder"), [] { return ProgramFolder(); });
    WatchState(QStringLiteral("drive table"), DriveTable);
    WatchState(QStringLiteral("system clock"), [] { return StateText(&Clock()); });
    WatchState(QStringLiteral("memory status provider"),
               [] { return MemoryStatusProviderInstalled() ? QStringLiteral("installed") : QStringLiteral("system"); });
    ::testing::UnitTest::GetInstance()->listeners().Append(new StateListener);
}

}  // namespace lhp::test
