// Child sets of a storey read back from an object file: the species set by
// its name, another set when it is the only one of its class.
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/model/ModelTest.h"
#include "tests/support/TempDir.h"

namespace {

using LoadedSets = ModelTest;

// The storey's children of exactly that class.
std::vector<TElement*> DetiTridy(TEntity* e, const TClass* trida)
{
    std::vector<TElement*> deti;
    for (int32_t i = 0; i < e->GetCount(); ++i)
        if (e->Get(i)->ClassType() == trida)
            deti.push_back(e->Get(i));
    return deti;
}

// The storey written into an object file and read back.
Owned<TEtaz> ZnovuNactena(TEtaz* etaz)
{
    lhp::test::TempDir dir;
    const QString soubor = dir.File("etaz.Kru");
    EXPECT_TRUE(etaz->UlozSeDoKruu(soubor, 0));
    auto* nactena = dynamic_cast<TEtaz*>(NactiZKruu(soubor, true));
    EXPECT_TRUE(nactena);
    return Owned<TEtaz>(nactena);
}

}  // namespace

TEST_F(LoadedSets, ALoadedStoreyReturnsItsSpeciesSetWithTheRows)
{
    lhp::ScopedRecordingUI ui;
    Owned<TEtaz> etaz(new TEtaz);
    etaz->GetDrevinaMN()->SetNovyPrvek("SM");
    etaz->GetDrevinaMN()->SetNovyPrvek("BK");
    Owned<TEtaz> nactena = ZnovuNactena(etaz.get());
    ASSERT_TRUE(nactena);
    const std::vector<TElement*> sady = DetiTridy(nactena.get(), TDrevinaMN::StaticClass());
    ASSERT_EQ(sady.size(), 1u);
    EXPECT_EQ(nactena->GetDrevinaMN(), sady[0]);
    EXPECT_EQ(Jmena(nactena->GetDrevinaMN()), (QStringList{"DREV SM", "DREV BK"}));
    // The twin set is another one, made new.
    EXPECT_NE(nactena->GetSmazanyDrevinaMN(), sady[0]);
    EXPECT_EQ(nactena->GetSmazanyDrevinaMN()->GetCount(), 0);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST_F(LoadedSets, TheOnlyLoadedAfforestationSetIsTakenOver)
{
    lhp::ScopedRecordingUI ui;
    Owned<TEtaz> etaz(new TEtaz);
    etaz->GetZalesneniMN()->SetNovyPrvek("JD");
    Owned<TEtaz> nactena = ZnovuNactena(etaz.get());
    ASSERT_TRUE(nactena);
    const std::vector<TElement*> sady = DetiTridy(nactena.get(), TZalesneniMN::StaticClass());
    ASSERT_EQ(sady.size(), 1u);
    EXPECT_EQ(nactena->GetZalesneniMN(), sady[0]);
    EXPECT_EQ(Jmena(nactena->GetZalesneniMN()), QStringList{"ZAL JD"});
    EXPECT_EQ(DetiTridy(nactena.get(), TZalesneniMN::StaticClass()).size(), 1u);
}

TEST_F(LoadedSets, ASetWithItsTwinLeavesBothAndMakesANewSet)
{
    lhp::ScopedRecordingUI ui;
    Owned<TEtaz> etaz(new TEtaz);
    etaz->GetZalesneniMN()->SetNovyPrvek("JD");
    etaz->GetSmazanyZalesneniMN()->SetNovyPrvek("BK");
    Owned<TEtaz> nactena = ZnovuNactena(etaz.get());
    ASSERT_TRUE(nactena);
    const std::vector<TElement*> nactene = DetiTridy(nactena.get(), TZalesneniMN::StaticClass());
    ASSERT_EQ(nactene.size(), 2u);
    TZalesneniMN* nova = nactena->GetZalesneniMN();
    EXPECT_EQ(nova->GetCount(), 0);
    EXPECT_NE(nova, nactene[0]);
    EXPECT_NE(nova, nactene[1]);
    EXPECT_EQ(DetiTridy(nactena.get(), TZalesneniMN::StaticClass()).size(), 3u);
    EXPECT_GE(nactena->IndexOf(nactene[0]), 0);
    EXPECT_GE(nactena->IndexOf(nactene[1]), 0);
}

TEST_F(LoadedSets, TheSpeciesSetAndItsTwinAreNeverOneSet)
{
    lhp::ScopedRecordingUI ui;
    Owned<TEtaz> etaz(new TEtaz);
    etaz->GetDrevinaMN()->SetNovyPrvek("SM");
    Owned<TEtaz> nactena = ZnovuNactena(etaz.get());
    ASSERT_TRUE(nactena);
    // The twin reader comes first and takes the only loaded set of its
    // class; the species reader then finds that set held and makes its own.
    TDrevinaMN* smazane = nactena->GetSmazanyDrevinaMN();
    TDrevinaMN* dreviny = nactena->GetDrevinaMN();
    EXPECT_NE(dreviny, smazane);
    EXPECT_EQ(Jmena(smazane), QStringList{"DREV SM"});
    EXPECT_EQ(dreviny->GetCount(), 0);
}
