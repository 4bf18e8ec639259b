// File routines for data folders: finding, copying and working copies.
#include "storage/Sp_vyhso.h"

#include "platform/Paths.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>

namespace {

// The primary-index file of a table: its last two characters become "px".
QString IndexTabulky(const QString& tabulka)
{
    return tabulka.left(tabulka.size() - 2) + QStringLiteral("px");
}

QString CestaKopie(const QString& tabulka)
{
    return lhp::ProgramFolder() + lhp::kPathSeparator + QFileInfo(tabulka).completeBaseName() + QStringLiteral(".db");
}

// Replaces `cil` by a copy of `zdroj`; a missing source leaves the target.
void Prepis(const QString& zdroj, const QString& cil)
{
    if (!QFileInfo(zdroj).isFile())
        return;
    QFile::remove(cil);
    QFile::copy(zdroj, cil);
}

}  // namespace

QString NajdiPrvniSoubor(const QString& pripona, const QString& adresar)
{
    const QDir d(lhp::NativePath(adresar));
    QStringList jmena;
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (f.suffix().compare(pripona, Qt::CaseInsensitive) == 0)
            jmena << f.fileName();
    if (jmena.isEmpty())
        return QString();
    // Name order, letter case ignored; equal names fall back to plain order.
    std::sort(jmena.begin(), jmena.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return jmena.first();
}

void ZkopirujObsahAdresare(const QString& zdroj, const QString& cil)
{
    const QDir d(lhp::NativePath(zdroj));
    const QString cilova = lhp::NativePath(cil);
    for (const QFileInfo& f : d.entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        // A target file of the same name in other letter case is overwritten.
        Prepis(f.filePath(), lhp::ResolveCase(cilova + lhp::kPathSeparator + f.fileName()));
}

QString ZkopirujTabulkuDoAdresareProgramu(const QString& tabulka)
{
    const QString zdroj = lhp::NativePath(tabulka);
    const QString kopie = CestaKopie(zdroj);
    Prepis(zdroj, kopie);
    const QString index = lhp::ResolveCase(IndexTabulky(zdroj));
    if (QFileInfo(index).isFile())
        Prepis(index, IndexTabulky(kopie));
    return kopie;
}

void VratTabulkuZAdresareProgramu(const QString& tabulka)
{
    const QString cil = lhp::NativePath(tabulka);
    const QString kopie = CestaKopie(cil);
    Prepis(kopie, cil);
    QFile::remove(kopie);
    const QString indexKopie = IndexTabulky(kopie);
    if (QFileInfo(indexKopie).isFile()) {
        Prepis(indexKopie, lhp::ResolveCase(IndexTabulky(cil)));
        QFile::remove(indexKopie);
    }
}
