// Tables 2, 3 and 4 as a whole run writes them: the category groups by age
// class, the species groups and single species by age class with the
// normal age structure, the category groups by rotation; and what the
// office outputs of these tables are handed.
#include "tests/app/RunEnvironment.h"

#include <gtest/gtest.h>

#include <QFile>

using namespace lhp::test::vypocet;

namespace {

// A small unit: one stand per storey, each stand with one group and one
// storey, its species rows in order.
struct Dr {
    const char* zkr;
    int zast;
    int zasoba;  // m3; the tests compute with bark unless plan A
    int bonA = 0;
    int procSous = 0;  // 100: the row reads as dry trees
};
struct Et {
    const char* kategorie;
    double pp, ps;
    int vek, zakm, u, o;
    std::vector<Dr> dreviny;
    bool vyberny = false;
};

QString Literal(const std::vector<Et>& etaze)
{
    QString s = QStringLiteral("ODD 1; DIL a");
    for (size_t i = 0; i < etaze.size(); ++i) {
        s += QStringLiteral("; POR %1; PSK 1; ETAZ 1").arg(i + 1);
        for (size_t j = 0; j < etaze[i].dreviny.size(); ++j)
            s += QStringLiteral("; DR %1").arg(j);
    }
    return s;
}

void Hodnoty(TOddeleni* odd, const std::vector<Et>& etaze)
{
    for (size_t i = 0; i < etaze.size(); ++i) {
        const Et& e = etaze[i];
        TPorost* por = odd->GetIDilec(0)->GetIPorost(int(i));
        NastavKategorie(por, {QLatin1String(e.kategorie)});
        por->FMAJ_DRUH = 1;
        if (e.vyberny)
            por->FVyb_Les = QStringLiteral("A");
        TPorostniSkupina* psk = por->GetIPorostniSkupina(0);
        psk->FPlocha = e.pp;
        TEtaz* et = psk->GetIEtaz(0);
        et->FETAZ_PP = e.pp;
        et->FETAZ_PS = e.ps;
        et->FVEK = e.vek;
        et->FZAKM = e.zakm;
        et->FOBMYTI = e.u;
        et->FOBN_DOBA = e.o;
        for (size_t j = 0; j < e.dreviny.size(); ++j) {
            TDrevina* dr = et->GetIDrevina(int(j));
            dr->FDR_ZKR = QLatin1String(e.dreviny[j].zkr);
            dr->FZAST = e.dreviny[j].zast;
            dr->FDR_ZAS_CEL = e.dreviny[j].zasoba;
            dr->FBON_A = e.dreviny[j].bonA;
            dr->FPROC_SOUS = e.dreviny[j].procSous;
        }
    }
}

// Code-list rows beyond the surroundings' own (SM 1, BK 41, SOJ 19): the
// abbreviation, description, species code and species group.
const QList<QVariantList> kDalsiDruhy = {{"J39", "jehl. 39", 39, 9},  {"L40", "list. 40", 40, 24},
                                         {"Z99", "ost. 99", 99, 24},  {"SOL", "souše list.", 95, 25}};

// The surroundings of a unit of storeys, computed with bark (the stocks as
// given).
class Jednotka : public Prostredi {
public:
    explicit Jednotka(std::vector<Et> etaze, bool klicSMezerami = false)
        : Prostredi([etaze](TOddeleni* odd) { Hodnoty(odd, etaze); }, {Literal(etaze)}, kDalsiDruhy, klicSMezerami)
    {
        PocitatOdkorneneZasoby = false;
    }
};

// The row of table 2 of a block ("C", "1" ... "3") and age class ("Hol",
// "1" ... "17", "Cel"): 19 rows a block.
int RadekTab2(const QString& kateg, const QString& vek)
{
    const int blok = kateg == QLatin1String("C") ? 0 : kateg.toInt();
    const int radek = vek == QLatin1String("Hol") ? 0 : vek == QLatin1String("Cel") ? 18 : vek.toInt();
    return blok * 19 + radek;
}

const QStringList kBloky = {"C", "1", "2", "3"};
QStringList VekoveStupneTab2()
{
    QStringList v = {"Hol"};
    for (int k = 1; k <= 17; ++k)
        v << QString::number(k);
    return v << QStringLiteral("Cel");
}

// What the float cells a check does not name hold: 0, nothing, or in a
// species row of table 3 nothing in the bare-land and quotient columns and
// 0 elsewhere.
enum class Zbytek { Nuly, Prazdne, DrevinaTab3 };
const QStringList kPrazdneVDrevineTab3 = {
    "Holina",     "HolinaSkut",     "Holina_vyb", "HolinaSkut_vyb", "Bonita",      "Bonitr",
    "BonitaSkut", "BonitrSkut",     "PloProc",    "PloSkutProc",    "ZasProc",     "Bonita_vyb",
    "BonitaSkut_vyb", "Bonitr_vyb", "BonitrSkut_vyb", "PloProc_vyb", "ZasProc_vyb"};

void OcekavejBunky(const Tabulka& t, int radek, const std::map<QString, double>& hodnoty, Zbytek zbytek,
                   const std::string& popis)
{
    ASSERT_GE(radek, 0) << popis;
    ASSERT_LT(radek, t.Pocet()) << popis;
    for (int s = 0; s < t.sloupce.size(); ++s) {
        if (t.textove[s] || t.sloupce[s] == QLatin1String("CDr"))
            continue;
        const QString& jmeno = t.sloupce[s];
        const QString bunka = t.Bunka(radek, jmeno);
        const auto it = hodnoty.find(jmeno);
        const bool prazdna = zbytek == Zbytek::Prazdne
                             || (zbytek == Zbytek::DrevinaTab3 && kPrazdneVDrevineTab3.contains(jmeno));
        if (it == hodnoty.end() && prazdna)
            EXPECT_EQ(bunka, "NULL") << popis << " " << jmeno.toStdString();
        else
            EXPECT_NEAR(Cislo(bunka), it == hodnoty.end() ? 0 : it->second, 1e-9)
                << popis << " " << jmeno.toStdString() << " = " << bunka.toStdString();
    }
}

// The column texts of a table's rows, in order.
QStringList Sloupec(const Tabulka& t, const QString& jmeno)
{
    QStringList s;
    for (int i = 0; i < t.Pocet(); ++i)
        s << t.Bunka(i, jmeno);
    return s;
}

}  // namespace

// Plan A: the commercial block and the total hold the storey in class 5;
// the bare-land rows carry only their two areas; the other blocks and
// classes are written with zeros, their stocking 0.
TEST(Table2, PlanAGivesTheWorkedRows)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    p.Spust();
    const Tabulka t = p.Prac(QStringLiteral("TABULKA2.DB"));
    EXPECT_EQ(t.sloupce, (QStringList{"Kateg", "Vek_st", "Zas_Jehl", "TO_Jehl", "TV_Jehl", "Plo_Por_Jehl",
                                      "Plo_Skut_Jehl", "Zas_List", "TO_List", "TV_List", "Plo_Por_List",
                                      "Plo_Skut_List", "Plo_Tez", "Zakm", "ZakmSkut"}));
    ASSERT_EQ(t.Pocet(), 76);
    const std::map<QString, double> trida5 = {{"Zas_Jehl", 500}, {"TV_Jehl", 30},  {"Plo_Por_Jehl", 2.0},
                                              {"Plo_Skut_Jehl", 1.8}, {"Zakm", 9}, {"ZakmSkut", 9}};
    for (const QString& kateg : kBloky)
        for (const QString& vek : VekoveStupneTab2()) {
            const int r = RadekTab2(kateg, vek);
            const std::string popis = (kateg + QLatin1Char('/') + vek).toStdString();
            EXPECT_EQ(t.Bunka(r, "Kateg"), kateg) << popis;
            EXPECT_EQ(t.Bunka(r, "Vek_st"), vek) << popis;
            const bool plny = (kateg == QLatin1String("C") || kateg == QLatin1String("1"))
                              && (vek == QLatin1String("5") || vek == QLatin1String("Cel"));
            if (vek == QLatin1String("Hol"))
                OcekavejBunky(t, r, {{"Plo_Por_Jehl", 0}, {"Plo_Skut_Jehl", 0}}, Zbytek::Prazdne, popis);
            else
                OcekavejBunky(t, r, plny ? trida5 : std::map<QString, double>{}, Zbytek::Nuly, popis);
        }
}

// Storeys of three category groups: class rows and bare land by group, the
// classes' totals, the unit's total, the area-weighted stocking; a
// selection-forest stand adds nothing.
TEST(Table2, SumsByCategoryGroupAndAgeClass)
{
    Jednotka p({
        {"10", 2, 1.8, 45, 9, 100, 20, {{"SM", 100, 400}}},
        {"10", 1, 1, 48, 6, 100, 20, {{"SM", 50, 100}, {"BK", 50, 80}}},
        {"21a", 3, 3, 115, 7, 120, 30, {{"BK", 100, 900}}},
        {"31a", 0.5, 0.4, 0, 0, 100, 20, {}},
        {"10", 4, 4, 45, 9, 100, 20, {{"SM", 100, 1000}}, true},
    });
    p.Spust();
    const Tabulka t = p.Prac(QStringLiteral("TABULKA2.DB"));
    ASSERT_EQ(t.Pocet(), 76);
    // Class 5 of the commercial group: stocking (2 x 9 + 1 x 6) / 3, on
    // actual areas (1.8 x 9 + 1 x 6) / 2.8.
    const std::map<QString, double> hosp5 = {{"Zas_Jehl", 500},     {"Zas_List", 80},      {"Plo_Por_Jehl", 2.5},
                                             {"Plo_Skut_Jehl", 2.3}, {"Plo_Por_List", 0.5}, {"Plo_Skut_List", 0.5},
                                             {"Zakm", 8},           {"ZakmSkut", 22.2 / 2.8}};
    const std::map<QString, double> ochr12 = {
        {"Zas_List", 900}, {"Plo_Por_List", 3}, {"Plo_Skut_List", 3}, {"Zakm", 7}, {"ZakmSkut", 7}};
    const std::map<QString, double> celkem = {{"Zas_Jehl", 500},     {"Zas_List", 980},     {"Plo_Por_Jehl", 2.5},
                                              {"Plo_Skut_Jehl", 2.3}, {"Plo_Por_List", 3.5}, {"Plo_Skut_List", 3.5},
                                              {"Zakm", 45.0 / 6},    {"ZakmSkut", 43.2 / 5.8}};
    const std::map<QString, double> holina = {{"Plo_Por_Jehl", 0.5}, {"Plo_Skut_Jehl", 0.4}};
    const std::map<QString, double> zadna = {{"Plo_Por_Jehl", 0}, {"Plo_Skut_Jehl", 0}};
    const struct {
        const char *kateg, *vek;
        std::map<QString, double> hodnoty;
    } radky[] = {
        {"1", "5", hosp5},     {"1", "Cel", hosp5},  {"1", "12", {}},     {"1", "Hol", zadna},
        {"2", "12", ochr12},   {"2", "Cel", ochr12}, {"2", "5", {}},      {"2", "Hol", zadna},
        {"3", "1", {}},        {"3", "Cel", {}},     {"3", "Hol", holina}, {"C", "5", hosp5},
        {"C", "12", ochr12},   {"C", "Cel", celkem}, {"C", "Hol", holina}, {"C", "17", {}},
    };
    for (const auto& r : radky) {
        const QString vek = QLatin1String(r.vek);
        OcekavejBunky(t, RadekTab2(QLatin1String(r.kateg), vek), r.hodnoty,
                      vek == QLatin1String("Hol") ? Zbytek::Prazdne : Zbytek::Nuly,
                      std::string(r.kateg) + "/" + r.vek);
    }
}

// Conifers are the codes below 40 and 99 in table 2, the codes below 40
// alone in table 4, where 99 counts with the broadleaves.
TEST(Tables2And4, ConifersAndBroadleavesBySpeciesCode)
{
    const struct {
        const char* zkr;
        bool jehlTab2, jehlTab4;
    } pripady[] = {
        {"SM", true, true},     // 1
        {"J39", true, true},    // 39
        {"L40", false, false},  // 40
        {"BK", false, false},   // 41
        {"Z99", true, false},   // 99
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.zkr);
        Jednotka p({{"10", 2, 2, 45, 9, 100, 20, {{c.zkr, 100, 300}}}});
        p.Spust();
        EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();
        const Tabulka t2 = p.Prac(QStringLiteral("TABULKA2.DB"));
        const int r = RadekTab2(QStringLiteral("1"), QStringLiteral("5"));
        EXPECT_EQ(Cislo(t2.Bunka(r, "Zas_Jehl")), c.jehlTab2 ? 300 : 0);
        EXPECT_EQ(Cislo(t2.Bunka(r, "Zas_List")), c.jehlTab2 ? 0 : 300);
        EXPECT_EQ(Cislo(t2.Bunka(r, c.jehlTab2 ? "Plo_Por_Jehl" : "Plo_Por_List")), 2);
        const Tabulka t4 = p.Prac(QStringLiteral("TABULKA4.DB"));
        ASSERT_EQ(t4.Pocet(), 2);
        EXPECT_EQ(Cislo(t4.Bunka(0, "Zas_Jehl")), c.jehlTab4 ? 300 : 0);
        EXPECT_EQ(Cislo(t4.Bunka(0, "Zas_List")), c.jehlTab4 ? 0 : 300);
        EXPECT_EQ(Cislo(t4.Bunka(0, "Zas_Cel")), 300);
    }
}

// Plan A in table 3 and the species detail table: bare land, the spruce
// group, the total and the normal areas of rotation 100 and period 20.
TEST(Table3, PlanAGivesTheWorkedRows)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();

    std::map<QString, double> smrk = {{"VS05", 2.0},    {"Celk", 2.0},       {"VS05Skut", 1.8},   {"CelkSkut", 1.8},
                                      {"Bonita", 24},   {"BonitaSkut", 24},  {"Bonitr", 4},       {"BonitrSkut", 4},
                                      {"Zasoba", 500},  {"PloProc", 100},    {"PloSkutProc", 100}, {"ZasProc", 100},
                                      {"Plocha_vyb", 0}, {"PlochaSkut_vyb", 0}, {"Zasoba_vyb", 0}};
    std::map<QString, double> celkem = smrk;
    for (const char* s : {"Bonita", "BonitaSkut", "Bonitr", "BonitrSkut"})
        celkem.erase(QLatin1String(s));
    std::map<QString, double> normalni = {{"Plocha_vyb", 0}};
    for (int k = 1; k <= 17; ++k) {
        const double d = k <= 9 ? 100 : k == 10 ? 75 : k == 11 ? 24.75 : 0;
        const QString vs = QStringLiteral("VS%1").arg(k, 2, 10, QLatin1Char('0'));
        normalni[vs] = d * 2.0 / 999.75;
        normalni[vs + QStringLiteral("Skut")] = d * 1.8 / 999.75;
    }
    normalni["Celk"] = 2.0;
    normalni["CelkSkut"] = 1.8;
    const std::map<QString, double> holina = {{"Holina", 0}, {"HolinaSkut", 0}, {"Holina_vyb", 0},
                                              {"HolinaSkut_vyb", 0}};

    const struct {
        const char* tabulka;
        QStringList cdr, nazvy;
    } tabulky[] = {
        {"TABULKA3.DB", {"0", "1", "27", "99"}, {"", "smrk", "Celkem", "Norm.pl."}},
        {"TABDETA3.DB", {"0", "1", "100", "99"}, {"", "smrk", "Celkem", "Norm.pl."}},
    };
    for (const auto& c : tabulky) {
        SCOPED_TRACE(c.tabulka);
        const Tabulka t = p.Prac(QLatin1String(c.tabulka));
        ASSERT_EQ(t.sloupce.size(), 59);
        EXPECT_EQ(t.sloupce.mid(0, 5), (QStringList{"CDr", "Drevina", "Holina", "HolinaSkut", "VS01"}));
        EXPECT_EQ(t.sloupce.last(), "ZasProc_vyb");
        ASSERT_EQ(Sloupec(t, "CDr"), c.cdr);
        EXPECT_EQ(Sloupec(t, "Drevina").mid(1), c.nazvy.mid(1));
        OcekavejBunky(t, 0, holina, Zbytek::Prazdne, "bare land");
        OcekavejBunky(t, 1, smrk, Zbytek::DrevinaTab3, "spruce");
        OcekavejBunky(t, 2, celkem, Zbytek::DrevinaTab3, "total");
        OcekavejBunky(t, 3, normalni, Zbytek::Prazdne, "normal");
    }
    EXPECT_EQ(p.Prac(QStringLiteral("TABULKA3.DB")).sloupce, p.Prac(QStringLiteral("TABDETA3.DB")).sloupce);
}

// The normal areas of one storey of 1 ha (0.9 ha actual) by rotation and
// regeneration period: the share not yet regenerated at the start of each
// decade, over the sum of the shares; classes above 17 fold into 17.
TEST(Table3, NormalAgeStructure)
{
    const struct {
        const char* nazev;
        int u, o;
        std::vector<double> d;  // the decades' shares
        double s;               // their sum
    } pripady[] = {
        {"rotation 100, period 20", 100, 20, {100, 100, 100, 100, 100, 100, 100, 100, 100, 75, 24.75}, 999.75},
        {"rotation 100, period 99", 100, 99, {100, 90, 80, 70, 60, 50, 40, 30, 20, 10}, 550},
        {"rotation 200, period 99: decades 17 to 20 in class 17", 200, 99,
         {100, 95, 90, 85, 80, 75, 70, 65, 60, 55, 50, 45, 40, 35, 30, 25, 20 + 15 + 10 + 5}, 1050},
        {"period 0 adds nothing", 100, 0, {}, 1},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Jednotka p({{"10", 1, 0.9, 45, 9, c.u, c.o, {{"SM", 100, 100}}}});
        p.Spust();
        const Tabulka t = p.Prac(QStringLiteral("TABULKA3.DB"));
        const int r = t.Radek(QStringLiteral("99"), "CDr");
        ASSERT_EQ(r, t.Pocet() - 1);
        EXPECT_EQ(t.Bunka(r, "Drevina"), "Norm.pl.");
        std::map<QString, double> ocekavane;
        double celk = 0;
        for (int k = 1; k <= 17; ++k) {
            const double d = size_t(k) <= c.d.size() ? c.d[size_t(k - 1)] : 0;
            const QString vs = QStringLiteral("VS%1").arg(k, 2, 10, QLatin1Char('0'));
            ocekavane[vs] = d / c.s;
            ocekavane[vs + QStringLiteral("Skut")] = d * 0.9 / c.s;
            celk += d / c.s;
        }
        ocekavane["Celk"] = celk;
        ocekavane["CelkSkut"] = celk * 0.9;
        ocekavane["Plocha_vyb"] = 0;
        OcekavejBunky(t, r, ocekavane, Zbytek::Prazdne, c.nazev);
    }
}

// Two rotations with their own periods add up class by class; a
// selection-forest stand has no normal area, only the selection-forest
// area of the normal row.
TEST(Table3, NormalAreasOfSeveralRecordsAndSelectionForest)
{
    Jednotka p({
        {"10", 1, 1, 45, 9, 100, 99, {{"SM", 100, 100}}},
        {"10", 2, 2, 45, 9, 100, 99, {{"SM", 100, 100}}},
        {"10", 1, 1, 45, 9, 100, 20, {{"SM", 100, 100}}},
        {"10", 5, 5, 45, 9, 100, 20, {{"SM", 100, 100}}, true},
    });
    p.Spust();
    const Tabulka t = p.Prac(QStringLiteral("TABULKA3.DB"));
    const int r = t.Pocet() - 1;
    ASSERT_EQ(t.Bunka(r, "CDr"), "99");
    EXPECT_NEAR(Cislo(t.Bunka(r, "VS01")), 3 * 100 / 550.0 + 100 / 999.75, 1e-12);
    EXPECT_NEAR(Cislo(t.Bunka(r, "VS10")), 3 * 10 / 550.0 + 75 / 999.75, 1e-12);
    EXPECT_NEAR(Cislo(t.Bunka(r, "VS11")), 24.75 / 999.75, 1e-12);
    EXPECT_NEAR(Cislo(t.Bunka(r, "Celk")), 4, 1e-12);
    EXPECT_NEAR(Cislo(t.Bunka(r, "Plocha_vyb")), 5, 1e-12);
}

// Quotients only over a divisor above 0; shares against the total row; the
// total row adds areas and stocks, selection forest included, but no site
// index; storeys without species rows in the bare-land row.
TEST(Table3, SiteIndexSharesAndSelectionForestColumns)
{
    Jednotka p({
        {"10", 2, 1, 45, 9, 100, 20, {{"SM", 50, 300, 24}, {"BK", 50, 100}}},
        {"10", 4, 2, 45, 9, 100, 20, {{"SM", 100, 600, 24}}, true},
        {"10", 0.5, 0.4, 0, 0, 100, 20, {}},
        {"10", 0.3, 0.2, 0, 0, 100, 20, {}, true},
    });
    p.Spust();
    const Tabulka t = p.Prac(QStringLiteral("TABULKA3.DB"));
    ASSERT_EQ(Sloupec(t, "CDr"), (QStringList{"0", "1", "13", "27", "99"}));
    const std::map<QString, double> holina = {
        {"Holina", 0.5}, {"HolinaSkut", 0.4}, {"Holina_vyb", 0.3}, {"HolinaSkut_vyb", 0.2}};
    const std::map<QString, double> smrk = {
        {"VS05", 1},          {"Celk", 1},           {"VS05Skut", 0.5},    {"CelkSkut", 0.5},
        {"Bonita", 24},       {"BonitaSkut", 24},    {"Bonitr", 4},        {"BonitrSkut", 4},
        {"Zasoba", 300},      {"PloProc", 50},       {"PloSkutProc", 50},  {"ZasProc", 75},
        {"Plocha_vyb", 4},    {"PlochaSkut_vyb", 2}, {"Bonita_vyb", 24},   {"BonitaSkut_vyb", 24},
        {"Bonitr_vyb", 4},    {"BonitrSkut_vyb", 4}, {"Zasoba_vyb", 600},  {"PloProc_vyb", 100},
        {"ZasProc_vyb", 100}};
    // No site index: no quotient; no selection forest: shares of 0.
    const std::map<QString, double> buk = {
        {"VS05", 1},      {"Celk", 1},         {"VS05Skut", 0.5},  {"CelkSkut", 0.5}, {"Zasoba", 100},
        {"PloProc", 50},  {"PloSkutProc", 50}, {"ZasProc", 25},    {"Plocha_vyb", 0}, {"PlochaSkut_vyb", 0},
        {"Zasoba_vyb", 0}, {"PloProc_vyb", 0}, {"ZasProc_vyb", 0}};
    const std::map<QString, double> celkem = {
        {"VS05", 2},         {"Celk", 2},          {"VS05Skut", 1},      {"CelkSkut", 1},
        {"Zasoba", 400},     {"PloProc", 100},     {"PloSkutProc", 100}, {"ZasProc", 100},
        {"Plocha_vyb", 4},   {"PlochaSkut_vyb", 2}, {"Zasoba_vyb", 600}, {"PloProc_vyb", 100},
        {"ZasProc_vyb", 100}};
    OcekavejBunky(t, 0, holina, Zbytek::Prazdne, "bare land");
    OcekavejBunky(t, 1, smrk, Zbytek::DrevinaTab3, "spruce");
    OcekavejBunky(t, 2, buk, Zbytek::DrevinaTab3, "beech");
    OcekavejBunky(t, 3, celkem, Zbytek::DrevinaTab3, "total");
}

// Row names: the species groups by their place in the language's list,
// which holds the dry-tree rows only when dry trees are apart; the total by
// the list's total, the normal row in the language; the detail table's
// total "Celkem" in both languages. Without dry trees apart a group past
// the list's species rows keeps its group code, never the total's caption.
TEST(Table3, RowNamesByLanguageAndDryTrees)
{
    const struct {
        const char* nazev;
        bool nemecky, souse;
        std::vector<Dr> dreviny;
        QStringList cdr, nazvy, detail;  // table 3 rows after bare land; the detail table's names
    } pripady[] = {
        {"Czech, dry trees apart", false, true, {{"SM", 50, 10}, {"BK", 25, 10}, {"SOL", 25, 10}},
         {"1", "13", "26", "27", "99"},
         {"smrk", "buk", QString::fromUtf8("souše.list."), "Celkem", "Norm.pl."},
         {"smrk", "buk", QString::fromUtf8("souše list."), "Celkem", "Norm.pl."}},
        {"German, dry trees apart", true, true, {{"SM", 50, 10}, {"BK", 25, 10}, {"SOJ", 25, 10}},
         {"1", "10", "13", "27", "99"},
         {"Fichte", QString::fromUtf8("Dürr Nadelb."), "Buche", "Gesamt", QString::fromUtf8("Norm.Fläche")},
         {"smrk", QString::fromUtf8("souše jehl."), "buk", "Celkem", QString::fromUtf8("Norm.Fläche")}},
        {"Czech, dry trees not apart", false, false, {{"SM", 50, 10}, {"BK", 25, 10}, {"SOJ", 25, 10}},
         {"1", "9", "12", "27", "99"},
         {"smrk", "ostat.jehl.", "buk", "Celkem", "Norm.pl."},
         {"smrk", QString::fromUtf8("souše jehl."), "buk", "Celkem", "Norm.pl."}},
        {"a group past the species rows without dry trees apart", false, false, {{"SM", 50, 10}, {"SOL", 50, 10}},
         {"1", "25", "27", "99"},
         {"smrk", "SOL", "Celkem", "Norm.pl."},
         {"smrk", QString::fromUtf8("souše list."), "Celkem", "Norm.pl."}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Jednotka p({{"10", 1, 1, 45, 9, 100, 20, c.dreviny}});
        if (c.nemecky) {
            QFile ini(QDir(p.ProgramovaSlozka()).filePath(QStringLiteral("qmv.ini")));
            ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
            ini.write("[Sestavy]\r\nJazyk=nemecky\r\n");
        }
        VolbyVypoctu().VyclenitSouse = c.souse;
        p.Spust();
        EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();
        const Tabulka t = p.Prac(QStringLiteral("TABULKA3.DB"));
        EXPECT_EQ(Sloupec(t, "CDr").mid(1), c.cdr);
        EXPECT_EQ(Sloupec(t, "Drevina").mid(1), c.nazvy);
        const Tabulka d = p.Prac(QStringLiteral("TABDETA3.DB"));
        EXPECT_EQ(Sloupec(d, "Drevina").mid(1), c.detail);
    }
}

// Table 4: one row per category group and rotation with stand area, in key
// order (the rotation right-aligned in three characters), the total last;
// a record without stand area counts only in the total.
TEST(Table4, RowsByCategoryGroupAndRotation)
{
    const struct {
        const char* nazev;
        std::vector<Et> etaze;
        QStringList radky;  // "Kategorie|Obmyti|Por_Plo|Skut_Plo|Zas_Jehl|Zas_List|Zas_Cel"
    } pripady[] = {
        {"rotations 90 and 110 in group 1",
         {{"10", 2, 1.5, 45, 9, 110, 20, {{"SM", 100, 300}}}, {"10", 1, 1, 45, 9, 90, 20, {{"BK", 100, 200}}}},
         {"1| 90|1|1|0|200|200", "1|110|2|1.5|300|0|300", " |Cel|3|2.5|300|200|500"}},
        {"group 2 with rotation 90 after group 1 with 110",
         {{"21a", 1, 1, 45, 9, 90, 20, {{"SM", 100, 10}}}, {"10", 1, 1, 45, 9, 110, 20, {{"SM", 100, 20}}}},
         {"1|110|1|1|20|0|20", "2| 90|1|1|10|0|10", " |Cel|2|2|30|0|30"}},
        {"stock without stand area",
         {{"10", 1, 1, 45, 9, 100, 20, {{"SM", 100, 10}}}, {"31a", 0, 0, 45, 9, 120, 20, {{"BK", 100, 40}}}},
         {"1|100|1|1|10|0|10", " |Cel|1|1|10|40|50"}},
        {"selection forest and bare land",
         {{"10", 1, 1, 45, 9, 100, 20, {{"SM", 100, 10}}, true}, {"10", 0.5, 0.5, 0, 0, 100, 20, {}}},
         {"1|100|0.5|0.5|0|0|0", " |Cel|0.5|0.5|0|0|0"}},
        {"a unit without stands", {}, {" |Cel|0|0|0|0|0"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Jednotka p(c.etaze);
        p.Spust();
        const Tabulka t = p.Prac(QStringLiteral("TABULKA4.DB"));
        EXPECT_EQ(t.sloupce,
                  (QStringList{"Kategorie", "Obmyti", "Por_Plo", "Skut_Plo", "Zas_Jehl", "Zas_List", "Zas_Cel"}));
        QStringList radky;
        for (const QStringList& r : t.radky)
            radky << r.join(QLatin1Char('|'));
        EXPECT_EQ(radky, c.radky);
    }
}

// The plan holds two-letter abbreviations padded to three characters and
// code lists key them either way: every form finds the species' code and
// group, so spruce stays a conifer and beech a broadleaf, each in its own
// group and detail row.
TEST(Tables234, SpeciesAbbreviationsPaddedOrNot)
{
    const struct {
        const char* nazev;
        const char *sm, *bk;
        bool klicSMezerami;
    } pripady[] = {
        {"short in the plan and the list", "SM", "BK", false},
        {"padded in the plan", "SM ", "BK ", false},
        {"padded in the list", "SM", "BK", true},
        {"padded in both", "SM ", "BK ", true},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Jednotka p({{"10", 1, 1, 45, 9, 100, 20, {{c.sm, 60, 300}, {c.bk, 40, 100}}}}, c.klicSMezerami);
        p.Spust();
        EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();
        const Tabulka t4 = p.Prac(QStringLiteral("TABULKA4.DB"));
        ASSERT_EQ(t4.Pocet(), 2);
        EXPECT_EQ(t4.radky[0].join(QLatin1Char('|')), QStringLiteral("1|100|1|1|300|100|400"));
        EXPECT_EQ(Sloupec(p.Prac(QStringLiteral("TABULKA3.DB")), "CDr"), (QStringList{"0", "1", "13", "27", "99"}));
        EXPECT_EQ(Sloupec(p.Prac(QStringLiteral("TABDETA3.DB")), "CDr"), (QStringList{"0", "1", "41", "100", "99"}));
        const Tabulka t2 = p.Prac(QStringLiteral("TABULKA2.DB"));
        const int r = RadekTab2(QStringLiteral("1"), QStringLiteral("5"));
        EXPECT_EQ(Cislo(t2.Bunka(r, "Zas_Jehl")), 300);
        EXPECT_EQ(Cislo(t2.Bunka(r, "Zas_List")), 100);
    }
}

// A species met again in a later stand counts under the code of its own
// stored abbreviation, whatever the rows before it were: a row of dry
// spruce reads as "SOJ" but keeps the code of spruce, a plain "SOJ" row the
// code of dry conifers, and a padded "SM " is spruce as "SM" is.
TEST(Tables234, SpeciesCodeOfEachRowWhateverTheRowsBefore)
{
    const Dr suchySmrk{"SM", 100, 300, 0, 100};
    const Dr souse{"SOJ", 100, 50};
    const Dr smrk{"SM", 100, 100};
    const Dr smrkSMezerou{"SM ", 100, 200};
    const struct {
        const char* nazev;
        std::vector<Dr> poradi;
    } pripady[] = {
        {"dry spruce first", {suchySmrk, souse, smrkSMezerou, smrk}},
        {"dry conifers first", {souse, smrk, suchySmrk, smrkSMezerou}},
        {"padded spruce first", {smrkSMezerou, suchySmrk, smrk, souse}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        std::vector<Et> etaze;
        for (const Dr& d : c.poradi)
            etaze.push_back({"10", 1, 1, 45, 9, 100, 20, {d}});
        Jednotka p(etaze);
        p.Spust();
        EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();
        const Tabulka d = p.Prac(QStringLiteral("TABDETA3.DB"));
        ASSERT_EQ(Sloupec(d, "CDr"), (QStringList{"0", "1", "19", "100", "99"}));
        EXPECT_EQ(Cislo(d.Bunka(1, "Zasoba")), 600);
        EXPECT_EQ(Cislo(d.Bunka(2, "Zasoba")), 50);
        const Tabulka t2 = p.Prac(QStringLiteral("TABULKA2.DB"));
        const int r = RadekTab2(QStringLiteral("1"), QStringLiteral("5"));
        EXPECT_EQ(Cislo(t2.Bunka(r, "Zas_Jehl")), 650);
    }
}

// The office outputs of tables 2 to 4 get the completed sums when the
// option asks for them; table 4's comes before its table is written and
// holds the records without stand area too.
TEST(Tables234, OfficeOutputs)
{
    class Kancelar : public TKancelarskeVystupy {
    public:
        explicit Kancelar(QString prac) : prac_(std::move(prac)) {}
        void ExcelTab2(const TSumTab2& s) override
        {
            volani << QStringLiteral("2: %1 %2").arg(s[0].Tridy[17][st2ZasJehl]).arg(s[1].Tridy[17][st2ZasJehl]);
        }
        void ExcelTab3(const TUdaje& u) override
        {
            volani << QStringLiteral("3: %1 %2 %3")
                          .arg(u.DrevinaSLHP[27]->Zasoba)
                          .arg(u.DrevDet[100]->Nazev)
                          .arg(u.NorPlo[17]);
        }
        void ExcelTab4(const TSezKatU& s) override
        {
            QString t = QStringLiteral("4:");
            for (const auto& [klic, z] : s)
                t += QStringLiteral(" [%1] %2").arg(klic).arg(z->ZasCel);
            volani << t + (QFile::exists(QDir(prac_).filePath(QStringLiteral("TABULKA4.DB"))) ? " written" : "");
        }
        QStringList volani;

    private:
        QString prac_;
    };
    for (bool doExcelu : {true, false}) {
        SCOPED_TRACE(doExcelu);
        Jednotka p({{"10", 1, 1, 45, 9, 100, 20, {{"SM", 100, 10}}}, {"21a", 0, 0, 45, 9, 90, 20, {{"BK", 100, 40}}}});
        auto kancelar = std::make_shared<Kancelar>(p.PracovniSlozka());
        NastavKancelarskeVystupy(kancelar);
        VolbyVypoctu().CBDoExceku = doExcelu;
        p.Spust();
        const QStringList ocekavane = {"2: 10 10", "3: 50 Celkem 1", "4: [1100] 10 [2 90] 40"};
        EXPECT_EQ(kancelar->volani, doExcelu ? ocekavane : QStringList());
    }
}
