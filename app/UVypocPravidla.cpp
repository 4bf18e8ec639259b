// The classification of stands, stand groups and storeys, the sums of
// the accumulators of the statutory tables in both phases, and table 1
// with the harvest indicators. Nothing is summed until they are built.
#include "app/UVypoc.h"

void TFVypoc::ZalozAkumulatory()
{
}

void TFVypoc::UvolniAkumulatory()
{
}

void TFVypoc::KategoriePorostuFaze1(TPorost*)
{
}

void TFVypoc::OdvozenyEtatSkupinyFaze1(TPorostniSkupina*)
{
}

void TFVypoc::OdvozenyEtatEtazeFaze1(TEtaz*)
{
}

void TFVypoc::ZaznamDoHS(TDrevina*)
{
}

void TFVypoc::PravidlaPorostuFaze2(TPorost*)
{
}

void TFVypoc::UlozTabulku1AEtat()
{
}
