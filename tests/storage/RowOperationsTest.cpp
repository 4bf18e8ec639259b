// Row operations of the DB98 and SQLite stores: IDs from the counter
// table, appending child rows, positioning on an element's row, on a
// compartment by number and on a species' proposal rows, deleting rows with
// everything under them, and emptying an SQLite store. Each behaviour runs
// on both stores wherever both have it; the store differences are the
// cases' own columns.
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/Scoped.h"

#include "framework/TypInfo.h"
#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/Exception.h"
#include "platform/SqlLog.h"
#include "platform/SqliteDatabase.h"
#include "storage/Db98Katalog.h"

#include <gtest/gtest.h>

#include <functional>
#include <optional>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Each enumerator indexes the kTabulky row in the same position, so the enum and the array must
// keep the same order; both have 17 entries.
enum Tab { LHC, ODD, DL, POR, SK, ETAZ, DR, POSK, BZL, JINE, OST, POR_POZN, PS_POZN, PREKRYV, ZVLST, ZAL, CITAC };

// A plan table in both stores: DB98 component, SQLite query, DB98 file,
// SQLite table. Afforestation is NAVRH.DB (through `Tb_navrh1`) in DB98.
struct JmenaTabulky {
    const char* db98;
    const char* lite;
    const char* soubor;
    const char* tabulkaLite;
};
// ZAL is NAVRH.DB in DB98 but the zalesneni table in SQLite. CITAC is the counter table ID.DB or
// id, whose rows pair a table name with its last ID.
constexpr JmenaTabulky kTabulky[] = {
    {"TB_LHC", "FD_LHC", "LHC.DB", "lhc"},
    {"TB_ODD", "FD_Odd", "ODDELENI.DB", "Oddeleni"},
    {"TB_DL", "FD_DL", "DILEC.DB", "dilec"},
    {"TB_Porost", "FD_POROST", "POROST.DB", "porost"},
    {"TB_SK", "FD_SK", "PS.DB", "ps"},
    {"TB_ETAZ", "FD_ETAZ", "ETAZ.DB", "etaz"},
    {"TB_DR", "FD_DR", "DREVINA.DB", "drevina"},
    {"Tb_Poskoz", "FD_Poskoz", "POSKOZ.DB", "poskoz"},
    {"Tb_BZL", "FD_BZL", "BEZLESI.DB", "bezlesi"},
    {"Tb_jine", "FD_JINE", "JINE_POZ.DB", "jine_poz"},
    {"Tb_OST", "FD_OST", "OST_POZ.DB", "ost_poz"},
    {"TB_POR_POZN", "FD_POR_POZN", "POR_POZN.DB", "por_pozn"},
    {"TB_PS_POZN", "FD_PS_POZN", "PS_POZN.DB", "ps_pozn"},
    {"TB_PREKRYV1", "FD_Prekryv", "PREKRYV.DB", "prekryv"},
    {"Tb_ZvlSt", "FD_zvlSt", "ZvlSt.DB", "ZvlSt"},
    {"Tb_navrh1", "FD_Zalesneni", "NAVRH.DB", "zalesneni"},
    {"TB_ID", "FD_ID", "ID.DB", "id"},
};

// One of the two stores with its created module.
struct Modul {
    // Exactly one of db98 and lite is set: T, Proved and NaDisku choose the store by whether db98
    // is null.
    TOvr98* db98 = nullptr;
    TFOVR98VCL* lite = nullptr;
    ProstrediUloziste* prostredi = nullptr;

    Dataset& T(Tab t) const
    {
        // Looks the table up by component name in whichever module is set, using the DB98 or the
        // SQLite name column.
        Dataset* d = db98 ? db98->Komponenta(QLatin1String(kTabulky[t].db98))
                          : lite->Komponenta(QLatin1String(kTabulky[t].lite));
        return *d;
    }
    template <class A, class B, class... Args>
    auto Proved(A a, B b, Args... args)
    {
        // A is a TOvr98 member pointer and B a TFOVR98VCL one. Both are called with the same
        // arguments, taken by value, and the conditional operator needs their return types to
        // agree.
        return db98 ? (db98->*a)(args...) : (lite->*b)(args...);
    }
    RecordingUserInteraction& Ui() { return prostredi->Ui(); }

    // The rows of a table as its file holds them, read apart from the
    // module: the named columns joined by "|".
    QStringList NaDisku(Tab t, const QString& sloupce) const
    {
        // Declared before `d` so that it is destroyed after the query that uses it.
        SqliteConnection spojeni;
        std::unique_ptr<Dataset> d;
        if (db98) {
            // DB98 reads the table file straight from the data folder, bypassing the module's open
            // datasets.
            d = NewTable(prostredi->Env().data + QLatin1Char('/') + QLatin1String(kTabulky[t].soubor));
        } else {
            // SQLite opens a second connection to the store file and selects the whole table.
            spojeni.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + prostredi->Env().lite;
            d = NewQuery(&spojeni);
            d->SetSQL(QStringLiteral("Select * from ") + QLatin1String(kTabulky[t].tabulkaLite));
        }
        d->Open();
        QStringList out;
        // Column names are split at ',' and trimmed, so "Tabulka, ID" works. A counter row
        // Tabulka=DILEC, ID=2 becomes "DILEC|2".
        for (d->First(); !d->Eof(); d->Next()) {
            QStringList r;
            for (const QString& s : sloupce.split(QLatin1Char(',')))
                r << d->FieldByName(s.trimmed()).AsString();
            out << r.join(QLatin1Char('|'));
        }
        return out;
    }
    // Rows a table holds once the module has written what it posted and
    // deleted (DB98 writes its tables on closing them).
    int PocetPoZapisu(Tab t)
    {
        // DB98 writes on closing, so the tables are closed first; SQLite needs no step because its
        // statements reach the file directly.
        if (db98)
            db98->ZavriSoubory1();
        return int(NaDisku(t, QStringLiteral("VAZBA")).size());
    }
};

// Runs the same body twice, each time on a fresh store built from `d`: DB98 first, then SQLite.
// Each environment is destroyed when its block ends, before the next one is built.
void NaObou(const StoreDescription& d, const std::function<void(Modul&)>& f)
{
    {
        SCOPED_TRACE("DB98");
        Db98Prostredi p(d);
        Modul m{&p.Vytvor(), nullptr, &p};
        // Messages from creating the module are dropped so each body sees only its own.
        p.Ui().Clear();
        f(m);
    }
    {
        SCOPED_TRACE("SQLite");
        LiteProstredi p(d);
        Modul m{nullptr, &p.Vytvor(), &p};
        p.Ui().Clear();
        f(m);
    }
}

// Moves a component to the row with the ID.
bool Na(Dataset& t, int id)
{
    // Scans from the first row. On success the cursor stays on the matching row. On failure it is
    // left at Eof and a non-fatal failure is recorded, so the test goes on.
    for (t.First(); !t.Eof(); t.Next())
        if (t.FieldByName(QStringLiteral("ID")).AsInteger() == id)
            return true;
    ADD_FAILURE() << "no row " << id << " in " << t.Name().toStdString();
    return false;
}

// Moves the chain of components to the rows with the IDs, top down; a
// storey also narrows the DB98 proposal views to it, as the loader does.
void Retez(Modul& m, std::initializer_list<std::pair<Tab, int>> radky)
{
    // Each step positions one table. In DB98, reaching a storey calls nastavSetrange, so proposal
    // views follow the storey just reached.
    for (const auto& [t, id] : radky) {
        Na(m.T(t), id);
        if (t == ETAZ && m.db98)
            m.db98->nastavSetrange();
    }
}

// Column map giving a fixture row a chosen ID.
QVariantMap Id(int id)
{
    return {{QStringLiteral("ID"), id}};
}

// A fixture row of the named table file with the given column values and nothing under it.
PlanRow Radek(const char* tabulka, QVariantMap hodnoty)
{
    return {QLatin1String(tabulka), std::move(hodnoty), {}};
}

// Creates a plan element of type E holding the stored ID, parent link and designation the
// positioning and deleting calls read. The tests use ID -1 with "+-=+-=" for an element never
// stored.
template <class E>
Owned<TObecnyLesniPrvek> Prvek(int rid, int vazba, const QString& oznaceni)
{
    Owned<TObecnyLesniPrvek> e(new E);
    e->SetRId(rid);
    e->SetVazba(vazba);
    e->SetPuvodni_oznaceni(oznaceni);
    return e;
}

}  // namespace

// ---------------------------------------------------------------- IDs and appends

TEST(RowOperations, AppendsDrawTheNextIdOfTheirCounterAndNeverGiveOneBack)
{
    // One row on each level. The first new ID is 2 for compartment, sub-compartment and storey,
    // which already have a row, and 1 for tables with no rows.
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM")})})})})})};
    struct Case {
        const char* nazev;
        void (TOvr98::*db98)();
        void (TFOVR98VCL::*lite)();
        Tab tabulka, rodic;
        const char* citacDb98;  // the counter row's name as ID.DB holds it
        const char* citacLite;
        int prvni;  // first ID handed out
        // The compartment append leaves ODD empty in DB98 and "0" in SQLite.
        const char* sloupec = nullptr;  // a column the append sets, and its value in each store
        const char* hodnotaDb98 = "";
        const char* hodnotaLite = "";
    } cases[] = {
        {"compartment", &TOvr98::PridejRadekOdd, &TFOVR98VCL::PridejRadekOddVCL, ODD, LHC, "ODDELENI", "ODDELENI", 2,
         "ODD", "", "0"},
        {"sub-compartment", &TOvr98::PridejRadekDil, &TFOVR98VCL::PridejRadekDilVCL, DL, ODD, "DILEC", "DILEC", 2},
        {"storey", &TOvr98::PridejRadekEtaz, &TFOVR98VCL::PridejRadekEtazVCL, ETAZ, SK, "ETAZ", "ETAZ", 2},
        {"non-stocked land", &TOvr98::PridejRadekBezlesi, &TFOVR98VCL::PridejRadekBezlesiVCL, BZL, POR, "BEZLESI",
         "BEZLESI", 1},
        {"other land", &TOvr98::PridejRadekJinyPozemek, &TFOVR98VCL::PridejRadekJinyPozemekVCL, JINE, POR,
         "JINE_POZ", "JINE_POZ", 1},
        {"stand note", &TOvr98::PridejRadekPOR_POZN, &TFOVR98VCL::PridejRadekPOR_POZNVCL, POR_POZN, POR, "POR_POZN",
         "POR_POZN", 1},
        {"stand group note", &TOvr98::PridejRadekPS_POZN, &TFOVR98VCL::PridejRadekPS_poznVCL, PS_POZN, SK, "PS_POZN",
         "PS_POZN", 1},
        {"category in overlap", &TOvr98::PridejRadekPrekryv1, &TFOVR98VCL::PridejRadekPrekryvVCL, PREKRYV, POR,
         "PREKRYV", "PREKRYV", 1},
        {"special status", &TOvr98::PridejRadekZvlSt, &TFOVR98VCL::PridejRadekZvlStVCL, ZVLST, POR, "ZVL_STAT",
         "ZVL_STATUT", 1},
        {"afforestation", &TOvr98::PridejNavrh, &TFOVR98VCL::PridejRadekZalesneniVCL, ZAL, ETAZ, "NAVRH", "ZALESNENI",
         1},
    };
    NaObou(d, [&](Modul& m) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.nazev);
            // Back to the stored chain (a new compartment moves its details).
            Retez(m, {{ODD, 1}, {DL, 1}, {POR, 1}, {SK, 1}, {ETAZ, 1}});
            Dataset& t = m.T(c.tabulka);
            // The parent's ID is read from its current row; each appended row must link to it.
            const int rodic = m.T(c.rodic).FieldByName(QStringLiteral("ID")).AsInteger();
            QList<int> ids;
            // Three appends per case: the second row is posted and then deleted. The third ID is
            // still first+2, which shows the deleted row's ID is not handed out again.
            for (int i = 0; i < 3; ++i) {
                m.Proved(c.db98, c.lite);
                // Each append leaves the table in Edit state on the new row, with ID and VAZBA
                // already set.
                ASSERT_EQ(t.State(), DataSetState::Edit);
                EXPECT_EQ(t.FieldByName(QStringLiteral("VAZBA")).AsInteger(), rodic);
                if (c.sloupec) {
                    EXPECT_EQ(t.FieldByName(QLatin1String(c.sloupec)).AsString(),
                              QLatin1String(m.db98 ? c.hodnotaDb98 : c.hodnotaLite));
                }
                ids << t.FieldByName(QStringLiteral("ID")).AsInteger();
                // The element starts with ID -1 and link 0. Both must be overwritten from the
                // current row by NactiIdAVazbu or its SQLite counterpart.
                Owned<TObecnyLesniPrvek> e = Prvek<TDilec>(-1, 0, QStringLiteral("+-=+-="));
                m.db98 ? NactiIdAVazbu(e.get(), t) : NactiIdAVazbuVCL(e.get(), t);
                EXPECT_EQ(e->GetRId(), ids.back());
                EXPECT_EQ(e->GetVazba(), rodic);
                t.Post();
                // The row with the highest ID goes; the counter does not follow.
                if (i == 1)
                    t.Delete();
            }
            EXPECT_EQ(ids, QList<int>({c.prvni, c.prvni + 1, c.prvni + 2}));
            // The counter and the new rows' IDs are in the files already.
            const QString citac = QLatin1String(m.db98 ? c.citacDb98 : c.citacLite);
            // The counter's name differs per store for two tables, ZVL_STAT or ZVL_STATUT and
            // NAVRH or ZALESNENI. For the compartment case the expected row is "ODDELENI|4", and
            // it must be on disk before any table is closed.
            EXPECT_TRUE(m.NaDisku(CITAC, QStringLiteral("Tabulka, ID")).contains(citac + "|" + QString::number(c.prvni + 2)))
                << m.NaDisku(CITAC, QStringLiteral("Tabulka, ID")).join(' ').toStdString();
            EXPECT_TRUE(m.NaDisku(c.tabulka, QStringLiteral("VAZBA, ID"))
                            .contains(QString::number(rodic) + "|" + QString::number(c.prvni + 2)));
        }
        // No append in either store may show a message or question.
        EXPECT_TRUE(m.Ui().History().empty());
    });
}

// DB98 only. Each proposal append is checked for the kind it writes, its ID and its link to storey
// 1 in the view it uses.
TEST(RowOperations, DB98ProposalAppendsSetTheirKindAndShareTheProposalCounter)
{
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM"), Navrh(3, "SM")})})})})})};
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();
    // Narrows the proposal views to the stored storey, as the loader does, before any append.
    m.nastavSetrange();
    struct Case {
        const char* nazev;
        void (TOvr98::*pridej)();
        Dataset* TOvr98::*pohled;
        const char* druh;
        int id;
    } cases[] = {
        // The thinning view's own rule draws an ID for the new row before
        // the append draws the one it keeps; the regeneration-felling view's
        // rule is not bound yet.
        {"thinning", &TOvr98::PridejNavrhTV, &TOvr98::TB_NAVRH, "11", 3},
        {"regeneration felling", &TOvr98::PridejNavrhTO, &TOvr98::TB_TEZOB, "10", 4},
        {"any kind, left to the writer", &TOvr98::PridejNavrh, &TOvr98::Tb_navrh1, "", 5},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        (m.*c.pridej)();
        // The view is a member pointer to the Dataset* the append is expected to write into.
        Dataset& t = *(m.*c.pohled);
        EXPECT_EQ(t.FieldByName(QStringLiteral("N_Druh_Vykonu")).AsString(), QLatin1String(c.druh));
        EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), c.id);
        EXPECT_EQ(t.FieldByName(QStringLiteral("VAZBA")).AsInteger(), 1);
        t.Cancel();
    }
}

TEST(RowOperations, AnAppendedDamageRowHasItsLinkAndNoId)
{
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM"), Drevina("BK")})})})})})};
    NaObou(d, [](Modul& m) {
        // Positions on species 2, the BK row, whose ID the damage rows must link to.
        Retez(m, {{DR, 2}});
        // The counters are taken before the appends, to show that damage rows draw no ID.
        const QStringList citace = m.NaDisku(CITAC, QStringLiteral("Tabulka, ID"));
        Dataset& t = m.T(POSK);
        for (int stupen : {1, 2}) {
            m.Proved(&TOvr98::PridejRadekPosk, &TFOVR98VCL::PridejRadekPoskVCL);
            ASSERT_EQ(t.State(), DataSetState::Edit);
            EXPECT_EQ(t.FindField(QStringLiteral("ID")), nullptr);
            EXPECT_EQ(t.FieldByName(QStringLiteral("VAZBA")).AsInteger(), 2);
            // Damage kind 4 with degrees 1 and 2 gives two distinct rows.
            t.FieldByName(QStringLiteral("Druh_poskozeni")).SetAsInteger(4);
            t.FieldByName(QStringLiteral("Stupen_poskozeni")).SetAsInteger(stupen);
            t.Post();
        }
        EXPECT_EQ(m.NaDisku(CITAC, QStringLiteral("Tabulka, ID")), citace);

        // Without an ID column nothing is read, and what the element held stays.
        Owned<TObecnyLesniPrvek> e = Prvek<TPoskozeni>(0, 2, QStringLiteral("4"));
        // 77 replaces the 0 the element was created with, so an unchanged value shows nothing was
        // read.
        e->SetRId(77);
        m.db98 ? NactiIdAVazbu(e.get(), t) : NactiIdAVazbuVCL(e.get(), t);
        EXPECT_EQ(e->GetRId(), 77);
        EXPECT_EQ(e->GetVazba(), 2);

    });
}

TEST(RowOperations, AnIdPostedOutsideTheViewIsReportedAndTheAppendFinishes)
{
    // Compartment 1 has no sub-compartment: a sub-compartment row of
    // another compartment leaves the view as soon as it is posted.
    StoreDescription d;
    // Compartment 2 holds one sub-compartment, so the counter's next DILEC ID is 2.
    d.strom = {Oddeleni(1), Oddeleni(2, {Dilec("x")})};
    NaObou(d, [](Modul& m) {
        // The sub-compartment view now shows only compartment 1's rows, which are none.
        Retez(m, {{ODD, 1}});
        Dataset& t = m.T(DL);
        t.Insert();
        // VAZBA 99 belongs to no compartment in view, so the posted row leaves the view.
        t.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(99);
        if (m.db98)
            PridelNoveID(*m.db98->TB_ID, t, QStringLiteral("DILEC"));
        else
            PridelNoveIDVCL(*m.lite->FD_ID, t, QStringLiteral("DILEC"));
        EXPECT_EQ(m.Ui().Messages(), QStringList({QString::fromUtf8("Po přidání ID nejsou v tabulce \"") + t.Name()
                                                  + QString::fromUtf8(" žádné řádky.")}));
        // The row is posted despite the message: the dataset is back in Browse, and file and
        // counter hold it.
        EXPECT_EQ(t.State(), DataSetState::Browse);
        EXPECT_TRUE(m.NaDisku(DL, QStringLiteral("VAZBA, ID")).contains(QStringLiteral("99|2")));
        EXPECT_TRUE(m.NaDisku(CITAC, QStringLiteral("Tabulka, ID")).contains(QStringLiteral("DILEC|2")));
    });
}

TEST(RowOperations, TheSpecialStatusTableMustBeOpenToPositionAndDB98OpensItToAppend)
{
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Radek("ZvlSt.DB", {{"ZVL_STATUT", "11"}, {"ID", 4}})})})})};
    NaObou(d, [](Modul& m) {
        Dataset& t = m.T(ZVLST);
        // Closed first, to see how positioning and appending behave on a table that is not open.
        t.Close();
        Owned<TObecnyLesniPrvek> e = Prvek<TZvlSt>(4, 1, QStringLiteral("11"));
        // A lambda, so each call runs the positioning again against the table's current state.
        const auto nastav = [&] {
            return m.Proved(&TOvr98::nastavZvlStObj, &TFOVR98VCL::nastavZvlStObjVCL, static_cast<TZvlSt*>(e.get()));
        };
        EXPECT_FALSE(nastav());
        if (m.db98) {
            // Opening the table for the append draws ID 5 after the stored row's 4. After Cancel
            // the table stays open, so positioning now finds row 4.
            m.db98->PridejRadekZvlSt();
            EXPECT_EQ(t.FieldByName(QStringLiteral("ID")).AsInteger(), 5);
            t.Cancel();
            EXPECT_TRUE(nastav());
        } else {
            // SQLite's append throws on the closed table and leaves it closed.
            EXPECT_THROW(m.lite->PridejRadekZvlStVCL(), Exception);
            EXPECT_FALSE(t.Active());
        }
    });
}

TEST(RowOperations, DB98SpecialStatusAppendCreatesAMissingTableThroughTheUpgradeHook)
{
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
    d.chybi = {QStringLiteral("ZvlSt.DB")};
    Db98Prostredi p(d);
    // Without the hook the opening leaves the table missing.
    const ScopedValue<std::function<void(TOvr98&, const QString&)>> hak(UpravyDB98().Vytvor, nullptr);
    TOvr98& m = p.Vytvor();
    ASSERT_FALSE(m.Tb_ZvlSt->Active());
    QStringList vytvorene;
    UpravyDB98().Vytvor = [&](TOvr98& modul, const QString& komponenta) {
        vytvorene << komponenta;
        Dataset& t = *modul.Komponenta(komponenta);
        // Takes the field definitions of ZvlSt.DB from the DB98 catalogue and creates the missing
        // table from them.
        t.GetFieldDefs().Assign(db98::PoleTabulky(*db98::NajdiTabulku(QStringLiteral("ZvlSt.DB")), 0));
        t.CreateTable();
    };
    m.PridejRadekZvlSt();
    // The hook is called once with the component's name, and the first row in the new table gets
    // ID 1.
    EXPECT_EQ(vytvorene, QStringList({"Tb_ZvlSt"}));
    EXPECT_TRUE(m.Tb_ZvlSt->Active());
    EXPECT_EQ(m.Tb_ZvlSt->FieldByName(QStringLiteral("ID")).AsInteger(), 1);
}

// ---------------------------------------------------------------- positioning

namespace {

// Every kind of row under one stand, with IDs chosen so that each case
// names its row; designations with a leading blank where the comparison
// matters.
StoreDescription Pozicovani()
{
    // Compartment 12 has ID 2 and links to LHC 1. Its sub-compartment "b" has ID 6, and stand "2"
    // has ID 8 with every kind of row. Stand group, storey and stand " 1" carry a leading blank.
    StoreDescription d;
    d.strom = {
        Oddeleni(1, {}, Id(1)),
        Oddeleni(12, {Dilec("a", {}, Id(5)),
                      Dilec("b", {Porost(" 1", {}, Id(7)),
                                  Porost("2",
                                         {Skupina(" 1",
                                                  {Etaz(" 1",
                                                        {Drevina("SM", {Poskozeni(4, 1), Poskozeni(4, 2)}, Id(19)),
                                                         Drevina("BK", {}, Id(20)), Navrh(3, "BK", Id(21))},
                                                        Id(17)),
                                                   Etaz("2", {}, Id(18))},
                                                  Id(9)),
                                          Skupina("2", {}, Id(10)),
                                          Radek("BEZLESI.DB", {{"BZL", 3}, {"ID", 11}}),
                                          Radek("BEZLESI.DB", {{"BZL", 4}, {"ID", 12}}),
                                          Radek("JINE_POZ.DB", {{"JP", 5}, {"ID", 13}}),
                                          Radek("OST_POZ.DB", {{"OST", 2}, {"ID", 14}}),
                                          Radek("PREKRYV.DB", {{"KTG_STR", "10"}, {"ID", 15}}),
                                          Radek("ZvlSt.DB", {{"ZVL_STATUT", "11"}, {"ID", 16}})},
                                         Id(8))},
                            Id(6))},
                 Id(2)),
    };
    return d;
}

// Ties a table to a factory for its element type and the positioning call, so all element types
// run through one loop.
struct Pozice {
    Tab tabulka;
    std::function<Owned<TObecnyLesniPrvek>(int, int, const QString&)> prvek;
    std::function<bool(Modul&, TObecnyLesniPrvek*)> nastav;
};

// `&Prvek<E>` makes elements of the right type. The lambda casts the element back to E* before
// calling the store's positioning method.
template <class E>
Pozice P(Tab tabulka, bool (TOvr98::*db98)(E*), bool (TFOVR98VCL::*lite)(E*))
{
    return {tabulka, &Prvek<E>, [db98, lite](Modul& m, TObecnyLesniPrvek* e) {
                return m.Proved(db98, lite, static_cast<E*>(e));
            }};
}

}  // namespace

TEST(RowOperations, PositioningFindsTheStoredRowByLinkStoredDesignationAndId)
{
    const Pozice odd = P(ODD, &TOvr98::nastavOddeleniObj, &TFOVR98VCL::nastavOddeleniObjVCL);
    const Pozice dil = P(DL, &TOvr98::nastavDilecObj, &TFOVR98VCL::nastavDilecObjVCL);
    const Pozice por = P(POR, &TOvr98::nastavPorostObj, &TFOVR98VCL::nastavPorostObjVCL);
    const Pozice psk = P(SK, &TOvr98::nastavSkupinuObj, &TFOVR98VCL::nastavSkupinuObjVCL);
    const Pozice etaz = P(ETAZ, &TOvr98::nastavEtazObj, &TFOVR98VCL::nastavEtazObjVCL);
    const Pozice dr = P(DR, &TOvr98::nastavDrevinuObj, &TFOVR98VCL::nastavDrevinuObjVCL);
    const Pozice bzl = P(BZL, &TOvr98::nastavBezlesiObj, &TFOVR98VCL::nastavBezlesiObjVCL);
    const Pozice jp = P(JINE, &TOvr98::nastavJinyPozemekObj, &TFOVR98VCL::nastavJinyPozemekObjVCL);
    const Pozice ost = P(OST, &TOvr98::nastavOstatniObj, &TFOVR98VCL::nastavOstatniObjVCL);
    const Pozice ktg = P(PREKRYV, &TOvr98::nastavKategorie1Obj, &TFOVR98VCL::nastavKategorieObjVCL);
    const Pozice zvl = P(ZVLST, &TOvr98::nastavZvlStObj, &TFOVR98VCL::nastavZvlStObjVCL);
    const Pozice posk = P(POSK, &TOvr98::nastavPoskozeniObj, &TFOVR98VCL::nastavPoskozeniObjVCL);
    const Pozice zal = P(ZAL, &TOvr98::nastavZalesneniObj1, &TFOVR98VCL::nastavZalesneniObjVCL);
    struct Case {
        const char* nazev;
        const Pozice& pozice;
        int rid, vazba;
        const char* oznaceni;  // Puvodni_oznaceni
        // Whether each store is expected to find the row. The two differ only for the
        // afforestation kind.
        bool db98, lite;       // found
    } cases[] = {
        {"compartment", odd, 2, 1, "12", true, true},
        {"new compartment", odd, -1, 0, "+-=+-=", false, false},
        {"second sub-compartment", dil, 6, 2, "b", true, true},
        {"sub-compartment under another compartment", dil, 6, 1, "b", false, false},
        {"new sub-compartment", dil, -1, 2, "+-=+-=", false, false},
        {"stand \" 1\" as \"1\": exact", por, 7, 6, "1", false, false},
        {"stand \" 1\" as stored", por, 7, 6, " 1", true, true},
        {"stand group \" 1\" as \"1\": trimmed", psk, 9, 8, "1", true, true},
        {"storey \" 1\" as \"1\": trimmed", etaz, 17, 9, "1", true, true},
        {"species: ID only", dr, 20, 17, "JD", true, true},
        {"non-stocked 3a is item 3", bzl, 11, 8, "3a", true, true},
        {"non-stocked item 4 with the ID of item 3", bzl, 11, 8, "4", false, false},
        {"other land", jp, 13, 8, "5", true, true},
        {"other area", ost, 14, 8, "2", true, true},
        {"category in overlap", ktg, 15, 8, "", true, true},
        {"special status", zvl, 16, 8, "", true, true},
        {"special status of another stand", zvl, 16, 7, "", false, false},
        {"damage kind 4, stored twice: the first", posk, 0, 19, "4", true, true},
        {"damage kind 5: none", posk, 0, 19, "5", false, false},
        {"afforestation kind 3", zal, 21, 17, "3", true, true},
        {"afforestation, kind differs: only DB98 compares it", zal, 21, 17, "5", false, true},
    };
    NaObou(Pozicovani(), [&](Modul& m) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.nazev);
            // Positions every level above the target, down to species 19, before each case. This
            // way the damage rows of species 19 and the proposals of storey 17 are in view.
            Retez(m, {{ODD, 2}, {DL, 6}, {POR, 8}, {SK, 9}, {ETAZ, 17}, {DR, 19}});
            Owned<TObecnyLesniPrvek> e = c.pozice.prvek(c.rid, c.vazba, QLatin1String(c.oznaceni));
            const bool ocekavano = m.db98 ? c.db98 : c.lite;
            EXPECT_EQ(c.pozice.nastav(m, e.get()), ocekavano);
            // Damage rows have no ID: the first of the two carries degree 1.
            if (ocekavano && c.pozice.tabulka == POSK) {
                EXPECT_EQ(m.T(POSK).FieldByName(QStringLiteral("Stupen_poskozeni")).AsInteger(), 1);
            } else if (ocekavano) {
                // A found row must leave the cursor on the row with the element's ID.
                EXPECT_EQ(m.T(c.pozice.tabulka).FieldByName(QStringLiteral("ID")).AsInteger(), c.rid);
            }
        }
    });
}

TEST(RowOperations, CompartmentByNumberDB98ReadsAnIntegerSQLiteComparesTexts)
{
    StoreDescription d;
    // A fourth row, compartment 7 with link 5, lies outside the unit the three fixture
    // compartments belong to.
    d.strom = {Oddeleni(1), Oddeleni(12), Oddeleni(3)};
    // A compartment of another unit.
    d.radky[QStringLiteral("ODDELENI.DB")] = {{{"ID", 9}, {"VAZBA", 5}, {"ODD", 7}}};
    struct Case {
        const char* text;
        bool db98, lite;
        int odd;  // the compartment reached when found
    } cases[] = {
        {"12", true, true, 12},   {"1 2", true, true, 12}, {" 3 ", true, true, 3}, {"012", true, false, 12},
        {"12a", false, false, 0}, {"", false, false, 0},   {"7", false, false, 0},
    };
    NaObou(d, [&](Modul& m) {
        for (const Case& c : cases) {
            SCOPED_TRACE(c.text);
            const QString text = QLatin1String(c.text);
            const bool nalezen =
                m.Proved(&TOvr98::nastavOddeleni_dleCisla, &TFOVR98VCL::nastavOddeleni_dleCislaVCL, text);
            EXPECT_EQ(nalezen, m.db98 ? c.db98 : c.lite);
            // A found compartment must be the current row of the compartment table.
            if (nalezen) {
                EXPECT_EQ(m.T(ODD).FieldByName(QStringLiteral("ODD")).AsInteger(), c.odd);
            }
        }
    });
}

TEST(RowOperations, DB98SpeciesProposalRowsAreFoundByCodeOrById)
{
    StoreDescription d;
    // Proposals 60 and 61 are kind 11 and 62 and 63 kind 10. The cases expect the TB_NAVRH view to
    // hold only kind 11 rows and TB_TEZOB only kind 10, which is why an ID from the other kind is
    // not found.
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {
        Drevina("SM"), Navrh(11, "BK", Id(60)), Navrh(11, "SM", Id(61)), Navrh(10, "BK", Id(62)),
        Navrh(10, "SM", Id(63))})})})})})};
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();
    m.nastavSetrange();
    struct Case {
        const char* nazev;
        bool (TOvr98::*nastav)(TDrevina*);
        Dataset* TOvr98::*pohled;
        const char* kod;
        int idTV, idTO;
        int id;  // the row reached; 0: not found
    } cases[] = {
        {"thinning by code", &TOvr98::nastavTezVychObj, &TOvr98::TB_NAVRH, "SM", 0, 0, 61},
        {"thinning by code, none", &TOvr98::nastavTezVychObj, &TOvr98::TB_NAVRH, "JD", 0, 0, 0},
        {"thinning by ID", &TOvr98::nastavTezVychObjID, &TOvr98::TB_NAVRH, "", 60, 0, 60},
        {"thinning by the ID of a felling row", &TOvr98::nastavTezVychObjID, &TOvr98::TB_NAVRH, "", 62, 0, 0},
        {"felling by code", &TOvr98::nastavTezObnObj, &TOvr98::TB_TEZOB, "BK", 0, 0, 62},
        {"felling by ID", &TOvr98::nastavTezObnObjID, &TOvr98::TB_TEZOB, "", 0, 63, 63},
        {"felling by the ID of a thinning row", &TOvr98::nastavTezObnObjID, &TOvr98::TB_TEZOB, "", 0, 61, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        Owned<TDrevina> dr(new TDrevina);
        // The by-code methods read FDR_ZKR; the by-ID methods read FId_TV or FId_TO.
        dr->FDR_ZKR = QLatin1String(c.kod);
        dr->FId_TV = c.idTV;
        dr->FId_TO = c.idTO;
        // A call succeeds exactly when a row is expected, and then leaves its view on that row.
        EXPECT_EQ((m.*c.nastav)(dr.get()), c.id != 0);
        if (c.id) {
            EXPECT_EQ((m.*c.pohled)->FieldByName(QStringLiteral("ID")).AsInteger(), c.id);
        }
    }
}

// ---------------------------------------------------------------- deleting

namespace {

// Compartment 1: stand 1 without stand groups but with every other kind of
// row; stand 2 with a stand group holding two storeys and an empty one.
// Compartment 2 has a chain of its own.
StoreDescription Mazani()
{
    // In compartment 1, stand 1 has no stand group but one row of every side table and two stand
    // notes. Stand 2 has stand group 1, holding storeys 1 and 2, and an empty stand group 2.
    // Compartment 2's chain must survive every case.
    StoreDescription d;
    d.strom = {
        Oddeleni(1, {Dilec("a", {
            Porost("1", {Radek("JINE_POZ.DB", {{"JP", 1}}), Radek("OST_POZ.DB", {{"OST", 1}}),
                         Radek("BEZLESI.DB", {{"BZL", 1}}), Radek("POR_POZN.DB", {{"POZNAMKA", "a"}}),
                         Radek("POR_POZN.DB", {{"POZNAMKA", "b"}}), Radek("PREKRYV.DB", {{"KTG_STR", "10"}}),
                         Radek("ZvlSt.DB", {{"ZVL_STATUT", "11"}})}, Id(1)),
            Porost("2", {Radek("BEZLESI.DB", {{"BZL", 2}}),
                         Skupina("1", {Radek("PS_POZN.DB", {{"POZNAMKA", "c"}}),
                                       Etaz("1", {Drevina("SM", {Poskozeni(1, 1), Poskozeni(2, 1)}), Drevina("BK"),
                                                  Navrh(11, "SM"), Navrh(10, "SM"), Navrh(12, "SM"), Navrh(3, "BK")},
                                            Id(1)),
                                       Etaz("2", {Drevina("JD")}, Id(2))},
                                 Id(1)),
                         Skupina("2", {}, Id(2))},
                    Id(2)),
        })}, Id(1)),
        Oddeleni(2, {Dilec("b", {Porost("1", {Skupina("1", {Etaz("1", {Drevina("SM"), Navrh(3, "SM")})})})})}),
    };
    return d;
}

}  // namespace

TEST(RowOperations, DeletingTakesEverythingUnderTheRowButOverlapsAndSpecialStatuses)
{
    struct Zmena {
        Tab tabulka;
        // The row count each store is expected to lose. The counts differ only for ZAL, because
        // DB98's NAVRH.DB holds all four proposal kinds while SQLite's zalesneni holds only the
        // afforestation row.
        int db98, lite;  // rows fewer afterwards
    };
    struct Case {
        const char* nazev;
        std::function<void(Modul&)> proved;
        std::vector<Zmena> zmeny;  // every other table keeps its rows
    } cases[] = {
        {"stand without stand groups",
         [](Modul& m) {
             Retez(m, {{ODD, 1}, {POR, 1}});
             m.Proved(&TOvr98::SmazPorost, &TFOVR98VCL::SmazPorostVCL);
         },
         {{POR, 1, 1}, {JINE, 1, 1}, {OST, 1, 1}, {BZL, 1, 1}, {POR_POZN, 2, 2}}},
        {"storey level of a stand group without storeys",
         [](Modul& m) {
             Retez(m, {{ODD, 1}, {POR, 2}, {SK, 2}});
             m.Proved(&TOvr98::SmazETAZ, &TFOVR98VCL::SmazETAZVCL);
         },
         {}},
        {"storey with species, damage and proposals",
         [](Modul& m) {
             // The proposal views are still narrowed to the other storey:
             // the deletion narrows them to this one again.
             Retez(m, {{ODD, 1}, {POR, 2}, {SK, 1}, {ETAZ, 2}});
             Na(m.T(ETAZ), 1);
             m.Proved(&TOvr98::SmazETAZ, &TFOVR98VCL::SmazETAZVCL);
         },
         {{ETAZ, 1, 1}, {DR, 2, 2}, {POSK, 2, 2}, {ZAL, 4, 1}}},
        {"stand group",
         [](Modul& m) {
             Retez(m, {{ODD, 1}, {POR, 2}, {SK, 1}});
             m.Proved(&TOvr98::SmazSkupinu, &TFOVR98VCL::SmazSkupinuVCL);
         },
         {{SK, 1, 1}, {PS_POZN, 1, 1}, {ETAZ, 2, 2}, {DR, 3, 3}, {POSK, 2, 2}, {ZAL, 4, 1}}},
        {"compartment by its element",
         [](Modul& m) {
             Owned<TObecnyLesniPrvek> e = Prvek<TOddeleni>(1, 1, QStringLiteral("1"));
             EXPECT_TRUE(m.Proved(&TOvr98::SmazOddeleniDleObjektu, &TFOVR98VCL::SmazOddeleniDleObjektuVCL,
                                  static_cast<TOddeleni*>(e.get())));
         },
         {{ODD, 1, 1}, {DL, 1, 1}, {POR, 2, 2}, {SK, 2, 2}, {ETAZ, 2, 2}, {DR, 3, 3}, {POSK, 2, 2}, {ZAL, 4, 1},
          {JINE, 1, 1}, {OST, 1, 1}, {BZL, 2, 2}, {POR_POZN, 2, 2}, {PS_POZN, 1, 1}}},
        {"compartment by an element never stored",
         [](Modul& m) {
             Owned<TObecnyLesniPrvek> e = Prvek<TOddeleni>(-1, 0, QStringLiteral("+-=+-="));
             EXPECT_FALSE(m.Proved(&TOvr98::SmazOddeleniDleObjektu, &TFOVR98VCL::SmazOddeleniDleObjektuVCL,
                                   static_cast<TOddeleni*>(e.get())));
         },
         {}},
    };
    // Every plan table, leaving out the unit table and the counters, neither of which any case
    // deletes from.
    const Tab vse[] = {ODD, DL, POR, SK, ETAZ, DR, POSK, BZL, JINE, OST, POR_POZN, PS_POZN, PREKRYV, ZVLST, ZAL};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        // Each case builds fresh stores, so deletions in one case cannot change the counts of the
        // next.
        NaObou(Mazani(), [&](Modul& m) {
            std::map<Tab, int> pred;
            for (Tab t : vse)
                pred[t] = int(m.NaDisku(t, QStringLiteral("VAZBA")).size());
            c.proved(m);
            for (Tab t : vse) {
                int ubylo = 0;
                for (const Zmena& z : c.zmeny)
                    if (z.tabulka == t)
                        ubylo = m.db98 ? z.db98 : z.lite;
                // PocetPoZapisu makes DB98 close its tables first, so its deletions reach the
                // files before they are counted.
                EXPECT_EQ(m.PocetPoZapisu(t), pred[t] - ubylo) << kTabulky[t].soubor;
            }
        });
    }
}

TEST(RowOperations, DeletingOneSpeciesTakesTheFirstOfItsCodeAndInDB98ItsProposals)
{
    StoreDescription d;
    // Species 1 and 3 share code SM, each with one damage row linked to it. Proposals 50 and 51
    // are SM's and 52 and 53 are BK's.
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {
        Drevina("SM", {Poskozeni(1, 1)}, Id(1)), Drevina("BK", {}, Id(2)), Drevina("SM", {Poskozeni(2, 1)}, Id(3)),
        Navrh(11, "SM", Id(50)), Navrh(10, "SM", Id(51)), Navrh(11, "BK", Id(52)), Navrh(10, "BK", Id(53))})})})})})};
    struct Case {
        const char* nazev;
        const char* kod;
        int idTV, idTO;
        QStringList dreviny;    // species rows left: ID
        QStringList poskozeni;  // damage rows left: VAZBA
        QStringList navrhyDb98;  // proposal rows left: ID
    } cases[] = {
        {"code twice: the first goes", "SM", 50, 51, {"2", "3"}, {"3"}, {"52", "53"}},
        {"absent code: proposals still go", "JD", 52, 53, {"1", "2", "3"}, {"1", "3"}, {"50", "51"}},
        {"no proposal of those IDs", "BK", 0, 0, {"1", "3"}, {"1", "3"}, {"50", "51", "52", "53"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        NaObou(d, [&](Modul& m) {
            Retez(m, {{ETAZ, 1}});
            m.Proved(&TOvr98::SmazDrevina, &TFOVR98VCL::SmazDrevinaVCL, QLatin1String(c.kod), c.idTV, c.idTO);
            // Closing writes DB98's deletions to its files before they are read back.
            if (m.db98)
                m.db98->ZavriSoubory1();
            EXPECT_EQ(m.NaDisku(DR, QStringLiteral("ID")), c.dreviny);
            EXPECT_EQ(m.NaDisku(POSK, QStringLiteral("VAZBA")), c.poskozeni);
            // Proposal rows are checked for DB98 only.
            if (m.db98) {
                EXPECT_EQ(m.NaDisku(ZAL, QStringLiteral("ID")), c.navrhyDb98);
            }
        });
    }
}

// ---------------------------------------------------------------- emptying an SQLite store

TEST(RowOperations, SmazVseVCLEmptiesThePlanTablesButTheUnitAndTheCounters)
{
    struct Case {
        const char* nazev;
        std::vector<int> oddeleni;
        bool ptat;
        // A queued answer marks the cases where a question is expected. With only compartment 0,
        // or no compartment, the call is expected to delete without asking even when asked to ask.
        std::optional<Answer> odpoved;  // none: no question expected
        bool smazano;
        int konce;
    } cases[] = {
        {"only compartment 0", {0}, true, std::nullopt, true, 0},
        {"no compartment", {}, true, std::nullopt, true, 0},
        {"three, not to ask", {1, 2, 3}, false, std::nullopt, true, 0},
        {"three, yes", {1, 2, 3}, true, Answer::Yes, true, 0},
        {"three, no", {1, 2, 3}, true, Answer::No, false, 0},
        {"three, end", {1, 2, 3}, true, Answer::YesToAll, false, 1},
    };
    // Expected delete statements in order. The unit table and the counter table are not emptied.
    const QStringList prikazy{"delete from ps",       "delete from etaz",    "delete from drevina",
                              "delete from zalesneni", "delete from poskoz",  "delete from oddeleni",
                              "delete from dilec",    "delete from porost",  "delete from por_pozn",
                              "delete from ps_pozn",  "delete from prekryv", "delete from zvlst",
                              "delete from bezlesi",  "delete from jine_poz", "delete from ost_poz"};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.nazev);
        StoreDescription d;
        // One full chain per compartment number, so each level holds n rows before the call.
        for (int odd : c.oddeleni)
            d.strom.push_back(Oddeleni(odd, {Dilec("a", {Porost("1", {Skupina("1", {Etaz("1", {
                Drevina("SM", {Poskozeni(1, 1)}), Navrh(3, "SM")})})})})}));
        d.lhc = {{"LHC_KOD", 123}};
        LiteProstredi p(d);
        TFOVR98VCL& m = p.Vytvor();
        p.Ui().Clear();
        Modul mod{nullptr, &m, &p};
        // The counter rows are taken before the call; they must come out unchanged.
        const QStringList citace = mod.NaDisku(CITAC, QStringLiteral("Tabulka, ID"));
        if (c.odpoved)
            p.Ui().QueueAnswer(*c.odpoved);
        StatementLog().Clear();
        // Logging covers only the call, so building the store adds no statements.
        StatementLog().SetEnabled(true);
        m.SmazVseVCL(c.ptat);
        StatementLog().SetEnabled(false);

        QStringList otazky;
        for (const auto& s : p.Ui().History())
            if (s.kind == QLatin1String("question")) {
                EXPECT_EQ(s.caption, QString::fromUtf8("Dotaz na úplné vymazání zdroje"));
                otazky << s.text;
            }
        // The question names the store file and counts the three compartments.
        EXPECT_EQ(otazky, c.odpoved ? QStringList({p.Env().lite + QString::fromUtf8("\nData obsahují 3 různých "
                                                                                      "oddělení.\nVymazat všechna "
                                                                                      "data ze zdroje ?")})
                                    : QStringList());
        EXPECT_EQ(p.Ui().EndRequests(), c.konce);
        QStringList smazani;
        // Only delete statements are compared, so any other statements the call runs do not
        // matter.
        for (const QString& s : StatementLog().Texts())
            if (s.startsWith(QLatin1String("delete")))
                smazani << s;
        EXPECT_EQ(smazani, c.smazano ? prikazy : QStringList());

        const int n = int(c.oddeleni.size());
        for (Tab t : {ODD, DL, POR, SK, ETAZ, DR, POSK, ZAL}) {
            // Each table holds no rows if the store was emptied, and n rows if it was kept.
            EXPECT_EQ(mod.NaDisku(t, QStringLiteral("VAZBA")).size(), c.smazano ? 0 : n) << kTabulky[t].tabulkaLite;
            // The queries show what the file holds.
            EXPECT_TRUE(mod.T(t).Active());
        }
        // The compartment query's own count must match the file, which shows the query was
        // reopened after the deletes.
        EXPECT_EQ(m.FD_Odd->RecordCount(), c.smazano ? 0 : n);
        // The unit row with code 123 survives the emptying.
        EXPECT_EQ(mod.NaDisku(LHC, QStringLiteral("LHC_KOD")), QStringList({"123"}));
        EXPECT_EQ(mod.NaDisku(CITAC, QStringLiteral("Tabulka, ID")), citace);
    }
}

}  // namespace lhp::test
