// The grid viewers of table 6, of the tending list and of the special
// reports: which rows each page shows, captions, openers with and without
// their gate, edits reaching the work tables, and the data form of
// table 6.
#include "reports/MrizkaDat.h"
#include "reports/ProhlizecZalozek.h"
#include "reports/Umeldred.h"
#include "reports/Umeldrev.h"
#include "reports/Uquib6.h"
#include "reports/Uquib6d.h"
#include "reports/Utvychod.h"

#include "platform/DatasetFactory.h"

#include "tests/reports/Tables45Fixture.h"

#include <QFile>

#include <functional>

namespace {

const char* const kHolina =
    "Odd:I, Dil:A1, Por:A1, Skup:A12, Zp_zal:I, PlochZal:N, Drev:A4, Procento:I, PlochDrev:N, LHC_KOD:I, "
    "LHC_NAZ:A80, Platnost:A12, StareOzn:A30";
const char* const kZalDre =
    "DREV:A4, PlochHol:N, PlochVyl:N, PlochTez:N, PlochCel:N, LHC_NAZ:A80, LHC_KOD:I, Platnost:A12, Jehl:L, Kod:I, "
    "ProcPloHol:N, ProcPloVyl:N, ProcPloTez:N, ProcPloCel:N";
const char* const kVychova =
    "POddel:A3, Dilec:A1, Porost:A1, PorSk:A15, Etaz:A3, PloPor:N, Prorez:N, Probir:N, Naleh:S, PocZas:S, StareOzn:A30";
const char* const kMelDr = "OKRES:I, LHC_KOD:I, Odd:I, Dil:A1, Por:A1, Skup:A15, Etaz:A3, Poznamka:A100";
const char* const kDuvTO = "Okres:I, Odd:I, Dil:A1, Por:A1, Skup:A12, DuvTO:I, PlochTO:N, Poznamka:A100";
const char* const kTab6 = "Nazev:A20, Kod:I, Porostni:N, Bezlesi:N, Jine_poz:N, Porostni_v:N, Bezlesi_v:N, Jine_poz_v:N";

QVariantList Holina(int druh)
{
    return {1, "a", "1", "1a", druh, 0.5 * druh, "SM", 100, 0.5 * druh, 999, "Test", "2021-2030", ""};
}

// The texts of one column of a page, in the order shown.
QStringList Sloupec(const TProhlizecZalozek::TStranka& s, const QString& pole)
{
    TMrizkaDat m(*s.Data, TProhlizecZalozek::SloupceStranky(s));
    int c = -1;
    for (int i = 0; i < m.columnCount(); ++i)
        if (m.Sloupec(i).FieldName == pole)
            c = i;
    QStringList out;
    for (int r = 0; r < m.rowCount(); ++r)
        out << m.Text(r, c);
    return out;
}

class Viewers : public Tables45Unit {};

}  // namespace

// The afforestation viewer: five pages, "Vše" selected; clearings are the
// kinds 1 and 4, beating up 2, after felling 3 and 5, a kind 6 row only on
// "Vše"; the species page is ordered by the species code with shares to
// one decimal. Opening it again keeps one window and one caption.
TEST_F(Viewers, AfforestationPages)
{
    Tabulka("TBHolina.DB", kHolina, {Holina(1), Holina(2), Holina(3), Holina(4), Holina(5), Holina(6)});
    Tabulka("TBZalDre.DB", kZalDre,
            {{"SM", 1.0, 0.0, 0.0, 1.0, "Test", 999, "", true, 20, 66.67, 0.0, 0.0, 40.0},
             {"BK", 0.5, 0.0, 0.0, 0.5, "Test", 999, "", false, 5, 33.33, 0.0, 0.0, 20.0}});
    glo.VypLHC_NAZ = QStringLiteral("Test");
    ZobrazHolina();
    ASSERT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
    auto* f = NajdiFormular<TProhlizecZalozek>(QStringLiteral("TFHolina"));
    ASSERT_NE(f, nullptr);
    EXPECT_TRUE(f->Visible());
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Zalesnění - Test"));
    ASSERT_EQ(f->Stranky.size(), 5u);
    EXPECT_EQ(f->Stranky[size_t(f->AktivniStranka)].Nazev, QString::fromUtf8("Vše"));

    const struct {
        const char* stranka;
        QStringList druhy;
    } stranky[] = {
        {"Holina", {"1", "4"}},
        {"Vylepšení", {"2"}},
        {"Z těžby", {"3", "5"}},
        {"Vše", {"1", "2", "3", "4", "5", "6"}},
    };
    for (size_t i = 0; i < 4; ++i) {
        SCOPED_TRACE(stranky[i].stranka);
        EXPECT_EQ(f->Stranky[i].Nazev, QString::fromUtf8(stranky[i].stranka));
        EXPECT_EQ(Sloupec(f->Stranky[i], QStringLiteral("Zp_zal")), stranky[i].druhy);
    }
    EXPECT_EQ(Sloupec(f->Stranky[0], QStringLiteral("PlochZal")), QStringList({"0,50", "2,00"}));
    EXPECT_EQ(f->Stranky[4].Nazev, QString::fromUtf8("Po dřevinách"));
    EXPECT_EQ(Sloupec(f->Stranky[4], QStringLiteral("DREV")), QStringList({"BK", "SM"}));
    EXPECT_EQ(Sloupec(f->Stranky[4], QStringLiteral("ProcPloHol")), QStringList({"33,3", "66,7"}));

    ZobrazHolina();
    int oken = 0;
    for (TFormular* o : OtevreneFormulare())
        oken += o->ClassName() == QLatin1String("TFHolina");
    EXPECT_EQ(oken, 1);
    EXPECT_EQ(f->Caption(), QString::fromUtf8("Zalesnění - Test"));

    f->Close();
    TFMelDrev& d = FMelDrev();
    for (lhp::Dataset* ds : {d.Tb_Holina.get(), d.Q_holina.get(), d.Q_Vylep.get(), d.Q_ZTezb.get(), d.Q_ZalDrev.get()})
        EXPECT_FALSE(ds->Active());
}

// The special viewers run no gate: they open whenever their table exists,
// also for a unit other than the loaded one, with whatever computed-unit
// name is known (empty before any gate); without the table, the notice.
TEST_F(Viewers, SpecialViewersNeedOnlyTheirTable)
{
    Vypocteno(false);
    const struct {
        const char* nazev;
        std::function<void()> otevri;
        const char* soubor;
        const char* pole;
        QVariantList radek;
        const char* trida;
        const char* titulek;
    } pripady[] = {
        {"ameliorating species", ZobrazMelDrevD, "TBMelDr1.DB", kMelDr, {1, 999, 1, "a", "1", "1a", "1", ""},
         "TFMelDrevD", "Zastoupení melioračních dřevin"},
        {"placed felling", ZobrazDuvTez, "TBDuvTO.DB", kDuvTO, {1, 1, "a", "1", "1a", 3, 0.5, ""}, "TFDuvTez",
         "Mimořádné těžby"},
        {"with unplaced felling", ZobrazDuvTezN, "TBDuvTO_N.DB", kDuvTO, {1, 1, "a", "1", "1a", 3, 0.5, ""},
         "TFDuvTez_N", "Mimořádné těžby"},
        {"afforestation", ZobrazHolina, "TBHolina.DB", kHolina, Holina(1), "TFHolina", "Zalesnění"},
        {"phenotype classes", ZobrazGenKlas, "TBGenKl.DB", "Odd:I, Drev:A4, GenKl:A1", {1, "SM", "A"}, "TFGenKlas",
         "Genetická klasifikace"},
    };
    const QString hlaska = QString::fromUtf8("Dosud nebyl proveden výpočet !!!");
    // The species table of the afforestation viewer.
    Tabulka("TBZalDre.DB", kZalDre, {});
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        p.otevri();
        EXPECT_EQ(ui->Messages(), QStringList{hlaska});
        EXPECT_EQ(NajdiFormular(QLatin1String(p.trida)), nullptr);
        ui->Clear();

        Tabulka(p.soubor, p.pole, {p.radek});
        p.otevri();
        EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('|')).toStdString();
        auto* f = NajdiFormular<TProhlizecZalozek>(QLatin1String(p.trida));
        ASSERT_NE(f, nullptr);
        EXPECT_EQ(f->Caption(), QString::fromUtf8(p.titulek) + QStringLiteral(" - "));
        ASSERT_FALSE(f->Stranky.empty());
        TMrizkaDat m(*f->Stranky[0].Data, TProhlizecZalozek::SloupceStranky(f->Stranky[0]));
        EXPECT_EQ(m.rowCount(), 1);
        f->Close();
    }
    // The phenotype table has no column list: every column shows.
    ZobrazGenKlas();
    auto* g = NajdiFormular<TProhlizecZalozek>(QStringLiteral("TFGenKlas"));
    ASSERT_NE(g, nullptr);
    TMrizkaDat m(*g->Stranky[0].Data, TProhlizecZalozek::SloupceStranky(g->Stranky[0]));
    EXPECT_EQ(m.columnCount(), 3);

    // A data set that cannot be opened: its own message, and no window.
    QFile::remove(glo.AdresarPracovni + QStringLiteral("TBZalDre.DB"));
    ui->Clear();
    ZobrazHolina();
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].contains(QStringLiteral("TBZalDre.DB")));
    EXPECT_EQ(NajdiFormular(QStringLiteral("TFHolina")), nullptr);
}

// A reason typed into the grid of the ameliorating species is in the work
// table once the viewer is closed.
TEST_F(Viewers, ReasonTypedIntoTheAmelioratingSpeciesTable)
{
    Tabulka("TBMelDr1.DB", kMelDr, {{1, 999, 1, "a", "1", "1a", "1", ""}, {1, 999, 2, "b", "1", "2b", "1", ""}});
    ZobrazMelDrevD();
    auto* f = NajdiFormular<TFMelDrevD>(QStringLiteral("TFMelDrevD"));
    ASSERT_NE(f, nullptr);
    {
        TMrizkaDat m(*f->TBVseMelDr, TFMelDrevD::Sloupce());
        int c = -1;
        for (int i = 0; i < m.columnCount(); ++i)
            if (m.Sloupec(i).FieldName == QLatin1String("Poznamka"))
                c = i;
        ASSERT_GE(c, 0);
        EXPECT_TRUE(m.setData(m.index(1, c), QString::fromUtf8("Kalamitní holina")));
    }
    f->Close();
    auto t = lhp::NewTable(glo.AdresarPracovni + QStringLiteral("TBMelDr1.DB"));
    t->Open();
    t->Last();
    EXPECT_EQ(t->FieldByName(QStringLiteral("Poznamka")).AsString(), QString::fromUtf8("Kalamitní holina"));
    EXPECT_EQ(t->FieldByName(QStringLiteral("Odd")).AsInteger(), 2);
}

// The gated viewers: table 6 and the tending list open only for the
// computed unit; the tending list hides the old designation and shows
// the stand group whole; the close routines close them.
TEST_F(Viewers, GatedViewersOfTable6AndTheTendingList)
{
    Tabulka("TABULKA6.DB", kTab6, {{"Lhota", 1234, 1.5, 0.25, 0.0, 1.5, 0.25, 0.0}});
    Tabulka("TABVYCHO.DB", kVychova, {{"1", "a", "1", "123456789012345", "1", 1.5, 0.5, 0.0, 1, 2, "1a1"}});
    Vypocteno(false);
    ZobrazTab6D();
    ZobrazTVychod();
    EXPECT_EQ(ui->Messages().size(), 2);
    EXPECT_TRUE(OtevreneFormulare().empty());

    Vypocteno(true);
    ZobrazTab6D();
    ZobrazTVychod();
    auto* t6 = NajdiFormular<TFQuib6D>(QStringLiteral("TFQuib6D"));
    auto* v = NajdiFormular<TFTVychod>(QStringLiteral("TFTVychod"));
    ASSERT_NE(t6, nullptr);
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(t6->Caption(), QStringLiteral("Test"));
    {
        TMrizkaDat m(*t6->Table1, t6->SloupceMrizky());
        EXPECT_EQ(m.Text(0, 0), QStringLiteral("Lhota"));
        EXPECT_EQ(m.Text(0, 3), QStringLiteral("0,25"));
    }
    {
        TMrizkaDat m(*v->Table1, v->SloupceMrizky());
        QStringList sloupce;
        for (int i = 0; i < m.columnCount(); ++i)
            sloupce << m.headerData(i, Qt::Horizontal).toString();
        EXPECT_EQ(sloupce, QStringList({"Oddel", "Dilec", "Porost", "PorSk", "Etaz", "PloPor", "Prorez", "Probir",
                                        "Naleh", "PocZas"}));
        EXPECT_EQ(m.Text(0, 3), QStringLiteral("123456789012345"));
        EXPECT_EQ(m.Text(0, 5), QStringLiteral("1,50"));
    }
    ZavriTab6();
    ZavriTVychod();
    EXPECT_TRUE(OtevreneFormulare().empty());
}

// The data form of table 6: the area columns in "0.00" once open, and the
// sums of the six area columns in one row.
TEST_F(Viewers, DataFormOfTable6)
{
    Tabulka("TABULKA6.DB", kTab6,
            {{"Lhota", 1234, 1.5, 0.25, 0.0, 1.5, 0.25, 0.0}, {"Ves", 99, 2.0, 0.0, 1.125, 2.0, 0.0, 1.0}});
    TFQuib6& f = VytvorFormular<TFQuib6>();
    f.Qcelkem->Open();
    EXPECT_DOUBLE_EQ(f.Qcelkem->FieldByName(QStringLiteral("porostni")).AsFloat(), 3.5);
    EXPECT_DOUBLE_EQ(f.Qcelkem->FieldByName(QStringLiteral("jine_poz")).AsFloat(), 1.125);
    f.Pracovni->Open();
    f.Pracovni->Last();
    EXPECT_EQ(f.Text(QStringLiteral("Jine_poz")), QStringLiteral("1,13"));
    EXPECT_EQ(f.Text(QStringLiteral("Kod")), QStringLiteral("99"));
    EXPECT_EQ(f.Text(QStringLiteral("Nazev")), QStringLiteral("Ves"));
    f.Close();
}
