// The version data of a program file: numeric version, flags, language and
// the standard text entries. The program shows "Verze: " and the FileVersion
// text of its own executable.
#pragma once

#include <QString>

#include <cstdint>
#include <optional>

#include "framework/TypInfo.h"
#include "platform/VersionInfo.h"

// A persistent object (not an element) whose values are read-only published
// properties, FileName excepted.
class TFileVersion : public TObject {
    LHP_CLASS(TFileVersion, TObject)
public:
    TFileVersion();
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FileName() const { return FFileName; }
    void SetFileName(const QString& name);

    uint16_t MajorVersion() const { return static_cast<uint16_t>(Word(2) >> 16); }
    uint16_t MinorVersion() const { return static_cast<uint16_t>(Word(2) & 0xFFFF); }
    uint16_t Release() const { return static_cast<uint16_t>(Word(3) >> 16); }
    uint16_t Build() const { return static_cast<uint16_t>(Word(3) & 0xFFFF); }
    uint32_t FileFlagsMask() const { return Word(6); }
    uint32_t FileFlags() const { return Word(7); }
    QString Error() const { return FError; }
    QString Language() const;

    QString InfoString(const QString& Item) const;
    QString CompanyName() const { return InfoString(QStringLiteral("CompanyName")); }
    QString FileDescription() const { return InfoString(QStringLiteral("FileDescription")); }
    QString FileVersion() const { return InfoString(QStringLiteral("FileVersion")); }
    QString InternalName() const { return InfoString(QStringLiteral("InternalName")); }
    QString LegalCopyright() const { return InfoString(QStringLiteral("LegalCopyright")); }
    QString OriginalFilename() const { return InfoString(QStringLiteral("OriginalFilename")); }
    QString ProductName() const { return InfoString(QStringLiteral("ProductName")); }
    QString ProductVersion() const { return InfoString(QStringLiteral("ProductVersion")); }

private:
    uint32_t Word(int i) const;

    int32_t FInfoSize = 0;
    QString FError;
    std::optional<lhp::VersionBlock> FInfoPointer;
    QString FFileName;
};
