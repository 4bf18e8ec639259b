// Object files of forest sets: side-file names, numbered backups, the
// replacement file, loading failures, the sharing record and the read-only
// switch bound to it, and marks kept across a save and a load.
#include <gtest/gtest.h>

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "framework/SystemRoutines.h"
#include "framework/T_saver.h"
#include "framework/TypedValues.h"
#include "platform/UserInteraction.h"
#include "tests/forest_base/ForestSamples.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

namespace {

const QString kJiny = QStringLiteral("JINY-POCITAC");

// A set "ODD" with one row whose TEXT tells the version saved.
Owned<TRadekTestMN> Sada(const QString& text)
{
    Owned<TRadekTestMN> m(new TRadekTestMN);
    PridejRadek(m.get(), "1", 1, text);
    return m;
}

// The TEXT of the first row of a file's set; "-" when it does not load.
QString TextVSouboru(const QString& path)
{
    Owned<TElement> loaded(NactiZKruu(path, false));
    auto* set = dynamic_cast<TLesniMnozina*>(loaded.get());
    if (!set || set->GetCount() == 0)
        return QStringLiteral("-");
    return set->Get(0)->GetPropertyStringByName("TEXT");
}

// Writes a tree into an object file with the plain writer.
void UlozStrom(TElement* root, const QString& path)
{
    Owned<TSave> saver(TSave::CreateAll(path));
    saver->SetInput(root);
    saver->DoIt();
}

void NastavCas(const QString& path, const QDateTime& t)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadWrite));
    ASSERT_TRUE(f.setFileTime(t, QFileDevice::FileModificationTime));
}

}  // namespace

TEST(ForestSetFiles, SideFileNamesLookForTheDotInTheFileNameOnly)
{
    struct Case {
        const char *p, *zaloha2, *nahradni, *zaznam;
    };
    for (const Case& c : {
             Case{"/data/Rozhodnu.Kru", "/data/Rozhodnu2.Kru", "/data/Rozhodnunn.Kru", "/data/Rozhodnu.UZI"},
             Case{"/data/Rozhodnu", "/data/Rozhodnu2", "/data/Rozhodnunn", "/data/Rozhodnu.UZI"},
             Case{"/data.v1/Rozhodnu", "/data.v1/Rozhodnu2", "/data.v1/Rozhodnunn", "/data.v1/Rozhodnu.UZI"},
             Case{"/a.b/c.d.Kru", "/a.b/c.d2.Kru", "/a.b/c.dnn.Kru", "/a.b/c.d.UZI"},
         }) {
        EXPECT_EQ(JmenoZalohyKru(c.p, 0), c.p);
        EXPECT_EQ(JmenoZalohyKru(c.p, 2), c.zaloha2);
        EXPECT_EQ(JmenoNahradnihoKru(c.p), c.nahradni);
        EXPECT_EQ(JmenoZaznamuSdileni(c.p), c.zaznam);
    }
}

TEST(ForestSetFiles, SavingRotatesTheNumberedBackups)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    // Step "1" creates the folders of the path, not the path itself.
    const QString P = dir.File("nova/slozka/Rozhodnu.Kru");
    for (const char* verze : {"v1", "v2", "v3"})
        EXPECT_TRUE(Sada(verze)->UlozSeDoKruu(P, 2));
    EXPECT_TRUE(QFileInfo(P).isFile());
    EXPECT_EQ(TextVSouboru(P), "v3");
    EXPECT_EQ(TextVSouboru(JmenoZalohyKru(P, 1)), "v2");
    EXPECT_EQ(TextVSouboru(JmenoZalohyKru(P, 2)), "v1");

    // The oldest backup drops out.
    EXPECT_TRUE(Sada("v4")->UlozSeDoKruu(P, 2));
    EXPECT_EQ(TextVSouboru(P), "v4");
    EXPECT_EQ(TextVSouboru(JmenoZalohyKru(P, 1)), "v3");
    EXPECT_EQ(TextVSouboru(JmenoZalohyKru(P, 2)), "v2");
    EXPECT_FALSE(QFileInfo::exists(JmenoZalohyKru(P, 3)));

    // Without backups the file is overwritten and the old backups stay.
    EXPECT_TRUE(Sada("v5")->UlozSeDoKruuBezKoncovky(P, 0));
    EXPECT_EQ(TextVSouboru(P), "v5");
    EXPECT_EQ(TextVSouboru(JmenoZalohyKru(P, 1)), "v3");
    // Nothing but the file and its backups is left in the folder.
    EXPECT_EQ(QDir(dir.File("nova/slozka")).entryList(QDir::Files | QDir::Hidden, QDir::Name),
              QStringList({"Rozhodnu.Kru", "Rozhodnu1.Kru", "Rozhodnu2.Kru"}));
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(ForestSetFiles, AFailedSaveKeepsThePreviousContentAndBackups)
{
    struct Case {
        const char* jak;
        QString krok;
    };
    for (const Case& c : {Case{"the writer fails", "5"}, Case{"a backup cannot be replaced", "2"}}) {
        SCOPED_TRACE(c.jak);
        lhp::ScopedRecordingUI ui;
        lhp::test::TempDir dir;
        const QString P = dir.File("Rozhodnu.Kru");
        ASSERT_TRUE(Sada("v1")->UlozSeDoKruu(P, 2));
        ASSERT_TRUE(Sada("v2")->UlozSeDoKruu(P, 2));

        Owned<TRadekTestMN> nova = Sada("v3");
        lhp::test::ScopedValue<bool> vada(TVadnyRadek::vadny, c.krok == "5");
        if (c.krok == "5") {
            auto* vadny = new TVadnyRadek;
            vadny->SetName("2");
            nova->AddElement(vadny);
        } else {
            // Backup 2 is a folder with content: it cannot be deleted.
            dir.Write("Rozhodnu2.Kru/obsah.txt", "x");
        }
        EXPECT_FALSE(nova->UlozSeDoKruu(P, 2));
        EXPECT_EQ(ui->Messages(),
                  QStringList{"Chyba při ukládání do bloku \"" + P + "\"  č." + c.krok});
        EXPECT_EQ(TextVSouboru(P), "v2");
        EXPECT_EQ(TextVSouboru(JmenoZalohyKru(P, 1)), "v1");
        // No temporary file is left behind.
        EXPECT_EQ(QDir(dir.Path()).entryList({"Rozhodnu.Kru.*"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

TEST(ForestSetFiles, SavedFileKeepsThePermissionsOthersReadItBy)
{
    // Sets live in shared folders: a save must not leave the object file
    // readable by its owner only.
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const auto obvykla = QFile::permissions(dir.Write("obycejny.txt", "x"));
    const QString P = dir.File("Rozhodnu.Kru");
    ASSERT_TRUE(Sada("v1")->UlozSeDoKruu(P, 1));
    EXPECT_EQ(QFile::permissions(P), obvykla);

    // A file that exists keeps its own permissions; so does its backup.
    const QFileDevice::Permissions sdilena = QFileDevice::ReadOwner | QFileDevice::WriteOwner
                                             | QFileDevice::ReadUser | QFileDevice::WriteUser
                                             | QFileDevice::ReadGroup | QFileDevice::WriteGroup
                                             | QFileDevice::ReadOther;
    ASSERT_TRUE(QFile::setPermissions(P, sdilena));
    ASSERT_TRUE(Sada("v2")->UlozSeDoKruu(P, 1));
    EXPECT_EQ(QFile::permissions(P), sdilena);
    EXPECT_EQ(QFile::permissions(JmenoZalohyKru(P, 1)), sdilena);
    EXPECT_EQ(TextVSouboru(P), "v2");
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(ForestSetFiles, ReplacementFileWinsOnlyWhenNewer)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const QString P = dir.File("Rozhodnu.Kru");
    const QString R = JmenoNahradnihoKru(P);
    const QDateTime t = QDateTime::currentDateTime().addSecs(-100);
    struct Case {
        const char* jak;
        int posunR;  // seconds of R after P; none for a missing P
        bool sP;
        const char* nacteno;
        bool zustaneR;
    };
    for (const Case& c : {Case{"R newer", 10, true, "nahradni", true},
                          Case{"same time", 0, true, "puvodni", false},
                          Case{"P newer", -10, true, "puvodni", false},
                          Case{"P missing", 0, false, "nahradni", true}}) {
        SCOPED_TRACE(c.jak);
        QFile::remove(P);
        ASSERT_TRUE(Sada("nahradni")->UlozSeDoKruu(R, 0));
        NastavCas(R, t.addSecs(c.posunR));
        if (c.sP) {
            ASSERT_TRUE(Sada("puvodni")->UlozSeDoKruu(P, 0));
            NastavCas(P, t);
        }
        EXPECT_EQ(TextVSouboru(P), c.nacteno);
        EXPECT_EQ(QFileInfo::exists(R), c.zustaneR);
    }
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(ForestSetFiles, LoadingGivesTheWrappedContentOrSaysWhyNot)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;

    // A root entity named BaUKL wraps the real content.
    Owned<TOwnerEntity> obal(new TOwnerEntity);
    obal->SetName("BaUKL");
    Owned<TRadekTestMN> sada = Sada("uvnitr");
    obal->AddElement(sada.get());
    const QString zabaleny = dir.File("obal.Kru");
    UlozStrom(obal.get(), zabaleny);
    obal->RemoveElement(sada.get());
    {
        Owned<TElement> loaded(NactiZKruu(zabaleny, true));
        auto* set = dynamic_cast<TRadekTestMN*>(loaded.get());
        ASSERT_NE(set, nullptr);
        EXPECT_EQ(set->GetOwnersCount(), 0);
        EXPECT_EQ(set->Get(0)->GetPropertyStringByName("TEXT"), "uvnitr");
    }

    // A missing file is told only when asked; a file that is no object
    // file, or one whose root is no owner entity, always.
    const QString chybi = dir.File("chybi.Kru");
    EXPECT_EQ(NactiZKruu(chybi, false), nullptr);
    EXPECT_TRUE(ui->Messages().isEmpty());
    EXPECT_EQ(NactiZKruu(chybi, true), nullptr);
    const QString smeti = dir.Write("smeti.Kru", "KRU0 nic");
    EXPECT_EQ(NactiZKruu(smeti, true), nullptr);
    Owned<TStringElement> text(new TStringElement);
    UlozStrom(text.get(), dir.File("text.Kru"));
    EXPECT_EQ(NactiZKruu(dir.File("text.Kru"), true), nullptr);
    EXPECT_EQ(ui->Messages(), QStringList({"Soubor \"" + chybi + "\" neexistuje.",
                                           "Soubor \"" + smeti + "\" nejde načíst jako Kru.",
                                           "Soubor \"" + dir.File("text.Kru") + "\" neobsahuje TOwnerEntity."}));
}

TEST(ForestSetFiles, OpenedSetIsReadOnlyUnlessItsRecordNamesThisComputer)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const QString P = dir.File("Sady.Kru");
    {
        Owned<TRadekTestMN> m = Sada("a");
        m->FKontrolovatSdileni = true;
        ASSERT_TRUE(m->UlozSeDoKruu(P, 0));
    }
    struct Case {
        QString zaznam;  // empty: no record
        bool pouzeCteni;
    };
    for (const Case& c : {Case{"", true}, Case{"nikdo", true}, Case{kJiny, true},
                          Case{DejJmenoPocitace(), false}}) {
        SCOPED_TRACE(c.zaznam.toStdString());
        QFile::remove(JmenoZaznamuSdileni(P));
        if (!c.zaznam.isEmpty())
            ZapisZaznamSdileni(P, c.zaznam);
        Owned<TLesniMnozina> m(NactiMnozinuZKruu(P));
        ASSERT_NE(m, nullptr);
        EXPECT_EQ(m->FAdresaKruu, P);
        EXPECT_TRUE(m->FKontrolovatSdileni);
        EXPECT_EQ(m->GetPouzeCteni(), c.pouzeCteni);
        // Opening never changes the record.
        EXPECT_EQ(CtiZaznamSdileni(P), c.zaznam.isEmpty() ? "nikdo" : c.zaznam);
    }
    EXPECT_TRUE(ui->History().empty());
}

TEST(ForestSetFiles, SwitchingToWritingClaimsTheRecordAskingWhenAnotherHoldsIt)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const QString P = dir.File("Sady.Kru");
    const QString ja = DejJmenoPocitace();
    Owned<TRadekTestMN> m = Sada("a");
    m->FAdresaKruu = P;
    m->FKontrolovatSdileni = true;
    m->FPouzeCteni = true;

    // Another computer holds it: "Ne" leaves the set read-only and the record as it was.
    ZapisZaznamSdileni(P, kJiny);
    ui->QueueAnswer(lhp::Answer::No);
    m->SetPouzeCteni(false);
    EXPECT_TRUE(m->GetPouzeCteni());
    EXPECT_EQ(CtiZaznamSdileni(P), kJiny);
    ASSERT_EQ(ui->History().size(), 1u);
    EXPECT_EQ(ui->History()[0].kind, "question");
    EXPECT_EQ(ui->History()[0].caption, "Dotaz");
    EXPECT_EQ(ui->History()[0].text,
              "Soubor \"" + P + "\"\nje uživatelem \"" + kJiny
                  + "\" již otevřen pro zápis.\nPokud jej přepišete, nemusí se zapsat některé změny. "
                    "Chcete přesto zapsat?");
    // Releasing does not touch another computer's claim.
    m->OdhlasSeZeZapisu();
    EXPECT_EQ(CtiZaznamSdileni(P), kJiny);

    // "Ano" claims it.
    ui->QueueAnswer(lhp::Answer::Yes);
    m->SetPouzeCteni(false);
    EXPECT_FALSE(m->GetPouzeCteni());
    EXPECT_EQ(CtiZaznamSdileni(P), ja);

    // Back to reading releases it; a free record is claimed without a question.
    ui->Clear();
    m->SetPouzeCteni(true);
    EXPECT_TRUE(m->GetPouzeCteni());
    EXPECT_EQ(CtiZaznamSdileni(P), "nikdo");
    m->SetPouzeCteni(false);
    EXPECT_FALSE(m->GetPouzeCteni());
    EXPECT_EQ(CtiZaznamSdileni(P), ja);

    // Without sharing, writing is granted without reading the record.
    QFile::remove(JmenoZaznamuSdileni(P));
    m->FKontrolovatSdileni = false;
    m->FPouzeCteni = true;
    m->SetPouzeCteni(false);
    EXPECT_FALSE(m->GetPouzeCteni());
    m->SetPouzeCteni(true);
    EXPECT_FALSE(QFileInfo::exists(JmenoZaznamuSdileni(P)));
    EXPECT_TRUE(ui->History().empty());
}

TEST(ForestSetFiles, SwitchFailureIsReportedWithStepPathAndTrace)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const QString P = dir.File("Sady.Kru");
    // The record cannot be written: a folder stands in its place.
    dir.MakeDir("Sady.UZI");
    Owned<TRadekTestMN> m = Sada("a");
    m->FAdresaKruu = P;
    m->FKontrolovatSdileni = true;
    m->FPouzeCteni = true;
    m->historie = "h;uloz";
    m->SetPouzeCteni(false);
    EXPECT_TRUE(m->GetPouzeCteni());  // the value it had reached
    EXPECT_EQ(ui->Messages(), QStringList({" chyba v TLesniMnozina.SetPouzeCteni chy=8", "AO=" + P,
                                           "historie=h;uloz"}));
}

TEST(ForestSetFiles, SavingByAddressClaimsTheRecordAndReportsWhatItDid)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const QString P = dir.File("Sady.Kru");
    const QString ja = DejJmenoPocitace();
    Owned<TRadekTestMN> m = Sada("v1");
    m->FAdresaKruu = P;

    // A read-only set saves nothing and says so to its caller only.
    m->FPouzeCteni = true;
    EXPECT_FALSE(m->UlozDoKruuPodleAdresy(1));
    EXPECT_FALSE(QFileInfo::exists(P));
    EXPECT_TRUE(ui->History().empty());

    // Without sharing the record is neither read nor written.
    m->FPouzeCteni = false;
    ZapisZaznamSdileni(P, kJiny);
    EXPECT_TRUE(m->UlozDoKruuPodleAdresy(1));
    EXPECT_EQ(TextVSouboru(P), "v1");
    EXPECT_EQ(CtiZaznamSdileni(P), kJiny);
    EXPECT_TRUE(ui->History().empty());

    // With sharing, another computer's claim is asked about: "Ne" saves nothing.
    m->FKontrolovatSdileni = true;
    m->Get(0)->SetPropertyStringByName("TEXT", "v2");
    ui->QueueAnswer(lhp::Answer::No);
    EXPECT_FALSE(m->UlozDoKruuPodleAdresy(1));
    EXPECT_EQ(TextVSouboru(P), "v1");
    EXPECT_EQ(CtiZaznamSdileni(P), kJiny);
    // "Ano" saves with the backup and claims the record.
    ui->QueueAnswer(lhp::Answer::Yes);
    EXPECT_TRUE(m->UlozDoKruuPodleAdresy(1));
    EXPECT_EQ(TextVSouboru(P), "v2");
    EXPECT_EQ(TextVSouboru(JmenoZalohyKru(P, 1)), "v1");
    EXPECT_EQ(CtiZaznamSdileni(P), ja);
    EXPECT_EQ(ui->History().size(), 2u);

    // A free record is claimed without asking.
    ZapisZaznamSdileni(P, "nikdo");
    EXPECT_TRUE(m->UlozDoKruuPodleAdresy(1));
    EXPECT_EQ(CtiZaznamSdileni(P), ja);
    EXPECT_EQ(ui->History().size(), 2u);
}

TEST(ForestSetFiles, MarksSurviveASaveAndALoad)
{
    lhp::ScopedRecordingUI ui;
    lhp::test::TempDir dir;
    const QString P = dir.File("Znacky.Kru");
    Owned<TRadekTestMN> m = Sada("a");
    auto* r = dynamic_cast<TRadekTest*>(m->Get(0));
    // Created twice: only the second set is kept and saved.
    r->VlastnostiMNCreate();
    r->SetBarva("TEXT", BarvaZluta);
    r->VlastnostiMNCreate();
    r->SetBarva("KOD", BarvaModra);
    r->SetBarva("PSK", BarvaBila);
    ASSERT_TRUE(m->UlozSeDoKruu(P, 0));

    Owned<TElement> loaded(NactiZKruu(P, true));
    auto* set = dynamic_cast<TLesniMnozina*>(loaded.get());
    ASSERT_NE(set, nullptr);
    auto* nacteny = dynamic_cast<TRadekTest*>(set->Get(0));
    ASSERT_NE(nacteny, nullptr);
    ASSERT_NE(nacteny->VlastnostiMN(), nullptr);
    EXPECT_EQ(nacteny->GetCount(), 1);
    EXPECT_EQ(nacteny->GetBarva("KOD"), BarvaModra);
    EXPECT_EQ(nacteny->GetBarva("psk"), BarvaBila);
    EXPECT_EQ(nacteny->GetBarva("TEXT"), BarvaInfoPozadi);
    EXPECT_TRUE(nacteny->MaModrouBarvu());
}
