// Entities: lists, shared ownership and freeing, finding, counting.
#include <gtest/gtest.h>

#include <vector>

#include "framework/EntityLife.h"
#include "platform/UserInteraction.h"
#include "tests/framework/SampleClasses.h"

namespace {

QStringList Names(TEntity* e)
{
    QStringList names;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        names << (e->Get(i) ? e->Get(i)->GetName() : QString("-"));
    return names;
}

TOwnerElement* Named(const char* name)
{
    auto* e = new TOwnerElement;
    e->SetName(name);
    return e;
}

// An element whose owner bookkeeping fails while `failing` is set.
class TVadnyClen : public TOwnerElement {
    LHP_CLASS(TVadnyClen, TOwnerElement)
public:
    bool failing = false;
    void RemoveOwner(TEntity* aOwner) override
    {
        if (failing)
            throw Exception("RemoveOwner");
        inherited::RemoveOwner(aOwner);
    }
};

// Elements that count their destructions, plain and owner-keeping.
int g_destroyed = 0;

class TPocitanyPrvek : public TElement {
    LHP_CLASS(TPocitanyPrvek, TElement)
public:
    void Destroy() override
    {
        ++g_destroyed;
        inherited::Destroy();
    }
};

class TPocitanyVlastneny : public TOwnerElement {
    LHP_CLASS(TPocitanyVlastneny, TOwnerElement)
public:
    void Destroy() override
    {
        ++g_destroyed;
        inherited::Destroy();
    }
};

// The kinds of list place that can hold an element.
enum class Misto { Vlastnik, Entita, Rychly, Put };
const char* MistoName(Misto m)
{
    switch (m) {
    case Misto::Vlastnik: return "owner entity";
    case Misto::Entita: return "plain entity";
    case Misto::Rychly: return "quick list";
    case Misto::Put: return "Put place";
    }
    return "";
}

TEntity* NewHolder(Misto m, TElement* e)
{
    TEntity* list = nullptr;
    switch (m) {
    case Misto::Vlastnik: list = new TOwnerEntity; break;
    case Misto::Entita: list = new TEntity; break;
    case Misto::Rychly: list = new TQuickEntity; break;
    case Misto::Put: list = new TOwnerEntity; break;
    }
    if (m == Misto::Put)
        list->Put(0, e);
    else
        list->AddElement(e);
    return list;
}

// How a list lets go of what it holds: the list's own freeing and destruction.
enum class Uvolneni { Free, FreeElement, HardFreeAll, FastFreeAll };
const char* UvolneniName(Uvolneni u)
{
    switch (u) {
    case Uvolneni::Free: return "Free";
    case Uvolneni::FreeElement: return "FreeElement";
    case Uvolneni::HardFreeAll: return "HardFreeAll";
    case Uvolneni::FastFreeAll: return "FastFreeAll";
    }
    return "";
}

void Release(TEntity* list, Uvolneni u, TElement* e)
{
    switch (u) {
    case Uvolneni::Free: break;
    case Uvolneni::FreeElement: list->FreeElement(e); break;
    case Uvolneni::HardFreeAll: list->HardFreeAll(); break;
    case Uvolneni::FastFreeAll: list->FastFreeAll(); break;
    }
    list->Free();
}

}  // namespace

LHP_IMPLEMENT_CLASS(TVadnyClen, TOwnerElement, "EntitiesTest", nullptr)
LHP_IMPLEMENT_CLASS(TPocitanyPrvek, TElement, "EntitiesTest", nullptr)
LHP_IMPLEMENT_CLASS(TPocitanyVlastneny, TOwnerElement, "EntitiesTest", nullptr)

// Every kind of element, held by one list or shared by two of any kinds, let
// go through every way a list frees, in both orders: the element lives while
// any list holds it and is freed exactly once, by the last. Under the
// sanitizers a wrong free is a use after free or a double free.
TEST(EntityOwnership, EveryElementIsFreedOnceByTheLastListThatHoldsIt)
{
    const Misto mista[] = {Misto::Vlastnik, Misto::Entita, Misto::Rychly, Misto::Put};
    const Uvolneni zpusoby[] = {Uvolneni::Free, Uvolneni::FreeElement, Uvolneni::HardFreeAll,
                                Uvolneni::FastFreeAll};
    for (const bool keepsOwners : {false, true}) {
        for (const Uvolneni zpusob : zpusoby) {
            for (const Misto prvni : mista) {
                const auto make = [&]() -> TElement* {
                    if (keepsOwners)
                        return new TPocitanyVlastneny;
                    return new TPocitanyPrvek;
                };
                // Held by one list alone: freed with it.
                {
                    SCOPED_TRACE(testing::Message() << (keepsOwners ? "owner-keeping" : "plain")
                                                    << " alone in " << MistoName(prvni) << ", "
                                                    << UvolneniName(zpusob));
                    g_destroyed = 0;
                    TElement* e = make();
                    Release(NewHolder(prvni, e), zpusob, e);
                    EXPECT_EQ(g_destroyed, 1);
                }
                // Shared: the first list lets go, the second still holds it.
                for (const Misto druhe : mista) {
                    SCOPED_TRACE(testing::Message()
                                 << (keepsOwners ? "owner-keeping" : "plain") << " in "
                                 << MistoName(prvni) << " then " << MistoName(druhe) << ", "
                                 << UvolneniName(zpusob));
                    g_destroyed = 0;
                    TElement* e = make();
                    TEntity* a = NewHolder(prvni, e);
                    TEntity* b = NewHolder(druhe, e);
                    Release(a, zpusob, e);
                    EXPECT_EQ(g_destroyed, 0);
                    EXPECT_EQ(b->Get(0), e);
                    EXPECT_EQ(e->GetName(), e->ClassName());  // still whole
                    Release(b, zpusob, e);
                    EXPECT_EQ(g_destroyed, 1);
                }
            }
        }
    }
}

// A list that only forgets its places leaves the element to the others; the
// last place of an element that another list would have freed takes it along.
TEST(EntityOwnership, ForgettingThePlacesOfASharedElement)
{
    g_destroyed = 0;
    auto* e = new TPocitanyPrvek;
    auto* owner = new TOwnerEntity;
    auto* quick = new TQuickEntity;
    owner->AddElement(e);
    quick->AddElement(e);
    quick->SetClearIt(true);
    quick->Free();
    EXPECT_EQ(g_destroyed, 0);
    EXPECT_EQ(owner->Get(0), e);

    quick = new TQuickEntity;
    quick->AddElement(e);
    owner->Free();  // would free it, but the quick list holds it
    EXPECT_EQ(g_destroyed, 0);
    quick->SetClearIt(true);  // nobody else is left to free it
    EXPECT_EQ(g_destroyed, 1);
    quick->Free();

    // A place taken over by Put leaves the former element to its other list.
    g_destroyed = 0;
    auto* kept = new TPocitanyPrvek;
    Owned<TOwnerEntity> a(new TOwnerEntity);
    Owned<TOwnerEntity> b(new TOwnerEntity);
    a->AddElement(kept);
    b->AddElement(kept);
    b->Put(0, new TPocitanyPrvek);
    b.reset();
    EXPECT_EQ(g_destroyed, 1);
    EXPECT_EQ(a->Get(0), kept);
}

// Ownership cases run under the sanitizers: a missed free is a leak, a wrong
// one a use after free or a double free.
TEST(EntityOwnership, SharedElementSurvivesItsFirstOwner)
{
    auto* a = new TOwnerEntity;
    auto* b = new TOwnerEntity;
    TOwnerElement* x = Named("X");
    a->AddElement(x);
    b->AddElement(x);
    EXPECT_EQ(x->GetOwnersCount(), 2);

    a->FreeAll();
    EXPECT_EQ(a->GetCount(), 0);
    EXPECT_EQ(x->GetOwnersCount(), 1);
    EXPECT_EQ(x->GetOwnerEntity(0), b);

    // The same again through destruction: A held it too.
    a->AddElement(x);
    a->Free();
    EXPECT_EQ(x->GetOwnersCount(), 1);
    EXPECT_EQ(b->IndexOf(x), 0);
    b->Free();  // frees X
}

TEST(EntityOwnership, ElementAddedTwiceIsFreedOnce)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    TOwnerElement* x = Named("X");
    a->AddElement(x);
    a->AddElement(x);
    EXPECT_EQ(x->GetOwnersCount(), 2);
    a->FreeAll();
    EXPECT_EQ(a->GetCount(), 0);

    // Plain elements keep no owners: listed twice, still freed once.
    auto* plain = new TElement;
    a->AddElement(plain);
    a->AddElement(plain);
    a->FreeAll();
    a->AddElement(plain = new TElement);
    a->AddElement(plain);
    a->HardFreeAll();
    a->AddElement(plain = new TElement);
    a->AddElement(plain);
    a->FastFreeAll();
    EXPECT_EQ(a->GetCount(), 0);
}

TEST(EntityOwnership, ElementOwnedElsewhereIsNeverFreedByAListThatHoldsIt)
{
    auto* owner = new TOwnerEntity;
    TOwnerElement* x = Named("X");
    owner->AddElement(x);

    // A quick list holds it without becoming an owner.
    auto* quick = new TQuickEntity;
    quick->AddElement(x);
    quick->AddElement(new TElement);  // held by the quick list alone: freed with it
    EXPECT_EQ(x->GetOwnersCount(), 1);
    quick->Free();
    EXPECT_EQ(x->GetOwnersCount(), 1);

    // Put places it without owner registration.
    auto* other = new TOwnerEntity;
    other->Put(0, x);
    EXPECT_EQ(other->GetCount(), 1);
    other->FreeElementIndex(0);
    EXPECT_EQ(other->GetCount(), 0);
    other->Put(0, x);
    other->Free();
    EXPECT_EQ(owner->IndexOf(x), 0);
    EXPECT_EQ(x->GetName(), "X");
    owner->Free();
}

// An owner-keeping element with no owner at all, placed by Put alone, is the
// list's to free, whichever way the list lets go of it; one that has an owner
// besides stays with that owner.
TEST(EntityOwnership, OwnerlessElementPlacedByPutIsFreedWithItsList)
{
    for (const bool vlastnik : {false, true}) {
        for (const bool celySeznam : {false, true}) {
            SCOPED_TRACE(testing::Message() << "vlastnik " << vlastnik << ", celySeznam " << celySeznam);
            auto* owner = new TOwnerEntity;
            TOwnerElement* x = Named("X");
            auto* sub = new TOwnerEntity;
            if (vlastnik) {
                owner->AddElement(x);
                owner->AddElement(sub);
            }
            const uint32_t hx = ObjectHandle(x);
            const uint32_t hsub = ObjectHandle(sub);
            auto* list = new TOwnerEntity;
            list->Put(0, x);
            list->Elements().Add(nullptr);
            list->Put(1, sub);
            if (celySeznam) {
                list->FreeAll();
            } else {
                list->FreeElementIndex(1);
                list->FreeElementIndex(0);
            }
            EXPECT_EQ(list->GetCount(), 0);
            EXPECT_EQ(ObjectFromHandle(hx) != nullptr, vlastnik);
            EXPECT_EQ(lhp::IsEntityAlive(sub, hsub), vlastnik);
            if (vlastnik) {
                EXPECT_EQ(x->GetOwnersCount(), 1);
                EXPECT_EQ(sub->GetOwnersCount(), 1);
            }
            list->Free();
            owner->Free();
        }
    }
}

TEST(EntityOwnership, FreeElementFreesWhatTheEntityHoldsAlone)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    Owned<TOwnerEntity> b(new TOwnerEntity);
    TOwnerElement* alone = Named("Alone");
    TOwnerElement* shared = Named("Shared");
    a->AddElement(alone);
    a->AddElement(shared);
    b->AddElement(shared);
    a->FreeElement(alone);  // its destruction asks A to remove it again: no change
    EXPECT_EQ(Names(a.get()), QStringList{"Shared"});
    a->FreeElement(shared);
    EXPECT_EQ(a->GetCount(), 0);
    EXPECT_EQ(shared->GetOwnersCount(), 1);
    // Not in the list: nothing happens.
    a->FreeElement(shared);
    EXPECT_EQ(b->IndexOf(shared), 0);
    b->SetPropertyStringByName("ElementToFree", QString::number(ObjectHandle(shared)));
    EXPECT_EQ(b->GetCount(), 0);
}

TEST(EntityOwnership, DestroyedEntityLeavesItsOwnersAndFreesWhatItHeldAlone)
{
    Owned<TOwnerEntity> top1(new TOwnerEntity);
    Owned<TOwnerEntity> top2(new TOwnerEntity);
    auto* middle = new TOwnerEntity;
    top1->AddElement(middle);
    top2->AddElement(middle);
    top2->AddElement(middle);
    middle->AddElement(Named("Own"));
    middle->Free();
    EXPECT_EQ(top1->GetCount(), 0);
    EXPECT_EQ(top2->GetCount(), 0);
}

TEST(EntityOwnership, ClearedEntityLeavesNoDanglingOwner)
{
    auto* a = new TOwnerEntity;
    TOwnerElement* x = Named("X");
    a->AddElement(x);
    a->Clear();  // no owner bookkeeping: X still lists A
    a->Free();
    EXPECT_EQ(x->GetOwnerEntity(0), nullptr);
    x->Free();  // must not reach the freed A
}

TEST(EntityOwnership, FreeAllOfALargeEntityLetsMessagesRunOnce)
{
    lhp::ScopedRecordingUI ui;
    Owned<TOwnerEntity> a(new TOwnerEntity);
    for (int i = 0; i < 201; ++i)
        a->AddElement(new TNameElement);
    a->FreeAll();
    EXPECT_EQ(ui->PendingRuns(), 1);
    for (int i = 0; i < 200; ++i)
        a->AddElement(new TNameElement);
    a->FreeAll();
    EXPECT_EQ(ui->PendingRuns(), 1);

    // HardFreeAll takes the same first steps.
    for (int i = 0; i < 201; ++i)
        a->AddElement(new TNameElement);
    a->HardFreeAll();
    EXPECT_EQ(a->GetCount(), 0);
    EXPECT_EQ(ui->PendingRuns(), 2);
    for (int i = 0; i < 200; ++i)
        a->AddElement(new TNameElement);
    a->HardFreeAll();
    EXPECT_EQ(ui->PendingRuns(), 2);
}

TEST(EntityList, FailedOwnerRemovalOnlyBeepsAndStillRemoves)
{
    lhp::ScopedRecordingUI ui;
    Owned<TOwnerEntity> a(new TOwnerEntity);
    auto* x = new TVadnyClen;
    auto* y = new TVadnyClen;
    a->AddElement(x);
    a->AddElement(y);
    x->failing = true;
    y->failing = true;

    a->RemoveElement(x);
    EXPECT_EQ(ui->Beeps(), 1);
    EXPECT_EQ(a->IndexOf(x), -1);
    a->RemoveElementIndex(0);  // y, by position: the same
    EXPECT_EQ(ui->Beeps(), 2);
    EXPECT_EQ(a->GetCount(), 0);

    for (TVadnyClen* e : {x, y}) {
        e->failing = false;
        e->RemoveOwner(a.get());
        e->Free();
    }
}

TEST(EntityList, ListIsCreatedOnFirstUse)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    EXPECT_TRUE(a->NoElements());
    EXPECT_FALSE(a->HasList());
    EXPECT_EQ(a->Get(0), nullptr);
    EXPECT_TRUE(a->HasList());
    EXPECT_THROW(a->Get(0), EListError);

    Owned<TOwnerEntity> b(new TOwnerEntity);
    TOwnerElement* e = Named("E");
    b->InsertElement(3, e);  // no list yet: ignored
    EXPECT_FALSE(b->HasList());
    EXPECT_EQ(e->GetOwnersCount(), 0);
    b->InsertElement(0, e);
    EXPECT_EQ(b->IndexOf(e), 0);
    EXPECT_EQ(e->GetOwnersCount(), 1);
    Owned<TOwnerElement> f(Named("F"));
    EXPECT_THROW(b->InsertElement(5, f.get()), EListError);
    EXPECT_EQ(f->GetOwnersCount(), 0);
    b->AddElement(nullptr);
    EXPECT_EQ(b->GetCount(), 1);
    EXPECT_EQ(b->GetLastIndex(), 0);
}

TEST(EntityList, RemoveExchangeAndCopyOperations)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    TOwnerElement* x = Named("X");
    TOwnerElement* y = Named("Y");
    TOwnerElement* z = Named("Z");
    a->AddElement(x);
    a->AddElement(y);
    a->AddElement(z);
    a->ExchangeElements(x, z);
    EXPECT_EQ(Names(a.get()), (QStringList{"Z", "Y", "X"}));
    a->ExchangeElementsIndex(0, 1);
    EXPECT_EQ(Names(a.get()), (QStringList{"Y", "Z", "X"}));

    Owned<TOwnerEntity> b(new TOwnerEntity);
    b->GetElements(a.get(), 1, 2);
    EXPECT_EQ(Names(b.get()), (QStringList{"Z", "X"}));
    b->GetElements(a.get(), 2, 1);
    EXPECT_EQ(b->GetCount(), 2);
    b->SetPropertyStringByName("AddAllFromRev", QString::number(ObjectHandle(a.get())));
    EXPECT_EQ(Names(b.get()), (QStringList{"Z", "X", "X", "Z", "Y"}));
    EXPECT_EQ(x->GetOwnersCount(), 3);

    b->RemoveElement(x);  // the first occurrence
    EXPECT_EQ(Names(b.get()), (QStringList{"Z", "X", "Z", "Y"}));
    EXPECT_EQ(x->GetOwnersCount(), 2);
    b->RemoveElementIndex(99);
    b->RemoveElementIndex(0);
    EXPECT_EQ(Names(b.get()), (QStringList{"X", "Z", "Y"}));
    b->SetPropertyStringByName("ElementToRemove", QString::number(ObjectHandle(y)));
    EXPECT_EQ(Names(b.get()), (QStringList{"X", "Z"}));
    b->SetPropertyStringByName("NextElement", QString::number(ObjectHandle(y)));
    EXPECT_EQ(Names(b.get()), (QStringList{"X", "Z", "Y"}));
    EXPECT_EQ(b->GetPropertyIntByName("Count"), 3);
    EXPECT_EQ(b->GetPropertyIntByName("LastIndex"), 2);
    EXPECT_EQ(b->GetClassCount(TOwnerElement::StaticClass()), 3);
    EXPECT_EQ(b->GetClassCount(TEntity::StaticClass()), 0);
}

TEST(EntityFind, ByNameClassAndProperty)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    a->AddElement(Named("Žlutý Smrk"));
    auto* s = new TStringEntity;
    s->SetName("Hodnota");
    s->FValue = "Abc";
    a->AddElement(s);
    EXPECT_EQ(a->FindElementName("žlutý smrk")->GetName(), "Žlutý Smrk");
    EXPECT_EQ(a->FindElementName("Neni"), nullptr);
    EXPECT_EQ(a->FindElementClass(TStringEntity::StaticClass()), s);
    EXPECT_EQ(a->FindElementByProperty("Value", "aBC"), s);
    EXPECT_EQ(a->FindElementByProperty("hodnota"), s);
    EXPECT_EQ(a->FindOrCreateElementName(TStringEntity::StaticClass(), "HODNOTA"), s);
    TElement* created = a->FindOrCreateElementName(TStringEntity::StaticClass(), "Nova");
    EXPECT_EQ(created->ClassType(), TStringEntity::StaticClass());
    EXPECT_EQ(a->IndexOf(created), 2);

    TElement* byClassName = a->CreateElement("TStringEntity", "Jmenem");
    ASSERT_NE(byClassName, nullptr);
    EXPECT_EQ(byClassName->GetName(), "Jmenem");
    EXPECT_EQ(a->CreateElement("TNeni", "x"), nullptr);
}

TEST(EntityFind, AliasesAndFieldExchange)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    TOwnerElement* first = Named("Prvni");
    a->SetElement("vstup", first);
    EXPECT_EQ(a->GetElement("VSTUP"), first);
    EXPECT_EQ(a->GetElement("Prvni"), first);  // by name when no alias
    TOwnerElement* second = Named("Druhy");
    a->SetElement("vstup", second);  // the former element goes through FreeElement
    EXPECT_EQ(a->GetElement("vstup"), second);
    EXPECT_EQ(a->IndexOf(first), -1);

    TElement* field = nullptr;
    TOwnerElement* third = Named("Treti");
    a->ExchangeFieldElement(field, third);
    EXPECT_EQ(field, third);
    EXPECT_EQ(a->IndexOf(third), 2);
    a->ExchangeFieldElement(field, third);  // unchanged
    EXPECT_EQ(third->GetOwnersCount(), 1);
    TOwnerElement* fourth = Named("Ctvrty");
    a->ExchangeFieldElement(field, fourth);  // the third is freed
    EXPECT_EQ(field, fourth);
    EXPECT_EQ(a->FindElementName("Treti"), nullptr);
}

TEST(EntityNames, SubEntitiesInsertedByName)
{
    Owned<TOwnerEntity> a(new TOwnerEntity);
    TEntity* unnamed = a->CreateSubEntity(TOwnerEntity::StaticClass(), "");
    EXPECT_EQ(unnamed->GetName(), "no name");
    EXPECT_EQ(a->CreateSubEntity(TOwnerEntity::StaticClass(), ""), unnamed);
    a->FreeAll();
    for (const char* n : {"b", "a", "c"})
        a->CreateSubEntity(TStringEntity::StaticClass(), n);
    EXPECT_EQ(Names(a.get()), (QStringList{"a", "b", "c"}));
    auto* equal = new TStringEntity;
    equal->SetName("a");
    equal->FValue = "second";
    a->InsertByName(equal);
    EXPECT_EQ(a->IndexOf(equal), 1);
    // By character codes: capitals before small letters.
    a->InsertByName(Named("B"));
    EXPECT_EQ(Names(a.get()), (QStringList{"B", "a", "a", "b", "c"}));
}

TEST(EntityCounting, WholeCountCountsEveryEntryOnce)
{
    Owned<TOwnerEntity> e(new TOwnerEntity);
    auto* f = new TOwnerEntity;
    TOwnerElement* x = Named("X");
    e->AddElement(x);
    e->AddElement(f);
    f->AddElement(x);
    EXPECT_EQ(e->WholeCount(), 3);
    EXPECT_EQ(e->GetPropertyIntByName("WholeCount"), 3);
    EXPECT_EQ(x->FID, PassMark);
}

TEST(EntityEnvelope, EnvelopeSharesOwnedElementsAndWrapsTheOthers)
{
    Owned<TOwnerEntity> e(new TOwnerEntity);
    e->SetName("Celek");
    TOwnerElement* owned = Named("Vlastneny");
    e->AddElement(owned);
    auto* loose = new TNameElement;  // keeps no owners
    loose->SetName("Volny");
    e->AddElement(loose);

    Owned<TElement> envelopeElement(e->CreateEnvelope());
    auto* envelope = dynamic_cast<TOwnerEntity*>(envelopeElement.get());
    ASSERT_NE(envelope, nullptr);
    EXPECT_EQ(envelope->GetName(), "Obálka: Celek");
    EXPECT_EQ(envelope->FID, 0);
    ASSERT_EQ(envelope->GetCount(), 2);
    EXPECT_EQ(envelope->Get(0), owned);
    EXPECT_EQ(owned->GetOwnersCount(), 2);
    EXPECT_NE(envelope->Get(1), loose);
    EXPECT_EQ(envelope->Get(1)->GetName(), "Obálka: Volny");
}

TEST(EntityEnvelope, EnvelopeEntityPassesOwnerSearchesUp)
{
    Owned<TStringEntity> owner(new TStringEntity);
    owner->SetName("Technologie");
    auto* envelope = new TEnvelopeEntity;
    owner->AddElement(envelope);
    EXPECT_EQ(envelope->FOwner, owner.get());
    EXPECT_EQ(envelope->GetOwnersCount(), 0);
    auto* tool = new TOwnerEntity;
    envelope->AddElement(tool);
    EXPECT_EQ(envelope->FindOwnerClass(TStringEntity::StaticClass()), owner.get());
    EXPECT_EQ(envelope->FindClassInOwners(TStringEntity::StaticClass()), owner.get());
    EXPECT_EQ(tool->FindOwnerName("Technologie"), owner.get());
    EXPECT_EQ(tool->FindOwnerClass(TStringEntity::StaticClass()), owner.get());
}

TEST(EntityQuick, ClearItEmptiesWithoutFreeing)
{
    Owned<TOwnerEntity> owner(new TOwnerEntity);
    Owned<TQuickEntity> quick(new TQuickEntity);
    TOwnerElement* x = Named("X");
    owner->AddElement(x);
    quick->AddElement(x);
    quick->InsertElement(0, x);
    EXPECT_EQ(quick->GetCount(), 2);
    EXPECT_EQ(x->GetOwnersCount(), 1);
    quick->SetPropertyBooleanByName("ClearIt", true);
    EXPECT_EQ(quick->GetCount(), 0);
    EXPECT_EQ(owner->IndexOf(x), 0);
}

// Liveness is known by handle: an owner entry is followed only while its
// entity, with the handle it had when it was entered, is alive.
TEST(EntityOwnership, OwnerEntriesAreKnownByHandleNotByAddress)
{
    auto* a = new TOwnerEntity;
    Owned<TOwnerEntity> b(new TOwnerEntity);
    const uint32_t handleA = ObjectHandle(a);
    EXPECT_TRUE(lhp::IsEntityAlive(a, handleA));
    EXPECT_FALSE(lhp::IsEntityAlive(a, ObjectHandle(b.get())));  // the address alone proves nothing
    EXPECT_FALSE(lhp::IsEntityAlive(b.get(), handleA));

    TOwnerElement* x = Named("X");
    a->AddElement(x);
    a->Clear();  // no owner bookkeeping: X still lists A
    a->Free();
    EXPECT_FALSE(lhp::IsEntityAlive(a, handleA));
    EXPECT_EQ(x->GetOwnersCount(), 1);
    EXPECT_EQ(x->GetOwnerEntity(0), nullptr);
    x->Free();
}

// Entities made and freed in waves, as trees are loaded and let go: every
// freed one stays dead under its handle, also once newer entities have
// taken its memory and its part of the handle table, while the ones kept
// through the waves stay alive and found.
TEST(EntityOwnership, FreedEntitiesStayDeadThroughWavesOfNewOnes)
{
    const int before = lhp::LiveEntityCount();
    struct Made {
        TOwnerEntity* entity;
        uint32_t handle;
    };
    std::vector<Made> kept;
    std::vector<Made> freed;
    for (int wave = 0; wave < 4; ++wave) {
        std::vector<Made> made;
        for (int i = 0; i < 1500; ++i) {
            auto* e = new TOwnerEntity;
            made.push_back({e, ObjectHandle(e)});
        }
        kept.push_back(made[wave * 7]);
        for (const Made& m : made)
            if (m.entity != kept.back().entity) {
                freed.push_back(m);
                m.entity->Free();
            }
        for (const Made& m : freed) {
            EXPECT_EQ(ObjectFromHandle(m.handle), nullptr);
            EXPECT_FALSE(lhp::IsEntityAlive(m.entity, m.handle));
        }
        for (const Made& m : kept) {
            EXPECT_EQ(ObjectFromHandle(m.handle), m.entity);
            EXPECT_TRUE(lhp::IsEntityAlive(m.entity, m.handle));
        }
        EXPECT_EQ(lhp::LiveEntityCount(), before + static_cast<int>(kept.size()));
    }
    for (const Made& m : kept)
        m.entity->Free();
    EXPECT_EQ(lhp::LiveEntityCount(), before);
}
