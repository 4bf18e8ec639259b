// The owners of a unit over real stores: the owner list gathered from every
// compartment and completed from "TBSepMaj.DB", one owner's compartments
// loaded into the plan, the cadastral areas grouped by owner, the
// owner-return connection and the owner values imported by an ini mapping.
#include "forest_unit/PripojeniMajitele.h"
#include "forest_unit/TLesniCelek.h"

#include "tests/fixtures/store/StoreFixture.h"
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/SqlFixtures.h"

#include "forest_base/CiselKruvo.h"
#include "forest_base/Majetky.h"
#include "model/E_LesOdd.h"
#include "framework/TLesniStringListElement.h"
#include "platform/DatasetFactory.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

using namespace lhp::fixtures;
using lhp::test::ProstrediUloziste;

namespace {

// Builds the owner fields of a stand as a kind number and a code text. TriOddeleni passes this as
// the last argument of Porost. The tests find an owner by exactly this pair, for example kind 2
// with code "315".
QVariantMap Majitel(int druh, const char* kod)
{
    return {{QStringLiteral("MAJ_DRUH"), druh}, {QStringLiteral("MAJ_KOD"), QLatin1String(kod)}};
}

// Builds a plain row for the named table with the given values and an empty third member.
// TriOddeleni uses it for the BEZLESI.DB and JINE_POZ.DB rows placed beside the groups of a stand.
PlanRow Radek(const char* tabulka, QVariantMap hodnoty)
{
    return {QLatin1String(tabulka), std::move(hodnoty), {}};
}

PlanRow SkupinaKU(const char* psk, int ku)
{
    // Each group has a single storey "1" and a KU_KOD value. CadastralAreasByOwner reads these
    // codes back as group names, such as "600" and "601".
    return Skupina(QLatin1String(psk), {Etaz("1")}, {{QStringLiteral("KU_KOD"), ku}});
}

// Three compartments; owner 2/315 holds 1/a/1 and 2/a/1, owner 1/77 holds
// 1/a/2 and 3/a/1.
StoreDescription TriOddeleni()
{
    StoreDescription d;
    d.strom = {
        Oddeleni(1, {Dilec("a", {Porost("1", {SkupinaKU("1a", 600), Radek("BEZLESI.DB", {{"BZL", 5}})},
                                        Majitel(2, "315")),
                                 Porost("2", {SkupinaKU("1", 600)}, Majitel(1, "77"))})}),
        Oddeleni(2, {Dilec("a", {Porost("1", {SkupinaKU("2", 601)}, Majitel(2, "315"))})}),
        Oddeleni(3, {Dilec("a", {Porost("1", {SkupinaKU("1", 600), Radek("JINE_POZ.DB", {{"JP", 3}})},
                                        Majitel(1, "77"))})}),
    };
    // The return connection is indexed by MAJ_KOD and VLAST, and MAJ_NAZ maps to JMENO.
    // ConnectionToTheReturnTable depends on both: a return table without VLAST does not connect,
    // and StringVybranych("MAJ_NAZ") yields "JMENO".
    d.phsIni = QStringLiteral("[Pripojeni_Navratu]\nindex:1=MAJ_KOD\nindex:2=VLAST\n"
                              "[Pripojeni_CiselnikuMajitele]\nMAJ_NAZ=JMENO\n");
    return d;
}

// Every test except SqliteUnitMakesNoParadoxModule builds its unit here. The data type and the
// common-data folder are set before GetLOvr98 is called.
Owned<TLesniCelek> Db98Celek(const ProstrediUloziste& p)
{
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetTypDatLHP(dir98);
    c->SetadresarObecnychDatLHP(p.Env().data);
    c->GetLOvr98();
    return c;
}

QStringList Jmena(TEntity* e)
{
    QStringList r;
    // A null entity gives an empty list. A failed group lookup then fails the comparison instead
    // of crashing.
    for (int32_t i = 0; e && i < e->GetCount(); ++i)
        r << e->Get(i)->GetName();
    return r;
}

Tmajetky* Radek(TLesniCelek& c, const char* druh, const char* kod)
{
    // Looks the owner up by kind and code in the unit's current owner list. Callers dereference
    // the result directly, so they rely on the owner being present.
    return c.GetCiselKruvo()->majetkyMN()->NajdiMAJ_DRUH_MAJ_KOD(QLatin1String(druh), QLatin1String(kod));
}

// Rows (MAJ_DRUH, MAJ_KOD, ODD) of one owner's compartments, as a DBF.
std::unique_ptr<lhp::Dataset> OddeleniMajitele(const ProstrediUloziste& p, std::vector<QVariantList> radky)
{
    // Writes SEPMAJ.DBF with one row per compartment of an owner. The table is opened before it is
    // returned, so NactiMajitele receives an open dataset.
    const QString cesta = lhp::test::WriteDbfFixture(p.Dir().File(QStringLiteral("SEPMAJ.DBF")),
                                                     {QStringLiteral("MAJ_DRUH:N2, MAJ_KOD:C10, ODD:N4"), std::move(radky)});
    auto t = lhp::NewTable(cesta);
    t->Open();
    return t;
}

// The store holds only compartments 1 to 3, so asking for compartment 7 yields this message. Two
// tests expect it: NactiMajitele over a Paradox unit and over a DBlite unit.
const QString kChybi7 = QString::fromUtf8(
    "Nemohu načíst oddělení \"7\". Po dokončení výpočtu stiskni tlačítko \"Obnov seznam majitelů\" a zopakuj výpočet.");

}  // namespace

TEST(Owners, OwnerListOfADb98Unit)
{
    ProstrediUloziste p(TriOddeleni(), &WriteStore);
    auto c = Db98Celek(p);
    // An old list holding one owner twice, with a name to keep.
    auto* stary = c->GetCiselKruvo()->majetkyMN();
    // Adds the same owner twice, with the name "Obec". The rebuilt list must collapse it to a
    // single entry and carry the name over.
    for (int i = 0; i < 2; ++i) {
        auto* m = new Tmajetky;
        m->SetText(TMajetekText::MAJ_DRUH_C, QStringLiteral("2"));
        m->SetText(TMajetekText::MAJ_KOD_C, QStringLiteral("315"));
        m->SetText(TMajetekText::MAJ_NAZ_C, QStringLiteral("Obec"));
        stary->AddElement(m);
    }

    c->NactiSeznamMajitelu();

    TmajetkyMN* majetky = c->GetCiselKruvo()->majetkyMN();
    // NactiSeznamMajitelu replaces the list object rather than filling the old one.
    ASSERT_NE(majetky, stary);
    ASSERT_EQ(majetky->GetCount(), 2);
    // "77" comes before "315", so sorting by MAJ_KOD is not a plain text comparison of the codes.
    EXPECT_EQ(static_cast<Tmajetky*>(majetky->Get(0))->GetMAJ_KOD_C(), QStringLiteral("77"));
    EXPECT_EQ(static_cast<Tmajetky*>(majetky->Get(1))->GetMAJ_KOD_C(), QStringLiteral("315"));
    EXPECT_EQ(majetky->FTridenoPodle, QStringLiteral("MAJ_KOD"));
    Tmajetky* obec = Radek(*c, "2", "315");
    EXPECT_EQ(obec->GetMAJ_NAZ_C(), QStringLiteral("Obec"));
    // Every part of each stand: 1a and 5 of 1/a/1, 2 of 2/a/1.
    QStringList radky;
    for (int32_t i = 0; i < obec->MajPoPorostechMN()->GetCount(); ++i)
        radky << static_cast<TMajPoPorostech*>(obec->MajPoPorostechMN()->Get(i))->GetODD_DIL_POR();
    EXPECT_EQ(radky, (QStringList{"1a11a", "1a15", "2a12"}));
    // Owner 77 has three rows: group "1" of 1/a/2, group "1" of 3/a/1 and the JINE_POZ row of
    // 3/a/1.
    EXPECT_EQ(Radek(*c, "1", "77")->MajPoPorostechMN()->GetCount(), 3);
    EXPECT_TRUE(p.Ui().Messages().isEmpty()) << p.Ui().Messages().join('\n').toStdString();
}

TEST(Owners, OwnerTableBesideTheStoreCompletesTheList)
{
    struct Pripad {
        const char* nazev;
        QString pole;
        QVariantList radek;
        const char* pupfl;
    };
    const Pripad pripady[] = {
        {"with PUPFL", QStringLiteral("MAJ_DRUH:S, MAJ_KOD:A10, LV:A10, MAJ_NAZ:A40, PUPFL:A10"),
         {2, "315", "LV12", "Obec Lhota", "ano"}, "ano"},
        {"without PUPFL", QStringLiteral("MAJ_DRUH:S, MAJ_KOD:A10, LV:A10, MAJ_NAZ:A40"),
         {2, " 315 ", "LV12", "Obec Lhota"}, ""},
    };
    // In both cases the owner is completed from TBSepMaj.DB. The second case pads the code as "
    // 315 " and still matches owner 315. It also lacks the PUPFL column, which leaves PUPFL empty.
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        ProstrediUloziste p(TriOddeleni(), &WriteStore);
        auto c = Db98Celek(p);
        // The Paradox table is expected directly in the source folder, so the fixture is written
        // at that path.
        ASSERT_EQ(c->GetAdresarTabulky_TBSepMaj(), c->GetZdrojNazev() + QStringLiteral("/TBSepMaj.DB"));
        lhp::test::WriteParadoxFixture(c->GetAdresarTabulky_TBSepMaj(), {.fields = pr.pole, .rows = {pr.radek}});
        c->NactiSeznamMajitelu();
        Tmajetky* m = Radek(*c, "2", "315");
        EXPECT_EQ(m->Text(TMajetekText::LV_C), QStringLiteral("LV12"));
        EXPECT_EQ(m->GetMAJ_NAZ_C(), QStringLiteral("Obec Lhota"));
        EXPECT_EQ(m->Text(TMajetekText::PUPFL_C), QLatin1String(pr.pupfl));
        // Owner 77 has no row in the table, so its LV stays empty.
        EXPECT_EQ(Radek(*c, "1", "77")->Text(TMajetekText::LV_C), QString());
    }
}

TEST(Owners, LoadingOneOwnersCompartments)
{
    ProstrediUloziste p(TriOddeleni(), &WriteStore);
    auto c = Db98Celek(p);
    // Compartment 7 is requested between 1 and 2. The missing one is reported and skipped, and
    // loading carries on with compartment 2.
    auto t = OddeleniMajitele(p, {{2, "315", 1}, {2, "315", 7}, {2, "315", 2}});
    c->NactiMajitele(*t);

    TMajitelMN* majitele = c->GetLHC()->GetMajitelMN();
    ASSERT_EQ(Jmena(majitele), QStringList{"MAJ 200315"});
    auto* majitel = static_cast<TMajitel*>(majitele->Get(0));
    TOddeleniMN* odd = majitel->GetOddeleniMN();
    ASSERT_EQ(odd->GetCount(), 2);  // 7 is missing, the rest loads
    // Compartment 1 keeps only the owner's stand.
    auto* dilec = static_cast<TOddeleni*>(odd->Get(0))->GetDilecMN()->Get(0);
    EXPECT_EQ(Jmena(static_cast<TDilec*>(dilec)->GetPorostMN()), QStringList{"POR 1"});
    EXPECT_EQ(p.Ui().Messages(), QStringList{kChybi7});
}

TEST(Owners, LoadingOneOwnerOfTheList)
{
    ProstrediUloziste p(TriOddeleni(), &WriteStore);
    auto c = Db98Celek(p);
    c->NactiSeznamMajitelu();
    Tmajetky* m = Radek(*c, "2", "315");
    // Gives the owner a row for compartment 7, which the store lacks. This exercises the
    // missing-compartment report of NactiJednohoMajiteleOr, whose wording differs from that of
    // NactiMajitele.
    auto* chybi = new TMajPoPorostech;
    chybi->FODD = 7;
    chybi->FMAJ_DRUH = 2;
    chybi->FMAJ_KOD = QStringLiteral("315");
    m->MajPoPorostechMN()->AddElement(chybi);
    // Clears earlier messages so that only those from the loading call are compared.
    p.Ui().Clear();

    QStringList memo;
    c->NactiJednohoMajiteleOr(m, true, &memo);
    TMajitelMN* majitele = c->GetLHC()->GetMajitelMN();
    ASSERT_EQ(Jmena(majitele), QStringList{"MAJ 2*315"});
    auto* majitel = static_cast<TMajitel*>(majitele->Get(0));
    EXPECT_EQ(majitel->GetMajetky(), m);
    EXPECT_EQ(majitel->FMAJ_DRUH, 2);
    EXPECT_EQ(majitel->GetOddeleniMN()->GetCount(), 2);  // compartment 1 once for its two rows
    EXPECT_TRUE(memo.contains(QStringLiteral("nact 1")));
    // Owner 315 has two rows in compartment 1 (1a11a and 1a15). Each row searches once, while the
    // compartment is loaded only once.
    EXPECT_EQ(memo.count(QStringLiteral("hleda 1")), 2);
    EXPECT_EQ(p.Ui().Messages(),
              QStringList{QString::fromUtf8("V NactiJednohoMajiteleOr nemohu načíst oddělení \"7\".")});

    p.Ui().Clear();
    // A null owner is reported with a message and loads nothing.
    c->NactiJednohoMajiteleOr(nullptr, true, nullptr);
    EXPECT_EQ(p.Ui().Messages(), QStringList{QString::fromUtf8("Pozor nulové majetky")});
}

TEST(Owners, CadastralAreasByOwner)
{
    ProstrediUloziste p(TriOddeleni(), &WriteStore);
    auto c = Db98Celek(p);
    // The tree is grouped by owner code, then by kind, then by cadastral code.
    TEntity* k = c->GetKatastryPodleMajitelu();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetName(), QStringLiteral("KatDleMaj"));
    EXPECT_EQ(c->GetKatastryPodleMajitelu(), k);  // kept until rebuilt
    // The null-tolerant lookup lets the chained calls below yield null instead of crashing when a
    // level is absent.
    auto skupina = [](TEntity* e, const char* jmeno) {
        return e ? dynamic_cast<TEntity*>(e->FindElementName(QLatin1String(jmeno))) : nullptr;
    };
    TEntity* obec = skupina(skupina(k, "315"), "2");
    ASSERT_NE(obec, nullptr);
    // Stands carry no cadastral area ("___"); the non-stocked and
    // other-land rows were stored with area 0.
    EXPECT_EQ(Jmena(obec), (QStringList{"___", "0", "600", "601"}));
    // Owner 77 has two groups with area 600 but gets one "600" entry. Its "0" comes from the
    // JINE_POZ row of 3/a/1.
    EXPECT_EQ(Jmena(skupina(skupina(k, "77"), "1")), (QStringList{"___", "600", "0"}));
    EXPECT_NE(skupina(k, "___"), nullptr);  // compartments and sub-compartments
    // Building the tree leaves the unit's own compartment list empty.
    EXPECT_EQ(c->GetLHC()->GetOddeleniMN()->GetCount(), 0);
}

// A unit of a kind without a Paradox module loads nothing by number, makes
// no module and asks for no folder.
TEST(Owners, SqliteUnitMakesNoParadoxModule)
{
    ProstrediUloziste p(TriOddeleni(), &WriteStore);
    Owned<TLesniCelek> c(new TLesniCelek);
    c->SetTypDatLHP(DBlite);
    // A DBlite unit has no TBSepMaj.DB path.
    EXPECT_EQ(c->GetAdresarTabulky_TBSepMaj(), QString());
    auto t = OddeleniMajitele(p, {{2, "315", 7}});
    c->NactiMajitele(*t);
    EXPECT_EQ(p.Ui().Messages(), QStringList{kChybi7});
    TEntity* k = c->GetKatastryPodleMajitelu();
    ASSERT_NE(k, nullptr);
    EXPECT_EQ(k->GetCount(), 0);
    EXPECT_EQ(c->GetFFOvr(), nullptr);
    EXPECT_EQ(c->GetFFOvr98(), nullptr);
    EXPECT_TRUE(p.Ui().SourceRequests().empty());
}

TEST(Owners, ConnectionToTheReturnTable)
{
    struct Pripad {
        const char* nazev;
        QString pole;
        bool odpoved;  // the picker answers the folder
        bool pripojeno;
    };
    const Pripad pripady[] = {
        {"index over both fields", QStringLiteral("MAJ_KOD:C10, VLAST:C20, JMENO:C40"), true, true},
        {"a listed field missing", QStringLiteral("MAJ_KOD:C10, JMENO:C40"), true, false},
        {"picker cancelled", QStringLiteral("MAJ_KOD:C10, VLAST:C20, JMENO:C40"), false, false},
    };
    for (const Pripad& pr : pripady) {
        SCOPED_TRACE(pr.nazev);
        ProstrediUloziste p(TriOddeleni(), &WriteStore);
        auto c = Db98Celek(p);
        // The return table is written in its own folder. That folder is what the queued picker
        // answer supplies.
        const QString slozka = p.Dir().File(QStringLiteral("NAVRAT"));
        QDir().mkpath(slozka);
        lhp::test::WriteDbfFixture(slozka + QStringLiteral("/navrat.DBF"),
                                   {pr.pole, {{"315", "Obec", "Lhota"}}});
        if (pr.odpoved)
            p.Ui().QueueSource(slozka);
        // The connection is added as a child of the unit. Counting children first shows that a
        // connection adds exactly one.
        const int32_t deti = c->GetCount();
        c->VytvorPristupKMajiteli(QString(), QString());
        TPripojeniMajitele* pm = c->GetPripojeniMajitele();
        EXPECT_EQ(pm != nullptr, pr.pripojeno);
        EXPECT_EQ(c->GetCount(), deti + (pr.pripojeno ? 1 : 0));
        if (pm) {
            EXPECT_TRUE(pm->GetNavraty()->Active());
            ASSERT_NE(pm->GetPredpisPripojeniKolonekCiselnikuMajitele(), nullptr);
            EXPECT_EQ(pm->GetPredpisPripojeniKolonekCiselnikuMajitele()->StringVybranych(QStringLiteral("MAJ_NAZ"),
                                                                                          QStringLiteral(",")),
                      QStringLiteral("JMENO"));
        }
    }
}

TEST(Owners, OwnerValuesFromATableByAnIniMapping)
{
    ProstrediUloziste p(TriOddeleni(), &WriteStore);
    auto c = Db98Celek(p);
    c->NactiSeznamMajitelu();
    // The "77 " row, with a trailing space, must still match owner 77. Row 999 matches no owner.
    const QString tabulka = lhp::test::WriteDbfFixture(
        p.Dir().File(QStringLiteral("VLASTNICI.DBF")),
        {QStringLiteral("CISLO:C10, NAZEV:C40, LISTV:C10"),
         {{"315", "Obec Lhota", "LV7"}, {"999", "Nikdo", "LV9"}, {"77 ", "Les s.r.o.", "LV1"}}});
    const QString ini = p.Dir().File(QStringLiteral("mapa.ini"));
    {
        QFile f(ini);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // CHYBI names a column the table lacks.
        f.write("[Z_tabulky_do_Majetku_indexy]\nCISLO=MAJ_KOD_C\n"
                "[Z_tabulky_do_Majetku_Hodnoty]\nNAZEV=MAJ_NAZ_C\nLISTV=LV_C\nCHYBI=OBEC_C\n");
    }
    p.Ui().Clear();
    // The picker is answered in this order: first the table, then the ini mapping.
    p.Ui().QueueSource(tabulka);
    p.Ui().QueueSource(ini);
    c->NactiZTabulky_Navrat();
    EXPECT_EQ(Radek(*c, "2", "315")->GetMAJ_NAZ_C(), QStringLiteral("Obec Lhota"));
    EXPECT_EQ(Radek(*c, "2", "315")->Text(TMajetekText::LV_C), QStringLiteral("LV7"));
    EXPECT_EQ(Radek(*c, "1", "77")->Text(TMajetekText::LV_C), QStringLiteral("LV1"));
    // The only message is the success message. The unmatched row 999 and the absent CHYBI column
    // raise nothing.
    EXPECT_EQ(p.Ui().Messages(), QStringList{QString::fromUtf8("Načtení do majetků provedeno.")});

    p.Ui().Clear();
    // A table that does not exist is reported by its full path, and nothing is imported.
    p.Ui().QueueSource(p.Dir().File(QStringLiteral("NENI.DBF")));
    c->NactiZTabulky_Navrat();
    EXPECT_EQ(p.Ui().Messages(), QStringList{QStringLiteral("Tabulka \"") + p.Dir().File(QStringLiteral("NENI.DBF"))
                                             + QString::fromUtf8("\"nejde otevřít.")});
}
