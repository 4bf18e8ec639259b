// Reading a .docx package into memory with libzip and writing a new one that
// replaces the old file by rename.
#include "platform/office/WordPackage.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryFile>

#include <unistd.h>
#include <zip.h>

#include <cstdio>
#include <functional>
#include <memory>

#include "platform/Paths.h"
#include "platform/office/WordDocument.h"

namespace lhp::office {

namespace {

// A package larger than this is not a document of ours: refusing it keeps a
// damaged or hostile file from exhausting memory.
constexpr zip_uint64_t MaxPackageBytes = zip_uint64_t(512) << 20;

// Holds the hook SetWordBeforeReplaceHook installs; each call replaces it. While it is empty,
// WritePackage skips the call.
std::function<void(const QString&)>& BeforeReplaceHook()
{
    static std::function<void(const QString&)> hook;
    return hook;
}

QString Describe(const QString& file)
{
    return QDir::toNativeSeparators(file);
}

// Both failure helpers raise EOleException with the Czech message, the native path and the reason,
// so callers see one message form for every read or write failure.
[[noreturn]] void CannotOpen(const QString& file, const QString& why)
{
    throw EOleException(QStringLiteral("Dokument %1 nelze otevřít: %2").arg(Describe(file), why));
}

[[noreturn]] void CannotSave(const QString& file, const QString& why)
{
    throw EOleException(QStringLiteral("Dokument %1 nelze uložit: %2").arg(Describe(file), why));
}

// zip_discard frees the archive without writing anything. Guards use it so that every early exit,
// including a thrown CannotSave, leaves nothing half written.
struct ZipCloser {
    void operator()(zip_t* z) const { zip_discard(z); }
};

// Builds the whole zip in a memory buffer and returns its bytes. WritePackage then touches the
// disk only once the archive is complete.
QByteArray ZipBytes(const QString& file, const std::vector<PackagePart>& parts)
{
    zip_error_t error;
    zip_error_init(&error);
    zip_source_t* buffer = zip_source_buffer_create(nullptr, 0, 0, &error);
    if (!buffer)
        CannotSave(file, QString::fromUtf8(zip_error_strerror(&error)));
    // zip_open_from_source takes over the buffer and frees it when the archive closes. The extra
    // reference keeps it alive after zip_close so the written bytes can be read back; bufferGuard
    // drops that reference on every exit.
    zip_source_keep(buffer);
    std::unique_ptr<zip_source_t, decltype(&zip_source_free)> bufferGuard(buffer, zip_source_free);
    zip_t* zip = zip_open_from_source(buffer, ZIP_TRUNCATE, &error);
    if (!zip)
        CannotSave(file, QString::fromUtf8(zip_error_strerror(&error)));
    std::unique_ptr<zip_t, ZipCloser> zipGuard(zip);
    for (const PackagePart& part : parts) {
        // With freep 0 the source points at the part's bytes without owning them. `parts` must
        // outlive zip_close, where libzip reads them. If zip_file_add fails, the archive has not
        // taken the source, so it is freed here.
        zip_source_t* source = zip_source_buffer(zip, part.bytes.constData(), zip_uint64_t(part.bytes.size()), 0);
        if (!source || zip_file_add(zip, part.name.toUtf8().constData(), source, ZIP_FL_ENC_UTF_8) < 0) {
            if (source)
                zip_source_free(source);
            CannotSave(file, QString::fromUtf8(zip_strerror(zip)));
        }
    }
    if (zip_close(zip) != 0)
        CannotSave(file, QString::fromUtf8(zip_strerror(zip)));
    // A successful zip_close has already freed the archive; the guard must not discard it a second
    // time.
    zipGuard.release();

    // After the close, the buffer source holds the finished archive. Its stat gives the size, and
    // one read takes it whole.
    zip_stat_t stat;
    if (zip_source_stat(buffer, &stat) != 0 || zip_source_open(buffer) != 0)
        CannotSave(file, QString::fromUtf8(zip_error_strerror(zip_source_error(buffer))));
    QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
    const zip_int64_t read = zip_source_read(buffer, bytes.data(), stat.size);
    zip_source_close(buffer);
    if (read != zip_int64_t(stat.size))
        CannotSave(file, QStringLiteral("archiv nelze sestavit"));
    return bytes;
}

}  // namespace

void SetWordBeforeReplaceHook(std::function<void(const QString& replacedPath)> hook)
{
    BeforeReplaceHook() = std::move(hook);
}

std::vector<PackagePart> ReadPackage(const QString& file)
{
    int errorCode = 0;
    // The file is opened read-only, so reading never changes it.
    std::unique_ptr<zip_t, ZipCloser> zip(zip_open(QFile::encodeName(file).constData(), ZIP_RDONLY, &errorCode));
    if (!zip) {
        // A missing file gets its own message; any other failure reports libzip's reason for its
        // error code.
        if (!QFileInfo::exists(file))
            CannotOpen(file, QStringLiteral("soubor neexistuje"));
        zip_error_t error;
        zip_error_init_with_code(&error, errorCode);
        const QString why = QString::fromUtf8(zip_error_strerror(&error));
        zip_error_fini(&error);
        CannotOpen(file, why);
    }
    std::vector<PackagePart> parts;
    zip_uint64_t total = 0;
    const zip_int64_t count = zip_get_num_entries(zip.get(), 0);
    for (zip_int64_t i = 0; i < count; ++i) {
        zip_stat_t stat;
        // A part without a known size or name cannot be sized or stored, so the package is
        // refused.
        if (zip_stat_index(zip.get(), zip_uint64_t(i), 0, &stat) != 0 || !(stat.valid & ZIP_STAT_SIZE)
            || !(stat.valid & ZIP_STAT_NAME))
            CannotOpen(file, QString::fromUtf8(zip_strerror(zip.get())));
        const QString name = QString::fromUtf8(stat.name);
        if (name.endsWith(u'/'))
            continue;  // a folder entry carries no part
        // The limit is 512 << 20 = 536,870,912 bytes, checked before anything is allocated. Two
        // parts of 300 MiB each pass one by one, but the second brings the total to 600 MiB and is
        // refused. The per-part check also catches a single declared size so large that adding it
        // would wrap `total`.
        total += stat.size;
        if (stat.size > MaxPackageBytes || total > MaxPackageBytes)
            CannotOpen(file, QStringLiteral("balík je příliš velký"));
        QByteArray bytes(qsizetype(stat.size), Qt::Uninitialized);
        zip_file_t* entry = zip_fopen_index(zip.get(), zip_uint64_t(i), 0);
        if (!entry)
            CannotOpen(file, QString::fromUtf8(zip_strerror(zip.get())));
        const zip_int64_t read = zip_fread(entry, bytes.data(), stat.size);
        // Reading past the end checks the part's CRC.
        char probe;
        // The probe runs only after a full read and must return 0, meaning the end. A short first
        // read sets it to -1, so either failure raises. The reason is taken before zip_fclose
        // releases the entry.
        const zip_int64_t more = read == zip_int64_t(stat.size) ? zip_fread(entry, &probe, 1) : -1;
        const QString why = QString::fromUtf8(zip_file_strerror(entry));
        zip_fclose(entry);
        if (read != zip_int64_t(stat.size) || more != 0)
            CannotOpen(file, why);
        parts.push_back({name, std::move(bytes)});
    }
    return parts;
}

void WritePackage(const QString& file, const std::vector<PackagePart>& parts)
{
    const QByteArray bytes = ZipBytes(file, parts);
    const QFileInfo target(file);
    // The temporary file sits in the target's own folder, so the rename stays on one file system.
    // Its dot-prefixed name keeps it out of ordinary listings.
    QTemporaryFile temporary(target.absolutePath() + QStringLiteral("/.") + target.fileName()
                             + QStringLiteral(".XXXXXX"));
    if (!temporary.open())
        CannotSave(file, temporary.errorString());
    // A replaced file keeps its permissions. A new file gets owner read-write and read for group
    // and others.
    const QFileDevice::Permissions permissions = target.exists()
        ? QFile::permissions(file)
        : QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ReadGroup | QFileDevice::ReadOther;
    // fsync puts the new bytes on disk before any name points at them. If this or the hook fails,
    // QTemporaryFile removes the temporary file and the old file is untouched.
    if (temporary.write(bytes) != bytes.size() || !temporary.flush() || ::fsync(temporary.handle()) != 0
        || !temporary.setPermissions(permissions))
        CannotSave(file, temporary.errorString());
    temporary.close();
    if (BeforeReplaceHook())
        BeforeReplaceHook()(file);
    // rename(2) replaces the target in one step.
    if (std::rename(QFile::encodeName(temporary.fileName()).constData(), QFile::encodeName(file).constData()) != 0)
        CannotSave(file, QStringLiteral("soubor nelze nahradit novým"));
    // After the rename the file lives under the target's name. Auto-removal is turned off so
    // nothing acts on the temporary name any more.
    temporary.setAutoRemove(false);
    if (!SyncFolderOf(file))
        CannotSave(file, QStringLiteral("složku nelze zapsat na disk"));
}

}  // namespace lhp::office
