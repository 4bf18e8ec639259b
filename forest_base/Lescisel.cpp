// The code-list facade: each list maps to a Paradox list and an SQLite
// query, chosen at every access.
#include "forest_base/Lescisel.h"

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

}  // namespace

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
