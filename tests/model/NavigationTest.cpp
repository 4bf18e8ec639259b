// Navigation of the plan tree: the unit's current-element chain on an empty
// unit and on a loaded one, the last stand and stand group of the
// compartment, the lookups by designation and the upward readers.
#include "forest_base/ELHEvidence.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using Navigation = ModelTest;

// The number of plan elements in the subtree (sets not counted).
int PocetPrvku(TEntity* e)
{
    int pocet = 0;
    for (int32_t i = 0; i < e->GetCount(); ++i) {
        TElement* d = e->Get(i);
        if (dynamic_cast<TLesniPrvek*>(d))
            ++pocet;
        if (auto* entita = dynamic_cast<TEntity*>(d))
            pocet += PocetPrvku(entita);
    }
    return pocet;
}

}  // namespace

TEST_F(Navigation, OnAnEmptyUnitTheIfPresentChainCreatesNothing)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan;
    TLHC* lhc = plan.Lhc();
    EXPECT_FALSE(lhc->GetOddeleniKdyzJe());
    EXPECT_FALSE(lhc->GetPoskozenikdyzJe());
    EXPECT_FALSE(lhc->GetDrevinakdyzJe());
    EXPECT_FALSE(lhc->GetPorostniSkupinakdyzJe());
    EXPECT_FALSE(lhc->GetposledniPorost());
    EXPECT_FALSE(lhc->GetPosledniPorostniSkupina1());
    EXPECT_EQ(PocetPrvku(lhc), 0);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(Navigation, OnAnEmptyUnitTheAlwaysChainCreatesOneCurrentElementPerLevel)
{
    PlanFixture plan;
    TLHC* lhc = plan.Lhc();
    TPoskozeni* posk = lhc->GetPoskozeniVzdy();
    ASSERT_TRUE(posk);
    EXPECT_EQ(PocetPrvku(lhc), 7);

    TOddeleni* odd = lhc->GetOddeleni();
    TDilec* dil = odd->GetDilec();
    TPorost* por = dil->GetPorost();
    TPorostniSkupina* psk = por->GetPorostniSkupina();
    TEtaz* etaz = psk->GetEtaz();
    TDrevina* drevina = etaz->GetDrevina();
    ASSERT_TRUE(drevina);
    EXPECT_EQ(drevina->GetPoskozeni(), posk);
    // Each named with its set's prefix and the word; the stand-group and
    // storey sets lower-case the word. The designation fields stay empty.
    const QStringList jmena{odd->GetName(), dil->GetName(),      por->GetName(),   psk->GetName(),
                            etaz->GetName(), drevina->GetName(), posk->GetName()};
    EXPECT_EQ(jmena, (QStringList{"ODD Vzdy", "DIL Vzdy", "POR Vzdy", "SKUP vzdy", "ETAZ vzdy",
                                  "DREV Vzdy", "POSK Vzdy"}));
    EXPECT_EQ(psk->FPSK, "");
    EXPECT_EQ(etaz->FETAZ, "");
    EXPECT_EQ(drevina->FDR_ZKR, "");

    // Read again, the chain returns the same elements and creates nothing.
    EXPECT_EQ(lhc->GetDrevinaVzdy(), drevina);
    EXPECT_EQ(lhc->GetDrevinakdyzJe(), drevina);
    EXPECT_EQ(lhc->GetPorostniSkupinakdyzJeNeboPrvniLesniPrvek(), psk);
    EXPECT_EQ(PocetPrvku(lhc), 7);

    // The side rows of the stand and the storey come on the same chain.
    TBezlesi* bzl = lhc->GetBezlesiVzdy();
    EXPECT_EQ(bzl->GetName(), "BZL Vzdy");
    EXPECT_EQ(bzl->OwnerPorost(), por);
    EXPECT_EQ(lhc->GetZalesneniVzdy()->OwnerEtaz(), etaz);
    EXPECT_EQ(lhc->GetKategorieVzdy()->OwnerPorost(), por);
    EXPECT_EQ(lhc->GetZvlStVzdyN()->GetName(), "ZVLST Vzdy");
    EXPECT_TRUE(lhc->GetRadekLHEvidenceVzdy());
}

TEST_F(Navigation, TheAlwaysReadingKeepsTheLoadedCompartmentThatIsNotCurrent)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 7; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TLHC* lhc = plan.Lhc();
    TOddeleni* nacteny = plan.Oddeleni();
    const TSlabyOdkaz drevina = Odkaz(plan.Drevina());
    lhc->GetOddeleniMN()->NastavPoleAktualniho(nullptr);

    EXPECT_EQ(lhc->GetOddeleniVzdy(), nacteny);
    ASSERT_TRUE(drevina.Ziskej());
    EXPECT_EQ(Jmena(lhc->GetOddeleniMN()), QStringList{"ODD 7"});
    EXPECT_EQ(lhc->GetOddeleni(), nacteny);

    // The same through a longer chain.
    lhc->GetOddeleniMN()->NastavPoleAktualniho(nullptr);
    EXPECT_EQ(lhc->GetDrevinaVzdy(), drevina.Ziskej());
    EXPECT_EQ(Jmena(lhc->GetOddeleniMN()), QStringList{"ODD 7"});
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(Navigation, TheFirstOrAlwaysReadingTakesTheFirstChildBeforeItCreates)
{
    PlanFixture plan("ODD 1; DIL a; DIL b; POR 1; PSK 1; ETAZ 1; DR SM; DR BK");
    TLHC* lhc = plan.Lhc();
    TEtaz* etaz = plan.Etaz();
    etaz->GetDrevinaMN()->NastavPoleAktualniho(nullptr);
    EXPECT_EQ(lhc->GetDrevinaVzdyN(), etaz->GetIDrevina(0));
    EXPECT_EQ(etaz->GetDrevinaMN()->GetCount(), 2);

    // The levels above the own level follow the always-reading.
    plan.Oddeleni()->GetDilecMN()->NastavPoleAktualniho(nullptr);
    TDilec* novy = lhc->GetDilecVzdy();
    EXPECT_EQ(novy->GetName(), "DIL Vzdy");
    EXPECT_EQ(plan.Oddeleni()->GetDilecMN()->GetCount(), 3);
    EXPECT_EQ(lhc->GetDilecVzdyN(), novy);
}

TEST_F(Navigation, TheIfPresentReadingMakesTheLastElementCurrent)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2; ETAZ 3");
    TLHC* lhc = plan.Lhc();
    TEtazMN* etaze = plan.Skupina()->GetEtazMN();
    etaze->NastavPoleAktualniho(nullptr);
    TEtaz* treti = plan.Skupina()->GetIEtaz(2);
    EXPECT_EQ(lhc->GetEtazkdyzJe(), treti);
    EXPECT_EQ(etaze->GetAktualniPrvek(), treti);
    // An empty level ends the chain.
    EXPECT_FALSE(lhc->GetDrevinakdyzJe());
    EXPECT_EQ(treti->GetDrevinaMN()->GetCount(), 0);
}

TEST_F(Navigation, TheLastStandAndStandGroupAreSearchedFromTheEnd)
{
    // The current stand 3 of sub-compartment b has no stand groups; stand 2
    // of sub-compartment a, earlier, has.
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; POR 2; PSK 5; PSK 6; DIL b; POR 3");
    TLHC* lhc = plan.Lhc();
    EXPECT_FALSE(lhc->GetPorostniSkupinakdyzJe());
    EXPECT_EQ(lhc->GetposledniPorost(), plan.Porost());
    TPorostniSkupina* posledni = lhc->GetPosledniPorostniSkupina1();
    ASSERT_TRUE(posledni);
    EXPECT_EQ(posledni->FPSK, " 6 ");
    EXPECT_EQ(posledni->OwnerPorost()->FPOR, "2");

    // With a current stand group, that group.
    plan.Pridej("PSK 9");
    EXPECT_EQ(lhc->GetPosledniPorostniSkupina1(), plan.Skupina());

    // A compartment without stands has neither.
    PlanFixture prazdny("ODD 1; DIL a; DIL b");
    EXPECT_FALSE(prazdny.Lhc()->GetposledniPorost());
    EXPECT_FALSE(prazdny.Lhc()->GetPosledniPorostniSkupina1());
}

TEST_F(Navigation, WithoutStandGroupsTheFirstAreaElementOfTheStandStandsIn)
{
    PlanFixture plan("ODD 1; DIL a; POR 1");
    TPorost* por = plan.Porost();
    auto* jine = new TJinyPozemek;
    por->GetJinyPozemekMN()->AddElement(jine);
    auto* bezlesi = new TBezlesi;
    por->GetBezlesiMN()->AddElement(bezlesi);
    EXPECT_EQ(por->PrvniLesniPrvek(), bezlesi);
    EXPECT_EQ(plan.Lhc()->GetPorostniSkupinakdyzJeNeboPrvniLesniPrvek(), bezlesi);
    PlanFixture prazdny("ODD 1; DIL a; POR 1");
    EXPECT_FALSE(prazdny.Lhc()->GetPorostniSkupinakdyzJeNeboPrvniLesniPrvek());
}

TEST_F(Navigation, StandGroupsAndStoreysAreFoundWithoutBlanksAndWithLetterCase)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1a; ETAZ 1; ETAZ 2; PSK 2b");
    TPorost* por = plan.Porost();
    TPorostniSkupina* prvni = por->GetIPorostniSkupina(0);
    ASSERT_EQ(prvni->FPSK, " 1a");
    struct Pripad {
        const char* hledane;
        bool nalezeno;
    } pripady[] = {{"1 a", true}, {"1a", true}, {" 1 a ", true}, {"1A", false}, {"1", false}};
    for (const Pripad& p : pripady)
        EXPECT_EQ(por->PorostniSkupinaJmenem(p.hledane), p.nalezeno ? prvni : nullptr) << p.hledane;
    EXPECT_EQ(por->GetPorostniSkupina(), plan.Skupina());  // the cursor stays

    // Of two equal designations the last one.
    prvni->FPSK = " 2b";
    EXPECT_EQ(por->PorostniSkupinaJmenem("2b"), plan.Skupina());

    EXPECT_EQ(prvni->EtazJmenem("2"), prvni->GetIEtaz(1));
    EXPECT_FALSE(prvni->EtazJmenem("3"));
    EXPECT_EQ(prvni->GetEtaz(), prvni->GetIEtaz(1));
}

TEST_F(Navigation, SubCompartmentsAndStandsAreFoundByNameAndTheCursorIsRestored)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; POR 2; DIL b");
    TOddeleni* odd = plan.Oddeleni();
    TDilec* a = odd->GetIDilec(0);
    TDilec* b = odd->GetIDilec(1);
    EXPECT_EQ(odd->DilecJmenem("A"), a);  // names compare without letter case
    EXPECT_EQ(odd->GetDilec(), b);
    EXPECT_FALSE(odd->DilecJmenem("c"));
    EXPECT_EQ(odd->GetDilec(), b);

    // An empty cursor stays empty.
    TPorostMN* porosty = a->GetPorostMN();
    porosty->NastavPoleAktualniho(nullptr);
    EXPECT_EQ(a->PorostJmenem("2"), a->GetIPorost(1));
    EXPECT_FALSE(porosty->GetAktualniPrvek());
    EXPECT_EQ(a->GetIPorost(0)->FPOR, "1");
}

TEST_F(Navigation, UpwardReadersFindTheNearestOwnerOfTheirClass)
{
    PlanFixture plan("ODD 4; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 3; ZAL BK");
    TPorost* por = plan.Porost();
    EXPECT_EQ(plan.Poskozeni()->OwnerDrevina(), plan.Drevina());
    EXPECT_EQ(plan.Drevina()->OwnerEtaz(), plan.Etaz());
    EXPECT_EQ(plan.Zalesneni()->OwnerEtaz(), plan.Etaz());
    EXPECT_EQ(plan.Etaz()->OwnerPorostniSkupina(), plan.Skupina());
    EXPECT_EQ(plan.Skupina()->OwnerPorost(), por);
    EXPECT_EQ(por->OwnerDilec(), plan.Dilec());
    EXPECT_EQ(plan.Dilec()->OwnerOddeleni(), plan.Oddeleni());
    EXPECT_EQ(plan.Oddeleni()->OwnerLHC(), plan.Lhc());

    // A parcel part under a non-stocked row reaches the stand through the row.
    auto* bezlesi = new TBezlesi;
    por->GetBezlesiMN()->AddElement(bezlesi);
    EXPECT_EQ(bezlesi->GetCastParcely()->OwnerPorost(), por);
    EXPECT_EQ(bezlesi->GetCastParcely()->GetName(), "CParc Vzdy");

    // An element in no set has no owner.
    Owned<TDrevina> sama(new TDrevina);
    EXPECT_FALSE(sama->OwnerEtaz());
}
