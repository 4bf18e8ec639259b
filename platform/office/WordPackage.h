// The .docx package under a Word document: every part read from the zip into
// memory, and a whole new zip written beside the target and renamed over it.
#pragma once

#include <QByteArray>
#include <QString>

#include <vector>

namespace lhp::office {

struct PackagePart {
    QString name;
    QByteArray bytes;
};

// Every part of the package, in the zip's order. Raises EOleException when
// the file cannot be read as a zip.
std::vector<PackagePart> ReadPackage(const QString& file);
// Writes the parts, in order, as a new zip that replaces `file`.
void WritePackage(const QString& file, const std::vector<PackagePart>& parts);
// The package parts every document and template shares (styles, settings,
// content types, relationships), without word/document.xml.
const std::vector<PackagePart>& SharedPackageParts();

}  // namespace lhp::office
