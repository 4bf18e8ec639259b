// Conditions of the expression language: parsing and evaluating a long sum
// (a rule generated from a table of many terms) and a typical stand rule,
// each read from a record's published properties.
#include "framework/E_Class.h"
#include "framework/Startup.h"
#include "script/Startup.h"
#include "script/creacond.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>

namespace {

// A stand record with the properties a stand rule reads.
class TBenchPorost : public TOwnerEntity {
    LHP_CLASS(TBenchPorost, TOwnerEntity)
public:
    // Binds each property name to its field so that a condition can read the record's values;
    // kStandRule refers to all five.
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.Add("Druh", TypeInfos::String).Field<&TBenchPorost::FDruh>();
        p.Add("Vek", TypeInfos::Integer).Field<&TBenchPorost::FVek>();
        p.Add("Zakm", TypeInfos::Integer).Field<&TBenchPorost::FZakm>();
        p.Add("Plocha", TypeInfos::Double).Field<&TBenchPorost::FPlocha>();
        p.Add("Nazev", TypeInfos::String).Field<&TBenchPorost::FNazev>();
    }

    // The defaults make kStandRule hold: DRUH is SM, VEK 85 >= 40, ZAKM 7 * 10 = 70 > 50, PLOCHA
    // 2.75 / 2 = 1.375 < 10, and NAZEV lacks 'holina'.
    QString FDruh = QStringLiteral("SM");
    int32_t FVek = 85;
    int32_t FZakm = 7;
    double FPlocha = 2.75;
    QString FNazev = QStringLiteral("Smrkový porost 12a");
};
LHP_IMPLEMENT_CLASS(TBenchPorost, TOwnerEntity, "ConditionBenchmark", &TBenchPorost::DeclareProperties)

const QString kStandRule = QStringLiteral(
    "(DRUH = 'SM' OR DRUH = 'JD') AND VEK >= 40 AND ZAKM * 10 > 50 AND PLOCHA / 2 < 10 "
    "AND NOT (NAZEV CONTAINSTEXT 'holina')");

// "VEK + 1 + VEK + 2 + ... > 0" with the given number of terms, half of them
// read from the record.
QString LongSum(int64_t terms)
{
    QString text;
    // A rough size, about eight characters per term: 1000 terms reserve 8000 characters.
    text.reserve(static_cast<qsizetype>(terms) * 8);
    for (int64_t i = 0; i < terms; ++i) {
        if (i > 0)
            text += QStringLiteral(" + ");
        // Even indices read the record and odd ones are their own index, giving "VEK + 1 + VEK + 3
        // + ..."; with VEK at 85 every term is positive, so the sum holds.
        text += i % 2 == 0 ? QStringLiteral("VEK") : QString::number(i);
    }
    text += QStringLiteral(" > 0");
    return text;
}

void BM_ParseLongSum(benchmark::State& state)
{
    const QString text = LongSum(state.range(0));
    for (auto _ : state) {
        // Only parsing is timed; the destruction is paused out of the measurement, which
        // BM_FreeLongSum times on its own.
        Owned<TElement> condition(CreateCondition(text));
        benchmark::DoNotOptimize(condition.get());
        state.PauseTiming();
        condition.reset();
        state.ResumeTiming();
    }
    // Counts terms rather than conditions, so the rate reads as terms per second.
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ParseLongSum)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_FreeLongSum(benchmark::State& state)
{
    const QString text = LongSum(state.range(0));
    for (auto _ : state) {
        state.PauseTiming();
        // The reverse of BM_ParseLongSum: the parse is paused and only the freeing of the parsed
        // tree is timed.
        Owned<TElement> condition(CreateCondition(text));
        state.ResumeTiming();
        condition.reset();
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_FreeLongSum)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_EvaluateLongSum(benchmark::State& state)
{
    Owned<TBenchPorost> porost(new TBenchPorost());
    // Parsed once outside the loop, so each iteration times only the evaluation against the
    // record.
    Owned<TElement> condition(CreateCondition(LongSum(state.range(0))));
    for (auto _ : state)
        if (!ConditionHolds(porost.get(), condition.get()))
            state.SkipWithError("the sum does not hold");
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_EvaluateLongSum)->Arg(1000)->Arg(2000)->Arg(10000)->Unit(benchmark::kMillisecond);

void BM_ParseStandRule(benchmark::State& state)
{
    for (auto _ : state) {
        Owned<TElement> condition(CreateCondition(kStandRule));
        benchmark::DoNotOptimize(condition.get());
    }
}
BENCHMARK(BM_ParseStandRule)->Unit(benchmark::kMicrosecond);

void BM_EvaluateStandRule(benchmark::State& state)
{
    Owned<TBenchPorost> porost(new TBenchPorost());
    Owned<TElement> condition(CreateCondition(kStandRule));
    for (auto _ : state)
        if (!ConditionHolds(porost.get(), condition.get()))
            state.SkipWithError("the stand rule does not hold");
}
BENCHMARK(BM_EvaluateStandRule)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv)
{
    // Both startups run before any benchmark, because each benchmark creates conditions and the
    // stand record's class is declared through the framework.
    QCoreApplication app(argc, argv);
    lhp::StartupFramework();
    lhp::StartupScript();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
