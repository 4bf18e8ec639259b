// The per-storey extract of the plan: one row per storey with its
// designation, areas, site, management set, stocking, stock and planned
// tending, felling and afforestation. Values are set, not added: a later
// storey of the same key overwrites the row.
#include "forest_unit/LesVypocPlochy.h"

#include "model/E_LesOdd.h"
#include "platform/Dataset.h"

namespace {
using lhp::FieldType;
}

// Publishes each of the 33 row fields as a stored property under its own name and type.
void TVybLHPPlumek::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TVybLHPPlumek;
    p.Add("nOddeleni", TypeInfos::Integer).Field<&M::nOddeleni>();
    p.Add("nDilec", TypeInfos::String).Field<&M::nDilec>();
    p.Add("nPorost", TypeInfos::String).Field<&M::nPorost>();
    p.Add("nPsk", TypeInfos::String).Field<&M::nPsk>();
    p.Add("nEtaz", TypeInfos::String).Field<&M::nEtaz>();
    p.Add("nPSK_P", TypeInfos::Double).Field<&M::nPSK_P>();
    p.Add("nEtaz_PP", TypeInfos::Double).Field<&M::nEtaz_PP>();
    p.Add("nEtaz_PS", TypeInfos::Double).Field<&M::nEtaz_PS>();
    p.Add("nKateg", TypeInfos::String).Field<&M::nKateg>();
    p.Add("nZvl_St", TypeInfos::String).Field<&M::nZvl_St>();
    p.Add("nLT", TypeInfos::String).Field<&M::nLT>();
    p.Add("nKU_KOD", TypeInfos::Integer).Field<&M::nKU_KOD>();
    p.Add("nKU_NAZ", TypeInfos::String).Field<&M::nKU_NAZ>();
    p.Add("nHS", TypeInfos::String).Field<&M::nHS>();
    p.Add("nVek", TypeInfos::Integer).Field<&M::nVek>();
    p.Add("nZakm", TypeInfos::Integer).Field<&M::nZakm>();
    p.Add("nZAS_HA", TypeInfos::Integer).Field<&M::nZAS_HA>();
    p.Add("nZAS_CEL", TypeInfos::Integer).Field<&M::nZAS_CEL>();
    p.Add("nPRO_NAL", TypeInfos::String).Field<&M::nPRO_NAL>();
    p.Add("nPRO_POC", TypeInfos::Integer).Field<&M::nPRO_POC>();
    p.Add("nPRO_P", TypeInfos::Double).Field<&M::nPRO_P>();
    p.Add("nTV_NAL", TypeInfos::String).Field<&M::nTV_NAL>();
    p.Add("nTV_POC", TypeInfos::Integer).Field<&M::nTV_POC>();
    p.Add("nTV_ZAS", TypeInfos::Integer).Field<&M::nTV_ZAS>();
    p.Add("nTV_P", TypeInfos::Double).Field<&M::nTV_P>();
    p.Add("nTEZ_PROC", TypeInfos::Integer).Field<&M::nTEZ_PROC>();
    p.Add("nOBMYTI", TypeInfos::Integer).Field<&M::nOBMYTI>();
    p.Add("nOBN_DOBA", TypeInfos::Integer).Field<&M::nOBN_DOBA>();
    p.Add("nTO_ZAS", TypeInfos::Integer).Field<&M::nTO_ZAS>();
    p.Add("nTO_P", TypeInfos::Double).Field<&M::nTO_P>();
    p.Add("nMZD", TypeInfos::String).Field<&M::nMZD>();
    p.Add("nZAL_DRUH", TypeInfos::String).Field<&M::nZAL_DRUH>();
    p.Add("nZAL_P", TypeInfos::Double).Field<&M::nZAL_P>();
}
LHP_IMPLEMENT_CLASS(TVybLHPPlumek, TOwnerEntity, "LesVypoc", &TVybLHPPlumek::DeclareProperties)

LHP_IMPLEMENT_CLASS(TVybLHPPlumekMN, TSouhrnnaMnozina, "LesVypoc", nullptr)
TVybLHPPlumekMN::TVybLHPPlumekMN() : TSouhrnnaMnozina(TVybLHPPlumek::StaticClass(), QStringLiteral("VybLHPPlu")) {}

// The key is the group's short full designation followed by the storey text, with no separator.
// Every field is set on every visit, so a storey whose key was already met replaces that row's
// values instead of adding to them.
void TVybLHPPlumekMN::Pripocti(TOddeleni& odd, TPrijemceRadku*)
{
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        auto* dilec = static_cast<TDilec*>(dilce->Get(d));
        TPorostMN* porosty = dilec->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p) {
            auto* porost = static_cast<TPorost*>(porosty->Get(p));
            TPorostniSkupinaMN* skupiny = porost->GetPorostniSkupinaMN();
            for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
                auto* skupina = static_cast<TPorostniSkupina*>(skupiny->Get(s));
                TEtazMN* etaze = skupina->GetEtazMN();
                for (int32_t e = 0; e < etaze->GetCount(); ++e) {
                    auto* etaz = static_cast<TEtaz*>(etaze->Get(e));
                    // For example, a short designation "12A3" and storey "1" give the key "12A31".
                    auto* r = static_cast<TVybLHPPlumek*>(RadekProKlic(skupina->GetCeleOznaceniKratce() + etaz->FETAZ));
                    r->nOddeleni = odd.FODD;
                    r->nDilec = dilec->FDIL;
                    r->nPorost = porost->FPOR;
                    r->nPsk = skupina->FPSK;
                    r->nEtaz = etaz->FETAZ;
                    r->nPSK_P = skupina->GetPlocha();
                    r->nEtaz_PP = etaz->FETAZ_PP;
                    r->nEtaz_PS = etaz->FETAZ_PS;
                    // Categories and special statuses are taken from the stand's sets with their
                    // overlaps included, as one text each; the table keeps up to 15 characters of
                    // each.
                    r->nKateg = porost->GetKategorie1MN()->GetKategorieVcetnePrekryvu();
                    r->nZvl_St = porost->GetZvlStMN()->GetZvlStVcetnePrekryvu();
                    r->nLT = skupina->FLT;
                    r->nKU_KOD = skupina->FKU_KOD;
                    // The cadastre name is read as a property by name, not as a field.
                    r->nKU_NAZ = skupina->GetPropertyStringByName(QStringLiteral("NazevKatastru"));
                    r->nHS = etaz->FHS;
                    r->nVek = etaz->FVEK;
                    r->nZakm = etaz->FZAKM;
                    r->nZAS_HA = etaz->GetEtaz_ZAS_HA();
                    r->nZAS_CEL = etaz->GetEtaz_ZAS_CELK();
                    r->nPRO_NAL = etaz->FPRO_NAL;
                    r->nPRO_POC = etaz->FPRO_POC;
                    r->nPRO_P = etaz->FPRO_P;
                    r->nTV_NAL = etaz->FTV_NAL;
                    r->nTV_POC = etaz->FTV_POC;
                    // The thinning stock comes from the storey getter, while the urgency, count
                    // and area are read straight from its fields.
                    r->nTV_ZAS = etaz->GetEtaz_TV();
                    r->nTV_P = etaz->FTV_P;
                    r->nTEZ_PROC = etaz->GetM_TEZ_PROC();
                    r->nOBMYTI = etaz->FOBMYTI;
                    r->nOBN_DOBA = etaz->FOBN_DOBA;
                    // The felling stock, like the thinning stock, comes from a storey getter; the
                    // felling area is its field.
                    r->nTO_ZAS = etaz->GetEtaz_TO();
                    r->nTO_P = etaz->FTO_P;
                    r->nMZD = etaz->GetMZD_xml();
                    r->nZAL_DRUH = etaz->FZAL_DRUH;
                    r->nZAL_P = etaz->GetZAL_P();
                }
            }
        }
    }
}

// The result file name of this set.
QString TVybLHPPlumekMN::JmenoZapisovace() const { return QStringLiteral("VybLHPPlu.db"); }
// An empty field list: the table gets no index fields.
QString TVybLHPPlumekMN::PoleIndexu() const { return QString(); }
bool TVybLHPPlumekMN::IndexujeBezIndexu() const { return false; }

// 33 columns in the exact order of Zaznamy and of the properties. The numbers are string widths,
// and 0 marks a numeric column.
std::vector<TPoleSouhrnu> TVybLHPPlumekMN::PoleTabulky() const
{
    return {{"Oddeleni", FieldType::Integer, 0}, {"Dilec", FieldType::String, 2},
            {"Porost", FieldType::String, 2},    {"Psk", FieldType::String, 15},
            {"Etaz", FieldType::String, 4},      {"PSK_P", FieldType::Float, 0},
            {"Etaz_PP", FieldType::Float, 0},    {"Etaz_PS", FieldType::Float, 0},
            {"Kateg", FieldType::String, 15},    {"Zvl_St", FieldType::String, 15},
            {"LT", FieldType::String, 4},        {"KU_KOD", FieldType::Float, 0},
            {"KU_NAZ", FieldType::String, 15},   {"HS", FieldType::String, 6},
            {"Vek", FieldType::Integer, 0},      {"Zakm", FieldType::Integer, 0},
            {"ZAS_HA", FieldType::Integer, 0},   {"ZAS_CEL", FieldType::Integer, 0},
            {"PRO_NAL", FieldType::String, 2},   {"PRO_POC", FieldType::Integer, 0},
            {"PRO_P", FieldType::Float, 0},      {"TV_NAL", FieldType::String, 2},
            {"TV_POC", FieldType::Integer, 0},   {"TV_ZAS", FieldType::Integer, 0},
            {"TV_P", FieldType::Float, 0},       {"TEZ_PROC", FieldType::Integer, 0},
            {"OBMYTI", FieldType::Integer, 0},   {"OBN_DOBA", FieldType::Integer, 0},
            {"TO_ZAS", FieldType::Integer, 0},   {"TO_P", FieldType::Float, 0},
            {"MZD", FieldType::String, 4},       {"ZAL_DRUH", FieldType::String, 2},
            {"ZAL_P", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TVybLHPPlumekMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TVybLHPPlumek*>(radek);
    // nKU_KOD is turned into double for its Float column; all other values go out in their field
    // types.
    return {{r->nOddeleni, r->nDilec, r->nPorost, r->nPsk, r->nEtaz, r->nPSK_P, r->nEtaz_PP, r->nEtaz_PS, r->nKateg,
             r->nZvl_St, r->nLT, double(r->nKU_KOD), r->nKU_NAZ, r->nHS, r->nVek, r->nZakm, r->nZAS_HA, r->nZAS_CEL,
             r->nPRO_NAL, r->nPRO_POC, r->nPRO_P, r->nTV_NAL, r->nTV_POC, r->nTV_ZAS, r->nTV_P, r->nTEZ_PROC,
             r->nOBMYTI, r->nOBN_DOBA, r->nTO_ZAS, r->nTO_P, r->nMZD, r->nZAL_DRUH, r->nZAL_P}};
}
