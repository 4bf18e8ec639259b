// Whole-compartment deletions and clean-ups: deleting walks that skip no
// element, the stands spared by the thinning-volume deletions, old fellings
// with harvest removal "D", placeholder and empty elements, merged
// non-stocked rows, stock and thinning reductions, zeros in designations.
#include "model/E_LesOdd.h"
#include "framework/TextRoutines.h"
#include "model/PruchodOddeleni.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using CompartmentCleanups = ModelTest;

// Reads one designation per element of the set, in set order, through the given extractor.
QStringList Oznaceni(TLesniMnozina* mn, QString (*oznaceni)(TElement*))
{
    QStringList r;
    for (int32_t i = 0; i < mn->GetCount(); ++i)
        r << oznaceni(mn->Get(i));
    return r;
}
// Group and storey designations are compared without spaces; sub-compartment and stand codes are
// taken as stored.
QString PSK(TElement* e) { return OdstranMezery(static_cast<TPorostniSkupina*>(e)->FPSK); }
QString ETAZ(TElement* e) { return OdstranMezery(static_cast<TEtaz*>(e)->FETAZ); }
QString DIL(TElement* e) { return static_cast<TDilec*>(e)->FDIL; }
QString POR(TElement* e) { return static_cast<TPorost*>(e)->FPOR; }

}  // namespace

// Groups "XXX", "v v" and "xxx" and storeys "xx" and "XXX" go, so two neighbours in a row are both
// removed and the walk skips nothing after a removal; "V V X" and storey "x" stay.
TEST_F(CompartmentCleanups, PlaceholdersGoAndAdjacentOnesAreBothDeleted)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2; PSK 3; PSK 4; PSK 5; PSK 6;"
                                    "ETAZ 1; ETAZ 2; ETAZ 3; ETAZ 4"));
    JakoNactene(plan.Oddeleni());
    TPorost* p = plan.Porost();
    // Stored as the stores may hold them, past the designation writer.
    const char* skupiny[] = {"1", "XXX", "v v", "V V X", "xxx", "2"};
    // Groups two and three are adjacent placeholders.
    for (int32_t i = 0; i < 6; ++i)
        p->GetIPorostniSkupina(i)->FPSK = QLatin1String(skupiny[i]);
    const char* etaze[] = {"xx", "XXX", "1", "x"};
    TPorostniSkupina* s = p->GetIPorostniSkupina(5);
    for (int32_t i = 0; i < 4; ++i)
        s->GetIEtaz(i)->FETAZ = QLatin1String(etaze[i]);

    plan.Oddeleni()->SmazXXXvv();
    EXPECT_EQ(Oznaceni(p->GetPorostniSkupinaMN(), PSK), (QStringList{"1", "VVX", "2"}));
    EXPECT_EQ(Oznaceni(s->GetEtazMN(), ETAZ), (QStringList{"1", "x"}));
    // Destroyed, not kept as deleted children for the store.
    EXPECT_EQ(p->GetSmazanyPorostniSkupinaMN()->GetCount(), 0);
    EXPECT_EQ(s->GetSmazanyEtazMN()->GetCount(), 0);
}

TEST_F(CompartmentCleanups, ThinningVolumesDeletedExceptWhereSpared)
{
    using Op = void (TOddeleni::*)();
    // One thinning-volume deletion per case, with the stand's special statuses, the storey age,
    // and whether FDR_TV ends at zero.
    struct Pripad {
        Op operace;
        const char* statuty;
        int32_t vek;
        bool smazano;
    } pripady[] = {
        {&TOddeleni::SmazKubikyVProbirkachVcetnePtObl, "155", 50, true},
        {&TOddeleni::SmazKubikyVProbirkachMimoPtObl, "155", 50, false},
        {&TOddeleni::SmazKubikyVProbirkachMimoPtObl, "56", 50, false},
        {&TOddeleni::SmazKubikyVProbirkachMimoPtObl, "12", 50, true},
        {&TOddeleni::SmazKubikyVProbirkachMimoPtObl, "", 50, true},
        {&TOddeleni::SmazKubikyVProbirkachMimoZvlST7azaroven56, "7/56", 50, false},
        {&TOddeleni::SmazKubikyVProbirkachMimoZvlST7azaroven56, "56", 50, true},
        {&TOddeleni::SmazKubikyVProbirkachNad40, "", 40, false},
        {&TOddeleni::SmazKubikyVProbirkachNad40, "", 41, true},
        {&TOddeleni::SmazKubikyVProbirkachNad40, "55", 41, false},
        // Status 6 makes the harvest removal "I".
        {&TOddeleni::SmazKubikyVProbirkachVcetnePtObl, "6", 50, false},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
        // The statuses string is applied with overlaps, so "7/56" sets both 7 and 56.
        plan.Porost()->GetZvlStMn()->SetNovaZvlStVcetnePrekryvu(QLatin1String(c.statuty));
        plan.Etaz()->FVEK = c.vek;
        plan.Drevina()->FDR_TV = 40;
        plan.Drevina()->FN_ObjemHaTV = 20;
        (plan.Oddeleni()->*c.operace)();
        EXPECT_EQ(plan.Drevina()->FDR_TV == 0, c.smazano) << c.statuty << " " << c.vek;
    }
}

TEST_F(CompartmentCleanups, EmptyThinningMarksAndInterventionTexts)
{
    struct Pripad {
        int32_t pocet;
        double plocha;
        int32_t objem;
        const char* nalehavost;
    } pripady[] = {{1, 0, 0, ""}, {2, 0, 0, "1"}, {1, 0.5, 0, "1"}, {1, 0, 5, "1"}};
    // Urgency is cleared, and the count set to zero, only when there is one thinning with no area
    // and no volume; a second thinning, an area or a volume each keeps both.
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
        TEtaz* e = plan.Etaz();
        e->FTV_NAL = QStringLiteral("1");
        e->FTV_POC = c.pocet;
        e->FTV_P = c.plocha;
        plan.Drevina()->FDR_TV = c.objem;
        plan.Oddeleni()->SmazPrazdneTV();
        EXPECT_EQ(e->FTV_NAL, QLatin1String(c.nalehavost)) << c.pocet << " " << c.plocha << " " << c.objem;
        EXPECT_EQ(e->FTV_POC, *c.nalehavost ? c.pocet : 0);
    }

    // A storey with neither felling volume nor thinning area loses its felling urgency, reason and
    // thinning urgency, while one with both keeps all three.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; ETAZ 2; DR SM"));
    TPorostniSkupina* s = plan.Skupina();
    TEtaz* bez = s->GetIEtaz(0);
    TEtaz* s_tezbou = s->GetIEtaz(1);
    for (TEtaz* e : {bez, s_tezbou}) {
        e->FTO_NAL = QStringLiteral("2");
        e->FTO_DUVOD = QStringLiteral("4");
        e->FTV_NAL = QStringLiteral("1");
    }
    s_tezbou->GetIDrevina(0)->FDR_TO = 30;
    s_tezbou->FTV_P = 0.4;
    plan.Oddeleni()->SmazTO_NALiTV_NALKdeNeniPlocha();
    EXPECT_EQ(bez->FTO_NAL + bez->FTO_DUVOD + bez->FTV_NAL, QString());
    // "2", "4" and "1" concatenated.
    EXPECT_EQ(s_tezbou->FTO_NAL + s_tezbou->FTO_DUVOD + s_tezbou->FTV_NAL, QStringLiteral("241"));

    // Spaces around the zero do not stop the urgency from being cleared.
    s_tezbou->FTO_NAL = QStringLiteral(" 0 ");
    plan.Oddeleni()->Smaz0TO_NALi();
    EXPECT_EQ(s_tezbou->FTO_NAL, QString());
}

TEST_F(CompartmentCleanups, OldFellingsWithRemovalDCancelled)
{
    // From age 80 a felling is cancelled unless its reason is "4" or "5"; the afforestation goes
    // with it except on the 0.005 ha case.
    struct Pripad {
        int32_t vek;
        const char* duvod;
        double plocha;
        bool tezbaZrusena;
        bool zalesneniZruseno;
    } pripady[] = {
        {79, "5", 0.5, false, false}, {80, "5", 0.5, true, true},   {120, "", 0.5, true, true},
        {120, "4", 0.5, false, false}, {80, "0", 0.005, true, false}, {80, "6", 0.006, true, true},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; ZAL BK"));
        TEtaz* e = plan.Etaz();
        e->FVEK = c.vek;
        e->FTO_DUVOD = QLatin1String(c.duvod);
        e->FTO_P = c.plocha;
        plan.Drevina()->FDR_TO = 50;
        plan.Oddeleni()->SmazTezbyDedukNad80();
        // FDR_TO is 50 before the call, so zero means cancelled.
        EXPECT_EQ(plan.Drevina()->FDR_TO == 0, c.tezbaZrusena) << c.vek << " " << c.duvod << " " << c.plocha;
        EXPECT_EQ(e->GetZalesneniMN()->GetCount() == 0, c.zalesneniZruseno) << c.vek << " " << c.duvod;
    }
}

TEST_F(CompartmentCleanups, StoreysWithoutVolumesThenEmptyGroups)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2; ETAZ 1; DR SM; ETAZ 2; DR SM; PSK 3;"
                                    "ETAZ 1; DR SM"));
    TPorost* p = plan.Porost();
    p->GetIPorostniSkupina(1)->GetIEtaz(1)->GetIDrevina(0)->FDR_TO = 10;
    // Storeys without felling volumes go first, and then groups left without storeys.
    plan.Oddeleni()->SmazEtazeKdeNejsouKubikyTezby();
    // Group 1 had no storeys before the call; group 3 lost its only one.
    EXPECT_EQ(Oznaceni(p->GetPorostniSkupinaMN(), PSK), QStringList{"2"});
    // Storey 2 of the second group survives on its FDR_TO of 10.
    EXPECT_EQ(Oznaceni(p->GetIPorostniSkupina(0)->GetEtazMN(), ETAZ), QStringList{"2"});
}

// Rows whose species code is empty or only spaces are deleted, and the remaining rows keep their
// order.
TEST_F(CompartmentCleanups, EmptyAfforestationRows)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ZAL SM; ZAL BK; ZAL JD; ZAL DB"));
    TZalesneniMN* z = plan.Etaz()->GetZalesneniMN();
    const char* kody[] = {"SM", "  ", "", "DB"};
    for (int32_t i = 0; i < 4; ++i)
        static_cast<TZalesneni*>(z->Get(i))->FZAL_DR = QLatin1String(kody[i]);
    plan.Oddeleni()->smazprazdneZalesneni();
    ASSERT_EQ(z->GetCount(), 2);
    EXPECT_EQ(static_cast<TZalesneni*>(z->Get(1))->FZAL_DR, QStringLiteral("DB"));
}

// Stands holding only other areas are deleted, and sub-compartments are deleted when left with no
// stand or never having had one; "a" keeps stands 3 and 4, and "d" keeps its stand with JP.
TEST_F(CompartmentCleanups, StandsWithOnlyOtherAreasAndEmptySubCompartments)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; OST 1; POR 2; OST 1; POR 3; PSK 1; POR 4; BZL 1;"
                                    "DIL b; POR 1; OST 1; DIL c; DIL d; POR 1; JP 1"));
    TOddeleni* odd = plan.Oddeleni();
    odd->smazDilceaPorostzKdeJsouJenOstatni();
    EXPECT_EQ(Oznaceni(odd->GetDilecMN(), DIL), (QStringList{"a", "d"}));
    EXPECT_EQ(Oznaceni(odd->GetIDilec(0)->GetPorostMN(), POR), (QStringList{"3", "4"}));
}

TEST_F(CompartmentCleanups, NonStockedRowsDeleted)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; BZL 1; BZL 2; JP 1; JP 2; OST 1; OST 2"));
    TPorost* p = plan.Porost();
    p->FMAJ_DRUH = 3;
    // The second row of each kind gets 0.002 ha.
    for (TLesniMnozina* mn : {static_cast<TLesniMnozina*>(p->GetBezlesiMN()),
                              static_cast<TLesniMnozina*>(p->GetJinyPozemekMN()),
                              static_cast<TLesniMnozina*>(p->GetOstatniMN())})
        static_cast<TLesniPlosnyPrvek*>(mn->Get(1))->FVymera = 0.002;
    plan.Oddeleni()->SmazSedaBezlesiJPaOst();
    // With owner kind 3 the three 0.002 ha rows are deleted and three rows remain.
    EXPECT_EQ(p->GetBezlesiMN()->GetCount() + p->GetJinyPozemekMN()->GetCount() + p->GetOstatniMN()->GetCount(), 3);
    // Counts non-stocked rows and JP rows only: one of each is left.
    EXPECT_EQ(plan.Oddeleni()->pocetBeslesiaJP(), 2);

    // Without an owner kind nothing goes.
    p->FMAJ_DRUH = 0;
    // Resizing the remaining row here does not make it go.
    static_cast<TLesniPlosnyPrvek*>(p->GetBezlesiMN()->Get(0))->FVymera = 1;
    plan.Oddeleni()->SmazSedaBezlesiJPaOst();
    EXPECT_EQ(p->GetBezlesiMN()->GetCount(), 1);

    // Deletes every remaining non-stocked, JP and other row.
    plan.Oddeleni()->SmazBezlesiJPaOst();
    EXPECT_EQ(plan.Oddeleni()->pocetBeslesiaJP(), 0);
    EXPECT_EQ(p->GetOstatniMN()->GetCount(), 0);

    // A compartment with no sub-compartments counts zero.
    PlanFixture prazdne(QStringLiteral("ODD 2"));
    EXPECT_EQ(prazdne.Oddeleni()->pocetBeslesiaJP(), 0);
}

// Rows of one kind that share a number and a cadastral code merge into the first of them, which
// takes the sum of their areas; a different number or code keeps a row apart.
TEST_F(CompartmentCleanups, RowsOfOneNumberAndCadastralAreaMerged)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; BZL 1; BZL 2; BZL 3; BZL 4; BZL 5; JP 1; JP 2; OST 1; OST 2"));
    TPorost* p = plan.Porost();
    struct Radek {
        int32_t cislo;
        int32_t ku;
        double plocha, plocha0, vymera;
    } radky[] = {{1, 700, 0.123, 0.1, 0.2}, {2, 700, 1, 1, 1}, {1, 700, 0.2, 0.2, 0.3},
                 {1, 701, 5, 5, 5},        {1, 700, 0.304, 0.3, 0.4}};
    // Rows 1, 3 and 5 share number 1 and code 700, while rows 2 and 4 differ in number or code.
    for (int32_t i = 0; i < 5; ++i) {
        TBezlesi* b = p->GetIBezlesi(i);
        b->FBZL = radky[i].cislo;
        b->FKU_KOD = radky[i].ku;
        b->FPlocha = radky[i].plocha;
        b->FPlocha0 = radky[i].plocha0;
        b->FVymera = radky[i].vymera;
    }
    // The official area stands for the area of the first row.
    p->GetIBezlesi(0)->FPouzivatPlochuJakoVymeru = true;
    for (int32_t i = 0; i < 2; ++i) {
        p->GetIJinyPozemek(i)->FJP = 7;
        p->GetIJinyPozemek(i)->FKU_KOD = 700;
        p->GetIJinyPozemek(i)->FPlocha = 0.5;
        p->GetIOstatni(i)->FKU_KOD = 700 + i;
    }
    // 0.123 + 0.2 + 0.304 = 0.627, 0.1 + 0.2 + 0.3 = 0.6 and 0.2 + 0.3 + 0.4 = 0.9.
    plan.Oddeleni()->SectiBezlesiaJP();

    ASSERT_EQ(p->GetBezlesiMN()->GetCount(), 3);
    TBezlesi* prvni = p->GetIBezlesi(0);
    // The stored areas add unrounded.
    EXPECT_NEAR(prvni->FPlocha, 0.627, 1e-9);
    EXPECT_NEAR(prvni->FPlocha0, 0.6, 1e-9);
    EXPECT_NEAR(prvni->FVymera, 0.9, 1e-9);
    EXPECT_EQ(p->GetIBezlesi(1)->FBZL, 2);
    EXPECT_EQ(p->GetIBezlesi(2)->FKU_KOD, 701);
    // Merged rows are destroyed, not kept as deleted children.
    EXPECT_EQ(p->GetSmazanyBezlesiMN()->GetCount(), 0);
    ASSERT_EQ(p->GetJinyPozemekMN()->GetCount(), 1);
    // The two JP rows of number 7 merge: 0.5 + 0.5 = 1.0.
    EXPECT_NEAR(p->GetIJinyPozemek(0)->FPlocha, 1.0, 1e-9);
    // Other rows with different cadastral codes both stay.
    EXPECT_EQ(p->GetOstatniMN()->GetCount(), 2);
}

TEST_F(CompartmentCleanups, StocksReducedByPollutionZone)
{
    struct Pripad {
        const char* drevina;
        bool zona2C;
        int32_t naHa, celkem;
        int32_t ocekavaneHa, ocekavaneCelkem;
    } pripady[] = {
        {"SM", false, 305, 100, 183, 60}, {"SM", true, 305, 100, 244, 80}, {"JD", false, 15, 25, 2, 2},
        {"BO", true, 11, 5, 4, 2},        {"BK", true, 5, 15, 2, 4},       {"BK", false, 5, 15, 1, 3},
        {"DB", false, 305, 100, 305, 100},
    };
    // The expected stocks match a share per species and zone with half-even rounding: spruce keeps
    // 60% in 2AB (305 → 183) and 80% in 2C; fir keeps 10% (25 × 0.1 = 2.5 → 2); pine keeps 40% in
    // 2C; beech keeps 20% in 2AB and 30% in 2C (15 × 0.3 = 4.5 → 4); oak is untouched.
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR ") + QLatin1String(c.drevina));
        TDrevina* d = plan.Drevina();
        d->FDR_ZAS_HA = c.naHa;
        d->FDR_ZAS_CEL = c.celkem;
        if (c.zona2C)
            plan.Oddeleni()->UberZasobyvZone2C();
        else
            plan.Oddeleni()->UberZasobyvZone2AB();
        EXPECT_EQ(d->FDR_ZAS_HA, c.ocekavaneHa) << c.drevina << " " << c.zona2C;
        EXPECT_EQ(d->FDR_ZAS_CEL, c.ocekavaneCelkem) << c.drevina << " " << c.zona2C;
    }
}

TEST_F(CompartmentCleanups, ThinningsReducedToEightyPerCent)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
    TDrevina* d = plan.Drevina();
    d->FDR_TV = 10;
    d->FN_ObjemHaTV = 5;
    d->FN_ProcentoTV = 15;
    plan.Oddeleni()->UberProbirky();
    // 80% of 10, 5 and 15 gives 8, 4 and 12.
    EXPECT_EQ(d->FDR_TV, 8);
    EXPECT_EQ(d->FN_ObjemHaTV, 4);
    EXPECT_EQ(d->FN_ProcentoTV, 12);
}

// Leading zeros are removed from group and storey designations, and designations without them are
// left unchanged.
TEST_F(CompartmentCleanups, ZerosLeaveDesignations)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2"));
    TPorostniSkupina* s = plan.Skupina();
    s->FPSK = QStringLiteral("01");
    s->GetIEtaz(0)->FETAZ = QStringLiteral("01");
    plan.Oddeleni()->UberNulyVPSK();
    EXPECT_EQ(OdstranMezery(s->FPSK), QStringLiteral("1"));
    EXPECT_EQ(OdstranMezery(s->GetIEtaz(0)->FETAZ), QStringLiteral("1"));
    EXPECT_EQ(OdstranMezery(s->GetIEtaz(1)->FETAZ), QStringLiteral("2"));

    s->GetIEtaz(0)->FETAZ = QStringLiteral("02");
    plan.Oddeleni()->Uber0vOznPSK();
    EXPECT_EQ(OdstranMezery(s->GetIEtaz(0)->FETAZ), QStringLiteral("2"));
    // The group designation is rebuilt from its storeys.
    EXPECT_EQ(s->FPSK, s->GetPSKzEtazi3());
}

TEST_F(CompartmentCleanups, RecordLinksAndUnneededMZD)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
    plan.Drevina()->FId_TV = 5;
    plan.Drevina()->FId_TO = 6;
    // Both record links are reset to zero.
    plan.Oddeleni()->SmazID_TOaID_TV();
    EXPECT_EQ(plan.Drevina()->FId_TV + plan.Drevina()->FId_TO, 0);

    TEtaz* e = plan.Etaz();
    e->SetMZDs(QStringLiteral("20"));
    const bool musi = e->GetMusiBytMZD();
    plan.Oddeleni()->SmazMZD();
    // The value "20" survives only where the storey must have one.
    EXPECT_EQ(e->GetMZDs(), musi ? QStringLiteral("20") : QString());
}
