// The plan element classes: the management unit `TLHC` with its owners and
// compartments, down through sub-compartments, stands, stand groups, storeys
// and species rows to the damage rows, the area rows of a stand, the stand
// rows (categories, special statuses, organisational levels), the typed sets
// that hold each kind of child, and the small auxiliary classes (the row
// table of a composite element, multi-valued number rows, the raw
// description-text record).
//
// Rules the rest of the program relies on:
// - Every collection of children is a typed set that is at the same time a
//   child element of its owner, kept in a field of the owner. The reader of
//   the field creates the set on first use and the set lives until its owner
//   is freed; freeing an element frees its whole subtree with all sets.
//   A field never dangles: a set freed behind its owner's back reads as none
//   and the reader makes a new one.
// - The child sets of the main levels keep a twin set of deleted children
//   (same class, read through the `Smazany...` readers). Twin sets are not
//   named; like every unnamed set they report their class name.
// - A tree read back from an object file has its sets among the children but
//   the fields empty. The species reader of a storey takes its child named
//   "TDrevinaMN". Every other reader takes a child of its set's class that no
//   field of the element holds yet, but only when there is exactly one such
//   child; with none or several it creates a new set and leaves the others.
// - The unit's compartment and owner sets keep one element: adding a
//   compartment to the unit frees the one it held, with its subtree.
// - The storey's register rows are a set that is not a child element: its
//   rows stay owned by the unit's register, and freeing the storey only
//   detaches them. The unit's register must be sorted by
//   `OddDilPorPskEtMinus`; the storey gathers its rows once, on first read.
// - References that other parts of the program assign and free (the unit's
//   register, an owner's register record, a sub-compartment's
//   owner-transformation rows) are not owned and read as none once freed.
// - The stored fields of each class are published in the order of the
//   plan's field tables, before the class's child-set and cursor
//   properties; the order is part of the object-file format. A field with a
//   second (or third) name is one member under one entry per name; each
//   name has its own stored flag, so an object file may hold a value twice
//   (`LHP_OD` and `LHO_OD`) or once (`KAT_PAR_KOD`, not `POT_VLAST`).
//   `MZD` reads the storey's stored `MZDi` and has no writer; a stored -1
//   means the share is not filled, and the `MZDi` reader gives 0 for it.
// - Start values differ from zero, empty and false in these places: the
//   record id of every plan element is -1 (a compartment's `ODD_ID` reads
//   it) and its `Puvodni_oznaceni` "+-=+-=", but a compartment's "-1", so a
//   compartment never counts as newly created; a stand group's `Plocha` is
//   1 ha; a storey's `PODIL_ET` is 100, `M_TEZ_PROC` -1 (not given) and its
//   afforestation kind "-"; `MZDi` 0, which counts as filled; a species
//   row's `SpocteneN_ProcentoTVVyhled` -99 (not yet computed); a unit's
//   `ZpusobVyplneniPovinnehoMZD` `dlePelunky2011`; `JeNactenCely` true.
//   The streamed whole-number fields among them (`RId`, `PODIL_ET`,
//   `M_TEZ_PROC`) declare their start value as default, so that an object
//   file leaves out that value and carries a 0.
// - The designation writers (`ODD`, `DIL`, `POR`, `PSK`, `ETAZ`, `DR_ZKR`,
//   `ZAL_DR`, `POSKOZ_D`, `BZL`, `JP`, `OP`, `ZVL_STATUT`) rename the
//   element in its set to the set's prefix, a blank and the value as stored;
//   the sets find their elements by these names. A value stored by another
//   path (`PSKnatvrdo`) leaves the name. Only `PSK` refuses a value: one that
//   another group of the set bears already.
// - Reading a shortcut of the unit may move cursors and, for the Vzdy
//   forms, create elements; it never frees one.
// - Deleting a child of an element that is newly created frees it; any other
//   deletion moves it, with its subtree, into the twin set, where the stores
//   find it. The set's cursor is not moved: it reads as none once its
//   element is freed.
// - Copies (`Kopie...` and every element copy of a plan element) run with the
//   bark switch off, so they carry the stored volumes; they count as newly
//   created and belong to nobody until the caller adds them.
// - Object files carry the stand's description lines joined, as
//   `POR_TEXT_Vse`; the join keeps the breaks before the 4th, 5th and 7th
//   line only, so lines come back fewer when other breaks were there.
// - The area sums and the land-use table walk
//   the children that `PocitaneDeti` gives: an element deleted into a twin
//   set no longer counts in any area (the stores still find it through
//   `MaSmazanyRekurz`). A set counts as a twin set once a `Smazany...`
//   reader has taken it.
// - A species row stores its volumes with bark. While the bark switch
//   `PocitatOdkorneneZasoby` is on, the thirteen volume properties (and
//   their aliases) read and write under bark by the row's species; sums
//   over rows follow the switch. The bark-neutral routines (the stock
//   recomputations, the computed stem count, the reduced areas, the
//   thinning recomputation) hold the switch off through `TStrazOdkorneni`
//   and so leave it as they found it, also when they fail;
//   `vypoctiZasoby_A_UberTezbuProZovek` leaves it as it is and works under
//   it.
// - The subtree totals (`ZasobaCelkem`, `TezbyCelkem`, `VychovaDo40let`,
//   ...) start with the element itself and walk `PocitaneDeti`: a child
//   deleted into a twin set no longer counts. The general
//   `SumaPodleProperty` still walks every child.
// - The model's start-up installs the species rows' yield-table stock for
//   the forest elements' whole-tree walk (`SetTabulkovaZasobaDreviny`).
// - The row table of a composite starts with 40 rows and grows when the
//   rows by cadastral territory need more.
// - A species row's proposed thinning percentage is the stand rules'
//   (installed at their start-up through `SetSpoctiProcentoTV`); the plan
//   model alone cannot compute it.
// - So is a storey's proposed management set (`HSdleKolvinNas`, installed
//   through `SetNavrhHSdleKolvin`); without the rules it reads empty.
// - The code-list names answer a failure in their text (beginning with
//   "*": "*zz1*" without the list, "*zz2*" for a missing code, "*", "*0",
//   "-code-" from the sets and the enterprise source) and raise only when a
//   list fails to open inside the lookup. `DR_KOD` catches that too: it
//   shows its message and gives -1; `Cislo_SLHP` gives 0 for any list value
//   that is no whole number. The names follow the program-wide store kind
//   (the facade), the pollution zone the element's own (`ror99`).
// - Some readers normalise the stored code and the names look it up through
//   them: `SLT` (from LT while blank), `TO_ZPUSOB` (no blanks, "0" empty),
//   `PAS_OHR` (upper case, no blanks), `IMISE`, `GEN_KLAS`. Reading `IMISE`
//   stores the value without blanks back into the field. Writing `BON_A`
//   takes 1 to 9 as a relative site index, so every loader that writes it
//   by name stores the absolute index of such a value.
// - The exchange forms ("_XML", "_xml") read with "." as the decimal
//   separator whatever the locale and never raise on a text they cannot
//   read: such a number becomes 0. Where a form goes through a field's own
//   reader or writer (the site index, the region codes, the forest manager)
//   it reaches it by property name.
// - The species codes are stored padded to three characters and read
//   trimmed; the designation of a species row uses the trimmed reading.
// - The office code `LLES_URAD` carries an ORP code with the flag +200000.
//   The writer of `LES_URAD` reads the program-wide cadastral mode, which it
//   leaves upper-cased and without blanks; an empty or unknown mode changes
//   nothing.
// - The three sets of protection codes are of one class, so an object file
//   cannot tell their set children apart: the codes travel in their joined
//   forms (`EVL_KOD`, `NPP_KOD`, `NPR_KOD` and their "/" and exchange forms).
// - `M_TEZ_PROC` and `ODVOZ_TEZ` read by name give the derived readings
//   `GetM_TEZ_PROC` (-1, not filled, reads as `PROC_HS`) and `GetODVOZ_TEZ`;
//   their writers store the fields as given. An object file keeps the stored
//   percentage (-1 stays -1) and no removal class.
// - Writing a second or third special status makes the statuses before it,
//   with "0" as placeholders, only for a text that is not empty.
// - The stand's code lists (categories, special statuses, organisational
//   levels) are rewritten whole from their joined texts: the rows replaced
//   are freed, never moved into the twin sets, and the stores keep theirs.
//   The same holds for the clean-ups of the protection codes (entries 0,
//   superseded special statuses) and every whole-compartment operation:
//   what they remove is destroyed. A stand's element copy carries no
//   organisational-level rows, although its level codes are streamed.
// - Writing the joined protection text `OCHR_PRIR` sets all eleven codes;
//   a kind the text lacks is cleared. A prefix matches only at the start of
//   an item ("; " before it), so "PR:" never matches inside "NPR:".
// - The fill-ins from the per-stand tables read the tables the code-list
//   facade holds (a missing one raises). Their ladder goes element, stand,
//   sub-compartment, compartment, general (compartment 0); the narrowing,
//   joins and collectors leave their last range applied, the fill-ins of
//   the separate tables cancel theirs, the combined table KATEGPOR keeps
//   its last range. A small-integer ID ends the element ranges at 30999;
//   the stand-wide ranges let its range error reach the caller. The answer
//   "Ano všem" to the protection change question holds for the whole run.
// - The prevailing SLT, LT and LVS of a stand or compartment are tallied
//   over the stand groups' areas in set order, ties to the value met first;
//   a group without SLT or LT lends its area to the next new value. The
//   SLT names of non-stocked and other-land rows and the LT, LVS and PLT
//   exchange forms fall back on them (stand first, then compartment).
// - The owner transformation hands a compartment's rows to its
//   sub-compartments only while it runs: every sub-compartment's
//   `TransforDleMajiteleMN` reads none afterwards, also after a stop for a
//   missing sub-compartment; the rows stay in the unit's set.
// - Merging stand groups frees the emptied groups (the store keeps their
//   rows); the storeys of a merged group are appended from its last to its
//   first.
// - A species row reports a current increment above 999 once, on the
//   first read that meets it.
// - The whole-compartment completions walk as PruchodOddeleni.h says: each
//   set's size read once, so what they add is not visited; what they
//   remove is destroyed. They set no edit marks, except DoplnBarvy on the
//   storeys and afforestation rows it marks blue; where a mark a completion
//   names is not in the element's mark list, the write changes nothing.
//   Thinning and tending areas that a felling area larger than the group's
//   would make negative are held at 0 (with their volumes) and reported.
// - The deleting operations walk so that none is skipped: the index moves
//   past kept elements only and the count is read at every step.
//   Merged non-stocked, other-land and other-area rows add their stored
//   areas as stored (not their rounded readings). The recomputations that
//   take stocks or stocking per hectare of a storey pass a storey of area 0
//   in a group that has an area; other divisions by an area of 0 raise.
// - Every lookup of a storey's management set in the code list (`RadekHS`)
//   moves that list's cursor: to the row found, or to none.
// - Rebuilding sub-compartments from stands puts each stand into its new
//   sub-compartment before the old one is destroyed, so it survives with
//   two owners for a moment and one afterwards.
//
// The bodies: E_LesOdd.cpp (elements and their child sets),
// E_LesOddVlastnosti.cpp (published properties), E_LesOddMnoziny.cpp (the
// typed sets), E_LesOddPole.cpp (row table, multi-valued rows, description
// texts), E_LesOddPlochy.cpp (areas and afforestation), E_LesOddProbirky.cpp
// (thinning of species rows), E_LesOddZasoby.cpp (growing stock, storey
// volume sums and subtree totals), E_LesOddNazvy.cpp (code-list names, code
// readers, site index and forest-type derivations).
// Storey areas and measures: E_LesOddPlochyEtazi.cpp (storey areas, shares
// and stocking after a change of the group's area), E_LesOddZasahy.cpp
// (stand-group measures), E_LesOddMzd.cpp (clearings and the share of
// soil-improving species). A change of a group's area reaches the storeys
// by their change flags, set from the colour marks or from the areas
// before the change; a hand-entered (blue) value is overwritten only after
// a question, whose answers "for all" last the whole run (model session).
// Exchange forms and edits: E_LesOddVymena.cpp (exchange forms, normalising
// accessors, office codes, special statuses, multi-valued fields),
// E_LesOddUpravyEtaze.cpp (storey edits and cancellations).
// Stand lists and protection: E_LesOddKategorie.cpp (the stand's category,
// status and level lists), E_LesOddOchrana.cpp (nature-protection codes).
// Storey tests, texts and completions: E_LesOddTestyEtazi.cpp (storey tests,
// row ordering, the first stand), E_LesOddTexty.cpp (print and
// plan-of-care texts), E_LesOddDoplneni.cpp (completions, description
// records, increments and short texts), E_LesOddTransformace.cpp (owner
// transformation, stand letters, lookups, group merging).
// Whole-compartment completions: PruchodOddeleni.h (the walk they share),
// E_LesOddDavkyPlosne.cpp (stands and area elements, parcel parts, empty
// rows), E_LesOddDavkyEtaze.cpp (storeys, species and afforestation rows).
// Whole-compartment deletions, repairs and recomputations:
// E_LesOddDavkyMazani.cpp, E_LesOddDavkyOpravy.cpp,
// E_LesOddDavkyPrepocty.cpp. Ageing: E_LesOddDavkyStarnuti.cpp. Selection
// filters: E_LesOddDavkyVyber.cpp, with the regulation's shares and species
// by target management set in MzdDleCilovehoHS.h.
#pragma once

#include "forest_base/ELesObec.h"

#include <QStringList>
#include <QVarLengthArray>

#include <array>
#include <cstdint>
#include <vector>

class TCiselKruvo;
class TRadekLHEvidenceMN;
class TVelanRSH;
class TMujTFDQueryTTable;
class TKodPlochaMN;
enum class TSeznamFasady : int;
class Tmajetky;
class TTransforDleMajiteleMN;

class TKategorie1MN;
class TZvlStMN;
class TOrg_UrovenMN;
class TNasobny_VlastnikMN;
class TNasobny_LongIntMN;
class TOddeleniMN;
class TMajitelMN;
class TPoskozeniMN;
class TZalesneniMN;
class TDilecMN;
class TPorostMN;
class TBezlesiMN;
class TJinyPozemekMN;
class TOstatniMN;
class TPorostniSkupinaMN;
class TEtazMN;
class TCastParcelyMN;
class TDrevinaMN;
class TFPole;
class TRadekPole;
class TPoskozeni;
class TDilec;
class TOddeleni;
class TMajitel;
class TPorost;
class TPorostniSkupina;
class TEtaz;
class TDrevina;
class TZalesneni;
class TBezlesi;
class TJinyPozemek;
class TOstatni;
class TKategorie1;
class TZvlSt;
class TOrg_Uroven;
class TCastParcely;
class TLesniPlosnyPrvek;
class TRadekLHEvidence;
class TOwPopisTextMN;

// The rule by which the required share of soil-improving and stabilising
// species is filled.
enum TZpusobVyplneniPovinnehoMZD : uint8_t { normalne, dleMervany, dlePelunky2011 };

// Whether a storey's rows take their stock from the shares, directly, or
// both.
enum TZpZadZasEt : uint8_t { jenZast, JenPrimo, ZastIPrimo };
inline constexpr const char* TZpZadZasEtNames[] = {"jenZast", "JenPrimo", "ZastIPrimo"};
inline constexpr TTypeInfo TypeInfo_TZpZadZasEt = EnumTypeInfo("TZpZadZasEt", TZpZadZasEtNames);

// How a species row's stock was entered (stored as the ordinal's digit in
// ZPZADZAS); dleVyb_LesSmrkovin is read from the stand, dleNevim stands for
// any other entry.
enum TZpZadZas : uint8_t { dleZast, dleVsHA, dleVsCel, DleKmenu, DleKrZak, dleZastVolne,
                           dleVyb_LesSmrkovin, dleNevim };
inline constexpr const char* TZpZadZasNames[] = {"dleZast",  "dleVsHA",      "dleVsCel",
                                                 "DleKmenu", "DleKrZak",     "dleZastVolne",
                                                 "dleVyb_LesSmrkovin", "dleNevim"};
inline constexpr TTypeInfo TypeInfo_TZpZadZas = EnumTypeInfo("TZpZadZas", TZpZadZasNames);

// How a species row's thinning was entered: by percentage, by volume per
// hectare, by total volume.
enum TZpZadTV : uint8_t { TVDleProc, TVDleHA, TVDleCEL };
inline constexpr const char* TZpZadTVNames[] = {"TVDleProc", "TVDleHA", "TVDleCEL"};
inline constexpr TTypeInfo TypeInfo_TZpZadTV = EnumTypeInfo("TZpZadTV", TZpZadTVNames);

// The thinning percentage of the stand rules (species code, stocking, age,
// share, rest share, absolute site index, edaphic letter, admixture switch),
// which the rules install at their start-up. Without it a species row's
// computed thinning raises `Exception`.
using TSpoctiProcentoTV = int32_t (*)(const QString& drevina, int32_t zakmeneni, int32_t vek,
                                      int32_t zastoupeni, int32_t zbytek, int32_t bonitaA,
                                      QChar edafickaKategorie, bool zasetrovatPrimesi);
void SetSpoctiProcentoTV(TSpoctiProcentoTV fn);

// The management set that the regional management-set tables propose for a
// storey (the stand rules, installed at their start-up through
// `SetNavrhHSdleKolvin`): by the session's choice of method, or by the older
// method when `stara`. Without it the proposal is empty.
using TNavrhHSdleKolvin = QString (*)(TEtaz* etaz, bool stara);
void SetNavrhHSdleKolvin(TNavrhHSdleKolvin fn);

// The row of the management-set code list whose CISLO_HS is the storey's
// HS, made the list's current element; the cursor is cleared when no row
// matches. None without a code-list container.
class TCisHs;
TCisHs* RadekHS(TEtaz* etaz);

// The table stock of the forest elements' whole-tree walk: a species row
// stores its computed yield-table stock into ZAS_TAB_HA (with bark) and
// answers true; any other element answers false. The model's start-up
// installs it through `SetTabulkovaZasobaDreviny`.
bool UlozTabulkovouZasobuDreviny(TObecnyLesniPrvek* prvek);

// The growing stock of a yield key: the "ZASOBA" of the row whose "TVL" is
// the key, blanks removed ("0" when nothing is left); -1 when the key is
// missing or the column is no whole number.
int32_t DejZasobuDleTVL(TMujTFDQueryTTable tabulka, const QString& klic);

// ---- elements ----

// Every plan element: it can hold category, special-status and
// organisational-level rows with their twin sets.
class TLesniPrvek : public TObecnyLesniPrvek {
    LHP_CLASS(TLesniPrvek, TObecnyLesniPrvek)
public:
    TLesniPrvek();
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FKontrolaP0110 = 0;  // result of the area check P0110
    bool FJeNactenCely = true;   // the element has been loaded whole

    TKategorie1MN* GetKategorie1MN();
    // The category set of an element that may be none (none then).
    static TKategorie1MN* GetKategorie1MN(TLesniPrvek* prvek);
    TKategorie1MN* GetSmazanyKategorie1MN();
    TZvlStMN* GetZvlStMN();
    TZvlStMN* GetSmazanyZvlStMN();
    TOrg_UrovenMN* GetOrg_UrovenMN();
    TOrg_UrovenMN* GetSmazanyOrg_UrovenMN();

    // The general element copy, run with the bark switch off: the copy
    // keeps the stored volumes whatever the switch.
    TObecnyLesniPrvek* KopieElementu() override;
    // Whether a twin set of deleted children holds an element: here those of
    // the stand rows, in each class also those of its own child sets. A twin
    // set never made counts as empty and is not made by the reader.
    bool GetMaSmazany() override;
    // Marks the element edited and, by class, part of its subtree (never
    // stand rows, parcel parts or elements in twin sets).
    virtual void NastavBylEditovan();

    // Whether `e` is one of the element's twin sets of deleted children (a
    // set that a `Smazany...` reader has taken).
    bool JeMnozinaSmazanych(TElement* e);
    // The children as the plan's sums count them, in order: the members of
    // every child set, any other child itself. The twin sets of deleted
    // children are left out, so a deleted child no longer counts.
    std::vector<TElement*> PocitaneDeti();

    // Totals over the subtree, the element itself first (E_LesOddZasoby.cpp):
    // Round of the sum of a storey value; children deleted into twin sets
    // no longer count.
    int32_t SoucetPodstromu(const QString& vlastnost);
    int32_t GetPOCET_KMENUCelkem();
    int32_t GetVYCETNI_ZAKLADNACelkem();
    int32_t GetTVybCelkem();
    int32_t GetTL8_16Celkem();
    int32_t GetTL16_24Celkem();
    int32_t GetTL24_36Celkem();
    int32_t GetTL36_52Celkem();
    int32_t GetTL52_72Celkem();
    int32_t GetTL72_plusCelkem();
    int32_t GetZasobaCelkem();
    int32_t GetHektarovaZasobaCelkem();
    int32_t GetSouseCelkem();
    int32_t GetTezbyVychovne();
    // Felling and thinning totals, each rounded, added.
    int32_t GetTezbyCelkem();
    QString GetCisla_Tel();

    // Code-list names (E_LesOddNazvy.cpp): the name of row `radek` of the
    // name table, looked up in the element's code-list facade; failures
    // answer in the text ("*zz1*", "*zz2*" ... + code).
    QString NazevZCiselniku(int32_t radek);
    // Publishes the rows of the name table that belong to class `trida`.
    static void PridejNazvyKodu(PropertyTableBuilder& p, const TClass* trida);
    // Exchange forms and multi-valued fields (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    // The unit's code-list container reached through the owner chain.
    TCiselKruvo* GetciselKruvo();

protected:
    // The set held in `pole`; on first read a loaded orphan of `trida` (see
    // the header comment) or a new set of `trida`, added as a child.
    // `jenJedenPrvek` makes the set keep one element.
    TLesniMnozina* PodrizenaMnozina(TSlabyOdkaz& pole, const TClass* trida, bool jenJedenPrvek = false);
    // The one child of exactly class `trida` that no field holds; none when
    // there is no such child or more than one.
    TLesniMnozina* OsirelaMnozina(const TClass* trida);
    // Records `mnozina` as held by `pole` (and as no orphan any more).
    void DrzMnozinu(TSlabyOdkaz& pole, TLesniMnozina* mnozina);
    bool JeDrzenaMnozina(TElement* e);
    // PodrizenaMnozina for a twin set of deleted children, which it records
    // as such.
    TLesniMnozina* MnozinaSmazanych(TSlabyOdkaz& pole, const TClass* trida);

private:
    TSlabyOdkaz FKategorie1MN;
    TSlabyOdkaz FSmazanyKategorie1MN;
    TSlabyOdkaz FZvlStMN;
    TSlabyOdkaz FSmazanyZvlStMN;
    TSlabyOdkaz FOrg_UrovenMN;
    TSlabyOdkaz FSmazanyOrg_UrovenMN;
    // Most elements hold one to four sets: their references live in the
    // element, without a block of their own for each element read.
    QVarLengthArray<TSlabyOdkaz, 4> drzeneMnoziny_;
    std::vector<TSlabyOdkaz> smazaneMnoziny_;
};

// A composite element (unit, owner, compartment, sub-compartment, stand)
// with a row table for area sums.
class TLesniSlozenyPrvek : public TLesniPrvek {
    LHP_CLASS(TLesniSlozenyPrvek, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FPocetRadku = 0;      // rows of the table in use
    int32_t FAktualniRadek = 0;   // number of the current row

    // The row table, made with its 40 rows on first use as a child element.
    TFPole* GetPole();
    // Row n (1 to the number of rows) of the row table.
    TRadekPole* Radek(int32_t n);
    // Thinning and tending areas of the storeys aged 40 or less in the
    // subtree, deleted children left out (E_LesOddZasoby.cpp).
    double GetVychovaDo40let();
    int32_t GetPoradiAktualnihoVyuziti() { return FAktualniRadek; }
    void SetPoradiAktualnihoVyuziti(int32_t v) { FAktualniRadek = v; }
    // A row of the table for use, made when the table has none left
    // (E_LesOddPlochy.cpp).
    TRadekPole* RadekKZapisu(int32_t n);

    // Area sums of the subtree, ha (E_LesOddPlochy.cpp). The twin sets of
    // deleted children do not count.
    // Stocked area: Plocha of the stand groups, the running sum rounded to
    // 0.01 (halves to even) before each addend, the last addend unrounded.
    double GetPorostniPuda();
    // The same over the stored Vymera of the stand groups.
    double GetPorostniPuda_V();
    double GetPlochaBEZLESI();
    double GetPlochaOSTATNI();
    double GetPlochaLesnichPozemku();
    // Stand groups, non-stocked and other-land rows, plainly added.
    double GetPlochaPUPFL();
    double GetVymeraPUPFL();
    // PlochaPUPFL - PlochaLesnichPozemku; may be negative.
    double GetPlochaJinychPozemku();
    // Rebuilds the table as the areas of the 17 land-use classes of the
    // subtree (rows 1 to 17).
    void SectiPlochyDleVyuziti();
    // Rebuilds the land-use table; the area of the current row (0 for a
    // row outside the 17).
    double GetPlochaVyuziti();

    // ---- storey areas (E_LesOddPlochyEtazi.cpp) ----
    // Sets PouzivatPlochuJakoVymeru of the element and of every element
    // below it that has the field.
    void SetPouzivatPlochuJakoVymeruUVsech(bool v);

private:
    TSlabyOdkaz FPole;
};

// The forest management unit, root of the plan tree. Held unnamed, so the
// forest elements below find it under its class name "TLHC".
class TLHC : public TLesniSlozenyPrvek {
    LHP_CLASS(TLHC, TLesniSlozenyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FLHC_KOD = 0;
    int32_t FLHC_KOD_ID = 0;  // with LHC_KOD, names a unit in the SQL-server store
    QString FLHC_NAZ;
    QString FLHP_OD;  // validity of the plan, also LHO_...
    QString FLHP_DO;
    QString FPUVOD_DAT;
    QString FHVOZD_KOD;
    int32_t FETAT_TO = 0;  // allowable cuts, m3
    int32_t FETAT_TV = 0;
    int32_t FETAT = 0;
    QString FLHP_DEZ;
    int32_t FETAT_TVYB = 0;
    QString FLHP_Z_OD;
    QString FLHP_Z_DO;
    QString FLHP_Z_DEZ;
    int32_t FTEZ_PROC = 0;
    int32_t FNOR_PAS = 0;
    int32_t FLHC_PN_PRO = 0;
    int32_t FLHC_IND = 0;
    int32_t FLHC_IND_TV = 0;
    int32_t FLHC_IND_TO = 0;
    int32_t FLHC_MAX = 0;
    QString FLHP_LIC;
    QString FLHP_Z_LIC;
    double FMVYCH_DO40 = 0;  // areas of tending up to the age of 40, ha
    double FVYCH_DO40 = 0;
    int32_t FLHP_NEZDAR = 0;
    QString FKU_DATUM;
    // Taken from the program-wide settings by the data-store module.
    TZpusobVyplneniPovinnehoMZD FZpusobVyplneniPovinnehoMZD = dlePelunky2011;
    bool FVerzeProPark1 = false;  // edition switches
    bool FVerzeProSLPSmrkovin = false;
    bool FVerzeProVelan = false;
    bool FVerzeProSkalovec = false;
    QString FLHO;  // "A" for a plan of the LHO kind
    bool FExportProQRD = false;

    // Both keep one element at a time.
    TOddeleniMN* GetOddeleniMN();
    TMajitelMN* GetMajitelMN();
    // The unit's management register, attached by the forest-unit context;
    // none until then. Not owned.
    TRadekLHEvidenceMN* GetRadekLHEvidenceMN();
    void SetRadekLHEvidenceMN(TRadekLHEvidenceMN* v);

    // Current compartment and owner as they are; none without one.
    TOddeleni* GetOddeleni();
    TMajitel* GetMajitel();
    // The institute code, "0" when it is empty.
    QString GetHVOZD_KOD();

    // The current-element chain from the unit down (E_LesOddNavigace.cpp).
    // ...Vzdy: every level read with the always-reading, which creates a
    // missing element named with the set's prefix and "Vzdy"; ...VzdyN: the
    // own level takes its first element before it creates one; ...kdyzJe:
    // nothing is created, none as soon as a level is empty, and a level
    // without a current element makes its last one current. A compartment
    // that the unit holds without a cursor becomes current: the always-
    // reading never replaces (and so frees) the loaded compartment.
    TOddeleni* GetOddeleniVzdy();
    TOddeleni* GetOddeleniVzdyN();
    TDilec* GetDilecVzdy();
    TDilec* GetDilecVzdyN();
    TPorost* GetPorostVzdy();
    TPorost* GetPorostVzdyN();
    TPorostniSkupina* GetPorostniSkupinaVzdy();
    TPorostniSkupina* GetPorostniSkupinaVzdyN();
    TBezlesi* GetBezlesiVzdy();
    TJinyPozemek* GetJinyPozemekVzdy();
    TOstatni* GetOstatniVzdy();
    TKategorie1* GetKategorieVzdy();
    TKategorie1* GetKategorieVzdyN();
    TZvlSt* GetZvlStVzdy();
    TZvlSt* GetZvlStVzdyN();
    TEtaz* GetEtazVzdy();
    TDrevina* GetDrevinaVzdy();
    TDrevina* GetDrevinaVzdyN();
    TZalesneni* GetZalesneniVzdy();
    TZalesneni* GetZalesneniVzdyN();
    TRadekLHEvidence* GetRadekLHEvidenceVzdy();
    TPoskozeni* GetPoskozeniVzdy();
    TOddeleni* GetOddeleniKdyzJe();
    TDilec* GetDileckdyzJe();
    TPorost* GetPorostkdyzJe();
    TPorostniSkupina* GetPorostniSkupinakdyzJe();
    TBezlesi* GetBezlesikdyzJe();
    TJinyPozemek* GetJinyPozemekkdyzJe();
    TOstatni* GetOstatnikdyzJe();
    TKategorie1* GetKategorieKdyzJe();
    TZvlSt* GetZvlStkdyzJe();
    TEtaz* GetEtazkdyzJe();
    TDrevina* GetDrevinakdyzJe();
    TZalesneni* GetZalesnenikdyzJe();
    TPoskozeni* GetPoskozenikdyzJe();
    // PorostniSkupinakdyzJe, else the first area element of PorostVzdy.
    TLesniPlosnyPrvek* GetPorostniSkupinakdyzJeNeboPrvniLesniPrvek();
    // The last stand of the current compartment: the last stand of the last
    // sub-compartment that has one.
    TPorost* GetposledniPorost();
    // The current stand group; else the last group of the current stand;
    // else the last group of the last stand that has one, searched from the
    // end of the current compartment.
    TPorostniSkupina* GetPosledniPorostniSkupina1();

    // Exchange forms (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    // LHC_KOD, or for an export to the enterprise store (or from it) the
    // code that the program's conversion table pairs with it; a failed
    // conversion is reported and gives LHC_KOD.
    int32_t GetLHC_KOD_XML();
    void SetLHC_KOD_XML(int32_t v) { FLHC_KOD = v; }
    int32_t GetETAT_TO_XML();
    void SetETAT_TO_XML(int32_t v) { FETAT_TO = v; }
    int32_t GetETAT_TV_XML();
    void SetETAT_TV_XML(int32_t v) { FETAT_TV = v; }
    QString GetMVYCH_DO40_XML();
    void SetMVYCH_DO40_XML(const QString& v);
    QString GetVYCH_DO40_XML();
    void SetVYCH_DO40_XML(const QString& v);
    // "A" when the text is "A" (blanks and letter case aside), else "N".
    void SetLHO(const QString& v);

private:
    TSlabyOdkaz FOddeleniMN;
    TSlabyOdkaz FMajitelMN;
    TSlabyOdkaz FRadekLHEvidenceMN;
};

// An owner of the unit. The personal fields are published with the prefix
// b (the code bbKOD with two).
class TMajitel : public TLesniSlozenyPrvek {
    LHP_CLASS(TMajitel, TLesniSlozenyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FMAJ_DRUH = 0;
    QString FMAJ_KOD;
    QString FLV;
    int32_t FTEZB_MAX = 0;
    QString FRodneCis;
    QString FJmePrijm;
    QString FICO;
    QString FObchodJm;
    QString FZastupce;
    int32_t FAdrPSC = 0;
    QString FAdrObec;
    QString FAdrUlice;
    QString FAdrCDomu;
    QString FObec;
    QString FOstatni;
    int32_t FbKOD = 0;
    int32_t FDOPLKOD = 0;
    QString FCISJEDN;
    QString FDATVYDANI;
    QString FUZIVATEL;
    QString FZADATEL;
    QString FCISORG;
    QString FODB_SPR;
    QString FNAJDATE;
    QString FNAJPLAT;
    QString FCJ_ROZHOD;
    QString FNAHRADA;
    QString FPOZN;
    QString FUZIV;
    QString FDOHODA;

    TOddeleniMN* GetOddeleniMN();
    TOddeleni* GetOddeleni();
    TLHC* OwnerLHC();
    // The owner's register record, set by the forest-unit context. Not owned.
    Tmajetky* GetMajetky();
    void SetMajetky(Tmajetky* v);

private:
    TSlabyOdkaz FOddeleniMN;
    TSlabyOdkaz FMajetky;
};

// A compartment.
// Its `Puvodni_oznaceni` starts as "-1": a compartment never counts as
// newly created.
class TOddeleni : public TLesniSlozenyPrvek {
    LHP_CLASS(TOddeleni, TLesniSlozenyPrvek)
public:
    TOddeleni();
    static void DeclareProperties(PropertyTableBuilder& p);
    // ---- prevailing forest-type group, forest type and vegetation zone by
    // the area of the stand groups, ties to the value met first; empty (0)
    // without groups (E_LesOddLesniTyp.cpp) ----
    QString Prevladajici_SLT();
    QString Prevladajici_LT();
    int32_t Prevladajici_LVS();

    bool FchybaVTransformaci = false;  // the owner transformation failed here
    bool FUlozeno = false;             // read by the forest-unit context only
    int32_t FODD = 0;                  // the compartment number

    // None, after the message "Chyba v dílecMN" with the step reached, when
    // the set cannot be made.
    TDilecMN* GetDilecMN();
    TDilecMN* GetSmazanyDilecMN();
    // The current sub-compartment as it is; none without one.
    TDilec* GetDilec();
    TLHC* OwnerLHC();
    // Sub-compartment at index i of the set, the cursor left alone.
    TDilec* GetIDilec(int32_t i);
    // The sub-compartment named "DIL " and the designation (letter case
    // ignored); none. The cursor is left where it was.
    TDilec* DilecJmenem(const QString& oznaceni);
    // Stores the number and names the compartment after it in its set.
    void SetODD(int32_t v);
    void NastavBylEditovan() override;
    bool GetMaSmazany() override;
    // Moves the sub-compartment into the twin set (a compartment never
    // counts as newly created).
    void PresunDoSmazDilec(TElement* dite);
    // A new compartment, owned by nothing, with copies of the
    // sub-compartments down to the damage rows; it counts as newly created.
    TOddeleni* KopieOddeleni();

    // ---- storey areas and stand-group measures of the whole compartment
    // (E_LesOddPlochyEtazi.cpp, E_LesOddZasahy.cpp): each runs the stand
    // group's or the storey's rule on every one of them, in set order ----
    void nastavZdaMenitPlochy();
    void NastavBarvynaMenitVse();
    void NastavZdaMenitPodleBarev();
    void doplnPodil_TO_P();
    void VlozPlochyZasahu_P0135();
    void Nuluj_P0135();
    void SmazVsechnyZasahy();
    void ZrusZalesneniATezby();
    void smazCisloTel();
    // The owning unit's code and name; 0 and empty without one
    // (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    int32_t GetOwnerLHC_KOD();
    QString GetOwnerLHC_NAZ();
    // Compartment operations that the loaders call, and the identifier from
    // the organisational levels (E_LesOddKategorie.cpp,
    // E_LesOddOchrana.cpp, E_LesOddDoplneni.cpp).
    // 0 without a sub-compartment or a stand in the first one; else the
    // levels of the first stand of the first sub-compartment as
    // level 1 * 10^6 + level 2 * 10^3 + level 3 (in a unit whose data come
    // from the old data sets: level 1 alone).
    int32_t Id_z_Orgur();
    // The stand operation of the same name for every stand, in order.
    void SmazNulyVNasOchrPrir();
    void SmazZruseneStatutyOchPrir();
    // ---- the batch operations below reached by their names, as the
    // framework reaches any operation (E_LesOddDavkyJmenem.cpp): each is a
    // write-only action property of the operation's name ----
    static void DeclareDavky(PropertyTableBuilder& p);
    // The setter behind the action of an operation without parameters: it
    // runs the operation whatever the value assigned.
    template <void (TOddeleni::*Davka)()>
    void SpustDavku(bool)
    {
        (this->*Davka)();
    }
    // ---- whole-compartment completions (E_LesOddDavkyPlosne.cpp: stands
    // and area elements; E_LesOddDavkyEtaze.cpp: storeys, species and
    // afforestation rows). Each walks the compartment as PruchodOddeleni.h
    // says; messages are shown when the walk reaches the element, nothing
    // is asked, and only DoplnBarvy marks elements edited ----
    // CIL_HS of every group from its storeys' CIL_HSzHS_TVL or CIL_HSzHS;
    // the last storey decides.
    void VypCIL_HSzHS_TVL();
    void DoplnCIL_HSzHS();
    // PRIB_VZD of every group with storeys: the yield key's stock of the
    // table with bark as for spruce (-1 for a missing key stays -1).
    void VypZasobaDleTVL(TMujTFDQueryTTable VTB_ZasTVL);
    // TER_TYP of every group from the second character of LT.
    void DoplnTer_typDleLT();
    // Terenni_skupina from the number in TER_TYP, by the standard or the
    // spruce-forest table.
    void DoplnTskZTerTyp(bool VerzeProSLPSmrkovin);
    // DAN "N" in stands of main category 10 outside threat zones A and B,
    // else "A".
    void DoplnDanDleKat();
    // Replaces the old-designation mark of PSK_TEXT by StareOzn.
    void DoplnStareOznDoPSK_text();
    // Texts from a table keyed on ODD, DIL, POR (and PSK); an unmatched
    // element is reported and passed.
    void DoplnTextyPORiPSK(TMujTFDQueryTTable tbUlmar);
    void DoplnTextyPOR(TMujTFDQueryTTable tbUlmar);
    // LVS, SLT and LT of area elements from the forest type and the
    // prevailing values; a blue mark is kept unless `menitModre`.
    void DoplnLVS(bool menitModre);
    void DoplnSLTDoBZLJP(bool menitModre);
    void DoplnLTDoBZLJP(bool menitModre);
    // The office of every area element from its cadastral code; the tables
    // are not read.
    void DoplnORPdleKU6(TMujTFDQueryTTable Tb9_6Win, TMujTFDQueryTTable tbKU6, TMujTFDQueryTTable tbObce6);
    // Category and special-status rows of every stand from the per-stand
    // tables or the stand-table columns (DoplnovatKtgZvlOchrZeSamostTabulek).
    void DoplnKateg();
    void DoplnZvlST();
    void DoplnZvlSTBezSmazaniModrych();
    void DoplnZvlSTBezSmazaniVsech();
    void Dopln10kdeNeniKategorie();
    void DoplnTxtPlanPeceDoCHKO();
    void DoplnOchranuProBorovinu();
    // The stand operations of the same names, on every stand.
    void DoplnPoznamkuDleKategPor();
    void DoplnOchrPrir();
    void DoplnOchrPrirJenBzlJineOst();
    void DoplnOchrPrirText();
    void DoplnPLTzLT();
    void DoplnPLTzLTAbyVyhovelPulcak();
    void DoplnCIL_HSzLT();
    void DoplnOlH_DleTb_Majetky();
    // Every stand group, non-stocked and other-land row gets a current
    // parcel part: the first one, or a new one when it has none.
    void DoplnCastParcely();
    // One empty element in every empty non-stocked, other-land, other-area,
    // species, afforestation and damage set.
    void DoplnDrevineRadkyDoHolin();
    // Storeys, species and afforestation rows.
    void DoplnPodleZjistZasob();
    void DoplnVymlDub();
    void DoplnImisVelan();
    void DoplnImisVelan1();
    void DoplnImisVelan2();
    void DoplnImisVelan3();
    void DoplnCBPdoFDR_CBP();
    void DoplnMZDDleHS();
    void DoplnMZDDleHSkde999aNeniModre();
    void DoplnMZDKdeNeni();
    void DoplnMZDvOchrAtypech();
    void DoplnMZDSpecialne();
    // Adds each storey's pair of HS and LT to the unit's MZD rows, sorted.
    void VyberMzdHsLTADoplndoMZDHospSoubMN();
    // Entry methods from the blue marks, and the marks from the methods.
    void DoplnZpZdPodleBarev();
    void DoplnBarvy(bool& konfliktVBarvach);
    // Thinning values of the species rows of interventional storeys from a
    // table keyed on ODD, DIL, PSK, ETAZ and DR_ZKR.
    void DoplnTVdleUlmar(TMujTFDQueryTTable tbUlmar);
    void PlHolinyDoZalesneni();
    void PlTezbyDoZalesneni();
    // Thinning and tending areas from the group's area and the felling
    // area; a negative result is held at 0 and reported.
    void doplnPlochyProbirek();
    // Completions, the first stand, row counts and description records
    // (E_LesOddTestyEtazi.cpp, E_LesOddDoplneni.cpp).
    void NastavNeboVytvorPrvniPorost();
    void NastavNeboVytvorPrvniPorost1();
    void DoplnBezlJinOSTKdyzNeni(const QString& dil, const QString& por, const QString& kod);
    void DoplnPorSkupBezlJinOSTKdyzNeni(const QString& dil, const QString& por, const QString& kod);
    void doplnTLHPopisyPorostu(TOwPopisTextMN* texty);
    int32_t pocetSkupBzlJpOst();

    // ---- whole-compartment deletions and clean-ups
    // (E_LesOddDavkyMazani.cpp). A deleted element is destroyed: it leaves
    // its set, never enters a twin set, and the store keeps its row ----
    // Clears the urgency and count of a thinning planned as "1" once
    // without any area or volume.
    void SmazPrazdneTV();
    // Thinning volumes of storeys whose harvest removal is "D", with the
    // stands and storeys each operation spares.
    void SmazKubikyVProbirkachVcetnePtObl();
    void SmazKubikyVProbirkachMimoPtObl();
    void SmazKubikyVProbirkachMimoZvlST7azaroven56();
    void SmazKubProbKdyzProcTO();
    void SmazKubikyVProbirkachNad40();
    void SmazKubikyVTezbeObnovni();
    void SmazID_TOaID_TV();
    void SmazTO_NALiTV_NALKdeNeniPlocha();
    void Smaz0TO_NALi();
    void SmazTezbyDedukNad80();
    void SmazMZD();
    // Placeholder groups ("XXX", "VV") and storeys ("XXX", "XX").
    void SmazXXXvv();
    // Storeys without thinning and felling volumes, then empty groups.
    void SmazEtazeKdeNejsouKubikyTezby();
    void smazprazdneZalesneni();
    // Stands that hold nothing but other areas, then empty
    // sub-compartments.
    void smazDilceaPorostzKdeJsouJenOstatni();
    void SmazSedaBezlesiJPaOst();
    void SmazBezlesiJPaOst();
    // Merges the non-stocked, other-land and other-area rows of a stand
    // that share number and cadastral area; the first row keeps the sums.
    void SectiBezlesiaJP();
    int32_t pocetBeslesiaJP();
    // Stocks and thinnings reduced by fixed factors.
    void UberZasobyvZone2AB();
    void UberZasobyvZone2C();
    void UberProbirky();
    // Leading zeros out of the designations of groups and storeys.
    void UberNulyVPSK();
    void Uber0vOznPSK();

    // ---- whole-compartment repairs of texts, codes, designations,
    // structure and management sets (E_LesOddDavkyOpravy.cpp) ----
    void NahrazeniTextu(const QString& nahrazovany, const QString& cimNahradit);
    void MajitelNa9Mist();
    void UpravORG_UROVEN3NaJednoMisto();
    // LES_OBL "10" for the compartments of that natural forest region.
    void opravLesniOblastDleOddeleni();
    void PorostyDleDilcu();
    // One sub-compartment per stand of the first sub-compartment, named
    // after the stand; the first refuses a compartment with several.
    void vytvorDilceDlePorostu();
    void doplnDilceKPorostum();
    void zmen9KUdle3q2002(TMujTFDQueryTTable tb2001ku3q852);
    // Six-digit cadastral codes and the offices from the conversion table;
    // OddVPoradku false when a code is not in it.
    void OpravKU9Na6aDoplnORP(TMujTFDQueryTTable Tb9_6Win, TMujTFDQueryTTable tbKU, TMujTFDQueryTTable tbObce,
                              bool& OddVPoradku);
    // Management sets and their values from the management-set code list.
    void UpravHSdleKolvin();
    void Uprav_Obm_ObnD_PocObn_Kolvin();
    void UpravHosp_zp_dleHSKolvin();
    void OpravDuvodTez0Ml80LetNa4a6();
    void UpravPOC_OBNOVYna1();
    // Clean-ups of plans imported for particular customers.
    void OpravBrusnicu();
    void OpravTresnaku1();
    void OpravLipnika();
    // Shows the largest count of protection print lines when above 0.
    void maxOCHR_PRIR_pocet_RadkuProTisk();

    // ---- whole-compartment recomputations of areas, stocks, fellings and
    // thinnings (E_LesOddDavkyPrepocty.cpp) ----
    void SrovnejDrevinyPodleZastoupeni();
    void SrovnejZalesneniPodleZastoupeni();
    void PlVychEtaz();
    void prepoctiETAZ_PPzPSK_PdleQRD();
    // Stocks of storeys that do not cover their whole group; a storey of
    // area 0 is passed where its area would divide.
    void prepoctiDR_ZAS_HA();
    void prepoctiDR_ZAS_CEL();
    void prepoctiPodil_EtAEtaz_PS();
    void UJednoEtPSKDejPodil100aPlochuEtRovnouPSK_P();
    void prepoctiPodil_ET_parcPl_ZakmNaPS_ET();
    void prepoctiPodil_ET_parcPl_ZAS_CEL_NaPS_ET();
    void NastavPlochyNa1Ha();
    void OpravBonity();
    void OpravProbirky100();
    // Felling and thinning areas close to the group's area take it.
    void OpravTezbyCele();
    void OpravTezbyDrBile();
    void ZasobyZeZastAZakm();
    void DopTVvsude();
    void DoplnPocitaneZakmeneniIntVsude();
    void OpravTVDreviny();
    void DoplnNoveTabulky();
    void SrovnejDR_ZAS_HAaN_ObjemHaTVDreviny();
    // Stocks that look entered with bark take the control values.
    void OpravOdkorneni();
    // Sums the stocks by how they compare with the control values; changes
    // nothing.
    void Odkorneni(int32_t& chybneZAS_HAnahoru, int32_t& chybneZAS_HAdolu, int32_t& odkorZAS_HA,
                   int32_t& prikorZAS_HA, int32_t& spravneZAS_HA, int32_t& chybneZAS_CELnahoru,
                   int32_t& chybneZAS_CELdolu, int32_t& odkorZAS_CEL, int32_t& prikorZAS_CEL,
                   int32_t& spravneZAS_CEL);
    void OdkorniPokudJePrikornnene() {}
    void SnizZakmProPradlu1();

    // ---- ageing (E_LesOddDavkyStarnuti.cpp): every species row of every
    // storey grows along the growth curves of its species by the number of
    // years, its table stock and stocks follow, then the storey's VEK. A
    // storey's rows are grown from its age before the run. A row whose
    // growth fails is reported ("  Chyba : " and its designation) and kept
    // as far as it got; a row whose species has no growth model keeps its
    // values. The colour marks of the rows, storeys, groups and stands turn
    // white, also after a failure ----
    // Young storeys (up to 25 years) by the site-index curve, all others by
    // the dynamic growth function.
    void PostarsiDyn(int32_t OKolikPostarsitVEK);
    // As PostarsiDyn up to 79 years, older storeys by the site-index curve
    // through their present height; diameters below 7 cm become 0. With
    // `menitOznSkupin` the storeys take the designation of their new age
    // class and the groups the designation joined from their storeys
    // (stored as it is, without renaming or duplicate check).
    void PostarsiDynStat(int32_t OKolikPostarsitVEK, bool menitOznSkupin);

    // ---- selection filters (E_LesOddDavkyVyber.cpp): each removes what
    // does not match the selection; what it removes is destroyed (the store
    // keeps its rows). A text parameter "*" selects nothing and changes
    // nothing; where noted, an empty text does the same. "Clears the other
    // rows" means every non-stocked, other-land and other-area row of the
    // compartment goes after the filter's own test ----
    // Area elements of all four kinds, kept when the test holds.
    void smazJineLES_URADy(int32_t kodUradu);
    void smazJineKatastry(int32_t kodKatastru);
    // By the "REVIR" of the cadastral code in the table (column "KOD_KU");
    // without a table nothing is removed (after a message).
    void smazJineKURevir(TMujTFDQueryTTable tabulka, const QString& revir);
    // Empty keeps only elements without owner numbers.
    void smazDleCislo_TEL(const QString& cislaTel);
    void smazDleKraje(const QString& kraj);  // empty too
    void smazJinouOchrPrir(const QString& druh, const QString& kod);  // kind empty too
    void smazJinouZonu(const QString& druh, const QString& zona);     // kind empty too
    // EConvertError for a text that is no whole number, before anything
    // is removed; empty too.
    void smazJineKAT_PAR_KOD(const QString& kategorie);
    void SmazPskBzlJpOstSNulovouVymerou();
    void SmazProKornetu();
    // Stand groups, kept when the test holds.
    // EConvertError as smazJineKAT_PAR_KOD; empty too; no clearing.
    void smazJineUzivatel(const QString& uzivatel);
    // "induktivní" or "deduktivní" by ODVOZ_TEZ of the first storey; a
    // group without storeys stays; any other text keeps every group. Clears.
    void smazvybIndDedukt(const QString& zpusob);
    // Empty too; clears when it selects.
    void SmazPodleDruhehoZnakuVPsk(const QString& znak);
    // By the digits of the text; none: nothing happens. Clears.
    void SmazPodleCil_HS(const QString& cilHS);
    // Groups with nature protection and their storeys of a protective set
    // that cover half the group and reach the regeneration age within the
    // plan's age. Clears.
    void Smaz_PonechJenEVL_PO_Zvlst55_56(int32_t vekPlanu);
    // Groups with a young storey whose share of soil-improving species by
    // the regulation lies in the band of the condition (1 to 4). Clears.
    void SmazPodleMZDDleVladNariz(int32_t podminka, int32_t vekPlanu);
    // Groups with a storey of few (1) or many (2) conifers. Clears.
    void SmazPodleMZDDleDrevin(int32_t podminka);
    // Storeys and species rows; emptied storeys and groups go. Clear.
    void SmazPodleHS(const QString& hs);
    void VyberJenJehicnanyNeboJenListnace(int32_t podminka);
    // Whole stands.
    void smazDleMAJ_KOD(const QString& majKod);  // digits; none: nothing
    void smazDleMaj_Druh(const QString& majDruh);  // number; 0: nothing
    void smazJineRevir_usek(const QString& revirUsek);
    void smazJineOLH(const QString& olh);
    void smazJineKategorie(const QString& kategorie);
    void smazJineZVL_STATUT(const QString& statuty);
    void smazJineZVL_STATUTbezPrekryvu(const QString& statut);
    // Each level whose text is not "*" must equal its text exactly.
    void SmazJineORG_UROVne(const QString& uroven1, const QString& uroven2, const QString& uroven3);
    // "Nad3ha" keeps the stands of owners above 3.0001 ha in the sums,
    // "Pod3ha" the others; empty too. A stand whose owner has no row is
    // reported and kept.
    void smazDlePlochyMajitelu(const QString& rezim, TKodPlochaMN* plochyMajitelu);
    // Adds each stand's PlochaPUPFL to the row of its owner code.
    void DoplnPlochyMajitelu(TKodPlochaMN* plochyMajitelu);
    // Stands without any area row, then sub-compartments without stands.
    void smazPrazdnePorostyaDilce();
    // Area elements missing from the map of old to new designations go; a
    // kept group takes the new designation as StareOzn. Without a query
    // nothing is removed (after a message).
    void smazCoNejsouVQuery(TMujTFDQueryTTable query);
private:
    TSlabyOdkaz FDilecMN;
    TSlabyOdkaz FSmazanyDilecMN;
};

// A sub-compartment.
class TDilec : public TLesniSlozenyPrvek {
    LHP_CLASS(TDilec, TLesniSlozenyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FDIL;  // the sub-compartment designation

    TPorostMN* GetPorostMN();
    TPorostMN* GetSmazanyPorostMN();
    // Owner-transformation rows handed over while the compartment is
    // transformed; none otherwise. Not owned.
    TTransforDleMajiteleMN* GetTransforDleMajiteleMN();
    void SetTransforDleMajiteleMN(TTransforDleMajiteleMN* v);

    TPorost* GetPorost();
    TOddeleni* OwnerOddeleni();
    TPorost* GetIPorost(int32_t i);
    // The stand named "POR " and the designation; none. The cursor stays.
    TPorost* PorostJmenem(const QString& oznaceni);
    void SetDIL(const QString& v);
    // The compartment's name followed by DIL; short: its number and DIL.
    QString GetCeleOznaceni();
    QString GetCeleOznaceniKratce();
    void NastavBylEditovan() override;
    bool GetMaSmazany() override;
    void VlastnostiMNCreate() override;
    void PresunDoSmazPorost(TElement* dite);
    TDilec* KopieDilce();

    // Row counts (E_LesOddDoplneni.cpp).
    int32_t pocetSkupBzlJpOst();

private:
    TSlabyOdkaz FPorostMN;
    TSlabyOdkaz FSmazanyPorostMN;
    TSlabyOdkaz FTransforDleMajiteleMN;
};

// A stand.
class TPorost : public TLesniSlozenyPrvek {
    LHP_CLASS(TPorost, TLesniSlozenyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    // ---- prevailing forest-type group, forest type and vegetation zone by
    // the area of the stand groups, ties to the value met first; empty (0)
    // without groups (E_LesOddLesniTyp.cpp) ----
    QString Prevladajici_SLT();
    QString Prevladajici_LT();
    int32_t Prevladajici_LVS();
    // PLT (plain and adjusted lookup) and CIL_HS from the forest type of
    // every stand group, non-stocked and other-land row, stored directly,
    // without edit marks.
    void DoplnPLTzLT();
    void DoplnPLTzLTAbyVyhovelPulcak();
    void DoplnCIL_HSzLT();

    // ---- categories, special statuses and texts from the per-stand tables
    // (E_LesOddDoplnZTabulek.cpp): the stand ladder has no element level
    // and lets a small-integer ID's range error reach the caller ----
    static void DeclareDoplnZTabulek(PropertyTableBuilder& p);
    // The codes of the first level with rows joined with "/", or of all
    // levels with `celOdd`; KTG gives "10" when there is none.
    QString KTGDlePor(bool celOdd);
    QString ZVLDlePor(bool celOdd);
    QString KodyDlePor(TSeznamFasady seznam, const QString& pole, bool celOdd);
    void DoplnKTGDlePor(bool PtatSePriZmene);
    void DoplnZVLDlePor(bool PtatSePriZmene);
    void DoplnKTGDlePorText(bool PtatSePriZmene);
    void DoplnZVLDlePorText(bool PtatSePriZmene);
    void DoplnTextDlePor(TSeznamFasady seznam);
    void DoplnOchrPrir();
    void DoplnOchrPrirJenBzlJineOst();
    void DoplnOchrPrirText();
    void DoplnPoznamkuDleKategPor();
    // Whether a special-status row of the stand has that ZVL_STATUT.
    bool EZvl_st(const QString& zvlSt);
    // Adds the text to POR_TEXT_Vse unless it is there; no edit mark.
    void SetPRIDPOZN(const QString& v);

    QString FPOR;  // the stand designation, also TVL
    QString FPAS_OHR;  // threat zone
    QString FLES_OBL;  // natural forest region and subregion
    QString FLES_PODOBL;
    int32_t FKAT_SPEC = 0;
    QString FMAJ_KOD;
    int32_t FMAJ_DRUH = 0;
    QString FSDR_POR;
    QString FDRUH_POZ;
    QString FOLH_98;  // forest manager, also OLH_98n
    QString FHIST_ROZD;
    int32_t FHIST_LHC = 0;
    QString FHIST_LHPOD;
    QString FKATEG_ST;
    int32_t FDRUH_UZIV_ST = 0;
    QString FTER_SK_POR_ST;
    QString FZONACE;
    int32_t FCISLO_ZONY = 0;
    QString FVyb_Les;  // "A" for a selection forest
    int32_t FBezPrir = 0;

    // The stand's description lines.
    QStringList& GetPOR_TEXT() { return FPOR_TEXT; }
    // All lines in one text: each line trimmed; before the 4th, 5th and 7th
    // line the mark "@$&", before every other further line a blank. Empty
    // without lines.
    QString GetPOR_TEXT_Vse();
    // Replaces the lines with the parts of the text between the marks
    // "@$&" (the empty text gives one empty line).
    void SetPOR_TEXT_Vse(const QString& v);

    TPorostniSkupinaMN* GetPorostniSkupinaMN();
    TPorostniSkupinaMN* GetSmazanyPorostniSkupinaMN();
    TBezlesiMN* GetBezlesiMN();
    TBezlesiMN* GetSmazanyBezlesiMN();
    TJinyPozemekMN* GetJinyPozemekMN();
    TJinyPozemekMN* GetSmazanyJinyPozemekMN();
    TOstatniMN* GetOstatniMN();
    TOstatniMN* GetSmazanyOstatniMN();
    // The stand rows under the stand's own names.
    TKategorie1MN* GetKategorie1Mn() { return GetKategorie1MN(); }
    TKategorie1MN* GetSmazanyKategorie1Mn() { return GetSmazanyKategorie1MN(); }
    TZvlStMN* GetZvlStMn() { return GetZvlStMN(); }
    TZvlStMN* GetSmazanyZvlStMn() { return GetSmazanyZvlStMN(); }
    TOrg_UrovenMN* GetOrg_UrovenMn() { return GetOrg_UrovenMN(); }
    TOrg_UrovenMN* GetSmazanyOrg_UrovenMn() { return GetSmazanyOrg_UrovenMN(); }

    TPorostniSkupina* GetPorostniSkupina();
    TBezlesi* GetBezlesi();
    TJinyPozemek* GetJinyPozemek();
    TOstatni* GetOstatni();
    TDilec* OwnerDilec();
    TPorostniSkupina* GetIPorostniSkupina(int32_t i);
    TBezlesi* GetIBezlesi(int32_t i);
    TJinyPozemek* GetIJinyPozemek(int32_t i);
    TOstatni* GetIOstatni(int32_t i);
    TKategorie1* GetIKategorie1(int32_t i);
    TZvlSt* GetIZvlSt(int32_t i);
    // The last stand group whose PSK equals the designation once every blank
    // is gone from both (letter case counts); none. The cursor stays.
    TPorostniSkupina* PorostniSkupinaJmenem(const QString& oznaceni);
    // The first stand group, else the first non-stocked, other-land or
    // other-area row; none.
    TLesniPlosnyPrvek* PrvniLesniPrvek();
    // An empty or blank designation is ignored; any other is stored as given.
    void SetPOR(const QString& v);
    QString GetCeleOznaceni();
    QString GetCeleOznaceniKratce();
    void NastavBylEditovan() override;
    bool GetMaSmazany() override;
    void VlastnostiMNCreate() override;
    void PresunDoSmazPorostniSkupinu(TElement* dite);
    void PresunDoSmazBezlesi(TElement* dite);
    void PresunDoSmazJinyPozemek(TElement* dite);
    void PresunDoSmazOstatni(TElement* dite);
    void PresunDoSmazKategorie1(TElement* dite);
    void PresunDoSmazZvlSt(TElement* dite);
    void PresunDoSmazOrg_Uroven(TElement* dite);
    // The stand with its special-status and category rows, then its stand
    // groups (deep), non-stocked, other-land and other-area rows.
    TPorost* KopiePorostu();
    // The stand with its special-status and category rows only.
    TPorost* KopiePorostuBezPskJpBzl();

    // Codes and their names (E_LesOddNazvy.cpp).
    // The threat zone upper-cased, blanks removed.
    QString GetPAS_OHR();
    // The region codes normalised (NormalizujKodOblasti) before they are
    // stored.
    void SetLES_OBL(const QString& v);
    void SetLES_PODOBL(const QString& v);
    // Owner name: the enterprise source, else the container's owner rows,
    // else the owners' code list.
    QString GetMAJ_NAZ();
    // Adds an owner row of the stand's code and kind with the name to the
    // container's owner rows unless a row of that name exists.
    void SetMAJ_NAZ_xml(const QString& v);
    // The owner kind of the stand's owner in the owners' code list; 0 after
    // a message when it is no number of one or two digits.
    int32_t GetMAJ_DRUHdleTab();
    // The short names of the special statuses joined with " /".
    QString GetZVL_STATUT_nazev();
    QString GetORG_UROVEN1_nazev();
    QString GetORG_UROVEN2_nazev();
    QString GetORG_UROVEN3_nazev();
    QString GetOLH_nazev();
    // Storey tests (E_LesOddTestyEtazi.cpp): each walks every storey of
    // every stand group of the stand, in order; "the same number" is that
    // of CisloEtazeZOznaceni.
    int32_t PocetEtaziBezIndexu(const QString& oznEtaz);
    bool ObsahujeEtazBezIndexu(const QString& oznEtaz);
    int32_t PocetEtaziSIndexem(const QString& oznEtaz);
    bool ObsahujeEtazSIndexem(const QString& oznEtaz);
    int32_t PocetEtaziStejnehoOzn(const QString& oznEtaz);
    // The first younger storey of the same number with a later index
    // letter; its CeleOznaceni goes to `CeleOznSporneEtaze`.
    bool ObsahujeMladsiEtazSVyssimIndexem(const QString& oznEtaz, int32_t vVek,
                                          QString& CeleOznSporneEtaze);
    bool ObsahujeShodnouEtaz(const QString& oznEtaz);
    // Raises EConvertError for a designation without any character but
    // blanks.
    bool ObsahujeOJednoMensiEtaz(const QString& oznEtaz);
    // Description texts (E_LesOddTexty.cpp, E_LesOddDoplneni.cpp).
    QString GetPOR_TEXT_1Radek();
    QString GetPOR_TEXT_Vse_BezZavin();
    QString GetRevir_usek();
    int32_t pocetSkupBzlJpOst();
    // Areas by cadastral territory of the stand groups (E_LesOddPlochy.cpp).
    // Each reader rebuilds the rows: one per cadastral code, in the order
    // of first occurrence, with the sum of the groups' Plocha. The current
    // row is PoradiAktualnihoKatastruZeSkupin, from 1; a number outside the
    // rows reads as an empty code and an area of 0.
    int32_t GetPocetKatastruZeSkupin();
    QString GetCisloAktualnihoKatastruZeSkupin();
    // The name of the current row's code in the cadastral code list.
    QString GetNazevAktualnihoKatastruZeSkupin();
    double GetPlochaAktualnihoKatastruZeSkupin();

    // ---- stand-group measures (E_LesOddZasahy.cpp) ----
    // Frees the owner numbers of every stand group, non-stocked, other-land
    // and other-area row of the stand.
    void smazCisloTel();
    // Stand groups + non-stocked + other-land + other-area rows.
    int32_t GetPocetSkupinBezlaJPaOst();
    // The largest of the numbers of non-stocked, other-land and other rows.
    int32_t GetNejvyssiPocetzBzlJPOst();
    // Exchange forms, special statuses and the stand-wide writers of its
    // area elements (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    QString GetOLH_XML();
    void SetOLH_XML(const QString& v);
    QString GetPAS_OHR_XML();
    void SetPAS_OHR_XML(const QString& v) { FPAS_OHR = v; }
    // For a plan of the kind ror99 the first two characters and a blank.
    QString GetLES_OBL();
    QString GetLES_OBL_XML();
    void SetLES_OBL_XML(const QString& v);
    QString GetLES_PODOBL_XML();
    void SetLES_PODOBL_XML(const QString& v);
    // The first, second and third special status. Writing the second or
    // third makes the statuses before it, with "0" as placeholders, only
    // for a text that is not empty.
    QString GetZVL_STATUT();
    void SetZVL_STATUT(const QString& v);
    QString GetZVL_STATUT2();
    void SetZVL_STATUT2(const QString& v);
    QString GetZVL_STATUT3();
    void SetZVL_STATUT3(const QString& v);
    void SetZVL_ST_Pridej(const QString& v);
    QString GetZVL_STATUT_XML();
    void SetZVL_STATUT_XML(const QString& v);
    QString GetZVL_STATUTLom();
    QString GetZVL_STATUTMezery();
    // The owner kind followed by the owner code padded to 5 with "0"; a
    // text of another length than 6 is refused with a message.
    QString GetVLASTNIK();
    void SetVLASTNIK(const QString& v);
    // The common CHKO zone of the stand's area elements; -1 without any, 9
    // when they differ. Writing sets it on all of them.
    int32_t GetCHKO_Z_POR();
    void SetCHKO_Z_POR(int32_t v);
    void SetKU_KODpor(const QString& v);
    void SetCIS_TELpor(const QString& v);
    // The stand groups, then the non-stocked, other-land and other-area
    // rows, in set order.
    std::vector<TLesniPlosnyPrvek*> PlosnePrvky();
    // Category, special-status and organisational-level lists
    // (E_LesOddKategorie.cpp).
    // The first category; in the edition for Skalovec a first 31a or 31b
    // gives way to a 31c anywhere in the list. Empty without categories.
    QString GetHlavniKATEGORIE();
    QString GetHlavniZVL_STATUT();
    // The main category as a number: "32a" -> "321", "10" -> "100"; empty
    // for a code of another length.
    QString GetCisHlKATEG();
    // From the per-stand category table of the code lists, by the stand's
    // compartment, sub-compartment and stand.
    QString GetKategorieVcetnePrekryvu_zTabulkyPorostu();
    QString GetZvlStVcetnePrekryvu_zTabulkyPorostu();
    QString GetTexty_Z_KategPor();
    // Appends the table's note texts that the note does not hold yet
    // between ";" separators.
    void Texty_Z_KategPor_do_Poznamky();
    // All level codes joined with "$"; the writer replaces every level row.
    QString GetORG_UROVEN();
    void SetORG_UROVEN(const QString& v);
    // Level k (row k); a write fills the levels below with "0" rows first.
    QString GetORG_UROVEN1();
    QString GetORG_UROVEN2();
    QString GetORG_UROVEN3();
    void SetORG_UROVEN1(const QString& v);
    void SetORG_UROVEN2(const QString& v);
    void SetORG_UROVEN3(const QString& v);
    // The element copy without organisational-level rows: the streamed
    // level codes that the copy writes make rows, which it drops again.
    TObecnyLesniPrvek* KopieElementu() override;

    // Nature protection over the stand's area elements (E_LesOddOchrana.cpp).
    // Whether the property reads the same text in every stand group,
    // non-stocked, other-land and other-area row; `VHodnVPoli` gets the last
    // text read, "prvni hodnPole" when there is no element (true then).
    bool vPoliVsudeStejnaHodnota(const QString& Pole, QString& VHodnVPoli);
    // SmazNulyVNasOchrPrirVPrvku of every area element; a failure is shown
    // with the last step reached and ends the walk.
    void SmazNulyVNasOchrPrir();
    // The print blocks that all area elements share (names from the first
    // element): CHKO and national park; small protected areas; EVL and bird
    // area. Lines end with "@$&".
    QString OchrCHKO_NP_Nazvy();
    QString OchrMChU_Nazvy();
    QString OchrNatura_Nazvy();
    // The largest line count of the three blocks.
    int32_t GetOCHR_PRIR_pocet_RadkuProTisk();
    // Frees the special statuses that the protection codes superseded (1-13,
    // 28-31, 44, 45, 55-57); the second also status 99.
    void SmazZruseneStatutyOchPrir();
    void SmazZruseneStatutyOchPrirProDubinec();

private:
    void SectiKatastryZeSkupin();
    QStringList FPOR_TEXT;
    TSlabyOdkaz FPorostniSkupinaMN;
    TSlabyOdkaz FSmazanyPorostniSkupinaMN;
    TSlabyOdkaz FBezlesiMN;
    TSlabyOdkaz FSmazanyBezlesiMN;
    TSlabyOdkaz FJinyPozemekMN;
    TSlabyOdkaz FSmazanyJinyPozemekMN;
    TSlabyOdkaz FOstatniMN;
    TSlabyOdkaz FSmazanyOstatniMN;
};

// An element that bears an area, with multi-valued owner numbers and
// protection codes.
class TLesniPlosnyPrvek : public TLesniPrvek {
    LHP_CLASS(TLesniPlosnyPrvek, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    // Areas in hectares.
    double FStaraPlocha = 0;  // before the last change of the area
    double FPlocha0 = 0;
    double FVymera = 0;       // official area
    double FPlocha = 0;
    double FPlochaDleP0110 = 0;
    double FVymeraDleP0110 = 0;
    int32_t FKVAL_P = 0;
    int32_t FKAT_PAR_KOD = 0;  // also POT_VLAST
    QString FSKUPPARC;
    int32_t FLLES_URAD = 0;    // office code with its +200000 flag
    int32_t FKU_KOD = 0;       // cadastral area
    bool FPouzivatPlochuJakoVymeru = false;
    QString FZona1;
    QString FPLT;
    QString FLT;
    QString FSLT;
    int32_t FCIL_HS = 0;
    // Nature-protection codes.
    int32_t FPO_KOD = 0;
    int32_t FCHKO_KOD = 0;
    int32_t FCHKO_Z_KOD = 0;
    int32_t FNP_KOD = 0;
    int32_t FNP_Z_KOD = 0;
    int32_t FPP_KOD = 0;
    int32_t FPR_KOD = 0;
    int32_t FSCHU_KOD = 0;
    int32_t FLVS = 0;
    QString FMAJ_KODtransf;  // owner after the owner transformation
    int32_t FMAJ_DRUHtransf = 0;
    QString FMNG_REZIM;      // also MNG_REZ, NPS_KOD_1

    TNasobny_VlastnikMN* GetNasobny_VlastnikMN();
    TNasobny_LongIntMN* GetEVL_KODmn();
    TNasobny_LongIntMN* GetNPP_KODmn();
    TNasobny_LongIntMN* GetNPR_KODmn();

    TPorost* OwnerPorost();
    // Adds the marks of the nature-protection fields to the element's list;
    // without a list only a message.
    void DoplnVlastnostiMN();

    // The area: Vymera when PouzivatPlochuJakoVymeru, else the stored
    // Plocha; rounded to 0.01 ha, halves away from zero.
    double GetPlocha();
    // Exchange forms with a decimal point, empty below 0.00005 ha: Vymera
    // with 4 decimals, the unrounded area with 2, Plocha0 with 4, each first
    // rounded to 0.01 with halves to even.
    QString GetV_XML();
    QString GetP_XML();
    QString GetP0_XML();
    // Nature-protection codes (E_LesOddOchrana.cpp).
    // "EVL:1001/1002; PO:12; CHKO:3; CHKO-Z:2; " and so on, only the codes
    // present, each item followed by "; ". The writer sets all eleven codes:
    // a kind missing from the text is cleared.
    QString GetOCHR_PRIR();
    void SetOCHR_PRIR(const QString& v);
    // SCHU_KOD in decimal, empty for 0; written from the digits of the text.
    QString GetSCHU_KOD_XML();
    void SetSCHU_KOD_XML(const QString& v);
    // "EVL PO NPP NPR PP PR SCHU " for the kinds present.
    QString GetOCHR_PRIR_borovina();
    // One print line per code present, each ending with "@$&"; a zone on
    // its area's line.
    QString GetOCHR_PRIR_Nazvy();
    // The print lines counted with each non-zero zone as a line of its own.
    int32_t GetOCHR_PRIR_pocet_RadkuProTisk();
    // The codes that their code lists do not know.
    QString GetChybaVOchrPrir();
    // Clears every code.
    void VynulujOchrPrirDleKategPor();
    // Frees the entries 0 of the EVL, NPP and NPR sets that exist.
    void SmazNulyVNasOchrPrirVPrvku();
    // Selection tests of the compartment filters: a code of the kind
    // ("*": any code); the zone of CHKO or NP ("*" or empty: any zone).
    bool KodVybraneOchrPrirOdpovida(const QString& VybOchr, const QString& VSpecOchr);
    bool KodVybraneZonyOdpovida(const QString& VybOchr, const QString& VZona);
    // The owning stand has the special status "55" or "56", or the element
    // has EVL codes or a PO code (E_LesOddDavkyVyber.cpp).
    bool MaEVL_PO_Zvlst55_56();

    // Names of the simple protection codes, as their code-list name
    // properties read them (E_LesOddNazvy.cpp).
    QString GetPO_Nazev();
    QString GetCHKO_Nazev();
    QString GetCHKO_Z_Nazev();
    QString GetNP_Nazev();
    QString GetNP_Z_Nazev();
    QString GetPP_Nazev();
    QString GetPR_Nazev();


    // ---- area from the quality code and text forms of areas
    // (E_LesOddPlochyEtazi.cpp) ----
    // StaraPlocha := the area; KVAL_P := kval; the stored area := Vymera for
    // the codes 0 and 1, else Plocha0, to 0.01 ha with halves away from zero.
    void PlochaZKvality(int32_t kval);
    void SetKVAL_Vypocet(int32_t v) { PlochaZKvality(v); }
    // The area and the official area as "%6.2f" with the decimal comma.
    QString GetP_st();
    QString GetV_st();
    // The text without blanks as a number (0 when it is none) into the
    // stored area, Plocha0 or Vymera.
    void SetP_XML(const QString& v);
    void SetP0_XML(const QString& v);
    void SetV_XML(const QString& v);
    // Codes and their names (E_LesOddNazvy.cpp).
    // The stored forest-type group when it has two non-blank characters,
    // else the first two characters of LT (LT itself when shorter).
    QString GetSLT();
    // The target management set as text, "0" put in front of one character.
    QString GetCHS();
    // Office name: the list of municipalities with extended competence for
    // a value above 199999, else the forest offices.
    QString GetLES_URAD_Nazev();
    // The office name after its last "-".
    QString GetLES_URAD_NazevBezCisla();
    // The region code of a municipality office in today's numbering; "*++"
    // for a forest office and when the lookup raised.
    QString GetKRAJ();
    // Empty for code 0; "*" without the container's protected-area rows.
    QString GetSCHU_Nazev();
    // Names of the i-th (from 0) multi-valued protection code.
    QString GetINPP_Nazev(int32_t i);
    QString GetINPR_Nazev(int32_t i);
    QString GetIEVL_Nazev(int32_t i);
    // PLT of the forest type in the stand's natural region.
    QString GetPLTdleLT_z_tabulky();
    // The normalised PLT of the forest type; when the PLT list lacks it, its
    // third character becomes "-".
    QString GetPLTdleLT_z_tabulkyAbyVyhovelPulcak();
    QString PLTAbyVyhovelPulcak(const QString& lesniTyp);
    // The regulation's target management set of LT and LVS, one less above
    // 10 in a stand of a protective or special-purpose category.
    int32_t GetCIL_HSdleLT_z_tabulky();

    // ---- forest type, site and zone with the stand's and compartment's
    // prevailing values (E_LesOddLesniTyp.cpp) ----
    static void DeclareLesniTyp(PropertyTableBuilder& p);
    // SLT as read; when empty, the stand's prevailing SLT; when that is
    // empty too, the compartment's.
    QString GetSLT_XML();
    // LT when it has a non-blank character, else the stand's prevailing LT,
    // else the compartment's.
    QString GetLT_XML();
    // LVS when not 0, else the stand's prevailing LVS, else the
    // compartment's.
    int32_t GetLVS_XML();
    // PLT as stored, "***" given as "0"; an empty or "0" PLT gives the
    // adjusted PLT of the forest type that `LT_XML` reads.
    QString GetPLT_XML();
    QString GetPLTdleLT_z_tabulkyAbyVyhovelPulcak_xml();
    // CIL_HS becomes the digits of the text as a number (0 without any).
    void SetCHS(const QString& v);

    // ---- fill-ins from the per-stand tables (E_LesOddDoplnZTabulek.cpp).
    // The ladder of levels: element, stand, sub-compartment, compartment,
    // general (compartment 0). The narrowing and the join leave their last
    // range applied; the fill-ins cancel theirs ----
    // The element key: a group's PSK without blanks, the number of a
    // non-stocked, other-land or other-area row; empty for a parcel part.
    QString KlicVTabulcePorostu();
    QString GetOzn();
    // Narrows the table to the element's rows of the first level that has
    // rows (to the empty general range when none has).
    void najdiVtabulcePoSkupinu(TMujTFDQueryTTable TableV, bool& NecoSeNaslo);
    // The field of the element's rows of all five levels joined with "/".
    QString najdiVtabulcePoSkupinuSamostatneSLomitkama(TMujTFDQueryTTable TableV, const QString& JmenoPole);
    // The arguments `PtatSePriZmene` are not read by these.
    void DoplnPODlePor(bool PtatSePriZmene);
    void DoplnPPDlePor(bool PtatSePriZmene);
    void DoplnPRDlePor(bool PtatSePriZmene);
    void DoplnSCHUDlePor(bool PtatSePriZmene);
    void DoplnNPDlePor(bool PtatSePriZmene);
    void DoplnCHKODlePor(bool PtatSePriZmene);
    void DoplnEVLDlePor(bool PtatSePriZmene, bool celOdd);
    void DoplnNPPDlePor(bool PtatSePriZmene, bool celOdd);
    void DoplnNPRDlePor(bool PtatSePriZmene, bool celOdd);
    void DoplnPODlePorTEXT();
    void DoplnPPDlePorTEXT();
    void DoplnPRDlePorTEXT();
    void DoplnSCHUDlePorTEXT();
    void DoplnNPDlePorTEXT();
    void DoplnCHKODlePorTEXT();
    void DoplnEVLDlePorTEXT(bool celOdd);
    void DoplnNPPDlePorTEXT(bool celOdd);
    void DoplnNPRDlePorTEXT(bool celOdd);
    // By `DoplnovatKtgZvlOchrZeSamostTabulek`: the separate tables (2) or the
    // combined one (1).
    void DoplnOchrPrirDleKategPor(bool PtatSePriZmene);
    void DoplnOchrPrirDleKategPor2(bool PtatSePriZmene);
    void DoplnOchrPrirText();
    void DoplnPoznamkuDleKategPor();

    // ---- fill-ins from the combined table KATEGPOR.DB
    // (E_LesOddKombinovana.cpp); the table keeps its last range ----
    // All protection codes; asks before a different text replaces a
    // non-empty one when `PtatSePriZmene`.
    void DoplnOchrPrirDleKategPor1(bool PtatSePriZmene);
    // The notes into VYUZITI, PSK_TEXT or the stand's text.
    void DoplnPoznamkuDleKategPor1();
    // Shared steps of the fill-ins above (an index into the single codes PO,
    // PP, PR, SCHU; NP or CHKO with its zone; a multi-valued code's table,
    // field and "/" form; a table of texts).
    void DoplnJednoduchyKod(int i);
    void DoplnKodSeZonou(bool np);
    void DoplnNasobnyKod(TSeznamFasady seznam, const QString& pole, bool celOdd, QString (TLesniPlosnyPrvek::*cti)(),
                         void (TLesniPlosnyPrvek::*pis)(const QString&));
    void DoplnTextJednoduchy(TSeznamFasady seznam);
    void DoplnTextNasobny(TSeznamFasady seznam, bool celOdd);
    // Office and cadastral codes, the joined multi-valued codes and owner
    // numbers (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    // The office code without its ORP flag.
    int32_t GetLES_URAD();
    // A value of 200000 or more is stored as it is; a smaller one by the
    // cadastral mode (see the definition); an unknown mode stores nothing.
    void SetLES_URAD(int32_t v);
    void SetORP(int32_t v);
    void SetLES_URAD_Z_KU_KOD(int32_t v);
    // The ORP of the cadastral code written through LES_URAD; nothing when
    // the code lists do not know the code.
    void SetNactiORPzKU6(int32_t v);
    QString GetKU_KOD_xml();
    void SetKU_KOD_xml(const QString& v);
    void SetLT(const QString& v);
    QString GetEVL_KOD();
    void SetEVL_KOD(const QString& v);
    QString GetEVL_KODLom();
    void SetEVL_KODLom(const QString& v);
    QString GetEVL_KOD_XML();
    void SetEVL_KOD_XML(const QString& v);
    QString GetNPP_KOD();
    void SetNPP_KOD(const QString& v);
    QString GetNPP_KODLom();
    void SetNPP_KODLom(const QString& v);
    QString GetNPP_KOD_XML();
    void SetNPP_KOD_XML(const QString& v);
    QString GetNPR_KOD();
    void SetNPR_KOD(const QString& v);
    QString GetNPR_KODLom();
    void SetNPR_KODLom(const QString& v);
    QString GetNPR_KOD_XML();
    void SetNPR_KOD_XML(const QString& v);
    QString GetCISLO_TEL_XML();
    void SetCISLO_TEL_XML(const QString& v);
    QString GetCISLO_TEL_Lom();
    void SetCISLO_TEL_Lom(const QString& v);
    void SetPridejCislo_TEL(const QString& v);

    // Print names of the nature-protection codes, empty for code 0
    // (E_LesOddDoplneni.cpp).
    QString GetPO_Nazev_JUV();
    QString GetCHKO_Nazev_JUV();
    QString GetCHKO_Z_KOD_JUV();
    QString GetNP_Nazev_JUV();
    QString GetNP_Z_KOD_JUV();
    QString GetPP_Nazev_JUV();
    QString GetPR_Nazev_JUV();
    QString GetSCHU_Nazev_JUV();
    // The names joined with the line mark "@$&".
    QString GetEVL_NazevMN_JUV();
    QString GetNPP_NazevMN_JUV();
    QString GetNPR_NazevMN_JUV();
private:
    TSlabyOdkaz FNasobny_VlastnikMN;
    TSlabyOdkaz FEVL_KODmn;
    TSlabyOdkaz FNPP_KODmn;
    TSlabyOdkaz FNPR_KODmn;
};

// A stand group.
// A new group's area `Plocha` is 1 hectare.
class TPorostniSkupina : public TLesniPlosnyPrvek {
    LHP_CLASS(TPorostniSkupina, TLesniPlosnyPrvek)
public:
    TPorostniSkupina();
    static void DeclareProperties(PropertyTableBuilder& p);
    // The site series: the second character of SLT as read; empty when SLT
    // is shorter (E_LesOddLesniTyp.cpp).
    static void DeclareLesniTyp(PropertyTableBuilder& p);
    QString GetSTAN_RADA();
    // Inserts the text into the group note before its NMD and DTO parts;
    // refused with a message at 1024 characters (E_LesOddDoplnZTabulek.cpp).
    static void DeclareDoplnZTabulek(PropertyTableBuilder& p);
    void SetPRIDPOZN(const QString& v);

    QString FPSK;  // the stand-group designation, also PSKnatvrdo
    int32_t FPRIB_VZD = 0;  // skidding distance
    QString FHOSP_TVAR;
    QString FTER_TYP;
    QString FTerenni_skupina;
    int32_t FUzivatel = 0;
    int32_t FHOSP_ZP = 0;
    QString FDAN;
    QString FPSK_TEXT;
    int32_t FSRAFA = 0;
    int32_t FZPUSOB_P0135 = 0;
    // Measure areas of the P0135 form, ha; only the first is published here.
    double FTO_P_P0135 = 0;
    double FTV_P_P0135 = 0;
    double FPRO_P_P0135 = 0;
    double FTV_PRO_P_P0135 = 0;
    double FPomRek_DomVyst_P0135 = 0;
    double FProc_P0135 = 0;
    double FProcTO_P0135 = 0;
    QString FPSK_Nactene;
    QString FStareOzn;
    QString FFace;
    QString FBotanLok;
    QString FZoolLok;
    QString FStupPrir;
    QString FTypManag;
    QString FTxtNepis;
    QString FSTR_VRS;
    QString FDIL_PLO;
    QString FST_PR;
    QString FSP_MNG;
    QString FNPS_Z_CIS;
    int32_t FPocetCasti = 0;

    TEtazMN* GetEtazMN();
    TEtazMN* GetSmazanyEtazMN();
    TCastParcelyMN* GetCastParcelyMN();

    TEtaz* GetEtaz();
    // The current parcel part, else the first, else a new one.
    TCastParcely* GetCastParcely();
    TEtaz* GetIEtaz(int32_t i);
    // As PorostniSkupinaJmenem of the stand, over ETAZ.
    TEtaz* EtazJmenem(const QString& oznaceni);
    // Normalised as a stand-group code; a value that another group of the
    // set already bears is refused with a message.
    void SetPSK(const QString& v);
    QString GetCeleOznaceni();
    QString GetCeleOznaceniKratce();
    void NastavBylEditovan() override;
    bool GetMaSmazany() override;
    void VlastnostiMNCreate() override;
    void PresunDoSmazEtaz(TElement* dite);
    TPorostniSkupina* KopiePorostniSkupiny();
    // The sum of ETAZ_PP of the storeys, unrounded.
    double GetPSK_PzEtaz_PP();
    // The owning stand's owner code and kind.
    QString GetMAJ_KOD();
    int32_t GetMAJ_DRUH();

    // ---- storey areas, shares and stocking (E_LesOddPlochyEtazi.cpp) ----
    // Takes the new area: the storeys' areas, measure areas and felling
    // volumes follow it by their change flags and colour marks (questions
    // and their remembered answers in the model session).
    void PlochyEtazizPSK_P();
    void ETAZ_PSzPSK_P();
    void ETAZ_PPzPSK_PdleQRD();
    void upravPodlePSK_P();
    void upravPodlePSK_PBezZasob();
    void NastavBarvynaMenitVse();
    void NastavZdaMenitPodleBarev();
    // Ignores a value of 0.001 or less; otherwise the area changes and the
    // storeys follow (NastavZdaMenitPodleBarev, upravPodlePSK_P).
    void SetPSK_P_DEZ(double v);
    void SetPSK_KVAL_Vypocet(int32_t v);
    void SetPSK_KVAL_BezVypoctu(int32_t v);
    int32_t GetCelZakmZEtazi();
    int32_t GetZakm_PSK();
    int32_t GetZakm_PSK_XML();

    // ---- stand-group measures (E_LesOddZasahy.cpp) ----
    double GetSkup_TO_P();
    void SetSkup_TO_P(double x);
    double GetSkup_TV_P();
    void SetSkup_TV_P(double x);
    double GetSkup_PRO_P();
    void SetSkup_PRO_P(double x);
    double GetSkup_TV_PRO_P();
    void SetSkup_TV_PRO_P(double x);
    double GetSkup_PomRek_DomVyst() { return 0; }
    void SetSkup_PomRek_DomVyst(double x);
    // The intervention area that SRAFA selects; 0 (and writes ignored) for
    // a hatch code that selects none.
    double GetPl_Zasahu_P0135();
    void SetPl_Zasahu_P0135(double x);
    void SetPripocti_Pl_P0135(double x);
    void VlozPlochyZasahu_P0135();
    void vlozKubikyTO_P0135();
    void Nuluj_P0135();
    // The sign of the group by the national-park framework rules: "0" to "4".
    QString PrvniMistoPSKDleRadkuVelanRSH(TVelanRSH* radek);
    QString PrvniMistoPSKDleVelanRSH();
    void PrvniMistoPSKDleVelanDoPozn();


    // Exchange forms and normalising writers (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    QString GetPSK_XML();
    void SetPSK_XML(const QString& v) { SetPSK(v); }
    void SetDAN(const QString& v);
    // A value of 0.001 ha or less is ignored.
    void SetPSK_P(double v);
    // The last storey designated by two or more characters, else the
    // first; none without storeys (E_LesOddUpravyEtaze.cpp).
    TEtaz* GetDvoumistnaEtaz();

    // The group's own protection print blocks: what differs within its
    // stand (E_LesOddOchrana.cpp).
    QString OchrCHKO_NP_Nazvy();
    QString OchrMChU_Nazvy();
    QString OchrNatura_Nazvy();
    // The largest line count of the three blocks.
    int32_t GetOCHR_PRIR_pocet_RadkuProTisk();

    // Texts of the group (E_LesOddTexty.cpp, E_LesOddDoplneni.cpp).
    bool GetJePritomenNMD_DTO();
    QString GetNMD_Text();
    QString GetDTO_Text();
    QString GetPoznamka_Text();
    QString GetPSKzEtaziProKont1();
    QString GetPSKzEtazi3();
    QString GetPorostZeSLT();
    QString GetTYP_POR();
    QString GetSTP();
    QString GetTVL();
    int32_t GetPocetRadkuProPlanPece();
    QString GetPocetCastiSlovne();
    QString GetPocetCastiSlovneDleGobriska();
private:
    TSlabyOdkaz FEtazMN;
    TSlabyOdkaz FSmazanyEtazMN;
    TSlabyOdkaz FCastParcelyMN;
};

// A part of a land parcel under a stand group or a non-stocked row.
class TCastParcely : public TLesniPlosnyPrvek {
    LHP_CLASS(TCastParcely, TLesniPlosnyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPAR_SKU_KN;
    QString FPAR_CIS;
    QString FPAR_POD;
    QString FPAR_DIL;
    double FCP_P0r = 0;  // area of this part of the parcel, ha
    QString FCP_CAST;
    QString FDRUH_POZ;

    // The areas in whole square metres (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    int32_t GetCP_P0();
    int32_t GetPAR_P0();
    int32_t GetPAR_V();
};

// The common base of the three kinds of non-stocked rows of a stand.
class TLesniPlosnyNeporostniPrvek : public TLesniPlosnyPrvek {
    LHP_CLASS(TLesniPlosnyNeporostniPrvek, TLesniPlosnyPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FVYUZITI;  // land use, the key of the row table
    QString FINV_CIS;  // inventory number
    // The wrong land-use code last reported for the element, so that the
    // land-use table reports it once, not on every rebuild.
    QString FNahlaseneChybneVyuziti;
    // The owner name of the stand's owner code and kind, as the stand's.
    QString GetMAJ_NAZ();
    // The owner of the owning stand; "0" and 0 without one
    // (E_LesOddDoplneni.cpp).
    QString GetMAJ_KOD();
    int32_t GetMAJ_DRUH();
    TCastParcelyMN* GetCastParcelyMN();
    TCastParcely* GetCastParcely();

private:
    TSlabyOdkaz FCastParcelyMN;
};

// A non-stocked forest land row of a stand.
class TBezlesi : public TLesniPlosnyNeporostniPrvek {
    LHP_CLASS(TBezlesi, TLesniPlosnyNeporostniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    // The SLT names read through `GetSLT_XML` (E_LesOddLesniTyp.cpp).
    static void DeclareLesniTyp(PropertyTableBuilder& p);

    int32_t FBZL = 0;    // number of the row
    QString FBZL_VYUZ;   // use of the row, also BZL_VYUZ1

    // The second name of BZL_VYUZ takes a text and keeps nothing
    // (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    void SetBZL_VYUZ1(const QString&) {}
    void SetBZL(int32_t v);
    bool GetBZL_DRUHVPoradku();
    QString GetCeleOznaceni();
    QString GetCeleOznaceniKratce();
    void VlastnostiMNCreate() override;
};

// An other-land row of a stand; its category rows go by a name of their own.
class TJinyPozemek : public TLesniPlosnyNeporostniPrvek {
    LHP_CLASS(TJinyPozemek, TLesniPlosnyNeporostniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    // The SLT names read through `GetSLT_XML` (E_LesOddLesniTyp.cpp).
    static void DeclareLesniTyp(PropertyTableBuilder& p);

    int32_t FJP = 0;  // number of the row
    QString FJP_PUPFL;
    QString FDRUH_POZ;  // kind of land, also DRUH_POZ_JP
    QString FJP_VYUZ;

    TKategorie1MN* GetKategorieMN() { return GetKategorie1MN(); }

    static void DeclareVymena(PropertyTableBuilder& p);  // E_LesOddVymena.cpp
    void SetJP(int32_t v);
    bool GetJP_DRUHVPoradku();
    QString GetCeleOznaceni();
    QString GetCeleOznaceniKratce();
    void VlastnostiMNCreate() override;
};

// An other-area row of a stand.
class TOstatni : public TLesniPlosnyNeporostniPrvek {
    LHP_CLASS(TOstatni, TLesniPlosnyNeporostniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FOP = 0;     // number of the row, also OST
    QString FDRUH_POZ;   // kind of land, also DRUH_POZ_OST
    QString FOP_VYUZ;    // use of the row, also OST_VYUZ

    static void DeclareVymena(PropertyTableBuilder& p);  // E_LesOddVymena.cpp
    void SetOP(int32_t v);
    bool GetOP_DRUHVPoradku();
    QString GetCeleOznaceni();
    QString GetCeleOznaceniKratce();
    void VlastnostiMNCreate() override;
};

// A storey of a stand group.
class TEtaz : public TLesniPrvek {
    LHP_CLASS(TEtaz, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    // The damage rows of all species rows of the storey
    // (E_LesOddLesniTyp.cpp).
    static void DeclareLesniTyp(PropertyTableBuilder& p);
    int32_t GetPocetPoskozeniVEtazi();
    void Destroy() override;

    QString FETAZ;  // the storey designation
    QString FETAZ_nactene;
    QString FHS;  // management set
    double FETAZ_PP = 0;  // storey area counted in the group, ha
    double FETAZ_PS = 0;  // storey area, ha
    bool FETAZ_PSMenit = false;
    int32_t FPODIL_ET = 100;  // share in the stand group, per cent
    int32_t FOBMYTI = 0;      // rotation, years
    int32_t FOBN_DOBA = 0;    // regeneration period, years
    int32_t FPOC_OBNOVY = 0;
    int32_t FVEK = 0;
    int32_t FZAKM = 0;  // stocking in tenths
    int32_t FKVAL_HS = 0;
    int32_t FM_Z_ZASOBY = 0;
    int32_t FM_TEZ_PROC = -1;  // felling percentage; -1: not given
    QString FODVOZ_TEZ;
    int32_t FRok_zjisteni_zasoby = 0;
    // Share of soil-improving and stabilising species, per cent; 0 counts as
    // filled. Also MZD, which reads the value as stored and cannot be written.
    int32_t FMZDi = 0;
    QString FHOSP_TV;
    QString FEtVedle;  // "A" for a side storey
    QString FEKOL_HOD;
    // Cleaning, thinning, regeneration and selection felling: areas in ha,
    // change flags, urgencies and counts.
    double FPRO_P = 0;
    bool FPRO_PMenit = false;
    QString FPRO_NAL;
    int32_t FPRO_POC = 0;
    double FTV_P = 0;  // also TV_P_DEZ
    bool FTV_PMenit = false;
    QString FTV_NAL;
    int32_t FTV_POC = 0;
    double FTO_P = 0;  // also TO_P_DEZ
    bool FTO_PMenit = false;
    QString FTO_NAL;
    QString FTO_DUVOD;
    QString FTO_ZPUSOB;
    double FTBH_P = 0;  // also TBH_P_DEZ
    int32_t FProcentoTBH = 0;
    double FTVYB_P = 0;
    QString FTVYB_NAL;
    int32_t FZP_TEZ_ST = 0;
    int32_t FTER_TYP_ST = 0;
    int32_t FNALEH_ST = 0;
    // The afforestation of the storey as the plan gives it (never in an
    // object file).
    double FZAL_P_DEZ = 0;
    QString FZAL_DRUH = QStringLiteral("-");
    QString FChybaHSDlePhs;  // error of the management-set proposal
    bool FPlochaZalesneniMenit = false;
    double FPodil_TO_P = 0;  // regeneration area as a fraction of the group's

    // Takes the loaded child named "TDrevinaMN" when the field is empty.
    TDrevinaMN* GetDrevinaMN();
    TDrevinaMN* GetSmazanyDrevinaMN();
    TZalesneniMN* GetZalesneniMN();
    TZalesneniMN* GetSmazanyZalesneniMN();
    // The unit's register rows of this storey, gathered on first read by the
    // key of compartment, sub-compartment, stand, stand group and storey.
    TRadekLHEvidenceMN* GetRadekLHEvidenceMN();
    // The key by which the storey finds its register rows.
    QString KlicEvidence();

    TDrevina* GetDrevina();
    TZalesneni* GetZalesneni();
    TPorostniSkupina* OwnerPorostniSkupina();
    TDrevina* GetIDrevina(int32_t i);
    TZalesneni* GetIZalesneni(int32_t i);
    // Normalised as one stand-group code part.
    void SetETAZ(const QString& v);
    QString GetCeleOznaceni();
    bool GetMaSmazany() override;
    void VlastnostiMNCreate() override;
    // Marks the storey edited when the row is moved, not when it is freed.
    void PresunDoSmazDrevina(TElement* dite);
    void PresunDoSmazZalesneni(TElement* dite);
    TEtaz* KopieEtaze();

    // Afforestation (E_LesOddPlochy.cpp).
    // The stored ZAL_P_DEZ when above 0.001 ha, else the sum of the rows'
    // ZAL_P.
    double GetZAL_P_DEZ();
    // Stores the value; with the shares under 100 every row takes its share
    // of it, with the shares at 100 the set spreads it (E_LesOddUpravyEtaze.cpp).
    void SetZAL_P_DEZ(double v);
    // When the rows' areas add up to ZAL_P_DEZ (at three decimals), the row
    // of the largest share takes the shares' gap to 100 and is marked
    // edited.
    void upravProcentoZalesneni();
    // When the shares add up to 100, the row of the largest area takes the
    // areas' gap to ZAL_P_DEZ and is marked edited.
    void upravPlochuZalesneni();
    // The share of soil-improving species among the afforestation rows;
    // 100 without rows.
    int32_t GetMZDzeZales();
    QString GetVsechnyMZDr1() { return QString(); }
    // DR_ZKR of the species row of the largest ZAST (the first of equal
    // ones); without species rows ZAL_DR of the afforestation row of the
    // largest ZAL_DR_P; without either "xxx".
    QString GetDrevinaSMaxZast();

    // Thinning (E_LesOddProbirky.cpp).
    // vypoctiTVDleZpZadTV of every species row, in set order.
    void DR_TVPodlePlochy();    // Codes and their names (E_LesOddNazvy.cpp).
    // The felling method without blanks; empty for "0".
    QString GetTO_ZPUSOB();
    // The afforestation kind as stored.
    QString GetZAL_DRUH() { return FZAL_DRUH; }
    QString GetTO_ZPUSOB_JenomNazev();
    QString GetZAL_DRUH_JenomNazev();
    QString GetHS_nazev();
    // False only when the management set's DTO column is exactly "N".
    bool GetHS_JdeDoSestavDTO();
    // The regulation's minimum share of soil-improving species; -1 without a
    // row of the regulation.
    int32_t GetMZDDleHS();
    // The regulation's base share of soil-improving species for the odd
    // target set of HS (the storey's MZDDleHS where the table says -1), and
    // the share of the listed species of that set above it: a prevailing
    // row counts with at most base + 10 (E_LesOddDavkyVyber.cpp).
    int32_t ZakladniMZDDleCilHS();
    int32_t procentoMZDProVladNariz();


    double GetTV_P() { return FTV_P; }
    // A value other than the stored TV_P is stored, and every species row
    // recomputes its thinning and is marked edited.
    void SetTV_P_DEZ(double v);

    // Storey volume sums and values (E_LesOddZasoby.cpp).
    int32_t GetEtaz_ZAS_CELK();
    int32_t GetEtaz_ZAS_HA();
    int32_t GetZastoupeniDrevin();
    int32_t GetZastoupeniDrevinZal();
    int32_t GetEtaz_POCET_KMENU();
    int32_t GetEtaz_VYCETNI_ZAKLADNA();
    int32_t GetEtaz_TVyb();
    int32_t GetEtaz_TL8_16();
    int32_t GetEtaz_TL16_24();
    int32_t GetEtaz_TL24_36();
    int32_t GetEtaz_TL36_52();
    int32_t GetEtaz_TL52_72();
    int32_t GetEtaz_TL72_plus();
    int32_t GetEtaz_OBJ_SOUS();
    int32_t GetEtazN_ObjemHaTV();
    int32_t GetEtaz_TV();
    int32_t GetEtaz_TO();
    int32_t GetEtazZAS_CELzeZASTaZAKM();
    double GetRedukovanaPlochaT0();
    double GetRedukovanaPlochaEtDleZasoby();
    double GetPocitaneZakmeneniFlo();
    int32_t GetPocitaneZakmeneniInt();
    int32_t GetNejmensiTabulkovaZasoba();
    int32_t GetPROC_HS();
    int32_t GetDruhVykonu();
    int32_t GetVekovyStupen();
    QString GetEtazPodleVeku();
    void SpoctiPlochyDR_TO() {}
    TZpZadZasEt GetZpZadZasEt();
    void vypoctiZasoby();
    // Leaves the bark switch as it is.
    void vypoctiZasoby_A_UberTezbuProZovek();
    void upravZpZadZasDleM_Z_ZASOBY();
    TDrevina* drevinaVeKtereSeMuzeOpravovatZastoupeni();

    // ---- storey areas, shares and stocking (E_LesOddPlochyEtazi.cpp) ----
    void DR_TOPodlePlochy();
    void DoplnDR_TOPoTBH();
    void VypoctiZastoupeni();
    // The felling area; the felling volumes and a felled-and-afforested
    // area follow it.
    void SetTO_P_DEZ(double x);
    // The felling area; an afforestation area equal to it follows it.
    void SetTO_P_ZAL(double x);
    void upravZasobyZakmZastDleetaz_PS();

    // ---- measures (E_LesOddZasahy.cpp) ----
    void navrhniProrezavku1();
    void navrhniProbirku1();
    void navrhniProrezavkuDlePHS1();
    // The digits of the urgency text without blanks; 0 when it has none.
    int32_t GetPRO_NALi();
    int32_t GetTV_NALi();
    bool GetExistujeJedinaProTO_P();
    bool GetExistujeJedinaProTV_P();

    // ---- clearing, felling reason and the share of soil-improving species
    // (E_LesOddMzd.cpp); MZDi -1 means not filled ----
    bool GetJeHolina();
    bool GetMusiBytDTO();
    bool GetMusiBytMZD();
    // As above with the unit's rule given: a caller walking many storeys of
    // one unit asks the unit once (`PravidloMZDJednotky`).
    bool MusiBytMZDDlePravidla(TZpusobVyplneniPovinnehoMZD pravidlo);
    // The unit's rule of the share as the storey's unit holds it;
    // `dlePelunky2011` when the storey is in no unit.
    TZpusobVyplneniPovinnehoMZD PravidloMZDJednotky();
    int32_t GetMZDi();
    QString GetMZDs();
    // Empty text: not filled; else the whole number (EConvertError when it
    // is none).
    void SetMZDs(const QString& v);
    QString GetMZD_xml();
    void SetMZD_xml(const QString& v) { SetMZDs(v); }
    void SetEtVedle(const QString& v);
    QString GetzasahDlePHS();
    // The proposed management set; empty when none (the stand rules).
    QString GetHSdleKolvinNas();
    QString GetHSdleKolvinNasStary();

    // Exchange forms (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    QString GetTV_P_XML();
    void SetTV_P_XML(const QString& v);
    QString GetTO_P_XML();
    void SetTO_P_XML(const QString& v);
    QString GetPRO_P_XML();
    void SetPRO_P_XML(const QString& v);
    QString GetETAZ_PP_XML();
    void SetETAZ_PP_XML(const QString& v);
    QString GetETAZ_PS_XML();
    void SetETAZ_PS_XML(const QString& v);
    QString GetTVYB_P_XML();
    void SetTVYB_P_XML(const QString& v);
    QString GetZAL_P_xml();
    void SetZAL_P_xml(const QString& v);
    QString GetETAZ_XML();
    void SetETAZ_XML(const QString& v);
    // 10 for a storey without age, stocking and species rows.
    int32_t GetZAKM_XML();
    void SetZAKM_XML(int32_t v) { FZAKM = v; }
    QString GetTO_NAL();
    QString GetTO_DUVOD();

    // Storey edits, adjustments and cancellations
    // (E_LesOddUpravyEtaze.cpp).
    static void DeclareUpravy(PropertyTableBuilder& p);
    void UpravVek1();
    void UpravZakm();
    void UpravVysky1();
    void zovek1() {}
    void pridejDrevinuProKolDotAMaly();
    // The last row whose code equals the code, blanks and letter case
    // aside; none.
    TDrevina* DrevinaDleDR_ZKR(const QString& kod);
    TZalesneni* ZalesneniDleDR_ZKR(const QString& kod);
    int32_t GetEtaz_ZAS_CELKRozpocit() { return GetEtaz_ZAS_CELK(); }
    void SetEtaz_ZAS_CELKRozpocit(int32_t v);
    int32_t GetEtaz_ZAS_HARozpocit() { return GetEtaz_ZAS_HA(); }
    void SetEtaz_ZAS_HARozpocit(int32_t v);
    double GetZAL_P();
    void SetZAL_P(double v);
    void SetTO_NAL_P0135(const QString& v);
    void SetTO_ZPUSOB_P0135(const QString& v);
    int32_t GetM_TEZ_PROC();
    bool JeZadanM_TEZ_PROC() const { return FM_TEZ_PROC != -1; }
    QString GetODVOZ_TEZ();
    QString GetODVOZ_TEZdleOchrany();
    int32_t GetCIL_HSzHS();
    int32_t GetCIL_HSzHS_TVL();
    int32_t GetIEtaze();
    int32_t GetPocetRadkuDrevVcetnePoskozeni();
    // The harvest-removal class of the management set's code-list row, "D"
    // without one; whether the row allows felling below 80 years.
    QString GetODVOZ_TEZzHS();
    bool PovolenaTezbaDleObmytiHS();
    void ZrusProrezavku();
    void ZrusProbirku();
    void SmazKubikyVProbirce();
    void SmazKubikyVTezbe();
    void ZrusTezbu();
    void ZrusZalesneni();
    // Row ordering (E_LesOddTestyEtazi.cpp).
    // ETAZ holds one of "v", "x", "y", "z" (small letters only).
    bool GetJeIndex_vxyz();
    // By ZAST, largest first; the only-row flags go to the first row.
    void SrovnejDrevinyPodleZastoupeni();
    void SrovnejZalesneniPodleZastoupeni();
    void SrovnejDrevinyZalesneniPodleZastoupeni();
    void SmazVicenezJednuJedinouProTV_P();
    // Plan-of-care and print texts (E_LesOddTexty.cpp, E_LesOddDoplneni.cpp).
    int32_t GetPrumernaVyskaProPlanPece();
    QString GetNalehavostProPlanPece();
    QString GetPlanovanyZasah();
    QString GetZalesneniDoPece();
    QString GetPRO_NAL_XML();
    QString GetTV_NAL_XML();
    QString GetTO_NAL_XML();
    QString GetTVYB_NAL_XML();
    QString GetPRO_NAL_HOSP();
    QString GetTV_NAL_HOSP();
    QString GetTO_NAL_HOSP();
    QString GetTVYB_NAL_HOSP();
    QString GetZAL_DRUH_Borovin();
    QString GetZAL_DRUH_xml();
    void SetZAL_DRUH_xml(const QString& v);
    QString GetTAG_NPS();
    QString GetPopisBonVekZakmZast();
    QString GetPopisZast();
    QString GetETAZzkrPopis();
private:
    TSlabyOdkaz FDrevinaMN;
    TSlabyOdkaz FSmazanyDrevinaMN;
    TSlabyOdkaz FZalesneniMN;
    TSlabyOdkaz FSmazanyZalesneniMN;
    TRadekLHEvidenceMN* FRadekLHEvidenceMN = nullptr;  // owned, not a child
};

// A tree-species row of a storey.
// The volume fields are kept with bark.
class TDrevina : public TLesniPrvek {
    LHP_CLASS(TDrevina, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FDR_ZKR;  // species code
    int32_t FZAST = 0;  // share in the storey, per cent
    int32_t FTLOUSTKA = 0;  // mean diameter, cm
    int32_t FVYSKA = 0;  // mean height, m
    int32_t FBON_A = 0;  // absolute site index
    int32_t FZAS_TAB_HA = 0;  // table stock per ha, also DR_ZAS_TAB
    int32_t FDR_ZAS_HA = 0;
    int32_t FDR_ZAS_CEL = 0;
    int32_t FPOCET_KMENU = 0;
    double FVYCETNI_ZAKLADNA = 0;
    QString FGEN_KLAS;
    QString FVYB_STR;
    QString FDR_PUVOD;
    QString FIMISE;  // pollution zone
    int32_t FPROC_SOUS = 0;  // dead standing trees in the stock, per cent
    QString FDR_KVAL;
    int32_t FBON_R = 0;  // relative site index
    double FVi = 0;
    int32_t FMETODA_ZJISTENI_PRIRUSTU = 0;
    int32_t FDR_CBP = 0;  // current increment as stored, also ffDR_CBP
    double FPLOCHA_DREVINY = 0;  // also FFPLOCHA_DREVINY
    int32_t FPOC_JEHL = 0;  // needle year-classes, also ROCNIKY_JEHLIC
    QString FZPZADZAS;
    QString FDR_STAV_ZPRAC;
    int32_t FDR_TV = 0;  // thinning volume, m3
    int32_t FN_ProcentoTV = 0;
    int32_t FN_ObjemHaTV = 0;
    QString FZpZadTV;
    QString FTV_STAV_ZPRAC;
    int32_t FDR_TO = 0;  // regeneration-felling volume, m3
    QString FZpZadTO;
    QString FTO_STAV_ZPRAC;
    int32_t FDR_TVYB = 0;
    QString FZDR_REP;
    // Selection felling and the stock by diameter classes, m3.
    int32_t FTVyb = 0;
    int32_t FTL8_16 = 0;
    int32_t FTL16_24 = 0;
    int32_t FTL24_36 = 0;
    int32_t FTL36_52 = 0;
    int32_t FTL52_72 = 0;
    int32_t FTL72_plus = 0;
    int32_t FGEN_PUVOD = 0;
    QString FGEN_PUVOD_OBLAST;
    int32_t FRS_KLON = 0;
    int32_t FHK = 0;
    int32_t FVolny = 0;
    bool FJedinaProTO_P = false;
    bool FJedinaProTV_P = false;
    int32_t FId_TV = 0;  // record ids in the store
    int32_t FId_TO = 0;
    // The thinning percentage the regulation computed; -99: not yet.
    int32_t FSpocteneN_ProcentoTVVyhled = -99;

    TPoskozeniMN* GetPoskozeniMN();
    TPoskozeniMN* GetSmazanyPoskozeniMN();
    // The current damage row as it is; none without one.
    TPoskozeni* GetPoskozeni();
    TEtaz* OwnerEtaz();
    TPoskozeni* GetIPoskozeni(int32_t i);
    // Normalised as a species code. The first code written while the bark
    // switch is on converts again the volumes written before it.
    void SetDR_ZKR(const QString& v);
    QString GetCeleOznaceni();
    bool GetMaSmazany() override;
    void VlastnostiMNCreate() override;
    void PresunDoSmazPoskozeni(TElement* dite);

    // Codes, site index and names (E_LesOddNazvy.cpp).
    // Numeric species code; -1 for a code missing from the species list or
    // not a number there, and after a message when the lookup failed.
    int32_t GetDR_KOD();
    // 1 to 9 is taken as a relative site index.
    void SetBON_A(int32_t v);
    int32_t GetBON_RVyhl();
    void SetBON_RVyhl(int32_t v);
    int32_t GetBON_R();
    bool GetBON_AvPoradku();
    double GetStihlKoef();
    // Reading stores the value without blanks back.
    QString GetIMISE();
    void SetIMISE(const QString& v);
    QString GetGEN_KLAS();
    int32_t GetVYB_STRInt();
    void SetVYB_STRInt(int32_t v);
    QString GetZkratka_nebo_Nazev_nemecky();
    // 0 for an empty code and for a list value that is no whole number.
    int32_t GetCislo_SLHP();
    // Whether the code is in the species list, letter case counting.
    bool GetDR_ZKRvPoradku();
    TDrevina* KopieDreviny();

    // The volume fields (m3) as their properties read and write them: while
    // the bark switch is on, a read gives the stored volume under bark and a
    // written value is stored with bark, by the row's species
    // (E_LesOddZasoby.cpp).
    int32_t PrectiObjem(int32_t ulozeno) const;
    int32_t ObjemKUlozeni(int32_t v) const;
    int32_t GetZAS_TAB_HA() { return PrectiObjem(FZAS_TAB_HA); }
    void SetZAS_TAB_HA(int32_t v) { FZAS_TAB_HA = ObjemKUlozeni(v); }
    int32_t GetDR_ZAS_HA() { return PrectiObjem(FDR_ZAS_HA); }
    void SetDR_ZAS_HA(int32_t v) { FDR_ZAS_HA = ObjemKUlozeni(v); }
    int32_t GetDR_ZAS_CEL() { return PrectiObjem(FDR_ZAS_CEL); }
    void SetDR_ZAS_CEL(int32_t v) { FDR_ZAS_CEL = ObjemKUlozeni(v); }
    int32_t GetN_ObjemHaTV() { return PrectiObjem(FN_ObjemHaTV); }
    void SetN_ObjemHaTV(int32_t v) { FN_ObjemHaTV = ObjemKUlozeni(v); }
    int32_t GetDR_TV() { return PrectiObjem(FDR_TV); }
    void SetDR_TV(int32_t v) { FDR_TV = ObjemKUlozeni(v); }
    int32_t GetDR_TO() { return PrectiObjem(FDR_TO); }
    void SetDR_TO(int32_t v) { FDR_TO = ObjemKUlozeni(v); }
    int32_t GetTVyb() { return PrectiObjem(FTVyb); }
    void SetTVyb(int32_t v) { FTVyb = ObjemKUlozeni(v); }
    int32_t GetTL8_16() { return PrectiObjem(FTL8_16); }
    void SetTL8_16(int32_t v) { FTL8_16 = ObjemKUlozeni(v); }
    int32_t GetTL16_24() { return PrectiObjem(FTL16_24); }
    void SetTL16_24(int32_t v) { FTL16_24 = ObjemKUlozeni(v); }
    int32_t GetTL24_36() { return PrectiObjem(FTL24_36); }
    void SetTL24_36(int32_t v) { FTL24_36 = ObjemKUlozeni(v); }
    int32_t GetTL36_52() { return PrectiObjem(FTL36_52); }
    void SetTL36_52(int32_t v) { FTL36_52 = ObjemKUlozeni(v); }
    int32_t GetTL52_72() { return PrectiObjem(FTL52_72); }
    void SetTL52_72(int32_t v) { FTL52_72 = ObjemKUlozeni(v); }
    int32_t GetTL72_plus() { return PrectiObjem(FTL72_plus); }
    void SetTL72_plus(int32_t v) { FTL72_plus = ObjemKUlozeni(v); }

    // Growing stock (E_LesOddZasoby.cpp). A yield-table value that the
    // tables cannot give counts as 0.
    double GetHMOT();
    double GetHMOT_vratTab1();
    int32_t GetVypoctenaTabulkovaZasoba();
    int32_t GetVypoctenaTabulkovaZasobaPoNovu();
    // How the stock was entered; see TZpZadZas.
    TZpZadZas GetZpZadZasT();
    void SetZpZadZasT(TZpZadZas v);
    int32_t GetVypoctenaDR_ZAS_HAzTabulek();
    int32_t GetVypoctenaDR_ZAS_HAzTabulekPoNovu();
    int32_t GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS();
    int32_t GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PSponovu();
    // The stock that the entry method gives; an unusable method shows a
    // message and gives the table value.
    int32_t GetKontrolniDR_ZAS_HADleETAZ_PS();
    int32_t GetKontrolniDR_ZAS_CEL();
    int32_t GetPOCET_KMENUVypocteny();
    double GetVYCETNI_ZAKLADNATabul();
    double GetVYCETNI_ZAKLADNATabulPoNovu();
    // Setters that mark the row edited when the value changes.
    void SetDR_ZAS_TABed(int32_t v);
    void SetDR_ZAS_HAed(int32_t v);
    void SetDR_ZAS_CELed(int32_t v);
    void SetPOCET_KMENUed(int32_t v);
    void SetVYCETNI_ZAKLADNAed(double v);
    void SetDR_ZAS_HA_DEZ(int32_t v);
    void vypoctiZasoby();
    void vypoctiZasobyPonovu();
    void VypocetPoImportu_z_XML();
    void Zasoba_z_TL_ST();

    // Values from stock and stocking (E_LesOddZasoby.cpp).
    double GetRedukovanaPlochaDrDleZasoby();
    double GetRedukovanaPlochaDrevT0();
    int32_t GetZastoupenizRedukPl();
    int32_t GetDR_ZAS_CELzeZASTaZAKM();
    int32_t GetSpocteneDR_TO();
    int32_t GetOBJ_SOUS();
    void SetOBJ_SOUS(int32_t v);
    bool GetJehlicnaty();
    // The stores' colour code of the mark of DR_TO.
    int32_t GetDR_TObarva();

    // Thinning (E_LesOddProbirky.cpp).
    // How the thinning was entered: "2" by volume per ha, "3" by total
    // volume, anything else by percentage; written as "1" to "3".
    TZpZadTV GetZpZadTVT();
    void SetZpZadTVT(TZpZadTV v);
    // The thinning percentage of the stand rules for the row in its storey
    // and stand group.
    int32_t GetSpocteneN_ProcentoTV();
    int32_t GetSpocteneN_ObjemHaTV();
    int32_t GetSpocteneDR_TV();
    // The thinning volume per ha that the entered value gives.
    int32_t GetKontrolniN_ObjemHaTV();
    // Recomputes the two thinning values that were not entered from the one
    // that was (the last blue one), with the bark switch off; marks the row
    // edited when either changed.
    void vypoctiTVDleZpZadTV();

    // ---- felling volume and share (E_LesOddPlochyEtazi.cpp) ----
    void dopoctiTO();
    bool MaNejvyssiZastZEtaze();
    // Exchange forms and joined damage texts (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    // The code trimmed; "SOJ" or "SOL" for a row of dead standing trees.
    QString GetDR_ZKR();
    QString GetBON_A_XML();
    void SetBON_A_XML(const QString& v);
    QString GetBON_R_XML();
    void SetBON_R_XML(const QString& v);
    QString GetHMOT_XML();
    // The species areas of the storey recomputed first.
    double GetPLOCHA_DREVINY();
    QString GetPLOCHA_DREVINY_XML();
    void SetPLOCHA_DREVINY_XML(const QString& v);
    QString GetPoskozeni_Slovne_Prelamane();
    QString GetPoskozeni_Ciselne_Prelamane();
    QString GetPoskozeni_Ciselne_sMezerou();

    // Storey edits (E_LesOddUpravyEtaze.cpp).
    static void DeclareUpravy(PropertyTableBuilder& p);
    bool GetMamodrouBarvuVZasobach();
    bool GetMamodrouBarvuVProbirkach() { return false; }
    // The site index of the growth curves for the storey's age and the
    // row's height, and whether the height agrees with the age.
    int32_t GetBON_AVypoctena();
    bool GetVyskaAVekVPoradku();
    // Increments and small texts (E_LesOddDoplneni.cpp).
    QString GetGEN_PUVOD_NAZEV();
    QString GetGEN_PUVOD_OBLAST_ZKR();
    int32_t GetPrumerTloustTV();
    int32_t GetPrumerTloustTVzeSpoctenehoProcentaTV();
    double GetRedukovanaPlocha();
    int32_t GetBeznyPrirTab();
    int32_t GetPMPTab();
    int32_t GetCPPTab();
    int32_t GetBeznyPrirSkut();
    int32_t GetCPPSkut();
    int32_t GetPMPSkut();
    // BeznyPrirSkut, at most 999; the first time above reported once.
    int32_t GetDR_CBP();
    void SetDR_CBP(int32_t v) { FDR_CBP = v; }
    bool FNahlasenVelkyCBP = false;  // the too-large increment was reported
private:
    TSlabyOdkaz FPoskozeniMN;
    TSlabyOdkaz FSmazanyPoskozeniMN;
    // GetDR_ZKR's trimmed code (asked by many rules of a species row; the
    // code is stored padded), with a shared copy of the stored code it was
    // cut from: a code stored anew, or changed in place, is another text.
    QString zkrOrezanaZ_;
    QString zkrOrezana_;
};

// An afforestation row of a storey.
class TZalesneni : public TLesniPrvek {
    LHP_CLASS(TZalesneni, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    double FZAL_P = 0;  // ha
    QString FZAL_DR;    // species code
    int32_t FZAL_DR_P = 0;  // share of the species, per cent
    int32_t FZpZadZal = 0;

    TEtaz* OwnerEtaz();
    void SetZAL_DR(const QString& v);
    QString GetCeleOznaceni();
    void VlastnostiMNCreate() override;
    TZalesneni* KopieZalesneni();
    // The species code as the reader gives it, untrimmed (E_LesOddZasoby.cpp).
    bool GetJehlicnaty();
    // Whether the row's species counts as soil-improving for its stand
    // group's forest type and zone and the storey's prevailing species.
    bool GetZAL_DRjeMelioracni();

    // ---- text form of the area (E_LesOddPlochyEtazi.cpp) ----
    QString GetZAL_P_st();
    void SetZAL_P_st(const QString& v);
    QString GetZAL_DR_zkratka_nebo_nazev_nemecky();
    bool GetZAL_DRvPoradku();
    // Exchange forms (E_LesOddVymena.cpp); the code reads trimmed.
    static void DeclareVymena(PropertyTableBuilder& p);
    QString GetZAL_DR();
};

// A damage row of a tree-species row.
class TPoskozeni : public TLesniPrvek {
    LHP_CLASS(TPoskozeni, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FPOSKOZ_D = 0;  // kind of damage
    int32_t FPOSKOZ_R = 0;  // extent of damage
    int32_t FPOSKOZ_ST = 0;

    TDrevina* OwnerDrevina();
    void SetPOSKOZ_D(int32_t v);
    QString GetCeleOznaceni();
    void VlastnostiMNCreate() override;
    TPoskozeni* KopiePoskozeni();
    // Exchange forms and the extent in tens of per cent
    // (E_LesOddVymena.cpp).
    static void DeclareVymena(PropertyTableBuilder& p);
    QString GetPOSKOZ_D_xml();
    void SetPOSKOZ_D_xml(const QString& v);
    QString GetPOSKOZ_R_xml();
    void SetPOSKOZ_R_xml(const QString& v);
    int32_t GetPOSKOZ_R10();
    void SetPOSKOZ_R10(int32_t v) { FPOSKOZ_R = v * 10; }
    // Damage in words and in numbers (E_LesOddTexty.cpp).
    QString GetPOSKOZ_Slovne();
    QString GetPOSKOZ_ciselne();
};

// A forest-category row of a stand.
class TKategorie1 : public TLesniPrvek {
    LHP_CLASS(TKategorie1, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    static void DeclareVymena(PropertyTableBuilder& p);  // E_LesOddVymena.cpp
    int32_t GetKAT_SPEC();

    QString FKATEGORIE;

    TPorost* OwnerPorost();
    QString GetCeleOznaceni();
    void VlastnostiMNCreate() override;
};

// A special-status row of a stand.
class TZvlSt : public TLesniPrvek {
    LHP_CLASS(TZvlSt, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FZVL_STATUT;
    bool FZ_Porostu = false;  // taken from the stand record

    TPorost* OwnerPorost();
    // Names the row after the value before the value is stored.
    void SetZVL_STATUT(const QString& v);
    // Exchange forms (E_LesOddVymena.cpp): "29" reads "53" unless the unit
    // exports for the enterprise store; a value an earlier status of the
    // stand gave reads empty.
    static void DeclareVymena(PropertyTableBuilder& p);
    QString GetZVL_STATUT_P();
    QString GetZVL_STATUT_XML();
    int32_t GetCisloZvlStInduktDopredu();
    QString GetCeleOznaceni();
    void VlastnostiMNCreate() override;
};

// An organisational-level row of a stand.
class TOrg_Uroven : public TLesniPrvek {
    LHP_CLASS(TOrg_Uroven, TLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FORG_UROVEN = 0;

    TPorost* OwnerPorost();
    QString GetCeleOznaceni();
};

// One value of a multi-valued integer code (protection codes EVL, NPP, NPR).
class TNasobny_LongInt : public TObecnyLesniPrvek {
    LHP_CLASS(TNasobny_LongInt, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FCISLO_LongInt = 0;
    int32_t GetCISLO_LongInt() { return FCISLO_LongInt; }
    // Names the row after the value first when it is in a set.
    void SetCISLO_LongInt(int32_t v);
};

// One owner number of a multi-valued owner list.
class TNasobny_Vlastnik : public TObecnyLesniPrvek {
    LHP_CLASS(TNasobny_Vlastnik, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FCISLO_TEL = 0;
    int32_t GetCISLO_TEL() { return FCISLO_TEL; }
    // Names the row after the value first when it is in a set.
    void SetCISLO_TEL(int32_t v);
};

// The raw description record of the old fixed-position data sets: nine lines
// of 89 bytes, each a length byte (0 to 88) followed by 88 bytes of text in
// the Windows code page. Line 0 is the head: its characters 9 to 11 hold the
// compartment number and its character 12 the sub-compartment letter.
struct TPopisText {
    static constexpr int kRadku = 9;
    static constexpr int kDelkaRadku = 88;
    std::array<uint8_t, kRadku*(kDelkaRadku + 1)> bajty{};

    QString Radek(int i) const;
    // Longer text is cut to 88 bytes.
    void NastavRadek(int i, const QString& text);
};

class TOwPopisText : public TOwnerEntity {
    LHP_CLASS(TOwPopisText, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    TPopisText SPopis;
    int32_t GetODD();
    QString GetPORDIL();
};

// The row table of a composite element: made with 40 rows; it grows when a
// use needs more.
class TFPole : public TOwnerEntity {
    LHP_CLASS(TFPole, TOwnerEntity)
public:
    static constexpr int32_t kPocetRadku = 40;
    TFPole();
    // Row n, 1 to the number of rows; the list's error outside.
    TRadekPole* Radek(int32_t n);
    // Adds empty rows until the table has at least n.
    void ZvetsiNa(int32_t n);
};

// One row of a row table.
class TRadekPole : public TElement {
    LHP_CLASS(TRadekPole, TElement)
public:
    static constexpr int kDelkaKlasifikatoru = 30;
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FKlasifikator;  // a land-use or cadastral code as text
    double FProPlocha = 0;  // the area summed into the row, hectares
    int32_t FSoucet = 0;    // a count summed into the row

    QString GetKlasifikator() { return FKlasifikator; }
    // A text over 30 characters is cut, with a message.
    void SetKlasifikator(const QString& v);
};

// ---- typed sets ----

class TKategorie1MN : public TLesniMnozina {
    LHP_CLASS(TKategorie1MN, TLesniMnozina)
public:
    TKategorie1MN();
    static void DeclareProperties(PropertyTableBuilder& p);
    TKategorie1* GetKategorie1();
    // Whether a row's KATEGORIE is the code (the set's value lookup).
    bool ObsahujeKategorii(const QString& hlKateg);

    // The list as one text (E_LesOddKategorie.cpp): read joined with "/" or
    // " ", written from a "/" or "," list that replaces every row.
    QString GetKategorieVcetnePrekryvu();
    QString GetKategorieVcetnePrekryvuSMezerama();
    void SetNovaKategorieVcetnePrekryvu(const QString& v);
    void SetNovaKategorieVcetnePrekryvuSCarkama(const QString& v);
    // KategorieNaCislo of the main category of the stand of the first row;
    // 0 for an empty set.
    int32_t GetKATEGORIEint();
};

class TZvlStMN : public TLesniMnozina {
    LHP_CLASS(TZvlStMN, TLesniMnozina)
public:
    TZvlStMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    // Frees every status whose mark is not the hand-entered one
    // (E_LesOddVymena.cpp).
    void SmazBileZvlStatuty();
    void SetridInduktDopredu();
    TZvlSt* GetZvlSt();

    // The list as one text (E_LesOddKategorie.cpp); the BezMazani writer
    // adds the listed statuses to those there and sorts the set.
    QString GetZvlStVcetnePrekryvu();
    void SetNovaZvlStVcetnePrekryvu(const QString& v);
    void SetNovaZvlStVcetnePrekryvuSCarkama(const QString& v);
    void SetZvlStVcetnePrekryvuBezMazani(const QString& v);
    // Whether a row has ZVL_STATUT equal to the text as stored
    // (E_LesOddDoplnZTabulek.cpp).
    bool ObsahujeZvlSt(const QString& HlZvlSt);
};

// The joined forms ("$", "/") rebuild the set; the adder adds a number
// not yet there, "VymazVse" empties the set (E_LesOddVymena.cpp).
class TNasobny_VlastnikMN : public TLesniMnozina {
    LHP_CLASS(TNasobny_VlastnikMN, TLesniMnozina)
public:
    TNasobny_VlastnikMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    QString GetCISLO_TELVcetnePrekryvu();
    // Always rebuilt, even from the text it reads.
    void SetCISLO_TELVcetnePrekryvu(const QString& v);
    QString GetCISLO_TELVcetnePrekryvuLom();
    void SetCISLO_TELVcetnePrekryvuLom(const QString& v);
    // An empty text adds nothing.
    void SetPridejCislo_TEL(const QString& v);
};

// As the owner numbers, but a joined text equal to the current one (blanks
// aside) leaves the set, and the adder takes an empty text as 0.
class TNasobny_LongIntMN : public TLesniMnozina {
    LHP_CLASS(TNasobny_LongIntMN, TLesniMnozina)
public:
    TNasobny_LongIntMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    QString GetCISLO_LongIntVcetnePrekryvu();
    void SetCISLO_LongIntVcetnePrekryvu(const QString& v);
    QString GetCISLO_LongIntVcetnePrekryvuLom();
    void SetCISLO_LongIntVcetnePrekryvuLom(const QString& v);
    void SetPridejCislo_LongInt(const QString& v);

    // Whether an entry's number, as text, is the given one
    // (E_LesOddOchrana.cpp).
    bool jeVSeznamu(const QString& HlLongInt);
};

class TOddeleniMN : public TLesniMnozina {
    LHP_CLASS(TOddeleniMN, TLesniMnozina)
public:
    TOddeleniMN();
    TOddeleni* GetOddeleni();
};

class TMajitelMN : public TLesniMnozina {
    LHP_CLASS(TMajitelMN, TLesniMnozina)
public:
    TMajitelMN();
    TMajitel* GetMajitel();
};

class TPoskozeniMN : public TLesniMnozina {
    LHP_CLASS(TPoskozeniMN, TLesniMnozina)
public:
    TPoskozeniMN();
    TPoskozeni* GetPoskozeni();
    // Frees every later row of a damage kind met before (E_LesOddTestyEtazi.cpp).
    void ZrusDuplicitniPoskozeni();
};

class TZalesneniMN : public TLesniMnozina {
    LHP_CLASS(TZalesneniMN, TLesniMnozina)
public:
    TZalesneniMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    TZalesneni* GetZalesneni();

    // The sum of ZAL_P of the rows.
    double GetPlochaZalesneni();
    // Spreads a total (rounded to 0.01 ha, halves to even) over the rows by
    // their shares; the row of the largest share takes the gap, so the rows
    // add up to the total. Nothing without rows.
    void SetPlochaZalesneni(double x);
    // The sum of the shares, rounded.
    int32_t GetProcentoZalesneni();
    // Areas of the conifer and the broadleaf rows (E_LesOddZasoby.cpp).
    double GetPl_Jehlicnata();
    double GetPl_Listnata();
    // The shares from the areas, adding up to 100; nothing when the total
    // area is 0.001 ha or less.
    void ProcentaZalesneniDlePlochyZalesneni();
    // One per cent to each row without share, from the row of the largest
    // share, the last of equal ones (E_LesOddTestyEtazi.cpp).
    void Dopln1procentoDoRadkuBezZastoupeni();
};

class TDilecMN : public TLesniMnozina {
    LHP_CLASS(TDilecMN, TLesniMnozina)
public:
    TDilecMN();
    TDilec* GetDilec();
};

class TPorostMN : public TLesniMnozina {
    LHP_CLASS(TPorostMN, TLesniMnozina)
public:
    TPorostMN();
    TPorost* GetPorost();

    // Stand letters and lookups across the stands (E_LesOddTransformace.cpp).
    // The first one-letter text from "a" on that no stand's POR is.
    QString GetPrvniVolneOznPorostu();
    // Moves the stand "-" to the place of `porost` and shifts the letters
    // of the stands from there on by one; without a stand "-" nothing
    // happens but a message.
    void VsunPorMinusZaPorostPosunOznaceni(TPorost* porost);
    TPorostniSkupina* VzorovaPSK(const QString& psk, bool& jenJedna, bool& chyba);
    TPorostniSkupina* HledanaPSK(const QString& psk, bool& jenJedna);
    TEtaz* HledanaEtaz(const QString& etaz, bool& jenJedna);
    // Whether the group's text lists `psk` behind its marker "také::".
    bool JeSkupinaVSeznamuTake(TPorostniSkupina* skupina, const QString& psk, bool& chyba);
};

class TBezlesiMN : public TLesniMnozina {
    LHP_CLASS(TBezlesiMN, TLesniMnozina)
public:
    TBezlesiMN();
    TBezlesi* GetBezlesi();
};

// Writing NovyPrvek always adds a row, even one of a name already there.
class TOrg_UrovenMN : public TLesniMnozina {
    LHP_CLASS(TOrg_UrovenMN, TLesniMnozina)
public:
    TOrg_UrovenMN();
    void SetNovyPrvek(const QString& value) override;
    TOrg_Uroven* GetOrg_Uroven();
};

// Keys are normalised as whole stand-group codes before they are used.
class TPorostniSkupinaMN : public TLesniMnozina {
    LHP_CLASS(TPorostniSkupinaMN, TLesniMnozina)
public:
    TPorostniSkupinaMN();
    void SetNovyPrvek(const QString& value) override;
    void SetJmenoAktualnihoPrvku(const QString& value) override;
    TPorostniSkupina* GetPorostniSkupina();
};

// Keys are normalised as one stand-group code part before they are used.
class TEtazMN : public TLesniMnozina {
    LHP_CLASS(TEtazMN, TLesniMnozina)
public:
    TEtazMN();
    void SetNovyPrvek(const QString& value) override;
    void SetJmenoAktualnihoPrvku(const QString& value) override;
    TEtaz* GetEtaz();
};

class TCastParcelyMN : public TLesniMnozina {
    LHP_CLASS(TCastParcelyMN, TLesniMnozina)
public:
    TCastParcelyMN();
    // The current part, else the first made current, else a new part named
    // "CParc Vzdy".
    TCastParcely* GetCastParcely();
};

class TDrevinaMN : public TLesniMnozina {
    LHP_CLASS(TDrevinaMN, TLesniMnozina)
public:
    TDrevinaMN();
    static void DeclareProperties(PropertyTableBuilder& p);
    TDrevina* GetDrevina();
    // Thinning and felling volumes of the conifer and the broadleaf rows,
    // unrounded (E_LesOddZasoby.cpp).
    double GetTV_jehlicnata();
    double GetTO_jehlicnata();
    double GetTV_listnata();
    double GetTO_listnata();
    // FFPLOCHA_DREVINY of every row from its share of the storey's ETAZ_PP,
    // rounded to 0.01 ha; the row of the largest area takes the gap.
    // Nothing for an empty set.
    void VypocitejPlochyDrevin();
    // As the afforestation rows' (E_LesOddTestyEtazi.cpp).
    void Dopln1procentoDoRadkuBezZastoupeni();
};

class TOstatniMN : public TLesniMnozina {
    LHP_CLASS(TOstatniMN, TLesniMnozina)
public:
    TOstatniMN();
    TOstatni* GetOstatni();
};

class TJinyPozemekMN : public TLesniMnozina {
    LHP_CLASS(TJinyPozemekMN, TLesniMnozina)
public:
    TJinyPozemekMN();
    TJinyPozemek* GetJinyPozemek();
};

class TOwPopisTextMN : public TLesniMnozina {
    LHP_CLASS(TOwPopisTextMN, TLesniMnozina)
public:
    TOwPopisTextMN();
};

// ---- print options ----

// A print option: print, do not print, decide by the data.
enum class TAnoNeRozhodniSeSam : uint8_t { Ano, Ne, RozhodniSeSam };
// "tisknout" and "netisknout" in any letter case; anything else decides by
// the data (E_LesOddVymena.cpp).
TAnoNeRozhodniSeSam StringNaAnoNeRozhodniSeSam(const QString& text);
QString AnoNeRozhodniSeSamNaString(TAnoNeRozhodniSeSam v);

// ---- the names under which five classes are registered ----

class TPorostniSkupinaMoje : public TPorostniSkupina {
    LHP_CLASS(TPorostniSkupinaMoje, TPorostniSkupina)
};
class TDilecMoje : public TDilec {
    LHP_CLASS(TDilecMoje, TDilec)
};
class TPorostMoje : public TPorost {
    LHP_CLASS(TPorostMoje, TPorost)
};
class TOddeleniMoje : public TOddeleni {
    LHP_CLASS(TOddeleniMoje, TOddeleni)
};
class TLHCMoje : public TLHC {
    LHP_CLASS(TLHCMoje, TLHC)
};

// Registers the plan classes that can be created by name, in their start-up
// order.
void RegisterLesOddClasses();

// ---- storey numbers, owner transformation and group merging ----

// The storey number of a designation: its first two characters without
// blanks as an integer, 0 when nothing is left, -2 when they are no number
// (E_LesOddTestyEtazi.cpp).
int32_t CisloEtazeZOznaceni(const QString& oznaceni);

// The owner transformation of a loaded compartment (E_LesOddTransformace.cpp):
// the rows of the compartment (the set sorted by ODD) are handed to their
// sub-compartments and written into MAJ_KODtransf and MAJ_DRUHtransf of
// the stand groups; nothing while TransformovatDleMajitele is off.
void RozdelTransforDleMajiteleDoDilcu(TOddeleni* oddeleni, TTransforDleMajiteleMN* radky);
void ProvedTransforDleMajiteleVDilci(TDilec* dilec, bool& ok);
// Merges the stand groups of a "/"-separated list into the first of them.
void SlucSkupinyDilce(TDilec* dilec, QString seznam, bool prepocitatPlochy);
void PrepoctiPlochuSlouceneSkupiny(TPorostniSkupina* skupina);
