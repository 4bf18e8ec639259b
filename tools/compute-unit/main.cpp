// Loads a forest unit from its data folder and computes its work tables
// without a display:
//   compute-unit [--program-folder DIR] [--out DIR] [--sqlite] [--stats] [--excel] [--rtf] [--word] [DATA-FOLDER]
// Without a data folder the bundled demo unit (its DB98 store, or with
// --sqlite its SQLite twin) is written into --out DIR and computed there.
// The folder must be new or empty or hold nothing but an earlier demo and
// what its runs wrote (see UkazkovyCelek.h); the default is "lhp-demo" in
// the user's cache folder ($XDG_CACHE_HOME, else ~/.cache). With a data
// folder --out is not used, and the tool says so on standard error. An
// empty --out names no folder: it ends the tool as a wrong command line
// does (exit code 2).
//
// Standard output on success (exit code 0): the unit's line, one
// "<table file><TAB><row count>" line per work table in the order the run
// created them, and the work folder last. Messages, questions (answered by
// their defaults) and the progress go to standard error in Czech; a failure
// or an end request ends the tool with exit code 1 and nothing on standard
// output. --stats adds the wall times of load and computation and the peak
// resident memory to standard error. --excel turns the run's Excel option on:
// the run writes its workbooks ("TRekap.xlsx") into the work folder. --rtf
// turns the run's RTF option on: the run writes its ten RTF reports there.
// --word then writes the Word documents as "Dokumenty Word" does, joined
// into one, every item whose writer exists, without reading or storing the
// Word settings; the templates are compiled in and written into the bundled
// demo's program folder (with --program-folder they must lie there). A
// failed export ends the tool with exit code 1.
#include "tools/compute-unit/UkazkovyCelek.h"

#include "app/VypocetCelku.h"
#include "export/ExcelVystupy.h"
#include "export/UWordOle.h"
#include "export/ZvlastniSestavyWord.h"
#include "export/ZapisTabulekWord.h"

#include "forest_base/Startup.h"
#include "forest_unit/Startup.h"
#include "framework/Startup.h"
#include "model/Startup.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/Startup.h"
#include "platform/UserInteraction.h"
#include "rules/Startup.h"
#include "script/Startup.h"
#include "sources/Startup.h"
#include "storage/Startup.h"

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

#include <sys/resource.h>

#include <cstdio>

namespace {

void Chyba(const QString& text)
{
    std::fprintf(stderr, "%s\n", text.toUtf8().constData());
}

void Vypis(const QString& radek)
{
    std::fprintf(stdout, "%s\n", radek.toUtf8().constData());
}

struct Argumenty {
    QString slozkaProgramu;
    QString vystup;
    bool vystupZadan = false;
    bool sqlite = false;
    bool statistika = false;
    bool excel = false;
    bool rtf = false;
    bool word = false;
    QString slozkaDat;
};

bool Rozeber(const QStringList& a, Argumenty& out)
{
    for (qsizetype i = 1; i < a.size(); ++i) {
        const QString& x = a[i];
        if (x == QLatin1String("--out") && i + 1 < a.size()) {
            out.vystup = a[++i];
            out.vystupZadan = true;
        } else if (x == QLatin1String("--program-folder") && i + 1 < a.size())
            out.slozkaProgramu = a[++i];
        else if (x == QLatin1String("--sqlite"))
            out.sqlite = true;
        else if (x == QLatin1String("--stats"))
            out.statistika = true;
        else if (x == QLatin1String("--excel"))
            out.excel = true;
        else if (x == QLatin1String("--rtf"))
            out.rtf = true;
        else if (x == QLatin1String("--word"))
            out.word = true;
        else if (!x.startsWith(QLatin1String("--")) && out.slozkaDat.isEmpty())
            out.slozkaDat = x;
        else
            return false;
    }
    return true;
}

// The peak resident memory of this program: "VmHWM" of /proc/self/status,
// which starts anew with the program (getrusage's maximum would carry the
// size of a parent that started it over into a child).
double PametMiB()
{
    QFile f(QStringLiteral("/proc/self/status"));
    if (f.open(QIODevice::ReadOnly))
        for (const QByteArray& r : f.readAll().split('\n'))
            if (r.startsWith("VmHWM:"))
                return r.mid(6).trimmed().split(' ').first().toDouble() / 1024.0;  // kB
    rusage u{};
    getrusage(RUSAGE_SELF, &u);
    return double(u.ru_maxrss) / 1024.0;
}

// The compiled-in Word templates (":/templates/<name>/document.xml") packed
// into "<name>.docx" of the program folder.
void ZapisSablonyWord(const QString& program)
{
    for (const QString& jmeno : QDir(QStringLiteral(":/templates")).entryList(QDir::Dirs)) {
        QFile telo(QStringLiteral(":/templates/%1/document.xml").arg(jmeno));
        if (telo.open(QIODevice::ReadOnly))
            lhp::office::PackWordTemplate(telo.readAll(), QDir(program).filePath(jmeno + QStringLiteral(".docx")));
    }
}

// The Word export of the computed unit as the menu item runs it; false with
// the error shown when it failed.
bool ExportWord()
{
    ZaregistrujZvlastniSestavyWord(ZapisovaceWord());
    InstalujZapisovaceTabulek(ZapisovaceWord());
    TFWordOle word;
    word.BitBtn2Click();
    for (int i = 0; i < kPocetDokumentuWord; ++i)
        word.CheckListBox1[size_t(i)] = word.MaZapisovac(i);
    word.CheckBox1 = true;
    word.NaplnWord();
    return word.Chyba.isEmpty();
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication aplikace(argc, argv);
    // Ends after everything else of the run: what the run wrote into the
    // bundled demo's folder is then the demo's.
    lhp::demo::TBehVUkazce behVUkazce;
    Argumenty a;
    if (!Rozeber(aplikace.arguments(), a)) {
        Chyba(QString::fromUtf8(
            "Použití: compute-unit [--program-folder SLOŽKA] [--out SLOŽKA] [--sqlite] [--stats] [--excel] [--rtf] "
            "[--word] [SLOŽKA-DAT]"));
        return 2;
    }
    // An empty --out (a shell variable left unset) names no folder: the demo
    // does not go into the default folder instead.
    if (a.vystupZadan && a.vystup.isEmpty()) {
        Chyba(QString::fromUtf8("Volba --out nemá hodnotu: zadejte složku, do které se zapíše ukázkový celek."));
        return 2;
    }
    lhp::InstallUserInteraction(lhp::NewConsoleUserInteraction());
    lhp::StartupPlatform();

    QString slozkaDat = a.slozkaDat;
    QString program = a.slozkaProgramu;
    if (slozkaDat.isEmpty()) {
        QString koren = a.vystup;
        if (koren.isEmpty()) {
            const QString mezipamet = QStandardPaths::writableLocation(QStandardPaths::GenericCacheLocation);
            if (mezipamet.isEmpty()) {
                Chyba(QString::fromUtf8("Složku pro ukázkový celek nelze určit; zadejte ji volbou --out."));
                return 1;
            }
            koren = QDir(mezipamet).filePath(QStringLiteral("lhp-demo"));
        }
        try {
            const lhp::fixtures::StoreEnvironment env = lhp::demo::ZapisUkazku(QStringLiteral(":/demo"), koren, a.sqlite);
            behVUkazce.koren = koren;
            slozkaDat = env.data;
            if (program.isEmpty()) {
                program = env.program;
                if (a.word)
                    ZapisSablonyWord(program);
            }
        } catch (const Exception& e) {
            Chyba(e.Message);
            return 1;
        }
    } else if (!a.vystup.isEmpty()) {
        Chyba(QString::fromUtf8("Volba --out se nepoužije: celek se počítá ve své složce dat %1.")
                  .arg(QDir::toNativeSeparators(slozkaDat)));
    }
    if (!program.isEmpty())
        lhp::SetProgramFolder(QFileInfo(program).absoluteFilePath());

    // The start-ups of the libraries in link order, as the program's entry.
    lhp::StartupFramework();
    lhp::CreateWorld();
    lhp::StartupScript();
    lhp::StartupForestBase();
    lhp::StartupModel();
    lhp::StartupRules();
    lhp::StartupStorage();
    lhp::StartupSources();
    lhp::StartupForestUnit();
    if (lhp::UI().EndRequested())
        return 1;

    QElapsedTimer hodiny;
    hodiny.start();
    const TNacteniCelku nacteni = NactiCelek(slozkaDat);
    const double casNacteni = double(hodiny.nsecsElapsed()) / 1e9;
    if (!nacteni.ok) {
        if (!nacteni.chyba.isEmpty())
            Chyba(nacteni.chyba);
        return 1;
    }
    hodiny.restart();
    TVolbyVypoctu volby = VolbyBezKancelare();
    if (a.excel) {
        NastavKancelarskeVystupy(std::make_shared<TExcelVystupy>());
        volby.CBDoExceku = true;
        volby.DoExcelu = true;
    }
    if (a.rtf) {
        if (!a.excel)
            NastavKancelarskeVystupy(std::make_shared<TExcelVystupy>());
        volby.CBDoRTF = true;
        volby.DoRTF = true;
    }
    const TVypocetCelku vypocet = SpoctiCelek(volby);
    const double casVypoctu = double(hodiny.nsecsElapsed()) / 1e9;
    if (a.statistika) {
        Chyba(QStringLiteral("Načtení: %1 s").arg(casNacteni, 0, 'f', 3));
        Chyba(QString::fromUtf8("Výpočet: %1 s").arg(casVypoctu, 0, 'f', 3));
        Chyba(QString::fromUtf8("Nejvyšší paměť: %1 MiB").arg(PametMiB(), 0, 'f', 1));
    }
    if (!vypocet.ok || lhp::UI().EndRequested()) {
        Chyba(vypocet.chyba.isEmpty() ? QString::fromUtf8("Výpočet nebyl dokončen.") : vypocet.chyba);
        return 1;
    }
    if (a.word && !ExportWord())
        return 1;
    Vypis(nacteni.Radek());
    for (const QString& r : vypocet.Radky())
        Vypis(r);
    return 0;
}
