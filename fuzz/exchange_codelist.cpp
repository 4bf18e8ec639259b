// Exchange-standard code-list and owner files read into fresh sets: the
// bytes as a code-list file into the management-set list and the
// forest-manager list, and as an owners file into the owners. Checked on
// the way: every element added is named by a line number.
#include "fuzz/FuzzSupport.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/Majetky.h"
#include "sources/NacteniZeStandardu.h"

#include <cstdio>
#include <cstdlib>
#include <type_traits>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "exchange_codelist: %s\n", what);
        std::abort();
    }
}

void NamedByLines(TLesniMnozina& set)
{
    for (int32_t i = 0; i < set.GetCount(); ++i) {
        bool ok = false;
        const int32_t n = set.Get(i)->GetName().toInt(&ok);
        Check(ok && n > 0, "an element not named by its line number");
    }
}

template <class Set>
void IntoFreshSet(const QString& path)
{
    Owned<Set> set(new Set);
    try {
        if constexpr (std::is_same_v<Set, TmajetkyMN>)
            NactiMajetkyZeStandardu(path, set.get());
        else
            NactiCiselnikZeStandardu(path, set.get());
    } catch (const Exception&) {
    }
    NamedByLines(*set);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("Cis_051.FST"), lhp::fuzz::Bytes(data, size));
        IntoFreshSet<TCisHsMN>(path);
        IntoFreshSet<TOLHMN>(path);
        IntoFreshSet<TmajetkyMN>(path);
    });
}
