// Batch printing of tables 0 to 6 and the harvest indicators on the
// program's printer, one print job, a page each.
//
// A table that was not computed for the loaded unit clears the go-on flag:
// the tables after it are skipped, the job is aborted so nothing reaches the
// paper, and "Dosud nebyl proveden výpočet !!!" is shown once, at the end.
#pragma once

// `detail`: table 3 with the detailed species list instead of the SLHP groups.
void TiskVsechSestav(bool detail);
