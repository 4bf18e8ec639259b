// The on-screen service with the program's own progress window and general
// prompt: what the Qt service shows with stock dialogs, this one shows with
// `TF_gaugeForm` and `TFdotazZad` (a prompt whose caption has a window of
// its own keeps it). The program installs it at start-up.
#pragma once

#include <memory>

#include "framework/ui/QtUserInteraction.h"

class TF_gaugeForm;

class QtFormsUserInteraction : public QtUserInteraction {
public:
    QtFormsUserInteraction();
    ~QtFormsUserInteraction() override;

    using lhp::UserInteraction::ProgressStart;
    lhp::PromptAnswer AskPrompt(const lhp::PromptRequest& request) override;
    bool AskOkCancel(const QString& text) override;
    void ProgressStart(const QString& caption, int maximum) override;
    void ProgressSetMaximum(int maximum) override;
    void ProgressMove(int left, int top) override;
    void ProgressStep(int position, const QString& text) override;
    void ProgressEnd() override;
    bool ProgressAborted() override;

    // The open progress window, null when none is open.
    TF_gaugeForm* Gauge() const { return gauge_.get(); }

private:
    std::unique_ptr<TF_gaugeForm> gauge_;
};
