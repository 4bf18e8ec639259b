// Typed value elements: the conversion matrix (reading and setting every
// value class as every simple type), names, copies, references and the
// integer list read by the line scanner.
#include <gtest/gtest.h>

#include "framework/E_Class.h"
#include "framework/ValueLists.h"

#include <functional>

namespace {

using Maker = std::function<TTypeElement*()>;

// Each maker builds a fresh element on every call, so each case owns its own element through
// Owned.
Maker Bool(bool v) { return [=] { return TBooleanElement::CreateValue(v); }; }
Maker Char(char16_t v) { return [=] { return TCharElement::CreateValue(QChar(v)); }; }
Maker Byte(uint8_t v) { return [=] { return TByteElement::CreateValue(v); }; }
Maker Float(double v) { return [=] { return TFloatElement::CreateValue(v); }; }
Maker Str(const char* v) { return [=] { return TStringElement::CreateValue(QString::fromUtf8(v)); }; }
Maker Int(int32_t v) { return [=] { return TIntegerElement::CreateValue(v); }; }
// A plain TTypeElement has no value class and is the baseline: false, 0, an empty string and no
// copy.
Maker Plain() { return [] { return new TTypeElement; }; }

TEST(TypedValues, ReadingEveryClassAsEveryType)
{
    // Worked rows: a char of code 0x158 reads as byte 0x58; a float reads as an integer truncated
    // toward zero, so -7.9 gives -7, and wraps at 32 bits, so 5e9 - 2^32 = 705032704 and -3e9 +
    // 2^32 = 1294967296; an integer of 300 reads as byte 44 (300 - 256) and -1 as 255; floats
    // print with a sign or a space, 15 significant digits and a four-digit exponent.
    struct Case {
        const char* what;
        Maker make;
        bool asBoolean;
        int asByte;
        int32_t asInteger;
        int asChar;  // character code
        const char* asString;
        double asFloat;
    } cases[] = {
        {"bool true", Bool(true), true, 1, 0, 0, "true", 0},
        {"bool false", Bool(false), false, 0, 0, 0, "false", 0},
        {"char R caron", Char(0x158), false, 0x58, 0x158, 0x158, "Ř", 0},
        {"byte 200", Byte(200), true, 200, 200, 200, "200", 200},
        {"byte 0", Byte(0), false, 0, 0, 0, "0", 0},
        {"float 1.5", Float(1.5), false, 0, 1, 0, " 1.50000000000000E+0000", 1.5},
        {"float -0.25", Float(-0.25), false, 0, 0, 0, "-2.50000000000000E-0001", -0.25},
        {"float 0", Float(0), false, 0, 0, 0, " 0.00000000000000E+0000", 0},
        {"float -7.9", Float(-7.9), false, 0, -7, 0, "-7.90000000000000E+0000", -7.9},
        {"float 12345.678", Float(12345.678), false, 0, 12345, 0, " 1.23456780000000E+0004", 12345.678},
        {"float 1e-300", Float(1e-300), false, 0, 0, 0, " 1.00000000000000E-0300", 1e-300},
        {"float 5e9", Float(5e9), false, 0, 705032704, 0, " 5.00000000000000E+0009", 5e9},
        {"float -3e9", Float(-3e9), false, 0, 1294967296, 0, "-3.00000000000000E+0009", -3e9},
        {"string ano", Str("ano"), true, 0, 0, 0, "ano", 0},
        {"string TRUE", Str("tRuE"), true, 0, 0, 0, "tRuE", 0},
        {"string 0", Str("0"), false, 0, 0, 0, "0", 0},
        {"string 2.5", Str("2.5"), true, 0, 0, 0, "2.5", 2.5},
        {"string 2,5", Str("2,5"), true, 0, 0, 0, "2,5", 2.5},
        {"string abc", Str("abc"), false, 0, 0, 0, "abc", 0},
        {"string $1F", Str("$1F"), false, 0, 31, 0, "$1F", 0},
        {"string 12ab", Str("12ab"), false, 0, 0, 0, "12ab", 0},
        {"string -40", Str("-40"), true, 0, -40, 0, "-40", -40},
        {"integer 300", Int(300), true, 44, 300, 0, "300", 300},
        {"integer -1", Int(-1), true, 255, -1, 0, "-1", -1},
        {"integer 0", Int(0), false, 0, 0, 0, "0", 0},
        {"plain type element", Plain(), false, 0, 0, 0, "", 0},
    };
    // Every element goes through every getter; GetAsNativeInt must agree with GetAsInteger and the
    // Text property with GetAsString, and no value class here yields a pointer.
    for (const auto& c : cases) {
        Owned<TTypeElement> e(c.make());
        EXPECT_EQ(e->GetAsBoolean(), c.asBoolean) << c.what;
        EXPECT_EQ(e->GetAsByte(), c.asByte) << c.what;
        EXPECT_EQ(e->GetAsInteger(), c.asInteger) << c.what;
        EXPECT_EQ(e->GetAsNativeInt(), c.asInteger) << c.what;
        EXPECT_EQ(e->GetAsChar().unicode(), c.asChar) << c.what;
        EXPECT_EQ(e->GetAsString(), QString::fromUtf8(c.asString)) << c.what;
        EXPECT_EQ(e->GetPropertyStringByName("Text"), QString::fromUtf8(c.asString)) << c.what;
        EXPECT_DOUBLE_EQ(e->GetAsFloat(), c.asFloat) << c.what;
        EXPECT_EQ(e->GetAsPointer(), nullptr) << c.what;
    }
}

TEST(TypedValues, SettingEveryClassFromEveryType)
{
    enum As { Boolean, ByteV, Integer, CharV, String, FloatV };
    // Worked rows: a byte set from 300 holds 44, from -1 or -1.5 holds 255, and from "$10" holds
    // 16; an integer set from 5e9 holds 705032704, from -2.7 holds -2, and keeps 7 for "12ab" or
    // "99999999999"; a char takes the first character of a string, keeps 'a' for an empty one and
    // takes codes 1 to 255 from an integer, ignoring 0 and 256.
    struct Case {
        // A string set from a float writes a comma separator and an upper-case E ("1,5", "1E20"),
        // and from a boolean writes "TRUE" or "FALSE"; a boolean takes "yes", "true" or "false" in
        // any case, and a nonzero byte, while ignoring integer, char and float setters.
        Maker make;
        As as;
        const char* input;  // Booleans "1"/"0", characters as the text of one character
        const char* holds;  // AsString afterwards
    } cases[] = {
        {Bool(false), Boolean, "1", "true"},
        {Bool(false), ByteV, "7", "true"},
        {Bool(true), ByteV, "0", "false"},
        {Bool(false), Integer, "1", "false"},
        {Bool(false), CharV, "T", "false"},
        {Bool(false), String, "True", "true"},
        {Bool(false), String, "tRUE", "true"},
        {Bool(true), String, "yes", "true"},
        {Bool(true), String, "FaLsE", "false"},
        {Bool(false), FloatV, "1", "false"},
        {Char(u'a'), Boolean, "1", "a"},
        {Char(u'a'), ByteV, "66", "B"},
        {Char(u'a'), Integer, "0", "a"},
        {Char(u'a'), Integer, "256", "a"},
        {Char(u'a'), Integer, "67", "C"},
        {Char(u'a'), Integer, "255", "ÿ"},
        {Char(u'a'), CharV, "Ž", "Ž"},
        {Char(u'a'), String, "", "a"},
        {Char(u'a'), String, "xyz", "x"},
        {Char(u'a'), FloatV, "66", "a"},
        {Byte(5), Boolean, "1", "1"},
        {Byte(5), Boolean, "0", "0"},
        {Byte(5), ByteV, "250", "250"},
        {Byte(5), Integer, "300", "44"},
        {Byte(5), Integer, "-1", "255"},
        {Byte(5), CharV, "Ř", "88"},
        {Byte(5), String, "12ab", "5"},
        {Byte(5), String, "300", "44"},
        {Byte(5), String, "$10", "16"},
        {Byte(5), FloatV, "255.9", "255"},
        {Byte(5), FloatV, "-1.5", "255"},
        {Float(1), Boolean, "1", " 1.00000000000000E+0000"},
        {Float(1), ByteV, "9", " 1.00000000000000E+0000"},
        {Float(1), Integer, "-4", "-4.00000000000000E+0000"},
        {Float(1), String, "2,5", " 2.50000000000000E+0000"},
        {Float(1), String, "2.5", " 2.50000000000000E+0000"},
        {Float(1), String, "abc", " 0.00000000000000E+0000"},
        {Float(1), FloatV, "-0.125", "-1.25000000000000E-0001"},
        {Str("x"), Boolean, "1", "TRUE"},
        {Str("x"), Boolean, "0", "FALSE"},
        {Str("x"), ByteV, "5", "x"},
        {Str("x"), Integer, "-12", "-12"},
        {Str("x"), CharV, "y", "x"},
        {Str("x"), String, "nový", "nový"},
        {Str("x"), FloatV, "1.5", "1,5"},
        {Str("x"), FloatV, "1e20", "1E20"},
        {Str("x"), FloatV, "0.1", "0,1"},
        {Int(7), Boolean, "1", "1"},
        {Int(7), ByteV, "200", "200"},
        {Int(7), Integer, "-9", "-9"},
        {Int(7), CharV, "A", "7"},
        {Int(7), String, "12ab", "7"},
        {Int(7), String, "-42", "-42"},
        {Int(7), String, "$FF", "255"},
        {Int(7), String, "99999999999", "7"},
        {Int(7), FloatV, "-2.7", "-2"},
        {Int(7), FloatV, "5e9", "705032704"},
        {Plain(), String, "x", ""},
    };
    for (const auto& c : cases) {
        Owned<TTypeElement> e(c.make());
        const QString in = QString::fromUtf8(c.input);
        switch (c.as) {
        case Boolean: e->SetAsBoolean(in == "1"); break;
        // The cast keeps only values 0 to 255; every ByteV input here fits.
        case ByteV: e->SetAsByte(static_cast<uint8_t>(in.toInt())); break;
        case Integer: e->SetAsInteger(in.toInt()); break;
        // in[0] is the first UTF-16 unit, and every CharV input is one character, such as "Ž".
        case CharV: e->SetAsChar(in[0]); break;
        case String: e->SetAsString(in); break;
        case FloatV: e->SetAsFloat(in.toDouble()); break;
        }
        EXPECT_EQ(e->GetAsString(), QString::fromUtf8(c.holds))
            << e->ClassName().toStdString() << " as " << c.as << " " << c.input;
    }
}

TEST(TypedValues, FloatOutsideTheWholeNumberRangeIsAnInvalidOperation)
{
    Owned<TFloatElement> f(TFloatElement::CreateValue(1e30));
    // 1e30 and NaN raise EInvalidOp instead of wrapping like 5e9; a failed SetAsFloat leaves
    // FValue at 3.
    EXPECT_THROW(f->GetAsInteger(), EInvalidOp);
    f->FValue = std::nan("");
    EXPECT_THROW(f->GetAsInteger(), EInvalidOp);
    Owned<TIntegerElement> i(TIntegerElement::CreateValue(3));
    EXPECT_THROW(i->SetAsFloat(-1e19), EInvalidOp);
    EXPECT_EQ(i->FValue, 3);
}

TEST(TypedValues, KindsPublishedValueAndCopies)
{
    // Each value class reports its TType, Typ gives the enum's name, and TypeAsString gives the
    // lower-case text; a path reports as a string, and a plain element gives _Other, empty text
    // and no copy.
    struct Case {
        TTypeElement* element;
        TType typ;
        const char* typeText;
        const char* typName;
    } cases[] = {
        {TBooleanElement::CreateAll("b", true), _Boolean, "boolean", "_Boolean"},
        {TCharElement::CreateAll("c", QChar(u'q')), _Char, "char", "_Char"},
        {TByteElement::CreateAll("y", 9), _Byte, "byte", "_Byte"},
        {TFloatElement::CreateAll("f", 0.5), _Float, "float", "_Float"},
        {TStringElement::CreateAll("s", "text"), _String, "string", "_String"},
        {TPathElement::CreateAll("p", "/data/a.txt"), _String, "string", "_String"},
        {TIntegerElement::CreateAll("i", -3), _Integer, "integer", "_Integer"},
        {TPointerElement::CreateAll("r", nullptr), _Pointer, "pointer", "_Pointer"},
        {new TTypeElement, _Other, "", "_Other"},
    };
    for (const auto& c : cases) {
        Owned<TTypeElement> e(c.element);
        EXPECT_EQ(e->GetTyp(), c.typ) << c.typeText;
        EXPECT_EQ(e->GetPropertyStringByName("Typ"), c.typName);
        EXPECT_EQ(e->GetPropertyStringByName("TypeAsString"), c.typeText);
        if (c.typ == _Other) {
            EXPECT_EQ(e->SelfCopy(), nullptr);
            continue;
        }
        // A copy keeps the class, the name and the value, and its upper name is derived from the
        // copied name.
        Owned<TTypeElement> copy(e->SelfCopy());
        ASSERT_NE(copy, nullptr);
        EXPECT_EQ(copy->ClassType(), e->ClassType());
        EXPECT_EQ(copy->GetName(), e->GetName());
        EXPECT_EQ(copy->GetAsString(), e->GetAsString());
        EXPECT_EQ(copy->GetUpperName(), e->GetName().toUpper());
    }

    // The published Value of each class is its own type's reader and writer.
    Owned<TByteElement> b(TByteElement::CreateValue(1));
    // Property names match regardless of case, so "value" writes Value.
    b->SetPropertyStringByName("value", "77");
    EXPECT_EQ(b->FValue, 77);
    Owned<TBooleanElement> t(new TBooleanElement);
    t->SetPropertyStringByName("Value", "True");
    EXPECT_TRUE(t->FValue);
    EXPECT_EQ(t->GetPropertyStringByName("AsBoolean"), "True");
    Owned<TFloatElement> f(new TFloatElement);
    // Float text uses a comma separator both ways: "2,25" reads as 2.25 and is written back as
    // "2,25".
    f->SetPropertyStringByName("Value", "2,25");
    EXPECT_EQ(f->FValue, 2.25);
    EXPECT_EQ(f->GetPropertyStringByName("AsFloat"), "2,25");

    // Which properties a value class stores.
    Owned<TKruvoInstance> entry(new TKruvoInstance);
    // The instance lists the published properties of f together with their stored flags.
    entry->SetInstance(f.get());
    int checked = 0;
    for (int32_t i = 0; i < entry->FPropCount; ++i) {
        const QString name = entry->GetPropertyName(i);
        const bool stored = entry->GetPropertyStored(i);
        if (name == "Value") {
            EXPECT_TRUE(stored);
            ++checked;
        } else if (name.startsWith("As") || name == "Text" || name == "Typ" || name == "UpperName"
                   || name == "TypeAsString") {
            EXPECT_FALSE(stored) << name.toStdString();
            ++checked;
        }
    }
    // Twelve properties fall under the rule: Value, which is stored, and eleven derived views,
    // which are not.
    EXPECT_EQ(checked, 12);
}

TEST(TypedValues, ReferencesAreHandlesThatNeverFollowAFreedElement)
{
    // The pointer element keeps target's handle, a positive number whose decimal text is its
    // string form.
    auto* target = new TOwnerEntity;
    Owned<TPointerElement> p(TPointerElement::CreateValue(target));
    p->FClassName = "TOwnerEntity";
    EXPECT_EQ(p->GetAsPointer(), target);
    const int32_t handle = p->GetAsInteger();
    EXPECT_GT(handle, 0);
    EXPECT_EQ(p->GetAsString(), QString::number(handle));
    EXPECT_EQ(p->GetPropertyStringByName("_Element"), QString::number(handle));

    // An integer element takes the reference as its number and back.
    Owned<TIntegerElement> i(new TIntegerElement);
    i->SetAsPointer(target);
    EXPECT_EQ(i->FValue, handle);
    EXPECT_EQ(i->GetAsPointer(), target);

    // Set from text: the scanned number even when the scan fails.
    Owned<TPointerElement> q(new TPointerElement);
    q->SetAsString(QString::number(handle) + "x");
    EXPECT_EQ(q->GetAsPointer(), target);
    // Setting 0 as an integer clears the reference.
    q->SetAsInteger(0);
    EXPECT_EQ(q->GetAsPointer(), nullptr);

    Owned<TPointerElement> copy(static_cast<TPointerElement*>(p->SelfCopy()));
    EXPECT_EQ(copy->GetAsPointer(), target);
    // SelfCopy carries the reference over but not FClassName.
    EXPECT_TRUE(copy->FClassName.isEmpty());

    // Once target is freed, every element that held its handle reads null, and _Element shows "0".
    target->Free();
    EXPECT_EQ(p->GetAsPointer(), nullptr);
    EXPECT_EQ(i->GetAsPointer(), nullptr);
    EXPECT_EQ(p->GetPropertyStringByName("_Element"), "0");
}

TEST(TypedValues, NameIsValue)
{
    // "a=b" splits at the first '=' and trims both parts, so "k=x=y" gives k and "x=y"; "a=" and
    // "a" keep the old name and take "a" as the value; "=b" and "" change nothing; GetNameIsValue
    // joins name and value with '='.
    struct Case {
        const char* text;
        const char* name;
        const char* value;
    } cases[] = {
        {"a=b", "a", "b"},   {" a = b c ", "a", "b c"}, {"a=", "old", "a"}, {"a", "old", "a"},
        {"=b", "old", "v"},  {"", "old", "v"},          {"k=x=y", "k", "x=y"},
    };
    for (const auto& c : cases) {
        Owned<TStringElement> s(TStringElement::CreateAll("old", "v"));
        s->SetPropertyStringByName("NameIsValue", c.text);
        EXPECT_EQ(s->GetName(), c.name) << c.text;
        EXPECT_EQ(s->FValue, c.value) << c.text;
        EXPECT_EQ(s->GetNameIsValue(), QString(c.name) + "=" + c.value);
    }
    // CreateAllFromString splits "Klic=Hodnota" into name and value the same way.
    Owned<TStringElement> s(TStringElement::CreateAllFromString("Klic=Hodnota", 0));
    EXPECT_EQ(s->GetName(), "Klic");
    EXPECT_EQ(s->FValue, "Hodnota");
}

TEST(TypedValues, StringNumberReaders)
{
    // GetLongInt returns the digits scanned up to the first other character even when ok is false,
    // so "12ab" gives 12 and "-7x" gives 7; "$ff" reads as hexadecimal 255; GetDouble accepts only
    // a comma separator, so "2.5" fails and gives 0.
    struct Case {
        const char* text;
        int32_t longInt;
        bool longOk;
        double dbl;
        bool dblOk;
    } cases[] = {
        {"12", 12, true, 12, true},        {"12ab", 12, false, 0, false}, {"-7x", 7, false, 0, false},
        {"2,5", 2, false, 2.5, true},      {"2.5", 2, false, 0, false},   {"", 0, false, 0, false},
        {"$ff", 255, true, 0, false},
    };
    for (const auto& c : cases) {
        Owned<TStringElement> s(TStringElement::CreateValue(c.text));
        // ok starts opposite to the expected value, so each check proves the call wrote it.
        bool ok = !c.longOk;
        EXPECT_EQ(s->GetLongInt(0, ok), c.longInt) << c.text;
        EXPECT_EQ(ok, c.longOk) << c.text;
        ok = !c.dblOk;
        EXPECT_EQ(s->GetDouble(0, ok), c.dbl) << c.text;
        EXPECT_EQ(ok, c.dblOk) << c.text;
        ok = false;
        // GetBoolean sets ok for every text in the table.
        s->GetBoolean(false, ok);
        EXPECT_TRUE(ok);
    }
    // AsInteger gives 0 where reading the text by name gives the scanned digits.
    Owned<TStringElement> s(TStringElement::CreateValue("12ab"));
    EXPECT_EQ(s->GetAsInteger(), 0);
    EXPECT_EQ(s->GetPropertyLongIntByName("Value"), 12);
    // SetDouble writes the comma separator, so 0.5 becomes "0,5".
    s->SetDouble(0.5);
    EXPECT_EQ(s->FValue, "0,5");
    s->SetLongInt(-3);
    EXPECT_EQ(s->FValue, "-3");
}

// CreateIntegerList collects each signed number and skips other characters; a '-' right after
// digits starts a new negative number, so "12-3" gives 12 and -3, and text without digits gives
// null.
TEST(TypedValues, IntegerListFromTheLineScanner)
{
    struct Case {
        const char* text;
        std::vector<int32_t> values;  // empty: no list
    } cases[] = {
        {"12 7 -3", {12, 7, -3}},
        {"12-3", {12, -3}},
        {"a1,b22;c-4", {1, 22, -4}},
        {"abc", {}},
        {"", {}},
    };
    for (const auto& c : cases) {
        Owned<TStringElement> s(TStringElement::CreateValue(c.text));
        Owned<TIntegerListElement> list(s->CreateIntegerList());
        if (c.values.empty()) {
            EXPECT_EQ(list, nullptr) << c.text;
            continue;
        }
        ASSERT_NE(list, nullptr) << c.text;
        ASSERT_EQ(list->GetCount(), static_cast<int32_t>(c.values.size())) << c.text;
        for (std::size_t k = 0; k < c.values.size(); ++k) {
            EXPECT_EQ(list->GetInteger(static_cast<int32_t>(k)), c.values[k]) << c.text;
            // Each entry is an integer element.
            EXPECT_EQ(list->Get(static_cast<int32_t>(k))->ClassType(), TIntegerElement::StaticClass());
        }
    }
}

TEST(TypedValues, RegisteredInStartupOrder)
{
    const char* order[] = {"TTypeElement",       "TBooleanElement",  "TCharElement",   "TByteElement",
                           "TFloatElement",      "TIntegerListElement", "TStringElement", "TIntegerElement",
                           "TPointerElement",    "TStringListElement", "TPathElement",   "TPropertyList"};
    TKruvoClasses* registry = ProgramKruvoClasses();
    // Class IDs grow in registration order, starting after TKruvoClassProperty, so each class in
    // the list must have a larger ID than the one before it.
    int32_t previous = registry->GetKruvoClassByName("TKruvoClassProperty")->FID;
    for (const char* name : order) {
        TKruvoClass* entry = registry->GetKruvoClassByName(name);
        ASSERT_NE(entry, nullptr) << name;
        EXPECT_GT(entry->FID, previous) << name;
        previous = entry->FID;
    }
}

}  // namespace
