/*
 * Declares the test record's property table, answers unpublished names from a map, and provides
 * two helpers. Parse runs a TExpressionCreator on an expression with optional variables and
 * returns the operator tree it built. Evaluate owns that tree, feeds it one record as parameter 0,
 * runs it, and copies a typed output into a Hodnota. Only after the text is copied does it call
 * CleanData.
 */
#include "tests/script/TestRecord.h"

// Each Add binds a published name and type to one member. "Rodic" is added through AddClass as a
// TElement reference.
void TTestZaznam::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Cislo", TypeInfos::Integer).Field<&TTestZaznam::FCislo>();
    p.Add("Bajt", TypeInfos::Byte).Field<&TTestZaznam::FBajt>();
    p.Add("Platny", TypeInfos::Boolean).Field<&TTestZaznam::FPlatny>();
    p.Add("Druh", TypeInfo_TDruhPorostu).Field<&TTestZaznam::FDruh>();
    p.Add("Plocha", TypeInfos::Double).Field<&TTestZaznam::FPlocha>();
    p.Add("Nazev", TypeInfos::String).Field<&TTestZaznam::FNazev>();
    p.Add("Znak", TypeInfos::Char).Field<&TTestZaznam::FZnak>();
    p.Add("Velke", TypeInfos::Int64).Field<&TTestZaznam::FVelke>();
    p.AddClass<TElement>("Rodic").Field<&TTestZaznam::FRodic>();
    p.Add("OdkazText", TypeInfos::String).Field<&TTestZaznam::FOdkazText>();
}
// Both classes register under the name "TestRecord". Only the base passes a property declaration;
// the descendant passes nullptr.
LHP_IMPLEMENT_CLASS(TTestZaznam, TOwnerEntity, "TestRecord", &TTestZaznam::DeclareProperties)
LHP_IMPLEMENT_CLASS(TTestPotomek, TTestZaznam, "TestRecord", nullptr)

QString TTestZaznam::GetPropertyStringByName(const QString& AName)
{
    // Published names use the normal lookup. Any other name is looked up upper-cased in FOdpovedi,
    // and an unknown name yields an empty QString.
    if (HasPropertyByName(AName))
        return inherited::GetPropertyStringByName(AName);
    return FOdpovedi.value(AName.toUpper());
}

TOperator* Parse(const QString& expression, TEntity* vars)
{
    // The creator is freed when Parse returns. The tree it produced is handed to the caller, and
    // Evaluate takes it into an Owned.
    Owned<TExpressionCreator> creator(new TExpressionCreator());
    creator->SetCommand(expression);
    creator->SetVars(vars);
    creator->DoIt();
    return static_cast<TOperator*>(creator->GetOutput());
}

Hodnota Evaluate(const QString& expression, TElement* record, TEntity* vars)
{
    Owned<TOperator> root(Parse(expression, vars));
    // The record is set as parameter 0 before DoIt. A null record is passed as it is.
    root->SetParamItem(0, static_cast<TObject*>(record));
    root->DoIt();
    Hodnota h;
    TElement* out = root->GetOutput();
    // Only an output that inherits TTypeElement gives a value. A null or other output leaves h.ma
    // false and h.text empty.
    if (out && out->InheritsFrom(TTypeElement::StaticClass())) {
        auto* v = static_cast<TTypeElement*>(out);
        h.ma = true;
        h.typ = v->GetTyp();
        // Floats use 'g' with 15 significant digits: 0.1 gives "0.1" and 1e20 gives "1e+20". Other
        // types use their own text.
        h.text = h.typ == _Float ? QString::number(v->GetAsFloat(), 'g', 15) : v->GetAsString();
    }
    // The value is already copied into h, so clearing the tree's data cannot change the result.
    root->CleanData();
    return h;
}
