/*
 * Runs SQL text against an ODBC database or through the local SQL engine over table files. An ODBC
 * database is either one registered under the query's database name or one the query makes itself
 * when that name is a data source. Loading fills the query's rows and leaves them read-only unless
 * the result is live. For a live local result, each row's sequence number maps to its base table
 * position and base values, so edits, inserts and deletes are written to the Paradox base table
 * and that record is kept current. ExecSQL runs statements without a row result and keeps the
 * count it returns.
 */
#include "platform/SqlQuery.h"

#include "platform/Exception.h"
#include "platform/LocalSql.h"
#include "platform/OdbcDatabase.h"
#include "platform/ParadoxTable.h"
#include "platform/DatabaseSession.h"

#include <QDir>

namespace lhp {

SqlQuery::SqlQuery()
{
    RowSetDataset::SetReadOnly(true);
}

SqlQuery::~SqlQuery()
{
    CloseOnDestroy();
}

void SqlQuery::SetDatabaseName(const QString& name)
{
    CheckInactive();
    // Changing the name drops the database made for the old name, while setting the same name
    // again keeps it.
    if (name != databaseName_)
        own_.reset();
    databaseName_ = name;
}

OdbcDatabase* SqlQuery::Database()
{
    if (OdbcDatabase* db = OdbcDatabase::Find(databaseName_))
        return db;
    if (own_)
        return own_.get();
    // A data source named directly, when the name is no Paradox database
    // and no folder.
    const QString name = databaseName_.trimmed();
    // The name counts as a data source only when it has no path separator, the session's
    // DatabaseFolder gives it back unchanged, no such folder exists and the data source does;
    // otherwise null sends the query to the local engine.
    if (name.isEmpty() || name.contains(QLatin1Char('/')) || name.contains(QLatin1Char('\\'))
        || Session().DatabaseFolder(name) != name || QDir(name).exists() || !OdbcDataSourceExists(name))
        return nullptr;
    own_ = std::make_unique<OdbcDatabase>();
    own_->SetAliasName(name);
    return own_.get();
}

void SqlQuery::LoadRows()
{
    ClearRows();
    baseTable_.clear();
    baseRows_.clear();
    // Read-only while loading; the final setting comes from the result's liveness at the end.
    RowSetDataset::SetReadOnly(true);
    const QString text = SQLText();
    // ODBC rows are added as fetched, with no base table, positions or base values kept.
    if (OdbcDatabase* db = Database()) {
        OdbcResult r = db->Fetch(text);
        fieldDefs_.Assign(std::move(r.fields));
        for (auto& row : r.rows)
            AddLoadedRow(std::move(row));
        return;
    }
    LocalSqlResult r = RunLocalSelect(text, databaseName_, requestLive_);
    fieldDefs_.Assign(std::move(r.fields));
    baseTable_ = r.baseTable;
    baseFields_ = std::move(r.baseFields);
    baseColumn_.clear();
    baseRows_.clear();
    // baseColumn_ gets one base field index per case-insensitive name match, in result field
    // order.
    if (IsLive()) {
        for (int i = 0; i < fieldDefs_.Count(); ++i)
            for (size_t j = 0; j < baseFields_.size(); ++j)
                if (baseFields_[j].Name.compare(fieldDefs_[i].Name, Qt::CaseInsensitive) == 0)
                    baseColumn_.push_back(int(j));
    }
    for (size_t i = 0; i < r.rows.size(); ++i) {
        // baseRows_ is indexed by the sequence number AddLoadedRow returns and grows to fit; seq 5
        // into 3 entries resizes it to 6, leaving gaps at position 0.
        const quint64 seq = AddLoadedRow(std::move(r.rows[i]));
        if (IsLive()) {
            if (baseRows_.size() <= seq)
                baseRows_.resize(seq + 1);
            baseRows_[seq] = BaseRow{r.basePositions[i], std::move(r.baseRows[i])};
        }
    }
    RowSetDataset::SetReadOnly(!IsLive());
}

void SqlQuery::SetRequestLive(bool live)
{
    CheckInactive();
    requestLive_ = live;
}

void SqlQuery::ReleaseStore()
{
    QueryDataset::ReleaseStore();
    baseTable_.clear();
    baseRows_.clear();
}

namespace {

// Values compared as values: a whole number equals the same real, texts
// compare exactly, a null equals only a null.
bool SameValue(const QVariant& a, const QVariant& b)
{
    // Two nulls are equal; a null and a value are not.
    if (!a.isValid() || !b.isValid())
        return a.isValid() == b.isValid();
    const auto number = [](const QVariant& v) {
        const int t = v.typeId();
        return t == QMetaType::Int || t == QMetaType::LongLong || t == QMetaType::Double || t == QMetaType::UInt
               || t == QMetaType::ULongLong;
    };
    // Int 3 and Double 3.0 both become 3.0 and so compare equal.
    if (number(a) && number(b))
        return a.toDouble() == b.toDouble();
    return a == b;
}

bool SameRow(const std::vector<QVariant>& a, const std::vector<QVariant>& b)
{
    if (a.size() != b.size())
        return false;
    for (size_t i = 0; i < a.size(); ++i)
        if (!SameValue(a[i], b[i]))
            return false;
    return true;
}

}  // namespace

std::vector<QVariant> SqlQuery::BaseValues(Dataset& table) const
{
    std::vector<QVariant> values(baseFields_.size());
    for (size_t j = 0; j < baseFields_.size(); ++j)
        values[j] = table.FieldByName(baseFields_[j].Name).Value();
    return values;
}

std::unique_ptr<Dataset> SqlQuery::OpenBaseRow(quint64 seq)
{
    // Positions count from 1; 0 marks a row with no known base record.
    if (seq >= baseRows_.size() || baseRows_[seq].position <= 0)
        throw EDatabaseError(QStringLiteral("Záznam nebyl v tabulce %1 nalezen").arg(baseTable_));
    const BaseRow& wanted = baseRows_[seq];
    auto table = std::make_unique<ParadoxTable>(baseTable_);
    table->Open();
    table->First();
    // Position 3 moves by 2 from the first row, and that row is taken if its base values still
    // match; otherwise the first row with identical values is taken.
    if (table->MoveBy(int(wanted.position - 1)) == int(wanted.position - 1) && !table->IsEmpty()
        && SameRow(BaseValues(*table), wanted.values))
        return table;
    for (table->First(); !table->Eof(); table->Next())
        if (SameRow(BaseValues(*table), wanted.values))
            return table;
    throw EDatabaseError(QStringLiteral("Záznam nebyl v tabulce %1 nalezen: mezitím se změnil").arg(baseTable_));
}

void SqlQuery::WriteRowThrough(quint64 seq, bool inserted, std::vector<QVariant>& values)
{
    if (!IsLive())
        throw EDatabaseError(QStringLiteral("Výsledek dotazu '%1' nelze měnit").arg(Name()));
    std::unique_ptr<Dataset> table;
    if (inserted) {
        table = std::make_unique<ParadoxTable>(baseTable_);
        table->Open();
        table->Append();
    } else {
        table = OpenBaseRow(seq);
        table->Edit();
    }
    // Value i goes to base field baseColumn_[i], stopping at the shorter of the two.
    for (size_t i = 0; i < values.size() && i < baseColumn_.size(); ++i)
        table->FieldByName(baseFields_[size_t(baseColumn_[i])].Name).SetValue(values[i]);
    table->Post();
    // The table's own order after the post gives the row's new place.
    const Bookmark here = table->GetBookmark();
    // Position stays 0 when the bookmark's row is never reached.
    BaseRow now{0, BaseValues(*table)};
    qint64 position = 0;
    for (table->First(); !table->Eof(); table->Next()) {
        ++position;
        if (table->GetBookmark().Row == here.Row) {
            now.position = position;
            break;
        }
    }
    table->Close();
    if (baseRows_.size() <= seq)
        baseRows_.resize(seq + 1);
    baseRows_[seq] = std::move(now);
}

void SqlQuery::DeleteRowThrough(quint64 seq)
{
    if (!IsLive())
        throw EDatabaseError(QStringLiteral("Výsledek dotazu '%1' nelze měnit").arg(Name()));
    std::unique_ptr<Dataset> table = OpenBaseRow(seq);
    // Read before the entry is cleared so the shift below can use it.
    const qint64 gone = baseRows_[seq].position;
    table->Delete();
    table->Close();
    // The rows after it move up one place.
    baseRows_[seq] = BaseRow{};
    for (BaseRow& r : baseRows_)
        if (r.position > gone)
            --r.position;
}

int SqlQuery::ExecSQL()
{
    const QString text = SQLText();
    if (OdbcDatabase* db = Database())
        rowsAffected_ = db->ExecSQL(text);
    else
        rowsAffected_ = RunLocalStatement(text, databaseName_);
    return rowsAffected_;
}

}  // namespace lhp
