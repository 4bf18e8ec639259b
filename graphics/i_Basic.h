// Renderers: tools that walk a tree of elements depth first and draw each
// element on an output device.
//
// Invariants:
// - A renderer holds its device as one of its elements but never frees it:
//   the device belongs to whoever made it. Writing `Device` and destroying
//   the renderer only detach it.
// - The sub-renderers are the renderer's sub-tools; each element of the walk
//   is handed to every sub-renderer that accepts it, in order.
// - One walk at a time: `Busy` holds from the start of `DoIt` to its end, and
//   a second `DoIt` or a review asked for meanwhile returns at once.
// - A failure during a walk (above all the break, `EBreakInterpret`) ends the
//   walk quietly; `Busy` and `BreakWork` are cleared whenever a walk ends.
// - Message 34 renders again (only the element given as data when there is
//   one), message 35 renders again the area of the element given as data.
#pragma once

#include "framework/Recursors.h"
#include "graphics/E_device.h"

// The failure that ends a walk on request.
LHP_DECLARE_EXCEPTION(EBreakInterpret, Exception)

inline constexpr const char* kBreakInterpretText = "Konec intepretace";

// Message codes of the renderers.
inline constexpr int32_t tm_ReView = 34;
inline constexpr int32_t tm_ReViewByElement = 35;
inline constexpr int32_t tm_InterpretStep = 52;

class TInterpret : public TRecursor {
    LHP_CLASS(TInterpret, TRecursor)
public:
    TInterpret();
    static void DeclareProperties(PropertyTableBuilder& p);

    TDevice* FDevice = nullptr;  // an element of the renderer, not freed by it
    bool FPrinting = false;
    bool FNoRect = false;
    bool FNoResetReviewByELement = false;

    void HandleMessage(TKruvoMessage*& aMessage, bool& Handled) override;
    void SetBreakWork(bool aValue) override;
    void DoIt() override;
    bool QGoInside(TElement* E) override;
    bool QBefore(TElement* E) override;
    void Process(TElement* Element) override;
    void Destroy() override;

    // Called after a sub-renderer ran, with its Output.
    virtual void ProcessSubOutput(TElement* aElement);
    // Whether this renderer, as a sub-renderer, takes the element.
    virtual bool AcceptsElement(TElement* aElement);
    // Called once the renderer is constructed.
    virtual void InitInterpret();
    virtual void FreeSubInterprets();
    // Clears the break and busy flags and takes the device, down the sub-renderers.
    virtual void Reset(TDevice* aDevice);
    // Lets go of the device, down the sub-renderers.
    virtual void Close();
    virtual void BeforeDoIt();
    virtual void AfterDoIt();
    // Whether the universal renderer walks into an element this renderer drew.
    virtual bool CanUniGoInside(TElement* aElement);
    virtual void On_tm_ReView(TKruvoMessage*& aMessage, bool& Handled);
    virtual void On_tm_ReViewByElement(TKruvoMessage*& aMessage, bool& Handled);

    TDevice* GetDevice() { return FDevice; }
    virtual void SetDevice(TDevice* aDevice);
    bool GetPrinting() { return FPrinting; }
    void SetPrinting(bool aValue) { FPrinting = aValue; }
    bool GetNoRect() { return FNoRect; }
    void SetNoRect(bool aValue) { FNoRect = aValue; }
    void SetNextInterpret(TInterpret* aInterpret);
    void SetNextSubInterpret(TTool* aTool);
    bool GetBusy() { return HasStatus(st_BUSY); }
};

// Registers the renderer, script, layer and container classes.
void RegisterInterpretClasses();
