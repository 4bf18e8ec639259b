// Reading a 100,000-row Paradox table through the dataset layer: open (the
// whole table into memory, in key order) and one walk over every row.
#include "platform/DatasetFactory.h"
#include "tests/support/ParadoxFixture.h"

#include <benchmark/benchmark.h>

#include <QFile>
#include <QTemporaryDir>

namespace {

constexpr int kRows = 100000;

const QString& TablePath()
{
    static QTemporaryDir dir;
    static const QString path = [] {
        lhp::test::ParadoxFixture f{QStringLiteral("ID:N, VAZBA:N, N_DRUH_VYKONU:S, TEXT:A30, PLOCHA:N, POCET:I"), 1, 1250,
                                    QString(), {}};
        f.rows.reserve(kRows);
        for (int i = 0; i < kRows; ++i)
            f.rows.push_back({double(i), double(i / 7), i % 40, QStringLiteral("porost č. %1").arg(i), i * 0.25, i});
        return lhp::test::WriteParadoxFixture(dir.filePath(QStringLiteral("VELKA.DB")), f);
    }();
    return path;
}

void BM_ReadParadoxTable(benchmark::State& state)
{
    const QString path = TablePath();
    double sum = 0;
    for (auto _ : state) {
        auto t = lhp::NewTable(path);
        t->SetReadOnly(true);
        t->Open();
        lhp::Field& plocha = t->FieldByName(QStringLiteral("PLOCHA"));
        lhp::Field& text = t->FieldByName(QStringLiteral("TEXT"));
        for (t->First(); !t->Eof(); t->Next())
            sum += plocha.AsFloat() + text.AsString().size();
        t->Close();
    }
    benchmark::DoNotOptimize(sum);
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_ReadParadoxTable)->Unit(benchmark::kMillisecond);

// One changed row written back: the whole table into new files with its
// primary index, then renamed over the old ones.
void BM_FlushParadoxTable(benchmark::State& state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("KOPIE.DB"));
    QFile::copy(TablePath(), path);
    auto t = lhp::NewTable(path);
    t->Open();
    int i = 0;
    for (auto _ : state) {
        t->Edit();
        t->FieldByName(QStringLiteral("POCET")).SetAsInteger(++i);
        t->Post();
        t->FlushBuffers();
    }
    state.SetItemsProcessed(state.iterations() * kRows);
}
BENCHMARK(BM_FlushParadoxTable)->Unit(benchmark::kMillisecond);

}  // namespace
