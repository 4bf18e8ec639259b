// Interpretation scripts and map layers: placing entries along the class
// hierarchy, the renderer an element gets, the editing operations with their
// error codes, passes, and the settings a layer pushes into its renderer.
#include "tests/graphics_devices/RendererFixtures.h"

#include "framework/E_Class.h"

using rendertest::Log;
using rendertest::Shape;

namespace rendertest {

// One log shared by every recording renderer in the test program, created on the first call; each
// Stage clears it when built and again when destroyed, so a test sees only its own drawing.
RenderLog& Log()
{
    static RenderLog log;
    return log;
}

}  // namespace rendertest

// Binds five property names to the renderer's fields so that they can be read and written by name;
// "GoInside" is the field that CanUniGoInside returns.
void TRecordRenderer::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("COLOR", TypeInfos::Integer).Field<&TRecordRenderer::FColor>();
    p.Add("SYMBOL", TypeInfos::Integer).Field<&TRecordRenderer::FSymbol>();
    p.Add("USECOLOR", TypeInfos::Boolean).Field<&TRecordRenderer::FUseColor>();
    p.Add("USESYMBOL", TypeInfos::Boolean).Field<&TRecordRenderer::FUseSymbol>();
    p.Add("GoInside", TypeInfos::Boolean).Field<&TRecordRenderer::FGoInside>();
}

// Without an input element nothing is recorded. Otherwise it logs the pass and the name, then the
// virtual scale if there is a projection, then fills the element's rectangle when the element is a
// TRectEntity and a device is set, and finally runs the afterDraw hook.
void TRecordRenderer::DoIt()
{
    TElement* e = FInPut;
    if (!e)
        return;
    using rendertest::Log;
    // The pass is -1 whenever no script is being watched, for instance after Log().Clear().
    Log().drawn.emplace_back(Log().script ? Log().script->GetPass() : -1, e->GetName());
    if (FDevice && FDevice->GetProjection())
        Log().virtualScales.push_back(FDevice->GetProjection()->FVirtualScale);
    // Elements that are not TRectEntity are still logged but leave no ink, so the image only shows
    // rectangle shapes.
    if (auto* shape = dynamic_cast<TRectEntity*>(e); shape && FDevice) {
        // A polygon, so that the page's clip region applies.
        FDevice->SetBrush({0x000000, false});
        TRectangle* r = shape->GetRect();
        // The four corners of the bounding rectangle, in order around it; the ring is left open
        // and Polygon gets it as it is.
        auto ring = devtest::Ring({{r->GetMinX(), r->GetMinY()},
                                   {r->GetMaxX(), r->GetMinY()},
                                   {r->GetMaxX(), r->GetMaxY()},
                                   {r->GetMinX(), r->GetMaxY()}});
        FDevice->Polygon(ring.get());
    }
    // An empty hook is skipped; tests set it to act on an element right after it has been drawn.
    if (Log().afterDraw)
        Log().afterDraw(e);
}

// Attaches DeclareProperties as the class's property table, so that the five fields are known by
// name on every TRecordRenderer.
LHP_IMPLEMENT_CLASS(TRecordRenderer, TInterpret, "RendererFixtures", &TRecordRenderer::DeclareProperties)

namespace rendertest {

void RegisterTestRenderers()
{
    // After this, the class can be created by its name, which the tests rely on when they call
    // SetActualInterpretName("TRecordRenderer") and SetInterpretName.
    RegisterKruvoClass(TRecordRenderer::StaticClass());
}

}  // namespace rendertest


namespace {

// A script with a recording renderer named `name` on its actual item.
TRecordRenderer* Give(TInterpretScript* script, const QString& name)
{
    // SetActualInterpret puts the renderer on whatever item is actual, which in these tests is the
    // entry added last by SetNewClassName or SetNewElement.
    auto* r = new TRecordRenderer;
    r->SetName(name);
    script->SetActualInterpret(r);
    return r;
}

// The element classes of the entries of a list, by level: "TGeometry[TPolyElement]".
QString Shape(TISInstances* list)
{
    // Walks the entries recursively. A class entry prints its element class, followed by its own
    // list in brackets unless GetNoInstance is set; an element entry prints the element's name in
    // quotes. For example, a TGeometry entry holding a TPolyElement entry that holds the line
    // prints "TGeometry[TPolyElement['line']]". A null list prints as an empty string.
    QStringList parts;
    for (int32_t i = 0; list && i < list->GetCount(); ++i) {
        // Every entry of a list is taken to be a TISInstance.
        auto* entry = static_cast<TISInstance*>(list->Get(i));
        QString text;
        if (auto* k = dynamic_cast<TISClass*>(entry)) {
            text = k->GetElementClassName();
            if (!k->GetNoInstance())
                text += QStringLiteral("[") + Shape(k->GetInstances()) + QStringLiteral("]");
        } else {
            text = QStringLiteral("'") + entry->GetElement()->GetName() + QStringLiteral("'");
        }
        parts << text;
    }
    return parts.join(QLatin1Char(' '));
}

}  // namespace

TEST(InterpretScript, EntriesFollowTheClassHierarchy)
{
    // This Shape is the rendertest template that builds a named rectangle element; the Shape with
    // one argument, defined above, prints a list.
    Owned<TPolyLineElement> line(Shape<TPolyLineElement>(QStringLiteral("line"), 0, 0, 1, 1));
    const struct {
        const char* name;
        QStringList classes;
        bool lineEntry;  // an element entry for the line after the classes
        QString tree;
    } cases[] = {
        {"descendant after ancestor", {"TGeometry", "TPolyElement"}, false, "TGeometry[TPolyElement]"},
        {"ancestor after descendant", {"TPolyElement", "TGeometry"}, false, "TGeometry[TPolyElement]"},
        {"three levels in any order", {"TPolyLineElement", "TGeometry", "TPolyElement"}, false,
         "TGeometry[TPolyElement[TPolyLineElement]]"},
        {"siblings keep their order under a later ancestor", {"TAreaElement", "TPolyLineElement", "TPolyElement"},
         false, "TPolyElement[TAreaElement TPolyLineElement]"},
        {"element entry under the deepest class", {"TGeometry", "TPolyElement", "TAreaElement"}, true,
         "TGeometry[TPolyElement[TAreaElement 'line']]"},
        {"class added after an element entry takes it", {"TGeometry"}, true, "TGeometry['line']"},
    };
    // Each case uses a fresh script and adds the classes in the order given. The expected trees
    // show that entries nest by inheritance, whatever order they were added in.
    for (const auto& c : cases) {
        Owned<TInterpretScript> script(new TInterpretScript);
        // With a single class, the element entry comes first, so the class added afterwards has to
        // take it in. With several classes, it comes last and lands under the deepest matching
        // class.
        if (c.lineEntry && c.classes.size() == 1)
            script->SetNewElement(line.get());
        for (const QString& cls : c.classes)
            script->SetNewClassName(cls);
        if (c.lineEntry && c.classes.size() > 1)
            script->SetNewElement(line.get());
        // Every placement here must succeed, with error 0.
        EXPECT_EQ(script->GetError(), 0) << c.name;
        EXPECT_EQ(Shape(script->GetInstances()), c.tree) << c.name;
    }
}

TEST(InterpretScript, RendererForAnElement)
{
    Owned<TPolyLineElement> line(Shape<TPolyLineElement>(QStringLiteral("line"), 0, 0, 1, 1));
    Owned<TPolyLineElement> other(Shape<TPolyLineElement>(QStringLiteral("other"), 0, 0, 1, 1));
    Owned<TAreaElement> area(Shape<TAreaElement>(QStringLiteral("area"), 0, 0, 1, 1));
    Owned<TTextElement> text(new TTextElement);

    Owned<TInterpretScript> script(new TInterpretScript);
    script->SetNewClassName(QStringLiteral("TGeometry"));
    // "geometry" is the renderer of the TGeometry class entry, because that entry is actual at
    // this point.
    TRecordRenderer* geometry = Give(script.get(), QStringLiteral("geometry"));
    // An entry for the area class without a renderer of its own.
    script->SetNewClassName(QStringLiteral("TAreaElement"));
    // The line's entry is added after the area class, so "single" goes to the line entry and the
    // TAreaElement entry keeps no renderer.
    script->SetNewElement(line.get());
    TRecordRenderer* single = Give(script.get(), QStringLiteral("single"));

    const struct {
        const char* name;
        TElement* element;
        TInterpret* renderer;
    } cases[] = {
        {"element entry overrides its class", line.get(), single},
        {"another element of the class", other.get(), geometry},
        {"exact class entry without renderer gives none", area.get(), nullptr},
        {"descendant without entry gets the ancestor's", text.get(), geometry},
    };
    for (const auto& c : cases) {
        // The script claims all four elements, including the area. An element can therefore belong
        // to the script and still get no renderer: its own class entry has none, and the
        // ancestor's renderer is not used in its place.
        EXPECT_TRUE(script->ItsMyElement(c.element)) << c.name;
        EXPECT_EQ(script->InterpretForElement(c.element), c.renderer) << c.name;
    }
}

TEST(InterpretScript, OperationsReportThroughError)
{
    Owned<TPolyLineElement> line(Shape<TPolyLineElement>(QStringLiteral("line"), 0, 0, 1, 1));
    Owned<TPolyLineElement> stray(Shape<TPolyLineElement>(QStringLiteral("stray"), 0, 0, 1, 1));
    // Each case starts from a script with entries for TGeometry, TPolyElement
    // (renderer "poly") and the line (renderer "lineR"); the class entry of
    // TPolyElement is actual.
    const struct {
        const char* name;
        // Runs on the prepared script; the expected codes, as these cases use them, are 1 for a
        // find that matches nothing, 2 for an unknown or missing class, 3 for an operation the
        // actual item cannot take, 4 for a null element and 8 for a pass out of range.
        std::function<void(TInterpretScript*)> act;
        int32_t error;
        QString actual;  // the actual item's name afterwards ("script" for the script)
    } cases[] = {
        {"new class by unknown name", [](TInterpretScript* s) { s->SetNewClassName(QStringLiteral("TNoSuch")); }, 2,
         "(TPolyElement):poly"},
        {"new class by empty name", [](TInterpretScript* s) { s->SetNewClassName(QString()); }, 0,
         "(TPolyElement):poly"},
        {"new class none", [](TInterpretScript* s) { s->SetNewClass(nullptr); }, 2, "(TPolyElement):poly"},
        {"element of a class entry", [&](TInterpretScript* s) { s->SetActualElement(stray.get()); }, 3,
         "(TPolyElement):poly"},
        {"no element", [](TInterpretScript* s) { s->SetActualElement(nullptr); }, 4, "(TPolyElement):poly"},
        {"class of the script",
         [](TInterpretScript* s) {
             // Finding TElement makes the script itself actual, so the class change that follows
             // is refused with 3.
             s->SetFindClassName(QStringLiteral("TElement"));
             s->SetActualClassName(QStringLiteral("TGeometry"));
         },
         3, "script"},
        {"unknown class of a class entry",
         [](TInterpretScript* s) { s->SetActualClassName(QStringLiteral("TNoSuch")); }, 2, "(TPolyElement):poly"},
        {"find a class without own entry: nearest ancestor",
         [](TInterpretScript* s) { s->SetFindClassName(QStringLiteral("TAreaElement")); }, 0, "(TPolyElement):poly"},
        {"find an unregistered class", [](TInterpretScript* s) { s->SetFindClassName(QStringLiteral("TNoSuch")); },
         2, "script"},
        {"find an element", [&](TInterpretScript* s) { s->SetFindElement(line.get()); }, 0,
         "line(TPolyLineElement):lineR"},
        {"find an element without entry", [&](TInterpretScript* s) { s->SetFindElement(stray.get()); }, 1, "script"},
        {"find a renderer by name in any case",
         [](TInterpretScript* s) { s->SetFindInterpretName(QStringLiteral("LINER")); }, 0,
         "line(TPolyLineElement):lineR"},
        {"find an unknown renderer name",
         [](TInterpretScript* s) { s->SetFindInterpretName(QStringLiteral("none")); }, 1, "script"},
        {"renderer of the script",
         [](TInterpretScript* s) {
             // As with the class change, the script itself is actual here, so setting a renderer
             // on it is refused with 3.
             s->SetFindClassName(QStringLiteral("TElement"));
             s->SetActualInterpretName(QStringLiteral("TRecordRenderer"));
         },
         3, "script"},
        {"renderer by unknown class removes it",
         [](TInterpretScript* s) { s->SetActualInterpretName(QStringLiteral("TNoSuch")); }, 2, "(TPolyElement):"},
        {"delete the actual item", [](TInterpretScript* s) { s->SetDeleteActualItem(true); }, 3, "script"},
        {"pass out of range", [](TInterpretScript* s) { s->SetPass(5); }, 8, "(TPolyElement):poly"},
    };
    for (const auto& c : cases) {
        Owned<TInterpretScript> script(new TInterpretScript);
        // Two passes are set first, so that SetPass(5) is out of range while passes 0 and 1 exist.
        script->SetPassesCount(2);
        script->SetNewClassName(QStringLiteral("TGeometry"));
        script->SetNewElement(line.get());
        Give(script.get(), QStringLiteral("lineR"));
        script->SetNewClassName(QStringLiteral("TPolyElement"));
        // TPolyElement is added last, so it is the actual entry when the action runs, and "poly"
        // is its renderer.
        Give(script.get(), QStringLiteral("poly"));
        c.act(script.get());
        EXPECT_EQ(script->GetError(), c.error) << c.name;
        TISInstance* actual = script->GetActualItem();
        // The actual item's name reads as element(class):renderer. After "renderer by unknown
        // class removes it", the name ends in ":" even though error 2 was reported: the old
        // renderer is gone all the same.
        EXPECT_EQ(actual == script.get() ? QStringLiteral("script") : actual->GetName(), c.actual) << c.name;
    }
}

// Changing the class of an entry places it again, from wherever it was.
TEST(InterpretScript, ChangedClassIsPlacedAgain)
{
    const struct {
        const char* name;
        const char* changed;  // the class the TPolyElement entry becomes
        QString tree;
    } cases[] = {
        {"to a sibling class", "TTextElement", "TGeometry[TTextElement]"},
        // Inside the TGeometry entry, the entry becomes its ancestor and
        // takes it in (never holding its own holder).
        {"to an ancestor of its holder", "TRectEntity", "TRectEntity[TGeometry]"},
    };
    // Both cases start from TGeometry holding TPolyElement, with TPolyElement actual; the
    // assertion makes sure of that before the change.
    for (const auto& c : cases) {
        Owned<TInterpretScript> script(new TInterpretScript);
        script->SetNewClassName(QStringLiteral("TGeometry"));
        script->SetNewClassName(QStringLiteral("TPolyElement"));
        ASSERT_EQ(Shape(script->GetInstances()), QStringLiteral("TGeometry[TPolyElement]"));
        // Renames the actual TPolyElement entry. The expected trees show that it leaves its holder
        // and is placed again by the new class.
        script->SetActualClassName(QString::fromLatin1(c.changed));
        EXPECT_EQ(script->GetError(), 0) << c.name;
        EXPECT_EQ(Shape(script->GetInstances()), c.tree) << c.name;
    }
}

TEST(InterpretScript, ReadersOfTheActualItem)
{
    Owned<TPolyLineElement> line(Shape<TPolyLineElement>(QStringLiteral("line"), 0, 0, 1, 1));
    Owned<TInterpretScript> script(new TInterpretScript);
    // With no entries, the script itself is actual. Its class reads as TElement, yet error 3 is
    // set.
    EXPECT_EQ(script->GetActualClassName(), QStringLiteral("TElement"));
    EXPECT_EQ(script->GetError(), 3);
    EXPECT_EQ(script->GetActualInterpretName(), QString());
    EXPECT_EQ(script->GetError(), 3);

    script->SetNewElement(line.get());
    // An element entry reports "NIL" as its class name. Reading its renderer name sets error 5,
    // because no renderer is attached.
    EXPECT_EQ(script->GetActualClassName(), QStringLiteral("NIL"));
    EXPECT_EQ(script->GetActualElement(), line.get());
    EXPECT_EQ(script->GetActualInterpretName(), QString());
    EXPECT_EQ(script->GetError(), 5);
    // FNoRect is set on the script before the renderer is created. The test expects the new
    // renderer to carry it over, through GetNoRect.
    script->FNoRect = true;
    script->SetActualInterpretName(QStringLiteral("TRecordRenderer"));
    // The error reflects only the last operation: a successful set clears the 5 left by the read
    // before it.
    EXPECT_EQ(script->GetError(), 0);
    ASSERT_NE(script->GetActualInterpret(), nullptr);
    EXPECT_EQ(script->GetActualInterpret()->ClassName(), QStringLiteral("TRecordRenderer"));
    EXPECT_TRUE(script->GetActualInterpret()->GetNoRect());
}

TEST(InterpretScript, Passes)
{
    Owned<TInterpretScript> script(new TInterpretScript);
    // A new script has no passes until a count is set or a pass is selected.
    EXPECT_EQ(script->GetPassesCount(), 0);
    script->SetPassesCount(3);
    ASSERT_EQ(script->GetPassesCount(), 3);
    for (int32_t p = 0; p < 3; ++p)
        EXPECT_EQ(script->GetPassList(p)->GetName(), QStringLiteral("Pass %1").arg(p));
    script->SetPass(2);
    // Selecting a pass switches GetInstances to that pass's list.
    EXPECT_EQ(script->GetInstances(), script->GetPassList(2));
    // Shrinking below the current pass, which is 2 here, puts the current pass back to 0.
    script->SetPassesCount(1);
    EXPECT_EQ(script->GetPassesCount(), 1);
    EXPECT_EQ(script->GetPass(), 0);
    // A negative count leaves the passes as they are, still one.
    script->SetPassesCount(-1);
    EXPECT_EQ(script->GetPassesCount(), 1);
    // A count beyond any use (a damaged text) is refused, not allocated.
    script->SetPassesCount(2147483647);
    // The refused count reports 8, the same code as a pass out of range, and the count stays 1.
    EXPECT_EQ(script->GetError(), 8);
    EXPECT_EQ(script->GetPassesCount(), 1);

    // A pass on a script without passes makes the first one.
    Owned<TInterpretScript> fresh(new TInterpretScript);
    // SetPass(0) succeeds on an empty script because it creates pass 0.
    fresh->SetPass(0);
    EXPECT_EQ(fresh->GetError(), 0);
    EXPECT_EQ(fresh->GetPassesCount(), 1);
}

// Shrinking the passes while the current pass and the actual item lie in a
// freed pass: the script falls back to pass 0 and to itself, and later walks
// and edits touch nothing freed (the sanitizers watch).
TEST(InterpretScript, ShrinkingThePassesLeavesNothingDangling)
{
    // A 200 × 200 stage whose universal renderer already holds the script; the log is cleared and
    // is watching this script.
    rendertest::Stage stage;
    TInterpretScript* script = stage.script;
    auto* area = Shape<TAreaElement>(QStringLiteral("area"), 10, 10, 30, 30);
    Owned<TInterpretContainer> tree(new TInterpretContainer);
    tree->AddElement(area);

    script->SetPassesCount(3);
    script->SetPass(0);
    // Pass 0 gets a TAreaElement class entry with a recording renderer. This is the only renderer
    // left after the shrink below.
    stage.Draw(QStringLiteral("TAreaElement"));
    // Pass 2 gets an element entry for the area with renderer "late", and that entry is made
    // actual. Both the pass and the item are then freed by SetPassesCount(1).
    script->SetPass(2);
    script->SetNewElement(area);
    Give(script, QStringLiteral("late"));
    ASSERT_NE(script->GetActualItem(), script);

    script->SetPassesCount(1);
    EXPECT_EQ(script->GetPass(), 0);
    EXPECT_EQ(script->GetActualItem(), script);
    EXPECT_EQ(script->GetInstances(), script->GetPassList(0));

    // Only the renderer of pass 0 draws, so the area is logged exactly once.
    stage.uni->SetInput(tree.get());
    stage.uni->DoIt();
    EXPECT_EQ(Log().Names(), QStringList{QStringLiteral("area")});
    // The script itself is now actual, so the renderer change is refused with 3.
    script->SetActualInterpretName(QStringLiteral("TRecordRenderer"));
    EXPECT_EQ(script->GetError(), 3);
    // The new element entry goes under the surviving TAreaElement entry of pass 0.
    script->SetNewElement(area);
    EXPECT_EQ(Shape(script->GetInstances()), QStringLiteral("TAreaElement['area']"));

    // Emptying the passes leaves no pass selected; the next edit makes pass 0.
    script->SetPassesCount(0);
    EXPECT_EQ(script->GetActualItem(), script);
    // A class edit on a script without passes creates pass 0 and puts the entry there.
    script->SetNewClassName(QStringLiteral("TGeometry"));
    EXPECT_EQ(script->GetPassesCount(), 1);
    EXPECT_EQ(Shape(script->GetInstances()), QStringLiteral("TGeometry"));
}

TEST(InterpretLayer, SettingsPushedIntoTheRenderer)
{
    Owned<TInterpretLayer> layer(new TInterpretLayer);
    // The settings are kept on the layer itself while it has no renderer, and the renderer name
    // reads empty.
    layer->SetColor(0x112233);
    layer->SetSymbol(7);
    layer->SetUseColor(true);
    layer->SetUseSymbol(true);
    EXPECT_EQ(layer->FColor, 0x112233);
    EXPECT_EQ(layer->GetInterpretName(), QString());

    auto* r = new TRecordRenderer;
    // Attaching the renderer copies all four settings into it. Later setter calls on the layer
    // push the changed values again.
    layer->SetInterpret(r);
    EXPECT_EQ(r->FColor, 0x112233);
    EXPECT_EQ(r->FSymbol, 7);
    EXPECT_TRUE(r->FUseColor);
    EXPECT_TRUE(r->FUseSymbol);
    layer->SetColor(0x445566);
    layer->SetUseSymbol(false);
    EXPECT_EQ(r->FColor, 0x445566);
    EXPECT_FALSE(r->FUseSymbol);

    // The same renderer class by name in another case keeps the renderer;
    // another name replaces or removes it, with the settings pushed again.
    layer->SetInterpretName(QStringLiteral("trecordrenderer"));
    // The match on the class name ignores case, so the very same renderer object r is kept.
    EXPECT_EQ(layer->GetInterpret(), r);
    layer->SetInterpretName(QStringLiteral("TNoSuch"));
    EXPECT_EQ(layer->GetInterpret(), nullptr);
    // A renderer made by name receives the layer's current settings, so its colour is 0x445566
    // rather than the first 0x112233.
    layer->SetInterpretName(QStringLiteral("TRecordRenderer"));
    auto* made = dynamic_cast<TRecordRenderer*>(layer->GetInterpret());
    ASSERT_NE(made, nullptr);
    EXPECT_EQ(made->FColor, 0x445566);

    layer->SetLayerClassName(QStringLiteral("TAreaElement"));
    EXPECT_EQ(layer->FLayerClass, TAreaElement::StaticClass());
    // An unknown layer class name clears the class, so the name then reads empty.
    layer->SetLayerClassName(QStringLiteral("TNoSuch"));
    EXPECT_EQ(layer->GetLayerClassName(), QString());
}

TEST(InterpretContainer, GrowsWithItsLayers)
{
    Owned<TInterpretContainer> container(new TInterpretContainer);
    auto* first = new TInterpretLayer;
    first->AddAndUpdateRect(Shape<TAreaElement>(QStringLiteral("a"), 10, 20, 30, 40));
    auto* second = new TInterpretLayer;
    second->AddAndUpdateRect(Shape<TAreaElement>(QStringLiteral("b"), -5, 0, 15, 60));
    container->AddElement(first);
    container->AddElement(second);
    // The container's rectangle is the union of its layers' rectangles: min x −5 and min y 0 come
    // from "b", max x 30 comes from "a", and max y 60 comes from "b".
    TRectangle* r = container->GetRect();
    EXPECT_EQ(r->GetMinX(), -5);
    EXPECT_EQ(r->GetMinY(), 0);
    EXPECT_EQ(r->GetMaxX(), 30);
    EXPECT_EQ(r->GetMaxY(), 60);
}

// Scripts are built by property names, as object files and scripts do; the
// renderer and script classes are created by class name.
TEST(InterpretScript, DrivenByPropertyNames)
{
    // Every class listed must be registered by name, because scripts and object files create them
    // that way.
    for (const char* name : {"TInterpret", "TUniversalInterpret", "TISInstance", "TISInstances", "TISClass",
                             "TInterpretScript", "TInterpretLayer", "TInterpretContainer"})
        EXPECT_NE(GetKruvoClass(QString::fromLatin1(name)), nullptr) << name;

    // Created through the class registry, the same way a script file would create it, and then
    // cast to TElement.
    Owned<TElement> made(static_cast<TElement*>(GetKruvoClass(QStringLiteral("TInterpretScript"))->Create()));
    TElement* script = made.get();
    script->SetPropertyIntByName(QStringLiteral("PassesCount"), 2);
    // Pass 1 is selected before the class is added, so the TGeometry entry lands in pass list 1
    // and pass 0 stays empty.
    script->SetPropertyIntByName(QStringLiteral("Pass"), 1);
    script->SetPropertyStringByName(QStringLiteral("NewClassName"), QStringLiteral("TGeometry"));
    // Creates the renderer by class name on the TGeometry entry, which is actual at this point.
    script->SetPropertyStringByName(QStringLiteral("ActualInterpretName"), QStringLiteral("TRecordRenderer"));
    EXPECT_EQ(script->GetPropertyIntByName(QStringLiteral("Error")), 0);
    EXPECT_EQ(script->GetPropertyStringByName(QStringLiteral("ActualClassName")), QStringLiteral("TGeometry"));
    script->SetPropertyStringByName(QStringLiteral("NewClassName"), QStringLiteral("TNoSuch"));
    // IsError becomes true after the unknown class name.
    EXPECT_TRUE(script->GetPropertyBooleanByName(QStringLiteral("IsError")));
    auto* typed = static_cast<TInterpretScript*>(script);
    EXPECT_EQ(Shape(typed->GetPassList(1)), QStringLiteral("TGeometry"));
    EXPECT_EQ(Shape(typed->GetPassList(0)), QString());
}

// A renderer that fails to take the device: its message is shown and the
// next entry is still reset.
class TFailingRenderer : public TInterpret {
    LHP_CLASS(TFailingRenderer, TInterpret)
public:
    // Reset throws every time it is called, so taking the device always fails.
    void Reset(TDevice*) override { throw Exception(QStringLiteral("Vykreslovač nelze připravit")); }
};
// Registered without a property table.
LHP_IMPLEMENT_CLASS(TFailingRenderer, TInterpret, "RendererFixtures", nullptr)

TEST(InterpretScript, FailingResetOfOneEntryIsShown)
{
    // Records the messages shown to the user, so that they can be compared afterwards.
    lhp::ScopedRecordingUI ui;
    devtest::ImageDevice image(20, 20);
    Owned<TInterpretScript> script(new TInterpretScript);
    script->SetNewClassName(QStringLiteral("TAreaElement"));
    script->SetActualInterpret(new TFailingRenderer);
    script->SetNewClassName(QStringLiteral("TPolyLineElement"));
    auto* next = Give(script.get(), QStringLiteral("next"));
    // Resets every entry's renderer with the device. The failing one's exception text is shown
    // exactly once, and the "next" renderer still receives the device.
    script->Reset(image.device.get());
    EXPECT_EQ(ui->Messages(), QStringList{QStringLiteral("Vykreslovač nelze připravit")});
    EXPECT_EQ(next->GetDevice(), image.device.get());
    // Close takes the device away from the renderers again.
    script->Close();
    EXPECT_EQ(next->GetDevice(), nullptr);
}
