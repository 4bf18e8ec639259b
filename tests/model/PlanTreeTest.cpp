// The plan tree: building a unit through the set writers, the sets that
// keep one element, the registered classes, the sets with keys of their own,
// the cursor readers and the published child-set properties.
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

// One compartment, sub-compartment and stand holding two groups. Each item hangs under the last
// item of the level above, so POSK 12 and 14 go to SM, and ZAL JD goes to storey 1 of group 1a.
constexpr const char* kPlan =
    "ODD 12; DIL a; POR 1; PSK 1a; ETAZ 1;"
    "DR SM; POSK 12; POSK 14; DR BK; ZAL JD;"
    "PSK 2; ETAZ 2; DR DB";

using PlanTree = ModelTest;

}  // namespace

TEST_F(PlanTree, BuildsAUnitDownToDamageRowsThroughTheSetWriters)
{
    // dir98 is the store kind, read back through GetTypDatLHP.
    PlanFixture plan(kPlan, dir98);
    TLHC* lhc = plan.Lhc();
    EXPECT_EQ(lhc->GetName(), "TLHC");  // held unnamed

    // Jmena lists the element names of a set in order.
    EXPECT_EQ(Jmena(lhc->GetOddeleniMN()), QStringList{"ODD 12"});
    TOddeleni* odd = lhc->GetOddeleniMN()->GetOddeleni();
    ASSERT_EQ(odd, plan.Oddeleni());
    EXPECT_EQ(odd->FODD, 12);
    EXPECT_EQ(Jmena(odd->GetDilecMN()), QStringList{"DIL a"});
    TDilec* dil = odd->GetDilec();
    EXPECT_EQ(dil->FDIL, "a");
    TPorost* por = dil->GetPorostMN()->GetPorost();
    EXPECT_EQ(por->FPOR, "1");
    // The stand-group and storey sets name their elements by normalised keys.
    EXPECT_EQ(Jmena(por->GetPorostniSkupinaMN()), (QStringList{"SKUP  1a", "SKUP  2 "}));
    auto* psk = static_cast<TPorostniSkupina*>(por->GetPorostniSkupinaMN()->Get(0));
    // Keys are three characters wide: "1a" is stored as " 1a", and "2" as " 2 ".
    EXPECT_EQ(psk->FPSK, " 1a");
    EXPECT_EQ(Jmena(psk->GetEtazMN()), QStringList{"ETAZ  1 "});
    TEtaz* etaz = psk->GetEtazMN()->GetEtaz();
    EXPECT_EQ(etaz->FETAZ, " 1 ");
    EXPECT_EQ(Jmena(etaz->GetDrevinaMN()), (QStringList{"DREV SM ", "DREV BK "}));
    EXPECT_EQ(Jmena(etaz->GetZalesneniMN()), QStringList{"ZAL JD "});
    auto* smrk = static_cast<TDrevina*>(etaz->GetDrevinaMN()->Get(0));
    EXPECT_EQ(Jmena(smrk->GetPoskozeniMN()), (QStringList{"POSK 12", "POSK 14"}));
    EXPECT_EQ(smrk->GetPoskozeni()->GetName(), "POSK 14");  // the last one added is current

    // From the bottom of the tree: the unit, its store kind and every owner.
    TPoskozeni* posk = smrk->GetPoskozeni();
    // Each element reaches the unit, and through OwnerTypu reaches its owner of any given class
    // above it.
    EXPECT_EQ(posk->GetLHCOwnEnt(), lhc);
    EXPECT_EQ(posk->GetTypDatLHP(), dir98);
    EXPECT_EQ(posk->OwnerTypu(TDrevina::StaticClass()), smrk);
    EXPECT_EQ(posk->OwnerTypu(TEtaz::StaticClass()), etaz);
    EXPECT_EQ(posk->OwnerTypu(TPorostniSkupina::StaticClass()), psk);
    EXPECT_EQ(posk->OwnerTypu(TOddeleni::StaticClass()), odd);
    // The fixture's accessors give the last element built at each level, here group 2 and its DB.
    EXPECT_EQ(plan.Skupina()->FPSK, " 2 ");
    EXPECT_EQ(plan.Drevina()->GetName(), "DREV DB ");
    // A freshly built element is marked new, has no stored row id (-1) and counts as fully loaded.
    EXPECT_TRUE(posk->GetBylNoveVytvoren());
    EXPECT_EQ(posk->GetRId(), -1);
    EXPECT_TRUE(posk->FJeNactenCely);
}

// Each of these throws: a sub-compartment without a compartment, an unknown word, the same
// sub-compartment twice, and a word without a value.
TEST_F(PlanTree, RefusesALiteralItCannotBuild)
{
    const char* chybne[] = {"DIL a", "ODD 1; KRAJ 3", "ODD 1; DIL a; DIL a", "ODD 1; DIL"};
    for (const char* literal : chybne)
        EXPECT_THROW(PlanFixture plan(literal), Exception) << literal;
}

// Child sets are created once and kept as children of their owner. Each set has a twin of the same
// class for deleted elements.
TEST_F(PlanTree, ChildSetsAreChildrenMadeOnceAndTwinSetsAreApart)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TEtaz* etaz = plan.Etaz();
    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
    EXPECT_EQ(etaz->GetDrevinaMN(), dreviny);
    EXPECT_GE(etaz->IndexOf(dreviny), 0);
    TDrevinaMN* smazane = etaz->GetSmazanyDrevinaMN();
    EXPECT_NE(smazane, dreviny);
    EXPECT_EQ(smazane->ClassType(), TDrevinaMN::StaticClass());
    EXPECT_GE(etaz->IndexOf(smazane), 0);
    EXPECT_EQ(smazane->GetCount(), 0);

    // A set freed behind its owner's back reads as none, and a new one comes.
    TPorost* por = plan.Porost();
    TBezlesiMN* bezlesi = por->GetBezlesiMN();
    // The set is freed while the stand still knows it; the getter then makes a new, empty child.
    por->FreeElement(bezlesi);
    TBezlesiMN* znovu = por->GetBezlesiMN();
    EXPECT_GE(por->IndexOf(znovu), 0);
    EXPECT_EQ(znovu->GetCount(), 0);

    // Every plan element holds the stand rows; a nil element holds none.
    EXPECT_EQ(TLesniPrvek::GetKategorie1MN(nullptr), nullptr);
    EXPECT_EQ(TLesniPrvek::GetKategorie1MN(por), por->GetKategorie1Mn());
    auto* jine = new TJinyPozemek;
    por->GetJinyPozemekMN()->AddElement(jine);
    // An other-land element's category set is its TKategorie1 set, not the deleted twin.
    EXPECT_EQ(jine->GetKategorieMN(), jine->GetKategorie1MN());
    EXPECT_NE(jine->GetKategorieMN(), jine->GetSmazanyKategorie1MN());
}

// The unit's compartment and owner sets keep one element each. Adding a second frees the first
// together with its whole subtree, which the weak references show.
TEST_F(PlanTree, TheUnitKeepsOneCompartmentAndOneOwner)
{
    PlanFixture plan;
    TLHC* lhc = plan.Lhc();
    TOddeleniMN* oddeleni = lhc->GetOddeleniMN();
    EXPECT_EQ(oddeleni->GetCount(), 0);
    EXPECT_TRUE(oddeleni->FNechavatJenJedenPrvek);
    EXPECT_TRUE(lhc->GetMajitelMN()->FNechavatJenJedenPrvek);

    plan.Pridej("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 3");
    // A TSlabyOdkaz does not keep the element alive; Ziskej fails once the element is freed.
    const TSlabyOdkaz prvni = Odkaz(plan.Oddeleni());
    const TSlabyOdkaz etaz = Odkaz(plan.Etaz());
    const TSlabyOdkaz posk = Odkaz(plan.Poskozeni());
    const TSlabyOdkaz dreviny = Odkaz(plan.Etaz()->GetDrevinaMN());
    plan.Pridej("ODD 2");
    EXPECT_EQ(Jmena(oddeleni), QStringList{"ODD 2"});
    EXPECT_FALSE(prvni.Ziskej());
    EXPECT_FALSE(etaz.Ziskej());
    EXPECT_FALSE(dreviny.Ziskej());
    EXPECT_FALSE(posk.Ziskej());

    auto* m1 = new TMajitel;
    lhc->GetMajitelMN()->AddElement(m1);
    const TSlabyOdkaz majitel = Odkaz(m1);
    // The second owner replaces m1, which is freed.
    lhc->GetMajitelMN()->AddElement(new TMajitel);
    EXPECT_EQ(lhc->GetMajitelMN()->GetCount(), 1);
    EXPECT_FALSE(majitel.Ziskej());
    // An owner's own compartment set keeps all.
    auto* m2 = static_cast<TMajitel*>(lhc->GetMajitelMN()->Get(0));
    m2->GetOddeleniMN()->SetNovyPrvek("1");
    m2->GetOddeleniMN()->SetNovyPrvek("2");
    EXPECT_EQ(m2->GetOddeleniMN()->GetCount(), 2);
}

// Sixteen names are registered. Each creates an object with exactly that class name that inherits
// from the listed base. The "Moje" names stand for subclasses of the plain classes, which are not
// registered themselves.
TEST_F(PlanTree, SixteenClassesAreCreatedByName)
{
    struct Trida {
        const char* jmeno;
        const TClass* zaklad;
    } tridy[] = {
        {"TEtaz", TEtaz::StaticClass()},
        {"TDrevina", TDrevina::StaticClass()},
        {"TDrevinaMN", TDrevinaMN::StaticClass()},
        {"TPoskozeni", TPoskozeni::StaticClass()},
        {"TZalesneniMN", TZalesneniMN::StaticClass()},
        {"TZalesneni", TZalesneni::StaticClass()},
        {"TPorostniSkupinaMoje", TPorostniSkupina::StaticClass()},
        {"TZvlSt", TZvlSt::StaticClass()},
        {"TKategorie1", TKategorie1::StaticClass()},
        {"TDilecMoje", TDilec::StaticClass()},
        {"TPorostMoje", TPorost::StaticClass()},
        {"TOddeleniMoje", TOddeleni::StaticClass()},
        {"TLHCMoje", TLHC::StaticClass()},
        {"TBezlesi", TBezlesi::StaticClass()},
        {"TJinyPozemek", TJinyPozemek::StaticClass()},
        {"TOstatni", TOstatni::StaticClass()},
    };
    for (const Trida& t : tridy) {
        const TClass* cls = GetKruvoClass(t.jmeno);
        ASSERT_TRUE(cls) << t.jmeno;
        // Owned frees the object at the end of each pass.
        Owned<TObject> o(cls->Create());
        ASSERT_TRUE(o) << t.jmeno;
        EXPECT_EQ(o->ClassName(), t.jmeno);
        EXPECT_TRUE(o->InheritsFrom(t.zaklad)) << t.jmeno;
    }
    for (const char* neni : {"TPorost", "TDilec", "TOddeleni", "TLHC", "TPorostniSkupina", "TEtazMN"})
        EXPECT_FALSE(GetKruvoClass(neni)) << neni;
}

// The "Moje" classes go into the base classes' sets without any refusal message, and they keep the
// base rules, such as one compartment per unit.
TEST_F(PlanTree, TheMojeClassesBehaveAsTheirBases)
{
    lhp::ScopedRecordingUI ui;
    Owned<TElement> lhc(static_cast<TElement*>(GetKruvoClass("TLHCMoje")->Create()));
    auto* unit = static_cast<TLHC*>(lhc.get());
    // The unit is named after its class: "TLHCMoje" here, "TLHC" for the plain one.
    EXPECT_EQ(unit->GetName(), "TLHCMoje");
    EXPECT_TRUE(unit->GetOddeleniMN()->FNechavatJenJedenPrvek);

    // Created by name and added to the sets of the base classes.
    auto vytvor = [](const char* jmeno) {
        return static_cast<TElement*>(GetKruvoClass(jmeno)->Create());
    };
    unit->GetOddeleniMN()->AddElement(vytvor("TOddeleniMoje"));
    auto* odd = unit->GetOddeleniMN()->GetOddeleni();
    ASSERT_TRUE(odd);
    // The text "7" is converted into the integer FODD.
    odd->SetPropertyStringByName("ODD", "7");
    EXPECT_EQ(odd->FODD, 7);
    odd->GetDilecMN()->AddElement(vytvor("TDilecMoje"));
    TDilec* dil = odd->GetDilec();
    ASSERT_TRUE(dil);
    dil->GetPorostMN()->AddElement(vytvor("TPorostMoje"));
    TPorost* por = dil->GetPorostMN()->GetPorost();
    ASSERT_TRUE(por);
    por->GetPorostniSkupinaMN()->AddElement(vytvor("TPorostniSkupinaMoje"));
    TPorostniSkupina* psk = por->GetPorostniSkupinaMN()->GetPorostniSkupina();
    ASSERT_TRUE(psk);
    psk->GetEtazMN()->SetNovyPrvek("1");
    EXPECT_EQ(psk->GetEtazMN()->GetEtaz()->OwnerTypu(TOddeleni::StaticClass()), odd);
    // A sub-compartment added by AddElement without a value is named by its set's prefix and its
    // class name.
    EXPECT_EQ(dil->GetName(), "DIL TDilecMoje");
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// SetNovyPrvek stores the key normalised: lowercased, three characters per part, with "\" turned
// into "/". Giving an existing key again adds nothing and leaves no current element, while
// SetJmenoAktualnihoPrvku selects the existing element by the same key.
TEST_F(PlanTree, SetsNormaliseTheirKeysOrAlwaysAdd)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TPorostniSkupinaMN* skupiny = plan.Porost()->GetPorostniSkupinaMN();
    TEtazMN* etaze = plan.Skupina()->GetEtazMN();
    struct Pripad {
        TLesniMnozina* mnozina;
        const char* hodnota;
        const char* jmeno;
    } pripady[] = {
        {skupiny, "b", "SKUP  b "},
        {skupiny, "1a\\2B", "SKUP  1a/ 2b"},
        {skupiny, "12", "SKUP 12 "},
        {etaze, "A", "ETAZ  a "},
        {etaze, "a1", "ETAZ a1 "},
        {etaze, "AB", "ETAZ  ab"},
    };
    for (const Pripad& p : pripady) {
        p.mnozina->SetNovyPrvek(p.hodnota);
        ASSERT_TRUE(p.mnozina->GetAktualniPrvek()) << p.hodnota;
        EXPECT_EQ(p.mnozina->GetAktualniPrvek()->GetName(), p.jmeno);
        // The same key again finds it, written as it was or normalised.
        TElement* novy = p.mnozina->GetAktualniPrvek();
        p.mnozina->SetNovyPrvek(p.hodnota);
        EXPECT_FALSE(p.mnozina->GetAktualniPrvek()) << p.hodnota;
        p.mnozina->SetJmenoAktualnihoPrvku(p.hodnota);
        EXPECT_EQ(p.mnozina->GetAktualniPrvek(), novy) << p.hodnota;
    }

    // The organisation-level set adds every key, duplicates included, and the last one added
    // becomes current.
    TOrg_UrovenMN* urovne = plan.Porost()->GetOrg_UrovenMn();
    urovne->SetNovyPrvek("3");
    urovne->SetNovyPrvek("3");
    EXPECT_EQ(Jmena(urovne), (QStringList{"ORGU 3", "ORGU 3"}));
    EXPECT_EQ(urovne->GetOrg_Uroven(), urovne->Get(1));
}

TEST_F(PlanTree, ASetRefusesAnElementOfAnotherClass)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a");
    Owned<TPorost> cizi(new TPorost);
    cizi->SetName("X");
    // The stand is refused with one message, and the set keeps only its "a". cizi stays owned by
    // the test.
    plan.Oddeleni()->GetDilecMN()->AddElement(cizi.get());
    EXPECT_EQ(plan.Oddeleni()->GetDilecMN()->GetCount(), 1);
    EXPECT_EQ(ui->Messages(), QStringList{"Prvek \"X\" neni typem pro mnozinu \"TDilecMN\""});
}

// The readers give the cursor as it stands: a cleared cursor gives null even though the set still
// holds the element.
TEST_F(PlanTree, CursorReadersGiveTheCurrentElementAsItIs)
{
    PlanFixture plan("ODD 1; DIL a; POR 1");
    TPorost* por = plan.Porost();
    TZvlStMN* zvl = por->GetZvlStMn();
    EXPECT_EQ(zvl->GetZvlSt(), nullptr);
    zvl->SetNovyPrvek("X");
    EXPECT_EQ(zvl->GetZvlSt(), zvl->Get(0));
    zvl->SetAktualniPrvek(nullptr);
    EXPECT_EQ(zvl->GetZvlSt(), nullptr);
    EXPECT_EQ(zvl->GetCount(), 1);

    // The parcel parts: current, else the first, else a new "CParc Vzdy".
    auto* bzl = new TBezlesi;
    por->GetBezlesiMN()->AddElement(bzl);
    TCastParcelyMN* casti = bzl->GetCastParcelyMN();
    // The first call on an empty set creates "CParc Vzdy".
    TCastParcely* vzdy = casti->GetCastParcely();
    ASSERT_TRUE(vzdy);
    EXPECT_EQ(vzdy->GetName(), "CParc Vzdy");
    EXPECT_EQ(casti->GetCastParcely(), vzdy);
    casti->SetNovyPrvek("2");
    casti->SetAktualniPrvek(nullptr);
    // With the cursor cleared, the first element is given rather than a new one, so the count
    // stays 2.
    EXPECT_EQ(casti->GetCastParcely(), vzdy);
    EXPECT_EQ(casti->GetCount(), 2);
}

// The child sets, their deleted twins and the current elements are published properties. The empty
// category and status sets give null current elements.
TEST_F(PlanTree, PublishedChildSetsAndCursorsAreReachedByName)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 5; ZAL BK");
    struct Pripad {
        TElement* prvek;
        const char* vlastnost;
        TElement* ocekavany;
    } pripady[] = {
        {plan.Oddeleni(), "DilecMN", plan.Oddeleni()->GetDilecMN()},
        {plan.Oddeleni(), "SmazanyDilecMN", plan.Oddeleni()->GetSmazanyDilecMN()},
        {plan.Oddeleni(), "Dilec", plan.Dilec()},
        {plan.Drevina(), "PoskozeniMN", plan.Drevina()->GetPoskozeniMN()},
        {plan.Drevina(), "SmazanyPoskozeniMN", plan.Drevina()->GetSmazanyPoskozeniMN()},
        {plan.Drevina(), "Poskozeni", plan.Poskozeni()},
        {plan.Skupina(), "EVL_KODmn", plan.Skupina()->GetEVL_KODmn()},
        {plan.Skupina(), "NPP_KODmn", plan.Skupina()->GetNPP_KODmn()},
        {plan.Skupina(), "NPR_KODmn", plan.Skupina()->GetNPR_KODmn()},
        {plan.Etaz()->GetZalesneniMN(), "Zalesneni", plan.Zalesneni()},
        {plan.Porost()->GetKategorie1Mn(), "Kategorie1", nullptr},
        {plan.Porost()->GetZvlStMn(), "ZvlSt", nullptr},
    };
    for (const Pripad& p : pripady) {
        EXPECT_EQ(PropertyElementOf(p.prvek, p.vlastnost), p.ocekavany) << p.vlastnost;
        EXPECT_GE(PropertyIndexOf(p.prvek, p.vlastnost), 0) << p.vlastnost;
    }
    // Each protected-area set is a separate set.
    EXPECT_NE(PropertyElementOf(plan.Skupina(), "EVL_KODmn"), plan.Skupina()->GetNPP_KODmn());
    // The other sets are reached by code only.
    EXPECT_LT(PropertyIndexOf(plan.Dilec(), "PorostMN"), 0);
    EXPECT_LT(PropertyIndexOf(plan.Etaz(), "DrevinaMN"), 0);
    EXPECT_LT(PropertyIndexOf(plan.Porost(), "Kategorie1Mn"), 0);
}
