// The dialog "Vstupní dialog pro záznam maximální výše těžeb": the maximum
// felling and the binding felling indicators of the unit header, its
// logic apart from the window.
//
// Rules the callers rely on:
// - `FormShow` fills every field from the current unit header; only the
//   final cut, the pre-final felling and (for a selection forest) the
//   selection-forest felling can be changed.
// - OK with an editable field whose trimmed text is not a whole number
//   shows "Chybné číslo: " with the field's label and keeps the dialog open;
//   nothing is changed or saved.
// - Otherwise OK sets the three fellings, `LHC_MAX` and `ETAT` in the
//   header and saves it. A store that cannot take the header back (every
//   kind but the Paradox DB98 one) keeps the values in memory only and says
//   "Údaje nelze uložit do tohoto typu dat."; the dialog then closes.
#pragma once

#include <QString>

#include <functional>

class TFQuibTez {
public:
    // The placed tending felling handed in by the table-7 window.
    double TVUm = 0;

    // The edits, as texts.
    QString Edit3, Edit4, E_Tez_Proc, E_Norm_Pas, E_LHC_IND_TO, Edit1, E_LHC_IND_TV, Edit2, E_LHC_Ind,
        E_LHC_Max, Edit5, E_Etat, E_MVYCH_DO40;
    // `Edit5` takes input (window colour) only for a selection forest.
    bool Edit5Enabled = false;

    void FormShow();
    // "TV umístěná".
    void Button1Click();
    // OK: true when the dialog closes.
    bool OKBtnClick();
};

// Shows the dialog modally; the program installs its window, tests a
// stand-in. Without one the dialog is not shown.
using TZobrazeniDialoguEtatu = std::function<void(TFQuibTez&)>;
void NastavZobrazeniDialoguEtatu(TZobrazeniDialoguEtatu zobraz);
void ZobrazDialogEtatu(TFQuibTez& dialog);
