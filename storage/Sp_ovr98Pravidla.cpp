// The data-entry rules of the DB98 data module: handlers bound to the table
// events of its plan components, so that they run whenever any code opens,
// inserts, edits or posts rows through them (the writers, the row
// operations, the compartment save).
//
// - Posts of the main plan tables are written through to disk at once.
// - A stand group, storey and afforestation row is rounded to two decimals
//   before it is stored; an empty stand-group designation is stored "vv".
// - A stored species row fills the storey's proposal views up to the number
//   of species, once a view holds one proposal; new proposals get defaults
//   and an ID from "NAVRH". The regeneration-felling view's defaults are
//   bound only after the first whole write of a compartment.
// - The afforestation view refuses rows of other kinds and unknown species
//   without raising: the post under way stores the current row unchanged.
// - A damage row that the table refuses is dropped with a message.
// The field-change handlers exist for the hooks; the tables have no
// persistent fields, so nothing attaches them. The rules themselves are
// shared with the module of the older layout (PravidlaZadavani.h).
#include "storage/Sp_ovr98.h"

#include "platform/Exception.h"
#include "platform/UserInteraction.h"

namespace r = lhp::pravidla;

lhp::pravidla::TPohledy TOvr98::Pohledy() const
{
    return {TB_ODD, TB_DL, TB_Porost, TB_ETAZ, TB_DR, TB_NAVRH, TB_TEZOB, TB_ID};
}

#define LHP_PRAVIDLO(handler) [this](lhp::Dataset& t) { handler(t); }

void TOvr98::PripojPravidla(bool sTezob)
{
    TB_ODD->BeforeOpen = LHP_PRAVIDLO(TB_ODDBeforeOpen);
    TB_DL->BeforeOpen = LHP_PRAVIDLO(TB_DLBeforeOpen);
    TB_ODD->AfterPost = LHP_PRAVIDLO(TB_ODDAfterPost);
    TB_DL->AfterPost = LHP_PRAVIDLO(TB_DLAfterPost);
    TB_Porost->AfterPost = LHP_PRAVIDLO(TB_PorostAfterPost);
    TB_ID->AfterPost = LHP_PRAVIDLO(TB_IDAfterPost);
    TB_SK->BeforeEdit = LHP_PRAVIDLO(TB_SKBeforeEdit);
    TB_SK->BeforePost = LHP_PRAVIDLO(TB_SKBeforePost);
    TB_SK->AfterPost = LHP_PRAVIDLO(TB_SKAfterPost);
    TB_ETAZ->BeforeEdit = LHP_PRAVIDLO(TB_ETAZAfterEdit);
    TB_ETAZ->AfterEdit = LHP_PRAVIDLO(TB_ETAZAfterEdit);
    TB_ETAZ->AfterPost = LHP_PRAVIDLO(TB_ETAZAfterEdit);
    TB_ETAZ->BeforePost = LHP_PRAVIDLO(TB_ETAZBeforePost);
    TB_ZAL->AfterOpen = LHP_PRAVIDLO(TB_ZALAfterOpen);
    TB_ZAL->AfterPost = LHP_PRAVIDLO(TB_ZALAfterPost);
    TB_ZAL->AfterInsert = LHP_PRAVIDLO(TB_ZALAfterInsert);
    TB_ZAL->BeforePost = LHP_PRAVIDLO(TB_ZALBeforePost);
    Tb_Poskoz->AfterInsert = LHP_PRAVIDLO(Tb_PoskozAfterInsert);
    Tb_Poskoz->BeforePost = LHP_PRAVIDLO(Tb_PoskozBeforePost);
    Tb_Poskoz->AfterPost = LHP_PRAVIDLO(Tb_PoskozAfterPost);
    PripojPravidlaNavrhu(sTezob);
}

void TOvr98::OdpojPravidlaNavrhu()
{
    for (lhp::Dataset* t : {TB_DR, TB_NAVRH, TB_TEZOB}) {
        t->AfterInsert = nullptr;
        t->AfterOpen = nullptr;
        t->AfterPost = nullptr;
        t->BeforeInsert = nullptr;
    }
}

void TOvr98::PripojPravidlaNavrhu(bool sTezob)
{
    TB_DR->AfterOpen = LHP_PRAVIDLO(TB_DRAfterOpen);
    TB_DR->BeforeInsert = LHP_PRAVIDLO(TB_DRBeforeInsert);
    TB_DR->AfterInsert = LHP_PRAVIDLO(TB_DRAfterInsert);
    TB_DR->AfterPost = LHP_PRAVIDLO(TB_DRAfterPost);
    TB_NAVRH->AfterOpen = LHP_PRAVIDLO(TB_NAVRHAfterOpen);
    TB_NAVRH->BeforeInsert = LHP_PRAVIDLO(TB_NAVRHBeforeInsert);
    TB_NAVRH->AfterInsert = LHP_PRAVIDLO(TB_NAVRHAfterInsert);
    TB_NAVRH->AfterPost = LHP_PRAVIDLO(TB_NAVRHAfterPost);
    TB_TEZOB->AfterOpen = LHP_PRAVIDLO(TB_TEZOBAfterOpen);
    TB_TEZOB->BeforeInsert = LHP_PRAVIDLO(TB_TEZOBBeforeInsert);
    TB_TEZOB->AfterPost = LHP_PRAVIDLO(TB_TEZOBAfterPost);
    TB_TEZOB->AfterInsert = sTezob ? lhp::DataSetNotifyEvent(LHP_PRAVIDLO(TB_TEZOBAfterInsert)) : nullptr;
}

#undef LHP_PRAVIDLO

// The engine's reread of a closed table: nothing to do here.
void TOvr98::TB_ODDBeforeOpen(lhp::Dataset&) {}
void TOvr98::TB_DLBeforeOpen(lhp::Dataset&) {}
void TOvr98::TB_ODDAfterPost(lhp::Dataset& t) { t.FlushBuffers(); }
void TOvr98::TB_DLAfterPost(lhp::Dataset& t) { t.FlushBuffers(); }
void TOvr98::TB_PorostAfterPost(lhp::Dataset& t) { t.FlushBuffers(); }
void TOvr98::TB_IDAfterPost(lhp::Dataset& t) { t.FlushBuffers(); }
void TOvr98::TB_ODDODDChange(lhp::Field&) {}
void TOvr98::TB_DLDILChange(lhp::Field&) {}
void TOvr98::TB_PorostPORChange(lhp::Field&) {}
void TOvr98::TB_SKBeforeEdit(lhp::Dataset&) {}
void TOvr98::TB_SKAfterPost(lhp::Dataset& t) { t.FlushBuffers(); }
void TOvr98::TB_DRDR_ZKRChange(lhp::Field&) {}

void TOvr98::TB_SKBeforePost(lhp::Dataset& t) { r::SkupinaPredUlozenim(t); }

void TOvr98::TB_ETAZAfterEdit(lhp::Dataset& t)
{
    if (nastavSetrange1)
        nastavSetrange1(*this);
    t.FlushBuffers();
}

void TOvr98::TB_ETAZBeforePost(lhp::Dataset& t) { r::EtazPredUlozenim(t); }

void TOvr98::TB_ETAZHSChange(lhp::Field& f)
{
    r::SadaHospodarstvi(f, *Komponenta(QStringLiteral("TB_HS")));
}

void TOvr98::TB_DRAfterOpen(lhp::Dataset&)
{
    if (nastavSetrange1)
        nastavSetrange1(*this);
}
void TOvr98::TB_TEZOBAfterOpen(lhp::Dataset& t) { TB_DRAfterOpen(t); }
void TOvr98::TB_NAVRHAfterOpen(lhp::Dataset& t) { TB_DRAfterOpen(t); }
void TOvr98::TB_ZALAfterOpen(lhp::Dataset& t) { TB_DRAfterOpen(t); }

void TOvr98::TB_DRBeforeInsert(lhp::Dataset& t) { r::SmazNedokoncenyRadek(t, "DR_ZKR"); }
void TOvr98::TB_TEZOBBeforeInsert(lhp::Dataset& t) { r::SmazNedokoncenyRadek(t, "N_Zkratka_dreviny"); }

void TOvr98::TB_NAVRHBeforeInsert(lhp::Dataset& t)
{
    try {
        r::SmazNedokoncenyRadek(t, "N_Zkratka_dreviny");
    } catch (const Exception&) {
        // The new row starts anyway.
    }
}

void TOvr98::TB_DRAfterInsert(lhp::Dataset& t) { r::Volej(TB_DRAfterInsertProc, t); }

// A storey whose only thinning row is the cleaning "000" of kind 12 gets no
// follow-up thinning row.
void TOvr98::TB_DRAfterPost(lhp::Dataset& t) { r::DrevinaPoUlozeni(Pohledy(), t, true); }

void TOvr98::TB_TEZOBAfterInsert(lhp::Dataset& t)
{
    r::VychoziNavrhu(Pohledy(), t, r::TDruhNavrhu::Obnovni, false);
}

void TOvr98::TB_NAVRHAfterInsert(lhp::Dataset& t)
{
    r::VychoziNavrhu(Pohledy(), t, r::TDruhNavrhu::Vychovny, false);
}

void TOvr98::TB_TEZOBAfterPost(lhp::Dataset& t) { r::NavrhPoUlozeni(Pohledy(), t); }
void TOvr98::TB_NAVRHAfterPost(lhp::Dataset& t) { r::NavrhPoUlozeni(Pohledy(), t); }
void TOvr98::TB_ZALAfterPost(lhp::Dataset& t) { r::NavrhPoUlozeni(Pohledy(), t); }

void TOvr98::TB_ZALAfterInsert(lhp::Dataset& t) { r::Volej(TB_ZALAfterInsertProc, t); }
void TOvr98::TB_ZALBeforePost(lhp::Dataset& t) { r::ZalesneniPredUlozenim(Pohledy(), t); }
void TOvr98::FloatField12Change(lhp::Field& f) { r::ZadanoProcentem(f); }
void TOvr98::FloatField11Change(lhp::Field& f) { r::ZadanoPlochou(f); }
void TOvr98::Tb_PoskozAfterInsert(lhp::Dataset& t) { r::PoskozeniPoVlozeni(Pohledy(), t); }
void TOvr98::Tb_PoskozBeforePost(lhp::Dataset& t) { r::PoskozeniPredUlozenim(t); }
void TOvr98::Tb_PoskozAfterPost(lhp::Dataset& t) { t.FlushBuffers(); }

void TOvr98::TB_DRBON_AChange(lhp::Field& f) { r::Volej(TB_DRBON_AChangeProc, f); }
void TOvr98::TB_DRDR_ZAS_CELKChange(lhp::Field& f) { r::Volej(TB_DRDR_ZAS_CELKChangeProc, f); }
void TOvr98::TB_DRPOCET_KMENUChange(lhp::Field& f) { r::Volej(TB_DRPOCET_KMENUChangeProc, f); }
void TOvr98::TB_DRVYCETNI_ZAKLADNAChange(lhp::Field& f) { r::Volej(TB_DRVYCETNI_ZAKLADNAChangeProc, f); }
void TOvr98::TB_DRGEN_KLASChange(lhp::Field& f) { r::Volej(TB_DRGEN_KLASChangeProc, f); }
void TOvr98::TB_DRPUVOD_DRChange(lhp::Field& f) { r::Volej(TB_DRPUVOD_DRChangeProc, f); }
void TOvr98::TB_DRIMISEChange(lhp::Field& f) { r::Volej(TB_DRIMISEChangeProc, f); }
void TOvr98::TB_DRDR_ZAS_HAChange(lhp::Field& f) { r::Volej(TB_DRDR_ZAS_HAChangeProc, f); }
void TOvr98::TB_DRTLOUSTKAChange(lhp::Field& f) { r::Volej(TB_DRTloustkaChangeProc, f); }
void TOvr98::TB_DRVYSKAChange(lhp::Field& f) { r::Volej(TB_DRVyskaChangeProc, f); }
void TOvr98::TB_DRZASTChange(lhp::Field& f) { r::Volej(TB_DRZastChangeProc, f); }
void TOvr98::TB_DRVYB_STRChange(lhp::Field& f) { r::Volej(TB_DRVyb_StrChangeProc, f); }
void TOvr98::TB_TEZOBDuvodChange(lhp::Field& f) { r::Volej(TB_TEZOBDuvodChangeProc, f); }
void TOvr98::TB_NAVRHN_ProcentoChange(lhp::Field& f) { r::Volej(TB_NAVRHN_ProcentoChangeProc, f); }
void TOvr98::TB_NAVRHN_ObjemHaChange(lhp::Field& f) { r::Volej(TB_NAVRHN_ObjemHaChangeProc, f); }
void TOvr98::TB_NAVRHN_ObjemChange(lhp::Field& f) { r::Volej(TB_NAVRHN_ObjemChangeProc, f); }
void TOvr98::Tb_PoskozDruh_poskozeniChange(lhp::Field& f) { r::Volej(Tb_PoskozDruh_poskozeniChangeProc, f); }
void TOvr98::Tb_PoskozStupen_poskozeniChange(lhp::Field& f) { r::Volej(Tb_PoskozStupen_poskozeniChangeProc, f); }
void TOvr98::TB_SKPSK_PChange(lhp::Field& f) { r::Volej(TB_SKPSK_PChangeProc, f); }
void TOvr98::TB_ETAZZAKMChange(lhp::Field& f) { r::Volej(TB_ETAZZAKMChangeProc, f); }

void TOvr98::FormShow()
{
    lhp::UI().ShowMessage(QStringLiteral("Show ovr"));
}
