// Models: inheritance trees, element models with their property lists, links
// between models, and the system register's parts.
#include <gtest/gtest.h>

#include "framework/Models.h"
#include "framework/Tools.h"
#include "tests/framework/SampleClasses.h"

namespace {

// The tree below a node as text: "Class(child child)".
QString Tree(TInheritanceModel* node)
{
    // Writes each node's class name, or "*" for a node without a class, and recurses into the
    // children in list order. The string therefore shows both nesting and sibling order: a root
    // holding TTool, which holds TTechnology, prints "*(TTool(TTechnology))".
    QString text = node->GetElementClassName();
    if (text.isEmpty())
        text = QStringLiteral("*");
    // A leaf ends the recursion without brackets.
    if (node->GetNoItems())
        return text;
    QStringList children;
    for (int32_t i = 0; i < node->GetItems()->GetCount(); ++i)
        children << Tree(static_cast<TInheritanceModel*>(node->GetItem(i)));
    return text + "(" + children.join(' ') + ")";
}

}  // namespace

TEST(InheritanceModels, NodesSettleBelowTheirNearestAncestor)
{
    struct Case {
        std::vector<const char*> order;
        const char* tree;
    } cases[] = {
        {{"TTechnology", "TTool"}, "*(TTool(TTechnology))"},
        {{"TTool", "TTechnology"}, "*(TTool(TTechnology))"},
        {{"TSeqTechnology", "TSelectTechnology", "TTool"}, "*(TTool(TSelectTechnology TSeqTechnology))"},
        {{"TSeqTechnology", "TTool", "TTechnology"}, "*(TTool(TTechnology(TSeqTechnology)))"},
        {{"TTool", "TKruvoClass", "TSeqTechnology"}, "*(TTool(TSeqTechnology) TKruvoClass)"},
    };
    // Each case adds classes through NewClassName in a given order. Whatever the order, each class
    // ends below its nearest ancestor in the tree, and an ancestor added later takes over the
    // nodes of its descendants. The third case shows that siblings need not stay in the order they
    // were added, and the last shows that an unrelated class becomes a sibling.
    for (const Case& c : cases) {
        Owned<TInheritanceModelEntity> root(new TInheritanceModelEntity);
        for (const char* name : c.order)
            root->SetPropertyStringByName("NewClassName", name);
        EXPECT_EQ(Tree(root.get()), c.tree);
        // ActualClassName names the class added last.
        EXPECT_EQ(root->GetPropertyStringByName("ActualClassName"), c.order.back());
        EXPECT_FALSE(root->GetIsError());
    }
}

TEST(InheritanceModels, FindingTheNodeOfAClass)
{
    Owned<TInheritanceModelEntity> root(new TInheritanceModelEntity);
    root->SetNewClassName("TTechnology");
    root->SetNewClassName("TTool");
    TInheritanceModel* tech = root->GetItemForClass(TTechnology::StaticClass());
    ASSERT_NE(tech, nullptr);
    EXPECT_EQ(tech->GetElementClassName(), "TTechnology");
    // A class without a node of its own maps to its nearest ancestor's node, so TSeqTechnology
    // gives the TTechnology node.
    EXPECT_EQ(root->GetItemForClass(TSeqTechnology::StaticClass()), tech);
    EXPECT_EQ(root->GetItemForClassName("TTool")->GetElementClassName(), "TTool");
    // An unrelated class: none under a root without a class, the root with one.
    EXPECT_EQ(root->GetItemForClass(TKruvoClass::StaticClass()), nullptr);
    // Giving the root a class also sets its name to that class.
    root->SetElementClass(TOwnerEntity::StaticClass());
    EXPECT_EQ(root->GetName(), "TOwnerEntity");
    EXPECT_EQ(root->GetItemForClass(TKruvoClass::StaticClass()), root.get());

    // FindClassName points FActualItem at the found node and leaves FError at 0.
    root->SetPropertyStringByName("FindClassName", "TSeqTechnology");
    EXPECT_EQ(root->FActualItem, tech);
    EXPECT_EQ(root->FError, 0);
}

TEST(InheritanceModels, ErrorCodes)
{
    Owned<TInheritanceModelEntity> root(new TInheritanceModelEntity);
    // The cases give these codes: 2 for a name that is no class, 1 for a class without a node, and
    // 3 when there is no actual node to replace. An empty name leaves 0.
    struct Case {
        const char* property;
        const char* value;
        int32_t error;
    } cases[] = {
        {"FindClassName", "TNeniTakova", 2},
        {"NewClassName", "TNeniTakova", 2},
        {"FindClassName", "TTool", 1},  // no node for it yet
        {"ActualClassName", "TTool", 3},
        {"NewClassName", "", 0},
    };
    for (const Case& c : cases) {
        // Reset before each case so each check sees only that case's code.
        root->FError = 0;
        root->SetPropertyStringByName(c.property, c.value);
        EXPECT_EQ(root->FError, c.error) << c.property << " " << c.value;
        EXPECT_EQ(root->GetPropertyStringByName("IsError"), c.error ? "True" : "False");
        EXPECT_EQ(root->FActualItem, nullptr);
    }
    root->FError = 0;
    // Reading ActualClassName with no actual node gives "NIL" and also sets code 3.
    EXPECT_EQ(root->GetPropertyStringByName("ActualClassName"), "NIL");
    EXPECT_EQ(root->FError, 3);

    // Replacing and deleting the actual node.
    root->SetNewClassName("TTool");
    // Replaces the class of the actual node in place, so TTechnology stands where TTool was.
    root->SetActualClassName("TTechnology");
    EXPECT_EQ(Tree(root.get()), "*(TTechnology)");
    EXPECT_EQ(root->FError, 0);
    // After deletion there is no actual node, and FError reads 3.
    root->SetPropertyBooleanByName("DeleteActualItem", true);
    EXPECT_EQ(Tree(root.get()), "*");
    EXPECT_EQ(root->FError, 3);
    EXPECT_EQ(root->FActualItem, nullptr);
}

TEST(InheritanceModels, ItemClassOfTheTree)
{
    Owned<TInheritanceModelEntity> root(new TInheritanceModelEntity);
    EXPECT_EQ(root->GetPropertyStringByName("ItemClassName"), "TInheritanceModel");
    root->SetPropertyStringByName("ItemClassName", "TRegisterClassModel");
    EXPECT_EQ(root->GetItemClassName(), "TRegisterClassModel");
    // A class that cannot be a tree node falls back to TInheritanceModel.
    root->SetPropertyStringByName("ItemClassName", "TOwnerEntity");  // not a node class
    EXPECT_EQ(root->GetItemClassName(), "TInheritanceModel");

    Owned<TRegisterClassModels> models(new TRegisterClassModels);
    models->SetNewClassName("TTool");
    TRegisterClassModel* node = models->GetActualClassModel();
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->GetName(), "TTool");
    // The same list comes back on each call, so it is made once and kept.
    EXPECT_EQ(node->GetPropertyModels(), node->GetPropertyModels());
    EXPECT_EQ(node->GetPropertyModels()->GetName(), "PROPERTY MODELS");
    EXPECT_EQ(node->GetShell()->GetName(), "SHELL");
    EXPECT_EQ(node->GetItems()->GetName(), "ITEMS");
}

TEST(ElementModels, ListsAreMadeOnFirstUse)
{
    Owned<TElementModel> model(new TElementModel);
    EXPECT_TRUE(model->GetNoModelProperties());
    EXPECT_TRUE(model->NoElements());  // asking does not create
    TModelProperties* props = model->GetModelProperties();
    EXPECT_EQ(props->GetName(), "PROPERTIES");
    // Both property names give the same list handle.
    EXPECT_EQ(model->GetPropertyStringByName("Properties"), model->GetPropertyStringByName("ModelProperties"));
    EXPECT_EQ(model->GetModelProperties(), props);
    // Making the list does not count as having properties: GetNoModelProperties stays true until a
    // property model is added.
    EXPECT_TRUE(model->GetNoModelProperties());
    EXPECT_EQ(model->GetLastPropertyModel(), nullptr);

    model->SetPropertyStringByName("NewPropertyName", "Vyska");
    EXPECT_FALSE(model->GetNoModelProperties());
    EXPECT_EQ(model->GetLastPropertyModel()->GetName(), "Vyska");

    // Reading a property of the list by name creates its property model.
    const QString text = props->GetPropertyStringByName("Width");
    auto* width = dynamic_cast<TPropertyModel*>(ObjectFromHandle(text.toLongLong()));
    ASSERT_NE(width, nullptr);
    EXPECT_EQ(width->GetName(), "Width");
    EXPECT_EQ(props->GetPropertyStringByName("WIDTH"), text);
    props->SetPropertyStringByName("width", "12");
    EXPECT_EQ(width->FValue, "12");
    // Vyska and Width: reading Width again under other cases added nothing.
    EXPECT_EQ(props->GetCount(), 2);

    EXPECT_TRUE(model->GetNoModelElements());
    model->SetPropertyStringByName("NewElementName", "Dite");
    EXPECT_FALSE(model->GetNoModelElements());
    EXPECT_EQ(model->GetModelElements()->GetName(), "ELEMENTS");
    // NewElementName adds a child model of class TElementModel.
    EXPECT_EQ(model->GetModelElements()->Get(0)->ClassName(), "TElementModel");

    EXPECT_TRUE(model->GetNoImages());
    model->SetPropertyStringByName("NewImage", "strom.bmp");
    EXPECT_FALSE(model->GetNoImages());
    EXPECT_EQ(model->GetImages()->GetName(), "IMAGES");
    EXPECT_EQ(model->GetImages()->GetString(0), "strom.bmp");

    Owned<TToolModel> tool(new TToolModel);
    EXPECT_TRUE(tool->GetNoModelTools());
    EXPECT_EQ(tool->GetLastToolModel(), nullptr);
    tool->SetPropertyStringByName("NewToolName", "A");
    tool->SetPropertyStringByName("NewToolName", "B");
    EXPECT_EQ(tool->GetModelTools()->GetName(), "TOOLS");
    // LastTool reads as the handle number of the tool model added last.
    EXPECT_EQ(tool->GetPropertyStringByName("LastTool"), QString::number(ObjectHandle(tool->GetLastToolModel())));
    EXPECT_EQ(tool->GetLastToolModel()->GetName(), "B");
}

namespace {

// An instance with its model inside it, the model holding one property model.
struct Described {
    TVzorek* instance;
    TElementModel* model;
    TPropertyModel* text;
};

// Builds an instance and an element model of the same name under root, puts the model inside the
// instance, and gives the model one property model named Text. The class name "tVZOREK" still
// matches TVzorek, as the next test shows.
Described Describe(TEntity* root, const char* name)
{
    auto* v = new TVzorek;
    v->SetName(name);
    root->AddElement(v);
    auto* m = new TElementModel;
    m->SetName(name);
    m->FElementClassName = "tVZOREK";
    v->AddElement(m);
    m->SetNewPropertyName("Text");
    return {v, m, m->GetLastPropertyModel()};
}

}  // namespace

TEST(ElementModels, InstanceIsTheOwnerOfTheSameNameAndClass)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    Described x = Describe(root.get(), "Xaver");
    // GetInstance finds the owner whose name and class both match the model, with letter case
    // ignored in each. A property model finds the instance through its element model.
    EXPECT_EQ(x.model->GetInstance(), x.instance);
    EXPECT_EQ(x.text->GetInstance(), x.instance);
    // A different class name means no instance is found.
    x.model->FElementClassName = "TPotomek";
    EXPECT_EQ(x.model->GetInstance(), nullptr);
    x.model->FElementClassName = "TVzorek";
    x.model->SetName("xaver");  // letter case does not matter
    EXPECT_EQ(x.model->GetInstance(), x.instance);
    x.model->SetName("Jiny");
    EXPECT_EQ(x.text->GetInstance(), nullptr);
}

TEST(ElementModels, LinksCopyValuesBetweenInstances)
{
    Owned<TOwnerEntity> root(new TOwnerEntity);
    Described x = Describe(root.get(), "X");
    Described y = Describe(root.get(), "Y");
    x.instance->FText = "z X";

    // Property to property: a source link on Y's Text model.
    y.text->SetPropertyIntByName("NewSourceLink", static_cast<int32_t>(ObjectHandle(x.text)));
    EXPECT_FALSE(y.text->GetNoLinks());
    auto* link = dynamic_cast<TModelLink*>(y.text->GetLinks()->Get(0));
    ASSERT_NE(link, nullptr);
    EXPECT_EQ(link->GetSource(), x.text);
    EXPECT_EQ(link->GetDestination(), y.text);
    // Link copies the current value of X's Text into Y's Text.
    link->Link();
    EXPECT_EQ(y.instance->FText, "z X");

    // Element to property: the source's handle goes into a class-typed property.
    y.model->SetNewPropertyName("Odkaz");
    TPropertyModel* yOdkaz = y.model->GetLastPropertyModel();
    // Linking a whole element model to a property stores the source's instance in that property,
    // so FOdkaz points at x.instance.
    yOdkaz->SetNewSourceLink(x.model);
    yOdkaz->LinkAll();
    EXPECT_EQ(y.instance->FOdkaz, x.instance);

    // Property to element: the destination instance takes the source instance.
    x.text->SetNewDestinationLink(y.model);
    auto* back = dynamic_cast<TModelLink*>(x.text->GetLinks()->Get(0));
    EXPECT_EQ(back->GetSource(), x.text);
    EXPECT_EQ(back->GetDestination(), y.model);
    back->Link();
    // X's instance becomes an element of Y's instance, at index 1 after Y's own model at index 0.
    EXPECT_EQ(y.instance->IndexOf(x.instance), 1);
    back->Link();  // held already: not added twice
    EXPECT_EQ(y.instance->GetCount(), 2);

    // A side that is neither a plain property model nor an element model
    // stops the link.
    auto* plain = new TOwnerEntity;
    root->AddElement(plain);
    auto* stray = new TSourceModelLink;
    // plain is neither a property model nor an element model, so the Link below leaves Y's Text
    // unchanged.
    stray->LinkTo(plain);
    y.text->GetLinks()->AddElement(stray);
    x.instance->FText = "changed";
    stray->Link();
    EXPECT_EQ(y.instance->FText, "z X");
    // Relinking lets the old model go and holds the new one.
    stray->LinkTo(x.text);
    // The link holds one element at a time. plain, left owned only by root, has one owner.
    EXPECT_EQ(stray->GetCount(), 1);
    EXPECT_EQ(plain->GetOwnersCount(), 1);
    stray->Link();
    EXPECT_EQ(y.instance->FText, "changed");

    // X's Text model holds Y's model through its destination link, and Y's
    // Odkaz model holds X's model through its source link: a cycle that no
    // owner frees. Letting one side go frees everything the test made.
    back->FreeElement(y.model);
}

TEST(SystemRegister, ClassModelsAreMadeOnFirstRead)
{
    Owned<TSystemRegister> reg(new TSystemRegister);
    // A new register is empty. Each getter makes its part on first call and adds it, so the count
    // is 1 after ClassModels and 3 after Images and Cursors.
    EXPECT_TRUE(reg->NoElements());
    TRegisterClassModels* models = reg->GetClassModels();
    ASSERT_NE(models, nullptr);
    EXPECT_EQ(models->GetName(), "CLASS MODELS");
    EXPECT_EQ(reg->GetPropertyStringByName("ClassModels"), QString::number(ObjectHandle(models)));
    EXPECT_EQ(reg->GetCount(), 1);
    EXPECT_EQ(models->GetItemClassName(), "TRegisterClassModel");
    TStringListElement* images = reg->GetImages();
    EXPECT_EQ(images->GetName(), "IMAGES");
    EXPECT_EQ(reg->GetImages(), images);
    EXPECT_EQ(reg->GetCursors()->GetName(), "CURSORS");
    EXPECT_EQ(reg->GetCount(), 3);

    // An element of that name already in the register is taken over.
    Owned<TSystemRegister> loaded(new TSystemRegister);
    auto* stored = new TRegisterClassModels;
    // The name is matched without regard to letter case, so "Class Models" is taken over as the
    // "CLASS MODELS" part and no new part is made.
    stored->SetName("Class Models");
    loaded->AddElement(stored);
    EXPECT_EQ(loaded->GetClassModels(), stored);
}
