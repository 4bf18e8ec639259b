// The area tables and tables 5 and 6 of the run. Nothing is written until
// they are built.
#include "app/UVypoc.h"

void TFVypoc::ZalozPlochovouTabulku()
{
}

void TFVypoc::NaplnPlochovouTabulku()
{
}

void TFVypoc::PripoctiZasobyOddeleni()
{
}

void TFVypoc::PripoctiKatastryOddeleni()
{
}

void TFVypoc::UlozTabulku5()
{
}

void TFVypoc::UlozTabulku6()
{
}

void TFVypoc::ZalozSumarPlochoveTabulky()
{
}
