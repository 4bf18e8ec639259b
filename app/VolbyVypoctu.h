// The options of the computation run, as the options dialog "Volitelná
// nastavení výpočtu" edits them and the run reads them.
//
// Rules the callers rely on:
// - Two layers. The check boxes (`CB...`) are the dialog's state, which the
//   run reads directly for the Excel and RTF outputs. The flags are what OK
//   copied from four of the boxes: the souše flag for the species lists, the
//   Excel and RTF flags only to restore the dialog, and the under-bark flag,
//   which is the plan model's bark switch `PocitatOdkorneneZasoby` (set on
//   when the forest unit is loaded).
// - The three etat options are the settings' `VolbyEtatu`: the start-up
//   reads them from "Quib.ini" of the work folder and the run records them
//   there. They have no copied flag: a change in the dialog stays in effect
//   whichever button closes it.
// - Excel, RTF and "Vyčlenit souše" default to on, so a run with the default
//   options calls the office outputs; headless callers switch them here.
// - One object, `VolbyVypoctu()`, for the whole program.
#pragma once

#include "app/Uquibglo.h"

struct TVolbyVypoctu {
    // ---- the check boxes of the dialog ----
    bool CBOdkor = true;     // "Počítat s odkorněnými zásobami a těžbami"
    bool CBDoRTF = true;     // " Výsledné sestavy ukládat do dokumentů RTF"
    bool CBDoExceku = true;  // "Výsledné tabulky ukládat do excelovského souboru XLSX"
    bool CBSouse = true;     // "Vyčlenit souše"

    // ---- the flags copied from the boxes on OK ----
    bool DoExcelu = true;       // the Excel flag
    bool DoRTF = true;          // the RTF flag
    bool VyclenitSouse = true;  // the souše flag: dry trees in rows of their own
    // Volumes with bark: set by the computation command from the bark switch,
    // read by the run for its progress window.
    bool SKurou = false;

    // The etat options (`CB32eInd`, `CB32gInd`, `CBPtOInd`), kept with the
    // settings.
    TVolbyEtatu& Etat() const { return QuibGlo().VolbyEtatu; }

    // OK of the dialog: the four copied boxes into the flags and the bark switch.
    void PrevezmiZaskrtnuti();
    // After the dialog, whatever closed it: the four boxes from the flags.
    void ObnovZaskrtnuti();
    // The start-up's step: the Excel, RTF and souše flags from the boxes.
    void NastavPriStartu();
};

// The program's run options.
TVolbyVypoctu& VolbyVypoctu();
