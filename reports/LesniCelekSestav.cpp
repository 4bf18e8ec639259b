/*
 * Makes a forest unit on first use and keeps it in the settings, so every later call returns that
 * same object without detecting again.
 */
#include "reports/LesniCelekSestav.h"

#include "app/Uquibglo.h"
#include "forest_unit/TLesniCelek.h"

TLesniCelek* LesniCelekVzdy()
{
    TFQuibGlo& glo = QuibGlo();
    // Store detection runs only when the unit is created here.
    if (!glo.LesniCelek) {
        glo.LesniCelek.reset(new TLesniCelek);
        glo.LesniCelek->NajdiTypDatLHP(false, glo.AdresarDat, false, false, false);
    }
    return glo.LesniCelek.get();
}
