// The application window's message queue, for the framework's messages
// between elements. Posting queues a message and returns at once; the queue
// is drained when the Qt event loop runs (a posted wake-up event) or when
// "process pending messages" runs without one. Sending is synchronous to the
// application window. The application window has no handler for these
// messages, because no part of the program acts on one that reaches the
// window: each one is dispatched to the installed filter (none by default;
// tests observe through it) and then handed to the release hook, which frees
// the message element.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>

namespace lhp {

struct AppMessage {
    uint32_t msg = 0;
    intptr_t wParam = 0;
    void* lParam = nullptr;
    // The poster's own mark of what lParam names (the framework: the message's
    // handle), so that the release hook knows the object without following
    // the pointer.
    uint32_t tag = 0;
};

// The first application-private message number plus 100.
inline constexpr uint32_t kFrameworkMessage = 0x8000 + 100;
inline constexpr intptr_t kFrameworkSignature = 123;

class AppMessageQueue {
public:
    static AppMessageQueue& Instance();

    void Post(const AppMessage& m);
    void Send(const AppMessage& m);
    // Dispatches every message posted so far (and those posted meanwhile).
    void Drain();
    const std::deque<AppMessage>& Pending() const { return pending_; }

    // The filter sees each dispatched message; true means it handled it.
    // Not installed by the program (its messages reach no element).
    void SetFilter(std::function<bool(const AppMessage&)> filter) { filter_ = std::move(filter); }
    // Frees the message after dispatch (set by the framework).
    void SetRelease(std::function<void(const AppMessage&)> release) { release_ = std::move(release); }
    // Sees every message as it is posted or sent (tests).
    void SetObserver(std::function<void(const AppMessage&, bool posted)> observer) { observer_ = std::move(observer); }

private:
    AppMessageQueue();
    void Dispatch(const AppMessage& m);

    std::deque<AppMessage> pending_;
    std::function<bool(const AppMessage&)> filter_;
    std::function<void(const AppMessage&)> release_;
    std::function<void(const AppMessage&, bool)> observer_;
    bool wakePosted_ = false;
    bool draining_ = false;
};

}  // namespace lhp
