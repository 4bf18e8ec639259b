// The records kept beside a unit in its catalogue item's common folder:
// decision rows and their conversion, the decision and register sets with
// their object files, the owner transformation with its duplicates removed,
// and the correction of the owners' stand lists by the transformation.
#include "forest_unit/ERozhod.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELHEvidence.h"
#include "forest_base/KodPopis.h"
#include "forest_base/Majetky.h"
#include "framework/SystemRoutines.h"
#include "framework/T_saver.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"
#include "sources/ESeznCelk.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using lhp::test::TempDir;

namespace {

// Builds a decision row from its stand key (ODD, DIL, POR, PSK), kind and type. The caller takes
// ownership, either through Owned or by adding the row to a set.
TRadekRozhodnuti* Rozhodnuti(int odd, const char* dil, const char* por, const char* psk, const char* druh, int typ)
{
    auto* r = new TRadekRozhodnuti;
    r->FODD = odd;
    r->FDIL = QLatin1String(dil);
    r->FPOR = QLatin1String(por);
    r->FPSK = QLatin1String(psk);
    r->FDruhRozh = QLatin1String(druh);
    r->FTypRozh = typ;
    return r;
}

}  // namespace

TEST(DecisionRow, ConvertsOldStyleKindsAndFormsItsKeys)
{
    // One conversion case: the kind and type before conversion, the pair expected after
    // kovnertujZRozhodnutiDoDokumentu, and the unique-type key read before conversion.
    struct Pripad {
        const char* druh;
        int typ;
        const char* novyDruh;
        int novyTyp;
        const char* jedinecny;  // before the conversion
    } const pripady[] = {
        {"S", 4, "P", 9, "S4"},  {"S", 1, "R", 6, "S1"},  {"S", 2, "R", 17, "S2"}, {"S", 7, "O", 3, "S7"},
        {"", 3, "R", 13, "S3"},  // an empty kind reads as "S"
        {"R", 4, "R", 4, "R4"},  {"R", 17, "R", 17, "R17"}, {"S", 8, "S", 8, "S8"},  // not in the table
        {" P ", 5, " P ", 5, "P5"},
    };
    // Each case uses a fresh row, so one conversion cannot affect the next. For example, "S",4 has
    // the key "S4" and then becomes "P",9. Pairs not in the table keep their values, and " P "
    // keeps its spaces while its key "P5" drops them.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(std::string(p.druh) + std::to_string(p.typ));
        Owned<TRadekRozhodnuti> r(Rozhodnuti(7, "a", "1", "2", p.druh, p.typ));
        // The key is read before converting because the conversion rewrites FDruhRozh and
        // FTypRozh, and the key is built from them.
        EXPECT_EQ(r->GetJedinecnyTyp(), QLatin1String(p.jedinecny));
        r->kovnertujZRozhodnutiDoDokumentu();
        EXPECT_EQ(r->GetDruhRozh(), QLatin1String(p.novyDruh));
        EXPECT_EQ(r->FTypRozh, p.novyTyp);
    }
    Owned<TRadekRozhodnuti> r(Rozhodnuti(7, "a", "1", "2", "R", 1));
    // The compartment is padded to three characters: 7 gives "   7", followed by DIL "a", POR "1"
    // and PSK "2". The Minus form pads with dashes, and the lookup by property name returns the
    // same text.
    EXPECT_EQ(r->GetOddDilPorPsk(), QStringLiteral("   7a12"));
    EXPECT_EQ(r->GetOddDilPorPskMinus(), QStringLiteral("---7a12"));
    EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("OddDilPorPskMinus")), QStringLiteral("---7a12"));
}

TEST(DecisionRow, TypeDescriptionComesFromTheUnitsCodeLists)
{
    Owned<TLesniCelek> c(new TLesniCelek);
    auto* typy = new TTypRozhodnutiMN;
    // The type list is both added to the unit's code lists and registered as the decision-type
    // list. The row's TypRozh_nazev is looked up through that registration.
    c->GetCiselKruvo()->AddElement(typy);
    c->GetCiselKruvo()->SetTypRozhodnutiMN(typy);
    auto* typ = new TTypRozhodnuti;
    typ->FTyp_Dokum = QStringLiteral("R");
    // The code is stored as " 17" with a leading space, yet the row of type 17 below still finds
    // its description.
    typ->FKod = QStringLiteral(" 17");
    typ->FPopis = QStringLiteral("Rozhodnutí o výjimce");
    typy->AddElement(typ);

    TRadekRozhodnutiMN* mn = c->GetRadekRozhodnutiMN();
    mn->AddElement(Rozhodnuti(1, "a", "1", "1", "R", 17));
    mn->AddElement(Rozhodnuti(1, "a", "1", "1", "R", 18));
    EXPECT_EQ(mn->Get(0)->GetPropertyStringByName(QStringLiteral("TypRozh_nazev")),
              QString::fromUtf8("Rozhodnutí o výjimce"));
    // Type 18 has no entry in the list, so the description is an empty string, not an error.
    EXPECT_EQ(mn->Get(1)->GetPropertyStringByName(QStringLiteral("TypRozh_nazev")), QString());
    Owned<TRadekRozhodnuti> sam(Rozhodnuti(1, "a", "1", "1", "R", 17));
    // A row that belongs to no unit has no code list to consult and answers the literal "nil".
    EXPECT_EQ(sam->GetTypRozh_nazev(), QStringLiteral("nil"));
}

namespace {

// A unit from a catalogue item whose common folder is "spol".
class SpolecnaSlozka : public ::testing::Test {
protected:
    // The temporary directory holds both folders of the catalogue item. The decision, register and
    // transformation files go to the common folder "spol", not to "pom".
    void SetUp() override
    {
        polozka->SetAdresarPomDat_SC(t.MakeDir(QStringLiteral("pom")));
        polozka->SetAdresarSpolecnychPomDat_SC(t.MakeDir(QStringLiteral("spol")));
    }

    // Each call gives a new unit tied to the same catalogue item, so a later unit reads what an
    // earlier one saved.
    Owned<TLesniCelek> Celek()
    {
        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetPolozkaSeznamuCelkuOdkudPochazi(polozka.get());
        return c;
    }

    // The full path of a file in the common folder, used to compare against the sets' file
    // addresses.
    QString Spol(const QString& soubor) const { return t.File(QStringLiteral("spol/") + soubor); }

    TempDir t;
    lhp::ScopedRecordingUI ui;
    // The item outlives every unit made from it, because the units only hold its raw pointer.
    Owned<TpolozkaSeznamuCelku> polozka{new TpolozkaSeznamuCelku};
};

}  // namespace

TEST_F(SpolecnaSlozka, DecisionsAreSavedWithThreeBackupsAndReadOnlyForAnotherComputer)
{
    const QString soubor = Spol(QStringLiteral("Rozhodnu.KRU"));
    {
        auto c = Celek();
        TRadekRozhodnutiMN* mn = c->GetRadekRozhodnutiMN();
        // The set's file address is fixed as soon as the set is first obtained, before any save.
        EXPECT_EQ(mn->FAdresaKruu, soubor);
        mn->AddElement(Rozhodnuti(5, "a", "1", "1", "S", 4));
        c->UlozRadekRozhodnuti();
    }
    ASSERT_TRUE(QFile::exists(soubor));
    {
        auto c = Celek();
        TRadekRozhodnutiMN* mn = c->GetRadekRozhodnutiMN();
        ASSERT_EQ(mn->GetCount(), 1);
        // After loading, no row is current and the set is writable, because no sharing record
        // names another computer yet.
        EXPECT_EQ(mn->GetAktualniPrvek(), nullptr);
        EXPECT_FALSE(mn->GetPouzeCteni());
        EXPECT_EQ(static_cast<TRadekRozhodnuti*>(mn->Get(0))->GetOddDilPorPsk(), QStringLiteral("   5a11"));
        // Four saves over an existing file. The check below expects backups 1 to 3 and no fourth,
        // so the backup chain stops at three.
        for (int i = 0; i < 4; ++i)
            c->UlozRadekRozhodnuti();
    }
    for (int n = 1; n <= 4; ++n)
        EXPECT_EQ(QFile::exists(JmenoZalohyKru(soubor, n)), n <= 3) << n;

    // A sharing record naming another computer makes the next unit open the set read-only. Its
    // save then leaves the file byte for byte unchanged, even though a row was added.
    ZapisZaznamSdileni(soubor, QStringLiteral("JINY-POCITAC"));
    const QByteArray pred = t.Read(QStringLiteral("spol/Rozhodnu.KRU"));
    auto c = Celek();
    EXPECT_TRUE(c->GetRadekRozhodnutiMN()->GetPouzeCteni());
    c->GetRadekRozhodnutiMN()->AddElement(Rozhodnuti(6, "a", "1", "1", "R", 1));
    c->UlozRadekRozhodnuti();
    EXPECT_EQ(t.Read(QStringLiteral("spol/Rozhodnu.KRU")), pred);
}

TEST(Decisions, UnitOpenedDirectlyHasEmptySetsWithoutFiles)
{
    TempDir t;
    lhp::ScopedRecordingUI ui;
    Owned<TLesniCelek> c(new TLesniCelek);
    // GetLHC creates the plan root. Without that call GetRadekLHEvidenceMN returns nullptr, as
    // RegisterNeedsThePlanRoot shows.
    c->GetLHC();
    TRadekRozhodnutiMN* rozhodnuti = c->GetRadekRozhodnutiMN();
    TRadekLHEvidenceMN* evidence = c->GetRadekLHEvidenceMN();
    ASSERT_NE(rozhodnuti, nullptr);
    ASSERT_NE(evidence, nullptr);
    EXPECT_EQ(rozhodnuti->GetCount(), 0);
    // Without a catalogue item there is no folder, so both addresses are empty. The three saves
    // below then write nothing and raise no message.
    EXPECT_EQ(rozhodnuti->FAdresaKruu, QString());
    EXPECT_EQ(evidence->FAdresaKruu, QString());
    // The register set belongs to the plan root, so the unit and the root return the same object.
    EXPECT_EQ(c->GetLHC()->GetRadekLHEvidenceMN(), evidence);
    EXPECT_EQ(c->GetTransforDleMajiteleMN()->GetCount(), 0);
    rozhodnuti->AddElement(Rozhodnuti(1, "a", "1", "1", "R", 1));
    c->UlozRadekRozhodnuti();
    c->UlozRadekLHEvidence();
    c->UlozTransforDleMajitele();
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(Decisions, RegisterNeedsThePlanRoot)
{
    lhp::ScopedRecordingUI ui;
    Owned<TLesniCelek> c(new TLesniCelek);
    EXPECT_EQ(c->GetRadekLHEvidenceMN(), nullptr);
    c->NactiRadekLHEvidence();
    // Both calls report the missing plan root through the user interface, in call order, and the
    // register stays absent.
    EXPECT_EQ(ui->Messages(), QStringList({QStringLiteral("V GetRadekLHEvidenceMN je FLhc=nil"),
                                           QStringLiteral("V NactiRadekLHEvidence je FLhc=nil")}));
}

TEST_F(SpolecnaSlozka, RegisterLivesInThePlanRootWithTheCommonActivityTable)
{
    // The common folder holds the activity code table as a one-row Paradox table keyed on Kod. The
    // register set opens it as ciselVykonPodVykon.
    lhp::test::WriteParadoxFixture(Spol(QStringLiteral("CisEvid.DB")),
                                   {.fields = QStringLiteral("Kod:A4, POPIS:A40, SRAFA:S"),
                                    .keyFields = 1,
                                    .rows = {{QStringLiteral("P1"), QStringLiteral("Prořezávka"), 1}}});
    {
        auto c = Celek();
        c->GetLHC();
        TRadekLHEvidenceMN* mn = c->GetRadekLHEvidenceMN();
        ASSERT_NE(mn, nullptr);
        EXPECT_EQ(c->GetLHC()->GetRadekLHEvidenceMN(), mn);
        EXPECT_EQ(mn->FAdresaKruu, Spol(QStringLiteral("LHEvidence.KRU")));
        EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join('\n').toStdString();
        ASSERT_NE(mn->ciselVykonPodVykon, nullptr);
        EXPECT_EQ(mn->ciselVykonPodVykon->FieldByName(QStringLiteral("POPIS")).AsString(),
                  QString::fromUtf8("Prořezávka"));
        // Adds a row keyed "1" so the save has something to write. The second unit then loads one
        // row with none current, and opens the code table again.
        mn->SetNovyPrvekVzdy(QStringLiteral("1"));
        c->UlozRadekLHEvidence();
    }
    auto c = Celek();
    c->GetLHC();
    TRadekLHEvidenceMN* mn = c->GetRadekLHEvidenceMN();
    EXPECT_EQ(mn->GetCount(), 1);
    EXPECT_EQ(mn->GetAktualniPrvek(), nullptr);
    EXPECT_NE(mn->ciselVykonPodVykon, nullptr);
}

namespace {

// Builds a transformation row. The change defaults to nezmenilse and the stand group to "1".
TTransforDleMajitele* Transformace(int odd, const char* dil, const char* por, int druh, const char* kod,
                                   TTypZmeny zmena = nezmenilse, const char* psk = "1")
{
    auto* r = new TTransforDleMajitele;
    r->FODD = odd;
    r->FDIL = QLatin1String(dil);
    r->FPOR = QLatin1String(por);
    r->FPSK = QLatin1String(psk);
    r->FMAJ_DRUH = druh;
    r->FMAJ_KOD = QLatin1String(kod);
    r->Zmena = zmena;
    return r;
}

// Owners sorted by code: 2/315 holds 5/a/1 and 6/a/1, 1/77 holds 7/a/1.
void Majitele(TLesniCelek& c)
{
    // The new owner set replaces the unit's owners in its code lists, so later corrections work
    // only on the two owners created here.
    auto* mn = new TmajetkyMN;
    c.GetCiselKruvo()->SetmajetkyMN(mn);
    // Each owner gets one stand entry per compartment, with DIL "a" and POR "1". SetNovyPrvekVzdy
    // makes the new entry current, and the code then fills that entry in.
    const auto majitel = [&](const char* druh, const char* kod, std::initializer_list<int> oddeleni) {
        auto* m = new Tmajetky;
        m->SetText(TMajetekText::MAJ_DRUH_C, QLatin1String(druh));
        m->SetText(TMajetekText::MAJ_KOD_C, QLatin1String(kod));
        m->SetName(QLatin1String(kod));
        mn->AddElement(m);
        for (int odd : oddeleni) {
            m->MajPoPorostechMN()->SetNovyPrvekVzdy(QString::number(odd));
            auto* p = static_cast<TMajPoPorostech*>(m->MajPoPorostechMN()->GetAktualniPrvek());
            p->FODD = odd;
            p->FDIL = QStringLiteral("a");
            p->FPOR = QStringLiteral("1");
            p->FMAJ_KOD = QLatin1String(kod);
        }
    };
    majitel("2", "315", {5, 6});
    majitel("1", "77", {7});
}

// The stands of an owner as "ODD/DIL/POR".
QStringList Porosty(TLesniCelek& c, const char* kod)
{
    // Collects the stands of every owner whose code matches, in stored order. An unknown code
    // gives an empty list.
    QStringList r;
    TmajetkyMN* mn = c.GetCiselKruvo()->majetkyMN();
    for (int32_t i = 0; i < mn->GetCount(); ++i) {
        auto* m = static_cast<Tmajetky*>(mn->Get(i));
        if (m->GetMAJ_KOD_C() != QLatin1String(kod))
            continue;
        for (int32_t j = 0; j < m->MajPoPorostechMN()->GetCount(); ++j) {
            auto* p = static_cast<TMajPoPorostech*>(m->MajPoPorostechMN()->Get(j));
            r << QString::number(p->FODD) + QLatin1Char('/') + p->FDIL + QLatin1Char('/') + p->FPOR;
        }
    }
    return r;
}

}  // namespace

// Two rows of one stand: the row naming the stand's present owner stays;
// when no owner lists the stand, one of them stays.
TEST_F(SpolecnaSlozka, LoadedTransformationKeepsOneRowPerStand)
{
    struct Pripad {
        const char* nazev;
        int odd;
        const char *prvni, *druhy;  // owner codes of the two rows
        const char* zustava;
    } const pripady[] = {
        {"first names the present owner", 5, "315", "77", "315"},
        {"second names the present owner", 5, "77", "315", "315"},
        {"no owner lists the stand", 9, "315", "77", nullptr},  // one of them, by the sort
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // The three rows are written straight to TransMaj.KRU with a saver, so the unit's load has
        // to deal with the duplicate pair itself.
        Owned<TTransforDleMajiteleMN> mn(new TTransforDleMajiteleMN);
        mn->AddElement(Transformace(p.odd, "a", "1", 2, p.prvni));
        mn->AddElement(Transformace(p.odd, "a", "1", 2, p.druhy));
        mn->AddElement(Transformace(3, "b", "2", 1, "77"));
        Owned<TSave> saver(TSave::CreateAll(Spol(QStringLiteral("TransMaj.KRU"))));
        saver->SetInput(mn.get());
        saver->DoIt();

        auto c = Celek();
        Majitele(*c);
        TTransforDleMajiteleMN* nacteno = c->GetTransforDleMajiteleMN();
        // Three rows were saved and two are loaded, because the duplicate pair of one stand
        // collapses to one row. The 3/b/2 row sorts first by OddDilPor.
        ASSERT_EQ(nacteno->GetCount(), 2);
        EXPECT_EQ(static_cast<TTransforDleMajitele*>(nacteno->Get(0))->FODD, 3);  // sorted by OddDilPor
        if (p.zustava) {
            // Owner 315 holds 5/a/1 in Majitele, so its row stays in either order. No owner holds
            // compartment 9, so only the count is checked for that case.
            EXPECT_EQ(static_cast<TTransforDleMajitele*>(nacteno->Get(1))->FMAJ_KOD, QLatin1String(p.zustava));
        }
        // The loaded set is registered in the unit, so a lookup by class finds the same object.
        EXPECT_EQ(c->FindElementClass(TTransforDleMajiteleMN::StaticClass()), nacteno);
    }
}

TEST(OwnerTransformation, MovesStandsBetweenOwners)
{
    const QString nenalezen = QString::fromUtf8("Pozor majetek 999 se nepodařilo nalézt v seznamu majitelů");
    struct Pripad {
        const char* nazev;
        // The rows come from a function so that each run builds new rows; the set takes ownership
        // of whatever is added to it.
        std::vector<TTransforDleMajitele*> (*radky)();
        QStringList u315, u77;
        QStringList ovlivnene;
        bool vysledek;
        QStringList zpravy;
    } const pripady[] = {
        {"a stand moves to its new owner",
         [] { return std::vector{Transformace(5, "a", "1", 1, "77", bylNoveZaveden)}; },
         {"6/a/1"}, {"7/a/1", "5/a/1"}, {"315", "77"}, true, {}},
        {"a stand no owner lists, empty POR: added without a message",
         [] { return std::vector{Transformace(8, "b", "", 1, "77", bylNoveZaveden)}; },
         {"5/a/1", "6/a/1"}, {"7/a/1", "8/b/"}, {"77"}, true, {}},
        {"a stand no owner lists, with POR: reported and added",
         [] { return std::vector{Transformace(8, "b", "2", 1, "77", bylNoveZaveden)}; },
         {"5/a/1", "6/a/1"}, {"7/a/1", "8/b/2"}, {"77"}, true,
         {QString::fromUtf8("Porost 8,b,2 v seznamu majitelů.")}},
        {"an unknown new owner stops the correction",
         [] {
             // Unknown new owner 999: stand 5/a/1 has already left 315 but joins nobody. The
             // second row, which would move 7/a/1 to 315, is never applied, so 77 keeps it.
             return std::vector{Transformace(5, "a", "1", 1, "999", bylNoveZaveden),
                                Transformace(7, "a", "1", 2, "315", bylNoveZaveden)};
         },
         {"6/a/1"}, {"7/a/1"}, {"315"}, false, {nenalezen + QString::fromUtf8(" ani na podruhé.")}},
        {"a stand to delete leaves its owner",
         [] { return std::vector{Transformace(6, "a", "1", 2, "315", BudeSmazan1)}; },
         {"5/a/1"}, {"7/a/1"}, {"315"}, true, {}},
        {"a stand to delete of an unknown owner is reported, the rest goes on",
         [] {
             // The unknown owner of the first deletion is reported with " 1." and the result is
             // false. The next row still takes 7/a/1 from 77, which becomes the only affected
             // owner.
             return std::vector{Transformace(6, "a", "1", 2, "999", BudeSmazan1),
                                Transformace(7, "a", "1", 1, "77", BudeSmazan1)};
         },
         {"5/a/1", "6/a/1"}, {}, {"77"}, false, {nenalezen + QStringLiteral(" 1.")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::ScopedRecordingUI ui;
        Owned<TLesniCelek> c(new TLesniCelek);
        Majitele(*c);
        TTransforDleMajiteleMN* mn = c->GetTransforDleMajiteleMN();
        for (TTransforDleMajitele* r : p.radky())
            mn->AddElement(r);
        TmajetkyMN* ovlivnene = nullptr;
        // The result is primed with the opposite of the expected value, so the check proves the
        // call writes it.
        bool vysledek = !p.vysledek;
        QStringList memo;
        c->opravPorMajitelePodlePorTransformace(ovlivnene, vysledek, &memo);
        // The call hands back a new set of affected owners, which the test then owns and frees.
        Owned<TmajetkyMN> drzi(ovlivnene);
        EXPECT_EQ(vysledek, p.vysledek);
        EXPECT_EQ(Porosty(*c, "315"), p.u315);
        EXPECT_EQ(Porosty(*c, "77"), p.u77);
        QStringList kody;
        // The affected owners are compared in the order the correction recorded them.
        for (int32_t i = 0; i < ovlivnene->GetCount(); ++i)
            kody << static_cast<Tmajetky*>(ovlivnene->Get(i))->GetMAJ_KOD_C();
        EXPECT_EQ(kody, p.ovlivnene);
        EXPECT_EQ(ui->Messages(), p.zpravy);
    }
}
