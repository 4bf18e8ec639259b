// The windows of the special-report viewers: a notebook of tabs in one row,
// each page a grid over its dataset, editable in place; the page the form
// names is selected when the window opens.
#pragma once

// Installs the window makers of the viewers (the program at start, tests).
void InstalujOknaProhlizecu();
