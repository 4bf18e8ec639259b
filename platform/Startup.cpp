#include "platform/Startup.h"

#include "platform/NumberFormat.h"

namespace lhp {

void StartupPlatform()
{
    // Czech number and date settings, whatever the process locale says.
    GlobalFormatSettings() = FormatSettings{};
}

}  // namespace lhp
