// The shared helpers of the settings: the category of a stand, the category
// captions, the companion program, the exit clean-up of the work folder and
// the questions about the program's windows.
#include "app/Uquibglo.h"

#include "tests/fixtures/PlanFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "model/E_LesOdd.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>

using lhp::fixtures::PlanFixture;
using lhp::test::AtScopeExit;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// A stand with category rows of these texts, in order.
void NastavKategorie(TPorost* porost, const QStringList& kategorie)
{
    for (qsizetype i = 0; i < kategorie.size(); ++i) {
        porost->GetKategorie1MN()->SetNovyPrvek(QString::number(i + 1));
        porost->GetKategorie1MN()->GetKategorie1()->FKATEGORIE = kategorie[i];
    }
}

}  // namespace

TEST(SharedHelpers, CategoryOfAStand)
{
    const struct {
        QStringList kategorie;
        bool skalovec;
        const char* vysledek;
    } pripady[] = {
        {{"31a", "21b"}, false, "21b"},
        {{"31a", "31c"}, false, "31a"},
        {{"31a", "31c"}, true, "31c"},
        {{"31b", "31c"}, true, "31c"},
        {{"32a", "31c"}, true, "32a"},         // only 31a and 31b give way
        {{" 10 ", "21A", "21b"}, false, "21a"},  // trimmed, lower case, the first "2" wins
        {{"21c", "31c"}, true, "21c"},
        {{"31C"}, true, "31c"},
        {{}, false, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.kategorie.join(QLatin1Char(',')).toStdString() + (p.skalovec ? " Skalovec" : ""));
        ScopedValue<bool> skalovec(QuibGlo().JeVerzeProSkalovec, p.skalovec);
        PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1"));
        NastavKategorie(plan.Porost(), p.kategorie);
        QString kategorie = QStringLiteral("predtim");
        UrciKategoriiPorostu(plan.Porost(), kategorie);
        EXPECT_EQ(kategorie, QString::fromLatin1(p.vysledek));
    }
}

TEST(SharedHelpers, StandHasCategory)
{
    const struct {
        const char* kod;
        bool ma;
    } pripady[] = {{"21b", true}, {" 21b ", true}, {"21B", false}, {"31a", true}, {"10", false}, {"", false}};
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1"));
    NastavKategorie(plan.Porost(), {QStringLiteral("31a "), QStringLiteral(" 21b")});
    for (const auto& p : pripady)
        EXPECT_EQ(PorostMaKategorii(QString::fromLatin1(p.kod), plan.Porost()), p.ma) << p.kod;
}

// The 17 captions in Czech or German; a second filling replaces the first.
TEST(SharedHelpers, CategoryCaptions)
{
    TFQuibGlo glo;
    EXPECT_FALSE(glo.NazvyKategorii.has_value());
    const struct {
        bool nemecky;
        int pozice;  // 1-based
        const char* text;
    } pripady[] = {
        {false, 1, "Les hospodářský"},   {false, 2, "§7 odst.1 písm.a)"}, {false, 5, "Celkem"},
        {false, 6, "§8 odst.1 písm.a)"}, {false, 16, "§8 odst.2 písm.h)"}, {false, 17, "Celkem"},
        {true, 1, "Wirtschaftswald"},    {true, 4, "§7 Abs.1 bst.c)"},    {true, 5, "Gesamt"},
        {true, 9, "§8 Abs.2 bst.a)"},    {true, 16, "§8 Abs.2 bst.h)"},   {true, 17, "Gesamt"},
    };
    for (const auto& p : pripady) {
        glo.NemeckeTexty = p.nemecky;
        glo.NaplnNazvyKategorii();
        ASSERT_TRUE(glo.NazvyKategorii.has_value());
        ASSERT_EQ(glo.NazvyKategorii->size(), 17);
        EXPECT_EQ(glo.NazvyKategorii->at(p.pozice - 1), QString::fromUtf8(p.text));
    }
}

// The companion program by the program file's name, started by its bare
// name; a start that fails goes unnoticed.
TEST(SharedHelpers, CompanionProgram)
{
    const struct {
        const char* soubor;
        const char* prikaz;
    } pripady[] = {
        {"vavaza.exe", "KalvosT"},      {"/opt/lhp/VAVAZA.EXE", "KalvosT"}, {"quib.exe", "Kalvos"},
        {"vavaza", "Kalvos"},           {"/opt/vavaza.exe/quib", "Kalvos"},
    };
    for (const auto& p : pripady) {
        TFQuibGlo glo;
        QStringList spustene;
        glo.SouborProgramu = QString::fromLatin1(p.soubor);
        glo.SpustProgram = [&spustene](const QString& program, const QStringList& argumenty) -> qint64 {
            spustene << program + argumenty.join(QLatin1Char(' '));
            return 0;
        };
        lhp::ScopedRecordingUI ui;
        glo.StartKalvos();
        glo.StopKalvos();
        EXPECT_EQ(spustene, QStringList{QString::fromLatin1(p.prikaz)}) << p.soubor;
        EXPECT_TRUE(ui->History().empty());
    }
}

// The exit deletes the settings file and the listed work tables, each
// whole with its index files, all found without regard to letter case, and
// leaves every other file; with the switch off, or without a work folder,
// nothing goes.
TEST(SharedHelpers, ExitCleanUpOfTheWorkFolder)
{
    const QStringList soubory = {
        QStringLiteral("TABULKA1.DB"),  QStringLiteral("Quib.ini"),    QStringLiteral("TREKAP.DB"),
        QStringLiteral("tbgenkl.PX"),   QStringLiteral("TABULKA1.PX"), QStringLiteral("TbGenKl.DB"),
        QStringLiteral("TABPLOCHA.DB"), QStringLiteral("Tabulka6.db"), QStringLiteral("TBDuvTO.DB"),
        QStringLiteral("TBDuvTO.PX"),   QStringLiteral("TBDuvTO_N.PX"), QStringLiteral("TBMelDr1.PX"),
        QStringLiteral("Tabulka3.X02"),
    };
    const QStringList zustanou = {QStringLiteral("TABPLOCHA.DB"), QStringLiteral("TBDuvTO_N.PX"),
                                  QStringLiteral("TREKAP.DB")};
    const struct {
        const char* nazev;
        bool zrusit;
        bool pracovni;  // the work folder is set
        bool smaze;
    } pripady[] = {
        {"on", true, true, true},
        {"off", false, true, false},
        {"no work folder", true, false, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TempDir dir;
        const QString tabulky = dir.MakeDir(QStringLiteral("data/Tabulky"));
        for (const QString& s : soubory)
            dir.Write(QStringLiteral("data/Tabulky/") + s, "x");
        const QString predtim = lhp::CurrentDir();
        AtScopeExit zpet([&predtim] { lhp::SetCurrentDir(predtim); });
        lhp::SetCurrentDir(tabulky);  // where a bare name would be looked for

        TFQuibGlo glo;
        glo.LadiciSeznamOddeleni << QStringLiteral("  1");
        glo.ZrusitPracovniSoubory = p.zrusit;
        if (p.pracovni)
            glo.AdresarPracovni = tabulky + QLatin1Char('/');
        glo.FormDestroy();
        QStringList zbyva = QDir(tabulky).entryList(QDir::Files, QDir::Name);
        zbyva.sort();
        QStringList vsechny = soubory;
        vsechny.sort();
        EXPECT_EQ(zbyva, p.smaze ? zustanou : vsechny);
        EXPECT_TRUE(glo.LadiciSeznamOddeleni.isEmpty());
    }
}

namespace {

class OknaZkousky : public TOknaProgramu {
public:
    bool ExistujeFormular(const QString& trida) override { return trida == QStringLiteral("TFQuib1"); }
    bool ExistujeSestavaCanvas(const QString& jmeno) override { return jmeno == QStringLiteral("Holiny"); }
};

}  // namespace

// Without the program's windows every answer is "no"; installed, the
// questions reach them.
TEST(SharedHelpers, QuestionsAboutTheProgramsWindows)
{
    EXPECT_FALSE(ExistujeFormular(QStringLiteral("TFQuib1")));
    EXPECT_FALSE(ExistujeSestavaCanvas(QStringLiteral("Holiny")));
    auto predtim = NastavOknaProgramu(std::make_shared<OknaZkousky>());
    AtScopeExit zpet([&predtim] { NastavOknaProgramu(predtim); });
    EXPECT_TRUE(ExistujeFormular(QStringLiteral("TFQuib1")));
    EXPECT_TRUE(ExistujeSestavaCanvas(QStringLiteral("Holiny")));

    lhp::ScopedRecordingUI ui;
    HlaskaDosudNebylVypocet();
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Dosud nebyl proveden výpočet !!!")});
}
