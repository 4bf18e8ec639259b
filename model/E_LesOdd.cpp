// The plan elements: their start values, their child sets made on first read
// (or taken over from a loaded tree), the storey's register rows and the
// class registration. The published properties are in E_LesOddVlastnosti.cpp.
#include "model/E_LesOdd.h"

#include "forest_base/ELHEvidence.h"
#include "forest_base/Majetky.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

namespace {

// Unit name under which every class of this file is registered.
constexpr const char* kJednotka = "E_LesOdd";

template <class T>
T* Cti(const TSlabyOdkaz& odkaz)
{
    // Casts without a check, so the caller must know what type the link holds; a link whose target
    // is gone gives null.
    return static_cast<T*>(odkaz.Ziskej());
}

}  // namespace

// ---- TLesniPrvek ----

LHP_IMPLEMENT_CLASS(TLesniPrvek, TObecnyLesniPrvek, kJednotka, &TLesniPrvek::DeclareProperties)

TLesniPrvek::TLesniPrvek()
{
    SetRId(-1);
    // One shared copy of the mark for every new element (texts share their
    // data until written), not a new text for each.
    static const QString noveVytvoreny(NoveVytvorenyOznaceni);
    SetPuvodni_oznaceni(noveVytvoreny);
}

bool TLesniPrvek::JeDrzenaMnozina(TElement* e)
{
    // Linear scan over the sets recorded by DrzMnozinu. OsirelaMnozina and GetDrevinaMN use it to
    // skip children that a field already holds.
    for (const TSlabyOdkaz& o : drzeneMnoziny_)
        if (o.Ziskej() == e)
            return true;
    return false;
}

void TLesniPrvek::DrzMnozinu(TSlabyOdkaz& pole, TLesniMnozina* mnozina)
{
    pole.Nastav(mnozina);
    // Entries of sets that have gone never match a live set: they are
    // dropped only when the list would otherwise grow.
    if (drzeneMnoziny_.size() == drzeneMnoziny_.capacity())
        drzeneMnoziny_.removeIf([](const TSlabyOdkaz& o) { return !o.Ziskej(); });
    // Besides the field, the set is recorded in drzeneMnoziny_, so later searches for unheld
    // children pass it over.
    TSlabyOdkaz o;
    o.Nastav(mnozina);
    drzeneMnoziny_.push_back(o);
}

TLesniMnozina* TLesniPrvek::OsirelaMnozina(const TClass* trida)
{
    // Looks among the direct children for a set of exactly this class (a subclass does not match)
    // that no field holds. It returns one only when there is exactly one; with none, or with two,
    // it returns null, and the caller makes a fresh set.
    TLesniMnozina* nalezena = nullptr;
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i) {
        TElement* e = Get(i);
        if (!e || e->ClassType() != trida || JeDrzenaMnozina(e))
            continue;
        if (nalezena)
            return nullptr;  // a set and its twin, say: which is which is unknown
        nalezena = static_cast<TLesniMnozina*>(e);
    }
    return nalezena;
}

TLesniMnozina* TLesniPrvek::PodrizenaMnozina(TSlabyOdkaz& pole, const TClass* trida, bool jenJedenPrvek)
{
    // A field that still points to a live set returns it unchanged, so the flag below is set only
    // when a set is first attached.
    if (auto* m = Cti<TLesniMnozina>(pole))
        return m;
    TLesniMnozina* m = OsirelaMnozina(trida);
    const bool nova = !m;
    if (nova)
        m = static_cast<TLesniMnozina*>(trida->Create());
    if (jenJedenPrvek)
        m->FNechavatJenJedenPrvek = true;
    DrzMnozinu(pole, m);
    // Only a new set is added as a child; an adopted orphan already is one, and adding it again
    // would list it twice.
    if (nova)
        AddElement(m);
    return m;
}

TLesniMnozina* TLesniPrvek::MnozinaSmazanych(TSlabyOdkaz& pole, const TClass* trida)
{
    TLesniMnozina* m = PodrizenaMnozina(pole, trida);
    // A set is recorded as deleted at most once; dead entries are pruned each time one is added.
    if (!JeMnozinaSmazanych(m)) {
        std::erase_if(smazaneMnoziny_, [](const TSlabyOdkaz& o) { return !o.Ziskej(); });
        TSlabyOdkaz o;
        o.Nastav(m);
        smazaneMnoziny_.push_back(o);
    }
    return m;
}

bool TLesniPrvek::JeMnozinaSmazanych(TElement* e)
{
    for (const TSlabyOdkaz& o : smazaneMnoziny_)
        if (o.Ziskej() == e)
            return true;
    return false;
}

std::vector<TElement*> TLesniPrvek::PocitaneDeti()
{
    // Collects the children that count: the members of each child set except deleted sets, plus
    // every child that is not a set. Children [set {a, b}, deleted set {c}, x] give [a, b, x], in
    // child order. Null children and null members are skipped.
    std::vector<TElement*> deti;
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i) {
        TElement* e = Get(i);
        if (!e)
            continue;
        if (auto* m = dynamic_cast<TLesniMnozina*>(e)) {
            if (JeMnozinaSmazanych(m))
                continue;
            const int32_t pocet = m->GetCount();
            for (int32_t j = 0; j < pocet; ++j)
                if (TElement* clen = m->Get(j))
                    deti.push_back(clen);
        } else {
            deti.push_back(e);
        }
    }
    return deti;
}

TKategorie1MN* TLesniPrvek::GetKategorie1MN()
{
    return static_cast<TKategorie1MN*>(PodrizenaMnozina(FKategorie1MN, TKategorie1MN::StaticClass()));
}

TKategorie1MN* TLesniPrvek::GetKategorie1MN(TLesniPrvek* prvek)
{
    // Null-tolerant form for callers that hold a possibly null element.
    return prvek ? prvek->GetKategorie1MN() : nullptr;
}

TKategorie1MN* TLesniPrvek::GetSmazanyKategorie1MN()
{
    return static_cast<TKategorie1MN*>(
        MnozinaSmazanych(FSmazanyKategorie1MN, TKategorie1MN::StaticClass()));
}

TZvlStMN* TLesniPrvek::GetZvlStMN()
{
    return static_cast<TZvlStMN*>(PodrizenaMnozina(FZvlStMN, TZvlStMN::StaticClass()));
}

TZvlStMN* TLesniPrvek::GetSmazanyZvlStMN()
{
    return static_cast<TZvlStMN*>(MnozinaSmazanych(FSmazanyZvlStMN, TZvlStMN::StaticClass()));
}

TOrg_UrovenMN* TLesniPrvek::GetOrg_UrovenMN()
{
    return static_cast<TOrg_UrovenMN*>(PodrizenaMnozina(FOrg_UrovenMN, TOrg_UrovenMN::StaticClass()));
}

TOrg_UrovenMN* TLesniPrvek::GetSmazanyOrg_UrovenMN()
{
    return static_cast<TOrg_UrovenMN*>(
        MnozinaSmazanych(FSmazanyOrg_UrovenMN, TOrg_UrovenMN::StaticClass()));
}

// ---- TLesniSlozenyPrvek ----

LHP_IMPLEMENT_CLASS(TLesniSlozenyPrvek, TLesniPrvek, kJednotka, &TLesniSlozenyPrvek::DeclareProperties)

TFPole* TLesniSlozenyPrvek::GetPole()
{
    // The field table is made on first read and kept in FPole, so Radek always has a table to
    // index.
    if (auto* p = Cti<TFPole>(FPole))
        return p;
    auto* p = new TFPole;
    FPole.Nastav(p);
    AddElement(p);
    return p;
}

TRadekPole* TLesniSlozenyPrvek::Radek(int32_t n)
{
    return GetPole()->Radek(n);
}

// ---- TLHC ----

LHP_IMPLEMENT_CLASS(TLHC, TLesniSlozenyPrvek, kJednotka, &TLHC::DeclareProperties)

TOddeleniMN* TLHC::GetOddeleniMN()
{
    // Both sets of the unit are attached with the third argument true, which sets
    // FNechavatJenJedenPrvek on them.
    return static_cast<TOddeleniMN*>(PodrizenaMnozina(FOddeleniMN, TOddeleniMN::StaticClass(), true));
}

TMajitelMN* TLHC::GetMajitelMN()
{
    return static_cast<TMajitelMN*>(PodrizenaMnozina(FMajitelMN, TMajitelMN::StaticClass(), true));
}

TRadekLHEvidenceMN* TLHC::GetRadekLHEvidenceMN()
{
    // Reads only the link set by SetRadekLHEvidenceMN and never creates a register, so it is null
    // until set; TEtaz::GetRadekLHEvidenceMN relies on that.
    return Cti<TRadekLHEvidenceMN>(FRadekLHEvidenceMN);
}

void TLHC::SetRadekLHEvidenceMN(TRadekLHEvidenceMN* v)
{
    FRadekLHEvidenceMN.Nastav(v);
}

// ---- TMajitel ----

LHP_IMPLEMENT_CLASS(TMajitel, TLesniSlozenyPrvek, kJednotka, &TMajitel::DeclareProperties)

TOddeleniMN* TMajitel::GetOddeleniMN()
{
    // Unlike in TLHC, this TOddeleniMN is attached without FNechavatJenJedenPrvek.
    return static_cast<TOddeleniMN*>(PodrizenaMnozina(FOddeleniMN, TOddeleniMN::StaticClass()));
}

Tmajetky* TMajitel::GetMajetky()
{
    // Read-only link like the register link: null until SetMajetky.
    return Cti<Tmajetky>(FMajetky);
}

void TMajitel::SetMajetky(Tmajetky* v)
{
    FMajetky.Nastav(v);
}

// ---- TOddeleni ----

LHP_IMPLEMENT_CLASS(TOddeleni, TLesniSlozenyPrvek, kJednotka, &TOddeleni::DeclareProperties)

TOddeleni::TOddeleni()
{
    // Replaces the mark that the TLesniPrvek constructor set.
    SetPuvodni_oznaceni(QStringLiteral("-1"));
}

TDilecMN* TOddeleni::GetDilecMN()
{
    // The steps are numbered so that the message tells how far it came.
    QChar krok = QLatin1Char('0');
    try {
        krok = QLatin1Char('1');
        // Same path as PodrizenaMnozina, except that a new set is made directly as TDilecMN.
        if (!FDilecMN.Ziskej()) {
            krok = QLatin1Char('2');
            TLesniMnozina* m = OsirelaMnozina(TDilecMN::StaticClass());
            const bool nova = !m;
            if (nova)
                m = new TDilecMN;
            krok = QLatin1Char('3');
            DrzMnozinu(FDilecMN, m);
            if (nova)
                AddElement(m);
            krok = QLatin1Char('4');
        }
        krok = QLatin1Char('5');
        auto* result = Cti<TDilecMN>(FDilecMN);
        krok = QLatin1Char('6');
        return result;
    } catch (const std::exception&) {
        // On failure the result is null, and GetDilec then returns null too.
        lhp::UI().ShowMessage(QStringLiteral("Chyba v dílecMN \"") + krok + QLatin1Char('"'));
        return nullptr;
    }
}

TDilecMN* TOddeleni::GetSmazanyDilecMN()
{
    return static_cast<TDilecMN*>(MnozinaSmazanych(FSmazanyDilecMN, TDilecMN::StaticClass()));
}

TDilec* TOddeleni::GetDilec()
{
    TDilecMN* m = GetDilecMN();
    return m ? m->GetDilec() : nullptr;
}

// ---- TDilec ----

LHP_IMPLEMENT_CLASS(TDilec, TLesniSlozenyPrvek, kJednotka, &TDilec::DeclareProperties)

TPorostMN* TDilec::GetPorostMN()
{
    return static_cast<TPorostMN*>(PodrizenaMnozina(FPorostMN, TPorostMN::StaticClass()));
}

TPorostMN* TDilec::GetSmazanyPorostMN()
{
    return static_cast<TPorostMN*>(MnozinaSmazanych(FSmazanyPorostMN, TPorostMN::StaticClass()));
}

TTransforDleMajiteleMN* TDilec::GetTransforDleMajiteleMN()
{
    // Read-only link: it never creates a set and stays null until the setter runs.
    return Cti<TTransforDleMajiteleMN>(FTransforDleMajiteleMN);
}

void TDilec::SetTransforDleMajiteleMN(TTransforDleMajiteleMN* v)
{
    FTransforDleMajiteleMN.Nastav(v);
}

// ---- TPorost ----

LHP_IMPLEMENT_CLASS(TPorost, TLesniSlozenyPrvek, kJednotka, &TPorost::DeclareProperties)

TPorostniSkupinaMN* TPorost::GetPorostniSkupinaMN()
{
    return static_cast<TPorostniSkupinaMN*>(
        PodrizenaMnozina(FPorostniSkupinaMN, TPorostniSkupinaMN::StaticClass()));
}

TPorostniSkupinaMN* TPorost::GetSmazanyPorostniSkupinaMN()
{
    return static_cast<TPorostniSkupinaMN*>(
        MnozinaSmazanych(FSmazanyPorostniSkupinaMN, TPorostniSkupinaMN::StaticClass()));
}

TBezlesiMN* TPorost::GetBezlesiMN()
{
    return static_cast<TBezlesiMN*>(PodrizenaMnozina(FBezlesiMN, TBezlesiMN::StaticClass()));
}

TBezlesiMN* TPorost::GetSmazanyBezlesiMN()
{
    return static_cast<TBezlesiMN*>(MnozinaSmazanych(FSmazanyBezlesiMN, TBezlesiMN::StaticClass()));
}

TJinyPozemekMN* TPorost::GetJinyPozemekMN()
{
    return static_cast<TJinyPozemekMN*>(PodrizenaMnozina(FJinyPozemekMN, TJinyPozemekMN::StaticClass()));
}

TJinyPozemekMN* TPorost::GetSmazanyJinyPozemekMN()
{
    return static_cast<TJinyPozemekMN*>(
        MnozinaSmazanych(FSmazanyJinyPozemekMN, TJinyPozemekMN::StaticClass()));
}

TOstatniMN* TPorost::GetOstatniMN()
{
    return static_cast<TOstatniMN*>(PodrizenaMnozina(FOstatniMN, TOstatniMN::StaticClass()));
}

TOstatniMN* TPorost::GetSmazanyOstatniMN()
{
    return static_cast<TOstatniMN*>(MnozinaSmazanych(FSmazanyOstatniMN, TOstatniMN::StaticClass()));
}

// ---- area elements ----

LHP_IMPLEMENT_CLASS(TLesniPlosnyPrvek, TLesniPrvek, kJednotka, &TLesniPlosnyPrvek::DeclareProperties)

TNasobny_VlastnikMN* TLesniPlosnyPrvek::GetNasobny_VlastnikMN()
{
    return static_cast<TNasobny_VlastnikMN*>(
        PodrizenaMnozina(FNasobny_VlastnikMN, TNasobny_VlastnikMN::StaticClass()));
}

TNasobny_LongIntMN* TLesniPlosnyPrvek::GetEVL_KODmn()
{
    return static_cast<TNasobny_LongIntMN*>(PodrizenaMnozina(FEVL_KODmn, TNasobny_LongIntMN::StaticClass()));
}

TNasobny_LongIntMN* TLesniPlosnyPrvek::GetNPP_KODmn()
{
    return static_cast<TNasobny_LongIntMN*>(PodrizenaMnozina(FNPP_KODmn, TNasobny_LongIntMN::StaticClass()));
}

TNasobny_LongIntMN* TLesniPlosnyPrvek::GetNPR_KODmn()
{
    return static_cast<TNasobny_LongIntMN*>(PodrizenaMnozina(FNPR_KODmn, TNasobny_LongIntMN::StaticClass()));
}

LHP_IMPLEMENT_CLASS(TPorostniSkupina, TLesniPlosnyPrvek, kJednotka, &TPorostniSkupina::DeclareProperties)

TPorostniSkupina::TPorostniSkupina()
{
    // Every new group starts with FPlocha at 1.0.
    FPlocha = 1.0;
}

TEtazMN* TPorostniSkupina::GetEtazMN()
{
    return static_cast<TEtazMN*>(PodrizenaMnozina(FEtazMN, TEtazMN::StaticClass()));
}

TEtazMN* TPorostniSkupina::GetSmazanyEtazMN()
{
    return static_cast<TEtazMN*>(MnozinaSmazanych(FSmazanyEtazMN, TEtazMN::StaticClass()));
}

TCastParcelyMN* TPorostniSkupina::GetCastParcelyMN()
{
    return static_cast<TCastParcelyMN*>(PodrizenaMnozina(FCastParcelyMN, TCastParcelyMN::StaticClass()));
}

LHP_IMPLEMENT_CLASS(TCastParcely, TLesniPlosnyPrvek, kJednotka, &TCastParcely::DeclareProperties)
LHP_IMPLEMENT_CLASS(TLesniPlosnyNeporostniPrvek, TLesniPlosnyPrvek, kJednotka, &TLesniPlosnyNeporostniPrvek::DeclareProperties)

TCastParcelyMN* TLesniPlosnyNeporostniPrvek::GetCastParcelyMN()
{
    return static_cast<TCastParcelyMN*>(PodrizenaMnozina(FCastParcelyMN, TCastParcelyMN::StaticClass()));
}

LHP_IMPLEMENT_CLASS(TBezlesi, TLesniPlosnyNeporostniPrvek, kJednotka, &TBezlesi::DeclareProperties)
LHP_IMPLEMENT_CLASS(TJinyPozemek, TLesniPlosnyNeporostniPrvek, kJednotka, &TJinyPozemek::DeclareProperties)
LHP_IMPLEMENT_CLASS(TOstatni, TLesniPlosnyNeporostniPrvek, kJednotka, &TOstatni::DeclareProperties)

// ---- TEtaz ----

LHP_IMPLEMENT_CLASS(TEtaz, TLesniPrvek, kJednotka, &TEtaz::DeclareProperties)

void TEtaz::Destroy()
{
    // The gathered register rows belong to the unit's register: freeing the
    // set only detaches them.
    FreeAndNil(FRadekLHEvidenceMN);
    // The own set is freed before the inherited Destroy runs.
    inherited::Destroy();
}

TDrevinaMN* TEtaz::GetDrevinaMN()
{
    // Adopts differently from PodrizenaMnozina: any TDrevinaMN qualifies, subclasses included, but
    // only with the name TDREVINAMN in any case, and the first such child is taken even when there
    // are more.
    if (auto* m = Cti<TDrevinaMN>(FDrevinaMN))
        return m;
    // The species rows of a storey loaded from an object file: the first
    // child of that name that no field holds yet.
    const int32_t n = GetCount();
    for (int32_t i = 0; i < n; ++i) {
        TElement* e = Get(i);
        auto* m = dynamic_cast<TDrevinaMN*>(e);
        if (m && !JeDrzenaMnozina(m)
            && e->GetName().toUpper() == QStringLiteral("TDREVINAMN")) {
            // An adopted child is recorded but not added again, since it already is a child.
            DrzMnozinu(FDrevinaMN, m);
            return m;
        }
    }
    auto* m = new TDrevinaMN;
    DrzMnozinu(FDrevinaMN, m);
    AddElement(m);
    return m;
}

TDrevinaMN* TEtaz::GetSmazanyDrevinaMN()
{
    return static_cast<TDrevinaMN*>(MnozinaSmazanych(FSmazanyDrevinaMN, TDrevinaMN::StaticClass()));
}

TZalesneniMN* TEtaz::GetZalesneniMN()
{
    return static_cast<TZalesneniMN*>(PodrizenaMnozina(FZalesneniMN, TZalesneniMN::StaticClass()));
}

TZalesneniMN* TEtaz::GetSmazanyZalesneniMN()
{
    return static_cast<TZalesneniMN*>(MnozinaSmazanych(FSmazanyZalesneniMN, TZalesneniMN::StaticClass()));
}

QString TEtaz::KlicEvidence()
{
    // Each part comes from the nearest owner of that class. A missing owner contributes 0 for the
    // number or empty text, so a storey outside a TOddeleni still gets a key. FODD is padded on
    // the left to width 4 with '-' before FDIL, FPOR, FPSK and FETAZ are appended.
    auto* odd = static_cast<TOddeleni*>(OwnerTypu(TOddeleni::StaticClass()));
    auto* dil = static_cast<TDilec*>(OwnerTypu(TDilec::StaticClass()));
    auto* por = static_cast<TPorost*>(OwnerTypu(TPorost::StaticClass()));
    auto* psk = static_cast<TPorostniSkupina*>(OwnerTypu(TPorostniSkupina::StaticClass()));
    return DoplnZleva(QString::number(odd ? odd->FODD : 0), 4, QLatin1Char('-'))
           + (dil ? dil->FDIL : QString()) + (por ? por->FPOR : QString())
           + (psk ? psk->FPSK : QString()) + FETAZ;
}

TRadekLHEvidenceMN* TEtaz::GetRadekLHEvidenceMN()
{
    // Built once and cached in FRadekLHEvidenceMN, which Destroy frees; later changes to the key
    // or to the unit's register do not rebuild it.
    if (FRadekLHEvidenceMN)
        return FRadekLHEvidenceMN;
    const QString klic = KlicEvidence();
    // Register rows are matched on this property against the key from KlicEvidence.
    const QString vlastnost = QStringLiteral("OddDilPorPskEtMinus");
    FRadekLHEvidenceMN = new TRadekLHEvidenceMN;
    // A unit without a register attached gives a storey without rows.
    auto* lhc = static_cast<TLHC*>(OwnerTypu(TLHC::StaticClass()));
    TRadekLHEvidenceMN* registr = lhc ? lhc->GetRadekLHEvidenceMN() : nullptr;
    if (registr)
        registr->VsechnyPrvkyPodleSetridenePropertyString(vlastnost, klic, FRadekLHEvidenceMN);
    FRadekLHEvidenceMN->NastavPoleAktualniho(nullptr);
    if (registr) {
        FRadekLHEvidenceMN->ciselVykonPodVykon = registr->ciselVykonPodVykon;
        TElement* aktualni = registr->GetAktualniPrvek();
        // The register's current row is carried over only when the register has rows and that
        // row's key equals the storey's after trimming, so the storey never points at another
        // storey's row.
        if (registr->GetCount() > 0 && aktualni
            && TrimText(aktualni->GetPropertyStringByName(vlastnost)) == TrimText(klic))
            FRadekLHEvidenceMN->SetAktualniPrvek(aktualni);
    }
    return FRadekLHEvidenceMN;
}

// ---- TDrevina and the rows ----

LHP_IMPLEMENT_CLASS(TDrevina, TLesniPrvek, kJednotka, &TDrevina::DeclareProperties)

TPoskozeniMN* TDrevina::GetPoskozeniMN()
{
    return static_cast<TPoskozeniMN*>(PodrizenaMnozina(FPoskozeniMN, TPoskozeniMN::StaticClass()));
}

TPoskozeniMN* TDrevina::GetSmazanyPoskozeniMN()
{
    return static_cast<TPoskozeniMN*>(MnozinaSmazanych(FSmazanyPoskozeniMN, TPoskozeniMN::StaticClass()));
}

TPoskozeni* TDrevina::GetPoskozeni()
{
    // Goes through GetPoskozeniMN, so the set exists before GetPoskozeni is asked of it.
    return GetPoskozeniMN()->GetPoskozeni();
}

LHP_IMPLEMENT_CLASS(TZalesneni, TLesniPrvek, kJednotka, &TZalesneni::DeclareProperties)
LHP_IMPLEMENT_CLASS(TPoskozeni, TLesniPrvek, kJednotka, &TPoskozeni::DeclareProperties)
LHP_IMPLEMENT_CLASS(TKategorie1, TLesniPrvek, kJednotka, &TKategorie1::DeclareProperties)
LHP_IMPLEMENT_CLASS(TZvlSt, TLesniPrvek, kJednotka, &TZvlSt::DeclareProperties)
LHP_IMPLEMENT_CLASS(TOrg_Uroven, TLesniPrvek, kJednotka, &TOrg_Uroven::DeclareProperties)

LHP_IMPLEMENT_CLASS(TPorostniSkupinaMoje, TPorostniSkupina, kJednotka, nullptr)
LHP_IMPLEMENT_CLASS(TDilecMoje, TDilec, kJednotka, nullptr)
LHP_IMPLEMENT_CLASS(TPorostMoje, TPorost, kJednotka, nullptr)
LHP_IMPLEMENT_CLASS(TOddeleniMoje, TOddeleni, kJednotka, nullptr)
LHP_IMPLEMENT_CLASS(TLHCMoje, TLHC, kJednotka, nullptr)

// ---- registration ----

void RegisterLesOddClasses()
{
    // Only these classes are registered here: the Moje subclasses stand in for TPorostniSkupina,
    // TDilec, TPorost, TOddeleni and TLHC.
    RegisterKruvoClass(TEtaz::StaticClass());
    RegisterKruvoClass(TDrevina::StaticClass());
    RegisterKruvoClass(TDrevinaMN::StaticClass());
    RegisterKruvoClass(TPoskozeni::StaticClass());
    RegisterKruvoClass(TZalesneniMN::StaticClass());
    RegisterKruvoClass(TZalesneni::StaticClass());
    RegisterKruvoClass(TPorostniSkupinaMoje::StaticClass());
    RegisterKruvoClass(TZvlSt::StaticClass());
    RegisterKruvoClass(TKategorie1::StaticClass());
    RegisterKruvoClass(TDilecMoje::StaticClass());
    RegisterKruvoClass(TPorostMoje::StaticClass());
    RegisterKruvoClass(TOddeleniMoje::StaticClass());
    RegisterKruvoClass(TLHCMoje::StaticClass());
    RegisterKruvoClass(TBezlesi::StaticClass());
    RegisterKruvoClass(TJinyPozemek::StaticClass());
    RegisterKruvoClass(TOstatni::StaticClass());
}
