// The unit header in both stores: which columns a DB98 header reads in an
// older table and with which defaults, the LHO column added to an older
// LHC.DB on writing, and the SQLite header's origin tag.
#include "tests/storage/StoreEnvironment.h"
#include "tests/support/ParadoxFixture.h"

#include "model/E_LesOdd.h"
#include "platform/DatasetFactory.h"
#include "platform/ParadoxFile.h"
#include "platform/Paths.h"
#include "platform/SqlLog.h"
#include "storage/DTBLesVCL.h"
#include "storage/Db98Katalog.h"
#include "storage/UDtb_Les.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>

namespace lhp::test {

namespace {

// A unit whose header fields hold values no store row gives, so that a
// field left unread shows.
Owned<TLHC> PredvyplnenaLHC()
{
    Owned<TLHC> lhc(new TLHC);
    lhc->FETAT_TVYB = 901;
    lhc->FLHP_Z_OD = QStringLiteral("pred");
    lhc->FTEZ_PROC = 902;
    lhc->FLHC_MAX = 903;
    lhc->FLHP_NEZDAR = 904;
    lhc->FLHC_KOD_ID = 905;
    lhc->FLHO = QStringLiteral("?");
    return lhc;
}

// The columns every DB98 header must have, and their values.
const char* const kZakladniPole =
    "ID:I, LHC_KOD:I, LHC_NAZ:A40, LHP_OD:A4, LHP_DO:A4, Puv_Dat:A10, LHC_IND_TV:I, LHC_IND_TO:I, KU_DATUM:D";
QVariantList ZakladniRadek()
{
    return {7, 1234, QStringLiteral("Horní les"), QStringLiteral("2020"), QStringLiteral("2029"),
            QStringLiteral("IS 98"), 11, 12, QDate(2021, 3, 5)};
}

}  // namespace

// Which fields a DB98 header fills, by the columns its table has and what
// they hold.
TEST(UnitHeader, Db98ReadsWhatTheTableHasWithItsDefaults)
{
    struct Pripad {
        const char* nazev;
        QString dalsiPole;        // columns after the required ones; "" with the whole layout
        QVariantList dalsiHodnoty;
        QVariantMap lhc;          // the row in the whole layout
        std::function<void(TLHC&)> over;
    };
    const Pripad pripady[] = {
        {"Puv_Dat 0", {}, {}, {{"Puv_Dat", "0"}},
         [](TLHC& l) { EXPECT_EQ(l.FPUVOD_DAT, QStringLiteral("DEZ 98")); }},
        {"Puv_Dat empty", {}, {}, {{"Puv_Dat", ""}},
         [](TLHC& l) { EXPECT_EQ(l.FPUVOD_DAT, QStringLiteral("DEZ 98")); }},
        {"Puv_Dat IS 98", {}, {}, {{"Puv_Dat", "IS 98"}},
         [](TLHC& l) { EXPECT_EQ(l.FPUVOD_DAT, QStringLiteral("IS 98")); }},
        {"MVYCH_DO40 to millionths", {}, {}, {{"MVYCH_DO40", 0.1234567}},
         [](TLHC& l) { EXPECT_DOUBLE_EQ(l.FMVYCH_DO40, 0.123457); }},
        {"whole layout", {}, {},
         {{"ID", 3}, {"LHC_KOD", 555}, {"ETAT_TVYB", 40}, {"LHP_Z_OD", "2010"}, {"LHC_MAX", 70}, {"LHO", "A"},
          {"LHP_LIC", "L1"}, {"LHP_NEZDAR", 5}, {"LHC_KOD_ID", 6}, {"KU_DATUM", QDate(2021, 3, 5)}},
         [](TLHC& l) {
             EXPECT_EQ(l.GetRId(), 3);
             EXPECT_EQ(l.FLHC_KOD, 555);
             EXPECT_EQ(l.FETAT_TVYB, 40);
             EXPECT_EQ(l.FLHP_Z_OD, QStringLiteral("2010"));
             EXPECT_EQ(l.FLHC_MAX, 70);
             EXPECT_EQ(l.FLHO, QStringLiteral("A"));
             EXPECT_EQ(l.FLHP_LIC, QStringLiteral("L1"));
             EXPECT_EQ(l.FKU_DATUM, QStringLiteral("5.3.2021"));
             // Never read.
             EXPECT_EQ(l.FLHP_NEZDAR, 904);
             EXPECT_EQ(l.FLHC_KOD_ID, 905);
         }},
        {"no LHO column", "ETAT_TO:I", {1}, {},
         [](TLHC& l) { EXPECT_EQ(l.FLHO, QStringLiteral("N")); }},
        {"LHO ' a'", "LHO:A2", {" a"}, {}, [](TLHC& l) { EXPECT_EQ(l.FLHO, QStringLiteral("A")); }},
        {"LHO X", "LHO:A2", {"X"}, {}, [](TLHC& l) { EXPECT_EQ(l.FLHO, QStringLiteral("N")); }},
        {"no ETAT_TVYB",
         "ETAT_TO:I, ETAT_TV:I, ETAT:I, LHP_Z_OD:A4, TEZ_PROC:I, LHC_MAX:I, LHP_LIC:A20, MVYCH_DO40:N",
         {100, 200, 300, "2011", 9, 99, "L-5", 2.5},
         {},
         [](TLHC& l) {
             EXPECT_EQ(l.FETAT_TO, 100);
             EXPECT_EQ(l.FETAT_TV, 200);
             EXPECT_EQ(l.FETAT, 300);
             // The rest of the group stays as it was.
             EXPECT_EQ(l.FETAT_TVYB, 901);
             EXPECT_EQ(l.FLHP_Z_OD, QStringLiteral("pred"));
             EXPECT_EQ(l.FTEZ_PROC, 902);
             EXPECT_EQ(l.FLHC_MAX, 903);
             // The columns after the group are read.
             EXPECT_EQ(l.FLHP_LIC, QStringLiteral("L-5"));
             EXPECT_DOUBLE_EQ(l.FMVYCH_DO40, 2.5);
             EXPECT_EQ(l.FLHO, QStringLiteral("N"));
             EXPECT_EQ(l.FPUVOD_DAT, QStringLiteral("IS 98"));
             EXPECT_EQ(l.FLHC_IND_TO, 12);
             EXPECT_EQ(l.FKU_DATUM, QStringLiteral("5.3.2021"));
         }},
    };
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.nazev);
        fixtures::StoreDescription d;
        d.lhc = c.lhc;
        Db98Prostredi p(d);
        if (!c.dalsiPole.isEmpty()) {
            const QString soubor = ResolveCase(p.Env().data + QStringLiteral("/LHC.DB"));
            QVariantList radek = ZakladniRadek();
            radek << c.dalsiHodnoty;
            WriteParadoxFixture(soubor, {QLatin1String(kZakladniPole) + QStringLiteral(", ") + c.dalsiPole, 0, 1250,
                                         QString(), {radek}});
        }
        TOvr98& m = p.Vytvor();
        m.TB_LHC->First();
        Owned<TLHC> lhc = PredvyplnenaLHC();
        NactiLHC_DB98(lhc.get(), m);
        c.over(*lhc);
        EXPECT_TRUE(p.Ui().Messages().isEmpty()) << p.Ui().Messages().join('|').toStdString();
    }
}

// Writing into an LHC.DB without LHO: the column is added on a working copy
// in the program folder and the value stored; when the statement fails,
// the message is shown and the rest of the header is written all the same.
TEST(UnitHeader, Db98WritingAddsLhoToAnOlderTable)
{
    for (const bool alterSelze : {false, true}) {
        SCOPED_TRACE(alterSelze);
        Db98Prostredi p;
        const QString soubor = ResolveCase(p.Env().data + QStringLiteral("/LHC.DB"));
        ParadoxHeader h;
        for (const FieldDef& f : db98::PoleTabulky(*db98::NajdiTabulku(QStringLiteral("LHC.DB")), 0))
            if (f.Name != QLatin1String("LHO"))
                h.fields.push_back(f);
        h.codepage = 1250;
        std::vector<QVariant> radek(h.fields.size());
        radek[0] = 1;
        WriteParadoxFile(soubor, h, QString(), {&radek});

        TOvr98& m = p.Vytvor();
        m.TB_LHC->First();
        Owned<TLHC> lhc(new TLHC);
        NactiLHC_DB98(lhc.get(), m);
        lhc->FLHC_NAZ = QStringLiteral("Dolní les");
        lhc->FKU_DATUM = QStringLiteral("7.4.2022");
        lhc->FLHC_KOD_ID = 42;
        lhc->SetLHO(QStringLiteral("A"));
        const QString kopie = p.Env().program + QStringLiteral("/LHC.db");
        if (alterSelze) {
            ASSERT_TRUE(QDir().mkpath(kopie + QStringLiteral(".new")));  // the rewrite cannot put its file there
        }

        StatementLog().Clear();
        StatementLog().SetEnabled(true);
        UlozLHC_DB98(lhc.get(), m);
        StatementLog().SetEnabled(false);
        if (alterSelze)
            QDir(kopie + QStringLiteral(".new")).removeRecursively();

        EXPECT_EQ(StatementLog().Texts(), QStringList({QStringLiteral("ALTER TABLE '") + kopie
                                                       + QStringLiteral("' ADD LHO CHAR(1)")}));
        EXPECT_EQ(p.Ui().Messages(), alterSelze ? QStringList({QString::fromUtf8("Nejde přidat LHO do tabulky LHC")})
                                                : QStringList());
        EXPECT_EQ(QDir(p.Env().program).entryList({QStringLiteral("LHC.*")}, QDir::Files), QStringList());

        // What the data folder now holds.
        auto t = NewTable(soubor);
        t->Open();
        ASSERT_EQ(t->RecordCount(), 1);
        EXPECT_EQ(t->FieldByName(QStringLiteral("LHC_NAZ")).AsString(), QStringLiteral("Dolní les"));
        EXPECT_EQ(t->FieldByName(QStringLiteral("KU_DATUM")).AsString(), QStringLiteral("7.4.2022"));
        EXPECT_EQ(t->FieldByName(QStringLiteral("LHC_KOD_ID")).AsInteger(), 42);
        if (alterSelze) {
            EXPECT_EQ(t->FindField(QStringLiteral("LHO")), nullptr);
        } else {
            ASSERT_NE(t->FindField(QStringLiteral("LHO")), nullptr);
            EXPECT_EQ(t->FieldByName(QStringLiteral("LHO")).AsString(), QStringLiteral("A"));
        }
        t->Close();
        const ParadoxRaw raw = ReadParadoxRaw(soubor);
        const qsizetype lho = raw.fieldNames.indexOf(QStringLiteral("LHO"));
        EXPECT_EQ(lho < 0 ? 0 : raw.fieldLengths[size_t(lho)], alterSelze ? 0 : 1);
    }
}

// The SQLite header always tags its origin "LITE" and reads LHO through the
// unit's setter.
TEST(UnitHeader, SqliteTagsItsOriginLite)
{
    struct Pripad {
        const char* puvod;
        const char* lho;
        const char* ocekavaneLho;
    };
    const Pripad pripady[] = {{"IS 98", "a", "A"}, {"", "X", "N"}, {"0", "", "N"}};
    for (const Pripad& c : pripady) {
        SCOPED_TRACE(c.puvod);
        fixtures::StoreDescription d;
        d.lhc = {{"ID", 4}, {"LHC_KOD", 321}, {"LHC_NAZ", "Lesy"}, {"Puv_Dat", c.puvod}, {"LHO", c.lho},
                 {"ETAT_TVYB", 17}, {"MVYCH_DO40", 1.0000004}};
        LiteProstredi p(d);
        TFOVR98VCL& m = p.Vytvor();
        m.FD_LHC->First();
        Owned<TLHC> lhc = PredvyplnenaLHC();
        NactiLHC_DB98VCL(lhc.get(), m);
        EXPECT_EQ(lhc->FPUVOD_DAT, QStringLiteral("LITE"));
        EXPECT_EQ(lhc->FLHO, QLatin1String(c.ocekavaneLho));
        EXPECT_EQ(lhc->GetRId(), 4);
        EXPECT_EQ(lhc->FLHC_KOD, 321);
        EXPECT_EQ(lhc->FETAT_TVYB, 17);
        EXPECT_DOUBLE_EQ(lhc->FMVYCH_DO40, 1.0);
    }
}

}  // namespace lhp::test
