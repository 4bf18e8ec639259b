// The windows of tables 4 and 5 (the painted page in a scroll area with
// "Tisk" and "Návrat" below) and of the grid viewers of tables 4, 5 and 6
// and of the tending list (navigator and grid, centred on the screen).
#pragma once

// Installs the window makers of these forms (the program at start, tests).
void InstalujOknaTab45();
