// The forestry string list: current item tests, selection by name, reading
// from an ini section and the index rebuild from its "index:" items.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/TLesniStringListElement.h"
#include "platform/DatasetFactory.h"
#include "tests/support/ParadoxFixture.h"
#include "tests/support/TempDir.h"
#include "platform/UserInteraction.h"
#include "tests/support/TempDir.h"

namespace {

// The entries are handed over as an object handle through the "StringListElement" property, the
// way scripts set it. The forestry list then holds them as its one child.
Owned<TLesniStringListElement> ListOf(std::initializer_list<std::pair<const char*, const char*>> items)
{
    Owned<TLesniStringListElement> list(new TLesniStringListElement);
    auto* entries = new TStringListElement;
    for (auto [name, value] : items)
        entries->AddNameString(name, value);
    list->SetPropertyIntByName("StringListElement", static_cast<int32_t>(ObjectHandle(entries)));
    return list;
}

}  // namespace

TEST(LesniStringList, CurrentItemIsListedAndSetToAno)
{
    auto list = ListOf({{"Vymera", "ANO"}, {"Zakoncovani", "ano"}, {"Bonita", "NE"}});
    ASSERT_EQ(list->GetCount(), 1);  // the list is a child
    struct Case {
        const char* item;
        bool listed, ano;
    } cases[] = {
        {"Vymera", true, true},
        {"vYMERA", true, true},
        {"Zakoncovani", true, false},  // "ano" is not "ANO"
        {"Bonita", true, false},
        {"Chybi", false, false},
        {"", false, false},
    };
    for (const Case& c : cases) {
        // The property setter upper-cases the item in place. Lookup by name ignores case, but the
        // value must be exactly "ANO".
        list->SetPropertyStringByName("AktualniPolozka", c.item);
        EXPECT_EQ(list->GetPropertyBooleanByName("AktualniJeVSeznamu"), c.listed) << c.item;
        EXPECT_EQ(list->GetPropertyBooleanByName("AktualniJeVSeznamuAMaAno"), c.ano) << c.item;
        EXPECT_EQ(list->FAktualniPolozka, QString(c.item).toUpper());  // upper-cased in place
    }

    // A list read from a missing section holds none: nothing is listed.
    Owned<TLesniStringListElement> empty(new TLesniStringListElement);
    // The field is set directly, past the setter. With no entries list, both tests are false and
    // the selection is empty.
    empty->FAktualniPolozka = "Vymera";
    EXPECT_FALSE(empty->GetAktualniJeVSeznamu());
    EXPECT_FALSE(empty->GetAktualniJeVSeznamuAMaAno());
    EXPECT_EQ(empty->StringVybranych("Vymera", ","), "");
}

TEST(LesniStringList, SelectedValuesByTrimmedName)
{
    auto list = ListOf({{"A", "1"}, {" a ", "2"}, {"B", "3"}, {"ab", "4"}});
    // Names are trimmed and compared ignoring case, so "  a" matches "A" and " a " but not "ab".
    // The matching values are joined by the separator in list order.
    EXPECT_EQ(list->StringVybranych("  a", "/"), "1/2");
    EXPECT_EQ(list->StringVybranych("B", "/"), "3");
    EXPECT_EQ(list->StringVybranych("C", "/"), "");
}

TEST(LesniStringList, ReadFromAnIniSection)
{
    lhp::test::TempDir dir;
    const QString file =
        dir.Write("UnivExp.ini", "[PolozkyStandardu]\nVymera=ANO\nPoznamka=text=s=rovnitky\nPrazdna=\n");
    // Messages are recorded instead of shown, so the test can demand none or an exact text.
    lhp::ScopedRecordingUI ui;

    TLesniStringListElement* list = nullptr;
    // The pointer is passed by reference and set to a new list that the caller owns. The section
    // name matches ignoring case. Each line splits at its first '=', and an empty value still
    // makes an entry.
    NactiSeznamZIni(list, file, "polozkystandardu");
    Owned<TLesniStringListElement> owned(list);
    ASSERT_NE(list->FStringListElement, nullptr);
    EXPECT_EQ(list->Get(0), list->FStringListElement);
    TStringListElement* e = list->FStringListElement;
    ASSERT_EQ(e->GetCount(), 3);
    EXPECT_EQ(e->GetStringByName("Vymera"), "ANO");
    EXPECT_EQ(e->GetStringByName("Poznamka"), "text=s=rovnitky");
    EXPECT_EQ(e->GetNameAtIndex(2), "Prazdna");
    list->FAktualniPolozka = "vymera";
    EXPECT_TRUE(list->GetAktualniJeVSeznamuAMaAno());
    EXPECT_TRUE(ui->Messages().isEmpty());

    struct Case {
        QString file, section;
    } missing[] = {
        {file, "Chybi"},
        {dir.File("Chybi.ini"), "PolozkyStandardu"},
    };
    // A missing section or file still yields a list, with no entries and one message naming the
    // file and the section.
    for (const Case& c : missing) {
        ui->Clear();
        TLesniStringListElement* none = nullptr;
        NactiSeznamZIni(none, c.file, c.section);
        Owned<TLesniStringListElement> ownedNone(none);
        ASSERT_NE(none, nullptr);
        EXPECT_EQ(none->FStringListElement, nullptr);
        EXPECT_EQ(none->GetCount(), 0);
        EXPECT_EQ(ui->Messages(), QStringList{"Chybí soubor \"" + c.file + "\" nebo v něm sekce \"" + c.section + "\"."});
    }
}

TEST(LesniStringList, IsRegistered)
{
    EXPECT_EQ(FindKruvoClass("TLesniStringListElement"), TLesniStringListElement::StaticClass());
}

namespace {

// Records the calls of an index rebuild; an operation named in `fails`
// raises as the engine does.
class RecordingTable : public lhp::IndexedTable {
public:
    QStringList calls;
    QStringList fails;

    QString TableName() const override { return "Porosty.db"; }
    void Close() override { Call("Close"); }
    void Open() override { Call("Open"); }
    void DeleteIndex(const QString& name) override { Call("DeleteIndex " + name); }
    void AddIndex(const QString& name, const QString& fields) override { Call("AddIndex " + name + " " + fields); }
    void SetIndexName(const QString& name) override { Call("SetIndexName " + name); }

private:
    // The call is recorded before it throws, so a failing operation is still the last entry in
    // calls.
    void Call(const QString& what)
    {
        calls << what;
        if (fails.contains(what.section(' ', 0, 0)))
            throw EDatabaseError("Index does not exist");
    }
};

}  // namespace

TEST(LesniStringList, IndexRebuildFromIndexItems)
{
    Owned<TStringListElement> list(new TStringListElement);
    list->AddNameString("Index: Odd", "ODD");
    list->AddNameString("Vymera", "ANO");
    // An item counts when its name holds "index:" anywhere, in any case. A plain "index" does not.
    // The values are joined with ';' in list order, giving "ODD;DIL;POR".
    list->AddNameString("INDEX:dil", "DIL");   // every "index:" item counts, whatever index it names
    list->AddNameString("pred index:x", "POR");
    list->AddNameString("index", "NE");

    lhp::ScopedRecordingUI ui;
    RecordingTable table;
    table.fails << "DeleteIndex";  // no index of that name yet: ignored
    // The table is closed, the old index deleted, the new one added and selected, then reopened. A
    // failing delete is passed over with no message.
    EXPECT_TRUE(VytvorIndexZeSeznamu(table, list.get(), "PoOdd"));
    EXPECT_EQ(table.calls, QStringList({"Close", "DeleteIndex PoOdd", "AddIndex PoOdd ODD;DIL;POR",
                                        "SetIndexName PoOdd", "Open"}));
    EXPECT_TRUE(ui->Messages().isEmpty());

    RecordingTable cannotAdd;
    cannotAdd.fails << "AddIndex";
    // After a failed add, nothing further is called. The result is false and one message names the
    // table and the field list.
    EXPECT_FALSE(VytvorIndexZeSeznamu(cannotAdd, list.get(), "PoOdd"));
    EXPECT_EQ(cannotAdd.calls.last(), "AddIndex PoOdd ODD;DIL;POR");
    EXPECT_EQ(ui->Messages(), QStringList{"V tabulce Porosty.db nelze vytvořit index \"ODD;DIL;POR\""});

    ui->Clear();
    RecordingTable cannotOpen;
    cannotOpen.fails << "Open";
    EXPECT_FALSE(VytvorIndexZeSeznamu(cannotOpen, list.get(), "PoOdd"));
    EXPECT_EQ(ui->Messages(), QStringList{"Tabulku Porosty.db s indexem \"ODD;DIL;POR\" nelze otevřít."});
}

TEST(LesniStringList, IndexRebuildOnAParadoxTable)
{
    lhp::test::TempDir tmp;
    // The rows are stored by ID in the order 2b, 1b, 1a, so sorting by ODD then DIL is visible as
    // a different order.
    const QString path = lhp::test::WriteParadoxFixture(
        tmp.File("POROSTY.DB"), {.fields = "ID:N, ODD:A4, DIL:A2", .keyFields = 1,
                                 .rows = {{1.0, "2", "b"}, {2.0, "1", "b"}, {3.0, "1", "a"}}});
    Owned<TStringListElement> list(new TStringListElement);
    list->AddNameString("Index: Odd", "ODD");
    list->AddNameString("Index: Dil", "DIL");

    lhp::ScopedRecordingUI ui;
    auto table = lhp::NewTable(path);
    table->Open();
    // Rebuilding twice replaces the index of that name.
    ASSERT_TRUE(VytvorIndexZeSeznamu(*table, list.get(), "PoOdd"));
    // The second rebuild deletes the index the first one made and adds it again under the same
    // name.
    ASSERT_TRUE(VytvorIndexZeSeznamu(*table, list.get(), "PoOdd"));
    EXPECT_TRUE(table->Active());
    EXPECT_EQ(table->IndexName(), "PoOdd");
    QStringList order;
    for (table->First(); !table->Eof(); table->Next())
        order << table->FieldByName("ODD").AsString() + table->FieldByName("DIL").AsString();
    EXPECT_EQ(order, QStringList({"1a", "1b", "2b"}));
    EXPECT_TRUE(ui->Messages().isEmpty());

    // A field the table lacks makes the add fail, so the result is false and the message lists all
    // three fields.
    list->AddNameString("Index: Nic", "NENI");
    EXPECT_FALSE(VytvorIndexZeSeznamu(*table, list.get(), "PoOdd"));
    EXPECT_EQ(ui->Messages(), QStringList{"V tabulce " + table->TableName() + " nelze vytvořit index \"ODD;DIL;NENI\""});
}
