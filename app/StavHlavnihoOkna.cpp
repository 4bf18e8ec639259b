/*
 * Gives the whole program one main-window state, made on first use.
 */
#include "app/StavHlavnihoOkna.h"

TStavHlavnihoOkna& StavHlavnihoOkna()
{
    static TStavHlavnihoOkna stav;
    return stav;
}
