// Per-field marks of forest elements: the mark set, its lookup and creation,
// and reading and writing one field's colour and error number.
#include "forest_base/ELesObec.h"

#include "platform/UserInteraction.h"

namespace {
constexpr TTypeInfo TypeInfo_TColor{tkInteger, "TColor", otSLong};
}

void TVlastnosti::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("UklBarva", TypeInfo_TColor).Field<&TVlastnosti::barva>();
}

LHP_IMPLEMENT_CLASS(TVlastnosti, TOwnerEntity, "ELesObec", &TVlastnosti::DeclareProperties)
LHP_IMPLEMENT_CLASS(TVlastnostiMN, TLesniMnozina, "ELesObec", nullptr)

TVlastnostiMN::TVlastnostiMN() : TLesniMnozina(TVlastnosti::StaticClass(), QStringLiteral("VLAS"))
{
}

TVlastnostiMN* TObecnyLesniPrvek::VlastnostiMN()
{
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
    return FVlastnostiMN;
}

void TObecnyLesniPrvek::SetVlastnostiMN(TVlastnostiMN* v)
{
    FVlastnostiMN = v;
    vlastnostiHandle_ = v ? ObjectHandle(v) : 0;
}

void TObecnyLesniPrvek::VlastnostiMNCreateKdyzNejsou()
{
    if (!VlastnostiMN())
        VlastnostiMNCreate();
}

void TObecnyLesniPrvek::VlastnostiMNCreate()
{
    if (VlastnostiMN())
        lhp::UI().ShowMessage(QStringLiteral("Pozor, Vlastnosti už jsou vytvořené"));
    auto* marks = new TVlastnostiMN;
    SetVlastnostiMN(marks);
    AddElement(marks);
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
    marks->SetJmenoAktualnihoPrvku(VProperta.toUpper());
    return marks->GetAktualniPrvek();
}

TBarvaPole TObecnyLesniPrvek::GetBarva(const QString& VProperta)
{
    auto* mark = dynamic_cast<TVlastnosti*>(ZnackaPole(VProperta));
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
