// The management register: one row per activity done in the forest (place
// down to the storey, owner, activity code and sub-code, date, area or
// quantity, time of entry), the set that holds the register of a management
// unit, and the two summaries the set derives on request: the annual report
// (one column of sums per storey plus a total column) and the bark-beetle
// balance by month of a year.
//
// The summaries are made on first request, kept in the set and recomputed
// when another year (for the annual report: or another owner code) is asked
// for.
#pragma once

#include "forest_base/ELesObec.h"

#include <cstdint>

namespace lhp {
class Dataset;
}

class TRadekLHEvidenceMN;

// The order in which the register rows are listed.
enum TtrideniEvidence : uint8_t { EvDlePSK, EvDleDatumu, EvDleCasuZadani };
inline constexpr const char* TtrideniEvidenceNames[] = {"EvDlePSK", "EvDleDatumu", "EvDleCasuZadani"};
inline constexpr TTypeInfo TypeInfo_TtrideniEvidence =
    EnumTypeInfo("TtrideniEvidence", TtrideniEvidenceNames);

// One row of the register.
class TRadekLHEvidence : public TObecnyLesniPrvek {
    LHP_CLASS(TRadekLHEvidence, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FODD = 0;
    QString FDIL;
    QString FPOR;
    QString FPSK;
    QString FETAZ;
    QString FMAJ_KOD;
    int32_t FMAJ_DRUH = 0;
    QString FDruhUkonu;
    QString FPoznamka;
    double FPlocha = 0;
    QString FDrevina;
    double FMnozstvi = 0;  // the felled volume for fellings
    int32_t FVykon = 0;
    int32_t FPodVykon = 0;
    int32_t FRok = 0;
    int32_t FMesic = 0;
    int32_t FDen = 0;
    QString FJeMZD;  // "ANO" when soil-improving and stabilising species were planted
    int32_t FDruhPohybu = 0;
    int32_t FCisloDokladu = 0;
    int32_t FPrirustekHoliny = 0;
    int32_t FRokZadani = 0;
    int32_t FMesicZadani = 0;
    int32_t FDenZadani = 0;
    int32_t FZadaniHodina = 0;
    int32_t FZadaniMinuta = 0;
    int32_t FZadaniVterina = 0;

    // The stand group normalised part by part.
    QString GetPSK();
    void SetPSK(const QString& v) { FPSK = v; }
    // The storey normalised; without one, the stand group's first part.
    QString GetETAZ();
    void SetETAZ(const QString& v) { FETAZ = v; }

    // Keys and codes derived from the fields.
    QString GetOddDilPorPskEt();
    QString GetOddDilPorPskEtMinus();
    QString GetVykPodvykDat();
    QString GetRokMesicVykon();
    QString GetCasZadani();
    // Activity times 1000 plus sub-activity, wrapping in 32 bits like any
    // Integer expression rather than overflowing on a damaged row.
    int32_t GetKod()
    {
        return static_cast<int32_t>(static_cast<uint32_t>(FVykon) * 1000u + static_cast<uint32_t>(FPodVykon));
    }
    // The activity's name and hatching in the owning set's activity code list.
    QString GetNazevCinnosti();
    QString GetSrafa();

    // The nearest register set up the owner chain; none without one.
    TRadekLHEvidenceMN* OwnerRadekLHEvidenceMN();
};

// One column of the annual report: the sums of one storey (compartment 0 and
// an empty designation for the total column).
class TSloupecRocniVykaz : public TObecnyLesniPrvek {
    LHP_CLASS(TSloupecRocniVykaz, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FOdd = 0;
    QString FDIL;
    QString FPOR;
    QString FPSK;
    QString FEtaz;
    // Areas.
    double FZalesneniNelesnichPud = 0;  // afforestation of non-forest land
    double FVznikHoliny = 0;            // clear-felled area that arose
    double FZalesneni = 0;              // afforestation
    double FZalesneniMZD = 0;           // afforestation with soil-improving species
    double FProrezavky = 0;             // cleaning
    double FProbirky40 = 0;             // thinning up to 40 years
    // Volumes: pre-final planned, final planned, pre-final incidental, final
    // incidental, bark-beetle felling.
    int32_t FPU = 0;
    int32_t FMU = 0;
    int32_t FPN = 0;
    int32_t FMN = 0;
    int32_t FKurovec = 0;

    // The stored storey; without one, the stand group's first part.
    QString GetEtaz();
    void SetEtaz(const QString& v) { FEtaz = v; }
    // An Integer sum: it wraps at 32 bits, without undefined behaviour.
    int32_t GetTezbaCelkem()
    {
        return static_cast<int32_t>(static_cast<uint32_t>(FMU) + static_cast<uint32_t>(FPU)
                                    + static_cast<uint32_t>(FPN) + static_cast<uint32_t>(FMN));
    }
    QString GetOddDilPorPskEtMinus();
    QString GetOddDilPorPskEt();
};

class TSloupecRocniVykazMN : public TLesniMnozina {
    LHP_CLASS(TSloupecRocniVykazMN, TLesniMnozina)
public:
    TSloupecRocniVykazMN();
    int32_t VypoctenoZaRok = 0;
    // The owner code the columns were computed for.
    QString VypoctenoProMAJ_KOD;
};

// One month of the bark-beetle balance.
class TMesicKurovce : public TObecnyLesniPrvek {
    LHP_CLASS(TMesicKurovce, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FKonecnyStav = 0;  // state at the end of the month
    int32_t FPrirustek = 0;    // increase
    int32_t FUbytek = 0;       // decrease
};

// Month 0 (the state carried from earlier years) and months 1 to 12.
class TMesicKurovceMN : public TLesniMnozina {
    LHP_CLASS(TMesicKurovceMN, TLesniMnozina)
public:
    TMesicKurovceMN();
    int32_t VypoctenoZaRok = 0;
    TMesicKurovce* getMesicKurovce(int32_t mesic);
};

// The register of a management unit.
class TRadekLHEvidenceMN : public TLesniMnozina {
    LHP_CLASS(TRadekLHEvidenceMN, TLesniMnozina)
public:
    TRadekLHEvidenceMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    void Destroy() override;

    TMesicKurovceMN* FMesicKurovceMN = nullptr;  // owned; made on first request
    TtrideniEvidence fdruhtrideni = EvDlePSK;
    TSloupecRocniVykazMN* FSloupecRocniVykazMN = nullptr;  // owned; made on first request
    // The activity code list (fields "Kod", "POPIS", "SRAFA"), set and owned
    // by the forest unit.
    lhp::Dataset* ciselVykonPodVykon = nullptr;

    // The annual report of the year for the owner code (all owners when
    // empty).
    TSloupecRocniVykazMN* GetRocniVykaz(int32_t ZaRok, const QString& vMAJ_KOD);
    // The bark-beetle months of the year.
    TMesicKurovceMN* GetSoucetKurovce(int32_t ZaRok);
    void aktualizujRocniVykaz(int32_t Vrok, const QString& vMAJ_KOD);
    void aktualizujKurovce(int32_t Vrok);
    // Makes the row of the designation key current, or the placeholder when
    // the set (sorted on the key) has none.
    void nastavAktualDleOddDilPorPskEtMinus(const QString& VOddDilPorPskEtMinus);
};

// Registers the register row and set classes.
void RegisterLHEvidenceClasses();
