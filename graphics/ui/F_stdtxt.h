// The text window: a stay-on-top window with a rich-text editor that shows
// what a memo device writes, and lets the user search it, change its font,
// wrap its lines, save it as plain text or RTF, open another file, repair
// text read in the wrong code page and abort the output.
//
// Invariants:
// - `S` is the pending line: text written since the last line end; the
//   editor's last line always shows it. A line end appends a line of one
//   blank that the next write overwrites.
// - While `Busy` (a rendering writes) the window refuses to close.
// - Closing by the user frees the attached device; a device that goes away
//   first only detaches itself. The window frees itself when closed.
// - Plain text is read and written in Windows-1250 ("?" for what it lacks).
// - A changed text is never lost silently: when the user agrees to save it
//   and then cancels the save dialog, the window neither closes nor opens
//   another file.
#pragma once

#include "graphics/E_textdev.h"

#include <QMainWindow>

class QAction;
class QCheckBox;
class QLineEdit;
class QPushButton;
class QTextEdit;
class QToolBar;

class TStdtxtForm : public QMainWindow, public TextWindow {
    Q_OBJECT
public:
    explicit TStdtxtForm(TMemoFormDevice* aDevice = nullptr);
    ~TStdtxtForm() override;

    QTextEdit* RichEdit = nullptr;
    QToolBar* ToolBar1 = nullptr;
    QToolBar* ToolBar2 = nullptr;
    QCheckBox* cb_WrapLines = nullptr;
    QLineEdit* ed_cp = nullptr;
    QPushButton* b_cp = nullptr;
    QCheckBox* cb_cp = nullptr;
    QPushButton* b_Translate = nullptr;
    QAction* Open = nullptr;
    QAction* Save = nullptr;
    QAction* FindText = nullptr;
    QAction* SetFont = nullptr;
    QAction* Abort = nullptr;
    QAction* CloseForm = nullptr;
    QAction* ToolButton6 = nullptr;

    bool Busy = false;
    TMemoFormDevice* Device = nullptr;

    bool GetClosed() const { return FClosed; }
    bool GetModified() const { return FModified; }
    void SetModified(bool v) { FModified = v; }
    QString PendingLine() const { return S; }

    // TextWindow
    void WriteText(const QString& aText) override;
    void WriteLnText(const QString& aText) override;
    void StartWriting() override;
    void EndOfWriting() override;
    void ClearText() override;
    void ShowWindow(bool aVisible) override;
    QString WindowCaption() override { return windowTitle(); }
    void SetWindowCaption(const QString& aCaption) override { setWindowTitle(aCaption); }
    uint32_t TextColor() override { return FTextColor; }
    void SetTextColor(uint32_t aColor) override;
    QRect Geometry() override { return geometry(); }
    void SetGeometry(const QRect& aRect) override { setGeometry(aRect); }
    bool Closed() override { return FClosed; }
    void DetachDevice() override { Device = nullptr; }

    // The handlers. SaveExecute and OpenExecute return false when the user
    // cancelled their dialog.
    bool OpenExecute();
    bool SaveExecute();
    void SetFontExecute();
    void FindTextExecute();
    void AbortExecute();
    void FindDialogFind(const QString& aText);
    void b_cpClick();
    void b_TranslateClick();
    void ToolButton6Click();

    // Loads a file (RTF when it starts with "{\rtf", else Windows-1250 text).
    void LoadFile(const QString& aPath);
    // Saves the lines; plain text when the extension is ".TXT" in any case.
    void SaveFile(const QString& aPath);

    // The editor's lines, as the user sees them.
    QStringList Lines() const;

    // The folder both file dialogs start in.
    QString DialogFolder;

protected:
    // The answers of the file, find and font dialogs; empty when cancelled.
    virtual QString AskOpenFileName();
    virtual QString AskSaveFileName();
    virtual QString AskFindText();
    void closeEvent(QCloseEvent* event) override;

private:
    void RichEditSelectionChange();
    void ReplaceLastLine(const QString& aText);

    bool FClosed = false;
    bool FModified = false;
    uint32_t FTextColor = 0;
    QString S;
    bool FWriting = false;
};

// Makes memo devices open a TStdtxtForm.
void InstallTextWindow();
