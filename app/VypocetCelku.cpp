// The headless load and computation of a forest unit from its data folder.
#include "app/VypocetCelku.h"

#include "app/UVypoc.h"
#include "app/Uquibglo.h"

#include "forest_base/LesCiselTBiVCL.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Exception.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/UserAction.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFileInfo>

namespace {

// Chops trailing separators but keeps at least one character, so with the separator '/' the folder
// "data//" becomes "data" and "/" stays "/".
QString BezOddelovace(QString slozka)
{
    while (slozka.size() > 1 && slozka.endsWith(lhp::kPathSeparator))
        slozka.chop(1);
    return slozka;
}

// Puts the program's run options back when the computation ends.
class ObnovVolby {
public:
    // Saves the program's options, installs the given ones for the run, and the destructor copies
    // the saved ones back, also when the run throws; copying is deleted so the restore happens
    // once.
    explicit ObnovVolby(const TVolbyVypoctu& nove) : puvodni_(VolbyVypoctu()) { VolbyVypoctu() = nove; }
    ~ObnovVolby() { VolbyVypoctu() = puvodni_; }
    ObnovVolby(const ObnovVolby&) = delete;
    ObnovVolby& operator=(const ObnovVolby&) = delete;

private:
    TVolbyVypoctu puvodni_;
};

// Lists the tables created in the folder while it lives.
class ZaznamTabulek {
public:
    // The folder is made absolute and cleaned so the hook can match a created table's folder by
    // plain string equality.
    explicit ZaznamTabulek(const QString& slozka) : slozka_(QDir::cleanPath(QFileInfo(slozka).absoluteFilePath()))
    {
        // Chains onto the earlier hook: records a table's file name once (case-insensitive
        // duplicates skipped) only when it lies directly in the folder, then passes the path on.
        predchozi_ = lhp::Session().SetTableCreatedHook([this](const QString& cesta) {
            const QFileInfo f(cesta);
            if (QDir::cleanPath(f.absolutePath()) == slozka_ && !soubory_.contains(f.fileName(), Qt::CaseInsensitive))
                soubory_ << f.fileName();
            if (predchozi_)
                predchozi_(cesta);
        });
    }
    // Reinstalls the earlier hook, so the lambda that captured this is not called after the object
    // is gone.
    ~ZaznamTabulek() { lhp::Session().SetTableCreatedHook(std::move(predchozi_)); }
    ZaznamTabulek(const ZaznamTabulek&) = delete;
    ZaznamTabulek& operator=(const ZaznamTabulek&) = delete;
    const QStringList& Soubory() const { return soubory_; }

private:
    QString slozka_;
    QStringList soubory_;
    lhp::ParadoxSession::TableCreatedHook predchozi_;
};

}  // namespace

QString TNacteniCelku::Radek() const
{
    return LHC_KOD + QLatin1Char(' ') + LHC_NAZ + QLatin1Char(' ') + LHP_OD + QLatin1Char('-') + LHP_DO
           + QLatin1Char(' ') + druh + QLatin1Char(' ') + slozkaDat;
}

QStringList TVypocetCelku::Radky() const
{
    QStringList r;
    // One tab-separated line per table, then the work folder as the last line; with no tables only
    // the folder line is left.
    for (const auto& [soubor, pocet] : tabulky)
        r << soubor + QLatin1Char('\t') + QString::number(pocet);
    r << pracovniSlozka;
    return r;
}

TNacteniCelku NactiCelek(const QString& slozkaDat)
{
    TNacteniCelku n;
    TFQuibGlo& glo = QuibGlo();
    try {
        glo.FormCreate();
        glo.LesniCelek.reset(new TLesniCelek);
        glo.LesniCelek->NajdiTypDatLHP(false, QFileInfo(slozkaDat).absoluteFilePath(), false, false, false);
        glo.NactiLesniCelek();
        // An end request or a folder not recognised as plan data returns with `ok` false and
        // `chyba` empty.
        if (lhp::UI().EndRequested() || glo.LesniCelek->GetTypDatLHP() == NeniLHP)
            return n;
        if (!glo.FQuibIni())
            return n;
    } catch (...) {
        n.chyba = lhp::ExceptionMessage(std::current_exception());
        return n;
    }
    TLHC* lhc = glo.LesniCelek->GetLHC();
    n.LHC_KOD = glo.KodLHC;
    // The name comes from the unit's LHC record when there is one, otherwise from the settings.
    n.LHC_NAZ = lhc ? lhc->FLHC_NAZ : glo.NazevLHC;
    n.LHP_OD = glo.RokOd;
    n.LHP_DO = glo.RokDo;
    n.druh = QLatin1String(TTypDatLHPNames[int(glo.LesniCelek->GetTypDatLHP())]);
    n.slozkaDat = BezOddelovace(glo.AdresarDat);
    n.ok = true;
    return n;
}

TVolbyVypoctu VolbyBezKancelare()
{
    // Both the boxes and the flags are cleared because the run reads the boxes and the restore
    // reads the flags; the bark and souše boxes keep their default on.
    TVolbyVypoctu v;
    v.CBDoExceku = false;
    v.CBDoRTF = false;
    v.DoExcelu = false;
    v.DoRTF = false;
    return v;
}

TVypocetCelku SpoctiCelek(const TVolbyVypoctu& volby)
{
    TVypocetCelku v;
    TFQuibGlo& glo = QuibGlo();
    // Without a loaded unit or a work folder this fails with its own message before any option is
    // touched.
    if (!glo.LesniCelek || glo.AdresarPracovni.isEmpty()) {
        v.chyba = QString::fromUtf8("Není načten žádný lesní celek.");
        return v;
    }
    v.pracovniSlozka = BezOddelovace(glo.AdresarPracovni);
    QStringList soubory;
    try {
        // Both guards end with this block: the hook is removed and the options come back before
        // any file is counted, even when the run throws.
        ObnovVolby obnova(volby);
        ZaznamTabulek zaznam(glo.AdresarPracovni);
        // The run's own answer: the keys of "Quib.ini" may be an earlier
        // run's that this one could not remove.
        if (!SpustVypocet(TObdelnikOkna{}))
            return v;
        // Copied out because the recorder dies at the end of the block.
        soubory = zaznam.Soubory();
    } catch (...) {
        v.chyba = lhp::ExceptionMessage(std::current_exception());
        return v;
    }
    // A failure reading any file's count drops the whole list, so the table list is either
    // complete or empty.
    try {
        // The count in each file's header, checked against its blocks: a
        // work table's rows are not read again for it.
        for (const QString& soubor : soubory)
            v.tabulky.emplace_back(soubor, lhp::ParadoxRecordCount(QDir(glo.AdresarPracovni).filePath(soubor)));
    } catch (...) {
        v.chyba = lhp::ExceptionMessage(std::current_exception());
        v.tabulky.clear();
        return v;
    }
    v.ok = true;
    return v;
}
