// The planned task lists of a forest unit: regeneration fellings, tending
// (cleaning and thinning together), thinning up to and over 40 years,
// cleaning, and afforestation, each row with the districts (first and second
// organisation level of the stand) that carry the task out.
//
// Rules the callers rely on:
// - Every qualifying storey (or afforestation record) appends one new row,
//   never merged; the tending list gives a storey up to two rows, cleaning
//   ("Prořezavka") before thinning ("Těž.vych."), told apart in the table
//   by `ID`, the row's position from 0.
// - Districts and urgencies are the whole numbers of the digits of their
//   texts; a text without digits, or with more than fit, gives 0. Nothing
//   here fails on a text.
// - The afforestation list is fed with the others but no result file of
//   the unit is written from it; its writer makes a table without index.
#pragma once

#include "forest_unit/LesVypocSeznamy.h"

// The whole number of the digits of a text; 0 without digits or when the
// number does not fit.
int32_t CisloZCislic(const QString& text);

class TUkoly : public TSeznEtazi {
    LHP_CLASS(TUkoly, TSeznEtazi)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NSprava = 0;
    int32_t NRevir = 0;
    int32_t NVEK = 0;
    int32_t NPROC_HS = 0;
    int32_t NZAS_CEL = 0;
    double NPlochaTezby = 0;
    int32_t NObjemTezby = 0;
    int32_t NNalehavost = 0;
    int32_t NNasobnost = 0;
    QString NTypZasahu;
    QString NText;
    QString GetNSpravaRevir();
};

class TUkolyZalesneni : public TOwnerEntity {
    LHP_CLASS(TUkolyZalesneni, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t NOrg_Ur1 = 0;
    int32_t NOrg_Ur2 = 0;
    int32_t NOdd = 0;
    QString NDil;
    QString NPor;
    QString NPSK;
    QString NEtaz;
    double NPSK_P = 0;
    QString NStareOzn;
    QString NZAL_DRUH;
    QString NZAL_DR;
    double NZAL_P = 0;
    int32_t NZAL_DR_P = 0;
    QString NHS;
    QString NLES_OBL;
    QString NLES_PODOBL;
    QString NLT;
    QString NCIL_HS;
    int32_t NLVS = 0;
    int32_t NMZD = 0;
};

// The task lists of storeys: naming, common values and the table.
class TUkolyMN : public TSeznamovaMnozina {
    LHP_CLASS(TUkolyMN, TSeznamovaMnozina)
public:
    TUkolyMN() = default;
    TUkolyMN(const QString& predpona) : TSeznamovaMnozina(TUkoly::StaticClass(), predpona) {}

protected:
    // A new task row with the storey's common values.
    TUkoly* NovyUkol(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz);
    // A cleaning or thinning row; none when the storey has no such task.
    TUkoly* Prorezavka(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz);
    TUkoly* Probirka(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz);
    static bool MaProbirku(TEtaz& etaz);
    // The column after the sixteen common ones: none, "TEXT" or "ZASAH".
    virtual int DalsiSloupec() const { return 0; }
    bool MaTabulku() const override { return true; }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    QString PoleIndexu() const override { return QStringLiteral("SPRAVA;REVIR;ODD;DIL;POR;PSK;ETAZ;ID"); }
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

class TUkolyTezbyMN : public TUkolyMN {
    LHP_CLASS(TUkolyTezbyMN, TUkolyMN)
public:
    TUkolyTezbyMN() : TUkolyMN(QStringLiteral("UkolyTez")) {}

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    int DalsiSloupec() const override { return 1; }
    QString JmenoZapisovace() const override { return QStringLiteral("ukolyTez.db"); }
};

class TUkolyTVMN : public TUkolyMN {
    LHP_CLASS(TUkolyTVMN, TUkolyMN)
public:
    TUkolyTVMN() : TUkolyMN(QStringLiteral("UkolyTV")) {}

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    int DalsiSloupec() const override { return 2; }
    QString JmenoZapisovace() const override { return QStringLiteral("UkTV.db"); }
};

class TUkolyTVDo40MN : public TUkolyMN {
    LHP_CLASS(TUkolyTVDo40MN, TUkolyMN)
public:
    TUkolyTVDo40MN() : TUkolyMN(QStringLiteral("UkolyTVDo40")) {}

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    QString JmenoZapisovace() const override { return QStringLiteral("UkDo40.db"); }
};

class TUkolyTVNad40MN : public TUkolyMN {
    LHP_CLASS(TUkolyTVNad40MN, TUkolyMN)
public:
    TUkolyTVNad40MN() : TUkolyMN(QStringLiteral("UkolyTVNad40")) {}

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    QString JmenoZapisovace() const override { return QStringLiteral("UkNad40.db"); }
};

class TUkolyProrezMN : public TUkolyMN {
    LHP_CLASS(TUkolyProrezMN, TUkolyMN)
public:
    TUkolyProrezMN() : TUkolyMN(QStringLiteral("UkolyPror")) {}

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    QString JmenoZapisovace() const override { return QStringLiteral("UkPror.db"); }
};

class TUkolyZalesneniMN : public TSeznamovaMnozina {
    LHP_CLASS(TUkolyZalesneniMN, TSeznamovaMnozina)
public:
    TUkolyZalesneniMN();

protected:
    void PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz) override;
    bool MaTabulku() const override { return true; }
    QString JmenoZapisovace() const override { return QStringLiteral("ukolyZalesneni.db"); }
    std::vector<TPoleSouhrnu> PoleTabulky() const override;
    std::vector<std::vector<QVariant>> Zaznamy(TElement* radek) override;
};

// The set of a task property of the unit; none for another name.
TSouhrnnaMnozina* VytvorSouhrnUkolu(const char* vlastnost);
