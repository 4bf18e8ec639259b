// The record view's action and check properties. Assigning an action runs
// its rule on the current record whatever value is assigned; a check gives 1
// when the field it tests is in order, else 0. The actions are found by name
// in the table here, then in those of LHCPrezCeleNavrhy.cpp and
// LHCPrezCeleKontroly.cpp; the checks in LHCPrezCeleKontroly.cpp.
//
// The rules here complete, normalise, add or remove data of the current
// record: designation and code normalisations (Uprav...), the renaming of a
// duplicated designation, fill-ins (Dopln...), row additions and removals,
// cursor moves and display switches (Nastav...), and the conditional bulk
// change `ZmenHodnotyPodlePodminek`. Each reaches its element in the created
// (`...Vzdy`), present (`...kdyzJe`) or first (`...VzdyN`) mode of the unit's
// chain; in present mode a missing element makes the action do nothing.
// Beeped messages go through `HlaskaSPipnutim`; the edited mark is set only
// where a rule says so.
#include "rules/LHCPrezCeleAkce.h"

#include "framework/E_Class.h"
#include "framework/ForestCodes.h"
#include "framework/NumberRoutines.h"
#include "framework/SystemRoutines.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/NumberFormat.h"
#include "script/creacond.h"

#include <QDate>

#include <cstring>
#include <initializer_list>

using namespace lhp::pohled;

namespace {

constexpr int32_t kKodModre = 5;
const QString kPrazdnaZkratka = QStringLiteral("   ");

QString Cti(TObject* prvek, const char* jmeno)
{
    return PropertyStringOf(prvek, QString::fromLatin1(jmeno));
}

void Pis(TObject* prvek, const char* jmeno, const QString& hodnota)
{
    SetPropertyStringOf(prvek, QString::fromLatin1(jmeno), hodnota);
}

// A hand-entered (blue) field; any other mark counts as not hand-entered.
bool JeModre(TObecnyLesniPrvek* prvek, const char* pole)
{
    return BarvaNaKod(prvek->GetBarva(QString::fromLatin1(pole))) == kKodModre;
}

QString Uvozene(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

// ---- designation and code normalisations ----

// A designation reduced to its first character after removing blanks and
// changing case; an empty designation stays as it is.
void ZkratOznaceni(TObecnyLesniPrvek* prvek, const char* pole, bool velka)
{
    const QString puvodni = Cti(prvek, pole);
    const QString bez = OdstranMezery(velka ? puvodni.toUpper() : puvodni.toLower());
    if (bez.isEmpty())
        return;
    const QString nove = bez.left(1);
    if (nove == puvodni)
        return;
    Pis(prvek, pole, nove);
    prvek->SetBylEditovan(true);
}

void UpravDIL(TLHC* lhc)
{
    ZkratOznaceni(lhc->GetDilecVzdy(), "DIL", true);
}

void UpravPOR(TLHC* lhc)
{
    ZkratOznaceni(lhc->GetPorostVzdy(), "POR", false);
}

void UpravDAN(TLHC* lhc)
{
    TPorostniSkupina* s = lhc->GetPorostniSkupinaVzdy();
    const QString bez = OdstranMezery(Cti(s, "DAN"));
    if (bez.isEmpty())
        return;
    const QString pred = Cti(s, "DAN");
    Pis(s, "DAN", bez.left(1));
    if (Cti(s, "DAN") != pred)
        s->SetBylEditovan(true);
}

// A stand-group or storey designation in its normalised form.
void NormalizujOznaceni(TObecnyLesniPrvek* prvek, const char* pole)
{
    const QString puvodni = Cti(prvek, pole);
    const QString nove = NormalizujKodPSK(puvodni);
    if (nove == puvodni)
        return;
    Pis(prvek, pole, nove);
    prvek->SetBylEditovan(true);
}

void UpravPSK(TLHC* lhc)
{
    NormalizujOznaceni(lhc->GetPorostniSkupinaVzdy(), "PSK");
}

void UpravETAZ(TLHC* lhc)
{
    NormalizujOznaceni(lhc->GetEtazVzdy(), "ETAZ");
}

// "2b3e" -> "2B3e": the second character upper case, the fourth lower case.
void UpravLT(TLHC* lhc)
{
    TPorostniSkupina* s = lhc->GetPorostniSkupinaVzdy();
    const QString puvodni = Cti(s, "LT");
    QString lt = OdstranMezery(puvodni);
    if (lt.size() > 1)
        lt[1] = lt[1].toUpper();
    if (lt.size() > 3)
        lt[3] = lt[3].toLower();
    if (lt == puvodni)
        return;
    Pis(s, "LT", lt);
    s->SetBylEditovan(true);
}

// A species code in its normalised form ("sm" -> "SM ").
void NormalizujZkratku(TObecnyLesniPrvek* radek, const char* pole)
{
    const QString puvodni = Cti(radek, pole);
    QString nova = puvodni;
    NormalizujZkratkuDreviny(nova);
    if (nova == puvodni)
        return;
    Pis(radek, pole, nova);
    radek->SetBylEditovan(true);
}

void UpravDR_ZKR(TLHC* lhc)
{
    if (lhc->GetEtazVzdy()->GetDrevinaMN()->GetCount() == 0)
        return;
    NormalizujZkratku(lhc->GetDrevinaVzdyN(), "DR_ZKR");
}

void UpravGEN_KLAS(TLHC* lhc)
{
    if (lhc->GetEtazVzdy()->GetDrevinaMN()->GetCount() == 0)
        return;
    TDrevina* d = lhc->GetDrevinaVzdyN();
    const QString klas = Cti(d, "GEN_KLAS");
    if (klas == klas.toUpper())
        return;
    Pis(d, "GEN_KLAS", klas.toUpper());
    d->SetBylEditovan(true);
}

void UpravZAL_DR(TLHC* lhc)
{
    if (lhc->GetEtazVzdy()->GetZalesneniMN()->GetCount() == 0)
        return;
    NormalizujZkratku(lhc->GetZalesneniVzdy(), "ZAL_DR");
}

void UpravPlochyZalesneni(TLHC* lhc)
{
    if (TEtaz* e = lhc->GetEtazkdyzJe())
        e->upravPlochuZalesneni();
}

void UpravProcentaZalesneni(TLHC* lhc)
{
    if (TEtaz* e = lhc->GetEtazkdyzJe())
        e->upravProcentoZalesneni();
}

// ---- renaming a duplicated designation ----

// The designation with its first character stepped: Z to A, z to a, any
// other to the next character code.
QString DalsiOznaceni(QString s)
{
    const QChar c = s[0];
    if (c == QLatin1Char('Z'))
        s[0] = QLatin1Char('A');
    else if (c == QLatin1Char('z'))
        s[0] = QLatin1Char('a');
    else
        s[0] = QChar(static_cast<char16_t>(c.unicode() + 1));
    return s;
}

struct TextyDuplicity {
    const char* pole;
    const char* existuje;  // "Dilec " + D + existuje + C
    const char* abeceda;   // the whole alphabet is taken
};

constexpr TextyDuplicity kDuplicitaDIL = {
    "DIL", " existuje. Přejmenuji stávající dílec na ",
    "Oddělení už obsahuje celou abecedu dílců. Přejmenovávám dílec na "};
constexpr TextyDuplicity kDuplicitaPOR = {
    "POR", " existuje. Přejmenuji stávající porost na ",
    "Oddělení už obsahuje celou abecedu porostů. Přejmenovávám porost na "};

// Renames the current element when another of its set carries the same
// designation (letter case and outer blanks aside): the first free
// designation after it in the alphabet, else "-" once one pass over the 26
// letters finds none. An empty designation stays; no edited mark.
void PrejmenujDuplicitu(TLesniMnozina* mn, TObecnyLesniPrvek* prvek, const QString& slovo,
                        const TextyDuplicity& t)
{
    const QString pole = QString::fromLatin1(t.pole);
    const QString d = Cti(prvek, t.pole);
    if (d.trimmed().isEmpty())
        return;
    if (mn->PocetPrvkuPodleHodnotyProperty(pole, d) <= 1)
        return;
    constexpr int kPismen = 26;
    QString c = DalsiOznaceni(d);
    for (int kroku = 1; c != d && mn->PocetPrvkuPodleHodnotyProperty(pole, c) > 0; ++kroku) {
        if (kroku == kPismen) {
            c = d;
            break;
        }
        c = DalsiOznaceni(c);
    }
    if (c != d) {
        HlaskaSPipnutim(slovo + Uvozene(d) + QString::fromUtf8(t.existuje) + Uvozene(c));
        Pis(prvek, t.pole, c);
    } else {
        const QString pomlcka = QStringLiteral("-");
        HlaskaSPipnutim(QString::fromUtf8(t.abeceda) + Uvozene(pomlcka) + QLatin1Char('.'));
        Pis(prvek, t.pole, pomlcka);
    }
}

void DuplicitaDIL(TLHC* lhc)
{
    TOddeleni* odd = lhc->GetOddeleniVzdy();
    PrejmenujDuplicitu(odd->GetDilecMN(), lhc->GetDilecVzdy(), QStringLiteral("Dilec "), kDuplicitaDIL);
}

void DuplicitaPOR(TLHC* lhc)
{
    TDilec* dil = lhc->GetDilecVzdy();
    PrejmenujDuplicitu(dil->GetPorostMN(), lhc->GetPorostVzdy(), QStringLiteral("Porost "), kDuplicitaPOR);
}

// ---- categories and special statuses of a stand ----

// Every row of the set into the stand's deleted set, last row first.
template <class Presun>
void PresunVse(TLesniMnozina* mn, Presun presun)
{
    for (int32_t i = mn->GetCount() - 1; i >= 0; --i)
        presun(mn->Get(i));
}

void DoplnKategorii(TLHC* lhc)
{
    TPorost* p = lhc->GetPorostVzdy();
    TKategorie1MN* mn = p->GetKategorie1MN();
    const auto presun = [p](TElement* e) { p->PresunDoSmazKategorie1(e); };
    lhp::ModelSessionState& stav = lhp::ModelSession();
    if (stav.DoplnovatKtgZvlOchrZeSamostTabulek) {
        if (mn->GetKategorieVcetnePrekryvu() != p->KTGDlePor(stav.CelOddZahrn))
            PresunVse(mn, presun);
        p->DoplnKTGDlePor(false);
        return;
    }
    const QString zTabulky = p->GetKategorieVcetnePrekryvu_zTabulkyPorostu();
    if (mn->GetKategorieVcetnePrekryvu() == zTabulky)
        return;
    PresunVse(mn, presun);
    p->GetKategorie1MN()->SetNovaKategorieVcetnePrekryvu(zTabulky);
}

void DoplnZvlSt(TLHC* lhc)
{
    TPorost* p = lhc->GetPorostVzdy();
    TZvlStMN* mn = p->GetZvlStMN();
    const auto presun = [p](TElement* e) { p->PresunDoSmazZvlSt(e); };
    lhp::ModelSessionState& stav = lhp::ModelSession();
    if (stav.DoplnovatKtgZvlOchrZeSamostTabulek) {
        if (mn->GetZvlStVcetnePrekryvu() != p->ZVLDlePor(stav.CelOddZahrn))
            PresunVse(mn, presun);
        p->DoplnZVLDlePor(false);
        return;
    }
    // An empty row being entered survives the refill. It is held weakly: a
    // row of a newly created stand is freed rather than moved.
    TSlabyOdkaz rozepsany;
    if (mn->GetCount() > 0)
        if (auto* akt = dynamic_cast<TZvlSt*>(mn->GetAktualniPrvek());
            akt && OdstranMezery(akt->FZVL_STATUT).isEmpty())
            rozepsany.Nastav(akt);
    const QString zTabulky = p->GetZvlStVcetnePrekryvu_zTabulkyPorostu();
    if (OdstranMezery(mn->GetZvlStVcetnePrekryvu()) != OdstranMezery(zTabulky)) {
        PresunVse(mn, presun);
        mn = p->GetZvlStMN();
        mn->SetAktualniPrvek(nullptr);
        mn->SetNovaZvlStVcetnePrekryvu(zTabulky);
    }
    TElement* radek = rozepsany.Ziskej();
    if (!radek || mn->PrvekJeVMnozine(radek))
        return;
    // Back from the deleted set, so that it is not both kept and deleted.
    if (TZvlStMN* smazane = p->GetSmazanyZvlStMN(); smazane->PrvekJeVMnozine(radek))
        smazane->RemoveElement(radek);
    mn->AddElement(radek);
    mn->SetAktualniPrvek(radek);
}

// ---- fill-ins of the stand group and the storey ----

void DoplnSLT(TLHC* lhc)
{
    TPorostniSkupina* s = lhc->GetPorostniSkupinaVzdy();
    const QString slt = s->FLT.left(2);
    if (Cti(s, "SLT") == slt)
        return;
    s->FSLT = slt;
    s->SetBylEditovan(true);
}

// The terrain group of a terrain type's number; `zadna` leaves the group
// as it is, `prazdna` clears it.
struct TerenniSkupina {
    int16_t od;
    int16_t po;
    const char* skupina;
};

// The edition for spruce-forest enterprises; numbers not listed leave the
// group unchanged.
constexpr TerenniSkupina kTerenniSkupinySmrkoviny[] = {
    {11, 11, "U"}, {21, 21, "U"}, {12, 12, "S"}, {22, 22, "S"}, {32, 32, "S"}, {13, 13, "F"},
    {23, 23, "F"}, {31, 31, "F"}, {33, 33, "F"}, {15, 16, "L"}, {25, 26, "L"}, {35, 36, "L"},
    {45, 46, "L"}, {29, 29, "E"}, {39, 39, "E"}, {49, 49, "E"}, {59, 59, "E"}, {69, 69, "E"},
    {41, 43, "K"},
};
// Every other edition; numbers not listed clear the group.
constexpr TerenniSkupina kTerenniSkupiny[] = {
    {11, 13, "A"}, {14, 14, "B"}, {15, 15, "C"}, {21, 25, "D"}, {31, 35, "E"},
};

template <size_t N>
const char* SkupinaDleCisla(const TerenniSkupina (&tabulka)[N], int32_t n)
{
    for (const TerenniSkupina& r : tabulka)
        if (n >= r.od && n <= r.po)
            return r.skupina;
    return nullptr;
}

void DoplnTerenniSkupinu(TLHC* lhc)
{
    TPorostniSkupina* s = lhc->GetPorostniSkupinaVzdy();
    const QString pred = s->FTerenni_skupina;
    if (OdstranMezery(s->FTER_TYP).isEmpty()) {
        s->FTerenni_skupina.clear();
    } else {
        const int32_t n = TextNaCislo(s->FTER_TYP);
        if (lhc->FVerzeProSLPSmrkovin) {
            if (const char* g = SkupinaDleCisla(kTerenniSkupinySmrkoviny, n))
                s->FTerenni_skupina = QString::fromLatin1(g);
        } else {
            const char* g = SkupinaDleCisla(kTerenniSkupiny, n);
            s->FTerenni_skupina = g ? QString::fromLatin1(g) : QString();
        }
    }
    if (s->FTerenni_skupina != pred)
        s->SetBylEditovan(true);
}

void DoplnOznPSKdleEtazi(TLHC* lhc)
{
    TPorostniSkupina* s = lhc->GetPorostniSkupinaVzdy();
    const QString zEtazi = s->GetPSKzEtazi3();
    if (s->FPSK == zEtazi)
        return;
    Pis(s, "PSK", zEtazi);
    s->SetBylEditovan(true);
}

void DoplnEtazZPSK(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazVzdy();
    const QString psk = lhc->GetPorostniSkupinaVzdy()->FPSK;
    if (!JeOznaceniSkupinyVPoradku(psk) || e->FETAZ == psk)
        return;
    Pis(e, "ETAZ", psk);
    e->SetBylEditovan(true);
}

double PlochaSkupiny(TEtaz* e)
{
    TPorostniSkupina* s = e->OwnerPorostniSkupina();
    return s ? s->GetPlocha() : 0;
}

void DoplnEtaz_PS(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazVzdy();
    const double plocha = lhc->GetPorostniSkupinaVzdy()->GetPlocha();
    if (e->FETAZ_PS == plocha)
        return;
    e->FETAZ_PS = plocha;
    e->SetBylEditovan(true);
}

// After a new storey area or share: the storey's stock, stocking and shares,
// then the partial areas of the current stand group.
void PoZmeneEtaze(TLHC* lhc, TEtaz* e)
{
    e->upravZasobyZakmZastDleetaz_PS();
    lhc->GetPorostniSkupinaVzdy()->ETAZ_PPzPSK_PdleQRD();
}

void DoplnEtaz_PSDlePODIL_ET(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazVzdy();
    if (!JeModre(e, "PODIL_ET"))
        return;
    if (JeModre(e, "ETAZ_PS"))
        e->SetBarva(QStringLiteral("ETAZ_PS"), BarvaZluta);
    const long double soucin = static_cast<long double>(e->FPODIL_ET) * PlochaSkupiny(e);
    e->FETAZ_PS = static_cast<double>(lhp::RoundHalfEven(soucin)) / 100;
    PoZmeneEtaze(lhc, e);
}

void DoplnPODIL_ETdleETAZ_PS(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazVzdy();
    if (!JeModre(e, "ETAZ_PS"))
        return;
    const double plocha = PlochaSkupiny(e);
    // A group without area gives no share: the storey stays as it is.
    if (plocha <= 0)
        return;
    if (JeModre(e, "PODIL_ET"))
        e->SetBarva(QStringLiteral("PODIL_ET"), BarvaZluta);
    const long double podil = static_cast<long double>(e->FETAZ_PS) / plocha * 100;
    e->FPODIL_ET = static_cast<int32_t>(lhp::RoundHalfEven(podil));
    PoZmeneEtaze(lhc, e);
}

void DoplnRok_zjisteni_zasoby(TLHC* lhc)
{
    lhc->GetEtazVzdy()->FRok_zjisteni_zasoby = QDate::currentDate().year();
}

void M_Z_ZASOBYVypln4(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazVzdy();
    if (!JeModre(e, "M_Z_ZASOBY") && e->FM_Z_ZASOBY == 0)
        e->FM_Z_ZASOBY = 4;
}

void HOSP_TVnaV(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazVzdy();
    if (!JeModre(e, "HOSP_TV") && OdstranMezery(e->FHOSP_TV).isEmpty())
        e->FHOSP_TV = QStringLiteral("V");
}

void NastavVedleDoEtaze(TLHC* lhc)
{
    lhc->GetEtazVzdy()->SetEtVedle(QStringLiteral("A"));
}

// ---- rules of area elements from the stand's categories ----

template <class Prvek>
void OchrPrir(Prvek* prvek)
{
    if (prvek)
        prvek->DoplnOchrPrirDleKategPor(true);
}

template <class Prvek>
void Poznamka(Prvek* prvek)
{
    if (prvek)
        prvek->DoplnPoznamkuDleKategPor();
}

void DoplnOchrPrirDleKategPor_PSK(TLHC* lhc) { OchrPrir(lhc->GetPorostniSkupinakdyzJe()); }
void DoplnOchrPrirDleKategPor_BZL(TLHC* lhc) { OchrPrir(lhc->GetBezlesikdyzJe()); }
void DoplnOchrPrirDleKategPor_JP(TLHC* lhc) { OchrPrir(lhc->GetJinyPozemekkdyzJe()); }
void DoplnOchrPrirDleKategPor_OST(TLHC* lhc) { OchrPrir(lhc->GetOstatnikdyzJe()); }
void DoplnPoznamkuDleKategPor_PSK(TLHC* lhc) { Poznamka(lhc->GetPorostniSkupinakdyzJe()); }
void DoplnPoznamkuDleKategPor_BZL(TLHC* lhc) { Poznamka(lhc->GetBezlesikdyzJe()); }
void DoplnPoznamkuDleKategPor_JP(TLHC* lhc) { Poznamka(lhc->GetJinyPozemekkdyzJe()); }
void DoplnPoznamkuDleKategPor_OST(TLHC* lhc) { Poznamka(lhc->GetOstatnikdyzJe()); }

void DoplnOchrPrirDleKategPor_DoPorostu(TLHC* lhc)
{
    if (TPorost* p = lhc->GetPorostkdyzJe())
        p->DoplnOchrPrir();
}

void PrvniMistoPSKDleVelanDoPozn(TLHC* lhc)
{
    if (TPorostniSkupina* s = lhc->GetPorostniSkupinakdyzJe())
        s->PrvniMistoPSKDleVelanDoPozn();
}

// ---- row additions and removals ----

const QString kNejdrivEtaz = QStringLiteral("Napřed přidej etáž");

void PridejDrevinu(TLHC* lhc)
{
    if (TEtaz* e = lhc->GetEtazkdyzJe())
        e->pridejDrevinuProKolDotAMaly();
    else
        HlaskaSPipnutim(kNejdrivEtaz);
}

// A new afforestation row with the blank species code, or the message when
// such a row exists (it becomes current); none without a storey.
TZalesneni* NovyRadekZalesneni(TLHC* lhc, TEtaz*& etaz)
{
    etaz = lhc->GetEtazkdyzJe();
    if (!etaz) {
        HlaskaSPipnutim(kNejdrivEtaz);
        return nullptr;
    }
    TZalesneniMN* mn = etaz->GetZalesneniMN();
    const int32_t pred = mn->GetCount();
    mn->SetNovyNeboAktualniPrvek(kPrazdnaZkratka);
    if (mn->GetCount() == pred) {
        HlaskaSPipnutim(
            QStringLiteral("Prázdný řádek dřeviny zalesnění existuje. Zobrazuji existujicí dřevinný řádek."));
        return nullptr;
    }
    auto* z = dynamic_cast<TZalesneni*>(mn->GetAktualniPrvek());
    if (!z)
        return nullptr;
    Pis(z, "ZAL_DR", kPrazdnaZkratka);
    z->SetVazba(etaz->GetRId());
    z->VlastnostiMNCreateKdyzNejsou();
    return z;
}

void PridejZalesneni(TLHC* lhc)
{
    TEtaz* e = nullptr;
    if (TZalesneni* z = NovyRadekZalesneni(lhc, e)) {
        z->FZAL_DR_P = 100 - e->GetZastoupeniDrevinZal();
        z->SetBarva(QStringLiteral("ZAL_DR_P"), BarvaModra);
    }
}

void PridejZalesneniPL(TLHC* lhc)
{
    TEtaz* e = nullptr;
    if (TZalesneni* z = NovyRadekZalesneni(lhc, e)) {
        // The row's ZAL_P writer stores the field.
        z->FZAL_P = e->GetZAL_P_DEZ() - e->GetZalesneniMN()->GetPlochaZalesneni();
        z->SetBarva(QStringLiteral("ZAL_P_st"), BarvaModra);
    }
}

void PridejPoskozeni(TLHC* lhc)
{
    TDrevina* d = lhc->GetDrevinakdyzJe();
    if (!d) {
        HlaskaSPipnutim(QStringLiteral("Napřed přidej dřevinu"));
        return;
    }
    TPoskozeniMN* mn = d->GetPoskozeniMN();
    const int32_t pred = mn->GetCount();
    mn->SetNovyNeboAktualniPrvek(kPrazdnaZkratka);
    if (mn->GetCount() > pred)
        if (auto* p = dynamic_cast<TPoskozeni*>(mn->GetAktualniPrvek()))
            p->SetVazba(d->GetRId());
}

void SmazPoskozeni0(TLHC* lhc)
{
    TDrevina* d = lhc->GetDrevinakdyzJe();
    if (!d)
        return;
    TPoskozeniMN* mn = d->GetPoskozeniMN();
    for (int32_t i = mn->GetCount() - 1; i >= 0; --i)
        if (auto* p = dynamic_cast<TPoskozeni*>(mn->Get(i)); p && p->FPOSKOZ_D == 0)
            p->Free();
}

void ZrusZalesneni(TLHC* lhc)
{
    if (TEtaz* e = lhc->GetEtazkdyzJe())
        e->ZrusZalesneni();
}

// ---- cursor moves and switches ----

void NastavNaPrvniDrevinu(TLHC* lhc)
{
    TEtaz* e = lhc->GetEtazkdyzJe();
    if (!e)
        return;
    TDrevinaMN* mn = e->GetDrevinaMN();
    if (mn->GetCount() > 0)
        mn->SetAktualniPrvek(mn->Get(0));
}

void NastavNaDalsiDrevinu(TLHC* lhc)
{
    if (TEtaz* e = lhc->GetEtazkdyzJe())
        e->GetDrevinaMN()->IncAktualniPrvek();
}

void NastavProvadetExitDreviny(TLHC*) { lhp::ModelSession().ProvadetDrevinaExit = 1; }
void NastavNeProvadetExitDreviny(TLHC*) { lhp::ModelSession().ProvadetDrevinaExit = 0; }
void NastavZobrazovatPoskozeni(TLHC*) { lhp::ModelSession().ZobrazovatPoskozeni = 1; }
void NastavNeZobrazovatPoskozeni(TLHC*) { lhp::ModelSession().ZobrazovatPoskozeni = 0; }
void NastavNabizetZast100(TLHC*) { lhp::ModelSession().NabizetZast100 = 1; }
// Nothing reads the switch.
void NastavNezobrazovatNMD_DTO(TLHC*) { lhp::ModelSession().NezobrazovatNMD_DTO = true; }
void ObnovObrazovku(TLHC*) {}

// ---- the table of actions ----

struct Akce {
    const char* jmeno;
    void (*pravidlo)(TLHC*);
};

constexpr Akce kAkce[] = {
    {"UpravDIL", &UpravDIL},
    {"UpravPOR", &UpravPOR},
    {"UpravDAN", &UpravDAN},
    {"UpravPSK", &UpravPSK},
    {"UpravETAZ", &UpravETAZ},
    {"UpravLT", &UpravLT},
    {"UpravDR_ZKR", &UpravDR_ZKR},
    {"UpravGEN_KLAS", &UpravGEN_KLAS},
    {"UpravZAL_DR", &UpravZAL_DR},
    {"UpravPlochyZalesneni", &UpravPlochyZalesneni},
    {"UpravProcentaZalesneni", &UpravProcentaZalesneni},
    {"DuplicitaDIL", &DuplicitaDIL},
    {"DuplicitaPOR", &DuplicitaPOR},
    {"DoplnKategorii", &DoplnKategorii},
    {"DoplnZvlSt", &DoplnZvlSt},
    {"DoplnSLT", &DoplnSLT},
    {"DoplnSLT1", &DoplnSLT},
    {"DoplnTerenniSkupinu", &DoplnTerenniSkupinu},
    {"DoplnOznPSKdleEtazi", &DoplnOznPSKdleEtazi},
    {"DoplnEtazZPSK", &DoplnEtazZPSK},
    {"DoplnEtaz_PS", &DoplnEtaz_PS},
    {"DoplnEtaz_PSDlePODIL_ET", &DoplnEtaz_PSDlePODIL_ET},
    {"DoplnPODIL_ETdleETAZ_PS", &DoplnPODIL_ETdleETAZ_PS},
    {"DoplnRok_zjisteni_zasoby", &DoplnRok_zjisteni_zasoby},
    {"M_Z_ZASOBYVypln4", &M_Z_ZASOBYVypln4},
    {"HOSP_TVnaV", &HOSP_TVnaV},
    {"DoplnOchrPrirDleKategPor_PSK", &DoplnOchrPrirDleKategPor_PSK},
    {"DoplnOchrPrirDleKategPor_BZL", &DoplnOchrPrirDleKategPor_BZL},
    {"DoplnOchrPrirDleKategPor_JP", &DoplnOchrPrirDleKategPor_JP},
    {"DoplnOchrPrirDleKategPor_OST", &DoplnOchrPrirDleKategPor_OST},
    {"DoplnOchrPrirDleKategPor_DoPorostu", &DoplnOchrPrirDleKategPor_DoPorostu},
    {"DoplnPoznamkuDleKategPor_PSK", &DoplnPoznamkuDleKategPor_PSK},
    {"DoplnPoznamkuDleKategPor_BZL", &DoplnPoznamkuDleKategPor_BZL},
    {"DoplnPoznamkuDleKategPor_JP", &DoplnPoznamkuDleKategPor_JP},
    {"DoplnPoznamkuDleKategPor_OST", &DoplnPoznamkuDleKategPor_OST},
    {"PrvniMistoPSKDleVelanDoPozn", &PrvniMistoPSKDleVelanDoPozn},
    {"NastavVedleDoEtaze", &NastavVedleDoEtaze},
    {"PridejDrevinu", &PridejDrevinu},
    {"PridejZalesneni", &PridejZalesneni},
    {"PridejZalesneniPL", &PridejZalesneniPL},
    {"PridejPoskozeni", &PridejPoskozeni},
    {"SmazPoskozeni0", &SmazPoskozeni0},
    {"ZrusZalesneni", &ZrusZalesneni},
    {"NastavNaPrvniDrevinu", &NastavNaPrvniDrevinu},
    {"NastavNaDalsiDrevinu", &NastavNaDalsiDrevinu},
    {"NastavProvadetExitDreviny", &NastavProvadetExitDreviny},
    {"NastavNeProvadetExitDreviny", &NastavNeProvadetExitDreviny},
    {"NastavZobrazovatPoskozeni", &NastavZobrazovatPoskozeni},
    {"NastavNeZobrazovatPoskozeni", &NastavNeZobrazovatPoskozeni},
    {"NastavNabizetZast100", &NastavNabizetZast100},
    {"NastavNezobrazovatNMD_DTO", &NastavNezobrazovatNMD_DTO},
    {"ObnovObrazovku", &ObnovObrazovku},
};

}  // namespace

namespace lhp::pohled {

void SpustAkci(TLHCPrezCele& pohled, const char* jmeno)
{
    pohled.SetPropertyBooleanByName(QString::fromLatin1(jmeno), true);
}

}  // namespace lhp::pohled

void TLHCPrezCele::ProvedAkci(const TPolozka& p, int32_t hodnota)
{
    TLHC* lhc = FLHCpc;
    if (!lhc)
        return;
    for (const Akce& a : kAkce)
        if (std::strcmp(a.jmeno, p.Jmeno) == 0) {
            a.pravidlo(lhc);
            return;
        }
    const TVolaniAkce volani{*this, lhc, hodnota};
    for (auto tabulka : {AkceNavrhu(), AkceHlaseni()})
        for (const TAkcePohledu& a : tabulka)
            if (std::strcmp(a.jmeno, p.Jmeno) == 0) {
                a.pravidlo(volani);
                return;
            }
}

int32_t TLHCPrezCele::Zkontroluj(const TPolozka& p)
{
    TLHC* lhc = FLHCpc;
    if (!lhc)
        return 0;
    for (const TKontrolaPohledu& k : KontrolyPohledu())
        if (std::strcmp(k.jmeno, p.Jmeno) == 0)
            return k.pravidlo(*this, lhc);
    return 1;
}

void TLHCPrezCele::ZmenHodnotyPodlePodminek(const QString& PodminHS, const QString& JmenoProperty,
                                            const QString& AStringProperty)
{
    TLHC* lhc = FLHCpc;
    TOddeleni* odd = lhc ? lhc->GetOddeleniKdyzJe() : nullptr;
    if (!odd)
        return;
    Owned<TElement> podminka(CreateCondition(PodminHS));
    auto testuj = [&] {
        if (ConditionHolds(this, podminka.get()))
            SetPropertyStringOf(this, JmenoProperty, AStringProperty);
    };
    // Each set is walked by index and made current; a set read afresh after
    // each test, since a write may rename or add elements.
    auto projdi = [](TLesniMnozina* mn, auto&& krok) {
        for (int32_t i = 0; i < mn->GetCount(); ++i) {
            TElement* e = mn->Get(i);
            mn->SetAktualniPrvek(e);
            krok(e);
        }
    };
    projdi(odd->GetDilecMN(), [&](TElement* dil) {
        projdi(static_cast<TDilec*>(dil)->GetPorostMN(), [&](TElement* por) {
            auto* porost = static_cast<TPorost*>(por);
            if (porost->GetPorostniSkupinaMN()->GetCount() == 0)
                testuj();
            projdi(porost->GetPorostniSkupinaMN(), [&](TElement* psk) {
                auto* skupina = static_cast<TPorostniSkupina*>(psk);
                if (skupina->GetEtazMN()->GetCount() == 0)
                    testuj();
                projdi(skupina->GetEtazMN(), [&](TElement* et) {
                    auto* etaz = static_cast<TEtaz*>(et);
                    if (etaz->GetDrevinaMN()->GetCount() == 0)
                        testuj();
                    projdi(etaz->GetDrevinaMN(), [&](TElement* dr) {
                        auto* drevina = static_cast<TDrevina*>(dr);
                        if (drevina->GetPoskozeniMN()->GetCount() == 0)
                            testuj();
                        projdi(drevina->GetPoskozeniMN(), [&](TElement*) { testuj(); });
                    });
                });
            });
            projdi(porost->GetBezlesiMN(), [&](TElement*) { testuj(); });
            projdi(porost->GetJinyPozemekMN(), [&](TElement*) { testuj(); });
            projdi(porost->GetOstatniMN(), [&](TElement*) { testuj(); });
        });
    });
}
