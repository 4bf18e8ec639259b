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
// persistent fields, so nothing attaches them.
#include "storage/Sp_ovr98.h"

#include "forest_base/GrowthIndex.h"
#include "platform/Exception.h"
#include "platform/UserInteraction.h"

#include <cmath>

namespace {

// Values given as texts to the columns of a new proposal row.
struct Vychozi {
    const char* sloupec;
    const char* hodnota;
};
constexpr Vychozi kTezbaObnovni[] = {
    {"N_Druh_Vykonu", "10"}, {"N_NALEHAVOST", "2"}, {"N_OBJEM", "0"}, {"N_PLOCHA", "0"},
    {"POCET_ZASAHU", "1"},   {"DUVOD", "0"},        {"ZpZadTV", "1"},
};
constexpr Vychozi kTezbaVychovna[] = {
    {"N_Druh_Vykonu", "11"}, {"N_OBJEM", "0"}, {"N_PLOCHA", "0"}, {"POCET_ZASAHU", "1"}, {"DUVOD", "0"},
};
// A thinning is urgent (1) in a storey up to this age, later 2.
constexpr int kVekNaleharvePrebirky = 40;

QString Text(lhp::Dataset* t, const char* sloupec)
{
    return t && t->Active() ? t->FieldByName(QLatin1String(sloupec)).AsString() : QString();
}

void Zaokrouhli(lhp::Dataset& t, const char* sloupec)
{
    lhp::Field& f = t.FieldByName(QLatin1String(sloupec));
    f.SetAsFloat(Zaokrouhli2(f.AsFloat()));
}

void Volej(const TOvr98::TProcField& hak, lhp::Field& f)
{
    if (hak)
        hak(f);
}

// A row whose species code is empty is dropped before a new one starts.
void SmazNedokoncenyRadek(lhp::Dataset& t, const char* sloupec)
{
    if (t.FieldByName(QLatin1String(sloupec)).AsString().isEmpty() && !JePrazdna(t))
        t.Delete();
}

}  // namespace

double Zaokrouhli2(double x)
{
    return double(std::nearbyint(static_cast<long double>(x) * 100) / 100);
}

bool JePrazdna(lhp::Dataset& t)
{
    return !t.Active() || t.IsEmpty();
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

void TOvr98::TB_SKBeforePost(lhp::Dataset& t)
{
    lhp::Field& psk = t.FieldByName(QStringLiteral("PSK"));
    if (psk.AsString().isEmpty())
        psk.SetAsString(QStringLiteral("vv"));
    for (const char* s : {"PSK_P0", "PSK_V", "PSK_P"})
        Zaokrouhli(t, s);
}

void TOvr98::TB_ETAZAfterEdit(lhp::Dataset& t)
{
    if (nastavSetrange1)
        nastavSetrange1(*this);
    t.FlushBuffers();
}

void TOvr98::TB_ETAZBeforePost(lhp::Dataset& t)
{
    Zaokrouhli(t, "ETAZ_PP");
    Zaokrouhli(t, "ETAZ_PS");
}

void TOvr98::TB_ETAZHSChange(lhp::Field& f)
{
    // The set at or after the storey's number, the last one when every set
    // number is smaller.
    lhp::Dataset* hs = Komponenta(QStringLiteral("TB_HS"));
    hs->FindNearest({f.AsInteger()});
    if (hs->Eof())
        hs->Last();
    lhp::Dataset& etaz = f.DataSet();
    for (const char* s : {"OBMYTI", "OBN_DOBA", "POC_OBNOVY"})
        etaz.FieldByName(QLatin1String(s)).SetAsInteger(hs->FieldByName(QLatin1String(s)).AsInteger());
    etaz.FieldByName(QStringLiteral("MZD")).SetAsInteger(hs->FieldByName(QStringLiteral("POD_MEL_DR")).AsInteger());
}

void TOvr98::TB_DRAfterOpen(lhp::Dataset&)
{
    if (nastavSetrange1)
        nastavSetrange1(*this);
}
void TOvr98::TB_TEZOBAfterOpen(lhp::Dataset& t) { TB_DRAfterOpen(t); }
void TOvr98::TB_NAVRHAfterOpen(lhp::Dataset& t) { TB_DRAfterOpen(t); }
void TOvr98::TB_ZALAfterOpen(lhp::Dataset& t) { TB_DRAfterOpen(t); }

void TOvr98::TB_DRBeforeInsert(lhp::Dataset& t) { SmazNedokoncenyRadek(t, "DR_ZKR"); }
void TOvr98::TB_TEZOBBeforeInsert(lhp::Dataset& t) { SmazNedokoncenyRadek(t, "N_Zkratka_dreviny"); }

void TOvr98::TB_NAVRHBeforeInsert(lhp::Dataset& t)
{
    try {
        SmazNedokoncenyRadek(t, "N_Zkratka_dreviny");
    } catch (const Exception&) {
        // The new row starts anyway.
    }
}

void TOvr98::TB_DRAfterInsert(lhp::Dataset& t)
{
    if (TB_DRAfterInsertProc)
        TB_DRAfterInsertProc(t);
}

void TOvr98::TB_DRAfterPost(lhp::Dataset& t)
{
    const int druhu = t.RecordCount();
    // A view is filled up to the number of species only once it holds a
    // proposal; a storey whose only thinning row is the cleaning "000" of
    // kind 12 gets none.
    const int vychovne = JePrazdna(*TB_NAVRH) ? 0 : TB_NAVRH->RecordCount();
    const bool jenCisteni = vychovne == 1 && Text(TB_NAVRH, "N_Zkratka_dreviny") == QLatin1String("000")
                         && Text(TB_NAVRH, "N_Druh_vykonu") == QLatin1String("12");
    if (vychovne >= 1 && vychovne < druhu && !jenCisteni)
        TB_NAVRH->Insert();
    const int obnovni = JePrazdna(*TB_TEZOB) ? 0 : TB_TEZOB->RecordCount();
    if (obnovni >= 1 && obnovni < druhu)
        TB_TEZOB->Insert();
    PostujKdyzEdituje(*TB_ID);
    t.FlushBuffers();
}

void TOvr98::TB_TEZOBAfterInsert(lhp::Dataset& t)
{
    t.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger());
    t.FieldByName(QStringLiteral("N_ZKRATKA_DREVINY")).SetAsString(Text(TB_DR, "DR_ZKR"));
    for (const Vychozi& v : kTezbaObnovni)
        t.FieldByName(QLatin1String(v.sloupec)).SetAsString(QLatin1String(v.hodnota));
    PridelNoveID(*TB_ID, t, QStringLiteral("NAVRH"));
}

void TOvr98::TB_NAVRHAfterInsert(lhp::Dataset& t)
{
    t.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(TB_ETAZ->FieldByName(QStringLiteral("ID")).AsInteger());
    t.FieldByName(QStringLiteral("N_ZKRATKA_DREVINY")).SetAsString(Text(TB_DR, "DR_ZKR"));
    for (const Vychozi& v : kTezbaVychovna)
        t.FieldByName(QLatin1String(v.sloupec)).SetAsString(QLatin1String(v.hodnota));
    const int vek = TB_ETAZ->FieldByName(QStringLiteral("VEK")).AsInteger();
    t.FieldByName(QStringLiteral("N_NALEHAVOST"))
        .SetAsString(vek <= kVekNaleharvePrebirky ? QStringLiteral("1") : QStringLiteral("2"));
    PridelNoveID(*TB_ID, t, QStringLiteral("NAVRH"));
}

void TOvr98::TB_TEZOBAfterPost(lhp::Dataset& t)
{
    PostujKdyzEdituje(*TB_ID);
    t.FlushBuffers();
}
void TOvr98::TB_NAVRHAfterPost(lhp::Dataset& t) { TB_TEZOBAfterPost(t); }
void TOvr98::TB_ZALAfterPost(lhp::Dataset& t) { TB_TEZOBAfterPost(t); }

void TOvr98::TB_ZALAfterInsert(lhp::Dataset& t)
{
    if (TB_ZALAfterInsertProc)
        TB_ZALAfterInsertProc(t);
}

void TOvr98::TB_ZALBeforePost(lhp::Dataset& t)
{
    Zaokrouhli(t, "N_PLOCHA");
    const int druh = t.FieldByName(QStringLiteral("N_Druh_vykonu")).AsInteger();
    if (druh >= 1 && druh <= 5) {
        const QString kod = t.FieldByName(QStringLiteral("N_Zkratka_dreviny")).AsString();
        if (kod.isEmpty() || IndexRustuDreviny(kod) != kIndexNeuvedeny)
            return;
        lhp::UI().ShowMessage(QString::fromUtf8("Chybně zales.dřevina ") + Text(TB_ODD, "ODD") + Text(TB_DL, "DIL")
                              + Text(TB_Porost, "POR") + QLatin1Char(' ') + Text(TB_ETAZ, "ETAZ")
                              + QStringLiteral(" \"") + kod + QLatin1Char('"'));
    }
    // Refused without an error: the post under way stores the current row
    // as it was.
    t.Cancel();
    if (!JePrazdna(t))
        t.Edit();
}

void TOvr98::FloatField12Change(lhp::Field& f) { f.DataSet().FieldByName(QStringLiteral("ZpZadTV")).SetAsString(QStringLiteral("1")); }
void TOvr98::FloatField11Change(lhp::Field& f) { f.DataSet().FieldByName(QStringLiteral("ZpZadTV")).SetAsString(QStringLiteral("2")); }

void TOvr98::Tb_PoskozAfterInsert(lhp::Dataset& t)
{
    t.FieldByName(QStringLiteral("VAZBA")).SetAsInteger(TB_DR->FieldByName(QStringLiteral("ID")).AsInteger());
}

void TOvr98::Tb_PoskozBeforePost(lhp::Dataset& t)
{
    // The nested post must not run this rule again; the rule is attached
    // again on every way out.
    t.BeforePost = nullptr;
    struct Znovu {
        TOvr98& m;
        lhp::Dataset& t;
        ~Znovu() { t.BeforePost = [&m = m](lhp::Dataset& d) { m.Tb_PoskozBeforePost(d); }; }
    } znovu{*this, t};
    try {
        t.Post();
        t.Edit();
    } catch (const EDatabaseError&) {
        lhp::UI().ShowMessage(QString::fromUtf8(
            "U jedné dřeviny se nemůže vyskytovat dvakrát stejny druh poškozeni. Ruším poslední řádek."));
        t.Delete();
        if (!JePrazdna(t))
            t.Edit();
    }
}

void TOvr98::Tb_PoskozAfterPost(lhp::Dataset& t) { t.FlushBuffers(); }

void TOvr98::TB_DRBON_AChange(lhp::Field& f) { Volej(TB_DRBON_AChangeProc, f); }
void TOvr98::TB_DRDR_ZAS_CELKChange(lhp::Field& f) { Volej(TB_DRDR_ZAS_CELKChangeProc, f); }
void TOvr98::TB_DRPOCET_KMENUChange(lhp::Field& f) { Volej(TB_DRPOCET_KMENUChangeProc, f); }
void TOvr98::TB_DRVYCETNI_ZAKLADNAChange(lhp::Field& f) { Volej(TB_DRVYCETNI_ZAKLADNAChangeProc, f); }
void TOvr98::TB_DRGEN_KLASChange(lhp::Field& f) { Volej(TB_DRGEN_KLASChangeProc, f); }
void TOvr98::TB_DRPUVOD_DRChange(lhp::Field& f) { Volej(TB_DRPUVOD_DRChangeProc, f); }
void TOvr98::TB_DRIMISEChange(lhp::Field& f) { Volej(TB_DRIMISEChangeProc, f); }
void TOvr98::TB_DRDR_ZAS_HAChange(lhp::Field& f) { Volej(TB_DRDR_ZAS_HAChangeProc, f); }
void TOvr98::TB_DRTLOUSTKAChange(lhp::Field& f) { Volej(TB_DRTloustkaChangeProc, f); }
void TOvr98::TB_DRVYSKAChange(lhp::Field& f) { Volej(TB_DRVyskaChangeProc, f); }
void TOvr98::TB_DRZASTChange(lhp::Field& f) { Volej(TB_DRZastChangeProc, f); }
void TOvr98::TB_DRVYB_STRChange(lhp::Field& f) { Volej(TB_DRVyb_StrChangeProc, f); }
void TOvr98::TB_TEZOBDuvodChange(lhp::Field& f) { Volej(TB_TEZOBDuvodChangeProc, f); }
void TOvr98::TB_NAVRHN_ProcentoChange(lhp::Field& f) { Volej(TB_NAVRHN_ProcentoChangeProc, f); }
void TOvr98::TB_NAVRHN_ObjemHaChange(lhp::Field& f) { Volej(TB_NAVRHN_ObjemHaChangeProc, f); }
void TOvr98::TB_NAVRHN_ObjemChange(lhp::Field& f) { Volej(TB_NAVRHN_ObjemChangeProc, f); }
void TOvr98::Tb_PoskozDruh_poskozeniChange(lhp::Field& f) { Volej(Tb_PoskozDruh_poskozeniChangeProc, f); }
void TOvr98::Tb_PoskozStupen_poskozeniChange(lhp::Field& f) { Volej(Tb_PoskozStupen_poskozeniChangeProc, f); }
void TOvr98::TB_SKPSK_PChange(lhp::Field& f) { Volej(TB_SKPSK_PChangeProc, f); }
void TOvr98::TB_ETAZZAKMChange(lhp::Field& f) { Volej(TB_ETAZZAKMChangeProc, f); }

void TOvr98::FormShow()
{
    lhp::UI().ShowMessage(QStringLiteral("Show ovr"));
}
