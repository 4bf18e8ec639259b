// The data-entry rules of the data module of the older layout: the DB98
// module's rules (PravidlaZadavani.h) bound to this module's plan views and
// to the change events of their declared columns, with the differences
// stated in Sp_ovr.h.
#include "storage/Sp_ovr.h"

#include <array>

namespace r = lhp::pravidla;

namespace {

// A column whose change calls one of the module's hooks.
struct HakPole {
    // A member pointer rather than a component pointer, so the table stays a compile-time constant
    // shared by every module; PripojPravidlaPoli reads `this->*tabulka` and compares it with the
    // table being bound.
    lhp::Dataset* TOvr::*tabulka;
    const char* pole;
    // The module's hook, called through `r::Volej` with the changed field.
    TOvr98::TProcField TOvr::*hak;
};

// A table may appear in several entries; a column the open table does not show gets no handler,
// because `pripoj` skips it.
constexpr std::array kHakyPoli{
    HakPole{&TOvr::TB_DR, "BON_A", &TOvr::TB_DRBON_AChangeProc},
    HakPole{&TOvr::TB_DR, "DR_ZAS_CELK", &TOvr::TB_DRDR_ZAS_CELKChangeProc},
    HakPole{&TOvr::TB_DR, "POCET_KMENU", &TOvr::TB_DRPOCET_KMENUChangeProc},
    HakPole{&TOvr::TB_DR, "VYCETNI_ZAKLADNA", &TOvr::TB_DRVYCETNI_ZAKLADNAChangeProc},
    HakPole{&TOvr::TB_DR, "GEN_KLAS", &TOvr::TB_DRGEN_KLASChangeProc},
    HakPole{&TOvr::TB_DR, "PUVOD_DR", &TOvr::TB_DRPUVOD_DRChangeProc},
    HakPole{&TOvr::TB_DR, "IMISE", &TOvr::TB_DRIMISEChangeProc},
    HakPole{&TOvr::TB_DR, "DR_ZAS_HA", &TOvr::TB_DRDR_ZAS_HAChangeProc},
    HakPole{&TOvr::TB_DR, "TLOUSTKA", &TOvr::TB_DRTloustkaChangeProc},
    HakPole{&TOvr::TB_DR, "VYSKA", &TOvr::TB_DRVyskaChangeProc},
    HakPole{&TOvr::TB_DR, "ZAST", &TOvr::TB_DRZastChangeProc},
    HakPole{&TOvr::TB_DR, "VYB_STR", &TOvr::TB_DRVyb_StrChangeProc},
    HakPole{&TOvr::TB_TEZOB, "Duvod", &TOvr::TB_TEZOBDuvodChangeProc},
    HakPole{&TOvr::TB_NAVRH, "N_Procento", &TOvr::TB_NAVRHN_ProcentoChangeProc},
    HakPole{&TOvr::TB_NAVRH, "N_ObjemHa", &TOvr::TB_NAVRHN_ObjemHaChangeProc},
    HakPole{&TOvr::TB_NAVRH, "N_Objem", &TOvr::TB_NAVRHN_ObjemChangeProc},
    HakPole{&TOvr::Tb_Poskoz, "Druh_poskozeni", &TOvr::Tb_PoskozDruh_poskozeniChangeProc},
    HakPole{&TOvr::Tb_Poskoz, "Stupen_poskozeni", &TOvr::Tb_PoskozStupen_poskozeniChangeProc},
    HakPole{&TOvr::TB_SK, "PSK_P", &TOvr::TB_SKPSK_PChangeProc},
    HakPole{&TOvr::TB_ETAZ, "ZAKM", &TOvr::TB_ETAZZAKMChangeProc},
};

// The AfterPost of the tables that have no other rule after a post: the table's buffers are
// written out after each post.
void Zapis(lhp::Dataset& t)
{
    t.FlushBuffers();
}

}  // namespace

// The views handed to the rules, in this order: ODD, DL, Porost, ETAZ, DR, NAVRH, TEZOB, ID.
lhp::pravidla::TPohledy TOvr::Pohledy() const
{
    return {TB_ODD, TB_DL, TB_Porost, TB_ETAZ, TB_DR, TB_NAVRH, TB_TEZOB, TB_ID};
}

// Wraps a member handler into a closure over `this`, so the module must outlive the events bound
// with it.
#define LHP_PRAVIDLO(handler) [this](lhp::Dataset& t) { handler(t); }

// Each event holds one handler, so a later assignment to the same event replaces an earlier one;
// the first loop leaves out the tables whose AfterPost is set below.
void TOvr::PripojPravidla()
{
    // Before the opening of ODDELENI and DILEC there is nothing to do.
    for (lhp::Dataset* t : {TB_ODD, TB_DL, TB_Porost, TB_ID, TB_SK, Tb_Poskoz})
        t->AfterPost = Zapis;
    TB_SK->BeforePost = LHP_PRAVIDLO(TB_SKBeforePost);
    // BeforeEdit, AfterEdit and AfterPost of the storey table all run the same handler.
    TB_ETAZ->BeforeEdit = LHP_PRAVIDLO(TB_ETAZAfterEdit);
    TB_ETAZ->AfterEdit = LHP_PRAVIDLO(TB_ETAZAfterEdit);
    TB_ETAZ->AfterPost = LHP_PRAVIDLO(TB_ETAZAfterEdit);
    TB_ETAZ->BeforePost = LHP_PRAVIDLO(TB_ETAZBeforePost);
    // All four tables run the DR open handler.
    for (lhp::Dataset* t : {TB_DR, TB_TEZOB, TB_NAVRH, TB_ZAL})
        t->AfterOpen = LHP_PRAVIDLO(TB_DRAfterOpen);
    TB_DR->BeforeInsert = LHP_PRAVIDLO(TB_DRBeforeInsert);
    TB_DR->AfterInsert = LHP_PRAVIDLO(TB_DRAfterInsert);
    TB_DR->AfterPost = LHP_PRAVIDLO(TB_DRAfterPost);
    TB_TEZOB->BeforeInsert = LHP_PRAVIDLO(TB_TEZOBBeforeInsert);
    TB_NAVRH->BeforeInsert = LHP_PRAVIDLO(TB_NAVRHBeforeInsert);
    TB_TEZOB->AfterInsert = LHP_PRAVIDLO(TB_TEZOBAfterInsert);
    TB_NAVRH->AfterInsert = LHP_PRAVIDLO(TB_NAVRHAfterInsert);
    // Posts on TB_ZAL take the same path as those on TEZOB and NAVRH.
    for (lhp::Dataset* t : {TB_TEZOB, TB_NAVRH, TB_ZAL})
        t->AfterPost = LHP_PRAVIDLO(TB_TEZOBAfterPost);
    TB_ZAL->AfterInsert = LHP_PRAVIDLO(TB_ZALAfterInsert);
    TB_ZAL->BeforePost = LHP_PRAVIDLO(TB_ZALBeforePost);
    Tb_Poskoz->AfterInsert = LHP_PRAVIDLO(Tb_PoskozAfterInsert);
    Tb_Poskoz->BeforePost = LHP_PRAVIDLO(Tb_PoskozBeforePost);
}

#undef LHP_PRAVIDLO

// Binds the column change handlers of the one table `t`, so it is called once per table; a column
// that table does not show is left without a handler.
void TOvr::PripojPravidlaPoli(lhp::Dataset* t)
{
    const auto pripoj = [&](const char* pole, std::function<void(lhp::Field&)> pravidlo) {
        // FindField gives null for a missing column, and then nothing is bound.
        if (lhp::Field* f = t->FindField(QLatin1String(pole)))
            f->OnChange = std::move(pravidlo);
    };
    // The changes of ODD, DIL, POR and DR_ZKR carry no rule.
    for (const HakPole& h : kHakyPoli)
        if (this->*h.tabulka == t)
            pripoj(h.pole, [this, hak = h.hak](lhp::Field& f) { r::Volej(this->*hak, f); });
    // A change of HS on the storey table gets its rule from the TB_HS component.
    if (t == TB_ETAZ)
        pripoj("HS", [this](lhp::Field& f) { TB_ETAZHSChange(f); });
    // TB_ZAL has two columns of its own: N_Procento goes to FloatField12Change and N_Plocha to
    // FloatField11Change.
    if (t == TB_ZAL) {
        pripoj("N_Procento", [this](lhp::Field& f) { FloatField12Change(f); });
        pripoj("N_Plocha", [this](lhp::Field& f) { FloatField11Change(f); });
    }
}

void TOvr::TB_SKBeforePost(lhp::Dataset& t) { r::SkupinaPredUlozenim(t); }

void TOvr::TB_ETAZAfterEdit(lhp::Dataset& t)
{
    // The range callback is optional and runs only when it is set.
    if (nastavSetrange1)
        nastavSetrange1(*this);
    t.FlushBuffers();
}

void TOvr::TB_ETAZBeforePost(lhp::Dataset& t) { r::EtazPredUlozenim(t); }

void TOvr::TB_ETAZHSChange(lhp::Field& f)
{
    r::SadaHospodarstvi(f, *Komponenta(QStringLiteral("TB_HS")));
}

void TOvr::TB_DRAfterOpen(lhp::Dataset&)
{
    if (nastavSetrange1)
        nastavSetrange1(*this);
}

// Before an insert, each of these three handlers passes its table's column to the rule: DR_ZKR for
// DR, N_Zkratka_dreviny for TEZOB and NAVRH.
void TOvr::TB_DRBeforeInsert(lhp::Dataset& t) { r::SmazNedokoncenyRadek(t, "DR_ZKR"); }
void TOvr::TB_TEZOBBeforeInsert(lhp::Dataset& t) { r::SmazNedokoncenyRadek(t, "N_Zkratka_dreviny"); }
void TOvr::TB_NAVRHBeforeInsert(lhp::Dataset& t) { r::SmazNedokoncenyRadek(t, "N_Zkratka_dreviny"); }
void TOvr::TB_DRAfterInsert(lhp::Dataset& t) { r::Volej(TB_DRAfterInsertProc, t); }
void TOvr::TB_DRAfterPost(lhp::Dataset& t) { r::DrevinaPoUlozeni(Pohledy(), t, false); }

void TOvr::TB_TEZOBAfterInsert(lhp::Dataset& t)
{
    // TEZOB inserts get the Obnovni proposal defaults and NAVRH inserts the Vychovny ones, both
    // with the flag on.
    r::VychoziNavrhu(Pohledy(), t, r::TDruhNavrhu::Obnovni, true);
}

void TOvr::TB_NAVRHAfterInsert(lhp::Dataset& t)
{
    r::VychoziNavrhu(Pohledy(), t, r::TDruhNavrhu::Vychovny, true);
}

void TOvr::TB_TEZOBAfterPost(lhp::Dataset& t) { r::NavrhPoUlozeni(Pohledy(), t); }
void TOvr::TB_ZALAfterInsert(lhp::Dataset& t) { r::Volej(TB_ZALAfterInsertProc, t); }
void TOvr::TB_ZALBeforePost(lhp::Dataset& t) { r::ZalesneniPredUlozenim(Pohledy(), t); }
void TOvr::FloatField12Change(lhp::Field& f) { r::ZadanoProcentem(f); }
void TOvr::FloatField11Change(lhp::Field& f) { r::ZadanoPlochou(f); }
void TOvr::Tb_PoskozAfterInsert(lhp::Dataset& t) { r::PoskozeniPoVlozeni(Pohledy(), t); }
void TOvr::Tb_PoskozBeforePost(lhp::Dataset& t) { r::PoskozeniPredUlozenim(t); }
