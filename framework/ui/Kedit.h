// Edit and combo-box controls in which Enter moves the focus to the next
// control as Tab does; TKEdit also reads its text as a number.
#pragma once

#include <QComboBox>
#include <QLineEdit>

class TKEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;

    // 0 for an empty text; the text in the user's float format; a text that
    // does not convert shows "Chyba převodu." and gives 0.
    double AsFloat();
    // The value rounded as it would be shown with `Precesion` significant
    // digits and `Decimal` decimals.
    double AsFloatRound(int Precesion, int Decimal);
    QString AsStringRound(int Precesion, int Decimal);

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    bool Convert(double& value);
};

class TKMaskEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TKDBEdit : public QLineEdit {
    Q_OBJECT
public:
    using QLineEdit::QLineEdit;
protected:
    void keyPressEvent(QKeyEvent* event) override;
};

class TKComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit TKComboBox(QWidget* parent = nullptr);
protected:
    void keyPressEvent(QKeyEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
};

class TKDBComboBox : public TKComboBox {
    Q_OBJECT
public:
    using TKComboBox::TKComboBox;
};
