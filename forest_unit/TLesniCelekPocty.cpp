// Counting over every compartment of a Paradox store with the counting
// walks, and the owners-file rows of a management outline.
#include "forest_unit/TLesniCelek.h"

#include "framework/ForestRecursors.h"
#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "storage/Dtb_les.h"
#include "storage/Sp_ovr.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"

namespace {

// Reads the element count of a finished counting walk. Only the two counting-walk kinds tested
// here, or types derived from them, contribute; any other walk adds 0 to the sum in Spocitej.
int32_t Pocet(TRecursor* nastroj)
{
    if (auto* p = dynamic_cast<TPocetPrvku*>(nastroj))
        return p->FpocetElement;
    if (auto* p = dynamic_cast<TPocetPrvkuVEntite*>(nastroj))
        return p->FpocetElement;
    return 0;
}

// Creates a walk that counts elements of the given class. The returned holder owns the walk, and
// the caller passes it to Spocitej as a raw pointer.
Owned<TRecursor> PocetTridy(const TClass* trida)
{
    auto* n = new TPocetPrvku;
    n->FClass = trida;
    return Owned<TRecursor>(n);
}

Owned<TRecursor> PocetHolin(const TClass* trida)
{
    auto* n = new TPocetHolin;
    n->FClass = trida;
    return Owned<TRecursor>(n);
}

// Counts elements of the first class that lie inside elements of the second, which is stored in
// FEntiClass.
Owned<TRecursor> PocetVEntite(const TClass* trida, const TClass* entita)
{
    auto* n = new TPocetPrvkuVEntite;
    n->FClass = trida;
    n->FEntiClass = entita;
    return Owned<TRecursor>(n);
}

// Name of the grouping entries that PocetRadkuVMajFstProOsnovy skips at the kind level and at the
// innermost level.
QLatin1String kBezHodnoty("___");

}  // namespace

// Loads each compartment of the store in turn and runs every walk on it, then returns the sum of
// all walks' counts. The walks are never reset, so each count accumulates over all compartments.
int32_t TLesniCelek::Spocitej(const std::vector<TRecursor*>& nastroje)
{
    // A unit with a DB98 module walks it; else the older layout's module.
    TOvr98* modul = FLOvr98.get();
    // The older module is consulted only when there is no DB98 module at all.
    TOvr* modul97 = modul ? nullptr : FLOvr.get();
    // A DB98 module without a compartment table returns 0 at once, because modul97 is then null
    // and the older module is never tried.
    if ((!modul || !modul->TB_ODD) && !modul97)
        return 0;
    lhp::Dataset& odd = modul ? *modul->TB_ODD : *modul97->TB_ODD;
    // The walk always starts from the first row, whatever the table's position was before.
    odd.First();
    while (!odd.Eof()) {
        // The DB98 loader moves the table to the next compartment itself.
        Owned<TOddeleni> oddeleni;
        if (modul) {
            oddeleni = NactiOddeleni_DB98(*modul, VcetneBarev);
        } else {
            oddeleni = NactiOddeleni_db(*modul97);
            // The older loader leaves the row where it is, so the table is advanced here. Without
            // this the loop would never end.
            odd.Next();
        }
        // A failed load stops the walk. Counts gathered so far are still summed and returned.
        if (!oddeleni)
            break;
        TOddeleni* o = oddeleni.release();
        GetLHC()->GetOddeleniMN()->AddElement(o);
        for (TRecursor* n : nastroje) {
            n->SetInput(o);
            n->DoIt();
        }
        // Each compartment is freed once every walk has seen it.
        o->Free();
    }
    // For example, a species walk that reached 40 and a clearing walk that reached 3 give 43.
    int32_t soucet = 0;
    for (TRecursor* n : nastroje)
        soucet += Pocet(n);
    return soucet;
}

int32_t TLesniCelek::PocetDrevinAHolin()
{
    // An empty species set of a storey is a clearing.
    Owned<TRecursor> dreviny = PocetTridy(TDrevina::StaticClass());
    // The clearing walk is given the class of the species set, not of a species.
    Owned<TRecursor> holiny = PocetHolin(TDrevinaMN::StaticClass());
    return Spocitej({dreviny.get(), holiny.get()});
}

int32_t TLesniCelek::PocetSkupin()
{
    Owned<TRecursor> n = PocetTridy(TPorostniSkupina::StaticClass());
    return Spocitej({n.get()});
}

int32_t TLesniCelek::PocetBezlesi()
{
    Owned<TRecursor> n = PocetTridy(TBezlesi::StaticClass());
    return Spocitej({n.get()});
}

int32_t TLesniCelek::PocetCastParcelyVPsk()
{
    Owned<TRecursor> n = PocetVEntite(TCastParcely::StaticClass(), TPorostniSkupina::StaticClass());
    return Spocitej({n.get()});
}

int32_t TLesniCelek::PocetCastParcelyVBzl()
{
    Owned<TRecursor> n = PocetVEntite(TCastParcely::StaticClass(), TBezlesi::StaticClass());
    return Spocitej({n.get()});
}

int32_t TLesniCelek::PocetCastParcelyVJp()
{
    Owned<TRecursor> n = PocetVEntite(TCastParcely::StaticClass(), TJinyPozemek::StaticClass());
    return Spocitej({n.get()});
}

int32_t TLesniCelek::PocetJinychPozemku()
{
    Owned<TRecursor> n = PocetTridy(TJinyPozemek::StaticClass());
    return Spocitej({n.get()});
}

int32_t TLesniCelek::PocetOstatnich()
{
    Owned<TRecursor> n = PocetTridy(TOstatni::StaticClass());
    return Spocitej({n.get()});
}

// Walks three levels below the cadastres-by-owner entity: codes, kinds, then cadastres. It counts
// each entity at the innermost level that sits under a kind. Non-entity elements are skipped at
// every level. Kinds and innermost entries named "___" are skipped too. For example, a kind
// holding "12", "___" and "40" adds 2.
int32_t TLesniCelek::PocetRadkuVMajFstProOsnovy()
{
    int32_t pocet = 0;
    TEntity* katastry = GetKatastryPodleMajitelu();
    // Without the grouping entity the count is 0.
    if (!katastry)
        return 0;
    for (int32_t i = 0; i < katastry->GetCount(); ++i) {
        auto* kod = dynamic_cast<TEntity*>(katastry->Get(i));
        if (!kod)
            continue;
        for (int32_t j = 0; j < kod->GetCount(); ++j) {
            auto* druh = dynamic_cast<TEntity*>(kod->Get(j));
            if (!druh || druh->GetName() == kBezHodnoty)
                continue;
            for (int32_t k = 0; k < druh->GetCount(); ++k)
                if (TElement* ku = druh->Get(k); dynamic_cast<TEntity*>(ku) && ku->GetName() != kBezHodnoty)
                    ++pocet;
        }
    }
    return pocet;
}
