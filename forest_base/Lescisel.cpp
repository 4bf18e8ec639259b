// The code-list facade: each list maps to a Paradox list and an SQLite
// query, chosen at every access.
#include "forest_base/Lescisel.h"

#include <vector>

tciselnik* GlobCiselnik = nullptr;

namespace {

struct TPopisSeznamuFasady {
    const char* jmeno;
    TSeznamTB tb;
    lhp::Dataset* tciselnikVCL::*vcl;
};

constexpr TPopisSeznamuFasady kSeznamyFasady[kPocetSeznamuFasady] = {
#define LHP_X(name, tb, vcl) {#name, TSeznamTB::tb, &tciselnikVCL::vcl},
    LHP_SEZNAMY_FASADY(LHP_X)
#undef LHP_X
};

// The entities noted as holders of a facade, each with its handle when it
// had one at the time (0 otherwise: such an entry is never dropped). They
// are few (the units and the odd test tree); when they reach the bound,
// the entities that are gone or hold no facade any more are dropped, and
// the bound grows should that not be enough.
struct DrzitelCiselniku {
    const TEntity* entita;
    uint32_t handle;
};

struct DrziteleCiselniku {
    std::vector<DrzitelCiselniku> seznam;
    size_t mez = 16;
};

DrziteleCiselniku& Drzitele()
{
    static DrziteleCiselniku drzitele;
    return drzitele;
}

bool DrziCiselnik(TEntity* e)
{
    if (!e->HasList())
        return false;
    for (TElement* x : e->Elements().Items())
        if (ObjectAs<tciselnik>(x))
            return true;
    return false;
}

void Poznamenej(TEntity* e, uint32_t handle)
{
    if (!e)
        return;
    DrziteleCiselniku& d = Drzitele();
    for (DrzitelCiselniku& z : d.seznam)
        if (z.entita == e) {
            z.handle = handle;  // the same address may be a new entity
            return;
        }
    if (d.seznam.size() >= d.mez) {
        std::erase_if(d.seznam, [](const DrzitelCiselniku& z) {
            if (z.handle == 0)
                return false;
            if (ObjectFromHandle(z.handle) != static_cast<const TObject*>(z.entita))
                return true;
            return !DrziCiselnik(const_cast<TEntity*>(z.entita));
        });
        while (d.seznam.size() >= d.mez)
            d.mez *= 2;
    }
    d.seznam.push_back({e, handle});
}

}  // namespace

bool MuzeDrzetCiselnik(const TEntity* e)
{
    for (const DrzitelCiselniku& z : Drzitele().seznam)
        if (z.entita == e)
            return true;
    return false;
}

void PoznamenejDrziteleCiselniku(TEntity* e)
{
    Poznamenej(e, 0);
}

void tciselnik::AddOwner(TEntity* aOwner)
{
    inherited::AddOwner(aOwner);
    // The owner list has given the owner its handle.
    Poznamenej(aOwner, aOwner ? ObjectHandle(aOwner) : 0);
}

void tciselnik::PutOwner(int32_t Index, TEntity* Item)
{
    inherited::PutOwner(Index, Item);
    Poznamenej(Item, Item ? ObjectHandle(Item) : 0);
}

const TClass* TMujTFDQueryTTableClass()
{
    static const TClass cls("TMujTFDQueryTTable", TObject::StaticClass(), "LesCiselTBiVCL", sizeof(TObject),
                            nullptr, nullptr);
    return &cls;
}

void tciselnik::DeclareProperties(PropertyTableBuilder& p)
{
    // Datasets are no framework objects: listed with a reader and a writer,
    // without a text form, never saved.
    for (const TPopisSeznamuFasady& s : kSeznamyFasady)
        p.Add(s.jmeno, *TMujTFDQueryTTableClass()->TypeInfo()).Opaque(true, true).NotStored();
}

LHP_IMPLEMENT_CLASS(tciselnik, TOwnerEntity, "Lescisel", &tciselnik::DeclareProperties)

TMujTFDQueryTTable tciselnik::Seznam(TSeznamFasady seznam)
{
    const TPopisSeznamuFasady& s = kSeznamyFasady[int(seznam)];
    if (GlobTypDatLHP == DBlite)
        return GlobCiselnikVCL ? GlobCiselnikVCL->*s.vcl : nullptr;
    tciselnik_TB* tb = cislenikP();
    return tb ? tb->Tabulka(s.tb) : nullptr;
}

void tciselnik::NastavSeznam(TSeznamFasady seznam, TMujTFDQueryTTable tabulka)
{
    const TPopisSeznamuFasady& s = kSeznamyFasady[int(seznam)];
    if (GlobTypDatLHP == DBlite) {
        if (GlobCiselnikVCL)
            GlobCiselnikVCL->*s.vcl = tabulka.DataSet();
        return;
    }
    if (tciselnik_TB* tb = cislenikP())
        tb->NastavTabulku(s.tb, tabulka.DataSet());
}

bool tciselnik::VypORP(int32_t KU_KOD6, int32_t& ORP)
{
    if (GlobTypDatLHP == DBlite)
        return GlobCiselnikVCL && GlobCiselnikVCL->VypORP(KU_KOD6, ORP);
    tciselnik_TB* tb = cislenikP();
    return tb && tb->VypORP(KU_KOD6, ORP);
}

void VytvorGlobCiselnik()
{
    // It lives until the end of the run, as the program's other
    // program-wide objects do.
    if (!GlobCiselnik)
        GlobCiselnik = new tciselnik;
}
