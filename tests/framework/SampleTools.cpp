#include "tests/framework/SampleTools.h"

void TPevnyVystup::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TElement>("Cil").Field<&TPevnyVystup::FCil>();
    p.Add("Cislo", TypeInfos::Integer).Field<&TPevnyVystup::FCislo>();
    p.Add("Popis", TypeInfos::String).Field<&TPevnyVystup::FPopis>();
}

LHP_IMPLEMENT_CLASS(TPevnyVystup, TTool, "SampleTools", &TPevnyVystup::DeclareProperties)
LHP_IMPLEMENT_CLASS(TPrvniPrvek, TTool, "SampleTools", nullptr)
LHP_IMPLEMENT_CLASS(TZapisovac, TTool, "SampleTools", nullptr)

void TPevnyVystup::DoIt()
{
    inherited::DoIt();
    SetOutput(FCil);
}

void TPrvniPrvek::DoIt()
{
    inherited::DoIt();
    auto* entity = dynamic_cast<TEntity*>(FInPut);
    SetOutput(entity && !entity->NoElements() ? entity->Get(0) : nullptr);
}

void TZapisovac::DoIt()
{
    inherited::DoIt();
    FVidene << (FInPut ? FInPut->GetName() : QStringLiteral("-"));
    SetOutput(FInPut);
}

void RegisterSampleTools()
{
    if (GetKruvoClass(QStringLiteral("TPevnyVystup")))
        return;
    RegisterKruvoClass(TPevnyVystup::StaticClass());
    RegisterKruvoClass(TPrvniPrvek::StaticClass());
    RegisterKruvoClass(TZapisovac::StaticClass());
}
