// The management-set overview report "PHS.POM": the bytes read as the
// report of the work folder into fresh records. Checked on the way: the
// number of sets stays within the set list, and a report read to its end
// leaves the end mark after the last set.
#include "fuzz/FuzzSupport.h"
#include "storage/TypyDelf.h"

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "phs_pom: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        lhp::fuzz::WriteWorkFile(QStringLiteral("PHS.POM"), lhp::fuzz::Bytes(data, size));
        VytvorZaznamyPrehleduPHS();
        const TPrehledPHS& p = PrehledPHS();
        try {
            NactiPHSPom(lhp::fuzz::WorkFolder());
        } catch (const Exception&) {
            Check(p.pocetHS >= 0 && p.pocetHS <= lhp::kMaxHS, "number of sets outside the set list");
            throw;
        }
        Check(p.pocetHS >= 0 && p.pocetHS <= lhp::kMaxHS, "number of sets outside the set list");
        Check(p.seznhs->a[p.pocetHS + 1] == lhp::kKonecSeznamuHS, "no end mark after the last set");
    });
}
