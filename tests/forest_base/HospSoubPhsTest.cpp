/*
 * Tests the management-set tables: item lookup in comma lists, digit routines on management set
 * codes, the share of stock left after fellings, and the row and set classes with their published
 * properties and checking writers. Several tests compare the class's own published properties, in
 * order, against a fixed list, because the object files depend on that order. Writers are driven
 * through the property-by-name interface, with refusals seen as messages recorded by a scoped
 * user-interaction object. A final test saves three tables under one owner to a temporary file and
 * loads them back, checking that each field and switch survives.
 */
#include <gtest/gtest.h>

#include "forest_base/HospSoubPhs.h"
#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

namespace {

template <class T>
Owned<T> Novy()
{
    // Every object made here is held by Owned, so rows added to a set belong to that set instead.
    return Owned<T>(new T);
}

// The names of a class's own properties, after its ancestor's.
QStringList VlastniVlastnosti(const TClass* c)
{
    QStringList names;
    const auto& all = c->Properties();
    for (std::size_t i = c->ClassParent()->Properties().size(); i < all.size(); ++i)
        names.append(all[i]->Name);
    return names;
}

}  // namespace

// Blanks are taken out of the list but not out of the item, and matching is by whole item with
// case kept. A trailing comma does no harm, and an empty item never matches.
TEST(JeVCarkovemSeznamu, BlanksLeaveTheListOnlyAndCaseCounts)
{
    struct Case {
        const char* seznam;
        const char* polozka;
        bool ocekavano;
    } cases[] = {
        {"SM, JD", "JD", true},
        {"SM, JD", " JD", false},  // the item is compared as given
        {"S M,JD", "SM", true},
        {"SM,JD", "sm", false},
        {"SM,JD", "S", false},
        {"", "", false},
        {"  ", "", false},
        {"SM", "SM ", false},
        {"BO,SM,", "SM", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(JeVCarkovemSeznamu(QString::fromUtf8(c.seznam), QString::fromUtf8(c.polozka)), c.ocekavano)
            << c.seznam << " / " << c.polozka;
}

// Each code gives its number without the last digit, its last digit and the odd target set. For
// example, " 4a1 " gives 4 and 1, and an empty code gives 0, 0 and 1.
TEST(ManagementSetCode, DigitRoutines)
{
    struct Case {
        const char* hs;
        int bezPosledni, posledni, cilovy;
    } cases[] = {
        {"245", 24, 5, 25}, {"35", 3, 5, 3},  {"24", 2, 4, 3},
        {" 4a1 ", 4, 1, 5}, {"", 0, 0, 1},    {"1245", 124, 5, 25},
    };
    for (const auto& c : cases) {
        const QString hs = QString::fromUtf8(c.hs);
        EXPECT_EQ(HSBezPosledniCislice(hs), c.bezPosledni) << c.hs;
        EXPECT_EQ(PosledniCisliceHS(hs), c.posledni) << c.hs;
        EXPECT_EQ(CilovyHSLichyZHS(hs), c.cilovy) << c.hs;
    }
}

TEST(ManagementSetCode, ShareLeftAfterRegenerationFellings)
{
    // Rotation 100, regeneration period 30: the fellings at 71 (4 %) and 81
    // (30 %) leave 0.96 * 0.70 of the stock at the age of 100.
    EXPECT_NEAR(ProcentoPoProbirkach(100, 100, 30), 67.2, 1e-9);
    // At age 10 neither felling has happened, so the whole stock is left.
    EXPECT_DOUBLE_EQ(ProcentoPoProbirkach(10, 100, 30), 100);
    EXPECT_DOUBLE_EQ(ProcentoPoProbirkach(200, 100, 0), 100);  // no column: nothing felled
}

TEST(THospSoubPhs, NearestManagementSetToTheLeft)
{
    // nejblizsiLevyHS walks from the asked column leftwards to the first cell that is not blank,
    // and returns it untrimmed. A column outside 0 to 35 gives an empty string.
    auto r = Novy<THospSoubPhs>();
    r->FSlHospSoub[1] = QStringLiteral("21");
    r->FSlHospSoub[2] = QStringLiteral("  ");
    r->FSlHospSoub[5] = QStringLiteral(" 23 ");
    EXPECT_EQ(r->nejblizsiLevyHS(4), QStringLiteral("21"));
    EXPECT_EQ(r->nejblizsiLevyHS(1), QStringLiteral("21"));
    EXPECT_EQ(r->nejblizsiLevyHS(7), QStringLiteral(" 23 "));  // with its blanks
    EXPECT_EQ(r->nejblizsiLevyHS(0), QString());                // column 0 even when empty
    EXPECT_EQ(r->nejblizsiLevyHS(36), QString());
    EXPECT_EQ(r->nejblizsiLevyHS(-1), QString());

    // The cells are published as SlHospSoub0 ... SlHospSoub35 after CisRad1.
    r->SetPropertyStringByName(QStringLiteral("SlHospSoub35"), QStringLiteral("45"));
    EXPECT_EQ(r->FSlHospSoub[35], QStringLiteral("45"));
    const QStringList names = VlastniVlastnosti(THospSoubPhs::StaticClass());
    // There are 37 properties: CisRad1 and one per cell, 0 to 35.
    ASSERT_EQ(names.size(), 37);
    EXPECT_EQ(names.first(), QStringLiteral("CisRad1"));
    EXPECT_EQ(names[1], QStringLiteral("SlHospSoub0"));
    EXPECT_EQ(names.last(), QStringLiteral("SlHospSoub35"));
}

TEST(THospSoubPhsMN, RowByNumberTheLastWins)
{
    // Row numbers need not be unique: 5 appears at indexes 0 and 2.
    auto mn = Novy<THospSoubPhsMN>();
    for (int cislo : {5, 7, 5}) {
        auto* r = new THospSoubPhs;
        r->FCisRad1 = cislo;
        mn->AddElement(r);
    }
    // radekDleCisRadku returns the index of the last row with the number, or -1 when none has it.
    EXPECT_EQ(mn->radekDleCisRadku(5), 2);
    EXPECT_EQ(mn->radekDleCisRadku(7), 1);
    EXPECT_EQ(mn->radekDleCisRadku(9), -1);
    // Added rows get a generated name with this prefix.
    EXPECT_TRUE(mn->Get(0)->GetName().startsWith(QStringLiteral("HospSoubPhs")));
}

TEST(TLesTypPhsMN, ColumnOfAForestType)
{
    auto mn = Novy<TLesTypPhsMN>();
    auto* a = new TLesTypPhs;
    a->FSlLesTyp[2] = QStringLiteral("5K1");
    a->FSlLesTyp[4] = QStringLiteral("5K");
    auto* b = new TLesTypPhs;
    b->FSlLesTyp[5] = QStringLiteral("5ka");
    b->FSlLesTyp[8] = QStringLiteral("6B1");
    auto* c = new TLesTypPhs;
    c->FSlLesTyp[1] = QStringLiteral("6B1");
    mn->AddElement(a);
    mn->AddElement(b);
    // Rows are searched in the order added, so a later hit replaces an earlier one.
    mn->AddElement(c);
    struct Case {
        const char* lt;
        int sloupec;
    } cases[] = {
        {" 5 k1", 2},  // blanks removed, upper-cased
        {"5K1A", 5},   // no 5K1A: 5KA, found as 5ka
        {"5K2B", 4},   // neither 5K2B nor 5KB: 5K
        {"5K7", 4},    // three characters: straight to 5K
        {"6B1", 1},    // the last hit over rows wins
        {"7X", -1},
        {"", 35},  // an empty type meets the empty cells; the last column wins
    };
    for (const auto& k : cases)
        EXPECT_EQ(mn->CisloSloupeckuDleLT(QString::fromUtf8(k.lt)), k.sloupec) << k.lt;
}

TEST(TDrKtgPhs, PublishedOrderAndMinimumShare)
{
    EXPECT_EQ(VlastniVlastnosti(TDrKtgPhs::StaticClass()),
              QStringList({"CisRadku", "Ktg_ZvlSt", "KtgPhs", "ZvlStPHS", "EVLphs", "POphs", "CHKOphs",
                           "CHKO_Zphs", "NPphs", "NP_Zphs", "NPPphs", "NPRphs", "PPphs", "PRphs", "SCHUphs",
                           "ZkrDrev", "DrevPodpur", "SpecPodminka", "Priorita", "MinProcento"}));
    auto r = Novy<TDrKtgPhs>();
    // MinProcento starts at 50.
    EXPECT_EQ(r->GetPropertyLongIntByName(QStringLiteral("MinProcento")), 50);
    r->SetPropertyStringByName(QStringLiteral("MinProcento"), QStringLiteral("30"));
    EXPECT_EQ(r->GetPropertyLongIntByName(QStringLiteral("MinProcento")), 30);
    // Writing 0 brings back the default of 50 instead of storing 0.
    r->SetPropertyStringByName(QStringLiteral("MinProcento"), QStringLiteral("0"));
    EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("MinProcento")), QStringLiteral("50"));

    // The condition is kept as text, whatever it holds.
    r->SetPropertyStringByName(QStringLiteral("SpecPodminka"), QStringLiteral("VEK > (("));
    EXPECT_EQ(r->FSpecPodminka, QStringLiteral("VEK > (("));
}

TEST(TDrKtgPhs, ProtectedAreaWriters)
{
    const QString single = QString::fromUtf8(" může být jen číslo nebo písmeno \"V\".");
    const QString multi = QString::fromUtf8(" může být jen číslo, čísla oddělená lomítkem nebo písmeno \"V\".");
    struct Case {
        const char* prop;
        const char* value;
        const char* stored;   // what the property holds afterwards (it held "7" before)
        const char* message;  // short name of the refusal, or "" for none
        bool multiCode;
    } cases[] = {
        {"POphs", "v", "V", "", false},
        {"POphs", " 1 2 ", "12", "", false},
        {"POphs", "", "", "", false},
        {"POphs", "12a", "7", "PO", false},
        {"CHKOphs", "/", "7", "CHKO", false},
        {"CHKO_Zphs", "x", "7", "CHKO_Z", false},
        {"NPphs", "VV", "7", "NP", false},
        {"NP_Zphs", "3", "3", "", false},
        {"PPphs", "1/2", "7", "PP", false},
        {"PRphs", "-1", "7", "PR", false},
        {"SCHUphs", "A", "7", "SCHU", false},
        {"EVLphs", "\\1/2\\", "1/2", "", true},
        {"EVLphs", " 1 / 2 / ", "1/2", "", true},
        {"EVLphs", "v", "V", "", true},
        {"EVLphs", "", "", "", true},
        {"EVLphs", "/", "7", "EVL", true},
        {"EVLphs", "//", "7", "EVL", true},
        {"NPPphs", "1//2", "1//2", "", true},
        {"NPPphs", "1,2", "7", "NPP", true},
        {"NPRphs", "/V/", "V", "", true},
        {"NPRphs", "x1", "7", "NPR", true},
    };
    for (const auto& c : cases) {
        // Each case gets its own message recorder and a new row already holding 7. A refused value
        // therefore leaves 7 and gives exactly one message.
        lhp::ScopedRecordingUI ui;
        auto r = Novy<TDrKtgPhs>();
        const QString prop = QString::fromLatin1(c.prop);
        r->SetPropertyStringByName(prop, QStringLiteral("7"));
        // Single-code properties take digits or V, with blanks removed and v upper-cased. EVL, NPP
        // and NPR also take numbers separated by slashes, with outer slashes and backslashes
        // dropped.
        r->SetPropertyStringByName(prop, QString::fromUtf8(c.value));
        EXPECT_EQ(r->GetPropertyStringByName(prop), QString::fromUtf8(c.stored)) << c.prop << " " << c.value;
        const QString shortName = QString::fromLatin1(c.message);
        // An empty short name in a case means the value was accepted silently.
        if (shortName.isEmpty())
            EXPECT_TRUE(ui->Messages().isEmpty()) << c.prop << " " << c.value;
        else
            EXPECT_EQ(ui->Messages(), QStringList{shortName + (c.multiCode ? multi : single)})
                << c.prop << " " << c.value;
    }
}

TEST(TDrKtgPhs, SpeciesAndCategoryLists)
{
    auto r = Novy<TDrKtgPhs>();
    r->FZkrDrev = QStringLiteral("SM, JD");
    r->FDrevPodpur = QStringLiteral("BK");
    r->FKtg_ZvlSt = QStringLiteral("10a/32a:2, 10e");
    // The second argument picks the support species list in place of the main one, so BK is found
    // only there and SM only in the main list.
    EXPECT_TRUE(r->obsahujeDrevinu(QStringLiteral("JD"), false));
    EXPECT_FALSE(r->obsahujeDrevinu(QStringLiteral("BK"), false));
    EXPECT_TRUE(r->obsahujeDrevinu(QStringLiteral("BK"), true));
    EXPECT_FALSE(r->obsahujeDrevinu(QStringLiteral("SM"), true));
    EXPECT_TRUE(r->obsahujeKategorii(QStringLiteral("10a/32a:2")));
    EXPECT_TRUE(r->obsahujeKategorii(QStringLiteral("10e")));
    // Categories match only as whole items, so 10a does not match 10a/32a:2.
    EXPECT_FALSE(r->obsahujeKategorii(QStringLiteral("10a")));
}

TEST(TDrKtgPhsMN, CombinedMatchingSwitch)
{
    auto mn = Novy<TDrKtgPhsMN>();
    EXPECT_TRUE(mn->GetKTGaZvlStDohromady());
    // The switch is held as an integer, 3 by default, which reads true.
    EXPECT_EQ(mn->GetPropertyLongIntByName(QStringLiteral("iKTGaZvlStDohromady")), 3);
    mn->SetPropertyStringByName(QStringLiteral("KTGaZvlStDohromady"), QStringLiteral("False"));
    EXPECT_EQ(mn->FiKTGaZvlStDohromady, 2);
    EXPECT_FALSE(mn->GetKTGaZvlStDohromady());
    // Only 2 reads false: a raw value from an older file reads true.
    mn->SetPropertyStringByName(QStringLiteral("iKTGaZvlStDohromady"), QStringLiteral("0"));
    EXPECT_TRUE(mn->GetKTGaZvlStDohromady());
    const TClass* c = TDrKtgPhsMN::StaticClass();
    const auto& props = c->Properties();
    // The bool property is not stored, so only the integer form reaches the file.
    EXPECT_FALSE(props.back()->IsStoredOn(mn.get()));
    EXPECT_EQ(props.back()->Name, QStringLiteral("KTGaZvlStDohromady"));
}

TEST(TSpecPodHSPhs, PublishedOrderAndStoredFlags)
{
    EXPECT_EQ(VlastniVlastnosti(TSpecPodHSPhs::StaticClass()),
              QStringList({"UrciHS", "PodminHS", "ZastoupHS", "MinZastoupHS"}));
    auto r = Novy<TSpecPodHSPhs>();
    // Only the three named properties are checked; PodminHS is left out.
    for (const PropertyDescriptor* d : TSpecPodHSPhs::StaticClass()->Properties()) {
        if (d->Name == QLatin1String("ZastoupHS")) {
            EXPECT_FALSE(d->IsStoredOn(r.get()));
        } else if (d->Name == QLatin1String("UrciHS") || d->Name == QLatin1String("MinZastoupHS")) {
            EXPECT_TRUE(d->IsStoredOn(r.get()));
        }
    }
}

TEST(TCisHs, InterventionCodeByAge)
{
    struct Case {
        int obmyti, obnDoba, pocPror, pocProb, pocMytklid, vek;
        const char* zasah;
    } cases[] = {
        {100, 30, 0, 0, 0, 85, "t30"},    // column 3, line 3
        {110, 30, 0, 0, 0, 120, "t88"},   // column 3, line 5
        {100, 30, 10, 20, 40, 40, "o"},   // line 0: no felling; past the end of tending
        {100, 0, 10, 20, 40, 70, "o"},    // no regeneration period: the ages decide
        {100, 0, 10, 20, 40, 39, "v10"},
        {100, 0, 10, 20, 40, 20, "v10"},
        {100, 0, 10, 20, 40, 15, "p1"},
        {100, 0, 10, 20, 40, 5, "o"},
        {100, 0, 0, 0, 0, 50, "o"},
        {100, 70, 0, 0, 0, 100, "o"},     // a period of 70 is outside the table
    };
    for (const auto& c : cases) {
        // A fresh set per case, since each case sets all five fields.
        auto h = Novy<TCisHs>();
        h->FOBMYTI = c.obmyti;
        h->FOBN_DOBA = c.obnDoba;
        h->FPOC_PROR = c.pocPror;
        h->FPOC_PROB = c.pocProb;
        h->FPOC_MYTKLID = c.pocMytklid;
        EXPECT_EQ(h->zasahDlePHS(c.vek), QString::fromLatin1(c.zasah)) << c.obnDoba << " " << c.vek;
    }
}

TEST(TCisHs, PropertiesAndDtoSwitch)
{
    EXPECT_EQ(VlastniVlastnosti(TCisHs::StaticClass()),
              QStringList({"LHC_KOD", "CISLO_HS", "NAZEV_HS", "HOSP_ZP", "OBMYTI", "OBN_DOBA", "POC_OBNOVY",
                           "PovolenaTezbaPod80DleObmyti", "PovTezPod80", "JdeDoSestavDTO", "SEST_DTO", "MZD",
                           "POD_MEL_DR", "POC_PROR", "POC_PROB", "POC_MYTKLID", "ODVOZ_TEZ"}));
    auto h = Novy<TCisHs>();
    // -1 marks a set that belongs to no management unit.
    EXPECT_EQ(h->GetPropertyLongIntByName(QStringLiteral("LHC_KOD")), -1);  // no management unit
    EXPECT_EQ(h->GetPropertyStringByName(QStringLiteral("PovTezPod80")), QStringLiteral("A"));
    h->SetPropertyStringByName(QStringLiteral("OBMYTI"), QStringLiteral("100"));
    h->SetPropertyStringByName(QStringLiteral("OBN_DOBA"), QStringLiteral("30"));
    EXPECT_EQ(h->GetPropertyLongIntByName(QStringLiteral("POC_OBNOVY")), 81);
    // A period of 25 gives the same first regeneration age of 81 as a period of 30.
    h->SetPropertyStringByName(QStringLiteral("OBN_DOBA"), QStringLiteral("25"));  // 100 - 12 -> 81
    EXPECT_EQ(h->GetPropertyLongIntByName(QStringLiteral("POC_OBNOVY")), 81);
    h->SetPropertyStringByName(QStringLiteral("POD_MEL_DR"), QStringLiteral("25"));
    // MZD reads back what POD_MEL_DR wrote.
    EXPECT_EQ(h->GetPropertyLongIntByName(QStringLiteral("MZD")), 25);

    struct Case {
        const char* value;
        const char* stored;
    } cases[] = {{" n ", "N"}, {"", "A"}, {"no", "N"}, {"x", "A"}, {"a", "A"}, {" N e", "N"}};
    for (const auto& c : cases) {
        h->SetPropertyStringByName(QStringLiteral("SEST_DTO"), QString::fromUtf8(c.value));
        EXPECT_EQ(h->GetPropertyStringByName(QStringLiteral("JdeDoSestavDTO")), QString::fromUtf8(c.stored))
            << c.value;
    }
}

TEST(TCisHsMN, SetsLeftOutOfTheDtoReports)
{
    auto mn = Novy<TCisHsMN>();
    EXPECT_EQ(mn->GetPropertyStringByName(QStringLiteral("HScoNejdouDoSestavDTO")), QString());
    const char* rows[][2] = {{"12", "n"}, {"21", "A"}, {"34", "N"}, {"40", ""}};
    for (const auto& r : rows) {
        auto* h = new TCisHs;
        h->FCISLO_HS = QString::fromLatin1(r[0]);
        h->SetJdeDoSestavDTO(QString::fromLatin1(r[1]));
        mn->AddElement(h);
    }
    // A row never written keeps an empty switch and counts as listed.
    auto* h = new TCisHs;
    h->FCISLO_HS = QStringLiteral("50");
    mn->AddElement(h);
    // The numbers of the rows switched to N are joined with commas in row order; with no rows the
    // result is empty.
    EXPECT_EQ(mn->GetHScoNejdouDoSestavDTO(), QStringLiteral("12,34"));
    EXPECT_TRUE(mn->Get(0)->GetName().startsWith(QStringLiteral("CiHS")));
}

TEST(ManagementSetTables, ObjectFileRoundTrip)
{
    lhp::test::TempDir dir;
    const QString file = dir.File(QStringLiteral("HsPhs.Kru"));
    Owned<TOwnerEntity> root(new TOwnerEntity);
    auto* tabulka = new THospSoubPhsMN;
    auto* radek = new THospSoubPhs;
    radek->FCisRad1 = 4;
    radek->FSlHospSoub[0] = QStringLiteral("01");
    radek->FSlHospSoub[35] = QStringLiteral("45");
    tabulka->AddElement(radek);
    auto* vybery = new TDrKtgPhsMN;
    vybery->SetKTGaZvlStDohromady(false);
    auto* vyber = new TDrKtgPhs;
    vyber->FCisRadku = 4;
    vyber->FZkrDrev = QStringLiteral("SM,JD");
    vyber->FSpecPodminka = QStringLiteral("VEK>40");
    vyber->SetEVLphs(QStringLiteral("1/2"));
    vyber->FMinProcento = 30;
    vybery->AddElement(vyber);
    auto* soubory = new TCisHsMN;
    auto* hs = new TCisHs;
    hs->FCISLO_HS = QStringLiteral("35");
    hs->FMZD = 20;
    hs->SetJdeDoSestavDTO(QStringLiteral("N"));
    hs->FPovolenaTezbaPod80DleObmyti = QStringLiteral("N");
    soubory->AddElement(hs);
    root->AddElement(tabulka);
    root->AddElement(vybery);
    root->AddElement(soubory);
    {
        // The saver sits in its own block, so it is destroyed before the loader opens the same
        // file.
        Owned<TSave> saver(TSave::CreateAll(file));
        saver->SetInput(root.get());
        saver->DoIt();
    }
    Owned<TLoad> loader(TLoad::CreateAll(file));
    loader->DoIt();
    // The loaded tree is owned here and freed when the test ends.
    Owned<TElement> loaded(loader->FOutput);
    auto* e = dynamic_cast<TEntity*>(loaded.get());
    ASSERT_NE(e, nullptr);
    // The three tables come back in the order they were added to the root.
    ASSERT_EQ(e->GetCount(), 3);

    auto* t2 = dynamic_cast<THospSoubPhsMN*>(e->Get(0));
    ASSERT_NE(t2, nullptr);
    auto* r2 = dynamic_cast<THospSoubPhs*>(t2->Get(0));
    ASSERT_NE(r2, nullptr);
    EXPECT_EQ(r2->FCisRad1, 4);
    EXPECT_EQ(r2->FSlHospSoub[0], QStringLiteral("01"));
    EXPECT_EQ(r2->FSlHospSoub[35], QStringLiteral("45"));

    auto* v2 = dynamic_cast<TDrKtgPhsMN*>(e->Get(1));
    ASSERT_NE(v2, nullptr);
    // False survives only through the stored integer, because the bool property is not written.
    EXPECT_FALSE(v2->GetKTGaZvlStDohromady());
    auto* k2 = dynamic_cast<TDrKtgPhs*>(v2->Get(0));
    ASSERT_NE(k2, nullptr);
    EXPECT_EQ(k2->FZkrDrev, QStringLiteral("SM,JD"));
    EXPECT_EQ(k2->FSpecPodminka, QStringLiteral("VEK>40"));
    EXPECT_EQ(k2->FEVLphs, QStringLiteral("1/2"));
    EXPECT_EQ(k2->GetMinProcento(), 30);

    auto* s2 = dynamic_cast<TCisHsMN*>(e->Get(2));
    ASSERT_NE(s2, nullptr);
    auto* h2 = dynamic_cast<TCisHs*>(s2->Get(0));
    ASSERT_NE(h2, nullptr);
    EXPECT_EQ(h2->FCISLO_HS, QStringLiteral("35"));
    EXPECT_EQ(h2->FMZD, 20);
    EXPECT_EQ(h2->FJdeDoSestavDTO, QStringLiteral("N"));
    EXPECT_EQ(h2->FPovolenaTezbaPod80DleObmyti, QStringLiteral("N"));
}
