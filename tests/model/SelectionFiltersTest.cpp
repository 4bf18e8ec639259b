// Selection filters of a compartment: "*" that selects nothing, removals
// that destroy (never into the twin sets), the harvest-removal filter and
// its clearing of the other rows, owners by their total area, the
// regulation's share of soil-improving species, the species mix, conifers
// or broadleaves, emptied stands and sub-compartments, and the map of old
// designations.
#include "model/E_LesOdd.h"
#include "forest_base/KodPopis.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "framework/TextRoutines.h"
#include "model/PruchodOddeleni.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

#include <QVariant>

#include <functional>

using lhp::fixtures::PlanFixture;

namespace {

using SelectionFilters = ModelTest;

// The names of every plan element under `e`, depth first, with their
// depth; the structure a filter may change.
void Strom(TEntity* e, int hloubka, QStringList& vysledek)
{
    // Every child is visited; only plan elements add a line, named with one dot per level of
    // depth, while any child that is itself an entity is searched one level deeper.
    for (int32_t i = 0; i < e->GetCount(); ++i) {
        TElement* d = e->Get(i);
        if (auto* prvek = dynamic_cast<TLesniPrvek*>(d))
            vysledek << QString(hloubka, QLatin1Char('.')) + prvek->GetName();
        if (auto* ent = dynamic_cast<TEntity*>(d))
            Strom(ent, hloubka + 1, vysledek);
    }
}
QStringList Strom(TEntity* e)
{
    QStringList r;
    Strom(e, 0, r);
    return r;
}

QStringList Zpravy(lhp::RecordingUserInteraction& ui)
{
    // Keeps only the entries of kind "message", so a test can count the messages a filter showed.
    QStringList z;
    for (const auto& s : ui.History())
        if (s.kind == QLatin1String("message"))
            z << s.text;
    return z;
}

// Stand groups as "stand/group", in walk order.
QStringList Skupiny(TOddeleni* odd)
{
    QStringList r;
    ProKazdouSkupinu(odd, [&](TPorostniSkupina* s) {
        // Blanks are stripped from both designations, so a group shows as for example "1/2".
        r << OdstranMezery(s->OwnerPorost()->FPOR) + QLatin1Char('/') + OdstranMezery(s->FPSK);
    });
    return r;
}

int32_t PocetOstatnichRadku(TOddeleni* odd)
{
    // Sums the non-stocked, other-land and other rows over every stand; several filters must clear
    // these to zero.
    int32_t n = 0;
    ProKazdyPorost(odd, [&](TPorost* p) {
        n += p->GetBezlesiMN()->GetCount() + p->GetJinyPozemekMN()->GetCount() + p->GetOstatniMN()->GetCount();
    });
    return n;
}

// Species rows "code:share,..." added to the storey, the codes stored as
// given.
void PridejDreviny(TEtaz* e, const char* dreviny)
{
    TDrevinaMN* mn = e->GetDrevinaMN();
    for (const QString& r : QString::fromLatin1(dreviny).split(QLatin1Char(','))) {
        // The new row is named by the current count, so names stay distinct ("0", "1", ...), and
        // it is the last element right after the call.
        mn->SetNovyPrvek(QString::number(mn->GetCount()));
        auto* d = static_cast<TDrevina*>(mn->Get(mn->GetCount() - 1));
        // The code is the text before ':' with no trimming or case change, and the share is the
        // number after it.
        d->FDR_ZKR = r.section(QLatin1Char(':'), 0, 0);
        d->FZAST = r.section(QLatin1Char(':'), 1).toInt();
    }
}

// Parts a and b; stand a/1 has groups 1 and 2 plus a non-stocked, an other-land and an other row;
// stand a/2 has one group and one non-stocked row; stand b/1 has one group.
const QString kPlan = QStringLiteral(
    "ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; PSK 2; ETAZ 1; DR BK; BZL 1; JP 2; OST 3;"
    "POR 2; PSK 1; ETAZ 2; DR SM; BZL 4; DIL b; POR 1; PSK 3; ETAZ 1; DR JD");

// Values that make most filters select something in the plan above.
void Naplnit(PlanFixture& plan)
{
    // One counter runs on through stands, their area elements, the storeys and the species, so no
    // two elements get the same value; the plan's eight area elements take 0 to 7, so the first
    // storey walked gets HS 135 + 8 = "143", age 90, and the next 144 and 100.
    int n = 0;
    ProKazdyPorost(plan.Oddeleni(), [&](TPorost* p) {
        p->FMAJ_KOD = QString::number(100 + n);
        p->FMAJ_DRUH = 1 + n;
        p->SetORG_UROVEN1(QString::number(n));
        // Only the first stand walked gets special status 55; the others get 7.
        p->GetZvlStMn()->SetNovaZvlStVcetnePrekryvu(n == 0 ? QStringLiteral("55") : QStringLiteral("7"));
        for (TLesniPlosnyPrvek* e : p->PlosnePrvky()) {
            e->FKU_KOD = 600 + n;
            e->FKAT_PAR_KOD = n;
            // The first area element gets area 0, which the zero-area filter can remove.
            e->FVymera = n * 0.5;
            e->FCIL_HS = 20 + n;
            ++n;
        }
    });
    ProKazdouEtaz(plan.Oddeleni(), [&](TEtaz* e) {
        e->FHS = QString::number(135 + n++);
        e->FVEK = 10 * n;
        e->FZAKM = 8;
    });
    ProKazdouDrevinu(plan.Oddeleni(), [&](TDrevina* d) { d->FZAST = 20 + 10 * n++; });
}

}  // namespace

TEST_F(SelectionFilters, StarSelectsNothingAndEmptyTooWhereSaid)
{
    using Filtr = std::function<void(TOddeleni*)>;
    // Each filter given "*" or, where the case name says so, an empty text must leave the whole
    // structure as it was.
    const QString h = QStringLiteral("*");
    const QString prazdny;
    struct Pripad {
        const char* jmeno;
        Filtr filtr;
    } pripady[] = {
        {"KURevir", [&](TOddeleni* o) { o->smazJineKURevir(TMujTFDQueryTTable(), h); }},
        {"Cislo_TEL", [&](TOddeleni* o) { o->smazDleCislo_TEL(h); }},
        {"Kraje", [&](TOddeleni* o) { o->smazDleKraje(h); }},
        {"Kraje prázdný", [&](TOddeleni* o) { o->smazDleKraje(prazdny); }},
        {"OchrPrir", [&](TOddeleni* o) { o->smazJinouOchrPrir(h, QStringLiteral("12")); }},
        {"OchrPrir prázdný", [&](TOddeleni* o) { o->smazJinouOchrPrir(prazdny, QStringLiteral("12")); }},
        {"Zonu", [&](TOddeleni* o) { o->smazJinouZonu(h, QStringLiteral("1")); }},
        {"Zonu prázdný", [&](TOddeleni* o) { o->smazJinouZonu(prazdny, QStringLiteral("1")); }},
        {"KAT_PAR_KOD", [&](TOddeleni* o) { o->smazJineKAT_PAR_KOD(h); }},
        {"KAT_PAR_KOD prázdný", [&](TOddeleni* o) { o->smazJineKAT_PAR_KOD(prazdny); }},
        {"Uzivatel", [&](TOddeleni* o) { o->smazJineUzivatel(h); }},
        {"Uzivatel prázdný", [&](TOddeleni* o) { o->smazJineUzivatel(prazdny); }},
        {"IndDedukt", [&](TOddeleni* o) { o->smazvybIndDedukt(h); }},
        {"DruhyZnak", [&](TOddeleni* o) { o->SmazPodleDruhehoZnakuVPsk(h); }},
        {"DruhyZnak prázdný", [&](TOddeleni* o) { o->SmazPodleDruhehoZnakuVPsk(prazdny); }},
        {"Cil_HS", [&](TOddeleni* o) { o->SmazPodleCil_HS(h); }},
        {"HS", [&](TOddeleni* o) { o->SmazPodleHS(h); }},
        {"MAJ_KOD", [&](TOddeleni* o) { o->smazDleMAJ_KOD(h); }},
        {"Maj_Druh", [&](TOddeleni* o) { o->smazDleMaj_Druh(h); }},
        {"Revir_usek", [&](TOddeleni* o) { o->smazJineRevir_usek(h); }},
        {"OLH", [&](TOddeleni* o) { o->smazJineOLH(h); }},
        {"Kategorie", [&](TOddeleni* o) { o->smazJineKategorie(h); }},
        {"ZVL_STATUT", [&](TOddeleni* o) { o->smazJineZVL_STATUT(h); }},
        {"ZVL_STATUTbezPrekryvu", [&](TOddeleni* o) { o->smazJineZVL_STATUTbezPrekryvu(h); }},
        {"ORG_UROVne", [&](TOddeleni* o) { o->SmazJineORG_UROVne(h, h, h); }},
        {"PlochyMajitelu", [&](TOddeleni* o) { o->smazDlePlochyMajitelu(h, nullptr); }},
        {"PlochyMajitelu prázdný", [&](TOddeleni* o) { o->smazDlePlochyMajitelu(prazdny, nullptr); }},
    };
    // Every case gets a fresh, freshly filled plan, so no case sees another's removals.
    for (const Pripad& c : pripady) {
        PlanFixture plan(kPlan);
        Naplnit(plan);
        const QStringList pred = Strom(plan.Oddeleni());
        c.filtr(plan.Oddeleni());
        EXPECT_EQ(Strom(plan.Oddeleni()), pred) << c.jmeno;
    }

    // The same plan does change under a selection.
    struct Vyber {
        const char* jmeno;
        Filtr filtr;
    } vybery[] = {
        {"Katastry", [](TOddeleni* o) { o->smazJineKatastry(601); }},
        {"KAT_PAR_KOD", [](TOddeleni* o) { o->smazJineKAT_PAR_KOD(QStringLiteral(" 2 ")); }},
        {"Uzivatel", [](TOddeleni* o) { o->smazJineUzivatel(QStringLiteral("5")); }},
        {"Cil_HS", [](TOddeleni* o) { o->SmazPodleCil_HS(QStringLiteral("x21")); }},
        {"HS", [](TOddeleni* o) { o->SmazPodleHS(QStringLiteral("143")); }},
        {"MAJ_KOD", [](TOddeleni* o) { o->smazDleMAJ_KOD(QStringLiteral("101")); }},
        {"Maj_Druh", [](TOddeleni* o) { o->smazDleMaj_Druh(QStringLiteral("2")); }},
        {"ZVL_STATUTbezPrekryvu", [](TOddeleni* o) { o->smazJineZVL_STATUTbezPrekryvu(QStringLiteral("7")); }},
        {"ORG_UROVne", [](TOddeleni* o) { o->SmazJineORG_UROVne(QStringLiteral("1"), QStringLiteral("*"), QStringLiteral("*")); }},
        {"NulovaVymera", [](TOddeleni* o) { o->SmazPskBzlJpOstSNulovouVymerou(); }},
        {"EVL_PO", [](TOddeleni* o) { o->Smaz_PonechJenEVL_PO_Zvlst55_56(0); }},
    };
    for (const Vyber& c : vybery) {
        PlanFixture plan(kPlan);
        Naplnit(plan);
        const QStringList pred = Strom(plan.Oddeleni());
        c.filtr(plan.Oddeleni());
        EXPECT_NE(Strom(plan.Oddeleni()), pred) << c.jmeno;
    }
}

TEST_F(SelectionFilters, AreaElementsOfAllKindsGoAndAreDestroyed)
{
    PlanFixture plan(kPlan);
    JakoNactene(plan.Oddeleni());
    Naplnit(plan);
    // Stand a/1, whose group 2, non-stocked and other-land rows are moved to cadastre 700 below.
    TPorost* p = plan.Oddeleni()->GetIDilec(0)->GetIPorost(0);
    // Group 2, the non-stocked and the other-land row of stand a/1 keep
    // cadastre 601..603; every other element is elsewhere.
    p->GetIPorostniSkupina(1)->FKU_KOD = 700;
    p->GetIBezlesi(0)->FKU_KOD = 700;
    p->GetIJinyPozemek(0)->FKU_KOD = 700;
    // Everything outside cadastre 700 is removed from the whole compartment, stands a/2 and b/1
    // included.
    plan.Oddeleni()->smazJineKatastry(700);
    EXPECT_EQ(Skupiny(plan.Oddeleni()), QStringList{QStringLiteral("1/2")});
    EXPECT_EQ(p->GetBezlesiMN()->GetCount(), 1);
    EXPECT_EQ(p->GetJinyPozemekMN()->GetCount(), 1);
    EXPECT_EQ(p->GetOstatniMN()->GetCount(), 0);
    // The removed elements are destroyed, not moved into the stand's sets of removed groups and
    // other rows.
    EXPECT_EQ(p->GetSmazanyPorostniSkupinaMN()->GetCount(), 0);
    EXPECT_EQ(p->GetSmazanyOstatniMN()->GetCount(), 0);
}

TEST_F(SelectionFilters, DistrictOfTheCadastralArea)
{
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    t->GetFieldDefs().Add(QStringLiteral("KOD_KU"), lhp::FieldType::String, 10);
    t->GetFieldDefs().Add(QStringLiteral("REVIR"), lhp::FieldType::String, 20);
    t->CreateTable();
    // Cadastres 600 and 602 lie in the district kept below; 601 lies in another one.
    for (const auto& [ku, revir] : {std::pair{"600", "Horní"}, std::pair{"601", "Dolní"}, std::pair{"602", "Horní"}}) {
        t->Append();
        t->Fields(0).SetValue(QString::fromUtf8(ku));
        t->Fields(1).SetValue(QString::fromUtf8(revir));
        t->Post();
    }
    PlanFixture plan(kPlan);
    Naplnit(plan);  // cadastres 600 to 608 in walk order
    plan.Oddeleni()->smazJineKURevir(TMujTFDQueryTTable(t.get()), QStringLiteral("Horní"));
    TPorost* p = plan.Oddeleni()->GetIDilec(0)->GetIPorost(0);
    // Of the elements in cadastres 600 to 607 only group 1/1 (600) and the non-stocked row (602)
    // of stand a/1 are in the kept district.
    EXPECT_EQ(Skupiny(plan.Oddeleni()), QStringList{QStringLiteral("1/1")});
    EXPECT_EQ(p->GetBezlesiMN()->GetCount(), 1);
    EXPECT_EQ(PocetOstatnichRadku(plan.Oddeleni()), 1);

    // Without the table nothing goes.
    lhp::ScopedRecordingUI ui;
    const QStringList pred = Strom(plan.Oddeleni());
    plan.Oddeleni()->smazJineKURevir(TMujTFDQueryTTable(), QStringLiteral("Horní"));
    EXPECT_EQ(Strom(plan.Oddeleni()), pred);
    // A missing table removes nothing and shows exactly one message.
    EXPECT_EQ(Zpravy(*ui).size(), 1);
}

TEST_F(SelectionFilters, WholeNumberParameterIsCheckedBeforeAnythingGoes)
{
    PlanFixture plan(kPlan);
    Naplnit(plan);
    const QStringList pred = Strom(plan.Oddeleni());
    // Neither text is a whole number; each call throws before removing anything, so the structure
    // stays as it was.
    EXPECT_THROW(plan.Oddeleni()->smazJineKAT_PAR_KOD(QStringLiteral("1a")), EConvertError);
    EXPECT_THROW(plan.Oddeleni()->smazJineUzivatel(QStringLiteral("x")), EConvertError);
    EXPECT_EQ(Strom(plan.Oddeleni()), pred);
}

TEST_F(SelectionFilters, HarvestRemovalOfFirstStoreyAndOtherRowsCleared)
{
    struct Pripad {
        const char* zpusob;
        QStringList skupiny;
    } pripady[] = {
        {"induktivní", {"1/1", "1/3"}},
        {"deduktivní", {"1/2", "1/3"}},
        {"jiný", {"1/1", "1/2", "1/3"}},
    };
    for (const Pripad& c : pripady) {
        // Group 1 has two storeys, group 2 one storey, group 3 none, plus the three other rows.
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2; PSK 2; ETAZ 1; PSK 3;"
                                        "BZL 1; JP 2; OST 3"));
        TPorost* p = plan.Porost();
        // A nature reserve makes the removal inductive.
        p->GetIPorostniSkupina(0)->FPR_KOD = 5;
        // Only the first storey of a group decides the removal mode, and these asserts pin both
        // groups' modes before filtering.
        ASSERT_EQ(p->GetIPorostniSkupina(0)->GetIEtaz(0)->GetODVOZ_TEZ(), QStringLiteral("I"));
        ASSERT_EQ(p->GetIPorostniSkupina(1)->GetIEtaz(0)->GetODVOZ_TEZ(), QStringLiteral("D"));
        plan.Oddeleni()->smazvybIndDedukt(QString::fromUtf8(c.zpusob));
        // Inductive keeps 1/1 and deductive keeps 1/2; group 3, with no storey, stays in every
        // mode, and any other text keeps every group.
        EXPECT_EQ(Skupiny(plan.Oddeleni()), c.skupiny) << c.zpusob;
        // The non-stocked, other-land and other rows go in every mode, the keep-all mode included.
        EXPECT_EQ(PocetOstatnichRadku(plan.Oddeleni()), 0) << c.zpusob;
    }
}

TEST_F(SelectionFilters, StandsByTheTotalAreaOfTheirOwner)
{
    struct Pripad {
        const char* rezim;
        QStringList porosty;
    } pripady[] = {
        {"Nad3ha", {"3", "4"}},
        {"Pod3ha", {"1", "2", "4"}},
        {"jiný", {"1", "2", "3", "4"}},
    };
    for (const Pripad& c : pripady) {
        lhp::ScopedRecordingUI ui;
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; POR 2; PSK 1; BZL 1; POR 3; PSK 1; POR 4; PSK 1"));
        TDilec* d = plan.Dilec();
        // Owner 1 has 1.5 + 1.2 + the 0.3 non-stocked row = 3.0 ha, owner 2 has 3.01 + 0.5 = 3.51
        // ha.
        const char* majitele[] = {"1", "1", "2", "2"};
        const double plochy[] = {1.5, 1.2, 3.01, 0.5};
        for (int32_t i = 0; i < 4; ++i) {
            d->GetIPorost(i)->FMAJ_KOD = QLatin1String(majitele[i]);
            d->GetIPorost(i)->GetIPorostniSkupina(0)->FPlocha = plochy[i];
        }
        d->GetIPorost(1)->GetIBezlesi(0)->FPlocha = 0.3;
        Owned<TKodPlochaMN> soucty(new TKodPlochaMN);
        // The fourth stand counts in the sums, then changes owner.
        plan.Oddeleni()->DoplnPlochyMajitelu(soucty.get());
        // Owner 9 has no sum, which gives the single "nenalezen majitel" message checked below.
        d->GetIPorost(3)->FMAJ_KOD = QStringLiteral("9");
        ASSERT_EQ(soucty->GetCount(), 2);
        EXPECT_NEAR(static_cast<TKodPlocha*>(soucty->Get(0))->FPlocha, 3.0, 1e-9);
        EXPECT_NEAR(static_cast<TKodPlocha*>(soucty->Get(1))->FPlocha, 3.51, 1e-9);
        EXPECT_EQ(static_cast<TKodPlocha*>(soucty->Get(1))->FKod, QStringLiteral("2"));
        // Stand 3 alone: its owner above 3 ha but 3.01 counted once more.
        static_cast<TKodPlocha*>(soucty->Get(1))->FPlocha = 3.01;

        plan.Oddeleni()->smazDlePlochyMajitelu(QLatin1String(c.rezim), soucty.get());
        QStringList porosty;
        ProKazdyPorost(plan.Oddeleni(), [&](TPorost* p) { porosty << OdstranMezery(p->FPOR); });
        EXPECT_EQ(porosty, c.porosty) << c.rezim;
        // Stand 4 survives every mode, so it is the last stand and the one the message names.
        EXPECT_EQ(Zpravy(*ui), QStringList{d->GetIPorost(d->GetPorostMN()->GetCount() - 1)->GetCeleOznaceni()
                                           + QStringLiteral(" nenalezen majitel")})
            << c.rezim;
    }
}

TEST_F(SelectionFilters, ShareOfSoilImprovingSpeciesByTheRegulation)
{
    struct Pripad {
        int32_t vek;
        int32_t zakm;
        int32_t buk;  // share of beech beside spruce
        int32_t podminka;
        int32_t vekPlanu;
        bool ponechana;
    } pripady[] = {
        {20, 8, 25, 1, 0, true},   // base 15, beech 25: share 10
        {31, 8, 25, 1, 0, false},  {30, 8, 25, 1, 0, true},  {6, 8, 25, 1, 0, true},
        {5, 8, 25, 1, 0, false},   {25, 8, 25, 1, 6, false}, {20, 6, 25, 1, 0, false},
        {20, 8, 25, 2, 0, false},  {20, 8, 35, 2, 0, true},  {20, 8, 45, 3, 0, true},
        {20, 8, 50, 3, 0, true},   {20, 8, 50, 4, 0, false}, {20, 8, 19, 1, 0, false}, {20, 8, 19, 9, 0, true},
        // A prevailing beech counts with base + 10 only.
        {20, 8, 80, 1, 0, true},   {20, 8, 80, 4, 0, false},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; PSK 2; BZL 1"));
        TEtaz* e = plan.Porost()->GetIPorostniSkupina(0)->GetIEtaz(0);
        e->FHS = QStringLiteral("135");  // odd target set 13
        e->FVEK = c.vek;
        e->FZAKM = c.zakm;
        // Spruce takes the rest up to 100, so beech is the only soil-improving species in the
        // storey.
        e->GetIDrevina(0)->FZAST = 100 - c.buk;
        e->GetIDrevina(1)->FZAST = c.buk;
        plan.Oddeleni()->SmazPodleMZDDleVladNariz(c.podminka, c.vekPlanu);
        EXPECT_EQ(Skupiny(plan.Oddeleni()), c.ponechana ? QStringList{QStringLiteral("1/1")} : QStringList())
            << c.vek << " " << c.zakm << " " << c.buk << " " << c.podminka;
        // The group's non-stocked row and the whole second group go in every case.
        EXPECT_EQ(PocetOstatnichRadku(plan.Oddeleni()), 0);
    }
}

TEST_F(SelectionFilters, RegulationSharesByTargetSet)
{
    struct Pripad {
        const char* hs;
        const char* dreviny;  // code:share, ...
        int32_t zaklad;
        int32_t podil;
    } pripady[] = {
        {"245", "SM:60,BK:40", 20, 20},      // target 25
        {"791", "JD:30,JR:10,BK:60", 5, 35},  // target 79: BK not listed
        {"211", "DB:90,SM:10", 30, 10},       // prevailing oak counts 40
        {"999", "BK:100", 0, 0},               // target 99 lists nothing
        {"395", "DB :20,db:5", 10, 15},        // codes without blanks, upper-cased
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
        TEtaz* e = plan.Etaz();
        e->FHS = QLatin1String(c.hs);
        PridejDreviny(e, c.dreviny);
        EXPECT_EQ(e->ZakladniMZDDleCilHS(), c.zaklad) << c.hs;
        EXPECT_EQ(e->procentoMZDProVladNariz(), c.podil) << c.hs;
    }
}

TEST_F(SelectionFilters, SpeciesMixOfConifersAndConiferLikeBroadleaves)
{
    struct Pripad {
        const char* dreviny;
        int32_t podminka;
        bool ponechana;
    } pripady[] = {
        {"SM:5,BK:95", 1, true},   {"SM:10,BK:90", 1, false}, {"SM:51,BK:49", 2, true},
        {"SM:50,BK:50", 2, false}, {"AK:60,BK:40", 2, true},  {"DBC:60,DB:40", 2, true},
        {"DB:60,BK:40", 2, false}, {"SM:50,BK:50", 7, true},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2"));
        TEtaz* e = plan.Porost()->GetIPorostniSkupina(0)->GetIEtaz(0);
        PridejDreviny(e, c.dreviny);
        plan.Oddeleni()->SmazPodleMZDDleDrevin(c.podminka);
        EXPECT_EQ(Skupiny(plan.Oddeleni()), c.ponechana ? QStringList{QStringLiteral("1/1")} : QStringList())
            << c.dreviny << " " << c.podminka;
    }
}

TEST_F(SelectionFilters, ConifersOnlyThenEmptyStandsAndSubcompartments)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR BK; ETAZ 2; DR SM; DR BK;"
                                    "PSK 2; ETAZ 1; DR BK; BZL 1; DIL b; POR 1; PSK 1; ETAZ 1; DR DB"));
    TOddeleni* odd = plan.Oddeleni();
    // Only group 1/1 stays, left with a single storey of a single species, and the non-stocked row
    // goes too.
    odd->VyberJenJehicnanyNeboJenListnace(3);
    EXPECT_EQ(Skupiny(odd), QStringList{QStringLiteral("1/1")});
    TPorostniSkupina* s = odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0);
    ASSERT_EQ(s->GetEtazMN()->GetCount(), 1);
    EXPECT_EQ(s->GetIEtaz(0)->GetDrevinaMN()->GetCount(), 1);
    EXPECT_EQ(PocetOstatnichRadku(odd), 0);
    // Sub-compartment b keeps its emptied stand until the clean-up.
    ASSERT_EQ(odd->GetDilecMN()->GetCount(), 2);
    // Removes stands with nothing left and then sub-compartments with no stands, leaving only a.
    odd->smazPrazdnePorostyaDilce();
    ASSERT_EQ(odd->GetDilecMN()->GetCount(), 1);
    EXPECT_EQ(odd->GetIDilec(0)->FDIL, QStringLiteral("a"));
}

TEST_F(SelectionFilters, DesignationMapKeepsListedElementsAndOldDesignations)
{
    auto q = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    // The first three columns pick an element by part, stand and group or row number; the other
    // three give its old department, part and stand.
    const char* sloupce[] = {"DILEC", "POROST", "SKUPINA", "NODDELENI", "NDILEC", "NPOROST"};
    for (const char* s : sloupce)
        q->GetFieldDefs().Add(QLatin1String(s), lhp::FieldType::String, 20);
    q->CreateTable();
    const std::vector<QStringList> radky = {
        {"a", "1", "1", "5", "b", "3"}, {"a", "2", "1", "9", "z", "9"}, {"a", "1", "3", "7", "c", "1"},
        {"a", "1", " 1", "6", "c", "4"},  // the last row that matches wins
    };
    for (const QStringList& r : radky) {
        q->Append();
        for (int i = 0; i < r.size(); ++i)
            q->Fields(i).SetValue(r[i]);
        q->Post();
    }
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2; BZL 3; JP 2; OST 3"));
    TPorost* p = plan.Porost();
    // Groups, non-stocked, other-land and other rows not named in the map are removed.
    plan.Oddeleni()->smazCoNejsouVQuery(TMujTFDQueryTTable(q.get()));
    EXPECT_EQ(Skupiny(plan.Oddeleni()), QStringList{QStringLiteral("1/1")});
    EXPECT_EQ(p->GetIPorostniSkupina(0)->FStareOzn, QStringLiteral("6c4"));
    // The non-stocked and other rows numbered 3 match row a/1/3 and stay; the other-land row 2 and
    // group 2 are not in the map and go.
    EXPECT_EQ(p->GetBezlesiMN()->GetCount(), 1);
    EXPECT_EQ(p->GetJinyPozemekMN()->GetCount(), 0);
    EXPECT_EQ(p->GetOstatniMN()->GetCount(), 1);

    // Without a map nothing goes.
    lhp::ScopedRecordingUI ui;
    const QStringList pred = Strom(plan.Oddeleni());
    plan.Oddeleni()->smazCoNejsouVQuery(TMujTFDQueryTTable());
    EXPECT_EQ(Strom(plan.Oddeleni()), pred);
    // A missing map removes nothing and shows exactly one message.
    EXPECT_EQ(Zpravy(*ui).size(), 1);
}
