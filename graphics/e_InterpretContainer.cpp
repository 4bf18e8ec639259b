// Map layers and the layer container.
#include "graphics/e_InterpretContainer.h"

#include "framework/E_Class.h"

// Colour, symbol and both use switches are written through setters so that loading or editing them
// also reaches the renderer. The renderer itself is not stored. InterpretName is stored, and
// writing it builds the renderer from the class name.
void TInterpretLayer::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Path", TypeInfos::String).Field<&TInterpretLayer::FPath>();
    p.AddClass<TInterpret>("Interpret").Read<&TInterpretLayer::GetInterpret>().Write<&TInterpretLayer::SetInterpret>().NotStored();
    p.Add("SwitchedOff", TypeInfos::Boolean).Field<&TInterpretLayer::FSwitchedOff>();
    p.Add("MinScaleNumber", TypeInfos::Double).Field<&TInterpretLayer::FMinScaleNumber>();
    p.Add("MaxScaleNumber", TypeInfos::Double).Field<&TInterpretLayer::FMaxScaleNumber>();
    p.Add("LayerType", TypeInfos::String).Field<&TInterpretLayer::FLayerType>();
    // AsText is read from the field but written through the virtual SetAsText, so descendants can
    // react to the change.
    p.Add("AsText", TypeInfos::Boolean).Read<&TInterpretLayer::FAsText>().Write<&TInterpretLayer::SetAsText>();
    p.Add("UseColor", TypeInfos::Boolean).Read<&TInterpretLayer::FUseColor>().Write<&TInterpretLayer::SetUseColor>();
    p.Add("UseSymbol", TypeInfos::Boolean).Read<&TInterpretLayer::FUseSymbol>().Write<&TInterpretLayer::SetUseSymbol>();
    p.Add("Color", TypeInfos::Integer).Read<&TInterpretLayer::FColor>().Write<&TInterpretLayer::SetColor>();
    p.Add("Symbol", TypeInfos::Integer).Read<&TInterpretLayer::FSymbol>().Write<&TInterpretLayer::SetSymbol>();
    p.Add("Transparency", TypeInfos::Integer).Field<&TInterpretLayer::FTransparency>();
    p.Add("VirtualScale", TypeInfos::Double).Field<&TInterpretLayer::FVirtualScale>();
    p.Add("BackVirtualScale", TypeInfos::Double).Field<&TInterpretLayer::FBackVirtualScale>().NotStored();
    p.Add("LayerClassName", TypeInfos::String)
        .Read<&TInterpretLayer::GetLayerClassName>()
        .Write<&TInterpretLayer::SetLayerClassName>();
    p.Add("InterpretName", TypeInfos::String)
        .Read<&TInterpretLayer::GetInterpretName>()
        .Write<&TInterpretLayer::SetInterpretName>();
}

LHP_IMPLEMENT_CLASS(TInterpretLayer, TRectEntity, "e_InterpretContainer", &TInterpretLayer::DeclareProperties)

void TInterpretLayer::Destroy()
{
    // The layer owns its renderer outside its element list, so the renderer is freed here before
    // the inherited teardown.
    FreeAndNil(FInterpret);
    inherited::Destroy();
}

void TInterpretLayer::PushInt(const char* aName, int32_t aValue)
{
    const QString name = QString::fromLatin1(aName);
    // The setting is skipped silently when there is no renderer or the renderer has no property of
    // that name.
    if (FInterpret && FInterpret->HasPropertyByName(name))
        FInterpret->SetPropertyIntByName(name, aValue);
}

void TInterpretLayer::PushBool(const char* aName, bool aValue)
{
    const QString name = QString::fromLatin1(aName);
    if (FInterpret && FInterpret->HasPropertyByName(name))
        FInterpret->SetPropertyBooleanByName(name, aValue);
}

void TInterpretLayer::SetInterpret(TInterpret* aInterpret)
{
    // The same-pointer check matters: without it, FreeAndNil would free the incoming renderer and
    // then keep a dangling pointer to it.
    if (aInterpret == FInterpret)
        return;
    // The old renderer is freed before the new one is taken, and passing null simply frees the
    // current one.
    FreeAndNil(FInterpret);
    FInterpret = aInterpret;
    if (!FInterpret)
        return;
    // The cached layer values are pushed so that a renderer swapped in picks up the layer's
    // current colour, symbol and switches.
    PushInt("COLOR", FColor);
    PushInt("SYMBOL", FSymbol);
    PushBool("USECOLOR", FUseColor);
    PushBool("USESYMBOL", FUseSymbol);
}

void TInterpretLayer::SetColor(int32_t aValue)
{
    // The field is set before pushing, so the value is kept even without a renderer and is pushed
    // when one arrives.
    FColor = aValue;
    PushInt("COLOR", aValue);
}

void TInterpretLayer::SetSymbol(int32_t aValue)
{
    FSymbol = aValue;
    PushInt("SYMBOL", aValue);
}

void TInterpretLayer::SetUseColor(bool aValue)
{
    FUseColor = aValue;
    PushBool("USECOLOR", aValue);
}

void TInterpretLayer::SetUseSymbol(bool aValue)
{
    FUseSymbol = aValue;
    PushBool("USESYMBOL", aValue);
}

QString TInterpretLayer::GetLayerClassName()
{
    // Returns an empty string when no layer class is set.
    return FLayerClass ? FLayerClass->ClassName() : QString();
}

void TInterpretLayer::SetLayerClassName(const QString& aName)
{
    FLayerClass = GetKruvoClass(aName);
}

QString TInterpretLayer::GetInterpretName()
{
    return FInterpret ? FInterpret->ClassName() : QString();
}

void TInterpretLayer::SetInterpretName(const QString& aName)
{
    // A case-insensitive match keeps the current renderer and its settings, so "tinterpret" on a
    // TInterpret renderer does nothing.
    if (FInterpret && FInterpret->ClassName().compare(aName, Qt::CaseInsensitive) == 0)
        return;
    TInterpret* made = nullptr;
    // Only classes inheriting from TInterpret are created. An unknown or unsuitable name leaves
    // made null, and SetInterpret(nullptr) then frees the current renderer.
    if (const TClass* cls = GetKruvoClass(aName); cls && cls->InheritsFrom(TInterpret::StaticClass())) {
        TObject* object = cls->Create();
        made = dynamic_cast<TInterpret*>(object);
        if (!made)
            FreeObject(object);
    }
    SetInterpret(made);
}

LHP_IMPLEMENT_CLASS(TInterpretContainer, TRectEntity, "e_InterpretContainer", nullptr)

void TInterpretContainer::AddElement(TElement* aElement)
{
    inherited::AddElement(aElement);
    // Only rectangle entities widen the container's rectangle; other elements are added without
    // changing it.
    if (dynamic_cast<TRectEntity*>(aElement))
        UpdateRect(aElement);
}
