// The code-list container: its members, the five persistent sets in object
// files ("19" names first), joining containers, the intervention lookup,
// decision types from a Paradox table, and the filling from the plan
// store's code tables built as Paradox fixtures.
#include <gtest/gtest.h>

#include <QFile>

#include "forest_base/CiselKruvo.h"
#include "framework/E_Class.h"
#include "forest_base/HospSoubPhs.h"
#include "forest_base/KodPopis.h"
#include "forest_base/MZDHospSoub.h"
#include "forest_base/Majetky.h"
#include "forest_base/ProbirkaPhs.h"
#include "forest_base/VelanRSH.h"
#include "platform/UserInteraction.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"

namespace {

// The five persistent sets under their "19" names; ulozSeDoKruuCIS writes these files.
const char* const kSoubory19[] = {"HsPhs19.Kru", "LTPhs19.Kru", "DrKtgPhs19.Kru", "SpecPPhs19.Kru",
                                  "CisHsPhs19.Kru"};
// The same five sets under their older names; ulozSeDoKruuCIS2015 writes these, and loading uses
// one only when its "19" counterpart is missing.
const char* const kSouboryBez19[] = {"HsPhs.Kru", "LTPhs.Kru", "DrKtgPhs.Kru", "SpecPPhs.Kru", "CisHsPhs.Kru"};

// Builds a fixture description from a field list in the name:type form the fixture writer takes,
// plus the rows in field order.
lhp::test::ParadoxFixture Tabulka(const char* fields, std::vector<QVariantList> rows)
{
    lhp::test::ParadoxFixture f;
    f.fields = QLatin1String(fields);
    f.rows = std::move(rows);
    return f;
}

// A container whose management-set table holds one row numbered `radek`
// and whose code list holds the set "245".
Owned<TCiselKruvo> Kontejner(int32_t radek)
{
    Owned<TCiselKruvo> k(new TCiselKruvo);
    // SetNovyPrvek makes the new row the current one, so the next line reaches it through
    // GetAktualniPrvek; as the container's only row it is also element 0, where CisloRadku reads
    // it.
    k->HospSoubPhsMN()->SetNovyPrvek(QStringLiteral("1"));
    static_cast<THospSoubPhs*>(k->HospSoubPhsMN()->GetAktualniPrvek())->FCisRad1 = radek;
    auto* hs = new TCisHs;
    hs->FCISLO_HS = QStringLiteral("245");
    hs->FPOC_PROR = 10;
    // The set is named by its code, the same string that zasahDlePHS is later called with.
    hs->SetName(QStringLiteral("245"));
    k->cisHsMN()->AddElement(hs);
    return k;
}

// Returns the row number of the first management-set row, which tells the tests which saved file a
// load came from, for example 19 or 15.
int32_t CisloRadku(TCiselKruvo* k)
{
    return static_cast<THospSoubPhs*>(k->HospSoubPhsMN()->Get(0))->FCisRad1;
}

}  // namespace

TEST(CodeListContainer, MembersInTheirOrderAndNames)
{
    Owned<TCiselKruvo> k(new TCiselKruvo);
    // Sixteen members in a fixed order; Get(i) must return the member at position i of the array
    // below.
    ASSERT_EQ(k->GetCount(), 16);
    const TElement* members[] = {k->HospSoubPhsMN(), k->LesTypPhsMN(), k->DrKtgPhsMN(), k->SpecPodHSPhsMN(),
                                 k->ProbirkaPhsMN(), k->VelanRSHMN(),  k->cisHsMN(),    k->MZDHospSoubMN(),
                                 k->OrgUr1MN(),      k->OrgUr2MN(),    k->OrgUr3MN(),   k->CisSCHUMN(),
                                 k->OLHMN(),         k->KatastryMN(),  k->majetkyMN(),  k->TypRozhodnutiMN()};
    for (int i = 0; i < 16; ++i)
        EXPECT_EQ(k->Get(i), members[i]) << i;
    EXPECT_EQ(k->OrgUr2MN()->GetName(), QStringLiteral("OrgUr2MN"));
    EXPECT_EQ(k->CisSCHUMN()->GetName(), QStringLiteral("CisSCHUMN"));
    // The stored name "katastryMN" differs in case from the getter, and this set also carries the
    // name prefix "KodPop".
    EXPECT_EQ(k->KatastryMN()->GetName(), QStringLiteral("katastryMN"));
    EXPECT_EQ(k->KatastryMN()->FPredponaName, QStringLiteral("KodPop"));
    EXPECT_EQ(k->LOraQRD(), nullptr);

    // Owners: a new set joins the children, the old one stays.
    TmajetkyMN* stary = k->majetkyMN();
    auto* novy = new TmajetkyMN;
    // The same set is passed twice, yet the count grows by one only, from 16 to 17. The old set
    // remains a child, while the getter returns the new one.
    k->SetmajetkyMN(novy);
    k->SetmajetkyMN(novy);
    EXPECT_EQ(k->majetkyMN(), novy);
    EXPECT_EQ(k->GetCount(), 17);
    EXPECT_GE(k->IndexOf(stary), 0);

    // A member freed through the tree reads as none.
    k->FreeElement(k->OLHMN());
    EXPECT_EQ(k->OLHMN(), nullptr);
}

TEST(CodeListContainer, PersistentSetsGoThroughTheirFiles)
{
    lhp::test::TempDir dir;
    lhp::ScopedRecordingUI ui;
    Owned<TCiselKruvo> a = Kontejner(19);
    // The container built with row number 19 is saved, which must create each of the five "19"
    // files.
    a->ulozSeDoKruuCIS(dir.Path());
    for (const char* f : kSoubory19)
        EXPECT_TRUE(QFile::exists(dir.File(QLatin1String(f)))) << f;

    Owned<TCiselKruvo> b(new TCiselKruvo);
    // Giving b's OLH set a row before the load shows that loading the persistent sets leaves the
    // other members as they were.
    b->OLHMN()->SetNovyPrvek(QStringLiteral("7"));
    // Reporting is on, so the empty message list proves all five files were found and read.
    b->nactiSeZKruu(dir.Path(), true);
    EXPECT_TRUE(ui->Messages().isEmpty());
    ASSERT_TRUE(b->HospSoubPhsMN());
    EXPECT_EQ(CisloRadku(b.get()), 19);
    ASSERT_TRUE(b->cisHsMN() && b->LesTypPhsMN() && b->DrKtgPhsMN() && b->SpecPodHSPhsMN());
    // The count stays 16 because the loaded sets take the members' places instead of joining as
    // extra children.
    EXPECT_EQ(b->GetCount(), 16);
    EXPECT_GE(b->IndexOf(b->cisHsMN()), 0);
    EXPECT_EQ(b->OLHMN()->GetCount(), 1);  // the other sets are not touched
    // Code "245" is found in the loaded code list, while the unknown code "999" yields the text
    // "neni soubor".
    EXPECT_EQ(b->zasahDlePHS(QStringLiteral("245"), 20), QStringLiteral("p1"));
    EXPECT_EQ(b->zasahDlePHS(QStringLiteral("999"), 20), QStringLiteral("neni soubor"));

    // The older names: used when the "19" file is missing, passed over when it exists.
    Owned<TCiselKruvo> c = Kontejner(15);
    // The container with row number 15 is saved under the older names into the same directory,
    // next to the "19" files.
    c->ulozSeDoKruuCIS2015(dir.Path());
    for (const char* f : kSouboryBez19)
        EXPECT_TRUE(QFile::exists(dir.File(QLatin1String(f)))) << f;
    // While both files exist, the "19" file wins and the row stays 19. Once it is removed, the
    // older file supplies row 15.
    b->nactiSeZKruu(dir.Path(), true);
    EXPECT_EQ(CisloRadku(b.get()), 19);
    QFile::remove(dir.File(QStringLiteral("HsPhs19.Kru")));
    b->nactiSeZKruu(dir.Path(), true);
    EXPECT_EQ(CisloRadku(b.get()), 15);
    EXPECT_TRUE(ui->Messages().isEmpty());
}

TEST(CodeListContainer, WithoutFilesThePersistentSetsAreAbsent)
{
    lhp::test::TempDir dir;
    // The same load runs with reporting off and on; only the number of messages may differ.
    for (bool hlasit : {false, true}) {
        lhp::ScopedRecordingUI ui;
        // Kontejner fills the persistent sets, so loading from the empty directory must clear them
        // rather than keep the old ones.
        Owned<TCiselKruvo> k = Kontejner(1);
        TOLHMN* olh = k->OLHMN();
        k->nactiSeZKruu(dir.Path(), hlasit);
        EXPECT_EQ(k->HospSoubPhsMN(), nullptr);
        EXPECT_EQ(k->LesTypPhsMN(), nullptr);
        EXPECT_EQ(k->DrKtgPhsMN(), nullptr);
        EXPECT_EQ(k->SpecPodHSPhsMN(), nullptr);
        EXPECT_EQ(k->cisHsMN(), nullptr);
        EXPECT_EQ(k->OLHMN(), olh);
        // The five persistent sets drop out of the children, leaving 16 - 5 = 11.
        EXPECT_EQ(k->GetCount(), 11);
        // With reporting on, each of the five missing files gives one message; with it off, none
        // appear.
        EXPECT_EQ(ui->Messages().size(), hlasit ? 5 : 0);
        EXPECT_EQ(k->zasahDlePHS(QStringLiteral("245"), 20), QStringLiteral("neni soubor"));
        // Nothing to save, and no failure.
        k->ulozSeDoKruuCIS(dir.Path());
        EXPECT_FALSE(QFile::exists(dir.File(QStringLiteral("HsPhs19.Kru"))));
    }

    // A file that holds another set leaves its member absent, with a message.
    Owned<TCiselKruvo> k = Kontejner(1);
    // The code-list set is written into the file meant for the management set.
    k->cisHsMN()->UlozSeDoKruu(dir.File(QStringLiteral("HsPhs19.Kru")), 0);
    // The recorder starts after the save, so it counts only what the load reports.
    lhp::ScopedRecordingUI ui;
    k->nactiSeZKruu(dir.Path(), false);
    EXPECT_EQ(k->HospSoubPhsMN(), nullptr);
    // Reporting is off, so the four missing files stay silent. The single message is the
    // mismatched set, which is reported even without the flag.
    EXPECT_EQ(ui->Messages().size(), 1);
}

TEST(CodeListContainer, JoiningSharesTheElements)
{
    Owned<TCiselKruvo> a = Kontejner(1);
    Owned<TCiselKruvo> b = Kontejner(2);
    // Keeps b's own row so the join can be shown to move the element itself rather than a copy.
    TElement* radek = b->HospSoubPhsMN()->Get(0);
    a->SpojSCiselKruvoem(b.get());
    ASSERT_EQ(a->HospSoubPhsMN()->GetCount(), 2);
    EXPECT_EQ(a->HospSoubPhsMN()->Get(1), radek);
    // The joined row is appended after a's row and becomes the current one.
    EXPECT_EQ(a->HospSoubPhsMN()->GetAktualniPrvek(), radek);
    EXPECT_EQ(a->cisHsMN()->GetCount(), 2);
    b.reset();  // the shared rows live on in a
    // a's original row with number 1 stays at index 0, and the row from b keeps its number 2 at
    // index 1.
    EXPECT_EQ(CisloRadku(a.get()), 1);
    EXPECT_EQ(static_cast<THospSoubPhs*>(a->HospSoubPhsMN()->Get(1))->FCisRad1, 2);
}

TEST(CodeListContainer, DecisionTypesFromATable)
{
    lhp::test::TempDir dir;
    // Three records; the third repeats the key R/1 of the first and has a different description.
    const QString path = lhp::test::WriteParadoxFixture(
        dir.File(QStringLiteral("TypRozh.DB")),
        Tabulka("Typ_Dokum:A2, Kod:A5, Popis:A40",
                {{"R", "1", "Rozhodnutí"}, {"S", "1 2", "Souhlas"}, {"R", "1", "Druhý záznam"}}));
    lhp::ScopedRecordingUI ui;
    Owned<TCiselKruvo> k(new TCiselKruvo);
    k->zTabulkyTypRozhodnutiMN(path);
    EXPECT_TRUE(ui->Messages().isEmpty());
    TTypRozhodnutiMN* s = k->TypRozhodnutiMN();
    // The duplicate key gives no new entry, so three records yield two decision types.
    ASSERT_EQ(s->GetCount(), 2);
    auto* r = static_cast<TTypRozhodnuti*>(s->Get(0));
    EXPECT_EQ(r->GetName(), QStringLiteral("TypRozh R-1"));
    EXPECT_EQ(r->FPopis, QStringLiteral("Rozhodnutí"));  // the first record's values stay
    // The unique type joins Typ_Dokum and Kod without the blank: "S" and "1 2" give "S12".
    EXPECT_EQ(static_cast<TTypRozhodnuti*>(s->Get(1))->GetJedinecnyTyp(), QStringLiteral("S12"));

    // A table without "Popis" fills what it has.
    const QString bez = lhp::test::WriteParadoxFixture(dir.File(QStringLiteral("Bez.DB")),
                                                      Tabulka("Typ_Dokum:A2, Kod:A5", {{"X", "9"}}));
    // A second table appends to the same set, growing it from 2 to 3 entries.
    k->zTabulkyTypRozhodnutiMN(bez);
    EXPECT_EQ(s->GetCount(), 3);
    EXPECT_EQ(static_cast<TTypRozhodnuti*>(s->Get(2))->FKod, QStringLiteral("9"));

    const QString chybi = dir.File(QStringLiteral("Neni.DB"));
    // A missing table produces one message beginning with the table path, and Pkod and Krok are
    // empty; the set keeps its 3 entries.
    k->zTabulkyTypRozhodnutiMN(chybi);
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].startsWith(QStringLiteral("Problémy v tabulce \"") + chybi
                                             + QStringLiteral("\". Volejte horkou linku. Pkod= Krok=")))
        << ui->Messages()[0].toStdString();
    EXPECT_EQ(s->GetCount(), 3);
}

TEST(CodeListContainer, FillsFromTheStoreTables)
{
    lhp::test::TempDir dir;
    // Two source directories: db98 holds the OLH, TAB_HS, CisSCHU, ORGUR1 and ORGUR2 tables, and
    // hs holds orgur3 and probir.
    const QString db = dir.MakeDir(QStringLiteral("db98"));
    const QString hs = dir.MakeDir(QStringLiteral("hs"));
    lhp::test::WriteParadoxFixture(db + QStringLiteral("/OLH.DB"),
                                   Tabulka("KOD:A5, POPIS:A30, OLH_LIC:A10", {{"12", "Ing. Dvořák", "L-77"}}));
    lhp::test::WriteParadoxFixture(
        db + QStringLiteral("/TAB_HS.DB"),
        Tabulka("Cislo_HS:A3, NAZEV_HS:A30, OBMYTI:S, OBN_DOBA:S, POD_MEL_DR:S, ODVOZ_TEZ:A2",
                {{"245", "živné", 110, 20, 25, "A"}, {"431", "kyselé", 100, 30, 0, "N"}}));
    lhp::test::WriteParadoxFixture(db + QStringLiteral("/CisSCHU.db"),
                                   Tabulka("SCHU_KOD:S, SCHU_NAZEV:A30, SCHU_SML:A10, SCHU_POPIS:A40",
                                           {{3, "Údolí", "S-1", "lesy v údolí"}}));
    lhp::test::WriteParadoxFixture(db + QStringLiteral("/ORGUR1.DB"), Tabulka("KOD:A3, POPIS:A30", {{"1", "Správa"}}));
    lhp::test::WriteParadoxFixture(db + QStringLiteral("/ORGUR2.DB"),
                                   Tabulka("KOD:A3, POPIS:A30", {{"1", "Polesí A"}, {"2", "Polesí B"}}));
    lhp::test::WriteParadoxFixture(hs + QStringLiteral("/orgur3.db"), Tabulka("KOD:A3, POPIS:A30", {{"9", "Úsek"}}));
    QString probirFields = QStringLiteral("DREVINA:A20, PODMINKA:A40");
    QVariantList probirRow{"SM,JD", "VZDY"};
    // Builds 19 percentage columns, from i = 1 giving "Proc06_10" to i = 19 giving "Proc96_100",
    // and gives column i the value i. That is why FProcTV[1] is 1 and FProcTV[19] is 19 below.
    for (int i = 1; i <= 19; ++i) {
        probirFields += QStringLiteral(", Proc%1_%2:S").arg(5 * i + 1, 2, 10, QLatin1Char('0')).arg(5 * i + 5);
        probirRow << i;
    }
    lhp::test::WriteParadoxFixture(hs + QStringLiteral("/probir.DB"),
                                   Tabulka(probirFields.toLatin1().constData(), {probirRow}));

    lhp::ScopedRecordingUI ui;
    Owned<TCiselKruvo> k(new TCiselKruvo);
    NactiCiselKruvoZOvr98(k.get(), db, hs);
    EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join('|').toStdString();

    ASSERT_EQ(k->OLHMN()->GetCount(), 1);
    auto* olh = static_cast<TOLH*>(k->OLHMN()->Get(0));
    // The name is "CiOLH " followed by the KOD value.
    EXPECT_EQ(olh->GetName(), QStringLiteral("CiOLH 12"));
    EXPECT_EQ(olh->FJMENO, QStringLiteral("Ing. Dvořák"));
    EXPECT_EQ(olh->FCIS_LIC, QStringLiteral("L-77"));

    ASSERT_EQ(k->cisHsMN()->GetCount(), 2);
    auto* h = static_cast<TCisHs*>(k->cisHsMN()->Get(0));
    EXPECT_EQ(h->FNAZEV_HS, QStringLiteral("živné"));
    EXPECT_EQ(h->FOBMYTI, 110);
    // FMZD comes from POD_MEL_DR, 25 for the "245" row.
    EXPECT_EQ(h->FMZD, 25);
    // The container's lookup for code "431" must give the same answer as asking that set directly.
    EXPECT_EQ(k->zasahDlePHS(QStringLiteral("431"), 95), static_cast<TCisHs*>(k->cisHsMN()->Get(1))->zasahDlePHS(95));
    // The table gained its column.
    EXPECT_TRUE(lhp::test::ReadParadoxRaw(db + QStringLiteral("/TAB_HS.DB")).fieldNames.contains(QStringLiteral("SEST_DTO")));

    ASSERT_EQ(k->CisSCHUMN()->GetCount(), 2);
    EXPECT_EQ(k->CisSCHUMN()->Get(0)->GetName(), QStringLiteral("SCHU 3 - Údolí"));
    // Besides the single table row, the set gains an entry for code 0 named "Není SCHU".
    EXPECT_EQ(k->CisSCHUMN()->Get(1)->GetName(), QStringLiteral("SCHU 0 - Není SCHU"));
    EXPECT_EQ(k->OrgUr1MN()->GetCount(), 1);
    ASSERT_EQ(k->OrgUr2MN()->GetCount(), 2);
    EXPECT_EQ(k->OrgUr2MN()->Get(1)->GetName(), QStringLiteral("OrgUr 2 - Polesí B"));
    ASSERT_EQ(k->OrgUr3MN()->GetCount(), 1);
    ASSERT_EQ(k->ProbirkaPhsMN()->GetCount(), 1);
    auto* p = static_cast<TProbirkaPhs*>(k->ProbirkaPhsMN()->Get(0));
    EXPECT_EQ(p->FDrevina, QStringLiteral("SM,JD"));
    EXPECT_EQ(p->FProcTV[1], 1);
    EXPECT_EQ(p->FProcTV[19], 19);
    // No table is given for this set, so it stays empty.
    EXPECT_EQ(k->VelanRSHMN()->GetCount(), 0);

    // Again: managers and sets are kept, the appending steps append.
    NactiCiselKruvoZOvr98(k.get(), db, hs);
    EXPECT_EQ(k->OLHMN()->GetCount(), 1);
    EXPECT_EQ(k->cisHsMN()->GetCount(), 2);
    EXPECT_EQ(k->CisSCHUMN()->GetCount(), 3);
    EXPECT_EQ(k->OrgUr2MN()->GetCount(), 4);
    EXPECT_EQ(k->ProbirkaPhsMN()->GetCount(), 2);

    // A missing table is reported and the rest goes on.
    QFile::remove(db + QStringLiteral("/OLH.DB"));
    // A fresh container on the same recorder; earlier runs left no messages, so the one message
    // counted belongs to the missing OLH.DB.
    Owned<TCiselKruvo> m(new TCiselKruvo);
    NactiCiselKruvoZOvr98(m.get(), db, hs);
    EXPECT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(m->cisHsMN()->GetCount(), 2);
}

TEST(CiselKruvoClasses, RegisteredAreTheContainerUnitsListAndNothingElse)
{
    // GetKruvoClass must find each of these 25 names.
    for (const char* name :
         {"Tmajetky", "TmajetkyMN", "TMajPoPorostech", "TMajPoPorostechMN", "TTransforDleMajiteleMN",
          "TTransforDleMajitele", "THospSoubPhsMN", "THospSoubPhs", "TLesTypPhsMN", "TLesTypPhs", "TDrKtgPhsMN",
          "TDrKtgPhs", "TSpecPodHSPhsMN", "TSpecPodHSPhs", "TProbirkaPhsMN", "TProbirkaPhs", "TVelanRSHMN",
          "TVelanRSH", "TCisHsMN", "TCisHs", "TVybTextMN", "TVybText", "TPoznNmdDto", "TOLH", "TOLHMN"})
        EXPECT_NE(GetKruvoClass(QString::fromLatin1(name)), nullptr) << name;
    // These names, including the container itself and the decision-type item, must not be found by
    // GetKruvoClass.
    for (const char* name : {"TCiselKruvo", "TMZDHospSoub", "TMZDHospSoubMN", "TKodPopis", "TKodPopisMN", "TOrgUr",
                             "TTypRozhodnuti", "TObsahPhsIni"})
        EXPECT_EQ(GetKruvoClass(QString::fromLatin1(name)), nullptr) << name;
}
