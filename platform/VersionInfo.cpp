/*
 * Supplies version data for program files from two sources. Blocks registered under a path answer
 * first. Failing that, the running executable gets a block built from the build's version text,
 * and any other file answers nothing. Registration and lookup both go through the same canonical
 * form of the path, so different spellings of one file meet. LanguageName turns a few language
 * identifiers into Czech names.
 */
#include "platform/VersionInfo.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStringList>

#include "platform/SystemInfo.h"

namespace lhp {

namespace {

QMap<QString, VersionBlock>& Registered()
{
    static QMap<QString, VersionBlock> blocks;
    return blocks;
}

// canonicalFilePath is empty for a file that does not exist, so such a path falls back to its
// absolute form and can still be registered and found.
QString Canonical(const QString& path)
{
    const QString c = QFileInfo(path).canonicalFilePath();
    return c.isEmpty() ? QFileInfo(path).absoluteFilePath() : c;
}

QString OwnExecutable()
{
    // On Linux /proc/self/exe links to the running executable, so canonicalizing it gives the
    // executable's real path.
    return Canonical(QStringLiteral("/proc/self/exe"));
}

// The build's version text "a.b.c[.d]" as the fixed part and the text entries.
VersionBlock OwnBlock()
{
    VersionBlock b;
    const QString text = ProgramVersionText();
    const QStringList parts = text.split(QLatin1Char('.'));
    uint32_t v[4] = {0, 0, 0, 0};
    // Parts beyond the fourth are ignored and missing ones stay 0. A part that is not a number
    // reads as 0, and each part is cut to 16 bits. For example, "2.13.4" gives v = {2, 13, 4, 0},
    // a high word of 0x0002000D and a low word of 0x00040000, used for both the file and the
    // product version.
    for (int i = 0; i < 4 && i < parts.size(); ++i)
        v[i] = parts[i].toUInt() & 0xFFFF;
    b.fixed = {0xFEEF04BD, 0x00010000, (v[0] << 16) | v[1], (v[2] << 16) | v[3], (v[0] << 16) | v[1],
               (v[2] << 16) | v[3], 0x3F, 0, 0x40004, 1, 0, 0, 0};
    b.translations = {{0x0405, 1250}};
    // The key follows the LLLLCCCC pattern of the translation pair: 0405 is the language and 04E2
    // is 1250.
    const QString prefix = QStringLiteral("\\StringFileInfo\\040504E2\\");
    b.strings[prefix + QStringLiteral("FileVersion")] = text;
    b.strings[prefix + QStringLiteral("ProductVersion")] = text;
    b.strings[prefix + QStringLiteral("ProductName")] = QStringLiteral("LHP Sestavy");
    b.strings[prefix + QStringLiteral("FileDescription")] =
        QString::fromUtf8("Souhrnné výstupy lesních hospodářských plánů");
    b.strings[prefix + QStringLiteral("InternalName")] = QFileInfo(OwnExecutable()).fileName();
    b.strings[prefix + QStringLiteral("OriginalFilename")] = QFileInfo(OwnExecutable()).fileName();
    return b;
}

}  // namespace

std::optional<VersionBlock> ReadVersionBlock(const QString& fileName)
{
    if (fileName.isEmpty())
        return std::nullopt;
    const QString path = Canonical(fileName);
    const auto it = Registered().constFind(path);
    // A registered block wins even for the program's own executable, so tests can replace its
    // data.
    if (it != Registered().constEnd())
        return *it;
    if (path == OwnExecutable())
        return OwnBlock();
    return std::nullopt;
}

void RegisterVersionBlock(const QString& fileName, const VersionBlock& block)
{
    // A second registration for the same canonical path replaces the first.
    Registered()[Canonical(fileName)] = block;
}

void ClearRegisteredVersionBlocks()
{
    Registered().clear();
}

QString LanguageName(uint16_t languageId)
{
    struct Name {
        uint16_t id;
        const char* name;
    };
    static constexpr Name kNames[] = {
        {0x0000, "Jazykově neutrální"}, {0x0405, "Čeština"},          {0x0407, "Němčina (Německo)"},
        {0x0409, "Angličtina (USA)"},   {0x0809, "Angličtina (Velká Británie)"},
        {0x041B, "Slovenština"},        {0x0415, "Polština"},         {0x040E, "Maďarština"},
        {0x0C07, "Němčina (Rakousko)"},
    };
    // Linear search of the table; any identifier not listed gets the unknown-language name.
    for (const Name& n : kNames)
        if (n.id == languageId)
            return QString::fromUtf8(n.name);
    return QString::fromUtf8("Neznámý jazyk");
}

}  // namespace lhp
