// The typed forest set: its properties, the cursor, creation of elements by
// key, bulk changes and aggregates.
#include "forest_base/ELesObec.h"

#include "framework/TextRoutines.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <QStringBuilder>

namespace {

constexpr QChar kUvozovka = QLatin1Char('"');

// A property text read as a number with the locale's format; raises on a
// text that is no number.
double CisloZTextu(const QString& text)
{
    double v = 0;
    if (!lhp::TryParseFloat(text, v))
        throw EConvertError(QStringLiteral("'") + text + QStringLiteral("' není platné číslo"));
    return v;
}

// Cuts one separator from the end of a joined text.
void UsekniOddelovac(QString& text, const QString& oddelovac)
{
    // Every joined part is followed by the separator, so only the last one is cut, e.g. "a;b;"
    // with ";" becomes "a;b"; an empty text stays empty.
    if (!text.isEmpty())
        text.chop(std::min(text.size(), oddelovac.size()));
}

}  // namespace

// Properties marked NotStored are computed from the cursor or the members and are not saved with
// the set. Writing PouzeCteni goes through SetPouzeCteni, which reads and may rewrite the sharing
// record and may ask the user.
void TLesniMnozina::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TLesniMnozina;
    p.Add("PoradiAktualnihoPrvku", TypeInfos::Integer).Read<&M::GetPoradiAktualnihoPrvku>().NotStored();
    p.Add("JmenoAktualnihoPrvku", TypeInfos::String)
        .Read<&M::GetJmenoAktualnihoPrvku>()
        .Write<&M::SetJmenoAktualnihoPrvku>()
        .NotStored();
    p.Add("JmenoStarehoPrvku", TypeInfos::String)
        .Read<&M::GetJmenoStarehoPrvku>()
        .Write<&M::SetJmenoStarehoPrvku>();
    p.AddClass<TElement>("AktualniPrvek")
        .Read<&M::GetAktualniPrvek>()
        .Write<&M::SetAktualniPrvek>()
        .NotStored();
    p.AddClass<TElement>("AktualniPrvekVzdy").Read<&M::GetAktualniPrvekVzdy>().NotStored();
    p.AddClass<TElement>("AktualniPrvekVzdyN").Read<&M::GetAktualniPrvekVzdyN>().NotStored();
    p.AddClass<TElement>("AktualniPrvekKdyzJe").Read<&M::GetAktualniPrvekKdyzJe>().NotStored();
    // Write-only: writing a key creates a member with that key, or clears the cursor when the key
    // is taken.
    p.Add("NovyPrvek", TypeInfos::String).Write<&M::SetNovyPrvek>().NotStored();
    p.Add("NovyPrvekVzdy", TypeInfos::String).Write<&M::SetNovyPrvekVzdy>().NotStored();
    p.Add("NovyNeboAktualniPrvek", TypeInfos::String).Write<&M::SetNovyNeboAktualniPrvek>().NotStored();
    p.Add("PocetPrvku", TypeInfos::Integer).Read<&M::GetPocetPrvku>().NotStored();
    p.Add("NechavatJenJedenPrvek", TypeInfos::Boolean).Field<&M::FNechavatJenJedenPrvek>();
    p.Add("PredponaName", TypeInfos::String).Field<&M::FPredponaName>();
    p.Add("AdresaKruu", TypeInfos::String).Field<&M::FAdresaKruu>();
    p.Add("KontrolovatSdileni", TypeInfos::Boolean).Field<&M::FKontrolovatSdileni>();
    p.Add("PouzeCteni", TypeInfos::Boolean)
        .Read<&M::GetPouzeCteni>()
        .Write<&M::SetPouzeCteni>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TLesniMnozina, TObecnyLesniPrvek, "ELesObec", &TLesniMnozina::DeclareProperties)

TLesniMnozina::TLesniMnozina()
{
    // historie is shown in the error messages of SetPouzeCteni.
    historie = QStringLiteral("h");
}

// FClass decides which elements VytvorPrvek makes and which AddElement accepts; the prefix begins
// every member's name.
TLesniMnozina::TLesniMnozina(const TClass* aClass, const QString& predpona) : TLesniMnozina()
{
    FClass = aClass;
    FPredponaName = predpona;
}

void TLesniMnozina::Destroy()
{
    // fPrazdny is the spare element made by GetPrazdny; it is never a member, so the set must free
    // it here.
    FreeAndNil(fPrazdny);
    inherited::Destroy();
}

// Returns nullptr when there is no class or the created object is no TElement, which is then
// freed.
TElement* TLesniMnozina::VytvorPrvek()
{
    TObject* obj = FClass ? FClass->Create() : nullptr;
    auto* e = ObjectAs<TElement>(obj);
    if (!e)
        FreeObject(obj);
    return e;
}

// ---- cursor ----

namespace {

// The key of the cursor when it is on no member.
const QString& PrvekNeni()
{
    static const QString neni = QStringLiteral("PrvekNeni");
    return neni;
}

}  // namespace

// Returns the cursor element only while it is still a member, so a removed element reads as no
// cursor.
TElement* TLesniMnozina::AktualniClen()
{
    TElement* e = FAktualniPrvek.Ziskej();
    return e && IndexOf(e) >= 0 ? e : nullptr;
}

void TLesniMnozina::SetAktualniPrvek(TElement* value)
{
    // The old key is cut from the name only when it is read.
    if (TElement* e = AktualniClen()) {
        FJmenoStarehoPrvku = e->GetName();
        // The key starts after the prefix and its space: with prefix "Por", the name "Por 12"
        // gives an offset of 4 and the key "12".
        FStaryKlicOd = FPredponaName.size() + 1;
    } else {
        // The setter is used here, so the old name becomes the marker of no member.
        SetJmenoStarehoPrvku(PrvekNeni());
    }
    FAktualniPrvek.Nastav(value);
}

QString TLesniMnozina::GetJmenoAktualnihoPrvku()
{
    try {
        TElement* e = AktualniClen();
        // Strips the prefix and the space, as in "Por 12" to "12"; no cursor or a failure gives
        // the marker key.
        return e ? e->GetName().mid(FPredponaName.size() + 1) : PrvekNeni();
    } catch (const std::exception&) {
        return PrvekNeni();
    }
}

void TLesniMnozina::SetJmenoAktualnihoPrvku(const QString& value)
{
    // Keys are stored as prefix, space and key; the old key is recorded before the cursor moves.
    SetAktualniPrvek(FindElementName(FPredponaName + QLatin1Char(' ') + value));
}

int32_t TLesniMnozina::GetPoradiAktualnihoPrvku()
{
    // A cursor whose element has been freed counts as no member.
    if (FAktualniPrvek.Prazdny())
        return 0;
    TElement* e = FAktualniPrvek.Ziskej();
    // IndexOf gives -1 for an element that is not a member.
    return e ? IndexOf(e) : -1;
}

TElement* TLesniMnozina::GetAktualniPrvekVzdy()
{
    // With no cursor, the member keyed "Vzdy" is found or created.
    if (!GetAktualniPrvek())
        SetNovyNeboAktualniPrvek(QStringLiteral("Vzdy"));
    return GetAktualniPrvek();
}

// With no cursor, an empty set gets a member keyed "Vzdy"; otherwise the cursor moves to the first
// member without recording an old key.
TElement* TLesniMnozina::GetAktualniPrvekVzdyN()
{
    if (!GetAktualniPrvek()) {
        if (GetCount() == 0)
            SetNovyNeboAktualniPrvek(QStringLiteral("Vzdy"));
        else
            NastavPoleAktualniho(Get(0));
    }
    return GetAktualniPrvek();
}

// An empty set clears the cursor and gives nullptr; with no cursor, the last member becomes the
// cursor.
TElement* TLesniMnozina::GetAktualniPrvekKdyzJe()
{
    if (GetCount() == 0) {
        NastavPoleAktualniho(nullptr);
        return nullptr;
    }
    if (!GetAktualniPrvek())
        NastavPoleAktualniho(Get(GetCount() - 1));
    return GetAktualniPrvek();
}

void TLesniMnozina::IncAktualniPrvek()
{
    if (GetCount() == 0)
        return;
    TElement* cur = GetAktualniPrvek();
    // With no cursor i is -1, so the cursor goes to the first member. On the last member, e.g.
    // index 2 of 3, 3 < 3 fails and the cursor stays.
    const int32_t i = cur ? IndexOf(cur) : -1;
    if (i + 1 < GetCount())
        SetAktualniPrvek(Get(i + 1));
}

void TLesniMnozina::DecAktualniPrvek()
{
    if (GetCount() == 0)
        return;
    TElement* cur = GetAktualniPrvek();
    // With no cursor, or on the first member, the cursor does not move.
    const int32_t i = cur ? IndexOf(cur) : -1;
    if (i > 0)
        SetAktualniPrvek(Get(i - 1));
}

bool TLesniMnozina::PrvekJeVMnozine(TElement* VElement)
{
    return VElement && IndexOf(VElement) >= 0;
}

bool TLesniMnozina::AktualniPrvekJeVMnozine()
{
    return PrvekJeVMnozine(GetAktualniPrvek());
}

TElement* TLesniMnozina::prvekDleJmena(const QString& aStr)
{
    return FindElementName(FPredponaName + QLatin1Char(' ') + aStr);
}

TElement* TLesniMnozina::GetPrazdny()
{
    // Made on first use and kept. A failed creation leaves nullptr and is tried again on the next
    // call.
    if (!fPrazdny)
        fPrazdny = VytvorPrvek();
    return fPrazdny;
}

// ---- creation ----

void TLesniMnozina::AddElement(TElement* Element)
{
    if (!Element)
        return;
    // An element of another class is not added, and the set leaves it as it is.
    if (!FClass || !Element->InheritsFrom(FClass)) {
        lhp::UI().ShowMessage(QStringLiteral("Prvek ") + kUvozovka + Element->GetName() + kUvozovka
                              + QStringLiteral(" neni typem pro mnozinu ") + kUvozovka + GetName()
                              + kUvozovka);
        return;
    }
    // The cursor moves to the element at once; the key it leaves behind is
    // taken once the element is in (below), which overwrites any taken here.
    NastavPoleAktualniho(Element);
    const QString name = Element->GetName();
    // A name that already begins with the prefix is kept, e.g. "Por 5" for the prefix "Por"; any
    // other name gets the prefix and a space.
    if (!name.startsWith(FPredponaName))
        Element->SetName(FPredponaName + QLatin1Char(' ') + name);
    if (FNechavatJenJedenPrvek) {
        // The one element added again is taken out first: it must not be
        // freed with the others and then appended as freed memory.
        if (IndexOf(Element) >= 0)
            RemoveElement(Element);
        SmazEntityTridy(FClass);
    }
    inherited::AddElement(Element);
    // The cursor is already on Element, so the old name recorded here is Element's own.
    SetAktualniPrvek(Element);
}

void TLesniMnozina::SetNovyPrvek(const QString& value)
{
    // Built in one piece: the key of every element a loader makes.
    const QString name = FPredponaName % QLatin1Char(' ') % value;
    // A key already taken creates nothing and leaves no cursor, so the caller can tell the cases
    // apart by the cursor.
    if (FindElementName(name)) {
        SetAktualniPrvek(nullptr);
        return;
    }
    TElement* e = VytvorPrvek();
    // If no element can be made, the set and the cursor are unchanged.
    if (!e)
        return;
    e->SetName(name);
    AddElement(e);
    // A set's AddElement leaves the cursor on the new element with its key
    // taken already.
    if (GetAktualniPrvek() != e)
        SetAktualniPrvek(e);
}

// Creates even when the key is taken. AddElement adds the prefix, so the value "7" becomes "Por 7"
// for the prefix "Por".
void TLesniMnozina::SetNovyPrvekVzdy(const QString& value)
{
    TElement* e = VytvorPrvek();
    if (!e)
        return;
    e->SetName(value);
    // The set's AddElement moves the cursor and takes the key it leaves.
    NastavPoleAktualniho(e);
    AddElement(e);
}

void TLesniMnozina::SetNovyNeboAktualniPrvek(const QString& value)
{
    SetJmenoAktualnihoPrvku(value);
    if (!GetAktualniPrvek())
        SetNovyPrvek(value);
}

// Keeps the cursor when it already holds the value. Otherwise it finds the nearest member in the
// order sorted by the property and uses it only on an exact match; else a new member is made the
// cursor.
void TLesniMnozina::nastavNeboVytvorAktualDleProperty(const QString& VProperta,
                                                      const QString& HodnotaProperty)
{
    if (TElement* cur = GetAktualniPrvek(); cur && cur->GetPropertyStringByName(VProperta) == HodnotaProperty)
        return;
    const int32_t a = GetIndexNejblizsihoPrvkuPodleSetridenePropertyString(VProperta, HodnotaProperty);
    if (a == -1 || Get(a)->GetPropertyStringByName(VProperta) != HodnotaProperty) {
        TElement* e = VytvorPrvek();
        if (!e)
            return;
        SetAktualniPrvek(e);
        AddElement(e);
    } else {
        SetAktualniPrvek(Get(a));
    }
}

void TLesniMnozina::pripojLesniMnozinu(TLesniMnozina* LesMN)
{
    if (!LesMN)
        return;
    // The list is copied first; members of the wrong class are skipped by AddElement.
    const std::vector<TElement*> items = LesMN->Elements().Items();
    for (TElement* e : items)
        AddElement(e);
}

void TLesniMnozina::SmazVsechnyPrvkyVMnozine()
{
    // Freed from the end; the cursor is cleared so it cannot point at freed memory.
    while (GetCount() > 0)
        FreeElementIndex(GetCount() - 1);
    NastavPoleAktualniho(nullptr);
}

void TLesniMnozina::OdpojVsechnyPrvkyVMnozine()
{
    // Like the deletion above, but members are only detached, not freed.
    while (GetCount() > 0)
        RemoveElementIndex(GetCount() - 1);
    NastavPoleAktualniho(nullptr);
}

void TLesniMnozina::VyplnHromadneHodnotu(const QString& Properta, const QString& AStr)
{
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items)
        if (e)
            e->SetPropertyStringByName(Properta, AStr);
}

void TLesniMnozina::SetStringNasobnychHodnot(const QString& Properta, const QString& AStr,
                                             const QString& Oddelovac)
{
    // Part i goes to member i, and missing members are created. The text "a;;b" with ";" sets "a",
    // "" and "b"; a trailing separator adds no empty part. For NAME, matched in any case, each
    // part gets the prefix and a space.
    const bool jeJmeno = Properta.toUpper() == QLatin1String("NAME");
    int32_t i = 0;
    auto nastavCast = [&](QString cast) {
        if (jeJmeno)
            cast = FPredponaName + QLatin1Char(' ') + cast;
        if (GetCount() < i + 1)
            AddElement(VytvorPrvek());
        // A member that could not be created leaves index i unset.
        if (i < GetCount())
            Get(i)->SetPropertyStringByName(Properta, cast);
        ++i;
    };
    QString zbytek = AStr;
    // An empty separator occurs nowhere: the whole text is one part.
    qsizetype pos;
    while (!Oddelovac.isEmpty() && (pos = zbytek.indexOf(Oddelovac)) >= 0) {
        nastavCast(zbytek.left(pos));
        zbytek = zbytek.mid(pos + Oddelovac.size());
    }
    if (!zbytek.isEmpty())
        nastavCast(zbytek);
}

void TLesniMnozina::SetStringNasobnychPrvku(const QString& AStr, const QString& Oddelovac)
{
    SetStringNasobnychHodnot(QStringLiteral("NAME"), AStr, Oddelovac);
}

// ---- aggregates ----

int32_t TLesniMnozina::GetPocetPrvku()
{
    // Without a class the count is 0.
    return FClass ? GetClassCount(FClass) : 0;
}

// Counts only members that are forest elements with FSelekt set.
int32_t TLesniMnozina::SelektPocet()
{
    int32_t n = 0;
    for (TElement* e : Elements().Items())
        if (auto* f = dynamic_cast<TObecnyLesniPrvek*>(e); f && f->FSelekt)
            ++n;
    return n;
}

// Members without the property are skipped. A non-numeric text raises from CisloZTextu and aborts
// the whole sum.
double TLesniMnozina::Suma(const QString& Properta)
{
    double sum = 0;
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items)
        if (e && e->HasPropertyByName(Properta))
            sum += CisloZTextu(e->GetPropertyStringByName(Properta));
    return sum;
}

TElement* TLesniMnozina::MaxPrvek(const QString& Properta)
{
    // Every member is read, without a check that it has the property. The strict ">" keeps the
    // first of equal maxima: for 3, 7, 7 the first 7 wins. An empty set gives nullptr.
    double best = -1e21;
    TElement* result = nullptr;
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items) {
        if (!e)
            continue;
        const double v = CisloZTextu(e->GetPropertyStringByName(Properta));
        if (v > best) {
            best = v;
            result = e;
        }
    }
    return result;
}

QString TLesniMnozina::ZaSebouStr(const QString& Properta, const QString& Oddelovac)
{
    QString result;
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items) {
        if (!e || !e->HasPropertyByName(Properta))
            continue;
        const QString text = e->GetPropertyStringByName(Properta);
        // A text that is empty after OdstranMezery is left out, but the kept texts are joined
        // unchanged. For "a", "", "b" with "," the result is "a,b".
        if (!OdstranMezery(text).isEmpty())
            result += text + Oddelovac;
    }
    UsekniOddelovac(result, Oddelovac);
    return result;
}

QString TLesniMnozina::ZaSebouStrFlo(const QString& Properta, const QString& Oddelovac, int32_t delka,
                                     int32_t desMista)
{
    QString result;
    const std::vector<TElement*> items = Elements().Items();
    for (TElement* e : items) {
        if (!e || !e->HasPropertyByName(Properta))
            continue;
        // Every member with the property contributes, each formatted by FormatFixedPrecision with
        // the given length and decimals. A non-numeric text raises.
        const double v = CisloZTextu(e->GetPropertyStringByName(Properta));
        result += lhp::FormatFixedPrecision(v, delka, desMista) + Oddelovac;
    }
    UsekniOddelovac(result, Oddelovac);
    return result;
}
