// Property texts: the input's lines (UTF-8) are written in turn into every
// published property of one instance of every creatable class, together
// with the handles of the instances (so that class-typed properties can
// refer to each other), then every property is read back and the instances
// are freed, last made first.
#include "fuzz/FuzzSupport.h"
#include "fuzz/PropertyTexts.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        static const std::vector<const TClass*> classes = lhp::fuzz::CreatableClasses();
        QStringList texts = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
                                .split(QLatin1Char('\n'));
        std::vector<TObject*> made;
        struct Release {
            std::vector<TObject*>& made;
            ~Release()
            {
                for (auto it = made.rbegin(); it != made.rend(); ++it)
                    FreeObject(*it);
            }
        } release{made};
        // The first byte picks where the classes start, so that short runs
        // reach every class in turn.
        const size_t first = size > 0 ? data[0] % classes.size() : 0;
        for (size_t k = 0; k < classes.size(); ++k) {
            made.push_back(classes[(first + k) % classes.size()]->Create());
            texts << QString::number(ObjectHandle(made.back()));
        }
        int n = 0;
        for (TObject* obj : made)
            lhp::fuzz::WriteAndReadEveryProperty(obj, [&](int) { return texts.at(n++ % texts.size()); });
        for (TObject* obj : made)
            lhp::fuzz::WriteAndReadEveryProperty(obj, [&](int) { return texts.at(n++ % texts.size()); });
    });
}
