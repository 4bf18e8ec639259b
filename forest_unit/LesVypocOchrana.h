// The nature-protection summaries of a forest unit: the areas per protected
// site (kind, code and zone) over the whole unit, and the groups per
// protected site, organisational unit and compartment with the short list
// of the parts of the compartment that they cover.
//
// Rules the callers rely on:
// - An area element (stand group, non-stocked forest land, other land,
//   other area) counts its area once for every protection entry it has, in
//   the fixed order EVL, NPP, NPR, special statuses of its stand, PO, CHKO,
//   NP, PP, PR, SCHU; an element with two EVL codes counts in two rows.
// - Area rows gather the whole unit. Group rows belong to one compartment:
//   the search for a group row starts at `IPrvnihoRadkuODD`, and the short
//   list `ZkrDilPorPSK` is built once, after the compartment is counted.
//   A sub-compartment or stand without any part counts as covered whole.
// - When finding or creating a row fails, the message names the step
//   reached; that protection entry is not counted and the walk goes on.
// - `vyberPodleOchrPrir` hands the caller a new set whose rows are shared
//   with the summary set; freeing the selection only detaches them.
// - The writers sort the set itself descending by the sort key, so later
//   reads see that order, and make their tables without index.
#pragma once

#include "forest_unit/LesVypoc.h"

class TLesniPlosnyPrvek;

class TPlochyOchrPrir : public TOwnerEntity {
    LHP_CLASS(TPlochyOchrPrir, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString OchrPrir;
    int32_t SpecOchr = 0;
    QString OchrJmeno;
    int32_t Zona = 0;
    double porPuda = 0;  // stand groups, ha
    double Bzl_Pl = 0;   // non-stocked forest land
    double Jine_Pl = 0;  // other land
    double Ost_PL = 0;   // other areas
    QString GetOchrPrir_SpecOchr_Zona();
};

// One part of a compartment (stand group or area element) that a group row
// covers.
class TDilPorPSK : public TOwnerEntity {
    LHP_CLASS(TDilPorPSK, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString Dil;
    QString Por;
    QString Psk;
    QString GetDilPor() { return Dil + Por; }
};

class TDilPorPskMN : public TLesniMnozina {
    LHP_CLASS(TDilPorPskMN, TLesniMnozina)
public:
    TDilPorPskMN();
};

class TSkupinyOchrPrir : public TOwnerEntity {
    LHP_CLASS(TSkupinyOchrPrir, TOwnerEntity)
public:
    TSkupinyOchrPrir();
    static void DeclareProperties(PropertyTableBuilder& p);
    QString OchrPrir;
    int32_t SpecOchr = 0;
    QString OchrJmeno;
    int32_t Zona = 0;
    double porPuda = 0;  // stand groups, ha
    double Bzl_Pl = 0;   // non-stocked forest land
    double Jine_Pl = 0;  // other land
    double Ost_PL = 0;   // other areas
    QString OrgUR1Och;
    QString OrgUR2Och;
    QString OrgUR3Och;
    QString OrgUR1OchNazev;
    QString OrgUR2OchNazev;
    QString OrgUR3OchNazev;
    int32_t OddOch = 0;
    QString ZkrDilPorPSK;
    // The parts covered; owned by the row.
    TDilPorPskMN* GetDilPorPskMN() { return FDilPorPskMN; }
    QString GetOrgUROchNazvy();
    QString GetOchrPrir_SpecOchr_Zona_Orgur_ODD();
    // Builds `ZkrDilPorPSK` from the parts against the compartment.
    void SestavZkrDilPorPSK(TOddeleni& odd);

private:
    TDilPorPskMN* FDilPorPskMN = nullptr;
};

// One protection entry of an area element.
struct TOchranaPrvku {
    QString OchrPrir;
    int32_t SpecOchr = 0;
    int32_t Zona = 0;
    QString OchrJmeno;
};
// The element's entries in the order in which they are counted.
std::vector<TOchranaPrvku> OchranyPrvku(TLesniPlosnyPrvek& prvek);

class TPlochyOchrPrirMN : public TSouhrnnaMnozina {
    LHP_CLASS(TPlochyOchrPrirMN, TSouhrnnaMnozina)
public:
    TPlochyOchrPrirMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    double plochaLHC = 0;
    double GetplochaLHC() { return plochaLHC; }
    void SetplochaLHC(double v) { plochaLHC = v; }

    void PripoctiLesniPlosnyPrvek(TLesniPlosnyPrvek* VPrv);
    // The row of the site, created when missing; none after an error (shown).
    TPlochyOchrPrir* najdiNeboVytvorPrvekOchr(const QString& VOchrPrir, int32_t VSpecOchr, const QString& VOchrJmeno,
                                              int32_t VZona);
    // A new set (owned by the caller) sharing the rows of the kind, sorted
    // ascending by the sort key.
    TPlochyOchrPrirMN* vyberPodleOchrPrir(const QString& VOchrPrir);

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("PlOchrPrir.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    void PredZapisem() override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TSkupinyOchrPrirMN : public TSouhrnnaMnozina {
    LHP_CLASS(TSkupinyOchrPrirMN, TSouhrnnaMnozina)
public:
    TSkupinyOchrPrirMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t IPrvnihoRadkuODD = 0;
    int32_t GetIPrvnihoRadkuODD() { return IPrvnihoRadkuODD; }
    void SetIPrvnihoRadkuODD(int32_t v) { IPrvnihoRadkuODD = v; }

    void PripoctiLesniPlosnyPrvek(TLesniPlosnyPrvek* VPrv);
    TSkupinyOchrPrir* najdiNeboVytvorPrvekOchr(const QString& VOchrPrir, int32_t VSpecOchr, const QString& VOchrJmeno,
                                               int32_t VZona, const QString& VOrgUR1Och, const QString& VOrgUR2Och,
                                               const QString& VOrgUR3Och, int32_t VOddOch,
                                               const QString& VOrgUR1OchNazev, const QString& VOrgUR2OchNazev,
                                               const QString& VOrgUR3OchNazev);
    TSkupinyOchrPrirMN* vyberPodleOchrPrir(const QString& VOchrPrir);
    // Break tests for printing a sorted selection: true at 0 and at or past
    // the row count.
    bool ZmenaOchrLokality(int32_t iv);
    bool ZmenaOchrLokalityCiZony(int32_t iv);
    bool ZmenaOrgUr(int32_t iv);

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("SkOchrPrir.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    void PredZapisem() override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// The set of a nature-protection property of the unit; none for another name.
TSouhrnnaMnozina* VytvorSouhrnOchrany(const char* vlastnost);
