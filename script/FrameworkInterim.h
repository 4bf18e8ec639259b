// Stand-ins for the framework's tools and technologies, which are being
// written alongside the expression language. They hold only what the operator
// tree uses, under the framework's names and signatures: a tool's Input,
// Output and DoIt and a technology's sub-tool list. They live in their own
// namespace and are brought into scope by name, so that replacing this header
// by "framework/Tools.h" is the whole change once that lands. Nothing here is
// registered with the registry.
#pragma once

#include "framework/Elements.h"

#include <cstdint>

namespace script_interim {

// ---- tools ----

class TTool : public TOwnerEntity {
    LHP_CLASS(TTool, TOwnerEntity)
public:
    static constexpr uint32_t st_FOCUSED = 1u << 0;

    uint32_t FStatus = 0;
    TElement* FInPut = nullptr;   // not owned
    TElement* FOutput = nullptr;  // not owned

    TElement* GetInput() { return FInPut; }
    virtual void SetInput(TElement* aElement) { FInPut = aElement; }
    TElement* GetOutput() { return FOutput; }
    virtual void SetOutput(TElement* aElement) { FOutput = aElement; }
    // Runs the tool; the base step marks it running.
    virtual void DoIt() { FStatus |= st_FOCUSED; }
};

// The sub-tool list of a technology; its one owner is the technology.
class TTools : public TEnvelopeEntity {
    LHP_CLASS(TTools, TEnvelopeEntity)
};

class TTechnology : public TTool {
    LHP_CLASS(TTechnology, TTool)
public:
    TTools* FTools = nullptr;  // created on first use, an element of the technology

    TTools* GetTools();
    bool GetNoTools();
    virtual TTool* AddTool(TTool* aTool);
    virtual void FreeTool(TTool* aTool);
};

}  // namespace script_interim

using script_interim::TTechnology;
using script_interim::TTool;
using script_interim::TTools;
