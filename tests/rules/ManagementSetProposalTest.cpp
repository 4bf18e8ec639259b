// The management set proposed for a storey from the regional tables: the
// weighing of the species rows, the choice among candidates (with and
// without the spruce rule), the lookups by category key and by the stand's
// own codes, and where an error of an empty proposal goes.
#include <gtest/gtest.h>

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/HospSoubDleKolvin.h"
#include "script/Syntax.h"
#include "tests/fixtures/PlanFixture.h"

#include <vector>

using lhp::fixtures::PlanFixture;

namespace {

// One row of the species-and-category table: selection, species, row
// number, minimum share (0: unset, read as 50) and condition.
struct RadekTab {
    const char* ktgZvlSt;
    const char* drev;
    int32_t cisRadku;
    int32_t minProcento = 0;
    const char* podpur = "";
    const char* podminka = "";
};

// The forest type of the stand group lies in column 2 of the tables.
constexpr int kSloupec = 2;

// A storey of stand group 1 of stand 1 with forest type 5K1, its stand's
// categories and the regional tables of the unit's code-list container.
class Kolvin {
public:
    // Rows as "DR SM 60; DR BK 40" or "ZAL SM 60".
    explicit Kolvin(const QString& radky, const QString& kategorie = QStringLiteral("10"))
    {
        plan.Pridej(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
        plan.Skupina()->FLT = QStringLiteral("5K1");
        plan.Porost()->GetKategorie1MN()->SetNovaKategorieVcetnePrekryvu(kategorie);
        for (const QString& radek : radky.split(QLatin1Char(';'), Qt::SkipEmptyParts)) {
            const QStringList casti = radek.trimmed().split(QLatin1Char(' '));
            plan.Pridej(casti[0] + QLatin1Char(' ') + casti[1]);
            if (casti[0] == QLatin1String("DR"))
                plan.Drevina()->FZAST = casti[2].toInt();
            else
                plan.Zalesneni()->FZAL_DR_P = casti[2].toInt();
        }
        kruvo = new TCiselKruvo;
        kruvo->SetName(QStringLiteral("CiselKruvo"));
        plan.Lhc()->AddElement(kruvo);
        auto* typ = new TLesTypPhs;
        typ->FSlLesTyp[kSloupec] = QStringLiteral("5K");
        kruvo->LesTypPhsMN()->AddElement(typ);
    }

    // Rows of the species-and-category table; `dohromady` chooses the
    // selection by `Ktg_ZvlSt` (else by `KtgPhs`, given the same text).
    Kolvin& Tabulka(std::initializer_list<RadekTab> radky, bool dohromady = true)
    {
        kruvo->DrKtgPhsMN()->SetKTGaZvlStDohromady(dohromady);
        for (const RadekTab& r : radky) {
            auto* d = new TDrKtgPhs;
            d->FKtg_ZvlSt = QString::fromUtf8(r.ktgZvlSt);
            d->FKtgPhs = QString::fromUtf8(r.ktgZvlSt);
            d->FZkrDrev = QString::fromUtf8(r.drev);
            d->FDrevPodpur = QString::fromUtf8(r.podpur);
            d->FCisRadku = r.cisRadku;
            d->FMinProcento = r.minProcento;
            d->FSpecPodminka = QString::fromUtf8(r.podminka);
            kruvo->DrKtgPhsMN()->AddElement(d);
        }
        return *this;
    }

    // Management-set rows: row number and the text of the type's column.
    Kolvin& Soubory(std::initializer_list<std::pair<int32_t, const char*>> radky)
    {
        for (const auto& [cislo, hs] : radky) {
            auto* r = new THospSoubPhs;
            r->FCisRad1 = cislo;
            r->FSlHospSoub[kSloupec] = QString::fromUtf8(hs);
            kruvo->HospSoubPhsMN()->AddElement(r);
        }
        return *this;
    }

    QString Navrh() { return plan.Etaz()->GetPropertyStringByName(QStringLiteral("HSdleKolvinNas")); }

    PlanFixture plan;
    TCiselKruvo* kruvo = nullptr;
};

class ManagementSetProposal : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }
    lhp::ScopedRecordingUI ui;
};

}  // namespace

TEST_F(ManagementSetProposal, OlderMethodWeighsTheSpeciesRows)
{
    struct Case {
        const char* radky;
        const char* hs;
    } cases[] = {
        {"DR SM 70; DR BK 30", "21"},
        {"DR SM 40; DR BK 60", "45"},
        // Equal weights: the slot met first.
        {"DR SM 50; DR BK 50", "21"},
        {"DR BK 50; DR SM 50", "45"},
        // Afforestation rows when the storey has no species rows.
        {"ZAL BK 80; ZAL SM 20", "45"},
        {"", ""},
    };
    for (const Case& c : cases) {
        Kolvin k(QString::fromLatin1(c.radky));
        k.Tabulka({{"10", "SM", 1}, {"10", "BK", 2}}).Soubory({{1, "21"}, {2, "45"}});
        EXPECT_EQ(k.Navrh(), QString::fromLatin1(c.hs)) << c.radky;
    }
}

TEST_F(ManagementSetProposal, SupportDecidesBelowFifty)
{
    // BK is a supporting species of row 1: its share supports "21", which
    // wins once no weight reaches 50.
    struct Case {
        const char* podpur;
        const char* hs;
    } cases[] = {{"BK", "21"}, {"", "45"}};
    for (const Case& c : cases) {
        Kolvin k(QStringLiteral("DR SM 45; DR BK 55"));
        k.Tabulka({{"10", "SM", 1}, {"10", "BK", 2}, {"10", "XX", 1, 0, c.podpur}}).Soubory({{1, "21"}, {2, "45"}});
        EXPECT_EQ(k.Navrh(), QString::fromLatin1(c.hs)) << c.podpur;
    }
}

TEST_F(ManagementSetProposal, MinimumShareCarriesOverAndStartsAtZero)
{
    // XX has no row. Before any row is found its failure weighs
    // -5000.5 x share; after SM's row (minimum 30) it weighs 1.17 x share
    // and the failure outweighs SM.
    struct Case {
        const char* radky;
        const char* hs;
    } cases[] = {{"DR XX 70; DR SM 30", "21"}, {"DR SM 30; DR XX 70", ""}};
    for (const Case& c : cases) {
        Kolvin k(QString::fromLatin1(c.radky));
        k.Tabulka({{"10", "SM", 1, 30}}).Soubory({{1, "21"}});
        EXPECT_EQ(k.Navrh(), QString::fromLatin1(c.hs)) << c.radky;
    }
}

TEST_F(ManagementSetProposal, ErrorOfAnEmptyProposalIsStoredOrShown)
{
    const QString chyba =
        QStringLiteral("Pro drevinu \"XX\" a kategorii \"10\" jsem v Kolvin nenašel odpovídající řádek. ");
    Kolvin k(QStringLiteral("DR XX 100"));
    k.Tabulka({{"10", "SM", 1}}).Soubory({{1, "21"}});
    EXPECT_EQ(k.Navrh(), QString());
    EXPECT_EQ(k.plan.Etaz()->FChybaHSDlePhs, chyba);
    EXPECT_TRUE(ui->Messages().isEmpty());

    k.plan.Etaz()->FChybaHSDlePhs = QStringLiteral("ZAPIS CHYBU");
    EXPECT_EQ(k.Navrh(), QString());
    EXPECT_EQ(k.plan.Etaz()->FChybaHSDlePhs, QStringLiteral("ZAPIS CHYBU"));
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral(" chyba HSdleKolvinNasExitStary ")
                                          + k.plan.Etaz()->GetCeleOznaceni() + QStringLiteral(" : ") + chyba});
}

TEST_F(ManagementSetProposal, OddCellCountsForTheFailedSlot)
{
    struct Case {
        const char* bunka;
        const char* chyba;
    } cases[] = {
        {"12345678901", "  Hosp.soub=12345678901. je divný. "},
        {"", "  Hosp.soub=. je divný. "},
        {"1234567890", ""},
    };
    for (const Case& c : cases) {
        Kolvin k(QStringLiteral("DR SM 100"));
        k.Tabulka({{"10", "SM", 1}}).Soubory({{1, c.bunka}});
        const QString navrh = k.Navrh();
        EXPECT_EQ(navrh, QString::fromUtf8(c.chyba).isEmpty() ? QString::fromUtf8(c.bunka) : QString()) << c.bunka;
        EXPECT_EQ(k.plan.Etaz()->FChybaHSDlePhs, QString::fromUtf8(c.chyba)) << c.bunka;
    }
}

TEST_F(ManagementSetProposal, OlderMethodTriesTheCategoryKeysInOrder)
{
    struct Case {
        const char* kategorie;
        const char* statusy;
        bool tridit;
        std::vector<RadekTab> radky;
        const char* hs;
    } cases[] = {
        // Categories with statuses before the categories alone.
        {"10", "1", false, {{"10", "SM", 2}, {"10:1", "SM", 1}}, "21"},
        {"10", "", false, {{"10", "SM", 2}, {"10:1", "SM", 1}}, "45"},
        {"10", "1", false, {{"10", "SM", 2}}, "45"},
        // All categories joined, then each category.
        {"32a/10", "", false, {{"10/32a", "SM", 1}}, ""},
        {"32a/10", "", true, {{"10/32a", "SM", 1}}, "21"},
        {"32a/10", "", false, {{"10", "SM", 1}}, "21"},
        // The last row that matches.
        {"10", "", false, {{"10", "SM", 1}, {"10", "SM", 2}}, "45"},
    };
    for (const Case& c : cases) {
        lhp::ModelSession().TriditKategoriePredHSdleKolvin = c.tridit;
        Kolvin k(QStringLiteral("DR SM 100"), QString::fromLatin1(c.kategorie));
        k.plan.Porost()->GetZvlStMN()->SetNovaZvlStVcetnePrekryvu(QString::fromLatin1(c.statusy));
        for (const RadekTab& r : c.radky)
            k.Tabulka({r});
        k.Soubory({{1, "21"}, {2, "45"}});
        EXPECT_EQ(k.Navrh(), QString::fromLatin1(c.hs)) << c.kategorie << " " << c.statusy << " " << c.tridit;
    }
}

TEST_F(ManagementSetProposal, SpecialConditionIsEvaluatedOnTheStorey)
{
    struct Case {
        int32_t vek;
        const char* podminka;
        const char* hs;
    } cases[] = {{60, "VEK > 50", "21"}, {40, "VEK > 50", ""}, {40, "  ", "21"}};
    for (bool stara : {true, false}) {
        lhp::ModelSession().PocitatHSdleKolvinPostaru = stara;
        for (const Case& c : cases) {
            Kolvin k(QStringLiteral("DR SM 100"));
            k.plan.Etaz()->FVEK = c.vek;
            k.Tabulka({{"10", "SM", 1, 0, "", c.podminka}}).Soubory({{1, "21"}});
            EXPECT_EQ(k.Navrh(), QString::fromLatin1(c.hs)) << stara << " " << c.vek << " " << c.podminka;
        }
    }
}

TEST_F(ManagementSetProposal, BrokenConditionEmptiesOnlyTheOlderMethod)
{
    Kolvin k(QStringLiteral("DR SM 100"));
    k.Tabulka({{"10", "SM", 1, 0, "", "VEK VEK"}}).Soubory({{1, "21"}});
    EXPECT_EQ(k.Navrh(), QString());
    lhp::ModelSession().PocitatHSdleKolvinPostaru = false;
    EXPECT_THROW(lhp::HSdleKolvinNas(k.plan.Etaz()), SyntaxExcept);
}

TEST_F(ManagementSetProposal, NewerMethodMatchesCategoriesAndStatusesTogether)
{
    lhp::ModelSession().PocitatHSdleKolvinPostaru = false;
    struct Case {
        const char* ktgZvlSt;
        const char* kategorie;
        const char* statusy;
        bool najde;
    } cases[] = {
        {"10", "10", "", true},
        {"32a", "10", "", false},
        {"10/32a", "32a", "", true},
        {"10:1", "10", "", false},
        {"10:1", "10", "1", true},
        // Every status of every alternative is required.
        {"10,32a:5", "10", "1", false},
    };
    const QString chyba = QStringLiteral(
        "V KOLVIN jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu přírody. ");
    for (const Case& c : cases) {
        Kolvin k(QStringLiteral("DR SM 100"), QString::fromLatin1(c.kategorie));
        k.plan.Porost()->GetZvlStMN()->SetNovaZvlStVcetnePrekryvu(QString::fromLatin1(c.statusy));
        k.Tabulka({{c.ktgZvlSt, "SM", 1}}).Soubory({{1, "21"}});
        EXPECT_EQ(k.Navrh(), c.najde ? QStringLiteral("21") : QString()) << c.ktgZvlSt;
        EXPECT_EQ(k.plan.Etaz()->FChybaHSDlePhs, c.najde ? QString() : chyba) << c.ktgZvlSt;
    }
}

TEST_F(ManagementSetProposal, NewerMethodMatchesCategoriesStatusesAndProtectionApart)
{
    lhp::ModelSession().PocitatHSdleKolvinPostaru = false;
    struct Case {
        const char* ktgPhs;
        const char* zvlStPhs;
        const char* evl;
        const char* po;
        const char* kategorie;
        const char* statusy;
        const char* evlKody;
        int32_t poKod;
        bool najde;
    } cases[] = {
        {"10", "", "", "", "10", "", "", 0, true},
        // An empty category list asks for an empty category.
        {"", "", "", "", "10", "", "", 0, false},
        {"10/32a", "", "", "", "10/32a", "", "", 0, true},
        {"10/32a", "", "", "", "10", "", "", 0, false},
        {"10", "1", "", "", "10", "", "", 0, false},
        {"10", "1", "", "", "10", "1", "", 0, true},
        {"10", "", "", "V", "10", "", "", 0, false},
        {"10", "", "", "V", "10", "", "", 5, true},
        {"10", "", "", "5", "10", "", "", 5, true},
        {"10", "", "", "5", "10", "", "", 6, false},
        {"10", "", "V", "", "10", "", "", 0, false},
        {"10", "", "V", "", "10", "", "123", 0, true},
        {"10", "", "123/124", "", "10", "", "123", 0, false},
        {"10", "", "123/124", "", "10", "", "123/124", 0, true},
    };
    for (const Case& c : cases) {
        Kolvin k(QStringLiteral("DR SM 100"), QString::fromLatin1(c.kategorie));
        k.plan.Porost()->GetZvlStMN()->SetNovaZvlStVcetnePrekryvu(QString::fromLatin1(c.statusy));
        TPorostniSkupina* s = k.plan.Skupina();
        s->GetEVL_KODmn()->SetCISLO_LongIntVcetnePrekryvuLom(QString::fromLatin1(c.evlKody));
        s->FPO_KOD = c.poKod;
        k.Tabulka({{"", "SM", 1}}, false).Soubory({{1, "21"}});
        auto* r = static_cast<TDrKtgPhs*>(k.kruvo->DrKtgPhsMN()->Get(0));
        r->FKtgPhs = QString::fromLatin1(c.ktgPhs);
        r->FZvlStPHS = QString::fromLatin1(c.zvlStPhs);
        r->FEVLphs = QString::fromLatin1(c.evl);
        r->FPOphs = QString::fromLatin1(c.po);
        EXPECT_EQ(k.Navrh(), c.najde ? QStringLiteral("21") : QString())
            << c.ktgPhs << "|" << c.zvlStPhs << "|" << c.evl << "|" << c.po << "|" << c.kategorie << "|"
            << c.statusy << "|" << c.evlKody << "|" << c.poKod;
    }
}

TEST_F(ManagementSetProposal, SpruceRule)
{
    lhp::ModelSession().PocitatHSdleKolvinPostaru = false;
    struct Case {
        const char* radky;
        bool smrk;
        const char* hs;
        bool minimum50 = false;  // every row at the default minimum 50, BK giving "45"
        const char* hs3 = "29";
    } cases[] = {
        // Fir above 59 % is looked up as spruce.
        {"DR JD 100", true, "21"},
        {"DR JD 100", false, "45"},
        {"DR JD 59", true, "45"},
        // A set ending in 9 becomes the one 8 lower, letters kept; without
        // a class-1 set the heaviest stays.
        {"DR BO 100", true, "21"},
        {"DR BO 100", true, "21a", false, "29a"},
        {"DR BO 100", false, "29"},
        // Equal weights: the class priority, without the rule the first.
        {"DR SM 50; DR BK 50", true, "43"},
        {"DR SM 50; DR BK 50", false, "21"},
        // Class 1 below 60 gives way to a class-3 set of at least 40.
        {"DR SM 51; DR BK 49", true, "43"},
        {"DR SM 51; DR BK 49", false, "21"},
        // Classes 1 and 9 together at 60 or more take class 1.
        {"DR BO 40; DR SM 30; DR BK 30", true, "21"},
        {"DR BO 40; DR SM 30; DR BK 30", false, "29"},
        // Afforestation rows weigh twice.
        {"ZAL SM 35; ZAL BO 25; ZAL BK 40", true, "21", true},
        {"DR SM 35; DR BO 25; DR BK 40", true, "45", true},
    };
    for (const Case& c : cases) {
        lhp::ModelSession().DleBrambusaATolinkaUpozadovaniSmrku = c.smrk;
        Kolvin k(QString::fromLatin1(c.radky));
        const int32_t m = c.minimum50 ? 0 : 30;
        k.Tabulka({{"10", "SM", 1, m}, {"10", "BK", c.minimum50 ? 2 : 4, m}, {"10", "JD", 2}, {"10", "BO", 3, m}})
            .Soubory({{1, "21"}, {2, "45"}, {3, c.hs3}, {4, "43"}});
        EXPECT_EQ(k.Navrh(), QString::fromLatin1(c.hs)) << c.radky << " " << c.smrk;
    }
}

TEST_F(ManagementSetProposal, NewerMethodWithoutContainerOrRowsIsEmpty)
{
    lhp::ModelSession().PocitatHSdleKolvinPostaru = false;
    Kolvin k(QStringLiteral("DR SM 100"));
    k.kruvo->Free();
    EXPECT_EQ(k.Navrh(), QString());
    EXPECT_EQ(k.plan.Etaz()->FChybaHSDlePhs, QString());

    Kolvin bezRadku(QStringLiteral("DR SM 100"));
    bezRadku.plan.Etaz()->FChybaHSDlePhs = QStringLiteral("ZAPIS CHYBU");
    EXPECT_EQ(bezRadku.Navrh(), QString());
    EXPECT_EQ(ui->Messages(),
              QStringList{bezRadku.plan.Etaz()->GetCeleOznaceni() + QStringLiteral(" : V KOLVIN jsem nenašel "
                                                                                   "odpovídající řádek pro "
                                                                                   "kategorii, zvl.st. a ochranu "
                                                                                   "přírody. ")});
}
