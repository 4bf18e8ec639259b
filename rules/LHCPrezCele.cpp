// The record view's binding, the levels of the current-element chain, the
// forwarding reads and writes, and the property table declared from the
// catalogue.
#include "rules/LHCPrezCele.h"

#include "forest_base/ELHEvidence.h"
#include "forest_base/CiselKruvo.h"
#include "forest_base/Majetky.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "rules/LHCPrezCeleKatalog.h"

using namespace lhp::pohled;

namespace lhp::pohled {

// Logical values are published as Boolean but read and written through the integer accessors.
// Every enumeration row gets the one enumeration type declared in the header.
const TTypeInfo& TypPolozky(TDruh druh)
{
    switch (druh) {
    case TDruh::Cele:
        return TypeInfos::Integer;
    case TDruh::Text:
        return TypeInfos::String;
    case TDruh::Logicka:
        return TypeInfos::Boolean;
    case TDruh::Realna:
        return TypeInfos::Double;
    case TDruh::Vycet:
        return TypeInfo_TZpusobVyplneniPovinnehoMZD;
    }
    // Reached only for a value outside the listed kinds, which is then published as Integer.
    return TypeInfos::Integer;
}

}  // namespace lhp::pohled

namespace {

// The plan property of that name on the element's class; a name the class
// lacks is a fault of the catalogue, raised so that tests find it.
const PropertyDescriptor* PlanVlastnost(TObject* prvek, const char* jmeno)
{
    // The name is looked up among the published properties of the element's class; a negative
    // index means the class has no property of that name.
    const int32_t i = PropertyIndexOf(prvek, QString::fromLatin1(jmeno));
    if (i < 0)
        throw EPropertyDeclaration(QStringLiteral("Vlastnost ") + QString::fromLatin1(jmeno)
                                   + QStringLiteral(" chybí třídě ") + prvek->ClassName());
    // The index points into the element's own class table, so the descriptor belongs to the
    // element's class, not to the view.
    return prvek->ClassType()->Properties()[static_cast<size_t>(i)];
}

// The default of a guarded read of a missing level.
int32_t VychoziCele(const TPolozka& p)
{
    // The default is stored as text, e.g. "5" gives 5. Text that toInt cannot read gives 0, and so
    // does a row without a default.
    return p.Vychozi ? QString::fromLatin1(p.Vychozi).toInt() : 0;
}

// The stand's owner row in the unit's owner set; none without one.
TObecnyLesniPrvek* RadekMajetku(TLHC* lhc)
{
    TPorost* porost = lhc->GetPorostVzdy();
    TCiselKruvo* kontejner = lhc->GetciselKruvo();
    // Without a code-list container, or without its owner set, there is no row to find, so the
    // owner values fall back to their defaults.
    TmajetkyMN* majetky = kontejner ? kontejner->majetkyMN() : nullptr;
    if (!majetky)
        return nullptr;
    // The row is found by the stand's owner kind and code, read as text on every call; the stand
    // itself is reached in created mode.
    return majetky->NajdiMAJ_DRUH_MAJ_KOD(porost->GetPropertyStringByName(QStringLiteral("MAJ_DRUH")),
                                          porost->GetPropertyStringByName(QStringLiteral("MAJ_KOD")));
}

// Month `mesic` of the bark-beetle balance of the session's year; none while
// the unit has no register.
TObecnyLesniPrvek* MesicKurovce(TLHC* lhc, int32_t mesic)
{
    TRadekLHEvidenceMN* evidence = lhc->GetRadekLHEvidenceMN();
    if (!evidence)
        return nullptr;
    // The session's bark-beetle year selects the balance; when the register has none for that
    // year, the result is none.
    TMesicKurovceMN* mesice = evidence->GetSoucetKurovce(lhp::ModelSession().RokKurovce);
    return mesice ? mesice->getMesicKurovce(mesic) : nullptr;
}

}  // namespace

namespace lhp::pohled {

int32_t CtiPlanCele(TObject* prvek, const char* jmeno)
{
    const PropertyDescriptor* d = PlanVlastnost(prvek, jmeno);
    // A property without an ordinal reader reads as 0; the descriptor's index is passed to its
    // reader.
    return d->GetOrd ? d->GetOrd(prvek, d->Index) : 0;
}

QString CtiPlanText(TObject* prvek, const char* jmeno)
{
    const PropertyDescriptor* d = PlanVlastnost(prvek, jmeno);
    // A property without a text reader gives empty text.
    return d->GetStr ? d->GetStr(prvek, d->Index) : QString();
}

}  // namespace lhp::pohled

// Registers the view under its parent class, with DeclareProperties as the routine that builds its
// property table.
LHP_IMPLEMENT_CLASS(TLHCPrezCele, TObecnyLesniPrvek, "EKolDot", &TLHCPrezCele::DeclareProperties)

TLHCPrezCele::TLHCPrezCele() = default;

void TLHCPrezCele::DeclareProperties(PropertyTableBuilder& p)
{
    using V = TLHCPrezCele;
    // Row i of the catalogue becomes the property with index i, and that index is what the
    // accessors receive as `radek`; reordering the catalogue renumbers every property.
    for (int32_t i = 0; i < PocetPolozek; ++i) {
        const TPolozka& r = KatalogPohledu[i];
        auto d = p.Add(r.Jmeno, TypPolozky(r.Druh));
        d.Index(i);
        // Integer, Boolean and enumeration rows share the integer accessors, so Boolean values
        // travel as 1 and 0. A row gets a reader only if it is readable and a writer only if it is
        // writable, e.g. a write-only action has no reader.
        switch (r.Druh) {
        case TDruh::Cele:
        case TDruh::Logicka:
        case TDruh::Vycet:
            if (r.LzeCist())
                d.Read<&V::CtiCele>();
            if (r.LzePsat())
                d.Write<&V::PisCele>();
            break;
        case TDruh::Realna:
            if (r.LzeCist())
                d.Read<&V::CtiRealne>();
            if (r.LzePsat())
                d.Write<&V::PisRealne>();
            break;
        case TDruh::Text:
            if (r.LzeCist())
                d.Read<&V::CtiText>();
            if (r.LzePsat())
                d.Write<&V::PisText>();
            break;
        }
    }
}

TObecnyLesniPrvek* TLHCPrezCele::PrvekProCteni(const TPolozka& p)
{
    // The binding is read afresh on each call; an unbound view reaches no level.
    TLHC* lhc = FLHCpc;
    if (!lhc)
        return nullptr;
    switch (p.Uroven) {
    case TUroven::Zadna:
        return nullptr;
    case TUroven::LHC:
        return lhc;
    case TUroven::Oddeleni:
        return lhc->GetOddeleniVzdy();
    case TUroven::Dilec:
        return lhc->GetDilecVzdy();
    case TUroven::Porost:
        return lhc->GetPorostVzdy();
    case TUroven::KategorieMN:
        // The category set hangs off the stand reached in created mode.
        return lhc->GetPorostVzdy()->GetKategorie1MN();
    case TUroven::Kategorie:
        return lhc->GetKategorieVzdy();
    case TUroven::ZvlSt:
        return lhc->GetZvlStVzdy();
    case TUroven::PorostniSkupina:
        return lhc->GetPorostniSkupinaVzdy();
    case TUroven::Bezlesi:
        return lhc->GetBezlesiVzdy();
    case TUroven::JinyPozemek:
        return lhc->GetJinyPozemekVzdy();
    case TUroven::Ostatni:
        return lhc->GetOstatniVzdy();
    case TUroven::Etaz:
        return lhc->GetEtazVzdy();
    case TUroven::Evidence:
        return lhc->GetRadekLHEvidenceVzdy();
    case TUroven::DrevinaVzdy:
        return lhc->GetDrevinaVzdy();
    case TUroven::EtazPritomna:
        // Guarded levels test the present shortcut first and call the created getter only after
        // it, so a missing element is never created here.
        return lhc->GetEtazkdyzJe() ? lhc->GetEtazVzdy() : nullptr;
    case TUroven::Drevina:
        return lhc->GetDrevinakdyzJe() ? lhc->GetDrevinaVzdy() : nullptr;
    case TUroven::Poskozeni:
        return lhc->GetPoskozenikdyzJe() ? lhc->GetPoskozeniVzdy() : nullptr;
    case TUroven::Zalesneni:
        return lhc->GetZalesnenikdyzJe() ? lhc->GetZalesneniVzdy() : nullptr;
    case TUroven::Majetek:
        return RadekMajetku(lhc);
    case TUroven::Kurovec:
        // For bark-beetle rows, Argument holds the month number.
        return MesicKurovce(lhc, p.Argument);
    }
    return nullptr;
}

TObecnyLesniPrvek* TLHCPrezCele::PrvekProZapis(const TPolozka& p)
{
    TLHC* lhc = FLHCpc;
    // Read-only rows and an unbound view give none, so every writer then does nothing.
    if (!lhc || !p.LzePsat())
        return nullptr;
    // Species rows are written in created mode; every other writable level
    // is reached as it is read.
    if (p.Uroven == TUroven::Drevina)
        return lhc->GetDrevinaVzdy();
    // The storey, damage and afforestation levels stay guarded for writes: when their element is
    // missing, the write is dropped.
    return PrvekProCteni(p);
}

int32_t TLHCPrezCele::CtiCele(int32_t radek)
{
    const TPolozka& p = KatalogPohledu[radek];
    // An unbound view answers 0 before any check or computed value runs.
    if (!FLHCpc.get())
        return 0;
    // Checks come first, then computed Boolean rows (true as 1), then other computed integers;
    // only plain forwarding rows reach a plan element.
    if (p.Vypocet == TVypocet::Kontrola)
        return Zkontroluj(p);
    if (p.Druh == TDruh::Logicka && p.Vypocet != TVypocet::Predat)
        return SpoctiLogickou(p) ? 1 : 0;
    if (p.Vypocet != TVypocet::Predat)
        return SpoctiCele(p);
    TObecnyLesniPrvek* prvek = PrvekProCteni(p);
    // A missing guarded level gives the row's default instead of creating the element.
    if (!prvek)
        return VychoziCele(p);
    return CtiPlanCele(prvek, p.PlanCteni());
}

void TLHCPrezCele::PisCele(int32_t radek, int32_t hodnota)
{
    const TPolozka& p = KatalogPohledu[radek];
    if (!FLHCpc.get())
        return;
    // An action runs whatever value is assigned; the value reaches only rules found in the
    // proposal and message tables.
    if (p.Vypocet == TVypocet::Akce) {
        ProvedAkci(p, hodnota);
        return;
    }
    if (TObecnyLesniPrvek* prvek = PrvekProZapis(p)) {
        // The writer is looked up under PlanZapis, which differs from the read name only when the
        // row names a separate plan property.
        const PropertyDescriptor* d = PlanVlastnost(prvek, p.PlanZapis());
        // A property without an ordinal writer ignores the write.
        if (d->SetOrd)
            d->SetOrd(prvek, d->Index, hodnota);
    }
}

// Real rows are always forwarded: no check, computed value or action is consulted, and a missing
// level gives 0 rather than the row's default.
double TLHCPrezCele::CtiRealne(int32_t radek)
{
    const TPolozka& p = KatalogPohledu[radek];
    if (!FLHCpc.get())
        return 0;
    TObecnyLesniPrvek* prvek = PrvekProCteni(p);
    if (!prvek)
        return 0;
    const PropertyDescriptor* d = PlanVlastnost(prvek, p.PlanCteni());
    // A property without a float reader reads as 0.
    return d->GetFloat ? static_cast<double>(d->GetFloat(prvek, d->Index)) : 0;
}

void TLHCPrezCele::PisRealne(int32_t radek, double hodnota)
{
    const TPolozka& p = KatalogPohledu[radek];
    // No binding test is needed here, since PrvekProZapis gives none for an unbound view.
    if (TObecnyLesniPrvek* prvek = PrvekProZapis(p)) {
        const PropertyDescriptor* d = PlanVlastnost(prvek, p.PlanZapis());
        if (d->SetFloat)
            d->SetFloat(prvek, d->Index, hodnota);
    }
}

QString TLHCPrezCele::CtiText(int32_t radek)
{
    const TPolozka& p = KatalogPohledu[radek];
    if (!FLHCpc.get())
        return QString();
    // Every text row that does not forward is computed by SpoctiText.
    if (p.Vypocet != TVypocet::Predat)
        return SpoctiText(p);
    TObecnyLesniPrvek* prvek = PrvekProCteni(p);
    if (!prvek)
        return p.Vychozi ? QString::fromLatin1(p.Vychozi) : QString();
    return CtiPlanText(prvek, p.PlanCteni());
}

void TLHCPrezCele::PisText(int32_t radek, const QString& hodnota)
{
    const TPolozka& p = KatalogPohledu[radek];
    if (TObecnyLesniPrvek* prvek = PrvekProZapis(p)) {
        const PropertyDescriptor* d = PlanVlastnost(prvek, p.PlanZapis());
        // A property without a text writer ignores the value.
        if (d->SetStr)
            d->SetStr(prvek, d->Index, hodnota);
    }
}
