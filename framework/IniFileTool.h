// The ini file tool: one section of an ini file seen as a tool whose
// published properties read and write the file, one key at a time through
// Value, or the whole section as a string list. Scripts create it by class
// name; the forestry lists read their name=value sections through it.
#pragma once

#include "framework/Tools.h"
#include "framework/ValueLists.h"

class TIniFileTool : public TTool {
    LHP_CLASS(TIniFileTool, TTool)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FFileName;
    QString FSection;
    QString FIdent;
    QString FDefaultValue;
    TRef<TStringListElement> FPreSetStringListElement;  // not owned

    // A bare name of a file that exists only in the Windows folder is
    // completed to that folder.
    void SetFileName(const QString& aValue);

    // The text of key Ident in Section; "" when the file does not exist.
    QString GetValue();
    // Writes key Ident of Section, only into a file that exists. Raises
    // EInOutError when the file cannot be written.
    void SetValue(const QString& aValue);

    // The section as key = value entries: added to the preset list (whose
    // earlier entries are refreshed from the section too) or a new list that
    // the caller owns; none when the file does not exist or the section has
    // no keys.
    TStringListElement* GetIdentsElement();
    // The section's values, each read as a name=value line.
    TStringListElement* GetValuesElement();
    // Writes every entry of the list as a key of Section, in list order,
    // creating the file when needed. The list stays the caller's.
    void SetValuesElement(TStringListElement* aList);
    void SetIdentsByStringList(TStringListElement* aStringList);

private:
    bool FileExists() const;
    QString NativeFileName() const;
    // The key names of Section in file order; empty when the file is missing.
    QStringList SectionKeys() const;
};

void RegisterIniFileToolClasses();
