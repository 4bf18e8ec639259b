// The forestry string list: a name=value list read from an ini section, with
// a current item and tests of whether it is listed and set to "ANO"; the
// routine that reads such a list from an ini file, and the rebuild of a
// Paradox table index from the list's "index:" items.
#pragma once

#include "platform/Dataset.h"

#include "framework/ValueLists.h"

class TLesniStringListElement : public TOwnerEntity {
    LHP_CLASS(TLesniStringListElement, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TRef<TStringListElement> FStringListElement;  // also a child
    QString FAktualniPolozka;

    // Stores the list and adds it as a child.
    void SetStringListElement(TStringListElement* aList);
    // The list has an item named AktualniPolozka (letter case ignored).
    bool GetAktualniJeVSeznamu();
    // Upper-cases AktualniPolozka, then: some item of that upper-cased name
    // has exactly the value "ANO".
    bool GetAktualniJeVSeznamuAMaAno();
    // The values of every item whose trimmed upper-cased name equals the
    // trimmed upper-cased given name, in list order, joined with oddelovac.
    QString StringVybranych(const QString& NameDleNehozSeVybira, const QString& oddelovac);
};

// Creates the list from the key=value entries of the section of the ini file
// and hands it out. When the file or the section is missing (or the section
// has no entries) the list holds none and the user is told.
void NactiSeznamZIni(TLesniStringListElement*& list, const QString& file, const QString& section);

namespace lhp {

// What an index rebuild needs of a table: the dataset layer's Paradox tables
// stand behind it. Each operation raises an Exception when it fails.
class IndexedTable {
public:
    virtual ~IndexedTable() = default;
    virtual QString TableName() const = 0;
    virtual void Close() = 0;
    virtual void Open() = 0;
    virtual void DeleteIndex(const QString& name) = 0;
    // A secondary index over the fields (names separated by ";"), no options.
    virtual void AddIndex(const QString& name, const QString& fields) = 0;
    virtual void SetIndexName(const QString& name) = 0;
};

}  // namespace lhp

// Rebuilds the index indexName over the fields that the items of the list
// whose names hold "index:" give (their values, in list order), makes it the
// table's current index and opens the table. False, with a message, when the
// index cannot be created or the table cannot be opened with it.
bool VytvorIndexZeSeznamu(lhp::IndexedTable& table, TStringListElement* list, const QString& indexName);
// The same on a table of the dataset layer.
bool VytvorIndexZeSeznamu(lhp::Dataset& table, TStringListElement* list, const QString& indexName);

void RegisterForestListClasses();
