// A forest unit over LHP 160 sets: the part files and their index, the
// first compartment with the header, the sequential walk across the parts,
// and loading by number.
#include "forest_unit/TLesniCelek.h"
#include "forest_base/CiselKruvo.h"
#include "forest_base/Majetky.h"

#include "framework/ValueLists.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "storage/Dtb_les160.h"
#include "tests/support/Lhp160Fixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TempDir.h"
#include "sources/ESeznCelk.h"

#include <gtest/gtest.h>

namespace {

using lhp::test::Lhp160Record;

// A species row of unit 123 in compartment `odd`, sub-compartment `dil`.
Lhp160Record Vet(const char* odd, const char* dil = "a")
{
    return {{QStringLiteral("D2"), QStringLiteral("0")},  {QStringLiteral("D3"), QStringLiteral("00")},
            {QStringLiteral("D4"), QStringLiteral("12")}, {QStringLiteral("D5"), QStringLiteral("3")},
            {QStringLiteral("D7"), QString::fromUtf8(odd)}, {QStringLiteral("D8"), QString::fromUtf8(dil)},
            {QStringLiteral("D10"), QStringLiteral("105")}, {QStringLiteral("D16"), QStringLiteral(" 1 ")},
            {QStringLiteral("D17"), QStringLiteral("0100")}, {QStringLiteral("D18"), QStringLiteral("040")},
            {QStringLiteral("D23"), QStringLiteral("SM ")}};
}

struct Jednotka {
    lhp::test::TempDir dir;
    lhp::test::TempDir program;
    lhp::test::ScopedProgramFolder slozka{program.Path()};
    lhp::ScopedRecordingUI ui;
    Owned<TLesniCelek> c{new TLesniCelek};

    Jednotka()
    {
        lhp::test::WriteLhp160Set(dir.File(QStringLiteral("123.01V")),
                                  {Vet("  1"), Vet("  1", "b"), Vet("  2"), Vet("  2")});
        lhp::test::WriteLhp160Set(dir.File(QStringLiteral("123.03V")), {Vet("  5"), Vet("  5", "c"), Vet("  7")});
        // Another unit's files and a name that is no part file.
        lhp::test::WriteLhp160Set(dir.File(QStringLiteral("456.01V")), {Vet(" 99")});
        lhp::test::WriteLhp160Set(dir.File(QStringLiteral("123.XXV")), {Vet(" 98")});
        c->SetTypDatLHP(LHP160);
        c->SetadresarObecnychDatLHP(dir.Path());
        c->GetLHC()->FLHC_KOD = 123;
    }
    int Aktualni() { return c->GetLHC()->GetOddeleni() ? c->GetLHC()->GetOddeleni()->FODD : -1; }
};

}  // namespace

TEST(Lhp160Unit, PartFiles)
{
    Jednotka j;
    EXPECT_EQ(j.c->MinCisloPolesi160(), 1);
    EXPECT_EQ(j.c->maxCisloPolesi160(), 3);
    j.c->NactiIndexyZVetyLHP();
    TUnivStareLHP* r = j.c->GetUnivStareLHP();
    ASSERT_TRUE(r);
    const struct {
        const char* soubor;
        const char* dalsi;
        bool posledni;
    } pripady[] = {
        {"123.01V", "123.03V", false},
        {"123.02V", "123.03V", false},
        {"123.03V", "", true},
        {"123.V", "", true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.soubor);
        r->FSoubor_LHP = j.dir.File(QString::fromUtf8(p.soubor));
        EXPECT_EQ(j.c->DalsiSouborLHP160(), QString::fromUtf8(p.dalsi));
        EXPECT_EQ(j.c->souborLHPJePosledni(), p.posledni);
    }

    lhp::test::TempDir prazdna;
    j.c->SetadresarObecnychDatLHP(prazdna.Path());
    EXPECT_EQ(j.c->MinCisloPolesi160(), 1000);
    EXPECT_EQ(j.c->maxCisloPolesi160(), -1);
}

// The first compartment brings the index and the header; the walk reads
// every compartment of both parts in order and then ends.
TEST(Lhp160Unit, SequentialWalkAndLoadByNumber)
{
    Jednotka j;
    j.c->nactiPrvniOddeleni();
    EXPECT_EQ(j.c->GetJakBylNacten(), QStringLiteral("LHP160"));
    ASSERT_TRUE(j.c->GetSeznamOddeleni());
    EXPECT_EQ(*j.c->GetSeznamOddeleni(), (QStringList{"  1", "  2", "  5", "  7"}));
    EXPECT_EQ(j.c->GetSeznamLHP160(), (QStringList{"  1=01", "  2=01", "  5=03", "  7=03"}));
    auto* kopie = dynamic_cast<TStringListElement*>(j.c->FindElementName(QStringLiteral("SeznamLHP160_elem")));
    ASSERT_TRUE(kopie);
    QStringList polozky;
    for (int32_t i = 0; i < kopie->GetCount(); ++i)
        polozky << kopie->GetNameAtIndex(i) + QLatin1Char('=') + kopie->GetString(i);
    // The element's items keep their names without the padding blanks.
    EXPECT_EQ(polozky, (QStringList{"1=01", "2=01", "5=03", "7=03"}));
    EXPECT_EQ(j.c->GetLHC()->FLHC_KOD, 123);
    EXPECT_EQ(j.c->GetLHC()->FPUVOD_DAT, QStringLiteral("LHP 160"));

    QList<int> nactene = {j.Aktualni()};
    EXPECT_EQ(j.c->GetLHC()->GetOddeleni()->GetDilecMN()->GetCount(), 2);
    for (int i = 0; i < 10 && !j.c->KonecOddeleni(); ++i) {
        j.c->nactiOddeleni(true);
        nactene << j.Aktualni();
    }
    EXPECT_EQ(nactene, (QList<int>{1, 2, 5, 7}));
    EXPECT_TRUE(j.c->KonecOddeleni());

    TOddeleni* odd = j.c->OddeleniDleCisla1(5);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->FODD, 5);
    EXPECT_EQ(odd->GetDilecMN()->GetCount(), 2);
    EXPECT_EQ(j.Aktualni(), 5);
    EXPECT_FALSE(j.c->OddeleniDleCislaBezTransformace(4));
    // The reading never reached the other unit's or the odd file.
    EXPECT_EQ(j.ui->Messages(),
              QStringList{QStringLiteral("Nebudou načteny položky LHP_OD,LHP_DO,LHC_NAZ z číselníku LHC")});
}

// The owner list of an LHP 160 unit is gathered by stand groups only, over
// every compartment of every part, and looks for no owner table.
TEST(Lhp160Unit, OwnerListByStandGroups)
{
    Jednotka j;
    EXPECT_EQ(j.c->GetAdresarTabulky_TBSepMaj(), QString());
    j.c->NactiSeznamMajitelu();
    TmajetkyMN* majetky = j.c->GetCiselKruvo()->majetkyMN();
    ASSERT_EQ(majetky->GetCount(), 1);
    TMajPoPorostechMN* radky = static_cast<Tmajetky*>(majetky->Get(0))->MajPoPorostechMN();
    QStringList oddeleni;
    for (int32_t i = 0; i < radky->GetCount(); ++i) {
        auto* r = static_cast<TMajPoPorostech*>(radky->Get(i));
        EXPECT_FALSE(r->FJeCely);
        EXPECT_EQ(r->FPSKVsechny, QString());
        oddeleni << QString::number(r->FODD) + r->FDIL;
    }
    EXPECT_EQ(oddeleni, (QStringList{"1a", "1b", "2a", "5a", "5c", "7a"}));
}

// A unit from the catalogue takes the stand groups of a compartment from
// the block table of the map block that draws it; a compartment in no
// block, or a unit opened directly, keeps the groups of its set.
TEST(Lhp160Unit, StandGroupsFromTheCompartmentsMapBlock)
{
    Jednotka j;
    // Compartment 5 again, with groups 1 and 2 in stand 10 of sub-compartment a.
    Lhp160Record skupina1 = Vet("  5"), skupina2 = Vet("  5");
    skupina1[QStringLiteral("D9")] = skupina2[QStringLiteral("D9")] = QStringLiteral("10");
    skupina2[QStringLiteral("D16")] = QStringLiteral(" 2 ");
    lhp::test::WriteLhp160Set(j.dir.File(QStringLiteral("123.03V")), {skupina1, skupina2, Vet("  7")});
    lhp::test::TempDir mapa;
    mapa.MakeDir(QStringLiteral("B1/DET.BLK"));
    lhp::test::WriteDbfFixture(mapa.File(QStringLiteral("B1/DET.BLK/P0110.DBF")),
                               {.fields = QStringLiteral("ODDELENI:N5, DILEC:C3, POROST:C3, SKUPINA:C20"),
                                .rows = {{5, QStringLiteral("a"), QStringLiteral("10"), QStringLiteral("1/2")}}});
    Owned<TpolozkaSeznamuCelku> polozka(new TpolozkaSeznamuCelku);
    polozka->SetAdresarPomDat_SC(mapa.MakeDir(QStringLiteral("pom")));
    polozka->SetAdresarMapy_SC(mapa.Path());
    const auto skupiny = [&j](int odd) {
        int32_t n = 0;
        TOddeleni* o = j.c->OddeleniDleCisla1(odd);
        for (int32_t d = 0; o && d < o->GetDilecMN()->GetCount(); ++d) {
            auto* dil = static_cast<TDilec*>(o->GetDilecMN()->Get(d));
            for (int32_t p = 0; p < dil->GetPorostMN()->GetCount(); ++p)
                n += static_cast<TPorost*>(dil->GetPorostMN()->Get(p))->GetPorostniSkupinaMN()->GetCount();
        }
        return n;
    };
    j.c->nactiPrvniOddeleni();
    const int32_t bezMapy5 = skupiny(5);
    const int32_t bezMapy7 = skupiny(7);
    j.c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
    EXPECT_EQ(j.c->BlokMapyDleOddeleni(5), mapa.File(QStringLiteral("B1")));
    EXPECT_EQ(bezMapy5, 2);
    EXPECT_EQ(skupiny(5), 1);  // groups 1 and 2 drawn as one
    EXPECT_EQ(skupiny(7), bezMapy7);
}
