// Stand-group measures: the group's view of its storeys' measure areas and
// the loading of measures delivered per group (the harvest map, the
// intervention records keyed by the map's hatch code) into the storeys,
// with the refusals where the target storey is not clear; the simple
// proposals of a storey's measures, the compartment-wide deletions, the
// counts and checks of measures, and the sign of a stand group by the
// national-park framework rules.
//
// A refusal is a plain message; the storeys then stay as they were.
// "round" is to the nearest integer with halves to even.
#include "model/E_LesOdd.h"
#include "model/E_LesOddPrvky.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/KodPopis.h"
#include "forest_base/VelanRSH.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

#include <algorithm>

namespace {

// Narrows the rounded value to 32 bits; for example 62.5 gives 62 and 63.5 gives 64.
int32_t Zaokrouhli(long double x)
{
    return static_cast<int32_t>(lhp::RoundHalfEven(x));
}

// Returns the group's storeys in set order. Every per-storey walk in this file uses this order, so
// "first" and "earliest" below refer to it.
std::vector<TEtaz*> Etaze(TPorostniSkupina* s) { return PrvkySady<TEtaz>(s->GetEtazMN()); }


// The group's full designation is placed between a fixed prefix and the text. Each caller's text
// therefore starts with a space so that it reads on from the designation.
void Hlaseni(TPorostniSkupina* s, const char* text)
{
    lhp::UI().ShowMessage(QStringLiteral(" Ve skupině ") + s->GetCeleOznaceni() + QString::fromUtf8(text));
}

template <class F>
long double SectiEtaze(TPorostniSkupina* s, F hodnota)
{
    // The sum is kept in long double. An empty group sums to 0, which every caller treats as "no
    // area".
    long double r = 0;
    for (TEtaz* e : Etaze(s))
        r += hodnota(e);
    return r;
}

// The measure of the one storey that has it loads the group's value; none or
// several storeys with it is a refusal.
void NactiDoJedineEtaze(TPorostniSkupina* s, double x, double TEtaz::*plocha, const char* nenalezeno,
                        const char* viceEtazi, void (TEtaz::*potom)())
{
    // The sum is checked before any storey is counted. A group whose storeys all have no area of
    // this kind therefore gets the not-found text rather than a count.
    if (SectiEtaze(s, [&](TEtaz* e) { return e->*plocha; }) <= 0.001) {
        Hlaseni(s, nenalezeno);
        return;
    }
    // cil keeps the first storey above the threshold while pocet counts all of them. For areas
    // 0.4, 0 and 0.2, cil is the first storey and pocet is 2.
    TEtaz* cil = nullptr;
    int pocet = 0;
    for (TEtaz* e : Etaze(s))
        if (e->*plocha > 0.001) {
            cil = cil ? cil : e;
            ++pocet;
        }
    // The refusal comes before any write, so with two or more qualifying storeys every storey
    // keeps its old value.
    if (pocet > 1) {
        Hlaseni(s, viceEtazi);
        return;
    }
    // A sum made only of values of 0.001 or less leaves no storey to load.
    if (!cil)
        return;
    // Only the chosen storey's field is overwritten. When potom is given, it then runs on that
    // same storey.
    cil->*plocha = x;
    if (potom)
        (cil->*potom)();
}

// Hatch codes of the harvest map and the intervention area each selects:
// 0 TO_P_P0135, 1 TV_P_P0135, 2 PRO_P_P0135, 3 TV_PRO_P_P0135,
// 4 PomRek_DomVyst_P0135.
struct SrafaZasahu {
    // od and po bound an inclusive range of FSRAFA values; plocha is an index into kPlochyP0135.
    int32_t od;
    int32_t po;
    int plocha;
};
// PlochaDleSrafy scans this table in order and takes the first match. No two ranges here overlap,
// so the order of the rows does not change which row is picked.
constexpr SrafaZasahu kSrafy[] = {
    {1, 1, 0},         {31002, 31003, 0}, {31005, 31005, 0}, {31020, 31020, 0}, {31030, 31030, 0},
    {31050, 31054, 0}, {31102, 31103, 0}, {31105, 31105, 0}, {31107, 31107, 0}, {31112, 31115, 0},
    {31202, 31203, 0}, {31205, 31205, 0}, {31006, 31006, 1}, {31106, 31106, 1}, {31109, 31109, 1},
    {31004, 31004, 2}, {31014, 31014, 2}, {31041, 31041, 2}, {31104, 31104, 2}, {31110, 31110, 2},
    {31046, 31046, 3}, {31108, 31108, 4}, {31320, 31320, 4}, {31330, 31330, 4}, {31350, 31350, 4},
};
// The position of each member must match the index numbers in the table comment, because kSrafy
// selects an area by its position here. Nuluj_P0135 also walks this array to zero all five areas.
constexpr double TPorostniSkupina::*kPlochyP0135[] = {
    &TPorostniSkupina::FTO_P_P0135, &TPorostniSkupina::FTV_P_P0135, &TPorostniSkupina::FPRO_P_P0135,
    &TPorostniSkupina::FTV_PRO_P_P0135, &TPorostniSkupina::FPomRek_DomVyst_P0135};

// FSRAFA 31052 lies in 31050..31054, which has index 0, so FTO_P_P0135 is returned. FSRAFA 31011
// matches no range and gives nullptr. The getter then reads that as 0 and both setters skip the
// write.
double* PlochaDleSrafy(TPorostniSkupina* s)
{
    for (const SrafaZasahu& r : kSrafy)
        if (s->FSRAFA >= r.od && s->FSRAFA <= r.po)
            return &(s->*kPlochyP0135[r.plocha]);
    return nullptr;
}

// round(x * q) / 100
double Procentem(double x, double q)
{
    // x is an area and q a percent. With x = 3.25 and q = 50, the product 162.5 rounds to the even
    // 162, which gives 1.62.
    return static_cast<double>(Zaokrouhli(static_cast<long double>(x) * q) / 100.0L);
}

}  // namespace

// ---- the group's measure areas ----

double TPorostniSkupina::GetSkup_TO_P()
{
    // Sums FTO_P over the storeys and narrows to double once, after the sum.
    return static_cast<double>(SectiEtaze(this, [](TEtaz* e) { return e->FTO_P; }));
}

double TPorostniSkupina::GetSkup_TV_P()
{
    return static_cast<double>(SectiEtaze(this, [](TEtaz* e) { return e->FTV_P; }));
}

double TPorostniSkupina::GetSkup_PRO_P()
{
    return static_cast<double>(SectiEtaze(this, [](TEtaz* e) { return e->FPRO_P; }));
}

double TPorostniSkupina::GetSkup_TV_PRO_P()
{
    // Adds each storey's TV and PRO areas. The cast makes that addition in long double before it
    // joins the sum.
    return static_cast<double>(SectiEtaze(this, [](TEtaz* e) { return e->FTV_P + static_cast<long double>(e->FPRO_P); }));
}

void TPorostniSkupina::SetSkup_TO_P(double x)
{
    const std::vector<TEtaz*> etaze = Etaze(this);
    // When some storey already carries TO area, every such storey is loaded with x. Otherwise the
    // oldest storey takes it.
    if (GetSkup_TO_P() > 0.001) {
        TEtaz* cil = nullptr;
        for (TEtaz* e : etaze) {
            if (e->FTO_P <= 0.001)
                continue;
            // The first qualifying storey is only remembered here and is loaded after the loop.
            // Each further storey shows the message once. With three qualifying storeys there are
            // two messages, and the two later storeys get FTO_P and DR_TOPodlePlochy but not
            // SetTO_P_ZAL.
            if (!cil) {
                cil = e;
                continue;
            }
            Hlaseni(this, " je mytní těžba ve více etážích. Bude načtena do všech etáží, kde je nenulová plocha TO.");
            e->FTO_P = x;
            e->DR_TOPodlePlochy();
        }
        // A sum made only of values of 0.001 or less leaves no storey to load.
        if (cil) {
            // Only this storey also has SetTO_P_ZAL called with x.
            cil->SetTO_P_ZAL(x);
            cil->FTO_P = x;
            cil->DR_TOPodlePlochy();
        }
    } else if (!etaze.empty()) {
        // The strict comparison keeps the earliest storey among those of equal FVEK. An empty
        // group skips this branch, so nothing is written.
        TEtaz* nejstarsi = etaze.front();
        for (TEtaz* e : etaze)
            if (e->FVEK > nejstarsi->FVEK)
                nejstarsi = e;
        nejstarsi->FTO_P = x;
        nejstarsi->SetTO_P_ZAL(x);
        nejstarsi->DR_TOPodlePlochy();
    }
}

void TPorostniSkupina::SetSkup_TV_P(double x)
{
    // TV loads into the single storey that has TV area. DR_TVPodlePlochy then runs on that storey.
    NactiDoJedineEtaze(this, x, &TEtaz::FTV_P, " neni v Roda předmýtní těžba. Ale v těžební mapě je.",
                       " je předmýtní těžba ve více etážích. To neumím načíst.", &TEtaz::DR_TVPodlePlochy);
}

void TPorostniSkupina::SetSkup_PRO_P(double x)
{
    // PRO uses the same single-storey rule but passes no follow-up member.
    NactiDoJedineEtaze(this, x, &TEtaz::FPRO_P, " neni v Roda prořezávka. Ale v těžební mapě je.",
                       " je prořezávka ve více etážích. To neumím načíst.", nullptr);
}

// The value is ignored. Each call only shows the refusal and leaves the storeys unchanged.
void TPorostniSkupina::SetSkup_TV_PRO_P(double)
{
    Hlaseni(this, " je kombinovaný zásah prořezávka - probírka. To neumím načíst.");
}

void TPorostniSkupina::SetSkup_PomRek_DomVyst(double)
{
    // Ignores its value in the same way, giving only the refusal.
    Hlaseni(this, " je pomístná rekonstrukce nebo domýcení výstavků. To neumím načíst.");
}

// ---- intervention areas ----

double TPorostniSkupina::GetPl_Zasahu_P0135()
{
    const double* p = PlochaDleSrafy(this);
    // A hatch code outside every range reads as an area of 0.
    return p ? *p : 0;
}

void TPorostniSkupina::SetPl_Zasahu_P0135(double x)
{
    if (double* p = PlochaDleSrafy(this))
        *p = x;
}

void TPorostniSkupina::SetPripocti_Pl_P0135(double x)
{
    // Adds to the area rather than replacing it, so repeated calls accumulate on the area that the
    // hatch code selects.
    if (double* p = PlochaDleSrafy(this))
        *p += x;
}

void TPorostniSkupina::VlozPlochyZasahu_P0135()
{
    // A percent below 0.001 (zero, unset or negative) is replaced by 100 and stored back into the
    // field.
    if (FProc_P0135 < 0.001)
        FProc_P0135 = 100;
    const double q = FProc_P0135;
    // TO is loaded whenever its delivered area is positive. The other kinds are loaded only when
    // ShodaNaDesetinna(3, ...) finds no match between the unscaled delivered area and the group's
    // current sum; the value actually loaded is the one scaled by q.
    if (FTO_P_P0135 > 0.001)
        SetSkup_TO_P(Procentem(FTO_P_P0135, q));
    if (FTV_P_P0135 > 0.001 && !ShodaNaDesetinna(3, FTV_P_P0135, GetSkup_TV_P()))
        SetSkup_TV_P(Procentem(FTV_P_P0135, q));
    if (FPRO_P_P0135 > 0.001 && !ShodaNaDesetinna(3, FPRO_P_P0135, GetSkup_PRO_P()))
        SetSkup_PRO_P(Procentem(FPRO_P_P0135, q));
    if (FTV_PRO_P_P0135 > 0.001 && !ShodaNaDesetinna(3, FTV_PRO_P_P0135, GetSkup_TV_PRO_P()))
        SetSkup_TV_PRO_P(Procentem(FTV_PRO_P_P0135, q));
    // This kind always ends in a refusal, so only the message results.
    if (FPomRek_DomVyst_P0135 > 0.001)
        SetSkup_PomRek_DomVyst(Procentem(FPomRek_DomVyst_P0135, q));
}

void TPorostniSkupina::vlozKubikyTO_P0135()
{
    // The TStrazOdkorneni object lives for the whole loop, as it does around the stock
    // computations.
    TStrazOdkorneni bezKury(false);
    // A percent below 0.001 becomes 100 and is stored back, which keeps the volumes unchanged.
    if (FProcTO_P0135 < 0.001)
        FProcTO_P0135 = 100;
    for (TEtaz* e : Etaze(this))
        for (TDrevina* d : PrvkySady<TDrevina>(e->GetDrevinaMN()))
            d->SetDR_TO(Zaokrouhli(static_cast<long double>(d->GetDR_TO()) * FProcTO_P0135 / 100));
}

void TPorostniSkupina::Nuluj_P0135()
{
    // Zeroes all five delivered areas. FProc_P0135 and FProcTO_P0135 are left as they are.
    for (double TPorostniSkupina::*p : kPlochyP0135)
        this->*p = 0;
}

// ---- storey proposals, urgencies and checks ----

void TEtaz::navrhniProrezavku1()
{
    // Proposes a PRO over the whole storey area, with urgency text "1" and a count of 1.
    FPRO_P = FETAZ_PS;
    FPRO_NAL = QStringLiteral("1");
    FPRO_POC = 1;
}

void TEtaz::navrhniProbirku1()
{
    // The TV area is the storey area less its TO area. For example, 2.0 less 0.5 gives 1.5.
    FTV_P = FETAZ_PS - FTO_P;
    FTV_NAL = QStringLiteral("1");
    FTV_POC = 1;
}

void TEtaz::navrhniProrezavkuDlePHS1()
{
    // Proposes only when the storey's PHS intervention reads exactly "p1".
    if (GetzasahDlePHS() == QLatin1String("p1"))
        navrhniProrezavku1();
}

// An urgency text that is not a number reads its digits rather than failing
// a whole computation.
int32_t TEtaz::GetPRO_NALi()
{
    // Removes spaces before TextNaCislo reads the text.
    return TextNaCislo(OdstranMezery(FPRO_NAL));
}

int32_t TEtaz::GetTV_NALi()
{
    return TextNaCislo(OdstranMezery(FTV_NAL));
}

namespace {

bool ExistujeJedina(TEtaz* e, bool TDrevina::*priznak, const char* plocha)
{
    bool nalezena = false;
    for (TDrevina* d : PrvkySady<TDrevina>(e->GetDrevinaMN())) {
        if (!(d->*priznak))
            continue;
        // Each flagged row after the first shows one warning, so three flagged rows give two
        // warnings. The result is still true.
        if (nalezena)
            lhp::UI().ShowMessage(QStringLiteral("Pozor v etáži \"") + e->GetCeleOznaceni() + QStringLiteral("\" je ") +
                                  QLatin1String(plocha) + QStringLiteral(" zapsána u dvou dřevin"));
        nalezena = true;
    }
    // True when at least one species row has the flag, and false for a storey with no flagged
    // rows.
    return nalezena;
}

}  // namespace

bool TEtaz::GetExistujeJedinaProTO_P()
{
    return ExistujeJedina(this, &TDrevina::FJedinaProTO_P, "TO_P");
}

bool TEtaz::GetExistujeJedinaProTV_P()
{
    return ExistujeJedina(this, &TDrevina::FJedinaProTV_P, "TV_P");
}

// ---- stands and compartments ----

void TPorost::smazCisloTel()
{
    // Empties the GetNasobny_VlastnikMN set of every element in each of the stand's four element
    // sets.
    for (TLesniPlosnyPrvek* p : PrvkySady<TLesniPlosnyPrvek>(GetPorostniSkupinaMN()))
        p->GetNasobny_VlastnikMN()->SmazVsechnyPrvkyVMnozine();
    for (TLesniPlosnyPrvek* p : PrvkySady<TLesniPlosnyPrvek>(GetBezlesiMN()))
        p->GetNasobny_VlastnikMN()->SmazVsechnyPrvkyVMnozine();
    for (TLesniPlosnyPrvek* p : PrvkySady<TLesniPlosnyPrvek>(GetJinyPozemekMN()))
        p->GetNasobny_VlastnikMN()->SmazVsechnyPrvkyVMnozine();
    for (TLesniPlosnyPrvek* p : PrvkySady<TLesniPlosnyPrvek>(GetOstatniMN()))
        p->GetNasobny_VlastnikMN()->SmazVsechnyPrvkyVMnozine();
}

int32_t TPorost::GetPocetSkupinBezlaJPaOst()
{
    // Counts the elements of all four sets together.
    return GetPorostniSkupinaMN()->GetCount() + GetBezlesiMN()->GetCount() + GetJinyPozemekMN()->GetCount() +
           GetOstatniMN()->GetCount();
}

int32_t TPorost::GetNejvyssiPocetzBzlJPOst()
{
    // Takes the largest count of the three sets other than the groups. With counts 2, 0 and 5 it
    // returns 5.
    return std::max({GetBezlesiMN()->GetCount(), GetJinyPozemekMN()->GetCount(), GetOstatniMN()->GetCount()});
}

namespace {

std::vector<TPorost*> PorostyOddeleni(TOddeleni* odd)
{
    std::vector<TPorost*> r;
    // A compartment without a dilec set gives an empty list. Otherwise the list holds stands in
    // dilec order, then in each dilec's stand order.
    if (TDilecMN* dilce = odd->GetDilecMN())
        for (TDilec* dilec : PrvkySady<TDilec>(dilce))
            for (TPorost* p : PrvkySady<TPorost>(dilec->GetPorostMN()))
                r.push_back(p);
    return r;
}

template <class F>
void ProKazdouSkupinu(TOddeleni* odd, F f)
{
    for (TPorost* p : PorostyOddeleni(odd))
        for (TPorostniSkupina* s : PrvkySady<TPorostniSkupina>(p->GetPorostniSkupinaMN()))
            f(s);
}

template <class F>
void ProKazdouEtaz(TOddeleni* odd, F f)
{
    // Visits every storey of every group, in the order used by ProKazdouSkupinu.
    ProKazdouSkupinu(odd, [&](TPorostniSkupina* s) {
        for (TEtaz* e : Etaze(s))
            f(e);
    });
}

}  // namespace

void TOddeleni::VlozPlochyZasahu_P0135()
{
    // For each group the areas are loaded first, and the TO volumes are then scaled by
    // FProcTO_P0135. The TO loads therefore run DR_TOPodlePlochy before the scaling.
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        s->VlozPlochyZasahu_P0135();
        s->vlozKubikyTO_P0135();
    });
}

void TOddeleni::Nuluj_P0135()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) { s->Nuluj_P0135(); });
}

void TOddeleni::SmazVsechnyZasahy()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // Cancels all four measure kinds on each storey of the compartment.
        e->ZrusProrezavku();
        e->ZrusProbirku();
        e->ZrusTezbu();
        e->ZrusZalesneni();
    });
}

void TOddeleni::ZrusZalesneniATezby()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // Cancels only felling and afforestation, and leaves PRO and TV as they are.
        e->ZrusTezbu();
        e->ZrusZalesneni();
    });
}

void TOddeleni::smazCisloTel()
{
    for (TPorost* p : PorostyOddeleni(this))
        p->smazCisloTel();
}

// ---- sign of the group by the national-park framework rules ----

QString TPorostniSkupina::PrvniMistoPSKDleRadkuVelanRSH(TVelanRSH* radek)
{
    // Accumulates area per species code for this one call. The set is owned locally and released
    // on each return.
    Owned<TKodPlochaZASTMN> kody(new TKodPlochaZASTMN);
    auto najdi = [&](const QString& kod) -> TKodPlochaZAST* {
        for (TKodPlochaZAST* k : PrvkySady<TKodPlochaZAST>(kody.get()))
            if (k->FKod == kod)
                return k;
        return nullptr;
    };
    for (TEtaz* e : Etaze(this)) {
        for (TDrevina* d : PrvkySady<TDrevina>(e->GetDrevinaMN())) {
            // Codes are compared after trimming, so a code with trailing spaces merges with the
            // same code without them.
            const QString kod = d->FDR_ZKR.trimmed();
            TKodPlochaZAST* k = najdi(kod);
            if (!k) {
                // This is tested only when a code is first seen. A row with FGEN_KLAS "D" returns
                // "4" at once, before the rule row is reset.
                if (d->FGEN_KLAS.trimmed() == QLatin1String("D"))
                    return QStringLiteral("4");
                k = new TKodPlochaZAST;
                k->FKod = kod;
                kody->AddElement(k);
            }
            // The row's share of the storey area. For example, FZAST 40 on a storey of 2.5 adds
            // 1.0 to the code's area.
            k->FPlocha += d->FZAST * e->FETAZ_PS / 100;
        }
    }
    double celkem = 0;
    for (TKodPlochaZAST* k : PrvkySady<TKodPlochaZAST>(kody.get()))
        celkem += k->FPlocha;
    // Resets the row's presence marks before the codes are classified into it.
    radek->VynulujJePritomnaVeSK();
    bool doprovodna = false;
    for (TKodPlochaZAST* k : PrvkySady<TKodPlochaZAST>(kody.get())) {
        // A group of no area offers its species with no share.
        k->FZastPl = celkem > 0 ? k->FPlocha / celkem * 100 : 0;
        radek->ZaradDoHL_DR(k->FKod, k->FZastPl);
        // Set when any code of the group satisfies JeV_DR on the rule row.
        doprovodna = doprovodna || radek->JeV_DR(k->FKod);
    }
    // The sign "1" needs both conditions. Otherwise "2" or "3" is chosen by
    // VsechnyHlDrBylyPritomny50 alone.
    if (radek->VsechnyHlDrBylyPritomny75() && doprovodna)
        return QStringLiteral("1");
    if (radek->VsechnyHlDrBylyPritomny50())
        return QStringLiteral("2");
    return QStringLiteral("3");
}

QString TPorostniSkupina::PrvniMistoPSKDleVelanRSH()
{
    auto* kruvo = dynamic_cast<TCiselKruvo*>(GetciselKruvoOwnEnt());
    TVelanRSHMN* pravidla = kruvo ? kruvo->VelanRSHMN() : nullptr;
    TVelanRSH* radek = pravidla ? pravidla->NajdiVhodnyRadek(FCIL_HS, FLT, TextNaCislo(FTypManag)) : nullptr;
    // A missing TCiselKruvo, rule set or suitable row all end in the same message and the sign
    // "0".
    if (!radek) {
        lhp::UI().ShowMessage(QStringLiteral("nenasel Radek RSH"));
        return QStringLiteral("0");
    }
    return PrvniMistoPSKDleRadkuVelanRSH(radek);
}

void TPorostniSkupina::PrvniMistoPSKDleVelanDoPozn()
{
    // Stores the sign in FTxtNepis under the key, followed by a semicolon. For example, "abc"
    // becomes "ZnakPSKDleVelan=2;abc".
    static const QString kKlic = QStringLiteral("ZnakPSKDleVelan=");
    const QString znak = PrvniMistoPSKDleVelanRSH();
    const int32_t i = FTxtNepis.indexOf(kKlic);
    if (i < 0) {
        FTxtNepis = kKlic + znak + QLatin1Char(';') + FTxtNepis;
        return;
    }
    // Replaces only the part after the key up to its semicolon. For example,
    // "x;ZnakPSKDleVelan=1;y" becomes "x;ZnakPSKDleVelan=3;y".
    const QString zbytek = FTxtNepis.mid(i + kKlic.size());
    const int32_t strednik = zbytek.indexOf(QLatin1Char(';'));
    FTxtNepis = FTxtNepis.left(i) + kKlic + znak + QLatin1Char(';') + (strednik >= 0 ? zbytek.mid(strednik + 1) : zbytek);
}
