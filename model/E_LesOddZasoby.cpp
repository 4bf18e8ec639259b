// Growing stock of species rows and the volume sums built on it: the bark
// conversion of the stored volumes, the yield-table and stem-volume values,
// the entry methods of the stock with their control values and
// recomputations, the storey sums and values, and the totals of any plan
// element over its subtree.
//
// "round" here is to the nearest integer with halves to even, computed in
// extended precision. A division by a storey area that the rules do not
// guard raises `Exception` instead of giving an infinite value or NaN.
#include "model/E_LesOdd.h"
#include "model/E_LesOddPrvky.h"

#include "forest_base/BarkConversion.h"
#include "forest_base/GrowthIndex.h"
#include "forest_base/UObjemULT.h"
#include "forest_base/YieldTables.h"
#include "framework/ForestCodes.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <cmath>

namespace {

// The finiteness check runs on the value cast to double, before rounding. An infinite value or NaN
// raises Exception.
int32_t Zaokrouhli(long double x)
{
    if (!std::isfinite(static_cast<double>(x)))
        throw Exception(QStringLiteral("Neplatná operace s reálným číslem"));
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

long double Podil(long double citatel, long double jmenovatel)
{
    // Only an exact zero raises Exception; a very small nonzero divisor still divides.
    if (jmenovatel == 0)
        throw Exception(QStringLiteral("Dělení nulou"));
    return citatel / jmenovatel;
}

// A species row with no owning storey uses an area of 0.
double PlochaEtaze(TDrevina* d)
{
    TEtaz* e = d->OwnerEtaz();
    return e ? e->FETAZ_PS : 0;
}

// A species row with no owning storey uses a stocking of 0.
int32_t ZakmeneniEtaze(TDrevina* d)
{
    TEtaz* e = d->OwnerEtaz();
    return e ? e->FZAKM : 0;
}

bool JeModra(TDrevina* d, const char* pole)
{
    // Tells whether the named field's colour passes JeModraBarva. GetZpZadZasT reads that as the
    // field having been entered by hand.
    return JeModraBarva(d->GetBarva(QLatin1String(pole)));
}

TTabulkoveHodnoty Tabulky(TDrevina* d)
{
    // Looks the table values up from the row's species code, FTLOUSTKA and FVYSKA.
    return VratTabulkoveHodnoty(d->FDR_ZKR, d->FTLOUSTKA, d->FVYSKA);
}

// The species rows of a storey, in set order.
std::vector<TDrevina*> Dreviny(TEtaz* e) { return PrvkySady<TDrevina>(e->GetDrevinaMN()); }

template <class F>
long double SectiDreviny(TEtaz* e, F hodnota)
{
    long double s = 0;
    for (TDrevina* d : Dreviny(e))
        s += hodnota(d);
    return s;
}

// The element and every element below it that the plan's sums count, the
// element first, each before its children.
template <class F>
void ProjdiPocitane(TLesniPrvek* prvek, F navsteva)
{
    // Visits the element itself before the elements that PocitaneDeti returns. Elements that are
    // not TLesniPrvek are skipped together with their subtrees.
    navsteva(prvek);
    for (TElement* e : prvek->PocitaneDeti())
        if (auto* p = dynamic_cast<TLesniPrvek*>(e))
            ProjdiPocitane(p, navsteva);
}

int32_t SoucetEtazi(TLesniPrvek* prvek, int32_t (TEtaz::*hodnota)())
{
    long double s = 0;
    // Only storeys contribute to the total, including the starting element when it is itself a
    // storey.
    ProjdiPocitane(prvek, [&](TLesniPrvek* p) {
        if (auto* e = dynamic_cast<TEtaz*>(p))
            s += (e->*hodnota)();
    });
    // The storey values are integers, so this rounding only adds the finiteness check.
    return Zaokrouhli(s);
}

}  // namespace

// ---- bark ----

int32_t TDrevina::PrectiObjem(int32_t ulozeno) const
{
    // When PocitatOdkorneneZasoby is set, the stored volume is converted with OdkorZasobu for the
    // row's species. Otherwise it is returned unchanged.
    return PocitatOdkorneneZasoby ? OdkorZasobu(ulozeno, FDR_ZKR) : ulozeno;
}

int32_t TDrevina::ObjemKUlozeni(int32_t v) const
{
    // Converts in the opposite direction before storing, with PrikorZasobu under the same flag.
    return PocitatOdkorneneZasoby ? PrikorZasobu(v, FDR_ZKR) : v;
}

// ---- yield tables and stem volumes ----

double TDrevina::GetHMOT()
{
    TEtaz* e = OwnerEtaz();
    int32_t stav = 0;
    // The storey age defaults to 0 when the row has no storey. The status output stav is not read
    // afterwards.
    const double v = ObjemDleULT(FDR_ZKR, e ? e->FVEK : 0, stav, FTLOUSTKA, FVYSKA);
    const double zaokrouhleno =
        static_cast<double>(static_cast<long double>(lhp::RoundHalfEven(v * 100.0L)) / 100.0L);
    return PocitatOdkorneneZasoby ? OdkorZasobuFloat(FDR_ZKR, zaokrouhleno) : zaokrouhleno;
}

double TDrevina::GetHMOT_vratTab1()
{
    return Tabulky(this).V1;
}

int32_t TDrevina::GetVypoctenaTabulkovaZasoba()
{
    return Zaokrouhli(Tabulky(this).ZT);
}

int32_t TDrevina::GetVypoctenaTabulkovaZasobaPoNovu()
{
    const int index = IndexRustuDreviny(FDR_ZKR);
    // Growth indices 0, 1, 4 and 5 use TabulkovaFunkcePoNovu. Any other index falls back to the
    // table stock.
    if (index == 0 || index == 1 || index == 4 || index == 5)
        return Zaokrouhli(TabulkovaFunkcePoNovu(index, FTLOUSTKA, FVYSKA));
    return GetVypoctenaTabulkovaZasoba();
}

bool UlozTabulkovouZasobuDreviny(TObecnyLesniPrvek* prvek)
{
    // Elements that are not species rows are left alone and return false.
    auto* d = dynamic_cast<TDrevina*>(prvek);
    if (!d)
        return false;
    d->FZAS_TAB_HA = d->GetVypoctenaTabulkovaZasoba();
    return true;
}

// ---- entry method ----

TZpZadZas TDrevina::GetZpZadZasT()
{
    TEtaz* e = OwnerEtaz();
    TPorostniSkupina* s = e ? e->OwnerPorostniSkupina() : nullptr;
    TPorost* p = s ? s->OwnerPorost() : nullptr;
    // A stand whose FVyb_Les is "A" decides the method for all its rows, before colours or text
    // are considered.
    if (p && p->FVyb_Les == QLatin1String("A"))
        return dleVyb_LesSmrkovin;
    if (VlastnostiMN()) {
        // The last field entered by hand decides.
        TZpZadZas z = dleNevim;
        // When several fields are blue, the later check wins. For example, ZAST and DR_ZAS_CEL
        // both blue give dleVsCel.
        if (JeModra(this, "ZAST"))
            z = dleZast;
        if (JeModra(this, "DR_ZAS_HA"))
            z = dleVsHA;
        if (JeModra(this, "DR_ZAS_CEL"))
            z = dleVsCel;
        if (JeModra(this, "POCET_KMENU"))
            z = DleKmenu;
        if (JeModra(this, "VYCETNI_ZAKLADNA"))
            z = DleKrZak;
        return z;
    }
    QString cislice;
    // Without properties, the method comes from the digits of FZPZADZAS alone. For example, "v 3"
    // reads as 3.
    for (QChar c : FZPZADZAS)
        if (c.isDigit())
            cislice += c;
    bool ok = false;
    const int n = cislice.isEmpty() ? 0 : cislice.toInt(&ok);
    // Empty text reads as 0. Digits that do not fit an int give dleNevim.
    if (!cislice.isEmpty() && !ok)
        return dleNevim;
    // Values 0 to 5 are cast straight to the enumeration; anything larger gives dleNevim.
    return n >= 0 && n <= 5 ? static_cast<TZpZadZas>(n) : dleNevim;
}

void TDrevina::SetZpZadZasT(TZpZadZas v)
{
    // Stores the enumeration as its number text, which the digit reading in GetZpZadZasT reads
    // back.
    FZPZADZAS = QString::number(static_cast<int>(v));
}

// ---- table values ----

int32_t TDrevina::GetVypoctenaDR_ZAS_HAzTabulek()
{
    // Computes the stocking divided by 10, times the share in percent, times the table value from
    // Tabulky.
    return Zaokrouhli(ZakmeneniEtaze(this) / 10.0L * (FZAST / 100.0L * Tabulky(this).ZT));
}

int32_t TDrevina::GetVypoctenaDR_ZAS_HAzTabulekPoNovu()
{
    // With stocking 8, share 50 and a new table stock of 400, this gives 0.8 × 0.5 × 400 = 160.
    return Zaokrouhli(ZakmeneniEtaze(this) / 10.0L * (FZAST / 100.0L * GetVypoctenaTabulkovaZasobaPoNovu()));
}

int32_t TDrevina::GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS()
{
    // Multiplies the per-hectare form by the storey area, and rounds only once at the end.
    return Zaokrouhli(ZakmeneniEtaze(this) / 10.0L * (FZAST / 100.0L * Tabulky(this).ZT) * PlochaEtaze(this));
}

int32_t TDrevina::GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PSponovu()
{
    return Zaokrouhli(ZakmeneniEtaze(this) / 10.0L * (FZAST / 100.0L * GetVypoctenaTabulkovaZasobaPoNovu()) *
                      PlochaEtaze(this));
}

namespace {

// The marker is returned by neither table method, so it can signal "no value chosen".
constexpr int32_t kZnacka = -1000;

// The control value: the table value for "0" or blank, the marker for any
// other text, then the entered value for the methods that `primo` knows.
// A failure of the computation gives the marker; the marker shows the
// message and gives the table value.
template <class Tabulka, class Primo>
int32_t KontrolniHodnota(TDrevina* d, Tabulka tabulka, Primo primo, const QString& zprava)
{
    int32_t vysledek = kZnacka;
    QString zp = d->FZPZADZAS;
    // Spaces are removed, so " 2 " counts as "2".
    zp.remove(QLatin1Char(' '));
    try {
        if (zp.isEmpty() || zp == QLatin1String("0"))
            vysledek = tabulka();
        // primo runs after the table branch too. Its codes never include "0", so a table value set
        // there stays.
        primo(zp, vysledek);
    } catch (const std::exception&) {
        vysledek = kZnacka;
    }
    if (vysledek == kZnacka) {
        // An unknown code such as "5", or an exception from a division by zero, shows the message.
        // The table value is then computed again.
        lhp::UI().ShowMessage(d->GetCeleOznaceni() + zprava);
        return tabulka();
    }
    return vysledek;
}

}  // namespace

int32_t TDrevina::GetKontrolniDR_ZAS_HADleETAZ_PS()
{
    return KontrolniHodnota(
        this, [this] { return GetVypoctenaDR_ZAS_HAzTabulek(); },
        [this](const QString& zp, int32_t& v) {
            // For code "2", a total of 300 on an area of 1.5 gives 200. An area of 0 raises
            // Exception in Podil, which ends in the table value.
            if (zp == QLatin1String("1") || zp == QLatin1String("4") || zp == QLatin1String("6"))
                v = GetDR_ZAS_HA();
            else if (zp == QLatin1String("2") || zp == QLatin1String("3"))
                v = Zaokrouhli(Podil(GetDR_ZAS_CEL(), PlochaEtaze(this)));
        },
        QStringLiteral("Chybný zp.zad.zas.-Počítám DR_ZAS_HA z tabulek."));
}

int32_t TDrevina::GetKontrolniDR_ZAS_CEL()
{
    return KontrolniHodnota(
        this, [this] { return GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS(); },
        [this](const QString& zp, int32_t& v) {
            // Code "6" is not listed here, so it falls to the marker and the table value, although
            // the per-hectare check accepts it.
            if (zp == QLatin1String("1") || zp == QLatin1String("4"))
                v = Zaokrouhli(static_cast<long double>(GetDR_ZAS_HA()) * PlochaEtaze(this));
            else if (zp == QLatin1String("2") || zp == QLatin1String("3"))
                v = GetDR_ZAS_CEL();
        },
        QStringLiteral("Chybný zp.zad.zas.-Počítám DR_ZAS_CEL z tabulek."));
}

int32_t TDrevina::GetPOCET_KMENUVypocteny()
{
    // The guard object lives while the stems are computed from the total.
    TStrazOdkorneni sKurou(false);
    const double hmot = GetHMOT_vratTab1();
    // The total is divided by the table stem volume. For example, 300 / 0.75 gives 400 stems. A
    // stem volume of 0.0001 or less gives 0.
    return hmot > 0.0001 ? Zaokrouhli(GetDR_ZAS_CEL() / static_cast<long double>(hmot)) : 0;
}

double TDrevina::GetVYCETNI_ZAKLADNATabul()
{
    return ZakladnaZTabulek(FDR_ZKR, FTLOUSTKA, FVYSKA);
}

double TDrevina::GetVYCETNI_ZAKLADNATabulPoNovu()
{
    return ZakladnaZTabulekPoNovu(FDR_ZKR, FTLOUSTKA, FVYSKA);
}

// ---- setters ----

void TDrevina::SetDR_ZAS_TABed(int32_t v)
{
    // Writes and marks the row as edited only when the value differs, so equal writes leave the
    // mark alone.
    if (v != GetZAS_TAB_HA()) {
        SetZAS_TAB_HA(v);
        NastavBylEditovan();
    }
}

void TDrevina::SetDR_ZAS_HAed(int32_t v)
{
    if (v != GetDR_ZAS_HA()) {
        SetDR_ZAS_HA(v);
        NastavBylEditovan();
    }
}

void TDrevina::SetDR_ZAS_CELed(int32_t v)
{
    if (v != GetDR_ZAS_CEL()) {
        SetDR_ZAS_CEL(v);
        NastavBylEditovan();
    }
}

void TDrevina::SetPOCET_KMENUed(int32_t v)
{
    if (v != FPOCET_KMENU) {
        FPOCET_KMENU = v;
        NastavBylEditovan();
    }
}

void TDrevina::SetVYCETNI_ZAKLADNAed(double v)
{
    // A NaN on either side always writes and marks the row.
    if (v != FVYCETNI_ZAKLADNA || std::isnan(v) || std::isnan(FVYCETNI_ZAKLADNA)) {
        FVYCETNI_ZAKLADNA = v;
        NastavBylEditovan();
    }
}

void TDrevina::SetDR_ZAS_HA_DEZ(int32_t v)
{
    // Writes the value without marking the row as edited, then sets four _DEZ fields to
    // BarvaInfoPozadi.
    SetDR_ZAS_HA(v);
    for (const char* pole : {"ZAST_DEZ", "DR_ZAS_CEL_DEZ", "POCET_KMENU_DEZ", "VYCETNI_ZAKLADNA_DEZ"})
        SetBarva(QLatin1String(pole), BarvaInfoPozadi);
}

// ---- recomputation ----

namespace {

// Bundles the table-stock, per-hectare, total and basal-area methods. vypoctiZasoby and
// vypoctiZasobyPonovu pass the first and the new table family respectively.
struct TabulkoveMetody {
    int32_t (TDrevina::*zasobaTab)();
    int32_t (TDrevina::*zasobaHa)();
    int32_t (TDrevina::*zasobaCel)();
    double (TDrevina::*zakladna)();
};

void VypoctiZasobyRadku(TDrevina* d, const TabulkoveMetody& m)
{
    TStrazOdkorneni sKurou(false);
    // The table stock is written first, because zakladnaPomerem and the DleKrZak case read it
    // back.
    d->SetDR_ZAS_TABed((d->*m.zasobaTab)());
    const double plocha = PlochaEtaze(d);
    // Scales the table basal area by the ratio of per-hectare stock to table stock. For example,
    // 200 / 400 × 30 gives 15. A table stock of 0 gives a basal area of 0.
    auto zakladnaPomerem = [&] {
        const int32_t tab = d->GetZAS_TAB_HA();
        d->SetVYCETNI_ZAKLADNAed(
            tab > 0.001 ? Zaokrouhli(d->GetDR_ZAS_HA() / static_cast<long double>(tab) * (d->*m.zakladna)())
                        : 0);
    };
    switch (d->GetZpZadZasT()) {
    case dleZast:
    case dleZastVolne:
        // Per-hectare stock and total stock come from the tables. The total is written before the
        // stem count because the stem count is derived from it.
        d->SetDR_ZAS_HAed((d->*m.zasobaHa)());
        d->SetDR_ZAS_CELed((d->*m.zasobaCel)());
        d->SetPOCET_KMENUed(d->GetPOCET_KMENUVypocteny());
        d->SetVYCETNI_ZAKLADNAed(
            Zaokrouhli(ZakmeneniEtaze(d) / 10.0L * (d->*m.zakladna)() * d->FZAST / 100.0L));
        break;
    case dleVsHA:
        // For example, a per-hectare stock of 200 on 1.5 gives a total of 300.
        d->SetDR_ZAS_CELed(Zaokrouhli(static_cast<long double>(d->GetDR_ZAS_HA()) * plocha));
        d->SetPOCET_KMENUed(d->GetPOCET_KMENUVypocteny());
        zakladnaPomerem();
        break;
    case dleVsCel:
        // An area of 0.00001 or less leaves the per-hectare stock and the basal area as they are.
        // The stem count is still recomputed.
        if (plocha > 0.00001) {
            d->SetDR_ZAS_HAed(Zaokrouhli(d->GetDR_ZAS_CEL() / static_cast<long double>(plocha)));
            zakladnaPomerem();
        }
        d->SetPOCET_KMENUed(d->GetPOCET_KMENUVypocteny());
        break;
    case DleKmenu:
        // The total is GetHMOT times the stored stem count, read while the guard object is alive.
        d->SetDR_ZAS_CELed(Zaokrouhli(static_cast<long double>(d->GetHMOT()) * d->FPOCET_KMENU));
        if (plocha > 0.00001) {
            d->SetDR_ZAS_HAed(Zaokrouhli(d->GetDR_ZAS_CEL() / static_cast<long double>(plocha)));
            zakladnaPomerem();
        }
        break;
    case DleKrZak: {
        const double zakladna = (d->*m.zakladna)();
        if (zakladna > 0.0001) {
            // For example, a basal area of 12 against a table basal area of 30, with a table stock
            // of 400, gives 160 per hectare. A table basal area of 0.0001 or less changes nothing.
            d->SetDR_ZAS_HAed(
                Zaokrouhli(d->FVYCETNI_ZAKLADNA / static_cast<long double>(zakladna) * d->GetZAS_TAB_HA()));
            d->SetDR_ZAS_CELed(Zaokrouhli(static_cast<long double>(d->GetDR_ZAS_HA()) * plocha));
            d->SetPOCET_KMENUed(d->GetPOCET_KMENUVypocteny());
        }
        break;
    }
    case dleVyb_LesSmrkovin:
        // With no storey area, the total is copied into the per-hectare field unchanged.
        d->SetDR_ZAS_HAed(plocha <= 0.00001 ? d->GetDR_ZAS_CEL()
                                            : Zaokrouhli(d->GetDR_ZAS_CEL() / static_cast<long double>(plocha)));
        break;
    case dleNevim:
        // Only the table stock has been written for this method.
        break;
    }
}

}  // namespace

void TDrevina::vypoctiZasoby()
{
    VypoctiZasobyRadku(this, {&TDrevina::GetVypoctenaTabulkovaZasoba, &TDrevina::GetVypoctenaDR_ZAS_HAzTabulek,
                              &TDrevina::GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS,
                              &TDrevina::GetVYCETNI_ZAKLADNATabul});
}

void TDrevina::vypoctiZasobyPonovu()
{
    VypoctiZasobyRadku(this, {&TDrevina::GetVypoctenaTabulkovaZasobaPoNovu,
                              &TDrevina::GetVypoctenaDR_ZAS_HAzTabulekPoNovu,
                              &TDrevina::GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PSponovu,
                              &TDrevina::GetVYCETNI_ZAKLADNATabulPoNovu});
}

void TDrevina::VypocetPoImportu_z_XML()
{
    try {
        // These fields are written directly, so no row is marked as edited.
        FPOCET_KMENU = GetPOCET_KMENUVypocteny();
        FVYCETNI_ZAKLADNA = Zaokrouhli(ZakmeneniEtaze(this) / 10.0L * GetVYCETNI_ZAKLADNATabul() * FZAST / 100.0L);
        SetZAS_TAB_HA(GetVypoctenaTabulkovaZasoba());
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("U dreviny \"") + GetCeleOznaceni() +
                              QStringLiteral("\" nemohu dopočítat tab. zásobu, poč.kmenů a kruhovou základnu."));
    }
}

void TDrevina::Zasoba_z_TL_ST()
{
    // The total stock becomes the sum of the six diameter-class volumes.
    SetDR_ZAS_CEL(GetTL8_16() + GetTL16_24() + GetTL24_36() + GetTL36_52() + GetTL52_72() + GetTL72_plus());
}

// ---- values from stock and stocking ----

double TDrevina::GetRedukovanaPlochaDrDleZasoby()
{
    TStrazOdkorneni sKurou(false);
    const int32_t tab = GetZAS_TAB_HA();
    // tab is an integer, so this branch covers a table stock of 0 or less. The fallback is the
    // share of FETAZ_PP.
    if (tab <= 0.1) {
        TEtaz* e = OwnerEtaz();
        return static_cast<double>(FZAST * static_cast<long double>(e ? e->FETAZ_PP : 0) / 100);
    }
    // For example, a total of 300 against a table stock of 400 gives 0.75.
    return static_cast<double>(GetDR_ZAS_CEL() / static_cast<long double>(tab));
}

double TDrevina::GetRedukovanaPlochaDrevT0()
{
    TStrazOdkorneni sKurou(false);
    const int32_t tab = GetZAS_TAB_HA();
    // Without a table stock the reduced area of the TO volume is 0.
    return tab <= 0.1 ? 0 : static_cast<double>(GetDR_TO() / static_cast<long double>(tab));
}

int32_t TDrevina::GetZastoupenizRedukPl()
{
    // For example, stocking 8 on an area of 1.5 gives 1.2. A reduced area of 0.75 then gives 62.5,
    // which rounds to the even 62.
    const long double d = ZakmeneniEtaze(this) * static_cast<long double>(PlochaEtaze(this)) / 10;
    return d <= 0.0001 ? 0 : Zaokrouhli(GetRedukovanaPlochaDrDleZasoby() * 100 / d);
}

int32_t TDrevina::GetDR_ZAS_CELzeZASTaZAKM()
{
    // Multiplies the table stock by share / 100, by stocking / 10 and by the area. With 400, 50, 8
    // and 1.5 this gives 240.
    return Zaokrouhli(static_cast<long double>(GetZAS_TAB_HA()) * FZAST / 100 * ZakmeneniEtaze(this) / 10 *
                      PlochaEtaze(this));
}

int32_t TDrevina::GetSpocteneDR_TO()
{
    TEtaz* e = OwnerEtaz();
    // Takes the storey's PROC_HS as a percent of the total stock; a row with no storey gives 0.
    return Zaokrouhli(static_cast<long double>(e ? e->GetPROC_HS() : 0) * GetDR_ZAS_CEL() / 100);
}

int32_t TDrevina::GetOBJ_SOUS()
{
    // For example, a total of 300 at 15 percent gives 45.
    return Zaokrouhli(static_cast<long double>(GetDR_ZAS_CEL()) * FPROC_SOUS / 100);
}

void TDrevina::SetOBJ_SOUS(int32_t v)
{
    const int32_t zasoba = GetDR_ZAS_CEL();
    // Stores the percent, rounded to an integer, so 45 on a total of 300 gives 15. A total of 0
    // stores 0.
    FPROC_SOUS = zasoba != 0 ? Zaokrouhli(static_cast<long double>(v) / zasoba * 100) : 0;
}

bool TDrevina::GetJehlicnaty()
{
    return JeJehlicnan(FDR_ZKR.trimmed());
}

// ---- storey ----

int32_t TEtaz::GetEtaz_ZAS_CELK() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetDR_ZAS_CEL(); })); }
// Each of these storey sums adds its rows in long double and rounds once. Fractional row values
// such as basal areas therefore round only at the end.
int32_t TEtaz::GetEtaz_ZAS_HA() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetDR_ZAS_HA(); })); }
int32_t TEtaz::GetZastoupeniDrevin() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->FZAST; })); }
int32_t TEtaz::GetEtaz_POCET_KMENU() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->FPOCET_KMENU; })); }
int32_t TEtaz::GetEtaz_VYCETNI_ZAKLADNA()
{
    return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->FVYCETNI_ZAKLADNA; }));
}
int32_t TEtaz::GetEtaz_TVyb() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetTVyb(); })); }
int32_t TEtaz::GetEtaz_TL8_16() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetTL8_16(); })); }
int32_t TEtaz::GetEtaz_TL16_24() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetTL16_24(); })); }
int32_t TEtaz::GetEtaz_TL24_36() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetTL24_36(); })); }
int32_t TEtaz::GetEtaz_TL36_52() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetTL36_52(); })); }
int32_t TEtaz::GetEtaz_TL52_72() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetTL52_72(); })); }
int32_t TEtaz::GetEtaz_TL72_plus() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetTL72_plus(); })); }
int32_t TEtaz::GetEtaz_OBJ_SOUS() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetOBJ_SOUS(); })); }
int32_t TEtaz::GetEtazN_ObjemHaTV() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetN_ObjemHaTV(); })); }
int32_t TEtaz::GetEtaz_TV() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetDR_TV(); })); }
int32_t TEtaz::GetEtaz_TO() { return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetDR_TO(); })); }
int32_t TEtaz::GetEtazZAS_CELzeZASTaZAKM()
{
    return Zaokrouhli(SectiDreviny(this, [](TDrevina* d) { return d->GetDR_ZAS_CELzeZASTaZAKM(); }));
}

int32_t TEtaz::GetZastoupeniDrevinZal()
{
    long double s = 0;
    TZalesneniMN* mn = GetZalesneniMN();
    // Elements of the afforestation set that are not TZalesneni rows are skipped.
    for (int32_t i = 0; i < mn->GetCount(); ++i)
        if (auto* z = dynamic_cast<TZalesneni*>(mn->Get(i)))
            s += z->FZAL_DR_P;
    return Zaokrouhli(s);
}

double TEtaz::GetRedukovanaPlochaT0()
{
    return static_cast<double>(SectiDreviny(this, [](TDrevina* d) { return d->GetRedukovanaPlochaDrevT0(); }));
}

double TEtaz::GetRedukovanaPlochaEtDleZasoby()
{
    return static_cast<double>(SectiDreviny(this, [](TDrevina* d) { return d->GetRedukovanaPlochaDrDleZasoby(); }));
}

double TEtaz::GetPocitaneZakmeneniFlo()
{
    // A storey under 0.005 reads as unstocked, so the division below never sees a near-zero area.
    if (FETAZ_PS < 0.005)
        return 0;
    // For example, a reduced area of 0.75 on 1.5 gives 5.0.
    return static_cast<double>(GetRedukovanaPlochaEtDleZasoby() / static_cast<long double>(FETAZ_PS) * 10);
}

int32_t TEtaz::GetPocitaneZakmeneniInt()
{
    return Zaokrouhli(GetPocitaneZakmeneniFlo());
}

int32_t TEtaz::GetNejmensiTabulkovaZasoba()
{
    // 9999 is the starting value. An empty storey, or one whose rows all have 9999 or more, gives
    // 0.
    int32_t nejmensi = 9999;
    for (TDrevina* d : Dreviny(this))
        nejmensi = std::min(nejmensi, d->GetZAS_TAB_HA());
    return nejmensi < 9999 ? nejmensi : 0;
}

int32_t TEtaz::GetPROC_HS()
{
    return ProcentoZasahuZTabulky(FVEK, FOBMYTI, FOBN_DOBA);
}

int32_t TEtaz::GetDruhVykonu()
{
    // The order decides: a TO volume above the TV volume gives 10 before the areas are checked. TV
    // area exceeding PRO area gives 11, any PRO area gives 12, and otherwise the result is 0.
    if (GetEtaz_TO() > GetEtaz_TV())
        return 10;
    if (FTV_P - FPRO_P > 0.005)
        return 11;
    if (FPRO_P > 0.005)
        return 12;
    return 0;
}

int32_t TEtaz::GetVekovyStupen()
{
    // Integer division gives ages 1–10 degree 1, age 11 degree 2 and age 0 degree 0.
    return (FVEK + 9) / 10;
}

QString TEtaz::GetEtazPodleVeku()
{
    // Only ASCII letters of FETAZ follow the degree. For example, FVEK 45 with FETAZ "2a" passes
    // "5a" to DejCastPSK.
    QString pismena;
    for (QChar c : FETAZ)
        if ((c >= QLatin1Char('a') && c <= QLatin1Char('z')) || (c >= QLatin1Char('A') && c <= QLatin1Char('Z')))
            pismena += c;
    return DejCastPSK(QString::number(GetVekovyStupen()) + pismena);
}

TZpZadZasEt TEtaz::GetZpZadZasEt()
{
    bool zast = false;
    bool primo = false;
    for (TDrevina* d : Dreviny(this)) {
        const TZpZadZas z = d->GetZpZadZasT();
        (z == dleZast || z == dleZastVolne ? zast : primo) = true;
    }
    // A storey with no rows, or with only share-based rows, gives jenZast.
    if (!primo)
        return jenZast;
    return zast ? ZastIPrimo : JenPrimo;
}

void TEtaz::vypoctiZasoby()
{
    for (TDrevina* d : Dreviny(this))
        d->vypoctiZasoby();
}

void TEtaz::vypoctiZasoby_A_UberTezbuProZovek()
{
    for (TDrevina* d : Dreviny(this)) {
        // The old TO and total are captured before the recomputation, because the new TO, TV and
        // N_ObjemHaTV are scaled by new / old.
        const int32_t tezba = d->GetDR_TO();
        const int32_t zasoba = d->GetDR_ZAS_CEL();
        d->SetDR_ZAS_HA(d->GetVypoctenaDR_ZAS_HAzTabulek());
        d->SetDR_ZAS_CEL(d->GetVypoctenaDR_ZAS_CELzTabulekDleETAZ_PS());
        d->FPOCET_KMENU = d->GetPOCET_KMENUVypocteny();
        d->FVYCETNI_ZAKLADNA = Zaokrouhli(FZAKM / 10.0L * d->GetVYCETNI_ZAKLADNATabul() * d->FZAST / 100.0L);
        const int32_t nova = d->GetDR_ZAS_CEL();
        // A TO equal to the whole old stock follows the whole new stock. Otherwise it is scaled;
        // for example 60 of 300 becomes 72 of 360.
        if (tezba == zasoba)
            d->SetDR_TO(nova);
        else
            d->SetDR_TO(zasoba > 0 ? Zaokrouhli(static_cast<long double>(tezba) * nova / zasoba) : 0);
        if (zasoba > 0) {
            d->SetDR_TV(Zaokrouhli(static_cast<long double>(d->GetDR_TV()) * nova / zasoba));
            d->SetN_ObjemHaTV(Zaokrouhli(static_cast<long double>(d->GetN_ObjemHaTV()) * nova / zasoba));
        } else {
            d->SetDR_TV(0);
            d->SetN_ObjemHaTV(0);
        }
        // Both volumes are then clamped to the range from 0 to the new total.
        d->SetDR_TV(std::max(0, std::min(d->GetDR_TV(), d->GetDR_ZAS_CEL())));
        d->SetDR_TO(std::max(0, std::min(d->GetDR_TO(), d->GetDR_ZAS_CEL())));
    }
}

void TEtaz::upravZpZadZasDleM_Z_ZASOBY()
{
    QString nazev;
    // Codes not listed give an empty name, and that empty text is still written to every row.
    switch (FM_Z_ZASOBY) {
    case 1: nazev = QStringLiteral("dleVsCel"); break;
    case 2:
    case 6: nazev = QStringLiteral("dleVsHA"); break;
    case 3: nazev = QStringLiteral("DleKrZak"); break;
    case 4: nazev = QStringLiteral("dleZast"); break;
    case 5: nazev = QStringLiteral("DleKmenu"); break;
    default: break;
    }
    GetDrevinaMN()->VyplnHromadneHodnotu(QStringLiteral("ZpZadZasT"), nazev);
}

TDrevina* TEtaz::drevinaVeKtereSeMuzeOpravovatZastoupeni()
{
    const std::vector<TDrevina*> radky = Dreviny(this);
    // Keeps the first row with the highest share among those that match. No match gives nullptr.
    auto nejvetsi = [&](auto vyhovuje) -> TDrevina* {
        TDrevina* r = nullptr;
        for (TDrevina* d : radky)
            if (vyhovuje(d) && (!r || d->FZAST > r->FZAST))
                r = d;
        return r;
    };
    // Rows of dleZastVolne come first, then dleZast, then any row. An empty storey gives nullptr.
    if (TDrevina* d = nejvetsi([](TDrevina* d) { return d->GetZpZadZasT() == dleZastVolne; }))
        return d;
    if (TDrevina* d = nejvetsi([](TDrevina* d) { return d->GetZpZadZasT() == dleZast; }))
        return d;
    return nejvetsi([](TDrevina*) { return true; });
}

// ---- totals ----

int32_t TLesniPrvek::GetPOCET_KMENUCelkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_POCET_KMENU); }
// Each total walks the element's counted subtree and adds the storey sums it finds.
int32_t TLesniPrvek::GetVYCETNI_ZAKLADNACelkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_VYCETNI_ZAKLADNA); }
int32_t TLesniPrvek::GetTVybCelkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_TVyb); }
int32_t TLesniPrvek::GetTL8_16Celkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_TL8_16); }
int32_t TLesniPrvek::GetTL16_24Celkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_TL16_24); }
int32_t TLesniPrvek::GetTL24_36Celkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_TL24_36); }
int32_t TLesniPrvek::GetTL36_52Celkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_TL36_52); }
int32_t TLesniPrvek::GetTL52_72Celkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_TL52_72); }
int32_t TLesniPrvek::GetTL72_plusCelkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_TL72_plus); }
int32_t TLesniPrvek::GetZasobaCelkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_ZAS_CELK); }
int32_t TLesniPrvek::GetHektarovaZasobaCelkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_ZAS_HA); }
int32_t TLesniPrvek::GetSouseCelkem() { return SoucetEtazi(this, &TEtaz::GetEtaz_OBJ_SOUS); }
int32_t TLesniPrvek::GetTezbyVychovne() { return SoucetEtazi(this, &TEtaz::GetEtaz_TV); }
int32_t TLesniPrvek::GetTezbyCelkem()
{
    // TO and TV are each summed and rounded on their own before they are added.
    return SoucetEtazi(this, &TEtaz::GetEtaz_TO) + SoucetEtazi(this, &TEtaz::GetEtaz_TV);
}

QString TLesniPrvek::GetCisla_Tel()
{
    // Joins the CISLO_TEL values with ", ".
    return SumRetezecPodleProperty(QStringLiteral("CISLO_TEL"), QStringLiteral(", "));
}

double TLesniSlozenyPrvek::GetVychovaDo40let()
{
    long double s = 0;
    ProjdiPocitane(this, [&](TLesniPrvek* p) {
        // Only storeys aged 40 or less count, with their TV and PRO areas added together.
        if (auto* e = dynamic_cast<TEtaz*>(p); e && e->FVEK <= 40)
            s += static_cast<long double>(e->FTV_P) + e->FPRO_P;
    });
    return static_cast<double>(s);
}

// ---- conifer and broadleaf splits ----

int32_t TDrevina::GetDR_TObarva()
{
    // Converts the DR_TO field's colour to a code through BarvaNaKod.
    return BarvaNaKod(GetBarva(QStringLiteral("DR_TO")));
}

bool TZalesneni::GetJehlicnaty()
{
    // Classifies the afforestation row by its FZAL_DR code alone.
    return JeJehlicnan(FZAL_DR);
}

namespace {

template <class Radek, class Mnozina, class F>
double SectiPodleSkupiny(Mnozina* mn, bool jehlicnate, F hodnota)
{
    long double s = 0;
    for (int32_t i = 0; i < mn->GetCount(); ++i)
        if (auto* r = dynamic_cast<Radek*>(mn->Get(i)); r && r->GetJehlicnaty() == jehlicnate)
            s += hodnota(r);
    return static_cast<double>(s);
}

}  // namespace

// Sums TV or TO volumes for the conifer rows (true) or the broadleaf rows (false) of the set.
double TDrevinaMN::GetTV_jehlicnata() { return SectiPodleSkupiny<TDrevina>(this, true, [](TDrevina* d) { return d->GetDR_TV(); }); }
double TDrevinaMN::GetTO_jehlicnata() { return SectiPodleSkupiny<TDrevina>(this, true, [](TDrevina* d) { return d->GetDR_TO(); }); }
double TDrevinaMN::GetTV_listnata() { return SectiPodleSkupiny<TDrevina>(this, false, [](TDrevina* d) { return d->GetDR_TV(); }); }
double TDrevinaMN::GetTO_listnata() { return SectiPodleSkupiny<TDrevina>(this, false, [](TDrevina* d) { return d->GetDR_TO(); }); }
// Sums the afforestation areas FZAL_P in the same split.
double TZalesneniMN::GetPl_Jehlicnata() { return SectiPodleSkupiny<TZalesneni>(this, true, [](TZalesneni* z) { return z->FZAL_P; }); }
double TZalesneniMN::GetPl_Listnata() { return SectiPodleSkupiny<TZalesneni>(this, false, [](TZalesneni* z) { return z->FZAL_P; }); }
