// Completion of missing rows from a designation and a field code, the stand
// descriptions from the nine-line description records, the stand type
// letter, designation fragments, counts and short texts, and the
// growth-table increments of a species row with the capped increment.
#include "forest_base/Lescisel.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "platform/TextCodec.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/ModelTest.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

#include <cstring>

using lhp::fixtures::PlanFixture;

namespace {

using Completion = ModelTest;

// The 801 bytes of a description record as the old data sets carry it:
// nine lines, each a length byte and 88 bytes of Windows-1250 text.
QByteArray ZaznamPopisu(const QStringList& radky)
{
    // Each line is its length byte, its Windows-1250 bytes and zero padding up to 88 bytes, so
    // nine lines make 9 x 89 = 801 bytes. A line past the end of the list comes out as a zero
    // length byte and 88 zero bytes.
    QByteArray b;
    for (int i = 0; i < 9; ++i) {
        const QByteArray text = lhp::Encode(radky.value(i), lhp::Codepage::Windows1250);
        // The length byte counts the encoded bytes, not the characters of the QString.
        b.append(char(text.size()));
        b.append(text);
        b.append(QByteArray(88 - text.size(), '\0'));
    }
    return b;
}

// Builds one description record from the given lines and appends it to the list. The record is
// returned so a test can read the compartment and designation decoded from its head line.
TOwPopisText* PridejZaznam(TOwPopisTextMN* texty, const QStringList& radky)
{
    const QByteArray b = ZaznamPopisu(radky);
    // The memcpy below copies b.size() bytes into the record's buffer, so the layout must come to
    // exactly 801.
    EXPECT_EQ(b.size(), 801);
    auto* z = new TOwPopisText;
    std::memcpy(z->SPopis.bajty.data(), b.constData(), size_t(b.size()));
    texty->AddElement(z);
    return z;
}

}  // namespace

TEST_F(Completion, ACodeCompletesTheRowOfItsBand)
{
    // Each case runs one writer on sub-compartment "a", stand "1" and counts the rows in the four
    // collections. With limits 10, 20 and 30, code 5 lies below the first limit: B adds nothing
    // and S adds a group. Codes 15, 25 and 35 give a non-forest row, an other-land row and an
    // other-area row. A code that is no number ("1a", "-3") is a group for S and nothing for B. "
    // 7 " is read as the number 7.
    struct Pripad {
        const char* operace;  // "B": DoplnBezlJinOSTKdyzNeni, "S": DoplnPorSkup...
        int32_t mez1, mez2, mez3;
        const char* kod;
        int skupin, bezlesi, jinych, ostatnich;
    } pripady[] = {
        // With the limits at 0 every number is an other area.
        {"B", 0, 0, 0, "12", 0, 0, 0, 1},
        {"B", 0, 0, 0, "1a", 0, 0, 0, 0},
        {"S", 0, 0, 0, "1a", 1, 0, 0, 0},
        {"S", 0, 0, 0, "-3", 1, 0, 0, 0},
        {"S", 0, 0, 0, " 7 ", 0, 0, 0, 1},
        {"B", 10, 20, 30, "5", 0, 0, 0, 0},
        {"B", 10, 20, 30, "15", 0, 1, 0, 0},
        {"B", 10, 20, 30, "25", 0, 0, 1, 0},
        {"B", 10, 20, 30, "35", 0, 0, 0, 1},
        {"S", 10, 20, 30, "5", 1, 0, 0, 0},
    };
    for (const Pripad& c : pripady) {
        // Each case starts from a fresh session so that its limits do not leak into the next case.
        lhp::ResetModelSession();
        lhp::ModelSession().MezKodu1 = c.mez1;
        lhp::ModelSession().MezKodu2 = c.mez2;
        lhp::ModelSession().MezKodu3 = c.mez3;
        PlanFixture plan("ODD 1; DIL a; POR 1");
        TOddeleni* odd = plan.Oddeleni();
        const QString kod = QLatin1String(c.kod);
        // Calling B twice shows that a code whose row already exists adds nothing the second time,
        // so each count stays at 0 or 1.
        for (int opakovani = 0; opakovani < 2; ++opakovani) {
            if (QLatin1String(c.operace) == QLatin1String("B"))
                odd->DoplnBezlJinOSTKdyzNeni("a", "1", kod);
            else if (opakovani == 0)  // a group code again: the refusal is the writer's
                odd->DoplnPorSkupBezlJinOSTKdyzNeni("a", "1", kod);
        }
        TPorost* p = plan.Porost();
        // The named sub-compartment is found, never added a second time.
        EXPECT_EQ(odd->GetDilecMN()->GetCount(), 1) << c.kod;
        EXPECT_EQ(p->GetPorostniSkupinaMN()->GetCount(), c.skupin) << c.kod;
        EXPECT_EQ(p->GetBezlesiMN()->GetCount(), c.bezlesi) << c.kod;
        EXPECT_EQ(p->GetJinyPozemekMN()->GetCount(), c.jinych) << c.kod;
        EXPECT_EQ(p->GetOstatniMN()->GetCount(), c.ostatnich) << c.kod;
        // The stand's total is the sum of its four row counts.
        EXPECT_EQ(p->pocetSkupBzlJpOst(), c.skupin + c.bezlesi + c.jinych + c.ostatnich);
    }
    // The session is reset so the 10/20/30 limits of the last case do not apply here; code "12"
    // then lands as an other-area row carrying the number in FOP.
    lhp::ResetModelSession();
    PlanFixture plan("ODD 1; DIL a; POR 1");
    plan.Oddeleni()->DoplnBezlJinOSTKdyzNeni("a", "1", "12");
    EXPECT_EQ(plan.Porost()->GetIOstatni(0)->FOP, 12);
}

TEST_F(Completion, MissingSubCompartmentsAndStandsAreCreated)
{
    // No sub-compartment and an empty designation: a new one with DIL "".
    PlanFixture prazdny("ODD 1");
    // The stand is created as well, so the new row has a stand to live in.
    prazdny.Oddeleni()->DoplnBezlJinOSTKdyzNeni("", "", "12");
    ASSERT_EQ(prazdny.Oddeleni()->GetDilecMN()->GetCount(), 1);
    EXPECT_EQ(prazdny.Oddeleni()->GetIDilec(0)->FDIL, QString());
    ASSERT_EQ(prazdny.Oddeleni()->GetIDilec(0)->GetPorostMN()->GetCount(), 1);

    // An empty designation takes the first sub-compartment and stand.
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1; DIL b");
    plan.Oddeleni()->DoplnBezlJinOSTKdyzNeni("", "", "12");
    // Sub-compartment "b" stays as it was, and no third one appears.
    EXPECT_EQ(plan.Oddeleni()->GetDilecMN()->GetCount(), 2);
    EXPECT_EQ(plan.Oddeleni()->GetIDilec(0)->GetIPorost(0)->GetOstatniMN()->GetCount(), 1);

    // A named stand that is missing: a new empty stand ...
    plan.Oddeleni()->DoplnBezlJinOSTKdyzNeni("b", "3", "12");
    TDilec* b = plan.Oddeleni()->DilecJmenem("b");
    ASSERT_EQ(b->GetPorostMN()->GetCount(), 1);
    EXPECT_EQ(b->GetIPorost(0)->FPOR, QStringLiteral("3"));

    // ... or, when the sub-compartment has stands, the own fields of its
    // first stand without its children, as a new stand.
    TPorost* prvni = plan.Oddeleni()->GetIDilec(0)->GetIPorost(0);
    // These three values show which parts of the first stand are copied: its owner code is copied,
    // its text is not, and the sub-compartment's RId becomes the new stand's link.
    prvni->FMAJ_KOD = QStringLiteral("777");
    prvni->GetPOR_TEXT() = QStringList{"popis"};
    plan.Oddeleni()->GetIDilec(0)->SetRId(55);
    plan.Oddeleni()->DoplnPorSkupBezlJinOSTKdyzNeni("a", "", "2");
    TPorost* kopie = plan.Oddeleni()->GetIDilec(0)->GetIPorost(0);
    ASSERT_EQ(plan.Oddeleni()->GetIDilec(0)->GetPorostMN()->GetCount(), 1);
    // Code "2" is below any limit a fresh session sets here, so it completes a group row in the
    // first stand.
    EXPECT_EQ(kopie, prvni);  // an empty stand designation takes the first stand

    // Stand "x" is missing, so a copy of the first stand is appended as the second stand.
    plan.Oddeleni()->DoplnPorSkupBezlJinOSTKdyzNeni("a", "x", "2");
    TDilec* a = plan.Oddeleni()->GetIDilec(0);
    ASSERT_EQ(a->GetPorostMN()->GetCount(), 2);
    TPorost* novy = a->GetIPorost(1);
    EXPECT_EQ(novy->FPOR, QStringLiteral("x"));
    EXPECT_EQ(novy->FMAJ_KOD, QStringLiteral("777"));
    // The link is the owning sub-compartment's RId 55, set above. The new stand's own RId is -1,
    // marking it as not yet stored.
    EXPECT_EQ(novy->GetVazba(), 55);
    EXPECT_EQ(novy->GetRId(), -1);
    EXPECT_TRUE(novy->GetBylNoveVytvoren());
    // The copied text is reset to a list holding one empty line rather than the first stand's
    // "popis".
    EXPECT_EQ(novy->GetPOR_TEXT(), QStringList{QString()});
    // The first stand's group is not copied; the code adds its row.
    EXPECT_EQ(novy->GetPorostniSkupinaMN()->GetCount(), 0);
    EXPECT_EQ(novy->GetOstatniMN()->GetCount(), 1);
    EXPECT_NE(novy->VlastnostiMN(), nullptr);
}

TEST_F(Completion, DescriptionRecordsFillTheStandsOfTheirSubCompartment)
{
    // Records the messages the completion shows, so the duplicate-text warning can be counted.
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 12; DIL a; POR 1; POR 2; DIL b; POR 1; DIL c; POR 1");
    Owned<TOwPopisTextMN> texty(new TOwPopisTextMN);
    const QStringList radky{"hlava   012a", "smrkový porost", "r3", "r4", "zdravý", "probírka",
                            "r7", "výhled", "r9"};
    TOwPopisText* z = PridejZaznam(texty.get(), radky);
    EXPECT_EQ(z->GetODD(), 12);
    EXPECT_EQ(z->GetPORDIL(), QStringLiteral("a"));
    // Two records for "b": the first one is used, and a single message reports the duplicate. The
    // record for compartment 13 is ignored, so "c" keeps an empty text.
    PridejZaznam(texty.get(), {"hlava   012b", "první"});
    PridejZaznam(texty.get(), {"hlava   012b", "druhý"});
    PridejZaznam(texty.get(), {"hlava   013c", "jiné oddělení"});

    plan.Oddeleni()->doplnTLHPopisyPorostu(texty.get());

    // Continuation lines carry 22 spaces where a heading line carries its label.
    const QString odsazeni(22, QLatin1Char(' '));
    const QStringList ocekavane{
        "Popis porostu: smrkový porost", odsazeni + "r3", odsazeni + "r4", "Zdravotní stav: zdravý",
        "Plán hosp.opatření: probírka", odsazeni + "r7", "Perspektivní záměr: výhled", odsazeni + "r9"};
    TDilec* a = plan.Oddeleni()->GetIDilec(0);
    EXPECT_EQ(a->GetIPorost(0)->GetPOR_TEXT(), ocekavane);
    EXPECT_EQ(a->GetIPorost(1)->GetPOR_TEXT(), ocekavane);
    TPorost* b1 = plan.Oddeleni()->GetIDilec(1)->GetIPorost(0);
    EXPECT_EQ(b1->GetPOR_TEXT().value(0), QStringLiteral("Popis porostu: první"));
    // Eight lines even though the record gave only one line of text: the empty lines still take
    // their places.
    EXPECT_EQ(b1->GetPOR_TEXT().size(), 8);
    EXPECT_TRUE(plan.Oddeleni()->GetIDilec(2)->GetIPorost(0)->GetPOR_TEXT().isEmpty());
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0],
              QStringLiteral("Pro porost ") + b1->GetCeleOznaceni() + QStringLiteral(" se vyskytuje více textů."));
}

TEST_F(Completion, StandTypeLetterFromTheForestTypeGroup)
{
    // Only the listed digit and letter pairs give a letter. The same letter after another digit
    // (4S, 9Z), a lower-case letter, a single character or empty text gives "*".
    struct Pripad {
        const char* slt;
        const char* pismeno;
    } pripady[] = {
        {"6S", "H"}, {"0Z", "A"}, {"5U", "J"}, {"6R", "O"}, {"7T", "O"}, {"8R", "B"}, {"9R", "C"},
        {"5j", "*"}, {"4S", "*"}, {"9Z", "*"}, {"6", "*"}, {"", "*"},
    };
    PlanFixture plan("ODD 1; DIL a; POR 1; PSK 1");
    for (const Pripad& c : pripady) {
        // The same group is reused; each case overwrites its forest type group.
        plan.Skupina()->FSLT = QLatin1String(c.slt);
        EXPECT_EQ(plan.Skupina()->GetPropertyStringByName("PorostZeSLT"), QLatin1String(c.pismeno)) << c.slt;
    }
}

TEST_F(Completion, DesignationFragmentsCountsAndPartsInWords)
{
    PlanFixture plan("ODD 7; DIL b; POR 2; PSK 1a; ETAZ 1; DR SM; DR BK; ETAZ 2");
    TPorostniSkupina* s = plan.Skupina();
    EXPECT_EQ(s->GetPropertyStringByName("TYP_POR"), QStringLiteral("1"));
    // The property keeps the leading space of the stored " 1a", while GetSTP on the stored values
    // below returns the digits without surrounding spaces.
    EXPECT_EQ(s->GetPropertyStringByName("STP"), QStringLiteral(" 1"));
    EXPECT_EQ(s->GetPropertyStringByName("TVL"), QStringLiteral("2"));
    EXPECT_EQ(s->GetPropertyIntByName("PocetRadkuProPlanPece"), 3 + 2);
    s->FPSK = QStringLiteral(" 3 ");
    EXPECT_EQ(s->GetSTP(), QStringLiteral("3"));
    s->FPSK = QStringLiteral("12 ");
    EXPECT_EQ(s->GetSTP(), QStringLiteral("12"));
    // An empty group designation gives empty fragments rather than failing.
    s->FPSK.clear();
    EXPECT_EQ(s->GetSTP(), QString());
    EXPECT_EQ(s->GetTYP_POR(), QString());

    // The plain wording is empty for 0, 1 and negative counts. The second wording differs only at
    // 1, where it gives "1 část.". Counts from 5 on take the form "částí.".
    struct Casti {
        int32_t pocet;
        const char* slovne;
        const char* dleGobriska;
    } casti[] = {{0, "", ""}, {1, "", "1 část."}, {3, "3 části.", "3 části."}, {4, "4 části.", "4 části."},
                 {5, "5 částí.", "5 částí."}, {-1, "", ""}};
    for (const Casti& c : casti) {
        s->FPocetCasti = c.pocet;
        EXPECT_EQ(s->GetPropertyStringByName("PocetCastiSlovne"), QString::fromUtf8(c.slovne)) << c.pocet;
        EXPECT_EQ(s->GetPropertyStringByName("PocetCastiSlovneDleGobriska"), QString::fromUtf8(c.dleGobriska))
            << c.pocet;
    }
    // The compartment counts only the one group row; storeys and species rows are not counted.
    EXPECT_EQ(plan.Oddeleni()->pocetSkupBzlJpOst(), 1);
}

TEST_F(Completion, StoreyTextsAndTheOwnerOfAreaRows)
{
    PlanFixture plan("ODD 7; DIL b; POR 2; PSK 1a; ETAZ 1; DR SM; DR BK");
    plan.Lhc()->FLHC_KOD = 123;
    TEtaz* e = plan.Etaz();
    e->FVEK = 45;
    e->FZAKM = 9;
    TDrevina* sm = e->GetIDrevina(0);
    sm->FZAST = 60;
    sm->FBON_A = 28;
    sm->FTLOUSTKA = 22;
    sm->FVYSKA = 20;
    TDrevina* bk = e->GetIDrevina(1);
    bk->FZAST = 40;
    bk->FTLOUSTKA = 18;
    bk->FVYSKA = 17;
    // The tag joins the district code, the designation "7b21a" (compartment, sub-compartment,
    // stand, group) and the storey, separated by underscores.
    EXPECT_EQ(e->GetPropertyStringByName("TAG_NPS"), QStringLiteral("123_7b21a_1"));
    EXPECT_EQ(e->GetPropertyStringByName("PopisZast"), QStringLiteral("SM60, BK40"));
    // The current row is the last one added.
    EXPECT_EQ(e->GetPropertyStringByName("PopisBonVekZakmZast"), QStringLiteral("0 45 9 SM60, BK40"));
    // V is the age and Z the stocking. Each species then gives its code, its share in percent, D
    // for its thickness and H for its height.
    EXPECT_EQ(e->GetPropertyStringByName("ETAZzkrPopis"),
              QStringLiteral("V45Z9  SM 60%D22H20 BK 40%D18H17"));

    PlanFixture prazdna("ODD 7; DIL b; POR 2; PSK 1a; ETAZ 1");
    EXPECT_EQ(prazdna.Etaz()->GetPopisZast(), QString());
    // Without species rows the share text is empty, and the combined text keeps its trailing
    // space.
    EXPECT_EQ(prazdna.Etaz()->GetPopisBonVekZakmZast(), QStringLiteral("0 0 0 "));

    plan.Porost()->FMAJ_KOD = QStringLiteral("55");
    plan.Porost()->FMAJ_DRUH = 3;
    // The area rows read the owner code and kind from the stand that holds them.
    plan.Pridej("BZL 1; JP 2; OST 3");
    EXPECT_EQ(plan.Bezlesi()->GetPropertyStringByName("MAJ_KOD"), QStringLiteral("55"));
    EXPECT_EQ(plan.JinyPozemek()->GetPropertyIntByName("MAJ_DRUH_JP"), 3);
    EXPECT_EQ(plan.Ostatni()->GetPropertyStringByName("MAJ_KOD_OST"), QStringLiteral("55"));
    // The district and beat: organisational levels 2 and 3.
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("Revir_usek"), QStringLiteral("_"));
    // FORG_UROVEN is set after the row is in the set; the first row's 1 does not appear in the
    // result.
    for (int32_t uroven : {1, 20, 305}) {
        auto* r = new TOrg_Uroven;
        plan.Porost()->GetOrg_UrovenMN()->AddElement(r);
        r->FORG_UROVEN = uroven;
    }
    EXPECT_EQ(plan.Porost()->GetPropertyStringByName("Revir_usek"), QStringLiteral("20_305"));

    // A row outside any stand reads "0" and 0. Free releases it, since no set holds it.
    auto* samotny = new TBezlesi;
    EXPECT_EQ(samotny->GetMAJ_KOD(), QStringLiteral("0"));
    EXPECT_EQ(samotny->GetMAJ_DRUH(), 0);
    samotny->Free();
}

TEST_F(Completion, PrintNamesOfProtectionZonesAndSpeciesRowValues)
{
    PlanFixture plan("ODD 7; DIL b; POR 2; PSK 1a; ETAZ 1; DR SM");
    TPorostniSkupina* s = plan.Skupina();
    // Without any protection data every print name reads empty.
    for (const char* v : {"PO_Nazev_JUV", "CHKO_Nazev_JUV", "CHKO_Z_KOD_JUV", "NP_Nazev_JUV", "NP_Z_KOD_JUV",
                          "PP_Nazev_JUV", "PR_Nazev_JUV", "SCHU_Nazev_JUV", "EVL_NazevMN_JUV",
                          "NPP_NazevMN_JUV", "NPR_NazevMN_JUV"})
        EXPECT_EQ(s->GetPropertyStringByName(QLatin1String(v)), QString()) << v;
    // The zone codes print as their numbers.
    s->FCHKO_Z_KOD = 2;
    s->FNP_Z_KOD = 3;
    EXPECT_EQ(s->GetPropertyStringByName("CHKO_Z_KOD_JUV"), QStringLiteral("2"));
    EXPECT_EQ(s->GetPropertyStringByName("NP_Z_KOD_JUV"), QStringLiteral("3"));

    TDrevina* d = plan.Drevina();
    struct Oblast {
        const char* oblast;
        const char* zkratka;
    } oblasti[] = {{"", ""}, {"16", "16"}, {"16a", "16a"}, {"16ab", "16a"}};
    for (const Oblast& o : oblasti) {
        d->FGEN_PUVOD_OBLAST = QLatin1String(o.oblast);
        EXPECT_EQ(d->GetPropertyStringByName("GEN_PUVOD_OBLAST_ZKR"), QLatin1String(o.zkratka)) << o.oblast;
    }

    d->FTLOUSTKA = 30;
    d->FDR_TV = 50;
    d->FDR_ZAS_CEL = 500;
    // round((0.1 x 0.3 + 0.7) x 30) = round(21.9)
    EXPECT_EQ(d->GetPropertyIntByName("PrumerTloustTV"), 22);
    // With no volume for the species the average thickness is 0.
    d->FDR_TV = 0;
    EXPECT_EQ(d->GetPrumerTloustTV(), 0);

    plan.Etaz()->FZAKM = 8;
    plan.Etaz()->FETAZ_PP = 2.5;
    d->FZAST = 40;
    // 2.5 ha x 40 % share x stocking 8/10 = 0.8 ha.
    EXPECT_NEAR(CtiFloat(d, "RedukovanaPlocha"), 0.8, 1e-12);
    // No growth table: no increments.
    EXPECT_EQ(d->GetPropertyIntByName("BeznyPrirTab"), 0);
    EXPECT_EQ(d->GetPropertyIntByName("DR_CBP"), 0);
}

namespace {

// A program folder with a growth table in its "CISELNIK" folder, the code
// lists read from there for the duration.
class SRustovouTabulkou {
public:
    // The program folder and the global growth-table list are saved first so the destructor can
    // put both back.
    SRustovouTabulkou() : savedFolder_(lhp::ProgramFolder()), savedTB_(GlobCiselnik_TB)
    {
        lhp::SetProgramFolder(dir_.Path());
        const QString ciselnik = dir_.MakeDir(QStringLiteral("CISELNIK"));
        // Two SM rows of site class 28: one covers age 45, which is the storey's age in the test,
        // and one covers age 100, which is its rotation.
        lhp::test::WriteParadoxFixture(ciselnik + QStringLiteral("/RUSTTAB.DB"),
                            {QStringLiteral("DR:A3, BON:S, VEK:S, VEK2:S, BEZNPRIR:I, Z_HR_H:I, CELKPROD:I"),
                             4,
                             1250,
                             QString(),
                             {{"SM", 28, 40, 45, 12, 0, 0}, {"SM", 28, 40, 100, 0, 1150, 2250}}});
        // The list is created only after the folder points at the temporary directory and the
        // table file exists, so it reads the test table.
        GlobCiselnik_TB = new tciselnik_TB;
    }
    // Frees the test's list, then restores the saved list and folder.
    ~SRustovouTabulkou()
    {
        FreeObject(GlobCiselnik_TB);
        GlobCiselnik_TB = savedTB_;
        lhp::SetProgramFolder(savedFolder_);
    }

private:
    lhp::test::TempDir dir_;
    QString savedFolder_;
    tciselnik_TB* savedTB_;
};

}  // namespace

TEST_F(Completion, IncrementsFromTheGrowthTableAndTheCappedCurrentIncrement)
{
    SRustovouTabulkou tabulka;
    lhp::ScopedRecordingUI ui;
    PlanFixture plan("ODD 7; DIL b; POR 2; PSK 1a; ETAZ 1; DR SM");
    TEtaz* e = plan.Etaz();
    e->FVEK = 45;
    e->FOBMYTI = 100;
    e->FZAKM = 10;
    e->FETAZ_PP = 50;
    TDrevina* d = plan.Drevina();
    d->FBON_A = 28;
    d->FZAST = 100;
    d->FDR_ZAS_CEL = 1000;
    // The yearly increment 12 comes from the row for age 45, and the two rotation values come from
    // the row for age 100.
    EXPECT_EQ(d->GetPropertyIntByName("BeznyPrirTab"), 12);
    EXPECT_EQ(d->GetPropertyIntByName("PMPTab"), 12);   // 1150 / 100, halves to even
    EXPECT_EQ(d->GetPropertyIntByName("CPPTab"), 22);   // 2250 / 100
    // 600 and 1100 are 12 and 22 times the storey's 50 ha at full share and stocking 10.
    EXPECT_EQ(d->GetPropertyIntByName("BeznyPrirSkut"), 600);
    EXPECT_EQ(d->GetPropertyIntByName("DR_CPP"), 1100);
    EXPECT_EQ(d->GetPropertyIntByName("PMPSkut"), 600);
    EXPECT_EQ(d->GetPropertyIntByName("DR_CBP"), 600);

    // 12 x 100 ha: capped at 999, reported once for the row.
    e->FETAZ_PP = 100;
    // Three reads return the cap, but only one message is shown.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(d->GetPropertyIntByName("DR_CBP"), 999);
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages()[0], QStringLiteral("Ve dřevině ") + d->GetCeleOznaceni() +
                                     QStringLiteral(" příliš velký CBP."));
    // The stored value is written, and read as stored, under its other name.
    d->SetPropertyIntByName("DR_CBP", 7);
    EXPECT_EQ(d->GetPropertyIntByName("ffDR_CBP"), 7);
    EXPECT_EQ(d->GetPropertyIntByName("DR_CBP"), 999);

    // No stock, no current increment.
    d->FDR_ZAS_CEL = 0;
    // The actual increment scales with the stock, so zero stock gives 0.
    EXPECT_EQ(d->GetBeznyPrirSkut(), 0);
}
