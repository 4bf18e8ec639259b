// Paradox tables: the whole-file reader, then the table dataset over the same
// file, read-only, every field of every row read as text.
#include "fuzz/FuzzSupport.h"
#include "platform/ParadoxFile.h"
#include "platform/ParadoxTable.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("VSTUP.DB"), lhp::fuzz::Bytes(data, size));
        try {
            lhp::ParadoxContent content = lhp::ReadParadoxFile(path);
            (void)content;
        } catch (const Exception&) {
        }
        lhp::ParadoxTable table(QStringLiteral("VSTUP.DB"), lhp::fuzz::WorkFolder());
        table.SetReadOnly(true);
        lhp::fuzz::ReadEveryRow(table);
    });
}
