// Every output of a table shows the same totals: the printed form and the
// Word document of tables 0 to 5, read back from the recording printer and
// from the document's cells, after a row was edited in the grid viewer (its
// stored total left behind) and after the total row was deleted.
#include <gtest/gtest.h>

#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "export/ZapisTabulekWord.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/office/WordDocument.h"
#include "reports/LesniCelekSestav.h"
#include "reports/UQuib0.h"
#include "reports/Uquib1.h"
#include "reports/Uquib2.h"
#include "reports/Uquib3.h"
#include "reports/Uquib4.h"
#include "reports/Uquib5.h"

#include "tests/export/TextyVystupu.h"
#include "tests/reports/ComputedUnit.h"

#include <QDir>
#include <QFile>

#include <functional>

namespace {

using Radek = ComputedUnit::Radek;

const QString kPoleTab1 = QStringLiteral(
    "Kateg:A3, Stat:N, Obec:N, Prav_os:N, Fyz_os:N, LesniP:N, Plocha:N, Zasoba:N, Tez_Celk:N, Tez_Mytni:N, "
    "Tez_Predmyt:N, Plo_Prob:N, Plo_Pro_40:N, Plo_Pror:N, Plo_Prob_N:N, Plo_Pro_40_N:N, Plo_Sku_Pro_40N:N, "
    "Plo_Pror_N:N, Plo_Sku_Pror_N:N, Zal_hol:N, Zal_tez:N");
const QString kPoleTab2 = QStringLiteral(
    "Kateg:A1, Vek_st:A3, Zas_Jehl:N, TO_Jehl:N, TV_Jehl:N, Plo_Por_Jehl:N, Plo_Skut_Jehl:N, Zas_List:N, "
    "TO_List:N, TV_List:N, Plo_Por_List:N, Plo_Skut_List:N, Plo_Tez:N, Zakm:N, ZakmSkut:N");
const QString kPoleTab45 = QStringLiteral("Kategorie:A1, %1:A3, Por_Plo:N, Skut_Plo:N, Zas_Jehl:N, Zas_List:N, Zas_Cel:N");

QString PoleTab3()
{
    QString pole = QStringLiteral("CDr:S, Drevina:A30, Holina:N, HolinaSkut:N, Holina_vyb:N");
    for (const char* pripona : {"", "Skut"}) {
        for (int k = 1; k <= 17; ++k)
            pole += QStringLiteral(", VS%1%2:N").arg(k, 2, 10, QLatin1Char('0')).arg(QLatin1String(pripona));
        pole += QStringLiteral(", Celk%1:N").arg(QLatin1String(pripona));
    }
    return pole + QStringLiteral(", Zasoba:N, ZasProc:N, PloProc:N, PloSkutProc:N, Bonita:N, BonitaSkut:N, "
                                 "Plocha_vyb:N, Bonita_vyb:N, Zasoba_vyb:N, ZasProc_vyb:N, PloProc_vyb:N");
}

// The rows of a table without the ones `bezRadku` names.
std::vector<Radek> Bez(std::vector<Radek> radky, const std::function<bool(const Radek&)>& bezRadku)
{
    std::erase_if(radky, bezRadku);
    return radky;
}

bool Je(const Radek& r, const char* pole, const char* hodnota)
{
    const auto it = r.find(QLatin1String(pole));
    return it != r.end() && it->second.toString() == QLatin1String(hodnota);
}

// Table 1 as the computation wrote it, then 32a's stock edited from 2775 to
// 3775: the stored whole unit says 11820, its records add up to 12820. Only
// the whole unit holds the forest land, its 0.45 ha of non-stocked land and
// the stand area, and the state's 0.25 ha of that land. `plocha10`: the
// stand area of category 10, 30 ha as computed.
std::vector<Radek> Tabulka1(double plocha10 = 30)
{
    std::vector<Radek> r;
    const auto radek = [](const char* kod, double stat, double plocha, double zasoba) {
        return Radek{{"Kateg", QLatin1String(kod)}, {"Stat", stat}, {"Plocha", plocha}, {"Zasoba", zasoba}};
    };
    r.push_back(radek("", 0, 0, 0));
    r.push_back(radek("10", 3.5, plocha10, 9045));
    for (const char* kod : {"21a", "21b", "21c", "31a", "31b", "31c"})
        r.push_back(radek(kod, 0, 0, 0));
    r.push_back(radek("32a", 1.25, 10, 3775));
    for (const char* kod : {"32b", "32c", "32d", "32e", "32f", "32g", "32h"})
        r.push_back(radek(kod, 0, 0, 0));
    Radek cel = radek("Cel", 5.0, 40, 11820);
    cel[QStringLiteral("LesniP")] = 40.45;
    r.push_back(cel);
    return r;
}

// Table 2: class 5 of category 1 edited from a stock of 400 to 500; the
// total class of the category and the total page still say 400.
std::vector<Radek> Tabulka2()
{
    const auto radek = [](const char* kat, const char* vek, double zasoba) {
        return Radek{{"Kateg", QLatin1String(kat)}, {"Vek_st", QLatin1String(vek)}, {"Zas_Jehl", zasoba},
                     {"Plo_Por_Jehl", 1.5}, {"Plo_Skut_Jehl", 1.5}};
    };
    return {radek("1", "5", 500), radek("1", "Cel", 400), radek("C", "5", 400), radek("C", "Cel", 400)};
}

// Table 3: fir's area in class 5 edited from 1 to 3 ha; its own total, the
// totals row and the stock of the totals row are the stored ones.
std::vector<Radek> Tabulka3()
{
    return {{{"CDr", 0}, {"Holina", 0.5}},
            {{"CDr", 1}, {"Drevina", "smrk"}, {"VS05", 2.0}, {"Celk", 2.0}, {"VS05Skut", 2.0}, {"CelkSkut", 2.0},
             {"Zasoba", 500}},
            {{"CDr", 5}, {"Drevina", "jedle"}, {"VS05", 3.0}, {"Celk", 1.0}, {"VS05Skut", 3.0}, {"CelkSkut", 1.0},
             {"Zasoba", 350}},
            {{"CDr", 27}, {"Drevina", "Celkem"}, {"VS05", 3.0}, {"Celk", 3.0}, {"VS05Skut", 3.0}, {"CelkSkut", 3.0},
             {"Zasoba", 750}},
            {{"CDr", 99}, {"Drevina", "Norm.pl."}, {"VS05", 4.0}, {"Celk", 4.0}}};
}

// Table 4: the stock of rotation 110 edited from 600 to 700.
std::vector<Radek> Tabulka4()
{
    const auto radek = [](const char* kat, const char* obmyti, double plocha, double zasoba) {
        return Radek{{"Kategorie", QLatin1String(kat)}, {"Obmyti", QLatin1String(obmyti)}, {"Por_Plo", plocha},
                     {"Skut_Plo", plocha}, {"Zas_Jehl", zasoba}, {"Zas_Cel", zasoba}};
    };
    return {radek("1", "100", 2, 500), radek("1", "110", 3, 700), radek(" ", "Cel", 5, 1100)};
}

// Table 5 as the computation writes it (categories 1, 2, 3, C by form, then
// the selection block), then the high forest of category 2 edited from a
// stock of 600 to 700 and the selection forest of category 2 from 30 to 40.
std::vector<Radek> Tabulka5()
{
    std::vector<Radek> r;
    const std::map<std::pair<QString, QString>, double> zasoby = {
        {{"1", "Vys"}, 500},  {{"1", "Cel"}, 500}, {{"2", "Vys"}, 700}, {{"2", "Cel"}, 600},
        {{"C", "Vys"}, 1100}, {{"C", "Cel"}, 1100}, {{"1", "Vyb"}, 300}, {{"2", "Vyb"}, 40},
        {{"C", "Vyb"}, 330}};
    const auto radek = [&](const char* kat, const char* tvar) {
        const auto it = zasoby.find({QLatin1String(kat), QLatin1String(tvar)});
        const double z = it != zasoby.end() ? it->second : 0.0;
        return Radek{{"Kategorie", QLatin1String(kat)}, {"Tvar_Zp", QLatin1String(tvar)}, {"Por_Plo", z / 100},
                     {"Skut_Plo", z / 100}, {"Zas_Jehl", z}, {"Zas_Cel", z}};
    };
    for (const char* kat : {"1", "2", "3", "C"})
        for (const char* tvar : {"Vys", "Niz", "Str", "Cel"})
            r.push_back(radek(kat, tvar));
    for (const char* kat : {"1", "2", "3", "C"})
        r.push_back(radek(kat, "Vyb"));
    return r;
}

class OutputsAgree : public ComputedUnit {
protected:
    lhp::test::ScopedValue<QString> sablony{glo.AdresarProgramu,
                                            dir.MakeDir(QStringLiteral("sablony")) + QLatin1Char('/')};
    lhp::test::ScopedValue<QString> data{glo.AdresarDat, dir.MakeDir(QStringLiteral("PRAZDNA"))};
    lhp::test::ScopedValue<bool> osnova{glo.JeOsnova, false};
    lhp::test::AtScopeExit celek{[this] { glo.LesniCelek.reset(); }};
    TFWordOle w;

    void SetUp() override
    {
        ComputedUnit::SetUp();
        dir.Write(QStringLiteral("PRAZDNA/README.TXT"), QByteArray("x"));
        const QDir zdroje(QStringLiteral(LHP_TEMPLATE_SOURCES));
        for (const QString& jmeno : zdroje.entryList({QStringLiteral("ftab*")}, QDir::Dirs)) {
            QFile telo(zdroje.filePath(jmeno + QStringLiteral("/document.xml")));
            ASSERT_TRUE(telo.open(QIODevice::ReadOnly));
            lhp::office::PackWordTemplate(telo.readAll(), glo.AdresarProgramu + jmeno + QStringLiteral(".docx"));
        }
        for (const char* predpona : {"A1_", "A2_", "A3_", "A4_", "A5_"})
            Spocteno(predpona);
        w.NazevLHC = QStringLiteral("Demo");
        w.PlatnostLHP = QStringLiteral("2021-2030");
    }

    // The texts of a print-all step and of a Word document of the work folder.
    QStringList Tisk(const std::function<void(bool&)>& krok) { return lhp::test::TextyTisku(krok); }
    QStringList Word(const QString& soubor) { return lhp::test::TextyWordu(glo.AdresarPracovni + soubor); }
};

}  // namespace

TEST_F(OutputsAgree, PrintAndWordShowTheTotalsOfTheStoredRows)
{
    struct Pripad {
        const char* nazev;
        const char* soubor;  // the table's work file
        QString pole;
        std::vector<Radek> radky;
        std::function<void(bool&)> tisk;
        std::function<void(TFWordOle&)> word;
        const char* dokument;
        QStringList soucty;    // what the rows add up to: every output shows them
        QStringList ulozene;   // the stored totals: no output shows them
    };
    const auto celkemTab1 = [](const Radek& r) { return Je(r, "Kateg", "Cel"); };
    const auto celkemTab2 = [](const Radek& r) { return Je(r, "Vek_st", "Cel") && Je(r, "Kateg", "1"); };
    const auto celkemTab3 = [](const Radek& r) { return r.at(QStringLiteral("CDr")).toInt() == 27; };
    const auto celkemTab4 = [](const Radek& r) { return Je(r, "Obmyti", "Cel"); };
    const auto celkemTab5 = [](const Radek& r) { return Je(r, "Tvar_Zp", "Cel") && Je(r, "Kategorie", "1"); };
    const QString poleTab4 = kPoleTab45.arg(QStringLiteral("Obmyti"));
    const QString poleTab5 = kPoleTab45.arg(QStringLiteral("Tvar_Zp"));
    const auto tab3 = [](bool& p) { TiskniTab3(false, p); };
    const auto wtab3 = [](TFWordOle& w) { WTab3(w, false); };
    const auto wtab2 = [](TFWordOle& w) { WTab2(w, false); };
    const auto wtab4 = [](TFWordOle& w) { WTab4(w, false); };
    const auto wtab5 = [](TFWordOle& w) { WTab5(w, false); };
    const Pripad pripady[] = {
        {"title page, a record edited", "TABULKA1.DB", kPoleTab1, Tabulka1(), TiskniTab0, WTab0, "Tabulka0.docx",
         {"12820", "40,45", "40,00", "5,00"}, {"11820"}},
        {"title page, a stand area edited", "TABULKA1.DB", kPoleTab1, Tabulka1(31), TiskniTab0, WTab0,
         "Tabulka0.docx", {"41,45", "41,00", "5,00"}, {"40,45", "40,00"}},
        {"title page, the whole unit deleted", "TABULKA1.DB", kPoleTab1, Bez(Tabulka1(), celkemTab1), TiskniTab0,
         WTab0, "Tabulka0.docx", {"12820", "40,00", "4,75"}, {}},
        {"table 1, a record edited", "TABULKA1.DB", kPoleTab1, Tabulka1(), TiskniTab1, WTab1, "Tabulka1.docx",
         {"12820", "3775"}, {"11820"}},
        {"table 1, the whole unit deleted", "TABULKA1.DB", kPoleTab1, Bez(Tabulka1(), celkemTab1), TiskniTab1, WTab1,
         "Tabulka1.docx", {"12820", "40,00"}, {}},
        {"table 2, a class edited", "TABULKA2.DB", kPoleTab2, Tabulka2(), TiskniTab2, wtab2, "Tabulka2.docx",
         {"500"}, {"400"}},
        {"table 2, a category's total deleted", "TABULKA2.DB", kPoleTab2, Bez(Tabulka2(), celkemTab2), TiskniTab2,
         wtab2, "Tabulka2.docx", {"500"}, {"400"}},
        {"table 3, a class edited", "TABULKA3.DB", PoleTab3(), Tabulka3(), tab3, wtab3, "Tabulka3.docx",
         {"3,00", "5,00", "850"}, {"1,00", "750"}},
        {"table 3, the totals row deleted", "TABULKA3.DB", PoleTab3(), Bez(Tabulka3(), celkemTab3), tab3, wtab3,
         "Tabulka3.docx", {"3,00"}, {"1,00"}},
        {"table 4, a rotation edited", "TABULKA4.DB", poleTab4, Tabulka4(), TiskniTab4, wtab4, "Tabulka4.docx",
         {"1200", "5,00"}, {"1100"}},
        {"table 4, the totals row deleted", "TABULKA4.DB", poleTab4, Bez(Tabulka4(), celkemTab4), TiskniTab4, wtab4,
         "Tabulka4.docx", {"700"}, {"1100"}},
        {"table 5, a form edited", "TABULKA5.DB", poleTab5, Tabulka5(), TiskniTab5, wtab5, "Tabulka5.docx",
         {"1200", "340"}, {"1100", "330"}},
        {"table 5, a category's form total deleted", "TABULKA5.DB", poleTab5, Bez(Tabulka5(), celkemTab5),
         TiskniTab5, wtab5, "Tabulka5.docx", {"1200", "340"}, {"1100", "330"}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        Tabulka(QLatin1String(p.soubor), p.pole, p.radky);
        if (QLatin1String(p.soubor) == QLatin1String("TABULKA3.DB"))
            Tabulka(QStringLiteral("TABDETA3.DB"), p.pole, {{{"CDr", 0}}});
        const QStringList tisk = Tisk(p.tisk);
        p.word(w);
        const QStringList word = Word(QLatin1String(p.dokument));
        for (const QString& s : p.soucty) {
            EXPECT_TRUE(tisk.contains(s)) << "print lacks " << s.toStdString();
            EXPECT_TRUE(word.contains(s)) << "Word lacks " << s.toStdString();
        }
        for (const QString& s : p.ulozene) {
            EXPECT_FALSE(tisk.contains(s)) << "print shows " << s.toStdString();
            EXPECT_FALSE(word.contains(s)) << "Word shows " << s.toStdString();
        }
    }
}
