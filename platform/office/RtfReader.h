// A small RTF reader, for loading RTF into the text window and checking
// written reports: the font table and the
// paragraphs with their alignment, tab stops (points) and runs (size in
// points, bold, underline, text with tabs as '\t'). It follows groups,
// \pard and \plain resets, \'hh in the document's code page (1250 where
// \ansicpg says so) and \uN with its fallback character skipped; other
// control words are ignored.
#pragma once

#include "platform/office/RtfDocument.h"

#include <QByteArray>
#include <QString>
#include <QStringList>

#include <vector>

namespace lhp::office {

struct RtfFont {
    int number = 0;
    int charset = 0;
    QString name;
};

struct RtfContent {
    std::vector<RtfFont> fonts;
    std::vector<lhp::office::RtfParagraph> paragraphs;

    // The text of paragraph i (runs joined).
    QString Text(size_t i) const;
    // Every paragraph's text.
    QStringList Lines() const;
};

// True when the bytes are RTF: they start with "{\rtf".
bool IsRtf(const QByteArray& bytes);

RtfContent ReadRtf(const QByteArray& rtf);
// The file's content; empty when it cannot be read.
RtfContent ReadRtfFile(const QString& path);

}  // namespace lhp::office
