/*
 * Records statements only while enabled, returns their texts in the order added, and StatementLog
 * gives one shared log created on first use.
 */
#include "platform/SqlLog.h"

namespace lhp {

QStringList SqlLog::Texts() const
{
    QStringList out;
    for (const SqlLogEntry& e : entries_)
        out << e.Text;
    return out;
}

void SqlLog::Add(const QString& engine, const QString& database, const QString& text)
{
    if (enabled_)
        entries_.push_back(SqlLogEntry{engine, database, text});
}

SqlLog& StatementLog()
{
    static SqlLog log;
    return log;
}

}  // namespace lhp
