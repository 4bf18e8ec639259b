// The ini file tool over the platform's private-profile access.
#include "framework/IniFileTool.h"

#include "framework/E_Class.h"
#include "framework/KruvoUtils.h"
#include "platform/IniFile.h"
#include "platform/Paths.h"

#include <QFileInfo>

// Value and the two list properties read or write the file on each access; nothing is cached.
void TIniFileTool::DeclareProperties(PropertyTableBuilder& p)
{
    using T = TIniFileTool;
    p.Add("FileName", TypeInfos::String).Read<&T::FFileName>().Write<&T::SetFileName>();
    p.Add("Section", TypeInfos::String).Field<&T::FSection>();
    p.Add("Ident", TypeInfos::String).Field<&T::FIdent>();
    p.Add("DefaultValue", TypeInfos::String).Field<&T::FDefaultValue>();
    p.AddClass<TStringListElement>("PreSetStringListElement").Field<&T::FPreSetStringListElement>();
    p.Add("Value", TypeInfos::String).Read<&T::GetValue>().Write<&T::SetValue>();
    p.AddClass<TStringListElement>("IdentsElement").Read<&T::GetIdentsElement>();
    p.AddClass<TStringListElement>("ValuesElement")
        .Read<&T::GetValuesElement>()
        .Write<&T::SetValuesElement>();
}

LHP_IMPLEMENT_CLASS(TIniFileTool, TTool, "IniFileTool", &TIniFileTool::DeclareProperties)

QString TIniFileTool::NativeFileName() const
{
    // FFileName is kept as given and converted to the native form only when the file is opened.
    return lhp::NativePath(FFileName);
}

bool TIniFileTool::FileExists() const
{
    // An empty name counts as a missing file.
    return !FFileName.isEmpty() && QFileInfo(NativeFileName()).isFile();
}

// A name that already names an existing file, or an empty name, is kept as given.
void TIniFileTool::SetFileName(const QString& aValue)
{
    FFileName = aValue;
    if (aValue.isEmpty() || FileExists())
        return;
    // A name with "/", "\" or ":" is taken to carry its own folder and is never completed.
    const bool hasFolder = aValue.contains(QLatin1Char('/')) || aValue.contains(QLatin1Char('\\'))
                           || aValue.contains(QLatin1Char(':'));
    if (hasFolder)
        return;
    // A local copy is needed because DoplnLomitko adds the separator to its argument in place.
    QString folder = AdresarWindows();
    const QString inWindows = DoplnLomitko(folder) + aValue;
    // FFileName changes only when the file is found there; otherwise the bare name stays.
    if (QFileInfo(lhp::ResolveCase(inWindows)).isFile())
        FFileName = inWindows;
}

QString TIniFileTool::GetValue()
{
    if (!FileExists())
        return QString();
    // A missing key gives DefaultValue, but a missing file gives "" and not the default.
    return lhp::IniFile(NativeFileName()).ReadString(FSection, FIdent, FDefaultValue);
}

void TIniFileTool::SetValue(const QString& aValue)
{
    if (!FileExists())
        return;
    lhp::IniFile ini(NativeFileName());
    // A failed write raises EInOutError naming the file as it was set.
    if (!ini.WriteString(FSection, FIdent, aValue))
        throw EInOutError(QStringLiteral("Nelze zapsat do souboru ") + FFileName);
}

QStringList TIniFileTool::SectionKeys() const
{
    if (!FileExists())
        return {};
    return lhp::IniFile(NativeFileName()).ReadSection(FSection);
}

TStringListElement* TIniFileTool::GetIdentsElement()
{
    // A missing file or an empty section gives a null list, not an empty one.
    if (!FileExists())
        return nullptr;
    const lhp::IniFile ini(NativeFileName());
    const QStringList keys = ini.ReadSection(FSection);
    if (keys.isEmpty())
        return nullptr;
    TStringListElement* list = FPreSetStringListElement;
    if (list)
        list->AddStringList(keys);
    else
        list = TStringListElement::CreateFromStringList(keys);
    // Every entry, the preset list's earlier ones included, takes its value
    // from the section.
    for (int32_t i = 0; i < list->GetCount(); ++i)
        if (TStringElement* e = list->GetSElems(i))
            e->SetAsString(ini.ReadString(FSection, e->GetName(), QString()));
    // A list made here belongs to the caller; the preset list stays the caller's too.
    return list;
}

TStringListElement* TIniFileTool::GetValuesElement()
{
    if (!FileExists())
        return nullptr;
    const lhp::IniFile ini(NativeFileName());
    QStringList lines = ini.ReadSection(FSection);
    if (lines.isEmpty())
        return nullptr;
    // Each key is replaced by its value, so the list holds values only and the key names are
    // dropped.
    for (QString& line : lines)
        line = ini.ReadString(FSection, line, QString());
    if (FPreSetStringListElement) {
        FPreSetStringListElement->AddStringList(lines);
        return FPreSetStringListElement;
    }
    return TStringListElement::CreateFromStringList(lines);
}

void TIniFileTool::SetValuesElement(TStringListElement* aList)
{
    if (!aList)
        return;
    // Unlike SetValue, there is no existence check here.
    lhp::IniFile ini(NativeFileName());
    for (int32_t i = 0; i < aList->GetCount(); ++i) {
        TStringElement* e = aList->GetSElems(i);
        if (!e)
            continue;
        // The first entry that fails raises and later entries are not attempted.
        if (!ini.WriteString(FSection, e->GetName(), e->GetAsString()))
            throw EInOutError(QStringLiteral("Nelze zapsat do souboru ") + FFileName);
    }
}

void TIniFileTool::SetIdentsByStringList(TStringListElement*) {}

void RegisterIniFileToolClasses()
{
    // Registration lets scripts create the tool by its class name.
    RegisterKruvoClass(TIniFileTool::StaticClass());
}
