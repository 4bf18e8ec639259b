// Ageing of a compartment: the age bands that choose the growth rule, the
// diameter that follows the height, stocks from the new dimensions, rows
// that are not grown, failures reported per row, colour marks, and the
// re-designation of storeys and groups by their new age.
#include "model/E_LesOdd.h"
#include "forest_base/GrowthCurves.h"
#include "framework/TextRoutines.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

#include <cmath>

using lhp::fixtures::PlanFixture;

namespace {

using CompartmentAgeing = ModelTest;

// Rounds half to even before truncating to int32_t, so expected values compare directly with the
// integer fields: 2.5 becomes 2 and 3.5 becomes 4.
int32_t Zaokr(double x) { return static_cast<int32_t>(lhp::RoundHalfEven(x)); }

// Spruce (growth index 0, dynamic group 0) by each rule.
double Krivka(double bonita, int vek) { return HodnotaRustoveKrivky(0, bonita, vek); }
// The inverse call finds the curve parameter at which age vek gives height vyska, and the forward
// call reads the height at noveVek from that same curve.
double Dynamicky(int vyska, int vek, int noveVek)
{
    return RustovaFunkce(noveVek, 1, 0, InverzniRustovaFunkce(vek, 1, 0, vyska));
}
// Derives a site index from the present height and age, then reads the site-index curve at the new
// age; the difference written into rozdil is not checked.
double Staticky(int vyska, int vek, int noveVek)
{
    double rozdil = 0;
    return HodnotaRustoveKrivky(0, BonitaZVyskyAVeku(0, vyska, vek, rozdil), noveVek);
}

// Marks one field of an element blue so a test can check afterwards whether ageing reset the mark;
// the property set is created first for elements that have none.
void Modre(TLesniPrvek* e, const char* pole)
{
    e->VlastnostiMNCreateKdyzNejsou();
    e->SetBarva(QLatin1String(pole), BarvaModra);
}
bool JeModre(TLesniPrvek* e, const char* pole) { return e->GetBarva(QLatin1String(pole)) == BarvaModra; }

// Keeps only the recorded entries of kind "message", in their recorded order, and drops every
// other kind of interaction.
QStringList Zpravy(lhp::RecordingUserInteraction& ui)
{
    QStringList z;
    for (const auto& s : ui.History())
        if (s.kind == QLatin1String("message"))
            z << s.text;
    return z;
}

}  // namespace

// Ageing by zero years leaves ages alone, but the young storey's height is re-read from the curve,
// its diameter is rescaled, stocks are recomputed, and blue marks are cleared on trees, storeys,
// groups and stands while the sub-compartment mark stays.
TEST_F(CompartmentAgeing, ZeroYearsKeepsAgesRecomputesYoungHeightsAndWhitensMarks)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; ETAZ 2; DR SM"));
    TPorostniSkupina* s = plan.Skupina();
    // An area of 2 ha makes the expected total stock twice the per-hectare stock.
    s->FPlocha = 2;
    TEtaz* mlada = s->GetIEtaz(0);
    TEtaz* stara = s->GetIEtaz(1);
    TDrevina* dm = mlada->GetIDrevina(0);
    TDrevina* ds = stara->GetIDrevina(0);
    mlada->FVEK = 20;
    mlada->FZAKM = 9;
    dm->FVYSKA = 5;
    dm->FTLOUSTKA = 4;
    dm->FBON_A = 34;
    dm->FZAST = 60;
    stara->FVEK = 60;
    stara->FZAKM = 8;
    ds->FVYSKA = 22;
    ds->FTLOUSTKA = 26;
    ds->FBON_A = 34;
    ds->FZAST = 100;
    for (TLesniPrvek* e : std::initializer_list<TLesniPrvek*>{dm, ds})
        Modre(e, "VYSKA");
    Modre(mlada, "VEK");
    Modre(s, "PSK");
    Modre(plan.Porost(), "POR");
    Modre(plan.Dilec(), "DIL");

    plan.Oddeleni()->PostarsiDyn(0);

    EXPECT_EQ(mlada->FVEK, 20);
    EXPECT_EQ(stara->FVEK, 60);
    const double H = Krivka(34, 20);
    // Without this guard a height left at 5 would pass as recomputed.
    ASSERT_NE(Zaokr(H), 5);
    EXPECT_EQ(dm->FVYSKA, Zaokr(H));
    // The diameter is scaled by the ratio of new to old height; for example, H = 6.4 gives 4 × 6.4
    // / 5 = 5.12, expected 5.
    EXPECT_EQ(dm->FTLOUSTKA, Zaokr(4 * H / 5));
    // The dynamic rule passes through the present height at the present age.
    EXPECT_EQ(ds->FVYSKA, 22);
    EXPECT_EQ(ds->FTLOUSTKA, 26);
    for (TDrevina* d : {dm, ds}) {
        EXPECT_EQ(d->FZAS_TAB_HA, d->GetVypoctenaTabulkovaZasoba());
        EXPECT_GT(d->FZAS_TAB_HA, 0);
        // Table stock × stocking percent / 100 × closure / 10; for example, a table stock of 300
        // with FZAST 60 and FZAKM 9 gives 300 × 0.6 × 0.9 = 162 per hectare and 324 in total.
        const double naHa = d->FZAS_TAB_HA * d->FZAST / 100.0 * d->OwnerEtaz()->FZAKM / 10.0;
        EXPECT_EQ(d->FDR_ZAS_HA, Zaokr(naHa));
        EXPECT_EQ(d->FDR_ZAS_CEL, Zaokr(naHa * 2));
        EXPECT_FALSE(JeModre(d, "VYSKA"));
    }
    EXPECT_FALSE(JeModre(mlada, "VEK"));
    EXPECT_FALSE(JeModre(s, "PSK"));
    EXPECT_FALSE(JeModre(plan.Porost(), "POR"));
    // Only the sub-compartment keeps its blue mark.
    EXPECT_TRUE(JeModre(plan.Dilec(), "DIL"));
}

// Without the static variant, ages up to 25 follow the site-index curve and later ages follow the
// dynamic rule; with it, ages 26 to 79 are dynamic and ages from 80 on are static.
TEST_F(CompartmentAgeing, AgeBandsChooseTheGrowthRule)
{
    enum Pravidlo { Kr, Dyn, Stat };
    struct Pripad {
        bool sStatickym;
        int vek;
        Pravidlo pravidlo;
    } pripady[] = {
        {false, 25, Kr}, {false, 26, Dyn}, {false, 80, Dyn}, {false, 120, Dyn},
        {true, 25, Kr},  {true, 26, Dyn},  {true, 79, Dyn},  {true, 80, Stat},
    };
    // Every case ages the compartment by the same 30 years.
    const int N = 30;
    for (const Pripad& c : pripady) {
        // A site index that does not agree with the height, so that the
        // three rules give three heights.
        const int vyska = c.vek < 50 ? 8 : 22;
        // Candidate heights at the new age, indexed by Pravidlo.
        const double moznosti[] = {Krivka(24, c.vek + N), Dynamicky(vyska, c.vek, c.vek + N),
                                   Staticky(vyska, c.vek, c.vek + N)};
        // The rules on both sides of the band boundary must differ here.
        const Pravidlo sousedni[2] = {c.vek <= 26 ? Kr : Dyn, c.vek <= 26 ? Dyn : Stat};
        // At ages up to 26 the curve and dynamic heights are compared, and from 27 on the dynamic
        // and static ones, so a matching height names one rule only; age 80 without the static
        // variant still proves that it did not take the static height.
        ASSERT_NE(Zaokr(moznosti[sousedni[0]]), Zaokr(moznosti[sousedni[1]])) << c.vek;

        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
        plan.Etaz()->FVEK = c.vek;
        plan.Drevina()->FVYSKA = vyska;
        plan.Drevina()->FTLOUSTKA = 20;
        plan.Drevina()->FBON_A = 24;
        if (c.sStatickym)
            plan.Oddeleni()->PostarsiDynStat(N, false);
        else
            plan.Oddeleni()->PostarsiDyn(N);
        EXPECT_EQ(plan.Drevina()->FVYSKA, Zaokr(moznosti[c.pravidlo])) << c.sStatickym << " " << c.vek;
        EXPECT_EQ(plan.Etaz()->FVEK, c.vek + N);
    }
}

// A row with no diameter gets one from the curve height at its present age, plus 0.5 and rounded;
// the static variant then sets diameters below 7 to zero.
TEST_F(CompartmentAgeing, DiameterWithoutOneTakesTheHeightAndSmallOnesDropInStatic)
{
    struct Pripad {
        bool sStatickym;
        int vek;
        int bonita;
    } pripady[] = {{false, 6, 20}, {true, 6, 20}, {true, 25, 36}};
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"));
        plan.Etaz()->FVEK = c.vek;
        plan.Drevina()->FVYSKA = 1;
        plan.Drevina()->FBON_A = c.bonita;
        if (c.sStatickym)
            plan.Oddeleni()->PostarsiDynStat(0, false);
        else
            plan.Oddeleni()->PostarsiDyn(0);
        const double H = Krivka(c.bonita, c.vek);
        const int32_t D = Zaokr(H + 0.5);
        // For example, H = 5.8 gives Zaokr(6.3) = 6, which the static variant turns into 0.
        EXPECT_EQ(plan.Drevina()->FTLOUSTKA, c.sStatickym && D < 7 ? 0 : D) << c.vek << " " << H;
    }
}

// Dwarf pine, the unknown code and pine keep their height, diameter and stock, yet their marks are
// cleared, every storey still ages by 7 years, and no message is shown.
TEST_F(CompartmentAgeing, RowsWithoutGrowthModelKeepValuesStoreysStillAge)
{
    lhp::ScopedRecordingUI ui;
    // Dwarf pine and an unknown code are never grown; pine has no
    // site-index curve for its young storeys here.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR KOS; DR XYZ; DR BO; ETAZ 2"));
    TEtaz* e = plan.Skupina()->GetIEtaz(0);
    e->FVEK = 20;
    for (int32_t i = 0; i < 3; ++i) {
        TDrevina* d = e->GetIDrevina(i);
        d->FVYSKA = 3;
        d->FTLOUSTKA = 2;
        d->FBON_A = 30;
        d->FDR_ZAS_HA = 11;
        Modre(d, "VYSKA");
    }
    TEtaz* prazdna = plan.Etaz();
    prazdna->FVEK = 14;
    // With true, storey designations follow the new age, as asserted on the tree-less storey
    // below.
    plan.Oddeleni()->PostarsiDynStat(7, true);
    for (int32_t i = 0; i < 3; ++i) {
        TDrevina* d = e->GetIDrevina(i);
        EXPECT_EQ(d->FVYSKA, 3) << qPrintable(d->FDR_ZKR);
        EXPECT_EQ(d->FTLOUSTKA, 2);
        EXPECT_EQ(d->FDR_ZAS_HA, 11);
        EXPECT_FALSE(JeModre(d, "VYSKA"));
    }
    EXPECT_EQ(e->FVEK, 27);
    EXPECT_EQ(prazdna->FVEK, 21);
    // The tree-less storey, now 21 years old, is designated "3".
    EXPECT_EQ(OdstranMezery(prazdna->FETAZ), QStringLiteral("3"));
    EXPECT_TRUE(Zpravy(*ui).isEmpty());
}

TEST_F(CompartmentAgeing, FailedRowIsReportedAndTheWalkGoesOn)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK"));
    plan.Etaz()->FVEK = 40;
    TDrevina* chybna = plan.Etaz()->GetIDrevina(0);
    // This row is expected to fail and to be reported.
    chybna->FVYSKA = 200;  // no dynamic curve reaches it
    Modre(chybna, "VYSKA");
    TDrevina* buk = plan.Drevina();
    buk->FVYSKA = 15;
    buk->FTLOUSTKA = 14;
    plan.Oddeleni()->PostarsiDyn(5);
    // Exactly one message, naming the failed row by its full designation.
    EXPECT_EQ(Zpravy(*ui), QStringList{QStringLiteral("  Chyba : ") + chybna->GetCeleOznaceni()});
    EXPECT_EQ(chybna->FVYSKA, 200);
    EXPECT_FALSE(JeModre(chybna, "VYSKA"));
    // The walk goes on past the failure, so the beech row after it still grows.
    EXPECT_GT(buk->FVYSKA, 15);
    EXPECT_EQ(plan.Etaz()->FVEK, 45);
}

// Two groups aged 15 are aged by 20 to 35; both storeys and both groups take the designation "4",
// and the group of zero area ends with a total stock of zero.
TEST_F(CompartmentAgeing, RedesignationByNewAgeAndGroupAreaZero)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; PSK 2; ETAZ 1; DR SM"));
    TPorost* p = plan.Porost();
    for (int32_t i = 0; i < 2; ++i) {
        TPorostniSkupina* s = p->GetIPorostniSkupina(i);
        s->GetIEtaz(0)->FVEK = 15;
        s->GetIEtaz(0)->FZAKM = 10;
        TDrevina* d = s->GetIEtaz(0)->GetIDrevina(0);
        d->FVYSKA = 6;
        d->FTLOUSTKA = 6;
        d->FBON_A = 30;
        d->FZAST = 100;
    }
    p->GetIPorostniSkupina(1)->FPlocha = 0;
    // Names taken before ageing show that no group was added or removed.
    const QStringList jmena = Jmena(p->GetPorostniSkupinaMN());
    plan.Oddeleni()->PostarsiDynStat(20, true);
    EXPECT_EQ(Jmena(p->GetPorostniSkupinaMN()), jmena);
    for (int32_t i = 0; i < 2; ++i) {
        TPorostniSkupina* s = p->GetIPorostniSkupina(i);
        // Both groups now bear the same designation, stored as it is: no
        // refusal and no renaming.
        TEtaz* e = s->GetIEtaz(0);
        EXPECT_EQ(OdstranMezery(e->FETAZ), QStringLiteral("4"));
        EXPECT_EQ(e->GetName(), QStringLiteral("ETAZ ") + e->FETAZ);
        EXPECT_EQ(OdstranMezery(s->FPSK), QStringLiteral("4"));
    }
    EXPECT_GT(p->GetIPorostniSkupina(0)->GetIEtaz(0)->GetIDrevina(0)->FDR_ZAS_CEL, 0);
    // The zero-area group keeps a total stock of 0 while the other group's is positive.
    EXPECT_EQ(p->GetIPorostniSkupina(1)->GetIEtaz(0)->GetIDrevina(0)->FDR_ZAS_CEL, 0);
}
