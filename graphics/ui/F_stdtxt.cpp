/*
 * Implements a stay-on-top output window that a memo device writes into through the TextWindow
 * interface, and that the user can save, reload, search and repair. Output builds up in the
 * pending text S: each write redraws the editor's last block from S in the current colour, and a
 * line end starts a new block. Busy, set by StartWriting and cleared by EndOfWriting, blocks
 * closing. Closing and opening another file both ask about unsaved changes first. On an accepted
 * close the window releases its device and, being delete-on-close, frees itself.
 */
#include "graphics/ui/F_stdtxt.h"

#include "framework/Dotaz.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"
#include "platform/office/RtfDocument.h"
#include "platform/office/RtfReader.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QCloseEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDialog>
#include <QInputDialog>
#include <QLineEdit>
#include <QPushButton>
#include <QScrollBar>
#include <QStatusBar>
#include <QTextBlock>
#include <QTextFragment>
#include <QTextCursor>
#include <QTextEdit>
#include <QToolBar>

#include <exception>

namespace {

// Asked by closeEvent and OpenExecute when the text has unsaved changes; a yes answer leads to
// SaveExecute.
const char* const kSaveQuestion = "Obsah souboru byl změněn ... uložit?";

// Unpacks a colour with red in the lowest byte, green in the next and blue in the third:
// 0x00FF8000 gives red 0, green 128, blue 255. SaveFile packs colours back the same way.
QColor ToQColor(uint32_t c)
{
    return QColor(static_cast<int>(c & 0xFF), static_cast<int>((c >> 8) & 0xFF), static_cast<int>((c >> 16) & 0xFF));
}

QAction* MakeAction(QWidget* owner, const char* caption, const char* hint)
{
    auto* a = new QAction(QString::fromUtf8(caption), owner);
    a->setToolTip(QString::fromUtf8(hint));
    a->setStatusTip(QString::fromUtf8(hint));
    return a;
}

}  // namespace

TStdtxtForm::TStdtxtForm(TMemoFormDevice* aDevice) : Device(aDevice)
{
    // Qt deletes the form once a close is accepted, so pointers to it dangle after that.
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowFlag(Qt::WindowStaysOnTopHint, true);

    RichEdit = new QTextEdit(this);
    QFont font = QApplication::font();
    font.setPixelSize(13);
    RichEdit->setFont(font);
    RichEdit->setLineWrapMode(QTextEdit::NoWrap);
    RichEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    RichEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    setCentralWidget(RichEdit);
    // Creating the status bar now gives the window one from the start; RichEditSelectionChange
    // writes the caret position into it.
    statusBar();

    Open = MakeAction(this, "Otevřít", "Otevření souboru");
    Save = MakeAction(this, "Uložit", "Uložení do souboru");
    FindText = MakeAction(this, "Najít text", "Vyhledání textu");
    SetFont = MakeAction(this, "Změna písma", "Nastavení písma");
    Abort = MakeAction(this, "Přerušit", "Přerušení výpisu");
    CloseForm = MakeAction(this, "Zavřít", "Zavření formuláře");
    ToolButton6 = MakeAction(this, "CP", "");

    ToolBar1 = addToolBar(QStringLiteral("ToolBar1"));
    ToolBar1->addAction(Open);
    ToolBar1->addAction(Save);
    ToolBar1->addAction(FindText);
    ToolBar1->addAction(SetFont);
    ToolBar1->addSeparator();
    ToolBar1->addAction(Abort);
    if (QWidget* w = ToolBar1->widgetForAction(Abort))
        w->setToolTip(QString::fromUtf8("Přerušit výpis"));
    ToolBar1->addSeparator();
    ToolBar1->addAction(CloseForm);
    ToolBar1->addAction(ToolButton6);

    ToolBar2 = addToolBar(QStringLiteral("ToolBar2"));
    cb_WrapLines = new QCheckBox(QString::fromUtf8("Zalamovat řádky"), ToolBar2);
    ed_cp = new QLineEdit(ToolBar2);
    b_cp = new QPushButton(QStringLiteral("CP"), ToolBar2);
    cb_cp = new QCheckBox(QString::fromUtf8("výběr"), ToolBar2);
    b_Translate = new QPushButton(QString::fromUtf8("česky"), ToolBar2);
    ToolBar2->addWidget(cb_WrapLines);
    // These widgets start hidden and ToolButton6Click toggles them. addWidget returns the action
    // that wraps each widget, and it is that action whose visibility is switched.
    for (QWidget* w : {static_cast<QWidget*>(ed_cp), static_cast<QWidget*>(b_cp), static_cast<QWidget*>(cb_cp),
                       static_cast<QWidget*>(b_Translate)}) {
        ToolBar2->addWidget(w)->setVisible(false);
    }

    connect(Open, &QAction::triggered, this, [this] { OpenExecute(); });
    connect(Save, &QAction::triggered, this, [this] { SaveExecute(); });
    connect(FindText, &QAction::triggered, this, [this] { FindTextExecute(); });
    connect(SetFont, &QAction::triggered, this, [this] { SetFontExecute(); });
    connect(Abort, &QAction::triggered, this, [this] { AbortExecute(); });
    connect(CloseForm, &QAction::triggered, this, [this] { close(); });
    connect(ToolButton6, &QAction::triggered, this, [this] { ToolButton6Click(); });
    connect(cb_WrapLines, &QCheckBox::toggled, this, [this](bool on) {
        RichEdit->setLineWrapMode(on ? QTextEdit::WidgetWidth : QTextEdit::NoWrap);
    });
    connect(b_cp, &QPushButton::clicked, this, [this] { b_cpClick(); });
    connect(b_Translate, &QPushButton::clicked, this, [this] { b_TranslateClick(); });
    // Every change, including text written by the device, marks the content modified; LoadFile and
    // SaveFile clear the flag afterward.
    connect(RichEdit, &QTextEdit::textChanged, this, [this] { FModified = true; });
    connect(RichEdit, &QTextEdit::cursorPositionChanged, this, [this] { RichEditSelectionChange(); });
    connect(RichEdit, &QTextEdit::selectionChanged, this, [this] { RichEditSelectionChange(); });
}

TStdtxtForm::~TStdtxtForm() = default;

QStringList TStdtxtForm::Lines() const
{
    return RichEdit->toPlainText().split(QChar('\n'));
}

void TStdtxtForm::ReplaceLastLine(const QString& aText)
{
    // Selects from the document end back to the start of the last block and replaces that
    // selection, so the last line is rewritten whole in the current colour rather than appended
    // to.
    QTextCursor c(RichEdit->document());
    c.movePosition(QTextCursor::End);
    c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
    QTextCharFormat f;
    f.setForeground(ToQColor(FTextColor));
    c.insertText(aText, f);
}

void TStdtxtForm::WriteText(const QString& aText)
{
    // S holds everything since the last line end and is redrawn in full: WriteText("ab") then
    // WriteText("c") leaves S = "abc", and the last line shows "abc".
    S += aText;
    ReplaceLastLine(S);
    FModified = true;
}

void TStdtxtForm::WriteLnText(const QString& aText)
{
    WriteText(aText);
    // S is emptied before the new block is added, so the next WriteText starts the new line and
    // overwrites its placeholder blank.
    S.clear();
    QTextCursor c(RichEdit->document());
    c.movePosition(QTextCursor::End);
    QTextCharFormat f;
    f.setForeground(ToQColor(FTextColor));
    c.insertBlock(QTextBlockFormat(), f);
    c.insertText(QStringLiteral(" "), f);
    RichEdit->setTextCursor(c);
    RichEdit->ensureCursorVisible();
}

void TStdtxtForm::StartWriting()
{
    Busy = true;
    lhp::UI().ProcessPendingMessages();
}

void TStdtxtForm::EndOfWriting()
{
    Busy = false;
}

void TStdtxtForm::ClearText()
{
    RichEdit->clear();
    S.clear();
}

void TStdtxtForm::ShowWindow(bool aVisible)
{
    setVisible(aVisible);
}

void TStdtxtForm::SetTextColor(uint32_t aColor)
{
    if (aColor == FTextColor)
        return;
    FTextColor = aColor;
    // The line being written takes the new colour.
    if (!RichEdit->document()->isEmpty()) {
        QTextCursor c(RichEdit->document());
        c.movePosition(QTextCursor::End);
        c.movePosition(QTextCursor::StartOfBlock, QTextCursor::KeepAnchor);
        // Inserting the selected text over itself is what gives the line being written the new
        // format.
        const QString last = c.selectedText();
        QTextCharFormat f;
        f.setForeground(ToQColor(FTextColor));
        c.insertText(last, f);
    }
}

void TStdtxtForm::closeEvent(QCloseEvent* event)
{
    lhp::UI().ProcessPendingMessages();
    if (Busy) {
        event->ignore();
        return;
    }
    // A save the user agreed to but then cancelled keeps the window open.
    if (FModified && DotazAnoNe(QString::fromUtf8(kSaveQuestion)) && !SaveExecute()) {
        event->ignore();
        return;
    }
    FClosed = true;
    event->accept();
    lhp::UI().ProcessPendingMessages();
    if (TMemoFormDevice* device = Device) {
        // Device is cleared before ReleaseDevice, so a DetachDevice or a second close during the
        // release finds no device. An std::exception from the release is swallowed, so the
        // accepted close still completes.
        Device = nullptr;
        try {
            device->ReleaseDevice();
        } catch (const std::exception&) {
        }
    }
}

bool TStdtxtForm::OpenExecute()
{
    // A declined save question lets opening go on; an agreed save whose dialog is cancelled stops
    // it.
    if (FModified && DotazAnoNe(QString::fromUtf8(kSaveQuestion)) && !SaveExecute())
        return false;
    const QString path = AskOpenFileName();
    if (path.isEmpty())
        return false;
    DialogFolder = QFileInfo(path).absolutePath();
    LoadFile(path);
    return true;
}

bool TStdtxtForm::SaveExecute()
{
    const QString path = AskSaveFileName();
    if (path.isEmpty())
        return false;
    DialogFolder = QFileInfo(path).absolutePath();
    SaveFile(path);
    return true;
}

void TStdtxtForm::LoadFile(const QString& aPath)
{
    QFile f(aPath);
    if (!f.open(QIODevice::ReadOnly)) {
        lhp::UI().ShowMessage(QStringLiteral("Soubor %1 nelze otevřít: %2").arg(aPath, f.errorString()),
                              lhp::MessageKind::Error);
        return;
    }
    const QByteArray bytes = f.readAll();
    QString text;
    // RTF input becomes its lines joined by '\n'. Other input is decoded as Windows-1250, and CRLF
    // pairs become single line ends, so "a\r\nb" shows as two lines.
    if (lhp::office::IsRtf(bytes)) {
        text = lhp::office::ReadRtf(bytes).Lines().join(QChar('\n'));
    } else {
        text = lhp::Decode(bytes, lhp::Codepage::Windows1250);
        text.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    RichEdit->setPlainText(text);
    S.clear();
    // Cleared after setPlainText, because setting the text emits textChanged, which would
    // otherwise leave the freshly loaded file marked modified.
    FModified = false;
}

void TStdtxtForm::SaveFile(const QString& aPath)
{
    const QStringList lines = Lines();
    // The suffix is compared upper-cased, so "log.txt" and "LOG.TXT" both save as text. Any other
    // suffix, or none, saves as RTF.
    if (QFileInfo(aPath).suffix().toUpper() == QStringLiteral("TXT")) {
        QFile f(aPath);
        // Every line gets a CRLF ending, the last one included: lines "a" and "b" become
        // "a\r\nb\r\n".
        const QByteArray bytes = lhp::Encode(lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n"),
                                             lhp::Codepage::Windows1250);
        // A short write counts as failure. The message returns before FModified is cleared, so the
        // text stays marked modified.
        if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate) || f.write(bytes) != bytes.size()) {
            lhp::UI().ShowMessage(QStringLiteral("Soubor %1 nelze uložit: %2").arg(aPath, f.errorString()),
                                  lhp::MessageKind::Error);
            return;
        }
    } else {
        // The lines with their colours, in the editor's font.
        lhp::office::RtfDocument doc;
        const QFont font = RichEdit->font();
        doc.SetFontName(font.family());
        // pointSizeF is negative when the size was set in pixels, as the constructor does. The
        // pixel size is then taken at 0.75 points per pixel, so 13 px becomes 9.75 pt.
        doc.SetSize(font.pointSizeF() > 0 ? font.pointSizeF() : font.pixelSize() * 0.75);
        for (QTextBlock block = RichEdit->document()->begin(); block.isValid(); block = block.next()) {
            for (auto it = block.begin(); !it.atEnd(); ++it) {
                const QTextFragment fragment = it.fragment();
                const QTextCharFormat format = fragment.charFormat();
                // -1 marks a fragment without its own foreground. Otherwise the colour is packed
                // with red in the low byte, the inverse of ToQColor, so pure red gives 0xFF.
                int32_t color = -1;
                if (format.hasProperty(QTextFormat::ForegroundBrush)) {
                    const QColor c = format.foreground().color();
                    color = c.red() | (c.green() << 8) | (c.blue() << 16);
                }
                doc.SetColor(color);
                doc.AddText(fragment.text());
            }
            doc.EndParagraph();
        }
        try {
            doc.Save(aPath);
        } catch (const Exception& e) {
            lhp::UI().ShowMessage(e.Message, lhp::MessageKind::Error);
            return;
        }
    }
    FModified = false;
}

QString TStdtxtForm::AskOpenFileName()
{
    return QFileDialog::getOpenFileName(this, QString(), DialogFolder, QStringLiteral("Text, RTF (*.txt *.rtf)"));
}

QString TStdtxtForm::AskSaveFileName()
{
    QFileDialog dialog(this, QString::fromUtf8("Uložení protokolu do souboru"), DialogFolder);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setNameFilters({QString::fromUtf8("textový soubor (*.TXT) (*.txt)"), QStringLiteral("RTF soubor (RTF) (*.rtf)")});
    dialog.setDefaultSuffix(QStringLiteral("TXT"));
    // The default suffix follows the chosen filter, so a name typed without an extension gets
    // ".TXT" or ".RTF" and SaveFile picks the matching format.
    connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(filter.contains(QStringLiteral("*.txt")) ? QStringLiteral("TXT") : QStringLiteral("RTF"));
    });
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return QString();
    return dialog.selectedFiles().first();
}

QString TStdtxtForm::AskFindText()
{
    return QInputDialog::getText(this, FindText->text(), QString());
}

void TStdtxtForm::SetFontExecute()
{
    bool ok = false;
    const QFont chosen = QFontDialog::getFont(&ok, RichEdit->font(), this);
    if (ok)
        RichEdit->setFont(chosen);
}

void TStdtxtForm::FindTextExecute()
{
    const QString text = AskFindText();
    if (!text.isEmpty())
        FindDialogFind(text);
}

void TStdtxtForm::FindDialogFind(const QString& aText)
{
    // The search starts one character after the caret. After a hit the caret sits at the match's
    // end, so repeated searches step forward. The search does not wrap; past the last match the
    // message is shown.
    const QTextCursor found = RichEdit->document()->find(aText, RichEdit->textCursor().position() + 1);
    if (found.isNull()) {
        lhp::UI().ShowMessage(QStringLiteral("Text ") + aText + QStringLiteral(" Nenalezen !"));
        return;
    }
    RichEdit->setTextCursor(found);
    RichEdit->ensureCursorVisible();
    RichEdit->setFocus();
}

void TStdtxtForm::AbortExecute()
{
    try {
        // The abort notice is written only when the device reports that it aborted. Without a
        // device nothing happens, and an std::exception from the device is swallowed.
        if (Device && Device->AbortWriting()) {
            WriteLnText(QStringLiteral("***** Přerušeno uživatelem !!!!!! *****"));
            WriteLnText(QStringLiteral("  "));
        }
    } catch (const std::exception&) {
    }
}

void TStdtxtForm::b_cpClick()
{
    // With cb_cp checked only the selection is examined, otherwise the whole text; the name for
    // the detected value goes into ed_cp.
    const QString text = cb_cp->isChecked() ? RichEdit->textCursor().selectedText() : RichEdit->toPlainText();
    ed_cp->setText(CodePageName(ZjistiKodovani(lhp::Encode(text, lhp::Codepage::Windows1250))));
}

void TStdtxtForm::b_TranslateClick()
{
    QTextCursor c = RichEdit->textCursor();
    const QByteArray bytes = lhp::Encode(c.selectedText(), lhp::Codepage::Windows1250);
    const int detected = ZjistiKodovani(bytes);
    // The selection is replaced only when the detection returns 852, or returns 3 and JeVse852
    // agrees; otherwise the text is left as it is.
    if (detected == 852 || (detected == 3 && JeVse852(bytes)))
        c.insertText(lhp::Decode(Preved852Na1250(bytes), lhp::Codepage::Windows1250));
}

void TStdtxtForm::ToolButton6Click()
{
    // Every ToolBar2 action except the wrap-lines checkbox flips its visibility, so the first
    // click shows the hidden widgets and the next hides them.
    for (QAction* a : ToolBar2->actions()) {
        if (ToolBar2->widgetForAction(a) != cb_WrapLines)
            a->setVisible(!a->isVisible());
    }
}

void TStdtxtForm::RichEditSelectionChange()
{
    const QTextCursor c = RichEdit->textCursor();
    // Shows block/column - position/length. characterCount includes the final paragraph separator,
    // hence the minus one: "ab" gives 3 - 1 = 2.
    statusBar()->showMessage(QStringLiteral("%1/%2 - %3/%4")
                                 .arg(c.blockNumber())
                                 .arg(c.positionInBlock())
                                 .arg(c.position())
                                 .arg(RichEdit->document()->characterCount() - 1));
}

void InstallTextWindow()
{
    // Each memo device that asks for a window gets a new form bound to it.
    SetTextWindowFactory([](TMemoFormDevice* device) -> TextWindow* { return new TStdtxtForm(device); });
}
