// The record view's fill-in and completion actions: normalisations of
// designations and codes, the renaming of duplicated designations, storey
// areas and shares, added and removed rows, cursor moves and switches, and
// the conditional bulk change over a compartment.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "script/Syntax.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/CodeListTables.h"

using lhp::fixtures::PlanFixture;

namespace {

// Resets the shared model session around each test, since the switch actions and fill-in settings
// write to it and would carry over.
class RecordViewActions : public ::testing::Test {
protected:
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }

    // Each call builds a fresh view over the plan's unit. Any state that survives between two
    // calls must therefore be held outside the view.
    static Owned<TLHCPrezCele> Pohled(PlanFixture& plan)
    {
        Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
        pohled->FLHCpc = plan.Lhc();
        return pohled;
    }
    // Runs an action the way the cursor rules do: by name, as a Boolean.
    static void Proved(PlanFixture& plan, const char* akce, bool hodnota = true)
    {
        // The action runs as a property writer, and the view is destroyed at the end of the
        // statement.
        Pohled(plan)->SetPropertyBooleanByName(QString::fromLatin1(akce), hodnota);
    }

    // Collects the messages and questions the actions raise, so they can be compared and no dialog
    // blocks the test.
    lhp::ScopedRecordingUI ui;
};

// Marks a field with a colour, making the element's marks first.
void Oznac(TObecnyLesniPrvek* prvek, const QString& pole, TBarvaPole barva)
{
    prvek->VlastnostiMNCreateKdyzNejsou();
    prvek->SetBarva(pole, barva);
}

// One path from compartment 7 down to storey 1 of group 1a; PlanFixture gives access to each
// element on it.
constexpr const char* kEtaz = "ODD 7; DIL a; POR 1; PSK 1a; ETAZ 1";

}  // namespace

// Traced examples: "b 2" becomes "B" and "A" becomes "a" for a stand. Likewise "2b3e" and "2B3E"
// both become "2B3e", "1a\2b" becomes " 1a/ 2b", and "2" becomes " 2 ".
TEST_F(RecordViewActions, NormalisationsOfDesignationsAndCodes)
{
    struct Case {
        const char* akce;
        const char* pole;
        const char* pred;
        const char* po;
        bool editovan;
    } cases[] = {
        {"UpravDIL", "DIL", "b 2", "B", true},
        {"UpravDIL", "DIL", "B", "B", false},
        // An empty designation stays.
        {"UpravDIL", "DIL", "  ", "  ", false},
        {"UpravPOR", "POR", "A", "a", true},
        {"UpravDAN", "DAN", " x", "X", true},
        {"UpravDAN", "DAN", "X", "X", false},
        {"UpravLT", "LT", "2b3e", "2B3e", true},
        {"UpravLT", "LT", "2B3E", "2B3e", true},
        {"UpravLT", "LT", "2", "2", false},
        {"UpravPSK", "PSK", "1a\\2b", " 1a/ 2b", true},
        {"UpravETAZ", "ETAZ", "2", " 2 ", true},
    };
    for (const Case& c : cases) {
        for (bool hodnota : {true, false}) {
            PlanFixture plan(QString::fromLatin1(kEtaz));
            const QString pole = QString::fromLatin1(c.pole);
            TObecnyLesniPrvek* prvek = plan.Etaz();
            // Picks the element holding the field: DIL sits on the sub-compartment, POR on the
            // stand, ETAZ on the storey, and DAN, LT and PSK on the group.
            if (pole == QLatin1String("DIL"))
                prvek = plan.Dilec();
            else if (pole == QLatin1String("POR"))
                prvek = plan.Porost();
            else if (pole != QLatin1String("ETAZ"))
                prvek = plan.Skupina();
            // Stored as given, past the normalising writers.
            if (pole == QLatin1String("DIL"))
                plan.Dilec()->FDIL = QString::fromLatin1(c.pred);
            else if (pole == QLatin1String("POR"))
                plan.Porost()->FPOR = QString::fromLatin1(c.pred);
            else if (pole == QLatin1String("DAN"))
                plan.Skupina()->FDAN = QString::fromLatin1(c.pred);
            else if (pole == QLatin1String("LT"))
                plan.Skupina()->FLT = QString::fromLatin1(c.pred);
            else if (pole == QLatin1String("PSK"))
                plan.Skupina()->FPSK = QString::fromLatin1(c.pred);
            else
                plan.Etaz()->FETAZ = QString::fromLatin1(c.pred);
            // The edited flag is cleared so it shows whether the action changed the value;
            // unchanged values such as "B" or "2" leave it false.
            prvek->SetBylEditovan(false);
            // The assigned value is not looked at.
            Proved(plan, c.akce, hodnota);
            // Read through the property getter, as the view would show the field.
            EXPECT_EQ(PropertyStringOf(prvek, pole), QString::fromLatin1(c.po)) << c.akce << " " << c.pred;
            EXPECT_EQ(prvek->GetBylEditovan(), c.editovan) << c.akce << " " << c.pred;
        }
    }
}

// Without species or afforestation rows these actions do nothing and create no row.
TEST_F(RecordViewActions, SpeciesCodesOnlyWhenTheStoreyHasRows)
{
    PlanFixture prazdna(QString::fromLatin1(kEtaz));
    Proved(prazdna, "UpravDR_ZKR");
    Proved(prazdna, "UpravGEN_KLAS");
    Proved(prazdna, "UpravZAL_DR");
    EXPECT_EQ(prazdna.Etaz()->GetDrevinaMN()->GetCount(), 0);
    EXPECT_EQ(prazdna.Etaz()->GetZalesneniMN()->GetCount(), 0);

    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; DR SM; ZAL BK"));
    plan.Drevina()->FDR_ZKR = QStringLiteral("s m");
    plan.Drevina()->FGEN_KLAS = QStringLiteral("a");
    plan.Zalesneni()->FZAL_DR = QStringLiteral("bk");
    Proved(plan, "UpravDR_ZKR");
    Proved(plan, "UpravGEN_KLAS");
    Proved(plan, "UpravZAL_DR");
    // "s m" loses its space, is upper-cased and padded to three characters; "bk" becomes "BK " the
    // same way.
    EXPECT_EQ(plan.Drevina()->FDR_ZKR, QStringLiteral("SM "));
    // The reader already gives the class upper-cased: nothing to store.
    EXPECT_EQ(plan.Drevina()->FGEN_KLAS, QStringLiteral("a"));
    EXPECT_EQ(plan.Zalesneni()->FZAL_DR, QStringLiteral("BK "));
    EXPECT_TRUE(plan.Drevina()->GetBylEditovan());
    // Both changed rows are flagged as edited, unlike the class that was left alone.
    EXPECT_TRUE(plan.Zalesneni()->GetBylEditovan());
}

// The current sub-compartment duplicates an earlier one. It is renamed to the first letter after
// its own that nobody uses, wrapping past Z: "Z" with "A" taken gives "B". A unique designation is
// left alone and no message is shown.
TEST_F(RecordViewActions, DuplicatedSubCompartmentTakesTheNextFreeLetter)
{
    struct Case {
        std::vector<const char*> dilce;  // the last one is current and duplicated
        const char* po;
        const char* zprava;
    } cases[] = {
        {{"A", "B", "A"}, "C", "Dilec \"A\" existuje. Přejmenuji stávající dílec na \"C\""},
        {{"Z", "A", "Z"}, "B", "Dilec \"Z\" existuje. Přejmenuji stávající dílec na \"B\""},
        // Letter case counts as the same designation.
        {{"b", "B"}, "C", "Dilec \"B\" existuje. Přejmenuji stávající dílec na \"C\""},
        {{"A", "B"}, "B", nullptr},
    };
    for (const Case& c : cases) {
        // Sub-compartments are added under placeholder names and overwritten directly, so
        // duplicates get past the normalising writer; the last one added stays current.
        PlanFixture plan(QStringLiteral("ODD 7"));
        int i = 0;
        for (const char* d : c.dilce) {
            plan.Pridej(QStringLiteral("DIL x%1").arg(++i));
            plan.Dilec()->FDIL = QString::fromLatin1(d);
        }
        plan.Dilec()->SetBylEditovan(false);
        Proved(plan, "DuplicitaDIL");
        EXPECT_EQ(plan.Dilec()->FDIL, QString::fromLatin1(c.po));
        EXPECT_EQ(ui->Messages(), c.zprava ? QStringList{QString::fromUtf8(c.zprava)} : QStringList());
        // The rename does not mark the sub-compartment as edited.
        EXPECT_FALSE(plan.Dilec()->GetBylEditovan());
        ui->Clear();
    }
}

TEST_F(RecordViewActions, DuplicateInAFullAlphabetBecomesAHyphen)
{
    // A to Z with a second M, and 0 with the 26 characters after it: one
    // pass finds nothing free.
    const QString abeceda = QStringLiteral("ABCDEFGHIJKLMNOPQRSTUVWXYZM");
    QString znaky = QStringLiteral("0");
    for (char16_t c = u'1'; c <= u'J'; ++c)
        znaky += QChar(c);
    znaky += QLatin1Char('0');
    // In each list the last character repeats an earlier one, and that last sub-compartment is the
    // one to rename.
    for (const QString& oznaceni : {abeceda, znaky}) {
        PlanFixture plan(QStringLiteral("ODD 7"));
        for (int i = 0; i < oznaceni.size(); ++i) {
            plan.Pridej(QStringLiteral("DIL x%1").arg(i));
            plan.Dilec()->FDIL = oznaceni.mid(i, 1);
        }
        // No free designation is found, so "-" is stored and the message says so.
        Proved(plan, "DuplicitaDIL");
        EXPECT_EQ(plan.Dilec()->FDIL, QStringLiteral("-")) << oznaceni.toStdString();
        EXPECT_EQ(ui->Messages(),
                  QStringList{QStringLiteral(
                      "Oddělení už obsahuje celou abecedu dílců. Přejmenovávám dílec na \"-\".")});
        ui->Clear();
    }
}

// Stands "a" and "b" exist and the current third stand is also "a". The next free letter after "a"
// is "c", kept in lower case.
TEST_F(RecordViewActions, DuplicatedStandIsRenamedInLowerCase)
{
    PlanFixture plan(QStringLiteral("ODD 7; DIL a; POR 1; POR 2; POR 3"));
    TPorostMN* porosty = plan.Dilec()->GetPorostMN();
    static_cast<TPorost*>(porosty->Get(0))->FPOR = QStringLiteral("a");
    static_cast<TPorost*>(porosty->Get(1))->FPOR = QStringLiteral("b");
    plan.Porost()->FPOR = QStringLiteral("a");
    Proved(plan, "DuplicitaPOR");
    EXPECT_EQ(plan.Porost()->FPOR, QStringLiteral("c"));
    EXPECT_EQ(ui->Messages(),
              QStringList{QStringLiteral("Porost \"a\" existuje. Přejmenuji stávající porost na \"c\"")});
}

// The group is read from TER_TYP and depends on the unit's edition switch. "14" gives B and "2 3"
// gives D without the edition; "46" gives L and "42" gives K with it. "44" gives nothing without
// the edition and keeps the stored value with it. An empty or unknown type clears the group.
TEST_F(RecordViewActions, TerrainGroupByEdition)
{
    struct Case {
        const char* terTyp;
        bool smrkoviny;
        const char* po;
    } cases[] = {
        {"14", false, "B"}, {"44", false, ""},  {"44", true, "puvodni"}, {"", true, ""},
        {"2 3", false, "D"}, {"46", true, "L"}, {"42", true, "K"},        {"x", false, ""},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 7; DIL a; POR 1; PSK 1"));
        plan.Lhc()->FVerzeProSLPSmrkovin = c.smrkoviny;
        plan.Skupina()->FTER_TYP = QString::fromLatin1(c.terTyp);
        plan.Skupina()->FTerenni_skupina = QStringLiteral("puvodni");
        // Cleared so the check below shows the flag is set exactly when the value changes.
        plan.Skupina()->SetBylEditovan(false);
        Proved(plan, "DoplnTerenniSkupinu");
        EXPECT_EQ(plan.Skupina()->FTerenni_skupina, QString::fromLatin1(c.po)) << c.terTyp << " " << c.smrkoviny;
        EXPECT_EQ(plan.Skupina()->GetBylEditovan(), QString::fromLatin1(c.po) != QLatin1String("puvodni"));
    }
}

TEST_F(RecordViewActions, StoreyAreaFromItsShareAndBack)
{
    PlanFixture plan(QString::fromLatin1(kEtaz));
    plan.Skupina()->FPlocha = 2.37;
    TEtaz* e = plan.Etaz();
    e->FPODIL_ET = 60;
    e->FETAZ_PS = 0.5;

    // Only a hand-entered share counts.
    Proved(plan, "DoplnEtaz_PSDlePODIL_ET");
    EXPECT_DOUBLE_EQ(e->FETAZ_PS, 0.5);

    // Blue marks a hand-entered field. With the share marked, the area becomes 2.37 × 60 % =
    // 1.422, stored as 1.42 and marked yellow as computed.
    Oznac(e, QStringLiteral("PODIL_ET"), BarvaModra);
    Oznac(e, QStringLiteral("ETAZ_PS"), BarvaModra);
    Proved(plan, "DoplnEtaz_PSDlePODIL_ET");
    EXPECT_DOUBLE_EQ(e->FETAZ_PS, 1.42);
    EXPECT_EQ(e->GetBarva(QStringLiteral("ETAZ_PS")), BarvaZluta);

    Oznac(e, QStringLiteral("ETAZ_PS"), BarvaModra);
    e->FETAZ_PS = 0.95;
    // Going back the other way, 0.95 / 2.37 = 40.08 %, which is stored as the whole number 40 and
    // marked yellow.
    Proved(plan, "DoplnPODIL_ETdleETAZ_PS");
    EXPECT_EQ(e->FPODIL_ET, 40);
    EXPECT_EQ(e->GetBarva(QStringLiteral("PODIL_ET")), BarvaZluta);

    // A group without area leaves the share as it is.
    plan.Skupina()->FPlocha = 0;
    e->FETAZ_PS = 2;
    // With zero group area the share stays 40 instead of being recomputed from the area 2.
    Proved(plan, "DoplnPODIL_ETdleETAZ_PS");
    EXPECT_EQ(e->FPODIL_ET, 40);
}

TEST_F(RecordViewActions, StoreyFillIns)
{
    PlanFixture plan(QString::fromLatin1(kEtaz));
    plan.Skupina()->FPlocha = 3.5;
    TEtaz* e = plan.Etaz();
    e->SetBylEditovan(false);
    // Three fill-ins with fixed values: stock method 4, management kind "V" and the neighbour mark
    // "A". None of them sets the edited flag.
    Proved(plan, "M_Z_ZASOBYVypln4");
    Proved(plan, "HOSP_TVnaV");
    Proved(plan, "NastavVedleDoEtaze");
    EXPECT_EQ(e->FM_Z_ZASOBY, 4);
    EXPECT_EQ(e->FHOSP_TV, QStringLiteral("V"));
    EXPECT_EQ(e->FEtVedle, QStringLiteral("A"));
    EXPECT_FALSE(e->GetBylEditovan());

    // Hand-entered values stay.
    e->FM_Z_ZASOBY = 0;
    e->FHOSP_TV.clear();
    // Marked blue, the emptied fields count as hand-entered, and the fill-ins leave them empty.
    Oznac(e, QStringLiteral("M_Z_ZASOBY"), BarvaModra);
    Oznac(e, QStringLiteral("HOSP_TV"), BarvaModra);
    Proved(plan, "M_Z_ZASOBYVypln4");
    Proved(plan, "HOSP_TVnaV");
    EXPECT_EQ(e->FM_Z_ZASOBY, 0);
    EXPECT_EQ(e->FHOSP_TV, QString());

    // The storey area is copied from the group's 3.5, and this fill-in does set the edited flag.
    Proved(plan, "DoplnEtaz_PS");
    EXPECT_DOUBLE_EQ(e->FETAZ_PS, 3.5);
    EXPECT_TRUE(e->GetBylEditovan());

    // The storey's designation from a valid group mark only.
    plan.Skupina()->FPSK = QStringLiteral(" 2b");
    // " 2b" is accepted as the storey's designation; "2B" is not, so the storey keeps " 2b".
    Proved(plan, "DoplnEtazZPSK");
    EXPECT_EQ(e->FETAZ, QStringLiteral(" 2b"));
    plan.Skupina()->FPSK = QStringLiteral("2B");
    Proved(plan, "DoplnEtazZPSK");
    EXPECT_EQ(e->FETAZ, QStringLiteral(" 2b"));

    plan.Skupina()->FLT = QStringLiteral("5K1");
    // A stored group of one character reads as the type's: nothing to do.
    plan.Skupina()->FSLT = QStringLiteral("4");
    // DoplnSLT1 leaves the one-character "4". DoplnSLT replaces "4C" with "5K", the first two
    // characters of the forest type "5K1".
    Proved(plan, "DoplnSLT1");
    EXPECT_EQ(plan.Skupina()->FSLT, QStringLiteral("4"));
    plan.Skupina()->FSLT = QStringLiteral("4C");
    Proved(plan, "DoplnSLT");
    EXPECT_EQ(plan.Skupina()->FSLT, QStringLiteral("5K"));
}

TEST_F(RecordViewActions, AddedAfforestationRowTakesTheRest)
{
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; ZAL SM; ZAL BK"));
    TZalesneniMN* radky = plan.Etaz()->GetZalesneniMN();
    static_cast<TZalesneni*>(radky->Get(0))->FZAL_DR_P = 30;
    static_cast<TZalesneni*>(radky->Get(1))->FZAL_DR_P = 50;
    // The new row's share is the rest up to 100: 100 - 30 - 50 = 20. Its species is three spaces
    // and its share is marked blue.
    Proved(plan, "PridejZalesneni");
    ASSERT_EQ(radky->GetCount(), 3);
    auto* nova = static_cast<TZalesneni*>(radky->GetAktualniPrvek());
    EXPECT_EQ(nova->FZAL_DR_P, 20);
    EXPECT_EQ(nova->FZAL_DR, QStringLiteral("   "));
    EXPECT_EQ(nova->GetBarva(QStringLiteral("ZAL_DR_P")), BarvaModra);
    EXPECT_TRUE(ui->Messages().isEmpty());

    // A second add finds the blank row just made and shows it instead of adding another, with a
    // message.
    Proved(plan, "PridejZalesneni");
    EXPECT_EQ(radky->GetCount(), 3);
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Prázdný řádek dřeviny zalesnění existuje. Zobrazuji "
                                                         "existujicí dřevinný řádek.")});
}

TEST_F(RecordViewActions, AddedAfforestationRowTakesTheRestOfTheArea)
{
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; ZAL SM"));
    plan.Etaz()->FZAL_P_DEZ = 2;
    plan.Zalesneni()->FZAL_P = 1.25;
    // The new row's area is the rest of the storey's afforestation area: 2 - 1.25 = 0.75.
    Proved(plan, "PridejZalesneniPL");
    TZalesneniMN* radky = plan.Etaz()->GetZalesneniMN();
    ASSERT_EQ(radky->GetCount(), 2);
    auto* nova = static_cast<TZalesneni*>(radky->GetAktualniPrvek());
    EXPECT_DOUBLE_EQ(nova->FZAL_P, 0.75);
}

TEST_F(RecordViewActions, RowsNeedTheirParent)
{
    PlanFixture plan(QStringLiteral("ODD 7; DIL a; POR 1; PSK 1a"));
    for (const char* akce : {"PridejDrevinu", "PridejZalesneni", "PridejZalesneniPL"})
        Proved(plan, akce);
    // Each addition refuses without its parent and leaves one message: three for the missing
    // storey, one for the missing species row. No storey is created along the way.
    Proved(plan, "PridejPoskozeni");
    EXPECT_EQ(plan.Skupina()->GetEtazMN()->GetCount(), 0);
    EXPECT_EQ(ui->Messages(), (QStringList{QStringLiteral("Napřed přidej etáž"), QStringLiteral("Napřed přidej etáž"),
                                           QStringLiteral("Napřed přidej etáž"),
                                           QStringLiteral("Napřed přidej dřevinu")}));
}

TEST_F(RecordViewActions, DamageRows)
{
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; DR SM; POSK 1; POSK 2; POSK 3; POSK 4"));
    const int32_t druhy[] = {0, 0, 3, 0};
    TPoskozeniMN* radky = plan.Drevina()->GetPoskozeniMN();
    for (int i = 0; i < 4; ++i)
        static_cast<TPoskozeni*>(radky->Get(i))->FPOSKOZ_D = druhy[i];
    // Deletes the damage rows of kind 0; of the four rows, only the one of kind 3 remains.
    Proved(plan, "SmazPoskozeni0");
    ASSERT_EQ(radky->GetCount(), 1);
    EXPECT_EQ(static_cast<TPoskozeni*>(radky->Get(0))->FPOSKOZ_D, 3);

    plan.Drevina()->SetRId(77);
    // The new damage row is tied to the species row through its RId, here 77.
    Proved(plan, "PridejPoskozeni");
    ASSERT_EQ(radky->GetCount(), 2);
    EXPECT_EQ(static_cast<TPoskozeni*>(radky->GetAktualniPrvek())->GetVazba(), 77);
    // While the new row is still blank, a second add creates nothing.
    Proved(plan, "PridejPoskozeni");
    EXPECT_EQ(radky->GetCount(), 2);
}

TEST_F(RecordViewActions, SpeciesCursorAndSwitches)
{
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; DR SM; DR BK; DR JD"));
    TDrevinaMN* dreviny = plan.Etaz()->GetDrevinaMN();
    // Moves the species cursor to the first row and then to the next.
    Proved(plan, "NastavNaPrvniDrevinu");
    EXPECT_EQ(dreviny->GetAktualniPrvek(), dreviny->Get(0));
    Proved(plan, "NastavNaDalsiDrevinu");
    EXPECT_EQ(dreviny->GetAktualniPrvek(), dreviny->Get(1));

    struct Case {
        const char* akce;
        const char* cteni;
        int32_t hodnota;
    } cases[] = {
        {"NastavNeZobrazovatPoskozeni", "ZobrazovatPoskozeni", 0},
        {"NastavZobrazovatPoskozeni", "ZobrazovatPoskozeni", 1},
        {"NastavNeProvadetExitDreviny", "ProvadetDrevinaExit", 0},
        {"NastavProvadetExitDreviny", "ProvadetDrevinaExit", 1},
    };
    for (const Case& c : cases) {
        Proved(plan, c.akce);
        // Shared by every view.
        EXPECT_EQ(Pohled(plan)->GetPropertyIntByName(QString::fromLatin1(c.cteni)), c.hodnota) << c.akce;
    }

    // From the offer-100 mode on, a new species row takes the rest.
    static_cast<TDrevina*>(dreviny->Get(0))->FZAST = 70;
    // The added row gets 100 - 70 = 30, since the BK and JD rows hold no share.
    Proved(plan, "NastavNabizetZast100");
    Proved(plan, "PridejDrevinu");
    ASSERT_EQ(dreviny->GetCount(), 4);
    EXPECT_EQ(static_cast<TDrevina*>(dreviny->GetAktualniPrvek())->FZAST, 30);
}

TEST_F(RecordViewActions, ConditionalChangeTestsOnlyTheLeaves)
{
    // Group 1a has no storeys; storey 1 of group 2 has none either, storey 2
    // has species rows, BK with damage rows.
    PlanFixture plan(QStringLiteral("ODD 7; DIL a; POR 1; PSK 1a; PSK 2; ETAZ 1"));
    plan.Pridej(QStringLiteral("ETAZ 2; DR SM; DR BK; POSK 3; POSK 5"));
    TPorostniSkupinaMN* skupiny = plan.Porost()->GetPorostniSkupinaMN();
    auto* prvni = static_cast<TPorostniSkupina*>(skupiny->Get(0));
    auto* druha = static_cast<TPorostniSkupina*>(skupiny->Get(1));
    auto* etaz1 = static_cast<TEtaz*>(druha->GetEtazMN()->Get(0));
    TEtaz* etaz2 = plan.Etaz();
    auto* sm = static_cast<TDrevina*>(etaz2->GetDrevinaMN()->Get(0));
    TDrevina* bk = plan.Drevina();
    sm->FZAST = 60;
    bk->FZAST = 40;

    // One view serves all the changes below.
    Owned<TLHCPrezCele> pohled = Pohled(plan);
    // A storey with species rows is tested at the rows only.
    pohled->ZmenHodnotyPodlePodminek(QStringLiteral("ZAST = 0"), QStringLiteral("HOSP_TV"), QStringLiteral("X"));
    // Storey 1 has no species rows, so ZAST = 0 holds there and it is written. Storey 2's rows
    // hold 60 and 40, so that storey is left as it was.
    EXPECT_EQ(etaz1->FHOSP_TV, QStringLiteral("X"));
    EXPECT_EQ(etaz2->FHOSP_TV, QString());
    // At the group without storeys the condition holds too: the write
    // reaches a storey there, created for it.
    ASSERT_EQ(prvni->GetEtazMN()->GetCount(), 1);
    EXPECT_EQ(static_cast<TEtaz*>(prvni->GetEtazMN()->Get(0))->FHOSP_TV, QStringLiteral("X"));

    pohled->ZmenHodnotyPodlePodminek(QStringLiteral("POSKOZ_D = 5"), QStringLiteral("GEN_KLAS"), QStringLiteral("B"));
    // Only BK has a damage row of kind 5, so only BK's class is written.
    EXPECT_EQ(bk->FGEN_KLAS, QStringLiteral("B"));
    EXPECT_EQ(sm->FGEN_KLAS, QString());

    // A property the view does not have is passed over without an exception.
    pohled->ZmenHodnotyPodlePodminek(QStringLiteral("ZAST > 50"), QStringLiteral("NeniTakovaVlastnost"),
                                     QStringLiteral("1"));
    // A condition that does not parse throws SyntaxExcept, and the earlier write survives.
    EXPECT_THROW(pohled->ZmenHodnotyPodlePodminek(QStringLiteral("ZAST ZAST"), QStringLiteral("HOSP_TV"),
                                                  QStringLiteral("Y")),
                 SyntaxExcept);
    EXPECT_EQ(etaz1->FHOSP_TV, QStringLiteral("X"));
}

namespace {

// A per-stand table in memory: typed fields "NAME:I" (whole number) or
// "NAME" (text), the first `klic` of them its key.
std::unique_ptr<lhp::Dataset> TabulkaPorostu(const QStringList& pole, int klic, const std::vector<QVariantList>& radky)
{
    // Integer fields get size 0 and text fields size 60, and the index runs over the first klic
    // names joined by ";". Values are set by field position, so each row must list them in field
    // order.
    auto t = lhp::NewMemoryDataset();
    QStringList jmena;
    for (const QString& p : pole) {
        const bool cislo = p.endsWith(QLatin1String(":I"));
        jmena << p.section(QLatin1Char(':'), 0, 0);
        t->GetFieldDefs().Add(jmena.back(), cislo ? lhp::FieldType::Integer : lhp::FieldType::String,
                              cislo ? 0 : 60);
    }
    t->CreateTable();
    t->SetIndexFieldNames(jmena.mid(0, klic).join(QLatin1Char(';')));
    for (const QVariantList& r : radky) {
        t->Append();
        for (int i = 0; i < r.size(); ++i)
            t->Fields(i).SetValue(r[i]);
        t->Post();
    }
    return t;
}

// Giving the stand an original designation is what marks it as read from a store.
TPorost* UlozenyPorost(PlanFixture& plan)
{
    // A stand read from a store, so deleted rows go to the twin sets.
    plan.Porost()->SetPuvodni_oznaceni(QStringLiteral("5A1"));
    return plan.Porost();
}

}  // namespace

TEST_F(RecordViewActions, CategoriesFromTheCombinedStandTable)
{
    FasadaSTabulkami fasada;
    // The combined stand table is handed in through its setter and keyed on its first four
    // columns. Its two rows for stand 5 A 1 hold the categories 32a and 21c.
    fasada.Pridej(&tciselnik::SetTB_PorKtg1,
                  PametovaTabulka({"ODD", "DIL", "POR", "ID", "Kategorie", "Poznamka", "Org_Uroven2"}, 4,
                                  {{"5", "A", "1", "1", "32a", "", "3"}, {"5", "A", "1", "2", "21c", "", "6"}}));
    struct Case {
        const char* pred;
        const char* po;
        int32_t smazanych;
    } cases[] = {{"10", "32a/21c", 1}, {"32a/21c", "32a/21c", 0}};
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 5; DIL A; POR 1"));
        TPorost* por = UlozenyPorost(plan);
        por->GetKategorie1MN()->SetNovaKategorieVcetnePrekryvu(QString::fromLatin1(c.pred));
        Proved(plan, "DoplnKategorii");
        // The stand's "10" is replaced by both table categories and its old row goes to the
        // deleted set. When the categories already match, nothing is deleted.
        EXPECT_EQ(por->GetKategorie1MN()->GetKategorieVcetnePrekryvu(), QString::fromLatin1(c.po)) << c.pred;
        EXPECT_EQ(por->GetSmazanyKategorie1MN()->GetCount(), c.smazanych) << c.pred;
    }
}

TEST_F(RecordViewActions, StatusRowBeingEnteredSurvivesTheRefill)
{
    FasadaSTabulkami fasada;
    // The same table; here its Org_Uroven2 column supplies the statuses 3 and 6.
    fasada.Pridej(&tciselnik::SetTB_PorKtg1,
                  PametovaTabulka({"ODD", "DIL", "POR", "ID", "Kategorie", "Poznamka", "Org_Uroven2"}, 4,
                                  {{"5", "A", "1", "1", "32a", "", "3"}, {"5", "A", "1", "2", "21c", "", "6"}}));
    PlanFixture plan(QStringLiteral("ODD 5; DIL A; POR 1"));
    TPorost* por = UlozenyPorost(plan);
    TZvlStMN* statusy = por->GetZvlStMN();
    statusy->SetNovaZvlStVcetnePrekryvu(QStringLiteral("7"));
    // A blank status row, as if being typed in, is added after the "7" row and becomes current.
    auto* rozepsany = new TZvlSt;
    statusy->AddElement(rozepsany);
    Proved(plan, "DoplnZvlSt");
    // Fetched again after the action, so the checks see the stand's set as it is now.
    statusy = por->GetZvlStMN();
    // "7" is replaced by "3/6", while the blank row is kept and stays current.
    EXPECT_EQ(statusy->GetZvlStVcetnePrekryvu(), QStringLiteral("3/6"));
    EXPECT_TRUE(statusy->PrvekJeVMnozine(rozepsany));
    EXPECT_EQ(statusy->GetAktualniPrvek(), rozepsany);
    // Not both kept and deleted.
    EXPECT_FALSE(por->GetSmazanyZvlStMN()->PrvekJeVMnozine(rozepsany));
    // The old "7" row is moved to the deleted set.
    EXPECT_EQ(por->GetSmazanyZvlStMN()->GetZvlStVcetnePrekryvu(), QStringLiteral("7"));

    // A newly created stand frees its rows rather than moving them: the row
    // being entered goes with them.
    PlanFixture novy(QStringLiteral("ODD 5; DIL A; POR 1"));
    TZvlStMN* noveStatusy = novy.Porost()->GetZvlStMN();
    noveStatusy->SetNovaZvlStVcetnePrekryvu(QStringLiteral("7"));
    noveStatusy->AddElement(new TZvlSt);
    Proved(novy, "DoplnZvlSt");
    // Only the two refilled rows, 3 and 6, remain.
    EXPECT_EQ(novy.Porost()->GetZvlStMN()->GetCount(), 2);
    EXPECT_EQ(novy.Porost()->GetZvlStMN()->GetZvlStVcetnePrekryvu(), QStringLiteral("3/6"));
}

TEST_F(RecordViewActions, CategoriesFromTheSeparateTableWithoutAsking)
{
    // With this switch on, categories come from the separate per-stand table.
    lhp::ModelSession().DoplnovatKtgZvlOchrZeSamostTabulek = true;
    FasadaSTabulkami fasada;
    // ODDELENI and ID are whole-number fields and the key covers the first four columns; the KTG
    // field supplies 32a and 21c.
    fasada.Pridej(&tciselnik::SetTB_PorKtg,
                  TabulkaPorostu({"ODDELENI:I", "DILEC", "POROST", "ID:I", "KTG", "TEXT"}, 4,
                                 {{5, "A", "1", 1, "32a", ""}, {5, "A", "1", 2, "21c", ""}}));
    PlanFixture plan(QStringLiteral("ODD 5; DIL A; POR 1"));
    TPorost* por = UlozenyPorost(plan);
    por->GetKategorie1MN()->SetNovaKategorieVcetnePrekryvu(QStringLiteral("10"));
    Proved(plan, "DoplnKategorii");
    EXPECT_EQ(por->GetKategorie1MN()->GetKategorieVcetnePrekryvu(), QStringLiteral("32a/21c"));
    EXPECT_EQ(por->GetSmazanyKategorie1MN()->GetKategorieVcetnePrekryvu(), QStringLiteral("10"));
    // The fill-in ran without asking the user anything.
    EXPECT_TRUE(ui->History().empty());
}
