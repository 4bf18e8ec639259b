/*
 * Registers the two fixture classes with the property system and builds the world tree that each
 * script test runs against. TSkriptPrvek publishes five plain fields plus an element reference
 * kept as a handle. TZkusebniNastroj maps the numbers 0 and 1 to its two texts and joins them on
 * DoIt. SetUp registers the classes once, then adds entities to the world and records each one in
 * added_, so TearDown can take them out in reverse order after freeing the interpreter. Run builds
 * a fresh interpreter on every call.
 */
#include "ScriptFixture.h"

#include "framework/E_Class.h"

#include <QFile>

LHP_IMPLEMENT_CLASS(TSkriptPrvek, TOwnerElement, "ScriptFixture", &TSkriptPrvek::DeclareProperties)
LHP_IMPLEMENT_CLASS(TZkusebniNastroj, TResultTool, "ScriptFixture", &TZkusebniNastroj::DeclareProperties)

void TSkriptPrvek::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Kod", TypeInfos::String).Field<&TSkriptPrvek::FKod>();
    p.Add("Nazev", TypeInfos::String).Field<&TSkriptPrvek::FNazev>();
    p.Add("Cislo", TypeInfos::Integer).Field<&TSkriptPrvek::FCislo>();
    p.Add("Plocha", TypeInfos::Double).Field<&TSkriptPrvek::FPlocha>();
    p.Add("Platny", TypeInfos::Boolean).Field<&TSkriptPrvek::FPlatny>();
    p.AddClass<TElement>("Odkaz").Read<&TSkriptPrvek::GetOdkaz>().Write<&TSkriptPrvek::SetOdkaz>();
}

TElement* TSkriptPrvek::GetOdkaz() const
{
    // Once the element is freed, its handle resolves to null, and dynamic_cast also gives null for
    // an object that is not a TElement.
    return dynamic_cast<TElement*>(ObjectFromHandle(FOdkaz));
}

void TSkriptPrvek::SetOdkaz(TElement* aElement)
{
    FOdkaz = aElement ? ObjectHandle(aElement) : 0;
}

void TZkusebniNastroj::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Prvni", TypeInfos::String).Field<&TZkusebniNastroj::FPrvni>();
    p.Add("Druhy", TypeInfos::String).Field<&TZkusebniNastroj::FDruhy>();
}

QString TZkusebniNastroj::NumberToPropertyName(int32_t aNumber)
{
    // Any other number gives an empty name.
    return aNumber == 0 ? QStringLiteral("Prvni") : aNumber == 1 ? QStringLiteral("Druhy") : QString();
}

void TZkusebniNastroj::DoIt()
{
    TResultTool::DoIt();
    // The base DoIt runs first; then Prvni "a" and Druhy "b" give the result "a|b".
    FResult = FPrvni + QLatin1Char('|') + FDruhy;
    SetOutput(GetInput());
}

void RegisterScriptTestClasses()
{
    // The static flag turns every call after the first, one per SetUp, into a no-op, so each class
    // is registered only once.
    static bool done = false;
    if (done)
        return;
    done = true;
    RegisterKruvoClass(TSkriptPrvek::StaticClass());
    RegisterKruvoClass(TZkusebniNastroj::StaticClass());
}

void ScriptTest::SetUp()
{
    RegisterScriptTestClasses();
    ASSERT_TRUE(World);
    ASSERT_TRUE(dir.isValid());
    pokus = AddToWorld<TOwnerEntity>(QStringLiteral("Pokus"));
    for (int i = 1; i <= 3; ++i) {
        auto* e = new TSkriptPrvek();
        e->SetName(QStringLiteral("A%1").arg(i));
        e->FKod = QStringLiteral("k%1").arg(i);
        e->FNazev = QStringLiteral("n%1").arg(i);
        pokus->AddElement(e);
    }
    // The cast relies on member 0 being the first TSkriptPrvek added in the loop above.
    a1 = static_cast<TSkriptPrvek*>(pokus->Get(0));
    AddToWorld<TOwnerEntity>(QStringLiteral("Prazdna"));
    auto* d1 = AddToWorld<TOwnerEntity>(QStringLiteral("Dvojice1"));
    auto* d2 = AddToWorld<TOwnerEntity>(QStringLiteral("Dvojice2"));
    auto* shared = new TSkriptPrvek();
    shared->SetName(QStringLiteral("Spolecny"));
    d1->AddElement(shared);
    // Adding the same element to two entities gives it two owners, which is what the FOR OUT case
    // counts as 2.
    d2->AddElement(shared);
}

void ScriptTest::TearDown()
{
    // The interpreter is freed before any world member is taken out; entities then leave in
    // reverse order of their addition.
    cl.reset();
    // Members the test freed have left the world already.
    for (auto it = added_.rbegin(); it != added_.rend(); ++it)
        if (World->IndexOf(*it) >= 0)
            World->FreeElement(*it);
    added_.clear();
}

QStringList ScriptTest::Run(const QStringList& lines)
{
    // Each call replaces the previous interpreter, so Var and cl only see the latest run.
    cl.reset(new TCommandLine());
    cl->SetByDDE(true);
    cl->SetLines(lines);
    cl->DoIt();
    return cl->GetResultLines();
}

QString ScriptTest::Last(const QStringList& lines)
{
    const QStringList result = Run(lines);
    return result.isEmpty() ? QStringLiteral("<žádný>") : result.last();
}

QString ScriptTest::Var(const QString& name)
{
    // Before any Run, or for an undeclared name, this gives "<není>"; GetActualVar is read only
    // after IsVar has found the name.
    if (!cl || !cl->IsVar(name))
        return QStringLiteral("<není>");
    return cl->GetActualVar()->GetAsString();
}

QString ScriptTest::WriteScript(const QString& name, const QByteArray& bytes)
{
    const QString path = dir.filePath(name);
    QFile f(path);
    // An empty path means the file could not be opened for writing.
    if (!f.open(QIODevice::WriteOnly))
        return QString();
    f.write(bytes);
    return path;
}
