// The universal renderer: the top renderer that draws a tree of elements
// with the renderers an interpretation script or the enclosing map layer
// assigns, pass after pass, optionally tile after tile.
//
// Invariants:
// - Without a script, or with a script of no passes, nothing is drawn and
//   no done message is posted.
// - A layer that is switched off, fully transparent or outside its scale
//   range is skipped with its contents. A visible layer's contents are
//   bracketed by the device's transparency operations, and its virtual
//   scale (when above 0) is in force only inside it.
// - While a layer with a renderer and a layer class is open, that renderer
//   draws the layer's elements of the class; otherwise the script picks.
//   An element a renderer drew is walked into only when the renderer says
//   so; elements no renderer draws are walked into.
// - Every 200 ms of walking the renderer lets pending window messages run
//   through the user-interaction service; a break set meanwhile ends the
//   walk at the next element, and the next pass or tile still follows.
// - With tiles, the renderer draws on the tile device for the time of the
//   rendering and on its target again afterwards.
// - The timer, the tile device and the script are owned elements; the
//   device drawn on is not.
#pragma once

#include "graphics/E_iscrpt.h"
#include "graphics/TTickElement.h"
#include "graphics/e_InterpretContainer.h"

class TUniversalInterpret : public TInterpret {
    LHP_CLASS(TUniversalInterpret, TInterpret)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FInterpretByLayer = false;
    const TClass* FLayerClass = nullptr;
    bool FTile = false;
    TTileDevice* FTileDevice = nullptr;  // owned
    bool FTilePart = false;
    TTickElement* FTimer = nullptr;      // owned
    TInterpretScript* FScript = nullptr;  // owned
    TISInstance* FLastScript = nullptr;  // reserved
    bool FCanGoInside = false;
    TRef<TInterpret> FInterpret;
    uint16_t FCounter = 0;

    void SetBreakWork(bool aValue) override;
    void DoIt() override;
    bool QGoInside(TElement* E) override;
    bool QBefore(TElement* E) override;
    bool QAfter(TElement* E) override;
    void Process(TElement* Element) override;
    void BeforeDoIt() override;
    void AfterDoIt() override;
    void On_tm_ReView(TKruvoMessage*& aMessage, bool& Handled) override;
    void On_tm_ReViewByElement(TKruvoMessage*& aMessage, bool& Handled) override;

    void TransparencyBegin(int32_t Value);
    void TransparencyEnd();
    // Whether the layer is drawn at the device projection's scale.
    bool LayerVisible(TInterpretLayer* aLayer);

    TTickElement* GetTimer();
    TInterpretScript* GetScript() { return FScript; }
    void SetScript(TInterpretScript* aScript);
    bool GetCanGoInside() { return FCanGoInside; }
    void SetCanGoInside(bool aValue) { FCanGoInside = aValue; }
    uint16_t GetCounter() { return FCounter; }
    void SetCounter(uint16_t aValue) { FCounter = aValue; }
    TInterpret* GetInterpret() { return FInterpret; }
    void SetInterpret(TInterpret* aValue) { FInterpret = aValue; }
    TTileDevice* GetTileDevice();
    void SetTileDevice(TElement* aValue);
    void SetFrameElement(TElement* aElement);

private:
    // The script's passes, one walk each.
    void RunPasses();
    // Runs a renderer on one element.
    void RunInterpret(TInterpret* R, TElement* E);
};
