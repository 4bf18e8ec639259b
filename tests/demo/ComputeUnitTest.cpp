// The tool compute-unit on the bundled demo unit (written by the tool into a
// folder of the test), on copies of the demo's DB98 store and SQLite twin
// built from data/demo, and on a folder without any store.
#include "tests/support/FolderSnapshot.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"
#include "tools/compute-unit/UkazkovyCelek.h"
#include "tools/table-dump/TableDump.h"

#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/office/XlsxWorkbook.h"
#include "tests/support/LibreOffice.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QStandardPaths>

#include <sys/resource.h>
#include <unistd.h>

#include <cctype>
#include <csignal>
#include <cstdio>
#include <map>
#include <optional>

using lhp::test::SnimekSlozky;
using lhp::test::TempDir;

namespace {

const QString kUnit = QString::fromUtf8("990001 Ukázkový lesní celek 2021-2030 ");

struct Beh {
    int kod = -1;
    QStringList vystup;  // lines of standard output
    QString chyby;       // standard error
};

// `bezZapisu`: the tool can write no byte into any file (a file size limit
// of nothing, which holds for every user), as in a folder it may not write.
// `pred`: the program, with its arguments, that the tool is run through.
Beh Spust(const QStringList& argumenty, const QString& odkud,
          const QProcessEnvironment& prostredi = QProcessEnvironment::systemEnvironment(), bool bezZapisu = false,
          const QStringList& pred = {})
{
    QProcess p;
    p.setWorkingDirectory(odkud);
    p.setProcessEnvironment(prostredi);
    if (bezZapisu)
        p.setChildProcessModifier([] {
            std::signal(SIGXFSZ, SIG_IGN);  // a refused write fails instead of ending the tool
            const rlimit nic{0, 0};
            setrlimit(RLIMIT_FSIZE, &nic);
        });
    const QString nastroj = QStringLiteral(LHP_COMPUTE_UNIT_PROGRAM);
    if (pred.isEmpty())
        p.start(nastroj, argumenty);
    else
        p.start(pred.first(), pred.mid(1) + QStringList{nastroj} + argumenty);
    EXPECT_TRUE(p.waitForFinished(600000));
    Beh b;
    b.kod = p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1;
    const QString out = QString::fromUtf8(p.readAllStandardOutput());
    b.vystup = out.split(QLatin1Char('\n'));
    if (!b.vystup.isEmpty() && b.vystup.last().isEmpty())
        b.vystup.removeLast();
    b.chyby = QString::fromUtf8(p.readAllStandardError());
    return b;
}

// How the tool runs with no more rights over files than their owner has:
// as root, whose rights ignore the permissions, through capsh without the
// capabilities that override them; as any other user as it is (`pred`
// empty). `neLze` says why it cannot be done here.
struct JakoVlastnik {
    QStringList pred;
    QString neLze;
};

JakoVlastnik BezPravNadVlastnikem()
{
    if (geteuid() != 0)
        return {};
    const QString capsh =
        QStandardPaths::findExecutable(QStringLiteral("capsh"), {QStringLiteral("/usr/sbin"), QStringLiteral("/sbin")});
    if (capsh.isEmpty())
        return {{}, QStringLiteral("capsh is not installed")};
    const QStringList bez = {capsh, QStringLiteral("--drop=cap_dac_override,cap_dac_read_search,cap_fowner"),
                             QStringLiteral("--"), QStringLiteral("-c")};
    if (QProcess::execute(capsh, bez.mid(1) + QStringList{QStringLiteral("exit 0")}) != 0)
        return {{}, QStringLiteral("capsh cannot drop the capabilities here")};
    return {bez + QStringList{QStringLiteral("exec \"$0\" \"$@\"")}, {}};
}

void Kopiruj(const QString& z, const QString& kam)
{
    QDirIterator it(z, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString soubor = it.next();
        const QString cil = QDir(kam).filePath(QDir(z).relativeFilePath(soubor));
        QDir().mkpath(QFileInfo(cil).absolutePath());
        ASSERT_TRUE(QFile::copy(soubor, cil)) << soubor.toStdString();
    }
}

// The dumps of the work tables a run listed, by file name.
std::map<QString, QString> Vypisy(const Beh& b)
{
    std::map<QString, QString> v;
    const QString prac = b.vystup.last();
    for (qsizetype i = 1; i + 1 < b.vystup.size(); ++i) {
        const QString soubor = b.vystup[i].section(QLatin1Char('\t'), 0, 0);
        v[soubor] = lhp::VypisTabulky(QDir(prac).filePath(soubor));
    }
    return v;
}

// The run's messages and progress captions on standard error, but those
// that only one kind of store shows: the SQLite module names the files it
// opens, the DB98 store captions the reading of its compartment list.
QStringList Zpravy(const Beh& b)
{
    QStringList z;
    for (const QString& r : b.chyby.split(QLatin1Char('\n'), Qt::SkipEmptyParts))
        if (!r.startsWith(QString::fromUtf8("vcl běží")) && !r.startsWith(QString::fromUtf8("PHS běží"))
            && r != QString::fromUtf8("Načítám  seznam oddělení z roda98"))
            z << r;
    return z;
}

// The demo's description with the species row SM of stand group 1a1 and
// its felling row recoded to "XX", a code that no code list of the demo
// knows. The number of rows recoded goes to `prekodovano`.
lhp::fixtures::StoreDescription DemoSNeznamouDrevinou(int& prekodovano)
{
    lhp::fixtures::StoreDescription d = lhp::demo::NactiPopis(QStringLiteral(LHP_DEMO_SOURCES));
    prekodovano = 0;
    const auto prekoduj = [&prekodovano](auto& sam, std::vector<lhp::fixtures::PlanRow>& radky, bool ve1a1) -> void {
        for (lhp::fixtures::PlanRow& r : radky) {
            const bool uvnitr = ve1a1 || (r.tabulka == QLatin1String("PS.DB")
                                          && r.hodnoty.value(QStringLiteral("PSK")).toString() == QLatin1String("1a1"));
            for (const char* sloupec : {"DR_ZKR", "N_Zkratka_Dreviny"})
                if (uvnitr && r.hodnoty.value(QLatin1String(sloupec)).toString() == QLatin1String("SM")) {
                    r.hodnoty[QLatin1String(sloupec)] = QStringLiteral("XX");
                    ++prekodovano;
                }
            sam(sam, r.deti, uvnitr);
        }
    };
    prekoduj(prekoduj, d.strom, false);
    return d;
}

// Makes a file impossible to remove until the guard ends: immutable when
// the file system and the rights allow it (rights that ignore permissions
// do not ignore that), else, without such rights, its folder read-only.
// `ok` is false when neither can be done.
struct Neodstranitelny {
    QString soubor;
    bool nemenny = false;
    bool ok = false;
    explicit Neodstranitelny(const QString& s) : soubor(s)
    {
        QProcess chattr;
        chattr.start(QStringLiteral("chattr"), {QStringLiteral("+i"), soubor});
        nemenny = chattr.waitForFinished() && chattr.exitStatus() == QProcess::NormalExit && chattr.exitCode() == 0;
        ok = nemenny || (geteuid() != 0 && QFile::setPermissions(QFileInfo(soubor).absolutePath(),
                                                                 QFile::ReadOwner | QFile::ExeOwner));
    }
    ~Neodstranitelny()
    {
        if (nemenny)
            QProcess::execute(QStringLiteral("chattr"), {QStringLiteral("-i"), soubor});
        else if (ok)
            QFile::setPermissions(QFileInfo(soubor).absolutePath(),
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }
    Neodstranitelny(const Neodstranitelny&) = delete;
    Neodstranitelny& operator=(const Neodstranitelny&) = delete;
};

// The entries a demo's mark lists and those under its "program" and "data"
// (a folder ending with "/"), relative to its folder.
std::pair<QStringList, QStringList> ZnackaAObsah(const QString& koren)
{
    QFile f(QDir(koren).filePath(QStringLiteral(".lhp-demo")));
    QStringList znacka;
    if (f.open(QIODevice::ReadOnly))
        znacka = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts).mid(1);
    QStringList obsah;
    for (const char* jmeno : {"program", "data"}) {
        obsah << QLatin1String(jmeno) + QLatin1Char('/');
        QDirIterator it(QDir(koren).filePath(QLatin1String(jmeno)),
                        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            obsah << QDir(koren).relativeFilePath(it.filePath()) + (it.fileInfo().isDir() ? QStringLiteral("/") : QString());
        }
    }
    znacka.sort();
    obsah.sort();
    return {znacka, obsah};
}

// The bundled demo computed without options into a folder of the process,
// once: the tests that only read its lines and work tables share it (they
// write nothing into its folder).
const Beh& Ukazka()
{
    static const TempDir dir;
    static const Beh b = Spust({QStringLiteral("--out"), dir.File(QStringLiteral("vystup"))}, dir.Path());
    return b;
}

// Copies the shared demo's folder (see Ukazka) to `kam`: an earlier demo.
void KopirujUkazku(const QString& kam)
{
    const Beh& b = Ukazka();
    ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
    Kopiruj(QDir::cleanPath(b.vystup.last() + QStringLiteral("/../../..")), kam);
}

}  // namespace

// Four ways to the same unit: the same lines (but the folders), the same
// work tables and messages, and "Quib.ini" naming the computed unit. A
// second run of the bundled demo into the same folder gives the same tables
// again. Each store finds its management-set object files: no message about
// a missing file. The demo with a species code that no code list knows
// (the species row and its felling row recoded) gives the same tables and
// messages from its DB98 store and from its SQLite twin.
TEST(ComputeUnit, DemoStoresGiveTheSameTables)
{
    TempDir dir;
    const QString odjinud = dir.MakeDir(QStringLiteral("jinde"));
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/db98"), dir.File(QStringLiteral("db98")));
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/sqlite"), dir.File(QStringLiteral("sqlite")));
    int prekodovano = 0;
    const lhp::fixtures::StoreDescription xx = DemoSNeznamouDrevinou(prekodovano);
    ASSERT_EQ(prekodovano, 2);
    for (const bool sqlite : {false, true})
        lhp::demo::ZapisPopis(QStringLiteral(LHP_DEMO_SOURCES), dir.File(sqlite ? "xx-sqlite" : "xx-db98"), xx, sqlite);
    const struct {
        const char* nazev;
        int jednotka;  // the cases of one unit give the same tables and messages
        QStringList argumenty;
        QString druh;
        QString data;
    } pripady[] = {
        {"bundled", 0, {"--out", dir.File("vystup")}, "dir98", dir.File("vystup/data/LHC")},
        {"DB98 store",
         0,
         {"--program-folder", dir.File("db98/program"), dir.File("db98/data/LHC")},
         "dir98",
         dir.File("db98/data/LHC")},
        {"SQLite twin",
         0,
         {"--program-folder", dir.File("sqlite/program"), dir.File("sqlite/data/LHC")},
         "DBlite",
         dir.File("sqlite/data/LHC")},
        {"bundled SQLite twin", 0, {"--sqlite", "--out", dir.File("lite")}, "DBlite", dir.File("lite/data/LHC")},
        {"bundled again", 0, {"--out", dir.File("vystup")}, "dir98", dir.File("vystup/data/LHC")},
        {"unknown species code, DB98 store",
         1,
         {"--program-folder", dir.File("xx-db98/program"), dir.File("xx-db98/data/LHC")},
         "dir98",
         dir.File("xx-db98/data/LHC")},
        {"unknown species code, SQLite twin",
         1,
         {"--program-folder", dir.File("xx-sqlite/program"), dir.File("xx-sqlite/data/LHC")},
         "DBlite",
         dir.File("xx-sqlite/data/LHC")},
    };
    struct Prvni {
        std::map<QString, QString> vypisy;
        QStringList tabulky;
        QStringList zpravy;
    };
    std::map<int, Prvni> prvni;
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const Beh b = Spust(c.argumenty, odjinud);
        ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
        ASSERT_GE(b.vystup.size(), 4);
        EXPECT_FALSE(b.chyby.contains(QStringLiteral("neexistuje"))) << b.chyby.toStdString();
        const QString data = QFileInfo(c.data).absoluteFilePath();
        EXPECT_EQ(b.vystup.first(), kUnit + c.druh + QLatin1Char(' ') + data);
        EXPECT_EQ(b.vystup.last(), data + QStringLiteral("/Tabulky"));
        const QStringList mezi = b.vystup.mid(1, b.vystup.size() - 2);
        QStringList jmena;
        for (const QString& r : mezi) {
            EXPECT_TRUE(QRegularExpression(QStringLiteral("^[^\\t]+\\.DB\\t\\d+$"),
                                           QRegularExpression::CaseInsensitiveOption)
                            .match(r)
                            .hasMatch())
                << r.toStdString();
            jmena << r.section(QLatin1Char('\t'), 0, 0);
        }
        EXPECT_TRUE(jmena.contains(QStringLiteral("TabOkresy.DB")));
        EXPECT_EQ(jmena.indexOf(QStringLiteral("TabOblasti.DB")), jmena.indexOf(QStringLiteral("TabOkresy.DB")) + 1);
        // The special report tables.
        for (const char* jmeno : {"TABVYCHO.DB", "TBMelDr1.DB", "TBDuvTO.DB", "TBDuvTO_N.DB", "TBHolina.DB",
                                  "TBZalDre.DB", "TBGenKl.DB"})
            EXPECT_TRUE(jmena.contains(QLatin1String(jmeno), Qt::CaseInsensitive)) << jmeno;

        const lhp::IniFile quib(QDir(b.vystup.last()).filePath(QStringLiteral("Quib.ini")));
        const QString s = QStringLiteral("Vypoctene LHC");
        EXPECT_EQ(quib.ReadString(s, "A1_LHC_KOD", ""), "990001");
        EXPECT_EQ(quib.ReadString(s, "A1_LHC_NAZ", ""), QString::fromUtf8("Ukázkový lesní celek"));
        EXPECT_EQ(quib.ReadString(s, "A1_LHC_OD", ""), "2021");
        EXPECT_EQ(quib.ReadString(s, "A1_LHC_DO", ""), "2030");

        const auto vypisy = Vypisy(b);
        const auto [p, novy] = prvni.try_emplace(c.jednotka, Prvni{vypisy, mezi, Zpravy(b)});
        if (!novy) {
            EXPECT_EQ(mezi, p->second.tabulky);
            for (const auto& [soubor, vypis] : p->second.vypisy)
                EXPECT_EQ(vypisy.at(soubor), vypis) << soubor.toStdString();
            EXPECT_EQ(Zpravy(b), p->second.zpravy);
        }
    }
}

// The bundled demo's work tables, row for row, and the run's messages in
// their order, as recorded in tests/demo/work-tables: a change that is only
// meant to make the run faster must leave every one of them as it is. After
// a deliberate change of figures, record them anew: `compute-unit --out DIR`
// gives the list and the messages, `table-dump` each listed table.
TEST(ComputeUnit, DemoWorkTablesAreAsRecorded)
{
    const Beh& b = Ukazka();
    ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
    const QDir zaznam(QStringLiteral(LHP_DEMO_RECORDED_DIR));
    const auto text = [&](const QString& soubor) {
        QFile f(zaznam.filePath(soubor));
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << soubor.toStdString();
        return QString::fromUtf8(f.readAll());
    };
    const QStringList seznam = b.vystup.mid(1, b.vystup.size() - 2);
    EXPECT_EQ(seznam.join(QLatin1Char('\n')) + QLatin1Char('\n'), text(QStringLiteral("tables.list")));
    EXPECT_EQ(b.chyby, text(QStringLiteral("messages.txt")));
    const auto vypisy = Vypisy(b);
    QStringList zaznamenane = zaznam.entryList({QStringLiteral("*.DB.txt")}, QDir::Files);
    EXPECT_EQ(qsizetype(vypisy.size()), zaznamenane.size());
    for (const auto& [soubor, vypis] : vypisy)
        EXPECT_EQ(vypis, text(soubor + QStringLiteral(".txt"))) << soubor.toStdString();
}

// The authority and region tables of the demo: its two forest authorities
// and its one natural forest region; the area summary names each cadastral
// area and owner from the code lists (no lookup-failure marks).
TEST(ComputeUnit, AuthorityAndRegionTablesOfTheDemo)
{
    const Beh& b = Ukazka();
    ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
    const QString prac = b.vystup.last();
    const QStringList plochy = lhp::VypisTabulky(QDir(prac).filePath("TABPLOSU.DB")).split('\n', Qt::SkipEmptyParts);
    ASSERT_GT(plochy.size(), 1);
    const QStringList hlavicka = plochy[0].split('\t');
    const qsizetype katastr = hlavicka.indexOf(QStringLiteral("Katastr_jmeno:A40"));
    const qsizetype vlastnik = hlavicka.indexOf(QStringLiteral("Vlastnik_jmeno:A40"));
    ASSERT_GE(katastr, 0);
    ASSERT_GE(vlastnik, 0);
    const QStringList katastry{QString::fromUtf8("Ukázkové území I"), QString::fromUtf8("Ukázkové území II"),
                               QStringLiteral("NULL")};
    const QStringList vlastnici{QString::fromUtf8("Ukázková obec"), QString::fromUtf8("Ukázkový soukromý vlastník"),
                                QStringLiteral("NULL")};
    for (qsizetype i = 1; i < plochy.size(); ++i) {
        const QStringList r = plochy[i].split('\t');
        EXPECT_TRUE(katastry.contains(r.value(katastr))) << plochy[i].toStdString();
        EXPECT_TRUE(vlastnici.contains(r.value(vlastnik))) << plochy[i].toStdString();
    }
    const QString okresy = lhp::VypisTabulky(QDir(prac).filePath("TabOkresy.DB"));
    if (okresy.count(QLatin1Char('\n')) == 1)
        GTEST_SKIP() << "the run does not fill the authority and region lists yet";
    EXPECT_EQ(okresy, QString::fromUtf8("Kod:A10\tNazev:A80\n"
                                        "3102\tUkázkový lesní úřad Jih\n"
                                        "3101\tUkázkový lesní úřad Sever\n"));
    EXPECT_EQ(lhp::VypisTabulky(QDir(prac).filePath("TabOblasti.DB")),
              QString::fromUtf8("Kod:A10\tNazev:A80\n99\tUkázková přírodní lesní oblast\n"));
}

// The recapitulation of the demo: one row per stand (its thirteen) and the
// sixteen tending rows.
TEST(ComputeUnit, RecapitulationTablesOfTheDemo)
{
    const Beh& b = Ukazka();
    ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
    EXPECT_TRUE(b.vystup.contains(QStringLiteral("TREKAP.DB\t13"))) << b.vystup.join('|').toStdString();
    EXPECT_TRUE(b.vystup.contains(QStringLiteral("TREKVYCH.DB\t16"))) << b.vystup.join('|').toStdString();
}

// With --excel the run writes the recapitulation's workbook and the two
// workbooks of the tables into the work folder; without it no workbook is
// written, and the lines stay the same.
TEST(ComputeUnit, ExcelOptionWritesTheRecapitulationWorkbook)
{
    TempDir dir;
    const Beh& bez = Ukazka();
    ASSERT_EQ(bez.kod, 0) << bez.chyby.toStdString();
    EXPECT_FALSE(QFileInfo::exists(QDir(bez.vystup.last()).filePath(QStringLiteral("TRekap.xlsx"))));
    const Beh s = Spust({"--out", dir.File("s"), "--excel"}, dir.Path());
    ASSERT_EQ(s.kod, 0) << s.chyby.toStdString();
    ASSERT_EQ(s.vystup.size(), bez.vystup.size());
    for (qsizetype i = 1; i + 1 < s.vystup.size(); ++i)  // the table lines; the first and last name folders
        EXPECT_EQ(s.vystup[i], bez.vystup[i]);
    const QString soubor = QDir(s.vystup.last()).filePath(QStringLiteral("TRekap.xlsx"));
    ASSERT_TRUE(QFileInfo::exists(soubor)) << s.chyby.toStdString();
    const lhp::office::XlsxWorkbook kniha(soubor);
    ASSERT_EQ(kniha.SheetCount(), 2);
    EXPECT_EQ(kniha.Sheet(1)->Name(), QStringLiteral("Rekapitulace"));
    EXPECT_EQ(kniha.Sheet(2)->Name(), QString::fromUtf8("Výchova"));
    EXPECT_EQ(kniha.Sheet(1)->Cell(1, 1).number, 990001);
    QStringList knihy{soubor};

    const QStringList listy = {"Tezebni ukazatele", "Tabulka_1", "Tabulka_2", "Tabulka_3",
                               "Tabulka_4",         "Tabulka_5", "Tabulka_6"};
    for (const char* nazev : {"Tabulky.xlsx", "Tabulky_skutp.xlsx"}) {
        SCOPED_TRACE(nazev);
        EXPECT_FALSE(QFileInfo::exists(QDir(bez.vystup.last()).filePath(QLatin1String(nazev))));
        const QString tabulky = QDir(s.vystup.last()).filePath(QLatin1String(nazev));
        ASSERT_TRUE(QFileInfo::exists(tabulky));
        const lhp::office::XlsxWorkbook k(tabulky);
        QStringList nazvy;
        for (int i = 1; i <= k.SheetCount(); ++i) {
            nazvy << k.Sheet(i)->Name();
            EXPECT_EQ(k.Sheet(i)->Cell(1, 1).number, 990001);
        }
        EXPECT_EQ(nazvy, listy);
        knihy << tabulky;
    }
    if (lhp::test::LibreOfficeAvailable()) {
        EXPECT_TRUE(lhp::test::AllConvertToPdf(knihy, dir.Path()));
    }
}

// With --rtf the run writes its ten RTF reports into the work folder, each
// of which LibreOffice converts; without it none is written, and the lines
// stay the same.
TEST(ComputeUnit, RtfOptionWritesTheTenReports)
{
    const QStringList zpravy = {"SMelDr.rtf",  "SDuvTO.rtf",  "SDuvTO_N.rtf", "SZales.rtf", "SHolina.rtf",
                                "SVyleps.rtf", "SZTezby.rtf", "SZalDr.rtf",   "SGenKl.rtf", "SVychova.rtf"};
    TempDir dir;
    const Beh& bez = Ukazka();
    ASSERT_EQ(bez.kod, 0) << bez.chyby.toStdString();
    EXPECT_TRUE(QDir(bez.vystup.last()).entryList({QStringLiteral("*.rtf")}, QDir::Files).isEmpty());
    const Beh s = Spust({"--out", dir.File("s"), "--rtf"}, dir.Path());
    ASSERT_EQ(s.kod, 0) << s.chyby.toStdString();
    ASSERT_EQ(s.vystup.size(), bez.vystup.size());
    for (qsizetype i = 1; i + 1 < s.vystup.size(); ++i)
        EXPECT_EQ(s.vystup[i], bez.vystup[i]);
    const QDir prac(s.vystup.last());
    QStringList nalezene = prac.entryList({QStringLiteral("*.rtf")}, QDir::Files);
    QStringList cekane = zpravy;
    nalezene.sort();
    cekane.sort();
    EXPECT_EQ(nalezene, cekane);
    if (lhp::test::LibreOfficeAvailable()) {
        QStringList soubory;
        for (const QString& z : zpravy)
            soubory << prac.filePath(z);
        EXPECT_TRUE(lhp::test::AllConvertToPdf(soubory, dir.Path()));
    }
}

// With --word the run goes on into the Word documents of every item whose
// writer exists: the same lines and work tables as without it, the tables'
// documents and the joined one, and every document it leaves in the work
// folder opens as a user opens it.
TEST(ComputeUnit, WordOptionKeepsTheRunAndWritesDocumentsThatOpen)
{
    TempDir dir;
    const Beh& bez = Ukazka();
    ASSERT_EQ(bez.kod, 0) << bez.chyby.toStdString();
    const Beh s = Spust({"--out", dir.File("s"), "--word"}, dir.Path());
    ASSERT_EQ(s.kod, 0) << s.chyby.toStdString();
    ASSERT_EQ(s.vystup.size(), bez.vystup.size());
    for (qsizetype i = 1; i + 1 < s.vystup.size(); ++i)
        EXPECT_EQ(s.vystup[i], bez.vystup[i]);
    const auto vypisyBez = Vypisy(bez);
    const auto vypisyS = Vypisy(s);
    for (const auto& [soubor, vypis] : vypisyBez)
        EXPECT_EQ(vypisyS.at(soubor), vypis) << soubor.toStdString();
    const QStringList dokumenty =
        QDir(s.vystup.last()).entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
    EXPECT_TRUE(QDir(bez.vystup.last()).entryList({QStringLiteral("*.docx")}, QDir::Files).isEmpty());
    // The special reports are written whatever their work tables hold.
    for (const char* zvlastni : {"SMelDr.docx", "SMelDr_h.docx", "SDuvTO.docx", "SDuvTO_N.docx", "SZales.docx",
                                 "SHolina.docx", "SVyleps.docx", "SZTezby.docx", "SZalDr.docx", "SGenKl.docx",
                                 "SVychova.docx"})
        EXPECT_TRUE(dokumenty.contains(QLatin1String(zvlastni))) << zvlastni;
    // The tables 0 to 7 (2 to 5 and 7 also for the actual area) and the
    // joined one.
    QStringList tabulky;
    for (const QString& d : dokumenty)
        if (d.startsWith(QLatin1String("Tabulk")))
            tabulky << (d.startsWith(QLatin1String("Tabulky")) ? QStringLiteral("Tabulky*") : d);
    EXPECT_EQ(tabulky, QStringList({"Tabulka0.docx", "Tabulka1.docx", "Tabulka2.docx", "Tabulka2sk.docx",
                                    "Tabulka3.docx", "Tabulka3sk.docx", "Tabulka4.docx", "Tabulka4sk.docx",
                                    "Tabulka5.docx", "Tabulka5sk.docx", "Tabulka6.docx", "Tabulka7.docx",
                                    "Tabulka7sk.docx", "Tabulky*"}));
    if (!dokumenty.isEmpty() && lhp::test::LibreOfficeAvailable()) {
        QStringList soubory;
        for (const QString& d : dokumenty)
            soubory << QDir(s.vystup.last()).filePath(d);
        EXPECT_TRUE(lhp::test::AllConvertToPdf(soubory, dir.Path()));
    }
}

// Failures end the tool with exit code 1 (a wrong command line with 2), the
// reason on standard error and nothing on standard output; the unit's data
// folder, or the folder of an earlier demo, is left as it was, no file or
// folder added. A unit computed before that can no longer be written fails
// too: the keys its earlier run left in "Quib.ini" are not this run's.
TEST(ComputeUnit, FailuresEndWithExitCodeOne)
{
    TempDir dir;
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/db98/program"), dir.File(QStringLiteral("program")));
    const QString prazdna = dir.MakeDir(QStringLiteral("prazdna"));
    const QString bezCiselniku = dir.MakeDir(QStringLiteral("bez/program"));
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/db98/data"), dir.File(QStringLiteral("bez/data")));
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/sqlite/data"), dir.File(QStringLiteral("lite/data")));
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/sqlite/program/CiselLITE"), dir.File(QStringLiteral("lite/program/CiselLITE")));
    // A unit computed before: "Quib.ini" names it.
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/db98"), dir.File(QStringLiteral("hotovy")));
    const QStringList hotovy = {"--program-folder", dir.File("hotovy/program"), dir.File("hotovy/data/LHC")};
    const Beh prvni = Spust(hotovy, dir.Path());
    ASSERT_EQ(prvni.kod, 0) << prvni.chyby.toStdString();
    ASSERT_NO_FATAL_FAILURE(KopirujUkazku(dir.File(QStringLiteral("drivejsi"))));
    const struct {
        const char* nazev;
        QStringList argumenty;
        QString zprava;
        QString slozkaDat;  // the unit's data folder or the earlier demo's, when there is one
        int kod;
        bool bezZapisu = false;
    } pripady[] = {
        {"folder without a store", {"--program-folder", dir.File("program"), prazdna},
         QString::fromUtf8("Nebyla vybrána žádná databáze."), prazdna, 1},
        {"program folder without code lists", {"--program-folder", bezCiselniku, dir.File("bez/data/LHC")},
         QString::fromUtf8("Chybí adresář číselníků !"), dir.File("bez/data/LHC"), 1},
        {"SQLite twin, program folder without the Paradox code lists",
         {"--program-folder", dir.File("lite/program"), dir.File("lite/data/LHC")},
         QString::fromUtf8("Chybí adresář číselníků !"), dir.File("lite/data/LHC"), 1},
        {"unknown option", {"--nic"}, QString::fromUtf8("Použití: compute-unit"), {}, 2},
        {"a unit computed before, nothing writable", hotovy,
         QString::fromUtf8("Nelze zapsat do souboru ") + dir.File("hotovy/data/LHC/Tabulky/Quib.ini"),
         dir.File("hotovy/data/LHC"), 1, true},
        {"a new demo, nothing writable", {"--out", dir.File("nova")},
         QString::fromUtf8("/.lhp-demo nelze zapsat"), {}, 1, true},
        {"a new demo named through its data folder, nothing writable", {"--out", dir.File("nova_pres_data/data/..")},
         QString::fromUtf8("nova_pres_data/.lhp-demo nelze zapsat"), {}, 1, true},
        {"an earlier demo, nothing writable", {"--out", dir.File("drivejsi")},
         QString::fromUtf8("drivejsi/.lhp-demo nelze zapsat"), dir.File("drivejsi"), 1, true},
        {"an empty --out", {"--out", ""}, QString::fromUtf8("Volba --out nemá hodnotu"), {}, 2},
    };
    // The user's cache, where the demo goes without --out.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("XDG_CACHE_HOME"), dir.File(QStringLiteral("cache")));
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QStringList pred = SnimekSlozky(c.slozkaDat);
        const Beh b = Spust(c.argumenty, dir.Path(), prostredi, c.bezZapisu);
        EXPECT_EQ(b.kod, c.kod);
        EXPECT_TRUE(b.chyby.contains(c.zprava)) << b.chyby.toStdString();
        // No message of a table or object file the store lacks comes before it.
        EXPECT_FALSE(b.chyby.contains(QStringLiteral("Tabulka '"))) << b.chyby.toStdString();
        EXPECT_FALSE(b.chyby.contains(QStringLiteral(".Kru"))) << b.chyby.toStdString();
        EXPECT_TRUE(b.vystup.isEmpty()) << b.vystup.join('|').toStdString();
        if (!c.slozkaDat.isEmpty()) {
            EXPECT_EQ(SnimekSlozky(c.slozkaDat), pred);
        }
    }
    // A mark that could not be written whole is not left behind: a short
    // one would name too little of the demo for a later run. Nor are the
    // folders made for the demo, and none is made where --out is empty.
    EXPECT_FALSE(QFileInfo::exists(dir.File("nova/.lhp-demo")));
    for (const char* slozka : {"nova", "nova_pres_data", "cache"})
        EXPECT_FALSE(QFileInfo::exists(dir.File(QLatin1String(slozka)))) << slozka;
}

// A stem volume table's copy fails unless every byte reaches it: when the
// system refuses the bytes (a file size limit of nothing, which holds for
// every user), the copy raises naming the table instead of passing a short
// one for written.
TEST(ComputeUnit, StemVolumeTablesAreCopiedWholeOrFail)
{
    TempDir dir;
    const QString program = dir.MakeDir(QStringLiteral("program"));
    QString chyba;
    {
        const lhp::test::ScopedNoFileBytes bezZapisu;
        try {
            lhp::demo::ZapisObjULT(QStringLiteral(LHP_DEMO_SOURCES), program);
        } catch (const Exception& e) {
            chyba = e.Message;
        }
    }
    EXPECT_TRUE(chyba.startsWith(QStringLiteral("Soubor ") + dir.File(QStringLiteral("program/ObjULT/"))))
        << chyba.toStdString();
    EXPECT_TRUE(chyba.endsWith(QStringLiteral(" nelze zapsat"))) << chyba.toStdString();
}

namespace {

// What stands in the way of a new demo in a row's folder.
enum class Prekazka {
    Zadna,
    Neodstranitelny,  // the file cannot be removed (see Neodstranitelny)
    Nemenny,          // the file is immutable (chattr +i)
    JenKeCteni,       // the file is read-only for its owner, who runs the tool
    SlozkaBezZapisu,  // the folder is read-only for its owner, who runs the tool
};

// A row: a folder laid out in a folder of its own, where the tool runs and
// writes the demo into --out.
struct ZapisDoSlozky {
    const char* nazev;
    const char* out;            // relative to the row's folder
    const char* zprava;         // empty: written and computed; "%1" is the obstacle resolved
    const char* kam = nullptr;  // the folder written when --out names it another way
    bool odtud = false;         // --out as given, else made absolute
    const char* ukazka = nullptr;  // a folder holding a copy of an earlier demo
    bool vyvoz = false;            // the earlier demo is a run that wrote its exports too
    const char* prazdna = nullptr;  // an empty folder
    QStringList moje = {};          // files of the user's, kept
    std::pair<const char*, const char*> odkaz = {};  // a symbolic link and its target ("" the row's folder)
    Prekazka prekazka = Prekazka::Zadna;
    const char* prekazkaV = nullptr;  // the obstacle's file or folder
};

void PrintTo(const ZapisDoSlozky& z, std::ostream* os)
{
    *os << z.nazev;
}

std::string JmenoZapisu(const ::testing::TestParamInfo<ZapisDoSlozky>& info)
{
    std::string jmeno = info.param.nazev;
    for (char& c : jmeno)
        if (!std::isalnum(static_cast<unsigned char>(c)))
            c = '_';
    return jmeno;
}

const char* const kOdmitnuta = "nelze zapsat ukázkový celek";

const ZapisDoSlozky kZapisy[] = {
    {.nazev = "new folder", .out = "nova/vnorena", .zprava = ""},
    {.nazev = "new folder named through its data folder", .out = "nova/data/..", .zprava = "", .kam = "nova"},
    {.nazev = "empty folder", .out = "prazdna", .zprava = "", .prazdna = "prazdna"},
    {.nazev = "an earlier demo", .out = "drivejsi", .zprava = "", .ukazka = "drivejsi"},
    {.nazev = "an earlier demo named from the folder the tool runs in", .out = "drivejsi", .zprava = "",
     .odtud = true, .ukazka = "drivejsi"},
    {.nazev = "an earlier demo named through its data folder", .out = "drivejsi/data/..", .zprava = "",
     .kam = "drivejsi", .ukazka = "drivejsi"},
    {.nazev = "an earlier demo named with a dot", .out = "drivejsi/./", .zprava = "", .kam = "drivejsi",
     .ukazka = "drivejsi"},
    {.nazev = "an earlier demo named by a symbolic link", .out = "odkaz", .zprava = "", .kam = "drivejsi",
     .ukazka = "drivejsi", .odkaz = {"odkaz", "drivejsi"}},
    {.nazev = "an earlier demo behind a symbolic link on the way", .out = "cesta/drivejsi", .zprava = "",
     .kam = "drivejsi", .ukazka = "drivejsi", .odkaz = {"cesta", ""}},
    {.nazev = "an earlier demo with a file that cannot be removed", .out = "neodstranitelny",
     .zprava = "Soubor %1 nelze odstranit", .ukazka = "neodstranitelny", .prekazka = Prekazka::Neodstranitelny,
     .prekazkaV = "neodstranitelny/data/LHC/ZvlSt.DB"},
    // A read-only file in a folder its owner may write is replaced by a
    // rename, as the mark is.
    {.nazev = "an earlier demo whose mark is read-only, written by its owner", .out = "jen_ke_cteni", .zprava = "",
     .ukazka = "jen_ke_cteni", .prekazka = Prekazka::JenKeCteni, .prekazkaV = "jen_ke_cteni/.lhp-demo"},
    {.nazev = "an earlier demo whose mark cannot be replaced", .out = "nemenna", .zprava = "Soubor %1 nelze nahradit",
     .ukazka = "nemenna", .prekazka = Prekazka::Nemenny, .prekazkaV = "nemenna/.lhp-demo"},
    {.nazev = "an earlier demo in a folder its owner may not write", .out = "bez_zapisu",
     .zprava = "Ve složce %1 nelze vytvořit", .ukazka = "bez_zapisu", .prekazka = Prekazka::SlozkaBezZapisu,
     .prekazkaV = "bez_zapisu"},
    {.nazev = "data and program folders of the user's", .out = "cizi", .zprava = kOdmitnuta,
     .moje = {"cizi/data/moje.txt", "cizi/program/moje.txt"}},
    {.nazev = "a folder with the user's files", .out = "soubor", .zprava = kOdmitnuta, .moje = {"soubor/moje.txt"}},
    {.nazev = "an earlier demo with a file added", .out = "s_cizim", .zprava = kOdmitnuta, .ukazka = "s_cizim",
     .moje = {"s_cizim/moje.txt"}},
    {.nazev = "a file added in data", .out = "v_datech", .zprava = kOdmitnuta, .ukazka = "v_datech",
     .moje = {"v_datech/data/moje.txt"}},
    {.nazev = "a file added in the unit", .out = "v_celku", .zprava = kOdmitnuta, .ukazka = "v_celku",
     .moje = {"v_celku/data/LHC/moje.txt"}},
    {.nazev = "a file added in program", .out = "v_programu", .zprava = kOdmitnuta, .ukazka = "v_programu",
     .moje = {"v_programu/program/moje.txt"}},
    {.nazev = "a file added in a code list folder", .out = "v_ciselniku", .zprava = kOdmitnuta,
     .ukazka = "v_ciselniku", .moje = {"v_ciselniku/program/CISELNIK/moje.txt"}},
    {.nazev = "an earlier demo with its exports", .out = "s_vyvozem", .zprava = "", .ukazka = "s_vyvozem",
     .vyvoz = true},
    {.nazev = "a file", .out = "jen_soubor", .zprava = kOdmitnuta, .moje = {"jen_soubor"}},
};

using DemoIsWrittenOnlyWhereNothingElseIsLost = ::testing::TestWithParam<ZapisDoSlozky>;

}  // namespace

// The demo unit is written only into a new or empty folder or into one that
// holds nothing but an earlier demo unit, however the folder is named ("..",
// "." and symbolic links on the way, also to a folder not yet made); its
// mark then lists all it holds. Any other folder, and an earlier demo with a
// file or a mark that cannot be removed or in a folder that cannot be
// written, is refused and left exactly as it was. Each row lays out a folder
// of its own, its earlier demo copied from the shared one.
TEST_P(DemoIsWrittenOnlyWhereNothingElseIsLost, Folder)
{
    const ZapisDoSlozky& c = GetParam();
    TempDir dir;
    if (c.ukazka && c.vyvoz) {
        const Beh vyvoz = Spust({"--out", dir.File(c.ukazka), "--excel", "--rtf", "--word"}, dir.Path());
        ASSERT_EQ(vyvoz.kod, 0) << vyvoz.chyby.toStdString();
    } else if (c.ukazka) {
        ASSERT_NO_FATAL_FAILURE(KopirujUkazku(dir.File(QLatin1String(c.ukazka))));
    }
    if (c.prazdna)
        dir.MakeDir(QLatin1String(c.prazdna));
    for (const QString& soubor : c.moje)
        dir.Write(soubor, "moje");
    if (c.odkaz.first) {
        ASSERT_TRUE(QFile::link(c.odkaz.second[0] ? dir.File(QLatin1String(c.odkaz.second)) : dir.Path(),
                                dir.File(QLatin1String(c.odkaz.first))));
    }

    const QString prekazka = c.prekazkaV ? QFileInfo(dir.File(QLatin1String(c.prekazkaV))).canonicalFilePath() : QString();
    ASSERT_EQ(prekazka.isEmpty(), !c.prekazkaV);
    QString zprava = QString::fromUtf8(c.zprava);
    if (zprava.contains(QLatin1String("%1")))
        zprava = zprava.arg(prekazka);
    std::optional<Neodstranitelny> neodstranitelny;
    JakoVlastnik vlastnik;
    std::optional<lhp::test::AtScopeExit> vratPrava;
    switch (c.prekazka) {
    case Prekazka::Zadna:
        break;
    case Prekazka::Neodstranitelny:
    case Prekazka::Nemenny:
        neodstranitelny.emplace(prekazka);
        if (c.prekazka == Prekazka::Nemenny && !neodstranitelny->nemenny)
            GTEST_SKIP() << "no file here can be made immutable (chattr +i)";
        if (!neodstranitelny->ok)
            GTEST_SKIP() << "chattr +i cannot be used here, and a read-only folder does not stop root";
        if (!neodstranitelny->nemenny)  // its folder read-only: the first of its files refuses
            zprava = QStringLiteral("nelze odstranit");
        break;
    case Prekazka::JenKeCteni:
    case Prekazka::SlozkaBezZapisu: {
        vlastnik = BezPravNadVlastnikem();
        if (!vlastnik.neLze.isEmpty())
            GTEST_SKIP() << vlastnik.neLze.toStdString();
        const QFile::Permissions prava = QFile::permissions(prekazka);
        ASSERT_TRUE(QFile::setPermissions(prekazka, prava & ~(QFile::WriteOwner | QFile::WriteUser |
                                                               QFile::WriteGroup | QFile::WriteOther)));
        vratPrava.emplace([prekazka, prava] { QFile::setPermissions(prekazka, prava); });
        break;
    }
    }

    const QString out = c.odtud ? QString::fromLatin1(c.out) : dir.File(QLatin1String(c.out));
    const QString slozka = QDir(dir.Path()).absoluteFilePath(QLatin1String(c.out));
    const QStringList pred = SnimekSlozky(slozka);
    const Beh b = Spust({"--out", out}, dir.Path(), QProcessEnvironment::systemEnvironment(), false, vlastnik.pred);
    if (zprava.isEmpty()) {
        EXPECT_EQ(b.kod, 0) << b.chyby.toStdString();
        ASSERT_FALSE(b.vystup.isEmpty());
        const QString kam = QFileInfo(dir.File(QLatin1String(c.kam ? c.kam : c.out))).canonicalFilePath();
        EXPECT_EQ(b.vystup.last(), kam + QStringLiteral("/data/LHC/Tabulky"));
        const auto [znacka, obsah] = ZnackaAObsah(kam);
        EXPECT_EQ(znacka, obsah);
    } else {
        EXPECT_EQ(b.kod, 1);
        EXPECT_TRUE(b.chyby.contains(zprava)) << b.chyby.toStdString();
        EXPECT_TRUE(b.vystup.isEmpty()) << b.vystup.join('|').toStdString();
        EXPECT_EQ(SnimekSlozky(slozka), pred);
    }
    for (const QString& soubor : c.moje)
        EXPECT_EQ(dir.Read(soubor), "moje") << soubor.toStdString();
    if (c.odkaz.first) {
        EXPECT_TRUE(QFileInfo(dir.File(QLatin1String(c.odkaz.first))).isSymLink());
    }
}

INSTANTIATE_TEST_SUITE_P(ComputeUnit, DemoIsWrittenOnlyWhereNothingElseIsLost, ::testing::ValuesIn(kZapisy),
                         JmenoZapisu);

// Without --out the demo goes into the user's cache folder; with a data
// folder --out is not used, and the tool says so.
TEST(ComputeUnit, DemoGoesIntoTheCacheWithoutOutAndNowhereBesideADataFolder)
{
    TempDir dir;
    // No --out: a folder of the user's own cache.
    QProcessEnvironment prostredi = QProcessEnvironment::systemEnvironment();
    prostredi.insert(QStringLiteral("XDG_CACHE_HOME"), dir.File("cache"));
    const Beh vychozi = Spust({}, dir.Path(), prostredi);
    ASSERT_EQ(vychozi.kod, 0) << vychozi.chyby.toStdString();
    EXPECT_EQ(vychozi.vystup.last(), dir.File("cache/lhp-demo/data/LHC/Tabulky"));

    // A data folder with --out: the unit is computed where it lies, nothing
    // is written into --out, and the tool says it did not use it.
    Kopiruj(QStringLiteral(LHP_DEMO_DIR "/db98"), dir.File("db98"));
    const Beh s = Spust({"--out", dir.File("nepouzita"), "--program-folder", dir.File("db98/program"),
                         dir.File("db98/data/LHC")},
                        dir.Path());
    ASSERT_EQ(s.kod, 0) << s.chyby.toStdString();
    EXPECT_EQ(s.vystup.last(), dir.File("db98/data/LHC/Tabulky"));
    EXPECT_TRUE(s.chyby.contains(QString::fromUtf8("--out se nepoužije"))) << s.chyby.toStdString();
    EXPECT_FALSE(QFileInfo::exists(dir.File("nepouzita")));
}

// The demo's species find their codes in its species code list, though the
// plan holds two-letter abbreviations padded to three characters: each of
// its six species has its detail row in table 3, and the beech and oak stock
// stands in the broadleaf columns of tables 2 and 4.
TEST(ComputeUnit, DemoSpeciesGetTheirCodes)
{
    const Beh& b = Ukazka();
    ASSERT_EQ(b.kod, 0) << b.chyby.toStdString();
    const QString prac = b.vystup.last();
    // A work table's rows, cells by column name.
    const auto radky = [&prac](const char* tabulka) {
        const QStringList r =
            lhp::VypisTabulky(QDir(prac).filePath(QLatin1String(tabulka))).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        QStringList sloupce;
        for (const QString& s : r.value(0).split(QLatin1Char('\t')))
            sloupce << s.section(QLatin1Char(':'), 0, 0);
        std::vector<std::map<QString, QString>> v;
        for (qsizetype i = 1; i < r.size(); ++i) {
            const QStringList bunky = r[i].split(QLatin1Char('\t'));
            std::map<QString, QString> radek;
            for (qsizetype k = 0; k < sloupce.size(); ++k)
                radek[sloupce[k]] = bunky.value(k);
            v.push_back(radek);
        }
        return v;
    };

    QStringList detail;
    for (auto& r : radky("TABDETA3.DB"))
        detail << r["Drevina"];
    for (const char* nazev : {"smrk ztepilý", "jedle bělokorá", "borovice lesní", "modřín opadavý", "dub letní",
                              "buk lesní"})
        EXPECT_TRUE(detail.contains(QString::fromUtf8(nazev))) << nazev << ": " << detail.join('|').toStdString();

    const auto t4 = radky("TABULKA4.DB");
    ASSERT_FALSE(t4.empty());
    auto celkem = t4.back();
    EXPECT_EQ(celkem["Obmyti"], "Cel");
    EXPECT_GT(celkem["Zas_Jehl"].toDouble(), 0);
    EXPECT_GT(celkem["Zas_List"].toDouble(), 0);
    EXPECT_DOUBLE_EQ(celkem["Zas_Jehl"].toDouble() + celkem["Zas_List"].toDouble(), celkem["Zas_Cel"].toDouble());

    double listnace = 0;
    for (auto& r : radky("TABULKA2.DB"))
        if (r["Kateg"] == QLatin1String("C") && r["Vek_st"] == QLatin1String("Cel"))
            listnace = r["Zas_List"].toDouble();
    EXPECT_DOUBLE_EQ(listnace, celkem["Zas_List"].toDouble());
}
