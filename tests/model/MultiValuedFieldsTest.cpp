// The multi-valued fields of the plan: owner numbers and protection codes in
// their joined forms and through their adders, the special statuses of a
// stand, and the office code with its ORP flag under every cadastral mode.
#include "forest_base/CiselKruvo.h"
#include "forest_base/KodPopis.h"
#include "forest_base/Lescisel.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/fixtures/codelists/CodeLists.h"
#include "tests/model/ModelTest.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

using lhp::fixtures::PlanFixture;

namespace {

using MultiValuedFields = ModelTest;

// Shared plan text: one compartment, sub-compartment, stand and stand group. PlanFixture builds
// it, and Skupina() returns that one group.
const char* const kSkupina = "ODD 1; DIL a; POR 1; PSK 1";

// The special statuses of a stand, empty ones included, joined with "|".
QString Zvlastni(TPorost* porost)
{
    // Reads FZVL_STATUT row by row, so an empty status still gives its own segment. "5|" therefore
    // means two rows, the second empty, while "5" means a single row.
    QStringList statuty;
    for (int32_t i = 0; i < porost->GetZvlStMn()->GetCount(); ++i)
        statuty << porost->GetIZvlSt(i)->FZVL_STATUT;
    return statuty.join('|');
}

}  // namespace

// Each step writes the same text to both adders, which keep equal values once. " a53 " is read as
// 53. Empty text adds nothing to the owner set but adds a 0 to the code set. "VymazVse" empties
// both sets.
TEST_F(MultiValuedFields, OwnerNumbersAndCodesAreAddedOnceAndJoined)
{
    // The steps run in order on the same two sets, so each expected text includes what earlier
    // steps added.
    struct Krok {
        const char* zapis;  // written to the adder
        const char* vlastnici;  // owner numbers joined with "$" after it
        const char* kody;       // codes joined with "$" after it
    } kroky[] = {
        {"12", "12", "12"},
        {"12", "12", "12"},        // never twice
        {" a53 ", "12$53", "12$53"},
        {"", "12$53", "12$53$0"},  // an empty text is an owner number of none, a code 0
        {"", "12$53", "12$53$0"},
        {"VymazVse", "", ""},
    };
    PlanFixture plan(kSkupina);
    TNasobny_VlastnikMN* vlastnici = plan.Skupina()->GetNasobny_VlastnikMN();
    TNasobny_LongIntMN* kody = plan.Skupina()->GetEVL_KODmn();
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.zapis);
        vlastnici->SetPropertyStringByName("PridejCislo_TEL", k.zapis);
        kody->SetPropertyStringByName("PridejCislo_LongInt", k.zapis);
        EXPECT_EQ(vlastnici->GetPropertyStringByName("CISLO_TELVcetnePrekryvu"), k.vlastnici);
        EXPECT_EQ(kody->GetPropertyStringByName("CISLO_LongIntVcetnePrekryvu"), k.kody);
    }
    // Each row is named after its number.
    plan.Skupina()->SetPropertyStringByName("PridejCislo_TEL", "7");
    // After "VymazVse" the set is empty, so adding 7 through the stand group's own property leaves
    // exactly one row.
    EXPECT_EQ(Jmena(vlastnici), QStringList{"NasVlast 7"});
}

// EVL_KOD, EVL_KODLom and EVL_KOD_XML read one code set in three forms. Each write rebuilds it:
// blanks are trimmed, a trailing "/" adds nothing, and an empty place between separators becomes
// 0. An empty set reads "" in the "$" and "/" forms but "0" in the XML form, and writing XML "0"
// empties it.
TEST_F(MultiValuedFields, JoinedFormsRebuildTheSets)
{
    PlanFixture plan(kSkupina);
    TPorostniSkupina* s = plan.Skupina();
    struct Pripad {
        const char* vlastnost;
        const char* zapis;
        const char* dolar;
        const char* lomitko;
        const char* xml;
    } pripady[] = {
        {"EVL_KOD", "53$10", "53$10", "53/10", "53$10"},
        {"EVL_KOD", " 5 $ 7 ", "5$7", "5/7", "5$7"},
        {"EVL_KODLom", "1001/1002/", "1001$1002", "1001/1002", "1001$1002"},
        {"EVL_KOD", "5$$7", "5$0$7", "5/0/7", "5$0$7"},
        {"EVL_KOD_XML", "0", "", "", "0"},
        {"EVL_KOD_XML", "8$9", "8$9", "8/9", "8$9"},
        {"EVL_KOD", "", "", "", "0"},
    };
    // The cases share one stand group, so each starts from the set the previous case left.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.vlastnost) + " " + p.zapis);
        s->SetPropertyStringByName(p.vlastnost, p.zapis);
        EXPECT_EQ(s->GetPropertyStringByName("EVL_KOD"), p.dolar);
        EXPECT_EQ(s->GetPropertyStringByName("EVL_KODLom"), p.lomitko);
        EXPECT_EQ(s->GetPropertyStringByName("EVL_KOD_XML"), p.xml);
    }
    // The three kinds keep their own sets.
    s->SetPropertyStringByName("NPP_KODLom", "3/4");
    // NPP is written in the "/" form and NPR in the XML form. The EVL reads below show that the
    // three code sets stay apart.
    s->SetPropertyStringByName("NPR_KOD_XML", "6");
    EXPECT_EQ(s->GetPropertyStringByName("NPP_KOD"), "3$4");
    EXPECT_EQ(s->GetPropertyStringByName("NPR_KODLom"), "6");
    EXPECT_EQ(s->GetPropertyStringByName("NPP_KOD_XML"), "3$4");
    // Still "0" because the last table case emptied the EVL set and the NPP and NPR writes left it
    // untouched.
    EXPECT_EQ(s->GetPropertyStringByName("EVL_KOD_XML"), "0");

    // Owner numbers: "0" reads for none, and writing it back gives a row 0.
    EXPECT_EQ(s->GetPropertyStringByName("CISLO_TEL_XML"), "0");
    s->SetPropertyStringByName("CISLO_TEL_Lom", "11/22");
    EXPECT_EQ(s->GetPropertyStringByName("CISLO_TEL_XML"), "11$22");
    // Unlike the code sets, where XML "0" empties the set, here it makes a row 0, read back as "0"
    // in the "/" form.
    s->SetPropertyStringByName("CISLO_TEL_XML", "0");
    EXPECT_EQ(s->GetPropertyStringByName("CISLO_TEL_Lom"), "0");
}

// The weak references tell whether a rewrite kept the old rows or replaced them with new ones.
TEST_F(MultiValuedFields, CodeSetsAreLeftAloneByTheirOwnTextWhileOwnerNumbersAreRebuilt)
{
    PlanFixture plan(kSkupina);
    TNasobny_LongIntMN* kody = plan.Skupina()->GetEVL_KODmn();
    kody->SetCISLO_LongIntVcetnePrekryvu("5$7");
    const TSlabyOdkaz prvni = Odkaz(kody->Get(0));
    // The spaced "$" text and the "/" text both equal 5 and 7 in value. The code set keeps its
    // rows, as the check after them shows.
    kody->SetPropertyStringByName("CISLO_LongIntVcetnePrekryvu", " 5 $ 7 ");
    kody->SetPropertyStringByName("CISLO_LongIntVcetnePrekryvuLom", "5/7");
    EXPECT_TRUE(prvni.Ziskej());

    TNasobny_VlastnikMN* vlastnici = plan.Skupina()->GetNasobny_VlastnikMN();
    vlastnici->SetCISLO_TELVcetnePrekryvu("5$7");
    const TSlabyOdkaz prvniVlastnik = Odkaz(vlastnici->Get(0));
    // The owner text is identical to what the set already holds, yet the first row is gone. The
    // set was rebuilt with newly named rows.
    vlastnici->SetPropertyStringByName("CISLO_TELVcetnePrekryvu", "5$7");
    EXPECT_FALSE(prvniVlastnik.Ziskej());
    EXPECT_EQ(Jmena(vlastnici), (QStringList{"NasVlast 5", "NasVlast 7"}));
}

// A stand-level write reaches every area element under the stand: both stand groups, the
// non-stocked row and the other land. CHKO_Z_POR reads the groups' common value, 9 once they
// differ, and -1 for a stand without groups.
TEST_F(MultiValuedFields, StandWideWritersReachEveryAreaElement)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; PSK 2; BZL 1; JP 1; OST 1");
    TPorost* porost = plan.Porost();
    EXPECT_EQ(porost->GetPropertyIntByName("CHKO_Z_POR"), 0);
    porost->SetPropertyStringByName("CIS_TELpor", "3/4");
    porost->SetPropertyStringByName("KU_KODpor", "600016");
    for (TLesniPlosnyPrvek* e : porost->PlosnePrvky()) {
        EXPECT_EQ(e->GetCISLO_TEL_Lom(), "3/4");
        EXPECT_EQ(e->FKU_KOD, 600016);
    }
    EXPECT_EQ(plan.Bezlesi()->GetPropertyStringByName("CISLO_TEL_BZL"), "3/4");
    EXPECT_EQ(plan.JinyPozemek()->GetPropertyIntByName("KU_KOD_JP"), 600016);
    // The read gives 2, so both groups now hold 2. Setting group 1 to 1 then makes them differ.
    porost->SetPropertyIntByName("CHKO_Z_POR", 2);
    EXPECT_EQ(porost->GetPropertyIntByName("CHKO_Z_POR"), 2);
    porost->GetIPorostniSkupina(1)->FCHKO_Z_KOD = 1;
    EXPECT_EQ(porost->GetPropertyIntByName("CHKO_Z_POR"), 9);
    PlanFixture prazdny("ODD 1; DIL a; POR 1");
    EXPECT_EQ(prazdny.Porost()->GetPropertyIntByName("CHKO_Z_POR"), -1);
}

// Earlier statuses are added through ZVL_ST_Pridej before the single write under test. A
// positional write beyond the current count fills the missing positions with "0". Empty text at a
// missing position adds nothing. Empty text at an existing position clears that status but keeps
// its row ("5|").
TEST_F(MultiValuedFields, SpecialStatusesByPosition)
{
    struct Pripad {
        const char* co;
        const char* pred;        // statuses before, "|"-joined ("" none)
        const char* vlastnost;
        const char* zapis;
        const char* po;
    } pripady[] = {
        {"first on none", "", "ZVL_STATUT", "53", "53"},
        {"empty first on none", "", "ZVL_STATUT", " ", ""},
        {"first replaced", "5|6", "ZVL_STATUT", "7", "7|6"},
        {"second on none: placeholder first", "", "ZVL_STATUT2", "10", "0|10"},
        {"second on one", "5", "ZVL_STATUT2", "10", "5|10"},
        {"empty second on none: nothing", "", "ZVL_STATUT2", " ", ""},
        {"empty second on one: nothing", "5", "ZVL_STATUT2", "", "5"},
        {"empty second on two", "5|6", "ZVL_STATUT2", "", "5|"},
        {"third on none: two placeholders", "", "ZVL_STATUT3", "11", "0|0|11"},
        {"third on one", "5", "ZVL_STATUT3", "11", "5|0|11"},
        {"empty third on one: nothing", "5", "ZVL_STATUT3", "", "5"},
        {"empty third on none: nothing", "", "ZVL_STATUT3", "", ""},
        {"added", "5", "ZVL_ST_Pridej", " 6 ", "5|6"},
        {"added twice", "5|6", "ZVL_ST_Pridej", "6", "5|6"},
        {"exchange text", "5", "ZVL_STATUT_XML", "1$$2$", "1||2"},
        {"empty exchange text", "5|6", "ZVL_STATUT_XML", " ", ""},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.co);
        // A fresh plan per case keeps the cases from seeing each other's rows.
        PlanFixture plan("ODD 1; DIL a; POR 1");
        TPorost* porost = plan.Porost();
        // SkipEmptyParts turns a "" before-value into no added statuses at all.
        for (const QString& z : QString::fromLatin1(p.pred).split('|', Qt::SkipEmptyParts))
            porost->SetPropertyStringByName("ZVL_ST_Pridej", z);
        porost->SetPropertyStringByName(p.vlastnost, p.zapis);
        EXPECT_EQ(Zvlastni(porost), p.po);
    }
    PlanFixture plan("ODD 1; DIL a; POR 1");
    // One XML write makes three rows. The positional readers return them, and each row is named
    // "ZVLST" with its status.
    plan.Porost()->SetPropertyStringByName("ZVL_STATUT_XML", "5$6$7");
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("ZVL_STATUT"), "5");
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("ZVL_STATUT2"), "6");
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("ZVL_STATUT3"), "7");
    EXPECT_EQ(Jmena(plan.Porost()->GetZvlStMn()), (QStringList{"ZVLST 5", "ZVLST 6", "ZVLST 7"}));
}

TEST_F(MultiValuedFields, EachStatusIsExportedOncePerStand)
{
    PlanFixture plan("ODD 1; DIL a; POR 1");
    TPorost* porost = plan.Porost();
    // With FExportProQRD off, the stand's exchange text leaves out 29. Row 1 (53) gives an empty
    // exchange text on its own. Turning the unit's flag on brings back all three codes.
    porost->SetPropertyStringByName("ZVL_STATUT_XML", "29$53$10");
    EXPECT_EQ(porost->GetPropertyStringByName("ZVL_STATUT_XML"), "53$10");
    EXPECT_EQ(porost->GetIZvlSt(1)->GetPropertyStringByName("ZVL_STATUT_XML"), "");
    plan.Lhc()->FExportProQRD = true;
    EXPECT_EQ(porost->GetPropertyStringByName("ZVL_STATUT_XML"), "29$53$10");
}

TEST_F(MultiValuedFields, StatusesSortWithTheSupersedingCodesFirst)
{
    PlanFixture plan("ODD 1; DIL a; POR 1");
    TPorost* porost = plan.Porost();
    porost->SetPropertyStringByName("ZVL_STATUT_XML", "30$10$2$51");
    // After the sort the statuses are in ascending order (2|10|30|51), and the first row becomes
    // the current element.
    porost->GetZvlStMn()->SetridInduktDopredu();
    EXPECT_EQ(Zvlastni(porost), "2|10|30|51");
    EXPECT_EQ(porost->GetZvlStMn()->GetAktualniPrvek(), porost->GetIZvlSt(0));

    // Only the statuses entered by hand survive the clean-up.
    porost->GetIZvlSt(1)->VlastnostiMNCreate();
    porost->GetIZvlSt(1)->SetBarva("ZVL_STATUT", BarvaModra);
    porost->GetIZvlSt(2)->VlastnostiMNCreate();
    porost->GetIZvlSt(2)->SetBarva("ZVL_STATUT", BarvaBila);
    // Row 1 (10) is marked blue, row 2 (30) white, and rows 0 and 3 carry no colour. Only the blue
    // row is left.
    porost->GetZvlStMn()->SmazBileZvlStatuty();
    EXPECT_EQ(Zvlastni(porost), "10");
}

// A stored office value above 199999 carries the ORP flag as 200000 added. The mode comes from the
// session's RezimKatastru. dleDat keeps the stored flag (200005, write 123 → 200123). KU6MIST
// always adds the flag, even when written as " ku6 mist". KU9MIST drops it. An empty or unknown
// mode leaves the stored value. A value that already carries the flag is stored as written.
TEST_F(MultiValuedFields, OfficeCodeFollowsTheCadastralMode)
{
    struct Pripad {
        const char* rezim;
        int32_t ulozeno;  // LLES_URAD before
        int32_t zapis;    // written to LES_URAD
        int32_t po;       // LLES_URAD after
    } pripady[] = {
        {"dleDat", 0, 123, 123},
        {"dleDat", 200005, 123, 200123},  // keeps its ORP flag
        {" ku6 mist", 7, 123, 200123},
        {"KU9MIST", 200005, 123, 123},
        {"", 7, 123, 7},          // settings not read yet
        {"neznamy", 7, 123, 7},
        {"", 7, 200123, 200123},  // a flagged value in any mode
        {"KU9MIST", 7, 250000, 250000},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.rezim) + " " + std::to_string(p.zapis));
        lhp::ModelSession().RezimKatastru = p.rezim;
        PlanFixture plan(kSkupina);
        plan.Skupina()->FLLES_URAD = p.ulozeno;
        plan.Skupina()->SetPropertyIntByName("LES_URAD", p.zapis);
        EXPECT_EQ(plan.Skupina()->FLLES_URAD, p.po);
        // The ORP reading strips the flag: 200123 reads 123, and 123 reads 123.
        EXPECT_EQ(plan.Skupina()->GetPropertyIntByName("ORP"), p.po > 199999 ? p.po - 200000 : p.po);
    }
    // The setting is kept in its normalised form.
    EXPECT_EQ(lhp::ModelSession().RezimKatastru, "KU9MIST");

    PlanFixture plan("ODD 1; DIL a; POR 1; BZL 1");
    TBezlesi* b = plan.Bezlesi();
    // On a non-stocked row, writing ORP 5 stores 200005, while the flagged 200006 is stored as it
    // is. LES_URAD_BZL reads 6, without the flag.
    b->SetPropertyIntByName("ORP", 5);
    EXPECT_EQ(b->FLLES_URAD, 200005);
    b->SetPropertyIntByName("ORP", 200006);
    EXPECT_EQ(b->FLLES_URAD, 200006);
    EXPECT_EQ(b->GetPropertyIntByName("LES_URAD_BZL"), 6);
    // The session mode is still KU9MIST from the loop. The eight-digit 61234567 gives 612, its
    // first three digits.
    b->SetPropertyIntByName("LES_URAD_Z_KU_KOD", 61234567);
    EXPECT_EQ(b->FLLES_URAD, 612);
}

// The program folder points at a temporary folder whose CISELNIK holds the KatastryOrp table. A
// fresh GlobCiselnik_TB is installed so lookups read that table. Both are restored at the end.
TEST_F(MultiValuedFields, TheOrpOfACadastralCodeComesFromTheCodeLists)
{
    lhp::test::TempDir dir;
    const QString predtim = lhp::ProgramFolder();
    lhp::SetProgramFolder(dir.Path());
    const QString ciselnik = dir.MakeDir("CISELNIK");
    const lhp::fixtures::CiselnikFixture seznam = lhp::fixtures::KatastryOrp();
    lhp::test::WriteParadoxFixture(ciselnik + "/" + seznam.soubor.toUpper(), seznam.obsah);
    // Kept so it can be put back after the test's own object is freed.
    tciselnik_TB* drzitel = GlobCiselnik_TB;
    GlobCiselnik_TB = new tciselnik_TB;
    int32_t orp = 0;
    // The ORP of 600016 is taken from the table itself, and the cases compare against it.
    ASSERT_TRUE(GlobCiselnik->VypORP(600016, orp));

    struct Pripad {
        const char* rezim;
        int32_t kod;
        int32_t po;
    } pripady[] = {
        {"dleDat", 600016, orp},
        {"KU6MIST", 600016, orp + 200000},
        {"KU9MIST", 600016, orp},
        {"", 600016, 77},             // no mode: LES_URAD keeps its value
        {"KU6MIST", 600099, 77},      // not in the list: kept as stored
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.rezim) + " " + std::to_string(p.kod));
        lhp::ModelSession().RezimKatastru = p.rezim;
        PlanFixture plan(kSkupina);
        plan.Skupina()->FLLES_URAD = 77;
        // dleDat and KU9MIST store the plain ORP, and KU6MIST adds the 200000 flag. With no mode,
        // or with a code absent from the table, the stored 77 remains.
        plan.Skupina()->SetPropertyIntByName("NactiORPzKU6", p.kod);
        EXPECT_EQ(plan.Skupina()->FLLES_URAD, p.po);
    }
    FreeObject(GlobCiselnik_TB);
    GlobCiselnik_TB = drzitel;
    lhp::SetProgramFolder(predtim);
}

TEST_F(MultiValuedFields, CodeWritersRegisterNewCodesInTheUnitsLists)
{
    PlanFixture plan(kSkupina);
    // The stand group finds this container by its name "CiselKruvo" once it is added to the unit.
    auto* kontejner = new TCiselKruvo;
    kontejner->SetName("CiselKruvo");
    plan.Lhc()->AddElement(kontejner);
    ASSERT_EQ(plan.Skupina()->GetciselKruvo(), kontejner);
    TKodPopisMN* katastry = kontejner->KatastryMN();
    TOLHMN* spravci = kontejner->OLHMN();
    ASSERT_TRUE(katastry && spravci);

    plan.Skupina()->SetPropertyStringByName("KU_KOD_xml", "600016");
    // The same code is written through two properties but registered once: one row in the
    // cadastral list.
    plan.Skupina()->SetPropertyStringByName("KATUZE_KOD", "600016");
    EXPECT_EQ(plan.Skupina()->GetPropertyStringByName("KU_KOD_xml"), "600016");
    ASSERT_EQ(katastry->GetCount(), 1);
    EXPECT_EQ(static_cast<TKodPopis*>(katastry->Get(0))->FKod, "600016");
    plan.Skupina()->SetPropertyStringByName("KU_KOD_xml", "");
    EXPECT_EQ(plan.Skupina()->GetPropertyStringByName("KU_KOD_xml"), "");

    plan.Porost()->SetPropertyStringByName("OLH_XML", "K12");
    // Written twice, the manager code still gives one row in the OLH list.
    plan.Porost()->SetPropertyStringByName("OLH_XML", "K12");
    EXPECT_EQ(plan.Porost()->FOLH_98, "K12");
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("OLH_XML"), "K12");
    ASSERT_EQ(spravci->GetCount(), 1);
    EXPECT_EQ(static_cast<TOLH*>(spravci->Get(0))->FKOD, "K12");
}
