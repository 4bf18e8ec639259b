// The user-interaction service: every message box, question, text prompt,
// progress window and "let pending messages run" of the program goes through
// it. The program installs a Qt implementation with its first window; tests
// install the recording implementation, which keeps the exact texts shown and
// answers questions from a script. Without an installed service messages go
// to standard error and questions take their default answer.
#pragma once

#include <QString>
#include <QStringList>

#include <chrono>
#include <deque>
#include <functional>
#include <memory>
#include <vector>

namespace lhp {

enum class MessageKind { Information, Warning, Error, Confirmation };

// Answers of the yes / no / yes to all / no to all question.
enum class Answer { Yes, No, YesToAll, NoToAll, Cancel, Ok };

// The shared question form: a caption, up to three lines, "Ano" and "Ne", and
// on request "Ano všem" (which a caller may relabel) and "Ne všem".
struct QuestionRequest {
    QString caption;
    QString line1, line2, line3;
    bool showYesToAll = false;
    bool showNoToAll = false;
    QString yesToAllCaption = QString::fromUtf8("Ano všem");
    bool focusYes = false;  // "Ne" has the focus unless the caller says otherwise
    int left = -1;          // position and width of the form, -1 for the defaults
    int width = -1;
};

// `odpoved`: the answer is yes; `vsem`: it holds for all further questions.
struct QuestionAnswer {
    bool odpoved = false;
    bool vsem = false;
};

// The source picker: the folder that holds a store, or the SQL-server store.
struct SourcePickerRequest {
    QString caption;
    QString startFolder;
    QString mask = QStringLiteral("*.*");
    bool showKnownSources = true;  // the list of known sources
    bool showNewFolder = false;    // "Vytvoř nový adresář"
    bool showAlias = false;        // "ALIAS"
};
// The picker's answers besides a folder, compared by callers as they stand.
inline const QString kNicSeNevybralo = QStringLiteral("NicSeNevybralo");
inline const QString kAliasZdroje = QStringLiteral("ALIAS");

// The general prompt: up to two labelled one-line edits and a check box,
// confirmed with "Aplikuj" or dropped with "Storno". The caller fills in the
// texts, hides what it does not need and chooses the control that has the
// focus when the window opens.
struct PromptRequest {
    enum class Control { Cancel, Ok, Edit1, Edit2, CheckBox };
    QString caption;
    QString label1, label2;  // above the first edit
    QString edit1;
    QString label3, label4;  // above the second edit
    QString edit2;
    bool showEdit2 = true;
    bool showCheckBox = false;
    QString checkBoxText;
    bool checked = false;
    Control active = Control::Cancel;  // the cancel button unless the caller says otherwise
};
// `odpoved`: the user confirmed; the texts and the check box as the user left
// them (an emptied edit stays empty: the caller decides what that means).
struct PromptAnswer {
    bool odpoved = false;
    QString edit1, edit2;
    bool checked = false;
};

// The wait window of a long run in another program's documents: a caption,
// a warning line, an activity line, a step line, an abort line and one
// button. It stays on top of the other windows but is not modal; the
// button calls `onAbort` and does not close the window. The caller fills
// the lines and closes the window; a window opened while another is open
// replaces it.
struct WaitWindowRequest {
    QString caption;
    QString warning;
    QString button;
    std::function<void()> onAbort;
};
enum class WaitLine { Activity, Step, Abort };

class Dataset;

class UserInteraction {
public:
    virtual ~UserInteraction() = default;

    // A message box with an OK button.
    virtual void ShowMessage(const QString& text, MessageKind kind = MessageKind::Information,
                             const QString& caption = QString()) = 0;
    // Yes/no question; true for yes.
    virtual bool AskYesNo(const QString& text, const QString& caption = QString()) = 0;
    // Yes / no / yes to all / no to all.
    virtual Answer AskYesNoAll(const QString& text, const QString& caption = QString()) = 0;
    // The shared question form; closing it without a button answers (false, false).
    virtual QuestionAnswer AskQuestion(const QuestionRequest& request) = 0;
    // Text prompt; false when cancelled, `value` holds the default on entry.
    virtual bool InputQuery(const QString& caption, const QString& prompt, QString& value) = 0;
    // Lets pending window messages and posted events run.
    virtual void ProcessPendingMessages() = 0;
    // The same for a loop that calls it for every item of a long run (every
    // stand of a computation): the core's queues are drained on every call,
    // the window's messages are let run on the first call and then only
    // once kLoopMessagesInterval has passed since they last ran, since each
    // run asks the system for events. A click met there is seen within the
    // interval and an item.
    static constexpr std::chrono::milliseconds kLoopMessagesInterval{10};
    void ProcessPendingMessagesInLoop();
    // The system's simple beep.
    virtual void Beep() {}

    // The general prompt with two edits and a check box.
    virtual PromptAnswer AskPrompt(const PromptRequest& request);
    // A confirmation with OK and Cancel; true for OK.
    virtual bool AskOkCancel(const QString& text) { return false; }

    // Progress window: a caption naming the task and one bar, shown modeless
    // while the caller works, updated with a position out of a maximum (and
    // a line of text where the window has one), closed at the end. The bar
    // runs 0..kProgressDefaultMaximum until the caller sets a maximum; a
    // position written while the maximum is 0 or below is ignored. Closing
    // the window by its close box does not stop the caller's work: it only
    // raises the close request, asked with ProgressAborted.
    static constexpr int kProgressDefaultMaximum = 100;
    virtual void ProgressStart(const QString& caption, int maximum) = 0;
    void ProgressStart(const QString& caption) { ProgressStart(caption, kProgressDefaultMaximum); }
    virtual void ProgressSetMaximum(int maximum) {}
    // Places the window's top left corner on the screen (centred otherwise).
    virtual void ProgressMove(int left, int top) {}
    virtual void ProgressStep(int position, const QString& text) = 0;
    virtual void ProgressEnd() = 0;
    virtual bool ProgressAborted() { return false; }

    // The source picker: a folder, kAliasZdroje or kNicSeNevybralo.
    virtual QString PickSource(const SourcePickerRequest& request) { return kNicSeNevybralo; }
    // "Let the user type rows into this table": a modal table window with a
    // label over a grid on the dataset; returns when the user closes it.
    virtual void EditTableRows(const QString& label, Dataset& table) {}
    // The printer set-up dialog on the program's printer; true for OK.
    virtual bool AskPrinterSetup() { return true; }
    // The notice "Posílám sestavu na tiskárnu", shown (not modal) while a
    // print job is sent, and closed again by the same caller. Showing it
    // lets nothing run; a caller that wants it drawn processes messages.
    virtual void ShowPrintNotice() {}
    virtual void ClosePrintNotice() {}
    // The wait window (see WaitWindowRequest). Without a window nothing is
    // shown and the button is never pressed.
    virtual void WaitWindowOpen(const WaitWindowRequest& request) {}
    virtual void WaitWindowSetLine(WaitLine line, const QString& text) {}
    virtual void WaitWindowClose() {}
    // Asks the program to end; honoured when control returns to the
    // program's loop, so the caller goes on unless it returns itself.
    virtual void RequestEnd() { endRequested_ = true; }
    bool EndRequested() const { return endRequested_; }

protected:
    bool endRequested_ = false;

private:
    std::chrono::steady_clock::time_point loopMessagesRun_{};
};

// The caption of the print notice.
inline const char* const kPrintNoticeText = "Posílám sestavu na tiskárnu";

// The service in force (never null: a console fallback without a display).
UserInteraction& UI();
// Installs a service; returns the previous one. Passing null restores the fallback.
std::shared_ptr<UserInteraction> InstallUserInteraction(std::shared_ptr<UserInteraction> service);
// A new console service, as the fallback: messages to standard error, each
// question answered by its default (printed after it), the source picker
// answering kNicSeNevybralo, the progress window's caption and step texts as
// lines on standard error. The headless tools install one of their own.
std::shared_ptr<UserInteraction> NewConsoleUserInteraction();

// Hooks that let "process pending messages" drain queues of the core
// (framework messages) even without a window.
void AddPendingMessageHook(std::function<void()> hook);
void ClearPendingMessageHooks();
void RunPendingMessageHooks();

// The recording implementation for tests.
class RecordingUserInteraction : public UserInteraction {
public:
    struct Shown {
        // "message", "yesno", "yesnoall", "question", "input", "prompt"
        // (text: label1), "okcancel", "progress", "source" (picker), "table"
        // (table window), "end" (end request), "notice" (the print notice
        // shown; text: its caption), "notice closed", "wait" (the wait window opened;
        // text: its warning), "wait closed"
        QString kind;
        QString text;
        QString caption;
    };

    void ShowMessage(const QString& text, MessageKind kind, const QString& caption) override;
    bool AskYesNo(const QString& text, const QString& caption) override;
    Answer AskYesNoAll(const QString& text, const QString& caption) override;
    QuestionAnswer AskQuestion(const QuestionRequest& request) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    PromptAnswer AskPrompt(const PromptRequest& request) override;
    bool AskOkCancel(const QString& text) override;
    void ProcessPendingMessages() override;
    void Beep() override { ++beeps_; }
    using UserInteraction::ProgressStart;
    void ProgressStart(const QString& caption, int maximum) override;
    void ProgressSetMaximum(int maximum) override;
    void ProgressMove(int left, int top) override;
    void ProgressStep(int position, const QString& text) override;
    void ProgressEnd() override;
    bool ProgressAborted() override { return abort_; }
    QString PickSource(const SourcePickerRequest& request) override;
    void EditTableRows(const QString& label, Dataset& table) override;
    // "printer"; answers from the script: Ok or Yes confirm.
    bool AskPrinterSetup() override;
    void ShowPrintNotice() override;
    void ClosePrintNotice() override;
    // The print notice is shown now.
    bool PrintNoticeShown() const { return notice_; }
    void WaitWindowOpen(const WaitWindowRequest& request) override;
    void WaitWindowSetLine(WaitLine line, const QString& text) override;
    void WaitWindowClose() override;
    // The wait window as the caller left it; every text each line was given,
    // in order; the button pressed as a user presses it (nothing when no
    // window is open).
    struct WaitWindowState {
        bool open = false;
        QString activity, step, abort;
        QStringList steps;
    };
    const WaitWindowState& WaitWindow() const { return wait_; }
    void PressWaitWindowButton();
    void RequestEnd() override;
    int Beeps() const { return beeps_; }
    // The source picker's answers, in order; kNicSeNevybralo when none is left.
    void QueueSource(const QString& answer) { sources_.push_back(answer); }
    const std::vector<SourcePickerRequest>& SourceRequests() const { return sourceRequests_; }
    int EndRequests() const { return endRequests_; }
    // The prompt's answers, in order; when none is left the prompt is
    // dropped (odpoved false, the texts as requested).
    void QueuePrompt(const PromptAnswer& answer) { prompts_.push_back(answer); }
    const std::vector<PromptRequest>& PromptRequests() const { return promptRequests_; }
    // The progress window as the caller left it.
    struct ProgressState {
        bool open = false;
        int maximum = 0;
        int position = 0;
        int left = -1, top = -1;
        QStringList lines;  // the non-empty texts of the steps, in order
    };
    const ProgressState& Progress() const { return progress_; }

    // Script of answers, taken in order; when empty, questions answer
    // `defaultAnswer` and prompts keep their default text.
    void QueueAnswer(Answer a) { answers_.push_back(a); }
    void QueueInput(const QString& text) { inputs_.push_back(text); }
    void SetDefaultAnswer(Answer a) { defaultAnswer_ = a; }
    void SetAbort(bool abort) { abort_ = abort; }

    const std::vector<Shown>& History() const { return history_; }
    QStringList Messages() const;  // texts of message boxes only, in order
    int PendingRuns() const { return pendingRuns_; }
    void Clear() { history_.clear(); }

private:
    Answer NextAnswer();
    std::vector<Shown> history_;
    std::deque<Answer> answers_;
    std::deque<QString> inputs_;
    std::deque<QString> sources_;
    std::vector<SourcePickerRequest> sourceRequests_;
    std::deque<PromptAnswer> prompts_;
    std::vector<PromptRequest> promptRequests_;
    ProgressState progress_;
    WaitWindowState wait_;
    std::function<void()> waitAbort_;
    int endRequests_ = 0;
    Answer defaultAnswer_ = Answer::No;
    bool abort_ = false;
    bool notice_ = false;
    int pendingRuns_ = 0;
    int beeps_ = 0;
};

// Installs a recording service for the lifetime of the object (tests).
class ScopedRecordingUI {
public:
    ScopedRecordingUI();
    ~ScopedRecordingUI();
    RecordingUserInteraction& operator*() { return *rec_; }
    RecordingUserInteraction* operator->() { return rec_.get(); }
private:
    std::shared_ptr<RecordingUserInteraction> rec_;
    std::shared_ptr<UserInteraction> previous_;
};

}  // namespace lhp
