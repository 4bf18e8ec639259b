/*
 * Implements the sample tools and a recorder of framework messages. Each tool's DoIt runs the
 * inherited step first and then sets Output: to a fixed property, to the Input entity's first
 * element, or to the Input itself. SeenMessages installs an observer on the application message
 * queue for as long as it lives. For each message it copies what the message carries into a
 * SeenMessage record, so tests can check it afterwards.
 */
#include "tests/framework/SampleTools.h"

#include "platform/AppMessages.h"

void TPevnyVystup::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TElement>("Cil").Field<&TPevnyVystup::FCil>();
    p.Add("Cislo", TypeInfos::Integer).Field<&TPevnyVystup::FCislo>();
    p.Add("Popis", TypeInfos::String).Field<&TPevnyVystup::FPopis>();
}

LHP_IMPLEMENT_CLASS(TPevnyVystup, TTool, "SampleTools", &TPevnyVystup::DeclareProperties)
LHP_IMPLEMENT_CLASS(TPrvniPrvek, TTool, "SampleTools", nullptr)
LHP_IMPLEMENT_CLASS(TZapisovac, TTool, "SampleTools", nullptr)

void TPevnyVystup::DoIt()
{
    inherited::DoIt();
    // Output becomes FCil even when FCil is null.
    SetOutput(FCil);
}

void TPrvniPrvek::DoIt()
{
    inherited::DoIt();
    auto* entity = dynamic_cast<TEntity*>(FInPut);
    // An Input that is not an entity, or an empty entity, gives a null Output.
    SetOutput(entity && !entity->NoElements() ? entity->Get(0) : nullptr);
}

void TZapisovac::DoIt()
{
    inherited::DoIt();
    // A null Input is recorded as "-", so the list still holds one entry per run.
    FVidene << (FInPut ? FInPut->GetName() : QStringLiteral("-"));
    SetOutput(FInPut);
}

void RegisterSampleTools()
{
    RegisterKruvoClass(TPevnyVystup::StaticClass());
    RegisterKruvoClass(TPrvniPrvek::StaticClass());
    RegisterKruvoClass(TZapisovac::StaticClass());
}

SeenMessages::SeenMessages()
{
    lhp::AppMessageQueue& queue = lhp::AppMessageQueue::Instance();
    // Draining before the observer is set keeps messages queued earlier out of the record.
    queue.Drain();
    queue.SetObserver([this](const lhp::AppMessage& m, bool posted) {
        // lParam is taken as a TKruvoMessage; fields of the subclasses are copied only once
        // dynamic_cast confirms the type, and otherwise stay empty or zero.
        auto* k = static_cast<TKruvoMessage*>(m.lParam);
        SeenMessage s{posted, k->ClassName(), k->FMessage, k->FSender, k->FReceiver, {}, {}, 0, 0, 0};
        if (auto* t = dynamic_cast<TKruvoTextMessage*>(k))
            s.text = t->FMessageText;
        if (auto* p = dynamic_cast<TProgressMessage*>(k)) {
            s.processName = p->FProcessName;
            s.minProgress = p->FMinProgress;
            s.maxProgress = p->FMaxProgress;
            s.progress = p->FProgress;
        }
        seen_.push_back(s);
    });
}

SeenMessages::~SeenMessages()
{
    lhp::AppMessageQueue& queue = lhp::AppMessageQueue::Instance();
    // Draining while the observer is still installed records the remaining messages; the observer
    // is removed afterwards so the lambda never refers to a destroyed object.
    queue.Drain();
    queue.SetObserver(nullptr);
}

QStringList SeenMessages::Texts() const
{
    QStringList texts;
    for (const SeenMessage& m : seen_)
        if (m.className == QLatin1String("TKruvoTextMessage"))
            texts << m.text;
    return texts;
}

std::vector<int32_t> SeenMessages::Codes() const
{
    std::vector<int32_t> codes;
    for (const SeenMessage& m : seen_)
        codes.push_back(m.code);
    return codes;
}
