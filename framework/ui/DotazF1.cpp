/*
 * Builds the question form with three text lines and four answer buttons, the two "for all"
 * buttons hidden at first. DotazF1Dialog fills the lines, captions and visibility from the
 * request, runs the form modally and returns the pair odpoved, vsem. Each button stores its pair
 * through Answer, runs the pending message hooks and accepts. showEvent resets both flags, so a
 * form left without a button answers no, not for all.
 */
#include "framework/ui/DotazF1.h"

#include <QCloseEvent>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QVBoxLayout>

TdotazF1::TdotazF1(QWidget* parent)
    : QDialog(parent)
{
    resize(499, 91);
    QFont f = font();
    f.setBold(true);
    setFont(f);
    Label1 = new QLabel(this);
    Label2 = new QLabel(this);
    Label3 = new QLabel(this);
    OKBtn = new QPushButton(QStringLiteral("Ano"), this);
    CancelBtn = new QPushButton(QStringLiteral("Ne"), this);
    ButAnoVsem = new QPushButton(QString::fromUtf8("Ano všem"), this);
    ButNeVsem = new QPushButton(QString::fromUtf8("Ne všem"), this);
    ButAnoVsem->hide();
    ButNeVsem->hide();
    connect(OKBtn, &QPushButton::clicked, this, [this] { Answer(true, false); });
    connect(CancelBtn, &QPushButton::clicked, this, [this] { Answer(false, false); });
    connect(ButAnoVsem, &QPushButton::clicked, this, [this] { Answer(true, true); });
    connect(ButNeVsem, &QPushButton::clicked, this, [this] { Answer(false, true); });

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    for (QPushButton* b : {OKBtn, CancelBtn, ButAnoVsem, ButNeVsem}) {
        // No button becomes the default when it gets focus, so the dialog's Enter handling finds
        // no button to press.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(Label1);
    layout->addWidget(Label2);
    layout->addWidget(Label3);
    layout->addLayout(buttons);
    // Ne has the focus unless the request asks for Ano.
    CancelBtn->setFocus();
}

void TdotazF1::showEvent(QShowEvent* event)
{
    odpoved = false;
    vsem = false;
    QDialog::showEvent(event);
}

void TdotazF1::closeEvent(QCloseEvent* event)
{
    // The pending hooks also run when the window is closed without an answer button.
    lhp::RunPendingMessageHooks();
    QDialog::closeEvent(event);
}

void TdotazF1::Answer(bool yes, bool all)
{
    odpoved = yes;
    vsem = all;
    lhp::RunPendingMessageHooks();
    accept();
}

lhp::QuestionAnswer DotazF1Dialog(const lhp::QuestionRequest& request)
{
    TdotazF1 form;
    form.setWindowTitle(request.caption);
    form.Label1->setText(request.line1);
    form.Label2->setText(request.line2);
    form.Label3->setText(request.line3);
    // Only the yes-to-all caption comes from the request; "Ne všem" keeps its own caption.
    form.ButAnoVsem->setText(request.yesToAllCaption);
    form.ButAnoVsem->setVisible(request.showYesToAll);
    form.ButNeVsem->setVisible(request.showNoToAll);
    // A width of zero or less, or a negative left, leaves the form's own width of 499 or its
    // placement unchanged.
    if (request.width > 0)
        form.resize(request.width, form.height());
    if (request.left >= 0)
        form.move(request.left, form.y());
    (request.focusYes ? form.OKBtn : form.CancelBtn)->setFocus();
    form.exec();
    return {form.odpoved, form.vsem};
}
