// Stem volume tables: reading the table files, the lookup inside, at the
// edges of and beyond a table, the age variants of fir and pine, and missing
// or degenerate tables.
#include "forest_base/UObjemULT.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

using namespace lhp;

namespace {

constexpr double kPi = std::numbers::pi;

// Lines joined with CR LF, as the tables come from Windows.
QByteArray Radky(std::initializer_list<const char*> lines)
{
    QByteArray out;
    for (const char* l : lines)
        out += QByteArray(l) + "\r\n";
    return out;
}

// A 3 x 3 spruce table: diameters 20, 24, 28 cm; heights 10, 12, 14 m.
const char* const kSM[] = {"\t10\t12\t14", "20\t30\t36\t42", "24\t43\t52\t60", "28\t59\t70\t82"};

class ULTTest : public ::testing::Test {
protected:
    void SetUp() override { puvodni_ = ProgramFolder(); }
    void TearDown() override
    {
        SetProgramFolder(puvodni_);
        UvolniTabulkyULT();
        DrevinyULT.clear();
    }

    // Writes the folder ObjULT with the given files and loads it; the
    // messages shown while loading are kept.
    void Nacti(const std::vector<std::pair<QString, QByteArray>>& soubory)
    {
        for (const auto& [jmeno, obsah] : soubory)
            dir_.Write(QStringLiteral("ObjULT/") + jmeno, obsah);
        SetProgramFolder(dir_.Path());
        ScopedRecordingUI ui;
        NactiTabulkyULT();
        zpravy_ = ui->Messages();
    }

    // The usual fixture: spruce, the fir and pine age variants (2 x 2 tables
    // whose volumes differ by table) and a map entry without a table.
    void NactiZakladni()
    {
        auto dvaKrat = [](int zaklad) {
            return Radky({"\t10\t12", QByteArray("20\t" + QByteArray::number(zaklad) + "\t"
                                                 + QByteArray::number(zaklad + 10))
                                          .constData(),
                          QByteArray("24\t" + QByteArray::number(zaklad + 20) + "\t"
                                     + QByteArray::number(zaklad + 30))
                              .constData()});
        };
        QByteArray sm;
        for (const char* l : kSM)
            sm += QByteArray(l) + "\r\n";
        Nacti({{QStringLiteral("ULT_Dreviny.txt"),
                QByteArray("\xEF\xBB\xBF") + Radky({"SM=SM", "JD=JD", "BO=BO", "XX=NENI"})},
               {QStringLiteral("HT_VV.txt"), Radky({"VV\t10\t12\t14", "SM\t\t600\t700",
                                                    "JD_41\t500\t600\t700", "JD_81\t500\t600\t700",
                                                    "JD_121\t500\t600\t700", "BO_41\t500\t600\t700",
                                                    "BO_81\t500\t600\t700"})},
               {QStringLiteral("HT_SM.txt"), sm},
               {QStringLiteral("HT_JD_41.txt"), dvaKrat(100)},
               {QStringLiteral("HT_JD_81.txt"), dvaKrat(200)},
               {QStringLiteral("HT_JD_121.txt"), dvaKrat(300)},
               {QStringLiteral("HT_BO_41.txt"), dvaKrat(400)},
               {QStringLiteral("HT_BO_81.txt"), dvaKrat(500)}});
    }

    static double Objem(const QString& dr, double D, double H, int vek = 50)
    {
        int32_t stav = 99;
        const double v = ObjemDleULT(dr, vek, stav, D, H);
        EXPECT_EQ(stav, 0) << dr.toStdString() << " " << D << " " << H;
        return v;
    }

    test::TempDir dir_;
    QString puvodni_;
    QStringList zpravy_;
};

TEST_F(ULTTest, LoadsTheListTheAgeRangesAndTheFormHeights)
{
    NactiZakladni();
    EXPECT_TRUE(zpravy_.isEmpty()) << zpravy_.join(QLatin1Char('\n')).toStdString();
    ASSERT_EQ(TabulkyULT.size(), 6u);
    struct Rozsah {
        const char* jmeno;
        int tmin, tmax;
    };
    const Rozsah rozsahy[] = {{"SM", 0, 2147483647}, {"JD_41", 0, 80},    {"JD_81", 81, 120},
                              {"JD_121", 121, 2147483647}, {"BO_41", 0, 80}, {"BO_81", 81, 2147483647}};
    for (size_t i = 0; i < std::size(rozsahy); ++i) {
        EXPECT_EQ(TabulkyULT[i]->drevina, QLatin1String(rozsahy[i].jmeno));
        EXPECT_EQ(TabulkyULT[i]->tmin, rozsahy[i].tmin) << rozsahy[i].jmeno;
        EXPECT_EQ(TabulkyULT[i]->tmax, rozsahy[i].tmax) << rozsahy[i].jmeno;
        EXPECT_EQ(TabulkyULT[i]->fname, QStringLiteral("HT_") + QLatin1String(rozsahy[i].jmeno)
                                            + QStringLiteral(".txt"));
    }
    const TDrevinaULT& sm = *TabulkyULT[0];
    EXPECT_EQ(sm.VytV.v, (std::vector<double>{6.0, 7.0}));
    EXPECT_EQ(sm.VytV.hmin, 12);
    EXPECT_EQ(sm.VytV.hdif, 2);
    EXPECT_EQ(sm.VytV.hmax, 14);
    EXPECT_EQ(sm.VytV.ihmin, 0);
    EXPECT_EQ(sm.VytV.ihmax, 1);
    EXPECT_EQ(sm.dmin, 20);
    EXPECT_EQ(sm.ddif, 4);
    EXPECT_EQ(sm.dmax, 28);
    EXPECT_EQ(sm.dr_hmin, 10);
    EXPECT_EQ(sm.dr_hdif, 2);
    EXPECT_EQ(sm.dr_hmax, 14);
    // The table name matches exactly; the species map ignores case.
    EXPECT_EQ(IndexTabulkyULT(QStringLiteral("SM")), 0);
    EXPECT_EQ(IndexTabulkyULT(QStringLiteral("sm")), -1);
    EXPECT_NEAR(Objem(QStringLiteral("sm"), 24, 12), 0.52, 1e-12);
}

TEST_F(ULTTest, FillingATableMarksEmptyCellsAndTheFilledRange)
{
    TDrevinaULT t;
    t.NaplnTab({"\t10\t12\t14\t16", "  ", "20\t30\t36\t42\t", "24\t\t52\t60\t70", "", "28\t\tx\t\t"});
    ASSERT_EQ(t.Tloustky.size(), 3u);
    EXPECT_EQ(t.Tloustky[0].v, (std::vector<double>{0.30, 0.36, 0.42, -2}));
    EXPECT_EQ(t.Tloustky[0].ihmin, 0);
    EXPECT_EQ(t.Tloustky[0].ihmax, 2);
    EXPECT_EQ(t.Tloustky[0].hmax, 14);
    EXPECT_EQ(t.Tloustky[1].v, (std::vector<double>{-1, 0.52, 0.60, 0.70}));
    EXPECT_EQ(t.Tloustky[1].ihmin, 1);
    EXPECT_EQ(t.Tloustky[1].hmin, 12);
    EXPECT_EQ(t.Tloustky[1].hdif, 2);
    EXPECT_EQ(t.Tloustky[1].ihmax, 3);
    EXPECT_EQ(t.Tloustky[1].hmax, 16);
    // A cell that is no number is filled and reads as 0.
    EXPECT_EQ(t.Tloustky[2].v, (std::vector<double>{-1, 0, -2, -2}));
    EXPECT_EQ(t.dmin, 20);
    EXPECT_EQ(t.ddif, 4);
    EXPECT_EQ(t.dmax, 28);
    EXPECT_EQ(t.dr_hmin, 10);
    EXPECT_EQ(t.dr_hdif, 2);
    EXPECT_EQ(t.dr_hmax, 12);
}

TEST_F(ULTTest, CellQuantityIsVolumeOverDiameterSquaredTimesHeight)
{
    NactiZakladni();
    const TDrevinaULT& sm = *TabulkyULT[0];
    struct Pripad {
        double dd, hh, ocekavano;
    };
    const Pripad pripady[] = {
        {24, 12, 0.52 * 10000 / (24.0 * 24 * 12)},   // on the grid
        {28, 14, 0.82 * 10000 / (28.0 * 28 * 14)},   // last row, last column
        {16, 12, 0.36 * 10000 / (20.0 * 20 * 12)},   // below the first row: its diameter
        {24, 16, 0.60 * 10000 / (24.0 * 24 * 14)},   // above the row's last height
        {24, 8, 0.43 * 10000 / (24.0 * 24 * 10)},    // below its first height
        {32, 12, kPi * 6.0 / 4 / 12},                // beyond the table: form height
        {32, 16, kPi * 7.0 / 4 / 14},                // and beyond the form heights
        {32, 10, kPi * 6.0 / 4 / 12},
    };
    for (const Pripad& p : pripady)
        EXPECT_NEAR(HodnotaBunkyULT(sm, p.dd, p.hh), p.ocekavano, 1e-12) << p.dd << " " << p.hh;
}

TEST_F(ULTTest, VolumeInsideAtTheEdgesAndOutsideTheTable)
{
    NactiZakladni();
    const QString sm = QStringLiteral("SM");
    // Grid points give the tabulated volumes.
    EXPECT_NEAR(Objem(sm, 20, 10), 0.30, 1e-12);
    EXPECT_NEAR(Objem(sm, 24, 12), 0.52, 1e-12);
    EXPECT_NEAR(Objem(sm, 28, 14), 0.82, 1e-12);
    // Inner point: the mean of the four corners' quantities, scaled back.
    const double q = (0.30 / (20.0 * 20 * 10) + 0.36 / (20.0 * 20 * 12) + 0.43 / (24.0 * 24 * 10)
                      + 0.52 / (24.0 * 24 * 12))
                     / 4;
    EXPECT_NEAR(Objem(sm, 22, 11), q * 22 * 22 * 11, 1e-12);
    // Below the first diameter: the first row's volume scaled by (D / dmin)².
    EXPECT_NEAR(Objem(sm, 18, 12), 0.36 * (18.0 / 20) * (18.0 / 20), 1e-12);
    // Above a row's last height: that cell's volume scaled by H / hmax.
    EXPECT_NEAR(Objem(sm, 24, 16), 0.60 * 16 / 14, 1e-12);
    // Far beyond the last diameter: basal area times the form height.
    EXPECT_NEAR(Objem(sm, 40, 12), kPi / 4 * 0.4 * 0.4 * 6.0, 1e-12);
    EXPECT_NEAR(Objem(sm, 40, 16), kPi / 4 * 0.4 * 0.4 * 7.0 * 16 / 14, 1e-12);
    EXPECT_NEAR(Objem(sm, 40, 10), kPi / 4 * 0.4 * 0.4 * 6.0 * 10 / 12, 1e-12);
}

TEST_F(ULTTest, FirAndPineTakeTheTableOfTheAge)
{
    NactiZakladni();
    struct Pripad {
        const char* dr;
        int vek;
        double objem;  // the 2 x 2 table's first cell
    };
    const Pripad pripady[] = {{"JD", 0, 1.0},    {"JD", 80, 1.0},  {"JD", 81, 2.0},  {"JD", 120, 2.0},
                              {"JD", 121, 3.0},  {"JD", -1, 3.0},  {"BO", 80, 4.0},  {"BO", 81, 5.0},
                              {"bo", 200, 5.0},  {"BO", -5, 5.0}};
    for (const Pripad& p : pripady)
        EXPECT_NEAR(Objem(QLatin1String(p.dr), 20, 10, p.vek), p.objem, 1e-12) << p.dr << " " << p.vek;
}

TEST_F(ULTTest, FailedLookupsAnswerZeroWithTheFailureStatus)
{
    NactiZakladni();
    struct Pripad {
        const char* dr;
        double D, H;
    };
    const Pripad pripady[] = {{"DB", 24, 12},  // not in the map
                              {"XX", 24, 12},  // the map names no table
                              {"SM", 0, 12},   {"SM", 24, 0}, {"SM", -3, 12}, {"SM", NAN, 12}};
    for (const Pripad& p : pripady) {
        int32_t stav = 0;
        EXPECT_EQ(ObjemDleULT(QLatin1String(p.dr), 50, stav, p.D, p.H), 0) << p.dr << " " << p.D;
        EXPECT_EQ(stav, -1) << p.dr << " " << p.D << " " << p.H;
    }
}

TEST_F(ULTTest, MissingFolderLeavesNoTablesAndTellsOnce)
{
    SetProgramFolder(dir_.Path());
    ScopedRecordingUI ui;
    NactiTabulkyULT();
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages().first().contains(QStringLiteral("ObjULT")));
    EXPECT_TRUE(TabulkyULT.empty());
    int32_t stav = 0;
    EXPECT_EQ(ObjemDleULT(QStringLiteral("SM"), 50, stav, 24, 12), 0);
    EXPECT_EQ(stav, -1);
}

TEST_F(ULTTest, MissingFilesAreNamedInOneMessageAndTheirTablesStayEmpty)
{
    Nacti({{QStringLiteral("HT_VV.txt"), Radky({"VV\t10\t12", "SM\t600\t700", "JD_41\t600\t700"})},
           {QStringLiteral("HT_SM.txt"), Radky({"\t10\t12", "20\t30\t36", "24\t43\t52"})}});
    ASSERT_EQ(zpravy_.size(), 1);
    EXPECT_TRUE(zpravy_.first().contains(QStringLiteral("ULT_Dreviny.txt")));
    EXPECT_TRUE(zpravy_.first().contains(QStringLiteral("HT_JD_41.txt")));
    EXPECT_FALSE(zpravy_.first().contains(QStringLiteral("HT_SM.txt")));
    EXPECT_EQ(zpravy_.first().count(QStringLiteral("HT_VV.txt")), 0);

    int32_t stav = 0;
    EXPECT_NEAR(ObjemZTabulkyULT(QStringLiteral("SM"), stav, 24, 12), 0.52, 1e-12);
    EXPECT_EQ(stav, 0);
    EXPECT_EQ(ObjemZTabulkyULT(QStringLiteral("JD_41"), stav, 24, 12), 0);
    EXPECT_EQ(stav, -1);
    // Without the map no species finds a table.
    EXPECT_EQ(ObjemDleULT(QStringLiteral("SM"), 50, stav, 24, 12), 0);
    EXPECT_EQ(stav, -1);
}

TEST_F(ULTTest, SingleRowOrColumnTablesInterpolateAlongTheOtherAxis)
{
    Nacti({{QStringLiteral("ULT_Dreviny.txt"), Radky({"R1=R1", "S1=S1", "B1=B1"})},
           {QStringLiteral("HT_VV.txt"), Radky({"VV\t10\t12", "R1\t600\t700", "S1\t\t700", "B1\t600"})},
           {QStringLiteral("HT_R1.txt"), Radky({"\t10\t12", "20\t30\t36"})},
           {QStringLiteral("HT_S1.txt"), Radky({"\t10", "20\t30", "24\t43"})},
           {QStringLiteral("HT_B1.txt"), Radky({"\t10", "20\t30"})}});
    ASSERT_TRUE(zpravy_.isEmpty()) << zpravy_.join(QLatin1Char('\n')).toStdString();

    // One row: along the heights only; other diameters as outside the grid.
    const QString r1 = QStringLiteral("R1");
    EXPECT_NEAR(Objem(r1, 20, 12), 0.36, 1e-12);
    EXPECT_NEAR(Objem(r1, 20, 11), (0.30 / 10 + 0.36 / 12) / 2 * 11, 1e-12);
    EXPECT_NEAR(Objem(r1, 18, 12), 0.36 * 0.81, 1e-12);
    EXPECT_NEAR(Objem(r1, 30, 12), kPi / 4 * 0.09 * 7.0, 1e-12);

    // One column: along the diameters only.
    const QString s1 = QStringLiteral("S1");
    EXPECT_NEAR(Objem(s1, 22, 10),
                (0.30 / (20.0 * 20 * 10) + 0.43 / (24.0 * 24 * 10)) / 2 * 22 * 22 * 10, 1e-12);
    EXPECT_NEAR(Objem(s1, 20, 12), 0.30 * 12 / 10, 1e-12);
    // The form-height line has one value in its last column: no spacing.
    EXPECT_NEAR(Objem(s1, 30, 15), kPi / 4 * 0.09 * 7.0 * 15 / 12, 1e-12);

    // One cell.
    const QString b1 = QStringLiteral("B1");
    EXPECT_NEAR(Objem(b1, 20, 10), 0.30, 1e-12);
    EXPECT_NEAR(Objem(b1, 10, 5), 0.30 * 0.25 * 0.5, 1e-12);
    EXPECT_NEAR(Objem(b1, 40, 10), kPi / 4 * 0.16 * 6.0, 1e-12);
}

}  // namespace
