// The universal renderer.
#include "graphics/I_uni.h"

#include "framework/E_Class.h"
#include "framework/Messages.h"
#include "platform/UserInteraction.h"

// TUniversalInterpret decides, element by element through its QGoInside, QBefore, QAfter and
// Process hooks, which sub-interpreter draws each element. The sub-interpreter is chosen per
// element by the script, or for a whole interpreting layer by that layer. DoIt runs each script
// pass, and with tiling on it wraps the real device in the tile device and repeats the passes once
// per tile. QBefore and QAfter bracket each layer with visibility and scale checks, transparency,
// a temporary virtual scale and an optional layer-wide interpreter. Process polls a timer to let
// the UI run and throws EBreakInterpret once the break flag is set.
void TUniversalInterpret::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TTickElement>("Timer").Read<&TUniversalInterpret::GetTimer>().NotStored();
    p.AddClass<TInterpretScript>("Script").Read<&TUniversalInterpret::GetScript>().Write<&TUniversalInterpret::SetScript>();
    p.Add("CanGoInside", TypeInfos::Boolean)
        .Read<&TUniversalInterpret::GetCanGoInside>()
        .Write<&TUniversalInterpret::SetCanGoInside>()
        .NotStored();
    p.Add("Counter", TypeInfos::Word).Read<&TUniversalInterpret::GetCounter>().Write<&TUniversalInterpret::SetCounter>().NotStored();
    p.AddClass<TInterpret>("Interpret")
        .Read<&TUniversalInterpret::GetInterpret>()
        .Write<&TUniversalInterpret::SetInterpret>()
        .NotStored();
    p.Add("Tile", TypeInfos::Boolean).Field<&TUniversalInterpret::FTile>();
    p.Add("TilePart", TypeInfos::Boolean).Field<&TUniversalInterpret::FTilePart>();
    p.AddClass<TTileDevice>("TileDevice")
        .Read<&TUniversalInterpret::GetTileDevice>()
        .Write<&TUniversalInterpret::SetTileDevice>()
        .NotStored();
    p.Add("InterpretByLayer", TypeInfos::Boolean).Field<&TUniversalInterpret::FInterpretByLayer>().NotStored();
    p.AddClass<TElement>("FrameElement").Write<&TUniversalInterpret::SetFrameElement>().NotStored();
}

LHP_IMPLEMENT_CLASS(TUniversalInterpret, TInterpret, "I_uni", &TUniversalInterpret::DeclareProperties)

TTickElement* TUniversalInterpret::GetTimer()
{
    // Made on first read with a 200 interval and added as an owned element; later reads return the
    // same timer.
    if (!FTimer) {
        FTimer = new TTickElement;
        FTimer->SetInterval(200);
        AddElement(FTimer);
    }
    return FTimer;
}

void TUniversalInterpret::SetScript(TInterpretScript* aScript)
{
    // Writing the script already held changes nothing.
    if (aScript == FScript)
        return;
    // The old script is freed before the new one is added, so null just drops the current script.
    TInterpretScript* old = FScript;
    FScript = aScript;
    if (old)
        FreeElement(old);
    if (FScript)
        AddElement(FScript);
}

TTileDevice* TUniversalInterpret::GetTileDevice()
{
    if (!FTileDevice) {
        // The default tile device is a transparent one, made and owned on first read.
        FTileDevice = new TTransparentTileDevice;
        AddElement(FTileDevice);
    }
    return FTileDevice;
}

void TUniversalInterpret::SetTileDevice(TElement* aValue)
{
    auto* tileDevice = dynamic_cast<TTileDevice*>(aValue);
    // Values that are not tile devices, null included, are ignored, as is the current device.
    if (!tileDevice || tileDevice == FTileDevice)
        return;
    TTileDevice* old = FTileDevice;
    FTileDevice = tileDevice;
    if (old) {
        // If the device in use is the old tile device, it is cleared first so FDevice never points
        // at the freed object.
        if (FDevice == old)
            SetDevice(nullptr);
        FreeElement(old);
    }
    AddElement(FTileDevice);
}

void TUniversalInterpret::SetFrameElement(TElement* aElement)
{
    // Creates the tile device if needed, and acts only when it is transparent.
    if (auto* tiles = dynamic_cast<TTransparentTileDevice*>(GetTileDevice()))
        tiles->SetFrameELement(aElement);
}

void TUniversalInterpret::SetBreakWork(bool aValue)
{
    // The sub-interpreter in charge is always told true, whatever aValue is, and any exception it
    // raises is swallowed.
    inherited::SetBreakWork(aValue);
    if (TInterpret* inCharge = FInterpret) {
        try {
            inCharge->SetBreakWork(true);
        } catch (...) {
        }
    }
}

void TUniversalInterpret::TransparencyBegin(int32_t Value)
{
    if (FDevice)
        FDevice->TransparencyBegin(Value);
}

void TUniversalInterpret::TransparencyEnd()
{
    if (FDevice)
        FDevice->TransparencyEnd();
}

void TUniversalInterpret::RunPasses()
{
    if (!FScript)
        return;
    // Each pass is set before its error is checked. An error above 0 stops this and later passes,
    // and zero passes run nothing.
    const int32_t count = FScript->GetPassesCount();
    for (int32_t pass = 0; pass < count; ++pass) {
        FScript->SetPass(pass);
        if (FScript->GetError() > 0)
            break;
        // Calls the base DoIt directly so the tiling logic of this override is not re-entered.
        TInterpret::DoIt();
    }
}

void TUniversalInterpret::DoIt()
{
    // A run already in progress makes this call do nothing.
    if (HasStatus(st_BUSY))
        return;
    // Without tiling, or without a device, the passes run straight on the current device.
    if (!FTile || !FDevice) {
        RunPasses();
        return;
    }
    TTileDevice* tiles = GetTileDevice();
    if (FDevice != tiles) {
        tiles->SetDevice(FDevice);
        SetDevice(tiles);
    }
    const int32_t count = tiles->FTilesCount;
    if (count > 1) {
        StartProgress(QStringLiteral("Interpretace Bitmapových Dlaždic"), 0, 0);
        SetProgressText(QStringLiteral("Inicializace...."));
    }
    int32_t k = 1;
    // The loop always runs at least once, even for a count of 0 or 1, and ends when the tile
    // device reports its last tile after NextTile.
    do {
        if (count > 1)
            SetProgressText(QStringLiteral("Interpretace ") + QString::number(k) + QStringLiteral(". dlaždice z ") +
                            QString::number(count));
        tiles->Reset();
        RunPasses();
        tiles->Close();
        tiles->NextTile();
        ++k;
    } while (!tiles->FLastTile);
    // Restores the real device that the tile device wrapped.
    SetDevice(tiles->GetDevice());
    EndProgress();
}

bool TUniversalInterpret::LayerVisible(TInterpretLayer* aLayer)
{
    // Hidden if switched off or fully transparent. A nonzero minimum hides at scales at or below
    // it, and a nonzero maximum hides at or above it. Without a device or projection the scale is
    // 0, so any positive minimum hides the layer.
    if (aLayer->FSwitchedOff || aLayer->FTransparency == 100)
        return false;
    TPageProjection* projection = FDevice ? FDevice->GetProjection() : nullptr;
    const double scale = projection ? projection->FScale : 0;
    if (aLayer->FMinScaleNumber != 0 && aLayer->FMinScaleNumber >= scale)
        return false;
    if (aLayer->FMaxScaleNumber != 0 && aLayer->FMaxScaleNumber <= scale)
        return false;
    return true;
}

bool TUniversalInterpret::QGoInside(TElement* E)
{
    if (auto* layer = dynamic_cast<TInterpretLayer*>(E))
        return LayerVisible(layer);
    // A non-layer element is entered only if it is an entity and the last sub-interpreter allowed
    // going inside.
    return FCanGoInside && dynamic_cast<TEntity*>(E) != nullptr;
}

bool TUniversalInterpret::QBefore(TElement* E)
{
    auto* layer = dynamic_cast<TInterpretLayer*>(E);
    // Non-layer elements are always processed.
    if (!layer)
        return true;
    if (!LayerVisible(layer))
        return false;
    // Opens the transparency bracket only for visible layers; QAfter closes it on the same
    // condition.
    TransparencyBegin(layer->FTransparency);
    TPageProjection* projection = FDevice ? FDevice->GetProjection() : nullptr;
    if (layer->FVirtualScale > 0 && projection) {
        // Keeps the projection's current virtual scale in the layer so QAfter can restore it.
        layer->FBackVirtualScale = projection->GetVirtualScale();
        projection->FVirtualScale = layer->FVirtualScale;
    }
    // Switches Process to layer mode, in which this interpreter handles elements inheriting
    // FLayerClass and the script is bypassed.
    if (layer->GetInterpret() && layer->FLayerClass) {
        FInterpret = layer->GetInterpret();
        layer->GetInterpret()->Reset(FDevice);
        FLayerClass = layer->FLayerClass;
        FInterpretByLayer = true;
    }
    return true;
}

bool TUniversalInterpret::QAfter(TElement* E)
{
    auto* layer = dynamic_cast<TInterpretLayer*>(E);
    // Returns false in every case.
    if (!layer)
        return false;
    // The layer interpreter is closed only when layer mode was on.
    if (FInterpretByLayer)
        if (TInterpret* inCharge = FInterpret)
            inCharge->Close();
    // Visibility is computed again rather than remembered. It must match QBefore's result for the
    // scale restore and the TransparencyEnd to pair up.
    const bool visible = LayerVisible(layer);
    TPageProjection* projection = FDevice ? FDevice->GetProjection() : nullptr;
    if (visible && layer->FVirtualScale > 0 && projection)
        projection->FVirtualScale = layer->FBackVirtualScale;
    FInterpretByLayer = false;
    FLayerClass = nullptr;
    // Only a layer that was drawn opened the transparency bracket.
    if (visible)
        TransparencyEnd();
    return false;
}

void TUniversalInterpret::RunInterpret(TInterpret* R, TElement* E)
{
    // After the run, the sub-interpreter decides whether the children of E are entered.
    R->SetInput(E);
    R->SetPrinting(FPrinting);
    R->DoIt();
    FCanGoInside = R->CanUniGoInside(E);
}

void TUniversalInterpret::Process(TElement* Element)
{
    // Defaults to entering children; RunInterpret overwrites this when a sub-interpreter runs.
    FCanGoInside = true;
    if (!FInterpretByLayer) {
        // In script mode the interpreter is picked per element and cleared after, so later break
        // handling does not reach it.
        if (FScript && FScript->ItsMyElement(Element)) {
            FInterpret = FScript->InterpretForElement(Element);
            if (TInterpret* R = FInterpret)
                RunInterpret(R, Element);
            FInterpret = nullptr;
        }
    } else if (TInterpret* R = FInterpret; R && FLayerClass && Element->InheritsFrom(FLayerClass)) {
        RunInterpret(R, Element);
    }
    TTickElement* timer = GetTimer();
    // On each alarm it pauses the timer, refreshes a partial-tile device, posts a step message,
    // lets pending UI events run and restarts the timer.
    if (timer->GetAlarm()) {
        timer->SetPause(true);
        if (FTile && FTilePart)
            GetTileDevice()->ReFreshDevice();
        PostMsgToOwners(tm_InterpretStep, nullptr, false);
        lhp::UI().ProcessPendingMessages();
        timer->Reset();
    }
    // The break flag is passed on to any interpreter in charge before the throw ends the walk.
    if (GetBreakWork()) {
        if (TInterpret* inCharge = FInterpret)
            inCharge->SetBreakWork(true);
        throw EBreakInterpret(QString::fromUtf8(kBreakInterpretText));
    }
}

void TUniversalInterpret::BeforeDoIt()
{
    // Every run starts with the script reset on the current device, a fresh timer and a zero
    // counter.
    if (FScript)
        FScript->Reset(FDevice);
    GetTimer()->Reset();
    FCounter = 0;
}

void TUniversalInterpret::AfterDoIt()
{
    if (FScript)
        FScript->Close();
    // tm_Done is posted after each run.
    PostMsgToOwners(tm_Done, nullptr, false);
}

void TUniversalInterpret::On_tm_ReView(TKruvoMessage*& aMessage, bool& Handled)
{
    Handled = true;
    if (HasStatus(st_BUSY))
        return;
    lhp::UI().ProcessPendingMessages();
    // With no message, or no data, the whole view is redrawn and the device reset first. The
    // device is closed afterwards whenever one exists.
    const bool whole = !aMessage || !aMessage->FData.get();
    if (whole && FDevice)
        FDevice->Reset();
    inherited::On_tm_ReView(aMessage, Handled);
    if (FDevice)
        FDevice->Close();
}

void TUniversalInterpret::On_tm_ReViewByElement(TKruvoMessage*& aMessage, bool& Handled)
{
    Handled = true;
    if (HasStatus(st_BUSY))
        return;
    lhp::UI().ProcessPendingMessages();
    // Only a rectangle-entity payload is handled; anything else returns with Handled already true.
    auto* element = aMessage ? dynamic_cast<TRectEntity*>(aMessage->FData.get()) : nullptr;
    if (!element || !FDevice)
        return;
    TPageProjection* projection = FDevice->GetProjection();
    T_Page* page = FDevice->GetPage();
    if (!projection || !page)
        return;
    // The element's box padded by 10 is cut to the current clip. Example: element 0..100 and clip
    // 50..500 give 50..110.
    TDoubleRect r = element->GetRect()->AsDoubleRect();
    const TDoubleRect c = projection->GetCLipModelView();
    r.MinX = std::max(r.MinX, c.MinX);
    r.MinY = std::max(r.MinY, c.MinY);
    r.MaxX = std::min(r.MaxX, c.MaxX);
    r.MaxY = std::min(r.MaxY, c.MaxY);
    projection->SetCLipModelView(r);
    page->FClipping = true;
    if (!FNoResetReviewByELement)
        FDevice->Reset();
    // The data is cleared and the base handler called directly, so this class's own review handler
    // and its device reset are not run again.
    aMessage->SetData(nullptr);
    TInterpret::On_tm_ReView(aMessage, Handled);
    // Afterwards clipping is turned off and the clip region set back to the page rectangle.
    page->FClipping = false;
    page->SetClipRegion(page->FRect);
    FDevice->Close();
}

// ---- start-up ----

void RegisterInterpretClasses()
{
    // Registers eight interpreter-unit classes.
    RegisterKruvoClass(TInterpret::StaticClass());
    RegisterKruvoClass(TUniversalInterpret::StaticClass());
    RegisterKruvoClass(TISInstance::StaticClass());
    RegisterKruvoClass(TISInstances::StaticClass());
    RegisterKruvoClass(TISClass::StaticClass());
    RegisterKruvoClass(TInterpretScript::StaticClass());
    RegisterKruvoClass(TInterpretLayer::StaticClass());
    RegisterKruvoClass(TInterpretContainer::StaticClass());
}
