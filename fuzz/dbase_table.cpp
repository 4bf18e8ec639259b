// dBASE tables: the whole-file reader, then the table dataset over the same
// file, every field of every row read as text.
#include "fuzz/FuzzSupport.h"
#include "platform/DbfTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("VSTUP.DBF"), lhp::fuzz::Bytes(data, size));
        try {
            lhp::DbfContent content = lhp::ReadDbfFile(path);
            (void)content;
        } catch (const Exception&) {
        }
        lhp::DbfTable table(QStringLiteral("VSTUP.DBF"), lhp::fuzz::WorkFolder());
        lhp::fuzz::ReadEveryRow(table);
    });
}
