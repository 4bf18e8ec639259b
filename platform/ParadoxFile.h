// Whole-table reading and writing of Paradox files through pxlib.
//
// A table is read at once into rows of values. Before pxlib sees a file,
// every count and length of its header (fields, record size, blocks,
// records, the chain of blocks) is checked against the file's size and
// against each other: a damaged file raises EDatabaseError with a Czech
// message and nothing is allocated by a count the file has not proved.
//
// A table is written whole into new files beside the old ones (".DB" and,
// for a keyed table, its ".PX" primary index). Both are synced, with their
// folder, before the .DB and then the .PX replace the old ones by rename: a
// failure while writing leaves the old table as it was, and a crash between
// the two renames leaves the new table with the old index, which
// RepairParadoxPrimaryIndex rebuilds when the table is next opened for
// writing. A table that would need more blocks than the 16-bit block links
// reach is refused before anything is written. The old files the new
// table has no counterpart of (secondary indexes, the .PX of a table written
// without a key) are moved aside before the .DB is replaced and deleted
// after: one that cannot be removed fails the write while the old table is
// whole, so no stale index is ever kept beside a new table. The header's
// auto-increment counter is kept: never lowered, raised to the highest
// value written.
// A table is deleted whole, all its files, or not at all: no index or memo
// file is left without its .DB.
// Texts are converted between the header's code page and QString here, not
// by pxlib.
#pragma once

#include "platform/Dataset.h"
#include "platform/RowStore.h"

#include <functional>

namespace lhp {

struct ParadoxHeader {
    std::vector<FieldDef> fields;
    std::vector<int> pxTypes;     // pxlib field type codes
    std::vector<int> pxLengths;   // bytes of each field in a record
    int keyFields = 0;            // leading fields forming the primary key
    int codepage = 1250;          // DOS code page number of the header
    int sortOrder = 0;            // sort order byte of the header
    quint32 encryption = 0;       // password checksum; 0 for a plain table
    qint32 autoInc = 0;           // the last number handed out to an AutoInc field
    // Non-empty when the table holds fields this layer cannot write back.
    QString writeBlocker;
};

struct ParadoxContent {
    ParadoxHeader header;
    std::vector<std::vector<QVariant>> rows;
};

// Reads the table at `path` (a native path to the .DB file). Raises
// EDatabaseError with a Czech message when the file cannot be read.
ParadoxContent ReadParadoxFile(const QString& path);
// The same, handing each row to `row` as it is read instead of keeping
// them all (the values are valid during the call only).
void ReadParadoxFile(const QString& path, ParadoxHeader& header,
                     const std::function<void(const std::vector<QVariant>&)>& row);

// The number of records of the table at `path`, from its header once the
// header and the block chain have been checked against each other and the
// file's size (the records themselves are not read). Raises EDatabaseError
// as reading the table would.
int ParadoxRecordCount(const QString& path);

// The same, building rows of the row engine without a QVariant on the way:
// `header` once the header is read (before any row), then for each record
// `start` gives an empty row to fill and `add` takes it filled. Texts of
// Alpha fields come as the bytes of the header's code page.
struct ParadoxRowTarget {
    std::function<void(const ParadoxHeader&)> header;
    std::function<RowBuilder&()> start;
    std::function<void(RowBuilder&)> add;
};
void ReadParadoxFile(const QString& path, ParadoxHeader& header, const ParadoxRowTarget& target);

// The pxlib type and length for a field definition (Alpha(n), Short, Long
// Integer, Number, Date, Logical, AutoInc, Currency).
void ParadoxTypeOf(const FieldDef& def, int& pxType, int& pxLength);

// Writes the table and replaces `path` (and its primary index, and removes
// stale indexes, or raises EDatabaseError "Soubor <path> nelze odstranit"
// before replacing anything when one cannot be removed). `password` re-encrypts the table when non-empty.
// `rows` are written in the order given, which must be the key order.
void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password,
                      const std::vector<const std::vector<QVariant>*>& rows);
// The same, with the rows asked for by position (0 to `count` - 1, in that
// order) instead of held all at once.
using ParadoxRowSource = std::function<const std::vector<QVariant>&(size_t index)>;
void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password, size_t count,
                      const ParadoxRowSource& rowAt);
// The same, straight from rows of the row engine laid out by `layout` (no
// QVariant on the way); the file is the one their values would give.
void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password,
                      const RowLayout& layout, const std::vector<RowBlock*>& rows);

// Checks the primary index (.PX) of a keyed table against its .DB: the
// entries of the lowest index level must name the table's data blocks in
// chain order, with their counts of records and the key of each block's
// first record. A damaged or different index is rewritten from the table
// (a new file, synced, renamed over the old one); one that matches is left
// untouched, and a missing one waits for the table's next write. True when
// the index was rewritten. Other programs find rows through the index, so a
// table opened for writing calls this.
bool RepairParadoxPrimaryIndex(const QString& path, const ParadoxHeader& header);

// The checksum pxlib stores for a password (the header's encryption value).
quint32 ParadoxPasswordChecksum(const QString& password);

// Removes the table at `dbPath` whole: its .DB with its .PX, .MB, .VAL and
// secondary index files, each found without regard to case, or nothing of
// it. Every file is first moved aside (the .DB last) under a hidden name of
// the folder; when one cannot be moved, those moved go back and the table
// stays as it was. False then; true when no file of the table is left (a
// table without files included). A file the file layer's write hook refuses
// counts as one that cannot be moved. `kept` (when given) receives the path
// of the file that could not be moved, empty when none.
bool RemoveParadoxTable(const QString& dbPath, QString* kept = nullptr);

// RemoveParadoxTable for a table about to be written anew: when the table
// cannot be removed whole, raises EDatabaseError "Soubor <path> nelze
// odstranit" naming the file that stays, so that no new table is written
// beside an old file of it (an index that would not match it).
void RemoveParadoxTableOrFail(const QString& dbPath);

// The file beside `dbPath` with the same stem and the given extension
// (".PX", ".MB"), found without regard to case; with the extension in the
// letter case of the .DB's own when none exists.
QString ParadoxCompanionFile(const QString& dbPath, const QString& extension);

// Test seam: called once the new files are complete and on the disk, before
// each of them replaces its old one (the .DB first, then the .PX), with the
// path about to be replaced. A test throws from it to simulate a crash at
// that step.
void SetParadoxBeforeReplaceHook(std::function<void(const QString& replacedPath)> hook);

}  // namespace lhp
