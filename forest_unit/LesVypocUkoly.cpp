// The planned task lists of a forest unit.
#include "forest_unit/LesVypocUkoly.h"

#include "model/E_LesOdd.h"
#include "platform/Dataset.h"

#include <cstring>

namespace {

using lhp::FieldType;

// A level for the row name: trimmed and padded with "-" to 3.
QString UrovenVeJmenu(const QString& uroven)
{
    // For example, " 5 " is trimmed to "5" and padded to "--5".
    return DoplnZleva(uroven.trimmed(), QLatin1Char('-'), 3);
}

// The name of a task row: the two districts, the compartment and the
// storey's designation.
QString JmenoUkolu(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // Worked example: levels "1" and "23", compartment 7, and the codes "A", "1", "b", "2" give
    // "--1--23---7A1b2". The name does not say which task was planned. TUkolyTVMN can add a
    // cleaning row and a thinning row for the same storey, and both rows get this same name.
    return UrovenVeJmenu(por.GetORG_UROVEN1()) + QLatin1Char('-') + UrovenVeJmenu(por.GetORG_UROVEN2()) +
           QLatin1Char('-') + DoplnZleva(QString::number(odd.FODD), QLatin1Char('-'), 3) + dil.FDIL + por.FPOR +
           sk.FPSK + etaz.FETAZ;
}

}  // namespace

// Keeps only ASCII digits and joins them before parsing. For example, "R-012a" becomes "012",
// which is 12, and "1a2" becomes 12; a minus sign is dropped with the other non-digits. An empty
// digit string, or one too large for int, makes toInt fail, and the result is then 0.
int32_t CisloZCislic(const QString& text)
{
    QString cislice;
    for (QChar c : text)
        if (c >= QLatin1Char('0') && c <= QLatin1Char('9'))
            cislice += c;
    bool ok = false;
    const int32_t n = cislice.toInt(&ok);
    return ok ? n : 0;
}

// ---- rows ----

QString TUkoly::GetNSpravaRevir()
{
    // Builds a fixed-width sort key: NSprava padded with zeros to 5, NRevir to 4 and NOdd to 4,
    // followed by NDil, NPor and NEtaz. For example, 3, 12, 7, "A", "1", "2" give
    // "0000300120007A12". The stand group NPSK is not part of the key.
    return DoplnZleva(QString::number(NSprava), QLatin1Char('0'), 5) +
           DoplnZleva(QString::number(NRevir), QLatin1Char('0'), 4) +
           DoplnZleva(QString::number(NOdd), QLatin1Char('0'), 4) + NDil + NPor + NEtaz;
}

// Registers only the task-specific fields. NOdd, NDil, NPor, NPSK, NEtaz and NPSK_P are filled by
// NovyUkol but are not registered in this table.
void TUkoly::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TUkoly;
    p.Add("NSprava", TypeInfos::Integer).Field<&M::NSprava>();
    p.Add("NRevir", TypeInfos::Integer).Field<&M::NRevir>();
    p.Add("NVEK", TypeInfos::Integer).Field<&M::NVEK>();
    p.Add("NPROC_HS", TypeInfos::Integer).Field<&M::NPROC_HS>();
    p.Add("NZAS_CEL", TypeInfos::Integer).Field<&M::NZAS_CEL>();
    p.Add("NPlochaTezby", TypeInfos::Double).Field<&M::NPlochaTezby>();
    p.Add("NObjemTezby", TypeInfos::Integer).Field<&M::NObjemTezby>();
    p.Add("NNalehavost", TypeInfos::Integer).Field<&M::NNalehavost>();
    p.Add("NNasobnost", TypeInfos::Integer).Field<&M::NNasobnost>();
    p.Add("NTypZasahu", TypeInfos::String).Field<&M::NTypZasahu>();
    p.Add("NText", TypeInfos::String).Field<&M::NText>();
    // Registered as read-only and not stored, so the value is recomputed through GetNSpravaRevir
    // every time it is read.
    p.Add("NSpravaRevir", TypeInfos::String).Read<&M::GetNSpravaRevir>().NotStored();
}
LHP_IMPLEMENT_CLASS(TUkoly, TSeznEtazi, "LesVypoc", &TUkoly::DeclareProperties)

void TUkolyZalesneni::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TUkolyZalesneni;
    // TUkolyZalesneni derives from TOwnerEntity rather than TSeznEtazi, so it registers its own
    // location fields, starting with the two organisational levels.
    p.Add("NOrg_Ur1", TypeInfos::Integer).Field<&M::NOrg_Ur1>();
    p.Add("NOrg_Ur2", TypeInfos::Integer).Field<&M::NOrg_Ur2>();
    p.Add("NOdd", TypeInfos::Integer).Field<&M::NOdd>();
    p.Add("NDil", TypeInfos::String).Field<&M::NDil>();
    p.Add("NPor", TypeInfos::String).Field<&M::NPor>();
    p.Add("NPSK", TypeInfos::String).Field<&M::NPSK>();
    p.Add("NEtaz", TypeInfos::String).Field<&M::NEtaz>();
    p.Add("NPSK_P", TypeInfos::Double).Field<&M::NPSK_P>();
    p.Add("NStareOzn", TypeInfos::String).Field<&M::NStareOzn>();
    p.Add("NZAL_DRUH", TypeInfos::String).Field<&M::NZAL_DRUH>();
    p.Add("NZAL_DR", TypeInfos::String).Field<&M::NZAL_DR>();
    p.Add("NZAL_P", TypeInfos::Double).Field<&M::NZAL_P>();
    p.Add("NZAL_DR_P", TypeInfos::Integer).Field<&M::NZAL_DR_P>();
    p.Add("NHS", TypeInfos::String).Field<&M::NHS>();
    p.Add("NLES_OBL", TypeInfos::String).Field<&M::NLES_OBL>();
    p.Add("NLES_PODOBL", TypeInfos::String).Field<&M::NLES_PODOBL>();
    p.Add("NLT", TypeInfos::String).Field<&M::NLT>();
    p.Add("NCIL_HS", TypeInfos::String).Field<&M::NCIL_HS>();
    p.Add("NLVS", TypeInfos::Integer).Field<&M::NLVS>();
    p.Add("NMZD", TypeInfos::Integer).Field<&M::NMZD>();
}
LHP_IMPLEMENT_CLASS(TUkolyZalesneni, TOwnerEntity, "LesVypoc", &TUkolyZalesneni::DeclareProperties)

// ---- task lists of storeys ----

LHP_IMPLEMENT_CLASS(TUkolyMN, TSeznamovaMnozina, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TUkolyTezbyMN, TUkolyMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TUkolyTVMN, TUkolyMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TUkolyTVDo40MN, TUkolyMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TUkolyTVNad40MN, TUkolyMN, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TUkolyProrezMN, TUkolyMN, "LesVypoc", nullptr)

TUkoly* TUkolyMN::NovyUkol(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // The new element has to be created before GetAktualniPrvek is read, so that the pointer
    // refers to this row and not to an earlier one.
    SetNovyPrvekVzdy(JmenoUkolu(odd, dil, por, sk, etaz));
    auto* r = static_cast<TUkoly*>(GetAktualniPrvek());
    // Only the digits of each organisational level are kept, so "S12" is stored as 12.
    r->NSprava = CisloZCislic(por.GetORG_UROVEN1());
    r->NRevir = CisloZCislic(por.GetORG_UROVEN2());
    r->NOdd = odd.FODD;
    r->NDil = dil.FDIL;
    r->NPor = por.FPOR;
    r->NPSK = sk.FPSK;
    r->NEtaz = etaz.FETAZ;
    r->NPSK_P = sk.GetPlocha();
    r->NVEK = etaz.FVEK;
    r->NPROC_HS = etaz.GetPROC_HS();
    r->NZAS_CEL = etaz.GetEtaz_ZAS_CELK();
    return r;
}

// Thinning is planned when its area exceeds 0.001 or its volume is positive. The small threshold
// makes a negligible floating-point area count as zero.
bool TUkolyMN::MaProbirku(TEtaz& etaz)
{
    return etaz.FTV_P > 0.001 || etaz.GetEtaz_TV() > 0;
}

TUkoly* TUkolyMN::Prorezavka(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // The negated comparison also rejects NaN, which a plain "<= 0.001" test would let through.
    if (!(etaz.FPRO_P > 0.001))
        return nullptr;
    TUkoly* r = NovyUkol(odd, dil, por, sk, etaz);
    // Total area is the number of passes times the area per pass; for example, 2 × 1.5 gives 3.0.
    // A cleaning carries no timber volume, so the volume is set to 0.
    r->NPlochaTezby = etaz.FPRO_POC * etaz.FPRO_P;
    r->NObjemTezby = 0;
    r->NNalehavost = CisloZCislic(etaz.FPRO_NAL);
    r->NNasobnost = etaz.FPRO_POC;
    return r;
}

TUkoly* TUkolyMN::Probirka(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    if (!MaProbirku(etaz))
        return nullptr;
    TUkoly* r = NovyUkol(odd, dil, por, sk, etaz);
    // Same formula as for cleaning, except that the volume comes from the storey's thinning
    // volume.
    r->NPlochaTezby = etaz.FTV_POC * etaz.FTV_P;
    r->NObjemTezby = etaz.GetEtaz_TV();
    r->NNalehavost = CisloZCislic(etaz.FTV_NAL);
    r->NNasobnost = etaz.FTV_POC;
    return r;
}

// The column order must match the value order in Zaznamy, because the two lists are paired by
// position. DalsiSloupec 1 appends a TEXT column and 2 appends a ZASAH column; any other value
// adds neither.
std::vector<TPoleSouhrnu> TUkolyMN::PoleTabulky() const
{
    std::vector<TPoleSouhrnu> pole{{"SPRAVA", FieldType::Integer, 0},     {"REVIR", FieldType::Integer, 0},
                                   {"ODD", FieldType::Integer, 0},        {"DIL", FieldType::String, 1},
                                   {"POR", FieldType::String, 1},         {"PSK", FieldType::String, 15},
                                   {"ETAZ", FieldType::String, 4},        {"ID", FieldType::Integer, 0},
                                   {"VEK", FieldType::Integer, 0},        {"PSK_P", FieldType::Float, 0},
                                   {"ZAS_CEL", FieldType::Integer, 0},    {"PROC_HS", FieldType::Integer, 0},
                                   {"PLOCHA_TEZ", FieldType::Float, 0},   {"OBJEM_TEZ", FieldType::Integer, 0},
                                   {"NALEHAVOST", FieldType::Integer, 0}, {"NASOBNOST", FieldType::Integer, 0}};
    if (DalsiSloupec() == 1)
        pole.push_back({"TEXT", FieldType::String, 255});
    else if (DalsiSloupec() == 2)
        pole.push_back({"ZASAH", FieldType::String, 12});
    return pole;
}

// Each task row produces exactly one record. Its ID comes from DalsiID at the moment the record is
// built, not from the row.
std::vector<std::vector<QVariant>> TUkolyMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TUkoly*>(radek);
    std::vector<QVariant> z{r->NSprava,      r->NRevir,      r->NOdd,        r->NDil,      r->NPor,     r->NPSK,
                            r->NEtaz,        DalsiID(),      r->NVEK,        r->NPSK_P,    r->NZAS_CEL, r->NPROC_HS,
                            r->NPlochaTezby, r->NObjemTezby, r->NNalehavost, r->NNasobnost};
    if (DalsiSloupec() == 1)
        z.push_back(r->NText);
    else if (DalsiSloupec() == 2)
        z.push_back(r->NTypZasahu);
    return {z};
}

void TUkolyTezbyMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    const int32_t objem = etaz.GetEtaz_TO();
    // A storey enters the felling list if it has a positive age and GetMusiBytMZD holds, or if its
    // felling volume is positive. That means a storey with zero volume can still get a row.
    if (!((etaz.FVEK > 0 && etaz.GetMusiBytMZD()) || objem > 0))
        return;
    TUkoly* r = NovyUkol(odd, dil, por, sk, etaz);
    // The felling area is taken as it is and the multiplicity is fixed at 1. This differs from the
    // thinning and cleaning rows, where the area is multiplied by the number of passes.
    r->NPlochaTezby = etaz.FTO_P;
    r->NObjemTezby = objem;
    r->NNalehavost = CisloZCislic(etaz.FTO_NAL);
    r->NNasobnost = 1;
    r->NText = sk.FPSK_TEXT;
}

void TUkolyTVMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // One storey can produce two rows here, a cleaning and a thinning. Each row is labelled with
    // its own intervention type so the two can be told apart.
    if (TUkoly* r = Prorezavka(odd, dil, por, sk, etaz))
        r->NTypZasahu = QString::fromUtf8("Prořezavka");
    if (TUkoly* r = Probirka(odd, dil, por, sk, etaz))
        r->NTypZasahu = QString::fromUtf8("Těž.vych.");
}

void TUkolyTVDo40MN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // Age 40 itself belongs here, and TUkolyTVNad40MN takes only ages above 40, so each age falls
    // into exactly one of the two lists. MaProbirku still decides whether a row is made at all.
    if (etaz.FVEK <= 40)
        Probirka(odd, dil, por, sk, etaz);
}

void TUkolyTVNad40MN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    if (etaz.FVEK > 40)
        Probirka(odd, dil, por, sk, etaz);
}

void TUkolyProrezMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // No intervention type is set, so the ZASAH column, if present, stays empty for these rows.
    Prorezavka(odd, dil, por, sk, etaz);
}

// ---- afforestation ----

LHP_IMPLEMENT_CLASS(TUkolyZalesneniMN, TSeznamovaMnozina, "LesVypoc", nullptr)

TUkolyZalesneniMN::TUkolyZalesneniMN() : TSeznamovaMnozina(TUkolyZalesneni::StaticClass(), QStringLiteral("UkolyZales"))
{
}

void TUkolyZalesneniMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // The list is dereferenced without a check, so GetZalesneniMN must return a set. An empty set
    // adds no rows.
    TZalesneniMN* zalesneni = etaz.GetZalesneniMN();
    for (int32_t i = 0; i < zalesneni->GetCount(); ++i) {
        auto* z = static_cast<TZalesneni*>(zalesneni->Get(i));
        // Each afforestation entry gets its own row. All rows for one storey share this name and
        // differ only in the species fields taken from z.
        SetNovyPrvekVzdy(JmenoUkolu(odd, dil, por, sk, etaz));
        auto* r = static_cast<TUkolyZalesneni*>(GetAktualniPrvek());
        r->NOrg_Ur1 = CisloZCislic(por.GetORG_UROVEN1());
        r->NOrg_Ur2 = CisloZCislic(por.GetORG_UROVEN2());
        r->NOdd = odd.FODD;
        r->NDil = dil.FDIL;
        r->NPor = por.FPOR;
        r->NPSK = sk.FPSK;
        r->NEtaz = etaz.FETAZ;
        r->NPSK_P = sk.GetPlocha();
        r->NStareOzn = sk.FStareOzn;
        r->NZAL_DRUH = etaz.FZAL_DRUH;
        r->NZAL_DR = z->FZAL_DR;
        r->NZAL_P = z->FZAL_P;
        r->NZAL_DR_P = z->FZAL_DR_P;
        r->NHS = etaz.FHS;
        r->NLES_OBL = por.FLES_OBL;
        r->NLES_PODOBL = por.FLES_PODOBL;
        r->NLT = sk.FLT;
        // The target stand type is held as a number and stored as text, to fit the String property
        // and the 5-character CIL_HS column.
        r->NCIL_HS = QString::number(sk.FCIL_HS);
        r->NLVS = sk.FLVS;
        r->NMZD = etaz.GetMZDi();
    }
}

// These fields pair by position with the values returned by Zaznamy. The string lengths set the
// column widths; for example, StareOzn is 20 characters.
std::vector<TPoleSouhrnu> TUkolyZalesneniMN::PoleTabulky() const
{
    return {
        {"Org_Ur1", FieldType::Integer, 0},   {"Org_Ur2", FieldType::Integer, 0}, {"ODD", FieldType::Integer, 0},
        {"DIL", FieldType::String, 1},        {"POR", FieldType::String, 1},      {"PSK", FieldType::String, 15},
        {"ETAZ", FieldType::String, 4},       {"PSK_P", FieldType::Float, 0},     {"StareOzn", FieldType::String, 20},
        {"ZAL_DRUH", FieldType::String, 2},   {"ZAL_DR", FieldType::String, 4},   {"ZAL_P", FieldType::Float, 0},
        {"ZAL_DR_P", FieldType::Integer, 0},  {"HS", FieldType::String, 5},       {"NLES_OBL", FieldType::String, 5},
        {"LES_PODOBL", FieldType::String, 6}, {"LT", FieldType::String, 5},       {"CIL_HS", FieldType::String, 5},
        {"LVS", FieldType::Integer, 0},       {"MZD", FieldType::Integer, 0}};
}

std::vector<std::vector<QVariant>> TUkolyZalesneniMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TUkolyZalesneni*>(radek);
    return {{r->NOrg_Ur1, r->NOrg_Ur2,    r->NOdd,      r->NDil,    r->NPor,   r->NPSK,      r->NEtaz,
             r->NPSK_P,   r->NStareOzn,   r->NZAL_DRUH, r->NZAL_DR, r->NZAL_P, r->NZAL_DR_P, r->NHS,
             r->NLES_OBL, r->NLES_PODOBL, r->NLT,       r->NCIL_HS, r->NLVS,   r->NMZD}};
}

// ---- the unit's properties ----

TSouhrnnaMnozina* VytvorSouhrnUkolu(const char* vlastnost)
{
    // Maps each property name to a function that creates its set. Captureless lambdas convert to
    // these plain function pointers.
    struct Tvurce {
        const char* vlastnost;
        TSouhrnnaMnozina* (*nova)();
    };
    // Built once, as a function-local static, and then shared by every later call.
    static const Tvurce kTvurci[] = {
        {"LUkolyTezby", []() -> TSouhrnnaMnozina* { return new TUkolyTezbyMN; }},
        {"LUkolyTV", []() -> TSouhrnnaMnozina* { return new TUkolyTVMN; }},
        {"LUkolyTVDo40", []() -> TSouhrnnaMnozina* { return new TUkolyTVDo40MN; }},
        {"LUkolyTVNad40", []() -> TSouhrnnaMnozina* { return new TUkolyTVNad40MN; }},
        {"LUkolyProrez", []() -> TSouhrnnaMnozina* { return new TUkolyProrezMN; }},
        {"LUkolyZalesneni", []() -> TSouhrnnaMnozina* { return new TUkolyZalesneniMN; }},
    };
    for (const Tvurce& t : kTvurci)
        if (std::strcmp(t.vlastnost, vlastnost) == 0)
            return t.nova();
    // nullptr means the name is not one of these six, which tells VytvorSouhrn to try its next
    // candidate.
    return nullptr;
}
