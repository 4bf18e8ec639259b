// Loading and computing a large unit against reading its plan tables raw.
//
// Once per size a generator writes a deterministic DB98 unit through the
// store builder, with the demo's code lists and management sets: 100 (or
// 200) compartments x 4 sub-compartments x 25 stands, each with its
// category, one stand group and a main storey of three species; every third
// stand has a second storey of three species, and thinning, regeneration
// felling, afforestation and non-stocked land come at fixed intervals.
//
// RawRead: every row of the 17 plan tables through pxlib alone.
// LoadAndCompute: `compute-unit --stats` on the unit, a child process per
// iteration (so its peak memory is its own); counters: load and computation
// seconds, their sum against one raw read (ratio), and the peak MiB.
#include "tools/compute-unit/UkazkovyCelek.h"

#include "tests/support/ParadoxFixture.h"

#include "platform/Startup.h"

#include <benchmark/benchmark.h>

#include <QDir>
#include <QElapsedTimer>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cstdio>
#include <map>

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

const Jednotka& Generovana(int oddeleni)
{
    static QTemporaryDir dir;
    static std::map<int, Jednotka> hotove;
    auto it = hotove.find(oddeleni);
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
    const StoreEnvironment env =
        lhp::demo::ZapisPopis(zdroj, dir.filePath(QString::number(oddeleni)), d, false);
    return hotove[oddeleni] = Jednotka{env.program, env.data, oddeleni * 100};
}

double SurovehoCteni(const QString& data, long& radku)
{
    QElapsedTimer t;
    t.start();
    radku = 0;
    // The unit's folder holds the 17 plan tables and nothing else yet.
    for (const QString& f : QDir(data).entryList({QStringLiteral("*.DB")}, QDir::Files, QDir::Name))
        radku += long(lhp::test::ReadParadoxRaw(QDir(data).filePath(f)).rows.size());
    return double(t.nsecsElapsed()) / 1e9;
}

void BM_RawRead(benchmark::State& state)
{
    const Jednotka& j = Generovana(int(state.range(0)));
    long radku = 0;
    for (auto _ : state)
        SurovehoCteni(j.data, radku);
    state.counters["stands"] = j.porostu;
    state.counters["rows"] = double(radku);
}
BENCHMARK(BM_RawRead)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond);

double Cislo(const QString& text, const char* popisek)
{
    const QRegularExpressionMatch m =
        QRegularExpression(QString::fromUtf8(popisek) + QStringLiteral(": ([0-9.]+)")).match(text);
    return m.hasMatch() ? m.captured(1).toDouble() : -1;
}

void BM_LoadAndCompute(benchmark::State& state)
{
    const Jednotka& j = Generovana(int(state.range(0)));
    long radku = 0;
    const double surove = SurovehoCteni(j.data, radku);
    double nacteni = 0, vypocet = 0, pamet = 0;
    for (auto _ : state) {
        QProcess p;
        p.start(QStringLiteral(LHP_COMPUTE_UNIT_PROGRAM),
                {QStringLiteral("--stats"), QStringLiteral("--program-folder"), j.program, j.data});
        p.waitForFinished(-1);
        const QString chyby = QString::fromUtf8(p.readAllStandardError());
        if (p.exitCode() != 0) {
            static std::string duvod;
            duvod = chyby.right(400).toStdString();
            state.SkipWithError(duvod.c_str());
            return;
        }
        nacteni = Cislo(chyby, "Načtení");
        vypocet = Cislo(chyby, "Výpočet");
        pamet = Cislo(chyby, "Nejvyšší paměť");
    }
    state.counters["stands"] = j.porostu;
    state.counters["raw_s"] = surove;
    state.counters["load_s"] = nacteni;
    state.counters["compute_s"] = vypocet;
    state.counters["ratio"] = surove > 0 ? (nacteni + vypocet) / surove : 0;
    state.counters["peak_MiB"] = pamet;
}
BENCHMARK(BM_LoadAndCompute)->Arg(100)->Arg(200)->Unit(benchmark::kMillisecond)->Iterations(3);

}  // namespace

BENCHMARK_MAIN();
