// The user-interaction service shown on screen: message boxes, the yes/no
// box, the shared question form, text prompts, the progress window and the
// printer set-up dialog.
#pragma once

#include <functional>
#include <memory>

#include "platform/UserInteraction.h"

class QProgressDialog;

class QtUserInteraction : public lhp::UserInteraction {
public:
    QtUserInteraction();
    ~QtUserInteraction() override;

    void ShowMessage(const QString& text, lhp::MessageKind kind, const QString& caption) override;
    bool AskYesNo(const QString& text, const QString& caption) override;
    lhp::Answer AskYesNoAll(const QString& text, const QString& caption) override;
    lhp::QuestionAnswer AskQuestion(const lhp::QuestionRequest& request) override;
    bool InputQuery(const QString& caption, const QString& prompt, QString& value) override;
    void ProcessPendingMessages() override;
    void Beep() override;
    using lhp::UserInteraction::ProgressStart;
    void ProgressStart(const QString& caption, int maximum) override;
    void ProgressStep(int position, const QString& text) override;
    void ProgressEnd() override;
    bool ProgressAborted() override;
    // The table window of a later subsystem; nothing is shown until the
    // program installs it.
    void EditTableRows(const QString& label, lhp::Dataset& table) override;
    using TableWindow = std::function<void(const QString& label, lhp::Dataset& table)>;
    static void SetTableWindow(TableWindow window);
    static const TableWindow& GetTableWindow();
    // A window of its own for the prompts of one caption (the code-pair
    // dialog "Zadej LHC" of the stores); the others show the general prompt.
    // Nothing is registered until the program does so.
    lhp::PromptAnswer AskPrompt(const lhp::PromptRequest& request) override;
    using PromptWindow = std::function<lhp::PromptAnswer(const lhp::PromptRequest& request)>;
    static void SetPromptWindow(const QString& caption, PromptWindow window);
    // The window registered for the request's caption; null when none.
    static const PromptWindow* GetPromptWindow(const lhp::PromptRequest& request);
    // The print dialog on the program's printer when it prints through Qt
    // (otherwise the service's default answer); true for OK.
    bool AskPrinterSetup() override;

private:
    std::unique_ptr<QProgressDialog> progress_;
};
