// The general forest element: property table, ways up the tree, data-store
// kind, edit state, deep copy, loading properties, marks and the unit's
// free routines.
#include <gtest/gtest.h>

#include "forest_base/Lescisel.h"
#include "framework/ValueLists.h"
#include "platform/UserInteraction.h"
#include "tests/forest_base/CodeListFixtures.h"
#include "tests/forest_base/ForestSamples.h"
#include "tests/support/Scoped.h"

using lhp::test::ScopedTypDat;

namespace {

// A forest unit with its own facade, code-list container and management
// unit, and below it a set with one row.
struct Strom {
    Owned<TObecnyLesniPrvek> celek{new TObecnyLesniPrvek};
    tciselnik* ciselnik = new tciselnik;
    TOwnerEntity* kontejner = new TOwnerEntity;
    TLHC* lhc = new TLHC;
    TRadekTestMN* mnozina = new TRadekTestMN;
    TRadekTest* radek = nullptr;

    Strom()
    {
        kontejner->SetName("CiselKruvo");
        lhc->LHC_KOD = 4711;
        celek->AddElement(ciselnik);
        celek->AddElement(kontejner);
        celek->AddElement(lhc);
        celek->AddElement(mnozina);
        radek = PridejRadek(mnozina, "1");
    }
};

}  // namespace

TEST(ForestElement, PublishesTheInheritedAndItsOwnPropertiesInOrder)
{
    Owned<TLesniMnozina> m(new TLesniMnozina);
    const QStringList own = {"Ciselnik", "ciselKruvoOwnEnt", "Puvodni_oznaceni", "RId", "Vazba",
                             "BylNoveVytvoren", "BylEditovan", "BylEditovanNeboNoveVytvorenRekurz",
                             "MaSmazany", "MaSmazanyRekurz", "LHCOwnEnt", "LHC_KODOwnEnt"};
    const QStringList set = {"PoradiAktualnihoPrvku", "JmenoAktualnihoPrvku", "JmenoStarehoPrvku",
                             "AktualniPrvek", "AktualniPrvekVzdy", "AktualniPrvekVzdyN",
                             "AktualniPrvekKdyzJe", "NovyPrvek", "NovyPrvekVzdy",
                             "NovyNeboAktualniPrvek", "PocetPrvku", "NechavatJenJedenPrvek",
                             "PredponaName", "AdresaKruu", "KontrolovatSdileni", "PouzeCteni"};
    ASSERT_EQ(PropertyCountOf(m.get()), 26 + 16);
    for (int i = 0; i < own.size(); ++i)
        EXPECT_EQ(PropertyNameAt(m.get(), 14 + i), own[i]);
    for (int i = 0; i < set.size(); ++i)
        EXPECT_EQ(PropertyNameAt(m.get(), 26 + i), set[i]);

    // A new element: identity 0, not new, selected, kind not yet known.
    Owned<TRadekTest> r(new TRadekTest);
    EXPECT_EQ(r->GetPropertyStringByName("RId"), "0");
    EXPECT_EQ(r->GetPropertyStringByName("BylNoveVytvoren"), "False");
    EXPECT_TRUE(r->FSelekt);
    EXPECT_EQ(r->FTypDatLHP, NeniLHP);
    EXPECT_EQ(m->historie, "h");
}

TEST(ForestElement, FindsCodeListsContainerAndUnitUpTheOwnerChain)
{
    Strom s;
    EXPECT_EQ(s.radek->GetCiselnik(), s.ciselnik);
    EXPECT_EQ(s.radek->GetciselKruvoOwnEnt(), s.kontejner);
    EXPECT_EQ(s.radek->GetLHCOwnEnt(), s.lhc);
    EXPECT_EQ(s.radek->GetPropertyStringByName("LHC_KODOwnEnt"), "4711");
    EXPECT_EQ(s.radek->OwnerTypu(TLHC::StaticClass()), nullptr);
    EXPECT_EQ(s.radek->OwnerLesniMnozina(), s.mnozina);
    EXPECT_EQ(s.radek->OwnerTypu(TObecnyLesniPrvek::StaticClass()), s.mnozina);
    EXPECT_EQ(s.celek->prvniPrvekTypu(TRadekTest::StaticClass()), s.radek);

    // Without owners: the program-wide facade, no container, no unit.
    Owned<TRadekTest> sam(new TRadekTest);
    ASSERT_NE(GlobCiselnik, nullptr);
    EXPECT_EQ(sam->GetCiselnik(), GlobCiselnik);
    EXPECT_EQ(sam->GetciselKruvoOwnEnt(), nullptr);
    EXPECT_EQ(sam->GetLHC_KODOwnEnt(), -1);
}

TEST(ForestElement, WalksUpTheTreeTellTheClassesApartHoweverOftenAsked)
{
    // The walks remember by class what an owner or a child is: asked in
    // turn from elements of different classes under owners of different
    // classes, each walk answers by its own chain every time. An owner that
    // is no forest element is not followed; a child that is no facade (the
    // container, the management unit, a set) is not taken for one.
    Strom s;
    Owned<TOwnerEntity> cizi(new TOwnerEntity);
    auto* podCizim = new TRadekTest;
    cizi->AddElement(podCizim);
    Owned<TRadekTestMN> jinaMnozina(new TRadekTestMN);
    TRadekTest* jinde = PridejRadek(jinaMnozina.get(), "2");
    auto* vnorena = new TRadekTestMN;
    s.radek->AddElement(vnorena);
    TRadekTest* hluboko = PridejRadek(vnorena, "3");
    ASSERT_NE(GlobCiselnik, nullptr);
    for (int kolo = 0; kolo < 3; ++kolo) {
        SCOPED_TRACE(kolo);
        EXPECT_EQ(podCizim->GetCiselnik(), GlobCiselnik);
        EXPECT_EQ(s.radek->GetCiselnik(), s.ciselnik);
        EXPECT_EQ(jinde->GetCiselnik(), GlobCiselnik);
        EXPECT_EQ(hluboko->GetCiselnik(), s.ciselnik);
        EXPECT_EQ(s.mnozina->GetCiselnik(), s.ciselnik);
        EXPECT_EQ(s.celek->GetCiselnik(), s.ciselnik);
        EXPECT_EQ(hluboko->GetciselKruvoOwnEnt(), s.kontejner);
        EXPECT_EQ(podCizim->GetciselKruvoOwnEnt(), nullptr);
    }
}

TEST(ForestElement, AnOwnerOfAClassIsFoundUpTheOwnersAndAnEmptyEntryIsToldEachTimeItIsAsked)
{
    // A row under a set under a row of the unit's set, the lower row with an
    // empty owner entry after its set. The nearest owner of each class is
    // found; the empty entry, when the walk reaches it, is told twice (once
    // looking at the owners' classes, once before walking up them).
    lhp::ScopedRecordingUI ui;
    Strom s;
    auto* vnorena = new TRadekTestMN;
    s.radek->AddElement(vnorena);
    TRadekTest* hluboko = PridejRadek(vnorena, "3");
    hluboko->PutOwner(0, nullptr);
    ASSERT_EQ(hluboko->GetOwnersCount(), 2);
    struct Pripad {
        const TClass* trida;
        TElement* ocekavany;
        int hlaseni;  // messages of the empty entry
    };
    const Pripad pripady[] = {
        {TRadekTestMN::StaticClass(), vnorena, 0},  // the first owner: the empty entry not reached
        {TRadekTest::StaticClass(), s.radek, 2},
        {TLHC::StaticClass(), nullptr, 2},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.trida->ClassName().toStdString());
        ui->Clear();
        EXPECT_EQ(hluboko->OwnerTypu(p.trida), p.ocekavany);
        const QStringList zpravy = ui->Messages();
        EXPECT_EQ(zpravy.size(), p.hlaseni) << zpravy.join(QLatin1Char('|')).toStdString();
        for (const QString& z : zpravy)
            EXPECT_TRUE(z.endsWith(QStringLiteral("Objekt vlastníka je prázdný"))) << z.toStdString();
    }
    hluboko->FOwners.Delete(1);  // the set alone holds the row again, and frees it
}

TEST(ForestElement, FacadesAreFoundHoweverTheyCameIntoTheTree)
{
    // The walks look only among the children of the entities known to hold
    // a facade: each way into a forest element's list makes it known. A
    // unit above a set with one row; the facade goes into the unit or into
    // the row itself.
    struct Cesta {
        const char* jak;
        void (*vloz)(TObecnyLesniPrvek* celek, TRadekTest* radek, tciselnik* fasada);
    };
    const Cesta cesty[] = {
        {"added to the unit", [](TObecnyLesniPrvek* c, TRadekTest*, tciselnik* f) { c->AddElement(f); }},
        {"inserted first into the unit",
         [](TObecnyLesniPrvek* c, TRadekTest*, tciselnik* f) { c->InsertElement(0, f); }},
        {"put over an empty place of the unit",
         [](TObecnyLesniPrvek* c, TRadekTest*, tciselnik* f) {
             c->Elements().Add(nullptr);
             c->Put(c->GetCount() - 1, f);
         }},
        {"put into the empty list of the row", [](TObecnyLesniPrvek*, TRadekTest* r, tciselnik* f) { r->Put(0, f); }},
    };
    ASSERT_NE(GlobCiselnik, nullptr);
    for (const Cesta& c : cesty) {
        SCOPED_TRACE(c.jak);
        Owned<TObecnyLesniPrvek> celek(new TObecnyLesniPrvek);
        auto* mnozina = new TRadekTestMN;
        celek->AddElement(mnozina);
        TRadekTest* radek = PridejRadek(mnozina, "1");
        EXPECT_EQ(radek->GetCiselnik(), GlobCiselnik);
        auto* fasada = new tciselnik;
        c.vloz(celek.get(), radek, fasada);
        EXPECT_EQ(radek->GetCiselnik(), fasada);
        EXPECT_EQ(mnozina->GetCiselnik(), radek->GetCount() > 0 ? GlobCiselnik : fasada);
    }
}

TEST(ForestElement, AFacadeMovedToAnotherTreeIsFoundThereAndNoMoreWhereItWas)
{
    Strom a;
    Strom b;
    b.celek->RemoveElement(b.ciselnik);
    b.ciselnik->Free();
    EXPECT_EQ(b.radek->GetCiselnik(), GlobCiselnik);
    a.celek->RemoveElement(a.ciselnik);
    b.celek->AddElement(a.ciselnik);
    EXPECT_EQ(a.radek->GetCiselnik(), GlobCiselnik);
    EXPECT_EQ(b.radek->GetCiselnik(), a.ciselnik);

    // Many trees, each with its own facade, and all let go again: each row
    // finds the facade of its own tree all the while.
    std::vector<std::unique_ptr<Strom>> stromy;
    for (int i = 0; i < 70; ++i) {
        stromy.push_back(std::make_unique<Strom>());
        if (i % 3 == 0)
            stromy.erase(stromy.begin());
        for (const auto& s : stromy)
            ASSERT_EQ(s->radek->GetCiselnik(), s->ciselnik) << i;
    }
}

TEST(ForestElement, WalksUpTheTreeEndWhereOwnersHoldEachOtherInALoop)
{
    // Two sets each holding the other (a class-typed property can make an
    // element an owner of its own owner): every walk up ends with "not
    // found" instead of going round for ever.
    auto* a = new TRadekTestMN;
    auto* b = new TRadekTestMN;
    a->AddElement(b);
    b->AddElement(a);
    TRadekTest* radek = PridejRadek(a, "1");
    ASSERT_NE(GlobCiselnik, nullptr);
    EXPECT_EQ(radek->GetCiselnik(), GlobCiselnik);
    EXPECT_EQ(radek->GetciselKruvoOwnEnt(), nullptr);
    EXPECT_EQ(radek->GetLHCOwnEnt(), nullptr);
    EXPECT_EQ(radek->GetSeznamExportStandard(), nullptr);
    EXPECT_EQ(radek->GetTypDatLHP(), NeniLHP);
    EXPECT_EQ(radek->OwnerTypu(TLHC::StaticClass()), nullptr);
    b->RemoveElement(a);  // the loop broken, each set is let go alone
    a->RemoveElement(b);
    a->Free();
    b->Free();
}

TEST(ForestElement, CodeListsTakeTheFirstAnswerAndTheUnitTheLastOwnersAnswer)
{
    Strom s;
    Owned<TRadekTestMN> druha(new TRadekTestMN);
    druha->AddElement(s.radek);  // the row now has two forest owners
    EXPECT_EQ(s.radek->GetCiselnik(), s.ciselnik);
    EXPECT_EQ(s.radek->GetciselKruvoOwnEnt(), s.kontejner);
    EXPECT_EQ(s.radek->GetLHCOwnEnt(), nullptr);

    // A management unit of another name is not found.
    s.lhc->SetName("Jiny");
    EXPECT_EQ(s.mnozina->GetLHCOwnEnt(), nullptr);
    druha->RemoveElement(s.radek);
}

TEST(ForestElement, CodeListFormsWarnWhenAskedUnderTheWrongKind)
{
    lhp::ScopedRecordingUI ui;
    Owned<TRadekTest> r(new TRadekTest);
    r->SetName("R");
    {
        ScopedTypDat kind(DBlite);
        EXPECT_EQ(r->GetCiselnik_TB(), nullptr);
        ASSERT_EQ(ui->Messages().size(), 1);
        EXPECT_EQ(ui->Messages()[0], "\"R\" Je-li dbLite nesmí se volat ObecnyLesniPrvek.cislenik_TB");
        EXPECT_EQ(r->GetCiselnikVCL(), GlobCiselnikVCL);
        EXPECT_EQ(ui->Messages().size(), 1);
    }
    ui->Clear();
    ScopedTypDat kind(dir98);
    auto* vcl = new tciselnikVCL;
    r->AddElement(vcl);
    EXPECT_EQ(r->GetCiselnikVCL(), vcl);  // searched all the same
    EXPECT_EQ(ui->Messages(), QStringList{"R Není-li dbLite nesmí se volat ObecnyLesniPrvek.cislenikVCL"});
    EXPECT_EQ(OwnerTypu(nullptr, TLHC::StaticClass()), nullptr);
    EXPECT_EQ(ui->Messages().last(), "cau");
}

TEST(ForestElement, LearnsTheDataStoreKindFromItsOwnersAndKeepsIt)
{
    Strom s;
    s.celek->SetTypDatLHP(DBlite);
    EXPECT_EQ(s.radek->FTypDatLHP, NeniLHP);
    EXPECT_EQ(s.radek->GetTypDatLHP(), DBlite);  // through the set, which learns it too
    EXPECT_EQ(s.mnozina->FTypDatLHP, DBlite);

    Owned<TRadekTestMN> jinde(new TRadekTestMN);
    jinde->SetTypDatLHP(rid97);
    jinde->AddElement(s.radek);
    s.mnozina->RemoveElement(s.radek);
    EXPECT_EQ(s.radek->GetTypDatLHP(), DBlite);

    Owned<TRadekTest> sam(new TRadekTest);
    EXPECT_EQ(sam->GetTypDatLHP(), NeniLHP);
}

TEST(ForestElement, EditStateIsReadOverTheSubtree)
{
    Strom s;
    EXPECT_FALSE(s.celek->GetBylEditovanNeboNoveVytvorenRekurz());
    s.radek->SetBylEditovan(true);
    EXPECT_TRUE(s.celek->GetPropertyBooleanByName("BylEditovanNeboNoveVytvorenRekurz"));
    s.celek->NastavNebylEditovanVytvorRekurz();
    EXPECT_FALSE(s.radek->GetBylEditovan());
    s.radek->SetPuvodni_oznaceni("+-=+-=");
    EXPECT_TRUE(s.celek->GetBylEditovanNeboNoveVytvorenRekurz());
    s.celek->NastavNebylEditovanVytvorRekurz();
    EXPECT_TRUE(s.radek->GetBylNoveVytvoren());  // the new mark stays

    // Deleted children: not reported below a newly created element.
    s.radek->smazane = true;
    EXPECT_FALSE(s.celek->GetMaSmazanyRekurz());
    s.radek->SetPuvodni_oznaceni("1");
    EXPECT_TRUE(s.celek->GetMaSmazanyRekurz());
    EXPECT_FALSE(s.celek->GetMaSmazany());
}

TEST(ForestElement, DeepCopyGetsFreshIdentityAndTheColoursButNoErrors)
{
    Owned<TRadekTest> r(new TRadekTest);
    r->SetName("ODD 7");
    r->KOD = 7;
    r->TEXT = "abc";
    r->SetRId(12);
    r->SetVazba(3);
    r->VlastnostiMNCreate();
    r->SetBarva("TEXT", 0x00FFFF00);
    r->SetChyba("TEXT", 5);
    r->SetBarva("kod", 0x0000FFFF);

    Owned<TObecnyLesniPrvek> c(r->KopieElementu());
    ASSERT_NE(c, nullptr);
    auto* copy = dynamic_cast<TRadekTest*>(c.get());
    ASSERT_NE(copy, nullptr);
    EXPECT_EQ(copy->KOD, 7);
    EXPECT_EQ(copy->TEXT, "abc");
    EXPECT_EQ(copy->GetRId(), -1);
    EXPECT_EQ(copy->GetVazba(), -1);
    EXPECT_TRUE(copy->GetBylNoveVytvoren());
    EXPECT_EQ(copy->GetCount(), 1);  // only its marks
    EXPECT_EQ(copy->GetBarva("TEXT"), 0x00FFFF00);
    EXPECT_EQ(copy->GetBarva("KOD"), 0x0000FFFF);
    EXPECT_EQ(copy->GetBarva("CISLO"), BarvaInfoPozadi);
    EXPECT_EQ(copy->GetChyba("TEXT"), 0);
    EXPECT_EQ(r->GetChyba("text"), 5);

    // Without marks the copy has none either.
    Owned<TRadekTest> bez(new TRadekTest);
    Owned<TObecnyLesniPrvek> c2(bez->KopieElementu());
    EXPECT_EQ(c2->VlastnostiMN(), nullptr);
    EXPECT_EQ(c2->GetBarva("TEXT"), BarvaBezZnacky);
}

TEST(ForestElement, MarksAreFoundWhateverTheCaseAndAbsentMarksAreNotCreated)
{
    lhp::ScopedRecordingUI ui;
    Owned<TRadekTest> r(new TRadekTest);
    EXPECT_EQ(r->GetBarva("ZAST"), BarvaBezZnacky);
    r->SetBarva("TEXT", 1);  // no marks: nothing happens
    EXPECT_EQ(r->VlastnostiMN(), nullptr);

    r->VlastnostiMNCreateKdyzNejsou();
    TVlastnostiMN* marks = r->VlastnostiMN();
    ASSERT_NE(marks, nullptr);
    EXPECT_NE(marks->prvekDleJmena("PSK_XML"), nullptr);
    EXPECT_EQ(marks->prvekDleJmena("Name"), nullptr);  // only properties after LastIndex
    r->SetBarva("psk", 0x00FFFFFF);
    EXPECT_EQ(r->GetBarva("PSK"), 0x00FFFFFF);
    r->SetBarva("NEEXISTUJE", 2);
    EXPECT_EQ(r->GetBarva("NEEXISTUJE"), BarvaBezZnacky);

    // Creating twice warns and frees the first set, which no longer lingers
    // as a child; the lookup forgets a set freed through the tree.
    const int32_t children = r->GetCount();
    r->VlastnostiMNCreate();
    EXPECT_EQ(ui->Messages(), QStringList{"Pozor, Vlastnosti už jsou vytvořené"});
    TVlastnostiMN* second = r->VlastnostiMN();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(r->GetCount(), children);
    EXPECT_EQ(r->GetBarva("PSK"), BarvaInfoPozadi);  // the new set's default
    r->FreeElement(second);
    EXPECT_EQ(r->VlastnostiMN(), nullptr);  // gone: the field is cleared
    EXPECT_EQ(r->VlastnostiMN(), nullptr);  // and no stale first set is found by its class name
}

TEST(ForestElement, LoadsPropertiesFromANameValueList)
{
    lhp::ScopedRecordingUI ui;
    Owned<TRadekTest> r(new TRadekTest);
    r->SetName("R1");
    Owned<TStringListElement> list(new TStringListElement);
    list->AddNameString("PSK", "a");
    list->AddNameString("psk_xml", "b");
    list->AddNameString("TEXT", "t");
    list->AddNameString("NEZNAMA", "x");
    list->AddNameString("KOD", "abc");
    list->AddNameString("CISLO", "1,5");
    r->NactiProperty(list.get());
    EXPECT_EQ(r->PSK, "");
    EXPECT_EQ(r->PSK_XML, "b");
    EXPECT_EQ(r->TEXT, "t");
    EXPECT_EQ(r->CISLO, 1.5);
    EXPECT_EQ(ui->Messages(),
              QStringList{"Do vlastnosti \"KOD\" prvku jménem \"R1\" nejde načíst hodnota \"abc\"."});

    ui->Clear();
    Owned<TOznacenyRadek> o(new TOznacenyRadek);
    o->NactiProperty(list.get());
    EXPECT_EQ(ui->Messages(),
              QStringList{"Do vlastnosti \"KOD\" prvku označení \"1A2\" nejde načíst hodnota \"abc\"."});
}

TEST(ForestElement, FreesChildrenOfAClassAndTheWholeSubtree)
{
    Strom s;
    PridejRadek(s.mnozina, "2");
    s.mnozina->AddElement(new TOznacenyRadek);
    s.mnozina->SmazEntityTridy(TOznacenyRadek::StaticClass());
    EXPECT_EQ(s.mnozina->GetCount(), 2);
    s.celek->VsechnoSmaz();
    EXPECT_EQ(s.celek->GetCount(), 0);
}

TEST(ForestElement, CursorResetReachesEverySetBelow)
{
    Strom s;
    PridejRadek(s.mnozina, "2");
    auto* vnorena = new TRadekTestMN;
    s.radek->AddElement(vnorena);
    TRadekTest* prvni = PridejRadek(vnorena, "A");
    PridejRadek(vnorena, "B");
    s.celek->nastavAktualniNaPrvni();
    EXPECT_EQ(s.mnozina->GetAktualniPrvek(), s.radek);
    EXPECT_EQ(vnorena->GetAktualniPrvek(), prvni);
}

TEST(ForestElement, YieldTableWalkSwitchesBarkOffAndRestoresIt)
{
    Strom s;
    static int volani;
    static bool kuraBehem;
    volani = 0;
    SetTabulkovaZasobaDreviny([](TObecnyLesniPrvek* e) {
        ++volani;
        kuraBehem = PocitatOdkorneneZasoby;
        if (auto* r = dynamic_cast<TRadekTest*>(e)) {
            r->KOD = 99;
            return true;
        }
        return false;
    });
    lhp::test::ScopedValue<bool> odkornene(PocitatOdkorneneZasoby, true);
    s.celek->VypoctiVsechnyTabulkoveZasoby();
    SetTabulkovaZasobaDreviny(nullptr);
    EXPECT_TRUE(PocitatOdkorneneZasoby);
    EXPECT_FALSE(kuraBehem);
    EXPECT_EQ(s.radek->KOD, 99);
    EXPECT_EQ(volani, 4);  // the unit, the set, the row and the management unit
}

TEST(ForestElementRoutines, ConvertTheEnumerationsOfTheUnit)
{
    lhp::ScopedRecordingUI ui;
    EXPECT_EQ(StringNaJazyk("rakousko"), Rakousko);
    EXPECT_EQ(StringNaJazyk("Anglicky"), anglicky1);
    EXPECT_EQ(StringNaJazyk("nemecky"), nemecky);
    EXPECT_EQ(StringNaTypZmeny("BylNoveZaveden"), bylNoveZaveden);
    EXPECT_EQ(StringNaTypZmeny("BUDESMAZAN"), BudeSmazan1);
    EXPECT_EQ(TypZmenyNaString(BudeSmazan1), "BudeSmazan");
    EXPECT_EQ(TypZmenyNaString(bylNoveZaveden), "bylNoveZaveden");
    EXPECT_TRUE(ui->Messages().isEmpty());
    EXPECT_EQ(StringNaJazyk("slovensky"), cesky);
    EXPECT_EQ(StringNaTypZmeny("Smazan"), nezmenilse);
    EXPECT_EQ(ui->Messages(), (QStringList{"String \"SLOVENSKY\" není názvem jazyka.",
                                           "Neznám typZmeny =\"smazan\""}));
}

TEST(ForestElementRoutines, ListsAndNames)
{
    QStringList list{"a"};
    PridejDoSeznamuKdyzNeni(list, "a");
    PridejDoSeznamuKdyzNeni(list, "b");
    EXPECT_EQ(list, (QStringList{"a", "b"}));

    QStringList pairs;
    PridejJmenoAHodnotuKdyzNeni(pairs, "1", "x");
    PridejJmenoAHodnotuKdyzNeni(pairs, "  1", "y");
    PridejJmenoAHodnotuKdyzNeni(pairs, "ABCD", "z");
    EXPECT_EQ(pairs, (QStringList{"  1=x", "ABCD=z"}));

    Owned<TRadekTestMN> m(new TRadekTestMN);
    TRadekTest* r = PridejRadek(m.get(), "a1");
    auto* sub = new TRadekTestMN;
    r->AddElement(sub);
    TRadekTest* deep = PridejRadek(sub, "b2");
    JmenaNaVelkaPismena(m.get());
    EXPECT_EQ(r->GetName(), "ODD A1");
    EXPECT_EQ(deep->GetName(), "ODD B2");

    EXPECT_EQ(StringListNaElement(nullptr), nullptr);
    const QStringList lines{"x", "y"};
    Owned<TStringListElement> e(StringListNaElement(&lines));
    ASSERT_EQ(e->GetCount(), 2);
    EXPECT_EQ(e->GetNameAtIndex(1), "y");
}
