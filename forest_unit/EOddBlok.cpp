// The map-block element and its set.
#include "forest_unit/EOddBlok.h"

#include "framework/E_Class.h"
#include "framework/TextRoutines.h"

// Registers the six stored fields under the names the element's file uses; the compartment is an
// integer, while the three designation parts and both folder fields are plain strings.
void TOddDilPorSkABlokMapy::DeclareProperties(PropertyTableBuilder& p)
{
    using B = TOddDilPorSkABlokMapy;
    p.Add("SOdd", TypeInfos::Integer).Field<&B::FSOdd>();
    p.Add("SDil", TypeInfos::String).Field<&B::FSDil>();
    p.Add("SPor", TypeInfos::String).Field<&B::FSPor>();
    p.Add("SPsk", TypeInfos::String).Field<&B::FSPsk>();
    p.Add("SDirTopolu", TypeInfos::String).Field<&B::FSDirTopolu>();
    p.Add("SDirKruu", TypeInfos::String).Field<&B::FSDirKruu>();
}

LHP_IMPLEMENT_CLASS(TOddDilPorSkABlokMapy, TObecnyLesniPrvek, "EOddBlok",
                    &TOddDilPorSkABlokMapy::DeclareProperties)
LHP_IMPLEMENT_CLASS(TOddDilPorSkABlokMapyMN, TLesniMnozina, "EOddBlok", nullptr)

QString JmenoOddDilPorSkABlokMapy(int32_t odd, const QString& dil, const QString& por, const QString& psk)
{
    // Example: odd 7, dil "A", por "1" and psk "a" give "OddSkBlMap 0007A1a". A whole-compartment
    // element with "*" in all three parts ends in "***".
    return QStringLiteral("OddSkBlMap ") + DoplnZleva(QString::number(odd), 4, QLatin1Char('0')) + dil + por + psk;
}

QString TOddDilPorSkABlokMapy::JmenoDleOznaceni() const
{
    return JmenoOddDilPorSkABlokMapy(FSOdd, FSDil, FSPor, FSPsk);
}

// The set's prefix "OddSkBlMap" is the same text that opens every element name built above.
TOddDilPorSkABlokMapyMN::TOddDilPorSkABlokMapyMN()
    : TLesniMnozina(TOddDilPorSkABlokMapy::StaticClass(), QStringLiteral("OddSkBlMap"))
{
}

void RegisterOddBlokClasses()
{
    // Both the element class and its set class are registered, so a set read from a file can make
    // its element rows.
    RegisterKruvoClass(TOddDilPorSkABlokMapy::StaticClass());
    RegisterKruvoClass(TOddDilPorSkABlokMapyMN::StaticClass());
}
