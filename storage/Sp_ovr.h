// The data module of a store in the older plan layout ("DEZ 97"): the three
// databases, the plan views with their master/detail chain, the code lists
// and management-set tables, the search components of the loaders and a few
// maintenance operations. Nothing in the program writes these tables; the
// loaders of Dtb_les.h read them.
//
// Rules the callers rely on:
// - Creation reads "qmv.ini" in the program folder ([DATABASE] DATA and
//   MANAGER) and asks for the data folder through the source picker
//   whenever MANAGER is not exactly "NE", whether or not the forest unit has
//   chosen the folder; nothing chosen shows its message and asks the
//   user-interaction service to end the program (the module goes on). A
//   forest unit's module takes the unit's own data folder
//   (`SlozkaJednotky`) in place of DATA, which may still name another unit
//   when "qmv.ini" could not be updated; the picker's answer wins over it.
// - "DB_Tx" is the data folder, "DB_PHS" the folder "PHS" beside it (the
//   DATA text cut after its last separator), "DB_CIS" the program's
//   "CISELNIK", unless "C:\QMZ\CISELNIK" exists: then "C:\RID97\CISELNIK".
//   Drive letters go through the platform's drive table.
// - The code lists and the management-set tables open with the password
//   "qv"; a missing ORGUR1.DB or ORGUR2.DB is created (KOD, POPIS) and
//   offered for typing in; any other table that cannot be opened ends the
//   creation with the dataset error.
// - Every plan view but the header declares its columns: a table that lacks
//   one does not open. An old BEZLESI.DB, JINE_POZ.DB or OST_POZ.DB is
//   upgraded in place by local SQL (the statements keep their text) and the
//   user is told to fill the new column; a current store runs no statement.
// - Other land and other areas (`Tb_jine`, `Tb_ost`) follow the compartment
//   view; `TB_ODD` has no master and shows every compartment. The four keyed
//   views of NAVRH.DB are narrowed to the current storey by
//   `nastavSetrange1`.
// - The data-entry rules of the DB98 module, with the same code
//   (PravidlaZadavani.h), are bound to the plan components' events when the
//   module is made, and to the changes of their declared columns when a
//   view opens: opening the proposal and species views narrows the proposal
//   views to the current storey. Where the rules differ from DB98: a new
//   thinning or regeneration-felling row beyond the storey's number of
//   species is refused with a message; the regeneration-felling defaults are
//   bound from the start; a storey whose only thinning row is "000" gets
//   follow-up rows like any other; a failing deletion of an unfinished
//   thinning row passes to the caller; a change of HS copies the storey's
//   management-set values, a change of N_Procento or N_Plocha of an
//   afforestation row sets ZpZadTV, and the twenty column hooks are called
//   when set (empty after creation).
#pragma once

#include "storage/Sp_ovr98.h"

#include <map>
#include <memory>
#include <vector>

class TOvr {
public:
    TOvr();
    ~TOvr();
    TOvr(const TOvr&) = delete;
    TOvr& operator=(const TOvr&) = delete;

    // The data folder the forest unit settled before the creation; empty:
    // [DATABASE] DATA of "qmv.ini".
    QString SlozkaJednotky;

    // Creation, steps 1 to 16.
    void FormCreate();
    // Steps 1 to 8: settings, the picker and the three databases.
    void NastavNastaveniADatabaze();
    // Steps 10 to 15: the plan tables, organisation levels, code lists.
    void OtevriTabulky();

    void OtevriSoubory1();
    void nastavSetrange();
    // Positions compartment, sub-compartment and stand by the nearest key.
    void NastavPorost(int odd, const QString& dil, const QString& por);
    // Positions the module by the text of the (unlinked) DDE item.
    void DdeClientItem1Change(const QString& text);
    void zavriCiselniky();
    void PredelejReadOnlyTabulek();

    void SmazVse();
    void SmazOddeleni();
    void SmazDilec();
    void SmazPorost();
    void SmazSkupinu();
    void SmazDrevinu();
    void SmazPoskoz();
    void SmazTV();
    void SmazTO();
    void SmazPror();
    void SmazZal();

    void PridejRadekOdd();
    void PridejRadekDil();
    void PridejRadekPor();
    void PridejRadekPS();
    void PridejRadekPOR_POZN();
    void PridejRadekPS_POZN();
    void PridejRadekEtaz();
    void PridejRadekDrev();
    void PridejNavrh();
    void PridejRadekPrekryv();
    void PridejRadekPosk();
    void PridejRadekJinyPozemek();
    void PridejRadekOstatni();
    void PridejRadekBezlesi();

    // The plain folders of the data and of the management sets.
    QString AdresarTabulek() const;
    QString AdresarPHS() const;

    // A component by name (letter case ignored): plan, code list, PHS table.
    lhp::Dataset* Komponenta(const QString& jmeno) const;
    const std::vector<lhp::Dataset*>& PlanoveTabulky() const { return plan_; }

    TDatabaze98 DB_zr{QStringLiteral("DB_Tx")};
    TDatabaze98 DB_ph{QStringLiteral("DB_PHS")};
    TDatabaze98 Db_cisel{QStringLiteral("DB_CIS"), {QStringLiteral("PATH=C:\\RID97\\CISELNIK")}};

    lhp::Dataset* Tb_LHC = nullptr;
    lhp::Dataset* TB_ODD = nullptr;
    lhp::Dataset* TB_DL = nullptr;
    lhp::Dataset* TB_Porost = nullptr;
    lhp::Dataset* TB_SK = nullptr;
    lhp::Dataset* TB_ETAZ = nullptr;
    lhp::Dataset* TB_DR = nullptr;
    lhp::Dataset* TB_NAVRH = nullptr;
    lhp::Dataset* TB_TEZOB = nullptr;
    lhp::Dataset* TB_ZAL = nullptr;
    lhp::Dataset* TB_Pror = nullptr;
    lhp::Dataset* Tb_navrh1 = nullptr;
    lhp::Dataset* Tb_Poskoz = nullptr;
    lhp::Dataset* TB_POR_POZN = nullptr;
    lhp::Dataset* TB_PREKRYV = nullptr;
    lhp::Dataset* TB_PS_POZN = nullptr;
    lhp::Dataset* Tb_BZL = nullptr;
    lhp::Dataset* Tb_jine = nullptr;
    lhp::Dataset* Tb_ost = nullptr;
    lhp::Dataset* TB_ID = nullptr;

    lhp::DataSource DTZ_ODD, DTZ_DL, DTZ_POROST, DTZ_SK, DTZ_ETAZ, DTZ_DR, dtz_NAVRH, dtz_TEZOB, DTZ_OrgUr1,
        DTZ_OrgUr2;

    // The loaders' search of a species' proposal row (made by the creation).
    std::unique_ptr<TKSekvenFind> HL_NAVRH, HL_TezOB;

    // The hooks of the data-entry rules, empty after creation.
    TOvr98::TProcField TB_DRBON_AChangeProc, TB_DRDR_ZAS_CELKChangeProc, TB_DRPOCET_KMENUChangeProc,
        TB_DRVYCETNI_ZAKLADNAChangeProc, TB_DRGEN_KLASChangeProc, TB_DRPUVOD_DRChangeProc, TB_DRIMISEChangeProc,
        TB_DRDR_ZAS_HAChangeProc, TB_DRTloustkaChangeProc, TB_DRVyskaChangeProc, TB_DRZastChangeProc,
        TB_DRVyb_StrChangeProc, TB_TEZOBDuvodChangeProc, TB_NAVRHN_ProcentoChangeProc, TB_NAVRHN_ObjemHaChangeProc,
        TB_NAVRHN_ObjemChangeProc, Tb_PoskozDruh_poskozeniChangeProc, Tb_PoskozStupen_poskozeniChangeProc,
        TB_SKPSK_PChangeProc, TB_ETAZZAKMChangeProc;
    TOvr98::TProcData TB_ZALAfterInsertProc, TB_DRAfterInsertProc;

    std::function<void(TOvr&)> nastavSetrange1;

    // The data-entry rules (Sp_ovrPravidla.cpp).
    void PripojPravidla();
    // Binds the change events of a view's declared columns (kept by the
    // view's field objects from then on).
    void PripojPravidlaPoli(lhp::Dataset* t);
    void TB_SKBeforePost(lhp::Dataset& t);
    void TB_ETAZAfterEdit(lhp::Dataset& t);
    void TB_ETAZBeforePost(lhp::Dataset& t);
    void TB_ETAZHSChange(lhp::Field& f);
    void TB_DRAfterOpen(lhp::Dataset& t);
    void TB_DRBeforeInsert(lhp::Dataset& t);
    void TB_DRAfterInsert(lhp::Dataset& t);
    void TB_DRAfterPost(lhp::Dataset& t);
    void TB_TEZOBBeforeInsert(lhp::Dataset& t);
    void TB_NAVRHBeforeInsert(lhp::Dataset& t);
    void TB_TEZOBAfterInsert(lhp::Dataset& t);
    void TB_NAVRHAfterInsert(lhp::Dataset& t);
    // After a post of a proposal or afforestation view.
    void TB_TEZOBAfterPost(lhp::Dataset& t);
    void TB_ZALAfterInsert(lhp::Dataset& t);
    void TB_ZALBeforePost(lhp::Dataset& t);
    void FloatField12Change(lhp::Field& f);
    void FloatField11Change(lhp::Field& f);
    void Tb_PoskozAfterInsert(lhp::Dataset& t);
    void Tb_PoskozBeforePost(lhp::Dataset& t);

    // The module's component name; the management-set overview is read only
    // under the name "OVR", which this module never has.
    QString Name = QStringLiteral("Ovr");

private:
    lhp::Dataset* NovaTabulka(const QString& jmeno, const QString& soubor, const QString& databaze);
    // Opens a plan view (when closed) and checks its declared columns.
    void Otevri(lhp::Dataset* t);
    void OtevriOrgUr(const QString& komponenta, const QString& popisek, lhp::DataSource& zdroj);
    // Runs one statement through the query on "DB_Tx".
    void Prikaz(const QString& text);
    void NastavRozsahNavrhu(lhp::Dataset* t);
    void PridejRadek(lhp::Dataset* t, lhp::Dataset* rodic, const char* citac);
    // Empties a view and writes the table (NAVRH.DB: the other views read it again).
    void VyprazdniPohled(lhp::Dataset* t);
    lhp::pravidla::TPohledy Pohledy() const;

    std::map<QString, std::unique_ptr<lhp::Dataset>> tabulky_;  // by upper-cased component name
    std::vector<lhp::Dataset*> plan_;
    QString FAdresarDat, FAdresarPHS;
};

// The plan views of a store: the first row whose key columns are not below
// the given values (compared in the view's order), else the last row.
void NajdiNejblizsi(lhp::Dataset& t, const QStringList& sloupce, const QVariantList& hodnoty);
