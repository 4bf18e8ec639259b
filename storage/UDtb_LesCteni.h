// The compartment walk shared by the DB98 and SQLite loaders. One walk goes
// down the linked views of a store (sub-compartments, stands, what lies
// under a stand, stand groups, storeys, afforestation, species, damage);
// what a store reads and where the two stores differ comes from the store's
// reading strategy, so a change of a reader or of the walk is made once.
#pragma once

#include "forest_base/ELesObec.h"
#include "framework/TypInfo.h"

namespace lhp {
class Dataset;
}

class TOddeleni;
class TDilec;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TZalesneni;
class TDrevina;
class TPoskozeni;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TKategorie1;
class TZvlSt;

namespace lhp::nacteni {

// The views of the plan tables, each following its master's current row.
struct TPohledy {
    Dataset* dl = nullptr;
    Dataset* porost = nullptr;
    Dataset* porPozn = nullptr;
    Dataset* prekryv = nullptr;
    Dataset* zvlSt = nullptr;
    Dataset* bzl = nullptr;
    Dataset* jine = nullptr;
    Dataset* ost = nullptr;
    Dataset* sk = nullptr;
    Dataset* etaz = nullptr;
    Dataset* dr = nullptr;
    Dataset* zal = nullptr;
    Dataset* poskoz = nullptr;
};

// A store's readers and its departures from the walk.
class TCteniLesa {
public:
    virtual ~TCteniLesa() = default;

    TPohledy v;
    // Repeated stands, categories and special statuses are reported (else
    // skipped without a word).
    bool hlasitDuplicity = true;
    // The special-status step runs only on an open view and swallows its
    // failures (else it always runs and a failure reaches the caller).
    bool zvlStHlidane = true;
    // The afforestation row's species column. The set's key is the code as
    // the species setter stores it (upper-cased, padded), so a code stored
    // unpadded still meets its repetition.
    const char* zalDr = "N_Zkratka_Dreviny";

    // Called for each storey row before it is read (the DB98 proposal ranges).
    virtual void PredEtazi() {}
    // The last step of a built compartment.
    virtual void Dokonci(TOddeleni*) {}

    virtual void Oddeleni(TOddeleni* odd) = 0;
    virtual void Dilec(TDilec* dil) = 0;
    virtual void Porost(TPorost* por) = 0;
    virtual void Skupina(TPorostniSkupina* psk) = 0;
    virtual void Etaz(TEtaz* etaz) = 0;
    virtual void Zalesneni(TZalesneni* zal) = 0;
    virtual void Drevina(TDrevina* dr) = 0;
    virtual void Poskozeni(TPoskozeni* posk) = 0;
    virtual void Bezlesi(TBezlesi* bzl) = 0;
    virtual void JinyPozemek(TJinyPozemek* jp) = 0;
    virtual void Ostatni(TOstatni* ost) = 0;
    virtual void Kategorie(TKategorie1* kat) = 0;
    virtual void ZvlSt(TZvlSt* zvl) = 0;
};

// The compartment at the strategy's current compartment row, owned; freed
// before any error reaches the caller. `barvy` decides the colour of the
// stand's notes (the readers know their own).
Owned<TOddeleni> NactiOddeleni(TCteniLesa& c, TVcetneBarev barvy);

}  // namespace lhp::nacteni
