// File-system elements: files, folders, drives and the local computer shown as
// framework elements, so that walkers, selectors and scripts work on a folder
// tree as on any other element tree. A folder element lists its folder,
// recursively, as child elements; a file element answers size, time and
// attributes from its directory entry and renames, re-dates or re-attributes
// the file when they are set. Also here: the small file-named models and the
// entity that is loaded from a file.
//
// The directory entry keeps the Windows attribute bits the program reads. On
// this system they are mapped as: read-only = the owner may not write,
// hidden = the name begins with ".", system = neither a regular file nor a
// folder (device, pipe, socket), directory = a folder; the volume-label bit
// never occurs and the archive bit is only what was set on the element.
//
// The listing never follows a link to a folder (no loops on a link cycle) and
// does not descend into /proc, /sys, /dev or mount points of virtual file
// systems; such folders appear as folder elements without children.
#pragma once

#include "framework/Elements.h"

#include <QDateTime>

// Attribute bits of a directory entry.
enum : uint8_t {
    faReadOnly = 0x01,
    faHidden = 0x02,
    faSysFile = 0x04,
    faVolumeID = 0x08,
    faDirectory = 0x10,
    faArchive = 0x20,
};

// A directory entry as the file search gives it.
struct TSearchRec {
    QDateTime Time;   // modification time, local, whole seconds; invalid when empty
    int64_t Size = 0;
    uint8_t Attr = 0;
    QString Name;
};

// The entry of an existing file or folder (the link itself for a link); false
// when there is none.
bool ReadSearchRec(const QString& path, TSearchRec& rec);

// Days since 30.12.1899 with the time of day as the fraction, and back.
double DateTimeToValue(const QDateTime& time);
QDateTime ValueToDateTime(double value);

// Path pieces as the program cuts them ("/" is the separator).
QString ExtractFilePath(const QString& path);  // folder part with its separator
QString ExtractFileName(const QString& path);
QString ExtractFileExt(const QString& path);   // with the dot
QString ChangeFileExt(const QString& path, const QString& ext);

class TFileElement : public TOwnerEntity {
    LHP_CLASS(TFileElement, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TSearchRec FSearchRec;
    QString FFileName;

    // The file-name part of the path; setting it renames the file.
    QString GetName() override;
    void SetName(const QString& value) override;

    virtual bool GetExists();
    virtual void SetFileName(const QString& value);

    QString GetFileName() { return FFileName; }
    QString GetUpperName();
    QString GetUpperExt();
    QString GetFilePath();
    QString GetFileExt();
    void SetFileExt(const QString& value);
    int32_t GetFileSize();
    double GetFileTime();
    void SetFileTime(double value);
    QString GetFileTimeString();
    void SetFileTimeString(const QString& value);
    double GetFileCheckSum();
    uint8_t GetAttributes() { return FSearchRec.Attr; }
    void SetAttributes(uint8_t value);
    bool GetAttrReadOnly() { return FSearchRec.Attr & faReadOnly; }
    void SetAttrReadOnly(bool value) { SetAttrBit(faReadOnly, value); }
    bool GetAttrHidden() { return FSearchRec.Attr & faHidden; }
    void SetAttrHidden(bool value) { SetAttrBit(faHidden, value); }
    bool GetAttrSysFile() { return FSearchRec.Attr & faSysFile; }
    void SetAttrSysFile(bool value) { SetAttrBit(faSysFile, value); }
    bool GetAttrVolumeID() { return FSearchRec.Attr & faVolumeID; }
    bool GetAttrDirectory() { return FSearchRec.Attr & faDirectory; }
    bool GetAttrArchive() { return FSearchRec.Attr & faArchive; }
    void SetAttrArchive(bool value) { SetAttrBit(faArchive, value); }
    void SetReadInfo(bool value);

private:
    void SetAttrBit(uint8_t bit, bool value);
};

class TTextFileElement : public TFileElement {
    LHP_CLASS(TTextFileElement, TFileElement)
};

// A source unit file with an ini-style description section "Unit_Description".
class TPascalUnitElement : public TFileElement {
    LHP_CLASS(TPascalUnitElement, TFileElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString GetDescription() { return ReadKey(QStringLiteral("Description")); }
    QString GetVersion() { return ReadKey(QStringLiteral("Version")); }
    QString GetAdmin() { return ReadKey(QStringLiteral("Admin")); }
    QString GetTechTopic() { return ReadKey(QStringLiteral("TechTopic")); }
    QString GetTopic() { return ReadKey(QStringLiteral("Topic")); }
    // The description is read from the file; setting it changes nothing.
    void SetNothing(const QString&) {}

private:
    QString ReadKey(const QString& key);
};

// A folder; its children are the folder's entries.
class TDirectoryElement : public TFileElement {
    LHP_CLASS(TDirectoryElement, TFileElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FDirOnly = false;
    double FCheckSum = 0;

    bool GetExists() override;
    // Lists the folder (see the source for the rules).
    void SetFileName(const QString& value) override;

protected:
    // Whether this element lists: none of its owners is a folder element.
    bool MayList();
    void List();
};

enum class TDriveType : uint8_t { Unknown, DontExists, Removable, HardDisk, Network, CDROM, RAM };
inline constexpr const char* TDriveTypeNames[] = {"Unknown", "DontExists", "Removable", "HardDisk",
                                                  "Network", "CDROM",      "RAM"};
inline constexpr TTypeInfo TypeInfo_TDriveType = EnumTypeInfo("TDriveType", TDriveTypeNames);

// The type of the drive whose root is `rootName`: a mount point, or a drive
// letter mapped through the drive table.
TDriveType DriveTypeOfRoot(const QString& rootName);
// The text shown for a drive type ("HD", "Floppy disk" for removable A and B, ...).
QString DriveTypeText(const QString& rootName, TDriveType type);

class TLogicalDriveElement : public TDirectoryElement {
    LHP_CLASS(TLogicalDriveElement, TDirectoryElement)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    bool FActive = false;
    QString FRootName;

    // A plain stored name again, not the path's.
    QString GetName() override;
    void SetName(const QString& value) override;

    bool GetActive() { return FActive; }
    void SetActive(bool value);
    TDriveType GetDriveType();
    QString GetDriveTypeString();
    // The folder the drive's root stands for, with a trailing separator.
    QString RootPath();
};

// The computer: one drive element per drive that exists.
class TLocalComputerElement : public TOwnerEntity {
    LHP_CLASS(TLocalComputerElement, TOwnerEntity)
public:
    TLocalComputerElement();
};

class TFileModel : public TOwnerEntity {
    LHP_CLASS(TFileModel, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FFileName;

    virtual QString GetFileName() { return FFileName; }
    virtual void SetFileName(const QString& value) { FFileName = value; }
    virtual QString GetPath();
    virtual void SetPath(const QString& value);
};

class TFilePathModel : public TFileModel {
    LHP_CLASS(TFilePathModel, TFileModel)
public:
    static void DeclareProperties(PropertyTableBuilder& p);
    QString FPath1;
};

// An entity loaded from the file its FileName names; descendants fill in the
// loading and saving. Error: 0 loaded (or nothing to report), 11 FileName set
// to the empty text, 12 no file of that name, 13 loading raised an error.
class TFileBasedEntity : public TOwnerEntity {
    LHP_CLASS(TFileBasedEntity, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    QString FFileName;
    int32_t FError = 0;

    virtual QString GetFileName() { return FFileName; }
    virtual void SetFileName(const QString& value);
    virtual void LoadFromFile(const QString& aFileName) {}
    virtual void SaveToFile(const QString& aFileName) {}
};

class TPascalUnits : public TOwnerEntity {
    LHP_CLASS(TPascalUnits, TOwnerEntity)
public:
    static void DeclareProperties(PropertyTableBuilder& p);

    TOwnerEntity* GetAdmins() { return Sub(QStringLiteral("Admins")); }
    TOwnerEntity* GetTechTopics() { return Sub(QStringLiteral("Tech topics")); }
    TOwnerEntity* GetTopics() { return Sub(QStringLiteral("Topics")); }
    TOwnerEntity* GetUnits() { return Sub(QStringLiteral("Units")); }
    void SetNextUnit(TElement*) {}

private:
    TOwnerEntity* Sub(const QString& name);
};

void RegisterFileElementClasses();
