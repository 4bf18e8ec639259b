// An item of the catalogue of forest units.
#include "sources/ESeznCelk.h"

LHP_IMPLEMENT_CLASS(TpolozkaSeznamuCelku, TObecnyLesniPrvek, "ESeznCelk", nullptr)
