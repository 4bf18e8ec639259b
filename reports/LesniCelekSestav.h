// The loaded forest unit as the title page, tables 1 and 7 and the office
// outputs reach it: the program's unit, or, when none is loaded, one made
// now over the data folder (store detection without making a new source).
#pragma once

class TLesniCelek;

// Never null.
TLesniCelek* LesniCelekVzdy();
