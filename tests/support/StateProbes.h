// Program-wide state that every test must leave as it found it.
//
// Each test main registers probes for the state that the libraries it links
// keep (the platform's are built in; see FrameworkState.h and
// ForestBaseState.h). A listener reads every probe before and after each test
// and fails the test whose run changed one, naming the probe with its value
// before and after. What can be put back (a variable) is put back at once, so
// one faulty test does not spoil the tests after it; counts of live objects
// cannot be, and a later test compares against the count it starts with. The
// same check runs around each test suite, for what SetUpTestSuite and
// TearDownTestSuite change.
#pragma once

#include <QString>

#include <functional>
#include <memory>
#include <type_traits>
#include <utility>

namespace lhp::test {

class StateProbe {
public:
    virtual ~StateProbe() = default;
    // The state as text; equal texts mean equal state.
    virtual QString Read() const = 0;
    // Remembers the state a test starts with, and puts it back after a test
    // that changed it. Nothing for state that cannot be set from outside.
    virtual void Remember() {}
    virtual void PutBack() {}
};

void AddStateProbe(const QString& name, std::unique_ptr<StateProbe> probe);

// A probe that only reads.
void WatchState(const QString& name, std::function<QString()> read);

// Lets the running test change the named state without failing: for a test
// whose subject is a known change (a count of live objects it cannot bring
// back). Holds until the test ends.
void AllowStateChange(const QString& name);

// The text of a watched value: a pointer by its address, a number or an
// enumeration by its value.
template <class T>
QString StateText(const T& value)
{
    if constexpr (std::is_pointer_v<T>)
        return value ? QStringLiteral("0x") + QString::number(reinterpret_cast<quintptr>(value), 16)
                     : QStringLiteral("none");
    else if constexpr (std::is_enum_v<T>)
        return QString::number(static_cast<long long>(value));
    else if constexpr (std::is_arithmetic_v<T>)
        return QString::number(value);
    else
        return QString(value);
}

template <class T>
class VariableProbe : public StateProbe {
public:
    VariableProbe(T& variable, std::function<QString(const T&)> text)
        : variable_(variable), saved_(variable), text_(std::move(text))
    {
    }
    QString Read() const override { return text_(variable_); }
    void Remember() override { saved_ = variable_; }
    void PutBack() override { variable_ = saved_; }

private:
    T& variable_;
    T saved_;
    std::function<QString(const T&)> text_;
};

// A probe over a variable, put back by assignment; compared through `text`,
// or through StateText.
template <class T>
void WatchVariable(const QString& name, T& variable, std::function<QString(const T&)> text)
{
    AddStateProbe(name, std::make_unique<VariableProbe<T>>(variable, std::move(text)));
}
template <class T>
void WatchVariable(const QString& name, T& variable)
{
    WatchVariable<T>(name, variable, [](const T& value) { return StateText(value); });
}

// Registers the platform's probes and installs the listener; the test main
// calls it once, before the subsystems' start-ups.
void InstallStateListener();

}  // namespace lhp::test
