// The record view `TLHCPrezCele`: the plan record that a management unit's
// current-element chain selects, shown as one flat list of published
// properties named after the plan's fields ("ODD", "DIL", "POR", "PSK",
// "ETAZ", "DR_ZKR", "ZAST", ...), so that conditions, data-driven rules and
// query columns address any field of the current record by name alone.
//
// Rules callers rely on:
// - The view is bound by assigning `FLHCpc`; it owns nothing. Elements that a
//   read creates are added to the plan's sets and stay there after the view
//   is freed.
// - Every property is one row of `KatalogPohledu` (LHCPrezCeleKatalog.h):
//   name, kind, plan level, access, the plan property it forwards to (its
//   own name unless given), the computed value, the plan property written
//   when it differs, the default of a guarded read and a number argument.
//   The property table is declared from it in row order, the row number
//   being the accessor index; nothing else declares properties.
// - Levels are reached afresh on every access, nothing is cached. Most
//   levels are reached in created mode (`...Vzdy`): a missing level gets a
//   placeholder element. The species, damage and afforestation rows (and the
//   storey's afforestation kind) are read guarded: the present shortcut
//   (`...kdyzJe`) first, and when it gives none the row's default comes back
//   and nothing is created. Species rows are written in created mode.
// - A forwarded read or write goes through the plan property's own reader or
//   writer (found by name on the element's class), so renaming writers,
//   code-list names, exchange forms and the bark switch apply unchanged; the
//   view adds no conversion, check or edited mark of its own.
// - A view bound to no unit serves only for looking up its properties and
//   their kinds: reads give 0, 0.0, false or empty text and writes are
//   ignored, so such a view never touches a plan.
// - Action properties (write-only Boolean, and the write-only enumeration
//   `ZpusobVyplneniPovinnehoMZD`) run their rule whatever value is assigned;
//   check properties (read-only Integer, "...vPoradku") give 1 or 0. Both
//   are found by name in the tables of LHCPrezCeleAkce.h.
// - Proposal actions evaluate conditions of the management-set tables on
//   the view itself, so they read the record the unit's chain selects.
// - The owner-register values look the owner row up on every read; the
//   bark-beetle values ask the unit's register for the months of the
//   session's bark-beetle year, and give 0 while no register is attached.
//
// The bodies: LHCPrezCele.cpp (binding, levels, forwarding, the property
// table), LHCPrezCeleHodnoty.cpp (the values the view computes),
// LHCPrezCeleAkce.cpp (fill-ins, normalisations, rows, cursor moves),
// LHCPrezCeleNavrhy.cpp (proposals and recomputations),
// LHCPrezCeleKontroly.cpp (checks, messages and questions).
#pragma once

#include "forest_base/ELesObec.h"

#include <cstdint>

class TLHC;

// The rule by which a storey's required share of soil-improving and
// stabilising species is filled (the plan model's enumeration).
inline constexpr const char* TZpusobVyplneniPovinnehoMZDNames[] = {"normalne", "dleMervany",
                                                                   "dlePelunky2011"};
inline constexpr TTypeInfo TypeInfo_TZpusobVyplneniPovinnehoMZD =
    EnumTypeInfo("TZpusobVyplneniPovinnehoMZD", TZpusobVyplneniPovinnehoMZDNames);

namespace lhp::pohled {

// Kind of a view property.
enum class TDruh : uint8_t { Cele, Text, Logicka, Realna, Vycet };

// The plan level a property reaches, and how.
enum class TUroven : uint8_t {
    Zadna,            // computed from several levels, or no plan level
    LHC,              // the bound unit itself
    Oddeleni,         // created shortcuts from here on ...
    Dilec,
    Porost,
    KategorieMN,      // the category set of the stand (created)
    Kategorie,
    ZvlSt,
    PorostniSkupina,
    Bezlesi,
    JinyPozemek,
    Ostatni,
    Etaz,
    Evidence,         // the storey's current register row
    DrevinaVzdy,      // the species row in created mode, without a guard
    EtazPritomna,     // guarded reads from here on: the storey ...
    Drevina,          // ... the species row (written in created mode)
    Poskozeni,
    Zalesneni,
    Majetek,          // the owner row of the stand's owner kind and code
    Kurovec,          // month `Argument` of the bark-beetle balance
};

enum class TPristup : uint8_t { Cteni, CteniZapis, Zapis };

// What a property gives beyond forwarding.
enum class TVypocet : uint8_t {
    Predat,  // forwards to the plan property
    Akce,
    Kontrola,
    Barva,   // colour code of the field named by the plan property
    ProvadetDrevinaExit,
    ZobrazovatPoskozeni,
    ZkrUznDr,
    Vyberny_LES,
    KusMAJ_NAZ,
    ExistujeZVL_ST,
    SLTnaPORBorovina,
    PSK_CELEOZNACENI,
    MusiBytMZDi,
    MusiBytDTOi,
    AlesponJednoZAL_P_st_BAR,
    JeToHolina,
    PosledniDrevina,
    SediBarvaZasob,
    POSKOZ_R26ZaEtaz,
    POSKOZ_R26_17ZaEtaz,
    OddDilPorPskEtMinus,
    VyskaAVekVPoradku,
    PredchZadZasob,
    KonfliktBarevVZasobach,
    POSKOZ_R26,
    POSKOZ_RZaEtaz,
};

// One published property of the view.
struct TPolozka {
    const char* Jmeno;
    TDruh Druh;
    TUroven Uroven;
    TPristup Pristup;
    const char* Predloha = nullptr;  // plan property read (and written); none: Jmeno
    TVypocet Vypocet = TVypocet::Predat;
    const char* Zapis = nullptr;     // plan property written, when it differs
    const char* Vychozi = nullptr;   // guarded default as text; none: zero of the kind
    int16_t Argument = 0;            // month, status number or piece of a name

    constexpr const char* PlanCteni() const { return Predloha ? Predloha : Jmeno; }
    constexpr const char* PlanZapis() const { return Zapis ? Zapis : PlanCteni(); }
    constexpr bool LzeCist() const { return Pristup != TPristup::Zapis; }
    constexpr bool LzePsat() const { return Pristup != TPristup::Cteni; }
};

// The type information a property of this kind is published with.
const TTypeInfo& TypPolozky(TDruh druh);

// A plan property of an element read raw through its own reader, by name
// (ASCII letter case ignored). A name the element's class lacks raises
// `EPropertyDeclaration`: the view names only properties that exist.
int32_t CtiPlanCele(TObject* prvek, const char* jmeno);
QString CtiPlanText(TObject* prvek, const char* jmeno);

}  // namespace lhp::pohled

class TLHCPrezCele : public TObecnyLesniPrvek {
    LHP_CLASS(TLHCPrezCele, TObecnyLesniPrvek)
public:
    TLHCPrezCele();
    static void DeclareProperties(PropertyTableBuilder& p);

    // The unit whose current-element chain selects the record; set by the
    // creator, not owned.
    TRef<TLHC> FLHCpc;
    // The recognised seed stands of the forest-unit context (source of
    // `ZkrUznDr`); none until a creator sets it. Not owned.
    TRef<TLesniMnozina> FUznanePorostyMNPc;

    // The property accessors; `radek` is the property's row of the catalogue.
    int32_t CtiCele(int32_t radek);
    void PisCele(int32_t radek, int32_t hodnota);
    double CtiRealne(int32_t radek);
    void PisRealne(int32_t radek, double hodnota);
    QString CtiText(int32_t radek);
    void PisText(int32_t radek, const QString& hodnota);

    // The element of a level for a read (none where a guarded level is
    // missing or the view is unbound) or for a write.
    TObecnyLesniPrvek* PrvekProCteni(const lhp::pohled::TPolozka& p);
    TObecnyLesniPrvek* PrvekProZapis(const lhp::pohled::TPolozka& p);

    // Walks the current compartment down to its leaves, each element made
    // current, and at each leaf where the condition holds sets the view's
    // property `JmenoProperty` from the text. Leaves: a stand without stand
    // groups, a group without storeys, a storey without species rows, a
    // species row without damage rows, each damage row, and each
    // non-stocked, other-land and other-area row. A condition that does not
    // parse raises `SyntaxExcept`; an unknown property changes nothing.
    void ZmenHodnotyPodlePodminek(const QString& PodminHS, const QString& JmenoProperty,
                                  const QString& AStringProperty);

private:
    // The computed values (LHCPrezCeleHodnoty.cpp) and the actions and
    // checks (LHCPrezCeleAkce.cpp).
    int32_t SpoctiCele(const lhp::pohled::TPolozka& p);
    QString SpoctiText(const lhp::pohled::TPolozka& p);
    bool SpoctiLogickou(const lhp::pohled::TPolozka& p);
    void ProvedAkci(const lhp::pohled::TPolozka& p, int32_t hodnota);
    int32_t Zkontroluj(const lhp::pohled::TPolozka& p);
};
