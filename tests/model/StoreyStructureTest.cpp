// The storey structure tests of a stand, the ordering of a storey's rows by
// share with the only-row flags, the one-per-cent repair, duplicate damage
// rows, and the first stand of a compartment made current or created.
#include "model/E_LesOdd.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using StoreyStructure = ModelTest;

// One storey to build: group name, designation, age, and whether the designation skips SetETAZ.
struct Etaz {
    const char* skupina;
    const char* oznaceni;  // as the writer stores it, unless `primo`
    int32_t vek;
    bool primo = false;    // stored as it stands, past the writer
};

// A stand "1" of compartment 1, sub-compartment a, with the storeys given.
TPorost* Porost(PlanFixture& plan, std::initializer_list<Etaz> etaze)
{
    plan.Pridej("ODD 1; DIL a; POR 1");
    TPorost* porost = plan.Porost();
    for (const Etaz& e : etaze) {
        // Groups are looked up by name first, so storeys given the same group name land in one
        // group, and a group is created only once.
        TPorostniSkupina* s = porost->PorostniSkupinaJmenem(QLatin1String(e.skupina));
        if (!s) {
            plan.Pridej(QStringLiteral("PSK ") + QLatin1String(e.skupina));
            s = plan.Skupina();
        }
        auto* etaz = new TEtaz;
        s->GetEtazMN()->AddElement(etaz);
        // SetETAZ stores the designation in its normalised form, so "1a" becomes " 1a" as the
        // assert below shows; `primo` keeps short or odd forms such as "3" as they are.
        if (e.primo)
            etaz->FETAZ = QLatin1String(e.oznaceni);
        else
            etaz->SetETAZ(QLatin1String(e.oznaceni));
        etaz->FVEK = e.vek;
    }
    return porost;
}

}  // namespace

TEST_F(StoreyStructure, TheTestsOfAStandFollowNumbersIndexesAndAges)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan;
    TPorost* p = Porost(plan, {{"1", "1", 80}, {"1", "1a", 50}, {"2", "1b", 40}, {"2", "2", 20}});
    ASSERT_EQ(p->GetIPorostniSkupina(0)->GetIEtaz(1)->FETAZ, QStringLiteral(" 1a"));

    struct Pripad {
        const char* operace;
        const char* oznaceni;
        int32_t ocekavano;
    } pripady[] = {
        {"BezIndexu", " 1 ", 1},
        {"SIndexem", " 1 ", 2},
        {"BezIndexu", " 3 ", 0},
        {"SIndexem", " 2 ", 0},
        {"StejnehoOzn", "1a", 1},
        {"StejnehoOzn", " 1 b", 1},
        {"Shodna", " 1a", 0},
        {"OJednoMensi", " 2 ", 1},
        {"OJednoMensi", " 3 ", 1},   // a storey 2 exists
        {"OJednoMensi", " 4 ", 0},
        {"OJednoMensi", " 1 ", 1},   // no storey 0 needed
        {"OJednoMensi", "12 ", 1},   // above 10: not looked at
    };
    for (const Pripad& c : pripady) {
        const QString o = QLatin1String(c.oznaceni);
        const QString op = QLatin1String(c.operace);
        // Starts at -1 so that a case reaching no operation cannot pass by chance.
        int32_t v = -1;
        if (op == "BezIndexu")
            v = p->PocetEtaziBezIndexu(o);
        else if (op == "SIndexem")
            v = p->PocetEtaziSIndexem(o);
        else if (op == "StejnehoOzn")
            v = p->PocetEtaziStejnehoOzn(o);
        else if (op == "Shodna")
            v = p->ObsahujeShodnouEtaz(o);
        else
            v = p->ObsahujeOJednoMensiEtaz(o);
        EXPECT_EQ(v, c.ocekavano) << c.operace << " '" << c.oznaceni << "'";
    }
    EXPECT_TRUE(p->ObsahujeEtazSIndexem(QStringLiteral(" 1 ")));
    EXPECT_FALSE(p->ObsahujeEtazBezIndexu(QStringLiteral(" 5 ")));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(StoreyStructure, AYoungerStoreyWithALaterIndexIsFoundOnlyWhenYounger)
{
    struct Pripad {
        int32_t vek1b;
        const char* oznaceni;
        bool ocekavano;
    } pripady[] = {
        {40, " 1a", true},
        {60, " 1a", false},
        {40, " 1 ", false},   // no index: never
        {40, " 1b", false},   // the same index is no later one
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan;
        // Storey 1a is 50 years old and the reference age passed is 50, so 1b counts only when it
        // is younger, as at 40.
        TPorost* p = Porost(plan, {{"1", "1a", 50}, {"1", "1b", c.vek1b}});
        QString sporna = QStringLiteral("beze změny");
        EXPECT_EQ(p->ObsahujeMladsiEtazSVyssimIndexem(QLatin1String(c.oznaceni), 50, sporna), c.ocekavano)
            << c.vek1b << c.oznaceni;
        // The conflicting storey's full designation is written out only on a find; otherwise the
        // text given in stays untouched.
        if (c.ocekavano)
            EXPECT_EQ(sporna, p->GetIPorostniSkupina(0)->GetIEtaz(1)->GetCeleOznaceni());
        else
            EXPECT_EQ(sporna, QStringLiteral("beze změny"));
    }
}

TEST_F(StoreyStructure, DuplicatesShortDesignationsAndNumbersThatAreNoNumbers)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan;
    // Group 3 stores "3" as it stands, shorter than a normal designation, which drives the two
    // reports below.
    TPorost* p = Porost(plan, {{"1", "1a", 50}, {"2", "1a", 40}, {"2", "2", 30}, {"3", "3", 10, true}});
    // The same designation in two groups of the stand.
    EXPECT_TRUE(p->ObsahujeShodnouEtaz(QStringLiteral(" 1a")));
    EXPECT_FALSE(p->ObsahujeShodnouEtaz(QStringLiteral(" 2 ")));
    EXPECT_TRUE(ui->Messages().isEmpty());

    // A designation of two characters is found by none: reported, true.
    EXPECT_TRUE(p->ObsahujeShodnouEtaz(QStringLiteral("3")));
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0], QStringLiteral("V ") + p->GetCeleOznaceni() +
                                     QStringLiteral(" podivná chyba při kontrole jedinečnosti etáže."));

    // The short stored storey is reported when its own number is counted.
    ui->Clear();
    // Counting storey 3 meets the short stored "3", which is reported with that storey's own full
    // designation and is not counted.
    EXPECT_EQ(p->PocetEtaziBezIndexu(QStringLiteral(" 3 ")), 0);
    TEtaz* kratka = p->GetIPorostniSkupina(2)->GetIEtaz(0);
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0], QStringLiteral("V etáži ") + kratka->GetCeleOznaceni() +
                                     QStringLiteral(" krátké označení etáže.*3*"));

    // Numbers: blanks dropped, nothing is 0, no number is -2.
    struct Cislo {
        const char* oznaceni;
        int32_t cislo;
    } cisla[] = {{" 1a", 1}, {"12 ", 12}, {"   ", 0}, {"", 0}, {"ab ", -2}, {"x1a", -2}};
    for (const Cislo& c : cisla)
        EXPECT_EQ(CisloEtazeZOznaceni(QLatin1String(c.oznaceni)), c.cislo) << c.oznaceni;

    // Two designations that are no numbers count as the same number.
    PlanFixture druhy;
    TPorost* q = Porost(druhy, {{"1", "ab ", 10, true}, {"1", "cd ", 10, true}});
    // Every designation that is not a number converts to -2, so "ab " and "cd " both match "xy ".
    EXPECT_EQ(q->PocetEtaziBezIndexu(QStringLiteral("xy ")), 2);

    // The next-lower test has nothing to convert in an empty designation.
    EXPECT_THROW(p->ObsahujeOJednoMensiEtaz(QStringLiteral("   ")), EConvertError);
}

TEST_F(StoreyStructure, IndexLettersVxyzCountInSmallLettersOnly)
{
    struct Pripad {
        const char* oznaceni;
        bool ocekavano;
    } pripady[] = {{" 1v", true}, {" 1z", true}, {" 1V", false}, {" 1a", false}, {" 1 ", false}};
    for (const Pripad& c : pripady) {
        TEtaz* e = new TEtaz;
        e->FETAZ = QLatin1String(c.oznaceni);
        EXPECT_EQ(e->GetJeIndex_vxyz(), c.ocekavano) << c.oznaceni;
        EXPECT_EQ(e->GetPropertyBooleanByName("JeIndex_vxyz"), c.ocekavano);
        // The storey was created alone with new and is not held by any set, so it is freed here.
        e->Free();
    }
}

TEST_F(StoreyStructure, SortingByShareMovesTheOnlyRowFlagsToTheFirstRow)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR BK; DR SM; DR JD");
    TEtaz* etaz = plan.Etaz();
    etaz->GetIDrevina(0)->FZAST = 20;
    etaz->GetIDrevina(0)->FJedinaProTV_P = true;
    etaz->GetIDrevina(1)->FZAST = 70;
    etaz->GetIDrevina(2)->FZAST = 10;
    etaz->GetIDrevina(2)->FJedinaProTO_P = true;
    // Rows go SM 70, BK 20, JD 10, and the TO flag from JD and the TV flag from BK are both moved
    // onto the new first row.
    etaz->SrovnejDrevinyPodleZastoupeni();
    struct Radek {
        const char* dr;
        int32_t zast;
        bool to, tv;
    } ocekavane[] = {{"SM ", 70, true, true}, {"BK ", 20, false, false}, {"JD ", 10, false, false}};
    for (int i = 0; i < 3; ++i) {
        TDrevina* d = etaz->GetIDrevina(i);
        // Codes are stored padded to three characters, so "SM" reads as "SM ".
        EXPECT_EQ(d->FDR_ZKR, QLatin1String(ocekavane[i].dr)) << i;
        EXPECT_EQ(d->FZAST, ocekavane[i].zast) << i;
        EXPECT_EQ(d->FJedinaProTO_P, ocekavane[i].to) << i;
        EXPECT_EQ(d->FJedinaProTV_P, ocekavane[i].tv) << i;
    }
    // Without flags none is set.
    etaz->GetIDrevina(0)->FJedinaProTO_P = false;
    etaz->GetIDrevina(0)->FJedinaProTV_P = false;
    // The earlier sort already cleared the flags on the other rows, so once the first row's flags
    // are cleared a new sort has none to move.
    etaz->SrovnejDrevinyPodleZastoupeni();
    EXPECT_FALSE(etaz->GetIDrevina(0)->FJedinaProTO_P);
    EXPECT_FALSE(etaz->GetIDrevina(0)->FJedinaProTV_P);

    // Only the first row keeps the thinning flag.
    for (int i = 0; i < 3; ++i)
        etaz->GetIDrevina(i)->FJedinaProTV_P = true;
    etaz->SmazVicenezJednuJedinouProTV_P();
    EXPECT_TRUE(etaz->GetIDrevina(0)->FJedinaProTV_P);
    EXPECT_FALSE(etaz->GetIDrevina(1)->FJedinaProTV_P);
    EXPECT_FALSE(etaz->GetIDrevina(2)->FJedinaProTV_P);

    // The afforestation rows by their shares.
    plan.Pridej("ZAL BK; ZAL SM");
    etaz->GetIZalesneni(0)->FZAL_DR_P = 30;
    etaz->GetIZalesneni(1)->FZAL_DR_P = 70;
    // Afforestation rows are sorted by their own share field, so SM at 70 moves ahead of BK at 30.
    etaz->SrovnejDrevinyZalesneniPodleZastoupeni();
    EXPECT_EQ(etaz->GetIZalesneni(0)->FZAL_DR, QStringLiteral("SM "));
}

TEST_F(StoreyStructure, OnePerCentGoesToEveryRowWithoutShareFromTheLastLargest)
{
    struct Pripad {
        std::vector<int32_t> pred, po;
    } pripady[] = {
        {{50, 50, 0, 0}, {50, 48, 1, 1}},
        {{0, 100}, {1, 99}},
        {{60, 40}, {60, 40}},
        {{}, {}},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
        TEtaz* etaz = plan.Etaz();
        for (size_t i = 0; i < c.pred.size(); ++i) {
            plan.Pridej(QStringLiteral("DR D%1").arg(i));
            plan.Drevina()->FZAST = c.pred[i];
            plan.Pridej(QStringLiteral("ZAL Z%1").arg(i));
            plan.Zalesneni()->FZAL_DR_P = c.pred[i];
        }
        // The same repair runs on the species set and the afforestation set, each given the same
        // shares.
        etaz->GetDrevinaMN()->Dopln1procentoDoRadkuBezZastoupeni();
        etaz->GetZalesneniMN()->Dopln1procentoDoRadkuBezZastoupeni();
        for (size_t i = 0; i < c.po.size(); ++i) {
            EXPECT_EQ(etaz->GetIDrevina(int32_t(i))->FZAST, c.po[i]) << i;
            EXPECT_EQ(etaz->GetIZalesneni(int32_t(i))->FZAL_DR_P, c.po[i]) << i;
        }
        for (size_t i = 0; i < c.po.size(); ++i)
            EXPECT_FALSE(etaz->GetIDrevina(int32_t(i))->GetBylEditovan());
    }
}

TEST_F(StoreyStructure, DuplicateDamageRowsAreFreedAndTheFirstOfEachKindStays)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TDrevina* d = plan.Drevina();
    // Kinds 3, 5, 3, 3, 5, 7: the first 3 (row 0), the first 5 (row 1) and the 7 (row 5) should
    // remain.
    const int32_t druhy[] = {3, 5, 3, 3, 5, 7};
    std::vector<TSlabyOdkaz> radky;
    for (int32_t druh : druhy) {
        auto* r = new TPoskozeni;
        d->GetPoskozeniMN()->AddElement(r);
        r->FPOSKOZ_D = druh;
        // Weak references turn null once their row is freed, which is how the test tells a freed
        // row from one merely moved.
        radky.push_back(Odkaz(r));
    }
    d->GetPoskozeniMN()->ZrusDuplicitniPoskozeni();
    ASSERT_EQ(d->GetPoskozeniMN()->GetCount(), 3);
    EXPECT_EQ(d->GetPoskozeniMN()->Get(0), radky[0].Ziskej());
    EXPECT_EQ(d->GetPoskozeniMN()->Get(1), radky[1].Ziskej());
    EXPECT_EQ(d->GetPoskozeniMN()->Get(2), radky[5].Ziskej());
    // Freed, not moved to the twin set.
    EXPECT_EQ(radky[2].Ziskej(), nullptr);
    EXPECT_EQ(d->GetSmazanyPoskozeniMN()->GetCount(), 0);
}

TEST_F(StoreyStructure, TheFirstStandIsMadeCurrentOrCreated)
{
    // An empty compartment gets one sub-compartment "-" with one stand "-".
    PlanFixture prazdny("ODD 1");
    TOddeleni* odd = prazdny.Oddeleni();
    // An empty compartment gets sub-compartment "-" holding stand "-".
    odd->NastavNeboVytvorPrvniPorost();
    ASSERT_EQ(odd->GetDilecMN()->GetCount(), 1);
    EXPECT_EQ(odd->GetIDilec(0)->FDIL, QStringLiteral("-"));
    ASSERT_EQ(odd->GetIDilec(0)->GetPorostMN()->GetCount(), 1);
    EXPECT_EQ(odd->GetIDilec(0)->GetIPorost(0)->FPOR, QStringLiteral("-"));

    // Sub-compartments, stands and groups: the first ones current; a
    // sub-compartment without stand gets a stand "-".
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; PSK 2; POR 2; PSK 3; PSK 4; DIL b; POR 1; DIL c");
    odd = plan.Oddeleni();
    odd->NastavNeboVytvorPrvniPorost();
    TDilec* a = odd->GetIDilec(0);
    EXPECT_EQ(odd->GetDilecMN()->GetAktualniPrvek(), a);
    EXPECT_EQ(a->GetPorostMN()->GetAktualniPrvek(), a->GetIPorost(0));
    EXPECT_EQ(a->GetIPorost(0)->GetPorostniSkupina(), a->GetIPorost(0)->GetIPorostniSkupina(0));
    EXPECT_EQ(a->GetIPorost(1)->GetPorostniSkupina(), a->GetIPorost(1)->GetIPorostniSkupina(0));
    TDilec* c = odd->GetIDilec(2);
    ASSERT_EQ(c->GetPorostMN()->GetCount(), 1);
    EXPECT_EQ(c->GetIPorost(0)->FPOR, QStringLiteral("-"));

    // The variant for the current sub-compartment leaves the groups alone.
    PlanFixture druhy("ODD 1; DIL a; POR 1; PSK 1; PSK 2; POR 2");
    odd = druhy.Oddeleni();
    TPorost* prvni = odd->GetIDilec(0)->GetIPorost(0);
    // Group 2 is made current first, so the check below shows that this variant leaves the current
    // group as it was.
    prvni->GetPorostniSkupinaMN()->SetAktualniPrvek(prvni->GetIPorostniSkupina(1));
    odd->NastavNeboVytvorPrvniPorost1();
    EXPECT_EQ(odd->GetIDilec(0)->GetPorostMN()->GetAktualniPrvek(), prvni);
    EXPECT_EQ(prvni->GetPorostniSkupina(), prvni->GetIPorostniSkupina(1));
    PlanFixture bezDilce("ODD 1");
    // This variant also creates the "-" sub-compartment and stand when the compartment has none.
    bezDilce.Oddeleni()->NastavNeboVytvorPrvniPorost1();
    EXPECT_EQ(bezDilce.Oddeleni()->GetIDilec(0)->GetIPorost(0)->FPOR, QStringLiteral("-"));
}
