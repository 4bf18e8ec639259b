// The forest element's operations that run the forestry tree walks over its
// subtree, and the export switch read from the export item list.
#include "forest_base/ELesObec.h"

#include "framework/ForestRecursors.h"
#include "framework/TLesniStringListElement.h"
#include "platform/NumberFormat.h"

void TObecnyLesniPrvek::SmazEntityTridyRekursivne(const TClass* aClass)
{
    Owned<TMazacTridy> mazac(new TMazacTridy);
    mazac->FClass = aClass;
    mazac->SetInput(this);
    mazac->DoIt();
}

int32_t TObecnyLesniPrvek::SumaPodleProperty(const QString& SumProperta)
{
    Owned<TSumaPodleProperty> suma(new TSumaPodleProperty);
    suma->FPropertaStr = SumProperta;
    suma->SetInput(this);
    suma->DoIt();
    return static_cast<int32_t>(lhp::RoundHalfEven(suma->FSuma));
}

QString TObecnyLesniPrvek::SumRetezecPodleProperty(const QString& SumProperta, const QString& VOddelovac)
{
    Owned<TSumRetezecPodleProperty> suma(new TSumRetezecPodleProperty);
    suma->FPropertaStr = SumProperta;
    suma->FOddelovac = VOddelovac;
    suma->SetInput(this);
    suma->DoIt();
    return suma->FRetezec;
}

TIntegerListElement* TObecnyLesniPrvek::SeznamHodnotTypu(const QString& SProperty)
{
    auto* list = new TIntegerListElement;
    Owned<TVytvorSeznamPodleProperty> tool(new TVytvorSeznamPodleProperty);
    tool->FPropertaStr = SProperty;
    tool->SetOutput(list);
    tool->SetInput(this);
    tool->DoIt();
    // Through the element's own AddElement: a typed set refuses the list,
    // which then stays the caller's.
    AddElement(list);
    return list;
}

bool TObecnyLesniPrvek::ExportovatDoStandardu(const QString& NazevProperty)
{
    // Without a reachable export list nothing is exported.
    TLesniStringListElement* list = GetSeznamExportStandard();
    if (!list)
        return false;
    list->FAktualniPolozka = NazevProperty;
    return list->GetAktualniJeVSeznamuAMaAno();
}
