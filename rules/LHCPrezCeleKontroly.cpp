// The record view's checks (read-only, "...vPoradku": 1 when the field of
// the current record is consistent, else 0), the message actions that beep
// and tell the user about a problem (`OzviSe...`), and the question actions
// that ask before acting (`Zeptej...`).
//
// A check reaches its element in created mode, as every reader of the view,
// so reading one may add placeholder levels; apart from that checks change
// nothing. The cursor rules pair a check with its message; the view never
// combines them itself. Questions use the shared form with "Ano" and "Ne";
// no answer is remembered.
#include "rules/LHCPrezCeleAkce.h"

#include "framework/ForestCodes.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"

#include <array>
#include <iterator>
#include <utility>

using namespace lhp::pohled;

namespace {

// An area below this many hectares counts as no area when MaZasah looks for an intervention in the
// storey.
constexpr double kNejmensiPlocha = 0.001;

// ---- code-list checks ----

enum class TUrovenKontroly : uint8_t { Porost, Skupina, Bezlesi, Etaz };

// A check of the name that a code of the element reads to: in order when
// the name is not empty and does not begin with "*" (an invalid code); with
// `prazdnyVPoradku` an empty name is in order too.
struct TKontrolaCiselniku {
    // The check's name; KontrolyPohledu lists the check under this name.
    const char* jmeno;
    // Which element of the current record holds the name field. PrvekKontroly maps it to that
    // element's created-mode reader.
    TUrovenKontroly uroven;
    // The name field that CtiPlanText reads from the chosen element.
    const char* nazev;
    bool prazdnyVPoradku = false;
};

using U = TUrovenKontroly;

// Each row of this table is one code-list check of a single name field. KontrolyCiselniku turns
// every row into a check at compile time, so a new row here adds a check with no further code.
// Only the HS row accepts an empty name.
constexpr TKontrolaCiselniku kKontrolyCiselniku[] = {
    {"CisMAJ_KODvPoradku", U::Porost, "MAJ_NAZ"},
    {"CisMAJ_DRUHvPoradku", U::Porost, "MAJ_DR_NAZ"},
    {"CisPAS_OHRvPoradku", U::Porost, "PAS_OHR_nazev"},
    {"CisOLHvPoradku", U::Porost, "OLH_nazev"},
    {"CisLES_OBLvPoradku", U::Porost, "LES_OBL_nazev"},
    {"CisSDR_PORvPoradku", U::Porost, "SDR_POR_nazev"},
    {"CisDRUH_POZvPoradku", U::Porost, "DRUH_POZ_nazev"},
    {"CisORG_UROVEN1vPoradku", U::Porost, "ORG_UROVEN1_nazev"},
    {"CisORG_UROVEN2vPoradku", U::Porost, "ORG_UROVEN2_nazev"},
    {"CisLES_URADvPoradku", U::Skupina, "LES_URAD_Nazev"},
    {"CisKU_KODvPoradku", U::Skupina, "KU_NAZ"},
    {"CisKVAL_PvPoradku", U::Skupina, "KVAL_P_nazev"},
    {"CisTER_TYPvPoradku", U::Skupina, "TER_TYP_Nazev"},
    {"CisPLT_PSKvPoradku", U::Skupina, "PLT_nazev"},
    {"CisHOSP_ZPvPoradku", U::Skupina, "HOSP_ZP_Nazev"},
    {"CisDANvPoradku", U::Skupina, "DAN_Nazev"},
    {"CisPOT_VLASTvPoradku", U::Skupina, "POT_VLAST_Nazev"},
    {"CisPLT_BZLvPoradku", U::Bezlesi, "PLT_nazev"},
    {"CisHSvPoradku", U::Etaz, "HS_nazev", true},
    {"CisM_Z_ZASOBYvPoradku", U::Etaz, "M_Z_ZASOBY_nazev"},
    {"CisPRO_NALvPoradku", U::Etaz, "PRO_NAL_nazev"},
    {"CisTV_NALvPoradku", U::Etaz, "TV_NAL_nazev"},
    {"CisTO_NALvPoradku", U::Etaz, "TO_NAL_nazev"},
    {"CisTO_ZPUSOBvPoradku", U::Etaz, "TO_ZPUSOB_nazev"},
    {"CisTO_DUVOD_nazevvPoradku", U::Etaz, "TO_DUVOD_nazev"},
    {"CisZAL_DRUHvPoradku", U::Etaz, "ZAL_DRUH_nazev"},
    {"CisHOSP_TVvPoradku", U::Etaz, "HOSP_TV_nazev"},
};

// Each of the four levels goes to its element's created-mode reader. The null return after the
// switch is reached only with a value outside the four levels.
TObecnyLesniPrvek* PrvekKontroly(TLHC* lhc, TUrovenKontroly uroven)
{
    switch (uroven) {
    case U::Porost:
        return lhc->GetPorostVzdy();
    case U::Skupina:
        return lhc->GetPorostniSkupinaVzdy();
    case U::Bezlesi:
        return lhc->GetBezlesiVzdy();
    case U::Etaz:
        return lhc->GetEtazVzdy();
    }
    return nullptr;
}

// Worked cases: "" gives 0 (1 with prazdnyVPoradku), "*12" gives 0, and any other text gives 1.
// Leading spaces are not trimmed, so " *x" gives 1.
int32_t JmenoVPoradku(const QString& nazev, bool prazdnyVPoradku = false)
{
    if (nazev.isEmpty())
        return prazdnyVPoradku ? 1 : 0;
    return nazev.startsWith(QLatin1Char('*')) ? 0 : 1;
}

// Reads the name field of the element as plan text and leaves the verdict to JmenoVPoradku.
int32_t NazevVPoradku(TObecnyLesniPrvek* prvek, const char* nazev, bool prazdnyVPoradku = false)
{
    return JmenoVPoradku(CtiPlanText(prvek, nazev), prazdnyVPoradku);
}

// A stand without special-status rows is in order. So is a status whose code is blank once spaces
// are removed. The row count is tested first, so the created-mode status reader is reached only
// when rows exist. Only a filled code needs a valid name.
int32_t CisZVL_STATUTvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    if (lhc->GetPorostVzdy()->GetZvlStMN()->GetCount() == 0)
        return 1;
    TZvlSt* status = lhc->GetZvlStVzdy();
    if (OdstranMezery(CtiPlanText(status, "ZVL_STATUT")).isEmpty())
        return 1;
    return NazevVPoradku(status, "ZVL_STATUT_nazev");
}

// This check and the next two leave the decision to the element's own check and turn its bool into
// 1 or 0.
int32_t CisBZL_DRUHvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    return lhc->GetBezlesiVzdy()->GetBZL_DRUHVPoradku() ? 1 : 0;
}

int32_t CisJP_DRUHvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    return lhc->GetJinyPozemekVzdy()->GetJP_DRUHVPoradku() ? 1 : 0;
}

int32_t CisOP_DRUHvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    return lhc->GetOstatniVzdy()->GetOP_DRUHVPoradku() ? 1 : 0;
}

// A pollution code of spaces only is in order. A filled code needs a name that is not empty and
// does not begin with "*".
int32_t CisIMISEvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    TDrevina* d = lhc->GetDrevinaVzdy();
    if (OdstranMezery(d->GetIMISE()).isEmpty())
        return 1;
    return NazevVPoradku(d, "IMISE_nazev");
}

// The tests run in order. A species row without damage rows is in order before the damage reader
// is reached. A damage code of 0 means no damage was entered, so it is in order too.
int32_t CisPOSKOZ_DvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    TDrevina* d = lhc->GetDrevinaVzdy();
    if (d->GetPoskozeniMN()->GetCount() == 0)
        return 1;
    TPoskozeni* p = lhc->GetPoskozeniVzdy();
    if (p->FPOSKOZ_D == 0)
        return 1;
    return NazevVPoradku(p, "POSKOZ_D_nazev");
}

// ---- rule checks ----

int32_t OznSkupinyvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    // The group mark and the storey mark go through different checks: PSK through
    // JsouOznaceniSkupinVPoradku, ETAZ through JeOznaceniSkupinyVPoradku.
    return JsouOznaceniSkupinVPoradku(CtiPlanText(lhc->GetPorostniSkupinaVzdy(), "PSK")) ? 1 : 0;
}

int32_t OznEtazevPoradku(TLHCPrezCele&, TLHC* lhc)
{
    return JeOznaceniSkupinyVPoradku(CtiPlanText(lhc->GetEtazVzdy(), "ETAZ")) ? 1 : 0;
}

int32_t LTvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    TPorostniSkupina* s = lhc->GetPorostniSkupinaVzdy();
    // A text that is not a forest-type code fails before its name is looked at. A valid code with
    // an empty name still passes.
    if (!JeKodLesnihoTypu(CtiPlanText(s, "LT")))
        return 0;
    return NazevVPoradku(s, "LT_nazev", true);
}

int32_t HolinaAVek0vPoradku(TLHCPrezCele&, TLHC* lhc)
{
    // Worked cases: ETAZ beginning " 0" with age 0 gives 1, and with age 12 gives 0. Any other
    // storey with age 0 gives 0. A std::exception while reading the storey counts as not in order.
    try {
        TEtaz* e = lhc->GetEtazVzdy();
        // " 0" marks a clear-felled area, which has no age.
        if (CtiPlanText(e, "ETAZ").left(2) == QLatin1String(" 0"))
            return e->FVEK == 0 ? 1 : 0;
        return e->FVEK > 0 ? 1 : 0;
    } catch (const std::exception&) {
        return 0;
    }
}

// Stocking and age must agree. Stocking 7 with age 40 gives 1 and with age 0 gives 0. Stocking 0
// with age 0 gives 1 and with age 15 gives 0.
int32_t Vek0aZakmvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazVzdy();
    if (e->FZAKM != 0)
        return e->FVEK > 0 ? 1 : 0;
    return e->FVEK == 0 ? 1 : 0;
}

// A storey without rows, or with one row whose code is still blank (being
// entered), is in order; otherwise the row's own check decides.
bool JedinyRozepsanyRadek(TLesniMnozina* radky, const char* pole)
{
    if (radky->GetCount() == 0)
        return true;
    // Worked cases: one row whose field is "   " gives true, one row "SM" gives false, and two
    // rows give false even when both are blank.
    return radky->GetCount() == 1 && OdstranMezery(CtiPlanText(radky->Get(0), pole)).isEmpty();
}

// An empty storey, or one with a single blank row, passes before the species row reader is
// reached. A storey still being filled in therefore does not fail here.
int32_t DR_ZKRvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    if (JedinyRozepsanyRadek(lhc->GetEtazVzdy()->GetDrevinaMN(), "DR_ZKR"))
        return 1;
    return lhc->GetDrevinaVzdyN()->GetDR_ZKRvPoradku() ? 1 : 0;
}

// The same rule as DR_ZKRvPoradku, applied to the afforestation rows and their ZAL_DR code.
int32_t ZAL_DRvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    if (JedinyRozepsanyRadek(lhc->GetEtazVzdy()->GetZalesneniMN(), "ZAL_DR"))
        return 1;
    return lhc->GetZalesneniVzdyN()->GetZAL_DRvPoradku() ? 1 : 0;
}

int32_t BON_AvPoradku(TLHCPrezCele&, TLHC* lhc)
{
    return lhc->GetDrevinaVzdy()->GetBON_AvPoradku() ? 1 : 0;
}

// Checks written by hand. kVsechnyKontroly places them after the generated code-list checks.
constexpr TKontrolaPohledu kKontroly[] = {
    {"CisZVL_STATUTvPoradku", &CisZVL_STATUTvPoradku},
    {"CisBZL_DRUHvPoradku", &CisBZL_DRUHvPoradku},
    {"CisJP_DRUHvPoradku", &CisJP_DRUHvPoradku},
    {"CisOP_DRUHvPoradku", &CisOP_DRUHvPoradku},
    {"CisIMISEvPoradku", &CisIMISEvPoradku},
    {"CisPOSKOZ_DvPoradku", &CisPOSKOZ_DvPoradku},
    {"OznSkupinyvPoradku", &OznSkupinyvPoradku},
    {"OznEtazevPoradku", &OznEtazevPoradku},
    {"LTvPoradku", &LTvPoradku},
    {"HolinaAVek0vPoradku", &HolinaAVek0vPoradku},
    {"Vek0aZakmvPoradku", &Vek0aZakmvPoradku},
    {"DR_ZKRvPoradku", &DR_ZKRvPoradku},
    {"ZAL_DRvPoradku", &ZAL_DRvPoradku},
    {"BON_AvPoradku", &BON_AvPoradku},
};

// The code-list checks of the table, each under its own name.
template <size_t... I>
constexpr auto KontrolyCiselniku(std::index_sequence<I...>)
{
    // Each lambda finds its table row by the compile-time index I, so it captures nothing and the
    // array can be built as a constant. There is one check per row, in table order.
    return std::array<TKontrolaPohledu, sizeof...(I)>{TKontrolaPohledu{
        kKontrolyCiselniku[I].jmeno, [](TLHCPrezCele&, TLHC* lhc) -> int32_t {
            const TKontrolaCiselniku& k = kKontrolyCiselniku[I];
            return NazevVPoradku(PrvekKontroly(lhc, k.uroven), k.nazev, k.prazdnyVPoradku);
        }}...};
}

// The index sequence runs from 0 to the table size minus 1, so the array always follows the
// table's length.
constexpr auto kKontrolyCiselnikuPohledu =
    KontrolyCiselniku(std::make_index_sequence<std::size(kKontrolyCiselniku)>());

// ---- message actions ----

struct THlaseni {
    const char* jmeno;
    const char* text;  // UTF-8
};

// Messages whose text does not depend on the record. HlaseniJakoAkce makes each one an action that
// beeps and shows its text.
constexpr THlaseni kHlaseni[] = {
    {"OzviSeNaCiselnik", "Hodnota není v číselníku!"},
    {"OzviSeNaOznSkupiny", "Označení porostní skupiny není správné!"},
    {"OzviSeNaOznEtaze", "Označení etáže není správné!"},
    {"OzviSeNaLT", "Lesní typ není vyplněn správně!"},
    {"OzviSeNaSLTnaPOR", "Soubor lesních typů neodpovídá porostu!"},
    {"OzviSeHolinaAVek0",
     "Věk je roven 0 a etáž neni označena jako holina, nebo věk není roven 0 a etáž je označena jako holina."},
    {"OzviSeZakmAVek0", "Pokud je věk je roven 0 a musí být zakmenění rovno 0, a naopak."},
    {"OzviSeZakmVetsi", "Zakmenění příliš vysoké."},
    {"OzviSeNaDR_ZKR", "Zkratka dřeviny je chybně."},
    {"OzviSeNaZnovuDR_ZKR", "Zkratka dřeviny je chybně. Zadej ji znovu."},
    {"OzviSeNaProcentaZalesneni", "Plocha zalesnění není rovna součtu plochy dřevin zalesnění."},
    {"OzviSeNaStihlKoef", "Výška neodpovídá tloušťce."},
    {"OzviSeNaVyskaAVek", "Výška neodpovídá věku."},
    {"OzviSeEtazVyplnena", "Etáž vyplněna."},
    {"OzviSeMZDNesmiByt", "MZD nesmí být vyplněno."},
    {"OzviSeNaMZDzeZales", "Navržené dřeviny k zalesnění nedosahují procenta MZD."},
};

template <size_t... I>
constexpr auto HlaseniJakoAkce(std::index_sequence<I...>)
{
    // The text is converted from UTF-8 on every call; no QString is kept.
    return std::array<TAkcePohledu, sizeof...(I)>{TAkcePohledu{
        kHlaseni[I].jmeno, [](const TVolaniAkce&) { HlaskaSPipnutim(QString::fromUtf8(kHlaseni[I].text)); }}...};
}

constexpr auto kAkceHlaseni = HlaseniJakoAkce(std::make_index_sequence<std::size(kHlaseni)>());

// Stays silent when the current species row's BON_A passes its check. It speaks only on a failure.
void OzviSeNaBON_AvPoradku(const TVolaniAkce& v)
{
    if (!v.lhc->GetDrevinaVzdy()->GetBON_AvPoradku())
        HlaskaSPipnutim(QStringLiteral("Absolutni bonita je chybně."));
}

void OzviSeNaKonfliktBarev(const TVolaniAkce& v)
{
    // The message names the current species row by its DR_ZKR.
    HlaskaSPipnutim(QStringLiteral("Zásoba u dřeviny ") + v.lhc->GetDrevinaVzdy()->GetDR_ZKR()
                    + QStringLiteral(" je zadána dvěma konfliktními způsoby. Změn tlačítkem $ modrou barvu "
                                     "jednoho z políček."));
}

void OzviSeNaStejnouDR_ZKR(const TVolaniAkce& v)
{
    // On an empty species set nothing is counted and nothing is shown. Rows that are not TDrevina
    // are skipped.
    TDrevinaMN* dreviny = v.lhc->GetEtazVzdy()->GetDrevinaMN();
    if (dreviny->GetCount() == 0)
        return;
    // The row itself is counted too: a second row makes the duplicate.
    const QString zkratka = v.lhc->GetDrevinaVzdyN()->GetDR_ZKR();
    // Worked case: the current row is "BK" and the rows are SM, BK, BK. The count reaches 2, so
    // the message appears.
    int32_t stejnych = 0;
    for (int32_t i = 0; i < dreviny->GetCount(); ++i)
        if (auto* d = dynamic_cast<TDrevina*>(dreviny->Get(i)); d && d->GetDR_ZKR() == zkratka)
            ++stejnych;
    if (stejnych > 1)
        HlaskaSPipnutim(QStringLiteral("Etáž obsahuje dvakrát dřevinu \"") + zkratka + QStringLiteral("\"."));
}

// ---- question actions ----

bool MaZasah(TEtaz* e)
{
    // Any single condition is enough. A felling area of 0.0005 ha with everything else empty is no
    // intervention, while one afforestation row alone is.
    return e->FTV_P >= kNejmensiPlocha || e->GetEtaz_TV() != 0 || e->FTO_P >= kNejmensiPlocha
           || !CtiPlanText(e, "TO_NAL").isEmpty() || !CtiPlanText(e, "TO_ZPUSOB").isEmpty()
           || !CtiPlanText(e, "TO_DUVOD").isEmpty() || e->GetEtaz_TO() != 0
           || e->GetZAL_P_DEZ() >= kNejmensiPlocha || e->GetZalesneniMN()->GetCount() > 0;
}

// Uses present mode, so without a storey nothing happens. If there is an intervention, "Ne" leaves
// it as it is. "Ano", or no intervention at all, cancels thinning, felling and afforestation in
// that order.
void ZeptejZrusZasahy(const TVolaniAkce& v)
{
    TEtaz* e = v.lhc->GetEtazkdyzJe();
    if (!e)
        return;
    if (MaZasah(e)
        && !ZeptejSe(QStringLiteral("Dotaz"), QStringLiteral("V etáži už je hospodářský zásah."),
                     QStringLiteral("Mám jej zrušit a navrhnout dle PHS?"))
                .odpoved)
        return;
    e->ZrusProbirku();
    e->ZrusTezbu();
    e->ZrusZalesneni();
}

void ZeptejSeAPridejDrevinu(const TVolaniAkce& v)
{
    // Only "Ano" runs the view's PridejDrevinu action. The question has an empty second line.
    if (ZeptejSe(QStringLiteral("Dotaz"), QStringLiteral("Mám přidat další dřevinu ?"), QString()).odpoved)
        SpustAkci(v.pohled, "PridejDrevinu");
}

void ZeptejSeAVypoctiBonA(const TVolaniAkce& v)
{
    TDrevina* d = v.lhc->GetDrevinaVzdy();
    // Nothing is asked when the computed BON_A equals the stored one. On "Ano" the row is marked
    // edited before the value is set, and then the BON_A colour is set to white.
    const int32_t vypoctena = d->GetBON_AVypoctena();
    if (vypoctena == d->FBON_A)
        return;
    // The code as stored: a three-letter one runs into the next word.
    if (!ZeptejSe(QStringLiteral("Dotaz"),
                  QStringLiteral("Mám u dřeviny ") + d->FDR_ZKR
                      + QStringLiteral("znovu vypočítat bonitu, přestože byla zadána ručně?"),
                  QString())
             .odpoved)
        return;
    d->SetBylEditovan(true);
    d->SetBON_A(vypoctena);
    d->SetBarva(QStringLiteral("BON_A"), BarvaBila);
}

void ZeptejSeAVypoctiVsechnyBonAvEtazi(const TVolaniAkce& v)
{
    // The result is not used. The created-mode reach may add a placeholder species level before
    // the rows are walked.
    v.lhc->GetDrevinaVzdy();
    TDrevinaMN* dreviny = v.lhc->GetEtazVzdy()->GetDrevinaMN();
    // Each row is made current first, because both branches act on the current row. A hand-entered
    // BON_A gets its own question. Any other BON_A is recomputed without asking.
    for (int32_t i = 0; i < dreviny->GetCount(); ++i) {
        auto* d = dynamic_cast<TDrevina*>(dreviny->Get(i));
        if (!d)
            continue;
        dreviny->SetAktualniPrvek(d);
        if (JeZadanoRucne(d, "BON_A"))
            ZeptejSeAVypoctiBonA(v);
        else
            SpustAkci(v.pohled, "VypoctiBonA");
    }
}

// Message and question actions that read or change the record. They follow the fixed-text messages
// in kVsechnaHlaseni.
constexpr TAkcePohledu kDalsiHlaseni[] = {
    {"OzviSeNaBON_AvPoradku", &OzviSeNaBON_AvPoradku},
    {"OzviSeNaKonfliktBarev", &OzviSeNaKonfliktBarev},
    {"OzviSeNaStejnouDR_ZKR", &OzviSeNaStejnouDR_ZKR},
    {"ZeptejZrusZasahy", &ZeptejZrusZasahy},
    {"ZeptejSeAPridejDrevinu", &ZeptejSeAPridejDrevinu},
    {"ZeptejSeAVypoctiBonA", &ZeptejSeAVypoctiBonA},
    {"ZeptejSeAVypoctiVsechnyBonAvEtazi", &ZeptejSeAVypoctiVsechnyBonAvEtazi},
};

// Joins a std::array and a built-in array into one array of N+M elements, a's first. T must be
// default-constructible in a constant expression.
template <class T, size_t N, size_t M>
constexpr std::array<T, N + M> Spoj(const std::array<T, N>& a, const T (&b)[M])
{
    std::array<T, N + M> vse{};
    for (size_t i = 0; i < N; ++i)
        vse[i] = a[i];
    for (size_t i = 0; i < M; ++i)
        vse[N + i] = b[i];
    return vse;
}

constexpr auto kVsechnaHlaseni = Spoj(kAkceHlaseni, kDalsiHlaseni);
// Code-list checks come first, then the hand-written ones. Both tables are fixed at compile time.
constexpr auto kVsechnyKontroly = Spoj(kKontrolyCiselnikuPohledu, kKontroly);

}  // namespace

namespace lhp::pohled {

// Fills a QuestionRequest and returns the UI's answer as it is. anoVPopredi puts the focus on
// "Ano". Nothing is remembered between questions.
QuestionAnswer ZeptejSe(const QString& titulek, const QString& radek1, const QString& radek2, bool anoVPopredi)
{
    QuestionRequest dotaz;
    dotaz.caption = titulek;
    dotaz.line1 = radek1;
    dotaz.line2 = radek2;
    dotaz.focusYes = anoVPopredi;
    return UI().AskQuestion(dotaz);
}

// The span views a constant table and stays valid for the whole run.
std::span<const TAkcePohledu> AkceHlaseni()
{
    return kVsechnaHlaseni;
}

std::span<const TKontrolaPohledu> KontrolyPohledu()
{
    return kVsechnyKontroly;
}

}  // namespace lhp::pohled
