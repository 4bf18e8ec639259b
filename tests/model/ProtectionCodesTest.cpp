// Nature-protection codes of the area elements: the joined text and its
// parser, the presence list, the code check, the print lines of one element
// and the blocks of a stand and its groups with their line counts, the
// selection tests, and the clean-ups a stand and a compartment run (entries
// 0 of the multi-valued codes, superseded special statuses), with the
// parcel-part completion that the forest-unit context runs.
#include "forest_base/Lescisel.h"
#include "model/E_LesOdd.h"
#include "platform/UserInteraction.h"
#include "tests/fixtures/PlanFixture.h"
#include "tests/model/CodeListTables.h"
#include "tests/model/ModelTest.h"

using lhp::fixtures::PlanFixture;

namespace {

using ProtectionCodes = ModelTest;

// The code lists of the protection codes, one or two codes each. Every
// list but the zones' names the code 0, so that the code check passes a
// code 0 except for a zone.
class OchranneCiselniky {
public:
    OchranneCiselniky()
    {
        // Builds a table with the columns Kod and POPIS from the given rows; each list below is
        // registered with f_ under the setter of its code list.
        auto seznam = [](std::vector<QVariantList> radky) {
            return PametovaTabulka({"Kod", "POPIS"}, 1, radky);
        };
        // Row shared by every list that has to accept the code 0 in the code check.
        const QVariantList nula{"0", "bez ochrany"};
        f_.Pridej(&tciselnik::SetTB_CHKO, seznam({nula, {"3", "Beskydy"}, {"5", "Jeseníky"}}));
        // The zones' list has no 0, so an element without zones gets CHKO_Z=0 and NP_Z=0 reported,
        // as the first case of PrintLinesOfOneElementAndTheCodeCheck expects.
        f_.Pridej(&tciselnik::SetTB_ZONA, seznam({{"1", "první"}, {"2", "druhá"}}));
        f_.Pridej(&tciselnik::SetTB_NP, seznam({nula, {"42", "Šumava"}}));
        f_.Pridej(&tciselnik::SetTB_PO, seznam({nula, {"12", "Hůrky"}}));
        // PP and PR both use code 8 but with different names, so the print lines show which list a
        // name came from (Skála against Bučina).
        f_.Pridej(&tciselnik::SetTB_PP, seznam({nula, {"8", "Skála"}}));
        f_.Pridej(&tciselnik::SetTB_PR, seznam({nula, {"8", "Bučina"}}));
        // No 0 here either; 1001 and 1002 are the two entries the multi-valued EVL cases use, and
        // 77 in EVL:1001/77 is deliberately missing.
        f_.Pridej(&tciselnik::SetTB_EVL, seznam({{"1001", "Niva"}, {"1002", "Údolí"}}));
        f_.Pridej(&tciselnik::SetTB_NPP, seznam({{"20", "Jeskyně"}}));
        f_.Pridej(&tciselnik::SetTB_NPR, seznam({{"7", "Prales"}}));
    }

private:
    // Holds the registered lists for as long as this object lives, so a test keeps its instance in
    // scope until its last check.
    FasadaSTabulkami f_;
};

// A plan literal's first stand group with the joined text written.
TPorostniSkupina* SkupinaSOchranou(PlanFixture& plan, const char* ochrana)
{
    // Writing the joined text sets the individual codes, which the first test of this file checks
    // one by one.
    plan.Skupina()->SetOCHR_PRIR(QString::fromUtf8(ochrana));
    return plan.Skupina();
}

// Reads the joined text back by property name; it is rebuilt from the codes, so its order and
// separators are the program's, not the writer's.
QString Ochrana(TLesniPlosnyPrvek* p)
{
    return p->GetPropertyStringByName(QStringLiteral("OCHR_PRIR"));
}

}  // namespace

// Each case writes a joined text and checks both the text read back and the individual codes it
// set.
TEST_F(ProtectionCodes, JoinedTextParsedAndJoinedAgain)
{
    struct Case {
        const char* zapis;
        // Read back in a fixed order (EVL, PO, CHKO, CHKO-Z, NP, NP-Z, NPP, NPR, PP, PR, SCHU),
        // each entry closed by "; ", whatever order was written.
        const char* cteni;    // OCHR_PRIR read back
        // The multiple EVL values joined by "$", so "EVL:1001/1002" gives "1001$1002".
        const char* evlXml;   // EVL_KOD "$" form
        int32_t chko, chkoZ, po, pr, np;
        const char* npr;      // NPR_KODLom
    } cases[] = {
        {"EVL:1001/1002; PO:12; CHKO:3; CHKO-Z:2; ", "EVL:1001/1002; PO:12; CHKO:3; CHKO-Z:2; ", "1001$1002",
         3, 2, 12, 0, 0, ""},
        {"CHKO:5;", "CHKO:5; ", "", 5, 0, 0, 0, 0, ""},
        // The shorter prefix never matches inside the longer one.
        {"NPR:7; PR:8;", "NPR:7; PR:8; ", "", 0, 0, 0, 8, 0, "7"},
        {"NP-Z:1; NPP:20; NP:42; ", "NP:42; NP-Z:1; NPP:20; ", "", 0, 0, 0, 0, 42, ""},
        // Without the closing separator; values without digits give 0.
        {"PO:12", "PO:12; ", "", 0, 0, 12, 0, 0, ""},
        {"PO:x; CHKO:3a", "CHKO:3; ", "", 3, 0, 0, 0, 0, ""},
        // An unknown prefix is ignored; the empty text clears everything.
        {"XY:4; PP:8; ", "PP:8; ", "", 0, 0, 0, 0, 0, ""},
        {"", "", "", 0, 0, 0, 0, 0, ""},
    };
    // A fresh plan per case, so no code carries over from the previous case.
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1; BZL 1"));
        // The same expectations hold for a stand group and for a non-stocked row.
        for (TLesniPlosnyPrvek* p : {static_cast<TLesniPlosnyPrvek*>(plan.Skupina()),
                                     static_cast<TLesniPlosnyPrvek*>(plan.Bezlesi())}) {
            // Every code is written: those absent from the text are cleared.
            p->SetOCHR_PRIR(QStringLiteral("EVL:9; NPP:9; NPR:9; PO:9; CHKO:9; CHKO-Z:9; NP:9; NP-Z:9; PP:9; "
                                           "PR:9; SCHU:9; "));
            // The non-stocked row takes the joined text under the property name OCHR_PRIR_BZL, the
            // group under OCHR_PRIR; both read back through OCHR_PRIR.
            p->SetPropertyStringByName(p == plan.Bezlesi() ? QStringLiteral("OCHR_PRIR_BZL")
                                                           : QStringLiteral("OCHR_PRIR"),
                                       QString::fromLatin1(c.zapis));
            // For example "PO:12" without the closing separator reads back as "PO:12; ", and
            // "PO:x; CHKO:3a" as "CHKO:3; " because PO got 0 and a code 0 is not written.
            EXPECT_EQ(Ochrana(p), c.cteni) << c.zapis;
            EXPECT_EQ(p->GetEVL_KOD(), c.evlXml) << c.zapis;
            EXPECT_EQ(p->FCHKO_KOD, c.chko) << c.zapis;
            EXPECT_EQ(p->FCHKO_Z_KOD, c.chkoZ) << c.zapis;
            EXPECT_EQ(p->FPO_KOD, c.po) << c.zapis;
            EXPECT_EQ(p->FPR_KOD, c.pr) << c.zapis;
            EXPECT_EQ(p->FNP_KOD, c.np) << c.zapis;
            EXPECT_EQ(p->GetNPR_KODLom(), c.npr) << c.zapis;
            // No case names SCHU, so the 9 set above must always be cleared.
            EXPECT_EQ(p->FSCHU_KOD, 0) << c.zapis;
        }
    }
}

// The contractual protection code parsed from its exchange form, and the list of prefixes of the
// codes that are present.
TEST_F(ProtectionCodes, ContractualProtectionExchangeFormAndPresenceList)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1"));
    TPorostniSkupina* psk = plan.Skupina();
    // A fresh group has neither an exchange form nor a presence list.
    EXPECT_EQ(psk->GetPropertyStringByName(QStringLiteral("SCHU_KOD_XML")), "");
    EXPECT_EQ(psk->GetPropertyStringByName(QStringLiteral("OCHR_PRIR_borovina")), "");
    // The digits are taken from "s 14", giving 14, and the exchange form reads back just "14".
    psk->SetPropertyStringByName(QStringLiteral("SCHU_KOD_XML"), QStringLiteral("s 14"));
    EXPECT_EQ(psk->FSCHU_KOD, 14);
    EXPECT_EQ(psk->GetSCHU_KOD_XML(), "14");
    // A text without digits gives the code 0.
    psk->SetSCHU_KOD_XML(QStringLiteral("bez čísla"));
    EXPECT_EQ(psk->FSCHU_KOD, 0);
    // CHKO and NP are not in the presence list.
    psk->SetOCHR_PRIR(QStringLiteral("SCHU:2; PP:1; NPR:3; CHKO:3; NP:42; PO:12; EVL:1; "));
    // Each present kind is followed by one space and listed in the order EVL, PO, NPR, PP, SCHU,
    // whatever order they were written in.
    EXPECT_EQ(psk->GetOCHR_PRIR_borovina(), "EVL PO NPR PP SCHU ");
}

// The printed name lines of one element, their count and the error text of the code check, all
// against the lists of OchranneCiselniky.
TEST_F(ProtectionCodes, PrintLinesOfOneElementAndTheCodeCheck)
{
    // Created before the plan so that names and the code check see the lists.
    OchranneCiselniky ciselniky;
    struct Case {
        const char* ochrana;
        // Lines are joined by "@$&"; a zone is appended to its area's line as "N.zóna ", with 0
        // when no zone is set, and an unknown code is printed after a marker instead of a name.
        const char* radky;   // OCHR_PRIR_Nazvy
        // Counts the codes printed, a non-zero zone counting as its own line: CHKO:3 with zone 2
        // gives 2, CHKO:3 alone gives 1, and the nine-line case is two EVL, PO, NP, its zone, NPP,
        // NPR, PP and PR.
        int32_t pocet;       // OCHR_PRIR_pocet_RadkuProTisk
        // Each failing code adds "  NAME=code ,kod není v poradku." in the order PO, CHKO_Z, NP_Z,
        // EVL, as the last case shows.
        const char* chyby;   // ChybaVOchrPrir
    } cases[] = {
        // The zones' list has no 0: a zone 0 is reported.
        {"", "", 0, "  CHKO_Z=0 ,kod není v poradku.  NP_Z=0 ,kod není v poradku."},
        // A zone counts as a line although it is printed on its area's line.
        {"CHKO:3; CHKO-Z:2; ", "Chráněná krajinná oblast: Beskydy  2.zóna @$&", 2,
         "  NP_Z=0 ,kod není v poradku."},
        {"CHKO:3; ", "Chráněná krajinná oblast: Beskydy  0.zóna @$&", 1,
         "  CHKO_Z=0 ,kod není v poradku.  NP_Z=0 ,kod není v poradku."},
        {"EVL:1001/1002; PO:12; NP:42; NP-Z:1; NPP:20; NPR:7; PP:8; PR:8; ",
         "Evropsky významná lokalita: Niva@$&Evropsky významná lokalita: Údolí@$&Ptačí oblast: Hůrky@$&"
         "Národní park: Šumava  1.zóna @$&Národní přírodní památka: Jeskyně@$&"
         "Národní přírodní rezervace: Prales@$&Přírodní památka: Skála@$&Přírodní rezervace: Bučina@$&",
         9, "  CHKO_Z=0 ,kod není v poradku."},
        // Codes missing from their lists; a zone 0 is checked like any code.
        {"PO:13; CHKO:3; EVL:1001/77; ", "Evropsky významná lokalita: Niva@$&Evropsky významná lokalita: *zz2*77@$&"
                                          "Ptačí oblast: *zz2*13@$&Chráněná krajinná oblast: Beskydy  0.zóna @$&",
         4,
         "  PO=13 ,kod není v poradku.  CHKO_Z=0 ,kod není v poradku.  NP_Z=0 ,kod není v poradku."
         "  EVL=77 ,kod není v poradku."},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1"));
        TPorostniSkupina* psk = SkupinaSOchranou(plan, c.ochrana);
        EXPECT_EQ(psk->GetPropertyStringByName(QStringLiteral("OCHR_PRIR_Nazvy")), QString::fromUtf8(c.radky))
            << c.ochrana;
        // The qualified call uses the element-level count, where a CHKO with its zone counts 2;
        // the group's property in the stand test gives 1 for the same codes.
        EXPECT_EQ(psk->TLesniPlosnyPrvek::GetOCHR_PRIR_pocet_RadkuProTisk(), c.pocet) << c.ochrana;
        EXPECT_EQ(psk->GetPropertyStringByName(QStringLiteral("ChybaVOchrPrir")), QString::fromUtf8(c.chyby))
            << c.ochrana;
    }
}

// A stand prints the codes that all its area elements share, and a group prints only what its
// stand does not print.
TEST_F(ProtectionCodes, StandPrintsWhatItsElementsShareAndGroupsWhatDiffers)
{
    // The lists must exist while the names are built.
    OchranneCiselniky ciselniky;
    const QString chko3 = QStringLiteral("Chráněná krajinná oblast: Beskydy  ");
    struct Case {
        const char* co;
        const char* prvni;     // the first group's codes
        const char* druha;     // the second group's codes
        const char* bzl;       // the non-stocked row's codes
        // The stand's three blocks and the count of their lines; a block is empty when its codes
        // are not shared by every element.
        QString porostCHKO, porostMChU, porostNatura;
        int32_t porostPocet;
        // The first group's blocks, holding only what the stand left out.
        QString skupinaCHKO, skupinaMChU, skupinaNatura;  // of the first group
        int32_t skupinaPocet;
    } cases[] = {
        {"zones differ", "CHKO:3; CHKO-Z:2; ", "CHKO:3; CHKO-Z:1; ", "CHKO:3; CHKO-Z:1; ", "", "", "", 0,
         chko3 + "2.zóna @$&", "", "", 1},
        {"all share CHKO and zone", "CHKO:3; CHKO-Z:2; PO:12; ", "CHKO:3; CHKO-Z:2; ", "CHKO:3; CHKO-Z:2; ",
         chko3 + "2.zóna @$&", "", "", 1, "", "", "Ptačí oblast: Hůrky@$&", 1},
        {"CHKO shared without zone", "CHKO:3; ", "CHKO:3; ", "CHKO:3; ", chko3 + "@$&", "", "", 1, "", "", "", 0},
        {"national park without zone", "NP:42; ", "NP:42; ", "NP:42; ", "", "", "", 0, "", "", "", 0},
        {"national park zone shared", "NP:42; NP-Z:1; ", "NP:42; NP-Z:1; ", "NP:42; NP-Z:1; ",
         "Národní park: Šumava  1.zóna @$&", "", "", 1, "", "", "", 0},
        {"EVL shared, small areas differ", "EVL:1001/1002; PP:8; NPP:20; ", "EVL:1001/1002; PR:8; ",
         "EVL:1001/1002; PR:8; ", "", "", "Evropsky významná lokalita: Niva@$&Evropsky významná lokalita: Údolí@$&",
         2, "", "Přírodní památka: Skála@$&Národní přírodní památka: Jeskyně@$&", "", 2},
        {"small areas shared", "PP:8; PR:8; NPR:7; ", "PP:8; PR:8; NPR:7; ", "PP:8; PR:8; NPR:7; ", "",
         "Přírodní památka: Skála@$&Přírodní rezervace: Bučina@$&Národní přírodní rezervace: Prales@$&", "", 3,
         "", "", "", 0},
    };
    // Two groups and a non-stocked row: all three have to agree for the stand to print a code.
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1; PSK 2; BZL 1"));
        TPorost* por = plan.Porost();
        // The first group taken from the set by index; plan.Skupina() is the second group here and
        // gets the second column.
        auto* prvni = static_cast<TPorostniSkupina*>(por->GetPorostniSkupinaMN()->Get(0));
        prvni->SetOCHR_PRIR(QString::fromLatin1(c.prvni));
        plan.Skupina()->SetOCHR_PRIR(QString::fromLatin1(c.druha));
        plan.Bezlesi()->SetOCHR_PRIR(QString::fromLatin1(c.bzl));
        EXPECT_EQ(por->OchrCHKO_NP_Nazvy(), c.porostCHKO) << c.co;
        EXPECT_EQ(por->OchrMChU_Nazvy(), c.porostMChU) << c.co;
        EXPECT_EQ(por->OchrNatura_Nazvy(), c.porostNatura) << c.co;
        // Read by property name: for a shared CHKO with its zone the stand counts 1 line, while
        // the element-level count in the previous test gave 2.
        EXPECT_EQ(por->GetPropertyIntByName(QStringLiteral("OCHR_PRIR_pocet_RadkuProTisk")), c.porostPocet) << c.co;
        EXPECT_EQ(prvni->OchrCHKO_NP_Nazvy(), c.skupinaCHKO) << c.co;
        EXPECT_EQ(prvni->OchrMChU_Nazvy(), c.skupinaMChU) << c.co;
        EXPECT_EQ(prvni->OchrNatura_Nazvy(), c.skupinaNatura) << c.co;
        EXPECT_EQ(prvni->GetPropertyIntByName(QStringLiteral("OCHR_PRIR_pocet_RadkuProTisk")), c.skupinaPocet)
            << c.co;
    }
}

// A stand with no area elements at all.
TEST_F(ProtectionCodes, StandWithoutAreaElements)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1"));
    TPorost* por = plan.Porost();
    QString hodnota = QStringLiteral("něco");
    // With nothing to compare, the check passes and overwrites the output with the fixed text
    // compared next.
    EXPECT_TRUE(por->vPoliVsudeStejnaHodnota(QStringLiteral("CHKO_KOD"), hodnota));
    EXPECT_EQ(hodnota, "prvni hodnPole");
    // With no elements, all three blocks are empty and no lines are counted.
    EXPECT_EQ(por->OchrCHKO_NP_Nazvy() + por->OchrMChU_Nazvy() + por->OchrNatura_Nazvy(), "");
    EXPECT_EQ(por->GetOCHR_PRIR_pocet_RadkuProTisk(), 0);
}

// Whether a field has the same value in every area element of a stand, and which value is given
// back.
TEST_F(ProtectionCodes, SameValueInEveryAreaElement)
{
    struct Case {
        const char* plan;
        // Must hold exactly one value per element of the plan; at() throws on a short list.
        std::vector<int32_t> kody;  // PO_KOD of the area elements in walk order
        bool stejne;
        const char* posledni;
    } cases[] = {
        {"PSK 1", {5}, true, "5"},
        {"PSK 1; PSK 2", {1, 2}, false, "2"},
        {"PSK 1; BZL 1; JP 1; OST 1", {3, 3, 3, 3}, true, "3"},
        // The other-area row counts too, and the last value read is given.
        {"PSK 1; BZL 1; JP 1; OST 1", {3, 3, 3, 4}, false, "4"},
        {"BZL 1; JP 1", {0, 7}, false, "7"},
    };
    for (const Case& c : cases) {
        // Each case appends its elements to a plan with a single stand.
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; ") + QString::fromLatin1(c.plan));
        TPorost* por = plan.Porost();
        std::size_t i = 0;
        // Fills the codes in the order groups, non-stocked rows, other plots, other areas, which
        // is the order the method reads them in; the fourth case shows the other-area row takes
        // part.
        for (TLesniMnozina* m : {static_cast<TLesniMnozina*>(por->GetPorostniSkupinaMN()),
                                 static_cast<TLesniMnozina*>(por->GetBezlesiMN()),
                                 static_cast<TLesniMnozina*>(por->GetJinyPozemekMN()),
                                 static_cast<TLesniMnozina*>(por->GetOstatniMN())})
            for (int32_t j = 0; j < m->GetCount(); ++j)
                static_cast<TLesniPlosnyPrvek*>(m->Get(j))->FPO_KOD = c.kody.at(i++);
        QString hodnota;
        // The value given is the last element's in every case: "2" for {1, 2}, "4" for {3, 3, 3,
        // 4}.
        EXPECT_EQ(por->vPoliVsudeStejnaHodnota(QStringLiteral("PO_KOD"), hodnota), c.stejne) << c.plan;
        EXPECT_EQ(hodnota, c.posledni) << c.plan;
    }
}

// Matching of a kind prefix and a code against the element's codes, then the same for zones.
TEST_F(ProtectionCodes, SelectionTestsOfKindAndZone)
{
    struct Case {
        const char* ochrana;
        // Compared without case and leading spaces, so " evl" and "schu" match.
        const char* druh;
        // "*" matches any non-zero code; otherwise the code must equal a whole entry, so "100"
        // matches EVL 1100/100 but not 1100/1001.
        const char* kod;
        bool odpovida;
    } cases[] = {
        {"EVL:1100/100; ", " evl", "100", true},
        {"EVL:1100/1001; ", " evl", "100", false},
        {"EVL:1100/1001; ", "EVL", "*", true},
        {"", "EVL", "*", false},
        {"PO:12; ", "PO", "12", true},
        {"PO:12; ", "PO", "1", false},
        {"", "PO", "*", false},  // a code 0 is none
        {"SCHU:4; ", "schu", "*", true},
        {"NPP:20; NPR:7; ", "NPR", "7", true},
        {"CHKO:3; CHKO-Z:2; ", "CHKO-Z", "*", false},  // not a kind of the test
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1"));
        TPorostniSkupina* psk = SkupinaSOchranou(plan, c.ochrana);
        EXPECT_EQ(psk->KodVybraneOchrPrirOdpovida(QString::fromLatin1(c.druh), QString::fromLatin1(c.kod)),
                  c.odpovida)
            << c.ochrana << " " << c.druh << " " << c.kod;
    }
    struct Zona {
        const char* druh;
        const char* zona;
        bool odpovida;
    } zony[] = {
        {"CHKO", "2", true}, {" chko", "1", false}, {"NP", "1", true}, {"NP", "2", false},
        {"PO", "0", true},   {"PO", "2", false},    {"NP", "*", true}, {"CHKO", "", true},
    };
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1"));
    TPorostniSkupina* psk = SkupinaSOchranou(plan, "CHKO:3; CHKO-Z:2; NP:42; NP-Z:1; ");
    for (const Zona& z : zony)
        EXPECT_EQ(psk->KodVybraneZonyOdpovida(QString::fromLatin1(z.druh), QString::fromLatin1(z.zona)), z.odpovida)
            << z.druh << " " << z.zona;
    // An empty group has no EVL entry 0.
    EXPECT_TRUE(psk->GetEVL_KODmn()->jeVSeznamu(QStringLiteral("0")) == false);
    psk->SetOCHR_PRIR(QStringLiteral("EVL:15/3; "));
    EXPECT_TRUE(psk->GetEVL_KODmn()->jeVSeznamu(QStringLiteral("3")));
    // Entries are compared whole: "1" is not found among 15 and 3.
    EXPECT_FALSE(psk->GetEVL_KODmn()->jeVSeznamu(QStringLiteral("1")));
}

// Every code of an other plot cleared at once, including the multi-valued sets.
TEST_F(ProtectionCodes, ClearingAllCodes)
{
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; JP 1"));
    TJinyPozemek* jp = plan.JinyPozemek();
    jp->SetOCHR_PRIR(QStringLiteral("EVL:1; PO:2; CHKO:3; CHKO-Z:4; NP:5; NP-Z:6; NPP:7; NPR:8; PP:9; PR:10; SCHU:11; "));
    // The other plot reads its joined text under OCHR_PRIR_JP, with all eleven kinds in the fixed
    // order.
    EXPECT_EQ(jp->GetPropertyStringByName(QStringLiteral("OCHR_PRIR_JP")),
              "EVL:1; PO:2; CHKO:3; CHKO-Z:4; NP:5; NP-Z:6; NPP:7; NPR:8; PP:9; PR:10; SCHU:11; ");
    jp->VynulujOchrPrirDleKategPor();
    EXPECT_EQ(Ochrana(jp), "");
    // The three multi-valued sets are emptied, not just set to 0.
    EXPECT_EQ(jp->GetEVL_KODmn()->GetCount() + jp->GetNPP_KODmn()->GetCount() + jp->GetNPR_KODmn()->GetCount(), 0);
}

// The compartment-level call removes the 0 entries of the multi-valued codes from every area
// element in every sub-compartment.
TEST_F(ProtectionCodes, ZeroEntriesRemovedFromEveryAreaElementOfTheCompartment)
{
    // Records messages so the test can check that none were shown.
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1; BZL 1; DIL B; POR 2; OST 1; JP 1"));
    TPorost* por1 = static_cast<TPorost*>(plan.Oddeleni()->GetIDilec(0)->GetPorostMN()->Get(0));
    TPorostniSkupina* psk = por1->GetIPorostniSkupina(0);
    psk->SetOCHR_PRIR(QStringLiteral("EVL:0/5; NPP:0; "));
    // Making the 0 entry current checks that its removal also clears the current pointer.
    psk->GetEVL_KODmn()->SetAktualniPrvek(psk->GetEVL_KODmn()->Get(0));  // the entry 0 is current
    // Weak reference used to prove the entry is freed, not only unlinked.
    TSlabyOdkaz nula = Odkaz(psk->GetEVL_KODmn()->Get(0));
    // An other-area row in the second sub-compartment, with the 0 in the middle of the list.
    plan.Ostatni()->SetOCHR_PRIR(QStringLiteral("NPR:3/0/4; "));
    // No 0 entry here, so the text must stay as written.
    plan.JinyPozemek()->SetOCHR_PRIR(QStringLiteral("PO:5; "));
    plan.Oddeleni()->SmazNulyVNasOchrPrir();
    EXPECT_EQ(Ochrana(psk), "EVL:5; ");
    EXPECT_FALSE(nula.Ziskej());
    EXPECT_EQ(psk->GetEVL_KODmn()->GetAktualniPrvek(), nullptr);
    EXPECT_EQ(Ochrana(plan.Ostatni()), "NPR:3/4; ");
    EXPECT_EQ(Ochrana(plan.JinyPozemek()), "PO:5; ");
    EXPECT_TRUE(ui->Messages().isEmpty());
}

// A failing step in the stand-level removal reports the element it was about to handle and stops
// the walk.
TEST_F(ProtectionCodes, ZeroEntriesFailureShowsTheLastStep)
{
    lhp::ScopedRecordingUI ui;
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1; PSK 2; BZL 1"));
    TPorost* por = plan.Porost();
    auto* prvni = por->GetIPorostniSkupina(0);
    prvni->SetOCHR_PRIR(QStringLiteral("EVL:0; "));
    // A foreign element in the second group's set, past the set's class check.
    TNasobny_LongIntMN* cizi = plan.Skupina()->GetNPP_KODmn();
    cizi->TOwnerEntity::AddElement(new TKategorie1);
    plan.Bezlesi()->SetOCHR_PRIR(QStringLiteral("EVL:0; "));
    por->SmazNulyVNasOchrPrir();
    EXPECT_EQ(ui->Messages(),
              QStringList{"Chyba v SmazNulyVNasOchrPrir pred " +
                          plan.Skupina()->GetPropertyStringByName(QStringLiteral("CeleOznaceni"))});
    // The first group was done; the walk stopped before the non-stocked row.
    EXPECT_EQ(prvni->GetEVL_KODmn()->GetCount(), 0);
    // The non-stocked row comes after the failing group, so its EVL 0 entry is still there.
    EXPECT_EQ(plan.Bezlesi()->GetEVL_KODmn()->GetCount(), 1);
}

// Special statuses superseded by others are removed from the stands' lists, with a second pass for
// one case on top.
TEST_F(ProtectionCodes, SupersededSpecialStatusesAreFreed)
{
    struct Case {
        const char* pred;
        const char* po;
        const char* poDubinec;
    } cases[] = {
        {"1/2/13/14/27/28/31/32/43/44/45/46/54/55/57/58/99",
         "14/27/32/43/46/54/58/99", "14/27/32/43/46/54/58"},
        {"99/5x/56", "99", ""},
        {"0/abc", "0/abc", "0/abc"},
        {"", "", ""},
    };
    for (const Case& c : cases) {
        PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; POR 2"));
        TDilec* dil = plan.Dilec();
        // Both stands get the same list, so the compartment-level call is checked to reach every
        // stand.
        for (int32_t i = 0; i < 2; ++i)
            static_cast<TPorost*>(dil->GetPorostMN()->Get(i))->GetZvlStMn()->SetNovaZvlStVcetnePrekryvu(
                QString::fromLatin1(c.pred));
        auto* por1 = static_cast<TPorost*>(dil->GetPorostMN()->Get(0));
        // Weak references to every row taken before the clean-up.
        std::vector<TSlabyOdkaz> radky;
        for (int32_t i = 0; i < por1->GetZvlStMn()->GetCount(); ++i)
            radky.push_back(Odkaz(por1->GetZvlStMn()->Get(i)));
        plan.Oddeleni()->SmazZruseneStatutyOchPrir();
        EXPECT_EQ(por1->GetZvlStMn()->GetZvlStVcetnePrekryvu(), c.po) << c.pred;
        EXPECT_EQ(plan.Porost()->GetZvlStMn()->GetZvlStVcetnePrekryvu(), c.po) << c.pred;
        // The removed rows are freed, not kept in the twin set.
        int32_t zije = 0;
        for (const TSlabyOdkaz& o : radky)
            zije += o.Ziskej() ? 1 : 0;
        // As many rows are still alive as remain in the set, so every removed row was freed.
        EXPECT_EQ(zije, por1->GetZvlStMn()->GetCount()) << c.pred;
        // The twin set of deleted rows stays empty.
        EXPECT_EQ(por1->GetSmazanyZvlStMn()->GetCount(), 0) << c.pred;
        // Run on the second stand only, after the general pass.
        plan.Porost()->SmazZruseneStatutyOchPrirProDubinec();
        EXPECT_EQ(plan.Porost()->GetZvlStMn()->GetZvlStVcetnePrekryvu(), c.poDubinec) << c.pred;
    }
}

// Completing the parcel parts adds a default part to the elements that have none, and a second run
// changes nothing.
TEST_F(ProtectionCodes, ParcelPartsCompletedOnce)
{
    // Elements of every kind in two sub-compartments, including an other plot in the second one.
    PlanFixture plan(QStringLiteral("ODD 1; DIL A; POR 1; PSK 1; PSK 2; BZL 1; JP 1; OST 1; DIL B; POR 1; JP 2"));
    TOddeleni* odd = plan.Oddeleni();
    TPorost* por = static_cast<TPorost*>(odd->GetIDilec(0)->GetPorostMN()->Get(0));
    // The second group has two parts and none current.
    TCastParcelyMN* casti = por->GetIPorostniSkupina(1)->GetCastParcelyMN();
    // Two parts with none current: the completion must make the first one current without adding
    // the default part.
    casti->SetNovyPrvek(QStringLiteral("a"));
    casti->SetNovyPrvek(QStringLiteral("b"));
    casti->SetAktualniPrvek(nullptr);
    odd->DoplnCastParcely();
    auto stav = [&] {
        QStringList s;
        for (TLesniPlosnyPrvek* p :
             {static_cast<TLesniPlosnyPrvek*>(por->GetIPorostniSkupina(0)),
              static_cast<TLesniPlosnyPrvek*>(por->GetIPorostniSkupina(1)),
              static_cast<TLesniPlosnyPrvek*>(por->GetIBezlesi(0)), static_cast<TLesniPlosnyPrvek*>(por->GetIJinyPozemek(0)),
              static_cast<TLesniPlosnyPrvek*>(plan.JinyPozemek())}) {
            // Groups and non-stocked elements return their parts from different types, hence the
            // choice by dynamic type.
            TCastParcelyMN* m = dynamic_cast<TPorostniSkupina*>(p)
                                    ? static_cast<TPorostniSkupina*>(p)->GetCastParcelyMN()
                                    : static_cast<TLesniPlosnyNeporostniPrvek*>(p)->GetCastParcelyMN();
            // One line per element: the part names joined by commas and the name of the current
            // part, or "none".
            s << Jmena(m).join(QLatin1Char(',')) + QStringLiteral(" current ") +
                     (m->GetAktualniPrvek() ? m->GetAktualniPrvek()->GetName() : QStringLiteral("none"));
        }
        return s;
    };
    const QStringList poPrvnim = stav();
    // Every element with no parts got the part "Vzdy" and made it current; the second group kept a
    // and b and got a as current.
    EXPECT_EQ(poPrvnim, (QStringList{"CParc Vzdy current CParc Vzdy", "CParc a,CParc b current CParc a",
                                     "CParc Vzdy current CParc Vzdy", "CParc Vzdy current CParc Vzdy",
                                     "CParc Vzdy current CParc Vzdy"}));
    // Other areas get none.
    EXPECT_EQ(por->GetIOstatni(0)->GetCastParcelyMN()->GetCount(), 0);
    // Repeating the completion must not add a second default part.
    odd->DoplnCastParcely();
    EXPECT_EQ(stav(), poPrvnim);
}
