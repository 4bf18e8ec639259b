// The layout of the SQLite plan store: its tables, their DB98 counterparts,
// the ancestor designations each row carries and the proposal and
// afforestation columns of its own.
#include "storage/Db98Katalog.h"

#include <array>

namespace lhp::db98 {

namespace {

constexpr Sloupec I(const char* n) { return {n, TypSloupce::Integer, 0, 0, false}; }
constexpr Sloupec N(const char* n) { return {n, TypSloupce::Number, 0, 0, false}; }
constexpr Sloupec Tz(const char* n, int w) { return {n, TypSloupce::Text, w, 0, true}; }

// Width of every ancestor designation column that PoleTabulkyLite appends; each ancestor becomes a
// String field of this width, whatever its type in DB98.
constexpr int kSirkaPredka = 10;

// Ancestor lists run from the nearest ancestor up to the compartment, so ODD is always last. Each
// longer list puts one level in front of the previous one, and kZadni serves tables that carry no
// ancestor columns.
constexpr std::array<const char*, 0> kZadni{};
constexpr std::array kOdd{"ODD"};
constexpr std::array kDilOdd{"DIL", "ODD"};
constexpr std::array kPorDilOdd{"POR", "DIL", "ODD"};
constexpr std::array kPskPorDilOdd{"PSK", "POR", "DIL", "ODD"};
constexpr std::array kEtazPskPorDilOdd{"ETAZ", "PSK", "POR", "DIL", "ODD"};
constexpr std::array kDrEtazPskPorDilOdd{"DR_ZKR", "ETAZ", "PSK", "POR", "DIL", "ODD"};

// Used by tables whose whole layout is their DB98 columns plus their ancestors.
constexpr std::array<Sloupec, 0> kZadneVlastni{};
// The storey's cleaning, thinning, felling and afforestation.
constexpr std::array kEtazNavrhy{
    N("PRO_P"),       Tz("PRO_NAL", 20), I("PRO_POC"),    N("TV_P"),       Tz("TV_NAL", 20),  I("TV_POC"),
    N("TO_P"),        Tz("TO_NAL", 20),  Tz("TO_DUVOD", 20), Tz("ZAL_DRUH", 20), N("ZAL_P"),
    I("PRO_P_br"),    I("PRO_NAL_br"),   I("PRO_POC_br"), I("TV_P_br"),    I("TV_NAL_br"),    I("TV_POC_br"),
    I("TO_P_br"),     I("TO_NAL_br"),    I("TO_DUVOD_br"), I("ZAL_DRUH_br"), I("ZAL_P_br"),
};
// The species' thinning and felling.
constexpr std::array kDrevinaNavrhy{
    I("DR_TV"),    I("N_ProcentoTV"),    I("N_ObjemHaTV"),    I("DR_TO"),    Tz("ZpZadTV", 10),
    Tz("ZpZadTO", 10), Tz("TV_STAV_ZPRAC", 10), Tz("TO_STAV_ZPRAC", 10),
    I("DR_TV_br"), I("N_ProcentoTV_br"), I("N_ObjemHaTV_br"), I("DR_TO_br"),
};
// Afforestation has no DB98 file behind it (its soubor is null), so these columns and its
// ancestors are its entire layout.
constexpr std::array kZalesneni{
    I("ID"),       I("VAZBA"),    Tz("ZAL_DR", 3), N("ZAL_P"), I("ZAL_DR_P"), Tz("ZpZadZal", 10),
    I("ZAL_P_br"), I("ZAL_DR_br"), I("ZAL_DR_P_br"),
};

// Each entry gives the SQLite table name, the DB98 file whose catalogue layout it starts from, its
// ancestors and its own columns. NajdiTabulkuLite returns the first entry whose name matches
// ignoring case, so names must stay distinct without regard to case.
constexpr std::array kTabulky{
    TabulkaLite{"lhc", "LHC.DB", kZadni, kZadneVlastni},
    TabulkaLite{"Oddeleni", "ODDELENI.DB", kZadni, kZadneVlastni},
    TabulkaLite{"dilec", "DILEC.DB", kOdd, kZadneVlastni},
    TabulkaLite{"porost", "POROST.DB", kDilOdd, kZadneVlastni},
    // The stand writer fills the ancestors of the stand's notes too.
    TabulkaLite{"por_pozn", "POR_POZN.DB", kPorDilOdd, kZadneVlastni},
    TabulkaLite{"ZvlSt", "ZvlSt.DB", kPorDilOdd, kZadneVlastni},
    TabulkaLite{"prekryv", "PREKRYV.DB", kPorDilOdd, kZadneVlastni},
    TabulkaLite{"bezlesi", "BEZLESI.DB", kPorDilOdd, kZadneVlastni},
    TabulkaLite{"jine_poz", "JINE_POZ.DB", kPorDilOdd, kZadneVlastni},
    TabulkaLite{"ost_poz", "OST_POZ.DB", kPorDilOdd, kZadneVlastni},
    TabulkaLite{"ps", "PS.DB", kPorDilOdd, kZadneVlastni},
    TabulkaLite{"ps_pozn", "PS_POZN.DB", kZadni, kZadneVlastni},
    TabulkaLite{"etaz", "ETAZ.DB", kPskPorDilOdd, kEtazNavrhy},
    TabulkaLite{"drevina", "DREVINA.DB", kEtazPskPorDilOdd, kDrevinaNavrhy},
    TabulkaLite{"zalesneni", nullptr, kEtazPskPorDilOdd, kZalesneni},
    TabulkaLite{"poskoz", "POSKOZ.DB", kDrEtazPskPorDilOdd, kZadneVlastni},
    TabulkaLite{"id", "ID.DB", kZadni, kZadneVlastni},
};

// Text has no branch of its own; it leaves the switch and becomes String. Any enum value not
// listed here also becomes String.
FieldType TypPoleLite(TypSloupce t)
{
    switch (t) {
    case TypSloupce::Integer: return FieldType::Integer;
    case TypSloupce::Number: return FieldType::Float;
    case TypSloupce::Date: return FieldType::Date;
    case TypSloupce::Text: break;
    }
    return FieldType::String;
}

// Appends a field unless one of the same name, ignoring case, is already present, so the first
// definition wins. For example, if a DB98 layout already has ODD, the ancestor ODD is skipped and
// the file's type and width stay.
void Pridej(std::vector<FieldDef>& pole, const QString& jmeno, FieldType typ, int sirka)
{
    for (const FieldDef& p : pole)
        if (p.Name.compare(jmeno, Qt::CaseInsensitive) == 0)
            return;
    FieldDef f;
    f.Name = jmeno;
    f.DataType = typ;
    f.Size = sirka;
    pole.push_back(f);
}

}  // namespace

// A view over the static table array, valid for the whole run, in the order the entries are
// declared.
std::span<const TabulkaLite> TabulkyLite()
{
    return kTabulky;
}

// Linear, case-insensitive search; returns null for an unknown name. The pointer refers into the
// static array, so it never dangles.
const TabulkaLite* NajdiTabulkuLite(const QString& jmeno)
{
    for (const TabulkaLite& t : kTabulky)
        if (jmeno.compare(QLatin1String(t.jmeno), Qt::CaseInsensitive) == 0)
            return &t;
    return nullptr;
}

// The fields come in this order: the DB98 file's fields for the given edition, then the table's
// own columns, then its ancestors. Duplicates are dropped by Pridej at each stage.
std::vector<FieldDef> PoleTabulkyLite(const TabulkaLite& tabulka, unsigned vydani)
{
    std::vector<FieldDef> pole;
    // Only tables backed by a DB98 file start from its catalogue layout; zalesneni starts empty.
    if (tabulka.soubor)
        pole = PoleTabulky(*NajdiTabulku(QLatin1String(tabulka.soubor)), vydani);
    // The rename happens before the additions, so an own or ancestor column named ZAKM would be
    // taken as a duplicate of the renamed field.
    for (FieldDef& p : pole)
        if (p.Name.compare(QLatin1String("ZAKM_ET"), Qt::CaseInsensitive) == 0)
            p.Name = QStringLiteral("ZAKM");
    for (const Sloupec& s : tabulka.vlastni)
        Pridej(pole, QLatin1String(s.jmeno), TypPoleLite(s.typ), s.typ == TypSloupce::Text ? s.sirka : 0);
    // For drevina, this appends ETAZ, PSK, POR, DIL and ODD in that order, each a String of width
    // kSirkaPredka.
    for (const char* predek : tabulka.predci)
        Pridej(pole, QLatin1String(predek), FieldType::String, kSirkaPredka);
    return pole;
}

}  // namespace lhp::db98
