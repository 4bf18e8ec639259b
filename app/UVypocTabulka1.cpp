// Table 1 ("TABULKA1.DB": basic data by forest category), the harvest
// indicators by etat group ("TABULKAE.DB") and the derived etat figures the
// unit's header keeps: the last writer of a run.
//
// - The total row "Cel" takes every other row, field by field, but the
//   thinning on actual areas at the average stocking and the never-filled
//   selection felling; its forest land adds its own stand area to the
//   non-stocked and other land the run gave it.
// - Means of rotation and regeneration period are area-weighted; the mature
//   classes and the normal felling areas of every etat group come from the
//   commercial group "Hosp+ZU".
// - Every quotient whose divisor is 0 or less is 0. Floats are written
//   unrounded; the header's whole figures are rounded half to even.
#include "app/UVypoc.h"

#include "app/KancelarskeVystupy.h"
#include "app/PrubehVypoctu.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/NumberFormat.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <numeric>

namespace {

// Every field of a category record; the totals skip the two marked.
constexpr double TZaznam::*kPoleZaznamu[] = {
    &TZaznam::LPStat,        &TZaznam::LPObec,        &TZaznam::LPPrOs,         &TZaznam::LPFyOs,
    &TZaznam::LesniP,        &TZaznam::Plocha,        &TZaznam::Zasoba,         &TZaznam::TezObn,
    &TZaznam::TezObnUmis,    &TZaznam::TezObnProc,    &TZaznam::TezVych,        &TZaznam::TezVychProcV,
    &TZaznam::TezVychProcEt, &TZaznam::TezVychProcVEt, &TZaznam::TezVychProcVEtSkut, &TZaznam::TezVychProc,
    &TZaznam::TezVybernaUmis, &TZaznam::PloTV,        &TZaznam::PloTVMan,       &TZaznam::PloTVNal,
    &TZaznam::PloTVNalMan,   &TZaznam::PloTV40,       &TZaznam::PloTV40Man,     &TZaznam::PloTV40Nal,
    &TZaznam::PloTV40NalMan, &TZaznam::PloPro,        &TZaznam::PloProMan,      &TZaznam::PloProNal,
    &TZaznam::PloProNalMan,  &TZaznam::PloSkTV40Nal,  &TZaznam::PloSkProNal,    &TZaznam::ZalHol,
    &TZaznam::ZalTez,
};

// The float columns of table 1 after `Ktg` and `Kateg`.
struct SloupecTab1 {
    const char* jmeno;
    double (*hodnota)(const TZaznam&);
};
#define POLE(jmeno, pole) {jmeno, [](const TZaznam& z) { return z.pole; }}
const SloupecTab1 kSloupceTab1[] = {
    POLE("LesniP", LesniP),
    POLE("Plocha", Plocha),
    POLE("Stat", LPStat),
    POLE("Obec", LPObec),
    POLE("Prav_os", LPPrOs),
    POLE("Fyz_os", LPFyOs),
    POLE("Zasoba", Zasoba),
    {"Tez_Celk", [](const TZaznam& z) { return z.TezObnUmis + z.TezVych; }},
    POLE("Tez_Mytni", TezObnUmis),
    POLE("Tez_Predmyt", TezVych),
    POLE("Plo_Prob", PloTV),
    POLE("Plo_Prob_Ma", PloTVMan),
    POLE("Plo_Prob_N", PloTVNal),
    POLE("Plo_Prob_NMa", PloTVNalMan),
    POLE("Plo_Pro_40", PloTV40),
    POLE("Plo_Pro_40_Ma", PloTV40Man),
    POLE("Plo_Pro_40_N", PloTV40Nal),
    POLE("Plo_Pro_40_NMa", PloTV40NalMan),
    POLE("Plo_Pror", PloPro),
    POLE("Plo_Pror_Ma", PloProMan),
    POLE("Plo_Pror_N", PloProNal),
    POLE("Plo_Pror_NMa", PloProNalMan),
    POLE("Plo_Sku_Pro_40N", PloSkTV40Nal),
    POLE("Plo_Sku_Pror_N", PloSkProNal),
    POLE("Zal_hol", ZalHol),
    POLE("Zal_tez", ZalTez),
};
#undef POLE

// The names of the etat groups in table E.
constexpr const char* kNazvyEtKat[kPocetEtKat] = {"Hospodarsky", "Zvl_urc.",   "Hosp+ZU",    "Ochranny",
                                                  "Zony",        "Ochr+zony",  "Celkem",     "OchrBezZon",
                                                  "ZonyVOchr",   "OchrBezNpr", "NprVOchr"};

// What a row of table E takes besides the record: its area and actual area
// and the normal felling area the run accumulated.
struct RadekE {
    const TRecEtat* r;
    double plocha, skut, npasHa;
};
struct SloupecE {
    const char* jmeno;
    double (*hodnota)(const RadekE&);
};
#define POLE(jmeno, pole) {jmeno, [](const RadekE& e) { return e.r->pole; }}
const SloupecE kSloupceE[] = {
    {"PLocha", [](const RadekE& e) { return e.plocha; }},
    POLE("PrumObm", PrumerObm),
    POLE("PrumObnD", PrumerObnD),
    POLE("PloMyt", EtPloMyt),
    POLE("ZasMyt", EtZasMyt),
    POLE("PloMytV", PloMytV),
    POLE("ZasMytV", ZasMytV),
    POLE("TVzProc", VychProc),
    POLE("TVzProcEt", VychProcEt),
    POLE("TVzProcV", VychProcV),
    POLE("TVzProcVEt", VychProcVEt),
    {"PLochaSkut", [](const RadekE& e) { return e.skut; }},
    POLE("PrumObmSkut", PrumerObmSkut),
    POLE("PrumObnDSkut", PrumerObnDSkut),
    POLE("PloSkutMytV", PloSkutMytV),
    POLE("ZasSkutMytV", ZasSkutMytV),
    POLE("TVzProcVEtSkut", VychProcVEtSkut),
    {"TVzProcVEtVysl", nullptr},  // never filled
    POLE("TVUmis", VychUmis),
    POLE("TOzProc", ObnProc),
    POLE("TOUmis", ObnUmis),
    {"NPasHa", [](const RadekE& e) { return e.npasHa; }},
    POLE("NPasHaV", NormPasHa),
    POLE("NPasHaVSkut", NormPasSkutHa),
    POLE("VybPlocha", VybLPlocha),
    POLE("VybZasoba", VybLZasoba),
    POLE("VybTVyb", VybLTVyb),
    POLE("VybTO", VybLTO),
    POLE("VybTV", VybLTV),
};
#undef POLE

// The fields the group sums add.
constexpr double TRecEtat::*kPoleSouctu[] = {
    &TRecEtat::SPloObm,  &TRecEtat::SPloSkutObm, &TRecEtat::SPloObD,   &TRecEtat::SPloSkutObD,
    &TRecEtat::VychProcV, &TRecEtat::VychProcVEt, &TRecEtat::VychProcVEtSkut, &TRecEtat::VychProc,
    &TRecEtat::VychProcEt, &TRecEtat::VychUmis,  &TRecEtat::ObnProc,   &TRecEtat::ObnUmis,
    &TRecEtat::EtPloMyt, &TRecEtat::EtZasMyt,    &TRecEtat::NormPasHa, &TRecEtat::NormPasSkutHa,
    &TRecEtat::VybLPlocha, &TRecEtat::VybLZasoba, &TRecEtat::VybLTVyb, &TRecEtat::VybLTO,
    &TRecEtat::VybLTV,
};

void Pricti(TRecEtat& cil, const TRecEtat& z)
{
    for (size_t i = 0; i < cil.EtPlocha.size(); ++i) {
        cil.EtPlocha[i] += z.EtPlocha[i];
        cil.EtPlochaSkut[i] += z.EtPlochaSkut[i];
        cil.EtZasoba[i] += z.EtZasoba[i];
    }
    for (double TRecEtat::*p : kPoleSouctu)
        cil.*p += z.*p;
}

double Soucet(const TVekSt& v, int od = 0)
{
    double s = 0;
    for (int i = std::max(od, 0); i < int(v.size()); ++i)
        s += v[size_t(i)];
    return s;
}

double Podil(double citatel, double jmenovatel)
{
    return jmenovatel > 0 ? citatel / jmenovatel : 0;
}

int32_t Zaokrouhli(double x)
{
    return std::isfinite(x) ? int32_t(lhp::RoundHalfEven(static_cast<long double>(x))) : 0;
}

// Deletes the table in the work folder whole (its .DB, its .PX and any other
// file of it) and creates it with the columns, opened for exclusive use.
void ZalozTabulku(std::unique_ptr<lhp::Dataset>& tab, const QString& jmeno,
                  const std::vector<std::pair<QString, int>>& textove, const std::vector<QString>& realne)
{
    lhp::RemoveParadoxTableOrFail(lhp::SessionTablePath(jmeno + QStringLiteral(".DB"), kQuibPracovni, QStringLiteral(".DB")));
    tab = lhp::NewTable(jmeno + QStringLiteral(".DB"), kQuibPracovni);
    lhp::FieldDefs& pole = tab->GetFieldDefs();
    pole.Clear();
    for (const auto& [nazev, delka] : textove)
        pole.Add(nazev, lhp::FieldType::String, delka);
    for (const QString& nazev : realne)
        pole.Add(nazev, lhp::FieldType::Float, 0);
    tab->CreateTable();
    tab->SetExclusive(true);
    tab->Open();
}

void ZavriTabulku(std::unique_ptr<lhp::Dataset>& tab)
{
    tab->Close();
    tab->SetExclusive(false);
    tab.reset();
}

}  // namespace

void TFVypoc::UlozTabulku1AEtat()
{
    TFQuibGlo& glo = QuibGlo();
    if (!SeznamKategorii)
        SeznamKategorii = std::make_unique<TSeznamKategorii>();
    TSeznamKategorii& kategorie = *SeznamKategorii;
    TZaznam& cel = *kategorie.Objects(kategorie.Count() - 1);
    TLHC* lhc = glo.LesniCelek ? glo.LesniCelek->GetLHC() : nullptr;

    // totals of table 1
    for (int i = 0; i < kategorie.Count() - 1; ++i)
        for (double TZaznam::*p : kPoleZaznamu)
            if (p != &TZaznam::TezVychProcVEtSkut && p != &TZaznam::TezVybernaUmis)
                cel.*p += kategorie.Objects(i)->*p;
    cel.LesniP += cel.Plocha;

    // group sums
    TZaznEtat& e = ZaznEtat;
    for (TEtKat k : {HospL, ZvUL}) {
        Pricti(e[SHosp], e[k]);
        Pricti(e[Celk], e[k]);
    }
    for (TEtKat k : {OchL, ZvUP}) {
        Pricti(e[SOchr], e[k]);
        Pricti(e[Celk], e[k]);
    }
    if (lhc) {
        lhc->FMVYCH_DO40 = cel.PloSkTV40Nal + cel.PloSkProNal;
        lhc->FTEZ_PROC = Zaokrouhli(e[SHosp].ObnProc);
        lhc->FLHC_IND = Zaokrouhli(e[SOchr].ObnUmis + e[SOchr].VychUmis);
        lhc->FLHC_IND_TV = Zaokrouhli(e[SOchr].VychUmis);
        lhc->FLHC_IND_TO = Zaokrouhli(e[SOchr].ObnUmis);
        lhc->FETAT_TVYB = Zaokrouhli(e[Celk].VybLTVyb);
    }

    // table 1
    {
        std::vector<QString> realne;
        for (const SloupecTab1& s : kSloupceTab1)
            realne.push_back(QLatin1String(s.jmeno));
        ZalozTabulku(PracTab, QStringLiteral("TABULKA1"), {{QStringLiteral("Ktg"), 1}, {QStringLiteral("Kateg"), 3}},
                     realne);
        for (int i = 0; i < kategorie.Count(); ++i) {
            const QString& kod = kategorie.Strings(i);
            PracTab->Append();
            PracTab->FieldByName(QStringLiteral("Ktg")).SetAsString(kod.left(1));
            PracTab->FieldByName(QStringLiteral("Kateg")).SetAsString(kod.left(3));
            for (const SloupecTab1& s : kSloupceTab1)
                PracTab->FieldByName(QLatin1String(s.jmeno)).SetAsFloat(s.hodnota(*kategorie.Objects(i)));
            PracTab->Post();
        }
        ZavriTabulku(PracTab);
    }

    // means
    for (TRecEtat& r : e) {
        const double plocha = Soucet(r.EtPlocha);
        r.PrumerObm = Podil(r.SPloObm, plocha);
        r.PrumerObnD = Podil(r.SPloObD, plocha);
        const double skut = Soucet(r.EtPlochaSkut);
        r.PrumerObmSkut = Podil(r.SPloSkutObm, skut);
        r.PrumerObnDSkut = Podil(r.SPloSkutObD, skut);
    }
    // Mature classes from the commercial group; a class below 0 starts at 0.
    const TRecEtat& hosp = e[SHosp];
    const int m = int(std::trunc((hosp.PrumerObm - hosp.PrumerObnD / 2 + 9) / 10));
    const int mS = int(std::trunc((hosp.PrumerObmSkut - hosp.PrumerObnDSkut / 2 + 9) / 10));
    const double delka = DelkaPlanu;  // the plan's years, 10 when fewer than 1

    // table E
    {
        std::vector<QString> realne;
        for (const SloupecE& s : kSloupceE)
            realne.push_back(QLatin1String(s.jmeno));
        ZalozTabulku(PracTab, QStringLiteral("TABULKAE"), {{QStringLiteral("Kateg"), 12}}, realne);
        const double prumObm = hosp.PrumerObm;
        const double prumObmSkut = hosp.PrumerObmSkut;
        for (int k = 0; k < kPocetEtKat; ++k) {
            TRecEtat& r = e[size_t(k)];
            RadekE radek{&r, Soucet(r.EtPlocha), Soucet(r.EtPlochaSkut), r.NormPasHa};
            r.NormPasHa = prumObm > 0 ? radek.plocha / prumObm * delka : 0;
            r.NormPasSkutHa = prumObmSkut > 0 ? radek.skut / prumObmSkut * delka : 0;
            r.PloMytV = m > 20 ? 0 : Soucet(r.EtPlocha, m);
            r.ZasMytV = m > 20 ? 0 : Soucet(r.EtZasoba, m);
            r.PloSkutMytV = mS > 20 ? 0 : Soucet(r.EtPlochaSkut, mS);
            r.ZasSkutMytV = mS > 20 ? 0 : Soucet(r.EtZasoba, mS);
            PracTab->Append();
            PracTab->FieldByName(QStringLiteral("Kateg")).SetAsString(QLatin1String(kNazvyEtKat[k]));
            for (const SloupecE& s : kSloupceE)
                if (s.hodnota)
                    PracTab->FieldByName(QLatin1String(s.jmeno)).SetAsFloat(s.hodnota(radek));
            PracTab->Post();
        }
        ZavriTabulku(PracTab);
    }

    if (lhc) {
        lhc->FNOR_PAS = 0;
        if (hosp.PloMytV > 0)
            lhc->FNOR_PAS = Zaokrouhli(hosp.NormPasHa * hosp.ZasMytV / hosp.PloMytV);
        glo.LesniCelek->ulozSe();
    }

    if (VolbyVypoctu().CBDoExceku && !glo.PrerusitVypocet) {
        PrubehVypoctu().NastavText(QStringLiteral("Tabulka 1 - export do excelu"));
        lhp::UI().ProcessPendingMessages();
        KancelarskeVystupy().ExcelTab1(kategorie);
        PrubehVypoctu().NastavText(QString::fromUtf8("Těžební ukazatelé - export do excelu"));
        lhp::UI().ProcessPendingMessages();
        KancelarskeVystupy().ExcelEtat(ZaznEtat);
    }
    SeznamKategorii.reset();
}
