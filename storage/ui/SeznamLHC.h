// The window "Seznam LHC" over the SQL-server store's form: the list of the
// store's units, the diagnostic grid, the progress line, the copy's log and
// the buttons of the unit commands. The form does the work; the window
// shows its list and log again after every command and keeps the list's
// row and the grid's current row together.
//
// Rules the callers rely on:
// - Showing the window points the form's progress at the window's line and
//   opens the list (login first); closing it leaves the form, its
//   connection and the list's row as they are, the progress pointed back
//   where it was.
// - A command that fails is reported through the user-interaction service
//   with the error's message; the window stays.
// - "Zobraz bez vazeb" and "EDITOR" exist hidden; "EDITOR" does nothing.
#pragma once

#include <QDialog>

#include <functional>

class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableView;
class TFU_DTB_LES;
class TModelSeznamuLHC;

class TFSeznamLHC : public QDialog {
public:
    explicit TFSeznamLHC(TFU_DTB_LES& forma, QWidget* parent = nullptr);
    ~TFSeznamLHC() override;

    TFU_DTB_LES& Forma() const { return forma_; }

    QTableView* GU_LHC;
    QTableView* DBGrid1;  // the diagnostic grid, hidden
    QLineEdit* Edit1;
    QPlainTextEdit* RichEdit1;
    QPushButton* Button1;  // "Zobraz bez vazeb", hidden
    QPushButton* Button2;  // "EDITOR", hidden
    QPushButton* Button7;  // "OprČarka"
    QPushButton* Button4;  // "VybČárka"
    QPushButton* Button5;  // "Zrus LHC"
    QPushButton* Button6;  // "Zobraz jen LHC"
    QPushButton* ButCopyLHC;
    QPushButton* ButLHCVybery;
    QPushButton* Button3;  // "Přečísluj  LHC "

    // Shows the form's list and log as they are now.
    void Obnov();

protected:
    void showEvent(QShowEvent* event) override;

private:
    // Runs a command, reporting what it raises, and shows the result.
    void Proved(const std::function<void()>& prikaz);
    void VybCarka();
    void OprCarka();

    TFU_DTB_LES& forma_;
    QObject* puvodniInfoedit_;
    TModelSeznamuLHC* model_;
    bool obnovuji_ = false;
};

// Shows the window modally over the form (the program's unit-list window).
void ZobrazSeznamLHC(TFU_DTB_LES& forma);
