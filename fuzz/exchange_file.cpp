// Exchange-standard files. The bytes are read as a data file in the callers'
// loop, once in whole blocks and once in blocks of 7 characters, then in the
// index pass (split up to ODD, end by the line count) with a return to each
// stored line start; the same bytes are read as a code-list file. Checked on
// the way: the values never depend on the block size, no value is longer
// than 2000 characters, and a return to a line start reads that line again.
#include "fuzz/FuzzSupport.h"
#include "framework/ValueLists.h"
#include "sources/PrenasecZeStandardu.h"

#include <cstdio>
#include <cstdlib>
#include <vector>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "exchange_file: %s\n", what);
        std::abort();
    }
}

template <class Reader>
QStringList Values(Reader& r)
{
    QStringList out;
    TStringListElement* n = r.NosicHlavicka();
    for (int32_t i = 0; i < n->GetCount(); ++i)
        out << n->GetString(i);
    return out;
}

template <class Reader>
std::vector<QStringList> ReadAll(Reader& r)
{
    std::vector<QStringList> out;
    while (!r.Konec()) {
        r.NactiRadek();
        if (r.Konec())
            break;
        out.push_back(Values(r));
    }
    return out;
}

void DataFile(const QString& path)
{
    Owned<TPrenasecZeStandarduData> whole(TPrenasecZeStandarduData::Create(path));
    Owned<TPrenasecZeStandarduData> small(TPrenasecZeStandarduData::Create(path, 7));
    const std::vector<QStringList> lines = ReadAll(*whole);
    Check(lines == ReadAll(*small), "values depend on the block size");
    for (const QStringList& l : lines)
        for (const QString& v : l)
            Check(v.size() <= TPrenasecZeStandarduData::kMaxDelkaHodnoty, "value longer than 2000 characters");
    (void)whole->CisloOddeleni();
    for (int k = 0; k < lhp::standard::kPocetZnamychPoli; ++k)
        (void)whole->GetStringPodleHodnotyVListu(k);

    // The index pass and the return to stored line starts.
    Owned<TPrenasecZeStandarduData> index(TPrenasecZeStandarduData::Create(path, 7));
    index->cistJenPoODD = true;
    index->konecJenDleRadku = true;
    std::vector<int32_t> starts;
    while (!index->Konec()) {
        index->NactiRadek();
        if (index->Konec())
            break;
        starts.push_back(index->SeekRadku);
        (void)index->CisloOddeleni();
    }
    index->cistJenPoODD = false;
    index->konecJenDleRadku = false;
    for (size_t i = 0; i < starts.size() && i < 16; ++i) {
        index->NastavPozici(starts[i]);
        index->CisloNactenehoRadku = 0;
        index->NactiRadek();
        if (index->Konec())
            continue;
        const QStringList again = Values(*index);
        index->NastavPozici(starts[i]);
        index->CisloNactenehoRadku = 0;
        index->NactiRadek();
        Check(Values(*index) == again, "a line read twice from its start differs");
    }
    index->NastavPozici(index->DelkaSouboru());
    index->NactiRadek();
    Check(index->Konec(), "no end at the end of the file");
}

void CodeListFile(const QString& path)
{
    Owned<TPrenasecZeStandarduCiselnik> r(TPrenasecZeStandarduCiselnik::Create(path));
    (void)ReadAll(*r);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QByteArray bytes = lhp::fuzz::Bytes(data, size);
        const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("PP.FST"), bytes);
        DataFile(path);
        CodeListFile(path);
    });
}
