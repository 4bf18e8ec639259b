// Tools and technologies: status flags, parameters, chained and selective
// runs, building from tool models and writing values back.
#include <gtest/gtest.h>

#include "tests/framework/SampleTools.h"

namespace {

TOwnerEntity* Entity(const char* name)
{
    auto* e = new TOwnerEntity;
    e->SetName(name);
    return e;
}

template <class T>
T* NamedTool(const char* name)
{
    auto* t = new T;
    t->SetName(name);
    return t;
}

// Whether the object behind a handle is still alive.
bool Alive(uint32_t handle)
{
    return ObjectFromHandle(handle) != nullptr;
}

class ToolsTest : public ::testing::Test {
protected:
    void SetUp() override { RegisterSampleTools(); }
};

}  // namespace

TEST_F(ToolsTest, ActiveToolFollowsTheIndex)
{
    Owned<TTechnology> tech(new TTechnology);
    EXPECT_EQ(tech->GetActiveToolIndex(), 0);
    EXPECT_EQ(tech->GetActiveTool(), nullptr);
    EXPECT_TRUE(tech->GetNoTools());

    TTool* a = tech->AddTool(NamedTool<TTool>("A"));
    EXPECT_EQ(tech->GetActiveTool(), a);
    EXPECT_EQ(tech->GetPropertyStringByName("ActiveTool"), QString::number(ObjectHandle(a)));
    tech->SetActiveToolIndex(5);
    EXPECT_EQ(tech->GetActiveToolIndex(), -1);
    EXPECT_EQ(tech->GetActiveTool(), nullptr);

    TTool* b = tech->AddTool(NamedTool<TTool>("B"));
    tech->SetActiveTool(b);
    EXPECT_EQ(tech->GetActiveToolIndex(), 1);
    Owned<TTool> stranger(new TTool);
    tech->SetActiveTool(stranger.get());
    EXPECT_EQ(tech->GetActiveToolIndex(), -1);
    EXPECT_EQ(tech->GetToolByName("b"), b);
    // The sub-tool list is an element of the technology, the tools' owner.
    EXPECT_EQ(tech->GetCount(), 1);
    EXPECT_EQ(b->FindOwnerClass(TTechnology::StaticClass()), tech.get());
}

TEST_F(ToolsTest, StatusPropertiesMapToTheirFlags)
{
    struct Case {
        const char* property;
        TToolStatus flag;
    } cases[] = {{"Busy", st_BUSY},           {"Idle", st_IDLE},
                 {"ZeroActivity", st_ZeroActivity}, {"HighActivity", st_HighActivity},
                 {"InProgress", st_Progress}, {"NoProgress", st_NoProgress}};
    for (const Case& c : cases) {
        Owned<TTool> tool(new TTool);
        tool->SetPropertyBooleanByName(c.property, true);
        EXPECT_EQ(tool->FStatus, 1u << c.flag) << c.property;
        EXPECT_TRUE(tool->GetPropertyBooleanByName(c.property)) << c.property;
        tool->SetPropertyBooleanByName(c.property, false);
        EXPECT_EQ(tool->FStatus, 0u) << c.property;
    }

    Owned<TTool> tool(new TTool);
    tool->SetPropertyBooleanByName("BreakWork", true);
    EXPECT_TRUE(tool->HasStatus(st_BREAK));
    EXPECT_TRUE(tool->GetBreakWork());
    tool->SetStatus(st_BREAK_AND_DOIT, true);
    tool->SetPropertyBooleanByName("BreakWork", false);
    EXPECT_FALSE(tool->HasStatus(st_BREAK));
    EXPECT_FALSE(tool->HasStatus(st_BREAK_AND_DOIT));
    tool->SetStatus(st_BREAK_AND_DOIT, true);
    EXPECT_TRUE(tool->GetBreakWork());

    // Zero activity: ready only without high activity.
    tool->FStatus = 0;
    EXPECT_TRUE(tool->ReadyForZeroActivity());
    EXPECT_TRUE(tool->HasStatus(st_ZeroActivity));
    tool->SetStatus(st_HighActivity, true);
    EXPECT_FALSE(tool->ReadyForZeroActivity());
    tool->EndZeroActivity();
    EXPECT_FALSE(tool->HasStatus(st_ZeroActivity));
    tool->DoIt();
    EXPECT_TRUE(tool->HasStatus(st_FOCUSED));
}

TEST_F(ToolsTest, TechnologyAsksEverySubToolAboutZeroActivity)
{
    Owned<TTechnology> tech(new TTechnology);
    TTool* a = tech->AddTool(new TTool);
    TTool* b = tech->AddTool(new TTool);
    b->SetStatus(st_HighActivity, true);
    EXPECT_FALSE(tech->ReadyForZeroActivity());
    // Every sub-tool was asked, also after the first refusal.
    EXPECT_TRUE(a->HasStatus(st_ZeroActivity));
    EXPECT_TRUE(b->HasStatus(st_ZeroActivity));
    tech->EndZeroActivity();
    EXPECT_FALSE(tech->HasStatus(st_ZeroActivity));
    EXPECT_FALSE(b->HasStatus(st_ZeroActivity));
    EXPECT_TRUE(tech->IsPossibleToQuit());
}

TEST_F(ToolsTest, Parameters)
{
    Owned<TTool> tool(new TTool);
    EXPECT_TRUE(tool->GetNoParameters());
    EXPECT_EQ(tool->GetCount(), 0);  // no list until one is needed

    TOwnerEntity* p = Entity("Sirka");
    tool->SetPropertyIntByName("NextParameter", static_cast<int32_t>(ObjectHandle(p)));
    EXPECT_FALSE(tool->GetNoParameters());
    EXPECT_EQ(tool->GetNameParameter("SIRKA"), p);
    EXPECT_EQ(tool->GetNameParameter("jina"), nullptr);
    EXPECT_EQ(tool->GetCount(), 1);

    // A new list replaces the old one, which goes with its only owner.
    const uint32_t oldList = ObjectHandle(tool->GetParameters());
    const uint32_t param = ObjectHandle(p);
    auto* fresh = new TParameters;
    tool->SetParameters(fresh);
    EXPECT_FALSE(Alive(oldList));
    EXPECT_FALSE(Alive(param));
    EXPECT_EQ(tool->GetParameters(), fresh);
    EXPECT_TRUE(tool->GetNoParameters());
    tool->SetParameters(fresh);  // the same list again stays
    EXPECT_EQ(tool->GetParameters(), fresh);
    tool->AddParameter(Entity("x"));
    EXPECT_EQ(tool->GetParameter(0)->GetName(), "x");
    tool->FreeParameters();
    EXPECT_TRUE(tool->GetNoParameters());
}

TEST_F(ToolsTest, SequentialRunChainsOutputs)
{
    Owned<TOwnerEntity> data(Entity("data"));
    TOwnerEntity* x = Entity("X");
    data->AddElement(x);
    TOwnerEntity* child = Entity("dite");
    x->AddElement(child);

    Owned<TSeqTechnology> seq(new TSeqTechnology);
    auto* a = seq->AddTool(NamedTool<TPevnyVystup>("A"));
    static_cast<TPevnyVystup*>(a)->FCil = x;
    auto* b = seq->AddTool(NamedTool<TPrvniPrvek>("B"));
    seq->SetInput(data.get());
    seq->DoIt();

    EXPECT_EQ(b->FInPut, x);
    EXPECT_EQ(seq->FOutput, child);
    EXPECT_EQ(seq->FInPut, child);  // the Input given before the run is replaced
    EXPECT_EQ(seq->GetActiveToolIndex(), 1);
    EXPECT_TRUE(seq->HasStatus(st_FOCUSED));
    // Every sub-tool holds the technology's parameter list, which survives
    // a second run.
    EXPECT_EQ(a->FParameters, seq->FParameters);
    EXPECT_EQ(b->FParameters, seq->FParameters);
    seq->SetInput(data.get());
    seq->DoIt();
    EXPECT_EQ(seq->FOutput, child);
    EXPECT_EQ(seq->FParameters->GetOwnersCount(), 3);
}

TEST_F(ToolsTest, SequentialRunWithoutSubTools)
{
    Owned<TOwnerEntity> in(Entity("in"));
    Owned<TOwnerEntity> out(Entity("out"));
    for (bool withParameters : {false, true}) {
        Owned<TSeqTechnology> seq(new TSeqTechnology);
        if (withParameters)
            seq->GetParameters();
        seq->SetInput(in.get());
        seq->SetOutput(out.get());
        seq->DoIt();
        EXPECT_EQ(seq->FInPut, in.get()) << withParameters;
        EXPECT_EQ(seq->FOutput, out.get()) << withParameters;
        EXPECT_TRUE(seq->HasStatus(st_FOCUSED));
    }
}

TEST_F(ToolsTest, SelectiveRun)
{
    Owned<TOwnerEntity> in(Entity("in"));
    Owned<TOwnerEntity> first(Entity("first"));
    Owned<TOwnerEntity> other(Entity("else"));

    struct Case {
        int32_t selIndex;
        bool withElse;
        const char* expected;  // name of the Output, "-" for the one set before
    } cases[] = {{0, true, "first"}, {-1, true, "else"}, {1, true, "else"},
                 {-1, false, "-"},   {0, false, "first"}};
    for (const Case& c : cases) {
        Owned<TSelectTechnology> sel(new TSelectTechnology);
        auto* t0 = NamedTool<TPevnyVystup>("T0");
        t0->FCil = first.get();
        sel->AddTool(t0);
        if (c.withElse) {
            auto* e = NamedTool<TPevnyVystup>("E");
            e->FCil = other.get();
            sel->SetPropertyIntByName("ElseTool", static_cast<int32_t>(ObjectHandle(e)));
            EXPECT_EQ(sel->FElseTool, e);
            EXPECT_EQ(sel->IndexOf(e), 1);  // also an element of the technology
        }
        sel->SetPropertyIntByName("SelIndex", c.selIndex);
        Owned<TOwnerEntity> before(Entity("-"));
        sel->SetInput(in.get());
        sel->SetOutput(before.get());
        sel->DoIt();
        ASSERT_NE(sel->FOutput, nullptr);
        EXPECT_EQ(sel->FOutput->GetName(), c.expected) << c.selIndex << c.withElse;
        EXPECT_FALSE(sel->HasStatus(st_FOCUSED));
        EXPECT_TRUE(sel->GetNoParameters());
    }
    Owned<TSelectTechnology> sel(new TSelectTechnology);
    sel->SetElseTool(nullptr);  // writing none changes nothing
    EXPECT_TRUE(sel->NoElements());
}

TEST_F(ToolsTest, SelfModelIsReplacedAndFreed)
{
    Owned<TTool> tool(new TTool);
    auto* m1 = new TToolModel;
    tool->SetSelfModel(m1);
    EXPECT_EQ(tool->GetSelfModel(), m1);
    const uint32_t h1 = ObjectHandle(m1);
    auto* m2 = new TToolModel;
    tool->SetPropertyIntByName("SelfModel", static_cast<int32_t>(ObjectHandle(m2)));
    EXPECT_FALSE(Alive(h1));
    EXPECT_EQ(tool->GetSelfModel(), m2);
    tool->SetSelfModel(m2);
    EXPECT_EQ(tool->GetSelfModel(), m2);
    EXPECT_EQ(tool->GetCount(), 1);
}

TEST_F(ToolsTest, ToolBuildsItselfFromItsModelAndWritesValuesBack)
{
    Owned<TTool> holder(new TTool);
    auto* tool = NamedTool<TPevnyVystup>("P");
    holder->AddElement(tool);
    auto* model = new TToolModel;
    model->SetName("P");
    model->FDynamicTool = true;
    TModelProperties* props = model->GetModelProperties();
    props->SetPropertyStringByName("Cislo", "42");
    props->SetPropertyStringByName("Popis", "text");
    props->SetPropertyStringByName("Busy", "True");
    props->FindOrCreateModel("Busy")->FLinkOnly = true;  // link-only: not set
    tool->SetSelfModel(model);
    tool->CreateSelfByModel();
    EXPECT_EQ(tool->FCislo, 42);
    EXPECT_EQ(tool->FPopis, "text");
    EXPECT_FALSE(tool->HasStatus(st_BUSY));
    EXPECT_TRUE(tool->FDynamicTool);

    tool->FCislo = 7;
    tool->UpdateModel();
    EXPECT_EQ(props->FindOrCreateModel("Cislo")->FValue, "7");
    EXPECT_EQ(props->FindOrCreateModel("Busy")->FValue, "False");
}

namespace {

// A select technology whose model holds two tool models; the second one is
// attached to the technology's ElseTool property.
TToolModel* SelectModel(bool dynamic)
{
    auto* model = new TToolModel;
    model->SetName("Vyber");
    model->FElementClassName = "TSelectTechnology";
    model->FDynamicTool = dynamic;
    model->GetModelProperties()->SetPropertyStringByName("SelIndex", "-1");
    model->SetNewToolName("Prvni");
    model->GetLastToolModel()->FElementClassName = "TPrvniPrvek";
    model->SetNewToolName("Jiny");
    TToolModel* other = model->GetLastToolModel();
    other->FElementClassName = "tpevnyvystup";
    other->FAttachToPropertyName = "ElseTool";
    other->GetModelProperties()->SetPropertyStringByName("Cislo", "5");
    return model;
}

}  // namespace

TEST_F(ToolsTest, TechnologyCreatesItsSubToolsFromModels)
{
    Owned<TTechnology> root(new TTechnology);
    TToolModel* model = SelectModel(false);
    auto* sel = dynamic_cast<TSelectTechnology*>(root->CreateToolByModel(model));
    ASSERT_NE(sel, nullptr);
    EXPECT_EQ(sel->GetName(), "Vyber");
    EXPECT_EQ(root->GetTool(0), sel);
    EXPECT_EQ(sel->GetSelfModel(), model);
    EXPECT_EQ(sel->FSelIndex, -1);
    ASSERT_EQ(sel->ToolCount(), 2);
    EXPECT_EQ(sel->GetTool(0)->ClassName(), "TPrvniPrvek");
    auto* other = dynamic_cast<TPevnyVystup*>(sel->GetTool(1));
    ASSERT_NE(other, nullptr);
    EXPECT_EQ(other->GetName(), "Jiny");
    EXPECT_EQ(other->FCislo, 5);
    EXPECT_EQ(sel->FElseTool, other);

    // With SelIndex -1 the run takes the else-tool.
    Owned<TOwnerEntity> target(Entity("cil"));
    other->FCil = target.get();
    sel->DoIt();
    EXPECT_EQ(sel->FOutput, target.get());

    // Taking the dynamic part down writes the values into the models first.
    other->FCislo = 9;
    sel->FSelIndex = 0;
    sel->DestroyDynamicPart();
    EXPECT_EQ(model->GetModelProperties()->FindOrCreateModel("SelIndex")->FValue, "0");
    auto* otherModel = dynamic_cast<TToolModel*>(model->ExistingModelTools()->Get(1));
    EXPECT_EQ(otherModel->GetModelProperties()->FindOrCreateModel("Cislo")->FValue, "9");
    EXPECT_TRUE(sel->GetNoTools());
}

TEST_F(ToolsTest, DynamicTechnologyLeavesItsSubToolsToTheCaller)
{
    Owned<TTechnology> root(new TTechnology);
    auto* sel = dynamic_cast<TSelectTechnology*>(root->CreateToolByModel(SelectModel(true)));
    ASSERT_NE(sel, nullptr);
    EXPECT_TRUE(sel->FDynamicTool);
    EXPECT_TRUE(sel->GetNoTools());
    sel->CreateDynamicPart();
    EXPECT_EQ(sel->ToolCount(), 2);
}

TEST_F(ToolsTest, ModelsThatGiveNoTool)
{
    Owned<TTechnology> root(new TTechnology);
    EXPECT_EQ(root->CreateToolByModel(nullptr), nullptr);
    for (const char* cls : {"", "TNeniTakova", "TOwnerEntity"}) {
        Owned<TToolModel> model(new TToolModel);
        model->FElementClassName = cls;
        EXPECT_EQ(root->CreateToolByModel(model.get()), nullptr) << cls;
    }
    EXPECT_TRUE(root->GetNoTools());
}
