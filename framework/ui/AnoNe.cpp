/*
 * Builds a fixed-size modal yes/no box: a read-only bold memo in a framed panel above two centred
 * buttons, each of which ends the dialog with its own modal result. DotazAnoNeDialog makes the box
 * on the stack, writes the question into the memo and turns the exec result into a bool.
 */
#include "framework/ui/AnoNe.h"

#include <QFrame>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QStyle>
#include <QVBoxLayout>

TAnoNeDialog::TAnoNeDialog(QWidget* parent)
    : QDialog(parent)
{
    setWindowTitle(QStringLiteral("Dialog"));
    // With only the title hint, the title bar offers no close button, so the user normally answers
    // through the two buttons.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint);
    setFixedSize(310, 175);

    auto* frame = new QFrame(this);
    frame->setFrameShape(QFrame::StyledPanel);
    auto* frameLayout = new QVBoxLayout(frame);
    Memo1 = new QPlainTextEdit(frame);
    Memo1->setReadOnly(true);
    Memo1->setFrameShape(QFrame::NoFrame);
    Memo1->setBackgroundRole(QPalette::Button);
    QFont f = Memo1->font();
    f.setBold(true);
    f.setPixelSize(13);
    Memo1->setFont(f);
    Memo1->setPlainText(QString());
    frameLayout->addWidget(Memo1);

    ButAno = new QPushButton(style()->standardIcon(QStyle::SP_DialogYesButton), QStringLiteral("&Ano"), this);
    ButNe = new QPushButton(style()->standardIcon(QStyle::SP_DialogNoButton), QStringLiteral("&Ne"), this);
    // done ends exec and makes it return mrYes (6) or mrNo (7) as the result.
    connect(ButAno, &QPushButton::clicked, this, [this] { done(mrYes); });
    connect(ButNe, &QPushButton::clicked, this, [this] { done(mrNo); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(ButAno);
    buttons->addWidget(ButNe);
    buttons->addStretch();
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame);
    layout->addLayout(buttons);
}

bool DotazAnoNeDialog(const QString& text)
{
    TAnoNeDialog dialog;
    // The memo starts with one empty line; the question goes below it.
    dialog.Memo1->setPlainText(dialog.Memo1->toPlainText() + QLatin1Char('\n') + text);
    // Only mrYes gives true; mrNo (7) or an Escape rejection, where exec returns 0, both count as
    // no.
    return dialog.exec() == TAnoNeDialog::mrYes;
}
