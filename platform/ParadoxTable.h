// A Paradox table (.DB with its .PX primary index) as a dataset.
//
// The whole table is read on open and held in memory in the file's order
// (the key order of the engine that wrote it); posted
// changes are written back on FlushBuffers (the engine's save call after a
// post) and on Close, always into new files that replace the old ones (see
// ParadoxFile.h). The file is found without regard to letter case, with or
// without ".DB" in the name, by full path or below the folder its
// DatabaseName stands for; TableName reads back as it was given.
//
// Encrypted tables: the session knows the passwords in use; a table is
// opened when its password is among them and written back encrypted with
// the same password.
//
// Opened again: a table closed while its file was still the one its rows
// were read from (same file, size and times, so never after a write of its
// own, which always makes a new file) keeps those rows, and takes them up
// again when it is next opened over the same, unchanged file, instead of
// reading it once more; any other change, or another file, reads it anew.
// The checks of opening (the file's existence, a read-only folder, the
// password) are made every time, and the primary index is checked again
// only when the .DB or the .PX changed since it was last checked.
#pragma once

#include "platform/ParadoxFile.h"
#include "platform/DatabaseSession.h"
#include "platform/FileTable.h"

namespace lhp {

// How the text keys of a table with this header compare: sort order 0 by
// the bytes of the code page, the others by Czech collation.
TextOrder ParadoxTextOrder(const ParadoxHeader& header);

class ParadoxTable : public FileTable {
public:
    explicit ParadoxTable(const QString& tableName = QString(), const QString& databaseName = QString())
        : FileTable(tableName, databaseName) {}
    ~ParadoxTable() override;

    QString FilePath() const override;

    void CreateTable() override;
    void AddIndex(const QString& name, const QString& fields, IndexOptions options,
                  const QString& descFields = QString()) override;
    void EmptyTable() override;
    void DeleteTable() override;

    // The header as read (code page, sort order, key count, encryption).
    const ParadoxHeader& Header() const { return header_; }

protected:
    void LoadRows() override;
    void StoreRows() override;
    void ReleaseStore() override;
    void WriteRowThrough(quint64 seq, bool inserted, std::vector<QVariant>& values) override;
    int PrimaryKeyCount() const override { return header_.keyFields; }
    // Sort order 0 compares texts as the bytes of the code page; the
    // others by Czech collation.
    TextOrder KeyTextOrder() const override;
    // Texts are held as the code page's bytes, as the file holds them.
    std::optional<Codepage> RowTextCodepage() const override;

private:
    // What tells one state of a file from another (an absent file has
    // none); a rewrite, which always makes a new file, changes it.
    struct FileStamp {
        bool exists = false;
        quint64 device = 0, inode = 0;
        qint64 size = 0, modified = 0, changed = 0;  // times in nanoseconds
        static FileStamp Of(const QString& path);
        bool operator==(const FileStamp&) const = default;
    };

    void Write(const QString& path);
    void ForgetKeptRows();
    // The checks every opening makes (password, primary index), and the
    // opened state.
    void CheckOpened(const QString& path, const FileStamp& stamp, const ParadoxHeader& header);

    QString openPath_;
    ParadoxHeader header_;
    QString password_;
    // The rows held (while open, and kept after a close) were read from
    // `loadedPath_` in the state `loadedStamp_`, with `loadedHeader_`.
    QString loadedPath_;
    FileStamp loadedStamp_;
    ParadoxHeader loadedHeader_;
    bool rowsKept_ = false;
    // The .DB and .PX states the primary index was last checked in.
    FileStamp checkedDb_, checkedPx_;
};

}  // namespace lhp
