// The base renderer.
#include "graphics/i_Basic.h"

#include "framework/E_Class.h"
#include "framework/Messages.h"

void TInterpret::DeclareProperties(PropertyTableBuilder& p)
{
    // NextInterpret and NextSubInterpret are write-only and append a tool on each write. Device
    // and Printing are runtime-only, while NoRect is stored.
    p.AddClass<TInterpret>("NextInterpret").Write<&TInterpret::SetNextInterpret>().NotStored();
    p.Add("Printing", TypeInfos::Boolean).Read<&TInterpret::GetPrinting>().Write<&TInterpret::SetPrinting>().NotStored();
    p.AddClass<TDevice>("Device").Read<&TInterpret::GetDevice>().Write<&TInterpret::SetDevice>().NotStored();
    p.AddClass<TTool>("NextSubInterpret").Write<&TInterpret::SetNextSubInterpret>().NotStored();
    p.Add("NoRect", TypeInfos::Boolean).Read<&TInterpret::GetNoRect>().Write<&TInterpret::SetNoRect>();
    p.Add("NoResetReviewByELement", TypeInfos::Boolean).Field<&TInterpret::FNoResetReviewByELement>();
}

LHP_IMPLEMENT_CLASS(TInterpret, TRecursor, "i_Basic", &TInterpret::DeclareProperties)

TInterpret::TInterpret()
{
    // Descendants that need more set-up do it in their own constructors.
    InitInterpret();
}

void TInterpret::Destroy()
{
    // The device is not the renderer's to free.
    SetDevice(nullptr);
    inherited::Destroy();
}

void TInterpret::SetDevice(TDevice* aDevice)
{
    // The old device is removed before the new one is added, so this path keeps at most one device
    // among the elements.
    if (aDevice == FDevice)
        return;
    if (FDevice)
        RemoveElement(FDevice);
    FDevice = aDevice;
    if (FDevice)
        AddElement(FDevice);
}

void TInterpret::SetNextInterpret(TInterpret* aInterpret)
{
    // Each write appends another sub-tool rather than replacing one, and null is ignored.
    if (aInterpret)
        AddTool(aInterpret);
}

void TInterpret::SetNextSubInterpret(TTool* aTool)
{
    if (aTool)
        AddTool(aTool);
}

void TInterpret::HandleMessage(TKruvoMessage*& aMessage, bool& Handled)
{
    inherited::HandleMessage(aMessage, Handled);
    // Review handlers see only messages the base class left unhandled.
    if (Handled || !aMessage)
        return;
    if (aMessage->FMessage == tm_ReView)
        On_tm_ReView(aMessage, Handled);
    else if (aMessage->FMessage == tm_ReViewByElement)
        On_tm_ReViewByElement(aMessage, Handled);
}

void TInterpret::SetBreakWork(bool aValue)
{
    inherited::SetBreakWork(aValue);
    // Sub-renderers are always told to stop, whatever was written.
    for (int32_t i = 0; i < ToolCount(); ++i) {
        // A failure from one sub-renderer is swallowed so the remaining ones still get the stop
        // signal.
        try {
            if (auto* sub = dynamic_cast<TInterpret*>(GetTool(i)))
                sub->SetBreakWork(true);
        } catch (...) {
        }
    }
}

void TInterpret::DoIt()
{
    // A renderer already walking ignores a nested or re-entrant DoIt.
    if (HasStatus(st_BUSY))
        return;
    SetStatus(st_BUSY, true);
    try {
        BeforeDoIt();
        TRecursor::DoIt();
        AfterDoIt();
    } catch (...) {
        // Any failure ends the walk. With st_BREAK_AND_DOIT set, the after-step still runs and a
        // review is posted to this renderer so the walk starts again.
        if (HasStatus(st_BREAK_AND_DOIT)) {
            try {
                AfterDoIt();
            } catch (...) {
            }
            PostMsg(tm_ReView, this, nullptr, false);
        }
    }
    // This is reached on both the normal and the failure path, so Busy never stays set.
    SetStatus(st_BUSY, false);
    SetBreakWork(false);
}

bool TInterpret::QGoInside(TElement* E)
{
    // The walk descends only into entities; any other element is treated as a leaf.
    return dynamic_cast<TEntity*>(E) != nullptr;
}

bool TInterpret::QBefore(TElement*)
{
    return true;
}

void TInterpret::Process(TElement* Element)
{
    for (int32_t i = 0; i < ToolCount(); ++i) {
        auto* sub = dynamic_cast<TInterpret*>(GetTool(i));
        if (!sub || !sub->AcceptsElement(Element))
            continue;
        // Each accepting sub-renderer runs its own full walk on the element, and its output is
        // then handed back to this renderer.
        sub->SetInput(Element);
        sub->DoIt();
        ProcessSubOutput(sub->GetOutput());
    }
}

void TInterpret::ProcessSubOutput(TElement*) {}

bool TInterpret::AcceptsElement(TElement*)
{
    return true;
}

void TInterpret::InitInterpret() {}

void TInterpret::FreeSubInterprets()
{
    // Tools are freed from the last one down, so the index of each remaining tool stays valid.
    while (ToolCount() > 0)
        FreeTool(GetTool(ToolCount() - 1));
}

void TInterpret::Reset(TDevice* aDevice)
{
    SetBreakWork(false);
    SetStatus(st_BUSY, false);
    SetDevice(aDevice);
    // Flags and the device are set first; each sub-renderer is then reset and given this
    // renderer's Printing.
    for (int32_t i = 0; i < ToolCount(); ++i) {
        if (auto* sub = dynamic_cast<TInterpret*>(GetTool(i))) {
            sub->Reset(aDevice);
            sub->SetPrinting(FPrinting);
        }
    }
}

void TInterpret::Close()
{
    SetDevice(nullptr);
    for (int32_t i = 0; i < ToolCount(); ++i)
        if (auto* sub = dynamic_cast<TInterpret*>(GetTool(i)))
            sub->Close();
}

void TInterpret::BeforeDoIt() {}

void TInterpret::AfterDoIt() {}

bool TInterpret::CanUniGoInside(TElement*)
{
    return false;
}

void TInterpret::On_tm_ReView(TKruvoMessage*& aMessage, bool& Handled)
{
    // The message counts as handled even while busy, so a review arriving mid-walk is dropped
    // rather than passed on.
    Handled = true;
    if (HasStatus(st_BUSY))
        return;
    TElement* data = aMessage ? aMessage->FData.get() : nullptr;
    if (!data) {
        DoIt();
        return;
    }
    TElement* input = FInPut;
    // The input is swapped to the data element only for this walk and restored afterwards. DoIt
    // catches its own failures, so the restore always runs.
    FInPut = data;
    DoIt();
    FInPut = input;
}

// Message 35 is accepted but does nothing here, and Handled stays as it was.
void TInterpret::On_tm_ReViewByElement(TKruvoMessage*&, bool&) {}
