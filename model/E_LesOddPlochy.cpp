// The areas of the plan: the area of one area element with its exchange
// forms, the recursive area sums of a composite element, the row table by
// land use and by cadastral territory, the afforestation areas and shares of
// a storey, and the species areas from the shares.
//
// Two roundings meet here: areas go to 0.01 ha with halves away from zero
// (`ZaokrouhliNaRad`); "Round(x * 100) / 100" rounds with halves to even,
// computed in extended precision as the stored numbers were.
//
// The sums walk the children as `PocitaneDeti` gives them: the twin sets of
// deleted children are left out, so an element deleted into a twin set no
// longer counts anywhere (`MaSmazanyRekurz` still sees it for the stores).
#include "model/E_LesOdd.h"
#include "model/E_LesOddPrvky.h"

#include "forest_base/LesCisOr.h"
#include "forest_base/Lescisel.h"
#include "forest_base/MzdRegulation.h"
#include "framework/NumberRoutines.h"
#include "model/ModelSession.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <array>
#include <utility>

namespace {

// Round(x * 100) / 100: to hundredths, halves to even.
double NaSetiny(double x)
{
    return static_cast<double>(static_cast<long double>(lhp::RoundHalfEven(x * 100.0L)) / 100.0L);
}

// The exchange form of an area: hundredths (halves to even) written with
// `desetinna` decimals and a decimal point; empty below 0.00005 ha, tested
// on the value as given.
QString VymenneFormaPlochy(double v, int desetinna)
{
    if (v < 0.00005)
        return QString();
    return CarkaNaTecku(lhp::FormatFixed(NaSetiny(v), desetinna));
}

// A plain sum over the subtree of the contributions of its area elements.
template <class Prispevek>
double SectiProste(TLesniSlozenyPrvek* prvek, Prispevek prispevek)
{
    double s = 0;
    for (TElement* e : prvek->PocitaneDeti()) {
        if (auto* slozeny = dynamic_cast<TLesniSlozenyPrvek*>(e))
            s += SectiProste(slozeny, prispevek);
        else
            s += prispevek(e);
    }
    return s;
}

// The stocked-area sum: the running sum is rounded to hundredths before each
// addend (a child composite's own result is one addend), the last addend is
// added unrounded and the result is not rounded again.
template <class Plocha>
double SectiSeZaokrouhlenim(TLesniSlozenyPrvek* prvek, Plocha plocha)
{
    double s = 0;
    for (TElement* e : prvek->PocitaneDeti()) {
        double prispevek;
        if (auto* slozeny = dynamic_cast<TLesniSlozenyPrvek*>(e))
            prispevek = SectiSeZaokrouhlenim(slozeny, plocha);
        else if (auto* skupina = dynamic_cast<TPorostniSkupina*>(e))
            prispevek = plocha(skupina);
        else
            continue;
        s = static_cast<double>(static_cast<long double>(lhp::RoundHalfEven(s * 100.0L)) / 100.0L + prispevek);
    }
    return s;
}

// The 17 land-use classes in the order of the table's rows.
constexpr std::array<const char*, 17> kTridyVyuziti = {"RP", "NC", "SK", "LS", "SP", "PE", "OP", "SS", "MA",
                                                      "KA", "DB", "ZC", "VP", "HP", "ZP", "NP", "DJ"};

}  // namespace

// ---- one area element ----

double TLesniPlosnyPrvek::GetPlocha()
{
    return ZaokrouhliNaRad(-2, FPouzivatPlochuJakoVymeru ? FVymera : FPlocha);
}

QString TLesniPlosnyPrvek::GetV_XML()
{
    return VymenneFormaPlochy(FVymera, 4);
}

QString TLesniPlosnyPrvek::GetP_XML()
{
    return VymenneFormaPlochy(FPouzivatPlochuJakoVymeru ? FVymera : FPlocha, 2);
}

QString TLesniPlosnyPrvek::GetP0_XML()
{
    return VymenneFormaPlochy(FPlocha0, 4);
}

double TPorostniSkupina::GetPSK_PzEtaz_PP()
{
    double s = 0;
    TEtazMN* etaze = GetEtazMN();
    for (int32_t i = 0; i < etaze->GetCount(); ++i)
        if (auto* etaz = dynamic_cast<TEtaz*>(etaze->Get(i)))
            s += etaz->FETAZ_PP;
    return s;
}

// ---- recursive sums ----

double TLesniSlozenyPrvek::GetPorostniPuda()
{
    return SectiSeZaokrouhlenim(this, [](TPorostniSkupina* s) { return s->GetPlocha(); });
}

double TLesniSlozenyPrvek::GetPorostniPuda_V()
{
    return SectiSeZaokrouhlenim(this, [](TPorostniSkupina* s) { return s->FVymera; });
}

double TLesniSlozenyPrvek::GetPlochaBEZLESI()
{
    return SectiProste(this, [](TElement* e) {
        auto* b = dynamic_cast<TBezlesi*>(e);
        return b ? b->GetPlocha() : 0.0;
    });
}

double TLesniSlozenyPrvek::GetPlochaOSTATNI()
{
    return SectiProste(this, [](TElement* e) {
        auto* o = dynamic_cast<TOstatni*>(e);
        return o ? o->GetPlocha() : 0.0;
    });
}

double TLesniSlozenyPrvek::GetPlochaLesnichPozemku()
{
    return GetPorostniPuda() + GetPlochaBEZLESI();
}

double TLesniSlozenyPrvek::GetPlochaPUPFL()
{
    return SectiProste(this, [](TElement* e) {
        if (dynamic_cast<TPorostniSkupina*>(e) || dynamic_cast<TBezlesi*>(e) || dynamic_cast<TJinyPozemek*>(e))
            return static_cast<TLesniPlosnyPrvek*>(e)->GetPlocha();
        return 0.0;
    });
}

double TLesniSlozenyPrvek::GetVymeraPUPFL()
{
    return SectiProste(this, [](TElement* e) {
        if (dynamic_cast<TPorostniSkupina*>(e) || dynamic_cast<TBezlesi*>(e) || dynamic_cast<TJinyPozemek*>(e))
            return static_cast<TLesniPlosnyPrvek*>(e)->FVymera;
        return 0.0;
    });
}

double TLesniSlozenyPrvek::GetPlochaJinychPozemku()
{
    return GetPlochaPUPFL() - GetPlochaLesnichPozemku();
}

// ---- the row table ----

TRadekPole* TLesniSlozenyPrvek::RadekKZapisu(int32_t n)
{
    TFPole* pole = GetPole();
    pole->ZvetsiNa(n);
    return pole->Radek(n);
}

void TLesniSlozenyPrvek::SectiPlochyDleVyuziti()
{
    const int32_t pocetTrid = static_cast<int32_t>(kTridyVyuziti.size());
    for (int32_t i = 1; i <= pocetTrid; ++i) {
        TRadekPole* r = RadekKZapisu(i);
        r->SetKlasifikator(QLatin1String(kTridyVyuziti[i - 1]));
        r->FProPlocha = 0;
    }
    FPocetRadku = pocetTrid;
    for (TElement* e : PocitaneDeti()) {
        if (auto* slozeny = dynamic_cast<TLesniSlozenyPrvek*>(e)) {
            slozeny->SectiPlochyDleVyuziti();
            for (int32_t i = 1; i <= pocetTrid; ++i)
                Radek(i)->FProPlocha += slozeny->Radek(i)->FProPlocha;
            continue;
        }
        if (!dynamic_cast<TBezlesi*>(e) && !dynamic_cast<TJinyPozemek*>(e))
            continue;
        auto* prvek = static_cast<TLesniPlosnyNeporostniPrvek*>(e);
        TRadekPole* radek = nullptr;
        for (int32_t i = 1; i <= FPocetRadku && !radek; ++i)
            if (Radek(i)->FKlasifikator == prvek->FVYUZITI)
                radek = Radek(i);
        if (radek) {
            radek->FProPlocha += prvek->GetPlocha();
            continue;
        }
        // A wrong code is reported once for the element and that code, not
        // on every rebuild of the table.
        if (lhp::ModelSession().HlasitChybneVyuziti && prvek->FNahlaseneChybneVyuziti != prvek->FVYUZITI) {
            prvek->FNahlaseneChybneVyuziti = prvek->FVYUZITI;
            const QString oznaceni = prvek->GetPropertyStringByName(QStringLiteral("CeleOznaceni"));
            lhp::UI().ShowMessage(oznaceni + QStringLiteral(" je chybné využití ") + prvek->FVYUZITI);
        }
    }
}

double TLesniSlozenyPrvek::GetPlochaVyuziti()
{
    SectiPlochyDleVyuziti();
    if (FAktualniRadek < 1 || FAktualniRadek > FPocetRadku)
        return 0;
    return Radek(FAktualniRadek)->FProPlocha;
}

// ---- cadastral territories of a stand ----

void TPorost::SectiKatastryZeSkupin()
{
    FPocetRadku = 0;
    TPorostniSkupinaMN* skupiny = GetPorostniSkupinaMN();
    for (int32_t i = 0; i < skupiny->GetCount(); ++i) {
        auto* skupina = dynamic_cast<TPorostniSkupina*>(skupiny->Get(i));
        if (!skupina)
            continue;
        const QString kod = QString::number(skupina->FKU_KOD);
        bool nalezen = false;
        for (int32_t r = 1; r <= FPocetRadku; ++r) {
            if (Radek(r)->FKlasifikator == kod) {
                Radek(r)->FProPlocha += skupina->GetPlocha();
                nalezen = true;
            }
        }
        if (!nalezen) {
            TRadekPole* radek = RadekKZapisu(++FPocetRadku);
            radek->SetKlasifikator(kod);
            radek->FProPlocha = skupina->GetPlocha();
        }
    }
}

int32_t TPorost::GetPocetKatastruZeSkupin()
{
    SectiKatastryZeSkupin();
    return FPocetRadku;
}

QString TPorost::GetCisloAktualnihoKatastruZeSkupin()
{
    SectiKatastryZeSkupin();
    if (FAktualniRadek < 1 || FAktualniRadek > FPocetRadku)
        return QString();
    return Radek(FAktualniRadek)->FKlasifikator;
}

QString TPorost::GetNazevAktualnihoKatastruZeSkupin()
{
    const QString kod = GetCisloAktualnihoKatastruZeSkupin();
    tciselnik* ciselnik = GetCiselnik();
    return DejNazevZCiselniku(ciselnik ? ciselnik->GetTB_KU6a() : TMujTFDQueryTTable(), QStringLiteral("Kod"),
                              kod, QStringLiteral("POPIS"), false);
}

double TPorost::GetPlochaAktualnihoKatastruZeSkupin()
{
    SectiKatastryZeSkupin();
    if (FAktualniRadek < 1 || FAktualniRadek > FPocetRadku)
        return 0;
    return Radek(FAktualniRadek)->FProPlocha;
}

// ---- afforestation ----

namespace {

std::vector<TZalesneni*> RadkyZalesneni(TLesniMnozina* m) { return PrvkySady<TZalesneni>(m); }

// The sum of the areas and the sum of the shares of the rows.
std::pair<double, int32_t> PlochaAPodily(const std::vector<TZalesneni*>& radky)
{
    double plocha = 0;
    int32_t podily = 0;
    for (TZalesneni* z : radky) {
        plocha += z->FZAL_P;
        podily += z->FZAL_DR_P;
    }
    return {plocha, podily};
}

// The first of the rows with the largest value.
template <class T, class Hodnota>
T* PrvniNejvetsi(const std::vector<T*>& radky, Hodnota hodnota)
{
    T* nejvetsi = nullptr;
    for (T* r : radky)
        if (!nejvetsi || hodnota(r) > hodnota(nejvetsi))
            nejvetsi = r;
    return nejvetsi;
}

}  // namespace

double TZalesneniMN::GetPlochaZalesneni()
{
    double s = 0;
    for (TZalesneni* z : RadkyZalesneni(this))
        s += z->FZAL_P;
    return s;
}

void TZalesneniMN::SetPlochaZalesneni(double x)
{
    const std::vector<TZalesneni*> radky = RadkyZalesneni(this);
    if (radky.empty())
        return;
    x = NaSetiny(x);
    for (TZalesneni* z : radky) {
        const double nova = static_cast<double>(
            static_cast<long double>(lhp::RoundHalfEven(static_cast<long double>(x) * z->FZAL_DR_P)) / 100.0L);
        const double stara = z->FZAL_P;
        z->FZAL_P = nova;
        if (!ShodaNaDesetinna(3, nova, stara))
            z->SetBylEditovan(true);
    }
    TZalesneni* nejvetsi = PrvniNejvetsi(radky, [](TZalesneni* z) { return z->FZAL_DR_P; });
    nejvetsi->FZAL_P = x + nejvetsi->FZAL_P - GetPlochaZalesneni();
}

int32_t TZalesneniMN::GetProcentoZalesneni()
{
    int32_t s = 0;
    for (TZalesneni* z : RadkyZalesneni(this))
        s += z->FZAL_DR_P;
    return s;
}

void TZalesneniMN::ProcentaZalesneniDlePlochyZalesneni()
{
    const std::vector<TZalesneni*> radky = RadkyZalesneni(this);
    const double celkem = GetPlochaZalesneni();
    if (celkem <= 0.001 || ShodaNaDesetinna(3, celkem, 0))
        return;
    int32_t soucet = 0;
    for (TZalesneni* z : radky) {
        z->FZAL_DR_P = static_cast<int32_t>(lhp::RoundHalfEven(static_cast<long double>(z->FZAL_P) / celkem * 100));
        soucet += z->FZAL_DR_P;
    }
    PrvniNejvetsi(radky, [](TZalesneni* z) { return z->FZAL_DR_P; })->FZAL_DR_P += 100 - soucet;
}

double TEtaz::GetZAL_P_DEZ()
{
    return FZAL_P_DEZ > 0.001 ? FZAL_P_DEZ : GetZalesneniMN()->GetPlochaZalesneni();
}

void TEtaz::upravProcentoZalesneni()
{
    const std::vector<TZalesneni*> radky = RadkyZalesneni(GetZalesneniMN());
    if (radky.empty())
        return;
    const auto [plocha, podily] = PlochaAPodily(radky);
    TZalesneni* nejvetsi = PrvniNejvetsi(radky, [](TZalesneni* z) { return z->FZAL_DR_P; });
    if (ShodaNaDesetinna(3, plocha, GetZAL_P_DEZ())) {
        nejvetsi->FZAL_DR_P += 100 - podily;
        nejvetsi->SetBylEditovan(true);
    }
}

void TEtaz::upravPlochuZalesneni()
{
    const std::vector<TZalesneni*> radky = RadkyZalesneni(GetZalesneniMN());
    if (radky.empty())
        return;
    const auto [plocha, podily] = PlochaAPodily(radky);
    TZalesneni* nejvetsi = PrvniNejvetsi(radky, [](TZalesneni* z) { return z->FZAL_P; });
    const double nova = GetZAL_P_DEZ() - plocha + nejvetsi->FZAL_P;
    if (podily == 100 && nova != nejvetsi->FZAL_P) {
        nejvetsi->FZAL_P = nova;
        nejvetsi->SetBylEditovan(true);
    }
}

int32_t TEtaz::GetMZDzeZales()
{
    const std::vector<TZalesneni*> radky = RadkyZalesneni(GetZalesneniMN());
    int32_t mzd = radky.empty() ? 100 : 0;
    for (TZalesneni* z : radky)
        if (z->GetZAL_DRjeMelioracni())
            mzd += z->FZAL_DR_P;
    return mzd;
}

QString TEtaz::GetDrevinaSMaxZast()
{
    std::vector<TDrevina*> dreviny;
    TDrevinaMN* m = GetDrevinaMN();
    for (int32_t i = 0; i < m->GetCount(); ++i)
        if (auto* d = dynamic_cast<TDrevina*>(m->Get(i)))
            dreviny.push_back(d);
    if (!dreviny.empty())
        return PrvniNejvetsi(dreviny, [](TDrevina* d) { return d->FZAST; })->FDR_ZKR;
    const std::vector<TZalesneni*> radky = RadkyZalesneni(GetZalesneniMN());
    if (!radky.empty())
        return PrvniNejvetsi(radky, [](TZalesneni* z) { return z->FZAL_DR_P; })->FZAL_DR;
    return QStringLiteral("xxx");
}

bool TZalesneni::GetZAL_DRjeMelioracni()
{
    TEtaz* etaz = OwnerEtaz();
    TPorostniSkupina* skupina = etaz ? etaz->OwnerPorostniSkupina() : nullptr;
    return JeMelioracniDrevina(FZAL_DR, skupina ? skupina->FLT : QString(),
                               etaz ? etaz->GetDrevinaSMaxZast() : QStringLiteral("xxx"),
                               skupina ? skupina->FLVS : 0);
}

// ---- species areas ----

void TDrevinaMN::VypocitejPlochyDrevin()
{
    std::vector<TDrevina*> dreviny;
    for (int32_t i = 0; i < GetCount(); ++i)
        if (auto* d = dynamic_cast<TDrevina*>(Get(i)))
            dreviny.push_back(d);
    if (dreviny.empty())
        return;
    auto* etaz = dynamic_cast<TEtaz*>(OwnerTypu(TEtaz::StaticClass()));
    const double plochaEtaze = etaz ? etaz->FETAZ_PP : 0;
    double soucet = 0;
    for (TDrevina* d : dreviny) {
        d->FPLOCHA_DREVINY = static_cast<double>(
            static_cast<long double>(lhp::RoundHalfEven(static_cast<long double>(d->FZAST) * plochaEtaze)) / 100.0L);
        soucet += d->FPLOCHA_DREVINY;
    }
    PrvniNejvetsi(dreviny, [](TDrevina* d) { return d->FPLOCHA_DREVINY; })->FPLOCHA_DREVINY += plochaEtaze - soucet;
}
