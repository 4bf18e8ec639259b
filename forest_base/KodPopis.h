// The small code lists that the plan keeps as typed forest sets: code and
// description, code and area (with stocked area), organisation levels,
// contractually protected areas, decision types, professional forest
// managers, selectable texts with the forest unit's three lists of them, and
// the print options of the management book. Also the two lookups of
// cadastral areas in their Paradox tables.
//
// Each set class only fixes its element class and its name prefix. Where a
// row has `LHC_KOD`, it is the code of the management unit up the owner
// chain, -1 without one; it is not stored.
#pragma once

#include "forest_base/ELesObec.h"
#include "forest_base/TMujTFDQueryTTable.h"

// ---- code and description ----

class TKodPopis : public TObecnyLesniPrvek {
    LHP_CLASS(TKodPopis, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FKod;
    QString FPopis;
};

class TKodPopisMN : public TLesniMnozina {
    LHP_CLASS(TKodPopisMN, TLesniMnozina)
public:
    TKodPopisMN();

protected:
    TKodPopisMN(const TClass* aClass, const QString& predpona) : TLesniMnozina(aClass, predpona) {}
};

// ---- code and area ----

class TKodPlocha : public TObecnyLesniPrvek {
    LHP_CLASS(TKodPlocha, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FKod;
    double FPlocha = 0;
};

class TKodPlochaMN : public TLesniMnozina {
    LHP_CLASS(TKodPlochaMN, TLesniMnozina)
public:
    TKodPlochaMN();
};

// Area and stocked area per code.
class TKodPlochaZAST : public TKodPlocha {
    LHP_CLASS(TKodPlochaZAST, TKodPlocha)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    double FZastPl = 0;
};

class TKodPlochaZASTMN : public TLesniMnozina {
    LHP_CLASS(TKodPlochaZASTMN, TLesniMnozina)
public:
    TKodPlochaZASTMN();
};

// ---- organisation levels ----

class TOrgUr : public TKodPopis {
    LHP_CLASS(TOrgUr, TKodPopis)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t GetLHC_KOD() { return GetLHC_KODOwnEnt(); }
};

class TOrgUrMN : public TKodPopisMN {
    LHP_CLASS(TOrgUrMN, TKodPopisMN)
public:
    TOrgUrMN();
};

// ---- contractually protected areas ----

class TCisSCHU : public TObecnyLesniPrvek {
    LHP_CLASS(TCisSCHU, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FSCHU_KOD = 0;
    QString FSCHU_NAZEV;
    QString FSCHU_SML;
    QString FSCHU_POPIS;
    int32_t GetLHC_KOD() { return GetLHC_KODOwnEnt(); }
};

class TCisSCHUMN : public TLesniMnozina {
    LHP_CLASS(TCisSCHUMN, TLesniMnozina)
public:
    TCisSCHUMN();
    // Appends a row named SCHU_KOD + " - " + SCHU_NAZEV.
    TCisSCHU* PridejSCHU(int32_t kod, const QString& nazev, const QString& sml, const QString& popis);
    // Adds the row "Není SCHU" with the code 0 unless some row has code 0.
    void DoplnNeniSCHU();
};

// ---- decision types ----

class TTypRozhodnuti : public TObecnyLesniPrvek {
    LHP_CLASS(TTypRozhodnuti, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FTyp_Dokum;
    QString FKod;
    QString FPopis;
    // The document type followed by the code, every blank removed: the key
    // by which decision rows are looked up.
    QString GetJedinecnyTyp() const;
};

class TTypRozhodnutiMN : public TLesniMnozina {
    LHP_CLASS(TTypRozhodnutiMN, TLesniMnozina)
public:
    TTypRozhodnutiMN();
};

// ---- professional forest managers ----

class TOLH : public TObecnyLesniPrvek {
    LHP_CLASS(TOLH, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FKOD;
    QString FJMENO;
    QString FOKR_URAD;
    QString FCIS_LIC;
    int32_t GetLHC_KOD() { return GetLHC_KODOwnEnt(); }
};

class TOLHMN : public TLesniMnozina {
    LHP_CLASS(TOLHMN, TLesniMnozina)
public:
    TOLHMN();
};

// ---- selectable texts ----

class TVybText : public TObecnyLesniPrvek {
    LHP_CLASS(TVybText, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FVybTxt;
};

class TVybTextMN : public TLesniMnozina {
    LHP_CLASS(TVybTextMN, TLesniMnozina)
public:
    TVybTextMN();
};

// The forest unit's three lists of selectable texts: remarks, NMD texts and
// DTO texts. Each list is a child; a list that failed to load is absent.
class TPoznNmdDto : public TObecnyLesniPrvek {
    LHP_CLASS(TPoznNmdDto, TObecnyLesniPrvek)
public:
    TPoznNmdDto();

    TVybTextMN* VybPozn_MN = nullptr;
    TVybTextMN* VybNMD_MN = nullptr;
    TVybTextMN* VybDTO_MN = nullptr;

    // Saves the three lists as "VybPozn.Kru", "VybNMD.Kru" and "VybDTO.Kru"
    // in the folder, one numbered backup each.
    void ulozSeDoKruu(const QString& kamDir);
    // Replaces the three lists by those stored in the folder; without
    // "VybPozn.Kru" there, by three empty lists.
    void nactiSeZKruu(const QString& odkudDir);
};

// ---- print options of the management book ----

class TObsahPhsIni : public TObecnyLesniPrvek {
    LHP_CLASS(TObsahPhsIni, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FStrana1 = 0;
    TJazyk jazyk = cesky;
    int32_t FStrana_Pozadovana_k_tisku = 0;
    int32_t FPenWidth3 = 0;
    bool FTisknoutMajitele = false;
    bool FTisknoutNasobnost = false;
    bool FmistoDilcePorost = false;
    bool FdilecIPorost = false;
    bool FtiskniEvidenciQRD = false;
    bool FtiskniEvidenciObce = false;
    // Page sides: 0 one-sided as left, 1 left pages only, 2 right pages
    // only, 3 both sides, 4 one-sided as right.
    int32_t FlevaPrava = 0;
    bool FtisknoutDruh_maj = false;
    bool FtisknoutOdb_hosp = false;
    bool FtisknoutPlDrZal = false;
    bool FZhustene = false;
    bool FmistoRelSchw = false;
    bool Fvymeru = false;
    bool FnasobneZasahy = false;
    bool Ft0vimisich = false;
    bool FAniDilecAniPorost = false;

    // Fills the options from the section "Hosp_Kniha" of the ini file; a
    // value counts as yes when it begins with "A" or "T", a number is the
    // integer of the value's digits. Of the five page side keys the last
    // that is yes wins, every yes after an earlier one is reported, and none
    // at all gives 4. The language is read last.
    void NactiSeZIni(const QString& phsIni);
};

// ---- cadastral areas in their Paradox tables ----

// Positions `katastry` on the nearest key "KATUZ" to the number; true when
// the record reached has that KATUZ. IDENTCIS is that record's "IDENTCIS"
// (also when not found); CISORP is the "CISORP" of `druha`'s current record
// plus 200000, or 0 without a second table.
bool NajdiKatastrDleKATUZ(int32_t katuz, TMujTFDQueryTTable katastry, TMujTFDQueryTTable druha,
                          int32_t& IDENTCIS, int32_t& CISORP);
// Positions the table on the nearest key "N_KATUZ" to the new number; the
// record's "KATUZ" when its "N_KATUZ" is that number, else -1.
int32_t KATUZdleN_KATUZ(int32_t nKatuz, TMujTFDQueryTTable katastry);
