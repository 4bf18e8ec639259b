// The general prompt: up to two labelled text fields and a check box,
// confirmed with "Aplikuj" (also Enter) or dropped with "Storno" (also
// Escape and the close box). The window does no work of its own: the caller
// fills in the texts, hides what it does not need, chooses the active
// control, shows it modally and reads `odpoved` and the fields.
#pragma once

#include <QDialog>

#include "platform/UserInteraction.h"

class QCheckBox;
class QFrame;
class QLabel;
class QLineEdit;
class QPushButton;

class TFdotazZad : public QDialog {
    Q_OBJECT
public:
    explicit TFdotazZad(QWidget* parent = nullptr);

    QFrame* Bevel1;
    QLabel* Label1;
    QLabel* Label2;
    QLineEdit* Edit1;
    QLabel* Label3;
    QLabel* Label4;
    QLineEdit* Edit2;
    QCheckBox* CheckBox1;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;

    bool odpoved = false;  // the user confirmed

protected:
    void showEvent(QShowEvent* event) override;
};

// Fills the prompt from a request, shows it modally and gives its answer.
lhp::PromptAnswer DotazZadDialog(const lhp::PromptRequest& request);
