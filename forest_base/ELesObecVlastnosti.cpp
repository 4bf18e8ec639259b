// Per-field marks of forest elements: the colour codes of the stores, the
// mark set, its lookup and creation, and reading and writing one field's
// colour and error number.
#include "forest_base/ELesObec.h"

#include "platform/UserInteraction.h"

namespace {
// Describes the stored colour field as a signed-long integer, so UklBarva is streamed as a number.
constexpr TTypeInfo TypeInfo_TColor{tkInteger, "TColor", otSLong};
}

void TVlastnosti::DeclareProperties(PropertyTableBuilder& p)
{
    // barva_cis is read-only and not stored. UklBarva reads and writes the barva field directly
    // and is the one that is saved.
    p.Add("barva_cis", TypeInfos::Integer).Read<&TVlastnosti::GetBarva_cis>().NotStored();
    p.Add("UklBarva", TypeInfo_TColor).Field<&TVlastnosti::barva>();
}

// ---- colour codes ----

int32_t BarvaNaKod(TBarvaPole barva)
{
    // Any colour other than these four, including BarvaBezZnacky, gives -1. KodNaBarvu maps -1
    // back to BarvaBezZnacky, so the five mark colours survive a round trip.
    switch (barva) {
    case BarvaZluta: return 2;
    case BarvaModra: return 5;
    case BarvaBila: return 1;
    case BarvaInfoPozadi: return 0;
    default: return -1;
    }
}

// A code outside 0, 1, 2, 5 and -1 yields colour 0 rather than a mark colour.
TBarvaPole KodNaBarvu(int32_t kod)
{
    switch (kod) {
    case 0: return BarvaInfoPozadi;
    case 1: return BarvaBila;
    case 2: return BarvaZluta;
    case 5: return BarvaModra;
    case -1: return BarvaBezZnacky;
    default: return 0;  // black
    }
}

namespace {

// The five colours that marks use.
bool ZnamaBarva(TBarvaPole barva)
{
    return barva == BarvaModra || barva == BarvaZluta || barva == BarvaBila || barva == BarvaBezZnacky
           || barva == BarvaInfoPozadi;
}

void DivnaBarva()
{
    lhp::UI().ShowMessage(QStringLiteral("To je ale divná barva políčka."));
}

}  // namespace

bool JeModraBarva(TBarvaPole barva)
{
    // An unknown colour shows a message and counts as not blue.
    if (!ZnamaBarva(barva)) {
        DivnaBarva();
        return false;
    }
    return barva == BarvaModra;
}

bool LzePrepsatDleBarvy(TBarvaPole barva)
{
    if (!ZnamaBarva(barva)) {
        DivnaBarva();
        return false;
    }
    // Blue and BarvaBezZnacky may not be overwritten. Unknown colours also answer false, after the
    // message.
    return barva == BarvaZluta || barva == BarvaBila || barva == BarvaInfoPozadi;
}

// ---- the mark set ----

LHP_IMPLEMENT_CLASS(TVlastnosti, TOwnerEntity, "ELesObec", &TVlastnosti::DeclareProperties)
LHP_IMPLEMENT_CLASS(TVlastnostiMN, TLesniMnozina, "ELesObec", nullptr)

TVlastnostiMN::TVlastnostiMN() : TLesniMnozina(TVlastnosti::StaticClass(), QStringLiteral("VLAS"))
{
}

void TVlastnostiMN::dejVsechyBarvyBile()
{
    // Sets every mark to BarvaInfoPozadi, which JeModraBarva treats as not blue and
    // LzePrepsatDleBarvy as overwritable.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* mark = dynamic_cast<TVlastnosti*>(Get(i)))
            mark->barva = BarvaInfoPozadi;
}

TVlastnostiMN* TObecnyLesniPrvek::VlastnostiMN()
{
    // The cached pointer is trusted only while its stored handle still resolves to the same
    // object.
    if (FVlastnostiMN) {
        // The set may have been freed through the tree; then it is absent.
        if (ObjectFromHandle(vlastnostiHandle_) != FVlastnostiMN) {
            FVlastnostiMN = nullptr;
            vlastnostiHandle_ = 0;
            return nullptr;
        }
        return FVlastnostiMN;
    }
    // An unnamed mark set, as one loaded from an object file, reports its
    // class name.
    SetVlastnostiMN(dynamic_cast<TVlastnostiMN*>(FindElementName(QStringLiteral("TVlastnostiMN"))));
    // Null when the element has no child of that name; a later call looks it up again.
    return FVlastnostiMN;
}

void TObecnyLesniPrvek::SetVlastnostiMN(TVlastnostiMN* v)
{
    FVlastnostiMN = v;
    // The handle is kept so that VlastnostiMN can notice when the set has been freed elsewhere.
    vlastnostiHandle_ = v ? ObjectHandle(v) : 0;
}

void TObecnyLesniPrvek::VlastnostiMNCreateKdyzNejsou()
{
    if (!VlastnostiMN())
        VlastnostiMNCreate();
}

TVlastnostiMN* TObecnyLesniPrvek::NovyVlastnostiMN()
{
    if (TVlastnostiMN* stare = VlastnostiMN()) {
        lhp::UI().ShowMessage(QStringLiteral("Pozor, Vlastnosti už jsou vytvořené"));
        // The new set replaces the old one, which would otherwise stay as a
        // stale child (and be saved with the element) with nothing holding it.
        SetVlastnostiMN(nullptr);
        // A set that is this element's child is freed through the element, so it leaves the child
        // list. Any other set is freed directly.
        if (IndexOf(stare) >= 0)
            FreeElement(stare);
        else
            stare->Free();
    }
    auto* marks = new TVlastnostiMN;
    SetVlastnostiMN(marks);
    // Kept both as the cached set and as a child, so it is saved with the element.
    AddElement(marks);
    return marks;
}

void TObecnyLesniPrvek::VlastnostiMNCreate()
{
    TVlastnostiMN* marks = NovyVlastnostiMN();
    // Always starts a fresh set, with a warning if one existed, then adds one mark per property
    // after "LastIndex".
    const int32_t from = PropertyIndexOf(this, QStringLiteral("LastIndex")) + 1;
    const int32_t count = PropertyCountOf(this);
    for (int32_t i = from; i < count; ++i)
        marks->SetNovyPrvek(PropertyNameAt(this, i));
}

TElement* TObecnyLesniPrvek::ZnackaPole(const QString& VProperta)
{
    TVlastnostiMN* marks = VlastnostiMN();
    if (!marks)
        return nullptr;
    // The field name is upper-cased before the current item is selected.
    marks->SetJmenoAktualnihoPrvku(VProperta.toUpper());
    return marks->GetAktualniPrvek();
}

TBarvaPole TObecnyLesniPrvek::GetBarva(const QString& VProperta)
{
    auto* mark = dynamic_cast<TVlastnosti*>(ZnackaPole(VProperta));
    // Without a mark set or a mark, reads give BarvaBezZnacky and error 0, and the setters below
    // do nothing.
    return mark ? mark->barva : BarvaBezZnacky;
}

void TObecnyLesniPrvek::SetBarva(const QString& VProperta, TBarvaPole ABarva)
{
    if (auto* mark = dynamic_cast<TVlastnosti*>(ZnackaPole(VProperta)))
        mark->barva = ABarva;
}

int32_t TObecnyLesniPrvek::GetChyba(const QString& VProperta)
{
    auto* mark = dynamic_cast<TVlastnosti*>(ZnackaPole(VProperta));
    return mark ? mark->chyba : 0;
}

void TObecnyLesniPrvek::SetChyba(const QString& VProperta, int32_t ACHyba)
{
    if (auto* mark = dynamic_cast<TVlastnosti*>(ZnackaPole(VProperta)))
        mark->chyba = ACHyba;
}

bool TObecnyLesniPrvek::MaModrouBarvu()
{
    TVlastnostiMN* marks = VlastnostiMN();
    if (!marks)
        return false;
    bool modra = false;
    // JeModraBarva is evaluated before the ||, so every mark is checked and each unknown colour
    // shows its message, even after a blue one was found.
    for (int32_t i = 0; i < marks->GetCount(); ++i)
        if (auto* mark = dynamic_cast<TVlastnosti*>(marks->Get(i)))
            modra = JeModraBarva(mark->barva) || modra;
    return modra;
}

void TObecnyLesniPrvek::smazModrouBarvu()
{
    if (TVlastnostiMN* marks = VlastnostiMN())
        marks->dejVsechyBarvyBile();
}
