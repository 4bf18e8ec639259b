// The owners of a loaded compartment: the rows the gatherer makes per stand
// part, the owner the filter keeps, and the stands and sub-compartments it
// drops.
#include "sources/VyberMajitele.h"

#include "forest_base/Majetky.h"
#include "model/E_LesOdd.h"
#include "tests/fixtures/PlanFixture.h"

#include <gtest/gtest.h>

using lhp::fixtures::PlanFixture;

namespace {

// Writes the owner kind and code straight onto a stand, which the gatherer then reads; the code is
// stored as given, so a padded code can be set.
void NastavMajitele(TPorost* p, int32_t druh, const QString& kod)
{
    p->FMAJ_DRUH = druh;
    p->FMAJ_KOD = kod;
}

// One owner list lives across every walk of a Sber, so calling Projdi twice feeds the same list;
// that is what lets a repeated walk be checked for adding nothing.
struct Sber {
    Owned<TmajetkyMN> majetky{new TmajetkyMN};

    void Projdi(TOddeleni* odd, bool poSkupinach)
    {
        // Each walk gets a new gatherer, but all of them write into the one shared list. The
        // setters have to run before DoIt.
        Owned<TVyberMajiteleOr> v(new TVyberMajiteleOr);
        v->SetMajetkyMN(majetky.get());
        v->SetNacitatPoSkupinach1(poSkupinach);
        v->SetInput(odd);
        v->DoIt();
    }
};

struct RadekOcekavany {
    const char* psk;
    int32_t jp1;
};

}  // namespace

TEST(OwnerGathering, EveryPartOfAStandOrOnlyItsGroups)
{
    struct Pripad {
        bool poSkupinach;
        std::vector<RadekOcekavany> radky;
        bool jeCely;
        const char* vsechny;
    };
    // Without the group flag, the rows expected are one per stand group and one for non-stocked
    // land 5 (which carries 5 in FJP1), each marked whole and listing ",1a,2,5,". With the flag,
    // only the two group rows are expected, not marked whole, with an empty list.
    const Pripad pripady[] = {
        {false, {{"1a", 0}, {"2", 0}, {"5", 5}}, true, ",1a,2,5,"},
        {true, {{"1a", 0}, {"2", 0}}, false, ""},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.poSkupinach);
        PlanFixture plan(QStringLiteral("ODD 12; DIL a; POR 3; PSK 1a; PSK 2; BZL 5"));
        NastavMajitele(plan.Porost(), 3, QStringLiteral("1234"));
        Sber s;
        s.Projdi(plan.Oddeleni(), c.poSkupinach);
        s.Projdi(plan.Oddeleni(), c.poSkupinach);  // a second walk adds nothing

        // After two walks there is still exactly one owner.
        ASSERT_EQ(s.majetky->GetCount(), 1);
        auto* m = dynamic_cast<Tmajetky*>(s.majetky->Get(0));
        // The owner's name is built from kind 3 and code 1234.
        EXPECT_EQ(m->GetName(), QStringLiteral("CiMaj 3-1234"));
        EXPECT_EQ(m->GetMAJ_DRUH_C(), QStringLiteral("3"));
        EXPECT_EQ(m->GetMAJ_KOD_C(), QStringLiteral("1234"));
        TMajPoPorostechMN* radky = m->MajPoPorostechMN();
        ASSERT_EQ(radky->GetCount(), static_cast<int32_t>(c.radky.size()));
        for (int32_t i = 0; i < radky->GetCount(); ++i) {
            auto* r = dynamic_cast<TMajPoPorostech*>(radky->Get(i));
            // The row name joins compartment 12, sub-compartment a and stand 3.
            EXPECT_EQ(r->GetName(), QStringLiteral("MajPoPor 12-a-3"));
            EXPECT_EQ(r->FPSK, QLatin1String(c.radky[i].psk));
            EXPECT_EQ(r->FJP1, c.radky[i].jp1);
            EXPECT_EQ(r->FJeCely, c.jeCely);
            EXPECT_EQ(r->FPSKVsechny, QLatin1String(c.vsechny));
            EXPECT_EQ(r->FODD, 12);
            EXPECT_EQ(r->FMAJ_DRUH, 3);
        }
    }
}

TEST(OwnerGathering, StandsOfOneOwnerShareTheOwnerRow)
{
    PlanFixture plan(QStringLiteral("ODD 12; DIL a; POR 3; PSK 1a"));
    NastavMajitele(plan.Porost(), 3, QStringLiteral("1234"));
    plan.Pridej(QStringLiteral("POR 4; PSK 1"));
    // The code " 1234 " is expected to land in the same owner row as "1234", so the padding does
    // not make a new owner.
    NastavMajitele(plan.Porost(), 3, QStringLiteral(" 1234 "));
    plan.Pridej(QStringLiteral("DIL b; POR 1; PSK 1"));
    NastavMajitele(plan.Porost(), 1, QStringLiteral("1234"));
    Sber s;
    s.Projdi(plan.Oddeleni(), true);

    // There are two owners: kind 3 holds stands 3 and 4, and kind 1 with the same code holds stand
    // b/1.
    ASSERT_EQ(s.majetky->GetCount(), 2);
    auto* m = dynamic_cast<Tmajetky*>(s.majetky->Get(0));
    ASSERT_EQ(m->MajPoPorostechMN()->GetCount(), 2);
    EXPECT_EQ(m->MajPoPorostechMN()->Get(1)->GetName(), QStringLiteral("MajPoPor 12-a-4"));
    EXPECT_EQ(s.majetky->Get(1)->GetName(), QStringLiteral("CiMaj 1-1234"));
}

TEST(OwnerFilter, KeepsOnlyTheOwnersParts)
{
    // Compartment 12: stand a/1 is mixed, a/2 belongs to another owner
    // wholly, b/1 too (and is its sub-compartment's only stand).
    PlanFixture plan(QStringLiteral("ODD 12; DIL a; POR 1; PSK 1; PSK 2; BZL 5; JP 7"));
    auto vlastnik = [](TLesniPlosnyPrvek* e, int32_t druh, const char* kod) {
        e->FMAJ_DRUHtransf = druh;
        e->FMAJ_KODtransf = QLatin1String(kod);
    };
    TPorost* smiseny = plan.Porost();
    vlastnik(dynamic_cast<TLesniPlosnyPrvek*>(smiseny->GetPorostniSkupinaMN()->Get(0)), 2, "315");
    vlastnik(plan.Skupina(), 2, "316");
    // "3 15" is expected to survive the filter for " 315", so spaces inside the code do not count
    // either.
    vlastnik(plan.Bezlesi(), 2, "3 15");
    vlastnik(plan.JinyPozemek(), 1, "315");
    plan.Pridej(QStringLiteral("POR 2; PSK 1"));
    // Stand a/2 has only an owner-999 group, so it is expected to drop out entirely.
    vlastnik(plan.Skupina(), 2, "999");
    plan.Pridej(QStringLiteral("DIL b; POR 1; PSK 1"));
    // Sub-compartment b loses its only stand and is expected to go with it.
    vlastnik(plan.Skupina(), 2, "999");

    PonechJenMajitele(2, QStringLiteral(" 315"), plan.Oddeleni());

    TDilecMN* dilce = plan.Oddeleni()->GetDilecMN();
    ASSERT_EQ(dilce->GetCount(), 1);
    auto* dilec = dynamic_cast<TDilec*>(dilce->Get(0));
    EXPECT_EQ(dilec->FDIL, QStringLiteral("a"));
    ASSERT_EQ(dilec->GetPorostMN()->GetCount(), 1);
    auto* porost = dynamic_cast<TPorost*>(dilec->GetPorostMN()->Get(0));
    EXPECT_EQ(porost->FPOR, QStringLiteral("1"));
    ASSERT_EQ(porost->GetPorostniSkupinaMN()->GetCount(), 1);
    EXPECT_EQ(dynamic_cast<TPorostniSkupina*>(porost->GetPorostniSkupinaMN()->Get(0))->FPSK.trimmed(),
              QStringLiteral("1"));
    // Only non-stocked land 5 stays; the other land is dropped because its owner kind is 1, not 2.
    EXPECT_EQ(porost->GetBezlesiMN()->GetCount(), 1);
    EXPECT_EQ(porost->GetJinyPozemekMN()->GetCount(), 0);
}
