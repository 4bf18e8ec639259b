// Owners and their stands: the derived texts of an owner row, merging owner
// rows, the forest manager of a stand, the searches over stand lists, the
// assignment of stands to forest managers with its checks, the object-file
// round trip of an owner, and the owner-dependent transformations.
#include <gtest/gtest.h>

#include "forest_base/Majetky.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

namespace {

// Adds one stand row and names it from GetODD_DIL_POR, so the PSK must be set through SetPSK
// before the name is formed; jp and ku fill FJP1 and FKU_KOD, which the stand searches filter on.
TMajPoPorostech* PridejPorost(TMajPoPorostechMN* s, int32_t odd, const char* dil, const char* por,
                              const char* psk, int32_t jp = 0, int32_t ku = 0)
{
    auto* r = new TMajPoPorostech;
    r->FODD = odd;
    r->FDIL = QLatin1String(dil);
    r->FPOR = QLatin1String(por);
    r->SetPSK(QLatin1String(psk));
    r->FJP1 = jp;
    r->FKU_KOD = ku;
    r->SetName(r->GetODD_DIL_POR());
    s->AddElement(r);
    return r;
}

// Builds an owner from kind, code and forest manager text, names it by its code and adds it to set
// only when set is non-null; with a null set the caller keeps it, as the merging test does through
// Owned.
Tmajetky* Majitel(TmajetkyMN* set, const char* druh, const char* kod, const char* olh = "")
{
    auto* m = new Tmajetky;
    m->SetPropertyStringByName(QStringLiteral("MAJ_DRUH_C"), QLatin1String(druh));
    m->SetPropertyStringByName(QStringLiteral("MAJ_KOD_C"), QLatin1String(kod));
    m->SetPropertyStringByName(QStringLiteral("ODB_SPR_C"), QLatin1String(olh));
    m->SetName(QLatin1String(kod));
    if (set)
        set->AddElement(m);
    return m;
}

// An owner with the stand groups 12A1, 12B3 and 2A1 and the stand 12AB.
class StandAssignment : public ::testing::Test {
protected:
    // Owner kind 1, code 5. The groups are given as compartment, subcompartment and PSK, and the
    // stand 12AB as compartment, subcompartment and stand letter.
    void SetUp() override
    {
        m = Majitel(set.get(), "1", "5");
        for (auto [odd, dil, por, psk] : {std::tuple{12, "A", "", "1"}, std::tuple{12, "B", "", "3"},
                                           std::tuple{2, "A", "", "1"}, std::tuple{12, "A", "B", ""}})
            PridejPorost(m->MajPoPorostechMN(), odd, dil, por, psk);
    }
    // Olh and Zapis go through the NamePorostuOLH<n> property, the text form of the stands
    // assigned to forest manager n.
    QString Olh(int n) { return m->GetPropertyStringByName(QStringLiteral("NamePorostuOLH%1").arg(n)); }
    void Zapis(int n, const QString& v)
    {
        m->SetPropertyStringByName(QStringLiteral("NamePorostuOLH%1").arg(n), v);
    }

    // The set owns the owner that SetUp creates; m only points into it.
    Owned<TmajetkyMN> set{new TmajetkyMN};
    Tmajetky* m = nullptr;
};

}  // namespace

TEST(Owners, NameHalvesPostalCodeAndAreas)
{
    Owned<Tmajetky> m(new Tmajetky);
    // A fresh owner reads kind "0" and the fifteen-character MAJ_KOD_C0 shown.
    EXPECT_EQ(m->GetMAJ_DRUH_C(), QStringLiteral("0"));
    EXPECT_EQ(m->GetPropertyStringByName(QStringLiteral("MAJ_KOD_C0")), QStringLiteral("000000000099999"));

    // A 300-character name: MAJ_NAZ_C1 holds the first 254 characters and MAJ_NAZ_C2 the remaining
    // 46.
    const QString name = QString(254, QLatin1Char('a')) + QString(46, QLatin1Char('b'));
    m->SetPropertyStringByName(QStringLiteral("MAJ_NAZ_C"), name);
    const QString c1 = m->GetPropertyStringByName(QStringLiteral("MAJ_NAZ_C1"));
    const QString c2 = m->GetPropertyStringByName(QStringLiteral("MAJ_NAZ_C2"));
    EXPECT_EQ(c1.size(), 254);
    EXPECT_EQ(c2, QString(46, QLatin1Char('b')));
    // Writing both halves back rebuilds the whole name, so the split round-trips.
    m->SetPropertyStringByName(QStringLiteral("MAJ_NAZ_C1"), c1);
    m->SetPropertyStringByName(QStringLiteral("MAJ_NAZ_C2"), c2);
    EXPECT_EQ(m->GetMAJ_NAZ_C(), name);
    // A name that fits in the first half leaves the second half empty.
    m->SetPropertyStringByName(QStringLiteral("MAJ_NAZ_C"), QStringLiteral("Krátké"));
    EXPECT_EQ(m->GetPropertyStringByName(QStringLiteral("MAJ_NAZ_C2")), QString());

    // OLH_C writes the same value that ODB_SPR_C reads.
    m->SetPropertyStringByName(QStringLiteral("OLH_C"), QStringLiteral("77"));
    EXPECT_EQ(m->GetODB_SPR_C(), QStringLiteral("77"));

    struct Case {
        const char* text;  // written to PSC_txt_C, or null for none
        int32_t psc;       // PSC_C before the write
        const char* reads;
        int32_t pscAfter;
    } cases[] = {
        {nullptr, 0, "", 0},
        {nullptr, 37001, "37001", 37001},
        {"370 01@České Budějovice", 0, "370 01@České Budějovice", 37001},
        {" 0 ", 5, "", 0},
        {"bez čísla", 5, "bez čísla", 0},
    };
    // Traced: with no text, the number reads as its digits, or as empty when it is 0. "370 01@…"
    // is kept as text and sets PSC_C to 37001 from its leading "370 01". " 0 " reads empty and
    // gives 0. Text without digits is kept, while PSC_C becomes 0.
    for (const Case& c : cases) {
        Owned<Tmajetky> r(new Tmajetky);
        r->FPSC_C = c.psc;
        if (c.text)
            r->SetPropertyStringByName(QStringLiteral("PSC_txt_C"), QString::fromUtf8(c.text));
        EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("PSC_txt_C")), QString::fromUtf8(c.reads));
        EXPECT_EQ(r->FPSC_C, c.pscAfter);
    }

    m->FLesniPoz_C = 1.234567;
    // The area reads rounded to four decimal places, so 1.234567 becomes 1.2346.
    EXPECT_DOUBLE_EQ(m->GetLesniPoz_C(), 1.2346);
}

TEST(Owners, AnOwnerSurvivesAnObjectFile)
{
    lhp::test::TempDir dir;
    Owned<TmajetkyMN> set(new TmajetkyMN);
    Tmajetky* m = Majitel(set.get(), "2", "314", "A");
    // Longer than 250 characters and ending in Czech letters, so the saved name spans both halves
    // and carries non-ASCII text through the file.
    const QString name = QString(250, QLatin1Char('x')) + QStringLiteral("ěščřžýáíé");
    m->SetPropertyStringByName(QStringLiteral("MAJ_NAZ_C"), name);
    m->SetPropertyStringByName(QStringLiteral("PSC_txt_C"), QStringLiteral("12345@pošta"));
    // The area is written with a decimal comma and reads back as 12.5.
    m->SetPropertyStringByName(QStringLiteral("LesniPoz_C"), QStringLiteral("12,5"));
    m->SetPropertyStringByName(QStringLiteral("OLH2_C"), QStringLiteral("9"));
    set->FTridenoPodle = QStringLiteral("MAJ_KOD");
    const QString path = dir.File(QStringLiteral("maj.Kru"));
    // Saving the whole set stores FTridenoPodle along with the rows.
    ASSERT_TRUE(set->UlozSeDoKruu(path, 0));

    // The loaded object is the set itself, of its saved type, so the cast must succeed.
    Owned<TElement> loaded(NactiZKruu(path, true));
    auto* back = dynamic_cast<TmajetkyMN*>(loaded.get());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->FTridenoPodle, QStringLiteral("MAJ_KOD"));
    // Kind and code are passed with stray blanks and still match "2" and "314".
    Tmajetky* r = back->NajdiMAJ_DRUH_MAJ_KOD(QStringLiteral(" 2"), QStringLiteral("314 "));
    ASSERT_TRUE(r);
    EXPECT_EQ(r->GetMAJ_NAZ_C(), name);
    EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("PSC_txt_C")), QStringLiteral("12345@pošta"));
    // PSC_C is derived again from the loaded text.
    EXPECT_EQ(r->FPSC_C, 12345);
    EXPECT_DOUBLE_EQ(r->GetLesniPoz_C(), 12.5);
    EXPECT_EQ(r->GetODB_SPR_C(), QStringLiteral("A"));
    EXPECT_EQ(r->Text(TMajetekText::OLH2_C), QStringLiteral("9"));
}

TEST(Owners, MergingKeepsOneRowPerKindAndCode)
{
    struct Case {
        const char* nas;
        const char* jeho;
        const char* vysledek;
    } cases[] = {
        {"B", "A", "Více OLH"},
        {"", "A", "A"},
        {"A", " A ", "A"},
        {"A", "", "A"},
    };
    // Traced: two different non-empty managers become "Více OLH", an empty side takes the other
    // side's text, and " A " equals "A", so blanks around the text are ignored.
    for (const Case& c : cases) {
        Owned<TmajetkyMN> set(new TmajetkyMN);
        Majitel(set.get(), "1", "7", c.nas);
        // Kind "1 " and code " 7" still match the existing 1/7 row, so the owner merges into it
        // instead of being added.
        Owned<Tmajetky> novy(Majitel(nullptr, "1 ", " 7", c.jeho));
        set->kdyzNeniMAJ_DRUH_MAJ_KODTakPridej(novy.get());
        ASSERT_EQ(set->GetCount(), 1);
        EXPECT_EQ(set->NajdiMAJ_DRUH_MAJ_KOD(QStringLiteral("1"), QStringLiteral("7"))->GetODB_SPR_C(),
                  QString::fromUtf8(c.vysledek))
            << c.nas << "/" << c.jeho;
    }
    Owned<TmajetkyMN> set(new TmajetkyMN);
    Majitel(set.get(), "1", "7");
    // The code is the same but the kind is 2, which makes a different key, so a second row is
    // added.
    set->kdyzNeniMAJ_DRUH_MAJ_KODTakPridej(Majitel(nullptr, "2", "7"));
    EXPECT_EQ(set->GetCount(), 2);
}

TEST(Owners, StandSearches)
{
    Owned<TmajetkyMN> set(new TmajetkyMN);
    Tmajetky* a = Majitel(set.get(), "1", "1");
    Tmajetky* b = Majitel(set.get(), "1", "2");
    // Both owners have a stand 3A with PSK 1 and differ only in JP and cadastral code.
    PridejPorost(a->MajPoPorostechMN(), 3, "A", "", "1", 5, 600);
    TMajPoPorostech* posledni = PridejPorost(b->MajPoPorostechMN(), 3, "A", "", "1", 6, 700);
    Tmajetky* kdo = nullptr;
    // The search runs across owners and returns the match in the later owner, b, which it also
    // reports through kdo.
    EXPECT_EQ(set->NajdiMajPoPorostechDleODD_DIL_POR_PSK(3, QStringLiteral("A"), QString(), QStringLiteral("1"), kdo),
              posledni);
    EXPECT_EQ(kdo, b);
    // On no match both the result and kdo are null; kdo is overwritten although it held b.
    EXPECT_EQ(set->NajdiMajPoPorostechDleODD_DIL_POR_PSK(3, QStringLiteral("B"), QString(), QStringLiteral("1"), kdo),
              nullptr);
    EXPECT_EQ(kdo, nullptr);

    TMajPoPorostechMN* s = a->MajPoPorostechMN();
    TMajPoPorostech* r = static_cast<TMajPoPorostech*>(s->Get(0));
    // The search by owner key compares the row's own FMAJ_DRUH and FMAJ_KOD, so they are set here.
    r->FMAJ_DRUH = 1;
    r->FMAJ_KOD = QStringLiteral("1");
    struct Case {
        int32_t jp, ku;
        bool found;
    } cases[] = {{-1, -1, true}, {5, -1, true}, {-1, 600, true}, {5, 600, true}, {6, -1, false}, {-1, 0, false}};
    for (const Case& c : cases)
        EXPECT_EQ(s->NajdiMAJ_DRUH_MAJ_KOD_ODD_DIL_POR_JP_KU_KOD(1, QStringLiteral("1"), 3, QStringLiteral("A"),
                                                               QString(), c.jp, c.ku) != nullptr,
                  c.found)
            << c.jp << " " << c.ku;
}

TEST(Owners, StandTextsAndTheLimitOfAHundred)
{
    Owned<Tmajetky> m(new Tmajetky);
    // With no stands the text is a single blank, and each name added below is preceded by a blank.
    EXPECT_EQ(m->GetNamePorostu(), QStringLiteral(" "));
    PridejPorost(m->MajPoPorostechMN(), 12, "A", "", "1");
    PridejPorost(m->MajPoPorostechMN(), 7, "B", "C", "");
    EXPECT_EQ(m->GetNamePorostu(), QStringLiteral(" 12A1 7BC"));
    // The sortable form pads the compartment to four digits, so 7BC becomes 0007BC.
    EXPECT_EQ(static_cast<TMajPoPorostech*>(m->MajPoPorostechMN()->Get(1))->GetODD_DIL_PORtr(),
              QStringLiteral("0007BC"));
    // No stands are assigned to manager 1, so the text is empty and the list does not exist.
    EXPECT_EQ(m->GetNamePorostuOLH(1), QString());
    EXPECT_EQ(m->BMajPoPorostechOLH1MN(), nullptr);
    // With 101 stands the listing is replaced by "příliš mnoho".
    for (int i = 0; i < 99; ++i)
        PridejPorost(m->MajPoPorostechMN(), 100 + i, "A", "", "1");
    EXPECT_EQ(m->GetNamePorostu(), QStringLiteral("příliš mnoho"));
}

TEST_F(StandAssignment, StandsMoveBetweenForestManagers)
{
    lhp::ScopedRecordingUI ui;
    // A single item is stored with a leading blank, like the owner's full stand text.
    Zapis(1, QStringLiteral("12B3"));
    EXPECT_EQ(Olh(1), QStringLiteral(" 12B3"));
    // Assigning 12B3 to manager 2 removes it from manager 1, whose text drops to a single blank.
    Zapis(2, QStringLiteral("12A1 12B3"));
    EXPECT_EQ(Olh(2), QStringLiteral(" 12A1 12B3"));
    EXPECT_EQ(Olh(1), QStringLiteral(" "));
    // The rows are the owner's own, shared.
    EXPECT_EQ(m->MajPoPorostechOLH2MN()->Get(0), m->MajPoPorostechMN()->Get(0));
    // Assignment copies nothing: the owner still has exactly four rows.
    EXPECT_EQ(m->MajPoPorostechMN()->GetCount(), 4);
    // A stand (not a group) and the group written with blanks inside.
    Zapis(2, QStringLiteral("  12A1 12B3 12AB "));
    EXPECT_EQ(Olh(2), QStringLiteral(" 12A1 12B3 12AB"));
    EXPECT_TRUE(ui->Messages().isEmpty());

    // The manager of a stand follows the lists.
    m->SetPropertyStringByName(QStringLiteral("ODB_SPR_C"), QStringLiteral("X"));
    m->SetPropertyStringByName(QStringLiteral("OLH2_C"), QStringLiteral("O2"));
    const auto olh = [&](int odd, const char* dil, const char* psk) {
        return set->OLH_DLE_MAJ(QStringLiteral("1"), QStringLiteral("5"), odd, QLatin1String(dil), QString(),
                                QLatin1String(psk));
    };
    // The PSK " 3 " matches 3, so blanks around it are ignored.
    EXPECT_EQ(olh(12, "B", " 3 "), QStringLiteral("O2"));
    EXPECT_EQ(olh(2, "A", "1"), QStringLiteral("X"));
    // No owner 1/6 exists, so the answer is empty.
    EXPECT_EQ(set->OLH_DLE_MAJ(QStringLiteral("1"), QStringLiteral("6"), 2, QStringLiteral("A"), QString(),
                               QStringLiteral("1")),
              QString());
}

TEST_F(StandAssignment, BadItemsStopEverythingAndForeignStandsAreSkipped)
{
    // Two message templates: the first for a malformed name, the second for a wrong part inside
    // the name.
    const QString jm = QStringLiteral("Chyba při vkládání porostu u OLH2:\"Jmeno porostu nebo porostni skupiny \"%1\"%2\"");
    const QString v = QStringLiteral("Chyba při vkládání porostu u OLH2:\"V \"%1\"%2\"");
    struct Case {
        const char* item;
        QString message;
    } cases[] = {
        {"A1", jm.arg("A1", " musí obsahovat císlo oddělení.")},
        {"12", jm.arg("12", " musí obsahovat označení dílce.")},
        {"12a", jm.arg("12a", " musí být označení dílce velkým písmenem.")},
        {"12B", v.arg("12B", " musí být jméno porostu nebo porostni skupiny.")},
        {"12AB3", v.arg("12AB3", QStringLiteral(" je jméno porostu \"B\" a zaroveň jméno por.skupiny \"\" Může "
                                                "být uvedeno buď jedno nebo druhé."))},
        {"12A123", v.arg("12A123", " je jméno porostní skupiny  \"123\" uvedeno chybně. ")},
    };
    // Each bad item yields one message and leaves manager 2 with nothing, not even the valid 12A1
    // written before it.
    for (const Case& c : cases) {
        lhp::ScopedRecordingUI ui;
        Zapis(2, QStringLiteral("12A1 ") + QLatin1String(c.item));
        EXPECT_EQ(ui->Messages(), QStringList{c.message}) << c.item;
        EXPECT_EQ(Olh(2), QString()) << c.item;
    }

    lhp::ScopedRecordingUI ui;
    // 9C1 is well formed but is not one of the owner's stands, so it is reported and skipped while
    // 12A1 is still assigned.
    Zapis(2, QStringLiteral("12A1 9C1"));
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral(" Porost \"9C1\" nepatří majiteli.")});
    EXPECT_EQ(Olh(2), QStringLiteral(" 12A1"));
}

TEST_F(StandAssignment, AStandIsNeverTakenOffByLeavingItOut)
{
    const QString zakaz = QStringLiteral(
        "V porostech OLH nelze mazat, pokud chcete ubrat porost, zapište jej k novému OLH. Oddělujte mezerou.");
    Zapis(1, QStringLiteral("12A1 12B3"));
    {
        lhp::ScopedRecordingUI ui;
        // Leaving out 12B3 is refused with zakaz, and manager 1's list is unchanged.
        Zapis(1, QStringLiteral("12A1"));
        EXPECT_EQ(ui->Messages(), QStringList{zakaz});
        EXPECT_EQ(Olh(1), QStringLiteral(" 12A1 12B3"));
    }
    // Items are compared whole: "2A1" is left out even though "12A1"
    // contains it.
    Zapis(3, QStringLiteral("2A1"));
    lhp::ScopedRecordingUI ui;
    // Writing 12A1 in place of 2A1 drops 2A1, so it is refused, and 12A1 also stays with manager
    // 1.
    Zapis(3, QStringLiteral("12A1"));
    EXPECT_EQ(ui->Messages(), QStringList{zakaz});
    EXPECT_EQ(Olh(3), QStringLiteral(" 2A1"));
    EXPECT_EQ(Olh(1), QStringLiteral(" 12A1 12B3"));
}

TEST(OwnerTransformations, TextsAndTheListing)
{
    Owned<TTransforDleMajiteleMN> set(new TTransforDleMajiteleMN);
    set->SetNovyPrvek(QStringLiteral("1"));
    auto* t = static_cast<TTransforDleMajitele*>(set->GetAktualniPrvek());
    t->FODD = 7;
    t->FDIL = QStringLiteral("A");
    t->FPOR = QStringLiteral("B");
    t->FPSK = QStringLiteral(" 1 ");
    t->FMAJ_DRUH = 2;
    t->FMAJ_KOD = QStringLiteral("44");
    // Zmena_nazev takes the name of a change value and sets Zmena from it.
    t->SetPropertyStringByName(QStringLiteral("Zmena_nazev"), QStringLiteral("bylNoveZaveden"));
    EXPECT_EQ(t->Zmena, bylNoveZaveden);
    // OddDilPor is ODD plus 10000 followed by DIL and POR, so 7 gives 10007AB.
    EXPECT_EQ(t->GetPropertyStringByName(QStringLiteral("OddDilPor")), QStringLiteral("10007AB"));
    // celeOzn keeps the PSK with its blanks, as in "7AB 1 ".
    const QString cele = QStringLiteral("M_DR:2M_KD:44 por:\"7AB 1 \" Zm:bylNoveZaveden");
    EXPECT_EQ(t->GetPropertyStringByName(QStringLiteral("celeOzn")), cele);
    QStringList memo;
    // The listing writes a count line, then each row as its index, a dot and its celeOzn.
    set->vypisSeDoMema(memo);
    EXPECT_EQ(memo, (QStringList{QStringLiteral("pocet TTransforDleMajiteleMN =1"), QStringLiteral("0.") + cele}));

    // A compartment at the top of the Integer range wraps instead of overflowing.
    t->FODD = 2147483647;
    // 2147483647 plus 10000 wraps by 2^32 to -2147473649 before DIL and POR are appended.
    EXPECT_EQ(t->GetOddDilPor(), QStringLiteral("-2147473649AB"));
}
