// The start-up load of the forest unit: nothing chosen, a DB98 and an
// SQLite unit with their code-list facade and folders, and the unit texts
// with the validity years.
#include "app/Uquibglo.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/fixtures/unit/PametoveUloziste.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Lhp160Fixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELesObec.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/IniFile.h"
#include "platform/SqlLog.h"
#include "storage/Sp_ovr.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <vector>

#include <QDate>
#include <QDir>
#include <QFileInfo>

using namespace lhp::fixtures;
using lhp::test::AtScopeExit;
using lhp::test::ProstrediUloziste;
using lhp::test::ScopedProgramFolder;
using lhp::test::ScopedValue;
using lhp::test::SnimekSlozky;
using lhp::test::TempDir;

namespace {

const QString kChybnaPlatnost = QString::fromUtf8("Chybná platnost !");

QStringList ZpravyZacinajici(const lhp::RecordingUserInteraction& ui, const QString& zacatek)
{
    QStringList vybrane;
    for (const QString& z : ui.Messages())
        if (z.startsWith(zacatek))
            vybrane << z;
    return vybrane;
}

// A recording service that also keeps the kind of every message box.
class ZaznamDruhuZprav : public lhp::RecordingUserInteraction {
public:
    void ShowMessage(const QString& text, lhp::MessageKind druh, const QString& caption) override
    {
        druhy.push_back(druh);
        RecordingUserInteraction::ShowMessage(text, druh, caption);
    }
    std::vector<lhp::MessageKind> druhy;
};

}  // namespace

// Nothing chosen in the source picker: the message, the end request, and
// no unit data read.
TEST(StartupLoad, NothingChosenEndsTheProgram)
{
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
    lhp::ScopedRecordingUI ui;
    TFQuibGlo glo;
    glo.NactiLesniCelek();
    EXPECT_EQ(ui->SourceRequests().size(), 1u);
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Nebyla vybrána žádná databáze.")});
    EXPECT_EQ(ui->EndRequests(), 1);
    ASSERT_TRUE(glo.LesniCelek);
    EXPECT_EQ(glo.LesniCelek->GetTypDatLHP(), NeniLHP);
    EXPECT_EQ(glo.KodLHC, QString());
    EXPECT_EQ(glo.LesniCelek->GetFFOvr98(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(dir.File(QStringLiteral("program/qmv.ini"))));
    EXPECT_TRUE(PocitatOdkorneneZasoby);
}

// A DB98 unit gets its DB98 module and the Paradox code lists; an SQLite
// unit only its own module, whose code lists the facade then reads. Either
// computes in its own folder, whatever "qmv.ini" names as the data folder.
TEST(StartupLoad, StoreKindsAndTheirFolders)
{
    const struct {
        const char* nazev;
        ProstrediUloziste::Zapis zapis;
        TTypDatLHP typ;
        TTypDatLHP typFasady;
        bool modulDb98;
        bool ciselnik;  // the program folder has a "Ciselnik"
    } pripady[] = {
        {"DB98", &WriteStore, dir98, NeniLHP, true, true},
        {"SQLite", &WriteSqliteStore, DBlite, DBlite, false, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        StoreDescription d;
        d.slozkaDat = QStringLiteral("lite");
        d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", QString::fromUtf8("Žďár")}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"},
                 {"LHO", "A"}};
        d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
        d.phsIni = QStringLiteral("[ObecneParametry]\r\nVerzeProSkalovec=ANO\r\n");
        // The data folder of another unit, last detected.
        d.qmvIni = QStringLiteral("[DATABASE]\r\nDATA=PATH=C:\\lhp\\data1\r\nMANAGER=NE\r\n");
        ProstrediUloziste env(d, p.zapis);
        env.Ui().QueueSource(env.Env().data);
        TFQuibGlo glo;

        glo.NactiLesniCelek();
        ASSERT_TRUE(glo.LesniCelek);
        EXPECT_EQ(glo.LesniCelek->GetTypDatLHP(), p.typ);
        EXPECT_EQ(GlobTypDatLHP, p.typFasady);
        EXPECT_EQ(glo.LesniCelek->GetFFOvr98() != nullptr, p.modulDb98);
        EXPECT_EQ(glo.KodLHC, QStringLiteral("711"));
        EXPECT_EQ(glo.NazevLHC, QString::fromUtf8("Žďár"));
        EXPECT_EQ(glo.RokOd, QStringLiteral("2020"));
        EXPECT_EQ(glo.RokDo, QStringLiteral("2029"));
        EXPECT_TRUE(glo.JeOsnova);
        EXPECT_EQ(env.Ui().EndRequests(), 0);
        EXPECT_TRUE(ZpravyZacinajici(env.Ui(), kChybnaPlatnost).isEmpty());

        env.Ui().Clear();
        EXPECT_EQ(glo.FQuibIni(), p.ciselnik);
        const QString data = QFileInfo(env.Env().data).absoluteFilePath();
        EXPECT_EQ(glo.AdresarDat, data);
        EXPECT_EQ(glo.AdresarPracovni, data + QStringLiteral("/Tabulky/"));
        // Made only for a program that goes on, not one ending for want of code lists.
        EXPECT_EQ(QFileInfo(glo.AdresarPracovni).isDir(), p.ciselnik);
        EXPECT_EQ(QDir(glo.AdresarPHS).canonicalPath(), QDir(env.Env().phs).canonicalPath());
        EXPECT_TRUE(glo.JeVerzeProSkalovec);
    }
}

// The management-set object files lie in the management-set folder "PHS"
// beside the unit's folder, for an SQLite unit as for a DB98 one: the
// container loads its five sets from there, with no message about a
// missing file, and the code list's row comes from its object file.
TEST(StartupLoad, ManagementSetObjectFilesFromTheManagementSetFolder)
{
    const struct {
        const char* nazev;
        ProstrediUloziste::Zapis zapis;
    } pripady[] = {
        {"DB98", &WriteStore},
        {"SQLite", &WriteSqliteStore},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        StoreDescription d;
        d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", "Les"}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}};
        d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
        d.objektyPhs = {{"cisHsMN", {{{"Name", "245"}, {"CISLO_HS", "245"}, {"POC_PROR", 10}}}},
                        {"HospSoubPhsMN", {{{"Name", "1"}, {"CisRad1", 19}}}}};
        ProstrediUloziste env(d, p.zapis);
        ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
        ScopedValue<TTypDatLHP> fasada(GlobTypDatLHP, GlobTypDatLHP);
        env.Ui().QueueSource(env.Env().data);
        TFQuibGlo glo;

        glo.NactiLesniCelek();
        ASSERT_TRUE(glo.LesniCelek);
        EXPECT_TRUE(ZpravyZacinajici(env.Ui(), QStringLiteral("Soubor ")).isEmpty())
            << env.Ui().Messages().join('|').toStdString();
        TCiselKruvo* k = glo.LesniCelek->GetCiselKruvo();
        ASSERT_TRUE(k->HospSoubPhsMN() && k->LesTypPhsMN() && k->DrKtgPhsMN() && k->SpecPodHSPhsMN());
        ASSERT_TRUE(k->cisHsMN());
        EXPECT_EQ(k->HospSoubPhsMN()->radekDleCisRadku(19), 0);
        EXPECT_EQ(k->zasahDlePHS(QStringLiteral("245"), 20), QStringLiteral("p1"));
    }
}

// A program folder without its code-list folder: the start-up load of a
// Paradox unit makes no module and reads nothing, without a message; the
// settings then report the missing folder with the program's own message,
// as an error, and make no work folder: the unit's data folder stays as it
// was.
TEST(StartupLoad, MissingCodeListFolderStopsBeforeTheModule)
{
    const struct {
        const char* nazev;
        std::function<StoreEnvironment(const QString&)> zapis;
    } pripady[] = {
        {"DB98",
         [](const QString& koren) {
             StoreDescription d;
             d.lhc = {{"LHC_KOD", 711}, {"LHC_NAZ", "Les"}, {"LHP_OD", "2020"}, {"LHP_DO", "2029"}};
             d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
             return WriteStore(koren, d);
         }},
        {"older layout",
         [](const QString& koren) {
             Rid97Description d;
             d.lhc = {{"LHC_KOD", 305}, {"LHC_NAZ", "Bor"}, {"LHP_OD", "1997"}, {"LHP_DO", "2006"}};
             d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
             return WriteRid97Store(koren, d);
         }},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        TempDir dir;
        const StoreEnvironment env = p.zapis(dir.Path());
        ASSERT_TRUE(QDir(QDir(env.program).filePath(QStringLiteral("CISELNIK"))).removeRecursively());
        ScopedProgramFolder program(env.program);
        ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
        ScopedValue<TTypDatLHP> fasada(GlobTypDatLHP, GlobTypDatLHP);
        const auto ui = std::make_shared<ZaznamDruhuZprav>();
        const std::shared_ptr<lhp::UserInteraction> predchozi = lhp::InstallUserInteraction(ui);
        AtScopeExit zpet([&] { lhp::InstallUserInteraction(predchozi); });
        const QStringList pred = SnimekSlozky(env.data);
        TFQuibGlo glo;
        glo.LesniCelek.reset(new TLesniCelek);
        glo.LesniCelek->NajdiTypDatLHP(false, env.data, false, false, true);
        ASSERT_NE(glo.LesniCelek->GetTypDatLHP(), NeniLHP);

        glo.NactiLesniCelek();
        EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join('|').toStdString();
        EXPECT_EQ(glo.LesniCelek->GetFFOvr98(), nullptr);
        EXPECT_EQ(glo.LesniCelek->GetFFOvr(), nullptr);
        EXPECT_EQ(glo.KodLHC, QString());

        EXPECT_FALSE(glo.FQuibIni());
        EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Chybí adresář číselníků !  ")});
        // It ends the program: an error, not a notice.
        EXPECT_EQ(ui->druhy, std::vector<lhp::MessageKind>{lhp::MessageKind::Error});
        EXPECT_EQ(SnimekSlozky(env.data), pred);
    }
}

// An LHP 160 unit opens no DB98 module, not even on the folder that
// "qmv.ini" names as DATA (another unit's tables); its first compartment
// then loads from its sets.
TEST(StartupLoad, Lhp160UnitOpensNoDb98Module)
{
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
    ScopedValue<TTypDatLHP> fasada(GlobTypDatLHP, GlobTypDatLHP);
    dir.MakeDir(QStringLiteral("jina"));
    dir.Write(QStringLiteral("program/qmv.ini"),
              "[DATABASE]\r\nDATA=PATH=" + dir.File(QStringLiteral("jina")).toUtf8() + "\r\nMANAGER=NE\r\n");
    const QString data = dir.MakeDir(QStringLiteral("l160"));
    lhp::test::WriteLhp160Set(QDir(data).filePath(QStringLiteral("123.01V")),
                              {{{"D4", "12"}, {"D5", "3"}, {"D7", "  4"}, {"D8", "a"}, {"D16", " 1 "},
                                {"D18", "030"}, {"D23", "SM "}}});
    lhp::ScopedRecordingUI ui;
    ui->QueueSource(data);
    TFQuibGlo glo;
    glo.NactiLesniCelek();
    ASSERT_TRUE(glo.LesniCelek);
    EXPECT_EQ(glo.LesniCelek->GetTypDatLHP(), LHP160);
    EXPECT_EQ(glo.LesniCelek->GetFFOvr98(), nullptr);
    EXPECT_EQ(glo.LesniCelek->GetJakBylNacten(), QStringLiteral("LHP160"));
    EXPECT_EQ(glo.KodLHC, QStringLiteral("123"));
    glo.LesniCelek->nactiPrvniOddeleni();
    ASSERT_TRUE(glo.LesniCelek->GetLHC()->GetOddeleni());
    EXPECT_EQ(glo.LesniCelek->GetLHC()->GetOddeleni()->FODD, 4);
    EXPECT_EQ(glo.LesniCelek->GetFFOvr98(), nullptr);
}

// A unit of the SQL-server store opens no DB98 module either, whatever
// folder "qmv.ini" names as DATA: its code lists come from the container's
// object files alone, no statement runs and no unit is asked for before the
// first compartment.
TEST(StartupLoad, ServerStoreUnitOpensNoDb98Module)
{
    TempDir dir;
    ScopedProgramFolder program(dir.MakeDir(QStringLiteral("program")));
    ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
    ScopedValue<TTypDatLHP> fasada(GlobTypDatLHP, DBlite);
    dir.MakeDir(QStringLiteral("jina"));
    dir.Write(QStringLiteral("program/qmv.ini"),
              "[DATABASE]\r\nDATA=PATH=" + dir.File(QStringLiteral("jina")).toUtf8() + "\r\nMANAGER=NE\r\n");
    lhp::ScopedRecordingUI ui;
    lhp::StatementLog().Clear();
    lhp::StatementLog().SetEnabled(true);
    TFQuibGlo glo;
    glo.LesniCelek.reset(new TLesniCelek);
    glo.LesniCelek->SetTypDatLHP(OraQPX);
    glo.NactiLesniCelek();
    lhp::StatementLog().SetEnabled(false);
    EXPECT_EQ(glo.LesniCelek->GetFFOvr98(), nullptr);
    EXPECT_EQ(GlobTypDatLHP, NeniLHP);
    EXPECT_TRUE(lhp::StatementLog().Texts().isEmpty());
    EXPECT_TRUE(ui->PromptRequests().empty());
    EXPECT_EQ(ui->EndRequests(), 0);
    EXPECT_TRUE(QDir(dir.File(QStringLiteral("jina"))).entryList(QDir::Files).isEmpty());
    lhp::StatementLog().Clear();
}

// The unit texts and the validity years: blanks removed and the last four
// characters; a year that is no number is corrected and reported.
TEST(StartupLoad, UnitTextsAndValidityYears)
{
    const int letos = QDate::currentDate().year();
    const struct {
        const char* nazev;
        const char* od;
        const char* do_;
        const char* lho;
        QString rokOd, rokDo;
        bool oprava;
        bool osnova;
    } pripady[] = {
        {"years", "2021", "2030", "N", "2021", "2030", false, false},
        {"dates with blanks", " 1. 1. 2021", "31. 12. 2030 ", "A", "2021", "2030", false, true},
        {"no last year", "2021", "", "N", "2021", "2030", true, false},
        {"no first year", "", "2030", "", QString::number(letos), "2030", true, false},
        {"neither", "xx", "yy", "A", QString::number(letos), QString::number(letos + 9), true, true},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
        ScopedValue<TTypDatLHP> fasada(GlobTypDatLHP, GlobTypDatLHP);
        lhp::ScopedRecordingUI ui;
        TFQuibGlo glo;
        glo.LesniCelek.reset(new TLesniCelek);
        glo.LesniCelek->SetTypDatLHP(LHP160);
        NainstalujPametoveUloziste(*glo.LesniCelek,
                                   {{"LHC_KOD", 42}, {"LHC_NAZ", "Les"}, {"LHP_OD", QString::fromUtf8(p.od)},
                                    {"LHP_DO", QString::fromUtf8(p.do_)}, {"LHO", QString::fromUtf8(p.lho)}},
                                   {QStringLiteral("ODD 1")});
        glo.JeOsnova = !p.osnova;
        glo.NactiLesniCelek();
        EXPECT_EQ(glo.KodLHC, QStringLiteral("42"));
        EXPECT_EQ(glo.NazevLHC, QStringLiteral("Les"));
        EXPECT_EQ(glo.RokOd, p.rokOd);
        EXPECT_EQ(glo.RokDo, p.rokDo);
        EXPECT_EQ(glo.JeOsnova, p.osnova);
        EXPECT_EQ(ZpravyZacinajici(*ui, kChybnaPlatnost),
                  p.oprava ? QStringList{kChybnaPlatnost + QString::fromUtf8(p.od) + QLatin1Char('-')
                                         + QString::fromUtf8(p.do_) + QStringLiteral("\nProgram ji opravil na ")
                                         + p.rokOd + QLatin1Char('-') + p.rokDo}
                           : QStringList{});
        EXPECT_EQ(ui->SourceRequests().size(), 0u);  // the unit was there: no picker
    }
}

// The outline flag goes into the unit header as "A" or "N".
TEST(StartupLoad, OutlineFlagIntoTheHeader)
{
    TFQuibGlo glo;
    glo.FSetOsnova();  // no unit: nothing to do
    glo.LesniCelek.reset(new TLesniCelek);
    for (bool osnova : {true, false}) {
        glo.JeOsnova = osnova;
        glo.FSetOsnova();
        EXPECT_EQ(glo.LesniCelek->GetLHC()->FLHO, osnova ? QStringLiteral("A") : QStringLiteral("N"));
    }
}

// A unit of the older Paradox layout takes its code lists from its own
// module: no DB98 module is made over its tables and no statement runs. Its
// storeys have no PODIL_ET, so the unit is detected as the catalogue
// detects it, admitting data of 2010 and older.
TEST(StartupLoad, OlderLayoutUnitUsesItsOwnModule)
{
    Rid97Description d;
    d.lhc = {{"LHC_KOD", 305}, {"LHC_NAZ", QString::fromUtf8("Bor")}, {"LHP_OD", "1997"}, {"LHP_DO", "2006"}};
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1")})})};
    TempDir dir;
    const StoreEnvironment env = WriteRid97Store(dir.Path(), d);
    ScopedProgramFolder program(env.program);
    ScopedValue<bool> kura(PocitatOdkorneneZasoby, false);
    lhp::ScopedRecordingUI ui;
    lhp::StatementLog().Clear();
    lhp::StatementLog().SetEnabled(true);
    TFQuibGlo glo;
    glo.LesniCelek.reset(new TLesniCelek);
    glo.LesniCelek->NajdiTypDatLHP(false, env.data, false, false, true);

    glo.NactiLesniCelek();
    lhp::StatementLog().SetEnabled(false);
    ASSERT_TRUE(glo.LesniCelek);
    TLesniCelek& c = *glo.LesniCelek;
    EXPECT_EQ(c.GetTypDatLHP(), rid97);
    EXPECT_EQ(c.GetFFOvr98(), nullptr);
    ASSERT_NE(c.GetFFOvr(), nullptr);
    EXPECT_TRUE(lhp::StatementLog().Texts().isEmpty());
    EXPECT_EQ(c.GetCiselnik_TB()->GetTb_HS(), c.GetFFOvr()->Komponenta(QStringLiteral("TB_HS")));
    EXPECT_EQ(c.GetJakBylNacten(), QStringLiteral("Rid97-Paradox"));
    EXPECT_EQ(glo.KodLHC, QStringLiteral("305"));
    EXPECT_EQ(glo.RokDo, QStringLiteral("2006"));
    EXPECT_EQ(ui->EndRequests(), 0);
    lhp::StatementLog().Clear();
}
