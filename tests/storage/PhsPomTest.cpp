// The management-set overview report "PHS.POM": its three tables read into
// the program-wide records, the limits of the records and damaged files,
// and the records made anew by each creation of a data module.
#include "storage/TypyDelf.h"

#include "tests/storage/Rid97Environment.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/PhsPomFixture.h"
#include "tests/support/TempDir.h"

#include "platform/Exception.h"
#include "platform/UserInteraction.h"
#include "rules/DrevinyAProbirky.h"

#include <gtest/gtest.h>

#include <QFile>

#include <functional>
#include <random>

using lhp::test::PhsPom;

namespace {

// Puts the program-wide records back to the program's start afterwards.
struct VychoziPrehled {
    VychoziPrehled() { ResetPrehleduPHS(); }
    ~VychoziPrehled() { ResetPrehleduPHS(); }
};

// A small report: two sets, a header of three codes and two rows in table
// 2, three rows in table 3 (the second with a continuation line).
PhsPom Vzor()
{
    PhsPom p;
    p.soubory = {{"12", "3", {"A1", "B2", ""}}, {"7", "", {"", "c", "D15"}}};
    p.zahlavi = {{"5B", "5B1"}, {"", "", "5B1A", "X"}};
    p.radky2 = {{"1", {"12", "", "44", "0", "7", ""}}, {"2", {"", "12"}}};
    p.radky3 = {{{"1", "10a:1", "BK"}},
                {{"2", "10a:1 10a", "SM,bk"}, {"", "20", "DB"}},
                {{"3", "40:abc,,50", "X"}}};
    return p;
}

struct Soubor {
    lhp::test::TempDir dir;
    QString Zapis(const QByteArray& bajty) const
    {
        dir.Write(QStringLiteral("PHS/PHS.POM"), bajty);
        return dir.File(QStringLiteral("PHS"));
    }
};

int Index(const char* kod)
{
    return lhp::IndexDreviny(QString::fromLatin1(kod));
}

}  // namespace

TEST(PhsPom, SetListWithValuesAndCodedCells)
{
    VychoziPrehled v;
    lhp::ScopedRecordingUI ui;
    Soubor f;
    NactiPHSPom(f.Zapis(lhp::test::PhsPomSoubor(Vzor())));
    const TPrehledPHS& p = PrehledPHS();
    EXPECT_EQ(p.pocetHS, 2);
    EXPECT_EQ(p.seznhs->a[0], 0);
    EXPECT_EQ(p.seznhs->a[1], 12);
    EXPECT_EQ(p.seznhs->a[2], 7);
    for (int i = 3; i <= 200; ++i)
        ASSERT_EQ(p.seznhs->a[i], 999) << i;
    EXPECT_EQ(p.vt->a[1], 3);
    EXPECT_EQ(p.vt->a[2], 0);  // an empty second column

    // (letter, number) of each cell; an empty cell repeats the cell before
    // it in the file, across rows too.
    const struct {
        int radek, bunka;
        char16_t znak;
        int cislo;
    } bunky[] = {
        {1, 1, u'a', 1}, {1, 2, u'b', 2}, {1, 3, u'b', 2}, {1, 4, 0, 0},
        {2, 1, u'b', 2}, {2, 2, u'c', 0}, {2, 3, u'd', 15},
    };
    for (const auto& b : bunky) {
        SCOPED_TRACE(testing::Message() << b.radek << "/" << b.bunka);
        EXPECT_EQ(p.vv->a[b.radek][b.bunka].znak, b.znak);
        EXPECT_EQ(p.vv->a[b.radek][b.bunka].cislo, b.cislo);
    }
}

TEST(PhsPom, ColumnCodesAndSetPositionsOfTable2)
{
    VychoziPrehled v;
    lhp::ScopedRecordingUI ui;
    Soubor f;
    NactiPHSPom(f.Zapis(lhp::test::PhsPomSoubor(Vzor())));
    const TPrehledPHS& p = PrehledPHS();

    // Grouped by length, 4 characters first; a code of one character still
    // counts as a column.
    const struct {
        const char* kod;
        int sloupec;
    } kody[] = {{"5B1A", 3}, {"5B1", 2}, {"5B", 1}, {"", 0}};
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(p.polsloup->a[i + 1].ltyp, QLatin1String(kody[i].kod)) << i;
        EXPECT_EQ(p.polsloup->a[i + 1].csl, kody[i].sloupec) << i;
    }

    // 12 and 7 are the sets 1 and 2; 44 is not in the list (message, 0);
    // 0 gives 0 silently; an empty cell repeats the cell before it.
    const std::vector<int> radek1{0, 1, 1, 0, 0, 2, 2};
    const std::vector<int> radek2{0, 2, 1};
    for (int j = 1; j <= 6; ++j)
        EXPECT_EQ(p.polCisHS->a[1][j], radek1[j]) << j;
    for (int j = 1; j <= 2; ++j)
        EXPECT_EQ(p.polCisHS->a[2][j], radek2[j]) << j;
    EXPECT_EQ(p.polCisHS->a[1][7], 0);
    EXPECT_EQ(ui->Messages().filter(QStringLiteral("V seznamu")),
              QStringList({QStringLiteral("V seznamu neni soubor 44")}));
}

TEST(PhsPom, CategoriesAndSpeciesOfTable3)
{
    VychoziPrehled v;
    lhp::ScopedRecordingUI ui;
    Soubor f;
    NactiPHSPom(f.Zapis(lhp::test::PhsPomSoubor(Vzor())));
    const TPrehledPHS& p = PrehledPHS();

    // 10a:1 twice is one entry; 10a and 10a:1 are two; a status keeps its
    // first two characters.
    const struct {
        const char* ktg;
        const char* zvlSt;
    } kategorie[] = {{"10a", "1"}, {"10a", " "}, {"20", " "}, {"40", "ab"}, {"50", " "}};
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(p.kategorie[i + 1].ktg, QLatin1String(kategorie[i].ktg)) << i;
        EXPECT_EQ(p.kategorie[i + 1].ZvlSt, QLatin1String(kategorie[i].zvlSt)) << i;
    }
    for (int i = 6; i <= 20; ++i) {
        EXPECT_EQ(p.kategorie[i].ktg, QStringLiteral("XXX")) << i;
        EXPECT_EQ(p.kategorie[i].ZvlSt, QStringLiteral(" ")) << i;
    }

    // Two-letter codes are looked up with a blank appended; the items of
    // the continuation line belong to the same row.
    const int bk = Index("BK "), sm = Index("SM "), db = Index("DB ");
    ASSERT_NE(bk, 83);
    ASSERT_NE(sm, 83);
    ASSERT_NE(db, 83);
    const struct {
        int zaznam, druh, radek;
    } bunky[] = {
        {1, bk, 2}, {1, sm, 2}, {1, db, 2}, {2, sm, 2}, {2, bk, 2}, {2, db, 2}, {3, db, 2}, {3, bk, 2},
        {4, 83, 3}, {5, 83, 3}, {4, bk, 0}, {1, 83, 0},
    };
    for (const auto& b : bunky)
        EXPECT_EQ(p.polcisRad->a[b.zaznam][b.druh], b.radek) << b.zaznam << "/" << b.druh;
    // The one-letter species item.
    EXPECT_EQ(ui->Messages().filter(QString::fromUtf8("dřeviny")),
              QStringList({QString::fromUtf8("Chybné zadání dřeviny")}));
}

// Files beyond the records' limits, without a marker line or cut short
// stop the reader with its error; what was read up to there stays.
TEST(PhsPom, DamagedFilesStopWithTheErrorAndKeepWhatWasRead)
{
    struct Pripad {
        const char* nazev;
        std::function<QByteArray()> soubor;
        const char* zprava;  // a part of the error's text
        std::function<void(const TPrehledPHS&)> zustava;
    };
    const Pripad pripady[] = {
        {"250 sets",
         [] {
             PhsPom p = Vzor();
             p.soubory.clear();
             for (int i = 1; i <= 250; ++i)
                 p.soubory.push_back({QString::number(1000 + i), "1", {"A1"}});
             return lhp::test::PhsPomSoubor(p);
         },
         "199",
         [](const TPrehledPHS& p) {
             EXPECT_EQ(p.pocetHS, 199);
             EXPECT_EQ(p.seznhs->a[199], 1199);
             EXPECT_EQ(p.seznhs->a[200], 999);
             EXPECT_EQ(p.vv->a[199][1].znak, u'a');
         }},
        {"50 cells in a row",
         [] {
             PhsPom p = Vzor();
             p.soubory[0].bunky.clear();
             for (int i = 1; i <= 50; ++i)
                 p.soubory[0].bunky << QStringLiteral("A") + QString::number(i);
             return lhp::test::PhsPomSoubor(p);
         },
         "42",
         [](const TPrehledPHS& p) {
             EXPECT_EQ(p.pocetHS, 1);
             EXPECT_EQ(p.vv->a[1][42].cislo, 42);
         }},
        {"no line under the column codes",
         [] {
             PhsPom p = Vzor();
             p.m2 = false;
             return lhp::test::PhsPomSoubor(p);
         },
         "tabulky 2",
         [](const TPrehledPHS& p) {
             EXPECT_EQ(p.pocetHS, 2);
             EXPECT_EQ(p.polsloup->a[1].ltyp, QString());
         }},
        {"cut inside table 3",
         [] {
             const QByteArray b = lhp::test::PhsPomSoubor(Vzor());
             return b.left(b.lastIndexOf("20 "));
         },
         "tabulky 3",
         [](const TPrehledPHS& p) {
             EXPECT_EQ(p.polsloup->a[1].ltyp, QStringLiteral("5B1A"));
             EXPECT_EQ(p.polCisHS->a[2][2], 1);
             EXPECT_EQ(p.kategorie[1].ktg, QStringLiteral("10a"));
             EXPECT_EQ(p.kategorie[2].ktg, QStringLiteral("XXX"));
         }},
        {"more than 30 rows in table 2",
         [] {
             PhsPom p = Vzor();
             p.radky2.push_back({"31", {"12"}});
             return lhp::test::PhsPomSoubor(p);
         },
         "30",
         [](const TPrehledPHS& p) { EXPECT_EQ(p.polCisHS->a[2][2], 1); }},
    };
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        VychoziPrehled v;
        lhp::ScopedRecordingUI ui;
        Soubor f;
        const QString slozka = f.Zapis(pr.soubor());
        try {
            NactiPHSPom(slozka);
            ADD_FAILURE() << "no error";
        } catch (const EInOutError& e) {
            EXPECT_TRUE(e.Message.contains(QStringLiteral("PHS.POM"))) << e.what();
            EXPECT_TRUE(e.Message.contains(QString::fromUtf8(pr.zprava))) << e.what();
        }
        pr.zustava(PrehledPHS());
    }
}

TEST(PhsPom, MissingFileRaisesTheInputOutputError)
{
    VychoziPrehled v;
    lhp::test::TempDir dir;
    EXPECT_THROW(NactiPHSPom(dir.Path()), EInOutError);
}

// Mechanical damage of a valid report: bytes changed, lines dropped or
// repeated. The reader ends with the records filled or with its error.
TEST(PhsPom, DamagedCopiesNeverGoBeyondTheRecords)
{
    VychoziPrehled v;
    lhp::ScopedRecordingUI ui;
    Soubor f;
    PhsPom vzor = Vzor();
    for (int i = 0; i < 40; ++i)
        vzor.soubory.push_back({QString::number(100 + i), "2", {"A1", "", "B3"}});
    const QByteArray zaklad = lhp::test::PhsPomSoubor(vzor);
    const QList<QByteArray> radky = zaklad.split('\n');
    std::mt19937 nahoda(89);
    int chyby = 0;
    for (int kolo = 0; kolo < 300; ++kolo) {
        QByteArray b;
        switch (kolo % 3) {
        case 0: {  // a few bytes changed
            b = zaklad;
            for (int i = 0; i < 1 + kolo % 7; ++i)
                b[static_cast<qsizetype>(nahoda() % b.size())] = static_cast<char>(nahoda() % 256);
            break;
        }
        case 1: {  // one line dropped
            const qsizetype vynechat = nahoda() % radky.size();
            for (qsizetype i = 0; i < radky.size(); ++i)
                if (i != vynechat)
                    b += radky[i] + '\n';
            break;
        }
        default: {  // one line repeated
            const qsizetype znovu = nahoda() % radky.size();
            for (qsizetype i = 0; i < radky.size(); ++i) {
                b += radky[i] + '\n';
                if (i == znovu)
                    b += radky[i] + '\n';
            }
            break;
        }
        }
        try {
            NactiPHSPom(f.Zapis(b));
        } catch (const EInOutError&) {
            ++chyby;
        }
        const TPrehledPHS& p = PrehledPHS();
        ASSERT_GE(p.pocetHS, 0);
        ASSERT_LE(p.pocetHS, 199);
    }
    EXPECT_GT(chyby, 0);
    EXPECT_LT(chyby, 300);
}

// Each creation of a data module replaces the seven records by zeroed ones.
TEST(PhsPom, CreatingADataModuleStartsTheRecordsAfresh)
{
    const auto Naplneno = [] {
        VytvorZaznamyPrehleduPHS();
        TPrehledPHS& p = PrehledPHS();
        p.seznhs->a[1] = 12;
        p.vt->a[1] = 3;
        p.vv->a[1][1] = {u'a', 1};
        p.hstext->a[1][1] = {u'a', 1};
        p.polsloup->a[1] = {QStringLiteral("5B"), 1};
        p.polCisHS->a[1][1] = 1;
        p.polcisRad->a[1][1] = 1;
    };
    const auto Vynulovano = [] {
        const TPrehledPHS& p = PrehledPHS();
        ASSERT_TRUE(p.seznhs && p.vt && p.vv && p.hstext && p.polsloup && p.polCisHS && p.polcisRad);
        EXPECT_EQ(p.seznhs->a[1], 0);
        EXPECT_EQ(p.vt->a[1], 0);
        EXPECT_EQ(p.vv->a[1][1].znak, 0);
        EXPECT_EQ(p.hstext->a[1][1].cislo, 0);
        EXPECT_EQ(p.polsloup->a[1].ltyp, QString());
        EXPECT_EQ(p.polCisHS->a[1][1], 0);
        EXPECT_EQ(p.polcisRad->a[1][1], 0);
    };
    VychoziPrehled v;
    {
        SCOPED_TRACE("DB98");
        lhp::test::Db98Prostredi p;
        Naplneno();
        p.Vytvor();
        Vynulovano();
    }
    {
        SCOPED_TRACE("SQLite");
        lhp::test::LiteProstredi p;
        Naplneno();
        p.Vytvor();
        Vynulovano();
    }
    {
        SCOPED_TRACE("Rid97");
        lhp::test::Rid97Prostredi p;
        Naplneno();
        p.Vytvor();
        Vynulovano();
    }
}

// The Rid97 module reads the report of its management-set folder only under
// the component name "OVR"; the program's module is named "Ovr".
TEST(PhsPom, OnlyAModuleNamedOVRReadsTheReport)
{
    VychoziPrehled v;
    for (const char* jmeno : {"Ovr", "OVR"}) {
        SCOPED_TRACE(jmeno);
        lhp::test::Rid97Prostredi e;
        QFile f(e.Env().phs + QStringLiteral("/PHS.POM"));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(lhp::test::PhsPomSoubor(Vzor()));
        f.close();
        TOvr& m = e.Novy();
        m.Name = QLatin1String(jmeno);
        m.FormCreate();
        EXPECT_EQ(PrehledPHS().pocetHS, m.Name == QLatin1String("OVR") ? 2 : 0);
    }
}
