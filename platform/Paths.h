// Paths. The program holds native paths. Paths written by the Windows
// programs into ini and data files ("C:\DATA\Lhc.db", "\\server\share\x")
// go through NativePath: "\" becomes "/", a drive letter maps to a folder
// through the drive table (every letter maps to "/" unless set otherwise),
// and existing files and folders are found without regard to case, because
// forest data comes from Windows machines with any mix of letter case.
#pragma once

#include <QString>

#include <functional>

namespace lhp {

// Drive table: "C:" -> folder. Letters are case-insensitive.
void SetDriveMapping(QChar letter, const QString& folder);
void ClearDriveMappings();
QString DriveFolder(QChar letter);

// Windows form to native form, without looking at the disk.
QString ToNativeForm(const QString& path);

// Finds an existing file or folder for `path` component by component without
// regard to case. Components that exist nowhere are kept as written.
QString ResolveCase(const QString& path);

// ToNativeForm followed by ResolveCase.
QString NativePath(const QString& path);

// The entry of `folder` whose name equals `name` without regard to case;
// empty when none exists. An exact match wins.
QString FindEntryNoCase(const QString& folder, const QString& name);

bool IsAbsolutePath(const QString& path);

// Makes the entries of the folder holding `path` durable (new names,
// renames), so that a file renamed over another survives a crash; false when
// the folder cannot be synced.
bool SyncFolderOf(const QString& path);

// Test seam of the file layer: asked with the path of every file about to be
// written (a Paradox table's new files, a rebuilt index, an ini file), before
// anything reaches the disk. A hook that answers false makes that write fail
// as one the system refused, which is how tests show a folder that cannot be
// written (they run with rights that ignore permissions). None: every write
// is tried.
void SetFileWriteHook(std::function<bool(const QString& path)> hook);
// False when the hook refuses the write of `path`.
bool FileWriteAllowed(const QString& path);

// The folder of the running program, without a trailing separator. Tests
// point it elsewhere with SetProgramFolder.
QString ProgramFolder();
void SetProgramFolder(const QString& folder);

// The current folder of the path layer (not the process's): relative table
// names and the stores' "make the program folder current" use it. Until set
// it is the process's folder at the first call.
QString CurrentDir();
void SetCurrentDir(const QString& folder);

// The native separator as a character.
inline constexpr QChar kPathSeparator = QLatin1Char('/');

}  // namespace lhp
