// Shared by the DB98 and SQLite loaders: columns of a row moved into
// published properties of an element, colour companions into its colour
// marks, and the readers (or the parts of them) that the two stores share.
#pragma once

#include "forest_base/ELesObec.h"
#include "platform/Dataset.h"

#include <QVarLengthArray>

#include <optional>
#include <span>

class TOvr98;
class TOddeleni;
class TDilec;
class TPorost;
class TLesniPlosnyPrvek;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
class TPoskozeni;
class TBezlesi;
class TBezlesiMN;
class TJinyPozemek;
class TOstatni;
class TKategorie1;
class TZvlSt;

namespace lhp::db98cteni {

enum class Druh : uint8_t {
    Cele,          // integer
    Text,          // text as stored
    Realne6,       // number rounded to 6 decimals
    Realne,        // number as stored
    CeleJakoText,  // integer, written as its decimal text
};

// A column and the property it fills; `jenKdyzJe`: skipped when the table
// lacks the column (any other missing column raises).
struct Pole {
    const char* sloupec;
    const char* vlastnost;
    Druh druh;
    bool jenKdyzJe = false;
};

// A colour companion and the mark it sets.
struct Barva {
    const char* sloupec;
    const char* znacka;
    bool jenKdyzJe = false;
};

// The field of a column; raises the dataset error when it is missing.
lhp::Field& Sloupec(lhp::Dataset& t, const char* jmeno);
bool MaSloupec(lhp::Dataset& t, const char* jmeno);

// Columns of a reader's own list (a constant table of names) read from the
// current row of `t`: found once for the dataset's fields and read through
// one RowReader, each value what the field's AsInteger / AsString gives.
// When one of the list is missing every read goes by its name instead, and
// a read of the missing one raises the dataset's error as it always did.
// Valid while the cursor stays on the row.
class TRadek {
public:
    TRadek(lhp::Dataset& t, std::span<const char* const> sloupce);
    int Cele(std::size_t i) const;
    QString Text(std::size_t i) const;

private:
    lhp::Dataset& t_;
    std::span<const char* const> sloupce_;
    QVarLengthArray<int, 12> indexy_;  // empty: by name
    std::optional<lhp::RowReader> radek_;
};

// The identity columns every plan row but a damage row has.
void CtiIdentitu(TObecnyLesniPrvek* p, lhp::Dataset& t);
// The same from a row whose list of columns starts with "ID", "VAZBA".
void CtiIdentitu(TObecnyLesniPrvek* p, const TRadek& r);

// Property writers by name; a name the element lacks raises Exception.
void NastavText(TObecnyLesniPrvek* p, const QString& vlastnost, const QString& hodnota);
void NastavCele(TObecnyLesniPrvek* p, const QString& vlastnost, int hodnota);
void NastavRealne(TObecnyLesniPrvek* p, const QString& vlastnost, double hodnota);

void CtiPole(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Pole> pole);
// The marks of the companions (the element's colour set made first).
void CtiBarvy(TObecnyLesniPrvek* p, lhp::Dataset& t, std::span<const Barva> barvy);
void CtiBarvu(TObecnyLesniPrvek* p, lhp::Dataset& t, const char* sloupec, const char* znacka);

// What the shared readers need of their store: the module's edition
// switches and how the office code comes in.
struct TZdroj {
    bool park = false;
    bool slp = false;
    bool velan = false;
    bool skalovec = false;
    // LES_URAD through the property's writer; else as stored, an old
    // forest-office code converted through the cadastral code list.
    bool lesUradVlastnosti = false;
};

TZdroj Zdroj(const TOvr98& m);

// Readers shared by both stores, each from the current row of `t`.
void CtiOddeleni(TOddeleni* odd, lhp::Dataset& t, TVcetneBarev barvy);
void CtiDilec(TDilec* dil, lhp::Dataset& t, TVcetneBarev barvy);
void CtiPorost(TPorost* por, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy);
void CtiStanovisteAOchranu(TLesniPlosnyPrvek* p, lhp::Dataset& t, TVcetneBarev barvy);
// `pozn`: the stand group's note rows.
void CtiSkupinu(TPorostniSkupina* psk, lhp::Dataset& t, lhp::Dataset& pozn, const TZdroj& z, TVcetneBarev barvy);
void CtiPoskozeni(TPoskozeni* posk, lhp::Dataset& t, TVcetneBarev barvy);
void CtiBezlesi(TBezlesi* bzl, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy);
void CtiJinyPozemek(TJinyPozemek* jp, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy);
void CtiOstatni(TOstatni* ost, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy);
void CtiKategorii(TKategorie1* kat, lhp::Dataset& t);
void CtiZvlSt(TZvlSt* zvl, lhp::Dataset& t, TVcetneBarev barvy);

// The storey reader's parts outside the stocking, the layout and the
// proposals: identity and the first columns; the ages; the rest with the
// colours of the layout (`starsi`: the older one).
void CtiEtazUvod(TEtaz* etaz, lhp::Dataset& t);
void CtiEtazVek(TEtaz* etaz, lhp::Dataset& t);
void CtiEtazZbytek(TEtaz* etaz, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy, bool starsi);
// The species row's own columns (not the proposals); raises on a failure.
void CtiDrevinuZaklad(TDrevina* dr, lhp::Dataset& t, const TZdroj& z, TVcetneBarev barvy);
// A new non-stocked area of the number `cislo`; a number the stand already
// holds goes in under "3a", "3b", ... (the number setter then gives it the
// plain number back).
TBezlesi* NovyBezlesi(TBezlesiMN* mn, const QString& cislo);
// A stored volume with its bark correction n (the digits of STAV_ZPRAC).
int SKuriDreviny(int objem, const QString& dr, int n, bool sOpravou);

}  // namespace lhp::db98cteni
