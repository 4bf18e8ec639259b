// The data module of the older plan layout: where its databases point, the
// data-folder picker, the in-place upgrades of three old tables, a missing
// organisation list, declared columns, positioning by the DDE item's text,
// deleting the plan and the code-table handles it fills.
#include "tests/storage/Rid97Environment.h"

#include "forest_base/LesCiselTBiVCL.h"
#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "platform/SqlLog.h"
#include "storage/Dtb_les.h"
#include "storage/Rid97Katalog.h"

#include <QFileInfo>

#include <QDir>

#include <gtest/gtest.h>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Builds the text of a settings file with one [DATABASE] section. A null `data` leaves out the
// DATA line entirely, but an empty, non-null string still writes "DATA=". For example,
// Qmv(QString(), "NE") gives "[DATABASE]\nMANAGER=NE\n".
QString Qmv(const QString& data, const QString& manager)
{
    QString s = QStringLiteral("[DATABASE]\n");
    if (!data.isNull())
        s += QStringLiteral("DATA=") + data + QLatin1Char('\n');
    return s + QStringLiteral("MANAGER=") + manager + QLatin1Char('\n');
}

// The statement log on for a test.
class LogPrikazu {
public:
    // Clears the process-wide statement log before switching it on, so only statements run inside
    // this object's scope are recorded.
    LogPrikazu()
    {
        StatementLog().Clear();
        StatementLog().SetEnabled(true);
    }
    // Switches the log off and empties it again, so the next test starts without this test's
    // statements.
    ~LogPrikazu()
    {
        StatementLog().SetEnabled(false);
        StatementLog().Clear();
    }
};

}  // namespace

// Checks the folders the module's two databases get from the DATA key, with the manager set so
// that no picker is shown.
TEST(Rid97Module, DataAndManagementFoldersFollowTheDataSetting)
{
    struct Pripad {
        const char* popis;
        QString data;  // null: no DATA key
        QString zr, ph;
    };
    // Expected folder settings for each case. The management folder's expected value is the data
    // path up to its last backslash followed by PHS: "PATH=D:\lhp\ZDROJ" gives "PATH=D:\lhp\PHS".
    // "PATH=zdroj" has no backslash and expects the bare "PHS". With no DATA key, both settings
    // expect "path=" with a fixed \qmz\data folder.
    const Pripad pripady[] = {
        {"no DATA key", QString(), QStringLiteral("path=\\qmz\\data\\zdroj"), QStringLiteral("path=\\qmz\\data\\PHS")},
        {"no separator", QStringLiteral("PATH=zdroj"), QStringLiteral("PATH=zdroj"), QStringLiteral("PHS")},
        {"a folder", QStringLiteral("PATH=D:\\lhp\\ZDROJ"), QStringLiteral("PATH=D:\\lhp\\ZDROJ"),
         QStringLiteral("PATH=D:\\lhp\\PHS")},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Rid97Description d;
        d.qmvIni = Qmv(p.data, QStringLiteral("NE"));
        // A fresh environment for each case: its destructor restores the program folder and clears
        // the drive mappings before the next case.
        Rid97Prostredi e(d);
        TOvr& m = e.Novy();
        m.NastavNastaveniADatabaze();
        EXPECT_EQ(m.DB_zr.Params[0], p.zr);
        EXPECT_EQ(m.DB_ph.Params[0], p.ph);
        // The folders are bound as native paths.
        EXPECT_EQ(Session().DatabaseFolder(QStringLiteral("DB_Tx")), NativePath(p.zr.mid(p.zr.indexOf('=') + 1)));
        EXPECT_EQ(Session().DatabaseFolder(QStringLiteral("DB_PHS")), NativePath(p.ph.mid(p.ph.indexOf('=') + 1)));
        // With MANAGER=NE the picker must not have been asked for a folder.
        EXPECT_TRUE(e.Ui().SourceRequests().empty());
    }
}

// Only the exact upper-case "NE" skips the picker; "ne" and "ANO" each ask once.
TEST(Rid97Module, PickerAsksUnlessManagerIsExactlyNE)
{
    struct Pripad {
        const char* manager;
        bool vyber;       // a folder is chosen (else nothing)
        int pocetDotazu;  // picker requests
    };
    // For "NE" a folder is queued but never requested, so the case stops after the count check.
    // For "ne" the queued folder is picked. For "ANO" nothing is queued, so the picker returns no
    // folder.
    const Pripad pripady[] = {{"NE", true, 0}, {"ne", true, 1}, {"ANO", false, 1}};
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.manager);
        Rid97Description d;
        d.qmvIni = Qmv(QStringLiteral("PATH=%DATA%"), QLatin1String(p.manager));
        Rid97Prostredi e(d);
        if (p.vyber)
            e.Ui().QueueSource(e.Env().data);
        TOvr& m = e.Novy();
        m.NastavNastaveniADatabaze();
        // ASSERT ends the case when the count differs, before SourceRequests()[0] is read below.
        ASSERT_EQ(int(e.Ui().SourceRequests().size()), p.pocetDotazu);
        if (p.pocetDotazu == 0)
            continue;
        EXPECT_EQ(e.Ui().SourceRequests()[0].caption, QString::fromUtf8("Vyhledej adresář dat roda97."));
        EXPECT_EQ(e.Ui().SourceRequests()[0].startFolder, e.Env().data);
        // A picked folder becomes the data database's PATH, and the program is not asked to end.
        if (p.vyber) {
            EXPECT_EQ(m.DB_zr.Params[0], QStringLiteral("PATH=") + e.Env().data);
            EXPECT_EQ(e.Ui().EndRequests(), 0);
        } else {
            // With no folder picked, the test expects one message and one request to end the
            // program.
            EXPECT_EQ(e.Ui().Messages(), QStringList{QString::fromUtf8("Neuspěšné otevření souboru s údaji.")});
            EXPECT_EQ(e.Ui().EndRequests(), 1);
        }
    }
}

// Maps drive C: to a temporary folder that always has RID97/CISELNIK. QMZ/CISELNIK is added only
// in the second pass, and the code-table path is checked in both passes.
TEST(Rid97Module, CodeListsComeFromTheOldFolderWhenTheSharedOneExists)
{
    for (const bool sdileny : {false, true}) {
        SCOPED_TRACE(sdileny);
        Rid97Prostredi e;
        const QString disk = e.Dir().Path() + QStringLiteral("/disk");
        QDir().mkpath(disk + QStringLiteral("/RID97/CISELNIK"));
        if (sdileny)
            QDir().mkpath(disk + QStringLiteral("/QMZ/CISELNIK"));
        // The mapping is cleared by the environment's destructor at the end of each pass.
        SetDriveMapping(QLatin1Char('C'), disk);
        TOvr& m = e.Novy();
        m.NastavNastaveniADatabaze();
        // When QMZ/CISELNIK exists, the code tables point at C:\RID97\CISELNIK, which the session
        // resolves through the drive mapping to the temporary folder. Otherwise they point at
        // CISELNIK under the program folder.
        if (sdileny) {
            EXPECT_EQ(m.Db_cisel.Params[0], QStringLiteral("PATH=C:\\RID97\\CISELNIK"));
            EXPECT_EQ(Session().DatabaseFolder(QStringLiteral("DB_CIS")), disk + QStringLiteral("/RID97/CISELNIK"));
        } else {
            EXPECT_EQ(m.Db_cisel.Params[0], QStringLiteral("PATH=") + e.Env().program + QStringLiteral("/CISELNIK"));
        }
    }
}

// Each case removes columns from old tables when the store is written. It then checks the messages
// shown and the exact ALTER statements run on the first opening.
TEST(Rid97Module, OldTablesGainTheirColumnsInPlaceOnce)
{
    struct Pripad {
        const char* popis;
        std::map<QString, QStringList> bez;
        QStringList zpravy;
        // The expected statements are compared word for word, including the doubled blank in the
        // BEZLESI and OST_POZ statements.
        QStringList prikazy;  // the statements that changed a table
    };
    const QString bzl = QString::fromUtf8("V tabulce bezlesí vyplňte kolonku Vyuziti. Použijte program Trevoka.");
    const QString jpV = QString::fromUtf8("V tabulce jiné vyplňte kolonku Vyuziti.Použijte program Trevoka.");
    const QString jpK = QString::fromUtf8("V tabulce jiné vyplňte kolonku Katgorie. Použijte program Trevoka.");
    const QString ost = QString::fromUtf8("V tabulce ostatní vyplňte kolonku Vyuziti. Použijte program Trevoka.");
    const QString altJpV = QStringLiteral("ALTER TABLE JINE_POZ ADD Vyuziti CHAR(2)");
    const QString altJpK = QStringLiteral("ALTER TABLE JINE_POZ ADD Kategorie CHAR(14)");
    // When only Kategorie is missing from JINE_POZ, the case still expects both ALTER statements
    // but only the Kategorie message.
    const Pripad pripady[] = {
        {"current layout", {}, {}, {}},
        {"JINE_POZ without both", {{QStringLiteral("JINE_POZ.DB"), {QStringLiteral("Vyuziti"), QStringLiteral("Kategorie")}}},
         {jpV, jpK}, {altJpV, altJpK}},
        {"JINE_POZ without Kategorie", {{QStringLiteral("JINE_POZ.DB"), {QStringLiteral("Kategorie")}}},
         {jpK}, {altJpV, altJpK}},
        {"BEZLESI and OST_POZ", {{QStringLiteral("BEZLESI.DB"), {QStringLiteral("Vyuziti")}},
                                 {QStringLiteral("OST_POZ.DB"), {QStringLiteral("Vyuziti")}}},
         {bzl, ost},
         {QStringLiteral("ALTER TABLE BEZLESI  ADD Vyuziti CHAR(2)"), QStringLiteral("ALTER TABLE OST_POZ  ADD Vyuziti CHAR(2)")}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Rid97Description d;
        d.bezSloupcu = p.bez;
        // One compartment, sub-compartment and stand, so the plan tables have rows to open on.
        d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
        Rid97Prostredi e(d);
        // Created after the store is written, so the statements that write the fixture are not
        // logged.
        LogPrikazu log;
        TOvr& m = e.Vytvor();
        EXPECT_EQ(e.Ui().Messages(), p.zpravy);
        EXPECT_EQ(StatementLog().Texts(), p.prikazy);
        // Whatever the starting layout, all three tables end up open and holding Vyuziti.
        for (Dataset* t : {m.Tb_BZL, m.Tb_jine, m.Tb_ost}) {
            EXPECT_TRUE(t->Active());
            EXPECT_TRUE(t->FindField(QStringLiteral("Vyuziti")));
        }
        EXPECT_TRUE(m.Tb_jine->FindField(QStringLiteral("Kategorie")));
        // The tables were changed in place: a second opening runs nothing.
        StatementLog().Clear();
        e.Ui().Clear();
        // Vytvor makes a new module in place of the first one, which opens the same files again.
        e.Vytvor();
        EXPECT_TRUE(StatementLog().Texts().isEmpty());
        EXPECT_TRUE(e.Ui().Messages().isEmpty());
    }
}

// A declared column missing from ETAZ.DB is expected to make the module's creation throw
// EDatabaseError instead of opening without it.
TEST(Rid97Module, AViewWithoutADeclaredColumnDoesNotOpen)
{
    Rid97Description d;
    d.bezSloupcu = {{QStringLiteral("ETAZ.DB"), {QStringLiteral("Rok_zjisteni_zasoby")}}};
    Rid97Prostredi e(d);
    EXPECT_THROW(e.Vytvor(), EDatabaseError);
}

// Leaves ORGUR1.DB and ORGUR2.DB out of the management folder. Expects each to be created with a
// KOD column and a 20-character POPIS column, and offered to the user for typing.
TEST(Rid97Module, MissingOrganisationListsAreMadeAndOfferedForTyping)
{
    Rid97Description d;
    d.chybiPHS = {QStringLiteral("ORGUR1.DB"), QStringLiteral("ORGUR2.DB")};
    Rid97Prostredi e(d);
    TOvr& m = e.Vytvor();
    QStringList tabulky;
    // Only history entries of kind "table" are the typing offers; messages and other entries are
    // skipped.
    for (const auto& s : e.Ui().History())
        if (s.kind == QLatin1String("table"))
            tabulky << s.text;
    EXPECT_EQ(tabulky, (QStringList{QString::fromUtf8("Zapiš čiselník správ( lesních závodů )."),
                                    QString::fromUtf8("Zapiš čiselník revírů")}));
    for (const char* k : {"TB_OrgUr1", "TB_OrgUr2"}) {
        Dataset* t = m.Komponenta(QLatin1String(k));
        ASSERT_TRUE(t->Active());
        ASSERT_EQ(t->FieldCount(), 2);
        EXPECT_EQ(t->Fields(0).FieldName(), QStringLiteral("KOD"));
        EXPECT_EQ(t->Fields(1).FieldName(), QStringLiteral("POPIS"));
        EXPECT_EQ(t->Fields(1).Size(), 20);
    }
    // The list is made as a file in the management folder, not only as an open dataset.
    EXPECT_TRUE(QFileInfo(e.Env().phs + QStringLiteral("/ORGUR1.DB")).isFile());
}

TEST(Rid97Module, DdeTextPositionsCompartmentAndSubCompartmentAndStopsBeforeTheStand)
{
    Rid97Description d;
    // Compartments 3 and 7 both hold sub-compartment "b", so the link check below tells which one
    // was reached.
    d.strom = {Oddeleni(3, {Dilec("a"), Dilec("b")}), Oddeleni(7, {Dilec("a"), Dilec("b"), Dilec("c")}),
               Oddeleni(9, {Dilec("b")})};
    Rid97Prostredi e(d);
    TOvr& m = e.Vytvor();
    // The sub-compartment key comes before the compartment key in the text, and a stand group key
    // follows, which the module is expected to leave unused.
    const QString text = QStringLiteral("xx dilec=\"b\" yy Oddeleni=\"7\" skupina=\"1a\"");
    m.DdeClientItem1Change(text);
    // The module echoes the whole item text, then reports the compartment and the sub-compartment
    // it found.
    EXPECT_EQ(e.Ui().Messages(), (QStringList{text, QStringLiteral("Odd je 7"), QStringLiteral("dil je b")}));
    EXPECT_EQ(m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger(), 7);
    EXPECT_EQ(m.TB_DL->FieldByName(QStringLiteral("DIL")).AsString(), QStringLiteral("b"));
    // VAZBA equal to the current compartment's ID shows that the "b" of compartment 7 was reached,
    // not the one under 3 or 9.
    EXPECT_EQ(m.TB_DL->FieldByName(QStringLiteral("VAZBA")).AsInteger(),
              m.TB_ODD->FieldByName(QStringLiteral("ID")).AsInteger());
}

TEST(Rid97Module, DeletingThePlanEmptiesEveryLevelAndAnEmptyStoreStaysAsItIs)
{
    // Runs once on an empty store and once on a store holding one row on every level, including
    // damage, a proposal and rows of the side tables.
    for (const bool sOddelenim : {false, true}) {
        SCOPED_TRACE(sOddelenim);
        Rid97Description d;
        if (sOddelenim)
            d.strom = {Oddeleni(
                1,
                {Dilec("a", {Porost("1", {PlanRow{QStringLiteral("BEZLESI.DB"), {{QStringLiteral("BZL"), 1}}, {}},
                                          Skupina("1a", {Etaz("1", {Drevina("SM", {Poskozeni(1, 2)}),
                                                                    Navrh(11, QStringLiteral("SM"))})})})}),
                 PlanRow{QStringLiteral("JINE_POZ.DB"), {{QStringLiteral("JP"), 1}}, {}}})};
        Rid97Prostredi e(d);
        TOvr& m = e.Vytvor();
        // After SmazVse each table is read whole, not through the view under its current parent.
        m.SmazVse();
        for (Dataset* t : {m.TB_ODD, m.TB_DL, m.TB_Porost, m.TB_SK, m.TB_ETAZ, m.TB_DR, m.Tb_Poskoz, m.Tb_BZL,
                           m.Tb_jine, m.Tb_navrh1}) {
            // Closing, dropping the master source and cancelling any range makes the dataset show
            // every row in its file, so IsEmpty checks the whole table.
            t->Close();
            t->SetMasterSource(nullptr);
            t->Open();
            t->CancelRange();
            EXPECT_TRUE(t->IsEmpty()) << t->TableName().toStdString() << " " << t->RecordCount();
        }
        // Neither pass, including the one with no data, may show a message.
        EXPECT_TRUE(e.Ui().Messages().isEmpty());
    }
}

// Fills the code-table handles from a created module and checks which of its tables they point at.
TEST(Rid97Module, HandlesShareTheOneForestAreaTableAndLeaveTheDb98OnlyListsUnset)
{
    Rid97Prostredi e;
    TOvr& m = e.Vytvor();
    Owned<tciselnik_TB> tb(new tciselnik_TB);
    NaplnTciselnikTBzOvr(tb.get(), m);
    EXPECT_EQ(tb->Gettb_LeOb98(), m.Komponenta(QStringLiteral("Tb_leob")));
    // The 98 and 99 handles for the same list are expected to share one component.
    EXPECT_EQ(tb->Gettb_LeOb99(), tb->Gettb_LeOb98());
    EXPECT_EQ(tb->Gettb_imise99(), tb->Gettb_imise98());
    EXPECT_EQ(tb->GetTb_HS(), m.Komponenta(QStringLiteral("TB_HS")));
    EXPECT_EQ(tb->GetTb_OrgUr1(), m.Komponenta(QStringLiteral("TB_OrgUr1")));
    // Lists the older layout has not: none of the module's tables.
    for (Dataset* t : {tb->GetTb_OrgUr3(), tb->GetTb_PorPO(), tb->GetTB_MelDrVyhl()}) {
        bool modulu = false;
        for (const lhp::rid97::Seznam& s : lhp::rid97::Ciselniky())
            modulu = modulu || (t && t == m.Komponenta(QLatin1String(s.tabulka.komponenta)));
        EXPECT_FALSE(modulu);
    }
}

}  // namespace lhp::test
