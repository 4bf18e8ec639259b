// The owners of the forest unit with their stands, and the owner-dependent
// changes of designation.
//
// An owner row (`Tmajetky`) carries the owner's identification, address,
// land-register and lease data, felling figures and up to three
// professional forest managers ("OLH"). Its children are the list of its
// stands (`TMajPoPorostech` rows) and, per forest manager, the list of the
// stands that manager looks after; those lists share the row objects of the
// owner's list. `TTransforDleMajitele` rows record owner-dependent changes
// of designation for the compartment operations.
#pragma once

#include "forest_base/ELesObec.h"

#include <array>

// ---- one stand of an owner ----

class TMajPoPorostech : public TObecnyLesniPrvek {
    LHP_CLASS(TMajPoPorostech, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FMAJ_DRUH = 0;
    QString FMAJ_KOD;
    int32_t FODD = 0;
    QString FDIL;
    QString FPOR;
    QString FPSK;
    QString FPSKVsechny;
    int32_t FJP1 = 0;
    int32_t FKU_KOD = 0;
    QString FOLH;
    bool FJeCely = false;

    QString GetPSK() const { return FPSK; }
    // Every blank is removed.
    void SetPSK(const QString& v);
    // ODD in decimal, DIL, POR and PSK.
    QString GetODD_DIL_POR() const;
    // ODD filled with "0" to 4 characters, DIL and POR.
    QString GetODD_DIL_PORtr() const;
};

class TMajPoPorostechMN : public TLesniMnozina {
    LHP_CLASS(TMajPoPorostechMN, TLesniMnozina)
public:
    TMajPoPorostechMN();
    // The last row with these fields; -1 in VJP or vKU_KOD matches any value.
    TMajPoPorostech* NajdiMAJ_DRUH_MAJ_KOD_ODD_DIL_POR_JP_KU_KOD(int32_t vMAJ_DRUH,
                                                                const QString& vMAJ_KOD, int32_t vODD,
                                                                const QString& vDIL,
                                                                const QString& vPOR, int32_t VJP,
                                                                int32_t vKU_KOD);
    // The last row of the stand: ODD, DIL and POR equal, PSK equal once
    // every blank is removed from both.
    TMajPoPorostech* NajdiPorost(int32_t odd, const QString& dil, const QString& por,
                                 const QString& psk);
};

// A stand of the list, none for no list (see NajdiPorost).
TMajPoPorostech* PorostVSeznamu(TMajPoPorostechMN* seznam, int32_t odd, const QString& dil,
                                const QString& por, const QString& psk);

// ---- an owner ----

// The plain text fields of an owner row, in the order of its properties.
enum class TMajetekText : int32_t {
    MAJ_KOD_C, KU_KOD_C, MAJ_NAZ_C, MAJ_DRUH_C, LV_C, PARCIS_C, PARPOD_C, PARDIL_C, PARVYM_C,
    DRUH_POZ_C, PUPFL_C, RodneCis_C, JmePrijm_C, ICO_C, ObchodJm_C, Zastupce_C, AdrObec_C,
    AdrUlice_C, AdrCDomu_C, Obec_C, OSTATNI_C, CISJEDN_C, DATVYDANI_C, UZIVATEL_C, ZADATEL_C,
    CISORG_C, ODB_SPR_C, NAJDATE_C, NAJPLAT_C, CJ_ROZHOD_C, NAHRADA_C, POZN_C, UZIV_C, DOHODA_C,
    CjOU_C, LES_URAD_nazev_C1, JmePrijmZpln_C, PSCZpln_C, EMailZpln_C, ObecZpln_C, TelefonZpln_C,
    UliceZpln_C, CDomuZpln_C, FaxZpln_C, VPred_C, DnePred_C, PrilohyPred_C, ZastOU_C,
    PoznamkaDoMapy_C, OLH1_C, OLH2_C, OLH3_C,
    Pocet
};

class Tmajetky : public TObecnyLesniPrvek {
    LHP_CLASS(Tmajetky, TObecnyLesniPrvek)
public:
    Tmajetky();
    static void DeclareProperties(PropertyTableBuilder& p);

    std::array<QString, static_cast<size_t>(TMajetekText::Pocet)> FText;
    QString FMAJ_KOD_C0;
    QString FPSC_txt_C;
    int32_t FTEZB_VYP_C = 0;
    int32_t FTEZB_MAX_C = 0;
    double FLesniPoz_C = 0;
    double FJinePoz_C = 0;
    int32_t FPSC_C = 0;
    int32_t FKOD_C = 0;
    int32_t FDOPLKOD_C = 0;
    int32_t FTEZB_VYCH_C = 0;
    int32_t FZAS_CEL_C = 0;

    QString Text(TMajetekText t) const { return FText[static_cast<size_t>(t)]; }
    void SetText(TMajetekText t, const QString& v) { FText[static_cast<size_t>(t)] = v; }
    QString GetText(int32_t i) const { return FText[static_cast<size_t>(i)]; }
    void SetTextI(int32_t i, const QString& v) { FText[static_cast<size_t>(i)] = v; }

    QString GetMAJ_KOD_C() const { return Text(TMajetekText::MAJ_KOD_C); }
    QString GetMAJ_DRUH_C() const { return Text(TMajetekText::MAJ_DRUH_C); }
    QString GetMAJ_NAZ_C() const { return Text(TMajetekText::MAJ_NAZ_C); }
    QString GetODB_SPR_C() const { return Text(TMajetekText::ODB_SPR_C); }

    // MAJ_KOD_C filled with "0" on the left to 15 characters.
    QString GetMAJ_KOD_C0() const;
    // The name cut for fields of 254 characters: the first part, and the
    // rest from the 255th character (empty for a name under 255).
    QString GetMAJ_NAZ_C1() const;
    void SetMAJ_NAZ_C1(const QString& v);
    QString GetMAJ_NAZ_C2() const;
    void SetMAJ_NAZ_C2(const QString& v);
    // Writing takes a text of the second 8-bit code page.
    void SetMAJ_NAZ_C_DBF(const QString& v);
    double GetLesniPoz_C() const;
    double GetJinePoz_C() const;
    QString GetPSC_txt_C() const;
    void SetPSC_txt_C(const QString& v);

    // All stands of the owner.
    TMajPoPorostechMN* MajPoPorostechMN();
    // The stand list of forest manager n (1 to 3): none when missing, or
    // created under its name when missing.
    TMajPoPorostechMN* BMajPoPorostechOLHMN(int32_t n);
    TMajPoPorostechMN* MajPoPorostechOLHMN(int32_t n);
    TMajPoPorostechMN* BMajPoPorostechOLH1MN() { return BMajPoPorostechOLHMN(1); }
    TMajPoPorostechMN* BMajPoPorostechOLH2MN() { return BMajPoPorostechOLHMN(2); }
    TMajPoPorostechMN* BMajPoPorostechOLH3MN() { return BMajPoPorostechOLHMN(3); }
    TMajPoPorostechMN* MajPoPorostechOLH1MN() { return MajPoPorostechOLHMN(1); }
    TMajPoPorostechMN* MajPoPorostechOLH2MN() { return MajPoPorostechOLHMN(2); }
    TMajPoPorostechMN* MajPoPorostechOLH3MN() { return MajPoPorostechOLHMN(3); }

    // " " and the owner's stands joined by blanks; "příliš mnoho" over 100.
    QString GetNamePorostu();
    // The stands of forest manager n; empty without the list.
    QString GetNamePorostuOLH(int32_t n);
    // Assigns the stands of the text (blank-separated) to forest manager n,
    // moving them off the lists of the other two. Stands are only added:
    // a text that leaves out a stand already assigned is refused.
    void SetNamePorostuOLH(int32_t n, const QString& value);

private:
    TSlabyOdkaz FMajPoPorostechMN;
};

class TmajetkyMN : public TLesniMnozina {
    LHP_CLASS(TmajetkyMN, TLesniMnozina)
public:
    TmajetkyMN();
    static void DeclareProperties(PropertyTableBuilder& p);

    // The property by which the set was last sorted.
    QString FTridenoPodle;

    // The last owner row with that kind and code (both compared trimmed).
    Tmajetky* NajdiMAJ_DRUH_MAJ_KOD(const QString& vMAJ_DRUH, const QString& vMAJ_KOD);
    // Adds the row unless one of its kind and code exists; then merges its
    // forest manager into that row instead.
    void kdyzNeniMAJ_DRUH_MAJ_KODTakPridej(Tmajetky* VMajetky);
    // The forest manager of a stand of an owner; empty without the owner.
    QString OLH_DLE_MAJ(const QString& vMAJ_DRUH, const QString& vMAJ_KOD, int32_t VOdd,
                        const QString& VDIL, const QString& VPOR, const QString& VPSK);
    // The last stand row of any owner with exactly these fields, with its owner.
    TMajPoPorostech* NajdiMajPoPorostechDleODD_DIL_POR_PSK(int32_t VOdd, const QString& VDIL,
                                                          const QString& VPOR, const QString& VPSK,
                                                          Tmajetky*& majetek);
};

// ---- owner-dependent changes of designation ----

class TTransforDleMajitele : public TObecnyLesniPrvek {
    LHP_CLASS(TTransforDleMajitele, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FODD = 0;
    QString FDIL;
    QString FPOR;
    QString FPSK;
    int32_t FMAJ_DRUH = 0;
    QString FMAJ_KOD;
    TTypZmeny Zmena = nezmenilse;

    QString GetZmena_nazev() const { return TypZmenyNaString(Zmena); }
    void SetZmena_nazev(const QString& v) { Zmena = StringNaTypZmeny(v); }
    // ODD + 10000 in decimal, DIL and POR.
    QString GetOddDilPor() const;
    QString GetceleOzn() const;
};

class TTransforDleMajiteleMN : public TLesniMnozina {
    LHP_CLASS(TTransforDleMajiteleMN, TLesniMnozina)
public:
    TTransforDleMajiteleMN();

    // The first index and the number of the rows of one compartment, as the
    // compartment operations keep them.
    int32_t FIndexPrvniho = 0;
    int32_t FPocet = 0;

    // The count line, then one line per row: its index, "." and celeOzn.
    void vypisSeDoMema(QStringList& memo);
};
