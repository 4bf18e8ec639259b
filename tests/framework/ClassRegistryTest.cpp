// The class registry: sorted entries, lookups, entries and instance bindings.
#include <gtest/gtest.h>

#include "platform/UserInteraction.h"
#include "tests/framework/SampleClasses.h"
#include "tests/support/Scoped.h"

namespace {

// Collects an entity's element names in list order, so a test can compare the registry's sort
// order with one expected list.
QStringList EntryNames(TEntity* e)
{
    QStringList names;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        names << e->Get(i)->GetName();
    return names;
}

// Makes a bare entry that has only a name, so the search tests can fill a registry with names that
// need no real class behind them.
TKruvoClass* NamedEntry(const char* name)
{
    auto* entry = new TKruvoClass;
    entry->SetName(name);
    return entry;
}

}  // namespace

TEST(ClassRegistry, PrivateRegistryKeepsNameOrderAndRegistrationIds)
{
    Owned<TKruvoClasses> registry(new TKruvoClasses);
    // Added in the order TB, TA, TC, so FID keeps that order (TB 0, TA 1, TC 2), while the list
    // itself stays sorted by name.
    registry->AddClass(TB::StaticClass());
    registry->AddClass(TA::StaticClass());
    registry->AddClass(TC::StaticClass());
    EXPECT_EQ(EntryNames(registry.get()), (QStringList{"TA", "TB", "TC"}));
    EXPECT_EQ(registry->Entry(0)->FID, 1);
    EXPECT_EQ(registry->Entry(1)->FID, 0);
    EXPECT_EQ(registry->Entry(2)->FID, 2);
    // TC, the last class added, is left as the actual entry.
    EXPECT_EQ(registry->FActualClass, registry->Entry(2));

    // Letter case is ignored; a found entry becomes the actual one.
    EXPECT_EQ(registry->GetClass("tb"), TB::StaticClass());
    // After the lookup of "tb", the actual entry is TB at index 1 and no longer TC.
    EXPECT_EQ(registry->FActualClass, registry->Entry(1));
    EXPECT_EQ(registry->GetClass("TD"), nullptr);
    try {
        // Where GetClass gives nullptr, FindClass throws, and its message names the missing class.
        registry->FindClass("TNeni");
        FAIL() << "no exception";
    } catch (const EClassNotFound& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Kruvo nenašel třídu TNeni"));
    }

    // No duplicate test: a second registration goes right after the first.
    TKruvoClass* again = registry->AddClass(TA::StaticClass());
    // The second TA goes to index 1, right after the first TA at 0, and takes the next
    // registration number, 3.
    EXPECT_EQ(registry->IndexOf(again), 1);
    EXPECT_EQ(again->FID, 3);

    // Without ShowProperties the entries have no children.
    EXPECT_EQ(registry->Entry(0)->GetCount(), 0);
    // SortByName reads "False", and writing "True" through the property leaves it unchanged; the
    // sorted placement above happened with it reading "False".
    EXPECT_EQ(registry->GetPropertyStringByName("SortByName"), "False");
    registry->SetPropertyStringByName("SortByName", "True");
    EXPECT_EQ(registry->GetPropertyStringByName("SortByName"), "False");
}

TEST(ClassRegistry, SearchByHalvingGivesTheInsertionPlace)
{
    Owned<TKruvoClasses> registry(new TKruvoClasses);
    int32_t at = 99;
    // A fresh registry has no entries, so a search gives -1 both as the index and as the insertion
    // place.
    EXPECT_EQ(registry->IndexOfName("TX", at), -1);
    EXPECT_EQ(at, -1);
    // Five names with a gap between each pair, so every probe either hits one of them or falls
    // between two.
    for (const char* n : {"TB", "TD", "TF", "TH", "TJ"})
        registry->AddKruvoClass(NamedEntry(n));
    // index is where the name is found, or -1. insertAt is where it would be inserted, or -1 once
    // that place lies past the last entry. For example, "TE" falls between TD (1) and TF (2), so
    // it gives -1 and 2. A found name gives the next index (TB 0 gives 1), except "TJ" at the end,
    // which gives -1.
    struct Case {
        const char* name;
        int32_t index;
        int32_t insertAt;
    } cases[] = {
        {"TA", -1, 0}, {"TB", 0, 1}, {"TC", -1, 1}, {"TD", 2 - 1, 2}, {"TE", -1, 2},
        {"tf", 2, 3},  {"TG", -1, 3}, {"TH", 3, 4}, {"TI", -1, 4},   {"TJ", 4, -1}, {"TK", -1, -1},
    };
    // Every case reuses at on the same registry, so each call has to set it again.
    for (const auto& c : cases) {
        EXPECT_EQ(registry->IndexOfName(c.name, at), c.index) << c.name;
        EXPECT_EQ(at, c.insertAt) << c.name;
    }
    // Czech collation: "ch" sorts after "h".
    Owned<TKruvoClasses> czech(new TKruvoClasses);
    // Added out of order; AddKruvoClass places each name by collation, giving TC, TH, TCh, TI.
    for (const char* n : {"TI", "TCh", "TH", "TC"})
        czech->AddKruvoClass(NamedEntry(n));
    EXPECT_EQ(EntryNames(czech.get()), (QStringList{"TC", "TH", "TCh", "TI"}));
}

TEST(ClassRegistry, ProgramRegistryHoldsTheFrameworkClasses)
{
    // Unlike a registry made with new, the program's registry is filled at start-up and gives its
    // entries property children.
    TKruvoClasses* registry = ProgramKruvoClasses();
    ASSERT_NE(registry, nullptr);
    EXPECT_TRUE(registry->FShowProperties);
    EXPECT_EQ(GetKruvoClass("towNerEntity"), TOwnerEntity::StaticClass());
    // For a name that is not in the program registry, GetKruvoClass gives nullptr while
    // FindKruvoClass throws.
    EXPECT_EQ(GetKruvoClass("TAliases"), nullptr);  // not registered
    EXPECT_EQ(GetKruvoClass("TKruvoInstance"), nullptr);
    EXPECT_EQ(FindKruvoClass("TKruvoClassProperty"), TKruvoClassProperty::StaticClass());
    EXPECT_THROW(FindKruvoClass("TNeni"), EClassNotFound);

    // Registration numbers follow the start-up order.
    const char* order[] = {"TElement",        "TNameElement",   "TOwnerElement", "TEntity",
                           "TNameEntity",     "TOwnerEntity",   "TEnvelopeEntity", "TQuickEntity",
                           "TKruvoMessage",   "TStringEntity",   "TYouShallNotPass", "TKruvoClass", "TKruvoClasses",
                           "TKruvoClassProperty"};
    // Each FID must be greater than the one before it, so the loop checks the start-up order
    // without fixing every number.
    int32_t previous = -1;
    for (const char* name : order) {
        TKruvoClass* entry = registry->GetKruvoClassByName(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_GT(entry->FID, previous) << name;
        previous = entry->FID;
    }
    // TElement is registered first (0) and TQuickEntity eighth (7), which matches its place in the
    // list above.
    EXPECT_EQ(registry->GetKruvoClassByName("TElement")->FID, 0);
    EXPECT_EQ(registry->GetKruvoClassByName("TQuickEntity")->FID, 7);
    // Each neighbour compares strictly less, so no two names in the registry are equal under
    // LocaleCompareText.
    for (int32_t i = 1; i < registry->GetCount(); ++i)
        EXPECT_LT(LocaleCompareText(registry->Get(i - 1)->GetName(), registry->Get(i)->GetName()), 0);

    // The entry's published view and its property children.
    TKruvoClass* entry = registry->GetKruvoClassByName("TStringEntity");
    EXPECT_EQ(entry->GetPropertyStringByName("ElementClassName"), "TStringEntity");
    EXPECT_EQ(entry->GetPropertyStringByName("AncestorClassName"), "TOwnerEntity");
    // PropCount and the number of children are both 15: one child for each published property.
    EXPECT_EQ(entry->GetPropertyStringByName("PropCount"), "15");
    EXPECT_EQ(entry->GetPropertyStringByName("Unit_Name"), "Elements");
    ASSERT_EQ(entry->GetCount(), 15);
    // The last child is the Value property. Its PropIndex is 0, although it sits at position 14
    // among the children.
    auto* last = dynamic_cast<TKruvoClassProperty*>(entry->Get(14));
    ASSERT_NE(last, nullptr);
    EXPECT_EQ(last->GetName(), "Value");
    EXPECT_EQ(last->GetPropertyStringByName("TypeKind"), "tkUString");
    EXPECT_EQ(last->GetPropertyStringByName("PropIndex"), "0");
    // IsClassName ignores letter case.
    EXPECT_TRUE(entry->IsClassName("tstringentity"));
}

TEST(ClassRegistry, EntryQueriesByIndex)
{
    Owned<TKruvoClass> entry(new TKruvoClass);
    // SetElementClass names the entry after the class it describes.
    entry->SetElementClass(TVzorek::StaticClass());
    EXPECT_EQ(entry->GetName(), "TVzorek");
    // "ODKAZ", written in capitals, still finds the property.
    const int32_t odkaz = entry->PropertyIndex("ODKAZ");
    ASSERT_GE(odkaz, 0);
    // A class-typed property reports its declared class and tkClass; a property of another kind,
    // such as Cele, reports nullptr.
    EXPECT_EQ(entry->GetPropertyClass(odkaz), TElement::StaticClass());
    EXPECT_EQ(entry->GetPropertyClass(entry->PropertyIndex("Cele")), nullptr);
    EXPECT_EQ(entry->GetPropertyTypeKind(odkaz), tkClass);

    // The flags expected for each TVzorek property. ID and Count are the only ones not stored, and
    // Count is also read-only.
    struct Case {
        const char* name;
        bool readOnly, writeOnly, stored;
    } cases[] = {
        {"JenCteni", true, false, true}, {"JenZapis", false, true, true}, {"Cele", false, false, true},
        {"ID", false, false, false},     {"Ulozene", false, false, true}, {"Count", true, false, false},
    };
    for (const auto& c : cases) {
        const int32_t i = entry->PropertyIndex(c.name);
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(entry->GetPropertyIsReadOnly(i), c.readOnly) << c.name;
        EXPECT_EQ(entry->GetPropertyIsWriteOnly(i), c.writeOnly) << c.name;
        // GetPropertyIsReadOrWriteOnly must equal the OR of the two single flags.
        EXPECT_EQ(entry->GetPropertyIsReadOrWriteOnly(i), c.readOnly || c.writeOnly) << c.name;
        EXPECT_EQ(entry->GetPropertyStored(i), c.stored) << c.name;
    }
    // An index past the property list throws EListError rather than giving an empty name.
    EXPECT_THROW(entry->GetPropertyName(999), EListError);

    // An entry without a list answers "stored" and "read-only" for anything.
    Owned<TKruvoClass> empty(new TKruvoClass);
    EXPECT_TRUE(empty->GetPropertyStored(0));
    EXPECT_TRUE(empty->GetPropertyIsReadOnly(0));
    // With no element class, the entry's class name reads as empty.
    EXPECT_EQ(empty->GetPropertyStringByName("ElementClassName"), "");
}

TEST(ClassRegistry, InstanceStoredFlagAndRawValues)
{
    Owned<TVzorek> v(new TVzorek);
    Owned<TKruvoInstance> binding(new TKruvoInstance);
    // The binding reads the stored flags from this instance, so they follow the instance's state.
    binding->SetInstance(v.get());
    const int32_t ulozene = binding->PropertyIndex("Ulozene");
    const int32_t name = binding->PropertyIndex("Name");
    // Both read as not stored on a fresh TVzorek, and as stored only after FUlozit is set and a
    // name is given.
    EXPECT_FALSE(binding->GetPropertyStored(ulozene));
    EXPECT_FALSE(binding->GetPropertyStored(name));
    v->FUlozit = true;
    v->SetName("Jedle");
    EXPECT_TRUE(binding->GetPropertyStored(ulozene));
    EXPECT_TRUE(binding->GetPropertyStored(name));

    TPropertyValue value;
    // The value goes in through the long double Float member. 2.25 is exact in binary, so
    // comparing the double for equality holds.
    value.Float = 2.25L;
    binding->SetPropertyValue(binding->PropertyIndex("Cislo"), value);
    EXPECT_EQ(v->FCislo, 2.25);
    // Ordinal 2 is written into the enum field and reads back as bModra.
    value.Ordinal = 2;
    binding->SetPropertyValue(binding->PropertyIndex("Barva"), value);
    EXPECT_EQ(v->FBarva, bModra);
    TPropertyValue read;
    // GetPropertyValue fills the String member of the TPropertyValue passed to it.
    binding->GetPropertyValue(binding->PropertyIndex("Name"), read);
    EXPECT_EQ(read.String, "Jedle");

    Owned<TKruvoInstance> unbound(new TKruvoInstance);
    // A binding with no instance reports nothing as stored and makes no copy.
    EXPECT_FALSE(unbound->GetPropertyStored(0));
    EXPECT_EQ(unbound->CreateInstanceCopy(), nullptr);
}

TEST(ClassRegistry, CreateElementCopyCopiesStoredValues)
{
    Owned<TVzorek> v(new TVzorek);
    Owned<TStringEntity> target(new TStringEntity);
    v->SetName("Buk");
    v->FCele = 11;
    v->FText = "text";
    v->FOdkaz = target.get();
    v->FUlozene = 4;  // not stored while FUlozit is false
    v->FJenCteni = 9;  // read-only: never copied
    v->FID = 77;      // not stored
    v->AddElement(new TNameElement);

    // CreateElementCopy makes a new object of the same class and copies the properties that are
    // stored and writable.
    Owned<TElement> copy(CreateElementCopy(v.get()));
    auto* c = dynamic_cast<TVzorek*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->GetName(), "Buk");
    EXPECT_EQ(c->FCele, 11);
    EXPECT_EQ(c->FText, "text");
    EXPECT_EQ(c->FOdkaz, target.get());  // shared reference
    // The skipped fields keep the values the new object has from construction: 0, 7 and -1.
    EXPECT_EQ(c->FUlozene, 0);
    EXPECT_EQ(c->FJenCteni, 7);
    EXPECT_EQ(c->FID, -1);
    EXPECT_EQ(c->GetCount(), 0);  // the entity's elements are not copied
    // The copy has no owners either.
    EXPECT_EQ(c->GetOwnersCount(), 0);

    Owned<TStringEntity> s(new TStringEntity);
    s->FValue = "hodnota";
    Owned<TElement> sc(CreateElementCopy(s.get()));
    // For TStringEntity, the copy keeps the exact class and its Value.
    EXPECT_EQ(sc->ClassType(), TStringEntity::StaticClass());
    EXPECT_EQ(sc->GetPropertyStringByName("Value"), "hodnota");
}

TEST(ClassRegistry, SelfCheckReportsClassTypedPropertiesOfOtherClasses)
{
    struct Posted {
        int32_t code;
        QString text;
    };
    // The hook lambda captures nothing, so it records into a static vector. The vector is cleared
    // first so a repeated run starts empty.
    static std::vector<Posted> posted;
    posted.clear();
    // A copy of the current hooks in which only DispatchText is replaced.
    TElementMessaging recording = ElementMessaging();
    recording.DispatchText = [](TElement*, int32_t code, const QString& text, TElement*) {
        posted.push_back({code, text});
    };
    Owned<TKruvoClass> entry(new TKruvoClass);
    {
        // ScopedValue puts the recording hooks in place for this block only and restores the
        // previous ones when the block closes.
        lhp::test::ScopedValue<TElementMessaging> hooks(ElementMessaging(), recording);
        entry->SetElementClass(TSCizim::StaticClass());
        // The type of TSCizim's Cizi property is a class that is not an element, so SelfCHeck
        // posts one message.
        entry->SelfCHeck();
        entry->SetElementClass(TVzorek::StaticClass());  // its Cizi is not stored
        entry->SelfCHeck();
    }
    // Exactly one message in all, so the TVzorek check posted none.
    ASSERT_EQ(posted.size(), 1u);
    EXPECT_EQ(posted[0].code, 8);
    EXPECT_EQ(posted[0].text, "TSCizim property \"Cizi\" is not Element");
}

// Class checks answer from the class references alone; they must agree with
// the language's cast for every pair of classes, across branches and depths.
TEST(ClassRegistry, ClassChecksAgreeWithTheLanguageCast)
{
    // One object of each class, from TCizi outside the element tree down to TPotomek, so the pairs
    // span branches and depths.
    std::vector<Owned<TObject>> objects;
    objects.emplace_back(new TCizi);
    objects.emplace_back(new TElement);
    objects.emplace_back(new TNameElement);
    objects.emplace_back(new TOwnerElement);
    objects.emplace_back(new TEntity);
    objects.emplace_back(new TQuickEntity);
    objects.emplace_back(new TOwnerEntity);
    objects.emplace_back(new TVzorek);
    objects.emplace_back(new TPotomek);
    objects.emplace_back(new TA);

    struct Target {
        const TClass* cls;
        TObject* (*cast)(TObject*);
        TObject* (*as)(TObject*);
    };
    // A generic lambda that takes a null pointer of type T only to deduce T. It returns T's class
    // reference together with a dynamic_cast and an ObjectAs to T.
    const auto target = []<class T>(T*) {
        return Target{T::StaticClass(), [](TObject* o) -> TObject* { return dynamic_cast<T*>(o); },
                      [](TObject* o) -> TObject* { return ObjectAs<T>(o); }};
    };
    // TObject is among the targets, so every object must be found to inherit from it.
    const Target targets[] = {
        target(static_cast<TObject*>(nullptr)),     target(static_cast<TCizi*>(nullptr)),
        target(static_cast<TElement*>(nullptr)),    target(static_cast<TNameElement*>(nullptr)),
        target(static_cast<TOwnerElement*>(nullptr)), target(static_cast<TEntity*>(nullptr)),
        target(static_cast<TQuickEntity*>(nullptr)), target(static_cast<TOwnerEntity*>(nullptr)),
        target(static_cast<TVzorek*>(nullptr)),     target(static_cast<TPotomek*>(nullptr)),
        target(static_cast<TA*>(nullptr)),
    };
    for (const Owned<TObject>& o : objects) {
        for (const Target& t : targets) {
            // dynamic_cast gives the reference answer for each object and target pair.
            const bool descends = t.cast(o.get()) != nullptr;
            EXPECT_EQ(o->InheritsFrom(t.cls), descends) << o->ClassName().toStdString() << " / "
                                                        << t.cls->ClassName().toStdString();
            // The class reference alone must give the same answer as the object.
            EXPECT_EQ(o->ClassType()->InheritsFrom(t.cls), descends);
            // ObjectAs must yield the same pointer as dynamic_cast, including nullptr on a
            // mismatch.
            EXPECT_EQ(t.as(o.get()), t.cast(o.get()));
        }
        // No class inherits from a null class reference.
        EXPECT_FALSE(o->InheritsFrom(nullptr));
    }
    // ObjectAs on a null pointer gives nullptr.
    EXPECT_EQ(ObjectAs<TElement>(static_cast<TObject*>(nullptr)), nullptr);
}
