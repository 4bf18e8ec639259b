// The storey, category and organisation summaries of a forest unit: the
// storeys with their forest categories and management set, the storeys with
// their district and management set, the storeys with planned cleaning or
// thinning (six selections of one set class), the compartments' areas by
// organisation level, the stands by forest category (plain and by land
// kind) and the increments by main category and management set.
//
// Rules the callers rely on:
// - The storey sets append one row per qualifying storey (never looked up),
//   named as the storey lists name theirs; their tables are keyed without
//   `ID`, so two storeys whose cut designations agree collide and the
//   second is reported and skipped.
// - The organisation-level rows merge the stands of one compartment with
//   the same levels; the key holds the compartment, so rows never merge
//   across compartments. A level that is no whole number once its blanks
//   are gone raises EConvertError out of `PripoctiOddeleni`.
// - The category sets append one row per category record of a stand (one
//   row "0" for a stand without any); the first record takes the stand's
//   areas, every further one the same areas as overlap. The writers leave
//   the area columns empty (not 0) on a row with an overlap of 0.005 ha or
//   more.
// - The increment rows gather the whole unit by main category and
//   management set; `Bez_Kury` tells the bark switch at writing time.
#pragma once

#include "forest_unit/LesVypocSeznamy.h"

#include "framework/TypInfo.h"

class TEtazeDleKtgHS : public TSeznEtazi {
    LHP_CLASS(TEtazeDleKtgHS, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString NHS;
    QString NKtg;
    QString GetNhsNktg();
};

class TEtazeDleReviruHS : public TSeznEtazi {
    LHP_CLASS(TEtazeDleReviruHS, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString NHS;
    QString NRevir;
    QString NSprava;
    QString GetNhsNRevir();
};

class TProbirkyVEtazich : public TSeznEtazi {
    LHP_CLASS(TProbirkyVEtazich, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    double NPlochaProb = 0;
};

class TOddeleniPoOrgUrovnich : public TOwnerEntity {
    LHP_CLASS(TOddeleniPoOrgUrovnich, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NOdd = 0;
    int32_t NORG_UROVEN1 = 0;
    int32_t NORG_UROVEN2 = 0;
    double NPorostniPuda = 0;
    double NPlBezlesi = 0;
    double NLesniPuda = 0;
    double NPlJinePoz = 0;
    double NPlPUPFL = 0;
    double NPlOstatni = 0;
    double NPlCelk = 0;
    QString GetORG1ORG2ODD();
};

class TPorostyPoKategoriich : public TOwnerEntity {
    LHP_CLASS(TPorostyPoKategoriich, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString NKategorie;
    int32_t NOdd = 0;
    QString NDil;
    QString NPor;
    double NPlocha = 0;
    double NPrekryv = 0;
};

class TPorostyPoKategoriichBzlJP : public TOwnerEntity {
    LHP_CLASS(TPorostyPoKategoriichBzlJP, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString NKategorie;
    int32_t NOdd = 0;
    QString NDil;
    QString NPor;
    double NPlochaPorostni = 0;
    double NPlochaBZL = 0;
    double NPlochaJP = 0;
    double NPlochaPUPFL = 0;
    double NPrekryvPorostni = 0;
    double NPrekryvBZL = 0;
    double NPrekryvJP = 0;
    double NPrekryvPUPFL = 0;
};

class TPrirustyPoHS_ZvlSt_Ktg : public TOwnerEntity {
    LHP_CLASS(TPrirustyPoHS_ZvlSt_Ktg, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString NHS;
    QString NZvlSt;
    QString NKtg;
    double NCPP = 0;
    double NPMP = 0;
    double NCBP = 0;
    double NPrPlo = 0;
    double NSumVek = 0;
    // The mean age weighted with the reduced area; 0 below 0.002 ha.
    double GetNPrumVek();
    QString GetKtgZvlStHs();
};

// ---- sets ----

// Storeys keyed by their designation alone (no ID column).
class TSeznamEtaziBezID : public TSeznamovaMnozina {
    LHP_CLASS(TSeznamEtaziBezID, TSeznamovaMnozina)
public:
    TSeznamEtaziBezID() = default;
    TSeznamEtaziBezID(const TClass* tridaRadku, const QString& predpona) : TSeznamovaMnozina(tridaRadku, predpona) {}

protected:
    bool MaTabulku() const override { return true; }
};

class TEtazeDleKtgHSMN : public TSeznamEtaziBezID {
    LHP_CLASS(TEtazeDleKtgHSMN, TSeznamEtaziBezID)
public:
    TEtazeDleKtgHSMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    QString JmenoZapisovace() const override { return QStringLiteral("EtKtgHS.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("KTG;HS;ODD;DIL;POR;PSK;ETAZ"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TEtazeDleReviruHSMN : public TSeznamEtaziBezID {
    LHP_CLASS(TEtazeDleReviruHSMN, TSeznamEtaziBezID)
public:
    TEtazeDleReviruHSMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    QString JmenoZapisovace() const override { return QStringLiteral("EtRevirHS.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("REVIR;HS;ODD;DIL;POR;PSK;ETAZ"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// Which storeys a cleaning and thinning set takes.
enum TTypProbirkyVEtazich : uint8_t {
    PlanovaneProrezavky,
    PlanovaneProrezavkyNal1,
    ProbirkaDo40,
    ProbirkaDo40Nal1,
    ProbirkaNad40,
    ProbirkaNad40Nal1
};
inline constexpr const char* TTypProbirkyVEtazichNames[] = {"PlanovaneProrezavky", "PlanovaneProrezavkyNal1",
                                                            "ProbirkaDo40",        "ProbirkaDo40Nal1",
                                                            "ProbirkaNad40",       "ProbirkaNad40Nal1"};
inline constexpr TTypeInfo TypeInfo_TTypProbirkyVEtazich =
    EnumTypeInfo("TTypProbirkyVEtazich", TTypProbirkyVEtazichNames);

class TProbirkyVEtazichMN : public TSeznamEtaziBezID {
    LHP_CLASS(TProbirkyVEtazichMN, TSeznamEtaziBezID)
public:
    TProbirkyVEtazichMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    TTypProbirkyVEtazich GetTypProbirkyVEtazich() { return FTyp; }
    void SetTypProbirkyVEtazich(TTypProbirkyVEtazich v) { FTyp = v; }
    // Whether the type takes the storey.
    bool Bere(TEtaz& etaz) const;

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    QString JmenoZapisovace() const override;
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ODD;DIL;POR;PSK;ETAZ"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;

private:
    TTypProbirkyVEtazich FTyp = PlanovaneProrezavky;
};

class TOddeleniPoOrgUrovnichMN : public TSouhrnnaMnozina {
    LHP_CLASS(TOddeleniPoOrgUrovnichMN, TSouhrnnaMnozina)
public:
    TOddeleniPoOrgUrovnichMN();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("OddOrgUr.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("ORG_UR1;ORG_UR2;ODD"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
    QString TextZaznamu(TElement* radek) override;
};

// The stands by category: the walk, shared by the plain and the land-kind
// sets.
class TPorostyPoKategoriichZaklad : public TSouhrnnaMnozina {
    LHP_CLASS(TPorostyPoKategoriichZaklad, TSouhrnnaMnozina)
public:
    TPorostyPoKategoriichZaklad() = default;
    TPorostyPoKategoriichZaklad(const TClass* tridaRadku, const QString& predpona)
        : TSouhrnnaMnozina(tridaRadku, predpona)
    {
    }

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    // Fills a new row of one category record: `kategorie` "0" and `prvni`
    // false for a stand without records (no area).
    virtual void NaplnRadek(TElement* radek, const QString& kategorie, TOddeleni& odd, TDilec& dil, TPorost& por,
                            bool prvni, bool bezKategorie);
    bool MaTabulku() const override { return true; }
    QString PoleIndexu() const override { return QStringLiteral("KATEG;ODD;DIL;POR"); }
};

class TPorostyPoKategoriichMN : public TPorostyPoKategoriichZaklad {
    LHP_CLASS(TPorostyPoKategoriichMN, TPorostyPoKategoriichZaklad)
public:
    TPorostyPoKategoriichMN();

protected:
    void NaplnRadek(TElement* radek, const QString& kategorie, TOddeleni& odd, TDilec& dil, TPorost& por, bool prvni,
                    bool bezKategorie) override;
    QString JmenoZapisovace() const override { return QStringLiteral("PorPoKtg.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
    QString TextZaznamu(TElement* radek) override;
};

class TPorostyPoKategoriichBzlJpMN : public TPorostyPoKategoriichZaklad {
    LHP_CLASS(TPorostyPoKategoriichBzlJpMN, TPorostyPoKategoriichZaklad)
public:
    TPorostyPoKategoriichBzlJpMN();

protected:
    void NaplnRadek(TElement* radek, const QString& kategorie, TOddeleni& odd, TDilec& dil, TPorost& por, bool prvni,
                    bool bezKategorie) override;
    QString JmenoZapisovace() const override { return QStringLiteral("PorKtgBzJ.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
    QString TextZaznamu(TElement* radek) override;
};

class TPrirustyPoHS_ZvlSt_KtgMN : public TSouhrnnaMnozina {
    LHP_CLASS(TPrirustyPoHS_ZvlSt_KtgMN, TSouhrnnaMnozina)
public:
    TPrirustyPoHS_ZvlSt_KtgMN();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("Prirust.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("KATEGORIE;ZVL_STAT;HS"); }
    QString JmenoIndexu() const override { return QStringLiteral("Wuzl"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
    QString TextZaznamu(TElement* radek) override;
};

// The set of a storey, category or organisation property of the unit; none
// for another name.
TSouhrnnaMnozina* VytvorSouhrnKategorii(const char* vlastnost);
