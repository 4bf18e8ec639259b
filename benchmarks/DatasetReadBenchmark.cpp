// Reading 20-field tables of 100,000 and 1,000,000 rows through the dataset
// layer, beside the same read through the library alone (pxlib for Paradox,
// the sqlite3 C API stepping every column for SQLite), in the same run.
//
// Each benchmark reports rows per second and, as counters, the peak memory
// per row while the table is open and read ("peak_B_per_row", the growth of
// the resident set over the run of one open and walk, and "peak_x_file", the
// same as a multiple of the file's size); the closing lines give the layer's
// time as a ratio to the library's read (CPU time, which a busy machine
// disturbs less than wall time). The tables are generated once
// into $LHP_BENCH_DIR (default: /tmp/lhp_bench_datasets) and kept there, so
// that runs before and after a change read the same files.
#include "platform/DatasetFactory.h"
#include "platform/SqliteDatabase.h"
#include "platform/TextCodec.h"

#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

extern "C" {
#include <paradox.h>
}
#include <sqlite3.h>

#include <malloc.h>

#include <cstdio>
#include <cstring>
#include <fstream>
#include <map>
#include <string>

namespace {

// ---------------------------------------------------------------- the tables

struct Column {
    // Each column is described once for both stores: the name and pxlib type with its byte width
    // for the Paradox record, and the SQL type for the SQLite table.
    const char* name;
    char pxType;
    int length;
    const char* sqlType;
};

// The order here fixes the field order of both tables; ParadoxTablePath writes the fields in this
// order with its own hard-coded widths, and SqliteTablePath binds them in this order, so a change
// here needs both changed. The widths sum to 202 bytes.
constexpr Column kColumns[] = {
    {"ID", pxfNumber, 8, "INTEGER"},      {"VAZBA", pxfNumber, 8, "INTEGER"},  {"KOD", pxfShort, 2, "SMALLINT"},
    {"POCET", pxfLong, 4, "INTEGER"},     {"DATUM", pxfDate, 4, "DATE"},       {"PLATNY", pxfLogical, 1, "BOOLEAN"},
    {"NAZEV", pxfAlpha, 40, "VARCHAR(40)"}, {"POPIS", pxfAlpha, 40, "VARCHAR(40)"}, {"ODD", pxfAlpha, 4, "VARCHAR(4)"},
    {"DIL", pxfAlpha, 2, "VARCHAR(2)"},   {"POR", pxfAlpha, 1, "VARCHAR(1)"},  {"PSK", pxfAlpha, 6, "VARCHAR(6)"},
    {"PLOCHA", pxfNumber, 8, "REAL"},     {"ZASOBA", pxfNumber, 8, "REAL"},    {"VYSKA", pxfNumber, 8, "REAL"},
    {"TLOUSTKA", pxfNumber, 8, "REAL"},   {"CENA", pxfCurrency, 8, "REAL"},    {"ROK", pxfLong, 4, "INTEGER"},
    {"TEXT", pxfAlpha, 30, "VARCHAR(30)"}, {"DRUH", pxfAlpha, 8, "VARCHAR(8)"},
};
constexpr int kFieldCount = int(std::size(kColumns));
// Subtracted from a date's Julian day to give the integer stored in a Paradox date field.
constexpr qint64 kParadoxDateOffset = 1721425;

// The values of row `i`, as Windows-1250 bytes for the texts.
struct RowValues {
    double id, vazba;
    int kod, pocet;
    QDate datum;
    bool platny;
    QByteArray nazev, popis, odd, dil, por, psk;
    double plocha, zasoba, vyska, tloustka, cena;
    int rok;
    QByteArray text, druh;
};

// Depends on i alone, so both stores hold the same rows and each generation repeats the last. For
// i = 10: id 11, vazba 2, kod 10, platny true, dil "e", por "a", psk "10a", druh "BK".
RowValues ValuesOf(int i)
{
    RowValues v;
    v.id = i + 1;
    v.vazba = (i / 7) + 1;
    v.kod = i % 40;
    v.pocet = i;
    v.datum = QDate(2020, 1, 1).addDays(i % 3000);
    v.platny = i % 3 != 0;
    v.nazev = QByteArray("porost \xe8. ") + QByteArray::number(i);  // "č" in Windows-1250
    v.popis = QByteArray("\x8e\xef\xe1r nad S\xe1zavou, d\xedlec ") + QByteArray::number(i % 977);
    v.odd = QByteArray::number(i % 500);
    v.dil = QByteArray(1, char('a' + i % 6));
    v.por = QByteArray(1, char('a' + i % 10));
    v.psk = QByteArray::number(i % 99) + "a";
    v.plocha = i * 0.25;
    v.zasoba = i % 1000 * 1.5;
    v.vyska = 10 + i % 25;
    v.tloustka = 12 + i % 40 * 0.5;
    v.cena = i % 10000 * 12.5;
    v.rok = 1900 + i % 120;
    v.text = "JS " + QByteArray::number(i % 90) + ", BO " + QByteArray::number(i % 10);
    v.druh = i % 2 ? "SM" : "BK";
    return v;
}

QString BenchDir()
{
    const QString dir = qEnvironmentVariableIsSet("LHP_BENCH_DIR") ? qEnvironmentVariable("LHP_BENCH_DIR")
                                                                   : QStringLiteral("/tmp/lhp_bench_datasets");
    // Runs on every call; mkpath succeeds when the folder already exists.
    QDir().mkpath(dir);
    return dir;
}

// A keyed Paradox table (ID): the header from pxlib, the data blocks laid
// out here with pxlib's value encoders (pxlib's own record writer re-reads
// the file for every record, which takes an hour for a million rows).
QString ParadoxTablePath(int rows)
{
    // An existing file is reused as it stands, so a change to ValuesOf or kColumns takes effect
    // only after the folder is cleared.
    const QString path = BenchDir() + QStringLiteral("/VELKA%1.DB").arg(rows);
    if (QFileInfo::exists(path))
        return path;
    pxdoc_t* px = PX_new();
    auto* pf = static_cast<pxfield_t*>(px->malloc(px, sizeof(pxfield_t) * kFieldCount, "fields"));
    for (int i = 0; i < kFieldCount; ++i) {
        pf[i].px_fname = PX_strdup(px, kColumns[i].name);
        pf[i].px_ftype = kColumns[i].pxType;
        pf[i].px_flen = kColumns[i].length;
        pf[i].px_fdc = 0;
    }
    // A 256 KiB in-memory stream receives the header pxlib writes; its first headerSize bytes are
    // copied over the file's start once the counts are known.
    std::vector<char> head(size_t(1) << 18);
    FILE* headStream = fmemopen(head.data(), head.size(), "w+");
    if (PX_create_fp(px, pf, kFieldCount, headStream, pxfFileTypIndexDB) < 0)
        qFatal("cannot create %s", qPrintable(path));
    PX_set_value(px, "codepage", 1250);
    // The first field, ID, is the key, matching the keyed table type passed to PX_create_fp.
    PX_set_value(px, "numprimkeys", 1);
    pxhead_t* h = px->px_head;
    // The block size comes in KiB from the header. Were it 4, a block would be 4096 bytes, holding
    // (4096 - 6) / 202 = 20 records, and 100000 rows would take 5000 blocks.
    const int headerSize = h->px_headersize, blockSize = h->px_maxtablesize * 0x400, recordSize = h->px_recordsize;
    const int perBlock = (blockSize - 6) / recordSize;
    const int blocks = (rows + perBlock - 1) / perBlock;
    const QString tmp = path + QStringLiteral(".tmp");
    QFile out(tmp);
    if (!out.open(QIODevice::WriteOnly | QIODevice::Truncate))
        qFatal("cannot write %s", qPrintable(tmp));
    // Placeholder for the header, overwritten once all the blocks are written.
    out.write(QByteArray(headerSize, '\0'));
    std::vector<char> block(static_cast<size_t>(blockSize), 0);
    // Writes v as a little-endian 16-bit value.
    const auto put16 = [](char* at, int v) { at[0] = char(v & 0xFF); at[1] = char((v >> 8) & 0xFF); };
    for (int b = 0; b < blocks; ++b) {
        std::fill(block.begin(), block.end(), 0);
        // Every block is full except possibly the last, which takes the rows left over.
        const int first = b * perBlock, count = std::min(perBlock, rows - first);
        // The block header: the next block's 1-based number, 0 on the last block; the previous
        // block's number, 0 on the first; and the offset of the block's last record.
        put16(block.data(), b + 1 < blocks ? b + 2 : 0);
        put16(block.data() + 2, b);
        put16(block.data() + 4, (count - 1) * recordSize);
        for (int r = 0; r < count; ++r) {
            const RowValues v = ValuesOf(first + r);
            char* d = block.data() + 6 + r * recordSize;
            // Copies at most len bytes; a shorter text keeps the zeros left by the fill, a longer
            // one is cut, and d always moves past the field's full width.
            const auto text = [&](const QByteArray& s, int len) { std::memcpy(d, s.constData(), size_t(std::min<qsizetype>(len, s.size()))); d += len; };
            PX_put_data_double(px, d, 8, v.id); d += 8;
            PX_put_data_double(px, d, 8, v.vazba); d += 8;
            PX_put_data_short(px, d, 2, short(v.kod)); d += 2;
            PX_put_data_long(px, d, 4, v.pocet); d += 4;
            // Dates are stored as the day count from kParadoxDateOffset.
            PX_put_data_long(px, d, 4, int(v.datum.toJulianDay() - kParadoxDateOffset)); d += 4;
            PX_put_data_byte(px, d, 1, v.platny ? 1 : 0); d += 1;
            text(v.nazev, 40); text(v.popis, 40); text(v.odd, 4); text(v.dil, 2); text(v.por, 1); text(v.psk, 6);
            PX_put_data_double(px, d, 8, v.plocha); d += 8;
            PX_put_data_double(px, d, 8, v.zasoba); d += 8;
            PX_put_data_double(px, d, 8, v.vyska); d += 8;
            PX_put_data_double(px, d, 8, v.tloustka); d += 8;
            PX_put_data_double(px, d, 8, v.cena); d += 8;
            PX_put_data_long(px, d, 4, v.rok); d += 4;
            text(v.text, 30); text(v.druh, 8);
        }
        out.write(block.data(), blockSize);
    }
    // The counts are known only now; an empty table gets first block 0.
    h->px_numrecords = rows;
    h->px_fileblocks = blocks;
    h->px_firstblock = blocks > 0 ? 1 : 0;
    h->px_lastblock = blocks;
    PX_set_value(px, "codepage", 1250);  // writes the header once more with the counts
    PX_close(px);
    PX_delete(px);
    // Flushed so that the header pxlib wrote during PX_close is in the buffer before it is copied.
    fflush(headStream);
    out.seek(0);
    out.write(head.data(), headerSize);
    out.close();
    fclose(headStream);
    // Built under a .tmp name and renamed last, so an interrupted run never leaves a partial file
    // under the name the existence check looks for.
    QFile::rename(tmp, path);
    return path;
}

QString SqliteTablePath(int rows)
{
    // Cached like the Paradox table: an existing file is reused unchanged.
    const QString path = BenchDir() + QStringLiteral("/velka%1.sqlite").arg(rows);
    if (QFileInfo::exists(path))
        return path;
    const QString tmp = path + QStringLiteral(".tmp");
    // Removes the file of an interrupted run, so that creating the table does not meet an existing
    // one.
    QFile::remove(tmp);
    sqlite3* db = nullptr;
    sqlite3_open(QFile::encodeName(tmp).constData(), &db);
    std::string create = "create table VELKA (";
    std::string insert = "insert into VELKA values (";
    for (int i = 0; i < kFieldCount; ++i) {
        // For example "create table VELKA (ID INTEGER PRIMARY KEY,VAZBA INTEGER,KOD SMALLINT,...".
        create += std::string(i ? "," : "") + kColumns[i].name + " " + kColumns[i].sqlType
                  + (i == 0 ? " PRIMARY KEY" : "");
        insert += i ? ",?" : "?";
    }
    sqlite3_exec(db, (create + ")").c_str(), nullptr, nullptr, nullptr);
    // One transaction around every insert, rather than a commit per row.
    sqlite3_exec(db, "begin", nullptr, nullptr, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, (insert + ")").c_str(), -1, &st, nullptr);
    for (int r = 0; r < rows; ++r) {
        const RowValues v = ValuesOf(r);
        int k = 0;
        // The Windows-1250 texts are stored as UTF-8; SQLITE_TRANSIENT makes SQLite copy the
        // bytes, since u ends with the lambda.
        const auto text = [&](const QByteArray& cp1250) {
            const QByteArray u = lhp::Decode(cp1250, lhp::Codepage::Windows1250).toUtf8();  // the Czech letters
            sqlite3_bind_text(st, ++k, u.constData(), int(u.size()), SQLITE_TRANSIENT);
        };
        // k runs 1 to 20 in kColumns order; each bind must keep its place.
        sqlite3_bind_int64(st, ++k, qint64(v.id));
        sqlite3_bind_int64(st, ++k, qint64(v.vazba));
        sqlite3_bind_int(st, ++k, v.kod);
        sqlite3_bind_int(st, ++k, v.pocet);
        // Dates are stored as ISO text, "2020-01-01" for row 0.
        const QByteArray date = v.datum.toString(Qt::ISODate).toUtf8();
        sqlite3_bind_text(st, ++k, date.constData(), int(date.size()), SQLITE_TRANSIENT);
        sqlite3_bind_int(st, ++k, v.platny);
        text(v.nazev); text(v.popis); text(v.odd); text(v.dil); text(v.por); text(v.psk);
        sqlite3_bind_double(st, ++k, v.plocha);
        sqlite3_bind_double(st, ++k, v.zasoba);
        sqlite3_bind_double(st, ++k, v.vyska);
        sqlite3_bind_double(st, ++k, v.tloustka);
        sqlite3_bind_double(st, ++k, v.cena);
        sqlite3_bind_int(st, ++k, v.rok);
        text(v.text); text(v.druh);
        sqlite3_step(st);
        // Reset so the same prepared statement serves the next row, whose binds replace these.
        sqlite3_reset(st);
    }
    sqlite3_finalize(st);
    sqlite3_exec(db, "commit", nullptr, nullptr, nullptr);
    sqlite3_close(db);
    QFile::rename(tmp, path);
    return path;
}

// ---------------------------------------------------------------- memory

qint64 StatusKiB(const char* key)
{
    // Takes the number after the key and its separator, e.g. "VmRSS:   12345 kB" gives 12345 (kB);
    // returns 0 when the key is absent.
    std::ifstream f("/proc/self/status");
    std::string line;
    const size_t n = std::strlen(key);
    while (std::getline(f, line))
        if (line.compare(0, n, key) == 0)
            return std::stoll(line.substr(n + 1));
    return 0;
}

// Measures the peak growth of the resident set over `run`, in bytes: the
// high-water mark is reset first (clear_refs "5"), and freed heap is given
// back so that it is not counted as already resident.
template <typename F>
qint64 PeakGrowth(F&& run)
{
    // Freed heap is returned first, so the baseline counts only memory in use.
    malloc_trim(0);
    if (FILE* f = std::fopen("/proc/self/clear_refs", "w")) {
        std::fputs("5", f);
        std::fclose(f);
    }
    const qint64 before = StatusKiB("VmRSS:");
    run();
    // The high-water mark since the reset, less the starting resident set.
    const qint64 peak = StatusKiB("VmHWM:");
    malloc_trim(0);
    return (peak - before) * 1024;
}

template <typename F>
void Measure(benchmark::State& state, qint64 fileBytes, F&& readAll)
{
    const int rows = int(state.range(0));
    double sum = 0;
    // One extra read outside the timed loop measures memory alone, so the memory reads never
    // disturb the timings.
    const qint64 peak = PeakGrowth([&] { sum += readAll(); });
    for (auto _ : state)
        sum += readAll();
    benchmark::DoNotOptimize(sum);
    // Items are rows, so the report gives rows per second.
    state.SetItemsProcessed(state.iterations() * rows);
    state.counters["peak_B_per_row"] = double(peak) / rows;
    state.counters["peak_x_file"] = double(peak) / double(fileBytes);
}

// ---------------------------------------------------------------- Paradox

// One walk over the open dataset reading every field of every row.
double ReadEveryField(lhp::Dataset& d)
{
    // Field pointers are taken once, so the row loop makes no Fields(i) lookups.
    std::vector<lhp::Field*> fields;
    for (int i = 0; i < d.FieldCount(); ++i)
        fields.push_back(&d.Fields(i));
    double sum = 0;
    for (d.First(); !d.Eof(); d.Next()) {
        for (lhp::Field* f : fields) {
            // Each value is folded into the sum by its type (a text's length, a date's day, every
            // other type as a float), so no read can be skipped as unused.
            switch (f->DataType()) {
            case lhp::FieldType::String: sum += double(f->AsString().size()); break;
            case lhp::FieldType::Date: sum += double(f->AsDateTime().date().day()); break;
            default: sum += f->AsFloat(); break;
            }
        }
    }
    return sum;
}

double ReadThroughLayer(const QString& path)
{
    auto t = lhp::NewTable(path);
    // Set before Open, so the table is opened for reading only.
    t->SetReadOnly(true);
    t->Open();
    const double sum = ReadEveryField(*t);
    t->Close();
    return sum;
}

double ReadThroughPxlib(const QString& path)
{
    pxdoc_t* px = PX_new();
    PX_open_file(px, QFile::encodeName(path).constData());
    const int nf = PX_get_num_fields(px);
    pxfield_t* pf = PX_get_fields(px);
    // One record buffer, reused for every row.
    std::vector<char> rec(size_t(PX_get_recordsize(px)));
    const int n = PX_get_num_records(px);
    double sum = 0;
    for (int r = 0; r < n; ++r) {
        PX_get_record(px, r, rec.data());
        const char* d = rec.data();
        for (int i = 0; i < nf; ++i) {
            // pxlib's value readers take a non-const pointer.
            char* data = const_cast<char*>(d);
            switch (pf[i].px_ftype) {
            case pxfAlpha: {
                char* s = nullptr;
                // The text comes back in memory from the document's allocator and is given back
                // through px->free; a text that yields nothing adds nothing.
                if (PX_get_data_alpha(px, data, pf[i].px_flen, &s) > 0 && s) {
                    sum += double(std::strlen(s));
                    px->free(px, s);
                }
                break;
            }
            case pxfShort: { short v = 0; PX_get_data_short(px, data, 2, &v); sum += v; break; }
            case pxfLong:
            // Long and date fields are both 4-byte integers.
            case pxfDate: { long v = 0; PX_get_data_long(px, data, 4, &v); sum += double(v); break; }
            case pxfLogical: { char v = 0; PX_get_data_byte(px, data, 1, &v); sum += v; break; }
            // Covers pxfNumber and pxfCurrency, both 8-byte values.
            default: { double v = 0; PX_get_data_double(px, data, 8, &v); sum += v; break; }
            }
            // Fields lie back to back in field order, each px_flen bytes wide.
            d += pf[i].px_flen;
        }
    }
    PX_close(px);
    PX_delete(px);
    return sum;
}

void BM_Paradox_Layer(benchmark::State& state)
{
    const QString path = ParadoxTablePath(int(state.range(0)));
    Measure(state, QFileInfo(path).size(), [&] { return ReadThroughLayer(path); });
}

void BM_Paradox_Pxlib(benchmark::State& state)
{
    const QString path = ParadoxTablePath(int(state.range(0)));
    Measure(state, QFileInfo(path).size(), [&] { return ReadThroughPxlib(path); });
}

// ---------------------------------------------------------------- SQLite

double ReadSqliteThroughLayer(const QString& path)
{
    lhp::SqliteConnection c;
    c.Params() << QStringLiteral("DriverID=SQLite") << QStringLiteral("Database=") + path;
    c.Open();
    auto q = lhp::NewQuery(&c);
    q->SetSQL(QStringLiteral("select * from VELKA"));
    q->Open();
    const double sum = ReadEveryField(*q);
    q->Close();
    return sum;
}

double ReadSqliteThroughCApi(const QString& path)
{
    sqlite3* db = nullptr;
    sqlite3_open_v2(QFile::encodeName(path).constData(), &db, SQLITE_OPEN_READONLY, nullptr);
    sqlite3_stmt* st = nullptr;
    sqlite3_prepare_v2(db, "select * from VELKA", -1, &st, nullptr);
    const int n = sqlite3_column_count(st);
    double sum = 0;
    while (sqlite3_step(st) == SQLITE_ROW) {
        for (int i = 0; i < n; ++i) {
            switch (sqlite3_column_type(st, i)) {
            case SQLITE_INTEGER: sum += double(sqlite3_column_int64(st, i)); break;
            case SQLITE_FLOAT: sum += sqlite3_column_double(st, i); break;
            // The text is fetched before its size, so the size counted is that of its UTF-8 form.
            case SQLITE_TEXT: sqlite3_column_text(st, i); sum += sqlite3_column_bytes(st, i); break;
            default: break;
            }
        }
    }
    sqlite3_finalize(st);
    sqlite3_close(db);
    return sum;
}

void BM_Sqlite_Layer(benchmark::State& state)
{
    const QString path = SqliteTablePath(int(state.range(0)));
    Measure(state, QFileInfo(path).size(), [&] { return ReadSqliteThroughLayer(path); });
}

void BM_Sqlite_CApi(benchmark::State& state)
{
    const QString path = SqliteTablePath(int(state.range(0)));
    Measure(state, QFileInfo(path).size(), [&] { return ReadSqliteThroughCApi(path); });
}

// The fixed iteration count puts "/iterations:3" into each run name, which RatioReporter's lookups
// expect; changing it here needs those names changed too.
BENCHMARK(BM_Paradox_Pxlib)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Paradox_Layer)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sqlite_CApi)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(BM_Sqlite_Layer)->Arg(100000)->Arg(1000000)->Unit(benchmark::kMillisecond)->Iterations(3);

// The console report, followed by the layer's time as a ratio to the
// library's read of the same table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    // Keeps each run's CPU time under its full name for Finalize.
    void ReportRuns(const std::vector<Run>& runs) override
    {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& r : runs)
            times_[r.benchmark_name()] = r.GetAdjustedCPUTime();
    }
    void Finalize() override
    {
        ConsoleReporter::Finalize();
        // Each layer benchmark is paired with the library read of the same store.
        const std::pair<const char*, const char*> pairs[] = {{"BM_Paradox_Layer", "BM_Paradox_Pxlib"},
                                                              {"BM_Sqlite_Layer", "BM_Sqlite_CApi"}};
        for (const auto& [layer, library] : pairs)
            for (const char* rows : {"100000", "1000000"}) {
                // Keys such as "BM_Paradox_Layer/100000/iterations:3". A ratio is printed only
                // when both runs exist (a filter may leave one out) and the library's time is
                // above zero: 300 ms against 100 ms prints "3.00 x".
                const auto a = times_.find(std::string(layer) + "/" + rows + "/iterations:3");
                const auto b = times_.find(std::string(library) + "/" + rows + "/iterations:3");
                if (a != times_.end() && b != times_.end() && b->second > 0)
                    std::printf("%s/%s: %.2f x %s\n", layer, rows, a->second / b->second, library);
            }
    }

private:
    std::map<std::string, double> times_;
};

}  // namespace

int main(int argc, char** argv)
{
    // Without TZ the C library looks at /etc/localtime on every local time
    // (each AsDateTime); a set zone reads it once.
    if (!qEnvironmentVariableIsSet("TZ"))
        qputenv("TZ", "Europe/Prague");
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    // The reporter prints the console report and then the ratios.
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();
    return 0;
}
