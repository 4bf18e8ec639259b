// A storey's rows of the unit's management register, found by the storey's
// key in the sorted register.
#include "forest_base/ELHEvidence.h"
#include "model/E_LesOdd.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

// Property name handed to setridPodlePropertyString, both when the register is built and when the
// first test re-sorts it after adding a row.
constexpr const char* kKlic = "OddDilPorPskEtMinus";

// Values of one register row; NovyRadek copies each field into the matching F-field of a
// TRadekLHEvidence.
struct Radek {
    int32_t odd;
    const char* dil;
    const char* por;
    const char* psk;
    const char* etaz;
    const char* poznamka;
};

// Allocates a row with new; every caller here passes the result straight to AddElement of a
// register.
TRadekLHEvidence* NovyRadek(const Radek& r)
{
    auto* e = new TRadekLHEvidence;
    e->FODD = r.odd;
    e->FDIL = r.dil;
    e->FPOR = r.por;
    e->FPSK = r.psk;
    e->FETAZ = r.etaz;
    e->FPoznamka = r.poznamka;
    return e;
}

// A register of the rows, sorted by their key as the forest-unit context
// keeps it.
Owned<TRadekLHEvidenceMN> Registr(std::initializer_list<Radek> radky)
{
    Owned<TRadekLHEvidenceMN> registr(new TRadekLHEvidenceMN);
    for (const Radek& r : radky)
        registr->AddElement(NovyRadek(r));
    // An empty register is left unsorted, as the third test builds it.
    if (registr->GetCount() > 0)
        registr->setridPodlePropertyString(kKlic, true);
    // Starts each register with no current row, so the first test can show that a storey's set
    // gets a current row only when the register's current row belongs to that storey.
    registr->SetAktualniPrvek(nullptr);
    return registr;
}

// Remarks in the set's own order; callers sort the list where the order of equal-key rows is not
// asserted.
QStringList Poznamky(TLesniMnozina* m)
{
    QStringList p;
    for (int32_t i = 0; i < m->GetCount(); ++i)
        p << static_cast<TRadekLHEvidence*>(m->Get(i))->FPoznamka;
    return p;
}

using RegisterRows = ModelTest;

// One group with two storeys: Get(0) of the group's storey set is storey 1, and plan.Etaz() is the
// storey whose rows carry ETAZ "2".
constexpr const char* kPlan = "ODD 1; DIL a; POR 1; PSK 1a; ETAZ 1; ETAZ 2";

}  // namespace

TEST_F(RegisterRows, AStoreyGathersItsRowsByKeyAndLeavesThemInTheRegister)
{
    PlanFixture plan(kPlan);
    Owned<TRadekLHEvidenceMN> registr = Registr({
        {2, "a", "1", "1a", "1", "jiné oddělení"},
        {1, "a", "1", "1a", "1", "první"},
        {1, "b", "1", "1a", "1", "jiný dílec"},
        {1, "a", "1", "1a", "2", "druhá etáž"},
        {1, "a", "1", "1a", "1", "druhý"},
        {1, "a", "1", "1a", "", "bez etáže"},  // it goes to the storey " 1a"
    });
    // Only the address of this int matters: it is stored as the register's dataset pointer and
    // later compared, to show the storey's set carries the same pointer.
    int kod = 0;
    registr->ciselVykonPodVykon = reinterpret_cast<lhp::Dataset*>(&kod);
    plan.Lhc()->SetRadekLHEvidenceMN(registr.get());

    auto* etaz1 = static_cast<TEtaz*>(plan.Skupina()->GetEtazMN()->Get(0));
    // The key the storey's rows are looked up by in the sorted register.
    EXPECT_EQ(etaz1->KlicEvidence(), "---1a1 1a 1 ");
    TRadekLHEvidenceMN* radky = etaz1->GetRadekLHEvidenceMN();
    QStringList nalezene = Poznamky(radky);
    nalezene.sort();
    // Of the six rows only the two with department 1, part a and storey 1 match; the other
    // department, the other part, the other storey and the blank storey are left out.
    EXPECT_EQ(nalezene, (QStringList{"druhý", "první"}));
    EXPECT_EQ(radky->GetAktualniPrvek(), nullptr);
    EXPECT_EQ(radky->ciselVykonPodVykon, registr->ciselVykonPodVykon);
    // Gathering leaves all six rows in the register.
    EXPECT_EQ(registr->GetCount(), 6);
    EXPECT_LT(etaz1->IndexOf(radky), 0);  // not a child of the storey

    // The register's current row, when it is the storey's, becomes current.
    TElement* druha = nullptr;
    // Finds the row by its remark, since sorting has moved it from where it was added.
    for (int32_t i = 0; i < registr->GetCount(); ++i)
        if (static_cast<TRadekLHEvidence*>(registr->Get(i))->FPoznamka == "druhá etáž")
            druha = registr->Get(i);
    registr->SetAktualniPrvek(druha);
    TRadekLHEvidenceMN* radky2 = plan.Etaz()->GetRadekLHEvidenceMN();
    EXPECT_EQ(Poznamky(radky2), QStringList{"druhá etáž"});
    EXPECT_EQ(radky2->GetAktualniPrvek(), druha);

    // Later reads keep the rows gathered first.
    registr->AddElement(NovyRadek({1, "a", "1", "1a", "2", "přidaný později"}));
    registr->setridPodlePropertyString(kKlic, true);
    // The storey returns the same set object as before, still with its single row, so later reads
    // of the set do not pick up new register rows.
    EXPECT_EQ(plan.Etaz()->GetRadekLHEvidenceMN(), radky2);
    EXPECT_EQ(radky2->GetCount(), 1);
}

TEST_F(RegisterRows, FreeingAStoreyLeavesItsRowsToTheRegister)
{
    Owned<TRadekLHEvidenceMN> registr = Registr({{1, "a", "1", "1a", "1", "řádek"}});
    // Weak reference to the only row, used to check whether the row is still alive after the
    // storey, then the register, is freed.
    const TSlabyOdkaz radek = Odkaz(registr->Get(0));
    {
        PlanFixture plan(kPlan);
        plan.Lhc()->SetRadekLHEvidenceMN(registr.get());
        auto* etaz1 = static_cast<TEtaz*>(plan.Skupina()->GetEtazMN()->Get(0));
        ASSERT_EQ(etaz1->GetRadekLHEvidenceMN()->GetCount(), 1);
        // Freeing storey 1 must not free its gathered row, which the register still owns.
        plan.Skupina()->GetEtazMN()->FreeElement(etaz1);
        EXPECT_EQ(plan.Skupina()->GetEtazMN()->GetCount(), 1);
    }
    EXPECT_TRUE(radek.Ziskej());
    EXPECT_EQ(registr->GetCount(), 1);

    // The register freed first: the storey's set holds the row until the
    // storey goes.
    PlanFixture plan(kPlan);
    plan.Lhc()->SetRadekLHEvidenceMN(registr.get());
    // The other storey has no rows, because the only row is for storey 1.
    ASSERT_EQ(plan.Etaz()->GetRadekLHEvidenceMN()->GetCount(), 0);
    auto* etaz1 = static_cast<TEtaz*>(plan.Skupina()->GetEtazMN()->Get(0));
    ASSERT_EQ(etaz1->GetRadekLHEvidenceMN()->GetCount(), 1);
    // Frees the register while storey 1's set still holds its row.
    registr.reset();
    // The unit context no longer points at the freed register.
    EXPECT_EQ(plan.Lhc()->GetRadekLHEvidenceMN(), nullptr);
    EXPECT_EQ(etaz1->GetRadekLHEvidenceMN()->Get(0), radek.Ziskej());
    EXPECT_TRUE(radek.Ziskej());
}

TEST_F(RegisterRows, AnEmptyOrMissingRegisterGivesAnEmptySetWithoutCurrentRow)
{
    Owned<TRadekLHEvidenceMN> prazdny = Registr({});
    // The same checks run for an empty register and for no register at all.
    for (TRadekLHEvidenceMN* registr : {prazdny.get(), static_cast<TRadekLHEvidenceMN*>(nullptr)}) {
        PlanFixture plan(kPlan);
        plan.Lhc()->SetRadekLHEvidenceMN(registr);
        TRadekLHEvidenceMN* radky = plan.Etaz()->GetRadekLHEvidenceMN();
        // Even with no register the storey returns a set, never a null pointer.
        ASSERT_TRUE(radky);
        EXPECT_EQ(radky->GetCount(), 0);
        EXPECT_EQ(radky->GetAktualniPrvek(), nullptr);
    }
}
