// Administrative decisions that concern compartments, stands and stand
// groups of a forest unit, kept in the object file "Rozhodnu.KRU" of the
// unit's common auxiliary folder.
//
// - A row's kind `DruhRozh` reads as "S" while it is empty; "S" is the kind
//   of the old-style decisions, which `kovnertujZRozhodnutiDoDokumentu`
//   turns into the document kinds by a fixed table of types.
// - `JedinecnyTyp` (kind and type, blanks removed) is the key of the
//   decision-type code list of the unit's code-list container; the type's
//   description reads "nil" when the row hangs under no container.
#pragma once

#include "forest_base/ELesObec.h"

class TRadekRozhodnuti : public TObecnyLesniPrvek {
    LHP_CLASS(TRadekRozhodnuti, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FODD = 0;
    QString FDIL;
    QString FPOR;
    QString FPSK;
    QString FMAJ_KOD;
    int32_t FMAJ_DRUH = 0;
    QString FCisJedn;
    QString FDruhRozh;
    int32_t FTypRozh = 0;
    QString FVec;
    QString FZadatel;
    QString FDatum_Podani;
    QString FDatum_vydani;
    QString FDatum_Doruceni;
    QString FDatum_Odvolani;
    QString FDatum_Vyrizeni_Odvolani;
    QString FDatum_Pravni_moc;
    QString FPlatnost_OD;
    QString FPlatnost_DO;
    QString FPoznamka;

    QString GetDruhRozh() const;
    void SetDruhRozh(const QString& v) { FDruhRozh = v; }
    QString GetTypRozh_nazev();
    // ODD right-aligned in 4 (blanks, or "-" for the Minus form), then DIL,
    // POR and PSK.
    QString GetOddDilPorPsk() const;
    QString GetOddDilPorPskMinus() const;
    QString GetJedinecnyTyp() const;

    // An old-style decision of kind "S" becomes a document decision.
    void kovnertujZRozhodnutiDoDokumentu();
};

class TRadekRozhodnutiMN : public TLesniMnozina {
    LHP_CLASS(TRadekRozhodnutiMN, TLesniMnozina)
public:
    TRadekRozhodnutiMN();
    void kovnertujZRozhodnutiDoDokumentu();
};

void RegisterRozhodnutiClasses();
