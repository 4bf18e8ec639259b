// Questions asked of the user from anywhere in the program: the yes/no box
// and the shared question form. Both go through the user-interaction service,
// whose Qt implementation shows the dialogs of framework/ui.
#pragma once

#include <QString>

#include "platform/UserInteraction.h"

// Yes/no box with the caption "Dialog"; true only for "Ano".
bool DotazAnoNe(const QString& text);

// The shared question form ("Ano", "Ne", optionally "Ano všem" / "Ne všem").
inline lhp::QuestionAnswer DotazF1(const lhp::QuestionRequest& request)
{
    return lhp::UI().AskQuestion(request);
}
