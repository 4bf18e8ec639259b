// LHP 160 data sets for tests, written from readable descriptions: records
// given by field name ("D7" -> " 12"), each value placed at its field's
// position in a 160-character line (blank-padded, a longer value cut); the
// same records as a dBASE table with the text fields D1 to D65; and the
// description files of 801-byte records, nine length-prefixed lines each.
//
//   WriteLhp160Set(dir.File("123456.01V"), {
//       {{"D7", " 12"}, {"D8", "a"}, {"D16", " 1 "}, {"D23", "SM "}},
//       {{"D7", " 12"}, {"D8", "b"}}});
//   WriteLhp160Description(dir.File("12345601.tlh"), {{"", "Popis 12a"}, {"", "Popis 12b"}});
#pragma once

#include <QByteArray>
#include <QMap>
#include <QString>
#include <QStringList>

#include <vector>

namespace lhp::test {

using Lhp160Record = QMap<QString, QString>;

// The record as one line of 160 bytes in Windows-1250, without line end.
QByteArray Lhp160Line(const Lhp160Record& record);

// Writes the records one line each (CR LF ends) and returns the path.
QString WriteLhp160Set(const QString& path, const std::vector<Lhp160Record>& records);

// Writes the records as a dBASE table of the character fields D1 to D65,
// each as wide as its field.
QString WriteLhp160Dbf(const QString& path, const std::vector<Lhp160Record>& records);

// Writes one description record per entry: its lines 1 to 9 (missing ones
// empty), each a length byte and 88 bytes of Windows-1250 text.
QString WriteLhp160Description(const QString& path, const std::vector<QStringList>& records);

}  // namespace lhp::test
