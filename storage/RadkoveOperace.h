// Row operations shared by the two writable stores: drawing an ID from the
// counter table, appending a child row, positioning on an element's row and
// deleting a row with everything under it. The DB98 and SQLite data modules
// call these with their own components; what differs between the stores is
// passed in as data (`TZapisUloziste`, the positioning descriptors) or as the
// storey's proposal deletion of `TStromUloziste`. The rules the callers rely
// on are stated in Sp_ovr98.h.
#pragma once

#include "platform/Dataset.h"

#include <functional>

class TObecnyLesniPrvek;

namespace lhp::radky {

// What a store does after a post: the DB98 tables are written to disk at
// once (`zapisHned`); the SQLite dataset writes every post itself.
struct TZapisUloziste {
    Dataset* citace = nullptr;  // TB_ID / FD_ID
    bool zapisHned = false;
};

// Gives the new row of `cil` the next ID of the counter `jmeno`.
void PridelId(Dataset& citace, Dataset& cil, const QString& jmeno, bool zapisHned);

void PostujKdyzEdituje(Dataset& t);
void SmazVsechnyRadky(Dataset& t);
void NactiIdAVazbu(TObecnyLesniPrvek& prvek, Dataset& t);

// A column set on a new row with a fixed value.
struct THodnota {
    const char* sloupec = nullptr;
    int hodnota = 0;
};

// A new child row of `t` under the current row of `rodic`, with an ID of the
// counter `citac` (none for null), left in edit state.
void PridejRadek(Dataset& t, Dataset& rodic, const TZapisUloziste& z, const char* citac, THodnota predVazbou = {},
                 THodnota poVazbe = {});

// How a positioning compares the designation column with the element's
// `Puvodni_oznaceni`.
enum class TOznaceni : uint8_t {
    Zadne,    // no designation column
    Presne,   // the column's text equals it
    Orezane,  // equal after trimming both at both ends
    Cislo,    // the column's number equals the digits of it (0 when none)
};

struct TPozice {
    const char* sloupec;  // designation column; null with TOznaceni::Zadne
    TOznaceni oznaceni;
    bool id;  // the row must carry the element's RId
};

// The positionings of the two stores; only the afforestation differs.
inline constexpr TPozice kPoziceOddeleni{"ODD", TOznaceni::Presne, true};
inline constexpr TPozice kPoziceDilce{"DIL", TOznaceni::Presne, true};
inline constexpr TPozice kPozicePorostu{"POR", TOznaceni::Presne, true};
inline constexpr TPozice kPoziceSkupiny{"PSK", TOznaceni::Orezane, true};
inline constexpr TPozice kPoziceEtaze{"ETAZ", TOznaceni::Orezane, true};
inline constexpr TPozice kPoziceDreviny{nullptr, TOznaceni::Zadne, true};
inline constexpr TPozice kPoziceBezlesi{"BZL", TOznaceni::Cislo, true};
inline constexpr TPozice kPoziceJinehoPozemku{"JP", TOznaceni::Cislo, true};
inline constexpr TPozice kPoziceOstatni{"OST", TOznaceni::Cislo, true};
inline constexpr TPozice kPoziceKategorie{nullptr, TOznaceni::Zadne, true};
inline constexpr TPozice kPoziceZvlSt{nullptr, TOznaceni::Zadne, true};
// Damage rows have no ID: the first row of the kind under the species.
inline constexpr TPozice kPozicePoskozeni{"DRUH_POSKOZENI", TOznaceni::Cislo, false};
// DB98 keeps afforestation among the proposals, told apart by the kind.
inline constexpr TPozice kPoziceZalesneniDB98{"N_DRUH_VYKONU", TOznaceni::Cislo, true};
inline constexpr TPozice kPoziceZalesneniLite{nullptr, TOznaceni::Zadne, true};

// Walks the view from its first row to the first row that holds the element
// (VAZBA, designation, ID as `p` says) and stays there; without one it stays
// on the view's last row and answers false.
bool NastavNaPrvek(Dataset& t, const TPozice& p, TObecnyLesniPrvek& prvek);

// The first row of the view whose column, trimmed, equals `text`, trimmed,
// and whose N_DRUH_VYKONU reads `druh`; the view is left at its end when
// none is found.
bool NajdiNavrhDreviny(Dataset& t, const QString& zkratka, const QString& druh);
bool NajdiNavrhId(Dataset& t, int id, const QString& druh);

// The components of a store's tree, top down, and the storey's proposal
// rows, which the stores keep differently.
struct TStromUloziste {
    Dataset* oddeleni;
    Dataset* dilec;
    Dataset* porost;
    Dataset* skupina;
    Dataset* etaz;
    Dataset* drevina;
    Dataset* poskozeni;
    Dataset* jinyPozemek;
    Dataset* ostatni;
    Dataset* bezlesi;
    Dataset* porostPoznamka;
    Dataset* skupinaPoznamka;
    // Deletes the proposal or afforestation rows of the current storey.
    std::function<void()> smazNavrhyEtaze;
    // DB98: deletes the thinning and regeneration-felling rows of a deleted
    // species by their IDs; empty in SQLite.
    std::function<void(int idTV, int idTO)> smazNavrhyDreviny;
};

void SmazOddeleni(const TStromUloziste& s);
void SmazDilec(const TStromUloziste& s);
void SmazPorost(const TStromUloziste& s);
void SmazSkupinu(const TStromUloziste& s);
void SmazEtaz(const TStromUloziste& s);
void SmazDreviny(const TStromUloziste& s);
void SmazDrevina(const TStromUloziste& s, const QString& zkratka, int idTV, int idTO);

}  // namespace lhp::radky
