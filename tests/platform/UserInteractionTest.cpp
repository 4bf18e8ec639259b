/*
 * Checks the recording user interface that ScopedRecordingUI puts behind UI(): questions, inputs
 * and prompts take their answers from queues filled beforehand and fall back to a default once a
 * queue is empty, while messages and questions are recorded for inspection. It also checks the
 * pending-message hooks, the loop variant that lets the window's messages run only now and then,
 * and the progress state.
 */
#include <gtest/gtest.h>

#include "platform/UserInteraction.h"

#include <chrono>

using namespace lhp;

TEST(RecordingUserInteraction, KeepsExactTextsAndAnswersFromTheScript)
{
    ScopedRecordingUI ui;
    // Answers are used in the order they were queued: Yes goes to the first AskYesNo and NoToAll
    // to AskYesNoAll.
    ui->QueueAnswer(Answer::Yes);
    ui->QueueAnswer(Answer::NoToAll);
    UI().ShowMessage(QString::fromUtf8("Nebyla vybrána žádná databáze."), MessageKind::Error);
    EXPECT_TRUE(UI().AskYesNo(QString::fromUtf8("Přepsat soubor?")));
    EXPECT_EQ(UI().AskYesNoAll(QString::fromUtf8("Smazat dílec?")), Answer::NoToAll);
    EXPECT_FALSE(UI().AskYesNo(QStringLiteral("Znovu?")));  // script exhausted: the default answer

    // The history holds the message and the three questions, so the message is entry 0 and the
    // questions follow.
    ASSERT_EQ(ui->History().size(), 4u);
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Nebyla vybrána žádná databáze.")});
    EXPECT_EQ(ui->History()[1].kind, QStringLiteral("yesno"));
    EXPECT_EQ(ui->History()[2].text, QString::fromUtf8("Smazat dílec?"));

    QString value = QStringLiteral("výchozí");
    // With no input queued, InputQuery returns false and leaves the value as it was.
    EXPECT_FALSE(UI().InputQuery(QStringLiteral("Heslo"), QStringLiteral("Zadejte heslo"), value));
    EXPECT_EQ(value, QString::fromUtf8("výchozí"));
    ui->QueueInput(QStringLiteral("tajne"));
    EXPECT_TRUE(UI().InputQuery(QStringLiteral("Heslo"), QStringLiteral("Zadejte heslo"), value));
    EXPECT_EQ(value, QStringLiteral("tajne"));
}

TEST(RecordingUserInteraction, PendingMessagesRunTheHooks)
{
    ScopedRecordingUI ui;
    int runs = 0;
    AddPendingMessageHook([&runs] { ++runs; });
    UI().ProcessPendingMessages();
    UI().ProcessPendingMessages();
    // The hook holds a local by reference and the hooks are program-wide, so it is removed before
    // the test ends.
    ClearPendingMessageHooks();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ui->PendingRuns(), 2);
}

// A loop over thousands of items drains the core's queues for every item but
// lets the window's messages run only now and then, and still lets them run
// again once the interval has passed.
TEST(RecordingUserInteraction, MessagesInALoopRunTheHooksEveryTimeAndTheWindowsNowAndThen)
{
    ScopedRecordingUI ui;
    int runs = 0;
    AddPendingMessageHook([&runs] { ++runs; });
    constexpr int kItems = 2000;
    const auto start = std::chrono::steady_clock::now();
    for (int i = 0; i < kItems; ++i)
        UI().ProcessPendingMessagesInLoop();
    const auto took = std::chrono::steady_clock::now() - start;
    EXPECT_EQ(runs, kItems);
    EXPECT_GE(ui->PendingRuns(), 1);  // the first call of a loop lets them run
    // The window's messages may run at most once for each interval that elapsed, plus the run at
    // the first call.
    EXPECT_LE(ui->PendingRuns(), 1 + took / UserInteraction::kLoopMessagesInterval);

    const int before = ui->PendingRuns();
    // The deadline of 100 intervals ends the wait if the messages never run again.
    const auto deadline = std::chrono::steady_clock::now() + 100 * UserInteraction::kLoopMessagesInterval;
    while (ui->PendingRuns() == before && std::chrono::steady_clock::now() < deadline)
        UI().ProcessPendingMessagesInLoop();
    ClearPendingMessageHooks();
    EXPECT_EQ(ui->PendingRuns(), before + 1);
}

TEST(RecordingUserInteraction, ProgressKeepsTheWindowsRulesAndPromptsAnswerFromTheScript)
{
    ScopedRecordingUI ui;
    UI().ProgressStart(QStringLiteral("Načítám seznam oddělení v ISHVOZD"));
    EXPECT_EQ(ui->Progress().maximum, UserInteraction::kProgressDefaultMaximum);
    UI().ProgressStep(30, QStringLiteral("řádek"));
    // With the maximum set to 0, the next step changes no position and adds no line.
    UI().ProgressSetMaximum(0);
    UI().ProgressStep(10, QString());
    EXPECT_EQ(ui->Progress().position, 30);  // ignored without a maximum
    EXPECT_EQ(ui->Progress().lines, QStringList{QStringLiteral("řádek")});
    UI().ProgressEnd();
    EXPECT_FALSE(ui->Progress().open);

    PromptRequest r;
    r.label1 = QStringLiteral("Zadej název nového adresáře:");
    r.edit1 = QStringLiteral("zdroj");
    // Without a scripted answer, the edit field keeps the text it was given.
    const PromptAnswer dropped = UI().AskPrompt(r);  // nothing scripted: as "Storno"
    EXPECT_FALSE(dropped.odpoved);
    EXPECT_EQ(dropped.edit1, QStringLiteral("zdroj"));
    ui->QueuePrompt(PromptAnswer{true, QStringLiteral("novy"), QString(), false});
    EXPECT_EQ(UI().AskPrompt(r).edit1, QStringLiteral("novy"));
    // Both prompts are recorded, the one answered by default as well as the scripted one.
    ASSERT_EQ(ui->PromptRequests().size(), 2u);

    ui->QueueAnswer(Answer::Cancel);
    EXPECT_FALSE(UI().AskOkCancel(QStringLiteral("Ukončit?")));
    ui->QueueAnswer(Answer::Ok);
    EXPECT_TRUE(UI().AskOkCancel(QStringLiteral("Ukončit?")));
}
