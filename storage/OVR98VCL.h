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
// - Filling the SQLite code-list facade is a hook (`NaplneniCiselnikuVCL`).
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

// Creates the SQLite code-list facade and hands it the module's queries;
// set by the code-list unit. Unset: nothing is filled.
std::function<void(TFOVR98VCL&)>& NaplneniCiselnikuVCL();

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

    // A query by name (letter case ignored); null when none.
    lhp::Dataset* Komponenta(const QString& jmeno) const;
    // The seventeen plan queries in the order they are opened.
    const std::vector<lhp::Dataset*>& PlanoveDotazy() const { return plan_; }

    // The unit's file and the management-set file.
    QString SouborLHP() const { return souborLHP_; }
    QString SouborPHS() const { return souborPHS_; }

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
    std::map<QString, std::unique_ptr<lhp::Dataset>> dotazy_;  // by upper-cased name
    std::vector<lhp::Dataset*> plan_;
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
