// The map blocks of a unit from its catalogue item: the compartment list
// and the stand-group set built from the block tables "DET.BLK/P0110.DBF"
// under the map folder, their object-file caches in the auxiliary folder,
// and the lookups of a compartment's and a stand group's block.
#include "forest_unit/EOddBlok.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"

#include "platform/UserInteraction.h"
#include "sources/ESeznCelk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using lhp::test::DbfFixture;
using lhp::test::TempDir;
using lhp::test::WriteDbfFixture;

namespace {

const QString kSDilcem = QStringLiteral("ODDELENI:N5, DILEC:C3, POROST:C3, SKUPINA:C20");
const QString kBezDilce = QStringLiteral("ODDELENI:N5, POROST:C3, SKUPINA:C20");

// A map folder of two blocks:
//   B1 (with DILEC): compartment 12 whole; 13 a/-/1 and 13 b/1/2
//   B2 (without DILEC): 13 stand a group 1 (so 13 a/-/1 again) and 7 c/1 a
class MapovaSlozka : public ::testing::Test {
protected:
    void SetUp() override
    {
        Blok(QStringLiteral("B1"), {kSDilcem,
                                    {{12, "a", "1", "1"},
                                     {12, "a", "1", "2"},
                                     {12, "b", "1", "1"},
                                     {13, "a", "-", "1"},
                                     {13, "b", "1", "2"}}});
        Blok(QStringLiteral("B2"), {kBezDilce, {{13, "a", "1"}, {7, "c", "1 a"}}});
        polozka->SetAdresarPomDat_SC(t.MakeDir(QStringLiteral("pom")));
        polozka->SetAdresarSpolecnychPomDat_SC(t.MakeDir(QStringLiteral("spol")));
        polozka->SetAdresarMapy_SC(t.File(QStringLiteral("mapa")));
        polozka->SetTypMapyLHP_St_SC(QStringLiteral("Topol"));
    }

    void Blok(const QString& jmeno, const DbfFixture& tabulka)
    {
        t.MakeDir(QStringLiteral("mapa/") + jmeno + QStringLiteral("/DET.BLK"));
        WriteDbfFixture(t.File(QStringLiteral("mapa/") + jmeno + QStringLiteral("/DET.BLK/P0110.DBF")), tabulka);
    }

    QString B(const char* blok) const { return t.File(QStringLiteral("mapa/") + QLatin1String(blok)); }
    QString Pom(const QString& soubor) const { return t.File(QStringLiteral("pom/") + soubor); }

    Owned<TLesniCelek> Celek()
    {
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
        return c;
    }

    // "name|SDil|SPor|SPsk|block" per element, in set order.
    static QStringList Prvky(TOddDilPorSkABlokMapyMN* mn)
    {
        QStringList r;
        for (int32_t i = 0; mn && i < mn->GetCount(); ++i) {
            auto* b = static_cast<TOddDilPorSkABlokMapy*>(mn->Get(i));
            r << QStringList{b->GetName(), b->FSDil, b->FSPor, b->FSPsk,
                             QDir(b->FSDirTopolu).dirName()}.join(QLatin1Char('|'));
        }
        return r;
    }

    TempDir t;
    lhp::ScopedRecordingUI ui;
    Owned<TpolozkaSeznamuCelku> polozka{new TpolozkaSeznamuCelku};
};

}  // namespace

TEST_F(MapovaSlozka, StandGroupSetCollapsesWholeCompartmentsAndKeepsSplitOnes)
{
    auto c = Celek();
    EXPECT_EQ(Prvky(c->GetOddDilPorSkABlokMapy()),
              QStringList({"OddSkBlMap 0007***|*|*|*|B2",
                           "OddSkBlMap 0012***|*|*|*|B1",
                           // A group drawn in both blocks: two elements of one name.
                           "OddSkBlMap 0013a-1|a|-|1|B1",
                           "OddSkBlMap 0013a-1|a|-|1|B2",
                           "OddSkBlMap 0013b12|b|1|2|B1"}));
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join('\n').toStdString();
    EXPECT_TRUE(QFile::exists(Pom(QStringLiteral("OddSkBlMapTP.KRU"))));
}

// A map folder whose name holds an apostrophe is read like any other.
TEST_F(MapovaSlozka, MapFolderNamedWithAnApostrophe)
{
    t.MakeDir(QStringLiteral("O'Brien/B1/DET.BLK"));
    WriteDbfFixture(t.File(QStringLiteral("O'Brien/B1/DET.BLK/P0110.DBF")), {kSDilcem, {{12, "a", "1", "1"}}});
    polozka->SetAdresarMapy_SC(t.File(QStringLiteral("O'Brien")));
    auto c = Celek();
    EXPECT_EQ(Prvky(c->GetOddDilPorSkABlokMapy()), QStringList{"OddSkBlMap 0012***|*|*|*|B1"});
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join('\n').toStdString();
}

TEST_F(MapovaSlozka, StandGroupLookupAnswersTheBlock)
{
    struct Pripad {
        int odd;
        const char *dil, *por, *psk;
        const char* blok;  // empty: none
    } const pripady[] = {
        {12, "a", "1", "1", "B1"}, {12, "x", "9", "9", "B1"},  // the whole compartment answers any group
        {13, "a", "-", "1", "B1"},                             // of two elements of one name the first
        {13, "b", "1", "2", "B1"}, {7, "c", "-", "1a", "B2"}, {13, "c", "1", "1", ""}, {99, "a", "1", "1", ""},
    };
    auto c = Celek();
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.odd);
        const QString blok = c->BlokMapyDleOddDilPorSk(p.odd, QLatin1String(p.dil), QLatin1String(p.por),
                                                       QLatin1String(p.psk));
        EXPECT_EQ(blok, *p.blok ? B(p.blok) : QString());
    }
}

TEST_F(MapovaSlozka, CompartmentListKeepsTheFirstBlockAndIsCached)
{
    auto c = Celek();
    const QString blok13 = QString::fromUtf8("Oddeleni  13 je zároveň v bloku ") + B("B2")
                           + QStringLiteral(" i v bloku ") + B("B1");
    EXPECT_EQ(*c->GetOddeleniABlokMapy(),
              QStringList({QStringLiteral("  7=") + B("B2"), QStringLiteral(" 12=") + B("B1"),
                           QStringLiteral(" 13=") + B("B1")}));
    EXPECT_EQ(ui->Messages(), QStringList{blok13});
    EXPECT_NE(c->FindElementName(QStringLiteral("OddeleniABlokMapy_elem")), nullptr);
    for (int odd : {12, 13})
        EXPECT_EQ(c->BlokMapyDleOddeleni(odd), B("B1")) << odd;
    EXPECT_EQ(c->BlokMapyDleOddeleni(14), QString());

    // The next unit reads the list from its object file: no rebuild, no message.
    ui->Clear();
    QDir(t.File(QStringLiteral("mapa"))).removeRecursively();
    auto dalsi = Celek();
    EXPECT_EQ(dalsi->BlokMapyDleOddeleni(7), B("B2"));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(MapBlocks, CompartmentLookupTakesThePlainAndThePaddedName)
{
    for (const char* polozka : {"7=B", "  7=B"}) {
        SCOPED_TRACE(polozka);
        Owned<TLesniCelek> c(new TLesniCelek);
        c->FOddeleniABlokMapy = QStringList{QLatin1String(polozka)};
        EXPECT_EQ(c->BlokMapyDleOddeleni(7), QStringLiteral("B"));
        EXPECT_EQ(c->BlokMapyDleOddeleni(17), QString());
    }
}

// The set's cache is read back only for the map type "TOPOL" (blanks and
// letter case aside); any other type rebuilds from the block tables.
TEST_F(MapovaSlozka, StandGroupCacheIsReadBackForTopolMaps)
{
    const QString sedmicka = QStringLiteral("OddSkBlMap 0007***|*|*|*|B2");
    ASSERT_TRUE(Prvky(Celek()->GetOddDilPorSkABlokMapy()).contains(sedmicka));
    // The map changes: compartment 7 is gone from B2.
    Blok(QStringLiteral("B2"), {kBezDilce, {{13, "a", "1"}}});

    polozka->SetTypMapyLHP_St_SC(QStringLiteral(" to pol"));
    EXPECT_TRUE(Prvky(Celek()->GetOddDilPorSkABlokMapy()).contains(sedmicka));

    polozka->SetTypMapyLHP_St_SC(QStringLiteral("Jiny"));
    EXPECT_FALSE(Prvky(Celek()->GetOddDilPorSkABlokMapy()).contains(sedmicka));
}

// Maps of the program's own format: the set comes from "OddSkBlMap.KRU" and
// answers the block of that format, "*" standing for the map folder.
TEST_F(MapovaSlozka, KruvoMapsAnswerTheirOwnBlocks)
{
    {
        Owned<TOddDilPorSkABlokMapyMN> mn(new TOddDilPorSkABlokMapyMN);
        auto* b = new TOddDilPorSkABlokMapy;
        b->FSOdd = 12;
        b->FSDil = b->FSPor = b->FSPsk = QStringLiteral("*");
        b->FSDirTopolu = QStringLiteral("T");
        b->FSDirKruu = QStringLiteral("*/K12");
        b->SetName(b->JmenoDleOznaceni());
        mn->AddElement(b);
        ASSERT_TRUE(mn->UlozSeDoKruu(Pom(QStringLiteral("OddSkBlMap.KRU")), 0));
    }
    polozka->SetTypMapyLHP_St_SC(QStringLiteral("Kruvo"));
    auto c = Celek();
    EXPECT_TRUE(c->OddDilPorSkABlokMapyExistuje());
    EXPECT_EQ(c->GetOddDilPorSkABlokMapy()->GetCount(), 1);
    EXPECT_EQ(c->BlokMapyDleOddDilPorSk(12, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1")),
              t.File(QStringLiteral("mapa/K12")));
    EXPECT_TRUE(c->HasPropertyByName(QStringLiteral("OddDilPorSkABlokMapy")));
}

TEST_F(MapovaSlozka, UnreadableBlockTableIsReportedAndTheBuildGoesOn)
{
    t.Write(QStringLiteral("mapa/B3/DET.BLK/p0110.dbf"), "not a table");
    auto c = Celek();
    EXPECT_EQ(c->GetOddDilPorSkABlokMapy()->GetCount(), 5);
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Nelze otevrit P0110.")});
    ui->Clear();
    EXPECT_EQ(c->GetOddeleniABlokMapy()->size(), 3);
    EXPECT_TRUE(ui->Messages().contains(QStringLiteral("Nelze otevrit P0110.")));
}

TEST_F(MapovaSlozka, WithoutMapFolderOrCatalogueItemBothIndexesStayEmpty)
{
    polozka->SetAdresarMapy_SC(QString());
    auto c = Celek();
    EXPECT_TRUE(c->GetOddeleniABlokMapy()->isEmpty());
    EXPECT_EQ(c->GetOddDilPorSkABlokMapy()->GetCount(), 0);
    Owned<TLesniCelek> primo(new TLesniCelek);
    primo->SetAdresarMapy(t.File(QStringLiteral("mapa")));
    EXPECT_EQ(primo->GetOddeleniABlokMapy(), nullptr);
    EXPECT_EQ(primo->GetOddDilPorSkABlokMapy(), nullptr);
    for (TLesniCelek* celek : {c.get(), primo.get()}) {
        EXPECT_EQ(celek->BlokMapyDleOddeleni(12), QString());
        EXPECT_EQ(celek->BlokMapyDleOddDilPorSk(12, QStringLiteral("a"), QStringLiteral("1"), QStringLiteral("1")),
                  QString());
    }
    EXPECT_TRUE(QDir(t.File(QStringLiteral("pom"))).isEmpty());
    EXPECT_TRUE(ui->Messages().isEmpty());
}
