// The windows of tables 2 and 3: the print forms (a notebook of painted
// pages in scroll areas, "Tisk" and "Návrat" below) and the grid viewers.
#pragma once

// Installs the window makers of the forms of tables 2 and 3 (the program
// at start, tests).
void InstalujOknaTab2();
void InstalujOknaTab3();
