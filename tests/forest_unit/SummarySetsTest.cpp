// The summary sets of a forest unit: the switch, finding rows by key, the
// age-class, stock, rotation and afforestation sets with the normal areas,
// and the driver that feeds a Paradox store's compartments and writes the
// result files into "vypocty".
#include "forest_unit/LesVypoc.h"
#include "forest_unit/NormalniPodilVeku.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/PlanFixture.h"
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "tools/table-dump/TableDump.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>

#include <set>

using namespace lhp::fixtures;

namespace {

// Collects the progress lines a writer or the unit shows, in the order they are shown.
class Radky : public TPrijemceRadku {
public:
    void ZobrazRadek(const QString& radek) override { radky << radek; }
    QStringList radky;
};

// Makes a summary set with its computation switch set as asked, on by default.
template <class M>
Owned<M> Nova(bool zapnuta = true)
{
    Owned<M> m(new M);
    m->SetProvadetVypocet(zapnuta);
    return m;
}

// A compartment of one stand group whose storeys are given as
// (storey, age, area, rotation, period).
struct PopisEtaze {
    const char* etaz;
    int vek;
    double plocha;
    // Rotation and period default to 0 for cases that feed only age classes.
    int obmyti = 0;
    int obnDoba = 0;
};
// Adds compartment 1 with one stand group, then each storey. Etaz() gives the storey added last,
// so its fields are set right after its line. An empty list leaves the group without storeys.
void PridejEtaze(PlanFixture& p, const std::vector<PopisEtaze>& etaze)
{
    p.Pridej(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1a"));
    for (const PopisEtaze& e : etaze) {
        p.Pridej(QStringLiteral("ETAZ ") + QString::fromLatin1(e.etaz));
        p.Etaz()->FVEK = e.vek;
        p.Etaz()->FETAZ_PP = e.plocha;
        p.Etaz()->FOBMYTI = e.obmyti;
        p.Etaz()->FOBN_DOBA = e.obnDoba;
    }
}

// A storey of age 5 with one afforestation row of the kind and area.
void PridejZalesneni(PlanFixture& p, const char* etaz, const char* druh, double plocha)
{
    // Each call adds a storey under the same group, so several afforestation rows can be fed from
    // one plan.
    p.Pridej(QStringLiteral("ETAZ ") + QString::fromLatin1(etaz));
    p.Etaz()->FVEK = 5;
    p.Etaz()->FZAL_DRUH = QString::fromLatin1(druh);
    p.Pridej(QStringLiteral("ZAL JD"));
    // This area is what the row of the storey's kind receives.
    p.Zalesneni()->FZAL_P = plocha;
}

template <class M>
void Pripocti(M& m, TOddeleni* odd)
{
    m.inputOddeleni = odd;
    m.PripoctiOddeleni();
    m.inputOddeleni = nullptr;
}

// The set written into a table file of the folder; the file's records.
std::vector<QVariantList> Zapis(TSouhrnnaMnozina& m, const QString& soubor, Radky* radky = nullptr)
{
    // Resetting the table ends its use of the file before the raw records are read back.
    std::unique_ptr<lhp::Dataset> tb = lhp::NewTable(soubor);
    m.DoTabulky(*tb, radky);
    tb.reset();
    return lhp::test::ReadParadoxRaw(soubor).rows;
}

// SHA-256 of the whole file, or an empty array when the file cannot be opened.
QByteArray Otisk(const QString& soubor)
{
    QFile f(soubor);
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QCryptographicHash::hash(f.readAll(), QCryptographicHash::Sha256);
}

}  // namespace

// ---- the switch, rows and keys ----

TEST(SummarySets, SwitchedOffSetAddsAndWritesNothing)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture p;
    PridejEtaze(p, {{"1", 50, 2.0, 100, 20}});
    // Switched off, the set ignores the compartment it is fed.
    auto m = Nova<TPlochyObmytObnDobaMN>(false);
    Pripocti(*m, p.Oddeleni());
    EXPECT_EQ(m->GetCount(), 0);

    // A file of its name stays as it was.
    const QString soubor = dir.Path() + QStringLiteral("/ObmObnD.db");
    {
        // A switched-on set writes the file first, so there are bytes to compare.
        auto z = Nova<TPlochyObmytObnDobaMN>();
        Pripocti(*z, p.Oddeleni());
        Zapis(*z, soubor);
    }
    const QByteArray pred = Otisk(soubor);
    Radky radky;
    // Writing the switched-off set neither touches the file nor shows a line.
    Zapis(*m, soubor, &radky);
    EXPECT_EQ(Otisk(soubor), pred);
    EXPECT_TRUE(radky.radky.isEmpty());
}

TEST(SummarySets, NothingFedWritesFieldsAndPresetRows)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    auto obmyti = Nova<TPlochyObmytObnDobaMN>();
    const QString s1 = dir.Path() + QStringLiteral("/ObmObnD.db");
    // With nothing fed, the rotation writer still makes the table with its three fields and no
    // records.
    EXPECT_TRUE(Zapis(*obmyti, s1).empty());
    EXPECT_EQ(lhp::test::ReadParadoxRaw(s1).fieldNames, (QStringList{"OBMYTI", "OBN_DOBA", "PLOCHA"}));

    auto zal = Nova<TPlochyZAl_DRUHMN>();
    const QString s2 = dir.Path() + QStringLiteral("/plZAl_DR.db");
    // The afforestation set starts with five rows keyed "1" to "5" with zero area, and writes them
    // even when nothing was fed.
    const auto zaznamy = Zapis(*zal, s2);
    ASSERT_EQ(zaznamy.size(), 5u);
    for (size_t i = 0; i < zaznamy.size(); ++i) {
        EXPECT_EQ(zaznamy[i][0].toString(), QString::number(i + 1));
        EXPECT_EQ(zaznamy[i][1].toDouble(), 0.0);
    }
    const lhp::test::ParadoxRaw raw = lhp::test::ReadParadoxRaw(s2);
    // One key field three characters long; longer kinds are cut to three there, which
    // RefusedRecordIsReportedAndTheWritingGoesOn relies on.
    EXPECT_EQ(raw.keyFields, 1);
    EXPECT_EQ(raw.fieldLengths[0], 3);
    EXPECT_EQ(static_cast<TPlochyZAl_DRUH*>(zal->Get(4))->nZAl_DRUH_nazev,
              QString::fromUtf8("Zalesnění z podsadeb pod porostem"));
}

TEST(SummarySets, WriterShowsItsStepsUnderItsOwnName)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    Radky radky;
    auto zal = Nova<TPlochyZAl_DRUHMN>();
    // The writer shows its own table name, Zal_DR.db, not the file path it was given, and each
    // step line ends in a blank.
    Zapis(*zal, dir.Path() + QStringLiteral("/plZAl_DR.db"), &radky);
    EXPECT_EQ(radky.radky.mid(0, 4), (QStringList{QString::fromUtf8("Tvořím Zal_DR.db "), "Indexuju Zal_DR.db ",
                                                  QString::fromUtf8("Otvírám Zal_DR.db "),
                                                  QString::fromUtf8("Vkládám ZAl_DRUH 1")}));
    EXPECT_EQ(radky.radky.mid(radky.radky.size() - 2), (QStringList{"Pred close Zal_DR.db ", "Za close Zal_DR.db "}));
    // A writer without an index shows the index step all the same.
    Radky r2;
    auto obmyti = Nova<TPlochyObmytObnDobaMN>();
    Zapis(*obmyti, dir.Path() + QStringLiteral("/ObmObnD.db"), &r2);
    EXPECT_TRUE(r2.radky.contains("Indexuju ObmObnD.db "));
}

TEST(SummarySets, KeyDifferingInLetterCaseAddsIntoTheRow)
{
    PlanFixture p;
    // A group without storeys, then two afforestation storeys whose kinds differ only in letter
    // case.
    PridejEtaze(p, {});
    PridejZalesneni(p, "1", "x", 0.5);
    PridejZalesneni(p, "2", "X", 0.5);
    auto m = Nova<TPlochyZAl_DRUHMN>();
    Pripocti(*m, p.Oddeleni());
    // Five preset rows plus one for the kind, so "x" and "X" share row 5 with 0.5 + 0.5 = 1.0.
    ASSERT_EQ(m->GetCount(), 6);
    EXPECT_DOUBLE_EQ(static_cast<TPlochyZAl_DRUH*>(m->Get(5))->nPlocha, 1.0);
}

TEST(SummarySets, UnitMakesSetsOnFirstReadAndDropsThem)
{
    lhp::ScopedRecordingUI ui;
    Owned<TLesniCelek> c(new TLesniCelek);
    auto* vek = dynamic_cast<TPlochyVEK_STMN*>(c->GetPlochyVEK_STMN());
    ASSERT_TRUE(vek);
    // A second read gives the same set, made only once.
    EXPECT_EQ(c->GetPlochyVEK_STMN(), vek);
    EXPECT_FALSE(vek->GetProvadetVypocet());
    // A mark on age row 4 shows whether the next read after smazVypocty starts over.
    vek->Radek(3)->nPlocha = 7;
    c->GetPlochyZAl_DRUHMN();
    // smazVypocty drops the made sets. The next read makes a fresh age set with all 30 rows at
    // zero and a fresh afforestation set with its five preset rows.
    c->smazVypocty();
    auto* znovu = dynamic_cast<TPlochyVEK_STMN*>(c->GetPlochyVEK_STMN());
    ASSERT_TRUE(znovu);
    EXPECT_EQ(znovu->GetCount(), 30);
    EXPECT_EQ(znovu->Radek(3)->nPlocha, 0.0);
    EXPECT_EQ(c->GetPlochyZAl_DRUHMN()->GetCount(), 5);
    // Every property gives a set of its own.
    std::set<TSouhrnnaMnozina*> sady;
// LHP_X runs over every property listed in LHP_SOUHRNNE_MNOZINY, calling each getter once.
// kPocetSouhrnu distinct non-null pointers mean every property gives a set of its own.
#define LHP_X(pole, vlastnost) sady.insert(c->Get##vlastnost());
    LHP_SOUHRNNE_MNOZINY(LHP_X)
#undef LHP_X
    EXPECT_EQ(sady.size(), size_t(kPocetSouhrnu));
    EXPECT_FALSE(sady.count(nullptr));
    // The sets carry their prefixes.
    EXPECT_EQ(c->GetPlochyCilHSDrevMN()->FPredponaName, QStringLiteral("cHSDr"));
    EXPECT_EQ(c->GetLUkolyTV()->FPredponaName, QStringLiteral("UkolyTV"));
}

// ---- age classes and normal areas ----

TEST(SummarySets, NormalWeightOfAnAge)
{
    // Weights in percent for an age under a rotation and regeneration period; the notes beside
    // each case say which rule applies.
    struct Pripad {
        int vek, obmyti, obnDoba;
        double vaha;
    } const pripady[] = {
        {5, 100, 20, 100},     // ten years or less
        {10, 100, 20, 100},
        {295, 100, 5, 100},    // period class 0: nothing regenerates
        {295, 100, 66, 100},   // period class 7
        {95, 100, 20, 75},     // the decade at 81 takes 25 %
        {105, 100, 20, 24.75}, // and the one at 91 67 % more
    };
    for (const Pripad& p : pripady)
        EXPECT_NEAR(NormalniPodilVeku(p.vek, p.obmyti, p.obnDoba), p.vaha, 1e-9)
            << p.vek << " " << p.obmyti << " " << p.obnDoba;
}

TEST(SummarySets, AgeClassOfAStorey)
{
    struct Pripad {
        int vek;
        int trida;  // row that takes the area; 0: none
    } const pripady[] = {{0, 0}, {1, 1}, {10, 1}, {11, 2}, {170, 17}, {171, 18}, {300, 30}, {305, 30}};
    // Traced: the class is the age in decades rounded up, so 1 to 10 fall in class 1, 11 in class
    // 2 and 171 in class 18. Ages past 300 stay in class 30, and age 0 feeds no class.
    for (const Pripad& p : pripady) {
        PlanFixture f;
        PridejEtaze(f, {{"1", p.vek, 2.5}});
        auto m = Nova<TPlochyVEK_STMN>();
        Pripocti(*m, f.Oddeleni());
        ASSERT_EQ(m->GetCount(), 30);
        // Exactly one of the 30 rows takes the 2.5 ha.
        for (int i = 0; i < 30; ++i)
            EXPECT_EQ(m->Radek(i)->nPlocha, i + 1 == p.trida ? 2.5 : 0.0) << p.vek << " class " << i + 1;
    }
}

TEST(SummarySets, NormalAreasSpreadAndClassesAboveSeventeenFolded)
{
    // 3 ha of rotation 100 with period 5 (every weight 100) feed the
    // rotations; 0.5 ha of age 305 the age classes.
    PlanFixture f, g;
    // The rotation set is fed from plan f and the age set from plan g, so each gets only its own
    // storey.
    PridejEtaze(f, {{"1", 0, 3.0, 100, 5}});
    PridejEtaze(g, {{"1", 305, 0.5}});
    auto obmyti = Nova<TPlochyObmytObnDobaMN>();
    auto vek = Nova<TPlochyVEK_STMN>();
    Pripocti(*obmyti, f.Oddeleni());
    Pripocti(*vek, g.Oddeleni());
    ASSERT_EQ(obmyti->GetCount(), 1);
    // Age 305 lands in row 30 before the fold.
    EXPECT_EQ(vek->Radek(29)->nPlocha, 0.5);
    // Traced: 3 ha spread over 30 classes gives 0.1 each. Classes 17 to 30 fold into row 17, so
    // its normal area is 14 × 0.1 = 1.4, and the 0.5 ha of row 30 moves there, leaving 17 rows.
    obmyti->DoplnNormalituDoPlochyVEK_ST(vek.get());
    ASSERT_EQ(vek->GetCount(), 17);
    for (int i = 0; i < 16; ++i) {
        EXPECT_NEAR(vek->Radek(i)->NormalniPlocha, 0.1, 1e-12);
        // Rows 1 to 16 hold no area, so their ratio is 0.
        EXPECT_EQ(vek->Radek(i)->PodilKNormalite, 0.0);
    }
    TPlochyVEK_ST* r17 = vek->Radek(16);
    EXPECT_EQ(r17->nVEK_ST, 17);
    EXPECT_DOUBLE_EQ(r17->nPlocha, 0.5);
    EXPECT_NEAR(r17->NormalniPlocha, 1.4, 1e-12);
    // The ratio of the folded areas, not the sum of fourteen ratios.
    EXPECT_NEAR(r17->PodilKNormalite, 0.5 / 1.4, 1e-12);
    // A second completion keeps 17 rows and the same values, so it does not fold again.
    obmyti->DoplnNormalituDoPlochyVEK_ST(vek.get());
    ASSERT_EQ(vek->GetCount(), 17);
    EXPECT_NEAR(vek->Radek(16)->NormalniPlocha, 1.4, 1e-12);
    EXPECT_NEAR(vek->Radek(16)->PodilKNormalite, 0.5 / 1.4, 1e-12);
}

TEST(SummarySets, ClassWithoutNormalAreaHasNoRatio)
{
    PlanFixture f;
    // Age 45 puts 1 ha into class 5. With no rotation fed there is no normal area, and the ratio
    // is then 0.
    PridejEtaze(f, {{"1", 45, 1.0}});
    auto obmyti = Nova<TPlochyObmytObnDobaMN>();
    auto vek = Nova<TPlochyVEK_STMN>();
    Pripocti(*vek, f.Oddeleni());
    obmyti->DoplnNormalituDoPlochyVEK_ST(vek.get());
    EXPECT_EQ(vek->Radek(4)->nPlocha, 1.0);
    EXPECT_EQ(vek->Radek(4)->NormalniPlocha, 0.0);
    EXPECT_EQ(vek->Radek(4)->PodilKNormalite, 0.0);
}

TEST(SummarySets, StockPerSpeciesAndAgeClass)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    TStrazOdkorneni sKurou(false);
    PlanFixture f;
    // Storey 1 is 200 years old, class 20, which the table shows in its last class column,
    // VEK_ST17.
    PridejEtaze(f, {{"1", 200, 1.0}});
    f.Pridej(QStringLiteral("DR SM"));
    f.Drevina()->FDR_ZAS_CEL = 120;
    f.Pridej(QStringLiteral("DR BK"));
    f.Drevina()->FDR_ZAS_CEL = 30;
    f.Pridej(QStringLiteral("ETAZ 2"));
    f.Etaz()->FVEK = 15;
    f.Pridej(QStringLiteral("DR SM"));
    f.Drevina()->FDR_ZAS_CEL = 40;
    f.Pridej(QStringLiteral("ETAZ 3"));  // age 0: adds nothing
    f.Pridej(QStringLiteral("DR SM"));
    f.Drevina()->FDR_ZAS_CEL = 999;
    auto m = Nova<TKubikyVEK_STdrevMN>();
    Pripocti(*m, f.Oddeleni());
    const auto zaznamy = Zapis(*m, dir.Path() + QStringLiteral("/KubVekDr.db"));
    // Two records, one per species, with SM first.
    ASSERT_EQ(zaznamy.size(), 2u);
    const QVariantList& sm = zaznamy[0];
    EXPECT_EQ(sm[0].toString().trimmed(), QStringLiteral("SM"));
    EXPECT_EQ(sm[2].toDouble(), 40.0);   // VEK_ST2
    EXPECT_EQ(sm[17].toDouble(), 120.0); // VEK_ST17
    // 120 + 40 = 160 in the total column; storey 3's 999 is left out.
    EXPECT_EQ(sm[18].toDouble(), 160.0); // Celkem
    EXPECT_EQ(zaznamy[1][17].toDouble(), 30.0);
    EXPECT_EQ(zaznamy[1][18].toDouble(), 30.0);
}

TEST(SummarySets, RotationRowsSharedAndWrittenInOrder)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    PlanFixture f;
    // Storeys 1 and 3 share rotation 100 and period 20, while storey 2 has 90 and 10.
    PridejEtaze(f, {{"1", 50, 1.0, 100, 20}, {"2", 50, 2.0, 90, 10}, {"3", 50, 0.5, 100, 20}});
    auto m = Nova<TPlochyObmytObnDobaMN>();
    Pripocti(*m, f.Oddeleni());
    // A row's name joins its prefix with its rotation and period.
    EXPECT_EQ(m->Get(0)->GetName(), QStringLiteral("ObmytObnD 100_20"));
    // Traced: the shared row takes 1.0 + 0.5 = 1.5, and the written records put 90 before 100
    // although 100 was met first.
    const auto z = Zapis(*m, dir.Path() + QStringLiteral("/ObmObnD.db"));
    ASSERT_EQ(z.size(), 2u);
    EXPECT_EQ(z[0], (QVariantList{90, 10, 2.0}));
    EXPECT_EQ(z[1], (QVariantList{100, 20, 1.5}));
}

TEST(SummarySets, AfforestationAboveAThousandthByKind)
{
    PlanFixture f;
    PridejEtaze(f, {});
    // Kind 1 with 0.001 ha, not above a thousandth, adds nothing; 0.75 ha of the same kind does.
    PridejZalesneni(f, "1", "1", 0.001);
    PridejZalesneni(f, "2", "7", 0.25);
    PridejZalesneni(f, "3", "1", 0.75);
    auto m = Nova<TPlochyZAl_DRUHMN>();
    Pripocti(*m, f.Oddeleni());
    // Kind 7 is not preset, so it gets a sixth row with no name.
    ASSERT_EQ(m->GetCount(), 6);
    EXPECT_DOUBLE_EQ(static_cast<TPlochyZAl_DRUH*>(m->Get(0))->nPlocha, 0.75);
    auto* sedmy = static_cast<TPlochyZAl_DRUH*>(m->Get(5));
    EXPECT_EQ(sedmy->nZAl_DRUH, QStringLiteral("7"));
    EXPECT_TRUE(sedmy->nZAl_DRUH_nazev.isEmpty());
    EXPECT_DOUBLE_EQ(sedmy->nPlocha, 0.25);
}

// ---- the driver over a Paradox store ----

namespace {

// The four files written by the sets that ZapniSady switches on.
const QStringList kSoubory{"plVek.db", "KubVekDr.db", "ObmObnD.db", "plZAl_DR.db"};

// Traced for the driver: storey 1 (age 305, 3 ha, 100/20) folds into age row 17 and the 100/20
// rotation row. Storey 2 (age 5, 1 ha, 90/5) goes to age row 1 and the 90/5 row. The proposal with
// 7 adds a sixth afforestation row.
StoreDescription Db98Jednotka()
{
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", "Bor"}};
    d.strom = {Oddeleni(
        1, {Dilec("a", {Porost("1", {Skupina("1a", {
                                              Etaz("1", {Drevina("SM"), Navrh(1, "SM", {{"N_Plocha", 0.4}})},
                                                   {{"VEK", 305}, {"ETAZ_PP", 3.0}, {"OBMYTI", 100}, {"OBN_DOBA", 20}}),
                                              Etaz("2", {Drevina("BK"), Navrh(7, "BK", {{"N_Plocha", 0.2}})},
                                                   {{"VEK", 5}, {"ETAZ_PP", 1.0}, {"OBMYTI", 90}, {"OBN_DOBA", 5}}),
                                          })})})})};
    return d;
}

// Switches on just these four sets; the unit's other sets stay off and write no file.
void ZapniSady(TLesniCelek& c)
{
    for (TSouhrnnaMnozina* m : {c.GetPlochyVEK_STMN(), c.GetKubikyVEK_STdrevMN(), c.GetPlochyObmytObnDobaMN(),
                                c.GetPlochyZAl_DRUHMN()})
        m->SetProvadetVypocet(true);
}

// The files of the data folder's vypocty subfolder, sorted by name.
QStringList SouboryVypoctu(const QString& data)
{
    return QDir(data + QStringLiteral("/vypocty")).entryList(QDir::Files, QDir::Name);
}

}  // namespace

TEST(SummaryDriver, Db98UnitWritesTheFourTablesWithTheirProgress)
{
    lhp::test::ProstrediUloziste p(Db98Jednotka(), &WriteStore);
    Owned<TLesniCelek> c(new TLesniCelek);
    Radky radky;
    c->infoEdit = &radky;
    // Finds the store kind in the data folder; nactiSE then loads the unit from it.
    c->NajdiTypDatLHP(false, p.Env().data, false, false, false);
    c->nactiSE();
    ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Dir98-Paradox"));
    ZapniSady(*c);
    // ProvedVypocty feeds each compartment and leaves the unit with none loaded.
    c->ProvedVypocty();
    EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Zpracovávám oddělení 1 do tabulky ttt8.db")));
    EXPECT_EQ(c->GetLHC()->GetOddeleniMN()->GetCount(), 0);
    c->UlozVypocty();
    QStringList ocekavane = kSoubory;
    // Both lists are sorted ignoring case, since the folder listing's order depends on letter
    // case.
    ocekavane.sort(Qt::CaseInsensitive);
    QStringList soubory;
    for (const QString& s : SouboryVypoctu(p.Env().data))
        if (s.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
            soubory << s;
    soubory.sort(Qt::CaseInsensitive);
    EXPECT_EQ(soubory, ocekavane);
    const QString vypocty = p.Env().data + QStringLiteral("/vypocty/");
    const auto vek = lhp::test::ReadParadoxRaw(vypocty + QStringLiteral("plVek.db")).rows;
    // 17 age rows after the fold: 1 ha in row 1 from age 5 and 3 ha in row 17 from age 305.
    ASSERT_EQ(vek.size(), 17u);
    EXPECT_DOUBLE_EQ(vek[0][1].toDouble(), 1.0);
    EXPECT_DOUBLE_EQ(vek[16][1].toDouble(), 3.0);
    const auto zal = lhp::test::ReadParadoxRaw(vypocty + QStringLiteral("plZAl_DR.db"), true).rows;
    ASSERT_EQ(zal.size(), 6u);
    EXPECT_EQ(zal[5][0].toString(), QStringLiteral("7"));
    // Rotation 90 before 100, whatever the order met.
    EXPECT_EQ(lhp::VypisTabulky(vypocty + QStringLiteral("ObmObnD.db")),
              QStringLiteral("OBMYTI:I\tOBN_DOBA:I\tPLOCHA:N\n90\t5\t1\n100\t20\t3\n"));
    // Both texts of every one of the 56 files, and the end.
    EXPECT_EQ(radky.radky.count(QString::fromUtf8("Ukládám 3333.db ")), 2);
    EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Ruším TbSkOchrPrir ")));
    EXPECT_EQ(radky.radky.last(), QString::fromUtf8("Výsledky uloženy "));

    // A second writing without a reset gives the same age classes (compared by
    // content: the file header carries the time of writing).
    const QString prvni = lhp::VypisTabulky(vypocty + QStringLiteral("plVek.db"));
    // Written again without smazVypocty in between.
    c->UlozVypocty();
    EXPECT_EQ(lhp::VypisTabulky(vypocty + QStringLiteral("plVek.db")), prvni);
}

TEST(SummaryDriver, Rid97UnitWritesNoneOfTheFour)
{
    lhp::test::TempDir dir;
    lhp::ScopedRecordingUI ui;
    // The program folder is global, so it is saved here and set back after the block.
    const QString program = lhp::ProgramFolder();
    Rid97Description d;
    d.lhc = {{"LHC_KOD", 305}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {Drevina("SM")}, {{"VEK", 50}})})})})})};
    const StoreEnvironment env = WriteRid97Store(dir.Path(), d);
    // The Rid97 store comes with its own program folder, which the store writer returns along with
    // the data folder.
    lhp::SetProgramFolder(env.program);
    {
        Owned<TLesniCelek> c(new TLesniCelek);
        Radky radky;
        c->infoEdit = &radky;
        c->NajdiTypDatLHP(false, env.data, false, false, true);
        c->nactiSE();
        ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Rid97-Paradox"));
        ZapniSady(*c);
        c->ProvedVypocty();
        EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Zpracovávám oddělení 1 do tabulky ttt8.db")));
        // The sets are fed: the one storey makes a rotation row.
        EXPECT_EQ(c->GetPlochyObmytObnDobaMN()->GetCount(), 1);
        // Writing makes the vypocty folder but none of the four files, while the progress still
        // shows the unit's saving and dropping steps.
        c->UlozVypocty();
        EXPECT_TRUE(QDir(env.data + QStringLiteral("/vypocty")).exists());
        EXPECT_TRUE(SouboryVypoctu(env.data).isEmpty());
        EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Ukládám 3333.db ")));
        EXPECT_TRUE(radky.radky.contains(QString::fromUtf8("Ruším TbPlochyZAl_DRUH ")));
    }
    lhp::SetProgramFolder(program);
}

TEST(SummaryDriver, OtherStoreFeedsAndWritesNothing)
{
    lhp::ScopedRecordingUI ui;
    // A unit with no store loaded.
    Owned<TLesniCelek> c(new TLesniCelek);
    ZapniSady(*c);
    c->ProvedVypocty();
    c->UlozVypocty();
    // No rotation row, since no compartment was fed.
    EXPECT_EQ(c->GetPlochyObmytObnDobaMN()->GetCount(), 0);
    // The completion of the normal areas still ran.
    EXPECT_EQ(c->GetPlochyVEK_STMN()->GetCount(), 17);
}

TEST(SummaryDriver, RefusedRecordIsReportedAndTheWritingGoesOn)
{
    lhp::test::ProstrediUloziste p(Db98Jednotka(), &WriteStore);
    Owned<TLesniCelek> c(new TLesniCelek);
    c->NajdiTypDatLHP(false, p.Env().data, false, false, false);
    c->nactiSE();
    ZapniSady(*c);
    // Kinds longer than the key field: both become "100" there.
    PlanFixture f;
    PridejEtaze(f, {});
    PridejZalesneni(f, "1", "1001", 0.5);
    PridejZalesneni(f, "2", "1002", 0.5);
    // The unit's own afforestation set is fed from a separate plan, without ProvedVypocty.
    auto* zal = c->GetPlochyZAl_DRUHMN();
    Pripocti(*zal, f.Oddeleni());
    Radky radky;
    c->infoEdit = &radky;
    c->UlozVypocty();
    const auto z = lhp::test::ReadParadoxRaw(p.Env().data + QStringLiteral("/vypocty/plZAl_DR.db")).rows;
    QStringList klice;
    for (const QVariantList& r : z)
        klice << r[0].toString();
    klice.sort();
    // Keys "1" to "5" from the preset rows plus one "100"; the second "100" record is not stored.
    EXPECT_EQ(klice, (QStringList{"1", "100", "2", "3", "4", "5"}));
    QStringList hlaseni;
    for (const QString& h : p.Ui().Messages())
        if (h.contains(QStringLiteral("nebyl uložen")))
            hlaseni << h;
    // One report, naming the table and the refused kind.
    ASSERT_EQ(hlaseni.size(), 1);
    EXPECT_TRUE(hlaseni[0].contains(QStringLiteral("Zal_DR.db")));
    EXPECT_TRUE(hlaseni[0].contains(QStringLiteral("ZAl_DRUH 1002")));
    // The writing still reaches its final line.
    EXPECT_EQ(radky.radky.last(), QString::fromUtf8("Výsledky uloženy "));
}

TEST(SummaryDriver, DatabaseErrorEndsTheWritingAndKeepsEarlierFiles)
{
    lhp::test::ProstrediUloziste p(Db98Jednotka(), &WriteStore);
    Owned<TLesniCelek> c(new TLesniCelek);
    c->NajdiTypDatLHP(false, p.Env().data, false, false, false);
    c->nactiSE();
    ZapniSady(*c);
    // Feeding runs as usual; the failure comes only when writing.
    c->ProvedVypocty();
    // A folder in the place of the rotation table: that table cannot be made.
    const QString vypocty = p.Env().data + QStringLiteral("/vypocty");
    ASSERT_TRUE(QDir().mkpath(vypocty + QStringLiteral("/ObmObnD.db")));
    // The database error ends the writing. plVek.db and KubVekDr.db, written before it, stay, and
    // plZAl_DR.db, which comes after it, is never made.
    EXPECT_THROW(c->UlozVypocty(), EDatabaseError);
    EXPECT_EQ(SouboryVypoctu(p.Env().data).filter(QStringLiteral(".db"), Qt::CaseInsensitive),
              (QStringList{"KubVekDr.db", "plVek.db"}));
}
