// The values the record view computes itself: colour codes of fields, 0/1
// forms of tests, pieces of the owner name, special-status tests, the
// storey's damage sums, the stock-entry colour tests and the values of no
// plan level.
#include "rules/LHCPrezCele.h"

#include "model/E_LesOdd.h"
#include "model/ModelSession.h"

#include <cmath>
#include <iterator>

using namespace lhp::pohled;

namespace {

// The hand-entered (blue) colour code of a field mark.
constexpr int32_t KodModre = 5;

// Reads the colour mark of the named field and turns it into its numeric code with BarvaNaKod; the
// field name is taken as Latin-1 text.
int32_t KodBarvy(TObecnyLesniPrvek* prvek, const char* pole)
{
    return BarvaNaKod(prvek->GetBarva(QString::fromLatin1(pole)));
}

// True only when the mark's code equals KodModre, so every other colour, including an unmarked
// field, counts as not entered by hand.
bool JeModre(TObecnyLesniPrvek* prvek, const char* pole)
{
    return KodBarvy(prvek, pole) == KodModre;
}

// Casts item i of a set to the general element type; there is no bounds check, so callers keep i
// below GetCount.
TObecnyLesniPrvek* Prvek(TLesniMnozina* mn, int32_t i)
{
    return static_cast<TObecnyLesniPrvek*>(mn->Get(i));
}

// The field of the species rows that a storey's stock method names
// (`M_Z_ZASOBY`); none for any other method.
constexpr const char* PoleDleMetodyZasob[] = {
    nullptr, "DR_ZAS_CEL", "DR_ZAS_HA", "VYCETNI_ZAKLADNA", "ZAST", "POCET_KMENU", "DR_ZAS_HA",
};

// The stock fields in the order of the entry methods `TZpZadZas` 0 to 4.
constexpr const char* PoleZasob[] = {"ZAST", "DR_ZAS_HA", "DR_ZAS_CEL", "POCET_KMENU",
                                     "VYCETNI_ZAKLADNA"};

// A piece of the owner name: characters 255 (n-1)+1 to 255 n.
QString KusNazvu(const QString& nazev, int32_t kus)
{
    // Pieces are 1-based: piece 2 starts at index 255 and is at most 255 characters long; mid
    // returns an empty string when the start lies past the end of a shorter name.
    constexpr int32_t delkaKusu = 255;
    return nazev.mid((kus - 1) * delkaKusu, delkaKusu);
}

// Sum over the storey's species rows and their damage rows whose kind passes
// `kind`: POSKOZ_R × ZAST / 100, rounded half to even.
template <class Test>
int32_t SoucetPoskozeniEtaze(TEtaz* etaz, Test kind)
{
    // Summed in long double and rounded only once at the end, so fractional terms are not lost: 30
    // × 50 / 100 = 15 plus 25 × 10 / 100 = 2.5 gives 17.5, which rounds to 18.
    long double soucet = 0;
    TLesniMnozina* dreviny = static_cast<TLesniMnozina*>(etaz->GetDrevinaMN());
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* drevina = static_cast<TDrevina*>(dreviny->Get(i));
        // ZAST is read once per species row, and every damage row of that species is weighted by
        // it.
        const int32_t zast = CtiPlanCele(drevina, "ZAST");
        TLesniMnozina* poskozeni = static_cast<TLesniMnozina*>(drevina->GetPoskozeniMN());
        for (int32_t j = 0; j < poskozeni->GetCount(); ++j) {
            TObecnyLesniPrvek* radek = Prvek(poskozeni, j);
            // The test receives the damage kind POSKOZ_D; rows whose kind fails it add nothing.
            if (kind(CtiPlanCele(radek, "POSKOZ_D")))
                soucet += static_cast<long double>(CtiPlanCele(radek, "POSKOZ_R")) * zast / 100;
        }
    }
    // nearbyint follows the current rounding mode; under the default round-to-nearest-even a lone
    // 2.5 gives 2.
    return static_cast<int32_t>(std::nearbyint(soucet));
}

}  // namespace

// Picks a computation by p.Vypocet and works on the bound unit FLHCpc; tests answer 0 or 1, and
// any kind not listed answers 0.
int32_t TLHCPrezCele::SpoctiCele(const TPolozka& p)
{
    TLHC* lhc = FLHCpc;
    auto& session = lhp::ModelSession();
    switch (p.Vypocet) {
    case TVypocet::Barva: {
        TObecnyLesniPrvek* prvek = PrvekProCteni(p);
        // With no element to read, the item's default text is parsed as an integer (0 if it is not
        // a number), or 0 when there is no default.
        if (!prvek)
            return p.Vychozi ? QString::fromLatin1(p.Vychozi).toInt() : 0;
        return KodBarvy(prvek, p.PlanCteni());
    }
    case TVypocet::ProvadetDrevinaExit:
        return session.ProvadetDrevinaExit;
    case TVypocet::ZobrazovatPoskozeni:
        return session.ZobrazovatPoskozeni;
    case TVypocet::Vyberny_LES:
        // Only the exact, case-sensitive text "A" gives 1.
        return CtiPlanText(lhc->GetPorostVzdy(), "Vyb_Les") == QLatin1String("A") ? 1 : 0;
    case TVypocet::SLTnaPORBorovina: {
        TPorostniSkupina* psk = lhc->GetPorostniSkupinaVzdy();
        // Only POR is upper-cased; PorostZeSLT is compared as stored.
        const QString por = CtiPlanText(lhc->GetPorostVzdy(), "POR").toUpper();
        return CtiPlanText(psk, "PorostZeSLT") == por ? 1 : 0;
    }
    case TVypocet::MusiBytMZDi:
        return CtiPlanCele(lhc->GetEtazVzdy(), "MusiBytMZD") != 0 ? 1 : 0;
    case TVypocet::MusiBytDTOi: {
        TEtaz* etaz = lhc->GetEtazVzdy();
        // Both flags must be nonzero to give 1.
        return CtiPlanCele(etaz, "MusiBytDTO") != 0 && CtiPlanCele(etaz, "HS_JdeDoSestavDTO") != 0
                   ? 1
                   : 0;
    }
    // Answers the blue code 5 rather than 1 when any afforestation row has ZAL_P_st entered by
    // hand, so the result compares directly with colour codes; an empty set gives 0.
    case TVypocet::AlesponJednoZAL_P_st_BAR: {
        TLesniMnozina* zalesneni = static_cast<TLesniMnozina*>(lhc->GetEtazVzdy()->GetZalesneniMN());
        for (int32_t i = 0; i < zalesneni->GetCount(); ++i)
            if (JeModre(Prvek(zalesneni, i), "ZAL_P_st"))
                return KodModre;
        return 0;
    }
    case TVypocet::JeToHolina: {
        TEtaz* etaz = lhc->GetEtazVzdy();
        auto* dreviny = static_cast<TLesniMnozina*>(etaz->GetDrevinaMN());
        // Counts as bare ground only when the age is 0 and the storey has no species rows.
        return CtiPlanCele(etaz, "VEK") == 0 && dreviny->GetCount() == 0 ? 1 : 0;
    }
    case TVypocet::PosledniDrevina: {
        // The storey may be absent here; then the answer is 0.
        TEtaz* etaz = lhc->GetEtazkdyzJe();
        if (!etaz)
            return 0;
        auto* dreviny = static_cast<TLesniMnozina*>(etaz->GetDrevinaMN());
        TElement* aktualni = dreviny->GetAktualniPrvek();
        // Without a current row the index is taken as 0, so a one-row set still answers 1, while
        // an empty set (count − 1 = −1) answers 0.
        const int32_t index = aktualni ? dreviny->IndexOf(aktualni) : 0;
        return dreviny->GetCount() - 1 == index ? 1 : 0;
    }
    case TVypocet::SediBarvaZasob: {
        TEtaz* etaz = lhc->GetEtazVzdy();
        auto* dreviny = static_cast<TLesniMnozina*>(etaz->GetDrevinaMN());
        // A storey without species rows counts as matching.
        if (dreviny->GetCount() == 0)
            return 1;
        const int32_t metoda = CtiPlanCele(etaz, "M_Z_ZASOBY");
        // A method outside the table, or slot 0 with no field, also counts as matching; method 2,
        // for example, requires DR_ZAS_HA to be blue on every row, and one row that is not blue
        // gives 0.
        if (metoda < 0 || metoda >= static_cast<int32_t>(std::size(PoleDleMetodyZasob))
            || !PoleDleMetodyZasob[metoda])
            return 1;
        for (int32_t i = 0; i < dreviny->GetCount(); ++i)
            if (!JeModre(Prvek(dreviny, i), PoleDleMetodyZasob[metoda]))
                return 0;
        return 1;
    }
    case TVypocet::POSKOZ_R26ZaEtaz:
    case TVypocet::POSKOZ_R26_17ZaEtaz:
    // The three damage sums share the guards: no stand groups or no species rows in the storey
    // gives 0.
    case TVypocet::POSKOZ_R26: {
        TPorost* porost = lhc->GetPorostVzdy();
        if (static_cast<TLesniMnozina*>(porost->GetPorostniSkupinaMN())->GetCount() == 0)
            return 0;
        TEtaz* etaz = lhc->GetEtazVzdy();
        if (static_cast<TLesniMnozina*>(etaz->GetDrevinaMN())->GetCount() == 0)
            return 0;
        if (p.Vypocet == TVypocet::POSKOZ_R26ZaEtaz)
            return SoucetPoskozeniEtaze(etaz, [](int32_t d) { return d == 26; });
        if (p.Vypocet == TVypocet::POSKOZ_R26_17ZaEtaz)
            return SoucetPoskozeniEtaze(etaz, [](int32_t d) { return d == 26 || d == 17; });
        // Only the current species is scanned, from its last damage row backwards, so the POSKOZ_R
        // of the last row of kind 26 is returned; if there is none, 0.
        auto* poskozeni = static_cast<TLesniMnozina*>(lhc->GetDrevinaVzdy()->GetPoskozeniMN());
        for (int32_t j = poskozeni->GetCount() - 1; j >= 0; --j)
            if (CtiPlanCele(Prvek(poskozeni, j), "POSKOZ_D") == 26)
                return CtiPlanCele(Prvek(poskozeni, j), "POSKOZ_R");
        return 0;
    }
    case TVypocet::POSKOZ_RZaEtaz: {
        TPorost* porost = lhc->GetPorostVzdy();
        if (static_cast<TLesniMnozina*>(porost->GetPorostniSkupinaMN())->GetCount() == 0)
            return 0;
        TEtaz* etaz = lhc->GetEtazVzdy();
        auto* dreviny = static_cast<TLesniMnozina*>(etaz->GetDrevinaMN());
        if (dreviny->GetCount() == 0)
            return 0;
        const int32_t k = dreviny->IndexOf(lhc->GetDrevinaVzdy());
        // Without a current damage row there is no kind to total, so 0.
        TPoskozeni* pritomne = lhc->GetPoskozenikdyzJe();
        if (!pritomne)
            return 0;
        const int32_t druh = CtiPlanCele(pritomne, "POSKOZ_D");
        // Given only on the first species row that carries the damage kind.
        for (int32_t i = 0; i < k; ++i) {
            // Any earlier species row holding the same kind makes this row give 0.
            auto* poskozeni = static_cast<TLesniMnozina*>(
                static_cast<TDrevina*>(dreviny->Get(i))->GetPoskozeniMN());
            for (int32_t j = 0; j < poskozeni->GetCount(); ++j)
                if (CtiPlanCele(Prvek(poskozeni, j), "POSKOZ_D") == druh)
                    return 0;
        }
        // Each term is POSKOZ_R / 100 × ZAST / 100: 40 on a ZAST of 50 gives 0.2.
        long double soucet = 0;
        for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
            auto* drevina = static_cast<TDrevina*>(dreviny->Get(i));
            const long double zast = CtiPlanCele(drevina, "ZAST");
            auto* poskozeni = static_cast<TLesniMnozina*>(drevina->GetPoskozeniMN());
            for (int32_t j = 0; j < poskozeni->GetCount(); ++j) {
                TObecnyLesniPrvek* radek = Prvek(poskozeni, j);
                if (CtiPlanCele(radek, "POSKOZ_D") == druh)
                    soucet += (CtiPlanCele(radek, "POSKOZ_R") / 100.0L) * (zast / 100.0L);
            }
        }
        // Scaled back by 100 before rounding, so 0.2 gives 20.
        return static_cast<int32_t>(std::nearbyint(soucet * 100));
    }
    case TVypocet::VyskaAVekVPoradku: {
        TEtaz* etaz = lhc->GetEtazVzdy();
        if (static_cast<TLesniMnozina*>(etaz->GetDrevinaMN())->GetCount() == 0)
            return 1;
        return CtiPlanCele(lhc->GetDrevinaVzdyN(), "VyskaAVekVPoradku") != 0 ? 1 : 0;
    }
    case TVypocet::PredchZadZasob: {
        TEtaz* etaz = lhc->GetEtazVzdy();
        auto* dreviny = static_cast<TLesniMnozina*>(etaz->GetDrevinaMN());
        if (dreviny->GetCount() == 0)
            return 0;
        // The first row, or an index of 0 or below, has no previous row and gives 0.
        const int32_t k = dreviny->IndexOf(lhc->GetDrevinaVzdyN());
        if (k <= 0)
            return 0;
        TObecnyLesniPrvek* predchozi = Prvek(dreviny, k - 1);
        // Returns the position in PoleZasob of the previous row's first hand-entered stock field:
        // if only DR_ZAS_CEL is blue, the answer is 2.
        for (int32_t zp = 0; zp < static_cast<int32_t>(std::size(PoleZasob)); ++zp)
            if (JeModre(predchozi, PoleZasob[zp]))
                return zp;
        // No stock field of the previous row entered by hand: the entry
        // method is not known.
        return dleNevim;
    }
    case TVypocet::KonfliktBarevVZasobach: {
        TEtaz* etaz = lhc->GetEtazVzdy();
        if (static_cast<TLesniMnozina*>(etaz->GetDrevinaMN())->GetCount() == 0)
            return 0;
        TDrevina* drevina = lhc->GetDrevinaVzdyN();
        // The current row's entry method; methods above dleZastVolne never conflict, and
        // dleZastVolne is checked as dleZast.
        int32_t metoda = CtiPlanCele(drevina, "ZpZadZasT");
        if (metoda > dleZastVolne)
            return 0;
        if (metoda == dleZastVolne)
            metoda = dleZast;
        // Any hand-entered stock field other than the one the method uses is a conflict.
        for (int32_t zp = 0; zp < static_cast<int32_t>(std::size(PoleZasob)); ++zp)
            if (zp != metoda && JeModre(drevina, PoleZasob[zp]))
                return 1;
        return 0;
    }
    default:
        return 0;
    }
}

// Builds text values by p.Vypocet; any kind not listed gives an empty string.
QString TLHCPrezCele::SpoctiText(const TPolozka& p)
{
    TLHC* lhc = FLHCpc;
    switch (p.Vypocet) {
    case TVypocet::ZkrUznDr: {
        TLesniMnozina* uznane = FUznanePorostyMNPc;
        // Without the set of recognised stands the text is the literal "nil".
        return uznane ? CtiPlanText(uznane, "ZkrUznanychDrevin") : QStringLiteral("nil");
    }
    case TVypocet::KusMAJ_NAZ:
        // p.Argument is the 1-based piece number passed to KusNazvu.
        return KusNazvu(CtiPlanText(lhc->GetPorostVzdy(), "MAJ_NAZ"), p.Argument);
    case TVypocet::PSK_CELEOZNACENI: {
        TPorostniSkupina* psk = lhc->GetPorostniSkupinaVzdy();
        // Without an owning TDilec only the PSK text is used.
        auto* dilec = dynamic_cast<TDilec*>(psk->OwnerTypu(TDilec::StaticClass()));
        const QString cele = (dilec ? dilec->GetCeleOznaceni() : QString()) + CtiPlanText(psk, "PSK");
        // Drops the first four characters of the joined text and then removes every space.
        return cele.mid(4).remove(QLatin1Char(' '));
    }
    case TVypocet::OddDilPorPskEtMinus: {
        QString odd = QString::number(CtiPlanCele(lhc->GetOddeleniVzdy(), "ODD"));
        // Pads the number on the left with '-' to four characters, so 12 becomes "--12"; longer
        // numbers stay as they are.
        if (odd.size() < 4)
            odd = QString(4 - odd.size(), QLatin1Char('-')) + odd;
        return odd + CtiPlanText(lhc->GetDilecVzdy(), "DIL") + CtiPlanText(lhc->GetPorostVzdy(), "POR")
               + CtiPlanText(lhc->GetPorostniSkupinaVzdy(), "PSK") + CtiPlanText(lhc->GetEtazVzdy(), "ETAZ");
    }
    default:
        return QString();
    }
}

// Logical values by p.Vypocet; any kind not listed gives false.
bool TLHCPrezCele::SpoctiLogickou(const TPolozka& p)
{
    TLHC* lhc = FLHCpc;
    switch (p.Vypocet) {
    case TVypocet::ExistujeZVL_ST: {
        auto* statuty = static_cast<TLesniMnozina*>(lhc->GetPorostVzdy()->GetZvlStMN());
        // True when a special-status row has ZVL_STATUT equal to p.Argument written as decimal
        // text.
        return statuty->PrvekPodleHodnotyProperty(QStringLiteral("ZVL_STATUT"), QString::number(p.Argument))
               != nullptr;
    }
    default:
        return false;
    }
}
