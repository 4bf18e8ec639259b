#include <gtest/gtest.h>

#include "platform/UserInteraction.h"

using namespace lhp;

TEST(RecordingUserInteraction, KeepsExactTextsAndAnswersFromTheScript)
{
    ScopedRecordingUI ui;
    ui->QueueAnswer(Answer::Yes);
    ui->QueueAnswer(Answer::NoToAll);
    UI().ShowMessage(QString::fromUtf8("Nebyla vybrána žádná databáze."), MessageKind::Error);
    EXPECT_TRUE(UI().AskYesNo(QString::fromUtf8("Přepsat soubor?")));
    EXPECT_EQ(UI().AskYesNoAll(QString::fromUtf8("Smazat dílec?")), Answer::NoToAll);
    EXPECT_FALSE(UI().AskYesNo(QStringLiteral("Znovu?")));  // script exhausted: the default answer

    ASSERT_EQ(ui->History().size(), 4u);
    EXPECT_EQ(ui->Messages(), QStringList{QString::fromUtf8("Nebyla vybrána žádná databáze.")});
    EXPECT_EQ(ui->History()[1].kind, QStringLiteral("yesno"));
    EXPECT_EQ(ui->History()[2].text, QString::fromUtf8("Smazat dílec?"));

    QString value = QStringLiteral("výchozí");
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
    ClearPendingMessageHooks();
    EXPECT_EQ(runs, 2);
    EXPECT_EQ(ui->PendingRuns(), 2);
}
