/*
 * Calls the repaint routines of tables 1 to 5 in turn. Each one decides for itself whether its
 * window needs painting.
 */
#include "reports/PrekresleniTabulek.h"

#include "reports/Uquib1.h"
#include "reports/Uquib2.h"
#include "reports/Uquib3.h"
#include "reports/Uquib4.h"
#include "reports/Uquib5.h"

void PrekresliOtevreneTabulky()
{
    PrekresliTab1();
    PrekresliTab2();
    PrekresliTab3();
    PrekresliTab4();
    PrekresliTab5();
}
