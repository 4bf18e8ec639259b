#include "tools/compute-unit/UkazkovyCelek.h"

#include "tests/fixtures/store/StoreDescriptionJson.h"

#include "platform/Exception.h"

#include <QDir>
#include <QFile>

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
    Odstran(QDir(koren).filePath(QStringLiteral("program")));
    Odstran(QDir(koren).filePath(QStringLiteral("data")));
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
