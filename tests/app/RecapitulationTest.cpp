// The recapitulation of the management book: the stand table "TREKAP.DB",
// the tending table "TREKVYCH.DB" and the workbook with the sheets
// "Rekapitulace" and "Výchova", seen after whole runs over small units of
// the in-memory store, the workbook through a recording spreadsheet.
#include "tests/app/RunEnvironment.h"

#include "app/UTRekap.h"

#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/NumberFormat.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QFileInfo>

#include <map>

namespace {

using lhp::test::vypocet::Cislo;
using lhp::test::vypocet::HodnotyPlanuA;
using lhp::test::vypocet::kPlanA;
using lhp::test::vypocet::Prostredi;
using lhp::test::vypocet::Prvky;
using lhp::test::vypocet::Prvni;
using lhp::test::vypocet::Tabulka;

// ---- a recording spreadsheet ----

// A cell as its value's text, followed by "|" and the number format when
// one was set.
struct List : TExcelObjekt {
    // The sheet's name, its font as "name size", and its cells keyed by (row, column) counted from
    // 1 as the spreadsheet counts them.
    QString nazev;
    QString pismo;
    std::map<std::pair<int, int>, QString> bunky;
};
// The sheets in the order they were added; the first is the one a new workbook starts with.
struct Sesit : TExcelObjekt {
    std::vector<std::shared_ptr<List>> listy;
};
// It holds nothing; a non-empty variant only shows that the program started.
struct Aplikace : TExcelObjekt {};

class ZaznamSesitu : public TKancelarskeVystupy {
public:
    // ExcelVerze hands this back, and the run picks the workbook's file name by it.
    QString verze = QStringLiteral("16.0");
    bool spusti = true;         // the program starts
    bool chybaUlozeni = false;  // saving raises
    QStringList volani;         // "Vytvor", "Uloz <file>", "Zavri"
    std::shared_ptr<Sesit> sesit;

    // Each start is recorded. When the program cannot start, the message goes through the UI and
    // the variant is left empty, and the run is expected to make no further workbook calls: only
    // "Vytvor" is recorded then.
    void ExcelVytvor(TExcelVariant& aplikace) override
    {
        volani << QStringLiteral("Vytvor");
        if (spusti)
            aplikace = std::make_shared<Aplikace>();
        else {
            lhp::UI().ShowMessage(QStringLiteral("Excel nelze spustit"), lhp::MessageKind::Error);
            aplikace.reset();
        }
    }
    QString ExcelVerze(const TExcelVariant&) override { return verze; }
    TExcelVariant ExcelPridejSesit(const TExcelVariant&) override
    {
        // Each new workbook replaces the one recorded before and starts with a single sheet
        // "List1", which the run renames rather than adds.
        sesit = std::make_shared<Sesit>();
        sesit->listy.push_back(std::make_shared<List>());
        sesit->listy.back()->nazev = QStringLiteral("List1");
        return sesit;
    }
    TExcelVariant ExcelList(const TExcelVariant& s, int cislo) override
    {
        // Sheet numbers count from 1; at() throws for a number that has no sheet.
        return static_cast<Sesit&>(*s).listy.at(size_t(cislo - 1));
    }
    TExcelVariant ExcelPridejListNaKonec(const TExcelVariant& s, const QString& nazev) override
    {
        auto list = std::make_shared<List>();
        list->nazev = nazev;
        static_cast<Sesit&>(*s).listy.push_back(list);
        return list;
    }
    void ExcelPojmenujList(const TExcelVariant& l, const QString& nazev) override { L(l).nazev = nazev; }
    void ExcelPismoListu(const TExcelVariant& l, const QString& pismo, int velikost) override
    {
        L(l).pismo = pismo + QLatin1Char(' ') + QString::number(velikost);
    }
    // A later write to the same cell replaces the earlier one.
    void ExcelZapisText(const TExcelVariant& l, int r, int s, const QString& text) override { L(l).bunky[{r, s}] = text; }
    void ExcelZapisInt(const TExcelVariant& l, int r, int s, int h) override
    {
        // Integers and plain reals both go through QString::number, so 2.0 is stored as "2" and
        // 0.5 as "0.5".
        L(l).bunky[{r, s}] = QString::number(h);
    }
    void ExcelZapisReal(const TExcelVariant& l, int r, int s, double h) override
    {
        L(l).bunky[{r, s}] = QString::number(h);
    }
    void ExcelZapisRealFormat(const TExcelVariant& l, int r, int s, double h, const QString& format) override
    {
        // The format follows the value after "|", so an area of 2 with "0,00" is recorded as
        // "2|0,00".
        L(l).bunky[{r, s}] = QString::number(h) + QLatin1Char('|') + format;
    }
    void ExcelUlozSesitJako(const TExcelVariant&, const QString& soubor) override
    {
        // It throws before "Uloz" is recorded, so a failed save leaves only "Vytvor" and "Zavri"
        // in volani.
        if (chybaUlozeni)
            throw Exception(QStringLiteral("Soubor nelze uložit"));
        volani << QStringLiteral("Uloz ") + soubor;
    }
    void ExcelZavriSesit(const TExcelVariant&, TExcelVariant& s) override
    {
        volani << QStringLiteral("Zavri");
        // The caller's variant is emptied, as closing a workbook does.
        s.reset();
    }

    // The first sheet with the given name, or nullptr when no workbook was made or no sheet has
    // that name.
    const List* Podle(const QString& nazev) const
    {
        if (sesit)
            for (const auto& l : sesit->listy)
                if (l->nazev == nazev)
                    return l.get();
        return nullptr;
    }

private:
    // Every sheet variant this recorder hands out holds a List, so the cast assumes that.
    static List& L(const TExcelVariant& l) { return static_cast<List&>(*l); }
};

// The cells of a sheet's row from column A to the column given, "" for an
// empty one.
QStringList Radek(const List& l, int radek, int doSloupce)
{
    // Columns 1 to doSloupce, with "" for a cell never written; Radek(r, 5, 4) gives four entries,
    // A to D.
    QStringList r;
    for (int s = 1; s <= doSloupce; ++s) {
        const auto it = l.bunky.find({radek, s});
        r << (it == l.bunky.end() ? QString() : it->second);
    }
    return r;
}
bool PrazdnyRadek(const List& l, int radek)
{
    // The map is ordered by row, then column, and columns start at 1, so (radek, 0) comes before
    // every cell of that row; the row is empty when the first key at or after it lies on a later
    // row or there is none.
    const auto it = l.bunky.lower_bound({radek, 0});
    return it == l.bunky.end() || it->first.first != radek;
}

// ---- the plan ----

// Each stand group, storey and species row of a compartment.
void KazdaEtaz(TOddeleni* odd, const std::function<void(TPorostniSkupina*, TEtaz*)>& f)
{
    // Walks each part, stand, stand group and storey in that order and calls f with the group and
    // the storey.
    for (int d = 0; d < odd->GetDilecMN()->GetCount(); ++d)
        for (int p = 0; p < odd->GetIDilec(d)->GetPorostMN()->GetCount(); ++p) {
            TPorost* por = odd->GetIDilec(d)->GetIPorost(p);
            for (int s = 0; s < por->GetPorostniSkupinaMN()->GetCount(); ++s) {
                TPorostniSkupina* psk = por->GetIPorostniSkupina(s);
                for (int e = 0; e < psk->GetEtazMN()->GetCount(); ++e)
                    f(psk, psk->GetIEtaz(e));
            }
        }
}

struct Tabulky {
    Tabulka rekap, vych;
};
Tabulky NactiTabulky(const Prostredi& p)
{
    // Both work tables as the run left them in its working folder.
    return {p.Prac(QStringLiteral("TREKAP.DB")), p.Prac(QStringLiteral("TREKVYCH.DB"))};
}

// The rows of "TREKAP.DB" as "ODD DIL POR" and the float columns.
QStringList RadkyRekap(const Tabulka& t)
{
    // Joining the row with blanks and dropping the first two fields removes LHC and LHCNaz: "999
    // Test 1 a 1 2 0 …" becomes "1 a 1 2 0 …".
    QStringList r;
    for (const QStringList& radek : t.radky)
        r << radek.join(QLatin1Char(' ')).section(QLatin1Char(' '), 2);
    return r;
}

// The value columns of "TREKVYCH.DB" for each row "Kategorie/KodVychovy"
// that is not all zeros.
std::map<QString, std::vector<double>> NenuloveVychovy(const Tabulka& t)
{
    // The key is "Kategorie/KodVychovy", e.g. "1/200". Rows whose four value columns are all zero
    // are left out, so an expectation lists only the rows the storey reached.
    std::map<QString, std::vector<double>> m;
    for (int i = 0; i < t.Pocet(); ++i) {
        std::vector<double> v;
        bool nenulove = false;
        for (const char* s : {"Manipulacni", "Nasobna", "ManipulacniNalehava", "NasobnaNalehava"}) {
            v.push_back(Cislo(t.Bunka(i, QLatin1String(s))));
            nenulove = nenulove || v.back() != 0;
        }
        if (nenulove)
            m[t.Bunka(i, "Kategorie") + QLatin1Char('/') + t.Bunka(i, "KodVychovy")] = v;
    }
    return m;
}

}  // namespace

// Plan A: one stand of 2.0 ha with 500 m3 under bark and an urgent thinning
// of 2.0 ha, once, at age 45.
TEST(Recapitulation, PlanAGivesItsStandRowAndTendingRows)
{
    Prostredi p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();

    const QString rekap = lhp::VypisTabulky(QDir(p.PracovniSlozka()).filePath(QStringLiteral("TREKAP.DB")));
    // The header gives each column's name and type; the single row carries plan A's 2 ha, 500 m3
    // of stock, a felling volume of 30 and 2 ha of thinning.
    EXPECT_EQ(rekap, QStringLiteral("LHC:I\tLHCNaz:A80\tODD:I\tDIL:A1\tPOR:A1\tPlocha:N\tZasoba:N\tObjTV:N\tPloTV:N\t"
                                    "ObjTO:N\tPloTO:N\tProRez:N\tZal1:N\tZal2:N\tZal3:N\tZal4:N\tZal5:N\tZal6:N\n"
                                    "999\tTest\t1\ta\t1\t2\t500\t30\t2\t0\t0\t0\t0\t0\t0\t0\t0\t0\n"));

    const Tabulka vych = NactiTabulky(p).vych;
    EXPECT_EQ(vych.sloupce, (QStringList{"LHC", "LHCNaz", "Kategorie", "KodVychovy", "DruhVychovy", "Manipulacni",
                                         "Nasobna", "ManipulacniNalehava", "NasobnaNalehava"}));
    // Sixteen rows, four category groups 0 to 3 each with four tending codes: i / 4 is the group
    // and i % 4 the code, so row 6 is group 1, code 200.
    ASSERT_EQ(vych.Pocet(), 16);
    const QStringList druhy = {QString::fromUtf8("Prořezávka"), QString::fromUtf8("Prořezávka do 40 let"),
                               QString::fromUtf8("Probírka"), QString::fromUtf8("Probírka do 40 let")};
    const QStringList kody = {"100", "140", "200", "240"};
    for (int i = 0; i < 16; ++i) {
        EXPECT_EQ(vych.Bunka(i, "LHC"), "999");
        EXPECT_EQ(vych.Bunka(i, "LHCNaz"), "Test");
        EXPECT_EQ(vych.Bunka(i, "Kategorie"), QString::number(i / 4));
        EXPECT_EQ(vych.Bunka(i, "KodVychovy"), kody[i % 4]);
        EXPECT_EQ(vych.Bunka(i, "DruhVychovy"), druhy[i % 4]);
    }
    // Plan A's storey is 45 years old, so only code 200 is reached and not the up-to-40 code 240;
    // it counts in group 1 and again in row 0.
    const std::map<QString, std::vector<double>> ocekavane = {{"0/200", {2, 2, 2, 2}}, {"1/200", {2, 2, 2, 2}}};
    EXPECT_EQ(NenuloveVychovy(vych), ocekavane);
}

// The tending of one storey: its count of interventions, urgency, age and
// the stand's main category decide the rows and columns it reaches; row 0
// always equals the sum of the groups.
TEST(Recapitulation, TendingByUrgencyCountAgeAndCategoryGroup)
{
    // Manipulacni is the area and Nasobna the area × the count of interventions, a count of zero
    // or below counting as one. The urgent columns are filled only for urgency 1 or 3, read from
    // the digits of the text, and only urgency 3 multiplies: 2 ha twice at urgency 3 gives {2, 4,
    // 2, 4}, at urgency 1 {2, 4, 2, 2}. An age up to 40 adds the 240 or 140 row. The group is the
    // first digit of the first category after trimming: 4 counts as 3, and 0, no digit or no
    // category counts as 1.
    const struct {
        const char* nazev;
        QStringList kategorie;
        double tvP;
        int tvPoc;
        const char* tvNal;
        double proP;
        int proPoc;
        const char* proNal;
        int vek;
        std::map<QString, std::vector<double>> vych;  // group rows; row 0 is checked to match
    } pripady[] = {
        {"urgency 3, two thinnings: weight 2", {"10"}, 2, 2, "3", 0, 0, "", 45, {{"1/200", {2, 4, 2, 4}}}},
        {"urgency 3, one thinning: weight 1", {"10"}, 2, 1, "3", 0, 0, "", 45, {{"1/200", {2, 2, 2, 2}}}},
        {"urgency 1, two thinnings: weight 1", {"10"}, 2, 2, "1", 0, 0, "", 45, {{"1/200", {2, 4, 2, 2}}}},
        {"urgency 2 is not urgent", {"10"}, 2, 2, "2", 0, 0, "", 45, {{"1/200", {2, 4, 0, 0}}}},
        {"no intervention counts as one", {"10"}, 2, 0, "1", 0, 0, "", 45, {{"1/200", {2, 2, 2, 2}}}},
        {"a negative count counts as one", {"10"}, 2, -3, "2", 0, 0, "", 45, {{"1/200", {2, 2, 0, 0}}}},
        {"urgency text of its digits", {"10"}, 2, 2, " 3x ", 0, 0, "", 45, {{"1/200", {2, 4, 2, 4}}}},
        {"urgency text without digits", {"10"}, 2, 2, "N", 0, 0, "", 45, {{"1/200", {2, 4, 0, 0}}}},
        {"age 40 is up to 40 years", {"10"}, 2, 1, "1", 0, 0, "", 40,
         {{"1/200", {2, 2, 2, 2}}, {"1/240", {2, 2, 2, 2}}}},
        {"age 41 is not", {"10"}, 2, 1, "1", 0, 0, "", 41, {{"1/200", {2, 2, 2, 2}}}},
        {"cleaning of a young storey", {"10"}, 0, 0, "", 1.5, 2, "3", 15,
         {{"1/100", {1.5, 3, 1.5, 3}}, {"1/140", {1.5, 3, 1.5, 3}}}},
        {"cleaning and thinning together", {"10"}, 2, 1, "2", 0.5, 1, "1", 60,
         {{"1/100", {0.5, 0.5, 0.5, 0.5}}, {"1/200", {2, 2, 0, 0}}}},
        {"protective forest", {"21a"}, 2, 1, "1", 0, 0, "", 45, {{"2/200", {2, 2, 2, 2}}}},
        {"special-purpose forest", {" 32a"}, 2, 1, "1", 0, 0, "", 45, {{"3/200", {2, 2, 2, 2}}}},
        {"the main category is the first one", {"32a", "10"}, 2, 1, "1", 0, 0, "", 45, {{"3/200", {2, 2, 2, 2}}}},
        {"a category beginning 4 counts as 3", {"4x"}, 2, 1, "1", 0, 0, "", 45, {{"3/200", {2, 2, 2, 2}}}},
        {"a category beginning 0 counts as 1", {"0"}, 2, 1, "1", 0, 0, "", 45, {{"1/200", {2, 2, 2, 2}}}},
        {"a category without a digit counts as 1", {"X"}, 2, 1, "1", 0, 0, "", 45, {{"1/200", {2, 2, 2, 2}}}},
        {"a stand without categories counts as 1", {}, 2, 1, "1", 0, 0, "", 45, {{"1/200", {2, 2, 2, 2}}}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p([&c](TOddeleni* odd) {
            HodnotyPlanuA(odd, c.kategorie);
            Prvky pr = Prvni(odd);
            pr.et->FTV_P = c.tvP;
            pr.et->FTV_POC = c.tvPoc;
            pr.et->FTV_NAL = QLatin1String(c.tvNal);
            pr.et->FPRO_P = c.proP;
            pr.et->FPRO_POC = c.proPoc;
            pr.et->FPRO_NAL = QLatin1String(c.proNal);
            pr.et->FVEK = c.vek;
        });
        p.Spust();
        const Tabulky t = NactiTabulky(p);
        ASSERT_EQ(t.vych.Pocet(), 16);
        std::map<QString, std::vector<double>> ocekavane = c.vych;
        // With a single storey, row 0 carries the same values as the one group row under the same
        // code: "1/200" also gives "0/200".
        for (const auto& [klic, hodnoty] : c.vych)
            ocekavane[QStringLiteral("0/") + klic.section(QLatin1Char('/'), 1)] = hodnoty;
        EXPECT_EQ(NenuloveVychovy(t.vych), ocekavane);
        ASSERT_EQ(t.rekap.Pocet(), 1);
        // The stand row keeps the plain areas, whatever the count or the urgency.
        EXPECT_EQ(Cislo(t.rekap.Bunka(0, "PloTV")), c.tvP);
        EXPECT_EQ(Cislo(t.rekap.Bunka(0, "ProRez")), c.proP);
    }
}

// Row 0 of the tending table sums the groups of several stands.
TEST(Recapitulation, TendingRowZeroSumsTheGroups)
{
    Prostredi p(
        [](TOddeleni* odd) {
            const QStringList kategorie = {"10", "21b", "32c", "5"};
            for (int i = 0; i < 4; ++i) {
                TPorost* por = odd->GetIDilec(0)->GetIPorost(i);
                lhp::test::vypocet::NastavKategorie(por, {kategorie[i]});
                TEtaz* et = por->GetIPorostniSkupina(0)->GetIEtaz(0);
                et->FTV_P = i + 1;
                et->FTV_POC = 1;
                et->FTV_NAL = QStringLiteral("1");
                et->FVEK = 50;
            }
        },
        {QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; POR 2; PSK 1; ETAZ 1; POR 3; PSK 1; ETAZ 1; "
                        "POR 4; PSK 1; ETAZ 1")});
    p.Spust();
    // Group 1 has the stand with area 1, group 2 the one with 2, and category "5" goes to group 3
    // with "32c": 3 + 4 = 7. Row 0 has 1 + 2 + 3 + 4 = 10. With count 1 and urgency 1, all four
    // columns are equal.
    const std::map<QString, std::vector<double>> ocekavane = {{"0/200", {10, 10, 10, 10}},
                                                              {"1/200", {1, 1, 1, 1}},
                                                              {"2/200", {2, 2, 2, 2}},
                                                              {"3/200", {7, 7, 7, 7}}};
    EXPECT_EQ(NenuloveVychovy(NactiTabulky(p).vych), ocekavane);
}

// Every storey of a stand counts in its own stand's category group, also
// where the next compartment has a stand at the same place with another
// category.
TEST(Recapitulation, TendingGroupOfEachStandInEachCompartment)
{
    Prostredi p(
        [](TOddeleni* odd) {
            // compartment 1: "10" then "32c"; compartment 2: "21b" then "10"
            const QStringList kategorie = odd->FODD == 1 ? QStringList{"10", "32c"} : QStringList{"21b", "10"};
            for (int i = 0; i < 2; ++i) {
                TPorost* por = odd->GetIDilec(0)->GetIPorost(i);
                lhp::test::vypocet::NastavKategorie(por, {kategorie[i]});
                for (int s = 0; s < 2; ++s) {
                    TEtaz* et = por->GetIPorostniSkupina(s)->GetIEtaz(0);
                    // The areas are 11 and 12 in compartment 1 and 21 and 22 in compartment 2. No
                    // urgency is set, so the urgent columns stay 0.
                    et->FTV_P = odd->FODD * 10 + i + 1;
                    et->FTV_POC = 1;
                    et->FVEK = 50;
                }
            }
        },
        {QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2; ETAZ 1; POR 2; PSK 1; ETAZ 1; PSK 2; ETAZ 1"),
         QStringLiteral("ODD 2; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2; ETAZ 1; POR 2; PSK 1; ETAZ 1; PSK 2; ETAZ 1")});
    p.Spust();
    // group 1: 2 x 11 + 2 x 22; group 2: 2 x 21; group 3: 2 x 12
    const std::map<QString, std::vector<double>> ocekavane = {{"0/200", {132, 132, 0, 0}},
                                                              {"1/200", {66, 66, 0, 0}},
                                                              {"2/200", {42, 42, 0, 0}},
                                                              {"3/200", {24, 24, 0, 0}}};
    EXPECT_EQ(NenuloveVychovy(NactiTabulky(p).vych), ocekavane);
}

// The stand rows of a compartment: one per stand met, in the order met,
// keyed by the two designations run together, zeros included, each
// compartment on its own.
TEST(Recapitulation, StandRowsByCompartment)
{
    // Parts "1" and "11" with stands "12" and "2" run together to the same "112" and still give
    // two rows. The one-character columns show "1" for stand "12". A stand whose only group is
    // Neu, and a stand with no groups, each get a row with area 0.
    const struct {
        const char* nazev;
        QStringList oddeleni;
        QStringList radky;  // ODD DIL POR Plocha ... Zal6
    } pripady[] = {
        {"stands whose designations run together stay apart, designations cut to one character",
         {"ODD 1; DIL 1; POR 12; PSK 1; ETAZ 1; DIL 11; POR 2; PSK 1; ETAZ 1; DIL 2; POR 1; PSK 1; ETAZ 1"},
         {"1 1 1 1 0 0 0 0 0 0 0 0 0 0 0 0", "1 1 2 1 0 0 0 0 0 0 0 0 0 0 0 0",
          "1 2 1 1 0 0 0 0 0 0 0 0 0 0 0 0"}},
        {"a stand with only a group marked Neu, and one without groups",
         {"ODD 1; DIL a; POR 1; PSK Neu; ETAZ 1; POR 2; POR 3; PSK 1; ETAZ 1"},
         {"1 a 1 0 0 0 0 0 0 0 0 0 0 0 0 0", "1 a 2 0 0 0 0 0 0 0 0 0 0 0 0 0",
          "1 a 3 1 0 0 0 0 0 0 0 0 0 0 0 0"}},
        {"the same key in two compartments",
         {"ODD 1; DIL a; POR 1; PSK 1; ETAZ 1", "ODD 2; DIL a; POR 1; PSK 1; ETAZ 1; PSK 2; ETAZ 1"},
         {"1 a 1 1 0 0 0 0 0 0 0 0 0 0 0 0", "2 a 1 2 0 0 0 0 0 0 0 0 0 0 0 0"}},
        {"a compartment without stands", {"ODD 1; DIL a", "ODD 2; DIL a; POR 1; PSK 1; ETAZ 1"},
         {"2 a 1 1 0 0 0 0 0 0 0 0 0 0 0 0"}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p(
            [](TOddeleni* odd) {
                KazdaEtaz(odd, [](TPorostniSkupina* psk, TEtaz*) {
                    // Every group has area 1, so Plocha counts a stand's groups, ignoring those
                    // marked Neu: the second compartment's stand with two groups shows 2.
                    psk->FPlocha = 1;
                    // The literal normalises the designation; a store keeps "Neu" as it is.
                    if (psk->FPSK.contains(QLatin1String("neu"), Qt::CaseInsensitive))
                        psk->FPSK = QStringLiteral("Neu");
                });
            },
            c.oddeleni);
        p.Spust();
        const Tabulka t = NactiTabulky(p).rekap;
        EXPECT_EQ(RadkyRekap(t), c.radky);
        for (int i = 0; i < t.Pocet(); ++i)
            EXPECT_EQ(t.Bunka(i, "LHC") + t.Bunka(i, "LHCNaz"), "999Test");
    }
}

// Species rows give the stock and the felling volumes;
// afforestation rows give the area of their storey's kind.
TEST(Recapitulation, VolumesAndAfforestationByKind)
{
    // Traced for these storeys: stock 4 species rows × 550 = 2200, ObjTV 4 × 33 = 132, ObjTO 4 ×
    // 50 = 200; PloTV 3 storeys × 0.5 = 1.5, PloTO 3 × 0.25 = 0.75, ProRez 3 × 0.125 = 0.375. The
    // 3 afforestation rows × 0.25 = 0.75 land in the Zal column of the kind after trimming; kind 7
    // and "-" land in none.
    const struct {
        const char* nazev;
        const char* druh;  // ZAL_DRUH of the storey
        const char* radek;  // Zasoba ObjTV PloTV ObjTO PloTO ProRez Zal1 .. Zal6
    } pripady[] = {
        {"kind 1", "1", "2200 132 1.5 200 0.75 0.375 0.75 0 0 0 0 0"},
        {"kind 3 with blanks", " 3 ", "2200 132 1.5 200 0.75 0.375 0 0 0.75 0 0 0"},
        {"kind 6", "6", "2200 132 1.5 200 0.75 0.375 0 0 0 0 0 0.75"},
        {"kind 7 adds nothing", "7", "2200 132 1.5 200 0.75 0.375 0 0 0 0 0 0"},
        {"no kind", "-", "2200 132 1.5 200 0.75 0.375 0 0 0 0 0 0"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p(
            [&c](TOddeleni* odd) {
                KazdaEtaz(odd, [&c](TPorostniSkupina*, TEtaz* et) {
                    et->FTV_P = 0.5;
                    et->FTO_P = 0.25;
                    et->FPRO_P = 0.125;
                    et->FZAL_DRUH = QLatin1String(c.druh);
                    for (int r = 0; r < et->GetDrevinaMN()->GetCount(); ++r) {
                        TDrevina* dr = et->GetIDrevina(r);
                        dr->FDR_ZAS_CEL = 550;
                        dr->FDR_TV = 33;
                        dr->FDR_TO = 50;
                    }
                    for (int z = 0; z < et->GetZalesneniMN()->GetCount(); ++z)
                        et->GetIZalesneni(z)->FZAL_P = 0.25;
                });
            },
            // Two storeys of two species rows each; three afforestation rows.
            {QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM; DR BK; ZAL SM; ZAL BK; "
                            "ETAZ 2; DR SM; ZAL SM; PSK 2; ETAZ 1; DR BK")});
        // Volumes as stored: the under-bark reading is plan A's.
        PocitatOdkorneneZasoby = false;
        p.Spust();
        const Tabulka t = NactiTabulky(p).rekap;
        ASSERT_EQ(t.Pocet(), 1);
        QStringList radek;
        for (const char* s : {"Zasoba", "ObjTV", "PloTV", "ObjTO", "PloTO", "ProRez", "Zal1", "Zal2", "Zal3", "Zal4",
                              "Zal5", "Zal6"})
            radek << t.Bunka(0, QLatin1String(s));
        EXPECT_EQ(radek.join(QLatin1Char(' ')), QLatin1String(c.radek));
    }
}

namespace {

// The run with a recording spreadsheet installed (and put back after).
class ProstrediSesitu : public Prostredi {
public:
    // The recorder is installed as the office output when the environment is built, before Spust
    // runs.
    explicit ProstrediSesitu(std::function<void(TOddeleni*)> hodnoty, const QStringList& oddeleni = {kPlanA})
        : Prostredi(std::move(hodnoty), oddeleni), sesit(std::make_shared<ZaznamSesitu>())
    {
        NastavKancelarskeVystupy(sesit);
    }
    QString VQuib(const char* klic) const
    {
        // The run's record in "Quib.ini", section "Vypoctene LHC"; a missing key reads as "".
        return lhp::IniFile(QDir(PracovniSlozka()).filePath(QStringLiteral("Quib.ini")))
            .ReadString(QStringLiteral("Vypoctene LHC"), QLatin1String(klic), QString());
    }
    std::shared_ptr<ZaznamSesitu> sesit;
};

// "Zruš" clicked while the first stand is processed.
class PrerusenyVypocet : public TFVypoc {
public:
    void KategoriePorostuFaze1(TPorost* porost) override
    {
        // The base phase runs first, then the shared abort flag is raised, so the run stops after
        // its first stand.
        TFVypoc::KategoriePorostuFaze1(porost);
        QuibGlo().PrerusitVypocet = true;
    }
};

}  // namespace

// Plan A's workbook: the stand, its compartment and the unit on the first
// sheet, the tending blocks on the second.
TEST(Recapitulation, PlanAWorkbook)
{
    ProstrediSesitu p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join(QLatin1Char('|')).toStdString();
    const ZaznamSesitu& z = *p.sesit;
    // One start, one save under the ".xlsx" name for version 16.0 in the working folder, then the
    // close, in that order.
    EXPECT_EQ(z.volani, (QStringList{"Vytvor", "Uloz " + QDir(p.PracovniSlozka()).filePath("TRekap.xlsx"), "Zavri"}));
    ASSERT_TRUE(z.sesit);
    ASSERT_EQ(z.sesit->listy.size(), 2u);
    EXPECT_EQ(z.sesit->listy[0]->nazev, "Rekapitulace");
    EXPECT_EQ(z.sesit->listy[1]->nazev, QString::fromUtf8("Výchova"));
    EXPECT_EQ(z.sesit->listy[0]->pismo, "Arial 10");
    EXPECT_EQ(z.sesit->listy[1]->pismo, "Arial 10");

    const List& r = *z.sesit->listy[0];
    // A zero area written with the two-decimal format.
    const QString nula = QStringLiteral("0|0,00");
    const struct {
        int radek;
        QStringList bunky;  // A to O
    } rekap[] = {
        {1, {"999", "Test", "", "", "", "", "", "", "", "", "", "", "", "", ""}},
        {2, {QString::fromUtf8("REKAPITULACE HOSPODÁŘSKÉ KNIHY"), "", "", "", "", "", "", "", "", "", "", "", "", "",
             ""}},
        {3, {"Odd", QString::fromUtf8("Díl"), "Por", "Plocha", QString::fromUtf8("Zásoba"), "Objem PU", "Plocha PU",
             "Objem MU", "Plocha MU", QString::fromUtf8("Prořezávky"), QString::fromUtf8("         Zalesnění ha"), "",
             "", "", ""}},
        {4, {"", "", "", "ha", "m3", "m3 b.k.", "ha", "m3 b.k.", "ha", "ha", "holina", QString::fromUtf8("vylepšení"),
             QString::fromUtf8("z těžby"), "z delimitace", "podsadby"}},
        {5, {"1", "a", "1", "2|0,00", "500|0", "30|0", "2|0,00", "0|0", nula, nula, nula, nula, nula, nula, nula}},
        {6, {QString::fromUtf8("Oddělení 1:"), "", "", "2", "500|0", "30|0", "2|0,00", "0|0", nula, nula, nula, nula,
             nula, nula, nula}},
        {9, {"Celkem", "", "", "2|0,00", "500|0", "30|0", "2|0,00", "0|0", nula, nula, nula, nula, nula, nula, nula}},
    };
    for (const auto& c : rekap)
        EXPECT_EQ(Radek(r, c.radek, 15), c.bunky) << c.radek;
    EXPECT_TRUE(PrazdnyRadek(r, 7));
    EXPECT_TRUE(PrazdnyRadek(r, 8));
    // Rows 7 and 8 stay empty between the compartment's sum and the total, and nothing is written
    // after row 9.
    EXPECT_EQ(r.bunky.rbegin()->first.first, 9);

    const List& v = *z.sesit->listy[1];
    const QStringList hlavicka1 = {"", "   Plocha v ha", "", QString::fromUtf8("násobnost"),
                                   QString::fromUtf8("nal.1 manipulační")};
    const QStringList hlavicka2 = {"Kategorie", QString::fromUtf8("násobná"), QString::fromUtf8("manipulační"), "",
                                   ""};
    const QStringList skupiny = {QString::fromUtf8("les hospodářský"), QString::fromUtf8("les ochranný"),
                                 QString::fromUtf8("les zvl. určení"), "celkem"};
    EXPECT_EQ(Radek(v, 1, 5), (QStringList{"999", "Test", "", "", ""}));
    // Each block has a title row, two header rows and four group rows. Column D is the count
    // quotient Nasobna / Manipulacni: 2 / 2 = 1 for plan A's single thinning. Blocks start at rows
    // 2, 10 and 18 with one empty row between, so the last row is 24.
    const struct {
        int radek;
        const char* nadpis;
        QStringList hospodarsky;  // B to E of groups 1 and "celkem"; the other groups are 0
    } bloky[] = {
        {2, "Prořezávky", {nula, nula, nula, nula}},
        {10, "Probírky celkem", {"2|0,00", "2|0,00", "1|0,00", "2|0,00"}},
        {18, "Probírky do 40 let", {nula, nula, nula, nula}},
    };
    for (const auto& b : bloky) {
        SCOPED_TRACE(b.nadpis);
        EXPECT_EQ(Radek(v, b.radek, 5), (QStringList{QString::fromUtf8(b.nadpis), "", "", "", ""}));
        EXPECT_EQ(Radek(v, b.radek + 1, 5), hlavicka1);
        EXPECT_EQ(Radek(v, b.radek + 2, 5), hlavicka2);
        for (int g = 0; g < 4; ++g) {
            const QStringList hodnoty = g == 0 || g == 3 ? b.hospodarsky : QStringList{nula, nula, nula, nula};
            EXPECT_EQ(Radek(v, b.radek + 3 + g, 5), QStringList{skupiny[g]} + hodnoty) << g;
        }
    }
    for (int radek : {9, 17})
        EXPECT_TRUE(PrazdnyRadek(v, radek));
    EXPECT_EQ(v.bunky.rbegin()->first.first, 24);
}

// Several compartments and stands on the first sheet: the compartment
// number on its first row only, a sum row and an empty row after each
// compartment; afforestation of kind 6 is not shown. The quotient column of
// the second sheet.
TEST(Recapitulation, WorkbookOfSeveralCompartments)
{
    // Each group's area is its compartment number, so stands 1a1 and 1a2 show 1 and 2b1 shows 2.
    // Each storey has cleaning of 0.5 ha three times at urgency 1 and age 12, and afforestation of
    // kind 6.
    ProstrediSesitu p(
        [](TOddeleni* odd) {
            KazdaEtaz(odd, [odd](TPorostniSkupina* psk, TEtaz* et) {
                psk->FPlocha = odd->FODD;
                et->FZAL_DRUH = QStringLiteral("6");
                et->FPRO_P = 0.5;
                et->FPRO_POC = 3;
                et->FPRO_NAL = QStringLiteral("1");
                et->FVEK = 12;
                for (int z = 0; z < et->GetZalesneniMN()->GetCount(); ++z)
                    et->GetIZalesneni(z)->FZAL_P = 0.5;
            });
        },
        {"ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ZAL SM; POR 2; PSK 1; ETAZ 1", "ODD 2; DIL b; POR 1; PSK 1; ETAZ 1"});
    p.Spust();
    ASSERT_TRUE(p.sesit->Podle("Rekapitulace"));
    const List& r = *p.sesit->Podle("Rekapitulace");
    const struct {
        int radek;
        QStringList bunky;  // A to D and J
    } radky[] = {
        {5, {"1", "a", "1", "1|0,00", "0.5|0,00"}},
        {6, {"", "a", "2", "1|0,00", "0.5|0,00"}},
        {7, {QString::fromUtf8("Oddělení 1:"), "", "", "2", "1|0,00"}},
        {9, {"2", "b", "1", "2|0,00", "0.5|0,00"}},
        {10, {QString::fromUtf8("Oddělení 2:"), "", "", "2", "0.5|0,00"}},
        {13, {"Celkem", "", "", "4|0,00", "1.5|0,00"}},
    };
    // Columns A to D, then column J, the cleaning area.
    for (const auto& c : radky)
        EXPECT_EQ(Radek(r, c.radek, 4) << Radek(r, c.radek, 10).last(), c.bunky) << c.radek;
    for (int radek : {8, 11, 12})
        EXPECT_TRUE(PrazdnyRadek(r, radek)) << radek;
    for (const auto& [bunka, hodnota] : r.bunky)
        EXPECT_LE(bunka.second, 15) << bunka.first;
    // Columns K to O hold the shown afforestation kinds; kind 6 has none, so they stay 0 while the
    // table's Zal6 keeps the 0.5.
    EXPECT_EQ(Radek(r, 5, 15).mid(10), (QStringList{"0|0,00", "0|0,00", "0|0,00", "0|0,00", "0|0,00"}));
    EXPECT_EQ(Cislo(NactiTabulky(p).rekap.Bunka(0, "Zal6")), 0.5);

    // Cleaning three times: the quotient 3; thinning none: 0 in column D.
    const List& v = *p.sesit->Podle(QString::fromUtf8("Výchova"));
    // The three stands' cleaning is 3 × 0.5 = 1.5 ha, multiplied 3 × 1.5 = 4.5, quotient 4.5 / 1.5
    // = 3, urgent 1.5. Row 5 is group 1 and row 8 the total of the cleaning block.
    EXPECT_EQ(Radek(v, 5, 5).mid(1), (QStringList{"4.5|0,00", "1.5|0,00", "3|0,00", "1.5|0,00"}));
    EXPECT_EQ(Radek(v, 8, 5).mid(1), (QStringList{"4.5|0,00", "1.5|0,00", "3|0,00", "1.5|0,00"}));
    for (int radek : {6, 7, 13, 16, 21, 24})
        EXPECT_EQ(Radek(v, radek, 5).mid(1), (QStringList{"0|0,00", "0|0,00", "0|0,00", "0|0,00"})) << radek;
}

// The file name by the spreadsheet program's version; an earlier workbook
// of either name is removed; the area format follows the user's decimal
// separator.
TEST(Recapitulation, WorkbookFileByVersion)
{
    // A major version below 12 ("9.0", "11", "11.0") gives ".xls"; 12 and above, an empty version
    // or one without a number gives ".xlsx".
    const struct {
        const char* verze;
        QChar oddelovac;
        const char* soubor;
        const char* plocha;
    } pripady[] = {
        {"11.0", QLatin1Char(','), "TRekap.xls", "0,00"},   {"11", QLatin1Char(','), "TRekap.xls", "0,00"},
        {"11.0", QLatin1Char('.'), "TRekap.xls", "0.00"},   {"12.0", QLatin1Char(','), "TRekap.xlsx", "0,00"},
        {"16.0", QLatin1Char('.'), "TRekap.xlsx", "0.00"},  {"9.0", QLatin1Char(','), "TRekap.xls", "0,00"},
        {"", QLatin1Char(','), "TRekap.xlsx", "0,00"},      {"neznámá", QLatin1Char(','), "TRekap.xlsx", "0,00"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(std::string(c.verze) + " " + c.oddelovac.toLatin1());
        lhp::ScopedDecimalSeparator oddelovac(c.oddelovac);
        ProstrediSesitu p([](TOddeleni* odd) { HodnotyPlanuA(odd); });
        p.sesit->verze = QString::fromUtf8(c.verze);
        const QDir prac(p.PracovniSlozka());
        // Empty files under both names, one in other letters, which the run must remove before
        // saving.
        for (const char* stary : {"trekap.XLS", "TRekap.xlsx"}) {
            QFile f(prac.filePath(QLatin1String(stary)));
            ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        }
        p.Spust();
        EXPECT_EQ(p.sesit->volani, (QStringList{"Vytvor", "Uloz " + prac.filePath(QLatin1String(c.soubor)), "Zavri"}));
        EXPECT_FALSE(QFileInfo::exists(prac.filePath("trekap.XLS")));
        EXPECT_FALSE(QFileInfo::exists(prac.filePath("TRekap.xlsx")));
        ASSERT_TRUE(p.sesit->Podle("Rekapitulace"));
        EXPECT_EQ(Radek(*p.sesit->Podle("Rekapitulace"), 5, 4).last(), QStringLiteral("2|") + c.plocha);
    }
}

// When no workbook is asked for or none can be written, the run still
// completes its tables; only the spreadsheet's own failures are shown.
TEST(Recapitulation, RunWithoutWorkbook)
{
    const struct {
        const char* nazev;
        std::function<void(ProstrediSesitu&)> nastav;
        bool preruseni;
        QStringList volani;
        QStringList zpravy;
        int radkuRekap;
        // Every case still writes the stand table with stock 500 and all 16 tending rows. The
        // stand row count and the key in "Quib.ini" show whether the run got past the first
        // compartment.
        const char* kodLHC;  // "Quib.ini" A1_LHC_KOD: the run completed
    } pripady[] = {
        {"option off", [](ProstrediSesitu&) { VolbyVypoctu().CBDoExceku = false; }, false, {}, {}, 2, "999"},
        {"aborted at the first stand", {}, true, {}, {}, 1, ""},
        {"the do-nothing office output", [](ProstrediSesitu&) { NastavKancelarskeVystupy(nullptr); }, false, {}, {},
         2, "999"},
        {"the program cannot start", [](ProstrediSesitu& p) { p.sesit->spusti = false; }, false, {"Vytvor"},
         {"Excel nelze spustit"}, 2, "999"},
        {"saving fails", [](ProstrediSesitu& p) { p.sesit->chybaUlozeni = true; }, false, {"Vytvor", "Zavri"},
         {QString::fromUtf8("Soubor nelze uložit")}, 2, "999"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        ProstrediSesitu p([](TOddeleni* odd) { HodnotyPlanuA(odd); },
                          {"ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; DR SM", "ODD 2; DIL a; POR 1; PSK 1; ETAZ 1; DR SM"});
        if (c.nastav)
            c.nastav(p);
        if (c.preruseni)
            p.Spust(std::make_unique<PrerusenyVypocet>());
        else
            p.Spust();
        EXPECT_EQ(p.sesit->volani, c.volani);
        QStringList zpravy;
        for (const QString& m : p.Zpravy())
            zpravy << m.section(QLatin1Char('\n'), 0, 0);
        EXPECT_EQ(p.Zpravy().size(), c.zpravy.size()) << p.Zpravy().join('|').toStdString();
        // Each expected text need only be contained in the message shown at the same position.
        for (int i = 0; i < c.zpravy.size() && i < p.Zpravy().size(); ++i)
            EXPECT_TRUE(p.Zpravy()[i].contains(c.zpravy[i])) << p.Zpravy()[i].toStdString();
        const Tabulky t = NactiTabulky(p);
        EXPECT_EQ(t.rekap.Pocet(), c.radkuRekap);
        EXPECT_EQ(Cislo(t.rekap.Bunka(0, "Zasoba")), 500);
        EXPECT_EQ(t.vych.Pocet(), 16);
        EXPECT_EQ(p.VQuib("A1_LHC_KOD"), QLatin1String(c.kodLHC));
    }
}
