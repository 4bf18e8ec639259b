// The SQLite data module: the three connections (the unit's plan file, the
// program's code-list file and the region's management-set file) and the
// queries, each reading one whole table, through which the SQLite loaders,
// savers and row operations reach a store of kind DBlite.
//
// Rules the callers rely on:
// - The unit's file is given at construction (the data folder and the name
//   of its first "s3db" file); the management-set file is the first "s3db"
//   file of the folder "PHS" beside the unit's folder; the code-list file is
//   the program folder's "CiselLITE/ciselniky.s3db". No file is ever
//   created: a missing file or table ends the creation (`FormCreate`) with
//   the dataset error at the first query that needs it.
// - Creation reads the settings through `spolecnesSP_Ovr98`, the routine the
//   DB98 module uses, before `FD_ZVL_Stat` chooses its table from the switch
//   CiselnikZvlStBezOchrPrir, so every unit follows its own "phs.ini".
// - The plan queries keep their names; each detail follows its master's
//   current row through the master's ID. `OtevriSouboryLHP` and
//   `zavriSouboryLHP` open and close them in one fixed order.
// - Creation fills a new SQLite code-list holder with the module's queries
//   and makes it the program's (`naplnCiselnikVCL`); it never changes the
//   program-wide store kind. The module owns the holders it made: when it
//   goes, the program's holder, if it is one of them, becomes the latest
//   holder of a module still alive, or what the program held before any
//   live module made one, so the facade never holds queries of a freed
//   module.
// - The row operations (OVR98VCLRadky.cpp) follow the rules of the DB98
//   module's (Sp_ovr98.h) on the queries, with these differences: every post
//   goes to the file by itself (no flushes); a new compartment row gets ODD
//   0; afforestation rows live in zalesneni and draw from "ZALESNENI"; the
//   compartment by number compares blank-free texts ("012" does not find
//   12); deleting a species row leaves the proposal IDs alone (there is no
//   proposal table); and the special-status append needs the query open.
// - `SmazVseVCL` empties every plan table but lhc and id, so IDs go on.
// - The compartment loader (DTBLesVCL.h) walks the plan queries from the
//   current row of `FD_Odd` and leaves `FD_Odd` there.
#pragma once

#include "platform/Dataset.h"
#include "platform/SqliteDatabase.h"

#include "model/E_LesOdd.h"

#include <functional>
#include <map>
#include <memory>
#include <span>
#include <vector>

class TFOVR98VCL;
class tciselnikVCL;

// Row routines of the SQLite store (see the DB98 module's rules).
void PridelNoveIDVCL(lhp::Dataset& citace, lhp::Dataset& cil, const QString& jmeno);
void PostujKdyzEditujeVCL(lhp::Dataset& t);
void SmazVsechnyRadkyVCL(lhp::Dataset& t);
void NactiIdAVazbuVCL(TObecnyLesniPrvek* prvek, lhp::Dataset& t);

class TFOVR98VCL {
public:
    // `soubor`: the unit's file (data folder, "/", the first s3db file).
    explicit TFOVR98VCL(const QString& soubor);
    ~TFOVR98VCL();
    TFOVR98VCL(const TFOVR98VCL&) = delete;
    TFOVR98VCL& operator=(const TFOVR98VCL&) = delete;

    void FormCreate();
    void OtevriSouboryLHP();
    void zavriSouboryLHP();
    void NactiMelDRVyhlDBKdyzJe();
    void naplnCiselnikVCL();

    // Appending a child row under the parent's current row (left in edit).
    void PridejRadekOddVCL();
    void PridejRadekDilVCL();
    void PridejRadekPorVCL();
    void PridejRadekPSVCL();
    void PridejRadekPOR_POZNVCL();
    void PridejRadekPS_poznVCL();
    void PridejRadekEtazVCL();
    void PridejRadekDrevVCL();
    void PridejRadekZalesneniVCL();
    void PridejRadekPrekryvVCL();
    void PridejRadekZvlStVCL();
    void PridejRadekPoskVCL();  // no ID
    void PridejRadekJinyPozemekVCL();
    void PridejRadekOstatniVCL();
    void PridejRadekBezlesiVCL();

    // Positioning on an element's row under the current parent row.
    bool nastavOddeleniObjVCL(TOddeleni* prvek);
    bool nastavDilecObjVCL(TDilec* prvek);
    bool nastavPorostObjVCL(TPorost* prvek);
    bool nastavSkupinuObjVCL(TPorostniSkupina* prvek);
    bool nastavEtazObjVCL(TEtaz* prvek);
    bool nastavDrevinuObjVCL(TDrevina* prvek);
    bool nastavBezlesiObjVCL(TBezlesi* prvek);
    bool nastavJinyPozemekObjVCL(TJinyPozemek* prvek);
    bool nastavOstatniObjVCL(TOstatni* prvek);
    bool nastavKategorieObjVCL(TKategorie1* prvek);
    // False at once while the query is closed.
    bool nastavZvlStObjVCL(TZvlSt* prvek);
    bool nastavPoskozeniObjVCL(TPoskozeni* prvek);
    bool nastavZalesneniObjVCL(TZalesneni* prvek);
    bool nastavOddeleni_dleCislaVCL(const QString& cislo);

    // The deletion pass of a compartment save (UDtb_Les.h).
    bool SmazPresunDoSmazOddeleniVCL(TOddeleni* oddeleni);
    // Deleting the current row with everything under it.
    bool SmazOddeleniDleObjektuVCL(TOddeleni* oddeleni);
    void SmazOddeleniVCL();
    void SmazDilecVCL();
    void SmazPorostVCL();
    void SmazSkupinuVCL();
    void SmazETAZVCL();
    void SmazDrevinyVCL();
    // The first species row of the code with its damage; the IDs are not used.
    void SmazDrevinaVCL(const QString& zkratka, int idTV, int idTO);
    void SmazPoskozVCL();
    void SmazJednoPoskozeniVCL();
    void SmazjednoZalesneniVCL();
    void SmazZalesneniVCL();  // every afforestation row of the storey
    // Empties the plan tables but lhc and id, asking first when `ptat` is
    // set and the store holds compartments other than a lone 0.
    void SmazVseVCL(bool ptat);

    // A query by name (letter case ignored); null when none.
    lhp::Dataset* Komponenta(const QString& jmeno) const;
    // The seventeen plan queries in the order they are opened.
    const std::vector<lhp::Dataset*>& PlanoveDotazy() const { return plan_; }

    // The unit's file and the management-set file.
    QString SouborLHP() const { return souborLHP_; }
    QString SouborPHS() const { return souborPHS_; }
    // The management-set folder, "PHS" beside the unit's folder, which also
    // holds the code-list container's object files; known after creation.
    QString AdresarPHS() const { return adresarPHS_; }

    lhp::SqliteConnection FDConLHP, FDConCisel, FDConPHS;

    // The plan queries.
    lhp::Dataset* FD_LHC = nullptr;
    lhp::Dataset* FD_Odd = nullptr;
    lhp::Dataset* FD_DL = nullptr;
    lhp::Dataset* FD_POROST = nullptr;
    lhp::Dataset* FD_SK = nullptr;
    lhp::Dataset* FD_ETAZ = nullptr;
    lhp::Dataset* FD_DR = nullptr;
    lhp::Dataset* FD_Zalesneni = nullptr;
    lhp::Dataset* FD_Poskoz = nullptr;
    lhp::Dataset* FD_POR_POZN = nullptr;
    lhp::Dataset* FD_zvlSt = nullptr;
    lhp::Dataset* FD_Prekryv = nullptr;
    lhp::Dataset* FD_BZL = nullptr;
    lhp::Dataset* FD_JINE = nullptr;
    lhp::Dataset* FD_OST = nullptr;
    lhp::Dataset* FD_PS_POZN = nullptr;
    lhp::Dataset* FD_ID = nullptr;
    // Queries without a statement of their own.
    lhp::Dataset* FDQuery1 = nullptr;
    lhp::Dataset* FDQuery6 = nullptr;
    lhp::Dataset* FDQuerLHP = nullptr;
    lhp::Dataset* FDQuerPHS = nullptr;
    lhp::Dataset* FD_PorKtgOdd = nullptr;
    lhp::Dataset* FD_ZVL_Stat = nullptr;
    lhp::Dataset* FD_MelDrVyhl = nullptr;

    lhp::DataSource Fdtz_Odd, fDtz_DL, Fdtz_Porost, Fdtz_SK, Fdtz_Etaz, Fdtz_DR, DataSourLHP;

    // Settings of "phs.ini".
    bool VerzeProPark = false;
    bool VerzeProSLPSmrkovin = false;
    bool VerzeProVelan = false;
    bool VerzeProSkalovec = false;
    TZpusobVyplneniPovinnehoMZD ZpusobVyplneniPovinnehoMZD = normalne;

private:
    lhp::Dataset* NovyDotaz(const QString& jmeno, lhp::SqliteConnection* spojeni);

    QString souborLHP_;
    QString souborPHS_;
    QString adresarPHS_;
    std::map<QString, std::unique_ptr<lhp::Dataset>> dotazy_;  // by upper-cased name
    std::vector<lhp::Dataset*> plan_;
    // The code-list holders this module made (OVR98VCLCiselnik.cpp).
    std::vector<tciselnikVCL*> ciselnikyVCL_;
    void uvolniCiselnikyVCL();
};

namespace lhp::vcl {

enum class Spojeni : uint8_t { LHP, Cisel, PHS };

// A query of the module that reads one whole table ("Select * from " +
// `tabulka`); `master` names the master query whose ID it follows.
struct Dotaz {
    const char* jmeno;
    Spojeni spojeni;
    const char* tabulka;
    const char* indexPole = "";
    const char* master = nullptr;
};

// Every query with a statement, the plan queries first in their opening
// order. `FD_ZVL_Stat` is listed with ZVL_STAT; `kZvlStBezOchrany` is the
// table the switch chooses instead.
std::span<const Dotaz> Dotazy();
inline constexpr int kPlanovychDotazu = 17;
inline constexpr const char* kZvlStBezOchrany = "ZVL_STBzOchr";
// The code-list and management-set queries in the order creation opens them.
std::span<const char* const> PoradiOtevreni();

}  // namespace lhp::vcl
