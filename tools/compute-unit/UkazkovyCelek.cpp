#include "tools/compute-unit/UkazkovyCelek.h"

#include "tests/fixtures/store/StoreDescriptionJson.h"

#include "platform/Exception.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace lhp::demo {

namespace {

QByteArray Precti(const QString& cesta)
{
    QFile f(cesta);
    if (!f.open(QIODevice::ReadOnly))
        throw Exception(QStringLiteral("Soubor %1 nelze přečíst").arg(cesta));
    return f.readAll();
}

void Odstran(const QString& slozka)
{
    QDir d(slozka);
    if (d.exists() && !d.removeRecursively())
        throw Exception(QStringLiteral("Složku %1 nelze odstranit").arg(slozka));
}

// The mark of a folder the demo was written into: the folder is then taken
// for the demo's own, and a later demo may replace its "program" and "data".
const QString kZnacka = QStringLiteral(".lhp-demo");

// Makes `koren` ready for a new demo: creates it when it does not exist,
// takes it as it is when empty, removes the earlier demo when it holds only
// that (its mark, "program" and "data" as folders), and refuses anything
// else before anything is removed. Marks the folder.
void PripravKoren(const QString& koren)
{
    const QFileInfo info(koren);
    const auto odmitni = [&koren](const char* proc) {
        throw Exception(QString::fromUtf8("Do %1 nelze zapsat ukázkový celek: %2")
                            .arg(QDir::toNativeSeparators(koren), QString::fromUtf8(proc)));
    };
    if (info.exists() || info.isSymLink()) {
        if (!info.isDir() || info.isSymLink())
            odmitni("není to složka.");
        const QDir d(koren);
        const QFileInfoList obsah = d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
        if (!obsah.isEmpty()) {
            bool ukazka = QFileInfo(d.filePath(kZnacka)).isFile();
            for (const QFileInfo& f : obsah) {
                const bool slozka = f.isDir() && !f.isSymLink() &&
                                    (f.fileName() == QLatin1String("program") || f.fileName() == QLatin1String("data"));
                ukazka = ukazka && (slozka || (f.fileName() == kZnacka && f.isFile() && !f.isSymLink()));
            }
            if (!ukazka)
                odmitni("složka není prázdná a nedrží jen dřívější ukázkový celek. "
                        "Zvolte novou nebo prázdnou složku.");
        }
    } else if (!QDir().mkpath(koren)) {
        throw Exception(QStringLiteral("Složku %1 nelze vytvořit").arg(koren));
    }
    Odstran(QDir(koren).filePath(QStringLiteral("program")));
    Odstran(QDir(koren).filePath(QStringLiteral("data")));
    QFile znacka(QDir(koren).filePath(kZnacka));
    if (!znacka.open(QIODevice::WriteOnly) ||
        znacka.write(QString::fromUtf8("Ukázkový celek; jeho další zápis přepíše složky program a data.\n").toUtf8()) < 0)
        throw Exception(QStringLiteral("Soubor %1 nelze zapsat").arg(znacka.fileName()));
}

}  // namespace

fixtures::StoreDescription NactiPopis(const QString& zdroj)
{
    return fixtures::ReadStoreDescription(Precti(QDir(zdroj).filePath(QStringLiteral("lhc.json"))));
}

void ZapisObjULT(const QString& zdroj, const QString& program)
{
    const QDir z(QDir(zdroj).filePath(QStringLiteral("ObjULT")));
    const QString cil = QDir(program).filePath(QStringLiteral("ObjULT"));
    if (!QDir().mkpath(cil))
        throw Exception(QStringLiteral("Složku %1 nelze vytvořit").arg(cil));
    for (const QString& soubor : z.entryList(QDir::Files, QDir::Name)) {
        QFile f(QDir(cil).filePath(soubor));
        if (!f.open(QIODevice::WriteOnly) || f.write(Precti(z.filePath(soubor))) < 0)
            throw Exception(QStringLiteral("Soubor %1 nelze zapsat").arg(f.fileName()));
    }
}

fixtures::StoreEnvironment ZapisUkazku(const QString& zdroj, const QString& koren, bool sqlite)
{
    return ZapisPopis(zdroj, koren, NactiPopis(zdroj), sqlite);
}

fixtures::StoreEnvironment ZapisPopis(const QString& zdroj, const QString& koren,
                                      const fixtures::StoreDescription& d, bool sqlite)
{
    PripravKoren(koren);
    fixtures::StoreEnvironment env;
    // The management-set object files are written once, by the store of
    // the unit's kind: a second writing would leave numbered backups.
    if (sqlite) {
        // The Paradox code lists and management-set tables beside the
        // SQLite files; the unit's folder keeps only its s3db file.
        fixtures::StoreDescription paradox = d;
        paradox.slozkaDat = QStringLiteral("LHC_DB98");
        paradox.objektyPhs.clear();
        const fixtures::StoreEnvironment p = fixtures::WriteStore(koren, paradox);
        Odstran(p.data);
        env = fixtures::WriteSqliteStore(koren, d);
    } else {
        env = fixtures::WriteStore(koren, d);
        fixtures::StoreDescription ciselniky = d;
        ciselniky.jmenoLite.reset();
        ciselniky.jmenoPhsLite.reset();
        ciselniky.objektyPhs.clear();
        fixtures::WriteSqliteStore(koren, ciselniky);
    }
    ZapisObjULT(zdroj, env.program);
    return env;
}

}  // namespace lhp::demo
