// The unit's compartment list with its object-file cache, the sequential
// reading of the compartments, loading a compartment by its number, and the
// walkers that move the plan's cursors across compartment borders.
#include "forest_unit/TLesniCelek.h"

#include "forest_base/ELHEvidence.h"
#include "forest_base/Majetky.h"
#include "framework/T_loader.h"
#include "framework/T_saver.h"
#include "framework/ValueLists.h"
#include "model/E_LesOdd.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "sources/ESeznCelk.h"

#include <QFileInfo>

#include <algorithm>

namespace {

// The list's order: the keys' UTF-16 code units, so that the blanks of the
// right-aligned numbers come before the digits (a collation that ignores
// blanks would put 12 before 3).
bool PredRadi(const QString& a, const QString& b)
{
    return QString::compare(a, b, Qt::CaseSensitive) < 0;
}

void Serad(QStringList& seznam, bool bezOpakovani)
{
    std::stable_sort(seznam.begin(), seznam.end(), PredRadi);
    if (bezOpakovani)
        seznam.erase(std::unique(seznam.begin(), seznam.end()), seznam.end());
}

// Adds a key to a sorted list unless it is there.
void VlozSerazene(QStringList& seznam, const QString& klic)
{
    auto it = std::lower_bound(seznam.begin(), seznam.end(), klic, PredRadi);
    if (it == seznam.end() || *it != klic)
        seznam.insert(it, klic);
}

const QString kNeumim = QString::fromUtf8("Neumím načíst seznam oddělení.");

// A set of the current-element chain is at its last element when its
// cursor's position is not below count - 1; no set or an empty one is at
// its end too.
bool NaKonci(TLesniMnozina* m)
{
    return !m || m->GetPoradiAktualnihoPrvku() >= m->GetCount() - 1;
}

// The current elements of the chain, as they are.
TOddeleni* Odd(TLHC* l) { return l->GetOddeleni(); }
TDilec* Dil(TLHC* l) { return Odd(l) ? Odd(l)->GetDilec() : nullptr; }
TPorost* Por(TLHC* l) { return Dil(l) ? Dil(l)->GetPorost() : nullptr; }
TPorostniSkupina* Psk(TLHC* l) { return Por(l) ? Por(l)->GetPorostniSkupina() : nullptr; }
TEtaz* Et(TLHC* l) { return Psk(l) ? Psk(l)->GetEtaz() : nullptr; }
TDrevina* Dr(TLHC* l) { return Et(l) ? Et(l)->GetDrevina() : nullptr; }

// The set a walk advances at each level, and the level it falls back to
// when that set is at its end.
struct KrokUrovne {
    TUrovenPlneni uroven;
    TLesniMnozina* (*mnozina)(TLHC*);
    TUrovenPlneni zaloha;
};
constexpr KrokUrovne kKrokyUrovni[] = {
    // clang-format off
    {poDilec,      [](TLHC* l) -> TLesniMnozina* { return Odd(l) ? Odd(l)->GetDilecMN() : nullptr; }, poOddeleni},
    {poPorost,     [](TLHC* l) -> TLesniMnozina* { return Dil(l) ? Dil(l)->GetPorostMN() : nullptr; }, poDilec},
    {poSkupinu,    [](TLHC* l) -> TLesniMnozina* { return Por(l) ? Por(l)->GetPorostniSkupinaMN() : nullptr; }, poPorost},
    {PoEtaz,       [](TLHC* l) -> TLesniMnozina* { return Psk(l) ? Psk(l)->GetEtazMN() : nullptr; }, poSkupinu},
    {PoNavrh,      [](TLHC* l) -> TLesniMnozina* { return Psk(l) ? Psk(l)->GetEtazMN() : nullptr; }, poSkupinu},
    {PoDrevinu,    [](TLHC* l) -> TLesniMnozina* { return Et(l) ? Et(l)->GetDrevinaMN() : nullptr; }, PoEtaz},
    {PoEvidenci,   [](TLHC* l) -> TLesniMnozina* { return Et(l) ? Et(l)->GetRadekLHEvidenceMN() : nullptr; }, PoEtaz},
    {PoPoskoz,     [](TLHC* l) -> TLesniMnozina* { return Dr(l) ? Dr(l)->GetPoskozeniMN() : nullptr; }, PoDrevinu},
    {PoZalesneni,  [](TLHC* l) -> TLesniMnozina* { return Et(l) ? Et(l)->GetZalesneniMN() : nullptr; }, PoEtaz},
    {PoJine,       [](TLHC* l) -> TLesniMnozina* { return Por(l) ? Por(l)->GetJinyPozemekMN() : nullptr; }, poPorost},
    {PoOstatni,    [](TLHC* l) -> TLesniMnozina* { return Por(l) ? Por(l)->GetOstatniMN() : nullptr; }, poPorost},
    {PoBezlesi,    [](TLHC* l) -> TLesniMnozina* { return Por(l) ? Por(l)->GetBezlesiMN() : nullptr; }, poPorost},
    {poKategorii1, [](TLHC* l) -> TLesniMnozina* { return Por(l) ? Por(l)->GetKategorie1MN() : nullptr; }, poPorost},
    // clang-format on
};

const KrokUrovne* KrokDleUrovne(TUrovenPlneni u)
{
    for (const KrokUrovne& k : kKrokyUrovni)
        if (k.uroven == u)
            return &k;
    return nullptr;
}

}  // namespace

// ---- the store ----

TUlozisteJednotky* TLesniCelek::Uloziste()
{
    return FUloziste ? FUloziste.get() : UlozisteDleTypu(GetTypDatLHP());
}

void TLesniCelek::NastavUloziste(std::unique_ptr<TUlozisteJednotky> u)
{
    FUloziste = std::move(u);
}

// ---- the list and its object file ----

QString TLesniCelek::CestaSeznamuOddeleni()
{
    return FPolozkaSeznamuCelkuOdkudPochazi->GetAdresarPomDat_SC() + QStringLiteral("/OddSezn.KRU");
}

QStringList* TLesniCelek::GetSeznamOddeleni()
{
    if (!FSeznamOddeleni)
        NactiSeznamOddeleni();
    if (!FSeznamOddeleni) {
        ObnovNeboVytvorSeznamOddeleni();
        UlozSeznamOddeleni();
    }
    return FSeznamOddeleni ? &*FSeznamOddeleni : nullptr;
}

void TLesniCelek::NactiSeznamOddeleni()
{
    if (FPolozkaSeznamuCelkuOdkudPochazi)
        NactiSeznamJakoOdd(FSeznamOddeleni, CestaSeznamuOddeleni(), true);
    else
        FSeznamOddeleni.reset();
}

void TLesniCelek::UlozSeznamOddeleni()
{
    if (FPolozkaSeznamuCelkuOdkudPochazi)
        UlozSeznam(FSeznamOddeleni, CestaSeznamuOddeleni());
}

void TLesniCelek::NactiSeznam1(std::optional<QStringList>& Seznam, const QString& CestaAJmeno, bool VSorted)
{
    Seznam.reset();
    if (!FPolozkaSeznamuCelkuOdkudPochazi)
        return;
    const QString soubor = lhp::ResolveCase(CestaAJmeno);
    if (!QFileInfo(soubor).isFile())
        return;
    Owned<TElement> nacteny;
    try {
        Owned<TLoad> loader(TLoad::CreateAll(soubor));
        loader->DoIt();
        nacteny.reset(loader->GetOutput());
    } catch (const Exception& e) {
        // The list is then rebuilt from the store.
        lhp::UI().ShowMessage(e.Message);
        return;
    }
    auto* prvky = dynamic_cast<TStringListElement*>(nacteny.get());
    if (!prvky)
        return;
    QStringList seznam;
    // An item holds its line as its name, or as name and value.
    for (int32_t i = 0; i < prvky->GetCount(); ++i) {
        const QString hodnota = prvky->GetString(i);
        seznam << (hodnota.isEmpty() ? prvky->GetNameAtIndex(i)
                                     : prvky->GetNameAtIndex(i) + QLatin1Char('=') + hodnota);
    }
    if (VSorted)
        Serad(seznam, true);
    Seznam = std::move(seznam);
}

void TLesniCelek::NactiSeznamJakoOdd(std::optional<QStringList>& Seznam, const QString& CestaAJmeno, bool VSorted)
{
    NactiSeznam1(Seznam, CestaAJmeno, VSorted);
    if (!Seznam)
        return;
    for (QString& polozka : *Seznam) {
        const qsizetype rovnitko = polozka.indexOf(QLatin1Char('='));
        if (rovnitko > 0)
            polozka = polozka.left(rovnitko).rightJustified(3, QLatin1Char(' ')) + polozka.mid(rovnitko);
    }
    Serad(*Seznam, false);
}

void TLesniCelek::UlozSeznam(const std::optional<QStringList>& Seznam, const QString& CestaAJmeno)
{
    if (!FPolozkaSeznamuCelkuOdkudPochazi || !Seznam)
        return;
    // Each line is one item named by the whole line, so that a line with
    // an empty name ("=x") comes back as it was.
    Owned<TStringListElement> prvky(new TStringListElement);
    for (const QString& radek : *Seznam)
        prvky->AddNameString(radek, QString());
    QString soubor = lhp::ResolveCase(CestaAJmeno);
    try {
        // The writer replaces the file only once the whole file is written.
        Owned<TSave> saver(TSave::CreateAll(soubor));
        saver->SetInput(prvky.get());
        saver->DoIt();
    } catch (const Exception& e) {
        lhp::UI().ShowMessage(e.Message);
    }
}

void TLesniCelek::ObnovNeboVytvorSeznamOddeleni()
{
    FSeznamOddeleni = QStringList();
    TUlozisteJednotky* uloziste = Uloziste();
    if (!uloziste) {
        // The LHP 160 and exchange kinds fill the list with their first
        // compartment; the kinds without data cannot list anything.
        const TTypDatLHP typ = GetTypDatLHP();
        if (typ == ror99 || typ == NeniLHP) {
            lhp::UI().ShowMessage(kNeumim);
            FSeznamOddeleni.reset();
        }
        return;
    }
    QList<int32_t> cisla;
    if (!uloziste->CislaOddeleni(*this, cisla)) {
        lhp::UI().ShowMessage(kNeumim);
        FSeznamOddeleni.reset();
        return;
    }
    for (int32_t cislo : cisla)
        VlozSerazene(*FSeznamOddeleni, KlicOddeleni(cislo));
}

void TLesniCelek::NilujANactiSeznamOddeleni()
{
    FSeznamOddeleni.reset();
    GetSeznamOddeleni();
}

// ---- sequential reading ----

void TLesniCelek::RozdelTransformaci(TOddeleni* odd)
{
    if (!odd)
        return;
    // The rows go to sub-compartments: a compartment without any gets an
    // empty one.
    if (TDilecMN* dilce = odd->GetDilecMN(); dilce && dilce->GetCount() == 0)
        dilce->GetAktualniPrvekVzdyN();
    RozdelTransforDleMajiteleDoDilcu(odd, GetTransforDleMajiteleMN());
}

void TLesniCelek::nactiPrvniOddeleni()
{
    NilujANactiSeznamOddeleni();
    nactiPrvniOddeleniBezSeznamu();
}

void TLesniCelek::nactiPrvniOddeleniBezSeznamu()
{
    if (TUlozisteJednotky* uloziste = Uloziste())
        uloziste->NactiPrvniOddeleni(*this);
    RozdelTransformaci(GetLHC()->GetOddeleni());
}

bool TLesniCelek::KonecOddeleni()
{
    TUlozisteJednotky* uloziste = Uloziste();
    return !uloziste || uloziste->KonecOddeleni(*this);
}

void TLesniCelek::nactiOddeleni(bool GaugeVisible)
{
    TUlozisteJednotky* uloziste = Uloziste();
    if (!uloziste)
        return;
    Owned<TOddeleni> nacteny = uloziste->NactiDalsiOddeleni(*this, GaugeVisible);
    if (!nacteny)
        return;
    TOddeleni* odd = nacteny.release();
    GetLHC()->GetOddeleniMN()->AddElement(odd);
    RozdelTransformaci(odd);
    odd->nastavAktualniNaPrvni();
}

// ---- by number ----

Owned<TOddeleni> TLesniCelek::OddeleniDleCislaBezTransformace(int32_t IOdd)
{
    TUlozisteJednotky* uloziste = Uloziste();
    return uloziste ? uloziste->OddeleniDleCisla(*this, IOdd) : nullptr;
}

TOddeleni* TLesniCelek::OddeleniDleCisla1(int32_t IOdd)
{
    Owned<TOddeleni> nacteny = OddeleniDleCislaBezTransformace(IOdd);
    if (!nacteny)
        return nullptr;
    TOddeleni* odd = nacteny.release();
    GetLHC()->GetOddeleniMN()->AddElement(odd);
    RozdelTransformaci(odd);
    return odd;
}

bool TLesniCelek::PosledniOddeleniRadejiVyhodim()
{
    if (!FSeznamOddeleni)
        return false;
    if (FSeznamOddeleni->isEmpty())
        return true;
    TOddeleni* odd = GetLHC()->GetOddeleni();
    return odd && KlicOddeleni(odd->FODD) == FSeznamOddeleni->last();
}

void TLesniCelek::nactiPredchazejiciOddeleni()
{
    TOddeleni* odd = GetLHC()->GetOddeleni();
    const QStringList* seznam = GetSeznamOddeleni();
    if (!odd || !seznam)
        return;
    const qsizetype i = seznam->indexOf(KlicOddeleni(odd->FODD));
    if (i <= 0)
        return;
    if (!OddeleniDleCisla1(CisloZKlice(seznam->at(i - 1))))
        lhp::UI().ShowMessage(QString::fromUtf8("Vybrané oddělení neexistuje."));
}

// ---- walkers ----

bool TLesniCelek::NastavDalsiOddeleniCel()
{
    TOddeleni* odd = GetLHC()->GetOddeleni();
    if (!odd)
        return false;
    const QStringList* seznam = GetSeznamOddeleni();
    if (!seznam)
        return false;
    const qsizetype i = seznam->indexOf(KlicOddeleni(odd->FODD));
    if (i == seznam->size() - 1)
        return false;
    // A number not in the list goes on with the list's first entry.
    Owned<TOddeleni> dalsi = OddeleniDleCislaBezTransformace(CisloZKlice(seznam->at(i < 0 ? 0 : i + 1)));
    // A compartment the store lacks leaves the current one: going on would
    // repeat it.
    if (!dalsi)
        return false;
    GetLHC()->GetOddeleniMN()->AddElement(dalsi.release());
    return true;
}

bool TLesniCelek::NastavDalsiDilecCel()
{
    TLHC* lhc = GetLHC();
    TLesniMnozina* dilce = Odd(lhc) ? Odd(lhc)->GetDilecMN() : nullptr;
    if (NaKonci(dilce))
        return NastavDalsiOddeleniCel();
    dilce->IncAktualniPrvek();
    return true;
}

bool TLesniCelek::NastavDalsiPorostCel()
{
    TLHC* lhc = GetLHC();
    TLesniMnozina* porosty = Dil(lhc) ? Dil(lhc)->GetPorostMN() : nullptr;
    if (NaKonci(porosty))
        return NastavDalsiDilecCel();
    porosty->IncAktualniPrvek();
    return true;
}

void TLesniCelek::nastavNaDalsiPodleUrovne1(TUrovenPlneni UrovenNastaveni, bool& VkonecOddeleni)
{
    VkonecOddeleni = false;
    TUrovenPlneni uroven = UrovenNastaveni;
    for (;;) {
        if (uroven == poOddeleni) {
            if (KonecOddeleni())
                VkonecOddeleni = true;
            else
                nactiOddeleni(true);
            return;
        }
        const KrokUrovne* krok = KrokDleUrovne(uroven);
        if (!krok)
            return;  // the levels above the forest categories
        TLesniMnozina* mnozina = krok->mnozina(GetLHC());
        if (!NaKonci(mnozina)) {
            mnozina->IncAktualniPrvek();
            return;
        }
        uroven = krok->zaloha;
    }
}
