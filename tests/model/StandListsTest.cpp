// The category, special-status and organisational-level lists of a stand:
// the joined and split texts, the main category, the level codes with the
// rows each writer makes, the compartment identifier from the levels, and
// the codes and notes from the per-stand category table.
#include "forest_base/Lescisel.h"
#include "model/E_LesOdd.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/CodeListTables.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using StandLists = ModelTest;

}  // namespace

TEST_F(StandLists, CategoriesJoinSplitAndMainCategory)
{
    struct Case {
        const char* zapis;      // written to NovaKategorieVcetnePrekryvu
        bool carkami;           // through the ","-separated writer
        bool skalovec;          // the unit's edition switch
        const char* lomitka;    // KategorieVcetnePrekryvu
        const char* mezery;     // ...SMezerama
        const char* hlavni;     // HlavniKATEGORIE
        const char* cisHl;      // CisHlKATEG
        int32_t cislo;          // KATEGORIEint
    } cases[] = {
        {"10/32a", false, false, "10/32a", "10 32a", "10", "100", 100},
        {"10,32a", true, false, "10/32a", "10 32a", "10", "100", 100},
        {"32a", false, false, "32a", "32a", "32a", "321", 321},
        {"", false, false, "", "", "", "", 0},
        // The edition for Skalovec lets a 31c anywhere win over a first 31a/31b.
        {"31a/31c", false, true, "31a/31c", "31a 31c", "31c", "313", 313},
        {"31a/31c", false, false, "31a/31c", "31a 31c", "31a", "311", 311},
        {"31B/31C", false, true, "31B/31C", "31B 31C", "31c", "313", 313},
        {"32a/31c", false, true, "32a/31c", "32a 31c", "32a", "321", 321},
        // A code of one character has no number in text form.
        {"5", false, false, "5", "5", "5", "", 50},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1"));
        plan.Lhc()->FVerzeProSkalovec = c.skalovec;
        TPorost* por = plan.Porost();
        TKategorie1MN* mn = por->GetKategorie1Mn();
        mn->SetNovaKategorieVcetnePrekryvu(QStringLiteral("21"));  // replaced by the write
        mn->SetPropertyStringByName(c.carkami ? QStringLiteral("NovaKategorieVcetnePrekryvuSCarkama")
                                              : QStringLiteral("NovaKategorieVcetnePrekryvu"),
                                    QString::fromLatin1(c.zapis));
        EXPECT_EQ(mn->GetPropertyStringByName(QStringLiteral("KategorieVcetnePrekryvu")), c.lomitka) << c.zapis;
        EXPECT_EQ(mn->GetKategorieVcetnePrekryvuSMezerama(), c.mezery) << c.zapis;
        EXPECT_EQ(por->GetPropertyStringByName(QStringLiteral("HlavniKATEGORIE")), c.hlavni) << c.zapis;
        EXPECT_EQ(por->GetCisHlKATEG(), c.cisHl) << c.zapis;
        EXPECT_EQ(mn->GetKATEGORIEint(), c.cislo) << c.zapis;
        // Each row is named after its code.
        for (int32_t i = 0; i < mn->GetCount(); ++i)
            EXPECT_EQ(mn->Get(i)->GetName(), "KTG " + static_cast<TKategorie1*>(mn->Get(i))->FKATEGORIE);
    }
}

TEST_F(StandLists, SpecialStatusesReplacedOrAddedTo)
{
    struct Case {
        const char* pred;          // the statuses before, "/"-joined
        const char* vlastnost;     // the writer
        const char* zapis;
        const char* po;            // ZvlStVcetnePrekryvu after
    } cases[] = {
        {"2", "NovaZvlStVcetnePrekryvu", "1/3", "1/3"},
        {"2", "NovaZvlStVcetnePrekryvuSCarkama", "1,3", "1/3"},
        {"2/3", "NovaZvlStVcetnePrekryvu", "", ""},
        // Nothing is removed; the set comes out sorted as text.
        {"2/3", "ZvlStVcetnePrekryvuBezMazani", "1/3", "1/2/3"},
        {"56/2", "ZvlStVcetnePrekryvuBezMazani", "", "2/56"},
        {"", "ZvlStVcetnePrekryvuBezMazani", "10/1", "1/10"},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1"));
        TPorost* por = plan.Porost();
        TZvlStMN* mn = por->GetZvlStMn();
        mn->SetNovaZvlStVcetnePrekryvu(QString::fromLatin1(c.pred));
        mn->SetPropertyStringByName(QString::fromLatin1(c.vlastnost), QString::fromLatin1(c.zapis));
        EXPECT_EQ(mn->GetZvlStVcetnePrekryvu(), c.po) << c.vlastnost << " " << c.zapis;
        EXPECT_EQ(por->GetHlavniZVL_STATUT(), QString::fromLatin1(c.po).section(QLatin1Char('/'), 0, 0))
            << c.vlastnost << " " << c.zapis;
    }
}

TEST_F(StandLists, AddingStatusesKeepsTheOldRowsWithTheirData)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1"));
    TZvlStMN* mn = plan.Porost()->GetZvlStMn();
    mn->SetNovaZvlStVcetnePrekryvu(QStringLiteral("2/3"));
    auto* stara3 = static_cast<TZvlSt*>(mn->Get(1));
    stara3->FZ_Porostu = true;
    TSlabyOdkaz odkaz = Odkaz(stara3);
    mn->SetZvlStVcetnePrekryvuBezMazani(QStringLiteral("1/3"));
    ASSERT_EQ(mn->GetCount(), 3);
    EXPECT_EQ(mn->Get(2), odkaz.Ziskej());
    EXPECT_TRUE(static_cast<TZvlSt*>(mn->Get(2))->FZ_Porostu);
    EXPECT_EQ(Jmena(mn), (QStringList{"ZVLST 1", "ZVLST 2", "ZVLST 3"}));
    // No row went to the twin set.
    EXPECT_EQ(plan.Porost()->GetSmazanyZvlStMn()->GetCount(), 0);
}

TEST_F(StandLists, OrganisationalLevels)
{
    struct Case {
        const char* pred;       // ORG_UROVEN before ("" for no rows)
        const char* vlastnost;  // the writer
        const char* zapis;
        const char* po;         // ORG_UROVEN after
        QStringList jmena;      // the rows' names after
        const char* uroven1;
    } cases[] = {
        // Missing lower levels come first as "0" rows.
        {"", "ORG_UROVEN3", "5", "0$0$5", {"ORGU 0", "ORGU 0", "ORGU 5"}, "0"},
        {"", "ORG_UROVEN1", "7", "7", {"ORGU 7"}, "7"},
        {"", "ORG_UROVEN", "12$3$45", "12$3$45", {"ORGU 12", "ORGU 3", "ORGU 45"}, "12"},
        {"", "ORG_UROVEN", "5$5", "5$5", {"ORGU 5", "ORGU 5"}, "5"},
        {"1$2$3", "ORG_UROVEN", "", "", {}, ""},
        {"1$2$3", "ORG_UROVEN", "  ", "", {}, ""},
        // An existing level keeps its row and its name.
        {"1$2$3", "ORG_UROVEN2", "7", "1$7$3", {"ORGU 1", "ORGU 2", "ORGU 3"}, "1"},
        {"1$2$3", "ORG_UROVEN1", " ", "1$2$3", {"ORGU 1", "ORGU 2", "ORGU 3"}, "1"},
        {"4", "ORG_UROVEN3", "9", "4$0$9", {"ORGU 4", "ORGU 0", "ORGU 9"}, "4"},
        // Only the digits count.
        {"", "ORG_UROVEN1", "x12", "12", {"ORGU x12"}, "12"},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1"));
        TPorost* por = plan.Porost();
        por->SetORG_UROVEN(QString::fromLatin1(c.pred));
        por->SetPropertyStringByName(QString::fromLatin1(c.vlastnost), QString::fromLatin1(c.zapis));
        EXPECT_EQ(por->GetPropertyStringByName(QStringLiteral("ORG_UROVEN")), c.po) << c.vlastnost << c.zapis;
        EXPECT_EQ(Jmena(por->GetOrg_UrovenMn()), c.jmena) << c.vlastnost << c.zapis;
        EXPECT_EQ(por->GetPropertyStringByName(QStringLiteral("ORG_UROVEN1")), c.uroven1) << c.vlastnost << c.zapis;
    }
}

TEST_F(StandLists, CompartmentIdentifierFromTheLevelsOfItsFirstStand)
{
    struct Case {
        const char* plan;
        const char* urovne;  // of the first stand built
        const char* puvod;   // the unit's data origin
        int32_t id;
    } cases[] = {
        {"ODD 1; DIL A; POR 1; POR 2", "12$3$45", "", 12003045},
        {"ODD 1; DIL A; POR 1", "12$3", "", 12003000},
        {"ODD 1; DIL A; POR 1", "12$3$45", "LHP 160", 12},
        {"ODD 1; DIL A; POR 1", "", "LHP 160", 0},
        {"ODD 1; DIL A", "", "", 0},
        {"ODD 1", "", "", 0},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(c.plan));
        plan.Lhc()->FPUVOD_DAT = QString::fromLatin1(c.puvod);
        if (TDilec* dil = plan.Dilec(); dil && dil->GetPorostMN()->GetCount() > 0)
            static_cast<TPorost*>(dil->GetPorostMN()->Get(0))->SetORG_UROVEN(QString::fromLatin1(c.urovne));
        EXPECT_EQ(plan.Oddeleni()->Id_z_Orgur(), c.id) << c.plan << " " << c.urovne;
    }
}

TEST_F(StandLists, CodesAndNotesFromThePerStandTable)
{
    FasadaSTabulkami fasada;
    fasada.Pridej(&tciselnik::SetTB_PorKtg1,
                  PametovaTabulka({"ODD", "DIL", "POR", "ID", "Kategorie", "Poznamka", "Org_Uroven2"}, 4,
                                  {{"0", QVariant(), QVariant(), "1", "10", "Celý LHC", "0"},
                                   {"5", "A", "1", "1", "32a", "B;", "3"},
                                   {"5", "A", "1", "2", "21c", "C", "6"}}));
    struct Case {
        const char* poznamka;  // the stand's note before
        const char* po;        // after Texty_Z_KategPor_do_Poznamky
    } cases[] = {
        {"A;B;", "A;B;C;"},
        // Without the closing separator B is not found between separators.
        {"A;B", "A;B;B;C;"},
        {"", "B;C;"},
        {";B;", "B;C;"},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 5; DIL A; POR 1"));
        TPorost* por = plan.Porost();
        EXPECT_EQ(por->GetPropertyStringByName(QStringLiteral("KategorieVcetnePrekryvu_zTabulkyPorostu")),
                  "32a/21c");
        EXPECT_EQ(por->GetZvlStVcetnePrekryvu_zTabulkyPorostu(), "3/6");
        EXPECT_EQ(por->GetTexty_Z_KategPor(), "B;C;");
        por->SetPOR_TEXT_Vse(QString::fromLatin1(c.poznamka));
        por->Texty_Z_KategPor_do_Poznamky();
        EXPECT_EQ(por->GetPOR_TEXT_Vse(), c.po) << c.poznamka;
    }
    // Another stand falls back on the unit's rows.
    PlanFixture jiny(QStringLiteral("ODD 7; DIL B; POR 2"));
    EXPECT_EQ(jiny.Porost()->GetKategorieVcetnePrekryvu_zTabulkyPorostu(), "10");
    EXPECT_EQ(jiny.Porost()->GetTexty_Z_KategPor(), "Celý LHC;");
}
