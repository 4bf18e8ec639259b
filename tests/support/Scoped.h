// Guards for tests that change program-wide state: whatever happens in the
// test (a failed ASSERT returns early, an exception leaves it), the state is
// put back when the guard goes out of scope.
#pragma once

#include "platform/Paths.h"

#include <QString>

#include <sys/resource.h>

#include <csignal>
#include <functional>
#include <utility>

namespace lhp::test {

// Sets a variable for the lifetime of the guard and then restores the value
// it had before.
template <class T>
class ScopedValue {
public:
    ScopedValue(T& variable, T value) : variable_(variable), saved_(variable)
    {
        variable_ = std::move(value);
    }
    ~ScopedValue() { variable_ = std::move(saved_); }
    ScopedValue(const ScopedValue&) = delete;
    ScopedValue& operator=(const ScopedValue&) = delete;

    const T& Saved() const { return saved_; }

private:
    T& variable_;
    T saved_;
};

// Runs a piece of clean-up when the guard goes out of scope: for state that
// is set through a function rather than a variable.
class AtScopeExit {
public:
    explicit AtScopeExit(std::function<void()> undo) : undo_(std::move(undo)) {}
    ~AtScopeExit()
    {
        if (undo_)
            undo_();
    }
    AtScopeExit(const AtScopeExit&) = delete;
    AtScopeExit& operator=(const AtScopeExit&) = delete;

private:
    std::function<void()> undo_;
};

// Points the program folder elsewhere for the lifetime of the guard.
class ScopedProgramFolder {
public:
    explicit ScopedProgramFolder(const QString& folder) : saved_(ProgramFolder()) { SetProgramFolder(folder); }
    ~ScopedProgramFolder() { SetProgramFolder(saved_); }
    ScopedProgramFolder(const ScopedProgramFolder&) = delete;
    ScopedProgramFolder& operator=(const ScopedProgramFolder&) = delete;

private:
    QString saved_;
};

// While it lives, the system refuses every byte written into a file of the
// process, as on a full disk, whoever runs it: opening and creating files
// still work. A refused write fails instead of ending the process.
class ScopedNoFileBytes {
public:
    ScopedNoFileBytes() : signal_(std::signal(SIGXFSZ, SIG_IGN))
    {
        getrlimit(RLIMIT_FSIZE, &saved_);
        rlimit none = saved_;
        none.rlim_cur = 0;
        setrlimit(RLIMIT_FSIZE, &none);
    }
    ~ScopedNoFileBytes()
    {
        setrlimit(RLIMIT_FSIZE, &saved_);
        std::signal(SIGXFSZ, signal_);
    }
    ScopedNoFileBytes(const ScopedNoFileBytes&) = delete;
    ScopedNoFileBytes& operator=(const ScopedNoFileBytes&) = delete;

private:
    void (*signal_)(int);
    rlimit saved_{};
};

}  // namespace lhp::test
