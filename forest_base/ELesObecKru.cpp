// Object files of forest elements and typed sets: numbered backups rotated on
// saving, the replacement file that wins on loading when it is newer, and the
// sharing record ".UZI" that names the computer holding a set open for
// writing, to which the set's read-only switch is bound.
//
// A save writes the new content into a temporary file beside the object file
// first; only when it is complete are the backups rotated (the newest backup
// made as a copy) and the temporary file renamed over the object file. A
// failure at any point leaves the object file with its previous content.
#include "forest_base/ELesObec.h"

#include "framework/Dotaz.h"
#include "framework/SystemRoutines.h"
#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "platform/Exception.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <cstdio>

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');
const QString kNikdo = QStringLiteral("nikdo");

// Position of the last separator of a path; -1 when there is none.
qsizetype PosledniOddelovac(const QString& P)
{
    return std::max(P.lastIndexOf(lhp::kPathSeparator), P.lastIndexOf(QLatin1Char('\\')));
}

// Position of the last "." of the file name of P; -1 when the file name has
// none (a "." in a folder name does not count).
qsizetype PosledniTeckaJmena(const QString& P)
{
    const qsizetype tecka = P.lastIndexOf(QLatin1Char('.'));
    return tecka > PosledniOddelovac(P) ? tecka : -1;
}

QString VlozPredTecku(const QString& P, const QString& vlozka)
{
    const qsizetype tecka = PosledniTeckaJmena(P);
    return tecka < 0 ? P + vlozka : P.left(tecka) + vlozka + P.mid(tecka);
}

void ProbehniZpravy()
{
    lhp::UI().ProcessPendingMessages();
}

// Removes a file that exists; raises when it stays.
void SmazSoubor(const QString& jmeno)
{
    if (QFileInfo::exists(jmeno) && !QFile::remove(jmeno))
        throw EInOutError(QStringLiteral("Nelze smazat soubor ") + jmeno);
}

// Moves backup n of P to n + 1 (P itself for n = 0, which is copied so that
// P never goes missing). The previous backup n + 1 is deleted.
void PosunZalohu(const QString& P, int32_t n)
{
    const QString zdroj = lhp::ResolveCase(JmenoZalohyKru(P, n));
    const QString cil = lhp::ResolveCase(JmenoZalohyKru(P, n + 1));
    SmazSoubor(cil);
    if (!QFileInfo::exists(zdroj))
        return;
    if (n > 0) {
        if (!QFile::rename(zdroj, cil))
            throw EInOutError(QStringLiteral("Nelze přejmenovat soubor ") + zdroj);
        return;
    }
    if (!QFile::copy(zdroj, cil))
        throw EInOutError(QStringLiteral("Nelze zkopírovat soubor ") + zdroj);
    // The backup keeps the time stamp of the content it holds.
    QFile kopie(cil);
    if (kopie.open(QIODevice::ReadWrite))
        kopie.setFileTime(QFileInfo(zdroj).lastModified(), QFileDevice::FileModificationTime);
}

// The question asked before overwriting a file another computer holds; true
// for "Ano".
bool PrepsatCiziSoubor(const QString& P, const QString& kdo)
{
    lhp::QuestionRequest r;
    r.caption = QStringLiteral("Dotaz");
    r.left = 10;
    r.width = 620;
    r.line1 = QStringLiteral("Soubor ") + kUvozovka + P + kUvozovka;
    r.line2 = QStringLiteral("je uživatelem ") + kUvozovka + kdo + kUvozovka
              + QStringLiteral(" již otevřen pro zápis.");
    r.line3 = QStringLiteral("Pokud jej přepišete, nemusí se zapsat některé změny. Chcete přesto zapsat?");
    return DotazF1(r).odpoved;
}

}  // namespace

// ---- side files ----

QString JmenoZalohyKru(const QString& P, int32_t n)
{
    return n == 0 ? P : VlozPredTecku(P, QString::number(n));
}

QString JmenoNahradnihoKru(const QString& P)
{
    return VlozPredTecku(P, QStringLiteral("nn"));
}

QString JmenoZaznamuSdileni(const QString& P)
{
    const qsizetype tecka = PosledniTeckaJmena(P);
    return (tecka < 0 ? P : P.left(tecka)) + QStringLiteral(".UZI");
}

QString CtiZaznamSdileni(const QString& P)
{
    return CtiZIni(lhp::ResolveCase(JmenoZaznamuSdileni(P)), QStringLiteral("Sdileni"),
                   QStringLiteral("Prave_uziva"), kNikdo);
}

void ZapisZaznamSdileni(const QString& P, const QString& pocitac)
{
    ZapisDoIni(lhp::ResolveCase(JmenoZaznamuSdileni(P)), QStringLiteral("Sdileni"),
               QStringLiteral("Prave_uziva"), pocitac);
}

// ---- loading ----

TElement* NactiZKruu(const QString& path, bool hlasitKdyzNeni)
{
    const QString P = lhp::ResolveCase(path);
    const QString R = lhp::ResolveCase(JmenoNahradnihoKru(path));
    QString soubor = P;
    if (const QFileInfo nahradni(R); nahradni.isFile()) {
        const QFileInfo puvodni(P);
        if (!puvodni.exists() || puvodni.lastModified() < nahradni.lastModified())
            soubor = R;
        else
            QFile::remove(R);
    }
    if (!QFileInfo(soubor).isFile()) {
        if (hlasitKdyzNeni)
            lhp::UI().ShowMessage(QStringLiteral("Soubor ") + kUvozovka + path + kUvozovka
                                  + QStringLiteral(" neexistuje."));
        return nullptr;
    }

    Owned<TLoad> loader(TLoad::CreateAll(soubor));
    try {
        loader->DoIt();
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("Soubor ") + kUvozovka + soubor + kUvozovka
                              + QStringLiteral(" nejde načíst jako Kru."));
        return nullptr;
    }
    TElement* output = loader->GetOutput();
    auto* root = dynamic_cast<TOwnerEntity*>(output);
    if (!root) {
        lhp::UI().ShowMessage(QStringLiteral("Soubor ") + kUvozovka + soubor + kUvozovka
                              + QStringLiteral(" neobsahuje TOwnerEntity."));
        if (output)
            output->Free();
        return nullptr;
    }
    if (root->GetName() != QLatin1String("BaUKL"))
        return root;
    // A wrapper of that name holds the real content: hand out its first
    // element and free the wrapper.
    TElement* first = root->GetCount() > 0 ? root->Get(0) : nullptr;
    if (first)
        root->RemoveElement(first);
    root->Free();
    return first;
}

TLesniMnozina* NactiMnozinuZKruu(const QString& path)
{
    TElement* loaded = NactiZKruu(path, true);
    if (!loaded)
        return nullptr;
    auto* set = dynamic_cast<TLesniMnozina*>(loaded);
    if (!set) {
        lhp::UI().ShowMessage(QStringLiteral("Soubor ") + kUvozovka + path + kUvozovka
                              + QStringLiteral(" neobsahuje TLesniMnozina."));
        loaded->Free();
        return nullptr;
    }
    set->FAdresaKruu = path;
    // Only a record naming this computer opens the set for writing; a free
    // record ("nikdo") does not.
    set->SetPouzeCteni(CtiZaznamSdileni(path) != DejJmenoPocitace());
    return set;
}

// ---- saving ----

bool TObecnyLesniPrvek::UlozSeDoKruu(const QString& path, int32_t pocetZaloznichKopii)
{
    return UlozDoKruu(path, pocetZaloznichKopii, false);
}

bool TObecnyLesniPrvek::UlozSeDoKruuBezKoncovky(const QString& path, int32_t pocetZaloznichKopii)
{
    return UlozDoKruu(path, pocetZaloznichKopii, true);
}

bool TObecnyLesniPrvek::UlozDoKruu(const QString& path, int32_t pocetZaloznichKopii, bool bezKoncovky)
{
    ProbehniZpravy();
    QString krok = QStringLiteral("0");
    QString novy;  // the temporary file with the new content
    bool ulozeno = false;
    try {
        krok = QStringLiteral("1");
        const QString P = lhp::ResolveCase(path);
        const qsizetype oddelovac = PosledniOddelovac(P);
        if (oddelovac == P.size() - 1)
            throw EInOutError(QStringLiteral("Chybí jméno souboru"));
        // The folder part of P, never P itself.
        const QString slozka = oddelovac > 0 ? P.left(oddelovac) : QString();
        if (!slozka.isEmpty() && !QDir().mkpath(slozka))
            throw EInOutError(QStringLiteral("Nelze vytvořit složku ") + slozka);

        QTemporaryFile docasny(P + QStringLiteral(".XXXXXX"));
        docasny.setAutoRemove(false);
        if (!docasny.open())
            throw EInOutError(QStringLiteral("Nelze vytvořit soubor ") + P);
        novy = docasny.fileName();
        docasny.close();
        // The placeholder is readable by its owner only; the writer creates
        // the file anew, with the permissions of any new file, so that other
        // users of a shared folder can read it.
        QFile::remove(novy);

        Owned<TSave> saver(TSave::CreateAll(novy));
        if (bezKoncovky)
            saver->SetNoGandalf(true);
        krok = QStringLiteral("3");
        saver->SetInput(this);
        krok = QStringLiteral("4");
        ProbehniZpravy();
        krok = QStringLiteral("5");
        saver->DoIt();
        krok = QStringLiteral("6");
        ProbehniZpravy();
        krok = QStringLiteral("7");
        saver.reset();
        // A file that exists keeps its permissions, as when written in place.
        if (QFileInfo::exists(P) && !QFile::setPermissions(novy, QFile::permissions(P)))
            throw EInOutError(QStringLiteral("Nelze nastavit práva souboru ") + novy);

        // The new content is complete: rotate, then replace P in one step.
        krok = QStringLiteral("2");
        for (int32_t n = pocetZaloznichKopii - 1; n >= 0; --n)
            PosunZalohu(P, n);
        krok = QStringLiteral("8");
        if (std::rename(QFile::encodeName(novy).constData(), QFile::encodeName(P).constData()) != 0)
            throw EInOutError(QStringLiteral("Nelze přejmenovat soubor ") + novy);
        novy.clear();
        ulozeno = true;
    } catch (const std::exception&) {
        if (!novy.isEmpty())
            QFile::remove(novy);
        ProbehniZpravy();
        lhp::UI().ShowMessage(QStringLiteral("Chyba při ukládání do bloku ") + kUvozovka + path + kUvozovka
                              + QStringLiteral("  č.") + krok);
    }
    ProbehniZpravy();
    return ulozeno;
}

// ---- the sharing record of a set ----

bool TLesniMnozina::UlozDoKruuPodleAdresy(int32_t pocetZaloznichKopii)
{
    if (FPouzeCteni)
        return false;
    const QString P = FAdresaKruu;
    if (FKontrolovatSdileni) {
        const QString kdo = CtiZaznamSdileni(P);
        const QString ja = DejJmenoPocitace();
        if (kdo != kNikdo && kdo != ja) {
            if (!PrepsatCiziSoubor(P, kdo))
                return false;
            const bool ulozeno = UlozSeDoKruu(P, pocetZaloznichKopii);
            ZapisZaznamSdileni(P, ja);
            return ulozeno;
        }
        ZapisZaznamSdileni(P, ja);
    }
    return UlozSeDoKruu(P, pocetZaloznichKopii);
}

void TLesniMnozina::OdhlasSeZeZapisu()
{
    if (FPouzeCteni || !FKontrolovatSdileni)
        return;
    if (CtiZaznamSdileni(FAdresaKruu) == DejJmenoPocitace())
        ZapisZaznamSdileni(FAdresaKruu, kNikdo);
}

void TLesniMnozina::SetPouzeCteni(bool Value)
{
    QString chy = QStringLiteral("0");
    QString ao;
    try {
        ProbehniZpravy();
        if (Value) {
            chy = QStringLiteral("1");
            OdhlasSeZeZapisu();
            chy = QStringLiteral("2");
            FPouzeCteni = true;
            chy = QStringLiteral("3");
            return;
        }
        chy = QStringLiteral("4");
        if (!FKontrolovatSdileni) {
            chy = QStringLiteral("27");
            FPouzeCteni = false;
            chy = QStringLiteral("28");
            return;
        }
        chy = QStringLiteral("5a");
        ao = FAdresaKruu;
        chy = QStringLiteral("5");
        const QString kdo = CtiZaznamSdileni(ao);
        chy = QStringLiteral("6");
        ProbehniZpravy();
        chy = QStringLiteral("7");
        const QString ja = DejJmenoPocitace();
        if (kdo == kNikdo || kdo == ja) {
            chy = QStringLiteral("8");
            ZapisZaznamSdileni(ao, ja);
            chy = QStringLiteral("9");
            ProbehniZpravy();
            chy = QStringLiteral("10");
            FPouzeCteni = false;
            chy = QStringLiteral("11");
            return;
        }
        chy = QStringLiteral("12");
        const bool ano = PrepsatCiziSoubor(ao, kdo);
        chy = QStringLiteral("21");
        if (ano) {
            chy = QStringLiteral("22");
            ZapisZaznamSdileni(ao, ja);
            chy = QStringLiteral("23");
            FPouzeCteni = false;
            chy = QStringLiteral("24");
        } else {
            chy = QStringLiteral("25");
            FPouzeCteni = true;
            chy = QStringLiteral("26");
        }
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral(" chyba v TLesniMnozina.SetPouzeCteni chy=") + chy);
        lhp::UI().ShowMessage(QStringLiteral("AO=") + ao);
        lhp::UI().ShowMessage(QStringLiteral("historie=") + historie);
    }
}
