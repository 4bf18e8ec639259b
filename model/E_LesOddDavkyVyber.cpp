// Selection filters of a whole compartment: each cuts the compartment down
// to the area elements, stand groups, storeys, species rows or stands that
// a selection asks for (office, cadastral area, owner, region, protection,
// parcel category, user, harvest removal, management sets, species mix,
// organisational levels, owner area, a designation map). What a filter
// removes is destroyed; the store keeps its rows.
#include "model/E_LesOdd.h"
#include "model/MzdDleCilovehoHS.h"
#include "model/PruchodOddeleni.h"

#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/LesCisOr.h"
#include "forest_base/OznaceniAProbirky.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/Dataset.h"
#include "platform/UserInteraction.h"

namespace {

// The wildcard text: a selection equal to it leaves the compartment as it is. It is compared
// exactly, so the callers strip spaces first, except the organisational levels, which compare it
// raw.
const QString kVse = QStringLiteral("*");

// Spaces are removed before upper-casing, so " ab c" and "ABC" give the same text. The stand
// filters pass both the selection and the stand's value through here, so their matches ignore case
// and spacing.
QString VelkaBezMezer(const QString& text)
{
    return OdstranMezery(text).toUpper();
}

// "*" selects nothing; with `prazdnyTaky` an empty text neither.
bool NicNevybira(const QString& parametr, bool prazdnyTaky)
{
    // True means the filter is skipped. "*" always skips. An empty text skips only with
    // `prazdnyTaky`; otherwise the empty selection is compared like any other text.
    return parametr == kVse || (prazdnyTaky && parametr.isEmpty());
}

// The whole-number conversion that refuses any other text.
int32_t NaCeleCislo(const QString& text)
{
    // toInt refuses text with letters or an empty text. The EConvertError is thrown before any
    // element is visited, so a bad code such as "1a" destroys nothing, while "12" gives 12.
    bool ok = false;
    const int32_t n = text.toInt(&ok);
    if (!ok)
        throw EConvertError(QStringLiteral("'%1' není platné celé číslo").arg(text));
    return n;
}

// Every area element of every stand (groups, non-stocked, other-land and
// other-area rows, in that order) that `ponechat` refuses is destroyed.
template <class F>
void PonechejPlosnePrvky(TOddeleni* odd, F&& ponechat)
{
    // ProKazdyNeboZnic destroys an element when its predicate answers true, so the keep test is
    // inverted here.
    auto znicit = [&](TLesniPlosnyPrvek* e) { return !ponechat(e); };
    ProKazdyPorost(odd, [&](TPorost* p) {
        // All four lists are walked as TLesniPlosnyPrvek, so one keep test serves groups,
        // non-stocked, other-land and other-area rows alike.
        ProKazdyNeboZnic<TLesniPlosnyPrvek>(p->GetPorostniSkupinaMN(), znicit);
        ProKazdyNeboZnic<TLesniPlosnyPrvek>(p->GetBezlesiMN(), znicit);
        ProKazdyNeboZnic<TLesniPlosnyPrvek>(p->GetJinyPozemekMN(), znicit);
        ProKazdyNeboZnic<TLesniPlosnyPrvek>(p->GetOstatniMN(), znicit);
    });
}

template <class F>
void PonechejSkupiny(TOddeleni* odd, F&& ponechat)
{
    ProKazdyPorost(odd, [&](TPorost* p) {
        ProKazdyNeboZnic<TPorostniSkupina>(p->GetPorostniSkupinaMN(),
                                           [&](TPorostniSkupina* s) { return !ponechat(s); });
    });
}

// A group is kept when one of its storeys qualifies; a group without
// storeys goes.
template <class F>
void PonechejSkupinySEtazi(TOddeleni* odd, F&& vyhovuje)
{
    // The dynamic_cast skips items of the storey list that are not TEtaz. The group is kept at the
    // first qualifying storey, and the remaining storeys are not tested.
    PonechejSkupiny(odd, [&](TPorostniSkupina* s) {
        TEtazMN* etaze = s->GetEtazMN();
        for (int32_t i = 0; i < etaze->GetCount(); ++i)
            if (auto* e = dynamic_cast<TEtaz*>(etaze->Get(i)); e && vyhovuje(e, s))
                return true;
        return false;
    });
}

template <class F>
void PonechejPorosty(TOddeleni* odd, F&& ponechat)
{
    // Stands are removed from each part's list, but the parts themselves stay even when emptied.
    // smazPrazdnePorostyaDilce removes those.
    ProKazdyDilec(odd, [&](TDilec* d) {
        ProKazdyNeboZnic<TPorost>(d->GetPorostMN(), [&](TPorost* p) { return !ponechat(p); });
    });
}

// Storeys without species rows, then groups without storeys.
void SmazPrazdneEtazeASkupiny(TOddeleni* odd)
{
    // Storeys go first, so that groups emptied by that step are caught by the group pass that
    // follows.
    ProKazdouSkupinu(odd, [](TPorostniSkupina* s) {
        ProKazdyNeboZnic<TEtaz>(s->GetEtazMN(), [](TEtaz* e) { return e->GetDrevinaMN()->GetCount() == 0; });
    });
    PonechejSkupiny(odd, [](TPorostniSkupina* s) { return s->GetEtazMN()->GetCount() > 0; });
}

}  // namespace

// ---- tests of single elements ----

bool TLesniPlosnyPrvek::MaEVL_PO_Zvlst55_56()
{
    // Two special statutes of the owning stand are one way to qualify. Without an owning stand,
    // only the site code and the protection code below count.
    if (TPorost* p = OwnerPorost()) {
        TZvlStMN* statuty = p->GetZvlStMn();
        if (statuty->ObsahujeZvlSt(QStringLiteral("56")) || statuty->ObsahujeZvlSt(QStringLiteral("55")))
            return true;
    }
    return !OdstranMezery(GetEVL_KODLom()).isEmpty() || FPO_KOD != 0;
}

int32_t TEtaz::ZakladniMZDDleCilHS()
{
    // -1 from the target-set table means no base value for it, and the value by the storey's own
    // management set is used instead.
    const int32_t zaklad = ZakladniMZDProCilovyHS(CilovyHSLichyZHS(FHS));
    return zaklad == -1 ? GetMZDDleHS() : zaklad;
}

int32_t TEtaz::procentoMZDProVladNariz()
{
    const int32_t cil = CilovyHSLichyZHS(FHS);
    const int32_t zaklad = ZakladniMZDDleCilHS();
    int32_t soucet = 0;
    // The shares of the species counting for the odd target set are summed. The species with the
    // storey's highest share counts at most base + 10. Example: base 20, leading species 45 and
    // another counted species 10 give 30 + 10 = 40, and the answer is 40 - 20 = 20. The answer can
    // be negative.
    ProKazdyPrvek<TDrevina>(GetDrevinaMN(), [&](TDrevina* d) {
        if (!JeMZDDrevinaProCilovyHS(cil, VelkaBezMezer(d->FDR_ZKR)))
            return;
        soucet += d->MaNejvyssiZastZEtaze() && d->FZAST > zaklad + 10 ? zaklad + 10 : d->FZAST;
    });
    return soucet - zaklad;
}

// ---- area elements ----

void TOddeleni::smazJineLES_URADy(int32_t kodUradu)
{
    // There is no wildcard check, so every element of another office is destroyed.
    PonechejPlosnePrvky(this, [&](TLesniPlosnyPrvek* e) { return e->GetLES_URAD() == kodUradu; });
}

void TOddeleni::smazJineKatastry(int32_t kodKatastru)
{
    PonechejPlosnePrvky(this, [&](TLesniPlosnyPrvek* e) { return e->FKU_KOD == kodKatastru; });
}

void TOddeleni::smazJineKURevir(TMujTFDQueryTTable tabulka, const QString& revir)
{
    // "*" returns before the table is tested, so it never raises the message.
    if (NicNevybira(revir, false))
        return;
    // Without the table no element would find its district.
    if (!tabulka) {
        lhp::UI().ShowMessage(QStringLiteral("Chybí tabulka katastrů s revíry, nic se nemaže."));
        return;
    }
    // The cadastral code is looked up as text in the KOD_KU column and its REVIR value is compared
    // with the selection exactly, without removing spaces or changing case.
    PonechejPlosnePrvky(this, [&](TLesniPlosnyPrvek* e) {
        return DejNazevZCiselniku(tabulka, QStringLiteral("KOD_KU"), QString::number(e->FKU_KOD),
                                  QStringLiteral("REVIR"), false)
               == revir;
    });
}

void TOddeleni::smazDleCislo_TEL(const QString& cislaTel)
{
    // Spaces are removed from both the selection and the element's number, but case is kept.
    const QString vyber = OdstranMezery(cislaTel);
    if (NicNevybira(vyber, false))
        return;
    PonechejPlosnePrvky(this, [&](TLesniPlosnyPrvek* e) { return OdstranMezery(e->GetCISLO_TEL_Lom()) == vyber; });
}

void TOddeleni::smazDleKraje(const QString& kraj)
{
    const QString vyber = OdstranMezery(kraj);
    // An empty region also selects nothing here, unlike the telephone filter above.
    if (NicNevybira(vyber, true))
        return;
    PonechejPlosnePrvky(this, [&](TLesniPlosnyPrvek* e) { return e->GetKRAJ() == vyber; });
}

void TOddeleni::smazJinouOchrPrir(const QString& druh, const QString& kod)
{
    // Only the kind decides whether the filter runs: an empty code with a given kind still
    // filters.
    const QString vybDruh = VelkaBezMezer(druh);
    const QString vybKod = VelkaBezMezer(kod);
    if (NicNevybira(vybDruh, true))
        return;
    PonechejPlosnePrvky(this,
                        [&](TLesniPlosnyPrvek* e) { return e->KodVybraneOchrPrirOdpovida(vybDruh, vybKod); });
}

void TOddeleni::smazJinouZonu(const QString& druh, const QString& zona)
{
    const QString vybDruh = VelkaBezMezer(druh);
    const QString vybZona = OdstranMezery(zona);
    if (NicNevybira(vybDruh, true))
        return;
    PonechejPlosnePrvky(this, [&](TLesniPlosnyPrvek* e) { return e->KodVybraneZonyOdpovida(vybDruh, vybZona); });
}

void TOddeleni::smazJineKAT_PAR_KOD(const QString& kategorie)
{
    const QString vyber = VelkaBezMezer(kategorie);
    if (NicNevybira(vyber, true))
        return;
    // The category code is parsed only after the wildcard and empty checks. Text that is not a
    // whole number throws before anything is destroyed.
    const int32_t kod = NaCeleCislo(vyber);
    PonechejPlosnePrvky(this, [&](TLesniPlosnyPrvek* e) { return e->FKAT_PAR_KOD == kod; });
}

void TOddeleni::SmazPskBzlJpOstSNulovouVymerou()
{
    // Areas under 0.00001 count as zero. Negative areas fail the test too and are destroyed.
    PonechejPlosnePrvky(this, [](TLesniPlosnyPrvek* e) { return e->FVymera >= 0.00001; });
}

void TOddeleni::SmazProKornetu()
{
    // An element goes when its stand carries any of the statutes 20, 21 or 22, or when its own
    // CHKO code is 64 or its PR code is 1895. All others are kept.
    PonechejPlosnePrvky(this, [](TLesniPlosnyPrvek* e) {
        if (TPorost* p = e->OwnerPorost()) {
            TZvlStMN* statuty = p->GetZvlStMn();
            for (const char* s : {"20", "21", "22"})
                if (statuty->ObsahujeZvlSt(QLatin1String(s)))
                    return false;
        }
        return e->FCHKO_KOD != 64 && e->FPR_KOD != 1895;
    });
}

// ---- stand groups ----

void TOddeleni::smazJineUzivatel(const QString& uzivatel)
{
    const QString vyber = VelkaBezMezer(uzivatel);
    if (NicNevybira(vyber, true))
        return;
    // The user is compared as a whole number, so "07" selects user 7.
    const int32_t kod = NaCeleCislo(vyber);
    PonechejSkupiny(this, [&](TPorostniSkupina* s) { return s->FUzivatel == kod; });
}

void TOddeleni::smazvybIndDedukt(const QString& zpusob)
{
    if (NicNevybira(zpusob, false))
        return;
    QString odvoz;
    // Only these two exact texts set a removal method. Any other text skips the group filter, but
    // the cleanup call below still runs. A group without a first storey is kept.
    if (zpusob == QStringLiteral("induktivní"))
        odvoz = QStringLiteral("I");
    else if (zpusob == QStringLiteral("deduktivní"))
        odvoz = QStringLiteral("D");
    if (!odvoz.isEmpty())
        PonechejSkupiny(this, [&](TPorostniSkupina* s) {
            TEtaz* prvni = s->GetIEtaz(0);
            return !prvni || prvni->GetODVOZ_TEZ() == odvoz;
        });
    SmazBezlesiJPaOst();
}

void TOddeleni::SmazPodleDruhehoZnakuVPsk(const QString& znak)
{
    const QString vyber = OdstranMezery(znak);
    if (NicNevybira(vyber, true))
        return;
    PonechejSkupiny(this, [&](TPorostniSkupina* s) {
        // The second character of the group name, taken after removing spaces, is compared.
        // Example: "2 B1" becomes "2B1", whose second character is "B". Names shorter than two
        // characters are destroyed.
        const QString psk = OdstranMezery(s->FPSK);
        return psk.size() >= 2 && psk.mid(1, 1) == vyber;
    });
    SmazBezlesiJPaOst();
}

void TOddeleni::SmazPodleCil_HS(const QString& cilHS)
{
    const QString cislice = DejCislice(cilHS);
    // An empty DejCislice result leaves the compartment as it is. Otherwise only groups whose
    // target set equals the number are kept.
    if (cislice.isEmpty())
        return;
    const int32_t cil = TextNaCislo(cislice);
    PonechejSkupiny(this, [&](TPorostniSkupina* s) { return s->FCIL_HS == cil; });
    SmazBezlesiJPaOst();
}

void TOddeleni::Smaz_PonechJenEVL_PO_Zvlst55_56(int32_t vekPlanu)
{
    ProKazdyPorost(this, [&](TPorost* p) {
        // A group without a site code, protection code or statute 55/56 is destroyed at once. A
        // qualifying group keeps only its storeys that pass the test below, and it is destroyed
        // when none remain.
        ProKazdyNeboZnic<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            if (!s->MaEVL_PO_Zvlst55_56())
                return true;
            // Half the group's area is taken less 0.001 ha of tolerance. Example: a group of 4 ha
            // needs a storey area of at least 1.999.
            const double polovina = s->GetPlocha() / 2 - 0.001;
            ProKazdyNeboZnic<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) {
                const int cislice = PosledniCisliceHS(e->FHS);
                // A storey stays when the last digit of its set is 2 or 5 to 9, its area reaches
                // the half, and its age at the plan's end reaches the start of renewal.
                const bool ochranny = cislice == 2 || (cislice >= 5 && cislice <= 9);
                return !(ochranny && e->FETAZ_PP >= polovina && e->FVEK + vekPlanu >= e->FPOC_OBNOVY);
            });
            return s->GetEtazMN()->GetCount() == 0;
        });
    });
    SmazBezlesiJPaOst();
}

void TOddeleni::SmazPodleMZDDleVladNariz(int32_t podminka, int32_t vekPlanu)
{
    PonechejSkupinySEtazi(this, [&](TEtaz* e, TPorostniSkupina* s) {
        // The storey's age at the end of the plan must lie from 6 to 30, and the group's stocking
        // from its storeys must be at least 7, whatever the condition.
        const int32_t vek = e->FVEK + vekPlanu;
        if (vek < 6 || vek > 30 || s->GetCelZakmZEtazi() < 7)
            return false;
        const int32_t P = e->procentoMZDProVladNariz();
        // Under conditions 1 to 4 a percentage below 5 never qualifies. Any other condition keeps
        // every storey that passed the age and stocking test.
        switch (podminka) {
        case 1:
            return P >= 5 && P <= 15;
        case 2:
            return P >= 16 && P <= 25;
        case 3:
            return P >= 26 && P <= 35;
        case 4:
            return P >= 36;
        default:
            return true;
        }
    });
    SmazBezlesiJPaOst();
}

void TOddeleni::SmazPodleMZDDleDrevin(int32_t podminka)
{
    PonechejSkupinySEtazi(this, [&](TEtaz* e, TPorostniSkupina*) {
        // S sums the shares of conifers together with the rows coded DBC and AK, after spaces are
        // removed from the code.
        int32_t S = 0;
        ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [&](TDrevina* d) {
            const QString kod = OdstranMezery(d->FDR_ZKR);
            if (d->GetJehlicnaty() || kod == QLatin1String("DBC") || kod == QLatin1String("AK"))
                S += d->FZAST;
        });
        // With a condition other than 1 or 2 every storey qualifies, yet groups without storeys
        // are still destroyed.
        switch (podminka) {
        case 1:
            return S < 10;
        case 2:
            return S > 50;
        default:
            return true;
        }
    });
    SmazBezlesiJPaOst();
}

// ---- storeys and species rows ----

void TOddeleni::SmazPodleHS(const QString& hs)
{
    const QString cislice = DejCislice(hs);
    if (cislice.isEmpty())
        return;
    // Storeys whose set, without spaces, differs from the DejCislice result are destroyed. Groups
    // left without storeys follow.
    ProKazdouSkupinu(this, [&](TPorostniSkupina* s) {
        ProKazdyNeboZnic<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) { return OdstranMezery(e->FHS) != cislice; });
    });
    PonechejSkupiny(this, [](TPorostniSkupina* s) { return s->GetEtazMN()->GetCount() > 0; });
    SmazBezlesiJPaOst();
}

void TOddeleni::VyberJenJehicnanyNeboJenListnace(int32_t podminka)
{
    // Condition 3 keeps the conifers and 4 the broadleaves. Other values remove no rows, but empty
    // storeys and groups are still cleared.
    if (podminka == 3 || podminka == 4) {
        const bool ponechatJehlicnany = podminka == 3;
        ProKazdouEtaz(this, [&](TEtaz* e) {
            ProKazdyNeboZnic<TDrevina>(e->GetDrevinaMN(),
                                       [&](TDrevina* d) { return d->GetJehlicnaty() != ponechatJehlicnany; });
        });
    }
    SmazPrazdneEtazeASkupiny(this);
    SmazBezlesiJPaOst();
}

// ---- whole stands ----

void TOddeleni::smazDleMAJ_KOD(const QString& majKod)
{
    const QString cislice = DejCislice(majKod);
    if (cislice.isEmpty())
        return;
    // The owner code is compared as text after removing spaces, so leading zeros matter.
    PonechejPorosty(this, [&](TPorost* p) { return OdstranMezery(p->FMAJ_KOD) == cislice; });
}

void TOddeleni::smazDleMaj_Druh(const QString& majDruh)
{
    // A TextNaCislo result of 0 counts as no selection.
    const int32_t druh = TextNaCislo(majDruh);
    if (druh == 0)
        return;
    PonechejPorosty(this, [&](TPorost* p) { return p->FMAJ_DRUH == druh; });
}

void TOddeleni::smazJineRevir_usek(const QString& revirUsek)
{
    const QString vyber = OdstranMezery(revirUsek);
    if (NicNevybira(vyber, false))
        return;
    PonechejPorosty(this, [&](TPorost* p) { return VelkaBezMezer(p->GetRevir_usek()) == vyber; });
}

void TOddeleni::smazJineOLH(const QString& olh)
{
    const QString vyber = VelkaBezMezer(olh);
    if (NicNevybira(vyber, false))
        return;
    PonechejPorosty(this, [&](TPorost* p) { return VelkaBezMezer(p->GetOLH_XML()) == vyber; });
}

void TOddeleni::smazJineKategorie(const QString& kategorie)
{
    const QString vyber = VelkaBezMezer(kategorie);
    if (NicNevybira(vyber, false))
        return;
    PonechejPorosty(this, [&](TPorost* p) {
        return VelkaBezMezer(p->GetKategorie1Mn()->GetKategorieVcetnePrekryvu()) == vyber;
    });
}

void TOddeleni::smazJineZVL_STATUT(const QString& statuty)
{
    const QString vyber = VelkaBezMezer(statuty);
    if (NicNevybira(vyber, false))
        return;
    PonechejPorosty(this,
                    [&](TPorost* p) { return VelkaBezMezer(p->GetZvlStMn()->GetZvlStVcetnePrekryvu()) == vyber; });
}

void TOddeleni::smazJineZVL_STATUTbezPrekryvu(const QString& statut)
{
    const QString vyber = VelkaBezMezer(statut);
    if (NicNevybira(vyber, false))
        return;
    // A stand is kept when any single statute matches the selection, unlike the filter above,
    // which compares the whole joined text with overlaps.
    PonechejPorosty(this, [&](TPorost* p) {
        bool ma = false;
        ProKazdyPrvek<TZvlSt>(p->GetZvlStMn(), [&](TZvlSt* z) { ma = ma || VelkaBezMezer(z->FZVL_STATUT) == vyber; });
        return ma;
    });
}

void TOddeleni::SmazJineORG_UROVne(const QString& uroven1, const QString& uroven2, const QString& uroven3)
{
    using Cteni = QString (TPorost::*)();
    // Each selection is paired with its stand reader. The levels filter one after another, so a
    // stand survives only when it matches every level that is not "*". The texts are compared
    // without normalising.
    const std::pair<const QString*, Cteni> urovne[] = {
        {&uroven1, &TPorost::GetORG_UROVEN1},
        {&uroven2, &TPorost::GetORG_UROVEN2},
        {&uroven3, &TPorost::GetORG_UROVEN3},
    };
    ProKazdyDilec(this, [&](TDilec* d) {
        for (const auto& [text, cti] : urovne) {
            if (*text == kVse)
                continue;
            ProKazdyNeboZnic<TPorost>(d->GetPorostMN(), [&](TPorost* p) { return (p->*cti)() != *text; });
        }
    });
}

void TOddeleni::smazDlePlochyMajitelu(const QString& rezim, TKodPlochaMN* plochyMajitelu)
{
    // A missing owner list skips the filter, like "*" or an empty mode.
    if (NicNevybira(rezim, true) || !plochyMajitelu)
        return;
    const bool nad = rezim == QLatin1String("Nad3ha");
    const bool pod = rezim == QLatin1String("Pod3ha");
    // "Nad3ha" keeps owners above 3.0001 ha, and "Pod3ha" keeps those at or below it. Any other
    // mode keeps every stand. A stand whose owner is not in the list is kept, and a message names
    // it.
    PonechejPorosty(this, [&](TPorost* p) {
        plochyMajitelu->SetJmenoAktualnihoPrvku(p->FMAJ_KOD);
        auto* radek = dynamic_cast<TKodPlocha*>(plochyMajitelu->GetAktualniPrvek());
        if (!radek) {
            lhp::UI().ShowMessage(p->GetCeleOznaceni() + QStringLiteral(" nenalezen majitel"));
            return true;
        }
        if (nad)
            return radek->FPlocha > 3.0001;
        if (pod)
            return radek->FPlocha <= 3.0001;
        return true;
    });
}

void TOddeleni::DoplnPlochyMajitelu(TKodPlochaMN* plochyMajitelu)
{
    if (!plochyMajitelu)
        return;
    ProKazdyPorost(this, [&](TPorost* p) {
        // The owner's row is found or created and the stand's area is added to it. The rows
        // therefore sum over all stands of one owner: stands of 1.2 and 2.5 ha give 3.7, which
        // passes "Nad3ha". A second call adds the areas again.
        plochyMajitelu->SetNovyNeboAktualniPrvek(p->FMAJ_KOD);
        if (auto* radek = dynamic_cast<TKodPlocha*>(plochyMajitelu->GetAktualniPrvek())) {
            radek->FKod = p->FMAJ_KOD;
            radek->FPlocha = radek->FPlocha + p->GetPlochaPUPFL();
        }
    });
}

void TOddeleni::smazPrazdnePorostyaDilce()
{
    // Stands go first, so parts emptied by that step are removed in the same call.
    PonechejPorosty(this, [](TPorost* p) { return p->GetPocetSkupinBezlaJPaOst() > 0; });
    ProKazdyNeboZnic<TDilec>(GetDilecMN(), [](TDilec* d) { return d->GetPorostMN()->GetCount() == 0; });
}

void TOddeleni::smazCoNejsouVQuery(TMujTFDQueryTTable query)
{
    // Without the table the filter stops with a message rather than destroying everything.
    if (!query) {
        lhp::UI().ShowMessage(QStringLiteral("Chybí tabulka nových označení, nic se nemaže."));
        return;
    }
    ProKazdyDilec(this, [&](TDilec* d) {
        ProKazdyPrvek<TPorost>(d->GetPorostMN(), [&](TPorost* p) {
            // Each lookup uses the part and stand numbers with the element's key. The new
            // designation is joined as compartment, then part, then stand. `nove` is overwritten
            // by every lookup.
            auto najdi = [&](const QString& klic, QString& nove) {
                QString npor, ndil, nodd;
                const bool nalezeno = NajdiNoveOznaceniVQuery(*query.DataSet(), d->FDIL, p->FPOR, npor, ndil, nodd, klic);
                nove = nodd + ndil + npor;
                return nalezeno;
            };
            QString nove;
            // A group found in the table is kept and records its new designation in FStareOzn. A
            // group not found is destroyed.
            ProKazdyNeboZnic<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
                if (!najdi(s->FPSK, nove))
                    return true;
                s->FStareOzn = nove;
                return false;
            });
            // Non-stocked, other-land and other-area rows are looked up by their numbers as text.
            // They are kept when found but store nothing, and they are destroyed when not found.
            ProKazdyNeboZnic<TBezlesi>(p->GetBezlesiMN(),
                                       [&](TBezlesi* b) { return !najdi(QString::number(b->FBZL), nove); });
            ProKazdyNeboZnic<TJinyPozemek>(p->GetJinyPozemekMN(),
                                           [&](TJinyPozemek* j) { return !najdi(QString::number(j->FJP), nove); });
            ProKazdyNeboZnic<TOstatni>(p->GetOstatniMN(),
                                       [&](TOstatni* o) { return !najdi(QString::number(o->FOP), nove); });
        });
    });
}
