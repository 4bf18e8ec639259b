// The computed-unit gates of the seven table units over one work folder:
// what each reads into the settings, which files it needs, and when the
// loaded unit counts as the computed one.
#include "reports/CtiIni.h"

#include "app/Uquibglo.h"
#include "platform/IniFile.h"

#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

struct Brana {
    const char* nazev;
    bool (*brana)();
    const char* predpona;
    QStringList soubory;
    bool vybernyLes;  // the gate sets VybernyLes
};

const Brana kBrany[] = {
    {"tables 0, 1 and 7", CtiIniTab1, "A1_", {"TABULKA1.DB"}, true},
    {"table 2", CtiIniTab2, "A2_", {"TABULKA2.DB"}, true},
    {"table 3", CtiIniTab3, "A3_", {"TABULKA3.DB", "TABDETA3.DB"}, true},
    {"table 4", CtiIniTab4, "A4_", {"TABULKA4.DB"}, true},
    {"table 5", CtiIniTab5, "A5_", {"TABULKA5.DB"}, false},
    {"table 6", CtiIniTab6, "A6_", {"TABULKA6.DB"}, false},
    {"tending", CtiIniVychova, "VYCH_", {"TABVYCHO.DB"}, false},
};

// The loaded unit "999", " Test " (blanks in the plan), 2021 to 2030, and a
// work folder whose "Quib.ini" names it for every table.
class Gates : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    TempDir dir;
    ScopedValue<QString> pracovni{glo.AdresarPracovni, dir.Path() + QLatin1Char('/')};
    ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral(" Test ")};
    ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    ScopedValue<bool> vybernyLes{glo.VybernyLes, false};
    ScopedValue<int> radkyA3{PocetRadkuNaStranceA3, 38};
    ScopedValue<QString> v1{glo.VypLHC_KOD, QString()}, v2{glo.VypLHC_NAZ, QString()}, v3{glo.VypLHC_OD, QString()},
        v4{glo.VypLHC_DO, QString()}, v5{glo.VypTypDat, QString()}, v6{glo.VypLES_URAD, QString()},
        v7{glo.VypLES_URAD1, QString()}, v8{glo.VypLES_URAD2, QString()}, v9{glo.VypLES_OBL, QString()},
        v10{glo.VypLES_OBL1, QString()};

    void Zapis(const QString& sekce, const QString& klic, const QString& hodnota)
    {
        lhp::IniFile ini(dir.File(QStringLiteral("Quib.ini")));
        ini.WriteString(sekce, klic, hodnota);
    }
    void ZapisCelek(const char* predpona, const QString& nazevCelku = QStringLiteral("Test"))
    {
        const QString p = QLatin1String(predpona);
        Zapis(QStringLiteral("Vypoctene LHC"), p + QStringLiteral("LHC_KOD"), QStringLiteral("999"));
        Zapis(QStringLiteral("Vypoctene LHC"), p + QStringLiteral("LHC_NAZ"), nazevCelku);
        Zapis(QStringLiteral("Vypoctene LHC"), p + QStringLiteral("LHC_OD"), QStringLiteral("2021"));
        Zapis(QStringLiteral("Vypoctene LHC"), p + QStringLiteral("LHC_DO"), QStringLiteral("2030"));
    }
    void Tabulky(const QStringList& soubory)
    {
        for (const QString& s : soubory)
            dir.Write(s, QByteArray("x"));
    }
};

}  // namespace

// Each case over each gate: the outcome, and the computed-unit texts read
// whatever the outcome.
TEST_F(Gates, OutcomeOverTheSevenGates)
{
    const struct {
        const char* nazev;
        const char* nazevVIni;
        bool tabulky;     // the gate's work tables written
        bool jenPrvni;    // only the first of them
        bool vysledek;
    } pripady[] = {
        {"computed for the loaded unit", "Test", true, false, true},
        {"computed for another unit", "Jiny", true, false, false},
        {"work table missing", "Test", false, false, false},
        {"only the first table of the pair", "Test", true, true, false},
    };
    for (const Brana& b : kBrany) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(QStringLiteral("%1: %2").arg(QLatin1String(b.nazev), QLatin1String(p.nazev)).toStdString());
            for (const QString& f : QDir(dir.Path()).entryList(QDir::Files))
                QFile::remove(dir.File(f));
            ZapisCelek(b.predpona, QString::fromUtf8(p.nazevVIni));
            if (p.tabulky)
                Tabulky(p.jenPrvni ? b.soubory.mid(0, 1) : b.soubory);
            const bool dvojice = b.soubory.size() > 1;
            EXPECT_EQ(b.brana(), p.jenPrvni && !dvojice ? true : p.vysledek);
            EXPECT_EQ(glo.VypLHC_KOD, QStringLiteral("999"));
            EXPECT_EQ(glo.VypLHC_NAZ, QString::fromUtf8(p.nazevVIni));
            EXPECT_EQ(glo.VypLHC_OD, QStringLiteral("2021"));
            EXPECT_EQ(glo.VypLHC_DO, QStringLiteral("2030"));
        }
    }
}

// "Vyberny_Les" counts only as exactly "Ano"; the gates of tables 5, 6 and
// of the tending list leave the flag as it was.
TEST_F(Gates, SelectionForestFlag)
{
    const struct {
        const char* hodnota;
        bool predtim;
        bool ctouci;  // after a gate that reads it
    } pripady[] = {{"Ano", false, true}, {"ano", true, false}, {"ANO", true, false}, {"Ne", true, false}, {"", true, false}};
    for (const Brana& b : kBrany) {
        for (const auto& p : pripady) {
            SCOPED_TRACE(QStringLiteral("%1: \"%2\"").arg(QLatin1String(b.nazev), QLatin1String(p.hodnota)).toStdString());
            ZapisCelek(b.predpona);
            Zapis(QStringLiteral("Vypoctene LHC"), QStringLiteral("Vyberny_Les"), QLatin1String(p.hodnota));
            glo.VybernyLes = p.predtim;
            b.brana();
            EXPECT_EQ(glo.VybernyLes, b.vybernyLes ? p.ctouci : p.predtim);
        }
    }
}

// Table 3's gate reads the rows per sheet first, 38 when empty or no number.
TEST_F(Gates, RowsPerSheetOfTable3)
{
    const struct {
        const char* hodnota;
        int radku;
    } pripady[] = {{"abc", 38}, {"", 38}, {"40", 40}, {"0", 0}};
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.hodnota);
        PocetRadkuNaStranceA3 = 12;
        Zapis(QStringLiteral("Sestavy"), QStringLiteral("PocetRadkuNaStranceA3"), QLatin1String(p.hodnota));
        CtiIniTab3();
        EXPECT_EQ(PocetRadkuNaStranceA3, p.radku);
    }
    PocetRadkuNaStranceA3 = 12;
    CtiIniTab2();
    EXPECT_EQ(PocetRadkuNaStranceA3, 12);
}

// The painters read what the last gate read: after table 2's gate the name
// is that of "A2_"; the table-1 gate also reads the unit's further lines.
TEST_F(Gates, TheLastGateLeavesItsTexts)
{
    ZapisCelek("A1_", QStringLiteral("Test"));
    ZapisCelek("A2_", QStringLiteral("Test druhy"));
    const char* const dalsi[][2] = {{"A1_TypDat", "DB98"},          {"A1_LES_URAD", "Úřad 1"},
                                    {"A1_LES_URAD1", "Úřad 2"},     {"A1_LES_URAD2", "Úřad 3"},
                                    {"A1_LES_OBL", "Oblast 1"},     {"A1_LES_OBL1", "Oblast 2"}};
    for (const auto& d : dalsi)
        Zapis(QStringLiteral("Vypoctene LHC"), QLatin1String(d[0]), QString::fromUtf8(d[1]));
    Tabulky({QStringLiteral("TABULKA1.DB"), QStringLiteral("TABULKA2.DB")});

    EXPECT_TRUE(CtiIniTab1());
    EXPECT_EQ(glo.VypLHC_NAZ, QStringLiteral("Test"));
    EXPECT_EQ(QStringList({glo.VypTypDat, glo.VypLES_URAD, glo.VypLES_URAD1, glo.VypLES_URAD2, glo.VypLES_OBL,
                           glo.VypLES_OBL1}),
              QStringList({"DB98", QString::fromUtf8("Úřad 1"), QString::fromUtf8("Úřad 2"),
                           QString::fromUtf8("Úřad 3"), "Oblast 1", "Oblast 2"}));
    EXPECT_FALSE(CtiIniTab2());
    EXPECT_EQ(glo.VypLHC_NAZ, QStringLiteral("Test druhy"));
    EXPECT_EQ(glo.VypTypDat, QStringLiteral("DB98"));
    EXPECT_TRUE(CtiIniTab1());
    EXPECT_EQ(glo.VypLHC_NAZ, QStringLiteral("Test"));
}

// A missing "Quib.ini" reads as empty texts, which never name the unit.
TEST_F(Gates, WithoutQuibIniNothingWasComputed)
{
    Tabulky({QStringLiteral("TABULKA1.DB")});
    glo.VypLHC_NAZ = QStringLiteral("stary");
    EXPECT_FALSE(CtiIniTab1());
    EXPECT_EQ(glo.VypLHC_NAZ, QString());
}
