// The storey, category and organisation summaries of a forest unit.
#include "forest_unit/LesVypocKategorie.h"

#include "model/E_LesOdd.h"
#include "platform/Dataset.h"
#include "platform/Exception.h"

#include <cstring>

namespace {

using lhp::FieldType;

// Zero-pads a number on the left. Nula(7, 4) gives "0007", while Nula(12345, 4) stays "12345"
// because padding never cuts.
QString Nula(int32_t n, int sirka)
{
    return DoplnZleva(QString::number(n), QLatin1Char('0'), sirka);
}

// An organisation level as a whole number: blanks removed, "0" when nothing
// remains; a text that is no whole number raises EConvertError.
int32_t CeleCisloUrovne(const QString& uroven)
{
    // Example: " 1 2" becomes "12" and then the number 12.
    QString s = uroven;
    s.remove(QLatin1Char(' '));
    if (s.isEmpty())
        s = QStringLiteral("0");
    bool ok = false;
    const int32_t n = s.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(s));
    return n;
}

// Calls f once for each stand of each part of the compartment, in collection order, passing the
// part along. The static_casts assume the part and stand collections hold only TDilec and TPorost.
template <class F>
void ProPorosty(TOddeleni& odd, F&& f)
{
    TDilecMN* dilce = odd.GetDilecMN();
    for (int32_t d = 0; d < dilce->GetCount(); ++d) {
        auto* dil = static_cast<TDilec*>(dilce->Get(d));
        TPorostMN* porosty = dil->GetPorostMN();
        for (int32_t p = 0; p < porosty->GetCount(); ++p)
            f(*dil, *static_cast<TPorost*>(porosty->Get(p)));
    }
}

// These are the five key fields shared by the storey tables. Each PoleTabulky splices them in at
// its own position, and its Zaznamy must list values in that same order.
const std::vector<TPoleSouhrnu> kKlicEtaze = {{"ODD", FieldType::Integer, 0},
                                              {"DIL", FieldType::String, 1},
                                              {"POR", FieldType::String, 1},
                                              {"PSK", FieldType::String, 15},
                                              {"ETAZ", FieldType::String, 4}};

}  // namespace

// ---- rows ----

QString TEtazeDleKtgHS::GetNhsNktg()
{
    // Fixed-width key: NKtg "10", NHS "123" and NOdd 7 give "10 " + "     123" + "0007", followed
    // by DIL, POR, PSK and ETAZ unpadded. The category is padded on the right, the HS on the left.
    return DoplnZprava(NKtg, QLatin1Char(' '), 3) + DoplnZleva(NHS, QLatin1Char(' '), 8) + Nula(NOdd, 4) + NDil + NPor +
           NPSK + NEtaz;
}

void TEtazeDleKtgHS::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TEtazeDleKtgHS;
    p.Add("NHS", TypeInfos::String).Field<&M::NHS>();
    p.Add("NKtg", TypeInfos::String).Field<&M::NKtg>();
    p.Add("NhsNktg", TypeInfos::String).Read<&M::GetNhsNktg>().NotStored();
}
LHP_IMPLEMENT_CLASS(TEtazeDleKtgHS, TSeznEtazi, "LesVypoc", &TEtazeDleKtgHS::DeclareProperties)

QString TEtazeDleReviruHS::GetNhsNRevir()
{
    // Administration and district are each right-aligned in 3, and the HS in 8, before the
    // zero-padded compartment. For example, "1", "12" and "5" give "  1 12       5" and then
    // "0007…".
    return DoplnZleva(NSprava, QLatin1Char(' '), 3) + DoplnZleva(NRevir, QLatin1Char(' '), 3) +
           DoplnZleva(NHS, QLatin1Char(' '), 8) + Nula(NOdd, 4) + NDil + NPor + NPSK + NEtaz;
}

void TEtazeDleReviruHS::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TEtazeDleReviruHS;
    p.Add("NHS", TypeInfos::String).Field<&M::NHS>();
    p.Add("NRevir", TypeInfos::String).Field<&M::NRevir>();
    p.Add("NSprava", TypeInfos::String).Field<&M::NSprava>();
    p.Add("NhsNRevir", TypeInfos::String).Read<&M::GetNhsNRevir>().NotStored();
}
LHP_IMPLEMENT_CLASS(TEtazeDleReviruHS, TSeznEtazi, "LesVypoc", &TEtazeDleReviruHS::DeclareProperties)

void TProbirkyVEtazich::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("NPlochaProb", TypeInfos::Double).Field<&TProbirkyVEtazich::NPlochaProb>();
}
LHP_IMPLEMENT_CLASS(TProbirkyVEtazich, TSeznEtazi, "LesVypoc", &TProbirkyVEtazich::DeclareProperties)

QString TOddeleniPoOrgUrovnich::GetORG1ORG2ODD()
{
    // Example: levels 1 and 2 with compartment 7 give "000100020007".
    return Nula(NORG_UROVEN1, 4) + Nula(NORG_UROVEN2, 4) + Nula(NOdd, 4);
}

void TOddeleniPoOrgUrovnich::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TOddeleniPoOrgUrovnich;
    p.Add("NOdd", TypeInfos::Integer).Field<&M::NOdd>();
    p.Add("NORG_UROVEN1", TypeInfos::Integer).Field<&M::NORG_UROVEN1>();
    p.Add("NORG_UROVEN2", TypeInfos::Integer).Field<&M::NORG_UROVEN2>();
    p.Add("NPorostniPuda", TypeInfos::Double).Field<&M::NPorostniPuda>();
    p.Add("NPlBezlesi", TypeInfos::Double).Field<&M::NPlBezlesi>();
    p.Add("NLesniPuda", TypeInfos::Double).Field<&M::NLesniPuda>();
    p.Add("NPlJinePoz", TypeInfos::Double).Field<&M::NPlJinePoz>();
    p.Add("NPlPUPFL", TypeInfos::Double).Field<&M::NPlPUPFL>();
    p.Add("NPlOstatni", TypeInfos::Double).Field<&M::NPlOstatni>();
    p.Add("NPlCelk", TypeInfos::Double).Field<&M::NPlCelk>();
    // ORG1ORG2ODD is computed on read from the three integers and is not stored.
    p.Add("ORG1ORG2ODD", TypeInfos::String).Read<&M::GetORG1ORG2ODD>().NotStored();
}
LHP_IMPLEMENT_CLASS(TOddeleniPoOrgUrovnich, TOwnerEntity, "LesVypoc", &TOddeleniPoOrgUrovnich::DeclareProperties)

void TPorostyPoKategoriich::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPorostyPoKategoriich;
    p.Add("NKategorie", TypeInfos::String).Field<&M::NKategorie>();
    p.Add("NOdd", TypeInfos::Integer).Field<&M::NOdd>();
    p.Add("NDil", TypeInfos::String).Field<&M::NDil>();
    p.Add("NPor", TypeInfos::String).Field<&M::NPor>();
    p.Add("NPlocha", TypeInfos::Double).Field<&M::NPlocha>();
    p.Add("NPrekryv", TypeInfos::Double).Field<&M::NPrekryv>();
}
LHP_IMPLEMENT_CLASS(TPorostyPoKategoriich, TOwnerEntity, "LesVypoc", &TPorostyPoKategoriich::DeclareProperties)

void TPorostyPoKategoriichBzlJP::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPorostyPoKategoriichBzlJP;
    p.Add("NKategorie", TypeInfos::String).Field<&M::NKategorie>();
    p.Add("NOdd", TypeInfos::Integer).Field<&M::NOdd>();
    p.Add("NDil", TypeInfos::String).Field<&M::NDil>();
    p.Add("NPor", TypeInfos::String).Field<&M::NPor>();
    p.Add("NPlochaPorostni", TypeInfos::Double).Field<&M::NPlochaPorostni>();
    p.Add("NPlochaBZL", TypeInfos::Double).Field<&M::NPlochaBZL>();
    p.Add("NPlochaJP", TypeInfos::Double).Field<&M::NPlochaJP>();
    p.Add("NPlochaPUPFL", TypeInfos::Double).Field<&M::NPlochaPUPFL>();
    p.Add("NPrekryvPorostni", TypeInfos::Double).Field<&M::NPrekryvPorostni>();
    p.Add("NPrekryvBZL", TypeInfos::Double).Field<&M::NPrekryvBZL>();
    p.Add("NPrekryvJP", TypeInfos::Double).Field<&M::NPrekryvJP>();
    p.Add("NPrekryvPUPFL", TypeInfos::Double).Field<&M::NPrekryvPUPFL>();
}
LHP_IMPLEMENT_CLASS(TPorostyPoKategoriichBzlJP, TOwnerEntity, "LesVypoc",
                    &TPorostyPoKategoriichBzlJP::DeclareProperties)

double TPrirustyPoHS_ZvlSt_Ktg::GetNPrumVek()
{
    // Area-weighted mean age: NSumVek holds reduced area times age, so 150 over NPrPlo 3 gives 50.
    // Below 0.002 of area the result is 0 rather than a quotient by a near-zero area.
    return NPrPlo >= 0.002 ? NSumVek / NPrPlo : 0;
}

QString TPrirustyPoHS_ZvlSt_Ktg::GetKtgZvlStHs()
{
    // Each part is zero-padded on the left: category and management set to 15, HS to 8. Pripocti
    // always leaves the management set empty, so that part is 15 zeros.
    return DoplnZleva(NKtg, QLatin1Char('0'), 15) + DoplnZleva(NZvlSt, QLatin1Char('0'), 15) +
           DoplnZleva(NHS, QLatin1Char('0'), 8);
}

void TPrirustyPoHS_ZvlSt_Ktg::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TPrirustyPoHS_ZvlSt_Ktg;
    p.Add("NHS", TypeInfos::String).Field<&M::NHS>();
    p.Add("NZvlSt", TypeInfos::String).Field<&M::NZvlSt>();
    p.Add("NKtg", TypeInfos::String).Field<&M::NKtg>();
    p.Add("NCPP", TypeInfos::Double).Field<&M::NCPP>();
    p.Add("NPMP", TypeInfos::Double).Field<&M::NPMP>();
    p.Add("NCBP", TypeInfos::Double).Field<&M::NCBP>();
    p.Add("NPrPlo", TypeInfos::Double).Field<&M::NPrPlo>();
    p.Add("NSumVek", TypeInfos::Double).Field<&M::NSumVek>();
    p.Add("NPrumVek", TypeInfos::Double).Read<&M::GetNPrumVek>().NotStored();
    p.Add("KtgZvlStHs", TypeInfos::String).Read<&M::GetKtgZvlStHs>().NotStored();
}
LHP_IMPLEMENT_CLASS(TPrirustyPoHS_ZvlSt_Ktg, TOwnerEntity, "LesVypoc", &TPrirustyPoHS_ZvlSt_Ktg::DeclareProperties)

// ---- storeys by category, by district, with cleaning or thinning ----

LHP_IMPLEMENT_CLASS(TSeznamEtaziBezID, TSeznamovaMnozina, "LesVypoc", nullptr)
LHP_IMPLEMENT_CLASS(TEtazeDleKtgHSMN, TSeznamEtaziBezID, "LesVypoc", nullptr)

TEtazeDleKtgHSMN::TEtazeDleKtgHSMN() : TSeznamEtaziBezID(TEtazeDleKtgHS::StaticClass(), QStringLiteral("EtKtgHS")) {}

void TEtazeDleKtgHSMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    // NovyRadek of the base list supplies the row. Only the category (with overlapping
    // categories), HS, storey share and the group's area are filled here.
    auto* r = static_cast<TEtazeDleKtgHS*>(NovyRadek(odd, dil, por, sk, etaz));
    r->NKtg = por.GetKategorie1Mn()->GetKategorieVcetnePrekryvu();
    r->NHS = etaz.FHS;
    r->NEtaz_PP1 = etaz.FETAZ_PP;
    r->NPSK_P = sk.GetPlocha();
}

std::vector<TPoleSouhrnu> TEtazeDleKtgHSMN::PoleTabulky() const
{
    // The field order KTG, HS, the five key fields, then ETAZ_PP must match the order of values in
    // Zaznamy below, since DoTabulky pairs them by position.
    std::vector<TPoleSouhrnu> pole{{"KTG", FieldType::String, 16}, {"HS", FieldType::String, 6}};
    pole.insert(pole.end(), kKlicEtaze.begin(), kKlicEtaze.end());
    pole.push_back({"ETAZ_PP", FieldType::Float, 0});
    return pole;
}

std::vector<std::vector<QVariant>> TEtazeDleKtgHSMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TEtazeDleKtgHS*>(radek);
    // Eight values, in the field order of PoleTabulky.
    return {{r->NKtg, r->NHS, r->NOdd, r->NDil, r->NPor, r->NPSK, r->NEtaz, r->NEtaz_PP1}};
}

LHP_IMPLEMENT_CLASS(TEtazeDleReviruHSMN, TSeznamEtaziBezID, "LesVypoc", nullptr)

TEtazeDleReviruHSMN::TEtazeDleReviruHSMN()
    : TSeznamEtaziBezID(TEtazeDleReviruHS::StaticClass(), QStringLiteral("EtRevirHS"))
{
}

void TEtazeDleReviruHSMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    auto* r = static_cast<TEtazeDleReviruHS*>(NovyRadek(odd, dil, por, sk, etaz));
    r->NSprava = por.GetORG_UROVEN1();
    r->NRevir = por.GetORG_UROVEN2();
    r->NHS = etaz.FHS;
    r->NEtaz_PP1 = etaz.FETAZ_PP;
    r->NPSK_P = sk.GetPlocha();
}

std::vector<TPoleSouhrnu> TEtazeDleReviruHSMN::PoleTabulky() const
{
    std::vector<TPoleSouhrnu> pole{{"REVIR", FieldType::String, 16}, {"HS", FieldType::String, 6}};
    pole.insert(pole.end(), kKlicEtaze.begin(), kKlicEtaze.end());
    pole.push_back({"ETAZ_PP", FieldType::Float, 0});
    return pole;
}

std::vector<std::vector<QVariant>> TEtazeDleReviruHSMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TEtazeDleReviruHS*>(radek);
    // The REVIR field joins administration and district with a blank, so "1" and "12" give "1 12",
    // in a 16-character field.
    return {{r->NSprava + QLatin1Char(' ') + r->NRevir, r->NHS, r->NOdd, r->NDil, r->NPor, r->NPSK, r->NEtaz,
             r->NEtaz_PP1}};
}

void TProbirkyVEtazichMN::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TProbirkyVEtazichMN;
    // The thinning type is not stored; VytvorSouhrnKategorii sets it right after making the set.
    p.Add("TypProbirkyVEtazich", TypeInfo_TTypProbirkyVEtazich)
        .Read<&M::GetTypProbirkyVEtazich>()
        .Write<&M::SetTypProbirkyVEtazich>()
        .NotStored();
}
LHP_IMPLEMENT_CLASS(TProbirkyVEtazichMN, TSeznamEtaziBezID, "LesVypoc", &TProbirkyVEtazichMN::DeclareProperties)

TProbirkyVEtazichMN::TProbirkyVEtazichMN()
    : TSeznamEtaziBezID(TProbirkyVEtazich::StaticClass(), QStringLiteral("ProbVEt"))
{
}

bool TProbirkyVEtazichMN::Bere(TEtaz& etaz) const
{
    // Blanks are removed from the urgency before comparing, so " 1" and "1 " count as urgency 1,
    // while "11" does not.
    auto nalehave = [](QString nal) { return nal.remove(QLatin1Char(' ')) == QLatin1String("1"); };
    // A storey qualifies with a planned area above 0.005 or any positive count. Cleaning uses the
    // PRO fields, thinning the TV fields.
    const bool prorezavka = etaz.FPRO_P > 0.005 || etaz.FPRO_POC > 0;
    const bool probirka = etaz.FTV_P > 0.005 || etaz.FTV_POC > 0;
    switch (FTyp) {
        case PlanovaneProrezavky:
            return prorezavka;
        case PlanovaneProrezavkyNal1:
            return prorezavka && nalehave(etaz.FPRO_NAL);
        case ProbirkaDo40:
            // Age 40 belongs to the "up to 40" types; 41 and older belong to the "over 40" ones.
            return probirka && etaz.FVEK <= 40;
        case ProbirkaDo40Nal1:
            return probirka && etaz.FVEK <= 40 && nalehave(etaz.FTV_NAL);
        case ProbirkaNad40:
            return probirka && etaz.FVEK > 40;
        case ProbirkaNad40Nal1:
            return probirka && etaz.FVEK > 40 && nalehave(etaz.FTV_NAL);
    }
    // Reached only for a type value outside the six cases, and such a type takes no storey.
    return false;
}

void TProbirkyVEtazichMN::PridejEtaz(TOddeleni& odd, TDilec& dil, TPorost& por, TPorostniSkupina& sk, TEtaz& etaz)
{
    if (!Bere(etaz))
        return;
    auto* r = static_cast<TProbirkyVEtazich*>(NovyRadek(odd, dil, por, sk, etaz));
    // Relies on the two cleaning types coming first in the enumeration: they record the cleaning
    // area FPRO_P, and every later type records the thinning area FTV_P.
    r->NPlochaProb = FTyp <= PlanovaneProrezavkyNal1 ? etaz.FPRO_P : etaz.FTV_P;
    r->NPSK_P = sk.GetPlocha();
}

QString TProbirkyVEtazichMN::JmenoZapisovace() const
{
    // The table names follow the order of the type enumeration, the same order as the property
    // names in VytvorSouhrnKategorii.
    static const char* const kTabulky[] = {"Pror.db", "ProrNal.db", "Do40.db", "Do40Nal.db", "Nad40.db", "Nad40Nal.db"};
    // A type written from outside the enumeration takes no storey and has
    // no label of its own.
    return FTyp < std::size(kTabulky) ? QString::fromLatin1(kTabulky[FTyp]) : QString();
}

std::vector<TPoleSouhrnu> TProbirkyVEtazichMN::PoleTabulky() const
{
    std::vector<TPoleSouhrnu> pole = kKlicEtaze;
    // Seven fields: the storey key, then the thinning area and the group's area.
    pole.insert(pole.end(), {{"PLOPROB", FieldType::Float, 0}, {"PLOPSK", FieldType::Float, 0}});
    return pole;
}

std::vector<std::vector<QVariant>> TProbirkyVEtazichMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TProbirkyVEtazich*>(radek);
    return {{r->NOdd, r->NDil, r->NPor, r->NPSK, r->NEtaz, r->NPlochaProb, r->NPSK_P}};
}

// ---- compartments by organisation level ----

LHP_IMPLEMENT_CLASS(TOddeleniPoOrgUrovnichMN, TSouhrnnaMnozina, "LesVypoc", nullptr)

TOddeleniPoOrgUrovnichMN::TOddeleniPoOrgUrovnichMN()
    : TSouhrnnaMnozina(TOddeleniPoOrgUrovnich::StaticClass(), QStringLiteral("OddOrgUr"))
{
}

void TOddeleniPoOrgUrovnichMN::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    // One row per pair of organisation levels and compartment; the stands of a compartment with
    // the same levels add into the same row.
    ProPorosty(odd, [&](TDilec&, TPorost& por) {
        const QString u1 = por.GetORG_UROVEN1();
        const QString u2 = por.GetORG_UROVEN2();
        // Example: levels "1" and "2" with compartment 7 give the key "--1" + "-2" + "---7", that
        // is "--1-2---7".
        const QString klic = DoplnZleva(u1, QLatin1Char('-'), 3) + DoplnZleva(u2, QLatin1Char('-'), 2) +
                             DoplnZleva(QString::number(odd.FODD), QLatin1Char('-'), 4);
        auto* r = static_cast<TOddeleniPoOrgUrovnich*>(RadekProKlic(klic));
        r->NOdd = odd.FODD;
        // CeleCisloUrovne throws EConvertError for a level that is no whole number. By then the
        // row for the key already exists, and the stands walked before it stay added.
        r->NORG_UROVEN1 = CeleCisloUrovne(u1);
        r->NORG_UROVEN2 = CeleCisloUrovne(u2);
        r->NPorostniPuda += por.GetPorostniPuda();
        r->NPlBezlesi += por.GetPlochaBEZLESI();
        r->NLesniPuda += por.GetPlochaLesnichPozemku();
        r->NPlJinePoz += por.GetPlochaJinychPozemku();
        const double pupfl = por.GetPlochaPUPFL();
        const double ostatni = por.GetPlochaOSTATNI();
        r->NPlPUPFL += pupfl;
        r->NPlOstatni += ostatni;
        // The total is the PUPFL area plus the other area only. The stand-soil, bare-land,
        // forest-land and other-land figures are summed separately and are not part of it.
        r->NPlCelk += pupfl + ostatni;
    });
}

std::vector<TPoleSouhrnu> TOddeleniPoOrgUrovnichMN::PoleTabulky() const
{
    // Ten fields, in the order in which Zaznamy lists its values.
    return {{"ORG_UR1", FieldType::Integer, 0}, {"ORG_UR2", FieldType::Integer, 0}, {"ODD", FieldType::Integer, 0},
            {"PORPUDA", FieldType::Float, 0},   {"PLBZL", FieldType::Float, 0},     {"LESPUDA", FieldType::Float, 0},
            {"PLJINE", FieldType::Float, 0},    {"PLPUPFL", FieldType::Float, 0},   {"PLOST", FieldType::Float, 0},
            {"PLCElK", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TOddeleniPoOrgUrovnichMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TOddeleniPoOrgUrovnich*>(radek);
    return {{r->NORG_UROVEN1, r->NORG_UROVEN2, r->NOdd, r->NPorostniPuda, r->NPlBezlesi, r->NLesniPuda, r->NPlJinePoz,
             r->NPlPUPFL, r->NPlOstatni, r->NPlCelk}};
}

QString TOddeleniPoOrgUrovnichMN::TextZaznamu(TElement* radek)
{
    auto* r = static_cast<TOddeleniPoOrgUrovnich*>(radek);
    // The progress text shows both levels and the compartment, for example "1 2 7".
    return QString::number(r->NORG_UROVEN1) + QLatin1Char(' ') + QString::number(r->NORG_UROVEN2) + QLatin1Char(' ') +
           QString::number(r->NOdd);
}

// ---- stands by category ----

LHP_IMPLEMENT_CLASS(TPorostyPoKategoriichZaklad, TSouhrnnaMnozina, "LesVypoc", nullptr)

void TPorostyPoKategoriichZaklad::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    ProPorosty(odd, [&](TDilec& dil, TPorost& por) {
        TKategorie1MN* kategorie = por.GetKategorie1Mn();
        // A stand without categories gets one row named "BezKateg" with category "0", and its
        // areas are left unset.
        if (kategorie->GetCount() == 0) {
            SetNovyPrvekVzdy(QStringLiteral("BezKateg"));
            NaplnRadek(GetAktualniPrvek(), QStringLiteral("0"), odd, dil, por, false, true);
            return;
        }
        for (int32_t i = 0; i < kategorie->GetCount(); ++i) {
            const QString k = static_cast<TKategorie1*>(kategorie->Get(i))->FKATEGORIE;
            // Example: category "10", ODD 7, DIL "A" and POR "1" give the name "10-" + "---7" +
            // "A-" + "1-". Rows here are made through SetNovyPrvekVzdy, not through RadekProKlic.
            SetNovyPrvekVzdy(DoplnZprava(k, QLatin1Char('-'), 3) +
                             DoplnZleva(QString::number(odd.FODD), QLatin1Char('-'), 4) +
                             DoplnZprava(dil.FDIL, QLatin1Char('-'), 2) + DoplnZprava(por.FPOR, QLatin1Char('-'), 2));
            // The first category of a stand (i == 0) carries the stand's area; every later one is
            // marked as an overlap.
            NaplnRadek(GetAktualniPrvek(), k, odd, dil, por, i == 0, false);
        }
    });
}

// The base fills nothing, so its rows keep only their names; the two derived sets supply the
// fields.
void TPorostyPoKategoriichZaklad::NaplnRadek(TElement* /*radek*/, const QString& /*kategorie*/, TOddeleni& /*odd*/,
                                             TDilec& /*dil*/, TPorost& /*por*/, bool /*prvni*/, bool /*bezKategorie*/)
{
}

LHP_IMPLEMENT_CLASS(TPorostyPoKategoriichMN, TPorostyPoKategoriichZaklad, "LesVypoc", nullptr)

TPorostyPoKategoriichMN::TPorostyPoKategoriichMN()
    : TPorostyPoKategoriichZaklad(TPorostyPoKategoriich::StaticClass(), QStringLiteral("PorPoKtg"))
{
}

void TPorostyPoKategoriichMN::NaplnRadek(TElement* radek, const QString& kategorie, TOddeleni& odd, TDilec& dil,
                                         TPorost& por, bool prvni, bool bezKategorie)
{
    auto* r = static_cast<TPorostyPoKategoriich*>(radek);
    r->NKategorie = kategorie;
    r->NOdd = odd.FODD;
    r->NDil = dil.FDIL;
    r->NPor = por.FPOR;
    // A row without a category leaves both area fields at their defaults.
    if (bezKategorie)
        return;
    (prvni ? r->NPlocha : r->NPrekryv) = por.GetPlochaPUPFL();
}

std::vector<TPoleSouhrnu> TPorostyPoKategoriichMN::PoleTabulky() const
{
    return {{"KATEG", FieldType::String, 4}, {"ODD", FieldType::Integer, 0},  {"DIL", FieldType::String, 1},
            {"POR", FieldType::String, 1},   {"PLOCHA", FieldType::Float, 0}, {"PREKRYV", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPorostyPoKategoriichMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPorostyPoKategoriich*>(radek);
    // The area of an overlapping category stays empty, not 0.
    const QVariant plocha = r->NPrekryv < 0.005 ? QVariant(r->NPlocha) : QVariant();
    // Example: a first-category row has NPrekryv 0 and writes PLOCHA, while an overlap row with
    // NPrekryv 3.2 leaves PLOCHA empty. An overlap row whose stand area is under 0.005 writes
    // PLOCHA as its NPlocha, which is 0.
    return {{r->NKategorie, r->NOdd, r->NDil, r->NPor, plocha, r->NPrekryv}};
}

QString TPorostyPoKategoriichMN::TextZaznamu(TElement* radek)
{
    auto* r = static_cast<TPorostyPoKategoriich*>(radek);
    return r->NKategorie + QLatin1Char(' ') + QString::number(r->NOdd) + QLatin1Char(' ') + r->NDil + QLatin1Char(' ') +
           r->NPor;
}

LHP_IMPLEMENT_CLASS(TPorostyPoKategoriichBzlJpMN, TPorostyPoKategoriichZaklad, "LesVypoc", nullptr)

TPorostyPoKategoriichBzlJpMN::TPorostyPoKategoriichBzlJpMN()
    : TPorostyPoKategoriichZaklad(TPorostyPoKategoriichBzlJP::StaticClass(), QStringLiteral("PorPoKtgBzlJp"))
{
}

void TPorostyPoKategoriichBzlJpMN::NaplnRadek(TElement* radek, const QString& kategorie, TOddeleni& odd, TDilec& dil,
                                              TPorost& por, bool prvni, bool bezKategorie)
{
    auto* r = static_cast<TPorostyPoKategoriichBzlJP*>(radek);
    r->NKategorie = kategorie;
    r->NOdd = odd.FODD;
    r->NDil = dil.FDIL;
    r->NPor = por.FPOR;
    if (bezKategorie)
        return;
    const double pupfl = por.GetPlochaPUPFL();
    const double porostni = por.GetPorostniPuda();
    const double bzl = por.GetPlochaBEZLESI();
    const double jp = por.GetPlochaJinychPozemku();
    // The four areas go into the Plocha fields for the first category and into the Prekryv fields
    // for an overlapping one.
    if (prvni) {
        r->NPlochaPUPFL = pupfl;
        r->NPlochaPorostni = porostni;
        r->NPlochaBZL = bzl;
        r->NPlochaJP = jp;
    } else {
        r->NPrekryvPUPFL = pupfl;
        r->NPrekryvPorostni = porostni;
        r->NPrekryvBZL = bzl;
        r->NPrekryvJP = jp;
    }
}

std::vector<TPoleSouhrnu> TPorostyPoKategoriichBzlJpMN::PoleTabulky() const
{
    return {{"KATEG", FieldType::String, 4},   {"ODD", FieldType::Integer, 0},      {"DIL", FieldType::String, 1},
            {"POR", FieldType::String, 1},     {"PLOCHPUPFL", FieldType::Float, 0}, {"PLOCHPor", FieldType::Float, 0},
            {"PLOCHBzl", FieldType::Float, 0}, {"PLOCHJp", FieldType::Float, 0},    {"PREKRPUPFL", FieldType::Float, 0},
            {"PREKRPor", FieldType::Float, 0}, {"PREKRBzl", FieldType::Float, 0},   {"PREKRJp", FieldType::Float, 0}};
}

std::vector<std::vector<QVariant>> TPorostyPoKategoriichBzlJpMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPorostyPoKategoriichBzlJP*>(radek);
    // Only the PUPFL overlap decides whether the four area fields are written; at 0.005 or more,
    // all four stay empty.
    const bool plochy = r->NPrekryvPUPFL < 0.005;
    auto plocha = [plochy](double v) { return plochy ? QVariant(v) : QVariant(); };
    return {{r->NKategorie, r->NOdd, r->NDil, r->NPor, plocha(r->NPlochaPUPFL), plocha(r->NPlochaPorostni),
             plocha(r->NPlochaBZL), plocha(r->NPlochaJP), r->NPrekryvPUPFL, r->NPrekryvPorostni, r->NPrekryvBZL,
             r->NPrekryvJP}};
}

QString TPorostyPoKategoriichBzlJpMN::TextZaznamu(TElement* radek)
{
    auto* r = static_cast<TPorostyPoKategoriichBzlJP*>(radek);
    return r->NKategorie + QLatin1Char(' ') + QString::number(r->NOdd) + QLatin1Char(' ') + r->NDil + QLatin1Char(' ') +
           r->NPor;
}

// ---- increments by main category and management set ----

LHP_IMPLEMENT_CLASS(TPrirustyPoHS_ZvlSt_KtgMN, TSouhrnnaMnozina, "LesVypoc", nullptr)

TPrirustyPoHS_ZvlSt_KtgMN::TPrirustyPoHS_ZvlSt_KtgMN()
    : TSouhrnnaMnozina(TPrirustyPoHS_ZvlSt_Ktg::StaticClass(), QStringLiteral("Prirusty"))
{
}

void TPrirustyPoHS_ZvlSt_KtgMN::Pripocti(TOddeleni& odd, TPrijemceRadku* /*infoedit*/)
{
    ProPorosty(odd, [&](TDilec&, TPorost& por) {
        const QString ktg = por.GetHlavniKATEGORIE();
        TPorostniSkupinaMN* skupiny = por.GetPorostniSkupinaMN();
        // Every species of every storey of every stand group adds into the row of the stand's main
        // category and the storey's HS.
        for (int32_t s = 0; s < skupiny->GetCount(); ++s) {
            TEtazMN* etaze = static_cast<TPorostniSkupina*>(skupiny->Get(s))->GetEtazMN();
            for (int32_t e = 0; e < etaze->GetCount(); ++e) {
                auto* etaz = static_cast<TEtaz*>(etaze->Get(e));
                TDrevinaMN* dreviny = etaz->GetDrevinaMN();
                for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
                    auto* dr = static_cast<TDrevina*>(dreviny->Get(i));
                    // Example: category "10" and HS "123" give the key "10-" + "-----123".
                    auto* r = static_cast<TPrirustyPoHS_ZvlSt_Ktg*>(RadekProKlic(
                        DoplnZprava(ktg, QLatin1Char('-'), 3) + DoplnZleva(etaz->FHS, QLatin1Char('-'), 8)));
                    r->NHS = etaz->FHS;
                    // The management set is always left empty here, so it plays no part in the key
                    // and ZVL_STAT is written empty.
                    r->NZvlSt = QString();
                    r->NKtg = ktg;
                    r->NCBP += dr->GetBeznyPrirSkut();
                    r->NPMP += dr->GetPMPSkut();
                    r->NCPP += dr->GetCPPSkut();
                    const double redukovana = dr->GetRedukovanaPlocha();
                    r->NPrPlo += redukovana;
                    // Age is weighted by reduced area: a species with 2 at age 40 and one with 1
                    // at age 70 sum to NSumVek 150 over NPrPlo 3, a mean age of 50.
                    r->NSumVek += redukovana * etaz->FVEK;
                }
            }
        }
    });
}

std::vector<TPoleSouhrnu> TPrirustyPoHS_ZvlSt_KtgMN::PoleTabulky() const
{
    return {{"KATEGORIE", FieldType::String, 4}, {"ZVL_STAT", FieldType::String, 3}, {"HS", FieldType::String, 6},
            {"CPP", FieldType::Float, 0},        {"PMP", FieldType::Float, 0},       {"CBP", FieldType::Float, 0},
            {"PrPlo", FieldType::Float, 0},      {"SumVek", FieldType::Float, 0},    {"PrumVek", FieldType::Float, 0},
            {"Bez_Kury", FieldType::String, 3}};
}

std::vector<std::vector<QVariant>> TPrirustyPoHS_ZvlSt_KtgMN::Zaznamy(TElement* radek)
{
    auto* r = static_cast<TPrirustyPoHS_ZvlSt_Ktg*>(radek);
    // PrumVek is computed at writing time from the sums. Bez_Kury is "ANO" or "NE" according to
    // PocitatOdkorneneZasoby when the record is built.
    return {{r->NKtg, r->NZvlSt, r->NHS, r->NCPP, r->NPMP, r->NCBP, r->NPrPlo, r->NSumVek, r->GetNPrumVek(),
             PocitatOdkorneneZasoby ? QStringLiteral("ANO") : QStringLiteral("NE")}};
}

QString TPrirustyPoHS_ZvlSt_KtgMN::TextZaznamu(TElement* radek)
{
    auto* r = static_cast<TPrirustyPoHS_ZvlSt_Ktg*>(radek);
    return r->NHS + QLatin1Char(' ') + r->NZvlSt + QLatin1Char(' ') + r->NKtg;
}

// ---- the unit's properties ----

TSouhrnnaMnozina* VytvorSouhrnKategorii(const char* vlastnost)
{
    // The position in this list becomes the thinning type, so the order must match the type
    // enumeration and the table names in JmenoZapisovace.
    static const char* const kProbirky[] = {"LPlanovaneProrezavky", "LPlanovaneProrezavkyNal1", "LProbirkaDo40",
                                            "LProbirkaDo40Nal1",    "LProbirkaNad40",           "LProbirkaNad40Nal1"};
    for (int i = 0; i < int(std::size(kProbirky)); ++i)
        if (std::strcmp(kProbirky[i], vlastnost) == 0) {
            auto* m = new TProbirkyVEtazichMN;
            m->SetTypProbirkyVEtazich(TTypProbirkyVEtazich(i));
            return m;
        }
    if (std::strcmp(vlastnost, "LEtazeDleKtgHSMN") == 0)
        return new TEtazeDleKtgHSMN;
    if (std::strcmp(vlastnost, "LEtazeDleReviruHSMN") == 0)
        return new TEtazeDleReviruHSMN;
    if (std::strcmp(vlastnost, "OddeleniPoOrgUrovnichMN") == 0)
        return new TOddeleniPoOrgUrovnichMN;
    if (std::strcmp(vlastnost, "PorostyPoKategoriichMN") == 0)
        return new TPorostyPoKategoriichMN;
    if (std::strcmp(vlastnost, "PorostyPoKategoriichBzlJpMN") == 0)
        return new TPorostyPoKategoriichBzlJpMN;
    if (std::strcmp(vlastnost, "PrirustyPoHS_ZvlSt_KtgMN") == 0)
        return new TPrirustyPoHS_ZvlSt_KtgMN;
    // Returns null for any property name not handled here.
    return nullptr;
}
