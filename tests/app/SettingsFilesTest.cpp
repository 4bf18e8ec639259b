// The settings files read at start: the data, management-set and work
// folders, the code-list folder, the switches of "phs.ini" and "Quib.ini",
// and the named databases.
#include "app/Uquibglo.h"

#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "forest_unit/TLesniCelek.h"
#include "platform/DatabaseSession.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

using lhp::test::AtScopeExit;
using lhp::test::ScopedProgramFolder;
using lhp::test::TempDir;

namespace {

const QString kChybiCiselnik = QString::fromUtf8("Chybí adresář číselníků !  ");

// A program folder with "qmv.ini" and, unless told otherwise, its
// "Ciselnik"; drive C: mapped to the folder "c" of the test.
class Prostredi {
public:
    Prostredi() : program_(dir.MakeDir(QStringLiteral("program")))
    {
        lhp::SetDriveMapping(QLatin1Char('C'), C());
    }

    QString C() const { return dir.MakeDir(QStringLiteral("c")); }
    QString Cesta(const QString& relativni) const { return dir.File(relativni); }
    void Zapis(const QString& relativni, const QString& text) const { dir.Write(relativni, text.toUtf8()); }
    void Qmv(const QString& data, const QString& dalsi = QString()) const
    {
        Zapis(QStringLiteral("program/qmv.ini"),
              QStringLiteral("[Database]\r\nData=") + data + QStringLiteral("\r\n") + dalsi);
    }

    TempDir dir;
    lhp::ScopedRecordingUI ui;

private:
    ScopedProgramFolder program_;
    AtScopeExit disk_{[] { lhp::SetDriveMapping(QLatin1Char('C'), QString()); }};
};

}  // namespace

// The data folder from "qmv.ini" with its "PATH=" in any case, the
// management-set folder "PHS" beside it and the work folder "Tabulky" in
// it, created when missing.
TEST(SettingsFiles, FoldersFromTheDataKey)
{
    const struct {
        const char* nazev;
        const char* data;     // [Database] Data
        const char* slozka;   // the data folder, under the test's folder; "" for none
        const char* phs;      // expected, under the test's folder
        const char* pracovni;
    } pripady[] = {
        {"upper case", "PATH=c:\\lhp\\data1", "c/lhp/data1", "c/lhp/PHS", "c/lhp/data1/Tabulky/"},
        {"lower case", "path=c:\\lhp\\data1", "c/lhp/data1", "c/lhp/PHS", "c/lhp/data1/Tabulky/"},
        {"trailing separator", "PATH=c:\\lhp\\data1\\", "c/lhp/data1/", "c/lhp/PHS", "c/lhp/data1/Tabulky/"},
        {"case found on disk", "PATH=C:\\LHP\\DATA1", "c/lhp/data1", "c/lhp/PHS", "c/lhp/data1/Tabulky/"},
        {"no separator", "data1", "", "", ""},
        {"no key", "", "", "", ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi e;
        e.dir.MakeDir(QStringLiteral("program/Ciselnik"));
        e.dir.MakeDir(QStringLiteral("c/lhp/data1"));
        e.Qmv(QString::fromLatin1(p.data));
        TFQuibGlo glo;
        EXPECT_TRUE(glo.FQuibIni());
        const auto pod = [&e](const char* r) { return *r ? e.Cesta(QString::fromLatin1(r)) : QString(); };
        if (*p.slozka) {
            EXPECT_EQ(glo.AdresarDat, pod(p.slozka));
        }
        EXPECT_EQ(glo.AdresarPHS, pod(p.phs));
        EXPECT_EQ(glo.AdresarPracovni, pod(p.pracovni));
        if (*p.pracovni) {
            EXPECT_TRUE(QFileInfo(glo.AdresarPracovni).isDir());
        }
        EXPECT_EQ(glo.AdresarProgramu, e.Cesta(QStringLiteral("program/")));
        EXPECT_TRUE(e.ui->Messages().isEmpty());
    }
}

// A unit with a folder of its own computes there, whatever "qmv.ini" names:
// its work folder, and the "phs.ini" of the "PHS" beside it.
TEST(SettingsFiles, TheLoadedUnitsFolderWins)
{
    Prostredi e;
    e.dir.MakeDir(QStringLiteral("program/Ciselnik"));
    e.dir.MakeDir(QStringLiteral("c/lhp/data1/Tabulky"));
    e.Zapis(QStringLiteral("c/lhp/PHS/phs.ini"), QStringLiteral("[ObecneParametry]\r\nODVOZ_TEZzHS=ANO\r\n"));
    e.Zapis(QStringLiteral("root/PHS/phs.ini"), QStringLiteral("[ObecneParametry]\r\nVerzeProSkalovec=ANO\r\n"));
    const QString lite = e.dir.MakeDir(QStringLiteral("root/lite"));
    e.Qmv(QStringLiteral("PATH=c:\\lhp\\data1"));

    TFQuibGlo glo;
    glo.LesniCelek.reset(new TLesniCelek);
    glo.LesniCelek->SetadresarObecnychDatLHP(lite);
    EXPECT_TRUE(glo.FQuibIni());
    EXPECT_EQ(glo.AdresarDat, lite);
    EXPECT_EQ(glo.AdresarPracovni, e.Cesta(QStringLiteral("root/lite/Tabulky/")));
    EXPECT_TRUE(QFileInfo(glo.AdresarPracovni).isDir());
    EXPECT_EQ(glo.AdresarPHS, e.Cesta(QStringLiteral("root/PHS")));
    EXPECT_TRUE(glo.JeVerzeProSkalovec);
    EXPECT_FALSE(glo.OdvozTezzHS);

    // Without a folder of the unit the key holds.
    glo.LesniCelek->SetadresarObecnychDatLHP(QString());
    EXPECT_TRUE(glo.FQuibIni());
    EXPECT_EQ(glo.AdresarPracovni, e.Cesta(QStringLiteral("c/lhp/data1/Tabulky/")));
    EXPECT_FALSE(glo.JeVerzeProSkalovec);
    EXPECT_TRUE(glo.OdvozTezzHS);
}

// The code-list folder: the key, then "\QMZ\Ciselnik" on drive C: when it is
// a plain folder, then the program folder's "Ciselnik"; none is reported
// and answered false, the other folders are set all the same.
TEST(SettingsFiles, CodeListFolder)
{
    enum DruhQmz { ZadnyQmz, SQmz, QmzJenProCteni };
    const struct {
        const char* nazev;
        const char* klic;  // [Database] TCiselnik
        DruhQmz qmz;
        bool vProgramu;
        const char* ocekavany;  // under the test's folder; "" for none
    } pripady[] = {
        {"key only", "PATH=c:\\cis", ZadnyQmz, false, "c/cis"},
        {"key in lower case", "path=c:\\cis", ZadnyQmz, false, "c/cis"},
        {"QMZ over the key", "PATH=c:\\cis", SQmz, false, "c/QMZ/Ciselnik"},
        {"program folder over QMZ", "", SQmz, true, "program/Ciselnik"},
        {"program folder over the key", "PATH=c:\\cis", ZadnyQmz, true, "program/Ciselnik"},
        {"a read-only QMZ does not count", "PATH=c:\\cis", QmzJenProCteni, false, "c/cis"},
        {"none", "", ZadnyQmz, false, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi e;
        e.dir.MakeDir(QStringLiteral("c/lhp/data1"));
        if (p.qmz != ZadnyQmz) {
            const QString qmz = e.dir.MakeDir(QStringLiteral("c/QMZ/Ciselnik"));
            if (p.qmz == QmzJenProCteni)
                QFile::setPermissions(qmz, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
        }
        if (p.vProgramu)
            e.dir.MakeDir(QStringLiteral("program/Ciselnik"));
        e.Qmv(QStringLiteral("PATH=c:\\lhp\\data1"),
              *p.klic ? QStringLiteral("TCiselnik=") + QString::fromLatin1(p.klic) + QStringLiteral("\r\n") : QString());
        TFQuibGlo glo;
        const bool vysledek = glo.FQuibIni();
        const QString ocekavany = *p.ocekavany ? e.Cesta(QString::fromLatin1(p.ocekavany)) : QString();
        EXPECT_EQ(glo.AdresarCiselniku, ocekavany);
        EXPECT_EQ(vysledek, !ocekavany.isEmpty());
        EXPECT_EQ(e.ui->Messages(), ocekavany.isEmpty() ? QStringList{kChybiCiselnik} : QStringList{});
        EXPECT_EQ(glo.AdresarPracovni, e.Cesta(QStringLiteral("c/lhp/data1/Tabulky/")));
        EXPECT_EQ(lhp::Session().DatabaseFolder(kQuibCiselnik), ocekavany);
        if (p.qmz == QmzJenProCteni)
            QFile::setPermissions(e.Cesta(QStringLiteral("c/QMZ/Ciselnik")),
                                  QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner);
    }
}

// The edition switches of "phs.ini" are compared exactly; the language of
// "Quib.ini" is trimmed and lower-cased and only ever switches German on;
// the etat options take "induktivni" exactly.
TEST(SettingsFiles, SwitchesOfTheSettingsFiles)
{
    const struct {
        const char* nazev;
        const char* phs;
        const char* quib;
        bool nemeckePredtim;
        bool skalovec, odvoz, nemecke, e32, g32, pto;
    } pripady[] = {
        {"nothing set", "", "", false, false, false, false, false, false, false},
        {"ANO", "VerzeProSkalovec=ANO\r\nODVOZ_TEZzHS=ANO", "", false, true, true, false, false, false, false},
        {"ano is no", "VerzeProSkalovec=ano\r\nODVOZ_TEZzHS=Ano", "", false, false, false, false, false, false, false},
        {"German", "", "[Sestavy]\r\nJazyk= Nemecky \r\n", false, false, false, true, false, false, false},
        {"Czech keeps German", "", "[Sestavy]\r\nJazyk=cesky\r\n", true, false, false, true, false, false, false},
        {"etat options", "",
         "[Vypoctene LHC]\r\nEtat_32e=induktivni\r\nEtat_32g=deduktivni\r\nEtat_PtO=induktivni\r\n", false, false,
         false, false, true, false, true},
        {"etat options exactly", "", "[Vypoctene LHC]\r\nEtat_32e=Induktivni\r\n", false, false, false, false,
         false, false, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Prostredi e;
        e.dir.MakeDir(QStringLiteral("program/Ciselnik"));
        e.dir.MakeDir(QStringLiteral("c/lhp/data1"));
        e.Qmv(QStringLiteral("PATH=c:\\lhp\\data1"));
        e.Zapis(QStringLiteral("c/lhp/PHS/phs.ini"),
                QStringLiteral("[ObecneParametry]\r\n") + QString::fromLatin1(p.phs) + QStringLiteral("\r\n"));
        // The file's own letter case does not hide it.
        e.Zapis(QStringLiteral("c/lhp/data1/Tabulky/QUIB.INI"), QString::fromLatin1(p.quib));
        TFQuibGlo glo;
        glo.NemeckeTexty = p.nemeckePredtim;
        glo.JeVerzeProSkalovec = true;  // each reading starts from off
        glo.OdvozTezzHS = true;
        EXPECT_TRUE(glo.FQuibIni());
        EXPECT_EQ(glo.JeVerzeProSkalovec, p.skalovec);
        EXPECT_EQ(glo.OdvozTezzHS, p.odvoz);
        EXPECT_EQ(glo.NemeckeTexty, p.nemecke);
        EXPECT_EQ(glo.VolbyEtatu.CB32eInd, p.e32);
        EXPECT_EQ(glo.VolbyEtatu.CB32gInd, p.g32);
        EXPECT_EQ(glo.VolbyEtatu.CBPtOInd, p.pto);
    }
}

// The three databases name the three folders, and the work tables'
// password is known to the session.
TEST(SettingsFiles, NamedDatabases)
{
    Prostredi e;
    e.dir.MakeDir(QStringLiteral("program/Ciselnik"));
    e.dir.MakeDir(QStringLiteral("c/lhp/data1"));
    e.Qmv(QStringLiteral("PATH=c:\\lhp\\data1"));
    TFQuibGlo glo;
    ASSERT_TRUE(glo.FQuibIni());
    EXPECT_EQ(lhp::Session().DatabaseFolder(kQuibCiselnik), e.Cesta(QStringLiteral("program/Ciselnik")));
    EXPECT_EQ(lhp::Session().DatabaseFolder(kQuibPracovni), e.Cesta(QStringLiteral("c/lhp/data1/Tabulky/")));
    EXPECT_EQ(lhp::Session().DatabaseFolder(kQuibPHS), e.Cesta(QStringLiteral("c/lhp/PHS")));
    EXPECT_EQ(lhp::SessionTablePath(QStringLiteral("TABULKA1"), kQuibPracovni, QStringLiteral(".DB")),
              e.Cesta(QStringLiteral("c/lhp/data1/Tabulky/TABULKA1.DB")));
    EXPECT_TRUE(lhp::Session().Passwords().contains(QStringLiteral("qv")));
}
