// Property texts: the input's lines (UTF-8) are swept in turn through every
// published property of a window of eight creatable classes (the first byte
// picks the window), each line written into every property of a fresh
// instance and every property read back. In a line, "#self", "#other",
// "#next" and "#gone" stand for the handles of the instance, a second
// instance of its class, an instance of the next class and a freed one.
#include "fuzz/FuzzSupport.h"
#include "framework/PropertySweep.h"

#include <algorithm>

namespace {
constexpr size_t kWindow = 8;  // classes per input
constexpr int kLines = 8;      // lines swept per input
}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    return lhp::fuzz::RunInput([&] {
        static const size_t classes = lhp::SweepableClassCount();
        if (size == 0 || classes == 0)
            return;
        const size_t first = data[0] * kWindow % classes;
        const QStringList lines =
            QString::fromUtf8(reinterpret_cast<const char*>(data + 1), static_cast<qsizetype>(size - 1))
                .split(QLatin1Char('\n'));
        for (int i = 0; i < std::min<int>(kLines, static_cast<int>(lines.size())); ++i)
            lhp::SweepPropertyTexts(lines[i], first, kWindow);
    });
}
