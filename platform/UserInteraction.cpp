// The service registry, the console fallback and the recording implementation.
#include "platform/UserInteraction.h"

#include <QCoreApplication>

#include <algorithm>
#include <cstdio>

namespace lhp {

namespace {

// Writes every message to stderr and takes the negative or cancelling answer to every question, so
// code run without a window carries on without waiting.
class ConsoleUserInteraction : public UserInteraction {
public:
    void ShowMessage(const QString& text, MessageKind, const QString& caption) override
    {
        // A non-empty caption is printed before the text, followed by ": ".
        std::fprintf(stderr, "%s%s\n", caption.isEmpty() ? "" : (caption + QStringLiteral(": ")).toUtf8().constData(),
                     text.toUtf8().constData());
    }
    bool AskYesNo(const QString& text, const QString& caption) override
    {
        ShowMessage(text + QStringLiteral(" [ne]"), MessageKind::Confirmation, caption);
        // The bracketed " [ne]" shows the user which answer was taken.
        return false;
    }
    Answer AskYesNoAll(const QString& text, const QString& caption) override
    {
        ShowMessage(text + QStringLiteral(" [ne]"), MessageKind::Confirmation, caption);
        return Answer::No;
    }
    QuestionAnswer AskQuestion(const QuestionRequest& r) override
    {
        ShowMessage(QStringList{r.line1, r.line2, r.line3}.join(QLatin1Char('\n')).trimmed() + QStringLiteral(" [ne]"),
                    MessageKind::Confirmation, r.caption);
        return QuestionAnswer{};
    }
    bool InputQuery(const QString&, const QString&, QString&) override { return false; }
    bool AskOkCancel(const QString& text) override
    {
        ShowMessage(text + QStringLiteral(" [storno]"), MessageKind::Confirmation, QString());
        return false;
    }
    void ProcessPendingMessages() override
    {
        // Hooks run first, and Qt events are processed only when an application object exists, so
        // this also works in a process with no QCoreApplication.
        RunPendingMessageHooks();
        if (QCoreApplication::instance())
            QCoreApplication::processEvents();
    }
    // The progress window as lines: its caption and each new text of a step.
    void ProgressStart(const QString& caption, int) override
    {
        posledni_.clear();
        if (!caption.isEmpty())
            std::fprintf(stderr, "%s\n", caption.toUtf8().constData());
    }
    void ProgressStep(int, const QString& text) override
    {
        // Empty text and text equal to the last printed line are skipped. posledni_ is shared by
        // the progress and wait lines and is cleared on each start, open, end and close.
        if (text.isEmpty() || text == posledni_)
            return;
        posledni_ = text;
        std::fprintf(stderr, "%s\n", text.toUtf8().constData());
    }
    void ProgressEnd() override { posledni_.clear(); }
    // The wait window as lines: its activity and step lines and the abort
    // line, each new text once.
    void WaitWindowOpen(const WaitWindowRequest&) override { posledni_.clear(); }
    // All wait lines go through ProgressStep, so activity, step and abort texts share the same
    // repeat check.
    void WaitWindowSetLine(WaitLine, const QString& text) override { ProgressStep(0, text); }
    void WaitWindowClose() override { posledni_.clear(); }

private:
    QString posledni_;
};

}  // namespace

void UserInteraction::ProcessPendingMessagesInLoop()
{
    using Clock = std::chrono::steady_clock;
    // Within kLoopMessagesInterval of the last full run, only the hooks run. A zero time point
    // means no full run yet, so the first call always does one. The time is taken after
    // ProcessPendingMessages, so the interval counts from the end of that run.
    if (loopMessagesRun_ != Clock::time_point{} && Clock::now() - loopMessagesRun_ < kLoopMessagesInterval) {
        RunPendingMessageHooks();
        return;
    }
    ProcessPendingMessages();
    loopMessagesRun_ = Clock::now();
}

// The base answer is false with the request's edit texts and check state returned unchanged.
PromptAnswer UserInteraction::AskPrompt(const PromptRequest& request)
{
    // Without a window the prompt is dropped, as by "Storno".
    return PromptAnswer{false, request.edit1, request.edit2, request.checked};
}

namespace {

std::shared_ptr<UserInteraction>& Current()
{
    // The console service is in force until another one is installed.
    static std::shared_ptr<UserInteraction> current = std::make_shared<ConsoleUserInteraction>();
    return current;
}

std::vector<std::function<void()>>& Hooks()
{
    static std::vector<std::function<void()>> hooks;
    return hooks;
}

}  // namespace

UserInteraction& UI()
{
    return *Current();
}

std::shared_ptr<UserInteraction> NewConsoleUserInteraction()
{
    return std::make_shared<ConsoleUserInteraction>();
}

std::shared_ptr<UserInteraction> InstallUserInteraction(std::shared_ptr<UserInteraction> service)
{
    std::shared_ptr<UserInteraction> previous = Current();
    // A null service installs a fresh console one, so UI() always has an object to return. The
    // previous service is returned so that the caller can restore it.
    Current() = service ? std::move(service) : std::make_shared<ConsoleUserInteraction>();
    return previous;
}

void AddPendingMessageHook(std::function<void()> hook)
{
    Hooks().push_back(std::move(hook));
}

void ClearPendingMessageHooks()
{
    Hooks().clear();
}

void RunPendingMessageHooks()
{
    // A hook may add hooks; iterate over a copy.
    const auto hooks = Hooks();
    // Hooks added while this loop runs are not in the copy and run only on a later call.
    for (const auto& h : hooks)
        h();
}

void RecordingUserInteraction::ShowMessage(const QString& text, MessageKind, const QString& caption)
{
    history_.push_back({QStringLiteral("message"), text, caption});
}

Answer RecordingUserInteraction::NextAnswer()
{
    // Queued answers are used in order, and once they run out each question gets defaultAnswer_.
    if (answers_.empty())
        return defaultAnswer_;
    const Answer a = answers_.front();
    answers_.pop_front();
    return a;
}

bool RecordingUserInteraction::AskYesNo(const QString& text, const QString& caption)
{
    history_.push_back({QStringLiteral("yesno"), text, caption});
    const Answer a = NextAnswer();
    // Yes, YesToAll and Ok all count as yes.
    return a == Answer::Yes || a == Answer::YesToAll || a == Answer::Ok;
}

Answer RecordingUserInteraction::AskYesNoAll(const QString& text, const QString& caption)
{
    history_.push_back({QStringLiteral("yesnoall"), text, caption});
    return NextAnswer();
}

QuestionAnswer RecordingUserInteraction::AskQuestion(const QuestionRequest& request)
{
    QStringList lines{request.line1, request.line2, request.line3};
    // Trailing empty lines are dropped before recording, while empty lines in the middle stay.
    while (!lines.isEmpty() && lines.back().isEmpty())
        lines.removeLast();
    history_.push_back({QStringLiteral("question"), lines.join(QLatin1Char('\n')), request.caption});
    // Yes and Ok answer yes once, YesToAll answers yes for all, NoToAll answers no for all, and
    // any other answer is a single no.
    switch (NextAnswer()) {
    case Answer::Yes:
    case Answer::Ok: return {true, false};
    case Answer::YesToAll: return {true, true};
    case Answer::NoToAll: return {false, true};
    default: return {false, false};
    }
}

bool RecordingUserInteraction::InputQuery(const QString& caption, const QString& prompt, QString& value)
{
    history_.push_back({QStringLiteral("input"), prompt, caption});
    // With no queued input the answer is false and value keeps its old text.
    if (inputs_.empty())
        return false;
    value = inputs_.front();
    inputs_.pop_front();
    return true;
}

void RecordingUserInteraction::ProcessPendingMessages()
{
    ++pendingRuns_;
    RunPendingMessageHooks();
}

PromptAnswer RecordingUserInteraction::AskPrompt(const PromptRequest& request)
{
    history_.push_back({QStringLiteral("prompt"), request.label1, request.caption});
    promptRequests_.push_back(request);
    // The request is recorded in every case. With no queued prompt, the base answer applies, as if
    // the prompt were cancelled.
    if (prompts_.empty())
        return UserInteraction::AskPrompt(request);
    const PromptAnswer answer = prompts_.front();
    prompts_.pop_front();
    return answer;
}

bool RecordingUserInteraction::AskOkCancel(const QString& text)
{
    history_.push_back({QStringLiteral("okcancel"), text, QString()});
    const Answer a = NextAnswer();
    return a == Answer::Ok || a == Answer::Yes || a == Answer::YesToAll;
}

void RecordingUserInteraction::ProgressStart(const QString& caption, int maximum)
{
    history_.push_back({QStringLiteral("progress"), QString(), caption});
    // Each start resets the whole state, including collected lines and position.
    progress_ = ProgressState{};
    progress_.open = true;
    progress_.maximum = maximum;
}

void RecordingUserInteraction::ProgressSetMaximum(int maximum)
{
    progress_.maximum = maximum;
}

void RecordingUserInteraction::ProgressMove(int left, int top)
{
    progress_.left = left;
    progress_.top = top;
}

void RecordingUserInteraction::ProgressStep(int position, const QString& text)
{
    if (!text.isEmpty())
        progress_.lines << text;
    // The position is clamped to 0..maximum and is updated only while the maximum is positive;
    // otherwise it keeps its last value.
    if (progress_.maximum > 0)
        progress_.position = std::clamp(position, 0, progress_.maximum);
}

void RecordingUserInteraction::ProgressEnd()
{
    progress_.open = false;
}

QString RecordingUserInteraction::PickSource(const SourcePickerRequest& request)
{
    history_.push_back({QStringLiteral("source"), request.startFolder, request.caption});
    sourceRequests_.push_back(request);
    if (sources_.empty())
        return kNicSeNevybralo;
    // Queued sources are handed out in order; with none left, kNicSeNevybralo is returned.
    const QString answer = sources_.front();
    sources_.pop_front();
    return answer;
}

void RecordingUserInteraction::EditTableRows(const QString& label, Dataset&)
{
    history_.push_back({QStringLiteral("table"), label, QString()});
}

bool RecordingUserInteraction::AskPrinterSetup()
{
    history_.push_back({QStringLiteral("printer"), QString(), QString()});
    const Answer a = NextAnswer();
    // Unlike AskYesNo, only Ok and Yes count here, and YesToAll gives false.
    return a == Answer::Ok || a == Answer::Yes;
}

void RecordingUserInteraction::WaitWindowOpen(const WaitWindowRequest& request)
{
    history_.push_back({QStringLiteral("wait"), request.warning, request.caption});
    wait_ = WaitWindowState{};
    wait_.open = true;
    // The abort callback is kept so that PressWaitWindowButton can call it; it is dropped again on
    // close.
    waitAbort_ = request.onAbort;
}

void RecordingUserInteraction::WaitWindowSetLine(WaitLine line, const QString& text)
{
    switch (line) {
    case WaitLine::Activity: wait_.activity = text; break;
    case WaitLine::Step:
        wait_.step = text;
        // Step texts are also collected in steps, while activity and abort keep only their latest
        // text.
        wait_.steps << text;
        break;
    case WaitLine::Abort: wait_.abort = text; break;
    }
}

void RecordingUserInteraction::WaitWindowClose()
{
    // The close is recorded only for an open window, so repeated closes appear in the history
    // once.
    if (wait_.open)
        history_.push_back({QStringLiteral("wait closed"), QString(), QString()});
    wait_.open = false;
    waitAbort_ = nullptr;
}

void RecordingUserInteraction::PressWaitWindowButton()
{
    if (wait_.open && waitAbort_)
        waitAbort_();
}

void RecordingUserInteraction::ShowPrintNotice()
{
    history_.push_back({QStringLiteral("notice"), QString::fromUtf8(kPrintNoticeText), QString()});
    notice_ = true;
}

void RecordingUserInteraction::ClosePrintNotice()
{
    history_.push_back({QStringLiteral("notice closed"), QString(), QString()});
    notice_ = false;
}

void RecordingUserInteraction::RequestEnd()
{
    history_.push_back({QStringLiteral("end"), QString(), QString()});
    // The counter counts every request, and endRequested_ stays true once it has been set.
    ++endRequests_;
    endRequested_ = true;
}

QStringList RecordingUserInteraction::Messages() const
{
    QStringList out;
    // Only entries of kind "message" are returned, in the order they were shown.
    for (const Shown& s : history_)
        if (s.kind == QLatin1String("message"))
            out << s.text;
    return out;
}

ScopedRecordingUI::ScopedRecordingUI()
    : rec_(std::make_shared<RecordingUserInteraction>())
{
    // The recorder is installed for the lifetime of this object and the previous service is kept.
    // Nested scopes restore correctly only when they are destroyed in the reverse order of their
    // creation.
    previous_ = InstallUserInteraction(rec_);
}

ScopedRecordingUI::~ScopedRecordingUI()
{
    InstallUserInteraction(previous_);
}

}  // namespace lhp
