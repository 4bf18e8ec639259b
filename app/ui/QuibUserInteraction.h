// The program's on-screen user-interaction service: the program's own
// prompt and progress forms, the source picker `TS_VyhlSoub1`, and the end
// request, which ends the program's loop once control
// returns to it (the program's entry asks for it after the start-up).
#pragma once

#include "sources/ui/FormsUserInteraction.h"

#include <QPointer>

class QWidget;

class QtQuibUserInteraction : public QtFormsUserInteraction {
public:
    ~QtQuibUserInteraction() override;
    // The print notice `TFHlTisk`: a small window without border icons,
    // client 277 × 88, filled by one panel with the caption.
    void ShowPrintNotice() override;
    void ClosePrintNotice() override;
    // The wait window `TFInfo`: client 431 × 123, stays on top, not modal,
    // no system buttons; the button calls the abort handler and leaves the
    // window open; closing frees it.
    void WaitWindowOpen(const lhp::WaitWindowRequest& request) override;
    void WaitWindowSetLine(lhp::WaitLine line, const QString& text) override;
    void WaitWindowClose() override;
    // A folder, kAliasZdroje, or kNicSeNevybralo when the picker was left.
    QString PickSource(const lhp::SourcePickerRequest& request) override;
    void RequestEnd() override;

private:
    QPointer<QWidget> hlTisk_;
    QPointer<QWidget> info_;
};
