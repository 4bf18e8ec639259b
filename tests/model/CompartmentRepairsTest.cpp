// Whole-compartment repairs: texts and codes, the natural forest region of
// listed compartments, sub-compartments rebuilt from stands, cadastral and
// office codes from conversion tables, values from the management-set code
// list, regeneration data, clean-ups of imported plans, and the largest
// count of protection print lines.
#include "model/E_LesOdd.h"
#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "framework/TextRoutines.h"
#include "model/PruchodOddeleni.h"
#include "platform/DatasetFactory.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"
#include "tests/support/Scoped.h"

#include <QVariant>

using lhp::fixtures::PlanFixture;

namespace {

using CompartmentRepairs = ModelTest;

// Keeps only the entries of kind "message" from the recorded history, in the order they were
// shown.
QStringList Zpravy(lhp::RecordingUserInteraction& ui)
{
    QStringList z;
    for (const auto& s : ui.History())
        if (s.kind == QLatin1String("message"))
            z << s.text;
    return z;
}

// A keyed table of whole numbers in memory, keyed on its first field.
std::unique_ptr<lhp::Dataset> CiselnaTabulka(const QStringList& pole, const std::vector<QVariantList>& radky)
{
    // An in-memory table in which every field is an integer. The index is on the first name, so
    // the list needs at least one field name.
    auto t = lhp::NewMemoryDataset(lhp::DatasetKind::Table);
    for (const QString& p : pole)
        t->GetFieldDefs().Add(p, lhp::FieldType::Integer, 0);
    t->CreateTable();
    t->SetIndexFieldNames(pole.first());
    for (const QVariantList& r : radky) {
        t->Append();
        // Values go to the fields by position, in the order of the field names.
        for (int i = 0; i < r.size(); ++i)
            t->Fields(i).SetValue(r[i]);
        // Each row is posted before the next is appended.
        t->Post();
    }
    return t;
}

// The area elements of every stand, stand after stand, in each stand's own order. The tests pair
// this order with their arrays of codes.
std::vector<TLesniPlosnyPrvek*> PlosnePrvky(TOddeleni* odd)
{
    std::vector<TLesniPlosnyPrvek*> r;
    ProKazdyPorost(odd, [&](TPorost* p) {
        for (TLesniPlosnyPrvek* e : p->PlosnePrvky())
            r.push_back(e);
    });
    return r;
}

// The management-set code list of the unit with rows (CISLO_HS, HOSP_ZP,
// OBMYTI, OBN_DOBA).
TCisHsMN* SeznamHS(PlanFixture& plan, std::initializer_list<std::tuple<const char*, int, int, int>> radky)
{
    // The container is added to the plan's unit, which holds it from then on. Its management-set
    // list is filled with one row per tuple and returned.
    auto* kontejner = new TCiselKruvo;
    kontejner->SetName(QStringLiteral("CiselKruvo"));
    plan.Lhc()->AddElement(kontejner);
    TCisHsMN* hs = kontejner->cisHsMN();
    for (const auto& [cislo, zpusob, obmyti, doba] : radky) {
        auto* radek = new TCisHs;
        radek->FCISLO_HS = QLatin1String(cislo);
        radek->FHOSP_ZP = zpusob;
        radek->FOBMYTI = obmyti;
        radek->FOBN_DOBA = doba;
        hs->AddElement(radek);
    }
    return hs;
}

}  // namespace

TEST_F(CompartmentRepairs, TextsAndCodesOfStands)
{
    // One compartment holds two groups, the second with its own text. This checks that the
    // replacement reaches texts at both levels.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; PSK 2"));
    TPorost* p = plan.Porost();
    p->SetPOR_TEXT_Vse(QStringLiteral("stará buk, stará"));
    p->GetIPorostniSkupina(1)->FPSK_TEXT = QStringLiteral("staráA");
    p->FMAJ_KOD = QStringLiteral("1234567890");
    p->SetORG_UROVEN3(QStringLiteral("123"));
    TOddeleni* odd = plan.Oddeleni();
    odd->NahrazeniTextu(QStringLiteral("stará"), QStringLiteral("nová"));
    odd->MajitelNa9Mist();
    odd->UpravORG_UROVEN3NaJednoMisto();
    EXPECT_EQ(p->GetPOR_TEXT_Vse(), QStringLiteral("nová buk, nová"));
    EXPECT_EQ(p->GetIPorostniSkupina(1)->FPSK_TEXT, QStringLiteral("nováA"));
    // The ten-character owner code is cut to its first nine: "1234567890" becomes "123456789".
    EXPECT_EQ(p->FMAJ_KOD, QStringLiteral("123456789"));
    // Only the last character of "123" is kept.
    EXPECT_EQ(p->GetORG_UROVEN3(), QStringLiteral("3"));

    // A stand without a third level reads it empty.
    PlanFixture bezUrovne(QStringLiteral("ODD 1; DIL a; POR 1"));
    bezUrovne.Oddeleni()->UpravORG_UROVEN3NaJednoMisto();
    // A stand with no third level is given "0".
    EXPECT_EQ(bezUrovne.Porost()->GetORG_UROVEN3(), QStringLiteral("0"));
}

TEST_F(CompartmentRepairs, NaturalRegionOfListedCompartments)
{
    // Each compartment number is tested with its neighbour on the other side of a boundary: 275
    // and 276, 543 and 544, and so on.
    struct Pripad {
        int32_t odd;
        bool oblast10;
    } pripady[] = {{1, true},   {275, true},  {276, false}, {430, true},  {432, false}, {543, true},
                   {544, false}, {705, true}, {706, false}, {839, true},  {840, false}};
    PlanFixture vzor(QStringLiteral("ODD 1; DIL a; POR 1"));
    vzor.Porost()->SetLES_OBL(QStringLiteral("10"));
    // The expected value is read back through the setter, so the test does not rely on how "10" is
    // stored.
    const QString oblast10 = vzor.Porost()->FLES_OBL;
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; POR 2"));
        plan.Oddeleni()->SetODD(c.odd);
        // Only the first stand is set to "41"; the second stand makes the compartment hold more
        // than one.
        plan.Porost()->FLES_OBL = QStringLiteral("41");
        plan.Oddeleni()->opravLesniOblastDleOddeleni();
        EXPECT_EQ(plan.Porost()->FLES_OBL, c.oblast10 ? oblast10 : QStringLiteral("41")) << c.odd;
    }
}

TEST_F(CompartmentRepairs, SubCompartmentsMadeFromStands)
{
    // One sub-compartment "0" holds stands "1" and "2a".
    PlanFixture plan(QStringLiteral("ODD 1; DIL 0; POR 1; PSK 1; POR 2a; PSK 1"));
    JakoNactene(plan.Oddeleni());
    TOddeleni* odd = plan.Oddeleni();
    // A weak link to the old sub-compartment. After the rebuild it resolves to null, yet nothing
    // is moved to the deleted list.
    TSlabyOdkaz stary = Odkaz(odd->GetIDilec(0));
    odd->vytvorDilceDlePorostu();
    ASSERT_EQ(odd->GetDilecMN()->GetCount(), 2);
    EXPECT_EQ(stary.Ziskej(), nullptr);
    EXPECT_EQ(odd->GetSmazanyDilecMN()->GetCount(), 0);
    // The sub-compartment takes the stand's designation in capitals ("2A"), while the stand keeps
    // "2a".
    const char* ocekavane[][2] = {{"1", "1"}, {"2A", "2a"}};
    for (int32_t i = 0; i < 2; ++i) {
        TDilec* d = odd->GetIDilec(i);
        EXPECT_EQ(d->FDIL, QLatin1String(ocekavane[i][0]));
        ASSERT_EQ(d->GetPorostMN()->GetCount(), 1);
        TPorost* p = d->GetIPorost(0);
        EXPECT_EQ(p->FPOR, QLatin1String(ocekavane[i][1]));
        // The stand lives on with its subtree, under its new sub-compartment.
        EXPECT_EQ(p->OwnerDilec(), d);
        EXPECT_EQ(p->GetPorostniSkupinaMN()->GetCount(), 1);
    }
    // Stands follow their sub-compartments back.
    odd->PorostyDleDilcu();
    // The stand keeps "2a" even though its sub-compartment reads "2A".
    EXPECT_EQ(odd->GetIDilec(1)->GetIPorost(0)->FPOR, QStringLiteral("2a"));
}

TEST_F(CompartmentRepairs, SeveralSubCompartmentsRefusedOrAddedTo)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QStringLiteral("ODD 7; DIL a; POR 1; POR 2; DIL b; POR 3"));
    TOddeleni* odd = plan.Oddeleni();
    // Two sub-compartments make the operation refuse with a message, and leave both as they were.
    odd->vytvorDilceDlePorostu();
    EXPECT_EQ(Zpravy(*ui), QStringList{QStringLiteral("V oddeleni 7 je vice dilcu")});
    EXPECT_EQ(odd->GetDilecMN()->GetCount(), 2);

    odd->doplnDilceKPorostum();
    QStringList dilce;
    for (int32_t i = 0; i < odd->GetDilecMN()->GetCount(); ++i)
        dilce << odd->GetIDilec(i)->FDIL;
    // Sub-compartment "a" with stands 1 and 2 is replaced by "1" and "2", placed after "b", which
    // stays.
    EXPECT_EQ(dilce, (QStringList{"b", "1", "2"}));

    PlanFixture prazdne(QStringLiteral("ODD 8"));
    prazdne.Oddeleni()->vytvorDilceDlePorostu();
    // A compartment with no sub-compartments gets none made.
    EXPECT_EQ(prazdne.Oddeleni()->GetDilecMN()->GetCount(), 0);
}

TEST_F(CompartmentRepairs, CadastralCodesFromTheNewNumbering)
{
    // Four area elements: the group, the bare land, the JP area and the other area, in that order.
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; BZL 1; JP 1; OST 1"));
    const std::vector<TLesniPlosnyPrvek*> prvky = PlosnePrvky(plan.Oddeleni());
    const int32_t kody[] = {500, 600, 500, 999};
    for (size_t i = 0; i < prvky.size(); ++i)
        prvky[i]->FKU_KOD = kody[i];
    // The table is keyed on the old code N_KATUZ and gives the new code KATUZ.
    auto tb = CiselnaTabulka({"N_KATUZ", "KATUZ"}, {{500, 111}, {600, 222}});
    plan.Oddeleni()->zmen9KUdle3q2002(tb.get());
    // Code 500 maps to 111 in both elements that carry it, 600 maps to 222, and 999, missing from
    // the table, becomes -1.
    const int32_t ocekavane[] = {111, 222, 111, -1};
    for (size_t i = 0; i < prvky.size(); ++i)
        EXPECT_EQ(prvky[i]->FKU_KOD, ocekavane[i]) << i;
}

TEST_F(CompartmentRepairs, SixDigitCadastralCodesAndOffices)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; BZL 1; JP 1"));
    const std::vector<TLesniPlosnyPrvek*> prvky = PlosnePrvky(plan.Oddeleni());
    // The first code maps to itself, the seven-digit one maps to 654321, and the third is absent
    // from the table.
    const int32_t kody[] = {612345, 1234567, 777777};
    for (size_t i = 0; i < prvky.size(); ++i) {
        prvky[i]->FKU_KOD = kody[i];
        prvky[i]->FLLES_URAD = 5;
    }
    auto prevod = CiselnaTabulka({"KATUZ", "IDENTCIS"}, {{612345, 612345}, {1234567, 654321}});
    auto obce = CiselnaTabulka({"CISORP"}, {{3101}});
    // The office is taken from the row the municipality table stands on, so it is positioned on
    // its only row first.
    obce->First();
    bool vPoradku = true;
    plan.Oddeleni()->OpravKU9Na6aDoplnORP(prevod.get(), nullptr, obce.get(), vPoradku);
    EXPECT_FALSE(vPoradku);
    EXPECT_EQ(prvky[0]->FKU_KOD, 612345);
    // The office value 203101 comes from the current municipality row's 3101; it replaces 5
    // wherever the code was found.
    EXPECT_EQ(prvky[0]->FLLES_URAD, 203101);
    EXPECT_EQ(prvky[1]->FKU_KOD, 654321);
    EXPECT_EQ(prvky[1]->FLLES_URAD, 203101);
    // Not in the table: left as it was.
    EXPECT_EQ(prvky[2]->FKU_KOD, 777777);
    EXPECT_EQ(prvky[2]->FLLES_URAD, 5);

    for (TLesniPlosnyPrvek* e : prvky)
        e->FKU_KOD = 612345;
    plan.Oddeleni()->OpravKU9Na6aDoplnORP(prevod.get(), nullptr, obce.get(), vPoradku);
    // The flag was false going in and true coming out, so the call sets it both ways and does not
    // only clear it.
    EXPECT_TRUE(vPoradku);
}

TEST_F(CompartmentRepairs, ManagementSetValuesFromTheCodeList)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2; PSK 2; ETAZ 1; PSK 3"));
    // Code list rows: set 411 with method 3, rotation 100 and regeneration period 20; set 431 with
    // 2, 120 and 30.
    TCisHsMN* seznam = SeznamHS(plan, {{"411", 3, 100, 20}, {"431", 2, 120, 30}});
    TPorost* p = plan.Porost();
    TPorostniSkupina* s1 = p->GetIPorostniSkupina(0);
    s1->GetIEtaz(0)->FVEK = 30;
    s1->GetIEtaz(0)->FHS = QStringLiteral("411");
    s1->GetIEtaz(1)->FVEK = 90;
    s1->GetIEtaz(1)->FHS = QStringLiteral("431");
    // The second group's only storey has a set missing from the list; its group starts with method
    // 7 and its storey with rotation 50.
    TEtaz* neznamy = p->GetIPorostniSkupina(1)->GetIEtaz(0);
    neznamy->FHS = QStringLiteral("999");
    neznamy->FOBMYTI = 50;
    p->GetIPorostniSkupina(1)->FHOSP_ZP = 7;

    TOddeleni* odd = plan.Oddeleni();
    odd->UpravHosp_zp_dleHSKolvin();
    // The oldest storey decides; an unknown set gives 0; a group without
    // storeys is reported and passed.
    EXPECT_EQ(s1->FHOSP_ZP, 2);
    EXPECT_EQ(p->GetIPorostniSkupina(1)->FHOSP_ZP, 0);
    EXPECT_EQ(Zpravy(*ui), QStringList{QStringLiteral("V porostní skupině ") + p->GetIPorostniSkupina(2)->GetCeleOznaceni()
                                       + QStringLiteral(" neumím nalézt hosp.způsob, etáž=nil")});

    odd->Uprav_Obm_ObnD_PocObn_Kolvin();
    TEtaz* e = s1->GetIEtaz(1);
    EXPECT_EQ(e->FOBMYTI, 120);
    EXPECT_EQ(e->FOBN_DOBA, 30);
    // The storey with 431 takes rotation 120 and period 30 from the list, and a regeneration start
    // of 101.
    EXPECT_EQ(e->FPOC_OBNOVY, 101);
    // The storey with the unknown set ends with rotation, period and start summing to 0; its
    // rotation of 50 is not kept.
    EXPECT_EQ(neznamy->FOBMYTI + neznamy->FOBN_DOBA + neznamy->FPOC_OBNOVY, 0);
    // The last lookup leaves the list without a current row.
    EXPECT_EQ(seznam->GetAktualniPrvek(), nullptr);
}

TEST_F(CompartmentRepairs, ManagementSetReplacedByTheProposal)
{
    lhp::ScopedRecordingUI ui;
    // The proposal is replaced for the call by one that always answers "433", then removed again
    // before the checks.
    SetNavrhHSdleKolvin([](TEtaz*, bool) { return QStringLiteral("433"); });
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2"));
    TPorostniSkupina* s = plan.Skupina();
    s->GetIEtaz(0)->FHS = QStringLiteral("433");
    s->GetIEtaz(1)->FHS = QStringLiteral("411");
    plan.Oddeleni()->UpravHSdleKolvin();
    SetNavrhHSdleKolvin(nullptr);
    EXPECT_EQ(s->GetIEtaz(1)->FHS, QStringLiteral("433"));
    // Only the storey whose set changed is reported: its designation, the old set and the new one.
    EXPECT_EQ(Zpravy(*ui), QStringList{s->GetIEtaz(1)->GetCeleOznaceni() + QStringLiteral(" 411  433")});
}

TEST_F(CompartmentRepairs, RegenerationDataOfStoreys)
{
    struct Pripad {
        int32_t vek;
        int32_t pocatek;
        double plocha;
        const char* duvod;
        const char* opraveny;
    } pripady[] = {
        {60, 71, 0.5, "0", "4"}, {75, 71, 0.5, " ", "6"}, {71, 71, 0.5, "", "6"},
        {80, 71, 0.5, "0", "0"}, {60, 71, 0, "0", "0"},   {60, 71, 0.5, "2", "2"},
    };
    for (const Pripad& c : pripady) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
        TEtaz* e = plan.Etaz();
        e->FVEK = c.vek;
        e->FPOC_OBNOVY = c.pocatek;
        e->FTO_P = c.plocha;
        e->FTO_DUVOD = QLatin1String(c.duvod);
        plan.Oddeleni()->OpravDuvodTez0Ml80LetNa4a6();
        // Reasons are compared without spaces.
        EXPECT_EQ(OdstranMezery(e->FTO_DUVOD), OdstranMezery(QLatin1String(c.opraveny))) << c.vek << " " << c.duvod;
    }

    // Start 60 becomes 61 and 100 becomes 101; 61 and 0 are left.
    for (auto [pred, po] : {std::pair{60, 61}, {61, 61}, {0, 0}, {100, 101}}) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1"));
        plan.Etaz()->FPOC_OBNOVY = pred;
        plan.Oddeleni()->UpravPOC_OBNOVYna1();
        EXPECT_EQ(plan.Etaz()->FPOC_OBNOVY, po) << pred;
    }
}

TEST_F(CompartmentRepairs, ImportedPlansCleanedUp)
{
    // A plan as if imported: two sub-compartments, stand "1A", four species rows with codes set
    // below, and two afforestation rows.
    PlanFixture plan(QStringLiteral("ODD 1; DIL x; POR 1A; PSK 1; ETAZ 1; DR SM; DR BK; DR JD; DR DB; ZAL SM; ZAL BK;"
                                    "DIL y; POR 2"));
    TEtaz* e = plan.Oddeleni()->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->GetIEtaz(0);
    const char* drevinyPred[] = {"BOR", "000", "???", "SM"};
    for (int32_t i = 0; i < 4; ++i)
        e->GetIDrevina(i)->FDR_ZKR = QLatin1String(drevinyPred[i]);
    e->GetIZalesneni(0)->FZAL_DR = QStringLiteral("BOR");
    e->GetIZalesneni(0)->FZAL_P = 0.3;
    e->GetIZalesneni(1)->FZAL_P = 0.0005;
    TOddeleni* odd = plan.Oddeleni();
    odd->OpravBrusnicu();
    // Both sub-compartments become "A", and stand "1A" becomes "1a".
    EXPECT_EQ(odd->GetIDilec(0)->FDIL + odd->GetIDilec(1)->FDIL, QStringLiteral("AA"));
    EXPECT_EQ(odd->GetIDilec(0)->GetIPorost(0)->FPOR, QStringLiteral("1a"));
    ASSERT_EQ(e->GetDrevinaMN()->GetCount(), 2);
    EXPECT_EQ(OdstranMezery(e->GetIDrevina(0)->FDR_ZKR), QStringLiteral("BO"));
    EXPECT_EQ(e->GetIDrevina(1)->FDR_ZKR, QStringLiteral("SM"));
    // The afforestation row of area 0.0005 is removed, and the other's "BOR" becomes "BO".
    ASSERT_EQ(e->GetZalesneniMN()->GetCount(), 1);
    EXPECT_EQ(OdstranMezery(e->GetIZalesneni(0)->FZAL_DR), QStringLiteral("BO"));

    PlanFixture lipnik(QStringLiteral("ODD 1; DIL a; POR 1B; PSK 1; ETAZ 1"));
    lipnik.Porost()->SetPOR_TEXT_Vse(QStringLiteral("a=b="));
    lipnik.Skupina()->FPSK_TEXT = QStringLiteral("=c");
    lipnik.Skupina()->FPSK = QStringLiteral("=2");
    lipnik.Etaz()->FETAZ = QStringLiteral("3=");
    lipnik.Oddeleni()->OpravLipnika();
    // The stand letter becomes lower case and every "=" is removed from texts and designations.
    EXPECT_EQ(lipnik.Porost()->FPOR, QStringLiteral("1b"));
    EXPECT_EQ(lipnik.Porost()->GetPOR_TEXT_Vse(), QStringLiteral("ab"));
    EXPECT_EQ(lipnik.Skupina()->FPSK_TEXT, QStringLiteral("c"));
    EXPECT_EQ(OdstranMezery(lipnik.Skupina()->FPSK), QStringLiteral("2"));
    EXPECT_EQ(OdstranMezery(lipnik.Etaz()->FETAZ), QStringLiteral("3"));
}

TEST_F(CompartmentRepairs, LargestCountOfProtectionPrintLines)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QStringLiteral("ODD 4; DIL a; POR 1; PSK 1; BZL 1; JP 1; OST 1"));
    plan.Oddeleni()->maxOCHR_PRIR_pocet_RadkuProTisk();
    // No area carrying protection codes: nothing is reported.
    EXPECT_EQ(Zpravy(*ui), QStringList{});

    // Other areas do not count.
    plan.Ostatni()->FPO_KOD = 1;
    plan.Ostatni()->FPP_KOD = 1;
    plan.Ostatni()->FPR_KOD = 1;
    plan.Bezlesi()->FPO_KOD = 1;
    const int32_t radky = plan.Bezlesi()->GetOCHR_PRIR_pocet_RadkuProTisk();
    ASSERT_GT(radky, 0);
    plan.Oddeleni()->maxOCHR_PRIR_pocet_RadkuProTisk();
    // One message gives the compartment and the largest count found.
    EXPECT_EQ(Zpravy(*ui), QStringList{QStringLiteral("ODD 4   ") + QString::number(radky)});
}
