// Re-addressing a loaded compartment: the owner transformation rows handed
// to sub-compartments and written into the stand groups, the stand letters
// (first free one, a stand "-" moved in with the later letters shifted),
// the lookups across the stands with the "také::" list, and the merging of
// stand groups.
#include "forest_base/Majetky.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using Readdressing = ModelTest;

// One owner transformation row; an empty stand or group letter makes the row apply to the whole
// sub-compartment or stand.
struct Transformace {
    int32_t odd;
    const char* dil;
    const char* por;
    const char* psk;
    int32_t druh;
    const char* kod;
};

// The unit's rows, sorted by ODD as the forest-unit context keeps them.
Owned<TTransforDleMajiteleMN> Radky(std::initializer_list<Transformace> radky)
{
    // Each row is filled from the literal and added to the set before sorting.
    Owned<TTransforDleMajiteleMN> m(new TTransforDleMajiteleMN);
    for (const Transformace& r : radky) {
        auto* t = new TTransforDleMajitele;
        t->FODD = r.odd;
        t->FDIL = QLatin1String(r.dil);
        t->FPOR = QLatin1String(r.por);
        t->FPSK = QLatin1String(r.psk);
        t->FMAJ_DRUH = r.druh;
        t->FMAJ_KOD = QLatin1String(r.kod);
        m->AddElement(t);
    }
    m->setridPodlePropertyLongInt(QStringLiteral("ODD"), true);
    return m;
}

QString Vlastnik(TPorostniSkupina* s)
{
    // Owner code and kind of a group as "code/kind", so a group never transformed reads "/0".
    return s->FMAJ_KODtransf + QLatin1Char('/') + QString::number(s->FMAJ_DRUHtransf);
}

// Compartment 5 with sub-compartment a (stand b with groups 1 and 2, stand c with group 1) and
// sub-compartment d (stand a with group 1); letters recur across levels so a row matched at the
// wrong level would show.
const char* kPlan = "ODD 5; DIL a; POR b; PSK 1; PSK 2; POR c; PSK 1; DIL d; POR a; PSK 1";

}  // namespace

// Rows of other compartments are ignored, a stand row sets every group of its stand, and a group
// row takes precedence for its group.
TEST_F(Readdressing, OwnerRowsGoToTheirGroupsAndGroupRowsOverrideStandRows)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan{QString::fromLatin1(kPlan)};
    TOddeleni* odd = plan.Oddeleni();
    // Rows 6 and 4 belong to other compartments; "x" and group "9" do not exist; the 500 row names
    // no stand.
    auto radky = Radky({{6, "a", "b", "", 9, "900"},
                        {5, "a", "b", "2", 2, "200"},
                        {5, "a", "b", "", 1, "100"},
                        {5, "a", "x", "", 3, "300"},
                        {5, "a", "b", "9", 4, "400"},
                        {5, "a", "", "", 5, "500"},
                        {4, "a", "c", "", 8, "800"}});
    TDilec* a = odd->GetIDilec(0);
    TPorost* b = a->GetIPorost(0);
    TPorost* c = a->GetIPorost(1);

    // Switched off, as the program leaves it: nothing changes.
    RozdelTransforDleMajiteleDoDilcu(odd, radky.get());
    EXPECT_EQ(Vlastnik(b->GetIPorostniSkupina(0)), QStringLiteral("/0"));
    EXPECT_TRUE(ui->Messages().isEmpty());

    lhp::ModelSession().TransformovatDleMajitele = true;
    // Another stand made current, to check that the call makes the first stand current again.
    a->GetPorostMN()->SetAktualniPrvek(c);
    RozdelTransforDleMajiteleDoDilcu(odd, radky.get());
    // Group 1 takes the stand-wide row, group 2 its own row in place of the stand's.
    EXPECT_EQ(Vlastnik(b->GetIPorostniSkupina(0)), QStringLiteral("100/1"));
    EXPECT_EQ(Vlastnik(b->GetIPorostniSkupina(1)), QStringLiteral("200/2"));
    // Stand c gets nothing although compartment 4 has a row for a stand c.
    EXPECT_EQ(Vlastnik(c->GetIPorostniSkupina(0)), QStringLiteral("/0"));
    EXPECT_EQ(Vlastnik(odd->GetIDilec(1)->GetIPorost(0)->GetIPorostniSkupina(0)), QStringLiteral("/0"));
    EXPECT_FALSE(odd->FchybaVTransformaci);
    EXPECT_EQ(a->GetPorost(), b);  // the first stand current again
    // The set handed to the sub-compartment is released after use.
    EXPECT_EQ(a->GetTransforDleMajiteleMN(), nullptr);
    EXPECT_EQ(radky->GetCount(), 7);  // the unit's rows survive

    auto celeOzn = [&](int i) { return static_cast<TTransforDleMajitele*>(radky->Get(i))->GetceleOzn(); };
    // Found by code because its position after sorting is not fixed in the literal, and its label
    // is part of the expected text.
    int bezPor = -1;
    for (int i = 0; i < radky->GetCount(); ++i)
        if (static_cast<TTransforDleMajitele*>(radky->Get(i))->FMAJ_KOD == "500")
            bezPor = i;
    // The stand-wide pass reports before the group pass; within a pass the
    // rows go in the order of the sorted set.
    const QString chybiPor = QStringLiteral("V transformaci ") + celeOzn(bezPor) +
                             QStringLiteral(" chybí označení porostu.");
    QStringList hlasky = ui->Messages();
    // Two messages per pass; within each pass they are compared sorted, so only the split between
    // the passes is checked.
    ASSERT_EQ(hlasky.size(), 4);
    QStringList prvni = hlasky.mid(0, 2);
    QStringList druhy = hlasky.mid(2, 2);
    prvni.sort();
    druhy.sort();
    QStringList ocekavanePrvni{QStringLiteral("V dílci ") + a->GetCeleOznaceni() +
                                   QStringLiteral(" chybí porost \"x\""),
                               chybiPor};
    QStringList ocekavaneDruhy{QStringLiteral("V porostu ") + b->GetCeleOznaceni() +
                                   QStringLiteral(" chybí skupina \"9\""),
                               chybiPor};
    ocekavanePrvni.sort();
    ocekavaneDruhy.sort();
    EXPECT_EQ(prvni, ocekavanePrvni);
    EXPECT_EQ(druhy, ocekavaneDruhy);
}

// One row naming a missing sub-compartment stops the whole compartment, including the valid rows
// for a and d.
TEST_F(Readdressing, AMissingSubCompartmentStopsTheTransformationOfItsCompartment)
{
    lhp::ScopedRecordingUI ui;
    lhp::ModelSession().TransformovatDleMajitele = true;
    PlanFixture plan{QString::fromLatin1(kPlan)};
    TOddeleni* odd = plan.Oddeleni();
    auto radky = Radky({{5, "a", "b", "", 1, "100"}, {5, "z", "b", "", 2, "200"}, {5, "d", "a", "", 3, "300"}});
    RozdelTransforDleMajiteleDoDilcu(odd, radky.get());
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("V oddělení 5neexistuje dílec \"z\"")});
    EXPECT_TRUE(odd->FchybaVTransformaci);
    // Neither sub-compartment got an owner, so nothing was written before the stop.
    EXPECT_EQ(Vlastnik(odd->GetIDilec(0)->GetIPorost(0)->GetIPorostniSkupina(0)), QStringLiteral("/0"));
    EXPECT_EQ(Vlastnik(odd->GetIDilec(1)->GetIPorost(0)->GetIPorostniSkupina(0)), QStringLiteral("/0"));
    // The set handed to the first sub-compartment is released, its rows kept.
    EXPECT_EQ(odd->GetIDilec(0)->GetTransforDleMajiteleMN(), nullptr);
    // The unit's three rows are still there after the stop.
    EXPECT_EQ(radky->GetCount(), 3);

    // The flag lasts until the next transformation of the compartment.
    auto dobre = Radky({{5, "d", "a", "", 3, "300"}});
    // A run without errors clears the flag and applies its row.
    RozdelTransforDleMajiteleDoDilcu(odd, dobre.get());
    EXPECT_FALSE(odd->FchybaVTransformaci);
    EXPECT_EQ(Vlastnik(odd->GetIDilec(1)->GetIPorost(0)->GetIPorostniSkupina(0)), QStringLiteral("300/3"));
}

// The lowest lowercase stand letter that is still free.
TEST_F(Readdressing, TheFirstFreeStandLetter)
{
    struct Pripad {
        const char* porosty;
        const char* volne;
    } pripady[] = {
        {"a b d", "c"}, {"", "a"}, {"b", "a"}, {"A", "a"}, {"a b c d e f g h i j k l m n o p q r s t u v w x y z", "{"},
    };
    for (const Pripad& c : pripady) {
        // A sub-compartment without stands; the case's stands are added one by one.
        PlanFixture plan("ODD 1; DIL a");
        for (const QString& p : QString::fromLatin1(c.porosty).split(' ', Qt::SkipEmptyParts))
            plan.Pridej(QStringLiteral("POR ") + p);
        EXPECT_EQ(plan.Dilec()->GetPorostMN()->GetPrvniVolneOznPorostu(), QLatin1String(c.volne)) << c.porosty;
    }
}

// The stand "-" takes the given stand's place and letter, and that stand and the following ones
// move one letter on.
TEST_F(Readdressing, AStandMinusMovesInAndTheLaterLettersShift)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR a; POR -; POR b; POR c");
    TPorostMN* m = plan.Dilec()->GetPorostMN();
    TElement* minus = m->Get(1);
    TElement* stareA = m->Get(0);
    // Old stand a goes from index 0 to 1 and the "-" stand takes index 0 and letter a; b and c
    // become c and d.
    m->VsunPorMinusZaPorostPosunOznaceni(static_cast<TPorost*>(stareA));
    EXPECT_EQ(m->Get(0), minus);
    EXPECT_EQ(m->Get(1), stareA);
    EXPECT_EQ(Jmena(m), (QStringList{"POR a", "POR b", "POR c", "POR d"}));
    EXPECT_EQ(m->GetAktualniPrvek(), minus);
    // All four stands are marked as edited, the moved "-" as well.
    for (int i = 0; i < 4; ++i)
        EXPECT_TRUE(static_cast<TPorost*>(m->Get(i))->GetBylEditovan()) << i;
    // No question is asked when no letter past "h" comes up.
    EXPECT_TRUE(ui->History().empty());

    // After "h" (and "k") the user is asked whether to skip a letter.
    struct Pripad {
        lhp::Answer odpoved;
        const char* posledni;
    } pripady[] = {{lhp::Answer::Yes, "j"}, {lhp::Answer::No, "i"}};
    for (const Pripad& c : pripady) {
        // Answers the one question the relabelling asks.
        lhp::ScopedRecordingUI dotaz;
        dotaz->QueueAnswer(c.odpoved);
        PlanFixture p2("ODD 1; DIL a; POR f; POR g; POR h; POR -");
        TPorostMN* m2 = p2.Dilec()->GetPorostMN();
        // Called on g, so the "-" stand becomes g, old g becomes h and old h lands on "i", which
        // brings up the question; Yes skips to "j".
        m2->VsunPorMinusZaPorostPosunOznaceni(static_cast<TPorost*>(m2->Get(1)));
        EXPECT_EQ(Jmena(m2), (QStringList{"POR f", "POR g", "POR h", QStringLiteral("POR ") + c.posledni}));
        ASSERT_EQ(dotaz->History().size(), 1u);
        EXPECT_EQ(dotaz->History()[0].caption, QStringLiteral("Dotaz na označování porostu."));
        EXPECT_TRUE(dotaz->History()[0].text.contains(QStringLiteral("Označení posledního porostu vychází na \"i\".")));
        EXPECT_TRUE(dotaz->History()[0].text.contains(QStringLiteral("Mám toto písmeno přeskočit?")));
    }

    // Without a stand "-" nothing moves; the user is told.
    lhp::ScopedRecordingUI bez;
    PlanFixture p3("ODD 1; DIL a; POR a; POR b");
    TPorostMN* m3 = p3.Dilec()->GetPorostMN();
    // No stand "-" in this sub-compartment, so nothing is relabelled or marked edited and one
    // message is shown.
    m3->VsunPorMinusZaPorostPosunOznaceni(static_cast<TPorost*>(m3->Get(0)));
    EXPECT_EQ(Jmena(m3), (QStringList{"POR a", "POR b"}));
    EXPECT_FALSE(static_cast<TPorost*>(m3->Get(0))->GetBylEditovan());
    EXPECT_EQ(bez->Messages().size(), 1);
}

// Whether a group lists a searched label behind the marker "také::" in its text.
TEST_F(Readdressing, GroupsListedBehindTheMarkerTake)
{
    struct Pripad {
        const char* text;
        const char* hledana;
        bool vysledek;
        bool chyba;
        const char* hlaska;  // the start of the message, empty for none
    } pripady[] = {
        {"Také:: 1a , 2b;", "1a", true, false, ""},
        {"Také:: 1a , 2b;", "2B", true, false, ""},
        {"Také:: 1a , 2b;", "3", false, false, ""},
        {"pozn take::1a;", " 1a", true, false, ""},
        {"ta ké::1a;", "1a", true, true, "V porostní skupině "},
        {"take::1a", "1a", false, true, "Chyba u "},
        {"bez značky", "1a", false, false, ""},
    };
    for (const Pripad& c : pripady) {
        lhp::ScopedRecordingUI ui;
        PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1");
        plan.Skupina()->FPSK_TEXT = QString::fromUtf8(c.text);
        // Reset before each call so the expectation checks what the method set.
        bool chyba = false;
        EXPECT_EQ(plan.Dilec()->GetPorostMN()->JeSkupinaVSeznamuTake(plan.Skupina(), QString::fromUtf8(c.hledana), chyba),
                  c.vysledek)
            << c.text << " " << c.hledana;
        EXPECT_EQ(chyba, c.chyba) << c.text;
        if (*c.hlaska) {
            ASSERT_EQ(ui->Messages().size(), 1) << c.text;
            EXPECT_TRUE(ui->Messages()[0].startsWith(QString::fromUtf8(c.hlaska))) << ui->Messages()[0].toStdString();
        } else {
            EXPECT_TRUE(ui->Messages().isEmpty()) << c.text;
        }
    }
    // No group: no match and nothing reported.
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 1; DIL a; POR 1");
    bool chyba = false;
    // A null group gives no match, no error and no message.
    EXPECT_FALSE(plan.Dilec()->GetPorostMN()->JeSkupinaVSeznamuTake(nullptr, "1", chyba));
    EXPECT_FALSE(chyba);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// Lookups of groups by their "také::" list, by label, and of storeys by label across all stands of
// a sub-compartment.
TEST_F(Readdressing, LookupsOfGroupsAndStoreysAcrossTheStands)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2; ETAZ 1; POR 2; PSK 3; ETAZ 2");
    TPorostMN* m = plan.Dilec()->GetPorostMN();
    TPorost* p1 = plan.Dilec()->GetIPorost(0);
    TPorost* p2 = plan.Dilec()->GetIPorost(1);
    p1->GetIPorostniSkupina(0)->FPSK_TEXT = QStringLiteral("také::7;");
    p2->GetIPorostniSkupina(0)->FPSK_TEXT = QStringLiteral("také::7,8;");

    bool jenJedna = false;
    // Starts true to show that the lookup writes false when it finds no error.
    bool chyba = true;
    // Both stands' groups list 7; the later one in walk order is returned and the single-match
    // flag is false.
    EXPECT_EQ(m->VzorovaPSK(" 7", jenJedna, chyba), p2->GetIPorostniSkupina(0));
    EXPECT_FALSE(jenJedna);
    EXPECT_FALSE(chyba);
    // Only the second stand's group lists 8, so the match is single.
    EXPECT_EQ(m->VzorovaPSK("8", jenJedna, chyba), p2->GetIPorostniSkupina(0));
    EXPECT_TRUE(jenJedna);
    EXPECT_EQ(m->VzorovaPSK("9", jenJedna, chyba), nullptr);

    EXPECT_EQ(m->HledanaPSK("2", jenJedna), p1->GetIPorostniSkupina(1));
    EXPECT_TRUE(jenJedna);
    EXPECT_EQ(m->HledanaPSK("4", jenJedna), nullptr);
    // Trimmed " 1 " matches a storey in both groups of the first stand; as with 7, the later match
    // is returned.
    EXPECT_EQ(m->HledanaEtaz(" 1 ", jenJedna), p1->GetIPorostniSkupina(1)->GetIEtaz(0));
    EXPECT_FALSE(jenJedna);
    EXPECT_EQ(m->HledanaEtaz("2", jenJedna), p2->GetIPorostniSkupina(0)->GetIEtaz(0));
    EXPECT_TRUE(jenJedna);
}

// Groups named in "1a/1b" are merged into the first of them: its storeys receive the others'
// storeys, and the area is recomputed on request.
TEST_F(Readdressing, MergingGroupsMovesTheStoreysAndFreesTheEmptiedGroups)
{
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 2; POR 2; PSK 1a; ETAZ 1; ETAZ 2; PSK 1b; ETAZ 3; ETAZ 4; PSK 5");
    JakoNactene(plan.Oddeleni());
    TPorost* p2 = plan.Dilec()->GetIPorost(1);
    TPorostniSkupina* g = p2->GetIPorostniSkupina(0);
    // Weak reference to 1b, to check it is freed by the merge.
    TSlabyOdkaz b = Odkaz(p2->GetIPorostniSkupina(1));
    g->GetIEtaz(0)->FETAZ_PP = 2;
    g->GetIEtaz(0)->FZAKM = 9;
    g->GetIEtaz(1)->FETAZ_PP = 0.5;
    g->GetIEtaz(1)->FZAKM = 6;
    p2->GetIPorostniSkupina(1)->GetIEtaz(0)->FETAZ_PP = 0.25;
    p2->GetIPorostniSkupina(1)->GetIEtaz(0)->FZAKM = 4;
    p2->GetIPorostniSkupina(1)->GetIEtaz(1)->FETAZ_PP = 0.25;
    p2->GetIPorostniSkupina(1)->GetIEtaz(1)->FZAKM = 8;

    // The last argument asks for the area and stocking to be recomputed.
    SlucSkupinyDilce(plan.Dilec(), "1a/1b", true);

    // The stand without 1a is skipped; 1b is freed, not moved to the twin set.
    EXPECT_EQ(plan.Dilec()->GetIPorost(0)->GetPorostniSkupinaMN()->GetCount(), 1);
    EXPECT_EQ(b.Ziskej(), nullptr);
    EXPECT_EQ(p2->GetSmazanyPorostniSkupinaMN()->GetCount(), 0);
    ASSERT_EQ(p2->GetPorostniSkupinaMN()->GetCount(), 2);
    ASSERT_EQ(p2->GetIPorostniSkupina(0), g);
    // The storeys of 1b come last, from its last to its first.
    QStringList etaze;
    for (int32_t i = 0; i < g->GetEtazMN()->GetCount(); ++i)
        etaze << g->GetIEtaz(i)->FETAZ;
    // The storeys of 1b follow those of 1a, from 1b's last to its first.
    EXPECT_EQ(etaze, (QStringList{" 1 ", " 2 ", " 4 ", " 3 "}));
    // The merged group's label becomes " 4 / 3 / 2 / 1 ", and its name is "SKUP " followed by it.
    EXPECT_EQ(g->FPSK, QStringLiteral(" 4 / 3 / 2 / 1 "));
    EXPECT_EQ(g->GetName(), QStringLiteral("SKUP  4 / 3 / 2 / 1 "));
    EXPECT_EQ(p2->GetPorostniSkupina(), g);

    // The area is the storeys' sum; stocking rescaled to it.
    EXPECT_DOUBLE_EQ(g->FPlocha, 3);
    EXPECT_DOUBLE_EQ(g->FPlocha0, 3);
    EXPECT_DOUBLE_EQ(g->FVymera, 3);
    // Each stocking times its storey area over 3, rounded: 9 × 2 / 3 = 6, 6 × 0.5 / 3 = 1, 8 ×
    // 0.25 / 3 ≈ 0.67 → 1, 4 × 0.25 / 3 ≈ 0.33 → 0.
    const int32_t zakm[] = {6, 1, 1, 0};  // 9x2/3, 6x0.5/3, 8x0.25/3, 4x0.25/3
    for (int32_t i = 0; i < 4; ++i) {
        EXPECT_EQ(g->GetIEtaz(i)->FZAKM, zakm[i]) << i;
        // Every storey's share field is set to the merged group's area.
        EXPECT_DOUBLE_EQ(g->GetIEtaz(i)->FETAZ_PS, 3) << i;
    }

    // Without recomputation the stores' call leaves areas alone.
    PlanFixture druhy("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2; ETAZ 2");
    druhy.Dilec()->GetIPorost(0)->GetIPorostniSkupina(0)->FPlocha = 7;
    // Without recomputation the group keeps its area of 7 and only the label changes.
    SlucSkupinyDilce(druhy.Dilec(), "1/2", false);
    TPorostniSkupina* g2 = druhy.Dilec()->GetIPorost(0)->GetIPorostniSkupina(0);
    EXPECT_EQ(druhy.Dilec()->GetIPorost(0)->GetPorostniSkupinaMN()->GetCount(), 1);
    EXPECT_DOUBLE_EQ(g2->FPlocha, 7);
    EXPECT_EQ(g2->FPSK, QStringLiteral(" 2 / 1 "));

    // A group without storey areas keeps its stocking.
    PlanFixture treti("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1");
    TPorostniSkupina* g3 = treti.Skupina();
    // With no group area and no storey area there is nothing to rescale by, and the stocking of 7
    // stays.
    g3->FPlocha = 0;
    g3->GetIEtaz(0)->FZAKM = 7;
    PrepoctiPlochuSlouceneSkupiny(g3);
    EXPECT_EQ(g3->GetIEtaz(0)->FZAKM, 7);
}
