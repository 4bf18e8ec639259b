// Property texts: the input's lines (UTF-8) are written in turn into every
// published property of one instance of each creatable class of a window of
// the registry, then every property is read back and the instances are
// freed, last made first. A line "@<n>" stands for the handle of the n-th
// instance, so that class-typed properties can refer to each other.
#include "fuzz/FuzzSupport.h"
#include "fuzz/PropertyTexts.h"

#include <algorithm>

namespace {
constexpr size_t kWindow = 8;  // classes per input; the first byte picks the window
}

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        static const std::vector<const TClass*> classes = lhp::fuzz::CreatableClasses();
        QStringList texts = QString::fromUtf8(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size))
                                .split(QLatin1Char('\n'));
        // The instances are held by their handles: a property may take one
        // over (as its owned value or as a child) and free it with its own.
        std::vector<uint32_t> made;
        struct Release {
            std::vector<uint32_t>& made;
            ~Release()
            {
                for (auto it = made.rbegin(); it != made.rend(); ++it)
                    FreeObject(ObjectFromHandle(*it));
            }
        } release{made};
        // The first byte picks a window of classes (all of them, run after
        // run), which keeps one input quick.
        const size_t first = size > 0 ? data[0] * kWindow % classes.size() : 0;
        for (size_t k = 0; k < std::min(kWindow, classes.size()); ++k) {
            made.push_back(ObjectHandle(classes[(first + k) % classes.size()]->Create()));
        }
        for (QString& text : texts)
            if (text.startsWith(QLatin1Char('@'))) {
                bool ok = false;
                const uint n = text.mid(1).toUInt(&ok);
                if (ok)
                    text = QString::number(made[n % made.size()]);
            }
        int n = 0;
        for (int pass = 0; pass < 2; ++pass)
            for (uint32_t handle : made)
                if (TObject* obj = ObjectFromHandle(handle))
                    lhp::fuzz::WriteAndReadEveryProperty(obj, [&](int) { return texts.at(n++ % texts.size()); });
    });
}
