// A store of the older plan layout with one table replaced by the input (its
// first byte picks which): the data module is created over it and every
// compartment loaded, as a forest unit walks the store.
#include "fuzz/FuzzSupport.h"
#include "fuzz/Rid97Vzor.h"

#include "model/E_LesOdd.h"
#include "model/Startup.h"
#include "platform/Paths.h"
#include "storage/Dtb_les.h"
#include "storage/Sp_ovr.h"
#include "storage/Startup.h"
#include "rules/Startup.h"

#include <QDir>
#include <QFile>

namespace {

void Zapis(const QString& cesta, const QByteArray& obsah)
{
    QFile f(cesta);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(obsah) != obsah.size())
        qFatal("fuzz: cannot write %s", qPrintable(cesta));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        if (size == 0)
            return;
        // The plan model and the storage, once per process, after the
        // subsystems every target starts.
        static const bool spusteno = [] {
            lhp::StartupModel();
            lhp::StartupRules();
            lhp::StartupStorage();
            return true;
        }();
        (void)spusteno;
        const lhp::fuzz::Rid97Vzor& v = lhp::fuzz::Rid97();
        lhp::SetProgramFolder(v.env.program);
        // The store as built, files an upgrade added removed, one table
        // replaced.
        QDir slozka(v.env.data);
        for (const QString& f : slozka.entryList(QDir::Files))
            slozka.remove(f);
        const size_t vybrana = data[0] % v.tabulky.size();
        for (size_t i = 0; i < v.tabulky.size(); ++i)
            Zapis(v.env.data + QLatin1Char('/') + v.tabulky[i].first,
                  i == vybrana ? lhp::fuzz::Bytes(data + 1, size - 1) : v.tabulky[i].second);

        TOvr m;
        m.FormCreate();
        m.Tb_LHC->First();
        Owned<TLHC> lhc(new TLHC);
        NactiLHC_db(lhc.get(), m);
        for (m.TB_ODD->First(); !m.TB_ODD->Eof(); m.TB_ODD->Next()) {
            Owned<TOddeleni> odd = NactiOddeleni_db(m);
            (void)odd;
        }
    });
}
