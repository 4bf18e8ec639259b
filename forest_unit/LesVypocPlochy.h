// The area summaries by one attribute of the plan: forest managers, bark
// peeling, pollution zones, phenotype classes and parcel categories and
// kinds of land per ORP, tending interventions and the counts of the units
// of the spatial division.
//
// Rules the callers rely on:
// - Keys carry their padding: an ORP code is padded with "-" to 10 on the
//   left (not in the kinds of land), a species with blanks to 3 on the
//   right; the pollution-zone key is the zone padded with "-" to 2 and the
//   species padded with "-" to 3.
// - Pollution zones are compared exactly, letter case included; the zone-0
//   pair and the area per zone are kept but never written.
// - The phenotype set recomputes the species areas of every storey it
//   walks: it changes the plan's species rows.
#pragma once

#include "forest_unit/LesVypoc.h"

// Makes the set of that property when it is one of these; none otherwise.
TSouhrnnaMnozina* VytvorSouhrnPloch(const char* vlastnost);

class TPlochyOLH : public TOwnerEntity {
    LHP_CLASS(TPlochyOLH, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString Kod, POPIS, OLH_LIC, OLH, OLH_ID, OLH_PRAV_TIT;
    double PorostniPuda = 0;
    double PlochaPUPFL = 0;
};

class TPlochyDR_Loupani : public TOwnerEntity {
    LHP_CLASS(TPlochyDR_Loupani, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    struct TTrida {
        double plocha = 0;
        int32_t zasoba = 0;
    };
    QString nDR_ZKR;
    TTrida VEK_ST[17];  // age classes 1 to 17
};

class TPlochyDR_IMISE : public TOwnerEntity {
    LHP_CLASS(TPlochyDR_IMISE, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nDR_ZKR, nPAS_OHR;
    double nPlocha0 = 0, nPlocha01 = 0, nPlocha1 = 0, nPlocha2 = 0, nPlocha3a = 0, nPlocha3b = 0,
           nPlocha4a = 0, nPlocha4b = 0;
    int32_t nZasoba0 = 0, nZasoba01 = 0, nZasoba1 = 0, nZasoba2 = 0, nZasoba3a = 0, nZasoba3b = 0,
            nZasoba4a = 0, nZasoba4b = 0;
    double PlochaZaPasmo = 0;
};

class TPlochyORP_FenKlas : public TOwnerEntity {
    LHP_CLASS(TPlochyORP_FenKlas, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t nORP = 0;
    QString nORP_Nazev, nLES_OBL, nLES_OBL_Nazev, nDR_ZKR;
    double nPlochaA = 0, nPlochaB = 0;
    QString GetORP_LES_OBL();
};

class TPlochyORP_KatParKod : public TOwnerEntity {
    LHP_CLASS(TPlochyORP_KatParKod, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t nORP = 0;
    QString nORP_Nazev;
    double nPlocha11 = 0, nPlocha12 = 0, nPlocha13 = 0, nPlocha14 = 0, nPlochaJC = 0;
};

class TPlochyORP_SK_BzlJpOst : public TOwnerEntity {
    LHP_CLASS(TPlochyORP_SK_BzlJpOst, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t nORP = 0;
    QString nORP_Nazev;
    double nPlochaSkup = 0, nPlochaBzl = 0, nPlochaJP = 0, nPlochaOst = 0;
};

class TPlochyVychZasah : public TOwnerEntity {
    LHP_CLASS(TPlochyVychZasah, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nVychZasah;
    double nPlocha = 0, nPlochaNaleh = 0;
};

class TPlochyAPocetJPRL : public TOwnerEntity {
    LHP_CLASS(TPlochyAPocetJPRL, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nJPRL;
    int32_t nPocet = 0;
    double nPlocha = 0;
};

#define LHP_SOUHRN_PLOCH(Trida)                                                       \
    class Trida : public TSouhrnnaMnozina {                                           \
        LHP_CLASS(Trida, TSouhrnnaMnozina)                                            \
    public:                                                                           \
        Trida();                                                                      \
                                                                                      \
    protected:                                                                        \
        void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;            \
        bool MaTabulku() const override { return true; }                              \
        QString JmenoZapisovace() const override;                                     \
        std::vector<TPoleSouhrnu> PoleTabulky() const override;                       \
        QString PoleIndexu() const override;                                          \
        bool IndexujeBezIndexu() const override;                                      \
        std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;         \
                                                                                      \
    public:

LHP_SOUHRN_PLOCH(TPlochyOLHMN)
};
LHP_SOUHRN_PLOCH(TPlochyDR_LoupaniMN)
};
LHP_SOUHRN_PLOCH(TPlochyDR_ImiseMN)
    double NascitPlochaZaPasmo = 0;
    double SumPlochaZaPasmo();
    static void DeclareProperties(PropertyTableBuilder& p);
};
LHP_SOUHRN_PLOCH(TPlochyORP_FenKlasMN)
};
LHP_SOUHRN_PLOCH(TPlochyORP_KatParKodMN)
};
LHP_SOUHRN_PLOCH(TPlochyORP_SK_BzlJpOstMN)
};
LHP_SOUHRN_PLOCH(TPlochyVychZasahMN)
    // Creates the four rows in their order and clears every row's areas.
    void Inicializace();
};
LHP_SOUHRN_PLOCH(TPlochyAPocetJPRLMN)
    // Creates the six rows in their order and clears every row's counts.
    void Inicializace();
};
#undef LHP_SOUHRN_PLOCH

// ---- the per-storey extract ----

class TVybLHPPlumek : public TOwnerEntity {
    LHP_CLASS(TVybLHPPlumek, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t nOddeleni = 0;
    QString nDilec, nPorost, nPsk, nEtaz;
    double nPSK_P = 0, nEtaz_PP = 0, nEtaz_PS = 0;
    QString nKateg, nZvl_St, nLT;
    int32_t nKU_KOD = 0;
    QString nKU_NAZ, nHS;
    int32_t nVek = 0, nZakm = 0, nZAS_HA = 0, nZAS_CEL = 0;
    QString nPRO_NAL;
    int32_t nPRO_POC = 0;
    double nPRO_P = 0;
    QString nTV_NAL;
    int32_t nTV_POC = 0, nTV_ZAS = 0;
    double nTV_P = 0;
    int32_t nTEZ_PROC = 0, nOBMYTI = 0, nOBN_DOBA = 0, nTO_ZAS = 0;
    double nTO_P = 0;
    QString nMZD, nZAL_DRUH;
    double nZAL_P = 0;
};

// One row per storey, keyed by the stand group's short designation and the
// storey code.
class TVybLHPPlumekMN : public TSouhrnnaMnozina {
    LHP_CLASS(TVybLHPPlumekMN, TSouhrnnaMnozina)
public:
    TVybLHPPlumekMN();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override;
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override;
    bool IndexujeBezIndexu() const override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// ---- site summaries ----

class TPlochyLesnichTypu : public TOwnerEntity {
    LHP_CLASS(TPlochyLesnichTypu, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nLT, nCHS;
    double nPlocha = 0;
    QString GetnSLT() { return nLT.left(2); }
    QString GetCHS_LT() { return DoplnZleva(nCHS, QLatin1Char('-'), 3) + nLT; }
};

class TPlochyLesnichTypuGobrisek : public TOwnerEntity {
    LHP_CLASS(TPlochyLesnichTypuGobrisek, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nLT, nNazevLT, nEkologickaRada;
    double nPlocha = 0;
};

class TPlochyTrofickychRad : public TOwnerEntity {
    LHP_CLASS(TPlochyTrofickychRad, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nTrofickaRada;
    double nPlocha = 0;
};

class TPlochyCilHS : public TOwnerEntity {
    LHP_CLASS(TPlochyCilHS, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nCilHS, nNazevCilHS;
    double nPlocha = 0;
};

struct TPdrev {
    QString dr;
    double proc = 0;
    double plocha = 0;
};

class TPlochyCilHSDrev : public TPlochyCilHS {
    LHP_CLASS(TPlochyCilHSDrev, TPlochyCilHS)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static constexpr int kMaxDrev = 100;
    int32_t MaxDrev = 0;
    TPdrev FPdrev[kMaxDrev + 1];  // entries 1 to 100
};

class TPlochyLvs : public TOwnerEntity {
    LHP_CLASS(TPlochyLvs, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nLvs;
    double nPlocha = 0;
};

class TPlochyPLO : public TOwnerEntity {
    LHP_CLASS(TPlochyPLO, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString nPLO, nPLO_nazev;
    double nPlocha = 0;
};

#define LHP_SOUHRN_STAN(Trida, Zaklad)                                                \
    class Trida : public Zaklad {                                                     \
        LHP_CLASS(Trida, Zaklad)                                                      \
    public:                                                                           \
        Trida();                                                                      \
                                                                                      \
    protected:                                                                        \
        void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;            \
        bool MaTabulku() const override { return true; }                              \
        QString JmenoZapisovace() const override;                                     \
        std::vector<TPoleSouhrnu> PoleTabulky() const override;                       \
        QString PoleIndexu() const override;                                          \
        std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;         \
                                                                                      \
    public:

LHP_SOUHRN_STAN(TPlochyLesnichTypuMN, TSouhrnnaMnozina)
    // Adds the compartment keyed by the stand groups' target sets.
    void PripoctiOddeleniCIL_HS();
};
LHP_SOUHRN_STAN(TPlochyLesnichTypuGobrisekMN, TSouhrnnaMnozina)
    static void DeclareProperties(PropertyTableBuilder& p);
    double SumaPlochy = 0;
    double PlochaEkolRady(const QString& HlEkolRada);
};
LHP_SOUHRN_STAN(TPlochyTrofickychRadMN, TSouhrnnaMnozina)
    // Creates the eight series rows in their order.
    void inicializace();
};
// The target-set sets with the 52 preset rows.
class TPlochyCilHSpMN : public TSouhrnnaMnozina {
    LHP_CLASS(TPlochyCilHSpMN, TSouhrnnaMnozina)
public:
    TPlochyCilHSpMN();

protected:
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override;
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
    void PridejCilHS(int32_t cilHS, double plocha);
};
class TPlochyCilHSzLTMN : public TPlochyCilHSpMN {
    LHP_CLASS(TPlochyCilHSzLTMN, TPlochyCilHSpMN)
protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
};
class TPlochyCilHSzHSMN : public TPlochyCilHSpMN {
    LHP_CLASS(TPlochyCilHSzHSMN, TPlochyCilHSpMN)
protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
};
LHP_SOUHRN_STAN(TPlochyCilHSDrevMN, TSouhrnnaMnozina)
    // Completes the target species from "cilHSDrev.db" in the folder (made
    // with the default compositions when missing) and appends a total row.
    // A table that cannot be made or opened raises the database error.
    void dopocitejDreviny(const QString& VPhsZdroj);
};
LHP_SOUHRN_STAN(TPlochyLvsMN, TSouhrnnaMnozina)
};
LHP_SOUHRN_STAN(TPlochyPLOMN, TSouhrnnaMnozina)
};
#undef LHP_SOUHRN_STAN

// Makes the site set of that property; none for another property.
TSouhrnnaMnozina* VytvorSouhrnStanoviste(const char* vlastnost);
