// Property tables and the text conversions of published properties.
#include <gtest/gtest.h>

#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"
#include "tests/framework/SampleClasses.h"

namespace {

// Walks the table from index 0 to PropertyCountOf(obj) - 1, so comparing the result with an
// expected list checks both which properties exist and their table order.
QStringList Names(TObject* obj)
{
    QStringList names;
    for (int32_t i = 0; i < PropertyCountOf(obj); ++i)
        names << PropertyNameAt(obj, i);
    return names;
}

// Fourteen inherited names (six, then five, then three), so the first property a descendant
// declares lands at index 14.
const QStringList kElementAndEntity = {
    "ID",         "Name",          "OwnersCount", "Size",       "WholeSize", "_ClassName",
    "NextElement", "ElementToFree", "ElementToRemove", "AddAllFrom", "AddAllFromRev",
    "WholeCount", "Count",         "LastIndex",
};

// A wide-string property: a kind without a text form.
class TSirokyText : public TOwnerEntity {
    LHP_CLASS(TSirokyText, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.Add("Siroky", TypeInfos::WideString).Field<&TSirokyText::FSiroky>();
    }
    QString FSiroky = "w";
};

// A declaration whose second property does not fit its kind.
class TSpatnaDeklarace : public TOwnerEntity {
    LHP_CLASS(TSpatnaDeklarace, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p)
    {
        p.Add("Dobra", TypeInfos::Integer).Field<&TSpatnaDeklarace::FCele>();
        // "Spatna" is declared as Double but bound to the int32_t field FCele;
        // FailedDeclarationBuildsNothing relies on this mismatch making the table build throw
        // EPropertyDeclaration.
        p.Add("Spatna", TypeInfos::Double).Field<&TSpatnaDeklarace::FCele>();
    }
    int32_t FCele = 0;
};

}  // namespace

// The declaring function is registered with the class here, but the test below expects the throw
// only when Properties() or PropertyCount() is called.
LHP_IMPLEMENT_CLASS(TSirokyText, TOwnerEntity, "PropertyTextTest", &TSirokyText::DeclareProperties)
LHP_IMPLEMENT_CLASS(TSpatnaDeklarace, TOwnerEntity, "PropertyTextTest", &TSpatnaDeklarace::DeclareProperties)

TEST(PropertyTable, AncestorsFirstThenOwnInDeclarationOrder)
{
    Owned<TPotomek> p(new TPotomek);
    QStringList expected = kElementAndEntity;
    expected << "Cele" << "Bajt" << "Pravda" << "Barva" << "Barvy" << "Cislo" << "Datum" << "Text"
             << "Znak" << "AnsiZnak" << "Velke" << "Odkaz" << "Cizi" << "JenCteni" << "JenZapis"
             << "Ulozene" << "Pole1" << "Nova";
    // Inherited names come first, then the descendant's own names in declaration order.
    EXPECT_EQ(Names(p.get()), expected);

    // The redeclared property keeps its ancestor's place with the new flags.
    const int32_t cele = PropertyIndexOf(p.get(), "cele");
    ASSERT_EQ(cele, 14);
    const PropertyDescriptor* d = p->ClassType()->Properties()[cele];
    // TPotomek redeclares Cele with Stored False and default 5; only these flags change, not the
    // slot.
    EXPECT_EQ(d->StoredKind, PropertyDescriptor::Stored::False);
    EXPECT_TRUE(d->HasDefault);
    EXPECT_EQ(d->Default, 5);
    // The ancestor's table is untouched.
    EXPECT_EQ(TVzorek::StaticClass()->Properties()[cele]->StoredKind, PropertyDescriptor::Stored::True);
}

TEST(PropertyTable, KindsOrdinalsAndTypeNames)
{
    Owned<TVzorek> v(new TVzorek);
    struct Case {
        const char* name;
        TTypeKind kind;
        int ordinal;
        const char* typeName;
    } cases[] = {
        {"Cele", tkInteger, 1, "Integer"},   {"Bajt", tkInteger, 1, "Byte"},
        {"Pravda", tkEnumeration, 3, "Boolean"}, {"Barva", tkEnumeration, 3, "TBarva"},
        {"Cislo", tkFloat, 4, "Double"},     {"Datum", tkFloat, 4, "TDateTime"},
        {"Barvy", tkSet, 6, "TBarvy"},       {"Odkaz", tkClass, 7, "TElement"},
        {"Znak", tkWChar, 9, "Char"},        {"AnsiZnak", tkChar, 2, "AnsiChar"},
        {"Velke", tkInt64, 16, "Int64"},     {"Text", tkUString, 18, "string"},
    };
    // Each case checks the kind, its raw number and the declared type name; several type names can
    // share one kind (Integer and Byte are both tkInteger, ordinal 1).
    for (const auto& c : cases) {
        const int32_t i = PropertyIndexOf(v.get(), c.name);
        ASSERT_GE(i, 0) << c.name;
        EXPECT_EQ(PropertyTypeKindAt(v.get(), i), c.kind) << c.name;
        EXPECT_EQ(static_cast<int>(PropertyTypeKindAt(v.get(), i)), c.ordinal) << c.name;
        EXPECT_EQ(v->ClassType()->Properties()[i]->Type->TypeName(), c.typeName) << c.name;
    }
    EXPECT_EQ(TypeKindName(tkUString), "tkUString");
    // TypeKindName also accepts a raw number; 21 is expected to name tkProcedure.
    EXPECT_EQ(TypeKindName(21), "tkProcedure");
    // The set type's component type must be the TBarva enumeration, which is what lets set texts
    // relate to TBarva names.
    EXPECT_EQ(TypeInfo_TBarvy.CompType, &TypeInfo_TBarva);
}

TEST(PropertyTable, NameLookupIgnoresAsciiCaseOnly)
{
    Owned<TVzorek> v(new TVzorek);
    // Name sits at index 1, right after ID, and is found whatever the ASCII case.
    EXPECT_EQ(PropertyIndexOf(v.get(), "NAME"), 1);
    EXPECT_EQ(PropertyIndexOf(v.get(), "name"), 1);
    EXPECT_EQ(PropertyIndexOf(v.get(), "Neni"), -1);
    // An out-of-range index gives an empty name rather than failing.
    EXPECT_EQ(PropertyNameAt(v.get(), 999), "");
    v->SetName("Smrk");
    EXPECT_EQ(PropertyStringOf(v.get(), "name"), "Smrk");
    EXPECT_EQ(PropertyStringOf(v.get(), "NAME"), "Smrk");
    // An empty property name and a null object both read as "", and writing an unknown name
    // returns false.
    EXPECT_EQ(PropertyStringOf(v.get(), ""), "");
    EXPECT_EQ(PropertyStringOf(nullptr, "Name"), "");
    EXPECT_FALSE(SetPropertyStringOf(v.get(), "Neni", "1"));
}

TEST(PropertyText, WrittenAndReadBackByKind)
{
    // Reading uses the comma separator for the scope of the test, which is why "1.5" written reads
    // back as "1,5".
    lhp::ScopedDecimalSeparator comma(QLatin1Char(','));
    // Worked cases: "$1F" is hex, giving 31; "$FFFFFFFF" wraps to -1 in 32 bits; "99999999999"
    // overflows int32 and gives 0; "Barva" "2" is ordinal 2, bModra; "Znak" keeps only the first
    // character; an AnsiZnak outside the ANSI range reads back as "~".
    struct Case {
        const char* property;
        QString written;
        QString read;
    } cases[] = {
        // Booleans: only "False"/"0" give false; "" and unknown texts give true.
        {"Pravda", "TRUE", "True"},   {"Pravda", "False", "False"}, {"Pravda", "1", "True"},
        {"Pravda", "0", "False"},     {"Pravda", "", "True"},       {"Pravda", "fALSE", "False"},
        {"Pravda", "ano", "True"},    {"Pravda", "2", "True"},
        // Integers: 0 unless the whole text is one.
        {"Cele", "42", "42"},         {"Cele", "12abc", "0"},       {"Cele", "$1F", "31"},
        {"Cele", "  -7", "-7"},       {"Cele", "", "0"},            {"Cele", "99999999999", "0"},
        {"Cele", "$FFFFFFFF", "-1"},  {"Bajt", "200", "200"},
        // Other enumerations by name (any case) or ordinal; sets by bit mask.
        {"Barva", "bModra", "bModra"}, {"Barva", "BZELENA", "bZelena"}, {"Barva", "2", "bModra"},
        {"Barvy", "5", "5"},
        // Floats: TextNaFloat (either separator), general format on reading.
        {"Cislo", "1.5", "1,5"},      {"Cislo", "1,5", "1,5"},      {"Cislo", "", "0"},
        {"Cislo", "abc", "0"},        {"Cislo", "1e20", "1E20"},    {"Cislo", "0.00001", "1E-5"},
        {"Cislo", "0,0001", "0,0001"}, {"Cislo", "-123456.789", "-123456,789"},
        {"Cislo", "0.1", "0,1"},      {"Cislo", "123456789012345", "123456789012345"},
        {"Cislo", "1234567890123456", "1,23456789012346E15"},
        {"Datum", "45000.25", "45000,25"},
        // Texts and characters.
        {"Text", "Příliš žluťoučký", "Příliš žluťoučký"}, {"Znak", "žluť", "ž"},
        {"Znak", "", QString(QChar(0))}, {"AnsiZnak", "A", "A"}, {"AnsiZnak", QString(QChar(0x017E)), "~"},
        {"Velke", "9000000000", "9000000000"}, {"Velke", "12x", "0"},
        // Indexed accessor.
        {"Pole1", "17", "17"},
    };
    for (const auto& c : cases) {
        // A fresh object per case, so no earlier write can leak into the value read back.
        Owned<TVzorek> v(new TVzorek);
        // Records any user messages; an accepted text must raise none.
        lhp::ScopedRecordingUI ui;
        EXPECT_TRUE(SetPropertyStringOf(v.get(), c.property, c.written)) << c.property;
        EXPECT_EQ(PropertyStringOf(v.get(), c.property), c.read) << c.property << " <- " << c.written.toStdString();
        EXPECT_TRUE(ui->Messages().isEmpty()) << c.property << " <- " << c.written.toStdString();
    }
}

TEST(PropertyText, ValuesLandInTheFields)
{
    lhp::ScopedDecimalSeparator comma(QLatin1Char(','));
    Owned<TVzorek> v(new TVzorek);
    // The member setter takes the same text route and must store the parsed double itself, not
    // just its text.
    v->SetPropertyStringByName("Cislo", "1.5");
    EXPECT_EQ(v->FCislo, 1.5);
    v->SetPropertyStringByName("Pole1", "9");
    // Pole1 goes through an indexed accessor that writes element 1 of FPole.
    EXPECT_EQ(v->FPole[1], 9);
    v->SetPropertyStringByName("Barvy", "6");
    // A set is written as its bit mask: 6 stays the raw value 6.
    EXPECT_EQ(v->FBarvy, 6u);
    v->SetPropertyBooleanByName("Pravda", true);
    EXPECT_TRUE(v->FPravda);
    v->SetPropertyIntByName("Cele", -3);
    EXPECT_EQ(v->FCele, -3);
}

TEST(PropertyText, RejectedValuesShowTheMessageAndKeepTheValue)
{
    struct Case {
        const char* property;
        const char* written;
        const char* keeps;
    } cases[] = {
        {"Barva", "fialova", "bZelena"},
        {"Barva", "7", "bZelena"},
        {"Barvy", "bModra", "1"},
    };
    for (const auto& c : cases) {
        Owned<TVzorek> v(new TVzorek);
        // Known starting values, so each case can show that a rejected text left the field
        // unchanged.
        v->FBarva = bZelena;
        v->FBarvy = 1;
        lhp::ScopedRecordingUI ui;
        // "fialova" names no TBarva value, 7 is beyond its ordinals, and a set does not accept an
        // enumeration name.
        SetPropertyStringOf(v.get(), c.property, c.written);
        EXPECT_EQ(PropertyStringOf(v.get(), c.property), c.keeps) << c.property;
        // Exactly one message is expected, in the form "Error filling property <name> by string
        // <text>".
        EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Error filling property ") + c.property
                                              + " by string " + c.written});
    }
}

TEST(PropertyText, ReadOnlyAndWriteOnly)
{
    Owned<TVzorek> v(new TVzorek);
    // A read-only property is still found, so the setter returns true, but its value stays 7.
    EXPECT_TRUE(SetPropertyStringOf(v.get(), "JenCteni", "5"));  // found, nothing written
    EXPECT_EQ(PropertyStringOf(v.get(), "JenCteni"), "7");
    // A write-only property has no reader and reads as "".
    EXPECT_EQ(PropertyStringOf(v.get(), "JenZapis"), "");
    EXPECT_TRUE(SetPropertyStringOf(v.get(), "JenZapis", "5"));
    EXPECT_EQ(v->FZapsano, 5);
    EXPECT_TRUE(v->HasPropertyByName("jenzapis"));
}

TEST(PropertyText, WideStringsHaveNoTextForm)
{
    lhp::ScopedRecordingUI ui;
    Owned<TSirokyText> w(new TSirokyText);
    // A wide string has no text form: it reads as "", and writing is accepted without changing
    // FSiroky or raising a message.
    EXPECT_EQ(PropertyStringOf(w.get(), "Siroky"), "");
    EXPECT_TRUE(SetPropertyStringOf(w.get(), "Siroky", "x"));  // found, nothing written
    EXPECT_EQ(w->FSiroky, "w");
    EXPECT_TRUE(ui->Messages().isEmpty());
    // The raw value still reads, as the instance copy reads it.
    TPropertyValue value;
    // GetPropertyValueOf bypasses the text conversion and fills TPropertyValue from the field
    // directly.
    GetPropertyValueOf(w.get(), w->ClassType()->Properties()[PropertyIndexOf(w.get(), "Siroky")], value);
    EXPECT_EQ(value.String, "w");
}

TEST(PropertyText, ClassTypedValuesAreHandlesNeverAddresses)
{
    Owned<TVzorek> v(new TVzorek);
    // A null class-typed field reads as "0".
    EXPECT_EQ(PropertyStringOf(v.get(), "Odkaz"), "0");

    TElement* target = new TNameElement;
    v->FOdkaz = target;
    const QString text = PropertyStringOf(v.get(), "Odkaz");
    EXPECT_NE(text, "0");
    EXPECT_EQ(text, PropertyStringOf(v.get(), "Odkaz"));  // the same handle each time
    // The text is a handle from the handle registry, not the object's address.
    EXPECT_NE(text.toULongLong(), reinterpret_cast<quintptr>(target));

    v->FOdkaz = nullptr;
    // Writing the handle text back resolves it to the same object.
    SetPropertyStringOf(v.get(), "Odkaz", text);
    EXPECT_EQ(v->FOdkaz, target);
    EXPECT_EQ(PropertyElementOf(v.get(), "ODKAZ"), target);

    // An unknown number or 0 writes none and is never followed.
    SetPropertyStringOf(v.get(), "Odkaz", "999999");
    EXPECT_EQ(v->FOdkaz, nullptr);
    v->FOdkaz = target;
    SetPropertyStringOf(v.get(), "Odkaz", "0");
    EXPECT_EQ(v->FOdkaz, nullptr);

    // A freed object's handle is dropped.
    target->Free();
    // Once the target is freed its handle no longer resolves, so writing it stores null.
    SetPropertyStringOf(v.get(), "Odkaz", text);
    EXPECT_EQ(v->FOdkaz, nullptr);
    EXPECT_EQ(ObjectFromHandle(text.toLongLong()), nullptr);
}

// Handles lie above 2^30, where plan values never do, and are never given
// again: a freed object's number stays dead and an ordinary number names
// nothing.
TEST(PropertyText, HandlesAreUnmistakableAndNeverReused)
{
    std::vector<uint32_t> seen;
    for (int i = 0; i < 50; ++i) {
        auto* e = new TNameElement;
        const uint32_t h = ObjectHandle(e);
        // Each handle must lie above 2^30, resolve to its object and be larger than the one
        // before.
        EXPECT_GT(h, 1u << 30);
        EXPECT_TRUE(IsObjectHandle(h));
        EXPECT_EQ(ObjectFromHandle(h), e);
        if (!seen.empty()) {
            EXPECT_GT(h, seen.back());
        }
        seen.push_back(h);
        // After Free the handle resolves to nothing, even if a later element reuses the address.
        e->Free();  // the next element may take the same address, never the handle
        EXPECT_EQ(ObjectFromHandle(h), nullptr);
    }
    // Ordinary numbers, including exactly 2^30, a negative value and 2^31, must never resolve to
    // an object.
    for (const int64_t n : {int64_t{1}, int64_t{9}, int64_t{1000000}, int64_t{1} << 30, int64_t{-5},
                            int64_t{1} << 31})
        EXPECT_FALSE(IsObjectHandle(n) && ObjectFromHandle(n)) << n;
}

// A declaration that raises leaves no half table: every later use raises too.
TEST(PropertyTable, FailedDeclarationBuildsNothing)
{
    // Asked twice, then through PropertyCount, to show the failed build leaves nothing cached that
    // a later call could use.
    EXPECT_THROW(TSpatnaDeklarace::StaticClass()->Properties(), EPropertyDeclaration);
    EXPECT_THROW(TSpatnaDeklarace::StaticClass()->Properties(), EPropertyDeclaration);
    EXPECT_THROW(TSpatnaDeklarace::StaticClass()->PropertyCount(), EPropertyDeclaration);
}

TEST(PropertyText, ClassTypedValueOfAnotherClassIsRefused)
{
    Owned<TVzorek> v(new TVzorek);
    Owned<TCizi> cizi(new TCizi);
    Owned<TStringEntity> element(new TStringEntity);
    lhp::ScopedRecordingUI ui;
    // A TCizi handle written into Odkaz, a TElement-typed property, is refused with exactly one
    // message and leaves the field null.
    SetPropertyStringOf(v.get(), "Odkaz", QString::number(ObjectHandle(cizi.get())));
    EXPECT_EQ(v->FOdkaz, nullptr);
    EXPECT_EQ(ui->Messages().size(), 1);
    // SetPropertyElementOf returns false for an object of the wrong class, a property that is not
    // class-typed, and an unknown name.
    EXPECT_FALSE(SetPropertyElementOf(v.get(), "Cizi", element.get()));
    EXPECT_EQ(v->FCizi, nullptr);
    EXPECT_TRUE(SetPropertyElementOf(v.get(), "Cizi", cizi.get()));
    EXPECT_EQ(v->FCizi, cizi.get());
    EXPECT_FALSE(SetPropertyElementOf(v.get(), "Cele", cizi.get()));
    EXPECT_FALSE(SetPropertyElementOf(v.get(), "Neni", cizi.get()));
    // Objects that are not elements have property tables too.
    EXPECT_EQ(PropertyStringOf(cizi.get(), "Hodnota"), "3");
    // Reading an element from a non-class property gives null.
    EXPECT_EQ(PropertyElementOf(v.get(), "Cele"), nullptr);
}

TEST(PropertyText, MethodText)
{
    // A method is written as "Code;Data".
    EXPECT_EQ(MethodToText(TMethod{12, 34}), "12;34");
    struct Case {
        const char* text;
        int32_t code;
        int32_t data;
    } cases[] = {{"12;34", 12, 34}, {"56", 0, 56}, {";7", 0, 7}, {"$10;x", 16, 0}};
    // "56" has no separator and becomes Data only, ";7" leaves Code 0, and "$10;x" parses Code as
    // hex 16 while the unparsable Data gives 0.
    for (const auto& c : cases) {
        const TMethod m = TextToMethod(c.text);
        EXPECT_EQ(m.Code, c.code) << c.text;
        EXPECT_EQ(m.Data, c.data) << c.text;
    }
}
