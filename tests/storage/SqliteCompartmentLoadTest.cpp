// Loading compartments from an SQLite plan store: finding one by number,
// the silent skipping of repeated stands and categories, the order of the
// rows, proposal values kept as stored, the bark rule of the felling column,
// repeated afforestation species, the compartment left as stored and the
// office code through its property.
#include "tests/storage/StoreEnvironment.h"

#include "model/E_LesOdd.h"
#include "model/ModelSession.h"
#include "storage/DTBLesVCL.h"
#include "storage/OVR98VCL.h"
#include "storage/Sp_ovr98.h"
#include "storage/UDtb_Les.h"
#include "tests/fixtures/PlanDump.h"
#include "tests/storage/LoadedCompartment.h"
#include "tests/support/SqlFixtures.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <array>

namespace lhp::test {

namespace {

using namespace lhp::fixtures;

// The module created (its start-up messages forgotten) and loaded from its
// first compartment row.
TFOVR98VCL& Vytvor(LiteProstredi& p)
{
    TFOVR98VCL& m = p.Vytvor();
    p.Ui().Clear();
    return m;
}

Owned<TOddeleni> PrvniOddeleni(LiteProstredi& p, TVcetneBarev barvy = VcetneBarvy1)
{
    TFOVR98VCL& m = Vytvor(p);
    m.FD_Odd->First();
    return NactiOddeleni_DB98VCL(m, barvy);
}

// The stored designations of the set's elements.
QStringList Jmena(TLesniMnozina* mn)
{
    QStringList out;
    for (int i = 0; i < mn->GetPocetPrvku(); ++i)
        out << dynamic_cast<TObecnyLesniPrvek*>(mn->Get(i))->GetPuvodni_oznaceni();
    return out;
}

std::string Zpravy(LiteProstredi& p)
{
    QStringList out;
    for (const auto& z : p.Ui().History())
        out << z.text;
    return out.join(QLatin1Char('\n')).toStdString();
}

// Statements run on the store's file before the module opens it.
void Uprav(const QString& soubor, const std::vector<const char*>& prikazy)
{
    sqlite3* db = nullptr;
    ASSERT_EQ(sqlite3_open(soubor.toUtf8().constData(), &db), SQLITE_OK);
    for (const char* prikaz : prikazy)
        EXPECT_EQ(sqlite3_exec(db, prikaz, nullptr, nullptr, nullptr), SQLITE_OK) << prikaz << sqlite3_errmsg(db);
    sqlite3_close(db);
}

// The program-wide cadastral mode, put back afterwards.
class RezimKatastru {
public:
    explicit RezimKatastru(const QString& rezim) : saved_(lhp::ModelSession().RezimKatastru)
    {
        lhp::ModelSession().RezimKatastru = rezim;
    }
    ~RezimKatastru() { lhp::ModelSession().RezimKatastru = saved_; }
    RezimKatastru(const RezimKatastru&) = delete;
    RezimKatastru& operator=(const RezimKatastru&) = delete;

private:
    QString saved_;
};

}  // namespace

TEST(SqliteCompartmentLoad, ByNumberLoadsTheCompartmentAndLeavesTheQueryOnIt)
{
    StoreDescription d;
    d.strom = {Oddeleni(3, {Dilec("a")}), Oddeleni(12, {Dilec("b"), Dilec("c")}), Oddeleni(7, {Dilec("d")})};
    LiteProstredi p(d);
    TFOVR98VCL& m = Vytvor(p);

    Owned<TOddeleni> odd = OddeleniDleCisla_DB98VCL(QStringLiteral(" 12"), m, VcetneBarvy1);
    ASSERT_TRUE(odd);
    EXPECT_EQ(odd->FODD, 12);
    EXPECT_EQ(odd->GetPuvodni_oznaceni(), QStringLiteral("12"));
    EXPECT_EQ(Jmena(odd->GetDilecMN()), QStringList({"b", "c"}));
    EXPECT_EQ(m.FD_Odd->FieldByName(QStringLiteral("ODD")).AsInteger(), 12);

    EXPECT_FALSE(OddeleniDleCisla_DB98VCL(QStringLiteral("99"), m, VcetneBarvy1));
    EXPECT_TRUE(p.Ui().History().empty()) << Zpravy(p);
}

TEST(SqliteCompartmentLoad, RepeatedStandsAndCategoriesAreSkippedWithoutAMessage)
{
    struct Pripad {
        const char* nazev;
        StoreDescription d;
        QStringList porosty;    // of sub-compartment "a"
        QStringList kategorie;  // of the first stand
        QStringList skupiny;    // of the first stand
    };
    StoreDescription stand;
    stand.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a")}), Porost("1", {Skupina("1b")})})})};
    const Pripad pripady[] = {
        {"stand", stand, {"1"}, {}, {"1a"}},
        {"category", JedenPorost({Radek("PREKRYV.DB", {{"KTG_Str", "10"}}), Radek("PREKRYV.DB", {{"KTG_Str", "10"}})}),
         {"1"}, {"10"}, {}},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        LiteProstredi p(c.d);
        Owned<TOddeleni> odd = PrvniOddeleni(p);
        EXPECT_EQ(Jmena(odd->GetIDilec(0)->GetPorostMN()), c.porosty);
        EXPECT_EQ(Jmena(Porost1(odd.get())->GetKategorie1Mn()), c.kategorie);
        EXPECT_EQ(Jmena(Porost1(odd.get())->GetPorostniSkupinaMN()), c.skupiny);
        EXPECT_TRUE(p.Ui().History().empty()) << Zpravy(p);
    }
}

TEST(SqliteCompartmentLoad, SpeciesComeInCodeOrderAndTheFirstIsCurrent)
{
    LiteProstredi p(JednaEtaz({Drevina("SM"), Drevina("BK"), Drevina("DB")}));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TEtaz* etaz = Etaz1(odd.get());
    EXPECT_EQ(Jmena(etaz->GetDrevinaMN()), QStringList({"BK", "DB", "SM"}));
    EXPECT_EQ(etaz->GetDrevinaMN()->GetAktualniPrvek(), etaz->GetIDrevina(0));
}

TEST(SqliteCompartmentLoad, NumbersAsStoredOrRounded)
{
    // A storey's proposal areas are kept as stored; a stand group's area is
    // rounded to six decimals; a felling volume stored without bark gets it
    // back by its own processing state.
    LiteProstredi p(JednaEtaz({Drevina("SM", {}, {{"DR_TO", 100}, {"TO_STAV_ZPRAC", "5"}})},
                              {{"TV_P", 1.12345678}, {"PRO_P", 0.87654321}}, {{"PSK_P", 2.12345678}}));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TEtaz* etaz = Etaz1(odd.get());
    EXPECT_DOUBLE_EQ(etaz->FTV_P, 1.12345678);
    EXPECT_DOUBLE_EQ(etaz->FPRO_P, 0.87654321);
    EXPECT_DOUBLE_EQ(Porost1(odd.get())->GetIPorostniSkupina(0)->FPlocha, 2.123457);
    EXPECT_EQ(etaz->GetIDrevina(0)->FDR_TO, 110);
    EXPECT_EQ(etaz->GetIDrevina(0)->FDR_TVYB, 0);
    EXPECT_TRUE(p.Ui().History().empty()) << Zpravy(p);
}

TEST(SqliteCompartmentLoad, RepeatedAfforestationSpeciesIsReported)
{
    LiteProstredi p(JednaEtaz({Navrh(3, "BK"), Navrh(3, "DB"), Navrh(3, "BK")}));
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TEtaz* etaz = Etaz1(odd.get());
    EXPECT_EQ(Jmena(etaz->GetZalesneniMN()), QStringList({"BK", "DB"}));
    ASSERT_EQ(p.Ui().History().size(), 1u);
    const QString zprava = p.Ui().History().front().text;
    EXPECT_TRUE(zprava.startsWith(etaz->GetCeleOznaceni() + QStringLiteral("BK vyskytuje se duplicitní drevina k zalesnění. vazba=")))
        << zprava.toStdString();
    EXPECT_TRUE(zprava.contains(QStringLiteral("  id="))) << zprava.toStdString();
}

TEST(SqliteCompartmentLoad, AGroupRowThatCannotBeReadIsReportedWithItsLinkAndTheStandGoesOn)
{
    LiteProstredi p(JedenPorost({Skupina("1a", {Etaz("1")})}));
    Uprav(p.Env().lite, {"alter table ps drop column KU_KOD"});
    const QStringList radky = lhp::test::ReadSqliteRows(p.Env().lite, QStringLiteral("select VAZBA, ID from ps"));
    ASSERT_EQ(radky.size(), 1);
    const QStringList vazbaAId = radky.front().split(QLatin1Char('|'));
    const QString vazba = vazbaAId.value(0);
    const QString id = vazbaAId.value(1);
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    TPorost* por = Porost1(odd.get());
    ASSERT_EQ(Jmena(por->GetPorostniSkupinaMN()), QStringList({"1a"}));
    EXPECT_EQ(Jmena(por->GetIPorostniSkupina(0)->GetEtazMN()), QStringList({"1"}));
    ASSERT_EQ(p.Ui().History().size(), 1u) << Zpravy(p);
    EXPECT_EQ(p.Ui().History().front().text, QStringLiteral("Nemohu nacist polozky skupiny ") + por->GetCeleOznaceni()
                                                  + QStringLiteral(" \"1a\" VAZBA=") + vazba + QStringLiteral(" id=") + id);
}

TEST(SqliteCompartmentLoad, CompartmentIsLeftAsStored)
{
    StoreDescription d;
    d.strom = {Oddeleni(4)};
    LiteProstredi p(d);
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    EXPECT_EQ(odd->GetDilecMN()->GetPocetPrvku(), 0);
}

TEST(SqliteCompartmentLoad, OfficeCodeGoesThroughItsPropertyForEveryItemKind)
{
    struct Pripad {
        const char* rezim;
        int lesUrad;
        int ocekavany;
    };
    const Pripad pripady[] = {
        {"KU6MIST", 3101, 203101},
        {"KU9MIST", 3101, 3101},
        {"DLEDAT", 3101, 3101},
        {"KU9MIST", 250000, 250000},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(std::string(c.rezim) + " " + std::to_string(c.lesUrad));
        const QVariantMap urad{{"LES_URAD", c.lesUrad}, {"KU_KOD", 612345}};
        QVariantMap bzl = urad;
        bzl.insert(QStringLiteral("BZL"), 1);
        LiteProstredi p(JedenPorost({Skupina("1a", {}, urad), Radek("BEZLESI.DB", bzl), Radek("JINE_POZ.DB", urad),
                                     Radek("OST_POZ.DB", urad)}));
        TFOVR98VCL& m = Vytvor(p);
        // Creating the module reads the mode from "phs.ini".
        RezimKatastru rezim(QLatin1String(c.rezim));
        m.FD_Odd->First();
        Owned<TOddeleni> odd = NactiOddeleni_DB98VCL(m, VcetneBarvy1);
        TPorost* por = Porost1(odd.get());
        EXPECT_EQ(por->GetIPorostniSkupina(0)->FLLES_URAD, c.ocekavany);
        EXPECT_EQ(por->GetIBezlesi(0)->FLLES_URAD, c.ocekavany);
        EXPECT_EQ(por->GetIJinyPozemek(0)->FLLES_URAD, c.ocekavany);
        EXPECT_EQ(por->GetIOstatni(0)->FLLES_URAD, c.ocekavany);
    }
}

TEST(SqliteCompartmentLoad, IdentityStoredAsTextStillLinksRows)
{
    // Column types are free in the store: the sub-compartment's VAZBA and
    // the stand's ID stored as texts still link them to their master rows.
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a")}), Porost("2", {Skupina("2a")})})})};
    LiteProstredi p(d);
    Uprav(p.Env().lite, {
        "alter table dilec rename column VAZBA to VAZBA_cislo",
        "alter table dilec add column VAZBA text",
        "update dilec set VAZBA = cast(VAZBA_cislo as text)",
        "alter table porost rename column ID to ID_cislo",
        "alter table porost add column ID text",
        "update porost set ID = cast(ID_cislo as text)",
    });
    Owned<TOddeleni> odd = PrvniOddeleni(p);
    ASSERT_EQ(Jmena(odd->GetDilecMN()), QStringList({"a"}));
    TDilec* dil = odd->GetIDilec(0);
    ASSERT_EQ(Jmena(dil->GetPorostMN()), QStringList({"1", "2"}));
    EXPECT_EQ(Jmena(dil->GetIPorost(0)->GetPorostniSkupinaMN()), QStringList({"1a"}));
    EXPECT_EQ(Jmena(dil->GetIPorost(1)->GetPorostniSkupinaMN()), QStringList({"2a"}));
}

TEST(SqliteCompartmentLoad, AMissingColumnOfAnUnguardedStepFreesThePartBuiltAndRaises)
{
    // Under the leak checker a compartment left behind would be reported.
    struct Pripad {
        const char* nazev;
        const char* prikaz;
    };
    const Pripad pripady[] = {
        {"storey", "alter table etaz drop column PODIL_ET"},
        {"special status", "alter table ZvlSt drop column ZVL_STATUT"},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        LiteProstredi p(JedenPorost({Radek("ZvlSt.DB", {{"ZVL_STATUT", "5"}}), Skupina("1a", {Etaz("1")})}));
        Uprav(p.Env().lite, {c.prikaz});
        TFOVR98VCL& m = Vytvor(p);
        m.FD_Odd->First();
        EXPECT_ANY_THROW(NactiOddeleni_DB98VCL(m, VcetneBarvy1));
    }
}

TEST(SqliteCompartmentLoad, SameDescriptionLoadsAsFromTheDb98Store)
{
    // Thinning and felling proposals are columns of their own in the SQLite
    // store and are left out of the description; what the DB98 loader adds
    // when it completes a compartment does not show in the dump of a
    // compartment that has sub-compartments and stands; the species are
    // described in code order, the order the SQLite store meets them in.
    StoreDescription d;
    d.strom = {
        Oddeleni(5, {Dilec("a", {Porost("1", {
            Skupina("1a", {Etaz("1", {
                Drevina("BK", {}, {{"ZAST", 30}, {"DR_ZAS_HA", 100}, {"DR_ZAS_CELK", 200}, {"STAV_ZPRAC", "5"}}),
                Drevina("SM", {Poskozeni(2, 1)}, {{"ZAST", 70}, {"DR_ZAS_HA", 300}, {"DR_ZAS_CELK", 600}}),
                Navrh(3, "DB", {{"N_Plocha", 0.5}, {"N_Procento", 100}}),
            }, {{"ETAZ_PS", 2.0}, {"ETAZ_PP", 2.0}, {"VEK", 60}, {"ZAKM_ET", 8}, {"PODIL_ET", 100}})},
                    {{"PSK_P", 2.0}, {"PSK_V", 2.0}, {"PSK_P0", 2.0}, {"LES_URAD", 203101}}),
            Radek("BEZLESI.DB", {{"BZL", 1}, {"BZL_P", 0.5}, {"BZL_V", 0.5}, {"BZL_P0", 0.5}}),
            Radek("PREKRYV.DB", {{"KTG_Str", "10"}}),
        }), Porost("2", {Skupina("2a", {Etaz("1", {Drevina("DB", {}, {{"ZAST", 100}})})})})})}),
    };
    Db98Prostredi db98(d);
    TOvr98& m98 = db98.Vytvor();
    m98.TB_ODD->First();
    const QString vypis98 = VypisPlanu(NactiOddeleni_DB98(m98, VcetneBarvy1).get());

    LiteProstredi lite(d);
    const QString vypisLite = VypisPlanu(PrvniOddeleni(lite).get());
    EXPECT_EQ(vypisLite.toStdString(), vypis98.toStdString());
    EXPECT_TRUE(lite.Ui().History().empty()) << Zpravy(lite);
}

// The proposal values and their colour marks of every storey, species row
// and afforestation row of the stand, as text.
static QString VypisNavrhu(TOddeleni* odd)
{
    static const char* const kEtaz[] = {"PRO_P", "PRO_NAL", "PRO_POC", "TV_P", "TV_NAL", "TV_POC", "TO_P",
                                        "TO_NAL", "TO_DUVOD", "ZAL_DRUH", "ZAL_P_DEZ", "ZAL_P", "DruhVykonu"};
    static const char* const kEtazBarvy[] = {"PRO_P", "PRO_NAL", "PRO_POC", "TV_P_DEZ", "TV_NAL",
                                             "TV_POC", "TO_P_DEZ", "TO_NAL", "ZAL_DRUH", "ZAL_P_DEZ"};
    static const char* const kDrevina[] = {"DR_TV", "N_ProcentoTV", "N_ObjemHaTV", "DR_TO", "ZpZadTV", "ZpZadTO"};
    static const char* const kDrevinaBarvy[] = {"DR_TV", "N_ProcentoTV", "N_ObjemHaTV", "DR_TO"};
    static const char* const kZal[] = {"ZAL_DR", "ZAL_P", "ZAL_DR_P"};
    QString out;
    const auto vypis = [&out](TLesniPrvek* p, const auto& vlastnosti, const auto& barvy) {
        out += p->GetName() + QLatin1Char(':');
        for (const char* v : vlastnosti)
            out += QStringLiteral(" %1=%2").arg(QLatin1String(v), p->GetPropertyStringByName(QLatin1String(v)));
        for (const char* b : barvy)
            out += QStringLiteral(" %1#%2").arg(QLatin1String(b)).arg(p->GetBarva(QLatin1String(b)));
        out += QLatin1Char('\n');
    };
    TPorostniSkupina* psk = Porost1(odd)->GetIPorostniSkupina(0);
    for (int e = 0; e < psk->GetEtazMN()->GetPocetPrvku(); ++e) {
        auto* etaz = dynamic_cast<TEtaz*>(psk->GetEtazMN()->Get(e));
        vypis(etaz, kEtaz, kEtazBarvy);
        for (int i = 0; i < etaz->GetDrevinaMN()->GetPocetPrvku(); ++i)
            vypis(etaz->GetIDrevina(i), kDrevina, kDrevinaBarvy);
        for (int i = 0; i < etaz->GetZalesneniMN()->GetPocetPrvku(); ++i)
            vypis(dynamic_cast<TLesniPrvek*>(etaz->GetZalesneniMN()->Get(i)), kZal, std::array<const char*, 0>{});
    }
    return out;
}

TEST(SqliteCompartmentLoad, ProposalsOfTheTwinLoadAsFromTheDb98Store)
{
    // The DB98 store keeps proposals as rows, the SQLite twin as columns of
    // the storey and species rows: cleaning from its first row, thinning and
    // felling areas from the first row with an area (else the last), a
    // species' thinning and felling from the first row of its code, the
    // afforestation kind of the last row and the rows' total area, the kind
    // "-" of a storey without afforestation.
    StoreDescription d;
    d.strom = {Oddeleni(1, {Dilec("a", {Porost("1", {Skupina("1a", {
        Etaz("1", {
            Drevina("BK", {}, {{"ZAST", 20}, {"DR_ZAS_HA", 100}, {"DR_ZAS_CELK", 200}}),
            Drevina("SM", {}, {{"ZAST", 80}, {"DR_ZAS_HA", 300}, {"DR_ZAS_CELK", 600}}),
            Navrh(12, "000", {{"N_Plocha", 0.25}, {"N_Nalehavost", "1"}, {"Pocet_Zasahu", 2}, {"N_Plocha_br", 5}}),
            Navrh(11, "SM", {{"N_Plocha", 0}, {"N_Objem", 10}, {"N_Procento", 5}, {"N_ObjemHa", 7},
                             {"N_Objem_br", 5}}),
            Navrh(11, "BK", {{"N_Plocha", 2.25}, {"N_Nalehavost", "2"}, {"Pocet_Zasahu", 2}, {"N_Objem", 20},
                             {"ZpZadTV", "2"}, {"N_Nalehavost_br", 5}}),
            Navrh(11, "SM", {{"N_Objem", 30}, {"STAV_ZPRAC", "5"}, {"N_Procento_br", 5}}),
            Navrh(10, "BK", {{"N_Objem", 0}}),
            Navrh(10, "SM", {{"N_Plocha", 1.5}, {"N_Nalehavost", "3"}, {"Duvod", "5"}, {"N_Objem", 40},
                             {"ZpZadTV", "1"}, {"N_Objem_br", 5}}),
            Navrh(3, "BK", {{"N_Plocha", 0.5}, {"N_Procento", 60}, {"N_Druh_vykonu_br", 5}}),
            Navrh(5, "DB", {{"N_Plocha", 0.25}, {"N_Procento", 40}}),
        }, {{"ETAZ_PS", 2.5}, {"ETAZ_PP", 2.5}, {"VEK", 60}, {"ZAKM_ET", 8}, {"PODIL_ET", 100}}),
        Etaz("2", {Drevina("DB", {}, {{"ZAST", 100}}), Navrh(11, "DB", {{"N_Plocha", 0}, {"N_Objem", 5}})},
             {{"VEK", 20}, {"PODIL_ET", 0}}),
    }, {{"PSK_P", 2.5}, {"PSK_V", 2.5}, {"PSK_P0", 2.5}})})})})};

    Db98Prostredi db98(d);
    TOvr98& m98 = db98.Vytvor();
    m98.TB_ODD->First();
    Owned<TOddeleni> odd98 = NactiOddeleni_DB98(m98, VcetneBarvy1);
    LiteProstredi lite(d);
    Owned<TOddeleni> oddLite = PrvniOddeleni(lite);

    const QString vypis98 = VypisNavrhu(odd98.get());
    EXPECT_EQ(VypisNavrhu(oddLite.get()).toStdString(), vypis98.toStdString());
    // Not a comparison of empty values: the proposals reached the storeys.
    EXPECT_TRUE(vypis98.contains(QStringLiteral("TV_P=2,25"))) << vypis98.toStdString();
    EXPECT_TRUE(vypis98.contains(QStringLiteral("DR_TO=40"))) << vypis98.toStdString();
    EXPECT_TRUE(vypis98.contains(QStringLiteral("ZAL_DRUH=5"))) << vypis98.toStdString();
    EXPECT_EQ(VypisPlanu(oddLite.get()).toStdString(), VypisPlanu(odd98.get()).toStdString());
    EXPECT_TRUE(lite.Ui().History().empty()) << Zpravy(lite);
}

}  // namespace lhp::test
