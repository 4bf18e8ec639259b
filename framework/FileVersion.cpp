/*
 * Reads a program file's version block through the platform reader and offers its numeric version,
 * flags, first language and text entries as read-only published properties; only FileName can be
 * written. SetFileName must run first: it keeps the block only when the block has fixed info and
 * at least one translation, and otherwise sets FError. Every getter returns 0 or empty text while
 * FError is not empty or no block is held.
 */
#include "framework/FileVersion.h"

void TFileVersion::DeclareProperties(PropertyTableBuilder& p)
{
    p.Add("FileName", TypeInfos::String).Read<&TFileVersion::FileName>().Write<&TFileVersion::SetFileName>();
    p.Add("MajorVersion", TypeInfos::Word).Read<&TFileVersion::MajorVersion>();
    p.Add("MinorVersion", TypeInfos::Word).Read<&TFileVersion::MinorVersion>();
    p.Add("Release", TypeInfos::Word).Read<&TFileVersion::Release>();
    p.Add("Build", TypeInfos::Word).Read<&TFileVersion::Build>();
    p.Add("FileFlagsMask", TypeInfos::Cardinal).Read<&TFileVersion::FileFlagsMask>();
    p.Add("FileFlags", TypeInfos::Cardinal).Read<&TFileVersion::FileFlags>();
    p.Add("Error", TypeInfos::String).Read<&TFileVersion::Error>();
    p.Add("Language", TypeInfos::String).Read<&TFileVersion::Language>();
    p.Add("CompanyName", TypeInfos::String).Read<&TFileVersion::CompanyName>();
    p.Add("FileDescription", TypeInfos::String).Read<&TFileVersion::FileDescription>();
    p.Add("FileVersion", TypeInfos::String).Read<&TFileVersion::FileVersion>();
    p.Add("InternalName", TypeInfos::String).Read<&TFileVersion::InternalName>();
    p.Add("LegalCopyright", TypeInfos::String).Read<&TFileVersion::LegalCopyright>();
    p.Add("OriginalFilename", TypeInfos::String).Read<&TFileVersion::OriginalFilename>();
    p.Add("ProductName", TypeInfos::String).Read<&TFileVersion::ProductName>();
    p.Add("ProductVersion", TypeInfos::String).Read<&TFileVersion::ProductVersion>();
}
LHP_IMPLEMENT_CLASS(TFileVersion, TObject, "FileVersion", &TFileVersion::DeclareProperties)

TFileVersion::TFileVersion()
    : FError(QStringLiteral("Empty FileName"))
{
}

void TFileVersion::SetFileName(const QString& name)
{
    // The old block is dropped first, so a failed read leaves no stale values behind; FInfoSize is
    // 1 only between finding a block and checking it.
    FFileName = name;
    FInfoPointer.reset();
    FInfoSize = 0;
    std::optional<lhp::VersionBlock> block = lhp::ReadVersionBlock(name);
    if (!block) {
        FError = QStringLiteral("InfoSize=0");
        return;
    }
    FInfoSize = 1;
    if (!block->hasFixed) {
        FError = QStringLiteral("No FixedInfo");
        FInfoSize = 0;
        return;
    }
    if (block->translations.empty()) {
        FError = QStringLiteral("No Language Info");
        FInfoSize = 0;
        return;
    }
    FError.clear();
    FInfoPointer = std::move(block);
}

// i indexes the fixed-info words; for example, Word(2) = 0x00030001 gives MajorVersion 3 and
// MinorVersion 1.
uint32_t TFileVersion::Word(int i) const
{
    return FError.isEmpty() && FInfoPointer ? FInfoPointer->fixed[static_cast<size_t>(i)] : 0;
}

QString TFileVersion::Language() const
{
    if (!FError.isEmpty() || !FInfoPointer)
        return QString();
    // Only the first translation is used, and a name of 50 characters or more comes back as empty
    // text.
    const QString name = lhp::LanguageName(FInfoPointer->translations.front().first);
    return name.size() < 50 ? name : QString();
}

QString TFileVersion::InfoString(const QString& Item) const
{
    if (!FError.isEmpty() || !FInfoPointer)
        return QString();
    const auto& [lang, cp] = FInfoPointer->translations.front();
    // The language and code page are each padded to four upper-case hex digits; for example, 0x405
    // and 1250 (0x4E2) give "040504E2".
    const QString code =
        QStringLiteral("%1%2").arg(lang, 4, 16, QLatin1Char('0')).arg(cp, 4, 16, QLatin1Char('0')).toUpper();
    const QString path = QStringLiteral("\\StringFileInfo\\") + code + QLatin1Char('\\') + Item;
    const auto it = FInfoPointer->strings.constFind(path);
    if (it == FInfoPointer->strings.constEnd())
        return QString();
    // A missing entry gives empty text, while a present but empty entry gives "No " followed by
    // the item name.
    return it->isEmpty() ? QStringLiteral("No ") + Item : *it;
}
