// Runs of the script interpreter: script files and their encodings, the
// reports of failed runs, smart mode driven by delivered messages, and the
// reading-side check that executes nothing.
#include "ScriptFixture.h"

#include "framework/Messages.h"
#include "platform/AppMessages.h"
#include "platform/Paths.h"
#include "platform/TextCodec.h"
#include "platform/UserInteraction.h"

#include <QDir>

namespace {

// Drives TCommandLine through whole runs and checks what they leave behind: variables read through
// the fixture's Var, result lines, recorded message boxes and framework messages posted to the
// application queue. Each case builds a fresh interpreter in the fixture's cl, configures it
// (SetByDDE, directory, file name or lines, smart mode) and only then calls DoIt. The helpers read
// the shared AppMessageQueue singleton, so tests that count queued messages drain it before and
// after, keeping one test's leftovers out of another's counts. Smart mode is advanced by hand with
// DeliverNextLineMessages rather than by an application loop.
const QString kCrLf = QStringLiteral("\r\n");

// The framework messages waiting in the application queue.
std::vector<TKruvoMessage*> PendingMessages()
{
    // Pending holds every application message, but only those tagged kFrameworkMessage carry a
    // TKruvoMessage in lParam, so the cast is made only after that filter and all other messages
    // are skipped.
    std::vector<TKruvoMessage*> out;
    for (const lhp::AppMessage& m : lhp::AppMessageQueue::Instance().Pending())
        if (m.msg == lhp::kFrameworkMessage)
            out.push_back(static_cast<TKruvoMessage*>(m.lParam));
    return out;
}

// A message counts only when both its code and its receiver match; the same code sent to another
// element is ignored, and an empty queue gives 0.
int32_t CountPending(int32_t code, TElement* receiver)
{
    int32_t n = 0;
    for (TKruvoMessage* k : PendingMessages())
        if (k->FMessage == code && k->FReceiver == receiver)
            ++n;
    return n;
}

// Delivers message 23 to the interpreter until it is no longer busy (at
// most 20 times); how many were delivered.
int DeliverNextLineMessages(TCommandLine* interpreter)
{
    // The cap of 20 keeps the loop finite if st_BUSY is never cleared, so such a failure shows up
    // as a wrong count instead of a hang.
    int delivered = 0;
    while (interpreter->GetStatusFlag(st_BUSY) && delivered < 20) {
        // The message names the interpreter as both sender and receiver; Owned holds it for this
        // iteration while HandleMessage gets the raw pointer.
        Owned<TKruvoMessage> message(TKruvoMessage::CreateAll(23, interpreter, interpreter, nullptr, false));
        TKruvoMessage* m = message.get();
        bool handled = false;
        // handled is not looked at afterwards; the loop goes only by the busy flag.
        interpreter->HandleMessage(m, handled);
        ++delivered;
    }
    return delivered;
}

}  // namespace

TEST_F(ScriptTest, RunErrorsOfAScriptFileAreReportedWithFileAndLine)
{
    // a.scr fails on its first line because BYTE is no known type; b.scr uses CRLF line ends and
    // fails at the IF lacking THEN. The two reports count lines differently: a.scr's first line is
    // reported as 1, while b.scr's IF, its third line, is reported as 2.
    WriteScript(QStringLiteral("a.scr"), "X : BYTE\nY : INTEGER\n");
    WriteScript(QStringLiteral("b.scr"), "X : INTEGER\r\nX = {1}\r\nIF x = 1\r\nX = {2}\r\n");
    struct Case {
        const char* file;
        QString expected;
    } cases[] = {
        {"a.scr", QStringLiteral("ERROR 2: Soubor a.scr, řádek.č.1:") + kCrLf + QStringLiteral("\"X : BYTE\"")
                      + QStringLiteral("\r\r\n") + QStringLiteral("Chyba: Chybná definice proměnné- Neznámý typ: BYTE")},
        {"b.scr", QStringLiteral("ERROR 0: Chyba Syntaxe, chybí THEN") + kCrLf + QStringLiteral("b.scr ř.č.2")
                      + kCrLf + QStringLiteral("IF x = 1")},
        {"c.scr", QStringLiteral("ERROR 1: Skriptový soubor ") + dir.path() + QStringLiteral("/c.scr nenalezen !")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        // A new interpreter per case keeps variables of one script out of the next; SetByDDE(true)
        // sends the error into the result lines instead of a message box.
        cl.reset(new TCommandLine());
        cl->SetByDDE(true);
        cl->SetActualDirectory(dir.path());
        cl->SetFileName(QString::fromLatin1(c.file));
        cl->DoIt();
        ASSERT_FALSE(cl->GetResultLines().isEmpty());
        EXPECT_EQ(cl->GetResultLines().last(), c.expected);
        // The flow error ends the run: the line after it never runs.
        if (QByteArray(c.file) == "b.scr") {
            // X stays 1: the X = {1} before the failing IF ran, the X = {2} after it did not.
            EXPECT_EQ(Var(QStringLiteral("X")), QStringLiteral("1"));
        }
    }
}

TEST_F(ScriptTest, ErrorsWithoutByDDEGoToAMessageBox)
{
    // Captures message boxes for this scope. Without SetByDDE the error goes to exactly one box
    // and none to the result lines; with lines given by SetLines the file part is empty and the
    // line is reported as 0.
    lhp::ScopedRecordingUI ui;
    cl.reset(new TCommandLine());
    cl->SetLines({QStringLiteral("ELSE")});
    cl->DoIt();
    ASSERT_EQ(ui->Messages().size(), 1);
    EXPECT_EQ(ui->Messages().first(), QStringLiteral("Chyba Syntaxe, chybí IF") + kCrLf + QStringLiteral(" ř.č.0")
                                          + kCrLf + QStringLiteral("ELSE"));
    EXPECT_TRUE(cl->GetResultLines().isEmpty());
}

TEST_F(ScriptTest, ScriptFilesAreReadInTheirEncoding)
{
    // The text carries diacritics that each of the four encodings stores differently, and every
    // case must read back the same text.
    const QString text = QStringLiteral("S : STRING\nS = 'žluťoučký kůň'\n");
    struct Case {
        const char* name;
        QByteArray bytes;
    } cases[] = {
        {"utf8.scr", lhp::EncodeTextFile(text, lhp::Codepage::Utf8, false)},
        {"utf8bom.scr", lhp::EncodeTextFile(text, lhp::Codepage::Utf8, true)},
        {"cp1250.scr", lhp::EncodeTextFile(text, lhp::Codepage::Windows1250, false)},
        {"utf16.scr", lhp::EncodeTextFile(text, lhp::Codepage::Utf16LE, true)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Each case writes its own file and runs it in a fresh interpreter, so a value left by an
        // earlier case cannot satisfy the check.
        WriteScript(QString::fromLatin1(c.name), c.bytes);
        cl.reset(new TCommandLine());
        cl->SetByDDE(true);
        cl->SetActualDirectory(dir.path());
        cl->SetFileName(QString::fromLatin1(c.name));
        cl->DoIt();
        EXPECT_EQ(Var(QStringLiteral("S")), QStringLiteral("žluťoučký kůň"));
    }
}

TEST_F(ScriptTest, AScriptPathInWindowsFormIsMadeNative)
{
    WriteScript(QStringLiteral("W.scr"), "X : INTEGER\nX = {3}\n");
    // Q: is mapped to the temporary folder and the file is written as W.scr but asked for as
    // w.SCR, so the run has to resolve the drive letter, the backslash and the case of the name.
    // The mapping is cleared right after DoIt so later tests see none.
    lhp::SetDriveMapping(QLatin1Char('Q'), dir.path());
    cl.reset(new TCommandLine());
    cl->SetActualDirectory(QStringLiteral("Q:\\"));
    cl->SetFileName(QStringLiteral("w.SCR"));
    cl->DoIt();
    lhp::ClearDriveMappings();
    EXPECT_EQ(Var(QStringLiteral("X")), QStringLiteral("3"));
}

TEST_F(ScriptTest, SmartModeRunsOneLinePerDeliveredMessageWithoutFlowControl)
{
    // Draining first lets CountPending see only the message this run posts.
    lhp::AppMessageQueue::Instance().Drain();
    cl.reset(new TCommandLine());
    cl->SetByDDE(true);
    cl->SetSmartMode(true);
    // With flow control IF 1 = 2 would skip N = {5}; N ending at 5 shows smart mode runs every
    // line, the empty one included.
    cl->SetLines({QStringLiteral("N : INTEGER"), QStringLiteral("IF 1 = 2 THEN"), QString(),
                  QStringLiteral("N = {5}"), QStringLiteral("END")});
    cl->DoIt();
    // Nothing runs until message 23 is delivered; Busy stays set.
    EXPECT_TRUE(cl->GetStatusFlag(st_BUSY));
    // The value Var gives while N has not been declared.
    EXPECT_EQ(Var(QStringLiteral("N")), QStringLiteral("<není>"));
    EXPECT_EQ(CountPending(23, cl.get()), 1);

    const int delivered = DeliverNextLineMessages(cl.get());
    // Four lines and the step past the last one.
    EXPECT_EQ(delivered, 5);
    EXPECT_EQ(Var(QStringLiteral("N")), QStringLiteral("5"));
    // After the last step the interpreter posts tm_Done to the main tool and sets FLineNumber back
    // to 0.
    EXPECT_EQ(CountPending(tm_Done, World->GetMainTool()), 1);
    EXPECT_EQ(cl->FLineNumber, 0);
    lhp::AppMessageQueue::Instance().Drain();
}

TEST_F(ScriptTest, SmartModeEndsTheRunAtAnException)
{
    lhp::AppMessageQueue::Instance().Drain();
    cl.reset(new TCommandLine());
    cl->SetByDDE(true);
    cl->SetSmartMode(true);
    // X : BYTE fails on the first delivered message and the run ends there, clearing busy, so
    // delivery stops at 2 and Y is never declared.
    cl->SetLines({QStringLiteral("X : BYTE"), QStringLiteral("Y : INTEGER")});
    cl->DoIt();
    const int delivered = DeliverNextLineMessages(cl.get());
    EXPECT_EQ(delivered, 2);
    EXPECT_EQ(Var(QStringLiteral("Y")), QStringLiteral("<není>"));
    ASSERT_FALSE(cl->GetResultLines().isEmpty());
    EXPECT_TRUE(cl->GetResultLines().last().startsWith(QStringLiteral("ERROR 2: Soubor , řádek.č.1:")));
    lhp::AppMessageQueue::Instance().Drain();
}

TEST_F(ScriptTest, CloseAsksTheMainToolToQuit)
{
    // The run lets pending messages be processed after each line: the
    // message is seen as it is posted.
    int32_t posted = 0;
    TElement* mainTool = World->GetMainTool();
    // k is only dereferenced after m.msg is checked, because && stops at the first false operand.
    lhp::AppMessageQueue::Instance().SetObserver([&](const lhp::AppMessage& m, bool) {
        auto* k = static_cast<TKruvoMessage*>(m.lParam);
        if (m.msg == lhp::kFrameworkMessage && k->FMessage == tm_QuitTask && k->FReceiver == mainTool)
            ++posted;
    });
    Run({QStringLiteral("CLOSE()")});
    // Removed before posted goes out of scope, so no later post writes through the captured
    // reference.
    lhp::AppMessageQueue::Instance().SetObserver(nullptr);
    EXPECT_EQ(posted, 1);
    lhp::AppMessageQueue::Instance().Drain();
}

TEST_F(ScriptTest, TheReadingSideCheckExecutesNothing)
{
    // Inputs hold lines that would free elements, call a file, loop forever, define and call
    // functions or fail to parse, and one of raw bytes; the check must return for each.
    const QByteArray inputs[] = {
        "WORLD.FREE()\nWORLD.Pokus.FREEALL()\nCALL(x.scr)\nCLOSE()\n",
        "WHILE 1 = 1\nEND\nREPEAT\nUNTIL 1 = 2\n",
        "FUNCTION F(A: INTEGER)\nF({A + 1})\nEND\nF({1})\n",
        "FOR P IN WORLD.Pokus\nP.FREE()\nEND\nX : BYTE\nIF x\n{\n((((\n\"\n'\n",
        QByteArray("\xff\xfe\x00\x00*\n\x80\x81", 9),
    };
    lhp::AppMessageQueue::Instance().Drain();
    for (const QByteArray& bytes : inputs)
        lhp::ReadScriptForCheck(bytes);
    // Pokus keeps its three members and its place in World and no quit request is queued, so none
    // of FREE, FREEALL or CLOSE ran.
    EXPECT_EQ(pokus->GetCount(), 3);
    EXPECT_EQ(World->FindElementName(QStringLiteral("Pokus")), pokus);
    EXPECT_EQ(CountPending(tm_QuitTask, World->GetMainTool()), 0);
}
