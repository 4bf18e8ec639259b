// Paradox tables: the whole-file reader, then the table dataset over the same
// file, read-only, every field of every row read as text.
#include "fuzz/FuzzSupport.h"
#include "platform/ParadoxFile.h"
#include "platform/DatasetFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("VSTUP.DB"), lhp::fuzz::Bytes(data, size));
        try {
            lhp::ParadoxContent content = lhp::ReadParadoxFile(path);
            (void)content;
        } catch (const Exception&) {
        }
        std::unique_ptr<lhp::Dataset> table = lhp::NewTable(path);
        table->SetReadOnly(true);
        lhp::fuzz::ReadEveryRow(*table);
    });
}
