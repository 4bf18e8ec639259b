// The data-entry rules that both Paradox data modules bind to the events of
// their plan components (the DB98 module in Sp_ovr98Pravidla.cpp, the module
// of the older layout in Sp_ovrPravidla.cpp). Each rule works on the table
// whose event runs and reads the module's other components through
// `TPohledy`; where the modules differ, the caller says so by an argument.
//
// - A stand group, storey and afforestation row is rounded to two decimals
//   (half to even) before it is stored; an empty stand-group designation is
//   stored "vv". The field-change event of the rounded area column is held
//   off while it is rounded, so that the rounding is not taken for an entry.
// - A stored species row fills the storey's thinning and regeneration-felling
//   views up to the number of species, once a view holds one proposal; new
//   proposals get their defaults and an ID from the counter "NAVRH".
// - The afforestation view refuses rows of other kinds and unknown species
//   without raising: the post under way stores the current row unchanged.
// - A damage row that the table refuses is dropped with a message; the
//   table's before-post event is the same afterwards on every way out.
// - The rules keep no state between calls.
#pragma once

#include "platform/Dataset.h"

#include <functional>

// The number rounded to two decimals (x × 100 rounded half to even).
double Zaokrouhli2(double x);
// True when the data set is closed or has no rows.
bool JePrazdna(lhp::Dataset& t);

namespace lhp::pravidla {

using TProcField = std::function<void(Field&)>;
using TProcData = std::function<void(Dataset&)>;

// The components of a module that its rules read or move besides the table
// whose event runs.
struct TPohledy {
    Dataset* oddeleni = nullptr;  // TB_ODD
    Dataset* dilec = nullptr;     // TB_DL
    Dataset* porost = nullptr;    // TB_Porost
    Dataset* etaz = nullptr;      // TB_ETAZ
    Dataset* drevina = nullptr;   // TB_DR
    Dataset* vychovne = nullptr;  // TB_NAVRH: thinning proposals of the storey
    Dataset* obnovni = nullptr;   // TB_TEZOB: regeneration-felling proposals
    Dataset* citace = nullptr;    // TB_ID
};

// Calls a hook when it is set.
void Volej(const TProcField& hak, Field& f);
void Volej(const TProcData& hak, Dataset& t);

// Stand group: PSK "vv" when empty; PSK_P0, PSK_V and PSK_P rounded.
void SkupinaPredUlozenim(Dataset& t);
// Storey: ETAZ_PP and ETAZ_PS rounded.
void EtazPredUlozenim(Dataset& t);
// The storey's management-set values from the set at or after its HS (the
// last set when every number is smaller).
void SadaHospodarstvi(Field& hs, Dataset& sady);
// A row whose species code is empty is dropped before a new one starts.
void SmazNedokoncenyRadek(Dataset& t, const char* sloupec);

// After a species row is stored: the proposal views follow the number of
// species, then the counter is posted and the species table written. With
// `vyjimkaCisteni` a storey whose only thinning row is the cleaning "000"
// of kind 12 gets no thinning row.
void DrevinaPoUlozeni(const TPohledy& p, Dataset& dr, bool vyjimkaCisteni);

enum class TDruhNavrhu { Obnovni, Vychovny };
// The defaults and ID of a new proposal row of the storey. With
// `jenDoPoctuDrevin` a view that holds as many rows as the storey has
// species refuses the row with a message.
void VychoziNavrhu(const TPohledy& p, Dataset& t, TDruhNavrhu druh, bool jenDoPoctuDrevin);
// After a proposal or afforestation row is stored.
void NavrhPoUlozeni(const TPohledy& p, Dataset& t);

// Afforestation before a post (see the rules above).
void ZalesneniPredUlozenim(const TPohledy& p, Dataset& t);
// How the afforestation row was entered: by share (N_Procento) or by area.
void ZadanoProcentem(Field& f);
void ZadanoPlochou(Field& f);

// A new damage row hangs on the current species row.
void PoskozeniPoVlozeni(const TPohledy& p, Dataset& t);
// Damage before a post: a refused row is dropped with a message.
void PoskozeniPredUlozenim(Dataset& t);

}  // namespace lhp::pravidla
