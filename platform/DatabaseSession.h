// The session of the file engines: the passwords of encrypted Paradox
// tables, the named databases that stand for folders ("DB_CIS98"), the
// folders whose tables open read-only, and the one rule by which a table
// named as the engine names it is found as a file.
#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <utility>
#include <vector>

namespace lhp {

// Passwords and named databases of the Paradox engine, program-wide.
class ParadoxSession {
public:
    void AddPassword(const QString& password);
    void RemovePassword(const QString& password);
    const QStringList& Passwords() const { return passwords_; }
    // The password among the known ones whose checksum is `encryption`.
    QString PasswordFor(quint32 encryption) const;
    // A named database bound to a folder ("DB_CIS98" -> ".../CISELNIK").
    void SetDatabaseFolder(const QString& name, const QString& folder);
    // The folder of a named database; a name that is no database is a folder.
    QString DatabaseFolder(const QString& name) const;
    // Tables in a read-only folder open read-only: posts are refused.
    void SetFolderReadOnly(const QString& folder, bool readOnly);
    bool FolderReadOnly(const QString& folder) const;
    void Reset();

    // Observer of the table files created through the datasets, told the
    // file's path after each creation (the headless tools list the work
    // tables a computation wrote, in the order it created them). Returns
    // the previous observer; none is installed at start.
    using TableCreatedHook = std::function<void(const QString& path)>;
    TableCreatedHook SetTableCreatedHook(TableCreatedHook hook);
    void TableCreated(const QString& path) const;

private:
    QStringList passwords_;
    QStringList readOnlyFolders_;  // cleaned absolute paths
    std::vector<std::pair<QString, QString>> databases_;
    TableCreatedHook tableCreated_;
};

ParadoxSession& Session();

// The file of a table named as the engine names it: relative names lie in the
// named database's folder (or the current folder), a name without extension
// gets `defaultSuffix`, and the file is found without regard to case.
QString SessionTablePath(const QString& tableName, const QString& databaseName, const QString& defaultSuffix);

}  // namespace lhp
