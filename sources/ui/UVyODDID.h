// The dialog "Výběr ODD_ID": the compartment found in the target unit, the
// ODD_IDs it has there in a grid, and the edit with the ODD_ID that the
// copied rows get, preset by the caller; "OK" closes it.
#pragma once

#include <QDialog>

class QLabel;
class QLineEdit;
class QListWidget;

class TFVyODDID : public QDialog {
public:
    explicit TFVyODDID(QWidget* parent = nullptr);

    QLabel* LODD;
    QListWidget* DBGrid1;
    QLineEdit* EODD_IDNove;
};

// Shows the dialog modally; the edit's text when it closes.
QString VyberODD_IDOkno(QWidget* parent, const QString& ODD, const QStringList& ids, const QString& predvolba);
