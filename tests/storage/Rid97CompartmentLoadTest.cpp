// Loading from the older plan layout: the unit header, a compartment by
// number, and the places where its compartment builder departs from the
// DB98 one (repeated sub-compartments, categories, non-stocked numbers,
// damage, afforestation, thinning rows, other land, years as stored).
#include "tests/storage/Rid97Environment.h"

#include "model/E_LesOdd.h"
#include "storage/Dtb_les.h"

#include <gtest/gtest.h>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// Builds one raw fixture row from a table file name, its column values and any child rows. This
// lets a test put rows such as PREKRYV.DB, BEZLESI.DB, JINE_POZ.DB or OST_POZ.DB directly into the
// plan tree.
PlanRow Radek(const char* tabulka, QVariantMap hodnoty, std::vector<PlanRow> deti = {})
{
    return {QLatin1String(tabulka), std::move(hodnoty), std::move(deti)};
}

// Collects the names of a set's items in index order, so a test can compare both their count and
// their order.
QStringList Jmena(TLesniMnozina* mn)
{
    QStringList out;
    for (int i = 0; i < mn->GetPocetPrvku(); ++i)
        out << mn->Get(i)->GetName();
    return out;
}

// Lists the FDIL designation of each sub-compartment in the order the builder added them, so the
// assertions also check order.
QStringList Dilce(TOddeleni* odd)
{
    QStringList out;
    for (int i = 0; i < odd->GetDilecMN()->GetPocetPrvku(); ++i)
        out << odd->GetIDilec(i)->FDIL;
    return out;
}

// NactiOddeleni_db builds from the row the compartment table is on, so the table is moved to its
// first row before the build.
Owned<TOddeleni> Prvni(Rid97Prostredi& e)
{
    TOvr& m = e.Vytvor();
    m.TB_ODD->First();
    return NactiOddeleni_db(m);
}

}  // namespace

// Header loading: an origin of "0" or "" becomes "DEZ 97" and a given origin is kept. If ETAT_TV
// is missing, both allowable cuts come back as -1, even when ETAT_TO is present.
TEST(Rid97Load, HeaderOriginAndAllowableCuts)
{
    struct Pripad {
        const char* popis;
        QVariantMap lhc;
        QStringList bez;
        QString puvod;
        int to, tv;
    };
    const Pripad pripady[] = {
        {"origin 0", {{"Puv_Dat", "0"}, {"ETAT_TO", 5}, {"ETAT_TV", 7}}, {}, QStringLiteral("DEZ 97"), 5, 7},
        {"origin empty", {{"Puv_Dat", ""}}, {}, QStringLiteral("DEZ 97"), 0, 0},
        {"origin given", {{"Puv_Dat", "LHP 160"}}, {}, QStringLiteral("LHP 160"), 0, 0},
        {"no ETAT_TV", {{"ETAT_TO", 5}}, {QStringLiteral("ETAT_TV")}, QStringLiteral("DEZ 97"), -1, -1},
        {"old header", {}, {QStringLiteral("ETAT_TO"), QStringLiteral("ETAT_TV"), QStringLiteral("Puv_Dat")},
         QStringLiteral("DEZ 97"), -1, -1},
    };
    // In the "no ETAT_TV" case, ETAT_TO is stored as 5 but the expected value is still -1. A
    // missing ETAT_TV column therefore drops both cuts, not just its own.
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.popis);
        Rid97Description d;
        d.lhc = p.lhc;
        // The code, name and plan start are added after the case's values are copied, so every
        // case shares them.
        d.lhc.insert(QStringLiteral("LHC_KOD"), 412);
        d.lhc.insert(QStringLiteral("LHC_NAZ"), QString::fromUtf8("Hůrka"));
        d.lhc.insert(QStringLiteral("LHP_OD"), QStringLiteral("1997"));
        // Drops the listed columns from the LHC.DB file, so the header looks like an older one.
        d.bezSloupcu[QStringLiteral("LHC.DB")] = p.bez;
        Rid97Prostredi e(d);
        TOvr& m = e.Vytvor();
        // NactiLHC_db reads the current header row, so the table is positioned on it first.
        m.Tb_LHC->First();
        Owned<TLHC> lhc(new TLHC);
        NactiLHC_db(lhc.get(), m);
        EXPECT_EQ(lhc->FLHC_KOD, 412);
        EXPECT_EQ(lhc->FLHC_NAZ, QString::fromUtf8("Hůrka"));
        EXPECT_EQ(lhc->FLHP_OD, QStringLiteral("1997"));
        EXPECT_EQ(lhc->FPUVOD_DAT, p.puvod);
        EXPECT_EQ(lhc->FETAT_TO, p.to);
        EXPECT_EQ(lhc->FETAT_TV, p.tv);
    }
}

TEST(Rid97Load, ByNumberLoadsThatCompartmentAloneOrNone)
{
    Rid97Description d;
    d.strom = {Oddeleni(1, {Dilec("a")}), Oddeleni(2, {Dilec("b"), Dilec("c")}), Oddeleni(3, {Dilec("d")})};
    Rid97Prostredi e(d);
    TOvr& m = e.Vytvor();
    // The number is passed as text. Below, "5" (not present) and "x" (not a number) both give an
    // empty result and raise no message.
    Owned<TOddeleni> odd = OddeleniDleCisla_db(QStringLiteral("2"), m);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->FODD, 2);
    EXPECT_EQ(Dilce(odd.get()), (QStringList{"b", "c"}));
    // The builder leaves the compartment table where the search put it.
    EXPECT_EQ(m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger(), 2);

    EXPECT_FALSE(OddeleniDleCisla_db(QStringLiteral("5"), m));
    EXPECT_FALSE(OddeleniDleCisla_db(QStringLiteral("x"), m));
    EXPECT_TRUE(e.Ui().Messages().isEmpty());
}

// The fixture holds a repeated sub-compartment "a" and repeated category codes. It also has
// non-stocked number 3 three times plus a 0, and a repeated storey "1" whose two rows carry
// different species.
TEST(Rid97Load, RepeatedAndInvalidRowsAsThisLayoutTreatsThem)
{
    Rid97Description d;
    d.strom = {Oddeleni(
        1,
        {Dilec("a",
               {Porost("1",
                       {Radek("PREKRYV.DB", {{"Ktg_str", "10"}}), Radek("PREKRYV.DB", {{"Ktg_str", "10"}}),
                        Radek("PREKRYV.DB", {{"Ktg_str", "21"}}), Radek("BEZLESI.DB", {{"BZL", 3}}),
                        Radek("BEZLESI.DB", {{"BZL", 3}}), Radek("BEZLESI.DB", {{"BZL", 3}}),
                        Radek("BEZLESI.DB", {{"BZL", 0}}),
                        Skupina("1a", {Etaz("1", {Drevina("BK", {Poskozeni(0, 0)})}, {{"Rok_zjisteni_zasoby", 95}}),
                                       Etaz("1", {Drevina("JD")})})})}),
         Dilec("a", {Porost("9")})})};
    Rid97Prostredi e(d);
    Owned<TOddeleni> odd = Prvni(e);
    ASSERT_TRUE(odd);
    // One sub-compartment "a", silently; the second row's stand is not read.
    ASSERT_EQ(Dilce(odd.get()), QStringList{"a"});
    // Only stand "1" from the first "a" row is expected. Stand "9" under the repeated "a" must not
    // appear.
    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
    EXPECT_EQ(odd->GetIDilec(0)->GetPorostMN()->GetPocetPrvku(), 1);
    EXPECT_EQ(por->FPOR, QStringLiteral("1"));
    // Categories stop at the repeated code.
    ASSERT_EQ(por->GetKategorie1Mn()->GetPocetPrvku(), 1);
    EXPECT_EQ(por->GetIKategorie1(0)->FKATEGORIE, QStringLiteral("10"));
    // Non-stocked numbers 3, 3, 3: three items, each number 3 (they went in
    // under "3", "3a", "3b"); the 0 is passed over.
    ASSERT_EQ(por->GetBezlesiMN()->GetPocetPrvku(), 3);
    // All three items keep FBZL 3. The distinct item keys are internal to the set.
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(por->GetIBezlesi(i)->FBZL, 3);
    // A repeated storey: one storey, the second row's species not added.
    TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
    ASSERT_EQ(psk->GetEtazMN()->GetPocetPrvku(), 1);
    TEtaz* etaz = psk->GetIEtaz(0);
    EXPECT_EQ(Jmena(etaz->GetDrevinaMN()).size(), 1);
    // The storey's year comes through as stored (95), with no conversion to a four-digit year.
    EXPECT_EQ(etaz->FRok_zjisteni_zasoby, 95);
    // Damage 0/0 loads.
    TDrevina* dr = etaz->GetIDrevina(0);
    ASSERT_EQ(dr->GetPoskozeniMN()->GetPocetPrvku(), 1);
    EXPECT_EQ(dr->GetIPoskozeni(0)->FPOSKOZ_D, 0);
    EXPECT_EQ(dr->GetIPoskozeni(0)->FPOSKOZ_R, 0);

    // Both expected messages start with the stand's full designation. Only the first repeated
    // category is reported, and only the invalid 0 non-stocked number.
    const QString stand = por->GetCeleOznaceni();
    EXPECT_EQ(e.Ui().Messages(),
              (QStringList{stand + QString::fromUtf8(" KTG:\"10\" vyskytuje se duplicitní označení kategorie v překryvu."),
                           stand + QString::fromUtf8(" vyskytuje se chybné označení bezlesi.")}));
}

// The first SM proposal has volume 50 and area 0. The second has volume 70 and area 1.5 and must
// not win. The kind-3 BK row has no ZpZadTV. Compartment 2 has no sub-compartments and two equal
// JINE_POZ rows.
TEST(Rid97Load, ProposalsAfforestationAndOtherLand)
{
    Rid97Description d;
    d.strom = {
        Oddeleni(1, {Dilec("a", {Porost("1", {Skupina(
                                                 "1a", {Etaz("1", {Drevina("SM"), Drevina("SM", {}, {{"PROC_SOUS", 100}}),
                                                                   Navrh(11, "SM", {{"N_Objem", 50}, {"N_Plocha", 0.0},
                                                                                    {"N_Procento", 20}}),
                                                                   Navrh(11, "SM", {{"N_Objem", 70}, {"N_Plocha", 1.5}}),
                                                                   Navrh(3, "BK", {{"N_Plocha", 0.4}, {"N_Procento", 30}})})})})}),
                     Dilec("b", {Porost("2")}),
                     Radek("JINE_POZ.DB", {{"JP", 4}, {"JP_P", 0.1234567}, {"Kategorie", "10"}}),
                     Radek("OST_POZ.DB", {{"OST", 2}}), Radek("OST_POZ.DB", {{"OST", 2}})}),
        Oddeleni(2, {Radek("JINE_POZ.DB", {{"JP", 1}}), Radek("JINE_POZ.DB", {{"JP", 1}})})};
    Rid97Prostredi e(d);
    TOvr& m = e.Vytvor();
    m.TB_ODD->First();
    Owned<TOddeleni> odd = NactiOddeleni_db(m);
    ASSERT_TRUE(odd);
    TPorost* prvni = odd->GetIDilec(0)->GetIPorost(0);
    TEtaz* etaz = prvni->GetIPorostniSkupina(0)->GetIEtaz(0);
    // The first thinning row counts even with no area, for both SM rows.
    EXPECT_EQ(etaz->FTV_P, 0.0);
    ASSERT_EQ(etaz->GetDrevinaMN()->GetPocetPrvku(), 2);
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(etaz->GetIDrevina(i)->FDR_TV, 50);
        EXPECT_EQ(etaz->GetIDrevina(i)->FN_ProcentoTV, 20);
    }
    // The afforestation row without ZpZadTV: reported, its other values set.
    ASSERT_EQ(etaz->GetZalesneniMN()->GetPocetPrvku(), 1);
    TZalesneni* zal = etaz->GetIZalesneni(0);
    // The afforestation kind is held on the storey as text, "3".
    EXPECT_EQ(etaz->FZAL_DRUH, QStringLiteral("3"));
    EXPECT_DOUBLE_EQ(zal->FZAL_P, 0.4);
    EXPECT_EQ(zal->FZAL_DR_P, 30);
    // The afforestation row is still built. The message names that row by its full designation.
    EXPECT_TRUE(e.Ui().Messages().contains(QString::fromUtf8("Chyba při načítání zalesnění : ") + zal->GetCeleOznaceni()));
    // Other land in the first stand of the first sub-compartment, its area
    // as stored; a repeated other-area number is passed over silently.
    ASSERT_EQ(prvni->GetJinyPozemekMN()->GetPocetPrvku(), 1);
    // The area keeps all seven decimals, showing that other land is not rounded on load.
    EXPECT_DOUBLE_EQ(prvni->GetIJinyPozemek(0)->FPlocha, 0.1234567);
    EXPECT_EQ(prvni->GetOstatniMN()->GetPocetPrvku(), 1);
    // Compartment-level rows attach only to the first stand of the first sub-compartment. Stand
    // "2" under "b" gets none.
    EXPECT_EQ(odd->GetIDilec(1)->GetIPorost(0)->GetJinyPozemekMN()->GetPocetPrvku(), 0);

    // A compartment without sub-compartments: "-" / "-", every row an item.
    m.TB_ODD->Next();
    Owned<TOddeleni> bez = NactiOddeleni_db(m);
    ASSERT_TRUE(bez);
    ASSERT_EQ(Dilce(bez.get()), QStringList{"-"});
    TPorost* pomlcka = bez->GetIDilec(0)->GetIPorost(0);
    EXPECT_EQ(pomlcka->FPOR, QStringLiteral("-"));
    // The two identical JP 1 rows both become items here, unlike the repeated OST number above.
    EXPECT_EQ(pomlcka->GetJinyPozemekMN()->GetPocetPrvku(), 2);
}

}  // namespace lhp::test
