// LHP 160 sets: the input, split at its first 0x00 byte into a set file and
// a description file, is opened in the text form and walked to its end with
// every compartment loaded.
#include "fuzz/FuzzSupport.h"
#include "model/E_LesOdd.h"
#include "model/Startup.h"
#include "rules/Startup.h"
#include "storage/Dtb_les160.h"
#include "storage/Startup.h"

#include <QFile>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        static const bool spusteno = [] {
            lhp::StartupModel();
            lhp::StartupRules();
            lhp::StartupStorage();
            return true;
        }();
        (void)spusteno;
        const QByteArray vstup = lhp::fuzz::Bytes(data, size);
        const qsizetype nula = vstup.indexOf('\0');
        const QString sada =
            lhp::fuzz::WriteWorkFile(QStringLiteral("123456.01V"), nula < 0 ? vstup : vstup.left(nula));
        const QString popis = lhp::fuzz::WorkFolder() + QStringLiteral("/12345601.tlh");
        if (nula < 0)
            QFile::remove(popis);
        else
            lhp::fuzz::WriteWorkFile(QStringLiteral("12345601.tlh"), vstup.mid(nula + 1));
        Owned<TUnivStareLHP> r(new TUnivStareLHP);
        r->FSoubor_LHP = sada;
        r->Open();
        r->First();
        while (!r->Eof1()) {
            Owned<TOddeleni> odd;
            NactiOddeleniZeStareVety(odd, *r, {});
        }
    });
}
