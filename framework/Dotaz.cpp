/*
 * Yes/no question box routed through the user-interaction service.
 */
#include "framework/Dotaz.h"

bool DotazAnoNe(const QString& text)
{
    return lhp::UI().AskYesNo(text, QStringLiteral("Dialog"));
}
