// The store fixture builder: what it writes reads back through the dataset
// layer, plain and encrypted, with the IDs, links and counters the stores
// hand out; and the catalogue's layouts by edition.
#include "tests/fixtures/store/StoreFixture.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "storage/Db98Katalog.h"

#include <gtest/gtest.h>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Oddeleni 1 holds Dilec a with Porost 1, which carries two POR_POZN rows, a ZvlSt.DB row and
// Skupina 1a with one Etaz of two Drevina and two Navrh; Oddeleni 2 holds an empty Dilec b.
StoreDescription Strom()
{
    StoreDescription d;
    d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", QString::fromUtf8("Žďár")}};
    d.strom = {
        Oddeleni(1, {Dilec("a", {Porost("1",
                                        {{QStringLiteral("POR_POZN.DB"), {{"POZNAMKA", "první"}}, {}},
                                         {QStringLiteral("POR_POZN.DB"), {{"POZNAMKA", "druhá"}}, {}},
                                         {QStringLiteral("ZvlSt.DB"), {{"ZVL_STATUT", "11"}}, {}},
                                         Skupina("1a", {Etaz("1", {Drevina("SM", {Poskozeni(1, 2)}),
                                                                   Drevina("BK"), Navrh(10, "SM"), Navrh(3, "BK")})})})})}),
        Oddeleni(2, {Dilec("b")}),
    };
    return d;
}

// Rows of a table read through the dataset layer: the named columns joined.
QStringList Cti(const QString& soubor, const QString& sloupce)
{
    // Reads through the dataset layer rather than the raw Paradox reader, so an encrypted table
    // needs the plan password in the session.
    auto t = NewTable(soubor);
    t->Open();
    QStringList out;
    for (t->First(); !t->Eof(); t->Next()) {
        QStringList r;
        // Names are split on commas and trimmed, so "ID, VAZBA" may carry spaces.
        for (const QString& s : sloupce.split(QLatin1Char(',')))
            r << t->FieldByName(s.trimmed()).AsString();
        // For example ID 1, VAZBA 1 and ODD 1 give "1|1|1".
        out << r.join(QLatin1Char('|'));
    }
    return out;
}

}  // namespace

TEST(StoreFixture, TreeReadsBackWithIdsLinksAndCounters)
{
    // The same tree is written and checked once plain and once encrypted.
    for (bool sifrovat : {false, true}) {
        SCOPED_TRACE(sifrovat);
        TempDir dir;
        StoreDescription d = Strom();
        d.sifrovat = sifrovat;
        const StoreEnvironment env = WriteStore(dir.Path(), d);
        const auto cesta = [&](const char* t) { return env.data + QLatin1Char('/') + QLatin1String(t); };
        // The raw reader shows the encryption flag without any password.
        EXPECT_EQ(ReadParadoxRaw(cesta("NAVRH.DB")).encryption != 0, sifrovat);
        // Added before reading through the dataset layer and removed again further down, before
        // the refused read of the encrypted case.
        Session().AddPassword(PlanPassword());
        EXPECT_EQ(Cti(cesta("LHC.DB"), "ID, LHC_KOD, LHC_NAZ"), QStringList({QString::fromUtf8("1|711|Žďár")}));
        // VAZBA points at the parent row's ID: both Oddeleni rows link to LHC row 1, and the Dilec
        // rows link to Oddeleni 1 and 2.
        EXPECT_EQ(Cti(cesta("ODDELENI.DB"), "ID, VAZBA, ODD"), QStringList({"1|1|1", "2|1|2"}));
        EXPECT_EQ(Cti(cesta("DILEC.DB"), "ID, VAZBA, DIL"), QStringList({"1|1|a", "2|2|b"}));
        // POR_POZN numbers its rows from 0, the other tables from 1.
        EXPECT_EQ(Cti(cesta("POR_POZN.DB"), "ID, VAZBA, POZNAMKA"),
                  QStringList({QString::fromUtf8("0|1|první"), QString::fromUtf8("1|1|druhá")}));
        EXPECT_EQ(Cti(cesta("DREVINA.DB"), "ID, VAZBA, DR_ZKR"), QStringList({"1|1|SM", "2|1|BK"}));
        // POSKOZ has no ID column; its VAZBA 1 is Drevina SM's ID.
        EXPECT_EQ(Cti(cesta("POSKOZ.DB"), "VAZBA, Druh_poskozeni, Stupen_poskozeni"), QStringList({"1|1|2"}));
        EXPECT_EQ(Cti(cesta("NAVRH.DB"), "ID, VAZBA, N_Druh_Vykonu, N_Zkratka_Dreviny"),
                  QStringList({"1|1|10|SM", "2|1|3|BK"}));
        // Written in catalogue order.
        const ParadoxRaw id = ReadParadoxRaw(cesta("ID.DB"));
        // Eight counters, in catalogue order from ODDELENI to DREVINA.
        ASSERT_EQ(id.rows.size(), 8u);
        EXPECT_EQ(id.rows[0].value(0).toString(), QStringLiteral("ODDELENI"));
        EXPECT_EQ(id.rows[7].value(0).toString(), QStringLiteral("DREVINA"));
        // Sorted, because the raw order was checked separately; each counter matches the rows the
        // tree gives that table, e.g. NAVRH 2 for its two Navrh, and POR_POZN and POSKOZ get none.
        QStringList citace = Cti(cesta("ID.DB"), "Tabulka, ID");
        citace.sort();
        EXPECT_EQ(citace, QStringList({"DILEC|2", "DREVINA|2", "ETAZ|1", "NAVRH|2", "ODDELENI|2", "POROST|1", "PS|1",
                                       "ZVL_STAT|1"}));
        Session().RemovePassword(PlanPassword());
        if (sifrovat) {
            // With the password removed, the encrypted table cannot be read through the dataset
            // layer.
            EXPECT_THROW(Cti(cesta("ODDELENI.DB"), "ID"), Exception);
        }
    }
}

TEST(StoreFixture, EnvironmentHoldsCodeListsAndManagementSetTables)
{
    TempDir dir;
    StoreDescription d;
    d.ciselniky = {LesniTypy(), RustovaTabulka()};
    // Names a table to leave out of the data folder, checked by ZvlSt.DB not existing.
    d.chybi = {QStringLiteral("ZvlSt.DB")};
    // Gives two MelDrVyhl.DB rows in the phs folder.
    d.melDrVyhl = 2;
    d.phsIni = QStringLiteral("[ObecneParametry]\n");
    const StoreEnvironment env = WriteStore(dir.Path(), d);
    // Every code list in the catalogue gets a file, not only the two supplied.
    for (const db98::TabulkaSeznamu& t : db98::Ciselniky())
        EXPECT_TRUE(QFileInfo::exists(env.program + QStringLiteral("/CISELNIK/") + QLatin1String(t.soubor)))
            << t.soubor;
    // The supplied code lists carry their rows: five in RustTab.db.
    EXPECT_EQ(Cti(env.program + QStringLiteral("/CISELNIK/RustTab.db"), "DR, BON").size(), 5);
    EXPECT_EQ(Cti(env.program + QStringLiteral("/CISELNIK/Cis_LT.db"), "KOD").first(), QStringLiteral("1L7"));
    // A catalogue code list the description does not supply is written empty.
    EXPECT_EQ(Cti(env.program + QStringLiteral("/CISELNIK/CisLT.DB"), "Kod").size(), 0);
    const ParadoxRaw por = ReadParadoxRaw(env.phs + QStringLiteral("/PorNP.DB"));
    EXPECT_EQ(por.fieldNames, QStringList({"ODDELENI", "DILEC", "POROST", "PSKBzlJP", "ID", "NP_KOD", "NP_Z_KOD",
                                           "NAZEV", "TEXT"}));
    // The first five columns, ODDELENI to ID, form the key.
    EXPECT_EQ(por.keyFields, 5);
    EXPECT_EQ(ReadParadoxRaw(env.phs + QStringLiteral("/MelDrVyhl.DB")).rows.size(), 2u);
    EXPECT_TRUE(QFileInfo::exists(env.phs + QStringLiteral("/phs.ini")));
    EXPECT_FALSE(QFileInfo::exists(env.data + QStringLiteral("/ZvlSt.DB")));
    EXPECT_TRUE(QFileInfo::exists(env.data + QStringLiteral("/ID.DB")));
    // A column NENI that the ODDELENI layout lacks makes WriteStore throw.
    EXPECT_THROW(WriteStore(dir.Path() + QStringLiteral("/x"),
                            StoreDescription{.strom = {Oddeleni(1, {}, {{"NENI", 1}})}}),
                 Exception);
}

TEST(Db98Catalogue, LayoutsByEditionAndStoreyLayout)
{
    // Each case names one column the layout must have and one it must not have, for the given
    // edition and storey switch.
    struct Case {
        const char* tabulka;
        unsigned vydani;
        bool etaz2010;
        const char* ma;
        const char* nema;
    } cases[] = {
        {"POROST.DB", 0, false, "LES_PODOBL", "ZONACE"},
        {"POROST.DB", db98::VydaniPark, false, "ZONACE", "Vyb_Les"},
        {"PS.DB", db98::VydaniSkalovec, false, "TYPMANAG", "FACE"},
        {"ETAZ.DB", 0, false, "ZAKM_ET", "ZAKM"},
        {"ETAZ.DB", 0, true, "ZAKM", "PODIL_ET"},
        {"DREVINA.DB", db98::VydaniSLP, false, "TL72_plus", "STR_VRS"},
        {"POSKOZ.DB", 0, false, "VAZBA", "ID"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.tabulka);
        // Given a lower-cased name, while BEZLESI.DB below is upper case, so the lookup must match
        // either case.
        const db98::Tabulka* t = db98::NajdiTabulku(QString::fromLatin1(c.tabulka).toLower());
        ASSERT_NE(t, nullptr);
        QStringList jmena;
        for (const FieldDef& f : db98::PoleTabulky(*t, c.vydani, c.etaz2010))
            jmena << f.Name;
        EXPECT_TRUE(jmena.contains(QLatin1String(c.ma)));
        EXPECT_FALSE(jmena.contains(QLatin1String(c.nema)));
        // removeDuplicates returns how many it removed, so 0 means no column name repeats.
        EXPECT_EQ(jmena.removeDuplicates(), 0);
    }
    // The colour marks for lvs_br in BEZLESI.DB.
    EXPECT_EQ(db98::ZnackyBarvy(*db98::NajdiTabulku(QStringLiteral("BEZLESI.DB")), QStringLiteral("lvs_br")),
              QStringList({"LVS", "LVS_BZL"}));
    // The catalogue lists 21 plan components.
    EXPECT_EQ(db98::Komponenty().size(), 21u);
}

}  // namespace lhp::test
