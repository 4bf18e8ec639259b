// Message elements: what a posted or sent framework message carries, and who
// frees the message and its payload once the application window lets it go.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/Messages.h"
#include "platform/AppMessages.h"
#include "platform/UserInteraction.h"

#include <QDateTime>

#include <vector>

using lhp::AppMessage;
using lhp::AppMessageQueue;

namespace {

// A payload that counts how often it is freed.
class TSledovany : public TOwnerElement {
    LHP_CLASS(TSledovany, TOwnerElement)
public:
    // Shared by all instances and reset in SetUp, so each test counts only the frees it causes.
    static int freed;
    // Counts before handing on to the base, so the count is taken before the object is released.
    void Destroy() override
    {
        ++freed;
        inherited::Destroy();
    }
};
int TSledovany::freed = 0;

}  // namespace

LHP_IMPLEMENT_CLASS(TSledovany, TOwnerElement, "Tests", nullptr)

namespace {

// What a message held when it was handed to the queue.
struct Record {
    // msg, wParam and lParam are the raw queue entry. The fields from className on are copied out
    // of the TKruvoMessage at lParam at the moment it is handed over, so they can still be checked
    // after that message has been freed.
    uint32_t msg;
    intptr_t wParam;
    void* lParam;
    bool posted;
    QString className;
    int32_t code;
    TElement* sender;
    TElement* receiver;
    TElement* data;
    bool killData;
    int32_t id;
    double time;
    QString text;
};

class MessagesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Empties whatever an earlier test left queued before the observer is set, so records
        // holds only this test's messages.
        AppMessageQueue::Instance().Drain();
        TSledovany::freed = 0;
        AppMessageQueue::Instance().SetObserver([this](const AppMessage& m, bool posted) {
            // Every queued lParam is taken as a TKruvoMessage. The dynamic_cast picks out the text
            // subclass so its text is recorded, and other messages get a null string.
            auto* k = static_cast<TKruvoMessage*>(m.lParam);
            auto* t = dynamic_cast<TKruvoTextMessage*>(k);
            records.push_back({m.msg, m.wParam, m.lParam, posted, k->ClassName(), k->FMessage,
                               k->FSender, k->FReceiver, k->FData, k->FKillData, k->FID, k->FTime,
                               t ? t->FMessageText : QString()});
        });
    }
    void TearDown() override
    {
        // Draining before the observer and filter are dropped clears what the test left queued.
        // The filter is reset because some tests install one.
        AppMessageQueue::Instance().Drain();
        AppMessageQueue::Instance().SetObserver(nullptr);
        AppMessageQueue::Instance().SetFilter(nullptr);
    }
    // Returns local time as a whole day count from the QDate epoch shown, plus the time of day as
    // a fraction, matching the scale of FTime. Noon on the day after that epoch gives 1 + 43200000
    // / 86400000 = 1.5.
    static double Now()
    {
        const QDateTime now = QDateTime::currentDateTime();
        return QDate(1899, 12, 30).daysTo(now.date()) + now.time().msecsSinceStartOfDay() / 86400000.0;
    }
    std::vector<Record> records;
};

TEST_F(MessagesTest, PostedMessageCarriesItsValuesAndIsFreedAfterDispatch)
{
    Owned<TOwnerEntity> sender(new TOwnerEntity);
    Owned<TOwnerEntity> receiver(new TOwnerEntity);
    auto* data = new TSledovany;
    const double before = Now();
    // The observer records the message as soon as PostMsg queues it, before any dispatch. The two
    // clock readings bracket its FTime.
    sender->PostMsg(34, receiver.get(), data, true);
    const double after = Now();

    ASSERT_EQ(records.size(), 1u);
    const Record& r = records[0];
    EXPECT_EQ(r.msg, 0x8064u);
    EXPECT_EQ(r.wParam, 123);
    EXPECT_TRUE(r.posted);
    EXPECT_EQ(r.className, "TKruvoMessage");
    EXPECT_EQ(r.code, 34);
    EXPECT_EQ(r.sender, sender.get());
    EXPECT_EQ(r.receiver, receiver.get());
    EXPECT_EQ(r.data, data);
    EXPECT_TRUE(r.killData);
    EXPECT_EQ(r.id, -1);
    EXPECT_GE(r.time, before);
    EXPECT_LE(r.time, after);
    EXPECT_EQ(AppMessageQueue::Instance().Pending().size(), 1u);
    EXPECT_EQ(TSledovany::freed, 0);  // queued, not yet dispatched

    // Dispatching releases the message and, because killData was true, its payload as well, so
    // freed becomes 1.
    lhp::UI().ProcessPendingMessages();
    EXPECT_TRUE(AppMessageQueue::Instance().Pending().empty());
    EXPECT_EQ(TSledovany::freed, 1);
}

TEST_F(MessagesTest, SentMessageIsReleasedSynchronously)
{
    Owned<TOwnerEntity> sender(new TOwnerEntity);
    auto* data = new TSledovany;
    // SendMsg records the message with posted false and frees its owned payload before returning,
    // leaving nothing in the queue. The null receiver is kept as given.
    sender->SendMsg(3, nullptr, data, true);
    ASSERT_EQ(records.size(), 1u);
    EXPECT_FALSE(records[0].posted);
    EXPECT_EQ(records[0].receiver, nullptr);
    EXPECT_EQ(TSledovany::freed, 1);
    EXPECT_TRUE(AppMessageQueue::Instance().Pending().empty());
}

TEST_F(MessagesTest, PayloadIsFreedOnlyWhenTheMessageOwnsIt)
{
    Owned<TSledovany> kept(new TSledovany);
    // With killData false the payload stays with the caller and kept frees it at scope end. With
    // true, freeing the message frees the payload.
    TKruvoMessage::CreateAll(1, nullptr, nullptr, kept.get(), false)->Free();
    EXPECT_EQ(TSledovany::freed, 0);
    TKruvoMessage::CreateAll(1, nullptr, nullptr, new TSledovany, true)->Free();
    EXPECT_EQ(TSledovany::freed, 1);

    // KillData set through the published property owns the payload as well.
    auto* m = TKruvoMessage::CreateAll(1, nullptr, nullptr, new TSledovany, false);
    // The text "True" has the same effect as passing true to CreateAll.
    m->SetPropertyStringByName("KillData", "True");
    m->Free();
    EXPECT_EQ(TSledovany::freed, 2);
}

// The payload claims are kept by handle: a payload freed by someone else
// before its message goes is not freed again, and a message held in a quick
// list is not freed by the queue under it.
TEST_F(MessagesTest, PayloadFreedElsewhereAndQuickListHoldersAreRespected)
{
    auto* payload = new TSledovany;
    auto* m = TKruvoMessage::CreateAll(1, nullptr, nullptr, payload, true);
    // Freeing the payload first makes the message's Data read "0", so the later m->Free() adds no
    // second count.
    payload->Free();
    EXPECT_EQ(TSledovany::freed, 1);
    EXPECT_EQ(m->GetPropertyStringByName("Data"), "0");
    m->Free();
    EXPECT_EQ(TSledovany::freed, 1);

    Owned<TQuickEntity> quick(new TQuickEntity);
    auto* held = TKruvoMessage::CreateAll(2, nullptr, nullptr, nullptr, false);
    // quick holds the message while Post queues it. After Drain the message is still quick's
    // element and its code 2 can be read, so the queue did not free it.
    quick->AddElement(held);
    held->Post();
    AppMessageQueue::Instance().Drain();
    ASSERT_EQ(quick->GetCount(), 1);
    EXPECT_EQ(quick->Get(0)->GetPropertyStringByName("Message"), "2");
}

TEST_F(MessagesTest, PostItAndSendItSetTheCodeUnlessZero)
{
    struct Case {
        const char* property;
        const char* value;
        int32_t code;
        bool posted;
    } cases[] = {
        {"PostIt", "0", 7, true},
        {"PostIt", "5", 5, true},
        {"SendIt", "0", 7, false},
        {"SendIt", "12", 12, false},
    };
    for (const auto& c : cases) {
        records.clear();
        // Code 7 is set at creation. Writing "0" to PostIt or SendIt keeps that code, and any
        // other value replaces it. PostIt queues the message and SendIt sends it.
        TKruvoMessage* m = TKruvoMessage::CreateAll(7, nullptr, nullptr, nullptr, false);
        m->SetPropertyStringByName(c.property, c.value);  // the message belongs to the queue now
        ASSERT_EQ(records.size(), 1u) << c.property << c.value;
        EXPECT_EQ(records[0].code, c.code) << c.property << c.value;
        EXPECT_EQ(records[0].posted, c.posted) << c.property << c.value;
        // Clears the posted case before the next one, so each case starts with an empty queue.
        AppMessageQueue::Instance().Drain();
    }
}

TEST_F(MessagesTest, SelfPostedMessageHeldByAnEntityIsNotFreedByTheQueue)
{
    Owned<TOwnerEntity> holder(new TOwnerEntity);
    // CreateElement makes the message inside holder, so holder keeps it across repeated posts and
    // sends.
    auto* m = static_cast<TKruvoMessage*>(holder->CreateElement("TKruvoMessage", ""));
    ASSERT_NE(m, nullptr);
    // Two posts and a send of the same message free nothing while holder keeps it. The last value
    // written, 32, stays as its code.
    m->SetPropertyStringByName("PostIt", "30");
    m->SetPropertyStringByName("PostIt", "31");
    m->SetPropertyStringByName("SendIt", "32");
    AppMessageQueue::Instance().Drain();
    ASSERT_EQ(holder->GetCount(), 1);
    EXPECT_EQ(holder->Get(0), m);
    EXPECT_EQ(m->GetPropertyStringByName("Message"), "32");

    // Let go by its entity before the queue dispatches it: the record is not followed.
    m->SetPropertyStringByName("PostIt", "33");
    holder->FreeAll();
    AppMessageQueue::Instance().Drain();

    // Removed from its entity, it is the queue's again.
    auto* loose = TKruvoMessage::CreateAll(4, nullptr, nullptr, new TSledovany, true);
    holder->AddElement(loose);
    // After RemoveElement no entity holds loose, so dispatch frees it and its owned payload, the
    // only TSledovany this test makes.
    holder->RemoveElement(loose);
    loose->Post();
    AppMessageQueue::Instance().Drain();
    EXPECT_EQ(TSledovany::freed, 1);
}

TEST_F(MessagesTest, MessagesToTwoOwnersShareOnePayloadFreedAfterTheLast)
{
    Owned<TOwnerEntity> first(new TOwnerEntity);
    Owned<TOwnerEntity> second(new TOwnerEntity);
    // One element with two owners, so messages to its owners go to first and then second.
    auto* element = new TOwnerElement;
    first->AddElement(element);
    second->AddElement(element);
    auto* data = new TSledovany;

    std::vector<int> freedAtDispatch;
    // Runs as each queued message is dispatched and returns false. It records the free count at
    // that moment, showing whether the shared payload is still alive.
    AppMessageQueue::Instance().SetFilter([&](const AppMessage&) {
        freedAtDispatch.push_back(TSledovany::freed);
        return false;
    });
    // One message object per owner, each with its own lParam, all carrying the same data pointer.
    element->PostMsgToOwners(52, data, true);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[0].receiver, first.get());
    EXPECT_EQ(records[1].receiver, second.get());
    for (const Record& r : records) {
        EXPECT_EQ(r.sender, element);
        EXPECT_EQ(r.code, 52);
        EXPECT_EQ(r.data, data);
        EXPECT_TRUE(r.posted);
    }
    EXPECT_NE(records[0].lParam, records[1].lParam);

    lhp::UI().ProcessPendingMessages();
    // Both dispatches see 0 frees. The payload is freed once, after the last message goes.
    EXPECT_EQ(freedAtDispatch, (std::vector<int>{0, 0}));
    EXPECT_EQ(TSledovany::freed, 1);

    // Sent messages are released one by one; the payload outlives all but the last.
    records.clear();
    freedAtDispatch.clear();
    AppMessageQueue::Instance().SetFilter(nullptr);
    // Both sends finish inside the call. The second record still carrying the first record's data
    // shows the first send left the payload alone, and the count reaching 2 shows the last send
    // freed it.
    element->SendMsgToOwners(1, new TSledovany, true);
    ASSERT_EQ(records.size(), 2u);
    EXPECT_EQ(records[1].data, records[0].data);
    EXPECT_EQ(TSledovany::freed, 2);

    // Text messages to every owner.
    records.clear();
    // Text messages carry no payload, so data is null in each record.
    element->PostTextMsgToOwners(8, "Chyba");
    ASSERT_EQ(records.size(), 2u);
    for (const Record& r : records) {
        EXPECT_EQ(r.className, "TKruvoTextMessage");
        EXPECT_EQ(r.code, 8);
        EXPECT_EQ(r.text, "Chyba");
        EXPECT_EQ(r.data, nullptr);
    }
    EXPECT_EQ(records[1].receiver, second.get());
}

TEST_F(MessagesTest, OwnedPayloadWithNobodyToReceiveItIsFreed)
{
    Owned<TOwnerElement> alone(new TOwnerElement);
    // With no owners no message is made. The two owned payloads are freed at once and the unowned
    // one is left to kept, so freed is 2 and nothing is recorded.
    alone->PostMsgToOwners(1, new TSledovany, true);
    alone->SendMsgToOwners(1, new TSledovany, true);
    Owned<TSledovany> kept(new TSledovany);
    alone->PostMsgToOwners(1, kept.get(), false);
    EXPECT_TRUE(records.empty());
    EXPECT_EQ(TSledovany::freed, 2);
}

TEST_F(MessagesTest, TextMessageAndRegistration)
{
    Owned<TOwnerEntity> sender(new TOwnerEntity);
    // The third argument is the receiver, so the sender posts to itself here.
    sender->PostTextMsg(14, "Krok 2", sender.get());
    ASSERT_EQ(records.size(), 1u);
    EXPECT_EQ(records[0].className, "TKruvoTextMessage");
    EXPECT_EQ(records[0].text, "Krok 2");
    EXPECT_EQ(records[0].receiver, sender.get());

    EXPECT_EQ(GetKruvoClass("TKruvoMessage"), TKruvoMessage::StaticClass());
    // No class is found by the name TKruvoTextMessage through GetKruvoClass, though objects of it
    // publish the message properties.
    EXPECT_EQ(GetKruvoClass("TKruvoTextMessage"), nullptr);
    Owned<TKruvoTextMessage> t(new TKruvoTextMessage);
    // The last nine published properties are checked by counting back from the end (n - 9 + i), so
    // any base properties listed before them do not shift the check. Text comes after the eight
    // shared with TKruvoMessage.
    const int32_t n = PropertyCountOf(t.get());
    const char* own[] = {"Sender", "Receiver", "Message", "Data", "KillData", "Time", "PostIt", "SendIt", "Text"};
    ASSERT_GE(n, 9);
    for (int32_t i = 0; i < 9; ++i)
        EXPECT_EQ(PropertyNameAt(t.get(), n - 9 + i), own[i]);
    EXPECT_EQ(t->GetPropertyStringByName("KillData"), "False");
    t->SetPropertyStringByName("Text", "x");
    EXPECT_EQ(t->FMessageText, "x");
}

}  // namespace
