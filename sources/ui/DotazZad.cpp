/*
 * Builds the general prompt window at a fixed size and gives the one entry point that fills it
 * from a request. The constructor places two label pairs, each above a text field, then a hidden
 * check box and the two buttons. The buttons set `odpoved` before closing, and `showEvent` clears
 * it each time the window appears. `DotazZadDialog` copies every part of the request into the
 * controls, chooses the focused control, runs the window modally and builds the answer from
 * `odpoved` and the controls' final contents.
 */
#include "sources/ui/DotazZad.h"

#include <QCheckBox>
#include <QFrame>
#include <QGuiApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QScreen>

TFdotazZad::TFdotazZad(QWidget* parent)
    : QDialog(parent)
{
    setFixedSize(505, 183);
    QFont f(QStringLiteral("MS Sans Serif"));
    f.setPixelSize(11);
    f.setBold(true);
    setFont(f);
    QPalette p = palette();
    p.setColor(QPalette::WindowText, Qt::black);
    setPalette(p);

    Bevel1 = new QFrame(this);
    Bevel1->setFrameShape(QFrame::Box);
    Bevel1->setGeometry(0, 0, 505, 137);
    auto label = [this](const QString& text, int top) {
        auto* l = new QLabel(text, this);
        l->move(16, top);
        return l;
    };
    Label1 = label(QStringLiteral("Label1"), 4);
    Label2 = label(QStringLiteral("Label2"), 22);
    Edit1 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit1->setGeometry(16, 48, 481, 21);
    Label3 = label(QStringLiteral("Label1"), 76);
    Label4 = label(QStringLiteral("Label2"), 94);
    Edit2 = new QLineEdit(QStringLiteral("Edit1"), this);
    Edit2->setGeometry(16, 112, 481, 21);
    CheckBox1 = new QCheckBox(QStringLiteral("CheckBox1"), this);
    // Hidden by default: `DotazZadDialog` shows it only when the request asks for it.
    CheckBox1->setGeometry(8, 158, 298, 17);
    CheckBox1->hide();
    OKBtn = new QPushButton(QStringLiteral("Aplikuj"), this);
    OKBtn->setGeometry(312, 148, 77, 27);
    OKBtn->setDefault(true);
    CancelBtn = new QPushButton(QStringLiteral("Storno"), this);
    CancelBtn->setGeometry(420, 148, 77, 27);
    // With OK as the default button and Cancel not auto-default, Enter confirms even while Cancel
    // has the focus.
    CancelBtn->setAutoDefault(false);
    connect(OKBtn, &QPushButton::clicked, this, [this] {
        odpoved = true;
        accept();
    });
    connect(CancelBtn, &QPushButton::clicked, this, [this] {
        odpoved = false;
        reject();
    });
    // Escape and the close box reject the dialog without touching the answer,
    // which showing the window set to false.
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
    CancelBtn->setFocus();
}

void TFdotazZad::showEvent(QShowEvent* event)
{
    // Cleared on every showing, so a closing that does not go through OK always reads as not
    // confirmed.
    odpoved = false;
    QDialog::showEvent(event);
}

lhp::PromptAnswer DotazZadDialog(const lhp::PromptRequest& request)
{
    using Control = lhp::PromptRequest::Control;
    TFdotazZad form;
    form.setWindowTitle(request.caption);
    form.Label1->setText(request.label1);
    form.Label2->setText(request.label2);
    form.Label3->setText(request.label3);
    form.Label4->setText(request.label4);
    // The labels are in no layout, so each one is resized to its new text; otherwise it keeps its
    // earlier size and a longer text is cut off.
    for (QLabel* l : {form.Label1, form.Label2, form.Label3, form.Label4})
        l->adjustSize();
    form.Edit1->setText(request.edit1);
    form.Edit2->setText(request.edit2);
    form.Edit2->setVisible(request.showEdit2);
    form.CheckBox1->setText(request.checkBoxText);
    form.CheckBox1->setChecked(request.checked);
    form.CheckBox1->setVisible(request.showCheckBox);
    // Cancel stays focused if `request.active` matches none of the cases.
    QWidget* active = form.CancelBtn;
    switch (request.active) {
    case Control::Cancel: active = form.CancelBtn; break;
    case Control::Ok: active = form.OKBtn; break;
    case Control::Edit1: active = form.Edit1; break;
    case Control::Edit2: active = form.Edit2; break;
    case Control::CheckBox: active = form.CheckBox1; break;
    }
    active->setFocus();
    form.exec();
    // The fields and the check box are returned whether the user confirmed or not; only `odpoved`
    // tells the two apart.
    return lhp::PromptAnswer{form.odpoved, form.Edit1->text(), form.Edit2->text(), form.CheckBox1->isChecked()};
}
