// The per-unit settings file "identifi.ini" of a catalogue item: the input
// is the file of an auxiliary folder, read into a fresh item. Checked on the
// way: the raster list ends at its first gap, every non-empty raster colour
// reads with one leading "$", the print colour reads as one of its names,
// and a map folder never leaves the kind of map data empty.
#include "fuzz/FuzzSupport.h"
#include "model/Startup.h"
#include "sources/ESeznCelk.h"
#include "sources/Startup.h"
#include "storage/Startup.h"
#include "rules/Startup.h"

#include <QDir>

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "catalogue_item: %s\n", what);
        std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        static const bool spusteno = [] {
            lhp::StartupModel();
            lhp::StartupRules();
            lhp::StartupStorage();
            lhp::StartupSources();
            return true;
        }();
        (void)spusteno;
        const QString slozka = lhp::fuzz::WorkFolder() + QStringLiteral("/1_1.pom");
        QDir().mkpath(slozka);
        lhp::fuzz::WriteWorkFile(QStringLiteral("1_1.pom/identifi.ini"), lhp::fuzz::Bytes(data, size));
        Owned<TpolozkaSeznamuCelku> p(new TpolozkaSeznamuCelku);
        p->SetAdresarPomDat_SC(slozka);
        p->NactizAdresarePomDat();

        Check(!p->GetAdresarSpolecnychPomDat_SC().isEmpty(), "no shared folder");
        TAdresarRastruMN* rastry = p->GetAdresarRastruMN();
        for (int32_t i = 0; i < rastry->GetCount(); ++i) {
            TAdresarRastru* r = rastry->GetI(i);
            Check(r && !r->FadresarRastru.isEmpty(), "a raster folder past the end of the list");
            const QString barva = r->GetBarvaRastru();
            Check(barva.isEmpty() || (barva.startsWith(QLatin1Char('$')) && r->GetBarvaRastru() == barva),
                  "a raster colour without its mark");
        }
        const QString jmeno = p->GetColorStr_SC();
        Check(jmeno != QLatin1String("neznam"), "a print colour without a name");
        Check(p->GetAdresarMapy_SC().isEmpty() || !p->GetTypMapyLHP_St_SC().isEmpty(), "a map without its kind");
    });
}
