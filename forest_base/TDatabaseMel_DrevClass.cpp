/*
 * Builds two derived, read-only, unstored text properties from the current record of the species
 * table. Each getter first has the base class open the dataset and answers empty when that fails.
 * Fields are read through Pole, so a column missing from the table reads as empty instead of
 * raising.
 */
#include "forest_base/TDatabaseMel_DrevClass.h"

#include "framework/KruvoUtils.h"
#include "platform/OdbcDatabase.h"  // the base class's connection, destroyed here too

void TDatabaseMel_DrevClass::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("DR_ZKR", TypeInfos::String).Read<&TDatabaseMel_DrevClass::GetDR_ZKR>().NotStored();
    p.Add("LT_SLT", TypeInfos::String).Read<&TDatabaseMel_DrevClass::GetLT_SLT>().NotStored();
}

LHP_IMPLEMENT_CLASS(TDatabaseMel_DrevClass, TDatabaseClass, "LesCiselTBiVCL",
                    &TDatabaseMel_DrevClass::DeclareProperties)

TDatabaseMel_DrevClass::TDatabaseMel_DrevClass() = default;

// Adds nothing to the base's teardown.
void TDatabaseMel_DrevClass::Destroy()
{
    inherited::Destroy();
}

namespace {

// A field of the current record as text; a missing field reads as empty.
QString Pole(lhp::Dataset* ds, const QString& jmeno)
{
    lhp::Field* f = ds->FindField(jmeno);
    return f ? f->AsString() : QString();
}

}  // namespace

QString TDatabaseMel_DrevClass::GetDR_ZKR()
{
    if (!OpenDataSet())
        return QString();
    lhp::Dataset* ds = DataSet();
    QString s = Pole(ds, QStringLiteral("Mel_DR1"));
    // Mel_DR1 is taken as it is; each later column joins only when its trimmed text is not empty,
    // and the untrimmed text is joined.
    for (int k = 2; k <= 10; ++k) {
        const QString v = Pole(ds, QStringLiteral("Mel_DR%1").arg(k));
        if (!TrimText(v).isEmpty())
            s += QLatin1Char('&') + v;
    }
    return s;
}

QString TDatabaseMel_DrevClass::GetLT_SLT()
{
    if (!OpenDataSet())
        return QString();
    QString s = TrimText(Pole(DataSet(), QStringLiteral("LT")));
    // The last character is dropped whatever it is, so an LT without the closing comma loses its
    // final real character.
    s.chop(1);
    s = TrimText(s);
    while (s.contains(QLatin1String("  ")))
        s.replace(QLatin1String("  "), QLatin1String(" "));
    s.replace(QLatin1Char(' '), QLatin1Char('&'));
    return s;
}
