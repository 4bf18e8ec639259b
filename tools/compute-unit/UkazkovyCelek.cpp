#include "tools/compute-unit/UkazkovyCelek.h"

#include "tests/fixtures/store/StoreDescriptionJson.h"

#include "platform/Exception.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QSet>
#include <QTemporaryDir>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <utility>
#include <vector>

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

// The mark of a folder the demo was written into: its first line says what
// it is, each further line names a file or folder (ending in "/") under
// "program" and "data", relative to the folder, that the demo or a run in it
// wrote. A later demo removes exactly these, and only when nothing else is
// there.
const QString kZnacka = QStringLiteral(".lhp-demo");

QByteArray TextZnacky(const QStringList& polozky)
{
    QByteArray text = QString::fromUtf8("Ukázkový celek; jeho další zápis nahradí soubory a složky uvedené níže.\n")
                          .toUtf8();
    for (const QString& p : polozky)
        text += p.toUtf8() + '\n';
    return text;
}

// Writes `text` into the file `cesta`, replacing it only when every byte has
// reached the new file: a short mark would name too little of the demo.
bool ZapisCely(const QString& cesta, const QByteArray& text)
{
    QSaveFile f(cesta);
    return f.open(QIODevice::WriteOnly) && f.write(text) == text.size() && f.flush() && f.commit();
}

void ZapisZnacku(const QString& koren, const QStringList& polozky)
{
    const QString znacka = QDir(koren).filePath(kZnacka);
    if (!ZapisCely(znacka, TextZnacky(polozky)))
        throw Exception(QStringLiteral("Soubor %1 nelze zapsat").arg(znacka));
}

// Every file and folder under the root's "program" and "data", the two
// included, relative to the root; a folder ends with "/". Nothing is
// followed: a symbolic link, and a folder that cannot be listed, are named
// as files, so that no mark names them.
QStringList Obsah(const QString& koren)
{
    const QDir k(QFileInfo(koren).absoluteFilePath());
    QStringList v;
    const auto pridej = [&](const QFileInfo& f) {
        const bool slozka = f.isDir() && !f.isSymLink() && f.isReadable() && f.isExecutable();
        v << k.relativeFilePath(f.absoluteFilePath()) + (slozka ? QStringLiteral("/") : QString());
        return slozka;
    };
    for (const char* jmeno : {"program", "data"}) {
        const QFileInfo f(k.filePath(QLatin1String(jmeno)));
        if ((!f.exists() && !f.isSymLink()) || !pridej(f))
            continue;
        QDirIterator it(f.filePath(), QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            it.next();
            pridej(it.fileInfo());
        }
    }
    return v;
}

// Replaces the earlier demo in the folder `k` (its entries `ukazky`, relative
// to `k`, and its mark) with a new mark naming nothing, all or none. A new
// folder is made in `k` and the new mark written whole into it before
// anything is moved, so that a folder where either cannot be written keeps
// the earlier demo. Then the old mark and each entry, a folder after its
// contents, are moved by a rename into the new folder and the new mark is
// renamed into place; when one of these renames fails, those moved go back
// and the folder is refused. Only then is the new folder, which holds
// nothing else, removed.
void NahradUkazku(const QDir& k, QStringList ukazky)
{
    QTemporaryDir stranou(k.filePath(kZnacka + QStringLiteral("-XXXXXX")));
    if (!stranou.isValid())
        throw Exception(QString::fromUtf8("Ve složce %1 nelze vytvořit pomocnou složku").arg(k.path()));
    stranou.setAutoRemove(false);
    QDir s(stranou.path());
    const QString znacka = k.filePath(kZnacka);
    const QString novaZnacka = s.filePath(kZnacka);
    if (!ZapisCely(novaZnacka, TextZnacky({}))) {
        s.removeRecursively();
        throw Exception(QStringLiteral("Soubor %1 nelze zapsat").arg(znacka));
    }
    const auto presun = [](const QString& z, const QString& kam) {
        return std::rename(QFile::encodeName(z).constData(), QFile::encodeName(kam).constData()) == 0;
    };
    std::vector<std::pair<QString, QString>> presunute;
    const auto vratZpet = [&] {
        for (auto z = presunute.crbegin(); z != presunute.crend(); ++z)
            presun(z->second, z->first);
        QFile::remove(novaZnacka);
        // Empty unless something could not go back: then it is kept.
        QDir().rmdir(s.path());
    };
    // The old mark first: one that cannot be replaced refuses the folder
    // before any entry of the demo is moved.
    std::sort(ukazky.begin(), ukazky.end(), std::greater<>());
    ukazky.prepend(kZnacka);
    for (const QString& p : std::as_const(ukazky)) {
        const QString cesta = k.filePath(p);
        const QString kam = s.filePath(QString::number(presunute.size()));
        if (!presun(cesta, kam)) {
            vratZpet();
            const bool slozka = p.endsWith(QLatin1Char('/'));
            throw Exception(QString::fromUtf8(p == kZnacka ? "Soubor %1 nelze nahradit"
                                              : slozka     ? "Složku %1 nelze odstranit"
                                                           : "Soubor %1 nelze odstranit")
                                .arg(cesta));
        }
        presunute.emplace_back(cesta, kam);
    }
    if (!presun(novaZnacka, znacka)) {
        vratZpet();
        throw Exception(QStringLiteral("Soubor %1 nelze zapsat").arg(znacka));
    }
    if (!s.removeRecursively())
        throw Exception(QStringLiteral("Složku %1 nelze odstranit").arg(s.path()));
}

// Removes the folders made for a demo that is not written, the inner first.
void OdstranVytvorene(QStringList& vytvorene)
{
    for (auto v = vytvorene.crbegin(); v != vytvorene.crend(); ++v)
        QDir().rmdir(*v);
    vytvorene.clear();
}

// The folder `zadany` names, resolved (its "..", "." and the symbolic links
// on the way), made when it does not exist: its longest part that exists is
// resolved by the file system and the rest by its names, for the folders
// made there are plain folders. So "NEW/data/.." makes NEW alone. The folders
// made go to `vytvorene`, the outer first. Empty when the name leads to no
// folder.
QString Vyres(const QString& zadany, QStringList& vytvorene)
{
    if (zadany.isEmpty())
        return {};
    const QString absolutni = QDir::isAbsolutePath(zadany) ? zadany : QDir::currentPath() + QLatin1Char('/') + zadany;
    const QStringList casti = absolutni.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    const auto cesta = [](const QStringList& c, qsizetype n) {
        return QLatin1Char('/') + c.mid(0, n).join(QLatin1Char('/'));
    };
    qsizetype n = casti.size();
    while (n > 0 && !QFileInfo::exists(cesta(casti, n)) && !QFileInfo(cesta(casti, n)).isSymLink())
        --n;
    if (n == casti.size())
        return QFileInfo(absolutni).canonicalFilePath();
    const auto nelze = [&zadany] { return Exception(QStringLiteral("Složku %1 nelze vytvořit").arg(zadany)); };
    const QString zaklad = QFileInfo(cesta(casti, n)).canonicalFilePath();
    if (zaklad.isEmpty() || !QFileInfo(zaklad).isDir())
        throw nelze();
    const QString cil = QDir::cleanPath(zaklad + QLatin1Char('/') + casti.mid(n).join(QLatin1Char('/')));
    const QStringList slozky = cil.split(QLatin1Char('/'), Qt::SkipEmptyParts);
    for (qsizetype i = 1; i <= slozky.size(); ++i) {
        const QString s = cesta(slozky, i);
        if (QFileInfo(s).isDir())
            continue;
        if (!QDir().mkdir(s)) {
            OdstranVytvorene(vytvorene);
            throw nelze();
        }
        vytvorene << s;
    }
    return QFileInfo(cil).canonicalFilePath();
}

// Makes `zadany` ready for a new demo and returns it resolved (see Vyres):
// creates it when it does not exist, takes it as it is when empty, replaces
// the earlier demo when it holds only that (its mark, and under "program"
// and "data" nothing the mark does not name), and refuses anything else,
// and an earlier demo it cannot replace whole, with nothing removed. Marks
// the folder; the folders made for it are removed again when it cannot be
// marked.
QString PripravKoren(const QString& zadany)
{
    const auto odmitni = [&zadany](const char* proc) {
        throw Exception(QString::fromUtf8("Do %1 nelze zapsat ukázkový celek: %2")
                            .arg(QDir::toNativeSeparators(zadany), QString::fromUtf8(proc)));
    };
    const char* const neprazdna = "složka není prázdná a nedrží jen dřívější ukázkový celek. "
                                  "Zvolte novou nebo prázdnou složku.";
    QStringList vytvorene;
    const QString koren = Vyres(zadany, vytvorene);
    if (koren.isEmpty() || !QFileInfo(koren).isDir())
        odmitni("není to složka.");
    const QDir d(koren);
    const QFileInfoList obsah = d.entryInfoList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (!obsah.isEmpty()) {
        const QFileInfo znacka(d.filePath(kZnacka));
        if (!znacka.isFile() || znacka.isSymLink())
            odmitni(neprazdna);
        for (const QFileInfo& f : obsah)
            if (f.fileName() != kZnacka && f.fileName() != QLatin1String("program") &&
                f.fileName() != QLatin1String("data"))
                odmitni(neprazdna);
        const QStringList radky = QString::fromUtf8(Precti(znacka.filePath())).split(QLatin1Char('\n'));
        const QSet<QString> zapsane(radky.begin() + 1, radky.end());
        const QStringList ukazky = Obsah(koren);
        for (const QString& p : ukazky)
            if (!zapsane.contains(p))
                odmitni(neprazdna);
        NahradUkazku(d, ukazky);
        return koren;
    }
    try {
        ZapisZnacku(koren, {});
    } catch (const Exception&) {
        OdstranVytvorene(vytvorene);
        throw;
    }
    return koren;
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
        const QByteArray obsah = Precti(z.filePath(soubor));
        if (!f.open(QIODevice::WriteOnly) || f.write(obsah) != obsah.size() || !f.flush())
            throw Exception(QStringLiteral("Soubor %1 nelze zapsat").arg(f.fileName()));
    }
}

fixtures::StoreEnvironment ZapisUkazku(const QString& zdroj, const QString& koren, bool sqlite)
{
    return ZapisPopis(zdroj, koren, NactiPopis(zdroj), sqlite);
}

fixtures::StoreEnvironment ZapisPopis(const QString& zdroj, const QString& zadany,
                                      const fixtures::StoreDescription& d, bool sqlite)
{
    const QString koren = PripravKoren(zadany);
    // What the writing left, even when it failed, is the demo's.
    TBehVUkazce zapis;
    zapis.koren = koren;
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

void ZaznamenejUkazku(const QString& koren)
{
    const QString k = QFileInfo(koren).canonicalFilePath();
    if (k.isEmpty())
        throw Exception(QStringLiteral("Soubor %1 nelze zapsat").arg(QDir(koren).filePath(kZnacka)));
    ZapisZnacku(k, Obsah(k));
}

TBehVUkazce::~TBehVUkazce()
{
    if (koren.isEmpty())
        return;
    try {
        ZaznamenejUkazku(koren);
    } catch (const Exception&) {
        // Unrecorded, the run's files keep a later demo out of the folder.
    }
}

}  // namespace lhp::demo
