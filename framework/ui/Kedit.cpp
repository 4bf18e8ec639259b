/*
 * Edit and combo controls in which Enter or Return moves the focus to the next control; each class
 * overrides keyPressEvent the same way, and TKComboBox also catches Enter in its line edit through
 * eventFilter. TKEdit parses its text with the platform float parser, and its rounding methods
 * format the value and parse that text back.
 */
#include "framework/ui/Kedit.h"

#include <QKeyEvent>

#include "platform/NumberFormat.h"
#include "platform/UserInteraction.h"

namespace {

bool IsEnter(const QKeyEvent* e)
{
    return e->key() == Qt::Key_Return || e->key() == Qt::Key_Enter;
}

}  // namespace

bool TKEdit::Convert(double& value)
{
    // Empty text counts as converted, with value 0 and no message.
    value = 0;
    if (text().isEmpty())
        return true;
    if (lhp::TryParseFloat(text(), value))
        return true;
    // Reset so the caller gets 0 whatever the parser left in value.
    value = 0;
    lhp::UI().ShowMessage(QString::fromUtf8("Chyba převodu."), lhp::MessageKind::Error);
    return false;
}

double TKEdit::AsFloat()
{
    double v = 0;
    Convert(v);
    return v;
}

double TKEdit::AsFloatRound(int Precesion, int Decimal)
{
    double v = 0;
    if (text().isEmpty() || !Convert(v))
        return 0;
    double r = 0;
    // Rounds by formatting and parsing the text back, so the result equals what the formatted text
    // shows; should that parse fail, r stays 0.
    lhp::TryParseFloat(lhp::FormatFixedPrecision(v, Precesion, Decimal), r);
    return r;
}

QString TKEdit::AsStringRound(int Precesion, int Decimal)
{
    double v = 0;
    if (text().isEmpty() || !Convert(v))
        return QString();
    return lhp::FormatFixedPrecision(v, Precesion, Decimal);
}

void TKEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event))
        focusNextChild();  // as Tab
    else
        QLineEdit::keyPressEvent(event);
}

void TKMaskEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event))
        focusNextChild();  // as Tab
    else
        QLineEdit::keyPressEvent(event);
}

void TKDBEdit::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event))
        focusNextChild();  // as Tab
    else
        QLineEdit::keyPressEvent(event);
}

TKComboBox::TKComboBox(QWidget* parent)
    : QComboBox(parent)
{
}

void TKComboBox::keyPressEvent(QKeyEvent* event)
{
    if (IsEnter(event))
        focusNextChild();  // as Tab
    else
        QComboBox::keyPressEvent(event);
}

bool TKComboBox::eventFilter(QObject* watched, QEvent* event)
{
    // An editable combo box gets its keys through its line edit.
    if (event->type() == QEvent::KeyPress && watched == lineEdit() && IsEnter(static_cast<QKeyEvent*>(event))) {
        focusNextChild();  // as Tab
        // Returning true consumes the key, so neither the line edit nor the combo box also acts on
        // it.
        return true;
    }
    return QComboBox::eventFilter(watched, event);
}
