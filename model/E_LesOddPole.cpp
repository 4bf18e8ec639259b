// The small classes of the plan model: the row table of a composite element
// and its rows, the rows of multi-valued numbers, and the raw description
// record of the old fixed-position data sets.
#include "model/E_LesOdd.h"

#include "framework/NumberRoutines.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"

#include <algorithm>

namespace {

// Unit name that every LHP_IMPLEMENT_CLASS in this file registers its class under.
constexpr const char* kJednotka = "E_LesOdd";

// Renames a multi-valued row after its value when a set holds it.
void PojmenujPodleHodnoty(TObecnyLesniPrvek* radek, int32_t hodnota)
{
    // Only a row owned by a set is renamed, to the set's prefix, a space and the value; for
    // example, prefix "P" and value 12 give "P 12". A row outside any set keeps its name.
    if (TLesniMnozina* m = radek->OwnerLesniMnozina())
        radek->SetName(m->FPredponaName + QLatin1Char(' ') + QString::number(hodnota));
}

}  // namespace

// ---- row table ----

LHP_IMPLEMENT_CLASS(TFPole, TOwnerEntity, kJednotka, nullptr)

TFPole::TFPole()
{
    // The table is filled with all kPocetRadku rows when it is built, so Radek can index them
    // directly.
    for (int32_t i = 0; i < kPocetRadku; ++i)
        AddElement(new TRadekPole);
}

TRadekPole* TFPole::Radek(int32_t n)
{
    // Radek is 1-based: Radek(1) returns element 0. The caller keeps n within 1..kPocetRadku.
    return static_cast<TRadekPole*>(Elements().Get(n - 1));
}

void TRadekPole::DeclareProperties(PropertyTableBuilder& p)
{
    using R = TRadekPole;
    // Klasifikator is written through its setter, so a value set by property name is also cut to
    // length. The other two properties go straight to their fields.
    p.Add("Klasifikator", TypeInfos::AnsiString).Read<&R::GetKlasifikator>().Write<&R::SetKlasifikator>();
    p.Add("ProPlocha", TypeInfos::Double).Field<&R::FProPlocha>();
    p.Add("Soucet", TypeInfos::Integer).Field<&R::FSoucet>();
}

LHP_IMPLEMENT_CLASS(TRadekPole, TElement, kJednotka, &TRadekPole::DeclareProperties)

void TRadekPole::SetKlasifikator(const QString& v)
{
    // Text that is too long is not rejected. After a warning it is cut to its first
    // kDelkaKlasifikatoru characters.
    if (v.size() > kDelkaKlasifikatoru) {
        lhp::UI().ShowMessage(QStringLiteral("Pozor uřezávám Klasifikátor"));
        FKlasifikator = v.left(kDelkaKlasifikatoru);
    } else {
        FKlasifikator = v;
    }
}

// ---- multi-valued rows ----

void TNasobny_LongInt::DeclareProperties(PropertyTableBuilder& p)
{
    using N = TNasobny_LongInt;
    p.Add("CISLO_LongInt", TypeInfos::Integer).Read<&N::GetCISLO_LongInt>().Write<&N::SetCISLO_LongInt>();
}

LHP_IMPLEMENT_CLASS(TNasobny_LongInt, TObecnyLesniPrvek, kJednotka, &TNasobny_LongInt::DeclareProperties)

void TNasobny_LongInt::SetCISLO_LongInt(int32_t v)
{
    // The row is renamed from the new value v before the value is stored.
    PojmenujPodleHodnoty(this, v);
    FCISLO_LongInt = v;
}

void TNasobny_Vlastnik::DeclareProperties(PropertyTableBuilder& p)
{
    using N = TNasobny_Vlastnik;
    p.Add("CISLO_TEL", TypeInfos::Integer).Read<&N::GetCISLO_TEL>().Write<&N::SetCISLO_TEL>();
}

LHP_IMPLEMENT_CLASS(TNasobny_Vlastnik, TObecnyLesniPrvek, kJednotka, &TNasobny_Vlastnik::DeclareProperties)

void TNasobny_Vlastnik::SetCISLO_TEL(int32_t v)
{
    PojmenujPodleHodnoty(this, v);
    FCISLO_TEL = v;
}

// ---- description record ----

QString TPopisText::Radek(int i) const
{
    // Each line takes kDelkaRadku + 1 bytes: a length byte, then up to kDelkaRadku bytes of text.
    // Line i starts at byte i * (kDelkaRadku + 1).
    const auto* zacatek = bajty.data() + i * (kDelkaRadku + 1);
    // The length byte is capped at kDelkaRadku, so a larger stored length cannot read into the
    // next line's slot.
    const int delka = std::min<int>(zacatek[0], kDelkaRadku);
    return lhp::Decode(QByteArray(reinterpret_cast<const char*>(zacatek + 1), delka),
                       lhp::Codepage::Windows1250);
}

void TPopisText::NastavRadek(int i, const QString& text)
{
    // The text is encoded as Windows-1250 and cut to kDelkaRadku bytes, so its length always fits
    // the slot and the length byte.
    const QByteArray b = lhp::Encode(text, lhp::Codepage::Windows1250).left(kDelkaRadku);
    auto* zacatek = bajty.data() + i * (kDelkaRadku + 1);
    // The whole slot, length byte included, is zeroed first, so shorter text leaves no bytes of
    // the previous line behind.
    std::fill(zacatek, zacatek + kDelkaRadku + 1, uint8_t{0});
    zacatek[0] = static_cast<uint8_t>(b.size());
    std::copy(b.begin(), b.end(), zacatek + 1);
}

void TOwPopisText::DeclareProperties(PropertyTableBuilder& p)
{
    // Both properties are read-only and not stored. They are recomputed from the first description
    // line on each read.
    p.Add("ODD", TypeInfos::Integer).Read<&TOwPopisText::GetODD>().NotStored();
    p.Add("PORDIL", TypeInfos::String).Read<&TOwPopisText::GetPORDIL>().NotStored();
}

LHP_IMPLEMENT_CLASS(TOwPopisText, TOwnerEntity, kJednotka, &TOwPopisText::DeclareProperties)

int32_t TOwPopisText::GetODD()
{
    return TextNaCislo(SPopis.Radek(0).mid(8, 3));
}

QString TOwPopisText::GetPORDIL()
{
    return SPopis.Radek(0).mid(11, 1);
}
