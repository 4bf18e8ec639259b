// Codes of the plan fields and what the code lists and the regulation say of
// them: the names of codes (the "_nazev" family and its special cases), the
// owner, organisational-level and forest-manager names from the enterprise
// source, the container's sets or the code lists, the validity checks of
// land-kind and species codes, the readers that normalise a code before it
// is looked up (forest-type group, felling method, threat zone, pollution
// zone, genetic class), the site index in both directions and its range,
// and the PLT and target management set derived from the forest type.
//
// Most names follow one rule, kept as data in `kNazvyKodu`: take the code,
// look it up without regard to letter case in one list of the element's
// facade, answer the result column or a failure text beginning with "*".
// A list that fails to open raises to the reader; nothing else does.
#include "model/E_LesOdd.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/GrowthIndex.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "forest_base/Majetky.h"
#include "forest_base/MzdRegulation.h"
#include "forest_base/SiteClasses.h"
#include "forest_base/SpOraQRD.h"
#include "framework/E_Class.h"
#include "framework/ForestCodes.h"
#include "framework/KruvoUtils.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <array>
#include <cmath>
#include <exception>
#include <optional>
#include <unordered_map>
#include <utility>

namespace {

using S = TSeznamFasady;

// Decimal text of v with no padding, e.g. 7 gives "7"; every numeric code below is looked up in
// this form.
QString Cislo(int32_t v)
{
    return QString::number(v);
}

// The text as a whole number (leading blanks allowed, as the platform's
// text-to-integer conversion takes them); none otherwise.
std::optional<int32_t> CeleCislo(const QString& text)
{
    // Only spaces are skipped, not other blanks; the remainder must convert in base 10, so " 12"
    // gives 12, while an empty or non-numeric remainder gives none.
    qsizetype i = 0;
    while (i < text.size() && text.at(i) == QLatin1Char(' '))
        ++i;
    bool ok = false;
    const int32_t v = text.mid(i).toInt(&ok, 10);
    if (!ok)
        return std::nullopt;
    return v;
}

// Without a code-list container on the element, a default-constructed table is returned, so
// callers always get a table object to search.
TMujTFDQueryTTable Seznam(TObecnyLesniPrvek* prvek, TSeznamFasady seznam)
{
    tciselnik* c = prvek->GetCiselnik();
    return c ? c->Seznam(seznam) : TMujTFDQueryTTable();
}

// The species list is keyed by abbreviations, which the plan holds padded to
// three characters ("SM ") and lists write either way: there trailing blanks
// do not count. In the other lists a blank belongs to the code.
TPorovnaniKodu PorovnaniKodu(TSeznamFasady seznam)
{
    return seznam == S::TB_DrevCis ? TPorovnaniKodu::BezKoncovychMezer : TPorovnaniKodu::Presne;
}

// A field name of the rules below (always a literal) as a text, made once:
// names are asked for every species row of a computation.
const QString& JmenoPole(const char* jmeno)
{
    // One cache per thread, keyed by the literal's address rather than its text. Equal literals at
    // different addresses just get separate entries. The returned reference stays valid because
    // unordered_map does not move its elements when it rehashes.
    thread_local std::unordered_map<const char*, QString> znama;
    auto it = znama.find(jmeno);
    if (it == znama.end())
        it = znama.emplace(jmeno, QString::fromLatin1(jmeno)).first;
    return it->second;
}

// The code's name in one list of the element's facade, letter case ignored.
QString Nazev(TObecnyLesniPrvek* prvek, TSeznamFasady seznam, const char* klic, const QString& kod,
              const char* vysledek = "POPIS")
{
    // Passes the cached field names and the comparison mode chosen for the list; when no result
    // column is given, POPIS is read.
    return DejNazevZCiselniku(Seznam(prvek, seznam), JmenoPole(klic), kod, JmenoPole(vysledek), false,
                              PorovnaniKodu(seznam));
}

TCiselKruvo* Kontejner(TObecnyLesniPrvek* prvek)
{
    // Null when the element has no container or it is of another type; every caller below checks
    // for this before using it.
    return dynamic_cast<TCiselKruvo*>(prvek->GetciselKruvoOwnEnt());
}

TFOraQRD* PodnikovyZdroj(TCiselKruvo* k)
{
    return k ? k->LOraQRD() : nullptr;
}

bool MaRadky(TLesniMnozina* mn)
{
    // A set that is absent or has no rows counts as empty, and the callers then fall back to the
    // next source.
    return mn && mn->GetCount() > 0;
}

int32_t Zaokrouhli(double x)
{
    // Rounds through lhp::RoundHalfEven in long double, then narrows to 32 bits; both callers
    // first reject non-finite values.
    return static_cast<int32_t>(lhp::RoundHalfEven(static_cast<long double>(x)));
}

// ---- the name table ----

using KodPrvku = QString (*)(TLesniPrvek*);

// One row per read-only name property: the class it is registered on, its property name, the list
// and key column to search, the result column, and how the element yields its code.
struct TRadekNazvu {
    // Held as a function rather than a class pointer, so the table can stay constexpr;
    // PridejNazvyKodu calls it to compare classes.
    const TClass* (*trida)();
    const char* vlastnost;
    TSeznamFasady seznam;
    const char* klic;
    const char* vysledek;
    // Casts the element to the row's class without a check, so a row may only be read on elements
    // of that class, as PridejNazvyKodu arranges.
    KodPrvku kod;
    bool prazdnyKodPrazdnyNazev;  // an empty trimmed code: empty name, no lookup
};

template <class T>
T* Jako(TLesniPrvek* p)
{
    // Unchecked downcast; it is correct only when the row's class matches the element.
    return static_cast<T*>(p);
}

// Code forms shared by several rows.
QString KuKod(TLesniPrvek* p) { return Cislo(Jako<TLesniPlosnyPrvek>(p)->FKU_KOD); }
QString KvalP(TLesniPrvek* p) { return Cislo(Jako<TLesniPlosnyPrvek>(p)->FKVAL_P); }
// Shared by the non-stocked, other-land and other-area rows, which all keep their kind in
// FVYUZITI; it is trimmed before lookup.
QString DruhNeporostni(TLesniPrvek* p) { return TrimText(Jako<TLesniPlosnyNeporostniPrvek>(p)->FVYUZITI); }
// Not trimmed here: the species list ignores trailing blanks, so a padded abbreviation such as "SM
// " still matches.
QString DrZkr(TLesniPrvek* p) { return Jako<TDrevina>(p)->FDR_ZKR; }
// Feeds four rows, which cover two lists, each under two property names.
QString ZvlStatut(TLesniPrvek* p) { return Jako<TZvlSt>(p)->FZVL_STATUT; }
// One code feeds three rows that read different columns of the OLH list.
QString Olh(TLesniPrvek* p) { return Jako<TPorost>(p)->FOLH_98; }

using L = TLesniPlosnyPrvek;

// A row's position is its property index. NazevDleJmena takes the first row with a given property
// name, so each name should appear only once.
constexpr TRadekNazvu kNazvyKodu[] = {
    // area elements
    {&L::StaticClass, "KU_NAZ", S::TB_KU6a, "Kod", "POPIS", KuKod, false},
    {&L::StaticClass, "NazevKatastru", S::TB_KU6a, "Kod", "POPIS", KuKod, false},
    {&L::StaticClass, "KVAL_P_nazev", S::TB_Kval_P, "Kod", "POPIS", KvalP, false},
    {&L::StaticClass, "PLT_nazev", S::TB_PLT, "Kod", "POPIS", [](TLesniPrvek* p) { return Jako<L>(p)->FPLT; }, false},
    {&L::StaticClass, "LT_nazev", S::TB_LT, "Kod", "POPIS", [](TLesniPrvek* p) { return Jako<L>(p)->FLT; }, false},
    {&L::StaticClass, "SLT_nazev", S::TB_SLT, "Kod", "POPIS", [](TLesniPrvek* p) { return Jako<L>(p)->GetSLT(); }, false},
    {&L::StaticClass, "PO_Nazev", S::TB_PO, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FPO_KOD); }, false},
    {&L::StaticClass, "CHKO_Nazev", S::TB_CHKO, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FCHKO_KOD); }, false},
    {&L::StaticClass, "CHKO_Z_Nazev", S::TB_ZONA, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FCHKO_Z_KOD); }, false},
    {&L::StaticClass, "NP_Nazev", S::TB_NP, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FNP_KOD); }, false},
    {&L::StaticClass, "NP_Z_Nazev", S::TB_ZONA, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FNP_Z_KOD); }, false},
    {&L::StaticClass, "PP_Nazev", S::TB_PP, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FPP_KOD); }, false},
    {&L::StaticClass, "PR_Nazev", S::TB_PR, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FPR_KOD); }, false},
    {&L::StaticClass, "LVS_Nazev", S::TB_LVS, "Kod", "POPIS", [](TLesniPrvek* p) { return Cislo(Jako<L>(p)->FLVS); }, false},
    // non-stocked, other-land and other-area rows
    {&TBezlesi::StaticClass, "KU_NAZ_BZL", S::TB_KU6a, "Kod", "POPIS", KuKod, false},
    {&TBezlesi::StaticClass, "NazevKatastru_BZL", S::TB_KU6a, "Kod", "POPIS", KuKod, false},
    {&TBezlesi::StaticClass, "KVAL_P_BZL_nazev", S::TB_Kval_P, "Kod", "POPIS", KvalP, false},
    {&TBezlesi::StaticClass, "BZL_DRUH_nazev", S::TB_Cis_Bezl, "Kod", "POPIS", DruhNeporostni, false},
    {&TJinyPozemek::StaticClass, "KU_NAZ_JP", S::TB_KU6a, "Kod", "POPIS", KuKod, false},
    {&TJinyPozemek::StaticClass, "NazevKatastru_JP", S::TB_KU6a, "Kod", "POPIS", KuKod, false},
    {&TJinyPozemek::StaticClass, "KVAL_P_JP_nazev", S::TB_Kval_P, "Kod", "POPIS", KvalP, false},
    {&TJinyPozemek::StaticClass, "JP_DRUH_nazev", S::TB_Cis_Jine, "Kod", "POPIS", DruhNeporostni, false},
    {&TJinyPozemek::StaticClass, "DRUH_POZ_JP_nazev", S::TB_Druh_poz, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TJinyPozemek>(p)->FDRUH_POZ; }, false},
    {&TOstatni::StaticClass, "OP_DRUH_nazev", S::TB_Cis_Ost, "Kod", "POPIS", DruhNeporostni, false},
    // stand
    {&TPorost::StaticClass, "MAJ_DR_NAZ", S::TB_Druh_vla, "KOD", "POPIS",
     [](TLesniPrvek* p) { return Cislo(Jako<TPorost>(p)->FMAJ_DRUH); }, false},
    {&TPorost::StaticClass, "DRUH_POZ_nazev", S::TB_Druh_poz, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TPorost>(p)->FDRUH_POZ; }, false},
    {&TPorost::StaticClass, "LES_OBL_nazev", S::TB_LeOb98, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TPorost>(p)->FLES_OBL; }, false},
    {&TPorost::StaticClass, "LES_PODOBL_nazev", S::TB_Podob, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TPorost>(p)->FLES_PODOBL; }, false},
    {&TPorost::StaticClass, "SDR_POR_nazev", S::TB_sdr_por, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TPorost>(p)->FSDR_POR; }, false},
    {&TPorost::StaticClass, "PAS_OHR_nazev", S::TB_PaOh, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TPorost>(p)->GetPAS_OHR(); }, false},
    {&TPorost::StaticClass, "OLH_LIC", S::TB_OLH, "Kod", "OLH_LIC", Olh, false},
    {&TPorost::StaticClass, "OLH_PRAV_TIT", S::TB_OLH, "Kod", "OLH_PRAV_TIT", Olh, false},
    {&TPorost::StaticClass, "OLH_ID", S::TB_OLH, "Kod", "OLH_ID", Olh, false},
    {&TPorost::StaticClass, "OlH_DleTb_Majetky", S::TB_Majetky, "MAJ_KOD", "OLH",
     [](TLesniPrvek* p) { return Jako<TPorost>(p)->FMAJ_KOD; }, false},
    // stand group
    {&TPorostniSkupina::StaticClass, "HOSP_ZP_Nazev", S::TB_HZ, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Cislo(Jako<TPorostniSkupina>(p)->FHOSP_ZP); }, false},
    {&TPorostniSkupina::StaticClass, "TER_TYP_Nazev", S::TB_TeTy1, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TPorostniSkupina>(p)->FTER_TYP; }, false},
    {&TPorostniSkupina::StaticClass, "TypManag_Nazev", S::TB_TypManag, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TPorostniSkupina>(p)->FTypManag; }, true},
    {&TPorostniSkupina::StaticClass, "DAN_Nazev", S::TB_Dan, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TPorostniSkupina>(p)->FDAN); }, false},
    {&TPorostniSkupina::StaticClass, "POT_VLAST_Nazev", S::TB_Pot_vla, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Cislo(Jako<TPorostniSkupina>(p)->FKAT_PAR_KOD); }, false},
    // storey
    {&TEtaz::StaticClass, "HOSP_TV_nazev", S::TB_tvar, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->FHOSP_TV); }, false},
    {&TEtaz::StaticClass, "M_Z_ZASOBY_nazev", S::TB_ZJZ, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Cislo(Jako<TEtaz>(p)->FM_Z_ZASOBY); }, false},
    {&TEtaz::StaticClass, "PRO_NAL_nazev", S::TB_nal, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->FPRO_NAL); }, false},
    {&TEtaz::StaticClass, "TV_NAL_nazev", S::TB_nal, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->FTV_NAL); }, false},
    {&TEtaz::StaticClass, "TO_NAL_nazev", S::TB_nal, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->FTO_NAL); }, false},
    {&TEtaz::StaticClass, "TVYB_NAL_nazev", S::TB_nal, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->FTVYB_NAL); }, false},
    {&TEtaz::StaticClass, "TO_DUVOD_nazev", S::TB_Duv_tezb, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->FTO_DUVOD); }, false},
    {&TEtaz::StaticClass, "TO_ZPUSOB_nazev", S::TB_Zp_TEZBY, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->GetTO_ZPUSOB()); }, false},
    {&TEtaz::StaticClass, "ZAL_DRUH_nazev", S::TB_Druh_Zal, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TEtaz>(p)->GetZAL_DRUH()); }, false},
    // species, damage and special-status rows
    {&TDrevina::StaticClass, "DR_PUVOD_nazev", S::TB_puvod, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Jako<TDrevina>(p)->FDR_PUVOD; }, true},
    {&TDrevina::StaticClass, "DR_NAZ", S::TB_DrevCis, "CKOD", "POPIS_CS", DrZkr, true},
    {&TDrevina::StaticClass, "DR_ZKR_nazev", S::TB_DrevCis, "CKOD", "POPIS_CS", DrZkr, true},
    {&TDrevina::StaticClass, "Nazev_nemecky", S::TB_DrevCis, "CKOD", "POP_NEMEC", DrZkr, true},
    {&TDrevina::StaticClass, "IMISE_nazev", S::TB_imise98, "Kod", "POPIS",
     [](TLesniPrvek* p) {
         // GetIMISE shows a stored "01" as "0/1", but the list is keyed by "01", so the display
         // form is turned back before lookup.
         const QString kod = TrimText(Jako<TDrevina>(p)->GetIMISE());
         return kod == QLatin1String("0/1") ? QStringLiteral("01") : kod;
     },
     false},
    {&TDrevina::StaticClass, "GEN_KLAS_nazev", S::TB_genKl, "Kod", "POPIS",
     [](TLesniPrvek* p) { return TrimText(Jako<TDrevina>(p)->GetGEN_KLAS()); }, true},
    {&TPoskozeni::StaticClass, "POSKOZ_D_nazev", S::TB_posk, "Kod", "POPIS",
     [](TLesniPrvek* p) { return Cislo(Jako<TPoskozeni>(p)->FPOSKOZ_D); }, false},
    {&TZvlSt::StaticClass, "ZVL_STATUT_nazev", S::TB_ZVL_Stat, "Kod", "POPIS", ZvlStatut, false},
    {&TZvlSt::StaticClass, "ZVL_ST_naz", S::TB_ZVL_Stat, "Kod", "POPIS", ZvlStatut, false},
    {&TZvlSt::StaticClass, "ZVL_STATUT_nazevZkr", S::TB_ZVL_StatZkr, "Kod", "POPIS", ZvlStatut, false},
    {&TZvlSt::StaticClass, "ZVL_ST_Zkr", S::TB_ZVL_StatZkr, "Kod", "POPIS", ZvlStatut, false},
};

// Region codes of the older numbering and their codes today.
constexpr std::pair<const char*, const char*> kStareKraje[] = {
    {"CZ011", "CZ010"}, {"CZ021", "CZ020"}, {"CZ081", "CZ080"}, {"CZ061", "CZ063"}, {"CZ062", "CZ064"},
};

// Forest categories in which the target management set drops by one.
constexpr const char* kKategorieSnizeniHS[] = {"31a", "31b", "31c", "32a", "32b", "32c",
                                               "32d", "32e", "32f", "32g", "32h"};

// Species whose genetic class "C" begins above 30 or 40 years; the others
// above 60.
constexpr const char* kGenKlas30[] = {"OL", "OLZ", "OLS", "BR", "BRX", "BRP", "TP", "TPC", "TPS", "TPX", "OS"};
constexpr const char* kGenKlas40[] = {"DG", "JDO", "VJ"};

template <size_t N>
bool JeVSeznamu(const QString& kod, const char* const (&seznam)[N])
{
    // Exact, case-sensitive comparison; the caller removes blanks from the abbreviation first.
    for (const char* s : seznam)
        if (kod == QLatin1String(s))
            return true;
    return false;
}

// Organisational-level code k (1 to 3) of a stand: the ORG_UROVEN of its
// k-th level row as text; empty when there are fewer rows.
QString KodUrovne(TPorost* p, int k)
{
    TOrg_UrovenMN* mn = p->GetOrg_UrovenMN();
    // k counts from 1 and rows from 0: for k = 2 the set needs at least two rows, and row 1 is
    // read.
    if (mn->GetCount() < k)
        return QString();
    auto* r = dynamic_cast<TOrg_Uroven*>(mn->Get(k - 1));
    // A row of another type also gives an empty code.
    return r ? Cislo(r->FORG_UROVEN) : QString();
}

// Three sources in order of precedence: the enterprise source when the container has one, then the
// container's owner set if it has rows (searched by MAJ_KOD_C for MAJ_NAZ_C), else the facade's
// owner list. The owner kind is used only by the enterprise source.
QString JmenoMajitele(TObecnyLesniPrvek* prvek, const QString& kod, int32_t druh)
{
    TCiselKruvo* k = Kontejner(prvek);
    if (TFOraQRD* zdroj = PodnikovyZdroj(k))
        return zdroj->MAJ_NAZ(kod, Cislo(druh));
    if (k && MaRadky(k->majetkyMN()))
        return k->majetkyMN()->jakoPodleCiselniku(QStringLiteral("MAJ_KOD_C"), kod, QStringLiteral("MAJ_NAZ_C"));
    return Nazev(prvek, S::TB_Majetky, "MAJ_KOD", kod, "MAJ_NAZ");
}

QString NazevNasobnehoKodu(TLesniPlosnyPrvek* prvek, TNasobny_LongIntMN* mn, int32_t i, TSeznamFasady seznam)
{
    // A missing or foreign row at index i looks up code 0 instead of failing.
    auto* r = dynamic_cast<TNasobny_LongInt*>(mn->Get(i));
    return Nazev(prvek, seznam, "Kod", Cislo(r ? r->FCISLO_LongInt : 0));
}

}  // namespace

// ---- the family rule ----

QString TLesniPrvek::NazevZCiselniku(int32_t radek)
{
    // radek is the index given to the property at registration; it is not bounds-checked, so it
    // must name a row of kNazvyKodu.
    const TRadekNazvu& r = kNazvyKodu[radek];
    const QString kod = r.kod(this);
    // Only rows marked this way skip the lookup; the other rows still look up an empty code.
    if (r.prazdnyKodPrazdnyNazev && TrimText(kod).isEmpty())
        return QString();
    return Nazev(this, r.seznam, r.klic, kod, r.vysledek);
}

void TLesniPrvek::PridejNazvyKodu(PropertyTableBuilder& p, const TClass* trida)
{
    // Called once per class with that class's object, and rows of other classes are skipped. Each
    // matching row becomes a string property that is read through NazevZCiselniku with its row
    // index and is not stored.
    for (int32_t i = 0; i < int32_t(std::size(kNazvyKodu)); ++i)
        if (kNazvyKodu[i].trida() == trida)
            p.Add(kNazvyKodu[i].vlastnost, TypeInfos::String)
                .Read<&TLesniPrvek::NazevZCiselniku>()
                .Index(i)
                .NotStored();
}

// Reads ZASOBA for the TVL key. Text that is not a whole number gives -1.
int32_t DejZasobuDleTVL(TMujTFDQueryTTable tabulka, const QString& klic)
{
    const QString text = BezMezerNeboNula(
        DejNazevZCiselniku(tabulka, QStringLiteral("TVL"), klic, QStringLiteral("ZASOBA"), false));
    return CeleCislo(text).value_or(-1);
}

// ---- unit ----

QString TLHC::GetHVOZD_KOD()
{
    // Only a truly empty code reads as "0"; a code made of spaces is returned as it is.
    return FHVOZD_KOD.isEmpty() ? QStringLiteral("0") : FHVOZD_KOD;
}

// ---- area elements ----

QString TLesniPlosnyPrvek::GetSLT()
{
    // The stored SLT wins when it has at least two non-blank characters. Otherwise the first two
    // characters of LT stand in, e.g. FSLT " 1" with FLT "5B3" gives "5B".
    if (OdstranMezery(FSLT).size() >= 2)
        return FSLT;
    return FLT.left(2);
}

QString TLesniPlosnyPrvek::GetCHS()
{
    const QString t = Cislo(FCIL_HS);
    // Pads a one-digit target set to two digits: 5 gives "05", and 12 stays "12". A negative value
    // such as -1 already has two characters and is not padded.
    return t.size() == 1 ? QLatin1Char('0') + t : t;
}

QString TLesniPlosnyPrvek::GetLES_URAD_Nazev()
{
    // Codes above 199999 are searched in TB_ORP, the rest in TB_LDU; e.g. 200100 goes to TB_ORP,
    // and 150000 goes to TB_LDU.
    return Nazev(this, FLLES_URAD > 199999 ? S::TB_ORP : S::TB_LDU, "Kod", Cislo(FLLES_URAD));
}

QString TLesniPlosnyPrvek::GetLES_URAD_NazevBezCisla()
{
    const QString nazev = GetLES_URAD_Nazev();
    // A name containing a hyphen is cut by TextZaPoslednimZnakem at its last hyphen; a name
    // without one is returned whole.
    return nazev.contains(QLatin1Char('-')) ? TextZaPoslednimZnakem(nazev, QLatin1Char('-')) : nazev;
}

QString TLesniPlosnyPrvek::GetKRAJ()
{
    // Only codes that take the TB_ORP branch of the office name carry a region. The others, and
    // any exception from the lookup, both answer "*++".
    if (FLLES_URAD <= 199999)
        return QStringLiteral("*++");
    QString kraj;
    try {
        // Reads column KN of the same TB_ORP row instead of POPIS.
        kraj = Nazev(this, S::TB_ORP, "Kod", Cislo(FLLES_URAD), "KN");
    } catch (const std::exception&) {
        return QStringLiteral("*++");
    }
    // Older region codes are mapped to today's, e.g. "CZ061" becomes "CZ063". Codes not in
    // kStareKraje pass through unchanged, failure texts included.
    for (const auto& [stary, novy] : kStareKraje)
        if (kraj == QLatin1String(stary))
            return QLatin1String(novy);
    return kraj;
}

QString TLesniPlosnyPrvek::GetSCHU_Nazev()
{
    // Code 0 gives an empty name without touching the container.
    if (FSCHU_KOD == 0)
        return QString();
    TCiselKruvo* k = Kontejner(this);
    // Unlike most names here, there is no facade fallback: without container rows the answer is a
    // bare "*".
    if (!k || !MaRadky(k->CisSCHUMN()))
        return QStringLiteral("*");
    return k->CisSCHUMN()->jakoPodleCiselniku(QStringLiteral("SCHU_KOD"), Cislo(FSCHU_KOD),
                                               QStringLiteral("SCHU_NAZEV"));
}

QString TLesniPlosnyPrvek::GetINPP_Nazev(int32_t i)
{
    // i selects the row of the multiple-code set. The three getters differ only in the set and the
    // list they use.
    return NazevNasobnehoKodu(this, GetNPP_KODmn(), i, S::TB_NPP);
}

QString TLesniPlosnyPrvek::GetINPR_Nazev(int32_t i)
{
    return NazevNasobnehoKodu(this, GetNPR_KODmn(), i, S::TB_NPR);
}

QString TLesniPlosnyPrvek::GetIEVL_Nazev(int32_t i)
{
    return NazevNasobnehoKodu(this, GetEVL_KODmn(), i, S::TB_EVL);
}

QString TLesniPlosnyPrvek::GetPLTdleLT_z_tabulky()
{
    // Region and subregion come from the owning stand; without one they are empty.
    TPorost* por = OwnerPorost();
    return DejPLTdleLT(FLT, por ? por->FLES_OBL : QString(), por ? por->FLES_PODOBL : QString(),
                       Seznam(this, S::TB_PLT_LT));
}

QString TLesniPlosnyPrvek::PLTAbyVyhovelPulcak(const QString& lesniTyp)
{
    TPorost* por = OwnerPorost();
    QString plt = DejPLTdleLTNormalizovane(lesniTyp, por ? por->FLES_OBL : QString(),
                                           por ? por->FLES_PODOBL : QString(), Seznam(this, S::TB_PLT_LT));
    // When the PLT list has no name for the derived code, its third character is replaced by '-',
    // e.g. an unlisted "25A" becomes "25-". The changed code is not looked up again.
    if (Nazev(this, S::TB_PLT, "Kod", plt).startsWith(QLatin1Char('*')) && plt.size() >= 3)
        plt[2] = QLatin1Char('-');
    return plt;
}

QString TLesniPlosnyPrvek::GetPLTdleLT_z_tabulkyAbyVyhovelPulcak()
{
    return PLTAbyVyhovelPulcak(FLT);
}

int32_t TLesniPlosnyPrvek::GetCIL_HSdleLT_z_tabulky()
{
    const int32_t hs = CilovyHSdleLT(FLT, FLVS);
    TPorost* por = OwnerPorost();
    // A target set above 10 drops by one when the owning stand's first categories include any of
    // kKategorieSnizeniHS, e.g. 12 with category "32a" gives 11. Sets of 10 or below, or elements
    // without a stand, keep the value.
    if (hs > 10 && por)
        for (const char* kategorie : kKategorieSnizeniHS)
            if (por->GetKategorie1MN()->ObsahujeKategorii(QLatin1String(kategorie)))
                return hs - 1;
    return hs;
}

QString TLesniPlosnyNeporostniPrvek::GetMAJ_NAZ()
{
    TPorost* por = OwnerPorost();
    // The owner data sit on the stand, so an element without one looks up an empty code of kind 0.
    return JmenoMajitele(this, por ? por->FMAJ_KOD : QString(), por ? por->FMAJ_DRUH : 0);
}

namespace {

// A kind's name is in order when it is empty or no failure text.
bool DruhVPoradku(const QString& nazev)
{
    // An empty name, as from a property not in the table, counts as in order; only an answer
    // starting with "*" fails.
    return nazev.isEmpty() || !nazev.startsWith(QLatin1Char('*'));
}

QString NazevDleJmena(TLesniPrvek* prvek, const char* vlastnost)
{
    // Linear search by property name with the first match winning; an unknown name gives empty,
    // which DruhVPoradku accepts.
    for (int32_t i = 0; i < int32_t(std::size(kNazvyKodu)); ++i)
        if (qstrcmp(kNazvyKodu[i].vlastnost, vlastnost) == 0)
            return prvek->NazevZCiselniku(i);
    return QString();
}

}  // namespace

// Each kind check applies DruhVPoradku to the name from its own row, so it fails exactly when the
// list answers with a failure text.
bool TBezlesi::GetBZL_DRUHVPoradku() { return DruhVPoradku(NazevDleJmena(this, "BZL_DRUH_nazev")); }
bool TJinyPozemek::GetJP_DRUHVPoradku() { return DruhVPoradku(NazevDleJmena(this, "JP_DRUH_nazev")); }
bool TOstatni::GetOP_DRUHVPoradku() { return DruhVPoradku(NazevDleJmena(this, "OP_DRUH_nazev")); }

// ---- stand group ----

QString TPorostniSkupina::GetMAJ_KOD()
{
    TPorost* por = OwnerPorost();
    // The owner code and kind of a stand group mirror its stand; without a stand they are empty
    // and 0.
    return por ? por->FMAJ_KOD : QString();
}

int32_t TPorostniSkupina::GetMAJ_DRUH()
{
    TPorost* por = OwnerPorost();
    return por ? por->FMAJ_DRUH : 0;
}

// ---- stand ----

QString TPorost::GetPAS_OHR()
{
    // Upper-cased and then passed through OdstranMezery before it keys the PAS_OHR row, so case in
    // the stored value does not matter.
    return OdstranMezery(FPAS_OHR.toUpper());
}

void TPorost::SetLES_OBL(const QString& v)
{
    QString kod = v;
    // Both region setters store the form produced by NormalizujKodOblasti, so the LES_OBL and
    // LES_PODOBL rows look up normalised codes.
    NormalizujKodOblasti(kod);
    FLES_OBL = kod;
}

void TPorost::SetLES_PODOBL(const QString& v)
{
    QString kod = v;
    NormalizujKodOblasti(kod);
    FLES_PODOBL = kod;
}

QString TPorost::GetMAJ_NAZ()
{
    return JmenoMajitele(this, FMAJ_KOD, FMAJ_DRUH);
}

void TPorost::SetMAJ_NAZ_xml(const QString& v)
{
    TCiselKruvo* k = Kontejner(this);
    if (!k)
        return;
    TmajetkyMN* mn = k->majetkyMN();
    // A row is filled only when SetNovyPrvek made the set grow and the current row is a Tmajetky;
    // otherwise nothing is written and v is dropped.
    const int32_t pred = mn->GetCount();
    mn->SetNovyPrvek(FMAJ_KOD);
    auto* radek = dynamic_cast<Tmajetky*>(mn->GetAktualniPrvek());
    if (mn->GetCount() == pred || !radek)
        return;
    radek->SetText(TMajetekText::MAJ_KOD_C, FMAJ_KOD);
    radek->SetText(TMajetekText::MAJ_DRUH_C, Cislo(FMAJ_DRUH));
    radek->SetText(TMajetekText::MAJ_NAZ_C, v);
}

int32_t TPorost::GetMAJ_DRUHdleTab()
{
    // Accepts only a numeric answer shorter than three characters, e.g. "12". Anything else,
    // failure texts included, shows a message to the user and gives 0.
    const QString druh = Nazev(this, S::TB_Majetky, "MAJ_KOD", FMAJ_KOD, "MAJ_DRUH");
    if (JeCislo(druh) && druh.size() < 3)
        return TextNaCislo(druh);
    lhp::UI().ShowMessage(QStringLiteral("Pro majitele ") + FMAJ_KOD + QStringLiteral(" v porostu ")
                          + GetCeleOznaceni() + QStringLiteral("nemohu najít MAJ_DRUH"));
    return 0;
}

QString TPorost::GetZVL_STATUT_nazev()
{
    // Joins the short special-status names of the stand's rows, separated by " /".
    return GetZvlStMN()->ZaSebouStr(QStringLiteral("ZVL_STATUT_nazevZkr"), QStringLiteral(" /"));
}

QString TPorost::GetORG_UROVEN1_nazev()
{
    // Follows the same precedence as the owner name: enterprise source, then container set, then
    // facade list. A stand with fewer level rows than the level number looks up an empty code.
    const QString kod = KodUrovne(this, 1);
    TCiselKruvo* k = Kontejner(this);
    if (TFOraQRD* zdroj = PodnikovyZdroj(k))
        return zdroj->ORG_UROVEN_nazev(QStringLiteral("1"), kod);
    if (k && MaRadky(k->OrgUr1MN()))
        return k->OrgUr1MN()->jakoPodleCiselniku(QStringLiteral("KOD"), kod, QStringLiteral("POPIS"));
    return Nazev(this, S::TB_OrgUr1, "Kod", kod);
}

QString TPorost::GetORG_UROVEN2_nazev()
{
    const QString kod = KodUrovne(this, 2);
    TCiselKruvo* k = Kontejner(this);
    if (TFOraQRD* zdroj = PodnikovyZdroj(k))
        return zdroj->ORG_UROVEN_nazev(QStringLiteral("2"), kod);
    if (k && MaRadky(k->OrgUr1MN()))
        return k->OrgUr2MN()->jakoPodleCiselniku(QStringLiteral("KOD"), kod, QStringLiteral("POPIS"));
    return Nazev(this, S::TB_OrgUr2, "Kod", kod);
}

QString TPorost::GetORG_UROVEN3_nazev()
{
    const QString kod = KodUrovne(this, 3);
    TCiselKruvo* k = Kontejner(this);
    // With an enterprise source, level 3 answers a fixed text instead of looking anything up.
    if (PodnikovyZdroj(k))
        return QStringLiteral("ORG_UROVEN3 neumím");
    if (k && MaRadky(k->OrgUr1MN()) && MaRadky(k->OrgUr2MN()))
        return k->OrgUr3MN()->jakoPodleCiselniku(QStringLiteral("KOD"), kod, QStringLiteral("POPIS"));
    return Nazev(this, S::TB_OrgUr3, "Kod", kod);
}

QString TPorost::GetOLH_nazev()
{
    TCiselKruvo* k = Kontejner(this);
    // Same three-source precedence; the container's OLH set is searched by KOD for JMENO.
    if (TFOraQRD* zdroj = PodnikovyZdroj(k))
        return zdroj->OLH_NAZEV(FOLH_98);
    if (k && MaRadky(k->OLHMN()))
        return k->OLHMN()->jakoPodleCiselniku(QStringLiteral("KOD"), FOLH_98, QStringLiteral("JMENO"));
    return Nazev(this, S::TB_OLH, "Kod", FOLH_98);
}

bool TKategorie1MN::ObsahujeKategorii(const QString& hlKateg)
{
    return HodnotaPropertyExistuje(QStringLiteral("KATEGORIE"), hlKateg);
}

// ---- storey ----

QString TEtaz::GetTO_ZPUSOB()
{
    // A felling method of "0" reads as empty, so the TO_ZPUSOB row then looks up an empty code.
    const QString zpusob = OdstranMezery(FTO_ZPUSOB);
    return zpusob == QLatin1String("0") ? QString() : zpusob;
}

QString TEtaz::GetTO_ZPUSOB_JenomNazev()
{
    // The name from the table row is passed through TextZaZnakem at a hyphen; the planting-kind
    // getter below does the same.
    return TextZaZnakem(NazevDleJmena(this, "TO_ZPUSOB_nazev"), QLatin1Char('-'));
}

QString TEtaz::GetZAL_DRUH_JenomNazev()
{
    return TextZaZnakem(NazevDleJmena(this, "ZAL_DRUH_nazev"), QLatin1Char('-'));
}

QString TEtaz::GetHS_nazev()
{
    TCiselKruvo* k = Kontejner(this);
    // The container's HS set, when it has rows, wins over the facade list; both are keyed by
    // CISLO_HS.
    if (k && MaRadky(k->cisHsMN()))
        return k->cisHsMN()->jakoPodleCiselniku(QStringLiteral("CISLO_HS"), FHS, QStringLiteral("NAZEV_HS"));
    return Nazev(this, S::TB_HS, "CISLO_HS", FHS, "NAZEV_HS");
}

bool TEtaz::GetHS_JdeDoSestavDTO()
{
    TCiselKruvo* k = Kontejner(this);
    // The two sources name the flag column differently. Only an answer of exactly "N" excludes the
    // HS, so an empty answer or a failure text keeps it.
    const QString dto = k && MaRadky(k->cisHsMN())
        ? k->cisHsMN()->jakoPodleCiselniku(QStringLiteral("CISLO_HS"), FHS, QStringLiteral("JdeDoSestavDTO"))
        : Nazev(this, S::TB_HS, "CISLO_HS", FHS, "SEST_DTO");
    return dto != QLatin1String("N");
}

int32_t TEtaz::GetMZDDleHS()
{
    const QString drevina = GetDrevinaSMaxZast();
    const QString hs = OdstranMezery(FHS);
    // When GetDrevinaSMaxZast answers "xxx" and HS is empty or "0", the result is 0 with no
    // lookup.
    if (drevina == QLatin1String("xxx") && (hs.isEmpty() || hs == QLatin1String("0")))
        return 0;
    TPorostniSkupina* psk = OwnerPorostniSkupina();
    QString dreviny;
    // podil starts at -1 and is the only output used; it stays -1 unless DejMZDDleVyhlasky sets
    // it.
    int32_t podil = -1;
    int32_t cilovyHS = 0;
    DejMZDDleVyhlasky(psk ? psk->FLT : QString(), drevina, psk ? psk->FLVS : 0, dreviny, podil, cilovyHS);
    return podil;
}

// ---- species rows ----

int32_t TDrevina::GetDR_KOD()
{
    try {
        // NKOD comes from the species list, and a non-numeric answer gives -1. A list that fails
        // to open is reported to the user and also gives -1.
        const QString kod = BezMezerNeboNula(Nazev(this, S::TB_DrevCis, "CKOD", FDR_ZKR, "NKOD"));
        return CeleCislo(kod).value_or(-1);
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("Dřevina: ") + GetCeleOznaceni() + QStringLiteral(" není v pořádku."));
        return -1;
    }
}

void TDrevina::SetBON_A(int32_t v)
{
    // Values 1 to 9 are taken as a relative site index and converted to absolute through
    // SetBON_RVyhl; any other value is stored as absolute, e.g. 7 is converted while 24 is stored.
    if (v >= 1 && v <= 9)
        SetBON_RVyhl(v);
    else
        FBON_A = v;
}

int32_t TDrevina::GetBON_RVyhl()
{
    const int index = IndexRustuDreviny(FDR_ZKR);
    // Converts only when the growth index is below 13, the absolute index is between 10 and 50,
    // and the abbreviation has at most four characters. Anything else, or a failed or non-finite
    // result, reads 0.
    if (index >= 13 || FBON_A > 50 || FBON_A < 10 || FDR_ZKR.size() > 4)
        return 0;
    StavVypoctu stav = StavVypoctu::Spocteno;
    const double r = BonitaRelativniZAbsolutni(index, FBON_A, &stav);
    return stav != StavVypoctu::Spocteno || !std::isfinite(r) ? 0 : Zaokrouhli(r);
}

void TDrevina::SetBON_RVyhl(int32_t v)
{
    // A relative value outside 0 to 9, or a long abbreviation, clears the absolute index to 0; a
    // failed conversion does the same.
    if (v < 0 || v > 9 || FDR_ZKR.size() > 4) {
        FBON_A = 0;
        return;
    }
    StavVypoctu stav = StavVypoctu::Spocteno;
    const double a = BonitaAbsolutniZRelativni(IndexRustuDreviny(FDR_ZKR), v, &stav);
    FBON_A = stav != StavVypoctu::Spocteno || !std::isfinite(a) ? 0 : Zaokrouhli(a);
}

int32_t TDrevina::GetBON_R()
{
    TEtaz* e = OwnerEtaz();
    // The table lookup also takes the storey's age, which is 0 when there is no storey.
    return BonitaRelativniZTabulky(FDR_ZKR, e ? e->FVEK : 0, FBON_A);
}

bool TDrevina::GetBON_AvPoradku()
{
    int nejnizsi = 0;
    int nejvyssi = 0;
    // A species with no known range is in order only with index 0. Otherwise the value must be
    // even and inside the range, e.g. a range of 12 to 36 accepts 24 but not 25 or 38.
    if (!RozpetiBonity(IndexRustuDreviny(FDR_ZKR), nejnizsi, nejvyssi))
        return FBON_A == 0;
    return FBON_A % 2 == 0 && FBON_A >= nejnizsi && FBON_A <= nejvyssi;
}

double TDrevina::GetStihlKoef()
{
    // Height over diameter; a zero or negative diameter gives 1 instead of dividing.
    return FTLOUSTKA > 0 ? double(FVYSKA) / FTLOUSTKA : 1;
}

QString TDrevina::GetIMISE()
{
    // The cleaned form is written back to the field, so reading the value also normalises it.
    FIMISE = OdstranMezery(FIMISE);
    if (FIMISE.isEmpty())
        return QStringLiteral("0");
    // A stored "01" is shown as "0/1". In ror99 data, "4a" and "4b" read as "4", and "hol" reads
    // as "0".
    if (FIMISE == QLatin1String("01"))
        return QStringLiteral("0/1");
    if (GetTypDatLHP() == ror99) {
        if (FIMISE == QLatin1String("4a") || FIMISE == QLatin1String("4b"))
            return QStringLiteral("4");
        if (FIMISE == QLatin1String("hol"))
            return QStringLiteral("0");
    }
    return FIMISE;
}

void TDrevina::SetIMISE(const QString& v)
{
    // The inverse of the display form: "0/1" is stored as "01". Any other value is stored
    // unchanged, blanks included, and is cleaned on the next read.
    FIMISE = OdstranMezery(v) == QLatin1String("0/1") ? QStringLiteral("01") : v;
}

QString TDrevina::GetGEN_KLAS()
{
    // An explicit A, B or D in either letter case is returned upper-cased; S is returned only when
    // stored in upper case.
    const QString velke = FGEN_KLAS.toUpper();
    if (velke == QLatin1String("A") || velke == QLatin1String("B") || velke == QLatin1String("D")
        || FGEN_KLAS == QLatin1String("S"))
        return velke;
    const QString kod = OdstranMezery(FDR_ZKR);
    // Otherwise class C comes from age: above 30 years for kGenKlas30 species, above 40 for
    // kGenKlas40, and above 60 for the rest. For example, "OL" at 35 gives "C", while "SM" at 35
    // gives empty.
    const int32_t prah = JeVSeznamu(kod, kGenKlas30) ? 30 : JeVSeznamu(kod, kGenKlas40) ? 40 : 60;
    TEtaz* e = OwnerEtaz();
    return e && e->FVEK > prah ? QStringLiteral("C") : QString();
}

int32_t TDrevina::GetVYB_STRInt()
{
    // "V" reads as 99; other text reads as its number, or 0 when it is not a whole number.
    if (FVYB_STR == QLatin1String("V"))
        return 99;
    return CeleCislo(FVYB_STR).value_or(0);
}

void TDrevina::SetVYB_STRInt(int32_t v)
{
    // Writing 99 stores "99", not "V".
    FVYB_STR = Cislo(v);
}

namespace {

QString ZkratkaNeboNazevNemecky(TObecnyLesniPrvek* prvek, const QString& drevina)
{
    // An empty species gives empty without a lookup. Otherwise the German abbreviation KOD_NEM is
    // preferred, with the German name used when it is blank.
    if (TrimText(drevina).isEmpty())
        return QString();
    const QString zkratka = TrimText(Nazev(prvek, S::TB_DrevCis, "CKOD", drevina, "KOD_NEM"));
    return zkratka.isEmpty() ? Nazev(prvek, S::TB_DrevCis, "CKOD", drevina, "POP_NEMEC") : zkratka;
}

bool DrevinaVCiselniku(TObecnyLesniPrvek* prvek, const QString& drevina)
{
    // Uses the species list's trailing-blank comparison, so "SM " and "SM" both match.
    return JeKodVCiselniku(Seznam(prvek, S::TB_DrevCis), QStringLiteral("CKOD"), drevina, true, false,
                           PorovnaniKodu(S::TB_DrevCis));
}

}  // namespace

QString TDrevina::GetZkratka_nebo_Nazev_nemecky()
{
    return ZkratkaNeboNazevNemecky(this, FDR_ZKR);
}

int32_t TDrevina::GetCislo_SLHP()
{
    if (TrimText(FDR_ZKR).isEmpty())
        return 0;
    // The Cislo_SLHP column as a number; an empty species or a non-numeric answer gives 0.
    return CeleCislo(Nazev(this, S::TB_DrevCis, "CKOD", FDR_ZKR, "Cislo_SLHP")).value_or(0);
}

bool TDrevina::GetDR_ZKRvPoradku()
{
    return DrevinaVCiselniku(this, FDR_ZKR);
}

QString TZalesneni::GetZAL_DR_zkratka_nebo_nazev_nemecky()
{
    return ZkratkaNeboNazevNemecky(this, FZAL_DR);
}

bool TZalesneni::GetZAL_DRvPoradku()
{
    return DrevinaVCiselniku(this, FZAL_DR);
}

// ---- names of the simple protection codes ----

QString TLesniPlosnyPrvek::GetPO_Nazev() { return GetPropertyStringByName(QStringLiteral("PO_Nazev")); }
// These getters read the table-driven names through the property system by name, so they always
// agree with the rows of the same names.
QString TLesniPlosnyPrvek::GetCHKO_Nazev() { return GetPropertyStringByName(QStringLiteral("CHKO_Nazev")); }
QString TLesniPlosnyPrvek::GetCHKO_Z_Nazev() { return GetPropertyStringByName(QStringLiteral("CHKO_Z_Nazev")); }
QString TLesniPlosnyPrvek::GetNP_Nazev() { return GetPropertyStringByName(QStringLiteral("NP_Nazev")); }
QString TLesniPlosnyPrvek::GetNP_Z_Nazev() { return GetPropertyStringByName(QStringLiteral("NP_Z_Nazev")); }
QString TLesniPlosnyPrvek::GetPP_Nazev() { return GetPropertyStringByName(QStringLiteral("PP_Nazev")); }
QString TLesniPlosnyPrvek::GetPR_Nazev() { return GetPropertyStringByName(QStringLiteral("PR_Nazev")); }
