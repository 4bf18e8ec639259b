/*
 * Checks the text window a memo device writes into: the pending line that is rewritten in place,
 * refusing to close while busy, abort, save questions, code page tools, saving as plain text or
 * RTF, and search. ScriptedForm answers the file dialogs from queued names. Recording swaps in a
 * recording user-interaction object for one test, so question answers can be queued beforehand and
 * the shown texts read back afterwards. Two tests get their ScriptedForm through the text window
 * factory, which is swapped only while the device is being built.
 */
#include "graphics/ui/F_stdtxt.h"

#include "graphics/I_uni.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"
#include "platform/office/RtfReader.h"
#include "tests/support/LibreOffice.h"

#include <QCheckBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QStatusBar>
#include <QTemporaryDir>
#include <QTextCursor>
#include <QTextEdit>

#include <gtest/gtest.h>

#include <deque>
#include <memory>

namespace {

// The window with its file dialogs answered from a list (empty: cancelled).
class ScriptedForm : public TStdtxtForm {
public:
    using TStdtxtForm::TStdtxtForm;
    // Names the dialogs return, taken from the front, one per request.
    std::deque<QString> saveNames, openNames;
    // Counts the open dialogs shown, whether they were answered or cancelled.
    int openAsked = 0;

protected:
    QString AskSaveFileName() override { return Take(saveNames); }
    QString AskOpenFileName() override
    {
        ++openAsked;
        return Take(openNames);
    }

private:
    // An empty queue gives an empty string, which the form takes as a cancelled dialog.
    static QString Take(std::deque<QString>& q)
    {
        if (q.empty())
            return QString();
        QString s = q.front();
        q.pop_front();
        return s;
    }
};

struct Recording {
    // The member order matters: ui must exist before previous installs it, and previous keeps the
    // old object so the destructor can put it back.
    std::shared_ptr<lhp::RecordingUserInteraction> ui = std::make_shared<lhp::RecordingUserInteraction>();
    std::shared_ptr<lhp::UserInteraction> previous = lhp::InstallUserInteraction(ui);
    ~Recording() { lhp::InstallUserInteraction(previous); }
};

// Each int is cut to a char, so values from 0x80 up give the raw high bytes the code page cases
// need.
QByteArray Bytes(std::initializer_list<int> values)
{
    QByteArray out;
    for (int v : values)
        out.append(static_cast<char>(v));
    return out;
}

void WriteFile(const QString& path, const QByteArray& bytes)
{
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

TEST(TextWindow, PendingLineIsRewrittenAndLineEndLeavesOneBlank)
{
    auto* form = new ScriptedForm;
    // Successive WriteText calls rewrite one pending line, so a, b and c make abc. The line end
    // then leaves a blank pending line, shown as one space, which the next WriteText replaces with
    // d.
    form->WriteText("a");
    form->WriteText("b");
    form->WriteLnText("c");
    EXPECT_EQ(form->Lines(), QStringList({"abc", " "}));
    form->WriteText("d");
    EXPECT_EQ(form->Lines(), QStringList({"abc", "d"}));
    // A colour change on its own adds no line.
    form->SetTextColor(0x0000FF);
    EXPECT_EQ(form->Lines(), QStringList({"abc", "d"}));
    EXPECT_TRUE(form->GetModified());
    // Marked unmodified so that close does not ask about saving.
    form->SetModified(false);
    form->close();
}

TEST(TextWindow, RendererWritingKeepsWindowOpenUntilClose)
{
    Recording rec;
    auto* renderer = new TUniversalInterpret;
    QPointer<ScriptedForm> form;
    // The factory is swapped only while the device is constructed, so the device's window is a
    // ScriptedForm; the old factory comes back right after.
    auto previous = SetTextWindowFactory([&form](TMemoFormDevice* d) -> TextWindow* {
        form = new ScriptedForm(d);
        return form.data();
    });
    auto* device = new TMemoFormDevice;
    SetTextWindowFactory(previous);
    // With the renderer as owner, the window's abort reaches it as a break request.
    device->AddOwner(renderer);

    device->Reset();
    device->WriteLnText("radek");
    // close is refused while the device is still writing.
    EXPECT_FALSE(form->close());  // busy
    form->AbortExecute();
    EXPECT_TRUE(renderer->GetBreakWork());
    EXPECT_TRUE(form->Lines().contains(QStringLiteral("***** Přerušeno uživatelem !!!!!! *****")));
    EXPECT_TRUE(form->Lines().contains(QStringLiteral("  ")));
    device->Close();

    // Asked to save: yes, then the save dialog cancelled keeps window and text.
    rec.ui->QueueAnswer(lhp::Answer::Yes);
    // No save names are queued, so Yes is followed by a cancelled save dialog and the window stays
    // open.
    EXPECT_FALSE(form->close());
    ASSERT_FALSE(rec.ui->History().empty());
    EXPECT_EQ(rec.ui->History().back().text, QStringLiteral("Obsah souboru byl změněn ... uložit?"));
    EXPECT_TRUE(form->Lines().contains("radek"));
    // An open answered the same way shows no open dialog.
    rec.ui->QueueAnswer(lhp::Answer::Yes);
    // Open asks the same save question first; Yes followed by a cancelled save stops before the
    // open dialog is ever shown.
    EXPECT_FALSE(form->OpenExecute());
    EXPECT_EQ(form->openAsked, 0);
    EXPECT_TRUE(form->Lines().contains("radek"));

    // Answered no: the window closes and frees the device.
    rec.ui->QueueAnswer(lhp::Answer::No);
    EXPECT_TRUE(form->close());
    EXPECT_TRUE(form->GetClosed());
    renderer->Free();
}

TEST(TextWindow, DeviceDestroyedFirstLeavesWindowDetached)
{
    QPointer<ScriptedForm> form;
    auto previous = SetTextWindowFactory([&form](TMemoFormDevice* d) -> TextWindow* {
        form = new ScriptedForm(d);
        return form.data();
    });
    auto* device = new TMemoFormDevice;
    SetTextWindowFactory(previous);
    // The device goes first; the window stays alive with its Device pointer cleared.
    device->Free();
    ASSERT_TRUE(form);
    EXPECT_EQ(form->Device, nullptr);
    form->SetModified(false);
    EXPECT_TRUE(form->close());
}

TEST(TextWindow, CodePageToolsOnPlainTextFiles)
{
    Recording rec;
    QTemporaryDir dir;
    struct Case {
        QByteArray bytes;
        const char* shown;
        const char* translated;
    } cases[] = {
        {Bytes({0x82, 0xE2}), "Latin 2", "éÖ"},
        {Bytes({0x90, 0x82}), "několik", "Éé"},
        {QByteArray("abc"), "IBM", "abc"},
        {Bytes({0x8A, 0x82}), "Windows", "Šé"},  // not 852: left alone
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.shown);
        // Each case writes over the same file.
        const QString path = dir.filePath("in.txt");
        WriteFile(path, c.bytes);
        auto* form = new ScriptedForm;
        form->openNames = {path};
        ASSERT_TRUE(form->OpenExecute());
        EXPECT_FALSE(form->GetModified());
        // b_cpClick puts the name of the code page it detects into ed_cp.
        form->b_cpClick();
        EXPECT_EQ(form->ed_cp->text(), QString::fromUtf8(c.shown));
        form->RichEdit->selectAll();
        // The translation acts on the selection, hence selectAll first.
        form->b_TranslateClick();
        // For Windows text the expected result is just the bytes read as Windows-1250, i.e. the
        // translation changes nothing.
        if (QByteArray(c.shown) == "Windows")
            EXPECT_EQ(form->RichEdit->toPlainText(), lhp::Decode(c.bytes, lhp::Codepage::Windows1250));
        else
            EXPECT_EQ(form->RichEdit->toPlainText(), QString::fromUtf8(c.translated));
        form->SetModified(false);
        form->close();
    }
}

TEST(TextWindow, SavesPlainTextOrRtfByExtensionAndLoadsBack)
{
    Recording rec;
    QTemporaryDir dir;
    auto* form = new ScriptedForm;
    form->WriteLnText(QString::fromUtf8("Žluťoučký kůň"));
    form->WriteText("druhy");
    // Upper- and lower-case .txt both save plain text, not RTF.
    for (const char* name : {"x.TXT", "x.txt"}) {
        form->saveNames = {dir.filePath(name)};
        ASSERT_TRUE(form->SaveExecute());
        QFile f(dir.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        const QByteArray bytes = f.readAll();
        EXPECT_FALSE(lhp::office::IsRtf(bytes));
        // Plain text is written in Windows-1250 with CRLF after each line, including the last one,
        // even though it was written without a line end.
        EXPECT_EQ(lhp::Decode(bytes, lhp::Codepage::Windows1250), QString::fromUtf8("Žluťoučký kůň\r\ndruhy\r\n"));
    }
    const QString rtf = dir.filePath("x.rtf");
    form->saveNames = {rtf};
    ASSERT_TRUE(form->SaveExecute());
    EXPECT_FALSE(form->GetModified());
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_TRUE(lhp::office::IsRtf(f.readAll()));

    // A fresh form reads the RTF back as the same two lines.
    auto* other = new ScriptedForm;
    other->openNames = {rtf};
    ASSERT_TRUE(other->OpenExecute());
    EXPECT_EQ(other->Lines(), QStringList({QString::fromUtf8("Žluťoučký kůň"), "druhy"}));
    other->close();
    form->close();
}

TEST(TextWindow, LibreOfficeOpensTheSavedRtfWithColours)
{
    LHP_SKIP_WITHOUT_LIBREOFFICE();
    Recording rec;
    QTemporaryDir dir;
    auto* form = new ScriptedForm;
    form->WriteLnText(QString::fromUtf8("černě"));
    form->SetTextColor(0x0000FF);
    form->WriteLnText(QString::fromUtf8("červeně"));
    const QString rtf = dir.filePath("barvy.rtf");
    form->saveNames = {rtf};
    ASSERT_TRUE(form->SaveExecute());
    QFile f(rtf);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // Colour 0x0000FF appears in the RTF colour table as red 255, so red is read from the low
    // byte.
    EXPECT_TRUE(f.readAll().contains("\\red255\\green0\\blue0;"));
    EXPECT_TRUE(lhp::test::ConvertsToPdf(rtf, dir.path()));
    form->close();
}

TEST(TextWindow, FindIgnoresCaseFromCaretAndReportsMisses)
{
    Recording rec;
    auto* form = new ScriptedForm;
    form->RichEdit->setPlainText("Alfa beta\nALFA");
    QTextCursor c = form->RichEdit->textCursor();
    c.setPosition(0);
    form->RichEdit->setTextCursor(c);
    // "Alfa beta" and the newline make 10 characters, so the match at 10 is ALFA, found with case
    // ignored.
    form->FindDialogFind("alfa");  // from position 1: the second one
    EXPECT_EQ(form->RichEdit->textCursor().selectionStart(), 10);
    EXPECT_EQ(form->statusBar()->currentMessage(), "1/4 - 14/14");
    form->FindDialogFind("gama");
    // A miss reports a message and leaves the earlier selection in place.
    EXPECT_EQ(rec.ui->Messages().back(), "Text gama Nenalezen !");
    EXPECT_EQ(form->RichEdit->textCursor().selectionStart(), 10);
    form->SetModified(false);
    form->close();
}

}  // namespace
