// The settings dialog of the Word export over its export object: the fixed
// texts, the buttons that tick the list, and the changes going into the
// object at once; the program's office service behind the menu entries.
#include <gtest/gtest.h>

#include "app/Uquibglo.h"
#include "export/UWordOle.h"
#include "export/ui/OknoWordOle.h"
#include "platform/IniFile.h"
#include "platform/UserInteraction.h"
#include "tests/support/Scoped.h"
#include "tests/support/TempDir.h"

#include <QCheckBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>

using lhp::test::ScopedValue;
using lhp::test::TempDir;

namespace {

// Collects the indices of the ticked rows in ascending order. The tests compare this result with
// the export object's flag array index by index, so row i of the list must stand for entry i of
// the object.
std::vector<int> Zaskrtnute(const QListWidget& seznam)
{
    std::vector<int> v;
    for (int i = 0; i < seznam.count(); ++i)
        if (seznam.item(i)->checkState() == Qt::Checked)
            v.push_back(i);
    return v;
}

}  // namespace

// The captions, the window sizes and the default button as the dialog builds them, with the
// version label read from the export object.
TEST(WordSettingsDialog, FixedTexts)
{
    TFWordOle w;
    // The text is set on the export object before the dialog exists; the check on LabWVersion
    // below shows that the constructor copies it into the label.
    w.LabWVersion = QStringLiteral("Veze Wordu: 16.0 / (9.0)");
    TFWordOleOkno okno(w);
    EXPECT_EQ(okno.windowTitle(), QString::fromUtf8("Nastavení výstupů do dokumentu MS Word"));
    EXPECT_EQ(okno.size(), QSize(493, 376));
    EXPECT_EQ(okno.minimumSize(), QSize(460, 240));
    EXPECT_EQ(okno.LabWVersion->text(), QStringLiteral("Veze Wordu: 16.0 / (9.0)"));
    EXPECT_EQ(okno.CheckBox1->text(), QString::fromUtf8("Ukládat jako jeden dokument"));
    EXPECT_EQ(okno.Label1->text(), QString::fromUtf8("Výběr výstupních sestavy"));
    EXPECT_TRUE(okno.Label1->font().bold());
    EXPECT_EQ(okno.CBVisible->text(), QString::fromUtf8("Zviditelnit zápis do  MS Word"));
    EXPECT_EQ(okno.BitBtn1->text(), QString::fromUtf8("&Všechno"));
    EXPECT_EQ(okno.BBTabulky->text(), QStringLiteral("&Tabulky"));
    // BBTabulky is the default button, so pressing Enter in the dialog acts as a click on it.
    EXPECT_TRUE(okno.BBTabulky->isDefault());
    EXPECT_EQ(okno.BitBtn2->text(), QStringLiteral("Nic"));
    EXPECT_EQ(okno.BBSave->text(), QString::fromUtf8("Uložit nastavení"));
    EXPECT_EQ(okno.BitBtn3->text(), QString::fromUtf8("&Návrat"));
    // The items as the list shows them, with their runs of blanks.
    ASSERT_EQ(okno.CheckListBox1->count(), 19);
    // Only a sample of the 19 rows is compared, chosen around the switch from "Tabulka" to
    // "Sestava" and from one-digit to two-digit numbers.
    const struct {
        int i;
        const char* text;
    } polozky[] = {
        {0, "Tabulka 0    Titulní list"},
        {5, "Tabulka 5    Základní údaje podle hospodářských způsobů, kategorií a tvarů lesa"},
        {7, "Tabulka 7    Těžební ukazatelé"},
        {9, "Sestava 9    Meliorační dřeviny - podíl MZD překročen"},
        {10, "Sestava 10   Odchylky těžby obnovní - jen umístěná těžba"},
        {11, "Sestava 11  Odchylky těžby obnovní - včetně neumístěné těžby"},
        {18, "Sestava 18  Minimální rozsah výchovy do 40 let"},
    };
    // Streaming the index into the expectation names the failing row in the test output.
    for (const auto& p : polozky)
        EXPECT_EQ(okno.CheckListBox1->item(p.i)->text(), QString::fromUtf8(p.text)) << p.i;
}

// The buttons tick the list, every change reaches the export object, and
// "Uložit nastavení" stores what the dialog shows.
TEST(WordSettingsDialog, ButtonsAndChangesGoIntoTheExport)
{
    TempDir dir;
    // The working directory is pointed at the temporary directory, keeping its trailing separator,
    // so the settings saved at the end are expected in dir/Quib.ini; ScopedValue puts the old
    // value back when the test ends.
    ScopedValue<QString> prac{QuibGlo().AdresarPracovni, dir.Path() + QLatin1Char('/')};
    TFWordOle w;
    TFWordOleOkno okno(w);
    // A fresh export object starts with all 19 rows ticked, so the dialog must show every index
    // from 0 to 18.
    const std::vector<int> vse = [] {
        std::vector<int> v(19);
        for (int i = 0; i < 19; ++i)
            v[size_t(i)] = i;
        return v;
    }();
    EXPECT_EQ(Zaskrtnute(*okno.CheckListBox1), vse);

    // Each step pairs a pointer to a button member with the rows expected ticked after its click.
    // BBTabulky leaves rows 0 to 7 ticked, BitBtn2 clears the list and BitBtn1 ticks all rows
    // again.
    const struct {
        QPushButton* TFWordOleOkno::*tlacitko;
        std::vector<int> zaskrtnute;
    } kroky[] = {
        {&TFWordOleOkno::BBTabulky, {0, 1, 2, 3, 4, 5, 6, 7}},
        {&TFWordOleOkno::BitBtn2, {}},
        {&TFWordOleOkno::BitBtn1, vse},
    };
    for (const auto& k : kroky) {
        (okno.*k.tlacitko)->click();
        EXPECT_EQ(Zaskrtnute(*okno.CheckListBox1), k.zaskrtnute);
        // The ticked rows are rebuilt from the export object's flags. They must match right after
        // the click, without any save, which shows the dialog writes into the object at once.
        std::vector<int> vObjektu;
        for (int i = 0; i < 19; ++i)
            if (w.CheckListBox1[size_t(i)])
                vObjektu.push_back(i);
        EXPECT_EQ(vObjektu, k.zaskrtnute);
    }

    // The list is cleared first so that row 8 is the only ticked row, and the saved list holds
    // exactly one entry.
    okno.BitBtn2->click();
    okno.CheckListBox1->item(8)->setCheckState(Qt::Checked);
    okno.CheckBox1->setChecked(true);
    okno.CBVisible->setChecked(true);
    // The export object already reflects all three edits before the save button is pressed.
    EXPECT_TRUE(w.CheckListBox1[8]);
    EXPECT_TRUE(w.CheckBox1);
    EXPECT_TRUE(w.CBVisible);
    // Saving writes each ticked row as "text=index", here row 8 as "Sestava 8 ...=8". The ticked
    // CheckBox1 is stored as "VseVJednom" and the ticked CBVisible as "Viditelne".
    okno.BBSave->click();
    const lhp::IniFile ini(dir.Path() + QStringLiteral("/Quib.ini"));
    EXPECT_EQ(ini.ReadSectionValues(QStringLiteral("Word seznam")),
              QStringList{QString::fromUtf8("Sestava 8    Meliorační dřeviny - podíl MZD nedodržen=8")});
    EXPECT_EQ(ini.ReadString(QStringLiteral("Word nastaveni"), QStringLiteral("Ukladani dokumentu"), {}),
              QStringLiteral("VseVJednom"));
    EXPECT_EQ(ini.ReadString(QStringLiteral("Word nastaveni"), QStringLiteral("Generovani dokumentu"), {}),
              QStringLiteral("Viditelne"));
    // The window is shown first, so the invisible state after BitBtn3 proves that the button hides
    // it.
    okno.show();
    okno.BitBtn3->click();
    EXPECT_FALSE(okno.isVisible());
}

// The program's office service: without the probe template "Dokumenty Word"
// stays off and nothing is shown.
TEST(WordSettingsDialog, ServiceProbeWithoutTemplate)
{
    TempDir dir;
    // The program directory and the working directory both point at the empty temporary directory,
    // so the probe template cannot be found in either.
    ScopedValue<QString> program{QuibGlo().AdresarProgramu, dir.Path() + QLatin1Char('/')};
    ScopedValue<QString> prac{QuibGlo().AdresarPracovni, dir.Path() + QLatin1Char('/')};
    // The recorder collects everything that would be shown to the user; an empty history proves
    // the probe stayed silent.
    lhp::ScopedRecordingUI ui;
    TKancelarskeVystupyOkna vystupy;
    // The flag is raised first, so the test sees TestWord switch it off rather than merely leave
    // it off.
    vystupy.isWordOle = true;
    vystupy.TestWord();
    EXPECT_FALSE(vystupy.isWordOle);
    EXPECT_TRUE(ui->History().empty());
}
