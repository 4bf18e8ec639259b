// The special report tables of the computation run: tending up to 40
// years, ameliorating species, deviations of regeneration felling,
// afforestation and phenotype classes. Whole runs over small units of the
// in-memory store, read back through the work-table dumps.
#include "app/KancelarskeVystupy.h"
#include "app/PrubehVypoctu.h"
#include "app/UVypoc.h"
#include "app/Uquibglo.h"
#include "app/VolbyVypoctu.h"

#include "tests/fixtures/unit/PametoveUloziste.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"
#include "tools/table-dump/TableDump.h"

#include "forest_base/ELesObec.h"
#include "forest_base/LesCiselTBiVCL.h"
#include "forest_base/Lescisel.h"
#include "forest_unit/TLesniCelek.h"
#include "model/E_LesOdd.h"
#include "platform/DatabaseSession.h"
#include "platform/Dataset.h"
#include "platform/DatasetFactory.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

#include <gtest/gtest.h>

#include <QDir>

#include <functional>

using namespace lhp::fixtures;
using lhp::test::ScopedProgramFolder;
using lhp::test::TempDir;

namespace {

// The in-memory store whose compartments take their values from the test
// each time they are built.
class UlozisteSHodnotami : public PametoveUloziste {
public:
    // Gives the base store a fixed unit header, code 999 named "Test" with the years 2021 to 2030.
    // The "999", "Test" and "2021-2030" cells checked by the tests come from it; the callback is
    // kept to be applied to each compartment the store hands out.
    UlozisteSHodnotami(const QStringList& oddeleni, std::function<void(TOddeleni*)> hodnoty)
        : PametoveUloziste(QVariantMap{{"LHC_KOD", 999}, {"LHC_NAZ", "Test"}, {"LHP_OD", "2021"}, {"LHP_DO", "2030"}},
                           oddeleni),
          hodnoty_(std::move(hodnoty))
    {
    }
    // Both loading paths apply the callback, so a compartment gets the test's values whichever way
    // the run loads it.
    void NactiPrvniOddeleni(TLesniCelek& c) override
    {
        PametoveUloziste::NactiPrvniOddeleni(c);
        // The callback runs only when the base left a compartment in the unit; with none loaded it
        // is skipped.
        if (TOddeleni* odd = c.GetLHC()->GetOddeleni())
            hodnoty_(odd);
    }
    Owned<TOddeleni> OddeleniDleCisla(TLesniCelek& c, int32_t cislo) override
    {
        // A null result is passed through unchanged without calling the callback.
        Owned<TOddeleni> odd = PametoveUloziste::OddeleniDleCisla(c, cislo);
        if (odd)
            hodnoty_(odd.get());
        return odd;
    }

private:
    std::function<void(TOddeleni*)> hodnoty_;
};

// A work table from its dump: cells by row and column name.
class Tabulka {
public:
    // The first non-empty line of the dump is the header, and of each tab-separated header entry
    // only the part before the first colon is kept as the column name. Every later non-empty line
    // becomes one row of text cells, so "NULL" and numbers stay exactly as the dump wrote them.
    explicit Tabulka(const QString& cesta) : vypis(lhp::VypisTabulky(cesta))
    {
        const QStringList radky = vypis.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (const QString& s : radky.value(0).split(QLatin1Char('\t')))
            sloupce << s.section(QLatin1Char(':'), 0, 0);
        for (int i = 1; i < radky.size(); ++i)
            this->radky << radky[i].split(QLatin1Char('\t'));
    }
    // Counts data rows only; the header line is not among them.
    int Pocet() const { return int(radky.size()); }
    QString operator()(int radek, const char* sloupec) const
    {
        // A missing row and an unknown column name both give "?". A mistyped column therefore
        // fails the comparison with a visible value rather than reading out of range.
        return radky.value(radek).value(sloupce.indexOf(QLatin1String(sloupec)), QStringLiteral("?"));
    }
    // The column down the rows.
    QStringList Sloupec(const char* sloupec) const
    {
        QStringList s;
        for (int i = 0; i < Pocet(); ++i)
            s << (*this)(i, sloupec);
        return s;
    }
    // The whole dump text, kept to print in failure messages.
    QString vypis;
    QStringList sloupce;
    QList<QStringList> radky;
};

// The run's surroundings: program and work folders, the species code list,
// the unit on the in-memory store, a silent progress window and office
// output, the messages recorded; everything put back after.
class Prostredi {
public:
    // Every global the constructor changes is recorded first and put back by the destructor. dir_
    // is built before program_ because it is declared first, so the program folder can be made
    // inside it.
    Prostredi(const QStringList& oddeleni, std::function<void(TOddeleni*)> hodnoty)
        : program_(dir_.MakeDir(QStringLiteral("program")))
    {
        TFQuibGlo& g = QuibGlo();
        // The global unit is moved aside here and moved back in the destructor, so a unit set up
        // outside the test survives it.
        ulozeno_ = std::move(g.LesniCelek);
        // Both database folders are read before the lines below redirect them, so the destructor
        // can restore the earlier ones.
        ciselnikPred_ = lhp::Session().DatabaseFolder(kQuibCiselnik);
        pracovniPred_ = lhp::Session().DatabaseFolder(kQuibPracovni);
        prac_ = dir_.MakeDir(QStringLiteral("data/Tabulky"));
        const QString cis = dir_.MakeDir(QStringLiteral("cis"));
        // Species rows of the code list: abbreviation, Czech name and two numbers. The
        // third-column codes 39, 40, 98 and 99 lie on both sides of the conifer rule that the
        // kinds test checks (below 40, or 99).
        const std::vector<QVariantList> radky = {{"SM", "smrk", 1, 1},   {"BK", "buk", 41, 12}, {"DG", "douglaska", 39, 5},
                                                 {"JS", "jasan", 40, 15}, {"KS", "keře", 98, 26}, {"JX", "jehl.", 99, 9}};
        // Writes the code-list table into the temporary "cis" folder with the column layout given
        // and returns its path, which is opened below.
        const QString soubor = lhp::test::WriteParadoxFixture(
            QDir(cis).filePath(QStringLiteral("CIS_DREV.DB")),
            {QStringLiteral("CKOD:A3, POPIS_CS:A30, NKOD:S, CISLO_SLHP:S"), 0, 1250, QString(), radky});
        // From here the run reads its code lists from "cis" and writes its work tables to the
        // temporary "data/Tabulky".
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, cis);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, prac_);
        // The dataset stays open in drevCis_ for the whole test because the unit's species list
        // wraps its raw pointer. The destructor replaces that unit before member destruction
        // closes this dataset.
        drevCis_ = lhp::NewTable(soubor);
        drevCis_->Open();
        // The work folder is given with a trailing separator.
        g.AdresarPracovni = prac_ + QLatin1Char('/');
        // The years match those of the store's header.
        g.RokOd = QStringLiteral("2021");
        g.RokDo = QStringLiteral("2030");
        g.LesniCelek.reset(new TLesniCelek);
        g.LesniCelek->SetTypDatLHP(LHP160);
        // The global TB code list is swapped for a new one; the old pointer is kept so the
        // destructor can free the test's list and reinstate it.
        tbPred_ = GlobCiselnik_TB;
        GlobCiselnik_TB = new tciselnik_TB;
        g.LesniCelek->GetCiselnik()->NastavSeznam(TSeznamFasady::TB_DrevCis, TMujTFDQueryTTable(drevCis_.get()));
        g.LesniCelek->NastavUloziste(std::make_unique<UlozisteSHodnotami>(oddeleni, std::move(hodnoty)));
        // The progress object gets a callback that ignores every text passed to it, so the run
        // stays silent.
        prubehPred_ = NastavPrubehVypoctu(std::make_shared<TKonzolovyPrubehVypoctu>([](const QString&) {}));
        kancelarPred_ = NastavKancelarskeVystupy(std::make_shared<TKancelarskeVystupy>());
        // A copy of the calculation options, assigned back in the destructor so that options
        // changed by one run do not reach the next test.
        volbyPred_ = VolbyVypoctu();
    }

    // Besides restoring what the constructor saved, clears the run and interrupt flags and the
    // German-text switch, so the next test starts stopped and with Czech texts. After the body the
    // members go in reverse declaration order, the temporary folder last.
    ~Prostredi()
    {
        TFQuibGlo& g = QuibGlo();
        // Move-assigning the saved unit destroys the test's unit, whose species list wraps
        // drevCis_, while that dataset is still open.
        g.LesniCelek = std::move(ulozeno_);
        // Frees the list made in the constructor before the earlier pointer is put back.
        FreeObject(GlobCiselnik_TB);
        GlobCiselnik_TB = tbPred_;
        g.AdresarPracovni.clear();
        g.RokOd.clear();
        g.RokDo.clear();
        g.VypocetBezi = false;
        g.PrerusitVypocet = false;
        g.NemeckeTexty = false;
        lhp::Session().SetDatabaseFolder(kQuibCiselnik, ciselnikPred_);
        lhp::Session().SetDatabaseFolder(kQuibPracovni, pracovniPred_);
        NastavPrubehVypoctu(prubehPred_);
        NastavKancelarskeVystupy(kancelarPred_);
        VolbyVypoctu() = volbyPred_;
    }

    // Starts the whole calculation with an empty argument; tables and messages are read
    // afterwards.
    void Spust() { SpustVypocet({}); }
    // Reads a work table from the temporary work folder by file name, through its dump.
    Tabulka Tab(const char* jmeno) const { return Tabulka(QDir(prac_).filePath(QLatin1String(jmeno))); }
    // Every message recorded since the environment was built, in order.
    QStringList Zpravy() { return ui_->Messages(); }
    // The run ended complete: table 1 is there and "Quib.ini" names the unit.
    bool Uplny() const
    {
        // Reads "Quib.ini" from the work folder. A missing file or key gives the empty default, so
        // the comparison with "999" fails.
        const lhp::IniFile quib(QDir(prac_).filePath(QStringLiteral("Quib.ini")));
        return QFile::exists(QDir(prac_).filePath(QStringLiteral("TABULKA1.DB")))
               && quib.ReadString(QStringLiteral("Vypoctene LHC"), QStringLiteral("A1_LHC_KOD"), QString()) == "999";
    }

private:
    // Declared first, so it is built before program_ takes a folder inside it and deleted after
    // every other member.
    TempDir dir_;
    ScopedProgramFolder program_;
    lhp::ScopedRecordingUI ui_;
    // prac_ is the temporary work folder; the other two hold the session folders to restore.
    QString prac_, ciselnikPred_, pracovniPred_;
    std::unique_ptr<lhp::Dataset> drevCis_;
    Owned<TLesniCelek> ulozeno_;
    std::shared_ptr<TPrubehVypoctu> prubehPred_;
    std::shared_ptr<TKancelarskeVystupy> kancelarPred_;
    TVolbyVypoctu volbyPred_;
    tciselnik_TB* tbPred_ = nullptr;
};

// All three indices are zero-based positions: part within the compartment, stand within that part,
// group within that stand.
TPorostniSkupina* Skupina(TOddeleni* odd, int d, int p, int s)
{
    return odd->GetIDilec(d)->GetIPorost(p)->GetIPorostniSkupina(s);
}

// A storey with the values every table needs.
void ZakladEtaze(TEtaz* e, int vek)
{
    // The age comes from the caller. The other fields get fixed values that a test may override
    // after this call.
    e->FVEK = vek;
    e->FETAZ_PP = e->FETAZ_PS = 1;
    e->FOBMYTI = 100;
    e->FOBN_DOBA = 20;
    e->FZAKM = 10;
}

}  // namespace

// Tending: the storeys up to 40 years with urgent or repeated thinnings and
// cleanings; the designations only on the first row after they change.
TEST(SpecialTables, TendingRowsOfYoungStoreys)
{
    // Compartment 7: group "1" (3 ha) with storeys aged 40 (thinning and
    // cleaning) and 41; group "2" with a thinning of neither urgency nor
    // repetition, one of area 0, and an urgent one; stand "2" with a
    // repeated thinning; a group "Neu".
    Prostredi p({QStringLiteral("ODD 7; DIL a; POR 1; PSK 1; ETAZ 1; ETAZ 2; PSK 2; ETAZ 1; ETAZ 2; ETAZ 3; POR 2; "
                                "PSK 1; ETAZ 1; PSK Neu; ETAZ 1")},
                [](TOddeleni* odd) {
                    // Group 1 of stand 1; its area 3 appears as PloPor on its first row.
                    TPorostniSkupina* g1 = Skupina(odd, 0, 0, 0);
                    g1->FPlocha = 3.0;
                    g1->FStareOzn = QStringLiteral("7a1/1");
                    // Storey 1, aged 40, has a thinning of 1.5 with urgency "1" done once, and a
                    // cleaning of 0.8 with empty urgency done twice. The table gives them two
                    // rows, the second with Naleh "0" and PocZas "2".
                    TEtaz* e = g1->GetIEtaz(0);
                    ZakladEtaze(e, 40);
                    e->FTV_P = 1.5;
                    e->FTV_NAL = QStringLiteral("1");
                    e->FTV_POC = 1;
                    e->FPRO_P = 0.8;
                    e->FPRO_NAL = QString();
                    e->FPRO_POC = 2;
                    // Storey 2 is 41 years old, so its thinning gives no row even though it is
                    // urgent and repeated.
                    e = g1->GetIEtaz(1);
                    ZakladEtaze(e, 41);
                    e->FTV_P = 1.0;
                    e->FTV_NAL = QStringLiteral("1");
                    e->FTV_POC = 3;

                    TPorostniSkupina* g2 = Skupina(odd, 0, 0, 1);
                    g2->FPlocha = 2.0;
                    // Group 2's storeys: the first is neither urgent ("0") nor repeated and gives
                    // no row. The second has area 0 and also gives no row. The third is urgent and
                    // gives the row with Etaz " 3 ".
                    const struct {
                        double plocha;
                        const char* naleh;
                        int pocet;
                    } probirky[] = {{0.5, "0", 1}, {0, "1", 2}, {0.7, "1", 1}};
                    for (int i = 0; i < 3; ++i) {
                        e = g2->GetIEtaz(i);
                        ZakladEtaze(e, 20);
                        e->FTV_P = probirky[i].plocha;
                        e->FTV_NAL = QLatin1String(probirky[i].naleh);
                        e->FTV_POC = probirky[i].pocet;
                    }
                    // Urgency "3" with two repetitions gives the row of stand 2 with Naleh "3" and
                    // PocZas "2".
                    TPorostniSkupina* g3 = Skupina(odd, 0, 1, 0);
                    g3->FPlocha = 1.0;
                    e = g3->GetIEtaz(0);
                    ZakladEtaze(e, 10);
                    e->FTV_P = 0.9;
                    e->FTV_NAL = QStringLiteral("3");
                    e->FTV_POC = 2;
                    // Group "Neu" has an urgent thinning yet adds no row: the four rows of the
                    // table are all accounted for by the groups above.
                    TPorostniSkupina* neu = Skupina(odd, 0, 1, 1);
                    neu->FPSK = QStringLiteral("Neu");
                    neu->FPlocha = 1.0;
                    e = neu->GetIEtaz(0);
                    ZakladEtaze(e, 10);
                    e->FTV_P = 0.4;
                    e->FTV_NAL = QStringLiteral("1");
                });
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join('|').toStdString();
    const Tabulka t = p.Tab("TABVYCHO.DB");
    EXPECT_EQ(t.sloupce, (QStringList{"LHC", "LHC_NAZ", "Platnost", "POddel", "Oddel", "Dilec", "Porost", "PorSk",
                                      "Etaz", "PloPor", "Prorez", "Probir", "Naleh", "PocZas", "StareOzn"}));
    // Four rows: two from storey 1 of group 1, one from group 2, one from stand 2.
    ASSERT_EQ(t.Pocet(), 4) << t.vypis.toStdString();
    // LHC, name and validity on every row.
    for (int i = 0; i < 4; ++i) {
        EXPECT_EQ(t(i, "LHC"), "999");
        EXPECT_EQ(t(i, "LHC_NAZ"), "Test");
        EXPECT_EQ(t(i, "Platnost"), "2021-2030");
        EXPECT_EQ(t(i, "POddel"), "7");
    }
    // Higher designations appear only where they change. Compartment and part show on the first
    // row only, and the stand shows again on row 4 because it changes to "2". The group is NULL on
    // row 2 (same group) but shows " 1 " on row 4 because the stand changed.
    EXPECT_EQ(t.Sloupec("Oddel"), (QStringList{"7", "NULL", "NULL", "NULL"}));
    EXPECT_EQ(t.Sloupec("Dilec"), (QStringList{"a", "NULL", "NULL", "NULL"}));
    EXPECT_EQ(t.Sloupec("Porost"), (QStringList{"1", "NULL", "NULL", "2"}));
    // The designations as the plan pads them.
    EXPECT_EQ(t.Sloupec("PorSk"), (QStringList{" 1 ", "NULL", " 2 ", " 1 "}));
    // Unlike the higher designations, the storey is written on every row, including the repeated "
    // 1 " of row 2.
    EXPECT_EQ(t.Sloupec("Etaz"), (QStringList{" 1 ", " 1 ", " 3 ", " 1 "}));
    EXPECT_EQ(t.Sloupec("PloPor"), (QStringList{"3", "NULL", "2", "1"}));
    // Thinning and cleaning areas fall in separate columns, so each row has one of them and NULL
    // in the other.
    EXPECT_EQ(t.Sloupec("Probir"), (QStringList{"1.5", "NULL", "0.7", "0.9"}));
    EXPECT_EQ(t.Sloupec("Prorez"), (QStringList{"NULL", "0.8", "NULL", "NULL"}));
    EXPECT_EQ(t.Sloupec("Naleh"), (QStringList{"1", "0", "1", "3"}));
    EXPECT_EQ(t.Sloupec("PocZas"), (QStringList{"1", "2", "1", "2"}));
    // The old designation is repeated on both rows of group 1, not only on the first, and is NULL
    // for groups without one.
    EXPECT_EQ(t.Sloupec("StareOzn"), (QStringList{"7a1/1", "7a1/1", "NULL", "NULL"}));
}

// Ameliorating species: a storey that must carry them and whose recorded
// share differs from the required one; the notes of the stand-group text.
TEST(SpecialTables, AmelioratingSpeciesAndNotes)
{
    const struct {
        const char* nazev;
        int vek;
        int rozdil;          // recorded share minus the required one
        const char* text;    // the stand group's text
        bool radek;
        const char* poznamka;
    } pripady[] = {
        {"must carry, shares equal", 90, 0, "", false, ""},
        {"need not carry, shares differ", 50, 7, "", false, ""},
        {"must carry, shares differ", 90, 7, "DTO:x NMD:y", true, "y"},
        {"NMD before DTO", 90, 7, "NMD:y DTO:x", true, "y "},
        {"no NMD marker", 90, 7, "DTO:x", true, "NULL"},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        // Filled by the callback while the run builds the compartment, so it holds the required
        // share by the time the row is checked.
        int pozadovany = 0;
        Prostredi p({QStringLiteral("ODD 3; DIL b; POR 2; PSK 1; ETAZ 1; DR SM")}, [&](TOddeleni* odd) {
            TPorostniSkupina* psk = Skupina(odd, 0, 0, 0);
            psk->FPlocha = 2.5;
            psk->FLT = QStringLiteral("5sk");
            psk->FPSK_TEXT = QLatin1String(c.text);
            TEtaz* e = psk->GetIEtaz(0);
            ZakladEtaze(e, c.vek);
            e->FHS = QStringLiteral("45");
            e->GetIDrevina(0)->FZAST = 100;
            // The required share is taken from the storey's own method for HS "45" rather than
            // fixed, so the expectations follow whatever that method returns.
            pozadovany = e->GetMZDDleHS();
            // A rozdil of 0 makes the recorded share equal the required one.
            e->FMZDi = pozadovany + c.rozdil;
        });
        p.Spust();
        const Tabulka t = p.Tab("TBMelDr1.DB");
        EXPECT_EQ(t.sloupce.size(), 24);
        // Only the age-90 storey with differing shares gets a row. At age 50 there is no row even
        // with a difference of 7, and at 90 none when the shares are equal.
        ASSERT_EQ(t.Pocet(), c.radek ? 1 : 0) << t.vypis.toStdString();
        if (!c.radek)
            continue;
        EXPECT_EQ(t(0, "LHC_KOD"), "999");
        EXPECT_EQ(t(0, "Odd"), "3");
        EXPECT_EQ(t(0, "Dil"), "b");
        EXPECT_EQ(t(0, "Skup"), " 1 ");
        // The forest type "5sk" is written with its second letter in upper case.
        EXPECT_EQ(t(0, "LT"), "5Sk");
        EXPECT_EQ(t(0, "HS"), "45");
        EXPECT_EQ(t(0, "MZDDleHS"), QString::number(pozadovany));
        EXPECT_EQ(t(0, "PrcZkRzh"), QString::number(pozadovany));
        // Every case with a row has rozdil 7, so the recorded share is the required one plus 7,
        // written in both MZD and Proc_HS.
        EXPECT_EQ(t(0, "MZD"), QString::number(pozadovany + 7));
        EXPECT_EQ(t(0, "Proc_HS"), QString::number(pozadovany + 7));
        EXPECT_EQ(t(0, "Proc_Skut"), "0");
        EXPECT_EQ(t(0, "PSK_P"), "2.5");
        // The note is the text after "NMD:" up to the next marker, trailing space kept. "DTO:x
        // NMD:y" gives "y", "NMD:y DTO:x" gives "y ", and text without "NMD:" gives NULL.
        EXPECT_EQ(t(0, "Poznamka"), QLatin1String(c.poznamka));
        EXPECT_EQ(t(0, "Platnost"), "2021-2030");
    }
}

// Felling deviations: which storeys each table lists under which section.
TEST(SpecialTables, FellingDeviations)
{
    const struct {
        const char* nazev;
        // The case's changes, applied to the storey each time the compartment is built.
        std::function<void(TEtaz*)> uprav;
        QStringList duvTO, duvTO_N;  // the sections listed
    } pripady[] = {
        {"reason 5, age 90, with regeneration felling",
         [](TEtaz* e) {
             ZakladEtaze(e, 90);
             e->FTO_DUVOD = QStringLiteral("5");
             e->FTO_P = 0.5;
         },
         {"§31 odstavec 2"}, {"§31 odstavec 2"}},
        {"age 79 with a regeneration felling", [](TEtaz* e) {
             ZakladEtaze(e, 79);
             e->FTO_P = 0.3;
         },
         {"§33 odstavec 4"}, {"§33 odstavec 4"}},
        {"age 79 with only a percentage-based felling",
         [](TEtaz* e) {
             ZakladEtaze(e, 79);
             e->FOBMYTI = 80;
             e->FOBN_DOBA = 20;
             // Checked inside the callback: at age 79 with rotation 80 and period 20 the
             // percentage-based felling is positive while FTO_P stays unset. Only TBDuvTO_N lists
             // the storey.
             EXPECT_GT(e->GetPROC_HS(), 0);
         },
         {}, {"§33 odstavec 4"}},
        {"age 60 with rotation 50, no felling",
         [](TEtaz* e) {
             ZakladEtaze(e, 60);
             // At age 60 with rotation 50 and no felling, only TBDuvTO_N lists the storey, under
             // §33.
             e->FOBMYTI = 50;
         },
         {}, {"§33 odstavec 4"}},
        {"reason 5 at age 60 with a felling", [](TEtaz* e) {
             // Reason 5 at age 60 with a felling gives two rows in each table, §31 first.
             ZakladEtaze(e, 60);
             e->FTO_DUVOD = QStringLiteral("5");
             e->FTO_P = 0.2;
         },
         {"§31 odstavec 2", "§33 odstavec 4"}, {"§31 odstavec 2", "§33 odstavec 4"}},
        {"age 40, nothing", [](TEtaz* e) { ZakladEtaze(e, 40); }, {}, {}},
    };
    for (const auto& c : pripady) {
        SCOPED_TRACE(c.nazev);
        Prostredi p({QStringLiteral("ODD 4; DIL a; POR 1; PSK Neu; ETAZ 1; DR SM")}, [&](TOddeleni* odd) {
            TPorostniSkupina* psk = Skupina(odd, 0, 0, 0);
            psk->FPSK = QStringLiteral("Neu");
            psk->FPlocha = 1;
            // Both markers are in the text; the tables' note takes the "DTO:" part, "x " with its
            // trailing space.
            psk->FPSK_TEXT = QStringLiteral("DTO:x NMD:y");
            TEtaz* e = psk->GetIEtaz(0);
            // The case's changes run before the species share is set, so no case can alter that
            // share.
            c.uprav(e);
            e->GetIDrevina(0)->FZAST = 100;
        });
        p.Spust();
        EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join('|').toStdString();
        const Tabulka t = p.Tab("TBDuvTO.DB");
        const Tabulka n = p.Tab("TBDuvTO_N.DB");
        EXPECT_EQ(t.sloupce.size(), 22);
        // The two tables share one column layout.
        EXPECT_EQ(n.sloupce, t.sloupce);
        EXPECT_EQ(t.Pocet() ? t.Sloupec("Paragraf") : QStringList(), c.duvTO);
        EXPECT_EQ(n.Pocet() ? n.Sloupec("Paragraf") : QStringList(), c.duvTO_N);
        for (const Tabulka* x : {&t, &n})
            for (int i = 0; i < x->Pocet(); ++i) {
                EXPECT_EQ((*x)(i, "Skup"), "Neu");
                EXPECT_EQ((*x)(i, "Poznamka"), "x ");
                EXPECT_EQ((*x)(i, "LHC_KOD"), "999");
            }
    }
}

// Two storeys whose keys agree once the stand is cut to one character: each
// deviation table, and the ameliorating-species table that lists both old
// storeys, keeps both rows in the order written, without its index, with
// one message naming the table and the key; the run ends complete.
TEST(SpecialTables, DeviationRowsSharingAKeyKeepTheTableWithoutIndex)
{
    // Stands "1" and "1x" give the same key once cut to one character.
    Prostredi p({QStringLiteral("ODD 5; DIL a; POR 1; PSK 1; ETAZ 1; POR 1x; PSK 1; ETAZ 1")}, [](TOddeleni* odd) {
        for (int por = 0; por < 2; ++por) {
            TPorostniSkupina* psk = Skupina(odd, 0, por, 0);
            psk->FPlocha = 1;
            TEtaz* e = psk->GetIEtaz(0);
            ZakladEtaze(e, 90);
            e->FTO_DUVOD = QStringLiteral("5");
            // The distinct HS values tell the two rows apart and show the order in which they were
            // written.
            e->FHS = por ? QStringLiteral("druhá") : QStringLiteral("první");
        }
    });
    p.Spust();
    // One message per table, in the order TBMelDr1, TBDuvTO, TBDuvTO_N.
    ASSERT_EQ(p.Zpravy().size(), 3) << p.Zpravy().join('|').toStdString();
    EXPECT_EQ(p.Zpravy()[0], QString::fromUtf8("Tabulka \"TBMelDr1.DB\" nedostala index \"IOkres\": klíč \"0; 999; "
                                               "5; a; 1;  1 ;  1 \" má více záznamů. Tabulka zůstává bez indexu, "
                                               "záznamy v pořadí zápisu."));
    EXPECT_TRUE(p.Zpravy()[1].startsWith(QString::fromUtf8("Tabulka \"TBDuvTO.DB\" nedostala index \"IDent\": klíč "
                                                           "\"§31 odstavec 2; 0; 999; 5; a; 1;  1 ;  1 \"")));
    EXPECT_TRUE(p.Zpravy()[2].startsWith(QStringLiteral("Tabulka \"TBDuvTO_N.DB\" nedostala index \"IDent\"")));
    for (const char* jmeno : {"TBMelDr1.DB", "TBDuvTO.DB", "TBDuvTO_N.DB"}) {
        const Tabulka t = p.Tab(jmeno);
        EXPECT_EQ(t.Sloupec("HS"), (QStringList{"první", "druhá"})) << jmeno;
        // Both stands are written as "1".
        EXPECT_EQ(t.Sloupec("Por"), (QStringList{"1", "1"})) << jmeno;
    }
    // The missing indexes do not stop the run: table 1 and "Quib.ini" are still written.
    EXPECT_TRUE(p.Uplny());
}

// Afforestation: heading and species rows per storey; species sums by kind
// with their shares of the unit's totals, in the order of the species.
TEST(SpecialTables, AfforestationBySpeciesAndKind)
{
    // Storey 1 plants SM and BK, storey 2 plants SM, storey 3 plants nothing.
    Prostredi p({QStringLiteral("ODD 2; DIL a; POR 1; PSK Neu; ETAZ 1; ZAL SM; ZAL BK; ETAZ 2; ZAL SM; ETAZ 3")},
                [](TOddeleni* odd) {
                    TPorostniSkupina* psk = Skupina(odd, 0, 0, 0);
                    psk->FPSK = QStringLiteral("Neu");
                    psk->FPlocha = 2;
                    psk->FStareOzn = QStringLiteral("staré");
                    // For each storey, the kind and its (area, percent) rows; storey 3 has kind
                    // "1" and no rows.
                    const struct {
                        const char* druh;
                        std::vector<std::pair<double, int>> radky;
                    } etaze[] = {{"1", {{0.6, 60}, {0.4, 40}}}, {"3", {{1.0, 100}}}, {"1", {}}};
                    for (int i = 0; i < 3; ++i) {
                        TEtaz* e = psk->GetIEtaz(i);
                        ZakladEtaze(e, 0);
                        e->FZAL_DRUH = QLatin1String(etaze[i].druh);
                        for (size_t r = 0; r < etaze[i].radky.size(); ++r) {
                            e->GetIZalesneni(int(r))->FZAL_P = etaze[i].radky[r].first;
                            e->GetIZalesneni(int(r))->FZAL_DR_P = etaze[i].radky[r].second;
                        }
                    }
                });
    p.Spust();
    EXPECT_TRUE(p.Zpravy().isEmpty()) << p.Zpravy().join('|').toStdString();
    const Tabulka z = p.Tab("TBZalDre.DB");
    EXPECT_EQ(z.sloupce, (QStringList{"DREV", "LHC_KOD", "LHC_NAZ", "PlochHol", "PlochVyl", "PlochTez", "PlochCel",
                                      "Platnost", "Jehl", "Kod", "ProcPloHol", "ProcPloVyl", "ProcPloTez",
                                      "ProcPloCel"}));
    // One row per species, BK before SM.
    ASSERT_EQ(z.Pocet(), 2) << z.vypis.toStdString();
    // Worked from the data: kind 1 totals 0.6 + 0.4 = 1, kind 3 totals 1, and all kinds total 2.
    // SM has 0.6 in kind 1 and 1 in kind 3, 1.6 in all, giving 60, 100 and 1.6 / 2 = 80 percent.
    // BK gives 40 and 0.4 / 2 = 20. Kind 2 totals 0, and its shares show 0.
    const QStringList ocekavane[] = {
        {"BK", "999", "Test", "0.4", "0", "0", "0.4", "2021-2030", "FALSE", "41", "40", "0", "0", "20"},
        {"SM", "999", "Test", "0.6", "0", "1", "1.6", "2021-2030", "TRUE", "1", "60", "0", "100", "80"},
    };
    for (int i = 0; i < 2; ++i)
        for (int s = 0; s < z.sloupce.size(); ++s) {
            // Cells that read as numbers are compared with a tolerance, since the areas are sums
            // of fractions; all other cells are compared as text.
            const QString bunka = z.radky[i][s];
            bool cislo = false;
            const double v = bunka.toDouble(&cislo);
            if (cislo)
                EXPECT_NEAR(v, ocekavane[i][s].toDouble(), 1e-9) << i << z.sloupce[s].toStdString();
            else
                EXPECT_EQ(bunka, ocekavane[i][s]) << i << z.sloupce[s].toStdString();
        }

    const Tabulka h = p.Tab("TBHolina.DB");
    // Each storey with afforestation rows gets a heading row followed by its species rows; storey
    // 3 has none and gets no heading.
    ASSERT_EQ(h.Pocet(), 5) << h.vypis.toStdString();
    EXPECT_EQ(h.Sloupec("Drev"), (QStringList{"NULL", "SM", "BK", "NULL", "SM"}));
    EXPECT_EQ(h.Sloupec("Zp_zal"), (QStringList{"1", "1", "1", "3", "3"}));
    // Compartment, group and old designation appear on heading rows only; species rows carry NULL
    // there.
    EXPECT_EQ(h.Sloupec("Odd"), (QStringList{"2", "NULL", "NULL", "2", "NULL"}));
    EXPECT_EQ(h.Sloupec("Skup"), (QStringList{"Neu", "NULL", "NULL", "Neu", "NULL"}));
    // The heading's area is the sum of its rows: 0.6 + 0.4 = 1 for storey 1, and 1 for storey 2.
    EXPECT_EQ(h.Sloupec("PlochZal"), (QStringList{"1", "NULL", "NULL", "1", "NULL"}));
    EXPECT_EQ(h.Sloupec("Procento"), (QStringList{"NULL", "60", "40", "NULL", "100"}));
    EXPECT_EQ(h.Sloupec("PlochDrev"), (QStringList{"NULL", "0.6", "0.4", "NULL", "1"}));
    EXPECT_EQ(h.Sloupec("StareOzn"), (QStringList{"staré", "NULL", "NULL", "staré", "NULL"}));
    EXPECT_EQ(h.Sloupec("Platnost"), QStringList(5, QStringLiteral("2021-2030")));
}

// The kind columns and the conifer mark: kinds outside 1 to 6 add to the
// total only; species codes below 40 and 99 are conifers; a species the code
// list does not know is written under its own abbreviation with code 0 and
// named once.
TEST(SpecialTables, AfforestationKindsConifersAndUnknownSpecies)
{
    // Each kind and the single area column it fills; nullptr marks the kinds that fill none.
    const struct {
        const char* druh;
        const char* sloupec;  // the kind column that gets the area
    } druhy[] = {{"1", "PlochHol"}, {"4", "PlochHol"}, {"6", "PlochHol"}, {"2", "PlochVyl"}, {"3", "PlochTez"},
                 {"5", "PlochTez"}, {"0", nullptr},    {"7", nullptr},    {"-", nullptr}};
    for (const auto& c : druhy) {
        SCOPED_TRACE(c.druh);
        // Storey 1 plants five species and storey 2 only QQ, which the code list does not contain.
        Prostredi p({QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ZAL DG; ZAL JS; ZAL KS; ZAL JX; ZAL QQ; "
                                    "ETAZ 2; ZAL QQ")},
                    [&c](TOddeleni* odd) {
                        TPorostniSkupina* psk = Skupina(odd, 0, 0, 0);
                        for (int e = 0; e < 2; ++e) {
                            TEtaz* et = psk->GetIEtaz(e);
                            ZakladEtaze(et, 0);
                            et->FZAL_DRUH = QLatin1String(c.druh);
                            // Every afforestation row gets area 0.5, so QQ, planted in both
                            // storeys, totals 1.
                            for (int r = 0; r < et->GetZalesneniMN()->GetCount(); ++r)
                                et->GetIZalesneni(r)->FZAL_P = 0.5;
                        }
                    });
        p.Spust();
        // QQ occurs twice but is named in a single message.
        ASSERT_EQ(p.Zpravy().size(), 1) << p.Zpravy().join('|').toStdString();
        EXPECT_TRUE(p.Zpravy()[0].contains(QStringLiteral("\"QQ\"")));
        const Tabulka z = p.Tab("TBZalDre.DB");
        // The rows are sorted by abbreviation, JX before KS.
        EXPECT_EQ(z.Sloupec("DREV"), (QStringList{"DG", "JS", "JX", "KS", "QQ"}));
        // QQ, unknown to the code list, gets code 0 and is not a conifer. DG (39) and JX (99) are
        // conifers; JS (40) and KS (98) are not.
        EXPECT_EQ(z.Sloupec("Kod"), (QStringList{"39", "40", "99", "98", "0"}));
        EXPECT_EQ(z.Sloupec("Jehl"), (QStringList{"TRUE", "FALSE", "TRUE", "FALSE", "FALSE"}));
        EXPECT_EQ(z.Sloupec("PlochCel"), (QStringList{"0.5", "0.5", "0.5", "0.5", "1"}));
        for (const char* sloupec : {"PlochHol", "PlochVyl", "PlochTez"}) {
            // Only the column of the case's kind gets the areas. Kinds 0, 7 and "-" leave all
            // three columns at 0 while PlochCel still counts them.
            const bool tady = c.sloupec && QLatin1String(sloupec) == QLatin1String(c.sloupec);
            EXPECT_EQ(z.Sloupec(sloupec), tady ? (QStringList{"0.5", "0.5", "0.5", "0.5", "1"}) : QStringList(5, "0"))
                << sloupec;
        }
        // The first heading row shows the kind as given, with "-" shown as "0".
        EXPECT_EQ(p.Tab("TBHolina.DB").Sloupec("Zp_zal").first(),
                  QLatin1String(c.druh) == QLatin1String("-") ? QStringLiteral("0") : QLatin1String(c.druh));
    }
}

// The afforestation species in German when the report language is German.
TEST(SpecialTables, AfforestationSpeciesInTheReportLanguage)
{
    Prostredi p({QStringLiteral("ODD 1; DIL a; POR 1; PSK 1; ETAZ 1; ZAL BK; ZAL SM")}, [](TOddeleni* odd) {
        TEtaz* e = Skupina(odd, 0, 0, 0)->GetIEtaz(0);
        ZakladEtaze(e, 0);
        e->FZAL_DRUH = QStringLiteral("1");
        e->GetIZalesneni(0)->FZAL_P = 0.5;
        e->GetIZalesneni(1)->FZAL_P = 0.5;
    });
    // Written after the environment is built, so it lands in the temporary program folder and sets
    // the report language before the run reads it.
    lhp::IniFile(QDir(lhp::ProgramFolder()).filePath(QStringLiteral("qmv.ini")))
        .WriteString(QStringLiteral("Sestavy"), QStringLiteral("Jazyk"), QStringLiteral("nemecky"));
    p.Spust();
    EXPECT_EQ(p.Tab("TBZalDre.DB").Sloupec("DREV"), (QStringList{"BU", "FI"}));
    // mid(1) skips the heading row, leaving the two species rows.
    EXPECT_EQ(p.Tab("TBHolina.DB").Sloupec("Drev").mid(1), (QStringList{"BU", "FI"}));
}

// Phenotype classes: the species rows of class A, B or S or with a
// selection-tree mark; a row whose key another holds is named and left out.
TEST(SpecialTables, PhenotypeClasses)
{
    Prostredi p({QStringLiteral("ODD 6; DIL c; POR 3; PSK Neu; ETAZ 1; DR SM; DR BK; DR DG; DR JS; DR KS; DR LP; "
                                "DR BO; DR OL; ETAZ 2; DR SM")},
                [](TOddeleni* odd) {
                    TPorost* por = odd->GetIDilec(0)->GetIPorost(0);
                    // Eleven digits, of which the table keeps the first ten.
                    por->FMAJ_KOD = QStringLiteral("12345678901");
                    por->FLES_OBL = QStringLiteral("31");
                    TPorostniSkupina* psk = Skupina(odd, 0, 0, 0);
                    psk->FPSK = QStringLiteral("Neu");
                    psk->FPlocha = 4;
                    // Written as "3Ks" in the table.
                    psk->FLT = QStringLiteral("3ks");
                    psk->FLVS = 3;
                    // Classes and marks for SM, BK, DG, JS, KS, LP, BO and OL in storey order. BK
                    // (C) and DG (D) without a mark give no row, and neither does BO ("s"). JS (D
                    // with "V") and OL (no class, "1") are let in by their marks.
                    const struct {
                        const char* trida;
                        const char* vyber;
                    } radky[] = {{"A", ""}, {"C", ""}, {"D", ""}, {"D", "V"}, {"S", ""},
                                 {"b", ""}, {"s", ""}, {"", "1"}};
                    for (int e = 0; e < 2; ++e) {
                        TEtaz* et = psk->GetIEtaz(e);
                        ZakladEtaze(et, 70);
                        et->FHS = QStringLiteral("25");
                        for (int r = 0; r < et->GetDrevinaMN()->GetCount(); ++r) {
                            TDrevina* d = et->GetIDrevina(r);
                            // Storey 2's SM is class B at the same age 70 in the same group, so
                            // its key matches storey 1's SM. Storey 1's class-A row stays, and
                            // this one is left out and named in the message.
                            d->FGEN_KLAS = QLatin1String(e ? "B" : radky[r].trida);
                            d->FVYB_STR = QLatin1String(e ? "" : radky[r].vyber);
                            // A share of 25 on 4 ha gives the PlDrev of 1.
                            d->FZAST = 25;
                        }
                    }
                });
    p.Spust();
    ASSERT_EQ(p.Zpravy().size(), 1) << p.Zpravy().join('|').toStdString();
    EXPECT_EQ(p.Zpravy()[0], QString::fromUtf8("Fenotypové třídy\r\nDřevina SM v PSK: 6 c 3 Neu s věkem 70 je "
                                               "duplicitní.\r\nDo sestavy se nedostane!"));
    const Tabulka t = p.Tab("TBGenKl.DB");
    EXPECT_EQ(t.sloupce.size(), 22);
    // A lower-case "b" is class B, a lower-case "s" no class of the table;
    // the alder of 70 years without a class gets "C" from its age.
    EXPECT_EQ(t.Sloupec("Drev"), (QStringList{"JS", "KS", "LP", "OL", "SM"}));
    // Rows are sorted by species abbreviation, not by storey order, so SM's class A comes last.
    EXPECT_EQ(t.Sloupec("GenKl"), (QStringList{"D", "S", "B", "C", "A"}));
    EXPECT_EQ(t.Sloupec("VybStr"), (QStringList{"V", "NULL", "NULL", "1", "NULL"}));
    // The owner code cut to its first ten characters.
    EXPECT_EQ(t(0, "Majetek"), "1234567890");
    EXPECT_EQ(t(0, "LT"), "3Ks");
    EXPECT_EQ(t(0, "LVS"), "3");
    EXPECT_EQ(t(0, "Plocha"), "4");
    EXPECT_EQ(t(0, "PlDrev"), "1");
    EXPECT_EQ(t(0, "HospSoub"), "25");
    EXPECT_EQ(t(0, "Vek"), "70");
    EXPECT_TRUE(p.Uplny());
}
