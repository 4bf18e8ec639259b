#include <gtest/gtest.h>

#include "forest_base/HospSoubPhs.h"
#include "forest_base/MZDHospSoub.h"
#include "forest_base/MzdRegulation.h"
#include "platform/UserInteraction.h"

namespace {

struct Radek {
    int cislo;
    int oHS;
    const char* LT;
    const char* hdr;
    int p;
    const char* Dr;
};

// A small regulation table in the run-time table: the given rows, every
// other row a species variant ("X") of a forest type no one asks for.
class MzdTabulka : public ::testing::Test {
protected:
    void Napln(std::initializer_list<Radek> radky)
    {
        auto& t = VVyhlLT_MZD();
        for (strlt_MZD& r : t)
            r = strlt_MZD{0, QStringLiteral("-,"), QStringLiteral("X"), 0, QStringLiteral(",-,"), 0};
        for (const Radek& r : radky)
            t[r.cislo - 1] = strlt_MZD{r.oHS, QString::fromLatin1(r.LT), QString::fromLatin1(r.hdr), r.p,
                                       QString::fromLatin1(r.Dr), 0};
    }
    void TearDown() override
    {
        for (strlt_MZD& r : VVyhlLT_MZD())
            r = strlt_MZD();
        OznacVVyhlLT_MZDPrazdnou();
    }

    static void ZakladniTabulka(MzdTabulka& t)
    {
        t.Napln({
            {1, 3, "5K,5N,", "", 30, ",BK,JD,"},
            {2, 3, "5K,5N,", "BO", 99, ",DB,"},       // the pine variant of row 1
            {3, 5, "6K,", "", 20, ",BK,"},
            {108, 7, "9Z,", "", 7, ",AA,"},
            {116, 7, "9Z,", "BO", 8, ",ZZ,"},         // the last row: never a variant
        });
    }

    Owned<TCisHsMN> Soubory(std::initializer_list<const char*> kody)
    {
        Owned<TCisHsMN> mn(new TCisHsMN);
        for (const char* k : kody) {
            auto* h = new TCisHs;
            h->FCISLO_HS = QString::fromLatin1(k);
            mn->AddElement(h);
        }
        return mn;
    }
};

// The rows of a set as "HS MZD DR LT".
QStringList Popis(TLesniMnozina* mn)
{
    QStringList out;
    for (int i = 0; i < mn->GetCount(); ++i) {
        auto* r = dynamic_cast<TMZDHospSoub*>(mn->Get(i));
        out.append(QStringLiteral("%1 %2 %3 %4").arg(r->FCISLO_HS).arg(r->FMZD).arg(r->FDR_ZKR, r->FLT_SLT));
    }
    return out;
}

}  // namespace

TEST(TMZDHospSoub, SortKeyAndPublishedOrder)
{
    Owned<TMZDHospSoub> r(new TMZDHospSoub);
    r->FCISLO_HS = QStringLiteral("35");
    r->FLT_SLT = QStringLiteral("5K");
    EXPECT_EQ(r->GetPropertyStringByName(QStringLiteral("CISLOHS_LTSLT")), QStringLiteral("000000355K   "));
    EXPECT_EQ(r->GetPropertyLongIntByName(QStringLiteral("LHC_KOD")), -1);
    QStringList names;
    const auto& all = TMZDHospSoub::StaticClass()->Properties();
    for (std::size_t i = TObecnyLesniPrvek::StaticClass()->Properties().size(); i < all.size(); ++i)
        names.append(all[i]->Name);
    EXPECT_EQ(names, QStringList({"LHC_KOD", "CISLO_HS", "MZD", "DR_ZKR", "LT_SLT", "CISLOHS_LTSLT"}));
}

TEST(TMZDHospSoubMN, TransformReplacesEveryRowByItsExpansion)
{
    lhp::ScopedRecordingUI ui;
    Owned<TMZDHospSoubMN> mn(new TMZDHospSoubMN);
    const char* rows[][3] = {{"a", "SM$JD", "5K"}, {"b", "BK", "5N$6K"}, {"c", "", "7A"}};
    for (const auto& r : rows) {
        auto* m = new TMZDHospSoub;
        m->SetName(QString::fromLatin1(r[0]));
        m->FCISLO_HS = QStringLiteral("35");
        m->FMZD = 40;
        m->FDR_ZKR = QString::fromLatin1(r[1]);
        m->FLT_SLT = QString::fromLatin1(r[2]);
        mn->AddElement(m);
    }
    mn->TransformujSe1();
    QStringList names;
    for (int i = 0; i < mn->GetCount(); ++i)
        names.append(mn->Get(i)->GetName());
    // The last row first; every row is replaced, the one without "$" too.
    EXPECT_EQ(names, QStringList({"MzdHS c__7A", "MzdHS b_BK_5N", "MzdHS b_BK_6K", "MzdHS a_SM_5K",
                                  "MzdHS a_JD_5K"}));
    EXPECT_EQ(Popis(mn.get()), QStringList({"35 40  7A", "35 40 BK 5N", "35 40 BK 6K", "35 40 SM 5K",
                                            "35 40 JD 5K"}));
    EXPECT_GT(ui->PendingRuns(), 5);
}

TEST_F(MzdTabulka, BuildFromBaseRowsTakesTheVariantsTypesAndSpeciesButTheBaseShare)
{
    ZakladniTabulka(*this);
    lhp::ScopedRecordingUI ui;
    auto hs = Soubory({"35", "41"});
    Owned<TMZDHospSoubMN> mzd(new TMZDHospSoubMN);
    DoplnMZDHospSoub1(hs.get(), mzd.get(), nullptr);
    EXPECT_EQ(Popis(mzd.get()), QStringList({
                                    // 35 (tens digit 3): the "BO" variant of row 1, the share of row 1
                                    "35 30 DB 5K", "35 30 DB 5N",
                                    "35 20 BK 6K",
                                    "35 7 AA 9Z",  // row 116 is beyond the variants' reach
                                    // 41: the base rows themselves
                                    "41 30 BK 5K", "41 30 JD 5K", "41 30 BK 5N", "41 30 JD 5N",
                                    "41 20 BK 6K",
                                    "41 7 AA 9Z",
                                }));
    EXPECT_GE(ui->PendingRuns(), 2);
}

TEST_F(MzdTabulka, OlderBuildTakesOnlyTheRowsOfTheOddTargetSet)
{
    ZakladniTabulka(*this);
    auto hs = Soubory({"35", "24", "55"});
    Owned<TMZDHospSoubMN> mzd(new TMZDHospSoubMN);
    DoplnMZDHospSoubPuv1(hs.get(), mzd.get());
    EXPECT_EQ(Popis(mzd.get()), QStringList({
                                    "35 30 DB 5K", "35 30 DB 5N",                                // oHS 3
                                    "24 30 BK 5K", "24 30 JD 5K", "24 30 BK 5N", "24 30 JD 5N",  // 2 made odd
                                    "55 20 BK 6K",                                               // oHS 5
                                }));
}

TEST_F(MzdTabulka, BuildOverTheCompiledTable)
{
    // Without a run-time table the compiled one answers: row 1 of it has
    // the forest types 0M, 0K, 0N and nine species, the target set 13.
    OznacVVyhlLT_MZDPrazdnou();
    auto hs = Soubory({"135"});
    Owned<TMZDHospSoubMN> mzd(new TMZDHospSoubMN);
    DoplnMZDHospSoubPuv1(hs.get(), mzd.get());
    const QStringList rows = Popis(mzd.get());
    ASSERT_GE(rows.size(), 27);
    EXPECT_EQ(rows.first(), QStringLiteral("135 5 BK 0M"));
    EXPECT_EQ(rows[26], QStringLiteral("135 5 OS 0N"));
}

TEST_F(MzdTabulka, ExpandByForestType)
{
    ZakladniTabulka(*this);
    Napln({
        {1, 3, "5K,5N,", "", 30, ",BK,JD,"},
        {2, 3, "5K,5N,", "BO", 99, ",DB,"},
        {3, 5, "6K,", "", 20, ",BK,"},
        {50, 5, "7A,", "BK", 1, ",XX,"},  // a variant without its base row
    });
    lhp::ScopedRecordingUI ui;
    Owned<TObecnyLesniPrvek> kontejner(new TObecnyLesniPrvek);
    auto* stary = new TMZDHospSoubMN;
    kontejner->AddElement(stary);
    const char* rows[][2] = {{"35", "5K"}, {"41", "5N1"}, {"35", "6K"}, {"41", "QQ"}, {"35", "7A"}};
    for (const auto& r : rows) {
        auto* m = new TMZDHospSoub;
        m->FCISLO_HS = QString::fromLatin1(r[0]);
        m->FLT_SLT = QString::fromLatin1(r[1]);
        stary->AddElement(m);
    }
    TMZDHospSoubMN* mzd = stary;
    RozvinMZDHospSoub1(kontejner.get(), mzd);

    ASSERT_NE(mzd, stary);
    EXPECT_EQ(stary->GetCount(), 0);
    EXPECT_GE(kontejner->IndexOf(stary), 0);  // the old set stays, empty
    EXPECT_GE(kontejner->IndexOf(mzd), 0);
    EXPECT_EQ(Popis(mzd), QStringList({
                              "35 99 DB 5K",                 // the variant row and its own share
                              "41 30 BK 5N", "41 30 JD 5N",  // by the first two characters
                              "35 20 BK 6K",                 // no "BO" variant: the base row
                          }));
    // 7A: row 50 has no base row within eight rows.
    const QStringList msgs = ui->Messages();
    ASSERT_EQ(msgs.size(), 2);
    EXPECT_EQ(msgs[0], QString::fromUtf8(
                           "Často proto, že LT nejsou (ale musí) být stejné pro různé dreviny a jeden ridHS"));
    EXPECT_TRUE(msgs[1].startsWith(QStringLiteral(
        " pro hlRozvin=50  LT=7A,  ssHDR=\"\" nebylo nalezeno ir :<<-,=7A,:::X=BO>>")))
        << msgs[1].toStdString();
    EXPECT_TRUE(msgs[1].contains(QStringLiteral("<<7A,=7A,:::BK=BO>><<")));
    EXPECT_TRUE(msgs[1].endsWith(QStringLiteral("<<7A,=7A,:::BK=>>") + QStringLiteral("<<-,=7A,:::X=>>").repeated(8)));
    EXPECT_FALSE(msgs[1].contains(QStringLiteral("NNAA")));
}
