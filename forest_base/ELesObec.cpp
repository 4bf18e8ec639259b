// The general forest element: identity, edit state, data-store kind, the ways
// up and down the tree, deep copy and loading of properties, the unit's free
// routines and its class registration.
#include "forest_base/ELesObec.h"

#include "forest_base/Lescisel.h"
#include "framework/TLesniStringListElement.h"
#include "framework/ValueLists.h"
#include "platform/UserInteraction.h"

#include <QVarLengthArray>

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <iterator>
#include <vector>

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');

TTabulkovaZasobaDreviny tabulkovaZasobaDreviny = nullptr;

// The forest owners of an element, in the order of its owner list. An
// element has one owner or a few, and the walks up the tree ask for them at
// every step (for each species code of a computation): they are kept in
// place, without an allocation.
QVarLengthArray<TObecnyLesniPrvek*, 4> LesniVlastnici(TElement* e)
{
    QVarLengthArray<TObecnyLesniPrvek*, 4> result;
    const int32_t n = e->GetOwnersCount();
    for (int32_t i = 0; i < n; ++i)
        if (auto* o = ObjectAs<TObecnyLesniPrvek>(e->GetOwnerEntity(i)))
            result.push_back(o);
    return result;
}

// A copy of the child list: callees may change the list while it is walked.
std::vector<TElement*> Deti(TEntity* e)
{
    return e->Elements().Items();
}

// Whether an element of the class (or a descendant) is among the children.
bool MaDiteTridy(TEntity* e, const TClass* trida)
{
    if (!e->HasList())
        return false;
    for (TElement* dite : e->FElements->Items())
        if (dite && dite->InheritsFrom(trida))
            return true;
    return false;
}

}  // namespace

// ---- TSlabyOdkaz ----

void TSlabyOdkaz::Nastav(TElement* e)
{
    ptr_ = e;
    handle_ = e ? ObjectHandle(e) : 0;
}

TElement* TSlabyOdkaz::Ziskej() const
{
    if (!ptr_ || ObjectFromHandle(handle_) != ptr_)
        return nullptr;
    return ptr_;
}

// ---- TObecnyLesniPrvek ----

void TObecnyLesniPrvek::DeclareProperties(PropertyTableBuilder& p)
{
    using P = TObecnyLesniPrvek;
    p.AddClass<tciselnik>("Ciselnik").Read<&P::GetCiselnik>().NotStored();
    p.AddClass<TOwnerEntity>("ciselKruvoOwnEnt").Read<&P::GetciselKruvoOwnEnt>().NotStored();
    p.Add("Puvodni_oznaceni", TypeInfos::String)
        .Read<&P::GetPuvodni_oznaceni>()
        .Write<&P::SetPuvodni_oznaceni>()
        .NotStored();
    p.Add("RId", TypeInfos::Integer).Read<&P::GetRId>().Write<&P::SetRId>();
    p.Add("Vazba", TypeInfos::Integer).Read<&P::GetVazba>().Write<&P::SetVazba>();
    p.Add("BylNoveVytvoren", TypeInfos::Boolean).Read<&P::GetBylNoveVytvoren>().NotStored();
    p.Add("BylEditovan", TypeInfos::Boolean)
        .Read<&P::GetBylEditovan>()
        .Write<&P::SetBylEditovan>()
        .NotStored();
    p.Add("BylEditovanNeboNoveVytvorenRekurz", TypeInfos::Boolean)
        .Read<&P::GetBylEditovanNeboNoveVytvorenRekurz>()
        .NotStored();
    p.Add("MaSmazany", TypeInfos::Boolean).Read<&P::GetMaSmazany>().NotStored();
    p.Add("MaSmazanyRekurz", TypeInfos::Boolean).Read<&P::GetMaSmazanyRekurz>().NotStored();
    p.AddClass<TOwnerEntity>("LHCOwnEnt").Read<&P::GetLHCOwnEnt>().NotStored();
    p.Add("LHC_KODOwnEnt", TypeInfos::Integer).Read<&P::GetLHC_KODOwnEnt>().NotStored();
}

LHP_IMPLEMENT_CLASS(TObecnyLesniPrvek, TOwnerEntity, "ELesObec", &TObecnyLesniPrvek::DeclareProperties)

TObecnyLesniPrvek::TObecnyLesniPrvek()
{
    FTypDatLHP = NeniLHP;
    FSelekt = true;
    SetBylEditovan(false);
}

void TObecnyLesniPrvek::Destroy()
{
    // A mark set that the field does not know is found by name among the
    // children; with no child of its class there is none, and the name
    // search (run for every element freed) is spared.
    if (!FVlastnostiMN && !MaDiteTridy(this, TVlastnostiMN::StaticClass())) {
        inherited::Destroy();
        return;
    }
    if (TVlastnostiMN* marks = VlastnostiMN()) {
        FVlastnostiMN = nullptr;
        marks->Free();
    }
    inherited::Destroy();
}

void TObecnyLesniPrvek::Put(int32_t Index, TElement* Item)
{
    if (ObjectAs<tciselnik>(Item))
        PoznamenejDrziteleCiselniku(this);
    inherited::Put(Index, Item);
}

// -- edit state --

bool TObecnyLesniPrvek::GetMaSmazany()
{
    return false;
}

bool TObecnyLesniPrvek::GetMaSmazanyRekurz()
{
    if (GetBylNoveVytvoren())
        return false;
    if (GetMaSmazany())
        return true;
    for (TElement* e : Deti(this))
        if (auto* child = dynamic_cast<TObecnyLesniPrvek*>(e); child && child->GetMaSmazanyRekurz())
            return true;
    return false;
}

bool TObecnyLesniPrvek::GetBylEditovanNeboNoveVytvorenRekurz()
{
    if (FBylEditovan || GetBylNoveVytvoren())
        return true;
    for (TElement* e : Deti(this))
        if (auto* child = dynamic_cast<TObecnyLesniPrvek*>(e);
            child && child->GetBylEditovanNeboNoveVytvorenRekurz())
            return true;
    return false;
}

void TObecnyLesniPrvek::NastavNebylEditovanVytvorRekurz()
{
    if (FBylEditovan)
        SetBylEditovan(false);
    for (TElement* e : Deti(this))
        if (auto* child = dynamic_cast<TObecnyLesniPrvek*>(e))
            child->NastavNebylEditovanVytvorRekurz();
}

// Walks up the owner chain meet an element again when entities hold each
// other in a loop (a class-typed property can make one an owner of its own
// owner). Each kind of walk keeps the elements it is passing through; an
// element met again answers "not found", so every walk ends.
// The elements passed are few (the depth of the tree), so a plain list
// holds them: no allocation on every step up.
template <int Walk>
class OwnerWalk {
public:
    explicit OwnerWalk(const TElement* e) : e_(e), entered_(Enter(e)) {}
    ~OwnerWalk()
    {
        if (!entered_)
            return;
        std::vector<const TElement*>& v = Visiting();
        if (const auto it = std::find(v.rbegin(), v.rend(), e_); it != v.rend())
            v.erase(std::next(it).base());
    }
    OwnerWalk(const OwnerWalk&) = delete;
    OwnerWalk& operator=(const OwnerWalk&) = delete;
    bool Looped() const { return !entered_; }

private:
    static std::vector<const TElement*>& Visiting()
    {
        thread_local std::vector<const TElement*> visiting;
        return visiting;
    }
    static bool Enter(const TElement* e)
    {
        std::vector<const TElement*>& v = Visiting();
        if (std::find(v.begin(), v.end(), e) != v.end())
            return false;
        v.push_back(e);
        return true;
    }
    const TElement* e_;
    bool entered_;
};

// -- ways up the tree --

tciselnik* TObecnyLesniPrvek::GetCiselnik()
{
    OwnerWalk<1> walk(this);
    if (walk.Looped())
        return GlobCiselnik;
    tciselnik* result = nullptr;
    // Only an element noted as a holder of a facade can hold one (see
    // Lescisel.h): the children of the others are not looked at. Nothing
    // runs while they are, so the list itself is walked (this is asked for
    // every species code of a computation).
    if (MuzeDrzetCiselnik(this))
        for (TElement* e : Elements().Items())
            if (tciselnik* c = ObjectAs<tciselnik>(e))
                result = c;
    if (!result)
        for (TObecnyLesniPrvek* o : LesniVlastnici(this))
            if ((result = o->GetCiselnik()))
                break;
    return result ? result : GlobCiselnik;
}

tciselnik_TB* TObecnyLesniPrvek::GetCiselnik_TB()
{
    OwnerWalk<2> walk(this);
    if (walk.Looped())
        return cislenikP();
    if (GlobTypDatLHP == DBlite) {
        lhp::UI().ShowMessage(kUvozovka + GetName() + kUvozovka
                              + QStringLiteral(" Je-li dbLite nesmí se volat ObecnyLesniPrvek.cislenik_TB"));
        return nullptr;
    }
    tciselnik_TB* result = nullptr;
    for (TElement* e : Deti(this))
        if (auto* c = dynamic_cast<tciselnik_TB*>(e))
            result = c;
    if (!result)
        for (TObecnyLesniPrvek* o : LesniVlastnici(this))
            if ((result = o->GetCiselnik_TB()))
                break;
    return result ? result : cislenikP();
}

tciselnikVCL* TObecnyLesniPrvek::GetCiselnikVCL()
{
    OwnerWalk<3> walk(this);
    if (walk.Looped())
        return GlobCiselnikVCL;
    if (GlobTypDatLHP != DBlite)
        lhp::UI().ShowMessage(GetName()
                              + QStringLiteral(" Není-li dbLite nesmí se volat ObecnyLesniPrvek.cislenikVCL"));
    tciselnikVCL* result = nullptr;
    for (TElement* e : Deti(this))
        if (auto* c = dynamic_cast<tciselnikVCL*>(e))
            result = c;
    if (!result)
        for (TObecnyLesniPrvek* o : LesniVlastnici(this))
            if ((result = o->GetCiselnikVCL()))
                break;
    return result ? result : GlobCiselnikVCL;
}

TOwnerEntity* TObecnyLesniPrvek::GetciselKruvoOwnEnt()
{
    OwnerWalk<4> walk(this);
    if (walk.Looped())
        return nullptr;
    TOwnerEntity* result = nullptr;
    for (TElement* e : Deti(this))
        if (auto* c = dynamic_cast<TOwnerEntity*>(e); c && c->GetName() == QLatin1String("CiselKruvo"))
            result = c;
    if (!result)
        for (TObecnyLesniPrvek* o : LesniVlastnici(this))
            if ((result = o->GetciselKruvoOwnEnt()))
                break;
    return result;
}

TOwnerEntity* TObecnyLesniPrvek::GetLHCOwnEnt()
{
    OwnerWalk<5> walk(this);
    if (walk.Looped())
        return nullptr;
    // The management unit is held unnamed, so it reports its class name.
    TOwnerEntity* result = nullptr;
    for (TElement* e : Deti(this))
        if (auto* c = dynamic_cast<TOwnerEntity*>(e); c && c->GetName() == QLatin1String("TLHC"))
            result = c;
    if (!result)
        for (TObecnyLesniPrvek* o : LesniVlastnici(this))
            result = o->GetLHCOwnEnt();  // the last forest owner's answer stands
    return result;
}

TLesniStringListElement* TObecnyLesniPrvek::GetSeznamExportStandard()
{
    OwnerWalk<6> walk(this);
    if (walk.Looped())
        return nullptr;
    // The framework's name search: letter case ignored, the first match.
    auto* result = dynamic_cast<TLesniStringListElement*>(
        FindElementName(QStringLiteral("SeznamExportStandard")));
    if (result)
        return result;
    for (TObecnyLesniPrvek* o : LesniVlastnici(this))
        result = o->GetSeznamExportStandard();  // the last forest owner's answer stands
    return result;
}

int32_t TObecnyLesniPrvek::GetLHC_KODOwnEnt()
{
    TOwnerEntity* lhc = GetLHCOwnEnt();
    if (!lhc)
        return -1;
    return lhc->GetPropertyLongIntByName(QStringLiteral("LHC_KOD"));
}

TTypDatLHP TObecnyLesniPrvek::GetTypDatLHP()
{
    OwnerWalk<7> walk(this);
    if (walk.Looped())
        return NeniLHP;
    if (FTypDatLHP != NeniLHP)
        return FTypDatLHP;
    const auto owners = LesniVlastnici(this);
    for (TObecnyLesniPrvek* o : owners)
        if (o->FTypDatLHP != NeniLHP) {
            FTypDatLHP = o->FTypDatLHP;
            return FTypDatLHP;
        }
    for (TObecnyLesniPrvek* o : owners) {
        const TTypDatLHP kind = o->GetTypDatLHP();
        if (kind != NeniLHP) {
            FTypDatLHP = kind;
            return kind;
        }
    }
    return NeniLHP;
}

TElement* TObecnyLesniPrvek::OwnerTypu(const TClass* AClass)
{
    OwnerWalk<8> walk(this);
    if (walk.Looped())
        return nullptr;
    // Each owner is asked for once for both looks, its class and then the
    // walk up its own owners (asked on every step up from every species).
    // An entry that holds no owner is asked for again before the walk up,
    // as each look at the owners asks: it tells so as often as ever.
    const int32_t n = GetOwnersCount();
    QVarLengthArray<TEntity*, 4> vlastnici;
    for (int32_t i = 0; i < n; ++i) {
        TEntity* o = GetOwnerEntity(i);
        if (o && o->InheritsFrom(AClass))
            return o;
        vlastnici.push_back(o);
    }
    for (int32_t i = 0; i < n; ++i)
        if (!vlastnici[i])
            GetOwnerEntity(i);
    for (TEntity* o : vlastnici)
        if (auto* lesni = ObjectAs<TObecnyLesniPrvek>(o))
            if (TElement* found = lesni->OwnerTypu(AClass))
                return found;
    return nullptr;
}

TElement* OwnerTypu(TObecnyLesniPrvek* prvek, const TClass* AClass)
{
    if (!prvek) {
        lhp::UI().ShowMessage(QStringLiteral("cau"));
        return nullptr;
    }
    return prvek->OwnerTypu(AClass);
}

TElement* TObecnyLesniPrvek::prvniPrvekTypu(const TClass* AClass)
{
    const std::vector<TElement*> children = Deti(this);
    for (TElement* e : children)
        if (e && e->InheritsFrom(AClass))
            return e;
    for (TElement* e : children)
        if (auto* child = dynamic_cast<TObecnyLesniPrvek*>(e))
            if (TElement* found = child->prvniPrvekTypu(AClass))
                return found;
    return nullptr;
}

TLesniMnozina* TObecnyLesniPrvek::OwnerLesniMnozina()
{
    return static_cast<TLesniMnozina*>(OwnerTypu(TLesniMnozina::StaticClass()));
}

// -- deep operations --

void TObecnyLesniPrvek::SmazEntityTridy(const TClass* aClass)
{
    for (int32_t i = GetCount() - 1; i >= 0; --i)
        if (i < GetCount())
            if (TElement* e = Get(i); e && e->InheritsFrom(aClass))
                FreeElementIndex(i);
}

void TObecnyLesniPrvek::VsechnoSmaz()
{
    for (int32_t i = GetCount() - 1; i >= 0; --i) {
        if (i >= GetCount())
            continue;
        if (auto* child = dynamic_cast<TObecnyLesniPrvek*>(Get(i)))
            child->VsechnoSmaz();
        if (i < GetCount())
            FreeElementIndex(i);
    }
}

void TObecnyLesniPrvek::nastavAktualniNaPrvni()
{
    // Moving a cursor changes no list: the children are walked in place.
    if (auto* set = ObjectAs<TLesniMnozina>(this); set && set->GetCount() > 0)
        set->SetAktualniPrvek(set->Get(0));
    if (!HasList())
        return;
    const std::vector<TElement*>& deti = FElements->Items();
    for (std::size_t i = 0; i < deti.size(); ++i)
        if (auto* child = ObjectAs<TObecnyLesniPrvek>(deti[i]))
            child->nastavAktualniNaPrvni();
}

namespace {

void TabulkoveZasobyPodstromu(TObecnyLesniPrvek* e)
{
    if (tabulkovaZasobaDreviny)
        tabulkovaZasobaDreviny(e);
    for (TElement* child : Deti(e))
        if (auto* forest = dynamic_cast<TObecnyLesniPrvek*>(child))
            TabulkoveZasobyPodstromu(forest);
}

}  // namespace

bool PocitatOdkorneneZasoby = false;

void SetTabulkovaZasobaDreviny(TTabulkovaZasobaDreviny fn)
{
    tabulkovaZasobaDreviny = fn;
}

void TObecnyLesniPrvek::VypoctiVsechnyTabulkoveZasoby()
{
    // The stock is stored as computed, with bark: the switch is off for the
    // walk and gets its value back afterwards, also when the walk fails.
    TStrazOdkorneni sKurou(false);
    TabulkoveZasobyPodstromu(this);
}

TObecnyLesniPrvek* TObecnyLesniPrvek::KopieElementu()
{
    auto* copy = dynamic_cast<TObecnyLesniPrvek*>(CreateElementCopy(this));
    if (!copy)
        return nullptr;
    if (VlastnostiMN()) {
        copy->VlastnostiMNCreate();
        const int32_t from = PropertyIndexOf(this, QStringLiteral("LastIndex")) + 1;
        const int32_t count = PropertyCountOf(this);
        for (int32_t i = from; i < count; ++i) {
            const QString name = PropertyNameAt(this, i);
            copy->SetBarva(name, GetBarva(name));
        }
    }
    copy->SetRId(-1);
    copy->SetVazba(-1);
    copy->SetPuvodni_oznaceni(QString(NoveVytvorenyOznaceni));
    return copy;
}

void TObecnyLesniPrvek::NactiProperty(TStringListElement* aElement)
{
    if (!aElement)
        return;
    const QString oznaceniName = QStringLiteral("CeleOznaceni");
    for (int32_t i = 0; i < aElement->GetCount(); ++i) {
        const QString name = aElement->GetNameAtIndex(i);
        const QString value = aElement->GetString(i);
        QString target;
        if (HasPropertyByName(name + QStringLiteral("_XML")))
            target = name + QStringLiteral("_XML");
        else if (HasPropertyByName(name))
            target = name;
        else
            continue;
        try {
            SetPropertyStringByName(target, value);
        } catch (const std::exception&) {
            QString kdo;
            if (HasPropertyByName(oznaceniName))
                kdo = QStringLiteral(" prvku označení ") + kUvozovka
                      + GetPropertyStringByName(oznaceniName) + kUvozovka;
            else
                kdo = QStringLiteral(" prvku jménem ") + kUvozovka + GetName() + kUvozovka;
            lhp::UI().ShowMessage(QStringLiteral("Do vlastnosti ") + kUvozovka + target + kUvozovka
                                  + kdo + QStringLiteral(" nejde načíst hodnota ") + kUvozovka + value
                                  + kUvozovka + QLatin1Char('.'));
        }
    }
}

// ---- free routines ----

QString TypZmenyNaString(TTypZmeny value)
{
    switch (value) {
    case nezmenilse:
        return QStringLiteral("nezmenilse");
    case bylNoveZaveden:
        return QStringLiteral("bylNoveZaveden");
    case BudeSmazan1:
        return QStringLiteral("BudeSmazan");
    }
    return QString();
}

TTypZmeny StringNaTypZmeny(const QString& text)
{
    const QString t = text.toLower();
    if (t == QLatin1String("nezmenilse"))
        return nezmenilse;
    if (t == QLatin1String("bylnovezaveden"))
        return bylNoveZaveden;
    if (t == QLatin1String("budesmazan"))
        return BudeSmazan1;
    lhp::UI().ShowMessage(QStringLiteral("Neznám typZmeny =") + kUvozovka + t + kUvozovka);
    return nezmenilse;
}

TJazyk StringNaJazyk(const QString& text)
{
    const QString t = text.toUpper();
    if (t == QLatin1String("CESKY"))
        return cesky;
    if (t == QLatin1String("NEMECKY"))
        return nemecky;
    if (t == QLatin1String("RAKOUSKO"))
        return Rakousko;
    if (t == QLatin1String("ANGLICKY"))
        return anglicky1;
    lhp::UI().ShowMessage(QStringLiteral("String ") + kUvozovka + t + kUvozovka
                          + QStringLiteral(" není názvem jazyka."));
    return cesky;
}

void PridejDoSeznamuKdyzNeni(QStringList& list, const QString& text)
{
    if (!list.contains(text))
        list.append(text);
}

void PridejJmenoAHodnotuKdyzNeni(QStringList& list, const QString& name, const QString& value)
{
    const QString padded = name.rightJustified(3, QLatin1Char(' '));
    // Names of name=value lines are compared without regard to letter case.
    for (const QString& line : list) {
        const qsizetype eq = line.indexOf(QLatin1Char('='));
        if (eq >= 0 && line.left(eq).compare(padded, Qt::CaseInsensitive) == 0)
            return;
    }
    list.append(padded + QLatin1Char('=') + value);
}

void JmenaNaVelkaPismena(TEntity* entity)
{
    if (!entity)
        return;
    for (TElement* e : Deti(entity)) {
        if (!e)
            continue;
        e->SetName(e->GetName().toUpper());
        if (auto* sub = dynamic_cast<TEntity*>(e))
            JmenaNaVelkaPismena(sub);
    }
}

TStringListElement* StringListNaElement(const QStringList* list)
{
    if (!list)
        return nullptr;
    auto* result = new TStringListElement;
    for (const QString& line : *list)
        result->SetNextName(line);
    return result;
}

// ---- registration ----

void RegisterLesObecClasses()
{
    RegisterKruvoClass(TVlastnosti::StaticClass());
    RegisterKruvoClass(TVlastnostiMN::StaticClass());
    RegisterKruvoClass(TVlastnostiSloupcu::StaticClass());
    RegisterKruvoClass(TVlastnostiSloupcuMN::StaticClass());
    RegisterKruvoClass(TObecnyLesniPrvek::StaticClass());
    RegisterKruvoClass(TLesniMnozina::StaticClass());
}
