/*
 * Tests the application message queue singleton: Post holds messages until a drain, Send delivers
 * at once, and each delivery passes the message's lParam to the release hook in the order the
 * messages were posted. SetUp installs a release hook that records each lParam and an observer
 * that records each message and whether it was posted. TearDown drains what is left before
 * removing both hooks, so leftovers are released under this test's own hooks and the shared queue
 * starts empty for the next test.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>

#include <stdexcept>
#include <vector>

#include "platform/AppMessages.h"
#include "platform/UserInteraction.h"

using namespace lhp;

class AppMessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        AppMessageQueue::Instance().SetRelease([this](const AppMessage& m) { released.push_back(m.lParam); });
        AppMessageQueue::Instance().SetObserver(
            [this](const AppMessage& m, bool posted) { seen.push_back({m.msg, m.wParam, posted}); });
    }
    void TearDown() override
    {
        AppMessageQueue::Instance().Drain();
        AppMessageQueue::Instance().SetRelease(nullptr);
        AppMessageQueue::Instance().SetObserver(nullptr);
    }
    struct Seen {
        uint32_t msg;
        intptr_t wParam;
        bool posted;
    };
    std::vector<void*> released;
    std::vector<Seen> seen;
    int a = 0, b = 0;
};

TEST_F(AppMessagesTest, PostQueuesAndPendingMessagesReleaseInOrder)
{
    AppMessageQueue::Instance().Post({kFrameworkMessage, kFrameworkSignature, &a});
    AppMessageQueue::Instance().Post({kFrameworkMessage, kFrameworkSignature, &b});
    EXPECT_EQ(AppMessageQueue::Instance().Pending().size(), 2u);
    EXPECT_TRUE(released.empty());
    ASSERT_EQ(seen.size(), 2u);
    // The observer records each post before any drain, and the values it sees fix
    // kFrameworkMessage and kFrameworkSignature to these numbers.
    EXPECT_EQ(seen[0].msg, 0x8064u);
    EXPECT_EQ(seen[0].wParam, 123);
    // Draining through the user-interaction layer releases both lParams in post order and empties
    // the queue.
    UI().ProcessPendingMessages();
    EXPECT_EQ(released, (std::vector<void*>{&a, &b}));
    EXPECT_TRUE(AppMessageQueue::Instance().Pending().empty());
}

TEST_F(AppMessagesTest, TheEventLoopDrainsTheQueueToo)
{
    AppMessageQueue::Instance().Post({kFrameworkMessage, kFrameworkSignature, &a});
    // Running the Qt event loop is enough to drain the queue, with no explicit drain call.
    QCoreApplication::processEvents();
    EXPECT_EQ(released, std::vector<void*>{&a});
}

TEST_F(AppMessagesTest, SendIsSynchronousAndReachesNoHandler)
{
    // Send releases the lParam before it returns, and the observer marks the message as not
    // posted.
    AppMessageQueue::Instance().Send({kFrameworkMessage, kFrameworkSignature, &a});
    EXPECT_EQ(released, std::vector<void*>{&a});
    ASSERT_EQ(seen.size(), 1u);
    EXPECT_FALSE(seen[0].posted);
}

TEST_F(AppMessagesTest, AHandlerThatRaisesDoesNotStopLaterDrains)
{
    bool raise = true;
    AppMessageQueue::Instance().SetFilter([&raise](const AppMessage&) {
        if (raise) {
            raise = false;
            throw std::runtime_error("handler");
        }
        return false;
    });
    AppMessageQueue::Instance().Post({kFrameworkMessage, kFrameworkSignature, &a});
    AppMessageQueue::Instance().Post({kFrameworkMessage, kFrameworkSignature, &b});
    EXPECT_THROW(AppMessageQueue::Instance().Drain(), std::runtime_error);
    // The message after the failed one is still waiting, and the next drain
    // delivers it.
    AppMessageQueue::Instance().Drain();
    AppMessageQueue::Instance().SetFilter(nullptr);
    // The filter throws on the first message only. That message's lParam is never released and it
    // is not left pending, while b, for which the filter returns false, is released by the second
    // drain.
    EXPECT_EQ(released, std::vector<void*>{&b});
    EXPECT_TRUE(AppMessageQueue::Instance().Pending().empty());
}
