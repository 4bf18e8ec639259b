// Version data of program files. Linux executables carry no version
// resources, so the program's own executable answers the version data set at
// build time, and other files answer none. Tests register blocks for paths.
#pragma once

#include <QMap>
#include <QString>

#include <array>
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

namespace lhp {

struct VersionBlock {
    // The fixed part: signature, structure version, file version high/low,
    // product version high/low, flags mask, flags, OS, type, subtype, date high/low.
    std::array<uint32_t, 13> fixed{};
    bool hasFixed = true;
    // Language and code-page pairs.
    std::vector<std::pair<uint16_t, uint16_t>> translations;
    // Text entries by path "\StringFileInfo\<LLLLCCCC>\<Name>".
    QMap<QString, QString> strings;
};

std::optional<VersionBlock> ReadVersionBlock(const QString& fileName);
void RegisterVersionBlock(const QString& fileName, const VersionBlock& block);
void ClearRegisteredVersionBlocks();

// The name of a Windows language identifier (Czech names).
QString LanguageName(uint16_t languageId);

}  // namespace lhp
