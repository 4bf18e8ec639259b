// Whole-compartment completions of stands and area elements: the walk's
// order and its count taken once, deletions that destroy, terrain types
// and groups, tax marks, old designations, texts taken over from a table
// with their messages for unmatched rows, vegetation zones, sites and
// forest types of non-stocked rows, protection of pine forests, the
// plan-of-care note and the empty rows that make every level editable.
#include "model/E_LesOdd.h"
#include "forest_base/Lescisel.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"
#include "model/PruchodOddeleni.h"
#include "platform/DatasetFactory.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/fixtures/codelists/CodeLists.h"
#include "tests/model/ModelTest.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <QVariant>

using lhp::fixtures::PlanFixture;

namespace {

using AreaCompletions = ModelTest;

// Keeps only history entries of kind "message", in the order they were recorded; the checks below
// compare the list's size and its slices, so that order matters.
QStringList Zpravy(lhp::RecordingUserInteraction& ui)
{
    QStringList z;
    for (const auto& s : ui.History())
        if (s.kind == QLatin1String("message"))
            z << s.text;
    return z;
}

// A keyed table in memory: fields "NAME:I" (whole number) or "NAME" (text),
// the first `klic` of them its key.
std::unique_ptr<lhp::Dataset> Tabulka(const QStringList& pole, int klic, const std::vector<QVariantList>& radky)
{
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    QStringList jmena;
    for (const QString& p : pole) {
        // section(':', 0, 0) keeps the text before the first colon, so "ODD:I" names an integer
        // field ODD, and "PSK_TEXT", which has no colon, stays whole as a text field.
        const bool cislo = p.endsWith(QLatin1String(":I"));
        jmena << p.section(QLatin1Char(':'), 0, 0);
        // Text fields get a width of 60; integer fields pass 0 as their size.
        t->GetFieldDefs().Add(jmena.back(), cislo ? lhp::FieldType::Integer : lhp::FieldType::String, cislo ? 0 : 60);
    }
    t->CreateTable();
    // The key is the first `klic` names joined by ';'. For example, klic 4 over ODD, DIL, POR, PSK
    // gives "ODD;DIL;POR;PSK".
    t->SetIndexFieldNames(jmena.mid(0, klic).join(QLatin1Char(';')));
    for (const QVariantList& r : radky) {
        t->Append();
        // Values are assigned by position in `pole`, so each row lists its values in field order.
        for (int i = 0; i < r.size(); ++i)
            t->Fields(i).SetValue(r[i]);
        t->Post();
    }
    return t;
}

// Collects the stand groups in the order ProKazdouSkupinu visits them. The checks index the
// result, so with "POR 1; PSK 1; PSK 2; POR 2; PSK 1" s[0] and s[1] are stand 1's groups and s[2]
// is stand 2's group.
std::vector<TPorostniSkupina*> Skupiny(TOddeleni* odd)
{
    std::vector<TPorostniSkupina*> r;
    ProKazdouSkupinu(odd, [&](TPorostniSkupina* s) { r.push_back(s); });
    return r;
}

}  // namespace

TEST_F(AreaCompletions, WalkGoesInSetOrderAndSkipsWhatItAdds)
{
    // Compartment 3 has two divisions and five storeys in all, spread over three stands so that
    // the walk has to cross every level.
    PlanFixture plan(QStringLiteral("ODD 3; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2; PSK 2; ETAZ 1; POR 2; PSK 1; ETAZ 1;"
                                    "DIL b; POR 1; PSK 3; ETAZ 1"));
    QStringList navstivene;
    ProKazdouEtaz(plan.Oddeleni(), [&](TEtaz* e) {
        TPorostniSkupina* s = e->OwnerPorostniSkupina();
        TPorost* p = s->OwnerPorost();
        // The key joins division, stand, group and storey with the spaces removed. For example,
        // "a" + "1" + "1" + "2" gives "a112".
        navstivene << OdstranMezery(p->OwnerDilec()->FDIL + p->FPOR + s->FPSK + e->FETAZ);
        // A storey added behind the walk's end is not visited.
        s->GetEtazMN()->SetNovyPrvek(QStringLiteral("9") + e->FETAZ);
    });
    // Each visit adds a storey named "9" plus the current one's name, such as "91". The list holds
    // exactly the five storeys that were built, so none of the added storeys was visited.
    EXPECT_EQ(navstivene, (QStringList{"a111", "a112", "a121", "a211", "b131"}));
}

TEST_F(AreaCompletions, DeletingWalkDestroysAndKeepsTwinSetsEmpty)
{
    PlanFixture plan(QStringLiteral("ODD 3; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; DR JD; DR BO"));
    JakoNactene(plan.Oddeleni());
    TEtaz* e = plan.Etaz();
    // The weak link to the BK row is taken before the walk so that the check can show the object
    // itself was destroyed, not just unlinked.
    TSlabyOdkaz bk = Odkaz(e->GetIDrevina(1));
    // The predicate is true for SM, BK and BO, and those are the rows that go, so true means
    // destroy; only JD is kept.
    ProKazdyNeboZnic<TDrevina>(e->GetDrevinaMN(),
                               [](TDrevina* d) { return d->FDR_ZKR.trimmed() != QLatin1String("JD"); });
    EXPECT_EQ(Jmena(e->GetDrevinaMN()), QStringList{"DREV JD "});
    EXPECT_EQ(bk.Ziskej(), nullptr);
    // Destroyed rows do not land in the twin set of deleted species, even after JakoNactene.
    EXPECT_EQ(e->GetSmazanyDrevinaMN()->GetCount(), 0);
}

TEST_F(AreaCompletions, TerrainTypeFromForestType)
{
    struct Pripad {
        const char* lt;
        const char* terTyp;
    } pripady[] = {
        {"4K1", "11"}, {"3A2", "31"}, {"5G", "21"}, {"4N1", "99"}, {"4E", "99"},
        {"4", ""},     {"", ""},      {"4k1", "99"}, {"41", "99"},
    };
    // Each case starts from a fresh plan. The preset "99" shows that "4" and "" clear the type,
    // while the cases expecting "99" (such as lower-case "4k1" or "41") would pass whether the
    // code writes 99 or leaves the preset.
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
        plan.Skupina()->FLT = QLatin1String(p.lt);
        plan.Skupina()->FTER_TYP = QStringLiteral("99");
        plan.Oddeleni()->DoplnTer_typDleLT();
        EXPECT_EQ(plan.Skupina()->FTER_TYP, QLatin1String(p.terTyp)) << p.lt;
    }
}

// The spruce switch decides some cases: "2 1" gives D without it and U with it, "16" gives L only
// with it, "14" gives B only without it, and "59" gives E only with it.
TEST_F(AreaCompletions, TerrainGroupFromTerrainType)
{
    struct Pripad {
        const char* terTyp;
        bool smrkoviny;
        const char* skupina;
    } pripady[] = {
        {"2 1", false, "D"}, {"2 1", true, "U"}, {"", false, "X"}, {"", true, "X"},   {"16", false, ""},
        {"16", true, "L"},   {"14", true, "X"},  {"14", false, "B"}, {"59", true, "E"}, {"59", false, ""},
        {"77", false, ""},   {"77", true, "X"},  {"abc", false, ""}, {"13", true, "F"},
    };
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
        plan.Skupina()->FTER_TYP = QLatin1String(p.terTyp);
        // The preset "X" is what the cases expecting "X" see, such as an empty type or "14" with
        // the switch on.
        plan.Skupina()->FTerenni_skupina = QStringLiteral("X");
        plan.Oddeleni()->DoplnTskZTerTyp(p.smrkoviny);
        EXPECT_EQ(plan.Skupina()->FTerenni_skupina, QLatin1String(p.skupina)) << p.terTyp << " " << p.smrkoviny;
    }
}

TEST_F(AreaCompletions, TaxMarkByMainCategoryAndThreatZone)
{
    struct Pripad {
        const char* kategorie;
        const char* pasmo;
        const char* dan;
    } pripady[] = {{"10", "C", "N"}, {"10", "a", "A"}, {"10", "B", "A"}, {"21a", "C", "A"}, {"10", "", "N"}};
    for (const Pripad& p : pripady) {
        // Two groups under one stand, checked in a loop, show that the stand's category and zone
        // reach every one of its groups.
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2"));
        plan.Porost()->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(QLatin1String(p.kategorie));
        plan.Porost()->FPAS_OHR = QLatin1String(p.pasmo);
        plan.Oddeleni()->DoplnDanDleKat();
        for (TPorostniSkupina* s : Skupiny(plan.Oddeleni()))
            EXPECT_EQ(s->FDAN, QLatin1String(p.dan)) << p.kategorie << " " << p.pasmo;
    }
}

TEST_F(AreaCompletions, OldDesignationReplacesItsMark)
{
    struct Pripad {
        const char* text;
        const char* stareOzn;
        const char* vysledek;
    } pripady[] = {
        {"abc Pův.ozn:1a; def", "2b", "abc  def Pův.ozn:2b;"},
        {"abc Pův.ozn:1a def", "2b", "abc Pův.ozn:2b;"},
        {"  text  ", "3c", "text Pův.ozn:3c;"},
        {"abc Pův.ozn:1a; ", " ", "abc  "},
        {"", "", ""},
    };
    for (const Pripad& p : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
        // fromUtf8 is needed because the texts hold non-ASCII letters.
        plan.Skupina()->FPSK_TEXT = QString::fromUtf8(p.text);
        plan.Skupina()->FStareOzn = QLatin1String(p.stareOzn);
        plan.Oddeleni()->DoplnStareOznDoPSK_text();
        EXPECT_EQ(plan.Skupina()->FPSK_TEXT, QString::fromUtf8(p.vysledek)) << p.text;
    }
}

TEST_F(AreaCompletions, TextsFromTableAndUnmatchedRowsReported)
{
    // The recording UI captures the messages for unmatched groups so that Zpravy can read them
    // back.
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QStringLiteral("ODD 7; DIL a; POR 1; PSK 1; PSK 2; POR 2; PSK 1"));
    auto tb = Tabulka({"ODD:I", "DIL", "POR", "PSK", "PSK_TEXT", "POR_TEXT_string"}, 4,
                      {{7, "a", "1", "1", "první", "porost jedna"}, {7, "a", "2", "1 ", "druhá", "porost dvě"}});
    TOddeleni* odd = plan.Oddeleni();
    odd->DoplnTextyPORiPSK(tb.get());
    const std::vector<TPorostniSkupina*> s = Skupiny(odd);
    EXPECT_EQ(s[0]->FPSK_TEXT, QStringLiteral("první"));
    // Stand 1's group 2 has no row in the table, so its text stays empty and one message is raised
    // for it.
    EXPECT_EQ(s[1]->FPSK_TEXT, QString());
    EXPECT_EQ(s[2]->FPSK_TEXT, QStringLiteral("druhá"));
    // The message shows the row the nearest-key search stopped at.
    EXPECT_EQ(Zpravy(*ui), QStringList{QStringLiteral("nenašel jsem skupinu ") + s[1]->GetCeleOznaceni()
                                       + QStringLiteral("\"7\"a\"1\"1\"")});

    // Stand texts use a three-field key. Only stand 2 is listed, so stand 1 raises the second
    // message, and that message quotes the table's only row.
    auto porosty = Tabulka({"ODD:I", "DIL", "POR", "POR_TEXT_string"}, 3, {{7, "a", "2", "porost dvě"}});
    odd->DoplnTextyPOR(porosty.get());
    TPorost* p2 = plan.Porost();
    EXPECT_EQ(p2->GetPOR_TEXT_Vse(), QStringLiteral("porost dvě"));
    TPorost* p1 = s[0]->OwnerPorost();
    // mid(1) drops the group message from the earlier run.
    EXPECT_EQ(Zpravy(*ui).mid(1), QStringList{QStringLiteral("nenašel jsem skupinu ") + p1->GetCeleOznaceni()
                                              + QStringLiteral("\"7\"a\"2\"")});

    // An empty table leaves every element unmatched.
    auto prazdna = Tabulka({"ODD:I", "DIL", "POR", "PSK", "PSK_TEXT"}, 4, {});
    odd->DoplnTextyPORiPSK(prazdna.get());
    // The count is 1 + 1 from the earlier runs plus 3 from this run, one for each group against
    // the empty table.
    EXPECT_EQ(Zpravy(*ui).size(), 5);
    // An unmatched group keeps the text it already had.
    EXPECT_EQ(s[0]->FPSK_TEXT, QStringLiteral("první"));
}

TEST_F(AreaCompletions, VegetationZoneFromSiteTypeAndPrevailingValues)
{
    struct Pripad {
        const char* lt;
        const char* slt;
        int32_t lvs;
        bool modra;
        bool menitModre;
        int32_t vysledek;
    } pripady[] = {
        {"", "5A", 0, false, false, 5},   {"3K1", "5A", 0, false, false, 3}, {"3K1", "", 7, false, false, 7},
        {"", "", 0, false, false, 6},     {"", "5A", 0, true, false, 0},     {"", "5A", 0, true, true, 5},
        {"K", "", 0, false, false, 6},
    };
    for (const Pripad& p : pripady) {
        // The second group (6B, 3 ha) makes the stand's prevailing zone 6.
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 2; PSK 1"));
        // Index 0 is PSK 2 because it was added first, while plan.Skupina() returns the PSK 1
        // added after it.
        TPorostniSkupina* druha = plan.Porost()->GetIPorostniSkupina(0);
        druha->FSLT = QStringLiteral("6B");
        druha->FPlocha = 3;
        TPorostniSkupina* s = plan.Skupina();
        s->FLT = QLatin1String(p.lt);
        s->FSLT = QLatin1String(p.slt);
        s->FLVS = p.lvs;
        s->FPlocha = 0.5;
        if (p.modra) {
            // The properties must be created before SetBarva can colour the LVS property.
            s->VlastnostiMNCreate();
            s->SetBarva(QStringLiteral("LVS"), BarvaModra);
        }
        plan.Oddeleni()->DoplnLVS(p.menitModre);
        EXPECT_EQ(s->FLVS, p.vysledek) << p.lt << " " << p.slt << " " << p.modra << p.menitModre;
        // The second group takes 6 from its own site "6B" in every case, whatever the first
        // group's settings are.
        EXPECT_EQ(druha->FLVS, 6);
    }
}

TEST_F(AreaCompletions, NonStockedRowsTakeSiteAndForestTypeFromTheirStand)
{
    // Stand 1 has the groups, stand 2 only rows: its rows fall back on the
    // compartment.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; BZL 1; BZL 2; JP 1; OST 1; POR 2; BZL 1"));
    TPorost* p1 = plan.Dilec()->GetIPorost(0);
    TPorostniSkupina* s = p1->GetIPorostniSkupina(0);
    s->FSLT = QStringLiteral("3K");
    s->FLT = QStringLiteral("3K1");
    s->FLVS = 3;
    // Only the first non-stocked row has a forest type of its own, so it can be told apart from
    // the rows that copy from the group.
    TBezlesi* sTypem = p1->GetIBezlesi(0);
    sTypem->FLT = QStringLiteral("4B2");
    TOddeleni* odd = plan.Oddeleni();
    odd->DoplnSLTDoBZLJP(false);
    // A row with a forest type reads its SLT from it and stores nothing.
    EXPECT_EQ(sTypem->GetSLT(), QStringLiteral("4B"));
    EXPECT_EQ(sTypem->FSLT, QString());
    // The second non-stocked row and the other-land row copy the group's "3K". Rows in the "other"
    // set get nothing.
    EXPECT_EQ(p1->GetIBezlesi(1)->FSLT, QStringLiteral("3K"));
    EXPECT_EQ(p1->GetIJinyPozemek(0)->FSLT, QStringLiteral("3K"));
    EXPECT_EQ(p1->GetIOstatni(0)->FSLT, QString());
    // plan.Bezlesi() is stand 2's row; its stand has no group, so "3K" comes from the compartment.
    EXPECT_EQ(plan.Bezlesi()->FSLT, QStringLiteral("3K"));

    odd->DoplnLTDoBZLJP(false);
    // A row's own forest type is not overwritten, while the rows without one take the group's
    // "3K1".
    EXPECT_EQ(sTypem->FLT, QStringLiteral("4B2"));
    EXPECT_EQ(p1->GetIBezlesi(1)->FLT, QStringLiteral("3K1"));
    EXPECT_EQ(plan.Bezlesi()->FLT, QStringLiteral("3K1"));
    EXPECT_EQ(p1->GetIOstatni(0)->FLT, QString());

    odd->DoplnLVS(false);
    // The row with "4B2" gets zone 4 from its own type, and stand 2's row gets the group's 3. The
    // row in the "other" set stays 0.
    EXPECT_EQ(sTypem->FLVS, 4);
    EXPECT_EQ(plan.Bezlesi()->FLVS, 3);
    EXPECT_EQ(p1->GetIOstatni(0)->FLVS, 0);
}

TEST_F(AreaCompletions, PineForestStatusesSetNationalParkZones)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; BZL 1; JP 1; OST 1; POR 2; PSK 1"));
    TPorost* p1 = plan.Dilec()->GetIPorost(0);
    // Only stand 1 has the status "3/1".
    p1->GetZvlStMn()->SetNovaZvlStVcetnePrekryvu(QStringLiteral("3/1"));
    TPorostniSkupina* bezStatutu = plan.Skupina();
    // Stand 2's group is preset to 7/1 and keeps it, because its stand carries no status.
    bezStatutu->FNP_KOD = 7;
    bezStatutu->FNP_Z_KOD = 1;
    plan.Oddeleni()->DoplnOchranuProBorovinu();
    for (TLesniPlosnyPrvek* e : {static_cast<TLesniPlosnyPrvek*>(p1->GetIPorostniSkupina(0)),
                                 static_cast<TLesniPlosnyPrvek*>(p1->GetIBezlesi(0)),
                                 static_cast<TLesniPlosnyPrvek*>(p1->GetIJinyPozemek(0))}) {
        // Stand 1's group, its non-stocked row and its other-land row all get code 42 in zone 2.
        // The row in the "other" set, checked next, does not.
        EXPECT_EQ(e->FNP_KOD, 42);
        EXPECT_EQ(e->FNP_Z_KOD, 2);
    }
    EXPECT_EQ(p1->GetIOstatni(0)->FNP_KOD, 0);
    EXPECT_EQ(bezStatutu->FNP_KOD, 7);
    EXPECT_EQ(bezStatutu->FNP_Z_KOD, 1);
}

TEST_F(AreaCompletions, PlanOfCareNoteOnceForProtectedLandscapeZones)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2; BZL 1; POR 2; PSK 1; PSK 2"));
    TPorost* p1 = plan.Dilec()->GetIPorost(0);
    // Stand 1's first group lies in zone 2. The zone 1 of its non-stocked row has no effect on the
    // outcome.
    p1->GetIPorostniSkupina(0)->FCHKO_Z_KOD = 2;
    p1->GetIBezlesi(0)->FCHKO_Z_KOD = 1;
    // Only the first group of a stand counts.
    plan.Skupina()->FCHKO_Z_KOD = 3;
    plan.Oddeleni()->DoplnTxtPlanPeceDoCHKO();
    // A second run must find the note already there and not append it again.
    plan.Oddeleni()->DoplnTxtPlanPeceDoCHKO();
    const QString text = QStringLiteral("Hospodařit dle schváleného plánu péče.");
    EXPECT_EQ(p1->GetPOR_TEXT_Vse().count(text), 1);
    EXPECT_EQ(plan.Porost()->GetPOR_TEXT_Vse().count(text), 0);
}

TEST_F(AreaCompletions, OfficesFromCadastralCodesOfEveryAreaElement)
{
    lhp::test::TempDir dir;
    // The program folder points at a temporary directory whose CISELNIK folder holds the Paradox
    // code list. Its file name is upper-cased.
    lhp::test::ScopedProgramFolder slozka(dir.Path());
    const QString ciselnik = dir.MakeDir("CISELNIK");
    const lhp::fixtures::CiselnikFixture seznam = lhp::fixtures::KatastryOrp();
    lhp::test::WriteParadoxFixture(ciselnik + "/" + seznam.soubor.toUpper(), seznam.obsah);
    Owned<tciselnik_TB> drzitel(new tciselnik_TB);
    // The code list object is installed as the global one only for the length of the test.
    lhp::test::ScopedValue<tciselnik_TB*> fasada(GlobCiselnik_TB, drzitel.get());
    int32_t orp = 0;
    // The expected office is read from the same list before the run, so the test does not write
    // the number into its checks.
    ASSERT_TRUE(GlobCiselnik->VypORP(600016, orp));
    lhp::ModelSession().RezimKatastru = QStringLiteral("KU9MIST");

    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2; BZL 1; JP 1; OST 1"));
    // The stand's five area elements are its two groups and its non-stocked, other-land and
    // "other" rows. Each is given code 600016 and office 77 before the run.
    std::vector<TLesniPlosnyPrvek*> prvky = plan.Porost()->PlosnePrvky();
    for (TLesniPlosnyPrvek* e : prvky) {
        e->FKU_KOD = 600016;
        e->FLLES_URAD = 77;
    }
    // A code the lists do not know leaves the office as stored.
    prvky[1]->FKU_KOD = 600099;
    // The call is given three empty query tables.
    plan.Oddeleni()->DoplnORPdleKU6(TMujTFDQueryTTable(), TMujTFDQueryTTable(), TMujTFDQueryTTable());
    EXPECT_EQ(prvky[0]->FLLES_URAD, orp);
    EXPECT_EQ(prvky[1]->FLLES_URAD, 77);
    // Every element from index 2 on gets the office too, including the non-stocked and other rows.
    for (size_t i = 2; i < prvky.size(); ++i)
        EXPECT_EQ(prvky[i]->FLLES_URAD, orp) << i;
}

TEST_F(AreaCompletions, StandWithoutCategoryGetsTen)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; POR 2"));
    plan.Porost()->GetKategorie1Mn()->SetNovaKategorieVcetnePrekryvu(QStringLiteral("32a"));
    plan.Oddeleni()->Dopln10kdeNeniKategorie();
    // Stand 1 had no category and gets "10"; stand 2 keeps its "32a".
    EXPECT_EQ(plan.Dilec()->GetIPorost(0)->GetKategorie1Mn()->GetKategorieVcetnePrekryvu(), QStringLiteral("10"));
    EXPECT_EQ(plan.Porost()->GetKategorie1Mn()->GetKategorieVcetnePrekryvu(), QStringLiteral("32a"));
}

TEST_F(AreaCompletions, EmptySetsGetOneRowOnce)
{
    // Storey 1 has no rows. Storey 2 holds SM with a damage row and a JD afforestation row. Stand
    // 1 has no non-stocked, other-land or "other" rows, while stand 2 already has BZL 1.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2; DR SM; POSK 12; ZAL JD; POR 2; BZL 1"));
    TOddeleni* odd = plan.Oddeleni();
    odd->DoplnDrevineRadkyDoHolin();
    TPorost* p1 = plan.Dilec()->GetIPorost(0);
    EXPECT_EQ(p1->GetBezlesiMN()->GetCount(), 1);
    ASSERT_EQ(p1->GetJinyPozemekMN()->GetCount(), 1);
    // The added other-land row comes with the kind "DJ".
    EXPECT_EQ(p1->GetIJinyPozemek(0)->GetPropertyStringByName(QStringLiteral("JP_DRUH")), QStringLiteral("DJ"));
    EXPECT_EQ(p1->GetOstatniMN()->GetCount(), 1);
    TEtaz* prvni = p1->GetIPorostniSkupina(0)->GetIEtaz(0);
    ASSERT_EQ(prvni->GetDrevinaMN()->GetCount(), 1);
    EXPECT_EQ(prvni->GetZalesneniMN()->GetCount(), 1);
    // The new species row gets its damage row in the same run.
    EXPECT_EQ(prvni->GetIDrevina(0)->GetPoskozeniMN()->GetCount(), 1);
    TEtaz* druha = p1->GetIPorostniSkupina(0)->GetIEtaz(1);
    EXPECT_EQ(Jmena(druha->GetDrevinaMN()), QStringList{"DREV SM "});
    EXPECT_EQ(druha->GetIDrevina(0)->GetPoskozeniMN()->GetCount(), 1);
    EXPECT_EQ(druha->GetZalesneniMN()->GetCount(), 1);
    TPorost* p2 = plan.Porost();
    // Stand 2's BZL 1 is not doubled; only its empty sets get a row.
    EXPECT_EQ(p2->GetBezlesiMN()->GetCount(), 1);
    EXPECT_EQ(p2->GetJinyPozemekMN()->GetCount(), 1);
    EXPECT_EQ(p2->GetOstatniMN()->GetCount(), 1);
    // Adding the rows does not mark the storey as edited.
    EXPECT_FALSE(prvni->GetBylEditovan());

    // Sums the rows of every set the run can fill, over the whole compartment, so that a second
    // run can be compared against it.
    auto pocty = [&] {
        int32_t n = 0;
        ProKazdouEtaz(odd, [&](TEtaz* e) {
            n += e->GetDrevinaMN()->GetCount() + e->GetZalesneniMN()->GetCount();
            ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [&](TDrevina* d) { n += d->GetPoskozeniMN()->GetCount(); });
        });
        ProKazdyPorost(odd, [&](TPorost* p) {
            n += p->GetBezlesiMN()->GetCount() + p->GetJinyPozemekMN()->GetCount() + p->GetOstatniMN()->GetCount();
        });
        return n;
    };
    const int32_t poPrvnim = pocty();
    odd->DoplnDrevineRadkyDoHolin();
    // The second run finds no empty set and adds no row.
    EXPECT_EQ(pocty(), poPrvnim);
}
