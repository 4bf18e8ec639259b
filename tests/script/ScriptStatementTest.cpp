// Statements of the script interpreter: variables, constants and braces,
// listings along paths, the setting of the active element, assignments and
// their errors, the object verbs, calls of tools by class name, and what
// FREE leaves behind.
#include "ScriptFixture.h"

#include "framework/E_Class.h"
#include "platform/Paths.h"
#include "platform/UserInteraction.h"

namespace {

// Runs short scripts through the fixture's Run and compares the result lines of the last
// statement, or inspects the fixture's elements (World, pokus with members A1 to A3, and a1) after
// the run. Most tests are tables of Case rows run one after another under SCOPED_TRACE, so a
// failure names its row. Q turns UTF-8 literals into QString so the expected Czech texts compare
// exactly. Errors appear as result lines in the form "ERROR n: …", and several tests check the
// character position the parser reports.
QString Q(const char* s)
{
    return QString::fromUtf8(s);
}

struct Case {
    const char* name;
    // The lines run in order as one script.
    QStringList lines;
    QStringList expected;  // the result lines of the last statement
};

}  // namespace

TEST_F(ScriptTest, VariablesTakeConstantsBracesAndQuotedTexts)
{
    // Traced values: "X = {2 + 3}" stores 5; "X = 5" without braces reads a property named 5 and
    // stores 0; "'  a '" stores "a" while the double-quoted form keeps the blanks; a repeated "X :
    // INTEGER" with a "; pozn" tail keeps 4. The redeclaration error reports the second line as 2.
    const Case cases[] = {
        {"braces are evaluated", {Q("X : INTEGER"), Q("X = {2 + 3}"), Q("X")}, {Q("5")}},
        {"empty braces store 0", {Q("X : INTEGER"), Q("X = {7}"), Q("X = {}"), Q("X")}, {Q("0")}},
        {"a bare number is a property name", {Q("X : INTEGER"), Q("X = {7}"), Q("X = 5"), Q("X")}, {Q("0")}},
        {"double quotes keep the blanks", {Q("S : STRING"), Q("S = \"  a \""), Q("S")}, {Q("  a ")}},
        {"apostrophes lose them", {Q("S : STRING"), Q("S = '  a '"), Q("S")}, {Q("a")}},
        {"a declaration lists the value", {Q("B : BOOLEAN")}, {Q("false")}},
        {"the same type again reuses the variable", {Q("X : INTEGER"), Q("X = {4}"), Q("X : INTEGER; pozn")}, {Q("4")}},
        {"braces read variables", {Q("X : INTEGER"), Q("X = {6}"), Q("Y : INTEGER"), Q("Y = {X * 2}"), Q("Y")}, {Q("12")}},
        {"another type is an error",
         {Q("X : INTEGER"), Q("X : STRING")},
         {Q("ERROR 2: Soubor , řádek.č.2:\r\n\"X : STRING\"\r\r\n"
                    "Chyba: Chybná definice proměnné redeklarace jiného typu: STRING")}},
        {"a text that is no number leaves the value", {Q("X : INTEGER"), Q("X = {3}"), Q("X = 'abc'"), Q("X")},
         {Q("3")}},
        {"an element into a text variable is an error",
         {Q("X : INTEGER"), Q("X = WORLD.FINDELEMENTBYNAME(Pokus)")},
         {Q("ERROR 8: Proměnná na levé straně není element: X = WORLD.FINDELEMENTBYNAME(Pokus)")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The whole list is compared, so any extra result line makes the row fail.
        EXPECT_EQ(Run(c.lines), c.expected);
    }
}

TEST_F(ScriptTest, ListingsFollowPaths)
{
    // SCount has a member named Count, so "$Count" must read the property Count (1) and not step
    // into the member of that name.
    auto* counted = AddToWorld<TOwnerEntity>(Q("SCount"));
    auto* named = new TSkriptPrvek();
    named->SetName(Q("Count"));
    counted->AddElement(named);
    // With no active element set, a bare Name lists the world's name; later tests compare against
    // this.
    const QString worldName = Run({Q("Name")}).value(0);
    EXPECT_EQ(worldName, World->GetName());

    // ELEMENT expands to every member with one result line each, and "Kod|Nazev" gives both values
    // joined by a blank. A search that finds nothing still yields one empty line, and text after
    // the closing bracket changes nothing.
    const Case cases[] = {
        {"every member's name", {Q("ACTIVEELEMENT = WORLD.Pokus"), Q("ELEMENT.Name")}, {Q("A1"), Q("A2"), Q("A3")}},
        {"pairs of values", {Q("ACTIVEELEMENT = WORLD.Pokus"), Q("ELEMENT.Kod|Nazev")},
         {Q("k1 n1"), Q("k2 n2"), Q("k3 n3")}},
        {"$ reads the property only", {Q("ACTIVEELEMENT = WORLD.SCount"), Q("$Count")}, {Q("1")}},
        {"a path through a search", {Q("WORLD.FINDELEMENTBYNAME(Pokus).ELEMENT.Nazev")}, {Q("n1"), Q("n2"), Q("n3")}},
        {"a search that finds nothing lists one empty line", {Q("WORLD.FINDELEMENTBYNAME(Abc).Name")}, {QString()}},
        {"a member by name", {Q("WORLD.Pokus.A2.Nazev")}, {Q("n2")}},
        {"a search by class", {Q("WORLD.Pokus.FINDELEMENTBYCLASS(SkriptPrvek).Name")}, {Q("A1")}},
        {"a search by property", {Q("WORLD.Pokus.FINDELEMENTBYPROPERTY(Kod, k3).Name")}, {Q("A3")}},
        {"the active element alone", {Q("ACTIVEELEMENT")},
         {Q("ERROR 3: Chyba .. nastavení aktivního elementu: ACTIVEELEMENT")}},
        {"the active element is no list", {Q("ACTIVEELEMENT = WORLD.Pokus.ELEMENT.Name")},
         {Q("ERROR 4: Chyba .. jako aktivní element nelze přiřadit seznam (klíčové slovo ELEMENT nahraďte názvem "
            "property): ACTIVEELEMENT = WORLD.Pokus.ELEMENT.Name")}},
        {"the active element is not found", {Q("ACTIVEELEMENT = WORLD.Nic")},
         {Q("ERROR 5: Chyba .. Nemohu nalézt objekt Nic")}},
        {"text after the closing bracket is ignored", {Q("WORLD.FINDELEMENTBYNAME(Abc) x")}, {QString()}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.lines), c.expected);
    }
}

TEST_F(ScriptTest, AssignmentsStoreIntoPropertiesMembersAndVariables)
{
    a1->FCislo = 0;
    auto* target = AddToWorld<TSkriptPrvek>(Q("Cil"));
    // ELEMENT on the left side writes into every member, so all three get "x".
    Run({Q("ACTIVEELEMENT = WORLD.Pokus"), Q("ELEMENT.Nazev = 'x'")});
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(static_cast<TSkriptPrvek*>(pokus->Get(i))->FNazev, Q("x"));
    // The braces evaluate to 42; assigning a path that ends at an element stores that element in
    // Odkaz.
    Run({Q("WORLD.Pokus.A1.Cislo = {40 + 2}"), Q("WORLD.Pokus.A1.Odkaz = WORLD.Cil")});
    EXPECT_EQ(a1->FCislo, 42);
    EXPECT_EQ(a1->GetOdkaz(), target);
    // An element variable takes the element and passes it on.
    Run({Q("V : TSkriptPrvek"), Q("V = WORLD.Pokus.FINDELEMENTBYNAME(A3)"), Q("WORLD.Pokus.A2.Odkaz = V"), Q("V.Kod")});
    EXPECT_EQ(static_cast<TSkriptPrvek*>(pokus->Get(1))->GetOdkaz(), pokus->Get(2));
    EXPECT_EQ(cl->GetResultLines(), QStringList{Q("k3")});

    // In both rows the result holds the right-side value x ahead of the error line.
    const Case errors[] = {
        {"no list base", {Q("WORLD.Pokus.A1.ELEMENT.Kod = 'x'")},
         {Q("x"), Q("ERROR 7: Chyba .. Základ seznamu na levé straně není entita (nebo je objekt poškozen) : "
            "WORLD.Pokus.A1.ELEMENT.Kod = 'x'")}},
        {"no object on the left", {Q("WORLD.FINDELEMENTBYNAME(Abc).Name = 'x'")},
         {Q("x"), Q("ERROR 9: Chyba .. Chybný objekt nebo properta na levé straně výrazu : "
                    "WORLD.FINDELEMENTBYNAME(Abc).Name = 'x'")}},
    };
    for (const Case& c : errors) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.lines), c.expected);
    }
}

TEST_F(ScriptTest, PathStepsFollowOnlyLiveElements)
{
    auto* target = AddToWorld<TSkriptPrvek>(Q("Cil"));
    target->FKod = Q("cil");
    a1->SetOdkaz(target);
    EXPECT_EQ(Run({Q("WORLD.Pokus.A1.Odkaz.Kod")}), QStringList{Q("cil")});
    // A text holding the handle of a live element is followed.
    a1->FCislo = static_cast<int32_t>(ObjectHandle(target));
    EXPECT_EQ(Run({Q("WORLD.Pokus.A1.Cislo.Kod")}), QStringList{Q("cil")});

    // The reports end with the name of the step that failed, so each check uses endsWith with that
    // step's name.
    const QString pathError = Q("\r\r\nChyba: Nemohu nalézt element ");
    // An ordinary number is no element.
    a1->FCislo = 5;
    QStringList result = Run({Q("WORLD.Pokus.A1.Cislo.Kod")});
    ASSERT_EQ(result.size(), 1);
    EXPECT_TRUE(result[0].endsWith(pathError + Q("Cislo"))) << result[0].toStdString();
    // The handle of a freed element is no element either, as text or as a class-typed value.
    a1->FCislo = static_cast<int32_t>(ObjectHandle(target));
    // Once target is freed the same number no longer resolves, and Odkaz, set to target above,
    // fails the same way.
    World->FreeElement(target);
    result = Run({Q("WORLD.Pokus.A1.Cislo.Kod")});
    ASSERT_EQ(result.size(), 1);
    EXPECT_TRUE(result[0].endsWith(pathError + Q("Cislo"))) << result[0].toStdString();
    result = Run({Q("WORLD.Pokus.A1.Odkaz.Kod")});
    ASSERT_EQ(result.size(), 1);
    EXPECT_TRUE(result[0].endsWith(pathError + Q("Odkaz"))) << result[0].toStdString();
    // A missing member of an entity.
    result = Run({Q("WORLD.Pokus.A9.Kod")});
    ASSERT_EQ(result.size(), 1);
    EXPECT_TRUE(result[0].endsWith(pathError + Q("A9"))) << result[0].toStdString();
}

TEST_F(ScriptTest, VerbsCreateFindAndCheckTheirObject)
{
    // CREATE takes the class name without its leading T, as the TXyz in the error row below shows,
    // and V receives the new TStringElement named S1.
    Run({Q("V : TElement"), Q("V = CREATE(StringElement, S1)"), Q("V.Name")});
    EXPECT_EQ(cl->GetResultLines(), QStringList{Q("S1")});
    ASSERT_TRUE(cl->IsVar(Q("V")));
    // The element is reached through V: IsVar(V) comes first, then GetActualVar is read.
    Owned<TElement> created(cl->GetActualVar()->GetAsPointer());
    ASSERT_TRUE(created);
    EXPECT_EQ(created->ClassName(), Q("TStringElement"));

    // CREATEELEMENT adds the new element to Pokus, where it is then found by name.
    Run({Q("WORLD.Pokus.CREATEELEMENT(StringElement, S2)")});
    TElement* s2 = pokus->FindElementName(Q("S2"));
    ASSERT_TRUE(s2);
    EXPECT_EQ(s2->ClassName(), Q("TStringElement"));

    // Positions count characters from 1: in "WORLD.Pokus.A1.FREEALL()" position 23 is the opening
    // bracket of FREEALL, and in "WORLD.Pokus.DOIT()" position 17 is that of DOIT.
    const Case cases[] = {
        {"an unregistered class", {Q("CREATE(Xyz)")},
         {Q("ERROR 2: Soubor , řádek.č.1:\r\n\"CREATE(Xyz)\"\r\r\nChyba: Kruvo nenašel třídu TXyz")}},
        {"FREEALL needs an entity", {Q("WORLD.Pokus.A1.FREEALL()")},
         {Q("ERROR 2: Soubor , řádek.č.1:\r\n\"WORLD.Pokus.A1.FREEALL()\"\r\r\nChyba: Objekt na pozici 23 není Entita")}},
        {"DOIT needs a tool", {Q("WORLD.Pokus.DOIT()")},
         {Q("ERROR 2: Soubor , řádek.č.1:\r\n\"WORLD.Pokus.DOIT()\"\r\r\nChyba: Objekt na pozici 17 není Tool")}},
        {"CREATETOOL needs a technology", {Q("WORLD.Pokus.CREATETOOL(ZkusebniNastroj, N)")},
         {Q("ERROR 2: Soubor , řádek.č.1:\r\n\"WORLD.Pokus.CREATETOOL(ZkusebniNastroj, N)\"\r\r\n"
            "Chyba: Objekt na pozici 23 není Technology")}},
        {"an unclosed argument list", {Q("WORLD.FINDELEMENTBYNAME(Pokus")},
         {Q("ERROR 2: Soubor , řádek.č.1:\r\n\"WORLD.FINDELEMENTBYNAME(Pokus\"\r\r\n"
            "Chyba: Syntaktická chyba - na pozici 30 očekávám  \")\"")}},
        {"something else after the bracket", {Q("WORLD.FINDELEMENTBYNAME(Pokus)(x)")},
         {Q("ERROR 2: Soubor , řádek.č.1:\r\n\"WORLD.FINDELEMENTBYNAME(Pokus)(x)\"\r\r\n"
            "Chyba: Syntaktická chyba - na pozici 30 očekávám \".\" nebo nic")}},
        {"an unknown function", {Q("Neni(1)")},
         {Q("ERROR 2: Soubor , řádek.č.1:\r\n\"Neni(1)\"\r\r\nChyba: chybná funkce: Neni")}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.lines), c.expected);
    }
}

TEST_F(ScriptTest, OnlyCreateElementReportsAnUnregisteredClass)
{
    lhp::ScopedRecordingUI ui;
    cl.reset(new TCommandLine());
    cl->SetByDDE(true);
    // Here the full class name with T is given; an unknown one yields nullptr and exactly one
    // message box even with SetByDDE set.
    EXPECT_EQ(cl->OnlyCreateElement(Q("TXyz"), Q("a")), nullptr);
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_TRUE(ui->Messages().first().startsWith(Q("Neregistrovaná třída TXyz\r\n")));
    Owned<TElement> made(cl->OnlyCreateElement(Q("TStringElement"), Q("b")));
    ASSERT_TRUE(made);
    EXPECT_EQ(made->GetName(), Q("b"));
}

TEST_F(ScriptTest, ToolsAreCalledByClassNameWithNumberedAndNamedArguments)
{
    // The tool reports its two arguments as "first|second". "Druhy:" fills only the second; "a::b"
    // stays positional; a path ending at a property passes its value, one ending at an element
    // passes ObjectHandle of it.
    const Case cases[] = {
        {"positional", {Q("ZkusebniNastroj({7}, 'b')")}, {Q("7|b")}},
        {"one named", {Q("ZkusebniNastroj(Druhy: 'x')")}, {Q("|x")}},
        {"a double colon is positional", {Q("ZkusebniNastroj(a::b)")}, {Q("a::b|")}},
        {"a bare path passes its handle", {Q("ZkusebniNastroj(WORLD.Pokus.A1.Kod, WORLD.Pokus.A1)")},
         {Q("k1|") + QString::number(ObjectHandle(a1))}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(Run(c.lines), c.expected);
    }
}

TEST_F(ScriptTest, ScriptsRunScripts)
{
    const QString file = WriteScript(Q("skript.txt"), "WORLD.Pokus.A1.Nazev = 'ran'\n");
    WriteScript(Q("inc.scr"), "X = {4}\nFUNCTION G()\nEND\n");
    // The script is given by a positional path, by the named FileName, or by file name plus folder
    // as a second argument.
    const QStringList forms[] = {
        {Q("CommandLine('") + file + Q("')")},
        {Q("CommandLine(FileName: '") + file + Q("')")},
        {Q("CommandLine('skript.txt', '") + dir.path() + Q("')")},
    };
    for (const QStringList& lines : forms) {
        SCOPED_TRACE(lines.first().toStdString());
        a1->FNazev.clear();
        Run(lines);
        EXPECT_EQ(a1->FNazev, Q("ran"));
    }
    // CALL and INCLUDE resolve against the program folder; INCLUDE shares
    // the variables and functions.
    const QString programFolder = lhp::ProgramFolder();
    // The program folder is saved and put back before the checks, so later tests see the original.
    lhp::SetProgramFolder(dir.path());
    a1->FNazev.clear();
    Run({Q("CALL(skript.txt)")});
    EXPECT_EQ(a1->FNazev, Q("ran"));
    // X is declared by the caller and set to 4 by inc.scr, and the G that inc.scr defines is known
    // to the caller afterwards.
    Run({Q("X : INTEGER"), Q("INCLUDE('inc.scr')")});
    lhp::SetProgramFolder(programFolder);
    EXPECT_EQ(Var(Q("X")), Q("4"));
    EXPECT_TRUE(cl->IsFunction(Q("G")));
}

TEST_F(ScriptTest, FreeLeavesNoReferenceToTheFreedElement)
{
    AddToWorld<TSkriptPrvek>(Q("Docasny"));
    // After V.FREE(), V.Name lists one empty line and the element is gone from World.
    EXPECT_EQ(Run({Q("V : TElement"), Q("V = WORLD.FINDELEMENTBYNAME(Docasny)"), Q("V.FREE()"), Q("V.Name")}),
              QStringList{QString()});
    EXPECT_EQ(World->FindElementName(Q("Docasny")), nullptr);

    const QStringList worldName = Run({Q("Name")});
    AddToWorld<TSkriptPrvek>(Q("Docasny"));
    // Freeing the active element makes World active again, so Name lists the world's name, and V's
    // pointer is cleared.
    EXPECT_EQ(Run({Q("V : TElement"), Q("V = WORLD.FINDELEMENTBYNAME(Docasny)"), Q("ACTIVEELEMENT = V"),
                   Q("FREE()"), Q("Name")}),
              worldName);
    EXPECT_EQ(cl->GetActiveElement(), World);
    ASSERT_TRUE(cl->IsVar(Q("V")));
    EXPECT_EQ(cl->GetActualVar()->GetAsPointer(), nullptr);

    // The world, the interpreter and its own lists are not freed.
    const struct {
        const char* line;
        int position;
    } kept[] = {{"FREE()", 5}, {"WORLD.FREE()", 11}, {"SELF.FREE()", 10}, {"SELF.FlowInfos.FREE()", 20}};
    for (const auto& k : kept) {
        SCOPED_TRACE(k.line);
        // Only the first result line, the error, is checked; the Run after the loop confirms World
        // still answers Name.
        const QStringList result = Run({Q(k.line), Q("Name")});
        EXPECT_EQ(result.value(0), Q("ERROR 2: Soubor , řádek.č.1:\r\n\"") + Q(k.line)
                                       + Q("\"\r\r\nChyba: Objekt na pozici %1 nelze uvolnit").arg(k.position));
    }
    EXPECT_EQ(Run({Q("Name")}), worldName);

    // Freeing the entity a FOR walks ends the loop at its END.
    auto* walked = AddToWorld<TOwnerEntity>(Q("Docasna"));
    for (int i = 0; i < 3; ++i)
        walked->AddElement(new TSkriptPrvek());
    // The body runs once (N is 1), the FREE ends the loop at END, and the line after it still runs
    // (M is 0) with no flow info left behind.
    Run({Q("N : INTEGER"), Q("FOR P IN WORLD.Docasna"), Q("N = {N + 1}"), Q("WORLD.Docasna.FREE()"), Q("END"),
         Q("M : INTEGER")});
    EXPECT_EQ(Var(Q("N")), Q("1"));
    EXPECT_EQ(Var(Q("M")), Q("0"));
    EXPECT_EQ(cl->GetLastFlowInfo(), nullptr);

    // FREEALL lets go of the members it frees.
    EXPECT_EQ(Run({Q("ACTIVEELEMENT = WORLD.Pokus.A2"), Q("WORLD.Pokus.FREEALL()"), Q("Name")}), worldName);
    EXPECT_EQ(cl->GetActiveElement(), World);
    EXPECT_EQ(pokus->GetCount(), 0);

    // The same for the element whose owners FOR … OUT walks.
    auto* owner1 = AddToWorld<TOwnerEntity>(Q("Vlastnik1"));
    auto* owner2 = AddToWorld<TOwnerEntity>(Q("Vlastnik2"));
    auto* held = new TSkriptPrvek();
    held->SetName(Q("Drzeny"));
    // Drzeny has two owners, so the FOR … OUT walk would have two steps; it stops after one, and
    // the FREE removes the element from both owners.
    owner1->AddElement(held);
    owner2->AddElement(held);
    Run({Q("N : INTEGER"), Q("FOR O OUT WORLD.Vlastnik1.Drzeny"), Q("N = {N + 1}"),
         Q("WORLD.Vlastnik1.Drzeny.FREE()"), Q("END")});
    EXPECT_EQ(Var(Q("N")), Q("1"));
    EXPECT_EQ(owner1->GetCount(), 0);
    EXPECT_EQ(owner2->GetCount(), 0);
}
