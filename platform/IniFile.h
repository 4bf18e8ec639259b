// Ini files with the semantics of Windows private profiles: sections and keys
// without regard to case, a missing file or key gives the default, writing
// creates the file. Files are read as UTF-8, or as Windows-1250 when they are
// not valid UTF-8, and written back in the encoding read with every line that
// was not changed kept as it was; new files are UTF-8.
//
// Every write goes to disk at once, so that other programs reading the same
// file and a later run see it and a stop loses nothing, through a temporary
// file renamed over the old one. A group of keys that belong together can go
// to disk together instead (WriteTogether): one such file for the group.
//
// A file that is there but cannot be read (its rights, a read error, a
// folder of that name) is not an empty file: reads give the defaults, but
// no write, key removal or group replaces it; each answers false and the
// file keeps its bytes. Only a file that does not exist is created.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>

#include "platform/TextCodec.h"

namespace lhp {

class IniFile {
public:
    explicit IniFile(const QString& fileName);

    const QString& FileName() const { return fileName_; }

    QString ReadString(const QString& section, const QString& key, const QString& def) const;
    int ReadInteger(const QString& section, const QString& key, int def) const;
    bool ReadBool(const QString& section, const QString& key, bool def) const;
    double ReadFloat(const QString& section, const QString& key, double def) const;

    // False when the file could not be written.
    bool WriteString(const QString& section, const QString& key, const QString& value);
    bool WriteInteger(const QString& section, const QString& key, int value);
    bool WriteBool(const QString& section, const QString& key, bool value);

    QStringList ReadSection(const QString& section) const;        // keys
    QStringList ReadSections() const;                             // section names
    QStringList ReadSectionValues(const QString& section) const;  // "key=value"
    bool SectionExists(const QString& section) const;
    bool ValueExists(const QString& section, const QString& key) const;
    bool EraseSection(const QString& section);
    bool DeleteKey(const QString& section, const QString& key);

    // Runs `writes`, whose writes and deletions change the file in memory
    // only (reads see them), then writes the file once if they changed it;
    // also when `writes` raises, before the exception goes on. Inside, the
    // writers answer true; the answer is here: false when the file could
    // not be written.
    bool WriteTogether(const std::function<void()>& writes);

    // Reads the file again (another program may have changed it).
    void Reload();

    // True when the file is there but could not be read at the last
    // (re)load: every write then answers false.
    bool Unreadable() const { return unreadable_; }

    Codepage Encoding() const { return codepage_; }

private:
    struct Line {
        QString text;   // without the line end
        QString end;    // "\r\n", "\n" or "" for the last line
    };
    int FindSection(const QString& section) const;        // index of "[..]" line or -1
    int SectionEnd(int sectionLine) const;                // index after the section's last line
    int FindKey(int sectionLine, const QString& key) const;
    bool Save();
    // Save, or only noted inside WriteTogether.
    bool Changed();
    // The answer of a write that changed nothing: true, unless the file
    // could not be read and so cannot be written either.
    bool Unchanged() const;
    QString LineEnd() const;

    QString fileName_;
    QList<Line> lines_;
    Codepage codepage_ = Codepage::Utf8;
    bool bom_ = false;
    bool unreadable_ = false;
    bool together_ = false;  // inside WriteTogether
    bool pending_ = false;   // changed inside it, not yet written
};

}  // namespace lhp
