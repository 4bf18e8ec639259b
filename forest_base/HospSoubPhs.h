// The regional tables that propose a management set ("HS") for a storey and
// the code list of management sets, as the code-list container holds them:
//
// - THospSoubPhs rows: the table body, a row number and 36 forest-type cells
//   each holding a management-set code;
// - TLesTypPhs rows: the column headings, the forest types of each column;
// - TDrKtgPhs rows: the row selectors by species, categories, special
//   statuses, protected areas and an optional condition;
// - TSpecPodHSPhs rows: management sets decided by a condition;
// - TCisHs rows: the management-set code list with its ages of tending.
//
// Conditions are kept as text here; the storey rules evaluate them on the
// record view. Also the unit's routines on the digits of a management-set
// code and the share left after regeneration fellings.
#pragma once

#include "forest_base/ELesObec.h"

#include <array>

inline constexpr int kPocetSloupcuPhs = 36;

// Whether the comma-separated list, with every blank removed, holds the item
// exactly (letter case counts; the item is compared as given). An empty list
// holds nothing.
bool JeVCarkovemSeznamu(const QString& seznam, const QString& polozka);

// The digits of a management-set code read as one number n (0 without
// digits): n div 10, n mod 10, and the odd target set (n mod 1000) div 10,
// raised by one when even. For "245": 24, 5 and 25.
int HSBezPosledniCislice(const QString& hs);
int PosledniCisliceHS(const QString& hs);
int CilovyHSLichyZHS(const QString& hs);

// Per cent of the stock left at an age after the regeneration fellings of
// every ten years before it (100 below 11 years).
double ProcentoPoProbirkach(int vek, int obmyti, int obnDoba);

// ---- the table body ----

class THospSoubPhs : public TObecnyLesniPrvek {
    LHP_CLASS(THospSoubPhs, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FCisRad1 = 0;
    std::array<QString, kPocetSloupcuPhs> FSlHospSoub;

    QString GetSlHospSoub(int32_t sloup) const { return FSlHospSoub[sloup]; }
    void SetSlHospSoub(int32_t sloup, const QString& v) { FSlHospSoub[sloup] = v; }

    // The cell of the column, or the nearest cell to its left that is not
    // blank; column 0 even when blank. A column outside 0..35 gives "".
    QString nejblizsiLevyHS(int32_t Sloup) const;
};

class THospSoubPhsMN : public TLesniMnozina {
    LHP_CLASS(THospSoubPhsMN, TLesniMnozina)
public:
    THospSoubPhsMN();
    // Index of the last row with that row number; -1 when none.
    int32_t radekDleCisRadku(int32_t CisRadku);
};

// ---- the column headings ----

class TLesTypPhs : public TObecnyLesniPrvek {
    LHP_CLASS(TLesTypPhs, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    std::array<QString, kPocetSloupcuPhs> FSlLesTyp;

    QString GetSlLesTyp(int32_t sloup) const { return FSlLesTyp[sloup]; }
    void SetSlLesTyp(int32_t sloup, const QString& v) { FSlLesTyp[sloup] = v; }
};

class TLesTypPhsMN : public TLesniMnozina {
    LHP_CLASS(TLesTypPhsMN, TLesniMnozina)
public:
    TLesTypPhsMN();
    // Column 0..35 whose heading holds the forest type (letter case and
    // blanks ignored; the last hit wins); failing that, the type without its
    // third character, then its first two characters; -1 when none.
    int32_t CisloSloupeckuDleLT(const QString& lt);

private:
    int32_t HledejSloupec(const QString& lt);
};

// ---- the row selectors ----

class TDrKtgPhs : public TObecnyLesniPrvek {
    LHP_CLASS(TDrKtgPhs, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FCisRadku = 0;
    QString FKtg_ZvlSt;
    QString FKtgPhs;
    QString FZvlStPHS;
    QString FEVLphs;
    QString FPOphs;
    QString FCHKOphs;
    QString FCHKO_Zphs;
    QString FNPphs;
    QString FNP_Zphs;
    QString FNPPphs;
    QString FNPRphs;
    QString FPPphs;
    QString FPRphs;
    QString FSCHUphs;
    QString FSpecPodminka;
    QString FZkrDrev;
    QString FDrevPodpur;
    int32_t FPriorita = 0;
    int32_t FMinProcento = 0;

    // 50 while the stored share is 0.
    int32_t GetMinProcento() const { return FMinProcento == 0 ? 50 : FMinProcento; }
    void SetMinProcento(int32_t v) { FMinProcento = v; }

    // Writers of the protected-area columns: a single code is empty, "V" or
    // digits; a multi code is empty, "V" or digits joined with "/". A value
    // that is neither is reported and the old value stays.
    void SetPOphs(const QString& v);
    void SetCHKOphs(const QString& v);
    void SetCHKO_Zphs(const QString& v);
    void SetNPphs(const QString& v);
    void SetNP_Zphs(const QString& v);
    void SetPPphs(const QString& v);
    void SetPRphs(const QString& v);
    void SetSCHUphs(const QString& v);
    void SetEVLphs(const QString& v);
    void SetNPPphs(const QString& v);
    void SetNPRphs(const QString& v);

    bool obsahujeDrevinu(const QString& Drev, bool JeDrevPodpur) const;
    bool obsahujeKategorii(const QString& VKtg_ZvlSt) const;
};

class TDrKtgPhsMN : public TLesniMnozina {
    LHP_CLASS(TDrKtgPhsMN, TLesniMnozina)
public:
    TDrKtgPhsMN();
    static void DeclareProperties(PropertyTableBuilder& p);

    // 3 for true, 2 for false; anything but 2 reads true.
    int32_t FiKTGaZvlStDohromady = 0;

    bool GetKTGaZvlStDohromady() const { return FiKTGaZvlStDohromady != 2; }
    void SetKTGaZvlStDohromady(bool v) { FiKTGaZvlStDohromady = v ? 3 : 2; }
};

// ---- management sets decided by a condition ----

class TSpecPodHSPhs : public TObecnyLesniPrvek {
    LHP_CLASS(TSpecPodHSPhs, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FZastoupHS = 0;  // accumulated by the storey rules, not stored
    QString FMinZastoupHS;
    QString FUrciHS;
    QString FPodminHS;
};

class TSpecPodHSPhsMN : public TLesniMnozina {
    LHP_CLASS(TSpecPodHSPhsMN, TLesniMnozina)
public:
    TSpecPodHSPhsMN();
};

// ---- the management-set code list ----

class TCisHs : public TObecnyLesniPrvek {
    LHP_CLASS(TCisHs, TObecnyLesniPrvek)
public:
    TCisHs();
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FCISLO_HS;
    QString FNAZEV_HS;
    int32_t FHOSP_ZP = 0;
    int32_t FOBMYTI = 0;
    int32_t FOBN_DOBA = 0;
    int32_t FMZD = 0;
    int32_t FPOC_PROR = 0;
    int32_t FPOC_PROB = 0;
    int32_t FPOC_MYTKLID = 0;
    QString FODVOZ_TEZ;
    QString FJdeDoSestavDTO;
    QString FPovolenaTezbaPod80DleObmyti;

    // Start age of regeneration: (OBMYTI - OBN_DOBA div 2) div 10 * 10 + 1.
    int32_t GetPOC_OBNOVY() const;
    // "N" when the text without blanks begins with N (any case), else "A".
    void SetJdeDoSestavDTO(const QString& v);
    int32_t GetLHC_KOD() { return GetLHC_KODOwnEnt(); }

    // Intervention code for an age: "t" and the regeneration-felling
    // percentage, else "o", "v10" or "p1" by the ages of tending.
    QString zasahDlePHS(int32_t vek) const;
};

class TCisHsMN : public TLesniMnozina {
    LHP_CLASS(TCisHsMN, TLesniMnozina)
public:
    TCisHsMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    // The codes of the sets left out of the DTO reports, joined with ",".
    QString GetHScoNejdouDoSestavDTO();
};

