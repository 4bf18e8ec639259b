// What every summary set shares: the switch, finding a row by key, the
// padding of key parts, and the writing of a set into its table.
#include "forest_unit/LesVypoc.h"

#include "forest_unit/TLesniCelek.h"
#include "framework/SystemRoutines.h"
#include "platform/Dataset.h"
#include "platform/KeyViolation.h"
#include "platform/UserInteraction.h"

void ZobrazPostupSouhrnu(TPrijemceRadku* infoedit, const QString& text)
{
    // The info line is optional, but the general progress display is called in every case.
    if (infoedit)
        infoedit->ZobrazRadek(text);
    ZobrazPostup(text, nullptr);
}

QString DoplnZleva(const QString& text, QChar znak, int sirka)
{
    // Example: DoplnZleva("7", '0', 4) gives "0007", and DoplnZprava("A", '-', 3) gives "A--". A
    // text already at the width or longer is returned unchanged, never cut.
    return text.size() >= sirka ? text : QString(sirka - text.size(), znak) + text;
}

QString DoplnZprava(const QString& text, QChar znak, int sirka)
{
    return text.size() >= sirka ? text : text + QString(sirka - text.size(), znak);
}

void TSouhrnnaMnozina::DeclareProperties(PropertyTableBuilder& p)
{
    using M = TSouhrnnaMnozina;
    // The switch is not written with the set's stored properties, so it holds only what a caller
    // set through the setter.
    p.Add("ProvadetVypocet", TypeInfos::Boolean)
        .Read<&M::GetProvadetVypocet>()
        .Write<&M::SetProvadetVypocet>()
        .NotStored();
}

LHP_IMPLEMENT_CLASS(TSouhrnnaMnozina, TLesniMnozina, "LesVypoc", &TSouhrnnaMnozina::DeclareProperties)

TSouhrnnaMnozina::TSouhrnnaMnozina(const TClass* tridaRadku, const QString& predpona)
    : TLesniMnozina(tridaRadku, predpona)
{
}

TElement* TSouhrnnaMnozina::RadekProKlic(const QString& klic)
{
    // SetNovyNeboAktualniPrvek leaves the found or appended row as the current element, which is
    // why the next line reads it back.
    SetNovyNeboAktualniPrvek(klic);
    return GetAktualniPrvek();
}

void TSouhrnnaMnozina::PripoctiOddeleni(TPrijemceRadku* infoedit)
{
    // Nothing is added while the switch is off or no compartment has been handed in.
    if (!FProvadetVypocet || !inputOddeleni)
        return;
    Pripocti(*inputOddeleni, infoedit);
}

QString TSouhrnnaMnozina::TextZaznamu(TElement* radek) { return radek->GetName(); }

void TSouhrnnaMnozina::DoTabulky(lhp::Dataset& Tb, TPrijemceRadku* infoedit)
{
    if (!FProvadetVypocet || !MaTabulku())
        return;
    const QString jmeno = JmenoZapisovace();
    ZobrazPostupSouhrnu(infoedit, QStringLiteral("Tvořím ") + jmeno + QStringLiteral(" "));
    const std::vector<TPoleSouhrnu> pole = PoleTabulky();
    // The table stays exclusive while its fields are redefined, it is created and its first index
    // is added. It is then reopened shared for the records.
    Tb.SetExclusive(true);
    lhp::FieldDefs& definice = Tb.GetFieldDefs();
    // Clearing the definitions first keeps fields of an earlier table written through the same
    // object out of this one.
    definice.Clear();
    for (const TPoleSouhrnu& p : pole)
        definice.Add(QString::fromLatin1(p.jmeno), p.typ, p.delka);
    Tb.CreateTable();
    if (!PoleIndexu().isEmpty() || IndexujeBezIndexu()) {
        ZobrazPostupSouhrnu(infoedit, QStringLiteral("Indexuju ") + jmeno + QStringLiteral(" "));
        if (!PoleIndexu().isEmpty())
            Tb.AddIndex(JmenoIndexu(), PoleIndexu(), lhp::ixPrimary);
    }
    ZobrazPostupSouhrnu(infoedit, QString::fromUtf8("Otvírám ") + jmeno + QStringLiteral(" "));
    Tb.SetExclusive(false);
    Tb.Open();
    PredZapisem();
    for (int32_t i = 0; i < GetCount(); ++i) {
        TElement* radek = Get(i);
        for (const std::vector<QVariant>& hodnoty : Zaznamy(radek)) {
            ZobrazPostupSouhrnu(infoedit, QStringLiteral("Vkládám ") + TextZaznamu(radek));
            Tb.Append();
            // Values pair with fields by position, up to the shorter list. Extra values are
            // dropped, and fields without a value stay empty.
            for (size_t k = 0; k < pole.size() && k < hodnoty.size(); ++k) {
                if (hodnoty[k].isValid())
                    Tb.FieldByName(QString::fromLatin1(pole[k].jmeno)).SetValue(hodnoty[k]);
            }
            // Each record is posted here, so that a refused one is told
            // apart from the others and skipped alone.
            try {
                Tb.Post();
            } catch (const EKeyViolation& e) {
                // Cancel drops the refused record so the next Append starts from browse state. Any
                // other exception leaves the table open for the caller.
                Tb.Cancel();
                lhp::UI().ShowMessage(QString::fromUtf8("Tabulka %1: záznam %2 nebyl uložen (%3)")
                                          .arg(jmeno, radek->GetName(), e.Message),
                                      lhp::MessageKind::Warning);
            }
        }
    }
    ZobrazPostupSouhrnu(infoedit, QStringLiteral("Pred close ") + jmeno + QStringLiteral(" "));
    Tb.Close();
    // An index added after closing gets no progress text of its own.
    if (!PoleIndexuPoZavreni().isEmpty())
        Tb.AddIndex(JmenoIndexu(), PoleIndexuPoZavreni(), lhp::ixPrimary);
    ZobrazPostupSouhrnu(infoedit, QStringLiteral("Za close ") + jmeno + QStringLiteral(" "));
}
