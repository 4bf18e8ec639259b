// The selection window for parts of a unit over the data source "LHP" (an
// SQLite file in WAL mode, or the PostgreSQL server in the run with
// LHP_TEST_SQL_SERVER=postgres): where-clauses of the selected row, copying,
// moving and deleting parts inside the window's transaction, ending that
// transaction, the check window and the refusal of a second window on one
// unit. Each test holds the unit list's connection beside the window's, and
// counts rows through fresh connections.
#include <gtest/gtest.h>

#include "platform/DatasetFactory.h"
#include "platform/OdbcDatabase.h"
#include "platform/SqlLog.h"
#include "platform/UserInteraction.h"
#include "sources/UDtbVyb.h"
#include "tests/support/SqlFixtures.h"

#include <memory>

namespace {

QString S(const char* text)
{
    return QString::fromUtf8(text);
}

// Three units. 123/1, the source: compartment 5 (ODD_ID 7) with the stand
// 5a1 (categories, stand groups 2 and 3 with storeys, species, damage and
// regeneration species), the stand 5a2 (stand group 1, non-stocked and other
// land) and the stand 5a1' (stand group 1); compartment 6 with the stand 6a1
// whose category row the target refuses. The other land of 5a2 has two
// parcel rows. 130/2, the target: compartment 5 under ODD_IDs 5 (stand 5a2)
// and 9 (stand 5b1). 200/0: the stand 5a1 of compartment 5 (ODD_ID 7) with
// a stand group, non-stocked and other land numbered and unnumbered (null),
// each other land with a parcel, and the stand 6 without a sub-compartment
// letter (null in POROST, empty in its stand group, as a copy writes it).
QStringList Obchod()
{
    const QString k = S("LHC_KOD integer, LHC_KOD_ID integer");
    const QString s = k + S(", ODD integer, ODD_ID integer, DIL varchar(5), POR varchar(5)");
    QStringList q;
    if (!lhp::test::OdbcFixture::LhpOnPostgres())
        q << S("PRAGMA journal_mode=WAL");
    q << S("create table LHC (%1, LHC_NAZ varchar(40))").arg(k)
      << S("create table POROST (%1, PLOCHA double precision)").arg(s)
      // The target refuses the category "ZZ".
      << S("create table PREKRYV (%1, KATEGORIE varchar(5), check (KATEGORIE <> 'ZZ' or LHC_KOD <> 130))").arg(s)
      << S("create table POROST_SKUP (%1, PSK varchar(20), PSK_TEXT varchar(80))").arg(s)
      << S("create table PS_V_KU (%1, PSK varchar(20), KU_KOD integer)").arg(s)
      << S("create table ETAZ (%1, PSK varchar(20), ETAZ varchar(3))").arg(s)
      << S("create table DREVINA (%1, PSK varchar(20), ETAZ varchar(3), DR_ZKR varchar(3))").arg(s)
      << S("create table SKODY (%1, PSK varchar(20), ETAZ varchar(3), DR_ZKR varchar(3), POSKOZ_D integer)").arg(s)
      << S("create table DREV_ZALES (%1, PSK varchar(20), ETAZ varchar(3), ZAL_DR varchar(3))").arg(s)
      << S("create table BEZLESI (%1, BZL integer, BZL_ID integer)").arg(s)
      << S("create table JINE_POZ (%1, JP integer, JP_ID integer, MAJ_KOD integer)").arg(s)
      << S("create table PARC_PL_JP (%1, JP integer, JP_ID integer, MAJ_KOD integer, PAR_CIS integer)").arg(s);
    q << S("insert into LHC values (123, 1, 'Zdroj')") << S("insert into LHC values (130, 2, 'Cíl')")
      << S("insert into LHC values (200, 0, 'Jiný')");
    auto porost = [&](const QString& klic) { q << S("insert into POROST values (%1, 1.5)").arg(klic); };
    auto skupina = [&](const QString& klic, const char* psk, bool cela) {
        q << S("insert into POROST_SKUP values (%1, '%2', 'x')").arg(klic, S(psk));
        if (!cela)
            return;
        q << S("insert into PS_V_KU values (%1, '%2', 600)").arg(klic, S(psk))
          << S("insert into ETAZ values (%1, '%2', '1')").arg(klic, S(psk))
          << S("insert into DREVINA values (%1, '%2', '1', 'SM')").arg(klic, S(psk))
          << S("insert into SKODY values (%1, '%2', '1', 'SM', 3)").arg(klic, S(psk))
          << S("insert into DREV_ZALES values (%1, '%2', '1', 'BK')").arg(klic, S(psk));
    };
    const QString a1 = S("123, 1, 5, 7, 'a', '1'"), a2 = S("123, 1, 5, 7, 'a', '2'"), ap = S("123, 1, 5, 7, 'a', '1'''"),
                  b6 = S("123, 1, 6, 6, 'a', '1'");
    porost(a1);
    q << S("insert into PREKRYV values (%1, '10a')").arg(a1);
    skupina(a1, "2", true);
    skupina(a1, "3", true);
    porost(a2);
    q << S("insert into PREKRYV values (%1, '10a')").arg(a2);
    skupina(a2, "1", true);
    q << S("insert into BEZLESI values (%1, 1, 0)").arg(a2) << S("insert into JINE_POZ values (%1, 2, 0, 314)").arg(a2)
      << S("insert into PARC_PL_JP values (%1, 2, 0, 314, 77)").arg(a2)
      << S("insert into PARC_PL_JP values (%1, 2, 0, 314, 78)").arg(a2);
    porost(ap);
    skupina(ap, "1", false);
    porost(b6);
    q << S("insert into PREKRYV values (%1, 'ZZ')").arg(b6);
    skupina(b6, "1", false);
    porost(S("130, 2, 5, 5, 'a', '2'"));
    porost(S("130, 2, 5, 9, 'b', '1'"));
    porost(S("200, 0, 5, 7, 'a', '1'"));
    skupina(S("200, 0, 5, 7, 'a', '1'"), "2", true);
    const QString c1 = S("200, 0, 5, 7, 'a', '1'");
    q << S("insert into BEZLESI values (%1, null, null)").arg(c1) << S("insert into BEZLESI values (%1, 1, 0)").arg(c1)
      << S("insert into JINE_POZ values (%1, null, null, 314)").arg(c1)
      << S("insert into PARC_PL_JP values (%1, null, null, 314, 88)").arg(c1)
      << S("insert into JINE_POZ values (%1, 1, 0, 314)").arg(c1)
      << S("insert into PARC_PL_JP values (%1, 1, 0, 314, 89)").arg(c1);
    porost(S("200, 0, 6, 6, null, '1'"));
    skupina(S("200, 0, 6, 6, '', '1'"), "1", false);
    return q;
}

const QStringList kTabulky{S("POROST"),  S("PREKRYV"), S("POROST_SKUP"), S("PS_V_KU"),  S("ETAZ"),      S("DREVINA"),
                           S("SKODY"),   S("DREV_ZALES"), S("BEZLESI"), S("JINE_POZ"), S("PARC_PL_JP")};

void Pripoj(lhp::OdbcDatabase& db, const QString& jmeno)
{
    db.SetDatabaseName(jmeno);
    db.SetAliasName(S("LHP"));
    db.SetLoginPrompt(false);
    db.Params() = QStringList{S("SQLPASSTHRU MODE=SHARED NOAUTOCOMMIT"), S("USER NAME=LHP"), S("PASSWORD=")};
    db.Open();
}

int PocetPres(lhp::OdbcDatabase& db, const QString& tabulka, const QString& podminka)
{
    return db.Fetch(S("select count(*) from %1 where %2").arg(tabulka, podminka)).rows.at(0).at(0).toInt();
}

// Rows of a table under a condition, through a fresh connection.
int Pocet(const QString& tabulka, const QString& podminka)
{
    lhp::OdbcDatabase db;
    Pripoj(db, S("LHP_POCET"));
    return PocetPres(db, tabulka, podminka);
}

// Every table's rows of the store, as "table:count" of each unit.
QStringList Stav()
{
    lhp::OdbcDatabase db;
    Pripoj(db, S("LHP_POCET"));
    QStringList out;
    for (const QString& t : kTabulky)
        for (const char* u : {"LHC_KOD=123", "LHC_KOD=130", "LHC_KOD=200"})
            out << t + S(" ") + S(u) + S(":") + QString::number(PocetPres(db, t, S(u)));
    return out;
}

lhp::PromptAnswer Odpoved(const char* edit1, const char* edit2 = "")
{
    return {true, S(edit1), S(edit2), false};
}

class PartSelection : public ::testing::Test {
protected:
    void SetUp() override
    {
        if (!odbc.Available())
            GTEST_SKIP() << "the SQLite ODBC driver (libsqliteodbc) is not installed";
        const QString reason = odbc.WriteLhpStore(Obchod());
        if (!reason.isEmpty()) {
            if (lhp::test::OdbcFixture::ServerRequired())
                FAIL() << reason.toStdString();
            GTEST_SKIP() << reason.toStdString();
        }
        previous = lhp::InstallUserInteraction(ui);
        // The unit list's connection, in its transaction from opening on.
        Pripoj(seznam, S("LHP_ORAC"));
        seznam.StartTransaction();
        okno = Otevri("123", "1");
        ASSERT_TRUE(okno);
    }
    void TearDown() override
    {
        if (okno)
            okno->FormClose();
        okno.reset();
        lhp::StatementLog().SetEnabled(false);
        lhp::StatementLog().Clear();
        if (previous)
            lhp::InstallUserInteraction(previous);
    }

    std::unique_ptr<TFDtbVyb> Otevri(const char* kod, const char* id)
    {
        VyberyLHCZadost z;
        z.LHC_KOD = S(kod);
        z.LHC_KOD_ID = S(id);
        z.LHC_NAZ = S("Zdroj");
        z.alias = S("LHP");
        z.prihlaseni = seznam.Params().mid(1, 2);
        return PripravOknoVyberu(std::make_unique<TFDtbVyb>(), z);
    }

    // Puts the list on the row with these values (column=value pairs).
    static void Na(TFDtbVyb& w, std::initializer_list<std::pair<const char*, const char*>> hodnoty)
    {
        lhp::Dataset& q = *w.QuVyber;
        for (q.First(); !q.Eof(); q.Next()) {
            bool shoda = true;
            for (const auto& [pole, hodnota] : hodnoty)
                shoda = shoda && q.FieldByName(S(pole)).AsString() == S(hodnota);
            if (shoda)
                return;
        }
        FAIL() << "no such row in the list";
    }

    // The target unit 130/2 through the code-pair dialog.
    void Cil() { ui->QueuePrompt(Odpoved("130", "2")); }

    QStringList Otazky() const
    {
        QStringList out;
        for (const auto& h : ui->History())
            if (h.kind == S("question"))
                out << h.text.section(QLatin1Char('\n'), 0, 0);  // the first line
        return out;
    }

    lhp::test::OdbcFixture odbc;
    std::shared_ptr<lhp::RecordingUserInteraction> ui = std::make_shared<lhp::RecordingUserInteraction>();
    std::shared_ptr<lhp::UserInteraction> previous;
    lhp::OdbcDatabase seznam;
    std::unique_ptr<TFDtbVyb> okno;
};

}  // namespace

TEST_F(PartSelection, WhereClauseOfTheSelectedRow)
{
    using enum TStavVyberu;
    const struct {
        void (TFDtbVyb::*seznam)();
        std::initializer_list<std::pair<const char*, const char*>> radek;
        TStavVyberu stav;
        const char* where;
    } pripady[] = {
        {&TFDtbVyb::ButODDClick, {{"ODD", "5"}}, vybranoODD, "Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)"},
        {&TFDtbVyb::ButPORClick,
         {{"POR", "2"}},
         vybranoPOR,
         "Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='2')"},
        {&TFDtbVyb::ButPSKClick,
         {{"POR", "1"}, {"PSK", "2"}},
         vybranoPSK,
         "Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='1')and(PSK='2')"},
        {&TFDtbVyb::Button1Click,
         {{"POR", "2"}},
         vybranoBZL,
         "Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='2')and(BZL=1)and(BZL_ID=0)"},
        {&TFDtbVyb::Button2Click,
         {{"POR", "2"}},
         vybranoJP,
         "Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='2')and(JP=2)and(JP_ID=0)"},
        // The designation's apostrophe is doubled.
        {&TFDtbVyb::ButPSKClick,
         {{"POR", "1'"}},
         vybranoPSK,
         "Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='1''')and(PSK='1')"},
    };
    for (const auto& p : pripady) {
        ((*okno).*p.seznam)();
        Na(*okno, p.radek);
        EXPECT_EQ(okno->StavVyberu(), p.stav);
        EXPECT_EQ(okno->SWhere(okno->StavVyberu()), S(p.where));
    }
    EXPECT_EQ(okno->SWhereProLHC(S("130"), S("2"), vybranoPSK, S("9")),
              S("Where (LHC_KOD=130)and(LHC_KOD_ID=2)and(ODD=5)and(ODD_ID=9)and(DIL='a')and(POR='1''')and(PSK='1')"));

    okno->QuVyber->Close();
    EXPECT_EQ(okno->StavVyberu(), vybranoNic);
    EXPECT_EQ(okno->SWhere(vybranoNic), S("Nic není vybráno."));
    // A list without rows selects nothing either: nothing to copy or delete.
    std::unique_ptr<TFDtbVyb> jiny = Otevri("130", "2");
    ASSERT_TRUE(jiny);
    jiny->Button2Click();
    EXPECT_EQ(jiny->StavVyberu(), vybranoNic);
    const QStringList pred = Stav();
    jiny->ButDeleteClick();
    Cil();
    jiny->ButCopyClick();
    EXPECT_EQ(ui->Messages(), (QStringList{S("Chyba při výběru pole"), S("Chyba při výběru pole")}));
    jiny->FormClose();
    EXPECT_EQ(Stav(), pred);
}

TEST_F(PartSelection, CopyAsksForTheTargetCompartmentOncePerCompartment)
{
    okno->ButPORClick();
    Na(*okno, {{"POR", "1"}});
    // A unit missing from the store: the dialog again.
    ui->QueuePrompt(Odpoved("131", "2"));
    Cil();
    ui->QueuePrompt(Odpoved("9"));
    EXPECT_TRUE(okno->ButCopyClick());
    ASSERT_EQ(ui->PromptRequests().size(), 3u);
    EXPECT_EQ(ui->PromptRequests()[0].edit1, S("123")) << "preset with the source unit";
    EXPECT_EQ(ui->Messages(), QStringList{S("Nelze zkopírovat. LHC_KOD \"131\", LHC_KOD_ID \"2\" neexistuje. Zadej znovu.")});
    const lhp::PromptRequest& oddId = ui->PromptRequests()[2];
    EXPECT_EQ(oddId.caption, S("Výběr ODD_ID"));
    EXPECT_EQ(oddId.edit1, S("5")) << "preset with the lower ODD_ID";
    EXPECT_TRUE(oddId.label2.endsWith(S("5, 9")));
    EXPECT_EQ(okno->LLHC_NAZcopy, S("Cíl"));
    EXPECT_EQ(okno->LOdd, S("5"));
    EXPECT_EQ(okno->LODD_ID, S("9"));
    EXPECT_EQ(okno->InfoEdit, S("Hotovo - Kopírování porostu proběhlo."));
    EXPECT_GT(ui->PendingRuns(), 0) << "progress lets pending messages run";

    // A second stand of the same compartment: no question.
    Na(*okno, {{"POR", "2"}});
    EXPECT_TRUE(okno->ButCopyClick());
    EXPECT_EQ(ui->PromptRequests().size(), 3u);
    okno->ButTransClick();  // the default answer: NE
    EXPECT_EQ(Otazky(), QStringList{S("ANO - provést definitivně změny")});
    EXPECT_EQ(Pocet(S("POROST"), S("LHC_KOD=130")), 2) << "rolled back";

    okno->ButPORClick();
    Na(*okno, {{"POR", "1"}});
    Cil();
    ui->QueuePrompt(Odpoved("9"));
    EXPECT_TRUE(okno->ButCopyClick());
    Na(*okno, {{"POR", "2"}});
    EXPECT_TRUE(okno->ButCopyClick());
    ui->QueueAnswer(lhp::Answer::Yes);
    okno->ButTransClick();
    // Every row of both stands went to ODD_ID 9.
    for (const QString& t : kTabulky)
        EXPECT_EQ(Pocet(t, S("LHC_KOD=130 and ODD_ID=9 and POR in ('1','2') and DIL='a'")),
                  Pocet(t, S("LHC_KOD=123 and ODD=5 and POR in ('1','2')")))
            << t.toStdString();
    EXPECT_EQ(Pocet(S("POROST"), S("LHC_KOD=130 and ODD_ID<>9")), 1);
    EXPECT_EQ(ui->Messages().last(), S("Bude provedeno definitvní zapsání změn z poslední transakce. Pokud tomu chces "
                                       "zabránit, musíš ihned násilně přerusit aplikaci."));
    EXPECT_EQ(okno->InfoEdit, S("provedeno definitvní zapsání změn z poslední transakce."));
    EXPECT_TRUE(okno->LLHC_KODcopy.isEmpty());
    EXPECT_TRUE(okno->RichEdit1.isEmpty());
}

TEST_F(PartSelection, APartCopiedAloneBringsItsStandWithoutTheRest)
{
    const struct {
        void (TFDtbVyb::*seznam)();
        std::initializer_list<std::pair<const char*, const char*>> radek;
        const char* hotovo;
        QStringList prenesene;  // tables that get rows in the target
    } pripady[] = {
        {&TFDtbVyb::ButPSKClick,
         {{"POR", "1"}, {"PSK", "2"}},
         "Hotovo - Kopírování porostní skupiny proběhlo.",
         {S("POROST"), S("POROST_SKUP"), S("PS_V_KU"), S("ETAZ"), S("DREVINA"), S("SKODY"), S("DREV_ZALES")}},
        {&TFDtbVyb::Button1Click, {{"POR", "2"}}, "Hotovo - Kopírování bezlesí proběhlo.", {S("POROST"), S("BEZLESI")}},
        {&TFDtbVyb::Button2Click,
         {{"POR", "2"}},
         "Hotovo - Kopírování jiného pozemku proběhlo.",
         {S("POROST"), S("JINE_POZ"), S("PARC_PL_JP")}},
    };
    for (const auto& p : pripady) {
        ((*okno).*p.seznam)();
        Na(*okno, p.radek);
        Cil();
        ui->QueuePrompt(Odpoved("9"));
        EXPECT_TRUE(okno->ButCopyClick());
        EXPECT_EQ(okno->InfoEdit, S(p.hotovo));
        for (const QString& t : kTabulky) {
            lhp::OdbcDatabase& db = okno->LHP_DATABASE;
            const int n = PocetPres(db, t, S("LHC_KOD=130 and ODD=5 and ODD_ID=9 and DIL='a'"));
            EXPECT_EQ(n > 0, p.prenesene.contains(t)) << t.toStdString() << " " << p.hotovo;
        }
        EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST"), S("LHC_KOD=130 and ODD_ID=9 and DIL='a'")), 1);
        // Once more: the part exists now.
        EXPECT_FALSE(okno->ButCopyClick());
        okno->ButTransClick();  // NE
    }
    EXPECT_EQ(ui->Messages(), (QStringList{S("Nelze kopírovat, PSK už existuje."), S("Nelze kopírovat, BZL už existuje."),
                                           S("Nelze kopírovat, JP už existuje.")}));
    EXPECT_EQ(Pocet(S("POROST"), S("LHC_KOD=130")), 2);
}

TEST_F(PartSelection, DeletingKeepsOrOffersWhatIsLeft)
{
    const QStringList skupiny{S("POROST_SKUP"), S("PS_V_KU"), S("ETAZ"), S("DREVINA"), S("SKODY"), S("DREV_ZALES")};
    auto kazda = [](const QStringList& tabulky, const char* podminka) {
        QStringList l;
        for (const QString& t : tabulky)
            l << t + S(": ") + S(podminka);
        return l;
    };
    const struct {
        void (TFDtbVyb::*seznam)();
        std::initializer_list<std::pair<const char*, const char*>> radek;
        bool vcetneBZLaJP;
        QStringList mizi;     // table: condition, of rows of unit 123 that go
        QStringList zustava;  // ... and of rows that stay
        QStringList otazky;   // the empty stands offered (answered yes)
        const char* zprava;   // a refusal
    } pripady[] = {
        // "Smaž por.půdu" on a compartment: the stand groups and everything
        // below them go; the stands left empty go with their categories; the
        // stand with non-stocked and other land stays.
        {&TFDtbVyb::ButODDClick,
         {{"ODD", "5"}},
         false,
         QStringList{S("POROST: ODD=5 and POR<>'2'"), S("PREKRYV: ODD=5 and POR='1'")} + kazda(skupiny, "ODD=5"),
         {S("POROST: ODD=5 and POR='2'"), S("PREKRYV: ODD=5 and POR='2'"), S("BEZLESI: ODD=5"), S("JINE_POZ: ODD=5"),
          S("PARC_PL_JP: ODD=5")},
         {S("Porost  5a1  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ."),
          S("Porost  5a1'  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.")},
         nullptr},
        // "Smaž" on a stand: the stand, its categories, non-stocked and other
        // land and everything below its stand groups.
        {&TFDtbVyb::ButPORClick,
         {{"POR", "2"}},
         true,
         kazda(kTabulky, "ODD=5 and POR='2'"),
         {S("POROST: ODD=5 and POR='1'"), S("POROST_SKUP: ODD=5 and POR='1'")},
         {},
         nullptr},
        // A stand group whose stand keeps another group: no offer.
        {&TFDtbVyb::ButPSKClick,
         {{"POR", "1"}, {"PSK", "3"}},
         true,
         kazda(skupiny, "POR='1' and PSK='3'"),
         {S("POROST: ODD=5 and POR='1'"), S("PREKRYV: ODD=5 and POR='1'"), S("ETAZ: POR='1' and PSK='2'")},
         {},
         nullptr},
        // The stand's only group: the emptied stand is offered.
        {&TFDtbVyb::ButPSKClick,
         {{"POR", "1'"}},
         false,
         {S("POROST_SKUP: POR='1'''"), S("POROST: POR='1'''")},
         {S("POROST: ODD=5 and POR='1'"), S("POROST_SKUP: ODD=5 and POR='1'")},
         {S("Porost  5a1'  neobsahuje žádnou POROST_SKUP,BEZLESI ani JINY_POZ.")},
         nullptr},
        // The stand with the apostrophe touches no other stand.
        {&TFDtbVyb::ButPORClick,
         {{"POR", "1'"}},
         true,
         {S("POROST: POR='1'''"), S("POROST_SKUP: POR='1'''")},
         {S("POROST: ODD=5 and POR='1'"), S("POROST_SKUP: ODD=5 and POR='1'")},
         {},
         nullptr},
        {&TFDtbVyb::Button1Click, {{"POR", "2"}}, false, {}, {S("BEZLESI: ODD=5")}, {}, "Bezlesí není porostní půda."},
        {&TFDtbVyb::Button2Click,
         {{"POR", "2"}},
         false,
         {},
         {S("JINE_POZ: ODD=5"), S("PARC_PL_JP: ODD=5")},
         {},
         "Jiný pozemek není porostní půda."},
        // Other land goes with its parcels; its stand stays.
        {&TFDtbVyb::Button2Click,
         {{"POR", "2"}},
         true,
         {S("JINE_POZ: ODD=5"), S("PARC_PL_JP: ODD=5")},
         {S("POROST: ODD=5 and POR='2'"), S("BEZLESI: ODD=5")},
         {},
         nullptr},
        {&TFDtbVyb::Button1Click, {{"POR", "2"}}, true, {S("BEZLESI: ODD=5")}, {S("POROST: ODD=5 and POR='2'")}, {}, nullptr},
    };
    lhp::OdbcDatabase& db = okno->LHP_DATABASE;
    auto pocet = [&](const QString& co) {
        const int dvojtecka = co.indexOf(QLatin1Char(':'));
        return PocetPres(db, co.left(dvojtecka), S("LHC_KOD=123 and ") + co.mid(dvojtecka + 1));
    };
    auto ostatni = [&] {
        QStringList out;
        for (const QString& t : kTabulky)
            out << QString::number(PocetPres(db, t, S("LHC_KOD<>123")));
        return out;
    };
    const QStringList predOstatni = ostatni();
    for (const auto& p : pripady) {
        const std::string pripad = p.mizi.isEmpty() ? p.zprava : p.mizi.first().toStdString();
        for (const QString& co : p.mizi)
            ASSERT_GT(pocet(co), 0) << co.toStdString();
        ui->Clear();
        ui->SetDefaultAnswer(lhp::Answer::Yes);
        ((*okno).*p.seznam)();
        Na(*okno, p.radek);
        p.vcetneBZLaJP ? okno->ButDeleteClick() : okno->ButDeleteBezBZLClick();
        QStringList otazky = Otazky();
        otazky.sort();
        EXPECT_EQ(otazky, p.otazky) << pripad;
        EXPECT_EQ(ui->Messages(), p.zprava ? QStringList{S(p.zprava)} : QStringList{}) << pripad;
        for (const QString& co : p.mizi)
            EXPECT_EQ(pocet(co), 0) << co.toStdString();
        for (const QString& co : p.zustava)
            EXPECT_GT(pocet(co), 0) << co.toStdString() << " in " << pripad;
        EXPECT_EQ(ostatni(), predOstatni) << pripad;
        EXPECT_TRUE(okno->LMazano);
        ui->QueueAnswer(lhp::Answer::No);
        okno->ButTransClick();
    }
}

TEST_F(PartSelection, EndingTheTransaction)
{
    // NE restores every copied and deleted row; the list keeps its row.
    const QStringList pred = Stav();
    okno->ButPORClick();
    Na(*okno, {{"POR", "1"}});
    Cil();
    ui->QueuePrompt(Odpoved("9"));
    EXPECT_TRUE(okno->ButCopyClick());
    Na(*okno, {{"POR", "2"}});
    const int radek = okno->QuVyber->RecNo();
    okno->ButDeleteClick();
    EXPECT_EQ(Stav(), pred) << "nothing committed yet";
    ui->QueueAnswer(lhp::Answer::No);
    okno->ButTransClick();
    EXPECT_EQ(Stav(), pred);
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST"), S("LHC_KOD=130")), 2);
    EXPECT_EQ(okno->QuVyber->RecNo(), radek);
    EXPECT_EQ(okno->QuVyber->FieldByName(S("POR")).AsString(), S("2"));
    EXPECT_EQ(okno->InfoEdit, S("Změny z poslední transakce byly opět smazány."));
    EXPECT_FALSE(okno->LMazano);

    // Closing after a deletion without a target asks.
    ui->Clear();
    okno->ButDeleteClick();
    ui->QueueAnswer(lhp::Answer::Yes);
    okno->FormClose();
    EXPECT_EQ(Otazky(), QStringList{S("ANO - provést definitivně změny")});
    EXPECT_EQ(Pocet(S("POROST"), S("LHC_KOD=123 and POR='2'")), 0);

    // Closing after a mere look commits without asking.
    ui->Clear();
    okno = Otevri("123", "1");
    ASSERT_TRUE(okno);
    okno->ButPSKClick();
    okno->FormActivate();
    okno->FormClose();
    EXPECT_TRUE(ui->History().empty());
    okno.reset();
}

TEST_F(PartSelection, CheckWindowSeesTheUncommittedCopies)
{
    okno->ButPORClick();
    Na(*okno, {{"POR", "1"}});
    Cil();
    ui->QueuePrompt(Odpoved("9"));
    EXPECT_TRUE(okno->ButCopyClick());
    okno->ButDestinLHCClick();
    TFDtbVyb* kontrola = okno->FDtbVyb1();
    ASSERT_TRUE(kontrola);
    EXPECT_EQ(kontrola->Caption, S("Kontrola 130-2 Cíl"));
    EXPECT_TRUE(kontrola->JeKontrolni());
    EXPECT_FALSE(kontrola->LHP_DATABASE.Connected()) << "the name is looked up, not connected again";
    kontrola->ButPORClick();
    QStringList porosty;
    for (kontrola->QuVyber->First(); !kontrola->QuVyber->Eof(); kontrola->QuVyber->Next())
        porosty << kontrola->QuVyber->FieldByName(S("ODD_ID")).AsString() + kontrola->QuVyber->FieldByName(S("DIL")).AsString()
                       + kontrola->QuVyber->FieldByName(S("POR")).AsString();
    porosty.sort();
    EXPECT_EQ(porosty, (QStringList{S("5a2"), S("9a1"), S("9b1")}));
    okno->ButDestinLHCClick();
    EXPECT_EQ(okno->FDtbVyb1(), kontrola) << "shown again, not opened anew";
    EXPECT_EQ(PocetPres(seznam, S("POROST"), S("LHC_KOD=130")), 2) << "the unit list's connection";

    ui->QueueAnswer(lhp::Answer::Yes);
    okno->ButTransClick();
    EXPECT_FALSE(okno->FDtbVyb1()) << "ending the transaction closes the check window";
    EXPECT_EQ(Pocet(S("POROST"), S("LHC_KOD=130")), 3);
    if (lhp::test::OdbcFixture::LhpOnPostgres()) {
        EXPECT_EQ(PocetPres(seznam, S("POROST"), S("LHC_KOD=130")), 3) << "read committed";
    }
}

TEST_F(PartSelection, OneWindowPerUnit)
{
    EXPECT_EQ(okno->Caption, S("Výběry 123-1 Zdroj"));
    EXPECT_EQ(okno->QuVyber->DatabaseName(), S("ORAC123I1"));
    EXPECT_FALSE(Otevri("123", "1"));
    EXPECT_EQ(ui->Messages(), QStringList{S("Nelze připojit databázi. Pravděpodobně se snažíš otevří podruhé stejný LHC.")});
    std::unique_ptr<TFDtbVyb> jiny = Otevri("130", "2");
    EXPECT_TRUE(jiny) << "another unit opens beside it";
    okno->FormClose();
    okno = Otevri("123", "1");
    EXPECT_TRUE(okno) << "after the first window closed";
    jiny->FormClose();
}

TEST_F(PartSelection, MoveDeletesOnlyWhatReachedTheTarget)
{
    // The stand exists in the target under the ODD_ID chosen.
    okno->ButPORClick();
    Na(*okno, {{"POR", "2"}});
    Cil();
    ui->QueuePrompt(Odpoved("5"));
    okno->ButMoveClick();
    EXPECT_EQ(ui->Messages(), QStringList{S("Nelze kopírovat, porost už existuje.")});
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST"), S("LHC_KOD=123 and ODD=5 and POR='2'")), 1);
    EXPECT_FALSE(okno->LMazano);

    // A category row the target refuses twice is skipped: nothing deleted.
    Na(*okno, {{"ODD", "6"}});
    okno->ButMoveClick();
    EXPECT_EQ(okno->RichEdit1.filter(S("Nelze provést 'INSERT into PREKRYV")).size(), 2);
    EXPECT_TRUE(okno->RichEdit1.contains(S("Zkusím to nahrát s ODD_ID=-1")));
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST"), S("LHC_KOD=123 and ODD=6")), 1);
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST_SKUP"), S("LHC_KOD=123 and ODD=6")), 1);
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST_SKUP"), S("LHC_KOD=130 and ODD=6")), 1)
        << "the copies wait in the transaction";
    EXPECT_FALSE(okno->LMazano);

    // The stand with an apostrophe moves alone.
    lhp::StatementLog().SetEnabled(true);
    Na(*okno, {{"POR", "1'"}});
    okno->ButMoveClick();
    const QString w = S("Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='1''')");
    EXPECT_TRUE(lhp::StatementLog().Texts().contains(S("select * from POROST\n") + w));
    EXPECT_TRUE(lhp::StatementLog().Texts().contains(S("delete POROST\n") + w));
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST"), S("LHC_KOD=130 and POR='1'''")), 1);
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST"), S("LHC_KOD=123 and POR='1'''")), 0);
    EXPECT_EQ(PocetPres(okno->LHP_DATABASE, S("POROST"), S("LHC_KOD=123 and ODD=5")), 2);
    EXPECT_TRUE(okno->LMazano);

    ui->QueueAnswer(lhp::Answer::Yes);
    okno->ButTransClick();
    EXPECT_EQ(Pocet(S("POROST"), S("LHC_KOD=130 and POR='1'''")), 1);
    EXPECT_EQ(Pocet(S("POROST"), S("LHC_KOD=123 and ODD=6")), 1);
}

// A row whose number or letter is empty (null in the store, or an empty
// text where a copy wrote one) names just its own rows: its where-clause
// tests for the empty value, its copy and its deletion run, and the
// numbered rows beside it stay. Other land goes with its parcels.
TEST_F(PartSelection, EmptyNumbersAndLettersSelectTheirOwnRows)
{
    okno->FormClose();
    okno = Otevri("200", "0");
    ASSERT_TRUE(okno);
    const QString stand = S("Where (LHC_KOD=200)and(LHC_KOD_ID=0)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='1')");
    const struct {
        const char* nazev;
        void (TFDtbVyb::*seznam)();
        std::initializer_list<std::pair<const char*, const char*>> radek;
        QString where;
        bool kopie;           // copied into 130/2 first
        QStringList mizi;     // table: condition, of rows of unit 200 that go
        QStringList zustava;  // ... and of rows that stay
    } pripady[] = {
        {"unnumbered non-stocked land",
         &TFDtbVyb::Button1Click,
         {{"BZL", ""}},
         stand + S("and(BZL is null)and(BZL_ID is null)"),
         true,
         {S("BEZLESI: BZL is null")},
         {S("BEZLESI: BZL=1"), S("POROST: ODD=5")}},
        {"unnumbered other land",
         &TFDtbVyb::Button2Click,
         {{"JP", ""}},
         stand + S("and(JP is null)and(JP_ID is null)"),
         true,
         {S("JINE_POZ: JP is null"), S("PARC_PL_JP: JP is null")},
         {S("JINE_POZ: JP=1"), S("PARC_PL_JP: JP=1"), S("POROST: ODD=5")}},
        {"stand without a sub-compartment letter",
         &TFDtbVyb::ButPORClick,
         {{"ODD", "6"}},
         S("Where (LHC_KOD=200)and(LHC_KOD_ID=0)and(ODD=6)and(ODD_ID=6)and(DIL is null or DIL='')and(POR='1')"),
         false,
         {S("POROST: ODD=6"), S("POROST_SKUP: ODD=6")},
         {S("POROST: ODD=5"), S("POROST_SKUP: ODD=5")}},
    };
    lhp::OdbcDatabase& db = okno->LHP_DATABASE;
    auto pocet = [&](const QString& co, const char* jednotka = "LHC_KOD=200 and ") {
        const int dvojtecka = co.indexOf(QLatin1Char(':'));
        return PocetPres(db, co.left(dvojtecka), S(jednotka) + co.mid(dvojtecka + 1));
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ui->Clear();
        ui->SetDefaultAnswer(lhp::Answer::No);
        ((*okno).*p.seznam)();
        Na(*okno, p.radek);
        EXPECT_EQ(okno->SWhere(okno->StavVyberu()), p.where);
        if (p.kopie) {
            Cil();
            ui->QueuePrompt(Odpoved("9"));
            EXPECT_TRUE(okno->ButCopyClick());
            for (const QString& co : p.mizi)
                EXPECT_EQ(pocet(co, "LHC_KOD=130 and "), 1) << co.toStdString();
            EXPECT_FALSE(okno->ButCopyClick()) << "the part exists in the target now";
            ui->QueueAnswer(lhp::Answer::No);
            okno->ButTransClick();
        }
        for (const QString& co : p.mizi + p.zustava)
            ASSERT_GT(pocet(co), 0) << co.toStdString();
        okno->ButDeleteClick();
        for (const QString& co : p.mizi)
            EXPECT_EQ(pocet(co), 0) << co.toStdString();
        for (const QString& co : p.zustava)
            EXPECT_GT(pocet(co), 0) << co.toStdString();
        ui->QueueAnswer(lhp::Answer::No);
        okno->ButTransClick();
        for (const QString& co : p.mizi)
            EXPECT_GT(pocet(co), 0) << "rolled back: " << co.toStdString();
    }
}

// A stand group whose designation holds an apostrophe, or a piece of SQL
// that would widen the condition if it were written in as it is, is
// selected and deleted alone: the other groups of its stand stay.
TEST_F(PartSelection, DesignationsHoldingSqlNameOnlyTheirOwnRows)
{
    const char* const skupiny[] = {"2'b", "3') or (1=1", "4' or 'a'='a"};
    // The groups are stored before the window and the list's transaction
    // begin, as the store held them: a reader in its transaction would not
    // see them, and SQLite would not let them in beside it.
    okno->FormClose();
    okno.reset();
    seznam.Rollback();
    {
        lhp::OdbcDatabase db;
        Pripoj(db, S("LHP_VLOZ"));
        db.StartTransaction();
        for (const char* psk : skupiny)
            db.ExecSQL(S("insert into POROST_SKUP values (123, 1, 5, 7, 'a', '2', '%1', 'x')")
                           .arg(S(psk).replace(QLatin1Char('\''), S("''"))));
        db.Commit();
    }
    seznam.StartTransaction();
    okno = Otevri("123", "1");
    ASSERT_TRUE(okno);
    const int vsech = Pocet(S("POROST_SKUP"), S("LHC_KOD=123"));
    for (const char* psk : skupiny) {
        SCOPED_TRACE(psk);
        const QString literal = QLatin1Char('\'') + S(psk).replace(QLatin1Char('\''), S("''")) + QLatin1Char('\'');
        okno->ButPSKClick();
        Na(*okno, {{"POR", "2"}, {"PSK", psk}});
        EXPECT_EQ(okno->SWhere(okno->StavVyberu()),
                  S("Where (LHC_KOD=123)and(LHC_KOD_ID=1)and(ODD=5)and(ODD_ID=7)and(DIL='a')and(POR='2')and(PSK=")
                      + literal + S(")"));
        EXPECT_TRUE(okno->RadekVLHCExistuje(S("123"), S("1"), TStavVyberu::vybranoPSK, S("7")));
        okno->ButDeleteClick();
        lhp::OdbcDatabase& db = okno->LHP_DATABASE;
        EXPECT_EQ(PocetPres(db, S("POROST_SKUP"), S("LHC_KOD=123 and PSK=") + literal), 0);
        EXPECT_EQ(PocetPres(db, S("POROST_SKUP"), S("LHC_KOD=123")), vsech - 1);
        ui->QueueAnswer(lhp::Answer::No);
        okno->ButTransClick();
        EXPECT_EQ(Pocet(S("POROST_SKUP"), S("LHC_KOD=123")), vsech) << "rolled back";
    }
}
