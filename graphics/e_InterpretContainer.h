// Map layers and the container that groups them.
//
// Invariants:
// - A layer owns its renderer privately, not as one of its elements, so that
//   a walk into the layer never meets the renderer.
// - The layer's colour, symbol and both use switches are pushed into its
//   renderer by property name ("COLOR", "SYMBOL", "USECOLOR", "USESYMBOL")
//   whenever one of them or the renderer is written; a renderer without such
//   a property simply does not take that setting.
// - Transparency is in per cent: 100 hides the layer. The scale limits are
//   scale numbers, 0 meaning no limit.
#pragma once

#include "graphics/G_elems.h"
#include "graphics/i_Basic.h"

class TInterpretLayer : public TRectEntity {
    LHP_CLASS(TInterpretLayer, TRectEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FPath;
    TInterpret* FInterpret = nullptr;  // owned
    bool FSwitchedOff = false;
    const TClass* FLayerClass = nullptr;
    double FMinScaleNumber = 0;
    double FMaxScaleNumber = 0;
    QString FLayerType;
    bool FAsText = false;
    bool FUseColor = false;
    bool FUseSymbol = false;
    int32_t FColor = 0;
    int32_t FSymbol = 0;
    int32_t FTransparency = 0;
    double FVirtualScale = 0;
    double FBackVirtualScale = 0;

    TInterpret* GetInterpret() { return FInterpret; }
    virtual void SetInterpret(TInterpret* aInterpret);
    virtual void SetAsText(bool aValue) { FAsText = aValue; }
    // Does nothing.
    void SetLayerInterpretForType() {}

    void SetColor(int32_t aValue);
    void SetSymbol(int32_t aValue);
    void SetUseColor(bool aValue);
    void SetUseSymbol(bool aValue);
    QString GetLayerClassName();
    void SetLayerClassName(const QString& aName);
    QString GetInterpretName();
    void SetInterpretName(const QString& aName);

    void Destroy() override;

private:
    void PushInt(const char* aName, int32_t aValue);
    void PushBool(const char* aName, bool aValue);
};

// Holds layers and other rectangle entities; its rectangle grows with each.
class TInterpretContainer : public TRectEntity {
    LHP_CLASS(TInterpretContainer, TRectEntity)
public:
    void AddElement(TElement* aElement) override;
};
