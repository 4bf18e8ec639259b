// The per-stand protection tables of the management-set folder: created
// when missing, reported and left alone when they cannot be created or
// opened, and emptied.
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/Scoped.h"

#include "platform/DatabaseSession.h"
#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"

#include <gtest/gtest.h>

#include <QFile>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Returns the file's bytes, or an empty array when the file cannot be opened. It lets the test
// show that a failed creation leaves an unreadable file as it was.
QByteArray Obsah(const QString& soubor)
{
    QFile f(soubor);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

}  // namespace

TEST(ProtectionTables, MissingTablesAreCreatedEmptyWithTheirKey)
{
    // For each table: its file, the module component that opens it, the expected column names in
    // order, and how many leading fields form the Paradox key.
    struct Pripad {
        const char* soubor;
        const char* komponenta;
        QStringList sloupce;
        int klice;
    };
    const Pripad pripady[] = {
        {"PorNP.DB", "Tb_PorNP",
         {"ODDELENI", "DILEC", "POROST", "PSKBzlJP", "ID", "NP_KOD", "NP_Z_KOD", "NAZEV", "TEXT"}, 5},
        {"PorPO.DB", "Tb_PorPO", {"ODDELENI", "DILEC", "POROST", "PSKBzlJP", "ID", "PO_KOD", "NAZEV", "TEXT"}, 5},
        {"PorZvl.DB", "Tb_PorZvl", {"ODDELENI", "DILEC", "POROST", "ID", "ZVL_KOD", "TEXT"}, 4},
        {"PorKtg.DB", "TB_PorKtg", {"ODDELENI", "DILEC", "POROST", "ID", "KTG", "TEXT"}, 4},
        {"CisSCHU.db", "Tb_cisSchu", {"SCHU_KOD", "SCHU_NAZEV", "SCHU_SML", "SCHU_POPIS"}, 1},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.soubor);
        StoreDescription d;
        // chybiPHS leaves this one table out of the written store, so creating the module has to
        // make it.
        d.chybiPHS = {QLatin1String(c.soubor)};
        Db98Prostredi p(d);
        TOvr98& m = p.Vytvor();
        // Making a table that is absent is silent, with no message in the history.
        EXPECT_TRUE(p.Ui().History().empty());
        EXPECT_TRUE(m.Komponenta(QLatin1String(c.komponenta))->Active());
        const ParadoxContent obsah = ReadParadoxFile(p.Env().phs + QLatin1Char('/') + QLatin1String(c.soubor));
        QStringList sloupce;
        for (const FieldDef& f : obsah.header.fields)
            sloupce << f.Name;
        EXPECT_EQ(sloupce, c.sloupce);
        // A Paradox key is always the leading fields, so 5 covers ODDELENI through ID, and 4
        // covers ODDELENI, DILEC, POROST, ID.
        EXPECT_EQ(obsah.header.keyFields, c.klice);
        EXPECT_TRUE(obsah.rows.empty());
    }
}

TEST(ProtectionTables, TablesThatCannotBeMadeAreReportedAndTheCreationGoesOn)
{
    const QString zprava = QStringLiteral("nemuzu vytvorit tabulku \"PorPO.DB\"");
    // A read-only management-set folder without the table.
    {
        StoreDescription d;
        d.chybiPHS = {QStringLiteral("PorPO.DB")};
        Db98Prostredi p(d);
        // Making the folder read-only makes the creation fail. AtScopeExit gives back write access
        // when the block ends, also when an ASSERT returns early.
        Session().SetFolderReadOnly(p.Env().phs, true);
        AtScopeExit zpet([&] { Session().SetFolderReadOnly(p.Env().phs, false); });
        TOvr98& m = p.Vytvor();
        // There is exactly one message, the one for PorPO.DB. The other tables of the folder open
        // without complaint.
        EXPECT_EQ(p.Ui().Messages(), QStringList({zprava}));
        EXPECT_FALSE(QFile::exists(p.Env().phs + QStringLiteral("/PorPO.DB")));
        EXPECT_FALSE(m.Komponenta(QStringLiteral("Tb_PorPO"))->Active());
        EXPECT_TRUE(m.Komponenta(QStringLiteral("Tb_PorNP"))->Active());
        // A table that cannot be made does not count as a failed opening of the module.
        EXPECT_FALSE(m.OtevreniSelhalo());
    }
    // A table that exists but cannot be read keeps its bytes.
    {
        Db98Prostredi p;
        const QString soubor = p.Env().phs + QStringLiteral("/PorPO.DB");
        {
            QFile f(soubor);
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
            // The bytes are not a Paradox table, so opening the file fails.
            f.write("to neni tabulka");
        }
        const QByteArray pred = Obsah(soubor);
        TOvr98& m = p.Vytvor();
        EXPECT_EQ(p.Ui().Messages(), QStringList({zprava}));
        // The file is not recreated over the unreadable one: its bytes stay as written.
        EXPECT_EQ(Obsah(soubor), pred);
        EXPECT_FALSE(m.Komponenta(QStringLiteral("Tb_PorPO"))->Active());
        EXPECT_TRUE(m.Komponenta(QStringLiteral("Tb_PorNP"))->Active());
    }
}

TEST(ProtectionTables, EmptyingLeavesTheTableOpenAndEmpty)
{
    StoreDescription d;
    // Two compartments make sure ID.DB holds rows before it is emptied.
    d.strom = {Oddeleni(1), Oddeleni(2)};
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();
    ASSERT_GT(m.TB_ID->RecordCount(), 0);
    m.VyprazdniTabulku(*m.TB_ID);
    EXPECT_TRUE(m.TB_ID->Active());
    EXPECT_EQ(m.TB_ID->RecordCount(), 0);
    // Reading the file apart from the module shows that the emptying reached the disk, not only
    // the open view.
    EXPECT_TRUE(ReadParadoxFile(p.Env().data + QStringLiteral("/ID.DB")).rows.empty());
    // Building the protection tables from the categories right after the emptying must not report
    // anything.
    m.VytvorTBOchrKtgZvlzKategporu();
    EXPECT_TRUE(p.Ui().History().empty());
}

}  // namespace lhp::test
