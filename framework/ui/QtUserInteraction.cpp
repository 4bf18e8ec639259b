/*
 * Puts the program's user-interaction service on screen through Qt dialogs: message boxes, yes/no
 * questions, the shared question form, text input, a progress dialog and the print dialog. Two
 * process-wide registries sit in function-local statics: one table window, and prompt windows
 * keyed by caption. The static setters fill them, and EditTableRows and AskPrompt consult them.
 * The progress dialog belongs to the instance. ProgressStart creates it, ProgressStep and
 * ProgressAborted act only while it exists, and ProgressEnd destroys it.
 */
#include "framework/ui/QtUserInteraction.h"

#include <map>

#include <QApplication>
#include <QInputDialog>
#include <QMessageBox>
#include <QPrintDialog>
#include <QProgressDialog>

#include "framework/ui/AnoNe.h"
#include "framework/ui/DotazF1.h"
#include "platform/paint/PainterCanvas.h"

namespace {
// Built on first call, so the static setters work in whatever order the program's start-up runs
// them.
QtUserInteraction::TableWindow& OknoTabulky()
{
    static QtUserInteraction::TableWindow okno;
    return okno;
}
// One window per exact caption; a second registration under the same caption replaces the first.
std::map<QString, QtUserInteraction::PromptWindow>& OknaDotazu()
{
    static std::map<QString, QtUserInteraction::PromptWindow> okna;
    return okna;
}
}  // namespace

QtUserInteraction::QtUserInteraction() = default;
QtUserInteraction::~QtUserInteraction() = default;

void QtUserInteraction::ShowMessage(const QString& text, lhp::MessageKind kind, const QString& caption)
{
    // NoIcon remains when the kind matches none of the four cases.
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    switch (kind) {
    case lhp::MessageKind::Information: icon = QMessageBox::Information; break;
    case lhp::MessageKind::Warning: icon = QMessageBox::Warning; break;
    case lhp::MessageKind::Error: icon = QMessageBox::Critical; break;
    case lhp::MessageKind::Confirmation: icon = QMessageBox::Question; break;
    }
    // An empty caption falls back to the application name.
    QMessageBox box(icon, caption.isEmpty() ? QApplication::applicationName() : caption, text, QMessageBox::Ok);
    box.exec();
}

bool QtUserInteraction::AskYesNo(const QString& text, const QString& caption)
{
    // Only the exact caption "Dialog" goes to the program's own yes/no dialog, and that caption is
    // not passed on to it.
    if (caption == QLatin1String("Dialog"))
        return DotazAnoNeDialog(text);
    return QMessageBox::question(nullptr, caption, text, QMessageBox::Yes | QMessageBox::No) == QMessageBox::Yes;
}

lhp::Answer QtUserInteraction::AskYesNoAll(const QString& text, const QString& caption)
{
    lhp::QuestionRequest r;
    r.caption = caption.isEmpty() ? QStringLiteral("Dotaz") : caption;
    // The first two lines fill line1 and line2, and every further line is joined with spaces into
    // line3. For "A\nB\nC\nD" that gives "A", "B" and "C D"; value() yields an empty string for a
    // missing line.
    const QStringList lines = text.split(QLatin1Char('\n'));
    r.line1 = lines.value(0);
    r.line2 = lines.value(1);
    r.line3 = lines.mid(2).join(QLatin1Char(' '));
    r.showYesToAll = true;
    r.showNoToAll = true;
    const lhp::QuestionAnswer a = DotazF1Dialog(r);
    // odpoved picks yes or no, and vsem widens the answer to all.
    if (a.odpoved)
        return a.vsem ? lhp::Answer::YesToAll : lhp::Answer::Yes;
    return a.vsem ? lhp::Answer::NoToAll : lhp::Answer::No;
}

lhp::QuestionAnswer QtUserInteraction::AskQuestion(const lhp::QuestionRequest& request)
{
    return DotazF1Dialog(request);
}

bool QtUserInteraction::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    bool ok = false;
    // The current value is the dialog's initial text; it is overwritten only when the user
    // confirms.
    const QString text = QInputDialog::getText(nullptr, caption, prompt, QLineEdit::Normal, value, &ok);
    if (ok)
        value = text;
    return ok;
}

void QtUserInteraction::ProcessPendingMessages()
{
    lhp::RunPendingMessageHooks();
    QApplication::processEvents();
}

void QtUserInteraction::Beep()
{
    QApplication::beep();
}

void QtUserInteraction::ProgressStart(const QString& caption, int maximum)
{
    // A negative maximum is clamped to 0. Assigning a new dialog destroys any earlier one, and a
    // minimum duration of 0 shows the dialog at once.
    progress_ = std::make_unique<QProgressDialog>(caption, QString::fromUtf8("Přerušit"), 0, std::max(maximum, 0));
    progress_->setWindowTitle(caption);
    progress_->setMinimumDuration(0);
    progress_->show();
}

void QtUserInteraction::ProgressStep(int position, const QString& text)
{
    // Steps before ProgressStart or after ProgressEnd are ignored.
    if (!progress_)
        return;
    progress_->setValue(position);
    // An empty text keeps the previous label.
    if (!text.isEmpty())
        progress_->setLabelText(text);
}

void QtUserInteraction::ProgressEnd()
{
    progress_.reset();
}

bool QtUserInteraction::ProgressAborted()
{
    // False while no progress dialog exists.
    return progress_ && progress_->wasCanceled();
}

void QtUserInteraction::EditTableRows(const QString& label, lhp::Dataset& table)
{
    // Does nothing while the installed function is empty.
    if (OknoTabulky())
        OknoTabulky()(label, table);
}

void QtUserInteraction::SetTableWindow(TableWindow window)
{
    OknoTabulky() = std::move(window);
}

const QtUserInteraction::TableWindow& QtUserInteraction::GetTableWindow()
{
    return OknoTabulky();
}

lhp::PromptAnswer QtUserInteraction::AskPrompt(const lhp::PromptRequest& request)
{
    // A window registered for the caption takes precedence; otherwise the base service answers.
    if (const PromptWindow* okno = GetPromptWindow(request))
        return (*okno)(request);
    return lhp::UserInteraction::AskPrompt(request);
}

void QtUserInteraction::SetPromptWindow(const QString& caption, PromptWindow window)
{
    // An empty function unregisters the caption rather than storing an empty entry.
    if (window)
        OknaDotazu()[caption] = std::move(window);
    else
        OknaDotazu().erase(caption);
}

const QtUserInteraction::PromptWindow* QtUserInteraction::GetPromptWindow(const lhp::PromptRequest& request)
{
    const auto it = OknaDotazu().find(request.caption);
    // The pointer points into the map and stays valid until that caption is erased.
    return it == OknaDotazu().end() ? nullptr : &it->second;
}

bool QtUserInteraction::AskPrinterSetup()
{
    // Only a printer drawn through a Qt paint device can be handed to QPrintDialog; any other
    // printer gets the base answer.
    auto* printer = dynamic_cast<lhp::PainterPrinter*>(lhp::CurrentPrinter());
    if (!printer)
        return lhp::UserInteraction::AskPrinterSetup();
    // The printer, its paper and orientation; the pages are the caller's.
    QPrintDialog dialog(&printer->Device(), QApplication::activeWindow());
    // Replaces the dialog's options, leaving only print-to-file and the page-size choice.
    dialog.setOptions(QAbstractPrintDialog::PrintToFile | QAbstractPrintDialog::PrintShowPageSize);
    return dialog.exec() == QDialog::Accepted;
}
