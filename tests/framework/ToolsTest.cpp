// Tools and technologies: status flags, parameters, chained and selective
// runs, building from tool models and writing values back.
#include <gtest/gtest.h>

#include "tests/framework/SampleTools.h"

namespace {

// Builds a named entity on the heap; the caller either hands it to an owner or wraps it in Owned,
// so each test frees it exactly once.
TOwnerEntity* Entity(const char* name)
{
    auto* e = new TOwnerEntity;
    e->SetName(name);
    return e;
}

// Creates and names a tool of any tool class, so that name lookups and the texts that quote the
// name have something to match.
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
    // A handle is still a number after its object is freed, and a null lookup is what shows that
    // the object is gone.
    return ObjectFromHandle(handle) != nullptr;
}

// The fixture records the messages sent during each test; later checks read them back through All,
// Codes and Texts and clear them between steps.
class ToolsTest : public ::testing::Test {
protected:
    SeenMessages messages;
};

}  // namespace

TEST_F(ToolsTest, ActiveToolFollowsTheIndex)
{
    Owned<TTechnology> tech(new TTechnology);
    // A fresh technology reports index 0 and still has no active tool, because there is no tool at
    // that index.
    EXPECT_EQ(tech->GetActiveToolIndex(), 0);
    EXPECT_EQ(tech->GetActiveTool(), nullptr);
    EXPECT_TRUE(tech->GetNoTools());

    // The first added tool becomes the active one at index 0, and the ActiveTool property
    // publishes it as its handle in decimal text.
    TTool* a = tech->AddTool(NamedTool<TTool>("A"));
    EXPECT_EQ(tech->GetActiveTool(), a);
    EXPECT_EQ(tech->GetPropertyStringByName("ActiveTool"), QString::number(ObjectHandle(a)));
    // An index past the end is not kept: it reads back as -1 and no tool is active.
    tech->SetActiveToolIndex(5);
    EXPECT_EQ(tech->GetActiveToolIndex(), -1);
    EXPECT_EQ(tech->GetActiveTool(), nullptr);

    TTool* b = tech->AddTool(NamedTool<TTool>("B"));
    // Setting the active tool by pointer looks it up in the list, which gives index 1 here; a tool
    // that is not in the list gives -1 rather than failing.
    tech->SetActiveTool(b);
    EXPECT_EQ(tech->GetActiveToolIndex(), 1);
    Owned<TTool> stranger(new TTool);
    tech->SetActiveTool(stranger.get());
    EXPECT_EQ(tech->GetActiveToolIndex(), -1);
    // Lookup by name ignores case, so "b" finds the tool named "B".
    EXPECT_EQ(tech->GetToolByName("b"), b);
    // The sub-tool list is an element of the technology, the tools' owner.
    EXPECT_EQ(tech->GetCount(), 1);
    // FindOwnerClass climbs from the tool through the sub-tool list to the technology.
    EXPECT_EQ(b->FindOwnerClass(TTechnology::StaticClass()), tech.get());
}

TEST_F(ToolsTest, StatusPropertiesMapToTheirFlags)
{
    // Each status property is a view on one bit of FStatus: true sets only that bit and false
    // clears it again, so for example Busy gives exactly 1u << st_BUSY.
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
    // BreakWork spans two flags: writing false clears both st_BREAK and st_BREAK_AND_DOIT, while
    // reading gives true when st_BREAK_AND_DOIT alone is set.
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
    // Asking sets st_ZeroActivity whatever the answer is, and only EndZeroActivity clears it
    // again.
    EXPECT_TRUE(tool->ReadyForZeroActivity());
    EXPECT_TRUE(tool->HasStatus(st_ZeroActivity));
    tool->SetStatus(st_HighActivity, true);
    EXPECT_FALSE(tool->ReadyForZeroActivity());
    tool->EndZeroActivity();
    EXPECT_FALSE(tool->HasStatus(st_ZeroActivity));
    // DoIt on a plain tool leaves st_FOCUSED set.
    tool->DoIt();
    EXPECT_TRUE(tool->HasStatus(st_FOCUSED));
}

TEST_F(ToolsTest, TechnologyAsksEverySubToolAboutZeroActivity)
{
    Owned<TTechnology> tech(new TTechnology);
    TTool* a = tech->AddTool(new TTool);
    TTool* b = tech->AddTool(new TTool);
    b->SetStatus(st_HighActivity, true);
    // One refusal, here from b because of its high activity, makes the technology's answer false.
    EXPECT_FALSE(tech->ReadyForZeroActivity());
    // Every sub-tool was asked, also after the first refusal.
    EXPECT_TRUE(a->HasStatus(st_ZeroActivity));
    EXPECT_TRUE(b->HasStatus(st_ZeroActivity));
    // EndZeroActivity also reaches the sub-tools and clears b's flag, after which the technology
    // allows quitting.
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
    // Writing an entity's handle into NextParameter appends that entity to the parameter list; the
    // list is created on demand and becomes the tool's single element.
    tool->SetPropertyIntByName("NextParameter", static_cast<int32_t>(ObjectHandle(p)));
    EXPECT_FALSE(tool->GetNoParameters());
    // Parameter lookup by name ignores case, and an unknown name gives null.
    EXPECT_EQ(tool->GetNameParameter("SIRKA"), p);
    EXPECT_EQ(tool->GetNameParameter("jina"), nullptr);
    EXPECT_EQ(tool->GetCount(), 1);

    // A new list replaces the old one, which goes with its only owner.
    const uint32_t oldList = ObjectHandle(tool->GetParameters());
    // Both handles are taken before the swap, because SetParameters frees the old list together
    // with the parameter it held, and only the handles can show that afterwards.
    const uint32_t param = ObjectHandle(p);
    auto* fresh = new TParameters;
    tool->SetParameters(fresh);
    EXPECT_FALSE(Alive(oldList));
    EXPECT_FALSE(Alive(param));
    EXPECT_EQ(tool->GetParameters(), fresh);
    EXPECT_TRUE(tool->GetNoParameters());
    // Passing the list the tool already holds must not free it.
    tool->SetParameters(fresh);  // the same list again stays
    EXPECT_EQ(tool->GetParameters(), fresh);
    tool->AddParameter(Entity("x"));
    EXPECT_EQ(tool->GetParameter(0)->GetName(), "x");
    // After FreeParameters the tool reports no parameters again.
    tool->FreeParameters();
    EXPECT_TRUE(tool->GetNoParameters());
}

TEST_F(ToolsTest, SequentialRunChainsOutputs)
{
    // The data owns X and X owns child, so child is X's first element.
    Owned<TOwnerEntity> data(Entity("data"));
    TOwnerEntity* x = Entity("X");
    data->AddElement(x);
    TOwnerEntity* child = Entity("dite");
    x->AddElement(child);

    Owned<TSeqTechnology> seq(new TSeqTechnology);
    // A, a TPevnyVystup, has FCil set to X; the checks below show that B, a TPrvniPrvek, receives
    // X and yields its first element.
    auto* a = seq->AddTool(NamedTool<TPevnyVystup>("A"));
    static_cast<TPevnyVystup*>(a)->FCil = x;
    auto* b = seq->AddTool(NamedTool<TPrvniPrvek>("B"));
    seq->SetInput(data.get());
    // The run feeds each sub-tool's output to the next one: data goes into A, A yields X, X goes
    // into B, and B yields child, which ends as the technology's output.
    seq->DoIt();

    EXPECT_EQ(b->FInPut, x);
    EXPECT_EQ(seq->FOutput, child);
    EXPECT_EQ(seq->FInPut, child);  // the Input given before the run is replaced
    // After the run the last sub-tool stays active, at index 1.
    EXPECT_EQ(seq->GetActiveToolIndex(), 1);
    EXPECT_TRUE(seq->HasStatus(st_FOCUSED));
    // Every sub-tool holds the technology's parameter list, which survives
    // a second run.
    EXPECT_EQ(a->FParameters, seq->FParameters);
    EXPECT_EQ(b->FParameters, seq->FParameters);
    seq->SetInput(data.get());
    seq->DoIt();
    EXPECT_EQ(seq->FOutput, child);
    // The three owners are the technology and its two sub-tools, so a second run does not register
    // the list with the sub-tools again.
    EXPECT_EQ(seq->FParameters->GetOwnersCount(), 3);
}

TEST_F(ToolsTest, SequentialRunWithoutSubTools)
{
    Owned<TOwnerEntity> in(Entity("in"));
    Owned<TOwnerEntity> out(Entity("out"));
    // Without sub-tools, DoIt leaves the input and output as they were set, both without a
    // parameter list and with one created by GetParameters.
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

    // SelIndex picks a sub-tool; -1 ends with the else-tool's output, and so does 1 here; with no
    // else-tool at -1, the output set before the run stays, shown by the name "-".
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
            // Writing ElseTool as a handle stores the tool in FElseTool and also adds it as an
            // element after T0.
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
        // Unlike a sequential run, a selective run leaves st_FOCUSED unset and creates no
        // parameter list.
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
    // A new self model replaces the old one and frees it, whether it is set directly or through
    // the SelfModel property; setting the same model again keeps it.
    tool->SetSelfModel(m1);
    EXPECT_EQ(tool->GetSelfModel(), m1);
    const uint32_t h1 = ObjectHandle(m1);
    auto* m2 = new TToolModel;
    tool->SetPropertyIntByName("SelfModel", static_cast<int32_t>(ObjectHandle(m2)));
    EXPECT_FALSE(Alive(h1));
    EXPECT_EQ(tool->GetSelfModel(), m2);
    tool->SetSelfModel(m2);
    EXPECT_EQ(tool->GetSelfModel(), m2);
    // The model is the tool's single element.
    EXPECT_EQ(tool->GetCount(), 1);
}

TEST_F(ToolsTest, ToolBuildsItselfFromItsModelAndWritesValuesBack)
{
    // The holder owns the tool and frees it; the model keeps values as text keyed by property
    // name.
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
    // CreateSelfByModel converts each text to its property's type, so "42" becomes FCislo 42; the
    // Busy entry is skipped, and FDynamicTool comes over from the model.
    tool->CreateSelfByModel();
    EXPECT_EQ(tool->FCislo, 42);
    EXPECT_EQ(tool->FPopis, "text");
    EXPECT_FALSE(tool->HasStatus(st_BUSY));
    EXPECT_TRUE(tool->FDynamicTool);

    tool->FCislo = 7;
    // UpdateModel writes the current values back as text, including Busy: "7" for FCislo and
    // "False" for the cleared status bit.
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
    // SetNewToolName appends a tool model with that name, and GetLastToolModel returns it for
    // filling in.
    model->SetNewToolName("Prvni");
    model->GetLastToolModel()->FElementClassName = "TPrvniPrvek";
    model->SetNewToolName("Jiny");
    TToolModel* other = model->GetLastToolModel();
    // The lower-case class name still resolves to TPevnyVystup in the test below, so class lookup
    // ignores case.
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
    // CreateToolByModel makes the tool from the model's class name, adds it to root and, with the
    // model not dynamic, builds its sub-tools at once.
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
    // Through FAttachToPropertyName, "Jiny" is both sub-tool 1 and the else-tool, with Cislo
    // converted from "5".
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
    // Get(1) is the second tool model, the one for "Jiny".
    auto* otherModel = dynamic_cast<TToolModel*>(model->ExistingModelTools()->Get(1));
    EXPECT_EQ(otherModel->GetModelProperties()->FindOrCreateModel("Cislo")->FValue, "9");
    // After DestroyDynamicPart the technology holds no sub-tools, while their models remain in the
    // self model.
    EXPECT_TRUE(sel->GetNoTools());
}

TEST_F(ToolsTest, DynamicTechnologyLeavesItsSubToolsToTheCaller)
{
    Owned<TTechnology> root(new TTechnology);
    // With FDynamicTool set, the sub-tools wait for CreateDynamicPart.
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
    // A null model gives null and posts nothing.
    EXPECT_EQ(root->CreateToolByModel(nullptr), nullptr);
    // An empty class name gives null silently; an unknown class or a class that is not a tool
    // posts exactly one message, with code 8, from root to no receiver.
    struct Case {
        const char* cls;
        const char* report;  // the posted text, none for ""
    } cases[] = {{"", ""},
                 {"TNeniTakova", "Unknown class: TNeniTakova"},
                 {"TOwnerEntity", "Class: TOwnerEntity is not a Tool"}};
    for (const Case& c : cases) {
        messages.Clear();
        Owned<TToolModel> model(new TToolModel);
        model->FElementClassName = c.cls;
        EXPECT_EQ(root->CreateToolByModel(model.get()), nullptr) << c.cls;
        if (*c.report) {
            ASSERT_EQ(messages.All().size(), 1u) << c.cls;
            const SeenMessage& m = messages.All()[0];
            EXPECT_TRUE(m.posted);
            EXPECT_EQ(m.code, 8);
            EXPECT_EQ(m.text, c.report);
            EXPECT_EQ(m.sender, root.get());
            EXPECT_EQ(m.receiver, nullptr);
        } else {
            EXPECT_TRUE(messages.All().empty());
        }
    }
    // No failed attempt leaves a tool behind.
    EXPECT_TRUE(root->GetNoTools());

    // A tool without a model reports it and stays as it is.
    messages.Clear();
    Owned<TPevnyVystup> tool(NamedTool<TPevnyVystup>("Bez"));
    // Without a self model, CreateSelfByModel only posts a text naming the tool and its class.
    tool->CreateSelfByModel();
    EXPECT_EQ(messages.Texts(), QStringList{"Tool: Bez class: TPevnyVystup Has no model!"});
}

TEST_F(ToolsTest, ProgressReports)
{
    Owned<TTool> tool(new TTool);
    // Without an open report nothing is posted.
    tool->SetProgress(3);
    tool->SetProgressText("krok");
    tool->EndProgress();
    EXPECT_TRUE(messages.All().empty());

    // StartProgress sets st_Progress and posts code 10 with the name and range; each later change
    // posts its own code, 11 for progress, 12 for the maximum and 14 for the text, and EndProgress
    // posts 13 and clears the flag, which gives 10, 11, 12, 14, 13.
    tool->StartProgress("Načítání", 1, 10);
    EXPECT_TRUE(tool->GetPropertyBooleanByName("InProgress"));
    tool->SetProgress(4);
    tool->SetMaxProgress(20);
    tool->SetProgressText("krok");
    tool->EndProgress();
    EXPECT_FALSE(tool->HasStatus(st_Progress));
    EXPECT_EQ(messages.Codes(), (std::vector<int32_t>{10, 11, 12, 14, 13}));
    const auto& all = messages.All();
    ASSERT_EQ(all.size(), 5u);
    EXPECT_EQ(all[0].className, "TProgressMessage");
    EXPECT_EQ(all[0].processName, "Načítání");
    EXPECT_EQ(all[0].minProgress, 1);
    EXPECT_EQ(all[0].maxProgress, 10);
    EXPECT_EQ(all[1].progress, 4);
    EXPECT_EQ(all[2].maxProgress, 20);
    EXPECT_EQ(all[3].text, "krok");
    // The closing report is a plain TKruvoMessage, not a TProgressMessage.
    EXPECT_EQ(all[4].className, "TKruvoMessage");
    for (const SeenMessage& m : all) {
        EXPECT_TRUE(m.posted);
        EXPECT_EQ(m.sender, tool.get());
        EXPECT_EQ(m.receiver, nullptr);
    }

    // A tool that never reports progress opens no report.
    messages.Clear();
    tool->SetPropertyBooleanByName("NoProgress", true);
    tool->StartProgress("x", 0, 1);
    EXPECT_FALSE(tool->HasStatus(st_Progress));
    EXPECT_TRUE(messages.All().empty());

    // Freeing a tool ends its open report.
    auto* open = new TTool;
    open->StartProgress("y", 0, 1);
    messages.Clear();
    // Free posts code 13 for the open report before the tool goes.
    open->Free();
    EXPECT_EQ(messages.Codes(), std::vector<int32_t>{13});
}

TEST_F(ToolsTest, HighActivityEndingIsReported)
{
    Owned<TTool> tool(new TTool);
    tool->SetPropertyBooleanByName("HighActivity", true);
    tool->SetPropertyBooleanByName("HighActivity", false);
    // Clearing high activity reports nothing while the tool is not in zero activity.
    EXPECT_TRUE(messages.All().empty());
    // Once ReadyForZeroActivity has set st_ZeroActivity, clearing high activity posts code 30 to
    // no receiver.
    tool->ReadyForZeroActivity();
    tool->SetPropertyBooleanByName("HighActivity", false);
    ASSERT_EQ(messages.Codes(), std::vector<int32_t>{30});
    EXPECT_EQ(messages.All()[0].receiver, nullptr);
}

TEST_F(ToolsTest, QuittingToolIsFreedByItsTechnology)
{
    Owned<TSeqTechnology> tech(new TSeqTechnology);
    TTool* a = tech->AddTool(NamedTool<TTool>("A"));
    // DoIt sets st_FOCUSED, so the quit can be seen to clear it.
    a->DoIt();
    const uint32_t handle = ObjectHandle(a);

    // Asked to quit, the tool tells its owners (through the tool list) that
    // it has ended.
    TKruvoMessage* quit = TKruvoMessage::CreateAll(tm_QuitTask, nullptr, a, nullptr, false);
    bool handled = true;
    // handled comes back false, and the tool's only message is tm_EndTask addressed to the tool
    // list.
    a->HandleMessage(quit, handled);
    EXPECT_FALSE(handled);
    EXPECT_FALSE(a->HasStatus(st_FOCUSED));
    ASSERT_EQ(messages.Codes(), std::vector<int32_t>{tm_EndTask});
    EXPECT_EQ(messages.All()[0].sender, a);
    EXPECT_EQ(messages.All()[0].receiver, tech->GetTools());
    // Messages made with CreateAll belong to the test, which frees them itself.
    quit->Free();

    // The end report, delivered to the technology, frees the tool.
    TKruvoMessage* ended = TKruvoMessage::CreateAll(tm_EndTask, a, tech.get(), nullptr, false);
    // The technology frees the sender of the end report and drops it from its tools, so the handle
    // no longer resolves.
    tech->HandleMessage(ended, handled);
    EXPECT_TRUE(handled);
    EXPECT_EQ(ObjectFromHandle(handle), nullptr);
    EXPECT_TRUE(tech->GetNoTools());
    // A second report about a tool it no longer holds changes nothing.
    tech->HandleMessage(ended, handled);
    // The report is freed only after its second delivery.
    ended->Free();
}
