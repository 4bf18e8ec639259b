// Loading and computing a large unit against reading its plan tables raw.
//
// Once per size and store a generator writes a deterministic unit through
// the store builder, with the demo's code lists and management sets: 100
// (or 200) compartments x 4 sub-compartments x 25 stands, each with its
// category, one stand group and a main storey of three species; every third
// stand has a second storey of three species, and thinning, regeneration
// felling, afforestation and non-stocked land come at fixed intervals. The
// store is the DB98 one (Paradox plan tables) or its SQLite twin.
//
// RawRead: every row of the plan tables, through pxlib alone or through the
// sqlite3 C API alone.
// LoadAndCompute: `compute-unit --stats` on the unit, a child process per
// iteration (so its peak memory is its own). Each figure is given as the
// minimum and the median over the iterations (the raw read is repeated as
// often); the ratio is load and computation summed against the raw read;
// cpu_s is the child's processor time beside its wall time, so that a busy
// machine shows as the gap between the two.
#include "tools/compute-unit/UkazkovyCelek.h"

#include "tests/support/ParadoxFixture.h"

#include "platform/Startup.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <sqlite3.h>
#include <sys/resource.h>

#include <algorithm>
#include <cstdio>
#include <map>
#include <utility>
#include <vector>

namespace {

using namespace lhp::fixtures;

const char* const kDreviny[][3] = {{"BK", "JD", "SM"}, {"BO", "DB", "MD"}, {"BK", "DB", "SM"}, {"JD", "MD", "SM"}};

PlanRow GenerovanyPorost(int odd, int dil, int por)
{
    const int n = (odd * 4 + dil) * 25 + por;  // running number of the stand
    const double plocha = 1.0 + (n % 17) * 0.25;
    const int vek = 5 + (n * 7) % 130;
    const auto etaz = [&](const QString& oznaceni, int podil, int vekEtaze, int sada, bool navrhy) {
        std::vector<PlanRow> deti;
        const double pp = plocha * podil / 100.0;
        for (int i = 0; i < 3; ++i)
            deti.push_back(Drevina(QLatin1String(kDreviny[sada][i]), {},
                                   {{"ZAST", i == 0 ? 50 : 25}, {"BON_A", 1 + (n + i) % 4},
                                    {"DR_ZAS_HA", vekEtaze * 3}, {"DR_ZAS_CELK", int(vekEtaze * 3 * pp * (i == 0 ? 0.5 : 0.25))},
                                    {"TLOUSTKA", 8 + vekEtaze / 4}, {"VYSKA", 4 + vekEtaze / 5}}));
        if (navrhy && n % 4 == 0)
            deti.push_back(Navrh(11, QLatin1String(kDreviny[sada][0]),
                                 {{"N_Plocha", pp}, {"N_Objem", int(pp * 30)}, {"Pocet_Zasahu", 1}}));
        if (navrhy && n % 5 == 0 && vekEtaze > 90)
            for (int i = 0; i < 3; ++i)
                deti.push_back(Navrh(10, QLatin1String(kDreviny[sada][i]),
                                     {{"N_Plocha", pp / 3}, {"N_Objem", int(pp * 60)}, {"Pocet_Zasahu", 1}}));
        if (navrhy && n % 7 == 0)
            deti.push_back(Navrh(n % 2 ? 1 : 3, QLatin1String(kDreviny[sada][2]),
                                 {{"N_Plocha", pp / 5}, {"N_Procento", 100}}));
        return Etaz(oznaceni, std::move(deti),
                    {{"HS", n % 2 ? "245" : "455"}, {"ETAZ_PP", pp}, {"ETAZ_PS", pp}, {"PODIL_ET", podil},
                     {"OBMYTI", 110}, {"OBN_DOBA", 30}, {"VEK", vekEtaze}, {"ZAKM_ET", 8}});
    };
    std::vector<PlanRow> etaze;
    if (n % 3 == 0) {
        etaze.push_back(etaz(QStringLiteral("1"), 80, vek, n % 4, true));
        etaze.push_back(etaz(QStringLiteral("2"), 20, 5 + vek / 4, (n + 1) % 4, false));
    } else {
        etaze.push_back(etaz(QStringLiteral("1"), 100, vek, n % 4, true));
    }
    const bool druhyUrad = odd % 2 == 0;
    std::vector<PlanRow> deti{
        PlanRow{QStringLiteral("PREKRYV.DB"), {{"KTG_STR", n % 11 == 0 ? "21a" : "10"}}, {}},
        Skupina(QString::number(odd) + QChar(u'a' + dil) + QString::number(por), std::move(etaze),
                {{"PSK_P", plocha}, {"PSK_V", plocha}, {"PSK_P0", plocha}, {"LES_URAD", druhyUrad ? 3102 : 3101},
                 {"KU_KOD", druhyUrad ? 900012 : 900011}}),
    };
    if (n % 10 == 0)
        deti.push_back(PlanRow{QStringLiteral("BEZLESI.DB"),
                               {{"BZL", 1}, {"BZL_P", 0.2}, {"BZL_V", 0.2}, {"BZL_P0", 0.2}, {"KU_KOD", 900011},
                                {"LES_URAD", 3101}},
                               {}});
    return Porost(QString::number(por), std::move(deti),
                  {{"LES_OBL", "99"}, {"MAJ_KOD", druhyUrad ? "200" : "100"}, {"MAJ_DRUH", druhyUrad ? 5 : 3}});
}

struct Jednotka {
    QString program, data;
    int porostu = 0;
};

enum Uloziste : int { kDb98 = 0, kSqlite = 1 };

const Jednotka& Generovana(int oddeleni, int uloziste)
{
    static QTemporaryDir dir;
    static std::map<std::pair<int, int>, Jednotka> hotove;
    auto it = hotove.find({oddeleni, uloziste});
    if (it != hotove.end())
        return it->second;
    // LHP_BENCH_KEEP keeps the generated units for a profile of the tool.
    if (qEnvironmentVariableIsSet("LHP_BENCH_KEEP")) {
        dir.setAutoRemove(false);
        std::fprintf(stderr, "generated units in %s\n", qPrintable(dir.path()));
    }
    lhp::StartupPlatform();
    const QString zdroj = QStringLiteral(LHP_DEMO_SOURCES);
    StoreDescription d = lhp::demo::NactiPopis(zdroj);
    d.strom.clear();
    for (int o = 1; o <= oddeleni; ++o) {
        std::vector<PlanRow> dilce;
        for (int dl = 0; dl < 4; ++dl) {
            std::vector<PlanRow> porosty;
            for (int p = 1; p <= 25; ++p)
                porosty.push_back(GenerovanyPorost(o, dl, p));
            dilce.push_back(Dilec(QString(QChar(u'a' + dl)), std::move(porosty)));
        }
        d.strom.push_back(Oddeleni(o, std::move(dilce)));
    }
    const QString koren = dir.filePath(QString::number(oddeleni) + (uloziste == kSqlite ? "-sqlite" : "-db98"));
    const StoreEnvironment env = lhp::demo::ZapisPopis(zdroj, koren, d, uloziste == kSqlite);
    return hotove[{oddeleni, uloziste}] = Jednotka{env.program, env.data, oddeleni * 100};
}

// Every row of every table of an SQLite file, each value taken as its type.
long RadkySqlite(const QString& soubor)
{
    sqlite3* db = nullptr;
    long radku = 0;
    if (sqlite3_open_v2(QFile::encodeName(soubor).constData(), &db, SQLITE_OPEN_READONLY, nullptr) != SQLITE_OK) {
        sqlite3_close(db);
        return -1;
    }
    std::vector<std::string> tabulky;
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "SELECT name FROM sqlite_master WHERE type = 'table'", -1, &st, nullptr);
    while (sqlite3_step(st) == SQLITE_ROW)
        tabulky.emplace_back(reinterpret_cast<const char*>(sqlite3_column_text(st, 0)));
    sqlite3_finalize(st);
    volatile double soucet = 0;
    for (const std::string& t : tabulky) {
        const std::string dotaz = "SELECT * FROM \"" + t + "\"";
        if (sqlite3_prepare_v2(db, dotaz.c_str(), -1, &st, nullptr) != SQLITE_OK)
            continue;
        const int sloupcu = sqlite3_column_count(st);
        while (sqlite3_step(st) == SQLITE_ROW) {
            ++radku;
            for (int c = 0; c < sloupcu; ++c)
                switch (sqlite3_column_type(st, c)) {
                case SQLITE_INTEGER: soucet = soucet + double(sqlite3_column_int64(st, c)); break;
                case SQLITE_FLOAT: soucet = soucet + sqlite3_column_double(st, c); break;
                case SQLITE_TEXT: soucet = soucet + sqlite3_column_bytes(st, c); break;
                default: break;
                }
        }
        sqlite3_finalize(st);
    }
    sqlite3_close(db);
    return radku;
}

double SurovehoCteni(const QString& data, long& radku)
{
    QElapsedTimer t;
    t.start();
    radku = 0;
    // The unit's folder holds its plan tables (or its SQLite file) and
    // nothing else yet.
    const QDir slozka(data);
    for (const QString& f : slozka.entryList({QStringLiteral("*.DB")}, QDir::Files, QDir::Name))
        radku += long(lhp::test::ReadParadoxRaw(slozka.filePath(f)).rows.size());
    for (const QString& f : slozka.entryList({QStringLiteral("*.s3db")}, QDir::Files, QDir::Name))
        radku += RadkySqlite(slozka.filePath(f));
    return double(t.nsecsElapsed()) / 1e9;
}

double Minimum(const std::vector<double>& v)
{
    return v.empty() ? 0 : *std::min_element(v.begin(), v.end());
}

double Median(std::vector<double> v)
{
    if (v.empty())
        return 0;
    std::sort(v.begin(), v.end());
    const std::size_t n = v.size();
    return n % 2 ? v[n / 2] : (v[n / 2 - 1] + v[n / 2]) / 2;
}

void BM_RawRead(benchmark::State& state)
{
    const Jednotka& j = Generovana(int(state.range(0)), int(state.range(1)));
    long radku = 0;
    for (auto _ : state)
        SurovehoCteni(j.data, radku);
    state.counters["stands"] = j.porostu;
    state.counters["rows"] = double(radku);
}
BENCHMARK(BM_RawRead)
    ->ArgNames({"compartments", "sqlite"})
    ->ArgsProduct({{100, 200}, {kDb98, kSqlite}})
    ->Unit(benchmark::kMillisecond);

double Cislo(const QString& text, const char* popisek)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromUtf8(popisek) + QStringLiteral(": ([0-9.]+)")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

double CasDeti()
{
    rusage r{};
    getrusage(RUSAGE_CHILDREN, &r);
    return double(r.ru_utime.tv_sec + r.ru_stime.tv_sec) + double(r.ru_utime.tv_usec + r.ru_stime.tv_usec) / 1e6;
}

void BM_LoadAndCompute(benchmark::State& state)
{
    const Jednotka& j = Generovana(int(state.range(0)), int(state.range(1)));
    std::vector<double> surove, nacteni, vypocet, soucet, zed, procesor;
    double pamet = 0;
    for (auto _ : state) {
        long radku = 0;
        surove.push_back(SurovehoCteni(j.data, radku));
        const double predtim = CasDeti();
        QElapsedTimer t;
        t.start();
        QProcess p;
        p.start(QStringLiteral(LHP_COMPUTE_UNIT_PROGRAM),
                {QStringLiteral("--stats"), QStringLiteral("--program-folder"), j.program, j.data});
        p.waitForFinished(-1);
        zed.push_back(double(t.nsecsElapsed()) / 1e9);
        procesor.push_back(CasDeti() - predtim);
        const QString chyby = QString::fromUtf8(p.readAllStandardError());
        if (p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) {
            static std::string duvod;
            duvod = chyby.right(400).toStdString();
            state.SkipWithError(duvod.c_str());
            return;
        }
        nacteni.push_back(Cislo(chyby, "Načtení"));
        vypocet.push_back(Cislo(chyby, "Výpočet"));
        soucet.push_back(nacteni.back() + vypocet.back());
        pamet = std::max(pamet, Cislo(chyby, "Nejvyšší paměť"));
    }
    state.counters["stands"] = j.porostu;
    state.counters["raw_min"] = Minimum(surove);
    state.counters["raw_med"] = Median(surove);
    state.counters["load_min"] = Minimum(nacteni);
    state.counters["load_med"] = Median(nacteni);
    state.counters["compute_min"] = Minimum(vypocet);
    state.counters["compute_med"] = Median(vypocet);
    state.counters["ratio_min"] = Minimum(surove) > 0 ? Minimum(soucet) / Minimum(surove) : 0;
    state.counters["ratio_med"] = Median(surove) > 0 ? Median(soucet) / Median(surove) : 0;
    state.counters["wall_s"] = Median(zed);
    state.counters["cpu_s"] = Median(procesor);
    state.counters["peak_MiB"] = pamet;
}
BENCHMARK(BM_LoadAndCompute)
    ->ArgNames({"compartments", "sqlite"})
    ->ArgsProduct({{100, 200}, {kDb98, kSqlite}})
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
