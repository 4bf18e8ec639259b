/*
 * Registers the storage's on-screen windows with the interaction service: the table window, the
 * "Zadej LHC" prompt and the "Seznam LHC" unit list.
 */
#include "storage/ui/Startup.h"

#include "framework/ui/QtUserInteraction.h"
#include "storage/FU_DTB_LES.h"
#include "storage/ui/SeznamLHC.h"
#include "storage/ui/UTabulka.h"
#include "storage/ui/UVybLHCID.h"

namespace lhp {

void StartupStorageUi()
{
    QtUserInteraction::SetTableWindow(&ZobrazTabulku);
    QtUserInteraction::SetPromptWindow(QStringLiteral("Zadej LHC"), &ZadejLHCDialog);
    NastavOknoSeznamuLHC(&ZobrazSeznamLHC);
}

}  // namespace lhp
