// The catalogue of forest units found on the computer: one item per unit
// with its data kind, its folders and the display and print settings that
// the map and print programs share through the unit's auxiliary folder.
//
// Rules the callers rely on:
// - An item's settings live in its auxiliary folder `AdresarPomDat_SC` as
//   "identifi.ini", section "LHC_pomocnych_Souboru"; its map-extent
//   rectangles live in the shared auxiliary folder
//   `AdresarSpolecnychPomDat_SC` as the object file "Obdelni.Kru". A missing
//   "identifi.ini" reads as all defaults; a missing rectangles file leaves
//   the item without rectangles.
// - Booleans are written "ANO" or "NE" and read true only for exactly "ANO";
//   "NasobneRastry" alone is compared upper-cased. The numbered raster list
//   is read whatever "NasobneRastry" says and written only when it is true.
// - Paths read from "identifi.ini" go through the path layer (Windows form
//   to native form); paths are otherwise compared exactly as texts.
// - Writing stops at the first failure and tells the user which steps had
//   run; the keys written until then stay written.
// - The scan of the drives needs the forest unit, which lives in a library
//   built on this one: the forest-unit library installs the unit reader
//   (`NastavCtenarNalezeneJednotky`) at start-up. Without it the scan
//   finds nothing.
// - The catalogue owns its items; an item owns its raster-folder set and its
//   rectangle set as child elements. Sets handed out by
//   `PrekryvajiciSeObdelniky` belong to the caller; the rectangles in them
//   stay owned by their items as well.
#pragma once

#include "forest_base/ELesObec.h"
#include "model/E_LesOdd.h"

#include <QString>

#include <cstdint>
#include <functional>

class TLesniStringListElement;
class TRectEntity;
class TpolozkaSeznamuCelkuMN;

// A colour as 0x00BBGGRR.
using TBarvaSC = int32_t;
constexpr TBarvaSC BarvaRGB(int r, int g, int b)
{
    return static_cast<TBarvaSC>((b << 16) | (g << 8) | r);
}

inline constexpr const char* TAnoNeRozhodniSeSamNames[] = {"Ano", "Ne", "RozhodniSeSam"};
inline constexpr TTypeInfo TypeInfo_TAnoNeRozhodniSeSam =
    EnumTypeInfo("TAnoNeRozhodniSeSam", TAnoNeRozhodniSeSamNames);

// Grades of similarity of two catalogue items, best first.
enum TPodobnostPolozkyCelku : uint8_t {
    Shodna,
    LisiSeAdresar,
    LisiSeLHC_KOD_ID,
    ShodnyAdresarATypANeniOracle,
    lisiSeLHP_OD_DO,
    ShodnyLHC_KODATypaLHP_OD_DO,
    ShodnyLHC_NAZATypaLHP_OD_DO,
    LisiSeTypShodnyLHC_KOD_LHC_NAZ_LHP_OD_DO,
    LisiSeAdresarLHP_OD_DO,
    ShodnyLHC_KODATyp,
    ShodnyLHC_NAZATyp,
    LisiSeTypShodnyLHC_KOD_LHC_NAZ,
    ShodnyLHC_KOD,
    ShodnyLHC_NAZ,
    LisiSeUplne,
};

// ---- raster folders ----

class TAdresarRastru : public TObecnyLesniPrvek {
    LHP_CLASS(TAdresarRastru, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FadresarRastru;
    QString FBarvaRastru;
    QString FVrstvaRastru;

    // A non-empty colour without a leading "$" gets one, and keeps it.
    QString GetBarvaRastru();
    void SetBarvaRastru(const QString& v) { FBarvaRastru = v; }
};

class TAdresarRastruMN : public TLesniMnozina {
    LHP_CLASS(TAdresarRastruMN, TLesniMnozina)
public:
    TAdresarRastruMN();
    TAdresarRastru* GetI(int32_t i);
};

// ---- rectangles of map extent ----

class TpolozkaSeznamuCelku;

class TObdelniky : public TObecnyLesniPrvek {
    LHP_CLASS(TObdelniky, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FAdresarMapy1;
    TRef<TRectEntity> FRecEnti;  // also a child

    // The field, else the first child rectangle entity, else a new one
    // added as a child.
    TRectEntity* GetRecEnti();
    // No rectangle has extended it yet.
    bool JePrazdny();
    TpolozkaSeznamuCelku* OwnerpolozkaSeznamuCelku();
};

class TObdelnikyMN : public TLesniMnozina {
    LHP_CLASS(TObdelnikyMN, TLesniMnozina)
public:
    TObdelnikyMN();
    TObdelniky* GetI(int32_t i);
    // Some rectangle's map folder, upper-cased, occurs in the folder
    // upper-cased; an empty map folder never matches.
    bool AdresarJeVObdelnikach(const QString& VAdresar);
};

// The rectangles share a point (edges count); never for a missing or an
// empty rectangle.
bool PrekryvajiSe(TObdelniky* A, TObdelniky* B);

// ---- the catalogue item ----

class TpolozkaSeznamuCelku : public TObecnyLesniPrvek {
    LHP_CLASS(TpolozkaSeznamuCelku, TObecnyLesniPrvek)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    int32_t FLHC_KOD_Sc = 0;
    int32_t FLHC_KOD_ID_Sc = 0;
    QString FLHC_NAZ_Sc;
    QString FLHP_OD_Sc;
    QString FLHP_DO_Sc;
    QString FTypDatLHP_St_SC;
    QString FTypMapyLHP_St_SC;
    QString FadresarObecnychDat_Sc;
    QString FAdresarMapy_SC;
    QString FAdresarRastru_SC;
    bool FNasobneRastry_SC = false;
    QString FAdresarVrstevnic_SC;
    QString FAdresarPomDat_SC;
    QString FAdresarSpolecnychPomDat_SC;
    bool FZobrazovatRastry_SC = false;
    bool FZobrazovatRastryNahore_SC = false;
    bool FZobrazovatVrstevnice_SC = false;
    bool FNacitatMapuCelLHC_SC = false;
    bool FNacitatVrstevnice_SC = false;
    bool FSouvisleZobrazeni_SC = false;
    int32_t FVirtualScale_SC = 0;
    bool FViditelny = false;
    TAnoNeRozhodniSeSam FVychDo40_SC = TAnoNeRozhodniSeSam::Ano;
    TAnoNeRozhodniSeSam FRamcSmern_SC = TAnoNeRozhodniSeSam::Ano;
    TAnoNeRozhodniSeSam FAdresaNeniSoucastiJmena_SC = TAnoNeRozhodniSeSam::Ano;
    TBarvaSC FColor_SC = BarvaRGB(255, 255, 255);
    bool FOsnovy_SC = false;
    bool FLHEvidence_SC = false;
    QString FOdkornene_SC1;
    int32_t FLHC_KOD_P0110_SC = 0;

    TRef<TObdelnikyMN> FObdelnikyMN;          // also a child
    TRef<TAdresarRastruMN> FAdresarRastruMN;  // also a child

    QString GetAdresarPomDat_SC() { return FAdresarPomDat_SC; }
    void SetAdresarPomDat_SC(const QString& v) { FAdresarPomDat_SC = v; }
    QString GetAdresarSpolecnychPomDat_SC() { return FAdresarSpolecnychPomDat_SC; }
    void SetAdresarSpolecnychPomDat_SC(const QString& v) { FAdresarSpolecnychPomDat_SC = v; }
    QString GetAdresarMapy_SC() { return FAdresarMapy_SC; }
    void SetAdresarMapy_SC(const QString& v) { FAdresarMapy_SC = v; }
    QString GetTypMapyLHP_St_SC() { return FTypMapyLHP_St_SC; }
    void SetTypMapyLHP_St_SC(const QString& v) { FTypMapyLHP_St_SC = v; }

    QString GetVychDo40Str_SC() { return AnoNeRozhodniSeSamNaString(FVychDo40_SC); }
    void SetVychDo40Str_SC(const QString& v) { FVychDo40_SC = StringNaAnoNeRozhodniSeSam(v); }
    QString GetRamcSmerStr_SC() { return AnoNeRozhodniSeSamNaString(FRamcSmern_SC); }
    void SetRamcSmerStr_SC(const QString& v) { FRamcSmern_SC = StringNaAnoNeRozhodniSeSam(v); }
    QString GetAdresaNeniSoucastiJmenaStr_SC() { return AnoNeRozhodniSeSamNaString(FAdresaNeniSoucastiJmena_SC); }
    void SetAdresaNeniSoucastiJmenaStr_SC(const QString& v)
    {
        FAdresaNeniSoucastiJmena_SC = StringNaAnoNeRozhodniSeSam(v);
    }

    // "zelená", "žlutá", "šedá", "bílá"; "neznam" for any other colour.
    QString GetColorStr_SC();
    // One of the four names sets its colour; any other text gives white.
    void SetColorStr_SC(const QString& v);
    TBarvaSC GetColor_SC() { return FColor_SC; }
    void SetColor_SC(TBarvaSC v) { FColor_SC = v; }

    int32_t GetLHC_KOD_nebo_P0110_KOD_SC() { return FLHC_KOD_P0110_SC != 0 ? FLHC_KOD_P0110_SC : FLHC_KOD_Sc; }

    // The field, else the child named "TObdelnikyMN", else none.
    TObdelnikyMN* GetObdelnikyMN();
    // The field, else the child named "TAdresarRastruMN", else a new empty
    // set added as a child and kept.
    TAdresarRastruMN* GetAdresarRastruMN();
    TpolozkaSeznamuCelkuMN* OwnerpolozkaSeznamuCelkuMN();

    // Reads "identifi.ini" of the auxiliary folder and the rectangles file.
    void NactizAdresarePomDat();
    // Writes them; a failure is shown with the steps passed.
    void UlozDoPomDat();
    // Creates a new auxiliary folder "<code>_<n>.pom" under the catalogue's
    // folder of auxiliary folders and takes it.
    void ZalozAdresarPomDat();
    void UlozDoPomDatVcetneAdresare();
    // The first "<code>_<n>.pom" (n from 1) that does not exist yet.
    QString VolnyAdresarPomDat();

    // The settings file of the auxiliary folder.
    QString SouborIdentifi();
};

// ---- the catalogue ----

// What the scan learns of the unit in a found folder.
struct TNalezenaJednotka {
    QString TypDatLHP_nazev;
    int32_t LHC_KOD = 0;
    int32_t LHC_KOD_ID = 0;
    QString LHC_NAZ;
    QString LHP_OD;
    QString LHP_DO;
    QString adresarObecnychDatLHP;
    QString AdresarMapy;
};

// Classifies the folder (with a trailing separator) as a forest unit would
// and, when `bereSe` takes its kind name, reads the unit's header into
// `jednotka`; true when the unit is taken.
using TCtenarNalezeneJednotky = std::function<bool(
    const QString& slozka, const std::function<bool(const QString& typ)>& bereSe, TNalezenaJednotka& jednotka)>;
void NastavCtenarNalezeneJednotky(TCtenarNalezeneJednotky ctenar);

class TpolozkaSeznamuCelkuMN : public TLesniMnozina {
    LHP_CLASS(TpolozkaSeznamuCelkuMN, TLesniMnozina)
public:
    TpolozkaSeznamuCelkuMN();
    static void DeclareProperties(PropertyTableBuilder& p);

    Owned<TLesniStringListElement> FProhledavaneDisky;
    Owned<TLesniStringListElement> FNacitaneFormaty;
    bool FProhledavaneDiskyNacteny = false;
    bool FNacitaneFormatyNacteny = false;
    QString FAdresarPomDatu;
    bool FMistoRozhodnutiDokumenty = false;
    QString FTriditLHC;
    QString FAdresaMojeMapSQL;

    // Made on first read from the section of "qmv.ini" in the program
    // folder; the list reader tells the user when it is missing.
    TLesniStringListElement* GetProhledavaneDisky();
    TLesniStringListElement* GetNacitaneFormaty();

    TpolozkaSeznamuCelku* GetI(int32_t i);

    // Adds an item for every unit of a listed kind found on the drives of
    // `ProhledavaneDisky`.
    void nactiZPocitace();
    // Replaces the items by those read from the "*.pom" folders; items not
    // visible are freed unless `INeviditelne`, which makes them visible.
    void NactizAdresaruPomDat(bool INeviditelne);
    void UlozAdresarePomDat();
    // The most similar item (the first of equally similar ones) and its grade.
    TpolozkaSeznamuCelku* PodobnaPolozka(TpolozkaSeznamuCelku* Pol1, TPodobnostPolozkyCelku& podobnost);
    // The last item with exactly this identity, or none.
    TpolozkaSeznamuCelku* VyhovujiciPolozka(int32_t VLHC_KOD, int32_t VLHC_KOD_ID, const QString& VAdresarObecnychDat,
                                            const QString& VLHP_OD);
    // A new set, owned by the caller, of every stored rectangle overlapping
    // the given one.
    TObdelnikyMN* PrekryvajiciSeObdelniky(TObdelniky* VObdelnik, bool rozlisovatSouvisleZobrazeni);

    // The folder of auxiliary folders to read: `AdresarPomDatu` when it has
    // a non-blank character, else the program folder. New auxiliary folders
    // go there as well.
    QString SlozkaPomDat();
};

// The grade of item X against the probe P.
TPodobnostPolozkyCelku PodobnostPolozek(TpolozkaSeznamuCelku* X, TpolozkaSeznamuCelku* P);

void RegisterSeznamCelkuClasses();
