/*
 * Declares the property tables of the sample forest element classes, registers each class, and
 * provides a helper that builds rows for the tests. Each class's DeclareProperties is passed to
 * its LHP_IMPLEMENT_CLASS entry. RegisterForestSampleClasses hands all five classes to
 * RegisterKruvoClass. PridejRadek names a new row before adding it, so the set sees its key.
 */
#include "tests/forest_base/ForestSamples.h"

#include "framework/E_Class.h"
#include "framework/TextRoutines.h"
#include "platform/Exception.h"

void TRadekTest::DeclareProperties(PropertyTableBuilder& p)
{
    // KOD, CISLO and TEXT are the number, floating and text properties that the searches, sums and
    // sorts read by name.
    p.Add("KOD", TypeInfos::Integer).Field<&TRadekTest::KOD>();
    p.Add("TEXT", TypeInfos::String).Field<&TRadekTest::TEXT>();
    p.Add("CISLO", TypeInfos::Double).Field<&TRadekTest::CISLO>();
    p.Add("PSK", TypeInfos::String).Field<&TRadekTest::PSK>();
    p.Add("PSK_XML", TypeInfos::String).Field<&TRadekTest::PSK_XML>();
}

LHP_IMPLEMENT_CLASS(TRadekTest, TObecnyLesniPrvek, "Test", &TRadekTest::DeclareProperties)

void TRadekTest::SetPropertyStringByName(const QString& AName, const QString& aValue)
{
    // The name match ignores case, so "kod" is checked too. Only a KOD value that JeCislo rejects
    // throws; every other name and value goes to the base class.
    if (AName.compare(QLatin1String("KOD"), Qt::CaseInsensitive) == 0 && !JeCislo(aValue))
        throw EConvertError(QStringLiteral("not a code"));
    inherited::SetPropertyStringByName(AName, aValue);
}
LHP_IMPLEMENT_CLASS(TRadekTestMN, TLesniMnozina, "Test", nullptr)

void TLHC::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("LHC_KOD", TypeInfos::Integer).Field<&TLHC::LHC_KOD>();
}

LHP_IMPLEMENT_CLASS(TLHC, TObecnyLesniPrvek, "Test", &TLHC::DeclareProperties)

void TOznacenyRadek::DeclareProperties(PropertyTableBuilder& p)
{
    // Read only and NotStored: the value comes from the getter alone, and nothing can write it
    // back.
    p.Add("CeleOznaceni", TypeInfos::String).Read<&TOznacenyRadek::GetCeleOznaceni>().NotStored();
}

LHP_IMPLEMENT_CLASS(TOznacenyRadek, TRadekTest, "Test", &TOznacenyRadek::DeclareProperties)

void TVadnyRadek::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("VADA", TypeInfos::String).Read<&TVadnyRadek::GetVada>().Write<&TVadnyRadek::SetVada>();
}

QString TVadnyRadek::GetVada()
{
    // Fails only while the static flag vadny is set, so one flag makes every TVadnyRadek fail
    // whenever VADA is read.
    if (vadny)
        throw EInOutError(QStringLiteral("vada"));
    return QString();
}

LHP_IMPLEMENT_CLASS(TVadnyRadek, TRadekTest, "Test", &TVadnyRadek::DeclareProperties)

void RegisterForestSampleClasses()
{
    // Every sample class must be registered before an object file that holds it can be loaded.
    for (const TClass* c : {TRadekTest::StaticClass(), TRadekTestMN::StaticClass(), TLHC::StaticClass(),
                            TOznacenyRadek::StaticClass(), TVadnyRadek::StaticClass()})
        RegisterKruvoClass(c);
}

TRadekTest* PridejRadek(TLesniMnozina* set, const QString& key, int32_t kod, const QString& text,
                        double cislo)
{
    auto* r = new TRadekTest;
    r->SetName(key);
    r->KOD = kod;
    r->TEXT = text;
    r->CISLO = cislo;
    // The name is set before AddElement because the set prefixes the key when the row is added:
    // key "12" becomes "ODD 12".
    set->AddElement(r);
    return r;
}
