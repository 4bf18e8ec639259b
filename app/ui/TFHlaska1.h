// The progress window of the computation run: a window without a border
// with the fixed caption "Načítání dat prostřednictvím KRUVO modelu", a
// gauge, a read-only line with the phase text, the notice "Zásoby a těžby se
// počítají s kůrou !" (hidden until the run shows it) and the button "Zruš".
//
// Showing the window clears the run's abort flag, "Zruš" sets it, closing
// the window empties the phase line. The program installs the window as the
// run's progress window (`NastavPrubehVypoctu`).
#pragma once

#include "app/PrubehVypoctu.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;

class TFHlaska1 : public QWidget, public TPrubehVypoctu {
    Q_OBJECT
public:
    explicit TFHlaska1(QWidget* parent = nullptr);
    ~TFHlaska1() override;

    QLabel* Label1;
    QProgressBar* Gauge1;
    QLineEdit* Edit1;
    QLabel* LSKurou;
    QPushButton* BitBtn1;

    // ---- the run's progress window ----
    void Umisti(int left, int top) override { move(left, top); }
    void NastavSKurou(bool viditelne) override;
    void NastavMaximum(int maximum) override;
    void NastavPostup(int pozice) override;
    void NastavText(const QString& text) override;
    void Zobraz() override;
    void Zavri() override { close(); }
    void Prekresli() override { repaint(); }
    bool Zobrazeno() const override { return isVisible(); }
    int Maximum() const override { return maximum_; }
    int Postup() const override { return postup_; }
    QString Text() const override;
    bool SKurou() const override;

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    int maximum_ = 100;
    int postup_ = 0;
    bool sKurou_ = false;
};

// Makes the progress window, installs it as the run's, and installs the run
// as the starter of the main menu's computation command, placed below
// `hlavniOkno` (the program's main window, which outlives the run).
void InstalujVypocet(QWidget* hlavniOkno);
