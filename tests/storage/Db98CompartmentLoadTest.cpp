// Loading compartments from a DB98 store: finding one by number and a pass
// over the unit, duplicate and invalid designations, the joining of special
// statuses, dead-wood species and their thinning rows, damage and
// organisation levels, the forest-office conversion, the year and bark
// rules, the storey layouts, colours, the completed compartment and the
// whole loaded tree as plan-dump prints it.
#include "tests/storage/StoreEnvironment.h"

#include "forest_base/LesCiselTBiVCL.h"
#include "model/E_LesOdd.h"
#include "storage/UDtb_Les.h"
#include "tests/fixtures/PlanDump.h"
#include "tests/storage/LoadedCompartment.h"

#include <gtest/gtest.h>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// A storey "1" of group "1a" with the rows given.
// The Paradox code-list holder as the forest unit makes it, reading the
// program folder's code lists; put back afterwards.
class CiselnikyObchodu {
public:
    // Saves the global code-list holder and data kind, then installs a fresh holder and dir98. The
    // destructor frees the fresh holder and restores both globals, so later tests see them
    // unchanged.
    CiselnikyObchodu() : saved_(GlobCiselnik_TB), savedTyp_(GlobTypDatLHP)
    {
        GlobCiselnik_TB = new tciselnik_TB;
        GlobTypDatLHP = dir98;
    }
    ~CiselnikyObchodu()
    {
        FreeObject(GlobCiselnik_TB);
        GlobCiselnik_TB = saved_;
        GlobTypDatLHP = savedTyp_;
    }
    // A copy would free the same holder twice and restore twice, so copying is forbidden.
    CiselnikyObchodu(const CiselnikyObchodu&) = delete;
    CiselnikyObchodu& operator=(const CiselnikyObchodu&) = delete;

private:
    tciselnik_TB* saved_;
    TTypDatLHP savedTyp_;
};

// Builds the store, puts the compartment table on its first row and loads that one compartment;
// the caller owns the result.
Owned<TOddeleni> PrvniOddeleni(Db98Prostredi& p, TVcetneBarev barvy = VcetneBarvy1)
{
    TOvr98& m = p.Vytvor();
    m.TB_ODD->First();
    return NactiOddeleni_DB98(m, barvy);
}

// Reads one property as text from each member in set order, so a comparison checks both the values
// and their order.
QStringList Hodnoty(TLesniMnozina* mn, const char* vlastnost)
{
    QStringList out;
    for (int i = 0; i < mn->GetPocetPrvku(); ++i)
        out << mn->Get(i)->GetPropertyStringByName(QLatin1String(vlastnost));
    return out;
}

}  // namespace

TEST(Db98CompartmentLoad, ByNumberFindsTheCompartmentAndAPassLoadsEachOnce)
{
    StoreDescription d;
    d.strom = {Oddeleni(3, {Dilec("a")}), Oddeleni(12, {Dilec("b"), Dilec("c")}), Oddeleni(7, {Dilec("d")})};
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();

    // The leading space still finds compartment 12, and both its name and its original designation
    // come out without the space.
    Owned<TOddeleni> odd = OddeleniDleCisla_DB98(QStringLiteral(" 12"), m, VcetneBarvy1);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->FODD, 12);
    EXPECT_EQ(odd->GetName(), QStringLiteral("12"));
    EXPECT_EQ(odd->GetPuvodni_oznaceni(), QStringLiteral("12"));
    EXPECT_EQ(odd->GetDilecMN()->GetPocetPrvku(), 2);
    EXPECT_EQ(m.TB_ODD->FieldByName(QStringLiteral("ODD")).AsInteger(), 7);  // left on the next row

    // An unknown number gives null and reports nothing.
    EXPECT_FALSE(OddeleniDleCisla_DB98(QStringLiteral("99"), m, VcetneBarvy1));
    EXPECT_TRUE(p.Ui().History().empty());

    QStringList nactena;
    // There is no increment because each load moves the table one row on. The loop therefore loads
    // every compartment exactly once, in table order rather than numeric order.
    for (m.TB_ODD->First(); !m.TB_ODD->Eof();)
        nactena << NactiOddeleni_DB98(m, VcetneBarvy1)->GetName();
    EXPECT_EQ(nactena, QStringList({"3", "12", "7"}));
    // After loading, the proposal and species tables are left with FromTop as their find style.
    EXPECT_EQ(m.HL_NAVRH->FindStyle(), FromTop);
    EXPECT_EQ(m.HL_DR->FindStyle(), FromTop);
}

TEST(Db98CompartmentLoad, DuplicateStandIsReportedAndSkippedWithItsRowsButSubCompartmentsNever)
{
    StoreDescription d;
    // Sub-compartment "2" holds two stands named "1", and a second sub-compartment is also named
    // "2".
    d.strom = {Oddeleni(1, {Dilec("2", {Porost("1", {Skupina("1a")}), Porost("1", {Skupina("1b")})}),
                            Dilec("2", {Porost("2")})})};
    Db98Prostredi p(d);
    Owned<TOddeleni> odd = PrvniOddeleni(p);

    // Both sub-compartments named "2" are kept; only the second stand "1" inside the first is
    // dropped.
    ASSERT_EQ(odd->GetDilecMN()->GetPocetPrvku(), 2);
    TDilec* dil = odd->GetIDilec(0);
    ASSERT_EQ(dil->GetPorostMN()->GetPocetPrvku(), 1);
    // Only group 1a remains, because group 1b is dropped along with its stand.
    EXPECT_EQ(Hodnoty(Porost1(odd.get())->GetPorostniSkupinaMN(), "RId"), QStringList({"1"}));
    // The rows of the skipped stand: DILEC 1, POROST 2.
    EXPECT_EQ(p.Ui().Messages(),
              QStringList({dil->GetCeleOznaceni() + "1 vyskytuje se duplicitní označení porostu.vazba=1  id=2"}));
    // Sub-compartments read from the store are not marked as newly created.
    EXPECT_FALSE(dil->GetBylNoveVytvoren());
    EXPECT_FALSE(odd->GetIDilec(1)->GetBylNoveVytvoren());
}

TEST(Db98CompartmentLoad, SpecialStatusesJoinTheStatusOfTheStandRow)
{
    struct Pripad {
        const char* nazev;
        QStringList radky;
        QStringList statuty;
        bool editovan;
        int rIdPrvniho;
    };
    // ZvlSt.DB rows take IDs 1, 2 in order.
    const Pripad pripady[] = {
        {"matching row", {"5", "7"}, {"5", "7"}, false, 1},
        {"no matching row", {"7", "9"}, {"5", "9"}, true, 1},
        {"one other row", {"7"}, {"5"}, true, 1},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::vector<PlanRow> radky;
        for (const QString& r : c.radky)
            radky.push_back(Radek("ZvlSt.DB", {{"ZVL_STATUT", r}}));
        Db98Prostredi p(JedenPorost(radky, {{"ZVL_STATUS", "5"}}));
        Owned<TOddeleni> odd = PrvniOddeleni(p);
        TPorost* por = Porost1(odd.get());
        EXPECT_EQ(Hodnoty(por->GetZvlStMn(), "ZVL_STATUT"), c.statuty);
        EXPECT_EQ(por->GetBylEditovan(), c.editovan);
        TZvlSt* prvni = por->GetIZvlSt(0);
        EXPECT_EQ(prvni->GetBylEditovan(), c.editovan);
        EXPECT_EQ(prvni->GetRId(), c.rIdPrvniho);
        EXPECT_FALSE(prvni->GetBylNoveVytvoren());
        EXPECT_TRUE(p.Ui().History().empty());
    }
}

TEST(Db98CompartmentLoad, RepeatedNonStockedNumbersLoadAndZeroIsReported)
{
    // Both rows with BZL 3 load, each keeping its own ID (1 and 2), and so do the repeated JP and
    // OST rows. The row with BZL 0 is dropped and named once as a wrong non-stocked designation.
    Db98Prostredi p(JedenPorost({Radek("BEZLESI.DB", {{"BZL", 3}, {"BZL_P", 0.5}}),
                                 Radek("BEZLESI.DB", {{"BZL", 3}, {"BZL_P", 0.25}}), Radek("BEZLESI.DB", {{"BZL", 0}}),
                                 Radek("JINE_POZ.DB", {{"JP", 1}}), Radek("JINE_POZ.DB", {{"JP", 1}}),
                                 Radek("OST_POZ.DB", {{"OST", 2}}), Radek("OST_POZ.DB", {{"OST", 2}})}));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TPorost* por = Porost1(odd.get());
    EXPECT_EQ(Hodnoty(por->GetBezlesiMN(), "BZL"), QStringList({"3", "3"}));
    EXPECT_EQ(Hodnoty(por->GetBezlesiMN(), "RId"), QStringList({"1", "2"}));
    EXPECT_EQ(Hodnoty(por->GetJinyPozemekMN(), "JP"), QStringList({"1", "1"}));
    EXPECT_EQ(Hodnoty(por->GetOstatniMN(), "OST"), QStringList({"2", "2"}));
    EXPECT_EQ(p.Ui().Messages(), QStringList({por->GetCeleOznaceni() + " vyskytuje se chybné označení bezlesi."}));
}

TEST(Db98CompartmentLoad, DeadWoodKeepsASecondRowOfTheSpecies)
{
    struct Pripad {
        const char* nazev;
        int prvni, druhy;  // PROC_SOUS of the two SM rows
        int pocet;
        bool zprava;
        QStringList kody;  // the codes as the rows read them: dead standing spruce reads "SOJ"
    };
    // A row with PROC_SOUS 100 reads under its own code, so the other SM row is no duplicate and
    // both stay in row order with ZAST 60 and 40. With neither row at 100, the second SM row is
    // reported and dropped, leaving ZAST 60.
    const Pripad pripady[] = {
        {"dead wood first", 100, 40, 2, false, {"SOJ", "SM"}},
        {"dead wood second", 40, 100, 2, false, {"SM", "SOJ"}},
        {"no dead wood", 0, 0, 1, true, {"SM"}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Db98Prostredi p(JednaEtaz({Drevina("SM", {}, {{"PROC_SOUS", c.prvni}, {"ZAST", 60}}),
                                   Drevina("SM", {}, {{"PROC_SOUS", c.druhy}, {"ZAST", 40}})}));
        Owned<TOddeleni> odd = PrvniOddeleni(p);
        TEtaz* etaz = Etaz1(odd.get());
        EXPECT_EQ(Hodnoty(etaz->GetDrevinaMN(), "DR_ZKR"), c.kody);
        EXPECT_EQ(Hodnoty(etaz->GetDrevinaMN(), "ZAST"), c.pocet == 2 ? QStringList({"60", "40"}) : QStringList({"60"}));
        const QStringList zpravy =
            c.zprava ? QStringList({etaz->GetCeleOznaceni() + "SM vyskytuje se duplicitní drevina. vazba=1  id=2"})
                     : QStringList();
        EXPECT_EQ(p.Ui().Messages(), zpravy);
    }
}

TEST(Db98CompartmentLoad, RepeatedSpeciesTakesItsOwnThinningRow)
{
    // Species rows come as SM, BK, SM, and kind-11 rows also come as SM, BK, SM. The second SM
    // species row takes the second SM kind-11 row (30), not the first one (10) again.
    Db98Prostredi p(JednaEtaz({
        Drevina("SM", {}, {{"PROC_SOUS", 40}}), Drevina("BK"), Drevina("SM", {}, {{"PROC_SOUS", 100}}),
        Navrh(11, "SM", {{"N_Objem", 10}, {"N_Plocha", 1.5}}), Navrh(11, "BK", {{"N_Objem", 20}}),
        Navrh(11, "SM", {{"N_Objem", 30}}),
        Navrh(10, "BK", {{"N_Objem", 5}}),
    }));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TEtaz* etaz = Etaz1(odd.get());
    EXPECT_EQ(Hodnoty(etaz->GetDrevinaMN(), "DR_TV"), QStringList({"10", "20", "30"}));
    // Only the first species row is marked as holding the storey's thinning area, and FTV_P takes
    // that row's N_Plocha of 1.5.
    EXPECT_EQ(Hodnoty(etaz->GetDrevinaMN(), "JedinaProTV_P"), QStringList({"True", "False", "False"}));
    EXPECT_DOUBLE_EQ(etaz->FTV_P, 1.5);
    // Felling rows exist, but none for SM: both SM rows are reported.
    EXPECT_EQ(Hodnoty(etaz->GetDrevinaMN(), "DR_TO"), QStringList({"0", "5", "0"}));
    const QString chybi = " chybí v TO dřevina. Zruš TO a navrhni jej znovu.";
    EXPECT_EQ(p.Ui().Messages(), QStringList({etaz->GetIDrevina(0)->GetCeleOznaceni() + chybi,
                                              etaz->GetIDrevina(2)->GetCeleOznaceni() + chybi}));
}

TEST(Db98CompartmentLoad, StoreyProposalsAndAfforestation)
{
    // NAVRH.DB rows take IDs 1 to 5 in this order; the afforestation view
    // orders them by kind.
    Db98Prostredi p(JednaEtaz({
        Drevina("SM"), Drevina("BK"),
        Navrh(11, "SM", {{"N_Plocha", 0}, {"N_Nalehavost", "1"}, {"Pocet_Zasahu", 1}}),
        Navrh(11, "BK", {{"N_Plocha", 2.25}, {"N_Nalehavost", "2"}, {"Pocet_Zasahu", 2}}),
        Navrh(3, "BK", {{"N_Plocha", 0.5}, {"N_Procento", 60}, {"ZpZadTV", "2"}}),
        Navrh(5, "DB", {{"N_Plocha", 0.25}, {"N_Procento", 40}}),
        Navrh(3, "BK", {{"N_Plocha", 0.75}}),
    }));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TEtaz* etaz = Etaz1(odd.get());
    // Area, urgency and count all come from the BK kind-11 row, which is the later one and the
    // only one with a non-zero area. BK is also the species marked as holding it.
    EXPECT_DOUBLE_EQ(etaz->FTV_P, 2.25);
    EXPECT_EQ(etaz->FTV_NAL, QStringLiteral("2"));
    EXPECT_EQ(etaz->FTV_POC, 2);
    EXPECT_EQ(Hodnoty(etaz->GetDrevinaMN(), "JedinaProTV_P"), QStringList({"False", "True"}));
    // There are no felling or other proposal rows here, so those areas stay zero.
    EXPECT_DOUBLE_EQ(etaz->FTO_P, 0);
    EXPECT_DOUBLE_EQ(etaz->FPRO_P, 0);

    // BK takes 60 and ZpZadZal "2" from its kind-3 row's N_Procento and ZpZadTV. DB takes 40 and
    // 0, since its row has no ZpZadTV. Each entry keeps its row's kind as its original
    // designation.
    EXPECT_EQ(Hodnoty(etaz->GetZalesneniMN(), "ZAL_DR"), QStringList({"BK", "DB"}));
    EXPECT_EQ(Hodnoty(etaz->GetZalesneniMN(), "ZAL_DR_P"), QStringList({"60", "40"}));
    EXPECT_EQ(Hodnoty(etaz->GetZalesneniMN(), "ZpZadZal"), QStringList({"2", "0"}));
    EXPECT_EQ(Hodnoty(etaz->GetZalesneniMN(), "Puvodni_oznaceni"), QStringList({"3", "5"}));
    EXPECT_EQ(etaz->FZAL_DRUH, QStringLiteral("5"));  // the last row read
    // The second kind-3 BK row, ID 5, repeats the species and is reported rather than loaded.
    EXPECT_EQ(p.Ui().Messages(),
              QStringList({etaz->GetCeleOznaceni() + "BK vyskytuje se duplicitní drevina k zalesnění. vazba=1  id=5"}));
}

TEST(Db98CompartmentLoad, DamageRowsAndOrganisationLevels)
{
    // Damage rows (0,0), (2,1), (2,3) and (0,2) are given. The all-zero row is dropped without a
    // message, (2,1) and (0,2) load, and (2,3) repeats the first value 2 and is reported.
    Db98Prostredi p(JedenPorost({Skupina("1a", {Etaz("1", {Drevina("SM", {Poskozeni(0, 0), Poskozeni(2, 1),
                                                                           Poskozeni(2, 3), Poskozeni(0, 2)})})})},
                                {{"ORG_UROVEN1", 0}, {"ORG_UROVEN2", 4}, {"ORG_UROVEN3", 0}}));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TDrevina* dr = Etaz1(odd.get())->GetIDrevina(0);
    EXPECT_EQ(Hodnoty(dr->GetPoskozeniMN(), "POSKOZ_D"), QStringList({"2", "0"}));
    EXPECT_EQ(Hodnoty(dr->GetPoskozeniMN(), "POSKOZ_R"), QStringList({"1", "2"}));
    // The loaded damage rows keep RId 0, which is also why the message ends with an empty id.
    EXPECT_EQ(Hodnoty(dr->GetPoskozeniMN(), "RId"), QStringList({"0", "0"}));
    EXPECT_EQ(p.Ui().Messages(),
              QStringList({dr->GetCeleOznaceni() + "2 vyskytuje se duplicitní označení poškození. vazba=1  id="}));
    // Levels 0, 4 and 0 load as "0" and "4"; the third level's zero does not appear.
    EXPECT_EQ(Hodnoty(Porost1(odd.get())->GetOrg_UrovenMn(), "ORG_UROVEN"), QStringList({"0", "4"}));
}

TEST(Db98CompartmentLoad, OldForestOfficeCodesBecomeTheOfficeOfTheCadastralArea)
{
    struct Pripad {
        const char* nazev;
        int lesUrad;
        int kuKod;
        std::vector<QVariantList> katastry;
        int ocekavany;
    };
    // One cadastral area, 612345, refers to municipality "500011", whose CISORP in Obce.db is
    // 3101.
    const std::vector<QVariantList> ku{{612345, "500011", "Lhota"}};
    // Only 150000 combined with an area found in KU.db converts, becoming 200000 plus that CISORP.
    // 250000 is kept as it is. 150000 is also kept when the area is missing from the code list or
    // is given with five digits.
    const Pripad pripady[] = {
        {"old code", 150000, 612345, ku, 200000 + 3101},
        {"not an old code", 250000, 612345, ku, 250000},
        {"area not in the code list", 150000, 612345, {}, 150000},
        {"five-digit area", 150000, 61234, ku, 150000},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        const QVariantMap urad{{"LES_URAD", c.lesUrad}, {"KU_KOD", c.kuKod}};
        QVariantMap bzl = urad;
        bzl.insert(QStringLiteral("BZL"), 1);
        StoreDescription d = JedenPorost({Skupina("1a", {}, urad), Radek("BEZLESI.DB", bzl),
                                          Radek("JINE_POZ.DB", urad), Radek("OST_POZ.DB", urad)});
        d.ciselniky = {{QStringLiteral("KU.db"), QStringLiteral("KU"),
                        {QStringLiteral("KODKU6:I, KODOB:A6, NAZEV:A40"), 1, 1250, QString(), c.katastry}},
                       {QStringLiteral("Obce.db"), QStringLiteral("Obce"),
                        {QStringLiteral("KODOB:A6, CISORP:I, NAZEV:A40"), 1, 1250, QString(), {{"500011", 3101, "Lhota"}}}}};
        Db98Prostredi p(d);
        // Lives only for this iteration, so the globals are restored before the next case builds
        // its store.
        CiselnikyObchodu ciselniky;
        Owned<TOddeleni> odd = PrvniOddeleni(p);
        TPorost* por = Porost1(odd.get());
        // The group, non-stocked, other-land and remaining-land rows each get the same office
        // value.
        EXPECT_EQ(por->GetIPorostniSkupina(0)->FLLES_URAD, c.ocekavany);
        EXPECT_EQ(por->GetIBezlesi(0)->FLLES_URAD, c.ocekavany);
        EXPECT_EQ(por->GetIJinyPozemek(0)->FLLES_URAD, c.ocekavany);
        EXPECT_EQ(por->GetIOstatni(0)->FLLES_URAD, c.ocekavany);
        EXPECT_TRUE(p.Ui().History().empty());
    }
}

TEST(Db98CompartmentLoad, SiteAndProtectionColumns)
{
    // The multi-valued codes go through temporary writers and the zero
    // cleaning through a temporary stand-in until the real members land.
    const QVariantMap mista{{"LT", "3K"}, {"SLT", "3K"}, {"PO_KOD", 5}, {"EVL_KOD", "0$1234"}, {"NPP_KOD", "77"},
                            {"LVS", 2}, {"CIL_HS", 45}};
    QVariantMap bzl = mista;
    bzl.insert(QStringLiteral("BZL"), 1);
    Db98Prostredi p(JedenPorost({Skupina("1a", {}, mista), Radek("BEZLESI.DB", bzl)}));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TPorost* por = Porost1(odd.get());
    for (TLesniPlosnyPrvek* pl : {static_cast<TLesniPlosnyPrvek*>(por->GetIPorostniSkupina(0)),
                                  static_cast<TLesniPlosnyPrvek*>(por->GetIBezlesi(0))}) {
        SCOPED_TRACE(pl->ClassName().toStdString());
        EXPECT_EQ(pl->FLT, QStringLiteral("3K"));
        EXPECT_EQ(pl->FSLT, QStringLiteral("3K"));
        EXPECT_EQ(pl->FCIL_HS, 45);
        EXPECT_EQ(pl->FPO_KOD, 5);
        EXPECT_EQ(pl->FLVS, 2);
        // EVL_KOD "0$1234" yields the single number 1234 and NPP_KOD "77" the number 77, on the
        // group and on the non-stocked row alike.
        EXPECT_EQ(Hodnoty(pl->GetEVL_KODmn(), "CISLO_LongInt"), QStringList({"1234"}));
        EXPECT_EQ(Hodnoty(pl->GetNPP_KODmn(), "CISLO_LongInt"), QStringList({"77"}));
    }
}

TEST(Db98CompartmentLoad, TerrainTypeZeroIsEmptyAndTwoDigitYearsGetTheirCentury)
{
    // Stored years under 50 get 2000 added, years 50 to 99 get 1900 added, and a four-digit year
    // stays as it is.
    const std::pair<int, int> roky[] = {{5, 2005}, {75, 1975}, {49, 2049}, {50, 1950}, {0, 2000}, {1998, 1998}};
    for (const auto& [ulozeny, rok] : roky) {
        SCOPED_TRACE(ulozeny);
        Db98Prostredi p(JedenPorost({Skupina("1a", {Etaz("1", {}, {{"Rok_zjisteni_zasoby", ulozeny}})},
                                             {{"TER_TYP", " 0"}})}));
        Owned<TOddeleni> odd = PrvniOddeleni(p);
        EXPECT_EQ(Etaz1(odd.get())->FRok_zjisteni_zasoby, rok);
        // TER_TYP " 0", a zero with a leading space, loads as an empty string.
        EXPECT_EQ(Porost1(odd.get())->GetIPorostniSkupina(0)->FTER_TYP, QString());
    }
}

TEST(Db98CompartmentLoad, VolumesWithoutBarkAreRestoredAndTheBarkSwitchIsKept)
{
    struct Pripad {
        const char* dr;
        QString stav;
        int zasoba;
        bool odkorneno;
    };
    // The bark switch is on before half of the loads, off before the others.
    const Pripad pripady[] = {{"SM", "5", 110, false}, {"SM", "", 100, true}, {"SM", "7", 108, true},
                              {"BK", "5", 115, false}};
    for (const Pripad& c : pripady) {
        const bool odkorneno = c.odkorneno;
        SCOPED_TRACE(QStringLiteral("%1 '%2'").arg(c.dr, c.stav).toStdString());
        Db98Prostredi p(JednaEtaz({Drevina(c.dr, {}, {{"DR_ZAS_CELK", 100}, {"STAV_ZPRAC", c.stav}})}));
        // Set before the load so the test can check that loading does not change it.
        PocitatOdkorneneZasoby = odkorneno;
        Owned<TOddeleni> odd = PrvniOddeleni(p);
        EXPECT_EQ(PocitatOdkorneneZasoby, odkorneno);
        // Reset so that later loads and tests start with the switch off.
        PocitatOdkorneneZasoby = false;
        EXPECT_EQ(Etaz1(odd.get())->GetIDrevina(0)->GetDR_ZAS_CEL(), c.zasoba);
    }
}

TEST(Db98CompartmentLoad, OlderStoreyLayoutStaysForTheModule)
{
    StoreDescription d;
    // Writes the store with the older storey layout.
    d.etaz2010 = true;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {Etaz("1", {}, {{"ZAKM", 7}})})})})}),
               Oddeleni(2, {Dilec("b", {Porost("1", {Skupina("1a", {Etaz("1", {}, {{"ZAKM", 9}})})})})})};
    Db98Prostredi p(d);
    TOvr98& m = p.Vytvor();
    // The flag is still unset when the store is opened and is set by the first load. The second
    // compartment then loads its own storey correctly under the same flag.
    EXPECT_FALSE(m.nutnoNacitatData2010aStarsi);
    m.TB_ODD->First();
    Owned<TOddeleni> prvni = NactiOddeleni_DB98(m, VcetneBarvy1);
    EXPECT_TRUE(m.nutnoNacitatData2010aStarsi);
    Owned<TOddeleni> druhe = NactiOddeleni_DB98(m, VcetneBarvy1);
    EXPECT_EQ(Etaz1(prvni.get())->FZAKM, 7);
    EXPECT_EQ(Etaz1(druhe.get())->FZAKM, 9);
    EXPECT_TRUE(p.Ui().History().empty());
}

TEST(Db98CompartmentLoad, WithoutColoursNoElementGetsColourMarks)
{
    Db98Prostredi p(JednaEtaz({Drevina("SM", {Poskozeni(2, 1)}), Navrh(11, "SM"), Navrh(0, "BK")}));
    for (const TVcetneBarev barvy : {BezBarvy1, VcetneBarvy1}) {
        SCOPED_TRACE(barvy);
        Owned<TOddeleni> odd = PrvniOddeleni(p, barvy);
        int sBarvami = 0, celkem = 0;
        // Visits every entity child recursively, counting only forest elements and skipping the
        // sets that hold them.
        std::function<void(TElement*)> projdi = [&](TElement* e) {
            if (auto* f = dynamic_cast<TObecnyLesniPrvek*>(e); f && !dynamic_cast<TLesniMnozina*>(e)) {
                ++celkem;
                sBarvami += f->FVlastnostiMN != nullptr;
            }
            if (auto* entita = dynamic_cast<TEntity*>(e))
                for (int32_t i = 0; i < entita->GetCount(); ++i)
                    projdi(entita->Get(i));
        };
        projdi(odd.get());
        // Having at least eight elements shows the walk went well below the compartment, down to
        // species and damage.
        EXPECT_GE(celkem, 8);
        // With colours, every counted element has a property set; without colours, none has one.
        EXPECT_EQ(sBarvami, barvy == BezBarvy1 ? 0 : celkem);
    }
}

TEST(Db98CompartmentLoad, ColourCompanionsBecomeMarks)
{
    // The "_br" companion columns carry colour codes for the fields they accompany.
    Db98Prostredi p(JednaEtaz({Drevina("SM", {}, {{"DR_ZAS_CELK_br", 2}, {"PUVOD_DR_br", 1}}), Drevina("BK"),
                               Navrh(10, "SM", {{"ZpZadTV", "2"}, {"N_Objem_br", 1}}),
                               Navrh(10, "BK", {{"ZpZadTV", "3"}, {"N_Objem_br", 2}})},
                              {{"ZAKM_ET_br", 5}, {"MZD_br", 2}}));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TEtaz* etaz = Etaz1(odd.get());
    TDrevina* sm = etaz->GetIDrevina(0);
    TDrevina* bk = etaz->GetIDrevina(1);
    struct Pripad {
        TObecnyLesniPrvek* prvek;
        const char* znacka;
        int kod;
    };
    const Pripad pripady[] = {
        {sm, "DR_ZAS_CEL", 2}, {sm, "DR_PUVOD", 1}, {sm, "DR_TO", 5},   // "2": the species' felling aqua
        {bk, "DR_TO", 2},                                                // "3" leaves the species' mark
        {etaz, "ZAKM", 5},     {etaz, "MZDs", 2},   {etaz, "TO_P_DEZ", 5},
    };
    // SM's proposal row with ZpZadTV "2" gives DR_TO mark 5 instead of its N_Objem_br of 1, and
    // the storey's TO_P_DEZ gets 5 too. BK's row with "3" passes its N_Objem_br of 2 on to DR_TO.
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.znacka);
        // Each mark is compared with the colour that KodNaBarvu gives for the traced code.
        EXPECT_EQ(c.prvek->GetBarva(QLatin1String(c.znacka)), KodNaBarvu(c.kod));
    }
}

TEST(Db98CompartmentLoad, CompartmentWithoutSubCompartmentsGetsDashes)
{
    // Relies on the completion of the compartment: "-" and "-", new.
    StoreDescription d;
    d.strom = {Oddeleni(1)};
    Db98Prostredi p(d);
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    ASSERT_EQ(odd->GetDilecMN()->GetPocetPrvku(), 1);
    TDilec* dil = odd->GetIDilec(0);
    EXPECT_EQ(dil->FDIL, QStringLiteral("-"));
    EXPECT_TRUE(dil->GetBylNoveVytvoren());
    ASSERT_EQ(dil->GetPorostMN()->GetPocetPrvku(), 1);
    EXPECT_EQ(dil->GetIPorost(0)->FPOR, QStringLiteral("-"));
    EXPECT_TRUE(dil->GetIPorost(0)->GetBylNoveVytvoren());
    // The added sub-compartment also becomes the compartment's current one.
    EXPECT_EQ(odd->GetDilec(), dil);
}

TEST(Db98CompartmentLoad, AFailingWalkFreesThePartBuiltAndRaises)
{
    Db98Prostredi p(JednaEtaz({Drevina("SM")}));
    TOvr98& m = p.Vytvor();
    // The range hook throws partway through the walk, and the load must let that Exception
    // through.
    m.nastavSetrange1 = [](TOvr98&) { throw Exception(QStringLiteral("rozsah")); };
    m.TB_ODD->First();
    // Under the leak checker a compartment left behind would be reported.
    EXPECT_THROW(NactiOddeleni_DB98(m, VcetneBarvy1), Exception);
}

TEST(Db98CompartmentLoad, FirstCompartmentOfTheFixturePrintsAsExpected)
{
    StoreDescription d;
    d.strom = {
        Oddeleni(5, {Dilec("a", {Porost("1", {
            Skupina("1a", {Etaz("1", {
                Drevina("SM", {}, {{"ZAST", 70}, {"DR_ZAS_HA", 300}, {"DR_ZAS_CELK", 600}}),
                Drevina("BK", {}, {{"ZAST", 30}, {"DR_ZAS_HA", 100}, {"DR_ZAS_CELK", 200}}),
                Navrh(11, "SM", {{"N_Objem", 40}, {"N_Plocha", 2.0}}),
                Navrh(10, "SM", {{"N_Objem", 0}}),
                Navrh(10, "BK", {{"N_Objem", 20}, {"N_Plocha", 1.0}}),
            }, {{"ETAZ_PS", 2.0}, {"ETAZ_PP", 2.0}, {"VEK", 60}, {"ZAKM_ET", 8}})},
                    {{"PSK_P", 2.0}, {"PSK_V", 2.0}, {"PSK_P0", 2.0}}),
            Radek("BEZLESI.DB", {{"BZL", 1}, {"BZL_P", 0.5}, {"BZL_V", 0.5}, {"BZL_P0", 0.5}}),
        })})}),
        Oddeleni(6, {Dilec("b")}),
    };
    Db98Prostredi p(d);
    // Only the first compartment table row is read, so compartment 6 is not in the print.
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    // Areas: the group's 2 ha and the non-stocked 0,5 ha; stock 600 + 200 m3
    // on 2 ha; thinning 40 (SM), felling 20 (BK).
    const QString ocekavany = QString::fromUtf8(R"(TOddeleni 5
  PlochaPUPFL = 2,5
  VymeraPUPFL = 2,5
  ZasobaCelkem = 800
  HektarovaZasobaCelkem = 400
  TezbyVychovne = 40
  TezbyCelkem = 60
  POCET_KMENUCelkem = 0
  SouseCelkem = 0
  VychovaDo40let = 0
  TDilec DIL a
    PlochaPUPFL = 2,5
    VymeraPUPFL = 2,5
    ZasobaCelkem = 800
    HektarovaZasobaCelkem = 400
    TezbyVychovne = 40
    TezbyCelkem = 60
    POCET_KMENUCelkem = 0
    SouseCelkem = 0
    VychovaDo40let = 0
    TPorost POR 1
      PlochaPUPFL = 2,5
      VymeraPUPFL = 2,5
      POR_P = 2
      POR_V = 2
      ZasobaCelkem = 800
      HektarovaZasobaCelkem = 400
      TezbyVychovne = 40
      TezbyCelkem = 60
      POCET_KMENUCelkem = 0
      SouseCelkem = 0
      VychovaDo40let = 0
      TBezlesi BZL 1
        ZasobaCelkem = 0
        HektarovaZasobaCelkem = 0
        TezbyVychovne = 0
        TezbyCelkem = 0
        POCET_KMENUCelkem = 0
        SouseCelkem = 0
      TPorostniSkupina SKUP  1a
        ZasobaCelkem = 800
        HektarovaZasobaCelkem = 400
        TezbyVychovne = 40
        TezbyCelkem = 60
        POCET_KMENUCelkem = 0
        SouseCelkem = 0
        TEtaz ETAZ  1 
          Etaz_ZAS_CELK = 800
          Etaz_ZAS_HA = 400
          ZastoupeniDrevin = 100
          ZastoupeniDrevinZal = 0
          Etaz_POCET_KMENU = 0
          Etaz_VYCETNI_ZAKLADNA = 0
          Etaz_TV = 40
          Etaz_TO = 20
          EtazN_ObjemHaTV = 0
          Etaz_OBJ_SOUS = 0
          RedukovanaPlochaEtDleZasoby = 2
          PocitaneZakmeneniFlo = 10
          NejmensiTabulkovaZasoba = 0
          PROC_HS = 0
          DruhVykonu = 11
          VekovyStupen = 6
          EtazPodleVeku =  6 
          ZpZadZasEt = JenPrimo
          ZasobaCelkem = 800
          HektarovaZasobaCelkem = 400
          TezbyVychovne = 40
          TezbyCelkem = 60
          POCET_KMENUCelkem = 0
          SouseCelkem = 0
          TDrevina DREV SM 
            DR_ZAS_HA = 300
            DR_ZAS_CEL = 600
            ZAS_TAB_HA = 0
            ZpZadZasT = dleNevim
            VypoctenaTabulkovaZasoba = 0
            RedukovanaPlochaDrDleZasoby = 1,4
            ZastoupenizRedukPl = 88
            OBJ_SOUS = 0
            Jehlicnaty = True
            ZasobaCelkem = 0
            HektarovaZasobaCelkem = 0
            TezbyVychovne = 0
            TezbyCelkem = 0
            POCET_KMENUCelkem = 0
            SouseCelkem = 0
          TDrevina DREV BK 
            DR_ZAS_HA = 100
            DR_ZAS_CEL = 200
            ZAS_TAB_HA = 0
            ZpZadZasT = dleNevim
            VypoctenaTabulkovaZasoba = 0
            RedukovanaPlochaDrDleZasoby = 0,6
            ZastoupenizRedukPl = 38
            OBJ_SOUS = 0
            Jehlicnaty = False
            ZasobaCelkem = 0
            HektarovaZasobaCelkem = 0
            TezbyVychovne = 0
            TezbyCelkem = 0
            POCET_KMENUCelkem = 0
            SouseCelkem = 0
)");
    // TezbyCelkem 60 is thinning 40 plus felling 20; the SM kind-10 row with N_Objem 0 adds
    // nothing. HektarovaZasobaCelkem 400 is 800 over the group's 2 ha, not over the stand's 2.5
    // ha. Decimals print with commas.
    EXPECT_EQ(VypisPlanu(odd.get()).toStdString(), ocekavany.toStdString());
    // The whole load produces no message.
    EXPECT_EQ(p.Ui().Messages(), QStringList());
}

}  // namespace lhp::test
