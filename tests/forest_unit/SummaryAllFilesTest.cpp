// The unit's whole summary run with every set switched on: the result files
// of a DB98 store and of a store of the older layout, and the progress
// texts around every file.
#include "forest_unit/LesVypoc.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "rules/DrevinyAProbirky.h"

#include <gtest/gtest.h>

#include <QDir>

using namespace lhp::fixtures;

namespace {

// Keeps every line the unit reports through infoEdit, in order, so that OveritTexty can check both
// their presence and the final line.
class Radky : public TPrijemceRadku {
public:
    void ZobrazRadek(const QString& radek) override { radky << radek; }
    QStringList radky;
};

// Two compartments; stands with organisation levels 12/3 and none; storeys
// with cleaning, thinning and regeneration felling, and one afforested.
std::vector<PlanRow> Strom()
{
    // Compartment 1 has two stands with levels 12/3 and one without; compartment 2 holds only
    // storey "0", aged 0, with proposal 1 — the one storey that LUkolyZalesneni is expected to
    // count.
    return {
        Oddeleni(
            1, {Dilec("a",
                      {Porost("1",
                              {Skupina("1",
                                       {Etaz("1", {Drevina("SM"), Navrh(12, "SM", {{"N_Plocha", 0.3}})},
                                             {{"VEK", 15}, {"ETAZ_PP", 2.0}, {"OBMYTI", 100}}),
                                        Etaz("2", {Drevina("BK"), Navrh(11, "BK", {{"N_Plocha", 0.5}})},
                                             {{"VEK", 45}, {"ETAZ_PP", 1.0}, {"OBMYTI", 100}})},
                                       {{"PSK_P", 3.0}})},
                              {{"ORG_UROVEN1", 12}, {"ORG_UROVEN2", 3}}),
                       Porost("2", {Skupina("1",
                                            {Etaz("1", {Drevina("SM"), Navrh(10, "SM", {{"N_Plocha", 1.2}})},
                                                  {{"VEK", 110}, {"ETAZ_PP", 2.0}, {"OBMYTI", 100}, {"OBN_DOBA", 20}})},
                                            {{"PSK_P", 2.0}})})})}),
        Oddeleni(2, {Dilec("a", {Porost("1",
                                        {Skupina("1",
                                                 {Etaz("0", {Navrh(1, "SM", {{"N_Plocha", 0.4}})},
                                                       {{"VEK", 0}, {"ETAZ_PP", 0.4}})},
                                                 {{"PSK_P", 0.4}})},
                                        {{"ORG_UROVEN1", 12}, {"ORG_UROVEN2", 3}})})})};
}

// Every set is switched on by its position, 0 to kPocetSouhrnu − 1, so none is skipped by the run.
void ZapniVse(TLesniCelek& c)
{
    for (int i = 0; i < kPocetSouhrnu; ++i)
        c.SouhrnDlePoradi(i)->SetProvadetVypocet(true);
}

// Names are lower-cased and sorted, so the comparison ignores the case and the order in which the
// files were written.
QStringList Tabulky(const QString& data)
{
    QStringList s;
    for (const QString& f : QDir(data + QStringLiteral("/vypocty")).entryList(QDir::Files))
        if (f.endsWith(QStringLiteral(".db"), Qt::CaseInsensitive))
            s << f.toLower();
    s.sort();
    return s;
}

// With jen97 only the entries marked i97 are kept; the older-layout test pins that count at 35.
QStringList Ocekavane(bool jen97)
{
    QStringList s;
    for (const TSouborSouhrnu& f : kSouborySouhrnu)
        if (!jen97 || f.i97)
            s << QString::fromLatin1(f.soubor).toLower();
    s.sort();
    return s;
}

// Checks the before-text and after-text of every catalogued file, in the older-layout run as well,
// where only the i97 files are written; the very last line must be the closing text.
void OveritTexty(const Radky& r)
{
    for (const TSouborSouhrnu& f : kSouborySouhrnu) {
        EXPECT_TRUE(r.radky.contains(QString::fromUtf8(f.pred))) << f.soubor;
        EXPECT_TRUE(r.radky.contains(QString::fromUtf8(f.po))) << f.soubor;
    }
    EXPECT_EQ(r.radky.last(), QString::fromUtf8("Výsledky uloženy "));
}

}  // namespace

TEST(SummaryAllFiles, Db98UnitWritesEveryResultFile)
{
    lhp::ScopedRecordingUI ui;
    SetSpoctiProcentoTV(&lhp::SpoctiProcentoTV);
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", "Bor"}};
    d.strom = Strom();
    // Writes the described DB98 store with WriteStore; Env() gives its folders.
    lhp::test::ProstrediUloziste p(d, &WriteStore);
    {
        Owned<TLesniCelek> c(new TLesniCelek);
        Radky radky;
        c->infoEdit = &radky;
        // The last argument is false: a DB98 store has PODIL_ET, so the switch for older data is
        // not needed.
        c->NajdiTypDatLHP(false, p.Env().data, false, false, false);
        c->nactiSE();
        ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Dir98-Paradox"));
        ZapniVse(*c);
        // The results are computed first and written afterwards; UlozVypocty writes the .db files
        // into "vypocty".
        c->ProvedVypocty();
        c->UlozVypocty();
        EXPECT_EQ(Tabulky(p.Env().data), Ocekavane(false));
        OveritTexty(radky);

        const QString vypocty = p.Env().data + QStringLiteral("/vypocty/");
        // The two stands of compartment 1 with levels 12/3 in one row, the
        // stand without levels in another, compartment 2 in a third.
        EXPECT_EQ(lhp::VypisTabulky(vypocty + QStringLiteral("OddOrgUr.db")).count(QLatin1Char('\n')), 4);
        // Two newlines mean the column line plus one row: the 110-year storey with its
        // regeneration period.
        const QString tez = lhp::VypisTabulky(vypocty + QStringLiteral("UkolyTez.db"));
        EXPECT_EQ(tez.count(QLatin1Char('\n')), 2) << tez.toStdString();
        EXPECT_TRUE(tez.contains(QStringLiteral("\n0\t0\t1\ta\t2\t 1 \t 1 \t0\t110\t"))) << tez.toStdString();
        const QString tv = lhp::VypisTabulky(vypocty + QStringLiteral("UkTV.db"));
        EXPECT_TRUE(tv.contains(QString::fromUtf8("Prořezavka"))) << tv.toStdString();
        EXPECT_TRUE(tv.contains(QString::fromUtf8("Těž.vych."))) << tv.toStdString();
        // IndexSouhrnu finds the set's position by name.
        EXPECT_EQ(c->SouhrnDlePoradi(IndexSouhrnu("LUkolyZalesneni"))->GetCount(), 1);
    }
    SetSpoctiProcentoTV(nullptr);
}

TEST(SummaryAllFiles, Rid97UnitWritesTheFilesOfItsLayout)
{
    lhp::test::TempDir dir;
    lhp::ScopedRecordingUI ui;
    SetSpoctiProcentoTV(&lhp::SpoctiProcentoTV);
    // The program folder is saved so it can be put back once the older-layout store's own program
    // folder is no longer needed.
    const QString program = lhp::ProgramFolder();
    Rid97Description d;
    d.lhc = {{"LHC_KOD", 305}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM")}, {{"VEK", 50}})})})})})};
    const StoreEnvironment env = WriteRid97Store(dir.Path(), d);
    lhp::SetProgramFolder(env.program);
    {
        Owned<TLesniCelek> c(new TLesniCelek);
        Radky radky;
        c->infoEdit = &radky;
        // The last argument is true because the older layout's storeys have no PODIL_ET.
        c->NajdiTypDatLHP(false, env.data, false, false, true);
        c->nactiSE();
        ASSERT_EQ(c->GetJakBylNacten(), QStringLiteral("Rid97-Paradox"));
        ZapniVse(*c);
        c->ProvedVypocty();
        c->UlozVypocty();
        EXPECT_EQ(Ocekavane(true).size(), 35);
        EXPECT_EQ(Tabulky(env.data), Ocekavane(true));
        OveritTexty(radky);
    }
    lhp::SetProgramFolder(program);
    SetSpoctiProcentoTV(nullptr);
}
