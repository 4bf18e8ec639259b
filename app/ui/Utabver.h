// The version box "Quib": the program's version text and an OK button.
#pragma once

#include <QDialog>

class QLabel;
class QPushButton;

class TFTabVer : public QDialog {
    Q_OBJECT
public:
    explicit TFTabVer(QWidget* parent = nullptr);

    QLabel* Label1;
    QPushButton* BOK;

protected:
    void showEvent(QShowEvent* event) override;
};

// The box made at start-up; null until the program makes it.
extern TFTabVer* FTabVer;
