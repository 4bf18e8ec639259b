// The selection window for parts of a unit on screen: the unit's labels, the
// five list buttons, the progress line, the grid of the list, the copy,
// move, delete and transaction buttons, the "Mazáno" marker, the target's
// labels and the log. Windows of the unit list's "LHC výběry" are shown
// non-modally and freed when closed, which ends their transaction; a check
// window hides its copy, move, target and transaction buttons and only
// hides when closed (its opener frees it).
//
// Every command's error is shown as a message and the window goes on.
#pragma once

#include "sources/UDtbVyb.h"

#include <QWidget>

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QTableWidget;

class TFDtbVybOkno : public QWidget, public TFDtbVyb {
public:
    explicit TFDtbVybOkno(QWidget* parent = nullptr);
    ~TFDtbVybOkno() override;

    QLabel *LLHC_KODl, *LLHC_KOD_IDl, *LLHC_NAZl, *LMazanol, *LOddl, *LODD_IDl, *LLHC_KODcopyl, *LLHC_KOD_IDcopyl,
        *LLHC_NAZcopyl;
    QPushButton *ButODD, *ButPOR, *ButPSK, *Button1, *Button2, *ButCopy, *ButMove, *ButDelete, *ButDeleteBezBZL,
        *ButTrans, *ButDestinLHC;
    QLineEdit* InfoEditl;
    QTableWidget* DBVyber;
    QPlainTextEdit* RichEdit1l;

    // Labels, grid and log as the logic left them.
    void Zobraz();

protected:
    bool UkonceniTransakce() override;
    QString VyberODD_ID(const QString& ODD, const QStringList& ids, const QString& predvolba) override;
    std::unique_ptr<TFDtbVyb> NovaKontrolni() override;
    void ZobrazOkno() override;
    void VyberZmenen() override;
    void closeEvent(QCloseEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    // Runs a command; an error is shown and the window goes on.
    template <class F>
    void Prikaz(F&& f);
    void NaplnMrizku();
    bool plnim_ = false;
};

// The opener the program installs for "LHC výběry": a new window, shown
// when its trial connection succeeds.
bool OtevriOknoVyberuLHC(const VyberyLHCZadost& zadost);
