// Designations of the plan elements: the writers that normalise and rename,
// the refused duplicate stand group, the stock re-conversion on a species
// row's first code, the printable designations, the recursive edit marks and
// the lists of marked fields.
#include "forest_base/BarkConversion.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using Designation = ModelTest;

// The quoted value is the stored form of the group that already exists.
constexpr const char* kDuplicitniSkupina =
    "Porostní skupina \" 1a\" už existuje. Stávající skupina nebude přejmenována.";

// The names of the marks of an element, in order.
QStringList Znacky(TObecnyLesniPrvek* prvek)
{
    // Jmena gives the names of the list's elements. Each mark name starts with a five-character
    // prefix that is cut off here.
    QStringList jmena = Jmena(prvek->VlastnostiMN());
    for (QString& j : jmena)
        j.remove(0, 5);  // "VLAS "
    return jmena;
}

}  // namespace

TEST_F(Designation, WritersNormaliseStoreAndRenameInTheSet)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 1; ZAL JD");
    // Each case writes a field, reads back the stored value and checks the element's name. The
    // name is built from the stored, normalised value, and species names pad the code to three
    // characters.
    struct Pripad {
        TObecnyLesniPrvek* prvek;
        const char* pole;
        const char* zapsano;
        const char* ulozeno;
        const char* jmeno;
    } pripady[] = {
        {plan.Etaz(), "ETAZ", "1", " 1 ", "ETAZ  1 "},
        {plan.Etaz(), "ETAZ", "a1", "a1 ", "ETAZ a1 "},
        {plan.Etaz(), "ETAZ", "AB", " ab", "ETAZ  ab"},
        // The species codes are stored padded to three characters and read
        // trimmed.
        {plan.Drevina(), "DR_ZKR", "sm", "SM", "DREV SM "},
        {plan.Drevina(), "DR_ZKR", "", "", "DREV    "},
        {plan.Zalesneni(), "ZAL_DR", "jd", "JD", "ZAL JD "},
        {plan.Skupina(), "PSK", "1a/2B", " 1a/ 2b", "SKUP  1a/ 2b"},
        {plan.Skupina(), "PSK", "3\\4", " 3 / 4 ", "SKUP  3 / 4 "},
        {plan.Porost(), "POR", " 2", " 2", "POR  2"},
        {plan.Porost(), "TVL", "7", "7", "POR 7"},
        {plan.Dilec(), "DIL", "b", "b", "DIL b"},
        {plan.Oddeleni(), "ODD", "12", "12", "ODD 12"},
        {plan.Poskozeni(), "POSKOZ_D", "5", "5", "POSK 5"},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.pole) + " " + p.zapsano);
        p.prvek->SetPropertyStringByName(p.pole, p.zapsano);
        EXPECT_EQ(p.prvek->GetPropertyStringByName(p.pole), p.ulozeno);
        EXPECT_EQ(p.prvek->GetName(), p.jmeno);
    }
    // The set finds the renamed element by its new key.
    plan.Skupina()->OwnerPorost()->GetPorostniSkupinaMN()->SetJmenoAktualnihoPrvku(" 3 / 4 ");
    EXPECT_EQ(plan.Porost()->GetPorostniSkupina(), plan.Skupina());

    // A blank stand designation changes nothing.
    plan.Porost()->SetPropertyStringByName("POR", "  ");
    EXPECT_EQ(plan.Porost()->FPOR, "7");
    EXPECT_EQ(plan.Porost()->GetName(), "POR 7");
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(Designation, OutsideASetSomeWritersNameTheElementAndOthersLeaveItsName)
{
    // Each element is made from its class and is in no set. Only the sub-compartment, stand and
    // group writers set the name; the others leave "puvodni".
    struct Pripad {
        const TClass* trida;
        const char* pole;
        const char* zapsano;
        const char* jmeno;
    } pripady[] = {
        {TDilec::StaticClass(), "DIL", "c", "DIL c"},
        {TPorost::StaticClass(), "POR", "3", "POR 3"},
        {TPorostniSkupina::StaticClass(), "PSK", "1a", "SKUP  1a"},
        {TEtaz::StaticClass(), "ETAZ", "1", "puvodni"},
        {TDrevina::StaticClass(), "DR_ZKR", "BK", "puvodni"},
        {TOddeleni::StaticClass(), "ODD", "3", "puvodni"},
        {TBezlesi::StaticClass(), "BZL", "2", "puvodni"},
        {TZvlSt::StaticClass(), "ZVL_STATUT", "7", "puvodni"},
    };
    for (const Pripad& p : pripady) {
        Owned<TElement> prvek(static_cast<TElement*>(p.trida->Create()));
        prvek->SetName("puvodni");
        prvek->SetPropertyStringByName(p.pole, p.zapsano);
        EXPECT_EQ(prvek->GetName(), p.jmeno) << p.pole;
    }
}

TEST_F(Designation, ADuplicateStandGroupIsRefusedAndOtherDuplicatesAreAccepted)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1a; ETAZ 1; DR SM; DR BK; PSK 2b; ETAZ 2");
    TPorostniSkupina* druha = plan.Skupina();
    // "1 A" normalises to " 1a", which the first group already has. The write is refused with a
    // beep and the message.
    druha->SetPropertyStringByName("PSK", "1 A");
    EXPECT_EQ(ui->Beeps(), 32);
    EXPECT_EQ(ui->Messages(), QStringList{kDuplicitniSkupina});
    EXPECT_EQ(druha->FPSK, " 2b");
    EXPECT_EQ(druha->GetName(), "SKUP  2b");

    // Writing a group's own value again is no duplicate.
    ui->Clear();
    TPorostniSkupina* prvni = plan.Porost()->GetIPorostniSkupina(0);
    // The name is changed first to show that writing the group's own value still renames it from
    // the value.
    prvni->SetName("jinak");
    prvni->SetPropertyStringByName("PSK", "1a");
    EXPECT_EQ(prvni->GetName(), "SKUP  1a");
    EXPECT_EQ(ui->Beeps(), 32);  // no further beep
    EXPECT_TRUE(ui->Messages().isEmpty());

    // Stand-group values stored by the plain writer are not checked.
    druha->SetPropertyStringByName("PSKnatvrdo", " 1a");
    EXPECT_EQ(druha->FPSK, " 1a");
    EXPECT_EQ(druha->GetName(), "SKUP  2b");

    // Storeys, species rows, stands and sub-compartments take duplicates.
    TEtaz* etaz = prvni->GetIEtaz(0);
    TDrevina* bk = etaz->GetIDrevina(1);
    bk->SetPropertyStringByName("DR_ZKR", "SM");
    EXPECT_EQ(bk->FDR_ZKR, "SM ");
    plan.Etaz()->SetPropertyStringByName("ETAZ", "1");
    EXPECT_EQ(plan.Etaz()->FETAZ, " 1 ");
    plan.Pridej("POR 2");
    plan.Porost()->SetPropertyStringByName("POR", "1");
    EXPECT_EQ(plan.Porost()->FPOR, "1");
    plan.Pridej("DIL b");
    plan.Dilec()->SetPropertyStringByName("DIL", "a");
    EXPECT_EQ(plan.Dilec()->FDIL, "a");
    EXPECT_EQ(Jmena(plan.Oddeleni()->GetDilecMN()), (QStringList{"DIL a", "DIL a"}));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(Designation, TheFirstSpeciesCodeConvertsTheVolumesWrittenBeforeItAgain)
{
    // The volumes are converted again only when the switch is on and the previous code is empty or
    // blank. A previous code of BK, or the switch off, leaves them unchanged.
    struct Pripad {
        bool prepinac;
        const char* predchozi;
        bool prepocteno;
    } pripady[] = {{true, "", true}, {true, "   ", true}, {true, "BK", false}, {false, "", false}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.predchozi) + (p.prepinac ? " on" : " off"));
        Owned<TDrevina> drevina(new TDrevina);
        drevina->FDR_ZKR = p.predchozi;
        drevina->FZAS_TAB_HA = 300;
        drevina->FDR_ZAS_HA = 250;
        drevina->FDR_ZAS_CEL = 500;
        drevina->FDR_TV = 40;
        drevina->FDR_TO = 120;
        // The guard lives for one case, so each case runs under its own switch setting.
        TStrazOdkorneni straz(p.prepinac);
        drevina->SetPropertyStringByName("DR_ZKR", "SM");
        // The expected value removes the bark with the empty code and adds it back with the spruce
        // code.
        auto ocekavany = [&](int v) { return p.prepocteno ? PrikorZasobu(OdkorZasobu(v, ""), "SM ") : v; };
        EXPECT_EQ(drevina->FZAS_TAB_HA, ocekavany(300));
        EXPECT_EQ(drevina->FDR_ZAS_HA, ocekavany(250));
        EXPECT_EQ(drevina->FDR_ZAS_CEL, ocekavany(500));
        EXPECT_EQ(drevina->FDR_TV, ocekavany(40));
        EXPECT_EQ(drevina->FDR_TO, ocekavany(120));
        EXPECT_EQ(drevina->FDR_ZKR, "SM ");
    }
    // The factor of no species differs from the spruce's: a volume changes.
    EXPECT_NE(PrikorZasobu(OdkorZasobu(500, ""), "SM "), 500);

    // Without a total stock nothing is converted.
    TStrazOdkorneni straz(true);
    Owned<TDrevina> bezZasoby(new TDrevina);
    bezZasoby->FDR_ZAS_HA = 250;
    bezZasoby->SetPropertyStringByName("DR_ZKR", "SM");
    EXPECT_EQ(bezZasoby->FDR_ZAS_HA, 250);
}

// The species code reads trimmed whatever became of the stored code since
// it was last read: written, stored anew, changed or cut in place, emptied.
TEST_F(Designation, TheSpeciesCodeReadsTrimmedAfterEveryChangeOfTheStoredCode)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TDrevina* d = plan.Drevina();
    struct Krok {
        const char* nazev;
        void (*zmena)(TDrevina*);
        const char* kod;
    } kroky[] = {
        {"as loaded", [](TDrevina*) {}, "SM"},
        {"written", [](TDrevina* d) { d->SetPropertyStringByName("DR_ZKR", "bk"); }, "BK"},
        {"read again", [](TDrevina*) {}, "BK"},
        {"stored anew", [](TDrevina* d) { d->FDR_ZKR = QStringLiteral(" JD "); }, "JD"},
        {"changed in place", [](TDrevina* d) { d->FDR_ZKR[1] = QLatin1Char('K'); }, "KD"},
        {"cut in place", [](TDrevina* d) { d->FDR_ZKR.chop(2); }, "K"},
        {"stored as a copy of itself", [](TDrevina* d) { d->FDR_ZKR = QString(d->FDR_ZKR); }, "K"},
        {"emptied", [](TDrevina* d) { d->FDR_ZKR.clear(); }, ""},
        {"written again", [](TDrevina* d) { d->SetPropertyStringByName("DR_ZKR", "dg"); }, "DG"},
    };
    // The stored string is changed in different ways, including in place through operator[] and
    // chop. The read after each step must follow the current stored value.
    for (const Krok& k : kroky) {
        SCOPED_TRACE(k.nazev);
        k.zmena(d);
        EXPECT_EQ(d->GetDR_ZKR(), QString::fromUtf8(k.kod));
    }
}

TEST_F(Designation, PrintableDesignationsReadTheChainUpward)
{
    PlanFixture plan("ODD 12; DIL a; POR 1; PSK 1a; ETAZ 1; DR SM; POSK 14; ZAL JD");
    TPorost* por = plan.Porost();
    auto text = [](TObecnyLesniPrvek* e, const char* p) { return e->GetPropertyStringByName(p); };
    // Each level prepends its owners' designations; the short form joins them without labels.
    EXPECT_EQ(text(plan.Dilec(), "CeleOznaceni"), "ODD 12a");
    EXPECT_EQ(text(plan.Dilec(), "CeleOznaceniKratce"), "12a");
    EXPECT_EQ(text(por, "CeleOznaceni"), "Porost: ODD 12a1");
    EXPECT_EQ(text(por, "CeleOznaceniKratce"), "12a1");
    EXPECT_EQ(text(plan.Skupina(), "CeleOznaceni"), "Porost: ODD 12a1 Skup:  1a");
    EXPECT_EQ(text(plan.Skupina(), "CeleOznaceniKratce"), "12a11a");
    EXPECT_EQ(text(plan.Poskozeni(), "CeleOznaceni"),
              "Porost: ODD 12a1 Skup:  1a Etáž:  1  Drev: SM Posk: 14");
    EXPECT_EQ(text(plan.Zalesneni(), "CeleOznaceni"), "Porost: ODD 12a1 Skup:  1a Etáž:  1  Zales: JD");

    auto* bezlesi = new TBezlesi;
    por->GetBezlesiMN()->AddElement(bezlesi);
    bezlesi->SetPropertyStringByName("BZL", "3");
    // Area rows print only the stand's short designation before their own label.
    EXPECT_EQ(text(bezlesi, "CeleOznaceni"), "12a1 Bezlesí: 3");
    EXPECT_EQ(text(bezlesi, "CeleOznaceniKratce"), "12a13");
    auto* jine = new TJinyPozemek;
    por->GetJinyPozemekMN()->AddElement(jine);
    jine->FJP = 2;
    EXPECT_EQ(text(jine, "CeleOznaceni"), "12a1 JinPoz: 2");
    auto* ostatni = new TOstatni;
    por->GetOstatniMN()->AddElement(ostatni);
    ostatni->FOP = 4;
    EXPECT_EQ(text(ostatni, "CeleOznaceniKratce"), "12a14");
    EXPECT_EQ(text(ostatni, "CeleOznaceni"), "12a1 Ostatni: 4");
    // SetNovyPrvek adds the row under that key, and its field is then set by hand.
    por->GetKategorie1MN()->SetNovyPrvek("10a");
    por->GetKategorie1MN()->GetKategorie1()->FKATEGORIE = "10a";
    EXPECT_EQ(text(por->GetKategorie1MN()->GetKategorie1(), "CeleOznaceni"), "12a1 Ktg: 10a");
    por->GetOrg_UrovenMN()->SetNovyPrvek("5");
    por->GetOrg_UrovenMN()->GetOrg_Uroven()->FORG_UROVEN = 5;
    EXPECT_EQ(text(por->GetOrg_UrovenMN()->GetOrg_Uroven(), "CeleOznaceni"), "12a1 Org_U: 5");

    // Without an owner the owner's part is left out.
    Owned<TZvlSt> zvl(new TZvlSt);
    zvl->FZVL_STATUT = "55";
    EXPECT_EQ(text(zvl.get(), "CeleOznaceni"), " zvl.st.: 55");
}

TEST_F(Designation, RecursiveEditMarksSkipStandRowsAndTwinSets)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 3; ZAL BK; PSK 2");
    TPorost* por = plan.Porost();
    auto* bezlesi = new TBezlesi;
    por->GetBezlesiMN()->AddElement(bezlesi);
    por->GetKategorie1MN()->SetNovyPrvek("10a");
    TKategorie1* kategorie = por->GetKategorie1MN()->GetKategorie1();
    auto* smazana = new TPorostniSkupina;
    por->GetSmazanyPorostniSkupinaMN()->AddElement(smazana);
    TPorostniSkupina* prvni = por->GetIPorostniSkupina(0);
    TEtaz* etaz = prvni->GetIEtaz(0);

    // Marking a stand reaches its groups, storeys, species, damage, afforestation and area rows.
    // It does not reach the category rows, the set of deleted groups or the owning
    // sub-compartment.
    por->NastavBylEditovan();
    for (TObecnyLesniPrvek* e : std::initializer_list<TObecnyLesniPrvek*>{
             por, prvni, plan.Skupina(), etaz, etaz->GetIDrevina(0), etaz->GetIDrevina(0)->GetIPoskozeni(0),
             etaz->GetIZalesneni(0), bezlesi})
        EXPECT_TRUE(e->GetBylEditovan()) << e->GetName().toStdString();
    EXPECT_FALSE(kategorie->GetBylEditovan());
    EXPECT_FALSE(smazana->GetBylEditovan());
    EXPECT_FALSE(plan.Dilec()->GetBylEditovan());

    // Marking a compartment reaches its sub-compartments.
    plan.Oddeleni()->NastavBylEditovan();
    EXPECT_TRUE(plan.Dilec()->GetBylEditovan());
}

TEST_F(Designation, PlanClassesMarkTheirOwnFieldsAndASecondListReplacesTheFirst)
{
    lhp::ScopedRecordingUI ui;
    Owned<TDilec> dil(new TDilec);
    // The sub-compartment marks only its own designation field.
    dil->VlastnostiMNCreate();
    EXPECT_EQ(Znacky(dil.get()), QStringList{"DIL"});

    Owned<TPoskozeni> posk(new TPoskozeni);
    posk->VlastnostiMNCreate();
    EXPECT_EQ(Znacky(posk.get()), (QStringList{"POSKOZ_D", "POSKOZ_R"}));

    // An area element adds the protection fields after its own.
    Owned<TOstatni> ostatni(new TOstatni);
    ostatni->VlastnostiMNCreate();
    const QStringList znacky = Znacky(ostatni.get());
    // The 14 own fields of the row come first, followed by the 12 protection fields.
    ASSERT_EQ(znacky.size(), 14 + 12);
    EXPECT_EQ(znacky.first(), "OST");
    EXPECT_EQ(znacky[13], "INV_CIS_OST");
    EXPECT_EQ(znacky[14], "EVL_KOD");
    EXPECT_EQ(znacky.last(), "MNG_REZIM");
    Owned<TDrevina> drevina(new TDrevina);
    drevina->VlastnostiMNCreate();
    EXPECT_EQ(Znacky(drevina.get()).size(), 24);
    Owned<TEtaz> etaz(new TEtaz);
    etaz->VlastnostiMNCreate();
    EXPECT_EQ(Znacky(etaz.get()).size(), 36);
    Owned<TPorostniSkupina> psk(new TPorostniSkupina);
    psk->VlastnostiMNCreate();
    EXPECT_EQ(Znacky(psk.get()).size(), 28 + 12);
    EXPECT_TRUE(ui->Messages().isEmpty());

    // The compartment keeps the general list of every published field.
    Owned<TOddeleni> odd(new TOddeleni);
    odd->VlastnostiMNCreate();
    EXPECT_TRUE(Znacky(odd.get()).contains("ODD"));

    // A second list: the warning, and the first one is gone.
    dil->SetBarva("DIL", BarvaModra);
    // A weak reference to the first list, to check that the second create destroys it.
    const TSlabyOdkaz prvni = Odkaz(dil->VlastnostiMN());
    dil->VlastnostiMNCreate();
    EXPECT_EQ(ui->Messages(), QStringList{"Pozor, Vlastnosti už jsou vytvořené"});
    EXPECT_FALSE(prvni.Ziskej());
    EXPECT_EQ(Znacky(dil.get()), QStringList{"DIL"});
    // The new list starts with the default colour, so the blue set on the old list is gone.
    EXPECT_EQ(dil->GetBarva("DIL"), BarvaInfoPozadi);

    // Adding the protection fields needs a list.
    ui->Clear();
    Owned<TBezlesi> bezlesi(new TBezlesi);
    // Without a list nothing is added: a warning is shown and the list stays null.
    bezlesi->DoplnVlastnostiMN();
    EXPECT_EQ(ui->Messages(), QStringList{"Pozor, vlastnosti nejdou doplnit, protože jsou nil"});
    EXPECT_FALSE(bezlesi->VlastnostiMN());
}
