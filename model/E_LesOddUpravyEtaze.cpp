// The edits of a storey that change several fields at once: the blanket
// adjustments of age, stocking and height, the spreading of a storey total
// of growing stock over the species rows, the afforestation area and its
// spreading over the afforestation rows, the merging writers of the felling
// urgency and method from the intervention records, the lookups of a row by
// species code, the empty species row of the record view, the derived
// storey readings (felling percentage, harvest-removal class, target
// management set, row counts) and the cancellations of a storey's measures.
//
// Rules that change stored values mark the element edited. The field marks
// written here exist only on elements that have a mark list; on others the
// marking does nothing.
#include "model/E_LesOdd.h"
#include "model/E_LesOddPrvky.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/GrowthCurves.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/SiteTypes.h"
#include "framework/NumberRoutines.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "model/ModelSession.h"
#include "platform/NumberFormat.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <initializer_list>

namespace {

using TypeInfos::Boolean;
using TypeInfos::Double;
using TypeInfos::Integer;
using TypeInfos::String;

// Rounded to the nearest integer, halves to even; a value that is not a
// number gives 0 (the callers guard their divisions).
int32_t Zaokrouhli(long double x)
{
    if (!std::isfinite(static_cast<double>(x)))
        return 0;
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

std::vector<TDrevina*> Dreviny(TEtaz* etaz) { return PrvkySady<TDrevina>(etaz->GetDrevinaMN()); }

// The fields go back to the computed mark.
void VratZnacky(TObecnyLesniPrvek* prvek, std::initializer_list<const char*> pole)
{
    for (const char* jmeno : pole)
        prvek->SetBarva(QString::fromLatin1(jmeno), BarvaInfoPozadi);
}

}  // namespace

// The row of the storey's management set is looked up by CISLO_HS in the code tables. As a side
// effect it becomes the current row of that list. The result is null without tables, without the
// list or without a matching row.
TCisHs* RadekHS(TEtaz* etaz)
{
    TCiselKruvo* kontejner = etaz->GetciselKruvo();
    TCisHsMN* seznam = kontejner ? kontejner->cisHsMN() : nullptr;
    if (!seznam)
        return nullptr;
    auto* radek = dynamic_cast<TCisHs*>(seznam->PrvekPodleHodnotyProperty(QStringLiteral("CISLO_HS"), etaz->FHS));
    seznam->SetAktualniPrvek(radek);
    return radek;
}

// ---- published properties ----

void TEtaz::DeclareUpravy(PropertyTableBuilder& p)
{
    using E = TEtaz;
    // All of these properties are computed and none is stored. ZAL_P_ETAZ reads the same area as
    // ZAL_P but cannot be written, and the two P0135 entries can only be written.
    p.Add("Etaz_ZAS_CELKRozpocit", Integer)
        .Read<&E::GetEtaz_ZAS_CELKRozpocit>()
        .Write<&E::SetEtaz_ZAS_CELKRozpocit>()
        .NotStored();
    p.Add("Etaz_ZAS_HARozpocit", Integer)
        .Read<&E::GetEtaz_ZAS_HARozpocit>()
        .Write<&E::SetEtaz_ZAS_HARozpocit>()
        .NotStored();
    p.Add("ZAL_P", Double).Read<&E::GetZAL_P>().Write<&E::SetZAL_P>().NotStored();
    p.Add("ZAL_P_ETAZ", Double).Read<&E::GetZAL_P>().NotStored();
    p.Add("ZAL_DRUH_ETAZ", String).Read<&E::FZAL_DRUH>().NotStored();
    p.Add("TO_NAL_P0135", String).Write<&E::SetTO_NAL_P0135>().NotStored();
    p.Add("TO_ZPUSOB_P0135", String).Write<&E::SetTO_ZPUSOB_P0135>().NotStored();
    p.Add("CIL_HSzHS", Integer).Read<&E::GetCIL_HSzHS>().NotStored();
    p.Add("CIL_HSzHS_TVL", Integer).Read<&E::GetCIL_HSzHS_TVL>().NotStored();
    p.Add("IEtaze", Integer).Read<&E::GetIEtaze>().NotStored();
    p.Add("PocetRadkuDrevVcetnePoskozeni", Integer).Read<&E::GetPocetRadkuDrevVcetnePoskozeni>().NotStored();
    p.Add("ODVOZ_TEZzHS", String).Read<&E::GetODVOZ_TEZzHS>().NotStored();
}

void TDrevina::DeclareUpravy(PropertyTableBuilder& p)
{
    using D = TDrevina;
    p.Add("MamodrouBarvuVZasobach", Boolean).Read<&D::GetMamodrouBarvuVZasobach>().NotStored();
    p.Add("MamodrouBarvuVProbirkach", Boolean).Read<&D::GetMamodrouBarvuVProbirkach>().NotStored();
    p.Add("BON_AVypoctena", Integer).Read<&D::GetBON_AVypoctena>().NotStored();
    p.Add("VyskaAVekVPoradku", Boolean).Read<&D::GetVyskaAVekVPoradku>().NotStored();
}

// ---- blanket adjustments ----

void TEtaz::UpravVek1()
{
    if (FVEK <= 50)
        return;
    FVEK -= 30;
    for (TDrevina* d : Dreviny(this))
        d->FVYSKA = Zaokrouhli(HodnotaRustoveKrivkyDreviny(d->FDR_ZKR, d->FBON_A, FVEK));
    vypoctiZasoby_A_UberTezbuProZovek();
    if (FVEK < 80)
        ZrusTezbu();
}

// The stocking drops by 2 only from 4 upward: 7 becomes 5, while 3 stays 3.
void TEtaz::UpravZakm()
{
    if (FZAKM < 4)
        return;
    FZAKM -= 2;
    vypoctiZasoby_A_UberTezbuProZovek();
    if (FVEK < 80)
        ZrusTezbu();
}

// Heights fall in steps: 34 becomes 29, 30 becomes 26 and 25 becomes 22, while 20 and below stay.
// A row whose height is out of line with the age triggers the storey age cut inside the loop, so
// that cut can happen once per such row, and each time it resets the heights of all rows from the
// curves.
void TEtaz::UpravVysky1()
{
    for (TDrevina* d : Dreviny(this)) {
        if (d->FVYSKA > 32)
            d->FVYSKA -= 5;
        else if (d->FVYSKA > 28)
            d->FVYSKA -= 4;
        else if (d->FVYSKA > 20)
            d->FVYSKA -= 3;
        if (!d->GetVyskaAVekVPoradku())
            UpravVek1();
        d->SetPropertyIntByName(QStringLiteral("BON_A"), d->GetBON_AVypoctena());
    }
    vypoctiZasoby_A_UberTezbuProZovek();
}

// The site index is computed from the species code, the storey age and the height, with age 0 for
// a row that has no storey; the deviation is thrown away.
int32_t TDrevina::GetBON_AVypoctena()
{
    TEtaz* etaz = OwnerEtaz();
    double odchylka = 0;
    return SpoctiBonituAbsolutni(FDR_ZKR, etaz ? etaz->FVEK : 0, FVYSKA, odchylka);
}

// A species without growth curves (or a storey too young for them) is
// never compared, and so never reported as out of line.
bool TDrevina::GetVyskaAVekVPoradku()
{
    TEtaz* etaz = OwnerEtaz();
    double odchylka = 0;
    SpoctiBonituAbsolutni(FDR_ZKR, etaz ? etaz->FVEK : 0, FVYSKA, odchylka);
    // A deviation strictly under 2 either way counts as in line: -1.5 passes, while 2 does not.
    return std::abs(odchylka) < 2;
}

bool TDrevina::GetMamodrouBarvuVZasobach()
{
    for (const char* pole : {"ZAST", "DR_ZAS_CEL", "DR_ZAS_HA", "POCET_KMENU", "VYCETNI_ZAKLADNA"})
        if (JeModraBarva(GetBarva(QString::fromLatin1(pole))))
            return true;
    return false;
}

// ---- spreading a storey total over the species rows ----

// A storey of area 0 has no stock per hectare to derive: the rows keep the
// one they had.
void TEtaz::SetEtaz_ZAS_CELKRozpocit(int32_t v)
{
    // Each row's total is v times its share over 100, rounded half to even. The row with the
    // largest share then takes up the rounding difference against the storey total. For example, v
    // = 10 with shares 25, 25 and 50 gives 2, 2 and 5; the 50 row gets the missing 1 and ends at
    // 6. The product is taken in 64 bits so that a large v cannot overflow it.
    const std::vector<TDrevina*> dreviny = Dreviny(this);
    if (dreviny.empty())
        return;
    auto naHektar = [this](TDrevina* d) {
        if (FETAZ_PS != 0)
            d->SetDR_ZAS_HA(Zaokrouhli(static_cast<long double>(d->GetDR_ZAS_CEL()) / FETAZ_PS));
    };
    for (TDrevina* d : dreviny) {
        d->SetDR_ZAS_CEL(Zaokrouhli(static_cast<long double>(int64_t{v} * d->FZAST) / 100));
        d->SetBarva(QStringLiteral("DR_ZAS_CEL"), BarvaModra);
        d->SetBarva(QStringLiteral("DR_ZAS_HA"), BarvaInfoPozadi);
        naHektar(d);
    }
    auto* nejvetsi = dynamic_cast<TDrevina*>(GetDrevinaMN()->MaxPrvek(QStringLiteral("ZAST")));
    if (!nejvetsi)
        return;
    nejvetsi->SetDR_ZAS_CEL(nejvetsi->GetDR_ZAS_CEL() + v - GetEtaz_ZAS_CELK());
    naHektar(nejvetsi);
    // The correction may push the largest row below zero; its total is then held at 0.
    if (nejvetsi->GetDR_ZAS_CEL() < 0)
        nejvetsi->SetDR_ZAS_CEL(0);
}

// The same spreading is done per hectare: each row's total becomes its per-hectare stock times the
// storey area, and the largest-share row absorbs the difference against the storey's per-hectare
// sum.
void TEtaz::SetEtaz_ZAS_HARozpocit(int32_t v)
{
    const std::vector<TDrevina*> dreviny = Dreviny(this);
    if (dreviny.empty())
        return;
    auto celkem = [this](TDrevina* d) {
        d->SetDR_ZAS_CEL(Zaokrouhli(static_cast<long double>(d->GetDR_ZAS_HA()) * FETAZ_PS));
    };
    for (TDrevina* d : dreviny) {
        d->SetDR_ZAS_HA(Zaokrouhli(static_cast<long double>(int64_t{v} * d->FZAST) / 100));
        d->SetBarva(QStringLiteral("DR_ZAS_HA"), BarvaModra);
        d->SetBarva(QStringLiteral("DR_ZAS_CEL"), BarvaInfoPozadi);
        celkem(d);
    }
    auto* nejvetsi = dynamic_cast<TDrevina*>(GetDrevinaMN()->MaxPrvek(QStringLiteral("ZAST")));
    if (!nejvetsi)
        return;
    nejvetsi->SetDR_ZAS_HA(nejvetsi->GetDR_ZAS_HA() + v - GetEtaz_ZAS_HA());
    celkem(nejvetsi);
    if (nejvetsi->GetDR_ZAS_HA() < 0)
        nejvetsi->SetDR_ZAS_HA(0);
}

// ---- afforestation area ----

double TEtaz::GetZAL_P() { return GetZalesneniMN()->GetPlochaZalesneni(); }
void TEtaz::SetZAL_P(double v) { GetZalesneniMN()->SetPlochaZalesneni(v); }

// The storey's area is always stored. It is spread over the rows only when their shares, as
// GetZastoupeniDrevinZal sums them, lie between 1 and 100; at exactly 100 the spreading goes
// through SetZAL_P. Below 100, each row gets v times its share, rounded to hundredths: 1.37 with
// share 40 gives 0.55. A row is marked edited only when its area changed beyond three decimals.
void TEtaz::SetZAL_P_DEZ(double v)
{
    FZAL_P_DEZ = v;
    const int32_t podily = GetZastoupeniDrevinZal();
    if (podily == 0 || podily > 100)
        return;
    if (podily == 100) {
        SetZAL_P(v);
        return;
    }
    TZalesneniMN* m = GetZalesneniMN();
    for (int32_t i = 0; i < m->GetCount(); ++i) {
        auto* z = dynamic_cast<TZalesneni*>(m->Get(i));
        if (!z)
            continue;
        const double nova = static_cast<double>(Zaokrouhli(static_cast<long double>(v) * z->FZAL_DR_P)) / 100;
        if (!ShodaNaDesetinna(3, nova, z->FZAL_P))
            z->SetBylEditovan(true);
        z->FZAL_P = nova;
    }
}

// ---- merging writers of the intervention records ----

void TEtaz::SetTO_NAL_P0135(const QString& v)
{
    // The most urgent, that is the smallest nonzero, urgency number is kept. With 3 stored, a new
    // 2 replaces it and a new 4 is ignored. A value that reads as 0 is ignored, and a stored 0
    // takes any new value.
    const int32_t nove = TextNaCislo(v);
    if (nove == 0)
        return;
    const int32_t ulozene = TextNaCislo(GetTO_NAL());
    if (ulozene == 0 || nove < ulozene)
        FTO_NAL = OdstranMezery(v);
}

// The method is merged the other way: the larger nonzero number is kept.
void TEtaz::SetTO_ZPUSOB_P0135(const QString& v)
{
    const int32_t nove = TextNaCislo(v);
    if (nove == 0)
        return;
    const int32_t ulozene = TextNaCislo(GetPropertyStringByName(QStringLiteral("TO_ZPUSOB")));
    if (ulozene == 0 || nove > ulozene)
        FTO_ZPUSOB = OdstranMezery(v);
}

// ---- derived storey readings ----

int32_t TEtaz::GetM_TEZ_PROC()
{
    // -1 stands for "not set", and the percentage then comes from the management set.
    return FM_TEZ_PROC == -1 ? GetPROC_HS() : FM_TEZ_PROC;
}

QString TEtaz::GetODVOZ_TEZ()
{
    return lhp::ModelSession().OdvozTezbyZHS ? GetODVOZ_TEZzHS() : GetODVOZ_TEZdleOchrany();
}

// The result is "I" when the stand has a category starting "21", or a special statute 6, 10 or 11,
// or statute 2 outside the FVerzeProSkalovec version. It is also "I" when the group has an NPR
// code with a digit 1 to 9, a PR code above 0, or a CHKO or NP zone of 1. Everything else gives
// "D". Without a stand, only the group checks apply.
QString TEtaz::GetODVOZ_TEZdleOchrany()
{
    const QString inter = QStringLiteral("I");
    TPorostniSkupina* skupina = OwnerPorostniSkupina();
    TPorost* porost = skupina ? skupina->OwnerPorost() : nullptr;
    if (porost) {
        TKategorie1MN* kategorie = porost->GetKategorie1Mn();
        for (int32_t i = 0; i < kategorie->GetCount(); ++i)
            if (auto* k = dynamic_cast<TKategorie1*>(kategorie->Get(i));
                k && OdstranMezery(k->FKATEGORIE).startsWith(QLatin1String("21")))
                return inter;
        auto* lhc = dynamic_cast<TLHC*>(OwnerTypu(TLHC::StaticClass()));
        const bool skalovec = lhc && lhc->FVerzeProSkalovec;
        TZvlStMN* statuty = porost->GetZvlStMn();
        for (int32_t i = 0; i < statuty->GetCount(); ++i) {
            auto* z = dynamic_cast<TZvlSt*>(statuty->Get(i));
            if (!z)
                continue;
            const int32_t n = TextNaCislo(OdstranMezery(z->FZVL_STATUT));
            if (n == 6 || n == 10 || n == 11 || (n == 2 && !skalovec))
                return inter;
        }
    }
    if (skupina) {
        const QString npr = skupina->GetNPR_KOD();
        // Any digit from 1 to 9 anywhere in the code counts; a code made only of "0" and blanks
        // does not.
        const bool maNPR = std::any_of(npr.begin(), npr.end(), [](QChar c) { return c >= '1' && c <= '9'; });
        if (maNPR || skupina->FPR_KOD > 0 || skupina->FCHKO_Z_KOD == 1 || skupina->FNP_Z_KOD == 1)
            return inter;
    }
    return QStringLiteral("D");
}

QString TEtaz::GetODVOZ_TEZzHS()
{
    TCisHs* radek = RadekHS(this);
    return radek ? radek->FODVOZ_TEZ : QStringLiteral("D");
}

// Felling is allowed unless a management-set row exists and its flag is exactly "N"; a storey
// without a matching row is allowed.
bool TEtaz::PovolenaTezbaDleObmytiHS()
{
    TCisHs* radek = RadekHS(this);
    return !(radek && radek->FPovolenaTezbaPod80DleObmyti == QLatin1String("N"));
}

int32_t TEtaz::GetCIL_HSzHS() { return CilovyHSzHS(FHS); }
int32_t TEtaz::GetCIL_HSzHS_TVL() { return HSBezPosledniCislice(FHS); }

int32_t TEtaz::GetIEtaze()
{
    TPorostniSkupina* skupina = OwnerPorostniSkupina();
    return skupina ? skupina->GetEtazMN()->IndexOf(this) : -1;
}

// A species with two or more damage rows takes one line per damage row, and any other species
// takes one. Rows with 0, 1 and 3 damages give 1 + 1 + 3 = 5.
int32_t TEtaz::GetPocetRadkuDrevVcetnePoskozeni()
{
    int32_t radky = 0;
    for (TDrevina* d : Dreviny(this)) {
        const int32_t poskozeni = d->GetPoskozeniMN()->GetCount();
        radky += poskozeni >= 2 ? poskozeni : 1;
    }
    return radky;
}

// The last storey whose designation has two or more characters once blanks are removed is
// returned. Failing that, the first storey is returned, and null is returned when the group has no
// storeys.
TEtaz* TPorostniSkupina::GetDvoumistnaEtaz()
{
    TEtazMN* m = GetEtazMN();
    TEtaz* vysledek = nullptr;
    for (int32_t i = 0; i < m->GetCount(); ++i)
        if (auto* e = dynamic_cast<TEtaz*>(m->Get(i)); e && OdstranMezery(e->FETAZ).size() >= 2)
            vysledek = e;
    if (!vysledek && m->GetCount() > 0)
        vysledek = dynamic_cast<TEtaz*>(m->Get(0));
    return vysledek;
}

// ---- rows by code; the empty species row ----

TDrevina* TEtaz::DrevinaDleDR_ZKR(const QString& kod)
{
    // Codes are compared without blanks and without regard to case; when several rows match, the
    // last one wins.
    const QString hledany = OdstranMezery(kod).toUpper();
    TDrevina* nalezena = nullptr;
    for (TDrevina* d : Dreviny(this))
        if (OdstranMezery(d->FDR_ZKR).toUpper() == hledany)
            nalezena = d;
    return nalezena;
}

TZalesneni* TEtaz::ZalesneniDleDR_ZKR(const QString& kod)
{
    const QString hledany = OdstranMezery(kod).toUpper();
    TZalesneni* nalezene = nullptr;
    TZalesneniMN* m = GetZalesneniMN();
    for (int32_t i = 0; i < m->GetCount(); ++i)
        if (auto* z = dynamic_cast<TZalesneni*>(m->Get(i)); z && OdstranMezery(z->FZAL_DR).toUpper() == hledany)
            nalezene = z;
    return nalezene;
}

// The row is looked up or created under a name of three blanks; if the count did not grow, that
// row already existed and is only shown. A new row gets a blank code and the storey's id. When the
// session offers it, the new row's share is 100 minus the current sum: 70 already assigned gives
// 30.
void TEtaz::pridejDrevinuProKolDotAMaly()
{
    TDrevinaMN* m = GetDrevinaMN();
    const int32_t pred = m->GetCount();
    m->SetNovyNeboAktualniPrvek(QStringLiteral("   "));
    if (m->GetCount() == pred) {
        HlaskaSPipnutim(QStringLiteral("Prázdný dřevinný řádek existuje. Zobrazuji existujicí dřevinný řádek."));
        return;
    }
    auto* d = dynamic_cast<TDrevina*>(m->GetAktualniPrvek());
    if (!d)
        return;
    d->SetDR_ZKR(QStringLiteral("   "));
    d->SetVazba(GetRId());
    if (lhp::ModelSession().NabizetZast100 == 1) {
        d->FZAST = 100 - GetZastoupeniDrevin();
        d->VlastnostiMNCreate();
        d->SetBarva(QStringLiteral("ZAST"), BarvaModra);
    }
}

// ---- cancellations ----

void TEtaz::ZrusProrezavku()
{
    SetBylEditovan(true);
    FPRO_P = 0;
    FPRO_NAL.clear();
    FPRO_POC = 0;
    VratZnacky(this, {"PRO_P", "PRO_POC", "PRO_NAL"});
}

// Every species row loses its thinning volume, percentage and volume per hectare, and each is
// marked edited.
void TEtaz::SmazKubikyVProbirce()
{
    SetBylEditovan(true);
    for (TDrevina* d : Dreviny(this)) {
        d->SetBylEditovan(true);
        d->FDR_TV = 0;
        d->FN_ProcentoTV = 0;
        d->FN_ObjemHaTV = 0;
        VratZnacky(d, {"DR_TV", "N_ProcentoTV", "N_ObjemHaTV"});
    }
}

// Cancelling the thinning clears the storey's area, urgency and count, and then the per-row
// volumes too.
void TEtaz::ZrusProbirku()
{
    SetBylEditovan(true);
    FTV_P = 0;
    FTV_NAL.clear();
    FTV_POC = 0;
    VratZnacky(this, {"TV_P", "TV_POC", "TV_NAL"});
    SmazKubikyVProbirce();
}

void TEtaz::SmazKubikyVTezbe()
{
    SetBylEditovan(true);
    for (TDrevina* d : Dreviny(this)) {
        d->SetBylEditovan(true);
        d->FDR_TO = 0;
        VratZnacky(d, {"DR_TO"});
    }
}

// The felling fields of the storey are cleared. A species row is marked edited only when it had a
// nonzero felling volume.
void TEtaz::ZrusTezbu()
{
    FTO_P = 0;
    FTO_NAL.clear();
    FTO_DUVOD.clear();
    FTO_ZPUSOB.clear();
    VratZnacky(this, {"TO_P_DEZ", "TO_ZPUSOB", "TO_NAL"});
    SetBylEditovan(true);
    for (TDrevina* d : Dreviny(this)) {
        if (d->FDR_TO != 0)
            d->SetBylEditovan(true);
        d->FDR_TO = 0;
        VratZnacky(d, {"DR_TO"});
    }
}

// The rows are walked from the end, so the indices stay valid if each move takes a row out of the
// set. The kind "-" is the one that GetZAL_DRUH_xml gives out as empty and that GetPlanovanyZasah
// leaves out.
void TEtaz::ZrusZalesneni()
{
    TZalesneniMN* m = GetZalesneniMN();
    for (int32_t i = m->GetCount() - 1; i >= 0; --i)
        PresunDoSmazZalesneni(m->Get(i));
    FZAL_P_DEZ = 0;
    FZAL_DRUH = QStringLiteral("-");
    VratZnacky(this, {"ZAL_P_DEZ", "ZAL_DRUH"});
    SetBylEditovan(true);
}
