#include "platform/AppMessages.h"

#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QThread>

#include "platform/UserInteraction.h"

namespace lhp {

namespace {

const QEvent::Type kWakeEvent = static_cast<QEvent::Type>(QEvent::User + 100);

// Lives in the main thread; a wake-up event drains the queue.
class WakeObject : public QObject {
public:
    bool event(QEvent* e) override
    {
        if (e->type() == kWakeEvent) {
            AppMessageQueue::Instance().Drain();
            return true;
        }
        return QObject::event(e);
    }
};

WakeObject* Waker()
{
    static WakeObject* waker = nullptr;
    if (!waker && QCoreApplication::instance()) {
        waker = new WakeObject;
        waker->moveToThread(QCoreApplication::instance()->thread());
    }
    return waker;
}

}  // namespace

AppMessageQueue& AppMessageQueue::Instance()
{
    static AppMessageQueue queue;
    return queue;
}

AppMessageQueue::AppMessageQueue()
{
    AddPendingMessageHook([this] { Drain(); });
}

void AppMessageQueue::Post(const AppMessage& m)
{
    pending_.push_back(m);
    if (observer_)
        observer_(m, true);
    if (!wakePosted_) {
        if (WakeObject* w = Waker()) {
            wakePosted_ = true;
            QCoreApplication::postEvent(w, new QEvent(kWakeEvent));
        }
    }
}

void AppMessageQueue::Send(const AppMessage& m)
{
    if (observer_)
        observer_(m, false);
    // The application window's own procedure takes it and passes it nowhere.
    if (release_)
        release_(m);
}

void AppMessageQueue::Dispatch(const AppMessage& m)
{
    bool handled = false;
    if (filter_)
        handled = filter_(m);
    if (!handled && release_)
        release_(m);
}

void AppMessageQueue::Drain()
{
    wakePosted_ = false;
    if (draining_)
        return;  // a handler that lets messages run inside the drain
    // The draining state ends with the drain however it ends: a handler that
    // raises must not leave the queue refusing every later drain.
    struct DrainState {
        bool& draining;
        explicit DrainState(bool& d) : draining(d) { draining = true; }
        ~DrainState() { draining = false; }
    } state(draining_);
    while (!pending_.empty()) {
        const AppMessage m = pending_.front();
        pending_.pop_front();
        Dispatch(m);
    }
}

}  // namespace lhp
