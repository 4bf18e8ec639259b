// Small fixtures of the renderer tests: a recording renderer registered at
// the test program's start-up, named rectangle elements, a renderer stage on
// an image, and the codes of the messages posted meanwhile.
#pragma once

#include "graphics/I_uni.h"
#include "graphics/e_Geometry.h"
#include "platform/UserInteraction.h"
#include "tests/graphics_devices/DeviceFixtures.h"

#include <functional>
#include <utility>

// Records each element it is given and fills the element's rectangle in
// black; walks into it only when GoInside is on. Takes the layer settings.
class TRecordRenderer : public TInterpret {
    LHP_CLASS(TRecordRenderer, TInterpret)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    int32_t FColor = 0;
    int32_t FSymbol = 0;
    bool FUseColor = false;
    bool FUseSymbol = false;
    bool FGoInside = false;

    void DoIt() override;
    bool CanUniGoInside(TElement*) override { return FGoInside; }
};

namespace rendertest {

// What the recording renderers drew: (pass of the watched script or -1,
// element name), and the projection's virtual scale at each drawing.
struct RenderLog {
    std::vector<std::pair<int32_t, QString>> drawn;
    std::vector<double> virtualScales;
    TInterpretScript* script = nullptr;  // the script whose pass is noted
    std::function<void(TElement*)> afterDraw;
    void Clear() { *this = RenderLog(); }
    QStringList Names() const
    {
        QStringList names;
        for (const auto& d : drawn)
            names << d.second;
        return names;
    }
};
RenderLog& Log();

// Registers the recording renderer (at start-up, before the state probes).
void RegisterTestRenderers();

// A rectangle element of class T named `name`, spanning model (x1, y1)–(x2, y2).
template <class T>
T* Shape(const QString& name, double x1, double y1, double x2, double y2)
{
    auto* shape = new T;
    shape->SetName(name);
    for (const TDoubleCoord& p : {TDoubleCoord{x1, y1}, TDoubleCoord{x2, y2}}) {
        auto* c = new T2DCoordinate;
        c->SetX(p.X);
        c->SetY(p.Y);
        shape->AddAndUpdateRect(c);
    }
    return shape;
}

// The codes of the messages posted while it lives.
struct PostedCodes {
    std::vector<int32_t> codes;
    PostedCodes()
    {
        lhp::AppMessageQueue::Instance().SetObserver([this](const lhp::AppMessage& m, bool posted) {
            if (posted)
                codes.push_back(static_cast<TKruvoMessage*>(m.lParam)->FMessage);
        });
    }
    ~PostedCodes()
    {
        lhp::AppMessageQueue::Instance().SetObserver(nullptr);
        lhp::AppMessageQueue::Instance().Drain();
    }
    int Count(int32_t code) const { return static_cast<int>(std::count(codes.begin(), codes.end(), code)); }
};

// A recording user-interaction service that runs a scripted action whenever
// pending messages are let run.
class ScriptedUI : public lhp::RecordingUserInteraction {
public:
    std::function<void()> onPending;
    void ProcessPendingMessages() override
    {
        RecordingUserInteraction::ProcessPendingMessages();
        if (onPending)
            onPending();
    }
};

class ScopedScriptedUI {
public:
    ScopedScriptedUI() : ui_(std::make_shared<ScriptedUI>()), previous_(lhp::InstallUserInteraction(ui_)) {}
    ~ScopedScriptedUI() { lhp::InstallUserInteraction(previous_); }
    ScriptedUI* operator->() { return ui_.get(); }

private:
    std::shared_ptr<ScriptedUI> ui_;
    std::shared_ptr<lhp::UserInteraction> previous_;
};

// A universal renderer on a w × h image at the given scale number, held by an
// owner entity (so that messages to its owners are posted), with a script.
struct Stage {
    devtest::ImageDevice image;
    Owned<TOwnerEntity> holder;
    TUniversalInterpret* uni = nullptr;
    TInterpretScript* script = nullptr;

    explicit Stage(int w = 200, int h = 200, double scale = 0)
        : image(w, h)
        , holder(new TOwnerEntity)
    {
        // A white page, so that clearing it shows as the image's white.
        image.device->GetPage()->SetColor(0xFFFFFF);
        if (scale > 0) {
            T_Page* page = image.device->GetPage();
            image.device->GetProjection()->ChangeProjection({w / 2.0, h / 2.0}, scale, page);
        }
        uni = new TUniversalInterpret;
        holder->AddElement(uni);
        uni->SetDevice(image.device.get());
        script = new TInterpretScript;
        uni->SetScript(script);
        Log().Clear();
        Log().script = script;
    }
    ~Stage()
    {
        Log().Clear();
        holder.reset();
        lhp::AppMessageQueue::Instance().Drain();
    }
    // A class entry with a new recording renderer in the current pass.
    TRecordRenderer* Draw(const QString& className, bool goInside = false)
    {
        script->SetNewClassName(className);
        auto* r = new TRecordRenderer;
        r->FGoInside = goInside;
        script->SetActualInterpret(r);
        return r;
    }
};

}  // namespace rendertest
