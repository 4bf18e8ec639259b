// The storey and species lists and the felling summaries of a forest unit.
#include "forest_unit/LesVypocSeznamy.h"
#include "forest_unit/LesVypocUznanePorosty.h"

#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <cstring>

namespace {

using lhp::FieldType;

// Builds the text key for a storey's row: the unit number goes through DoplnZleva with '-' and
// width 3, then the dilec, porost, group and storey designations are appended as they are. For
// unit 7 with "A", "1", "a", "1" the result is DoplnZleva("7", '-', 3) followed by "A1a1".
QString Oznaceni(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    return DoplnZleva(QString::number(odd.FODD), QLatin1Char('-'), 3) + dil.FDIL + por.FPOR + sk.FPSK + etaz.FETAZ;
}

// These are the five key columns that most lists put first in their tables. Their order (ODD, DIL,
// POR, PSK, ETAZ) must match the values returned by KlicEtaze, or the values land under the wrong
// column names.
const std::vector<TPoleSouhrnu> kKlicEtaze = {{"ODD", FieldType::Integer, 0},
                                              {"DIL", FieldType::String, 1},
                                              {"POR", FieldType::String, 1},
                                              {"PSK", FieldType::String, 15},
                                              {"ETAZ", FieldType::String, 4}};

// Returns the key values of a storey row in the same order as kKlicEtaze. Zaznamy methods start a
// record with this and then append their own values in the order their PoleTabulky lists the extra
// columns.
std::vector<QVariant> KlicEtaze(const TSeznEtazi& r)
{
    return {r.NOdd, r.NDil, r.NPor, r.NPSK, r.NEtaz};
}

// Copies the shared key columns and appends a list's own columns after them, so a table built this
// way always starts with ODD, DIL, POR, PSK, ETAZ.
std::vector<TPoleSouhrnu> SKlicem(std::vector<TPoleSouhrnu> dalsi)
{
    std::vector<TPoleSouhrnu> pole = kKlicEtaze;
    pole.insert(pole.end(), dalsi.begin(), dalsi.end());
    return pole;
}

}  // namespace

// ---- rows ----

void TSeznEtazi::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TSeznEtazi;
    // Registers the base storey row fields by name and type. NPSK_P and NEtaz_PS1 are filled by
    // most lists, while NVek, NStareOzn and NEtaz_PP1 are each set only by some of the lists
    // below.
    p.Add("NOdd", TypeInfos::Integer).Field<&M::NOdd>();
    p.Add("NDil", TypeInfos::String).Field<&M::NDil>();
    p.Add("NPor", TypeInfos::String).Field<&M::NPor>();
    p.Add("NPSK", TypeInfos::String).Field<&M::NPSK>();
    p.Add("NEtaz", TypeInfos::String).Field<&M::NEtaz>();
    p.Add("NPSK_P", TypeInfos::Double).Field<&M::NPSK_P>();
    p.Add("NEtaz_PS1", TypeInfos::Double).Field<&M::NEtaz_PS1>();
    p.Add("NEtaz_PP1", TypeInfos::Double).Field<&M::NEtaz_PP1>();
    p.Add("NStareOzn", TypeInfos::String).Field<&M::NStareOzn>();
    p.Add("NVek", TypeInfos::Integer).Field<&M::NVek>();
}
// TViceEtazStup1 and THoliny_vxyz are registered with nullptr in place of a property declarer, so
// they add no fields of their own to TSeznEtazi.
LHP_IMPLEMENT_CLASS(TSeznEtazi, TOwnerEntity, "LesVypoc", &TSeznEtazi::DeclareProperties)
LHP_IMPLEMENT_CLASS(TViceEtazStup1, TSeznEtazi, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(THoliny_vxyz, TSeznEtazi, "LesVypoc", nullptr)

void TEtazStup1Drev::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TEtazStup1Drev;
    // tisknoutVse is set by TEtazStup1DrevMN to true only for the first species row of each
    // storey, because the storey fields are repeated on every species row.
    p.Add("tisknoutVse", TypeInfos::Boolean).Field<&M::tisknoutVse>();
    p.Add("StZakm", TypeInfos::Integer).Field<&M::StZakm>();
    p.Add("StDrev", TypeInfos::String).Field<&M::StDrev>();
    p.Add("StZast", TypeInfos::Integer).Field<&M::StZast>();
    p.Add("StVyska", TypeInfos::Integer).Field<&M::StVyska>();
}
LHP_IMPLEMENT_CLASS(TEtazStup1Drev, TSeznEtazi, "LesVypoc", &TEtazStup1Drev::DeclareProperties)

QString TZpusobZjZasob::GetM_Z_ZASOBYOddDilPorPSK()
{
    // The value is built from the stock method code (DoplnZleva with '0' and width 2), then the
    // unit number (DoplnZleva with '0' and width 4), then the dilec, porost, group and storey
    // designations.
    return DoplnZleva(QString::number(NM_Z_ZASOBY), QLatin1Char('0'), 2) +
           DoplnZleva(QString::number(NOdd), QLatin1Char('0'), 4) + NDil + NPor + NPSK + NEtaz;
}

void TZpusobZjZasob::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TZpusobZjZasob;
    p.Add("NM_Z_ZASOBY", TypeInfos::Integer).Field<&M::NM_Z_ZASOBY>();
    // This is exposed as a read-only, not-stored property. It is derived on each read from
    // NM_Z_ZASOBY and the key fields that TZpusobZjZasobMN fills.
    p.Add("M_Z_ZASOBYOddDilPorPSK", TypeInfos::String).Read<&M::GetM_Z_ZASOBYOddDilPorPSK>().NotStored();
}
LHP_IMPLEMENT_CLASS(TZpusobZjZasob, TSeznEtazi, "LesVypoc", &TZpusobZjZasob::DeclareProperties)

QString TMytEtZakm6::GetHSODDDILPOR()
{
    // NHS is already a string, so it is passed straight to DoplnZleva with '0' and width 4. Then
    // comes the unit number with '0' and width 4, then the remaining designations.
    return DoplnZleva(NHS, QLatin1Char('0'), 4) + DoplnZleva(QString::number(NOdd), QLatin1Char('0'), 4) + NDil +
           NPor + NPSK + NEtaz;
}

void TMytEtZakm6::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TMytEtZakm6;
    p.Add("NHS", TypeInfos::String).Field<&M::NHS>();
    p.Add("NZAKM", TypeInfos::Integer).Field<&M::NZAKM>();
    p.Add("NZas_Celk", TypeInfos::Integer).Field<&M::NZas_Celk>();
    p.Add("NPlochaTezby", TypeInfos::Double).Field<&M::NPlochaTezby>();
    p.Add("NObjemTezby", TypeInfos::Integer).Field<&M::NObjemTezby>();
    // HSODDDILPOR is read-only and not stored; it is recomputed from NHS and the key fields
    // whenever it is read.
    p.Add("HSODDDILPOR", TypeInfos::String).Read<&M::GetHSODDDILPOR>().NotStored();
}
LHP_IMPLEMENT_CLASS(TMytEtZakm6, TSeznEtazi, "LesVypoc", &TMytEtZakm6::DeclareProperties)

void TSeznDrevinHmotn::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TSeznDrevinHmotn;
    // TSeznDrevinHmotn derives from TOwnerEntity rather than TSeznEtazi, so it declares its own
    // copy of the five key fields.
    p.Add("NOdd", TypeInfos::Integer).Field<&M::NOdd>();
    p.Add("NDil", TypeInfos::String).Field<&M::NDil>();
    p.Add("NPor", TypeInfos::String).Field<&M::NPor>();
    p.Add("NPSK", TypeInfos::String).Field<&M::NPSK>();
    p.Add("NEtaz", TypeInfos::String).Field<&M::NEtaz>();
    p.Add("NDR_ZKR", TypeInfos::String).Field<&M::NDR_ZKR>();
    p.Add("NZAST", TypeInfos::Integer).Field<&M::NZAST>();
    p.Add("NHmotnatost", TypeInfos::Double).Field<&M::NHmotnatost>();
}
// Because this row is not a TSeznEtazi, TSeznDrevinHmotnMN cannot use NovyRadek or KlicEtaze and
// fills and writes the key fields itself.
LHP_IMPLEMENT_CLASS(TSeznDrevinHmotn, TOwnerEntity, "LesVypoc", &TSeznDrevinHmotn::DeclareProperties)

void TVelkeTezby::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TVelkeTezby;
    // Large-felling rows add the storey age, the felling area and volume, the felling percentage,
    // and the area derived from that percentage.
    p.Add("NVEK", TypeInfos::Integer).Field<&M::NVEK>();
    p.Add("NPlochaTezby", TypeInfos::Double).Field<&M::NPlochaTezby>();
    p.Add("NObjemTezby", TypeInfos::Integer).Field<&M::NObjemTezby>();
    p.Add("NProcentoTezby", TypeInfos::Integer).Field<&M::NProcentoTezby>();
    p.Add("NPlochaDleProcenta", TypeInfos::Double).Field<&M::NPlochaDleProcenta>();
}
LHP_IMPLEMENT_CLASS(TVelkeTezby, TSeznEtazi, "LesVypoc", &TVelkeTezby::DeclareProperties)

void TDuvodyTezbyVsechny::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TDuvodyTezbyVsechny;
    // Rows of all three felling-reason lists use this class's fields. The two subclasses
    // registered with nullptr add none.
    p.Add("NVEK", TypeInfos::Integer).Field<&M::NVEK>();
    p.Add("NHS", TypeInfos::String).Field<&M::NHS>();
    p.Add("NPlochaTezby", TypeInfos::Double).Field<&M::NPlochaTezby>();
    p.Add("NObjemTezby", TypeInfos::Integer).Field<&M::NObjemTezby>();
    p.Add("NDUVOD", TypeInfos::String).Field<&M::NDUVOD>();
    p.Add("NDuvTxt", TypeInfos::String).Field<&M::NDuvTxt>();
    p.Add("NKraj", TypeInfos::String).Field<&M::NKraj>();
}
LHP_IMPLEMENT_CLASS(TDuvodyTezbyVsechny, TSeznEtazi, "LesVypoc", &TDuvodyTezbyVsechny::DeclareProperties)
LHP_IMPLEMENT_CLASS(TDuvodyTezbyPod80let, TDuvodyTezbyVsechny, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TDuvodyTezbyVetsi1Ha, TDuvodyTezbyVsechny, "LesVypoc", nullptr)

void TKubikyTezbyDleDrevin::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TKubikyTezbyDleDrevin;
    // These rows carry no storey key. There is one row per species abbreviation and age degree,
    // accumulated across storeys by TKubikyTezbyDleDrevinMN.
    p.Add("Drev", TypeInfos::String).Field<&M::Drev>();
    p.Add("Vek_st", TypeInfos::Integer).Field<&M::Vek_st>();
    p.Add("Objem_TezSkut", TypeInfos::Integer).Field<&M::Objem_TezSkut>();
    p.Add("ObjemTezDleProc", TypeInfos::Integer).Field<&M::ObjemTezDleProc>();
    p.Add("PrumTloustka", TypeInfos::Double).Field<&M::PrumTloustka>();
    p.Add("PrumTloustkaSpoc", TypeInfos::Double).Field<&M::PrumTloustkaSpoc>();
}
LHP_IMPLEMENT_CLASS(TKubikyTezbyDleDrevin, TOwnerEntity, "LesVypoc", &TKubikyTezbyDleDrevin::DeclareProperties)

// ---- the walk ----

LHP_IMPLEMENT_CLASS(TSeznamovaMnozina, TSouhrnnaMnozina, "LesVypoc", nullptr)

void TSeznamovaMnozina::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    // Walks the unit's dilce, their porosty, their groups and their storeys in stored order, and
    // hands every storey with all its parents to PridejEtaz. Each subclass decides there whether
    // the storey gives no row, one row, or several. The infoedit receiver is not used.
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        auto* dil = static_cast<TDilec*>(dilce->Get(d));
        TPorostMN* porosty = dil->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            auto* por = static_cast<TPorost*>(porosty->Get(p));
            TPorostniSkupinaMN* skupiny = por->GetPorostniSkupinaMN();
            for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
                auto* sk = static_cast<TPorostniSkupina*>(skupiny->Get(s));
                TEtazMN* etaze = sk->GetEtazMN();
                for (int32_t e = 0; e < etaze->GetCount(); ++e)
                    PridejEtaz(odd, *dil, *por, *sk, *static_cast<TEtaz*>(etaze->Get(e)));
            }
        }
    }
}

// Creates a new element under the storey key with SetNovyPrvekVzdy, then takes it back as the
// current element and fills the five key fields. The cast to TSeznEtazi relies on the list having
// been constructed with a row class derived from TSeznEtazi.
TSeznEtazi* TSeznamovaMnozina::NovyRadek(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk,
                                         TEtaz& etaz)
{
    SetNovyPrvekVzdy(Oznaceni(odd, dil, por, sk, etaz));
    auto* r = static_cast<TSeznEtazi*>(GetAktualniPrvek());
    r->NOdd = odd.FODD;
    r->NDil = dil.FDIL;
    r->NPor = por.FPOR;
    r->NPSK = sk.FPSK;
    r->NEtaz = etaz.FETAZ;
    return r;
}

// ---- storey lists ----

LHP_IMPLEMENT_CLASS(TViceEtazStupMN, TSeznamovaMnozina, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TEtazStup1MN, TViceEtazStupMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TViceEtazStup1aMN, TViceEtazStupMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TViceEtazStup2aMN, TViceEtazStupMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TViceEtazStup3aMN, TViceEtazStupMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TViceEtazStup4aMN, TViceEtazStupMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TViceEtazStupVseMN, TViceEtazStupMN, "LesVypoc", nullptr)

TViceEtazStupMN::TViceEtazStupMN() : TSeznamovaMnozina(TViceEtazStup1::StaticClass(), QStringLiteral("VicEtSt1")) {}

// Unlike PridejViceEtazovou, this method does not check how many storeys the group has, so
// single-storey groups are listed as well, provided the storey's age degree is 1.
void TEtazStup1MN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    if (etaz.GetVekovyStupen() != 1)
        return;
    // Only this list stores the storey age in NVek; the multi-storey lists leave it at the row's
    // default.
    TSeznEtazi* r = NovyRadek(odd, dil, por, sk, etaz);
    r->NPSK_P = sk.GetPlocha();
    r->NEtaz_PS1 = etaz.FETAZ_PS;
    r->NVek = etaz.FVEK;
}

// A shared helper for the multi-storey lists. The stupen argument selects which age degree to
// take.
void TViceEtazStupMN::PridejViceEtazovou(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk,
                                         TEtaz& etaz, int32_t stupen)
{
    // Groups with zero or one storey are skipped, so only storeys of multi-storey groups are
    // listed.
    if (sk.GetEtazMN()->GetCount() <= 1)
        return;
    // A stupen of 0 accepts storeys of any age degree. Any other value must equal the storey's
    // degree: with stupen 2, a degree-3 storey is skipped.
    if (stupen != 0 && etaz.GetVekovyStupen() != stupen)
        return;
    TSeznEtazi* r = NovyRadek(odd, dil, por, sk, etaz);
    r->NPSK_P = sk.GetPlocha();
    r->NEtaz_PS1 = etaz.FETAZ_PS;
    r->NStareOzn = sk.FStareOzn;
}

// The table has the key columns, then ID, group area, storey share and the old designation.
// Zaznamy appends its values in the same order.
std::vector<TPoleSouhrnu> TViceEtazStupMN::PoleTabulky() const
{
    return SKlicem({{"ID", FieldType::Integer, 0},
                    {"PSK_P", FieldType::Float, 0},
                    {"ETAZ_PS", FieldType::Float, 0},
                    {"STARE_OZN", FieldType::String, 12}});
}

std::vector<std::vector<QVariant>> TViceEtazStupMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TSeznEtazi*>(radek);
    std::vector<QVariant> z = KlicEtaze(*r);
    // The ID comes from DalsiID, called once for each record as it is written. The remaining
    // values follow PoleTabulky's order after the key.
    z.insert(z.end(), {DalsiID(), r->NPSK_P, r->NEtaz_PS1, r->NStareOzn});
    return {z};
}

LHP_IMPLEMENT_CLASS(TEtazStup1DrevMN, TSeznamovaMnozina, "LesVypoc", nullptr)

TEtazStup1DrevMN::TEtazStup1DrevMN() : TSeznamovaMnozina(TEtazStup1Drev::StaticClass(), QStringLiteral("EtSt1Dr")) {}

// Writes one row per species of each age-degree-1 storey. A storey with no species yields no row
// at all.
void TEtazStup1DrevMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    if (etaz.GetVekovyStupen() != 1)
        return;
    TDrevinaMN* dreviny = etaz.GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* dr = static_cast<TDrevina*>(dreviny->Get(i));
        // The species abbreviation is appended to the storey key, so each species of the same
        // storey gets its own key.
        SetNovyPrvekVzdy(Oznaceni(odd, dil, por, sk, etaz) + dr->FDR_ZKR);
        auto* r = static_cast<TEtazStup1Drev*>(GetAktualniPrvek());
        r->NOdd = odd.FODD;
        r->NDil = dil.FDIL;
        r->NPor = por.FPOR;
        r->NPSK = sk.FPSK;
        r->NEtaz = etaz.FETAZ;
        r->NPSK_P = sk.GetPlocha();
        r->NEtaz_PS1 = etaz.FETAZ_PS;
        r->NVek = etaz.FVEK;
        r->StZakm = etaz.FZAKM;
        r->StDrev = dr->FDR_ZKR;
        r->StZast = dr->FZAST;
        r->StVyska = dr->FVYSKA;
        // Only the row of the first species (i == 0) is flagged, marking where a new storey starts
        // among repeated storey values.
        r->tisknoutVse = i == 0;
    }
}

std::vector<TPoleSouhrnu> TEtazStup1DrevMN::PoleTabulky() const
{
    return SKlicem({{"ID", FieldType::Integer, 0},
                    {"VEK", FieldType::Integer, 0},
                    {"ZAKM", FieldType::Integer, 0},
                    {"PSK_P", FieldType::Float, 0},
                    {"ETAZ_PS", FieldType::Float, 0},
                    {"STARE_OZN", FieldType::String, 12},
                    {"DREV", FieldType::String, 4},
                    {"ZAST", FieldType::Integer, 0},
                    {"VYSKA", FieldType::Integer, 0}});
}

std::vector<std::vector<QVariant>> TEtazStup1DrevMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TEtazStup1Drev*>(radek);
    std::vector<QVariant> z = KlicEtaze(*r);
    // The value order must match PoleTabulky: ID, age, ZAKM, group area, storey share, old
    // designation, species, ZAST, height.
    z.insert(z.end(), {DalsiID(), r->NVek, r->StZakm, r->NPSK_P, r->NEtaz_PS1, r->NStareOzn, r->StDrev, r->StZast,
                       r->StVyska});
    return {z};
}

// ---- species with their mean stem volume ----

LHP_IMPLEMENT_CLASS(TSeznDrevinHmotnMN, TSeznamovaMnozina, "LesVypoc", nullptr)

TSeznDrevinHmotnMN::TSeznDrevinHmotnMN()
    : TSeznamovaMnozina(TSeznDrevinHmotn::StaticClass(), QStringLiteral("DrevHmotn"))
{
}

// Walks every species of every storey, with no age-degree filter, and writes one row per species
// whose mean stem volume passes the threshold.
void TSeznDrevinHmotnMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    TDrevinaMN* dreviny = etaz.GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* dr = static_cast<TDrevina*>(dreviny->Get(i));
        const double hmot = dr->GetHMOT();
        // The negated comparison also drops a NaN volume. A volume of exactly 0.05 is skipped,
        // while 0.06 is kept.
        if (!(hmot > 0.05))
            continue;
        SetNovyPrvekVzdy(Oznaceni(odd, dil, por, sk, etaz) + dr->FDR_ZKR);
        auto* r = static_cast<TSeznDrevinHmotn*>(GetAktualniPrvek());
        r->NOdd = odd.FODD;
        r->NDil = dil.FDIL;
        r->NPor = por.FPOR;
        r->NPSK = sk.FPSK;
        r->NEtaz = etaz.FETAZ;
        r->NDR_ZKR = dr->FDR_ZKR;
        r->NZAST = dr->FZAST;
        r->NHmotnatost = hmot;
    }
}

std::vector<TPoleSouhrnu> TSeznDrevinHmotnMN::PoleTabulky() const
{
    return SKlicem({{"ID", FieldType::Integer, 0},
                    {"DR_ZKR", FieldType::String, 4},
                    {"ZAST", FieldType::Integer, 0},
                    {"Hmotnat", FieldType::Float, 0}});
}

std::vector<std::vector<QVariant>> TSeznDrevinHmotnMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TSeznDrevinHmotn*>(radek);
    // The key values are listed by hand here because KlicEtaze takes a TSeznEtazi, and this row
    // class does not derive from it.
    return {{r->NOdd, r->NDil, r->NPor, r->NPSK, r->NEtaz, DalsiID(), r->NDR_ZKR, r->NZAST, r->NHmotnatost}};
}

// ---- stock determination, clearings, low stocking ----

LHP_IMPLEMENT_CLASS(TZpusobZjZasobMN, TSeznamovaMnozina, "LesVypoc", nullptr)

TZpusobZjZasobMN::TZpusobZjZasobMN() : TSeznamovaMnozina(TZpusobZjZasob::StaticClass(), QStringLiteral("ZpZZasob"))
{
}

void TZpusobZjZasobMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // Storeys whose stock determination method is 0 or 4 are left out; every other code gives a
    // row.
    if (etaz.FM_Z_ZASOBY == 0 || etaz.FM_Z_ZASOBY == 4)
        return;
    auto* r = static_cast<TZpusobZjZasob*>(NovyRadek(odd, dil, por, sk, etaz));
    r->NPSK_P = sk.GetPlocha();
    r->NM_Z_ZASOBY = etaz.FM_Z_ZASOBY;
}

// Here the method code column comes before the key columns. Zaznamy writes NM_Z_ZASOBY first to
// match.
std::vector<TPoleSouhrnu> TZpusobZjZasobMN::PoleTabulky() const
{
    std::vector<TPoleSouhrnu> pole{{"M_Z_ZASOBY", FieldType::Integer, 0}};
    pole.insert(pole.end(), kKlicEtaze.begin(), kKlicEtaze.end());
    pole.push_back({"PSK_P", FieldType::Float, 0});
    return pole;
}

std::vector<std::vector<QVariant>> TZpusobZjZasobMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TZpusobZjZasob*>(radek);
    return {{r->NM_Z_ZASOBY, r->NOdd, r->NDil, r->NPor, r->NPSK, r->NEtaz, r->NPSK_P}};
}

LHP_IMPLEMENT_CLASS(THoliny_vxyzMN, TSeznamovaMnozina, "LesVypoc", nullptr)

THoliny_vxyzMN::THoliny_vxyzMN() : TSeznamovaMnozina(THoliny_vxyz::StaticClass(), QStringLiteral("Hol_vxyz")) {}

void THoliny_vxyzMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // Three conditions must all hold for a storey to be listed: it has no species, GetJeIndex_vxyz
    // is true, and its age is 0.
    if (etaz.GetDrevinaMN()->GetCount() != 0 || !etaz.GetJeIndex_vxyz() || etaz.FVEK != 0)
        return;
    // Only the storey share ETAZ_PP is kept beyond the key, which is the one extra column of this
    // table.
    NovyRadek(odd, dil, por, sk, etaz)->NEtaz_PP1 = etaz.FETAZ_PP;
}

std::vector<TPoleSouhrnu> THoliny_vxyzMN::PoleTabulky() const
{
    return SKlicem({{"ETAZ_PP", FieldType::Float, 0}});
}

std::vector<std::vector<QVariant>> THoliny_vxyzMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<THoliny_vxyz*>(radek);
    std::vector<QVariant> z = KlicEtaze(*r);
    z.push_back(r->NEtaz_PP1);
    return {z};
}

LHP_IMPLEMENT_CLASS(TMytEtZakm6MN, TSeznamovaMnozina, "LesVypoc", nullptr)

TMytEtZakm6MN::TMytEtZakm6MN() : TSeznamovaMnozina(TMytEtZakm6::StaticClass(), QStringLiteral("MytZakm6")) {}

void TMytEtZakm6MN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // A storey is kept only when FZAKM is at most 6, GetMusiBytMZD is true and its age is over 20.
    // An age of 21 with ZAKM 6 is listed; an age of exactly 20 is not.
    if (etaz.FZAKM > 6 || !etaz.GetMusiBytMZD() || etaz.FVEK <= 20)
        return;
    auto* r = static_cast<TMytEtZakm6*>(NovyRadek(odd, dil, por, sk, etaz));
    r->NPSK_P = sk.GetPlocha();
    r->NHS = etaz.FHS;
    r->NZAKM = etaz.FZAKM;
    r->NZas_Celk = etaz.GetEtaz_ZAS_CELK();
    r->NPlochaTezby = etaz.FTO_P;
    r->NObjemTezby = etaz.GetEtaz_TO();
}

std::vector<TPoleSouhrnu> TMytEtZakm6MN::PoleTabulky() const
{
    // The HS column leads, ahead of the key, and Zaznamy puts NHS first to match.
    std::vector<TPoleSouhrnu> pole{{"HS", FieldType::String, 6}};
    pole.insert(pole.end(), kKlicEtaze.begin(), kKlicEtaze.end());
    pole.insert(pole.end(), {{"ZAKM", FieldType::Integer, 0},
                             {"PSK_P", FieldType::Float, 0},
                             {"PL_TEZBY", FieldType::Float, 0},
                             {"OBJ_TEZBY", FieldType::Integer, 0}});
    return pole;
}

std::vector<std::vector<QVariant>> TMytEtZakm6MN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TMytEtZakm6*>(radek);
    return {{r->NHS, r->NOdd, r->NDil, r->NPor, r->NPSK, r->NEtaz, r->NZAKM, r->NPSK_P, r->NPlochaTezby,
             r->NObjemTezby}};
}

// ---- large fellings ----

LHP_IMPLEMENT_CLASS(TVelkeTezbyMN, TSeznamovaMnozina, "LesVypoc", nullptr)

TVelkeTezbyMN::TVelkeTezbyMN() : TSeznamovaMnozina(TVelkeTezby::StaticClass(), QStringLiteral("VEL_TEZB")) {}

void TVelkeTezbyMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // A group area below 0.004 is reported by a message naming the storey and gives no row. Past
    // this check the divisor of the share below is at least 0.004.
    const double a = sk.GetPlocha();
    if (a < 0.004) {
        lhp::UI().ShowMessage(QStringLiteral("Pozor plocha PSK rovna nule.   ") + etaz.GetCeleOznaceni());
        return;
    }
    const int32_t proc = etaz.GetPROC_HS();
    // The storey passes if either the felling percentage is at least 50 or the felling area is at
    // least half the group area. Example: area 5, FTO_P 2 gives 40%; with proc 30 the storey is
    // skipped, with proc 60 it goes on.
    if (proc < 50 && etaz.FTO_P / a * 100 < 50)
        return;
    // Only groups with an area above 3.999 are listed.
    if (a <= 3.999)
        return;
    auto* r = static_cast<TVelkeTezby*>(NovyRadek(odd, dil, por, sk, etaz));
    r->NVEK = etaz.FVEK;
    r->NPSK_P = a;
    r->NPlochaTezby = etaz.FTO_P;
    r->NObjemTezby = etaz.GetEtaz_TO();
    r->NProcentoTezby = proc;
    // The division by 100.0 keeps this in floating point. With proc 60 and area 5 the row gets
    // 3.0.
    r->NPlochaDleProcenta = proc / 100.0 * a;
}

std::vector<TPoleSouhrnu> TVelkeTezbyMN::PoleTabulky() const
{
    // ID is declared Float here, so Zaznamy converts DalsiID to double before storing it.
    return SKlicem({{"ID", FieldType::Float, 0},
                    {"VEK", FieldType::Integer, 0},
                    {"PROC_TEZ", FieldType::Integer, 0},
                    {"PL_PROC", FieldType::Float, 0},
                    {"PL_TEZBY", FieldType::Float, 0},
                    {"OBJ_TEZBY", FieldType::Integer, 0}});
}

std::vector<std::vector<QVariant>> TVelkeTezbyMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TVelkeTezby*>(radek);
    std::vector<QVariant> z = KlicEtaze(*r);
    z.insert(z.end(), {double(DalsiID()), r->NVEK, r->NProcentoTezby, r->NPlochaDleProcenta, r->NPlochaTezby,
                       r->NObjemTezby});
    return {z};
}

// ---- reasons of regeneration felling ----

LHP_IMPLEMENT_CLASS(TDuvodyTezbyMN, TSeznamovaMnozina, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TDuvodyTezbyVsechnyMN, TDuvodyTezbyMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TDuvodyTezbyPod80letMN, TDuvodyTezbyMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TDuvodyTezbyVetsi1HaMN, TDuvodyTezbyMN, "LesVypoc", nullptr)

void TDuvodyTezbyMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // Bere is the filter that separates the three reason lists. Every storey it accepts gets one
    // row with the same fields.
    if (!Bere(etaz))
        return;
    auto* r = static_cast<TDuvodyTezbyVsechny*>(NovyRadek(odd, dil, por, sk, etaz));
    r->NKraj = sk.GetKRAJ();
    r->NVEK = etaz.FVEK;
    r->NHS = etaz.FHS;
    r->NPlochaTezby = etaz.FTO_P;
    r->NObjemTezby = etaz.GetEtaz_TO();
    r->NDUVOD = etaz.GetTO_DUVOD();
    r->NDuvTxt = sk.GetDTO_Text();
}

// The ID column exists only when SID() returns true. Zaznamy tests SID() in the same place, so the
// values keep lining up with the columns.
std::vector<TPoleSouhrnu> TDuvodyTezbyMN::PoleTabulky() const
{
    std::vector<TPoleSouhrnu> pole{{"KRAJ", FieldType::String, 15}};
    pole.insert(pole.end(), kKlicEtaze.begin(), kKlicEtaze.end());
    if (SID())
        pole.push_back({"ID", FieldType::Float, 0});
    pole.insert(pole.end(), {{"VEK", FieldType::Integer, 0},
                             {"HS", FieldType::String, 6},
                             {"PL_TEZBY", FieldType::Float, 0},
                             {"OBJ_TEZBY", FieldType::Integer, 0},
                             {"DUVOD", FieldType::String, 2},
                             {"DUVTXT", FieldType::String, 255}});
    return pole;
}

std::vector<std::vector<QVariant>> TDuvodyTezbyMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TDuvodyTezbyVsechny*>(radek);
    std::vector<QVariant> z{r->NKraj, r->NOdd, r->NDil, r->NPor, r->NPSK, r->NEtaz};
    // The double conversion matches the Float type that PoleTabulky declares for ID.
    if (SID())
        z.push_back(double(DalsiID()));
    z.insert(z.end(), {r->NVEK, r->NHS, r->NPlochaTezby, r->NObjemTezby, r->NDUVOD, r->NDuvTxt});
    return {z};
}

TDuvodyTezbyVsechnyMN::TDuvodyTezbyVsechnyMN()
    : TDuvodyTezbyMN(TDuvodyTezbyVsechny::StaticClass(), QStringLiteral("DUV_TEZBvse"))
{
}

// This list takes every storey for which GetMusiBytDTO and GetHS_JdeDoSestavDTO are both true.
bool TDuvodyTezbyVsechnyMN::Bere(TEtaz& etaz)
{
    return etaz.GetMusiBytDTO() && etaz.GetHS_JdeDoSestavDTO();
}

TDuvodyTezbyPod80letMN::TDuvodyTezbyPod80letMN()
    : TDuvodyTezbyMN(TDuvodyTezbyPod80let::StaticClass(), QStringLiteral("DUV_TEZBpod80"))
{
}

bool TDuvodyTezbyPod80letMN::Bere(TEtaz& etaz)
{
    // The storey must be younger than 80, must have either a felling volume above 0 or a felling
    // area above 0.001, and must pass GetHS_JdeDoSestavDTO.
    return etaz.FVEK < 80 && (etaz.GetEtaz_TO() > 0 || etaz.FTO_P > 0.001) && etaz.GetHS_JdeDoSestavDTO();
}

TDuvodyTezbyVetsi1HaMN::TDuvodyTezbyVetsi1HaMN()
    : TDuvodyTezbyMN(TDuvodyTezbyVetsi1Ha::StaticClass(), QStringLiteral("DUV_TEZB1ha"))
{
}

bool TDuvodyTezbyVetsi1HaMN::Bere(TEtaz& etaz)
{
    // The felling area must exceed 1.001 and the storey must pass GetHS_JdeDoSestavDTO.
    return etaz.FTO_P > 1.001 && etaz.GetHS_JdeDoSestavDTO();
}

// ---- felling volume per species and age degree ----

LHP_IMPLEMENT_CLASS(TKubikyTezbyDleDrevinMN, TSouhrnnaMnozina, "LesVypoc", nullptr)

TKubikyTezbyDleDrevinMN::TKubikyTezbyDleDrevinMN()
    : TSouhrnnaMnozina(TKubikyTezbyDleDrevin::StaticClass(), QStringLiteral("KubTezDrev"))
{
}

// Rows are looked up among all elements already in the set, not only those from this unit. Calling
// Pripocti for several units therefore keeps adding into the same species/degree rows.
void TKubikyTezbyDleDrevinMN::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        TPorostMN* porosty = static_cast<TDilec*>(dilce->Get(d))->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            TPorostniSkupinaMN* skupiny = static_cast<TPorost*>(porosty->Get(p))->GetPorostniSkupinaMN();
            for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
                TEtazMN* etaze = static_cast<TPorostniSkupina*>(skupiny->Get(s))->GetEtazMN();
                for (int32_t e = 0; e < etaze->GetCount(); ++e) {
                    auto* etaz = static_cast<TEtaz*>(etaze->Get(e));
                    const int32_t stupen = etaz->GetVekovyStupen();
                    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
                    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
                        auto* dr = static_cast<TDrevina*>(dreviny->Get(i));
                        const double to = dr->GetDR_TO();
                        const double tv = dr->GetDR_TV();
                        const double sto = dr->GetSpocteneDR_TO();
                        const double stv = dr->GetSpocteneDR_TV();
                        // A species is skipped when none of its four felling volumes (actual or
                        // computed, for both parts) is positive. A species whose values are all
                        // NaN is skipped too.
                        if (!(to > 0 || tv > 0 || stv > 0 || sto > 0))
                            continue;
                        // FTLOUSTKA is used as the mean thickness of the TO part. The TV part uses
                        // its own mean, dtv for actual and dstv for computed volumes.
                        const double D = dr->FTLOUSTKA;
                        const double dtv = dr->GetPrumerTloustTV();
                        const double dstv = dr->GetPrumerTloustTVzeSpoctenehoProcentaTV();
                        TKubikyTezbyDleDrevin* r = nullptr;
                        // Linear search for an existing row with the same age degree and species
                        // abbreviation. The loop stops at the first match.
                        for (int32_t k = 0; k < GetCount() && !r; ++k) {
                            auto* x = static_cast<TKubikyTezbyDleDrevin*>(Get(k));
                            if (x->Vek_st == stupen && x->Drev == dr->FDR_ZKR)
                                r = x;
                        }
                        if (!r) {
                            // The element key is the abbreviation, a space and the degree.
                            // Abbreviation "X" and degree 3 give "X 3".
                            SetNovyPrvekVzdy(dr->FDR_ZKR + QLatin1Char(' ') + QString::number(stupen));
                            r = static_cast<TKubikyTezbyDleDrevin*>(GetAktualniPrvek());
                            r->Drev = dr->FDR_ZKR;
                            r->Vek_st = stupen;
                            // The int32_t conversion drops fractions, so 10.7 cubic metres is
                            // stored as 10.
                            r->Objem_TezSkut = int32_t(tv + to);
                            if (to > 0 || tv > 0)
                                r->PrumTloustka = (tv * dtv + to * D) / (tv + to);
                            r->ObjemTezDleProc = int32_t(stv + sto);
                            if (stv > 0 || sto > 0)
                                r->PrumTloustkaSpoc = (stv * dstv + sto * D) / (stv + sto);
                            continue;
                        }
                        // The stored, already truncated volume weights the old mean. With s1 15,
                        // mean 32, tv 5, dtv 40 and to 0, the new mean is (480 + 200) / 20 = 34.
                        const double s1 = r->Objem_TezSkut;
                        if (to > 0 || tv > 0) {
                            const double m = (s1 * r->PrumTloustka + tv * dtv + to * D) / (s1 + tv + to);
                            // A mean outside -1..100 only shows a message with the inputs. The
                            // value is still stored on the next line.
                            if (m < -1 || m > 100)
                                lhp::UI().ShowMessage(r->Drev + QStringLiteral("   ") + QString::number(r->Vek_st) +
                                                      QStringLiteral(" DR_TV=") + QString::number(tv) +
                                                      QStringLiteral(" DR_TO=") + QString::number(to) +
                                                      QStringLiteral(" TLOUSTKA=") + QString::number(D));
                            r->PrumTloustka = m;
                        }
                        // The running total is truncated again on each addition, so 15 + 2.6
                        // becomes 17.
                        r->Objem_TezSkut = int32_t(s1 + tv + to);
                        // The computed volumes keep their own total and weighted mean, merged in
                        // the same way as the actual ones.
                        if (sto > 0 || stv > 0) {
                            const double s2 = r->ObjemTezDleProc;
                            r->PrumTloustkaSpoc = (s2 * r->PrumTloustkaSpoc + stv * dstv + sto * D) / (s2 + stv + sto);
                            r->ObjemTezDleProc = int32_t(s2 + stv + sto);
                        }
                    }
                }
            }
        }
    }
}

std::vector<TPoleSouhrnu> TKubikyTezbyDleDrevinMN::PoleTabulky() const
{
    // This table has no storey key. Its volume columns are Float, so Zaznamy converts the integer
    // totals to double.
    return {{"DREV", FieldType::String, 4},    {"VEK_ST", FieldType::Integer, 0},
            {"TezSkut", FieldType::Float, 0},  {"TezProc", FieldType::Float, 0},
            {"PrumTlou", FieldType::Float, 0}, {"PrumTlVyp", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TKubikyTezbyDleDrevinMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TKubikyTezbyDleDrevin*>(radek);
    // Both mean thicknesses are passed through lhp::RoundHalfEven before being written.
    return {{r->Drev, r->Vek_st, double(r->Objem_TezSkut), double(r->ObjemTezDleProc),
             double(lhp::RoundHalfEven(r->PrumTloustka)), double(lhp::RoundHalfEven(r->PrumTloustkaSpoc))}};
}

// ---- the unit's properties ----

TSouhrnnaMnozina* VytvorSouhrnSeznamu(const char* vlastnost)
{
    // Maps a property name to a newly allocated list of the matching class. The caller receives
    // the object created by new. vlastnost must point to a NUL-terminated string, because it goes
    // to strcmp.
    struct Tvurce {
        const char* vlastnost;
        TSouhrnnaMnozina* (*nova)();
    };
    // The table is built once. The captureless lambdas convert to plain function pointers. Names
    // must match exactly, including the two that do not start with "L" plus "MN".
    static const Tvurce kTvurci[] = {
        {"LEtazStup1MN", [] () -> TSouhrnnaMnozina* { return new TEtazStup1MN; }},
        {"LEtazStup1DrevMN", [] () -> TSouhrnnaMnozina* { return new TEtazStup1DrevMN; }},
        {"LViceEtazStup1aMN", [] () -> TSouhrnnaMnozina* { return new TViceEtazStup1aMN; }},
        {"LViceEtazStup2aMN", [] () -> TSouhrnnaMnozina* { return new TViceEtazStup2aMN; }},
        {"LViceEtazStup3aMN", [] () -> TSouhrnnaMnozina* { return new TViceEtazStup3aMN; }},
        {"LViceEtazStup4aMN", [] () -> TSouhrnnaMnozina* { return new TViceEtazStup4aMN; }},
        {"LViceEtazStupVseMN", [] () -> TSouhrnnaMnozina* { return new TViceEtazStupVseMN; }},
        {"LSeznDrevinHmotnMN", [] () -> TSouhrnnaMnozina* { return new TSeznDrevinHmotnMN; }},
        {"LZpusobZjZasobMN", [] () -> TSouhrnnaMnozina* { return new TZpusobZjZasobMN; }},
        {"LHoliny_vxyzMN", [] () -> TSouhrnnaMnozina* { return new THoliny_vxyzMN; }},
        {"LMytEtZakm6MN", [] () -> TSouhrnnaMnozina* { return new TMytEtZakm6MN; }},
        {"LVelkeTezbyMN", [] () -> TSouhrnnaMnozina* { return new TVelkeTezbyMN; }},
        {"LDuvodyTezbyVsechnyMN", [] () -> TSouhrnnaMnozina* { return new TDuvodyTezbyVsechnyMN; }},
        {"LDuvodyTezbyPod80letMN", [] () -> TSouhrnnaMnozina* { return new TDuvodyTezbyPod80letMN; }},
        {"LDuvodyTezbyVetsi1HaMN", [] () -> TSouhrnnaMnozina* { return new TDuvodyTezbyVetsi1HaMN; }},
        {"LKubikyTezbyDleDrevin", [] () -> TSouhrnnaMnozina* { return new TKubikyTezbyDleDrevinMN; }},
        {"UznanePorostyMN", [] () -> TSouhrnnaMnozina* { return new TUznanePorostyMN; }},
    };
    // Entries are compared in table order. An unknown name returns nullptr without creating
    // anything.
    for (const Tvurce& t : kTvurci)
        if (std::strcmp(t.vlastnost, vlastnost) == 0)
            return t.nova();
    return nullptr;
}
