// Flow control of the script interpreter: comments and block words taken
// from the first word, IF/ELSE, FOR over members and owners, WHILE, REPEAT,
// BREAK and CONTINUE, flow errors, and script functions with their
// recursion copies.
#include "ScriptFixture.h"

namespace {

// When `var` is empty, `expected` is compared with the last result line; otherwise it is compared
// with that variable's value after the run.
struct Case {
    const char* name;
    QStringList lines;
    QString expected;  // the last result line, or the value of `var`
    QString var = QString();
};

// Several literals contain non-ASCII letters, so they are decoded as UTF-8.
QString Q(const char* s)
{
    return QString::fromUtf8(s);
}

}  // namespace

TEST_F(ScriptTest, CommentsAndBlockWordsComeFromTheFirstWord)
{
    // In "nested IF under a skipped IF", the skipped branch must still pair the inner IF with its
    // own END, so the last END closes the outer block and N stays 0; "END;" yields "0" instead of
    // a missing-block error because it is not taken as a block end.
    const Case cases[] = {
        {"a line comment is skipped", {Q("X : INTEGER"), Q("// X = {3}")}, Q("0"), Q("X")},
        {"a later // cuts the line", {Q("X : INTEGER"), Q("X = {1} // X = {2}")}, Q("1"), Q("X")},
        {"a first word with ; is a comment", {Q("X : INTEGER"), Q(";X = {3}")}, Q("0"), Q("X")},
        // The block comment skips its lines; the closing line is executed (it
        // lists the unknown property "* konec": "0").
        {"block comment",
         {Q("X : INTEGER"), Q("X = {9}"), Q("* zacatek"), Q("X = {3}"), Q("* konec")},
         Q("0")},
        {"block comment keeps the value", {Q("X : INTEGER"), Q("X = {9}"), Q("* a"), Q("X = {3}"), Q("* b")}, Q("9"), Q("X")},
        // «IF(1» is no IF: the line is a statement, a call of an unknown function.
        {"IF( is a statement",
         {Q("IF(1 = 1) THEN")},
         Q("ERROR 2: Soubor , řádek.č.1:\r\n\"IF(1 = 1) THEN\"\r\r\nChyba: chybná funkce: IF")},
        {"END; is no END", {Q("END;")}, Q("0")},
        // The condition is «AU», the text before the THEN inside AUTHENTIC.
        {"THEN inside a word cuts the condition",
         {Q("AU : BOOLEAN"), Q("AU = 'true'"), Q("IF AUTHENTIC = 5 THEN"), Q("X : INTEGER"), Q("END")}, Q("0"), Q("X")},
        {"IF runs its branch", {Q("N : INTEGER"), Q("IF 1 = 1 THEN"), Q("N = {1}"), Q("ELSE"), Q("N = {2}"), Q("END")}, Q("1"), Q("N")},
        {"ELSE runs its branch", {Q("N : INTEGER"), Q("IF 1 = 2 THEN"), Q("N = {1}"), Q("ELSE"), Q("N = {2}"), Q("END")}, Q("2"), Q("N")},
        {"nested IF under a skipped IF",
         {Q("N : INTEGER"), Q("IF 1 = 2 THEN"), Q("IF 1 = 1 THEN"), Q("N = {1}"), Q("ELSE"), Q("N = {3}"), Q("END"), Q("END")},
         Q("0"), Q("N")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const QString last = Last(c.lines);
        EXPECT_EQ(c.var.isEmpty() ? last : Var(c.var), c.expected);
    }
}

TEST_F(ScriptTest, LoopsWalkMembersOwnersAndConditions)
{
    // Worked counts: in the CONTINUE WHILE case N runs from 1 to 4 and only the round with N = 2
    // skips M, giving 3. In REPEAT, N runs from 1 to 5 and CONTINUE skips M for N = 1 and 2, so M
    // counts 3. BREAK leaves N at 2.
    const Case cases[] = {
        {"FOR over an empty entity skips its body",
         {Q("N : INTEGER"), Q("FOR P IN WORLD.Prazdna"), Q("N = {N + 1}"), Q("END")}, Q("0"), Q("N")},
        {"FOR IN visits each member",
         {Q("S : STRING"), Q("FOR P IN WORLD.Pokus"), Q("S = {S + P.Kod}"), Q("END")}, Q("k1k2k3"), Q("S")},
        {"FOR IN over an element variable",
         {Q("N : INTEGER"), Q("V : TElement"), Q("V = WORLD.FINDELEMENTBYNAME(Pokus)"), Q("FOR P IN V"),
          Q("N = {N + 1}"), Q("END")},
         Q("3"), Q("N")},
        {"FOR OUT visits each owner",
         {Q("N : INTEGER"), Q("FOR O OUT WORLD.Dvojice1.Spolecny"), Q("N = {N + 1}"), Q("END")}, Q("2"), Q("N")},
        {"BREAK inside an IF ends the FOR",
         {Q("N : INTEGER"), Q("M : INTEGER"), Q("FOR P IN WORLD.Pokus"), Q("N = {N + 1}"), Q("IF N = 2 THEN"),
          Q("BREAK"), Q("END"), Q("M = {M + 1}"), Q("END")},
         Q("2"), Q("N")},
        {"CONTINUE in a REPEAT reaches UNTIL, which tests its condition",
         {Q("N : INTEGER"), Q("M : INTEGER"), Q("REPEAT"), Q("N = {N + 1}"), Q("IF N < 3 THEN"), Q("CONTINUE"),
          Q("END"), Q("M = {M + 1}"), Q("UNTIL N = 5")},
         Q("3"), Q("M")},
        {"END of a REPEAT does nothing",
         {Q("N : INTEGER"), Q("REPEAT"), Q("N = {N + 1}"), Q("END"), Q("UNTIL N = 3")}, Q("3"), Q("N")},
        {"WHILE tests before each round",
         {Q("N : INTEGER"), Q("WHILE N < 4"), Q("N = {N + 1}"), Q("END")}, Q("4"), Q("N")},
        {"WHILE that does not hold skips its body",
         {Q("N : INTEGER"), Q("WHILE N > 4"), Q("N = {N + 1}"), Q("END")}, Q("0"), Q("N")},
        {"CONTINUE in a WHILE",
         {Q("N : INTEGER"), Q("M : INTEGER"), Q("WHILE N < 4"), Q("N = {N + 1}"), Q("IF N = 2 THEN"),
          Q("CONTINUE"), Q("END"), Q("M = {M + 1}"), Q("END")},
         Q("3"), Q("M")},
        {"EXIT ends the run",
         {Q("N : INTEGER"), Q("N = {1}"), Q("EXIT"), Q("N = {2}")}, Q("1"), Q("N")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(c.lines);
        EXPECT_EQ(Var(c.var), c.expected);
    }
}

TEST_F(ScriptTest, FlowErrorsAreReportedWithTheirPositionAndStopTheRun)
{
    const Case cases[] = {
        {"END without a block", {Q("END")}, Q("Chyba Syntaxe, chybí [IF,FOR,WHILE,Function] ")},
        {"ELSE without IF", {Q("ELSE")}, Q("Chyba Syntaxe, chybí IF")},
        {"UNTIL without REPEAT", {Q("UNTIL 1 = 1")}, Q("Chyba Syntaxe, chybí REPEAT ")},
        {"BREAK without a block", {Q("BREAK")}, Q("Chyba Syntaxe, chybí [FOR,WHILE,REPEAT] ")},
        {"BREAK outside a loop", {Q("IF 1 = 1 THEN"), Q("BREAK")}, Q("Chyba Syntaxe, chybí [FOR,WHILE,REPEAT] ")},
        {"FOR without a variable", {Q("FOR")}, Q("Cyklus FOR, chybí proměnná")},
        {"FOR without IN or OUT", {Q("FOR P ZA WORLD")}, Q("Cyklus FOR, chybí IN|OUT")},
        {"function without brackets", {Q("FUNCTION F")}, Q("Function Závorky - Chybí nebo špatné pořadí ")},
        {"function parameter of no type", {Q("FUNCTION F(A: BYTE)")}, Q("Proměnná - neznámý typ: BYTE ")},
        {"duplicate function", {Q("FUNCTION F()"), Q("END"), Q("FUNCTION F()")}, Q("Duplikované jméno funkce ")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.lines;
        // The declaration appended after each failing script must stay undeclared, which shows the
        // error stopped the run rather than skipping one line.
        lines << Q("ZZ : INTEGER");
        const QString last = Last(lines);
        // The position gives the zero-based index of the failing last line, followed by its text;
        // for "IF 1 = 1 THEN", "BREAK" that is ř.č.1 and BREAK.
        const QString position = QStringLiteral("\r\n ř.č.%1\r\n").arg(c.lines.size() - 1) + c.lines.last();
        EXPECT_EQ(last, QStringLiteral("ERROR 0: ") + c.expected + position);
        EXPECT_EQ(Var(Q("ZZ")), Q("<není>"));
    }
    // A parameter declared twice with another type names the whole list, without a position.
    EXPECT_EQ(Last({Q("FUNCTION F(A: INTEGER; A: STRING)"), Q("ZZ : INTEGER")}),
              Q("ERROR 0: Proměnná - redeklarace jiného typu: A: INTEGER; A: STRING"));
    EXPECT_EQ(Var(Q("ZZ")), Q("<není>"));
}

TEST_F(ScriptTest, ForReportsABadPathAndGoesOn)
{
    const Case cases[] = {
        {"IN over no entity", {Q("FOR P IN WORLD.Neni")},
         Q("ERROR 0: Cyklus FOR,\"WORLD.Neni\" není entita \r\n ř.č.0\r\nFOR P IN WORLD.Neni")},
        {"OUT over nothing", {Q("FOR P OUT WORLD.Neni")},
         Q("ERROR 0: Cyklus FOR,\"WORLD.Neni\" not Assigned \r\n ř.č.0\r\nFOR P OUT WORLD.Neni")},
        {"variable of another type", {Q("P : INTEGER"), Q("FOR P IN WORLD.Pokus")},
         Q("ERROR 0: Cyklus FOR, redeklarace proměnné \"P\" jiného typu [integer] \r\n ř.č.1\r\nFOR P IN WORLD.Pokus")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QStringList lines = c.lines;
        // The appended lines sit inside the FOR body, so N stays undeclared when a bad path skips
        // the body; the END closes the loop and leaves no open flow block.
        lines << Q("N : INTEGER") << Q("N = {N + 1}") << Q("END");
        EXPECT_EQ(Last(lines), c.expected);
        // The loop's body is skipped and its END closes it.
        EXPECT_EQ(Var(Q("N")), Q("<není>"));
        EXPECT_EQ(cl->GetLastFlowInfo(), nullptr);
    }
}

TEST_F(ScriptTest, RecursiveFunctionsRunOnCopiesFreedAsTheCallsReturn)
{
    // F(1) calls F(2), which calls F(3); at K = 3 the count read is 2, and once the calls return
    // the copies are freed and the iteration is back at -1.
    Run({Q("C : INTEGER"), Q("FUNCTION F(K: INTEGER)"), Q("IF K = 3 THEN"),
         Q("C = SELF.Functions.F.IterationCopies.$Count"), Q("END"), Q("IF K < 3 THEN"), Q("F({K + 1})"), Q("END"),
         Q("END"), Q("F({1})")});
    EXPECT_EQ(Var(Q("C")), Q("2"));
    ASSERT_TRUE(cl->IsFunction(Q("F")));
    TCommandLine* f = cl->GetActualFunction();
    EXPECT_EQ(f->GetIterationCopies()->GetCount(), 0);
    EXPECT_EQ(f->GetIteration(), -1);
    // The body is recorded without the END that closes it.
    EXPECT_EQ(f->GetLines().size(), 6);
    // The six recorded lines are IF, the assignment, END, IF, the call and END, so the last one is
    // the inner IF's END.
    EXPECT_EQ(f->GetLines().last(), Q("END"));
    // The function holds the list that holds it; both go with the interpreter.
    const uint32_t function = ObjectHandle(f);
    const uint32_t list = ObjectHandle(cl->GetFunctions());
    const uint32_t vars = ObjectHandle(cl->GetVars());
    cl.reset();
    EXPECT_EQ(ObjectFromHandle(function), nullptr);
    EXPECT_EQ(ObjectFromHandle(list), nullptr);
    EXPECT_EQ(ObjectFromHandle(vars), nullptr);
}

TEST_F(ScriptTest, FunctionArgumentsAreResolvedAndTheLastResultLineIsTheValue)
{
    // The function's last line "B" is its result line, so R takes B's value 'a' whatever A holds.
    const QStringList function = {Q("R : STRING"), Q("FUNCTION F(A: INTEGER; B: STRING)"), Q("X = {1}"), Q("B"),
                                  Q("END")};
    // A bare 1 in the call is taken as a property name and leaves A at "0", whereas {1} passes the
    // number 1.
    const Case cases[] = {
        {"a constant in braces", {Q("R = F({1}, 'a')")}, Q("1")},
        {"a bare number is a property name", {Q("R = F(1, 'a')")}, Q("0")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Run(function + c.lines);
        EXPECT_EQ(Var(Q("R")), Q("a"));
        ASSERT_TRUE(cl->IsFunction(Q("F")));
        TCommandLine* f = cl->GetActualFunction();
        ASSERT_TRUE(f->IsVar(Q("A")));
        // The function object keeps its parameter values after the call returns.
        EXPECT_EQ(f->GetActualVar()->GetAsString(), c.expected);
        ASSERT_TRUE(f->IsVar(Q("B")));
        EXPECT_EQ(f->GetActualVar()->GetAsString(), Q("a"));
    }
}
