// The yes/no question box.
#pragma once

#include <QDialog>

class QPlainTextEdit;
class QPushButton;

class TAnoNeDialog : public QDialog {
    Q_OBJECT
public:
    explicit TAnoNeDialog(QWidget* parent = nullptr);

    QPlainTextEdit* Memo1;
    QPushButton* ButAno;
    QPushButton* ButNe;

    // Modal results of the two buttons.
    static constexpr int mrYes = 6;
    static constexpr int mrNo = 7;
};

// Shows the box modally with the text below the memo's first, empty line;
// true exactly when "&Ano" was pressed.
bool DotazAnoNeDialog(const QString& text);
