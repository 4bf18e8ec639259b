// dBASE tables: the table dataset over the file (it reads the whole file on
// opening), every field of every row read as text.
#include "fuzz/FuzzSupport.h"
#include "platform/DatasetFactory.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("VSTUP.DBF"), lhp::fuzz::Bytes(data, size));
        std::unique_ptr<lhp::Dataset> table = lhp::NewTable(path);
        lhp::fuzz::ReadEveryRow(*table);
    });
}
