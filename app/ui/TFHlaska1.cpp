/*
 * Builds the frameless progress window of the computation run and implements the run's progress
 * interface on it: the gauge, the phase line and the bark notice. The raw maximum and position are
 * kept in fields, so the getters return what the run set even when the gauge shows a clamped
 * value. The shared abort flag in QuibGlo() is cleared on every show and raised by "Zruš".
 */
#include "app/ui/TFHlaska1.h"

#include "app/UVypoc.h"
#include "app/Uquibglo.h"

#include <QCloseEvent>
#include <QLabel>
#include <QLineEdit>
#include <QProgressBar>
#include <QPushButton>

#include <algorithm>

TFHlaska1::TFHlaska1(QWidget* parent) : QWidget(parent, Qt::Window | Qt::FramelessWindowHint)
{
    setFixedSize(420, 118);
    Label1 = new QLabel(QString::fromUtf8("Načítání dat prostřednictvím KRUVO modelu"), this);
    Label1->setGeometry(8, 6, 404, 18);
    Gauge1 = new QProgressBar(this);
    Gauge1->setGeometry(8, 28, 404, 20);
    Gauge1->setRange(0, maximum_);
    Gauge1->setValue(0);
    Edit1 = new QLineEdit(this);
    Edit1->setReadOnly(true);
    Edit1->setGeometry(8, 54, 404, 22);
    LSKurou = new QLabel(QString::fromUtf8("Zásoby a těžby se počítají s kůrou !"), this);
    LSKurou->setGeometry(8, 84, 300, 22);
    LSKurou->hide();
    BitBtn1 = new QPushButton(QString::fromUtf8("Zruš"), this);
    BitBtn1->setGeometry(332, 82, 80, 28);
    // The button only raises the shared abort flag; it does not close the window, which stays up
    // until the run closes it.
    connect(BitBtn1, &QPushButton::clicked, this, [] { QuibGlo().PrerusitVypocet = true; });
}

TFHlaska1::~TFHlaska1() = default;

void TFHlaska1::NastavSKurou(bool viditelne)
{
    sKurou_ = viditelne;
    LSKurou->setVisible(viditelne);
}

void TFHlaska1::NastavMaximum(int maximum)
{
    // A gauge of no length would turn into a busy indicator: it stays empty.
    maximum_ = maximum;
    Gauge1->setRange(0, std::max(maximum, 1));
    // The upper bound is never below 0, so std::clamp always gets lo ≤ hi; with maximum -5 the
    // range becomes 0..1 and the value 0, while maximum_ keeps -5.
    Gauge1->setValue(std::clamp(postup_, 0, std::max(maximum, 0)));
}

void TFHlaska1::NastavPostup(int pozice)
{
    postup_ = pozice;
    // Example: with maximum_ 100, pozice 150 shows a full gauge at 100 while Postup() still
    // returns 150.
    Gauge1->setValue(std::clamp(pozice, 0, std::max(maximum_, 0)));
}

void TFHlaska1::NastavText(const QString& text)
{
    Edit1->setText(text);
}

QString TFHlaska1::Text() const
{
    return Edit1->text();
}

bool TFHlaska1::SKurou() const
{
    return sKurou_;
}

void TFHlaska1::showEvent(QShowEvent* event)
{
    QuibGlo().PrerusitVypocet = false;
    QWidget::showEvent(event);
}

void TFHlaska1::closeEvent(QCloseEvent* event)
{
    Edit1->clear();
    QWidget::closeEvent(event);
}

void TFHlaska1::Zobraz()
{
    // Cleared here too: showing a window already on screen raises no event.
    QuibGlo().PrerusitVypocet = false;
    show();
}

void InstalujVypocet(QWidget* hlavniOkno)
{
    // The window has no parent and is owned by the shared pointer passed on; the starter returns
    // the main window's frame rectangle, or a default rectangle when hlavniOkno is null.
    NastavPrubehVypoctu(std::make_shared<TFHlaska1>());
    InstalujSpusteniVypoctu([hlavniOkno] {
        if (!hlavniOkno)
            return TObdelnikOkna{};
        const QRect r = hlavniOkno->frameGeometry();
        return TObdelnikOkna{r.left(), r.top(), r.width(), r.height()};
    });
}
