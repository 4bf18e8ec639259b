// The windows of the title page and table 7: each print form shows its
// painted page in a scroll area with "Tisk" and "&Návrat" below (table 7
// also "Výše těžeb a ukazatelé ZU"), and the modal maximum-felling dialog.
#pragma once

class QDialog;
class TFQuibTez;

// Installs the window makers of both forms and the dialog (the program at
// start, tests).
void InstalujOknaTab7();

// The dialog's window over its logic; OK closes it only when the logic
// accepts the fields.
QDialog* NovyDialogEtatu(TFQuibTez& dialog);
