// The DB98 data module: the databases, code lists, management-set tables,
// plan tables and search components through which the DB98 loaders, savers
// and row operations reach a store of Paradox tables.
//
// Rules the callers rely on:
// - Creation (`FormCreate`) reads "qmv.ini" and "phs.ini", binds the named
//   databases "DB_TX98" (data folder), "DB_PHS98" (the "PHS" folder beside
//   it) and "DB_CIS98" (the program's "CISELNIK"), opens the code lists and
//   management-set tables and opens the plan tables twice. A forest unit's
//   module takes the unit's own data folder (`SlozkaJednotky`), never the
//   DATA of "qmv.ini", which may still name another unit. The code lists
//   are opened read-only, and so are the management-set tables of a unit's
//   module (`PHSJenProCteni`): opening a table that is only read writes
//   nothing and needs no writable folder. A table it cannot
//   open ends the creation with the dataset error, except where the steps
//   say otherwise (the cadastral group, "OLH.DB", the storey table).
// - The plan components keep their names (messages quote them); each child
//   follows its master's current row through the master's ID.
// - An opening of the plan tables that ends early on the storey table shows
//   its message and leaves `OtevreniSelhalo` set until the next creation,
//   so the creator can stop; a second opening does not clear it.
// - Ending the program is asked of the user-interaction service
//   (`RequestEnd`); the module goes on unless a step says "at once".
// - The layout upgrades and the creation of missing tables are hooks
//   (`UpravyDB98`, filled at start-up by Sp_ovr98Upravy.cpp and
//   Sp_ovr98Tvorba.cpp); a store in the current layout runs no statement.
//   A table file that exists is never created over, even when it cannot be
//   opened: it is reported and left closed.
// - The data-entry rules are bound to the plan components' events by the
//   creation (`PripojPravidla`): they run for every caller that posts rows
//   through the components, and each post of a main plan table is written
//   to disk at once.
// - Folders are native paths; `AdresarTabulek` and `AdresarPHS` give them.
// - `TB_porKTG1`, `Tb_porZvlSt`, `Tb_probir` and `Tb_PLT_LT` exist from
//   construction and stay closed through the creation; the code-list holder
//   takes them as they are (`NaplnTciselnikTBzOvr98`, UDtb_Les.h).
//
// Row operations (Sp_ovr98Radky.cpp; the SQLite module has the same ones
// with the suffix VCL, differences noted there):
// - Every plan row but a damage row gets its ID from the counter table
//   (ID.DB here, id in SQLite): one row per counter name, holding the last
//   ID handed out; IDs are unique within a table, never given back, and all
//   proposal kinds draw from "NAVRH". The name is kept as the counter column
//   holds it, so "ZVL_STATUT" is "ZVL_STAT" in ID.DB. A name without a row
//   starts at 0 (the new target row is posted once before it gets its ID)
//   and hands out 1. Here the counter and the new row are on disk when
//   `PridelNoveID` returns.
// - An append inserts a row under the current row of the parent component
//   (VAZBA is the parent's ID), gives it an ID, posts it and leaves it in
//   edit state for the writer.
// - Positioning on an element's row finds it by `Vazba`, `Puvodni_oznaceni`
//   and `RId`, never by the current designation: compartment,
//   sub-compartment and stand designations compare exactly, stand groups and
//   storeys trimmed at both ends, numbered items by the digits of
//   `Puvodni_oznaceni`. It walks the view shown under the current parent
//   row, so the parent must be positioned first; the table stays on the row
//   found, or on the view's last row when the answer is false. An element
//   never stored (`RId` -1) is not found.
// - The compartment by number: the first compartment of the unit whose ODD
//   equals the blank-free text read as an integer ("012" finds 12); a text
//   that is no integer finds nothing.
// - Deleting goes from the child view's last row and deletes each row with
//   everything under it until none is left, then the row itself. The
//   storey re-applies the proposal ranges (`nastavSetrange1`) before each
//   proposal kind. Categories in overlap and special statuses of a deleted
//   stand stay in their tables.
// - The five components over NAVRH.DB each hold the rows they read: a row
//   operation that changes the file through one of them writes it at once
//   and has the others read it again (the keyed ones narrowed to the
//   current storey anew), so no view writes an older copy over the change.
#pragma once

#include "platform/Dataset.h"
#include "storage/PravidlaZadavani.h"

#include "forest_base/TKSekvenFind.h"
#include "model/E_LesOdd.h"

#include <QStringList>

#include <functional>
#include <map>
#include <memory>
#include <vector>

// Set by the forest unit: true when it has chosen the data folder itself,
// so the data modules do not ask for it.
extern bool AdresarDatUrcen;

class TOvr98;

// The fields of a data module that "phs.ini" sets.
struct TNastaveniModulu {
    bool& VerzeProPark;
    bool& VerzeProSLPSmrkovin;
    bool& VerzeProVelan;
    bool& VerzeProSkalovec;
    TZpusobVyplneniPovinnehoMZD& ZpusobVyplneniPovinnehoMZD;
};

// The settings routine of the data modules: reads [DATABASE] DATA and
// MANAGER of "qmv.ini" in the program folder, asks for the data folder
// unless MANAGER is "NE" or `AdresarDatUrcen` is set (nothing chosen asks
// the user-interaction service to end the program), and reads "phs.ini" of
// the folder "PHS" beside that data folder into the module's fields and the
// program-wide plan switches. Returns the DATA value ("PATH=<folder>").
// `slozkaJednotky`, when given, is the data folder the forest unit has
// settled itself: it stands in for DATA, whatever "qmv.ini" holds (an update
// of the file that failed leaves another unit's folder there).
QString spolecnesSP_Ovr98(const TNastaveniModulu& modul, const QString& slozkaJednotky = QString());

struct strlt_MZD;
// One row of a table of required soil-improving species into a row of the
// regulation table: forest types and species without blanks, upper-cased,
// ending in "," (species also starting with one).
void NactiRadekMZD(lhp::Dataset& t, strlt_MZD& r);

// Opens a list of organisation levels (ORGUR1/ORGUR2/ORGUR3), read-only when
// `jenProCteni`; a missing one is made with KOD and POPIS, writable, but only
// in an existing management-set folder `adresarPHS`. Else the engine's error
// stands: a table file that exists but cannot be opened is left as it is.
// True when the table was made.
bool OtevriNeboZalozOrgUr(lhp::Dataset& d, const QString& adresarPHS, bool jenProCteni = false);

// Row routines of the DB98 store (see the rules above).
// Gives the new row of `cil` (just inserted by the caller) the next ID of
// the counter `jmeno` in `citace`.
void PridelNoveID(lhp::Dataset& citace, lhp::Dataset& cil, const QString& jmeno);
void PostujKdyzEdituje(lhp::Dataset& t);
// Every row the table shows, from the last; opens a closed table first.
void SmazVsechnyRadky(lhp::Dataset& t);
// `RId` and `Vazba` from the current row; a failure keeps what was set.
void NactiIdAVazbu(TObecnyLesniPrvek* prvek, lhp::Dataset& t);

// The layout upgrades of the plan tables and the creation of missing
// tables, filled in by the upgrade unit.
struct TOvr98Upravy {
    // Runs one upgrade step of the layout history on the open tables; an
    // empty result when it passed or had nothing to do, else the progress
    // marker of a marked step that failed. Other failures raise.
    std::function<QString(TOvr98&, int krok)> Krok;
    // Creates a missing table (of the management-set folder, or "ZvlSt.DB")
    // given by its component's name.
    std::function<void(TOvr98&, const QString& komponenta)> Vytvor;
};
TOvr98Upravy& UpravyDB98();

// Runs one upgrade step (the `Krok` hook; Sp_ovr98Upravy.cpp).
QString SpustKrokUpravy(TOvr98& modul, int krok);

// A named database of the Paradox engine bound to a folder by its first
// parameter "PATH=<folder>".
struct TDatabaze98 {
    QString DatabaseName;
    QStringList Params{QString()};
    // Binds the name to the folder of the first parameter (text after "=").
    void Connect();
};

class TOvr98 {
public:
    TOvr98();
    ~TOvr98();
    TOvr98(const TOvr98&) = delete;
    TOvr98& operator=(const TOvr98&) = delete;

    // The data folder the forest unit settled before the creation; empty:
    // [DATABASE] DATA of "qmv.ini" (see spolecnesSP_Ovr98).
    QString SlozkaJednotky;
    // The management-set tables are opened read-only (a forest unit's
    // module, which only reads them); the creation of a missing one and the
    // emptying make them writable.
    bool PHSJenProCteni = false;

    // Creation, steps 1 to 24: settings, databases, code lists, plan tables.
    void FormCreate();
    // Steps 1 to 12 of the creation: the settings and the three databases.
    void NastavNastaveniADatabaze();
    // Steps 13 to 24: the code lists, management-set and plan tables.
    void OtevriTabulky();
    void FormDestroy();

    void OtevriSoubory1();
    void ZavriSoubory1();
    void OtevriSouboryNegace();
    void zavriCiselniky();
    void nastavSetrange();
    void SmazVse(bool ptat);
    void SmazTabulkyPHS();
    void testujPrejmAdresare(const QString& predpona);
    void NactiMelDRVyhlDBKdyzJe(const QString& slozka);

    // Appending a child row under the parent's current row (left in edit).
    void PridejRadekOdd();
    void PridejRadekDil();
    void PridejRadekPor();
    void PridejRadekPS();
    void PridejRadekPOR_POZN();
    void PridejRadekPS_POZN();
    void PridejRadekEtaz();
    void PridejRadekDrev();
    // A proposal row of the storey through `Tb_navrh1`; the writer sets its kind.
    void PridejNavrh();
    void PridejNavrhTV();  // kind 11 through TB_NAVRH
    void PridejNavrhTO();  // kind 10 through TB_TEZOB
    void PridejRadekPrekryv1();
    // Opens ZvlSt.DB first when it is closed, creating a missing file.
    void PridejRadekZvlSt();
    void PridejRadekPosk();  // no ID
    void PridejRadekJinyPozemek();
    void PridejRadekOstatni();
    void PridejRadekBezlesi();
    // Creates ZvlSt.DB in the data folder (the upgrade unit's hook).
    void VytvorTbZvlStZdroj();

    // Positioning on an element's row under the current parent row.
    bool nastavOddeleniObj(TOddeleni* prvek);
    bool nastavDilecObj(TDilec* prvek);
    bool nastavPorostObj(TPorost* prvek);
    bool nastavSkupinuObj(TPorostniSkupina* prvek);
    bool nastavEtazObj(TEtaz* prvek);
    bool nastavDrevinuObj(TDrevina* prvek);
    bool nastavBezlesiObj(TBezlesi* prvek);
    bool nastavJinyPozemekObj(TJinyPozemek* prvek);
    bool nastavOstatniObj(TOstatni* prvek);
    bool nastavKategorie1Obj(TKategorie1* prvek);
    // False at once while ZvlSt.DB is closed.
    bool nastavZvlStObj(TZvlSt* prvek);
    bool nastavPoskozeniObj(TPoskozeni* prvek);
    bool nastavZalesneniObj1(TZalesneni* prvek);
    bool nastavOddeleni_dleCisla(const QString& cislo);
    // The species' thinning (11) and regeneration-felling (10) rows, by
    // code or by `Id_TV` / `Id_TO`.
    bool nastavTezVychObj(TDrevina* drevina);
    bool nastavTezVychObjID(TDrevina* drevina);
    bool nastavTezObnObj(TDrevina* drevina);
    bool nastavTezObnObjID(TDrevina* drevina);

    // The deletion pass of a compartment save (UDtb_Les.h).
    bool SmazPresunDoSmazOddeleni(TOddeleni* oddeleni);
    // Deleting the current row with everything under it.
    bool SmazOddeleniDleObjektu(TOddeleni* oddeleni);
    void SmazOddeleni();
    void SmazDilec();
    void SmazPorost();
    void SmazSkupinu();
    void SmazETAZ();
    void SmazDreviny();
    // The first species row of the code with its damage, and the proposal
    // rows with the two IDs.
    void SmazDrevina(const QString& zkratka, int idTV, int idTO);
    // The thinning and regeneration-felling rows with those IDs.
    void SmazNavrhyDreviny(int idTV, int idTO);
    void SmazPoskoz();
    void SmazJednoPoskozeni();
    void SmazZalesneni();
    void SmazZal();
    void SmazTV();
    void SmazTO();
    void SmazPror();

    // Writes NAVRH.DB through the view that changed it and has the other
    // proposal views read it again (the keyed ones narrowed anew).
    void ZapisNavrhy(lhp::Dataset* t);

    QString AdresarTabulek() const;
    QString AdresarPHS() const;

    // A component by name: a plan table, code list or management-set table.
    lhp::Dataset* Komponenta(const QString& jmeno) const;
    // The plan components in the order they are opened.
    const std::vector<lhp::Dataset*>& PlanoveTabulky() const { return plan_; }

    bool OtevreniSelhalo() const { return !FChybaOtevreni.isEmpty(); }
    QString ChybaOtevreni() const { return FChybaOtevreni; }

    // The databases.
    TDatabaze98 DB_zr98{QStringLiteral("DB_TX98")};
    TDatabaze98 DB_ph98{QStringLiteral("DB_PHS98")};
    TDatabaze98 Db_cisel98{QStringLiteral("DB_CIS98")};

    // The plan components.
    lhp::Dataset* TB_LHC = nullptr;
    lhp::Dataset* TB_ODD = nullptr;
    lhp::Dataset* TB_DL = nullptr;
    lhp::Dataset* TB_Porost = nullptr;
    lhp::Dataset* TB_SK = nullptr;
    lhp::Dataset* TB_ETAZ = nullptr;
    lhp::Dataset* TB_DR = nullptr;
    lhp::Dataset* Tb_Poskoz = nullptr;
    lhp::Dataset* TB_TEZOB = nullptr;
    lhp::Dataset* TB_NAVRH = nullptr;
    lhp::Dataset* TB_Pror = nullptr;
    lhp::Dataset* TB_ZAL = nullptr;
    lhp::Dataset* Tb_navrh1 = nullptr;
    lhp::Dataset* TB_POR_POZN = nullptr;
    lhp::Dataset* TB_PREKRYV1 = nullptr;
    lhp::Dataset* Tb_ZvlSt = nullptr;
    lhp::Dataset* Tb_BZL = nullptr;
    lhp::Dataset* Tb_jine = nullptr;
    lhp::Dataset* Tb_OST = nullptr;
    lhp::Dataset* TB_PS_POZN = nullptr;
    lhp::Dataset* TB_ID = nullptr;

    // Their data sources.
    lhp::DataSource DTZ_ODD, DTZ_DL, DTZ_POROST, DTZ_SK, DTZ_ETAZ, DTZ_DR, dtz_NAVRH, dtz_TEZOB, DS_BZL, DS_ost,
        DS_Jine, DTZ_PREKRYV, DTZ_ZvlSt, DTZ_POSKOZ;

    // The search components (made by the creation).
    std::unique_ptr<TKSekvenFind> HL_NAVRH, HL_TezOB, HL_DR, HL_ODD1, HL_DL1, HL_Porost, HL_PSK, Hl_BZL, HL_OST,
        HL_JINE, Hl_Prekryv, Hl_ZvlSt, HL_POSKOZ;

    // Settings of "phs.ini".
    bool nutnoNacitatData2010aStarsi = false;
    bool MoznoNacitatData2010aStarsi = true;
    bool VerzeProPark = false;
    bool VerzeProSLPSmrkovin = false;
    bool VerzeProVelan = false;
    bool VerzeProSkalovec = false;
    TZpusobVyplneniPovinnehoMZD ZpusobVyplneniPovinnehoMZD = normalne;

    std::function<void(TOvr98&)> nastavSetrange1;

    // Layout upgrades (Sp_ovr98Upravy.cpp): each runs its steps on the open
    // tables; the program folder is made the current folder first (not by
    // doplnPROC_HSdoEtaze).
    void PridejTBH();
    void PridejPLTaOchrPrir();
    void doplnPROC_HSdoEtaze();
    void PridejPolozkyEtazeProBorovinu();
    void PridejPolozkySkupinyProBorovinu();
    void PridejBarvy();
    void PridejStareOzn();
    void PridejCIL_HS();
    void pridejVelanKdyzNeni();
    void pridejBorovinaPrirStan();

    // The per-stand protection tables of the management-set folder and the
    // contractually protected areas (Sp_ovr98Tvorba.cpp): each creates its
    // table empty and leaves it open; a failure shows "nemuzu vytvorit
    // tabulku" with the table's name and returns.
    void VytvorTb_PorPO();
    void VytvorTb_PorNP();
    void VytvorTb_PorCHKO();
    void VytvorTb_PorSCHU();
    void VytvorTb_PorEVL();
    void VytvorTb_PorNPP();
    void VytvorTb_PorNPR();
    void VytvorTb_PorPR();
    void VytvorTb_PorPP();
    void VytvorTb_PorZvl();
    void VytvorTb_PorKtg();
    void VytvorTbCisSchu();
    void VytvorTBOchrKtgZvlzKategporu();
    // Closes the table, deletes every row and opens it again.
    void VyprazdniTabulku(lhp::Dataset& tabulka);
    // The creation operation of a component by its name.
    void VytvorTabulku(const QString& komponenta);

    // The data-entry rules of the plan components (Sp_ovr98Pravidla.cpp).
    using TProcField = lhp::pravidla::TProcField;
    using TProcData = lhp::pravidla::TProcData;
    // Binds the table events; the after-insert rule of TB_TEZOB only with
    // `sTezob` (bound late, after the first whole write of a compartment).
    void PripojPravidla(bool sTezob = false);
    // Detaches and binds again the events of TB_DR, TB_NAVRH and TB_TEZOB
    // around a whole write of a compartment.
    void OdpojPravidlaNavrhu();
    void PripojPravidlaNavrhu(bool sTezob);
    void TB_ODDBeforeOpen(lhp::Dataset& t);
    void TB_DLBeforeOpen(lhp::Dataset& t);
    void TB_ODDAfterPost(lhp::Dataset& t);
    void TB_DLAfterPost(lhp::Dataset& t);
    void TB_PorostAfterPost(lhp::Dataset& t);
    void TB_IDAfterPost(lhp::Dataset& t);
    void TB_ODDODDChange(lhp::Field& f);
    void TB_DLDILChange(lhp::Field& f);
    void TB_PorostPORChange(lhp::Field& f);
    void TB_SKBeforeEdit(lhp::Dataset& t);
    void TB_SKBeforePost(lhp::Dataset& t);
    void TB_SKAfterPost(lhp::Dataset& t);
    void TB_ETAZAfterEdit(lhp::Dataset& t);
    void TB_ETAZBeforePost(lhp::Dataset& t);
    void TB_ETAZHSChange(lhp::Field& f);
    void TB_DRAfterOpen(lhp::Dataset& t);
    void TB_TEZOBAfterOpen(lhp::Dataset& t);
    void TB_NAVRHAfterOpen(lhp::Dataset& t);
    void TB_ZALAfterOpen(lhp::Dataset& t);
    void TB_DRBeforeInsert(lhp::Dataset& t);
    void TB_DRAfterInsert(lhp::Dataset& t);
    void TB_DRAfterPost(lhp::Dataset& t);
    void TB_DRDR_ZKRChange(lhp::Field& f);
    void TB_TEZOBBeforeInsert(lhp::Dataset& t);
    void TB_NAVRHBeforeInsert(lhp::Dataset& t);
    void TB_TEZOBAfterInsert(lhp::Dataset& t);
    void TB_NAVRHAfterInsert(lhp::Dataset& t);
    void TB_TEZOBAfterPost(lhp::Dataset& t);
    void TB_NAVRHAfterPost(lhp::Dataset& t);
    void TB_ZALAfterPost(lhp::Dataset& t);
    void TB_ZALAfterInsert(lhp::Dataset& t);
    void TB_ZALBeforePost(lhp::Dataset& t);
    void FloatField12Change(lhp::Field& f);
    void FloatField11Change(lhp::Field& f);
    void Tb_PoskozAfterInsert(lhp::Dataset& t);
    void Tb_PoskozBeforePost(lhp::Dataset& t);
    void Tb_PoskozAfterPost(lhp::Dataset& t);
    void TB_DRBON_AChange(lhp::Field& f);
    void TB_DRDR_ZAS_CELKChange(lhp::Field& f);
    void TB_DRPOCET_KMENUChange(lhp::Field& f);
    void TB_DRVYCETNI_ZAKLADNAChange(lhp::Field& f);
    void TB_DRGEN_KLASChange(lhp::Field& f);
    void TB_DRPUVOD_DRChange(lhp::Field& f);
    void TB_DRIMISEChange(lhp::Field& f);
    void TB_DRDR_ZAS_HAChange(lhp::Field& f);
    void TB_DRTLOUSTKAChange(lhp::Field& f);
    void TB_DRVYSKAChange(lhp::Field& f);
    void TB_DRZASTChange(lhp::Field& f);
    void TB_DRVYB_STRChange(lhp::Field& f);
    void TB_TEZOBDuvodChange(lhp::Field& f);
    void TB_NAVRHN_ProcentoChange(lhp::Field& f);
    void TB_NAVRHN_ObjemHaChange(lhp::Field& f);
    void TB_NAVRHN_ObjemChange(lhp::Field& f);
    void Tb_PoskozDruh_poskozeniChange(lhp::Field& f);
    void Tb_PoskozStupen_poskozeniChange(lhp::Field& f);
    void TB_SKPSK_PChange(lhp::Field& f);
    void TB_ETAZZAKMChange(lhp::Field& f);
    void FormShow();

    // Hooks of the field changes and after-inserts; an unset hook is skipped.
    TProcField TB_DRBON_AChangeProc, TB_DRDR_ZAS_CELKChangeProc, TB_DRPOCET_KMENUChangeProc,
        TB_DRVYCETNI_ZAKLADNAChangeProc, TB_DRGEN_KLASChangeProc, TB_DRPUVOD_DRChangeProc, TB_DRIMISEChangeProc,
        TB_DRDR_ZAS_HAChangeProc, TB_DRTloustkaChangeProc, TB_DRVyskaChangeProc, TB_DRZastChangeProc,
        TB_DRVyb_StrChangeProc, TB_TEZOBDuvodChangeProc, TB_NAVRHN_ProcentoChangeProc, TB_NAVRHN_ObjemHaChangeProc,
        TB_NAVRHN_ObjemChangeProc, Tb_PoskozDruh_poskozeniChangeProc, Tb_PoskozStupen_poskozeniChangeProc,
        TB_SKPSK_PChangeProc, TB_ETAZZAKMChangeProc;
    TProcData TB_ZALAfterInsertProc, TB_DRAfterInsertProc;

private:
    lhp::Dataset* NovaTabulka(const QString& jmeno, const QString& soubor, const QString& databaze);
    void OtevriCiselnik(int i);
    void OtevriPHS(const QString& komponenta, bool vytvoritChybejici);
    void OtevriOrgUr(const QString& komponenta, const QString& popisek);
    void PridejSloupecKdyzChybi(lhp::Dataset* t, const QString& sloupec, const QString& prikaz, bool ignorovat);
    QString Krok(int krok);
    void PridejRadek(lhp::Dataset* t, lhp::Dataset* rodic, const char* citac, const char* druhSloupec = nullptr,
                     int druh = 0);
    void SmazNavrhy(lhp::Dataset* t);
    // Narrows a keyed proposal view to the current storey and its kinds.
    void NastavRozsahNavrhu(lhp::Dataset* t);
    bool KrokSeZpravou(int krok, const QString& zprava);
    void VytvorSearch();
    // The components the data-entry rules read.
    lhp::pravidla::TPohledy Pohledy() const;

    std::map<QString, std::unique_ptr<lhp::Dataset>> tabulky_;  // by component name, upper-cased
    std::vector<lhp::Dataset*> plan_;
    QString FChybaOtevreni;
};
