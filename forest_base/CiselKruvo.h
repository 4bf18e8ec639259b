// The code-list container of a forest unit: the code lists that the system
// keeps as typed forest sets rather than as tables. One per unit, named
// "CiselKruvo" and found from every plan element up the owner chain.
//
// The container owns its member sets as children. Five of them (the
// regional management-set tables and the management-set code list) persist
// as object files in the management-set folder; the others are filled from
// the plan store's code tables (NactiCiselKruvoZOvr98), from exchange
// files or at run time.
//
// A member read after it was freed through the tree answers none, as does a
// persistent member whose files were missing when the sets were loaded.
#pragma once

#include "forest_base/ELesObec.h"

class QObject;
class TFOraQRD;
class THospSoubPhsMN;
class TLesTypPhsMN;
class TDrKtgPhsMN;
class TSpecPodHSPhsMN;
class TProbirkaPhsMN;
class TVelanRSHMN;
class TCisHsMN;
class TMZDHospSoubMN;
class TOrgUrMN;
class TCisSCHUMN;
class TOLHMN;
class TKodPopisMN;
class TmajetkyMN;
class TTypRozhodnutiMN;

class TCiselKruvo : public TObecnyLesniPrvek {
    LHP_CLASS(TCiselKruvo, TObecnyLesniPrvek)
public:
    TCiselKruvo();

    // The enterprise source's lookup form when the unit comes from that
    // source; not owned.
    TFOraQRD* LOraQRD() const { return FOraQRD; }
    void SetLOraQRD(TFOraQRD* v) { FOraQRD = v; }

    THospSoubPhsMN* HospSoubPhsMN() const;
    TLesTypPhsMN* LesTypPhsMN() const;
    TDrKtgPhsMN* DrKtgPhsMN() const;
    TSpecPodHSPhsMN* SpecPodHSPhsMN() const;
    TProbirkaPhsMN* ProbirkaPhsMN() const;
    TVelanRSHMN* VelanRSHMN() const;
    TCisHsMN* cisHsMN() const;
    TMZDHospSoubMN* MZDHospSoubMN() const;
    TOrgUrMN* OrgUr1MN() const;
    TOrgUrMN* OrgUr2MN() const;
    TOrgUrMN* OrgUr3MN() const;
    TCisSCHUMN* CisSCHUMN() const;
    TOLHMN* OLHMN() const;
    TKodPopisMN* KatastryMN() const;
    TmajetkyMN* majetkyMN() const;
    TTypRozhodnutiMN* TypRozhodnutiMN() const;

    // These three only replace the reference.
    void SetcisHsMN(TCisHsMN* v);
    void SetOLHMN(TOLHMN* v);
    void SetTypRozhodnutiMN(TTypRozhodnutiMN* v);
    // A set other than the current one becomes the member and a child (the
    // previous set stays a child); the current set again changes nothing.
    void SetmajetkyMN(TmajetkyMN* v);

    // Replaces the five persistent sets by those stored in the folder: the
    // file with "19" in its name when it exists, else the one without. A
    // set whose file is missing or does not load is absent afterwards; a
    // missing file is reported only when `hlasitKdyzNeni`.
    void nactiSeZKruu(const QString& odkudDir, bool hlasitKdyzNeni);
    // Saves the five sets under the names with "19", two numbered backups.
    void ulozSeDoKruuCIS(const QString& kamDir);
    // The same under the names without "19", without the end marker.
    void ulozSeDoKruuCIS2015(const QString& kamDir);
    // Adds every element of the other container's five persistent sets to
    // this container's sets of the same kind; the elements are shared.
    void SpojSCiselKruvoem(TCiselKruvo* PrCisKru);
    // The intervention of the management set at the age; "neni soubor" when
    // the set is not in the code list.
    QString zasahDlePHS(const QString& HS, int32_t vek);
    // Fills the decision types from the Paradox table at that path; a
    // failure is reported and what was read stays.
    void zTabulkyTypRozhodnutiMN(const QString& odkudDiraJm);

    // The MZD rows built from the regulation table (see MZDHospSoub.h).
    void DoplnMZDHospSoub1(QObject* EdInfo);
    void DoplnMZDHospSoubPuv1();
    void RozvinMZDHospSoub1();

private:
    TElement* Clen(int i) const;
    void NastavClena(int i, TElement* e);

    TFOraQRD* FOraQRD = nullptr;
    TSlabyOdkaz FClenove[16];
};

// Fills the container from the plan store's code tables: the DB98 tables of
// `slozkaDB98` (forest managers and management sets only while still empty,
// then the MZD transformation, protected areas and organisation levels 1
// and 2) and the optional tables of the management-set folder `slozkaHS`
// (organisation level 3, the thinning table, the national-park framework
// rules). Steps 4, 5 and 7 append to what the sets hold. A table that
// cannot be read is reported and the next step goes on.
void NactiCiselKruvoZOvr98(TCiselKruvo* kontejner, const QString& slozkaDB98, const QString& slozkaHS);

// Registers the classes of the container's unit that object files may hold,
// in their start-up order.
void RegisterCiselKruvoClasses();
