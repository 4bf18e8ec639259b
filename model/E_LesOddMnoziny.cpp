// The typed sets of the plan: element class and name prefix of each, the
// cursor readers under the element's name, and the three sets that treat a
// new key in their own way.
#include "model/E_LesOdd.h"

#include "framework/ForestCodes.h"

namespace {

// Unit name handed to every LHP_IMPLEMENT_CLASS call that the set macro below expands to.
constexpr const char* kJednotka = "E_LesOdd";

// Casts the set's current element to T. The result is null when there is no current element or it
// is not a T. The set is not checked for null, so callers pass this.
template <class T>
T* Aktualni(TLesniMnozina* m)
{
    return dynamic_cast<T*>(m->GetAktualniPrvek());
}

}  // namespace

// Each set: constructor with its element class and prefix, and the cursor.
#define LHP_MNOZINA(Mnozina, Prvek, predpona, Declare)                                     \
    LHP_IMPLEMENT_CLASS(Mnozina, TLesniMnozina, kJednotka, Declare)                        \
    Mnozina::Mnozina() : TLesniMnozina(Prvek::StaticClass(), QStringLiteral(predpona)) {}

// Each line expands to the class registration and a constructor that passes the element class and
// the prefix text; for example, TPorostMN gets TPorost's class and "POR". Sets given a
// DeclareProperties pass it as their declarer, and the others pass nullptr.
LHP_MNOZINA(TKategorie1MN, TKategorie1, "KTG", &TKategorie1MN::DeclareProperties)
LHP_MNOZINA(TZvlStMN, TZvlSt, "ZVLST", &TZvlStMN::DeclareProperties)
LHP_MNOZINA(TNasobny_VlastnikMN, TNasobny_Vlastnik, "NasVlast", &TNasobny_VlastnikMN::DeclareProperties)
LHP_MNOZINA(TNasobny_LongIntMN, TNasobny_LongInt, "NasLongInt", &TNasobny_LongIntMN::DeclareProperties)
LHP_MNOZINA(TOddeleniMN, TOddeleni, "ODD", nullptr)
LHP_MNOZINA(TMajitelMN, TMajitel, "MAJ", nullptr)
LHP_MNOZINA(TPoskozeniMN, TPoskozeni, "POSK", nullptr)
LHP_MNOZINA(TZalesneniMN, TZalesneni, "ZAL", &TZalesneniMN::DeclareProperties)
LHP_MNOZINA(TDilecMN, TDilec, "DIL", nullptr)
LHP_MNOZINA(TPorostMN, TPorost, "POR", nullptr)
LHP_MNOZINA(TBezlesiMN, TBezlesi, "BZL", nullptr)
LHP_MNOZINA(TOrg_UrovenMN, TOrg_Uroven, "ORGU", nullptr)
LHP_MNOZINA(TPorostniSkupinaMN, TPorostniSkupina, "SKUP", nullptr)
LHP_MNOZINA(TEtazMN, TEtaz, "ETAZ", nullptr)
LHP_MNOZINA(TCastParcelyMN, TCastParcely, "CParc", nullptr)
LHP_MNOZINA(TDrevinaMN, TDrevina, "DREV", &TDrevinaMN::DeclareProperties)
LHP_MNOZINA(TOstatniMN, TOstatni, "OST", nullptr)
LHP_MNOZINA(TJinyPozemekMN, TJinyPozemek, "JINE", nullptr)
LHP_MNOZINA(TOwPopisTextMN, TOwPopisText, "PopTx", nullptr)

#undef LHP_MNOZINA

// ---- cursors ----

void TKategorie1MN::DeclareProperties(PropertyTableBuilder& p)
{
    // Exposes the cursor as a class-valued property. It reads null when the set has no current
    // TKategorie1.
    p.AddClass<TKategorie1>("Kategorie1").Read<&TKategorie1MN::GetKategorie1>().NotStored();
    // The list as one text.
    using K = TKategorie1MN;
    // The list texts work one way only: the reading forms have only a reader and the Nova forms
    // only a writer, so no form can be set and read back under one name.
    p.Add("KategorieVcetnePrekryvu", TypeInfos::String).Read<&K::GetKategorieVcetnePrekryvu>().NotStored();
    p.Add("KategorieVcetnePrekryvuSMezerama", TypeInfos::String)
        .Read<&K::GetKategorieVcetnePrekryvuSMezerama>()
        .NotStored();
    p.Add("NovaKategorieVcetnePrekryvu", TypeInfos::String).Write<&K::SetNovaKategorieVcetnePrekryvu>().NotStored();
    p.Add("NovaKategorieVcetnePrekryvuSCarkama", TypeInfos::String)
        .Write<&K::SetNovaKategorieVcetnePrekryvuSCarkama>()
        .NotStored();
    // KATEGORIEint is read-only, like the cursor.
    p.Add("KATEGORIEint", TypeInfos::Integer).Read<&K::GetKATEGORIEint>().NotStored();
}

// Same layout as the category set: a cursor property, then list texts that are either read-only or
// write-only.
void TZvlStMN::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TZvlSt>("ZvlSt").Read<&TZvlStMN::GetZvlSt>().NotStored();
    // The list as one text.
    using Z = TZvlStMN;
    p.Add("ZvlStVcetnePrekryvu", TypeInfos::String).Read<&Z::GetZvlStVcetnePrekryvu>().NotStored();
    p.Add("NovaZvlStVcetnePrekryvu", TypeInfos::String).Write<&Z::SetNovaZvlStVcetnePrekryvu>().NotStored();
    p.Add("NovaZvlStVcetnePrekryvuSCarkama", TypeInfos::String)
        .Write<&Z::SetNovaZvlStVcetnePrekryvuSCarkama>()
        .NotStored();
    // The BezMazani form is write-only as well, and it goes through its own setter rather than
    // SetNovaZvlStVcetnePrekryvu.
    p.Add("ZvlStVcetnePrekryvuBezMazani", TypeInfos::String)
        .Write<&Z::SetZvlStVcetnePrekryvuBezMazani>()
        .NotStored();
}

// PlochaZalesneni is the only property in this file with both a reader and a writer. The share and
// the coniferous and broadleaved areas are read-only.
void TZalesneniMN::DeclareProperties(PropertyTableBuilder& p)
{
    using Z = TZalesneniMN;
    p.AddClass<TZalesneni>("Zalesneni").Read<&Z::GetZalesneni>().NotStored();
    p.Add("PlochaZalesneni", TypeInfos::Double).Read<&Z::GetPlochaZalesneni>().Write<&Z::SetPlochaZalesneni>().NotStored();
    p.Add("ProcentoZalesneni", TypeInfos::Integer).Read<&Z::GetProcentoZalesneni>().NotStored();
    p.Add("Pl_Jehlicnata", TypeInfos::Double).Read<&Z::GetPl_Jehlicnata>().NotStored();
    p.Add("Pl_Listnata", TypeInfos::Double).Read<&Z::GetPl_Listnata>().NotStored();
}

// Unlike the other declarers, this one adds no cursor property, only four read-only doubles.
void TDrevinaMN::DeclareProperties(PropertyTableBuilder& p)
{
    using D = TDrevinaMN;
    p.Add("TV_jehlicnata", TypeInfos::Double).Read<&D::GetTV_jehlicnata>().NotStored();
    p.Add("TO_jehlicnata", TypeInfos::Double).Read<&D::GetTO_jehlicnata>().NotStored();
    p.Add("TV_listnata", TypeInfos::Double).Read<&D::GetTV_listnata>().NotStored();
    p.Add("TO_listnata", TypeInfos::Double).Read<&D::GetTO_listnata>().NotStored();
}

// Each reader goes through Aktualni, so it returns null both for an empty cursor and for a current
// element of another class.
TKategorie1* TKategorie1MN::GetKategorie1() { return Aktualni<TKategorie1>(this); }
TZvlSt* TZvlStMN::GetZvlSt() { return Aktualni<TZvlSt>(this); }
TOddeleni* TOddeleniMN::GetOddeleni() { return Aktualni<TOddeleni>(this); }
TMajitel* TMajitelMN::GetMajitel() { return Aktualni<TMajitel>(this); }
TPoskozeni* TPoskozeniMN::GetPoskozeni() { return Aktualni<TPoskozeni>(this); }
TZalesneni* TZalesneniMN::GetZalesneni() { return Aktualni<TZalesneni>(this); }
TDilec* TDilecMN::GetDilec() { return Aktualni<TDilec>(this); }
TPorost* TPorostMN::GetPorost() { return Aktualni<TPorost>(this); }
TBezlesi* TBezlesiMN::GetBezlesi() { return Aktualni<TBezlesi>(this); }
TOrg_Uroven* TOrg_UrovenMN::GetOrg_Uroven() { return Aktualni<TOrg_Uroven>(this); }
TPorostniSkupina* TPorostniSkupinaMN::GetPorostniSkupina() { return Aktualni<TPorostniSkupina>(this); }
TEtaz* TEtazMN::GetEtaz() { return Aktualni<TEtaz>(this); }
TDrevina* TDrevinaMN::GetDrevina() { return Aktualni<TDrevina>(this); }
TOstatni* TOstatniMN::GetOstatni() { return Aktualni<TOstatni>(this); }
TJinyPozemek* TJinyPozemekMN::GetJinyPozemek() { return Aktualni<TJinyPozemek>(this); }

// Reads through GetAktualniPrvekVzdyN instead of the plain cursor the readers above use. A result
// of another class still comes back as null.
TCastParcely* TCastParcelyMN::GetCastParcely()
{
    return dynamic_cast<TCastParcely*>(GetAktualniPrvekVzdyN());
}

// ---- sets with keys of their own ----

void TOrg_UrovenMN::SetNovyPrvek(const QString& value)
{
    // A stand may hold several rows of one level value.
    TElement* e = VytvorPrvek();
    // When VytvorPrvek gives null, the call ends without naming or adding anything.
    if (!e)
        return;
    // The name is the prefix, a space and the value as given, so with FPredponaName "ORGU" and
    // value "2" it reads "ORGU 2". Two rows with one value get the same name.
    e->SetName(FPredponaName + QLatin1Char(' ') + value);
    // AddElement moves the cursor and takes the key it leaves.
    AddElement(e);
}

// NormalizujKodPSK normalises the code both when a group is created and when the current one is
// renamed, so both paths see one form of a code.
void TPorostniSkupinaMN::SetNovyPrvek(const QString& value)
{
    inherited::SetNovyPrvek(NormalizujKodPSK(value));
}

void TPorostniSkupinaMN::SetJmenoAktualnihoPrvku(const QString& value)
{
    inherited::SetJmenoAktualnihoPrvku(NormalizujKodPSK(value));
}

// Only the part that DejCastPSK takes from the value reaches the base set, on creation and on
// renaming alike.
void TEtazMN::SetNovyPrvek(const QString& value)
{
    inherited::SetNovyPrvek(DejCastPSK(value));
}

void TEtazMN::SetJmenoAktualnihoPrvku(const QString& value)
{
    inherited::SetJmenoAktualnihoPrvku(DejCastPSK(value));
}
