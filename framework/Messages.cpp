// Message elements, their dispatch through the application window's queue,
// and who frees what afterwards.
//
// Two small books keep the freeing sound, both keyed by object handles, which
// are never reused, so a newer object at a freed one's address is never taken
// for it:
// - the records in flight: how many queued or sent records name each live
//   message (a record carries the message's handle as its tag). A message
//   freed before its record is dispatched drops out, so the record is never
//   followed; a message is freed after its last record, and only when no
//   entity holds it;
// - the payload claims: how many live messages own each payload (KillData).
//   The messages posted to several owners share one payload, which is freed
//   once, when the last of them goes, unless it has gone already.
#include "framework/Messages.h"

#include "platform/AppMessages.h"

#include <QDate>
#include <QDateTime>

#include <unordered_map>

namespace {

std::unordered_map<uint32_t, int32_t>& InFlight()
{
    static std::unordered_map<uint32_t, int32_t> records;
    return records;
}

std::unordered_map<uint32_t, int32_t>& PayloadClaims()
{
    static std::unordered_map<uint32_t, int32_t> claims;
    return claims;
}

uint32_t HoldPayload(TElement* data)
{
    if (!data)
        return 0;
    const uint32_t handle = ObjectHandle(data);
    ++PayloadClaims()[handle];
    return handle;
}

// Drops one claim; the payload is freed when it was the last one and it is
// still alive. Freeing a payload never raises.
void ReleasePayload(uint32_t data)
{
    if (!data)
        return;
    auto& claims = PayloadClaims();
    auto it = claims.find(data);
    if (it != claims.end() && --it->second > 0)
        return;
    if (it != claims.end())
        claims.erase(it);
    try {
        FreeObject(ObjectFromHandle(data));
    } catch (...) {
    }
}

// Local date and time in the program's day count.
double NowAsDateTime()
{
    const QDateTime now = QDateTime::currentDateTime();
    const qint64 days = QDate(1899, 12, 30).daysTo(now.date());
    return static_cast<double>(days) + now.time().msecsSinceStartOfDay() / 86400000.0;
}

void Dispatch(TElement* sender, int32_t code, TElement* receiver, TElement* data, bool killData,
              bool send)
{
    TKruvoMessage* m = TKruvoMessage::CreateAll(code, sender, receiver, data, killData);
    if (send)
        m->Send();
    else
        m->Post();
}

void DispatchText(TElement* sender, int32_t code, const QString& text, TElement* receiver)
{
    TKruvoTextMessage::CreateAll(code, sender, receiver, text)->Post();
}

int32_t Code(TKruvoMessage* message)
{
    return message->FMessage;
}

void SetReceiver(TKruvoMessage* message, TElement* receiver)
{
    message->FReceiver = receiver;
}

// The release hook: the application window has let a framework message go.
void ReleaseDispatched(const lhp::AppMessage& m)
{
    if (m.msg != lhp::kFrameworkMessage || m.wParam != lhp::kFrameworkSignature)
        return;
    auto& records = InFlight();
    auto it = records.find(m.tag);
    if (it == records.end())
        return;  // freed by its holder meanwhile
    if (--it->second > 0)
        return;
    records.erase(it);
    auto* message = static_cast<TKruvoMessage*>(ObjectFromHandle(m.tag));
    if (!message || message->HolderCount() > 0)
        return;  // an entity holds it and frees it by the owner rules
    try {
        message->Free();
    } catch (...) {
    }
}

}  // namespace

// ---- TKruvoMessage ----

TKruvoMessage::TKruvoMessage()
{
    FTime = NowAsDateTime();
}

void TKruvoMessage::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TElement>("Sender").Field<&TKruvoMessage::FSender>();
    p.AddClass<TElement>("Receiver").Field<&TKruvoMessage::FReceiver>();
    p.Add("Message", TypeInfos::Integer).Field<&TKruvoMessage::FMessage>();
    p.AddClass<TElement>("Data").Read<&TKruvoMessage::FData>().Write<&TKruvoMessage::SetData>();
    p.Add("KillData", TypeInfos::Boolean)
        .Read<&TKruvoMessage::FKillData>()
        .Write<&TKruvoMessage::SetKillData>()
        .Default(0);
    p.Add("Time", TypeInfos::TDateTime).Field<&TKruvoMessage::FTime>();
    p.Add("PostIt", TypeInfos::Integer).Write<&TKruvoMessage::SetPostIt>();
    p.Add("SendIt", TypeInfos::Integer).Write<&TKruvoMessage::SetSendIt>();
}

LHP_IMPLEMENT_CLASS(TKruvoMessage, TElement, "Elements", &TKruvoMessage::DeclareProperties)

TKruvoMessage* TKruvoMessage::CreateAll(int32_t aMessage, TElement* aSender, TElement* aReceiver,
                                        TElement* aData, bool KillData)
{
    auto* m = new TKruvoMessage;
    m->InitAll(aMessage, aSender, aReceiver, aData, KillData);
    return m;
}

void TKruvoMessage::InitAll(int32_t aMessage, TElement* aSender, TElement* aReceiver,
                            TElement* aData, bool KillData)
{
    FMessage = aMessage;
    FSender = aSender;
    FReceiver = aReceiver;
    SetData(aData);
    SetKillData(KillData);
    FTime = NowAsDateTime();
}

void TKruvoMessage::ClaimPayload()
{
    if (!FPayloadClaim && FKillData && FData)
        FPayloadClaim = HoldPayload(FData);
}

// Giving up the payload by a property write leaves it alone: only freeing
// the message frees its payload.
void TKruvoMessage::DropPayloadClaim()
{
    if (!FPayloadClaim)
        return;
    auto& claims = PayloadClaims();
    auto it = claims.find(FPayloadClaim);
    FPayloadClaim = 0;
    if (it != claims.end() && --it->second <= 0)
        claims.erase(it);
}

void TKruvoMessage::SetData(TElement* aData)
{
    if (aData == FData)
        return;
    DropPayloadClaim();
    FData = aData;
    ClaimPayload();
}

void TKruvoMessage::SetKillData(bool aKill)
{
    if (aKill == FKillData)
        return;
    DropPayloadClaim();
    FKillData = aKill;
    ClaimPayload();
}

void TKruvoMessage::Send()
{
    const uint32_t handle = ObjectHandle(this);
    ++InFlight()[handle];
    lhp::AppMessageQueue::Instance().Send({lhp::kFrameworkMessage, lhp::kFrameworkSignature, this, handle});
}

void TKruvoMessage::Post()
{
    const uint32_t handle = ObjectHandle(this);
    ++InFlight()[handle];
    lhp::AppMessageQueue::Instance().Post({lhp::kFrameworkMessage, lhp::kFrameworkSignature, this, handle});
}

void TKruvoMessage::SetPostIt(int32_t aMessage)
{
    if (aMessage != 0)
        FMessage = aMessage;
    Post();
}

void TKruvoMessage::SetSendIt(int32_t aMessage)
{
    if (aMessage != 0)
        FMessage = aMessage;
    Send();  // may free this message: nothing after it
}

void TKruvoMessage::Destroy()
{
    InFlight().erase(ObjectHandle(this));
    if (FPayloadClaim) {
        const uint32_t data = FPayloadClaim;
        FPayloadClaim = 0;
        FData = nullptr;
        ReleasePayload(data);
    }
    inherited::Destroy();
}

// ---- TKruvoTextMessage ----

void TKruvoTextMessage::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Text", TypeInfos::String).Field<&TKruvoTextMessage::FMessageText>();
}

LHP_IMPLEMENT_CLASS(TKruvoTextMessage, TKruvoMessage, "Elements",
                    &TKruvoTextMessage::DeclareProperties)

TKruvoTextMessage* TKruvoTextMessage::CreateAll(int32_t aMessage, TElement* aSender,
                                                TElement* aReceiver, const QString& aText)
{
    auto* m = new TKruvoTextMessage;
    m->InitAll(aMessage, aSender, aReceiver, nullptr, false);
    m->FMessageText = aText;
    return m;
}

// ---- start-up ----

void InstallFrameworkMessaging()
{
    TElementMessaging& hooks = ElementMessaging();
    hooks.Dispatch = &Dispatch;
    hooks.DispatchText = &DispatchText;
    hooks.Code = &Code;
    hooks.SetReceiver = &SetReceiver;
    hooks.HoldPayload = &HoldPayload;
    hooks.ReleasePayload = &ReleasePayload;
    lhp::AppMessageQueue::Instance().SetRelease(&ReleaseDispatched);
}
