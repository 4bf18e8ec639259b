// Tables 2, 3 and 4 of the run. Nothing is written until they are built.
#include "app/UVypoc.h"

void TFVypoc::UlozTabulku2()
{
}

void TFVypoc::UlozTabulku3()
{
}

void TFVypoc::UlozTabulku4()
{
}
