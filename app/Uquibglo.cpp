// The program's settings: the start-up load of the forest unit, the
// settings files with the folders derived from them, the exit clean-up, the
// category captions and the category helpers of the table views.
#include "app/Uquibglo.h"

#include "app/NazvyKategorii.h"
#include "app/ObnovaAProbirky.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "framework/World.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/IniFile.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"
#include "storage/Dtb_les.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

#include <QCoreApplication>
#include <QDate>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const QString kHesloTabulek = QStringLiteral("qv");

// What the exit deletes, in this order: the settings file, then the work
// tables, each whole (its .DB with its index and other files) or not at all.
constexpr const char* kPracovniSoubor = "Quib.InI";
constexpr const char* kPracovniTabulky[] = {
    "Tabulka1.db", "Tabulka2.db", "Tabulka3.db", "Tabdeta3.db", "Tabulka4.db", "Tabulka5.db",
    "Tabulka6.db", "TabVycho.db", "Tabulkae.db", "Tabploch.db", "Tabplosu.db", "Tbmeldr1.db",
    "Tbduvto.db",  "TbHolina.db", "Tbzaldre.db", "Tbgenkl.db",
};

// The text without its first "PATH=", in any letter case.
QString BezPath(const QString& text)
{
    QString t = text;
    const qsizetype i = t.indexOf(QStringLiteral("PATH="), 0, Qt::CaseInsensitive);
    if (i >= 0)
        t.remove(i, 5);
    return t;
}

// The file of the folder named without regard to letter case, or the name
// as given in it; a folder left empty stands for the current folder.
QString SouborVeSlozce(const QString& slozka, const QString& jmeno)
{
    const QString kde = slozka.isEmpty() ? lhp::CurrentDir() : slozka;
    const QString nalezeny = lhp::FindEntryNoCase(kde, jmeno);
    return QDir(kde).filePath(nalezeny.isEmpty() ? jmeno : nalezeny);
}

// A folder that counts as a plain one: no hidden folder and none whose
// owner may not write (the read-only attribute, whoever runs the program).
bool ObycejnaSlozka(const QString& cesta)
{
    const QFileInfo f(cesta);
    return f.isDir() && f.permission(QFileDevice::WriteOwner) && !f.isHidden();
}

// The program folder with a trailing separator.
QString SlozkaProgramu()
{
    QString slozka = lhp::ProgramFolder();
    if (!slozka.endsWith(lhp::kPathSeparator))
        slozka += lhp::kPathSeparator;
    return slozka;
}

// The code-list folder of the settings, later rules overriding earlier
// ones: [Database] "TCiselnik" of "qmv.ini", "\QMZ\Ciselnik" when it is a
// plain folder, "Ciselnik" of the program folder when it exists. Empty when
// none applies.
QString NajdiAdresarCiselniku(const QString& program, const lhp::IniFile& qmv)
{
    QString ciselnik;
    const QString klic = qmv.ReadString(QStringLiteral("Database"), QStringLiteral("TCiselnik"), QString());
    if (!klic.isEmpty())
        ciselnik = lhp::NativePath(BezPath(klic));
    const QString qmz = lhp::NativePath(QStringLiteral("C:\\QMZ\\Ciselnik"));
    if (ObycejnaSlozka(qmz))
        ciselnik = qmz;
    const QString vProgramu = lhp::FindEntryNoCase(program, QStringLiteral("Ciselnik"));
    if (!vProgramu.isEmpty() && QFileInfo(program + vProgramu).isDir())
        ciselnik = program + vProgramu;
    return ciselnik;
}

// The year of a validity text: blanks removed, the last four characters.
bool RokPlatnosti(const QString& text, int& rok)
{
    QString t = text;
    t.remove(QLatin1Char(' '));
    bool ok = false;
    rok = RokZTextu(t).toInt(&ok);
    return ok;
}

// The name under which the cursor rules of data entry find the loaded unit
// in the world's object model.
const QString kJmenoVModelu = QStringLiteral("TLesniCelek");

// Places the loaded unit in the world's object model. The model holds one
// unit: one placed before leaves it (whoever holds it keeps it).
void ZaradDoModeluObjektu(TLesniCelek* celek)
{
    if (!World || !celek)
        return;
    TObjectModel* model = World->GetObjectModel();
    for (int32_t i = model->GetCount() - 1; i >= 0; --i) {
        auto* jiny = dynamic_cast<TLesniCelek*>(model->Get(i));
        if (jiny && jiny != celek)
            model->RemoveElement(jiny);
    }
    celek->SetName(kJmenoVModelu);
    if (model->IndexOf(celek) < 0)
        model->AddElement(celek);
}

// Takes the unit out of the object model; the unit itself is not freed.
void VyradZModeluObjektu(TLesniCelek* celek)
{
    if (World && celek && World->FObjectModel && World->FObjectModel->IndexOf(celek) >= 0)
        World->FObjectModel->RemoveElement(celek);
}

std::shared_ptr<TOknaProgramu>& OknaProgramu()
{
    static std::shared_ptr<TOknaProgramu> okna;
    return okna;
}

}  // namespace

TFQuibGlo::TFQuibGlo() : SpustProgram(&lhp::StartProgram)
{
    if (QCoreApplication::instance())
        SouborProgramu = QCoreApplication::applicationFilePath();
}

TFQuibGlo::~TFQuibGlo() = default;

void TFQuibGlo::FormCreate()
{
    VyradZModeluObjektu(LesniCelek.get());
    LesniCelek.reset();
    NazvyKategorii.reset();
    LadiciSeznamOddeleni.clear();
}

void TFQuibGlo::FormDestroy()
{
    VyradZModeluObjektu(LesniCelek.get());
    // The three databases are bindings only: nothing is held open.
    if (ZrusitPracovniSoubory && !AdresarPracovni.isEmpty()) {
        const QDir slozka(AdresarPracovni);
        const QString nalezeny = lhp::FindEntryNoCase(AdresarPracovni, QLatin1String(kPracovniSoubor));
        if (!nalezeny.isEmpty() && QFileInfo(slozka.filePath(nalezeny)).isFile())
            QFile::remove(slozka.filePath(nalezeny));
        // A table that cannot be deleted whole stays as it is.
        for (const char* tabulka : kPracovniTabulky)
            lhp::RemoveParadoxTable(slozka.filePath(QLatin1String(tabulka)));
    }
    LadiciSeznamOddeleni.clear();
}

// ---- the start-up load ----

void TFQuibGlo::NactiLesniCelek()
{
    PocitatOdkorneneZasoby = true;
    if (!LesniCelek) {
        LesniCelek.reset(new TLesniCelek);
        LesniCelek->NajdiTypDatLHP(false, AdresarDat, false, false, false);
    }
    const TTypDatLHP typ = LesniCelek->GetTypDatLHP();
    if (typ == NeniLHP) {
        lhp::UI().ShowMessage(QString::fromUtf8("Nebyla vybrána žádná databáze."));
        lhp::UI().RequestEnd();
        lhp::UI().ProcessPendingMessages();
        return;
    }

    // A Paradox unit's module opens the code lists of the code-list folder
    // as it is made. Without that folder nothing of the unit is read: the
    // settings, which run next, report the missing folder with the
    // program's own message and end the program, where the module would
    // fail on the first code-list table it cannot open.
    if (typ == rid97 || typ == dir98) {
        const QString program = SlozkaProgramu();
        const lhp::IniFile qmv(SouborVeSlozce(program, QStringLiteral("qmv.ini")));
        if (NajdiAdresarCiselniku(program, qmv).isEmpty())
            return;
    }

    // The code lists. A DB98 unit hands its module's tables to the Paradox
    // code-list holder and fills the container from them. A unit of the
    // older layout hands over its own module's tables and reads only the
    // container's object files: a DB98 module made over its tables would
    // upgrade them to the DB98 layout. An SQLite unit reads its code lists
    // through its own module, made here, and the container's object files
    // come from that module's management-set folder, "PHS" beside the
    // unit's folder, where a DB98 unit finds them too; every other kind has
    // no module for the code lists yet.
    TCiselKruvo* kontejner = LesniCelek->GetCiselKruvo();
    if (typ == rid97) {
        GlobTypDatLHP = NeniLHP;
        NaplnTciselnikTBzOvr(LesniCelek->GetCiselnik_TB(), *LesniCelek->GetLOvr());
        kontejner->nactiSeZKruu(LesniCelek->GetPHSNazev(), true);
    } else if (typ == dir98) {
        GlobTypDatLHP = NeniLHP;
        TOvr98* modul = LesniCelek->GetLOvr98();
        if (modul)
            NaplnTciselnikTBzOvr98(LesniCelek->GetCiselnik_TB(), *modul);
        kontejner->nactiSeZKruu(LesniCelek->GetPHSNazev(), true);
        if (modul)
            NactiCiselKruvoZOvr98(kontejner, *modul);
    } else {
        QString slozkaPHS = LesniCelek->GetPHSNazev();
        if (typ == DBlite) {
            if (TFOVR98VCL* modul = LesniCelek->GetLOvr98VCL())
                slozkaPHS = modul->AdresarPHS();
            GlobTypDatLHP = DBlite;
        } else {
            GlobTypDatLHP = NeniLHP;
        }
        kontejner->nactiSeZKruu(slozkaPHS, true);
        // The enterprise source answers the container's name lookups.
        if (typ == OraQRD)
            LesniCelek->NactiCiselKruvoZOraclu();
    }

    LesniCelek->nactiSE();

    TLHC* lhc = LesniCelek->GetLHC();
    JeOsnova = false;
    KodLHC = QString::number(lhc->FLHC_KOD);
    NazevLHC = lhc->FLHC_NAZ;
    bool chyba = false;
    int od = 0;
    if (!RokPlatnosti(lhc->FLHP_OD, od)) {
        od = QDate::currentDate().year();
        chyba = true;
    }
    int rokDo = 0;
    if (!RokPlatnosti(lhc->FLHP_DO, rokDo)) {
        rokDo = od + 9;
        chyba = true;
    }
    RokOd = QString::number(od);
    RokDo = QString::number(rokDo);
    if (chyba)
        lhp::UI().ShowMessage(QString::fromUtf8("Chybná platnost !") + lhc->FLHP_OD + QLatin1Char('-') + lhc->FLHP_DO
                              + QLatin1Char('\n') + QStringLiteral("Program ji opravil na ") + RokOd
                              + QLatin1Char('-') + RokDo);
    JeOsnova = lhc->FLHO == QLatin1String("A");
    ZaradDoModeluObjektu(LesniCelek.get());
}

// ---- the settings files ----

bool TFQuibGlo::FQuibIni()
{
    bool vysledek = true;
    lhp::Session().AddPassword(kHesloTabulek);

    AdresarProgramu = SlozkaProgramu();

    const lhp::IniFile qmv(SouborVeSlozce(AdresarProgramu, QStringLiteral("qmv.ini")));
    const QString slozkaJednotky = LesniCelek ? LesniCelek->GetadresarObecnychDatLHP() : QString();
    AdresarDat = lhp::NativePath(
        !slozkaJednotky.isEmpty() ? slozkaJednotky
                                  : BezPath(qmv.ReadString(QStringLiteral("Database"), QStringLiteral("Data"), QString())));

    const QString ciselnik = NajdiAdresarCiselniku(AdresarProgramu, qmv);
    AdresarCiselniku = ciselnik;
    if (ciselnik.isEmpty()) {
        // The program ends on it: an error box, not a notice.
        lhp::UI().ShowMessage(QString::fromUtf8("Chybí adresář číselníků !  ") + ciselnik, lhp::MessageKind::Error);
        vysledek = false;
    }

    // The management-set and work folders beside and under the data folder.
    JeVerzeProSkalovec = false;
    OdvozTezzHS = false;
    qsizetype oddelovac = -1;
    for (qsizetype i = 0; i + 1 < AdresarDat.size(); ++i)
        if (AdresarDat[i] == QLatin1Char(':') || AdresarDat[i] == lhp::kPathSeparator)
            oddelovac = i;
    if (oddelovac < 0) {
        AdresarPHS.clear();
        AdresarPracovni.clear();
    } else {
        AdresarPHS = lhp::ResolveCase(AdresarDat.left(oddelovac + 1) + QStringLiteral("PHS"));
        QString pracovni = AdresarDat;
        if (!pracovni.endsWith(lhp::kPathSeparator))
            pracovni += lhp::kPathSeparator;
        pracovni = lhp::ResolveCase(pracovni + QStringLiteral("Tabulky"));
        // A start that ends here (no code lists, no unit or one refused)
        // leaves the data folder as it was: no work folder is made for it.
        if (vysledek && !lhp::UI().EndRequested() && !QFileInfo(pracovni).isDir())
            QDir().mkdir(pracovni);
        AdresarPracovni = pracovni + lhp::kPathSeparator;
        const lhp::IniFile phs(SouborVeSlozce(AdresarPHS, QStringLiteral("phs.ini")));
        // Compared exactly: "ano" does not switch them on.
        JeVerzeProSkalovec = phs.ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("VerzeProSkalovec"),
                                            QString()) == QLatin1String("ANO");
        OdvozTezzHS = phs.ReadString(QStringLiteral("ObecneParametry"), QStringLiteral("ODVOZ_TEZzHS"), QString())
                      == QLatin1String("ANO");
    }

    // The language and the etat options recorded with the computed unit.
    const lhp::IniFile quib(SouborVeSlozce(AdresarPracovni, QStringLiteral("Quib.ini")));
    if (quib.ReadString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"), QString()).toLower().trimmed()
        == QLatin1String("nemecky"))
        NemeckeTexty = true;
    const auto induktivni = [&quib](const char* klicEtatu) {
        return quib.ReadString(QStringLiteral("Vypoctene LHC"), QLatin1String(klicEtatu), QString())
               == QLatin1String("induktivni");
    };
    VolbyEtatu.CB32eInd = induktivni("Etat_32e");
    VolbyEtatu.CB32gInd = induktivni("Etat_32g");
    VolbyEtatu.CBPtOInd = induktivni("Etat_PtO");

    lhp::Session().SetDatabaseFolder(kQuibCiselnik, AdresarCiselniku);
    lhp::Session().SetDatabaseFolder(kQuibPracovni, AdresarPracovni);
    lhp::Session().SetDatabaseFolder(kQuibPHS, AdresarPHS);
    return vysledek;
}

void TFQuibGlo::FSetOsnova()
{
    if (LesniCelek)
        LesniCelek->GetLHC()->FLHO = JeOsnova ? QStringLiteral("A") : QStringLiteral("N");
}

void TFQuibGlo::StartKalvos()
{
    const QString jmeno = QFileInfo(SouborProgramu).fileName().toUpper();
    if (SpustProgram)
        SpustProgram(jmeno == QLatin1String("VAVAZA.EXE") ? QStringLiteral("KalvosT") : QStringLiteral("Kalvos"),
                     QStringList());
}

void TFQuibGlo::NaplnNazvyKategorii()
{
    if (NazvyKategorii)
        NazvyKategorii->clear();
    else
        NazvyKategorii.emplace();
    for (const TNazevKategorie& n : kNazvyKategorii)
        NazvyKategorii->append(QString::fromUtf8(NemeckeTexty ? n.nemecky : n.cesky));
}

// ---- the program-wide object and the helpers ----

TFQuibGlo& QuibGlo()
{
    // Lives until the process ends, as the forest unit it holds.
    static TFQuibGlo* glo = new TFQuibGlo;
    return *glo;
}

void NactiLesniCelek()
{
    QuibGlo().NactiLesniCelek();
}

void NaplnNazvyKategorii()
{
    QuibGlo().NaplnNazvyKategorii();
}

void HlaskaDosudNebylVypocet()
{
    lhp::UI().ShowMessage(QString::fromUtf8("Dosud nebyl proveden výpočet !!!"));
}

namespace {

template <class F>
void ProKazdouKategorii(TPorost* porost, F&& f)
{
    TKategorie1MN* kategorie = porost ? porost->GetKategorie1MN() : nullptr;
    if (!kategorie)
        return;
    for (int32_t i = 0; i < kategorie->GetCount(); ++i)
        if (auto* k = dynamic_cast<TKategorie1*>(kategorie->Get(i)))
            if (!f(k->FKATEGORIE))
                return;
}

}  // namespace

void UrciKategoriiPorostu(TPorost* porost, QString& kategorie)
{
    kategorie.clear();
    bool prvni = true;
    const bool skalovec = QuibGlo().JeVerzeProSkalovec;
    ProKazdouKategorii(porost, [&](const QString& text) {
        const QString k = text.trimmed().toLower();
        if (prvni) {
            kategorie = k;
            prvni = false;
        }
        if (k.startsWith(QLatin1Char('2'))) {
            kategorie = k;
            return false;
        }
        if (skalovec && k == QLatin1String("31c")
            && (kategorie == QLatin1String("31a") || kategorie == QLatin1String("31b")))
            kategorie = k;
        return true;
    });
}

bool PorostMaKategorii(const QString& kategorie, TPorost* porost)
{
    const QString hledana = kategorie.trimmed();
    bool ma = false;
    ProKazdouKategorii(porost, [&](const QString& text) {
        ma = text.trimmed() == hledana;
        return !ma;
    });
    return ma;
}

std::shared_ptr<TOknaProgramu> NastavOknaProgramu(std::shared_ptr<TOknaProgramu> okna)
{
    std::swap(OknaProgramu(), okna);
    return okna;
}

bool ExistujeFormular(const QString& trida)
{
    return OknaProgramu() && OknaProgramu()->ExistujeFormular(trida);
}

bool ExistujeSestavaCanvas(const QString& jmenoSestavy)
{
    return OknaProgramu() && OknaProgramu()->ExistujeSestavaCanvas(jmenoSestavy);
}
