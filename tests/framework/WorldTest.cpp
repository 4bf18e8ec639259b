// The world: the adopted class registry, its parts made on first read, the
// replacing of parts, and the program-wide world made at start-up.
#include <gtest/gtest.h>

#include "framework/KruvoUtils.h"
#include "framework/Startup.h"
#include "framework/World.h"
#include "platform/UserInteraction.h"
#include "tests/framework/SampleTools.h"

namespace {

QStringList Names(TEntity* e)
{
    QStringList names;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        names << e->Get(i)->GetName();
    return names;
}

}  // namespace

TEST(World, NewWorldHoldsTheRegistryAndMakesItsPartsOnFirstRead)
{
    TKruvoClasses* registry = ProgramKruvoClasses();
    const int32_t registryOwners = registry->GetOwnersCount();
    {
        Owned<TWorld> world(new TWorld);
        EXPECT_EQ(world->FID, -1);
        EXPECT_EQ(Names(world.get()), QStringList{"ObjectClasses"});
        EXPECT_EQ(world->GetObjectClasses(), registry);
        EXPECT_EQ(registry->GetOwnersCount(), registryOwners + 1);

        world->GetSystemRegister();
        EXPECT_EQ(Names(world.get()), (QStringList{"ObjectClasses", "System register"}));
        EXPECT_EQ(world->GetSystemRegister(), world->Get(1));
        const QString placeText = world->GetPropertyStringByName("WorkPlace");
        EXPECT_EQ(placeText, QString::number(ObjectHandle(world->Get(2))));
        world->GetObjectModel();
        EXPECT_EQ(Names(world.get()),
                  (QStringList{"ObjectClasses", "System register", "Work place", "Object model"}));
        EXPECT_EQ(world->Get(3)->ClassName(), "TObjectModel");

        // Writing ObjectClasses is ignored.
        Owned<TOwnerEntity> other(new TOwnerEntity);
        world->SetPropertyIntByName("ObjectClasses", static_cast<int32_t>(ObjectHandle(other.get())));
        EXPECT_EQ(world->GetObjectClasses(), registry);
    }
    // Freeing a world lets the registry go without freeing it.
    EXPECT_EQ(ProgramKruvoClasses(), registry);
    EXPECT_EQ(registry->GetOwnersCount(), registryOwners);
    EXPECT_EQ(GetKruvoClass("TWorld"), TWorld::StaticClass());
    EXPECT_NE(registry->GetKruvoClassByName("TObjectModel"), nullptr);
    EXPECT_EQ(registry->GetKruvoClassByName("TWorkPlace"), nullptr);  // not registered
}

TEST(World, SettingAPartFreesThePreviousOne)
{
    Owned<TWorld> world(new TWorld);
    EXPECT_EQ(world->GetMainTool(), nullptr);
    auto* first = new TTechnology;
    world->SetMainTool(first);
    const uint32_t firstHandle = ObjectHandle(first);
    auto* second = new TTechnology;
    world->SetPropertyIntByName("MainTool", static_cast<int32_t>(ObjectHandle(second)));
    EXPECT_EQ(ObjectFromHandle(firstHandle), nullptr);  // the world was its only owner
    EXPECT_EQ(world->GetMainTool(), second);
    world->SetMainTool(second);
    EXPECT_EQ(world->GetMainTool(), second);

    // A part that someone else holds too survives its replacement.
    Owned<TOwnerEntity> keeper(new TOwnerEntity);
    auto* shared = new TSystemRegister;
    keeper->AddElement(shared);
    world->SetSystemRegister(shared);
    world->SetSystemRegister(new TSystemRegister);
    EXPECT_EQ(keeper->Get(0), shared);
    EXPECT_EQ(shared->GetOwnersCount(), 1);

    auto* place = new TWorkPlace;
    world->SetWorkPlace(place);
    EXPECT_EQ(world->GetWorkPlace(), place);
    auto* model = new TObjectModel;
    world->SetObjectModel(model);
    EXPECT_EQ(world->GetObjectModel(), model);
    EXPECT_EQ(world->GetCount(), 5);
}

TEST(World, ApplicationSettings)
{
    Owned<TWorld> world(new TWorld);
    const QString dir = world->GetPropertyStringByName("ApplicDir");
    EXPECT_TRUE(dir.endsWith('/'));
    EXPECT_EQ(dir, AdresarProgramu());
    EXPECT_TRUE(world->GetPropertyStringByName("ApplicExeName").startsWith(dir));
    EXPECT_EQ(world->GetPropertyStringByName("Application"), "");

    const char* names[] = {"ApplicHelpFile", "ApplicHint", "ApplicTitle"};
    for (const char* name : names) {
        const QString old = world->GetPropertyStringByName(name);
        world->SetPropertyStringByName(name, "hodnota");
        EXPECT_EQ(world->GetPropertyStringByName(name), "hodnota") << name;
        world->SetPropertyStringByName(name, old);
    }
    world->SetPropertyStringByName("ApplicHintPause", "800");
    EXPECT_EQ(world->GetApplicHintPause(), 800);
    world->SetApplicHintPause(500);

    auto* test = new TOwnerElement;
    world->SetPropertyIntByName("TestElement", static_cast<int32_t>(ObjectHandle(test)));
    EXPECT_EQ(WorldTestElement, test);
    WorldTestElement = nullptr;
    test->Free();
}

TEST(World, ExceptionHandlerShowsTheMessage)
{
    lhp::ScopedRecordingUI ui;
    Owned<TWorld> world(new TWorld);
    world->HandleException(nullptr, EConvertError("chyba"));
    EXPECT_EQ(ui->Messages(), QStringList{"World Level Error :chyba"});
}

TEST(World, StartUpMakesTheProgramWorldOnce)
{
    ASSERT_NE(World, nullptr);
    TWorld* made = World;
    lhp::CreateWorld();
    EXPECT_EQ(World, made);
    EXPECT_EQ(World->GetObjectClasses(), ProgramKruvoClasses());
    EXPECT_EQ(World->Get(0), ProgramKruvoClasses());
}

namespace {

// Counts the messages it handles and how often it is freed.
class TPrijemce : public TTechnology {
    LHP_CLASS(TPrijemce, TTechnology)
public:
    QList<int32_t> FKody;
    bool FVyhodit = false;
    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override
    {
        FKody << aMessage->FMessage;
        Handled = false;
        if (FVyhodit)
            throw EConvertError("selhalo");
    }
};

// A payload that notes when it is freed.
class TNaklad : public TOwnerElement {
    LHP_CLASS(TNaklad, TOwnerElement)
public:
    static int freed;
    void Destroy() override
    {
        ++freed;
        inherited::Destroy();
    }
};
int TNaklad::freed = 0;

lhp::AppMessage WindowMessage(TKruvoMessage* m, intptr_t signature = lhp::kFrameworkSignature)
{
    return {lhp::kFrameworkMessage, signature, m};
}

}  // namespace

LHP_IMPLEMENT_CLASS(TPrijemce, TTechnology, "WorldTest", nullptr)
LHP_IMPLEMENT_CLASS(TNaklad, TOwnerElement, "WorldTest", nullptr)

TEST(World, DeliversFrameworkMessagesAndFreesThem)
{
    SeenMessages seen;
    Owned<TWorld> world(new TWorld);
    Owned<TPrijemce> receiver(new TPrijemce);
    TNaklad::freed = 0;

    // To its receiver; the message goes with its payload afterwards.
    bool handled = true;
    TKruvoMessage* m = TKruvoMessage::CreateAll(5, nullptr, receiver.get(), new TNaklad, true);
    const uint32_t handle = ObjectHandle(m);
    world->HandleWinMessage(WindowMessage(m), handled);
    EXPECT_EQ(receiver->FKody, QList<int32_t>{5});
    EXPECT_FALSE(handled);  // as the receiver left it
    EXPECT_EQ(ObjectFromHandle(handle), nullptr);
    EXPECT_EQ(TNaklad::freed, 1);

    // Without a receiver and without a main tool it is only freed.
    m = TKruvoMessage::CreateAll(6, nullptr, nullptr, nullptr, false);
    world->HandleWinMessage(WindowMessage(m), handled);
    EXPECT_EQ(receiver->FKody.size(), 1);

    // Without a receiver it goes to the main tool, which becomes the receiver.
    auto* main = new TPrijemce;
    world->SetMainTool(main);
    m = TKruvoMessage::CreateAll(7, nullptr, nullptr, nullptr, false);
    world->HandleWinMessage(WindowMessage(m), handled);
    EXPECT_EQ(main->FKody, QList<int32_t>{7});

    // A failing receiver marks the window message handled; the failure goes no further.
    main->FVyhodit = true;
    handled = false;
    m = TKruvoMessage::CreateAll(8, nullptr, main, nullptr, false);
    EXPECT_NO_THROW(world->HandleWinMessage(WindowMessage(m), handled));
    EXPECT_TRUE(handled);
    m->Free();

    // Another signature or message number is left alone.
    m = TKruvoMessage::CreateAll(9, nullptr, receiver.get(), nullptr, false);
    handled = false;
    world->HandleWinMessage(WindowMessage(m, 124), handled);
    world->HandleWinMessage({lhp::kFrameworkMessage + 1, lhp::kFrameworkSignature, m}, handled);
    EXPECT_EQ(receiver->FKody.size(), 1);
    EXPECT_NE(ObjectFromHandle(ObjectHandle(m)), nullptr);
    m->Free();
}

TEST(World, PostedMessagesReachNoElement)
{
    // The program does not route the queue to the world: a posted message
    // for the main tool is released without being handled.
    SeenMessages seen;
    ASSERT_NE(World, nullptr);
    Owned<TPrijemce> receiver(new TPrijemce);
    receiver->PostMsg(3, receiver.get(), nullptr, false);
    lhp::AppMessageQueue::Instance().Drain();
    EXPECT_EQ(seen.Codes(), std::vector<int32_t>{3});
    EXPECT_TRUE(receiver->FKody.isEmpty());
}
