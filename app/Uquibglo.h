// The settings the whole application shares: the program-wide folders and
// flags, the forest unit loaded at start, the three named databases through
// which every work table and code-list table of the computation is opened,
// the category captions of the output tables and the small helpers of the
// table views.
//
// Rules the callers rely on:
// - One object, `QuibGlo()`, lives as long as the program. The program runs
//   `NactiLesniCelek` and then `FQuibIni` when its main window is first
//   shown, and ends when `FQuibIni` answers false; `FormDestroy` runs when
//   the main window closes.
// - A load that gets as far as the unit texts places the unit in the world's
//   object model (when there is a world) under the name "TLesniCelek",
//   which the unit then bears; the cursor rules of data entry find it
//   there. The model holds one unit: a unit placed before leaves it.
//   `FormCreate` and `FormDestroy` take the unit out; a unit freed
//   elsewhere leaves the model by the framework's owner rules.
// - The data folder is the loaded unit's folder (`adresarObecnychDatLHP`)
//   when the unit has one, else [Database] "Data" of "qmv.ini" without its
//   "PATH=" (matched without regard to case). So a unit of any kind computes
//   into its own work folder "Tabulky" and reads the "phs.ini" of its own
//   management-set folder "PHS" beside it, never those of the Paradox unit
//   that "qmv.ini" names. Folders are native paths in the letter case found
//   on disk; the work folder ends in a separator.
// - The management-set folder is cut at the last separator among all
//   characters of the data folder but its last, so a trailing separator
//   changes nothing; a data folder without a separator leaves the
//   management-set and work folders empty, and "Quib.ini" is then looked for
//   in the current folder.
// - The code-list folder: the [Database] "TCiselnik" key, overridden by
//   "\QMZ\Ciselnik" on drive C: (mapped by the drive table) when it is a
//   plain writable folder, overridden by "Ciselnik" in the program folder
//   when it exists. None: the error "Chybí adresář číselníků !  " and
//   `FQuibIni` answers false after doing its other steps, but for making
//   the work folder, which it makes only while the program goes on (no
//   end requested): a start that ends leaves the data folder as it was.
//   `NactiLesniCelek`
//   checks the same rules before a Paradox unit's module opens the code
//   lists: without the folder it reads nothing of the unit and leaves the
//   message to `FQuibIni`, so the user never sees a code-list table's own
//   error first.
// - The start-up load sets the code-list facade's store kind
//   `GlobTypDatLHP`: `DBlite` right after an SQLite unit's own data module
//   is made (its code lists are that module's), `NeniLHP` for every other
//   kind. Only a DB98 unit gets a DB98 data module. The code-list
//   container's object files come from the unit's management-set folder:
//   for an SQLite unit its module's "PHS" beside the unit's folder, not the
//   unit's folder itself.
// - The named databases `QuibCiselnik`, `QuibPracovni` and `QuibPHS` are
//   bindings of the Paradox session to the three folders; a table opened by
//   one of the names is opened on use, nothing is held open here.
// - The switches of the never-shown settings form have fixed states for the
//   whole run; the calibration-grid switches and the base line width are the
//   page measure's (Mira.h).
// - The exit clean-up deletes the listed work files of the work folder,
//   names matched without regard to letter case, and nothing at all when
//   there is no work folder.
// - Questions about open windows go to the interface the program installs;
//   without one every answer is "no".
#pragma once

#include "framework/TypInfo.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>

class TLesniCelek;
class TPorost;

// The names of the three databases.
inline const QString kQuibCiselnik = QStringLiteral("QuibCiselnik");
inline const QString kQuibPracovni = QStringLiteral("QuibPracovni");
inline const QString kQuibPHS = QStringLiteral("QuibPHS");

// The options of the computation that "Quib.ini" records with the computed
// unit and the start-up reads back (shown by the options form).
struct TVolbyEtatu {
    bool CB32eInd = false;  // "V subkategorii 32e počítat induktivní etát"
    bool CB32gInd = false;  // "Při výskytu subkategorie 32g (i v překryvu) počítat induktivní etát"
    bool CBPtOInd = false;  // "Při výskytu ptačí oblasti počítat induktivní etát"
};

class TFQuibGlo {
public:
    TFQuibGlo();
    ~TFQuibGlo();
    TFQuibGlo(const TFQuibGlo&) = delete;
    TFQuibGlo& operator=(const TFQuibGlo&) = delete;

    // ---- the program-wide settings ----
    Owned<TLesniCelek> LesniCelek;  // the loaded unit; none before the start-up load
    QString AdresarProgramu;        // ends in a separator
    QString AdresarDat;
    QString AdresarCiselniku;
    QString AdresarPHS;
    QString AdresarPracovni;  // ends in a separator; empty without a data folder
    QString KodLHC, NazevLHC;
    QString RokOd, RokDo;
    bool JeOsnova = false;
    bool NemeckeTexty = false;
    bool JeVerzeProSkalovec = false;
    bool OdvozTezzHS = false;
    bool ZrusitPracovniSoubory = false;  // toggled by the main menu
    std::optional<QStringList> NazvyKategorii;  // none until filled
    QStringList LadiciSeznamOddeleni;           // compartments of the diagnostic filter
    TVolbyEtatu VolbyEtatu;

    // ---- the computation run's program-wide state ----
    bool VypocetBezi = false;      // a run is going
    bool PrerusitVypocet = false;  // "Zruš" of the progress window
    // Special-status indexes that make a stand group inductive.
    QList<int> ZvlStInduktivni;
    bool VybernyLes = false;  // the computed unit has selection forest
    QString DatetimeName;     // the time stamp of the last run
    // The texts of the computed unit: code, name and validity from the unit
    // at the start of a run, data origin, and the names of the forest
    // authorities (items 1-4, 5-8, 9-12) and natural forest regions (items
    // 1-4, 5-8) at its end.
    QString VypLHC_KOD, VypLHC_NAZ, VypLHC_OD, VypLHC_DO, VypTypDat;
    QString VypLES_URAD, VypLES_URAD1, VypLES_URAD2, VypLES_OBL, VypLES_OBL1;

    // The switches of the never-shown form, under "Pocitat z detailu" and
    // "Zakmeneni pro TV".
    static constexpr bool ProbDet = false;       // "Prob. intenz."
    static constexpr bool MytPorDet = false;     // "Mytni porosty"
    static constexpr bool NormPasDet = false;    // "Normalni paseka"
    static constexpr bool CBSumZakmEtV = false;  // "Scitat etaze v PSK"

    // The program file (its name chooses the companion program) and the
    // starter of programs; tests replace both.
    QString SouborProgramu;
    std::function<qint64(const QString&, const QStringList&)> SpustProgram;

    // ---- operations ----
    void FormCreate();
    // The exit: when `ZrusitPracovniSoubory` is on, "Quib.ini" and the
    // listed work tables deleted, each table whole (a table that cannot be
    // is left as it is); the diagnostic list emptied.
    void FormDestroy();
    // The start-up load of the forest unit (the source picker when no unit
    // is there yet); with nothing usable chosen the program is asked to end.
    void NactiLesniCelek();
    // Reads the settings files and sets the folders and databases; false
    // when no code-list folder was found.
    bool FQuibIni();
    // `JeOsnova` into the unit header: LHO "A" or "N".
    void FSetOsnova();
    // Starts the companion harvest-percentage program by its bare name,
    // "KalvosT" for the program file "VAVAZA.EXE", else "Kalvos"; the
    // result is not checked.
    void StartKalvos();
    void StopKalvos() {}
    // The 17 category captions, in German with `NemeckeTexty`.
    void NaplnNazvyKategorii();
};

// The program's settings.
TFQuibGlo& QuibGlo();

void NactiLesniCelek();
void NaplnNazvyKategorii();

// "Dosud nebyl proveden výpočet !!!": a view or export found no computed table.
void HlaskaDosudNebylVypocet();

// The category under which a stand is counted: its first category row,
// trimmed and in lower case, unless a later one starts with "2" (the first
// such wins); with `JeVerzeProSkalovec` a "31c" replaces a provisional
// "31a" or "31b". Empty for a stand without category rows.
void UrciKategoriiPorostu(TPorost* porost, QString& kategorie);
// Whether a category row of the stand, trimmed, equals the trimmed code
// (letter case counts).
bool PorostMaKategorii(const QString& kategorie, TPorost* porost);

// ---- the program's windows, as the program answers for them ----
class TOknaProgramu {
public:
    virtual ~TOknaProgramu() = default;
    // A window of that class is open (class name without regard to case).
    virtual bool ExistujeFormular(const QString& trida) = 0;
    // A report preview with that report key is open.
    virtual bool ExistujeSestavaCanvas(const QString& jmenoSestavy) = 0;
};
// Installs the program's answers; returns the previous ones (none: "no").
std::shared_ptr<TOknaProgramu> NastavOknaProgramu(std::shared_ptr<TOknaProgramu> okna);
bool ExistujeFormular(const QString& trida);
bool ExistujeSestavaCanvas(const QString& jmenoSestavy);
