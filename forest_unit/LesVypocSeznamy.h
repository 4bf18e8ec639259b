// The list summaries of a forest unit: storeys and species rows that meet a
// condition (young storeys, storeys of multi-storey groups by age degree,
// species with their mean stem volume, stock determination methods,
// clearings, felling-age storeys with low stocking), the felling summaries
// (large fellings, three selections of felling reasons, felling volume per
// species and age degree) and the recognised seed stands.
//
// Rules the callers rely on:
// - A list set appends one new row for every qualifying storey or species
//   row, never looking a row up; rows keep the walk's order (compartments
//   as fed, inside one the stored order of the plan). The row's name is the
//   prefix, a blank and the element's designation (compartment padded with
//   "-" to 3, then DIL, POR, PSK, ETAZ and, for species, DR_ZKR); it serves
//   only the progress text.
// - `ID` in a table is the row's position in the set, from 0.
// - The felling volume per species keeps one row per species and age degree
//   over all compartments; its two mean diameters are volume-weighted.
// - The recognised seed stands are never written to a table.
#pragma once

#include "forest_unit/LesVypoc.h"

class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;

// A row copied from one storey.
class TSeznEtazi : public TOwnerEntity {
    LHP_CLASS(TSeznEtazi, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NOdd = 0;
    QString NDil;
    QString NPor;
    QString NPSK;
    QString NEtaz;
    double NPSK_P = 0;
    double NEtaz_PS1 = 0;
    double NEtaz_PP1 = 0;
    QString NStareOzn;
    int32_t NVek = 0;
};

class TViceEtazStup1 : public TSeznEtazi {
    LHP_CLASS(TViceEtazStup1, TSeznEtazi)
};

class TEtazStup1Drev : public TSeznEtazi {
    LHP_CLASS(TEtazStup1Drev, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    bool tisknoutVse = false;
    int32_t StZakm = 0;
    QString StDrev;
    int32_t StZast = 0;
    int32_t StVyska = 0;
};

class TZpusobZjZasob : public TSeznEtazi {
    LHP_CLASS(TZpusobZjZasob, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NM_Z_ZASOBY = 0;
    QString GetM_Z_ZASOBYOddDilPorPSK();
};

class THoliny_vxyz : public TSeznEtazi {
    LHP_CLASS(THoliny_vxyz, TSeznEtazi)
};

class TMytEtZakm6 : public TSeznEtazi {
    LHP_CLASS(TMytEtZakm6, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString NHS;
    int32_t NZAKM = 0;
    int32_t NZas_Celk = 0;
    double NPlochaTezby = 0;
    int32_t NObjemTezby = 0;
    QString GetHSODDDILPOR();
};

// A species row with its mean stem volume.
class TSeznDrevinHmotn : public TOwnerEntity {
    LHP_CLASS(TSeznDrevinHmotn, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NOdd = 0;
    QString NDil;
    QString NPor;
    QString NPSK;
    QString NEtaz;
    QString NDR_ZKR;
    int32_t NZAST = 0;
    double NHmotnatost = 0;
};

// A list set: walks the storeys and appends a row per qualifying element.
class TSeznamovaMnozina : public TSouhrnnaMnozina {
    LHP_CLASS(TSeznamovaMnozina, TSouhrnnaMnozina)
public:
    TSeznamovaMnozina() = default;
    TSeznamovaMnozina(const TClass* tridaRadku, const QString& predpona) : TSouhrnnaMnozina(tridaRadku, predpona) {}

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    // Appends the rows of one storey.
    virtual void PridejEtaz(TOddeleni& /*odd*/, TDilec& /*dil*/, TPorost& /*por*/, TPorostniSkupina& /*sk*/,
                            TEtaz& /*etaz*/)
    {
    }
    // A new row named by the designation, with the storey's key fields.
    TSeznEtazi* NovyRadek(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz);
    void PredZapisem() override { FPoradi = 0; }
    // The running number of the next record.
    int32_t DalsiID() { return FPoradi++; }

private:
    int32_t FPoradi = 0;
};

// ---- storey and species lists ----

class TViceEtazStupMN : public TSeznamovaMnozina {
    LHP_CLASS(TViceEtazStupMN, TSeznamovaMnozina)
public:
    TViceEtazStupMN();

protected:
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("VicEtSt1.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ODD;DIL;POR;PSK;ETAZ;ID"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
    // A storey of the age degree (0: any) in a group of more than one storey.
    void PridejViceEtazovou(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz,
                            int32_t stupen);
};

class TEtazStup1MN : public TViceEtazStupMN {
    LHP_CLASS(TEtazStup1MN, TViceEtazStupMN)
protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
};

#define LHP_VICE_ETAZ(Trida, stupen)                                                                       \
    class Trida : public TViceEtazStupMN {                                                                 \
        LHP_CLASS(Trida, TViceEtazStupMN)                                                                  \
    protected:                                                                                             \
        void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override \
        {                                                                                                  \
            PridejViceEtazovou(odd, dil, por, sk, etaz, stupen);                                           \
        }                                                                                                  \
    };
LHP_VICE_ETAZ(TViceEtazStup1aMN, 1)
LHP_VICE_ETAZ(TViceEtazStup2aMN, 2)
LHP_VICE_ETAZ(TViceEtazStup3aMN, 3)
LHP_VICE_ETAZ(TViceEtazStup4aMN, 4)
LHP_VICE_ETAZ(TViceEtazStupVseMN, 0)
#undef LHP_VICE_ETAZ

class TEtazStup1DrevMN : public TSeznamovaMnozina {
    LHP_CLASS(TEtazStup1DrevMN, TSeznamovaMnozina)
public:
    TEtazStup1DrevMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("EtSt1Dr.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ODD;DIL;POR;PSK;ETAZ;ID"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TSeznDrevinHmotnMN : public TSeznamovaMnozina {
    LHP_CLASS(TSeznDrevinHmotnMN, TSeznamovaMnozina)
public:
    TSeznDrevinHmotnMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("DrevHmot.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ODD;DIL;POR;PSK;ETAZ;ID;DR_ZKR"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TZpusobZjZasobMN : public TSeznamovaMnozina {
    LHP_CLASS(TZpusobZjZasobMN, TSeznamovaMnozina)
public:
    TZpusobZjZasobMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("ZpZZasob.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("M_Z_ZASOBY;ODD;DIL;POR;PSK;ETAZ"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class THoliny_vxyzMN : public TSeznamovaMnozina {
    LHP_CLASS(THoliny_vxyzMN, TSeznamovaMnozina)
public:
    THoliny_vxyzMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("Hol_vxyz.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ODD;DIL;POR;PSK;ETAZ"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TMytEtZakm6MN : public TSeznamovaMnozina {
    LHP_CLASS(TMytEtZakm6MN, TSeznamovaMnozina)
public:
    TMytEtZakm6MN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("MytZakm6.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("HS;ODD;DIL;POR;PSK;ETAZ"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// ---- felling summaries ----

class TVelkeTezby : public TSeznEtazi {
    LHP_CLASS(TVelkeTezby, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NVEK = 0;
    double NPlochaTezby = 0;
    int32_t NObjemTezby = 0;
    int32_t NProcentoTezby = 0;
    double NPlochaDleProcenta = 0;
};

// A storey with the reason of its regeneration felling.
class TDuvodyTezbyVsechny : public TSeznEtazi {
    LHP_CLASS(TDuvodyTezbyVsechny, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NVEK = 0;
    QString NHS;
    double NPlochaTezby = 0;
    int32_t NObjemTezby = 0;
    QString NDUVOD;
    QString NDuvTxt;
    QString NKraj;
};
class TDuvodyTezbyPod80let : public TDuvodyTezbyVsechny {
    LHP_CLASS(TDuvodyTezbyPod80let, TDuvodyTezbyVsechny)
};
class TDuvodyTezbyVetsi1Ha : public TDuvodyTezbyVsechny {
    LHP_CLASS(TDuvodyTezbyVetsi1Ha, TDuvodyTezbyVsechny)
};

class TKubikyTezbyDleDrevin : public TOwnerEntity {
    LHP_CLASS(TKubikyTezbyDleDrevin, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString Drev;
    int32_t Vek_st = 0;
    int32_t Objem_TezSkut = 0;
    int32_t ObjemTezDleProc = 0;
    double PrumTloustka = 0;
    double PrumTloustkaSpoc = 0;
};

class TVelkeTezbyMN : public TSeznamovaMnozina {
    LHP_CLASS(TVelkeTezbyMN, TSeznamovaMnozina)
public:
    TVelkeTezbyMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("VEL_TEZB.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ODD;DIL;POR;PSK;ETAZ;ID"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// The three reason selections share the row filling and the table.
class TDuvodyTezbyMN : public TSeznamovaMnozina {
    LHP_CLASS(TDuvodyTezbyMN, TSeznamovaMnozina)
public:
    TDuvodyTezbyMN() = default;
    TDuvodyTezbyMN(const TClass* tridaRadku, const QString& predpona) : TSeznamovaMnozina(tridaRadku, predpona) {}

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    virtual bool Bere(TEtaz& /*etaz*/) { return false; }
    virtual bool SID() const { return true; }
    bool MaTabulku() const override { return true; }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TDuvodyTezbyVsechnyMN : public TDuvodyTezbyMN {
    LHP_CLASS(TDuvodyTezbyVsechnyMN, TDuvodyTezbyMN)
public:
    TDuvodyTezbyVsechnyMN();

protected:
    bool Bere(TEtaz& etaz) override;
    QString JmenoZapisovace() const override { return QStringLiteral("DUV_TEZBVse.db"); }
    QString PoleIndexu() const override { return QStringLiteral("KRAJ;ODD;DIL;POR;PSK;ETAZ;id"); }
};

class TDuvodyTezbyPod80letMN : public TDuvodyTezbyMN {
    LHP_CLASS(TDuvodyTezbyPod80letMN, TDuvodyTezbyMN)
public:
    TDuvodyTezbyPod80letMN();

protected:
    bool Bere(TEtaz& etaz) override;
    bool SID() const override { return false; }
    QString JmenoZapisovace() const override { return QStringLiteral("DUV_TEZBpod80.db"); }
    QString PoleIndexu() const override { return QStringLiteral("KRAJ;ODD;DIL;POR;PSK;ETAZ"); }
};

class TDuvodyTezbyVetsi1HaMN : public TDuvodyTezbyMN {
    LHP_CLASS(TDuvodyTezbyVetsi1HaMN, TDuvodyTezbyMN)
public:
    TDuvodyTezbyVetsi1HaMN();

protected:
    bool Bere(TEtaz& etaz) override;
    QString JmenoZapisovace() const override { return QStringLiteral("DUV_TEZB1ha.db"); }
    QString PoleIndexu() const override { return QStringLiteral("KRAJ;ODD;DIL;POR;PSK;ETAZ;ID"); }
};

class TKubikyTezbyDleDrevinMN : public TSouhrnnaMnozina {
    LHP_CLASS(TKubikyTezbyDleDrevinMN, TSouhrnnaMnozina)
public:
    TKubikyTezbyDleDrevinMN();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("KubTezDr.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexuPoZavreni() const override { return QStringLiteral("DREV;VEK_ST"); }
    QString JmenoIndexu() const override { return QStringLiteral("ccc"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// The set of a list or felling property of the unit; none for another name.
TSouhrnnaMnozina* VytvorSouhrnSeznamu(const char* vlastnost);
