// The shared question form for questions that may repeat over many records:
// "Ano", "Ne" and, when the caller shows them, "Ano všem" and "Ne všem".
#pragma once

#include <QDialog>

#include "platform/UserInteraction.h"

class QLabel;
class QPushButton;

class TdotazF1 : public QDialog {
    Q_OBJECT
public:
    explicit TdotazF1(QWidget* parent = nullptr);

    QLabel* Label1;
    QLabel* Label2;
    QLabel* Label3;
    QPushButton* OKBtn;
    QPushButton* CancelBtn;
    QPushButton* ButAnoVsem;
    QPushButton* ButNeVsem;

    bool odpoved = false;  // the answer is yes
    bool vsem = false;     // the answer holds for all further questions

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    void Answer(bool yes, bool all);
};

// Fills the form from a request, shows it modally and gives its answer pair.
lhp::QuestionAnswer DotazF1Dialog(const lhp::QuestionRequest& request);
