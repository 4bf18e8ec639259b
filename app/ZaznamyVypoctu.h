// Record types of the computation run that the table views and the exports
// read as well. Each type carries the fields its writer fills; the
// accumulators of the statutory tables join here with their writers.
#pragma once

#include <QString>

#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <vector>

// One cadastral territory of table 6, kept in the run's sorted list under
// its code formatted right-aligned in nine characters.
class TZazKat {
public:
    QString Nazev;  // at most 20 characters
    int32_t Kod = 0;
    double PlPor = 0, PlBezl = 0, PlJinPoz = 0;  // areas of stand groups, non-stocked and other land, ha
    double VyPor = 0, VyBezl = 0, VyJinPoz = 0;  // the same as measured areas
};

// The sums of table 5. A row holds five values: storey area, actual storey
// area, conifer, broadleaf and total growing stock. `kat` is indexed by
// category group (0 to 2 for the groups 1 to 3, 3 for all) and forest form
// (0 high forest, 1 low forest, 2 coppice with standards, 3 all); `katv`
// (selection forest) and `katVybLes` by category group. All zero at the
// start of a run.
struct TSumTab5 {
    double kat[4][4][5] = {};
    double katv[4][5] = {};
    double katVybLes[4][5] = {};
};

// The kinds of the afforestation report.
enum TDruhZal { cel, hol, vyl, tez, zal1, zal2, zal3, zal4, zal5, zal6 };

// Area or measured area in the area tables.
enum TSpecOfArea { soaPlocha, soaVymera };

// ---- the accumulators of the statutory tables ----

// One row of table 1: the sums of one forest category. Areas in hectares,
// volumes in cubic metres (under bark while the bark option is set).
class TZaznam {
public:
    double LPStat = 0;  // area owned by the state (owner kinds 1 and 2)
    double LPObec = 0;  // by municipalities (owner kind 4)
    double LPPrOs = 0;  // by legal persons (other owner kinds)
    double LPFyOs = 0;  // by natural persons (owner kind 7)
    double LesniP = 0;  // forest land; only in the total row
    double Plocha = 0;  // stand-group area
    double Zasoba = 0;  // growing stock
    double TezObn = 0;  // regeneration felling: placed for HospL and ZvUL, by share for OchL and ZvUP
    double TezObnUmis = 0;  // regeneration felling as placed in the plan
    double TezObnProc = 0;  // regeneration felling from the regeneration share
    double TezVych = 0;     // thinning as placed in the plan
    // Thinning by percentage at the unit's average group stocking, the
    // storey's own stocking, the unit's average storey stocking, the same
    // on actual areas, and the stand group's stocking.
    double TezVychProcV = 0;
    double TezVychProcEt = 0;
    double TezVychProcVEt = 0;
    double TezVychProcVEtSkut = 0;
    double TezVychProc = 0;
    double TezVybernaUmis = 0;  // never filled
    // Thinning areas: with multiplicity, without it, urgent with
    // multiplicity, urgent without it; then the same up to 40 years, then
    // for cleanings.
    double PloTV = 0, PloTVMan = 0, PloTVNal = 0, PloTVNalMan = 0;
    double PloTV40 = 0, PloTV40Man = 0, PloTV40Nal = 0, PloTV40NalMan = 0;
    double PloPro = 0, PloProMan = 0, PloProNal = 0, PloProNalMan = 0;
    double PloSkTV40Nal = 0;  // stand groups up to 40 years with urgent or repeated thinning
    double PloSkProNal = 0;   // stand groups with urgent or repeated cleaning
    double ZalHol = 0;  // afforestation of bare land (kind "1")
    double ZalTez = 0;  // afforestation after felling (kind "3")
};

// The 17 category codes of table 1 in row order: "  " (stands of a category
// not in the list), "10", "21a" ... "32h", "Cel" (total).
inline constexpr const char* kKodyKategorii[17] = {"  ",  "10",  "21a", "21b", "21c", "31a", "31b", "31c", "32a",
                                                   "32b", "32c", "32d", "32e", "32f", "32g", "32h", "Cel"};

// The run's list of categories, each with its record, in row order.
class TSeznamKategorii {
public:
    // The 17 codes, each with a zeroed record.
    TSeznamKategorii()
    {
        for (const char* kod : kKodyKategorii)
            polozky_.push_back({QString::fromLatin1(kod), std::make_unique<TZaznam>()});
    }
    int Count() const { return int(polozky_.size()); }
    const QString& Strings(int i) const { return polozky_[size_t(i)].kod; }
    TZaznam* Objects(int i) const { return polozky_[size_t(i)].zaznam.get(); }
    // Position of the code (exact text); -1 when absent.
    int IndexOf(const QString& kod) const
    {
        for (size_t i = 0; i < polozky_.size(); ++i)
            if (polozky_[i].kod == kod)
                return int(i);
        return -1;
    }

private:
    struct Polozka {
        QString kod;
        std::unique_ptr<TZaznam> zaznam;
    };
    std::vector<Polozka> polozky_;
};

// The etat groups of the harvest indicators, in table order.
enum TEtKat { HospL, ZvUL, SHosp, OchL, ZvUP, SOchr, Celk, OchBezP, OchP, OchBezNpr, OchNpr };
inline constexpr int kPocetEtKat = 11;
// The names of the groups as the diagnostic table writes them.
inline constexpr const char* kJmenaEtKat[kPocetEtKat] = {"HospL", "ZvUL",    "SHosp", "OchL",      "ZvUP",  "SOchr",
                                                         "Celk",  "OchBezP", "OchP",  "OchBezNpr", "OchNpr"};

// Values by age decade 0 to 20 (the decade of the age, at most 20).
using TVekSt = std::array<double, 21>;

// The sums of one etat group.
struct TRecEtat {
    TVekSt EtPlocha{}, EtPlochaSkut{}, EtZasoba{};  // storey area, actual area, growing stock
    double SPloObm = 0, SPloSkutObm = 0, SPloRedkObm = 0;  // rotation x area, x actual area; never filled
    double SPloObD = 0, SPloSkutObD = 0, SPloRedkObD = 0;  // regeneration period x area likewise
    double PrumerObm = 0, PrumerObmSkut = 0, PrumerObmRedk = 0;     // mean rotation (table-1 writer)
    double PrumerObnD = 0, PrumerObnDSkut = 0, PrumerObnDRedk = 0;  // mean regeneration period
    double VychProcV = 0, VychProcVEt = 0, VychProcVEtSkut = 0, VychProc = 0, VychProcEt = 0;
    double VychUmis = 0;  // thinning as placed
    double ObnProc = 0;   // regeneration felling from the regeneration share
    double ObnUmis = 0;   // regeneration felling as placed
    double EtPloMyt = 0, EtPloSkutMyt = 0, EtZasMyt = 0;  // storeys at or above their mature decade
    double PloMytV = 0, PloSkutMytV = 0, PloRedpMytV = 0;  // mature area from the mean rotation
    double ZasMytV = 0, ZasSkutMytV = 0, ZasRedpMytV = 0;
    double NormPasHa = 0, NormPasSkutHa = 0, NormPasRedpHa = 0;  // normal felling area
    double PrumZasMyt = 0, PrumZasMytSkut = 0, PrumZasMytRedp = 0;  // never filled
    double VybLPlocha = 0, VybLPlochaSkut = 0, VybLZasoba = 0;     // selection forest
    double VybLTVyb = 0, VybLTO = 0, VybLTV = 0;
};
using TZaznEtat = std::array<TRecEtat, kPocetEtKat>;

// Table 2: per category group 0 to 3 (the run fills 1 to 3) the area and
// actual area of storeys without species rows, and for the age classes 1
// to 18 (element k - 1 for class k; the run fills classes 1 to 17) the 15
// values of a class row, in the order of the indexes below.
enum TSloupecTab2 {
    st2ZasJehl, st2TOJehl, st2TVJehl, st2PloJehl, st2PloSkutJehl,
    st2ZasList, st2TOList, st2TVList, st2PloList, st2PloSkutList,
    st2PloTez,       // area of regeneration felling
    st2PloZakm,      // area x storey stocking
    st2PloSkutZakm,  // actual area x storey stocking
    st2PloEt,        // storey area
    st2PloSkutEt,    // storey actual area
};
struct TSumTab2Kat {
    double Hol[2] = {};
    double Tridy[18][15] = {};
};
using TSumTab2 = std::array<TSumTab2Kat, 4>;

// Table 4: one category group and rotation.
class TZaznam4 {
public:
    double Plocha = 0, PlochaSkut = 0;
    double ZasJehl = 0, ZasList = 0;  // conifer and broadleaf growing stock
    double ZasCel = 0;                // computed by the table-4 writer
};
// By key: the category group digit followed by the rotation as "%3d".
using TSezKatU = std::map<QString, std::unique_ptr<TZaznam4>>;

// Table 3.
namespace Uquibglo {

// Values by age class 1 to 17 (elements 0 to 16; class 17 takes every
// older stand) and their total (element 17).
using TVekoveStupne = std::array<double, 18>;

// One species or species group of table 3 (not the plan's species row).
class TDrevina {
public:
    QString Nazev;  // at most 30 characters
    TVekoveStupne Plochy{}, PlochySkut{};
    double BonPloA = 0, BonPloSkutA = 0, PloKBonA = 0, PloSkutKBonA = 0;
    double BonPloR = 0, BonPloSkutR = 0, PloKBonR = 0, PloSkutKBonR = 0;
    double Zasoba = 0;
    double PlochaVyb = 0, PlochaSkutVyb = 0;
    double BonPloVybA = 0, BonPloSkutVybA = 0, PloVybKBonA = 0, PloSkutVybKBonA = 0;
    double BonPloVybR = 0, BonPloSkutVybR = 0, PloVybKBonR = 0, PloSkutVybKBonR = 0;
    double ZasobaVyb = 0;
};

}  // namespace Uquibglo

// The accumulators of table 3: species groups by their row 1 to 27 (27 the
// total) and species by code 1 to 100 (100 the total), each made on first
// use (element 0 of both stays empty); normal areas; storeys without
// species rows outside and inside selection forest.
class TUdaje {
public:
    std::array<std::unique_ptr<Uquibglo::TDrevina>, 28> DrevinaSLHP;
    std::array<std::unique_ptr<Uquibglo::TDrevina>, 101> DrevDet;
    Uquibglo::TVekoveStupne NorPlo{}, NorPloSkut{};
    double Holina = 0, HolinaVyb = 0, HolinaSkut = 0, HolinaSkutVyb = 0;
};
