// Exchange sets: the input, split at each run of four 0x00 bytes into
// "PP.FST", "BZL.FST" and "JP.FST" (a missing part leaves its file out), is
// read into a fresh forest unit and every compartment is walked: the first
// one, then the next ones until the end, then the first one again and a
// jump to each listed compartment. The walk must end: every read consumes
// at least one line.
#include "fuzz/FuzzSupport.h"
#include "forest_unit/Startup.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "model/Startup.h"
#include "rules/Startup.h"
#include "sources/Startup.h"
#include "storage/Startup.h"

#include <QDir>
#include <QFile>

#include <cstdio>
#include <cstdlib>

namespace {

void Check(bool ok, const char* what)
{
    if (!ok) {
        std::fprintf(stderr, "exchange_set: %s\n", what);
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
            lhp::StartupForestUnit();
            return true;
        }();
        (void)spusteno;
        const QString slozka = lhp::fuzz::WorkFolder() + QStringLiteral("/set");
        QDir(slozka).removeRecursively();
        QDir().mkpath(slozka);
        const QByteArray vstup = lhp::fuzz::Bytes(data, size);
        const QByteArray oddelovac(4, '\0');
        qsizetype od = 0;
        for (const char* jmeno : {"PP.FST", "BZL.FST", "JP.FST"}) {
            if (od > vstup.size())
                break;
            qsizetype konec = vstup.indexOf(oddelovac, od);
            if (konec < 0)
                konec = vstup.size();
            QFile f(slozka + QLatin1Char('/') + QLatin1String(jmeno));
            if (f.open(QIODevice::WriteOnly))
                f.write(vstup.mid(od, konec - od));
            od = konec + oddelovac.size();
        }

        Owned<TLesniCelek> c(new TLesniCelek);
        c->SetTypDatLHP(IsHvozd99a);
        c->SetAdresarStandardu(slozka);
        c->nactiPrvniOddeleni();
        // Each read takes at least one line of the files.
        const qsizetype mez = vstup.size() + 2;
        qsizetype kroku = 0;
        while (!c->KonecOddeleni()) {
            Check(++kroku <= mez, "the walk does not end");
            c->nactiOddeleni(true);
        }
        c->nactiPrvniOddeleni();
        if (const QStringList* seznam = c->GetSeznamOddeleni())
            for (const QString& klic : QStringList(*seznam).mid(0, 16))
                (void)c->OddeleniDleCislaBezTransformace(CisloZKlice(klic));
    });
}
