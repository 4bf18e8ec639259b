// The management register rows and set, the annual report and the
// bark-beetle months.
#include "forest_base/ELHEvidence.h"

#include "forest_base/LesCisOr.h"
#include "framework/ForestCodes.h"
#include "framework/TextRoutines.h"
#include "platform/Exception.h"

#include <cmath>
#include <limits>

namespace {

constexpr QChar kMezera = QLatin1Char(' ');
constexpr QChar kMinus = QLatin1Char('-');
constexpr QChar kNula = QLatin1Char('0');

// x in decimal, padded on the left with c to n characters.
QString Dopln(int32_t x, int n, QChar c)
{
    // Dopln(7, 4, '0') gives "0007", and Dopln(12, 4, ' ') gives "  12".
    return DoplnZleva(QString::number(x), n, c);
}

// The stand group's part before its first "/" (the whole group without one).
QString PrvniCastPSK(const QString& psk)
{
    return TextPredZnakem(psk, QLatin1Char('/'));
}

// A quantity rounded to the nearest whole number, halves to even. A value
// that is no number or does not fit raises EInvalidOp, the program's error
// for a number it cannot represent.
int32_t Zaokrouhli(double x)
{
    // std::nearbyint rounds in the current rounding mode, which by default is to nearest with
    // halves to even, so 2.5 gives 2 and 3.5 gives 4. The range test runs on the long double
    // before the cast, and NaN or infinity fail isfinite.
    const long double r = std::nearbyint(static_cast<long double>(x));
    if (!std::isfinite(r) || r < std::numeric_limits<int32_t>::min()
        || r > std::numeric_limits<int32_t>::max())
        throw EInvalidOp(QStringLiteral("Neplatná operace s čísly v plovoucí čárce"));
    return static_cast<int32_t>(r);
}

// Integer sums: they wrap at 32 bits, without undefined behaviour.
void Pricti(int32_t& cil, int32_t hodnota)
{
    // Adding through uint32_t wraps, so 2147483647 plus 1 gives -2147483648 instead of overflowing
    // a signed int.
    cil = static_cast<int32_t>(static_cast<uint32_t>(cil) + static_cast<uint32_t>(hodnota));
}
void Odecti(int32_t& cil, int32_t hodnota)
{
    cil = static_cast<int32_t>(static_cast<uint32_t>(cil) - static_cast<uint32_t>(hodnota));
}

}  // namespace

// ---- TRadekLHEvidence ----

void TRadekLHEvidence::DeclareProperties(PropertyTableBuilder& p)
{
    using R = TRadekLHEvidence;
    using namespace TypeInfos;
    // Stored fields map directly, while PSK and ETAZ go through accessors that normalise on read.
    // The NotStored entries are read-only keys derived from the fields, such as the designation
    // key the set searches by.
    p.Add("ODD", Integer).Field<&R::FODD>();
    p.Add("DIL", String).Field<&R::FDIL>();
    p.Add("POR", String).Field<&R::FPOR>();
    p.Add("PSK", String).Read<&R::GetPSK>().Write<&R::SetPSK>();
    p.Add("ETAZ", String).Read<&R::GetETAZ>().Write<&R::SetETAZ>();
    p.Add("MAJ_KOD", String).Field<&R::FMAJ_KOD>();
    p.Add("MAJ_DRUH", Integer).Field<&R::FMAJ_DRUH>();
    p.Add("CisloDokladu", Integer).Field<&R::FCisloDokladu>();
    p.Add("DruhUkonu", String).Field<&R::FDruhUkonu>();
    p.Add("DruhPohybu", Integer).Field<&R::FDruhPohybu>();
    p.Add("Vykon", Integer).Field<&R::FVykon>();
    p.Add("PodVykon", Integer).Field<&R::FPodVykon>();
    p.Add("Rok", Integer).Field<&R::FRok>();
    p.Add("Mesic", Integer).Field<&R::FMesic>();
    p.Add("Den", Integer).Field<&R::FDen>();
    p.Add("Drevina", String).Field<&R::FDrevina>();
    p.Add("JeMZD", String).Field<&R::FJeMZD>();
    p.Add("RokZadani", Integer).Field<&R::FRokZadani>();
    p.Add("MesicZadani", Integer).Field<&R::FMesicZadani>();
    p.Add("DenZadani", Integer).Field<&R::FDenZadani>();
    p.Add("ZadaniHodina", Integer).Field<&R::FZadaniHodina>();
    p.Add("ZadaniMinuta", Integer).Field<&R::FZadaniMinuta>();
    p.Add("ZadaniVterina", Integer).Field<&R::FZadaniVterina>();
    p.Add("Plocha", Double).Field<&R::FPlocha>();
    p.Add("Mnozstvi", Double).Field<&R::FMnozstvi>();
    p.Add("Poznamka", String).Field<&R::FPoznamka>();
    p.Add("PrirustekHoliny", Integer).Field<&R::FPrirustekHoliny>();
    p.Add("OddDilPorPskEt", String).Read<&R::GetOddDilPorPskEt>().NotStored();
    p.Add("OddDilPorPskEtMinus", String).Read<&R::GetOddDilPorPskEtMinus>().NotStored();
    p.Add("VykPodvykDat", String).Read<&R::GetVykPodvykDat>().NotStored();
    p.Add("RokMesicVykon", String).Read<&R::GetRokMesicVykon>().NotStored();
    p.Add("CasZadani", String).Read<&R::GetCasZadani>().NotStored();
    p.Add("Kod", Integer).Read<&R::GetKod>().NotStored();
    p.Add("NazevCinnosti", String).Read<&R::GetNazevCinnosti>().NotStored();
    p.Add("Srafa", String).Read<&R::GetSrafa>().NotStored();
}

LHP_IMPLEMENT_CLASS(TRadekLHEvidence, TObecnyLesniPrvek, "ELHEvidence",
                    &TRadekLHEvidence::DeclareProperties)

QString TRadekLHEvidence::GetPSK()
{
    // The stored code is kept raw and normalised on each read.
    return NormalizujKodPSK(FPSK);
}

QString TRadekLHEvidence::GetETAZ()
{
    // An empty ETAZ falls back to the part of PSK before its first '/', and either value is then
    // passed through DejCastPSK.
    return DejCastPSK(FETAZ.isEmpty() ? PrvniCastPSK(FPSK) : FETAZ);
}

QString TRadekLHEvidence::GetOddDilPorPskEt()
{
    // This builds a fixed-width designation key: ODD 12 becomes "  12", followed by DIL, POR and
    // the normalised PSK and ETAZ, all unpadded.
    return Dopln(FODD, 4, kMezera) + FDIL + FPOR + GetPSK() + GetETAZ();
}

QString TRadekLHEvidence::GetOddDilPorPskEtMinus()
{
    try {
        // The same key padded with '-'. Any std::exception while building it yields an empty key,
        // which nastavAktualDleOddDilPorPskEtMinus and the annual report then search or group by.
        return Dopln(FODD, 4, kMinus) + FDIL + FPOR + GetPSK() + GetETAZ();
    } catch (const std::exception&) {
        return QString();
    }
}

QString TRadekLHEvidence::GetVykPodvykDat()
{
    // Zero-padded fixed widths make the string order follow activity, subactivity, year, month and
    // day for non-negative values; Vykon 111 and PodVykon 5 start the key with "0111005".
    return Dopln(FVykon, 4, kNula) + Dopln(FPodVykon, 3, kNula) + Dopln(FRok, 5, kNula)
           + Dopln(FMesic, 3, kNula) + Dopln(FDen, 3, kNula);
}

QString TRadekLHEvidence::GetRokMesicVykon()
{
    // Year (five digits), month (three) and activity (four), so sorting groups rows by period
    // first.
    return Dopln(FRok, 5, kNula) + Dopln(FMesic, 3, kNula) + Dopln(FVykon, 4, kNula);
}

QString TRadekLHEvidence::GetCasZadani()
{
    // The entry time as one sortable key, with the year at five digits and each of the other five
    // parts at three.
    return Dopln(FRokZadani, 5, kNula) + Dopln(FMesicZadani, 3, kNula) + Dopln(FDenZadani, 3, kNula)
           + Dopln(FZadaniHodina, 3, kNula) + Dopln(FZadaniMinuta, 3, kNula)
           + Dopln(FZadaniVterina, 3, kNula);
}

TRadekLHEvidenceMN* TRadekLHEvidence::OwnerRadekLHEvidenceMN()
{
    // The callers below treat a null owner as no owner and return an empty string.
    return static_cast<TRadekLHEvidenceMN*>(OwnerTypu(TRadekLHEvidenceMN::StaticClass()));
}

QString TRadekLHEvidence::GetNazevCinnosti()
{
    TRadekLHEvidenceMN* mn = OwnerRadekLHEvidenceMN();
    if (!mn)
        return QString();
    // Looks up the row's activity code in the owner's table by Kod and returns its POPIS.
    return DejNazevZCiselniku(TMujTFDQueryTTable(mn->ciselVykonPodVykon), QStringLiteral("Kod"),
                              QString::number(GetKod()), QStringLiteral("POPIS"), false);
}

QString TRadekLHEvidence::GetSrafa()
{
    TRadekLHEvidenceMN* mn = OwnerRadekLHEvidenceMN();
    if (!mn)
        return QString();
    // An owner without the activity table gives "*" rather than an empty string.
    if (!mn->ciselVykonPodVykon)
        return QStringLiteral("*");
    return DejNazevZCiselniku(TMujTFDQueryTTable(mn->ciselVykonPodVykon), QStringLiteral("Kod"),
                              QString::number(GetKod()), QStringLiteral("SRAFA"), false);
}

// ---- TSloupecRocniVykaz ----

void TSloupecRocniVykaz::DeclareProperties(PropertyTableBuilder& p)
{
    using S = TSloupecRocniVykaz;
    using namespace TypeInfos;
    p.Add("Odd", Integer).Field<&S::FOdd>();
    p.Add("DIL", String).Field<&S::FDIL>();
    p.Add("POR", String).Field<&S::FPOR>();
    p.Add("PSK", String).Field<&S::FPSK>();
    p.Add("Etaz", String).Read<&S::GetEtaz>().Write<&S::SetEtaz>();
    p.Add("ZalesneniNelesnichPud", Double).Field<&S::FZalesneniNelesnichPud>();
    p.Add("VznikHoliny", Double).Field<&S::FVznikHoliny>();
    p.Add("Zalesneni", Double).Field<&S::FZalesneni>();
    p.Add("ZalesneniMZD", Double).Field<&S::FZalesneniMZD>();
    p.Add("Prorezavky", Double).Field<&S::FProrezavky>();
    p.Add("Probirky40", Double).Field<&S::FProbirky40>();
    p.Add("PU", Integer).Field<&S::FPU>();
    p.Add("MU", Integer).Field<&S::FMU>();
    p.Add("PN", Integer).Field<&S::FPN>();
    p.Add("MN", Integer).Field<&S::FMN>();
    p.Add("Kurovec", Integer).Field<&S::FKurovec>();
    p.Add("TezbaCelkem", Integer).Read<&S::GetTezbaCelkem>().NotStored();
    p.Add("OddDilPorPskEtMinus", String).Read<&S::GetOddDilPorPskEtMinus>().NotStored();
    p.Add("OddDilPorPskEt", String).Read<&S::GetOddDilPorPskEt>().NotStored();
}

LHP_IMPLEMENT_CLASS(TSloupecRocniVykaz, TObecnyLesniPrvek, "ELHEvidence",
                    &TSloupecRocniVykaz::DeclareProperties)

QString TSloupecRocniVykaz::GetEtaz()
{
    // Falls back to the PSK part before '/', but unlike the row's GetETAZ it does not apply
    // DejCastPSK.
    return FEtaz.isEmpty() ? PrvniCastPSK(FPSK) : FEtaz;
}

QString TSloupecRocniVykaz::GetOddDilPorPskEtMinus()
{
    try {
        // Columns are filled from the row's GetPSK and GetETAZ, so this key equals the key of the
        // row that created the column, which lets the report find the column again.
        return Dopln(FOdd, 4, kMinus) + FDIL + FPOR + FPSK + GetEtaz();
    } catch (const std::exception&) {
        return QString();
    }
}

QString TSloupecRocniVykaz::GetOddDilPorPskEt()
{
    return Dopln(FOdd, 4, kMezera) + FDIL + FPOR + FPSK + GetEtaz();
}

LHP_IMPLEMENT_CLASS(TSloupecRocniVykazMN, TLesniMnozina, "ELHEvidence", nullptr)

TSloupecRocniVykazMN::TSloupecRocniVykazMN()
    : TLesniMnozina(TSloupecRocniVykaz::StaticClass(), QStringLiteral("RocniVyk"))
{
}

// ---- bark-beetle months ----

void TMesicKurovce::DeclareProperties(PropertyTableBuilder& p)
{
    using K = TMesicKurovce;
    p.Add("Ubytek", TypeInfos::Integer).Field<&K::FUbytek>();
    p.Add("Prirustek", TypeInfos::Integer).Field<&K::FPrirustek>();
    p.Add("KonecnyStav", TypeInfos::Integer).Field<&K::FKonecnyStav>();
}

LHP_IMPLEMENT_CLASS(TMesicKurovce, TObecnyLesniPrvek, "ELHEvidence", &TMesicKurovce::DeclareProperties)

LHP_IMPLEMENT_CLASS(TMesicKurovceMN, TLesniMnozina, "ELHEvidence", nullptr)

TMesicKurovceMN::TMesicKurovceMN() : TLesniMnozina(TMesicKurovce::StaticClass(), QStringLiteral("Kurovec"))
{
    // Thirteen entries: index 0 carries the state from earlier years, and 1 to 12 hold the months,
    // as aktualizujKurovce uses them.
    for (int i = 0; i <= 12; ++i)
        AddElement(new TMesicKurovce());
}

TMesicKurovce* TMesicKurovceMN::getMesicKurovce(int32_t mesic)
{
    // There is no range check, so mesic must be 0 to 12.
    return static_cast<TMesicKurovce*>(Get(mesic));
}

// ---- TRadekLHEvidenceMN ----

void TRadekLHEvidenceMN::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Druhtrideni", TypeInfo_TtrideniEvidence).Field<&TRadekLHEvidenceMN::fdruhtrideni>();
}

LHP_IMPLEMENT_CLASS(TRadekLHEvidenceMN, TLesniMnozina, "ELHEvidence",
                    &TRadekLHEvidenceMN::DeclareProperties)

TRadekLHEvidenceMN::TRadekLHEvidenceMN()
    : TLesniMnozina(TRadekLHEvidence::StaticClass(), QStringLiteral("R_LHEVID"))
{
}

void TRadekLHEvidenceMN::Destroy()
{
    // Both derived sets are created with new and never added as elements, so the row set frees
    // them itself before the base teardown.
    FreeAndNil(FMesicKurovceMN);
    FreeAndNil(FSloupecRocniVykazMN);
    inherited::Destroy();
}

void TRadekLHEvidenceMN::nastavAktualDleOddDilPorPskEtMinus(const QString& VOddDilPorPskEtMinus)
{
    const QString klic = QStringLiteral("OddDilPorPskEtMinus");
    // A current row that already carries that key is kept without searching.
    if (TElement* cur = GetAktualniPrvek();
        cur && cur->GetPropertyStringByName(klic) == VOddDilPorPskEtMinus)
        return;
    // The nearest index assumes the set is sorted by this key. Only an exact match becomes
    // current; otherwise the set's empty element does.
    const int32_t i = GetIndexNejblizsihoPrvkuPodleSetridenePropertyString(klic, VOddDilPorPskEtMinus);
    if (i >= 0 && Get(i)->GetPropertyStringByName(klic) == VOddDilPorPskEtMinus)
        SetAktualniPrvek(Get(i));
    else
        SetAktualniPrvek(GetPrazdny());
}

TSloupecRocniVykazMN* TRadekLHEvidenceMN::GetRocniVykaz(int32_t ZaRok, const QString& vMAJ_KOD)
{
    // Created on first use and owned by this set.
    if (!FSloupecRocniVykazMN)
        FSloupecRocniVykazMN = new TSloupecRocniVykazMN();
    // Kept per year and owner code: a report asked for another owner is
    // another report.
    if (ZaRok != FSloupecRocniVykazMN->VypoctenoZaRok
        || vMAJ_KOD != FSloupecRocniVykazMN->VypoctenoProMAJ_KOD)
        aktualizujRocniVykaz(ZaRok, vMAJ_KOD);
    return FSloupecRocniVykazMN;
}

TMesicKurovceMN* TRadekLHEvidenceMN::GetSoucetKurovce(int32_t ZaRok)
{
    if (!FMesicKurovceMN)
        FMesicKurovceMN = new TMesicKurovceMN();
    // Cached by year only; the owner code plays no part here.
    if (ZaRok != FMesicKurovceMN->VypoctenoZaRok)
        aktualizujKurovce(ZaRok);
    return FMesicKurovceMN;
}

void TRadekLHEvidenceMN::aktualizujRocniVykaz(int32_t Vrok, const QString& vMAJ_KOD)
{
    if (!FSloupecRocniVykazMN)
        FSloupecRocniVykazMN = new TSloupecRocniVykazMN();
    TSloupecRocniVykazMN* vykaz = FSloupecRocniVykazMN;
    // Clears the previous columns, including the earlier total.
    vykaz->SmazVsechnyPrvkyVMnozine();
    // Year and owner are recorded before filling, and GetRocniVykaz compares them to decide
    // whether to recompute.
    vykaz->VypoctenoZaRok = Vrok;
    vykaz->VypoctenoProMAJ_KOD = vMAJ_KOD;

    const QString klic = QStringLiteral("OddDilPorPskEtMinus");
    const std::vector<TElement*> radky = Elements().Items();
    for (TElement* e : radky) {
        auto* r = dynamic_cast<TRadekLHEvidence*>(e);
        // An empty owner code takes the rows of every owner.
        if (!r || r->FRok != Vrok || !(vMAJ_KOD.isEmpty() || r->FMAJ_KOD == vMAJ_KOD))
            continue;
        // The row's column, created with the row's designation when missing.
        // The columns stay in creation order, searched by halving as if
        // sorted.
        auto sloupec = [&]() -> TSloupecRocniVykaz& {
            const int32_t pred = vykaz->GetCount();
            // The call either makes the matching column current or creates a new one. A grown
            // count marks a new column, and only a new column receives the row's designation
            // fields.
            vykaz->nastavNeboVytvorAktualDleProperty(klic, r->GetOddDilPorPskEtMinus());
            auto* s = static_cast<TSloupecRocniVykaz*>(vykaz->GetAktualniPrvek());
            if (vykaz->GetCount() != pred) {
                s->FOdd = r->FODD;
                s->FDIL = r->FDIL;
                s->FPOR = r->FPOR;
                s->FPSK = r->GetPSK();
                s->FEtaz = r->GetETAZ();
            }
            return *s;
        };
        const int32_t vykon = r->FVykon;
        const int32_t pod = r->FPodVykon;
        // A row can feed several columns. For example, Vykon 111, PodVykon 5 and Mnozstvi 12.5
        // round to 12 and add 12 to both MN and Kurovec, while Vykon 11 with PodVykon 51 adds only
        // to the non-forest afforestation area. A row that matches no rule creates no column.
        if (vykon == 11 && pod == 51)
            sloupec().FZalesneniNelesnichPud += r->FPlocha;
        if (vykon == 10)
            sloupec().FVznikHoliny += r->FPlocha;
        if (vykon == 11 && pod != 51)
            sloupec().FZalesneni += r->FPlocha;
        // Only the exact text "ANO" counts as MZD afforestation.
        if (vykon == 11 && pod != 51 && r->FJeMZD == QLatin1String("ANO"))
            sloupec().FZalesneniMZD += r->FPlocha;
        if (vykon == 25)
            sloupec().FProrezavky += r->FPlocha;
        if (vykon == 111 && pod == 2)
            sloupec().FProbirky40 += r->FPlocha;
        if (vykon == 111 && (pod == 1 || pod == 2 || pod == 3))
            Pricti(sloupec().FPU, Zaokrouhli(r->FMnozstvi));
        if (vykon == 111 && (pod == 13 || pod == 15 || pod == 16 || pod == 19))
            Pricti(sloupec().FMU, Zaokrouhli(r->FMnozstvi));
        if (vykon == 111 && (pod == 5 || pod == 6 || pod == 8 || pod == 10 || pod == 11))
            Pricti(sloupec().FMN, Zaokrouhli(r->FMnozstvi));
        if (vykon == 111 && pod == 5)
            Pricti(sloupec().FKurovec, Zaokrouhli(r->FMnozstvi));
    }

    // The total is built after all columns and inserted at index 0, so it is not summed into
    // itself; it carries no designation.
    auto* celkem = new TSloupecRocniVykaz();
    const std::vector<TElement*> sloupce = vykaz->Elements().Items();
    for (TElement* e : sloupce) {
        auto* s = static_cast<TSloupecRocniVykaz*>(e);
        celkem->FZalesneniNelesnichPud += s->FZalesneniNelesnichPud;
        celkem->FVznikHoliny += s->FVznikHoliny;
        celkem->FZalesneni += s->FZalesneni;
        celkem->FZalesneniMZD += s->FZalesneniMZD;
        celkem->FProrezavky += s->FProrezavky;
        celkem->FProbirky40 += s->FProbirky40;
        Pricti(celkem->FPU, s->FPU);
        Pricti(celkem->FMU, s->FMU);
        Pricti(celkem->FPN, s->FPN);
        Pricti(celkem->FMN, s->FMN);
        Pricti(celkem->FKurovec, s->FKurovec);
    }
    vykaz->InsertElement(0, celkem);
}

void TRadekLHEvidenceMN::aktualizujKurovce(int32_t Vrok)
{
    if (!FMesicKurovceMN)
        FMesicKurovceMN = new TMesicKurovceMN();
    TMesicKurovceMN* mesice = FMesicKurovceMN;
    // All thirteen entries are zeroed, so a recomputation starts clean.
    for (int32_t m = 0; m <= 12; ++m) {
        TMesicKurovce* k = mesice->getMesicKurovce(m);
        k->FKonecnyStav = 0;
        k->FPrirustek = 0;
        k->FUbytek = 0;
    }
    // The year is recorded so that GetSoucetKurovce recognises the cached result.
    mesice->VypoctenoZaRok = Vrok;

    const std::vector<TElement*> radky = Elements().Items();
    for (TElement* e : radky) {
        auto* r = dynamic_cast<TRadekLHEvidence*>(e);
        if (!r)
            continue;
        // Only two kinds of row count: 111/5 decreases the state, and 700 increases it.
        const bool tezba = r->FVykon == 111 && r->FPodVykon == 5;
        const bool napadeni = r->FVykon == 700;
        if (!tezba && !napadeni)
            continue;
        // Earlier years fold into entry 0's final state as a net balance, and later years are
        // ignored.
        if (r->FRok < Vrok) {
            TMesicKurovce* stav = mesice->getMesicKurovce(0);
            if (tezba)
                Odecti(stav->FKonecnyStav, Zaokrouhli(r->FMnozstvi));
            else
                Pricti(stav->FKonecnyStav, Zaokrouhli(r->FMnozstvi));
        } else if (r->FRok == Vrok) {
            // A row without a valid month has no month to go to.
            if (r->FMesic < 0 || r->FMesic > 12)
                continue;
            // A day after the 15th counts into the next month; December
            // stays December.
            int32_t m = r->FMesic;
            // Month 3 day 16 goes to month 4, while day 15 stays in month 3; month 0 day 20 goes
            // to month 1.
            if (r->FDen > 15 && m + 1 != 13)
                ++m;
            TMesicKurovce* k = mesice->getMesicKurovce(m);
            Pricti(tezba ? k->FUbytek : k->FPrirustek, Zaokrouhli(r->FMnozstvi));
        }
    }
    // Running balance: with an opening state of 100, month 1 with an increase of 30 and a decrease
    // of 10 ends at 120, which is where month 2 starts.
    for (int32_t m = 1; m <= 12; ++m) {
        TMesicKurovce* k = mesice->getMesicKurovce(m);
        const TMesicKurovce* pred = mesice->getMesicKurovce(m - 1);
        k->FKonecnyStav = pred->FKonecnyStav;
        Pricti(k->FKonecnyStav, k->FPrirustek);
        Odecti(k->FKonecnyStav, k->FUbytek);
    }
}

void RegisterLHEvidenceClasses()
{
    // Only the row and row-set classes are registered; the report and bark-beetle classes are not.
    RegisterKruvoClass(TRadekLHEvidence::StaticClass());
    RegisterKruvoClass(TRadekLHEvidenceMN::StaticClass());
}
