// Reading LHP 160 sets record by record: field positions, short lines, the
// description records of the sub-compartments, the names of the set files
// and what a reader gives for a set it cannot open.
#include "framework/E_Class.h"
#include "platform/UserInteraction.h"
#include "storage/Dtb_les160.h"
#include "tests/support/Lhp160Fixture.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

namespace {

using lhp::test::Lhp160Record;

struct Ctenar {
    Owned<TUnivStareLHP> r{new TUnivStareLHP};
    explicit Ctenar(const QString& soubor)
    {
        r->FSoubor_LHP = soubor;
        r->Open();
    }
    TUnivStareLHP* operator->() { return r.get(); }
};

// A record of sub-compartment `dil` of compartment `odd`.
Lhp160Record Vet(const char* odd, const char* dil)
{
    return {{QStringLiteral("D7"), QString::fromUtf8(odd)}, {QStringLiteral("D8"), QString::fromUtf8(dil)}};
}

}  // namespace

// Every field at its own position: each field of the record holds a text of
// its full width made of its own letter.
TEST(Lhp160Reader, FieldsOfAFullAndAShortRecord)
{
    lhp::test::TempDir dir;
    Lhp160Record plny;
    for (int i = 1; i <= 65; ++i)
        plny[QStringLiteral("D%1").arg(i)] =
            QString(PoleLHP160()[size_t(i - 1)].delka, QChar(u'A' + (i % 26)));
    lhp::test::WriteLhp160Set(dir.File(QStringLiteral("1.01V")), {plny});
    {
        Ctenar r(dir.File(QStringLiteral("1.01V")));
        for (int i = 1; i <= 65; ++i)
            EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("D%1").arg(i)), plny[QStringLiteral("D%1").arg(i)])
                << "D" << i;
        // Writing a field is accepted and changes nothing.
        r->SetPropertyStringByName(QStringLiteral("D7"), QStringLiteral("999"));
        EXPECT_EQ(r->D(7), plny[QStringLiteral("D7")]);
    }

    // Sixteen characters: D1 to D7 and nothing beyond; no description file,
    // no complaint.
    const QByteArray kratky = lhp::test::Lhp160Line(plny).left(16);
    dir.Write(QStringLiteral("2.01V"), kratky + "\r\n");
    lhp::ScopedRecordingUI ui;
    Ctenar r(dir.File(QStringLiteral("2.01V")));
    EXPECT_FALSE(r->Eof1());
    for (int i = 1; i <= 7; ++i)
        EXPECT_EQ(r->D(i), plny[QStringLiteral("D%1").arg(i)]) << "D" << i;
    for (int i = 8; i <= 65; ++i)
        EXPECT_EQ(r->D(i), QString()) << "D" << i;
    EXPECT_EQ(ui->Messages(), QStringList());

    // With a description file the short record has no description key.
    lhp::test::WriteLhp160Description(dir.File(QStringLiteral("301.tlh")), {{QString(), QStringLiteral("x")}});
    dir.Write(QStringLiteral("3.01V"), kratky + "\r\n");
    Ctenar s(dir.File(QStringLiteral("3.01V")));
    EXPECT_TRUE(s->PopisFileExistuje);
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("chyba TUnivStareLHP.Next 10")});
    EXPECT_EQ(s->D(7), plny[QStringLiteral("D7")]);
}

// A new description record whenever compartment and sub-compartment change;
// the file is found from the path up to its first full stop, in any case.
TEST(Lhp160Reader, DescriptionRecordsFollowTheSubCompartments)
{
    lhp::test::TempDir dir;
    const std::vector<QStringList> popisy = {
        {QString(), QStringLiteral("12a")}, {QString(), QStringLiteral("12b")}, {QString(), QStringLiteral("13a")}};
    const std::vector<Lhp160Record> vety = {Vet(" 12", "a"), Vet(" 12", "a"), Vet(" 12", "b"), Vet(" 13", "a")};
    const QStringList ocekavane = {QStringLiteral("12a"), QStringLiteral("12a"), QStringLiteral("12b"),
                                   QStringLiteral("13a")};

    const struct {
        const char* nazev;
        QString sada;   // relative to the folder
        QString popis;  // relative to the folder
    } pripady[] = {
        {"beside the set", QStringLiteral("123456.01V"), QStringLiteral("12345601.tlh")},
        {"other letter case", QStringLiteral("123456.01v"), QStringLiteral("12345601.TLH")},
        {"full stop in a folder", QStringLiteral("a.b/123456.01V"), QStringLiteral("ab/.tlh")},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        lhp::test::TempDir d;
        d.MakeDir(QStringLiteral("a.b"));
        d.MakeDir(QStringLiteral("ab"));
        lhp::test::WriteLhp160Set(d.File(p.sada), vety);
        lhp::test::WriteLhp160Description(d.File(p.popis), popisy);
        lhp::ScopedRecordingUI ui;
        Ctenar r(d.File(p.sada));
        ASSERT_TRUE(r->PopisFileExistuje);
        QStringList prectene;
        for (; !r->Eof1(); r->Next())
            prectene << r->GetSPopis().Radek(1);
        EXPECT_EQ(prectene, ocekavane);
        // First starts over with the first description record.
        r->First();
        EXPECT_EQ(r->GetSPopis().Radek(1), QStringLiteral("12a"));
        EXPECT_EQ(ui->Messages(), QStringList());
    }

    // Fewer description records than sub-compartments: the last one stays.
    lhp::test::WriteLhp160Set(dir.File(QStringLiteral("9.01V")), vety);
    lhp::test::WriteLhp160Description(dir.File(QStringLiteral("901.tlh")), {popisy[0]});
    lhp::ScopedRecordingUI ui;
    Ctenar r(dir.File(QStringLiteral("9.01V")));
    QStringList prectene;
    for (; !r->Eof1(); r->Next())
        prectene << r->GetSPopis().Radek(1);
    EXPECT_EQ(prectene, QStringList(4, QStringLiteral("12a")));
    EXPECT_EQ(ui->Messages(), QStringList(2, QStringLiteral("Nešel načíst popis file")));
}

// The end of a set keeps its last record; a set that cannot be opened reads
// as at its end with empty fields; a second Open replaces the first set.
TEST(Lhp160Reader, EndMissingSetAndReopening)
{
    lhp::test::TempDir dir;
    lhp::test::WriteLhp160Set(dir.File(QStringLiteral("1.01V")), {Vet("  1", "a"), Vet("  2", "a")});
    lhp::test::WriteLhp160Set(dir.File(QStringLiteral("1.02V")), {Vet("  7", "c")});
    lhp::ScopedRecordingUI ui;
    Ctenar r(dir.File(QStringLiteral("1.01V")));
    EXPECT_EQ(r->D(7), QStringLiteral("  1"));
    r->Next();
    EXPECT_FALSE(r->Eof1());
    r->Next();
    EXPECT_TRUE(r->Eof1());
    EXPECT_EQ(r->D(7), QStringLiteral("  2"));
    r->First();
    EXPECT_FALSE(r->Eof1());
    EXPECT_EQ(r->D(7), QStringLiteral("  1"));

    r->FSoubor_LHP = dir.File(QStringLiteral("1.02V"));
    r->Open();
    EXPECT_EQ(r->D(8), QStringLiteral("c"));

    const QString chybi = dir.File(QStringLiteral("1.05V"));
    r->FSoubor_LHP = chybi;
    r->Open();
    EXPECT_TRUE(r->Eof1());
    EXPECT_EQ(r->D(7), QString());
    r->First();
    EXPECT_TRUE(r->Eof1());
    EXPECT_EQ(ui->Messages(),
              QStringList{QStringLiteral("Nemohu otevřít soubor LHP160 \"") + chybi + QLatin1Char('"')});
}

TEST(Lhp160Reader, SetFileNames)
{
    const struct {
        const char* jmeno;
        bool ok;
        int32_t lhc, cast;
    } pripady[] = {
        {"123456.05V", true, 123456, 5},
        {"123.01v", true, 123, 1},
        {"abc.05V", false, 0, 0},
        {"123456.AbV", false, 0, 0},
        {"123456.V", false, 0, 0},
        {"123456", false, 0, 0},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.jmeno);
        int32_t lhc = 0;
        int32_t cast = 0;
        EXPECT_EQ(RozdelJmenoSouboruLHP160(QString::fromUtf8(p.jmeno), lhc, cast), p.ok);
        if (p.ok) {
            EXPECT_EQ(lhc, p.lhc);
            EXPECT_EQ(cast, p.cast);
        }
    }
}

TEST(Lhp160Reader, SpeciesNumbers)
{
    const struct {
        int32_t cislo;
        const char* zkratka;
        int32_t index;
    } pripady[] = {
        {1, "SM ", 1}, {10, "JD ", 8}, {99, "SOU", 82}, {0, "   ", 83}, {7, "   ", 83}, {100, "   ", 83},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.cislo);
        EXPECT_EQ(ZkratkaDrevinyDleCisla(p.cislo), QString::fromUtf8(p.zkratka));
        EXPECT_EQ(IndexDrevinyDleCisla(p.cislo), p.index);
    }
    // Every position gives back its number.
    for (int32_t i = 1; i <= 82; ++i)
        EXPECT_EQ(IndexDrevinyDleCisla(CisloDrevinyDleIndexu(i)), i);
    EXPECT_EQ(CisloDrevinyDleIndexu(83), 0);
}
