#include "storage/ui/Startup.h"

#include "framework/ui/QtUserInteraction.h"
#include "storage/ui/UTabulka.h"

namespace lhp {

void StartupStorageUi()
{
    QtUserInteraction::SetTableWindow(&ZobrazTabulku);
}

}  // namespace lhp
