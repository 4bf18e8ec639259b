/*
 * Builds the published-property tables of the sample classes. Each DeclareProperties adds one
 * entry per property to the builder and binds it to a field, or to getter and setter members.
 * LHP_IMPLEMENT_CLASS then ties that function to the class, its ancestor and the group name
 * "SampleClasses". TPotomek's function changes an entry declared by TVzorek, and the classes
 * without properties pass nullptr.
 */
#include "tests/framework/SampleClasses.h"

void TCizi::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Hodnota", TypeInfos::Integer).Field<&TCizi::FHodnota>();
}
LHP_IMPLEMENT_CLASS(TCizi, TObject, "SampleClasses", &TCizi::DeclareProperties)

void TVzorek::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Cele", TypeInfos::Integer).Field<&TVzorek::FCele>();
    p.Add("Bajt", TypeInfos::Byte).Field<&TVzorek::FBajt>();
    // Default(0) gives the value counted as the default, which matches the field's initial false.
    p.Add("Pravda", TypeInfos::Boolean).Field<&TVzorek::FPravda>().Default(0);
    p.Add("Barva", TypeInfo_TBarva).Field<&TVzorek::FBarva>();
    p.Add("Barvy", TypeInfo_TBarvy).Field<&TVzorek::FBarvy>();
    p.Add("Cislo", TypeInfos::Double).Field<&TVzorek::FCislo>();
    p.Add("Datum", TypeInfos::TDateTime).Field<&TVzorek::FDatum>();
    p.Add("Text", TypeInfos::String).Field<&TVzorek::FText>();
    p.Add("Znak", TypeInfos::Char).Field<&TVzorek::FZnak>();
    p.Add("AnsiZnak", TypeInfos::AnsiChar).Field<&TVzorek::FAnsiZnak>();
    p.Add("Velke", TypeInfos::Int64).Field<&TVzorek::FVelke>();
    p.AddClass<TElement>("Odkaz").Field<&TVzorek::FOdkaz>();
    // NotStored keeps Cizi readable and writable but out of saved forms; its class, TCizi, is not
    // an element.
    p.AddClass<TCizi>("Cizi").Field<&TVzorek::FCizi>().NotStored();
    p.Add("JenCteni", TypeInfos::Integer).Read<&TVzorek::GetJenCteni>();
    p.Add("JenZapis", TypeInfos::Integer).Write<&TVzorek::SetJenZapis>();
    // Stored only while FUlozit is true; since FUlozit starts false, Ulozene is not stored by
    // default.
    p.Add("Ulozene", TypeInfos::Integer).Field<&TVzorek::FUlozene>().StoredWhen<&TVzorek::FUlozit>();
    // Index(1) is passed as the first argument to GetPole and SetPole, so Pole1 reads and writes
    // FPole[1].
    p.Add("Pole1", TypeInfos::Integer).Read<&TVzorek::GetPole>().Write<&TVzorek::SetPole>().Index(1);
}
LHP_IMPLEMENT_CLASS(TVzorek, TOwnerEntity, "SampleClasses", &TVzorek::DeclareProperties)

void TPotomek::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("Nova", TypeInfos::Integer).Field<&TPotomek::FNova>();
    // Redeclare changes the inherited Cele entry instead of adding a second one: it stays bound to
    // FCele but is no longer stored and gets default 5.
    p.Redeclare("Cele").NotStored().Default(5);
}
LHP_IMPLEMENT_CLASS(TPotomek, TVzorek, "SampleClasses", &TPotomek::DeclareProperties)

void TSCizim::DeclareProperties(PropertyTableBuilder& p)
{
    p.AddClass<TCizi>("Cizi").Field<&TSCizim::FCizi>();
}
LHP_IMPLEMENT_CLASS(TSCizim, TOwnerEntity, "SampleClasses", &TSCizim::DeclareProperties)

LHP_IMPLEMENT_CLASS(TA, TOwnerEntity, "SampleClasses", nullptr)
LHP_IMPLEMENT_CLASS(TB, TOwnerEntity, "SampleClasses", nullptr)
LHP_IMPLEMENT_CLASS(TC, TOwnerEntity, "SampleClasses", nullptr)
