// Nature-protection codes of the area elements: the joined text that the
// stores and screens show and edit, with its parser; the check against the
// code lists; the print lines with the Czech names of the areas and their
// counts, for one element and as the blocks a stand prints once and its
// groups print where they differ; the short presence list; the selection
// tests of the compartment filters; and two clean-ups (entries 0 of the
// multi-valued codes, special statuses that the codes superseded).
//
// The eleven kinds keep a fixed order in the joined text. A single code of 0
// and an empty multi-valued set mean "none". Print lines end with the line
// mark "@$&", the mark that joins the lines of stand texts.
#include "model/E_LesOdd.h"
#include "model/PruchodOddeleni.h"

#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

#include <algorithm>
#include <vector>

namespace {

using Prvek = TLesniPlosnyPrvek;

const QString kKonecRadku = QStringLiteral("@$&");
const QString kOddelovacPolozek = QStringLiteral("; ");

// One kind of protection code: its prefix in the joined text, its name in
// the selection tests (none for the zones, which the tests take apart), and
// where it lives: an integer field, or a multi-valued set read and written
// through its "/" form.
struct DruhOchrany {
    const char* predpona;
    const char* vyber;
    int32_t Prvek::*kod;
    QString (Prvek::*ctiLom)();
    void (Prvek::*pisLom)(const QString&);
    QString (Prvek::*ctiDolar)();
};

constexpr DruhOchrany kDruhy[] = {
    {"EVL:", "EVL", nullptr, &Prvek::GetEVL_KODLom, &Prvek::SetEVL_KODLom, &Prvek::GetEVL_KOD},
    {"PO:", "PO", &Prvek::FPO_KOD, nullptr, nullptr, nullptr},
    {"CHKO:", "CHKO", &Prvek::FCHKO_KOD, nullptr, nullptr, nullptr},
    {"CHKO-Z:", nullptr, &Prvek::FCHKO_Z_KOD, nullptr, nullptr, nullptr},
    {"NP:", "NP", &Prvek::FNP_KOD, nullptr, nullptr, nullptr},
    {"NP-Z:", nullptr, &Prvek::FNP_Z_KOD, nullptr, nullptr, nullptr},
    {"NPP:", "NPP", nullptr, &Prvek::GetNPP_KODLom, &Prvek::SetNPP_KODLom, &Prvek::GetNPP_KOD},
    {"NPR:", "NPR", nullptr, &Prvek::GetNPR_KODLom, &Prvek::SetNPR_KODLom, &Prvek::GetNPR_KOD},
    {"PP:", "PP", &Prvek::FPP_KOD, nullptr, nullptr, nullptr},
    {"PR:", "PR", &Prvek::FPR_KOD, nullptr, nullptr, nullptr},
    {"SCHU:", "SCHU", &Prvek::FSCHU_KOD, nullptr, nullptr, nullptr},
};

// The presence list, in its own order; CHKO and NP are left out.
constexpr const char* kBorovina[] = {"EVL", "PO", "NPP", "NPR", "PP", "PR", "SCHU"};

// The single codes that the code check names, in order, with the name
// reader of each.
struct KontrolovanyKod {
    const char* oznaceni;
    int32_t Prvek::*kod;
    QString (Prvek::*nazev)();
};
constexpr KontrolovanyKod kKontrolovane[] = {
    {"  PO=", &Prvek::FPO_KOD, &Prvek::GetPO_Nazev},
    {"  CHKO=", &Prvek::FCHKO_KOD, &Prvek::GetCHKO_Nazev},
    {"  CHKO_Z=", &Prvek::FCHKO_Z_KOD, &Prvek::GetCHKO_Z_Nazev},
    {"  NP=", &Prvek::FNP_KOD, &Prvek::GetNP_Nazev},
    {"  NP_Z=", &Prvek::FNP_Z_KOD, &Prvek::GetNP_Z_Nazev},
    {"  PP=", &Prvek::FPP_KOD, &Prvek::GetPP_Nazev},
    {"  PR=", &Prvek::FPR_KOD, &Prvek::GetPR_Nazev},
    {"  SCHU=", &Prvek::FSCHU_KOD, &Prvek::GetSCHU_Nazev},
};

// A multi-valued kind: its set, the name of its i-th entry, its print label
// and its label in the code check.
struct NasobnyDruh {
    TNasobny_LongIntMN* (Prvek::*mnozina)();
    QString (Prvek::*nazev)(int32_t);
    const char16_t* popisek;
    const char* oznaceni;
    const char* lom;  // the "/" form by name, as the stand compares it
};
constexpr NasobnyDruh kEVL = {&Prvek::GetEVL_KODmn, &Prvek::GetIEVL_Nazev, u"Evropsky významná lokalita: ",
                              "  EVL=", "EVL_KODLom"};
constexpr NasobnyDruh kNPP = {&Prvek::GetNPP_KODmn, &Prvek::GetINPP_Nazev, u"Národní přírodní památka: ",
                              "  NPP=", "NPP_KODLom"};
constexpr NasobnyDruh kNPR = {&Prvek::GetNPR_KODmn, &Prvek::GetINPR_Nazev, u"Národní přírodní rezervace: ",
                              "  NPR=", "NPR_KODLom"};

// A single code with a print line of its own: its field, its name reader,
// its print label and its field name, as the stand compares it.
struct JednoduchyDruh {
    int32_t Prvek::*kod;
    QString (Prvek::*nazev)();
    const char16_t* popisek;
    const char* pole;
};
constexpr JednoduchyDruh kPO = {&Prvek::FPO_KOD, &Prvek::GetPO_Nazev, u"Ptačí oblast: ", "PO_KOD"};
constexpr JednoduchyDruh kPP = {&Prvek::FPP_KOD, &Prvek::GetPP_Nazev, u"Přírodní památka: ", "PP_KOD"};
constexpr JednoduchyDruh kPR = {&Prvek::FPR_KOD, &Prvek::GetPR_Nazev, u"Přírodní rezervace: ", "PR_KOD"};
constexpr JednoduchyDruh kSCHU = {&Prvek::FSCHU_KOD, &Prvek::GetSCHU_Nazev, u"Smluvně chráněné území: ",
                                  "SCHU_KOD"};

const QString kCHKO = QStringLiteral("Chráněná krajinná oblast: ");
const QString kNP = QStringLiteral("Národní park: ");
const QString kDvaMezery = QStringLiteral("  ");
const QString kZona = QStringLiteral(".zóna ");

// The special statuses that the protection codes superseded (55 EVL, 56
// bird area, 57 contractual protection), as closed ranges.
struct Rozsah {
    int32_t od, po;
};
constexpr Rozsah kZruseneStatuty[] = {{1, 13}, {28, 31}, {44, 45}, {55, 57}};
constexpr int32_t kStatutDubinec = 99;

bool JeZrusenyStatut(int32_t statut)
{
    for (const Rozsah& r : kZruseneStatuty)
        if (statut >= r.od && statut <= r.po)
            return true;
    return false;
}

int32_t PocetVMnozine(Prvek* p, const NasobnyDruh& d)
{
    return (p->*d.mnozina)()->GetCount();
}

QString NasobneRadky(Prvek* p, const NasobnyDruh& d)
{
    QString radky;
    for (int32_t i = 0; i < PocetVMnozine(p, d); ++i)
        radky += QString::fromUtf16(d.popisek) + (p->*d.nazev)(i) + kKonecRadku;
    return radky;
}

QString JednoduchyRadek(Prvek* p, const JednoduchyDruh& d)
{
    return QString::fromUtf16(d.popisek) + (p->*d.nazev)() + kKonecRadku;
}

// The print blocks. The stand prints what all its area elements share, with
// the names of its first element; a group prints what differs within its
// stand, with its own names.
enum class Blok { CHKO_NP, MChU, Natura };

QString BlokOchrany(TPorost* porost, Prvek* p, bool zaPorost, Blok blok)
{
    if (!porost || !p)
        return QString();
    QString h;
    auto stejne = [&](const char* pole, QString& hodnota) {
        return porost->vPoliVsudeStejnaHodnota(QString::fromLatin1(pole), hodnota);
    };
    // A line of the stand when the value is shared, of the group when not.
    auto tiskne = [&](bool sdilene) { return zaPorost ? sdilene : !sdilene; };
    auto jednoduchy = [&](const JednoduchyDruh& d) {
        QString hodnota;
        const bool sdilene = stejne(d.pole, hodnota);
        const bool pritomny = zaPorost ? hodnota != QLatin1String("0") : p->*d.kod != 0;
        return tiskne(sdilene) && pritomny ? JednoduchyRadek(p, d) : QString();
    };
    auto nasobny = [&](const NasobnyDruh& d) {
        QString hodnota;
        const bool sdilene = stejne(d.lom, hodnota);
        const bool pritomny = zaPorost ? !hodnota.isEmpty() : PocetVMnozine(p, d) > 0;
        return tiskne(sdilene) && pritomny ? NasobneRadky(p, d) : QString();
    };
    switch (blok) {
    case Blok::CHKO_NP: {
        QString zona, chko;
        const bool zonaStejna = stejne("CHKO_Z_KOD", zona);
        const bool chkoStejna = stejne("CHKO_KOD", chko);
        const bool maZonu = zaPorost ? zona != QLatin1String("0") : p->FCHKO_Z_KOD != 0;
        const bool maChko = zaPorost ? chko != QLatin1String("0") : p->FCHKO_KOD != 0;
        if (tiskne(zonaStejna && chkoStejna)) {
            if (maZonu)
                h += kCHKO + p->GetCHKO_Nazev() + kDvaMezery + QString::number(p->FCHKO_Z_KOD) + kZona
                     + kKonecRadku;
            else if (maChko)
                h += kCHKO + p->GetCHKO_Nazev() + kDvaMezery + kKonecRadku;
        }
        QString npZona;
        const bool npStejna = stejne("NP_Z_KOD", npZona);
        const bool maNpZonu = zaPorost ? npZona != QLatin1String("0") : p->FNP_Z_KOD != 0;
        if (tiskne(npStejna) && maNpZonu)
            h += kNP + p->GetNP_Nazev() + kDvaMezery + QString::number(p->FNP_Z_KOD) + kZona + kKonecRadku;
        break;
    }
    case Blok::MChU:
        h = jednoduchy(kPP) + jednoduchy(kPR) + jednoduchy(kSCHU) + nasobny(kNPP) + nasobny(kNPR);
        break;
    case Blok::Natura:
        h = nasobny(kEVL) + jednoduchy(kPO);
        break;
    }
    return h;
}

int32_t NejvicRadku(const QString& b1, const QString& b2, const QString& b3)
{
    return static_cast<int32_t>(std::max({b1.count(kKonecRadku), b2.count(kKonecRadku), b3.count(kKonecRadku)}));
}

QString PlosnyPrvekOznaceni(Prvek* p)
{
    return p->GetPropertyStringByName(QStringLiteral("CeleOznaceni"));
}

}  // namespace

// ---- the joined text ----

QString TLesniPlosnyPrvek::GetOCHR_PRIR()
{
    QString text;
    for (const DruhOchrany& d : kDruhy) {
        QString hodnota;
        if (d.kod) {
            if (this->*d.kod != 0)
                hodnota = QString::number(this->*d.kod);
        } else {
            hodnota = (this->*d.ctiLom)();
        }
        if (!hodnota.isEmpty())
            text += QString::fromLatin1(d.predpona) + hodnota + kOddelovacPolozek;
    }
    return text;
}

void TLesniPlosnyPrvek::SetOCHR_PRIR(const QString& v)
{
    // The leading separator makes every prefix match only at an item's
    // start: "PR:" never inside "NPR:", "NP:" never inside "NP-Z:".
    const QString text = kOddelovacPolozek + v;
    for (const DruhOchrany& d : kDruhy) {
        const QString hledane = kOddelovacPolozek + QString::fromLatin1(d.predpona);
        const qsizetype pozice = text.indexOf(hledane);
        QString hodnota;
        if (pozice >= 0) {
            const qsizetype zacatek = pozice + hledane.size();
            const qsizetype konec = text.indexOf(kOddelovacPolozek, zacatek);
            hodnota = text.mid(zacatek, konec < 0 ? -1 : konec - zacatek);
        }
        if (d.kod)
            this->*d.kod = pozice >= 0 ? TextNaCislo(hodnota) : 0;
        else
            (this->*d.pisLom)(hodnota);
    }
}

QString TLesniPlosnyPrvek::GetSCHU_KOD_XML()
{
    return FSCHU_KOD == 0 ? QString() : QString::number(FSCHU_KOD);
}

void TLesniPlosnyPrvek::SetSCHU_KOD_XML(const QString& v)
{
    FSCHU_KOD = TextNaCislo(v);
}

QString TLesniPlosnyPrvek::GetOCHR_PRIR_borovina()
{
    QString text;
    for (const char* druh : kBorovina)
        for (const DruhOchrany& d : kDruhy)
            if (d.vyber && qstrcmp(d.vyber, druh) == 0) {
                const bool pritomny = d.kod ? this->*d.kod != 0 : !(this->*d.ctiLom)().isEmpty();
                if (pritomny)
                    text += QString::fromLatin1(druh) + QLatin1Char(' ');
            }
    return text;
}

// ---- code check and print lines ----

QString TLesniPlosnyPrvek::GetChybaVOchrPrir()
{
    const QString neniVPoradku = QStringLiteral(" ,kod není v poradku.");
    QString chyby;
    for (const KontrolovanyKod& k : kKontrolovane) {
        const QString nazev = (this->*k.nazev)();
        if (nazev.startsWith(QLatin1Char('*')))
            chyby += QString::fromLatin1(k.oznaceni) + QString::number(this->*k.kod) + neniVPoradku;
    }
    for (const NasobnyDruh* d : {&kEVL, &kNPP, &kNPR}) {
        TNasobny_LongIntMN* mn = (this->*d->mnozina)();
        for (int32_t i = 0; i < mn->GetCount(); ++i)
            if ((this->*d->nazev)(i).startsWith(QLatin1Char('*')))
                chyby += QString::fromLatin1(d->oznaceni)
                         + QString::number(static_cast<TNasobny_LongInt*>(mn->Get(i))->FCISLO_LongInt)
                         + neniVPoradku;
    }
    return chyby;
}

QString TLesniPlosnyPrvek::GetOCHR_PRIR_Nazvy()
{
    QString h = NasobneRadky(this, kEVL);
    if (FPO_KOD != 0)
        h += JednoduchyRadek(this, kPO);
    // The zone stands on its area's line, written even when 0.
    if (FCHKO_KOD != 0)
        h += kCHKO + GetCHKO_Nazev() + kDvaMezery + QString::number(FCHKO_Z_KOD) + kZona + kKonecRadku;
    if (FNP_KOD != 0)
        h += kNP + GetNP_Nazev() + kDvaMezery + QString::number(FNP_Z_KOD) + kZona + kKonecRadku;
    h += NasobneRadky(this, kNPP) + NasobneRadky(this, kNPR);
    for (const JednoduchyDruh* d : {&kPP, &kPR, &kSCHU})
        if (this->*d->kod != 0)
            h += JednoduchyRadek(this, *d);
    return h;
}

int32_t TLesniPlosnyPrvek::GetOCHR_PRIR_pocet_RadkuProTisk()
{
    // A zone counts as a line of its own, although it is printed on its
    // area's line.
    int32_t pocet = PocetVMnozine(this, kEVL) + PocetVMnozine(this, kNPP) + PocetVMnozine(this, kNPR);
    for (int32_t Prvek::*kod : {&Prvek::FPO_KOD, &Prvek::FCHKO_KOD, &Prvek::FCHKO_Z_KOD, &Prvek::FNP_KOD,
                                &Prvek::FNP_Z_KOD, &Prvek::FPP_KOD, &Prvek::FPR_KOD, &Prvek::FSCHU_KOD})
        if (this->*kod != 0)
            ++pocet;
    return pocet;
}

// ---- clearing and clean-up of one element ----

void TLesniPlosnyPrvek::VynulujOchrPrirDleKategPor()
{
    for (const DruhOchrany& d : kDruhy) {
        if (d.kod)
            this->*d.kod = 0;
        else
            (this->*d.pisLom)(QString());
    }
}

void TLesniPlosnyPrvek::SmazNulyVNasOchrPrirVPrvku()
{
    // A set never made is left alone: reading it would make it.
    for (TSlabyOdkaz* pole : {&FEVL_KODmn, &FNPP_KODmn, &FNPR_KODmn}) {
        auto* mn = static_cast<TNasobny_LongIntMN*>(pole->Ziskej());
        if (!mn)
            continue;
        for (int32_t i = mn->GetCount() - 1; i >= 0; --i) {
            auto* zaznam = dynamic_cast<TNasobny_LongInt*>(mn->Get(i));
            if (!zaznam)
                throw Exception(QStringLiteral("V seznamu kódů ochrany přírody je cizí prvek ")
                                + mn->Get(i)->GetName());
            if (zaznam->FCISLO_LongInt != 0)
                continue;
            if (mn->GetAktualniPrvek() == zaznam)
                mn->SetAktualniPrvek(nullptr);
            mn->FreeElement(zaznam);
        }
    }
}

// ---- selection tests ----

bool TLesniPlosnyPrvek::KodVybraneOchrPrirOdpovida(const QString& VybOchr, const QString& VSpecOchr)
{
    const QString druh = OdstranMezery(VybOchr).toUpper();
    QString kod;
    for (const DruhOchrany& d : kDruhy)
        if (d.vyber && druh == QLatin1String(d.vyber))
            kod = d.kod ? QString::number(this->*d.kod) : (this->*d.ctiDolar)();
    if (VSpecOchr == QLatin1String("*"))
        return !kod.isEmpty() && kod != QLatin1String("0");
    const QString dolar = QStringLiteral("$");
    return (dolar + kod + dolar).contains(dolar + VSpecOchr + dolar);
}

bool TLesniPlosnyPrvek::KodVybraneZonyOdpovida(const QString& VybOchr, const QString& VZona)
{
    const QString druh = OdstranMezery(VybOchr).toUpper();
    int32_t zona = 0;
    if (druh == QLatin1String("CHKO"))
        zona = FCHKO_Z_KOD;
    else if (druh == QLatin1String("NP"))
        zona = FNP_Z_KOD;
    if (VZona == QLatin1String("*") || VZona.isEmpty())
        return true;
    return VZona == QString::number(zona);
}

bool TNasobny_LongIntMN::jeVSeznamu(const QString& HlLongInt)
{
    return HodnotaPropertyExistuje(QStringLiteral("CISLO_LongInt"), HlLongInt);
}

// ---- stand ----

bool TPorost::vPoliVsudeStejnaHodnota(const QString& Pole, QString& VHodnVPoli)
{
    const QString zadna = QStringLiteral("prvni hodnPole");
    VHodnVPoli = zadna;
    bool stejne = true;
    for (Prvek* p : PlosnePrvky()) {
        const QString v = p->GetPropertyStringByName(Pole);
        if (v != VHodnVPoli) {
            if (VHodnVPoli != zadna)
                stejne = false;
            VHodnVPoli = v;
        }
    }
    return stejne;
}

void TPorost::SmazNulyVNasOchrPrir()
{
    QString krok;
    try {
        for (Prvek* p : PlosnePrvky()) {
            krok = QStringLiteral("pred ") + PlosnyPrvekOznaceni(p);
            p->SmazNulyVNasOchrPrirVPrvku();
            krok = QStringLiteral("za ") + PlosnyPrvekOznaceni(p);
        }
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("Chyba v SmazNulyVNasOchrPrir ") + krok);
    }
}

QString TPorost::OchrCHKO_NP_Nazvy() { return BlokOchrany(this, PrvniLesniPrvek(), true, Blok::CHKO_NP); }
QString TPorost::OchrMChU_Nazvy() { return BlokOchrany(this, PrvniLesniPrvek(), true, Blok::MChU); }
QString TPorost::OchrNatura_Nazvy() { return BlokOchrany(this, PrvniLesniPrvek(), true, Blok::Natura); }

int32_t TPorost::GetOCHR_PRIR_pocet_RadkuProTisk()
{
    return NejvicRadku(OchrCHKO_NP_Nazvy(), OchrMChU_Nazvy(), OchrNatura_Nazvy());
}

namespace {

// Frees the stand's special statuses that `zrusit` picks, from the last to
// the first.
template <class Podminka>
void SmazStatuty(TPorost* porost, Podminka zrusit)
{
    TZvlStMN* mn = porost->GetZvlStMN();
    for (int32_t i = mn->GetCount() - 1; i >= 0; --i) {
        auto* statut = static_cast<TZvlSt*>(mn->Get(i));
        if (zrusit(TextNaCislo(statut->FZVL_STATUT)))
            mn->FreeElement(statut);
    }
}

}  // namespace

void TPorost::SmazZruseneStatutyOchPrir()
{
    // The rows leave the stand for good: they are freed, not kept aside.
    SmazStatuty(this, JeZrusenyStatut);
}

void TPorost::SmazZruseneStatutyOchPrirProDubinec()
{
    SmazStatuty(this, [](int32_t s) { return JeZrusenyStatut(s) || s == kStatutDubinec; });
}

// ---- stand group ----

QString TPorostniSkupina::OchrCHKO_NP_Nazvy() { return BlokOchrany(OwnerPorost(), this, false, Blok::CHKO_NP); }
QString TPorostniSkupina::OchrMChU_Nazvy() { return BlokOchrany(OwnerPorost(), this, false, Blok::MChU); }
QString TPorostniSkupina::OchrNatura_Nazvy() { return BlokOchrany(OwnerPorost(), this, false, Blok::Natura); }

int32_t TPorostniSkupina::GetOCHR_PRIR_pocet_RadkuProTisk()
{
    return NejvicRadku(OchrCHKO_NP_Nazvy(), OchrMChU_Nazvy(), OchrNatura_Nazvy());
}

// ---- compartment ----

void TOddeleni::SmazNulyVNasOchrPrir()
{
    ProKazdyPorost(this, [](TPorost* p) { p->SmazNulyVNasOchrPrir(); });
}

void TOddeleni::SmazZruseneStatutyOchPrir()
{
    ProKazdyPorost(this, [](TPorost* p) { p->SmazZruseneStatutyOchPrir(); });
}
