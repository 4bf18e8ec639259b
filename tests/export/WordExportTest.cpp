// The Word export over a program folder with templates and a work folder of
// a computed unit: the stored settings, the start-up test, the run with
// recording writers, the joining of the tables, the writers' shared
// conventions, and what a failing writer leaves behind.
#include <gtest/gtest.h>

#include "app/Uquibglo.h"
#include "export/UInfo.h"
#include "export/UWordOle.h"
#include "forest_unit/TLesniCelek.h"
#include "platform/IniFile.h"
#include "platform/office/WordDocument.h"
#include "platform/UserInteraction.h"
#include "reports/LesniCelekSestav.h"
#include "tests/support/LibreOffice.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <QDir>
#include <QFile>

#include <numeric>
#include <optional>

using lhp::office::Documents;
using lhp::office::PackWordTemplate;
using lhp::test::AtScopeExit;
using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// Namespace URI bound to the w prefix in every document body that Telo builds; the Word layer
// reads the parts by this namespace.
const QString kW = QStringLiteral("http://schemas.openxmlformats.org/wordprocessingml/2006/main");

// A document body: the paragraph, then tables given as cells per row.
QByteArray Telo(const QString& odstavec, const std::vector<std::vector<int>>& tabulky = {}, bool naSirku = false)
{
    // The body always opens with one paragraph holding the given text. JoinedDocument reads these
    // paragraphs back to tell the joined parts apart, and StartupTest uses "T2" only as filler.
    QString xml = QStringLiteral("<w:document xmlns:w=\"%1\"><w:body><w:p><w:r><w:t>%2</w:t></w:r></w:p>")
                      .arg(kW, odstavec);
    // Each inner vector is one table, and each number in it is the cell count of one row. For
    // example, {{2}, {2}, {9, 9, 9}} gives three tables, the third with three rows of nine cells,
    // so cell (3, 9) exists; {9, 9, 8} lacks it.
    for (const std::vector<int>& radky : tabulky) {
        xml += QStringLiteral("<w:tbl><w:tblPr><w:tblW w:w=\"0\" w:type=\"auto\"/></w:tblPr>");
        for (int bunek : radky) {
            xml += QStringLiteral("<w:tr>");
            for (int c = 0; c < bunek; ++c)
                xml += QStringLiteral("<w:tc><w:p><w:r><w:t>x</w:t></w:r></w:p></w:tc>");
            xml += QStringLiteral("</w:tr>");
        }
        // The empty paragraph after each table keeps two tables from running together into one, so
        // the count of tables matches the vector's size.
        xml += QStringLiteral("</w:tbl><w:p/>");
    }
    // Landscape swaps the A4 width and height (11906 and 16838 twentieths of a point) and sets the
    // orientation. JoinedDocument reads this back as each section's landscape flag.
    xml += naSirku ? QStringLiteral("<w:sectPr><w:pgSz w:w=\"16838\" w:h=\"11906\" w:orient=\"landscape\"/></w:sectPr>")
                   : QStringLiteral("<w:sectPr><w:pgSz w:w=\"11906\" w:h=\"16838\"/></w:sectPr>");
    return (xml + QStringLiteral("</w:body></w:document>")).toUtf8();
}

// Indexed by writer slot, so slot i records itself as "<name>(arg)". The order must follow the
// slots of Zapisovace, or the recorded calls get the wrong names.
const char* const kZapisovace[] = {"WTab0", "WTab1", "WTab2", "WTab3", "WTab4", "WTab5", "WTab6",
                                   "WEtat", "WMeldr", "WDuvTO", "WZales", "WZaldr", "WGenKl", "WVychova"};

// Each ScopedValue points a global at a folder or value for one test and puts the old value back
// when the fixture is destroyed. The folders live under the TempDir and vanish with it.
class WordExport : public ::testing::Test {
protected:
    TFQuibGlo& glo = QuibGlo();
    TempDir dir;
    // The trailing slash matters because paths are built by plain concatenation onto these
    // folders, as Prac and the template paths do.
    ScopedValue<QString> program{glo.AdresarProgramu, dir.MakeDir(QStringLiteral("program")) + QLatin1Char('/')};
    ScopedValue<QString> prac{glo.AdresarPracovni, dir.MakeDir(QStringLiteral("Tabulky")) + QLatin1Char('/')};
    ScopedValue<QString> data{glo.AdresarDat, dir.MakeDir(QStringLiteral("PRAZDNA"))};
    ScopedValue<QString> kod{glo.KodLHC, QStringLiteral("999")};
    ScopedValue<QString> nazev{glo.NazevLHC, QStringLiteral("Alfa")};
    ScopedValue<QString> od{glo.RokOd, QStringLiteral("2021")};
    ScopedValue<QString> rokDo{glo.RokDo, QStringLiteral("2030")};
    // The gate values a run fills in start empty in each test and are restored afterwards, so one
    // test's run cannot pass a unit on to the next.
    ScopedValue<QString> v1{glo.VypLHC_KOD, QString()}, v2{glo.VypLHC_NAZ, QString()}, v3{glo.VypLHC_OD, QString()},
        v4{glo.VypLHC_DO, QString()}, v5{glo.VypTypDat, QString()}, v6{glo.VypLES_URAD, QString()},
        v7{glo.VypLES_URAD1, QString()}, v8{glo.VypLES_URAD2, QString()}, v9{glo.VypLES_OBL, QString()},
        v10{glo.VypLES_OBL1, QString()};
    ScopedValue<bool> vyberny{glo.VybernyLes, false};
    lhp::ScopedRecordingUI ui;
    // Runs when the fixture is destroyed. It drops the loaded unit and clears PrerusitZapis, which
    // an aborted run leaves set, so the next test starts unaborted.
    AtScopeExit uklid{[this] {
        glo.LesniCelek.reset();
        PrerusitZapis = false;
    }};
    QStringList volani;  // the writer calls made, "WTab2(1)"
    // An entry is added only when the step line changes, so both calls of one item, such as
    // WTab2(0) and WTab2(1), add a single step.
    QStringList kroky;   // the wait window's step line at each new one of them

    void SetUp() override { LesniCelekVzdy(); }

    // Relies on the trailing slash of the working folder.
    QString Prac(const QString& jmeno) const { return glo.AdresarPracovni + jmeno; }
    QString Quib() const { return Prac(QStringLiteral("Quib.ini")); }
    // Each call opens Quib.ini afresh and writes one key, leaving other sections and keys in
    // place. SettingsSavedAndReadAtTheNextStart relies on this to check that "Jine/Klic" survives
    // a save.
    void Zapis(const QString& sekce, const QString& klic, const QString& hodnota) const
    {
        lhp::IniFile(Quib()).WriteString(sekce, klic, hodnota);
    }
    // Table 1 computed for the loaded unit "Alfa", with the run's time stamp.
    void Spocteno(const QString& razitko = QStringLiteral("2024031510")) const
    {
        const QString s = QStringLiteral("Vypoctene LHC");
        Zapis(s, QStringLiteral("A1_LHC_KOD"), QStringLiteral("999"));
        Zapis(s, QStringLiteral("A1_LHC_NAZ"), QStringLiteral("Alfa"));
        Zapis(s, QStringLiteral("A1_LHC_OD"), QStringLiteral("2021"));
        Zapis(s, QStringLiteral("A1_LHC_DO"), QStringLiteral("2030"));
        Zapis(s, QStringLiteral("DatetimeName"), razitko);
        dir.Write(QStringLiteral("Tabulky/TABULKA1.DB"), QByteArray("x"));
    }
    // Writers that record their calls and write nothing.
    void Zaznamenavej(TFWordOle& w)
    {
        for (int i = 0; i < kPocetZapisovacuWord; ++i)
            w.Zapisovace[size_t(i)] = [this, i](TFWordOle&, int arg) {
                volani << QStringLiteral("%1(%2)").arg(QLatin1String(kZapisovace[i])).arg(arg);
                // The step line changes when a new item starts, so comparing with the last entry
                // gives one entry per item.
                if (kroky.isEmpty() || kroky.last() != ui->WaitWindow().step)
                    kroky << ui->WaitWindow().step;
            };
    }
    static void Zaskrtni(TFWordOle& w, const std::vector<int>& polozky)
    {
        // BitBtn2Click unticks every item first, as the "nothing ticked" run case shows by calling
        // no writer. Only the listed items end up ticked.
        w.BitBtn2Click();
        for (int i : polozky)
            w.CheckListBox1[size_t(i)] = true;
    }
    static std::vector<int> Zaskrtnute(const TFWordOle& w)
    {
        std::vector<int> v;
        for (int i = 0; i < kPocetDokumentuWord; ++i)
            if (w.CheckListBox1[size_t(i)])
                v.push_back(i);
        return v;
    }
    QStringList SouboryPrac() const
    {
        // Lists only .docx files, sorted by name, so the expected lists are given in alphabetical
        // order.
        return QDir(glo.AdresarPracovni).entryList({QStringLiteral("*.docx")}, QDir::Files, QDir::Name);
    }
};

std::vector<int> Vse()
{
    // Every item index from 0 up: the ticks a start gives when no list is stored.
    std::vector<int> v(kPocetDokumentuWord);
    std::iota(v.begin(), v.end(), 0);
    return v;
}

}  // namespace

// What "Uložit nastavení" stores and what the next start reads back.
TEST_F(WordExport, SettingsSavedAndReadAtTheNextStart)
{
    // seznam lists the expected lines of the section as saved; ukladani and generovani are the two
    // box values expected in the file; poStartu is the ticks a fresh form reads back.
    struct Pripad {
        const char* nazev;
        std::vector<int> zaskrtnute;
        bool jedenDokument, viditelne;
        QStringList seznam;  // lines of [Word seznam] in the file
        const char* ukladani;
        const char* generovani;
        std::vector<int> poStartu;
    };
    // The second case ticks nothing. Saving then leaves no list, so the restart ticks every item,
    // the same as with no file at all.
    const Pripad pripady[] = {
        {"items 0 and 8, both boxes unticked",
         {0, 8},
         false,
         false,
         {QString::fromUtf8("Tabulka 0    Titulní list=0"),
          QString::fromUtf8("Sestava 8    Meliorační dřeviny - podíl MZD nedodržen=8")},
         "Separaty",
         "Skryte",
         {0, 8}},
        {"nothing ticked erases the list: everything ticked again", {}, false, false, {}, "Separaty", "Skryte", Vse()},
        {"items 10 and 11 with their own blanks, both boxes ticked",
         {10, 11},
         true,
         true,
         {QString::fromUtf8("Sestava 10   Odchylky těžby obnovní - jen umístěná těžba=10"),
          QString::fromUtf8("Sestava 11  Odchylky těžby obnovní - včetně neumístěné těžby=11")},
         "VseVJednom",
         "Viditelne",
         {10, 11}},
    };
    for (const Pripad& p : pripady) {
        SCOPED_TRACE(p.nazev);
        // Removing the file means each case starts from the two seeded keys only.
        QFile::remove(Quib());
        // An earlier list that saving must replace.
        Zapis(QStringLiteral("Word seznam"), QStringLiteral("Tabulka 3    Základní údaje podle dřevin"), QStringLiteral("3"));
        Zapis(QStringLiteral("Jine"), QStringLiteral("Klic"), QStringLiteral("1"));
        TFWordOle w;
        w.BitBtn2Click();
        for (int i : p.zaskrtnute)
            w.CheckListBox1[size_t(i)] = true;
        w.CheckBox1 = p.jedenDokument;
        w.CBVisible = p.viditelne;
        w.BBSaveClick();

        QFile f(Quib());
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // The file is read raw rather than through IniFile, so the exact lines of the section and
        // their order can be compared.
        QStringList radky = QString::fromUtf8(f.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
        for (QString& r : radky)
            r = r.trimmed();
        // indexOf gives -1 when the section is missing, as after saving an empty list, and the
        // expected list is then empty.
        const qsizetype zacatek = radky.indexOf(QStringLiteral("[Word seznam]"));
        QStringList seznam;
        if (zacatek >= 0)
            for (qsizetype i = zacatek + 1; i < radky.size() && !radky[i].startsWith(QLatin1Char('[')); ++i)
                seznam << radky[i].trimmed();
        EXPECT_EQ(seznam, p.seznam);
        const lhp::IniFile ini(Quib());
        EXPECT_EQ(ini.ReadString(QStringLiteral("Word nastaveni"), QStringLiteral("Ukladani dokumentu"), {}),
                  QLatin1String(p.ukladani));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Word nastaveni"), QStringLiteral("Generovani dokumentu"), {}),
                  QLatin1String(p.generovani));
        EXPECT_EQ(ini.ReadString(QStringLiteral("Jine"), QStringLiteral("Klic"), {}), QStringLiteral("1"));

        // A new form is used so that the ticks and boxes can only come from the file, not from the
        // form that saved them.
        TFWordOle restart;
        restart.TestWord();
        EXPECT_EQ(Zaskrtnute(restart), p.poStartu);
        EXPECT_EQ(restart.CheckBox1, p.jedenDokument);
        EXPECT_EQ(restart.CBVisible, p.viditelne);
    }
}

// The stored list is read by the item texts trimmed and without regard to
// case; the two boxes only by their exact values.
TEST_F(WordExport, StoredSettingsAsRead)
{
    // A null ukladani means the key is not written at all.
    const struct {
        const char* nazev;
        std::vector<std::pair<const char*, const char*>> seznam;
        const char* ukladani;
        std::vector<int> zaskrtnute;
        bool jedenDokument;
    } pripady[] = {
        {"no file", {}, nullptr, Vse(), false},
        {"other case and blanks", {{"  TABULKA 0    TITULNÍ LIST ", "5"}}, " VseVJednom ", {0}, true},
        {"a key of no item ticks nothing", {{"Tabulka 0 Titulní list", "0"}}, "vsevjednom", {}, false},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QFile::remove(Quib());
        for (const auto& [klic, hodnota] : p.seznam)
            Zapis(QStringLiteral("Word seznam"), QString::fromUtf8(klic), QString::fromUtf8(hodnota));
        if (p.ukladani)
            Zapis(QStringLiteral("Word nastaveni"), QStringLiteral("Ukladani dokumentu"), QString::fromUtf8(p.ukladani));
        TFWordOle w;
        w.CtiNastaveni();
        EXPECT_EQ(Zaskrtnute(w), p.zaskrtnute);
        EXPECT_EQ(w.CheckBox1, p.jedenDokument);
    }
}

// The start-up test: the probe template decides, the stored ticks are read
// in every case, and nothing is ever shown.
TEST_F(WordExport, StartupTest)
{
    // Without a template body, poskozena writes a file that is not a zip archive in its place.
    // Only a readable template gives isWordOle, and the figure in parentheses follows whether the
    // third table's third row has a ninth cell.
    const struct {
        const char* nazev;
        std::optional<QByteArray> sablona;  // "ftab2.docx" as packed from this body; none: no file
        bool poskozena;
        bool isWordOle;
        const char* popisek;
    } pripady[] = {
        {"third table with cell (3, 9)", Telo(QStringLiteral("T2"), {{2}, {2}, {9, 9, 9}}), false, true,
         "Veze Wordu: 16.0 / (9.0)"},
        {"third table without it", Telo(QStringLiteral("T2"), {{2}, {2}, {9, 9, 8}}), false, true,
         "Veze Wordu: 16.0 / (8.0)"},
        {"only two tables", Telo(QStringLiteral("T2"), {{2}, {2}}), false, true, "Veze Wordu: 16.0 / (8.0)"},
        {"no template", std::nullopt, false, false, ""},
        {"a damaged template", std::nullopt, true, false, ""},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        QFile::remove(glo.AdresarProgramu + QStringLiteral("ftab2.docx"));
        if (p.sablona)
            PackWordTemplate(*p.sablona, glo.AdresarProgramu + QStringLiteral("ftab2.docx"));
        if (p.poskozena)
            dir.Write(QStringLiteral("program/ftab2.docx"), QByteArray("PK not a zip"));
        // A snapshot of the template's bytes, compared after TestWord to show the probe leaves the
        // file as it was.
        const QByteArray pred = dir.Read(QStringLiteral("program/ftab2.docx"));
        Zapis(QStringLiteral("Word seznam"), QStringLiteral("Tabulka 3    Základní údaje podle dřevin"),
              QStringLiteral("3"));
        Zapis(QStringLiteral("Word nastaveni"), QStringLiteral("Generovani dokumentu"), QStringLiteral("Viditelne"));
        // Cleared so that only messages raised by TestWord are counted.
        ui->Clear();

        TFWordOle w;
        w.TestWord();
        EXPECT_EQ(w.isWordOle, p.isWordOle);
        EXPECT_EQ(w.LabWVersion, QString::fromUtf8(p.popisek));
        // The stored tick of item 3 and the "Viditelne" box are read in every case, including a
        // missing or damaged template.
        EXPECT_EQ(Zaskrtnute(w), std::vector<int>{3});
        EXPECT_TRUE(w.CBVisible);
        EXPECT_TRUE(ui->Messages().isEmpty());
        // The probe write never reaches the template.
        EXPECT_EQ(dir.Read(QStringLiteral("program/ftab2.docx")), pred);
    }
}

// The run with recording writers: which calls in which order, the step
// lines, the abort between items, and the cases that write nothing.
TEST_F(WordExport, RunCallsTheWritersOfTheTickedItems)
{
    // Only whether prerusVolani is non-negative is used. The button is then pressed inside WTab2's
    // call with argument 0. WTab2(1) still runs, because the abort takes effect between items, so
    // items 3 and 8 are never called and nothing is joined.
    const struct {
        const char* nazev;
        std::vector<int> polozky;
        bool jedenDokument;
        bool spocteno;
        int prerusVolani;  // "Přeruš" pressed in this call (-1 never)
        QStringList volani;
        QStringList kroky;
        QStringList zpravy;
        QStringList soubory;
    } pripady[] = {
        {"tables 0, 2 and 7", {0, 2, 7}, false, true, -1,
         {"WTab0(0)", "WTab2(0)", "WTab2(1)", "WEtat(0)", "WEtat(1)"},
         {"Zapisuji tabulku 0.", "Zapisuji tabulku 2.", "Zapisuji tabulku 7."}, {}, {}},
        {"reports with their arguments, joined into an empty document", {8, 9, 11, 13, 16, 18}, true, true, -1,
         {"WMeldr(0)", "WMeldr(1)", "WDuvTO(1)", "WZales(1)", "WZaldr(0)", "WVychova(0)"},
         {"Zapisuji sestavu 8.", "Zapisuji sestavu 9.", "Zapisuji sestavu 11.", "Zapisuji sestavu 13.",
          "Zapisuji sestavu 16.", "Zapisuji sestavu 18."},
         {},
         {"Tabulky2024031510.docx"}},
        {"abort during item 2: no join", {0, 2, 3, 8}, true, true, 1,
         {"WTab0(0)", "WTab2(0)", "WTab2(1)"}, {"Zapisuji tabulku 0.", "Zapisuji tabulku 2."}, {}, {}},
        {"nothing ticked", {}, true, true, -1, {}, {}, {}, {}},
        {"not computed", {0, 8}, true, false, -1, {}, {}, {QString::fromUtf8("Dosud nebyl proveden výpočet !!!")}, {}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const QString& f : QDir(glo.AdresarPracovni).entryList(QDir::Files))
            QFile::remove(Prac(f));
        if (p.spocteno)
            Spocteno();
        volani.clear();
        kroky.clear();
        ui->Clear();
        TFWordOle w;
        Zaznamenavej(w);
        if (p.prerusVolani >= 0) {
            // The recording writer is captured by value before the slot is reassigned, so the new
            // lambda calls the recorder rather than itself.
            auto& f = w.Zapisovace[size_t(TZapisovacWord::WTab2)];
            f = [this, zaznam = f](TFWordOle& o, int arg) {
                zaznam(o, arg);
                if (arg == 0)
                    ui->PressWaitWindowButton();
            };
        }
        Zaskrtni(w, p.polozky);
        w.CheckBox1 = p.jedenDokument;
        w.NaplnWord();
        EXPECT_EQ(volani, p.volani);
        EXPECT_EQ(kroky, p.kroky);
        EXPECT_EQ(ui->Messages(), p.zpravy);
        // The wait window is closed at the end of every case, an aborted one included.
        EXPECT_FALSE(ui->WaitWindow().open);
        if (p.volani.isEmpty()) {
            // When no writer runs, the history holds only the messages, so no wait window was ever
            // opened.
            EXPECT_EQ(ui->History().size(), size_t(p.zpravy.size()));  // not even a wait window
        }
        if (p.prerusVolani >= 0) {
            EXPECT_EQ(ui->WaitWindow().abort, QString::fromUtf8("Zápis do Wordu bude ukončen !"));
            EXPECT_TRUE(PrerusitZapis);
        }
        // The recording writers save nothing, so the only file a run can leave is the joined
        // document.
        EXPECT_EQ(SouboryPrac(), p.soubory);
    }
}

// Every writer prints the unit as the table-1 gate read it, not as the gate
// of its own table would.
TEST_F(WordExport, WritersPrintTheUnitOfTheTableOneGate)
{
    Spocteno();
    // Table 2's own gate names "Beta" and its data file exists, yet both WTab2 calls must see
    // "Alfa" and the period from table 1's keys.
    Zapis(QStringLiteral("Vypoctene LHC"), QStringLiteral("A2_LHC_NAZ"), QStringLiteral("Beta"));
    dir.Write(QStringLiteral("Tabulky/TABULKA2.DB"), QByteArray("x"));
    TFWordOle w;
    Zaskrtni(w, {2});
    QStringList hlavicky;
    w.Zapisovace[size_t(TZapisovacWord::WTab2)] = [&](TFWordOle& o, int) { hlavicky << o.NazevLHC + QLatin1Char(' ') + o.PlatnostLHP; };
    w.NaplnWord();
    EXPECT_EQ(hlavicky, (QStringList{QStringLiteral("Alfa 2021-2030"), QStringLiteral("Alfa 2021-2030")}));
}

// The names of the documents: the actual-area variant and the joined file.
TEST(WordExportNames, ActualAreaVariantAndJoinedFile)
{
    const struct {
        const char* jmeno;
        const char* sk;
    } sk[] = {{"ftab3.docx", "ftab3sk.docx"}, {"Tabulka3.docx", "Tabulka3sk.docx"}, {"a.docx.docx", "ask.docx"}};
    for (const auto& p : sk)
        EXPECT_EQ(TZakladZapisuWord::JmenoSk(QLatin1String(p.jmeno)), QLatin1String(p.sk));
    EXPECT_EQ(TZakladZapisuWord::Sablona(7, true), QStringLiteral("ftab7sk.docx"));
    // Output names need not follow the item number: item 9 writes "SMelDr_h.docx".
    EXPECT_EQ(TZakladZapisuWord::Vystup(9, false), QStringLiteral("SMelDr_h.docx"));
    EXPECT_EQ(TFWordOle::JmenoSpojeneho(QStringLiteral("2024031510")), QStringLiteral("Tabulky2024031510.docx"));
    // An empty stamp leaves the joined name without digits.
    EXPECT_EQ(TFWordOle::JmenoSpojeneho(QString()), QStringLiteral("Tabulky.docx"));
}

// Joining: the total-area documents of the ticked tables, one section each
// with its own page; the actual-area ones and the reports are not joined.
TEST_F(WordExport, JoinedDocument)
{
    // Case 1 joins only T1 and T3. The report "S" and "T3sk" are left out, and T1's landscape page
    // becomes its own section. With only reports, the joined file has no paragraphs and a single
    // portrait section.
    const struct {
        const char* nazev;
        std::vector<int> polozky;
        const char* razitko;
        const char* soubor;
        QStringList texty;            // paragraphs of the joined document, in order
        std::vector<bool> naSirku;    // its sections
    } pripady[] = {
        {"tables 1 and 3 with a report", {1, 3, 8}, "2024031510", "Tabulky2024031510.docx", {"T1", "T3"}, {true, false}},
        {"only reports", {8, 12}, "2024031510", "Tabulky2024031510.docx", {}, {false}},
        {"no time stamp", {3}, "", "Tabulky.docx", {"T3"}, {false}},
    };
    for (const auto& p : pripady) {
        SCOPED_TRACE(p.nazev);
        for (const QString& f : QDir(glo.AdresarPracovni).entryList(QDir::Files))
            QFile::remove(Prac(f));
        Spocteno(QLatin1String(p.razitko));
        TFWordOle w;
        // Writers that save one paragraph: "T1" on a landscape page, "T3"
        // and "T3sk", a report "S".
        const auto pis = [](const QString& text, bool naSirku, int polozka) {
            return [=](TFWordOle&, int skut) {
                PackWordTemplate(Telo(text + (skut ? QStringLiteral("sk") : QString()), {}, naSirku),
                                 TZakladZapisuWord::CestaVystupu(polozka, skut));
            };
        };
        w.Zapisovace[size_t(TZapisovacWord::WTab1)] = pis(QStringLiteral("T1"), true, 1);
        w.Zapisovace[size_t(TZapisovacWord::WTab3)] = pis(QStringLiteral("T3"), false, 3);
        w.Zapisovace[size_t(TZapisovacWord::WMeldr)] = pis(QStringLiteral("S"), false, 8);
        Zaskrtni(w, p.polozky);
        w.CheckBox1 = true;
        w.NaplnWord();
        EXPECT_TRUE(ui->Messages().isEmpty()) << ui->Messages().join(QLatin1Char('\n')).toStdString();

        const QString spojeny = Prac(QLatin1String(p.soubor));
        ASSERT_TRUE(QFile::exists(spojeny));
        auto d = Documents::Open(spojeny);
        // Paragraph marks '\r' split the content text, and empty pieces are dropped.
        QStringList texty = d->ContentText().split(QLatin1Char('\r'), Qt::SkipEmptyParts);
        EXPECT_EQ(texty, p.texty);
        std::vector<bool> naSirku;
        for (const auto& s : d->Sections())
            naSirku.push_back(s.landscape);
        EXPECT_EQ(naSirku, p.naSirku);
        // Only the first case ticks table 1. There the actual-area output of table 3 is written
        // but not joined.
        if (p.polozky[0] == 1) {
            EXPECT_TRUE(QFile::exists(Prac(QStringLiteral("Tabulka3sk.docx"))));
            if (lhp::test::LibreOfficeAvailable()) {
                EXPECT_TRUE(lhp::test::ConvertsToPdf(spojeny, dir.MakeDir(QStringLiteral("pdf"))));
            }
        }
    }
}

// A writer's error ends the run: its message, the wait window closed, no
// document left open; the next run goes as usual.
TEST_F(WordExport, WriterErrorEndsTheRunAndTheNextOneRuns)
{
    Spocteno();
    TFWordOle w;
    // Items 0 and 6 are ticked. An error in item 0 must stop the run before item 6's writer.
    Zaskrtni(w, {0, 6});
    w.CheckBox1 = true;
    QStringList volani6;
    w.Zapisovace[size_t(TZapisovacWord::WTab0)] = [](TFWordOle& o, int) {
        o.OtevriSablonuJako(0, false);
        o.ZapisText(1, 1, 1, QStringLiteral("Alfa"));
        o.UlozAZavri();
    };
    w.Zapisovace[size_t(TZapisovacWord::WTab6)] = [&](TFWordOle&, int) { volani6 << QStringLiteral("WTab6"); };

    // No template "ftab0.docx" in the program folder.
    w.NaplnWord();
    // The missing template gives exactly one message naming it. The run is then over: no writer
    // for item 6, no open document, Bezi false, no files.
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].contains(QStringLiteral("ftab0.docx"))) << ui->Messages()[0].toStdString();
    EXPECT_FALSE(ui->WaitWindow().open);
    EXPECT_TRUE(volani6.isEmpty());
    EXPECT_FALSE(w.WordDocument);
    EXPECT_FALSE(w.Bezi());
    EXPECT_EQ(SouboryPrac(), QStringList{});

    // With the template but a cell it does not have: the output saved by
    // the first SaveAs stays as written.
    PackWordTemplate(Telo(QStringLiteral("T0"), {{1}}, false), glo.AdresarProgramu + QStringLiteral("ftab0.docx"));
    ui->Clear();
    w.Zapisovace[size_t(TZapisovacWord::WTab0)] = [](TFWordOle& o, int) {
        o.OtevriSablonuJako(0, false);
        // The template's only table has one row with one cell, so cell 2 of row 1 fails.
        // Tabulka0.docx, saved when the template was opened, is kept, but no joined file is made.
        o.ZapisText(1, 1, 2, QStringLiteral("Alfa"));
    };
    w.NaplnWord();
    EXPECT_EQ(ui->Messages().size(), 1);
    EXPECT_FALSE(ui->WaitWindow().open);
    EXPECT_EQ(SouboryPrac(), QStringList{QStringLiteral("Tabulka0.docx")});

    // Mended: the run goes through and joins.
    ui->Clear();
    w.Zapisovace[size_t(TZapisovacWord::WTab0)] = [](TFWordOle& o, int) {
        o.OtevriSablonuJako(0, false);
        o.ZapisText(1, 1, 1, QStringLiteral("Alfa"));
        o.UlozAZavri();
    };
    w.Zapisovace[size_t(TZapisovacWord::WTab6)] = [](TFWordOle& o, int) {
        // "Dokumenty Word" again while the run goes returns at once.
        o.NaplnWord();
        // The item 6 writer writes its output directly from a body "T6", so the join can find it.
        PackWordTemplate(Telo(QStringLiteral("T6")), o.CestaVystupu(6, false));
    };
    w.NaplnWord();
    EXPECT_TRUE(ui->Messages().isEmpty());
    EXPECT_EQ(SouboryPrac(), (QStringList{QStringLiteral("Tabulka0.docx"), QStringLiteral("Tabulka6.docx"),
                                          QStringLiteral("Tabulky2024031510.docx")}));
    auto d = Documents::Open(Prac(QStringLiteral("Tabulky2024031510.docx")));
    // The cell-end marks '\a' are removed before splitting. "Alfa" then appears as a paragraph of
    // its own between the two bodies.
    EXPECT_EQ(d->ContentText().remove(QLatin1Char('\a')).split(QLatin1Char('\r'), Qt::SkipEmptyParts),
              (QStringList{QStringLiteral("T0"), QStringLiteral("Alfa"), QStringLiteral("T6")}));
}

// Numbers by the cell maps' printf patterns: the Czech comma, halves away
// from zero, the width as leading (or with "-" trailing) blanks.
TEST(WordWriterBase, NumbersByPattern)
{
    const struct {
        const char* vzor;
        double hodnota;
        const char* text;
    } pripady[] = {
        {"%10.2f", 1234.5, "   1234,50"}, {"%3.0f", 2.5, "  3"},  {"%3.0f", -2.5, " -3"},
        {"%-6.1f", 1.25, "1,3   "},       {"%d", 7.5, "8"},        {"%5.3f", 123456.0, "123456,000"},
        {"%.1f", 0.05, "0,1"},
    };
    for (const auto& p : pripady)
        EXPECT_EQ(TZakladZapisuWord::FormatVzor(p.vzor, p.hodnota), QString::fromUtf8(p.text)) << p.vzor;
}

// Cells written trimmed, untrimmed and only above zero; the record progress
// with its abort and the note of an unfinished report.
TEST_F(WordExport, CellsProgressAndUnfinishedReport)
{
    // One table of two rows with four "x" cells, stored as the template of item 12. Item 12's
    // output is "SZales.docx".
    PackWordTemplate(Telo(QStringLiteral("S"), {{4, 4}}), glo.AdresarProgramu + QStringLiteral("fZales.docx"));
    TFWordOle w;
    w.OtevriSablonuJako(12, false);
    // ZapisCislo trims the formatted text by default, so "%10.2f" gives "12,35". Passing true
    // keeps the blanks, as "    12,3" shows.
    w.ZapisCislo(1, 1, 1, 12.345, "%10.2f");
    w.ZapisCislo(1, 1, 2, 12.345, "%8.1f", true);
    // ZapisKladne writes nothing for 0 and -1, so those cells keep their "x", and 0.4 is written
    // trimmed.
    w.ZapisKladne(1, 1, 3, 0.0, "%6.0f");
    w.ZapisKladne(1, 1, 4, -1.0, "%6.0f");
    w.ZapisKladne(1, 2, 1, 0.4, "%6.1f");
    EXPECT_EQ(w.Bunka(1, 1, 1).Text(), QStringLiteral("12,35\r\a"));
    EXPECT_EQ(w.Bunka(1, 1, 2).Text(), QStringLiteral("    12,3\r\a"));
    EXPECT_EQ(w.Bunka(1, 1, 3).Text(), QStringLiteral("x\r\a"));
    EXPECT_EQ(w.Bunka(1, 1, 4).Text(), QStringLiteral("x\r\a"));
    EXPECT_EQ(w.Bunka(1, 2, 1).Text(), QStringLiteral("0,4\r\a"));

    {
        TFInfo info;
        // The wait window is set on the form for the record progress. It is reset to null before
        // info leaves its scope, so the form keeps no pointer to a destroyed window.
        w.FInfo = &info;
        info.SetLabel2(QStringLiteral("Zapisuji sestavu 12."));
        w.ZacniZaznamy();
        // The progress shows the current label followed by "Záznam č.:i / n". It returns true
        // while no abort is pending.
        EXPECT_TRUE(w.DalsiZaznam(1, 3));
        EXPECT_EQ(ui->WaitWindow().step, QString::fromUtf8("Zapisuji sestavu 12. Záznam č.:1 / 3"));
        ui->PressWaitWindowButton();
        // After the button press the call still updates the step line and shows the abort line,
        // but returns false so the report can stop.
        EXPECT_FALSE(w.DalsiZaznam(2, 3));
        EXPECT_EQ(ui->WaitWindow().step, QString::fromUtf8("Zapisuji sestavu 12. Záznam č.:2 / 3"));
        EXPECT_EQ(ui->WaitWindow().abort, QString::fromUtf8("Zápis do Wordu bude ukončen !"));
        EXPECT_TRUE(ui->WaitWindow().open);
        // Nedokonceno appends the note that the report is unfinished; the end of the saved
        // document is checked for it below.
        w.Nedokonceno();
        w.UlozAZavri();
        w.FInfo = nullptr;
    }
    // Destroying the TFInfo closed the wait window.
    EXPECT_FALSE(ui->WaitWindow().open);
    // A new wait window clears the flag.
    {
        TFInfo dalsi;
        // Only the creation of the new window cleared the flag that the button press set.
        EXPECT_FALSE(PrerusitZapis);
    }
    auto d = Documents::Open(Prac(QStringLiteral("SZales.docx")));
    EXPECT_TRUE(d->ContentText().endsWith(QString::fromUtf8("Sestava je nedokončená.\r"))) << d->ContentText().toStdString();
    // The template stays untouched.
    auto sablona = Documents::Open(glo.AdresarProgramu + QStringLiteral("fZales.docx"));
    EXPECT_EQ(sablona->Tables().Item(1).Cell(1, 1).Text(), QStringLiteral("x\r\a"));
}

// Settings that cannot be stored are not reported as stored.
TEST_F(WordExport, SettingsThatCannotBeStored)
{
    // The working folder points to a folder that does not exist, so writing Quib.ini fails.
    ScopedValue<QString> chybi{glo.AdresarPracovni, dir.File(QStringLiteral("chybi/"))};
    TFWordOle w;
    w.BBSaveClick();
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages()[0].startsWith(QString::fromUtf8("Nastavení výstupů do Wordu se nepodařilo uložit")));
    // The failed save also does not create the folder.
    EXPECT_FALSE(QDir(dir.File(QStringLiteral("chybi"))).exists());
}
