// Units computed as they are, nothing edited: every total that the printed
// tables 0 to 5 (the print-all steps) and their Word documents (of the stand
// and of the actual area) show is the total record the computation stored.
// The units: the demo's DB98 store and its SQLite twin, and the demo with
// its stands, and so its non-stocked and other land, split among the owner
// kinds, as both stores.
#include "app/Formulare.h"
#include "app/Uquibglo.h"
#include "app/VypocetCelku.h"
#include "export/UWordOle.h"
#include "export/ZapisTabulekWord.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/office/WordDocument.h"
#include "platform/canvas/RecordingCanvas.h"
#include "reports/UQuib0.h"
#include "reports/Uquib1.h"
#include "reports/Uquib2.h"
#include "reports/Uquib3.h"
#include "reports/Uquib4.h"
#include "reports/Uquib5.h"
#include "tools/compute-unit/UkazkovyCelek.h"

#include "tests/app/UlozeneNastaveni.h"
#include "tests/export/TextyVystupu.h"
#include "tests/storage/StoreEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

#include <cmath>
#include <functional>
#include <map>

using lhp::test::ProstrediUloziste;

namespace {

// The demo's DB98 store and its SQLite twin as the build wrote them, and
// a description written as either store, under `koren`.
lhp::fixtures::StoreEnvironment KopieDb98(const QString& koren, const lhp::fixtures::StoreDescription&)
{
    return lhp::test::KopieStoreUkazky(QStringLiteral(LHP_DEMO_DIR "/db98"), koren);
}

lhp::fixtures::StoreEnvironment KopieSqlite(const QString& koren, const lhp::fixtures::StoreDescription&)
{
    return lhp::test::KopieStoreUkazky(QStringLiteral(LHP_DEMO_DIR "/sqlite"), koren);
}

lhp::fixtures::StoreEnvironment PopisDb98(const QString& koren, const lhp::fixtures::StoreDescription& d)
{
    return lhp::demo::ZapisPopis(QStringLiteral(LHP_DEMO_SOURCES), koren, d, false);
}

lhp::fixtures::StoreEnvironment PopisSqlite(const QString& koren, const lhp::fixtures::StoreDescription& d)
{
    return lhp::demo::ZapisPopis(QStringLiteral(LHP_DEMO_SOURCES), koren, d, true);
}

// The demo with its stands owned in turn by the state, a municipality, a
// natural person and a legal person (owner kinds 1, 4, 7, 3), and their
// non-stocked and other land with them: the non-stocked land and the other
// land fall to different kinds.
lhp::fixtures::StoreDescription DemoVlastnici()
{
    lhp::fixtures::StoreDescription d = lhp::demo::NactiPopis(QStringLiteral(LHP_DEMO_SOURCES));
    constexpr int kDruhy[] = {1, 4, 7, 3};
    int porost = 0;
    const auto projdi = [&porost, &kDruhy](auto& sam, std::vector<lhp::fixtures::PlanRow>& radky, int druh) -> void {
        for (lhp::fixtures::PlanRow& r : radky) {
            int muj = druh;
            if (r.tabulka == QLatin1String("POROST.DB"))
                muj = kDruhy[porost++ % 4];
            if (muj && r.hodnoty.contains(QStringLiteral("MAJ_DRUH")))
                r.hodnoty[QStringLiteral("MAJ_DRUH")] = muj;
            sam(sam, r.deti, muj);
        }
    };
    projdi(projdi, d.strom, 0);
    return d;
}

// The decimal places an output shows a figure with, written as the outputs
// write them (a decimal comma, no grouping).
QString Cislo(double v, int desetin)
{
    return QString::number(v, 'f', desetin).replace(QLatin1Char('.'), QLatin1Char(','));
}

// A column of a total record and the decimals it is shown with; a figure
// that adds two columns names the second too.
struct Sloupec {
    QByteArray jmeno;
    int desetin;
    QByteArray druhy = {};
};

// The total records of a work table and the columns its outputs show.
struct Soucty {
    const char* tabulka;
    std::function<bool(lhp::Dataset&)> jeSoucet;
    std::vector<Sloupec> sloupce;      // shown in print and in the stand-area document
    std::vector<Sloupec> skutecne;     // shown in the actual-area document only
    QString tisk;                      // the print-all step ("tab3" and so on)
    QStringList dokumenty;             // of the stand area, then of the actual area
};

QString Text(lhp::Dataset& t, const char* pole)
{
    return t.FieldByName(QLatin1String(pole)).AsString().trimmed();
}

double Hodnota(lhp::Dataset& t, const char* pole)
{
    return t.FieldByName(QLatin1String(pole)).AsFloat();
}

// Every figure above 0 of the total records, as shown.
QStringList Ocekavane(const QString& soubor, const Soucty& s, const std::vector<Sloupec>& sloupce)
{
    QStringList o;
    std::unique_ptr<lhp::Dataset> t = lhp::NewTable(soubor);
    t->Open();
    for (t->First(); !t->Eof(); t->Next()) {
        if (!s.jeSoucet(*t))
            continue;
        for (const Sloupec& c : sloupce)
            if (const double v = Hodnota(*t, c.jmeno.constData()) + (c.druhy.isEmpty() ? 0.0 : Hodnota(*t, c.druhy.constData()));
                std::round(v * std::pow(10, c.desetin)) > 0)
                o << Cislo(v, c.desetin);
    }
    t->Close();
    return o;
}

std::vector<Sloupec> Tridy(const char* pripona)
{
    std::vector<Sloupec> s;
    for (int k = 1; k <= 17; ++k)
        s.push_back({QStringLiteral("VS%1%2").arg(k, 2, 10, QLatin1Char('0')).arg(QLatin1String(pripona)).toLatin1(), 2});
    return s;
}

class StoredTotals : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    std::shared_ptr<lhp::RecordingPagePictureFactory> obrazky = std::make_shared<lhp::RecordingPagePictureFactory>();

    void TearDown() override
    {
        ZavriVsechnyFormulare();
        lhp::SetPrinter(nullptr);
        lhp::SetPagePictureFactory(nullptr);
    }

    // The texts of a print-all step and of a Word document of the work folder.
    QStringList Tisk(const std::function<void(bool&)>& krok) { return lhp::test::TextyTisku(krok); }
    QStringList Word(const QString& soubor) { return lhp::test::TextyWordu(glo.AdresarPracovni + soubor); }
};

}  // namespace

TEST_F(StoredTotals, EveryOutputShowsTheStoredTotalsOfAnUneditedComputation)
{
    const auto kategorieCel = [](lhp::Dataset& t) { return Text(t, "Kateg") == QLatin1String("Cel"); };
    const auto tab2 = [](lhp::Dataset& t) {
        return Text(t, "Vek_st") == QLatin1String("Cel") || Text(t, "Kateg") == QLatin1String("C");
    };
    const auto tab3 = [](lhp::Dataset& t) {
        const int c = t.FieldByName(QStringLiteral("CDr")).AsInteger();
        return c == 27 || c == 100;
    };
    const auto tab4 = [](lhp::Dataset& t) { return Text(t, "Obmyti") == QLatin1String("Cel"); };
    const auto tab5 = [](lhp::Dataset& t) {
        return Text(t, "Kategorie") == QLatin1String("C") || Text(t, "Tvar_Zp") == QLatin1String("Cel");
    };
    std::vector<Sloupec> tridy = Tridy("");
    tridy.push_back({"Celk", 2});
    tridy.push_back({"Zasoba", 0});
    std::vector<Sloupec> tridySkut = Tridy("Skut");
    tridySkut.push_back({"CelkSkut", 2});
    const std::vector<Sloupec> tab45 = {{"Por_Plo", 2}, {"Zas_Jehl", 0}, {"Zas_List", 0}, {"Zas_Cel", 0}};
    const std::vector<Sloupec> tab45Skut = {{"Skut_Plo", 2}, {"Zas_Jehl", 0}, {"Zas_List", 0}, {"Zas_Cel", 0}};
    const Soucty tabulky[] = {
        // The title page: the whole unit's record, every figure it shows.
        {"TABULKA1.DB",
         kategorieCel,
         {{"Stat", 2}, {"Obec", 2}, {"Prav_os", 2}, {"Fyz_os", 2}, {"LesniP", 2}, {"Plocha", 2}, {"Zasoba", 0},
          {"Plo_Sku_Pro_40N", 2, "Plo_Sku_Pror_N"}, {"Plo_Pror", 2}, {"Zal_hol", 2, "Zal_tez"}},
         {},
         "tab0",
         {"Tabulka0.docx"}},
        {"TABULKA1.DB",
         kategorieCel,
         {{"Plocha", 2}, {"Zasoba", 0}, {"Tez_Celk", 0}, {"Tez_Mytni", 0}, {"Tez_Predmyt", 0}, {"Plo_Prob", 2},
          {"Plo_Pro_40_N", 2}, {"Plo_Pror", 2}, {"Zal_hol", 2}, {"Zal_tez", 2}},
         {},
         "tab1",
         {"Tabulka1.docx"}},
        {"TABULKA2.DB",
         tab2,
         {{"Zas_Jehl", 0}, {"TO_Jehl", 0}, {"TV_Jehl", 0}, {"Plo_Por_Jehl", 2}, {"Zas_List", 0}, {"TO_List", 0},
          {"TV_List", 0}, {"Plo_Por_List", 2}, {"Plo_Tez", 2}, {"Zakm", 2}},
         {{"Plo_Skut_Jehl", 2}, {"Plo_Skut_List", 2}, {"ZakmSkut", 2}},
         "tab2",
         {"Tabulka2.docx", "Tabulka2sk.docx"}},
        {"TABULKA3.DB", tab3, tridy, tridySkut, "tab3", {"Tabulka3.docx", "Tabulka3sk.docx"}},
        {"TABDETA3.DB", tab3, tridy, {}, "tab3detail", {}},
        {"TABULKA4.DB", tab4, tab45, tab45Skut, "tab4", {"Tabulka4.docx", "Tabulka4sk.docx"}},
        {"TABULKA5.DB", tab5, tab45, tab45Skut, "tab5", {"Tabulka5.docx", "Tabulka5sk.docx"}},
    };
    const std::map<QString, std::function<void(bool&)>> tisky = {
        {"tab0", TiskniTab0},
        {"tab1", TiskniTab1},
        {"tab2", TiskniTab2},
        {"tab3", [](bool& p) { TiskniTab3(false, p); }},
        {"tab3detail", [](bool& p) { TiskniTab3(true, p); }},
        {"tab4", TiskniTab4},
        {"tab5", TiskniTab5},
    };

    const lhp::fixtures::StoreDescription vlastnici = DemoVlastnici();
    const struct {
        const char* nazev;
        lhp::fixtures::StoreDescription popis;
        ProstrediUloziste::Zapis zapis;
    } celky[] = {
        {"demo, DB98 store", {}, &KopieDb98},
        {"demo, SQLite twin", {}, &KopieSqlite},
        {"every owner kind, DB98 store", vlastnici, &PopisDb98},
        {"every owner kind, SQLite twin", vlastnici, &PopisSqlite},
    };
    for (const auto& c : celky) {
        SCOPED_TRACE(c.nazev);
        ProstrediUloziste env(c.popis, c.zapis);
        lhp::test::UlozeneNastaveni nastaveni;
        const TNacteniCelku n = NactiCelek(env.Env().data);
        ASSERT_TRUE(n.ok) << n.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
        const TVypocetCelku v = SpoctiCelek();
        ASSERT_TRUE(v.ok) << v.chyba.toStdString() << env.Ui().Messages().join('|').toStdString();
        InstalujRegistrFormularu();
        lhp::SetPagePictureFactory(obrazky);

        // The unit has land outside its stands, split among owners.
        {
            std::unique_ptr<lhp::Dataset> t = lhp::NewTable(glo.AdresarPracovni + QStringLiteral("TABULKA1.DB"));
            t->Open();
            double lesni = 0, plocha = 0;
            int vlastniku = 0;
            for (t->First(); !t->Eof(); t->Next())
                if (Text(*t, "Kateg") == QLatin1String("Cel")) {
                    lesni = Hodnota(*t, "LesniP");
                    plocha = Hodnota(*t, "Plocha");
                    for (const char* p : {"Stat", "Obec", "Prav_os", "Fyz_os"})
                        vlastniku += Hodnota(*t, p) > 0;
                }
            t->Close();
            EXPECT_GT(lesni, plocha + 0.1);
            EXPECT_GE(vlastniku, c.popis.strom.empty() ? 1 : 4);
        }

        const QDir zdroje(QStringLiteral(LHP_TEMPLATE_SOURCES));
        for (const QString& jmeno : zdroje.entryList({QStringLiteral("ftab*")}, QDir::Dirs)) {
            QFile telo(zdroje.filePath(jmeno + QStringLiteral("/document.xml")));
            ASSERT_TRUE(telo.open(QIODevice::ReadOnly));
            lhp::office::PackWordTemplate(telo.readAll(), glo.AdresarProgramu + jmeno + QStringLiteral(".docx"));
        }
        TFWordOle w;
        w.NazevLHC = glo.NazevLHC;
        w.PlatnostLHP = glo.RokOd + QLatin1Char('-') + glo.RokDo;
        WTab0(w);
        WTab1(w);
        for (const bool skut : {false, true}) {
            WTab2(w, skut);
            WTab3(w, skut);
            WTab4(w, skut);
            WTab5(w, skut);
        }

        for (const Soucty& s : tabulky) {
            SCOPED_TRACE(s.tisk.toStdString());
            const QString soubor = glo.AdresarPracovni + QLatin1String(s.tabulka);
            const QStringList ocekavane = Ocekavane(soubor, s, s.sloupce);
            EXPECT_FALSE(ocekavane.isEmpty());
            const QStringList tisk = Tisk(tisky.at(s.tisk));
            for (const QString& o : ocekavane)
                EXPECT_TRUE(tisk.contains(o)) << "print lacks " << o.toStdString();
            for (qsizetype i = 0; i < s.dokumenty.size(); ++i) {
                const QStringList word = Word(s.dokumenty[i]);
                const QStringList skutecne = i == 0 ? ocekavane : Ocekavane(soubor, s, s.skutecne);
                for (const QString& o : skutecne)
                    EXPECT_TRUE(word.contains(o)) << s.dokumenty[i].toStdString() << " lacks " << o.toStdString();
            }
        }
        ZavriVsechnyFormulare();
        lhp::SetPagePictureFactory(nullptr);
    }
}
