// The main window "LHP - Quib": which forest unit is loaded, and the main
// menu through which the user computes the tables, opens their views,
// reports and print runs, writes the office outputs and starts the
// companion programs.
//
// Rules the callers rely on:
// - The start-up sequence (`FormShow`) runs once, when the window is first
//   shown: version text, the forest unit, the settings, "MelDrDuvod", the
//   Word probe, the header fields, the run options' flags, the diagnostic
//   compartment list. An end request from the unit or the settings lets
//   the remaining steps run; the program then ends without further windows.
//   A step that throws ends the sequence: its message is shown and the end
//   is requested. Whenever the sequence ends the program (no store chosen,
//   no code lists, a unit that cannot be opened) `KodKonce` becomes 1.
// - Every menu command runs as one user action (platform/UserAction.h).
// - The views, reports and office outputs are reached through their
//   services (TiskoveSluzby.h, KancelarskeVystupy.h); the computation
//   through `SpustVypocet`.
// - Closing the window ("Konec" or its close box) closes every other window
//   of the program first; a window that refuses to close keeps it open.
// - The window opens wide enough for every item of its menu bar.
// - "Tiskové sestavy" and the separator before "Rekapitulace" are hidden;
//   "Dokumenty Word" is enabled only when the Word probe answered yes.
#pragma once

#include <QMainWindow>

#include <cstdint>
#include <functional>

class QAction;
class QCheckBox;
class QLabel;
class QLineEdit;
class QMenu;

class TFQuibMn : public QMainWindow {
    Q_OBJECT
public:
    explicit TFQuibMn(QWidget* parent = nullptr);
    ~TFQuibMn() override;

    // The start-up sequence; `showEvent` runs it once.
    void FormShow();
    // Start-up step: "Vypisovat důvod" unchecked when "Quib.ini" of the work
    // folder says [Sestavy] MelDrDuvod=NE.
    void NactiMelDrDuvod();

    // ---- the handlers with a behaviour of their own ----
    void Tabulka11Click();          // the computation
    void Volitelnnastaven1Click();  // the options dialog
    void ZPSClick();
    void Vypisovatdvod1Click();
    void iskovsestavy1Click();
    void ZalDruh1Click(QObject* sender);
    void Verze1Click();
    void OsnovaClick();
    void TiskVsechSestav(bool detail);

    // The menu item at the path of captions (separators not counted), or null.
    QAction* Polozka(const QStringList& cesta) const;

    // The starter of the companion information program; tests replace it.
    std::function<int64_t(const QString& program, const QString& parametr)> SpustProgram;
    // The name of the companion information program in the program folder.
    static const char* const kInformacniProgram;
    // The program's exit code when the start-up ended it: 1.
    int KodKonce = 0;

    QLineEdit* ECestaData;
    QLineEdit* ELHCNaz;
    QLineEdit* ELHCKod;
    QLineEdit* ELHPOD;
    QLabel* Label5;
    QCheckBox* Osnova;
    QMenu* Vypocet;
    QMenu* Databaze;
    QMenu* Sestava;
    QMenu* Vystupy;
    QMenu* Napoveda;
    QMenu* DalsiAplikace;
    QAction* Konec1;
    QAction* ZPS;
    QAction* Vypisovatdvod1;
    QAction* iskovsestavy1;
    QAction* SkrytyOddelovac;
    QAction* Dokumentword1;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void VytvorMenu();
    bool zobrazeno_ = false;
};
