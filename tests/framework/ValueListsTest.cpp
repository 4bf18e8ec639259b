// String lists as name=value dictionaries, integer lists and property lists.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/ValueLists.h"
#include "platform/TextCodec.h"
#include "tests/support/TempDir.h"

namespace {

// Joins each entry as name=value with "|", so an entry without a name shows as "=v" and one
// without a value as "n="; entries (a,1) and (,b) give "a=1|=b".
QString Describe(TStringListElement* list)
{
    QStringList parts;
    for (int32_t i = 0; i < list->GetCount(); ++i)
        parts << list->GetSElems(i)->FName + "=" + list->GetString(i);
    return parts.join("|");
}

TEST(StringList, CuttingTextsIntoEntries)
{
    // Each row sets one property, named by its text, on a fresh list and gives the entries
    // expected. For example "a,b," ends in an empty third value, blanks around items are dropped,
    // and "kv" for NextNameIsValue adds nothing because it has no "=".
    struct Case {
        const char* property;
        const char* text;
        const char* entries;  // stored name=value of each entry
    } cases[] = {
        {"ValuesString", "a,b,", "=a|=b|="},
        {"ValuesString", " a , b ", "=a|=b"},
        {"ValuesString", "", ""},
        {"NamesString", "x, y", "x=|y="},
        {"NameIsValueString", "a=1, b = 2,c,=3", "a=1|b=2|="},
        {"NextNameIsValue", "k=v", "k=v"},
        {"NextNameIsValue", "kv", ""},
        {"NextValue", "v", "=v"},
        {"NextName", "n", "n="},
        {"NextStringList", "a=1\r\n\r\nb\nc=\n", "a=1|b=|=c"},
    };
    for (const auto& c : cases) {
        Owned<TStringListElement> list(new TStringListElement);
        // A fresh list has no separator yet.
        EXPECT_TRUE(list->FSeparator.isNull());
        // The text reaches the setter through the property name, not a direct call.
        list->SetPropertyStringByName(c.property, c.text);
        EXPECT_EQ(Describe(list.get()), c.entries) << c.property << " " << c.text;
    }
}

// Values overwrite the existing entries in order and then append entries without a name. With the
// default "," the text "x;y;z" is a single value, so it lands whole in the first entry.
TEST(StringList, ValuesStringSetsEntriesInPlaceThenAppends)
{
    Owned<TStringListElement> list(new TStringListElement);
    list->AddNameString("a", "1");
    list->AddNameString("b", "2");
    list->SetValuesString("x;y;z");  // the separator is "," by default
    EXPECT_EQ(Describe(list.get()), "a=x;y;z|b=2");
    list->FSeparator = QLatin1Char(';');
    list->SetValuesString("p;q;r");
    EXPECT_EQ(Describe(list.get()), "a=p|b=q|=r");
    EXPECT_EQ(list->GetValuesString(), "p;q;r");
    // An entry without a name is listed as "TStringElement" by the names and name=value getters.
    EXPECT_EQ(list->GetNamesString(), "a;b;TStringElement");
    EXPECT_EQ(list->GetNameIsValueString(), "a=p;b=q;TStringElement=r");

    Owned<TStringListElement> fresh(new TStringListElement);
    EXPECT_EQ(fresh->GetValuesString(), "");
    EXPECT_EQ(fresh->FSeparator, QLatin1Char(','));  // set by the first joined text
}

// Names are matched without regard to case, and the first match wins. Integers come from the
// leading digits ("12ab" reads 12). Doubles follow the user's float format with a decimal comma,
// so "2.5" reads 0. A missing name reads 0, false or "".
TEST(StringList, LookupByName)
{
    Owned<TStringListElement> list(new TStringListElement);
    list->AddNameString("Pocet", "12ab");
    list->AddNameString("POCET", "99");
    list->AddNameString("Plocha", "2,5");
    list->AddNameString("Tecka", "2.5");
    list->AddNameString("Ano", "ano");

    EXPECT_EQ(list->GetStringElementByName("pocet"), list->GetSElems(0));  // the first match
    EXPECT_EQ(list->GetIntegerByName("pocet"), 12);
    EXPECT_EQ(list->GetIntegerByName("Chybi"), 0);
    EXPECT_EQ(list->GetDoubleByName("plocha"), 2.5);
    EXPECT_EQ(list->GetDoubleByName("Tecka"), 0);  // not in the user's float format
    EXPECT_EQ(list->GetDoubleByName("Chybi"), 0);
    EXPECT_TRUE(list->GetBooleanByName("ano"));
    EXPECT_FALSE(list->GetBooleanByName("Chybi"));
    EXPECT_EQ(list->GetStringByName("Chybi"), "");

    // "pocet" changes the first matching entry in place. The new names "Nove" and "Text" are
    // appended, which brings the count from 5 to 7. The double is written in the user's format,
    // "0,25".
    list->SetIntegerByName("pocet", 5);
    list->SetDoubleByName("Nove", 0.25);
    list->SetStringByName("Text", "abc");
    EXPECT_EQ(list->GetString(0), "5");
    EXPECT_EQ(list->GetStringByName("NOVE"), "0,25");
    EXPECT_EQ(list->GetCount(), 7);
    EXPECT_EQ(list->GetUpperName(6), "TEXT");
    EXPECT_EQ(list->GetNameAtIndex(6), "Text");
    list->PutName(6, "Jiny");
    list->PutString(6, "def");
    EXPECT_EQ(list->GetStringByName("jiny"), "def");
    // The plain string list holds only the values, in entry order.
    EXPECT_EQ(list->CreateStringList(),
              (QStringList{"5", "99", "2,5", "2.5", "ano", "0,25", "def"}));
}

// A published property is set directly. An unknown name creates an entry, and a later write under
// another case updates that entry, keeping its first spelling.
TEST(StringList, PropertiesByNameFallBackToEntries)
{
    Owned<TStringListElement> list(new TStringListElement);
    list->SetPropertyStringByName("Simple", "True");  // a published property
    EXPECT_TRUE(list->FSimple);
    list->SetPropertyStringByName("Klic", "v");  // an entry, created
    list->SetPropertyStringByName("klic", "w");
    EXPECT_EQ(Describe(list.get()), "Klic=w");
    EXPECT_EQ(list->GetPropertyStringByName("KLIC"), "w");
    EXPECT_EQ(list->GetPropertyStringByName("Simple"), "True");
    // A published property that reads empty gives way to an entry of that name.
    Owned<TPropertyList> props(new TPropertyList);
    props->AddNameString("Delimiter", "entry");
    EXPECT_EQ(props->GetPropertyStringByName("Delimiter"), "entry");
    // Reading prefers the property once it is non-empty, while writing always targets the property
    // and leaves the entry alone.
    props->FDelimiter = "-";
    EXPECT_EQ(props->GetPropertyStringByName("Delimiter"), "-");
    props->SetPropertyStringByName("Delimiter", "+");  // the property, not the entry
    EXPECT_EQ(props->FDelimiter, "+");
    EXPECT_EQ(props->GetStringByName("Delimiter"), "entry");
}

// Building from strings skips empty lines and trims around "=", so "c = 3 " becomes c=3. AddString
// keeps "d=4" whole as a value until ParamToNames cuts it; "e" has no "=" and stays a value
// without a name. AddNameIsValue cuts at once.
TEST(StringList, ParamToNamesAndStringListConstruction)
{
    Owned<TStringListElement> list(TStringListElement::CreateFromStringList({"a=1", "", "b", "c = 3 "}));
    EXPECT_EQ(Describe(list.get()), "a=1|b=|c=3");
    list->AddString("d=4");
    list->AddString("e");
    list->AddNameIsValue("f=6");
    list->ParamToNames();
    EXPECT_EQ(Describe(list.get()), "a=1|b=|c=3|d=4|=e|f=6");
}

TEST(StringList, FilesInTheSingleByteCodePage)
{
    lhp::test::TempDir tmp;
    Owned<TStringListElement> list(new TStringListElement);
    list->AddNameString("Lesní", "žluťoučký");
    list->AddNameString("b", "");
    const QString file = tmp.File("seznam.txt");
    // Setting SaveToFile writes immediately, one name=value per line ending in "\n", encoded in
    // Windows-1250. With FSimple set, only the names are written.
    list->SetPropertyStringByName("SaveToFile", file);
    EXPECT_EQ(tmp.Read("seznam.txt"), lhp::Encode("Lesní=žluťoučký\nb=\n", lhp::Codepage::Windows1250));
    list->FSimple = true;
    list->SetSaveToFile(file);
    EXPECT_EQ(tmp.Read("seznam.txt"), lhp::Encode("Lesní\nb\n", lhp::Codepage::Windows1250));

    // Loads append to the list. CRLF lines are read, the blank line is skipped, and a line without
    // "=" becomes a name with an empty value. The test expects the byte-order-marked file to give
    // k=Ř.
    tmp.Write("in.txt", lhp::Encode("Kód=Ř\r\n\r\nřádek\r\n", lhp::Codepage::Windows1250));
    tmp.Write("bom.txt", QByteArray("\xEF\xBB\xBFk=\xC5\x98\n"));
    Owned<TStringListElement> loaded(new TStringListElement);
    loaded->SetPropertyStringByName("LoadFromFile", tmp.File("in.txt"));
    loaded->SetLoadFromFile(tmp.File("BOM.TXT"));  // found without regard to case
    loaded->SetLoadFromFile(tmp.File("chybi.txt"));  // no file: nothing
    EXPECT_EQ(Describe(loaded.get()), "Kód=Ř|řádek=|k=Ř");
}

TEST(IntegerList, ValuesStringAndAccess)
{
    Owned<TIntegerListElement> list(new TIntegerListElement);
    // Items that do not parse ("x", the empty item, "12ab") are dropped rather than stored as 0.
    // "$A" is expected to read as 10.
    list->SetPropertyStringByName("ValuesString", "1, x,3,,$A, 12ab");
    ASSERT_EQ(list->GetCount(), 3);
    EXPECT_EQ(list->GetInteger(0), 1);
    EXPECT_EQ(list->GetInteger(1), 3);
    EXPECT_EQ(list->GetInteger(2), 10);
    // ValueExists searches the values, not the indexes.
    EXPECT_TRUE(list->ValueExists(3));
    EXPECT_FALSE(list->ValueExists(2));
    list->PutInteger(1, 2);
    list->AddInteger(-8);
    EXPECT_TRUE(list->ValueExists(2));
    EXPECT_EQ(list->GetInteger(3), -8);
}

// A "-" before a name negates that property; the rows show -5 giving "5" and 0 giving "-0".
// Catenation joins each listed property of the element with the delimiter.
TEST(PropertyList, EvaluatesNegatedPropertiesAndJoinsThem)
{
    struct Case {
        int32_t value;
        const char* catenation;
    } cases[] = {
        {-5, "5; -5; -5"},
        {5, "-5; 5; 5"},
        {0, "-0; 0; 0"},
    };
    for (const auto& c : cases) {
        Owned<TIntegerElement> element(TIntegerElement::CreateValue(c.value));
        Owned<TPropertyList> list(new TPropertyList);
        list->SetNamesString("-AsInteger, AsString, Value");
        list->SetPropertyStringByName("Delimiter", "; ");
        EXPECT_TRUE(SetPropertyElementOf(list.get(), "Element", element.get()));
        EXPECT_EQ(list->GetPropertyStringByName("Catenation"), c.catenation) << c.value;
    }
    // An empty list joins to "", and clearing the element with nullptr is accepted.
    Owned<TPropertyList> empty(new TPropertyList);
    EXPECT_EQ(empty->GetCatenation(), "");
    empty->SetElement(nullptr);
}

}  // namespace
