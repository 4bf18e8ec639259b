// The record view's checks, message actions and question actions: checks
// answer 1 or 0 by their code lists and rules, messages beep their exact
// texts, questions ask only when their rules say so and act on the answer.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "rules/LHCPrezCele.h"
#include "rules/LHCPrezCeleKatalog.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/CodeListTables.h"

#include <functional>

using lhp::fixtures::PlanFixture;
using S = TSeznamFasady;

namespace {

// Each message action is expected to raise the recorder's beep count by exactly this many, and a
// silent outcome by zero.
constexpr int kPipnuti = 32;  // beeps before each message

// Every test gets a fresh fixture, so the code-list tables, the recorded messages and any queued
// answers last for one test only.
class RecordViewChecks : public ::testing::Test {
protected:
    // The session is reset on both sides of each test, so code lists and model state set by one
    // test cannot decide the result of another.
    void SetUp() override { lhp::ResetModelSession(); }
    void TearDown() override { lhp::ResetModelSession(); }

    // Builds a new view bound to the plan's Lhc() on every call, so no view state carries from one
    // check or action to the next.
    static Owned<TLHCPrezCele> Pohled(PlanFixture& plan)
    {
        Owned<TLHCPrezCele> pohled(new TLHCPrezCele);
        pohled->FLHCpc = plan.Lhc();
        return pohled;
    }
    // Reads a check by its catalogue name as an integer property; every check is expected to give
    // 1 when in order and 0 otherwise.
    static int32_t Kontrola(PlanFixture& plan, const char* kontrola)
    {
        return Pohled(plan)->GetPropertyIntByName(QString::fromLatin1(kontrola));
    }
    // Runs an action by setting its boolean property to true; its effect is then read from the
    // recording UI and the plan's model.
    static void Proved(PlanFixture& plan, const char* akce)
    {
        Pohled(plan)->SetPropertyBooleanByName(QString::fromLatin1(akce), true);
    }
    // A one-row code list handed to the facade.
    void Ciselnik(S seznam, const char* klic, const char* vysledek, const char* kod, const char* nazev)
    {
        // A table with a key column and a result column, holding one row made of the code and its
        // name.
        auto t = PametovaTabulka({QLatin1String(klic), QLatin1String(vysledek)}, 1,
                                 {{QString::fromUtf8(kod), QString::fromUtf8(nazev)}});
        // Replaces whatever list the facade held for seznam, and passes it the raw dataset
        // pointer.
        GlobCiselnik->NastavSeznam(seznam, TMujTFDQueryTTable(t.get()));
        // The dataset is moved into tabulky_ so it stays alive until the fixture is destroyed, for
        // as long as the facade may read it.
        tabulky_.push_back(std::move(t));
    }

    FasadaSTabulkami fasada_;
    // Owns every code-list table that Ciselnik hands to the facade.
    std::vector<std::unique_ptr<lhp::Dataset>> tabulky_;
    // Records messages, beeps and the question history, and supplies queued answers to questions.
    lhp::ScopedRecordingUI ui;
};

// Gives a field a colour, first creating the element's property set if it has none; the site-index
// tests mark BON_A blue this way, and only rows so marked are asked about.
void Oznac(TObecnyLesniPrvek* prvek, const char* pole, TBarvaPole barva)
{
    prvek->VlastnostiMNCreateKdyzNejsou();
    prvek->SetBarva(QString::fromLatin1(pole), barva);
}

// kPlny builds the chain down to one storey and then rows under several keys, which the code-list
// cases read through Drevina(), Poskozeni() and Skupina().
constexpr const char* kPlny = "ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; POSK 12; ZAL BK; BZL 1; JP 2; OST 3";
// kEtaz stops at the storey, so the storey starts with no species or afforestation rows.
constexpr const char* kEtaz = "ODD 1; DIL a; POR 1; PSK 1; ETAZ 1";

}  // namespace

// Runs every catalogue item of the Kontrola kind against an empty plan, a bare storey and the full
// plan.
TEST_F(RecordViewChecks, EveryCheckAnswersOneOrZero)
{
    int pocet = 0;
    // The empty literal gives a plan with no elements at all, so each check must answer even when
    // nothing lies under it.
    for (const char* literal : {"", kEtaz, kPlny}) {
        PlanFixture plan{QString::fromLatin1(literal)};
        for (int32_t i = 0; i < lhp::pohled::PocetPolozek; ++i) {
            const lhp::pohled::TPolozka& p = lhp::pohled::KatalogPohledu[i];
            if (p.Vypocet != lhp::pohled::TVypocet::Kontrola)
                continue;
            ++pocet;
            const int32_t v = Kontrola(plan, p.Jmeno);
            EXPECT_TRUE(v == 0 || v == 1) << p.Jmeno << " " << v;
        }
    }
    // There are 41 checks on each of the three plans, 123 in all; adding a check to the catalogue
    // or removing one changes this count.
    EXPECT_EQ(pocet, 3 * 41);
    // No check reached a property its element lacks.
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
}

TEST_F(RecordViewChecks, CodeListChecksByTheNameOfTheCode)
{
    struct Case {
        const char* kontrola;
        std::function<void(PlanFixture&)> nastav;
        S seznam;
        const char* klic;
        const char* vysledek;
        const char* kod;      // the listed code; none: no list
        const char* nazev;
        int32_t ocekavano;
    } cases[] = {
        {"CisHSvPoradku", [](PlanFixture& p) { p.Etaz()->FHS = "21"; }, S::TB_HS, "CISLO_HS", "NAZEV_HS", "21", "Smrkový", 1},
        // An empty management-set name is in order; an invalid code is not.
        {"CisHSvPoradku", [](PlanFixture& p) { p.Etaz()->FHS = "21"; }, S::TB_HS, "CISLO_HS", "NAZEV_HS", "21", "", 1},
        {"CisHSvPoradku", [](PlanFixture& p) { p.Etaz()->FHS = "99"; }, S::TB_HS, "CISLO_HS", "NAZEV_HS", "21", "Smrkový", 0},
        {"CisPAS_OHRvPoradku", [](PlanFixture& p) { p.Porost()->FPAS_OHR = "C"; }, S::TB_PaOh, "Kod", "POPIS", "C", "Pásmo C", 1},
        {"CisPAS_OHRvPoradku", [](PlanFixture& p) { p.Porost()->FPAS_OHR = "C"; }, S::TB_PaOh, "Kod", "POPIS", "C", "", 0},
        {"CisPAS_OHRvPoradku", [](PlanFixture& p) { p.Porost()->FPAS_OHR = "C"; }, S::TB_PaOh, "Kod", "POPIS", nullptr, "", 0},
        {"CisTV_NALvPoradku", [](PlanFixture& p) { p.Etaz()->FTV_NAL = "2"; }, S::TB_nal, "Kod", "POPIS", "2", "Naléhavá", 1},
        {"CisTV_NALvPoradku", [](PlanFixture& p) { p.Etaz()->FTV_NAL = "3"; }, S::TB_nal, "Kod", "POPIS", "2", "Naléhavá", 0},
        {"LTvPoradku", [](PlanFixture& p) { p.Skupina()->FLT = "5K1"; }, S::TB_LT, "Kod", "POPIS", "5K1", "Kyselá", 1},
        {"LTvPoradku", [](PlanFixture& p) { p.Skupina()->FLT = "5K1"; }, S::TB_LT, "Kod", "POPIS", "5K1", "", 1},
        {"LTvPoradku", [](PlanFixture& p) { p.Skupina()->FLT = "5K1"; }, S::TB_LT, "Kod", "POPIS", "6K1", "Kyselá", 0},
        // A code of the wrong shape fails before any lookup.
        {"LTvPoradku", [](PlanFixture& p) { p.Skupina()->FLT = "K51"; }, S::TB_LT, "Kod", "POPIS", "K51", "Kyselá", 0},
        {"CisIMISEvPoradku", [](PlanFixture& p) { p.Drevina()->FIMISE = "0 1"; }, S::TB_imise98, "Kod", "POPIS", "01", "Zóna 0/1", 1},
        {"CisIMISEvPoradku", [](PlanFixture& p) { p.Drevina()->FIMISE = "2"; }, S::TB_imise98, "Kod", "POPIS", nullptr, "", 0},
        // Without special statuses or damage kinds nothing is looked up.
        {"CisZVL_STATUTvPoradku", [](PlanFixture&) {}, S::TB_ZVL_Stat, "Kod", "POPIS", nullptr, "", 1},
        {"CisZVL_STATUTvPoradku",
         [](PlanFixture& p) { p.Porost()->GetZvlStMN()->SetNovaZvlStVcetnePrekryvu(QStringLiteral("7")); },
         S::TB_ZVL_Stat, "Kod", "POPIS", nullptr, "", 0},
        {"CisZVL_STATUTvPoradku",
         [](PlanFixture& p) { p.Porost()->GetZvlStMN()->SetNovaZvlStVcetnePrekryvu(QStringLiteral("7")); },
         S::TB_ZVL_Stat, "Kod", "POPIS", "7", "Status", 1},
        {"CisPOSKOZ_DvPoradku", [](PlanFixture& p) { p.Poskozeni()->FPOSKOZ_D = 0; }, S::TB_posk, "Kod", "POPIS", nullptr, "", 1},
        {"CisPOSKOZ_DvPoradku", [](PlanFixture&) {}, S::TB_posk, "Kod", "POPIS", nullptr, "", 0},
        {"CisPOSKOZ_DvPoradku", [](PlanFixture&) {}, S::TB_posk, "Kod", "POPIS", "12", "Loupání", 1},
    };
    // Each case starts from a fresh full plan, so the field set by one case cannot carry into the
    // next.
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.kontrola << " " << (c.kod ? c.kod : "-") << " " << c.nazev);
        PlanFixture plan(QString::fromLatin1(kPlny));
        c.nastav(plan);
        // The list is first emptied, so a row left by an earlier case cannot satisfy the lookup;
        // cases with a null kod then test the empty list.
        GlobCiselnik->NastavSeznam(c.seznam, TMujTFDQueryTTable());
        if (c.kod)
            Ciselnik(c.seznam, c.klic, c.vysledek, c.kod, c.nazev);
        // For example, CisPAS_OHR with the listed code C but an empty name gives 0, while CisHS
        // with an empty name still gives 1.
        EXPECT_EQ(Kontrola(plan, c.kontrola), c.ocekavano);
    }
}

// The storey designations carry a leading space: " 1a" is in order, while an upper-case letter or
// a missing space fails.
TEST_F(RecordViewChecks, RuleChecksOfDesignationsAgeAndStocking)
{
    struct Case {
        const char* kontrola;
        const char* etaz;
        int32_t vek;
        int32_t zakm;
        int32_t ocekavano;
    } cases[] = {
        {"HolinaAVek0vPoradku", " 0 ", 0, 0, 1},
        {"HolinaAVek0vPoradku", " 0 ", 5, 0, 0},
        {"HolinaAVek0vPoradku", " 1 ", 0, 0, 0},
        {"HolinaAVek0vPoradku", " 1 ", 5, 0, 1},
        {"Vek0aZakmvPoradku", " 1 ", 0, 0, 1},
        {"Vek0aZakmvPoradku", " 1 ", 0, 7, 0},
        {"Vek0aZakmvPoradku", " 1 ", 5, 7, 1},
        {"Vek0aZakmvPoradku", " 1 ", 5, 0, 0},
        {"OznEtazevPoradku", " 1a", 0, 0, 1},
        {"OznEtazevPoradku", " 1A", 0, 0, 0},
        {"OznEtazevPoradku", "1", 0, 0, 0},
    };
    // In the cases above, a designation of " 0 " needs age 0, and age 0 needs stocking 0, and the
    // reverse holds too.
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        plan.Etaz()->FETAZ = QLatin1String(c.etaz);
        plan.Etaz()->FVEK = c.vek;
        plan.Etaz()->FZAKM = c.zakm;
        EXPECT_EQ(Kontrola(plan, c.kontrola), c.ocekavano)
            << c.kontrola << " '" << c.etaz << "' " << c.vek << " " << c.zakm;
    }

    PlanFixture plan(QString::fromLatin1(kEtaz));
    // Both parts of a slash-separated group designation must have the same shape: " 1a/ 2b"
    // passes, while " 1a/2" fails on its second part.
    plan.Skupina()->FPSK = QStringLiteral(" 1a/ 2b");
    EXPECT_EQ(Kontrola(plan, "OznSkupinyvPoradku"), 1);
    plan.Skupina()->FPSK = QStringLiteral(" 1a/2");
    EXPECT_EQ(Kontrola(plan, "OznSkupinyvPoradku"), 0);
}

TEST_F(RecordViewChecks, SpeciesAndAfforestationCodesWhileRowsAreEntered)
{
    // The species list holds the single code "SM ", padded to three characters; a species row of
    // SM matches it.
    Ciselnik(S::TB_DrevCis, "CKOD", "POPIS_CS", "SM ", "smrk ztepilý");
    // Rows "x" and "y" stand for rows whose code is still blank.
    struct Case {
        const char* radky;
        const char* kontrola;
        int32_t ocekavano;
    } cases[] = {
        {"", "DR_ZKRvPoradku", 1},
        // One row still without its code is in order; two ask the row.
        {"DR x", "DR_ZKRvPoradku", 1},
        {"DR x; DR y", "DR_ZKRvPoradku", 0},
        {"DR SM", "DR_ZKRvPoradku", 1},
        {"DR XX", "DR_ZKRvPoradku", 0},
        {"", "ZAL_DRvPoradku", 1},
        {"ZAL x", "ZAL_DRvPoradku", 1},
        {"ZAL XX", "ZAL_DRvPoradku", 0},
    };
    // Picks out the placeholder rows by their trimmed code X or Y, so they can be blanked to three
    // spaces below.
    const auto rozepsany = [](const QString& kod) {
        return kod.trimmed() == QLatin1String("X") || kod.trimmed() == QLatin1String("Y");
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        // An empty row literal adds nothing, which leaves the storey without rows.
        if (c.radky[0])
            plan.Pridej(QString::fromLatin1(c.radky));
        TEtaz* e = plan.Etaz();
        // Blanking happens after the rows are added, so each check sees rows whose code is three
        // spaces.
        for (int32_t i = 0; i < e->GetDrevinaMN()->GetCount(); ++i)
            if (auto* d = static_cast<TDrevina*>(e->GetDrevinaMN()->Get(i)); rozepsany(d->FDR_ZKR))
                d->FDR_ZKR = QStringLiteral("   ");
        for (int32_t i = 0; i < e->GetZalesneniMN()->GetCount(); ++i)
            if (auto* z = static_cast<TZalesneni*>(e->GetZalesneniMN()->Get(i)); rozepsany(z->FZAL_DR))
                z->FZAL_DR = QStringLiteral("   ");
        // With one blank row the check gives 1 and with two it gives 0; XX is not the one listed
        // code and gives 0.
        EXPECT_EQ(Kontrola(plan, c.kontrola), c.ocekavano) << c.radky << " " << c.kontrola;
    }
}

TEST_F(RecordViewChecks, MessageActionsBeepTheirTexts)
{
    struct Case {
        const char* akce;
        const char* text;
    } cases[] = {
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
        {"OzviSeNaKonfliktBarev",
         "Zásoba u dřeviny SM je zadána dvěma konfliktními způsoby. Změn tlačítkem $ modrou barvu jednoho z "
         "políček."},
    };
    // A single plan with an SM species row serves every case; the colour-conflict message names
    // that species.
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; DR SM"));
    for (const Case& c : cases) {
        // The count taken here is compared after the action, so only this action's beeps are
        // counted, exactly kPipnuti per message.
        const int pred = ui->Beeps();
        ui->Clear();
        Proved(plan, c.akce);
        // Each action must show exactly one message with exactly this text.
        EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8(c.text)}) << c.akce;
        EXPECT_EQ(ui->Beeps() - pred, kPipnuti) << c.akce;
    }
}

TEST_F(RecordViewChecks, MessagesThatBeepOnlyOnAFault)
{
    struct Case {
        const char* radky;
        int32_t bonita;
        const char* akce;
        const char* text;  // none: silent
    } cases[] = {
        // An odd site index is out of line; a species without growth
        // curves is in line without one.
        {"DR SM", 31, "OzviSeNaBON_AvPoradku", "Absolutni bonita je chybně."},
        {"DR XY", 0, "OzviSeNaBON_AvPoradku", nullptr},
        {"DR SM; DR BK; DR SMP", 0, "OzviSeNaStejnouDR_ZKR", nullptr},
        {"", 0, "OzviSeNaStejnouDR_ZKR", nullptr},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        if (c.radky[0])
            plan.Pridej(QString::fromLatin1(c.radky));
        // Drevina() is checked first because the case with no rows leaves the plan without a
        // species row.
        if (plan.Drevina())
            plan.Drevina()->FBON_A = c.bonita;
        ui->Clear();
        // Here the count is taken after Clear, and a silent case must add neither messages nor
        // beeps.
        const int pred = ui->Beeps();
        Proved(plan, c.akce);
        EXPECT_EQ(ui->Messages(), c.text ? QStringList{QString::fromUtf8(c.text)} : QStringList()) << c.radky;
        EXPECT_EQ(ui->Beeps() - pred, c.text ? kPipnuti : 0) << c.radky;
    }

    // The species code of the current row found twice in its storey.
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; DR SM; DR BK; DR X"));
    // The row returned by Drevina() is given the padded code "SM " and made current, so the storey
    // holds that code twice; the message quotes it as "SM".
    plan.Drevina()->FDR_ZKR = QStringLiteral("SM ");
    plan.Etaz()->GetDrevinaMN()->SetAktualniPrvek(plan.Drevina());
    ui->Clear();
    Proved(plan, "OzviSeNaStejnouDR_ZKR");
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Etáž obsahuje dvakrát dřevinu \"SM\".")});
}

TEST_F(RecordViewChecks, MeasuresAreCancelledAfterAQuestionOnlyWhenThereAreAny)
{
    struct Case {
        std::function<void(TEtaz*)> nastav;
        bool dotaz;
        lhp::Answer odpoved;
        bool zruseno;
    } cases[] = {
        // Only an urgency without an area: nothing to ask about.
        {[](TEtaz* e) { e->FTV_NAL = QStringLiteral("1"); }, false, lhp::Answer::No, true},
        {[](TEtaz* e) { e->FTO_ZPUSOB = QStringLiteral("1"); }, true, lhp::Answer::No, false},
        {[](TEtaz* e) { e->FTO_ZPUSOB = QStringLiteral("1"); }, true, lhp::Answer::Yes, true},
        {[](TEtaz* e) { e->FTV_P = 0.001; }, true, lhp::Answer::Yes, true},
        {[](TEtaz* e) { e->FZAL_P_DEZ = 0.5; }, true, lhp::Answer::No, false},
    };
    // Covers the pairs of question and answer: an urgency alone is cleared without asking, any
    // other measure asks first, and the answer decides whether it is cleared.
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        TEtaz* e = plan.Etaz();
        c.nastav(e);
        // The edited flag is cleared first, so the check at the end shows that the action sets it
        // exactly when it cancels the measures.
        e->SetBylEditovan(false);
        ui->Clear();
        // An answer is queued only when a question is expected.
        if (c.dotaz)
            ui->QueueAnswer(c.odpoved);
        Proved(plan, "ZeptejZrusZasahy");
        if (c.dotaz) {
            ASSERT_EQ(ui->History().size(), 1u);
            EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz"));
            EXPECT_EQ(ui->History()[0].text,
                      QStringLiteral("V etáži už je hospodářský zásah.\nMám jej zrušit a navrhnout dle PHS?"));
        } else {
            EXPECT_TRUE(ui->History().empty());
        }
        // A measure counts as left if any of the four fields is still set; even an area of 0.001
        // made the action ask.
        const bool zbyva = !e->FTV_NAL.isEmpty() || !e->FTO_ZPUSOB.isEmpty() || e->FTV_P != 0 || e->FZAL_P_DEZ != 0;
        EXPECT_EQ(!zbyva, c.zruseno);
        EXPECT_EQ(e->GetBylEditovan(), c.zruseno);
    }

    // Without a storey nothing is created or asked.
    PlanFixture bezEtaze(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
    ui->Clear();
    Proved(bezEtaze, "ZeptejZrusZasahy");
    // The action must not create a storey in order to cancel measures in it.
    EXPECT_EQ(bezEtaze.Skupina()->GetEtazMN()->GetCount(), 0);
    EXPECT_TRUE(ui->History().empty());
}

TEST_F(RecordViewChecks, QuestionBeforeAddingASpeciesRow)
{
    // Each answer gets a fresh bare storey: Yes must add exactly one species row and No must add
    // none.
    for (lhp::Answer odpoved : {lhp::Answer::No, lhp::Answer::Yes}) {
        PlanFixture plan(QString::fromLatin1(kEtaz));
        ui->Clear();
        ui->QueueAnswer(odpoved);
        Proved(plan, "ZeptejSeAPridejDrevinu");
        ASSERT_EQ(ui->History().size(), 1u);
        EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(ui->History()[0].text, QStringLiteral("Mám přidat další dřevinu ?"));
        EXPECT_EQ(plan.Etaz()->GetDrevinaMN()->GetCount(), odpoved == lhp::Answer::Yes ? 1 : 0);
    }
}

TEST_F(RecordViewChecks, SiteIndexIsRecomputedAfterAQuestionOnlyWhenItDiffers)
{
    struct Case {
        const char* kod;
        int32_t odchylka;  // of the stored index from the computed one
        lhp::Answer odpoved;
        const char* dotaz;  // none: no question
    } cases[] = {
        {"SM", 0, lhp::Answer::Yes, nullptr},
        {"SM", 2, lhp::Answer::No, "Mám u dřeviny SM znovu vypočítat bonitu, přestože byla zadána ručně?"},
        // The code as stored: three letters run into the next word.
        {"SMP", 2, lhp::Answer::Yes, "Mám u dřeviny SMPznovu vypočítat bonitu, přestože byla zadána ručně?"},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; DR ") + QLatin1String(c.kod));
        // An age of 60 and a height of 24 give a nonzero computed index, which the next assertion
        // requires before the offset is applied.
        plan.Etaz()->FVEK = 60;
        TDrevina* d = plan.Drevina();
        d->FVYSKA = 24;
        const int32_t vypoctena = d->GetBON_AVypoctena();
        ASSERT_NE(vypoctena, 0);
        // The stored index is the computed one plus the offset, so an offset of 0 leaves nothing
        // to ask even though the field is marked.
        d->FBON_A = vypoctena + c.odchylka;
        // The blue mark makes the value count as entered by hand, and that is what leads to the
        // question.
        Oznac(d, "BON_A", BarvaModra);
        ui->Clear();
        if (c.dotaz)
            ui->QueueAnswer(c.odpoved);
        Proved(plan, "ZeptejSeAVypoctiBonA");
        if (!c.dotaz) {
            EXPECT_TRUE(ui->History().empty());
            continue;
        }
        ASSERT_EQ(ui->History().size(), 1u);
        EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz"));
        EXPECT_EQ(ui->History()[0].text, QString::fromUtf8(c.dotaz));
        const bool ano = c.odpoved == lhp::Answer::Yes;
        // Yes replaces the stored value with the computed one; No keeps the offset value.
        EXPECT_EQ(d->FBON_A, ano ? vypoctena : vypoctena + c.odchylka);
        // After Yes the colour reads back as code 1; after No it keeps the blue that was set,
        // which reads back as 5.
        EXPECT_EQ(BarvaNaKod(d->GetBarva(QStringLiteral("BON_A"))), ano ? 1 : 5);
        EXPECT_EQ(d->GetBylEditovan(), ano);
    }
}

TEST_F(RecordViewChecks, SiteIndexesOfAStoreyAskOnlyForHandEnteredRows)
{
    PlanFixture plan(QString::fromLatin1(kEtaz) + QStringLiteral("; DR SM; DR BK"));
    plan.Etaz()->FVEK = 60;
    auto* sm = static_cast<TDrevina*>(plan.Etaz()->GetDrevinaMN()->Get(0));
    auto* bk = static_cast<TDrevina*>(plan.Etaz()->GetDrevinaMN()->Get(1));
    // Both rows start 2 above their computed index, but only SM is marked blue.
    for (TDrevina* d : {sm, bk}) {
        d->FVYSKA = 24;
        d->FBON_A = d->GetBON_AVypoctena() + 2;
    }
    Oznac(sm, "BON_A", BarvaModra);
    plan.Etaz()->GetDrevinaMN()->SetAktualniPrvek(sm);
    // No is the only answer queued, and only one question may appear, the one about SM.
    ui->QueueAnswer(lhp::Answer::No);
    Proved(plan, "ZeptejSeAVypoctiVsechnyBonAvEtazi");
    ASSERT_EQ(ui->History().size(), 1u);
    EXPECT_TRUE(ui->History()[0].text.startsWith(QStringLiteral("Mám u dřeviny SM ")));
    EXPECT_EQ(sm->FBON_A, sm->GetBON_AVypoctena() + 2);
    // BK, which is not marked, is recomputed without a question and flagged as edited, and the
    // current row is left on BK, the second and last row.
    EXPECT_EQ(bk->FBON_A, bk->GetBON_AVypoctena());
    EXPECT_TRUE(bk->GetBylEditovan());
    EXPECT_EQ(plan.Etaz()->GetDrevinaMN()->GetAktualniPrvek(), bk);

    // A storey without rows gets one first.
    PlanFixture prazdna(QString::fromLatin1(kEtaz));
    Proved(prazdna, "ZeptejSeAVypoctiVsechnyBonAvEtazi");
    // The action adds the row itself and asks nothing, since no question shows it.
    EXPECT_EQ(prazdna.Etaz()->GetDrevinaMN()->GetCount(), 1);
}
