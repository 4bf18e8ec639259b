// The session of the file engines and the rule that finds a table's file.
#include "platform/DatabaseSession.h"

#include "platform/ParadoxFile.h"
#include "platform/Paths.h"

#include <QDir>
#include <QFileInfo>

namespace lhp {

// Adding a password that is already known changes nothing, so each password is held once and
// RemovePassword's removeAll takes it out completely.
void ParadoxSession::AddPassword(const QString& password)
{
    if (!passwords_.contains(password))
        passwords_ << password;
}

void ParadoxSession::RemovePassword(const QString& password)
{
    passwords_.removeAll(password);
}

// The passwords are tried in the order they were added, and the first whose checksum equals
// `encryption` wins; an empty string comes back when none matches.
QString ParadoxSession::PasswordFor(quint32 encryption) const
{
    for (const QString& p : passwords_)
        if (ParadoxPasswordChecksum(p) == encryption)
            return p;
    return QString();
}

// Names match without regard to letter case, so binding "db_cis98" replaces the folder of
// "DB_CIS98" instead of adding a second entry.
void ParadoxSession::SetDatabaseFolder(const QString& name, const QString& folder)
{
    for (auto& d : databases_)
        if (d.first.compare(name, Qt::CaseInsensitive) == 0) {
            d.second = folder;
            return;
        }
    databases_.emplace_back(name, folder);
}

QString ParadoxSession::DatabaseFolder(const QString& name) const
{
    for (const auto& d : databases_)
        if (d.first.compare(name, Qt::CaseInsensitive) == 0)
            return d.second;
    // A name with no binding comes back unchanged and is then used as the folder itself.
    return name;
}

namespace {

// Every folder is brought to one form (native form, case resolved, absolute against the current
// folder, cleaned), so two spellings of one folder compare equal in the read-only list.
QString CleanFolder(const QString& folder)
{
    return QDir::cleanPath(QDir::current().absoluteFilePath(ResolveCase(ToNativeForm(folder))));
}

}  // namespace

void ParadoxSession::SetFolderReadOnly(const QString& folder, bool readOnly)
{
    const QString clean = CleanFolder(folder);
    // Removing before adding keeps each folder in the list at most once, whether it is set or
    // cleared.
    readOnlyFolders_.removeAll(clean);
    if (readOnly)
        readOnlyFolders_ << clean;
}

bool ParadoxSession::FolderReadOnly(const QString& folder) const
{
    return !readOnlyFolders_.isEmpty() && readOnlyFolders_.contains(CleanFolder(folder));
}

void ParadoxSession::Reset()
{
    passwords_.clear();
    databases_.clear();
    readOnlyFolders_.clear();
}

// The swap installs the new hook and hands back the previous one, so a caller can put it back when
// it is done.
ParadoxSession::TableCreatedHook ParadoxSession::SetTableCreatedHook(TableCreatedHook hook)
{
    std::swap(hook, tableCreated_);
    return hook;
}

void ParadoxSession::TableCreated(const QString& path) const
{
    if (tableCreated_)
        tableCreated_(path);
}

ParadoxSession& Session()
{
    static ParadoxSession session;
    return session;
}

// A relative name is placed in the database's folder. An empty database name gives an empty
// folder, which absoluteFilePath turns into the current folder. `defaultSuffix` is appended
// exactly as given, and only when the name has no extension.
QString SessionTablePath(const QString& tableName, const QString& databaseName, const QString& defaultSuffix)
{
    QString path = ToNativeForm(tableName);
    if (!IsAbsolutePath(path)) {
        QString folder = databaseName.isEmpty() ? QString() : ToNativeForm(Session().DatabaseFolder(databaseName));
        folder = QDir::current().absoluteFilePath(folder);
        path = folder + QLatin1Char('/') + path;
    }
    if (QFileInfo(path).suffix().isEmpty())
        path += defaultSuffix;
    return ResolveCase(QDir::cleanPath(path));
}

}  // namespace lhp
