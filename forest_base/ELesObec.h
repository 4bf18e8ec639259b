// The general forest element and the typed forest set.
//
// `TObecnyLesniPrvek` is the base of every forest element: the plan tree, the
// in-memory code lists, the forest-unit context and its summaries. It adds to
// the owner entity the record identity in the data store, the edit state, the
// data-store kind learned from the owners, the ways up the tree to the code
// lists, the code-list container, the management unit and the export item
// list, per-field marks, and deep operations over its subtree. The way up to
// the code-list facade looks among the children of the elements known to
// hold a facade alone (see Lescisel.h); a facade put into an element's list
// makes it known.
//
// `TLesniMnozina` holds forest elements of one class, names them by a prefix
// and a key, keeps a current element (the cursor) through which most
// navigation of the plan goes, creates elements by key, sorts, searches a
// sorted set by halving, searches by property value, sums and joins.
//
// The bodies are spread by concern: ELesObec.cpp (the element),
// ELesObecMnozina.cpp (the set: cursor, creation, bulk changes, aggregates),
// ELesObecHledani.cpp (searches and sorting), ELesObecVlastnosti.cpp (marks),
// ELesObecRekurzory.cpp (tree walks and the export switch), ELesObecKru.cpp
// (object files of forest sets: backups, replacement file, sharing record),
// ELesObecSloupce.cpp (grid column settings).
#pragma once

#include "forest_base/LesCiselTBiVCL.h"
#include "framework/E_Class.h"

#include <QStringList>

#include <cstdint>

class tciselnik;
class TLesniStringListElement;
class TIntegerListElement;
class TStringListElement;
class TLesniMnozina;
class TVlastnostiMN;

// Change state of an element for writing back to a store.
enum TTypZmeny : uint8_t { nezmenilse, bylNoveZaveden, BudeSmazan1 };
// Language of outputs.
enum TJazyk : uint8_t { cesky, nemecky, anglicky1, Rakousko };
// With or without field colours.
enum TVcetneBarev : uint8_t { VcetneBarvy1, BezBarvy1 };
// Print alignment of a column.
enum TPoziceTisku : uint8_t { naLevo, naPravo, uprostred };

inline constexpr const char* TTypZmenyNames[] = {"nezmenilse", "bylNoveZaveden", "BudeSmazan1"};
inline constexpr const char* TJazykNames[] = {"cesky", "nemecky", "anglicky1", "Rakousko"};
inline constexpr const char* TVcetneBarevNames[] = {"VcetneBarvy1", "BezBarvy1"};
inline constexpr const char* TPoziceTiskuNames[] = {"naLevo", "naPravo", "uprostred"};
inline constexpr TTypeInfo TypeInfo_TTypZmeny = EnumTypeInfo("TTypZmeny", TTypZmenyNames);
inline constexpr TTypeInfo TypeInfo_TJazyk = EnumTypeInfo("TJazyk", TJazykNames);
inline constexpr TTypeInfo TypeInfo_TVcetneBarev = EnumTypeInfo("TVcetneBarev", TVcetneBarevNames);
inline constexpr TTypeInfo TypeInfo_TPoziceTisku = EnumTypeInfo("TPoziceTisku", TPoziceTiskuNames);

// Colours of field marks: 0x00BBGGRR, or 0xFF0000nn for system colour nn.
using TBarvaPole = int32_t;
// The info background, the colour of a new mark.
inline constexpr TBarvaPole BarvaInfoPozadi = static_cast<TBarvaPole>(0xFF000018u);
// The 3D light colour, reported for a field without a mark.
inline constexpr TBarvaPole BarvaBezZnacky = static_cast<TBarvaPole>(0xFF000016u);
inline constexpr TBarvaPole BarvaBila = 0x00FFFFFF;
inline constexpr TBarvaPole BarvaZluta = 0x0000FFFF;
// Aqua: the blue mark of a value entered by hand.
inline constexpr TBarvaPole BarvaModra = 0x00FFFF00;

// The stores' colour codes: yellow 2, aqua 5, white 1, info background 0,
// any other colour -1.
int32_t BarvaNaKod(TBarvaPole barva);
// Code to colour: 0 info background, 1 white, 2 yellow, 5 aqua, -1 3D light,
// any other code black (0). Not the inverse of BarvaNaKod.
TBarvaPole KodNaBarvu(int32_t kod);
// True for aqua. A colour outside the five of the marks is reported and false.
bool JeModraBarva(TBarvaPole barva);
// Whether a value of this colour may be replaced by a computed one: yellow,
// white and info background. Another colour is reported and false.
bool LzePrepsatDleBarvy(TBarvaPole barva);

// The designation that marks an element created in memory, not loaded.
inline constexpr QLatin1String NoveVytvorenyOznaceni{"+-=+-="};

// A reference to an object that may be freed behind the holder's back: it
// answers none once the object is gone, even when its memory is reused.
class TSlabyOdkaz {
public:
    void Nastav(TElement* e);
    TElement* Ziskej() const;
    // Set to an object that has since been freed.
    bool Uvolnen() const { return ptr_ && !Ziskej(); }
    bool Prazdny() const { return ptr_ == nullptr; }

private:
    TElement* ptr_ = nullptr;
    uint32_t handle_ = 0;
};

class TObecnyLesniPrvek : public TOwnerEntity {
    LHP_CLASS(TObecnyLesniPrvek, TOwnerEntity)
public:
    TObecnyLesniPrvek();
    static void DeclareProperties(PropertyTableBuilder& p);
    void Destroy() override;
    // A code-list facade put into the list notes the element as its holder
    // (see Lescisel.h).
    void Put(int32_t Index, TElement* Item) override;

    TVlastnostiMN* FVlastnostiMN = nullptr;  // owned; see VlastnostiMN()
    TTypDatLHP FTypDatLHP = NeniLHP;
    TTypDatLHP FTypDatLHPukl = LHP160;
    TTypDatLHP FTypDatLHPnact = LHP160;
    bool FSelekt = true;
    bool FBylEditovan = false;
    QString FjmenoLite;
    QString FPuvodni_oznaceni;
    int32_t FRId = 0;
    int32_t FVazba = 0;
    // Step marks of long operations, shown when a save fails.
    QString historie;

    // New virtual operations.
    virtual bool GetMaSmazany();
    virtual bool GetMaSmazanyRekurz();
    virtual tciselnik* GetCiselnik();
    virtual tciselnikVCL* GetCiselnikVCL();
    virtual TOwnerEntity* GetciselKruvoOwnEnt();
    virtual TOwnerEntity* GetLHCOwnEnt();
    virtual TLesniStringListElement* GetSeznamExportStandard();
    virtual TTypDatLHP GetTypDatLHP();
    virtual void VlastnostiMNCreate();
    virtual TObecnyLesniPrvek* KopieElementu();

    // Property accessors.
    QString GetPuvodni_oznaceni() { return FPuvodni_oznaceni; }
    void SetPuvodni_oznaceni(const QString& v) { FPuvodni_oznaceni = v; }
    int32_t GetRId() { return FRId; }
    void SetRId(int32_t v) { FRId = v; }
    int32_t GetVazba() { return FVazba; }
    void SetVazba(int32_t v) { FVazba = v; }
    bool GetBylNoveVytvoren() { return FPuvodni_oznaceni == NoveVytvorenyOznaceni; }
    bool GetBylEditovan() { return FBylEditovan; }
    void SetBylEditovan(bool v) { FBylEditovan = v; }
    bool GetBylEditovanNeboNoveVytvorenRekurz();
    int32_t GetLHC_KODOwnEnt();
    bool GetSelekt() { return FSelekt; }
    void SetSelekt(bool v) { FSelekt = v; }
    void SetTypDatLHP(TTypDatLHP v) { FTypDatLHP = v; }
    // The Paradox holder reached through the tree; none under DBlite.
    tciselnik_TB* GetCiselnik_TB();

    // Ways through the tree.
    TElement* OwnerTypu(const TClass* AClass);
    TElement* prvniPrvekTypu(const TClass* AClass);
    TLesniMnozina* OwnerLesniMnozina();

    // Deep operations.
    void SmazEntityTridy(const TClass* aClass);
    void SmazEntityTridyRekursivne(const TClass* aClass);
    void VsechnoSmaz();
    void NastavNebylEditovanVytvorRekurz();
    void nastavAktualniNaPrvni();
    int32_t SumaPodleProperty(const QString& SumProperta);
    QString SumRetezecPodleProperty(const QString& SumProperta, const QString& VOddelovac);
    TIntegerListElement* SeznamHodnotTypu(const QString& SProperty);
    bool ExportovatDoStandardu(const QString& NazevProperty);
    void VypoctiVsechnyTabulkoveZasoby();
    void NactiProperty(TStringListElement* aElement);

    // Object files. Both save the element's tree into `path` after rotating
    // `pocetZaloznichKopii` numbered backups; false (after the message) when
    // the save failed, in which case `path` keeps its previous content.
    bool UlozSeDoKruu(const QString& path, int32_t pocetZaloznichKopii);
    // The same without the end marker of the file.
    bool UlozSeDoKruuBezKoncovky(const QString& path, int32_t pocetZaloznichKopii);

    // Per-field marks.
    TVlastnostiMN* VlastnostiMN();
    void SetVlastnostiMN(TVlastnostiMN* v);
    void VlastnostiMNCreateKdyzNejsou();
    TBarvaPole GetBarva(const QString& VProperta);
    void SetBarva(const QString& VProperta, TBarvaPole ABarva);
    int32_t GetChyba(const QString& VProperta);
    void SetChyba(const QString& VProperta, int32_t ACHyba);
    // Some field carries the aqua mark (every mark examined).
    bool MaModrouBarvu();
    // Every mark's colour becomes the info background.
    void smazModrouBarvu();

protected:
    // The replacement step of every VlastnostiMNCreate: an element that has a
    // mark list already gets the warning and loses that list; a new empty
    // list is added as a child element and held.
    TVlastnostiMN* NovyVlastnostiMN();

private:
    bool UlozDoKruu(const QString& path, int32_t pocetZaloznichKopii, bool bezKoncovky);
    // The mark of a field, selected as the set's cursor; none without one.
    TElement* ZnackaPole(const QString& VProperta);
    uint32_t vlastnostiHandle_ = 0;
};

// OwnerTypu that also answers for no element: "cau" and none.
TElement* OwnerTypu(TObecnyLesniPrvek* prvek, const TClass* AClass);

class TLesniMnozina : public TObecnyLesniPrvek {
    LHP_CLASS(TLesniMnozina, TObecnyLesniPrvek)
public:
    TLesniMnozina();
    // A set of elements of `aClass` named with `predpona`.
    TLesniMnozina(const TClass* aClass, const QString& predpona);
    static void DeclareProperties(PropertyTableBuilder& p);
    void Destroy() override;

    TSlabyOdkaz FAktualniPrvek;  // the cursor; not owned, not necessarily a member
    QString FAdresaKruu;
    bool FKontrolovatSdileni = false;
    bool FPouzeCteni = false;
    TElement* fPrazdny = nullptr;  // owned
    QString FPredponaName;
    // The name of the element that was current before the last move of the
    // cursor: kept whole as the element was named, its key being the part
    // from FStaryKlicOd on (cut only when asked for: the cursor moves with
    // every element added, its old name is seldom read).
    QString FJmenoStarehoPrvku;
    qsizetype FStaryKlicOd = 0;
    bool FNechavatJenJedenPrvek = false;
    const TClass* FClass = nullptr;

    // The framework's AddElement with the set's class check and naming.
    void AddElement(TElement* Element) override;

    // New virtual writers.
    virtual void SetNovyPrvek(const QString& value);
    virtual void SetNovyPrvekVzdy(const QString& value);
    virtual void SetJmenoAktualnihoPrvku(const QString& value);
    virtual void SetNovyNeboAktualniPrvek(const QString& value);

    // Cursor and membership.
    TElement* GetAktualniPrvek() { return FAktualniPrvek.Ziskej(); }
    // The cursor field, set without the cursor rule.
    void NastavPoleAktualniho(TElement* e) { FAktualniPrvek.Nastav(e); }
    // The cursor rule: remembers the current key, then moves the cursor.
    void SetAktualniPrvek(TElement* value);
    // The cursor's element while it is a member of the set, else null.
    TElement* AktualniClen();
    QString GetJmenoAktualnihoPrvku();
    int32_t GetPoradiAktualnihoPrvku();
    TElement* GetAktualniPrvekVzdy();
    TElement* GetAktualniPrvekVzdyN();
    TElement* GetAktualniPrvekKdyzJe();
    void IncAktualniPrvek();
    void DecAktualniPrvek();
    bool PrvekJeVMnozine(TElement* VElement);
    bool AktualniPrvekJeVMnozine();
    TElement* prvekDleJmena(const QString& aStr);
    TElement* GetPrazdny();

    // Creation and bulk changes.
    void nastavNeboVytvorAktualDleProperty(const QString& VProperta, const QString& HodnotaProperty);
    void pripojLesniMnozinu(TLesniMnozina* LesMN);
    void SmazVsechnyPrvkyVMnozine();
    void OdpojVsechnyPrvkyVMnozine();
    void VyplnHromadneHodnotu(const QString& Properta, const QString& AStr);
    void SetStringNasobnychHodnot(const QString& Properta, const QString& AStr,
                                  const QString& Oddelovac);
    void SetStringNasobnychPrvku(const QString& AStr, const QString& Oddelovac);

    // Aggregates.
    int32_t GetPocetPrvku();
    int32_t SelektPocet();
    double Suma(const QString& Properta);
    TElement* MaxPrvek(const QString& Properta);
    QString ZaSebouStr(const QString& Properta, const QString& Oddelovac);
    QString ZaSebouStrFlo(const QString& Properta, const QString& Oddelovac, int32_t delka,
                          int32_t desMista);

    // Linear searches.
    TElement* PrvekPodleHodnotyProperty(const QString& poleKtereZname,
                                        const QString& hodnotaPoleKtereZname);
    TElement* PrvekPodleHodnotyPropertyKontrolneVypisuj(const QString& poleKtereZname,
                                                        const QString& hodnotaPoleKtereZname);
    TElement* PrvekPodleHodnotyPropertyOdZadu(const QString& poleKtereZname,
                                              const QString& hodnotaPoleKtereZname);
    int32_t PocetPrvkuPodleHodnotyProperty(const QString& poleKtereZname,
                                           const QString& hodnotaPoleKtereZname);
    bool HodnotaPropertyExistuje(const QString& poleKtereZname, const QString& hodnotaPoleKtereZname);
    QString jakoPodleCiselniku(const QString& poleKtereZname, const QString& hodnotaPoleKtereZname,
                               const QString& poleKtereHledameVCiselniku);
    void VsechnyPrvkyPodlePropertyString(const QString& SProperta, const QString& HlHodnota,
                                         TLesniMnozina* RR);
    TElement* NajdiSubstrVProperte(const QString& poleKtereZname, const QString& HledSubstr,
                                   TElement* AktPrvek);
    TElement* NajdiSubstrVPropertach(const QString& poleKtereZname1, const QString& HledSubstr1,
                                     const QString& poleKtereZname2, const QString& HledSubstr2,
                                     TElement* AktPrvek);

    // Sorting and searching a sorted set.
    void setridPodlePropertyString(const QString& SProperty, bool vzestupne);
    void setridPodlePropertyLongInt(const QString& SProperty, bool vzestupne);
    void setridPodlePropertyStringPuvodni(const QString& SProperty, bool vzestupne);
    void setridPodlePropertyLongIntPuvodni(const QString& SProperty, bool vzestupne);
    int32_t GetNejblizsiPoradiIPodleSetridenePropertyString(const QString& SProperta,
                                                            const QString& HlHodnota);
    TElement* GetNejblizsiPrvekPodleSetridenePropertyString(const QString& SProperta,
                                                            const QString& HlHodnota);
    int32_t GetIndexNejblizsihoPrvkuPodleSetridenePropertyString(const QString& SProperta,
                                                                 const QString& HlHodnota);
    int32_t GetIndexNejblizsihoPrvkuPodleSetridenePropertyLongInt(const QString& SProperta,
                                                                  int32_t HlHodnota);
    TElement* GetNejblizsiPrvekPodleSetridenePropertyLongInt(const QString& SProperta,
                                                             int32_t HlHodnota);
    void PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyLongInt(const QString& SProperta,
                                                                     int32_t HlHodnota,
                                                                     int32_t& indexPrvniho,
                                                                     int32_t& Pocet);
    void PrvniIndexAPocetStejnychPrvkuPodleSetridenePropertyString(const QString& SProperta,
                                                                   const QString& HlHodnota,
                                                                   int32_t& indexPrvniho,
                                                                   int32_t& Pocet);
    void VsechnyPrvkyPodleSetridenePropertyString(const QString& SProperta, const QString& HlHodnota,
                                                  TLesniMnozina* RR);
    int32_t GetNejblizsiPredchazejiciIndexHledaneHodnoty(const QString& SProperta,
                                                         const QString& HlHodnota, int32_t index);
    bool ExistujePredchazejiciIndexHledaneHodnoty(const QString& SProperta, const QString& HlHodnota,
                                                  int32_t index);

    // Published accessors of plain fields.
    QString GetJmenoStarehoPrvku() { return FStaryKlicOd > 0 ? FJmenoStarehoPrvku.mid(FStaryKlicOd) : FJmenoStarehoPrvku; }
    void SetJmenoStarehoPrvku(const QString& v)
    {
        FJmenoStarehoPrvku = v;
        FStaryKlicOd = 0;
    }
    bool GetPouzeCteni() { return FPouzeCteni; }
    // True makes the set read-only and releases the sharing record; false
    // claims the record for this computer, asking first when another holds it.
    void SetPouzeCteni(bool Value);

    // Saves the set into its own AdresaKruu, claiming the sharing record.
    // False when nothing was saved: the set is read-only, the user declined
    // to overwrite another computer's claim, or the save failed.
    bool UlozDoKruuPodleAdresy(int32_t pocetZaloznichKopii);
    // Releases the sharing record when this computer holds it.
    void OdhlasSeZeZapisu();

protected:
    // A new element of the set's class (none when the class cannot be made).
    TElement* VytvorPrvek();
    // The sorts' common start: false (after the message) when the set is
    // empty or its first element lacks the property.
    bool LzeTridit(const QString& SProperty);
    // Re-adds sorted elements with the set's own AddElement.
    void ZnovuPridej(const std::vector<TElement*>& prvky, bool odPrvniho);
};

// One field's marks.
class TVlastnosti : public TOwnerEntity {
    LHP_CLASS(TVlastnosti, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    TBarvaPole barva = BarvaInfoPozadi;
    int32_t chyba = 0;
    int32_t Typ_Fontu = 0;
    int32_t GetBarva_cis() { return BarvaNaKod(barva); }
};

// The marks of an element, one per field, named "VLAS " + the field's name.
class TVlastnostiMN : public TLesniMnozina {
    LHP_CLASS(TVlastnostiMN, TLesniMnozina)
public:
    TVlastnostiMN();
    // Every mark's colour becomes the info background.
    void dejVsechyBarvyBile();
};

// The settings of one grid column. The accessors take the column as an
// argument and tolerate none: readers then give "neni", -1 or false, writers
// do nothing.
class TVlastnostiSloupcu : public TOwnerEntity {
    LHP_CLASS(TVlastnostiSloupcu, TOwnerEntity)
public:
    QString FNadpis;
    QString FNazevProperty;
    int32_t FIndexVGridu = 0;  // -1 for a hidden column
    int32_t FIndexPropertyVElementu = 0;
    int32_t FSirka = 0;
    bool FViditelny = false;
    TPoziceTisku FPoziceTisku = naLevo;
    int32_t FPocetZnaku = 0;
    int32_t FDesMista = 0;
    QChar FTypPolozky;

    static QString GetNadpis(const TVlastnostiSloupcu* s);
    static void SetNadpis(TVlastnostiSloupcu* s, const QString& v);
    static QString GetNazevProperty(const TVlastnostiSloupcu* s);
    static void SetNazevProperty(TVlastnostiSloupcu* s, const QString& v);
    static int32_t GetIndexVGridu(const TVlastnostiSloupcu* s);
    static void SetIndexVGridu(TVlastnostiSloupcu* s, int32_t v);
    static int32_t GetIndexPropertyVElementu(const TVlastnostiSloupcu* s);
    static void SetIndexPropertyVElementu(TVlastnostiSloupcu* s, int32_t v);
    static int32_t GetSirka(const TVlastnostiSloupcu* s);
    static void SetSirka(TVlastnostiSloupcu* s, int32_t v);
    static bool Getviditelny(const TVlastnostiSloupcu* s);
    static void Setviditelny(TVlastnostiSloupcu* s, bool v);
};

// The columns of a grid that shows a typed set one element per row, named
// "SLOUP " + the property's name.
class TVlastnostiSloupcuMN : public TLesniMnozina {
    LHP_CLASS(TVlastnostiSloupcuMN, TLesniMnozina)
public:
    TVlastnostiSloupcuMN();
    // One visible column of width 80 for each published property of the
    // class after "LastIndex", in order.
    static TVlastnostiSloupcuMN* CreatePodle(const TClass* VClass);
    // Numbers the visible columns from 0 and gives the hidden ones -1.
    void IndexujSe();

    int32_t pocetViditelnychPolozek = 0;
};

// ---- object files of forest elements and sets ----

// Side files of an object file P: the name of P with text inserted before
// the last "." of its file name (appended when the file name has none).
// Backup n, 1 the newest.
QString JmenoZalohyKru(const QString& P, int32_t n);
// The replacement file, which wins on loading when it is newer than P.
QString JmenoNahradnihoKru(const QString& P);
// The sharing record: P up to the last "." of its file name, then ".UZI".
QString JmenoZaznamuSdileni(const QString& P);
// The computer named in P's sharing record; "nikdo" when none is.
QString CtiZaznamSdileni(const QString& P);
void ZapisZaznamSdileni(const QString& P, const QString& pocitac);

// Loads the tree of an object file (or of its newer replacement file); the
// result belongs to the caller. None, after a message, when the file cannot
// be read, holds no owner entity, or (when asked to tell) does not exist.
TElement* NactiZKruu(const QString& path, bool hlasitKdyzNeni);
// Loads a typed set, remembers its path and makes it read-only unless its
// sharing record names this computer.
TLesniMnozina* NactiMnozinuZKruu(const QString& path);

// Free routines of the unit.
QString TypZmenyNaString(TTypZmeny value);
TTypZmeny StringNaTypZmeny(const QString& text);
TJazyk StringNaJazyk(const QString& text);
void PridejDoSeznamuKdyzNeni(QStringList& list, const QString& text);
void PridejJmenoAHodnotuKdyzNeni(QStringList& list, const QString& name, const QString& value);
void JmenaNaVelkaPismena(TEntity* entity);
// A new string-list element with an item named after each line; none for no list.
TStringListElement* StringListNaElement(const QStringList* list);

// What the plan model lends the yield-table walk: it installs these at its
// start-up. Without them no element is a species row.
//
// The bark switch of the plan model: while on, species rows read and write
// their volumes without bark. Code that changes it for a while does so
// through TStrazOdkorneni.
extern bool PocitatOdkorneneZasoby;
// When the element is a species row, stores its computed yield-table stock
// into its ZAS_TAB_HA and answers true.
using TTabulkovaZasobaDreviny = bool (*)(TObecnyLesniPrvek* prvek);
void SetTabulkovaZasobaDreviny(TTabulkovaZasobaDreviny fn);

// Sets the bark switch for its lifetime: it keeps the value found on entry
// and puts it back on every exit, exceptions included. Guards may nest; each
// restores the state it found.
class TStrazOdkorneni {
public:
    explicit TStrazOdkorneni(bool hodnota) : ulozeno_(PocitatOdkorneneZasoby)
    {
        PocitatOdkorneneZasoby = hodnota;
    }
    ~TStrazOdkorneni() { PocitatOdkorneneZasoby = ulozeno_; }
    TStrazOdkorneni(const TStrazOdkorneni&) = delete;
    TStrazOdkorneni& operator=(const TStrazOdkorneni&) = delete;

private:
    bool ulozeno_;
};

// Registers the unit's classes, in their start-up order.
void RegisterLesObecClasses();
