// Decision rows and their set; the conversion of old-style decisions.
#include "forest_unit/ERozhod.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/KodPopis.h"
#include "framework/E_Class.h"
#include "framework/TextRoutines.h"

namespace {

// Old-style decisions (kind "S") by type: the document kind and type.
struct PrevodRozhodnuti {
    int32_t typS;
    const char* druh;
    int32_t typ;
};
// Seven entries keyed by the old type 1 to 7. For example, an "S" row of type 4 becomes kind "P",
// type 9. An old type that is not listed has no entry, and the row keeps kind "S".
constexpr PrevodRozhodnuti kPrevodyRozhodnuti[] = {
    {1, "R", 6}, {2, "R", 17}, {3, "R", 13}, {4, "P", 9}, {5, "P", 10}, {6, "P", 13}, {7, "O", 3},
};

}  // namespace

void TRadekRozhodnuti::DeclareProperties(PropertyTableBuilder& p)
{
    using R = TRadekRozhodnuti;
    p.Add("ODD", TypeInfos::Integer).Field<&R::FODD>();
    p.Add("DIL", TypeInfos::String).Field<&R::FDIL>();
    p.Add("POR", TypeInfos::String).Field<&R::FPOR>();
    p.Add("PSK", TypeInfos::String).Field<&R::FPSK>();
    p.Add("MAJ_KOD", TypeInfos::String).Field<&R::FMAJ_KOD>();
    p.Add("MAJ_DRUH", TypeInfos::Integer).Field<&R::FMAJ_DRUH>();
    p.Add("CisJedn", TypeInfos::String).Field<&R::FCisJedn>();
    // DruhRozh goes through the accessors, so a row stored with an empty kind still reports "S" to
    // anything that reads the property.
    p.Add("DruhRozh", TypeInfos::String).Read<&R::GetDruhRozh>().Write<&R::SetDruhRozh>();
    p.Add("TypRozh", TypeInfos::Integer).Field<&R::FTypRozh>();
    // The NotStored properties are computed on each read and are not written with the row.
    p.Add("TypRozh_nazev", TypeInfos::String).Read<&R::GetTypRozh_nazev>().NotStored();
    p.Add("Vec", TypeInfos::String).Field<&R::FVec>();
    p.Add("Zadatel", TypeInfos::String).Field<&R::FZadatel>();
    p.Add("Datum_Podani", TypeInfos::String).Field<&R::FDatum_Podani>();
    p.Add("Datum_vydani", TypeInfos::String).Field<&R::FDatum_vydani>();
    p.Add("Datum_Doruceni", TypeInfos::String).Field<&R::FDatum_Doruceni>();
    p.Add("Datum_Odvolani", TypeInfos::String).Field<&R::FDatum_Odvolani>();
    p.Add("Datum_Vyrizeni_Odvolani", TypeInfos::String).Field<&R::FDatum_Vyrizeni_Odvolani>();
    p.Add("Datum_Pravni_moc", TypeInfos::String).Field<&R::FDatum_Pravni_moc>();
    p.Add("Platnost_OD", TypeInfos::String).Field<&R::FPlatnost_OD>();
    p.Add("Platnost_DO", TypeInfos::String).Field<&R::FPlatnost_DO>();
    p.Add("Poznamka", TypeInfos::String).Field<&R::FPoznamka>();
    p.Add("OddDilPorPsk", TypeInfos::String).Read<&R::GetOddDilPorPsk>().NotStored();
    p.Add("OddDilPorPskMinus", TypeInfos::String).Read<&R::GetOddDilPorPskMinus>().NotStored();
    p.Add("JedinecnyTyp", TypeInfos::String).Read<&R::GetJedinecnyTyp>().NotStored();
}

LHP_IMPLEMENT_CLASS(TRadekRozhodnuti, TObecnyLesniPrvek, "ERozhod", &TRadekRozhodnuti::DeclareProperties)
LHP_IMPLEMENT_CLASS(TRadekRozhodnutiMN, TLesniMnozina, "ERozhod", nullptr)

QString TRadekRozhodnuti::GetDruhRozh() const
{
    return FDruhRozh.isEmpty() ? QStringLiteral("S") : FDruhRozh;
}

QString TRadekRozhodnuti::GetTypRozh_nazev()
{
    // The code list is reached through the owning container. A row with no such container answers
    // "nil"; a container without a decision-type list, or a key with no match, answers an empty
    // text.
    auto* ciselnik = dynamic_cast<TCiselKruvo*>(GetciselKruvoOwnEnt());
    if (!ciselnik)
        return QStringLiteral("nil");
    TTypRozhodnutiMN* typy = ciselnik->TypRozhodnutiMN();
    if (!typy)
        return QString();
    const QString klic = GetJedinecnyTyp();
    // Linear search by key, where the first match wins. For example, an empty kind with type 3 is
    // looked up as "S3".
    for (int32_t i = 0; i < typy->GetCount(); ++i)
        if (auto* t = dynamic_cast<TTypRozhodnuti*>(typy->Get(i)); t && t->GetJedinecnyTyp() == klic)
            return t->FPopis;
    return QString();
}

QString TRadekRozhodnuti::GetOddDilPorPsk() const
{
    // Example: ODD 7, DIL "A", POR "1" and PSK "b" give "   7A1b"; the Minus form gives "---7A1b".
    return DoplnZleva(QString::number(FODD), 4, QLatin1Char(' ')) + FDIL + FPOR + FPSK;
}

QString TRadekRozhodnuti::GetOddDilPorPskMinus() const
{
    return DoplnZleva(QString::number(FODD), 4, QLatin1Char('-')) + FDIL + FPOR + FPSK;
}

QString TRadekRozhodnuti::GetJedinecnyTyp() const
{
    // Blanks are removed from the joined text, so a kind stored with padding yields the same key.
    // For example, "R " and 17 give "R17".
    return OdstranMezery(GetDruhRozh() + QString::number(FTypRozh));
}

void TRadekRozhodnuti::kovnertujZRozhodnutiDoDokumentu()
{
    // Only kind "S" (including empty) is converted. No table entry maps back to "S", so a
    // converted row returns here on a second call and is converted at most once.
    if (GetDruhRozh() != QLatin1String("S"))
        return;
    for (const PrevodRozhodnuti& p : kPrevodyRozhodnuti)
        if (p.typS == FTypRozh) {
            FDruhRozh = QLatin1String(p.druh);
            FTypRozh = p.typ;
            return;
        }
}

TRadekRozhodnutiMN::TRadekRozhodnutiMN()
    : TLesniMnozina(TRadekRozhodnuti::StaticClass(), QStringLiteral("R_ROZHOD"))
{
}

void TRadekRozhodnutiMN::kovnertujZRozhodnutiDoDokumentu()
{
    // Elements that are not decision rows are skipped by the cast.
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* r = dynamic_cast<TRadekRozhodnuti*>(Get(i)))
            r->kovnertujZRozhodnutiDoDokumentu();
}

void RegisterRozhodnutiClasses()
{
    RegisterKruvoClass(TRadekRozhodnuti::StaticClass());
    RegisterKruvoClass(TRadekRozhodnutiMN::StaticClass());
}
