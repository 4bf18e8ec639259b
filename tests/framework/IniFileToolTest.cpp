// The ini file tool: one key through Value, the section as key = value
// entries or as values read as name=value lines, writing a list back, and
// file names completed to the Windows folder.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/IniFileTool.h"
#include "framework/KruvoUtils.h"
#include "platform/IniFile.h"
#include "tests/support/TempDir.h"

#include <QFileInfo>

namespace {

QString Entries(TStringListElement* list)
{
    QStringList parts;
    for (int32_t i = 0; list && i < list->GetCount(); ++i)
        parts << list->GetNameAtIndex(i) + "|" + list->GetString(i);
    return parts.join(' ');
}

class IniFileToolTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = dir.Write("Nast.ini", "[Jine]\r\na=jine\r\n[Sekce]\r\na=1\r\nb=x=y\r\n;c=komentar\r\n\r\n[Prazdna]\r\n");
        tool->SetFileName(file);
        tool->FSection = "sekce";  // sections and keys ignore letter case
    }
    lhp::test::TempDir dir;
    QString file;
    Owned<TIniFileTool> tool{new TIniFileTool};
};

}  // namespace

TEST_F(IniFileToolTest, ValueReadsOneKey)
{
    struct Case {
        const char* file;  // relative to the folder; "" for the test file
        const char* section;
        const char* ident;
        const char* value;
    } cases[] = {
        {"", "Sekce", "A", "1"},
        {"", "Sekce", "b", "x=y"},
        {"", "Sekce", "chybi", "vychozi"},
        {"", "Chybi", "a", "vychozi"},
        {"Chybi.ini", "Sekce", "a", ""},  // no file: not even the default
    };
    tool->SetPropertyStringByName("DefaultValue", "vychozi");
    for (const Case& c : cases) {
        tool->SetPropertyStringByName("FileName", *c.file ? dir.File(c.file) : file);
        tool->SetPropertyStringByName("Section", c.section);
        tool->SetPropertyStringByName("Ident", c.ident);
        EXPECT_EQ(tool->GetPropertyStringByName("Value"), c.value) << c.section << " " << c.ident;
    }
}

TEST_F(IniFileToolTest, ValueWritesOnlyIntoAFileThatExists)
{
    tool->FIdent = "novy";
    tool->SetPropertyStringByName("Value", "7");
    EXPECT_EQ(lhp::IniFile(file).ReadString("Sekce", "novy", ""), "7");
    EXPECT_EQ(tool->GetValue(), "7");

    const QString missing = dir.File("Chybi.ini");
    tool->SetFileName(missing);
    tool->SetValue("8");
    EXPECT_FALSE(QFileInfo::exists(missing));
}

TEST_F(IniFileToolTest, SectionAsIdentsAndAsValues)
{
    Owned<TStringListElement> idents(tool->GetIdentsElement());
    EXPECT_EQ(Entries(idents.get()), "a|1 b|x=y");
    // Each value read as a name=value line.
    Owned<TStringListElement> values(tool->GetValuesElement());
    EXPECT_EQ(Entries(values.get()), "1| x|y");

    // Through the published properties, as scripts read them.
    TObject* read = PropertyElementOf(tool.get(), "IdentsElement");
    ASSERT_NE(read, nullptr);
    EXPECT_NE(read, idents.get());  // a new list each time, the caller's
    Owned<TStringListElement> again(dynamic_cast<TStringListElement*>(read));
    EXPECT_EQ(Entries(again.get()), "a|1 b|x=y");
}

TEST_F(IniFileToolTest, NothingForAMissingFileOrAnEmptySection)
{
    for (const char* section : {"Prazdna", "Chybi"}) {
        tool->FSection = section;
        EXPECT_EQ(tool->GetIdentsElement(), nullptr) << section;
        EXPECT_EQ(tool->GetValuesElement(), nullptr) << section;
    }
    tool->FSection = "Sekce";
    tool->SetFileName(dir.File("Chybi.ini"));
    EXPECT_EQ(tool->GetIdentsElement(), nullptr);
    EXPECT_EQ(tool->GetValuesElement(), nullptr);
    EXPECT_EQ(PropertyStringOf(tool.get(), "IdentsElement"), "0");
}

TEST_F(IniFileToolTest, PresetListIsFilledAndItsEntriesRefreshed)
{
    Owned<TStringListElement> preset(new TStringListElement);
    preset->AddNameString("c", "stara");
    preset->AddNameString("A", "stara");
    tool->FPreSetStringListElement = preset.get();

    EXPECT_EQ(tool->GetIdentsElement(), preset.get());
    EXPECT_EQ(Entries(preset.get()), "c| A|1 a|1 b|x=y");

    Owned<TStringListElement> other(new TStringListElement);
    tool->SetPropertyIntByName("PreSetStringListElement", static_cast<int32_t>(ObjectHandle(other.get())));
    EXPECT_EQ(tool->GetValuesElement(), other.get());
    EXPECT_EQ(Entries(other.get()), "1| x|y");
}

TEST_F(IniFileToolTest, WritingAListCreatesTheFile)
{
    Owned<TStringListElement> list(new TStringListElement);
    list->AddNameString("b", "2");
    list->AddNameString("a", "1");
    tool->SetFileName(dir.File("sub/Novy.ini"));
    dir.MakeDir("sub");
    tool->FSection = "Nova";
    tool->SetValuesElement(list.get());
    Owned<TStringListElement> back(tool->GetIdentsElement());
    EXPECT_EQ(Entries(back.get()), "b|2 a|1");

    // Into an existing section: changed keys in place, new ones appended.
    list->PutString(1, "jedna");
    list->AddNameString("c", "3");
    tool->SetValuesElement(list.get());
    Owned<TStringListElement> changed(tool->GetIdentsElement());
    EXPECT_EQ(Entries(changed.get()), "b|2 a|jedna c|3");

    // A file that cannot be written is reported, not passed over.
    tool->SetFileName(dir.File("chybi/Novy.ini"));
    EXPECT_THROW(tool->SetValuesElement(list.get()), EInOutError);
}

TEST(IniFileTool, BareNameIsCompletedToTheWindowsFolder)
{
    // A file that every system's configuration folder holds.
    const QString windows = AdresarWindows();
    ASSERT_TRUE(QFileInfo::exists(windows + "/passwd"));
    Owned<TIniFileTool> tool(new TIniFileTool);
    tool->SetPropertyStringByName("FileName", "passwd");
    EXPECT_EQ(tool->FFileName, windows + "/passwd");

    for (const char* name : {"nikde-neni.ini", "sub/passwd", "C:passwd", ""}) {
        tool->SetFileName(name);
        EXPECT_EQ(tool->FFileName, name);
    }
}

TEST(IniFileTool, IsCreatedByClassName)
{
    Owned<TObject> tool(FindKruvoClass("TIniFileTool")->Create());
    ASSERT_NE(dynamic_cast<TIniFileTool*>(tool.get()), nullptr);
    EXPECT_TRUE(dynamic_cast<TIniFileTool*>(tool.get())->HasPropertyByName("ValuesElement"));
}
