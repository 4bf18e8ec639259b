// The forestry string list, its reading from an ini section and the index
// rebuild from its "index:" items.
#include "framework/TLesniStringListElement.h"

#include "framework/E_Class.h"
#include "framework/IniFileTool.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "platform/UserInteraction.h"

namespace {

// Only the ASCII letters a to z are raised, by subtracting 32 from their code; every other
// character, accented Czech letters included, stays as it is, so "ano" gives "ANO" but "č" stays
// "č".
QString AsciiUpper(const QString& text)
{
    QString r = text;
    for (QChar& c : r)
        if (c >= QLatin1Char('a') && c <= QLatin1Char('z'))
            c = QChar(c.unicode() - 32);
    return r;
}

// The double quote put around file, section and field names in the user messages below.
const QChar kUvozovka = QLatin1Char('"');

}  // namespace

void TLesniStringListElement::DeclareProperties(PropertyTableBuilder& p)
{
    using L = TLesniStringListElement;
    p.AddClass<TStringListElement>("StringListElement")
        .Read<&L::FStringListElement>()
        .Write<&L::SetStringListElement>();
    p.Add("AktualniPolozka", TypeInfos::String).Field<&L::FAktualniPolozka>();
    p.Add("AktualniJeVSeznamu", TypeInfos::Boolean).Read<&L::GetAktualniJeVSeznamu>();
    p.Add("AktualniJeVSeznamuAMaAno", TypeInfos::Boolean).Read<&L::GetAktualniJeVSeznamuAMaAno>();
}

LHP_IMPLEMENT_CLASS(TLesniStringListElement, TOwnerEntity, "LesniRekurzory",
                    &TLesniStringListElement::DeclareProperties)

void TLesniStringListElement::SetStringListElement(TStringListElement* aList)
{
    // A null list is stored as it is and no child is added; a missing ini section ends up as this
    // null list.
    FStringListElement = aList;
    if (aList)
        AddElement(aList);
}

// A list read from a missing section holds none: such a list has no item.
bool TLesniStringListElement::GetAktualniJeVSeznamu()
{
    // A null list answers false without any lookup; otherwise the answer is whether
    // FindElementName finds an element of that name.
    return FStringListElement && FStringListElement->FindElementName(FAktualniPolozka);
}

bool TLesniStringListElement::GetAktualniJeVSeznamuAMaAno()
{
    // The current item is rewritten in upper case and stays so after this read. The value must be
    // exactly "ANO", so an item with the value "ano" or " ANO" does not count.
    FAktualniPolozka = AsciiUpper(FAktualniPolozka);
    if (!FStringListElement)
        return false;
    for (int32_t i = 0; i < FStringListElement->GetCount(); ++i) {
        TStringElement* e = FStringListElement->GetSElems(i);
        if (e && e->GetUpperName() == FAktualniPolozka && e->GetAsString() == QLatin1String("ANO"))
            return true;
    }
    return false;
}

QString TLesniStringListElement::StringVybranych(const QString& NameDleNehozSeVybira,
                                                 const QString& oddelovac)
{
    QStringList values;
    if (FStringListElement) {
        // Both sides are trimmed and ASCII-upper-cased before comparing, so the wanted name " druh
        // " matches an item named "DRUH "; the values themselves are taken untrimmed.
        const QString wanted = AsciiUpper(TrimText(NameDleNehozSeVybira));
        for (int32_t i = 0; i < FStringListElement->GetCount(); ++i) {
            TStringElement* e = FStringListElement->GetSElems(i);
            if (e && AsciiUpper(TrimText(e->GetName())) == wanted)
                values << e->GetAsString();
        }
    }
    // With no list or no match the result is empty; join puts oddelovac only between values, so
    // "A" and "B" with "," give "A,B".
    return values.join(oddelovac);
}

void NactiSeznamZIni(TLesniStringListElement*& list, const QString& file, const QString& section)
{
    // A new list is made every time, so the caller always receives an object, even when the file
    // is missing; whatever `list` pointed to before is overwritten, not freed.
    list = new TLesniStringListElement;
    Owned<TIniFileTool> tool(new TIniFileTool);
    tool->SetFileName(file);
    tool->FSection = section;
    // The section's key=value entries, as a new list.
    list->SetStringListElement(tool->GetIdentsElement());
    // Only a null list from the tool leads to the message; a list that was returned is kept as it
    // is.
    if (!list->FStringListElement)
        lhp::UI().ShowMessage(QStringLiteral("Chybí soubor ") + kUvozovka + file + kUvozovka
                              + QStringLiteral(" nebo v něm sekce ") + kUvozovka + section + kUvozovka
                              + QLatin1Char('.'));
}

bool VytvorIndexZeSeznamu(lhp::IndexedTable& table, TStringListElement* list, const QString& indexName)
{
    QString fields;
    if (list) {
        for (int32_t i = 0; i < list->GetCount(); ++i) {
            TStringElement* e = list->GetSElems(i);
            // The name, after OdstranMezery and lower-casing, only has to contain "index:"
            // somewhere, and each such item's value is one field name; values "Druh" and "Plocha"
            // build "Druh;Plocha;".
            if (e && OdstranMezery(e->GetName()).toLower().contains(QLatin1String("index:")))
                fields += e->GetAsString() + QLatin1Char(';');
        }
    }
    // Drops the trailing ";", so the example gives "Druh;Plocha"; with no "index:" items the field
    // text stays empty and AddIndex is still tried with it.
    if (!fields.isEmpty())
        fields.chop(1);

    // The table is closed before its indexes change and stays closed when a later step fails.
    table.Close();
    try {
        // A failed delete is passed over, since the index need not exist yet; only std::exception
        // is caught here.
        table.DeleteIndex(indexName);
    } catch (const std::exception&) {
        // No such index yet.
    }
    try {
        // A failure here returns false with the table still closed; the message shows the field
        // text that was tried.
        table.AddIndex(indexName, fields);
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("V tabulce ") + table.TableName()
                              + QStringLiteral(" nelze vytvořit index ") + kUvozovka + fields + kUvozovka);
        return false;
    }
    try {
        // The index is chosen before Open so that the table opens in that order; a failure of
        // either call gives the same message.
        table.SetIndexName(indexName);
        table.Open();
    } catch (const std::exception&) {
        lhp::UI().ShowMessage(QStringLiteral("Tabulku ") + table.TableName() + QStringLiteral(" s indexem ")
                              + kUvozovka + fields + kUvozovka + QStringLiteral(" nelze otevřít."));
        return false;
    }
    return true;
}

namespace {

// A dataset seen through the narrow table interface of the index rebuild.
class DatasetIndexedTable : public lhp::IndexedTable {
public:
    // Holds a reference only, so the dataset must outlive the adapter; the overload below uses it
    // just for the length of one call.
    explicit DatasetIndexedTable(lhp::Dataset& table) : table_(table) {}
    QString TableName() const override { return table_.TableName(); }
    void Close() override { table_.Close(); }
    void Open() override { table_.Open(); }
    void DeleteIndex(const QString& name) override { table_.DeleteIndex(name); }
    // Passes 0 as the dataset's third AddIndex argument, the "no options" case that
    // IndexedTable::AddIndex describes.
    void AddIndex(const QString& name, const QString& fields) override { table_.AddIndex(name, fields, 0); }
    void SetIndexName(const QString& name) override { table_.SetIndexName(name); }

private:
    lhp::Dataset& table_;
};

}  // namespace

bool VytvorIndexZeSeznamu(lhp::Dataset& table, TStringListElement* list, const QString& indexName)
{
    DatasetIndexedTable adapter(table);
    return VytvorIndexZeSeznamu(adapter, list, indexName);
}

void RegisterForestListClasses()
{
    RegisterKruvoClass(TLesniStringListElement::StaticClass());
}
