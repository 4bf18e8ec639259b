// The recognised seed stands of a forest unit: one row per species row of
// the phenotype class asked for, with the data of the register of recognised
// units and a proposed limit of the final felling.
//
// Rules the callers rely on:
// - `TiskAB` chooses the rows: on, classes "A" and "B" and every row of a
//   selected stand (VYB_STRInt above 0); off, class "C" alone.
// - Rows keep the walk's order; `poradoveCisloPorostu` is the row count just
//   after the row was added and stays when filters remove rows later.
// - The set is never written to a table.
#pragma once

#include "forest_unit/LesVypoc.h"

class TUznanePorosty : public TOwnerEntity {
    LHP_CLASS(TUznanePorosty, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString Drevina;
    QString oblastProvenience;
    QString vyskovePasmo;
    int32_t vek = 0;
    int32_t bonita = 0;
    int32_t Zakm = 0;
    int32_t Zast = 0;
    int32_t poradoveCisloPorostu = 0;
    int32_t Oddeleni = 0;
    QString Dilec;
    QString Porost;
    QString PorostniSkupina;
    QString NoveOznaceniPorSkupiny;
    QString StareOznaceniPorSkupiny;
    double PlochaSkupiny = 0;
    double PlochaDreviny = 0;
    QString FenotypTrida;
    QString EvidCisloUznaneJednotky;
    QString PopisBonVekZakmZast;
    QString PopisZast;
    int32_t PuvodPorostu = 0;
    QString OchranLhuta;
    int32_t NavrhOmezMytTez = 0;
    QString Poznamka;
    int32_t Kraj = 0;
};

class TUznanePorostyMN : public TSouhrnnaMnozina {
    LHP_CLASS(TUznanePorostyMN, TSouhrnnaMnozina)
public:
    TUznanePorostyMN();
    static void DeclareProperties(PropertyTableBuilder& p);

    bool GetTiskAB() { return FTiskAB; }
    void SetTiskAB(bool v) { FTiskAB = v; }
    int32_t GetKraj() { return FKraj; }
    void SetKraj(int32_t v) { FKraj = v; }
    // The distinct species of the rows in order of first appearance, joined
    // by ",".
    QString GetZkrUznanychDrevin();

protected:
    void Pripocti(TOddeleni& odd, TPrijemceRadku* infoedit) override;

private:
    bool FTiskAB = false;
    int32_t FKraj = 0;
};
