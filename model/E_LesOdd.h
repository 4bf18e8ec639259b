// The plan element classes: the management unit `TLHC` with its owners and
// compartments, down through sub-compartments, stands, stand groups, storeys
// and species rows to the damage rows, the area rows of a stand, the stand
// rows (categories, special statuses, organisational levels), the typed sets
// that hold each kind of child, and the small auxiliary classes (the row
// table of a composite element, multi-valued number rows, the raw
// description-text record).
//
// Rules the rest of the program relies on:
// - Every collection of children is a typed set that is at the same time a
//   child element of its owner, kept in a field of the owner. The reader of
//   the field creates the set on first use and the set lives until its owner
//   is freed; freeing an element frees its whole subtree with all sets.
//   A field never dangles: a set freed behind its owner's back reads as none
//   and the reader makes a new one.
// - The child sets of the main levels keep a twin set of deleted children
//   (same class, read through the `Smazany...` readers). Twin sets are not
//   named; like every unnamed set they report their class name.
// - A tree read back from an object file has its sets among the children but
//   the fields empty. The species reader of a storey takes its child named
//   "TDrevinaMN". Every other reader takes a child of its set's class that no
//   field of the element holds yet, but only when there is exactly one such
//   child; with none or several it creates a new set and leaves the others.
// - The unit's compartment and owner sets keep one element: adding a
//   compartment to the unit frees the one it held, with its subtree.
// - The storey's register rows are a set that is not a child element: its
//   rows stay owned by the unit's register, and freeing the storey only
//   detaches them. The unit's register must be sorted by
//   `OddDilPorPskEtMinus`; the storey gathers its rows once, on first read.
// - References that other parts of the program assign and free (the unit's
//   register, an owner's register record, a sub-compartment's
//   owner-transformation rows) are not owned and read as none once freed.
//
// The bodies: E_LesOdd.cpp (elements and their child sets),
// E_LesOddMnoziny.cpp (the typed sets), E_LesOddPole.cpp (row table,
// multi-valued rows, description texts).
#pragma once

#include "forest_base/ELesObec.h"

#include <array>
#include <cstdint>
#include <vector>

class TRadekLHEvidenceMN;
class Tmajetky;
class TTransforDleMajiteleMN;

class TKategorie1MN;
class TZvlStMN;
class TOrg_UrovenMN;
class TNasobny_VlastnikMN;
class TNasobny_LongIntMN;
class TOddeleniMN;
class TMajitelMN;
class TPoskozeniMN;
class TZalesneniMN;
class TDilecMN;
class TPorostMN;
class TBezlesiMN;
class TJinyPozemekMN;
class TOstatniMN;
class TPorostniSkupinaMN;
class TEtazMN;
class TCastParcelyMN;
class TDrevinaMN;
class TFPole;
class TRadekPole;
class TPoskozeni;
class TDilec;

// ---- elements ----

// Every plan element: it can hold category, special-status and
// organisational-level rows with their twin sets.
class TLesniPrvek : public TObecnyLesniPrvek {
    LHP_CLASS(TLesniPrvek, TObecnyLesniPrvek)
public:
    TLesniPrvek();

    int32_t FKontrolaP0110 = 0;  // result of the area check P0110
    bool FJeNactenCely = true;   // the element has been loaded whole

    TKategorie1MN* GetKategorie1MN();
    // The category set of an element that may be none (none then).
    static TKategorie1MN* GetKategorie1MN(TLesniPrvek* prvek);
    TKategorie1MN* GetSmazanyKategorie1MN();
    TZvlStMN* GetZvlStMN();
    TZvlStMN* GetSmazanyZvlStMN();
    TOrg_UrovenMN* GetOrg_UrovenMN();
    TOrg_UrovenMN* GetSmazanyOrg_UrovenMN();

protected:
    // The set held in `pole`; on first read a loaded orphan of `trida` (see
    // the header comment) or a new set of `trida`, added as a child.
    // `jenJedenPrvek` makes the set keep one element.
    TLesniMnozina* PodrizenaMnozina(TSlabyOdkaz& pole, const TClass* trida, bool jenJedenPrvek = false);
    // The one child of exactly class `trida` that no field holds; none when
    // there is no such child or more than one.
    TLesniMnozina* OsirelaMnozina(const TClass* trida);
    // Records `mnozina` as held by `pole` (and as no orphan any more).
    void DrzMnozinu(TSlabyOdkaz& pole, TLesniMnozina* mnozina);
    bool JeDrzenaMnozina(TElement* e);

private:
    TSlabyOdkaz FKategorie1MN;
    TSlabyOdkaz FSmazanyKategorie1MN;
    TSlabyOdkaz FZvlStMN;
    TSlabyOdkaz FSmazanyZvlStMN;
    TSlabyOdkaz FOrg_UrovenMN;
    TSlabyOdkaz FSmazanyOrg_UrovenMN;
    std::vector<TSlabyOdkaz> drzeneMnoziny_;
};

// A composite element (unit, owner, compartment, sub-compartment, stand)
// with a row table for area sums.
class TLesniSlozenyPrvek : public TLesniPrvek {
    LHP_CLASS(TLesniSlozenyPrvek, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FPocetRadku = 0;      // rows of the table in use
    int32_t FAktualniRadek = 0;   // number of the current row

    // The row table, made with its 40 rows on first use as a child element.
    TFPole* GetPole();
    // Row n (1 to 40) of the row table.
    TRadekPole* Radek(int32_t n);
    int32_t GetPoradiAktualnihoVyuziti() { return FAktualniRadek; }
    void SetPoradiAktualnihoVyuziti(int32_t v) { FAktualniRadek = v; }

private:
    TSlabyOdkaz FPole;
};

// The forest management unit, root of the plan tree. Held unnamed, so the
// forest elements below find it under its class name "TLHC".
class TLHC : public TLesniSlozenyPrvek {
    LHP_CLASS(TLHC, TLesniSlozenyPrvek)
public:
    // Both keep one element at a time.
    TOddeleniMN* GetOddeleniMN();
    TMajitelMN* GetMajitelMN();
    // The unit's management register, attached by the forest-unit context;
    // none until then. Not owned.
    TRadekLHEvidenceMN* GetRadekLHEvidenceMN();
    void SetRadekLHEvidenceMN(TRadekLHEvidenceMN* v);

private:
    TSlabyOdkaz FOddeleniMN;
    TSlabyOdkaz FMajitelMN;
    TSlabyOdkaz FRadekLHEvidenceMN;
};

// An owner of the unit.
class TMajitel : public TLesniSlozenyPrvek {
    LHP_CLASS(TMajitel, TLesniSlozenyPrvek)
public:
    TOddeleniMN* GetOddeleniMN();
    // The owner's register record, set by the forest-unit context. Not owned.
    Tmajetky* GetMajetky();
    void SetMajetky(Tmajetky* v);

private:
    TSlabyOdkaz FOddeleniMN;
    TSlabyOdkaz FMajetky;
};

// A compartment.
class TOddeleni : public TLesniSlozenyPrvek {
    LHP_CLASS(TOddeleni, TLesniSlozenyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FODD = 0;  // the compartment number

    // None, after the message "Chyba v dílecMN" with the step reached, when
    // the set cannot be made.
    TDilecMN* GetDilecMN();
    TDilecMN* GetSmazanyDilecMN();
    // The current sub-compartment as it is; none without one.
    TDilec* GetDilec();

private:
    TSlabyOdkaz FDilecMN;
    TSlabyOdkaz FSmazanyDilecMN;
};

// A sub-compartment.
class TDilec : public TLesniSlozenyPrvek {
    LHP_CLASS(TDilec, TLesniSlozenyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FDIL;  // the sub-compartment designation

    TPorostMN* GetPorostMN();
    TPorostMN* GetSmazanyPorostMN();
    // Owner-transformation rows handed over while the compartment is
    // transformed; none otherwise. Not owned.
    TTransforDleMajiteleMN* GetTransforDleMajiteleMN();
    void SetTransforDleMajiteleMN(TTransforDleMajiteleMN* v);

private:
    TSlabyOdkaz FPorostMN;
    TSlabyOdkaz FSmazanyPorostMN;
    TSlabyOdkaz FTransforDleMajiteleMN;
};

// A stand.
class TPorost : public TLesniSlozenyPrvek {
    LHP_CLASS(TPorost, TLesniSlozenyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPOR;  // the stand designation

    TPorostniSkupinaMN* GetPorostniSkupinaMN();
    TPorostniSkupinaMN* GetSmazanyPorostniSkupinaMN();
    TBezlesiMN* GetBezlesiMN();
    TBezlesiMN* GetSmazanyBezlesiMN();
    TJinyPozemekMN* GetJinyPozemekMN();
    TJinyPozemekMN* GetSmazanyJinyPozemekMN();
    TOstatniMN* GetOstatniMN();
    TOstatniMN* GetSmazanyOstatniMN();
    // The stand rows under the stand's own names.
    TKategorie1MN* GetKategorie1Mn() { return GetKategorie1MN(); }
    TKategorie1MN* GetSmazanyKategorie1Mn() { return GetSmazanyKategorie1MN(); }
    TZvlStMN* GetZvlStMn() { return GetZvlStMN(); }
    TZvlStMN* GetSmazanyZvlStMn() { return GetSmazanyZvlStMN(); }
    TOrg_UrovenMN* GetOrg_UrovenMn() { return GetOrg_UrovenMN(); }
    TOrg_UrovenMN* GetSmazanyOrg_UrovenMn() { return GetSmazanyOrg_UrovenMN(); }

private:
    TSlabyOdkaz FPorostniSkupinaMN;
    TSlabyOdkaz FSmazanyPorostniSkupinaMN;
    TSlabyOdkaz FBezlesiMN;
    TSlabyOdkaz FSmazanyBezlesiMN;
    TSlabyOdkaz FJinyPozemekMN;
    TSlabyOdkaz FSmazanyJinyPozemekMN;
    TSlabyOdkaz FOstatniMN;
    TSlabyOdkaz FSmazanyOstatniMN;
};

// An element that bears an area, with multi-valued owner numbers and
// protection codes.
class TLesniPlosnyPrvek : public TLesniPrvek {
    LHP_CLASS(TLesniPlosnyPrvek, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TNasobny_VlastnikMN* GetNasobny_VlastnikMN();
    TNasobny_LongIntMN* GetEVL_KODmn();
    TNasobny_LongIntMN* GetNPP_KODmn();
    TNasobny_LongIntMN* GetNPR_KODmn();

private:
    TSlabyOdkaz FNasobny_VlastnikMN;
    TSlabyOdkaz FEVL_KODmn;
    TSlabyOdkaz FNPP_KODmn;
    TSlabyOdkaz FNPR_KODmn;
};

// A stand group.
class TPorostniSkupina : public TLesniPlosnyPrvek {
    LHP_CLASS(TPorostniSkupina, TLesniPlosnyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPSK;  // the stand-group designation

    TEtazMN* GetEtazMN();
    TEtazMN* GetSmazanyEtazMN();
    TCastParcelyMN* GetCastParcelyMN();

private:
    TSlabyOdkaz FEtazMN;
    TSlabyOdkaz FSmazanyEtazMN;
    TSlabyOdkaz FCastParcelyMN;
};

// A part of a land parcel under a stand group or a non-stocked row.
class TCastParcely : public TLesniPlosnyPrvek {
    LHP_CLASS(TCastParcely, TLesniPlosnyPrvek)
};

// The common base of the three kinds of non-stocked rows of a stand.
class TLesniPlosnyNeporostniPrvek : public TLesniPlosnyPrvek {
    LHP_CLASS(TLesniPlosnyNeporostniPrvek, TLesniPlosnyPrvek)
public:
    TCastParcelyMN* GetCastParcelyMN();

private:
    TSlabyOdkaz FCastParcelyMN;
};

// A non-stocked forest land row of a stand.
class TBezlesi : public TLesniPlosnyNeporostniPrvek {
    LHP_CLASS(TBezlesi, TLesniPlosnyNeporostniPrvek)
};

// An other-land row of a stand; its category rows go by a name of their own.
class TJinyPozemek : public TLesniPlosnyNeporostniPrvek {
    LHP_CLASS(TJinyPozemek, TLesniPlosnyNeporostniPrvek)
public:
    TKategorie1MN* GetKategorieMN() { return GetKategorie1MN(); }
};

// An other-area row of a stand.
class TOstatni : public TLesniPlosnyNeporostniPrvek {
    LHP_CLASS(TOstatni, TLesniPlosnyNeporostniPrvek)
};

// A storey of a stand group.
class TEtaz : public TLesniPrvek {
    LHP_CLASS(TEtaz, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    void Destroy() override;

    QString FETAZ;  // the storey designation

    // Takes the loaded child named "TDrevinaMN" when the field is empty.
    TDrevinaMN* GetDrevinaMN();
    TDrevinaMN* GetSmazanyDrevinaMN();
    TZalesneniMN* GetZalesneniMN();
    TZalesneniMN* GetSmazanyZalesneniMN();
    // The unit's register rows of this storey, gathered on first read by the
    // key of compartment, sub-compartment, stand, stand group and storey.
    TRadekLHEvidenceMN* GetRadekLHEvidenceMN();
    // The key by which the storey finds its register rows.
    QString KlicEvidence();

private:
    TSlabyOdkaz FDrevinaMN;
    TSlabyOdkaz FSmazanyDrevinaMN;
    TSlabyOdkaz FZalesneniMN;
    TSlabyOdkaz FSmazanyZalesneniMN;
    TRadekLHEvidenceMN* FRadekLHEvidenceMN = nullptr;  // owned, not a child
};

// A tree-species row of a storey.
class TDrevina : public TLesniPrvek {
    LHP_CLASS(TDrevina, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TPoskozeniMN* GetPoskozeniMN();
    TPoskozeniMN* GetSmazanyPoskozeniMN();
    // The current damage row as it is; none without one.
    TPoskozeni* GetPoskozeni();

private:
    TSlabyOdkaz FPoskozeniMN;
    TSlabyOdkaz FSmazanyPoskozeniMN;
};

// An afforestation row of a storey.
class TZalesneni : public TLesniPrvek {
    LHP_CLASS(TZalesneni, TLesniPrvek)
};

// A damage row of a tree-species row.
class TPoskozeni : public TLesniPrvek {
    LHP_CLASS(TPoskozeni, TLesniPrvek)
};

// A forest-category row of a stand.
class TKategorie1 : public TLesniPrvek {
    LHP_CLASS(TKategorie1, TLesniPrvek)
};

// A special-status row of a stand.
class TZvlSt : public TLesniPrvek {
    LHP_CLASS(TZvlSt, TLesniPrvek)
};

// An organisational-level row of a stand.
class TOrg_Uroven : public TLesniPrvek {
    LHP_CLASS(TOrg_Uroven, TLesniPrvek)
};

// One value of a multi-valued integer code (protection codes EVL, NPP, NPR).
class TNasobny_LongInt : public TObecnyLesniPrvek {
    LHP_CLASS(TNasobny_LongInt, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FCISLO_LongInt = 0;
    int32_t GetCISLO_LongInt() { return FCISLO_LongInt; }
    // Names the row after the value first when it is in a set.
    void SetCISLO_LongInt(int32_t v);
};

// One owner number of a multi-valued owner list.
class TNasobny_Vlastnik : public TObecnyLesniPrvek {
    LHP_CLASS(TNasobny_Vlastnik, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FCISLO_TEL = 0;
    int32_t GetCISLO_TEL() { return FCISLO_TEL; }
    // Names the row after the value first when it is in a set.
    void SetCISLO_TEL(int32_t v);
};

// The raw description record of the old fixed-position data sets: nine lines
// of 89 bytes, each a length byte (0 to 88) followed by 88 bytes of text in
// the Windows code page. Line 0 is the head: its characters 9 to 11 hold the
// compartment number and its character 12 the sub-compartment letter.
struct TPopisText {
    static constexpr int kRadku = 9;
    static constexpr int kDelkaRadku = 88;
    std::array<uint8_t, kRadku*(kDelkaRadku + 1)> bajty{};

    QString Radek(int i) const;
    // Longer text is cut to 88 bytes.
    void NastavRadek(int i, const QString& text);
};

class TOwPopisText : public TOwnerEntity {
    LHP_CLASS(TOwPopisText, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    TPopisText SPopis;
    int32_t GetODD();
    QString GetPORDIL();
};

// The row table of a composite element: exactly 40 rows, made with it.
class TFPole : public TOwnerEntity {
    LHP_CLASS(TFPole, TOwnerEntity)
public:
    static constexpr int32_t kPocetRadku = 40;
    TFPole();
    // Row n, 1 to 40; the list's error outside.
    TRadekPole* Radek(int32_t n);
};

// One row of a row table.
class TRadekPole : public TElement {
    LHP_CLASS(TRadekPole, TElement)
public:
    static constexpr int kDelkaKlasifikatoru = 30;
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FKlasifikator;  // a land-use or cadastral code as text
    double FProPlocha = 0;  // the area summed into the row, hectares
    int32_t FSoucet = 0;    // a count summed into the row

    QString GetKlasifikator() { return FKlasifikator; }
    // A text over 30 characters is cut, with a message.
    void SetKlasifikator(const QString& v);
};

// ---- typed sets ----

class TKategorie1MN : public TLesniMnozina {
    LHP_CLASS(TKategorie1MN, TLesniMnozina)
public:
    TKategorie1MN();
    static void DeclareProperties(PropertyTableBuilder& p);
    TKategorie1* GetKategorie1();
};

class TZvlStMN : public TLesniMnozina {
    LHP_CLASS(TZvlStMN, TLesniMnozina)
public:
    TZvlStMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    TZvlSt* GetZvlSt();
};

class TNasobny_VlastnikMN : public TLesniMnozina {
    LHP_CLASS(TNasobny_VlastnikMN, TLesniMnozina)
public:
    TNasobny_VlastnikMN();
};

class TNasobny_LongIntMN : public TLesniMnozina {
    LHP_CLASS(TNasobny_LongIntMN, TLesniMnozina)
public:
    TNasobny_LongIntMN();
};

class TOddeleniMN : public TLesniMnozina {
    LHP_CLASS(TOddeleniMN, TLesniMnozina)
public:
    TOddeleniMN();
    TOddeleni* GetOddeleni();
};

class TMajitelMN : public TLesniMnozina {
    LHP_CLASS(TMajitelMN, TLesniMnozina)
public:
    TMajitelMN();
    TMajitel* GetMajitel();
};

class TPoskozeniMN : public TLesniMnozina {
    LHP_CLASS(TPoskozeniMN, TLesniMnozina)
public:
    TPoskozeniMN();
    TPoskozeni* GetPoskozeni();
};

class TZalesneniMN : public TLesniMnozina {
    LHP_CLASS(TZalesneniMN, TLesniMnozina)
public:
    TZalesneniMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    TZalesneni* GetZalesneni();
};

class TDilecMN : public TLesniMnozina {
    LHP_CLASS(TDilecMN, TLesniMnozina)
public:
    TDilecMN();
    TDilec* GetDilec();
};

class TPorostMN : public TLesniMnozina {
    LHP_CLASS(TPorostMN, TLesniMnozina)
public:
    TPorostMN();
    TPorost* GetPorost();
};

class TBezlesiMN : public TLesniMnozina {
    LHP_CLASS(TBezlesiMN, TLesniMnozina)
public:
    TBezlesiMN();
    TBezlesi* GetBezlesi();
};

// Writing NovyPrvek always adds a row, even one of a name already there.
class TOrg_UrovenMN : public TLesniMnozina {
    LHP_CLASS(TOrg_UrovenMN, TLesniMnozina)
public:
    TOrg_UrovenMN();
    void SetNovyPrvek(const QString& value) override;
    TOrg_Uroven* GetOrg_Uroven();
};

// Keys are normalised as whole stand-group codes before they are used.
class TPorostniSkupinaMN : public TLesniMnozina {
    LHP_CLASS(TPorostniSkupinaMN, TLesniMnozina)
public:
    TPorostniSkupinaMN();
    void SetNovyPrvek(const QString& value) override;
    void SetJmenoAktualnihoPrvku(const QString& value) override;
    TPorostniSkupina* GetPorostniSkupina();
};

// Keys are normalised as one stand-group code part before they are used.
class TEtazMN : public TLesniMnozina {
    LHP_CLASS(TEtazMN, TLesniMnozina)
public:
    TEtazMN();
    void SetNovyPrvek(const QString& value) override;
    void SetJmenoAktualnihoPrvku(const QString& value) override;
    TEtaz* GetEtaz();
};

class TCastParcelyMN : public TLesniMnozina {
    LHP_CLASS(TCastParcelyMN, TLesniMnozina)
public:
    TCastParcelyMN();
    // The current part, else the first made current, else a new part named
    // "CParc Vzdy".
    TCastParcely* GetCastParcely();
};

class TDrevinaMN : public TLesniMnozina {
    LHP_CLASS(TDrevinaMN, TLesniMnozina)
public:
    TDrevinaMN();
    TDrevina* GetDrevina();
};

class TOstatniMN : public TLesniMnozina {
    LHP_CLASS(TOstatniMN, TLesniMnozina)
public:
    TOstatniMN();
    TOstatni* GetOstatni();
};

class TJinyPozemekMN : public TLesniMnozina {
    LHP_CLASS(TJinyPozemekMN, TLesniMnozina)
public:
    TJinyPozemekMN();
    TJinyPozemek* GetJinyPozemek();
};

class TOwPopisTextMN : public TLesniMnozina {
    LHP_CLASS(TOwPopisTextMN, TLesniMnozina)
public:
    TOwPopisTextMN();
};

// ---- the names under which five classes are registered ----

class TPorostniSkupinaMoje : public TPorostniSkupina {
    LHP_CLASS(TPorostniSkupinaMoje, TPorostniSkupina)
};
class TDilecMoje : public TDilec {
    LHP_CLASS(TDilecMoje, TDilec)
};
class TPorostMoje : public TPorost {
    LHP_CLASS(TPorostMoje, TPorost)
};
class TOddeleniMoje : public TOddeleni {
    LHP_CLASS(TOddeleniMoje, TOddeleni)
};
class TLHCMoje : public TLHC {
    LHP_CLASS(TLHCMoje, TLHC)
};

// Registers the plan classes that can be created by name, in their start-up
// order.
void RegisterLesOddClasses();
