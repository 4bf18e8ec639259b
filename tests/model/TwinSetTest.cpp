// Deletion into the twin sets of deleted children, the readers of deleted
// children, and the deep copies with the bark switch off.
#include "forest_base/BarkConversion.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using TwinSets = ModelTest;

// Marks every element of the subtree as loaded from a store.
void JakoNactene(TEntity* e)
{
    if (auto* prvek = dynamic_cast<TLesniPrvek*>(e)) {
        prvek->SetPuvodni_oznaceni(QStringLiteral("ulozeno"));
        prvek->SetRId(100);
    }
    for (int32_t i = 0; i < e->GetCount(); ++i)
        if (auto* d = dynamic_cast<TEntity*>(e->Get(i)))
            JakoNactene(d);
}

// A species row that records the bark switch whenever an element copy reads
// its fields.
class TDrevinaSeSvedkem : public TDrevina {
    LHP_CLASS(TDrevinaSeSvedkem, TDrevina)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.Add("Svedek", TypeInfos::Integer)
            .Read<&TDrevinaSeSvedkem::GetSvedek>()
            .Write<&TDrevinaSeSvedkem::SetSvedek>();
    }
    void SetSvedek(int32_t) {}
    int32_t GetSvedek()
    {
        prepinacPriCteni = PocitatOdkorneneZasoby ? 1 : 0;
        return 0;
    }
    static inline int prepinacPriCteni = -1;
};

LHP_IMPLEMENT_CLASS(TDrevinaSeSvedkem, TDrevina, "TwinSetTest", &TDrevinaSeSvedkem::DeclareProperties)

}  // namespace

TEST_F(TwinSets, DeletingFromAStoredElementMovesTheChildIntoTheTwinSet)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2; ETAZ 1");
    JakoNactene(plan.Oddeleni());
    TPorost* por = plan.Porost();
    TPorostniSkupina* druha = plan.Skupina();
    EXPECT_FALSE(por->GetMaSmazany());

    por->PresunDoSmazPorostniSkupinu(druha);
    EXPECT_EQ(Jmena(por->GetPorostniSkupinaMN()), QStringList{"SKUP  1 "});
    TPorostniSkupinaMN* smazane = por->GetSmazanyPorostniSkupinaMN();
    EXPECT_EQ(Jmena(smazane), QStringList{"SKUP  2 "});
    EXPECT_EQ(smazane->GetAktualniPrvek(), druha);
    EXPECT_EQ(druha->GetEtazMN()->GetCount(), 1);  // with its subtree
    EXPECT_TRUE(por->GetMaSmazany());
    EXPECT_TRUE(por->GetPropertyBooleanByName("MaSmazanyRekurz"));
    EXPECT_TRUE(plan.Dilec()->GetPropertyBooleanByName("MaSmazanyRekurz"));
    EXPECT_FALSE(plan.Dilec()->GetMaSmazany());
    // It still reads its designation through its new set and owner.
    EXPECT_EQ(druha->GetPropertyStringByName("CeleOznaceni"), "Porost: ODD 1a1 Skup:  2 ");
    // The set's cursor was not moved, and navigation no longer sees the group.
    EXPECT_EQ(por->GetPorostniSkupinaMN()->GetAktualniPrvek(), druha);
    EXPECT_EQ(por->PorostniSkupinaJmenem("2"), nullptr);

    // The species rows mark their storey edited when they move.
    plan.Pridej("DR SM; DR BK");
    TEtaz* etaz = plan.Etaz();
    JakoNactene(etaz);
    etaz->PresunDoSmazDrevina(etaz->GetIDrevina(0));
    EXPECT_TRUE(etaz->GetBylEditovan());
    EXPECT_TRUE(etaz->GetMaSmazany());
    EXPECT_EQ(Jmena(etaz->GetSmazanyDrevinaMN()), QStringList{"DREV SM "});

    // A compartment never counts as newly created: its children move.
    Owned<TOddeleni> novy(new TOddeleni);
    novy->GetDilecMN()->AddElement(new TDilec);
    novy->PresunDoSmazDilec(novy->GetIDilec(0));
    EXPECT_EQ(novy->GetDilecMN()->GetCount(), 0);
    EXPECT_TRUE(novy->GetMaSmazany());
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(TwinSets, DeletingFromANewlyCreatedElementFreesTheChild)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 2; DR BK");
    TEtaz* etaz = plan.Etaz();
    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
    const TSlabyOdkaz smrk = Odkaz(etaz->GetIDrevina(0));
    const TSlabyOdkaz buk = Odkaz(etaz->GetIDrevina(1));
    const TSlabyOdkaz posk = Odkaz(plan.Poskozeni());
    ASSERT_EQ(dreviny->GetAktualniPrvek(), buk.Ziskej());

    etaz->PresunDoSmazDrevina(smrk.Ziskej());
    EXPECT_FALSE(smrk.Ziskej());
    EXPECT_FALSE(posk.Ziskej());  // with its subtree
    EXPECT_EQ(Jmena(dreviny), QStringList{"DREV BK "});
    EXPECT_FALSE(etaz->GetMaSmazany());
    EXPECT_FALSE(etaz->GetBylEditovan());

    // The current row freed: the cursor reads as none.
    etaz->PresunDoSmazDrevina(buk.Ziskej());
    EXPECT_FALSE(buk.Ziskej());
    EXPECT_EQ(dreviny->GetCount(), 0);
    EXPECT_FALSE(dreviny->GetAktualniPrvek());
    EXPECT_FALSE(plan.Lhc()->GetDrevinakdyzJe());
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(TwinSets, TwinSetsThatWereNeverReadAreNotMadeByTheReaders)
{
    PlanFixture plan("ODD 1; DIL a; POR 1");
    TPorost* por = plan.Porost();
    const int32_t deti = por->GetCount();
    EXPECT_FALSE(por->GetMaSmazany());
    EXPECT_FALSE(por->GetPropertyBooleanByName("MaSmazany"));
    EXPECT_EQ(por->GetCount(), deti);

    // Each twin set of a stand counts, the stand rows' among them.
    struct Pripad {
        const char* nazev;
        TLesniMnozina* (*dvojce)(TPorost*);
        const TClass* trida;
    } pripady[] = {
        {"skupiny", [](TPorost* p) -> TLesniMnozina* { return p->GetSmazanyPorostniSkupinaMN(); },
         TPorostniSkupina::StaticClass()},
        {"bezlesí", [](TPorost* p) -> TLesniMnozina* { return p->GetSmazanyBezlesiMN(); }, TBezlesi::StaticClass()},
        {"jiné", [](TPorost* p) -> TLesniMnozina* { return p->GetSmazanyJinyPozemekMN(); },
         TJinyPozemek::StaticClass()},
        {"ostatní", [](TPorost* p) -> TLesniMnozina* { return p->GetSmazanyOstatniMN(); }, TOstatni::StaticClass()},
        {"kategorie", [](TPorost* p) -> TLesniMnozina* { return p->GetSmazanyKategorie1Mn(); },
         TKategorie1::StaticClass()},
        {"statuty", [](TPorost* p) -> TLesniMnozina* { return p->GetSmazanyZvlStMn(); }, TZvlSt::StaticClass()},
        {"úrovně", [](TPorost* p) -> TLesniMnozina* { return p->GetSmazanyOrg_UrovenMn(); },
         TOrg_Uroven::StaticClass()},
    };
    for (const Pripad& p : pripady) {
        PlanFixture jiny("ODD 1; DIL a; POR 1");
        TLesniMnozina* dvojce = p.dvojce(jiny.Porost());
        EXPECT_FALSE(jiny.Porost()->GetMaSmazany()) << p.nazev;
        dvojce->AddElement(static_cast<TElement*>(p.trida->Create()));
        EXPECT_TRUE(jiny.Porost()->GetMaSmazany()) << p.nazev;
    }
}

TEST_F(TwinSets, DeepCopiesCopyTheListedChildrenAndCountAsNew)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1a; ETAZ 1; DR SM; POSK 2; DR BK; ZAL JD; PSK 2; ETAZ 2");
    JakoNactene(plan.Oddeleni());
    TPorost* por = plan.Porost();
    por->FPAS_OHR = "C";
    auto* bezlesi = new TBezlesi;
    por->GetBezlesiMN()->AddElement(bezlesi);
    bezlesi->SetPropertyStringByName("BZL", "3");
    por->GetOrg_UrovenMN()->SetNovyPrvek("1");
    por->GetKategorie1MN()->SetNovyPrvek("10a");
    por->GetZvlStMN()->SetNovyPrvek("7");
    por->GetSmazanyPorostniSkupinaMN()->AddElement(new TPorostniSkupina);
    TDrevina* buk = por->GetIPorostniSkupina(0)->GetIEtaz(0)->GetIDrevina(1);
    buk->VlastnostiMNCreate();
    buk->SetBarva("ZAST", BarvaModra);
    JakoNactene(por);

    Owned<TPorost> kopie(por->KopiePorostu());
    EXPECT_EQ(kopie->GetOwnersCount(), 0);
    EXPECT_EQ(kopie->FPOR, "1");
    EXPECT_EQ(kopie->FPAS_OHR, "C");
    EXPECT_EQ(Jmena(kopie->GetPorostniSkupinaMN()), (QStringList{"SKUP  1a", "SKUP  2 "}));
    EXPECT_EQ(Jmena(kopie->GetBezlesiMN()), QStringList{"BZL 3"});
    EXPECT_EQ(kopie->GetOrg_UrovenMN()->GetCount(), 0);
    EXPECT_EQ(kopie->GetKategorie1MN()->GetCount(), 1);
    EXPECT_EQ(kopie->GetZvlStMN()->GetCount(), 1);
    EXPECT_FALSE(kopie->GetMaSmazany());
    // In every copied set the last child is current.
    TPorostniSkupina* skupina = kopie->GetIPorostniSkupina(0);
    EXPECT_EQ(skupina->FPSK, " 1a");
    EXPECT_EQ(kopie->GetPorostniSkupina(), kopie->GetIPorostniSkupina(1));
    TEtaz* etaz = skupina->GetIEtaz(0);
    EXPECT_EQ(Jmena(etaz->GetDrevinaMN()), (QStringList{"DREV SM ", "DREV BK "}));
    EXPECT_EQ(etaz->GetDrevina(), etaz->GetIDrevina(1));
    EXPECT_EQ(Jmena(etaz->GetZalesneniMN()), QStringList{"ZAL JD "});
    EXPECT_EQ(Jmena(etaz->GetIDrevina(0)->GetPoskozeniMN()), QStringList{"POSK 2"});
    // The colour marks come with the copy.
    EXPECT_EQ(etaz->GetIDrevina(1)->GetBarva("ZAST"), BarvaModra);

    // The copy and every copied child count as newly created.
    std::function<void(TEntity*)> noveVytvorene = [&](TEntity* e) {
        if (auto* prvek = dynamic_cast<TLesniPrvek*>(e)) {
            EXPECT_TRUE(prvek->GetBylNoveVytvoren()) << prvek->GetName().toStdString();
            EXPECT_EQ(prvek->GetRId(), -1);
            EXPECT_EQ(prvek->GetVazba(), -1);
        }
        for (int32_t i = 0; i < e->GetCount(); ++i)
            if (auto* d = dynamic_cast<TEntity*>(e->Get(i)))
                noveVytvorene(d);
    };
    noveVytvorene(kopie.get());

    // Without stand groups and area rows.
    Owned<TPorost> bezSkupin(por->KopiePorostuBezPskJpBzl());
    EXPECT_EQ(bezSkupin->GetPorostniSkupinaMN()->GetCount(), 0);
    EXPECT_EQ(bezSkupin->GetBezlesiMN()->GetCount(), 0);
    EXPECT_EQ(bezSkupin->GetKategorie1MN()->GetCount(), 1);

    // A compartment copy reaches down to the damage rows.
    Owned<TOddeleni> oddeleni(plan.Oddeleni()->KopieOddeleni());
    TPorost* kopiePorostu = oddeleni->GetIDilec(0)->GetIPorost(0);
    EXPECT_EQ(kopiePorostu->GetIPorostniSkupina(0)->GetIEtaz(0)->GetIDrevina(0)->GetIPoskozeni(0)->FPOSKOZ_D, 2);
    EXPECT_TRUE(oddeleni->GetBylNoveVytvoren());
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(TwinSets, CopiesKeepTheStoredVolumesWithTheBarkSwitchOn)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM");
    TDrevina* smrk = plan.Drevina();
    smrk->FDR_ZAS_CEL = 16;
    smrk->FDR_ZAS_HA = 16;
    // With the switch on, a reader without bark would give 15, and writing
    // 15 back would store 17.
    ASSERT_EQ(OdkorZasobu(16, "SM "), 15);
    ASSERT_EQ(PrikorZasobu(15, "SM "), 17);

    PocitatOdkorneneZasoby = true;
    Owned<TDrevina> kopie(smrk->KopieDreviny());
    EXPECT_EQ(kopie->FDR_ZAS_CEL, 16);
    EXPECT_EQ(kopie->FDR_ZAS_HA, 16);
    EXPECT_TRUE(PocitatOdkorneneZasoby);

    Owned<TEtaz> etaz(plan.Etaz()->KopieEtaze());
    EXPECT_EQ(etaz->GetIDrevina(0)->FDR_ZAS_CEL, 16);
    EXPECT_TRUE(PocitatOdkorneneZasoby);

    // Every element copy of a plan element reads its fields with the switch
    // off, and the switch is on again afterwards.
    Owned<TDrevinaSeSvedkem> svedek(new TDrevinaSeSvedkem);
    Owned<TObecnyLesniPrvek> kopieSvedka(svedek->KopieElementu());
    EXPECT_EQ(TDrevinaSeSvedkem::prepinacPriCteni, 0);
    EXPECT_TRUE(PocitatOdkorneneZasoby);
    TDrevinaSeSvedkem::prepinacPriCteni = -1;
    auto* radek = new TDrevinaSeSvedkem;
    plan.Etaz()->GetDrevinaMN()->AddElement(radek);
    Owned<TEtaz> skrzEtaz(plan.Etaz()->KopieEtaze());
    EXPECT_EQ(TDrevinaSeSvedkem::prepinacPriCteni, 0);
    EXPECT_TRUE(PocitatOdkorneneZasoby);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(TwinSets, ACopiedStandGroupKeepsItsNormalisedDesignationAndName)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1a");
    Owned<TPorostniSkupina> kopie(plan.Skupina()->KopiePorostniSkupiny());
    EXPECT_EQ(kopie->FPSK, " 1a");
    EXPECT_EQ(kopie->GetName(), "SKUP  1a");
    // Added to the stand, it is a duplicate designation, accepted by the set.
    plan.Porost()->GetPorostniSkupinaMN()->AddElement(kopie.release());
    EXPECT_EQ(Jmena(plan.Porost()->GetPorostniSkupinaMN()), (QStringList{"SKUP  1a", "SKUP  1a"}));
}
