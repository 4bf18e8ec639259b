// The management-set proposal of a storey: the lookups in the regional
// tables (the older one by category key, the newer ones by the stand's
// categories, special statuses and protected areas), the weighing of the
// storey's species rows and the choice among the candidate sets.
#include "rules/HospSoubDleKolvin.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/HospSoubPhs.h"
#include "framework/TextRoutines.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "script/creacond.h"

#include <vector>

namespace lhp {
namespace {

const QString kZapisChybu = QStringLiteral("ZAPIS CHYBU");
const QString kChybnySoubor = QStringLiteral("-1");
constexpr int kMaxDelkaHS = 10;

// What one lookup found.
struct Nalez {
    QString hs;
    QString chyba;
    bool maRadek = false;  // a species-and-category row was found
    int32_t minProcento = 0;
};

TCiselKruvo* Kontejner(TEtaz* etaz)
{
    return dynamic_cast<TCiselKruvo*>(etaz->GetciselKruvoOwnEnt());
}

TPorostniSkupina* Skupina(TEtaz* etaz)
{
    return etaz->OwnerPorostniSkupina();
}

TPorost* Porost(TEtaz* etaz)
{
    TPorostniSkupina* s = Skupina(etaz);
    return s ? s->OwnerPorost() : nullptr;
}

QString Uvozene(const QString& s)
{
    return QLatin1Char('"') + s + QLatin1Char('"');
}

QString ChybaLesnihoTypu(TEtaz* etaz)
{
    TPorostniSkupina* s = Skupina(etaz);
    return QStringLiteral("Lesni typ ") + Uvozene(s ? s->FLT : QString()) + QStringLiteral(" neni v Kolvin.");
}

// Whether a row's special condition holds: a blank condition holds; any
// other is evaluated on a record view bound to the storey's unit.
bool SpecPodminkaPlati(TEtaz* etaz, const QString& podminka)
{
    if (podminka.trimmed().isEmpty())
        return true;
    Owned<TElement> strom(CreateCondition(podminka));
    Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
    pohled->FLHCpc = dynamic_cast<TLHC*>(etaz->GetLHCOwnEnt());
    return ConditionHolds(pohled.get(), strom.get());
}

TDrKtgPhs* RadekDrKtg(TDrKtgPhsMN* mn, int32_t i)
{
    return dynamic_cast<TDrKtgPhs*>(mn->Get(i));
}

// The management-set text of a row number and a forest-type column, with
// the check of its form; `n.hs` and `n.chyba` receive the outcome.
void TextHSRadku(TCiselKruvo* kruvo, int32_t cisRadku, int32_t sloupec, Nalez& n)
{
    THospSoubPhsMN* hs = kruvo->HospSoubPhsMN();
    const int32_t index = hs ? hs->radekDleCisRadku(cisRadku) : -1;
    auto* radek = index >= 0 ? dynamic_cast<THospSoubPhs*>(hs->Get(index)) : nullptr;
    if (!radek) {
        n.chyba = QStringLiteral("V Kolvin neexistuje řádek číslo ") + QString::number(cisRadku);
        return;
    }
    n.hs = radek->nejblizsiLevyHS(sloupec);
    if (n.hs.isEmpty() || n.hs.size() > kMaxDelkaHS) {
        n.chyba = QStringLiteral("  Hosp.soub=") + n.hs + QStringLiteral(". je divný.");
        n.hs = QStringLiteral("9999");
    }
}

// ---- the older lookup, by category key ----

// The row number of the last row that lists the key as category and the
// species, and whose special condition holds; 0 and no row when none.
bool CisRadkuDrKtgPhs(TEtaz* etaz, TDrKtgPhsMN* mn, const QString& drev, bool podpur, const QString& klic,
                      int32_t& cisRadku, int32_t& minProcento)
{
    bool nalezen = false;
    for (int32_t i = 0; i < mn->GetCount(); ++i) {
        TDrKtgPhs* r = RadekDrKtg(mn, i);
        if (!r || !r->obsahujeKategorii(klic) || !r->obsahujeDrevinu(drev, podpur))
            continue;
        if (!SpecPodminkaPlati(etaz, r->FSpecPodminka))
            continue;
        nalezen = true;
        cisRadku = r->FCisRadku;
        minProcento = r->GetMinProcento();
    }
    return nalezen;
}

Nalez NajdiHSdlePHS(TEtaz* etaz, TCiselKruvo* kruvo, const QString& drev, bool podpur, const QString& klic)
{
    Nalez n;
    TLesTypPhsMN* typy = kruvo->LesTypPhsMN();
    if (!typy) {
        UI().ShowMessage(QStringLiteral("Chybí údaje v KOLVIN(LesTypPhsMN)."));
        return n;
    }
    TPorostniSkupina* skupina = Skupina(etaz);
    const int32_t sloupec = typy->CisloSloupeckuDleLT(skupina ? skupina->FLT : QString());
    if (sloupec < 0) {
        n.chyba = ChybaLesnihoTypu(etaz);
        return n;
    }
    TDrKtgPhsMN* radky = kruvo->DrKtgPhsMN();
    if (!radky) {
        UI().ShowMessage(QStringLiteral("Chybí údaje v KOLVIN(DrKtgPhsMN)."));
        return n;
    }
    int32_t cisRadku = 0;
    if (!CisRadkuDrKtgPhs(etaz, radky, drev, podpur, klic, cisRadku, n.minProcento)) {
        n.chyba = QStringLiteral("Pro drevinu ") + Uvozene(drev) + QStringLiteral(" a kategorii ") + Uvozene(klic)
                  + QStringLiteral(" jsem v Kolvin nenašel odpovídající řádek.");
        return n;
    }
    n.maRadek = true;
    if (!kruvo->HospSoubPhsMN()) {
        UI().ShowMessage(QStringLiteral("Chybí údaje v KOLVIN(HospSoubPhsMN)."));
        return n;
    }
    TextHSRadku(kruvo, cisRadku, sloupec, n);
    return n;
}

// ---- the newer lookups, by the stand's own codes ----

QStringList Polozky(const QString& seznam, QChar oddelovac)
{
    return OdstranMezery(seznam).split(oddelovac, Qt::SkipEmptyParts);
}

bool JeKategorii(TPorost* porost, const QString& kod)
{
    return porost->GetKategorie1MN()->ObsahujeKategorii(kod);
}

// A multi-valued protection code: every listed code is one of the group's,
// "V" asks for any.
bool SediVicenasobnyKod(const QString& seznam, TNasobny_LongIntMN* kody)
{
    for (const QString& polozka : Polozky(seznam, QLatin1Char('/'))) {
        if (polozka == QLatin1String("V")) {
            if (kody->GetCount() == 0)
                return false;
        } else if (!kody->jeVSeznamu(polozka)) {
            return false;
        }
    }
    return true;
}

// A single protection code: when filled, the group's code or, for "V", any.
bool SediJedenKod(const QString& hodnota, int32_t kod)
{
    const QString h = OdstranMezery(hodnota);
    if (h.isEmpty())
        return true;
    if (h == QLatin1String("V"))
        return kod != 0;
    return h == QString::number(kod);
}

bool RadekSediOddelene(TEtaz* etaz, TPorost* porost, TPorostniSkupina* skupina, TDrKtgPhs* r,
                       const QString& drev, bool podpur)
{
    // Every category listed, an empty list being one empty item.
    const QStringList kategorie = OdstranMezery(r->FKtgPhs).split(QLatin1Char('/'));
    for (const QString& k : kategorie)
        if (!JeKategorii(porost, k))
            return false;
    for (const QString& z : Polozky(r->FZvlStPHS, QLatin1Char('/')))
        if (!porost->EZvl_st(z))
            return false;
    if (!SediVicenasobnyKod(r->FEVLphs, skupina->GetEVL_KODmn())
        || !SediVicenasobnyKod(r->FNPPphs, skupina->GetNPP_KODmn())
        || !SediVicenasobnyKod(r->FNPRphs, skupina->GetNPR_KODmn()))
        return false;
    if (!SediJedenKod(r->FPOphs, skupina->FPO_KOD) || !SediJedenKod(r->FCHKOphs, skupina->FCHKO_KOD)
        || !SediJedenKod(r->FNPphs, skupina->FNP_KOD) || !SediJedenKod(r->FPPphs, skupina->FPP_KOD)
        || !SediJedenKod(r->FPRphs, skupina->FPR_KOD) || !SediJedenKod(r->FSCHUphs, skupina->FSCHU_KOD))
        return false;
    return r->obsahujeDrevinu(drev, podpur) && SpecPodminkaPlati(etaz, r->FSpecPodminka);
}

bool RadekSediDohromady(TEtaz* etaz, TPorost* porost, TDrKtgPhs* r, const QString& drev, bool podpur)
{
    bool nejakaKategorie = false;
    for (const QString& alternativa : Polozky(r->FKtg_ZvlSt, QLatin1Char(','))) {
        QString kategorie, statusy;
        RozdelText(alternativa, QStringLiteral(":"), kategorie, statusy);
        for (const QString& k : Polozky(kategorie, QLatin1Char('/')))
            if (JeKategorii(porost, k))
                nejakaKategorie = true;
        for (const QString& z : Polozky(statusy, QLatin1Char('/')))
            if (!porost->EZvl_st(z))
                return false;
    }
    return nejakaKategorie && SpecPodminkaPlati(etaz, r->FSpecPodminka) && r->obsahujeDrevinu(drev, podpur);
}

// The last matching row by the rule that treats categories and special
// statuses together (`dohromady`) or apart.
TDrKtgPhs* NajdiRadekDrKtg(TEtaz* etaz, TDrKtgPhsMN* mn, const QString& drev, bool podpur, bool dohromady)
{
    TPorost* porost = Porost(etaz);
    TPorostniSkupina* skupina = Skupina(etaz);
    if (!porost || !skupina)
        return nullptr;
    for (int32_t i = mn->GetCount() - 1; i >= 0; --i) {
        TDrKtgPhs* r = RadekDrKtg(mn, i);
        if (!r)
            continue;
        const bool sedi = dohromady ? RadekSediDohromady(etaz, porost, r, drev, podpur)
                                    : RadekSediOddelene(etaz, porost, skupina, r, drev, podpur);
        if (sedi)
            return r;
    }
    return nullptr;
}

// The chooser between the two row rules by the table set's switch.
Nalez VyberPravidloRadkuPHS(TEtaz* etaz, TCiselKruvo* kruvo, const QString& drev, bool podpur)
{
    Nalez n;
    TDrKtgPhsMN* mn = kruvo->DrKtgPhsMN();
    TDrKtgPhs* r = mn ? NajdiRadekDrKtg(etaz, mn, drev, podpur, mn->GetKTGaZvlStDohromady()) : nullptr;
    if (!r) {
        n.chyba = QStringLiteral(
            "V KOLVIN jsem nenašel odpovídající řádek pro kategorii, zvl.st. a ochranu přírody.");
        return n;
    }
    n.maRadek = true;
    n.minProcento = r->GetMinProcento();
    TLesTypPhsMN* typy = kruvo->LesTypPhsMN();
    if (!typy) {
        n.chyba = QStringLiteral("Chybí údaje v KOLVIN(LesTypPhsMN).");
        return n;
    }
    TPorostniSkupina* skupina = Skupina(etaz);
    const int32_t sloupec = typy->CisloSloupeckuDleLT(skupina ? skupina->FLT : QString());
    if (sloupec < 0) {
        n.chyba = ChybaLesnihoTypu(etaz);
        return n;
    }
    TextHSRadku(kruvo, r->FCisRadku, sloupec, n);
    return n;
}

// ---- the weighing ----

struct Slot {
    QString text;
    double vaha = 0;
    double podpora = 0;
};

struct RadekVahy {
    QString drevina;  // blanks removed
    int32_t podil = 0;
    bool zalesneni = false;
};

std::vector<RadekVahy> RadkyKVazeni(TEtaz* etaz)
{
    std::vector<RadekVahy> radky;
    TDrevinaMN* dreviny = etaz->GetDrevinaMN();
    for (int32_t i = 0; i < dreviny->GetCount(); ++i)
        if (auto* d = dynamic_cast<TDrevina*>(dreviny->Get(i)))
            radky.push_back({OdstranMezery(d->FDR_ZKR), d->FZAST, false});
    if (!radky.empty())
        return radky;
    TZalesneniMN* zalesneni = etaz->GetZalesneniMN();
    for (int32_t i = 0; i < zalesneni->GetCount(); ++i)
        if (auto* z = dynamic_cast<TZalesneni*>(zalesneni->Get(i)))
            radky.push_back({OdstranMezery(z->FZAL_DR), z->FZAL_DR_P, true});
    return radky;
}

class Vazeni {
public:
    // The lookup of a species code with the supporting flag.
    using Hledani = Nalez (*)(TEtaz*, TCiselKruvo*, const QString&, bool, const QString&);

    Vazeni(TEtaz* etaz, TCiselKruvo* kruvo, Hledani hledani, const QString& klic)
        : etaz_(etaz), kruvo_(kruvo), hledani_(hledani), klic_(klic)
    {
    }

    // Weighs every row; `smrk` turns the spruce rule on.
    void Zvaz(bool smrk)
    {
        for (const RadekVahy& r : RadkyKVazeni(etaz_)) {
            const bool jakoSmrk = smrk && r.podil > 59
                                  && (r.drevina == QLatin1String("JD") || r.drevina == QLatin1String("JDO")
                                      || r.drevina == QLatin1String("DG"));
            Nalez hlavni = Hledej(jakoSmrk ? QStringLiteral("SM") : r.drevina, false);
            QString hs = hlavni.hs;
            if (!hlavni.chyba.isEmpty()) {
                chyby_ += hlavni.chyba + QLatin1Char(' ');
                hs = kChybnySoubor;
            }
            const double podil = smrk && r.zalesneni ? 2.0 * r.podil : r.podil;
            SlotTextu(hs).vaha += podil * (1 / ((m_ - 0.01) * 2 / 100) - 0.5);
            Nalez podpurna = Hledej(r.drevina, true);
            if (podpurna.chyba.isEmpty())
                SlotTextu(podpurna.hs).podpora += r.podil;
        }
    }

    // The heaviest slot, the first on ties; below 50 by weight and support
    // together, an equal sum taking over only with a larger weight. -1
    // without slots.
    int Vyber() const
    {
        if (sloty_.empty())
            return -1;
        int nej = 0;
        for (int i = 1; i < static_cast<int>(sloty_.size()); ++i)
            if (sloty_[i].vaha > sloty_[nej].vaha)
                nej = i;
        if (sloty_[nej].vaha >= 50)
            return nej;
        nej = 0;
        for (int i = 1; i < static_cast<int>(sloty_.size()); ++i) {
            const double soucet = sloty_[i].vaha + sloty_[i].podpora;
            const double nejSoucet = sloty_[nej].vaha + sloty_[nej].podpora;
            if (soucet > nejSoucet || (soucet == nejSoucet && sloty_[i].vaha > sloty_[nej].vaha))
                nej = i;
        }
        return nej;
    }

    // The choice of the spruce rule by the classes of the sets' last digits.
    int VyberDleTrid() const;

    // The chosen slot's text; for "-1" empty, the collected errors going to
    // `chyba`.
    QString Vysledek(int slot, QString& chyba) const
    {
        if (slot < 0)
            return QString();
        if (sloty_[slot].text == kChybnySoubor) {
            chyba = chyby_;
            return QString();
        }
        return sloty_[slot].text;
    }

private:
    Nalez Hledej(const QString& drevina, bool podpur)
    {
        Nalez n = hledani_(etaz_, kruvo_, drevina, podpur, klic_);
        if (n.maRadek)
            m_ = n.minProcento;
        return n;
    }

    // The slot of a text, added when new. Slots beyond the 21 that the
    // tables can fill are kept alike.
    Slot& SlotTextu(const QString& text)
    {
        for (Slot& s : sloty_)
            if (s.text == text)
                return s;
        sloty_.push_back({text, 0, 0});
        return sloty_.back();
    }

    TEtaz* etaz_;
    TCiselKruvo* kruvo_;
    Hledani hledani_;
    QString klic_;
    std::vector<Slot> sloty_;
    QString chyby_;
    double m_ = 0;
};

// The class of a set by its last digit, for the classes that the choice
// weighs: 1, 3, 6 and 9; 0 for any other.
int TridaHS(const QString& text)
{
    const QString cislice = DejCisliceBezOrezani(text);
    const int posledni = cislice.back().digitValue();
    return posledni == 1 || posledni == 3 || posledni == 6 || posledni == 9 ? posledni : 0;
}

int PrioritaTridy(int trida)
{
    switch (trida) {
    case 3:
        return 1;
    case 6:
        return 2;
    case 9:
        return 3;
    default:
        return 0;
    }
}

int Vazeni::VyberDleTrid() const
{
    const int n = static_cast<int>(sloty_.size());
    if (n == 0)
        return -1;
    // The last slot of each class; -1 when the class has none.
    int posledni[10];
    std::fill(std::begin(posledni), std::end(posledni), -1);
    std::vector<int> priorita(static_cast<size_t>(n));
    for (int i = 0; i < n; ++i) {
        const int trida = TridaHS(sloty_[i].text);
        if (trida != 0)
            posledni[trida] = i;
        priorita[static_cast<size_t>(i)] = PrioritaTridy(trida);
    }
    auto lepsi = [&](int a, int b) {  // a beats b
        if (b < 0)
            return true;
        return sloty_[a].vaha > sloty_[b].vaha
               || (sloty_[a].vaha == sloty_[b].vaha && priorita[static_cast<size_t>(a)] > priorita[static_cast<size_t>(b)]);
    };
    int nej = -1;
    int druhy = -1;
    for (int i = 0; i < n; ++i) {
        if (lepsi(i, nej)) {
            druhy = nej;
            nej = i;
        } else if (lepsi(i, druhy)) {
            druhy = i;
        }
    }
    auto vaha = [&](int slot) { return slot >= 0 ? sloty_[slot].vaha : 0.0; };
    const double smrkove = vaha(posledni[1]) + vaha(posledni[9]);
    if (nej == posledni[1]) {
        if (smrkove < 60 && druhy >= 0
            && (druhy == posledni[6] || druhy == posledni[3] || druhy == posledni[9]) && vaha(druhy) >= 40)
            nej = druhy;
    } else if (smrkove >= 60 && posledni[1] >= 0) {
        // Without a class-1 set the heaviest stays.
        nej = posledni[1];
    }
    return nej;
}

// "29" -> "21", "29a" -> "21a": a set whose digits end in 9 becomes the one
// 8 lower, followed by its letters.
QString SmrkovyHS(const QString& hs)
{
    const QString cislice = DejCislice(hs);
    if (cislice.isEmpty() || !cislice.endsWith(QLatin1Char('9')))
        return hs;
    bool ok = false;
    const qlonglong cislo = cislice.toLongLong(&ok);
    if (!ok)
        return hs;
    return QString::number(cislo - 8) + DejPismena(hs);
}

// ---- the two methods ----

Nalez HledaniNove(TEtaz* etaz, TCiselKruvo* kruvo, const QString& drev, bool podpur, const QString&)
{
    return VyberPravidloRadkuPHS(etaz, kruvo, drev, podpur);
}

QString HSdleKolvinVahy(TEtaz* etaz, TCiselKruvo* kruvo, QString& chyba)
{
    const bool smrk = ModelSession().DleBrambusaATolinkaUpozadovaniSmrku;
    Vazeni v(etaz, kruvo, &HledaniNove, QString());
    v.Zvaz(smrk);
    if (!smrk)
        return v.Vysledek(v.Vyber(), chyba);
    return SmrkovyHS(v.Vysledek(v.VyberDleTrid(), chyba));
}

QString HSdleKolvinNovy(TEtaz* etaz, QString& chyba)
{
    TCiselKruvo* kruvo = Kontejner(etaz);
    return kruvo ? HSdleKolvinVahy(etaz, kruvo, chyba) : QString();
}

QString HSdleKolvinProKlic(TEtaz* etaz, TCiselKruvo* kruvo, const QString& klic, QString& chyba)
{
    Vazeni v(etaz, kruvo, &NajdiHSdlePHS, klic);
    v.Zvaz(false);
    return v.Vysledek(v.Vyber(), chyba);
}

// The category keys of the older method, in the order they are tried.
QStringList KliceKategorii(TPorost* porost)
{
    TKategorie1MN* kategorieMN = porost->GetKategorie1MN();
    TZvlStMN* statusyMN = porost->GetZvlStMN();
    const QString c = kategorieMN->GetKategorieVcetnePrekryvu();
    const QString z = statusyMN->GetZvlStVcetnePrekryvu();
    QStringList kategorie, statusy;
    for (int32_t i = 0; i < kategorieMN->GetCount(); ++i)
        if (auto* k = dynamic_cast<TKategorie1*>(kategorieMN->Get(i)))
            kategorie.append(k->FKATEGORIE);
    for (int32_t i = 0; i < statusyMN->GetCount(); ++i)
        if (auto* s = dynamic_cast<TZvlSt*>(statusyMN->Get(i)))
            statusy.append(s->FZVL_STATUT);
    const QString prvni = kategorie.isEmpty() ? QString() : kategorie.first();
    const QString dvojtecka = QStringLiteral(":");

    QStringList klice;
    klice.append(z.trimmed().isEmpty() ? c : c + dvojtecka + z);
    for (const QString& s : statusy)
        klice.append(c + dvojtecka + s);
    klice.append(c);
    for (const QString& s : statusy)
        klice.append(prvni + dvojtecka + s);
    klice.append(prvni);
    for (const QString& k : kategorie)
        for (const QString& s : statusy)
            klice.append(k + dvojtecka + s);
    for (const QString& k : kategorie)
        klice.append(k);
    return klice;
}

QString HSdleKolvinPodleKategorii(TEtaz* etaz, TCiselKruvo* kruvo, QString& chyba)
{
    TPorost* porost = Porost(etaz);
    if (!porost)
        return QString();
    bool prvni = true;
    for (const QString& klic : KliceKategorii(porost)) {
        QString chybaKlice;
        const QString hs = HSdleKolvinProKlic(etaz, kruvo, klic, chybaKlice);
        if (prvni)
            chyba = chybaKlice;
        prvni = false;
        if (!hs.isEmpty())
            return hs;
    }
    return QString();
}

// The error of an empty proposal goes to the storey, or is shown when the
// storey asks for that.
void ZapisChybu(TEtaz* etaz, const QString& zprava, const QString& chyba)
{
    if (etaz->FChybaHSDlePhs == kZapisChybu)
        UI().ShowMessage(zprava);
    else
        etaz->FChybaHSDlePhs = chyba;
}

}  // namespace

QString HSdleKolvinNasStary(TEtaz* etaz)
{
    QString chyba;
    QString hs;
    TCiselKruvo* kruvo = Kontejner(etaz);
    // A condition that fails, like a missing container, leaves the proposal
    // empty.
    try {
        if (kruvo)
            hs = HSdleKolvinPodleKategorii(etaz, kruvo, chyba);
    } catch (const Exception&) {
        hs.clear();
    }
    if (hs.isEmpty())
        ZapisChybu(etaz,
                   QStringLiteral(" chyba HSdleKolvinNasExitStary ") + etaz->GetCeleOznaceni() + QStringLiteral(" : ")
                       + chyba,
                   chyba);
    return hs;
}

QString HSdleKolvinNas(TEtaz* etaz)
{
    ModelSessionState& stav = ModelSession();
    if (stav.TriditKategoriePredHSdleKolvin)
        if (TPorost* porost = Porost(etaz))
            porost->GetKategorie1MN()->setridPodlePropertyString(QStringLiteral("KATEGORIE"), true);
    if (stav.PocitatHSdleKolvinPostaru)
        return HSdleKolvinNasStary(etaz);
    QString chyba;
    const QString hs = HSdleKolvinNovy(etaz, chyba);
    if (hs.isEmpty())
        ZapisChybu(etaz, etaz->GetCeleOznaceni() + QStringLiteral(" : ") + chyba, chyba);
    return hs;
}

QString NavrhHSdleKolvin(TEtaz* etaz, bool stara)
{
    return stara ? HSdleKolvinNasStary(etaz) : HSdleKolvinNas(etaz);
}

}  // namespace lhp
