/*
 * Sends prompts and progress reports to the program's own windows. One progress window lives in
 * `gauge_` from `ProgressStart` to `ProgressEnd`, and the other progress calls do nothing while
 * none is open.
 */
#include "sources/ui/FormsUserInteraction.h"

#include <QApplication>

#include "sources/ui/DotazZad.h"
#include "sources/ui/F_gauge.h"

QtFormsUserInteraction::QtFormsUserInteraction() = default;
QtFormsUserInteraction::~QtFormsUserInteraction() = default;

lhp::PromptAnswer QtFormsUserInteraction::AskPrompt(const lhp::PromptRequest& request)
{
    // When `GetPromptWindow` gives a window for this request, that window answers instead of the
    // general prompt.
    if (const PromptWindow* okno = GetPromptWindow(request))
        return (*okno)(request);
    return DotazZadDialog(request);
}

bool QtFormsUserInteraction::AskOkCancel(const QString& text)
{
    return TF_gaugeForm::RealyClose(text);
}

void QtFormsUserInteraction::ProgressStart(const QString& caption, int maximum)
{
    // A second start replaces the open window, and the old window's destructor restores the
    // cursor.
    gauge_ = std::make_unique<TF_gaugeForm>();
    gauge_->setWindowTitle(caption);
    gauge_->SetMaxValue(maximum);
    gauge_->show();
    // Lets the window paint before the caller's work holds up the event loop.
    QApplication::processEvents();
}

void QtFormsUserInteraction::ProgressSetMaximum(int maximum)
{
    if (gauge_)
        gauge_->SetMaxValue(maximum);
}

void QtFormsUserInteraction::ProgressMove(int left, int top)
{
    if (gauge_)
        gauge_->move(left, top);
}

void QtFormsUserInteraction::ProgressStep(int position, const QString&)
{
    // The window has no line of text: only the bar moves.
    if (gauge_)
        gauge_->SetProgress(position);
}

void QtFormsUserInteraction::ProgressEnd()
{
    if (gauge_)
        gauge_->close();
    // After the reset, `ProgressAborted` reports false until the next start.
    gauge_.reset();
}

bool QtFormsUserInteraction::ProgressAborted()
{
    return gauge_ && gauge_->DoCloseQuery();
}
