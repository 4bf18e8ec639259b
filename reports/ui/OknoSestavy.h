// The report window: the previewed page in a scroll area and, below it, a
// panel of 55 pixels with the page buttons, the page list, "Tisk",
// "Návrat", the button that brings the main window up, and the print-range
// lists (hidden unless the report shows them).
#pragma once

// Installs the window maker of the report windows (the program at start, tests).
void InstalujOknoSestavy();
