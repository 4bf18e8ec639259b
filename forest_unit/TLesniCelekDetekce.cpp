// Store detection: which kind of store a data folder holds, told by the
// files in it, and the folder recorded in "qmv.ini" for the data modules
// and the next start.
#include "forest_unit/TLesniCelek.h"

#include "framework/SystemRoutines.h"
#include "framework/ValueLists.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "sources/PrenasecZeStandardu.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/Sp_vyhso.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <optional>

namespace {

const QString kSekce = QStringLiteral("DATABASE");
const QString kHesloPlanu = QStringLiteral("8KQ7W19");

// The path of a file of the folder named without regard to letter case;
// empty when there is none.
QString Soubor(const QString& slozka, const QString& jmeno)
{
    const QString nalezeny = lhp::FindEntryNoCase(slozka, jmeno);
    if (nalezeny.isEmpty())
        return QString();
    const QString cesta = slozka + lhp::kPathSeparator + nalezeny;
    return QFileInfo(cesta).isFile() ? cesta : QString();
}

// A table of the folder: the file found without regard to case, or the
// name as given, so that opening a missing table raises.
QString Tabulka(const QString& slozka, const QString& jmeno)
{
    const QString cesta = Soubor(slozka, jmeno);
    return cesta.isEmpty() ? slozka + lhp::kPathSeparator + jmeno : cesta;
}

// A text of digits, non-empty once trimmed.
bool JenCislice(const QString& text)
{
    const QString t = text.trimmed();
    return !t.isEmpty() && std::all_of(t.begin(), t.end(), [](QChar c) { return c >= u'0' && c <= u'9'; });
}

// The files of the folder whose names end in "V" (the "*.*V" of the LHP 160
// sets), hidden ones included, in name order without regard to case.
QStringList SouboryLHP160(const QString& slozka)
{
    QStringList jmena;
    for (const QFileInfo& f : QDir(slozka).entryInfoList(QDir::Files | QDir::Hidden | QDir::System))
        if (f.fileName().endsWith(QLatin1Char('v'), Qt::CaseInsensitive) && f.fileName().contains(QLatin1Char('.')))
            jmena << f.fileName();
    std::sort(jmena.begin(), jmena.end(), [](const QString& a, const QString& b) {
        const int c = a.compare(b, Qt::CaseInsensitive);
        return c != 0 ? c < 0 : a < b;
    });
    return jmena;
}

// The first line of a text file, trimmed; none when the file cannot be read.
std::optional<QString> PrvniRadek(const QString& cesta)
{
    QFile f(cesta);
    if (cesta.isEmpty() || !f.open(QIODevice::ReadOnly))
        return std::nullopt;
    QByteArray radek = f.readLine();
    if (f.error() != QFileDevice::NoError)
        return std::nullopt;
    return QString::fromLatin1(radek).trimmed();
}

// A Paradox table of the folder opened read-only, for its field list and
// first row.
std::unique_ptr<lhp::Dataset> OtevriProCteni(const QString& cesta)
{
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(cesta);
    t->SetReadOnly(true);
    t->Open();
    return t;
}

// The digits of a text as a number; 0 when there are none.
int32_t CisliceJakoCislo(const QString& text)
{
    QString cislice;
    for (QChar c : text)
        if (c >= u'0' && c <= u'9')
            cislice += c;
    bool ok = false;
    const int32_t n = cislice.toInt(&ok);
    return ok ? n : 0;
}

}  // namespace

void TLesniCelek::NajdiTypDatLHP(bool vyrobitNovyZdroj, const QString& VadresarObecny, bool mazatMANAGER,
                                 bool /*pouzecteni*/, bool VMoznoNacitatData2010aStarsi)
{
    lhp::IniFile qmv(lhp::ProgramFolder() + QStringLiteral("/qmv.ini"));
    // A program folder that cannot be written keeps the old keys: that is
    // said once, and the unit is classified and opened all the same (its
    // data module takes the unit's own folder, not the one "qmv.ini" names).
    bool zapisSelhal = false;
    const auto zapis = [&](const QString& klic, const QString& hodnota) {
        if (qmv.WriteString(kSekce, klic, hodnota) || zapisSelhal)
            return;
        zapisSelhal = true;
        lhp::UI().ShowMessage(QString::fromUtf8("Nelze zapsat do souboru ") + qmv.FileName());
    };

    // 1, 2. No folder given: the user picks one, starting where the last
    // classification was.
    QString slozka = VadresarObecny;
    if (slozka.isEmpty()) {
        lhp::SourcePickerRequest r;
        r.caption = QString::fromUtf8("Obecné hledání");
        r.startFolder = lhp::NativePath(qmv.ReadString(kSekce, QStringLiteral("DATA_OBECNE"), QStringLiteral("C:")));
        r.mask = QStringLiteral("*.*");
        r.showAlias = true;
        r.showKnownSources = false;
        r.showNewFolder = vyrobitNovyZdroj;
        slozka = lhp::UI().PickSource(r);
    }

    // 3. One trailing separator goes.
    slozka = slozka.trimmed();
    if (slozka.endsWith(QLatin1Char('\\')) || slozka.endsWith(QLatin1Char('/')))
        slozka.chop(1);
    // The folder on disk, found without regard to letter case.
    const QString disk = lhp::NativePath(slozka);

    // 4 to 6. The unit's kind follows each step, so a step that raises
    // leaves the kind of the steps before it.
    TTypDatLHP typ = NeniLHP;
    const auto nastav = [&](TTypDatLHP t) {
        typ = t;
        SetTypDatLHP(t);
    };
    nastav(NeniLHP);
    if (slozka == lhp::kAliasZdroje)
        nastav(OraQPX);
    if (slozka.contains(QStringLiteral("QRD-Oracle")))
        nastav(OraQRD);

    // 7. LHP 160 record files: "<unit number>.<part number>V"; the first
    // unit number found wins.
    QString prvniCislo;
    for (const QString& jmeno : SouboryLHP160(disk)) {
        const qsizetype tecka = jmeno.indexOf(QLatin1Char('.'));
        const QString cislo = jmeno.left(tecka);
        const QString pripona = jmeno.mid(tecka + 1);
        if (!JenCislice(cislo) || !JenCislice(pripona.left(pripona.size() - 1)))
            continue;
        if (prvniCislo.isEmpty()) {
            prvniCislo = cislo;
            GetLHC()->FLHC_KOD = cislo.trimmed().toInt();
        } else if (cislo != prvniCislo) {
            lhp::UI().ShowMessage(QString::fromUtf8("V adresáři ") + slozka + QString::fromUtf8("jsou data lhc č.")
                                  + prvniCislo + QString::fromUtf8(" i lhc č.") + cislo
                                  + QString::fromUtf8(". Načítám pouze lhc č.") + prvniCislo + QStringLiteral(" ."));
        }
        nastav(LHP160);
    }

    // 8. Exchange-standard files: the version by the stand-group file's
    // header and the catalogue's first line.
    if (!Soubor(disk, QStringLiteral("PP.FST")).isEmpty()) {
        const QString jp = Soubor(disk, QStringLiteral("JP.FST"));
        Owned<TPrenasecZeStandarduData> prenasec(
            TPrenasecZeStandarduData::Create(jp.isEmpty() ? disk + QStringLiteral("/JP.FST") : jp));
        if (prenasec->NosicHlavicka()->GetStringElementByName(QStringLiteral("POR"))) {
            // A catalogue that is missing or cannot be read counts as any
            // other first line, so a scan of many folders goes on.
            const std::optional<QString> katalog = PrvniRadek(Soubor(disk, QStringLiteral("KATALOG.FST")));
            nastav(katalog && *katalog == QLatin1String("2000") ? isHvozd2000 : IsHvozd99a);
        } else {
            nastav(IsHvozd98);
        }
        FAdresarStandardu = slozka;
    }

    // 9. Paradox tables.
    if (!Soubor(disk, QStringLiteral("OST_POZ.DB")).isEmpty()) {
        lhp::SetCurrentDir(lhp::ProgramFolder());
        lhp::Session().RemovePassword(kHesloPlanu);
        lhp::Session().AddPassword(kHesloPlanu);
        if (LzeZapisovat(disk))
            SmazZamkyParadoxu(disk);
        {
            std::unique_ptr<lhp::Dataset> lhc = OtevriProCteni(Tabulka(disk, QStringLiteral("LHC.DB")));
            nastav(lhc->FindField(QStringLiteral("LHC_PN_PRO")) ? dir98 : rid97);
            lhp::Field* kod = lhc->FindField(QStringLiteral("LHC_KOD"));
            GetLHC()->FLHC_KOD = kod && !lhc->Eof() ? CisliceJakoCislo(kod->AsString()) : 0;
        }
        {
            std::unique_ptr<lhp::Dataset> etaz = OtevriProCteni(Tabulka(disk, QStringLiteral("ETAZ.DB")));
            if (!etaz->FindField(QStringLiteral("PODIL_ET")) && !VMoznoNacitatData2010aStarsi) {
                lhp::UI().ShowMessage(QString::fromUtf8("Data nejsou kompatibilní s zud2011."));
                nastav(NeniLHP);
                lhp::UI().RequestEnd();
            }
        }
        if (typ != NeniLHP) {
            if (mazatMANAGER)
                zapis(QStringLiteral("MANAGER"), QStringLiteral("NE"));
            else
                AdresarDatUrcen = true;
            zapis(QStringLiteral("DATA"), QStringLiteral("PATH=") + slozka);
            zapis(QStringLiteral("DATA_OBECNE"), slozka);
        }
    }

    // 10. An SQLite plan file, when nothing else was found.
    if (typ == NeniLHP) {
        FjmenoLite = NajdiPrvniSoubor(QStringLiteral("s3db"), disk);
        if (!FjmenoLite.isEmpty())
            nastav(DBlite);
    }

    // 11, 12.
    if (typ != NeniLHP) {
        zapis(QStringLiteral("DATA_OBECNE"), slozka);
        FAdresarObecnychDatLHP = slozka;
    }
    if (typ == rid97 || typ == dir98 || typ == ror99)
        zapis(QStringLiteral("DATA"), QStringLiteral("PATH=") + slozka);
}

void TLesniCelek::vytvor_OVR_dle_adresare(const QString& AdrO)
{
    const QString qmvCesta = lhp::ProgramFolder() + QStringLiteral("/qmv.ini");
    const QString sekce = QStringLiteral("DATABASE");
    {
        lhp::IniFile qmv(qmvCesta);
        qmv.WriteString(sekce, QStringLiteral("DATA"), QStringLiteral("path=") + AdrO);
        qmv.WriteString(sekce, QStringLiteral("MANAGER"), QStringLiteral("NE"));
    }
    // MANAGER being "NE", the module's creation opens the folder without
    // asking.
    VytvorLOvr(AdrO);
    lhp::IniFile qmv(qmvCesta);
    qmv.WriteString(sekce, QStringLiteral("MANAGER"), QStringLiteral("ANO"));
}
