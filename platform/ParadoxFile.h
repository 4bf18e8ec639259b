// Whole-table reading and writing of Paradox files through pxlib.
//
// A table is read at once into rows of values. It is written whole into new
// files beside the old ones (".DB" and, for a keyed table, its ".PX"
// primary index), which then replace the old ones by rename: a failure
// while writing leaves the old table as it was. Texts are converted between
// the header's code page and QString here, not by pxlib.
#pragma once

#include "platform/Dataset.h"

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

// The pxlib type and length for a field definition (Alpha(n), Short, Long
// Integer, Number, Date, Logical, AutoInc, Currency).
void ParadoxTypeOf(const FieldDef& def, int& pxType, int& pxLength);

// Writes the table and replaces `path` (and its primary index, and removes
// stale secondary indexes). `password` re-encrypts the table when non-empty.
// `rows` are written in the order given, which must be the key order.
void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password,
                      const std::vector<const std::vector<QVariant>*>& rows);
// The same, with the rows asked for by position (0 to `count` - 1, in that
// order) instead of held all at once.
using ParadoxRowSource = std::function<const std::vector<QVariant>&(size_t index)>;
void WriteParadoxFile(const QString& path, const ParadoxHeader& header, const QString& password, size_t count,
                      const ParadoxRowSource& rowAt);

// The checksum pxlib stores for a password (the header's encryption value).
quint32 ParadoxPasswordChecksum(const QString& password);

// Removes the secondary index files (.Xnn, .Ynn, .XGn, .YGn) of a table.
void RemoveParadoxSecondaryIndexes(const QString& dbPath);

// The file beside `dbPath` with the same stem and the given extension
// (".PX", ".MB"), found without regard to case; with the extension in the
// letter case of the .DB's own when none exists.
QString ParadoxCompanionFile(const QString& dbPath, const QString& extension);

// Test seam: called after the new files are complete and before they replace
// the old ones. A test throws from it to simulate a crash at that moment.
void SetParadoxBeforeReplaceHook(std::function<void(const QString& dbPath)> hook);

}  // namespace lhp
