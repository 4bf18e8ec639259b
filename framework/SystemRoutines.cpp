/*
 * Wraps outside services for the rest of the program: alarms and messages through the
 * user-interaction object, removal of leftover Paradox lock files, a folder write probe, the
 * computer name, single ini reads and writes through lhp::IniFile, read-only set-up of a session
 * folder, progress display and the executable's version. The functions keep no state of their own.
 * HlaskaSPipnutim builds on Pipej, and SmazZamkyParadoxu removes lock files in three folders, each
 * only when no other process holds a lock on it.
 */
#include "framework/SystemRoutines.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMetaObject>
#include <QObject>
#include <QTemporaryFile>
#include <QVariant>

#include <fcntl.h>
#include <unistd.h>

#include "framework/FileVersion.h"
#include "framework/KruvoUtils.h"
#include "framework/TextRoutines.h"
#include "platform/Exception.h"
#include "platform/IniFile.h"
#include "platform/DatabaseSession.h"
#include "platform/Paths.h"
#include "platform/SystemInfo.h"
#include "platform/UserInteraction.h"

namespace {

// True when some process holds a lock on the file (a program still using
// the Paradox folder); such lock files must stay.
bool HeldByAnotherProcess(const QString& path)
{
    // A file that cannot be opened for reading and writing counts as not held, so its removal is
    // still tried. F_GETLK reports only a conflicting lock of another process; locks held by this
    // process are not reported.
    const int fd = ::open(QFile::encodeName(path).constData(), O_RDWR);
    if (fd < 0)
        return false;
    struct flock fl {};
    fl.l_type = F_WRLCK;
    fl.l_whence = SEEK_SET;
    const bool held = ::fcntl(fd, F_GETLK, &fl) == 0 && fl.l_type != F_UNLCK;
    ::close(fd);
    return held;
}

void RemoveLocks(const QString& folder)
{
    // Names are matched without regard to case, so an upper-case PDOXUSRS.LCK is found as well.
    for (const char* name : {"Pdoxusrs.lck", "Paradox.lck"}) {
        const QString found = lhp::FindEntryNoCase(folder, QString::fromLatin1(name));
        if (found.isEmpty())
            continue;
        const QString path = folder + lhp::kPathSeparator + found;
        if (!HeldByAnotherProcess(path))
            QFile::remove(path);
    }
}

}  // namespace

void Pipej()
{
    for (int i = 0; i < 32; ++i)
        lhp::UI().Beep();
}

void HlaskaSPipnutim(const QString& text)
{
    Pipej();
    lhp::UI().ShowMessage(text);
}

void SmazZamkyParadoxu(const QString& folder)
{
    const QString sep(lhp::kPathSeparator);
    // Trailing separators are stripped, keeping at least one character, so that
    // TextPredPoslednimZnakem does not cut the path at a trailing separator when the PHS folder is
    // built.
    QString own = folder;
    while (own.size() > 1 && own.endsWith(lhp::kPathSeparator))
        own.chop(1);
    RemoveLocks(own);
    RemoveLocks(TextPredPoslednimZnakem(own, lhp::kPathSeparator) + sep + QStringLiteral("PHS"));
    // The program folder text loses its last character before the ciselnik subfolder is joined.
    QString program = AdresarProgramu();
    program.chop(1);
    RemoveLocks(program + sep + QStringLiteral("ciselnik"));
}

bool LzeZapisovat(const QString& folder)
{
    QString dir = folder;
    DoplnLomitko(dir);
    const QString probe = dir + QStringLiteral("testZapi.pok");
    if (QFileInfo::exists(probe)) {
        // A file of that name is the user's: leave it and test with another.
        QTemporaryFile tmp(dir + QStringLiteral("testZapi.XXXXXX"));
        return tmp.open();
    }
    // The probe is written as an ini value and then removed; a failed write or a failed removal
    // both report the folder as not writable.
    lhp::IniFile ini(probe);
    if (!ini.WriteString(QStringLiteral("nazor_na_wuzlka"), QStringLiteral("Wuzlk"), QStringLiteral("osel")))
        return false;
    if (QFileInfo::exists(probe) && !QFile::remove(probe))
        return false;
    return true;
}

QString DejJmenoPocitace()
{
    return lhp::ComputerName().left(255);
}

void ZapisDoIni(const QString& file, const QString& section, const QString& key, const QString& value)
{
    lhp::IniFile ini(file);
    if (!ini.WriteString(section, key, value))
        throw EInOutError(QString::fromUtf8("Nelze zapsat do souboru ") + file);
}

QString CtiZIni(const QString& file, const QString& section, const QString& key, const QString& def)
{
    return lhp::IniFile(file).ReadString(section, key, def);
}

void NastavDatabaziParadox(const QString& database)
{
    lhp::Session().SetFolderReadOnly(lhp::Session().DatabaseFolder(database), true);
}

void ZobrazPostup(const QString& text, QObject* editBox)
{
    // Repaint is invoked directly only on a visible box; pending messages run even when no box is
    // given.
    if (editBox) {
        editBox->setProperty("text", text);
        if (editBox->property("visible").toBool())
            QMetaObject::invokeMethod(editBox, "repaint", Qt::DirectConnection);
    }
    lhp::UI().ProcessPendingMessages();
}

QString DejVerziProgramu()
{
    Owned<TFileVersion> version(new TFileVersion);
    // /proc/self/exe names the running executable on Linux, so the version is that of the binary
    // whatever path started it.
    version->SetFileName(QStringLiteral("/proc/self/exe"));
    return version->FileVersion();
}
