// Message elements: what elements tell each other about events (a task
// started or ended, progress, a diagnostic text). A message is handed to the
// application window's message queue as the framework window message; the
// window passes it to no element, and the queue's release hook frees it after
// dispatch unless an entity holds it.
#pragma once

#include "framework/Elements.h"

// Message codes in use.
enum : int32_t {
    tm_StartTask = 0,
    tm_EndTask = 1,
    tm_QuitTask = 2,
    tm_Done = 3,
};

class TKruvoMessage : public TElement {
    LHP_CLASS(TKruvoMessage, TElement)
public:
    // ID -1 and Time the current local date and time.
    TKruvoMessage();
    static void DeclareProperties(PropertyTableBuilder& p);

    static TKruvoMessage* CreateAll(int32_t aMessage, TElement* aSender, TElement* aReceiver,
                                    TElement* aData, bool KillData);
    // The values of CreateAll on an instance of a descendant class.
    void InitAll(int32_t aMessage, TElement* aSender, TElement* aReceiver, TElement* aData,
                 bool KillData);

    TRef<TElement> FSender;
    TRef<TElement> FReceiver;
    int32_t FMessage = 0;
    TRef<TElement> FData;
    bool FKillData = false;
    double FTime = 0;  // days since 30.12.1899 with the time of day as the fraction

    // Delivers the framework window message synchronously / queues it. The
    // caller must not touch the message afterwards unless it holds it in an
    // entity: a message nobody holds is freed once dispatched.
    void Send();
    void Post();

    void SetData(TElement* aData);
    void SetKillData(bool aKill);
    // Write-only actions: a non-zero value becomes the code, then the message
    // posts or sends itself.
    void SetPostIt(int32_t aMessage);
    void SetSendIt(int32_t aMessage);

    // The list places that hold the message (see Elements.h): the queue
    // must not free a held message.
    int32_t HolderCount() const { return HandleHolderCount(this); }

    void Destroy() override;

private:
    void ClaimPayload();
    void DropPayloadClaim();
    uint32_t FPayloadClaim = 0;  // the handle of the payload this message claims
};

class TKruvoTextMessage : public TKruvoMessage {
    LHP_CLASS(TKruvoTextMessage, TKruvoMessage)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    // A text message without Data.
    static TKruvoTextMessage* CreateAll(int32_t aMessage, TElement* aSender, TElement* aReceiver,
                                        const QString& aText);

    QString FMessageText;
};

// Installs the elements' message hooks and the queue's release hook.
void InstallFrameworkMessaging();
