/*
 * Keeps the wait window's two text lines and sends them to the user-interaction service while the
 * window is open. The constructor clears the flag the button sets and opens the window. Close
 * closes the window only once, and the destructor calls it.
 */
#include "export/UInfo.h"

#include "platform/UserInteraction.h"

bool PrerusitZapis = false;

TFInfo::TFInfo()
{
    PrerusitZapis = false;
    lhp::UI().WaitWindowOpen({QStringLiteral("MS Word"), QString::fromUtf8("Čekejte ! Nezasahujte do práce MS Wordu!"),
                              QString::fromUtf8("Přeruš"), &TFInfo::BitBtn1Click});
    lhp::UI().WaitWindowSetLine(lhp::WaitLine::Abort, QString());
}

TFInfo::~TFInfo()
{
    Close();
}

void TFInfo::SetLabel1(const QString& text)
{
    label1_ = text;
    // After Close the text is still stored for Label1, but it is no longer shown.
    if (open_)
        lhp::UI().WaitWindowSetLine(lhp::WaitLine::Activity, text);
}

void TFInfo::SetLabel2(const QString& text)
{
    label2_ = text;
    if (open_)
        lhp::UI().WaitWindowSetLine(lhp::WaitLine::Step, text);
}

void TFInfo::BitBtn1Click()
{
    PrerusitZapis = true;
    lhp::UI().WaitWindowSetLine(lhp::WaitLine::Abort, QString::fromUtf8("Zápis do Wordu bude ukončen !"));
}

void TFInfo::Close()
{
    if (!open_)
        return;
    open_ = false;
    lhp::UI().WaitWindowClose();
}
