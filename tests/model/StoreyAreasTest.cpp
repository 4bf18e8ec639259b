// Storey areas after a change of the stand group's area: storey areas and
// shares, measure areas, felling volumes from the felling area, the change
// flags, the counted storey areas, species shares from reduced areas, the
// questions with their remembered answers, the area from the quality code
// and the text forms of areas.
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::Answer;
using lhp::ScopedRecordingUI;
using lhp::fixtures::PlanFixture;

namespace {

using StoreyAreas = ModelTest;

// A new group of `plocha` ha in the stand, with its storeys, as a store
// loads it.
TPorostniSkupina* Skupina(PlanFixture& plan, double plocha, const QString& etaze = QStringLiteral("ETAZ 1"))
{
    if (!plan.Porost())
        plan.Pridej(QStringLiteral("ODD 1; DIL a; POR 1"));
    plan.Pridej(QStringLiteral("PSK %1").arg(plan.Porost()->GetPorostniSkupinaMN()->GetCount() + 1));
    plan.Skupina()->FPlocha = plocha;
    plan.Pridej(etaze);
    return plan.Skupina();
}

std::vector<TEtaz*> Etaze(TPorostniSkupina* s)
{
    std::vector<TEtaz*> r;
    for (int32_t i = 0; i < s->GetEtazMN()->GetCount(); ++i)
        r.push_back(static_cast<TEtaz*>(s->GetEtazMN()->Get(i)));
    return r;
}

void Modre(TObecnyLesniPrvek* e, std::initializer_list<const char*> pole)
{
    if (!e->VlastnostiMN())
        e->VlastnostiMNCreate();
    for (const char* p : pole)
        e->SetBarva(QLatin1String(p), BarvaModra);
}

int Otazek(lhp::RecordingUserInteraction& ui)
{
    int n = 0;
    for (const auto& s : ui.History())
        n += s.kind == QLatin1String("question");
    return n;
}

}  // namespace

TEST_F(StoreyAreas, GroupAreaChangeFlowsIntoStoreyAndMeasureAreas)
{
    ScopedRecordingUI ui;
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, 10);
    TEtaz* e = plan.Etaz();
    e->FETAZ_PS = 10;
    e->FPRO_P = 10;
    e->FTV_P = 5;
    e->FTO_P = 2;
    e->FTBH_P = 4;
    plan.Pridej(QStringLiteral("ZAL BK"));
    plan.Zalesneni()->FZAL_P = 2;
    plan.Zalesneni()->FZAL_DR_P = 100;
    Modre(e, {"TBH_P_DEZ"});
    plan.Pridej(QStringLiteral("DR SM"));
    plan.Drevina()->FZPZADZAS = QStringLiteral("1");  // stock per hectare entered
    plan.Drevina()->FDR_ZAS_HA = 300;
    plan.Drevina()->FZAST = 100;

    PisFloat(s, QStringLiteral("PSK_P_DEZ"), 12);

    EXPECT_DOUBLE_EQ(s->GetPlocha(), 12);
    EXPECT_DOUBLE_EQ(s->FStaraPlocha, 10);
    EXPECT_DOUBLE_EQ(e->FETAZ_PS, 12);
    EXPECT_DOUBLE_EQ(e->FETAZ_PP, 12);
    EXPECT_DOUBLE_EQ(e->FPRO_P, 12);
    EXPECT_DOUBLE_EQ(e->FTV_P, 6);
    EXPECT_DOUBLE_EQ(e->FTO_P, 2.4);
    EXPECT_DOUBLE_EQ(e->FPodil_TO_P, 0.2);
    // The afforestation that equalled the felling area follows it.
    EXPECT_DOUBLE_EQ(e->GetZAL_P_DEZ(), 2.4);
    EXPECT_DOUBLE_EQ(e->FTBH_P, 4);  // blue, stays
    // The stock follows the storey's new area.
    EXPECT_EQ(plan.Drevina()->FDR_ZAS_CEL, 3600);
    // The flags came from the colours.
    EXPECT_TRUE(e->FETAZ_PSMenit && e->FPRO_PMenit && e->FTV_PMenit && e->FTO_PMenit && e->FPlochaZalesneniMenit);
    EXPECT_TRUE(ui->History().empty());
}

TEST_F(StoreyAreas, GroupAreaWriterIgnoresTinyValuesAndKeepsBlueMeasures)
{
    struct Case {
        double nova;
        const char* modre;  // one field of the storey marked blue, or none
        double plocha, etazPS, proP, tvP;
    } cases[] = {
        {12, nullptr, 12, 12, 6, 6},
        {12, "PRO_P", 12, 12, 5, 6},
        {12, "TV_P_DEZ", 12, 12, 6, 5},
        {12, "ETAZ_PS", 12, 10, 6, 6},
        {0.001, nullptr, 10, 10, 5, 5},
        {-3, nullptr, 10, 10, 5, 5},
    };
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        PlanFixture plan;
        TPorostniSkupina* s = Skupina(plan, 10);
        TEtaz* e = plan.Etaz();
        e->FETAZ_PS = 10;
        e->FPRO_P = 5;
        e->FTV_P = 5;
        if (c.modre)
            Modre(e, {c.modre});
        s->SetPSK_P_DEZ(c.nova);
        const char* jak = c.modre ? c.modre : "-";
        EXPECT_DOUBLE_EQ(s->GetPlocha(), c.plocha) << c.nova << jak;
        EXPECT_DOUBLE_EQ(e->FETAZ_PS, c.etazPS) << c.nova << jak;
        EXPECT_DOUBLE_EQ(e->FPRO_P, c.proP) << c.nova << jak;
        EXPECT_DOUBLE_EQ(e->FTV_P, c.tvP) << c.nova << jak;
    }
}

TEST_F(StoreyAreas, StoreySharesAndAreasFromEachOther)
{
    struct Case {
        std::array<int32_t, 2> podil;
        std::array<double, 2> plocha;
        std::array<const char*, 2> modre;
        std::array<double, 2> novaPlocha;
        std::array<int32_t, 2> novyPodil;
    } cases[] = {
        {{70, 30}, {7, 3}, {"", ""}, {3.5, 1.5}, {70, 30}},
        {{70, 30}, {4, 3}, {"ETAZ_PS", ""}, {4, 1.5}, {80, 30}},
        // A blue share gives way to a blue area, marked overwritten.
        {{70, 30}, {4, 3}, {"ETAZ_PS PODIL_ET", ""}, {4, 1.5}, {80, 30}},
    };
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        PlanFixture plan;
        TPorostniSkupina* s = Skupina(plan, 10, QStringLiteral("ETAZ 1; ETAZ 2"));
        const std::vector<TEtaz*> et = Etaze(s);
        for (int i = 0; i < 2; ++i) {
            et[i]->FPODIL_ET = c.podil[i];
            et[i]->FETAZ_PS = c.plocha[i];
            et[i]->VlastnostiMNCreate();
            for (const QString& p : QString::fromLatin1(c.modre[i]).split(QLatin1Char(' '), Qt::SkipEmptyParts))
                et[i]->SetBarva(p, BarvaModra);
        }
        s->SetPSK_P_DEZ(5);
        for (int i = 0; i < 2; ++i) {
            EXPECT_DOUBLE_EQ(et[i]->FETAZ_PS, c.novaPlocha[i]) << c.modre[0] << i;
            EXPECT_EQ(et[i]->FPODIL_ET, c.novyPodil[i]) << c.modre[0] << i;
        }
        if (QByteArray(c.modre[0]).contains("PODIL_ET")) {
            EXPECT_EQ(et[0]->GetBarva(QStringLiteral("PODIL_ET")), BarvaZluta);
        }
    }
}

TEST_F(StoreyAreas, ShareAndAreaOfStoreysWithoutAChangeOfTheGroup)
{
    ScopedRecordingUI ui;
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, 8, QStringLiteral("ETAZ 1; ETAZ 2; ETAZ 3"));
    const std::vector<TEtaz*> et = Etaze(s);
    for (TEtaz* e : et)
        e->VlastnostiMNCreate();
    et[0]->FPODIL_ET = 25;  // plain: area from the share
    et[1]->FETAZ_PS = 6;
    et[1]->SetBarva(QStringLiteral("ETAZ_PS"), BarvaModra);  // share from the area
    et[2]->FETAZ_PS = 1;
    et[2]->FPODIL_ET = 40;
    et[2]->SetBarva(QStringLiteral("ETAZ_PS"), BarvaModra);
    et[2]->SetBarva(QStringLiteral("PODIL_ET"), BarvaModra);  // both blue: left alone
    s->ETAZ_PSzPSK_P();
    EXPECT_DOUBLE_EQ(et[0]->FETAZ_PS, 2);
    EXPECT_EQ(et[1]->FPODIL_ET, 75);
    EXPECT_DOUBLE_EQ(et[2]->FETAZ_PS, 1);
    EXPECT_EQ(et[2]->FPODIL_ET, 40);
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0], QStringLiteral("U etáže ") + et[2]->GetCeleOznaceni() +
                                     QStringLiteral(" je modrá jak ETAZ_PS tak PODIL_ET. Nebude nic měměno."));
}

TEST_F(StoreyAreas, ZeroOldAreaIsReportedUntilTheUserDeclines)
{
    struct Case {
        std::vector<Answer> odpovedi;
        int otazek;  // over three groups
    } cases[] = {
        {{Answer::Yes, Answer::Yes, Answer::Yes}, 3},
        {{Answer::No}, 1},
        {{Answer::Yes, Answer::Cancel}, 2},  // closing the window is a no
    };
    for (const Case& c : cases) {
        lhp::ResetModelSession();
        ScopedRecordingUI ui;
        for (Answer a : c.odpovedi)
            ui->QueueAnswer(a);
        PlanFixture plan;
        for (int i = 0; i < 3; ++i) {
            TPorostniSkupina* s = Skupina(plan, 4);
            plan.Etaz()->FETAZ_PS = 3;
            s->FStaraPlocha = 0;
            s->PlochyEtazizPSK_P();
            EXPECT_DOUBLE_EQ(plan.Etaz()->FETAZ_PS, 3);  // nothing recomputed
        }
        EXPECT_EQ(Otazek(*ui), c.otazek) << c.odpovedi.size();
        EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Oznámení nulové plochy."));
    }
}

TEST_F(StoreyAreas, BlueFellingAreaWithAreaEnteredVolumesAsksOnceForAll)
{
    struct Case {
        Answer odpoved;
        int otazek;      // over two storeys
        double toP;      // of both storeys after the change
        const char* zpZadTO;
    } cases[] = {
        {Answer::Yes, 2, 2.4, "3"},
        {Answer::YesToAll, 1, 2.4, "3"},
        {Answer::No, 2, 2, "2"},
        {Answer::NoToAll, 1, 2, "2"},
    };
    for (const Case& c : cases) {
        lhp::ResetModelSession();
        ScopedRecordingUI ui;
        ui->SetDefaultAnswer(c.odpoved);
        PlanFixture plan;
        for (int i = 0; i < 2; ++i) {
            TPorostniSkupina* s = Skupina(plan, 10);
            TEtaz* e = plan.Etaz();
            e->FETAZ_PS = 10;
            e->FTO_P = 2;
            plan.Pridej(QStringLiteral("DR SM"));
            plan.Drevina()->FZpZadTO = QStringLiteral("3");
            plan.Drevina()->VlastnostiMNCreate();
            Modre(e, {"TO_P_DEZ"});
            s->NastavZdaMenitPodleBarev();
            s->SetPSK_P(12);
            s->FStaraPlocha = 10;
            s->PlochyEtazizPSK_P();
            EXPECT_DOUBLE_EQ(e->FTO_P, c.toP) << static_cast<int>(c.odpoved) << i;
            EXPECT_EQ(plan.Drevina()->FZpZadTO, QLatin1String(c.zpZadTO));
            const bool ano = c.odpoved == Answer::Yes || c.odpoved == Answer::YesToAll;
            EXPECT_EQ(e->GetBarva(QStringLiteral("TO_P_DEZ")), ano ? BarvaZluta : BarvaModra);
            EXPECT_EQ(JeModraBarva(plan.Drevina()->GetBarva(QStringLiteral("DR_TO"))), !ano);
        }
        EXPECT_EQ(Otazek(*ui), c.otazek) << static_cast<int>(c.odpoved);
    }
}

TEST_F(StoreyAreas, FellingMethodQuestionsRememberOnlyToAllAnswers)
{
    struct Case {
        std::vector<Answer> odpovedi;
        int otazek;               // over two storeys of method 5
        std::array<int32_t, 2> drTO;  // felling volume computed or kept
    } cases[] = {
        {{Answer::No, Answer::No}, 2, {0, 0}},
        {{Answer::NoToAll}, 1, {0, 0}},
        {{Answer::Yes, Answer::No}, 2, {100, 0}},
        {{Answer::YesToAll}, 1, {100, 100}},
        {{Answer::Cancel, Answer::Yes}, 2, {0, 100}},
    };
    for (const Case& c : cases) {
        lhp::ResetModelSession();
        ScopedRecordingUI ui;
        for (Answer a : c.odpovedi)
            ui->QueueAnswer(a);
        PlanFixture plan;
        for (int i = 0; i < 2; ++i) {
            Skupina(plan, 2);
            TEtaz* e = plan.Etaz();
            e->FTO_ZPUSOB = QStringLiteral("5");
            e->FTO_P = 2;  // the whole group
            plan.Pridej(QStringLiteral("DR SM"));
            plan.Drevina()->FDR_ZAS_CEL = 100;
            e->DR_TOPodlePlochy();
            EXPECT_EQ(plan.Drevina()->FDR_TO, c.drTO[i]) << c.odpovedi.size() << " " << i;
        }
        EXPECT_EQ(Otazek(*ui), c.otazek);
        EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz na výpočet kubíků těžby ."));
        EXPECT_TRUE(ui->History()[0].text.endsWith(QStringLiteral("je-li způsob těžby 5?")));
    }
    // Another method is asked on its own.
    lhp::ResetModelSession();
    ScopedRecordingUI ui;
    ui->SetDefaultAnswer(Answer::NoToAll);
    PlanFixture plan;
    Skupina(plan, 2);
    plan.Etaz()->FTO_ZPUSOB = QStringLiteral(" 4 ");
    plan.Etaz()->DR_TOPodlePlochy();
    plan.Etaz()->FTO_ZPUSOB = QStringLiteral("6");
    plan.Etaz()->DR_TOPodlePlochy();
    plan.Etaz()->FTO_ZPUSOB = QStringLiteral("1");
    plan.Etaz()->DR_TOPodlePlochy();
    EXPECT_EQ(Otazek(*ui), 2);
}

TEST_F(StoreyAreas, FellingAreaWriterRecomputesFellingVolumes)
{
    struct Case {
        double stara, nova;
        const char* barva;  // of the row's DR_TO: "i" computed, "m" blue
        int32_t drTO;
    } cases[] = {
        {1, 4, "i", 400},   // the whole group of 4 ha: the whole stock
        {1, 2, "i", 210},   // 2 x 100 per ha and the TBH part, 100 x 2 x 5 %
        {1, 3.5, "i", 360},
        {0, 2, "i", 10},    // no felling before: the TBH part only, 100 x 2 x 5 %
        {1, 2, "m", 77},    // blue: left alone
        {1, 1, "i", 77},    // no change of the area: nothing
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        Skupina(plan, 4);
        TEtaz* e = plan.Etaz();
        e->FTO_P = c.stara;
        e->FTBH_P = 2;
        e->FProcentoTBH = 5;
        plan.Pridej(QStringLiteral("DR SM"));
        TDrevina* d = plan.Drevina();
        d->FDR_ZAS_HA = 100;
        d->FDR_ZAS_CEL = 400;
        d->FDR_TO = 77;
        d->VlastnostiMNCreate();
        if (QByteArray(c.barva) == "m")
            d->SetBarva(QStringLiteral("DR_TO"), BarvaModra);
        PisFloat(e, QStringLiteral("TO_P_DEZ"), c.nova);
        EXPECT_DOUBLE_EQ(e->FTO_P, c.nova);
        EXPECT_EQ(d->FDR_TO, c.drTO) << c.stara << " " << c.nova << c.barva;
        EXPECT_EQ(d->GetBylEditovan(), c.drTO != 77);
    }
}

TEST_F(StoreyAreas, FellingVolumesOfTheRowsFromTheFellingArea)
{
    // A group of 4 ha, a felling of 1 ha, a row of 400 m3 (100 per ha) with
    // a TBH part of 2 ha at 5 %.
    struct Case {
        const char* zpZadTO;
        bool znacky;        // the row has colour marks
        const char* barva;  // of DR_TO: "m" blue
        int32_t dopocteno;  // by dopoctiTO
        int32_t poTBH;      // by DoplnDR_TOPoTBH
    } cases[] = {
        {"3", false, "", 100, 77},
        {" 1", false, "", 100, 77},
        {"2", false, "", 77, 77},  // no marks: nothing may be overwritten
        {"2", true, "", 100, 110},
        {"3", true, "m", 77, 77},  // blue stays
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        Skupina(plan, 4);
        TEtaz* e = plan.Etaz();
        e->FTO_P = 1;
        e->FTBH_P = 2;
        e->FProcentoTBH = 5;
        plan.Pridej(QStringLiteral("DR SM"));
        TDrevina* d = plan.Drevina();
        d->FZpZadTO = QLatin1String(c.zpZadTO);
        d->FDR_ZAS_HA = 100;
        d->FDR_ZAS_CEL = 400;
        d->FDR_TO = 77;
        if (c.znacky)
            d->VlastnostiMNCreate();
        if (QByteArray(c.barva) == "m")
            Modre(d, {"DR_TO"});
        d->dopoctiTO();
        EXPECT_EQ(d->FDR_TO, c.dopocteno) << c.zpZadTO << c.znacky << c.barva;
        d->FDR_TO = 77;
        e->DoplnDR_TOPoTBH();
        EXPECT_EQ(d->FDR_TO, c.poTBH) << c.zpZadTO << c.znacky << c.barva;
        EXPECT_TRUE(d->GetBylEditovan());
    }
}

TEST_F(StoreyAreas, FellingAreaOfAfforestedFelling)
{
    struct Case {
        const char* druh;
        double zalesneni, toP, nova, ocekavane;
    } cases[] = {
        {"3", 1, 2, 4, 2},   // in proportion to the felling area
        {"3", 1, 0, 4, 4},   // no felling before: the new felling area
        {"3", 0.004, 2, 4, 0.004},
        {"1", 1, 2, 4, 1},  // another kind: unchanged
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        Skupina(plan, 10);
        TEtaz* e = plan.Etaz();
        e->VlastnostiMNCreate();
        e->FZAL_DRUH = QLatin1String(c.druh);
        e->FTO_P = c.toP;
        plan.Pridej(QStringLiteral("ZAL BK"));
        plan.Zalesneni()->FZAL_P = c.zalesneni;
        plan.Zalesneni()->FZAL_DR_P = 100;
        e->SetTO_P_DEZ(c.nova);
        EXPECT_NEAR(e->GetZAL_P_DEZ(), c.ocekavane, 1e-9) << c.druh << " " << c.zalesneni << " " << c.toP;
    }
}

TEST_F(StoreyAreas, ChangeFlagsFromTheAreas)
{
    ScopedRecordingUI ui;
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, 5, QStringLiteral("ETAZ 1; ETAZ 2"));
    const std::vector<TEtaz*> et = Etaze(s);
    et[0]->FETAZ_PS = 5.004;
    et[0]->FPRO_P = 5;
    et[0]->FTV_P = 4.99;
    et[1]->FETAZ_PS = 2;
    plan.Pridej(QStringLiteral("ZAL BK"));
    plan.Zalesneni()->FZAL_P = 5;
    plan.Pridej(QStringLiteral("DR SM"));
    plan.Drevina()->FZpZadTO = QStringLiteral(" 3");
    et[1]->FTO_P = 1;
    plan.Oddeleni()->nastavZdaMenitPlochy();
    EXPECT_TRUE(et[0]->FETAZ_PSMenit);
    EXPECT_TRUE(et[0]->FPRO_PMenit);
    EXPECT_FALSE(et[0]->FTV_PMenit);
    EXPECT_FALSE(et[0]->FTO_PMenit);
    EXPECT_FALSE(et[0]->FPlochaZalesneniMenit);
    EXPECT_FALSE(et[1]->FETAZ_PSMenit);
    EXPECT_TRUE(et[1]->FTO_PMenit);
    EXPECT_TRUE(et[1]->FPlochaZalesneniMenit);  // afforestation of the whole group

    plan.Oddeleni()->doplnPodil_TO_P();
    EXPECT_DOUBLE_EQ(et[1]->FPodil_TO_P, 0.2);

    et[0]->VlastnostiMNCreate();
    et[0]->SetBarva(QStringLiteral("PRO_P"), BarvaModra);
    plan.Oddeleni()->NastavZdaMenitPodleBarev();
    EXPECT_FALSE(et[0]->FPRO_PMenit);
    EXPECT_TRUE(et[0]->FTV_PMenit);
    plan.Oddeleni()->NastavBarvynaMenitVse();
    EXPECT_EQ(et[0]->GetBarva(QStringLiteral("PRO_P")), BarvaBila);
    EXPECT_EQ(et[0]->GetBarva(QStringLiteral("TO_P_DEZ")), BarvaBila);
}

TEST_F(StoreyAreas, CountedStoreyAreas)
{
    struct Case {
        QString etaze;  // per storey: area, stocking, "V" for a side storey
        double plocha;
        std::vector<double> pp;
    } cases[] = {
        // Stocking weighs the storeys; the largest takes the rounding gap.
        {"4 10; 4 5", 6, {4, 2}},
        {"3 10; 3 10; 3 10", 10, {3.34, 3.33, 3.33}},
        // A side storey keeps its area; the others share the rest.
        {"2 10 V; 4 10", 5, {2, 3}},
        // The only storey is a side storey: it takes the rest of the group.
        {"2 10 V", 5, {5}},
        // No stocking: every storey keeps its area, the largest takes the gap.
        {"2 0; 1 0", 4, {3, 1}},
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        plan.Pridej(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1"));
        TPorostniSkupina* s = plan.Skupina();
        s->FPlocha = c.plocha;
        int i = 0;
        for (const QString& popis : c.etaze.split(QStringLiteral("; "))) {
            const QStringList h = popis.split(QLatin1Char(' '));
            plan.Pridej(QStringLiteral("ETAZ %1").arg(++i));
            plan.Etaz()->FETAZ_PS = h[0].toDouble();
            plan.Etaz()->FZAKM = h[1].toInt();
            plan.Etaz()->FVEK = 30;
            if (h.size() > 2)
                plan.Etaz()->SetEtVedle(QStringLiteral("a"));
        }
        s->ETAZ_PPzPSK_PdleQRD();
        const std::vector<TEtaz*> et = Etaze(s);
        ASSERT_EQ(et.size(), c.pp.size());
        for (size_t k = 0; k < et.size(); ++k)
            EXPECT_NEAR(et[k]->FETAZ_PP, c.pp[k], 1e-9) << c.etaze.toStdString() << " " << k;
        EXPECT_TRUE(s->GetBylEditovan());
    }
}

TEST_F(StoreyAreas, SpeciesSharesFromReducedAreas)
{
    // Three rows without table stock: the reduced area is the share of
    // ETAZ_PP. Blue shares stay, the others follow the reduced areas.
    struct Case {
        std::array<int32_t, 3> zast;
        std::array<bool, 3> modra;
        std::vector<Answer> odpovedi;
        int otazek;
        std::array<int32_t, 3> vysledek;
        const char* vysvetleni;
    } cases[] = {
        // Sum 152 asks; "Ne" restores every share.
        {{120, 20, 20}, {true, true, false}, {Answer::No}, 1, {120, 20, 20}, "Součet zastoupení jednotlivých dřevin je roven 152, a měl by být 100"},
        {{120, 20, 20}, {true, true, false}, {Answer::Cancel}, 1, {120, 20, 20}, nullptr},
        // "Ano": the largest share takes the difference.
        {{120, 20, 20}, {true, true, false}, {Answer::Yes}, 1, {68, 20, 12}, nullptr},
        // A blue row to be corrected asks even when close to 100.
        // 30 and 20 of 110 give 27 and 18; SM takes the 5 over 100.
        {{60, 30, 20}, {true, false, false}, {Answer::Yes}, 1, {55, 27, 18}, "U dřeviny SM se bude měnit zastoupení, přestože byla zadána ručně."},
        // Plain rows that add up need no question.
        {{60, 30, 10}, {false, false, false}, {}, 0, {60, 30, 10}, nullptr},
    };
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        for (Answer a : c.odpovedi)
            ui->QueueAnswer(a);
        PlanFixture plan;
        Skupina(plan, 10);
        TEtaz* e = plan.Etaz();
        e->FETAZ_PP = 10;
        const char* kody[] = {"SM", "BK", "JD"};
        std::vector<TDrevina*> d;
        for (int i = 0; i < 3; ++i) {
            plan.Pridej(QStringLiteral("DR ") + QLatin1String(kody[i]));
            d.push_back(plan.Drevina());
            d[i]->VlastnostiMNCreate();
            d[i]->FZAST = c.zast[i];
            if (c.modra[i])
                d[i]->SetBarva(QStringLiteral("ZAST"), BarvaModra);
        }
        e->VypoctiZastoupeni();
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(d[i]->FZAST, c.vysledek[i]) << c.zast[0] << " " << i;
        EXPECT_EQ(Otazek(*ui), c.otazek);
        if (c.vysvetleni) {
            EXPECT_EQ(ui->History()[0].caption, QStringLiteral("Dotaz na změnu zastoupení."));
            EXPECT_TRUE(ui->History()[0].text.startsWith(QString::fromUtf8(c.vysvetleni))) << ui->History()[0].text.toStdString();
        }
    }
}

TEST_F(StoreyAreas, StockingOfTheGroup)
{
    PlanFixture plan;
    TPorostniSkupina* s = Skupina(plan, 4, QStringLiteral("ETAZ 1; ETAZ 2"));
    const std::vector<TEtaz*> et = Etaze(s);
    et[0]->FZAKM = 9;
    et[0]->FETAZ_PS = 3;
    et[1]->FZAKM = 5;
    et[1]->FETAZ_PS = 1;
    EXPECT_EQ(s->GetPropertyIntByName(QStringLiteral("CelZakmZEtazi")), 14);
    EXPECT_EQ(s->GetPropertyIntByName(QStringLiteral("Zakm_PSK")), 8);  // 6.75 + 1.25
    et[1]->FZAKM = 3;                                                    // 6.75 + 0.75 = 7.5, halves away
    EXPECT_EQ(s->GetZakm_PSK(), 8);
    et[1]->FZAKM = 0;  // an empty storey counts 10 in the exchange form
    EXPECT_EQ(s->GetZakm_PSK(), 7);
    EXPECT_EQ(s->GetZakm_PSK_XML(), 9);  // 6.75 + 2.5
}

TEST_F(StoreyAreas, AreaFromTheQualityCode)
{
    struct Case {
        int32_t kval;
        double plocha;
    } cases[] = {{0, 3.46}, {1, 3.46}, {2, 1.23}, {-1, 1.23}, {7, 1.23}};
    for (const Case& c : cases) {
        Owned<TBezlesi> b(new TBezlesi);
        b->FPlocha = 9;
        b->FVymera = 3.455;
        b->FPlocha0 = 1.234;
        b->SetPropertyIntByName(QStringLiteral("BZL_KVAL_Vypocet"), c.kval);
        EXPECT_DOUBLE_EQ(b->FPlocha, c.plocha) << c.kval;
        EXPECT_DOUBLE_EQ(b->FStaraPlocha, 9);
        EXPECT_EQ(b->FKVAL_P, c.kval);
    }
}

TEST_F(StoreyAreas, GroupQualityCodeKeepsTheAreaWhenTheNewOneIsZero)
{
    struct Case {
        double plocha0;
        double plocha;
        double etazPS;
    } cases[] = {{6, 6, 6}, {0, 3, 3}, {0.0004, 3, 3}};
    for (const Case& c : cases) {
        ScopedRecordingUI ui;
        PlanFixture plan;
        TPorostniSkupina* s = Skupina(plan, 3);
        plan.Etaz()->FETAZ_PS = 3;
        s->FPlocha0 = c.plocha0;
        s->SetPropertyIntByName(QStringLiteral("PSK_KVAL_Vypocet"), 2);
        EXPECT_DOUBLE_EQ(s->GetPlocha(), c.plocha) << c.plocha0;
        EXPECT_DOUBLE_EQ(plan.Etaz()->FETAZ_PS, c.etazPS) << c.plocha0;
    }
}

TEST_F(StoreyAreas, TextFormsOfAreas)
{
    Owned<TOstatni> o(new TOstatni);
    o->SetPropertyStringByName(QStringLiteral("OST_P_st"), QStringLiteral(" 1 2,5 "));
    EXPECT_DOUBLE_EQ(o->FPlocha, 12.5);
    EXPECT_EQ(o->GetPropertyStringByName(QStringLiteral("OST_P_st")), QStringLiteral(" 12,50"));
    o->SetPropertyStringByName(QStringLiteral("OP_V_XML"), QStringLiteral("3.25"));
    EXPECT_DOUBLE_EQ(o->FVymera, 3.25);
    EXPECT_EQ(o->GetPropertyStringByName(QStringLiteral("OST_V_st")), QStringLiteral("  3,25"));
    o->SetPropertyStringByName(QStringLiteral("OST_P0_XML"), QStringLiteral("x"));
    EXPECT_DOUBLE_EQ(o->FPlocha0, 0);

    Owned<TPorostniSkupina> s(new TPorostniSkupina);
    s->SetPropertyStringByName(QStringLiteral("PSK_P_XML"), QStringLiteral("2.5"));
    EXPECT_DOUBLE_EQ(s->GetPlocha(), 2.5);

    Owned<TZalesneni> z(new TZalesneni);
    z->SetPropertyStringByName(QStringLiteral("ZAL_P_st"), QStringLiteral("0,7"));
    EXPECT_DOUBLE_EQ(z->FZAL_P, 0.7);
    EXPECT_EQ(z->GetPropertyStringByName(QStringLiteral("ZAL_P_st")), QStringLiteral("  0,70"));
}

TEST_F(StoreyAreas, OfficialAreaSwitchReachesEveryElement)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; BZL 1"));
    plan.Skupina()->FVymera = 2;
    plan.Dilec()->SetPropertyBooleanByName(QStringLiteral("PouzivatPlochuJakoVymeruUVsech"), true);
    EXPECT_TRUE(plan.Skupina()->FPouzivatPlochuJakoVymeru);
    EXPECT_TRUE(plan.Bezlesi()->FPouzivatPlochuJakoVymeru);
    EXPECT_DOUBLE_EQ(plan.Skupina()->GetPlocha(), 2);
    plan.Porost()->SetPropertyBooleanByName(QStringLiteral("PouzivatPlochuJakoVymeruUVsech"), false);
    EXPECT_FALSE(plan.Bezlesi()->FPouzivatPlochuJakoVymeru);
}

TEST_F(StoreyAreas, StockAfterAChangeOfTheStoreyArea)
{
    // Directly entered stocks: the storey's stocking and shares follow the
    // reduced areas; a tiny storey changes nothing and leaves the bark
    // switch as it was.
    PlanFixture plan;
    Skupina(plan, 4);
    TEtaz* e = plan.Etaz();
    e->FETAZ_PS = 2;
    e->FETAZ_PP = 2;
    plan.Pridej(QStringLiteral("DR SM"));
    TDrevina* d = plan.Drevina();
    d->FZPZADZAS = QStringLiteral("1");  // stock per hectare entered
    d->FDR_ZAS_HA = 300;
    d->FZAST = 70;
    e->upravZasobyZakmZastDleetaz_PS();
    EXPECT_EQ(d->FDR_ZAS_CEL, 600);
    EXPECT_EQ(d->FZAST, 100);
    EXPECT_TRUE(d->GetBylEditovan());

    for (bool kura : {false, true}) {
        PocitatOdkorneneZasoby = kura;
        e->FETAZ_PS = 0.0005;
        d->FDR_ZAS_CEL = 1;
        d->SetBylEditovan(false);
        e->upravZasobyZakmZastDleetaz_PS();
        EXPECT_EQ(d->FDR_ZAS_CEL, 1);
        EXPECT_FALSE(d->GetBylEditovan());
        EXPECT_EQ(PocitatOdkorneneZasoby, kura);
    }
}

TEST_F(StoreyAreas, StockOfMixedEntryKindsAfterAChangeOfTheStoreyArea)
{
    // SM from its share (no table stock: its reduced area is 60 % of 2 ha),
    // BK by 320 m3 per ha over a table stock of 400 (reduced area 1.6 ha).
    struct Case {
        int32_t zpusobZasoby;  // M_Z_ZASOBY of the storey
        int32_t zakm;
        std::array<int32_t, 2> zast;
        const char* zpZadSM;
    } cases[] = {
        // Shares and direct entries kept: BK's share from the reduced areas,
        // SM takes the difference to 100.
        {4, 7, {43, 57}, "0"},
        // Any other method makes every row direct; stocking and shares follow
        // the reduced areas (2.8 ha of 2).
        {2, 14, {43, 57}, "1"},
    };
    for (const Case& c : cases) {
        PlanFixture plan;
        Skupina(plan, 4);
        TEtaz* e = plan.Etaz();
        e->FETAZ_PS = 2;
        e->FETAZ_PP = 2;
        e->FZAKM = 7;
        e->FM_Z_ZASOBY = c.zpusobZasoby;
        plan.Pridej(QStringLiteral("DR SM"));
        TDrevina* sm = plan.Drevina();
        sm->FZPZADZAS = QStringLiteral("0");
        sm->FZAST = 60;
        plan.Pridej(QStringLiteral("DR BK"));
        TDrevina* bk = plan.Drevina();
        bk->FZPZADZAS = QStringLiteral("1");
        bk->FZAST = 40;
        bk->FDR_ZAS_HA = 320;
        bk->FZAS_TAB_HA = 400;
        e->upravZasobyZakmZastDleetaz_PS();
        EXPECT_EQ(bk->FDR_ZAS_CEL, 640);
        EXPECT_EQ(e->FZAKM, c.zakm) << c.zpusobZasoby;
        EXPECT_EQ(sm->FZAST, c.zast[0]) << c.zpusobZasoby;
        EXPECT_EQ(bk->FZAST, c.zast[1]) << c.zpusobZasoby;
        EXPECT_EQ(sm->FZPZADZAS, QLatin1String(c.zpZadSM));
    }
}

TEST_F(StoreyAreas, HighestShareOfTheStorey)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; DR JD"));
    const auto radek = [&](int i) { return static_cast<TDrevina*>(plan.Etaz()->GetDrevinaMN()->Get(i)); };
    radek(0)->FZAST = 40;
    radek(1)->FZAST = 40;
    radek(2)->FZAST = 20;
    EXPECT_FALSE(radek(0)->MaNejvyssiZastZEtaze());  // another species has as much
    EXPECT_FALSE(radek(2)->MaNejvyssiZastZEtaze());
    radek(1)->FZAST = 39;
    EXPECT_TRUE(radek(0)->MaNejvyssiZastZEtaze());
}
