#include "sources/ui/F_gauge.h"

#include <QApplication>
#include <QCloseEvent>
#include <QGuiApplication>
#include <QMessageBox>
#include <QProgressBar>
#include <QScreen>

#include <algorithm>

TF_gaugeForm::TF_gaugeForm(QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::MSWindowsFixedSizeDialogHint)
{
    setFixedSize(461, 19);
    QFont f(QStringLiteral("System"));
    f.setPixelSize(13);
    setFont(f);
    ProgressBar = new QProgressBar(this);
    ProgressBar->setGeometry(4, 2, 453, 16);
    ProgressBar->setRange(0, 100);
    ProgressBar->setValue(0);
    ProgressBar->setTextVisible(false);
    if (const QScreen* screen = QGuiApplication::primaryScreen())
        move(screen->availableGeometry().center() - rect().center());
}

TF_gaugeForm::~TF_gaugeForm()
{
    // Closed first, so the cursor is restored.
    RestoreCursor();
}

int TF_gaugeForm::MaxValue() const
{
    return maximum_;
}

void TF_gaugeForm::SetMaxValue(int value)
{
    // The bar shows nothing new while the maximum is 0 or below (a bar of no
    // length would turn into a busy indicator); positions are ignored then.
    maximum_ = value;
    if (value > 0) {
        position_ = std::min(position_, value);
        ProgressBar->setRange(0, value);
        ProgressBar->setValue(position_);
    }
}

int TF_gaugeForm::Progress() const
{
    return position_;
}

void TF_gaugeForm::SetProgress(int value)
{
    if (maximum_ <= 0)
        return;
    position_ = std::clamp(value, 0, maximum_);
    ProgressBar->setValue(position_);
}

bool TF_gaugeForm::RealyClose(const QString& aText)
{
    return QMessageBox::question(nullptr, QApplication::applicationName(), aText,
                                 QMessageBox::Ok | QMessageBox::Cancel, QMessageBox::Ok) == QMessageBox::Ok;
}

void TF_gaugeForm::showEvent(QShowEvent* event)
{
    if (!cursorSet_) {
        QApplication::setOverrideCursor(Qt::WaitCursor);
        cursorSet_ = true;
    }
    QWidget::showEvent(event);
}

void TF_gaugeForm::closeEvent(QCloseEvent* event)
{
    FCloseQuery = true;  // a request only: the caller's work goes on
    RestoreCursor();
    QWidget::closeEvent(event);
}

void TF_gaugeForm::RestoreCursor()
{
    if (cursorSet_) {
        QApplication::restoreOverrideCursor();
        cursorSet_ = false;
    }
}
