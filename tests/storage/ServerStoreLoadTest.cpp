// Loading from the SQL-server store and from the enterprise source over
// ODBC, on fixture databases behind the data sources "LHP" and "QRD" (the
// SQLite ODBC driver): the unit's tree, the statements that select the
// children, rows with repeated designations, the end of a compartment,
// designations and owner codes written into conditions, and bad input.
#include <gtest/gtest.h>

#include "forest_base/SpOraQRD.h"
#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "platform/SqlLog.h"
#include "storage/FU_DTB_LES.h"
#include "storage/OraQRDNacteni.h"
#include "tests/fixtures/store/ServerStore.h"
#include "tests/storage/CompartmentDump.h"
#include "tests/support/SqlFixtures.h"
#include "tests/support/TestMain.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <QThread>

#include <csignal>
#include <cstdio>

using namespace lhp::fixtures;

namespace {

// Builds a QVariantMap from an inline brace list of column and value pairs, so the fixture rows
// below can state their values in place.
QVariantMap M(std::initializer_list<std::pair<const QString, QVariant>> v)
{
    return QVariantMap(v);
}

// Wraps a table name, its column values and optional child rows into a PlanRow. The table name is
// read as Latin-1, so the fixture table names stay plain ASCII.
PlanRow Radek(const char* tabulka, QVariantMap hodnoty, std::vector<PlanRow> deti = {})
{
    return {QString::fromLatin1(tabulka), std::move(hodnoty), std::move(deti)};
}

// Reads a named property of a loaded object as text through PropertyStringOf, so the assertions
// compare every loaded value as a string whatever its type.
QString P(TObject* o, const char* vlastnost)
{
    return PropertyStringOf(o, QString::fromLatin1(vlastnost));
}

// The small unit: compartment 5 (identity 7) with a stand of two groups,
// storeys, species, afforestation, damage, categories, non-stocked and
// other land; compartment 6 after it.
StoreDescription ServerovaJednotka()
{
    StoreDescription d;
    // The header gives ETAT_TC 500 and ETAT_TO 200; the first test expects FETAT_TV to be 300, the
    // difference of the two.
    d.lhc = M({{"LHC_NAZ", "Lhota"}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}, {"ETAT_TC", 500}, {"ETAT_TO", 200}});
    // Only compartment 5 states ODD_ID (7); the first test checks that GetRId returns it. The
    // stand's three OR_UR values 1, 4 and 0 become three organisation levels, the zero included,
    // and the second level reads 4. OBJ_SOUSI 12 is the value the test expects in FPROC_SOUS.
    d.strom = {
        Oddeleni(5,
                 {Dilec("a", {Porost("1",
                                     {Skupina("1",
                                              {Etaz("1",
                                                    {Drevina("SM", {Radek("SKODY", M({{"POSKOZ_D", 3}, {"POSKOZ_R", 2},
                                                                                      {"POSKOZ_ST", 1}}))},
                                                             M({{"ZAST", 70}, {"OBJ_SOUSI", 12}, {"BON_R", 2}})),
                                                     Drevina("BK", {}, M({{"ZAST", 30}})),
                                                     Radek("DREV_ZALES",
                                                           M({{"ZAL_DR", "DB"}, {"ZAL_DRUH", "U"}, {"ZAL_DR_P", 40},
                                                              {"ZAL_P", 0.25}}))},
                                                    M({{"VEK", 85}, {"ETAZ_PS", 0.9}, {"HS", "2"}}))},
                                              M({{"PSK_P", 1.5}, {"SLT", "3K"}})),
                                      Radek("PREKRYV", M({{"KATEGORIE", "10a"}})),
                                      Radek("BEZLESI", M({{"BZL", 1}, {"BZL_P", 0.3}, {"BZL_DRUH", "L"}})),
                                      Radek("JINE_POZ", M({{"JP", 2}, {"JP_P", 0.1}, {"JP_DRUH", "R"}}))},
                                     M({{"MAJ_KOD", "314"}, {"POR_TEXT", "Lesní cesta"}, {"OR_UR1_KOD", 1},
                                        {"OR_UR2_KOD", 4}, {"OR_UR3_KOD", 0}, {"OLH", "12"}}))})},
                 M({{"ODD_ID", 7}})),
        Oddeleni(6, {Dilec("b", {Porost("2", {}, M({{"POR_TEXT", "x"}}))})}),
    };
    return d;
}

// Loads through TFU_DTB_LES. Each test writes a store with Zapis and then loads with Nacti or with
// the by-number call on the same form. Zapis must come first, since it creates the form that Nacti
// uses.
class ServerStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Every test here needs the ODBC data sources, so without the driver the test is skipped,
        // not failed.
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    }
    void TearDown() override
    {
        // A test that enabled the statement log leaves it on. Turning it off and clearing it here
        // keeps one test's statements out of the next test's checks.
        lhp::StatementLog().SetEnabled(false);
        lhp::StatementLog().Clear();
    }
    // The store behind "LHP": its SQLite file, or the server's database
    // made anew (a run with LHP_TEST_SQL_SERVER=postgres).
    void Zapis(const StoreDescription& d)
    {
        // Drops the previous form, and with it its connection, before the store behind "LHP" is
        // written again.
        forma.reset();
        // Unit code 123 and identity 1 are the pair that the loads and all expected conditions of
        // this fixture use.
        const QString reason = odbc.WriteLhpStore(ServerStoreStatements(d, 123, 1));
        // A non-empty reason means the store could not be written. The run fails when a server is
        // required and is skipped otherwise. Both leave only this helper, so a caller that goes on
        // must check HasFatalFailure or IsSkipped, as the empty-designation test does.
        if (!reason.isEmpty()) {
            if (lhp::test::OdbcFixture::ServerRequired())
                FAIL() << reason.toStdString();
            GTEST_SKIP() << reason.toStdString();
        }
        // A fresh form is created only after the store is written. If it cannot connect, the
        // assertion returns from Zapis alone, and forma is still set.
        forma = std::make_unique<TFU_DTB_LES>();
        ASSERT_TRUE(forma->Pripoj());
    }
    // The compartment of the first row of the condition's rows.
    Owned<TOddeleni> Nacti(const QString& podminka = QStringLiteral("where (LHC_KOD=123)and(LHC_KOD_ID=1)"))
    {
        lhp::Dataset& q = *forma->QuPorost;
        // The loader reads from the dataset as it is left open here. It is closed and given the
        // new select and condition before opening, because the loader does not run the query
        // itself.
        q.Close();
        q.SQL() = QStringList{QStringLiteral("select * from POROST "), podminka};
        q.Open();
        Owned<TOddeleni> odd;
        // The pair is passed here as "1" then "123", the reverse of the order NactiLHCZDtbLes
        // takes it in.
        NactiOddeleniZDtbLes(odd, *forma, nullptr, QStringLiteral("1"), QStringLiteral("123"));
        return odd;
    }

    // Both members live for the whole test. forma is replaced by every Zapis call, and once more
    // in the first test when it switches to the file alias.
    lhp::test::OdbcFixture odbc;
    std::unique_ptr<TFU_DTB_LES> forma;
};

}  // namespace

TEST_F(ServerStore, LoadsHeaderAndCompartmentTree)
{
    Zapis(ServerovaJednotka());
    Owned<TLHC> lhc(new TLHC);
    NactiLHCZDtbLes(lhc.get(), *forma->QuNact, QStringLiteral("123"), QStringLiteral("1"));
    EXPECT_EQ(lhc->FLHC_KOD, 123);
    EXPECT_EQ(lhc->FLHC_NAZ, QStringLiteral("Lhota"));
    EXPECT_EQ(lhc->FETAT_TO, 200);
    EXPECT_EQ(lhc->FETAT_TV, 300);

    // The log is cleared and enabled only after the header load, so it holds just the statements
    // of the compartment load.
    lhp::StatementLog().Clear();
    lhp::StatementLog().SetEnabled(true);
    Owned<TOddeleni> odd = Nacti();
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->FODD, 5);
    EXPECT_EQ(odd->GetRId(), 7);
    // The tree has compartment 6 after 5; a single sub-compartment shows the load stopped at the
    // end of compartment 5.
    ASSERT_EQ(odd->GetDilecMN()->GetPocetPrvku(), 1) << "compartment 6 is not taken";
    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
    EXPECT_EQ(P(por, "MAJ_KOD"), QStringLiteral("314"));
    EXPECT_EQ(por->GetPOR_TEXT(), QStringList{QStringLiteral("Lesní cesta")});
    EXPECT_EQ(P(por, "OLH_98n"), QStringLiteral("12"));
    ASSERT_EQ(por->GetOrg_UrovenMn()->GetPocetPrvku(), 3);
    // Get(1) is the second level, from OR_UR2_KOD 4.
    EXPECT_EQ(dynamic_cast<TOrg_Uroven*>(por->GetOrg_UrovenMn()->Get(1))->FORG_UROVEN, 4);
    EXPECT_EQ(por->GetKategorie1Mn()->GetPocetPrvku(), 1);
    EXPECT_EQ(P(por->GetIBezlesi(0), "BZL_DRUH"), QStringLiteral("L"));
    EXPECT_EQ(P(por->GetIJinyPozemek(0), "JP_DRUH"), QStringLiteral("R"));
    TEtaz* etaz = por->GetIPorostniSkupina(0)->GetIEtaz(0);
    EXPECT_EQ(P(etaz, "VEK"), QStringLiteral("85"));
    EXPECT_EQ(etaz->GetZAL_DRUH(), QStringLiteral("U"));
    ASSERT_EQ(etaz->GetDrevinaMN()->GetPocetPrvku(), 2);
    TDrevina* sm = etaz->GetIDrevina(0);
    // The fixture gives no PROC_SOUS, so 12 can only come from OBJ_SOUSI.
    EXPECT_EQ(sm->FPROC_SOUS, 12) << "the share comes from OBJ_SOUSI";
    EXPECT_EQ(P(sm, "ZAST"), QStringLiteral("70"));
    ASSERT_EQ(sm->GetPoskozeniMN()->GetPocetPrvku(), 1);
    EXPECT_EQ(P(sm->GetIPoskozeni(0), "POSKOZ_R"), QStringLiteral("2"));
    EXPECT_EQ(P(etaz->GetIZalesneni(0), "ZAL_DR_P"), QStringLiteral("40"));

    // The log is copied before the optional second load, because that load clears and refills it.
    const QStringList log = lhp::StatementLog().Texts();
    // When the store behind "LHP" is a PostgreSQL database, the same store also exists as the file
    // behind "LHP_LITE". Loading it again must give the same tree dump and the same statement
    // texts as the server load.
    if (lhp::test::OdbcFixture::LhpOnPostgres()) {
        // The same store as a file: the same tree, the same statements.
        const QStringList serverTree = lhp::test::Vypis(odd.get());
        lhp::StatementLog().Clear();
        forma = std::make_unique<TFU_DTB_LES>();
        // Opening the form's connection by this alias points QuPorost, which Nacti reopens, at the
        // file store without another Zapis.
        forma->LHP_ORAC.SetAliasName(QStringLiteral("LHP_LITE"));
        forma->LHP_ORAC.Open();
        Owned<TOddeleni> zeSouboru = Nacti();
        EXPECT_EQ(lhp::test::Vypis(zeSouboru.get()), serverTree)
            << lhp::test::Rozdil(serverTree, lhp::test::Vypis(zeSouboru.get())).toStdString();
        // Equal logs show that the loader writes the same SQL text for both back ends.
        EXPECT_EQ(lhp::StatementLog().Texts(), log);
    }
    // The stand condition is left without its closing parenthesis so that the storey condition can
    // extend it. For example, storey plus ')' reads ...and(POR='1')and(PSK='1')and(ETAZ='1'), and
    // each entry below appends its own ')'.
    const QString stand = QStringLiteral("where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='1'");
    const QString storey = stand + QStringLiteral(")and(PSK='1')and(ETAZ='1'");
    // Each expected statement must appear exactly, including the blank or line break after the
    // table name; DREV_ZALES is followed directly by the line break. The damage select narrows the
    // storey condition further by the species code DR_ZKR.
    for (const QString& s :
         {QStringLiteral("select * from POROST_SKUP \n") + stand + QLatin1Char(')'),
          QStringLiteral("select * from PREKRYV \n") + stand + QLatin1Char(')'),
          QStringLiteral("select * from DREVINA \n") + storey + QLatin1Char(')'),
          QStringLiteral("select * from DREV_ZALES\n") + storey + QLatin1Char(')'),
          QStringLiteral("select * from SKODY \n") + storey + QStringLiteral(")and(DR_ZKR='SM')")})
        EXPECT_TRUE(log.contains(s)) << s.toStdString() << "\n" << log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ServerStore, RowsOfOneCompartment)
{
    struct Case {
        const char* nazev;
        std::vector<PlanRow> strom;
        // Expected counts for each case: sub-compartments, stands in the first of them, lines of
        // stand text, and organisation levels.
        int dilcu, porostu, radkuTextu, urovni;
    } cases[] = {
        {"two rows of one stand make one stand with the later values",
         {Oddeleni(5, {Dilec("a", {Porost("1", {}, M({{"MAJ_KOD", "1"}, {"POR_TEXT", "první"}})),
                                   Porost("1", {}, M({{"MAJ_KOD", "2"}, {"POR_TEXT", "druhý"}}))})})},
         1, 1, 2, 3},
        {"the next compartment's first row ends the compartment",
         {Oddeleni(5, {Dilec("a", {Porost("1")})}), Oddeleni(6, {Dilec("a", {Porost("2")})})}, 1, 1, 1, 3},
        {"compartment 0 ends at the next compartment as well",
         {Oddeleni(0, {Dilec("a", {Porost("1")})}), Oddeleni(6, {Dilec("b", {Porost("2")})})}, 1, 1, 1, 3},
        {"a compartment of the same number but another identity ends it",
         {Oddeleni(5, {Dilec("a", {Porost("1")})}), Oddeleni(5, {Dilec("b", {Porost("2")})}, M({{"ODD_ID", 9}}))},
         1, 1, 1, 3},
    };
    // Each case writes its own store. forma is dropped at the end of the case, and Zapis also
    // drops it before writing.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        StoreDescription d;
        d.strom = c.strom;
        // A tree without OR_UR values still yields three organisation levels in every case.
        Zapis(d);
        Owned<TOddeleni> odd = Nacti();
        ASSERT_TRUE(odd);
        ASSERT_EQ(odd->GetDilecMN()->GetPocetPrvku(), c.dilcu);
        TDilec* dil = odd->GetIDilec(0);
        ASSERT_EQ(dil->GetPorostMN()->GetPocetPrvku(), c.porostu);
        TPorost* por = dil->GetIPorost(0);
        EXPECT_EQ(por->GetPOR_TEXT().size(), c.radkuTextu);
        EXPECT_EQ(por->GetOrg_UrovenMn()->GetPocetPrvku(), c.urovni);
        // Only the merged case has two text lines. There the owner code must be "2", from the
        // later of the two rows.
        if (c.radkuTextu == 2) {
            EXPECT_EQ(P(por, "MAJ_KOD"), QStringLiteral("2"));
        }
        forma.reset();
    }
}

TEST_F(ServerStore, LaterRowOfAStandSetsItsOrganisationLevels)
{
    StoreDescription d;
    // Both rows describe stand "1". The first gives levels 3, 8 and 9, the second 4, 5 and 6.
    d.strom = {Oddeleni(5, {Dilec("a", {Porost("1", {}, M({{"OR_UR1_KOD", 3}, {"OR_UR2_KOD", 8}, {"OR_UR3_KOD", 9}})),
                                        Porost("1", {}, M({{"OR_UR1_KOD", 4}, {"OR_UR2_KOD", 5}, {"OR_UR3_KOD", 6}}))})})};
    Zapis(d);
    Owned<TOddeleni> odd = Nacti();
    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
    // The second row's values replace the first row's levels in place. Three levels holding 4, 5
    // and 6 show that nothing was appended or kept from the first row.
    ASSERT_EQ(por->GetOrg_UrovenMn()->GetPocetPrvku(), 3) << "the second row adds no level";
    QStringList hodnoty;
    for (int i = 0; i < 3; ++i)
        hodnoty << QString::number(dynamic_cast<TOrg_Uroven*>(por->GetOrg_UrovenMn()->Get(i))->FORG_UROVEN);
    EXPECT_EQ(hodnoty, (QStringList{QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")}));
}

TEST_F(ServerStore, ByNumberQuotesDesignationsAndReportsBadInput)
{
    StoreDescription d = ServerovaJednotka();
    // Compartment 8 is added with a sub-compartment letter holding an apostrophe, to check the
    // quoting in the generated condition.
    d.strom.push_back(Oddeleni(8, {Dilec("1'a", {Porost("1", {Skupina("1")})})}));
    Zapis(d);
    lhp::StatementLog().SetEnabled(true);
    Owned<TOddeleni> odd;
    OddeleniDleCislaZDtbLes(QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("8"), nullptr, *forma, odd);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->FODD, 8);
    EXPECT_EQ(odd->GetIDilec(0)->GetIPorost(0)->GetPorostniSkupinaMN()->GetPocetPrvku(), 1);
    // In the condition the apostrophe is doubled, DIL='1''a'. Because the description gives
    // compartment 8 no ODD_ID, the expected identity is 8, the compartment number.
    EXPECT_TRUE(lhp::StatementLog().Texts().contains(
        QStringLiteral("select * from POROST_SKUP \nwhere (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=8)and(ODD_ID=8)"
                       "and(DIL='1''a')and(POR='1')")))
        << lhp::StatementLog().Texts().join(QLatin1Char('\n')).toStdString();

    // odd still holds compartment 8 from the previous call. Expecting it empty after asking for 99
    // shows that the call clears its output when the number is not found.
    OddeleniDleCislaZDtbLes(QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("99"), nullptr, *forma, odd);
    EXPECT_FALSE(odd) << "no such compartment";

    Owned<TLHC> lhc(new TLHC);
    // For an unknown unit 999 the header keeps its initial values: code 0 and an empty name.
    NactiLHCZDtbLes(lhc.get(), *forma->QuNact, QStringLiteral("999"), QStringLiteral("1"));
    EXPECT_EQ(lhc->FLHC_KOD, 0);
    EXPECT_TRUE(lhc->FLHC_NAZ.isEmpty());

    // A table without one of its columns ends the load with the data error.
    d = ServerovaJednotka();
    // bezSloupcu writes the ETAZ table without its ZAKM column. The loader then ends with an
    // exception, rather than loading the storey partly.
    d.bezSloupcu[QStringLiteral("ETAZ")] = QStringList{QStringLiteral("ZAKM")};
    forma.reset();
    Zapis(d);
    EXPECT_THROW(Nacti(), std::exception);
}

// A store may hold an empty sub-compartment letter or stand designation as
// null or as the empty text a copy writes: both forms load the same
// compartment, with everything the stand has below it, from the SQL-server
// store as from the enterprise source.
TEST_F(ServerStore, EmptyDesignationsHeldAsNullOrEmptyTextLoadAlike)
{
    const struct {
        const char* nazev;
        bool podnik;                                    // the enterprise source
        const char *kategorie, *bezlesi, *jinyPozemek;  // the store's tables of them
        // The exact select the loader must issue for the groups of stand "1" in the letterless
        // sub-compartment. Its condition DIL is null or DIL='' matches both ways of holding the
        // empty letter, and the enterprise source adds the owner code, MAJ_KOD=5.
        const char* skupiny;  // the selection of the groups of the stand without a letter
    } zdroje[] = {
        {"SQL-server store", false, "PREKRYV", "BEZLESI", "JINE_POZ",
         "select * from POROST_SKUP \nwhere (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=5)"
         "and(DIL is null or DIL='')and(POR='1')"},
        {"enterprise source", true, "T_KATEG", "T_BZL", "T_JP",
         "select * from T_PSK \nwhere (LHC_ID=77)and(ODD=5)and(DIL is null or DIL='')and(POR='1')and(MAJ_KOD=5)"},
    };
    for (const auto& z : zdroje) {
        SCOPED_TRACE(z.nazev);
        // Compartment 5: the stand "1" without a letter (two groups with a
        // storey and species, a category, non-stocked and other land), and
        // in sub-compartment "a" a stand without a designation beside the
        // stand "2"; every stand of the owner 5.
        const auto jednotka = [&z](bool null) {
            const auto prazdne = [null](PlanRow r, const char* sloupec) {
                if (null)
                    r.hodnoty[QString::fromLatin1(sloupec)] = QVariant();
                return r;
            };
            const QVariantMap majitel = M({{"MAJ_KOD", "5"}});
            StoreDescription d;
            d.strom = {Oddeleni(
                5,
                {prazdne(Dilec("", {Porost("1",
                                           {Skupina("1",
                                                    {Etaz("1", {Drevina("SM", {}, M({{"ZAST", 100}}))},
                                                          M({{"VEK", 40}}))},
                                                    M({{"PSK_P", 2.0}})),
                                            Skupina("2", {}, M({{"PSK_P", 0.5}})),
                                            Radek(z.kategorie, M({{"KATEGORIE", "10a"}, {"PORADI", 1}})),
                                            Radek(z.bezlesi, M({{"BZL", 1}, {"BZL_P", 0.3}})),
                                            Radek(z.jinyPozemek, M({{"JP", 2}, {"JP_P", 0.1}}))},
                                           majitel)}),
                         "DIL"),
                 Dilec("a", {prazdne(Porost("", {Skupina("1", {}, M({{"PSK_P", 1.0}}))}, majitel), "POR"),
                             Porost("2", {Skupina("1", {}, M({{"PSK_P", 3.0}}))}, majitel)})})};
            return d;
        };
        // Indexed by the bool null: element 0 is the dump of the empty-text store, element 1 that
        // of the null store.
        QStringList stromy[2];
        for (const bool null : {false, true}) {
            SCOPED_TRACE(null ? "held as null" : "held as empty text");
            Owned<TFOraQRD> qrd;
            // The enterprise source is a SQLite file behind "QRD" written with unit 123 and
            // identity 77, and a fresh TFOraQRD connects to it for each storage form.
            if (z.podnik) {
                lhp::test::WriteSqliteFile(odbc.SourceFile(QStringLiteral("QRD")),
                                           EnterpriseStoreStatements(jednotka(null), 123, 77));
                qrd.reset(new TFOraQRD);
                ASSERT_TRUE(ConnectDatabaseNaAno(&qrd->QRD_Database, QString(), QStringLiteral("QRD")));
            } else {
                Zapis(jednotka(null));
                // Zapis reports a failed or skipped write only by returning, so the whole test is
                // left here rather than loading from a stale store.
                if (HasFatalFailure() || IsSkipped())
                    return;
            }
            lhp::StatementLog().Clear();
            lhp::StatementLog().SetEnabled(true);
            Owned<TOddeleni> odd;
            if (z.podnik)
                OddeleniDleCislaZQRD(QStringLiteral("123"), QStringLiteral("77"), QStringLiteral("5"), *qrd, odd);
            else
                OddeleniDleCislaZDtbLes(QStringLiteral("123"), QStringLiteral("1"), QStringLiteral("5"), nullptr,
                                        *forma, odd);
            lhp::StatementLog().SetEnabled(false);
            ASSERT_TRUE(odd);
            // Two sub-compartments: the letterless one loads first and "a" second.
            ASSERT_EQ(odd->GetDilecMN()->GetPocetPrvku(), 2);
            TDilec* bezPismene = odd->GetIDilec(0);
            EXPECT_TRUE(bezPismene->FDIL.isEmpty());
            ASSERT_EQ(bezPismene->GetPorostMN()->GetPocetPrvku(), 1);
            TPorost* por = bezPismene->GetIPorost(0);
            EXPECT_EQ(por->GetPorostniSkupinaMN()->GetPocetPrvku(), 2);
            EXPECT_EQ(por->GetKategorie1Mn()->GetPocetPrvku(), 1);
            EXPECT_EQ(por->GetBezlesiMN()->GetPocetPrvku(), 1);
            EXPECT_EQ(por->GetJinyPozemekMN()->GetPocetPrvku(), 1);
            // Guards the indexing, so a wrong group count is reported by the check above instead
            // of reaching into an absent group.
            if (por->GetPorostniSkupinaMN()->GetPocetPrvku() > 0) {
                TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
                ASSERT_EQ(psk->GetEtazMN()->GetPocetPrvku(), 1);
                EXPECT_EQ(psk->GetIEtaz(0)->GetDrevinaMN()->GetPocetPrvku(), 1);
            }
            TDilec* a = odd->GetIDilec(1);
            ASSERT_EQ(a->GetPorostMN()->GetPocetPrvku(), 2);
            for (int i = 0; i < 2; ++i)
                EXPECT_EQ(a->GetIPorost(i)->GetPorostniSkupinaMN()->GetPocetPrvku(), 1) << i;
            EXPECT_TRUE(lhp::StatementLog().Texts().contains(QString::fromLatin1(z.skupiny)))
                << lhp::StatementLog().Texts().join(QLatin1Char('\n')).toStdString();
            stromy[null] = lhp::test::Vypis(odd.get());
        }
        // Both forms must give identical dumps. The difference is printed when they do not.
        EXPECT_EQ(stromy[1], stromy[0]) << lhp::test::Rozdil(stromy[0], stromy[1]).toStdString();
    }
}

namespace {

StoreDescription PodnikovaJednotka()
{
    StoreDescription d;
    d.lhc = M({{"LHC_NAZ", "Podnik"}});
    d.strom = {
        Oddeleni(0, {Dilec("x", {Porost("9")})}),
        Oddeleni(5,
                 {Dilec("a",
                        {Porost("1", {Radek("T_ZVS", M({{"ZVL_STATUT", "A"}}))},
                                M({{"MAJ_KOD", "5"}, {"POR_TEXT", "první"}})),
                         Porost("1",
                                {Skupina("1",
                                         {Etaz("01",
                                               {Drevina("SM", {Poskozeni(3, 2)}, M({{"PROC_SOUS", 10}, {"BON_R", "1a2"}})),
                                                Radek("T_ZAL_DR", M({{"ZAL_DR", "DB"}, {"ZAL_DR_P", 30}}))},
                                               M({{"OBN_DOBA", 20}, {"MZD", "25"}, {"ZAL_DRUH", "P"}, {"ZAL_P", 0.4}}))},
                                         M({{"KVAL_P", "x"}})),
                                 Radek("T_ZVS", M({{"ZVL_STATUT", "B"}})), Radek("T_ZVS", M({{"ZVL_STATUT", "C"}})),
                                 Radek("T_KATEG", M({{"PORADI", 1}, {"KATEGORIE", "10a"}, {"KAT_SPEC", "1"}})),
                                 Radek("T_KATEG", M({{"PORADI", 2}, {"KATEGORIE", "32"}, {"KAT_SPEC", "2b3"}})),
                                 Radek("T_BZL", M({{"BZL", 1}, {"BZL_DRUH", "L"}})),
                                 Radek("T_JP", M({{"JP", 2}, {"JP_DRUH", "R"}}))},
                                M({{"MAJ_KOD", "6"}, {"POR_TEXT", "druhý"}, {"ORG_UR1", "1a2"}}))})}),
    };
    return d;
}

// The same pattern for the enterprise source. Zapis writes the SQLite file behind "QRD" with unit
// 123 and identity 77, and connects a new TFOraQRD; Nacti loads one compartment by its number.
class EnterpriseStore : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
    }
    void TearDown() override
    {
        lhp::StatementLog().SetEnabled(false);
        lhp::StatementLog().Clear();
    }
    void Zapis(const StoreDescription& d)
    {
        forma.reset();
        // The old form is dropped first, so no connection to the file is held while it is written
        // again.
        lhp::test::WriteSqliteFile(odbc.SourceFile(QStringLiteral("QRD")), EnterpriseStoreStatements(d, 123, 77));
        forma.reset(new TFOraQRD);
        ASSERT_TRUE(ConnectDatabaseNaAno(&forma->QRD_Database, QString(), QStringLiteral("QRD")));
    }
    Owned<TOddeleni> Nacti(const char* cislo)
    {
        Owned<TOddeleni> odd;
        // No condition is set up here; the compartment is chosen by unit, identity and number
        // alone.
        OddeleniDleCislaZQRD(QStringLiteral("123"), QStringLiteral("77"), QString::fromLatin1(cislo), *forma, odd);
        return odd;
    }

    lhp::test::OdbcFixture odbc;
    Owned<TFOraQRD> forma;
};

}  // namespace

TEST_F(EnterpriseStore, LoadsTheSourcesRowsAsTheyAreKeyed)
{
    Zapis(PodnikovaJednotka());
    Owned<TLHC> lhc(new TLHC);
    NactiLHCzQRD(lhc.get(), *forma->QuNact, QStringLiteral("123"), QStringLiteral("77"));
    EXPECT_EQ(lhc->FLHC_KOD_ID, 77);
    EXPECT_EQ(lhc->FLHC_NAZ, QStringLiteral("Podnik"));

    lhp::StatementLog().Clear();
    lhp::StatementLog().SetEnabled(true);
    Owned<TOddeleni> odd = Nacti("5");
    ASSERT_TRUE(odd);
    ASSERT_EQ(odd->GetIDilec(0)->GetPorostMN()->GetPocetPrvku(), 1);
    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
    // The two rows of stand "1" merge into one stand, which takes owner 6 from the later row and
    // keeps both text lines.
    EXPECT_EQ(por->FMAJ_KOD, QStringLiteral("6")) << "the later row's owner";
    EXPECT_EQ(por->GetPOR_TEXT().size(), 2);
    // ORG_UR1 "1a2" becomes level 12: the letter is dropped and the digits are joined.
    EXPECT_EQ(dynamic_cast<TOrg_Uroven*>(por->GetOrg_UrovenMn()->Get(0))->FORG_UROVEN, 12) << "1a2 reads 12";
    // The categories carry KAT_SPEC "1" and then "2b3"; the stand keeps the value of the last row,
    // which reads 23.
    EXPECT_EQ(por->FKAT_SPEC, 23) << "the last category row";
    ASSERT_EQ(por->GetZvlStMn()->GetPocetPrvku(), 2) << "one status of each stand row";
    // Status A comes from the first stand row. Of the second row's B and C only B is taken, giving
    // two statuses with B at index 1.
    EXPECT_EQ(P(por->GetZvlStMn()->Get(1), "ZVL_STATUT"), QStringLiteral("B")) << "only the first row counts";
    EXPECT_EQ(por->GetKategorie1Mn()->GetPocetPrvku(), 2);
    // The second category's identity is its PORADI 2.
    EXPECT_EQ(por->GetIKategorie1(1)->GetRId(), 2);
    EXPECT_EQ(por->GetBezlesiMN()->GetPocetPrvku(), 1);
    EXPECT_EQ(por->GetJinyPozemekMN()->GetPocetPrvku(), 1);

    TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
    // The group and storey keep their designations as read; FETAZ_nactene stays "01" while ETAZ
    // reads " 1 ".
    EXPECT_EQ(psk->FPSK_Nactene, QStringLiteral("1"));
    // The non-numeric group value "x" reads 0.
    EXPECT_EQ(P(psk, "KVAL_P"), QStringLiteral("0")) << "x reads 0";
    TEtaz* etaz = psk->GetIEtaz(0);
    EXPECT_EQ(etaz->FETAZ_nactene, QStringLiteral("01"));
    EXPECT_EQ(P(etaz, "ETAZ"), QStringLiteral(" 1 ")) << "the leading zero became a blank";
    // MZDs is filled from the storey's MZD column.
    EXPECT_EQ(P(etaz, "MZDs"), QStringLiteral("25"));
    EXPECT_EQ(etaz->GetZAL_DRUH(), QStringLiteral("P"));
    TDrevina* dr = etaz->GetIDrevina(0);
    EXPECT_EQ(dr->FBON_R, 12) << "1a2 reads 12";
    EXPECT_EQ(dr->GetPoskozeniMN()->GetPocetPrvku(), 1);
    EXPECT_EQ(etaz->GetZalesneniMN()->GetPocetPrvku(), 1);

    // The stand condition carries MAJ_KOD=6, the merged stand's owner. It is written unquoted
    // because the code is all digits.
    const QString stand = QStringLiteral("where (LHC_ID=77)and(ODD=5)and(DIL='a')and(POR='1')and(MAJ_KOD=6)");
    // The storey condition uses the designation as read, '01', and not the blank-padded form.
    const QString storey = stand + QStringLiteral("and(PSK='1')and(ETAZ='01')");
    const QStringList log = lhp::StatementLog().Texts();
    for (const QString& s :
         {QStringLiteral("select * from T_PSK \n") + stand,
          QStringLiteral("select * from T_JP\n") + stand,
          QStringLiteral("select * from T_DREVIN \n") + storey,
          QStringLiteral("select * from T_ZAL_DR\n") + storey,
          QStringLiteral("select * from T_POSKOZ\n") + storey.chopped(1) + QStringLiteral(")and(DR_ZKR='SM')and(PROC_SOUS=10)")})
        EXPECT_TRUE(log.contains(s)) << s.toStdString() << "\n" << log.join(QLatin1Char('\n')).toStdString();
}

TEST_F(EnterpriseStore, OwnerCodesAndDesignationsInConditions)
{
    struct Case {
        QString majKod, dil, podminka;
    } cases[] = {
        {QStringLiteral("5"), QStringLiteral("a"), QStringLiteral("and(DIL='a')and(POR='1')and(MAJ_KOD=5)")},
        {QStringLiteral("A1"), QStringLiteral("a"), QStringLiteral("and(DIL='a')and(POR='1')and(MAJ_KOD='A1')")},
        {QString(), QStringLiteral("a"), QStringLiteral("and(DIL='a')and(POR='1')and(MAJ_KOD='')")},
        {QStringLiteral("5 or 1=1"), QStringLiteral("a"),
         QStringLiteral("and(DIL='a')and(POR='1')and(MAJ_KOD='5 or 1=1')")},
        {QStringLiteral("5"), QStringLiteral("1'a"), QStringLiteral("and(DIL='1''a')and(POR='1')and(MAJ_KOD=5)")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.majKod.toStdString() + " " + c.dil.toStdString());
        StoreDescription d;
        // Each case has one stand with one group and the case's owner code. Finding that group
        // shows the condition built from the code matches the stored row.
        d.strom = {Oddeleni(5, {Dilec(c.dil, {Porost("1", {Skupina("1")}, M({{"MAJ_KOD", c.majKod}}))})})};
        Zapis(d);
        lhp::StatementLog().Clear();
        lhp::StatementLog().SetEnabled(true);
        Owned<TOddeleni> odd = Nacti("5");
        ASSERT_TRUE(odd);
        EXPECT_EQ(odd->GetIDilec(0)->GetIPorost(0)->GetPorostniSkupinaMN()->GetPocetPrvku(), 1)
            << "the stand's children are found by its owner code";
        // The expected condition starts from the unit identity 77 and compartment 5, and then the
        // case's own terms follow.
        EXPECT_TRUE(lhp::StatementLog().Texts().contains(QStringLiteral("select * from T_PSK \nwhere (LHC_ID=77)and(ODD=5)")
                                                         + c.podminka))
            << lhp::StatementLog().Texts().join(QLatin1Char('\n')).toStdString();
    }
}

TEST_F(EnterpriseStore, StoreyWithoutShareColumnLeavesShareEmpty)
{
    StoreDescription d = PodnikovaJednotka();
    // The storey table is written without MZD, while OBN_DOBA stays 20.
    d.bezSloupcu[QStringLiteral("T_ETAZ")] = QStringList{QStringLiteral("MZD")};
    Zapis(d);
    Owned<TOddeleni> odd = Nacti("5");
    ASSERT_TRUE(odd);
    TEtaz* etaz = odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)->GetIEtaz(0);
    EXPECT_EQ(P(etaz, "OBN_DOBA"), QStringLiteral("20"));
    // With MZD absent, MZDs stays empty and is not filled from OBN_DOBA.
    EXPECT_TRUE(P(etaz, "MZDs").isEmpty()) << "the regeneration period is no share";

    // d still lacks MZD in T_ETAZ. Dropping DR_TVYB from the species table as well makes the load
    // end with an exception.
    d.bezSloupcu[QStringLiteral("T_DREVIN")] = QStringList{QStringLiteral("DR_TVYB")};
    Zapis(d);
    EXPECT_THROW(Nacti("5"), std::exception);
}

// Started as a child by the test below: brings up this process's server,
// says so, and waits to be killed.
TEST(OdbcFixtureServer, DISABLED_StartsTheServerAndWaits)
{
    lhp::test::OdbcFixture odbc;
    const QString reason = lhp::test::OdbcFixture::Postgres();
    // The parent reads this line to learn whether the server came up. The flush pushes it through
    // the pipe at once.
    std::printf("%s\n", reason.isEmpty() ? "ready" : "no server");
    std::fflush(stdout);
    // Waits up to 600 × 100 ms, 60 seconds, for the parent to kill it. The DISABLED_ prefix keeps
    // a normal run from starting it.
    for (int i = 0; i < 600; ++i)
        QThread::msleep(100);
}

TEST(OdbcFixtureServer, ServerOfAKilledRunIsStoppedByTheNext)
{
    // The parent brings up a server as well, so it can skip or fail early when no server can be
    // started.
    const QString reason = lhp::test::OdbcFixture::Postgres();
    if (!reason.isEmpty()) {
        if (lhp::test::OdbcFixture::ServerRequired())
            FAIL() << reason.toStdString();
        GTEST_SKIP() << reason.toStdString();
    }
    QProcess child;
    // The child runs only the disabled test above, selected by its full name.
    lhp::test::StartThisProgram(child, QStringLiteral("OdbcFixtureServer.DISABLED_StartsTheServerAndWaits"));
    ASSERT_TRUE(child.waitForStarted());
    QByteArray out;
    // Reads the child's output until a marker arrives or 60 seconds pass without any output.
    while (!out.contains("ready") && !out.contains("no server") && child.waitForReadyRead(60000))
        out += child.readAllStandardOutput();
    ASSERT_TRUE(out.contains("ready")) << out.toStdString();
    const qint64 pid = child.processId();
    // Each run keeps its server under a folder tied to its process id. The first line of the
    // server's postmaster.pid is the server's process id.
    const QString folder = lhp::test::OdbcFixture::FixtureFolderOf(pid);
    QFile postmaster(folder + QStringLiteral("/pg/data/postmaster.pid"));
    ASSERT_TRUE(postmaster.open(QIODevice::ReadOnly));
    const qint64 server = QString::fromLatin1(postmaster.readLine()).trimmed().toLongLong();
    postmaster.close();
    ASSERT_TRUE(lhp::test::OdbcFixture::ProcessAlive(server));

    // SIGKILL cannot be caught, so the child ends without running any cleanup of its own.
    kill(pid_t(pid), SIGKILL);
    child.waitForFinished();
    // The server outlives the killed run. ReapOrphans must then stop it and remove that run's
    // folder.
    EXPECT_TRUE(lhp::test::OdbcFixture::ProcessAlive(server)) << "the killed run could not stop its server";
    lhp::test::OdbcFixture::ReapOrphans();
    EXPECT_FALSE(lhp::test::OdbcFixture::ProcessAlive(server));
    EXPECT_FALSE(QFileInfo::exists(folder));
}
