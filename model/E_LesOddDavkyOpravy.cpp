// Whole-compartment repairs: replaced and shortened texts and codes, the
// natural forest region of listed compartments, designations of stands and
// sub-compartments rebuilt from each other, cadastral and office codes from
// conversion tables, values taken from the management-set code list,
// regeneration data of storeys, clean-ups of plans imported for particular
// customers, and the largest count of protection print lines.
#include "model/E_LesOdd.h"
#include "model/PruchodOddeleni.h"

#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/TMujTFDQueryTTable.h"
#include "framework/LetterRoutines.h"
#include "framework/NumberRoutines.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

#include <algorithm>
#include <limits>

namespace {

// The compartments (both ends included) whose stands lie in natural forest
// region 10.
struct TUsekOddeleni {
    // Lower and upper compartment numbers of one range, both included; in every row of the table
    // below, od is not above az.
    int32_t od;
    int32_t az;
};
// The first range starts at the smallest int32_t, so every compartment number up to 275 matches,
// zero and negative ones too. 705 matches {705, 705}, while 706 matches no range.
constexpr TUsekOddeleni kOddeleniOblasti10[] = {
    {std::numeric_limits<int32_t>::min(), 275},
    {430, 431},
    {520, 523},
    {539, 543},
    {600, 633},
    {705, 705},
    {707, 728},
    {815, 839},
};
constexpr const char* kOblast10 = "10";

// Every stand group, non-stocked, other-land and other-area row of every
// stand, in this order per stand.
template <class F>
void ProKazdyPlosnyPrvek(TOddeleni* odd, F&& f)
{
    ProKazdyPorost(odd, [&](TPorost* p) {
        ProSkupinyBezlesiJinePozemky(p, f);
        ProKazdyPrvek<TLesniPlosnyPrvek>(p->GetOstatniMN(), f);
    });
}

// One new sub-compartment per stand of the first sub-compartment, named
// after the stand in capitals and holding it; the first sub-compartment is
// destroyed then. The stands sit in both sets until then, so that each
// outlives the first sub-compartment in its new one.
void DilceDlePorostu(TOddeleni* odd)
{
    TDilecMN* dilce = odd->GetDilecMN();
    // A compartment without sub-compartments is left unchanged.
    if (!dilce || dilce->GetCount() == 0)
        return;
    auto* prvni = dynamic_cast<TDilec*>(dilce->Get(0));
    if (!prvni)
        return;
    // The walk runs over the first sub-compartment's stand set, not over dilce, so appending new
    // sub-compartments does not disturb it. Sub-compartments after the first are neither read nor
    // changed.
    ProKazdyPrvek<TPorost>(prvni->GetPorostMN(), [&](TPorost* p) {
        auto* novy = new TDilec;
        novy->SetDIL(p->FPOR.toUpper());
        dilce->AddElement(novy);
        novy->GetPorostMN()->AddElement(p);
    });
    // The first sub-compartment is destroyed even when it had no stands, and then nothing replaces
    // it.
    dilce->FreeElement(prvni);
}

}  // namespace

// ---- texts and codes ----

void TOddeleni::NahrazeniTextu(const QString& nahrazovany, const QString& cimNahradit)
{
    // Only the stand text and each group's text are rewritten; the texts of other elements are not
    // touched.
    ProKazdyPorost(this, [&](TPorost* p) {
        p->SetPOR_TEXT_Vse(NahradText(p->GetPOR_TEXT_Vse(), nahrazovany, cimNahradit));
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            s->FPSK_TEXT = NahradText(s->FPSK_TEXT, nahrazovany, cimNahradit);
        });
    });
}

void TOddeleni::MajitelNa9Mist()
{
    ProKazdyPorost(this, [](TPorost* p) {
        // Longer codes keep their first nine characters ("1234567890" gives "123456789"); shorter
        // ones stay as they are.
        if (p->FMAJ_KOD.size() > 9)
            p->FMAJ_KOD = p->FMAJ_KOD.left(9);
    });
}

void TOddeleni::UpravORG_UROVEN3NaJednoMisto()
{
    ProKazdyPorost(this, [](TPorost* p) {
        // Only the last digit of the number is kept: "23" becomes 3 and is stored as "3".
        p->SetORG_UROVEN3(QString::number(TextNaCislo(p->GetORG_UROVEN3()) % 10));
    });
}

void TOddeleni::opravLesniOblastDleOddeleni()
{
    // With FODD 620, the range {600, 633} matches and every stand gets region "10"; with FODD 300,
    // no range matches and the stands keep their region.
    const bool vOblasti =
        std::any_of(std::begin(kOddeleniOblasti10), std::end(kOddeleniOblasti10),
                    [&](const TUsekOddeleni& u) { return FODD >= u.od && FODD <= u.az; });
    if (!vOblasti)
        return;
    ProKazdyPorost(this, [](TPorost* p) { p->SetLES_OBL(QLatin1String(kOblast10)); });
}

// ---- stands and sub-compartments ----

void TOddeleni::PorostyDleDilcu()
{
    ProKazdyPorost(this, [](TPorost* p) {
        // A stand without an owning sub-compartment keeps its designation. Stands in the same
        // sub-compartment all get the same lower-case designation.
        if (TDilec* d = p->OwnerDilec())
            p->SetPOR(d->FDIL.toLower());
    });
}

void TOddeleni::vytvorDilceDlePorostu()
{
    // Two or more sub-compartments only produce the message. With one sub-compartment the split
    // proceeds, and with none the helper returns.
    if (GetDilecMN() && GetDilecMN()->GetCount() >= 2) {
        lhp::UI().ShowMessage(QStringLiteral("V oddeleni ") + QString::number(FODD) + QStringLiteral(" je vice dilcu"));
        return;
    }
    DilceDlePorostu(this);
}

void TOddeleni::doplnDilceKPorostum()
{
    // There is no count check here, so the first sub-compartment is split and any others stay as
    // they are.
    DilceDlePorostu(this);
}

// ---- cadastral and office codes ----

void TOddeleni::zmen9KUdle3q2002(TMujTFDQueryTTable tb2001ku3q852)
{
    // Each area element, other areas included, takes the code that the table gives for its stored
    // cadastral code.
    ProKazdyPlosnyPrvek(this, [&](TLesniPlosnyPrvek* e) { e->FKU_KOD = KATUZdleN_KATUZ(e->FKU_KOD, tb2001ku3q852); });
}

void TOddeleni::OpravKU9Na6aDoplnORP(TMujTFDQueryTTable Tb9_6Win, TMujTFDQueryTTable, TMujTFDQueryTTable tbObce,
                                     bool& OddVPoradku)
{
    // The municipality table is read at the row where the caller left it.
    OddVPoradku = true;
    ProKazdyPlosnyPrvek(this, [&](TLesniPlosnyPrvek* e) {
        int32_t identCis = 0;
        int32_t cisOrp = 0;
        // When a lookup fails, the flag is cleared and that element keeps its code and office. The
        // walk still goes on with the remaining elements.
        if (!NajdiKatastrDleKATUZ(e->FKU_KOD, Tb9_6Win, tbObce, identCis, cisOrp)) {
            OddVPoradku = false;
            return;
        }
        e->SetLES_URAD(cisOrp);
        // Only codes above 1000000 are replaced by the found identifier, for example 1234567.
        // Smaller codes keep their value but still get the office.
        if (e->FKU_KOD > 1000000)
            e->FKU_KOD = identCis;
    });
}

// ---- management sets ----

void TOddeleni::UpravHSdleKolvin()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        const QString navrh = e->GetHSdleKolvinNas();
        // The message shows the storey, its old set and the proposed one. The assignment on the
        // next line runs whether or not the two differ.
        if (e->FHS != navrh)
            lhp::UI().ShowMessage(e->GetCeleOznaceni() + QLatin1Char(' ') + e->FHS + QStringLiteral("  ") + navrh);
        e->FHS = navrh;
    });
}

void TOddeleni::Uprav_Obm_ObnD_PocObn_Kolvin()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        TCisHs* radek = RadekHS(e);
        // Without a matching code-list row, all three values become 0.
        e->FOBMYTI = radek ? radek->FOBMYTI : 0;
        e->FOBN_DOBA = radek ? radek->FOBN_DOBA : 0;
        e->FPOC_OBNOVY = radek ? radek->GetPOC_OBNOVY() : 0;
    });
}

void TOddeleni::UpravHosp_zp_dleHSKolvin()
{
    ProKazdouSkupinu(this, [](TPorostniSkupina* s) {
        auto* nejstarsi = dynamic_cast<TEtaz*>(s->GetEtazMN()->MaxPrvek(QStringLiteral("VEK")));
        // A group without storeys has no oldest storey, so only the message is shown and the group
        // keeps its management method.
        if (!nejstarsi) {
            lhp::UI().ShowMessage(QStringLiteral("V porostní skupině ") + s->GetCeleOznaceni()
                                  + QStringLiteral(" neumím nalézt hosp.způsob, etáž=nil"));
            return;
        }
        try {
            TCisHs* radek = RadekHS(nejstarsi);
            // A missing row sets 0. An exception from the lookup leaves FHOSP_ZP unchanged and is
            // reported instead.
            s->FHOSP_ZP = radek ? radek->FHOSP_ZP : 0;
        } catch (const Exception&) {
            lhp::UI().ShowMessage(QStringLiteral("V etáži ") + nejstarsi->GetCeleOznaceni()
                                  + QStringLiteral(" neumím nalézt hosp.způsob"));
        }
    });
}

// ---- regeneration data ----

void TOddeleni::OpravDuvodTez0Ml80LetNa4a6()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // Only storeys younger than 80 years with a felling area above 0.001 or a felling volume
        // above 0 are considered.
        if (e->FVEK >= 80 || !(e->FTO_P > 0.001 || e->GetEtaz_TO() > 0))
            return;
        const QString duvod = e->GetTO_DUVOD();
        // A reason other than empty or "0" is kept.
        if (!duvod.isEmpty() && duvod != QLatin1String("0"))
            return;
        // For example, age 70 with POC_OBNOVY 91 gives "4", and age 70 with POC_OBNOVY 60 gives
        // "6".
        e->FTO_DUVOD = e->FVEK < e->FPOC_OBNOVY ? QStringLiteral("4") : QStringLiteral("6");
    });
}

void TOddeleni::UpravPOC_OBNOVYna1()
{
    ProKazdouEtaz(this, [](TEtaz* e) {
        // 90 becomes 91 and 100 becomes 101; 0 and 95 stay as they are.
        if (e->FPOC_OBNOVY != 0 && e->FPOC_OBNOVY % 10 == 0)
            e->FPOC_OBNOVY += 1;
    });
}

// ---- clean-ups of imported plans ----

void TOddeleni::OpravBrusnicu()
{
    // Every sub-compartment gets "A", so several sub-compartments end up with the same
    // designation.
    ProKazdyDilec(this, [](TDilec* d) { d->SetDIL(QStringLiteral("A")); });
    ProKazdyPorost(this, [](TPorost* p) { p->SetPOR(p->FPOR.toLower()); });
    ProKazdouEtaz(this, [](TEtaz* e) {
        ProKazdyPrvek<TDrevina>(e->GetDrevinaMN(), [](TDrevina* d) {
            // Only the exact text "BOR" is replaced, by the three-character code with its trailing
            // space.
            if (d->FDR_ZKR == QLatin1String("BOR"))
                d->SetDR_ZKR(QStringLiteral("BO "));
        });
        ProKazdyNeboZnic<TDrevina>(e->GetDrevinaMN(), [](TDrevina* d) {
            return d->FDR_ZKR == QLatin1String("000") || d->FDR_ZKR == QLatin1String("???");
        });
        ProKazdyPrvek<TZalesneni>(e->GetZalesneniMN(), [](TZalesneni* z) {
            if (z->FZAL_DR == QLatin1String("BOR"))
                z->SetZAL_DR(QStringLiteral("BO "));
        });
        // Afforestation rows with an area below 0.001 are destroyed, which includes rows with area
        // 0.
        ProKazdyNeboZnic<TZalesneni>(e->GetZalesneniMN(), [](TZalesneni* z) { return z->FZAL_P < 0.001; });
    });
}

void TOddeleni::OpravTresnaku1()
{
    ProKazdyPorost(this, [](TPorost* p) {
        p->SetPOR(p->FPOR.toLower());
        // Hex codes become letters in the stand text and in each group text; designations other
        // than the lower-cased stand one are not changed.
        p->SetPOR_TEXT_Vse(PrevedHexKodyNaPismena(p->GetPOR_TEXT_Vse()));
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [](TPorostniSkupina* s) {
            s->FPSK_TEXT = PrevedHexKodyNaPismena(s->FPSK_TEXT);
        });
    });
}

void TOddeleni::OpravLipnika()
{
    const QChar rovnitko(QLatin1Char('='));
    ProKazdyPorost(this, [&](TPorost* p) {
        p->SetPOR(p->FPOR.toLower());
        // Every '=' is removed from the stand text and from the designations and texts of groups
        // and storeys.
        p->SetPOR_TEXT_Vse(OdstranZnak(p->GetPOR_TEXT_Vse(), rovnitko));
        ProKazdyPrvek<TPorostniSkupina>(p->GetPorostniSkupinaMN(), [&](TPorostniSkupina* s) {
            s->SetPSK(OdstranZnak(s->FPSK, rovnitko));
            s->FPSK_TEXT = OdstranZnak(s->FPSK_TEXT, rovnitko);
            ProKazdyPrvek<TEtaz>(s->GetEtazMN(), [&](TEtaz* e) { e->SetETAZ(OdstranZnak(e->FETAZ, rovnitko)); });
        });
    });
}

// ---- protection print lines ----

void TOddeleni::maxOCHR_PRIR_pocet_RadkuProTisk()
{
    const QString vlastnost = QStringLiteral("OCHR_PRIR_pocet_RadkuProTisk");
    int32_t nejvice = 0;
    ProKazdyPorost(this, [&](TPorost* p) {
        // The largest value is taken over groups, non-stocked rows and other-land rows only;
        // other-area rows are not read.
        ProSkupinyBezlesiJinePozemky(
            p, [&](TLesniPlosnyPrvek* e) { nejvice = std::max(nejvice, e->GetPropertyLongIntByName(vlastnost)); });
    });
    // The value is only reported, never stored, and nothing is shown when no element has a value
    // above 0.
    if (nejvice > 0)
        lhp::UI().ShowMessage(QStringLiteral("ODD ") + QString::number(FODD) + QStringLiteral("   ")
                              + QString::number(nejvice));
}
