// Names read from a record, dotted paths, class tests, script variables and
// the condition entry points on records.
#include "tests/script/TestRecord.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

// Every test gets a new fixture object and therefore new records: rodic is the parent, clen is an
// added member, and zaznam is a TTestPotomek that points to both.
class Zaznamy : public ::testing::Test {
protected:
    // Each field is given a distinct known value so that each published kind (integer, byte,
    // Boolean, enumeration, float, string, char) can be checked by name in the tests below.
    void SetUp() override
    {
        rodic->FNazev = QStringLiteral("rodič");
        rodic->FCislo = 9;
        clen->SetName(QStringLiteral("Clen"));
        clen->FCislo = 77;
        zaznam->FCislo = 12;
        zaznam->FBajt = 200;
        zaznam->FPlatny = true;
        zaznam->FDruh = dpHolina;
        zaznam->FPlocha = 2.75;
        zaznam->FNazev = QStringLiteral("Smrk ztepilý");
        zaznam->FZnak = QLatin1Char('S');
        zaznam->FVelke = 5;
        zaznam->FRodic = rodic.get();
        // The reference text holds rodic's handle as decimal digits, so "ODKAZTEXT.CISLO" reaches
        // rodic's 9 through the text and not through a class-typed property.
        zaznam->FOdkazText = QString::number(ObjectHandle(rodic.get()));
        // These answers cover names that zaznam does not publish; their type comes from the
        // content: "12" gives an integer, "12.5" a float, and "abc" a string.
        zaznam->FOdpovedi.insert(QStringLiteral("CELE"), QStringLiteral("12"));
        zaznam->FOdpovedi.insert(QStringLiteral("DESETINNE"), QStringLiteral("12.5"));
        zaznam->FOdpovedi.insert(QStringLiteral("SLOVO"), QStringLiteral("abc"));
        // Adding clen as an element is what lets the path "CLEN.CISLO" resolve to 77.
        zaznam->AddElement(clen.get());
    }
    // Members are destroyed in reverse order, zaznam before clen, so clen is detached here and
    // zaznam no longer lists it when zaznam goes.
    void TearDown() override { zaznam->RemoveElement(clen.get()); }

    // Ownership follows declaration order; zaznam stores raw pointers into rodic and clen.
    Owned<TTestZaznam> rodic{new TTestZaznam()};
    Owned<TTestZaznam> clen{new TTestZaznam()};
    Owned<TTestPotomek> zaznam{new TTestPotomek()};
};

// This global is set only while WorldWordReachesTheWorldThroughTheInstalledAccess runs and is null
// otherwise.
TElement* g_world = nullptr;
// This access function is handed to SetWorldAccess; it returns whatever g_world holds at the
// moment of the call.
TElement* TestWorld()
{
    return g_world;
}

}  // namespace

// Each row is evaluated against zaznam; rows with no value (the enumeration DRUH, VELKE, broken
// paths, NIL IS) check only that the result is missing.
TEST_F(Zaznamy, NamesReadPublishedPropertiesByKind)
{
    const struct {
        const char* text;
        bool hasValue;
        TType type;
        const char* value;
    } cases[] = {
        {"CISLO", true, _Integer, "12"},
        {"cislo", true, _Integer, "12"},
        {"BAJT", true, _Byte, "200"},
        {"PLATNY", true, _Boolean, "true"},
        {"DRUH", false, _Other, ""},
        {"PLOCHA", true, _Float, "2.75"},
        {"NAZEV", true, _String, "Smrk ztepilý"},
        {"ZNAK", true, _String, "S"},
        {"VELKE", false, _Other, ""},
        {"RODIC = NIL", true, _Boolean, "false"},
        // names the record does not publish: its text answer, typed by content
        {"CELE", true, _Integer, "12"},
        {"DESETINNE", true, _Float, "12.5"},
        {"SLOVO", true, _String, "abc"},
        {"NEZNAMY", true, _String, ""},
        {"TRUE", true, _String, ""},
        // dotted paths
        {"RODIC.NAZEV", true, _String, "rodič"},
        {"Rodic.Cislo + 1", true, _Integer, "10"},
        {"ODKAZTEXT.CISLO", true, _Integer, "9"},
        {"CLEN.CISLO", true, _Integer, "77"},
        {"RODIC.NIC.NAZEV", false, _Other, ""},
        {"CISLO.NAZEV", false, _Other, ""},
        {"WORLD.CISLO", true, _String, ""},  // the program's world answers as any element does
        // class tests on the record
        {"CLASS(TTestPotomek)", true, _Boolean, "true"},
        {"CLASS(ttestpotomek)", true, _Boolean, "true"},
        {"CLASS(TTestZaznam)", true, _Boolean, "false"},
        {"CLASS( TTestPotomek )", true, _Boolean, "false"},
        {"ANCESTOR(TTestZaznam)", true, _Boolean, "true"},
        {"ANCESTOR(TOwnerEntity)", true, _Boolean, "true"},
        {"ANCESTOR(TVzorek)", true, _Boolean, "false"},
        {"EXISTSPROP(plocha)", true, _Boolean, "true"},
        {"EXISTSPROP(CELE)", true, _Boolean, "false"},
        {"EXISTSPROP()", true, _Boolean, "false"},
        {"RODIC IS 'TTestZaznam'", true, _Boolean, "true"},
        {"RODIC IS 'TEntity'", true, _Boolean, "true"},
        {"RODIC IS 'TTestPotomek'", true, _Boolean, "false"},
        {"NIL IS 'TElement'", false, _Other, ""},
        {"CISLO IS 'TElement'", false, _Other, ""},
    };
    for (const auto& c : cases) {
        const Hodnota h = Evaluate(QString::fromUtf8(c.text), zaznam.get());
        EXPECT_EQ(h.ma, c.hasValue) << c.text;
        // Type and text are compared only when both sides have a value, so a mismatch in presence
        // is reported once and not three times.
        if (h.ma && c.hasValue) {
            EXPECT_EQ(h.typ, c.type) << c.text;
            EXPECT_EQ(h.text, QString::fromUtf8(c.value)) << c.text;
        }
    }
}

// With a null element, property reads and class tests all give no value and raise nothing.
TEST_F(Zaznamy, WithoutAnElementNamesAndClassTestsHaveNoValue)
{
    for (const char* text : {"CISLO", "CLASS(TTestZaznam)", "ANCESTOR(TElement)", "EXISTSPROP(Cislo)"})
        EXPECT_FALSE(Evaluate(QString::fromUtf8(text), nullptr).ma) << text;
}

// The access and the global are reset before ASSERT_TRUE, because a failing ASSERT returns at once
// and would leave them installed for later tests.
TEST_F(Zaznamy, WorldWordReachesTheWorldThroughTheInstalledAccess)
{
    g_world = rodic.get();
    SetWorldAccess(&TestWorld);
    const Hodnota h = Evaluate(QStringLiteral("WORLD.CISLO"), zaznam.get());
    SetWorldAccess(nullptr);
    g_world = nullptr;
    ASSERT_TRUE(h.ma);
    EXPECT_EQ(h.text, QStringLiteral("9"));
}

// The variable N is found by the text "n", and R points to rodic, so the first run gives 4 * 10 +
// 9 = 49.
TEST_F(Zaznamy, ScriptVariablesAreSharedWithTheTree)
{
    Owned<TOwnerEntity> vars(new TOwnerEntity());
    auto* n = TIntegerElement::CreateValue(4);
    n->SetName(QStringLiteral("N"));
    vars->AddElement(n);
    auto* odkaz = TPointerElement::CreateValue(rodic.get());
    odkaz->SetName(QStringLiteral("R"));
    vars->AddElement(odkaz);

    Owned<TOperator> root(Parse(QStringLiteral("n * 10 + R.CISLO"), vars.get()));
    // Slot 0 is the one every node reads (see ParserBuildsTheExpectedShapes), so this gives zaznam
    // to the whole tree.
    root->SetParamItem(0, static_cast<TObject*>(zaznam.get()));
    root->DoIt();
    EXPECT_EQ(static_cast<TTypeElement*>(root->GetOutput())->GetAsInteger(), 49);
    // CleanData is called between runs so the second DoIt computes again and does not reuse the
    // first output.
    root->CleanData();
    // The result becomes 5 * 10 + 9 = 59, which shows the tree reads N each time rather than a
    // copy taken at parse time.
    n->FValue = 5;  // the tree sees the variable's later value
    root->DoIt();
    EXPECT_EQ(static_cast<TTypeElement*>(root->GetOutput())->GetAsInteger(), 59);
    root->CleanData();
    // The tree is destroyed first; the lookup that follows shows that the variable list still owns
    // N.
    root.reset();
    // The variable outlives the tree while the list holds it.
    EXPECT_EQ(vars->FindElementName(QStringLiteral("N")), n);
}

// zaznam passes (12 > 5, and "Smrk ztepilý" starts with "sm" regardless of case), while druhy
// fails on 3; the repeated check on zaznam shows that druhy's answer is not carried over.
TEST_F(Zaznamy, OneConditionGivesEachRecordItsOwnAnswer)
{
    Owned<TTestZaznam> druhy(new TTestZaznam());
    druhy->FCislo = 3;
    druhy->FNazev = QStringLiteral("Smrk");
    druhy->FPlocha = 1;

    Owned<TElement> condition(CreateCondition(QStringLiteral("CISLO > 5 AND NAZEV STARTSTEXT 'sm'")));
    EXPECT_EQ(condition->GetName(), QStringLiteral("Condition"));
    EXPECT_TRUE(ConditionHolds(zaznam.get(), condition.get()));
    EXPECT_FALSE(ConditionHolds(druhy.get(), condition.get()));
    EXPECT_TRUE(ConditionHolds(zaznam.get(), condition.get()));

    // A record whose value makes "/" fail raises; the tree serves the next record.
    Owned<TElement> ratio(CreateCondition(QStringLiteral("PLOCHA / (CISLO - 3) > 0.1")));
    // For druhy, CISLO - 3 is 0, so the float division raises; for zaznam, 2.75 / 9 ≈ 0.31 > 0.1,
    // and the same tree still works after the exception.
    EXPECT_THROW(ConditionHolds(druhy.get(), ratio.get()), EZeroDivide);
    EXPECT_TRUE(ConditionHolds(zaznam.get(), ratio.get()));
}

// A null condition holds, but a condition built from empty text does not.
TEST_F(Zaznamy, EmptyAndMissingConditions)
{
    EXPECT_TRUE(ConditionHolds(zaznam.get(), nullptr));
    Owned<TElement> empty(CreateCondition(QString()));
    EXPECT_FALSE(ConditionHolds(zaznam.get(), empty.get()));
    // A condition that yields no Boolean does not hold.
    Owned<TElement> number(CreateCondition(QStringLiteral("CISLO + 1")));
    EXPECT_FALSE(ConditionHolds(zaznam.get(), number.get()));
    // SQRT(-1) has no value, so the comparison has none either and the condition fails.
    Owned<TElement> missing(CreateCondition(QStringLiteral("SQRT(-1) < 2")));
    EXPECT_FALSE(ConditionHolds(zaznam.get(), missing.get()));
}

// ODD is a function word, so after it the parser demands "(" and raises SyntaxExcept from
// CreateCondition.
TEST(Condition, SyntaxErrorPassesToTheCaller)
{
    // A field named like a keyword cannot be read in a condition.
    try {
        Owned<TElement> c(CreateCondition(QStringLiteral("ODD = 1")));
        ADD_FAILURE() << "parsed";
    } catch (const SyntaxExcept& e) {
        EXPECT_EQ(e.Message, QStringLiteral("Ocekavam: ("));
        EXPECT_EQ(e.Pos, 4);
    }
}

// FindElementAndProperty updates element in place and stores the last name in prop; text up to a
// backslash is skipped, and blanks around the names are dropped.
TEST_F(Zaznamy, PathWalkSkipsBackslashStepsAndStopsAtNothing)
{
    Owned<TReadPropOperator> read(new TReadPropOperator());
    TElement* element = zaznam.get();
    QString prop;
    read->FindElementAndProperty(QStringLiteral("cokoli\\ RODIC . NAZEV "), element, prop);
    EXPECT_EQ(element, rodic.get());
    EXPECT_EQ(prop, QStringLiteral("NAZEV"));

    element = zaznam.get();
    // An unknown step sets element to null and empties prop.
    read->FindElementAndProperty(QStringLiteral("NIC.NAZEV"), element, prop);
    EXPECT_EQ(element, nullptr);
    EXPECT_EQ(prop, QString());

    // A path through an element that is not an entity never asks for members.
    Owned<TStringElement> plain(TStringElement::CreateValue(QStringLiteral("x")));
    element = plain.get();
    read->FindElementAndProperty(QStringLiteral("Clen.Cislo"), element, prop);
    EXPECT_EQ(element, nullptr);
}

// A step through a property that is not class-typed follows its text only
// when the text is the handle of a live element: an ordinary number (even one
// that an element happened to get long ago) leads nowhere, as does the
// handle of a freed element.
TEST_F(Zaznamy, PathStepFollowsATextOnlyWhenItIsALiveHandle)
{
    // The handle is taken while gone is alive and its text is kept after Free, so the cases can
    // test a stale handle.
    auto* gone = new TTestZaznam();
    gone->FNazev = QStringLiteral("pryč");
    const QString goneHandle = QString::number(ObjectHandle(gone));
    gone->Free();
    // Small numbers: whatever holds them in other numbering schemes.
    std::vector<Owned<TTestZaznam>> others;
    // ObjectHandle is called only for its effect on these records; the returned value is
    // discarded.
    for (int i = 0; i < 20; ++i) {
        others.emplace_back(new TTestZaznam());
        others.back()->FNazev = QStringLiteral("cizí");
        ObjectHandle(others.back().get());
    }
    // The numbers 9 and 1 are plain property values and not handles; "9" as text is rodic's number
    // and not its handle.
    const struct {
        int32_t cislo;
        QString odkaz;
        const char* expression;
        bool ma;
        const char* value;
    } cases[] = {
        {9, QString(), "CISLO.NAZEV", false, ""},
        {1, QString(), "CISLO.NAZEV", false, ""},
        {12, QStringLiteral("9"), "ODKAZTEXT.NAZEV", false, ""},
        {12, goneHandle, "ODKAZTEXT.NAZEV", false, ""},
        {12, QString::number(ObjectHandle(rodic.get())), "ODKAZTEXT.NAZEV", true, "rodič"},
        {12, QString(), "RODIC.NAZEV", true, "rodič"},
    };
    for (const auto& c : cases) {
        // SCOPED_TRACE attaches the row's expression and inputs to any failure inside the loop
        // body.
        SCOPED_TRACE(testing::Message() << c.expression << " with " << c.cislo << " / " << c.odkaz.toStdString());
        zaznam->FCislo = c.cislo;
        zaznam->FOdkazText = c.odkaz;
        const Hodnota h = Evaluate(QString::fromLatin1(c.expression), zaznam.get());
        EXPECT_EQ(h.ma, c.ma);
        if (c.ma) {
            EXPECT_EQ(h.text, QString::fromUtf8(c.value));
        }
    }
}
