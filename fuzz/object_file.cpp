// Object files in both forms ("KRU0" and the older "TPF0"): the loaded tree,
// when there is one, is freed again.
#include "fuzz/FuzzSupport.h"
#include "framework/T_loader.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        const QString path = lhp::fuzz::WriteWorkFile(QStringLiteral("vstup.kru"), lhp::fuzz::Bytes(data, size));
        Owned<TLoad> loader(TLoad::CreateAll(path));
        loader->DoIt();
        Owned<TElement> loaded(loader->FOutput);
    });
}
