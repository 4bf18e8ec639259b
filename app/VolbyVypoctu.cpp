/*
 * Copies between the dialog's boxes and the run flags: OK takes four, the restore returns four,
 * and start-up takes three, leaving the bark switch `PocitatOdkorneneZasoby` alone.
 */
#include "app/VolbyVypoctu.h"

#include "forest_base/ELesObec.h"

void TVolbyVypoctu::PrevezmiZaskrtnuti()
{
    PocitatOdkorneneZasoby = CBOdkor;
    DoExcelu = CBDoExceku;
    DoRTF = CBDoRTF;
    VyclenitSouse = CBSouse;
}

void TVolbyVypoctu::ObnovZaskrtnuti()
{
    CBOdkor = PocitatOdkorneneZasoby;
    CBDoExceku = DoExcelu;
    CBDoRTF = DoRTF;
    CBSouse = VyclenitSouse;
}

void TVolbyVypoctu::NastavPriStartu()
{
    DoExcelu = CBDoExceku;
    DoRTF = CBDoRTF;
    VyclenitSouse = CBSouse;
}

TVolbyVypoctu& VolbyVypoctu()
{
    static TVolbyVypoctu volby;
    return volby;
}
