// The forest-unit context: the object through which the program reaches one
// forest management unit, its data module, its loaded plan, its code lists
// and the lists and sets the later steps fill.
//
// Rules the callers rely on:
// - Every object the unit makes on first use (the plan root `TLHC`, the
//   code-list facade, the Paradox code-list holder, the code-list container
//   "CiselKruvo", the selectable texts "PoznNmdDto") is added to it as a
//   child element and goes with it. The plan root is held unnamed, so plan
//   elements find it by its class name; `LHC` never answers none.
// - The data modules (older layout `TOvr`, DB98 `TOvr98`, SQLite
//   `TFOVR98VCL`) are plain objects
//   owned by the unit and freed with it or when another module replaces
//   them. `JakBylNacten` records which module loaded the unit; the folder
//   getters decide by it, not by the data kind. A module whose creation
//   fails raises to the caller and is not kept.
// - The program-wide Paradox code-list holder is one object: a unit asking
//   for it creates it only when there is none and holds it as a child; the
//   last unit holding it frees it and clears the program-wide reference.
// - `LOvr98` under a `DBlite` unit shows "volání LOvr98 nemá nastat" and
//   answers none; callers on that path cope with none.
// - The data kind is the base element's: the unit's own unless it is
//   `NeniLHP`, in which case its owners are asked.
// - The sets and lists that hang on the unit (owners, map blocks, decisions,
//   the management register, the owner transformation, print options,
//   export item lists) are made on first use. Those cached as object files
//   read and write them only for a unit that came from the catalogue; a
//   unit opened directly gets them empty.
// - Store detection (`NajdiTypDatLHP`) classifies a folder by the files in
//   it, later tests overriding earlier ones, and records the folder in
//   [DATABASE] of "qmv.ini" in the program folder: `DATA_OBECNE` for every
//   kind found, `DATA` for the Paradox kinds only. Nothing found writes
//   nothing. The Paradox probes open the tables read-only and leave no lock
//   file and no read-only folder behind.
// - Loading, saving and deleting dispatch on the data kind; a kind whose
//   store has no loader here does nothing and answers false.
// - Progress lines go to `infoEdit` when one is installed; pending messages
//   run in any case, and no message box is shown.
// - The compartment list (TLesniCelekSeznam.cpp) holds the numbers as keys
//   right-aligned in 3 characters, sorted by an ordinal comparison (blank
//   before digits), each once; it is nil until read and stays nil for the
//   kinds that cannot list their compartments. Its object file
//   "OddSezn.KRU" in the catalogue item's auxiliary folder is read and
//   written only for a unit that came from the catalogue.
// - The fifty-eight summary sets (LesVypoc.h) are made on first read of
//   their property and owned by the unit; nothing in the program switches
//   them on. Only a plan loaded from one of the two Paradox stores is fed
//   to them and written out; `smazVypocty` drops every set with a file.
// - Reading by store kind goes through the store of the kind
//   (UlozisteJednotky.h), or through a store a caller installed instead;
//   the sequential reading ends for every kind.
// - Exchange sets (TLesniCelekStandard.cpp) are read merged from "PP.FST",
//   "BZL.FST" and "JP.FST" by the compartment numbers of their lines; a
//   compartment read is never in the unit's compartment set when the read
//   returns, and the compartment current before is current again, also
//   after an error, with no progress window left open. The compartment
//   list is the keys of the three index lists, refilled from them when a
//   rebuild emptied it.
#pragma once

#include "forest_base/ELesObec.h"
#include "forest_unit/UlozisteJednotky.h"
// The unit's text output routines, TiskniTextVpravo and TiskniTextNaStred:
// the element grid of the storage draws with them, so they live there.
#include "storage/U_Zobraz.h"
#include "model/UrovenPlneni.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

class TLHC;
class TOddeleni;
class TOvr;
class TOvr98;
class TFOVR98VCL;
class TFOraQRD;
class TFU_DTB_LES;
class TCiselKruvo;
class TPoznNmdDto;
class TObsahPhsIni;
class TRadekRozhodnutiMN;
class TRadekLHEvidenceMN;
class TTransforDleMajiteleMN;
class TOddDilPorSkABlokMapyMN;
class TpolozkaSeznamuCelku;
class TPripojeniMajitele;
class Tmajetky;
class TmajetkyMN;
class TUnivStareLHP;
class TImportStandardPP_FST;
class TPrenasecZeStandarduData;
class TRecursor;
class TSouhrnnaMnozina;
namespace lhp {
class Dataset;
}

// The summary sets of the unit, in declared order: the field and the
// property that will make the set on first use.
#define LHP_SOUHRNNE_MNOZINY(X) \
    X(FOddeleniPoOrgUrovnichMN, OddeleniPoOrgUrovnichMN) \
    X(FPlochyLesnichTypuMN, PlochyLesnichTypuMN) \
    X(FVybLHPPlumekMN, VybLHPPlumekMN) \
    X(FPlochyDR_LoupaniMN, PlochyDR_LoupaniMN) \
    X(FPlochyOLHMN, PlochyOLHMN) \
    X(FPlochyDR_ImiseMN, PlochyDR_ImiseMN) \
    X(FPlochyORP_FenKlasMN, PlochyORP_FenKlasMN) \
    X(FPlochyORP_KatParKodMN, PlochyORP_KatParKodMN) \
    X(FPlochyORP_SK_BzlJpOstMN, PlochyORP_SK_BzlJpOstMN) \
    X(FPlochyVychZasahMN, PlochyVychZasahMN) \
    X(FPlochyAPocetJPRLMN, PlochyAPocetJPRLMN) \
    X(FPlochyVEK_STMN, PlochyVEK_STMN) \
    X(FKubikyVEK_STdrevMN, KubikyVEK_STdrevMN) \
    X(FPlochyObmytObnDobaMN, PlochyObmytObnDobaMN) \
    X(FPlochyZAl_DRUHMN, PlochyZAl_DRUHMN) \
    X(FPlochyTrofickychRadMN, PlochyTrofickychRadMN) \
    X(FPlochyLesnichTypuGobrisekMN, PlochyLesnichTypuGobrisekMN) \
    X(FPlochyCilHSzLTMN, PlochyCilHSzLTMN) \
    X(FPlochyCilHSzHSMN, PlochyCilHSzHSMN) \
    X(FPlochyCilHSDrevMN, PlochyCilHSDrevMN) \
    X(FPlochyPLOMN, PlochyPloMN) \
    X(FPlochyLvsMN, PlochyLvsMN) \
    X(FPorostyPoKategoriichMN, PorostyPoKategoriichMN) \
    X(FPorostyPoKategoriichBzlJpMN, PorostyPoKategoriichBzlJpMN) \
    X(FPrirustyPoHS_ZvlSt_KtgMN, PrirustyPoHS_ZvlSt_KtgMN) \
    X(FUznanePorostyMN, UznanePorostyMN) \
    X(FPlanovaneProrezavky, LPlanovaneProrezavky) \
    X(FPlanovaneProrezavkyNal1, LPlanovaneProrezavkyNal1) \
    X(FProbirkaDo40, LProbirkaDo40) \
    X(FProbirkaDo40Nal1, LProbirkaDo40Nal1) \
    X(FProbirkaNad40, LProbirkaNad40) \
    X(FProbirkaNad40Nal1, LProbirkaNad40Nal1) \
    X(FUkolyTezby, LUkolyTezby) \
    X(FUkolyTVnad40, LUkolyTVNad40) \
    X(FUkolyTVDo40, LUkolyTVDo40) \
    X(FUkolyProrez, LUkolyProrez) \
    X(FUkolyZalesneni, LUkolyZalesneni) \
    X(FUkolyTV, LUkolyTV) \
    X(FKubikyTezbyDleDrevin, LKubikyTezbyDleDrevin) \
    X(fEtazStup1MN, LEtazStup1MN) \
    X(FEtazStup1DrevMN, LEtazStup1DrevMN) \
    X(FViceEtazStup1aMN, LViceEtazStup1aMN) \
    X(FViceEtazStup2aMN, LViceEtazStup2aMN) \
    X(FViceEtazStup3aMN, LViceEtazStup3aMN) \
    X(FViceEtazStup4aMN, LViceEtazStup4aMN) \
    X(FViceEtazStupVseMN, LViceEtazStupVseMN) \
    X(FSeznDrevinHmotnMN, LSeznDrevinHmotnMN) \
    X(FZpusobZjZasobMN, LZpusobZjZasobMN) \
    X(FHoliny_vxyzMN, LHoliny_vxyzMN) \
    X(FMytEtZakm6MN, LMytEtZakm6MN) \
    X(FVelkeTezbyMN, LVelkeTezbyMN) \
    X(FDuvodyTezbyVsechnyMN, LDuvodyTezbyVsechnyMN) \
    X(FDuvodyTezbyPod80letMN, LDuvodyTezbyPod80letMN) \
    X(FDuvodyTezbyVetsi1HaMN, LDuvodyTezbyVetsi1HaMN) \
    X(FEtazeDleKtgHSMN, LEtazeDleKtgHSMN) \
    X(FEtazeDleReviruHSMN, LEtazeDleReviruHSMN) \
    X(FPlochyOchrPrirMN, PlochyOchrPrirMN) \
    X(FSkupinyOchrPrirMN, SkupinyOchrPrirMN)

// The name of each data kind; empty for the kinds without one.
inline constexpr const char* kNazvyTypuDatLHP[] = {
    "LHP160", "Rid97", "Dir98", "IsHvozd98", "IsHvozd99", "OraQPX", "", "NeniLHP", "IsHvozd2000", "", "",
};

// Frees a data module (the modules' classes are not needed where the unit
// is only used).
struct TZrusModul {
    void operator()(TOvr* m) const;
    void operator()(TOvr98* m) const;
    void operator()(TFOVR98VCL* m) const;
};

// Receives the progress lines of the unit's loads (a text line of a window).
class TPrijemceRadku {
public:
    virtual ~TPrijemceRadku() = default;
    virtual void ZobrazRadek(const QString& radek) = 0;
};

class TLesniCelek : public TObecnyLesniPrvek {
    LHP_CLASS(TLesniCelek, TObecnyLesniPrvek)
public:
    TLesniCelek();
    static void DeclareProperties(PropertyTableBuilder& p);
    void Destroy() override;

    // Fields, in declared order.
    TObsahPhsIni* FObsahPhsIni = nullptr;
    TRadekRozhodnutiMN* FRadekRozhodnuti1MN = nullptr;
    TUnivStareLHP* FUnivStareLHP = nullptr;
    TTransforDleMajiteleMN* FTransforDleMajiteleMN = nullptr;
    TOddDilPorSkABlokMapyMN* FOddDilPorSkABlokMapy = nullptr;
    std::optional<QStringList> FOddeleniABlokMapy;  // none: nil
    std::optional<QStringList> FSeznamOddeleni;  // none: nil
    QStringList FSeznamLHP160;
    // The exchange indexes "key=position"; none: absent.
    std::optional<QStringList> FSeznamPPFST, FSeznamJPFST, FSeznamBZLFST;
    QString FJakBylNacten;
    bool FPouzeCteni = false;
    QString FAdresarStandardu;
    QString FAdresarObecnychDatLHP;
    QString FAdrStandardIniFile;
    QString FAdresarMapy;
    TpolozkaSeznamuCelku* FPolozkaSeznamuCelkuOdkudPochazi = nullptr;
    std::unique_ptr<TOvr, TZrusModul> FLOvr;
    std::unique_ptr<TOvr98, TZrusModul> FLOvr98;
    std::unique_ptr<TFOVR98VCL, TZrusModul> FLOvr98VCL;
    TLHC* FLhc = nullptr;
    TFU_DTB_LES* FLU_DTB_LES = nullptr;
    TFOraQRD* FLOraQRD = nullptr;
    tciselnik* FCiselnik = nullptr;
    tciselnik_TB* FCiselnik_TB = nullptr;
    TCiselKruvo* FciselKruvo = nullptr;
    TPoznNmdDto* FPoznNmdDto = nullptr;
    TLesniStringListElement* FSeznamExportStandard = nullptr;
    TLesniStringListElement *FSeznamStandardPP_FST = nullptr, *FSeznamStandardBZL_FST = nullptr,
                            *FSeznamStandardJP_FST = nullptr, *FSeznamStandardOST_FST = nullptr,
                            *FSeznamStandardLHC_FST = nullptr, *FSeznamStandardCPP_FST = nullptr,
                            *FSeznamStandardCPB_FST = nullptr, *FSeznamStandardCPJ_FST = nullptr;
    TPrenasecZeStandarduData *FprenasecPP = nullptr, *FprenasecJP = nullptr, *FprenasecBZL = nullptr,
                             *FprenasecLHC = nullptr;
    TImportStandardPP_FST *FImpStandPP = nullptr, *FImpStandBZL = nullptr, *FImpStandJP = nullptr,
                          *FImpStandLHC = nullptr;
    TPripojeniMajitele* FPripojeniMajitele = nullptr;
    TEntity* FKatastryPodleMajitelu = nullptr;
    // The summary sets in feeder order (kVlastnostiSouhrnu), none until
    // their property is first read; the unit owns them.
    TSouhrnnaMnozina* FSouhrnneMnoziny[58] = {};
    bool FLEtazeDleKtgHSVytisknoutSumar = false;
    TOwnerEntity* Rastryshovane = nullptr;
    TVcetneBarev VcetneBarev = BezBarvy1;
    TPrijemceRadku* infoEdit = nullptr;  // not owned; none unless a caller installs one

    // The plan root, created on first use.
    TLHC* GetLHC();
    void SetLHC(TLHC* v) { FLhc = v; }

    // Code lists.
    tciselnik* GetCiselnik() override;
    tciselnik_TB* GetCiselnik_TB();
    TCiselKruvo* GetCiselKruvo();
    TOwnerEntity* GetciselKruvoOwnEnt() override;
    TOwnerEntity* GetCiselKruvoOwnEnt() { return GetciselKruvoOwnEnt(); }
    TPoznNmdDto* GetPoznNmdDto();

    // Data modules.
    // The module of the older layout, created on first use on the unit's
    // own folder.
    TOvr* GetLOvr();
    // The module of the older layout made anew on a data folder (empty: the
    // DATA of "qmv.ini"), in place of the unit's module.
    TOvr* VytvorLOvr(const QString& slozka);
    TOvr98* GetLOvr98();
    TOvr98* GetFLOvr98SManagerem();
    TFOVR98VCL* GetLOvr98VCL();
    TFU_DTB_LES* GetLU_DTB_LES() { return FLU_DTB_LES; }
    void SetLU_DTB_LES(TFU_DTB_LES* v) { FLU_DTB_LES = v; }
    TFOraQRD* GetLOraQRD() { return FLOraQRD; }
    void SetLOraQRD(TFOraQRD* v) { FLOraQRD = v; }
    // Replace the module (freeing a different old one) and record the
    // loading it stands for.
    void SetLOvr98(TOvr98* v);
    void SetLOvr98VCL(TFOVR98VCL* v);
    // The bare field: never creates a module; a module set here is the
    // unit's (a different old one is freed).
    TOvr98* GetFFOvr98() { return FLOvr98.get(); }
    void SetFFOvr98(TOvr98* v);
    TOvr* GetFFOvr() { return FLOvr.get(); }
    void SetLOvr(TOvr* v);
    TFU_DTB_LES* GetFFU_DTB_LES() { return FLU_DTB_LES; }
    void SetFFU_DTB_LES(TFU_DTB_LES* v) { FLU_DTB_LES = v; }

    // Names of folders.
    QString GetZdrojNazev();
    QString GetPHSNazev();
    QString GetAdresarIshvozdu();
    // The catalogue item's map folder when the unit came from the
    // catalogue, else the field; setting changes both.
    QString GetAdresarMapy();
    void SetAdresarMapy(const QString& v);
    // The owner table beside a Paradox store (rid97, dir98, ror99): the
    // store folder + "/TBSepMaj.DB"; empty for the other kinds.
    QString GetAdresarTabulky_TBSepMaj();
    int32_t GetstareOddeleni();
    QString GetTypDatLHP_nazev();

    // Plain published fields.
    QString GetJakBylNacten() { return FJakBylNacten; }
    void SetJakBylNacten(const QString& v) { FJakBylNacten = v; }
    QString GetadresarObecnychDatLHP() { return FAdresarObecnychDatLHP; }
    void SetadresarObecnychDatLHP(const QString& v) { FAdresarObecnychDatLHP = v; }
    QString GetAdresarStandardu() { return FAdresarStandardu; }
    void SetAdresarStandardu(const QString& v) { FAdresarStandardu = v; }
    QString GetAdrStandardIniFile() { return FAdrStandardIniFile; }
    void SetAdrStandardIniFile(const QString& v) { FAdrStandardIniFile = v; }
    bool GetPouzeCteni() { return FPouzeCteni; }
    void SetPouzeCteni(bool v) { FPouzeCteni = v; }

    // ---- print options and export item lists (TLesniCelekTisk.cpp) ----
    // The print options of "PHS.ini" in the management-set folder, read
    // once on first use and kept by the unit.
    TObsahPhsIni* GetObsahPhsIni();
    // The item lists, each read once from its ini section and added to the
    // unit; none for a unit not loaded from one of the two Paradox stores.
    TLesniStringListElement* GetSeznamExportStandard() override;
    TLesniStringListElement* GetSeznamStandardPP_FST();
    TLesniStringListElement* GetSeznamStandardCPP_FST();
    TLesniStringListElement* GetSeznamStandardCPJ_FST();
    TLesniStringListElement* GetSeznamStandardCPB_FST();
    TLesniStringListElement* GetSeznamStandardBZL_FST();
    TLesniStringListElement* GetSeznamStandardJP_FST();
    TLesniStringListElement* GetSeznamStandardOST_FST();
    TLesniStringListElement* GetSeznamStandardLHC_FST();

    // ---- decisions, register, owner transformation (TLesniCelekRozhodnuti.cpp) ----
    // The sets live in the catalogue item's common auxiliary folder; a unit
    // opened directly gets empty sets without a file, and saving them does
    // nothing.
    TRadekRozhodnutiMN* GetRadekRozhodnutiMN();
    void NactiRadekRozhodnuti();
    void UlozRadekRozhodnuti();
    // The register lives in the plan root; none (after the message) when
    // there is no plan root.
    TRadekLHEvidenceMN* GetRadekLHEvidenceMN();
    void SetRadekLHEvidenceMN(TRadekLHEvidenceMN* v);
    void NactiRadekLHEvidence();
    void UlozRadekLHEvidence();
    TTransforDleMajiteleMN* GetTransforDleMajiteleMN();
    void NactiTransforDleMajitele();
    void UlozTransforDleMajitele();
    // Of two rows of one stand keeps the one naming the stand's present
    // owner.
    void vyhazZTransformceStejne();
    // Moves the stands of the new transformation rows to their new owners
    // and drops the stands of the rows to delete, in the owners of
    // `CiselKruvo.majetkyMN`. `OvlivneneMajetky` receives a new set (the
    // caller's) of the owners touched; `VyslTransf` false tells that an
    // owner was not found and the lists are incomplete. `Memo` may be none.
    void opravPorMajitelePodlePorTransformace(TmajetkyMN*& OvlivneneMajetky, bool& VyslTransf, QStringList* Memo);
    void opravPorMajitelePodlePorTransformaceN(TmajetkyMN*& OvlivneneMajetky, bool& VyslTransf, QStringList* Memo);

    // ---- map blocks (TLesniCelekBloky.cpp) ----
    // Both indexes are built from the tables "DET.BLK/P0110.DBF" of the
    // block folders under the map folder and cached in the catalogue item's
    // auxiliary folder; a unit opened directly has none (the getters answer
    // none, the lookups empty).
    QStringList* GetOddeleniABlokMapy();
    void nactiOddeleniABlokMapy();
    void vytvorOddeleniABlokMapy();
    TOddDilPorSkABlokMapyMN* GetOddDilPorSkABlokMapy();
    bool OddDilPorSkABlokMapyExistuje();
    void NactiOddDilPorSkABlokMapy();
    void vytvorOddDilPorSkABlokMapy();
    void smrskniOddDilPorSkABlokMapy();
    // The block folder of a stand group: the whole compartment's element
    // first, then the group's own; empty when neither is in the set.
    QString BlokMapyDleOddDilPorSk(int32_t Odd, const QString& DIL, const QString& POR, const QString& PSK);
    TpolozkaSeznamuCelku* GetPolozkaSeznamuCelkuOdkudPochazi() { return FPolozkaSeznamuCelkuOdkudPochazi; }
    void SetPolozkaSeznamuCelkuOdkudPochazi(TpolozkaSeznamuCelku* v) { FPolozkaSeznamuCelkuOdkudPochazi = v; }
    TPripojeniMajitele* GetPripojeniMajitele() { return FPripojeniMajitele; }
    // Rebuilt when there is none (TLesniCelekMajitele.cpp).
    TEntity* GetKatastryPodleMajitelu();
    void SetKatastryPodleMajitelu(TEntity* v) { FKatastryPodleMajitelu = v; }
    // The summary sets (LesVypocRidic.cpp): each made on first read.
#define LHP_X(pole, vlastnost) \
    TSouhrnnaMnozina* Get##vlastnost() { return Souhrn(#vlastnost); }
    LHP_SOUHRNNE_MNOZINY(LHP_X)
#undef LHP_X
    // The set of a property name, made and added to the unit on first read;
    // none for an unknown name.
    TSouhrnnaMnozina* Souhrn(const char* vlastnost);
    TSouhrnnaMnozina* SouhrnDlePoradi(int i);

    // The summary run: feed every compartment of a Paradox store to every
    // set, write every set into the folder "vypocty", drop the sets.
    void ProvedVypocty();
    void UlozVypocty();
    void smazVypocty();
    void PripoctiOddeleniDoVypoctu();
    // Completes the target species of their set; nothing until that set's
    // rows exist.
    void DopocitejCiloveDreviny();
    // The recognised seed stands.
    void provedVypoctyProUznanePorosty(bool TiskAB);
    void PripoctiOddeleniDoUznanychPorostu(bool TiskAB);
    void VyberKrajZUznPor(int32_t VKraj);
    void VyberDrevinuZUznPor(const QString& VDrevina);
    void VystupDoExceluProSestavyQRD() {}

    // Counting over every compartment of the Paradox store: each is loaded,
    // added to the plan root, counted and freed. 0 without a data module.
    int32_t PocetDrevinAHolin();
    int32_t PocetSkupin();
    int32_t PocetBezlesi();
    int32_t PocetCastParcelyVPsk();
    int32_t PocetCastParcelyVBzl();
    int32_t PocetCastParcelyVJp();
    int32_t PocetJinychPozemku();
    int32_t PocetOstatnich();
    // The owners-file rows of a management outline: the third-level groups
    // of `KatastryPodleMajitelu` not named "___" under second-level groups
    // not named "___"; 0 while there are none.
    int32_t PocetRadkuVMajFstProOsnovy();

    // Store detection (TLesniCelekDetekce.cpp). An empty folder asks the
    // user with the source picker (its new-folder button by
    // `vyrobitNovyZdroj`); `pouzecteni` is accepted and not used.
    void NajdiTypDatLHP(bool vyrobitNovyZdroj, const QString& VadresarObecny, bool mazatMANAGER, bool pouzecteni,
                        bool VMoznoNacitatData2010aStarsi);
    // Re-opens the older layout's module on a folder: DATA "path=<folder>"
    // and MANAGER "NE" while it is made, then MANAGER "ANO". The module opens
    // that folder even when "qmv.ini" could not be updated.
    void vytvor_OVR_dle_adresare(const QString& AdrO);

    // Loading and saving by data kind (TLesniCelekNacteni.cpp).
    void nactiSE();
    void NactiSe_DB();
    void NactiSe_DB98();
    void NactiSe_DB98VCL();
    void ulozSe();
    void ulozSE_DB98();
    bool UlozZnovuOddeleni(TOddeleni* VOdd);
    bool SmazODD_dleObjektu(TOddeleni* VOdd);
    void NactiCiselKruvoKvuliKatastru(bool hlasitKdyzNeni);
    // The exchange kinds' branch: the five code-list files of the standard
    // folder, each into its list while the list is empty.
    void NactiCiselKruvoZeStandardu();
    // The header and the first compartment of the store, added to `LHC`.
    void nactiZRid97JenJednoOddeleni();
    void nactiZDir98JenJednoOddeleni();
    void nactiZDir98JenJednoOddeleniVCL();
    // The enterprise source: the header and the first compartment other
    // than 0. A unit whose identifier is still 0 asks for the code pair
    // first; after "Storno" nothing is loaded.
    void nactiZQRDJenJednoOddeleni();
    // Hands the enterprise form to the code-list container and gives the
    // form the unit identifier.
    void NactiCiselKruvoZOraclu();
    // The unit code and identifier of an enterprise unit: as they are when
    // the identifier is set, else asked for with the two-field prompt
    // ("LHC_KOD :", "LHC_KOD_ID :", whole numbers). False after "Storno" or
    // a text that is no whole number.
    bool KodyQRD();
    // The enterprise form (the program's one, taken on first use), and the
    // same connected; none when it cannot connect.
    TFOraQRD* OraQRDForma();
    TFOraQRD* PripojenyOraQRD();
    // The progress routine: the line to `infoEdit` when there is one, then
    // pending messages run.
    void ZobrazPostup(const QString& text);

    // ---- owners and cadastral areas (TLesniCelekMajitele.cpp) ----
    // The owners are gathered into `CiselKruvo.majetkyMN` and loaded into
    // the plan's owner set. A compartment is loaded by number through the
    // DB98 module when the unit has one, through the older layout's module
    // only for a Rid97 unit, else not at all: no other kind makes a module
    // or asks for a folder here.
    // Loads the compartments of one owner, one row (MAJ_DRUH, MAJ_KOD, ODD)
    // per compartment.
    void NactiMajitele(lhp::Dataset& SepMajOdd);
    // Loads one owner of the owner list; `Memo1` receives the progress lines.
    void NactiJednohoMajiteleOr(Tmajetky* VMajetky, bool mistoPlochyVymera, QStringList* Memo1);
    // Both parameters are accepted and not used: the table is asked for.
    void VytvorPristupKMajiteli(const QString& jmenoACestaTBNavrat, const QString& VJmenoKolonkyCislaMajitele);
    void ObnovKatastryPodleMajitelu();
    void NactiSeznamMajitelu();
    void NactiZTabulky_TBSepMaj();
    void NactiZTabulky_Navrat();
    // Sets the element's property to the column's text when the table has
    // the column; nothing otherwise.
    static void NastavVlastnostZKolonky(TElement* prvek, lhp::Dataset& tabulka, const QString& vlastnost,
                                        const QString& kolonka);

    // ---- LHP 160 sets (TLesniCelekLHP160.cpp) ----
    // The part files are the data folder's files named by the unit code, a
    // full stop, the part number and "V" (any letter case); the index
    // `SeznamLHP160` holds "ODD=part" with ODD right-aligned in 3.
    void NactiSe_LHP160();
    void NactiIndexyZVetyLHP();
    void NactiZVetyLHPJenJednoOddeleni();
    // None when the index does not name the compartment or its part file
    // does not hold it.
    void NactiOddeleniZVetyLHP_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd);
    // The compartment at the reader; at the end of a part file the next part
    // is opened first. None when there is nothing further to read.
    void NactiOddeleniZVetyLHP(Owned<TOddeleni>& VOdd, bool GaugeVisible);
    int32_t maxCisloPolesi160();  // -1 without part files
    int32_t MinCisloPolesi160();  // 1000 without part files
    QString DalsiSouborLHP160();  // a name without folder; empty after the last part
    bool souborLHPJePosledni();
    TUnivStareLHP* GetUnivStareLHP() { return FUnivStareLHP; }
    const QStringList& GetSeznamLHP160() const { return FSeznamLHP160; }
    // The map block of a compartment (TLesniCelekBloky.cpp): the entry of
    // the plain number, else of the number right-aligned in 3; empty when
    // neither is listed.
    QString BlokMapyDleOddeleni(int32_t Odd);

    // ---- exchange-standard sets (TLesniCelekStandard.cpp) ----
    // The readers and import tools of one prepared set belong to the unit;
    // each preparation replaces those of the one before. The three index
    // lists and the compartment list are cached in the catalogue item's
    // auxiliary folder only for a unit that came from the catalogue.
    bool pripravNacteniZeStandardu98();
    bool pripravNacteniZeStandardu99();
    void nactiCoMuzes();
    void ulozCoMuzes();
    void NactiIndexyStandardu98_99();
    void NactiZeStandardu98JenJednoOddeleni();
    void NactiZeStandardu99JenJednoOddeleni();
    // The compartment of that number from the three files, not in the plan;
    // `VOdd` stays as it was when no file holds it.
    void NactiOddeleniZeStandardu98_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd);
    void NactiOddeleniZeStandardu99_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd);
    // The next compartment of the merged reading, not in the plan; the
    // unit's current compartment of before is current again afterwards,
    // also when the reading raises.
    void NactiOddeleniZeStandardu98(Owned<TOddeleni>& VOdd, bool GaugeVisible);
    void NactiOddeleniZeStandardu99(Owned<TOddeleni>& VOdd, bool GaugeVisible);
    // LHC_KOD, LHC_NAZ, LHP_OD and LHP_DO of the unit's header alone.
    void NactiRychlePolozkyLHC();
    // The smallest current compartment number of the three readers, a
    // reader at its end counting 30000; all three at their end.
    int32_t DalsiCisloOddeleniStandardu();
    bool KonecOddeleniStandardu();
    const std::optional<QStringList>& GetSeznamPPFST() const { return FSeznamPPFST; }
    const std::optional<QStringList>& GetSeznamBZLFST() const { return FSeznamBZLFST; }
    const std::optional<QStringList>& GetSeznamJPFST() const { return FSeznamJPFST; }
    TPrenasecZeStandarduData* GetprenasecPP() { return FprenasecPP; }
    TPrenasecZeStandarduData* GetprenasecBZL() { return FprenasecBZL; }
    TPrenasecZeStandarduData* GetprenasecJP() { return FprenasecJP; }

    // ---- the compartment list and sequential reading (TLesniCelekSeznam.cpp) ----

    // The store the reading goes through: the installed one, else the
    // store of the data kind; none for a kind without one here.
    TUlozisteJednotky* Uloziste();
    // Installs a store in place of the data kind's (tests); none removes it.
    void NastavUloziste(std::unique_ptr<TUlozisteJednotky> u);

    // The list, read from its object file or rebuilt from the store (and
    // then cached) when nil; none when the kind cannot list compartments.
    QStringList* GetSeznamOddeleni();
    void NactiSeznamOddeleni();
    void UlozSeznamOddeleni();
    void ObnovNeboVytvorSeznamOddeleni();
    void NilujANactiSeznamOddeleni();
    // An object file of one string-list element into a list (nil when the
    // unit is no catalogue unit, the file is missing or unreadable).
    void NactiSeznam1(std::optional<QStringList>& Seznam, const QString& CestaAJmeno, bool VSorted);
    // The same, the names of name=value entries padded to width 3.
    void NactiSeznamJakoOdd(std::optional<QStringList>& Seznam, const QString& CestaAJmeno, bool VSorted);
    void UlozSeznam(const std::optional<QStringList>& Seznam, const QString& CestaAJmeno);

    void nactiPrvniOddeleni();
    void nactiPrvniOddeleniBezSeznamu();
    bool KonecOddeleni();
    void nactiOddeleni(bool GaugeVisible);
    // Loaded without entering the plan; the caller owns it.
    Owned<TOddeleni> OddeleniDleCislaBezTransformace(int32_t IOdd);
    // Loaded into the plan root with the owner transformation; none when
    // the store has no such compartment.
    TOddeleni* OddeleniDleCisla1(int32_t IOdd);
    bool PosledniOddeleniRadejiVyhodim();
    void nactiPredchazejiciOddeleni();

    // Walkers over the loaded plan, loading the next compartment when a
    // level runs out.
    bool NastavDalsiOddeleniCel();
    bool NastavDalsiDilecCel();
    bool NastavDalsiPorostCel();
    void nastavNaDalsiPodleUrovne1(TUrovenPlneni UrovenNastaveni, bool& VkonecOddeleni);

private:
    // Exchange sets: the preparation of either version, the jump, the
    // merged reading, and freeing the readers and tools.
    bool pripravNacteniZeStandardu(bool verze99);
    void NactiZeStandarduJenJednoOddeleni(bool verze99);
    void NactiOddeleniZeStandardu_DleCisla(int32_t CisloOdd, Owned<TOddeleni>& VOdd, bool verze99);
    void NactiOddeleniZeStandardu(Owned<TOddeleni>& VOdd, bool GaugeVisible, bool verze99);
    void ZrusPrenaseceStandardu();
    QString CestaPomDat(const QString& jmeno);

    // The after-load steps of a compartment that entered the plan.
    void RozdelTransformaci(TOddeleni* odd);
    QString CestaSeznamuOddeleni();

    std::unique_ptr<TUlozisteJednotky> FUloziste;

    // Runs the counting walks over every compartment; the sum of `pocet`
    // after the walks of all compartments.
    int32_t Spocitej(const std::vector<TRecursor*>& nastroje);

    // The catalogue item's folders and map type; empty without an item.
    QString AdresarPomDat();
    QString AdresarSpolecnychPomDat();
    QString TypMapyBezMezer();
    // The set of an object file of the common or auxiliary folder; none
    // when it is missing, unreadable or of another class. A shared set
    // remembers its path and opens read-only unless its sharing record
    // names this computer.
    TLesniMnozina* NactiMnozinuSouboru(const QString& cesta, const TClass* trida, bool sdilena);
    TLesniStringListElement* SeznamStandardu(TLesniStringListElement*& pole, const char* vlastnost,
                                             const char* sekce, bool hlasit);
    void OtevriCiselVykonu(TRadekLHEvidenceMN* mn);

    // The transformation set made empty when there is no file: the unit's
    // own, not a child; freed with the unit.
    TTransforDleMajiteleMN* FTransforBezSouboru = nullptr;
    // The activity code list of the register, opened once and freed with
    // the unit.
    lhp::Dataset* FCiselVykonPodVykon = nullptr;
};

// Asks the user for the folder of the exchange files with the source
// picker; "NicSeNevybralo" when none was chosen.
void NajdiAdresarStandardu(QString& folder);

// Registers the forest unit's classes with the class registry.
void RegisterLesniCelekClasses();
