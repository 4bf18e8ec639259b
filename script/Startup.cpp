#include "script/Startup.h"

namespace lhp {

void StartupScript()
{
    // The expression language registers no classes and sets no program-wide
    // defaults; the world reaches it through SetWorldAccess (T_Oper.h), which
    // the world's own start-up installs.
}

}  // namespace lhp
