// The special report tables of the run: tending, ameliorating species,
// felling deviations, afforestation and phenotype classes. Nothing is
// written until they are built.
#include "app/UVypoc.h"

void TFVypoc::ZalozTabVychova()
{
}

void TFVypoc::NaplnTabVychova()
{
}

void TFVypoc::ZavriTabVychova()
{
}

void TFVypoc::ZalozTabMelDr()
{
}

void TFVypoc::NaplnTabMelDr()
{
}

void TFVypoc::IndexujTabMelDr()
{
}

void TFVypoc::ZalozTabDuvTO()
{
}

void TFVypoc::NaplnTabDuvTO()
{
}

void TFVypoc::IndexujTabDuvTO()
{
}

void TFVypoc::ZalozTabZalesneni()
{
}

void TFVypoc::NaplnTabZalesneni()
{
}

void TFVypoc::ProcentaTabZalesneni()
{
}

void TFVypoc::ZalozTabGenKl()
{
}

void TFVypoc::NaplnTabGenKl()
{
}

void TFVypoc::ZavriTabGenKl()
{
}
