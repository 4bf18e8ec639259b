// The forest-unit context over real stores: its data modules, the folders
// it names by the module that loaded it, and the counts over every
// compartment of a DB98 store.
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"

#include "model/E_LesOdd.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr98.h"

#include <gtest/gtest.h>

#include <QFileInfo>

using namespace lhp::fixtures;
using lhp::test::ProstrediUloziste;

namespace {

const QString kPeknaBlbost = QStringLiteral("Pěkná blbost");

QString Slozka(const QString& cesta)
{
    return QFileInfo(cesta).canonicalFilePath();
}

PlanRow Radek(const char* tabulka, QVariantMap hodnoty)
{
    return {QLatin1String(tabulka), std::move(hodnoty), {}};
}

// Two compartments: stand groups with storeys with and without species
// rows, and non-stocked, other-land and other-area rows.
StoreDescription DveOddeleni()
{
    StoreDescription d;
    d.strom = {
        Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {Drevina("SM"), Drevina("BK")})}),
                                               Skupina("1b", {Etaz("1")}),
                                               Radek("BEZLESI.DB", {{"BZL", 1}}),
                                               Radek("JINE_POZ.DB", {{"JP", 1}})})})}),
        Oddeleni(2, {Dilec("a", {Porost("1", {Skupina("2a", {Etaz("1", {Drevina("DB")}),
                                                             Etaz("2", {Drevina("SM"), Drevina("BO")})}),
                                               Radek("BEZLESI.DB", {{"BZL", 1}}),
                                               Radek("BEZLESI.DB", {{"BZL", 2}}),
                                               Radek("OST_POZ.DB", {{"OST", 1}})})}),
                     Dilec("b", {Porost("1", {Skupina("1", {Etaz("1")})})})}),
    };
    return d;
}

// Rows of a table in the description, and storeys without species rows.
int Radku(const std::vector<PlanRow>& radky, const QString& tabulka)
{
    int n = 0;
    for (const PlanRow& r : radky)
        n += (r.tabulka == tabulka ? 1 : 0) + Radku(r.deti, tabulka);
    return n;
}

int EtaziBezDrevin(const std::vector<PlanRow>& radky)
{
    int n = 0;
    for (const PlanRow& r : radky)
        n += (r.tabulka == QLatin1String("ETAZ.DB") && Radku(r.deti, QStringLiteral("DREVINA.DB")) == 0 ? 1 : 0)
             + EtaziBezDrevin(r.deti);
    return n;
}

Owned<TLesniCelek> Db98Celek(const ProstrediUloziste& p)
{
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetTypDatLHP(dir98);
    c->SetadresarObecnychDatLHP(p.Env().data);
    return c;
}

}  // namespace

TEST(UnitStores, FoldersNamedByTheLoadingModule)
{
    {
        SCOPED_TRACE("not loaded");
        Owned<TLesniCelek> c(new TLesniCelek);
        EXPECT_EQ(c->GetZdrojNazev(), kPeknaBlbost);
        EXPECT_EQ(c->GetPHSNazev(), QString());
    }
    {
        SCOPED_TRACE("DB98");
        ProstrediUloziste p({}, &WriteStore);
        auto c = Db98Celek(p);
        ASSERT_NE(c->GetLOvr98(), nullptr);
        EXPECT_EQ(c->GetLOvr98(), c->GetFFOvr98());  // made once
        EXPECT_EQ(c->GetJakBylNacten(), QStringLiteral("Dir98-Paradox"));
        EXPECT_EQ(Slozka(c->GetZdrojNazev()), Slozka(p.Env().data));
        EXPECT_EQ(Slozka(c->GetPHSNazev()), Slozka(p.Env().phs));
        EXPECT_EQ(c->GetPropertyStringByName(QStringLiteral("ZdrojNazev")), c->GetZdrojNazev());
        EXPECT_TRUE(AdresarDatUrcen);  // the module did not ask for its folder
        EXPECT_TRUE(p.Ui().Messages().isEmpty());
    }
    {
        SCOPED_TRACE("SQLite");
        ProstrediUloziste p({}, &WriteSqliteStore);
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(DBlite);
        c->SetadresarObecnychDatLHP(p.Env().data);
        c->FjmenoLite = QFileInfo(p.Env().lite).fileName();
        ASSERT_NE(c->GetLOvr98VCL(), nullptr);
        EXPECT_EQ(c->GetLOvr98VCL()->SouborLHP(), p.Env().data + QStringLiteral("/") + c->FjmenoLite);
        EXPECT_EQ(c->GetJakBylNacten(), QStringLiteral("LITE"));
        EXPECT_EQ(c->GetZdrojNazev(), kPeknaBlbost);
        EXPECT_EQ(c->GetPHSNazev(), p.Env().data);
        p.Ui().Clear();  // the module reports its files as it opens them

        // The DB98 module is not to be asked for under an SQLite unit.
        EXPECT_EQ(c->GetLOvr98(), nullptr);
        EXPECT_EQ(p.Ui().Messages(), QStringList{QStringLiteral("volání LOvr98 nemá nastat")});
        EXPECT_EQ(c->GetJakBylNacten(), QStringLiteral("LITE"));
    }
}

TEST(UnitStores, ReplacingTheDataModule)
{
    ProstrediUloziste p({}, &WriteStore);
    auto c = Db98Celek(p);
    TOvr98* prvni = c->GetLOvr98();
    c->SetJakBylNacten(QString());
    c->SetLOvr98(prvni);  // the same module stays
    EXPECT_EQ(c->GetFFOvr98(), prvni);
    EXPECT_EQ(c->GetJakBylNacten(), QStringLiteral("Dir98-Paradox"));
    c->SetLOvr98(nullptr);  // the old one is freed (the sanitizer watches)
    EXPECT_EQ(c->GetFFOvr98(), nullptr);
    EXPECT_EQ(c->GetZdrojNazev(), kPeknaBlbost);
}

TEST(UnitStores, CountsOverEveryCompartmentOfADb98Store)
{
    const StoreDescription d = DveOddeleni();
    ProstrediUloziste p(d, &WriteStore);
    auto c = Db98Celek(p);
    ASSERT_NE(c->GetLOvr98(), nullptr);

    struct Pripad {
        const char* nazev;
        int32_t (TLesniCelek::*pocet)();
        int ocekavano;
    };
    const int drevin = Radku(d.strom, QStringLiteral("DREVINA.DB"));
    const int holin = EtaziBezDrevin(d.strom);
    ASSERT_EQ(holin, 2);
    const Pripad pripady[] = {
        {"species rows and clearings", &TLesniCelek::PocetDrevinAHolin, drevin + holin},
        {"stand groups", &TLesniCelek::PocetSkupin, Radku(d.strom, QStringLiteral("PS.DB"))},
        {"non-stocked land", &TLesniCelek::PocetBezlesi, Radku(d.strom, QStringLiteral("BEZLESI.DB"))},
        {"other land", &TLesniCelek::PocetJinychPozemku, Radku(d.strom, QStringLiteral("JINE_POZ.DB"))},
        {"other areas", &TLesniCelek::PocetOstatnich, Radku(d.strom, QStringLiteral("OST_POZ.DB"))},
        {"parcel parts of stand groups", &TLesniCelek::PocetCastParcelyVPsk, 0},
    };
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        EXPECT_EQ((c.get()->*pr.pocet)(), pr.ocekavano);
        // Each walk starts from the first compartment again and leaves only
        // the plan root behind.
        EXPECT_EQ((c.get()->*pr.pocet)(), pr.ocekavano);
        EXPECT_EQ(c->GetLHC()->GetOddeleniMN()->GetCount(), 0);
    }
    EXPECT_TRUE(p.Ui().Messages().isEmpty());
}

// The module made for a manager program asks for its data folder itself,
// unless "qmv.ini" says MANAGER=NE (as the store's does), and is made under
// an SQLite unit too.
TEST(UnitStores, ModuleThatAsksForItsFolder)
{
    ProstrediUloziste p({}, &WriteStore);
    auto c = Db98Celek(p);
    c->SetTypDatLHP(DBlite);
    AdresarDatUrcen = true;
    ASSERT_NE(c->GetFLOvr98SManagerem(), nullptr);
    EXPECT_FALSE(AdresarDatUrcen);
    EXPECT_TRUE(p.Ui().SourceRequests().empty());
    EXPECT_EQ(c->GetJakBylNacten(), QStringLiteral("Dir98-Paradox"));
    EXPECT_EQ(Slozka(c->GetZdrojNazev()), Slozka(p.Env().data));
}
