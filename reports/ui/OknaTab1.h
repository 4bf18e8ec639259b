// The windows of table 1: the print form (the painted page in a scroll
// area, "Tisk" and "Návrat" below) and the grid viewer (navigator and grid,
// centred on the screen).
#pragma once

// Installs the window makers of both forms (the program at start, tests).
void InstalujOknaTab1();
